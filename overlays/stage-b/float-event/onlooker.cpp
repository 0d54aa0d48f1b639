// The talker who stands by the performers. He speaks when the event cues him, and at other times when spoken to.
#include "overlays/stage-b/float-event/float_event.h"
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::float_event {
namespace {

using namespace placed_event_actors;

// Takes one actor through set-up, running and release, and lets variant 0 hold conversations.
// onlooker picks the work by main_state; while running it calls conversation_step before it clears
// the actor's event. conversation_step keeps its place in state and sub_state: waiting starts a
// script, speaking follows it to its end. It shares event_step with the event, looking there for
// talker_cued and writing talker_done back once progress_800BFAC3 is set.
enum State { waiting, speaking };
// The order counts: ++sub_state turns a finished greeting, 0, into last_speech, 1. The event
// script starts at last_speech, so no reply follows it.
enum Speech { greeting, last_speech };
/// Values of script_choice.
enum Reply { before_event = 8, after_event = 10, after_boundary_done = 11, with_area_bit = 12 };

constexpr int part_count = 15, model_slot = 31, spoken_to = 3;

/// The two variants of the jointed model, by the area bit.
constexpr Address area_bit_clear_variant = 0x8013FDBC, area_bit_set_variant = 0x8013FE34;
constexpr Address greeting_script = 0x801421C8, reply_script = 0x801421D8, event_script = 0x801421FC;
constexpr Routine converse{0x8013945C};

constexpr Frame frame{32, 16, s0, s1, ra};

// The first match wins, so the area bit matters only once the event has reached performers_at_play
// and progress_800BF8CD equals progress_done. With both true and the bit set, the answer is 12;
// with the bit clear, 11.
Reply choose_reply() {
    if (event_step < performers_at_play) return before_event;
    if (progress_800BF8CD != progress_done) return after_event;
    return area_bit_set() ? with_area_bit : after_boundary_done;
}

void start_speaking(Ptr<Actor> self, Speech speech) {
    mark_script_playing(self);
    self->sub_state() = speech;
    ++self->state();
}

Answer conversation_step() {
    constexpr Ref<Actor> self{s1};
    constexpr Int state{s0}, in_view{v0};

    ROUTINE(0x8013945C, 11) {
        frame.open();
        self = a0;
        SELECT(state = self->state())
        WHEN(waiting) {
            BLOCK(0x80139490, 2);
            CALL(test_visibility(self), 0x80139498, 2);
            // Out of view, the two calls at run are skipped as well, and a spoken_to event is
            // lost, because onlooker clears it in the same run.
            if (!in_view) goto finish;
            BLOCK(0x801394A0, 11);
            // The cue outranks talk: at talker_cued a spoken_to event is not looked at. With
            // progress_800BFAC3 set the step moves on without a speech. Otherwise the event script
            // starts, and starts again after a return to waiting if the cue still stands and the
            // flag is still zero.
            if (event_step != talker_cued) {
                if (self->event() != spoken_to) goto run;
                BLOCK(0x80139508, 3);
                CALL(resident_80042354(1, 1), 0x80139514, 4);
                CALL(start_sequence_table(self, greeting_script), 0x80139524, 6);
                start_speaking(self, greeting);
            } else if (progress_800BFAC3) {
                event_step = talker_done;
            } else {
                BLOCK(0x801394CC, 4);
                CALL(start_sequence_table(self, event_script), 0x801394DC, 7);
                start_speaking(self, last_speech);
            }
        }
        WHEN(speaking) {
            BLOCK(0x8013953C, 3);
            self->visible() = true;
            CALL(resident_80077E7C(self), 0x80139548, 4);
            if (!script_finished(self)) goto run;
            BLOCK(0x80139558, 6);
            SELECT(self->sub_state())
            WHEN(greeting) {
                BLOCK(0x80139570, 20);
                self->script_choice() = choose_reply();
                CALL(start_sequence_table(self, reply_script), 0x801395D4, 6);
                mark_script_playing(self);
                ++self->sub_state();
            }
            WHEN(last_speech) self->state() = waiting;
        }
    run:
        BLOCK(0x801395F0, 2);
        CALL(resident_80041098(self), 0x801395F8, 2);
        CALL(resident_8004190C(self), 0x80139600);
    finish:
        BLOCK(0x80139600, 5);
        return frame.ret();
    }
}

constexpr Ref<Actor> self{s0};

/// Any other variant is an extra that stays where it was spawned and says nothing.
bool has_speaking_part() { return self->variant() == 0; }

void take_post() {
    self->fine_x() = 2478 * 0x10000;
    self->fine_y() = -11329 * 0x10000;
    self->fine_z() = 13282 * 0x10000;
    self->rest_value() = 0;
    self->zone() = 25;
    self->heading() = 0;
}

Answer set_up() {
    constexpr Int variant{v1};

    SECTION(0x8013966C) {
        BLOCK(0x8013966C, 16);
        a3 = area_bit_set() ? area_bit_set_variant : area_bit_clear_variant;  // the area bit before the models
        CALL(resident_800519E0(self, part_count, resource_ptr_table[model_slot], a3), 0x801396B4, 2);
        // A nonzero result leaves main_state as it is, so set-up is tried again from the top on
        // the next run.
        if (v0) return done();
        BLOCK(0x801396BC, 7);
        self->resource() = resource_ptr_table[resource_slot];
        CALL(resident_object_set_state_table(self, character_motions, common_script_800A3D18), 0x801396D8, 32);
        variant = self->variant();  // read before the stores that follow
        self->flags() = set_up_flags;
        self->reach() = 85;
        self->half_82() = 170;
        self->vertical_offset() = 144;
        self->flags_0B() = 0;
        self->height() = 304;
        self->event() = 0;
        self->contact() = 0;
        self->rotation_z() = 0;
        self->heading() = 0;
        self->rotation_x() = 0;
        // This must precede the next call, which is passed the rest_value set here. Other variants
        // keep the position and rest_value they came with, though their heading was cleared above.
        if (variant == 0) take_post();  // it has the speaking part
        CALL(resident_80041718(self, self->rest_value(), 0), 0x80139758, 5);
        ++self->main_state();
        return done();
    }
}

Answer onlooker() {
    ROUTINE(0x80139614, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) RUN(0x8013966C, 0x80139758, set_up());
        WHEN(Life::running) {
            BLOCK(0x8013976C, 6);
            if (has_speaking_part()) CALL(converse(self), 0x80139784);
            BLOCK(0x80139784, 6);
            if (self->visible()) CALL(resident_800518FC(self), 0x8013979C);
            BLOCK(0x8013979C, 2);
            // An event lasts for one run. Left standing, a single talk would start the greeting
            // again as soon as the actor was back in waiting.
            self->event() = 0;
        }
        WHEN(Life::released) {
            BLOCK(0x801397A4, 2);
            CALL(release_actor(self), 0x801397AC);
        }
        BLOCK(0x801397AC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::float_event

BODY(stage_b, func_8013945C, float_event::conversation_step());
BODY(stage_b, func_80139614, float_event::onlooker());
