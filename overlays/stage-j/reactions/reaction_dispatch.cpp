// The routine of the state actor's reaction state: it leaves to the reaction that the actor's reaction kind names,
// and every frame of the state ends in its tail, which clears the frame's contact bytes and, on a frame that no
// reaction has held, hands the actor to the closing resident calls.
#include "game/services.h"
#include "game/stage_h_state_actor.h"

namespace stage_j::reactions {
namespace {

using stage_h::state_actor::StateActor;

/// What each overlay that holds the routine has of its own: the reaction table by kind and the spin reaction's step
/// table, both in its data.
struct ReactionTables {
    Table<u32> reactions;
    Table<u32> spin_steps;
};
constexpr u32 reaction_kinds = 12;
/// `frame_flag` after the closing calls have run in this frame.
constexpr u8 frame_closed = 1;

/// The state actor in the reaction state; `running_state` is the reaction kind.
constexpr Ref<StateActor> self{s2};
/// The main actor, which the knock-up and capture reactions read and move.
constexpr Int other{s3};

/// a0: the state actor, a1: the main actor. One frame of main state 2.
Answer react(ReactionTables tables) {
    constexpr Frame frame{56, 32, s2, ra, s3, s1, s0};
    constexpr Int kind{v1}, held{v0};

    STORES(0x8010D890, 0x8010D898, 0x8010D89C, 0x8010D8A0, 0x8010D8A4,  // the frame
           0x8010E544, 0x8010E548, 0x8010E550, 0x8010E560);             // the frame tail
    ROUTINE(0x8010D88C, 12) {
        frame.open();
        self = a0;
        kind = self->running_state();
        other = a1;
        if (u32(kind) >= reaction_kinds) goto frame_tail;
        BLOCK(0x8010D8BC, 8);
        JUMP_OUT(tables.reactions[u32(kind)], v0)
        END_JUMP

        // Every frame ends here: the contact bytes last one frame, and a frame that no reaction has held closes
        // with the resident calls.
    frame_tail:
        BLOCK(0x8010E540, 5);
        held = self->frame_flag();
        self->selector() = 0;
        self->floor_flag() = 0;
        self->wall_flag() = 0;
        if (held != 0) goto leave;
        BLOCK(0x8010E554, 2);
        CALL(submit_actor(self), 0x8010E55C, 4);
        self->frame_flag() = frame_closed;
        CALL(animate_actor(self), 0x8010E56C, 2);
        CALL(update_jointed_model(self), 0x8010E574);
    leave:
        BLOCK(0x8010E574, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::reactions

BODY(stage_j, func_8010D88C, stage_j::reactions::react({{0x801090CC}, {0x801090FC}}));
BODY(stage_l, func_8010DD90, stage_j::reactions::react({{0x80109100}, {0x80109130}}));
BODY(stage_m, func_8010E22C, stage_j::reactions::react({{0x801090E0}, {0x80109110}}));
BODY(stage_o, func_8010F504, stage_j::reactions::react({{0x801090EC}, {0x8010911C}}));
