// What several folders of stage B share: routines that they call or install, and tables in its data.
#pragma once

#include "game/game.h"

/// By an object's type byte +2: its class byte, which each case's class adjustment then changes.
inline constexpr Table<u8> class_by_type{0x8013FF3C};

/// (moving record, other record): the contact that puts the moving record back on top of the other, underneath it or
/// beside it, by their heights and reaches. Answers a ContactResult.
inline constexpr Routine height_and_reach_contact{0x8010C8B4};
/// (moving record, object, the record that holds the object's position): the contact with an object that has a
/// facing. Answers no_contact or a ContactResult.
inline constexpr Routine facing_object_contact{0x8010DB48};

/// The behaviour of the nine-kind actor, whose kind byte +0x03 picks what it does.
inline constexpr Routine nine_kind_behaviour{0x8011A9E4};

/// (actor): as resident_8007778C, or 0 without asking it when the actor's zone byte +0x2A and current_zone belong to no
/// common zone group.
inline constexpr Routine zone_group_test{0x80116B48};
/// (actor): the zone choice: resident_8007703C while ref_position's z is 12301 or more and the half at 0x1F8000F2 is
/// below 1024, else resident_8007778C.
inline constexpr Routine zone_choice{0x80121C70};
/// The behaviour routine of the actor kind whose kind byte +0x02 is 13: a state selector switches it over fifteen
/// states through a table in overlay data.
inline constexpr Routine state_machine_behaviour{0x80124394};
/// (actor, distance along its heading, offset in y): the heading probe, which tests a point at that distance.
inline constexpr Routine heading_probe{0x801322A8};
/// (position, kind, the item index or, for kind 3, the parent record): an item actor, or 0. For kind 2 the flag word
/// 0x800BF858 is set before the allocation, and stays set when it fails. The pulsing part's word for it: makes an
/// effect record at a position; the effect triggers': the rare spawn.
inline constexpr Routine spawn_item_actor{0x8013EBE4};
