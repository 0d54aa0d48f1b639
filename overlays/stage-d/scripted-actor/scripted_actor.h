// The scripted actor of two variants: variant 0 runs an eight-step script against script_progress, variant 1 moves
// through three phases, writing progress_800BF9E5 4 as its arc starts and 6 at the hand-over, and ends at 7.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_d::scripted_actor {

struct ScriptedActor : Actor {
    FIELD(u8, kind_active_byte, 0x00)
    FIELD(u8, step_number, 0x05)            // the script's: 0 to 7
    FIELD(Ptr<Actor>, target_record, 0x10)  // the script's, steps 3, 4 and 6; variant 1 reads it as its parent record
    FIELD(s16, call_count, 0x40)            // the calls that an arc or a hold still takes
    FIELD(s16, step_x, 0x4E)                // the move of one arc step
    FIELD(s16, step_y, 0x50)
    FIELD(s16, step_z, 0x52)
    // Variant 1: where the arc ends. Variant 0: the triple whose address the target call passes.
    FIELD(s16, end_x, 0x88)
    FIELD(s16, end_y, 0x8A)
    FIELD(s16, end_z, 0x8C)
    NESTED(ShortVector, triple_88, 0x88)
    FIELD(Ptr<Part>, linked_record, 0xC0)  // read as a part for its halves +0x38, +0x3A, +0x3C
};

/// The record at the parent's word +0xE4: the low halves of its words +0x2C, +0x30 and +0x34 give the variant 1
/// actor's x, y and z while it follows.
struct SourceRecord : Record {
    FIELD(s16, half_2C, 0x2C)
    FIELD(s16, half_30, 0x30)
    FIELD(s16, half_34, 0x34)
};

/// The target record of the variant 0 actor's target call; as the variant 1 actor's parent, its state starts the arc.
struct TargetOrParent : Actor {
    FIELD(Ptr<Record>, word_D0, 0xD0)  // passed on to resident_8004BD64 as they stand
    FIELD(Ptr<Record>, word_DC, 0xDC)
    FIELD(Ptr<SourceRecord>, source_record, 0xE4)
};

/// Values of progress_800BF9E5 along the variant 1 actor's sequence: 4 once the arc starts, 6 once it is handed phase
/// 2, 7 ends it.
enum Variant1Sequence : u8 { arc_started = 4, phase_two_given = 6, phase_two_over = 7 };

/// Values of the phase byte phase_5E for variant 1.
enum Phase : u8 { arc_phase, drop_phase, phase_2 };

}  // namespace stage_d::scripted_actor
