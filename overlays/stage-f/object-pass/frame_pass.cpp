// Stage F's per-frame object pass: the part of the main actor's phase chain that its state asks for, then each stage
// object of kinds 0, 4 and 5 on list A of the third descriptor handed to the contact dispatcher, and last the stage
// trigger's gate.
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_f_object_pass {
namespace {

/// For each main actor state below 8, the entry of the chain below at which its contact passes begin.
constexpr Table<u32> object_pass_state_table{0x80109120};
constexpr int listed_states = 8;
constexpr int left_out = 0x02;  // in a listed object's flags
constexpr int kind_0 = 0, kind_4 = 4, kind_5 = 5;

constexpr Routine third_list_contacts{0x8010C940}, first_list_contact_pass{0x8010C584},
    second_list_contact_pass{0x8010C6F4}, dispatch_contacts{0x8010CBB8}, stage_trigger{0x8010A7FC};

// The stage trigger's two tests: with progress_800BF816 set, progress_800BF817 = 12 and the code 8205 in the actor's
// +0x6A; with it clear, progress_800BF873 clear, the code 8192 and x below 4347. Each writes its own value into the
// outcome.
constexpr int progress_800BF817_value = 12, trigger_z_limit = 17000, code_with_800BF816 = 8205,
              outcome_with_800BF816 = 2048;
constexpr int code_without_800BF816 = 8192, x_limit = 4347, outcome_without_800BF816 = 1552;
constexpr int scratch_1F800236_value = 1;

Answer run_object_pass() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> main{s2};  // main_actor throughout
    constexpr Entry position{s0};
    constexpr Ref<Actor> object{a0};
    constexpr Int state{v1}, kind{v1};

    ROUTINE(0x8010CD8C, 9) {
        frame.open();
        main = main_actor, s1 = scratchpad;
        CALL(resident_8002288C(main_actor), 0x8010CDB0, 4);
        if (u32(state = main->object_pass_state()) >= listed_states) goto objects;
        BLOCK(0x8010CDC0, 8);
        JUMP(object_pass_state_table[state])
        CASE(0x8010CDE0, 2) {
            CALL(third_list_contacts(main), 0x8010CDE8, 2);
            CALL(first_list_contact_pass(main), 0x8010CDF0, 2);
            CALL(second_list_contact_pass(main), 0x8010CDF8);
            goto objects;
        }
        ALSO(0x8010CDF8);
        END_JUMP
    objects:
        BLOCK(0x8010CDF8, 8);
        if (!begin_list_a(position, lists_2, outer_pass_cursor)) goto gate;
        do {
            BLOCK(0x8010CE18, 9);
            take_counted(position, object, outer_pass_cursor);
            if (object->flags() & left_out) goto next;
            BLOCK(0x8010CE3C, 4);
            if ((kind = object->kind()) == kind_0) goto dispatch;
            BLOCK(0x8010CE4C, 3);
            if (kind == kind_4) goto dispatch;
            BLOCK(0x8010CE58, 3);
            if (kind != kind_5) goto next;
        dispatch:
            BLOCK(0x8010CE64, 4);
            CALL(dispatch_contacts(object), 0x8010CE74);
        next:
            BLOCK(0x8010CE74, 4);
        } while (outer_pass_cursor != 0);
    gate:
        IF (AT(0x8010CE84, 4, !main->byte_17B()), AND(0x8010CE94, 4, !progress_800BF80D),
            AND(0x8010CEA4, 4, !progress_800BF839)) {
            BLOCK(0x8010CEB4, 4);
            CALL(stage_trigger(main), 0x8010CEC4);
        }
        BLOCK(0x8010CEC4, 6);
        return frame.ret();
    }
}

/// The gate of the stage trigger alone, for the actor in a0.
Answer gate_stage_trigger() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> actor{a0};

    ROUTINE(0x8010CEDC, 6) {
        frame.open();
        IF (!actor->byte_17B(), AND(0x8010CEF4, 4, !progress_800BF80D), AND(0x8010CF04, 4, !progress_800BF839)) {
            BLOCK(0x8010CF14, 3);
            CALL(stage_trigger(actor), 0x8010CF20);
        }
        BLOCK(0x8010CF20, 4);
        return frame.ret();
    }
}

/// Writes the outcome when the actor meets one of the trigger's two tests.
Answer run_stage_trigger() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> actor{a0};
    constexpr Int outcome_value{v1};

    ROUTINE(0x8010A7FC, 9) {
        frame.open();
        s0 = progress_flags;
        if (!progress_800BF816) goto progress_800BF816_clear;
        BLOCK(0x8010A820, 4);
        if (progress_800BF817 != progress_800BF817_value) goto finish;
        BLOCK(0x8010A830, 5);
        // A z of 17001 or more becomes 17000, whether or not the trigger fires.
        if (actor->z() > trigger_z_limit) {
            BLOCK(0x8010A844, 1);
            actor->z() = trigger_z_limit;
        }
        JOIN(0x8010A848, 4);
        if (actor->stage_trigger_code() != code_with_800BF816) goto finish;
        BLOCK(0x8010A858, 2);
        CALL(resident_80054198(actor), 0x8010A860, 2);
        outcome_value = outcome_with_800BF816;
        goto outcome;
    progress_800BF816_clear:
        BLOCK(0x8010A868, 4);
        if (progress_800BF873) goto finish;
        BLOCK(0x8010A878, 4);
        if (actor->stage_trigger_code() != code_without_800BF816) goto finish;
        BLOCK(0x8010A888, 5);
        if (actor->x() >= x_limit) goto finish;
        outcome_value = outcome_without_800BF816;
    outcome:
        BLOCK(0x8010A89C, 9);
        scratch_1F800236 = scratch_1F800236_value;
        object_gate_byte = object_gate_2;
        stage_objects::progress_839_writes(outcome_value);
    finish:
        JOIN(0x8010A8C0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_object_pass

BODY(stage_f, func_8010CD8C, stage_f_object_pass::run_object_pass());
BODY(stage_f, func_8010CEDC, stage_f_object_pass::gate_stage_trigger());
BODY(stage_f, func_8010A7FC, stage_f_object_pass::run_stage_trigger());
