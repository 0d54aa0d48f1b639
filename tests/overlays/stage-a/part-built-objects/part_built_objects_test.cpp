/*
 * Runs one object's stage-a machine code through scripted scenes and compares the memory,
 * registers and resident calls that each row expects. The start routine at 0x80126090 builds the
 * object's parts and applies a set-up block; once main_state is 1, it jumps through a table word
 * to a run block. Some run blocks go through a six-step table, while others call the lowering part
 * or the flag-wait chain, which are also tested on their own. The blocks share state, sub_state
 * and the progress bytes, so most rows preset these to enter a sequence midway.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

constexpr Address part_built_object = 0x80126090, lowering_part = 0x80125D88, flag_wait_chain = 0x80125F6C;
constexpr Place byte_46 = self.u8(0x46), byte_BF = self.u8(0xBF), progress_800BF818 = mem.u8(0x800BF818),
                waited_byte = mem.u8(0x800BFA43), progress_800BFA3F = mem.u8(0x800BFA3F), part4_half_02 = part4.s16(2),
                rotation_halves = self.s16(0x54), state_table_status = self.u8(0x70), byte_01 = self.u8(0x01),
                step_timer = self.s16(0x40);

// Variant 9 selects the word 9 * 4 = 36 bytes into the table at 0x80109E2C, so placing entry there
// makes the routine jump to whichever run block a test wants, without needing the variant that
// normally owns it.
Values running(Address entry) { return {parts, {main_state, 1}, {variant, 9}, {mem.u32(0x80109E2C + 36), entry}}; }

TEST(PartBuiltObject, IsBuiltFromItsSeeds) {
    // Variant 10 indexes both tables: the part count is at 10 * 2 = 20 and the seed pointer at 10
    // * 4 = 40. A seed entry is eight halves. Halves 1 to 3 go to the part's halves 0 to 2, half 0
    // to its half 3, and halves 4 to 6 keep their places. Half 7 is not stored in the part but
    // passed to resident_80051B04, hence the -7 and 17 in the expected calls.
    const Values seeds = {{variant, 10},
                          {mem.u8(0x8014595C + 20), 2},
                          {mem.u32(0x80145934 + 40), other},
                          {other.s16(0), {-1, 1, 2, 3, 4, 5, 6, -7, 0, 11, 12, 13, 14, 15, 16, 17}}};
    // A count of 2 needs object_stack_count to be at least 2: with 1 the object goes to main_state
    // 3 and allocates nothing. The 9s preset in the "built" row show which fields initialisation
    // leaves alone, namely the middle rotation half and byte 0x0C.
    play({"stage-a", part_built_object, {self}, seeds, {resident_8007AAE8, {part0, part1}}},
         {
             {"object_stack_count below the count",
              {object_stack_count, 1},
              {},
              {},
              only({{main_state, 3}, {self.u8(8), 2}})},
             {"built",
              {{object_stack_count, 2}, {rotation_halves, {9, 9, 9}}, {self.u8(0x0B), {9, 9, 9}}},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part0, 12, -7},
               resident_8007AAE8,
               {resident_80051B04, part1, 12, 17}},
              only({{main_state, 1},
                    {self.u8(8), {2, 2, 0, 0, 9, 0}},
                    {rotation_halves, {0, 9, 0}},
                    {byte_BF, 1},
                    {self.u32(0xC0), {part0, part1}},
                    {part0.s16(0), {1, 2, 3, -1, 4, 5, 6}},
                    {part1.s16(0), {11, 12, 13, 0, 14, 15, 16}}})},
             // Each part is read from its slot before the seed entry's half 7.
             {.name = "reads the part before the seed entry's half 7",
              .given = {object_stack_count, 2},
              .accesses = {etc,
                           store(part0.s16(0x0C)),
                           load(self.u32(0xC0)),
                           load(other.s16(14), -7),
                           {resident_80051B04, part0, 12, -7},
                           etc}},
             {"variant 10: the common tail only", {main_state, 1}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

// Puts each set-up block's address in the table word in turn. Two rows start an object in the end
// state of a sequence tested below: -732 with sub_state 10 is where the lowering finishes, and
// state 10 with byte 8 at 1 is where the flag-wait chain finishes.
TEST(PartBuiltObject, SetsUpEachVariant) {
    constexpr Place set_up = mem.u32(0x80109E04);
    const auto set_up_as = [](int heading_value, int byte_46_value, int byte_BF_value) {
        return Values{{main_state, 1}, {heading, heading_value}, {byte_46, byte_46_value}, {byte_BF, byte_BF_value}};
    };
    // Heading, byte_46 and the part2 word start at 9, so a 9 in the expected values means the
    // block did not change that field. The last four blocks leave byte_46 at 9 in this way.
    play({"stage-a", part_built_object, {self}, {parts, {heading, 9}, {byte_46, 9}, {part2.u32(0x40), 9}}},
         {
             {"block 0x8012624C", {set_up, 0x8012624C}, {}, {}, only(set_up_as(716, 1, 1))},
             {"block 0x80126254", {set_up, 0x80126254}, {}, {}, only(set_up_as(-295, 1, 1))},
             {"block 0x8012625C, progress bytes clear",
              {{set_up, 0x8012625C}, {mem.u8(0x800BFA3A), 4}},
              {},
              {{resident_80051B04, part3, 12, 116}},
              only(set_up_as(295, 1, 1))},
             {"block 0x8012625C, progress bytes set",
              {{set_up, 0x8012625C}, {mem.u8(0x800BF8DF), 255}, {mem.u8(0x800BFA3A), 5}, {progress_800BFA3F, 0x10}},
              {},
              {},
              only({set_up_as(295, 1, 1), {part2.u32(0x40), 0}, {part4_half_02, -732}, {sub_state, 10}})},
             {"block 0x801262DC", {set_up, 0x801262DC}, {}, {}, only(set_up_as(0, 1, 1))},
             {"block 0x801262EC", {set_up, 0x801262EC}, {}, {}, only(set_up_as(1024, 0, 1))},
             {"block 0x801262FC", {set_up, 0x801262FC}, {}, {}, only(set_up_as(-728, 9, 0))},
             {"block 0x8012630C", {set_up, 0x8012630C}, {}, {}, only(set_up_as(0, 9, 0))},
             {"block 0x80126314, byte 0x800BFA43 below 7",
              {{set_up, 0x80126314}, {waited_byte, 6}},
              {},
              {},
              only(set_up_as(295, 9, 0))},
             {"block 0x80126314, byte 0x800BFA43 at 7",
              {{set_up, 0x80126314}, {waited_byte, 7}},
              {},
              {},
              only({set_up_as(295, 9, 0), {self.u8(8), 1}, {state, 10}})},
         });
}

// Six run sequences share one behaviour, so one set of rows serves them all. States 1 and 3 wait
// for progress_800BF818 to equal exactly 2 and then 3. State 2 counts before it compares: 23
// becomes 24 with no call, while 24 becomes 25 and calls resident_80073194. States 2 and 4 repeat
// their call on each run until it answers nonzero. State 5 idles, and state 6 lies past the table
// and changes nothing.
TEST(PartBuiltObject, RunsItsSixSteps) {
    constexpr Address resident_80073194 = 0x80073194, resident_8007302C = 0x8007302C;
    const Rows rows = {
        {"init", {part1.s16(0x0A), 77}, {}, {{0x80072FE0, self, part1}}, only({{state, 1}, {part1.s16(0x0E), 77}})},
        {"not 2 yet", {{state, 1}, {progress_800BF818, 3}}, {}, {}, only()},
        {"2", {{state, 1}, {progress_800BF818, 2}, {step_timer, 9}}, {}, {}, only({{state, 2}, {step_timer, 0}})},
        {"timing", {{state, 2}, {step_timer, 23}}, {}, {}, only({step_timer, 24})},
        {"timer reached",
         {{state, 2}, {step_timer, 24}},
         {},
         {{resident_80073194, self, part1}},
         only({step_timer, 25})},
        {"timer step done",
         {{state, 2}, {step_timer, 25}},
         {resident_80073194, 1},
         {resident_80073194},
         only({{state, 3}, {step_timer, 26}})},
        {"not 3 yet", {{state, 3}, {progress_800BF818, 2}}, {}, {}, only()},
        {"3", {{state, 3}, {progress_800BF818, 3}}, {}, {}, only({state, 4})},
        {"calling", {state, 4}, {}, {{resident_8007302C, self, part1}}, only()},
        {"call step done", {state, 4}, {resident_8007302C, 1}, {resident_8007302C}, only({state, 5})},
        {"idle", {state, 5}, {}, {}, only()},
        {"no such step", {state, 6}, {}, {}, only()},
    };
    // byte_01 starts at 1 because the common tail stores 1 there; otherwise that store would show
    // up as a change in every row that reaches the tail. The tail's call is ignored for the same
    // reason.
    const auto steps_of = [&](Address start, Address entry, const Values& table) {
        play({.modules = "stage-a",
              .start = start,
              .arguments = {self},
              .given = {running(entry), table, {byte_01, 1}, {byte_BF, 1}},
              .ignore = {resident_800517F8}},
             rows);
    };
    // These tables differ only in the blocks for states 1 and 3, the two waits. The other four
    // entries are common code, and the last one, for state 5, is the common tail itself.
    const auto sharing = [](Address table, Address wait_for_2, Address wait_for_3) {
        return Values{mem.u32(table), {0x80126640, wait_for_2, 0x801263C4, wait_for_3, 0x80126414, 0x80126798}};
    };
    steps_of(part_built_object, 0x80126374, sharing(0x80109E54, 0x801263A4, 0x801263F8));
    steps_of(part_built_object, 0x80126424, sharing(0x80109E6C, 0x80126454, 0x80126474));
    steps_of(part_built_object, 0x801265A4, sharing(0x80109E9C, 0x801265D4, 0x801265F4));
    steps_of(part_built_object, 0x80126610, sharing(0x80109EB4, 0x80126668, 0x80126688));
    steps_of(part_built_object, 0x801264A0,
             {mem.u32(0x80109E84), {0x801264D0, 0x801264F8, 0x80126518, 0x8012654C, 0x80126568, 0x80126588}});
    // The lowering part is entered directly, not through a run block, so the run block word can be
    // 0. Its six steps are blocks of its own.
    steps_of(lowering_part, 0,
             {mem.u32(0x80109DEC), {0x80125E84, 0x80125EAC, 0x80125ECC, 0x80125F00, 0x80125F1C, 0x80125F3C}});
}

// State 10 is past the six-step tables, so these rows show only what surrounds the steps: which
// routine a block calls and whether it reaches the common tail. Block 0x801264A0 reaches the tail
// only when byte 0x800BF922 is 255. The last row gives a step word outside the module and expects
// the run to leave at that address.
TEST(PartBuiltObject, RunsItsRunBlockAndSetsByte01) {
    play({"stage-a", part_built_object, {self}, {state, 10}},
         {
             {"lowering part", running(0x80126490), {}, {{lowering_part, self}, resident_800517F8}},
             {"flag-wait chain", running(0x80126790), {}, {{flag_wait_chain, self}, resident_800517F8}},
             {"the common tail only", running(0x80126798), {}, {resident_800517F8}, only({byte_01, 1})},
             {"conditional tail, progress byte not 255", running(0x801264A0), {}, {}, only()},
             {"conditional tail, progress byte 255",
              {running(0x801264A0), {mem.u8(0x800BF922), 255}},
              {},
              {resident_800517F8},
              only({byte_01, 1})},
             {.name = "foreign step",
              .given = {running(0x80126424), {state, 0}, {mem.u32(0x80109E6C), nowhere}},
              .exit = nowhere},
         });
}

// Bit 0x10 of progress_800BFA3F starts the lowering; 0xEF has every other bit set and does
// nothing. Each run then takes 4 off the half, even with the flag clear again. From -728 it
// reaches -732, but from -732 the next value would be -736, so the half stays and sub_state
// becomes 10. State 10 keeps the six steps out of the way.
TEST(PartBuiltObject, LowersAHalfOfPartFour) {
    play({"stage-a", lowering_part, {self}, {parts, {state, 10}, {byte_BF, 1}, {part1.s16(0x0A), 77}}},
         {
             {"no flag", {progress_800BFA3F, 0xEF}, {}, {}, only()},
             {"starts", {progress_800BFA3F, 0x10}, {}, {}, only({{part4_half_02, -4}, {sub_state, 1}})},
             {"lowers", {{sub_state, 1}, {part4_half_02, -728}}, {}, {}, only({part4_half_02, -732})},
             {"below -732", {{sub_state, 1}, {part4_half_02, -732}}, {}, {}, only({sub_state, 10})},
             {"byte 0x181 set", {main_actor_record.u8(0x181), 1}, {}, {}, only({{byte_BF, 0}, {part1.s16(0x0A), 0}})},
         });
}

// Both waits test for equality, so 6 does not pass the wait for 5, nor 8 the wait for 7. Passing
// the first sets bit 4 of byte 0x0D (1 becomes 5) and passing the second clears it again (5
// becomes 1), with bit 1 kept throughout. State 1 leaves the routine at 0x80125FF4, and the row
// pins the registers held at that point.
TEST(PartBuiltObject, WaitsForTheFlagByte) {
    constexpr Place flags_0D = self.u8(0x0D);
    play({"stage-a", flag_wait_chain, {self}, parts},
         {
             {"not 5", {waited_byte, 6}, {}, {}, only()},
             {"5",
              {{waited_byte, 5}, {flags_0D, 1}},
              {},
              {},
              only({{state, 1}, {flags_0D, 5}, {part1.u8(0x3F), 70}, {part2.u8(0x3F), 70}})},
             {.name = "state 1 is the host's",
              .given = {state, 1},
              .holds = Values{{a0, self}, {a1, 1}, {v0, 1}, {v1, 1}},
              .exit = 0x80125FF4},
             {"not 7", {{state, 2}, {waited_byte, 8}}, {}, {}, only()},
             {"7",
              {{state, 2}, {waited_byte, 7}, {flags_0D, 5}},
              {},
              {},
              only({{state, 10}, {self.u8(8), 1}, {flags_0D, 1}})},
             {"state 10", {{state, 10}, {waited_byte, 7}}, {}, {}, only()},
         });
}

// The same rows must hold from the object's main entry and from 0x801267D4. A byte 0x800BF8F5 of
// 255 goes straight to state 2, which is also where the table run ends once state_table_status
// reads 255. Two-value entries for state also fill sub_state, the byte after it.
TEST(PartBuiltObject, RunsItsStateTable) {
    for (const Address start : {part_built_object, 0x801267D4u}) {
        play({.modules = "stage-a",
              .start = start,
              .arguments = {self},
              .given = {running(0x801266A4), {byte_01, 1}},
              .ignore = {resident_800517F8}},
             {
                 {"byte 0x800BF8F5 not 255", {}, {}, {}, only({state, 1})},
                 {"byte 0x800BF8F5 at 255 skips the table", {mem.u8(0x800BF8F5), 255}, {}, {}, only({state, 2})},
                 {"byte 0x800BF80F set", {{state, 1}, {mem.u8(0x800BF80F), 1}}, {}, {}, only()},
                 {"starts",
                  {state, 1},
                  {},
                  {{resident_80042354, 1, 2}, {resident_object_set_state_table, self, 0, 0x8014597C}},
                  only({{sub_state, 1}, {state_table_status, 1}})},
                 {"runs the table", {state, {1, 1}}, {}, {{resident_80041098, self}}, only()},
                 {"ends",
                  {{state, {1, 1}}, {state_table_status, 255}},
                  {},
                  {resident_80041098, resident_80042310},
                  only({state, {2, 0}})},
                 {"state 2", {state, 2}, {}, {}, only()},
             });
    }
}

}  // namespace
}  // namespace test::objects
