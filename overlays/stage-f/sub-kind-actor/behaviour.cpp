// The sub-kind actor's behaviour routine. In its first frame it moves on to its update and runs the set-up case of its
// variant; from then on it runs the variant's update case every frame, until a case or a routine of its own ends it.
#include "game/compare_tree.h"
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

// Each table holds one code address per variant, indexed by variant minus 1. The tables alone
// decide which case a variant reaches, so a variant's set-up and update cases must be paired
// there, not by their order below.
constexpr Table<u32> set_up_table{0x801095AC}, update_table{0x801095D4};
constexpr u32 variant_count = 9;

// These take over whole cases: each is handed the actor, and its case then leaves through finish
// without touching any field itself.
constexpr Routine set_up_counter_driven{0x80115A2C}, set_up_three_parts{0x80116538}, set_up_follower{0x80116634},
    run_counter_driven_update{0x80115B7C}, run_follower{0x80116764}, run_countdown{0x80116A0C};

// Leaves main states other than set-up, update and end alone. The variant is looked up again on
// every run, so changing it after set-up would switch the actor to another update case.
Answer sub_kind_actor_behaviour_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<SubKindActor> self{s1}, parent{s0};
    // All three names share register v1, so writing index destroys state and the later load of
    // value destroys index.
    constexpr Int state{v1}, index{v1}, value{v1};

    STORES(0x80116B8C, 0x80116B94, 0x80116B98, 0x80116BF4, 0x80116C30, 0x80116C34, 0x80116C50, 0x80116C80, 0x80116C88,
           0x80116C90, 0x80116C98, 0x80116CA0, 0x80116CA4, 0x80116CA8, 0x80116CAC, 0x80116CB0, 0x80116CB8, 0x80116D10,
           0x80116D1C, 0x80116D3C, 0x80116D44, 0x80116D48, 0x80116D4C, 0x80116D50, 0x80116D54, 0x80116D5C, 0x80116D7C,
           0x80116D84, 0x80116D8C, 0x80116D94, 0x80116D98, 0x80116D9C, 0x80116DA4, 0x80116E64, 0x80116E80, 0x80116E8C,
           0x80116E94, 0x80116F14, 0x80116F18, 0x80116F94, 0x80116FA8, 0x80116FDC, 0x80116FEC, 0x80117014, 0x80117018);
    ROUTINE(0x80116B88, 9) {
        frame.open();
        // The actor moves to s1 because a0 is reused two lines down and s1 keeps its value across
        // the calls.
        self = a0;
        state = self->main_state();
        // The set-up case stores this a0 as the new main state, so nothing between here and that
        // store may change it.
        a0 = Life::update;
        v0 = s32(state) < 2;
        if (state == Life::update) goto update;
        RUN(0x80116BAC, 0x80116BD8, section::pass_tree_of_four(state));
        v0 = Life::end_state;  // the tree's last compare value; the set-up case loads over it
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80116BE0, 6);
            v0 = self->variant();
            index = v0 - 1;
            // Stored before the range check, so an actor with an unlisted variant also leaves
            // set-up; its update then fails the same check on each run and does nothing.
            self->main_state() = a0;
            // The unsigned compare rejects both ends at once: variant 9 gives index 8 and passes,
            // 10 gives 9 and fails, and 0 wraps to 0xFFFFFFFF and fails.
            if (u32(index) >= variant_count) goto finish;
            BLOCK(0x80116BF8, 8);
            JUMP_OUT(set_up_table[index], v0)
            CASE(0x80116C18, 5) {
                v0 = sweep_step_10;
                // The progress byte is sampled once, here: nonzero starts the sweep with its step
                // already set, zero starts it in the waiting value.
                if (progress_800BFA2C != 0) {
                    BLOCK(0x80116C2C, 2);
                    self->sweep_step() = sweep_step_10;
                } else {
                    BLOCK(0x80116C34, 1);
                    self->sweep_step() = sweep_waiting;
                }
                JOIN(0x80116C38, 4);
                CALL(resident_80051B70(self, set_up_argument, sweep_set_up_a2), 0x80116C48, 3);
                // Written after the call, so the sweep begins at sweep_start whatever the call
                // left in the heading.
                self->heading() = v0 = sweep_start;
                goto finish;
            }
            CASE(0x80116C54, 2) {
                CALL(set_up_counter_driven(self), 0x80116C5C, 2);
                goto finish;
            }
            CASE(0x80116C64, 8) {
                self->resource() = v0 = resource_800ECF80;
                CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_12), 0x80116C84, 14);
                finish_fixed_resource(self);
                v0 = fixed_place_z;
                goto finish;
            }
            CASE(0x80116CBC, 2) {
                CALL(set_up_three_parts(self), 0x80116CC4, 2);
                goto finish;
            }
            CASE(0x80116CCC, 4) {
                CALL(resident_80051B70(self, set_up_argument, set_up_a2_55), 0x80116CDC, 2);
                // Jumps into the body of an update case to share its call and exit, so a change at
                // that label also affects this set-up.
                goto call_800517F8;
            }
            CASE(0x80116CE4, 2) {
                CALL(set_up_follower(self), 0x80116CEC, 2);
                goto finish;
            }
            CASE(0x80116CF4, 8) {
                self->resource() = v0 = resource_800ECF80;
                CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_13), 0x80116D14, 3);
                self->byte_0B() = v0 = table_set_up_actor::set_up_16;
                goto reset_fields;
            }
            CASE(0x80116D20, 8) {
                self->resource() = v0 = resource_800ECF80;
                CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_7), 0x80116D40, 8);
                finish_resource_7(self);
                v0 = table_set_up_actor::set_up_16;
                goto finish;
            }
            CASE(0x80116D60, 8) {
                self->resource() = v0 = resource_800ECF80;
                CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_16), 0x80116D80, 4);
                self->byte_0B() = table_set_up_actor::set_up_16;
                // Only this variant sets +0x0D before the shared tail; the one that jumps to
                // reset_fields from above leaves it to that tail or as it was.
                self->byte_0D() = v0 = 1;
            reset_fields:
                JOIN(0x80116D90, 6);
                reset_fields_with_240(self);
                v0 = u8(byte_08_240);
                goto finish;
            }
            END_JUMP
        }
        WHEN(Life::end_state) {
            BLOCK(0x8011702C, 2);
            // Reached on the run after an update case stored end_state, since that store goes
            // straight to finish.
            CALL(resident_8007A624(self), 0x80117034);
        }
        goto finish;

    update:
        BLOCK(0x80116DA8, 6);
        v0 = self->variant();
        index = v0 - 1;
        v0 = 0x80110000;
        if (u32(index) >= variant_count) goto finish;
        BLOCK(0x80116DC0, 7);
        JUMP(update_table[index], v0)
        CASE(0x80116DDC, 6) {
            v1 = progress_flags;
            v0 = sweep_gate_value;
            // Two conditions hold the sweep still: the gate must be nonzero and the step number
            // must equal sweep_gate_value. Until both hold, the heading is not advanced and
            // resident_800517F8 is not called.
            if (progress_gate == 0) goto finish;
            BLOCK(0x80116DF4, 4);
            v1 = step_number;
            if (v1 != sweep_gate_value) goto finish;
            RUN(0x80116E04, 0x80116E98, sweep_heading(self));
            // sweep_heading reports through passed(), which decides whether this frame goes on to
            // the shared call.
            if (!passed()) goto finish;
            BLOCK(0x80116EA8, 2);
            goto call_800517F8;
        }
        CASE(0x80116EB0, 2) {
            CALL(run_counter_driven_update(self), 0x80116EB8, 2);
            goto finish;
        }
        CASE(0x80116EC0, 5) {
            // Loaded before the test because the end_state label stores whatever v0 holds; a jump
            // there with another v0 would set a wrong main state.
            v0 = Life::end_state;
            if (progress_gate == 0) goto end_state;
            BLOCK(0x80116ED4, 2);
            BLOCK(0x80116F2C, 2);
            CALL(resident_8007778C(self), 0x80116F34, 2);
            goto finish;
        }
        ALSO(0x80116F2C);
        CASE(0x80116EDC, 4) {
            // A two-step latch: flag_wait polls a progress byte, flag_on makes the call on each
            // run. Any other sub-state does nothing.
            value = self->update_sub_state();
            v0 = 1;
            if (value == FlagWait::flag_wait) goto wait_for_flag;
            BLOCK(0x80116EEC, 2);
            if (value == FlagWait::flag_on) goto call_each_run;
            BLOCK(0x80116EF4, 2);
            goto finish;
        wait_for_flag:
            BLOCK(0x80116EFC, 5);
            v0 = progress_800BFA3C;
            if (v0 == 0) goto finish;
            BLOCK(0x80116F10, 2);
            // Only the sub-state changes in this run; the first call comes on the next one. The
            // progress byte is not read again after that, so clearing it later does not stop the
            // calls.
            self->update_sub_state() = FlagWait::flag_on;
            goto finish;
        call_each_run:
            BLOCK(0x80116F18, 1);
            // value equals FlagWait::flag_on on this path, and that is what the call flag receives
            // before the call.
            self->call_flag() = value;
        call_800517F8:
            JOIN(0x80116F1C, 2);
            CALL(resident_800517F8(self), 0x80116F24, 2);
            goto finish;
        }
        CASE(0x80116F3C, 2) {
            CALL(run_follower(self), 0x80116F44, 2);
            goto finish;
        }
        CASE(0x80116F4C, 2) {
            CALL(run_countdown(self), 0x80116F54, 2);
            goto finish;
        }
        CASE(0x80116F5C, 5) {
            // Follows its parent: x is placed from the cosine of the parent's heading and z from
            // the sine. The parent is kept in s0 so that it outlasts both calls.
            parent = self->parent();
            CALL(resident_cos(parent->heading()), 0x80116F70, 18);
            // Uses the cosine still in v0, so it has to come before the sine call overwrites that
            // register.
            place_x_ahead(self, parent, v0);
            CALL(resident_sin(parent->heading()), 0x80116FB8, 14);
            place_z_ahead(self, parent, v0);
            // The heading is copied last, so place and heading both match the parent before the
            // actor is handed to resident_8007778C.
            self->heading() = v0 = u16(parent->heading());
            CALL(resident_8007778C(self), 0x80116FF0, 2);
            goto finish;
        }
        CASE(0x80116FF8, 5) {
            v0 = progress_gate;
            if (v0 == 0) {
                BLOCK(0x8011700C, 1);
                // v0 held the gate's zero from the test, so end_state has to be loaded before
                // falling into the shared store.
                v0 = Life::end_state;
            end_state:
                JOIN(0x80117010, 2);
                self->main_state() = v0;
                goto finish;
            }
            BLOCK(0x80117018, 3);
            // Raised again on every run while the gate is nonzero, ahead of the call.
            self->call_flag() = v0 = 1;
            CALL(resident_80077B5C(self), 0x80117024, 2);
            goto finish;
        }
        END_JUMP

    finish:
        BLOCK(0x80117034, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_80116B88, stage_f_sub_kind::sub_kind_actor_behaviour_body());
