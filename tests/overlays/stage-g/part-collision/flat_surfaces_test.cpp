/*
 * Exercises three routines that carry a mover on a flat part: each tests whether the mover is
 * inside a box around the part, clamps it across the direction of travel, shifts it 10 units along
 * x or z and, if it is low enough, sets it on the surface. Two of them move along x and share one
 * table of rows; their extra rules, a state switch and a neighbouring part, have tests of their
 * own. The last test enters two of the routines part way through with registers prepared by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record mover = record(0), object = record(1), part = record(2), part_10 = record(3);
constexpr Address resident_80022C78 = 0x80022C78;
// The mover's coordinates are read as 16-bit whole parts, while the part's are full words. The
// tests rely on that difference: the windows work on halfwords and wrap, but the standing height
// is computed from the whole word.
constexpr Place m_byte_0D = mover.u8(0x0D), m_x = mover.s16(0x2E), m_y = mover.s16(0x32), m_z = mover.s16(0x36),
                heading = mover.u16(0x56), state = mover.u8(5), byte_145 = mover.u8(0x145), p_x = part.s32(0x2C),
                p_y = part.s32(0x30), p_z = part.s32(0x34), p_type = part.u8(0x3E);

// The part at (1000, 500, 2000); its span starts 100 short of it and runs 400; the mover's standing height is its y
// less 20 + 30, and the vertical window reaches 50 either side of that. The reach is 50.
const Values setting{{mover.s16(0x84), 30},
                     {mover.s16(0x86), 40},
                     {object.s16(0x80), 100},
                     {object.s16(0x82), 400},
                     {object.s16(0x84), 20},
                     {object.s16(0x86), 60},
                     {p_x, 1000},
                     {p_y, 500},
                     {p_z, 2000},
                     {m_x, 1000},
                     {m_y, 450},
                     {m_z, 2000}};

// Standing hands resident_80022C78 the mover, the object's offset of 20, the part and the mover
// again. Its answer becomes the routine's result, which is why rows answer 7, 3 or 4 and expect
// the same number back.
const Calls stands{{resident_80022C78, mover, with({{a1, 20}, {a2, part}, {a3, mover}})}};

// What the two routines that carry along x share.
const Rows carried_along_x{
    {"stands and is carried", {}, {resident_80022C78, 7}, stands, only({{m_x, 990}, {m_y, 450}}), 7},
    {"at the vertical window's end", {m_y, 550}, {resident_80022C78, 0}, stands, only({{m_x, 990}, {m_y, 450}}), 0},
    {"past its end", {m_y, 551}, {}, {}, only(), 0},
    {"short of its start", {m_y, 449}, {}, {}, only(), 0},
    // The window wraps, the standing height does not: a mover counted as inside has a y less than the standing height.
    {"wrapped past the window's end", {{p_y, 32760}, {m_y, -32766}}, {}, {}, only({m_x, 990}), 32760},
    {"at the span's start", {m_x, 850}, {}, stands, {{m_x, 840}}},
    {"short of it", {m_x, 849}, {}, {}, only(), 0},
    {"a wide mover reaches 40 further", {{m_x, 810}, {m_byte_0D, 0x10}}, {}, stands, {{m_x, 800}}},
    {"a wide mover, 41", {{m_x, 809}, {m_byte_0D, 0x10}}, {}, {}, only(), 0},
    {"across: held within 140", {m_z, 2190}, {}, stands, {{m_z, 2140}}},
    {"on the other side", {m_z, 1810}, {}, stands, {{m_z, 1860}}},
    {"a wide mover is held the same", {{m_z, 2230}, {m_byte_0D, 0x10}}, {}, stands, {{m_z, 2140}}},
    {"out across", {m_z, 2191}, {}, {}, only(), 0},
    // Each window reads its difference, its lo, then its span.
    {.name = "the order of the windows' reads",
     .accesses = {etc, load(mover.u16(0x32)), load(part.u16(0x30)), load(mover.u16(0x84)), load(object.u16(0x84)),
                  load(mover.s16(0x86)), load(object.s16(0x86)), load(mover.u16(0x2E)), load(part.u16(0x2C)),
                  load(object.u16(0x80)), load(object.s16(0x82)), etc}},
};

TEST(StageGFlatParts, CarryAlongXHoldsAndStandsTheMover) {
    play({"stage-g-01", 0x801108A0, {mover, object, part}, setting}, carried_along_x);
    // This routine also follows the pointer at +0xE8 of the object to part_10, so the pointer has
    // to be set before the shared rows can run on it.
    play({"stage-g-01", 0x80110AB8, {mover, object, part}, setting + Values{{object.u32(0xE8), part_10}}},
         carried_along_x);
}

// The switch needs type 1, state 0 or 1, a heading within 512 of zero, and x at or past 1000 + 100
// - 200 = 900. Headings are compared modulo 4096: 3584 is 512 short of a full turn, and the added
// 0x7000 is seven whole turns that must be ignored.
TEST(StageGFlatParts, CarryWithStateSwitchOnType1SwitchesAMoverFacingHeading0) {
    const Values switch_x{{p_type, 1}, {m_x, 900}};
    const Values switched{{state, 5}, {mover.u8(6), 1}, {mover.u8(7), 0}};
    // Bytes 5 to 7 of the mover start as 0xEE so that the zero stored at +7 shows up and an
    // unswitched mover can be recognised. For type 1 the box reaches 330 across instead of 190,
    // yet the clamp still brings the mover to 140. With bit 0 of +0x145 set the switch and the
    // clamp still happen, but the carry and the stand do not, and the result is 0.
    play({"stage-g-01", 0x801108A0, {mover, object, part}, fill(mover + 5, 3, 0xEE) + setting},
         {
             {"type 1 is wider across", {{p_type, 1}, {m_z, 2330}}, {}, stands, {{m_z, 2140}}},
             {"but only so far", {{p_type, 1}, {m_z, 2331}}, {}, {}, only(), 0},
             {"facing heading 0 at x + span start - 200", switch_x + Values{{state, 1}}, {}, stands, switched},
             {"heading 512", switch_x + Values{{state, 0}, {heading, 512}}, {}, stands, switched},
             {"heading 3584", switch_x + Values{{state, 0}, {heading, 3584 + 0x7000}}, {}, stands, switched},
             {"just beyond", switch_x + Values{{state, 0}, {heading, 513}}, {}, stands, {{state, 0}}},
             {"facing heading 2048", switch_x + Values{{state, 0}, {heading, 2048}}, {}, stands, {{state, 0}}},
             {"in another state", switch_x + Values{{state, 2}}, {}, stands, {{state, 2}, {mover.u8(6), 0xEE}}},
             {"short of x + span start - 200", {{p_type, 1}, {m_x, 899}, {state, 0}}, {}, stands, {{state, 0}}},
             {"type 0 switches nothing", {{m_x, 900}, {state, 0}}, {}, stands, {{state, 0}}},
             {"bit 0 of +0x145: switched, neither carried nor stood",
              switch_x + Values{{state, 0}, {byte_145, 1}, {m_z, 2190}},
              {},
              {},
              only(switched + Values{{m_z, 2140}}),
              0},
         });
}

// A mover within 140 of part_10 on x is free of the upper z bound, so it can pass on that side.
// The distance is taken after the x bound and before the carry. From x 1200 the bound gives 1100,
// which is 150 from 1250 and no longer near, so z is held at 2140. At x 1000 a part_10 at 859 is
// 141 away; the carried x of 990 would have counted as near.
TEST(StageGFlatParts, CarryAlongXHoldsOnOneSideNearPart10) {
    play({"stage-g-01",
          0x80110AB8,
          {mover, object, part},
          setting + Values{{object.u32(0xE8), part_10}, {part_10.s32(0x2C), 5000}}},
         {
             {"beyond the part's x plus span start", {m_x, 1200}, {}, stands, {{m_x, 1090}}},
             {"near part 10 only the z lower bound holds",
              {{part_10.s32(0x2C), 1100}, {m_z, 2190}},
              {},
              stands,
              {{m_z, 2190}}},
             {"the z lower bound", {{part_10.s32(0x2C), 1100}, {m_z, 1810}}, {}, stands, {{m_z, 1860}}},
             {"140 from part 10", {{part_10.s32(0x2C), 860}, {m_z, 2190}}, {}, stands, {{m_z, 2190}}},
             {"141", {{part_10.s32(0x2C), 859}, {m_z, 2190}}, {}, stands, {{m_z, 2140}}},
             // Near part 10 before the x bound, not after it.
             {"after the x bound",
              {{m_x, 1200}, {part_10.s32(0x2C), 1250}, {m_z, 2190}},
              {},
              stands,
              {{m_x, 1090}, {m_z, 2140}}},
         });
}

TEST(StageGFlatParts, CarryAlongZ) {
    // The x upper bound rows raise the span start to 200 because with 100 the limit would be 2000
    // + 100 - 280 = 1820, below the lowest z the box accepts, 1850, and the bound could never
    // apply. With 200 the limit is 1920, so z 1919 is held and 1920 is free. In the last row the
    // window sees the low half, 500, but the height is 65986, so the mover is carried without
    // being stood and that height is returned.
    play({"stage-g-01", 0x80110C7C, {mover, object, part}, setting},
         {
             {"stands and is carried", {}, {resident_80022C78, 3}, stands, only({{m_z, 1990}, {m_y, 450}}), 3},
             {"out along", {m_z, 1849}, {}, {}, only(), 0},
             {"beyond the part's z plus span start", {m_z, 2200}, {}, stands, {{m_z, 2090}}},
             {"x lower bound", {m_x, 810}, {}, stands, {{m_x, 860}}},
             // The x upper bound holds only while the mover is more than 280 short of the part's z plus span start.
             {"x upper bound",
              {{object.s16(0x80), 200}, {m_x, 1190}, {m_z, 1919}},
              {},
              stands,
              {{m_x, 1140}, {m_z, 1909}}},
             {"free within 280 of it", {{object.s16(0x80), 200}, {m_x, 1190}, {m_z, 1920}}, {}, stands, {{m_x, 1190}}},
             {"its height from the whole word", {p_y, 0x10000 + 500}, {}, {}, only({m_z, 1990}), 0x10000 + 450},
         });
}

TEST(StageGFlatParts, EntriesIntoTheCarryWithStateSwitch) {
    // These registers hold what the skipped instructions would have left: the three records, the
    // reach of 50 in t0 and a usable stack. The second row below gives v1 and the type byte
    // different values to show that the register decides.
    const Values registers{{a3, mover}, {t1, object}, {a2, part}, {t0, 50}, {sp, stack}};
    // The first module enters after the type load, with the type in v1.
    play({"stage-g-01", 0x80110938, {}, setting + registers},
         {{"type 1 in v1", {{v1, 1}, {m_z, 2330}}, {}, stands, {{m_z, 2140}}},
          {"any other", {{v1, 0}, {p_type, 1}, {m_z, 2330}}, {}, {}, only(), 0}});
    // By this point the carry and the clamps are done and v0 holds the part's y. The height is 500
    // - 20 - 30 = 450, and y is the one field expected to change.
    play({"stage-g-16", 0x80110A94, {}, setting + registers},
         {{"the stand", {{v0, 500}}, {resident_80022C78, 4}, stands, only({m_y, 450}), 4}});
}

}  // namespace
}  // namespace test
