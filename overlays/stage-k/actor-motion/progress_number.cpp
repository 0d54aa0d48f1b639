// A record of stage K that, on its first run, asks the resident program for a value from a number made of two
// progress words, keeps the answer and a copy of its position, and runs its first run again while the progress
// byte 0x800BFA58 is nonzero.
#include "game/stage-k/objects.h"

namespace stage_k::actor_motion {
namespace {

enum State : u8 { first_run, set_up };
enum MainState : u8 { byte_clear, byte_set };  // the main state follows the progress byte 0x800BFA58

Answer ask_progress_number() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetUpAndMotionRecord> self{s0};
    constexpr Int word_85C{v1};  // read once for the test and the sum

    ROUTINE(0x80111DF0, 8) {
        frame.open();
        self = a0;
        if (self->state() != first_run) goto every_run;
        BLOCK(0x80111E10, 7);
        self->state() = set_up;
        word_85C = progress_800BF85C;
        if (word_85C != 0) {
            BLOCK(0x80111E2C, 8);
            a0 = word_85C + 100 * u32(progress_800BF858);
        } else {
            BLOCK(0x80111E4C, 2);
            a0 = progress_800BF858;
        }
        JOIN(0x80111E54, 3);
        CALL(resident_80079634(a0, self + 0x44), 0x80111E60, 7);  // its answer is kept at +0x0E
        self->number_result() = s16(v0);
        self->position_copy_x() = self->x();
        self->position_copy_y() = self->y();
        self->position_copy_z() = self->z();
    every_run:
        JOIN(0x80111E7C, 5);
        if (progress_800BFA58 != 0) {
            BLOCK(0x80111E90, 3);
            self->main_state() = byte_set;
            self->state() = first_run;
        } else {
            BLOCK(0x80111E9C, 1);
            self->main_state() = byte_clear;
        }
        JOIN(0x80111EA0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::actor_motion

BODY(stage_k, func_80111DF0, stage_k::actor_motion::ask_progress_number());
