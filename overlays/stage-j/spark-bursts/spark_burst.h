// The spark burst's record: twenty-one sparks of four bytes behind the effect's own fields, which both bursts of the
// stage fill, age and draw alike.
#pragma once

#include "game/actor.h"

namespace stage_j::spark_bursts {

struct Spark : Record {
    static constexpr u32 size = 4;
    FIELD(u8, height, 0)  // the amplitude of the arc
    FIELD(u8, spread, 1)  // the horizontal speed
    FIELD(u8, age, 2)     // in steps of two; the drawer multiplies the spread by sixteen times it and takes its sine
    FIELD(u8, red, 3)
};

struct SparkBurst : EffectActor {
    FIELD(u8, lifecycle, 0x04)  // the placed burst's lifecycle state
    FIELD(u8, countdown, 0x07)
    ARRAY(Spark, sparks, 0x34)
};

inline constexpr int spark_count = 21;

}  // namespace stage_j::spark_bursts
