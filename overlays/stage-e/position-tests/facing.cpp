// Whether an angle lies more than a quarter turn away from the angle R that resident_800782B0 answers for the actor's
// position and ref_position: for a given angle, for the target heading (kept in the direction bit), and whether the
// kept bit disagrees with it.
#include "overlays/stage-e/position-tests/position_tests.h"

namespace position_tests {
namespace {

// Answers 1 when the angle in a1 is more than a quarter turn from R, else 0. The test is strict
// and masks the difference, so exactly a quarter turn on either side gives 0 and wrapping past a
// full turn is harmless.
Answer angle_past_quarter_turn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int angle{s0}, r{v0};

    ROUTINE(0x80119B80, 10) {
        frame.open();
        // Must come before a1 is reloaded with the x coordinate; s0 also keeps the angle across
        // the call.
        angle = a1;
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self->position().address, a1, a2), 0x80119BA8, 9);
        return frame.ret(past_quarter_turn(angle, r));
    }
}

// Makes the same test on the target heading, keeps the result in direction_bit and also answers it
// as 0 or 1. direction_bit_disagrees later compares a fresh test with that bit.
Answer store_direction_bit() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int heading{s0}, r{v0}, away{v1}, flags{v0};
    constexpr Ref<ActorFrom60> at_60{s1};  // actor + 0x60

    STORES(0x80119C30);
    ROUTINE(0x80119BCC, 12) {
        frame.open();
        // self is in a0, which the call's first argument replaces, so the fields needed afterwards
        // are reached through s1.
        at_60 = self.get().address + from_60_offset;
        a1 = ref_position->x();
        a2 = ref_position->z();
        heading = at_60->target_heading();
        CALL(resident_800782B0(self->position().address, a1, a2), 0x80119BFC, 7);
        away = past_quarter_turn(heading, r);
        // Read after the call and changed in one bit only, so the other flags are written back as
        // they were.
        flags = at_60->flag_half();
        if (away == 0) goto clear;
        BLOCK(0x80119C18, 3);
        flags = flags | direction_bit;
        goto store_flag_half;
    clear:
        BLOCK(0x80119C24, 3);
        flags = flags & ~direction_bit;
    store_flag_half:
        JOIN(0x80119C30, 7);
        at_60->flag_half() = flags;
        return frame.ret(away);
    }
}

// Changes nothing in the actor: it answers 1 when the bit and a fresh test differ, 0 when they
// match.
Answer direction_bit_disagrees() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int heading{s0}, r{v0}, away{v1}, direction{v0}, inside{s0};
    constexpr Ref<ActorFrom60> at_60{s1};  // actor + 0x60

    ROUTINE(0x80119C4C, 12) {
        frame.open();
        at_60 = self.get().address + from_60_offset;
        a1 = ref_position->x();
        a2 = ref_position->z();
        heading = at_60->target_heading();
        CALL(resident_800782B0(self->position().address, a1, a2), 0x80119C7C, 9);
        inside = !past_quarter_turn(heading, r);
        away = inside ^ 1;
        direction = at_60->flag_half() & direction_bit;
        if (direction == 0) goto direction_bit_clear;
        BLOCK(0x80119CA0, 3);
        v0 = 0;
        // Bit set and heading away agree, giving 0; bit set and heading within falls into
        // disagrees.
        if (away != 0) goto out;
    disagrees:
        BLOCK(0x80119CAC, 2);
        v0 = 1;
        goto out;
    direction_bit_clear:
        BLOCK(0x80119CB4, 2);
        // With the bit clear the sense is reversed: a heading that is away is the mismatch.
        if (away != 0) goto disagrees;
        BLOCK(0x80119CBC, 1);
        v0 = 0;
    out:
        JOIN(0x80119CC0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace position_tests

BODY(stage_e, func_80119B80, position_tests::angle_past_quarter_turn());
BODY(stage_e, func_80119BCC, position_tests::store_direction_bit());
BODY(stage_e, func_80119C4C, position_tests::direction_bit_disagrees());
