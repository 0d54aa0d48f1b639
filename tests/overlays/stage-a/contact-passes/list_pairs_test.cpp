#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

TEST(ListPairs, LooseItemsMeetTheCommonEnemies) {
    constexpr Address meet = 0x8002423C;
    const Values given{listed(items, {mover}),  listed(actors, {first, second, third}),
                       {mem.u8(0x1F800150), 2}, active(first, 9),
                       {second.u8(2), 8},       active(third, 8)};
    const Calls met{{meet, mover, third}};
    const Values counts{{left, 2}, {left, 1}, {left, 0}, {left, 3}, {left, 2}, {left, 1}, {left, 0}};
    play({"stage-a", 0x8010E080, {mover}, given},
         {
             {.name = "loose", .calls = met, .stores = {{outer_left, 1}, {outer_left, 0}, counts}},
             {.name = "alone", .calls = met, .stores = counts, .start = 0x8010F7FC},
             {"carried", active(mover, 4), {}, met},
             {"loose part", active(mover, 1, 1), {}, met},
             {"fixed part", active(mover, 1, 0), {}, {}},
             {"another kind", active(mover, 2), {}, {}},
             {"taken", {mover.u8(0), 3}, {}, {}},
             {"two items", listed(items, {mover, part}), {}, {met, {meet, part, third}}},
             {"no actors", {mem.u8(0x1F800144), 0}, {}, {}},
         });
}

TEST(ListPairs, ActorsMeetObstaclesAndPlatforms) {
    constexpr Address obstacle = 0x8002421C, platform = 0x80023A04;
    const Values given{listed(actors, {mover}), listed(objects, {first, second, third}), active(first, 12),
                       active(second, 31), active(third, 84)};
    play({"stage-a", 0x8010E2A4, {}, given, {platform, 2}},
         {
             {"stands",
              {mover.u8(0), 3},
              {},
              {{obstacle, mover, first}, obstacle, {platform, mover, third, 4}},
              only({mover.u8(0x29), 1})},
             {"beside it", {{first.u8(0), 2}, active(second, 32)}, {platform, 1}, {platform}, only()},
             {"dealt with", {mover.u8(0), 2}, {}, {}},
             {"passes objects", {mover.u8(0), 9}, {}, {}},
             {"no objects", {mem.u8(0x1F800150), 0}, {}, {}, only({outer_left, 1}), 0},
         });
}

TEST(ListPairs, ActorsOnlyCountEachOther) {
    play({"stage-a", 0x8010E420},
         {
             {.name = "one", .given = listed(actors, {first}), .stores = {outer_left, 1}},
             {.name = "four",
              .given = {listed(actors, {first, second, third, mover}), {first.u8(0), 7}, {third.u8(0), 2}},
              .stores = {{outer_left, 4},
                         {outer_left, 3},
                         {outer_left, 2},
                         {left, 2},
                         {left, 1},
                         {left, 0},
                         {outer_left, 1},
                         {outer_left, 0}}},
         });
}

}  // namespace
}  // namespace test::passes
