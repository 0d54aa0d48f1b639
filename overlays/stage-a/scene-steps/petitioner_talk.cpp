// A talk with the petitioner: a greeting, then the script of its current topic.
#include "game/game.h"

namespace {

/// Values of `selector`.
enum Topic { request, reminder, hand_over, thanks };
// One talk goes round these states: await_address moves on to greeting, open_topic to talking, and
// close_topic or end_talk back to waiting. The topic in selector outlasts the round and decides
// what the next talk is about.
enum State { waiting, greeting, talking };

constexpr int addressed = 3;     // in the event byte
constexpr int requested = 0x40;  // in fourth_counted_byte
constexpr int script_ended = 255;
// Indexed by selector, so its entries must stay in the order of Topic.
constexpr Table<Address> topic_scripts{0x80147E24};

// The ways into end_talk.
constexpr Address note_request = 0x8013CBA0, next_topic = 0x8013CBB8, keep_talking = 0x8013CBCC;

constexpr Frame frame{24, 16, s0, ra};
constexpr Int result{v0};

Answer await_address() {
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8013CAC0, 8) {
        frame.open();
        self = a0;
        if (self->event() == (result = addressed)) {
            BLOCK(0x8013CAE0, 2);
            CALL(resident_80042354(1, 1), 0x8013CAE8, 4);
            CALL(start_sequence_table(self, second_trigger_sequence), 0x8013CAF8, 3);
            self->script_status() = ScriptStatus::started;
            self->state() = result = greeting;
        }
        JOIN(0x8013CB04, 4);
        return frame.ret();
    }
}

Answer open_topic() {
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8013CB14, 8) {
        frame.open();
        self = a0;
        // Until the greeting's script has ended, a call changes nothing here.
        if (self->script_flags() == (result = script_ended)) {
            BLOCK(0x8013CB34, 7);
            CALL(start_sequence_table(self, topic_scripts[self->selector()]), 0x8013CB50, 4);
            self->state() = talking;
            self->script_status() = result = ScriptStatus::started;
        }
        JOIN(0x8013CB60, 4);
        return frame.ret();
    }
}

// The routines below make no calls, so the actor can stay in a0 and needs no saved register or
// frame.
constexpr Ref<Actor> self{a0};

Answer close_topic() {
    // Both share one register, so the script flags must be tested before the topic is loaded over
    // them.
    constexpr Int script_flags{v1}, topic{v1};

    ROUTINE(0x8013CB70, 4) {
        script_flags = self->script_flags();
        if (script_flags != (result = script_ended)) return leave(keep_talking);
        BLOCK(0x8013CB80, 4);
        topic = self->selector();
        result = hand_over;
        // Request and hand-over go on through end_talk and move to the next topic. Reminder and
        // thanks fall through with selector unchanged, so they repeat at the next talk.
        if (topic == request) return leave(note_request);
        BLOCK(0x8013CB90, 2);
        if (topic == hand_over) return leave(next_topic);
        BLOCK(0x8013CB98, 2);
        self->state() = waiting;
        return ret();
    }
}

// Three ways in, each running on to the end. From the top it notes the request and moves the topic
// from 0 to 1; from next_topic it only moves it, as from 2 to 3; from keep_talking it changes
// nothing.
Answer end_talk() {
    ROUTINE(0x8013CBA0, 13) {
        fourth_counted_byte |= requested;
        ENTRY(0x8013CBB8, 7);
        self->selector() = result = self->selector() + 1;
        self->state() = waiting;
        ENTRY(0x8013CBCC, 2);
        return ret();
    }
}

/// A script step: goes on to the hand-over if the main actor has the item.
Answer look_for_item() {
    constexpr Int topic{v0};

    ROUTINE(0x8013CBD4, 5) {
        topic = hand_over;
        if (!progress_800BFB59) {
            BLOCK(0x8013CBE8, 2);
            return ret(2);
        }
        BLOCK(0x8013CBF0, 3);
        // close_topic reads the selector when the script ends, so a change made during the
        // reminder already counts there: the talk closes as a hand-over and the next topic is
        // thanks.
        self->selector() = topic;
        return ret(3);
    }
}

}  // namespace

BODY(stage_a, func_8013CAC0, await_address());
BODY(stage_a, func_8013CB14, open_topic());
BODY(stage_a, func_8013CB70, close_topic());
BODY(stage_a, func_8013CBA0, end_talk());
BODY(stage_a, func_8013CBD4, look_for_item());
