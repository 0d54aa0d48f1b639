/*
 * Checks the routine at 0x8010A138, which decides whether an actor meets a slab and, on a meeting,
 * sets the slab's speed, clears the cursor byte and hands actor, slab and link to
 * resident_8001E860. The rows share one scene and change just what they name. Cosine and sine are
 * answered by the scene, not worked out from the link's angle, so slope and angle can be set
 * apart. The tests follow the contact from its limits through the speed's sign to the choice
 * between on and under the slab, for level and sloped slabs. A larger y is lower throughout.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), slab = record(1), link = record(2);
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80, resident_8001E860 = 0x8001E860,
                  facing_table = 0x80118C38;
// The speed is read as signed because a facing against the slab gives a negative one. Bit 3 of the
// direction byte gives the facing 0x40 by itself; with it clear the facing comes from facing_table
// at the byte's value, so direction 1 reads facing_table + 1.
constexpr Place cursor = mem.u8(0x1F800182), y = actor.u16(0x32), under_slab_enable = actor.u8(0x5F),
                direction = actor.u8(0x46), speed = slab.s16(0x44);

// A slab 200 long each way of its link point (1000, 500, 2000), with a bounding window of 400; an actor 100 high and
// 20 deep at that point, which faces 0x40.
const Values level_slab{{actor.u16(0x2E), 800},  {y, 500},
                        {actor.u16(0x36), 2000}, {actor.u16(0x84), 20},
                        {actor.u16(0x86), 100},  {direction, 8},
                        {slab.u8(2), 8},         {slab.u16(0x80), 200},
                        {slab.u16(0x82), 400},   {link.u16(0x2C), 1000},
                        {link.u16(0x30), 500},   {link.u16(0x34), 2000},
                        {link.u16(0x0C), 0},     {cursor, 5}};
// 4096 stands for 1.0, so the run is the whole half-length of 200 and the rise is 0, which makes
// the slab level.
const Answers level{{resident_cos, 4096}, {resident_sin, 0}};

const Calls handed{resident_cos, resident_sin, resident_8001E860};

// What a contact leaves behind. The cursor byte starts at 5 in the scene, so its 0 here is a real
// change, while y is listed even where it keeps its value.
Values met(s32 actor_y, s32 slab_speed) { return {{y, actor_y}, {speed, slab_speed}, {cursor, 0}}; }

// The sign comes from the facing minus the slab's direction, modulo 0x100: below 0x80 is positive,
// from 0x80 on negative. Facing 0x40 against direction 0 gives 0x40, hence 0xA00; against
// direction 0x80 it wraps to 0xC0, hence -0xA00. A link angle of 0x800 is half of a 0x1000 turn
// and gives direction 0x80.
TEST(StageOActorOnSlab, SetsTheSlabsSpeedByTheActorsFacing) {
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, level_slab, level},
         {
             {"facing 0x40 on a slab of direction 0: a positive speed",
              {},
              {},
              {resident_cos, resident_sin, {resident_8001E860, actor, slab, link, 0}},
              only(met(500, 0xA00)),
              any,
              {{speed, 0xA00}, {cursor, 0}}},
             {"a nonzero +0x5E: a larger speed", {actor.u8(0x5E), 1}, {}, handed, only(met(500, 0xE00))},
             {"a difference of 0x80: a negative speed",
              {{direction, 1}, {mem.u8(facing_table + 1), 0x80}},
              {},
              handed,
              only(met(500, -0xA00))},
             {"0x7F: a positive speed",
              {{direction, 1}, {mem.u8(facing_table + 1), 0x7F}},
              {},
              handed,
              only(met(500, 0xA00))},
             {"bit 3 faces 0x40 whatever bits 0-2 hold",
              {{direction, 0x0F}, {mem.u8(facing_table + 7), 0x80}},
              {},
              handed,
              only(met(500, 0xA00))},
             {"a level slab turned half round has direction 0x80",
              {link.u16(0x0C), 0x800},
              {{resident_cos, -4096}, {resident_sin, 0}},
              handed,
              only(met(500, -0xA00))},
             {"on the side of negative dz the direction turns half round",
              {actor.u16(0x36), 1990},
              {},
              handed,
              only(met(500, -0xA00))},
         });
}

TEST(StageOActorOnSlab, MissesWriteNothing) {
    // The empty call lists show that the x range and the window are tested first, before a cosine
    // or sine is asked for. The window counts half to each side: 400 reaches 200, so z 2201 and y
    // 701 lie one unit outside.
    const Rows misses{
        {"one unit past the link point in x", {actor.u16(0x2E), 1001}, {}, {}, only()},
        {"601 units before it", {actor.u16(0x2E), 399}, {}, {}, only()},
        {"beyond the window in z", {actor.u16(0x36), 2201}, {}, {}, only()},
        {"beyond the window in y", {y, 701}, {}, {}, only()},
        {"the centre line above the widened span", {y, 415}, {}, {resident_cos, resident_sin}, only()},
        {"the centre line below it", {y, 645}, {}, {resident_cos, resident_sin}, only()},
    };
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, level_slab, level}, misses);
    // The limits themselves still meet. The span is uneven about 500 because the actor reaches 20
    // below its y and 80 above it: 500 - 64 - 20 = 416 and 500 + 64 + 80 = 644. The last row
    // widens the window to 500 so that dz = 250 passes it and just the slab's length could refuse.
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, level_slab, level},
         {
             {"dx = 0 meets", {actor.u16(0x2E), 1000}, {}, {resident_cos, resident_sin, resident_8001E860}},
             {"dx = -600 meets", {actor.u16(0x2E), 400}, {}, {resident_cos, resident_sin, resident_8001E860}},
             {"the span's upper edge", {y, 416}, {}, {resident_cos, resident_sin, resident_8001E860}},
             {"its lower edge", {y, 644}, {}, {resident_cos, resident_sin, resident_8001E860}},
             {"a level slab has no ends: dz 250 of a run of 200",
              {{slab.u16(0x82), 500}, {actor.u16(0x36), 2250}},
              {},
              {resident_cos, resident_sin, resident_8001E860}},
         });
}

TEST(StageOActorOnSlab, TheUnderSlabRule) {
    // k is the direction byte halved: 6 and 7 give 3, and 9 gives 4. The height from which an
    // actor is still put under grows with k: k = 0 needs a y below the centre line, k = 2 reaches
    // 63 units above it, and k = 3 still holds 80 above.
    const Values rule{under_slab_enable, 0x10};
    // Being put under shows twice: the last argument becomes 0x200, and y moves to the low end of
    // the span, 500 + 144 = 644, wherever the actor was before.
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, level_slab + rule, level},
         {
             {"off unless +0x5F is 0x10",
              {{under_slab_enable, 0x11}, {direction, 6}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0}},
              only(met(500, 0xA00))},
             {"k = 3 puts it under even above the centre line",
              {{direction, 6}, {y, 420}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0x200}},
              only(met(644, 0xA00))},
             {"k = 0 puts it under below the centre line",
              {{direction, 0}, {y, 501}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0x200}},
              only(met(644, 0xA00))},
             {"but not on it",
              {{direction, 1}, {y, 500}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0}},
              only(met(500, 0xA00))},
             {"k = 2 from 63 units above it",
              {{direction, 4}, {y, 437}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0x200}},
              only(met(644, 0xA00))},
             {"not from 64",
              {{direction, 5}, {y, 436}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0}},
              only(met(436, 0xA00))},
             {"k of 4 or more never",
              {{direction, 9}, {y, 600}},
              {},
              {etc, {resident_8001E860, actor, slab, link, 0}},
              only(met(600, 0xA00))},
         });
}

// The rise at the actor is rise * dz / run = 100 * 50 / 100 = 50. It is taken from the link
// point's y, so the centre line is at 450, or at 550 when the sense byte negates the rise.
TEST(StageOActorOnSlab, ASlopedSlabPlacesTheCentreLineAlongZ) {
    // Cosine and sine of one half: run 100, rise 100 (or -100 with the sense byte), so h = dz on the slab.
    const Answers half{{resident_cos, 2048}, {resident_sin, 2048}};
    // Direction 6 with the rule on puts the actor under wherever it meets the slab, so the y it
    // ends at, centre line + 144, tells where the centre line was taken to be.
    const Values sloped{{under_slab_enable, 0x10}, {direction, 6}, {actor.u16(0x36), 2050}};
    // The end test goes by the run, not the half-length: z 2101 is 101 from the link point, past a
    // run of 100. In the last row 0 / 0 must give -1, which lowers the centre line to 501 and y to
    // 501 + 144 = 645.
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, level_slab + sloped, half},
         {
             {"the centre line lies h above the link point",
              {y, 450},
              {},
              {resident_cos, resident_sin, {resident_8001E860, actor, slab, link, 0x200}},
              only(met(450 + 144, 0xA00))},
             {"the sense byte flips the rise", {{slab.u8(3), 1}, {y, 550}}, {}, handed, only(met(550 + 144, 0xA00))},
             {"beyond an end of the slab", {actor.u16(0x36), 2101}, {}, {resident_cos, resident_sin}, only()},
             {"a run of 0 with dz = 0 divides to -1",
              {{actor.u16(0x36), 2000}, {y, 501}},
              {{resident_cos, 0}, {resident_sin, 2048}},
              handed,
              only(met(645, 0xA00))},
         });
}

// The sloped slab has its own copy of the band test and of the under-slab rule: h = 50 puts the centre line at 450,
// so the widened span holds it for y from 366 to 594.
TEST(StageOActorOnSlab, OnASlopedSlabTheBandAndTheRuleUseTheCentreLineAtZ) {
    const Answers half{{resident_cos, 2048}, {resident_sin, 2048}};
    // The later list wins, so z is 2050 and not 2000. The link's angle stays 0 whatever the
    // answers are, which keeps the slab's direction at 0 until dz turns negative.
    const Values sloped = level_slab + Values{{actor.u16(0x36), 2050}};
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, sloped, half},
         {
             {"the span's upper edge", {y, 366}, {}, handed, only(met(366, 0xA00))},
             {"one past it", {y, 365}, {}, {resident_cos, resident_sin}, only()},
             {"its lower edge", {y, 594}, {}, handed, only(met(594, 0xA00))},
             {"one past it", {y, 595}, {}, {resident_cos, resident_sin}, only()},
         });
    // Builds the expected calls around the last argument, 0x200 for under the slab and 0 for on
    // it.
    const auto under = [](s32 a3) {
        return Calls{resident_cos, resident_sin, {resident_8001E860, actor, slab, link, a3}};
    };
    // The thresholds are those of the level slab, measured from 450: 387 is 63 above it and 386 is
    // 64. In the last row dz = -50 puts the centre line at 550, so y becomes 694, and the half
    // turn of the direction makes the speed negative.
    play({"stage-o-02", 0x8010A138, {actor, slab, link}, sloped + Values{under_slab_enable, 0x10}, half},
         {
             {"k = 0 below the centre line", {{direction, 0}, {y, 451}}, {}, under(0x200), only(met(594, 0xA00))},
             {"k = 1 on it", {{direction, 3}, {y, 450}}, {}, under(0), only(met(450, 0xA00))},
             {"k = 2 from 63 units above it", {{direction, 4}, {y, 387}}, {}, under(0x200), only(met(594, 0xA00))},
             {"not from 64", {{direction, 5}, {y, 386}}, {}, under(0), only(met(386, 0xA00))},
             {"k = 3 above it", {{direction, 7}, {y, 400}}, {}, under(0x200), only(met(594, 0xA00))},
             {"k of 4 or more never", {{direction, 9}, {y, 500}}, {}, under(0), only(met(500, 0xA00))},
             {"off unless +0x5F is 0x10",
              {{under_slab_enable, 0x11}, {direction, 6}, {y, 451}},
              {},
              under(0),
              only(met(451, 0xA00))},
             {"negative dz lowers the centre line and turns the direction",
              {{actor.u16(0x36), 1950}, {direction, 6}, {y, 600}},
              {},
              under(0x200),
              only(met(550 + 144, -0xA00))},
         });
}

}  // namespace
}  // namespace test
