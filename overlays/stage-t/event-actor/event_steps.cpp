// The sequenced event actor's sequence, one handler a frame: a delay, a wait on the resident program that asks for
// the companion, the tag change wait and the tag return wait on main_actor +0x2A, which sets object_gate_byte, and a
// final resident wait, after which four progress values are written.
#include "game/stage_objects.h"
#include "overlays/stage-t/event-actor/event_actor.h"

namespace stage_t::event_actor {
namespace {

/// What the two stages' copies read apart: the handlers' code addresses by step, and the halfword for 0x800BF83A.
struct EventStepStage {
    Table<u32> event_step_table;
    u16 halfword_83A;
};

constexpr u32 steps_in_sequence = 6;

/// The delay is counted down to -1, so it lasts one frame more than this.
constexpr u16 delay_start = 15;
constexpr s32 tag_return_call_a0 = 23, tag_return_call_a2 = 15;
/// What the final resident wait writes to 0x1F800236, 0x800BF839 and 0x800BF80F.
constexpr u8 final_1F800236 = 1, final_800BF839 = 1, final_800BF80F = 2;

/// a0: the actor. Called by the behaviour routine on every running frame of variant 0. No result.
Answer step_event_sequence(EventStepStage stage) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EventActor> self{s0};
    constexpr Int step{v1}, result{v0}, delay{v0}, own_tag{v0}, main_tag{v1};

    ROUTINE(0x8010A840, 9) {
        frame.open();
        self = a0;
        step = self->event_step();
        if (u32(step) >= steps_in_sequence) goto out;  // the sequence is over
        BLOCK(0x8010A864, 7);
        JUMP(stage.event_step_table[step], v0)
        CASE(0x8010A880, 4) {
            self->delay_counter() = delay_start;
            goto advance;
        }
        CASE(0x8010A890, 8) {
            delay = self->delay_counter() - 1;
            self->delay_counter() = delay;
            if (s16(delay) != -1) goto out;
            BLOCK(0x8010A8B0, 2);
            goto advance;
        }
        CASE(0x8010A8B8, 2) {
            CALL(resident_80072F14(self), 0x8010A8C0, 2);  // the first resident wait: nonzero ends it
            if (result == 0) goto out;
            BLOCK(0x8010A8C8, 4);
            self->companion_sub_state() = companion_requested;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            goto advance;
        }
        CASE(0x8010A8D8, 6) {
            // The tag change wait: the main actor's tag byte differs from the actor's.
            own_tag = self->tag_byte();
            main_tag = main_actor->tag_byte();
            if (own_tag == main_tag) goto out;
        advance:
            BLOCK(0x8010A8F0, 5);
            ++self->event_step();
            goto out;
        }
        CASE(0x8010A904, 6) {
            // The tag return wait: the tags are equal again, and the main actor's +5 is 0.
            own_tag = self->tag_byte();
            main_tag = main_actor->tag_byte();
            if (own_tag != main_tag) goto out;
            BLOCK(0x8010A91C, 5);
            if (main_actor->byte_05() != 0) goto out;
            BLOCK(0x8010A930, 10);
            ++self->event_step();
            object_gate_byte = object_gate_2;
            if (self->byte_BF() == 0) goto out;
            BLOCK(0x8010A958, 3);
            CALL(resident_80074590(tag_return_call_a0, 0, tag_return_call_a2), 0x8010A964, 2);
            goto out;
        }
        CASE(0x8010A96C, 2) {
            CALL(resident_80072E60(self), 0x8010A974, 2);  // the final resident wait: nonzero ends it
            if (result == 0) goto out;
            BLOCK(0x8010A97C, 13);
            ++self->event_step();
            scratch_1F800236 = final_1F800236;
            progress_800BF839 = final_800BF839;
            progress_800BF80F = final_800BF80F;
            progress_800BF83A = stage.halfword_83A;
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
