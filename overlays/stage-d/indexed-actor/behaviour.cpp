// The indexed actor's spawner and behaviour routine: the spawner makes one actor, or two with consecutive indices,
// and the behaviour routine runs its life and, while it runs, one state routine, the linked-record step and the sway
// motion each frame.
#include "game/compare_tree.h"
#include "game/services.h"
#include "game/stage-d/indexed_actor.h"

namespace stage_d::indexed_actor {
namespace {

// Spawned actors get an index and run_behave, and behave then picks the work for each pass from
// two levels of state. The main state chooses between set-up, running, end and a last per-actor
// step; while running, run_state chooses one state routine, after which hop and sway follow
// whatever the state. Before that, a test on the index, the progress value, the main actor's mode
// and the reference x decides whether resident_8007778C is called. That test never holds back the
// state routine or the motion.
constexpr u32 no_index = 0xFF, index_bits = 0x7F;
// Tested together in one mask: the second actor needs the first bit set and the other clear, so a
// word_60 of 2 makes two actors and 0x00800002 makes one.
constexpr u32 bit_1_of_60 = 2, bit_7_of_62 = 0x00800000;
constexpr s32 alloc_a1 = 1, alloc_a2 = 4, alloc_a3 = 3;
constexpr s32 ref_x_bound = 18001;
/// The two indices whose resident_8007778C call sits behind a gate: the value 2 of progress_800BF89C opens it, else
/// main_actor +0x2A at 1 closes it.
constexpr u8 gated_index = 1, other_gated_index = 5, gate_opening_value = 2, gate_closing_value = 1;

constexpr Routine set_up{0x8013272C}, end{0x80133184}, idle_state_routine{0x80132954}, approach{0x80132D58},
    oscillate{0x80132EDC}, stay_held{0x80133500}, hop{0x80133550},
    sway{0x80132A88};  // stay_held: run state 4; hop: the linked-record step

Call spawn(Ptr<MultiPartActor> parent) { return resident_actor_alloc(parent, alloc_a1, alloc_a2, alloc_a3); }

Answer spawn_indexed_actors() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MultiPartActor> parent{s1};
    constexpr Int index{s2};
    constexpr Ref<IndexedActor> made{v0};

    ROUTINE(0x80133444, 11) {
        frame.open();
        parent = a0;
        v0 = parent->first_index_half();
        // Only the low byte counts: 0xFF there means no actors at all. Otherwise bit 7 is dropped,
        // so 0x84 gives index 4.
        if ((v0 & no_index) == no_index) goto back;
        BLOCK(0x80133470, 6);
        index = v0 & index_bits;
        CALL(spawn(parent), 0x80133488, 3);
        // A failed allocation skips only the filling in; the second actor is still tried.
        if (made != 0) {
            BLOCK(0x80133494, 3);
            made->index() = index;
            made->behaviour() = run_behave;
        }
        JOIN(0x801334A0, 7);
        if ((parent->word_60() & (bit_1_of_60 | bit_7_of_62)) != bit_1_of_60) goto back;
        BLOCK(0x801334BC, 5);
        CALL(spawn(parent), 0x801334D0, 3);
        if (made != 0) {
            BLOCK(0x801334DC, 3);
            made->behaviour() = run_behave;
            // Not masked again, so a first index of 127 would be followed by 128.
            made->index() = index + 1;
        }
    back:
        JOIN(0x801334E8, 6);
        return frame.ret();
    }
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<IndexedActor> self{s0};
    // Both names stand for v1, so reading the index destroys the main state, and the run state is
    // loaded into the same register later.
    constexpr Int state{v1}, index{v1};

    ROUTINE(0x8013259C, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        RUN(0x801325BC, 0x801325E8, section::choose_tree<section::tree_of_four>(state));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up_state;
        WHEN(Life::end) goto end_state;
        WHEN(Life::per_actor_step) goto state_3;
        else goto back;
    set_up_state:
        BLOCK(0x801325F0, 2);
        CALL(set_up(self), 0x801325F8, 2);
        goto back;

    run:
        BLOCK(0x80132600, 4);
        index = self->index();
        if (index == gated_index) goto gate;
        BLOCK(0x80132610, 2);
        if (index != other_gated_index) goto test_ref_x;
    gate:
        BLOCK(0x80132618, 5);
        // An open gate does not make the call by itself; the reference x is still tested, as it is
        // for the other indices.
        if (progress_800BF89C == gate_opening_value) goto test_ref_x;
        BLOCK(0x8013262C, 4);
        if (main_actor->mode_byte_2A() == gate_closing_value) goto state_routine;
        BLOCK(0x8013263C, 1);
    test_ref_x:
        JOIN(0x80132640, 5);
        // The call is made up to an x of 18000 and left out from 18001 on.
        if (ref_position->x() >= ref_x_bound) goto state_routine;
        BLOCK(0x80132654, 2);
        CALL(resident_8007778C(self), 0x8013265C);

    state_routine:
        BLOCK(0x8013265C, 4);
        // Read once a pass, so when a state routine changes run_state, as the idle one does on a
        // trigger, the new state's routine first runs on the next pass.
        state = self->run_state();
        if (state == approaching) goto approach_state;
        BLOCK(0x8013266C, 2);
        if (s32(state) >= 3) goto later_run_states;
        BLOCK(0x80132674, 2);
        if (state == idle) goto idle_state;
        BLOCK(0x8013267C, 2);
        // A run state below 3 that is neither idle nor approaching has no routine of its own, but
        // still gets hop and sway.
        goto step_and_sway;
    later_run_states:
        BLOCK(0x80132684, 2);
        if (state == oscillating) goto oscillating_state;
        BLOCK(0x8013268C, 2);
        if (state == state_4) goto state_4_routine;
        BLOCK(0x80132694, 2);
        goto step_and_sway;
    idle_state:
        BLOCK(0x8013269C, 2);
        CALL(idle_state_routine(self), 0x801326A4, 2);
        goto step_and_sway;
    approach_state:
        BLOCK(0x801326AC, 2);
        CALL(approach(self), 0x801326B4, 2);
        goto step_and_sway;
    oscillating_state:
        BLOCK(0x801326BC, 2);
        CALL(oscillate(self), 0x801326C4, 2);
        goto step_and_sway;
    state_4_routine:
        BLOCK(0x801326CC, 2);
        CALL(stay_held(self), 0x801326D4);
    step_and_sway:
        BLOCK(0x801326D4, 2);
        CALL(hop(self), 0x801326DC, 2);
        CALL(sway(self), 0x801326E4, 4);
        v0 = self->byte_01();
        // Cleared after the state routine, hop and sway, so a flag set before the pass is there
        // for all three and does not last into the next. It is cleared even when byte_01 is 0 and
        // the call below is skipped.
        self->trigger_flag_29() = 0;
        if (v0 == 0) goto back;
        BLOCK(0x801326F4, 2);
        CALL(resident_800518FC(self), 0x801326FC, 2);
        goto back;

    end_state:
        BLOCK(0x80132704, 2);
        CALL(end(self), 0x8013270C, 2);
        goto back;
    state_3:
        BLOCK(0x80132714, 2);
        CALL(resident_8007A624(self), 0x8013271C);
    back:
        BLOCK(0x8013271C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::indexed_actor

// Each name carries the address that its ROUTINE opens with; keep the two the same when either
// changes.
BODY(stage_d, func_80133444, stage_d::indexed_actor::spawn_indexed_actors());
BODY(stage_d, func_8013259C, stage_d::indexed_actor::behave());
