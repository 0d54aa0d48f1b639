/*
 * Plays routines of the stage-a overlay by address, with chosen memory, arguments and answers to
 * the calls they make, and checks the calls, the memory and the result. A case lays its given
 * values over those of its scene, so it names just what differs. The earlier tests cover range,
 * aim, movement and spawning; the later ones an attached object that rides on its parent, hands it
 * over, detaches and flies. The two meet in memory: the hand-over writes the state bytes from
 * which the sub-state sequence starts, and detaching sets the +0x5E it waits for.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), part_0 = record(2), part = record(3),
                 main_actor_record{0x800E7E80};

constexpr Address resident_actor_alloc = 0x80072DDC, resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40,
                  resident_80077CFC = 0x80077CFC;
constexpr Address resident_8007778C = 0x8007778C, resident_80074590 = 0x80074590, resident_800315D4 = 0x800315D4,
                  resident_turn_direction = 0x80077768;
constexpr Address resident_8004766C = 0x8004766C, animation_set = 0x80149588;

constexpr Place run_gate = self.u8(1), variant = self.u8(3), sub_state = self.u8(6), heading = self.s16(0x56);
// These are the upper halves of the 16.16 words at +0x2C, +0x30 and +0x34, so a word of 0x10000 at
// +0x2C reads as x = 1.
constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), speed = self.s16(0x44);
constexpr Place distance = self.s16(0x70), vertical_level = self.s16(0x7A), direction_byte = self.u8(0xBE);
constexpr Place ref = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162), scratch_code_byte = mem.u8(0x1F800207);
constexpr Place flag_halfword = main_actor_record.u16(0x17E);

// Ref less placed is (30, -50, -40). Over x and z that makes 30² + 40² = 2500 with root 50, hence
// the isqrt(2500) and atan2(-50, 50) expected below.
const Values placed = {{x, 100}, {y, 200}, {z, 300}}, ref_near = {ref, {130, 150, 260}};

TEST(ThirdGroupRangeAimAndReachTests, AimsByElevation) {
    // The first number is the angle once 1024 has been added, so the scene answers atan2 with 1024
    // less. The pairs stand on both sides of each limit, as 509 and 510 do. The -1 belongs with
    // the largest angles, entry 11, so a plain signed comparison with 510 would fail.
    for (const auto& [angle, entry] :
         {std::pair{509, 7}, {510, 8}, {849, 8}, {850, 9}, {1190, 9}, {1191, 10}, {1530, 10}, {1531, 11}, {-1, 11}}) {
        play({"stage-a", 0x8013731C, {self}, {placed, ref_near}, {math::atan2, angle - 1024}},
             {{"entry by elevation",
               {},
               {},
               {{math::isqrt, 2500}, {math::atan2, -50, 50}, {resident_80077C40, self, animation_set, entry}}}});
    }
}

TEST(ThirdGroupRangeAimAndReachTests, FindsTheDistanceBand) {
    // The limits 1600, 720 and 640 belong to the nearer band. A root of 40000 does not fit the
    // signed halfword at +0x70 and reads back as -25536, so it counts as 640 or less and gives 2,
    // not -1.
    for (const auto& [root, band] :
         {std::pair{1601, -1}, {1600, 0}, {721, 0}, {720, 1}, {641, 1}, {640, 2}, {40000, 2}}) {
        play({"stage-a", 0x80137500, {self}, {placed, ref_near}, {math::isqrt, root}},
             {{"band", {}, {}, {{math::isqrt, 2500}}, only({distance, root}), band}});
    }
    // Either condition returns 0 before isqrt is called and leaves the old distance in place. By
    // the result alone, a caller cannot tell this 0 from the band 721 to 1600.
    play({"stage-a", 0x80137500, {self}}, {
                                              {"main actor bits set", {flag_halfword, 0x200}, {}, {}, only(), 0},
                                              {"other +0x2A", {self.u8(0x2A), 1}, {}, {}, only(), 0},
                                          });
    // The differences go in as z, then x: 260 - 300 = -40 and 130 - 100 = 30. The angle 70 is
    // negated before it is passed on, and an answer of -1 comes back as 1, so the result says
    // whether to turn and not which way.
    play({"stage-a",
          0x80137898,
          {self},
          {placed, ref_near, {heading, 9}},
          {{math::atan2, 70}, {resident_turn_direction, -1}}},
         {{"turn needed", {}, {}, {{math::atan2, -40, 30}, {resident_turn_direction, -70, 9, 0}}, only(), 1}});
}

TEST(ThirdGroupRangeAimAndReachTests, ReadsRefPositionInTheOrderOfItsSteps) {
    constexpr Place ref_z = mem.s16(0x1F800164);
    play({"stage-a", 0x8013731C, {self}, {placed, ref_near}},
         {{.name = "aims",
           .accesses = {load(ref), load(x), load(ref_z), load(z), load(ref_y), load(y), math::isqrt, etc}}});
    // the facing test's two differences, z first as a0
    play({"stage-a", 0x80137898, {self}, {placed, ref_near}},
         {{.name = "faces",
           .accesses = {load(flag_halfword), load(ref_z), load(z), load(ref), load(x), math::atan2, etc}}});
}

TEST(ThirdGroupRangeAimAndReachTests, CallsResident8007778COnlyWithinTheVariantsLimits) {
    const Calls the_call = {{resident_8007778C, self}};
    // The limits include their end values: x 9200 passes and 9199 does not. A refusal returns 0
    // without the call, while a pass hands back the callee's own answer, here 5. Variant 4 still
    // passes with the code byte and ref x at 0, so neither limits it.
    play({"stage-a", 0x80137920, {self}, {{scratch_code_byte, 10}, {ref, {9200, -5500}}}, {resident_8007778C, 5}},
         {
             {"variant 0", {}, {}, the_call, only(), 5},
             {"x below 9200", {ref, 9199}, {}, {}, only(), 0},
             {"variant 1, code 11", {{variant, 1}, {scratch_code_byte, 11}}, {}, {}, only(), 0},
             {"variant 2", {{variant, 2}, {scratch_code_byte, 11}}, {}, the_call},
             {"variant 2, y below -5500", {{variant, 2}, {ref_y, -5501}}, {}, {}},
             {"variant 3", {{variant, 3}, {scratch_code_byte, 7}}, {}, the_call},
             {"variant 3, code 6", {{variant, 3}, {scratch_code_byte, 6}}, {}, {}},
             {"variant 4 and above", {{variant, 4}, {scratch_code_byte, 0}, {ref, 0}}, {}, the_call},
         });
}

TEST(ThirdGroupRangeAimAndReachTests, ReachTestByTheMainActorsBytes) {
    constexpr Place value_176 = main_actor_record.u8(0x176);
    // The distance limit is inclusive and depends on +0x176: 1000, but 600 for the values 6 to 8,
    // with 5 and 9 pinning both ends of that range. The 2 given to +0x146 is nonzero with bit 0
    // clear, so a test of the whole byte would fail.
    play({"stage-a", 0x80137A90, {self}, {{main_actor_record.u8(0x146), {1, 1}}, {distance, 1000}, {value_176, 5}}},
         {
             {.name = "1000", .result = 1},
             {.name = "beyond 1000", .given = {distance, 1001}, .result = 0},
             {.name = "600 for 6 to 8", .given = {{value_176, 6}, {distance, 600}}, .result = 1},
             {.name = "beyond 600", .given = {{value_176, 8}, {distance, 601}}, .result = 0},
             {.name = "1000 again", .given = {value_176, 9}, .result = 1},
             {.name = "+0x147 equals +0xBE", .given = {direction_byte, 1}, .result = 0},
             {.name = "bit 0 of +0x146 clear", .given = {main_actor_record.u8(0x146), 2}, .result = 0},
             {.name = "+0x5E set", .given = {self.u8(0x5E), 1}, .result = 0},
         });
}

TEST(ThirdGroupMovement, MovesAndReportsItsLimit) {
    constexpr Address resident_8004954C = 0x8004954C;
    const Calls after_move = {{0x80049250, self, 0, 530}, {0x80049674, self}};
    // With the three direction values at 0 the move leaves x at 0, so the result rests on the
    // anchor at +0x7C and +0x7E. At 512 it is 0; with 1 more in +0x7E the sum of squares is 262145
    // against 262144 and it is 1, a step that a whole-number root would lose.
    const Values anchor_variant = {{variant, 3}, {self.s16(0x48), {0, 0, 0}}};
    // The direction values are multiplied by the speed, and y gains 8 whole units more: 2 * 10 +
    // 0x80000 = 0x80014. The low halfword of resident_8004954C's answer is sign-extended, so
    // 0x1FFFF becomes -1. A set direction byte turns the speed to -10 and takes 2048 from the
    // heading, 5000 to 2952. The last case reports 0 for the same reason: the anchor lies beyond
    // the limit, but -10 * -513 is positive, so the object is heading back to it.
    play({"stage-a", 0x801375D4, {self}, {{speed, 10}, {self.s16(0x48), {1, 2, 3}}, {mem.u16(0x1F8001A0), 5000}}},
         {
             {"forward",
              {},
              {resident_8004954C, 0x1FFFF},
              {{resident_8004766C, self, 20, 30}, {resident_8004954C, self, 300, 300}, after_move},
              only({{self.s32(0x2C), {10, 0x80014, 30}}, {self.s16(0x60), 5000}, {heading, 5000}}),
              -1},
             {"direction byte set",
              {direction_byte, 1},
              {},
              {resident_8004766C, {resident_8004954C, self, 300}, after_move},
              {{self.s32(0x2C), -10}, {heading, 2952}},
              0},
             {"speed 0", {speed, 0}, {}, {resident_8004766C, {resident_8004954C, self, -300}, after_move}},
             {"anchor 512 away", {anchor_variant, {self.s16(0x7C), -512}}, {}, {resident_8004766C, after_move}, {}, 0},
             {"anchor beyond 512",
              {anchor_variant, {self.s16(0x7C), -512}, {self.s16(0x7E), 1}},
              {},
              {resident_8004766C, after_move},
              {},
              1},
             {.name = "speed times dx not negative",
              .given = {anchor_variant, {self.s16(0x7C), -513}, {direction_byte, 1}},
              .result = 0},
         });
}

TEST(ThirdGroupMovement, ReadsItsSpeedFirstAndScratchHeadingOnce) {
    constexpr Place scratch_heading = mem.u16(0x1F8001A0);
    // The scratchpad heading is loaded after 0x80049674 returns, so a value that call leaves there
    // is the one used. One load serves both +0x60 and the heading, while the direction byte is
    // loaded again between the two stores.
    play({"stage-a", 0x801375D4, {self}, {{speed, 10}, {direction_byte, 1}, {scratch_heading, 5000}}},
         {{.name = "direction byte set",
           .accesses = {load(speed), load(direction_byte), etc, 0x80049674, load(scratch_heading),
                        store(self.s16(0x60), 5000), load(direction_byte), store(heading, 2952), etc}}});
}

TEST(ThirdGroupEmitters, PlaceARecordAheadAndStartByKind) {
    constexpr Address resident_8003116C = 0x8003116C, spawn_effect_record = 0x8011BD98;
    constexpr Place scratch_1F80017C = mem.u16(0x1F80017C);
    const Values placed_with_parts = {placed,
                                      {run_gate, 1},
                                      {vertical_level, -7},
                                      {self.u32(0xC0), part_0},
                                      {self.u32(0xD4), part},
                                      {part_0.s32(0x30), 44},
                                      {part.s32(0x2C), {1, 2, 3}}};
    // The offset of 120 is scaled by a cosine and sine where 4096 stands for 1. For z the product
    // is negated before the shift: -120 >> 12 is -1, so 5 becomes 4, while shifting first would
    // leave 5. The height is replaced by the 44 from part_0. The scratch value 8 has its low three
    // bits clear, 12 does not.
    play({"stage-a",
          0x801379BC,
          {self},
          {placed_with_parts, {scratch_1F80017C, 8}},
          {{resident_8003116C, other}, {math::cos, 4096}, {math::sin, 1}}},
         {
             {"120 ahead",
              {other.s16(0x2C), {5, 5, 5}},
              {},
              {{resident_8003116C, 2319, self + 0x2C, -10}, math::cos, math::sin},
              only({{other.s16(0x2C), {125, 44, 4}}, {other.s32(0x54), -7}})},
             {"no record comes back", {}, {resident_8003116C, 0}, {resident_8003116C}, only()},
             {"low three bits of 0x1F80017C set", {scratch_1F80017C, 12}, {}, {}},
             {"+1 clear", {run_gate, 0}, {}, {}},
         });
    const Calls at_the_object = {{spawn_effect_record, 8, halves({100, -7, 300}), 10, self},
                                 {resident_80074590, 7, 7, -40}};
    // Kinds 0 and 3 draw on the record at +0xD4 as well as the object: kind 0 takes its height, 2,
    // and kind 3 its x and z, 1 and 3. Kind 0 passes 16.16 words, whose lower halves are left
    // unchecked by `any`.
    play({"stage-a", 0x80137B18, {self, 5}, placed_with_parts},
         {
             {"kind 0",
              {a2, 0},
              {},
              {{resident_80074590, 27, 0, 0}, {resident_800315D4, halves({any, 100, any, 2, any, 300})}}},
             {"kind 1", {a2, 1}, {}, at_the_object},
             {"kind 2", {a2, 2}, {}, at_the_object},
             {"kind 3",
              {a2, 3},
              {},
              {{spawn_effect_record, 8, halves({1, -7, 3}), 16, self}, {resident_80074590, 7, 7, -40}}},
             {"kind 4", {a2, 4}, {}, {}},
             {"+1 clear", {{a2, 0}, {run_gate, 0}}, {}, {}},
         });
}

TEST(ThirdGroupCopySpawner, CopiesTheCallerAndClearsTheWord40OfEachPartRecord) {
    // The 0xEE fill makes the zeros stored around the heading at +0x54 visible. The list at +0xC0
    // marks where the clearing stops: part is its sixth entry and must be cleared, self is the
    // seventh and must keep its 1.
    const Values given = {placed,
                          {variant, 2},
                          {heading, 77},
                          {self.u8(0xD), 4},
                          {self.u8(0x18), {1, 2, 3}},
                          {self.u8(0x2A), 9},
                          {mem.u32(0x800ECFB4), {23, 24}},
                          fill(other + 0x54, 6, 0xEE),
                          {other.u32(0xC0), {part_0, part_0, part_0, part_0, part_0, part, self}},
                          {part_0.u32(0x40), 1},
                          {part.u32(0x40), 1},
                          {self.u32(0x40), 1}};
    const Values installed = {other.u32(0x1C), 0x801356F8};
    // The behaviour is installed before resident_800519E0 is asked, so a failed set-up leaves a
    // record that can still run; its main state 3 is the one handed to 0x8007A624. A good copy
    // starts in main state 2 with 255 at +5, and its position is written as whole words, with the
    // fractions at 0.
    play({"stage-a", 0x801371CC, {self}, given, {resident_actor_alloc, other}},
         {
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
             {"resident_800519E0 answering nonzero",
              {},
              {resident_800519E0, 1},
              {resident_actor_alloc, resident_800519E0},
              only({installed, {other.u8(4), 3}}),
              0},
             {"spawned",
              {},
              {},
              {{resident_actor_alloc, self, 3, 2, 95},
               {resident_800519E0, other, 18, 23, 0x8014175C},
               {resident_80077C40, other, animation_set, 25}},
              only({installed,
                    {other.u8(3), {2, 2, 255}},
                    {other.u8(0xD), 4},
                    {other.u8(0x18), {1, 2, 3}},
                    {other.u8(0x2A), 9},
                    {other.s16(0x2C), {0, 100, 0, 200, 0, 300}},
                    {other.u32(0x3C), 24},
                    {other.s16(0x40), 15},
                    {other.s16(0x54), {0, 77, 0}},
                    {part_0.u32(0x40), 0},
                    {part.u32(0x40), 0}}),
              1},
         });
}

TEST(ThirdGroupSubStateSequence, StepsUntilItsByte5EIsSet) {
    const Calls start_calls = {{resident_80074590, 143, 0, 0}, {resident_80077CFC, self, animation_set, 22, 4}};
    // Two entry points share the start calls: 0 leads to 1 and 128 to 129, but just 0 also calls
    // 0x80026100 and clears bit 0x40 of +0x1B, so 0xFF becomes 0xBF. Sub-state 1 does nothing
    // more, while 129 waits for +0x5E and then returns the object to main state 1. The level
    // stored there comes from 0x1F8001A4, which 0x8012DE84 fills during its call.
    play({"stage-a", 0x80137780, {self}, {{self.u8(4), {2, 1}}, {self.u8(0x1B), 0xFF}, {y, -9}}},
         {
             {"from sub-state 0",
              {},
              {},
              {{0x80026100, 12}, start_calls},
              only({{self.u8(0x1B), 0xBF}, {self.u8(0x46), 1}, {sub_state, 1}})},
             {"from sub-state 128", {sub_state, 128}, {}, start_calls, only({{self.u8(0x46), 1}, {sub_state, 129}})},
             {"sub-state 1 does nothing", {sub_state, 1}, {}, {}, only()},
             {"awaits +0x5E", {sub_state, 129}, {}, {}, only()},
             {"finish",
              {{sub_state, 129}, {self.u8(0x5E), 1}},
              {0x8012DE84, sets({mem.s16(0x1F8001A4), -44}, 0)},
              {{resident_80077CFC, self, animation_set, 0, 8}, {0x8012DE84, self, -9}},
              only({{self.u8(4), {1, 0, 3}}, {self.u8(0xBF), 1}, {self.s16(0x40), 60}, {vertical_level, -44}})},
         });
}

TEST(ThirdGroupSubStateSequence, ReadsTheScratchpadLevelBeforeItsClosingStores) {
    play({"stage-a",
          0x80137780,
          {self},
          {{sub_state, 129}, {self.u8(0x5E), 1}},
          {0x8012DE84, sets({mem.s16(0x1F8001A4), -44}, 0)}},
         {{.name = "finish",
           .accesses = {etc, 0x8012DE84, load(mem.s16(0x1F8001A4), -44), store(sub_state, 3), store(self.u8(4), 1),
                        store(self.u8(5), 0), store(self.s16(0x40), 60), store(vertical_level, -44), etc}}});
}

// ---- the attached object: `self`, on its parent `other` ----

constexpr Address attached_object_behaviour = 0x80137C5C, resident_80077E7C = 0x80077E7C,
                  resident_800517F8 = 0x800517F8;
constexpr Record linked_record = record(3), parent_linked_record = record(2);
constexpr Place main_state = self.u8(4), state_2_sub_state = self.u8(5), state_2_step = self.u8(6),
                parent = self.u32(0x10), flight_countdown = self.s16(0x40), velocity_scale = self.s16(0x44);

// The two +0x10 words point at each other, and detaching has to clear both. The position comes
// from the parent's linked record as whole numbers in words, so its 1, 2 and 3 end up in the
// halfwords x, y and z.
const Values on_parent = {{parent, other},
                          {other.u32(0x10), self},
                          {self.u32(0xC0), linked_record},
                          {other.u32(0xC0), parent_linked_record},
                          {parent_linked_record.s16(0xC), 6},
                          {parent_linked_record.s32(0x2C), {1, 2, 3}},
                          {other.u8(1), 1},
                          {other.u8(0x2A), 9},
                          {other.s16(0x56), 4},
                          {other.s16(0x60), 5},
                          {other.u8(0xBE), {7, 8}}};
const Values followed = {
    {x, 1}, {y, 2}, {z, 3}, {heading, 4}, {self.s16(0x60), 5}, {linked_record.s16(0xC), 6}, {self.u8(0xBE), {7, 8}}};
const Values parted = {{parent, 0}, {other.u32(0x10), 0}, {other.u8(0x5E), 1}, {self.u8(0x2A), 9}, {heading, 4}};
const Calls closing_calls = {{resident_80077E7C, self}, {resident_800517F8, self}};

TEST(AttachedObject, IsSpawnedAndRidesOnItsParent) {
    constexpr Address resident_80051B70 = 0x80051B70;
    // The new record takes the caller's variant with 0x80 set, 2 becoming 0x82. Neither +0x10 word
    // is written here: the caller gets the address back, and the third group's set-up stores it in
    // its own +0x10.
    play({"stage-a", 0x80138398, {self}, {variant, 2}},
         {
             {"none allocated", {}, {}, {{resident_actor_alloc, self, 1, 2, 95}}, only(), 0},
             {"spawned",
              {},
              {resident_actor_alloc, other},
              {resident_actor_alloc},
              only({{other.u32(0x1C), attached_object_behaviour}, {other.u8(3), 0x82}}),
              other},
         });
    const Values attached = {{main_state, 1}, {self.u8(0x47), 1}, {self.u8(0x2B), 5}};
    const Values passed_on = {followed, {other.u8(0x47), 1}, {other.u8(0x2B), 5}};
    // Set-up goes on to follow the parent in the same run, so its case expects `followed` as well.
    // When the parent's +1 is clear the position is still copied, but the object's +1 stays clear
    // and the closing calls are left out. The object's +0x47 is cleared with or without a parent,
    // so a set byte is handed up once.
    play({"stage-a", attached_object_behaviour, {self}, on_parent},
         {
             {"resident_80051B70 answering nonzero",
              {},
              {resident_80051B70, 1},
              {resident_80051B70},
              only({main_state, 1})},
             {"set up",
              {mem.u32(0x800ECFB8), 24},
              {},
              {{resident_80051B70, self, 23, 18}, closing_calls},
              only({followed,
                    {self.u8(0), {1, 1}},
                    {main_state, 1},
                    {self.u8(0xD), 4},
                    {self.u32(0x3C), 24},
                    {linked_record.u8(0x3F), 0xFD},
                    {self.s16(0x80), {120, 240, 140, 160}}})},
             {"follows its parent", attached, {}, closing_calls, only({passed_on, {run_gate, 1}, {self.u8(0x47), 0}})},
             {"parent's +1 clear", {attached, {other.u8(1), 0}}, {}, {}, only({passed_on, {self.u8(0x47), 0}})},
             {"without a parent", {attached, {parent, 0}}, {}, {}, only({self.u8(0x47), 0})},
             {"sub-state 11 ends it", {main_state, {2, 11}}, {}, {}, only({main_state, 3})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
         });
    play({"stage-a", 0x8013829C, {self}, {on_parent, attached}},
         {{"follows", {}, {}, closing_calls, only({passed_on, {run_gate, 1}})}});
}

TEST(AttachedObject, HandsItsParentOver) {
    const Values handed_over = {
        {state_2_step, 1}, {self.s16(0x84), {160, 180}}, {self.u8(0xD), 4}, {linked_record.u8(0x3F), 3}};
    // The values 2, 1 and 128 go into the parent's +4 to +6, where the sub-state sequence starts
    // without its first call and then waits for the +0x5E that detaching sets. The parent's
    // heading is read after the link is cleared, so its address has to be kept. The closing calls
    // of the detaching case follow a nonzero answer from resident_8007778C; in the cases where it
    // answers 0 they are missing.
    play({"stage-a", attached_object_behaviour, {self}, {on_parent, {main_state, {2, 1}}, {self.u8(0x2B), 5}}},
         {
             {"hand-over",
              {},
              {},
              closing_calls,
              only({handed_over, followed, {run_gate, 1}, {other.u8(0), 2}, {other.u8(4), {2, 1, 128}}})},
             {"hand-over without a parent", {parent, 0}, {}, {}, only(handed_over)},
             {.name = "detaches",
              .given = {state_2_step, 2},
              .answers = {resident_8007778C, 1},
              .calls = {{resident_8007778C, self}, closing_calls},
              .holds = only({parted, {state_2_step, 3}}),
              // the parent's +0x2A is read before either link is cleared
              .accesses = {etc, load(other.u8(0x2A), 9), store(other.u32(0x10), 0), store(other.u8(0x5E), 1),
                           store(self.u8(0x2A), 9), store(parent, 0), load(state_2_step), store(state_2_step, 3),
                           load(other.u16(0x56)), store(heading), etc}},
             {"detaches without a parent",
              {{state_2_step, 2}, {parent, 0}, {heading, 1}},
              {},
              {resident_8007778C},
              only({state_2_step, 3})},
             {"step 3", {state_2_step, 3}, {}, {resident_8007778C}, only()},
         });
}

TEST(AttachedObject, IsLaunchedAndFlies) {
    constexpr Address resident_800495DC = 0x800495DC;
    constexpr Place velocity = self.s16(0x48), velocity_y = self.s16(0x4A);
    const Values launched = {{state_2_step, 1}, {flight_countdown, 20}, {velocity_scale, 4096}};
    const Values flying = {launched, {velocity, {1, 2, 3}}};
    // The direction result picks the sign before the shift by 12: with a cosine of 1, 256 >> 12 is
    // 0 but -256 >> 12 is -1. In flight velocity y gains 48 a run, 2 to 50, and is held at 4096.
    // resident_800495DC is asked once the countdown stands at 0, and a nonzero answer ends the
    // flight before the 48 is added. The effect calls at the end need +1 set.
    play({"stage-a",
          attached_object_behaviour,
          {self},
          {on_parent, {main_state, {2, 2}}, {self.u8(0x2B), 5}},
          {{math::cos, 1}, {math::sin, 4096}}},
         {
             {"direction result 0",
              {},
              {resident_8007778C, 1},
              {resident_8007778C, closing_calls, {resident_turn_direction, 80, 4, 0}, {math::cos, 4}, {math::sin, 4}},
              only({parted, launched, {velocity, {0, -512, -256}}})},
             {.name = "direction result nonzero",
              .given = {state_2_sub_state, 0},
              .answers = {resident_turn_direction, 1},
              .holds = {velocity, {-1, -512, 256}}},
             {.name = "without a parent",
              .given = {{parent, 0}, {heading, 1}},
              .holds = only({launched, {velocity, {0, -512, -256}}})},
             {"flight",
              flying,
              {},
              {resident_8007778C, {resident_8004766C, self, 4096, 12288}},
              only({{self.s32(0x2C), {4096, 8192, 12288}},
                    {self.s16(0x58), 384},
                    {flight_countdown, 19},
                    {velocity_y, 50}})},
             {"velocity y held at 4096",
              {flying, {flight_countdown, 0}, {velocity_y, 4090}},
              {},
              {etc, {resident_800495DC, self, 90, 90}},
              {{velocity_y, 4096}, {main_state, 2}}},
             {"the flight ends",
              {flying, {flight_countdown, 0}, {run_gate, 1}},
              {resident_800495DC, 1},
              {etc, {resident_80074590, 27, 0, 0}, {resident_800315D4, self + 0x2C}},
              {main_state, 3}},
             {"the flight ends, +1 clear",
              {flying, {flight_countdown, 0}},
              {resident_800495DC, 1},
              {etc, resident_800495DC},
              {{main_state, 3}, {velocity_y, 2}}},
         });
}

TEST(AttachedObject, MarksItsStoresAtTheirOwnInstructions) {
    play({"stage-a", 0x80138398, {self}}, {{.name = "spawned",
                                            .answers = {resident_actor_alloc, other},
                                            .stores = {{other.u32(0x1C), attached_object_behaviour, marked(0x801383C8)},
                                                       {other.u8(3), 0x80, marked(0x801383D8)}}}});
    // The behaviour shows the object at 0x80137E8C and this routine at 0x80138374, so each holds
    // its own copy of these steps and a change to one leaves the other as it was.
    play({"stage-a", 0x8013829C, {self}, {on_parent, {main_state, 1}}},
         {{.name = "follows",
           .accesses = {etc, store(other.u8(0x2B), 0, marked(0x80138360)), load(other.u8(1)),
                        store(run_gate, 1, marked(0x80138374)), etc}},
          // past the copy of +0x47 and +0x2B that only an attached object makes, to the block that shows it
          {.name = "follows while released",
           .given = {main_state, 2},
           .accesses = {etc, load(main_state), load(other.u8(1)), store(run_gate, 1, marked(0x80138374)), etc}}});
    // A store that changes nothing still counts here: without a parent the link is set to 0 again,
    // which `only` in the tests above passes over. The held velocity shows as two stores, 4090 +
    // 48 = 4138 and then 4096 over it.
    play({"stage-a", attached_object_behaviour, {self}, on_parent},
         {
             {.name = "follows its parent",
              .given = {main_state, 1},
              .accesses = {etc, store(run_gate, 1, marked(0x80137E8C)), etc,
                           store(self.u8(0x47), 0, marked(0x80137EA4))}},
             // the finish of sub-state 11 shares the block that ends the flight
             {.name = "sub-state 11 ends it",
              .given = {main_state, {2, 11}},
              .stores = {{main_state, 3, marked(0x8013824C)}}},
             // the parent is shown from a block of its own, once the position has been copied
             {.name = "hand-over",
              .given = {main_state, {2, 1}},
              .accesses = {etc, store(self.u8(0xBF), 8, marked(0x80137FFC)), load(main_state), load(other.u8(1)),
                           store(run_gate, 1, marked(0x8013803C)), etc}},
             // without a parent, the stores to it and from it are left out and the object's own keep their marks
             {.name = "hand-over without a parent",
              .given = {{main_state, {2, 1}}, {parent, 0}},
              .stores = {{self.s16(0x84), 160, marked(0x80137F3C)},
                         {self.s16(0x86), 180, marked(0x80137F48)},
                         {self.u8(0xD), 4, marked(0x80137F54)},
                         {linked_record.u8(0x3F), 3, marked(0x80137F5C)},
                         {state_2_step, 1, marked(0x80137F6C)}}},
             {.name = "detaches without a parent",
              .given = {{main_state, {2, 1}}, {state_2_step, 2}, {parent, 0}},
              .stores = {{parent, 0, marked(0x80138058)}, {state_2_step, 3, marked(0x80138060)}}},
             {.name = "launched without a parent",
              .given = {{main_state, {2, 0}}, {parent, 0}},
              .accesses = {etc, store(parent, 0, marked(0x80138100)), etc}},
             {.name = "velocity y held at 4096",
              .given = {{main_state, {2, 2}}, {state_2_step, 1}, {flight_countdown, 0}, {self.s16(0x4A), 4090}},
              .accesses = {etc, store(self.s16(0x4A), 4138, marked(0x8013825C)),
                           store(self.s16(0x4A), 4096, marked(0x80138278))}},
         });
}

}  // namespace
}  // namespace test
