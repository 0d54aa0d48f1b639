/*
 * Runs the pacing code of a slotted actor on prepared memory and checks its calls and stores. The
 * worker at 0x801244E8 places the actor, by its anchor or at an entry of a table, and then paces
 * until the progress byte gets to 14, when it moves the actor next to the anchor and changes its
 * mode. For the pacing itself it calls the routine at 0x80124328, whose step byte leads from a
 * start through a glide out, a turn, a glide back and a turn back, then round again. Both routines
 * use the step byte at +6, which the worker clears when the pacing ends.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), anchor = record(1);
// x is the whole 32-bit coordinate, with its units in the upper half at +0x2E. A speed is added to
// it shifted left by 8, so 256 in glide_speed or drift_speed moves the actor one unit in a frame.
constexpr Place phase = self.u8(5), pacing_step_byte = self.u8(6), progress = mem.u8(0x800BF9DD), x = self.s32(0x2C),
                glide_speed = self.s16(0x44), drift_speed = self.s16(0x48), heading = self.s16(0x56);
constexpr Address resident_8007778C = 0x8007778C, resident_rand = 0x8009A450, pacing_step = 0x80124328;

TEST(SlottedActors, Pacing) {
    // The anchor's coordinates are read as halves at +0x2C, +0x30 and +0x34, while the actor's own
    // units lie at +0x2E, +0x32 and +0x36. Rows start from phase 1, the pacing phase, unless they
    // set another.
    const Values anchored = {{self.u32(0x10), anchor},
                             {anchor.s16(0x2C), 1000},
                             {anchor.s16(0x30), 500},
                             {anchor.s16(0x34), -300},
                             {phase, 1}};
    // The second argument picks the placing: 0 takes the anchor's x less 20 and y less 200, so
    // 1000 and 500 become 980 and 300, and 1 copies three halves from a table. In phase 1
    // pacing_step runs whatever resident_8007778C answers; an answer of 0 just drops the four
    // calls in between. At progress 14 the first random number gives the x offset, -40 for 0x40
    // and 80 for 1, and phase and step byte return to 0 for the mode that follows.
    play({"stage-d-07", 0x801244E8, {self, 0}, anchored},
         {
             {"beyond the phases", {phase, 2}, {}, {}, only()},
             {"placed at an offset from the anchor",
              {phase, 0},
              {},
              {{0x80077B38, self, 0x8014C808, 3}},
              only({{phase, 1},
                    {self.s16(0x2E), {980}},
                    {self.s16(0x32), 300},
                    {self.s16(0x36), -300},
                    {self.u8(0x0B), 19},
                    {self.u16(0x54), 256}})},
             {"placed at its entry",
              {{phase, 0}, {self.s16(0x60), 5}, {mem.u16(0x801498C2), {7, 8, 9}}, {a1, 1}},
              {},
              {etc},
              {{self.s16(0x2E), {7}}, {self.s16(0x32), 8}, {self.s16(0x36), 9}}},
             {"paces while resident_8007778C answers 0", {}, {}, {resident_8007778C, {pacing_step, self}}, only()},
             {"paces, resident_8007778C answering 1",
              {},
              {resident_8007778C, 1},
              {resident_8007778C,
               {0x80051794, self + 0x98},
               {0x800847F0, self + 0x54, self + 0x98},
               {0x80084360, 0x1F8000F8, self + 0x98},
               {0x80077B5C, self},
               pacing_step},
              only()},
             {"beyond the pacing progress", {progress, 15}, {}, {resident_8007778C}, only()},
             {"moves next to the anchor",
              {{progress, 14}, {pacing_step_byte, 3}},
              {resident_rand, {0x40, 0}},
              {resident_8007778C, resident_rand, {0x8003116C, 263, self + 0x2C, -10}, resident_rand},
              only({{self.s16(0x2E), {960}},
                    {self.s16(0x32), 500},
                    {self.u8(0x5E), 1},
                    {phase, 0},
                    {pacing_step_byte, 0},
                    {self.s16(0x36), -300}})},
             {"an x offset of 80, no call of resident_8003116C",
              {progress, 14},
              {resident_rand, {1, 3}},
              {resident_8007778C, resident_rand, resident_rand},
              {self.s16(0x2E), {1080}}},
         });
}

// A glide adds its speed to x, then changes the speed by 64 and ends when the sum is 0. From 3072
// that takes 48 frames and 294 units, and the glide back from -3072 covers the same distance. A
// turn moves the heading by 128, so 0 to 2048 takes 16 frames, while its drift runs from 4096 down
// by 512 a frame, a net 16 units that the back turn undoes. One round thus ends at the x where it
// began.
TEST(SlottedActors, PacingStep) {
    // The steps in address order, one for each value of the pacing step.
    const Values steps = {mem.u32(0x80109B30), {0x8012435C, 0x8012439C, 0x801243E8, 0x80124448, 0x80124488}};
    // The steps in the second body of the split copies.
    const Rows turns_and_glide_back = {
        {"turns",
         {{pacing_step_byte, 2}, {drift_speed, 512}, {self.s16(0x4E), -512}, {heading, 1024}},
         {},
         {},
         only({{x, 512 << 8}, {heading, 1152}, {drift_speed, 0}})},
        {"ends the turn",
         {{pacing_step_byte, 2}, {heading, 1920}},
         {},
         {},
         only({{heading, 2048},
               {self.u16(0x40), 90},
               {drift_speed, -4096},
               {self.s16(0x4E), 512},
               {pacing_step_byte, 3}})},
        {"glides back to rest",
         {{pacing_step_byte, 3}, {glide_speed, -64}, {self.s16(0x52), 64}},
         {},
         {},
         only({{glide_speed, 3072}, {self.s16(0x52), -64}, {pacing_step_byte, 4}, {x, -64 << 8}})},
        {"ends the back turn",
         {{pacing_step_byte, 4}, {heading, 128}},
         {},
         {},
         only(
             {{heading, 0}, {pacing_step_byte, 1}, {self.u16(0x40), 90}, {drift_speed, 4096}, {self.s16(0x4E), -512}})},
    };
    // The start falls through into the first glide in the same frame, which is why the expected
    // speeds are already 64 lower and x has moved. The slot number at +0x60 staggers neighbours:
    // an odd slot starts at 1024 and rests after 16 frames, an even one at 3072 after 48.
    play({"stage-d-22", 0x80124328, {self}, steps},
         {
             {"beyond the steps", {pacing_step_byte, 5}, {}, {}, only()},
             {"starts an odd slot",
              {self.u16(0x60), 1},
              {},
              {},
              only({{drift_speed, 4096},
                    {self.s16(0x4E), -512},
                    {pacing_step_byte, 1},
                    {glide_speed, 1024 - 64},
                    {self.s16(0x52), -64},
                    {x, 1024 << 8}})},
             {"starts an even slot", {}, {}, {}, {{glide_speed, 3072 - 64}, {x, 3072 << 8}}},
             {"glides out to rest",
              {{pacing_step_byte, 1}, {glide_speed, 64}, {self.s16(0x52), -64}},
              {},
              {},
              only({{glide_speed, -3072}, {self.s16(0x52), 64}, {pacing_step_byte, 2}, {x, 64 << 8}})},
         });
    // These rows stand apart so that the first and last, which finish without the shared tail, can
    // be played again on the split copy below.
    play({"stage-d-22", 0x80124328, {self}, steps}, turns_and_glide_back);
    // The ends of the glides and of the forward turn share their last stores, which the split copies leave to the
    // host.
    play({"stage-d-07", 0x80124328, {self}, steps},
         {turns_and_glide_back[0],
          {.name = "ends the turn in the shared tail",
           .given = {{pacing_step_byte, 2}, {heading, 1920}},
           .holds = only({{heading, 2048}, {self.u16(0x40), 90}, {drift_speed, -4096}, {self.s16(0x4E), 512}}),
           .exit = 0x801243DC},
          {.name = "ends the glide back in the shared tail",
           .given = {{pacing_step_byte, 3}, {glide_speed, -64}, {self.s16(0x52), 64}},
           .holds = only({{glide_speed, 3072}, {x, -64 << 8}}),
           .exit = 0x801243D8},
          turns_and_glide_back[3]});
    // Entered on its own, the tail needs self in a2 and the glide's new step in v0. Its first
    // store, at 0x801243D8, is for +0x52; the turn has stored its own +0x4E already and so joins
    // one instruction later, at 0x801243DC, where just the step byte is left to advance.
    play({"stage-d-22", 0x801243D8, {self}}, {{"the shared tail stores the step that its arm chose",
                                               {{a2, self}, {v0, -64}, {pacing_step_byte, 3}},
                                               {},
                                               {},
                                               only({{self.s16(0x52), -64}, {pacing_step_byte, 4}})}});
    // The exit address is the first entry of the step table, so the dispatch has run and nothing
    // has been stored yet.
    play({"stage-d-07", 0x80124328, {self}, steps}, {{.name = "the start is left to the host",
                                                      .given = {pacing_step_byte, 0},
                                                      .holds = only(),
                                                      .exit = 0x8012435C}});
}

// Each glide reads its speed once and tests the sum that it stored; each turn reads its drift and its heading once.
TEST(SlottedActors, PacingStepReadsEachFieldOnce) {
    const Values steps = {mem.u32(0x80109B30), {0x8012435C, 0x8012439C, 0x801243E8, 0x80124448, 0x80124488}};
    // The same fields as glide_speed's and heading's neighbours above, but as unsigned halves,
    // because an access is matched by the kind of load as well as by its address.
    const Place glide_step = self.u16(0x52), drift_step = self.u16(0x4E), heading_half = self.u16(0x56);
    // The new speed is stored before x is touched, yet x must get the old one: 640 goes into x
    // while 576 is already in memory. A second load of the speed here would move the actor by the
    // wrong amount.
    const Accesses glides = {load(self.u16(0x44)), load(glide_step), store(self.u16(0x44)), load(x), store(x)};
    // A turn works in the other order, with x moved first and the drift stored last.
    const Accesses turns = {
        load(self.u16(0x48)), load(x), store(x), load(heading_half), store(heading_half), load(drift_step),
        store(self.u16(0x48))};
    // The given values keep clear of the ends, with 640 - 64 not 0 and heading 1024 an eighth of
    // the way from either limit's last step, so no store of a new step byte follows the listed
    // accesses.
    play({"stage-d-22", 0x80124328, {self}, steps},
         {{.name = "glides out",
           .given = {{pacing_step_byte, 1}, {glide_speed, 640}, {self.s16(0x52), -64}},
           .accesses = {etc, glides}},
          {.name = "glides back",
           .given = {{pacing_step_byte, 3}, {glide_speed, -640}, {self.s16(0x52), 64}},
           .accesses = {etc, glides}},
          {.name = "turns", .given = {{pacing_step_byte, 2}, {heading, 1024}}, .accesses = {etc, turns}},
          {.name = "turns back", .given = {{pacing_step_byte, 4}, {heading, 1024}}, .accesses = {etc, turns}}});
}

}  // namespace
}  // namespace test
