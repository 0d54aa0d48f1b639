/*
 * Checks one pass over the first object list, in which each active object's kind decides how the
 * main actor responds. The number of entries still to visit lives in memory at object_pass_cursor,
 * so a called routine can change how the pass goes on. A touch test comes first for some kinds,
 * and its answer decides whether any further routine runs.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80};
constexpr Address first_list_pass = 0x8010A0C8, resident_80058304 = 0x80058304, resident_80022D08 = 0x80022D08,
                  react_to_object_record = 0x8010944C;
constexpr Place byte_2B = actor.u8(0x2B), progress_800BFAD6 = mem.u8(0x800BFAD6);

TEST(StageJFirstListPass, TheMainActorReactsToTheFirstListByKind) {
    // The third entry has a handled kind, 75, but a first byte of 0, so it must be passed over.
    const Record inactive = third, other = record(4);
    // What the pass keeps in its saved registers, as a call finds them.
    const Argument kept = with(
        {{s0, first}, {s1, actor}, {s2, list_0.entries + 4}, {s3, 0x1F800000}, {s4, 0x1F800000}, {s5, 0x800BF870}});
    // The angle 0x1234 reaches +0x2B as its bits 4 to 11, which is 0x23. The byte starts at 0x77,
    // so a row that leaves it alone can be told from one that writes it.
    const Values lists = listed(list_0, {first, second, inactive, other}) + active(first, 73) + active(second, 75)
                         + Values{{inactive.u8(0), {0, 0, 75}}} + active(other, 101)
                         + Values{{angle, 0x1234}, {byte_2B, 0x77}};
    // Kind 73 calls resident_80058304 on a touch and goes on to resident_80022D08 while 0x800BFAD6
    // is 0. Kind 75 goes there directly, whatever that byte holds, and kind 101 reacts without a
    // touch test. Clearing the cursor inside the first test stops the pass before the second
    // object.
    play({"stage-j-01", first_list_pass, {actor}, lists},
         {
             {"no touches",
              {},
              {},
              {{resident_80022F04, actor, first},
               {resident_80022F04, actor, second},
               {react_to_object_record, actor, other}},
              only({{object_pass_cursor, 0}})},
             {"touches take the direction left by the test into +0x2B",
              {},
              {resident_80022F04, 1},
              {{resident_80022F04, actor, first},
               {resident_80058304, actor, 1},
               {resident_80022D08, actor, first, 1, 0, kept},
               {resident_80022F04, actor, second},
               {resident_80022D08, actor, second, 1, 0},
               react_to_object_record},
              {{byte_2B, 0x23}}},
             {"0x800BFAD6 set: resident_80058304 alone",
              {{progress_800BFAD6, 1}, {second.u8(2), 74}},
              {resident_80022F04, 1},
              {resident_80022F04, resident_80058304, react_to_object_record},
              only({{object_pass_cursor, 0}})},
             {"0x800BFAD6 set stops only kind 73, after resident_80058304",
              {progress_800BFAD6, 1},
              {resident_80022F04, 1},
              {{resident_80022F04, actor, first},
               resident_80058304,
               resident_80022F04,
               {resident_80022D08, actor, second, 1, 0},
               react_to_object_record},
              {{byte_2B, 0x23}}},
             {"a called routine that ends the pass",
              {},
              {resident_80022F04, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {resident_80022F04}},
             {"a count of 0", {mem.u8(list_0.count), 0}, {}, {}, only({{object_pass_cursor, 0}})},
         });
}

TEST(StageJFirstListPass, OtherKindsAreCountedAndLeftAlone) {
    // These are the neighbours of 73, 75 and 101 and the two ends of the byte range. The kind 101
    // object behind them shows that an ignored entry still uses up its place in the count.
    for (int kind : {0, 72, 74, 76, 100, 102, 255}) {
        SCOPED_TRACE(kind);
        play({"stage-j-01",
              first_list_pass,
              {actor},
              listed(list_0, {first, second}) + active(first, kind) + active(second, 101)},
             {{"another kind", {}, {}, {{react_to_object_record, actor, second}}, only({{object_pass_cursor, 0}})}});
    }
}

}  // namespace
}  // namespace test::passes
