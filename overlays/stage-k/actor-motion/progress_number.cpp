// A record of stage K that takes a number from two progress words: on its first run it hands the number to the
// resident program with its text field, keeps the answer and the place where it stood, and it starts over on every
// run once the sequence has begun.
#include "game/stage-k/objects.h"

namespace stage_k::actor_motion {
namespace {

/// (number, text field): its answer is kept in the record.

enum Phase : u8 { first_run, written };
enum Sequence : u8 { not_begun, begun };  // the main state follows the sequence step

Answer keep_number_label() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<KindObject> self{s0};
    constexpr Int low{v1};  // the low word, read once for the test and the sum

    ROUTINE(0x80111DF0, 8) {
        frame.open();
        self = a0;
        if (self->phase() != first_run) goto every_run;
        BLOCK(0x80111E10, 7);
        self->phase() = written;
        low = value_low;
        if (low != 0) {
            BLOCK(0x80111E2C, 8);
            a0 = low + 100 * u32(value_high);
        } else {
            BLOCK(0x80111E4C, 2);
            a0 = value_high;
        }
        JOIN(0x80111E54, 3);
        CALL(write_number(a0, self + 0x44), 0x80111E60, 7);
        self->character_count() = s16(v0);
        self->label_x() = self->x();
        self->label_y() = self->y();
        self->label_z() = self->z();
    every_run:
        JOIN(0x80111E7C, 5);
        if (stage_k_event_step != 0) {
            BLOCK(0x80111E90, 3);
            self->main_state() = begun;
            self->phase() = first_run;
        } else {
            BLOCK(0x80111E9C, 1);
            self->main_state() = not_begun;
        }
        JOIN(0x80111EA0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::actor_motion

BODY(stage_k, func_80111DF0, stage_k::actor_motion::keep_number_label());
