/*
 * Checks two routines that share a table of five markers. Placement turns each marker's offset
 * from its element's frame into a world point, asks the resident program for an effect there and
 * keeps the answer in the marker. The touch routine then takes the path actor from 0x1F800208,
 * looks for markers on the element the actor is on, and measures how far their effects lie from a
 * reference point near the main actor. It also publishes the element and two of the actor's
 * values, and compares that element on the next call to restart its call count.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record lead = record(0), effect = record(1), second_effect = record(2), part_1 = record(3),
                 main_actor{0x800E7E80};
constexpr Address place_markers = 0x8010B738, touch_markers = 0x8010B910, follow_parent = 0x80109870,
                  resident_8003116C = 0x8003116C, resident_80077FB0 = 0x80077FB0, resident_800310F4 = 0x800310F4,
                  resident_8004ED0C = 0x8004ED0C;
constexpr Place touched_marker_bits = mem.u8(0x800BF9F8), touched_markers = main_actor.u8(0x2B),
                half_17E = main_actor.s16(0x17E), previous_element = mem.u32(0x8011BB50),
                published_half_6E = mem.s32(0x8011BB54), published_lean_value = mem.s32(0x8011BB58),
                calls_on_element = mem.s32(0x8011BB5C);

// Elements are 48 bytes long: three position halves at +0 and a 3 by 3 rotation, row by row, at
// +0x10, where 4096 stands for 1. element(5) is 0x80111C38.
Record element(int n) { return Record{0x80111B48 + 48u * n}; }
// i runs from 0 to 4; a sixth marker would begin at 0x8011BAE8, a word that the path actor's
// behaviour sets to -400. A marker holds its effect's address at +0 (0 when absent), its element
// number at +4, its offset at +0x10 and its touched flag at +0x1C.
Record marker(int i) { return Record{0x8011BA48 + 32u * i}; }

/// An element at (x, y, z) whose rotation is the identity, but for the entries given.
Values element_at(int n, int x, int y, int z, Values rotation = {}) {
    const Record e = element(n);
    // The given entries must come last, since they replace identity entries at the same addresses.
    return Values{{e.s16(0), {x, y, z}}, {e.s16(0x10), {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}}} + rotation;
}

// Bit i of 0x800BF9F8 keeps marker i from being placed: its effect address becomes 0 and its
// touched flag is left as it was. For a marker that is placed, the flag is cleared even if the
// resident program has no effect to give.
TEST(PathMarkers, ArePlacedInTheirElementsFrames) {
    // Marker 1 lies at (4096, 4096, 8192) in element 3, whose first row is (4096, 2048, 0) and
    // whose last entry is -4096. So x is 10 + 4096 + 2048, y is 20 + 4096 and z is 30 - 8192.
    const Values markers{
        element_at(2, 100, -200, 300),
        element_at(3, 10, 20, 30, {{element(3).s16(0x10 + 2), 2048}, {element(3).s16(0x10 + 16), -4096}}),
        {marker(0).u32(4), 2},
        {marker(1).u32(4), 3},
        {marker(1).s32(0x10), {4096, 4096, 8192}},
        {marker(0).u32(0x1C), 1},
        {marker(1).u32(0x1C), 1},
        {marker(4).u32(0), 0xEEEE},
        {marker(4).u32(0x1C), 1}};
    // The point is passed with each coordinate in the second half of its word; the first halves
    // are not checked. In the case on shifting, row (2048, 2048, -1) with offset (1, 1, 1) gives 0
    // + 0 - 1 = -1, whereas shifting the sum 4095 would give 0.
    play({"stage-n", place_markers, {}, markers},
         {
             {"all five bits set: none placed",
              {touched_marker_bits, 0x1F},
              {},
              {},
              only({{marker(0).u32(0), {0}},
                    {marker(1).u32(0), 0},
                    {marker(2).u32(0), 0},
                    {marker(3).u32(0), 0},
                    {marker(4).u32(0), 0}})},
             {"placed at their points",
              {touched_marker_bits, 0x1C},
              {resident_8003116C, {effect, second_effect}},
              {{resident_8003116C, 1025, halves({any, 100, any, -200, any, 300}), 0},
               {resident_8003116C, 1025, halves({any, 10 + 4096 + 2048, any, 20 + 4096, any, 30 - 8192}), 0}},
              {{marker(0).u32(0), effect},
               {marker(0).u32(0x1C), 0},
               {marker(1).u32(0), second_effect},
               {marker(1).u32(0x1C), 0},
               {marker(2).u32(0), 0},
               {marker(4).u32(0x1C), 1}}},
             {"each term is shifted on its own",
              {{touched_marker_bits, 0x1E}, {element(2).s16(0x10), {2048, 2048, -1}}, {marker(0).s32(0x10), {1, 1, 1}}},
              {resident_8003116C, effect},
              {{resident_8003116C, 1025, halves({any, 100 - 1, any, -200 + 1, any, 300 + 1}), 0}},
              {{marker(0).u32(0), effect}}},
             {"resident_8003116C answers 0: the marker stays absent",
              {touched_marker_bits, 0x1E},
              {resident_8003116C, 0},
              {resident_8003116C},
              {{marker(0).u32(0), 0}, {marker(0).u32(0x1C), 0}}},
         });
}

// The path actor on element 5, its +0x6A at 10 along the third rotation column, which points along x; the main actor's
// part record 1 at (1000, 50, 2000), so the reference point is (990, 50, 2000). Marker 2 lies on element 5, 3 units off
// in x.
const Values on_element{element_at(5, 0, 0, 0, {{element(5).s16(0x10 + 4), 4096}, {element(5).s16(0x10 + 16), 0}}),
                        {mem.u32(0x1F800208), lead},
                        {lead.u32(0x60), element(5)},
                        {lead.s16(0x6A), 10},
                        {lead.s16(0x6E), -7},
                        {lead.s16(0x76), 3},
                        {lead.u8(0x72), 1},
                        {main_actor.u32(0xC4), part_1},
                        {part_1.s16(0x2C), 1000},
                        {part_1.s16(0x30), 50},
                        {part_1.s16(0x34), 2000},
                        {marker(2).u32(0), effect},
                        {marker(2).u32(4), 5},
                        {effect.s16(0x2C), {993, 50, 2000}},
                        {touched_markers, 0x01},
                        {previous_element, element(5)},
                        {calls_on_element, 0}};

// Written on every path tested here, even when the marker test is suspended. Both halves are
// sign-extended to words, hence -7 is read back as s32.
const Values published{{previous_element, element(5)}, {published_half_6E, -7}, {published_lean_value, 3}};
// Marker 2 adds bit 2 to the 0x01 already present, giving 0x05, so earlier touches are kept.
const Values touched{{marker(2).u32(0x1C), 1}, {effect.u8(4), 2}, {touched_markers, 0x05}};

// The marker is 993 - 990 = 3 units away in x, so the resident measure receives the squared
// distance 9. Its stubbed answer then decides the range, whatever the real distance is.
TEST(PathMarkers, AreTouchedWithinRange) {
    // The limit is 150, exclusive, on the low half of the answer: 0x10095 counts as 149. With bit
    // 0 of +0x72 clear the answer is divided by 4 first, so 599 is in range and 600 is not. The
    // touched flag stops a repeat while the marker stays in range, and leaving the range or the
    // element clears it again.
    play({"stage-n", touch_markers, {}, on_element, {resident_800310F4, second_effect}},
         {
             {"in range with bit 0 of +0x72 set",
              {},
              {resident_80077FB0, 149},
              {{follow_parent, main_actor},
               {resident_80077FB0, 9},
               {resident_800310F4, 31, 0},
               {resident_8004ED0C, 54, 2}},
              only(published + touched + Values{{calls_on_element, 1}, {second_effect.s16(0x2C), {993, 50, 2000}}})},
             {.name = "in range: the order of the stores",
              .answers = {resident_80077FB0, 149},
              .stores = Values{{calls_on_element, 1},
                               {second_effect.s16(0x2C), 993},
                               {second_effect.s16(0x2E), 50},
                               {second_effect.s16(0x30), 2000},
                               {marker(2).u32(0x1C), 1},
                               {effect.u8(4), 2},
                               {touched_markers, 0x05}}
                        + Values{{previous_element, element(5)}, {published_half_6E, -7}, {published_lean_value, 3}}},
             {"out of range with bit 0 set",
              {marker(2).u32(0x1C), 1},
              {resident_80077FB0, 150},
              {{follow_parent, main_actor}, resident_80077FB0},
              only(published + Values{{calls_on_element, 1}, {marker(2).u32(0x1C), 0}})},
             {"with bit 0 clear the measure is divided by 4 first",
              {lead.u8(0x72), 0},
              {resident_80077FB0, 599},
              {etc, {resident_8004ED0C, 54, 2}},
              touched},
             {"out of range with bit 0 clear",
              {{lead.u8(0x72), 0}, {marker(2).u32(0x1C), 1}},
              {resident_80077FB0, 600},
              {{follow_parent, main_actor}, resident_80077FB0},
              {marker(2).u32(0x1C), 0}},
             {"only the low half of the measure counts",
              {},
              {resident_80077FB0, 0x10095},
              {etc, {resident_8004ED0C, 54, 2}},
              touched},
             {"touched already: no second touch",
              {marker(2).u32(0x1C), 1},
              {resident_80077FB0, 0},
              {{follow_parent, main_actor}, resident_80077FB0},
              only(published + Values{calls_on_element, 1})},
             {"no effect record: the touch still counts",
              {},
              {{resident_80077FB0, 0}, {resident_800310F4, 0}},
              {{follow_parent, main_actor}, resident_80077FB0, resident_800310F4, {resident_8004ED0C, 54, 2}},
              only(published + touched + Values{calls_on_element, 1})},
             {"on another element the touched flag goes back to 0",
              {{marker(2).u32(4), 6}, {marker(2).u32(0x1C), 1}},
              {},
              {{follow_parent, main_actor}},
              only(published + Values{{calls_on_element, 1}, {marker(2).u32(0x1C), 0}})},
         });
}

// The count is compared before it is raised, so 0 and 1 lead to a test and 2 does not. A changed
// element resets it to 0 first, which is why 7 ends as 1.
TEST(PathMarkers, AreTestedOnTheFirstTwoCallsOnAnElement) {
    // The answer 1000 is out of range for either setting of +0x72, so no touch interferes and the
    // measuring call alone shows whether a test took place. Bit 9 or bit 15 of the main actor's
    // +0x17E suspends counting and testing together.
    play({"stage-n", touch_markers, {}, on_element, {resident_80077FB0, 1000}},
         {
             {"the second call tests",
              {calls_on_element, 1},
              {},
              {{follow_parent, main_actor}, resident_80077FB0},
              only(published + Values{calls_on_element, 2})},
             {"the third does not",
              {calls_on_element, 2},
              {},
              {{follow_parent, main_actor}},
              only(published + Values{calls_on_element, 3})},
             {"a new element starts the count again",
              {{calls_on_element, 7}, {previous_element, element(4)}},
              {},
              {{follow_parent, main_actor}, resident_80077FB0},
              only(published + Values{calls_on_element, 1})},
             {"a suspended test neither counts nor tests",
              {{calls_on_element, 1}, {half_17E, 0x0200}},
              {},
              {{follow_parent, main_actor}},
              only(published)},
             {"bit 15 suspends it too",
              {{calls_on_element, 0}, {half_17E, -32768}},
              {},
              {{follow_parent, main_actor}},
              only(published)},
         });
}

}  // namespace
}  // namespace test
