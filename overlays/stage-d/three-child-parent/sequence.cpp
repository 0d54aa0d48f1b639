// The kind-0 parent's scripted sequence: one step a run, through a table on its step index, up to the closing step,
// which writes 3 into its lifecycle byte. Also its small set-up routine.
#include "game/stage-d/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

// Twenty words, 80 bytes, which end at 0x80109818, where the kind-0 handler table starts. A step
// cannot be appended without moving one of them.
constexpr Table<u32> steps{0x801097C8};
constexpr u32 step_count = 20;

constexpr Address table_80148728 = 0x80148728, table_801486A8 = 0x801486A8, table_801487A0 = 0x801487A0;
// From rest the speed reaches the limit after 48 runs, since 48 * 0x100 = 0x3000.
constexpr s16 speed_step = 0x100, speed_limit = 0x3000;
constexpr int value_10 = 10, run_count = 60, value_8 = 8;
constexpr s16 main_actor_heading = 0x800, main_actor_x = 0x4EE8, main_actor_z = 0x19CD;

constexpr Ref<Parent> self{s2};
constexpr Ref<MainActor> main{s1};
// The same register as main. A step that loads the partner must not use main afterwards.
constexpr Ref<Actor> partner{s1};
// block and loop_counter also share a register, s0, but no step uses both.
constexpr Int step{v1}, answer{v0}, block{s0}, loop_counter{s0};

void place_for_sequence() {
    place_at(self, placement_entry);
    // Below 4, the first value with a progress action, so the actions stay quiet until the byte is
    // moved on.
    sequence_progress = 3;
    main->heading() = main_actor_heading;
    main->x() = main_actor_x;
    main->z() = main_actor_z;
    // This byte is also last_progress, so the progress actions start with 0 as the value last
    // acted on.
    self->loop_counter() = 0;
}

Answer scripted_sequence() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};

    ROUTINE(0x8011A14C, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        step = self->step_index();
        // A step index of 20 or more does nothing, and the index stays as it is.
        if (u32(step) >= step_count) goto done;
        BLOCK(0x8011A17C, 7);
        JUMP(steps[step], v0)
        CASE(0x8011A198, 9) {
            self->kind_active_byte() = 2;
            self->y() = PositionTable::y(start_entry);
            CALL(resident_80040D68(self, table_80148728), 0x8011A1BC, 3);
            CALL(resident_80070888(table_801486A8), 0x8011A1C8, 8);
            sequence_progress = 2;
            self->signed_countdown() = 1;
            CALL(resident_80041718(self, 6, 2), 0x8011A1E8, 6);
            ++self->step_index();
            main->byte_16B() = 0;
        }
        CASE(0x8011A200, 4) {
            // The step before armed the byte with 1; this holds until it has been counted down to
            // 0 or beyond, read as signed.
            if (self->signed_countdown() > 0) goto done;
            BLOCK(0x8011A210, 2);
            CALL(resident_800707E0(), 0x8011A218, 2);
            if (!answer) goto done;
            BLOCK(0x8011A220, 3);
            CALL(resident_80041718(self, 0, 2), 0x8011A22C, 2);
            goto advance;
        }
        CASE(0x8011A234, 2) {
            CALL(resident_80070830(), 0x8011A23C, 2);
            if (!answer) goto done;
            BLOCK(0x8011A244, 3);
            // The same byte is the target-point sub-sequence's sub-step, which therefore starts
            // from 0.
            self->loop_counter() = 0;
            goto advance;
        }
        CASE(0x8011A250, 2) {  // it moves the step on itself
            CALL(run_target_point_sequence(self), 0x8011A258, 2);
        }
        CASE(0x8011A260, 22) {
            place_for_sequence();
            goto advance;
        }
        CASE(0x8011A2B8, 2) {
            CALL(run_progress_actions(self), 0x8011A2C0, 2);
            if (!answer) goto done;
            BLOCK(0x8011A2C8, 2);
            goto advance;
        }
        CASE(0x8011A2D0, 2) {  // the test, then the orbit, which runs on the run that advances too
            CALL(run_progress_actions(self), 0x8011A2D8, 2);
            if (answer) {
                BLOCK(0x8011A2E0, 4);
                // Advances without leaving the case, so the orbit below is still carried out on
                // the last run.
                ++self->step_index();
            }
            JOIN(0x8011A2F0, 6);
            partner = partner_record;
            block = partner + 0x2C;
            // The position is carried first, because the heading is then taken from the new place.
            // The third argument is 1 for the partner and 2 for the parent.
            CALL(carry_position(block, 0, 1), 0x8011A308, 2);
            CALL(heading_to_pivot(block), 0x8011A310, 6);
            block = self + 0x2C;
            // v0 still holds the partner's heading: setting block for the parent in between
            // touches s0 only.
            partner->heading() = v0;
            CALL(carry_position(block, 0, 2), 0x8011A328, 2);
            CALL(heading_to_pivot(block), 0x8011A330, 2);
            self->heading() = v0;
        }
        CASE(0x8011A338, 7) {  // the orbit, then the test
            partner = partner_record;
            block = partner + 0x2C;
            CALL(carry_position(block, 0, 1), 0x8011A354, 2);
            CALL(heading_to_pivot(block), 0x8011A35C, 6);
            block = self + 0x2C;
            partner->heading() = v0;
            CALL(carry_position(block, 0, 2), 0x8011A374, 2);
            CALL(heading_to_pivot(block), 0x8011A37C, 3);
            self->heading() = v0;
            // Called after the orbit, so a position or heading that an action stores stands at the
            // end of this run. In the case before, the orbit comes second and works on what the
            // action has stored.
            CALL(run_progress_actions(self), 0x8011A388, 2);
            if (!answer) goto done;
            BLOCK(0x8011A390, 2);
            goto advance;
        }
        CASE(0x8011A398, 9) {  // the y motion, until y passes the y limit
            v0 = s16(self->vertical_speed() += speed_step);
            // The sum is compared as a signed half, and exactly 0x3000 is let through; only a
            // larger speed is cut back.
            if (s16(v0) > speed_limit) {
                BLOCK(0x8011A3BC, 1);
                self->vertical_speed() = speed_limit;
            }
            JOIN(0x8011A3C0, 13);
            {
                const s32 y = self->fine_y();  // the y word before the speed that moves it
                // y() is the integer half of this word, so the shift makes a speed of 0x100 one
                // whole unit a run and the limit of 0x3000 48 units a run.
                self->fine_y() = y + (self->vertical_speed() << 8);
            }
            {
                const s16 y = self->y();
                // Equality keeps the motion going; it takes a y above the limit to end the step.
                if (y <= s16(PositionTable::y(placement_entry))) goto done;
            }
            BLOCK(0x8011A3F4, 3);
            CALL(resident_80041768(self, value_10, 2), 0x8011A400, 7);
            ++self->step_index();
            // Takes back the overshoot, which can be many units at full speed, so that the parent
            // ends exactly on the placement's y.
            self->y() = PositionTable::y(placement_entry);
        }
        CASE(0x8011A41C, 2) {
            CALL(run_progress_actions(self), 0x8011A424, 2);
            if (!answer) goto done;
            BLOCK(0x8011A42C, 2);
            goto advance;
        }
        CASE(0x8011A434, 4) {
            // Unlike the signed tests in other steps, this passes on 0 alone; 255 would hold the
            // step too.
            if (self->countdown_byte() != 0) goto done;
            BLOCK(0x8011A444, 2);
            // The answer is not looked at here: one call, and the step moves on.
            CALL(resident_800707E0(), 0x8011A44C, 2);
            goto advance;
        }
        CASE(0x8011A454, 2) {
            CALL(resident_80070830(), 0x8011A45C, 2);
            if (!answer) goto done;
            BLOCK(0x8011A464, 3);
            self->signed_countdown() = 1;
            goto advance;
        }
        CASE(0x8011A470, 5) {
            CALL(resident_80041718(partner_record, 0, 4), 0x8011A484, 4);
            // Runs on into the case below, whose code advances the step.
            CALL(resident_object_change_state(main, 2, 4), 0x8011A494);
        }
        CASE(0x8011A494, 1) {
        advance:
            JOIN(0x8011A498, 4);
            // The common way on for many steps, and also a table entry of its own, a step that
            // does nothing but advance.
            ++self->step_index();
        }
        CASE(0x8011A4A8, 4) {
            if (self->signed_countdown() > 0) goto done;
            BLOCK(0x8011A4B8, 5);
            // Moved on before the calls, so they are made once and not on every run of a wait.
            ++self->step_index();
            CALL(resident_8007ADDC(self), 0x8011A4CC, 2);
            CALL(run_small_set_up(self), 0x8011A4D4, 4);
            CALL(resident_80040D68(self, table_801487A0), 0x8011A4E4, 2);
            CALL(resident_80040C00(value_8), 0x8011A4EC, 3);
            self->run_counter() = run_count;
        }
        CASE(0x8011A4F8, 7) {
            // Counts before it tests: from 60, the sixtieth run of this step brings 0 and goes on.
            // The counter must not start at 0, which would wrap to 65535.
            if (--self->run_counter() != 0) goto done;
            BLOCK(0x8011A514, 6);
            self->signed_countdown() = 1;
            // The loop step below uses this byte as its phase, and phase 0 is the one that begins
            // a pass.
            self->loop_counter() = 0;
            goto advance;
        }
        CASE(0x8011A52C, 4) {  // passes of resident_800707E0 until +0x70 reads 255
            loop_counter = self->loop_counter();
            if (loop_counter == 0) goto next_pass;
            BLOCK(0x8011A53C, 2);
            if (loop_counter == 1) goto await_80070830;
            BLOCK(0x8011A544, 2);
            goto done;

        next_pass:
            BLOCK(0x8011A54C, 4);
            // 255 reads as -1 and gets through, which the next test relies on: 0 starts another
            // pass, 255 ends the loop.
            if (self->signed_countdown() > 0) goto done;
            BLOCK(0x8011A55C, 2);
            if (self->countdown_byte() == value_255) {
                BLOCK(0x8011A564, 7);
                self->loop_counter() = 0;
                ++self->step_index();
                // Past 21, so the parent's life routine stops making its extra check from this run
                // on.
                sequence_progress = 22;
                goto done;
            }
            BLOCK(0x8011A580, 2);
            CALL(resident_800707E0(), 0x8011A588, 5);
            ++self->loop_counter();
            goto done;

        await_80070830:
            BLOCK(0x8011A59C, 2);
            CALL(resident_80070830(), 0x8011A5A4, 2);
            if (!answer) goto done;
            BLOCK(0x8011A5AC, 5);
            // loop_counter was found to be 1 just above, so the register serves as the 1 that arms
            // the countdown. The stored counter then drops from 1 to 0, back to the start of a
            // pass.
            self->signed_countdown() = loop_counter;
            --self->loop_counter();
        }
        CASE(0x8011A5C0, 4) {  // the closing: byte +4 = 3
            sequence_progress = 23;
            CALL(resident_80070798(), 0x8011A5D0, 2);
            CALL(resident_80042310(), 0x8011A5D8, 2);
            main->byte_16B() = 0;
            CALL(resident_8006E1E4(), 0x8011A5E0, 2);
            // The step index stays put; the next run takes the finished branch of the life routine
            // and no longer reaches this sequence.
            self->lifecycle_byte() = Life::finished;
        }
        END_JUMP_WITH_WORD
    done:
        JOIN(0x8011A5E8, 6);
        return frame.ret();
    }
}

/// Answers 1 once resident_800519E0 has answered 0 and the set-up is made.
Answer small_set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Parent> record{s0};
    constexpr Int resources{s1}, retry{v0};

    ROUTINE(0x8011D8AC, 12) {
        frame.open();
        record = a0;
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(record, shared_set_up_a1, resource_ptr_table[24], shared_set_up_table), 0x8011D8DC, 2);
        // On a nonzero answer the record's two words below stay unwritten and the caller gets 0.
        if (retry) {
            v0 = 0;
            goto done;
        }
        BLOCK(0x8011D8E4, 6);
        // Both words are stored only after the resident call has answered 0, so an answer of 1
        // means that they are in place.
        record->word_7C() = data_8014DE54;
        record->resource() = resource_ptr_table[25];
        v0 = 1;
    done:
        JOIN(0x8011D8FC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_8011A14C, stage_d::three_child_parent::scripted_sequence());
BODY(stage_d, func_8011D8AC, stage_d::three_child_parent::small_set_up());
