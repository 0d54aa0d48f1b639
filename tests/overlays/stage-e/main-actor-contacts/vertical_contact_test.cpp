#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor{0x800E7E80}, object = record(1);
constexpr Address from_above = 0x8010D90C, touch = 0x80022F04, sound = 0x80074590, change_state = 0x80054D14;
constexpr Place flag_byte = mem.u8(0x800BF848), request_allowed = mem.u8(0x800BF81E), code = mem.u32(0x1F800090),
                landing_replaced = mem.u32(0x1F800094), speed = actor.s16(0x44), vertical = actor.s16(0x4A),
                fine_y = actor.s32(0x30), pose = actor.u8(0x46);

// Spans of 0x20 and 0x40 on both: the overlap is 0x20 + 0x20 + 200 + 0x12C less how far the object lies below.
const Values spans{{actor.s16(0x84), {0x20, 0x40}}, {object.s16(0x84), {0x20, 0x40}}, {speed, 8}, {request_allowed, 1}};
const Values restored{{object.s16(0x84), {0x20, 0x40}}};

TEST(FromAbove, WidenedForTheTest) {
    play(
        {"stage-e-01", from_above, {actor, object}, {spans, {pose, 0x13}}, {touch, 1}},
        {
            {.name = "a landing",
             .calls = {{touch, actor, object, with({object.s16(0x84), {0xE8, 0x108}})},
                       {sound, 0x25, 0, 0},
                       {change_state, actor, 0x12, 4}},
             .holds = {restored, {flag_byte, 1}, {request_allowed, 0}, {speed, 6}, {vertical, -0x468}},
             // the overlap takes the object's height before the main actor's
             .accesses = {etc, store(request_allowed, 0), load(actor.u16(0x84)), load(object.u16(0x84)),
                          load(object.u16(0x32)), load(actor.u16(0x32)), load(code), etc}},
            {"the wide margin",
             {actor.u16(0x17E), 0x40},
             {},
             {{touch, with({object.s16(0x84), {0x1B0, 0x1D0}})}, sound, change_state},
             {vertical, -0x5F8}},
            {"attached: no widening, no sound",
             {actor.u8(0x78), 1},
             {},
             {{touch, with({object.s16(0x84), {0x20, 0x40}})}, change_state},
             restored},
            {"the upper bound", {vertical, 0x700}, {}, {etc}, {vertical, 0x280}},
            {"just within it", {vertical, 0x6E8}, {}, {etc}, {vertical, 0x280}},
            {"a shallow overlap has the lower bound",
             {{object.s16(0x32), 0x50}, {vertical, -0x3C00}},
             {},
             {etc},
             {vertical, -0x3E00}},
            {"a deep one the higher", {vertical, -0x2500}, {}, {etc}, {vertical, -0x2800}},
            {"a code in place of 1, and no sound", {code, 0x105}, {}, {touch, change_state}, {flag_byte, 5}},
            {"rising with a code: no state change", {{code, 0x105}, {actor.u8(0x145), 1}}, {}, {touch}, {flag_byte, 4}},
            {"poses without the state change", {pose, 0x16}, {}, {touch, sound}},
            {"held ground moves the main actor instead",
             {{landing_replaced, 1}, {fine_y, 0x8000}, {vertical, 9}, {actor.s16(0x50), 9}},
             {},
             {touch, sound},
             {{fine_y, 0x8000 - 0x234000}, {vertical, 0}, {actor.s16(0x50), 0}, restored}},
            {"no contact gives the span back",
             {},
             {touch, sets({object.s16(0x84), {1, 2}}, 0)},
             {touch},
             {restored, {flag_byte, 0}, {request_allowed, 1}}},
            {"in a scene", {mem.s8(0x800BF80D), -1}, {}, {}, {object.s16(0x84), 0x20}},
            {"with an item in use", {mem.u8(0x800BF80A), 1}, {}, {}},
        });
}

TEST(FromAbove, OneVariantIsNudgedUp) {
    play({"stage-e-01", from_above, {actor, object}, {spans, {object.u8(3), 8}, {object.s16(0x32), 0x10}}, {touch, 1}},
         {
             {"a sixteenth of the overlap",
              {},
              {},
              {{touch, actor, object}},
              {{fine_y, 0x50000}, {speed, 6}, {request_allowed, 0}, {object.s16(0x84), 0x20}}},
             {"not on held ground", {landing_replaced, 1}, {}, {touch}, {{fine_y, 0}, {speed, 8}}},
             {"no contact", {}, {touch, 0}, {touch}, {fine_y, 0}},
         });
}

}  // namespace
}  // namespace test
