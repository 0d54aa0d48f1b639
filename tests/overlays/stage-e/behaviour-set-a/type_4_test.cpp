/*
 * Checks the type 4 object, which moves itself and sets the main actor's z as it goes. A selector
 * byte picks its step: approach sequence A, the carry or approach sequence B, with 4 changing the
 * part models and going back to 0. Sequence A ends by setting the selector to 2 and state to 0, so
 * that sequence B starts from its beginning. The steps share the object's counters and the half at
 * 0x60, and the moving ones end with the sound call's countdown and the parts brought up to date.
 */
#include "tests/overlays/stage-e/behaviour-set-a/set_a.h"

namespace test::set_a {
namespace {

constexpr Record part0 = record(4), part1 = record(5), part2 = record(6), part3 = record(7), part4 = record(8),
                 main_actor = Record{0x800E7E80};
constexpr Address approach_a = 0x80114738, type_4_carry = 0x80114500, approach_b = 0x80114A28;
// z is the upper half of fine_z, so the two overlap: writing z keeps the fraction, and a speed
// goes into fine_z multiplied by 256. A speed of 256 is thus one unit of z per pass.
constexpr Place z = self.s16(0x36), fine_z = self.s32(0x34), parameter = self.s16(0x60),
                sound_countdown = self.u16(0x42), speed = self.s16(0x44), settle_and_wait_counter = self.u16(0x40),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF909 = mem.u8(0x800BF909),
                scratch_1F800190 = mem.u16(0x1F800190), point_x = mem.s16(0x1F8000D2), point_y = mem.s16(0x1F8000D6),
                point_z = mem.s16(0x1F8000DA), main_1EC = mem.u8(0x800E806C);

// All parts start at 1000, so a move by an eighth of the speed is easy to read: down in the carry,
// up in the approaches.
Values five_parts() {
    return {{self.u32(0xC0), {part0, part1, part2, part3, part4}},
            {self.u8(8), 5},
            {part0.u16(0x0C), 1000},
            {part1.u16(0x0C), 1000},
            {part2.u16(0x0C), 1000},
            {part3.u16(0x0C), 1000},
            {part4.u16(0x0C), 1000}};
}
/// Parts 1 to 4 moved to `moved`; part 0 stays.
Values parts_at(s32 moved) {
    // The carry at speed 800 gives 1000 - 100 = 900, and sequence B at 2400 gives 1000 + 300 =
    // 1300.
    return {{part1.u16(0x0C), moved}, {part2.u16(0x0C), moved}, {part3.u16(0x0C), moved}, {part4.u16(0x0C), moved}};
}
Values at(s32 whole) { return {fine_z, whole << 16}; }
// Where both approaches put the point in state 0.
const Values point_start{{point_x, 11873}, {point_y, -4561}, {point_z, 16063}};

Rows part_update_rows() {
    // Five parts get models 49, 50, 50, 51 and 51. The last call still sees the selector at 4, so
    // it is cleared only after the parts are done.
    return {{"part models",
             {{self.u32(0xC0), {part0, part1, part2, part3, part4}}, {selector, 4}},
             {},
             {{resident_80051B04, part0, 12, 49},
              {resident_80051B04, part1, 12, 50},
              {resident_80051B04, part2, 12, 50},
              {resident_80051B04, part3, 12, 51},
              {resident_80051B04, part4, 12, 51, with({selector, 4})}},
             only({selector, 0})}};
}

TEST(TypeFourObject, RunsTheStepThatTheSelectorPicks) {
    // Six entries for selectors 0 to 5, of which 3 and 5 share a target. A selector of 6 is
    // outside the table and must do nothing.
    const Values cases{mem.u32(0x801097A4), {0x80114D90, 0x80114DBC, 0x80114DCC, 0x80114DD4, 0x80114DE8, 0x80114DD4}};
    // Selector 0 holds the main actor's z at 16713 or below and leaves the closing call to
    // sequence A. The carry and sequence B get resident_800517F8 from here, with byte_01 set.
    play({"stage-e-01", 0x80114D50, {self}, cases},
         {
             {"no step", {selector, 6}, {}, {}, only()},
             {"approach sequence A", {{selector, 0}, {main_z, 20000}}, {}, {{approach_a, self}}, only({main_z, 16713})},
             {"approach sequence A, main actor z below 16713",
              {{selector, 0}, {main_z, 16712}},
              {},
              {approach_a},
              only()},
             {"carry", {selector, 1}, {}, {{type_4_carry, self}, {resident_800517F8, self}}, only({byte_01, 1})},
             {"approach sequence B",
              {selector, 2},
              {},
              {{approach_b, self}, {resident_800517F8, self}},
              only({byte_01, 1})},
             {"selector 3", {selector, 3}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
         });
    play({"stage-e-01", 0x80114D50, {self}, cases}, part_update_rows());
    // The model change can also be entered directly, where it needs no case table and must do the
    // same.
    play({"stage-e-01", 0x80115D0C, {self}}, part_update_rows());
}

// The carry waits at z 16713 for the gate, then for the main actor to reach the object, and then
// raises both. Its speed is 1600 + 8 * (z - parameter): at 1000 with parameter 1100 that is 800,
// which adds 800 / 256 = 3.125 and takes the main actor to 1003.
TEST(TypeFourObject, CarriesTheMainActorsZUpTo21000) {
    // A countdown of 5 just drops to 4; the sound row uses 1, which plays the sound and sets 44.
    const Values carrying{five_parts(), {state, 2}, at(1000), {parameter, 1100}, {sound_countdown, 5}};
    // In the row at 21000 the speed is still worked out as 1600 and moves part 1 to 800, but z
    // stays at its limit.
    play({"stage-e-01", type_4_carry, {self}},
         {
             {"main actor z below 16713", {main_z, 16712}, {}, {}, only()},
             {"no gate", {{main_z, 16713}, {progress_800BF909, 254}}, {}, {}, only({main_z, 16713})},
             {"gate held", {{main_z, 20000}, {object_gate_byte, 1}}, {}, {}, only({{main_z, 16713}, {state, 1}})},
             {"enabled by 0x800BF909",
              {{main_z, 16713}, {progress_800BF909, 255}},
              {},
              {},
              only({{object_gate_byte, 2}, {state, 1}})},
             {"main actor z below its z", {{state, 1}, {z, 900}, {main_z, 899}}, {}, {}, only({scratch_1F800190, 128})},
             {"main actor z reached its z",
              {{state, 1}, {z, 900}, {main_z, 900}},
              {},
              {{resident_8006CBA8, self + 0x2C, with({sound_countdown, 0})}},
              only({{state, 2},
                    {scratch_1F800190, 0},
                    {mem.s16(0x800E8074), {1750, 96, 1024}},
                    {main_1EC, 1},
                    {sound_countdown, 1}})},
             {"carry step",
              carrying,
              {},
              {{resident_8006CBA8, self + 0x2C}},
              only({{fine_z, (1000 << 16) + (800 << 8)},
                    {speed, 800},
                    {sound_countdown, 4},
                    {main_z, 1003},
                    parts_at(900)})},
             {"sound",
              {carrying, {sound_countdown, 1}},
              {},
              {{resident_80074590, 141, 0, 0}, resident_8006CBA8},
              {{sound_countdown, 44}}},
             {"at 21000",
              {carrying, at(21000), {parameter, 21000}},
              {},
              {resident_8006CBA8},
              {{fine_z, 21000 << 16}, {speed, 1600}, {part1.u16(0x0C), 800}}},
             {"past the end", {state, 3}, {}, {}, only()},
         });
}

// Sequence B uses the same speed rule but moves down toward the parameter. State 0 runs on into
// the first move: 20000 with target 19000 gives 9600, or 37.5 units, so z is 19962 with 0x8000 as
// its fraction. After settling and a wait of 30, it holds the main actor's z at 16400 or above,
// sets 0x46 and does nothing from then on.
TEST(TypeFourObject, ApproachSequenceBBringsTheMainActorsZAlong) {
    // One entry for each of states 0 to 5. The table ends at 0x801097A4, right where the
    // selector's case table begins.
    const Values states{mem.u32(0x8010978C), {0x80114A70, 0x80114AC4, 0x80114C50, 0x80114CB0, 0x80114D00, 0x80114D38}};
    // Near the target the point moves too. x has a floor of 11633, y drops by 8, and z rises by 16
    // up to 16543, so 16540 gains only 3. In the first pass, at z 19962, the point still stands at
    // its start.
    const Values near{five_parts(),         {state, 1},       at(19100),        {parameter, 19000},
                      {sound_countdown, 9}, {point_x, 11640}, {point_y, -4000}, {point_z, 16540}};
    // While settling, z is the parameter - 8 plus the low bits of a random number: 0x35 adds 5, so
    // 500 becomes 497. Passing the target, as from 19000 with 19050, sets z to the target exactly.
    play({"stage-e-01", approach_b, {self}, states},
         {
             {"finished before", {self.u8(0x46), 1}, {}, {}, only()},
             {"starts and moves at once",
              {parameter, 19000},
              {},
              {{0x8006E1C0, 7}, {resident_80074590, 141, 0, 0}, {resident_8006CBA8, self + 0x2C}},
              only({point_start,
                    {z, 19962},
                    {self.u16(0x34), 0x8000},
                    {speed, 9600},
                    {sound_countdown, 16},
                    {state, 1},
                    {main_z, 19962}})},
             {.name = "near the target",
              .given = near,
              .calls = {resident_8006CBA8},
              .holds = only({{fine_z, s32(19100u << 16) - 2400 * 256},
                             {speed, 2400},
                             {sound_countdown, 8},
                             {main_z, 19090},
                             {point_x, 11633},
                             {point_y, -4008},
                             {point_z, 16543},
                             parts_at(1300)}),
              // each part's address read once for its move
              .accesses = {etc, load(self.u32(0xC4)), load(part1.u16(0x0C)), load(speed), store(part1.u16(0x0C), 1300),
                           etc}},
             {"one part only", {near, {self.u8(8), 1}}, {}, {resident_8006CBA8}, {{part1.u16(0x0C), 1000}}},
             {"arrives",
              {at(19000), {parameter, 19050}, {state, 1}, {sound_countdown, 9}},
              {},
              {resident_8006CBA8},
              {{z, 19050}, {settle_and_wait_counter, 6}, {state, 2}, {main_z, 19050}}},
             {"settles",
              {{state, 2}, {parameter, 500}, {settle_and_wait_counter, 2}},
              {resident_rand, 0x35},
              {resident_rand, resident_8006CBA8},
              only({{z, 497}, {settle_and_wait_counter, 1}, {main_z, 497}})},
             {"settled",
              {{state, 2}, {settle_and_wait_counter, 1}},
              {resident_rand, 0},
              {resident_rand, resident_8006CBA8},
              {{settle_and_wait_counter, 30}, {state, 3}}},
             {"waits",
              {{state, 3}, {settle_and_wait_counter, 2}},
              {},
              {resident_8006CBA8},
              only({settle_and_wait_counter, 1})},
             {"waited",
              {{state, 3}, {settle_and_wait_counter, 1}},
              {},
              {{0x8006E1E4}, resident_8006CBA8},
              only({{settle_and_wait_counter, 0}, {scratch_1F800190, 32}, {state, 4}})},
             {"main actor z 16401 or more", {{state, 4}, {main_z, 16401}}, {}, {}, only()},
             {"main actor z down to 16400",
              {{state, 4}, {main_z, 20}, {scratch_1F800190, 32}},
              {},
              {{0x80054198, main_actor}},
              only({{main_z, 16400}, {scratch_1F800190, 0}, {self.u8(0x46), 1}, {state, 0}})},
             {"state 5", {state, 5}, {}, {}, only()},
             {"past the end", {state, 6}, {}, {}, only()},
         });
}

TEST(TypeFourObject, TheFlowControllerEntersApproachSequenceBNearTheTarget) {
    // The entry lies past the z step, so main_z gets 19100 where a whole call would give 19090.
    // The object comes in s0 rather than as an argument, and the stack word is one the skipped
    // start would have saved.
    play({"stage-e-01", 0x80114B90, {}, {{s0, self}, {stack.u32(28), 0x80001000}, at(19100), {parameter, 19000}}},
         {{"near",
           {},
           {},
           {{resident_8006CBA8, self + 0x2C}},
           {{main_z, 19100}, {point_x, 11633}, {point_y, -8}, {point_z, 16}}}});
}

// Sequence A starts at speed 8192 and only ever slows: the rule would give 9600 at 20000, so 8192
// stays, while 100 units from the target it gives 2400. Unlike sequence B, state 0 does not move
// yet.
TEST(TypeFourObject, ApproachSequenceAHandsOnToSelector2) {
    // Made in each state, even past the end. If resident_8007778C answers 1, resident_800517F8
    // follows.
    const Calls tail{{resident_8006CBA8, self + 0x2C}, {resident_8007778C, self}};
    play({"stage-e-01", approach_a, {self}, {}},
         {
             {"starts",
              {},
              {},
              tail,
              only({point_start, {z, 20000}, {speed, 8192}, {state, 1}, {main_1EC, 7}, {sound_countdown, 16}})},
             {"moves at its start speed",
              {{state, 1}, at(20000), {parameter, 19000}, {speed, 8192}, {sound_countdown, 1}},
              {},
              {{resident_80074590, 141, 0, 0}, tail},
              only({{fine_z, (20000 << 16) - (8192 << 8)}, {sound_countdown, 16}})},
             {"slows",
              {{state, 1}, at(19000), {parameter, 18900}, {speed, 8192}, {sound_countdown, 3}},
              {},
              tail,
              {{speed, 2400}, {fine_z, (19000 << 16) - (2400 << 8)}}},
             {"settles",
              {{state, 2}, {parameter, 500}, {settle_and_wait_counter, 1}},
              {resident_rand, 0},
              {resident_rand, {0x800521F4, 0, 0, 129, 2}, tail},
              only({{z, 492}, {settle_and_wait_counter, 40}, {state, 3}})},
             {"waited",
              {{state, 3}, {settle_and_wait_counter, 1}},
              {resident_8007778C, 1},
              {tail, {resident_800517F8, self}},
              only({{settle_and_wait_counter, 0}, {main_1EC, 1}, {selector, 2}, {state, 0}})},
             {"past the end", {state, 4}, {}, tail, only()},
         });
}

// The result is 1 if the gate byte is already set or the request is granted, and 0 otherwise. A z
// above 16713 is pulled back whatever the result.
TEST(BoundaryClamp, HoldsTheMainActorAndAsksForTheGate) {
    // The second argument, 2, is the value the granted row finds in the gate byte. A grant needs
    // 0x800BF909 at 255; 254 is refused. That row also fixes the value left in a0.
    play({"stage-e-01", 0x80115CA0, {0, 2}},
         {
             {"below", {main_z, 16712}, {}, {}, only(), 0},
             {"pulled back, no request", {{main_z, 20000}, {a1, 1}}, {}, {}, only({main_z, 16713}), 0},
             {"gate held", {{main_z, 16713}, {object_gate_byte, 1}}, {}, {}, only({main_z, 16713}), 1},
             {"not enabled", {{main_z, 16713}, {progress_800BF909, 254}}, {}, {}, only({main_z, 16713}), 0},
             {"granted",
              {{main_z, 16713}, {progress_800BF909, 255}},
              {},
              {},
              only({{main_z, 16713}, {object_gate_byte, 2}, {a0, 0x1F800000}}),
              1},
         });
}

}  // namespace
}  // namespace test::set_a
