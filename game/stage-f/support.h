// Stage F's support routines that several of its actor kinds call by address: the gates, the ground probes and the
// moves along a heading.
#pragma once

#include "game/services.h"

namespace stage_f {

/// (): nonzero when the main actor's flags or the progress flags open the gate, which it then announces.
inline constexpr Routine gate_query{0x80130CF8};
/// (mode): begins the scripted scene that a gated sequence plays in, in the mode that the gate chooses.
inline constexpr Routine begin_gated_scene{0x80130D80};
/// (actor, probe): one step along the heading at the actor's speed; with probe, nonzero when the step met a wall.
inline constexpr Routine step_ahead{0x80130E20};
/// (actor): with Actor::reach and the height (+0x86 less +0x84), the point ahead along the heading is kept out of the
/// walls, moving the actor with it; 1 when it was pushed.
inline constexpr Routine probe_ahead{0x80130EBC};
/// (actor): Actor::contact, probed afresh below the actor when it is 0.
inline constexpr Routine probe_contact{0x80130F50};
/// probe_contact as stage G holds it.
inline constexpr Routine stage_g_probe_contact{0x8010A868};
/// (actor): puts the actor on the ground below it, trying upward from 128 above; nonzero when it found ground.
inline constexpr Routine search_ground_height{0x80130BA4};
/// (actor): nonzero when the actor is in view and no object holds the triggers; it then animates the actor.
inline constexpr Routine take_trigger{0x80130CB0};
/// (): the gate query that reads only the main actor's flags.
inline constexpr Routine main_actor_gate_query{0x80130D44};
/// (mode): begin_gated_scene for a gate that only the main actor's flags open.
inline constexpr Routine begin_main_actor_gated_scene{0x80130DD8};
/// (actor): one frame of a walk inside the rectangle of the area record at its companion word.
inline constexpr Routine area_walk{0x8011F190};
/// (actor): the flags, resource, dimensions and cleared event bytes that most of stage F's actors start with.
inline constexpr Routine give_actor_basics{0x80120004};
/// (parent, index): a hopping child at the parent's first point, with the index in its byte +3; 0 when none was free.
inline constexpr Routine spawn_hopping_child{0x80127358};
/// (carrier, variant): the object that the carrier carries, swings and throws, or 0 when no record was free.
inline constexpr Routine spawn_thrown_object{0x8012C104};
/// (parent, selector): a child that runs its own behaviour under that selector and clears it when it is through, or 0.
inline constexpr Routine spawn_selector_child{0x8012C770};
/// The two-variant scripted actor's behaviour, which it installs in itself and the route actor in its companion.
inline constexpr Routine two_variant_scripted_behaviour{0x8012B1B4};

/// The state table that most of stage F's scripted and sequence actors run their sequences with.
inline constexpr Address stage_f_state_table = 0x8014005C;
/// The sprite table that stage F's sprite actors hand to attach_sprite.
inline constexpr Address stage_f_sprite_table = 0x8013FF68;
/// A sequence table of overlay data: the first sequence of a gated actor, which the three-phase event plays as its
/// plain sequence.
inline constexpr Address sequence_8013F730 = 0x8013F730;
/// The sequence that the four-variant actor and the six-routine actor play early on, before their gate opens.
inline constexpr Address sequence_8013F780 = 0x8013F780;
/// (actor): times the actor's step effects; the moving and drifting states of the actor set call it each frame.
inline constexpr Routine effect_step_timer{0x8010D6A8};
/// The part table that the four-routine actor and the progress-routine actor set their figures up with.
inline constexpr Address routine_actor_parts = 0x80131AC8;
/// The first and the plain sequences of the four-routine actor, which the progress-routine actor plays too.
inline constexpr Address routine_actor_first_sequence = 0x80135118, routine_actor_plain_sequence = 0x80135168;
/// The sequence that the value acceptor plays when it is touched and the mode-cycling object plays as it opens.
inline constexpr Address touch_sequence = 0x801333F0;

/// A cue that some actors wait on and write: 1, 8 and 10 start their sequences.
inline constexpr Cell<u8> sequence_cue{0x800BF9D8};
/// A progress byte whose end (255) hands the progress-selected actors on to their second routine.
inline constexpr Cell<u8> first_hand_over_progress{0x800BF8DA};
/// A progress byte that the actors of the stage read each for a role of its own. The four-routine actor's set-up waits
/// until it reads 255.
inline constexpr Cell<u8> progress_800BF8D9{0x800BF8D9};
// the five-mode and progress-selected actors: once first_hand_over_progress has ended, its end (255) hands them on to
// their third mode or routine
inline constexpr Cell<u8> second_hand_over_progress{0x800BF8D9};
inline constexpr Cell<u8> routine_0_release{0x800BF8D9};  // the large multi-state actor: nonzero lets routine 0 leave
inline constexpr Cell<u8> variant_0_release{0x800BF8D9};  // the carried prop: 255 releases variant 0

/// The re-creation countdown of the wandering actors: the four-variant scripted actor's variant 1 sets it to 1 and
/// waits for 0; 1 waits for the end of the progress event; at 2 the old actors go, at 3 the spawn manager makes the
/// new ones and it returns to 0.
inline constexpr Cell<u8> recreation_countdown{0x800BF9D9};
inline constexpr u8 countdown_waiting = 1, countdown_ending = 2, countdown_recreation = 3;

}  // namespace stage_f
