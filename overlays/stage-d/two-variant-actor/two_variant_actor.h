// The two-variant actor: variant 0 waits for its trigger, starts actions and step sequences and spawns a child,
// then becomes variant 1, which waits for its trigger and acts, in turn. This is its record and what
// its routines share.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-d/routines.h"

namespace stage_d::two_variant_actor {

struct TwoVariantActor : Actor {
    FIELD(u8, kind_active_byte, 0x00)
    FIELD(u8, request_flag, 0x01)    // while set, each running frame ends with resident_800518FC and func_8011D82C
    FIELD(u8, variant_1_step, 0x05)  // the driver's: 0 waiting, 1 acting; the variant-0 machine's state (Actor::state)
    FIELD(u8, action_in_progress, 0x06)  // variant 0's, during its state 1
    FIELD(u8, colour_18, 0x18)
    FIELD(u8, colour_19, 0x19)
    FIELD(u8, colour_1A, 0x1A)
    FIELD(Ptr<Actor>, child, 0x14)
    // at 3 variant 1 acts and variant 0's trigger test reads the scratchpad byte; cleared at the end of running frames
    FIELD(u8, trigger_byte, 0x2B)
    FIELD(Ptr<Record>, source_choice_record, 0x38)
    FIELD(u16, countdown, 0x40)
    FIELD(u8, table_index, 0x46)  // into table_8014934C
    FIELD(u8, byte_47, 0x47)      // set on entering a sequence; the sequence's clear and set steps change it
    FIELD(u32, word_7C, 0x7C)
    FIELD(Ptr<Record>, linked_record_D0, 0xD0)
    FIELD(Ptr<Record>, linked_record_DC, 0xDC)
};

inline constexpr u8 action_over = 255;  // in action_status

inline constexpr Routine variant_0_machine{0x8011D108};
inline constexpr Routine seven_steps{0x8011CE94};  // (actor, flag)
inline constexpr Routine point_linked_records{0x8011D82C};

}  // namespace stage_d::two_variant_actor
