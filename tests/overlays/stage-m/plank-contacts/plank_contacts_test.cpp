/*
 * Checks four routines that test a record against a tilting plank: a solid contact, a contact for
 * records that follow the main actor's gate, a grab by the hand, and a support test. They share
 * one geometry: reject by a z window and a box, get the plank's end vector from the cosine and
 * sine routines, find the line's offset at the tested point, and compare the point with a band
 * around that line. The cases sit on the last value inside a limit and the first outside it. An
 * expected call list of just etc shows that a case passed the early rejects, and an empty one that
 * it did not.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), plank = record(1), pose = record(2);
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80, resident_80022C78 = 0x80022C78,
                  resident_8001E860 = 0x8001E860;
constexpr Place x = actor.u16(0x2E), y = actor.u16(0x32), z = actor.u16(0x36), gate_byte = actor.u8(0x2A),
                motion_x = actor.s16(0x48), motion_y = actor.s16(0x4A), motion_z = actor.s16(0x4C),
                plank_angle = actor.u16(0x142), launch_phase = actor.u8(0x145);
constexpr Place plank_contact = plank.u8(0x29), plank_speed = plank.s16(0x44), contact_offset = plank.s16(0x60);
// The object pass cursor is set to 0 by a contact that ends the walk over objects. The cases start
// it at 5 so that this store can be seen.
constexpr Place under_face_contact_mark = mem.u8(0x1F800253), object_pass_cursor = mem.u8(0x1F800182),
                main_actor_gate_byte = mem.u8(0x800E7EAA);
constexpr Place grab_object_ptr = mem.u32(0x1F800080), grab_pose_ptr = mem.u32(0x1F800084);

// The plank's centre (1000, 2000, 3000), half-length 512 and box span 1024; the tested record 20 wide either way
// (right extent 20, width 40), its bottom 50 under its y and its top 50 above. The angle's cosine and sine are
// answered, so that the end vector is exact.
const Values plank_scene{{pose.u16(0x2C), 1000},
                         {pose.u16(0x30), 2000},
                         {pose.u16(0x34), 3000},
                         {plank.s16(0x80), 512},
                         {plank.s16(0x82), 1024},
                         {actor.s16(0x80), 20},
                         {actor.s16(0x82), 40},
                         {actor.s16(0x84), 50},
                         {actor.s16(0x86), 100},
                         {gate_byte, 1},
                         {x, 1000},
                         {y, 2000},
                         {z, 3000}};
// End vectors (cr, t) from R = 512: level (512, 0); shallow (384, -128); steep (128, -384); upright (0, -512).
const Answers level{{resident_cos, 4096}, {resident_sin, 0}}, shallow{{resident_cos, 3072}, {resident_sin, 1024}},
    steep{{resident_cos, 1024}, {resident_sin, 3072}}, upright{{resident_cos, 0}, {resident_sin, 4096}};

// Offsets are taken from the plank's centre, and y grows downwards: a record above the plank has a
// negative dy.
Values at(int dx, int dy) { return {{x, 1000 + dx}, {y, 2000 + dy}}; }

TEST(StageMSolidPlank, FrontEndWindowsAndClasses) {
    // The landing height is the centre's 2000, less 64 for the plank's half-thickness and 50 for
    // the record's bottom, which makes 1886.
    const Values landed{{y, 1886},     {contact_offset, 0}, {motion_x, 256},   {motion_z, 0},
                        {motion_y, 0}, {plank_angle, 0},    {plank_contact, 1}};
    // The box test adds the half-length at +0x80 to an offset and compares the sum with the span
    // at +0x82, for x and for y alike. With a span of 113, dx -400 gives 112 and passes, but dy
    // -114 gives 398 and fails. On the shallow plank dx 299 gives a line offset of 299 * 128 /
    // 384, cut to 99, so y becomes 2000 + 99 - 114 = 1985. The motion is a sixteenth of the cosine
    // and sine: 3072 gives 192 and 1024 gives 64.
    play({"stage-m-01", 0x80109630, {actor, plank, pose}, plank_scene + at(0, -114), level},
         {
             {"a record whose gate byte is not 1 is left alone", {gate_byte, 2}, {}, {}, only()},
             {"the bottom on the upper face lands",
              {},
              {},
              {{resident_cos, 0},
               {resident_sin, 0},
               {resident_80022C78, actor, s16(2000)},
               {resident_cos, 0},
               {resident_sin, 0}},
              only(landed),
              any,
              landed},
             // The centre's y goes to the landing call as the line's test read it, with no load between.
             {.name = "the landing takes the centre's y still in a1",
              .accesses = {etc, store(contact_offset, 0), {resident_80022C78, actor, s16(2000)}, etc}},
             {"a centre y and an angle past 0x7FFF are read signed",
              {{pose.u16(0x30), 0x9000}, {y, 0x8F8E}, {pose.u16(0x0C), 0xFC00}},
              {},
              {{resident_cos, s16(-1024)},
               {resident_sin, s16(-1024)},
               {resident_80022C78, actor, s16(-28672)},
               {resident_cos, s16(-1024)},
               {resident_sin, s16(-1024)}},
              {{y, 0x8F8E}, {plank_angle, 0xFC00}, {plank_contact, 1}}},
             {"the z window's end at the centre's z", {z, 3000}, {}, {etc}, {plank_contact, 1}},
             {"its end at the centre's z - 600", {z, 2400}, {}, {etc}, {plank_contact, 1}},
             {"beyond it", {z, 2399}, {}, {}, only()},
             {"one past the centre's z", {z, 3001}, {}, {}, only()},
             {"the box's left edge", at(-512, -114), {}, {etc}, {contact_offset, -512}},
             {"its right edge", at(512, -114), {}, {etc}, {contact_offset, 512}},
             {"one beyond it", at(513, -114), {}, {}, only()},
             {"a negative span takes nothing", {plank.s16(0x82), -1}, {}, {}, only()},
             {"y uses the same box", at(-400, -114) + Values{{plank.s16(0x82), 113}}, {}, {}, only()},
             {"one unit higher does not land", at(0, -115), {}, {etc}, only()},
             {"launch_phase bit 0 set: no landing", {launch_phase, 1}, {}, {etc}, only()},
             {"a shallow plank lands at the line's height there, the quotient truncated",
              at(299, 0),
              shallow,
              {etc},
              only({{y, 1985},
                    {contact_offset, 299},
                    {motion_x, 192},
                    {motion_z, 0},
                    {motion_y, 64},
                    {plank_angle, 0},
                    {plank_contact, 1}})},
             {"at the end of its run", at(384, 20), shallow, {etc}, {contact_offset, 384}},
             {"beyond it", at(385, 20), shallow, {etc}, only()},
         });
}

TEST(StageMSolidPlank, LowerFaceAndSides) {
    // Under a level plank the record's top stops at 2000 + 64 + 50 = 2114, and an upward motion is
    // cleared while a downward one is kept. On the steep plank dy 300 puts the line at 1000 + 300
    // * 128 / 384 = 1100. The push goes 96 plus the record's 20 to either side, to 1216 or 984,
    // and both limits are inclusive. An end vector with a cr of 0 takes this sideways path even if
    // t is 0 too, whereas equal ends other than 0 count as shallow.
    play({"stage-m-01", 0x80109630, {actor, plank, pose}, plank_scene, level},
         {
             {"the top against the lower face",
              at(0, 114) + Values{{motion_y, -300}},
              {},
              {{resident_cos, 0}, {resident_sin, 0}},
              only({{under_face_contact_mark, 4}, {y, 2114}, {motion_y, 0}})},
             {"a record not moving up keeps its motion y",
              at(0, 64) + Values{{motion_y, 5}},
              {},
              {etc},
              only({{under_face_contact_mark, 4}, {y, 2114}})},
             {"with launch_phase bit 0 set it hits it too",
              at(0, 100) + Values{{launch_phase, 1}},
              {},
              {etc},
              {y, 2114}},
             {"one unit lower misses", at(0, 115), {}, {etc}, only()},
             {"a steep plank pushes to the right of its line",
              at(150, 300),
              steep,
              {{resident_cos, 0}, {resident_sin, 0}},
              only({x, 1216})},
             {"the left edge on the right face", at(216, 300), steep, {etc}, only({x, 1216})},
             {"one beyond it", at(217, 300), steep, {etc}, only()},
             {"a point on the line goes left", at(100, 300), steep, {etc}, only({x, 984})},
             {"the right edge on the left face", at(-16, 300), steep, {etc}, only({x, 984})},
             {"one short of it", at(-17, 300), steep, {etc}, only()},
             {"beyond a steep plank's run", at(100, 385), steep, {etc}, only()},
             {"an upright plank's line is the centre", at(10, 0), upright, {etc}, only({x, 1116})},
             {"so is a plank of no length", at(10, 0), {{resident_cos, 0}, {resident_sin, 0}}, {etc}, only({x, 1116})},
             {"ends of equal size make a shallow plank",
              at(100, 0),
              {{resident_cos, 2048}, {resident_sin, 2048}},
              {etc},
              {{x, 1100}, {y, 1986}}},
         });
}

TEST(StageMChainRecordPlank, BandPushAndSpeed) {
    // The record's own gate byte is 0 here, to show that this routine goes by the main actor's.
    // Bit 3 in the byte at +0x46 selects the direction 64 without the table.
    const Values chain_record{{main_actor_gate_byte, 1}, {gate_byte, 0}, {object_pass_cursor, 5}, {actor.u8(0x46), 8}};
    // The band reaches 64 + 50 = 114 to either side of the line. The sign of the speed comes from
    // the direction minus a sixteenth of the plank's angle, taken as a byte: below 128 it is
    // positive. With direction 64, angle 3088 gives 64 - 193, which is 127, and angle 3072 gives
    // 64 - 192, which is 128. Left of the centre half a turn is added to the angle first, so 64 -
    // 128 is 192 and the speed is negative.
    play({"stage-m-01", 0x80109ACC, {actor, plank, pose}, plank_scene + chain_record, level},
         {
             {"the main actor's gate byte gates it", {main_actor_gate_byte, 0}, {}, {}, only()},
             {"within the band the plank is given a speed and the walk ends",
              {},
              {},
              {{resident_cos, 0}, {resident_sin, 0}, {resident_8001E860, actor, plank, pose, 0}},
              only({{plank_speed, 2560}, {object_pass_cursor, 0}})},
             {"the band's lower end", at(0, 114), {}, {etc}, {plank_speed, 2560}},
             {"beyond it", at(0, 115), {}, {etc}, only()},
             {"its upper end", at(0, -114), {}, {etc}, {plank_speed, 2560}},
             {"beyond it", at(0, -115), {}, {etc}, only()},
             {"a record whose +0x5F allows it is pushed below the plank",
              at(0, 1) + Values{{actor.u8(0x5F), 16}},
              {},
              {etc, {resident_8001E860, actor, plank, pose, 0x1200}},
              only({{y, 2114}, {plank_speed, 2560}, {object_pass_cursor, 0}}),
              any,
              {{y, 2114}, {plank_speed, 2560}, {object_pass_cursor, 0}}},
             {"not on the line",
              {actor.u8(0x5F), 16},
              {},
              {etc, {resident_8001E860, actor, plank, pose, 0}},
              only({{plank_speed, 2560}, {object_pass_cursor, 0}})},
             {"nor with +0x5F other than 16", at(0, 1) + Values{{actor.u8(0x5F), 17}}, {}, {etc}, {y, 2001}},
             {"a nonzero +0x5E selects the larger plank speed", {actor.u8(0x5E), 1}, {}, {etc}, {plank_speed, 3584}},
             {"left of the centre the plank's angle turns", at(-1, 0), {}, {etc}, {plank_speed, -2560}},
             {"a direction code takes its direction from the table",
              {{actor.u8(0x46), 2}, {mem.u8(0x80118276), 200}},
              {},
              {etc},
              {plank_speed, -2560}},
             {"bit 3 stands for 64 whatever the code",
              {{actor.u8(0x46), 0x0A}, {mem.u8(0x80118276), 200}},
              {},
              {etc},
              {plank_speed, 2560}},
             {"127 apart gives +speed", {pose.u16(0x0C), 3088}, {}, {etc}, {plank_speed, 2560}},
             {"128 apart gives -speed", {pose.u16(0x0C), 3072}, {}, {etc}, {plank_speed, -2560}},
         });
}

TEST(StageMChainRecordPlank, SteepBandAndTurn) {
    const Values chain_record{
        {main_actor_gate_byte, 1}, {object_pass_cursor, 5}, {actor.u8(0x46), 8}, {actor.u8(0x5F), 16}};
    // A negative sine makes t positive, because t is the half-length times the sine with its sign
    // changed. The end vector is then (128, 384), and the line leans the other way: dy 300 puts it
    // at dx -100.
    const Answers positive_t{{resident_cos, 1024}, {resident_sin, -3072}};
    // On a steep plank the band runs along x and reaches 64 + 20 = 84 from the line: at dy -300
    // the line is at dx -100, so the ends are -16 and -184. The record is not moved, although its
    // +0x5F is 16. Which half of the plank was touched follows from dy and t instead of dx: the
    // angle turns when the two have the same sign, and a dy of 0 turns nothing.
    play({"stage-m-01", 0x80109ACC, {actor, plank, pose}, plank_scene + chain_record, steep},
         {
             {"nothing moves; the plank's line is at 900 there",
              at(-100, -300),
              {},
              {etc},
              only({{plank_speed, -2560}, {object_pass_cursor, 0}})},
             {"the band's right end", at(-16, -300), {}, {etc}, {plank_speed, -2560}},
             {"beyond it", at(-15, -300), {}, {etc}, only()},
             {"its left end", at(-184, -300), {}, {etc}, {plank_speed, -2560}},
             {"beyond it", at(-185, -300), {}, {etc}, only()},
             {"t not positive and dy > 0: the angle does not turn", at(100, 300), {}, {etc}, {plank_speed, 2560}},
             {"dy 0: nothing turns", at(0, 0), {}, {etc}, {plank_speed, 2560}},
             {"t > 0 and dy > 0: the angle turns", at(-100, 300), positive_t, {etc}, {plank_speed, -2560}},
             {"and not with dy < 0", at(100, -300), positive_t, {etc}, {plank_speed, 2560}},
         });
}

TEST(StageMPlankGrab, HandNearAnEnd) {
    constexpr Place hand_point_x = actor.u16(0x14C), hand_point_y = actor.u16(0x14E), hand_point_z = actor.u16(0x150),
                    side_bit = actor.u8(0x147), grab_offset = actor.s16(0x152), byte_164 = actor.u8(0x164);
    // The record's own position is 0, far outside the box, so a grab can succeed only if the test
    // reads the hand point. The 7 at +0x156 is there to be cleared.
    const Values hand{{hand_point_x, 1428},
                      {hand_point_y, 2000},
                      {hand_point_z, 3000},
                      {side_bit, 1},
                      {object_pass_cursor, 5},
                      {actor.s16(0x156), 7},
                      {x, 0},
                      {y, 0},
                      {z, 0}};
    // The list serves as the final values and as the order of the stores. The contact offset is
    // the hand's dx, 1428 - 1000 = 428. The grab offset lies 30 inside the plank's end with the
    // sign reversed: -(512 - 30) = -482, and 482 on the left side.
    const Values grabbed{{plank_contact, 1},  {contact_offset, 428},  {actor.s16(0x156), 0},
                         {grab_offset, -482}, {grab_pose_ptr, pose},  {grab_object_ptr, plank},
                         {byte_164, 8},       {object_pass_cursor, 0}};
    // The reach of 84 is measured along x from the end of the line, so the shallow plank with its
    // run of 384 can be grabbed at dx 300. Its line is at 2100 there, and the band of 64 ends at
    // 2164. Right of the centre the side byte must have bit 0 set, left of it clear. The exact
    // centre mixes the two: it needs the bit set, as on the right, but takes the positive grab
    // offset of the left, 50 - 30 = 20. A steep or upright plank answers 0 after its cosine and
    // sine calls.
    play(
        {"stage-m-01", 0x80109F7C, {actor, plank, pose}, plank_scene + hand, level},
        {
            {"a hand 84 from the end grabs", {}, {}, {{resident_cos, 0}, {resident_sin, 0}}, only(grabbed), 1, grabbed},
            {"85 from it does not", {hand_point_x, 1427}, {}, {etc}, only(), 0},
            {"the band's upper end", {hand_point_y, 1936}, {}, {etc}, {byte_164, 8}, 1},
            {"its lower end", {hand_point_y, 2064}, {}, {etc}, {byte_164, 8}, 1},
            {"beyond it", {hand_point_y, 2065}, {}, {etc}, only(), 0},
            {"beyond the level plank's end", {{hand_point_x, 1513}, {plank.s16(0x82), 1100}}, {}, {etc}, only(), 0},
            {"a side byte of 2 has bit 0 clear", {side_bit, 2}, {}, {etc}, only(), 0},
            {"left of the centre needs side bit 0",
             {{hand_point_x, 572}, {side_bit, 0}},
             {},
             {etc},
             {{contact_offset, -428}, {grab_offset, 482}},
             1},
            {"and fails with side bit 1", {{hand_point_x, 572}, {side_bit, 1}}, {}, {etc}, only(), 0},
            {"the gate byte", {gate_byte, 0}, {}, {}, only(), 0},
            {"the z window", {hand_point_z, 2399}, {}, {}, only(), 0},
            {"a steep plank returns 0", {{hand_point_x, 1000}, {hand_point_y, 2000}}, steep, {etc}, only(), 0},
            {"nor an upright one", {{hand_point_x, 1000}}, upright, {etc}, only(), 0},
            {"a shallow plank's line",
             {{hand_point_x, 1300}, {hand_point_y, 2100}},
             shallow,
             {etc},
             {contact_offset, 300},
             1},
            {"taken to its band", {{hand_point_x, 1300}, {hand_point_y, 2165}}, shallow, {etc}, only(), 0},
            {"at the centre of a short plank the grab offset is r - 30",
             {{hand_point_x, 1000}, {plank.s16(0x80), 50}, {plank.s16(0x82), 100}},
             {},
             {etc},
             {{contact_offset, 0}, {grab_offset, 20}},
             1},
            {"and needs side bit 1",
             {{hand_point_x, 1000}, {plank.s16(0x80), 50}, {plank.s16(0x82), 100}, {side_bit, 0}},
             {},
             {etc},
             only(),
             0},
        });
}

TEST(StageMPlankSupport, SetsTheEntryOnTheLine) {
    // The gate byte is 0, and the support test still finds the plank: unlike the solid contact it
    // does not ask for a 1. The halfwords at +0x2C and +0x30 are the fractions below x and y; they
    // get values so that a store wider than a halfword would be noticed.
    const Values entry{plank_scene + Values{{gate_byte, 0}, {actor.u16(0x2C), 0x1234}, {actor.u16(0x30), 0x5678}}};
    // The two sides are not symmetric. From the line downwards y becomes the line plus the extent
    // at +0x84, 2000 + 50 = 2050, with no 64 in it. Above the line it becomes 2000 - 64 + 50 - 100
    // = 1886. The upright plank at its centre divides 0 by 0, and the MIPS R3000 leaves -1 as the
    // quotient instead of trapping, so the line is at 1999 and y becomes 1999 + 50 = 2049. One
    // unit off the centre exceeds the run of 0 and is rejected.
    play({"stage-m-02", 0x8010A6E0, {actor, plank, pose}, entry, level},
         {
             {"y not less than the line's: the first extent's height",
              at(0, 50),
              {},
              {{resident_cos, 0}, {resident_sin, 0}},
              only({{actor.u8(0x29), 1}, {y, 2050}})},
             {"one more is left alone", at(0, 51), {}, {etc}, only()},
             {"a centre y past 0x7FFF is read signed for the line",
              {{pose.u16(0x30), 0x9000}, {y, 0x9032}, {pose.u16(0x0C), 0xFC00}},
              {},
              {{resident_cos, s16(-1024)}, {resident_sin, s16(-1024)}},
              only({{actor.u8(0x29), 1}, {y, 0x9032}})},
             {"y less than the line's: the 64 and both extents",
              at(0, -114),
              {},
              {etc},
              only({{actor.u8(0x29), 1}, {y, 1886}})},
             {"one less is left alone", at(0, -115), {}, {etc}, only()},
             {"on a shallow plank the line's offset",
              at(300, 0),
              shallow,
              {etc},
              only({{actor.u8(0x29), 1}, {y, 1986}})},
             {"to the end of its run", at(384, 20), shallow, {etc}, {y, 2014}},
             {"but no further", at(385, 20), shallow, {etc}, only()},
             {"an upright plank at its centre divides by zero", at(0, 0), upright, {etc}, {y, 2049}},
             {"and off it finds nothing", at(1, 0), upright, {etc}, only()},
             {"the z window's end at the centre's z - 600", {z, 2400}, {}, {etc}, {y, 2050}},
             {"beyond it nothing is called", {z, 2399}, {}, {}, only()},
             {"one past the centre's z", {z, 3001}, {}, {}, only()},
             {"beyond the box", at(513, 0), {}, {}, only()},
         });
}

// Two addresses inside the support routine are also entered directly, so the registers they rely
// on are part of their contract. The first takes the record from s2 and the pose from s4; a0 and
// a2 are passed as 0 to show that they are not used. The second makes no cosine or sine call: it
// expects the line's 2000 in v1 and the record's y in a0, and adds the extent of 50 to reach 2050.
TEST(StageMPlankSupport, SecondaryEntries) {
    // After the first saves: the test runs on the registers as they stand, with a1 for the plank.
    play({"stage-m-01", 0x8010A704, {0, plank, 0}, plank_scene + at(0, 50) + Values{{s2, actor}, {s4, pose}}, level},
         {{"the entry past the first saves", {}, {}, {etc}, only({{actor.u8(0x29), 1}, {y, 2050}})}});
    // At the lower test, with the line and the entry's y in hand.
    play({"stage-m-06",
          0x8010A870,
          {},
          plank_scene + Values{{s2, actor}, {s4, pose}, {v1, 2000}, {a0, 2050}, {stack.u32(16), 0}}},
         {{"the resume point of the lower test", {}, {}, {}, only({{actor.u8(0x29), 1}, {y, 2050}})}});
}

}  // namespace
}  // namespace test
