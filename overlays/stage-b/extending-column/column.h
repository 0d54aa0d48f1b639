// A stump that grows into a tall column with a crown on top. The main actor climbs it to reach the section above.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b_column {

using namespace stage_objects;
using stage_b_assets::stage_models;

struct Column : Actor {
    FIELD(u8, growth_ordered, 0xBF)  // set from outside
    FIELD(Ptr<Part>, shaft, 0xC0)
    FIELD(Ptr<Part>, crown, 0xC4)
};

enum Model { stump_model = 46, shaft_model = 48, crown_model };

inline constexpr u8 has_grown = 0x20;  // in column_flags
inline constexpr int climbable_kind = 1, grown_reach = 48, grown_height = 4032;

inline void put_crown_on_top(Ptr<Column> self) {
    constexpr s32 shaft_length = 508;
    self->crown()->offset_y() = -(u16(self->shaft()->scale_y()) * shaft_length) >> 12;
}

}  // namespace stage_b_column
