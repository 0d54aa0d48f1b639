/*
 * Checks two routines of the same object: 0x801291F4, which places it relative to a linked record,
 * and 0x80129114, which composes its part's transform and passes the object to a drawer. Placement
 * first settles an angle from mode and type, then builds the rotation, asks 0x80051D20 for a
 * position and copies that into the object's own fields. Drawing combines the part's rotation and
 * translation with values in the scratchpad at 0x1F800000. Both depend on results that called
 * routines leave in memory, so the calls must come before the reads that use them.
 */
#include <tuple>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), third_linked = record(2), part = record(3);
constexpr Address resident_80085480 = 0x80085480, resident_80051794 = 0x80051794, resident_80084D10 = 0x80084D10,
                  resident_80084EB0 = 0x80084EB0, resident_80085050 = 0x80085050, resident_80051D20 = 0x80051D20,
                  resident_80084360 = 0x80084360, resident_80051300 = 0x80051300, resident_800517F8 = 0x800517F8,
                  resident_80084110 = 0x80084110, resident_80084220 = 0x80084220, resident_80084660 = 0x80084660,
                  resident_80084690 = 0x80084690, draw_strip = 0x80128B08;
constexpr Place mode = self.u8(0x47), type = self.u8(3), heading = self.u16(0x56), angle_x = self.u16(0x54);
constexpr Place tilt_angle = mem.u16(0x1F8000F0), view_heading = mem.u16(0x1F8000F2);

/// resident_80051D20 leaves the position that the placement copies.
const Answers placed{resident_80051D20, sets({self.s16(0x90), {-5, 600, 7}}, 0)};
// The same three numbers land twice, as halves at +0x2E, +0x32 and +0x36 and widened to words from
// +0xAC. The -5 shows that the widening keeps the sign.
const Values position{{self.s16(0x2E), -5}, {self.s16(0x32), 600}, {self.s16(0x36), 7}, {self.s32(0xAC), {-5, 600, 7}}};

// Modes 0 and 1 hang from the parent and negate the summed headings: -(0x400 + 0x10) = 0xFBF0. In
// mode 2 the reference is the third linked record: type 2 keeps the sum, 0x410, type 8 writes no
// angle, and type 5 stores the negated tilt, -0x20 = 0xFFE0, as angle x. Mode 3 has no reference,
// stores -0x10 = 0xFFF0 and makes a single call. In the type 2 row the given middle angle, 2, is
// replaced by 0x410 before the calls take it.
TEST(AttachedObject, PlacesItselfByItsReference) {
    const Values linked{{self.u32(0x10), parent},        {self.u32(0x3C), third_linked}, {parent.u16(0x56), 0x400},
                        {third_linked.u16(0x56), 0x400}, {view_heading, 0x10},           {tilt_angle, 0x20}};
    const Calls tail_from_parent{{resident_80051D20, parent, self + 0x88, self + 0x90},
                                 {resident_80084360, parent + 0x98, self + 0x98},
                                 {resident_80051300, self}};
    const Calls tail_from_third_linked{{resident_80051D20, third_linked, self + 0x88, self + 0x90},
                                       {resident_80084360, third_linked + 0x98, self + 0x98},
                                       {resident_80051300, self}};
    play({"stage-e-20", 0x801291F4, {self}, linked},
         {
             {"mode 0: the heading negated",
              {},
              placed,
              {{resident_80085480, self + 0x54, self + 0x98}, tail_from_parent},
              only({position, {heading, 0xFBF0}})},
             {"mode 1", {mode, 1}, placed, {resident_80085480, tail_from_parent}, only({position, {heading, 0xFBF0}})},
             {"type 2 on the third linked record: the heading and four calls",
              {{mode, 2}, {type, 2}, {self.s16(0x54), {1, 2, 3}}},
              placed,
              {{resident_80051794, self + 0x98},
               {resident_80084D10, 1, self + 0x98},
               {resident_80084EB0, 0x410, self + 0x98},
               {resident_80085050, 3, self + 0x98},
               tail_from_third_linked},
              only({position, {heading, 0x410}})},
             {"types 7 and 8 on the third linked record write no angle",
              {{mode, 2}, {type, 8}},
              placed,
              {resident_80085480, tail_from_third_linked},
              only(position)},
             {"another type takes angle x from the tilt angle",
              {{mode, 2}, {type, 5}},
              placed,
              {resident_80085480, tail_from_third_linked},
              only({position, {angle_x, 0xFFE0}})},
             {"mode 3: only the heading", {mode, 3}, {}, {{resident_800517F8, self}}, only({heading, 0xFFF0})},
         });
}

// The three halves are read once, for the position and then for the translation; a heading reads the reference first.
TEST(AttachedObject, PlacesItselfReadingEachHalfOnce) {
    // With no mode given this takes the mode 0 path. The three word stores follow the last half
    // without another load of +0x90 to +0x94.
    play({"stage-e-20", 0x801291F4, {self}, {self.u32(0x10), parent}},
         {{.name = "on the parent",
           .answers = placed,
           .accesses = {etc, load(parent.u16(0x56)), load(view_heading), store(heading), etc, resident_80051D20,
                        load(self.s16(0x90)), store(self.s16(0x2E)), load(self.s16(0x92)), store(self.s16(0x32)),
                        load(self.s16(0x94)), store(self.s16(0x36)), store(self.s32(0xAC)), store(self.s32(0xB0)),
                        store(self.s32(0xB4)), etc}}});
}

// The low halves of the part's three words go to 0x1F8000C0, so 0x00012345 is stored as 0x2345.
// After 0x80084220 has left 1, 10 and 20 at 0x1F800014, the words at 0x1F80010C are added in
// place: 1 + 0xFFFFFFFF wraps to 0, 10 + 2 = 12 and 20 + 3 = 23. Those sums must be stored before
// the two calls that take the block at 0x1F800000. The loop's tuples need one common type, hence
// the explicit Address.
TEST(AttachedObject, DrawsThroughItsPartsTransform) {
    const Values given{{self.u32(0xC0), part},
                       {part.u32(0x2C), {0x00012345, 0xFFFF8000, 7}},
                       {mem.u32(0x1F80010C), {0xFFFFFFFF, 2, 3}}};
    // Stage J holds the same code, which hands the object to its own drawer.
    for (const auto& [module, entry, drawer] : {std::tuple{"stage-e-20", 0x80129114u, draw_strip},
                                                std::tuple{"stage-j-01", 0x80115338u, Address{0x80114E64}}}) {
        // Names the module in a failure message, since both run the same row.
        SCOPED_TRACE(module);
        play({module, entry, {self}, given},
             {{"composed",
               {},
               {resident_80084220, sets({mem.u32(0x1F800014), {1, 10, 20}}, 0)},
               {{resident_80084110, 0x1F8000F8, part + 0x18, 0x1F800000},
                {resident_80084220, halves({0x2345, 0x8000, 7}), 0x1F800014},
                {resident_80084660, 0x1F800000, 20, 3},  // a1 and a2: the last two words that the sums read
                {resident_80084690, 0x1F800000},
                {drawer, self}},
               only({{mem.u16(0x1F8000C0), {0x2345, 0x8000, 7}}, {mem.u32(0x1F800014), {0, 12, 23}}})}});
    }
}

}  // namespace
}  // namespace test
