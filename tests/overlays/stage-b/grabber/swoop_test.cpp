/*
 * Checks the grabber's swoop routine and its helpers by running each on prepared memory and
 * comparing calls, changed fields, return values and, in some rows, the order of memory accesses.
 * The swoop rows follow the sub-state byte: turn and lift, aim, turn or wait, dive, then pull out
 * or carry a catch. The helper routines are stubbed in the swoop tests and get tests of their own
 * further down, so a change in a helper's contract has to be made in both places.
 */
#include "tests/overlays/stage-b/grabber/grabber.h"

namespace test::grabber {
namespace {

constexpr Address swoop = 0x8012DA04;

// One entry for each sub-state from 0 to 8 that the rows below start in. Entries 5 and 7 hold the
// same address, so pulling out and pulling in a catch enter the same code and part ways on other
// fields.
const Values swoop_cases = {
    mem.u32(0x8010A198),
    {0x8012DA50, 0x8012DAAC, 0x8012DAF8, 0x8012DB64, 0x8012DB98, 0x8012DD50, 0x8012DFF8, 0x8012DD50, 0x8012DF84}};
// The pair is kept as one constant because levelling out, being freed and letting go all expect
// these two calls in this order.
const Calls sequence_0_and_range_call = {{start_sequence, self, 0, 4}, {set_ranges, self, -1, -1, 60}};

// Offsets count from (1000, -2000, 3000), the position the expected values use for the placed
// grabber. ref_at(0, 231, 0) therefore writes a reference y of -1769.
Values ref_at(int dx, int dy, int dz) { return {mem.s16(0x1F800160), {1000 + dx, -2000 + dy, 3000 + dz}}; }

TEST(GrabberSwoop, LiftsAndDives) {
    // Mid-dive state chosen to sit on the edge of the countdown: speed grows by 64 to 0x2040,
    // whose whole part is 32, so the countdown goes from 32 to exactly 0 and the dive goes on. At
    // speed 0x2800 the step is 40, the countdown becomes -8 and the dive ends.
    const Values diving = {{sub_state, 4}, {speed, 0x2000}, {countdown, 32}, {rate, 32}, {target_pitch, 100}};
    // Positional rows give a name, extra memory, stub answers, expected calls, expected memory and
    // a result. Calls to resident_8004766C are left out of the expected lists. When the dive ends,
    // the new rate opposes the target pitch: 100 gives -128, 0 gives 0 and -1 gives 128. Reaction
    // flag 2 counts as a catch, except in the row with status 0x8000, where the flag is cleared
    // and the dive continues.
    play({"stage-b-01", swoop, {self}, {placed, swoop_cases, {move_phase, 1}}, {}, {resident_8004766C}},
         {
             {"turns",
              {},
              {turn_about, 1},
              {turn_about},
              only({{side, 1}, {countdown, 240}, {direction_y, -256}, {speed, 3072}, {sub_state, {1, 0}}})},
             {"lifts", {sub_state, 1}, {}, {sway_step, {vertical_step, self, 0x2800}}, only()},
             {"aims",
              {{sub_state, 1}, enlarged},
              {vertical_step, 2},
              {sway_step, vertical_step, aim},
              only({{height_mark, -2000}, {sub_state, {2, 0}}})},
             {"has turned",
              {sub_state, 2},
              {turn_about, 1},
              {sway_step, turn_about, set_up_reaction},
              only({{side, 1}, {sub_state, {4, 0}}, {speed, 0x2000}})},
             {"no turn needed: the 15-frame wait",
              {sub_state, 2},
              {turn_about, 2},
              {sway_step, turn_about},
              only({{counter, 15}, {sub_state, 3}, {speed, 0x2000}})},
             {"the wait ends in the reaction set-up",
              {{sub_state, 3}, {counter, 1}},
              {},
              {sway_step, set_up_reaction},
              {sub_state, {4, 0}}},
             {"dives",
              {diving, {reaction_flag, 2}, {status, 0x8000}},
              {resident_80049250, 2},
              {{move, self, 0}, {resident_8004954C, self, 200, 0}, {resident_80049250, self, 0, 90}},
              only({{reaction_flag, 0}, {speed, 0x2040}, {countdown, 0}, {pitch, 32}})},
             {.name = "counts its distance down, the distance read before the speed",
              .given = diving,
              .accesses = {etc, load(self.u16(0x40), 32), load(self.u16(0x44), 0x2040), store(self.u16(0x40), 0), etc}},
             {"the distance runs out",
              {diving, {speed, 0x2800}, {pitch, 90}},
              {},
              {move, {start_sequence, self, 0, 4}},
              only({{countdown, -8}, {pitch, 100}, {sub_state, 5}, {rate, -128}})},
             {"a contact signal ends the dive",
              {diving, {self.u8(0x5F), 1}, {target_pitch, 0}},
              {},
              {move, start_sequence},
              {rate, 0}},
             {"resident_80049250 answers 1",
              diving,
              {resident_80049250, 1},
              {etc, resident_80049250, start_sequence},
              {sub_state, 5}},
             {"catches",
              {diving, {reaction_flag, 2}, {target_pitch, -1}},
              {},
              {move, {start_sequence, self, 8, 0}},
              {{sub_state, {7, 0}}, {reach_66, 360}, {rate, 128}}},
         });
}

// The dive adds the pitch rate to its pitch (the pitch read first), and reads the target pitch only then, and only with
// a rate.
TEST(GrabberSwoop, ReadsTheTargetPitchOnceItsPitchHasMoved) {
    // The pitch rate and target pitch are given by raw offset, the same offsets the access lists
    // below use, so values and accesses can be matched directly.
    const Values diving = {
        {sub_state, 4}, {speed, 0x2000}, {countdown, 32}, {self.s16(0x52), 32}, {self.s16(0x6A), 100}};
    // Shared start of both access lists: the new speed is stored before the pitch and then the
    // rate are loaded.
    const Accesses into_dive = {etc, store(self.u16(0x44), 0x2040), load(self.u16(0x58)), load(self.u16(0x52))};
    // With rate 32 the pitch is stored as 0 + 32 before the target is loaded for the limit. With
    // rate 0 the pitch is still stored, but move follows at once, with no load of the target.
    play({"stage-b-01", swoop, {self}, {placed, swoop_cases, {move_phase, 1}, diving}, {}, {resident_8004766C}},
         {{.name = "with a rate",
           .accesses = {into_dive, store(self.u16(0x58), 32), load(self.u16(0x6A), 100), move, etc}},
          {.name = "without",
           .given = {self.s16(0x52), 0},
           .accesses = {into_dive, store(self.u16(0x58), 0), move, etc}}});
}

// Covers sub-states 5 to 8. Leaving the pull-out takes a target pitch that the rate has carried
// past 0; with rate 0 it stays in sub-state 5 even at target 0.
TEST(GrabberSwoop, PullsOutAndCarries) {
    // One step from level: speed drops by 512 to 2048, and the target pitch 100 - 128 = -28 is
    // stored as 0. The second constant holds what a catch has set, so the carrying rows can start
    // from it.
    const Values pulling_out = {{speed, 2560}, {target_pitch, 100}}, caught = {{reaction_flag, 2}, {reach_66, 360}};
    // Both ways of releasing the main actor must end in this same state; they differ in the second
    // byte written at main_actor.u8(5), 3 when freed and 2 when let go.
    const Values patrolling = {{self.u8(0), 1}, {aim_flag, 1}, {behaviour_index, {2, 0}}};
    // The countdown after the pull-out is the height difference without its sign. From y -2000 a
    // mark of -2400 gives 400 with direction_y -256, while a mark of -1900 gives 100 with
    // direction_y 256.
    play({"stage-b-01",
          swoop,
          {self},
          {placed,
           swoop_cases,
           {sub_state, 5},
           {speed, 0x2800},
           {target_pitch, 1152},
           {rate, -128},
           {height_mark, -2400}},
          {},
          {math::sin, math::cos, move, resident_8004766C, resident_8004954C, resident_80049250}},
         {
             {"pulls out",
              {},
              {},
              {},
              only({{speed, 0x2600}, {target_pitch, 1024}, {pitch, 1024}, {direction, {0, 256, 0}}})},
             {"levels",
              {pulling_out, {reaction_flag, 1}, {pitch, 5}, {heading, 1024}},
              {},
              sequence_0_and_range_call,
              only({{speed, 2048},
                    {target_pitch, 0},
                    {direction, {0, -256, -256}},
                    {countdown, 400},
                    {reaction_flag, 0},
                    {sub_state, 6}})},
             {"never, without a rate", {pulling_out, {target_pitch, 0}, {rate, 0}}, {}, {}, {sub_state, 5}},
             {.name = "measures its height from its mark, the height read first",
              .given = {pulling_out, {reaction_flag, 1}},
              .accesses = {etc, load(self.u16(0x32)), load(self.u16(0x70), -2400), store(self.u16(0x40)), etc}},
             {.name = "reads the target pitch before the rate",
              .accesses = {etc, store(self.u16(0x44), 0x2600), load(self.u16(0x6A), 1152), load(self.u16(0x52)),
                           store(self.u16(0x6A), 1024), etc}},
             {"catches at the last",
              {pulling_out, {reaction_flag, 2}, {height_mark, -1900}},
              {},
              {},
              {{sub_state, 8}, {reach_66, 360}, {countdown, 100}, {direction_y, 256}}},
             {"pulls in",
              {caught, {sub_state, 7}},
              {carry_main_actor, 1},
              {{carry_main_actor, self}},
              {sub_state, {7, 1}}},
             {"holds", {caught, {sub_state, {7, 1}}}, {}, {{place_main_actor, self}}},
             {"carries",
              {caught, {sub_state, 8}},
              {},
              {count_presses, place_main_actor, sway_step, {vertical_step, self, 0x2800}},
              only()},
             {"freed",
              {caught, {sub_state, 8}},
              {{count_presses, 1}, {vertical_step, 2}},
              {count_presses, sequence_0_and_range_call, sway_step, vertical_step},
              only({{main_actor.u8(5), {24, 3}}, {reach_66, 90}, {reaction_flag, 0}, patrolling})},
             {"lets go",
              {caught, {sub_state, 6}},
              {vertical_step, 1},
              {sway_step, vertical_step, sequence_0_and_range_call},
              only({{main_actor.u8(5), {24, 2}}, {reach_66, 90}, {reaction_flag, 0}, patrolling})},
         });
}

TEST(GrabberReferencePointTest, PassesWithinBounds) {
    // The limits are inclusive: y offsets -240 and 1000 pass where -241 and 1001 fail, and a
    // horizontal distance of exactly 1280 passes. The heading is turned by half, 0x900 to 0x100,
    // even when the distance then fails, so a result of 0 does not mean nothing was written.
    // Second argument 0 adds a random draw, judged differently at 640 and 641.
    play({"stage-b-01",
          reference_point_test,
          {self, 1},
          {placed, {current_zone, 3}, ref_at(0, 0, 0), {target_heading, 0x900}},
          {math::atan2, 9}},
         {
             {"main actor status bit 0x200", {status, 0x200}, {}, {}, only(), 0},
             {"other zone", {current_zone, 2}, {}, {}, only(), 0},
             {"241 less", ref_at(0, -241, 0), {}, {}, only(), 0},
             {"1001 more", ref_at(0, 1001, 0), {}, {}, only(), 0},
             {"at the limits",
              ref_at(-1280, 1000, 0),
              {},
              {{math::atan2, 0, -1280}, {resident_turn_direction, -9, 0x900, 0}},
              only(),
              1},
             {"too far, yet it turns",
              ref_at(1280, -240, 1),
              {resident_turn_direction, 1},
              {etc},
              only({target_heading, 0x100}),
              0},
             {"draw fails nearby", {{a1, 0}, ref_at(640, 0, 0)}, {resident_rand, 7}, {etc, resident_rand}, {}, 0},
             {"draw passes further off",
              {{a1, 0}, ref_at(641, 0, 0)},
              {resident_rand, 0x1C},
              {etc, resident_rand},
              {},
              1},
         });
}

TEST(GrabberReaction, ChoosesItsSettingAndAims) {
    // Both paths finish with these two calls, whatever setting was chosen before them.
    const Calls closing_calls = {{resident_80074590, 144, 0, 0}, {aim, self}};
    // The reference y is -1769, so y + 100 = -1900 is just below -1769 - 130 = -1899 and the
    // enlarged grabber takes the alternative path. One unit less makes both sides -1900 and the
    // usual path is taken. Since aim is stubbed, the target pitch stays as given, and the rate is
    // 32 towards a higher target or -32 towards a lower one.
    play({"stage-b-01", set_up_reaction, {self}, {placed, ref_at(0, 231, 0), {rate, 5}}, {resident_rand, 1}},
         {
             {"usual path", {target_pitch, 1}, {}, {{start_sequence, self, 9, 4}, closing_calls}, only({rate, 32})},
             {"y + 100 not less than the reference y - 130",
              {enlarged, ref_at(0, 230, 0), {pitch, 1}},
              {},
              {start_sequence, closing_calls},
              only({rate, -32})},
             {"alternative path",
              enlarged,
              {},
              {resident_rand, {start_sequence, self, 7, 4}, {set_ranges, self, -1, -1, 90}, closing_calls},
              only({{pitch_offset_selector, 1}, {rate, 0}})},
             {"alternative path, main actor status bit 0x200", {enlarged, {status, 0x200}}, {}, {etc}, only({rate, 0})},
         });
    // Offsets 180 and -240 give a horizontal distance of 300; with 500 - 100 = 400 in height the
    // length is 500, which becomes the countdown. Direction is scaled to 256: y is 256 * 2048 /
    // 4096 = 128, the horizontal share is 192, and the heading splits it into 96 and -48. When
    // resident_turn_direction answers 0, the horizontal distance counts as 0 and the length is
    // 400.
    play({"stage-b-01",
          aim,
          {self},
          {placed, ref_at(180, 500, -240), {heading, 5}, {target_heading, 0x900}},
          {{math::atan2, {9, 600}}, {math::sin, {2048, 1024}}, {math::cos, {3072, 2048}}}},
         {
             {"resident_turn_direction answers nonzero",
              {},
              {resident_turn_direction, 1},
              {{math::atan2, -240, 180},
               {resident_turn_direction, -9, 0x900, 0},
               {resident_turn_direction, 5, 0x100, 1},
               {math::isqrt, 90000},
               {math::isqrt, 250000},
               {math::atan2, 500, 300},
               {math::sin, 600},
               {math::cos, 600},
               {math::cos, 0x100},
               {math::sin, 0x100}},
              only({{target_pitch, {600, 0x100}}, {countdown, 500}, {direction, {96, 128, -48}}}),
              1},
             {"resident_turn_direction answers 0, pitch offset selector set",
              {pitch_offset_selector, 1},
              {},
              {etc, resident_turn_direction, {math::isqrt, 160000}, {math::atan2, 270, 0}, etc},
              {countdown, 400}},
         });
}

TEST(GrabberCarry, HoldsTheMainActorUntilThreePresses) {
    // The main actor first moves with the grabber, by direction times speed: here (1, 2, 3). Its
    // distance to the hold point (1032, -1780, 3000) is then measured. At 50 it is drawn 16 units
    // closer and the result is 0; at 49 place_main_actor runs for real and the result is 1, with
    // no isqrt call expected.
    play({"stage-b-01",
          carry_main_actor,
          {self},
          {placed, {speed, 256}, {direction, {256, 512, 768}}},
          {place_main_actor, runs},
          {math::sin, math::cos}},
         {
             {"pulls in",
              at(main_actor, 1031, -1832, 2997),
              {},
              {{math::isqrt, 2500}},
              only(at(main_actor, 1032, -1814, 3000))},
             {"pulls in along z",
              {at(main_actor, 1031, -1782, 3097)},
              {},
              {math::isqrt},
              only(at(main_actor, 1032, -1780, 3084)),
              0},
             {"arrives",
              at(main_actor, 1031, -1831, 2997),
              {},
              {{place_main_actor, self}},
              only(at(main_actor, 1032, -1780, 3000)),
              1},
             {.name = "each component before the speed, the grabber before the main actor",
              .given = at(main_actor, 1031, -1832, 2997),
              .accesses = {etc,
                           load(direction),
                           load(speed),
                           load(main_actor.u32(0x2C)),
                           store(main_actor.u32(0x2C)),
                           load(direction_y),
                           load(speed),
                           load(main_actor.u32(0x30)),
                           store(main_actor.u32(0x30)),
                           load(self.s16(0x4C)),
                           load(speed),
                           load(main_actor.u32(0x34)),
                           store(main_actor.u32(0x34)),
                           load(heading),
                           load(self.s16(0x2E)),
                           load(main_actor.s16(0x2E)),
                           load(self.s16(0x32)),
                           load(main_actor.s16(0x32)),
                           load(heading),
                           load(self.s16(0x36)),
                           load(main_actor.s16(0x36)),
                           etc}},
         });
    // Heading 1024 is a quarter turn, so the sideways offset shows up in z alone. Either flag by
    // itself gives 64, and both together give 0; y is 220 above the grabber's own value in each
    // row.
    play({"stage-b-01", place_main_actor, {self}, {placed, {heading, 1024}}},
         {
             {.name = "side set", .given = {side, 1}, .holds = only(at(main_actor, 1000, -1780, 3064))},
             {.name = "main actor +0x147 set",
              .given = {main_actor.u8(0x147), 1},
              .holds = at(main_actor, 1000, -1780, 3064)},
             {.name = "both",
              .given = {{side, 1}, {main_actor.u8(0x147), 1}},
              .holds = at(main_actor, 1000, -1780, 3000)},
         });
    // The counter starts at 2, so one accepted press reaches 3 and returns 1. Button 0x8000 is not
    // counted although the first mask word holds it.
    play({"stage-b-01", count_presses, {self}, {{counter, 2}, {mem.u16(0x1F800170), {0x8000, 0x4000, 0x2000}}}},
         {
             {"a button outside the mask", {mem.u16(0x800E7E68), 0x8000}, {}, {}, only(), 0},
             {"third press", {mem.u16(0x800E7E68), 0x4000}, {}, {}, only({counter, 3}), 1},
         });
}

// The vertical step counts its countdown down by the speed, the countdown read first.
TEST(GrabberMovement, CountsDownTheCountdownOfAVerticalStep) {
    // The speed's whole part is taken off: 0x1000 / 256 = 16, so 100 becomes 84.
    play({"stage-b-01",
          vertical_step,
          {self, 0x2800},
          {{self.u8(7), 1}, {self.s16(0x4A), 256}, {self.s16(0x44), 0x1000}, {self.s16(0x40), 100}}},
         {{.name = "on its way",
           .result = 0,
           .accesses = {etc, resident_80049250, load(self.u16(0x40), 100), load(self.u16(0x44), 0x1000),
                        store(self.u16(0x40), 84), etc}}});
}

}  // namespace
}  // namespace test::grabber
