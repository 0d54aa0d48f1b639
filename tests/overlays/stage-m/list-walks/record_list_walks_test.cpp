#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record given = record(5), pose = record(6), fourth = record(7), fifth = record(8), sixth = record(9);
constexpr Address walk_zero = 0x8010B590, walk_one = 0x8010B680, kind_85 = 0x8010A93C, kind_79 = 0x8010A3D0,
                  kind_102 = 0x801093F4, plank = 0x80109630;

TEST(StageMRecordListWalks, ListZeroMeetsTheRecordByKind) {
    const Values lists = listed(list_0, {first, second, third, fourth, fifth, sixth}) + active(first, 102)
                         + active(second, 85) + active(third, 79) + active(fourth, 103) + active(fifth, 80)
                         + Values{{sixth.u8(0), {0xFE, 0, 79}}};
    play({"stage-m-01", walk_zero, {given}, lists},
         {
             {"each kind, inactive ones counted",
              {},
              {},
              {{kind_102, given, first}, {kind_85, given, second}, {kind_79, given, third}},
              {{left, 0}}},
             {"a handler that ends the walk", {}, {kind_102, [](Machine& m) { m.set(left, 0); }}, {kind_102}},
             {"a count of 0", {{mem.u8(list_0.count), 0}, {left, 0x55}}, {}, {}, only({left, 0})},
         });
}

TEST(StageMRecordListWalks, ListOneHandsItsPlanksOn) {
    const Values lists = listed(list_1, {first, second, third, fourth}) + active(first, 9) + active(second, 8)
                         + active(fourth, 8) + Values{{third.u8(0), {0, 0, 8}}, {second.u32(0xC0), pose}};
    play({"stage-m-01", walk_one, {given}, lists},
         {
             {"planks alone, inactive ones counted",
              {},
              {},
              {{plank, given, second, pose}, {plank, given, fourth, 0}},
              {{left, 0}}},
             {"whatever the record holds", {given.u32(0x158), 2}, {}, {plank, plank}},
             {"a handler that ends the walk", {}, {plank, [](Machine& m) { m.set(left, 0); }}, {plank}},
             {"a count of 0", {{mem.u8(list_1.count), 0}, {left, 0x55}}, {}, {}, only({left, 0})},
         });
}

TEST(StageMRecordListWalks, TheEntriesGoOnFromTheirPlace) {
    // Entered by the host where the kind-79 handler comes back, with the routine's frame and registers.
    constexpr Address back = 0x80109000;
    const Values walking =
        listed(list_0, {first, second}) + active(second, 79)
        + Values{{s0, list_0.entries + 4}, {s1, given}, {s2, 0x1F800000}, {left, 1}, {stack.u32(0x1C), back}};
    play({"stage-m-09", 0x8010B634, {}, walking},
         {{.name = "list 0's loop", .calls = {{kind_79, given, second}}, .exit = back}});
}

}  // namespace
}  // namespace test::passes
