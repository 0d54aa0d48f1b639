// Routines of stage I that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

/// (target, current, step scale): the current angle one step nearer the target, the step shrinking as the gap
/// closes; v0 = the new angle, 0..0xFFF.
inline constexpr Routine approach_angle{0x8010A828};
/// (16.16 position, margin): keeps the position's x and z inside the square, narrowed by the margin.
inline constexpr Routine position_clamp{0x8010F7B0};
/// (item-list actor, taken entry, 0): accounts for the item taken at a trigger point: an entry of kind 0 through
/// func_80110A98, and every entry with a resident_80074590 call.
inline constexpr Routine account_taken_item{0x801100E4};

// The main actor's object passes and their handlers, (actor, object) unless said.
/// (actor): walks the third list and, by each object's kind, hands the actor and the object to resident_80022060 or
/// fires the first of the object's trigger points that the actor touches.
inline constexpr Routine trigger_pass{0x8010A034};
/// First-list objects: those of type 9, and those of kind 8.
inline constexpr Routine mark_partner_and_post_request{0x80109C0C}, meet_kind_8{0x801097DC};
/// Second-list objects: kinds 14 and 15, and kind 75.
inline constexpr Routine meet_kinds_14_and_15{0x80109AC8}, meet_kind_75{0x8010996C};
/// (object): a stage object of the third list against the second and the first list.
inline constexpr Routine object_meets_lists{0x80109DBC};
namespace stage_i {
/// (actor): while the actor's ground contact byte is 0, looks for ground under, ahead of and behind it, snaps it
/// onto the surface found there and answers its contact byte.
inline constexpr Routine probe_ground{0x8010C4C4};
}  // namespace stage_i
/// (actor, mode): moves an actor a frame on: 0 along its heading, pushed out of walls; else along its travel heading,
/// kept inside the square.
inline constexpr Routine move_on_stage{0x8010C674};

/// The overlay's sprite descriptor table, which the props and the item list pass to resident_80077B38.
inline constexpr Address stage_sprite_descriptors{0x8011FC38};
/// (actor): reads the controller into the actor's input direction and strength.
inline constexpr Routine read_input_direction{0x8010C160};

/// (parent, mode): a type-0 prop with that parent and the mode's low byte; 0 when the allocator returned 0.
inline constexpr Routine spawn_type_0_prop{0x80111E0C};
/// The progress setters: the progress writes of the entry menu's answers 2 and 3, made without the menu.
inline constexpr Routine set_answer_2_progress{0x80110A34}, set_answer_3_progress{0x80110A68};
/// Stage Z's two-choice box at stage I's address (stage I's two-choice prompt), asked again on every call: 0 until an
/// answer is confirmed, then 1 or 2.
inline constexpr Routine two_choice_box{0x80110764};
