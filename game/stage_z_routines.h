// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

// ---- set-up ----

/// (object, 0): gives a walking object its jointed model, size and flags on its first frame. Zero: try again.
inline constexpr Routine set_up_jointed_object{0x8011EB84};

// ---- contacts ----

/// (record): 1 when the record may touch things in the zone that the contacts look at now, and then it is stacked
/// for them; else 0.
inline constexpr Routine stack_if_in_reach{0x8012B118};

// ---- the follower list ----
//
// Followers and post objects join one list behind the main actor. Its head is the member that joined last; each
// member keeps in its parent word the head that it replaced, and in byte +0xBF how many were marked before it.

/// The member that joined last.
inline constexpr Cell<Ptr<Actor>> follower_list_head = at<Ptr<Actor>>(second_area_latch.address);
/// Its bits 0-2 mark the variants that have joined; area_signal is the same word.
inline constexpr u32 joined_variants = 0x7;

/// (member): moves it after its leader and answers on how many axes it has arrived.
inline constexpr Routine track_leader{0x8011E000};
/// (member): one frame of a leap that bounces and turns about until the record is released.
inline constexpr Routine leap_and_bounce{0x8011E4C4};

// ---- behaviours that others install ----

/// The hopper's life, which a follower takes on when it is handed over.
inline constexpr Routine hopper_behaviour{0x8011DDC0};

/// (actor): puts it on the stack of actors that the contact pass looks at, unless the stack is full.
inline constexpr Routine stack_for_contacts{0x8010E5C4};

// ---- spawners ----

/// (parent, code): an object that takes the parent's place where it has come down, or 0.
inline constexpr Routine spawn_follow_up{0x801335A0};
