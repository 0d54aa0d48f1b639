/*
 * Checks the routine at 0x80109E04, which keeps the subject, a record at a fixed address, out of a
 * tilted slab. From above it sets the feet on the top face, gives the subject a velocity along the
 * slope and marks the slab as occupied; from below it pushes the subject down until its top
 * touches the underside. The x range and the window are tested before the cosine and sine are
 * asked for, and the slab's end after them. The rows also fix the order of calls and writes, since
 * resident_80022C78 runs in the middle of a landing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject{0x800E7E80}, slab = record(1), link = record(2);
constexpr Address subject_tilted_slab_contact = 0x80109E04, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_80022C78 = 0x80022C78;
// The lists in the scene below fill neighbouring halfwords, so the five values from link +0x2C put
// x at +0x2C, y at +0x30 and z at +0x34, with a 0 between them.
constexpr Place x = subject.s16(0x2E), y = subject.s16(0x32), z = subject.s16(0x36), velocity_x = subject.s16(0x48),
                velocity_y = subject.s16(0x4A), velocity_z = subject.s16(0x4C), slope = subject.u16(0x142),
                byte_145 = subject.u8(0x145), sense = slab.u8(3), occupied = slab.u8(0x29),
                subject_offset = slab.s16(0x60), bump_from_below = mem.u8(0x1F800253);

// A slab of half-length 100 and window 200 through the point (1000, 512, 300), tilted by 0x200. The cosine and the
// sine are answered 2048 and 1024, so the run is 50 and the rise 25. The subject, 20 units along z and 300 before the
// point in x, reaches 32 below its y and 64 above it; there the centre line lies at y 502, or at 522 with the sense
// set.
const Values placed{{link.s16(0x0C), 0x200},
                    {link.s16(0x2C), {1000, 0, 512, 0, 300}},
                    {slab.s16(0x80), {100, 200}},
                    {subject.s16(0x84), {32, 96}},
                    {x, 700},
                    {z, 320},
                    {velocity_x, 7}};
const Answers tilted{{resident_cos, 2048}, {resident_sin, 1024}};

// The faces lie 32 to either side of the centre line, so at 502 the top face is at 470 and feet 32
// below y rest on it with y = 438. The scene's 440 is 2 units too deep and is lifted. The
// velocities are the answers over 16: 2048 / 16 = 128 along z, negated while the sense is 0, and
// 1024 / 16 = 64 for y.
TEST(StageOSubjectSlab, SetsTheSubjectOntoTheTopFace) {
    // resident_80022C78 has to see y already at 438 and the x velocity still at 7, so the height
    // is stored before that call and the velocity cleared after it. Cosine and sine are then asked
    // for a second time, for the velocity. With the sense set the centre line is at 522, so the
    // feet rest at y = 522 - 64 = 458.
    play({"stage-o-02", subject_tilted_slab_contact, {subject, slab, link}, placed + Values{y, 440}, tilted},
         {
             {.name = "the feet on the face, a velocity along the slope",
              .calls = {{resident_cos, 0x200},
                        {resident_sin, 0x200},
                        {resident_80022C78, subject, 32, with({{y, 438}, {velocity_x, 7}})},
                        {resident_cos, 0x200},
                        {resident_sin, 0x200}},
              .holds = only({{y, 438},
                             {velocity_x, 0},
                             {subject_offset, -20},
                             {velocity_z, -128},
                             {velocity_y, 64},
                             {slope, 0x200},
                             {occupied, 1}}),
              .stores = {{y, 438},
                         {velocity_x, 0},
                         {subject_offset, -20},
                         {velocity_z, -128},
                         {velocity_y, 64},
                         {slope, 0x200},
                         {occupied, 1}}},
             {.name = "the sense negates the rise, the offset and the velocity along z, not the vertical one",
              .given = {{sense, 1}, {y, 460}},
              .calls = {etc, {resident_sin, 0x200}, resident_80022C78, etc},
              .holds = {{y, 458}, {subject_offset, 20}, {velocity_z, 128}, {velocity_y, 64}}},
             {"feet exactly on the face", {y, 438}, {}, {etc, resident_80022C78, etc}, {y, 438}},
             {.name = "one unit higher, nothing",
              .given = {y, 437},
              .calls = {resident_cos, resident_sin},
              .holds = only()},
             {.name = "bit 0 of +0x145 refuses the landing",
              .given = {byte_145, 1},
              .calls = {resident_cos, resident_sin},
              .holds = only()},
         });
}

// With the underside at 534 and the top 64 above y, the subject is held at y = 598. A y of 534 to
// 598 is moved there, while 599 is already clear. Just an upward velocity is stopped: -5 becomes 0
// and 5 stays.
TEST(StageOSubjectSlab, HoldsTheSubjectUnderTheUnderside) {
    // The underside lies at 534; the subject's top is 64 above its y.
    play({"stage-o-02", subject_tilted_slab_contact, {subject, slab, link}, placed + Values{velocity_y, -5}, tilted},
         {
             {.name = "a position on the underside counts as under the slab",
              .given = {y, 534},
              .calls = {resident_cos, resident_sin},
              .holds = only({{bump_from_below, 4}, {y, 598}, {velocity_y, 0}}),
              .stores = {{bump_from_below, 4}, {y, 598}, {velocity_y, 0}}},
             {"the top just against it", {y, 598}, {}, {etc}, only({{bump_from_below, 4}, {y, 598}, {velocity_y, 0}})},
             {"a velocity y of 0 or more stays",
              {{y, 560}, {velocity_y, 5}},
              {},
              {etc},
              only({{bump_from_below, 4}, {y, 598}})},
             {.name = "the top one unit below it, nothing", .given = {y, 599}, .calls = {etc}, .holds = only()},
         });
}

TEST(StageOSubjectSlab, TouchesOnlyWhatLiesOverTheSlab) {
    // The window of 200 reaches 100 to each side of the point, so z 401 and 199 and y 613 are one
    // unit out and lead to no calls. In the last row the cosine still gives a run of 50 while dz
    // is 90, so the landing shows that a rise of 0 skips the end test. The centre line is then the
    // point's own y: 512 - 64 = 448.
    play({"stage-o-02", subject_tilted_slab_contact, {subject, slab, link}, placed + Values{y, 440}, tilted},
         {
             {"600 before the point in x", {x, 400}, {}, {etc, resident_80022C78, etc}, {occupied, 1}},
             {"at the point's x", {x, 1000}, {}, {etc, resident_80022C78, etc}, {occupied, 1}},
             {.name = "601 before it", .given = {x, 399}, .calls = {}, .holds = only()},
             {.name = "one past the point", .given = {x, 1001}, .calls = {}, .holds = only()},
             {.name = "beyond the window in z", .given = {z, 401}, .calls = {}, .holds = only()},
             {.name = "before it", .given = {z, 199}, .calls = {}, .holds = only()},
             {.name = "beyond the window in y", .given = {{y, 613}}, .calls = {}, .holds = only()},
             {.name = "past the slab's end along z",
              .given = {z, 351},
              .calls = {resident_cos, resident_sin},
              .holds = only()},
             {.name = "a level slab has no ends within the window",
              .given = {{z, 390}, {y, 448}},
              .answers = {resident_sin, 0},
              .calls = {etc, resident_80022C78, etc},
              .holds = {{y, 448}, {subject_offset, -90}, {velocity_y, 0}}},
         });
}

// The rise at the subject's z is the rise over the run times dz, truncated, with the magnitudes of a negative dz and a
// negative run taken for the end test.
TEST(StageOSubjectSlab, TheFaceFollowsTheSlopeOnBothSidesOfThePoint) {
    // At dz = -50 the rise is 25 * -50 / 50 = -25, so the centre line is at 537 and y at 537 - 64
    // = 473. With a run of -50 the rise at dz = 20 turns to -10 and the centre line to 522, which
    // gives 458; the offset keeps its sign, but the velocity along z follows the cosine.
    play({"stage-o-02", subject_tilted_slab_contact, {subject, slab, link}, placed, tilted},
         {
             {.name = "50 before the point in z the face lies 25 lower",
              .given = {{z, 250}, {y, 480}},
              .calls = {etc, resident_80022C78, etc},
              .holds = {{y, 473}, {subject_offset, 50}, {velocity_z, -128}}},
             {.name = "51 before it is past the slab's end",
              .given = {{z, 249}, {y, 480}},
              .calls = {resident_cos, resident_sin},
              .holds = only()},
             {.name = "a negative run turns the rise at the subject's z",
              .given = {y, 460},
              .answers = {resident_cos, -2048},
              .calls = {etc, resident_80022C78, etc},
              .holds = {{y, 458}, {subject_offset, -20}, {velocity_z, 128}}},
         });
}

// The centre line moves from 512 to 513, hence y = 513 - 64 = 449 instead of 448. The velocity
// along z is 0 because it comes from the cosine.
TEST(StageOSubjectSlab, AZeroRunGivesTheDividesOwnQuotient) {
    // With the subject at the point's z the rise over a run of 0 is -1, so the face lies one unit lower.
    play({"stage-o-02",
          subject_tilted_slab_contact,
          {subject, slab, link},
          placed + Values{{z, 300}, {y, 460}},
          {{resident_cos, 0}, {resident_sin, 1024}}},
         {
             {.name = "landed one unit lower",
              .calls = {etc, resident_80022C78, etc},
              .holds = {{y, 449}, {velocity_z, 0}}},
         });
}

}  // namespace
}  // namespace test
