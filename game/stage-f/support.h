// Stage F's support routines that several of its actor kinds call by address: the flag-gated tests, the ground probes
// and the moves along a heading.
#pragma once

#include "game/services.h"

namespace stage_f {

/// (): the wide test: 1, after resident_80040C00 (35), when bits 0x180 of the main actor's +0x17E or bit 0x80 of the
/// progress halfword 0x800BFE56 are set; else 0. The event actors that choose a sequence by it call it the gate query.
inline constexpr Routine wide_test{0x80130CF8};
/// (value): the wide choice: resident_80042354 (1, the value's low byte) when the wide test's condition holds, else
/// (1, 2). The event actors count it with the wide test as their gate query.
inline constexpr Routine wide_choice{0x80130D80};
/// (actor, probe): one step along the heading at the actor's speed; with probe, the probe's answer: nonzero when the
/// point ahead was pushed out of the grid's planes.
inline constexpr Routine step_ahead{0x80130E20};
/// (actor): with the probe distance (+0x80) and the probe height (+0x86 less +0x84), the point ahead along the heading
/// is kept out of the grid's planes, the blocking ones too, moving the actor with it; 1 when the push-out answered
/// nonzero.
inline constexpr Routine probe_ahead{0x80130EBC};
/// (actor): the ground probe: Actor::ground_memo, probed afresh at the actor's position when it is 0.
inline constexpr Routine grid_ground_probe{0x80130F50};
/// (actor): the height search: probes at y less 128, then 32 further each time, until one finds ground or 200 have
/// failed; 1 when one did, else 0 with y as it was.
inline constexpr Routine search_ground_height{0x80130BA4};
/// (actor): 0 when resident_8007778C answers 0; else, after resident_8004190C for the actor, 1 when object_gate_byte is
/// 0.
inline constexpr Routine gate_byte_test{0x80130CB0};
/// (): the narrow test: the wide test on the main actor's bits 0x180 alone.
inline constexpr Routine narrow_test{0x80130D44};
/// (value): the narrow choice: wide_choice on the main actor's bits 0x180 alone.
inline constexpr Routine narrow_choice{0x80130DD8};
/// (actor): one frame of the home-area wander, a walk inside the rectangle of the home record at the actor's word
/// +0x14.
inline constexpr Routine wander_home{0x8011F190};
/// (actor): gives the actor its starting values: the flags, resource, dimensions and cleared event bytes that the
/// wandering actor's set-up writes too.
inline constexpr Routine give_starting_values{0x80120004};
/// (parent, index): makes a hopping child at the parent's first point (the record at its word +0xD0), with the index
/// in its byte +3; 1 when it made one, 0 when none was free.
inline constexpr Routine spawn_hopping_child{0x80127358};
/// (parent, variant): the object that the parent carries, swings and throws, or 0 when no record was free.
inline constexpr Routine spawn_thrown_object{0x8012C104};
/// (parent, variant): the carried prop, with the variant in its byte +0x5E, or 0 when no record was free.
inline constexpr Routine spawn_carried_prop{0x8012C770};
/// The two-variant scripted actor's behaviour, which its spawner installs, and 0x8012B3FC in the companion record that
/// it makes for the route actor.
inline constexpr Routine two_variant_scripted_behaviour{0x8012B1B4};

/// The table that stage F's actors hand to resident_object_set_state_table, and to resident_80077C40, as a1.
inline constexpr Address stage_f_state_table = 0x8014005C;
/// The overlay table that stage F's actors hand to resident_80077B38 by address, with an entry number.
inline constexpr Address stage_f_overlay_table = 0x8013FF68;
/// A sequence table of overlay data that many of stage F's gated actors start: the three-phase event actor, the
/// four-variant scripted actor, the two-sequence, three-variant and response actors and the large multi-state actor.
inline constexpr Address sequence_8013F730 = 0x8013F730;
/// The sequence that the four-variant scripted actor and the large multi-state actor start when the gate query
/// answers 0.
inline constexpr Address sequence_8013F780 = 0x8013F780;
/// (actor): the contact effect timer: fires a periodic effect for an actor that moves on the ground. The drift-and-hold
/// state routine calls it once per frame while +0x29 is not 0, the moving state routine once per frame in its running
/// sub-state.
inline constexpr Routine time_contact_effect{0x8010D6A8};
/// The set-up table that the four-routine actor and the actor with three progress-selected routines hand to
/// resident_800519E0.
inline constexpr Address set_up_table_80131AC8 = 0x80131AC8;
/// Two sequence tables of the four-routine actor, which the actor with three progress-selected routines plays too.
inline constexpr Address sequence_table_80135118 = 0x80135118, sequence_table_80135168 = 0x80135168;
/// A sequence table of overlay data: the first sequence that the mode-cycling object's sub-state 0 starts on event code
/// 3 (the value-accepting interaction actor, as the sub-state calls the object), and the table that the
/// mode-cycling object hands to resident_object_set_state_table.
inline constexpr Address sequence_801333F0 = 0x801333F0;

/// A progress byte that the five-mode actor, the actor with three progress-selected routines and the large multi-state
/// actor test for the values that start their sequences (0, 1, 8 and 10); the latter two write 10.
inline constexpr Cell<u8> progress_800BF9D8{0x800BF9D8};
/// A progress byte that the actors of the stage read each for a role of its own. The large multi-state actor's set-up
/// makes the carried prop when it is 1, and its later steps pick their sequences by whether it is 0. At 255 it moves
/// the five-mode and progress-selected actors on to their mode or routine 1, and at set-up starts them there.
inline constexpr Cell<u8> progress_800BF8DA{0x800BF8DA};
/// A progress byte that the actors of the stage read each for a role of its own. The four-routine actor's set-up waits
/// until it reads 255. At set-up, with progress_800BF8DA at 255 too, its 255 starts the five-mode and
/// progress-selected actors in their mode or routine 2.
inline constexpr Cell<u8> progress_800BF8D9{0x800BF8D9};
inline constexpr Cell<u8> routine_0_leave{0x800BF8D9};    // the large multi-state actor: nonzero lets routine 0 leave
inline constexpr Cell<u8> variant_0_release{0x800BF8D9};  // the carried prop: 255 releases variant 0

/// The re-creation countdown of the wandering actors: the four-variant scripted actor's variant 1 sets it to 1 and
/// waits for 0; the spawn manager's watch step takes 1 to 2 once byte 0x800BF816 is 0, and 2 to 3 on its next call; at
/// 2 the wandering actors go to state 3; at 3 the spawn manager re-creates the set and it returns to 0.
inline constexpr Cell<u8> recreation_countdown{0x800BF9D9};
inline constexpr Cell<u8> progress_800BF9D9{0x800BF9D9};  // where its role is not given
inline constexpr u8 countdown_1 = 1, countdown_2 = 2, countdown_recreation = 3;

}  // namespace stage_f
