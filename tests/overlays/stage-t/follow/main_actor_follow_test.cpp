#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80}, stack_point = frame(48) + 16;
constexpr Place state = self.u8(2), flags = self.u8(0x64), tag = main_actor.u8(0x2A), actor_x = main_actor.s16(0x2E),
                actor_y = main_actor.s16(0x32), actor_z = main_actor.s16(0x36);
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_800782B0 = 0x800782B0, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_8006CEC4 = 0x8006CEC4;

// The angle 1000 turns to 3048, whose cosine 2048 and sine -4096 put the point 300 along x and 600 along z from the
// anchor (3300, 3700). The fraction halves of the point are the stack's own.
const Values main_at{
    {actor_x, 1000}, {actor_y, -1000}, {actor_z, 2000}, {stack_point.u16(0), {0x1111, 0, 0x2222, 0, 0x3333}}};
const Answers turned{{resident_800782B0, 1000}, {resident_cos, 2048}, {resident_sin, -4096}};
const Call handed{resident_8006CEC4, 0x1F8000D0, halves({0x1111, 3600, 0x2222, -1804, 0x3333, 4300}), 224};

/// The call that hands the view record and the stack point, with the point's y.
Call handed_at_height(s32 y) { return {resident_8006CEC4, 0x1F8000D0, halves({any, any, any, y}), 224}; }

Rows follow_rows() {
    const Values followed{{self.s16(0x0A), {1000, 0, -1200, 0, 2000}}};
    return {
        {.name = "sets up, and follows at once",
         .given = {{state, 0}, {self.u16(0x56), 512}, {flags, 0x35}},
         .calls = {{resident_8006E3F4, self, self + 8},
                   {resident_800782B0, halves({0x1111, 3300, 0x2222, any, 0x3333, 3700}), 1000, 2000},
                   {resident_cos, 3048},
                   {resident_sin, 3048, with({ra, 0x8010A704})},
                   handed},
         .holds = only(followed
                       + Values{{state, 1},
                                {self.u16(0x56), 0},
                                {mem.s16(0x1F8000EE), -2750},
                                {mem.s16(0x1F8000D2), {3300, 0, -1804, 0, 3700}},
                                {flags, 0xB5}}),
         .stores = {{self.u16(0x56), 0},
                    {mem.s16(0x1F8000EE), -2750},
                    {state, 1},
                    {mem.s16(0x1F8000D2), 3300},
                    {mem.s16(0x1F8000D6), -1804},
                    {mem.s16(0x1F8000DA), 3700},
                    {flags, 0xB5},
                    {self.s16(0x0A), 1000},
                    {self.s16(0x0E), -1200},
                    {self.s16(0x12), 2000}}},
        {"follows",
         {{state, 1}, {a2, 0x5A5A}},
         {},
         {{resident_8006E3F4, self, self + 8, 0x5A5A}, resident_800782B0, resident_cos, resident_sin, handed},
         only(followed)},
        // The angle turns in 16 bits, and the record's x and z go over signed.
        {"signed",
         {{state, 1}, {actor_x, -5}, {actor_z, -6}},
         {resident_800782B0, 0x7F00},
         {resident_8006E3F4, {resident_800782B0, any, -5, -6}, {resident_cos, -30976}, {resident_sin, -30976}, etc}},
        {"state 2 returns at once", {state, 2}, {}, {}, only()},
        // The stack point's y is the record's, the main actor's less 200, plus 640, and at most -1804, in 16 bits.
        {"-1803 is capped", {{state, 1}, {actor_y, -2243}}, {}, {etc, handed_at_height(-1804)}},
        {"-1804 stands", {{state, 1}, {actor_y, -2244}}, {}, {etc, handed_at_height(-1804)}},
        {"-1805 stands", {{state, 1}, {actor_y, -2245}}, {}, {etc, handed_at_height(-1805)}},
        {"wrapped", {{state, 1}, {actor_y, -32569}}, {}, {etc, handed_at_height(-32129)}},
    };
}

/// The return move: a main actor with tag byte 8, a y below -12800 and an x below 3714 gets x 3714 and z 2103; the
/// record follows it there.
Rows return_rows() {
    const Values stays{{actor_x, 3713}, {actor_y, -12801}, {actor_z, 50}};
    return {
        {"moved",
         {},
         {},
         {{resident_8006E3F4, with({{actor_y, -12801}, {self.s16(0x0A), {3714, 0, -13001, 0, 2103}}})}, etc},
         only({{actor_x, 3714}, {actor_z, 2103}, {self.s16(0x0A), {3714, 0, -13001, 0, 2103}}})},
        {.name = "at x 3714", .given = {actor_x, 3714}, .holds = stays + Values{actor_x, 3714}},
        {.name = "at y -12800", .given = {actor_y, -12800}, .holds = stays + Values{actor_y, -12800}},
        {.name = "another tag", .given = {tag, 9}, .holds = stays},
    };
}

TEST(StageTMainActorFollow, FollowsTheMainActorAndPlacesTheStackPointOffTheAnchor) {
    for (const char* module : {"stage-t-01", "stage-t-02"}) {
        SCOPED_TRACE(module);
        play({module, 0x8010A5B8, {self}, main_at, turned}, follow_rows());
        play({module, 0x8010A5B8, {self}, {{state, 1}, {tag, 8}, {actor_x, 3713}, {actor_y, -12801}, {actor_z, 50}}},
             return_rows());
    }
}

// The flow controller leaves to the return point of the sine, with the routine's registers and frame.
TEST(StageTMainActorFollow, TheFlowControllersEntryGoesOnAfterTheSine) {
    const Values caller{{s0, 300},
                        {s1, self},
                        {v0, -4096},
                        {stack.u16(16), {0x1111, 3300, 0x2222, 0x7777, 0x3333, 3700}},
                        {stack.u32(32), {0x10, 0x11, 0x80108C00}},
                        {self.s16(0x0E), -1200}};
    play({"stage-t-01", 0x8010A704, {}, caller},
         {{.name = "the rest of the frame from the sine's return",
           .calls = {{resident_8006CEC4, 0x1F8000D0, stack + 16, 224,
                      with({stack.u16(16), {0x1111, 3600, 0x2222, -1804, 0x3333, 4300}})}},
           .holds = only({{s0, 0x10}, {s1, 0x11}, {sp, stack + 48}}),
           .exit = 0x80108C00}});
}

}  // namespace
}  // namespace test
