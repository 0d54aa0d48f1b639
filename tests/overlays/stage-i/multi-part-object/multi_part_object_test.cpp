/*
 * Covers an object that takes its parts from a shared stack, fills them from a table and then runs
 * three small step machines kept in its bytes 5, 6 and 7. The tests enter either at the object's
 * own routine, which sets up in state 0 and calls the machines in state 1, or straight at the
 * machines. Progress values outside the object decide when some steps may go on, and the tests
 * answer the resident calls, so that waiting and finished steps can both be shown.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), list = record(8), main_actor{0x800E7E80};
constexpr Record parts[] = {record(1), record(2), record(3), record(4), record(5), record(6), record(7)};
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624, run_machines = 0x80110D40, resident_80074590 = 0x80074590,
                  resident_80072FE0 = 0x80072FE0, resident_80073194 = 0x80073194, resident_8007302C = 0x8007302C;
constexpr Place main_state = self.u8(4), machine_5_step = self.u8(5), machine_6_step = self.u8(6),
                machine_7_step = self.u8(7), frame_counter = self.u16(0x40), byte_46 = self.u8(0x46),
                parts_changed = self.s16(0x60), object_stack_count = mem.s16(0x800ED098),
                progress_800BF871 = mem.u8(0x800BF871), progress_800BF8FC = mem.u8(0x800BF8FC),
                progress_800BFA28 = mem.u8(0x800BFA28), progress_800BF818 = mem.u8(0x800BF818),
                progress_800BF850 = mem.u32(0x800BF850);

// Stands for an object whose set-up is done, so that a test can start in state 1 or in a machine
// without taking parts first.
Values linked_parts() {
    return {{self.u32(0xC0), {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]}}};
}

// With 3 parts asked for and 2 on the stack, the object takes none: it notes the 3 in +8 and goes
// to state 3, in which it is handed to resident_8007A624.
TEST(StageIMultiPartObject, TakesItsPartsOrEndsInState3) {
    // Instance 0 takes three parts from its list; each list row is seven halves of the part and the a2 of its
    // resident_80051B04 call.
    const Values lists{{mem.u32(0x8011CA2C), list}, {mem.u8(0x8011CA30), 3}};
    // The first half of a row goes to the part's +6, the next three to +0, +2 and +4, the three
    // after to +8, +0xA and +0xC. So -1, 10, 20, 30, 1, 2, 3 reads back from +0 as 10, 20, 30, -1,
    // 1, 2, 3. Rows are 16 bytes apart.
    const Values rows{{list.s16(0), {-1, 10, 20, 30, 1, 2, 3, 40}},
                      {list.s16(16), {0, 11, 21, 31, 4, 5, 6, 41}},
                      {list.s16(32), {1, 12, 22, 32, 7, 8, 9, -2}}};
    // The values given to +0xB, +0x54, +0x56 and +0x58 are not 0, so that their clearing shows.
    // +0x3F becomes 0 in the first part and 16 in the next two.
    play({"stage-i-01", 0x80111074, {self}, lists + rows},
         {
             {"too few on the object stack", {object_stack_count, 2}, {}, {}, only({{self.u8(8), 3}, {main_state, 3}})},
             {"three taken",
              {{object_stack_count, 3},
               {self.u16(0x56), 77},
               {self.u8(0xB), 5},
               {self.u16(0x54), 6},
               {self.u16(0x58), 7}},
              {resident_8007AAE8, {parts[0], parts[1], parts[2]}},
              {resident_8007AAE8,
               {resident_80051B04, parts[0], 12, 40},
               resident_8007AAE8,
               {resident_80051B04, parts[1], 12, 41},
               resident_8007AAE8,
               {resident_80051B04, parts[2], 12, -2}},
              {{self.u8(8), 3},
               {self.u8(9), 3},
               {self.u8(0xD), 4},
               {main_state, 1},
               {self.u8(0xB), 0},
               {self.u16(0x54), 0},
               {self.u16(0x58), 0},
               {self.u32(0xC0), {parts[0], parts[1], parts[2]}},
               {parts[0].s16(0), {10, 20, 30, -1, 1, 2, 3}},
               {parts[2].s16(0), {12, 22, 32, 1, 7, 8, 9}},
               {parts[0].u8(0x3F), 0},
               {parts[1].u8(0x3F), 16},
               {parts[2].u8(0x3F), 16},
               {self.u8(0xBF), 1},
               {self.u16(0x56), 0},
               {parts_changed, 0}}},
         });
}

// Once 0x800BF8FC reads 255, parts 5 and 6 go to resident_80051B04 again with 8, and parts_changed
// then blocks a repeat. A value of 254 does not start it.
TEST(StageIMultiPartObject, MainInstanceChangesTwoPartsOnce) {
    const Values seven{
        {mem.u32(0x8011CA2C), list}, {mem.u8(0x8011CA30), 7}, {object_stack_count, 7}, {progress_800BF8FC, 255}};
    // The set-up clears parts_changed before the change sets it to 1, so both fit in one call.
    play({"stage-i-01", 0x80111074, {self}, seven},
         {
             {"at set-up",
              {},
              {resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]}},
              {etc, {resident_80051B04, parts[5], 12, 8}, {resident_80051B04, parts[6], 12, 8}},
              {parts_changed, 1}},
         });
    // In state 1 the machines run first, then resident_800517F8, and the change to the parts comes
    // last. With 0x800BF871 at 4, or in instance 1, nothing runs and +1 stays as it was.
    play({"stage-i-01", 0x80111074, {self}, linked_parts() + Values{{main_state, 1}, {progress_800BF8FC, 255}}},
         {
             {"on a run",
              {},
              {},
              {{run_machines, self},
               {resident_800517F8, self},
               {resident_80051B04, parts[5], 12, 8},
               {resident_80051B04, parts[6], 12, 8}},
              only({{self.u8(1), 1}, {parts_changed, 1}})},
             {"done before",
              {parts_changed, 1},
              {},
              {{run_machines, self}, {resident_800517F8, self}},
              only({self.u8(1), 1})},
             {"not yet",
              {progress_800BF8FC, 254},
              {},
              {{run_machines, self}, {resident_800517F8, self}},
              only({self.u8(1), 1})},
             {"progress byte 0x800BF871 at 4", {progress_800BF871, 4}, {}, {}, only()},
             {"another instance", {self.u8(3), 1}, {}, {}, only()},
             {"state 2", {main_state, 2}, {}, {}, only()},
             {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// Byte 5 goes through 0, 1, 2 and 3, then through 4 or straight to 5, then to 6 and back to 3, so
// steps 0 to 2 are not part of the loop.
TEST(StageIMultiPartObject, MachineOfByte5) {
    // The machine jumps through this table, so the addresses of steps 0 to 6 have to be in memory.
    // Holding bytes 6 and 7 at 2, their idle step, keeps the other two machines out of the
    // results.
    const Values scene =
        linked_parts()
        + Values{
            {mem.u32(0x801092A4), {0x80110D84, 0x80110DD0, 0x80110DFC, 0x80110E1C, 0x80110ECC, 0x80110EEC, 0x80110F18}},
            {machine_6_step, 2},
            {machine_7_step, 2}};
    // Step 3 makes these writes if the main actor's +0x17B is 0 and its +0x6A fits: 0x2000 and
    // 0x20E0 pass, 0x2001 and 0x2100 do not.
    const Values writes{{byte_46, 1},
                        {machine_5_step, 4},
                        {mem.u8(0x1F800137), 2},
                        {mem.u8(0x1F800236), 1},
                        {mem.u8(0x800BF839), 1},
                        {mem.u8(0x800BF80F), 2},
                        {mem.u16(0x800BF83A), 9}};
    const Calls writes_call{{resident_80074590, 0x17, 0, 15, 2}};
    // The count is tested before it is lowered: 1 becomes 0 and the step stays, 0 becomes 0xFFFF
    // and the step moves on. So the 15 set by step 0 lasts 16 calls, and the 60 set by step 5
    // lasts 61.
    play({"stage-i-01", 0x80110D40, {self}, scene},
         {
             {"step 0 hands part 1 to resident_80072FE0",
              {machine_5_step, 0},
              {},
              {{resident_80072FE0, self, parts[1]}},
              only({{frame_counter, 15}, {byte_46, 1}, {machine_5_step, 1}})},
             {"progress byte 0x800BF871 not 0: step 3",
              {{machine_5_step, 0}, {progress_800BF871, 2}},
              {},
              {},
              only({machine_5_step, 3})},
             {"counts down", {{machine_5_step, 1}, {frame_counter, 1}}, {}, {}, only({frame_counter, 0})},
             {"the count expires",
              {{machine_5_step, 1}, {frame_counter, 0}},
              {},
              {},
              only({{frame_counter, 0xFFFF}, {machine_5_step, 2}})},
             {"resident_80073194 done",
              {machine_5_step, 2},
              {resident_80073194, 1},
              {{resident_80073194, self, parts[1]}},
              only({machine_5_step, 3})},
             {"resident_80073194 not done", {machine_5_step, 2}, {}, {{resident_80073194, self, parts[1]}}, only()},
             {"+0x6A high byte 0x20",
              {{machine_5_step, 3}, {main_actor.u16(0x6A), 0x2000}},
              {},
              writes_call,
              only(writes)},
             {"+0x6A 0x20E0", {{machine_5_step, 3}, {main_actor.u16(0x6A), 0x20E0}}, {}, writes_call, only(writes)},
             {"+0x6A 0x2001", {{machine_5_step, 3}, {main_actor.u16(0x6A), 0x2001}}, {}, {}, only()},
             {"+0x6A 0x2100", {{machine_5_step, 3}, {main_actor.u16(0x6A), 0x2100}}, {}, {}, only()},
             {"main actor +0x17B set",
              {{machine_5_step, 3}, {main_actor.u16(0x6A), 0x2000}, {main_actor.u8(0x17B), 1}},
              {},
              {},
              only()},
             {"byte 0x800BFA28 at 2: step 5, part 1 +0xA = -768",
              {{machine_5_step, 3}, {progress_800BFA28, 2}},
              {},
              {},
              only({{machine_5_step, 5}, {parts[1].s16(0xA), -768}})},
             {"resident_8007302C done",
              {machine_5_step, 4},
              {resident_8007302C, 1},
              {{resident_8007302C, self, parts[1]}},
              only({machine_5_step, 5})},
             {"byte 0x800BFA28 at 3: the count of 60",
              {{machine_5_step, 5}, {progress_800BFA28, 3}},
              {},
              {},
              only({{frame_counter, 60}, {machine_5_step, 6}})},
             {"byte 0x800BFA28 at 2 keeps step 5", {{machine_5_step, 5}, {progress_800BFA28, 2}}, {}, {}, only()},
             {"the count expires: back to step 3",
              {{machine_5_step, 6}, {frame_counter, 0}, {parts[1].s16(0xA), -768}},
              {},
              {},
              only({{frame_counter, 0xFFFF}, {machine_5_step, 3}, {parts[1].s16(0xA), 0}})},
         });
}

// Both machines go 0, 1, 2: a start on the word (1 for byte 6, 2 for byte 7), then a wait for
// resident_8007302C on part 2 or part 3. Starting clears byte 0x46; finishing clears 0x800BF818.
TEST(StageIMultiPartObject, MachinesOfBytes6And7WaitOnTheProgressByteAndWord) {
    // Step 7 lies past the seven table entries, which leaves the byte 5 machine idle. 0x800BF818
    // has to be exactly 1 for a start, as the case with 2 shows.
    const Values scene = linked_parts() + Values{{machine_5_step, 7}, {byte_46, 1}, {progress_800BF818, 1}};
    // In the fifth case the byte 7 machine stays at 0 although the word is 2: the byte 6 machine
    // finishes in that call and 0x800BF818 ends at 0.
    play({"stage-i-01", 0x80110D40, {self}, scene},
         {
             {"word 1 triggers the +6 machine",
              {progress_800BF850, 1},
              {},
              {{resident_80074590, 0x17, 0, 15}},
              only({{machine_6_step, 1}, {byte_46, 0}})},
             {"word 2 triggers the +7 machine",
              {progress_800BF850, 2},
              {},
              {{resident_80074590, 0x17, 0, 15, 1}},
              only({{machine_7_step, 1}, {byte_46, 0}})},
             {"0x800BF818 not 1", {{progress_800BF850, 2}, {progress_800BF818, 2}}, {}, {}, only()},
             {"+7 machine done",
              {{machine_6_step, 2}, {machine_7_step, 1}},
              {resident_8007302C, 1},
              {{resident_8007302C, self, parts[3]}},
              only({{machine_7_step, 2}, {progress_800BF818, 0}})},
             {"+6 machine in step 1, +7 in step 0",
              {{machine_6_step, 1}, {progress_800BF850, 2}},
              {resident_8007302C, 1},
              {{resident_8007302C, self, parts[2]}},
              only({{machine_6_step, 2}, {progress_800BF818, 0}})},
             {"both idle", {{machine_6_step, 2}, {machine_7_step, 2}, {progress_800BF850, 1}}, {}, {}, only()},
         });
}

// Checks the order of the stores, which final values cannot show: the part's +6 is written before
// its +0.
TEST(StageIMultiPartObject, FillsEachPartInTheListsOrder) {
    Machine machine("stage-i-01");
    // One record stands for the taken part and for the three preset at +0xC4, +0xC8 and +0xCC. The
    // set-up writes 16 to +0x3F through those three slots even with a part count of 1, so they
    // need to hold a record.
    const Record object = machine.record(), part = machine.record(), rows = machine.record();
    machine.given({{mem.u32(0x8011CA2C), rows},
                   {mem.u8(0x8011CA30), 1},
                   {mem.s16(0x800ED098), 1},
                   {object.u32(0xC4), {part, part, part}},
                   {rows.s16(0), {-1, 10, 20, 30, 1, 2, 3, 40}}});
    machine.answer(0x8007AAE8, part);
    machine.call(0x80111074, object);
    EXPECT_THAT(machine,
                Stored({{object.u8(8), 1},     {object.u8(9), 1},     {object.u8(0xD), 4},   {object.u8(4), 1},
                        {object.u8(0xB), 0},   {object.u16(0x54), 0}, {object.u16(0x58), 0}, {object.u32(0xC0), part},
                        {part.u16(6), 0xFFFF}, {part.u16(0), 10},     {part.u16(2), 20},     {part.u16(4), 30},
                        {part.u16(8), 1},      {part.u16(0xA), 2},    {part.u16(0xC), 3},    {part.u8(0x3F), 0},
                        {object.u8(0xBF), 1},  {object.u16(0x56), 0}, {part.u8(0x3F), 16},   {part.u8(0x3F), 16},
                        {part.u8(0x3F), 16},   {object.u16(0x60), 0}}));
}

// Byte 5 at 1 picks the second table entry, an address outside the routine's own code, so the run
// ends with a jump there.
TEST(StageIMultiPartObject, Machine5StepOutsideTheBodyLeavesToTheHost) {
    Machine machine("stage-i-01");
    const Record object = machine.record();
    machine.given({{mem.u32(0x801092A4), {0x80110D84, 0x80012340}}, {object.u8(5), 1}});
    machine.call(0x80110D40, object);
    EXPECT_EQ(machine.exit(), 0x80012340u);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x80012340});
}

}  // namespace
}  // namespace test
