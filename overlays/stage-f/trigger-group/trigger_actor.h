// Stage F's trigger actors: the record that they share, the main actor's trigger code that they answer, and the
// calls of their sequences.
#pragma once

#include "game/game.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/sequence_phase.h"

namespace stage_f_trigger_group {

using stage_f::SequencePhase;

/// An actor of the group. Its byte +3 is its trigger number; `linked` is the linked object that its sequence starts,
/// chosen by that number, and ends by writing `linked_ended` into its state byte +4.
struct TriggerActor : Actor {
    FIELD(u8, trigger_number, 0x03)
    FIELD(u8, step_state, 0x05)  // of the watch and switch-over steps, and the state of the branching machine
    FIELD(Ptr<Actor>, linked, 0x14)
    FIELD(s16, opening_timer, 0x42)
    FIELD(u8, byte_46, 0x46)
    FIELD(s16, half_50, 0x50)              // set to 1024 before the opening's start call
    FIELD(s16, heading_copy, 0x5A)         // receives the heading at set-up
    FIELD(u8, cue_switch, 0xBF)            // nonzero: cue 23 goes to resident_80074590
    FIELD(Ptr<Part>, second_record, 0xC0)  // the actor's second record, handed to resident_80051B04
};

/// The main actor's trigger_code: the kind in the top four bits, the actor's trigger number in
/// the low five.
inline constexpr u16 trigger_kind_mask = 0xF000, group_trigger_kind = 0x2000, trigger_number_mask = 0x1F;
inline constexpr u8 linked_ended = 2;
inline constexpr int linked_start_a1 = 2;
inline constexpr s16 no_linked_object = -1;
/// The start table: for each trigger number the number that starts its linked object, or no_linked_object.
inline constexpr Table<s16> start_table{0x801330E0};
/// What a routine of the group whose state is past its table leaves in v0.
inline constexpr u32 past_table_answer = 0x80110000;

inline Call start_linked(s32 n) { return resident_8007E038(n, linked_start_a1); }

inline bool is_group_kind(u16 code) { return (code & trigger_kind_mask) == group_trigger_kind; }

/// The group's sequences, as the dispatcher, the branching machine and the step routines call them.
inline constexpr Routine six_step_sequence{0x801199C0}, timed_trigger{0x80119C84}, gated_sequence{0x80119DA0},
    branching_machine{0x80119F74}, second_six_step_sequence{0x8011A174};

/// The watch step's states, in `step_state`, and its sub-states, in `sub_state` while it watches.
enum WatchState : u8 { watching_trigger, running_gated };
enum WatchSubState : u8 { untriggered, triggered };
/// The switch-over step's states, in `step_state`.
enum SwitchState : u8 { running_timed_trigger, running_six_steps, waiting_for_gate_byte };
/// What the watch step passes resident_8004ED94 in a0 when the trigger test passes.
inline constexpr int watch_8004ED94_a0 = 43;

}  // namespace stage_f_trigger_group

namespace stage_f_trigger_group {

/// The trigger test: the main actor's trigger code holds the group's kind and this actor's number, and its busy byte
/// is 0. Ends the caller's block and takes two of 4 after it; RUN(first, first + 0x10, ...). A failed test leaves
/// in v0 the trigger number, or, when only the busy byte fails it, that byte, or 1 where `busy_answers_one`.
template <bool busy_answers_one = false>
Answer trigger_test(Ref<TriggerActor> self, Ref<MainActor> main) {
    constexpr Int number{v0}, kind{v1};

    SECTION(0) {
        number = main->trigger_code();
        kind = number & trigger_kind_mask;
        number = number & trigger_number_mask;
        if (kind != group_trigger_kind) return done(false);
        BLOCK(0x00, 4);
        if (number != self->trigger_number()) return done(false);
        BLOCK(0x10, 4);
        if constexpr (busy_answers_one) {
            kind = main->busy();
            number = 1;
            if (kind != 0) return done(false);
        } else {
            if ((number = main->busy()) != 0) return done(false);
        }
        return done(true);
    }
}

}  // namespace stage_f_trigger_group
