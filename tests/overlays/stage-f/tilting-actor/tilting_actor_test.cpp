/*
 * Runs the routine at 0x8011CB34 one frame at a time on prepared memory and compares its calls and
 * stores with the expected ones. Byte +4 chooses between building, running, halting and hand-over;
 * while running, byte +5 picks one of six steps from a table. Taken together, the cases follow one
 * cycle: at rest, armed, tilting forward, shaking, tilting back, shaking, and at rest again. Every
 * test but the first starts from `built`, and a case names just the values it changes, so an edit
 * to `built` reaches all the later tests.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2);
constexpr Address behaviour = 0x8011CB34;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_80074590 = 0x80074590, resident_rand = 0x8009A450,
                  resident_8007A624 = 0x8007A624;
// The angle sits in the second part, not in the actor, and the code reaches it through the pointer
// at +0xC4. Cases that tilt therefore need the part pointers from `built`. It is signed, with -256
// as the resting position.
constexpr Place state = self.u8(4), sub_state = self.u8(5), start_flag = self.u8(0x2B), angle = p1.s16(0xC),
                speed = self.u16(0x52), countdown = self.u16(0x40), object_stack_count = mem.s16(0x800ED098),
                story_step = mem.u8(0x800BF9D6), carrier_announcement = mem.u32(0x800BF860),
                progress_800BF8DB = mem.u8(0x800BF8DB);

// Indexed by sub_state 0 to 5. A sub_state of 6 runs no step, though the calls around the step are
// still made.
const Values steps{{mem.u32(0x8010976C), {0x8011CD24, 0x8011CD70, 0x8011CDA8, 0x8011CDE8, 0x8011CE34, 0x8011CE8C}}};
// State 1 is what a successful build stores, and the pair fills the pointers at +0xC0 and +0xC4.
const Values built = steps + Values{{state, 1}, {self.u32(0xC0), {p0, p1}}};

TEST(TiltingActor, BuildsItsTwoParts) {
    // Five halfwords describe each part. The first is stored fourth and the next three move to the
    // front, so 1, 2, 3, 4 ends up as 2, 3, 4, 1; the fifth, 70 or 71, becomes the last argument
    // of resident_80051B04.
    const Values layout{{mem.u16(0x80133240), {1, 2, 3, 4, 70, 11, 12, 13, 14, 71}}, {object_stack_count, 2}};
    // Each record is taken and prepared before the next is requested. The second part gets 0xFF00
    // at +0xC, which is the resting angle -256 when read as signed. With one record left nothing
    // is taken: byte +8 is already 2, but state becomes 3, the value that leads to
    // resident_8007A624.
    play({"stage-f", behaviour, {self}, layout, {{resident_8007AAE8, {p0, p1}}}},
         {
             {"two parts, the second at rest",
              {},
              {},
              {resident_8007AAE8, {resident_80051B04, p0, 12, 70}, resident_8007AAE8, {resident_80051B04, p1, 12, 71}},
              {{state, 1},
               {self.u8(0), 1},
               {self.u8(8), 2},
               {self.u8(9), 2},
               {self.u16(0x80), {80, 160, 300, 600}},
               {p0.u16(0), {2, 3, 4, 1, 0, 0, 0}},
               {p1.u16(0), {12, 13, 14, 11, 0, 0, 0xFF00}}}},
             {"too few records left", {object_stack_count, 1}, {}, {}, only({{state, 3}, {self.u8(8), 2}})},
         });
}

TEST(TiltingActor, TheMarkedOneAnswersTheStoryStep) {
    // Byte +3 at 1 makes the actor follow story_step; with 0 there it goes to sub_state 1 without
    // waiting for the story.
    const Values answerer = built + Values{{self.u8(3), 1}};
    // Answering step 5 also raises it to 6, so the next frame does not announce again. At step 4
    // the actor stays in sub_state 0, yet a start flag still begins the tilt. When
    // resident_8007778C answers 0 the flag is cleared without being acted on, so a start is not
    // kept for a later frame.
    play({"stage-f", behaviour, {self}, answerer, {{resident_8007778C, 1}}},
         {
             {"story step 5 announces it and starts the tilt",
              {story_step, 5},
              {},
              {resident_8007778C, {resident_80074590, 49, 0, 0}},
              only({{story_step, 6},
                    {carrier_announcement, self},
                    {self.u8(0), 3},
                    {speed, 128},
                    {sub_state, 2},
                    {start_flag, 0}})},
             {"a later story step only arms it",
              {story_step, 7},
              {},
              {resident_8007778C},
              only({{self.u8(0), 1}, {sub_state, 1}})},
             {"an earlier one keeps it at rest but lets a start through",
              {{story_step, 4}, {start_flag, 1}},
              {},
              {resident_8007778C, resident_80074590},
              only({{self.u8(0), 3}, {speed, 128}, {sub_state, 2}, {start_flag, 0}})},
             {"another actor is armed at once",
              {self.u8(3), 0},
              {},
              {resident_8007778C},
              only({{self.u8(0), 1}, {sub_state, 1}})},
             {"a frame on which resident_8007778C answers 0",
              {start_flag, 1},
              {resident_8007778C, 0},
              {resident_8007778C},
              only({{self.u8(0), 1}, {start_flag, 0}})},
         });
}

TEST(TiltingActor, Bit1OfProgressByte800BF8DBClearsTheStartFlag) {
    const Values armed = built + Values{{sub_state, 1}, {start_flag, 1}};
    // The byte is tested as signed: 0x82 has bit 1 set but is negative, so the start goes through,
    // as it does for 1, which lacks the bit. With 2 or 7 the start is lost while sub_state stays
    // 1, so the actor remains armed and needs a new flag.
    play({"stage-f", behaviour, {self}, armed},
         {
             {"bit 1 sets byte +0 to 3 and drops the start",
              {progress_800BF8DB, 2},
              {},
              {resident_8007778C},
              only({{self.u8(0), 3}, {start_flag, 0}})},
             {"so does 7", {progress_800BF8DB, 7}, {}, {resident_8007778C}, only({{self.u8(0), 3}, {start_flag, 0}})},
             {"a negative value does not",
              {progress_800BF8DB, 0x82},
              {resident_8007778C, 1},
              {resident_8007778C, resident_80074590, etc},
              {{sub_state, 2}}},
             {"nor does 1",
              {progress_800BF8DB, 1},
              {resident_8007778C, 1},
              {resident_8007778C, resident_80074590, etc},
              {{sub_state, 2}}},
         });
}

TEST(TiltingActor, TiltsShakesAndComesBack) {
    // Byte +1 decides whether a running frame ends with resident_800517F8. It is set here, so the
    // running cases expect that call, unlike those of the two tests before.
    const Values built_with_bytes_00_01 = built + Values{{self.u8(1), 1}, {self.u8(0), 1}};
    // Speed gains 8 before it is applied, so 128 becomes 136 and the angle goes from -256 to -120.
    // The limits are strict: 248 + 8 = 256 goes on, while 176 + 160 = 336 ends the tilt and is
    // stored unclamped. Going back, -247 - 8 = -255 goes on and -184 - 88 = -272 ends it. A shake
    // sets the angle from a fixed base plus 7, taken from the random 0x47. Its last frame skips
    // the random call and stores exactly 256 or -256, which removes the overshoot.
    play({"stage-f", behaviour, {self}, built_with_bytes_00_01, {{resident_8007778C, 1}, {resident_rand, 0x47}}},
         {
             {"tilting forward",
              {{sub_state, 2}, {speed, 128}, {angle, -256}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{speed, 136}, {angle, -120}, {start_flag, any}})},
             {"an angle of 256 goes on tilting forward",
              {{sub_state, 2}, {speed, 0}, {angle, 248}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{speed, 8}, {angle, 256}})},
             {"the angle past 256",
              {{sub_state, 2}, {speed, 152}, {angle, 176}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{speed, 160}, {angle, 336}, {countdown, 8}, {sub_state, 3}})},
             // Each tilt frame reads the speed and the angle once, and tests the angle as it stored it.
             {.name = "the forward tilt's reads",
              .given = {{sub_state, 2}, {speed, 152}, {angle, 176}},
              .accesses = {etc, load(speed, 152), store(speed, 160), load(self.u32(0xC4)), load(angle, 176),
                           store(angle, 336), store(countdown, 8), etc}},
             {.name = "the backward tilt's reads",
              .given = {{sub_state, 4}, {speed, 0}, {angle, -247}},
              .accesses = {etc, load(speed, 0), store(speed, 8), load(self.u32(0xC4)), load(angle, -247),
                           store(angle, -255), load(self.u8(1)), etc}},
             {"shaking forward",
              {{sub_state, 3}, {countdown, 8}},
              {},
              {resident_8007778C, resident_rand, resident_800517F8},
              only({{countdown, 7}, {angle, 224 + 7}})},
             {"the forward shake ends",
              {{sub_state, 3}, {countdown, 1}, {speed, 99}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{countdown, 0}, {angle, 256}, {speed, 0}, {sub_state, 4}})},
             {"an angle of -255 goes on tilting back",
              {{sub_state, 4}, {speed, 0}, {angle, -247}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{speed, 8}, {angle, -255}})},
             {"the angle below -255",
              {{sub_state, 4}, {speed, 80}, {angle, -184}},
              {},
              {resident_8007778C, {resident_80074590, 24, 10, 0}, resident_800517F8},
              only({{speed, 88}, {angle, -272}, {countdown, 4}, {sub_state, 5}})},
             {"shaking back",
              {{sub_state, 5}, {countdown, 4}},
              {},
              {resident_8007778C, resident_rand, resident_800517F8},
              only({{countdown, 3}, {angle, -288 + 7}})},
             {"at rest again",
              {{sub_state, 5}, {countdown, 1}, {self.u8(0), 3}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{countdown, 0}, {self.u8(0), 1}, {angle, -256}, {sub_state, 0}})},
             {"a start during the tilt is dropped",
              {{sub_state, 2}, {start_flag, 1}, {angle, -256}, {speed, 128}},
              {},
              {resident_8007778C, resident_800517F8},
              {{start_flag, 0}, {sub_state, 2}}},
             {"no step beyond the table", {sub_state, 6}, {}, {resident_8007778C, resident_800517F8}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"halted", {state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
