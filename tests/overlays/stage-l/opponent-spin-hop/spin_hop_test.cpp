/*
 * Checks the step at 0x8010F1EC, first frame by frame from prepared states and then as one
 * continuous run. Sub-states 0 and 1 take a side and turn, and 2 spins up. Sub-states 3 to 6 take
 * off, rise, fall and count the landing, and repeat until the sixth one; 7 spins down and 8 waits
 * before the step ends or starts over. While hopping, the spin and two emitter timers advance
 * along with the movement, so the hop cases expect changes from all three at once.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address spin_hop = 0x8010F1EC;
constexpr Record self = record(0);
// proximity_test (stage L): "the contact test against the main actor"; choose_state (stage L): "the step chooser";
// spawn_type_210_actor (stage L): through it the step "emits two streams of kind 0xD2 objects"
constexpr Address resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768, proximity_test = 0x8010C4AC,
                  choose_state = 0x8010C598, resident_80041768 = 0x80041768, resident_angle_approach = 0x800776F8,
                  spawn_type_210_actor = 0x80117F2C, resident_80041AC0 = 0x80041AC0, resident_80074590 = 0x80074590,
                  resident_80041A1C = 0x80041A1C, resident_80045CAC = 0x80045CAC, resident_800455C0 = 0x800455C0,
                  resident_8003116C = 0x8003116C;
// emitter_timer_a and end_of_step_timer are the same half at 0x40. The emitters count in it up to
// sub-state 6 and the end wait uses it in sub-state 8, so the two must not overlap. fine_y has 16
// fraction bits, with the whole-unit y in its upper half at 0x32. A moving frame adds
// vertical_speed shifted left by 8, so a speed of -0x3CA0 changes it by -0x3CA000.
constexpr Place kind_active_byte = self.u8(0), step_selector = self.u8(5), sub_state = self.u8(6),
                hop_counter = self.u8(7), ground_contact = self.u8(0x29), fine_y = self.s32(0x30),
                emitter_timer_a = self.u16(0x40), end_of_step_timer = self.u16(0x40), emitter_timer_b = self.u16(0x42),
                sideways_speed = self.s16(0x44), vertical_speed = self.s16(0x4A), spin_speed = self.s16(0x50),
                heading = self.u16(0x56), wall_marker = self.u8(0x5F), base_axis_angle = self.u16(0x60),
                attack_kind = self.s16(0x64), side_flag = self.u8(0xBE), spin_flag = self.u8(0xBF),
                progress_800BF809 = mem.u8(0x800BF809), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// The driver's sizes: reach 95, probe heights 75 and -95, ground probe height 230. Axis 3000 against its
// side: the probes look along 5048, the turn's target is 952.
const Values placed{
    {mem.u32(0x80109198),
     {0x8010F244, 0x8010F298, 0x8010F340, 0x8010F3A0, 0x8010F48C, 0x8010F614, 0x8010F86C, 0x8010F910, 0x8010F960}},
    {self.s16(0x80), 95},
    {self.s16(0x84), 190},
    {self.s16(0x86), 340},
    {ref_x, 700},
    {ref_z, -300},
    {base_axis_angle, 3000},
    {side_flag, 1},
    {step_selector, 6},
    {attack_kind, 5},
    {emitter_timer_a, 9},
    {emitter_timer_b, 9}};
// Emitter timers that don't run out this frame.
const Values ticking{{emitter_timer_a, 8}, {emitter_timer_b, 8}};
// The first height is half of the field at 0x86 less half of the one at 0x84, 170 - 95 = 75, and
// the second is minus the latter half, -95. With -191 at 0x84 the half is -95, not -96, which
// gives 265 and 95. The direction for side 1 is the axis plus 2048, left unmasked but passed as a
// signed half: 0x7C00 + 0x800 = 0x8400 arrives as -0x7C00.
const Calls missed_walls{{resident_80045CAC, self, 95, 75, 5048}, {resident_80045CAC, self, 95, -95, 5048}};

TEST(SpinHop, TurnsAndSpinsUp) {
    // The turn masks its target to 12 bits, so 3000 + 2048 = 5048 becomes 952, and compares it
    // with the low half of the answer: 0x103B8 counts as 952 and ends the turn. Spinning up adds
    // 0x10 to the speed first and then turns the heading by the new speed: 0x2F0 becomes 0x300,
    // and 0xFF00 + 0x300 wraps to 0x0200. Reaching 0x300 exactly stays in sub-state 2; the hops
    // start on the frame that would pass it, as 0x2F8 + 0x10 = 0x308 does.
    play({"stage-l", spin_hop, {self}, placed},
         {
             {"does nothing while 0x800BF809 is set", {{progress_800BF809, 1}, {sub_state, 4}}, {}, {}, only()},
             {"no sub-state 9", {sub_state, 9}, {}, {}, only()},
             {"takes side 1, the opposite way, and turns in the same frame",
              {{sub_state, 0}, {side_flag, 0}, {hop_counter, 4}, {spin_flag, 1}, {heading, 100}},
              {{resident_800782B0, 0x8F00}, {resident_turn_direction, 7}, {resident_angle_approach, 356}},
              {{resident_800782B0, self + 0x2C, 700, -300},
               {resident_turn_direction, -0x7100, 3000, 0},
               {proximity_test, self},
               {resident_angle_approach, 952, 100, 256}},
              only({{side_flag, 1}, {hop_counter, 0}, {spin_flag, 0}, {sub_state, 1}, {heading, 356}})},
             {"takes side 0, along the axis read signed",
              {{sub_state, 0}, {base_axis_angle, 0xF123}, {heading, 0x123}},
              {{resident_800782B0, 0x234}, {resident_turn_direction, 0}, {resident_angle_approach, 0x123}},
              {{resident_800782B0, self + 0x2C, 700, -300},
               {resident_turn_direction, 0x234, -0xEDD, 0},
               {proximity_test, self},
               {resident_angle_approach, 0x123, 0x123, 256},
               {resident_80041768, self, 13, 5}},
              only({{side_flag, 0}, {sub_state, 2}, {spin_speed, 0}})},
             {"a contact while turning switches to step 1",
              {{sub_state, 1}, {hop_counter, 3}},
              {proximity_test, 1},
              {{proximity_test, self}, {resident_80041768, self, 3, 4}, {choose_state, self}},
              only({{kind_active_byte, 2}, {step_selector, 1}, {sub_state, 1}, {hop_counter, 0}})},
             {"the heading is read signed and its low half compared",
              {{sub_state, 1}, {heading, 0xFF00}},
              {resident_angle_approach, 0x103B8},
              {{proximity_test, self}, {resident_angle_approach, 952, -256, 256}, {resident_80041768, self, 13, 5}},
              only({{heading, 952}, {sub_state, 2}})},
             {"spinning up restarts both emitter timers",
              {{sub_state, 2}, {spin_speed, 0x2F0}, {heading, 0xFF00}},
              {},
              {},
              only({{spin_speed, 0x300}, {emitter_timer_a, 30}, {emitter_timer_b, 32}, {heading, 0x0200}})},
             {"past the top speed it holds there and starts the hops",
              {{sub_state, 2}, {spin_speed, 0x2F8}, {heading, 0x100}},
              {},
              {},
              only({{spin_speed, 0x300},
                    {spin_flag, 1},
                    {sub_state, 3},
                    {emitter_timer_a, 30},
                    {emitter_timer_b, 32},
                    {heading, 0x400}})},
         });
}

TEST(SpinHop, HopsWhileItEmits) {
    // Each take-off asks for the side again, and a nonzero answer gives side 1 and a negative
    // sideways speed. An emitter fires when its timer drops from 1 to 0 and restarts at 30 or 32;
    // a timer of 0 wraps to 0xFFFF without firing. Gravity adds 0x360 before the move, so -0x100
    // becomes 0x260 and, being positive, changes the rise to a fall in that frame. A wall hit
    // stores 2 plus the side in wall_marker, and a nonzero marker skips both probes.
    play(
        {"stage-l", spin_hop, {self}, placed + Values{{spin_speed, 0x300}, {heading, 0x100}}},
        {
            {"takes off with the speed's sign by the reference point's direction",
             ticking + Values{{sub_state, 3}, {side_flag, 0}},
             {{resident_800782B0, 0x8F00}, {resident_turn_direction, 1}},
             {{resident_800782B0, self + 0x2C, 700, -300},
              {resident_turn_direction, -0x7100, 3000, 0},
              {resident_80041AC0, self},
              {resident_80074590, 15, 12, -20}},
             only({{emitter_timer_a, 7},
                   {emitter_timer_b, 7},
                   {heading, 0x400},
                   {side_flag, 1},
                   {sideways_speed, -0x1400},
                   {vertical_speed, -0x4000},
                   {sub_state, 4}})},
            {"or the other sign",
             ticking + Values{{sub_state, 3}},
             {{resident_800782B0, 0x8F00}, {resident_turn_direction, 0}},
             {resident_800782B0, resident_turn_direction, resident_80041AC0, resident_80074590},
             only({{emitter_timer_a, 7},
                   {emitter_timer_b, 7},
                   {heading, 0x400},
                   {side_flag, 0},
                   {sideways_speed, 0x1400},
                   {vertical_speed, -0x4000},
                   {sub_state, 4}})},
            {"both emitters run out and start again",
             {{sub_state, 6}, {hop_counter, 1}, {emitter_timer_a, 1}, {emitter_timer_b, 1}},
             {},
             {{spawn_type_210_actor, self, 0}, {spawn_type_210_actor, self, 1}},
             only({{emitter_timer_a, 30}, {emitter_timer_b, 32}, {heading, 0x400}, {hop_counter, 2}, {sub_state, 3}})},
            {"emitter timers count in 16 bits",
             {{sub_state, 6}, {emitter_timer_a, 0}, {emitter_timer_b, 2}},
             {},
             {},
             only({{emitter_timer_a, 0xFFFF},
                   {emitter_timer_b, 1},
                   {heading, 0x400},
                   {hop_counter, 1},
                   {sub_state, 3}})},
            {"rising, both wall probes miss",
             ticking + Values{{sub_state, 4}, {vertical_speed, -0x4000}, {fine_y, 0x01000000}},
             {},
             Calls{{resident_80041A1C, self, 1}} + missed_walls + Calls{{resident_80041AC0, self}},
             only({{emitter_timer_a, 7},
                   {emitter_timer_b, 7},
                   {heading, 0x400},
                   {vertical_speed, -0x3CA0},
                   {fine_y, 0x01000000 - 0x3CA000}})},
            {"the lower probe hits: the wall marks the side",
             ticking + Values{{sub_state, 4}, {vertical_speed, -0x100}},
             {resident_80045CAC, {0, 1}},
             Calls{resident_80041A1C} + missed_walls + Calls{resident_80041AC0, {resident_80074590, 9, 5, -15}},
             only({{emitter_timer_a, 7},
                   {emitter_timer_b, 7},
                   {heading, 0x400},
                   {wall_marker, 3},
                   {vertical_speed, 0x260},
                   {sub_state, 5},
                   {fine_y, 0x26000}})},
            {"the upper probe hits: no second probe",
             ticking + Values{{sub_state, 4}, {side_flag, 0}, {vertical_speed, -0x1000}},
             {resident_80045CAC, 1},
             {resident_80041A1C, {resident_80045CAC, self, 95, 75, 3000}, resident_80041AC0},
             only({{emitter_timer_a, 7},
                   {emitter_timer_b, 7},
                   {heading, 0x400},
                   {wall_marker, 2},
                   {vertical_speed, -0xCA0},
                   {fine_y, s32(0xFFF36000)}})},
            {"a wall already marked is not probed again this frame",
             ticking + Values{{sub_state, 5}, {wall_marker, 3}, {ground_contact, 1}},
             {},
             {resident_80041A1C, resident_80041AC0},
             only({{emitter_timer_a, 7},
                   {emitter_timer_b, 7},
                   {heading, 0x400},
                   {vertical_speed, 0x360},
                   {fine_y, 0x36000},
                   {sub_state, 6}})},
            {"probe heights divide toward zero, the direction is not masked",
             ticking
                 + Values{{sub_state, 4}, {self.s16(0x84), -191}, {base_axis_angle, 0x7C00}, {vertical_speed, -0x1000}},
             {},
             {resident_80041A1C,
              {resident_80045CAC, self, 95, 265, -0x7C00},
              {resident_80045CAC, self, 95, 95, -0x7C00},
              resident_80041AC0},
             {{vertical_speed, -0xCA0}}},
        });
}

TEST(SpinHop, FallsAndLands) {
    // The fall moves y from -120 to -56 before the landing point is taken.
    const Values falling =
        ticking + Values{{sub_state, 5},         {vertical_speed, 0x3F00}, {wall_marker, 2},   {self.s16(0x2E), 100},
                         {self.s16(0x32), -120}, {self.s16(0x36), -50},    {spin_speed, 0x300}};
    // These are the changes common to the falling cases. 0x3F00 + 0x360 would be 0x4260, so the
    // speed is held at 0x4000. 0xFF880000 is y = -120, and adding 0x400000, or 64 units, gives
    // -56. The heading started at 0 and gains one frame of spin, 0x300.
    const Values fell = {{emitter_timer_a, 7},
                         {emitter_timer_b, 7},
                         {heading, 0x300},
                         {vertical_speed, 0x4000},
                         {fine_y, s32(0xFF880000 + 0x400000)}};
    // A nonzero ground_contact ends the fall without calling resident_800455C0. Otherwise a
    // nonzero answer is a landing, and its low byte with bit 0x80 set is stored: 0x301 gives 0x81
    // and 0x102 gives 0x82. Kind 2 is read from that low byte and makes two further calls. The y
    // passed there is the moved one plus the ground probe height, -56 + 230 = 174, so the move has
    // to come first.
    play({"stage-l", spin_hop, {self}, placed},
         {
             {"the fall speed stops at its limit, and a landing already found ends the hop",
              falling + Values{{ground_contact, 0x81}},
              {},
              {resident_80041A1C, resident_80041AC0},
              only(fell + Values{{sub_state, 6}})},
             {"still falling",
              falling,
              {},
              {resident_80041A1C, resident_80041AC0, {resident_800455C0, self, 0, 230, 5048}},
              only(fell)},
             {"the wall probes run while falling too",
              falling + Values{{wall_marker, 0}},
              {resident_80045CAC, {0, 1}},
              Calls{resident_80041A1C} + missed_walls
                  + Calls{resident_80041AC0, {resident_800455C0, self, 0, 230, 5048}},
              only(fell + Values{{wall_marker, 3}})},
             {"a plain landing",
              falling,
              {resident_800455C0, 0x301},
              {resident_80041A1C, resident_80041AC0, resident_800455C0},
              only(fell + Values{{ground_contact, 0x81}, {sub_state, 6}})},
             {"a landing of kind 2 raises its effect by the probe height",
              falling,
              {resident_800455C0, 0x102},
              {resident_80041A1C,
               resident_80041AC0,
               resident_800455C0,
               {resident_80074590, 7, -3, 0},
               {resident_8003116C, 0xF04, halves({any, 100, any, 174, any, -50}), -30}},
              only(fell + Values{{ground_contact, 0x82}, {sub_state, 6}})},
         });
}

TEST(SpinHop, CountsSpinsDownAndEnds) {
    // Spinning down turns the heading by the old speed and then takes off 0x20, the reverse of the
    // order in the spin-up. A speed of 0x20 reaches exactly 0 and stays in sub-state 7 for one
    // more frame; 0x10 would go below 0, so it is set to 0 and the end wait of 60 begins. When
    // that wait ends, attack_kind 2 leaves step_selector at 6 and resets the sub-state, which
    // replays the step. attack_kind is cleared as well, so the replay isn't repeated on its
    // account.
    play({"stage-l", spin_hop, {self}, placed},
         {
             {"the sixth landing ends the hops",
              ticking + Values{{sub_state, 6}, {hop_counter, 5}, {spin_flag, 1}},
              {},
              {},
              {{hop_counter, 0}, {spin_flag, 0}, {sub_state, 7}}},
             {"spinning down to 0 keeps the sub-state",
              {{sub_state, 7}, {spin_speed, 0x20}, {heading, 0xFFF0}},
              {},
              {},
              only({{spin_speed, 0}, {heading, 0x10}})},
             {"below 0 it stops and starts the end wait",
              {{sub_state, 7}, {spin_speed, 0x10}, {heading, 0x100}},
              {},
              {{resident_80041768, self, 10, 6}},
              only({{spin_speed, 0}, {heading, 0x110}, {sub_state, 8}, {end_of_step_timer, 60}})},
             {"the end wait counts", {{sub_state, 8}, {end_of_step_timer, 2}}, {}, {}, only({end_of_step_timer, 1})},
             {"at its end the idle step",
              {{sub_state, 8}, {end_of_step_timer, 1}},
              {},
              {},
              only({{end_of_step_timer, 0}, {step_selector, 0}, {sub_state, 0}, {attack_kind, 0}})},
             {"attack kind 2 runs the step again",
              {{sub_state, 8}, {end_of_step_timer, 1}, {attack_kind, 2}},
              {},
              {},
              only({{emitter_timer_a, 0}, {sub_state, 0}, {attack_kind, 0}})},
         });
}

// From the spin-up to the spin-down, with the driver's tail clearing the ground contact and the wall marker after every
// frame: 49 frames of spin-up, then six hops of a take-off, 19 frames of rise and falling frames until the
// resident_800455C0 probe answers.
TEST(SpinHop, MakesSixHops) {
    Machine machine("stage-l");
    // The direction answer of 1 holds for the whole run, so all six take-offs choose side 1
    // although the run starts on side 0.
    machine.given(placed + Values{{sub_state, 2}, {spin_speed, 0}, {side_flag, 0}}).answer(resident_turn_direction, 1);
    int frames = 0, probes = 0;
    const auto frame = [&] {
        machine.call(spin_hop, self);
        // Without this reset, the contact from one landing would still be set in the next hop, and
        // its fall would end on the first frame without asking the ground probe.
        machine.given({{ground_contact, 0}, {wall_marker, 0}});
        ++frames;
    };
    while (machine[sub_state] == 2) frame();
    // 48 frames of 0x10 bring the speed from 0 to 0x300, and the 49th would pass the limit and
    // moves on to sub-state 3.
    EXPECT_EQ(frames, 49);
    EXPECT_EQ(machine[spin_flag], 1);
    for (int hop = 1; hop <= 6; ++hop) {
        // This frame is the take-off alone, from sub-state 3 to 4. The count restarts after it, so
        // it isn't part of the rise.
        frame();
        EXPECT_EQ(machine[sub_state], 4);
        frames = 0;
        while (machine[sub_state] == 4) frame();
        // The rise starts at -0x4000, which is -16384, and gains 864 a frame. After 18 frames the
        // speed is -832, and the 19th makes it 32, which ends the rise.
        EXPECT_EQ(frames, 19);
        // Three frames of falling in the air, then the landing, then its count.
        machine.answer(resident_800455C0, {0, 0, 0, 1});
        // Each falling frame takes one answer from the list, so three zeros and a 1 make four
        // passes. The rise doesn't call this probe and can't use up answers.
        while (machine[sub_state] == 5) {
            frame();
            ++probes;
        }
        EXPECT_EQ(probes, 4);
        probes = 0;
        // The landing is counted in a frame of its own, in sub-state 6. The sixth count is cleared
        // to 0 at once and leads to the spin-down; the earlier ones return to sub-state 3 for
        // another take-off.
        frame();
        EXPECT_EQ(machine[hop_counter], hop == 6 ? 0 : hop);
        EXPECT_EQ(machine[sub_state], hop == 6 ? 7 : 3);
    }
    EXPECT_EQ(machine[spin_flag], 0);
}

}  // namespace
}  // namespace test
