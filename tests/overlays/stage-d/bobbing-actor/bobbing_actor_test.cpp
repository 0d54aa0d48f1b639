/*
 * Checks an actor that bobs on a sine, tilts and can be pushed while its contact flag is set, and
 * swings back to rest afterwards, by running routines of the stage-d-16 overlay. The entry at
 * 0x80135D64 sets the actor up or decides whether it may run, then calls the motion routine, which
 * picks a handler from a table by the sub-state. The handlers share the phase, amplitude and swing
 * fields, and the motion also writes a mode and a position to the parent record. Most rows replace
 * the called routines with fixed answers, so the expected values can be worked out by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Records 0 and 1 are the actor and its parent, so the four parts begin at record 2.
constexpr Record self = record(0), parent_record = record(1);
constexpr Record part(int i) { return record(2 + i); }
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  motion = 0x80135414, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624,
                  resident_sin = 0x80083E80, resident_cos = 0x80083F50, resident_rand = 0x8009A450,
                  resident_80074590 = 0x80074590;
// Row names such as "+0x168" count from 0x800E7E80, the address the push routine keeps in s2:
// main_zone is +0x2A, main_angle_58 +0x58, main_147 +0x147 and byte_168 +0x168. mode belongs to
// the parent record, not to the actor.
constexpr Place main_state = self.u8(4), variant = self.u8(3), sub = self.u8(6), contact = self.u8(0x29),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), phase = self.u16(0x48),
                amplitude = self.s16(0x4A), base = self.s16(0x60), swing = self.s16(0x44),
                mode = parent_record.s16(0x40), object_stack_count = mem.s16(0x800ED098),
                actor_gate = mem.u8(0x1F800207), main_zone = mem.u8(0x800E7EAA), byte_168 = mem.u8(0x800E7FE8),
                main_147 = mem.u8(0x800E7FC7), main_angle_58 = mem.s16(0x800E7ED8);

// The motion reaches the parent through +0x10 and the parts through the four words from +0xC0, so
// tests that enter it directly, without the set-up, need these pointers in place.
Values linked() {
    Values values = {self.u32(0x10), parent_record};
    for (int i = 0; i < 4; ++i) values = values + Values{self.u32(0xC0 + 4 * i), part(i)};
    return values;
}

// Homes are four halves each: x, y, z and heading. Boxes are x min, x max, z min and z max. Both
// tables advance 8 bytes per variant, so variant 2 has its home at 0x8014A7B0 and its box at
// 0x8014A7C8; the rows that use them supply them.
const Values homes_and_box = {{mem.s16(0x8014A7A0), {100, -200, 300, 0x400}},
                              {mem.s16(0x8014A7A8), {111, -222, 333, 0x500}},
                              {mem.s16(0x8014A7B8), {50, 500, 250, 350}}};

// Nine handlers serve sub-states 0 to 8. The row with sub-state 9 shows that a value past the end
// makes no call and changes nothing.
const Values sub_state_handlers = {
    mem.u32(0x80109EA0),
    {0x80135460, 0x801354E4, 0x80135594, 0x801355CC, 0x8013578C, 0x801357A8, 0x80135D4C, 0x80135B18, 0x80135B40}};

TEST(BobbingActor, SetsUp) {
    // A part's layout is four halves. The first three are copied to the part and the fourth is
    // passed on to resident_80051B04, while the part's own fourth half becomes -1: part 3 gets {4,
    // 30, 7, -1} and its call gets 63.
    Values layout;
    for (int i = 0; i < 4; ++i)
        layout = layout + Values{mem.s16(0x8014A780 + 8 * i), {s16(i + 1), s16(10 * i), 7, s16(60 + i)}};
    // The home of variant 0 supplies x, y, z and heading, and its y also becomes the base that the
    // bob is added to. Contact and byte 5 start at 1 and 9 below to show that set-up clears them.
    const Values fields = {{main_state, 1},
                           {self.u8(0), 1},
                           {self.s16(0x80), {30, 60, 50, 100}},
                           {x, 100},
                           {y, -200},
                           {z, 300},
                           {self.u16(0x56), 0x400},
                           {phase, 512},
                           {amplitude, 50},
                           {base, -200}};
    // Four entries must be left on the object stack; with 3 the actor goes to state 3, the one
    // handed to resident_8007A624, and takes no part. Variant 2 needs none and sets up even with
    // 0. Set-up runs the motion in the same call. In the last row the real motion runs: amplitude
    // 50 drops to 49, phase 512 moves on by 136 to 648, and 2000 * 49 >> 12 = 23 lifts y from -200
    // to -177, with the parent's copy 60 above that.
    play({"stage-d-16",
          0x80135D64,
          {self},
          homes_and_box + layout + Values{{object_stack_count, 4}, {self.u8(0x29), 1}, {self.u8(5), 9}},
          {resident_8007AAE8, {part(0), part(1), part(2), part(3)}}},
         {
             {.name = "four parts",
              .given = {{part(3).u32(8), 0xFFFFFFFF}, {part(3).u32(0xC), 0xFFFFFFFF}},
              .calls = {resident_8007AAE8,
                        {resident_80051B04, part(0), 12, 60},
                        etc,
                        resident_8007AAE8,
                        {resident_80051B04, part(3), 12, 63},
                        {motion, self},
                        {resident_800517F8, self}},
              .holds = fields
                       + Values{{self.u8(8), 4},
                                {self.u8(9), 4},
                                {self.u32(0xC0), {part(0), part(1), part(2), part(3)}},
                                {part(3).s16(0), {4, 30, 7, -1}},
                                {part(3).u32(8), {0, 0}},
                                {contact, 0},
                                {self.u8(5), 0}}},
             {.name = "a part's layout half 6 is read before its word",
              .accesses = {etc, store(part(0).u32(0xC)), load(mem.s16(0x8014A786)), load(self.u32(0xC0)),
                           resident_80051B04, etc}},
             {"too few", {object_stack_count, 3}, {}, {}, only({main_state, 3})},
             {.name = "variant 2 takes none",
              .given = {{variant, 2}, {object_stack_count, 0}, {mem.s16(0x8014A7B0), {1, 2, 3, 4}}},
              .calls = {{motion, self}, {resident_800517F8, self}},
              .holds = {{main_state, 1}, {x, 1}, {self.u16(0x56), 4}}},
             {.name = "x below ref_position's x takes the box's x max",
              .given = {mem.s16(0x1F800160), 101},
              .holds = {x, 500}},
             {.name = "first bob",
              .given = sub_state_handlers + Values{self.u32(0x10), parent_record},
              .answers = {{motion, runs}, {resident_sin, 2000}},
              .holds = {{amplitude, 49},
                        {phase, 648},
                        {y, -200 + (2000 * 49 >> 12)},
                        {parent_record.s16(0x50), -200 + 23 + 60}}},
         });
}

TEST(BobbingActor, RunsWhenTheStageLets) {
    // The position 1, 2, 3 differs from the home, so a reset to 100, -200, 300 cannot be mistaken
    // for no change.
    const Values running = homes_and_box + Values{{main_state, 1}, {x, 1}, {y, 2}, {z, 3}, {actor_gate, 22}};
    const Calls step = {{resident_8007778C, self}, {motion, self}, {resident_800517F8, self}};
    // The gate byte lets the actor run at 22, or at 23 once the half at 0x1F8000DA has reached
    // 11000. Zone 28 resets to the home before the gate matters, since that row has the gate at 0,
    // and makes no call. The word 770 is 0x0302, which in little-endian order is byte 2 followed
    // by byte 3; that reset happens with ref_position x at 499, not at 500, and the step still
    // follows.
    play({"stage-d-16", 0x80135D64, {self}, running, {resident_8007778C, 1}},
         {
             {"runs", {}, {}, step, only()},
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
             {"0x1F800207 at 21", {actor_gate, 21}, {}, {}, only()},
             {"0x1F800207 at 23, the half at 0x1F8000DA below 11000",
              {{actor_gate, 23}, {mem.s16(0x1F8000DA), 10999}},
              {},
              {},
              only()},
             {"0x1F800207 at 23, the half at 0x1F8000DA at 11000",
              {{actor_gate, 23}, {mem.s16(0x1F8000DA), 11000}},
              {},
              step,
              only()},
             {"+0x2A at 31", {main_zone, 31}, {}, step, only()},
             {"+0x2A at 32 returns", {main_zone, 32}, {}, {}, only()},
             {"+0x2A at 28 resets to the home",
              {{main_zone, 28}, {actor_gate, 0}},
              {},
              {},
              only({{x, 100}, {y, -200}, {z, 300}})},
             {"main actor state pair 2/3 with ref_position x below the box's x max resets to the home",
              {{mem.u16(0x800E7E84), 770}, {mem.s16(0x1F800160), 499}},
              {},
              step,
              only({{x, 100}, {y, -200}, {z, 300}})},
             {"ref_position x at the box's x max does not",
              {{mem.u16(0x800E7E84), 770}, {mem.s16(0x1F800160), 500}},
              {},
              step,
              only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(BobbingActor, Bobs) {
    // The sine answers 4096, which stands for 1.0, so y is simply the base of 100 plus the
    // amplitude.
    const Values at = linked() + sub_state_handlers + Values{{main_state, 1}, {x, 10}, {z, 30}, {base, 100}};
    // The parent receives x, y + 60 and z. Rows where y moves must override the middle value, as
    // 101 does with 161.
    const Values parent_copy = {{parent_record.s16(0x4E), {10, 100 + 60, 30}}};
    // Settling takes 1 off the amplitude and adds 136 to the phase before the sine is taken: 2 and
    // 10 become 1 and 146. The call that reaches 0 clears the mode but stays in sub-state 0; the
    // next one moves to 1. While idle, the byte at +0x2B holds phase and amplitude for one call
    // and is then cleared. Contact restarts the bob at 50 and 512 and takes the first step at
    // once, hence 49 and 648.
    play({"stage-d-16", 0x80135414, {self}, at, {resident_sin, 4096}},
         {
             {"settled", {}, {}, {{resident_sin, 0}}, only(parent_copy + Values{{y, 100}, {sub, 1}})},
             {"settling",
              {{amplitude, 2}, {phase, 10}},
              {},
              {{resident_sin, 146}},
              only(parent_copy + Values{{y, 101}, {amplitude, 1}, {phase, 146}})
                  + Values{{parent_record.s16(0x50), 161}}},
             {.name = "settled now",
              .given = {{amplitude, 1}, {mode, 1}},
              .holds = {{amplitude, 0}, {mode, 0}, {sub, 0}}},
             {"no decay for variant 3", {{amplitude, 2}, {variant, 3}}, {}, {}, only()},
             {.name = "idle",
              .given = {{sub, 1}, {self.s16(0x42), 7}, {phase, 1}},
              .answers = {{resident_cos, -4096}, {resident_rand, 0x3FF}},
              .calls = {{resident_cos, 7}, resident_rand, {resident_sin, 52}},
              .holds = {{amplitude, -32}, {self.s16(0x42), 7 + 34 + 1}, {phase, 52}, {y, 100 - 32}}},
             {"idle held",
              {{sub, 1}, {self.u8(0x2B), 1}, {amplitude, 5}, {phase, 9}},
              {},
              {{resident_sin, 9}},
              only(Values{{self.u8(0x2B), 0}, {y, 105}, {parent_record.s16(0x4E), {10, 165, 30}}})},
             {"contact while idle",
              {{sub, 1}, {contact, 1}},
              {},
              {{resident_80074590, 146, 4, 0}, {resident_sin, 648}},
              {{mode, 1}, {sub, 3}, {amplitude, 49}, {phase, 648}, {self.s16(0x42), 0}}},
             {"beyond the table", {sub, 9}, {}, {}, only()},
         });
}

TEST(BobbingActor, TheContactFlagTiltsItAndLetsItBePushed) {
    // A cosine of 4096 and a sine of 0 put the whole push step of 6 on x, so z changes only when
    // the box limits it.
    const Values at = linked() + sub_state_handlers + homes_and_box
                      + Values{{main_state, 1}, {x, 200}, {z, 300}, {self.u16(0x56), 0}};
    // The tilt gives parts 0 and 1 the main angle and parts 2 and 3 -3/2 of it; +0x147 flips the
    // sign first, and the shift rounds down, so 101 gives -101 and 303 >> 1 = 151. A push needs
    // +0x168 at 3 or 1, forward or back, and 2 ends it. +0x147 reverses the direction for variant
    // 0 but not for variant 1, and variant 2 went backward without it. The box is applied after
    // the step: 499 + 6 = 505 is held at 500. The byte at +0x168 is loaded again for each axis.
    play({"stage-d-16", 0x80135414, {self}, at, {{resident_sin, 0}, {resident_cos, 4096}}},
         {
             {.name = "on to the release", .given = {sub, 3}, .holds = {{sub, 7}}},
             {.name = "tilted",
              .given = {{sub, 3}, {contact, 1}, {main_angle_58, 100}, {mem.s16(0x800E7EC4), 77}},
              .holds = {{sub, 3},
                        {swing, 77},
                        {part(0).s16(0xC), 100},
                        {part(1).s16(0xC), 100},
                        {part(2).s16(0xC), -150},
                        {part(3).s16(0xC), -150}}},
             {.name = "tilted, +0x147 set",
              .given = {{sub, 3}, {contact, 1}, {main_angle_58, 101}, {main_147, 1}},
              .holds = {{part(0).s16(0xC), -101}, {part(3).s16(0xC), 151}}},
             {.name = "pushed", .given = {{sub, 3}, {contact, 1}, {byte_168, 3}}, .holds = {{sub, 4}}},
             {.name = "push starts",
              .given = {{sub, 4}, {contact, 1}, {byte_168, 3}, {main_angle_58, 5}, {self.s16(0x42), 0}},
              .calls = {{resident_cos, 0}, {resident_sin, 0}, {resident_sin, 5}, {resident_80074590, 151, 0, 0}},
              .holds = {{mode, 2},
                        {sub, 5},
                        {x, 206},
                        {z, 300},
                        {phase, 5},
                        {amplitude, 50},
                        {self.s16(0x42), 10},
                        {self.s16(0x62), 5}}},
             {.name = "+0x168 at 2 ends the push",
              .given = {{sub, 5}, {contact, 1}, {byte_168, 2}, {self.s16(0x42), 3}},
              .holds = {{x, 200}, {mode, 1}, {sub, 3}, {self.s16(0x42), 2}}},
             {.name = "pushed back with +0x168 at 1",
              .given = {{sub, 5}, {contact, 1}, {byte_168, 1}},
              .holds = {{x, 194}}},
             {.name = "+0x147 set",
              .given = {{sub, 5}, {contact, 1}, {byte_168, 3}, {main_147, 1}, {main_angle_58, 5}},
              .holds = {{x, 194}, {phase, u16(-5)}}},
             {.name = "variant 1, +0x147 set",
              .given = {{sub, 5},
                        {contact, 1},
                        {byte_168, 3},
                        {main_147, 1},
                        {variant, 1},
                        {mem.s16(0x8014A7C0), {50, 500, 250, 350}}},
              .holds = {{x, 206}}},
             {.name = "variant 2 always minus",
              .given = {{sub, 5},
                        {contact, 1},
                        {byte_168, 3},
                        {variant, 2},
                        {x, 100},
                        {mem.s16(0x8014A7C8), {50, 500, 250, 350}}},
              .holds = {{x, 94}, {part(0).s16(0xC), 0}}},
             {.name = "held in the box",
              .given = {{sub, 5}, {contact, 1}, {byte_168, 3}, {x, 499}, {z, 100}},
              .holds = {{x, 500}, {z, 250}}},
             {"contact ends", {{sub, 5}, {byte_168, 3}}, {}, {}, only({{sub, 7}, {self.s16(0x62), 0}})},
             {.name = "the push reads +0x168 before the place, each way",
              .given = {{sub, 5}, {contact, 1}, {byte_168, 3}},
              .accesses = {etc, resident_cos, load(byte_168), load(x), store(x, 206), load(self.s16(0x56)),
                           resident_sin, load(byte_168), load(z), store(z), etc}},
             {.name = "and against the heading",
              .given = {{sub, 5}, {contact, 1}, {byte_168, 3}, {main_147, 1}},
              .accesses = {etc, resident_cos, load(byte_168), load(x), store(x, 194), load(self.s16(0x56)),
                           resident_sin, load(byte_168), load(z), store(z), etc}},
         });
    // Another overlay's routine begins at the clamp: it runs on with the registers as they stand.
    play({"stage-d-16",
          0x80135910,
          {},
          at + Values{{s1, self}, {s2, 0x800E7E80}, {x, 600}, {byte_168, 3}},
          {resident_sin, 0}},
         {{.name = "clamped",
           .calls = {resident_sin, {resident_80074590, 151, 0, 0}},
           .holds = {{x, 500}, {amplitude, 50}}}});
}

// The stretches of the push that end in a call run every instruction up to the call's delay slot: from the cosine's
// return to the sine's call, along the heading and against it (14 instructions and 8 cycles of waiting for the
// product), and from the tilt to the bob's sine (7).
TEST(BobbingActor, PushTimesEveryInstructionBeforeItsCalls) {
    const struct {
        const char* name;
        Address from;
        u64 cycles;
    } stretches[] = {
        {"along the heading", 0x80135818, 14 + 8}, {"against it", 0x80135898, 14 + 8}, {"to the bob", 0x80135A80, 7}};
    for (const auto& stretch : stretches) {
        Machine machine("stage-d-16");
        // Starting in the middle of the routine means the registers must be filled by hand: s1 and
        // s2 hold the two base addresses, and v0 is where MIPS code finds a call's result, here
        // the cosine's 4096.
        machine.given(linked()
                      + Values{{s1, self}, {s2, 0x800E7E80}, {v0, 4096}, {sub, 5}, {contact, 1}, {byte_168, 3}});
        // Stopping after the first call keeps whatever follows the sine out of the cycle count.
        machine.answer(resident_sin, 0).stop_after(1);
        machine.resume(0x80135414, stretch.from);
        // The list must be exactly one sine call; with another call in it, the count below would
        // belong to a different stretch.
        EXPECT_EQ(machine.callees(), std::vector<Address>{resident_sin}) << stretch.name;
        EXPECT_EQ(machine.cycles(), stretch.cycles) << stretch.name;
    }
}

TEST(BobbingActor, SwingsBack) {
    // Variant 3 with no swing comes to rest at once and returns to sub-state 0. The rows built by
    // swing_row set variant 0 instead, since a later entry overrides this one.
    const Values at = linked() + sub_state_handlers + Values{{main_state, 1}, {variant, 3}, {sub, 8}};
    // Takes the velocity and angle before the step and those expected after it. Part 2 is checked
    // against the result at -3/2, rounded down: 590 gives -885.
    const auto swing_row = [](const char* name, s16 velocity, u16 angle, s16 to_velocity, s16 to_angle, u8 to_sub) {
        return Row{.name = name,
                   .given = {{swing, velocity}, {part(0).u16(0xC), angle}, {variant, 0}},
                   .holds = {{swing, to_velocity},
                             {part(0).s16(0xC), to_angle},
                             {part(2).s16(0xC), s16((-3 * to_angle) >> 1)},
                             {sub, to_sub}}};
    };
    // The velocity loses 10 toward zero, moves the angle, and only then takes the pull of 30: 100
    // becomes 90, the angle 500 becomes 590, and the velocity ends at 60. The angle is masked to
    // 4096 first, so 0xF800 counts as 2048, still the low side, and 0xF900 as 2304, the high side,
    // where the pull is added. Passing zero at a speed of 149 stops the swing and returns to
    // sub-state 0, while 150 carries on to -40. Release with +0x147 set negates the velocity
    // before the first step: 200 becomes -200, then -190.
    play({"stage-d-16", 0x80135414, {self}, at, {resident_sin, 0}},
         {
             {"at rest", {}, {}, {}, only({sub, 0})},
             {"contact again", {contact, 1}, {}, {}, only({sub, 2})},
             swing_row("damped, then 30 less", 100, 500, 60, 590, 8),
             swing_row("not 30 less below -149", -200, 500, -190, 310, 8),
             swing_row("high side: damped, then 30 more", -100, 3000, -60, 2910, 8),
             swing_row("crossing slowly stops", -149, 100, 0, 0, 0),
             swing_row("crossing fast swings on", -150, 100, -140, -40, 8),
             swing_row("high side stops", 149, 4000, 0, 0, 0),
             swing_row("at half a turn, the low side", 150, 0xF800, 110, 2188, 8),
             swing_row("negative side kept masked", 150, 0xF900, 170, 2444, 8),
             {.name = "release with +0x147 set",
              .given = {{sub, 7}, {main_147, 1}, {swing, 200}, {part(0).u16(0xC), 500}},
              .holds = {{sub, 8}, {swing, -190}}},
         });
}

}  // namespace
}  // namespace test
