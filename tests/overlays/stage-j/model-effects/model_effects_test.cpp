/*
 * Checks three small effect routines that each work on one record: one draws a model turned along
 * the line from the viewpoint, one keeps its record placed by a parent, and one steps through a
 * table of twelve model tables. The last two are driven by the state byte at +4, where 0 sets up
 * and runs the first frame, 1 runs, 2 and 3 hand the record to resident_8007A624, and 4 does
 * nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), link_record = record(2), models = record(3);
constexpr Address resident_8007A624 = 0x8007A624, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_atan2 = 0x80085690, resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768;
// step_index and byte_07 are the same byte at +7: the twelve-step routine counts in it, while the
// parent follower stores a value taken from its parent there.
constexpr Place state = self.u8(4), run_flag = self.u8(1), step_index = self.u8(7), byte_07 = self.u8(7),
                data_address_34 = self.u32(0x34), data_address_38 = self.u32(0x38), list_pointer = self.u32(0x3C),
                next_list_byte = self.u32(0x40), model_table = self.u32(0x50);

// ---- facing model ----

constexpr Address draw_facing_model = 0x80111564, list = 0x80150000, vector_template = 0x801091C8;

// The values 7777 and 9999 are markers for the middle coordinate of the record and the viewpoint.
// Neither appears in the expected calls, which shows that the angle is taken from the other two
// coordinates alone.
const Values facing_scene{{list_pointer, list},
                          {model_table, models},
                          {models.u32(0), {0x80160000, 0x80160100, 0x80160200, 0x80160300, 0x80160400, 0x80160500}},
                          {mem.u8(vector_template), {1, 2, 3, 4}},
                          {self.s16(0x2C), {100, 7777, -50, -12}},
                          {self.u8(0x54), 0x21},
                          {self.u8(0x58), 0x43},
                          {mem.s16(0x1F8000D2), 300},
                          {mem.s16(0x1F8000D6), 9999},
                          {mem.s16(0x1F8000DA), 1000},
                          {mem.u32(0x1F800090), 77},
                          {gte::control(21), {5, 6, 7}}};

// The atan2 arguments are record minus viewpoint: 100 - 300 = -200 and -50 - 1000 = -1050. The
// vector is a copy of the four template bytes with the first two replaced from +0x54 and +0x58, so
// 1, 2, 3, 4 becomes 0x21, 0x43, 3, 4.
Calls facing_calls(u32 model) {
    return {{resident_atan2, -200, -1050},
            {resident_800318A0, self + 0x2C, points_to({pointee.u8(0), {0x21, 0x43, 3, 4}}), self + 0x48},
            {resident_80027768, model, 0, -12, 0}};
}

// The low bits of a list byte pick the model and 0x80 marks the last one: 0x85 draws model 5 and
// stores 0 as the next address, while 0x05 draws the same model and stores list + 1. The 0x80 row
// shows that model 0 is a real entry and not an end mark. A list_pointer of 0 returns before
// next_list_byte is touched, so its 9 stays.
TEST(FacingModel, FacesAlongTheLineFromTheViewpoint) {
    const Values drawn{{gte::control(21), {0, 0, 0}}, {mem.u32(0x1F800090), 0}, {self.s16(0x4A), 0x321}};
    play({"stage-j-01", draw_facing_model, {self}, facing_scene, {resident_atan2, 0x321}},
         {
             {"the last byte of the list",
              {mem.u8(list), 0x85},
              {},
              facing_calls(0x80160500),
              only(drawn + Values{{next_list_byte, 0}})},
             {"a byte with more to come",
              {{mem.u8(list), 0x05}, {next_list_byte, 9}},
              {},
              facing_calls(0x80160500),
              only(drawn + Values{{next_list_byte, list + 1}})},
             {"model 0 as the last",
              {mem.u8(list), 0x80},
              {},
              facing_calls(0x80160000),
              only(drawn + Values{{next_list_byte, 0}})},
             {"no list: nothing", {{list_pointer, 0}, {next_list_byte, 9}}, {}, {}, only()},
         });
}

// The routine writes next_list_byte but leaves list_pointer alone, so two calls in a row both read
// the byte 0x02 and draw model 2. Moving on is left to whoever copies the one into the other.
TEST(FacingModel, DrawsTheSameModelAgainUntilTheListIsStepped) {
    Machine machine("stage-j-01");
    machine.given(facing_scene).given({{mem.u8(list), 0x02}});
    machine.call(draw_facing_model, self);
    machine.call(draw_facing_model, self);
    EXPECT_THAT(machine, Called({etc, {resident_80027768, 0x80160200}}));
    EXPECT_THAT(machine, Holds({{list_pointer, list}, {next_list_byte, list + 1}}));
}

// ---- parent-following ----

constexpr Address follow_parent = 0x80111264, default_data = 0x8011BF30;

// The offsets are the link record's three values times 5, shifted right by 8, and added to the
// parent's position. For y, 512 × 5 >> 8 = 10 and -300 + 10 = -290; for z, 100 × 5 >> 8 = 1 and -1
// + 1 = 0. The parent's byte 200 at +0x18 arrives in byte_07 as 184, which is 16 less.
const Values parent_and_link{{self.u32(0x10), parent},
                             {parent.u32(0xC0), link_record},
                             {parent.s16(0x2E), 1000},
                             {parent.s16(0x32), -300},
                             {parent.s16(0x36), -1},
                             {parent.u8(0x18), 200},
                             {parent.u8(1), 7},
                             {parent.u8(4), 1},
                             {link_record.s16(0x1A), -52},
                             {link_record.s16(0x20), 512},
                             {link_record.s16(0x26), 100}};
// -52 × 5 >> 8 rounds down to -2.
const Values followed{{self.s16(0x2C), {998, -290, 0}}, {byte_07, 184}};

// Set-up also follows the parent in the same frame, so the record is placed from its first frame
// on. A +0x38 of 0 is replaced by default_data before it is copied to +0x34. The parent's byte 1
// is taken over while its state is 0 or 1; in state 2 the record keeps its own 3.
TEST(ParentFollower, StandsWithItsParent) {
    play({"stage-j-01", follow_parent, {self}, parent_and_link},
         {
             {"set-up with +0x38 at 0",
              {state, 0},
              {},
              {},
              only(followed
                   + Values{{self.s16(0x48), 192},
                            {self.s16(0x4A), 192},
                            {self.s16(0x32), -10},
                            {state, 1},
                            {data_address_34, default_data},
                            {data_address_38, default_data},
                            {run_flag, 7}})},
             {"a nonzero +0x38 is copied into +0x34",
              {{state, 1}, {data_address_38, 0x80170000}, {parent.u8(4), 0}},
              {},
              {},
              only(followed + Values{{data_address_34, 0x80170000}, {run_flag, 7}})},
             {"a parent in state 2 lends no flag byte",
              {{state, 1}, {data_address_38, 0x80170000}, {parent.u8(4), 2}, {run_flag, 3}},
              {},
              {},
              only(followed + Values{{data_address_34, 0x80170000}})},
             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the last state", {state, 4}, {}, {}, only()},
         });
}

// ---- twelve steps ----

constexpr Address switch_twelve_tables = 0x801113A0, steps = 0x80109198;

// The words differ by 0x100 per entry, so the stored model_table shows which index was read:
// 0x80180A00 can only be entry 10.
Values step_words() {
    Values words;
    for (u32 i = 0; i < 12; ++i) words += Values(mem.u32(steps + 4 * i), 0x80180000 + 0x100 * i);
    return words;
}

// Set-up moves 200 units out along the heading and 80 off y: a cosine of 4096 adds 200 to x, and a
// sine of -2048 adds -100 to z. It then takes entry 0 in the same frame. The index is used before
// it is raised, so step 11 reads the last word, leaves 12 and moves to state 2 without setting
// run_flag. State 2 still copies all twelve words to the stack, though it uses none of them.
TEST(TwelveSteps, PlacesItselfOutAlongItsHeadingAndStepsTheModelTable) {
    play({"stage-j-01", switch_twelve_tables, {self}, step_words() + Values{{self.s16(0x2C), {1000, 500, -1000}}}},
         {
             {"set-up uses table word 0",
              {{state, 0}, {self.s16(0x4A), 1024}},
              {{resident_cos, 4096}, {resident_sin, -2048}},
              {{resident_cos, 1024}, {resident_sin, 1024}},
              only({{state, 1},
                    {self.s16(0x4C), -512},
                    {self.s16(0x2C), {1200, 420, -1100}},
                    {step_index, 1},
                    {model_table, 0x80180000},
                    {run_flag, 1}})},
             {"a middle step",
              {{state, 1}, {step_index, 10}},
              {},
              {},
              only({{step_index, 11}, {model_table, 0x80180A00}, {run_flag, 1}})},
             {"the twelfth word ends it",
              {{state, 1}, {step_index, 11}},
              {},
              {},
              only({{step_index, 12}, {model_table, 0x80180B00}, {state, 2}})},
             {"state 2, with the step table copied first",
              {state, 2},
              {},
              {{resident_8007A624, self}},
              only({{frame(80).u32(16), 0x80180000}, {frame(80).u32(16 + 44), 0x80180B00}})},
             {"past the last state", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
