// Routines of stage A that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

// ---- spawners: each answers the new record, or 0 when none was made, unless it says otherwise ----

/// (position, offset, value for +0x50, value for +0x54): the record that resident_8003116C makes for 2327 there.
inline constexpr Routine spawn_2327_record{0x8011B344};
/// (entry, point, its +0x5A): the record that resident_80031220 makes for 2324 there, its spawn_params filled from
/// that entry of spawn_param_table; no caller reads an answer. The handler groups that call it name it an effect
/// spawner with a parameter row.
inline constexpr Routine spawn_effect_record{0x8011BD98};
/// (parent, variant): the eight-variant stage object.
inline constexpr Routine spawn_eight_variant_object{0x801238D0};
/// (0 or the calling record, passed on to resident_actor_alloc; an entry's index): one actor spawned from an entry
/// of the spawn table, or 0 when nothing was made.
inline constexpr Routine spawn_from_table_entry{0x8012B89C};
/// (variant, spawning record, point): the launched object.
inline constexpr Routine spawn_launched_object{0x8012E61C};

// ---- behaviours and drawers that others install ----

inline constexpr Routine multi_actor_behaviour{0x801280D0};
/// Draws up to four particles on a path straight up or down from the actor's position.
inline constexpr Routine draw_four_particles{0x8011973C};

// ---- tables in its data ----

/// A table in overlay data whose address objects of the stage pass in a1, with an index in a2, to
/// resident_80077B38.
inline constexpr Address table_801486EC = 0x801486EC;
/// A table in overlay data that objects of the stage pass in a1 to resident_object_set_state_table and to
/// resident_80077C40.
inline constexpr Address table_80148790 = 0x80148790;

/// The tables that the first handler group and the two-variant object hand on, the first to resident_800519E0 and
/// the second to resident_object_set_state_table.
inline constexpr Address table_8014168C = 0x8014168C, state_table_80148E68 = 0x80148E68;

// ---- contacts and tests ----

/// (main actor, object): the contact with an object that only places the main actor on it or under it, never
/// sideways; bit 0 of the main actor's +0x145 refuses the placement. The linked platform takes its position from the
/// record that is its third argument.
inline constexpr Routine touch_vertical_placer{0x8010BDE4}, touch_linked_platform{0x8010BF50};
/// (main actor, object, the object's link word +0xC0): a contact with a solid object whose position is taken from a
/// linked record.
inline constexpr Routine touch_at_linked_record_routine{0x8010B598};
/// (actor, height): nonzero if it found a surface. The actor's zone follows the redirections. The handler groups call
/// it the floor query.
inline constexpr Routine probe_ground{0x8012DE84};
/// 0 when the activity test finds the actor inactive by its +0x2A, else what resident_8007778C answers.
inline constexpr Routine call_8007778C_if_active{0x8012E168};
/// (actor): the test of scratch_code_byte that the actor's variant byte +3 picks.
inline constexpr Routine test_watcher_variant{0x8013910C};
/// (actor): as resident_8007778C, or 0 without asking it when the variant test fails.
inline constexpr Routine call_8007778C_if_variant_passes{0x8013900C};

/// Links one more part_record into the owner's part table, seeds it from the first four values of the caller's list,
/// and hands it to resident_80051B04 with the two arguments that follow as that routine's a1 and a2. Nonzero:
/// object_stack_count was 0 or less, and nothing was attached. The list is four u16 values: the first goes to the
/// part's +0x06, the next three to its +0x00, +0x02 and +0x04.
inline Call attach_part(Ptr<Actor> owner, Ptr<PartPlacement> values, s32 handed_on_a1, s32 handed_on_a2) {
    constexpr Routine attach{0x801268D8};
    constexpr int values_taken = 4;
    return attach(owner, values, values_taken, handed_on_a1, handed_on_a2);
}
