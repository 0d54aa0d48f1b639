/*
 * Plays three handlers of stage-d-05 for objects made of parts: a sloped part, a support or face
 * contact, and a pair of parts. Each looks for a contact, then pushes or marks the object or
 * places the acting record on it, and reports the contact to resident_8001E860. The object pass
 * cursor starts nonzero and goes to 0 on a contact, so a miss shows as a cursor left alone. A
 * value of 16 at the record's +0x5F is what lets these handlers place the record instead of just
 * reporting it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address contact_sloped_part = 0x8010FB88, support_push_or_face_contact = 0x801125EC,
                  contact_two_parts = 0x80110298, resident_8001E860 = 0x8001E860, resident_80074590 = 0x80074590,
                  resident_80020DB8 = 0x80020DB8, resident_80022E04 = 0x80022E04;
// A record at a fixed address, apart from the acting one; its +0x16B is the support flag that the
// tests of support_push_or_face_contact set.
constexpr Record actor{0x800E7E80};
// The push speed belongs to the object, while y belongs to the acting record.
constexpr Place speed = first.s16(0x44), y = acting.s16(0x32);

/// A class-2 part (angle 0) at the origin, of length 100 with a window of 300; the record's y is the part's y + 10.
const Values class_2_part{{acting.s16(0x2E), -10},
                          {acting.s16(0x32), 10},
                          {acting.s16(0x86), 50},
                          {first.s16(0x80), {100, 300}},
                          {acting.u8(0x46), 8}};

TEST(SlopedPart, PushesTheObjectAndMayLiftTheRecord) {
    // The lift puts y at 0 + 64 + 50 = 114, where 50 is the record's +0x86 less its +0x84; 114 is
    // also the last y inside the window, so 115 is refused. Lifting does not replace the push: the
    // speed is written as well, and the report's last argument turns from 0 to 0x200. With 8 at
    // +0x46 the sign of dz gives the direction, with 3 the table byte does, and 200 there makes
    // the speed negative.
    play({"stage-d-05", contact_sloped_part, {acting, first, part}, {class_2_part, {object_pass_cursor, 3}}},
         {
             {"the object takes the push speed",
              {},
              {},
              {etc, {resident_8001E860, acting, first, part, 0}},
              {{speed, 0xA00}, {object_pass_cursor, 0}}},
             {"dz below 0 turns the direction by half a turn", {acting.s16(0x36), -5}, {}, {etc}, {speed, -0xA00}},
             {"+0x5E set: the fast push speed", {acting.u8(0x5E), 1}, {}, {etc}, {speed, 0xE00}},
             {"by the direction table",
              {{acting.u8(0x46), 3}, {mem.u8(0x80146F04 + 3), 200}},
              {},
              {etc},
              {speed, -0xA00}},
             {.name = "a record with +0x5F = 16 is lifted onto it",
              .given = {acting.u8(0x5F), 16},
              .calls = {etc, {resident_8001E860, acting, first, part, 0x200}},
              .holds = {{y, 114}, {speed, 0xA00}},
              // the difference first, then the window's size that it is held against
              .accesses = {etc, math::sin, load(first.u16(0x80)), load(acting.u16(0x32)), load(part.u16(0x30)),
                           load(acting.u16(0x84)), load(acting.u16(0x86)), load(acting.u8(0x5F)), etc}},
             {"beyond the part's x", {acting.s16(0x2E), 1}, {}, {}, only()},
             {"too far below it", {acting.s16(0x2E), -601}, {}, {}, only()},
             {"out of the y window", {acting.s16(0x32), 115}, {}, {etc}, only()},
             {"a negative window size rejects every position", {first.s16(0x82), -1}, {}, {}, only()},
             {.name = "the offset before the window's size, the part before the record, +0x86 before +0x84",
              .given = {acting.u8(0x5F), 16},
              .accesses = {etc, load(first.u16(0x80)), load(first.s16(0x82)), etc, load(acting.u8(0x5F)),
                           load(part.u16(0x30)), load(acting.u16(0x32)), load(part.u16(0x30)), load(acting.u16(0x86)),
                           load(acting.u16(0x84)), store(y), etc}},
         });
    // The height comes from the ratio of the two lengths: 39 * 50 / 92 is 21 in whole numbers. A
    // record at y = 30 is past it and is lifted to 21 + 64 + 50 = 135. At exactly 21 the
    // difference is 0, and the record stays where it is.
    play({"stage-d-05", contact_sloped_part, {acting, first, part}, {class_2_part, {part.s16(0x0C), 256}}},
         {
             // Along z 92 and along y -39: at z 50 the part's y - q is 21.
             {"class 0 lifts the record by the slope's height at dz",
              {{acting.u8(0x5F), 16}, {acting.s16(0x36), 50}, {acting.s16(0x32), 30}},
              {},
              {etc},
              {y, 21 + 64 + 50}},
             {"not a record at the slope's height",
              {{acting.u8(0x5F), 16}, {acting.s16(0x36), 50}, {acting.s16(0x32), 21}},
              {},
              {etc},
              {y, 21}},
             {.name = "the height at the record is held against the window's size after it",
              .given = {{acting.u8(0x5F), 16}, {acting.s16(0x36), 50}, {acting.s16(0x32), 30}},
              .accesses = {etc, load(acting.u16(0x32)), load(part.u16(0x30)), load(acting.u16(0x84)),
                           load(acting.u16(0x86)), load(acting.u8(0x5F)), etc}},
         });
}

TEST(SlopedPart, ASteepSlopeTakesTheRecordByItsZ) {
    // Along z 25 and along y -100, or 100 with the sine turned: at y 40 p is -10, or 10.
    const Values steep{{acting.s16(0x32), 40}, {part.s16(0x0C), 800}};
    // The sine and cosine are answered instead of computed, because an angle of 800 has a positive
    // sine and could not give both signs. 100 * 1024 / 4096 is the 25 along z, and 100 * 4096 /
    // 4096 the 100 along y.
    const Answers w_negative{{math::cos, 1024}, {math::sin, 4096}}, w_positive{{math::cos, 1024}, {math::sin, -4096}};
    // The z window is 64 wide on this side, shifted by p: with p = -10 it ends at 74, and 75 is
    // out. The speed is positive when dy and W have opposite signs and negative when they agree.
    // In the row with W above 0 and dy = -40, p is again 25 * -40 / 100 = -10, so z = 74 is still
    // inside. A steep slope pushes but does not lift: y stays 40 even with +0x5F at 16.
    play({"stage-d-05", contact_sloped_part, {acting, first, part}, {class_2_part, steep, {object_pass_cursor, 3}}},
         {
             {"at the edge of its z window",
              {acting.s16(0x36), 74},
              w_negative,
              {etc},
              {{speed, 0xA00}, {object_pass_cursor, 0}}},
             {"beyond it", {acting.s16(0x36), 75}, w_negative, {etc}, only()},
             {.name = "the z window's size is read after the difference",
              .given = {acting.s16(0x36), 74},
              .answers = w_negative,
              .accesses = {etc, load(acting.u16(0x36)), load(part.u16(0x34)), load(acting.u16(0x80)),
                           load(acting.u16(0x82)), load(part.u16(0x0C)), etc}},
             {"dy below 0 turns the direction", {acting.s16(0x32), -40}, w_negative, {etc}, {speed, -0xA00}},
             {"W above 0 turns it with dy above 0", {}, w_positive, {etc}, {speed, -0xA00}},
             {"and not with dy below 0",
              {{acting.s16(0x32), -40}, {acting.s16(0x36), 74}},
              w_positive,
              {etc},
              {speed, 0xA00}},
             {"never lifted", {acting.u8(0x5F), 16}, w_negative, {etc}, {{y, 40}, {speed, 0xA00}}},
             {"|dy| above |W|", {acting.s16(0x32), 101}, w_negative, {etc}, only()},
         });
    // A quarter turn leaves no length along z, so nothing shifts the window and it ends at 64
    // itself. The direction still follows dy, as on the steep slope.
    play({"stage-d-05", contact_sloped_part, {acting, first, part}, {class_2_part, {part.s16(0x0C), 1024}}},
         {
             {"class 3 by z alone", {acting.s16(0x36), 64}, {}, {etc}, {speed, 0xA00}},
             {"but no further", {acting.s16(0x36), 65}, {}, {etc}, only()},
             {.name = "reads its own z before the part's",
              .given = {acting.s16(0x36), 64},
              .accesses = {etc, load(acting.u16(0x36)), load(part.u16(0x34)), load(acting.u16(0x80)),
                           load(acting.u16(0x82)), load(part.u16(0x0C)), etc}},
             {"dy below 0 turns the direction", {acting.s16(0x32), -5}, {}, {etc}, {speed, -0xA00}},
         });
}

TEST(SupportAndFaces, TheSlopePushMovesTheSupportObjectAlongTheSlope) {
    // Two things mark the object as the support: the flag at the actor's +0x16B and the pointer at
    // 0x1F800184, which must name this same object. The face test below sets the flag without the
    // pointer and gets a plain report.
    const Values support_flagged{
        {actor.u8(0x16B), 1}, {mem.u32(0x1F800184), first}, {first.u32(0xC4), part}, {object_pass_cursor, 2}};
    // The push goes to +0x48 with 4 at +0x29, at 0x800, or at 0x1200 (4608) with +0x5E set; dz =
    // 10 makes it negative. A nonzero +0x78 holds back the push but not the report or the cursor
    // reset. In this branch resident_80074590 is called before resident_8001E860, the reverse of
    // the order in the face branch.
    play({"stage-d-05", support_push_or_face_contact, {acting, first}, support_flagged},
         {
             {.name = "the slope push",
              .calls = {etc, {resident_80074590, 130, 0, 0}, {resident_8001E860, acting, first, 0, 0}},
              .holds = {{first.u8(0x29), 4}, {first.s16(0x48), 0x800}, {object_pass_cursor, 0}},
              // x before z; h before the record's y
              .accesses = {etc, load(first.u32(0xC4)), load(acting.u16(0x2E)), load(part.u16(0x2C)),
                           load(acting.u16(0x36)), load(part.u16(0x34)), math::isqrt, load(acting.u16(0x80)),
                           load(part.u16(0x08)), math::sin, load(part.u16(0x30)), load(acting.u16(0x84)),
                           load(acting.u16(0x32)), etc}},
             {"+0x5E set: 4608, negative for dz above 0",
              {{acting.u8(0x5E), 1}, {acting.s16(0x36), 10}},
              {},
              {etc},
              {first.s16(0x48), -0x1200}},
             {"a nonzero +0x78 still reports",
              {first.s16(0x78), 1},
              {},
              {etc, resident_80074590, resident_8001E860},
              {{first.u8(0x29), 0}, {object_pass_cursor, 0}}},
         });
}

TEST(SupportAndFaces, AFaceIsPlacedOrMarked) {
    constexpr Record part_2 = record(20), part_3 = record(21);
    // The two face parts lie at +0xC8 and +0xCC, tested in that order, and the second is tried in
    // the row that sets +0x60 to 2 and misses the first.
    const Values given{{first.u32(0xC8), {part_2, part_3}}, {acting.u8(0x46), 9}, {object_pass_cursor, 2}};
    // The object's +0x2B tells which part was met, 2 for +0xC8 and 3 for +0xCC, and +0x47 holds
    // the face mark, to which a set +0x5E adds 0x80. The table of faces has four-byte entries, so
    // 4 at +0x46 reads the one at offset 16. Placing on top takes x and z from the part and y from
    // 8 + (25 - 5) + 3 = 31, and leaves the face unmarked. A miss writes nothing and makes no
    // report.
    play({"stage-d-05", support_push_or_face_contact, {acting, first}, given, {resident_80020DB8, 2}},
         {
             {"contact code 2 marks 3",
              {},
              {},
              {{resident_80020DB8, acting, first, part_2},
               {resident_8001E860, acting, first, part_2, 0x1200},
               {resident_80074590, 130, 0, 0}},
              {{first.u8(0x47), 3}, {first.u8(0x2B), 2}, {object_pass_cursor, 0}}},
             {"+0x5E set adds bit 7", {acting.u8(0x5E), 1}, {}, {etc}, {first.u8(0x47), 0x83}},
             {"the face table picks code 3",
              {{acting.u8(0x46), 4}, {mem.u32(0x80109070 + 16), 0x8011291C}},
              {},
              {etc},
              {first.u8(0x47), 2}},
             {"the part at +0xCC",
              {first.u16(0x60), 2},
              {resident_80020DB8, {-1, 2}},
              {resident_80020DB8,
               {resident_80020DB8, acting, first, part_3},
               {resident_8001E860, acting, first, part_3},
               resident_80074590},
              {first.u8(0x2B), 3}},
             {"a record with +0x5F = 16 is placed on top",
              {{acting.u8(0x5F), 16},
               {acting.u8(0x46), 4},
               {part_2.s16(0x2C), {7, 0, 8, 0, 9}},
               {first.s16(0x84), {5, 25}},
               {acting.s16(0x84), 3}},
              {resident_80020DB8, 3},
              {etc},
              {{acting.s16(0x2E), 7}, {acting.s16(0x32), 8 + 20 + 3}, {acting.s16(0x36), 9}, {first.u8(0x47), 0}}},
             {"with the support flag only reported",
              {actor.u8(0x16B), 1},
              {},
              {resident_80020DB8, {resident_8001E860, acting, first, part_2, 0}, resident_80074590},
              {first.u8(0x47), 0}},
             {"no contact", {}, {resident_80020DB8, -1}, {resident_80020DB8}, only()},
         });
}

TEST(TwoParts, TheFirstPartWithAContactPlacesTheRecord) {
    constexpr Record part_1 = record(20);
    // 4 at +0x46 leads to the height placement and 0 to the ring placement, while +0x5F must be 16
    // for either.
    const Values given{{first.u32(0xC0), {part, part_1}},
                       {part_1.s16(0x30), 40},
                       {first.s16(0x84), 6},
                       {acting.s16(0x84), 4},
                       {acting.u8(0x5F), 16},
                       {acting.u8(0x46), 4},
                       {object_pass_cursor, 2}};
    // With answers 0 and then 1 the second part is the one met, so y is 40 + 6 + 4 = 50 and the
    // report names part_1. The ring placement sets the record at the sum of the radii, 20 + 30 =
    // 50, on the side opposite its heading of -2048: x = 100 + 50 = 150. There y is the part's own
    // 30, with neither +0x84 added. When no part answers, the cursor keeps its 2.
    play({"stage-d-05", contact_two_parts, {acting, first}, given},
         {
             {"the height placement",
              {},
              {resident_80022E04, {0, 1}},
              {{resident_80022E04, acting, first, part},
               {resident_80022E04, acting, first, part_1},
               {resident_8001E860, acting, first, part_1, 0x200}},
              only({{y, 50}, {object_pass_cursor, 0}})},
             {"+0x5F not 16: only reported",
              {acting.u8(0x5F), 0},
              {resident_80022E04, 1},
              {resident_80022E04, resident_8001E860},
              only({object_pass_cursor, 0})},
             {"the ring placement",
              {{acting.u8(0x46), 0},
               {part.s16(0x2C), {100, 0, 30, 0, 200}},
               {acting.s16(0x80), 20},
               {first.s16(0x80), 30},
               {acting.s16(0x68), -2048}},
              {resident_80022E04, 1},
              {etc},
              {{acting.s16(0x2E), 150}, {acting.s16(0x32), 30}, {acting.s16(0x36), 200}}},
             {"neither part answers", {}, {}, {resident_80022E04, resident_80022E04}, only()},
         });
}

}  // namespace
}  // namespace test::passes
