// The sequenced event actor's sequence, one handler a frame: a delay, a wait on the resident program that asks for
// the companion, the main actor leaving the actor's zone and coming back to it, which gates the objects, and a last
// wait on the resident program, after which the area is left.
#include "game/kind_table_object.h"
#include "game/stage_objects.h"
#include "overlays/stage-t/event-actor/event_actor.h"

namespace stage_t::event_actor {
namespace {

/// What the two stages' copies read apart: the handlers' code addresses by step, and where the area is left for.
struct EventStepStage {
    Table<u32> step_handlers;
    u16 destination;  // area_number in the high byte, area_section in the low
};

constexpr u32 steps_in_sequence = 6;

/// The delay is counted down to -1, so it lasts one frame more than this.
constexpr u16 delay_frames = 15;
constexpr s32 return_call = 23, return_call_third = 15;
/// How the area is left once the sequence is over: the manner and the screen change.
constexpr u8 exit_manner = 1, exit_transition_style = 1, exit_transition_state = 2;

/// a0: the actor. Called by the behaviour routine on every running frame of variant 0. No result.
Answer step_event_sequence(EventStepStage stage) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EventActor> self{s0};
    constexpr Int step{v1}, result{v0}, delay{v0}, own_zone{v0}, main_zone{v1};

    ROUTINE(0x8010A840, 9) {
        frame.open();
        self = a0;
        step = self->event_step();
        if (u32(step) >= steps_in_sequence) goto out;  // the sequence is over
        BLOCK(0x8010A864, 7);
        JUMP(stage.step_handlers[step], v0)
        CASE(0x8010A880, 4) {
            self->delay() = delay_frames;
            goto advance;
        }
        CASE(0x8010A890, 8) {
            delay = self->delay() - 1;
            self->delay() = delay;
            if (s16(delay) != -1) goto out;
            BLOCK(0x8010A8B0, 2);
            goto advance;
        }
        CASE(0x8010A8B8, 2) {
            CALL(resident_80072F14(self), 0x8010A8C0, 2);  // the first resident wait: nonzero ends it
            if (result == 0) goto out;
            BLOCK(0x8010A8C8, 4);
            self->companion_state() = companion_requested;
            self->flags() = ActorFlag::active;
            goto advance;
        }
        CASE(0x8010A8D8, 6) {
            // Waits for the main actor to leave the actor's zone.
            own_zone = self->zone();
            main_zone = main_actor->tag_byte();
            if (own_zone == main_zone) goto out;
        advance:
            BLOCK(0x8010A8F0, 5);
            ++self->event_step();
            goto out;
        }
        CASE(0x8010A904, 6) {
            // Waits for it to come back, and to be in its first state.
            own_zone = self->zone();
            main_zone = main_actor->tag_byte();
            if (own_zone != main_zone) goto out;
            BLOCK(0x8010A91C, 5);
            if (main_actor->state() != 0) goto out;
            BLOCK(0x8010A930, 10);
            ++self->event_step();
            object_gate_byte = object_gate_2;
            if (self->sound_cue() == 0) goto out;
            BLOCK(0x8010A958, 3);
            CALL(resident_80074590(return_call, 0, return_call_third), 0x8010A964, 2);
            goto out;
        }
        CASE(0x8010A96C, 2) {
            CALL(resident_80072E60(self), 0x8010A974, 2);  // the final resident wait: nonzero ends it
            if (result == 0) goto out;
            BLOCK(0x8010A97C, 13);
            ++self->event_step();
            transition_byte = exit_transition_style;
            boundary_request = exit_manner;
            transition_state = exit_transition_state;
            boundary_request_code = stage.destination;
        }
        END_JUMP

    out:
        JOIN(0x8010A9B0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::event_actor

BODY(stage_t, func_8010A840, stage_t::event_actor::step_event_sequence({{0x801090D8}, 0x0614}));
BODY(stage_u, func_8010A3F4, stage_t::event_actor::step_event_sequence({{0x801090C4}, 0x0405}));
