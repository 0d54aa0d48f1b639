// The arch: over a band of z an actor's height follows half a sine wave, and a shared record reports the height and
// whether the actor is on the band.
#include "game/maths.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_f_table_steps {
namespace {

struct HeightReport : Actor {
    FIELD(u16, on_band, 0x60)
    FIELD(u16, reported_z, 0x62)
    FIELD(u16, reported_y, 0x64)
};

constexpr s32 band_start = 9376, band_length = 2559, arch_span = 2558, half_turn = 2048;
constexpr s32 rise = 128, base_y = -3340, report_above = 140;

/// Moves the actor on its path, then sets its height by where it stands on the band.
Answer follow_arch() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<HeightReport> report{s1};
    constexpr Int along{v1}, angle{a0};

    ROUTINE(0x80125CA0, 10) {
        frame.open();
        self = a0;
        report = rope_actor_ptr;
        CALL(stage_objects::move_along_path(self, 1), 0x80125CC8, 6);
        along = u16(self->z()) - band_start;
        if (u32(along) < u32(band_length)) goto on_band;
        BLOCK(0x80125CE0, 2);
        report->on_band() = 0;
        goto finish;

    on_band:
        BLOCK(0x80125CE8, 11);
        angle = divide_by<arch_span>(along * half_turn);
        CALL(resident_sin(angle), 0x80125D14, 13);
        self->y() = s16(((v0 * rise) >> 12) + base_y);
        report->on_band() = 1;
        report->reported_z() = u16(self->z());
        report->reported_y() = u16(u16(self->y()) + report_above);
    finish:
        JOIN(0x80125D48, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_table_steps

BODY(stage_f, func_80125CA0, stage_f_table_steps::follow_arch());
