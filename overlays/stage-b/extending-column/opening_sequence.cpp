// How the extending column opens: the trigger steps when the main actor comes within range, and the extension.
#include "game/compare_tree.h"
#include "game/contact.h"
#include "overlays/stage-b/extending-column/column.h"

namespace stage_b_column {
namespace {

// Runs the column's opening as a state machine spread over many calls. opening_sequence() holds
// the outer state in behaviour_step: it chooses by progress_800BF923 whether the trigger steps
// come first, then calls extension() until that answers nonzero, and moves behaviour_index on.
// Both inner machines keep their place in the same step field and start from 0, so the field has
// to be cleared between them. Their results come back through v0, under the name finished.
constexpr int argument_111 = 111;  // for resident_80040C00
constexpr int start_effect = 1293, wait_end_effect = 1294, tick_sound = 56, start_effect_y_offset = 200;
// Both countdowns are tested for -1 after the decrement, so the wait of 30 takes 31 calls. Growth
// adds 256 on 64 calls and ends on the 65th, which takes the scale from 128 to 128 + 64 × 256 =
// 16512.
constexpr int first_wait_countdown = 30, growth_countdown = 64, start_scale = 128, growth_step = 256;

constexpr Address trigger_state_table = 0x80141464;
constexpr Routine extension{0x8012259C};

constexpr Frame sequence_frame{32, 16, s0, s1, ra};
// The same register receives the answer of a call, so finished has to be assigned after the last
// call on a path.
constexpr Int finished{v0};

// ---- the extension ----

enum ExtensionStep { start, first_wait, growth, finish };

Answer start_extension(Ref<ExtendingColumn> self) {
    constexpr LocalRecord<Position> vector{16};

    SECTION(0x80122600) {
        BLOCK(0x80122600, 13);
        self->step() = first_wait;
        self->countdown() = first_wait_countdown;
        vector->x() = self->x();
        vector->y() = self->y() - start_effect_y_offset;
        vector->z() = self->z();
        CALL(resident_8003116C(start_effect, word(vector), common_8003116C_a2), 0x80122634, 4);
        CALL(resident_80051B04(self->part_0(), set_up_argument, extended_part_0_id), 0x80122644, 4);
        CALL(resident_80051B04(self->part_1(), set_up_argument, extended_part_1_id), 0x80122654, 12);
        self->part_0()->scale_y() = start_scale;
        // Set as the extension begins, not when it ends. The OR keeps the other bits of this
        // value, such as the plug's 0x02.
        progress_800BF9B4 |= extended;
        self->counter() = 0;
        // Cleared so that a later pass through the start step waits for the byte to be set again.
        self->opening_trigger_byte() = false;
        return done();
    }
}

// Called on the finishing call only, so this routine leaves the earlier sizes in place while part
// 0 grows.
void take_extended_sizes(Ptr<ExtendingColumn> self) {
    object_gate_byte = 0;
    self->size_value_80() = extended_size_80;
    self->size_value_82() = extended_size_80;
    self->contact() = 0;
    self->byte_02() = extended_byte_02;
    self->size_value_84() = extended_size_84;
    self->size_value_86() = extended_size_84;
}

/// Answers 1 on the call that finishes the extension, else 0.
Answer extension_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    // This routine keeps its object in s0, the sequence code in s1. It overwrites s1, so its frame
    // has to save that register: opening_sequence() still uses its own self after the call.
    constexpr Ref<ExtendingColumn> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x8012259C, 9) {
        frame.open();
        self = a0, s1 = 1;
        step = self->step();
        RUN(0x801225C0, 0x801225E8, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(start) {
            BLOCK(0x801225F0, 4);
            if (self->opening_trigger_byte()) RUN(0x80122600, 0x80122654, start_extension(self));
        }
        WHEN(first_wait) {
            BLOCK(0x80122684, 8);
            if (--self->countdown() == -1) {
                BLOCK(0x801226A4, 8);
                self->countdown() = growth_countdown;
                ++self->step();
                CALL(resident_8003116C(wait_end_effect, word(self->position()), common_8003116C_a2), 0x801226C4, 2);
            }
            // The first wait joins the growth step's tail, so the counter and the tick sound run
            // on through both without a break.
            goto tick;
        }
        WHEN(growth) {
            BLOCK(0x801226CC, 8);
            if (--self->countdown() == -1) {
                BLOCK(0x801226EC, 2);
                CALL(resident_80040C00(argument_111), 0x801226F4, 5);
                ++self->step();
            } else {
                BLOCK(0x80122708, 6);
                self->part_0()->scale_y() += growth_step;
            }
        tick:
            JOIN(0x80122720, 5);
            // The counter starts at 0 and passes here on 31 + 65 = 96 calls, so the sound plays at
            // counts 0, 16, 32, 48, 64 and 80.
            if ((self->counter() & 15) == 0) {
                BLOCK(0x80122734, 3);
                CALL(resident_80074590(tick_sound, 0, 0), 0x80122740);
            }
            BLOCK(0x80122740, 5);
            ++self->counter();
        }
        WHEN(finish) {
            BLOCK(0x80122754, 2);
            // The step stays at finish until this answers nonzero. That call then jumps past the
            // placing of part 1 and the 0 stored after it.
            CALL(resident_80042728(), 0x8012275C, 2);
            if (finished) {
                BLOCK(0x80122764, 11);
                take_extended_sizes(self);
                finished = true;
                goto return_block;
            }
        }
        BLOCK(0x80122790, 11);
        // Comes after the step has run, so that a change of part 0's scale_y is already stored.
        place_part_1_on_top(self);
        finished = false;
    return_block:
        JOIN(0x801227BC, 5);
        return frame.ret();
    }
}

// ---- the trigger steps ----

constexpr Ref<ExtendingColumn> self{s1};

/// Leaves in `finished` whether the state table has played to its end.
Answer trigger_steps() {
    enum Step { awaiting_main_actor, starting_table, playing_table };
    constexpr Int step{s0}, in_range{v0}, confirmed{v0};

    SECTION(0x80122F2C) {
        step = self->step();
        RUN(0x80122F2C, 0x80122F4C, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(awaiting_main_actor) {
            BLOCK(0x80122F54, 7);
            // The range grows with the column's size: a size_value_80 of 100 gives 208. If this
            // test or the next one fails, the step stays, and the next call begins again with the
            // range.
            CALL(resident_8002300C(main_actor, self, 2 * self->size_value_80() + 8), 0x80122F70, 2);
            if (!in_range) goto unfinished;
            BLOCK(0x80122F78, 2);
            CALL(resident_8005308C(), 0x80122F80, 2);
            if (!confirmed) goto unfinished;
            BLOCK(0x80122F88, 5);
            ++self->step();
            CALL(resident_80042354(1, 1), 0x80122F9C, 2);
        }
        WHEN(starting_table) {
            BLOCK(0x80122FA4, 7);
            self->step() = playing_table;
            CALL(resident_object_set_state_table(self, 0, trigger_state_table), 0x80122FC0, 2);
            self->state_table_progress() = SequenceStatus::started;
        }
        WHEN(playing_table) {
            BLOCK(0x80122FC8, 2);
            CALL(resident_80041098(self), 0x80122FD0, 4);
            // Read after the call above, so a status which that call changes counts at once.
            if (self->state_table_progress() != SequenceStatus::awaited) goto unfinished;
            BLOCK(0x80122FE0, 2);
            CALL(resident_80042310(), 0x80122FE8, 2);
            finished = true;
            return done();
        }
    unfinished:
        BLOCK(0x80122FF0, 1);
        finished = false;
        return done();
    }
}

Answer trigger_steps_routine() {
    ROUTINE(0x80122F08, 9) {
        sequence_frame.open();
        self = a0;
        RUN(0x80122F2C, 0x80122FF0, trigger_steps());
        JOIN(0x80122FF4, 5);
        return sequence_frame.ret();
    }
}

/// The trigger steps while progress_800BF923 is 0, and then the extension.
Answer opening_sequence() {
    enum BehaviourStep { choosing, triggering, extending };
    constexpr Int behaviour_step{v1};

    ROUTINE(0x801227D0, 9) {
        sequence_frame.open();
        self = a0;
        behaviour_step = self->behaviour_step();
        RUN(0x801227F4, 0x80122818, section::pass_tree_of_three(behaviour_step));
        SELECT(behaviour_step)
        WHEN(choosing) {
            BLOCK(0x80122820, 4);
            // This call only makes the choice; the chosen step runs from the next call on. Going
            // straight to extending still leaves the extension waiting for opening_trigger_byte.
            if (progress_800BF923 == 0) {
                BLOCK(0x80122830, 2);
                self->behaviour_step() = triggering;
            } else {
                BLOCK(0x80122838, 2);
                self->behaviour_step() = extending;
            }
        }
        WHEN(triggering) {
            BLOCK(0x80122840, 4);
            RUN(0x80122850, 0x80122914, trigger_steps());
            JOIN(0x80122918, 2);
            if (finished) {
                BLOCK(0x80122920, 5);
                ++self->behaviour_step();
                // step still holds playing_table, which is 2, and the extension would take that
                // for growth. The reset makes it begin at start.
                self->step() = 0;
            }
        }
        WHEN(extending) {
            BLOCK(0x80122934, 2);
            CALL(extension(self), 0x8012293C, 2);
            if (finished) {
                BLOCK(0x80122944, 5);
                self->behaviour_step() = choosing;
                self->step() = 0;
                ++self->behaviour_index();
            }
        }
        JOIN(0x80122958, 5);
        return sequence_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_column

BODY(stage_b, func_8012259C, stage_b_column::extension_body());
BODY(stage_b, func_801227D0, stage_b_column::opening_sequence());
BODY(stage_b, func_80122F08, stage_b_column::trigger_steps_routine());
