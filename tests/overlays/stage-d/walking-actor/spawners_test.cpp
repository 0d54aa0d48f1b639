/*
 * Checks the routines that create walking actors: a selector at 0x80126C00, the set-up it runs
 * first, three single spawners it chooses between, and one spawner called for another actor. The
 * selector passes gates on the main actor and the reference position, then picks a spawner from
 * two counts, a case byte and the slot bits. The spawners take a record from resident_actor_alloc,
 * store the behaviour address in its +0x1C and fill in variant and slot. The last value of a row
 * is the expected answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record controller = record(0), new_actor = record(1), second = record(2), caller_record = record(3);
constexpr Address resident_actor_alloc = 0x80072DDC, set_up_spawner = 0x80126E4C, spawn_by_id = 0x80127510,
                  spawn_variant_4 = 0x8012763C, spawn_variant_5 = 0x80127720, spawn_slot_actor = 0x80121918,
                  resident_8004D650 = 0x8004D650, resident_8004ED0C = 0x8004ED0C, resident_80040C00 = 0x80040C00,
                  resident_8004ED94 = 0x8004ED94, resident_8004D604 = 0x8004D604;
// The routine that the life tests play; its main state 0 runs the set-up of the new actor.
constexpr Address behave = 0x80126264;
// slots keeps one nibble for each of two slots, slot 0 in the low one and slot 1 in the high one.
// byte_2A, states and half_17E are +0x2A, +4 and +0x17E of the main actor at 0x800E7E80.
constexpr Place set_up_flag = controller.u32(0x14), set_up_result = controller.u32(0x20),
                success_flag = controller.u32(0x1C), countdown_word = controller.u32(0x24),
                byte_2A = mem.u8(0x800E7EAA), states = mem.u16(0x800E7E84), half_17E = mem.s16(0x800E7FFE),
                ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162), progress_8F2 = mem.u8(0x800BF8F2),
                progress_8F4 = mem.u8(0x800BF8F4), choice = mem.u8(0x800BF9F2), slots = mem.u8(0x800BF9F3),
                counter = mem.u8(0x800BFA48), count_a = mem.u8(0x800BFAEC), count_b = mem.u8(0x800BFAED),
                case_byte = mem.u8(0x800BFB01), byte_B08 = mem.u8(0x800BFB08);

// These values pass the gates with set-up already done. Rows list them first and then give a place
// again to close one gate, as {ref_y, -2499} does, so the later value has to win.
const Values open_way{{byte_2A, 3}, {ref_y, -2500}, {set_up_flag, 1}, {success_flag, 1}};

// With +0x2A at 10 the x limit is inclusive: 5900 passes and 5901 does not. With +0x2A at 3 the y
// must be below -2499. Failing on x or on another +0x2A clears set_up_flag, so set-up runs again
// at the next passing gate; failing on y leaves the flag as it was.
TEST(WalkingActorSpawners, TheSelectorGatesOnTheMainActorAndRefPosition) {
    // Set-up's answer is kept as a signed halfword: from 0x1FFFF the low half 0xFFFF is taken and
    // widened to 0xFFFFFFFF.
    const Rows rows{
        {"+0x2A at 10 short of the x limit sets up, but only 3 creates",
         {{byte_2A, 10}, {ref_x, 5900}, {set_up_flag, 0}},
         {set_up_spawner, 2},
         {{set_up_spawner, controller}},
         only({{set_up_result, 2}, {set_up_flag, 1}}),
         0},
        {"past the limit it is ruled out",
         {{byte_2A, 10}, {ref_x, 5901}, {set_up_flag, 1}},
         {},
         {},
         only({set_up_flag, 0}),
         0},
        {"another +0x2A", {{byte_2A, 4}, {set_up_flag, 1}}, {}, {}, only({set_up_flag, 0}), 0},
        {"a set-up answer is kept with its sign",
         {open_way, {set_up_flag, 0}, {count_a, 3}},
         {set_up_spawner, 0x1FFFF},
         {{set_up_spawner}},
         only({{set_up_result, 0xFFFFFFFF}, {set_up_flag, 1}}),
         3},
        {"y not below -2499", {open_way, {ref_y, -2499}, {count_a, 3}}, {}, {}, only(), 0},
        {"before the first success, only at main_actor state 0x1401",
         {open_way, {success_flag, 0}, {states, 0x1402}},
         {},
         {},
         only(),
         0},
        {"which it may be", {open_way, {success_flag, 0}, {states, 0x1401}, {count_a, 3}}, {}, {}, only(), 3},
    };
    play({"stage-d-45", 0x80126C00, {controller}}, rows);
}

// While anything is counted the answer is the sum of count_a and count_b, and at 3 no spawner is
// called. If only one of them counts, its own id is used again, 56 for A and 57 for B. At one
// each, bit 0x04 of choice decides, which is why the opposite row uses 0xFB, all bits but that
// one.
TEST(WalkingActorSpawners, TheSelectorPicksItsCase) {
    // The slots are tested crosswise: case 1 needs bit 0x10 of slot 1 and case 2 needs bit 0x01 of
    // slot 0. Case 0 spawns variant 5 only when all three of its conditions hold, and the rows
    // break them one at a time. Its answer 0x10001 comes back as 1, the low halfword.
    const Rows rows{
        {"three counted: nothing more", {{count_a, 2}, {count_b, 1}}, {}, {}, only(), 3},
        {"A at 1", {{count_a, 1}}, {}, {{spawn_by_id, controller, 56}}, only(), 1},
        {"B at 1", {{count_b, 1}}, {}, {{spawn_by_id, controller, 57}}, only(), 1},
        {"A at 2", {{count_a, 2}}, {}, {{spawn_by_id, controller, 56}}, only(), 2},
        {"B at 2", {{count_b, 2}}, {}, {{spawn_by_id, controller, 57}}, only(), 2},
        {"A and B at 1, with the choice bit",
         {{count_a, 1}, {count_b, 1}, {choice, 4}},
         {},
         {{spawn_by_id, controller, 56}},
         only(),
         2},
        {"A and B at 1, without it",
         {{count_a, 1}, {count_b, 1}, {choice, 0xFB}},
         {},
         {{spawn_by_id, controller, 57}},
         only(),
         2},
        {"none counted, case 1 needs slot 1", {{case_byte, 1}, {slots, 0x0F}}, {}, {}, only(), 0},
        {"case 1", {{case_byte, 1}, {slots, 0x10}}, {}, {{spawn_variant_4, controller}}, only(), 1},
        {"case 2 needs slot 0", {{case_byte, 2}, {slots, 0xF0}}, {}, {}, only(), 0},
        {"case 2", {{case_byte, 2}, {slots, 0x01}}, {}, {{spawn_variant_4, controller}}, only(), 2},
        {"a higher case tests no slot", {{case_byte, 9}}, {}, {{spawn_variant_4, controller}}, only(), 9},
        {"case 0, variant 5",
         {{progress_8F2, 0xFF}, {half_17E, -32768}, {byte_B08, 1}},
         {spawn_variant_5, 0x10001},
         {{spawn_variant_5, controller}},
         only(),
         1},
        {"case 0 needs 0xFF at 0x800BF8F2",
         {{progress_8F2, 0xFE}, {half_17E, -32768}, {byte_B08, 1}},
         {},
         {},
         only(),
         0},
        {"and bit 15 of main_actor +0x17E",
         {{progress_8F2, 0xFF}, {half_17E, 0x7FFF}, {byte_B08, 1}},
         {},
         {},
         only(),
         0},
        {"and 0x800BFB08", {{progress_8F2, 0xFF}, {half_17E, -1}}, {}, {}, only(), 0},
    };
    play({"stage-d-45", 0x80126C00, {controller}, open_way}, rows);
}

// Bit 0x02 of a slot's nibble asks for the actor to be created again. In 0x26 both nibbles have
// it, but only the low one has 0x04 as well, so slot 0 gets 0x343F and outcome 4 while slot 1 gets
// 0x347F and 0.
TEST(WalkingActorSpawners, TheSetUpRecreatesTheSlotsWithTheirCreationBit) {
    // Actors made here carry the slot number plus 2 in +0x68, giving 2 and 3; the single spawners
    // store 0 or 1 there.
    const Values made{{new_actor.u8(3), 3}, {new_actor.u16(0x68), 2}, {new_actor.u32(0x1C), behave}};
    // The answers fit a count of slots without the creation bit: 0x55 gives 2, and 0x20 gives 1
    // for slot 0 although the record for slot 1 is refused. In 0xEA both nibbles also have bit
    // 0x08, which leads to func_80121918 instead; its last argument is the nibble's bit 0x04, 0
    // for 0xA and 4 for 0xE.
    const Rows rows{
        {"0xFF at 0x800BF8F4", {{progress_8F4, 0xFF}, {slots, 0x22}}, {}, {}, only(), 0},
        {"no creation bit", {slots, 0x55}, {}, {}, only(), 2},
        {"slot 0 with bit 2, slot 1 without",
         {slots, 0x26},
         {resident_actor_alloc, {new_actor, second}},
         {{resident_actor_alloc, controller, 0, 2, 20}, {resident_actor_alloc, controller, 0, 2, 20}},
         only({made,
               {new_actor.u16(0x5C), 0x343F},
               {new_actor.u8(0x5E), 4},
               {second.u8(3), 3},
               {second.u16(0x68), 3},
               {second.u32(0x1C), behave},
               {second.u16(0x5C), 0x347F},
               {second.u8(0x5E), 0}}),
         0},
        {"no record", {slots, 0x20}, {resident_actor_alloc, 0}, {{resident_actor_alloc}}, only(), 1},
        {"func_80121918 instead",
         {slots, 0xEA},
         {},
         {{spawn_slot_actor, controller, 0, 0}, {spawn_slot_actor, controller, 1, 4}},
         only(),
         0},
    };
    play({"stage-d-45", set_up_spawner, {controller}}, rows);
}

// Each single spawner answers 1 for a made actor. When the allocator gives 0 it answers 0 and
// leaves slots and countdown_word untouched.
TEST(WalkingActorSpawners, TheSingleSpawnersMakeTheirActor) {
    const Values made_by_id{{new_actor.u32(0x1C), behave}, {new_actor.u8(3), 2}};
    // The id chooses the slot and its bits: 56 turns slots from 0 into 0x05, and 57 turns 0x01
    // into 0x11, keeping slot 0. Bits 0x01 and 0x10 are the ones the selector's cases 2 and 1 look
    // for.
    play({"stage-d-45", spawn_by_id, {controller, 56}},
         {
             {"no record", {}, {resident_actor_alloc, 0}, {{resident_actor_alloc, controller, 0, 2, 20}}, only(), 0},
             {"the id 56 into slot 0",
              {},
              {resident_actor_alloc, new_actor},
              {{resident_actor_alloc}, {resident_8004D650, 56, 1}, {resident_8004ED0C, 56, 5}},
              only({made_by_id,
                    {new_actor.u16(0x5C), 0x343F},
                    {new_actor.u8(0x5E), 4},
                    {new_actor.u16(0x68), 0},
                    {countdown_word, 30},
                    {slots, 0x05}}),
              1},
             {"the id 57 into slot 1",
              {{a1, 57}, {slots, 0x01}, {counter, 255}},
              {resident_actor_alloc, new_actor},
              {{resident_actor_alloc}, {resident_8004D650, 57, 1}, {resident_8004ED0C, 57, 5}, {resident_80040C00, 61}},
              only({made_by_id,
                    {new_actor.u16(0x5C), 0x347F},
                    {new_actor.u16(0x68), 1},
                    {counter, 0},
                    {countdown_word, 120},
                    {slots, 0x11}}),
              1},
         });
    const Values made_variant_4{{new_actor.u32(0x1C), behave}, {new_actor.u8(3), 4}, {new_actor.u16(0x5C), 0}};
    // Bytes of 0xEE are put at +0x5C beforehand so that the expected 0 there has to be written. In
    // the last row slots 0x0C has bit 0x04 in the low nibble, yet the actor with 1 in +0x68 gets
    // outcome 0, so slot 0's bit does not carry over to it.
    play({"stage-d-45", spawn_variant_4, {controller}, {fill(new_actor + 0x5C, 2, 0xEE)}},
         {
             {"no record", {}, {resident_actor_alloc, 0}, {{resident_actor_alloc}}, only(), 0},
             {"0x800BF8F2 at 1",
              {{progress_8F2, 1}, {slots, 0x04}},
              {resident_actor_alloc, new_actor},
              {{resident_actor_alloc, controller, 0, 2, 20}, {resident_8004D650, 77, 1}, {resident_8004ED94, 77, 65}},
              only({made_variant_4,
                    {new_actor.u16(0x68), 0},
                    {progress_8F2, 0x11},
                    {new_actor.u8(0x5E), 4},
                    {countdown_word, 30}}),
              1},
             {"0x800BF8F2 at another value",
              {{progress_8F2, 0x11}, {slots, 0x0C}},
              {resident_actor_alloc, new_actor},
              {{resident_actor_alloc}, {resident_8004D650}, {resident_8004ED94, 78, 65}},
              only({made_variant_4, {new_actor.u16(0x68), 1}, {new_actor.u8(0x5E), 0}, {countdown_word, 30}}),
              1},
         });
    // Variant 5 has no slot: neither +0x68 nor slots is among its expected writes.
    play(
        {"stage-d-45", spawn_variant_5, {controller}, {fill(new_actor + 0x5C, 2, 0xEE)}},
        {
            {"no record", {}, {resident_actor_alloc, 0}, {{resident_actor_alloc}}, only(), 0},
            {"made",
             {},
             {resident_actor_alloc, new_actor},
             {{resident_actor_alloc, controller, 0, 2, 20}, {resident_8004D604, 84, 1}},
             only(
                 {{new_actor.u32(0x1C), behave}, {new_actor.u8(3), 5}, {new_actor.u16(0x5C), 0}, {countdown_word, 30}}),
             1},
        });
}

// The halfword at the caller's +0x7A shapes the actor, and the variant in +3 is copied from the
// caller. Bits 4 and 5 become the link in +0x60 and bit 6 picks the outcome: 0x0070 gives link 3
// and outcome 4, 0x0030 gives link 3 and outcome 0, 0x0010 gives link 1.
TEST(WalkingActorSpawners, AnotherActorSpawnsOneShapedByItsRecord) {
    const auto row = [](const char* name, int half_7A, int half_5C, int outcome, int link) {
        return Row{name,
                   {{caller_record.u16(0x7A), half_7A}, {caller_record.u8(3), 7}},
                   {resident_actor_alloc, new_actor},
                   {{resident_actor_alloc, caller_record, 0, 2, 20}},
                   only({{new_actor.u32(0x1C), behave},
                         {new_actor.u8(3), 7},
                         {new_actor.u16(0x5C), half_5C},
                         {new_actor.u8(0x5E), outcome},
                         {new_actor.u16(0x60), link}}),
                   1};
    };
    // The fill spans +0x5C to +0x61, covering the three fields whose values depend on +0x7A, so an
    // outcome of 0 must also be stored.
    play({"stage-d-42", 0x80127384, {caller_record}, {fill(new_actor + 0x5C, 6, 0xEE)}},
         {row("bit 6 set", 0x0070, 0x343F, 4, 3),
          row("bit 6 clear", 0x0030, 0x347F, 0, 3),
          row("link 1", 0x0010, 0x347F, 0, 1),
          {"no record", {}, {resident_actor_alloc, 0}, {{resident_actor_alloc}}, only(), 0}});
}

}  // namespace
}  // namespace test
