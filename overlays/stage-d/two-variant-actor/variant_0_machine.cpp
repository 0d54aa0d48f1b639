// The variant-0 actor: it idles until its trigger, then starts one of two actions; after the action come a follow-up
// action or one of two step sequences, the second of which spawns a child and switches the actor to variant 1.
#include "game/transform.h"
#include "overlays/stage-d/two-variant-actor/two_variant_actor.h"

namespace stage_d::two_variant_actor {
namespace {

// Moves the variant-0 actor through four states, one call per run, and ends each call with the
// same two resident calls whatever the state. A trigger found while waiting starts an action and
// enters acting. Once action_status reads 255 there, action_in_progress picks a follow-up action,
// a return to waiting or one of the two sequences, which keep their place in step and both call
// seven_steps. Trigger, follow-up and sequence starts store 2 in action_status, so a 255 left by
// an earlier action is not taken for the end of the new one.
enum State : u8 { waiting, acting, first_sequence, second_sequence };
// Kept in action_in_progress so that the acting state knows, when the status reaches 255, which
// action has just ended and what comes next.
enum Action : u8 { trigger_action_0, trigger_action_1, follow_up_action = 10 };

constexpr Address idle_actions = 0x80109954;  // four action numbers
constexpr Table<u32> second_steps{0x80109958};
constexpr u32 second_step_count = 10;
constexpr Address trigger_action_80149174 = 0x80149174, trigger_action_8014932C = 0x8014932C;
constexpr Address first_sequence_start = 0x80148D74, second_sequence_start = 0x80148EC4;
constexpr Address follow_up_801491AC = 0x801491AC, follow_up_80149204 = 0x80149204, follow_up_801491D4 = 0x801491D4,
                  follow_up_8014924C = 0x8014924C;
// Read as one word so that two progress bytes are compared at once. With little-endian order the
// match needs progress_800BF80A to be 1 and progress_800BF80B to be 0x63; the lower half is masked
// off.
constexpr Cell<u32> progress_word_800BF808{
    progress_flags};  // progress_800BF80A and progress_800BF80B in its upper half
constexpr u8 value_10 = 10, trigger_value = 3, progress_limit = 10, child_variant = 2;
constexpr u32 trigger_word_6301 = 0x63010000;
constexpr s16 limit_1F8000D2 = 7000;  // of the s16 at 0x1F8000D2, below which the resident test is skipped
// These count passes through the idle branch, not calls: the countdown stands still while the
// resident test fails or is skipped. A value of 30 gives the next idle action on the 30th pass.
constexpr int idle_delay = 16, follow_up_countdown = 32, sequence_countdown = 30;

constexpr Ref<TwoVariantActor> self{s1};
// Several names share a register, so a write to one ends the other: setting k destroys state, and
// v0 carries the step or the next state into the shared tails.
constexpr Int state{s0}, k{s0}, one{s2}, answer{v0}, action_in_progress{v1}, step{v1}, status{a0};

// Call this after the sequence's first action has been started. Step 0 restarts the sequence from
// its beginning, and a nonzero byte_47 lets the tail at end_of_sequence call resident_80077E7C
// from the next run on.
void start_sequence(u8 next) {
    self->state() = next;
    self->action_status() = 2;
    self->step() = 0;
    self->byte_47() = 1;
}

/// Hands the child its two state bytes. A child that could not be made is left out rather than written through.
void hand_child_bytes() {
    v0 = self->child();
    if (v0) v0.as<Actor>()->main_state() = 2;
    v0 = self->child();
    if (v0) v0.as<Actor>()->state() = 2;
    // The step must be the last thing loaded into v0, because the tail at count adds 1 to v0 and
    // stores it as the new step.
    v0 = self->step();
    self->child() = nullptr;
}

Answer variant_0_machine_body() {
    constexpr Frame frame{40, 24, s1, ra, s2, s0};
    constexpr LocalTable<u8> idle_copy{0x10};

    STORES(0x8011D10C, 0x8011D118, 0x8011D11C, 0x8011D120, 0x8011D134, 0x8011D138, 0x8011D230, 0x8011D248, 0x8011D25C,
           0x8011D264, 0x8011D270, 0x8011D280, 0x8011D2C4, 0x8011D2D0, 0x8011D38C, 0x8011D39C, 0x8011D3A8, 0x8011D3E4,
           0x8011D3EC, 0x8011D3F4, 0x8011D3FC, 0x8011D400, 0x8011D408, 0x8011D458, 0x8011D460, 0x8011D4C0, 0x8011D4F4,
           0x8011D500, 0x8011D508, 0x8011D50C, 0x8011D518, 0x8011D52C, 0x8011D530, 0x8011D544);
    ROUTINE(0x8011D108, 17) {
        frame.open();
        self = a0;
        // The four action numbers are copied to the stack as one word on every call, before the
        // state is known, although the idle branch alone reads them.
        a3 = load_unaligned(idle_actions);
        store_unaligned(idle_copy.get(), a3);
        state = self->state();
        if (state == acting) goto acting;
        BLOCK(0x8011D14C, 2);
        if (state >= 2) goto sequences;
        BLOCK(0x8011D154, 2);
        if (state == waiting) goto waiting;
        BLOCK(0x8011D15C, 2);
        goto closing;
    sequences:
        BLOCK(0x8011D164, 2);
        if (state == first_sequence) goto first;
        BLOCK(0x8011D16C, 2);
        if (state == second_sequence) goto second;
        BLOCK(0x8011D174, 2);
        goto closing;

    waiting:  // the resident test runs unless the scratchpad byte is 10 and the s16 at 0x1F8000D2 below 7000
        BLOCK(0x8011D17C, 4);
        // A value of 2 here goes straight to the resident test, whatever the scratchpad holds.
        // Otherwise, with the byte at 10, a half of 6999 goes to closing and one of 7000 still
        // reaches the test.
        if (progress_800BF89C == 2) goto test;
        BLOCK(0x8011D18C, 4);
        if (scratch_1F800207 != value_10) goto test;
        BLOCK(0x8011D19C, 5);
        if (scratch_1F8000D0->x() < limit_1F8000D2) goto closing;
    test:
        BLOCK(0x8011D1B0, 2);
        CALL(resident_8007778C(self), 0x8011D1B8, 2);
        if (!answer) goto closing;
        BLOCK(0x8011D1C0, 4);
        // k becomes 1 for the first trigger action, 2 for the second and 0 for none. With
        // trigger_byte at 3 only the scratchpad byte counts, so k is 1 or 0 and the progress word
        // is not looked at.
        if (self->trigger_byte() == trigger_value) {
            BLOCK(0x8011D1D0, 5);
            k = scratch_1F800207 == value_10;
            goto chosen;
        }
        BLOCK(0x8011D1E4, 2);
        v0 = progress_word_800BF808;
        JOIN(0x8011D1EC, 6);
        k = (u32(v0) & 0xFFFF0000) == trigger_word_6301 ? 2 : 0;
        JOIN(0x8011D204, 1);
    chosen:
        JOIN(0x8011D208, 2);
        if (k == 0) goto idle;
        BLOCK(0x8011D210, 2);
        CALL(resident_80042354(1, 3), 0x8011D218, 3);
        one = 1;
        if (k == 1) goto start_for_k_1;
        BLOCK(0x8011D224, 2);
        if (k == 2) goto start_for_k_2;
        BLOCK(0x8011D22C, 2);
        self->action_status() = 2;
        goto start_acting;
    start_for_k_1:
        BLOCK(0x8011D234, 4);
        CALL(resident_80040D68(self, trigger_action_80149174), 0x8011D244, 2);
        self->action_in_progress() = trigger_action_0;
        goto store_status;
    start_for_k_2:
        BLOCK(0x8011D24C, 4);
        CALL(resident_80040D68(self, trigger_action_8014932C), 0x8011D25C, 1);
        self->action_in_progress() = one;
    store_status:
        JOIN(0x8011D260, 2);
        self->action_status() = 2;
    start_acting:
        JOIN(0x8011D268, 3);
        self->state() = acting;
        goto closing;

    idle:  // an idle action now and then, 16 to 47 frames apart
        BLOCK(0x8011D274, 7);
        // The cast makes a countdown that is already 0 work: it wraps to 65535, reads as -1 and
        // starts an idle action at once instead of waiting 65535 passes.
        if (s16(--self->countdown()) > 0) goto closing;
        BLOCK(0x8011D290, 2);
        CALL(resident_rand(), 0x8011D298, 6);
        // The low two bits of the random number pick one of the four copied bytes. A second random
        // number is drawn for the delay, so the delay does not depend on the action chosen.
        CALL(resident_80041768(self, idle_copy[v0 & 3], 4), 0x8011D2B0, 2);
        CALL(resident_rand(), 0x8011D2B8, 4);
        self->countdown() = (v0 & 31) + idle_delay;
        goto closing;

    acting:
        BLOCK(0x8011D2C8, 3);
        // state is known to be 1 on this path, so this sets the flag to 1.
        self->request_flag() = state;
        CALL(resident_80077E7C(self), 0x8011D2D4, 4);
        // Read after the resident call, so a status changed during that call counts in this same
        // run.
        status = self->action_status();
        if (status != action_over) goto closing;
        BLOCK(0x8011D2E4, 4);
        action_in_progress = self->action_in_progress();
        if (action_in_progress == trigger_action_1) goto enter_sequence;
        BLOCK(0x8011D2F4, 2);
        if (action_in_progress >= 2) goto maybe_follow_up_over;
        BLOCK(0x8011D2FC, 2);
        if (action_in_progress == trigger_action_0) goto choose_follow_up;
        BLOCK(0x8011D304, 2);
        goto closing;
    maybe_follow_up_over:
        BLOCK(0x8011D30C, 2);
        if (action_in_progress == follow_up_action) goto follow_up_over;
        BLOCK(0x8011D314, 2);
        goto closing;

    // The order of these tests is the priority. With progress_800BF9E0 at 12 and progress_800BFB17
    // nonzero, the first test wins and 0x801491AC is used; that choice alone also stores 5 in
    // byte_7A.
    choose_follow_up:
        BLOCK(0x8011D31C, 6);
        if (progress_800BF9E0 >= progress_limit) goto take_801491AC;
        BLOCK(0x8011D334, 4);
        if (progress_800BFB17) goto take_80149204;
        BLOCK(0x8011D344, 4);
        // status has just been compared with action_over, so this asks whether progress_800BF8B6
        // is 255.
        if (progress_800BF8B6 == status) goto take_801491D4;
        BLOCK(0x8011D354, 4);
        a1 = follow_up_8014924C;
        goto start_follow_up;
    take_801491D4:
        BLOCK(0x8011D364, 4);
        a1 = follow_up_801491D4;
        goto start_follow_up;
    take_80149204:
        BLOCK(0x8011D374, 3);
        a1 = follow_up_80149204;
        goto start_follow_up;
    take_801491AC:
        BLOCK(0x8011D380, 4);
        a1 = follow_up_801491AC;
        self->byte_7A() = 5;
    start_follow_up:
        JOIN(0x8011D390, 2);
        a0 = self;
        // The arguments are already in a0 and a1, where the chosen branch left its address. The
        // state stays acting, so the next 255 arrives in the same code and action 10 leads to
        // follow_up_over.
        CALL(resident_80040D68(), 0x8011D398, 5);
        self->action_in_progress() = follow_up_action;
        self->action_status() = 2;
        goto closing;

    enter_sequence:
        BLOCK(0x8011D3AC, 5);
        // Zero progress selects the first sequence and anything else the second. Both paths leave
        // the next state in v0 for start_sequence, which has to follow the resident call.
        if (progress_800BF9E0 != 0) goto second_start;
        BLOCK(0x8011D3C0, 3);
        CALL(resident_80040D68(self, first_sequence_start), 0x8011D3CC, 2);
        v0 = first_sequence;
        goto enter_state;
    second_start:
        BLOCK(0x8011D3D4, 3);
        CALL(resident_80040D68(self, second_sequence_start), 0x8011D3E0, 1);
        v0 = second_sequence;
    enter_state:
        JOIN(0x8011D3E4, 7);
        start_sequence(v0);
        goto closing;

    follow_up_over:
        BLOCK(0x8011D400, 3);
        self->countdown() = follow_up_countdown;
        self->state() = waiting;
        goto closing;

    first:
        BLOCK(0x8011D40C, 4);
        step = self->step();
        if (step < 0) goto end_of_sequence;
        BLOCK(0x8011D41C, 2);
        // Steps 0 to 6 belong to seven_steps, which raises step itself. Step 7 is handled here: it
        // waits for status 255 and then returns the actor to waiting.
        if (step < 7) goto first_step;
        BLOCK(0x8011D424, 3);
        if (step != 7) goto end_of_sequence;
        BLOCK(0x8011D430, 2);
        goto first_over;
    first_step:
        BLOCK(0x8011D438, 2);
        CALL(seven_steps(self, 0), 0x8011D440, 2);
        goto end_of_sequence;
    first_over:
        BLOCK(0x8011D448, 4);
        if (self->action_status() != action_over) goto end_of_sequence;
        BLOCK(0x8011D458, 3);
        self->countdown() = sequence_countdown;
        self->state() = waiting;
        goto end_of_sequence;

    second:
        BLOCK(0x8011D464, 5);
        step = self->step();
        // The jump table has ten entries, so a step of 10 or more must not index it; such a step
        // runs the tail and nothing else.
        if (u32(step) >= second_step_count) goto end_of_sequence;
        BLOCK(0x8011D478, 7);
        JUMP(second_steps[step])
        CASE(0x8011D494, 3) {
            CALL(seven_steps(self, 1), 0x8011D4A0, 2);
        }
        CASE(0x8011D4A8, 4) {
            if (self->action_status()) goto end_of_sequence;
            BLOCK(0x8011D4B8, 2);
            CALL(spawn_child(self, child_variant), 0x8011D4C0, 4);
            self->child() = v0.as<Actor>();
            // The spawn answer in v0 is saved in child first, then v0 is reloaded with the step,
            // since count raises whatever v0 holds.
            v0 = self->step();
            goto count;
        }
        CASE(0x8011D4D0, 4) {
            if (self->action_status()) goto end_of_sequence;
            BLOCK(0x8011D4E0, 3);
            CALL(resident_80041768(self, 0, 4), 0x8011D4EC, 8);
            hand_child_bytes();
        count:
            JOIN(0x8011D50C, 4);
            // Storing 2 makes the following step wait if it needs status 0, so two steps do not
            // run on one finished action.
            self->action_status() = 2;
            self->step() = v0 + 1;
        }
        CASE(0x8011D51C, 4) {  // the actor leaves variant 0
            if (self->action_status() != action_over) goto end_of_sequence;
            BLOCK(0x8011D52C, 2);
            // This byte at +0x05 is also variant 1's step, so storing 0 makes the new variant
            // begin by waiting for its trigger.
            self->state() = waiting;
            self->variant() = 1;
        }
        END_JUMP_WITH_WORD
    end_of_sequence:
        JOIN(0x8011D534, 4);
        // Both sequences pass here even when a step is still waiting, so byte_47 decides run by
        // run whether the resident call is made; seven_steps clears and sets it midway.
        if (self->byte_47()) {
            BLOCK(0x8011D544, 3);
            self->request_flag() = 1;
            CALL(resident_80077E7C(self), 0x8011D550);
        }
    closing:
        BLOCK(0x8011D550, 2);
        CALL(resident_80041098(self), 0x8011D558, 2);
        CALL(resident_8004190C(self), 0x8011D560, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::two_variant_actor

BODY(stage_d, func_8011D108, stage_d::two_variant_actor::variant_0_machine_body());
