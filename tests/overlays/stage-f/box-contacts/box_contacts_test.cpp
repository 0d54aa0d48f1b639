/*
 * Checks four stage-F contact routines that test an actor against a box record: a wall or top, a
 * platform, a push-out through the nearest face, and a solid box that can also post an interaction
 * request. They compare position differences with windows built from the sizes at +0x80 to +0x86
 * of the two records, then write a corrected coordinate back to the actor. The request routine
 * calls the push-out first and then measures distance and facing for itself, so it can post
 * without the two touching.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The actor sits at the fixed main-actor address, while the box is an ordinary test record. Both
// positions are 0 unless a case sets them, so most coordinates below read directly as offsets from
// the box's centre.
constexpr Record actor{0x800E7E80}, box = record(1);
constexpr Address resident_80022C78 = 0x80022C78, push_out_of_box = 0x8010AE18;
constexpr Place x = actor.s16(0x2E), y = actor.s16(0x32), z = actor.s16(0x36), object_gate_byte = mem.u8(0x1F800137),
                contact_angle = mem.s32(0x1F80009C), interaction_code = mem.u16(0x1F80018E), heading = actor.s16(0x56);

// Fills +0x80 to +0x86 in order. For the x window, +0x80 of both records gives the distance back
// to the low edge and +0x82 the whole span: 50 + 20 = 70 back and 100 + 40 = 140 across, so -70 to
// 70 is inside.
Values sizes(int half_80, int half_82, int half_84, int half_86, Record of = actor) {
    return {{of.s16(0x80), {half_80, half_82, half_84, half_86}}};
}

// The wall moves the actor one way: z 71 is past the limit and stays, while even -5000 is brought
// up to 70. The window edges themselves count as inside, as x 70, x -70 and y 300 show.
TEST(WallOrTop, AWallRaisesTheActorsZToItsLimit) {
    // The window in x is 70 either side; the wall holds the actor at z 70.
    play({"stage-f-01", 0x8010A8F0, {actor, box}, sizes(20, 40, 0, 100) + sizes(50, 100, 0, 0, box)},
         {
             {"inside", {}, {}, {}, only({z, 70})},
             {"z far short of the limit", {z, -5000}, {}, {}, only({z, 70})},
             {"at the limit", {z, 70}, {}, {}, only({z, 70})},
             {"beyond it", {z, 71}, {}, {}, only({z, 71})},
             {"at the window's edges", {x, 70}, {}, {}, {z, 70}},
             {"and its other", {x, -70}, {}, {}, {z, 70}},
             {"outside", {x, 71}, {}, {}, only({x, 71})},
             {"and on the other side", {x, -71}, {}, {}, only({x, -71})},
             {"outside the height window", {y, 301}, {}, {}, only({y, 301})},
             {"at the height window's edge", {y, 300}, {}, {}, {z, 70}},
             // Each window reads its difference, then its lo, then its span.
             {.name = "the order of the windows' reads",
              .accesses = {etc, load(y), load(box.s16(0x32)), load(actor.s16(0x84)), load(actor.s16(0x86)), load(x),
                           load(box.s16(0x2E)), load(box.s16(0x80)), load(actor.s16(0x80)), load(box.s16(0x82)),
                           load(actor.s16(0x82)), etc}},
         });
}

TEST(WallOrTop, ATopSetsTheActorOnItWithinItsEdges) {
    // Edges at -30 and 30; the actor's +0x84 of 10 sets it at y -10.
    const Values top = sizes(20, 40, 10, 100) + sizes(50, 100, 30, 60, box) + Values{{box.u8(0x5E), 1}};
    // The window that catches the actor is wider than the edges it is held to: x 40 is within 100
    // and comes back to 30, but x 101 is left alone. The height window begins at the resting
    // height, so y -11, one unit above -10, is missed and resident_80022C78 is not called.
    play({"stage-f-01", 0x8010A8F0, {actor, box}, top},
         {
             {"beyond the high edge", {x, 40}, {}, {{resident_80022C78, actor, box}}, only({{x, 30}, {y, -10}})},
             {"at it", {x, 30}, {}, {resident_80022C78}, only({{x, 30}, {y, -10}})},
             {"beyond the low edge", {x, -31}, {}, {resident_80022C78}, only({{x, -30}, {y, -10}})},
             // Each edge is worked out before the actor's x is read for it.
             {.name = "the low edge before the actor's x",
              .given = {x, -31},
              .accesses = {etc, load(box.s16(0x2E)), load(box.s16(0x80)), load(x), load(box.s16(0x2E)),
                           load(box.s16(0x80)), load(x), store(x, -30), etc}},
             {"outside in x", {x, 101}, {}, {}, only({x, 101})},
             {"outside in z", {z, 81}, {}, {}, only({z, 81})},
             {"outside the height window", {y, -11}, {}, {}, only({y, -11})},
         });
}

TEST(Platform, BelowXPlus100ItHoldsTheActorAndMaySetTheGate) {
    // Windows of 250 in x and 150 in z with the margin of 50; the first path runs below x 100.
    const Values platform = sizes(20, 40, 0, 100) + sizes(200, 400, 100, 200, box);
    // The four bytes land on +4 to +7: state 4, then 41, then two zeros. The base values of the
    // play below put 9 in +7 and in 0x1F800166, so those zeros show up as real writes.
    const Values gate_set{
        {object_gate_byte, 2}, {actor.u8(4), {4, 41, 0, 0}}, {mem.u16(0x1F800166), 0}, {mem.u16(0x1F800190), 0}};
    // The third argument of resident_80022C78 is the margin: 50 normally, 90 with 0x10 in +0x0D,
    // so x -290 lies just on the edge of 200 + 90 and is still pulled in to -200. With 0x800BF934
    // at 255 the contact flag is 3 at x 0 but 2 at x 8900; the box moves to 8850 there to keep the
    // actor in its window. Setting the gate also takes +0x174 at 1 or bit 0x200 of +0x17E, and a
    // state other than 4.
    play({"stage-f-01", 0x8010ABE4, {actor, box}, platform + Values{{mem.u16(0x1F800166), 9}, {actor.u8(7), 9}}},
         {
             {"below x 100", {}, {}, {{resident_80022C78, actor, 50}}, only({{actor.u8(0x29), 2}, {y, -2700}})},
             {"held inside in z", {z, 120}, {}, {resident_80022C78}, {z, 100}},
             {"and on the other side", {z, -120}, {}, {resident_80022C78}, {z, -100}},
             {"held at the low x edge", {x, -240}, {}, {resident_80022C78}, {x, -200}},
             {"bit 0x8000 of +0x17E", {actor.u16(0x17E), 0x8000}, {}, {resident_80022C78}, {y, -2630}},
             {"a wider margin", {{actor.u8(0x0D), 0x10}, {x, -290}}, {}, {{resident_80022C78, actor, 90}}, {x, -200}},
             {"at x 100 or more",
              {x, 100},
              {},
              {{resident_80022C78, actor, 50}},
              only({{actor.u8(0x29), 2}, {y, -2700}})},
             {"outside", {x, 251}, {}, {}, only()},
             {"gate set", {{object_gate_byte, 1}}, {}, {}, only()},
             {"the gate is set and the main actor put in state 4",
              {{mem.u8(0x800BF934), 255}, {actor.u8(0x174), 1}},
              {},
              {resident_80022C78},
              only(gate_set + Values{{actor.u8(0x29), 3}, {y, -2700}})},
             {"or with bit 0x200 of +0x17E",
              {{mem.u8(0x800BF934), 255}, {actor.u16(0x17E), 0x200}},
              {},
              {resident_80022C78},
              gate_set + Values{{actor.u8(0x29), 3}}},
             {"already in state 4: only the contact flag",
              {{mem.u8(0x800BF934), 255}, {actor.u8(0x174), 1}, {actor.u8(4), 4}},
              {},
              {resident_80022C78},
              only({{actor.u8(0x29), 3}, {y, -2700}})},
             {"neither", {mem.u8(0x800BF934), 255}, {}, {resident_80022C78}, only({{actor.u8(0x29), 3}, {y, -2700}})},
             {"at x 8900",
              {{mem.u8(0x800BF934), 255}, {box.s16(0x2E), 8850}, {x, 8900}},
              {},
              {resident_80022C78},
              {actor.u8(0x29), 2}},
         });
}

TEST(BoxPushOut, TheFaceEnteredLeast) {
    // sx of 70 and sz of 50.
    const Values solid = sizes(20, 40, 0, 100) + sizes(50, 100, 30, 60, box);
    // The reach is 20 + 50 = 70 in x and 20 + 30 = 50 in z, and the smaller depth picks the axis.
    // At x 60 the depths are 10 and 50, so x goes to 70. At x 30, z 10 both are 40, and the tie
    // goes to z. At the centre z wins with 50 against 70, and a difference of 0 counts as the +z
    // side. The result names the face, with 0 for no contact.
    play({"stage-f-01", push_out_of_box, {actor, box}, solid},
         {
             {.name = "to +x", .given = {x, 60}, .holds = only({{x, 70}, {contact_angle, 0}}), .result = 1},
             {.name = "to -x", .given = {x, -60}, .holds = {x, -70}, .result = 3},
             {.name = "to +z", .given = {z, 40}, .holds = {z, 50}, .result = 4},
             {.name = "to -z", .given = {z, -40}, .holds = {z, -50}, .result = 2},
             {.name = "equal depths: along z", .given = {{x, 30}, {z, 10}}, .holds = {{x, 30}, {z, 50}}, .result = 4},
             {.name = "at the centre", .holds = {z, 50}, .result = 4},
             {.name = "outside", .given = {x, 71}, .calls = {}, .holds = only({x, 71}), .result = 0},
             {.name = "above", .given = {y, -201}, .calls = {}, .holds = only({y, -201}), .result = 0},
         });
}

TEST(SolidBox, PostsARequestWhenFacedFromNearby) {
    // The box 400 toward -z from the actor, 100 from the reference point 300 toward -z, at 1024.
    const Values before =
        sizes(20, 40, 0, 100) + sizes(50, 100, 30, 60, box)
        + Values{
            {box.s16(0x36), -400}, {box.u8(0), 1}, {mem.u8(0x800BFABA), 1}, {heading, 1024}, {mem.u16(0x1F80026C), 9}};
    // 0x1F80026C starts at 9 in the base values so that its reset to 0 is seen. The value at
    // 0x1F800270 is the box's own z, not the distance to it.
    const Values posted{{interaction_code, 0x1500},  {mem.u32(0x1F800184), box}, {mem.u16(0x1F80026C), 0},
                        {mem.s16(0x1F800270), -400}, {mem.u8(0x800BF840), 78},   {contact_angle, 1024}};
    // The reference point is at z -300, so a box at -520 is 220 away and in reach, and one at -521
    // is not. A full turn is 4096 units: heading 2048 is 1024 off the contact angle and accepted,
    // 2049 is refused. The refusals for facing, a pending code, a link or a flag still leave
    // contact_angle written, while those for distance, 0x800BF873 and the low bits of +0x174 come
    // before it is worked out.
    play({"stage-f-01", 0x8010AFFC, {actor, box}, before},
         {
             {"faced", {}, {}, {{push_out_of_box, actor, box}, math::isqrt, {math::atan2, 100, 0}}, only(posted)},
             {"a quarter turn aside", {heading, 2048}, {}, {etc}, posted},
             {"and one unit more", {heading, 2049}, {}, {etc}, only({contact_angle, 1024})},
             {"pending", {interaction_code, 7}, {}, {etc}, only({{interaction_code, 7}, {contact_angle, 1024}})},
             {"0x800BFABA clear", {mem.u8(0x800BFABA), 0}, {}, {etc}, only({contact_angle, 1024})},
             {"bit 0x02 of the box's +0", {box.u8(0), 3}, {}, {etc}, only({contact_angle, 1024})},
             {"state 31, linked to another record",
              {{actor.u8(5), 31}, {actor.u32(0x10), record(2)}},
              {},
              {etc},
              only({contact_angle, 1024})},
             {"just in reach", {box.s16(0x36), -520}, {}, {etc}, {interaction_code, 0x1500}},
             {"beyond it", {box.s16(0x36), -521}, {}, {push_out_of_box, math::isqrt}, only()},
             {"progress byte 0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {push_out_of_box}, only()},
             {"low bits of +0x174 set", {actor.u8(0x174), 4}, {}, {push_out_of_box}, only()},
         });
}

}  // namespace
}  // namespace test
