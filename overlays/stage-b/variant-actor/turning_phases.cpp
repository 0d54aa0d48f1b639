// The two turning phases of the phased behaviour: each waits for its conditions, turns the actor's heading to its limit
// and posts its code.
#include "game/compare_tree.h"
#include "overlays/stage-b/variant-actor/variant_actor.h"

namespace stage_b_variant_actor {
namespace {

using namespace stage_objects;

/// Values of VariantActor::turning_direction. With any other the turning offset holds.
enum TurningDirection { decrease, increase };

// The limit counts as reached only once the offset goes past it. From 0, 48 steps of 16 land
// exactly on 768 and the turn goes on; the 49th gives 784, which is cut back to 768 and ends the
// turn.
constexpr int turning_step = 16, turning_limit = 768;
constexpr u16 code_4352 = 0x1100;  // the code that each phase posts

constexpr Frame frame{32, 16, s0, s1, s2, ra};
constexpr Ref<VariantActor> self{s0};
// limit_reached sits in a saved register, so it survives the call that turn_heading may make
// before answering it. sub_state_05 and direction share v1, so reading the direction destroys the
// sub-state; choose the branch first.
constexpr Int limit_reached{s1}, sub_state_05{v1}, direction{v1};

// Must run before turn_by on each turning pass: turn_by only ever raises limit_reached, so without
// the reset here an old value of s1 could end the turn early.
void read_direction() {
    limit_reached = false;
    direction = self->turning_direction();
}

/// RUN(first, first + 0x24, ...)
Answer turn_by(s32 step, u32 stop_count = 2) {
    constexpr Var<s16> offset{v0};

    SECTION(0) {
        BLOCK(0x00, 9);
        // The new offset is stored before the limit test, so the actor's field briefly holds the
        // overshoot until the branch below replaces it with the limit.
        offset = self->turning_offset() += step;
        if (step < 0 ? offset < -turning_limit : offset > turning_limit) {
            // The count is a parameter because the increasing turn of phase 2 gives 1 here, while
            // the other callers keep 2.
            BLOCK(0x24, stop_count);
            self->turning_offset() = step < 0 ? -turning_limit : turning_limit;
            limit_reached = true;
        }
        return done();
    }
}

/// Answers whether the turning offset has reached its limit. RUN(first, first + 0x34, ...)
Answer turn_heading() {
    SECTION(0) {
        if (limit_reached) JOIN(0x00, 1);
        JOIN(0x04, 1);
        JOIN(0x08, 7);
        // The heading is rebuilt from the base that set-up recorded rather than stepped, so errors
        // can't add up and clamping the offset clamps the heading too.
        self->heading() = self->base_heading() + self->turning_offset();
        if (low_four_bits_clear()) {
            BLOCK(0x24, 4);
            CALL(call_13(), 0x34);
        }
        BLOCK(0x34, 2);
        return done(limit_reached);
    }
}

/// Answers whether the three conditions hold: the actor's contact flag and main_actor +0x29 set, main_actor +0x17B 0.
/// RUN(first, first + 0x20, ...)
Answer three_conditions_hold() {
    SECTION(0) {
        // The contact flag lasts one frame, since the driver clears it after the behaviour has
        // run. It must have been raised again since the last frame for this to hold.
        IF (AT(0x00, 4, self->contact()), AND(0x10, 4, main_actor->flag_29()), AND(0x20, 4, !main_actor->byte_17B()))
            return done(true);
        return done(false);
    }
}

// ---- turning phase 1: it turns once the progress byte 0x800BF917 is 3 or more ----

struct Phase1SubState {
    // conditions_test and conditions_met can alternate while the progress byte is below 3, and
    // turning can start from either. finish_phase_1 moves on to post_code, which is followed by
    // final, where nothing more is done.
    enum : u8 { conditions_test, conditions_met, post_code, final };
};

/// Calls resident_8004ED94 once. Answers whether the contact flag is clear with main_actor +0x147's bit 0 equal to
/// +0x5F.
Answer sub_state_1_step() {
    enum SubState { sub_state_0, sub_state_1 };
    constexpr Int sub_state{v1}, over{v0};
    constexpr int value_66 = 66;

    SECTION(0x8011DB18) {
        BLOCK(0x8011DB18, 4);
        sub_state = self->sub_state();
        // Set here so that a sub-state other than the two handled below answers false and leaves
        // the phase where it is.
        over = false;
        PASS(0x8011DB28, 2, sub_state != sub_state_0);
        PASS(0x8011DB30, 2, sub_state > sub_state_1);
        SELECT(sub_state)
        WHEN(sub_state_0) {
            BLOCK(0x8011DB38, 3);
            // Advancing the sub-state along with the two calls is what keeps them from being
            // repeated on the following frames.
            self->sub_state() = sub_state_1;
            CALL(resident_8004ED94(value_66, 65), 0x8011DB44, 4);
            CALL(resident_80074590(25, 0, 15), 0x8011DB54, 2);
            over = false;
        }
        WHEN(sub_state_1) {
            // Only bit 0 of +0x147 is kept, but it is compared with the whole of +0x5F, which
            // comes from the variant's record. A record byte other than 0 or 1 would never match.
            IF (AT(0x8011DB5C, 4, !self->contact()),
                AND(0x8011DB6C, 5, (main_actor->byte_147() & 1) == self->byte_5F())) {
                BLOCK(0x8011DB80, 2);
                // Back to 0, so that the next time the three conditions hold the calls of
                // sub_state_0 are made again.
                self->sub_state() = sub_state_0;
                over = true;
            }
        }
        JOIN(0x8011DB88, 2);
        return done(over);
    }
}

// Runs on the frame in which the limit is reached. Leaving the turning sub-states here means it
// happens once, and the code itself is posted on a later run, from post_code.
void finish_phase_1() {
    self->sub_state_05() = Phase1SubState::post_code;
    self->kind_active_byte() = ActorFlag::flag_0x02;
    self->frame_counter_40() = 15;
    set_main_actor_state_bytes(state_36);
    progress_800BF81F = 16;
}

Answer turn_phase_1() {
    ROUTINE(0x8011DA24, 11) {
        frame.open();
        self = a0, s2 = main_actor;
        sub_state_05 = self->sub_state_05();
        RUN(0x8011DA50, 0x8011DA78, section::pass_long_tree_of_three(sub_state_05));
        SELECT(sub_state_05)
        WHEN(Phase1SubState::conditions_test) {
            BLOCK(0x8011DA80, 5);
            // Below 3, this sub-state only looks for the three conditions. From 3 on, it skips
            // them and turns at once.
            if (progress_800BF917 < progress_value_3) {
                RUN(0x8011DAE0, 0x8011DB00, three_conditions_hold());
                if (!passed()) goto finish;
                BLOCK(0x8011DB10, 2);
                self->sub_state_05() = Phase1SubState::conditions_met;
                goto finish;
            }
            BLOCK(0x8011DA94, 4);
            read_direction();
            PASS(0x8011DAA4, 2, direction != decrease);
            PASS(0x8011DAAC, 2, direction > increase);
            if (direction == decrease) RUN(0x8011DAB4, 0x8011DAD8, turn_by(-turning_step));
        }
        WHEN(Phase1SubState::conditions_met) {
            // This step keeps running even when the progress byte already allows turning. On the
            // frame it ends, the phase goes back to conditions_test without turning, and the turn
            // resumes from there on the next frame.
            RUN(0x8011DB18, 0x8011DB88, sub_state_1_step());
            if (passed()) {
                BLOCK(0x8011DB90, 2);
                self->sub_state_05() = Phase1SubState::conditions_test;
                goto finish;
            }
            BLOCK(0x8011DB98, 5);
            if (progress_800BF917 < progress_value_3) goto finish;
            BLOCK(0x8011DBAC, 4);
            read_direction();
            PASS(0x8011DBBC, 3, direction != decrease);
            PASS(0x8011DBC8, 2, direction > increase);
            if (direction == decrease) RUN(0x8011DBD0, 0x8011DBF4, turn_by(-turning_step));
        }
        WHEN(Phase1SubState::post_code) {
            BLOCK(0x8011DC98, 13);
            self->sub_state_05() = Phase1SubState::final;
            scratch_1F800236 = 1;
            progress_839_writes(code_4352);
            CALL(resident_8005082C(0, 0, 0), 0x8011DCCC);
        }
        else goto finish;

        // The increasing turn is shared by conditions_test and conditions_met, whereas each makes
        // its decreasing turn in its own branch.
        if (direction == increase) RUN(0x8011DBFC, 0x8011DC20, turn_by(turning_step));
        RUN(0x8011DC28, 0x8011DC5C, turn_heading());
        if (passed()) {
            BLOCK(0x8011DC64, 13);
            finish_phase_1();
        }
    finish:
        BLOCK(0x8011DCCC, 6);
        return frame.ret();
    }
}

// ---- turning phase 2: it tests byte 0x800BF871, waits on resident_80072F14, and turns once the three conditions hold
// ----

struct Phase2SubState {
    enum : u8 { byte_871_test, resident_wait, conditions_test, turning };
};

Answer turn_and_post_code() {
    SECTION(0x8011DDEC) {
        // Posting waits for turn_heading to answer that the limit is reached; until then each
        // frame makes one step and returns. The increment then takes sub_state_05 from 3 to 4,
        // which turn_phase_2 has no case for, so the code is posted once.
        BLOCK(0x8011DDEC, 4);
        read_direction();
        PASS(0x8011DDFC, 2, direction != decrease);
        PASS(0x8011DE04, 2, direction > increase);
        SELECT(direction)
        WHEN(decrease) RUN(0x8011DE0C, 0x8011DE30, turn_by(-turning_step));
        WHEN(increase) RUN(0x8011DE38, 0x8011DE5C, turn_by(turning_step, 1));
        RUN(0x8011DE60, 0x8011DE94, turn_heading());
        if (!passed()) return done();
        BLOCK(0x8011DE9C, 16);
        ++self->sub_state_05();
        scratch_1F800236 = 1;
        progress_800BF839 = 1;
        progress_800BF80F = 2;
        progress_800BF83A = code_4352;
        // The call is made as the last act, with its return address set to the exit block of
        // turn_phase_2, so nothing placed after it here would run.
        return leave_to_callee(resident_8005082C(0, 0, 0), 0x8011DEDC);
    }
}

Answer turn_phase_2() {
    constexpr Int answer{v0};
    constexpr int value_5 = 5, value_1 = 1;

    ROUTINE(0x8011DCE4, 11) {
        frame.open();
        // The order matters: the actor arrives in a0 and has to be copied to s0 before a0 is
        // overwritten with main_actor.
        self = a0, a0 = main_actor, s2 = 1;
        sub_state_05 = self->sub_state_05();
        RUN(0x8011DD10, 0x8011DD40, section::pass_long_tree_of_four(sub_state_05));
        SELECT(sub_state_05)
        WHEN(Phase2SubState::byte_871_test) {
            BLOCK(0x8011DD48, 4);
            if (progress_800BF871 == value_5) {
                BLOCK(0x8011DD58, 6);
                self->kind_active_byte() = ActorFlag::flag_0x02;
                self->sub_state_05() = Phase2SubState::resident_wait;
                // Only the offset changes here. The heading does not take it until turn_heading
                // runs in the turning sub-state, which then steps on from this offset instead of
                // from 0.
                self->turning_offset() = quarter_turn;
                CALL(resident_80072EFC(self), 0x8011DD70, 2);
            } else {
                BLOCK(0x8011DD78, 2);
                self->sub_state_05() = Phase2SubState::conditions_test;
            }
        }
        WHEN(Phase2SubState::resident_wait) {
            BLOCK(0x8011DD80, 2);
            CALL(resident_80072F14(self), 0x8011DD88, 2);
            // answer is v0, the result of the call just above, so it must be tested before
            // anything else writes v0. Zero means waiting another frame.
            if (answer) {
                BLOCK(0x8011DD90, 7);
                self->kind_active_byte() = ActorFlag::bit_0x01;
                ++self->sub_state_05();
                // Replaces the 5 that byte_871_test looks for, so a later start of this phase goes
                // straight to conditions_test while the byte keeps this value.
                progress_800BF871 = value_1;
            }
        }
        WHEN(Phase2SubState::conditions_test) {
            RUN(0x8011DDAC, 0x8011DDCC, three_conditions_hold());
            if (passed()) {
                BLOCK(0x8011DDDC, 4);
                self->sub_state_05() = Phase2SubState::turning;
                object_gate_byte = object_gate_2;
            }
        }
        WHEN(Phase2SubState::turning) RUN(0x8011DDEC, 0x8011DE9C, turn_and_post_code());
        BLOCK(0x8011DEDC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_variant_actor

// These addresses are the ones that variant_actor.cpp holds in turn_phase_1 and turn_phase_2 and
// calls through; the two files must agree on them.
BODY(stage_b, func_8011DA24, stage_b_variant_actor::turn_phase_1());
BODY(stage_b, func_8011DCE4, stage_b_variant_actor::turn_phase_2());
