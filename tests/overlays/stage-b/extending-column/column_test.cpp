/*
 * Checks a two-part column from set-up through its behaviours to its full extension. Set-up takes
 * both parts from the object stack and uses bit 0x20 of progress_800BF9B4 to choose the normal or
 * the extended form. After that behaviour_index selects the routine; behaviour 0 is the opening
 * sequence, which goes through the trigger steps and then calls the extension until it answers 1.
 * The extension sets that same bit, so a later set-up builds the column already extended.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address extending_column = 0x8012296C, opening_sequence = 0x801227D0, extension = 0x8012259C;
// behaviour_index, step and step_byte are neighbours at +5, +6 and +7, so a list such as
// {behaviour_index, {1, 0, 0}} covers all three.
constexpr Place part_0_scale = part.u16(0x3A), part_1_y = second_part.s16(2), step_byte = self.u8(7),
                behaviour_index = self.u8(5), actor_type = self.u8(3), countdown = self.s16(0x40);
const Values built = {self.u32(0xC0), {part, second_part}};
// Set-up from the progress bit and the last call of the extension must both arrive at these sizes,
// so the two tests share them.
const Values extended_sizes = {{self.u8(2), 1}, {sizes, {48, 48, 4032, 4032}}};

TEST(ExtendingColumn, SetUp) {
    // Besides the bit, this gives the main actor and the first part distinct coordinates, so that
    // the offset stored on binding can be checked.
    const Values extended_bit = {{progress_800BF9B4, 0x20},
                                 {main_actor_record.u8(0x147), 1},
                                 {main_actor_record.s16(0x80), 30},
                                 {main_actor_record.s16(0x32), 100},
                                 {part.s16(0x30), 500}};
    // Binding leaves the main actor with pointers to the first part and to the column itself. The
    // -400 is the main actor's 100 less the part's 500.
    const Values bound_to_column = {{contact, 1},
                                    {main_actor_record.u8(5), 4},
                                    {main_actor_record.u32(0x10), part},
                                    {main_actor_record.u8(0x14A), 3},
                                    {main_actor_record.s16(0x152), {66, 0, -400}},
                                    {main_actor_record.u32(0x158), self},
                                    {main_actor_record.u8(0x164), 1}};
    // Type 98 is built just when 0x800BF871 is 7 and type 99 just when it is not; otherwise
    // main_state becomes 3 with nothing else stored. The stack check comes later, as it has
    // already written +8: a count of 1 cannot supply two parts, so none is taken. The four words
    // at 0x8014145C are stored rotated, {1, 2, 3, 4} becoming {2, 3, 4, 1}. When extended, a bound
    // type 98 starts in behaviour 4 and a bound type 99 in behaviour 5, with step reset.
    play({"stage-b-03",
          extending_column,
          {self},
          {{object_stack_count, 2}, {actor_type, 99}},
          {resident_8007AAE8, {part, second_part}}},
         {
             {"normal form",
              {{mem.s16(0x8014145C), {1, 2, 3, 4}}, {second_part.u32(0x40), 9}, {self.u8(0xBF), 1}},
              {},
              {resident_8007AAE8, resident_8007AAE8, {resident_80051B04, part, 12, 46}},
              only({built,
                    {self.u8(0), 1},
                    {main_state, 1},
                    {self.u8(8), {2, 2}},
                    {self.u16(0xB8), {4096, 4096, 4096}},
                    {self.u8(0xBF), 0},
                    {sizes, {80, 80, 200, 200}},
                    {part.u16(0x38), {4096, 4096, 4096}},
                    {second_part.u16(0), {2, 3, 4, 1}},
                    {second_part.u16(0x38), {4096, 4096, 4096, 0, 0}}})},
             {"extended form",
              extended_bit,
              {},
              {etc,
               {resident_80051B04, part, 12, 48},
               {resident_80051B04, second_part, 12, 49},
               {resident_80051844, self}},
              {extended_sizes, {part_0_scale, 0x7FFF}, {behaviour_index, 1}, {main_actor_record.u8(5), 0}}},
             {.name = "extended, type 98 bound",
              .given = {extended_bit, {actor_type, 98}, {progress_800BF871, 7}},
              .holds = {bound_to_column, {behaviour_index, 4}}},
             {.name = "extended, type 99 bound",
              .given = {extended_bit, {progress_800BF871, 8}, {step, 1}},
              .holds = {bound_to_column, {behaviour_index, {5, 0}}}},
             {"type 98 with 0x800BF871 not at 7", {actor_type, 98}, {}, {}, only({main_state, 3})},
             {"type 99 with 0x800BF871 at 7", {progress_800BF871, 7}, {}, {}, only({main_state, 3})},
             {"object_stack_count at 1", {object_stack_count, 1}, {}, {}, only({{self.u8(8), 2}, {main_state, 3}})},
         });
}

TEST(ExtendingColumn, RunsItsBehaviours) {
    constexpr Address resident_800778E4 = 0x800778E4;
    constexpr Place scratch_1F800190 = mem.u16(0x1F800190), main_y = main_actor_record.s16(0x32);
    // The second part rides on the stretched first one: its y is -508 * scale / 4096, rounded
    // down. At 0x7FFF that is -4063.9, hence -4064.
    const Values part_1_on_top = {part_1_y, -4064};
    // The six words are the code addresses for behaviours 0 to 5. Both height limits are strict:
    // -11200 and -9700 still wait, while one less acts. A nonzero 0x800BF839 holds back the height
    // exit. Behaviour 5 waits until the main actor's +5 leaves 4, the value binding wrote, then
    // counts down from 5, clears the gate byte and goes to behaviour 1; behaviour 4 clears the
    // same byte but ends in the idle behaviour 3. In the opening case the -4 is 5 - 9, the
    // scratchpad value less the column's y.
    play({"stage-b-03",
          extending_column,
          {self},
          {built,
           {actor_type, {99, 1}},
           {object_gate_byte, 2},
           {part_0_scale, 0x7FFF},
           {mem.u32(0x80109F2C), {0x80122D48, 0x80122D58, 0x80122D8C, 0x80122EBC, 0x80122DE8, 0x80122E14}}}},
         {
             {"opening sequence",
              {{byte_01, 1}, {self.u8(0x5F), 1}, {mem.s16(0x1F8000E2), 5}, {self.s16(0x32), 9}},
              {},
              {{resident_800778E4, self, -4}, {opening_sequence, self}, {resident_80051844, self}},
              only({self.u8(0x5F), 0})},
             {"touch count",
              {{behaviour_index, 1}, {contact, 1}},
              {},
              {resident_800778E4},
              only({{behaviour_index, 2}, part_1_on_top})},
             {"height exit, not yet",
              {{behaviour_index, 2}, {main_y, -11200}},
              {},
              {resident_800778E4},
              only({scratch_1F800190, 16})},
             {"height exit",
              {{behaviour_index, 2}, {main_y, -11201}},
              {},
              {resident_800778E4, resident_8005082C},
              only({{scratch_1F800190, 16}, progress_code(1031, 3)})},
             {"height exit with 0x800BF839 set",
              {{behaviour_index, 2}, {main_y, -11201}, {mem.u8(0x800BF839), 3}},
              {},
              {resident_800778E4}},
             {"idle", {behaviour_index, 3}, {}, {resident_800778E4}, only()},
             {.name = "height release, not yet",
              .given = {{behaviour_index, 4}, {main_y, -9700}},
              .holds = only({{scratch_1F800190, 16}, part_1_on_top})},
             {.name = "height release",
              .given = {{behaviour_index, 4}, {main_y, -9701}},
              .holds = {{object_gate_byte, 0}, {behaviour_index, 3}}},
             {.name = "waits while main actor +5 is 4",
              .given = {{behaviour_index, 5}, {main_actor_record.u8(5), 4}},
              .holds = only({{scratch_1F800190, 64}, part_1_on_top})},
             {.name = "main actor +5 not 4", .given = {behaviour_index, 5}, .holds = {{step, 1}, {countdown, 5}}},
             {.name = "counted down",
              .given = {{behaviour_index, {5, 1}}, {countdown, 1}},
              .holds = {{scratch_1F800190, 32}, {object_gate_byte, 0}, {behaviour_index, {1, 0}}}},
         });
}

TEST(ExtendingColumn, RunsItsTriggerSteps) {
    constexpr Address resident_8002300C = 0x8002300C, resident_8005308C = 0x8005308C, resident_80041098 = 0x80041098,
                      trigger_steps_routine = 0x80122F08;
    // A status of 255 at +0x70 marks the table as finished; with step_byte at 2 the trigger steps
    // have nothing left to do.
    const Values played = {{step_byte, 2}, {self.u8(0x70), 255}};
    // With step at 1 the opening sequence adds nothing to the trigger steps until they finish, so
    // both entry points must pass the same cases. A failed range test or a 0 from
    // resident_8005308C leaves step_byte at 0, and both are asked again on the next pass. The 1
    // from resident_80041098 does not end the step: the result stays 0.
    for (const Address routine : {opening_sequence, trigger_steps_routine})
        play({"stage-b-03", routine, {self}, {{step, 1}, {sizes, 80}}},
             {
                 {"out of range", {}, {}, {{resident_8002300C, main_actor_record, self, 168}}, only()},
                 {"resident_8005308C answers 0",
                  {},
                  {resident_8002300C, 1},
                  {resident_8002300C, resident_8005308C},
                  only()},
                 {"step 0 done",
                  {},
                  {{resident_8002300C, 1}, {resident_8005308C, 1}},
                  {resident_8002300C, resident_8005308C, {0x80042354, 1, 1}},
                  only({step_byte, 1})},
                 {"starts the state table",
                  {step_byte, 1},
                  {},
                  {{0x80040CDC, self, 0, 0x80141464}},
                  only({{step_byte, 2}, {self.u8(0x70), 1}})},
                 {"plays the table", {step_byte, 2}, {resident_80041098, 1}, {{resident_80041098, self}}, only(), 0},
             });
    // The trigger routine reports the end by returning 1 and stores nothing; the opening sequence
    // then moves step to 2 and clears step_byte. A set 0x800BF923 skips the trigger steps
    // altogether. Once the extension answers 1, step and step_byte are cleared along with the move
    // to behaviour 1, so the leftover 3 does not carry over.
    play({"stage-b-03", opening_sequence, {self}},
         {
             {.name = "played, as a routine of its own",
              .given = played,
              .holds = only(),
              .result = 1,
              .start = trigger_steps_routine},
             {"table over", {{step, 1}, played}, {}, {resident_80041098, 0x80042310}, only({step, {2, 0}})},
             {"progress byte clear", {}, {}, {}, only({step, 1})},
             {"progress byte set", {mem.u8(0x800BF923), 1}, {}, {}, only({step, 2})},
             {"extending", {step, {2, 3}}, {}, {{extension, self}}, only()},
             {"extended", {step, {2, 3}}, {extension, 1}, {extension}, only({behaviour_index, {1, 0, 0}})},
         });
}

// One machine is kept across all calls, so each expectation depends on the frames run before it.
TEST(ExtendingColumn, ExtendsOnItsTrigger) {
    constexpr Address resident_80042728 = 0x80042728;
    Machine machine("stage-b-06");
    machine.given({built, position(self, 1, 2, 3), {part_0_scale, 4096}, {object_gate_byte, 2}});
    int sound_calls = 0;
    const auto run = [&](int frames) {
        while (frames--) {
            EXPECT_EQ(machine.call(extension, self), 0);
            // The count is added after each call, so that the total spans the whole run.
            sound_calls += machine.count(resident_80074590);
        }
    };
    run(1);
    // Until +0xBF is set, a frame does no more than place the second part: -508 at the unstretched
    // scale of 4096.
    EXPECT_THAT(machine, HoldsOnly({part_1_y, -508}));
    machine.set(self.u8(0xBF), 1);
    run(1);
    // The first effect goes 200 above the column's own y, 2 - 200 = -198, with x and z unchanged;
    // the later one, 1294, is placed at the column's position itself.
    EXPECT_THAT(machine, Called({{resident_8003116C, 1293, halves({any, 1, any, -198, any, 3}), -50},
                                 {resident_80051B04, part, 12, 48},
                                 {resident_80051B04, second_part, 12, 49}}));
    // The request in +0xBF is used up on the frame that starts the growth, so the following frames
    // do not start it again.
    EXPECT_THAT(machine, Holds({{progress_800BF9B4, 0x20}, {self.u8(0xBF), 0}}));
    run(31);
    EXPECT_THAT(machine, Called({{resident_8003116C, 1294, self + 0x2C, -50}}));
    run(65);
    EXPECT_THAT(machine, Called({{0x80040C00, 111}}));
    run(1);
    // The scale has grown by 16512 - 4096 = 12416, which fits 128 a frame over the 97 frames since
    // the triggering one. At 16512 the second part sits at -2047.9, rounded down to -2048.
    EXPECT_THAT(machine, Holds({{part_0_scale, 16512}, {part_1_y, -2048}, {object_gate_byte, 2}}));
    EXPECT_EQ(sound_calls, 6);
    // Growth alone does not finish the extension. Once resident_80042728 answers 1, the call
    // returns 1, the sizes become those of the extended form and the gate byte is released.
    EXPECT_EQ(machine.answer(resident_80042728, 1).call(extension, self), 1);
    EXPECT_THAT(machine, Holds({extended_sizes, {object_gate_byte, 0}}));
}

}  // namespace
}  // namespace test::objects
