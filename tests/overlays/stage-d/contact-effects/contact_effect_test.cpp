#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), watched = record(1);
constexpr Address effect = 0x8003116C, resident_80074590 = 0x80074590, ground_test = 0x800489E4,
                  landing_test = 0x8010C40C;
constexpr Place state = self.u8(5), slow = self.u8(6), timer = self.u16(0xE), seen = self.u8(0x5F),
                landed = watched.u8(0x181), speed = watched.s16(0x44), kind = watched.u16(0x6A),
                bursting = watched.u8(0x145), level = mem.s16(0x1F80019E), ground = mem.s16(0x1F8001A4);

// The table's steps: the trigger for state 0, the slow hold for 1 and 3, the timed one for the others.
const Values table{{mem.u32(0x80109000), {0x8010C5F0, 0x8010C6A8, 0x8010C70C, 0x8010C6A8, 0x8010C70C}},
                   {mem.u8(0x80146ED0), {10, 11, 12, 13, 14, 15, 16, 17}}};

Call splash(int id, int y, int bias) {
    return {effect, id, points_to({{pointee.s16(2), 300}, {pointee.s16(6), y}, {pointee.s16(10), 500}}), bias};
}

TEST(ContactEffect, TriggersOnLandingAndHolds) {
    play({"stage-d-09", 0x8010C5A8, {self, watched}, table, {{landing_test, 3}}},
         {
             {"no state", {state, 5}, {}, {}, only()},
             {"tests while nothing landed", {}, {{landing_test, 0}}, {{landing_test, self, watched}}, only()},
             {"tests once on landing", {landed, 3}, {{landing_test, 0}}, {landing_test}, only({seen, 3})},
             {"not twice", {{landed, 3}, {seen, 3}}, {}, {}, only()},
             {"answers the latch, not the record's byte", {{landed, 3}, {seen, 5}}, {}, {}, only(), 5},
             {"no answer keeps the state", {}, {{landing_test, 0}}, {landing_test}, only(), 2},
             {"burst", {}, {{landing_test, 2}}, {landing_test}, only({{state, 2}, {timer, 10}})},
             {"slow", {speed, -0x800}, {}, {landing_test}, only({{state, 3}, {timer, 11}, {slow, 1}})},
             {"just fast", {{speed, 0x801}, {slow, 1}}, {}, {landing_test}, only({{state, 3}, {timer, 11}, {slow, 0}})},
             {"slowest", {speed, 0x7FF}, {}, {landing_test}, {{timer, 10}, {slow, 1}}},
             {"fastest", {speed, 0x3801}, {}, {landing_test}, {{timer, 17}, {slow, 0}}},
         });
    play({"stage-d-09", 0x8010C5A8, {self, watched}, {table, {timer, 5}}},
         {
             {.name = "counts down",
              .given = {state, 2},
              .holds = only({timer, 4}),
              // the state is read once, for the bound and for the table
              .accesses = {load(state), load(mem.u32(0x80109008)), load(timer), store(timer, 4)}},
             {"wraps", {{state, 2}, {timer, 0}}, {}, {}, only({timer, 0xFFFF})},
             {"ends", {{state, 4}, {timer, 1}}, {}, {}, only({{timer, 0}, {state, 0}})},
             {"slow hold waits", {{state, 1}, {slow, 1}, {speed, -0x800}}, {}, {}, only({timer, 4})},
             {"slow hold ends on the watched record's jump",
              {{state, 1}, {slow, 1}, {bursting, 1}},
              {},
              {},
              only({{timer, 4}, {state, 0}})},
             {"slow hold ends on speed",
              {{state, 3}, {slow, 1}, {speed, -0x801}},
              {},
              {},
              only({{timer, 4}, {state, 0}})},
             {"a fast hold ignores speed", {{state, 3}, {speed, -0x801}}, {}, {}, only({timer, 4})},
         });
}

TEST(ContactEffect, SplashesByTheKindOfGround) {
    const Values given{{self.s16(0x2E), 300}, {self.s16(0x32), -7},    {self.s16(0x36), 500},  {level, 40},
                       {ground, 60},          {watched.s16(0x32), 30}, {watched.s16(0x84), 50}};
    play(
        {"stage-d-09", 0x8010C40C, {self, watched}, given, {{ground_test, 1}}},
        {
            {"no kind", {}, {}, {}, only(), 0},
            {"a third kind", {kind, 0x300}, {}, {}, only(), 0},
            {"first kind, quiet", {kind, 0xF1FF}, {}, {splash(8, 40, -80)}, only(), 1},
            {"first kind, burst",
             {{kind, 0x100}, {bursting, 1}},
             {},
             {splash(269, 40, -10), splash(263, 120, -10), {resident_80074590, 7, 0, 0}},
             only(),
             2},
            {"second kind, not on the ground", {kind, 0x200}, {{ground_test, 0}}, {{ground_test, self, -7}}, only(), 0},
            {"second kind, low", {{kind, 0x200}, {watched.s16(0x84), 50}}, {}, {ground_test}, only(), 4},
            {"second kind, high",
             {{kind, 0x200}, {watched.s16(0x84), 51}},
             {},
             {ground_test, splash(269, 60, -10)},
             only(),
             3},
            {"second kind, high and fast",
             {{kind, 0x200}, {watched.s16(0x84), 51}, {speed, -4097}},
             {},
             {ground_test, splash(269, 60, -10), splash(8, 60, -80)},
             only(),
             3},
            {"second kind, high and not fast enough",
             {{kind, 0x200}, {watched.s16(0x84), 51}, {speed, 4096}},
             {},
             {ground_test, splash(269, 60, -10)},
             only(),
             3},
        });
    play({"stage-d-09", 0x8010CAEC, {self}, given},
         {{"burst", {}, {}, {splash(269, 60, -10), splash(263, 140, -10), {resident_80074590, 7, 0, 0}}, only()}});
}

}  // namespace
}  // namespace test
