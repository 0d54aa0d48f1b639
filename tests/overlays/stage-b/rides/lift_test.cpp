/*
 * Runs the lift's driver and its three sequences on a test machine and checks what they call and
 * write. The driver builds two parts and runs arrival_ride until that returns 1; afterwards the
 * event byte decides between activation and departure_ride. The driver keeps its choice in phase
 * and the sequences keep their place in step, the byte after it. The activation sequence ends by
 * setting phase 2 and step 0 itself, which hands control to the departure ride on a later driver
 * run.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address activation = 0x80120544, arrival_ride = 0x801206DC, departure_ride = 0x80120940;
constexpr Place run_counter = self.s16(0x40);
// second_scale follows the event byte: 4096 is full size at 4, and 1024, a quarter of it, belongs
// to the states after activation, seen here at 5 and 255.
constexpr Place event_byte = mem.u8(0x800BF9BB), phase = self.u8(5), second_scale = second_part.u16(0x38),
                platform_y = part.s16(2), main_y = main_actor_record.s16(0x32);
const Values built = {self.u32(0xC0), {part, second_part}};
// Both rides write these values to the main actor when they start. The arrival ride clears the
// byte at 0x1EC again on its last carrying run.
const Values ride_start_values = {{main_actor_record.u8(0x1EC), 1}, {main_actor_record.s16(0x1F4), {1750, 64, 1024}}};

TEST(Lift, Life) {
    // The scene's event byte of 4 gives the second part full scale and makes phase 0 choose the
    // activation sequence; rows with 5 or 255 override it. Building needs a stack count of 2, and
    // at 1 the run ends in main_state 3 with no part fetched. The arrived row shows main_state,
    // phase and step as three neighbouring bytes: the ride's 1 turns them into 1, 0, 0.
    play({"stage-b-06",
          0x80120C14,
          {self},
          {{object_stack_count, 2}, {event_byte, 4}},
          {resident_8007AAE8, {part, second_part}}},
         {
             {"built",
              {mem.s16(0x80141432), {1, 2, 3, 4, -5}},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part},
               resident_8007AAE8,
               {resident_80051B04, second_part, 12, -5}},
              only({built,
                    {kind_active_byte, 2},
                    {phase, 1},
                    {self.u8(8), {2, 2}},
                    {sizes, {224, 448, 550, 550}},
                    {self.u16(0xB8), {4096, 4096, 4096}},
                    {part.u16(0x38), {4096, 4096, 4096}},
                    {second_part.s16(0), {2, 3, 4, 1}},
                    {second_scale, {4096, 4096, 4096}}})},
             {.name = "built with the event byte at 255", .given = {event_byte, 255}, .holds = {second_scale, 1024}},
             {"object_stack_count at 1", {object_stack_count, 1}, {}, {}, only({{self.u8(8), 2}, {main_state, 3}})},
             {"arrived",
              {phase, {1, 3}},
              {arrival_ride, 1},
              {{arrival_ride, self}, resident_8007778C, resident_80051844},
              only({main_state, {1, 0, 0}})},
             {"phase 0 chooses the activation sequence",
              {{main_state, 1}, {contact, 1}},
              {},
              {{resident_80077EBC, self}, {resident_80051844, self}},
              only({{phase, 1}, {contact, 0}, {byte_01, 1}})},
             {.name = "phase 0 with the event byte at 5 chooses the departure ride",
              .given = {built, {main_state, 1}, {event_byte, 5}},
              .holds = {{phase, 2}, {second_scale, 1024}}},
             {"the activation sequence",
              {main_state, {1, 1}},
              {},
              {{activation, self}, resident_80077EBC, resident_80051844}},
             {"the departure ride",
              {main_state, {1, 2}},
              {},
              {{departure_ride, self}, resident_80077EBC, resident_80051844}},
         });
}

TEST(Lift, ActivationShrinksTheSecondSubRecord) {
    Machine machine("stage-b-06");
    // The seven words at 0x80109EF8 are addresses inside the activation sequence, so they have to
    // be in place before the first call. This machine is not reset between the runs below: the
    // scale, the counters and the step carry over.
    machine.given(
        {built,
         {second_scale, 4096},
         {contact, 1},
         {event_byte, 3},
         {mem.u32(0x80109EF8), {0x8012057C, 0x80120590, 0x801205D4, 0x8012061C, 0x8012065C, 0x80120694, 0x801206BC}}});
    // The count is tested before it is lowered, so run(n) makes exactly n calls.
    const auto run = [&](int frames) {
        while (frames--) machine.call(activation, self);
    };
    run(2);
    EXPECT_THAT(machine, Called({{resident_80040B48, 22}}));
    EXPECT_THAT(machine, Holds({{kind_active_byte, 1}, {step, 1}}));
    // With the event byte at 3 the sequence stands at step 1 after two calls; the 4 lets it go on.
    machine.set(event_byte, 4);
    run(1 + 40);
    EXPECT_THAT(machine, Called({{0x8006CBD0, 0x800E8008, 0x8014143C}}));
    // After 2 + 41 + 77 = 120 calls the scale has come down to 1024 but the event byte still reads
    // 4. Call 121 makes it 5, so the byte does not change before the shrinking is done.
    run(48 + 29);
    EXPECT_THAT(machine, Holds({{second_scale, 1024}, {event_byte, 4}}));
    run(1);
    EXPECT_EQ(machine[event_byte], 5);
    // A 7 does not end the wait at step 5; the 6 set below does.
    machine.set(event_byte, 7);
    run(2);
    EXPECT_EQ(machine[step], 5);
    machine.set(event_byte, 6);
    run(2);
    // Phase 2 with step 0 is the start of the departure ride.
    EXPECT_THAT(machine, Holds({{kind_active_byte, 2}, {phase, {2, 0}}}));
}

TEST(Lift, ArrivalRide) {
    // Step 0 puts the platform at -400 and the main actor's y at 1000 - 400 - 30 = 570. Step 2
    // then adds 10 to both for 40 runs, which brings the platform back to 0. The running counter
    // of 9 keeps the repeated resident_80074590 call out of the carrying rows; the step 0 row sets
    // 20 to get it. On the last run the position copy at 0x164 takes the y after the move, 5 + 10
    // = 15.
    play({"stage-b-06",
          arrival_ride,
          {self},
          {built, {running_counter, 9}, position(self, 1, 1000, 3), {main_actor_record.s16(0x84), 30}}},
         {
             {"0x800BF871 not 6", {running_counter, 0}, {}, {}, only(), 1},
             {"step 0 places the main actor",
              {{progress_800BF871, 6}, {running_counter, 20}},
              {},
              {{resident_8006CBA8, main_actor_record + 0x2C},
               {0x8006E294, 0x800E8008, 0x800E8040},
               {resident_80074590, 54, -9, -60}},
              only({{step, 1},
                    {run_counter, 8},
                    {platform_y, -400},
                    position(main_actor_record, 1, 570, 3),
                    ride_start_values}),
              0},
             {"step 1 ends", {step, 1}, {}, {}, only({{step, 2}, {run_counter, 40}})},
             {"carries",
              {{step, 2}, {run_counter, 2}},
              {},
              {resident_8006CBA8},
              only({{run_counter, 1}, {platform_y, 10}, {main_y, 10}})},
             {.name = "the last carrying run",
              .given = {{step, 2}, {run_counter, 1}, ride_start_values, position(main_actor_record, 4, 5, 6)},
              .holds = {{step, 3}, {main_actor_record.u8(0x1EC), 0}, position(main_actor_record + 0x164, 4, 15, 6)}},
             {"hands over the state",
              {{step, 3}, {running_counter, 0}, {object_gate_byte, 2}, {contact, 1}},
              {},
              {{resident_80074590, 16, 14, -20}},
              only({{main_actor_record.u8(4), {4, 36, 4, 0}},
                    {object_gate_byte, 0},
                    {contact, 0},
                    {progress_800BF871, 5}}),
              1},
         });
}

TEST(Lift, DepartureRide) {
    constexpr Place main_z = main_actor_record.s16(0x36);
    // The pair sets the contact flag at 0x29 and the 25 at 0x2A; z 1 is just above the lift's 0.
    const Values trigger = {{main_actor_record.u8(0x29), {1, 25}}, {main_z, 1}};
    // The rows that do not trigger show the order of the tests. An equal z or a byte other than 25
    // leaves memory alone, but a clear contact flag still gets the main actor's z aligned to 0.
    // With 0x800BF8CA at 255 the trigger goes straight to step 2 and skips the waits of step 1.
    // The counter starts at 15 and lowering ends when it reaches -1, so it takes 16 runs of -10,
    // or -160. Step 3 moves nothing, and step 4 goes on moving.
    play({"stage-b-06",
          departure_ride,
          {self},
          {built, {mem.u32(0x80109F18), {0x80120994, 0x80120AB0, 0x80120ADC, 0x80120B30, 0x80120B70}}}},
         {
             {"triggered",
              trigger,
              {},
              {resident_8006CBA8,
               {resident_object_change_state, main_actor_record, 2, 6},
               {resident_8006CBA8, main_actor_record + 0x2C},
               {0x80040C00, 22}},
              only({{step, 1},
                    {object_gate_byte, 2},
                    {run_counter, 15},
                    ride_start_values,
                    {main_z, 0},
                    {main_actor_record.u8(4), {4, 33}},
                    {main_actor_record.u16(0x56), 1024}})},
             {"triggered with 0x800BF8CA at 255",
              {trigger, {mem.u8(0x800BF8CA), 255}},
              {},
              {resident_8006CBA8, resident_object_change_state, resident_8006CBA8, {resident_80074590, 54, -9, -60}},
              {step, 2}},
             {"z equal to the lift's", {trigger, {main_z, 0}}, {}, {}, only()},
             {"+0x2A not 25", {trigger, {main_actor_record.u8(0x2A), 24}}, {}, {}, only()},
             {"contact flag clear", {trigger, {main_actor_record.u8(0x29), 0}}, {}, {}, only({main_z, 0})},
             {"waits for 0x800BF849", {{step, 1}, {mem.u8(0x800BF849), 1}}, {}, {}, only()},
             {"and for 0x800ED06D", {{step, 1}, {mem.u8(0x800ED06D), 1}}, {}, {}, only()},
             {"both bytes clear", {step, 1}, {}, {resident_80074590}, only({step, 2})},
             {"lowers",
              {{step, 2}, {running_counter, 1}},
              {},
              {resident_8006CBA8},
              only({{run_counter, -1}, {step, 3}, {platform_y, -10}, {main_y, -10}})},
             {.name = "step 3 writes the progress flags",
              .given = {step, 3},
              .holds = only({{step, 4}, {scratch_1F800236, 3}, progress_code(1280)})},
             {"step 4 keeps moving",
              {step, 4},
              {},
              {resident_8006CBA8, resident_80074590},
              only({{platform_y, -10}, {main_y, -10}})},
         });
}

}  // namespace
}  // namespace test::objects
