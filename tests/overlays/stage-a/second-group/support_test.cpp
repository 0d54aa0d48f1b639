/*
 * Tests the helpers that the object's state handlers share: half turns, ranging and aiming,
 * animation choice, falling, moving, bobbing and effect cues. Each helper is started directly on a
 * prepared record, and the helpers it calls are in many cases replaced by supplied answers, so
 * limits can be tried one unit to either side. The helpers work together through the record: the
 * half turn owns heading while half_turn_state is 1, check_for_fall changes state and direction
 * together, and its result tells the height and prologue routines to stop.
 */
#include "tests/overlays/stage-a/second-group/scene.h"

namespace test::second_group {
namespace {

// the second group: spawn_2327_record is the "effect spawner at a position"
constexpr Address test_active = 0x80135388, spawn_2327_record = 0x8011B344, resident_80077CFC = 0x80077CFC;
// Nonzero bits here switch both distance_band and must_turn off: with 0x200 or 0x8000 set they
// answer 0 before making any call, and distance keeps its old value.
constexpr Place main_actor_17E = mem.u16(0x800E7FFE);

// The last step compares heading with turn_target and then stores that same loaded value, so a
// second load of turn_target breaks the access list. The two directions differ after the store to
// heading: upward loads facing_flag again, downward goes straight on to set half_turn_state to -1.
TEST(HalfTurn, LoadsItsTargetOnceToTestAndStoreIt) {
    constexpr Place turn_target = self.s16(0x6C);
    // The routine exists three times with the same layout of code, which is why exits and stores
    // can be given as offsets from start. The third copy keeps its step at +0x50 instead of +0x4E.
    for (const auto& [start, offset] :
         {std::pair<Address, int>{step_half_turn, 0x4E}, {0x80137410, 0x4E}, {0x80138E10, 0x50}}) {
        const Place turn_step = self.s16(offset);
        play({"stage-a", start, {self}, {{heading, 0x100}, {half_turn_state, 1}}},
             {
                 {.name = "ends upward",
                  .given = {{turn_step, 128}, {turn_target, 0x180}},
                  .exit = start + 0xA8,
                  .accesses = {etc, load(facing_flag), load(turn_target), store(heading, 0x180), load(facing_flag),
                               etc}},
                 {.name = "ends downward",
                  .given = {{facing_flag, 1}, {turn_step, -128}, {turn_target, 0x80}},
                  .accesses = {etc, load(facing_flag), load(turn_target), store(heading, 0x80),
                               store(half_turn_state, -1), etc}},
             });
    }
}

// A half turn is 0x800, made in steps of 128, so it takes 16 calls. half_turn_state is -1 when
// idle, 0 to start and 1 while turning. The result is 1 just on the call that arrives, which also
// flips facing_flag and goes back to -1.
TEST(HalfTurn, StepsEitherWayInEveryCopy) {
    constexpr Place turn_target = self.s16(0x6C);
    for (const auto& [start, offset] :
         {std::pair<Address, int>{step_half_turn, 0x4E}, {0x80137410, 0x4E}, {0x80138E10, 0x50}}) {
        const Place turn_step = self.s16(offset);
        // The starting call already takes the first step: heading 0x100 upward gets the target
        // 0x900 and moves to 0x180. An overshoot is pulled back, so 0x180 against a target of
        // 0x170 ends at 0x170. From 0x7C00 the target 0x8400 is negative as a signed halfword,
        // hence already passed, and the turn ends at once with heading 0x8400.
        play({"stage-a", start, {self}, {heading, 0x100}},
             {
                 {"idle", {half_turn_state, -1}, {}, {}, only(), 0},
                 {"starts upward",
                  {},
                  {},
                  {},
                  only({{turn_step, 128}, {turn_target, 0x900}, {half_turn_state, 1}, {heading, 0x180}}),
                  0},
                 {.name = "starts downward",
                  .given = {facing_flag, 1},
                  .holds = only({{turn_step, -128}, {turn_target, -0x700}, {half_turn_state, 1}, {heading, 0x80}}),
                  .result = 0,
                  .stores = {{turn_step, -128, marked(start + 0x38)},
                             {turn_target, -0x700, marked(start + 0x54)},
                             {half_turn_state, 1, marked(start + 0x64)},
                             {heading, 0x80, marked(start + 0x7C)}}},
                 {"ends downward",
                  {{facing_flag, 1}, {half_turn_state, 1}, {turn_step, -128}, {turn_target, 0x80}},
                  {},
                  {},
                  only({{heading, 0x80}, {half_turn_state, -1}, {facing_flag, 0}}),
                  1},
                 {.name = "the host ends it upward",
                  .given = {{half_turn_state, 1}, {turn_step, 128}, {turn_target, 0x170}},
                  .holds = {{heading, 0x170}, {a1, self}, {v1, 0}},
                  .result = 1,
                  .exit = start + 0xA8},
                 {.name = "a turn_target beyond 0x7FFF",
                  .given = {heading, 0x7C00},
                  .holds = {heading, 0x8400},
                  .exit = start + 0xA8},
             });
    }
}

TEST(SecondGroupRangingAndAiming, Range) {
    // The offsets are 130 - 100 = 30 and -30 - 10 = -40, so the root is taken of 900 + 1600 = 2500
    // and distance becomes 50. Starting distance at 77 shows that the two cases answering 0 leave
    // it alone.
    const Values apart = {{mem.s16(0x1F800160), {130, 0, -30}}, {x, 100}, {z, 10}, {distance, 77}};
    play({"stage-a", distance_band, {self}, apart, {test_active, 1}},
         {
             {"measures", {}, {}, {{test_active, self}, {math::isqrt, 2500}}, only({distance, 50}), 3},
             {"main actor bits set", {main_actor_17E, 0x200}, {}, {}, only(), 0},
             {"inactive", {}, {test_active, 0}, {test_active}, only(), 0},
         });
    // The upper limit belongs to the nearer band: up to 400 is band 3, up to 1000 band 2, up to
    // 1500 band 1, and beyond that 0. Each limit is tried together with the next whole distance.
    for (const auto& [d, band] : {std::pair{400, 3}, {401, 2}, {1000, 2}, {1001, 1}, {1500, 1}, {1501, 0}}) {
        play({"stage-a", distance_band, {self}},
             {{"band", {}, {{test_active, 1}, {math::isqrt, d}}, {etc}, {distance, d}, band}});
    }
}

TEST(SecondGroupRangingAndAiming, FacingAndElevation) {
    // must_turn negates the angle before comparing it with heading, so -1100 is passed on as 1100.
    // measure_elevation instead adds a quarter turn and wraps into 0 to 4095: -1100 + 1024 = -76
    // becomes 4020. Its angle is taken from the height difference -500 + 400 = -100 over the flat
    // distance 50.
    const Values apart = {{mem.s16(0x1F800160), {130, -500, -30}}, {x, 100}, {y, -400}, {z, 10}, {heading, 7}};
    play({"stage-a", must_turn, {self}, apart, {math::atan2, -1100}},
         {
             {"not facing",
              {},
              {resident_turn_direction, -1},
              {{math::atan2, -40, 30}, {resident_turn_direction, 1100, 7, 0}},
              only(),
              1},
             {"facing", {}, {}, {etc}, only(), 0},
             {"main actor bits set", {main_actor_17E, 0x8000}, {}, {}, only(), 0},
             {.name = "elevation",
              .calls = {{math::isqrt, 2500}, {math::atan2, -100, 50}},
              .result = 4020,
              .start = measure_elevation},
             {.name = "elevation's order",
              .start = measure_elevation,
              .accesses = {load(mem.s16(0x1F800160)), load(x), load(mem.s16(0x1F800164)), load(z),
                           load(mem.s16(0x1F800162)), load(y), math::isqrt, etc}},
         });
}

TEST(SecondGroupRangingAndAiming, Aim) {
    // The animation is 8 plus the pose, and aim_pose must already hold the new pose when
    // set_animation is called.
    const auto aims = [](int at) -> Calls { return {etc, {set_animation, self, 8 + at, 4, with({aim_pose, at})}}; };
    // aim_pose starts at 9, which is none of the poses, so the store is visible in each case. At
    // band 2 the elevation decides: below 510 gives pose 2, 510 to 849 pose 1, and 850 pose 0. The
    // far cases supply no elevation; there 1150 gives pose 1 and 1151 gives pose 2.
    play({"stage-a", 0x80135194, {self}, {aim_pose, 9}, {distance_band, 2}},
         {
             {"far", {distance, 1150}, {distance_band, 1}, aims(1)},
             {"out of range", {distance, 1151}, {distance_band, 0}, aims(2)},
             {"pose 2", {}, {measure_elevation, 509}, aims(2)},
             {"pose 1", {}, {measure_elevation, 510}, aims(1)},
             {"pose 1 still", {}, {measure_elevation, 849}, aims(1)},
             {"pose 0", {}, {measure_elevation, 850}, aims(0)},
         });
}

// Variant 0 is active at stage values 7 and 11 but not one below either, and variant 1 at 25 but
// not 24. Variant 6 lies past the two table words and answers 1 even at stage value 0. The routine
// at 0x80135354 calls resident_8007778C just when this test answers 1.
TEST(SecondGroupRangingAndAiming, ActsOnlyAtItsStageValues) {
    const struct {
        int variant, stage_value, answer;
    } cases[] = {{0, 6, 0}, {0, 7, 1}, {0, 10, 0}, {0, 11, 1}, {1, 24, 0}, {1, 25, 1}, {6, 0, 1}};
    for (const auto& c : cases) {
        play({"stage-a", test_active, {self}, {mem.u32(0x8010A2A8), {0x801353D8, 0x80135400}}},
             {{"stage value", {{variant, c.variant}, {scratch_1F800207, c.stage_value}}, {}, {}, only(), c.answer}});
    }
    play({"stage-a", 0x80135354, {self}}, {{"active", {}, {test_active, 1}, {test_active, {resident_8007778C, self}}},
                                           {"inactive", {}, {}, {test_active}}});
}

const Values extents_table = {{mem.s16(0x80146E7C), 2}, {mem.u16(0x80146E94), {0x9000, 5, 6}}};
// The second halfword is twice the first, kept to 16 bits: 0x9000 * 2 = 0x12000 is stored as
// 0x2000.
const Values extents = {self.u16(0x80), {0x9000, 0x2000, 5, 6}};

// A last argument of 0 chooses the plain animation call; otherwise its low halfword is passed on
// as a signed number, so 0x1FFFE arrives as -2. The result is the last table value loaded without
// a sign: 0x9050 stays positive.
TEST(SecondGroupMovement, AnimationsSetTheExtents) {
    play({"stage-a", set_animation, {self, 16, 0}, extents_table},
         {
             {"plain", {}, {}, {{0x80077C40, self, 0x80149190, 16}}, only(extents), 6},
             {"with a parameter", {a2, 0x1FFFE}, {}, {{resident_80077CFC, self, 0x80149190, 16, -2}}, only(extents), 6},
             {.name = "a high last value, left in v0 as loaded",
              .given = {mem.u16(0x80146E98), 0x9050},
              .result = 0x9050},
         });
}

// A floor that moves by 500 is followed, one that moves by 501 starts a fall. The new direction
// depends on the old floor height: from -6999 to -5501 facing_flag is 0 and heading equals
// path_direction, while at -7000 and at -5500 the object faces backward, 0xA00 - 0x800 = 0x200. A
// fall also cancels a running half turn by storing -1.
TEST(SecondGroupMovement, FallsWhereTheFloorDropsAway) {
    play({"stage-a", check_for_fall, {self}, {extents_table, {y, -9}, {path_direction, 0xA00}}},
         {
             {"follows it",
              {{floor_height, -1000}, {ground_height, -500}},
              {},
              {{probe_ground, self, -9}},
              only({floor_height, -500}),
              0},
             {"falls",
              {{floor_height, -1000}, {ground_height, -499}, {timer, 5}, {vertical_speed, 5}},
              {},
              {probe_ground, {resident_80077CFC, self, 0x80149190, 16, 4}},
              only({in(8, 8),
                    {timer, 0},
                    extents,
                    {half_turn_state, -1},
                    {facing_flag, {1, 2}},
                    {heading, 0x200},
                    {speed, 0x1000},
                    {vertical_speed, 0}}),
              1},
             {"from -7000", {floor_height, -7000}, {}, {etc}, {facing_flag, 1}},
             {"from -6999", {{floor_height, -6999}, {facing_flag, 1}}, {}, {etc}, {{facing_flag, 0}, {heading, 0xA00}}},
             {"from -5501", {floor_height, -5501}, {}, {etc}, {facing_flag, 0}},
             {"from -5500", {floor_height, -5500}, {}, {etc}, {facing_flag, 1}},
             {.name = "no fall",
              .calls = {{resident_8004766C, self}, {check_for_fall, self}},
              .result = 0,
              .start = prologue},
             {.name = "a fall began", .answers = {check_for_fall, 1}, .result = -1, .start = prologue},
         });
}

// The object is moved first and checked afterwards, so a blocked move has still changed the
// position. The checks reach 100, 300 and 500 in that order, and a nonzero answer from the first
// or second returns 1 without the later ones. For x, speed 0x100 * 0x1000 = 0x100000 with 16
// fraction bits gives 16; reversed, it gives -16 and the checks look along 0x200 instead of 0xA00.
TEST(SecondGroupMovement, MovesAndUpdatesThePathDirection) {
    constexpr Address resident_80045CAC = 0x80045CAC, resident_800468AC = 0x800468AC, resident_800492B0 = 0x800492B0;
    // The position's hand-over finds a1 to a3 as the caller left them.
    play({"stage-a",
          path_move,
          {self, 0xA1, 0xA2, 0xA3},
          {{speed, 0x100}, {self.s16(0x48), {0x1000, 0x200, -0x100}}, {path_direction, 0xA00}}},
         {
             {"along the path direction",
              {ground_height, 510},
              {},
              {{resident_8004766C, self, 0xA1, 0xA2, 0xA3},
               {resident_80045CAC, self, 100, 0, 0xA00},
               {resident_800468AC, self, 300, 0, 0xA00},
               {resident_800492B0, self, 500, 140, 0xA00}},
              only({{x, 16}, {y, 10}, {z, -1}}),
              0},
             {"more than 500 above the floor height", {ground_height, 511}, {}, {etc}, {}, 1},
             {"reversed, resident_80045CAC answers",
              {facing_flag, 1},
              {resident_80045CAC, 5},
              {resident_8004766C, {resident_80045CAC, self, 100, 0, 0x200}},
              only({{x, -16}, {y, 6}, {z, 1}}),
              1},
             {"in the air, resident_800468AC answers",
              {{movement_mode, 1}, {vertical_speed, -0x180}},
              {resident_800468AC, 5},
              {resident_8004766C, resident_80045CAC, resident_800468AC},
              {y, -3},
              1},
         });
    // heading follows the new path direction, half a turn away when reversed: 3000 - 2048 = 952.
    // During a half turn heading is left alone, as step_half_turn is still changing it;
    // path_direction is updated all the same.
    play({"stage-a", update_path_direction, {self}, {{ground_heading, 3000}, {half_turn_state, -1}}},
         {
             {"on the floor", {}, {}, {{0x80049674, self}}, only({{path_direction, 3000}, {heading, 3000}})},
             {"in the air, reversed",
              {facing_flag, {1, 1}},
              {},
              {{0x80049760, self}},
              only({{path_direction, 3000}, {heading, 952}})},
             {"turning", {half_turn_state, 1}, {}, {etc}, only({path_direction, 3000})},
         });
}

TEST(SecondGroupMovement, Bobs) {
    // The middle is the ground height plus 200 plus 40: -1000 + 240 = -760. The value 31 is the
    // mask of the counter: 40 & 31 = 8, times 128 is the angle 1024, where the sine is 4096. The
    // last argument is the shift, so the swing is 4096 >> 5 = 128. The result is 1 where the sine
    // crosses zero, and -1 with y untouched when a fall begins.
    play({"stage-a", place_height, {self, 200, 1, 5}, {{ground_height, -1000}, {mem.u16(0x80146E46), 31}}},
         {
             {"at the peak of the sine",
              {running_counter, 40},
              {},
              {check_for_fall, {math::sin, 1024}},
              only({y, -760 + 128}),
              0},
             {"in the middle", {running_counter, 32}, {}, {etc}, only({y, -760}), 1},
             {"half a period on", {running_counter, 16}, {}, {etc}, only({y, -760}), 1},
             {"falls", {}, {check_for_fall, 1}, {check_for_fall}, only(), -1},
         });
    // This bob repeats every 64 counts and swings by 32 around floor_height + 40: 0x50 & 63 = 16
    // gives the angle 1024 and y = -960 + 32. At the zero crossings it returns 1 and, if
    // effect_gate is set, asks for a puff. The spawner may return 0, and then the height is still
    // updated but nothing is written to a record.
    play({"stage-a", ground_line_bob, {self, 20, 200}, {{floor_height, -1000}, {effect_gate, 1}}},
         {
             {"at the peak of the sine", {running_counter, 0x50}, {}, {{math::sin, 1024}}, only({y, -928}), 0},
             {"puffs",
              {running_counter, 0x60},
              {spawn_2327_record, effect},
              {{spawn_2327_record, self + 0x2C, -10, 20, 200}, math::sin},
              only({{y, -960}, {effect.s16(0x2E), -1000}}),
              1},
             {"no record comes back", {running_counter, 0x40}, {}, {spawn_2327_record, math::sin}, only({y, -960}), 1},
             {"effect gate closed", {effect_gate, 0}, {}, {math::sin}, {}, 1},
         });
}

TEST(SecondGroupMovement, EffectCues) {
    constexpr Address spawn_fixed_effect_record = 0x8011C0C0;  // the effect cue: the spawner of "the trail"
    // The second argument of effect_cue is handed through as a size of 10, the third picks the
    // cue. The height used is floor_height, 200, not the object's own y. The trail starts 64 units
    // back along path_direction: at angle 1024 z drops from 300 to 236, at angle 0 x drops from
    // 100 to 36. Reversing adds 2048 to the angle, 1024 becoming 3072. Cue 3 takes the position as
    // the upper halves of three words.
    play({"stage-a",
          effect_cue,
          {self, 10, 0},
          {{effect_gate, 1}, {x, 100}, {floor_height, 200}, {z, 300}, {path_direction, 1024}, {running_counter, 1}}},
         {
             {"cue 0", {}, {}, {{0x8011BD98, 9, halves({100, 200, 300}), 10}, {resident_80074590, 7, 7, -40}}},
             {"effect gate closed", {effect_gate, 0}, {}, {}},
             {"trail, cue 1",
              {a2, 1},
              {},
              {math::cos, math::sin, {spawn_fixed_effect_record, 10, halves({100, 200, 236}), 10, 1024}}},
             {"trail, cue 2",
              {{a2, 2}, {path_direction, 0}},
              {},
              {etc, {spawn_fixed_effect_record, 10, halves({36, 200, 300}), 10, 2048}}},
             {"reversed", {{a2, 1}, {facing_flag, 1}}, {}, {etc, {spawn_fixed_effect_record, 10, any, 10, 3072}}},
             {"its resident_80074590 call", {{a2, 1}, {running_counter, 4}}, {}, {{resident_80074590, 7, 5, -75}}},
             {"neither", {{a2, 2}, {running_counter, 2}}, {}, {}},
             {"cue 3",
              {a2, 3},
              {},
              {{spawn_2327_record, halves({any, 100, any, 200, any, 300}), -10, 20, 100},
               {resident_80074590, 136, 8, -50}}},
             {"no such cue", {a2, 4}, {}, {}},
         });
}

}  // namespace
}  // namespace test::second_group
