// The button check of a record that holds on to a listed record: the own side's mask hands it on (from the sixth
// call), the other side's starts the choice, and otherwise a move button sends it along the held record.
#include "game/hold_buttons.h"
#include "game/main_actor.h"
#include "game/resident.h"

namespace stage_o::button_choice {
namespace {

/// Values of the record's step byte that the check sets.
enum Step : u8 { handed_on = 0, moving = 5, choosing = 6 };

constexpr int handed_on_pose = 55, choosing_pose = 168, forward_pose = 52, back_pose = 61;
constexpr int forward_move = 0, back_move = 1;
/// The own side's mask counts from this call on.
constexpr s16 first_hand_on_call = 6;

/// a0 the record, a1 what the move hands on (the held record).
Answer check_moves() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> held_record{s1};
    constexpr Int buttons{v1};
    constexpr Var<s16> count{v0};  // the new count, tested as it is stored

    ROUTINE(0x8010C628, 14) {
        frame.open();
        self = a0;
        held_record = a1;
        count = self->counter() + 1;
        self->counter() = count;
        if (count < first_hand_on_call) goto other_side_test;
        BLOCK(0x8010C660, 8);
        if (held(input_mask_a)) {
            BLOCK(0x8010C680, 4);
            if (self->side() == 0) goto hand_on;
        }
        BLOCK(0x8010C690, 7);
        if (!held(input_mask_b)) goto other_side_miss;
        BLOCK(0x8010C6AC, 4);
        if (self->side() != 1) goto other_side_miss;
        BLOCK(0x8010C6BC, 1);
    hand_on:
        JOIN(0x8010C6C0, 9);
        {
            const u8 flags = self->flags();
            self->step() = handed_on;
            self->turn_rate() = 0;
            self->counter() = 0;
            self->flags() = flags | ActorFlag::immovable;
        }
        CALL(resident_object_change_state(self, handed_on_pose, 0), 0x8010C6E4, 2);
        goto finish;
    other_side_miss:
        BLOCK(0x8010C6EC, 1);
    other_side_test:
        JOIN(0x8010C6F0, 7);
        if (held(input_mask_a)) {
            BLOCK(0x8010C70C, 4);
            if (self->side() == 1) goto choose;
        }
        BLOCK(0x8010C71C, 8);
        if (!held(input_mask_b)) goto move_test;
        BLOCK(0x8010C73C, 4);
        if (self->side() != 0) goto move_test;
        BLOCK(0x8010C74C, 1);
    choose:
        JOIN(0x8010C750, 5);
        self->step() = choosing;
        CALL(resident_object_change_state(self, choosing_pose, 0), 0x8010C764, 2);
        goto finish;
    move_test:
        BLOCK(0x8010C76C, 5);
        buttons = input_bits;
        if (!(buttons & direction_bit_10)) goto back_test;
        BLOCK(0x8010C780, 5);
        self->step() = moving;
        CALL(resident_object_change_state(self, forward_pose, 0), 0x8010C794, 4);
        a0 = self, a1 = held_record, a2 = forward_move;
        goto move;
    back_test:
        BLOCK(0x8010C7A4, 3);
        if (!(buttons & direction_bit_40)) goto finish;
        BLOCK(0x8010C7B0, 5);
        self->step() = moving;
        CALL(resident_object_change_state(self, back_pose, 0), 0x8010C7C4, 3);
        a0 = self, a1 = held_record, a2 = back_move;
    move:
        JOIN(0x8010C7D0, 2);
        CALL(resident_80062A30(a0, a1, a2), 0x8010C7D8);
    finish:
        BLOCK(0x8010C7D8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::button_choice

BODY(stage_o, func_8010C628, stage_o::button_choice::check_moves());
