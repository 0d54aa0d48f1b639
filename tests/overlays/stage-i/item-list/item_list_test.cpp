/*
 * Checks a list of placed items from marking to drawing and taking. The frame pass walks 16-byte
 * entries up to an 0xFF marker, tests each untaken one for distance and direction, and records the
 * hits as bits in draw_mask. The drawing routine reads that mask and taken_mask again and uses the
 * one owning record to draw every item in turn. Both masks use the entry's index as the bit
 * number, so entry order ties the passes together. Taking a kind-0 item goes through a separate
 * counter with a limit and a recorded high value.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), list = record(1);
constexpr Address in_range_and_cone = 0x8010FDD8, resident_80077EFC = 0x80077EFC, resident_8007A624 = 0x8007A624,
                  resident_800781E0 = 0x800781E0, resident_80077FB0 = 0x80077FB0, distance_depth_cue = 0x801160A4,
                  resident_80077B38 = 0x80077B38, resident_8003C2D4 = 0x8003C2D4;
constexpr Place state = self.u8(4), entry_count = self.s16(0x6A), draw_mask = self.u32(0x70),
                taken_mask = self.u32(0x74);
constexpr const char* whole = "stage-i-01 stage-i-02";

Record entry(int i) { return list + 16 * i; }
/// Entry i at (x, y, z), of a kind.
Values placed(int i, int kind, s16 x, s16 y, s16 z) {
    // Byte 0 only has to differ from the 0xFF end marker, byte 3 is the kind, and the position is
    // three signed halfwords from offset 4.
    return {{entry(i).u8(0), 1}, {entry(i).u8(3), kind}, {entry(i).s16(4), {x, y, z}}};
}
Values end_at(int i) { return {entry(i).u8(0), 0xFF}; }

TEST(StageIItemList, TheFramePassMarksTheItemsInRangeAndCone) {
    // The kinds alternate 0, 1, 0, so that skipping or mixing up an entry would show.
    const Values three = placed(0, 0, 1, 2, 3) + placed(1, 1, 4, 5, 6) + placed(2, 0, 7, 8, 9) + end_at(3);
    // The reference position is read from the upper halves of three 32-bit words, which is why
    // each value follows a 0.
    const Values reference{{mem.u16(0x1F8000D0), {0, 100, 0, 200, 0, 300}}, {mem.s16(0x1F8000E8), {-1, 2, -3}}};
    // The pass copies the position as halfwords and widens the direction to signed words before
    // any item is tested. Even an empty list produces these copies.
    const Values copies{{mem.u16(0x1F8000C0), {100, 200, 300}}, {mem.s32(0x1F8000A0), {-1, 2, -3}}};
    // State 1 with the list pointer already in place goes straight to the pass, past the set-up.
    const Values running = Values{{state, 1}, {self.u32(0x6C), list}} + three + reference;
    // These two bytes are written only when at least one item was marked; the "none in range" row
    // expects neither.
    const Values byte_0B_and_byte_01{{self.u8(0x0B), 31}, {self.u8(1), 1}};
    for (const char* module : {"stage-i-01", "stage-i-02"}) {
        // Answers 1, 0, 1 set bits 0 and 2, so the mask is 5. When entry 0 is taken it is not
        // tested, so the first answer belongs to entry 1 and the second to entry 2, giving mask 2.
        // entry_count still counts the taken entry. The mask is built from zero each time, so an
        // old 0xFFFFFFFF does not survive.
        play(
            {module, 0x8010FF0C, {self}, running, {in_range_and_cone, {1, 0, 1}}},
            {
                {"all three tested",
                 {},
                 {},
                 {{in_range_and_cone, entry(0)},
                  {in_range_and_cone, entry(1)},
                  {in_range_and_cone, entry(2)},
                  {resident_80077EFC, self}},
                 only(copies + byte_0B_and_byte_01 + Values{{entry_count, 3}, {draw_mask, 5}})},
                {"a taken entry is skipped",
                 {taken_mask, 1},
                 {},
                 {{in_range_and_cone, entry(1)}, {in_range_and_cone, entry(2)}, resident_80077EFC},
                 {{entry_count, 3}, {draw_mask, 2}}},
                {"none in range",
                 {},
                 {in_range_and_cone, 0},
                 {in_range_and_cone, in_range_and_cone, in_range_and_cone},
                 only(copies + Values{{entry_count, 3}, {draw_mask, 0}})},
                {"an old draw mask is rebuilt", {draw_mask, 0xFFFFFFFF}, {in_range_and_cone, 0}, {etc}, {draw_mask, 0}},
                {"an empty list", end_at(0), {}, {}, only(copies + Values{{entry_count, 0}, {draw_mask, 0}})},
                {"state 2 does nothing", {state, 2}, {}, {}, only()},
                {"state 3 calls resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
                {"another state", {state, 4}, {}, {}, only()},
            });
        // Set-up: list 2 of the table, a cleared taken mask, and the first pass in the same run.
        play(
            {module, 0x8010FF0C, {self}, three + reference + Values{{self.u8(3), 2}, {mem.u32(0x801187D4), list}}},
            {{"set up",
              {taken_mask, 0xFF},
              {in_range_and_cone, 0},
              {in_range_and_cone, in_range_and_cone, in_range_and_cone},
              only(copies
                   + Values{{state, 1}, {self.u8(0), 1}, {taken_mask, 0}, {self.u32(0x6C), list}, {entry_count, 3}})}});
    }
}

// The band runs from 512 to 4608, both included, and a miss there ends the test before the second
// call.
TEST(StageIItemList, AnItemPassesWithinTheBandAndTheCone) {
    // The item lies (30, -40, 0) from the reference point; the direction is (100, 0, 0), so the dot product is 3000.
    const Values scene{{mem.u16(0x1F8000C0), {1000, 2000, 3000}},
                       {mem.s32(0x1F8000A0), {100, 0, 0}},
                       {list.u16(4), {1030, 1960, 3000}}};
    // The first call gets the x and z differences. The second gets the sum of all three squares,
    // 30 * 30 + 40 * 40 = 2500.
    const Calls both{{resident_800781E0, 30, 0}, {resident_80077FB0, 2500}};
    // An item is inside the cone when the dot product reaches 3488 times the low half of the
    // second call's result. With distance 30 the limit is 104640: direction 3488 gives exactly
    // that and passes, while 3487 gives 104610 and fails. The result 0xFFFF0001 counts as 1, so
    // 3000 falls short of 3488. In the wrapping row 0x7FFF - 0x8000 is taken as -1, and the dot
    // product of -100 is below 0.
    play({"stage-i-01 stage-i-02 stage-i-09",
          in_range_and_cone,
          {list},
          scene,
          {{resident_800781E0, 1000}, {resident_80077FB0, 0x10000}}},
         {
             {"in the band and the cone", {}, {}, both, only(), 1},
             {"at the nearest distance", {}, {resident_800781E0, 512}, both, {}, 1},
             {"at the farthest distance", {}, {resident_800781E0, 4608}, both, {}, 1},
             {"nearer", {}, {resident_800781E0, 511}, {{resident_800781E0, 30, 0}}, {}, 0},
             {"farther", {}, {resident_800781E0, 4609}, {{resident_800781E0, 30, 0}}, {}, 0},
             {"at the cone's edge", {mem.s32(0x1F8000A0), 3488}, {resident_80077FB0, 0x10000 + 30}, both, {}, 1},
             {"just outside it", {mem.s32(0x1F8000A0), 3487}, {resident_80077FB0, 30}, both, {}, 0},
             {"only the distance's low half counts", {}, {resident_80077FB0, 0xFFFF0001}, both, {}, 0},
             {"the differences wrap at 16 bits",
              {{mem.u16(0x1F8000C0), 0x8000}, {list.u16(4), 0x7FFF}},
              {resident_80077FB0, 0},
              {{resident_800781E0, -1, 0}, etc},
              {},
              0},
         });
}

/// The drawing's stores for an item at (x, y, z).
Values drawn_at(s16 x, s16 y, s16 z) {
    // Positions are widened to fixed point with the integer in the upper half, so -5 is stored as
    // 0xFFFB0000. The owning record is reused for each item, so after a pass it holds the last one
    // drawn.
    return {{self.u32(0x2C), u32(x) << 16},
            {self.u32(0x30), u32(y) << 16},
            {self.u32(0x34), u32(z) << 16},
            {self.u8(0x0B), 17},
            {self.u16(0x7A), {0x1300, 0x1300, 0x1300}},
            {self.u8(0x47), 0},
            {self.u16(0x5A), 0},
            {self.u8(0x0D), 2},
            {self.u16(0x5C), 0},
            {self.u32(0x18), 0x2C808080},
            {self.u32(0x3C), 0x7010}};
}

TEST(StageIItemList, DrawsTheMarkedItemsNotTaken) {
    const Values scene = Values{{entry_count, 3}, {self.u32(0x6C), list}, {mem.u32(0x800ECF80), 0x7010}}
                         + placed(0, 0, -5, 6, 7) + placed(1, 1, 8, -9, 10) + placed(2, 0, 11, 12, -13);
    // The table index is 2 for kind 0 and 4 for kind 1. The colour word must be back at 0x2C808080
    // before distance_depth_cue gets its address, or one item's cue would carry over into the
    // next.
    auto item = [](s16 x, s16 y, s16 z, int table_index) {
        return Calls{{distance_depth_cue, x, y, z, self + 0x18, with({self.u32(0x18), 0x2C808080})},
                     {resident_80077B38, self, 0x8011FC38, table_index, with({self.u32(0x3C), 0x7010})},
                     {resident_8003C2D4, self}};
    };
    // Mask 6 draws entries 1 and 2. With mask 3 and entry 0 taken in the meantime, only entry 1 is
    // drawn, because taken_mask is tested again here. entry_count bounds the loop as a signed
    // value, so 0 and -1 draw nothing whatever the mask holds.
    play({"stage-i-01 stage-i-02 stage-i-09", 0x8010FC70, {self}, scene},
         {
             {"two marked", {draw_mask, 6}, {}, item(8, -9, 10, 4) + item(11, 12, -13, 2), drawn_at(11, 12, -13)},
             {"a counted item", {draw_mask, 1}, {}, item(-5, 6, 7, 2), only(drawn_at(-5, 6, 7))},
             {"taken after it was marked", {{draw_mask, 3}, {taken_mask, 1}}, {}, item(8, -9, 10, 4)},
             {"none marked", {}, {}, {}, only()},
             {"no entries", {{entry_count, 0}, {draw_mask, 7}}, {}, {}, only()},
             {"a negative count", {{entry_count, -1}, {draw_mask, 7}}, {}, {}, only()},
         });
    // The kind-0 block as a secondary entry: its item's table entry, then the rest of the loop.
    play({"stage-i-09", 0x8010FD74, {}, scene + Values{{s0, self}, {s1, list + 3}, {s2, 0}, {draw_mask, 5}}},
         {{"from the kind-0 block",
           {},
           {},
           Calls{{resident_80077B38, self, 0x8011FC38, 2}, {resident_8003C2D4, self}} + item(11, 12, -13, 2)}});
}

TEST(StageIItemList, AnswersTheStatusOfAnEntry) {
    // The third argument is the bit number: entry 3 is taken when 0x8 is set, and 0x7 covers only
    // entries 0 to 2. The end marker is tested before the mask, so it gives -1 even with the bit
    // set.
    play({whole, 0x801100B4, {self, list, 3}, {{list.u8(0), 1}}},
         {
             {"taken", {taken_mask, 0x8}, {}, {}, only(), 0},
             {"not taken", {taken_mask, 0x7}, {}, {}, only(), 1},
             {"the end marker", {{list.u8(0), 0xFF}, {taken_mask, 0x8}}, {}, {}, only(), -1},
         });
}

TEST(StageIItemCounter, ACountedItemRaisesTheCounter) {
    constexpr Place item_count = mem.u16(0x800BFA26), item_count_high = mem.u16(0x800BFA24),
                    item_high_flag = mem.u32(0x800BF854);
    constexpr Address resident_80074590 = 0x80074590, spawn_popup = 0x801133C4;
    const Values item = placed(0, 0, 100, -200, 300);
    constexpr Address count_taken_item = 0x80110A98;
    // The position is passed on the stack as three 32-bit words from offset 16. Its integer halves
    // lie at 18, 22 and 26, and the low halves between them are left open.
    const Calls counted{{count_taken_item, frame(40) + 16},
                        {spawn_popup, frame(40) + 16, any, with({frame(40).s16(18), {100, any, -200, any, 300}})},
                        {resident_80074590, 17, 19, 0}};
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-08"}) {
        // The counting routine really runs, while the popup call is only recorded. The count stops
        // at 999, and the popup receives the value after counting. item_count_high and its flag
        // change only when the new count exceeds the old high value: 6 over 5 sets them, 6 under
        // 10 does not, and 999 at the limit changes nothing.
        play({module, 0x801100E4, {0, entry(0), 0}, item, {{0x80110A98, runs}}},
             {
                 {"the first",
                  {},
                  {},
                  {count_taken_item, {spawn_popup, any, 1}, {resident_80074590, 17, 19, 0}},
                  only({{item_count, 1}, {item_count_high, 1}, {item_high_flag, 1}})},
                 {"the position", {}, {}, counted},
                 {"to the limit",
                  {{item_count, 998}, {item_count_high, 998}},
                  {},
                  {count_taken_item, {spawn_popup, any, 999}, resident_80074590},
                  only({{item_count, 999}, {item_count_high, 999}, {item_high_flag, 1}})},
                 {"past the limit",
                  {{item_count, 999}, {item_count_high, 999}},
                  {},
                  {count_taken_item, {spawn_popup, any, 999}, resident_80074590},
                  only()},
                 {"a new item_count_high",
                  {{item_count, 5}, {item_count_high, 5}},
                  {},
                  {count_taken_item, {spawn_popup, any, 6}, resident_80074590},
                  only({{item_count, 6}, {item_count_high, 6}, {item_high_flag, 1}})},
                 {"below the item_count_high",
                  {{item_count, 5}, {item_count_high, 10}},
                  {},
                  {count_taken_item, {spawn_popup, any, 6}, resident_80074590},
                  only({item_count, 6})},
                 {"another kind: only its effect", {entry(0).u8(3), 1}, {}, {{resident_80074590, 130, 0, 0}}, only()},
             });
    }
}

}  // namespace
}  // namespace test
