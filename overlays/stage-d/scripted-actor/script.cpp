// The variant 0 actor's script: eight steps that make the target call on a target record and wait for script_progress.
#include "overlays/stage-d/scripted-actor/scripted_actor.h"

namespace stage_d::scripted_actor {
namespace {

constexpr Table<Address> step_table{0x801096EC};
// Equals the number of table entries that the jump may use; a larger step number leaves
// run_steps() with nothing done.
constexpr u32 step_count = 8;

/// Values of script_progress that the steps wait for.
enum Progress : u8 {
    // The awaited values form two runs. After 2, the script waits for 7 and 10 and ends in step 4;
    // after 12, it waits for 17, 20 and 21 and goes through steps 5 to 7.
    awaited_2 = 2,
    awaited_12 = 12,
    to_step_4 = 7,
    to_step_5 = 17,
    step_4_awaited = 10,
    step_5_awaited = 20,
    step_6_awaited = 21,
};
constexpr u8 value_99 = 99;
constexpr s32 value_40 = 40, value_97 = 97;

/// The target call: resident_8004BD64 with the target record's words +0xDC and +0xD0 and the actor's triple +0x88.
Call target_call(Ptr<ScriptedActor> self, s32 call_argument, Ptr<TargetOrParent> target) {
    // The target is read here without a test, so steps 3, 4 and 6 rely on step 2 having stored a
    // record in target_record.
    return resident_8004BD64(self, call_argument, target->word_DC(), target->word_D0(), self->triple_88());
}

Answer run_steps() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Ref<TargetOrParent> main{a3}, target{v0};
    constexpr Ref<Part> linked{a0};
    // Both names stand for v1: loading the progress destroys the step, which is why later code
    // goes back to step_number in the record.
    constexpr Int step{v1}, progress{v1};

    ROUTINE(0x80116F64, 10) {
        frame.open();
        self = a0;
        step = self->step_number();
        main = main_actor;
        if (u32(step) >= step_count) goto out;
        BLOCK(0x80116F8C, 7);
        JUMP(step_table[step])
        CASE(0x80116FA8, 14) {
            self->triple_88()->x() = 0;
            self->triple_88()->y() = 96;
            self->triple_88()->z() = 0;
            // Step 0 counts itself off and runs on into step 1 at the ENTRY below. If step 1 also
            // finishes at once, a single call takes the number from 0 to 2.
            ++self->step_number();
            ENTRY(0x80116FC4, 7);
            CALL(target_call(self, 1, main), 0x80116FE0, 4);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x80116FF0, 6);
            // Step 1 is held only while this byte is nonzero and progress_800BF80B reads 99; any
            // other pair of values advances.
            if (progress_800BF80A == 0) goto advance;
            BLOCK(0x80117008, 4);
            if (progress_800BF80B == value_99) goto out;
            BLOCK(0x80117018, 2);
            goto advance;
        }
        ALSO(0x80116FC4);
        CASE(0x80117020, 7) {
            CALL(target_call(self, 0, main), 0x8011703C, 4);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x8011704C, 7);
            progress = script_progress;
            if (progress != awaited_2) {
                BLOCK(0x80117068, 2);
                if (progress != awaited_12) goto out;
            }
            BLOCK(0x80117070, 8);
            // Answers the awaited value with the next one, 2 with 3 or 12 with 13, so the other
            // side can see that the record was taken.
            script_progress = progress + 1;
            self->target_record() = parked_record;
            // The record moves from the shared slot to the actor, and the slot is emptied so that
            // it is not taken twice.
            parked_record = 0;
            goto advance;
        }
        CASE(0x80117090, 8) {
            target = self->target_record();
            CALL(target_call(self, 1, target), 0x801170B0, 4);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x801170C0, 5);
            progress = script_progress;
            linked = self->linked_record();
            // 7 leads to step 4 by way of advance, whereas 17 skips it and sets step 5 directly.
            // Both make the same call on the linked record, which is loaded before the test.
            if (progress == to_step_4) {
                BLOCK(0x801170D4, 4);
                CALL(resident_80051B04(linked, 1, 0), 0x801170E4, 2);
                goto advance;
            }
            BLOCK(0x801170EC, 2);
            if (progress != to_step_5) goto out;
            BLOCK(0x801170F4, 4);
            CALL(resident_80051B04(linked, 1, 0), 0x80117104, 3);
            self->step_number() = 5;
            goto out;
        }
        CASE(0x80117110, 8) {
            target = self->target_record();
            CALL(target_call(self, 1, target), 0x80117130, 4);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x80117140, 5);
            if (script_progress != step_4_awaited) goto out;
            BLOCK(0x80117154, 2);
            CALL(resident_8004D4F4(value_40, 1), 0x8011715C, 4);
            CALL(resident_8004BD04(self, 0, 0), 0x8011716C, 3);
            // A zero answer leaves the step as it is, so the next call goes through the step
            // again, including the call of resident_8004D4F4.
            if (v0 == 0) goto out;
            BLOCK(0x80117178, 2);
            CALL(resident_8004BEA8(value_40, v0), 0x80117180, 2);
            // Set after the last call, which needs the old v0 as its argument and may overwrite
            // it. end_script then stores v0 as the main state.
            v0 = Life::state_3;
            goto end_script;
        }
        CASE(0x80117188, 5) {
            // A pure wait: no target call is made and byte_01 is left alone in this step.
            if (script_progress == step_5_awaited) goto advance;
            BLOCK(0x8011719C, 2);
            goto out;
        }
        CASE(0x801171A4, 8) {
            target = self->target_record();
            CALL(target_call(self, 1, target), 0x801171C4, 4);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x801171D4, 5);
            if (script_progress != step_6_awaited) goto out;
            BLOCK(0x801171E8, 2);
            // The call returns at the address of advance, so the script goes on to step 7.
            CALL(resident_8004B0D8(self), 0x801171F0);
        }
        CASE(0x80117204, 3) {
            // The last step waits for nothing: it runs once and hands the actor to the state_3
            // branch of behave().
            CALL(resident_8004D4C4(value_97, 1), 0x80117210, 1);
            v0 = Life::state_3;
            goto end_script;
        }
        END_JUMP

    advance:
        BLOCK(0x801171F0, 5);
        ++self->step_number();
        goto out;
    end_script:
        JOIN(0x80117214, 1);
        self->main_state() = v0;
    out:
        JOIN(0x80117218, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::scripted_actor

BODY(stage_d, func_80116F64, scripted_actor::run_steps());
