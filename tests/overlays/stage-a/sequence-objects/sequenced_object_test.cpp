/*
 * Runs routines of the stage-a module on prepared memory and checks the calls, stores and results
 * of an object that moves through sub-states, then of the companion record it spawns. Control
 * enters at 0x8012CA40, which sets the object up or picks a worker by the byte at +0x05; several
 * workers and small helpers are then started directly. The workers hand over to each other through
 * +0x05 and the variant at +0x5E, so a changed store in one alters what the next is given. The
 * last test starts at 0x8012CCD4, the address that the spawn case expects at +0x1C of the new
 * record.
 */
#include "tests/overlays/stage-a/sequence-objects/common.h"

namespace test::sequence_objects {
namespace {

constexpr Record linked_record = third;  // the record at +0xC0
// Two levels of state: +0x04 separates set-up from running, and +0x05 picks the worker while
// running. The ending workers below wait for 255 in +0x71.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), byte_70 = self.u8(0x70), sequence_status_71 = byte_71,
                variant_index = self.u8(0x5E);
constexpr Place progress_800BF914 = mem.u8(0x800BF914), progress_800BF915 = mem.u8(0x800BF915),
                progress_800BFB06 = mem.u8(0x800BFB06), progress_800BF80B = mem.u8(0x800BF80B),
                half_17E = main_actor_record.u16(0x17E);

// Progress bytes choose the variant at set-up: 0x800BF914 at 0, 2 and 255 gives 0, 1 and 3, and
// 255 together with 0x800BFB06 at 1 gives 4. 0x800BF915 at 255 gives 5, which also passes 0
// instead of 11 to resident_80041718. Starting +0x5E at 9 shows that variant 0 is really stored
// and not just left over.
TEST(SequencedObject, SetsUpAtItsVariantAndRunsItsSubStates) {
    // The words 11 and 12 are markers: 11 must turn up as an argument of resident_800519E0 and 12
    // at +0x3C. While running, the worker has to see the trigger at 3 and the byte must be 0
    // afterwards, so the clear comes after the worker call. Byte +0x01 decides whether
    // resident_800518FC is called at the end, and it is read before that clear.
    play({"stage-a",
          0x8012CA40,
          {self},
          {{self.u32(0xC0), linked_record}, {mem.u32(0x800ECFC4), 11}, {mem.u32(0x800ECF90), 12}}},
         {
             {"set up",
              {variant_index, 9},
              {},
              {{resident_800519E0, self, 15, 11, 0x8014159C},
               {resident_object_set_state_table, self, 0x80148790, 0x800A3D90},
               {resident_80041718, self, 11, 0}},
              only({{variant_index, 0},
                    {kind_active_byte, 9},
                    {main_state, 1},
                    {heading, 1746},
                    {self.u32(0x3C), 12},
                    {halves_80, {140, 280, 120, 240}}})},
             {.name = "reads its main state before its stores",
              .accesses = {etc, store(variant_index, 0), load(main_state, 0), store(kind_active_byte, 9), etc,
                           store(main_state, 1), etc}},
             {"variant 1", {progress_800BF914, 2}, {}, {etc}, {variant_index, 1}},
             {"variant 3", {progress_800BF914, 255}, {}, {etc}, {variant_index, 3}},
             {"variant 4", {{progress_800BF914, 255}, {progress_800BFB06, 1}}, {}, {etc}, {variant_index, 4}},
             {"variant 5",
              {progress_800BF915, 255},
              {},
              {etc, {resident_80051B04, linked_record, 27, 15}, {resident_80041718, self, 0, 0}},
              {variant_index, 5}},
             {"0x1F800207 at 39",
              {scratch_1F800207, 39},
              {},
              {etc, {resident_80040D68, self, 0x80145EF8}},
              {{sub_state, 3}, {byte_70, 1}, {kind_active_byte, 2}}},
             {"sub-state 0",
              {{main_state, 1}, {trigger_byte, 3}},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C, {0x8012CF20, self, with({trigger_byte, 3})}},
              only({trigger_byte, 0})},
             {"sub-state 1", {{main_state, 1}, {sub_state, 1}, {byte_01, 1}}, {}, {etc, 0x8012D000, resident_800518FC}},
             {"sub-state 2", {{main_state, 1}, {sub_state, 2}}, {}, {etc, 0x8012D060}},
             {"sub-state 3", {{main_state, 1}, {sub_state, 3}}, {}, {etc, 0x8012D144}},
             {.name = "reads byte +0x01 before it clears the trigger",
              .given = {{main_state, 1}, {byte_01, 1}},
              .accesses = {etc, 0x8012CF20, load(byte_01, 1), store(trigger_byte, 0), resident_800518FC}},
         });
}

// Trigger 3 starts the sequence at once, while trigger 2 must first get through the test chain,
// which runs as real code here instead of being answered by the table. Both ways end in the same
// two calls and in sub-state 1.
TEST(SequencedObject, PassesTheTestChainOnlyForItsValues) {
    constexpr Address test_chain = 0x8012D1EC, resident_8006FB0C = 0x8006FB0C;
    constexpr Place progress_800BF80A = mem.u8(0x800BF80A), word_800BF844 = mem.u32(0x800BF844),
                    half_60 = self.s16(0x60);
    const Calls trigger_calls{{resident_80042354, 1, 1}, {resident_80040D68, self, 0x800A3D90}};
    // For trigger 2 the value 90 passes, is kept at +0x60 and goes on to resident_8006FB0C. Its
    // answer replaces the 7 at 0x800BF844 even when it is 0, and the sub-state still advances; a
    // nonzero answer also has its +0x5E cleared. With 0x800BF80A at 2 the chain is not even
    // called. With 0x800BF914 at 255 it is called but leaves +0x60 alone, unlike a refused value,
    // which writes -1.
    play({"stage-a",
          0x8012CF20,
          {self},
          {{trigger_byte, 2}, {progress_800BF80A, 1}, {progress_800BF80B, 90}, {word_800BF844, 7}, {other.u8(0x5E), 1}},
          {test_chain, runs}},
         {
             {"trigger 3", {trigger_byte, 3}, {}, trigger_calls, only({{byte_70, 1}, {sub_state, 1}})},
             {"trigger 2",
              {},
              {resident_8006FB0C, other},
              {test_chain, {resident_8006FB0C, self, 90}, trigger_calls},
              only({{byte_70, 1},
                    {sub_state, 1},
                    {variant_index, 2},
                    {half_60, 90},
                    {word_800BF844, other},
                    {other.u8(0x5E), 0},
                    {main_actor_record.s16(0x2E), 5825},
                    {main_actor_record.s16(0x36), 12412}})},
             {"resident_8006FB0C answering 0", {}, {}, {etc}, {{word_800BF844, 0}, {sub_state, 1}}},
             {"bits 0x8200 set", {half_17E, 0x200}, {}, {}, only()},
             {"0x800BF80A not 1", {progress_800BF80A, 2}, {}, {}, only()},
             {"0x800BF914 at 255", {progress_800BF914, 255}, {}, {test_chain}, only()},
         });
    // These values sit on the inner side of four edges: 89 and 92 bound one group, 102 and 104 the
    // other. The next loop takes their outer neighbours 88, 93, 101 and 105, so moving an edge by
    // one breaks one of the loops.
    for (const int passing : {89, 92, 102, 104})
        play({"stage-a", test_chain, {self}},
             {{"passes", {progress_800BF80B, passing}, {}, {}, only({{half_60, passing}, {variant_index, 2}}), 1}});
    for (const int failing : {88, 93, 101, 105})
        play({"stage-a", test_chain, {self}},
             {{"fails", {progress_800BF80B, failing}, {}, {}, only({half_60, -1}), 0}});
}

// An ended sequence takes variant 0 to 1, 2 to 3 and 4 to 5, while 3 stays 3; each returns to
// sub-state 0, where the next trigger is awaited.
TEST(SequencedObject, EndsItsSequences) {
    constexpr Place repeat_timer = self.s16(0x42);
    // Variant 2 repeats a call while its sequence runs. Step 1 loads the timer with 6 and moves to
    // step 2; each later run takes one off, and the run that brings 1 down to 0 makes the call and
    // reloads 6, so calls come six runs apart. The end test goes first: with +0x71 at 255 the
    // timer is not touched.
    play({"stage-a", 0x8012D060, {self}, {sub_state, 2}},
         {
             {"variant 0", {sequence_status_71, 255}, {}, {}, only({{variant_index, 1}, {sub_state, 0}})},
             {"variant 2",
              {{sequence_status_71, 255}, {variant_index, 2}, {step, 2}},
              {},
              {},
              only({{variant_index, 3}, {sub_state, 0}})},
             {"variant 3", {{sequence_status_71, 255}, {variant_index, 3}}, {}, {}, only({sub_state, 0})},
             {"variant 4",
              {{sequence_status_71, 255}, {variant_index, 4}},
              {},
              {},
              only({{variant_index, 5}, {sub_state, 0}})},
             {"arming", {{variant_index, 2}, {step, 1}}, {}, {}, only({{repeat_timer, 6}, {step, 2}})},
             {"counting", {{variant_index, 2}, {step, 2}, {repeat_timer, 2}}, {}, {}, only({repeat_timer, 1})},
             {"repeat call",
              {{variant_index, 2}, {step, 2}, {repeat_timer, 1}},
              {},
              {{resident_80074590, 8, 6, -30}},
              only({repeat_timer, 6})},
         });
    // Leaving sub-state 3 puts byte +0x00 back to 9, undoing the 2 that the 0x1F800207 case of
    // set-up stores. Variant 5 again passes 0 where the others pass 11. A nonzero step byte
    // suppresses both calls but not the return to sub-state 0.
    play({"stage-a", 0x8012D144, {self}, {{sub_state, 3}, {sequence_status_71, 255}}},
         {
             {"sequence running", {sequence_status_71, 0}, {}, {}, only()},
             {"ends",
              {},
              {},
              {{0x80041768, self, 11, 4}, {resident_80074590, 3, 0, 0}},
              only({{sub_state, 0}, {kind_active_byte, 9}})},
             {"ends in variant 5", {variant_index, 5}, {}, {{0x80041768, self, 0, 4}, resident_80074590}},
             {"ends with its step byte set", {step, 1}, {}, {}, only({{sub_state, 0}, {kind_active_byte, 9}})},
         });
}

TEST(SequencedObject, SmallActionAndTestRoutines) {
    constexpr Address spawn_orbiting_companion = 0x8012D398, resident_actor_alloc = 0x80072DDC;
    // The companion field starts out holding another record, so the failure case proves that a 0
    // from the allocator overwrites it. The result is then 0 and 0x8004D650 is not called; on
    // success it is 1.
    play({"stage-a",
          0x8012D298,
          {self},
          {{companion, third}, {self.u32(0xC0), linked_record}},
          {spawn_orbiting_companion, runs}},
         {
             {"keeps the companion",
              {},
              {resident_actor_alloc, other},
              {spawn_orbiting_companion, {resident_actor_alloc, self, 1, 3, 38}, {0x8004D650, 82, 1}},
              only({{companion, other}, {other.u32(0x1C), 0x8012CCD4}}),
              1},
             {"no companion", {}, {}, {spawn_orbiting_companion, resident_actor_alloc}, only({companion, 0}), 0},
             {.name = "resident_80051B04 on the linked record",
              .calls = {{resident_80051B04, linked_record, 27, 15}},
              .result = 1,
              .start = 0x8012D1C4},
             {.name = "resident_8004ED0C with 82", .calls = {{0x8004ED0C, 82, 4}}, .result = 1, .start = 0x8012D320},
         });
    // The halfword at +0x72 chooses whose byte is set: 0 means the object's own step, nonzero the
    // companion's +0x05. The value 0x100 has an empty low byte, so the whole halfword must be
    // tested. A null companion is skipped and the result stays 1.
    play({"stage-a", 0x8012D2DC, {self}, {companion, other}},
         {
             {"own step", {}, {}, {}, only({step, 1}), 1},
             {"companion's sub-state", {half_72, 0x100}, {}, {}, only({other.u8(5), 1}), 1},
             {"no companion", {{half_72, 1}, {companion, 0}}, {}, {}, only(), 1, {}},
         });
    constexpr Place ref_position_y = mem.s16(0x1F800162);
    // Result 2 needs both +0x29 at 129 and a height of at least -5500; -5501 gives 0. The 0x8200
    // bits win over that and give 3, although the other two conditions hold in that case. Bit
    // 0x8000 is used here and 0x200 in the trigger test, which covers both halves of the mask.
    play({"stage-a", 0x8012D344, {self}, {{main_actor_record.u8(0x29), 129}, {ref_position_y, -5500}}},
         {
             {.name = "+0x29 at 129", .result = 2},
             {.name = "bits 0x8200 set", .given = {half_17E, 0x8000}, .result = 3},
             {.name = "0x1F800162 at -5501", .given = {ref_position_y, -5501}, .result = 0},
             {.name = "other +0x29", .given = {main_actor_record.u8(0x29), 1}, .result = 0},
         });
}

TEST(OrbitingCompanion, FollowsOrOrbitsLinkedRecords) {
    constexpr Record parent = other, linked_dc = record(3), linked_d0 = record(4);
    constexpr Place radius = half_40;
    constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8;
    // The 1 in the middle of both position triples must not show up in a result: height comes from
    // the parent's +0x32, hence y at -70. Heading comes from the parent's +0x56.
    const Values scene{{main_state, 1},
                       {self.u32(0x10), parent},
                       {self.u32(0xC0), linked_record},
                       {parent.u32(0xDC), linked_dc},
                       {main_actor_record.u32(0xD0), linked_d0},
                       {parent.s16(0x56), 1000},
                       {parent.s16(0x32), -70},
                       {linked_dc.s32(0x2C), {500, 1, 600}},
                       {linked_d0.s32(0x2C), {50, 1, 60}}};
    // A nonzero answer from resident_80051B70 leaves state 0 in place, so set-up is tried again on
    // the next call. In the orbit 4096 stands for one: 10 * 2048 / 4096 = 5 gives x = 500 - 5 =
    // 495, while 10 * 1000 / 4096 = 2.44 must move z by 3 to 603, so cutting it to 2 fails. A turn
    // adds 112: 1000 becomes 1112, but 5032 + 112 = 5144 is held at 1000 + 4096 = 5096.
    play({"stage-a", 0x8012CCD4, {self}, scene, {{math::cos, 2048}, {math::sin, 1000}}},
         {
             {"resident_80051B70 answering nonzero",
              {main_state, 0},
              {resident_80051B70, 1},
              {resident_80051B70},
              only()},
             {"set up and run",
              {{main_state, 0}, {parent.u8(1), 1}},
              {},
              {{resident_80051B70, self, 27, 16}, {resident_800517F8, self}},
              only({{main_state, 1},
                    {byte_01, 1},
                    {linked_record.s16(0), {-45, 0, 40}},
                    {heading, 1000},
                    {x, 50},
                    {y, -70},
                    {z, 60}})},
             {"orbiting",
              {{sub_state, 1}, {radius, 10}},
              {},
              {{math::cos, 1000}, {math::sin, 1000}},
              only({{x, 495}, {z, 603}})},
             {"turns and widens", {{sub_state, 2}, {heading, 1000}}, {}, {etc}, {{heading, 1112}, {radius, 1}}},
             {"held at the parent's heading + 4096", {{sub_state, 2}, {heading, 5032}}, {}, {etc}, {heading, 5096}},
             {"finishing", {{sub_state, 3}, {parent.u8(1), 1}}, {}, {}, only({main_state, 3})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

}  // namespace
}  // namespace test::sequence_objects
