/*
 * Checks three pieces of geometry used by path records. The first routine hangs an actor and its
 * parts on a parent record's rotation and position. The path queries walk a table of timed
 * elements to the interval that holds a given time, interpolate position and rotation in it and
 * return its element. The pivot offset shifts a transform's translation as turning about a pivot
 * would. Angles and fractions are fixed point with 4096 as one, and many expected values depend on
 * its rounding down.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// ---- the transform after the parent record's ----

constexpr Record actor = record(0), parent = record(1), part0 = record(2), part1 = record(3);
constexpr Address resident_800517BC = 0x800517BC, resident_80084360 = 0x80084360, resident_80084470 = 0x80084470,
                  resident_80085480 = 0x80085480, resident_80084110 = 0x80084110, resident_80084220 = 0x80084220;

Values rotation(Record record, u32 at, std::initializer_list<Word> rows) { return {record.s16(at), rows}; }

const Values with_parent{{actor.u32(0x10), parent},
                         {actor.s16(0xB8), {4096, 2048, -4096}},
                         {parent.s16(0x2E), 100},
                         {parent.s16(0x32), 200},
                         {parent.s16(0x36), 300}};
// The order matters: the last call is given actor + 0xAC as its output, and the position is added
// to that translation afterwards. Added earlier, it could be overwritten.
const Calls actor_calls{{resident_800517BC, 0x1F800000, 4096, 2048, -4096},
                        {resident_80084360, 0x1F800000, actor + 0x98},
                        {resident_80084470, actor + 0x98, actor + 0x88, actor + 0xAC}};

TEST(ParentTransform, TakesTheParentsPositionMovedAlongItsAxes) {
    const Values identity = rotation(parent, 0x98, {4096, 0, 0, 0, 4096, 0, 0, 0, 4096});
    const Values turned = rotation(parent, 0x98, {0, 4096, 0, -4096, 0, 0, 0, 0, 4096});
    // The step is 74 units along the parent's first column, the hop goes against the second. With
    // the turned rows these are (0, -1, 0) and (1, 0, 0), so x is 100 - 96 = 4 and y is 200 - 74 =
    // 126. The translation adds that to the (1, 2, 3) already there, giving (5, 128, 303). In the
    // wrapping case 0x7FFF + 74 is 0x8049, which reads as -32695.
    play({"stage-n", 0x80109870, {actor}, with_parent},
         {
             {"no hop, unturned: 74 units along x",
              identity,
              {},
              actor_calls,
              only({rotation(actor, 0x98, {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}),
                    {actor.s16(0x2E), {174, 0, 200, 0, 300}},
                    {actor.s32(0xAC), {174, 200, 300}}})},
             {"a hop along the second column, the step along the first",
              turned + Values{{actor.s16(0x84), 96}, {actor.s32(0xAC), {1, 2, 3}}},
              {},
              actor_calls,
              only({rotation(actor, 0x98, {0, 4096, 0, -4096, 0, 0, 0, 0, 4096}),
                    {actor.s16(0x2E), {4, 0, 126, 0, 300}},
                    {actor.s32(0xAC), {5, 128, 303}}})},
             {"turned back, the step is -74",
              rotation(parent, 0x98, {-4096, 0, 0, 0, 4096, 0, 0, 0, 4096}),
              {},
              actor_calls,
              only({rotation(actor, 0x98, {-4096, 0, 0, 0, 4096, 0, 0, 0, 4096}),
                    {actor.s16(0x2E), {26, 0, 200, 0, 300}},
                    {actor.s32(0xAC), {26, 200, 300}}})},
             {"the halves wrap, and the translation takes them signed",
              identity + Values{{parent.s16(0x2E), 0x7FFF}},
              {},
              actor_calls,
              only({rotation(actor, 0x98, {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}),
                    {actor.u16(0x2E), {0x8049, 0, 200, 0, 300}},
                    {actor.s32(0xAC), {-32695, 200, 300}}})},
         });
}

TEST(ParentTransform, PlacesEachPartOnTheActorOrOnItsParentPart) {
    // The halfword at +6 names the part's parent: -1 is the actor itself, 0 is part 0.
    const Values parts{{actor.u8(8), 2},
                       {actor.u32(0xC0), {part0, part1}},
                       {part0.s16(6), -1},
                       {part0.s16(0x38), {1, 2, 3}},
                       {part0.s32(0x2C), {1, 2, 3}},
                       {part1.s16(6), 0},
                       {part1.s16(0x38), {4, 5, 6}},
                       {part1.s32(0x2C), {10, 20, 30}}};
    const Calls part_calls{{resident_800517BC, 0x1F800000, 1, 2, 3},
                           {resident_80085480, part0 + 8, 0x1F800020},
                           {resident_80084110, 0x1F800020, 0x1F800000, 0x1F800040},
                           {resident_80084110, actor + 0x98, 0x1F800040, part0 + 0x18},
                           {resident_80084220, part0, part0 + 0x2C},
                           {resident_800517BC, 0x1F800000, 4, 5, 6},
                           {resident_80085480, part1 + 8, 0x1F800020},
                           {resident_80084110, 0x1F800020, 0x1F800000, 0x1F800040},
                           {resident_80084110, part0 + 0x18, 0x1F800040, part1 + 0x18},
                           {resident_80084220, part1, part1 + 0x2C}};
    // Part 0 gets its own (1, 2, 3) plus the actor's (100, 200, 300). Part 1 then adds the (101,
    // 202, 303) just computed to its (10, 20, 30). A parent part must therefore come before its
    // children in the list, or they would use its old translation.
    play({"stage-n", 0x80109870, {actor}, with_parent + parts},
         {
             {"part 1 takes part 0's translation of this call",
              {},
              {},
              actor_calls + part_calls,
              {{part0.s32(0x2C), {101, 202, 303}}, {part1.s32(0x2C), {111, 222, 333}}}},
         });
}

// ---- the path queries ----

constexpr Address query_path_first_timing = 0x8010C060, query_path_second_timing = 0x8010C36C;
constexpr Address k0 = 0x80111B48, k1 = k0 + 48, k2 = k0 + 96, k3 = k0 + 144;
constexpr Record outputs = record(4), xf = record(5);

// The nine rotation values count up from base, so each one can be recognised after the query has
// swapped the first and third columns: 10, 11, 12 comes out as 12, 11, 10.
Values element(Address at, s16 x, s16 y, s16 z, s16 first, s16 second, s16 base) {
    const Record e{at};
    return {{e.s16(0), {x, y, z}},
            {e.s16(0x10),
             {base, s16(base + 1), s16(base + 2), s16(base + 3), s16(base + 4), s16(base + 5), s16(base + 6),
              s16(base + 7), s16(base + 8)}},
            {e.s16(0x26), first},
            {e.s16(0x2A), second}};
}

// Three elements before the end marker, which ends both timings.
const Values path = element(k0, 0, 0, 0, 100, 10, 10) + element(k1, 1000, 2000, -400, 200, 20, 100)
                    + element(k2, 3000, 0, 0, 50, 30, 1000) + element(k3, 3300, 0, 0, 0, 0, 2000);
// The -1 values make it visible whether a query wrote the rotation or left the caller's alone.
const Values old_rotation{xf.s16(0), {-1, -1, -1, -1, -1, -1, -1, -1, -1}};

// The position goes to two places, as halfwords in the outputs and as words in the transform. The
// fourth output is the time left inside the interval.
Values found(s16 x, s16 y, s16 z, s16 left) { return {{outputs.s16(0), {x, y, z, left}}, {xf.s32(0x14), {x, y, z}}}; }

TEST(PathQuery, WalksToTheIntervalThatHoldsTheTimeAndInterpolates) {
    // Time 100 uses up the first duration exactly and so lands on k1 with 0 left. When the walk
    // reaches k2, whose successor is the end marker, it restarts at k0 with the time it has: 380 -
    // 100 - 200 = 80. Going back from k0, -20 + 50 = 30 lands on k2 and restarts the same way. The
    // fraction 80/100 becomes 3276/4096, hence 799 and not 800. Bit 0x8000 on the element that
    // ends the interval is enough to keep the old rotation.
    play({"stage-n", query_path_first_timing, {k0, 0, outputs, xf}, path + old_rotation},
         {
             {"the first element from 0, its rotation's columns swapped",
              {a0, 0},
              {},
              {},
              only(found(0, 0, 0, 0) + Values{{xf.s16(0), {12, 11, 10, 15, 14, 13, 18, 17, 16}}}),
              k0},
             {"halfway, the rotation too",
              {a1, 50},
              {},
              {},
              only(found(500, 1000, -200, 50) + Values{{xf.s16(0), {57, 56, 55, 60, 59, 58, 63, 62, 61}}}),
              k0},
             {"an orientation-free element keeps the caller's rotation",
              {{a1, 50}, {Record{k1}.u16(6), 0x8000}},
              {},
              {},
              only(found(500, 1000, -200, 50)),
              k0},
             {"the whole duration is the next interval's start",
              {a1, 100},
              {},
              {},
              only(found(1000, 2000, -400, 0) + Values{{xf.s16(0), {102, 101, 100, 105, 104, 103, 108, 107, 106}}}),
              k1},
             {"past the last element it wraps with the rest",
              {{a1, 380}, {Record{k1}.u16(6), 0x8000}},
              {},
              {},
              {found(799, 1599, -320, 80) + Values{{a2, outputs}, {a3, xf}}},
              k0},
             {"back within the table",
              {{a0, k2}, {a1, -50}, {Record{k2}.u16(6), 0x8000}},
              {},
              {},
              only(found(2500, 500, -100, 150)),
              k1},
             {"back past the first, the last element's duration counts",
              {{a1, -20}, {Record{k1}.u16(6), 0x8000}},
              {},
              {},
              only(found(299, 599, -120, 30)),
              k0},
         });
}

TEST(PathQuery, SecondTimingStopsAtTheFirstTimingsEndAndInterpolatesOnWithItsOwn) {
    // The end marker ends the first timing only: the second query interpolates toward it with all of the time left.
    const Values open_second{Record{k3}.s16(0x2A), 5};
    // At k2 the time 40 exceeds the second duration 30, but the walk may not pass k3, so it
    // extrapolates: 3000 + 300 * 40 / 30 comes to 3399 after rounding. Going back from k0, -3 + 5
    // uses k3's own second duration and restarts at k0 with 2 left.
    play({"stage-n", query_path_second_timing, {k2, 40, outputs, xf}, path + old_rotation},
         {
             {"on into the end marker",
              open_second,
              {},
              {},
              only(found(3399, 0, 0, 40) + Values{{xf.s16(0), {any, any, any, any, any, any, any, any, any}}}),
              k2},
             {"back past the first, it wraps at its own end marker",
              Values{{a0, k0}, {a1, -3}, {Record{k1}.u16(6), 0x8000}} + open_second,
              {},
              {},
              only(found(199, 399, -80, 2)),
              k0},
             {"by its own durations",
              {{a0, k0}, {a1, 25}, {Record{k2}.u16(6), 0x8000}},
              {},
              {},
              only(found(2500, 500, -100, 15)),
              k1},
         });
    // The same element and time under the first timing do not stay on k2, although 40 is less than
    // its duration 50: the next element is the marker, so the walk restarts at k0 with 40.
    play({"stage-n", query_path_first_timing, {k2, 40, outputs, xf}, path + old_rotation + open_second},
         {
             {"the first timing wraps there", {Record{k1}.u16(6), 0x8000}, {}, {}, only(found(399, 799, -160, 40)), k0},
         });
}

// ---- the pivot offset ----

constexpr Record shifted = record(1);
constexpr Address apply_pivot_offset = 0x8010BBB8;

const Values pivot{{mem.s16(0x8011BAFE), -7},
                   {mem.s16(0x8011BB00), 11},
                   {actor.s16(0x8A), 5},
                   {shifted.s32(0x14), {1000, 2000, 3000}}};
const Values unturned = rotation(shifted, 0, {4096, 0, 0, 0, 4096, 0, 0, 0, 4096});

TEST(PivotOffset, MovesTheTranslationAsTurningThePivotMovesIt) {
    const Calls quarter{{math::cos, 1024}, {math::sin, 1024}, {math::sin, 1024}, {math::cos, 1024}};
    // The turn is 1024 to a quarter. Without a turn y still moves by -35. A quarter turn either
    // way moves y by -105 and z by 10, with the sign following the turn. In the last case the
    // transform's third column points along x, so the -10 lands there and 1000 becomes 990: the
    // offset is taken in the transform's own axes.
    play({"stage-n", apply_pivot_offset, {actor, shifted, 1024}, pivot + unturned},
         {
             {"no turn: only the pivot's y and the further offset",
              {a2, 0},
              {},
              {{math::cos, 0}, {math::sin, 0}, {math::sin, 0}, {math::cos, 0}},
              only({shifted.s32(0x14), {1000, 1965, 3000}})},
             {"a quarter turn",
              {},
              {{math::cos, 0}, {math::sin, 4096}},
              quarter,
              only({shifted.s32(0x14), {1000, 1895, 2990}})},
             {"a quarter turn back takes the pivot's z negative",
              {a2, -1024},
              {{math::cos, 0}, {math::sin, -4096}},
              {{math::cos, -1024}, {math::sin, -1024}, {math::sin, -1024}, {math::cos, -1024}},
              only({shifted.s32(0x14), {1000, 1895, 3010}})},
             {"the columns of the transform's rows",
              rotation(shifted, 0, {0, 0, 4096, 0, 4096, 0, -4096, 0, 0}),
              {{math::cos, 0}, {math::sin, 4096}},
              quarter,
              only({shifted.s32(0x14), {990, 1895, 3000}})},
         });
}

}  // namespace
}  // namespace test
