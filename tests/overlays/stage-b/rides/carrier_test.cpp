/*
 * Runs the carrier's driver and its two ride sequences on a test machine and compares calls,
 * memory and results with the expected ones. The driver builds the parts, runs arrival_sequence
 * until that returns 1, and from then on runs departure_sequence. Both sequences keep their place
 * in the sub-state byte at step, which the driver zeroes between them, and both move the main
 * actor along with the carrier. Table rows start again from their scene's values, while the arc
 * test keeps one machine across calls, so the order of its calls matters.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address arrival_sequence = 0x8011ECB0, departure_sequence = 0x8011F0CC;
// Life receives fifth_part as the last part it builds; the sequence tests have rolling_part_4 at
// that place in the list.
constexpr Record rolling_part_1 = record(4), rolling_part_4 = record(7), fifth_part = record(3);
// The two sub-states are the bytes right after main_state: the arrived row gives them as 1, 5 and
// expects the three bytes to read 1, 0, 0.
constexpr Place frame_counter = self.s16(0x40), driver_sub_state = state, sequence_sub_state = step;
constexpr Place rolling_speed = self.s16(0x52), z = self.s16(0x36), main_z = main_actor_record.s16(0x36);
// The words at 0x80109EE0 are addresses inside the arrival sequence, six of them for sub-states 0
// to 5.
const Values built = {{self.u32(0xC0), {part, rolling_part_1, record(5), record(6), rolling_part_4}},
                      {mem.u32(0x80109EE0), {0x8011ECF8, 0x8011ED64, 0x8011ED8C, 0x8011EFB8, 0x8011EFD8, 0x8011F080}}};

// Building needs a stack count of 5. At 4 the run writes just the 5 at byte 8 and main_state 3,
// and fetches no part.
TEST(Carrier, Life) {
    // The 0xEE fill makes the zeros expected in fifth_part prove that they are written. The
    // table's 1, 2, 3, 4 arrive there as 2, 3, 4, 1, and its -5 goes to resident_80051B04. While
    // standing, resident_800517F8 is called when resident_8007778C answers 1 and left out when it
    // answers 0.
    play({"stage-b-13", 0x8011F3CC, {self}},
         {
             {"built",
              {{object_stack_count, 5},
               {mem.s16(0x801413F0), {1, 2, 3, 4, -5}},
               {mem.u16(0x1F8001A0), 99},
               fill(fifth_part, 16, 0xEE)},
              {resident_8007AAE8, {part, part, part, part, fifth_part}},
              {etc, {resident_80051B04, fifth_part, 12, -5}, {0x8004766C, self}, {0x80048750, self}},
              {{self.u8(8), {5, 5}},
               {kind_active_byte, 1},
               {main_state, {0, 1}},
               {sizes, {220, 440, 0, 128}},
               {self.u32(0xCC), {part, fifth_part, 0}},
               {fifth_part.s16(0), {2, 3, 4, 1, 0, 0, 0}},
               {self.u16(0x56), 99}}},
             {"object_stack_count at 4", {object_stack_count, 4}, {}, {}, only({{self.u8(8), 5}, {main_state, 3}})},
             {"arriving",
              {driver_sub_state, 1},
              {},
              {{arrival_sequence, self}, resident_8007778C, resident_800517F8},
              only()},
             {.name = "arrived",
              .given = {driver_sub_state, {1, 5}},
              .answers = {arrival_sequence, 1},
              .holds = only({main_state, {1, 0, 0}})},
             {"standing",
              {{main_state, 1}, {contact, 1}},
              {resident_8007778C, 1},
              {{departure_sequence, self}, resident_8007778C, resident_800517F8},
              {contact, 0}},
             {"resident_8007778C answers 0", {main_state, 1}, {}, {departure_sequence, resident_8007778C}},
         });
}

TEST(Carrier, ArrivalSequenceSteps) {
    // The first step keeps z 1000 as the target at 0x60 and puts the carrier 800 short of it; the
    // main actor's y becomes 100 - 30 = 70. Rolling by 32 turns the parts by 32 * 8 = 256 the
    // other way, from -3840 to -4096, which part 1 wraps to 0 and part 4 keeps. The starting y
    // speed of the throw, -8192, is 512 * 32 / 2 negated.
    play({"stage-b-13",
          arrival_sequence,
          {self},
          {built, position(self, 0, 100, 1000), {main_actor_record.s16(0x2E), 7}, {main_actor_record.s16(0x84), 30}}},
         {
             {"0x800BF871 set: the arrival is skipped", {progress_800BF871, 1}, {}, {}, only(), 1},
             {"sets the arrival target",
              {},
              {},
              {},
              only({{sequence_sub_state, 1},
                    {self.s16(0x60), 1000},
                    {z, 200},
                    position(main_actor_record, 7, 70, 200),
                    position(main_actor_record + 0x164, 7, 70, 200)}),
              0},
             {"waits for 0x800BF80F", {{sequence_sub_state, 1}, {mem.u8(0x800BF80F), 1}}, {}, {}, only(), 0},
             {"a full turn of the parts",
              {{sequence_sub_state, 2},
               {self.s16(0x60), 2000},
               {rolling_speed, 32},
               {rolling_part_1.s16(0xC), -3840},
               {rolling_part_4.s16(0xC), -3840}},
              {},
              {{resident_80074590, 153, 0, 0}},
              {{z, 1032}, {main_z, 1032}, {rolling_part_1.s16(0xC), 0}, {rolling_part_4.s16(0xC), -4096}}},
             {"arrives",
              {{sequence_sub_state, 2},
               {self.s16(0x60), 1001},
               position(main_actor_record, 5000, -8000, 4000),
               {main_actor_record.u8(0x29), 1}},
              {},
              {{resident_80074590, 154, 0, 0}, {resident_object_change_state, main_actor_record, 20, 4}},
              {{sequence_sub_state, 3},
               {z, 1001},
               {main_actor_record.u8(4), {4, 33}},
               {main_actor_record.u8(0x29), 0},
               {frame_counter, 32},
               {self.s16(0x48), {4544, -2312, -8, 512, -8192, 2}}}},
         });
}

TEST(Carrier, ThrowsTheMainActorInAnArc) {
    Machine machine("stage-b-13");
    // Speeds are in 1/256 units a frame, so 256, -512 and 768 move the main actor by 1, -2 and 3.
    // On top of that, y follows an arc that starts at -8192 and gains 512 a frame.
    machine.given({built,
                   {sequence_sub_state, 3},
                   {frame_counter, 32},
                   {object_gate_byte, 2},
                   {self.s16(0x48), {256, -512, 768, 512, -8192}}});
    // After 17 frames the straight part of y is -34 and the arc is (17 * -8192 + 512 * 136) / 256
    // = -272. The 136 is the sum of 0 to 16, because the gain is added after the move.
    for (int frame = 0; frame < 17; ++frame) machine.call(arrival_sequence, self);
    EXPECT_THAT(machine, Holds({{sequence_sub_state, 3}, {main_actor_record.s16(0x32), -34 - 272}}));
    // At frame 33 the arc is back at 0, since 512 * 528 = 33 * 8192, and the straight movement 33,
    // -66, 99 is left. A counter of 32 thus gives 33 moves.
    for (int frame = 17; frame < 33; ++frame) machine.call(arrival_sequence, self);
    EXPECT_THAT(machine, Called({{resident_object_change_state, main_actor_record, 22, 5}}));
    EXPECT_THAT(machine, Holds({{sequence_sub_state, 5}, position(main_actor_record, 33, -66, 99)}));
    // The return value 1 is what lets the driver go on to standing, so it must not come before the
    // seventh call.
    for (int frame = 0; frame < 6; ++frame) EXPECT_EQ(machine.call(arrival_sequence, self), 0);
    EXPECT_EQ(machine.call(arrival_sequence, self), 1);
    EXPECT_EQ(machine[object_gate_byte], 0);
}

TEST(Carrier, DepartureSequence) {
    constexpr Address resident_angle_approach = 0x800776F8;
    const Values aboard = {{contact, 1}, {main_actor_record.u8(0x29), 1}, {main_z, 490}};
    // Boarding sets the main actor's y to 100 - 5 - 20 = 75. With 0x800BF839 set its z is still
    // aligned to 500, so that happens before the byte can stop the run. Rolling back by 2 turns
    // the parts by 16: part 1 goes from 4081 to 4097 and wraps to 1. A counter of 0 drops to -1,
    // and that run writes the progress code instead of moving the carrier.
    play({"stage-b-13",
          departure_sequence,
          {self},
          {built, position(self, 0, 100, 500), {self.s16(0x84), 5}, {main_actor_record.s16(0x62), 20}}},
         {
             {"boarded",
              aboard,
              {},
              {{resident_object_change_state, main_actor_record, 2, 6}},
              only({{sequence_sub_state, 1},
                    {object_gate_byte, 2},
                    {main_actor_record.u8(4), {4, 33}},
                    position(main_actor_record, 0, 75, 500)}),
              0},
             {"the carrier's z less than the main actor's", {aboard, {main_z, 501}}, {}, {}, only()},
             {"0x800BF839 set", {aboard, {mem.u8(0x800BF839), 1}}, {}, {}, only({main_z, 500})},
             {"seats the main actor",
              {{sequence_sub_state, 1}, {rolling_speed, 9}},
              {},
              {{resident_80074590, 153}},
              only({{sequence_sub_state, 2},
                    {frame_counter, 60},
                    {rolling_speed, 0},
                    {main_actor_record.s16(0x32), 75}})},
             {"rolls back",
              {{sequence_sub_state, 2},
               {frame_counter, 1},
               {main_actor_record.s16(0x56), -3},
               {rolling_part_1.s16(0xC), 4081}},
              {resident_angle_approach, 125},
              {{resident_angle_approach, 1024, -3, 128}, {resident_80074590, 153}},
              {{main_actor_record.s16(0x56), 125},
               {z, 498},
               {main_z, 498},
               {rolling_part_1.s16(0xC), 1},
               {rolling_part_4.s16(0xC), 16}}},
             {"the counter reaches -1",
              {sequence_sub_state, 2},
              {},
              {resident_angle_approach, resident_8005082C},
              only({{frame_counter, -1},
                    {sequence_sub_state, 3},
                    {object_gate_byte, 2},
                    {scratch_1F800236, 2},
                    progress_code(520)})},
             {"sub-state 3 keeps the main actor's z", {sequence_sub_state, 3}, {}, {}, only({main_z, 500})},
         });
}

}  // namespace
}  // namespace test::objects
