// The large multi-state actor of stage F: one record that plays six routines one after the other as the game's progress
// advances. Each routine is a small state machine on its sub-state byte, and each of routines 0 to 4 hands the actor
// to the next one.
#pragma once

#include "game/actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f_large_multi_state_actor {

struct LargeMultiStateActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state of the current routine
    FIELD(u8, sub_state_step, 0x06)  // its step inside a sub-state
    FIELD(u32, walk_area, 0x14)      // routine 5's area record
    FIELD(u32, child, 0x14)          // routine 1's child actor, made by spawn_carried_prop at set-up
    FIELD(u8, saved_heading, 0x47)   // routine 5: the heading that it turns back to, in 16-unit steps
    FIELD(u8, came_down, 0x47)       // routine 1: 1 after the leap down
    FIELD(u8, routine, 0x5E)         // which of the six routines runs
    FIELD(u8, walk_axes, 0x5F)       // routine 5: the axis bits that the area walk keeps to
    FIELD(u8, event_byte, 0x5F)      // routine 1: nonzero takes sub-state 8 to sub-state 9; cleared at every exit
};

/// Bit 0x80 of progress_800BFE56: clear selects set-up variant A, set selects variant B.
inline constexpr u16 variant_b = 0x80;

// The overlay's own routines that the kind calls.
using stage_f::wander_home, stage_f::stage_f_state_table, stage_f::wide_choice, stage_f::wide_test,
    stage_f::search_ground_height, stage_f::gate_byte_test;

/// The resource_ptr_table word that the set-up copies into Actor::resource, and routine 1 again at the landing of its
/// sub-state 9.
inline constexpr Cell<u32> set_up_word = resource_ptr_table[14];

// Values that several routines share.

inline constexpr u8 trigger = 3;              // the value of the flag byte that the routines answer
inline constexpr u8 common_set_up_code = 23;  // each routine's set-up code
inline constexpr s32 turn_step = 256;         // turning back after a reaction
inline constexpr u8 kind_active_value_3 = 3, kind_active_value_9 = 9;  // values written to +0x00

/// The steps of a reaction, on LargeMultiStateActor::sub_state_step.
struct TurnStep {
    enum : u8 { step_0, turn_back };
};

/// Where a reaction goes on once its sequence has ended: the routine's common exit, the turn back, or the start of the
/// sequence that wide_test's nonzero or zero answer selects (zero leaves sequence_8013F780 in a1).
enum ReactionWay : u8 { to_common_exit, reaction_turns_back, wide_test_nonzero, wide_test_zero };

/// The reaction of routines 3 and 4: runs the sequence frame; once the sequence has ended, the first
/// step picks the sequence by wide_test's answer, and the second turns back. Blocks 4, 2, 4, 4,
/// 2, 2, 2, 2, 2; last at 0x58.
inline Answer react_when_sequence_ends(Ref<LargeMultiStateActor> self) {
    constexpr Int step{v1};

    SECTION(0) {
        BLOCK(0x00, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x10, 2);
        CALL(resident_80041098(self), 0x18, 4);
        if (self->sequence_status() != SequenceStatus::finished) return done(to_common_exit);
        BLOCK(0x28, 4);
        step = self->sub_state_step();
        if (step == TurnStep::step_0) goto choose;
        BLOCK(0x38, 2);
        if (step == TurnStep::turn_back) return done(reaction_turns_back);
        BLOCK(0x40, 2);
        return done(to_common_exit);

    choose:
        BLOCK(0x48, 2);
        CALL(wide_test(), 0x50, 2);
        if (v0 != 0) return done(wide_test_nonzero);
        BLOCK(0x58, 2);
        a1 = stage_f::sequence_8013F780;
        return done(wide_test_zero);
    }
}

/// Turns the actor back to angle A after a reaction, and once resident_80041438 answers nonzero, writes 9 to +0x00
/// and goes back to `waiting_sub_state`; false while it answers zero. Blocks 3, 2; last at 0x14.
inline Answer turn_back_to(Ref<LargeMultiStateActor> self, s16 angle_a, u8 waiting_sub_state) {
    SECTION(0) {
        BLOCK(0x00, 3);
        CALL(resident_80041438(self, angle_a, turn_step), 0x0C, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x14, 2);
        self->kind_active_byte() = kind_active_value_9;
        self->sub_state_byte() = waiting_sub_state;
        return done(true);
    }
}

}  // namespace stage_f_large_multi_state_actor
