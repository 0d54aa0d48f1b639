/*
 * Checks a routine that asks resident_8002300C whether a mover and an object touch, may then set a
 * gate byte, and pushes the mover out. The gate and the push are separate outcomes of one contact:
 * the gate depends on the mover's type, its place or its parent, and on progress bytes, while the
 * push depends on distance against reach. The contact test has to come first, because the push
 * uses the angle and distance held in scratch memory. Further tests fix the order of loads, the
 * rounding, and entry at blocks inside the routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routine gets mover and object as arguments but finds parent through the pointer at mover
// +0x10. The parent matters to type 2 alone, whose gate needs the parent's byte +0x08 at 2.
constexpr Record mover = record(0), object = record(1), parent = record(2);
constexpr Address set_gate_on_contact = 0x8011053C, resident_8002300C = 0x8002300C, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
// The angle is set here as a 32-bit word, but the routine loads just its low half, which is why
// the access test names the same address as mem.u16.
constexpr Place type = mover.u8(5), sub_state = mover.u8(6), mover_x = mover.s16(0x2E), mover_z = mover.s16(0x36),
                object_flags = object.u8(0), object_contact_flag = object.u8(0x29), object_x = object.s16(0x2E),
                object_z = object.s16(0x36), object_gate_byte = mem.u8(0x1F800137), angle = mem.u32(0x1F80009C),
                distance = mem.u16(0x1F80008C), progress_800BF9C7 = mem.u8(0x800BF9C7),
                progress_800BF8C0 = mem.u8(0x800BF8C0);

// The reaches sum to 50. The push goes half a turn on from the angle that the contact leaves: here along +x.
const Values setting{{mover.s16(0x80), 30}, {object.s16(0x80), 20}, {mover.u32(0x10), parent},
                     {mover_x, 1000},       {mover_z, 500},         {object_x, 1000},
                     {object_z, 520},       {angle, 0x7800},        {distance, 20}};

// 0x7800 plus half a turn, 0x800, is 0x8000, whose low 12 bits are 0, so cosine and sine are both
// asked for angle 0.
const Calls contact_and_push{{resident_8002300C, mover, object, 60}, {resident_cos, 0x000}, {resident_sin, 0x000}};
// The new place is measured from the object, not from where the mover stood: x is 1000 + 50, and z
// becomes the object's 520 in place of the mover's 500.
const Values pushed{{mover_x, 1050}, {mover_z, 520}};

TEST(StageGGateContact, SetsTheGateAndPushesTheMoverOut) {
    // The type-0/1 way accepts an x difference of up to 150 and works in 16 bits: -32700 minus
    // 32700 is -65400, which wraps to 136 and counts as near. It also needs bit 7 of 0x800BF9C7
    // clear and the gate still at 0. The type-2 way is blocked by 255 in 0x800BF8C0. The reaches
    // push at a distance of 50 but not at 51, and at 51 the gate is set all the same.
    play(
        {"stage-g-01", set_gate_on_contact, {mover, object}, setting, {resident_8002300C, 1}},
        {
            {"bit 1 of the object's byte +0x00: no test at all", {object_flags, 2}, {}, {}, only()},
            {"any flag with bit 1", {object_flags, 0xFF}, {}, {}, only()},
            {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, mover, object, 60}}, only()},
            {"type 0: the type-0/1 way, then the push",
             {},
             {},
             contact_and_push,
             only(pushed + Values{{object_gate_byte, 2}, {object_contact_flag, 1}}),
             any,
             {{object_gate_byte, 2}, {object_contact_flag, 1}, {mover_x, 1050}, {mover_z, 520}}},
            {"type 1, x 150 less than the object's",
             {{type, 1}, {mover_x, 850}},
             {},
             {etc},
             {{object_gate_byte, 2}, {object_contact_flag, 1}}},
            {"150 more", {mover_x, 1150}, {}, {etc}, {{object_gate_byte, 2}, {object_contact_flag, 1}}},
            {"151 away: only the push", {mover_x, 1151}, {}, contact_and_push, only(pushed)},
            {"the x window wraps", {{mover_x, -32700}, {object_x, 32700}}, {}, {etc}, {{object_gate_byte, 2}}},
            {"the type-0/1 way blocked",
             {progress_800BF9C7, 0x80},
             {},
             {etc},
             only(pushed + Values{{progress_800BF9C7, 0x80}})},
            {"the other bits of 0x800BF9C7", {progress_800BF9C7, 0x7F}, {}, {etc}, {{object_gate_byte, 2}}},
            {"the gate set already",
             {object_gate_byte, 1},
             {},
             contact_and_push,
             only(pushed + Values{{object_gate_byte, 1}})},
            {"type 2: the type-2 way",
             {{type, 2}, {parent.u8(8), 2}},
             {},
             contact_and_push,
             only(
                 pushed
                 + Values{{sub_state, 1}, {mover.u16(0x7A), 0x230C}, {object_gate_byte, 2}, {mover.u16(0x7E), 0x2B4E}}),
             any,
             {{sub_state, 1},
              {mover.u16(0x7A), 0x230C},
              {object_gate_byte, 2},
              {mover.u16(0x7E), 0x2B4E},
              {mover_x, 1050},
              {mover_z, 520}}},
            {"type 2, the parent's byte +0x08 at 1", {{type, 2}, {parent.u8(8), 1}}, {}, {etc}, only(pushed)},
            {"type 2, the type-2 way blocked",
             {{type, 2}, {parent.u8(8), 2}, {progress_800BF8C0, 255}},
             {},
             {etc},
             only(pushed)},
            {"type 3: only the push", {{type, 3}, {parent.u8(8), 2}}, {}, {etc}, only(pushed)},
            {"the reaches fall short of the distance",
             {distance, 51},
             {},
             {{resident_8002300C, mover, object, 60}},
             only({{object_gate_byte, 2}, {object_contact_flag, 1}})},
            {"the reaches just meet it", {distance, 50}, {}, {etc}, {pushed}},
        });
}

TEST(StageGGateContact, ReadsTheReachesBeforeTheDistanceAndBothStepsBeforeItMoves) {
    // This pair turns up three times below, since both reaches are loaded afresh for the distance
    // test, for the cosine product and for the sine product.
    const Accesses reaches{load(mover.s16(0x80)), load(object.s16(0x80))};
    // A gate byte of 1 shuts both gate ways, which leaves the push alone in the list. The mover's
    // x is stored before the object's z is loaded, but after both trigonometry calls.
    play({"stage-g-01",
          set_gate_on_contact,
          {mover, object},
          setting + Values{object_gate_byte, 1},
          {resident_8002300C, 1}},
         {{.name = "a push",
           .accesses = {etc, load(object_gate_byte), reaches, load(distance), load(mem.u16(0x1F80009C)), resident_cos,
                        reaches, resident_sin, reaches, load(object_x), store(mover_x), load(object_z),
                        store(mover_z)}}});
}

// 0xC00 + 0x800 is cut to 0x400, so x takes the object's 1000 and z is 520 - 50 = 470. In the
// answered row 50 * -1 >> 12 is -1, which gives 999, while 50 * 1 >> 12 is 0 and leaves z at 520.
// The sine product is shifted first and subtracted afterwards; negating it before the shift would
// give 519.
TEST(StageGGateContact, PushesAlongTheAngleOppositeTheContact) {
    // Half a turn on from the angle left; a quarter turn is -z, the products shift toward minus infinity.
    play({"stage-g-01",
          set_gate_on_contact,
          {mover, object},
          setting + Values{{object_gate_byte, 1}},
          {resident_8002300C, 1}},
         {
             {"a quarter turn",
              {angle, 0xC00},
              {},
              {etc, {resident_cos, 0x400}, {resident_sin, 0x400}},
              {{mover_x, 1000}, {mover_z, 470}}},
             {"answered", {}, {{resident_cos, -1}, {resident_sin, 1}}, {etc}, {{mover_x, 999}, {mover_z, 520}}},
         });
}

// These entries lie past the contact test, so the angle and distance in the setting take the place
// of its results, and s1 and s2 must carry the two records.
TEST(StageGGateContact, StageG16EntersAtItsBlocks) {
    // With the registers as they stand at each block.
    const Values registers{{s1, mover}, {s2, object}};
    // The row at the type test leaves the parent's byte unset, so type 2 finds its way shut and
    // the gate stays 0 while the push still runs. The last row sets that byte to 2 and gets the
    // gate and sub-state 1.
    play({"stage-g-16", set_gate_on_contact, {}, setting + registers},
         {
             {.name = "at the gate test",
              .calls = {resident_cos, resident_sin},
              .holds = {{object_gate_byte, 2}, {object_contact_flag, 1}, {mover_x, 1050}},
              .start = 0x80110584},
             {.name = "at the type test",
              .given = {type, 2},
              .holds = {{object_gate_byte, 0}, {mover_x, 1050}},
              .start = 0x801105B8},
             {.name = "at the type-2 test",
              .given = {{type, 2}, {parent.u8(8), 2}},
              .holds = {{object_gate_byte, 2}, {sub_state, 1}},
              .start = 0x80110608},
         });
}

}  // namespace
}  // namespace test
