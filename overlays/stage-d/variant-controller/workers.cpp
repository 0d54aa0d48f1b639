// The workers of variants 97 and 0: each sets its record up, then installs state tables and waits on the record's
// bytes +0x2B and +0x70, which code outside them writes. That of variant 0 also clamps the main actor's z.
#include "game/game.h"
#include "overlays/stage-d/variant-controller/variant_actor.h"

namespace stage_d::variant_controller {
namespace {

/// The kind byte that the set-ups write: 9, or 2 while the progress byte is 0.
constexpr u8 kind_9 = 9, kind_2 = 2;
/// The value of the flag byte +0x2B that ends state 1.
constexpr u8 ends_state_1 = 3;

constexpr Ref<VariantActor> self{s0};
// These names stand for registers: state and sub_state share v1, so reading the sub-state replaces
// the state. done shares v0 with the answers of calls, which is why it is written after the last
// call of a branch.
constexpr Int state{v1}, sub_state{v1}, done{v0}, one{s1};

Call install_table(Address table) { return resident_object_set_state_table(self, driver_param_table, table); }

/// The four motion parameters, with the state byte between the third and the fourth.
void set_motion_parameters(s16 value_80, s16 value_82) {
    self->half_80() = value_80;
    self->half_82() = value_82;
    self->half_84() = 128;
    // The register one must already hold 1 here, as it is s1 and not a constant. Storing it makes
    // both set-ups end in state 1.
    self->state() = one;
    self->half_86() = 224;
}

// ---- variant 97 ----

constexpr Address state_table_801494D0 = 0x801494D0;

// Runs state 0 once, then cycles through 1, 2, 3 and back to 1, with at most one change of state
// per call. The three closing calls follow whatever the state is.
Answer variant_97_worker() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80121CF8, 9) {
        frame.open();
        self = a0;
        state = self->state();
        one = 1;
        if (state == one) goto waiting;
        RUN(0x80121D1C, 0x80121D44, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(0) {
            BLOCK(0x80121D4C, 17);
            self->kind_byte_00() = kind_9;
            set_motion_parameters(80, 160);
            self->set_up_byte() = 0;
            CALL(resident_80077CFC(self, driver_param_table, 0, 4), 0x80121D90, 2);
            goto closing;
        }
        WHEN(2) {
            BLOCK(0x80121DC0, 7);
            self->state() = 3;
            CALL(install_table(state_table_801494D0), 0x80121DDC, 2);
            // Written after the install call, so that 1 replaces whatever the call leaves in the
            // byte that state 3 waits on.
            self->state_table_progress() = one;
            goto closing;
        }
        WHEN(3) {
            BLOCK(0x80121DE4, 2);
            CALL(resident_80041098(self), 0x80121DEC, 4);
            // The test comes after resident_80041098, so a change which that call makes to the
            // byte counts at once. Until the byte matches, the record stays in state 3.
            if (self->state_table_progress() != SequenceStatus::awaited) goto closing;
            BLOCK(0x80121DFC, 2);
            // The return is to state 1 and not 0, so the kind byte and the motion parameters of
            // the set-up stay as they are.
            self->state() = one;
            CALL(resident_80042310(), 0x80121E04);
            goto closing;
        }
        else goto closing;

    waiting:
        BLOCK(0x80121D98, 4);
        if (self->flag_byte() != ends_state_1) goto closing;
        BLOCK(0x80121DA8, 4);
        self->state() = 2;
        // This call is made on leaving state 1 and resident_80042310 on returning to it, so a full
        // cycle makes one of each.
        CALL(resident_80042354(1, 1), 0x80121DB8, 2);

    closing:
        // The second translation enters here.
        BLOCK(0x80121E04, 2);
        CALL(resident_8004190C(self), 0x80121E0C, 2);
        CALL(resident_8007778C(self), 0x80121E14, 2);
        CALL(resident_800518FC(self), 0x80121E1C, 5);
        return frame.ret();
    }
}

// ---- variant 0 ----

constexpr u8 lowest_clamped_2A = 16;                     // main_actor +0x2A at this value or the next: its z is clamped
constexpr s16 byte_0_limit = 4360, byte_1_limit = 4380;  // the z limits while the byte 0x800BF9DD is 0 and 1

constexpr Ref<Actor> main{a0};
// byte_2A shares v1 with the state, and flags shares s1 with one. Once flags is loaded, one no
// longer holds 1 for the rest of the call.
constexpr Int progress{a1}, base{s2}, byte_2A{v1}, flags{s1};

/// Nonzero when main_actor +0x2A is 16 or 17, where its z is clamped.
bool main_actor_2A_clamped() {
    byte_2A = main->byte_2A();
    // The unsigned subtraction tests both ends at once: 16 and 17 give 0 and 1, 18 gives 2, and 15
    // wraps to 0xFFFFFFFF and fails.
    return u32(byte_2A - lowest_clamped_2A) < 2;
}

// State 1 clamps and picks the next state by the progress byte: 0 can lead to state 2, 1 to state
// 3. Both come back to state 1 through their own sub-states, and state 2 raises the progress byte
// to 1 on the way.
Answer variant_0_worker() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};

    ROUTINE(0x801225BC, 14) {
        frame.open();
        // The record must be copied out of a0 first, because main is the same register and is
        // loaded just below.
        self = a0;
        base = progress_800BF870.address;
        progress = progress_800BF9DD;
        main = main_actor;
        one = 1;
        // From a progress byte of 2 up, the record is handed to variant 1 with its state bytes at
        // 0. The jump to out skips the closing calls for this call.
        if (u32(progress) >= 2) {
            BLOCK(0x801225F4, 6);
            self->variant() = one;
            self->state() = 0;
            self->sub_state() = 0;
            self->byte_07() = 0;
            goto out;
        }
        BLOCK(0x8012260C, 4);
        state = self->state();
        if (state == one) goto clamping;
        RUN(0x8012261C, 0x80122648, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(0) {
            BLOCK(0x80122650, 12);
            set_motion_parameters(60, 120);
            // v0 carries the kind to the join. The progress byte can only be 0 or 1 here, as
            // larger values have already left, so 0 gives kind 2 and 1 gives kind 9.
            v0 = kind_9;
            if (progress_800BF9DD == 0) {
                BLOCK(0x80122680, 1);
                v0 = kind_2;
            }
            JOIN(0x80122684, 18);
            self->kind_byte_00() = v0;
            self->x() = 14680;
            self->y() = -2082;
            self->z() = 4300;
            self->heading() = 0xC00;
            self->byte_2A() = 16;
            // State 1 goes on to state 3 when this byte is 3, so the set-up clears it first.
            self->flag_byte() = 0;
            CALL(resident_80077CFC(self, driver_param_table, 4, 4), 0x801226CC, 4);
            self->set_up_byte() = one;
            self->direction_byte_47() = 0;
            goto closing;
        }
        WHEN(2) {
            BLOCK(0x801227A8, 4);
            sub_state = self->sub_state();
            if (sub_state == one) goto state_2_table_running;
            RUN(0x801227B8, 0x801227E0, section::choose_tree<section::short_tree_of_four>(sub_state));
            SELECT(verdict())
            WHEN(0) {
                BLOCK(0x801227E8, 7);
                self->sub_state() = one;
                CALL(install_table(cycle_state_table), 0x80122804, 3);  // here: the state table of state 2
                self->state_table_progress() = one;
                progress_800BF9EB = 0;
                goto state_2_not_done;
            }
            WHEN(2) {
                BLOCK(0x8012283C, 5);
                // Sub-state 2 holds until this half reads 0xFFFF, looking once per call.
                if (progress_800BF830 != 0xFFFF) goto state_2_not_done;
                BLOCK(0x80122850, 4);
                self->sub_state() = 3;
                // From the next call on, state 1 takes its second branch, with the limit 4380 and
                // the flag test.
                progress_800BF9DD = one;
                CALL(resident_80042310(), 0x80122860, 2);
                goto state_2_not_done;
            }
            WHEN(3) {
                BLOCK(0x80122868, 3);
                // States 2 and 3 count in the same sub-state byte, so each puts it back to 0
                // before it ends. Otherwise the next one would start in the middle.
                self->sub_state() = 0;
                done = 1;
                goto state_2_done_test;
            }
            else goto state_2_not_done;
        state_2_table_running:
            BLOCK(0x80122810, 2);
            CALL(resident_80041098(self), 0x80122818, 4);
            if (self->state_table_progress() != SequenceStatus::awaited) goto state_2_not_done;
            BLOCK(0x80122828, 5);
            // Moves from sub-state 1 to 2, whose wait starts with the next call.
            ++self->sub_state();
        state_2_not_done:
            BLOCK(0x80122874, 1);
            done = 0;
        state_2_done_test:
            JOIN(0x80122878, 2);
            if (done == 0) goto closing;
            BLOCK(0x80122880, 4);
            self->state() = one;
            // The progress byte is 1 by now, so this is the kind that the set-up would also
            // choose.
            self->kind_byte_00() = kind_9;
            goto closing;
        }
        WHEN(3) {
            BLOCK(0x80122890, 4);
            sub_state = self->sub_state();
            if (sub_state == one) goto state_3_table_running;
            RUN(0x801228A0, 0x801228C0, section::pass_short_tree_of_three(sub_state));
            SELECT(sub_state)
            WHEN(0) {
                BLOCK(0x801228C8, 7);
                self->sub_state() = one;
                CALL(install_table(state_table_80149854), 0x801228E4, 2);
                self->state_table_progress() = one;
                goto state_3_not_done;
            }
            WHEN(2) {
                BLOCK(0x80122920, 3);
                self->sub_state() = 0;
                done = 1;
                goto state_3_done_test;
            }
            else goto state_3_not_done;
        state_3_table_running:
            BLOCK(0x801228EC, 2);
            CALL(resident_80041098(self), 0x801228F4, 4);
            if (self->state_table_progress() != SequenceStatus::awaited) goto state_3_not_done;
            BLOCK(0x80122904, 5);
            // Moves from 1 to 2. The next call finds 2, resets the sub-state and returns to state
            // 1.
            ++self->sub_state();
            CALL(resident_80042310(), 0x80122918, 2);
        state_3_not_done:
            BLOCK(0x8012292C, 1);
            done = 0;
        state_3_done_test:
            JOIN(0x80122930, 2);
            if (done == 0) goto closing;
            BLOCK(0x80122938, 1);
            self->state() = one;
            goto closing;
        }
        else goto closing;

    clamping:
        BLOCK(0x801226DC, 2);
        // progress still holds the value read at entry, since no call lies between that read and
        // this branch.
        if (progress != 0) goto clamping_byte_1;
        BLOCK(0x801226E4, 6);
        if (!main_actor_2A_clamped()) goto closing;
        BLOCK(0x801226FC, 5);
        // A z of 4360 or less ends the branch here, so state 2 can begin only in a call that
        // really clamps. For example, 4400 becomes 4360 and then the main actor's flag is tested.
        if (main->z() <= byte_0_limit) goto closing;
        BLOCK(0x80122710, 4);
        main->z() = byte_0_limit;
        if (main->flag_29() == 0) goto closing;
        BLOCK(0x80122720, 2);
        CALL(resident_80054198(main), 0x80122728, 3);
        self->state() = 2;
        goto after_main_actor_call;
    clamping_byte_1:
        BLOCK(0x80122734, 6);
        if (!main_actor_2A_clamped()) goto flags_test;
        BLOCK(0x8012274C, 5);
        if (main->z() <= byte_1_limit) goto flags_test;
        BLOCK(0x80122760, 2);
        main->z() = byte_1_limit;
        // A call that clamps at 4380 skips the flag test. State 3 can begin only in a call that
        // finds z within the limit or the main actor's +0x2A outside 16 and 17.
        goto closing;
    flags_test:
        BLOCK(0x80122768, 4);
        flags = self->flag_byte();
        if (flags != ends_state_1) goto closing;
        BLOCK(0x80122778, 4);
        if (main->flag_29() == 0) goto closing;
        BLOCK(0x80122788, 2);
        CALL(resident_80054198(main), 0x80122790, 1);
        // flags is known to be 3 here, so this enters state 3. It sits in s1, which a call
        // preserves, and so outlasts the call above.
        self->state() = flags;
    after_main_actor_call:
        JOIN(0x80122794, 3);
        CALL(resident_80042354(1, 1), 0x801227A0, 2);

    closing:
        JOIN(0x8012293C, 2);
        CALL(resident_8007778C(self), 0x80122944, 2);
        // Unlike in variant 97, the answer of resident_8007778C decides here: 0 skips the last two
        // calls.
        if (v0 == 0) goto out;
        BLOCK(0x8012294C, 2);
        CALL(resident_8004190C(self), 0x80122954, 2);
        CALL(resident_800518FC(self), 0x8012295C);
    out:
        BLOCK(0x8012295C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_controller

BODY(stage_d, func_80121CF8, stage_d::variant_controller::variant_97_worker());
BODY(stage_d, func_801225BC, stage_d::variant_controller::variant_0_worker());
