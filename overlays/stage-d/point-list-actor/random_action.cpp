// The point-list actor's timed random action: a countdown of random length, after which one time in four an action
// repeats a random number of times.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// This view names +0x40 and +0x42 for this handler alone; another handler may use the same halves
// for something else, such as the frame counter of the six phases at +0x40.
struct TimedActionView : PointListActor {
    FIELD(s16, countdown, 0x40)  // its countdown, not main state 1's at +0x2B
    FIELD(s16, repetitions_left, 0x42)
};

enum : u8 { counting_down, acting };
constexpr int action_entry = 6, entry_5 = 5, action_a3 = 8, countdown_base = 120;

// The call to resident_80076D68 comes first in both sub-states, and its answer is kept in r
// because the acting branch counts repetitions by it.
Answer act_at_random() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TimedActionView> self{s0};
    constexpr Int draw{s1}, r{a0}, left{v0}, sub_state{v1};

    ROUTINE(0x8011FC78, 6) {
        frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x8011FC90, 5);
        r = v0;
        sub_state = self->sub_state();
        if (sub_state == counting_down) {
            BLOCK(0x8011FCB0, 6);
            left = s16(self->countdown() - 1);
            self->countdown() = left;
            // Zero still waits, so the draw comes on the run that takes the countdown to -1: a
            // countdown of 120 lasts 121 runs.
            if (left >= 0) goto finish;
            BLOCK(0x8011FCC8, 3);
            if (self->byte_01()) {
                BLOCK(0x8011FCD4, 6);
                CALL(resident_80074590(id_149, 0, 0), 0x8011FCEC);
            }
            BLOCK(0x8011FCEC, 2);
            CALL(resident_rand(), 0x8011FCF4, 4);
            // One draw serves three purposes. With 0x5C (92), the low two bits are 0, so the
            // action starts; bits 2 and 3 give 3, so it has 4 repetitions; and the next countdown
            // is 92 + 120 = 212.
            draw = v0 & 0xFF;
            if ((v0 & 3) == 0) {
                BLOCK(0x8011FD04, 6);
                CALL(resident_80077CFC(self, param_table_d, action_entry, action_a3), 0x8011FD1C, 10);
                self->repetitions_left() = ((draw >> 2) & 3) + 1;
                ++self->sub_state();
            }
            JOIN(0x8011FD44, 3);
            // Both outcomes reload the countdown, to between 120 and 375. When the action starts,
            // the value stands untouched until the sub-state returns to counting_down.
            self->countdown() = draw + countdown_base;
            goto finish;
        }
        BLOCK(0x8011FCA4, 3);
        if (sub_state == acting) {
            BLOCK(0x8011FD50, 4);
            // Only an answer of exactly 1 uses up a repetition; on other runs the count stays as
            // it is.
            if (s16(r) != 1) goto finish;
            BLOCK(0x8011FD60, 5);
            left = s16(self->repetitions_left() - 1);
            self->repetitions_left() = left;
            if (left > 0) goto finish;
            BLOCK(0x8011FD74, 2);
            CALL(resident_80077C40(self, param_table_d, entry_5), 0x8011FD7C, 2);
            self->sub_state() = counting_down;
        }
    finish:
        JOIN(0x8011FD84, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011FC78, point_list_actor::act_at_random());
