// The arch height: over a band of z an actor's height follows half a sine wave, and the shared arch record is told
// whether the actor is in the band, and where.
#include "game/maths.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_f::table_steps {
namespace {

/// The shared arch record, whose address the word at 0x800BF864 holds: what the arch height reports.
struct SharedArchRecord : Record {
    FIELD(u16, in_band, 0x60)     // 1 while the actor is in the band, else 0
    FIELD(u16, reported_z, 0x62)  // the actor's z
    FIELD(u16, reported_y, 0x64)  // its new y plus reported_y_offset
};

constexpr s32 band_start = 9376, band_length = 2559, arch_span = 2558;
constexpr s32 sine_scale = 128, base_y = -3340, reported_y_offset = 140;

/// Calls resident_80041A1C, then sets the actor's height by where its z lies in the band.
Answer arch_height() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<SharedArchRecord> arch_record{s1};
    constexpr Int along{v1}, angle{a0};

    ROUTINE(0x80125CA0, 10) {
        frame.open();
        self = a0;
        arch_record = shared_arch_record_ptr;
        CALL(resident_80041A1C(self, 1), 0x80125CC8, 6);
        along = u16(self->z()) - band_start;
        if (u32(along) < u32(band_length)) goto on_band;
        BLOCK(0x80125CE0, 2);
        arch_record->in_band() = 0;
        goto finish;

    on_band:
        BLOCK(0x80125CE8, 11);
        angle = divide_by<arch_span>(along * half_turn);
        CALL(resident_sin(angle), 0x80125D14, 13);
        self->y() = s16(((v0 * sine_scale) >> 12) + base_y);
        arch_record->in_band() = 1;
        arch_record->reported_z() = self->z();
        arch_record->reported_y() = u16(u16(self->y()) + reported_y_offset);
    finish:
        JOIN(0x80125D48, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::table_steps

BODY(stage_f, func_80125CA0, stage_f::table_steps::arch_height());
