// The extending column actor: part 0 is a column whose vertical scale the opening sequence grows, part 1 rides on top
// of it. Set up in its extended form, it can bind the main actor to part 0.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b_column {

using namespace stage_objects;
using stage_b_assets::set_up_argument;

struct ExtendingColumn : Actor {
    FIELD(u8, behaviour_index, 0x05)
    FIELD(u8, behaviour_step, 0x06)        // the step within the current behaviour
    FIELD(u8, state_table_progress, 0x70)  // 1 when the table starts; the trigger steps end at 255
    // +0x80 to +0x86: the two size pairs, size_value_80 and size_value_82, size_value_84 and size_value_86
    FIELD(u8, opening_trigger_byte, 0xBF)  // of the opening sequence; no routine here sets it nonzero
    FIELD(Ptr<Part>, part_0, 0xC0)
    FIELD(Ptr<Part>, part_1, 0xC4)
};

/// The ids that resident_80051B04 takes with a part.
enum PartId { normal_part_0_id = 46, extended_part_0_id = 48, extended_part_1_id };

inline constexpr u8 extended = 0x20;  // in progress_800BF9B4
inline constexpr int extended_byte_02 = 1, extended_size_80 = 48, extended_size_84 = 4032;

inline void place_part_1_on_top(Ptr<ExtendingColumn> self) {
    constexpr s32 factor_508 = 508;
    self->part_1()->offset_y() = -(u16(self->part_0()->scale_y()) * factor_508) >> 12;
}

}  // namespace stage_b_column
