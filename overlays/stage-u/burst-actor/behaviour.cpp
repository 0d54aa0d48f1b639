// Stage U's burst actor and its pieces: the behaviour routine that both run. Unlike stage T's, it uses no progress
// byte: the burst actor always runs its set-up.
#include "game/burst_actor.h"
#include "game/compare_tree.h"

namespace stage_u::burst {
namespace {

using namespace burst_actor;
using namespace stage_objects;

constexpr Routine spawn_pieces{0x8010ABE8};
constexpr SetUpConstants set_up_constants{600, 1200, 320, 640};
constexpr s16 piece_end_height = -4600;

// a0: the burst actor or one of its pieces. The main state is read once at entry, so a state
// stored during a call is acted on at the next call; a state outside the four handled here does
// nothing.
Answer burst_actor_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<BurstActor> self{s1};
    constexpr Int state{s0}, one{s2};

    ROUTINE(0x8010A918, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == run_state) goto run;
        RUN(0x8010A93C, 0x8010A960, section::pass_byte_tree_of_four(state));
        SELECT(state)
        WHEN(set_up_state) goto set_up;
        WHEN(burst_state) goto burst;
        WHEN(done_state) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010A968, 6);
        // The third argument is the piece index plus one, so index 3 hands over 4. A nonzero
        // answer leaves before start_set_up and the stores after it.
        CALL(resident_80051B70(self, call_80051B70_a1, self->piece_index() + 1), 0x8010A980, 2);
        if (v0 != 0) goto leave;  // the set-up is tried again on the next call
        BLOCK(0x8010A988, 10);
        start_set_up(self);
        // Both kinds share the steps up to here; the index alone tells the burst actor from a
        // piece.
        if (self->piece_index() != burst_actor_index) goto set_up_piece;
        BLOCK(0x8010A9B0, 12);
        set_up_burst_actor(self, u8(one), set_up_constants);
        goto call_80051844;
    set_up_piece:
        RUN(0x8010A9E0, 0x8010AA6C, set_up_piece(self));
        goto call_80051844;

    run:
        RUN(0x8010AA9C, 0x8010AB74, run_state_frame(self, one, piece_end_height));
        if (!passed()) goto leave;  // the burst actor
    // Both set-up branches and a run frame that passed end in this call; the burst and done states
    // skip it.
    call_80051844:
        JOIN(0x8010AB7C, 2);
        CALL(resident_80051844(self), 0x8010AB84, 2);
        goto leave;

    burst:
        BLOCK(0x8010AB8C, 3);
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x8010AB98, 6);
        // done_state is stored before spawn_pieces runs, so the callee already finds it in the
        // actor. Unless a callee changes it, the next call goes to resident_8007A624 and the
        // pieces are spawned once.
        self->main_state() = done_state;
        self->kind_active_byte() = ActorFlag::flag_0x02;
        CALL(spawn_pieces(self), 0x8010ABB0, 4);
        CALL(resident_80074590(burst_call_a0, burst_call_a1, 0), 0x8010ABC0, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010ABC8, 2);
        CALL(resident_8007A624(self), 0x8010ABD0);
    leave:
        BLOCK(0x8010ABD0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::burst

BODY(stage_u, func_8010A918, stage_u::burst::burst_actor_behaviour());
