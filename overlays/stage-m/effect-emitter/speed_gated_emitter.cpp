// An emitter of stage M that watches another actor: while that actor is fast enough, or its launch_phase is nonzero,
// and bits 8-11 of its request word are 10, the emitter hands resident_8003116C a position of its own x and z and the
// scratchpad's height at 0x1F8001A4, then cools down for the frames that its cooldown table gives for the watched
// speed's band.
#include "game/main_actor.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_m::speed_gated_emitter {
namespace {

struct Emitter : Actor {
    FIELD(u16, cooldown, 0x0E)  // frames left before it watches again
};

enum State : u8 { watching, cooling_down };

/// Cooldown frames by speed band: the watched speed's magnitude over 2048, 0 to 7.
constexpr Table<u8> effect_cooldown_table{0x8011827C};

/// Slower than this, the watched actor only counts while its launch_phase is nonzero.
constexpr s32 slowest_speed = 2048;
/// Faster than this, the speed counts as the fastest band's.
constexpr s32 fastest_band_speed = 0x3800;
constexpr u32 band_shift = 27;  // from the speed in the upper half to its band
/// The value that bits 8-11 of the watched actor's request word must hold.
constexpr u32 wanted_request_code = 10;
constexpr s32 value_13 = 13, value_minus_50 = -50;

/// a0: the emitter, a1: the watched actor. No result.
Answer emit() {
    constexpr Frame frame{64, 48, s0, s1, ra};
    constexpr Ref<Emitter> self{s0};
    /// The watched actor: the main actor's layout holds its request_word and launch_phase.
    constexpr Ref<MainActor> watched{a1};
    constexpr Int magnitude{s1}, state{v1}, value{v0}, height{v1};
    constexpr LocalRecord<Position> position_vector{32};  // only the whole halves are written

    ROUTINE(0x8010BC10, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == watching) goto watch;
        BLOCK(0x8010BC34, 2);
        if (state == cooling_down) goto cool_down;
        BLOCK(0x8010BC3C, 2);
        goto finish;

    watch:
        BLOCK(0x8010BC44, 4);
        value = watched->speed();
        magnitude = value;
        if (value >= 0) goto measured;
        BLOCK(0x8010BC54, 1);
        magnitude = -value;
    measured:
        JOIN(0x8010BC58, 4);
        if (watched->launch_phase() != 0) goto test_request;
        BLOCK(0x8010BC68, 4);
        if (s16(magnitude) < slowest_speed) goto finish;
    test_request:
        BLOCK(0x8010BC78, 7);
        // Only the code counts: the bits above it may be set or clear.
        if (((u16(watched->request_word()) >> 8) & 0xF) != wanted_request_code) goto finish;
        BLOCK(0x8010BC94, 3);
        CALL(resident_800489E4(self, self->y()), 0x8010BCA0, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BCA8, 10);
        value = u16(self->x());
        height = u16(scratchpad_height);
        position_vector->x() = value;
        value = u16(self->z());
        position_vector->y() = height;
        position_vector->z() = value;
        CALL(resident_8003116C(value_13, word(position_vector), value_minus_50), 0x8010BCD0, 11);
        self->state() = cooling_down;
        ENTRY(0x8010BCDC, 8);
        // A speed of -32768 has a magnitude that reads as negative here; it counts as the fastest band too, where the
        // band would otherwise fall before the table.
        if (s16(magnitude) < fastest_band_speed + 1 && s16(magnitude) >= 0) goto banded;
        BLOCK(0x8010BCFC, 1);
        magnitude = fastest_band_speed;
    banded:
        JOIN(0x8010BD00, 7);
        value = effect_cooldown_table[s32(u32(magnitude) << 16) >> band_shift];
        self->cooldown() = value;
        goto finish;

    cool_down:
        BLOCK(0x8010BD1C, 7);
        value = u16(self->cooldown()) - 1;
        self->cooldown() = value;
        if (u16(value) != 0) goto finish;
        BLOCK(0x8010BD38, 1);
        self->state() = watching;

    finish:
        JOIN(0x8010BD3C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::speed_gated_emitter

BODY(stage_m, func_8010BC10, stage_m::speed_gated_emitter::emit());
