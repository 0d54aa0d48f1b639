// Next-state numbers drawn at random from 16-byte tables: from one fixed table, or from one of three chosen by the
// actor's distance to ref_position, which bits 0x8200 of main_actor's half +0x17E or a far distance can refuse.
#include "game/game.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-e/routines.h"

namespace random_picks {
namespace {

// Both tables are read one byte at a time with an index of 0 to 15, so each needs sixteen entries.
// A value stored in several entries is drawn more often.
constexpr Address table_80135BE8 = 0x80135BE8, table_80135C38 = 0x80135C38;

Answer pick_from_table_80135BE8() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int table{s0}, drawn{v0};

    STORES(0x80119E2C, 0x80119E34);
    ROUTINE(0x80119E28, 6) {
        frame.open();
        table = table_80135BE8;
        CALL(resident_rand(), 0x80119E40, 8);
        // Bits 8 to 11 of the random number are the index: 0x1A37 gives 10, so the byte at
        // 0x80135BF2 is answered.
        drawn = (drawn >> 8) & 15;
        return frame.ret(at<u8>(table + drawn));
    }
}

/// Answers 0 where it makes no pick.
Answer pick_by_distance() {
    // Picks a table by distance class, then draws from it as pick_from_table_80135BE8 does. The
    // three limits are tested from far to near, each strictly, so a distance equal to a limit
    // belongs to the class beyond it.
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<Actor> self{a0};
    constexpr Int table{s0}, distance{a0}, forbidding_bits{v1}, drawn{v0};

    STORES(0x80119E6C, 0x80119E70);
    ROUTINE(0x80119E60, 12) {
        frame.open();
        v0 = a1 = scratchpad;
        a2 = self->x();
        v0 = ref_position->x();
        v1 = self->z();
        a1 = ref_position->z();
        a0 = a2 - v0;
        // Only the x and z differences are passed; height plays no part in the choice.
        CALL(resident_800781E0(a0, v1 - a1), 0x80119E90, 6);
        forbidding_bits = main_actor->half_17E();
        // The distance must leave v0 before v0 becomes the 0 that a refusal answers.
        distance = v0;
        forbidding_bits = forbidding_bits & MainStatus::forbids_pick;
        v0 = 0;
        if (forbidding_bits != 0) goto out;
        BLOCK(0x80119EA8, 3);
        {
            const bool within = distance < far_pick_below;
            // This second comparison is made before the branch and is tested only at by_class.
            v0 = distance < middle_pick_below;
            if (within) goto by_class;
        }
        BLOCK(0x80119EB4, 2);
        v0 = 0;
        // At far_pick_below or beyond, no random number is drawn and the answer is 0.
        goto out;
    by_class:
        BLOCK(0x80119EBC, 2);
        {
            const bool nearer = v0 != 0;
            v0 = distance < near_pick_below;
            if (nearer) goto near_or_middle;
        }
        BLOCK(0x80119EC4, 3);
        v0 = 0x80130000;
        table = far_class_table;
        goto draw;
    near_or_middle:
        BLOCK(0x80119ED0, 2);
        {
            const bool near = v0 != 0;
            v0 = 0x80130000;
            if (near) goto near;
        }
        BLOCK(0x80119ED8, 3);
        v0 = 0x80130000;
        table = middle_class_table;
        goto draw;
    near:
        BLOCK(0x80119EE4, 1);
        table = near_class_table;
    draw:
        JOIN(0x80119EE8, 2);
        // The chosen table address waits in s0, which the call preserves, while v0 receives the
        // random number.
        CALL(resident_rand(), 0x80119EF0, 4);
        drawn = ((drawn >> 8) & 15) + table;
        drawn = at<u8>(drawn);
    out:
        JOIN(0x80119F00, 4);
        return frame.ret();
    }
}

Answer pick_from_table_80135C38() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int table{s0}, drawn{v0};

    STORES(0x80119F98, 0x80119FA0);
    ROUTINE(0x80119F94, 6) {
        frame.open();
        table = table_80135C38;
        CALL(resident_rand(), 0x80119FAC, 7);
        // Takes the low four bits, unlike the other two picks: 0x1A37 gives 7 here, the byte at
        // 0x80135C3F.
        drawn = drawn & 15;
        return frame.ret(at<u8>(table + drawn));
    }
}

}  // namespace
}  // namespace random_picks

BODY(stage_e, func_80119E28, random_picks::pick_from_table_80135BE8());
BODY(stage_e, func_80119E60, random_picks::pick_by_distance());
BODY(stage_e, func_80119F94, random_picks::pick_from_table_80135C38());
