// Whether a heading lies more than a quarter turn off the direction from the actor to ref_position: for a given
// angle, for the target heading (kept in the direction bit), and whether the kept bit disagrees with it.
#include "overlays/stage-e/position-tests/position_tests.h"

namespace position_tests {
namespace {

Answer faces_away_from_reference() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int heading{s0}, toward{v0};

    ROUTINE(0x80119B80, 10) {
        frame.open();
        heading = a1;
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self->position().address, a1, a2), 0x80119BA8, 9);
        return frame.ret(faces_away(heading, toward));
    }
}

Answer store_direction_bit() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int heading{s0}, toward{v0}, away{v1}, flags{v0};
    constexpr Ref<WindowedSteering> steering{s1};

    STORES(0x80119C30);
    ROUTINE(0x80119BCC, 12) {
        frame.open();
        steering = self.get().address + windowed_steering_offset;
        a1 = ref_position->x();
        a2 = ref_position->z();
        heading = steering->target_heading();
        CALL(resident_800782B0(self->position().address, a1, a2), 0x80119BFC, 7);
        away = faces_away(heading, toward);
        flags = steering->flag_half();
        if (away == 0) goto clear;
        BLOCK(0x80119C18, 3);
        flags = flags | direction_bit;
        goto keep;
    clear:
        BLOCK(0x80119C24, 3);
        flags = flags & ~direction_bit;
    keep:
        JOIN(0x80119C30, 7);
        steering->flag_half() = flags;
        return frame.ret(away);
    }
}

Answer direction_bit_disagrees() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int heading{s0}, toward{v0}, away{v1}, direction{v0}, inside{s0};
    constexpr Ref<WindowedSteering> steering{s1};

    ROUTINE(0x80119C4C, 12) {
        frame.open();
        steering = self.get().address + windowed_steering_offset;
        a1 = ref_position->x();
        a2 = ref_position->z();
        heading = steering->target_heading();
        CALL(resident_800782B0(self->position().address, a1, a2), 0x80119C7C, 9);
        inside = !faces_away(heading, toward);
        away = inside ^ 1;
        direction = steering->flag_half() & direction_bit;
        if (direction == 0) goto direction_bit_clear;
        BLOCK(0x80119CA0, 3);
        v0 = 0;
        if (away != 0) goto out;
    disagrees:
        BLOCK(0x80119CAC, 2);
        v0 = 1;
        goto out;
    direction_bit_clear:
        BLOCK(0x80119CB4, 2);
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

BODY(stage_e, func_80119B80, position_tests::faces_away_from_reference());
BODY(stage_e, func_80119BCC, position_tests::store_direction_bit());
BODY(stage_e, func_80119C4C, position_tests::direction_bit_disagrees());
