/*
 * Runs the guest handlers of two kinds of stage-a objects through their main states. The launched
 * object is spawned by 0x8012E61C, which installs the handler 0x8012E274; that handler sets it up,
 * moves it and ends it in main state 3. The sequence-gated object runs from 0x8012EA68, and its
 * variants take turns through the byte at 0x800BFA42. Its proximity step chooses a target height
 * and its animation step eases the current height towards it, so the two work together through
 * +0x66 and the contact mark at +0x29.
 */
#include "tests/overlays/stage-a/object-kinds/common.h"

namespace test::objects {
namespace {

constexpr Place object_gate_byte = mem.u8(0x1F800137), contact_mark = self.u8(0x29), gravity = self.s16(0x50),
                half_58 = self.s16(0x58);

TEST(LaunchedObject, IsSpawnedAndSetUp) {
    constexpr Address resident_actor_alloc_alt = 0x8007A980;
    // The variant is the low byte of the first argument: 0x102 leaves 2 at +0x03. The three packed
    // halves of the point are spread to +0x2E, +0x32 and +0x36, the upper halves of 16.16
    // coordinates. The answer is the new record, or 0 when none could be allocated.
    play({"stage-a",
          0x8012E61C,
          {0x102, self, record_2},
          {{record_2.s16(0), {1, 2, 3}}, {self.u8(0x2A), 4}, {self.s16(0x56), 5}}},
         {
             {"made",
              {},
              {resident_actor_alloc_alt, child},
              {{resident_actor_alloc_alt, 1, 2, 0}},
              only({{child.u32(0x1C), 0x8012E274},
                    {child.u32(0x10), self},
                    {child.u8(2), {91, 2}},
                    {child.u8(0x2A), 4},
                    {child.s16(0x2E), {1, 0, 2, 0, 3}},
                    {child.s16(0x56), 5}}),
              child},
             {"none allocated", {}, {}, {resident_actor_alloc_alt}, only(), 0},
         });
    // Shared by variants 1 to 3 and by the unknown one. Variant 0 gets other extents and no values
    // at +0x0B, +0x18 and +0x42.
    const Values arc_set_up{{kind_active_byte, 1},        {main_state, 1},      {byte_0B, 32},
                            {self.u32(0x18), 0x8011B654}, {self.s16(0x42), 30}, {halves_80_to_86, {25, 50, 25, 50}}};
    // When resident_80051B70 answers nonzero the main state stays 0, so the next pass tries the
    // set-up again. The steps at +0x48 and +0x4C fit the cosine and the negated sine shifted right
    // by 4: 160 gives 10, and -33 gives -3 because the shift rounds down. An unknown variant keeps
    // the speed and gravity it had.
    play({"stage-a",
          0x8012E274,
          {self},
          {{object_gate_byte, 1}, {self.u32(0xC0), record_2}, {mem.u32(0x800ECFB0), 12}},
          {{math::cos, 160}, {math::sin, 33}},
          {math::cos, math::sin}},
         {
             {"resident_80051B70 answering nonzero",
              {},
              {resident_80051B70, 1},
              {resident_80051B70},
              only({kind_active_byte, 1})},
             {"variant 0",
              {},
              {},
              {{resident_80051B70, self, 21, 3}, resident_8007778C},
              only({{kind_active_byte, 1},
                    {main_state, 1},
                    {self.u32(0x3C), 12},
                    {record_2.s16(0), -50},
                    {halves_80_to_86, {50, 100, 15, 55}},
                    {half_58, 3834},
                    {speed, 11520},
                    {halves_48_to_4C, {10, 0, -3}}})},
             {"variant 1",
              {variant, 1},
              {},
              {resident_8007778C},
              only({arc_set_up, {speed, 12032}, {halves_48_to_4C, {10, -228, -3}}, {gravity, 16}})},
             {"variant 2",
              {variant, 2},
              {},
              {resident_8007778C},
              {{speed, 12032}, {halves_48_to_4C, {10, -682}}, {gravity, 48}}},
             {"variant 3",
              {variant, 3},
              {},
              {resident_8007778C},
              {{speed, 12032}, {halves_48_to_4C, {10, -1364}}, {gravity, 80}}},
             {"unknown",
              {{variant, 4}, {gravity, 5}},
              {},
              {resident_8007778C},
              only({arc_set_up, {halves_48_to_4C, {10, 0, -3}}})},
         });
}

TEST(LaunchedObject, FliesUntilAResidentTestEndsIt) {
    constexpr Address resident_800495DC = 0x800495DC;
    // The delay is counted down before the object moves, and the object gate stops even that: 3
    // stays 3 with the gate set and becomes 2 without it. The counter at +0x60 goes from 160 to
    // 200 and then back to 0.
    constexpr Place delay = self.u8(0x2B), counter_60 = self.u8(0x60);
    // Expected when resident_800495DC ends an arc variant, and in main state 2. Variant 0, and an
    // ending by resident_8007778C, go without them.
    const Calls bursts{{0x800313A0, 2310, self + 0x2C, -30, self + 0x54}, {resident_80074590, 136, 25, -50}};
    const Values ended{{kind_active_byte, 2}, {main_state, 3}};
    // A step is speed times factor in 16.16: 4096 * 32 is 0x20000 and moves x by 2, 4096 * -48
    // moves z by -3. Gravity goes in before y moves: -228 + 16 is -212, which times 4096 is -13.25
    // and reads as -14 in the upper half. x and z are stored before resident_8007778C is called,
    // so they have moved even when its answer ends the object.
    play({"stage-a",
          0x8012E274,
          {self},
          {{main_state, 1}, {variant, 1}, {speed, 4096}, {halves_48_to_4C, {32, -228, -48}}, {gravity, 16}},
          {resident_8007778C, 1}},
         {
             {"object gate set", {{object_gate_byte, 1}, {delay, 3}}, {}, {resident_8007778C}, only()},
             {"delayed", {delay, 3}, {}, {resident_8007778C}, only({delay, 2})},
             {"arc variant",
              {counter_60, 160},
              {},
              // The step along x stays in a1 for resident_8004766C.
              {{resident_8007778C, self, with({a1, 4096 * 32})}, resident_8004766C, {resident_800495DC, self, 0, 0}},
              only({{halves_48_to_4C, {32, -212}}, {x, 2}, {y, -14}, {z, -3}, {half_58, -106}, {counter_60, 200}})},
             {"counter +0x60 wraps", {counter_60, 200}, {}, {etc}, {counter_60, 0}},
             {"variant 0",
              {variant, 0},
              {},
              {resident_8007778C, resident_8004766C, resident_800495DC, resident_800517F8},
              only({{x, 2}, {z, -3}})},
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {resident_8007778C}, ended},
             {"arc variant, resident_800495DC answers nonzero",
              {},
              {resident_800495DC, 1},
              {resident_8007778C, resident_8004766C, resident_800495DC, bursts},
              ended},
             {"variant 0, resident_800495DC answers nonzero",
              {variant, 0},
              {resident_800495DC, 1},
              {resident_8007778C, resident_8004766C, resident_800495DC},
              ended},
             {"main state 2", {main_state, 2}, {}, {bursts, resident_8007A624}, only(ended)},
             {.name = "reads the speed before each factor",
              .accesses = {etc, load(speed), load(self.s16(0x48)), load(self.s32(0x2C)), store(self.s32(0x2C)),
                           load(speed), load(self.s16(0x4C)), load(self.s32(0x34)), store(self.s32(0x34)),
                           resident_8007778C, etc}},
         });
}

constexpr Address proximity_step = 0x8012E82C, animation_step = 0x8012E6CC;
// In the sequence byte, 2 lets variant 1 begin, 4 is its turn, 6 and 8 are written by variants 1
// and 2 after their turns, and 128 means that the sequence is complete.
constexpr Place sequence_byte = mem.u8(0x800BFA42), activity_selector = self.u8(0x2A), current_height = self.s16(0x64),
                target_height = self.s16(0x66), scratch_1F80017C = mem.u16(0x1F80017C);

TEST(SequenceGatedObject, TakesItsTurnInTheSequence) {
    constexpr Address call_8007778C_if_active = 0x8012E168;
    constexpr Place half_68 = self.s16(0x68);
    // +0x68 grows by 409 a pass up to 4096: 3686 gives 4095 and needs another pass, 3687 gives
    // 4096. A countdown from 20 then runs before the sequence byte is written. Variant 2 writes 8,
    // counts down from 20 once more and writes 128. With 128 there, variant 2 goes straight from
    // set-up to main state 3, while variant 3 is still set up and takes no turn.
    play({"stage-a", 0x8012EA68, {self}},
         {
             {"set up",
              {{variant, 3}, {sequence_byte, 128}, {mem.u8(0x8014620B), 21}},
              {},
              {{0x80122C70, self, with({activity_selector, 0})}},
              only({{main_state, 1},
                    {kind_active_byte, 1},
                    {byte_0B, 32},
                    {self.u32(0x18), 0x80117628},
                    {current_height, {200, 200}},
                    {halves_80_to_86, {70, 140, 264, 664}},
                    {activity_selector, 21}})},
             {"finished before", {{variant, 2}, {sequence_byte, 128}}, {}, {}, only({main_state, 3})},
             {"outside the sequence",
              {{main_state, {1, 1}}, {variant, 3}, {sequence_byte, 8}},
              {},
              {proximity_step, animation_step, call_8007778C_if_active},
              only()},
             {"+0x68 grows", {{main_state, 2}, {half_68, 3686}}, {}, {resident_8007778C}, only({half_68, 4095})},
             {"+0x68 reaches 4096",
              {{main_state, 2}, {half_68, 3687}},
              {},
              {resident_8007778C},
              only({{half_68, 4096}, {countdown, 20}, {sub_state, 1}})},
             {"hands on",
              {{main_state, {2, 1}}, {variant, 1}, {countdown, 1}},
              {},
              {resident_8007778C},
              only({{countdown, 0}, {sequence_byte, 6}, {main_state, 3}})},
             {"the last",
              {{main_state, {2, 1}}, {variant, 2}, {countdown, 1}},
              {},
              {resident_8007778C},
              only({{countdown, 20}, {sequence_byte, 8}, {sub_state, 2}})},
             {"completes",
              {{main_state, {2, 2}}, {countdown, 1}},
              {},
              {resident_8007778C},
              only({{countdown, 0}, {sequence_byte, 128}, {main_state, 3}})},
         });
    // Main state 1 has to behave alike whether it is entered through the handler or directly at
    // 0x8012EE20. The sequence byte is compared for equality: variant 1 starts at 4 and keeps
    // waiting at 5.
    for (const Address start : {0x8012EA68, 0x8012EE20}) {
        play({"stage-a",
              start,
              {self},
              {{main_state, 1}, {variant, 1}, {contact_mark, 1}},
              {},
              {animation_step, call_8007778C_if_active}},
             {
                 {"before", {}, {}, {{proximity_step, self}}, only()},
                 {"begun", {sequence_byte, 2}, {}, {}, only({{contact_mark, 0}, {sub_state, 1}})},
                 {"not its turn", {{sub_state, 1}, {sequence_byte, 5}}, {}, {proximity_step}, only()},
                 {"its turn",
                  {{sub_state, 1}, {sequence_byte, 4}},
                  {},
                  {proximity_step},
                  only({{main_state, {2, 0}}, {contact_mark, 2}})},
             });
    }
}

TEST(SequenceGatedObject, TestsForContactWithTheMainActor) {
    constexpr Record main_actor{0x800E7E80};
    constexpr Place main_actor_y = main_actor.s16(0x32), proximity_sub_state = self.u8(7);
    // The object stays at 0, so the main actor's coordinates are the differences. 30 and -40 give
    // 900 + 1600 = 2500, whose root 50 just fits the radius of 50.
    const Values within_radius{{main_actor.s16(0x2E), {30, 0, 0, 0, -40}},
                               {main_actor.s16(0x80), {50, 0, 10, 30}},
                               {self.s16(0x84), {264, 664}}};
    const Values beyond_radius{main_actor.s16(0x80), 49};
    // Both ends of the band belong to it: -874 and 420 answer 1, -875 and 421 answer 0. A miss
    // leaves the contact mark as it was.
    play({"stage-a", 0x8012ED44, {self}, within_radius},
         {
             {"smallest y in the band", {main_actor_y, -874}, {}, {{math::isqrt, 2500}}, only({contact_mark, 128}), 1},
             {"largest y in the band", {main_actor_y, 420}, {}, {etc}, {}, 1},
             {"y one less", {main_actor_y, -875}, {}, {etc}, only(), 0},
             {"y one more", {main_actor_y, 421}, {}, {etc}, only(), 0},
             {"too far", beyond_radius, {}, {etc}, only(), 0},
         });
    // The target height starts at 1, which no case expects, so that a store of 0 shows too.
    // Contact keeps the mark 128 for a countdown from 30 and then clears it. Mark 2 found in
    // proximity sub-state 1 leads to sub-state 2 with a countdown from 40. Both ways end with the
    // mark and the sub-state at 0, ready for the next test.
    play({"stage-a", proximity_step, {self}, {within_radius, {target_height, 1}}},
         {
             {"contact, variant below 3",
              {variant, 2},
              {},
              {etc},
              only({{contact_mark, 128}, {countdown, 30}, {proximity_sub_state, 1}, {target_height, 600}})},
             {"contact, variant 3 or more", {variant, 3}, {}, {etc}, {target_height, 700}},
             {"mark 1", {beyond_radius, {contact_mark, 1}}, {}, {etc}, {target_height, 300}},
             {"mark 2", {beyond_radius, {contact_mark, 2}}, {}, {etc}, {target_height, 0}},
             {"no mark, height 200", {beyond_radius, {scratch_1F80017C, 15}}, {}, {etc}, only({target_height, 200})},
             {"no mark, height 150",
              {beyond_radius, {scratch_1F80017C, 12}, {variant, 1}},
              {},
              {etc},
              only({target_height, 150})},
             {"hold ends",
              {{proximity_sub_state, 1}, {contact_mark, 128}, {countdown, 1}},
              {},
              {},
              only({{countdown, 0}, {contact_mark, 0}, {proximity_sub_state, 0}})},
             {"cool-down",
              {{proximity_sub_state, 1}, {contact_mark, 2}},
              {},
              {},
              only({{target_height, 0}, {countdown, 40}, {proximity_sub_state, 2}})},
             {"cool-down ends",
              {{proximity_sub_state, 2}, {contact_mark, 2}, {countdown, 1}},
              {},
              {},
              only({{countdown, 0}, {contact_mark, 0}, {proximity_sub_state, 0}})},
         });
}

TEST(SequenceGatedObject, StepsItsCountersAndEasesItsHeight) {
    constexpr Place counters = self.u8(0x60);
    // The height closes a sixteenth of its gap, or an eighth under mark 128: from 200 towards 600
    // that is 25 or 50. A gap of -1 still moves it by -1, as an arithmetic shift rounds down, so
    // 199 is reached. +0x84 and +0x86 follow at height + 64 and height + 464: 225 gives 289 and
    // 689. The counters at +0x61 and +0x62 stand still in the case where 0x1F80017C is 0.
    play({"stage-a", animation_step, {self}, {{current_height, {200, 600}}, {mem.s16(0x1F8000F2), 100}}},
         {
             {"steps",
              {contact_mark, 1},
              {},
              {},
              only({{counters, {64, 0, 0, 1}},
                    {current_height, 225},
                    {self.s16(0x84), {289, 689}},
                    {self.s16(0x56), -100}})},
             {"counter +0x61 steps",
              {{counters, {128, 64, 4, 7}}, {scratch_1F80017C, 1}, {contact_mark, 128}},
              {},
              {},
              {{counters, {0, 128, 5, 8}}, {current_height, 250}}},
             {"wraps",
              {{counters, {128, 128, 5, 8}}, {scratch_1F80017C, 1}, {contact_mark, 2}, {target_height, 199}},
              {},
              {},
              {{counters, {0, 0, 0, 0}}, {current_height, 199}}},
         });
}

}  // namespace
}  // namespace test::objects
