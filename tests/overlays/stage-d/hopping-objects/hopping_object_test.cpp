/*
 * Plays the objects that the emitter sends out: their dispatch at 0x8012E478, a spawner, the
 * set-up, the motion per frame and the launch that starts each hop. State 0 chooses by role
 * between emitting and setting up, and state 1 flies. An emitter that has run out has role 2 while
 * still in state 0, so its next call sets it up as an object too. Motion counts down the life,
 * moves the record and relaunches it whenever vertical_speed_step reports the floor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// `halves` is not an actor; it only supplies the half-words that the spawner reads through its two
// pointer arguments.
constexpr Record self = record(0), parent = record(1), made = record(2), halves = record(3);
constexpr Place main_state = self.u8(4), role = self.u8(0x5E), life_counter = self.u16(0x40),
                horizontal_speed = self.s16(0x44), vertical_speed = self.s16(0x4A), spin = self.s16(0x4E),
                vertical_acceleration = self.s16(0x50), spin_angle_54 = self.u16(0x54), speed_floor = self.s16(0x60);
constexpr Address resident_rand = 0x8009A450, resident_actor_alloc = 0x80072DDC, launch = 0x8012E7EC,
                  vertical_speed_step = 0x8012E87C;

TEST(HoppingObjects, Behaviour) {
    // Role matters only in state 0. Once the set-up has stored state 1, the record flies whatever
    // its role is.
    play({"stage-d-03 stage-d-04 stage-d-62", 0x8012E478, {self}},
         {
             {"the emitter emits", {}, {}, {{0x8012E2BC, self}}, only()},
             {"an object of role 2 sets up", {role, 2}, {}, {{0x8012E678, self}}, only()},
             {"role 3 does nothing", {role, 3}, {}, {}, only()},
             {"flying", {main_state, 1}, {}, {{0x8007778C, self}, {0x8012E70C, self}}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
         });
}

TEST(HoppingObjects, Spawner) {
    // The second argument points to x, y and z, the third to half-words of which the first goes to
    // +0x48 and the third to +0x4C. A random answer of 0x1F counts as 0x10, taken from y and added
    // to z: 0x10 - 0x10 = 0, and 0xFFF0 + 0x10 wraps to 0. The draw comes after the allocation, so
    // a failed allocation uses up no random number.
    play({"stage-d-03",
          0x8012E5CC,
          {0x80120000, halves, halves + 8},
          {{halves.u16(0), {5, 0x10, 0xFFF0}}, {halves.u16(8), 7}, {halves.u16(12), 9}}},
         {
             {"places an object",
              {},
              {{resident_actor_alloc, made}, {resident_rand, 0x1F}},
              {{resident_actor_alloc, 0x80120000, 0, 3, 17}, resident_rand},
              only({{made.u32(0x1C), 0x8012E478},
                    {made.u8(0x5E), 1},
                    {made.u16(0x2E), 5},
                    {made.u16(0x32), 0},
                    {made.u16(0x36), 0},
                    {made.u16(0x48), 7},
                    {made.u16(0x4C), 9}}),
              made},
             {"the allocator gives none", {}, {{resident_actor_alloc, 0}}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(HoppingObjects, SetUp) {
    // The launch is only recorded as a call here, so the 1 in speed_floor is the set-up's own
    // value; the real launch writes that field as well. The random answer 7 leaves 3 in the byte
    // at +3.
    play({"stage-d-03", 0x8012E678, {self}, {{mem.u32(0x800ECF80), 0xABCD}}},
         {{"sets up and launches",
           {},
           {{resident_rand, 0x7}},
           {resident_rand, {launch, self}, {0x80077B38, self, 0x8014C808, 21}},
           only({{self.u8(0xB), 18},
                 {self.u8(8), 196},
                 {life_counter, 90},
                 {self.u8(3), 3},
                 {speed_floor, 1},
                 {main_state, 1},
                 {self.u32(0x3C), 0xABCD}})}});
}

TEST(HoppingObjects, Motion) {
    // Values chosen so that each result has one source. The words at +0x2C and +0x34 contain the x
    // and z half-words as their upper halves, while y is the half-word at +0x32.
    const Values flying = {{main_state, 1},         {self.u8(1), 1},          {self.u32(0x10), parent},
                           {life_counter, 5},       {horizontal_speed, -3},   {self.s16(0x48), 100},
                           {self.s16(0x4C), -7},    {vertical_speed, 0x0380}, {spin, 384},
                           {spin_angle_54, 0xFFC0}, {self.s32(0x2C), 1000},   {self.s32(0x34), 2000},
                           {self.s16(0x32), 50}};
    // Each product reads the horizontal_speed before its factor.
    play({"stage-d-03", 0x8012E70C, {self}, flying},
         {{.name = "in turn",
           .answers = {vertical_speed_step, 0},
           .accesses = {load(life_counter), store(life_counter), load(self.u8(1)), load(self.u16(0x44)),
                        load(self.u16(0x48)), load(self.u16(0x44)), load(self.u16(0x4C)), etc}}});
    // x gains -3 * 100 and z gains -3 * -7, giving 700 and 2021. y gains the vertical speed
    // divided by 256, 0x0380 giving 3, and the angle wraps at 16 bits: 0xFFC0 + 384 = 0x140. Life
    // is counted down before anything else; once it reaches 0 or wraps to 0xFFFF, the record goes
    // to state 3 without moving. A clear byte at +1 also ends it, after the countdown, and sets
    // the parent's role to 0, the role that emits.
    play({"stage-d-03 stage-d-04 stage-d-62", 0x8012E70C, {self}, flying},
         {
             {"moves",
              {},
              {{vertical_speed_step, 0}},
              {{vertical_speed_step, self}},
              only({{life_counter, 4},
                    {self.s32(0x2C), 700},
                    {self.s16(0x32), 53},
                    {self.s32(0x34), 2021},
                    {spin_angle_54, 0x140}})},
             {"relaunches at the floor", {}, {{vertical_speed_step, 1}}, {vertical_speed_step, {launch, self}}},
             {"ends with its life", {life_counter, 1}, {}, {}, only({{life_counter, 0}, {main_state, 3}})},
             {"a life of 0 wraps and ends", {life_counter, 0}, {}, {}, only({{life_counter, 0xFFFF}, {main_state, 3}})},
             {"ends with +1 clear, clearing the parent's +0x5E",
              {{self.u8(1), 0}, {role, 2}, {parent.u8(0x5E), 2}},
              {},
              {},
              only({{life_counter, 4}, {main_state, 3}, {parent.u8(0x5E), 0}})},
         });
    // The run starts at the block that ends the record, past the tests that lead there, so s0 must
    // already hold self. Both stores then happen although the byte at +1 is set and life remains.
    play({"stage-d-04 stage-d-62", 0x8012E70C, {self}, flying + Values{{s0, self}}},
         {{"entered at 0x8012E74C",
           {},
           {},
           {},
           only({{parent.u8(0x5E), 0}, {main_state, 3}}),
           any,
           any_stores(),
           {etc},
           caller,
           0x8012E74C}});
}

TEST(HoppingObjects, Launch) {
    // A single random number feeds all the values. 0x773 can be split into 0x700, 0x70 and 3:
    // 0x1000 + 0x700 is the vertical speed, -1024 - 0x70 = -1136 the floor, -256 + 3 * 16 = -208
    // the acceleration and 3 * 128 = 384 the spin. The horizontal speed is 2048 + 3 * 256 = 2816,
    // its sign also depending on the number. The angle goes back to 0 in the launch without spin
    // and keeps 0x123 in the other.
    play({"stage-d-03", 0x8012E7EC, {self}, {{spin_angle_54, 0x123}}}, {
                                                                           {"random 0",
                                                                            {},
                                                                            {{resident_rand, 0}},
                                                                            {resident_rand},
                                                                            only({{horizontal_speed, -2048},
                                                                                  {spin_angle_54, 0},
                                                                                  {spin, 0},
                                                                                  {vertical_speed, 0x1000},
                                                                                  {vertical_acceleration, -256},
                                                                                  {speed_floor, -1024}})},
                                                                           {"random 0x773",
                                                                            {},
                                                                            {{resident_rand, 0x773}},
                                                                            {resident_rand},
                                                                            only({{horizontal_speed, 2816},
                                                                                  {spin, 384},
                                                                                  {vertical_speed, 0x1700},
                                                                                  {vertical_acceleration, -208},
                                                                                  {speed_floor, -1136}})},
                                                                       });
    // The speed is changed first and compared afterwards, and being equal to the floor is enough:
    // -768 - 256 = -1024 answers 1, which makes the motion launch again.
    play({"stage-d-03", 0x8012E87C, {self}, {{speed_floor, -1024}}},
         {
             {"above the floor",
              {{vertical_speed, 0x1000}, {vertical_acceleration, -256}},
              {},
              {},
              only({{vertical_speed, 0xF00}}),
              0},
             {"at the floor",
              {{vertical_speed, -768}, {vertical_acceleration, -256}},
              {},
              {},
              only({{vertical_speed, -1024}}),
              1},
         });
}

}  // namespace
}  // namespace test
