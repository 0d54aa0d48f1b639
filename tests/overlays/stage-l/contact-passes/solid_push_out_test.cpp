/*
 * Pins the routine at 0x80109870, which pushes a mover out of a solid. It gets the horizontal
 * distance from resident_isqrt and reports no contact if that exceeds the summed reaches or if y
 * lies outside the height span. In contact it compares two depths: a smaller horizontal one puts
 * the mover on the circle around the solid, and a smaller or equal vertical one moves it in
 * height. A height push more than 100 inside the summed reach also marks the solid and can change
 * the mover's state.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record mover = record(0), solid = record(1);
constexpr Address resident_isqrt = 0x80084080, resident_atan2 = 0x80085690, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_turn_direction = 0x80077768, resident_80022C78 = 0x80022C78;
// The height at +0x30 is 16.16: whole_y covers the fraction in its low half and mover_y in its
// upper half, so a store to it replaces both.
constexpr Place mover_x = mover.u16(0x2E), mover_y = mover.u16(0x32), mover_z = mover.u16(0x36),
                whole_y = mover.u32(0x30), turn_byte = mover.u8(0x5F), byte_145 = mover.u8(0x145),
                contact_angle = mem.u32(0x1F80009C), contact_mark = solid.u8(0x29);

// The solid at x 1000, y 100, z 2000; both reaches 30 (60 together), offset terms 10 and height terms 40: in contact
// while the mover's y lies from 80 to 160, and 60 deep vertically at equal y.
const Values scene{{solid.u16(0x2E), 1000},  {solid.u16(0x32), 100}, {solid.u16(0x36), 2000}, {mover.u16(0x2E), 1050},
                   {mover_y, 100},           {mover_z, 2000},        {mover.s16(0x80), 30},   {solid.s16(0x80), 30},
                   {mover.u16(0x84), 10},    {solid.u16(0x84), 10},  {mover.s16(0x86), 40},   {solid.s16(0x86), 40},
                   {mover.s16(0x140), 0x123}};

TEST(StageLSolidPushOut, NoContactOrPushedSideways) {
    // At x 1050 and equal y the depths are 60 - 50 = 10 across and 60 in height, so the push is
    // sideways. The height test compares dy + 20 with 80, unsigned: y 161 gives 81, and y 79 gives
    // -1, which wraps to a large number. The new x is the solid's plus 60 * cos / 4096, the new z
    // the solid's minus 60 * sin / 4096, and the turn byte is the turn routine's answer plus 2. An
    // angle of 0x1F000 reaches cosine and sine whole, but its low half, 0xF000, reaches the turn
    // routine as -4096.
    play({"stage-l-01 stage-l-02", 0x80109870, {mover, solid}, scene},
         {
             {"beyond the reach: no contact", {mover_x, 1061}, {}, {{resident_isqrt, 61 * 61}}, only()},
             {"y past the span: no contact", {mover_y, 161}, {}, {resident_isqrt}, only()},
             {"short of it the sum wraps: no contact", {mover_y, 79}, {}, {resident_isqrt}, only()},
             {"a distance of 65535 is far, not -1", {}, {resident_isqrt, 0xFFFF}, {resident_isqrt}, only()},
             {"at the reach itself: pushed onto the circle",
              {mover_x, 1060},
              {{resident_atan2, 0}, {resident_cos, 4096}, {resident_sin, 0}},
              {resident_isqrt,
               {resident_atan2, 0, 60},
               {resident_cos, 0},
               {resident_sin, 0},
               {resident_turn_direction, 0, 0x123, 1}},
              only({{mover_x, 1060}, {mover_z, 2000}, {turn_byte, 2}, {contact_angle, 0}})},
             {"along the contact_angle, z against the sine",
              {},
              {{resident_atan2, 1024}, {resident_cos, 0}, {resident_sin, 4096}, {resident_turn_direction, 1}},
              {{resident_isqrt, 2500},
               {resident_atan2, 0, 50},
               {resident_cos, 1024},
               {resident_sin, 1024},
               {resident_turn_direction, 1024, 0x123, 1}},
              only({{mover_x, 1000}, {mover_z, 1940}, {turn_byte, 3}, {contact_angle, 1024}})},
             {"the turn test takes the angle's low half; s1 keeps the x offset, s2 and s3 the records",
              {},
              {{resident_atan2, 0x1F000}, {resident_cos, -4096}, {resident_sin, 0}, {resident_turn_direction, -1}},
              {resident_isqrt,
               resident_atan2,
               {resident_cos, 0x1F000},
               {resident_sin, 0x1F000, with({{s0, 0x1F800000}, {s1, -60}, {s2, mover}, {s3, solid}})},
               {resident_turn_direction, -4096, 0x123, 1}},
              {{mover_x, 940}, {turn_byte, 1}, {contact_angle, 0x1F000}}},
             {"x differences wrap at 16 bits: far is near",
              {{solid.u16(0x2E), 0}, {mover_x, 0xFFFF}},
              {{resident_atan2, 2048}, {resident_cos, -4096}, {resident_sin, 0}},
              {{resident_isqrt, 1}, {resident_atan2, 0, -1}, resident_cos, resident_sin, resident_turn_direction},
              {{mover_x, 0xFFC4}}},
         });
}

TEST(StageLSolidPushOut, PushedInHeight) {
    // The sign of dy picks the side. At y 155 the depth is 160 - 155 = 5 against 10 across, so y
    // becomes 160; at y 95 it is 95 - 80 = 15 against 20 across, so y becomes 80. With bit 0 of
    // +0x145 set there is no sideways push in its place: the mover stays where it is.
    play({"stage-l-01 stage-l-02", 0x80109870, {mover, solid}, scene + Values{{mover.u16(0x30), 0x1234}}},
         {
             {"dy of 0 or more: the solid's y plus the offset; the fraction is cleared",
              {mover_y, 155},
              {},
              {resident_isqrt, {resident_80022C78, mover}},
              only({whole_y, 160 << 16})},
             {"equal depths push in height",
              {mover_y, 150},
              {},
              {resident_isqrt, resident_80022C78},
              only({whole_y, 160 << 16})},
             {"dy below 0: the solid's y less the summed offset terms",
              {{mover_x, 1040}, {mover_y, 95}},
              {},
              {resident_isqrt, resident_80022C78},
              only({whole_y, 80 << 16})},
             {"bit 0 of +0x145 forbids the vertical push",
              {{mover_y, 155}, {byte_145, 1}},
              {},
              {resident_isqrt},
              only()},
         });
}

TEST(StageLSolidPushOut, ADeepVerticalContactMarksTheSolid) {
    // Reaches 100 each: at 50 apart the mover is more than 100 inside the summed reach, and at equal y it is pushed
    // vertically.
    const Values deep = scene + Values{{mover.s16(0x80), 100}, {solid.s16(0x80), 100}, {mover.u8(5), 3}};
    // Both bytes steer what follows a deep push. With +0x145 at 2, main state 2 leads to
    // resident_80022C78, a mover already in state 24 gets no more than the solid's mark, and the
    // state 3 given above leads into state 24 with +0x145 cleared.
    const Place main_state = mover.u8(4), state = mover.u8(5);
    // Deep means strictly more than 100: at x 1100 the depth is 200 - 100 = 100 and no mark is
    // made. In the 32768 case the reaches sum to 0x8000, which the unsigned test admits; taken as
    // signed, the distance is then -32768 and subtracting it makes the depth huge. In the last
    // case +0x4A is cleared before +0x50 receives its negation, so the old value has to be read
    // first: 0x0010 gives 0xFFF0.
    play({"stage-l-01 stage-l-02", 0x80109870, {mover, solid}, deep},
         {
             {"100 inside the summed reach is not deep",
              {mover_x, 1100},
              {},
              {resident_isqrt, {resident_80022C78, mover}},
              only({whole_y, 160 << 16})},
             {"a distance of 32768 passes unsigned, then counts as negative: in height, and deep",
              {{mover.s16(0x80), 0x4000}, {solid.s16(0x80), 0x4000}},
              {resident_isqrt, 0x8000},
              {resident_isqrt, {resident_80022C78, mover}},
              only({{whole_y, 160 << 16}, {contact_mark, 1}})},
             {"+0x145 clear: mark 1, and resident_80022C78",
              {},
              {},
              {resident_isqrt, {resident_80022C78, mover}},
              only({{whole_y, 160 << 16}, {contact_mark, 1}})},
             {"+0x145 clear in state 24: mark 1 and +0x29 set",
              {state, 24},
              {},
              {resident_isqrt},
              only({{whole_y, 160 << 16}, {contact_mark, 1}, {mover.u8(0x29), 1}})},
             {"+0x145 = 2, main state 2: mark 2, and the resident call",
              {{byte_145, 2}, {main_state, 2}},
              {},
              {resident_isqrt, resident_80022C78},
              only({{whole_y, 160 << 16}, {contact_mark, 2}})},
             {"+0x145 = 2, already in state 24: mark 2 alone",
              {{byte_145, 2}, {main_state, 1}, {state, 24}},
              {},
              {resident_isqrt},
              only({{whole_y, 160 << 16}, {contact_mark, 2}})},
             {.name = "+0x145 = 2: state 24, +0x50 the negated +0x4A",
              .given =
                  {{byte_145, 2}, {mover.u16(0x4A), 0x0010}, {mover.u8(0x148), 7}, {mover.u8(6), 9}, {mover.u8(7), 9}},
              .calls = {resident_isqrt},
              .stores = {{whole_y, 160 << 16},
                         {contact_mark, 2},
                         {mover.u8(0x29), 1},
                         {byte_145, 0},
                         {mover.u16(0x4A), 0},
                         {mover.u8(0x148), 0},
                         {state, 24},
                         {mover.u8(6), 14},
                         {mover.u8(7), 0},
                         {mover.u16(0x50), 0xFFF0}}},
         });
}

}  // namespace
}  // namespace test
