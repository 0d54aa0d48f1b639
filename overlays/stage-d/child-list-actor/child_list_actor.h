// The child-list actor: an actor of five variants that owns a child list (a count and an array of pointers to child
// records), whose run handlers adjust two of the children's angles: they move the first angle (+8) in steps and
// advance the last angle (+0xC) on every run.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::child_list_actor {

struct ChildListActor : Actor {
    FIELD(u8, active, 0x01)        // the active latch: the run handlers set it, and nothing here clears it
    FIELD(u8, sub_state_05, 0x05)  // the sub-state of the variant's handler
    FIELD(u8, child_count, 0x08)   // valid pointers in the child list
    FIELD(u8, count_copy, 0x09)    // the child count again
    FIELD(s16, countdown, 0x40)
    FIELD(u16, child_step, 0x94)   // added to child 0's +0xC on every run of one variant
    TABLE(u16, halves_60, 0x60)    // nine halfwords that variants 3 and 4 store
    TABLE(Ptr<Part>, child, 0xC0)  // the child list: pointer to child record i
};

/// The parent record at +0x10 as the follow routine reads it: four halves, which it copies into the actor's heading
/// and the integer halves of its position.
struct FollowedRecord : Record {
    FIELD(s16, half_0A, 0x0A)
    FIELD(s16, half_2C, 0x2C)
    FIELD(s16, half_30, 0x30)
    FIELD(s16, half_34, 0x34)
};

enum : u8 { setting_up, running, released = 3 };
constexpr u8 spawned_variant = 4;

}  // namespace stage_d::child_list_actor
