// Contact routines that hand what they find to the resident reactions, and the state entries of the acting record.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr int hand_over_a1 = -32767, hand_over_a2 = 16, hand_over_a3 = 32;  // resident_8001FDB4's after the object
constexpr int resident_8004ED94_a0 = 42;

constexpr Int answer{v0};

/// Marks the object with the acting record's heading before it hands the contact over.
Answer mark_and_hand_over() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListObject> object{s0};
    constexpr Ref<Actor> acting{s1};

    ROUTINE(0x801143A4, 7) {
        frame.open();
        object = a1, acting = a0;
        CALL(resident_80022F04(acting, object), 0x801143C0, 2);
        if (!answer) goto finish;
        BLOCK(0x801143C8, 9);
        object->byte_2B() = 1;
        object->direction() = u16(acting->heading()) >> 4;
        CALL(resident_8001E860(acting, object, 0, 0), 0x801143EC, 2);
        end_walk();
        v0 = scratchpad;
    finish:
        JOIN(0x801143F4, 5);
        return frame.ret();
    }
}

Answer hand_over() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> acting{s0}, object{s1};

    ROUTINE(0x8011479C, 7) {
        frame.open();
        acting = a0, object = a1;
        CALL(resident_80022F04(acting, object), 0x801147B8, 2);
        if (!answer) goto finish;
        BLOCK(0x801147C0, 4);
        CALL(resident_8001E860(acting, object, 0, 0), 0x801147D0, 2);
        end_walk();
        v0 = scratchpad;
    finish:
        JOIN(0x801147D8, 5);
        return frame.ret();
    }
}

/// A contact ends the pass; in the hand-over mode the object goes to resident_8001FDB4, else, unless a gate blocks it,
/// the acting record enters main state 2 with the values of the knock-back.
Answer hand_over_or_enter_state_2() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> acting{s0};
    constexpr Ref<Actor> object{s1};
    constexpr Int contact{v1};

    ROUTINE(0x80114408, 8) {
        frame.open();
        acting = a0, object = a1;
        CALL(resident_8001F40C(acting, object, 1), 0x80114428, 3);
        contact = answer, v0 = scratchpad;
        if (contact < 0) goto finish;
        BLOCK(0x80114434, 6);
        end_walk();
        if (progress_800BF9E5 != hand_over_mode) goto gates;
        BLOCK(0x8011444C, 4);
        if (acting->reaction_gate() != 1) goto gates;
        BLOCK(0x8011445C, 3);
        if (contact >= 2) goto gates;
        BLOCK(0x80114468, 4);
        CALL(resident_8001FDB4(object, hand_over_a1, hand_over_a2, hand_over_a3), 0x80114478, 2);
        goto finish;
    gates:
        BLOCK(0x80114480, 1);
        JOIN(0x80114484, 4);
        if ((answer = object_gate_byte)) goto finish;
        BLOCK(0x80114494, 5);
        if ((answer = acting->flags() & blocks_knock_back)) goto finish;
        BLOCK(0x801144A8, 5);
        if (!(answer = acting->reaction_gate() < bars_knock_back)) goto finish;
        BLOCK(0x801144BC, 4);
        v0 = progress_page;
        if (acting->contact_kind()) goto finish;
        BLOCK(0x801144CC, 4);
        if (progress_800BF9E5 == hand_over_mode) goto state_entry;
        BLOCK(0x801144DC, 2);
        CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x801144E4);
    state_entry:
        BLOCK(0x801144E4, 12);
        {
            // the direction is read before the state is stored
            const s32 direction = contact_angle;
            acting->main_state() = 2;
            acting->state() = 2;
            acting->flags() = byte_00_3;
            acting->sub_state() = 0;
            acting->timer_172() = knock_back_time;
            acting->direction_byte() = to_byte_angle(direction);
        }
        v0 = knock_back_time;
    finish:
        JOIN(0x80114514, 5);
        return frame.ret();
    }
}

/// Puts the acting record into main state 1: into state 50 from state 6, which also sets bit 1 of +0x149, else into 29.
Answer enter_main_state_1() {
    constexpr Ref<MainActor> acting{a0};
    constexpr int gating_146 = 4;  // in +0x146: makes scratch_1F80027B a gate
    constexpr u8 state_50 = 50, state_29 = 29;

    ROUTINE(0x801140D0, 4) {
        v0 = gating_146;
        if ((v1 = acting->flag_181())) goto finish;
        BLOCK(0x801140E0, 4);
        if ((v1 = acting->byte_146()) != gating_146) goto state_entry;
        BLOCK(0x801140F0, 4);
        if ((v0 = scratch_1F80027B)) goto finish;
    state_entry:
        BLOCK(0x80114100, 4);
        acting->half_6A() = 0;
        if ((v1 = acting->state()) != ReactionState::state_6) {
            BLOCK(0x8011412C, 3);
            acting->state() = state_29;
            acting->sub_state() = 0;
        } else {
            BLOCK(0x80114110, 7);
            acting->state() = state_50;
            acting->byte_149() = (acting->byte_149() & byte_149_kept_bit) | byte_149_set_bit;
        }
        JOIN(0x80114138, 6);
        acting->main_state() = 1;
        acting->byte_07() = 0;
        v0 = 1;
        if (acting->reaction_gate() == 1) {
            BLOCK(0x80114150, 1);
            acting->reaction_gate() = 0;
        }
    finish:
        JOIN(0x80114154, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_801140D0, stage_d_passes::enter_main_state_1());
BODY(stage_d, func_801143A4, stage_d_passes::mark_and_hand_over());
BODY(stage_d, func_80114408, stage_d_passes::hand_over_or_enter_state_2());
BODY(stage_d, func_8011479C, stage_d_passes::hand_over());
