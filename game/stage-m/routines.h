// Routines and globals of stage M that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_m {

using psx::Routine;

/// The machine actor's two behaviour routines, which install each other through its behaviour word: the driver and
/// the scripted path sequence.
inline constexpr Routine state_machine_driver{0x8010FC1C}, run_path_sequence{0x80110118};
/// (record): stage H's script player, one body with it; stage M calls it the path sequence's set-up, its state
/// 0: nine sub-states that drive the main actor, then the record on the first point of the recorded path.
inline constexpr Routine play_script{0x8010F144};
/// (actor): 1 when the main actor touches the actor, else 0: stage H's proximity test, which stage M calls the
/// contact test.
inline constexpr Routine proximity_test{0x8010C948};
/// (actor): writes the next action kind, the state that runs it and a cleared sub-state: stage H's next-state
/// chooser, which stage M calls the next-action chooser.
inline constexpr Routine choose_state{0x8010CA34};
/// The machine actor's states that have routines of their own, each (actor): states 1, 2 (the dash), 3, 5 and 6. The
/// first and third are stage H's state actor's and go by their names there: stage M calls them its state 1 and state 3
/// routines (the 90-frame wait that stage H calls its pause); stage M's own pause, of random length, is state 4, which
/// the driver runs itself.
inline constexpr Routine warp{0x8010D1F0}, dash_state{0x8010D884}, pause_state_routine{0x8010E0E8},
    retreat_and_spawn_state{0x8010F544}, turn_and_spawn_state{0x8010F9D8};
/// (actor, main actor): stage J's reaction dispatch, one body with it, which stage M calls the machine actor's mode-2
/// routine: one run of its twelve-state sequence each frame.
inline constexpr Routine reaction_dispatch{0x8010E22C};
/// The behaviour routine of the child that the driver's set-up allocates (its parent at +0x10); stage H's ground
/// marker, one body with it.
inline constexpr Routine ground_marker{0x8010EF30};
/// (list-0 entry of kind 102, kind-100 entry): the relation test that stage H's pair pass holds too.
inline constexpr Routine relation_test{0x801092BC};
/// (spawning record, variant: 0 free, else measured, direction flag): makes a rolling object; the object, or 0.
inline constexpr Routine spawn_rolling_object{0x801175B8};
/// (owner, list index): stage H's spawn table routine, one body with it, which stage M calls the spawn-list walker:
/// spawns the entries of one spawn list as the owner's children.
inline constexpr Routine spawn_table{0x8010C310};
/// (controller, followed actor, heading offset): stage H's follow point routine, which moves the follow record toward
/// its point behind the actor.
inline constexpr Routine move_follow_point{0x8010BE80};
/// What the overlay's speed decay takes off the magnitude of an actor's speed each call, stopping at 0; the press-count
/// release and the launch state apply the same rule inline.
inline constexpr s32 speed_decay_step = 224;
/// The behaviour routine that the spawners of the stage's overlay-only objects give their children: an object that
/// rides on the main actor and builds four growing parts until its end condition holds, then takes them apart.
inline constexpr Routine attached_parts_behaviour{0x80114608};
/// Set in the flag byte +0x28 of a child that runs attached_parts_behaviour.
inline constexpr u8 spawned_child_flag = 0x80;
/// (spawning record): makes a ground runner (kind 85) 300 along the x axis of the record's linked frame and counts it
/// in spawned_object_count; the runner, or 0.
inline constexpr Routine spawn_ground_runner{0x80117FD8};

// ---- what the walks over the two object lists hand their entries to ----
/// The kinds of list 0 that the walks serve, and the kind of list 1 that the list-1 walks serve.
struct ListZeroKind {
    enum : s32 { kind_102 = 102, kind_79 = 79, kind_85 = 85 };
};
struct ListOneKind {
    enum : s32 { plank = 8 };
};
/// (record, entry): the record's contact with an entry of list 0 of kind 85.
inline constexpr Routine kind_85_contact{0x8010A93C};
/// (record, entry): the record against an entry of list 0 of kind 79.
inline constexpr Routine actor_against_kind_79_entry{0x8010A3D0};
/// (chain record, entry): a record of the primary chain against the same entry.
inline constexpr Routine chain_record_against_kind_79_entry{0x8010A550};
/// (object): the countdown call: hands the id table's word for the object's countdown byte +0x5E, with its
/// linked word +0xC0, to the resident program, then calls resident_80074590.
inline constexpr Routine countdown_call{0x80117720};
/// (record, entry of list 0 of kind 102): the reaction of one record to an object record, stage H's routine.
inline constexpr Routine react_to_object_record{0x801093F4};
// ---- the request word that the phase dispatcher and the request handlers take ----
/// In a record's `request_word` (+0x6A): bit 15 marks a pending request, bits 8 to 11 give its request code.
inline constexpr u16 request_pending = 0x8000, request_code_bits = 0x0F00;
/// Code 7 puts the record into a fixed state (byte +0 = 3, main state 2, state 5); code 9 sets its direction byte from
/// its heading and hands it to resident_80022D08. Any other code is dropped.
inline constexpr u32 request_code_7 = 0x0700, request_code_9 = 0x0900;
/// The phase dispatcher's code 7 writes 3 to main_actor's phase index (+0); the request handlers write the same 3 to
/// their record's byte +0 under a name of their own.
inline constexpr u8 requested_phase_index = 3, requested_main_state = 2, requested_state = 5;
// ---- the three phase routines that the phase dispatcher runs each frame ----
/// (): the records of the primary chain against list 0.
inline constexpr Routine pair_chain_with_list_zero{0x8010AE50};
/// (): the records of the primary chain against list 1.
inline constexpr Routine pair_chain_with_list_one{0x8010B010};
/// (): the entries of list 0 against those of list 1.
inline constexpr Routine pair_list_zero_with_list_one{0x8010ACA8};

// The plank contacts, each (record, plank: a list-1 object of kind 8, the plank's pose: its word +0xC0).
/// The plank made solid for an actor: landing on it, hitting its lower face, pushed off a steep one's side.
inline constexpr Routine make_plank_solid{0x80109630};
/// A primary-chain record against the plank: the record may be pushed below it, the plank is given a speed, and the
/// calling walk ends.
inline constexpr Routine chain_record_meets_plank{0x80109ACC};
/// The actor's hand against a plank's ends: 1 when it took hold (the calling walk then ends), else 0.
inline constexpr Routine grab_plank{0x80109F7C};
/// A list-0 entry set on a plank's line when it lies close enough to it.
inline constexpr Routine support_on_plank{0x8010A6E0};

}  // namespace stage_m
