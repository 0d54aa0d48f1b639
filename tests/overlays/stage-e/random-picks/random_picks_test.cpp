/*
 * Checks three routines that pick a byte from a sixteen-entry table with a random draw. Two have a
 * fixed table and differ in which four bits of the draw they use; the third first measures the
 * distance to the reference point, and that chooses the table or rules out a draw. The tables are
 * filled so that a result names both its table and its entry.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_800781E0 = 0x800781E0;
constexpr Address pick_from_table_80135BE8 = 0x80119E28, pick_by_distance = 0x80119E60,
                  pick_from_table_80135C38 = 0x80119F94;
constexpr Place half_17E = mem.s16(0x800E7FFE);

/// Each table holds its own number times 16 plus the entry's index.
Values tables() {
    Values all;
    // The position in this list sets the values: 0x80135C18 is number 3 and holds 48 to 63, and
    // 0x80135C38 is number 4 and holds 64 to 79.
    const Address bases[] = {0x80135BE8, 0x80135BF8, 0x80135C08, 0x80135C18, 0x80135C38};
    for (int table = 0; table != 5; ++table) {
        for (int entry = 0; entry != 16; ++entry) all = all + Values{mem.u8(bases[table] + entry), 16 * table + entry};
    }
    return all;
}

TEST(StageERandomPicks, TheFixedTablesTakeDifferentBitsOfTheDraw) {
    // 3840 is 0xF00, so bits 8 to 11 give entry 15, and -256 has the same four bits set.
    play({"stage-e-01", pick_from_table_80135BE8, {}, tables()},
         {
             {"bits 8 to 11", {}, {resident_rand, 3840}, {resident_rand}, {}, 15},
             {"the low bits are not used", {}, {resident_rand, 15}, {resident_rand}, {}, 0},
             {"a negative draw", {}, {resident_rand, -256}, {resident_rand}, {}, 15},
         });
    play({"stage-e-02", pick_from_table_80135C38, {}, tables()},
         {
             {"the low four bits", {}, {resident_rand, 15}, {resident_rand}, {}, 64 + 15},
             {"bits 8 to 11 are not used", {}, {resident_rand, 3840}, {resident_rand}, {}, 64},
         });
}

TEST(StageERandomPicks, TheDistanceChoosesTheTable) {
    // The differences passed on are 500 - 200 = 300 and -40 - 60 = -100.
    const Values where{
        {self.s16(0x2E), 500}, {self.s16(0x36), -40}, {mem.s16(0x1F800160), 200}, {mem.s16(0x1F800164), 60}};
    // A draw of 0x0500 selects entry 5, so only the table's number varies between rows.
    const auto at = [](s32 distance) { return Answers{{resident_800781E0, distance}, {resident_rand, 0x0500}}; };
    // The limits 300, 900 and 1600 belong to the nearer table, and the comparison is signed, so -1
    // counts as near. The three tables hold values from 16 up, so a result of 0 here can only mean
    // that no pick was made. The mask bits 0x0200 and 0x8000 are tested after the distance call
    // but before the draw, so a forbidden pick does not use up a random number.
    play({"stage-e-01", pick_by_distance, {self}, where + tables()},
         {
             {"near", {}, at(300), {{resident_800781E0, 300, -100, 500}, resident_rand}, {}, 48 + 5},
             {"a negative distance is near", {}, at(-1), {etc}, {}, 48 + 5},
             {"the middle", {}, at(301), {etc}, {}, 32 + 5},
             {"its far end", {}, at(900), {etc}, {}, 32 + 5},
             {"far", {}, at(901), {etc}, {}, 16 + 5},
             {"its far end", {}, at(1600), {etc}, {}, 16 + 5},
             {"too far draws nothing", {}, at(1601), {resident_800781E0}, {}, 0},
             {"bit 0x0200 of main_actor +0x17E forbids it", {half_17E, 0x0200}, at(300), {resident_800781E0}, {}, 0},
             {"and bit 0x8000", {half_17E, -0x8000}, at(300), {resident_800781E0}, {}, 0},
             {"other bits do not", {half_17E, 0x0180}, at(300), {resident_800781E0, resident_rand}, {}, 48 + 5},
         });
    // half_17E is loaded after the distance call, so a change made during that call would count.
    play({"stage-e-01", pick_by_distance, {self}, where + tables(), at(300)},
         {{.name = "the actor's x, the reference x, the actor's z, the reference z",
           .accesses = {save(ra), save(s0), load(self.s16(0x2E)), load(mem.s16(0x1F800160)), load(self.s16(0x36)),
                        load(mem.s16(0x1F800164)), resident_800781E0, load(half_17E), etc}}});
    play({"stage-e-13", pick_by_distance, {self}, where + tables(), at(901)},
         {{"in a module that holds it without the other picks",
           {},
           {},
           {resident_800781E0, resident_rand},
           {},
           16 + 5}});
}

}  // namespace
}  // namespace test
