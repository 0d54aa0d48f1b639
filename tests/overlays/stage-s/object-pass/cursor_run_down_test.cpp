/*
 * Checks a small loop that stores the count of a list in object_pass_cursor and lowers it to 0 one
 * store at a time, calling nothing.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

TEST(StageSCursorRunDown, TheCursorRunsDownOverListBOfDescriptor1) {
    const Place count = mem.u8(list_1b.count), word = mem.u32(0x1F800080);
    // An empty list still stores the 0 once. The result is the word at 0x1F800080, whatever the
    // count.
    const Rows rows{
        {.name = "three",
         .given = {count, 3},
         .calls = {},
         .result = 0x80123456,
         .stores =
             {{object_pass_cursor, 3}, {object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
        {.name = "none", .given = {count, 0}, .calls = {}, .result = 0x80123456, .stores = {{object_pass_cursor, 0}}},
    };
    // Stages T and U hold it at their own addresses.
    for (const auto& [modules, entry] :
         {std::pair{"stage-s-04", 0x8010A134}, {"stage-t-01 stage-t-02", 0x80109F44}, {"stage-u", 0x8010A1AC}})
        play({modules, entry, {}, {word, 0x80123456}}, rows);
}

}  // namespace
}  // namespace test::passes
