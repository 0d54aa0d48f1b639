// The state 23 hand-over: a state of a record laid out as the main actor that prepares it, waits until
// resident_80076D68 answers 1, and hands it over to main state 23.
#include "game/game.h"

namespace stage_l::level_contact {
namespace {

/// Values of the record's `sub_state` in its main state.
enum HandOverStep : u8 { preparing = 14, waiting = 15 };

constexpr int hand_over_main_state = 23, hand_over_sub_state = 1;
constexpr int preparing_state = 22, preparing_argument = 3, hand_over_state = 18, hand_over_argument = 4;
constexpr int hand_over_value_15 = 15, hand_over_value_37 = 37;  // of resident_80074590, both made at every hand-over
/// What the hand-over takes off the halfword +0x4A, the larger while the byte +0x165 is nonzero.
constexpr int step_4A = 1024, larger_step_4A = 2048;
constexpr int wait_done = 1;

constexpr Ref<MainActor> self{s0};

/// Takes the record.
Answer hand_over_to_state_23() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x8010AF4C, 8) {
        frame.open();
        self = a0;
        if ((sub_state = self->sub_state()) == preparing) goto prepare;
        BLOCK(0x8010AF6C, 2);
        if (sub_state == waiting) goto wait;
        BLOCK(0x8010AF74, 2);
        goto finish;

    prepare:
        BLOCK(0x8010AF7C, 3);
        CALL(resident_80055E28(self, 1), 0x8010AF88, 2);
        CALL(resident_80055D5C(self), 0x8010AF90, 3);
        CALL(resident_80055F48(self, 0), 0x8010AF9C, 6);
        self->byte_146() = 0;
        ++self->sub_state();
        CALL(resident_80053D90(self), 0x8010AFB4, 5);
        self->half_58() = 0;
        CALL(resident_object_change_state(self, preparing_state, preparing_argument), 0x8010AFC8, 2);
        goto end_of_frame;

    wait:
        BLOCK(0x8010AFD0, 2);
        CALL(resident_80055E28(self, 1), 0x8010AFD8, 2);
        CALL(resident_80055D5C(self), 0x8010AFE0, 2);
        CALL(resident_80076D68(self), 0x8010AFE8, 3);
        if (v0 != wait_done) goto end_of_frame;

        BLOCK(0x8010AFF4, 7);
        self->main_state_05() = hand_over_main_state;
        self->sub_state() = hand_over_sub_state;
        self->bob_state() = 0;
        self->byte_145() = 1;  // the bob-at-level routine then does nothing
        self->vertical_speed_50() = 0;
        CALL(resident_80055844(), 0x8010B010, 2);
        if (v0 != 0) {
            BLOCK(0x8010B018, 4);
            if (self->byte_165() != 0) {
                BLOCK(0x8010B028, 4);
                v0 = self->half_4A() - larger_step_4A;
            } else {
                BLOCK(0x8010B038, 2);
                v0 = self->half_4A() - step_4A;
            }
            JOIN(0x8010B040, 1);
            self->half_4A() = v0;
        }
        BLOCK(0x8010B044, 4);
        CALL(resident_80074590(hand_over_value_15, 0, 0), 0x8010B054, 4);
        CALL(resident_80074590(hand_over_value_37, 0, 0), 0x8010B064, 4);
        CALL(resident_object_change_state(self, hand_over_state, hand_over_argument), 0x8010B074, 4);
        CALL(resident_800538E0(self, self->position(), 0), 0x8010B084);

    end_of_frame:
        BLOCK(0x8010B084, 2);
        CALL(resident_800551C4(self), 0x8010B08C);
    finish:
        BLOCK(0x8010B08C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::level_contact

BODY(stage_l, func_8010AF4C, stage_l::level_contact::hand_over_to_state_23());
