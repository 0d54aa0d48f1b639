// Two workers of behaviour set G: a y step that takes the actor's y down past its rest value and spawns a second actor,
// and table-driven states, chosen through a table in overlay data.
#include "game/resident.h"
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

// ---- the y step with spawn ----

enum YStepState : u8 { y_stepping, spawning, counting_down };

// The two halfwords fall at their own pace beside y: after 3 calls y has lost 30, +0x1F6 has lost
// 21 and +0x1C6 has lost 33. Neither is put back to a fixed value at the end, so their totals
// depend on how many calls the y step takes.
constexpr s32 y_decrement = 10, step_1F6 = 7, step_1C6 = 11;
// The call that stores 16 also counts it down to 15, and the test is for -1, not 0. That makes 17
// decrements, the last of them 16 calls after the spawning call.
constexpr s32 y_step_80074590_a0 = 139, resident_80040C00_argument = 11, countdown_frames = 16;

/// It takes 10 a call off its y, 7 off the main actor's halfword +0x1F6 and 11 off its +0x1C6 (reached from 0x800E8008
/// as +0x6E and +0x3E), until y is below its rest value; then it spawns a second actor, and 16 calls later
/// it hands the actor to mode 2.
Answer y_step_with_spawn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Ref<Actor> spawned{a0};  // the second actor, which runs flag_latch_behaviour
    constexpr Int state{v1}, below{v0}, rest{v1}, left{v0};

    STORES(0x80124650, 0x80124658, 0x801246A4, 0x801246C0, 0x801246C4, 0x801246F0, 0x801246F8, 0x80124700, 0x80124738,
           0x8012473C, 0x80124748, 0x80124750, 0x8012475C, 0x80124768, 0x80124770, 0x80124780, 0x801247A4, 0x801247AC,
           0x801247B0, 0x801247B4);
    ROUTINE(0x8012464C, 8) {
        frame.open();
        self = a0;
        state = self->state();
        // This 1 stays in t0 until the store into byte_76, so nothing on the y-step path may
        // change t0 before then.
        t0 = 1;
        if (state == spawning) goto call_80040C00;
        RUN(0x8012466C, 0x80124690, section::pass_tree_of_three(state));
        if (state == y_stepping) goto take_a_y_step;
        if (state == counting_down) goto count_down;
        goto finish;

    take_a_y_step:
        BLOCK(0x80124698, 19);
        self->y() -= y_decrement;
        {
            const u16 value_1F6 = record_800E8008->half_6E(), value_1C6 = record_800E8008->half_3E();
            record_800E8008->half_6E() = value_1F6 - step_1F6;
            record_800E8008->half_3E() = value_1C6 - step_1C6;
        }
        // The test is strict and follows the decrement, so y overshoots before it is put back.
        // With a rest value of 100, 105 goes to 95 and is reset to 100 in the same call, while 110
        // lands on exactly 100, does not count as below, and needs one more call.
        below = self->y() < self->rest_y();
        rest = u16(self->rest_y());
        a0 = y_step_80074590_a0;
        if (!below) goto finish;
        BLOCK(0x801246E4, 8);
        a1 = 0;
        a2 = 0;
        self->y() = rest;
        ++self->state();
        // This store is half of a pair: the worker sets byte_76 once, when y settles, and clears
        // it only in the call that ends the countdown.
        record_800E8008->byte_76() = u8(t0);
        CALL(resident_80074590(y_step_80074590_a0, 0, 0), 0x80124704, 2);
        goto finish;

    call_80040C00:
        BLOCK(0x8012470C, 2);
        CALL(resident_80040C00(resident_80040C00_argument), 0x80124714, 5);
        CALL(resident_actor_alloc(self, 0, 4, 24), 0x80124728, 3);
        spawned = v0;
        v0 = 0x80130000;
        // When the allocation answers 0, only the placing is skipped. The countdown still starts,
        // and the change to mode 2 comes at the same time without a second actor.
        if (spawned == 0) goto start_countdown;
        BLOCK(0x80124734, 11);
        v1 = spawned_y;
        place_spawned(spawned, self);
    start_countdown:
        JOIN(0x80124760, 5);
        v1 = countdown_frames;
        self->countdown_42() = countdown_frames;
        ++self->state();
    count_down:
        JOIN(0x80124774, 8);
        v1 = -1;
        // The cast makes the step below 0 read as -1 whatever the field's own signedness; read as
        // 65535 it would never match.
        left = s16(--self->countdown_42());
        if (left != -1) goto finish;
        BLOCK(0x80124794, 2);
        CALL(resident_80042310(), 0x8012479C, 3);
        v0 = 0x800F0000;  // the upper half from which +0x1FE (0x800E807E) is reached
        record_800E8008->byte_76() = 0;
        CALL(resident_8006E1E4(), 0x801247A8, 4);
        v0 = 2;
        self->mode_byte() = 2;
        // y_stepping is 0, so mode 2 begins with both state and sub-state at 0 instead of
        // inheriting this worker's last state, 2.
        self->state() = y_stepping;
        self->sub_state() = 0;

    finish:
        JOIN(0x801247B8, 4);
        return frame.ret();
    }
}

// ---- the table-driven states ----

constexpr Table<u32> table_driven_states{0x80109BE8};
constexpr u32 table_state_count = 6;
constexpr s16 matched_z = 15380, unmatched_z = 15233;  // matched: byte 0x800BF816 set, 0x800BF817 its variant
constexpr s32 resident_80040B48_argument = 86, call_80074590_a0 = 154, state_801248D8_8004ED94_a0 = 79,
              sub_state_0_8004ED94_a0 = 81;

/// The values that this worker gives the main actor's +5, by bits 0 and 1 of its +0x174.
enum GivenState : u8 { given_for_bit_0 = 56, given_for_bit_1 = 57 };
// These numbers index the jump table, so they must keep their values. State 3 has no name because
// no store here names it; within this worker it can come only from one of the two increments.
enum TableState : u8 { table_state_0 = 0, table_state_1 = 1, table_state_2 = 2, table_state_4 = 4, table_state_5 = 5 };

/// Five state blocks: past the flag gate it gives the main actor a state by bits 0 and 1 of its +0x174, waits on
/// resident_80073328 and byte 0x800BF80E, and runs a sub-state wait; the states' order is the table's.
Answer table_driven_worker() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<SetGActor> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int byte_816{v1}, state{v1}, bits_174{v1}, completed{v0}, value_29{v1};

    STORES(0x801247CC, 0x801247E0, 0x801247E4, 0x80124818, 0x80124890, 0x801248A0, 0x801248B8, 0x801248C0, 0x801248C8,
           0x801248D4, 0x801248EC, 0x801248F8, 0x8012491C, 0x80124944, 0x80124974, 0x80124990, 0x801249BC, 0x80124A10,
           0x80124A18, 0x80124A1C, 0x80124A20);
    ROUTINE(0x801247C8, 12) {
        frame.open();
        self = a0;
        v0 = main_actor_page;
        a0 = progress_flags;
        byte_816 = progress_800BF816;
        main = main_actor;
        // z is chosen afresh on each call, before the state is looked at, so it follows the two
        // progress bytes in every state. It is 15380 only when the first byte is nonzero and the
        // second equals the variant: with variant 1 and a second byte of 2 it is 15233.
        if (byte_816 == 0) goto unmatched;
        BLOCK(0x801247F8, 5);
        v1 = progress_800BF817;
        v0 = self->variant();
        if (v1 != v0) {
            v0 = unmatched_z;
            goto place;
        }
        BLOCK(0x8012480C, 2);
        v0 = matched_z;
        goto place;
    unmatched:
        BLOCK(0x80124814, 1);
        v0 = unmatched_z;
    place:
        JOIN(0x80124818, 6);
        self->z() = s16(v0);
        state = self->state();
        v0 = 0x80110000;
        // This bound protects the table read. A state of 6 or more ends the call, with z already
        // stored.
        if (u32(state) >= table_state_count) goto finish;
        BLOCK(0x80124830, 7);
        JUMP(table_driven_states[u32(state)], v0)
        CASE(0x8012484C, 4) {
            RUN(0x8012485C, 0x8012486C, flag_gate(self));
            // A gate that does not pass ends the call before this block's own stores, so the state
            // is not moved on.
            if (!passed()) goto finish;
            BLOCK(0x8012487C, 2);
            CALL(resident_80040B48(resident_80040B48_argument), 0x80124884, 7);
            v0 = 0x1F800000;
            bits_174 = main->byte_174();
            a0 = object_gate_2;
            // The gate byte is written before the bits are tested, thus for all three outcomes.
            // Sub-state 0 of the wait further down sets it back to 0.
            object_gate_byte = object_gate_2;
            v0 = 1;
            // Bit 0 wins over bit 1: a value of 3 gives state 1 and 56, just as 1 does. A value of
            // 2 gives state 4 and 57, and 0 gives state 5 and leaves the main actor's +5 and +6
            // alone.
            if (bits_174 & 1) {
                BLOCK(0x801248A0, 3);
                self->state() = table_state_1;
                v0 = given_for_bit_0;
                goto store_main_states;
            }
            BLOCK(0x801248AC, 3);
            v0 = table_state_4;
            if (bits_174 & 2) {
                BLOCK(0x801248B8, 2);
                self->state() = table_state_4;
                v0 = given_for_bit_1;
                goto store_main_states;
            }
            BLOCK(0x801248CC, 3);
            v0 = table_state_5;
            self->state() = table_state_5;
            goto finish;
        store_main_states:
            JOIN(0x801248C0, 3);
            main->byte_05() = u8(v0);
            // a0 still holds object_gate_2 from the gate store, so +6 receives that same value;
            // reusing a0 in between would change it.
            main->byte_06() = u8(a0);
            goto finish;
        }
        CASE(0x801248D8, 9) {
            a0 = call_80074590_a0;
            a1 = 0;
            a2 = 0;
            v0 = self->state();
            v1 = 1;
            // Sub-state 1 of the wait cannot complete while this flag is set, and this worker only
            // ever sets it.
            self->flag_29() = 1;
            self->state() = u8(v0 + 1);
            CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801248FC, 3);
            CALL(resident_8004ED94(state_801248D8_8004ED94_a0, 65), 0x80124908);
        }
        ALSO(0x80124908);
        CASE(0x80124920, 5) {
            if (!progress_800BF80E) goto finish;
            BLOCK(0x80124934, 5);
            ++self->state();
            goto finish;
        }
        // Sub-state 0 starts the wait and sub-state 1 polls it. Unless the poll completes, each
        // pass also runs the tests after sub_state_tested, so the wait can be cut short in any
        // sub-state, even in the call that starts it.
        CASE(0x80124948, 4) {
            v1 = self->sub_state();
            v0 = 1;
            if (v1 == 1) goto sub_state_1;
            BLOCK(0x80124958, 2);
            if (v1 != 0) goto other_sub_state;
            BLOCK(0x80124968, 4);
            a0 = sub_state_0_8004ED94_a0;
            a1 = 65;
            self->sub_state() = 1;
            CALL(resident_8004ED94(sub_state_0_8004ED94_a0, 65), 0x80124978, 4);
            CALL(resident_80074590(25, 0, 15), 0x80124988, 3);
            v0 = 0x1F800000;
            object_gate_byte = 0;
            goto sub_state_0_done;
        sub_state_1:
            BLOCK(0x80124994, 4);
            completed = 0;
            if (self->flag_29()) goto sub_state_tested;
            BLOCK(0x801249A4, 6);
            {
                const u8 bit_0 = main->byte_147() & 1;
                v1 = self->byte_5F();
                v0 = bit_0;
            }
            // Only one bit of byte_147 is compared, so byte_5F has to be 0 or 1 for a match: 3 & 1
            // gives 1, which equals 1 but not 3.
            if (v0 != v1) {
                completed = 0;
                goto sub_state_tested;
            }
            BLOCK(0x801249BC, 3);
            self->sub_state() = 0;
            completed = 1;
            goto sub_state_tested;
        other_sub_state:
            BLOCK(0x80124960, 2);
            completed = 0;
            goto sub_state_tested;
        sub_state_0_done:
            BLOCK(0x801249C8, 1);
            completed = 0;
        sub_state_tested:
            JOIN(0x801249CC, 2);
            // Completion is looked at first, so it leads to state 0 even when the conditions for
            // cutting the wait short hold too. The sub-state is already 0 by then.
            if (completed != 0) goto state_0;
            BLOCK(0x801249D4, 5);
            // Three conditions must hold together to cut the wait short: this bit, bit 0x80 of the
            // main actor's flag_29 (not this actor's) and a zero byte_17B. The gate byte that
            // sub-state 0 cleared is then written again, and the sub-state is reset because the
            // wait is left part-way.
            if (!(main->byte_174() & 1)) goto finish;
            BLOCK(0x801249E8, 5);
            value_29 = main->flag_29();
            if (!(value_29 & 0x80)) goto finish;
            BLOCK(0x801249FC, 4);
            if (main->byte_17B()) goto finish;
            BLOCK(0x80124A0C, 6);
            v1 = object_gate_2;
            object_gate_byte = object_gate_2;
            progress_800BF81E = 0;
            self->state() = table_state_2;
            self->sub_state() = 0;
            goto finish;
        }
        END_JUMP

        BLOCK(0x80124908, 2);
        // A zero answer keeps the state, so the call is tried again next time. Any other answer
        // runs on into state_0, where the completed wait also arrives.
        CALL(resident_80073328(self), 0x80124910, 2);
        if (v0 == 0) goto finish;
    state_0:
        BLOCK(0x80124918, 2);
        self->state() = table_state_0;
        goto finish;

    finish:
        JOIN(0x80124A24, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_8012464C, stage_e_set_g::y_step_with_spawn());
BODY(stage_e, func_801247C8, stage_e_set_g::table_driven_worker());
