// The object sequence that turns the main actor and then runs a state table, a worker of the object driver
// func_80121C2C.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

enum Step { waiting, turning, delaying, running_table };

constexpr int main_state_4 = 4, state_33 = 33;  // written into the main actor
constexpr int turn_a1 = -1024, turn_a2 = 256, delay_start = 16, bit_0x01 = 1;
constexpr Address state_table = 0x80145524;

/// Turns the main actor, counts a delay, and runs the state table until +0x70 reads 255; then answers 1.
Answer object_sequence() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> object{s0};
    constexpr Int step{v1}, turn_answer{v0}, finished{v0}, next_step{v0};
    constexpr Ref<MainActor> main_actor_record{a0};  // set in the first block, on every path

    STORES(0x80121ADC, 0x80121AE8, 0x80121AEC, 0x80121B4C, 0x80121B54, 0x80121B58, 0x80121B80, 0x80121B8C, 0x80121B9C,
           0x80121BCC, 0x80121BE0, 0x80121BE8, 0x80121C08);
    ROUTINE(0x80121AD8, 10) {
        frame.open();
        object = a0, s1 = 1;
        step = object->sub_state();
        main_actor_record = main_actor;
        RUN(0x80121B00, 0x80121B2C, section::pass_wide_tree_of_four(step));
        SELECT(step)
        WHEN(waiting) {
            BLOCK(0x80121B34, 5);
            if (progress_800BF80A) goto answer_0;
            BLOCK(0x80121B48, 8);
            main_actor_record->main_state() = main_state_4;
            main_actor_record->state() = state_33;
            main_actor_record->sub_state() = 0;
            next_step = object->sub_state() + 1;
            goto advance;
        }
        WHEN(turning) {
            BLOCK(0x80121B68, 3);
            CALL(resident_80041438(main_actor_record, turn_a1, turn_a2), 0x80121B74, 2);
            v1 = delay_start;  // in the test's delay slot, on both paths
            if (turn_answer) {
                BLOCK(0x80121B7C, 3);
                next_step = object->sub_state() + 1;
                object->delay_counter() = v1;
            advance:
                JOIN(0x80121B88, 2);
                object->sub_state() = next_step;
            }
        }
        WHEN(delaying) {
            BLOCK(0x80121B90, 8);
            v1 = -1;
            if (--object->delay_counter() != -1) goto answer_0;
            BLOCK(0x80121BB0, 13);
            ++object->sub_state();
            progress_800BFA30 |= bit_0x01;
            CALL(resident_object_set_state_table(object, 0, state_table), 0x80121BE4, 2);
            object->state_table_status() = 1;
        }
        WHEN(running_table) {
            BLOCK(0x80121BEC, 2);
            CALL(resident_80041098(object), 0x80121BF4, 4);
            v1 = object->state_table_status();
            if (v1 != SequenceStatus::awaited) goto answer_0;
            BLOCK(0x80121C04, 2);
            object->sub_state() = waiting;
            CALL(resident_80042310(), 0x80121C0C, 2);
            finished = true;
            goto finish;
        }
        else goto answer_0;
        BLOCK(0x80121C14, 1);
    answer_0:
        finished = false;
    finish:
        JOIN(0x80121C18, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80121AD8, object_sequence());
