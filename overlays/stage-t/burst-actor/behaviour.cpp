// Stage T's burst actor and its pieces: the behaviour routine that both run. Once the burst has happened, a progress
// byte sends a newly set-up burst actor straight to its done state.
#include "game/burst_actor.h"
#include "game/compare_tree.h"
#include "game/progress.h"

namespace stage_t::burst {
namespace {

using namespace burst_actor;
using namespace stage_objects;

constexpr Routine spawn_pieces{0x8010B06C};
constexpr SetUpConstants set_up_constants{400, 1100, 320, 640};
constexpr s16 piece_end_height = -12864;

// Takes the actor in a0. The main state is read once on entry, so a state that a branch writes
// here is acted on at the next call.
Answer burst_actor_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<BurstActor> self{s0};
    constexpr Int state{s1}, one{s2};

    ROUTINE(0x8010AD64, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == run_state) goto run;
        RUN(0x8010AD8C, 0x8010ADB0, section::pass_byte_tree_of_four(state));
        SELECT(state)
        WHEN(set_up_state) goto set_up;
        WHEN(burst_state) goto burst;
        WHEN(done_state) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010ADB8, 4);
        // Pieces must skip the progress test: they are spawned after burst_done is set and run
        // this same routine, so without this check they would go straight to done_state.
        if (self->piece_index() != burst_actor_index) goto call_80051B70;
        BLOCK(0x8010ADC8, 4);
        if (burst_done == 0) goto call_80051B70;
        BLOCK(0x8010ADD8, 2);
        self->main_state() = done_state;
        goto leave;
    call_80051B70:
        BLOCK(0x8010ADE0, 6);
        // The spawner numbers the pieces of a row 1 to 3, so they pass 2 to 4 here.
        CALL(resident_80051B70(self, call_80051B70_a1, self->piece_index() + 1), 0x8010ADF8, 2);
        if (v0 != 0) goto leave;  // tried again on the next call
        BLOCK(0x8010AE00, 11);
        start_set_up(self);
        if (self->piece_index() != burst_actor_index) goto set_up_piece;
        BLOCK(0x8010AE2C, 12);
        set_up_burst_actor(self, u8(one), set_up_constants);
        goto call_80051844;
    set_up_piece:
        RUN(0x8010AE5C, 0x8010AEE8, set_up_piece(self));
        goto call_80051844;

    run:
        RUN(0x8010AF18, 0x8010AFF0, run_state_frame(self, one, piece_end_height));
        if (!passed()) goto leave;  // the burst actor
    // Both set-up paths also jump here, so an actor gets this call in the same pass in which its
    // set-up succeeds.
    call_80051844:
        JOIN(0x8010AFF8, 2);
        CALL(resident_80051844(self), 0x8010B000, 2);
        goto leave;

    burst:
        BLOCK(0x8010B008, 3);
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x8010B014, 8);
        // Leaving burst_state at once keeps the spawn below from running again on the next call.
        self->main_state() = done_state;
        self->kind_active_byte() = ActorFlag::flag_0x02;
        burst_done = one;
        // Asks for twelve pieces, placed from this actor's x, y and z. One that cannot be
        // allocated is dropped, not retried.
        CALL(spawn_pieces(self), 0x8010B034, 4);
        CALL(resident_80074590(burst_call_a0, burst_call_a1, 0), 0x8010B044, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010B04C, 2);
        CALL(resident_8007A624(self), 0x8010B054);
    leave:
        BLOCK(0x8010B054, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::burst

// The spawner's stage T entry writes this address, 0x8010AD64, into its pieces as their behaviour,
// so the two must agree.
BODY(stage_t, func_8010AD64, stage_t::burst::burst_actor_behaviour());
