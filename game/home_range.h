// A position against a home point and a range about it, read from fields in the order the wanderers read them: the
// home range of stage G's roaming, the home area of stage F's wander, whose range is the area's half-size.
#pragma once

#include "game/maths.h"

/// distance_from_home of two fields: the home point is read first, then the position.
template <class Home, class Position>
s32 distance_from_home_of(const Home& home, const Position& position) {
    const s16 from = home;
    return distance_from_home(from, position);
}

/// home_range_edge of three fields: the home point is read first, then the position, then the range.
template <class Home, class Position, class Range>
u16 home_range_edge_of(const Home& home, const Position& position, const Range& range) {
    const s16 from = home, at = position;
    return home_range_edge(from, at, range);
}
