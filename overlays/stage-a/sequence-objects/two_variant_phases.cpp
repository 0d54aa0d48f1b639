// The phase workers of the two-variant object's variants 0 and 1, and the companion ramp step.
#include "overlays/stage-a/sequence-objects/two_variant_object.h"

namespace {

using namespace stage_a_sequence_objects;

constexpr Address variant_0_trigger_table = 0x801463C4, nonzero_stage_trigger_table = 0x80146604,
                  stage_0_trigger_table = 0x8014661C;

constexpr Frame frame{24, 16, s0, ra};

// ---- variant 0 ----

/// It follows the scratch byte 0x1F800207, switching byte +0x00 between 9 and 2, and waits for trigger value 3.
Answer variant_0_phase_0() {
    enum SubState { sub_state_0, sub_state_1 };
    constexpr int value_1 = 1;  // of scratch_1F800207
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x8013036C, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        PASS(0x8013038C, 2, sub_state != sub_state_0);
        PASS(0x80130394, 2, sub_state > sub_state_1);
        SELECT(sub_state)
        WHEN(sub_state_0) {
            BLOCK(0x8013039C, 4);
            // The trigger is looked at in sub-state 0 only, and before the scratch byte. A 3 that
            // arrives during sub-state 1 has no effect until the scratch byte is 1 again and a
            // later call runs sub-state 0.
            if (self->trigger_byte() == trigger_3) {
                BLOCK(0x801303AC, 3);
                CALL(resident_80042354(1, 2), 0x801303B8, 4);
                CALL(resident_80040D68(self, variant_0_trigger_table), 0x801303C8, 4);
                self->byte_70() = 1;
                self->phase_05() = ObjectPhase::trigger_animation;
                goto finish;
            }
            IF (AT(0x801303D8, 4, scratch_1F800207 != value_1)) {
                BLOCK(0x801303E8, 5);
                self->kind_active_byte() = kind_active_2;
                self->sub_state() = sub_state + 1;  // the sub-state read on entry
            }
        }
        WHEN(sub_state_1) {
            IF (AT(0x801303FC, 4, scratch_1F800207 == value_1)) {
                BLOCK(0x8013040C, 2);
                self->kind_active_byte() = kind_active_9;
                self->sub_state() = sub_state_0;
            }
        }
    finish:
        JOIN(0x80130414, 4);
        return frame.ret();
    }
}

// Once the sequence has ended, it moves the stage on and hands back to phase 0. Stage 0 goes to 1
// and stage 2 to 3 or 4; stages 1, 3 and 4 stay as they are.
Answer variant_0_phase_2() {
    constexpr Ref<TwoVariantObject> self{a0};
    constexpr Int stage{v1}, next_stage{v0};

    ROUTINE(0x80130484, 4) {
        if (!sequence_ended(self)) goto finish;
        BLOCK(0x80130494, 4);
        stage = self->stage();
        PASS(0x801304A4, 3, stage != Variant0Stage::stage_0);
        SELECT(stage)
        WHEN(Variant0Stage::stage_0) {
            BLOCK(0x801304B8, 8);
            progress_800BF933 |= bit_0x80;
            next_stage = Variant0Stage::stage_1;
        }
        WHEN(Variant0Stage::stage_2) {
            BLOCK(0x801304D8, 4);
            next_stage = progress_800BF8F8 == progress_255 ? Variant0Stage::stage_4 : Variant0Stage::stage_3;
            PASS(0x801304E8, 1, next_stage == Variant0Stage::stage_3);
        }
        else {
            BLOCK(0x801304B0, 2);
            self->phase_05() = ObjectPhase::awaiting_trigger;
            goto clear_sub_state;
        }
        JOIN(0x801304EC, 2);
        self->stage() = next_stage;
        self->phase_05() = ObjectPhase::awaiting_trigger;
    clear_sub_state:
        JOIN(0x801304F4, 1);
        // Phase 0 branches on this byte and heeds the trigger only at 0, so each path that follows
        // the end of the sequence clears it.
        self->sub_state() = 0;
    finish:
        JOIN(0x801304F8, 2);
        return ret();
    }
}

// ---- variant 1 ----

bool is_triggered(Ptr<CompanionRecord> companion) { return companion && companion->trigger(); }

/// In stage 3 it waits for trigger value 3 in its own trigger byte, in the others for its companion's trigger.
Answer variant_1_phase_0() {
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int stage{v1}, table{a1};

    ROUTINE(0x801305AC, 8) {
        frame.open();
        self = a0;
        stage = self->stage();
        if (stage == Variant1Stage::stage_3) {
            BLOCK(0x801305CC, 4);
            if (self->trigger_byte() != trigger_3) goto finish;
            BLOCK(0x801305DC, 2);
            CALL(resident_80042354(1, 2), 0x801305E4, 2);
        } else {
            BLOCK(0x801305EC, 6);
            // A null companion counts as not triggered: in stages 0 to 2 an object without one
            // stays in phase 0.
            if (!is_triggered(self->companion_record())) goto finish;
            BLOCK(0x80130604, 2);
            if (stage == Variant1Stage::stage_0) {
                BLOCK(0x80130618, 2);
                table = stage_0_trigger_table;
                goto start;
            }
        }
        // Stage 3 falls through to here from its own branch, stages 1 and 2 from the companion's.
        // Stage 0 has jumped to start with its table already chosen.
        BLOCK(0x8013060C, 3);
        table = nonzero_stage_trigger_table;
    start:
        JOIN(0x80130620, 2);
        CALL(resident_80040D68(self, table), 0x80130628, 3);
        self->byte_70() = 1;
        self->phase_05() = ObjectPhase::trigger_animation;
    finish:
        JOIN(0x80130634, 4);
        return frame.ret();
    }
}

// Phase 2 ends in one run of steps, which each stage joins at its own point.
namespace ending {
// The two routines share these registers. choose_point loads stage and companion, and steps reads
// them without loading them again, so a jump into steps needs all three to hold.
constexpr Ref<TwoVariantObject> self{a0};
constexpr Ref<CompanionRecord> companion{a1};
constexpr Int stage{v1};
constexpr Address steps_routine = 0x801306DC, next_stage = 0x801306EC, clear_trigger = 0x801306FC, over = 0x8013070C;

// Picks how much of the run a stage gets. Stage 0 enters at next_stage, becoming 1 and clearing
// the trigger; stage 1 enters at clear_trigger and stays 1; stage 2 runs it all and becomes 3;
// stage 3 only goes back to phase 0.
Answer choose_point() {
    ROUTINE(0x801306A4, 4) {
        if (!sequence_ended(self)) return jump_to(over);
        BLOCK(0x801306B4, 4);
        stage = self->stage();
        // Loaded before the first branch, because the clear_trigger entry already reads it.
        companion = self->companion_record();
        if (stage == Variant1Stage::stage_1) return jump_to(clear_trigger);
        BLOCK(0x801306C4, 2);
        if (stage != Variant1Stage::stage_0) return jump_to(steps_routine);
        BLOCK(0x801306CC, 2);
        return jump_to(next_stage);
    }
}

Answer steps() {
    ROUTINE(0x801306DC, 3) {
        // The test is met only from the top. The entries at next_stage and clear_trigger lie
        // inside the block, so stages 0 and 1 get there though they are not stage 2.
        if (stage == Variant1Stage::stage_2) {
            BLOCK(0x801306E8, 8);
            self->kind_active_byte() = kind_active_9;
            ENTRY(0x801306EC, 7);
            ++self->stage();
            ENTRY(0x801306FC, 3);
            // Phase 0 starts the sequence as soon as it sees this byte nonzero, so a trigger left
            // set would start the next one at once. The progress byte is cleared even without a
            // companion.
            if (companion) companion->trigger() = false;
            progress_800BF809 = false;
        }
        JOIN(0x80130708, 3);
        self->phase_05() = ObjectPhase::awaiting_trigger;
        ENTRY(0x8013070C, 2);
        return ret();
    }
}
}  // namespace ending

// ---- the companion ramp step ----

enum RampKind { kind_0, kind_1, kind_2 };  // +0x72 AND 0xF
// Kept in step_byte. These routines set rising or descending but never choosing again, so a call
// after the end repeats the last step, is clamped again and gives the same answer.
enum RampProgress { choosing, rising, descending };
// The parameter carries two things. 0x82, for instance, gives kind 2 in its low four bits and,
// through bit 0x80, answer_3 at the end in place of answer_1.
constexpr int ramp_kind_mask = 0x0F, result_3_bit = 0x80, rise_step = 12;

// The step must be negative, as the descent ends when the value is at or below the limit.
void start_descent(Ptr<TwoVariantObject> self, Ptr<CompanionRecord> companion, s32 step, s32 limit) {
    self->step_byte() = descending;
    companion->ramp_step() = step;
    companion->ramp_limit() = limit;
}

// Only prepares the ramp; the value first moves in the next call. A kind from 3 to 15 leaves
// step_byte at choosing, so the choice is made again each time and the answer stays answer_0.
Answer choose_ramp(Ref<TwoVariantObject> self, Ref<CompanionRecord> c) {
    constexpr Int k{v1};

    SECTION(0x8012FF4C) {
        BLOCK(0x8012FF4C, 5);
        k = self->entry_parameter(0) & ramp_kind_mask;
        RUN(0x8012FF60, 0x8012FF80, pass_unsigned_tree(k));
        SELECT(k)
        WHEN(kind_0) {
            BLOCK(0x8012FF88, 2);
            self->step_byte() = rising;
        }
        WHEN(kind_1) {
            BLOCK(0x8012FF90, 10);
            // From 0 this takes six calls, 6 times -8 being -48.
            start_descent(self, c, -8, -48);
            CALL(resident_80074590(23, 13, 0), 0x8012FFB8, 2);
        }
        WHEN(kind_2) {
            BLOCK(0x8012FFC0, 6);
            // From 0 the 43rd moving call reaches -688, which is clamped to -682.
            start_descent(self, c, -16, -682);
        }
        return done();
    }
}

/// Moves the companion's halfword +0x54 one step toward its limit. Without a companion it ends at once.
Answer companion_ramp_step() {
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Ref<CompanionRecord> c{a1};
    constexpr Int p{v1}, answer{v0}, value{v0}, limit{v1};

    ROUTINE(0x8012FF00, 9) {
        frame.open();
        self = a0;
        c = self->companion_record();
        p = self->step_byte();
        if (!c) goto ended;
        RUN(0x8012FF24, 0x8012FF44, pass_unsigned_tree(p));
        SELECT(p)
        WHEN(choosing) RUN(0x8012FF4C, 0x8012FFC0, choose_ramp(self, c));
        WHEN(rising) {
            // From -50 the value passes -38, -26, -14 and -2, and the fifth call's 10 is cut back
            // to 0.
            IF (AT(0x8012FFD8, 7, (c->ramp_value() += rise_step) >= 0)) {
                BLOCK(0x8012FFF4, 4);
                c->ramp_value() = 0;
                CALL(resident_80074590(24, 26, 0), 0x80130004, 2);
                goto ended;
            }
        }
        WHEN(descending) {
            // The limit is read once, after the step, and kept for the clamp.
            IF (AT(0x8013000C, 12,
                   (value = (c->ramp_value() += c->ramp_step()), limit = c->ramp_limit(), value <= limit))) {
                BLOCK(0x8013003C, 1);
                c->ramp_value() = limit;
            ended:
                JOIN(0x80130040, 5);
                answer = self->entry_parameter(0) & result_3_bit ? answer_3 : answer_1;
                PASS(0x80130054, 2, answer == answer_1);
                goto finish;
            }
        }
        BLOCK(0x8013005C, 1);
        answer = answer_0;
    finish:
        JOIN(0x80130060, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012FF00, companion_ramp_step());
BODY(stage_a, func_8013036C, variant_0_phase_0());
BODY(stage_a, func_80130484, variant_0_phase_2());
BODY(stage_a, func_801305AC, variant_1_phase_0());
BODY(stage_a, func_801306A4, ending::choose_point());
BODY(stage_a, func_801306DC, ending::steps());
