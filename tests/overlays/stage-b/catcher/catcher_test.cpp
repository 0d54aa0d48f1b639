/*
 * Drives the catcher's routines in stage-b-01, and two part-way entries in stage-b-07, and
 * compares memory, calls, results and access order. `behave` dispatches on the main state: 0 sets
 * up by variant, 1 runs the variant's routine, 2 plays out an outcome and 3 ends. The variants
 * share their steps: `hold_step` places the main actor around the catcher, `airborne_step` carries
 * both through the air, and the contact probe writes `outcome`, which then moves the main state to
 * 2. The early suites cover these larger routines and the later ones the small steps and the
 * spawners.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// `linked` is reached through the pointer at 0xC0 and `allocated` is what the allocator answers.
// As separate records, they let a write to the wrong one show up.
constexpr Record self = record(0), linked = record(1), allocated = record(2), main_actor{0x800E7E80};

// These are both started directly and expected as calls. Where a case lists one as a call, its own
// effects don't appear in the expected memory: the jump case, for example, expects no spin from
// `airborne_step`.
constexpr Address hold_step = 0x8012A80C, airborne_step = 0x8012AB58, grab = 0x8012AF9C, charge_and_hold = 0x8012B8B4,
                  behave = 0x8012BC40;
// An answer of 1 from `fall_step` means that the catcher has landed. The second speed control gets
// a number from its caller: 0 for plain movement, 2 on the ramp and 3 in the jump.
constexpr Address fall_step = 0x8012A480, speed_control_first_kind = 0x8012A598, speed_control_second_kind = 0x8012A714,
                  spawn_state_machine_actor = 0x80127D70;
// A call without a listed answer returns 0, so a contact happens only in cases that answer these
// probes with something else.
constexpr Address resident_80041A1C = 0x80041A1C, resident_80041AC0 = 0x80041AC0, resident_80045CAC = 0x80045CAC,
                  resident_80049250 = 0x80049250;
// With the default answer of 0 the allocator yields no record, and its callers must then do
// without one. A nonzero answer from 0x80051B70 keeps the setup from advancing.
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_80051B70 = 0x80051B70, resident_80051B04 = 0x80051B04,
                  resident_80041194 = 0x80041194;
// An unanswered random call gives 0, which leaves the shortest countdown seen here, 10.
constexpr Address resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_rand = 0x8009A450,
                  resident_8007778C = 0x8007778C;

// These four bytes are adjacent, so a list stored at one runs on into the next: `{main_state, {2,
// 2, 0}}` sets the main state, the state and the sub-state together.
constexpr Place variant = self.u8(3), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6);
// The frame counter depends on the phase. Variant 4 starts it at 30 and counts it down before
// moving, while the holding phases count it up to their limits.
constexpr Place ground_contact = self.u8(0x29), z = self.s16(0x36), countdown = self.s16(0x40),
                frame_counter = self.s16(0x42);
// Each step adds a thirty-second of the speed to the spin, rounded down: 640 gives 20, 44 gives 1
// and -1 gives -1. The flag byte sits right before `outcome`, so a two-byte list sets both.
constexpr Place speed = self.s16(0x44), vertical_speed = self.s16(0x4A), spin_angle = self.s16(0x58),
                flag_byte = self.u8(0x5E);
// `press_counter` packs two numbers: the presses in the high byte and the frames since the last
// one in the low byte. A `direction` of 0 goes with positive speed and 1 with negative speed.
constexpr Place outcome = self.u8(0x5F), hold_distance = self.s16(0x6A), press_counter = self.u16(0x6C),
                direction = self.u8(0xBE);
// The fade value is unsigned and belongs to the linked record, not to the catcher, so it wraps
// instead of turning negative.
constexpr Place scratch_frame_counter = mem.u16(0x1F80017C), pad_buttons = mem.u16(0x800E7E68),
                fade_value = linked.u16(0x3A);

// Writes the whole-number halves of a position. Each is the upper half of a 32-bit word, which is
// why the fall is seen loading and storing the word at 0x30.
Values at(Record actor, int x, int y, int depth) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), y}, {actor.s16(0x36), depth}};
}

// A common start for most suites. The reach of 100 and the main actor's 40 add up to the hold
// distance of 140 that many cases expect. The frame counter is 1, so effects tied to certain
// frames stay away unless a case sets another value.
const Values placed = {at(self, 100, 200, 300),      {self.s16(0x80), {100, 200, 128, 256}},
                       {self.s16(0x60), 0x120},      {self.u32(0xC0), linked},
                       {main_actor.s16(0x80), 40},   {mem.u8(0x80141AB4), {50, 51, 52, 53}},
                       {mem.u8(0x80141ABC + 15), 1}, {scratch_frame_counter, 1}};
// What the main actor is left with when the catcher drops it. Cases where it was never held check
// that its first byte is still 0.
const Values let_go = {{main_actor.u8(0), 3}, {main_actor.u8(4), {2, 2, 0}}, {main_actor.s16(0x172), 120}};
// The catcher's side of an outcome: main state 2, state 2, sub-state 0. Marked ground leads to
// state 3 instead, and so does an outcome of 0x80.
const Values outcome_fired = {{self.u8(0), 2}, {main_state, {2, 2, 0}}};

// Covers main state 0. Setup moves on to state 1, also for an unknown variant, unless the call to
// 0x80051B70 answers nonzero. It then stays at 0, so the next run tries again.
TEST(Catcher, SetsUpByVariant) {
    // The variant indexes this table of five blocks. Variant 5 lies past its end and still reaches
    // main state 1.
    const Values cases = {mem.u32(0x8010A0D8), {0x8012BD88, 0x8012BD98, 0x8012BDD8, 0x8012BE2C, 0x8012BE6C}};
    // With this bit set the catcher goes straight to its end state. Variants 1 and 4 first ask for
    // a record to leave in their place, and carry on without it if none is given.
    const Values bit_0x10 = {mem.u16(0x800BFE56), 0x10};
    // The fields from 0x28 to 0xBF start as 0xEE, so a field that setup forgets to clear can't
    // pass as zero. It also shows what is left alone: variant 4 keeps 0xEEEE as its hold distance.
    // The direction decides variant 3's sign, with 1 giving -5376.
    play({"stage-b-01",
          behave,
          {self},
          {fill(self + 0x28, 0x98, 0xEE),
           at(self, 1, 2, 3),
           cases,
           {main_actor.s16(0x80), 40},
           {mem.u8(0x80141AB4), {50, 51, 52, 53}}}},
         {
             {"variant 0",
              {},
              {},
              {{resident_80051B70, self, 12, 53}, {resident_80041194, self, 128, 0, 0}},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {ground_contact, {0, 0, 0}},
                    {speed, 0},
                    {self.u8(0x46), 0},
                    {spin_angle, 0},
                    {flag_byte, {0, 0}},
                    {self.s16(0x62), {0, 0, 0, 0, 140, 0}},
                    {self.s16(0x80), {100, 200, 128, 256}},
                    {self.u8(0xBF), 0}})},
             {"resident_80051B70 answers nonzero",
              {variant, 1},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 52}},
              {main_state, 0}},
             {"variant 2",
              {{variant, 2}, {self.u16(0xE), 7}},
              {resident_rand, 0x3F},
              {{resident_80051B70, self, 12, 50}, resident_80041194, resident_rand},
              {{countdown, 61}, {self.u16(0xE), 0}}},
             {"variant 3",
              {{variant, 3}, {direction, 1}},
              {},
              {{resident_80051B70, self, 12, 50}},
              {{speed, -5376}, {self.u8(0x46), 1}}},
             {"variant 4",
              {variant, 4},
              {},
              {{resident_80051B70, self, 12, 53}},
              {{main_state, 1}, {frame_counter, 30}, {hold_distance, 0xEEEE}}},
             {"unknown", {variant, 5}, {}, {}, {main_state, 1}},
             {"bit 0x10, variant 0", bit_0x10, {}, {}, only({main_state, 3})},
             {"bit 0x10, no record",
              {bit_0x10, {variant, 1}},
              {},
              {{resident_actor_alloc_alt, 3, 2, 0}},
              only({main_state, 3})},
             {"bit 0x10",
              {bit_0x10, {variant, 4}, fill(allocated, 0x60, 0xEE)},
              {resident_actor_alloc_alt, allocated},
              {resident_actor_alloc_alt},
              only({{main_state, 3},
                    {allocated.u32(0x1C), 0x80124394},
                    {allocated.u8(2), {13, 0}},
                    {allocated.u8(0x46), 1},
                    at(allocated, 1, 2, 3),
                    {allocated.u32(0x10), {0, 0}},
                    {allocated.s16(0x54), {0, 0, 0}}})},
         });
}

// Contact flags last for one frame. After the variant's routine has used them, `behave` clears the
// ground contact, the flag byte and the outcome.
TEST(Catcher, RunsItsVariantAndForgetsTheFramesContacts) {
    // 0x800517F8 is called only when 0x8007778C answers nonzero. The end state calls 0x8007A624
    // and clears nothing.
    play({"stage-b-01", behave, {self}, {{main_state, 1}, {self.u8(1), 1}, {ground_contact, 1}, {flag_byte, {8, 2}}}},
         {
             {"variant 2, resident_8007778C answers 0",
              {variant, 2},
              {},
              {{grab, self}, resident_8007778C},
              only({{self.u8(1), 0}, {ground_contact, 0}, {flag_byte, {0, 0}}})},
             {"variant 3, resident_8007778C answers nonzero",
              {variant, 3},
              {resident_8007778C, 1},
              {{charge_and_hold, self}, resident_8007778C, {0x800517F8, self}}},
             {"the end state calls resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
         });
}

// Follows variant 4 through its states: movement, a jump, a high launch and the final flight. A
// nonzero frame counter holds all of this back, and then only the fall runs.
TEST(Catcher, RidesJumpsAndLaunches) {
    // Both limits are included: depth 12156 and speed -0x2E00 start the jump, while 12157 or
    // -0x2DFF leaves the state at 0. The speed here is -11776, and the results lie 4096 to either
    // side of it: -7680 forward and -15872 upward.
    const Values on_ramp = {{z, 12156}, {speed, -0x2E00}, {self.s16(0x62), 256}};
    // The list after the empty one names calls that the cases don't spell out. Below depth 11100
    // the catcher jumps even without the ramp: its forward speed goes to 0 and its vertical speed
    // is -5000 - 8192 = -13192. An outcome of 255 stands for marked ground, which drops the main
    // actor and starts outcome state 3.
    play({"stage-b-01",
          behave,
          {self},
          {placed, {self.u8(0), 1}, {variant, {4, 1}}, {z, 14400}},
          {},
          {0x80077E7C, 0x800517F8}},
         {
             {.name = "counts the frame counter down",
              .given = {frame_counter, 1},
              .calls = {fall_step},
              .holds = {{frame_counter, 0}, {self.u8(1), 1}},
              .accesses = {etc, load(state), load(frame_counter, 1), store(frame_counter, 0), fall_step, etc}},
             {"moves",
              {{scratch_frame_counter, 80}, {ground_contact, 1}},
              {},
              {{resident_80074590, 134, 0, 0},
               {speed_control_second_kind, self, 0},
               hold_step,
               {resident_8003116C, 1282, halves({any, 100, any, 280, any, 14400}), -50}}},
             {.name = "ramp",
              .given = on_ramp,
              .calls = {{speed_control_second_kind, self, 2}, hold_step},
              .holds = {{state, 1}, {speed, -7680}, {vertical_speed, -15872}, {self.s16(0x62), 0}, {self.u8(0xBF), 1}},
              .accesses = {etc, load(z), load(speed), load(self.s16(0x62)), load(state), store(state, 1), etc}},
             {.name = "past the ramp", .given = {on_ramp, {z, 12157}}, .holds = {state, 0}},
             {.name = "too slow for it", .given = {on_ramp, {speed, -0x2DFF}}, .holds = {state, 0}},
             {.name = "below 11100",
              .given = {{z, 11099}, {speed, -5000}},
              .holds = {{state, 1}, {speed, 0}, {vertical_speed, -13192}}},
             {.name = "marked ground",
              .given = {{z, 11099}, {outcome, 255}},
              .holds =
                  {{main_state, {2, 3}}, {self.u8(0x2B), 0}, let_go, {main_actor.u8(0x2B), 0x92}, {vertical_speed, 0}}},
             {"jump", {state, 1}, {}, {{speed_control_second_kind, self, 3}, {airborne_step, self, 0}}},
             {"high launch",
              {{state, 2}, {speed, 9}},
              {},
              {{resident_8003116C, 1282}},
              {{state, 3},
               {vertical_speed, -30720},
               {speed, 0},
               {direction, {1, 1}},
               {mem.u8(0x800BF821), 1},
               {mem.u8(0x800E800B), 1}}},
             {"final flight", {state, 3}, {}, {{airborne_step, self, 1}}},
         });
}

// Covers main state 2, where the state picks between taking hold again, ending and fading out.
TEST(Catcher, ReHoldsOrCloses) {
    // The turn helper works on full angles, while 0x2B keeps a sixteenth: the byte 0x92 is passed
    // on as 0x920.
    constexpr Address resident_turn_direction = 0x80077768, resident_80080750 = 0x80080750;
    // States 2 and 3 share a block, but a child is made only in state 2 and not by variant 4.
    // Taking hold again measures the height between both actors, 200 - 50 = 150, and the catcher
    // is handed back once the counter has reached 16. Each fade step takes off 256: 4096 becomes
    // 3840 and 512 ends the effect, but 200 wraps to 65480 and doesn't end it.
    play({"stage-b-01",
          behave,
          {self},
          {placed,
           {main_state, 2},
           {fade_value, 4096},
           {mem.u32(0x8010A0F0), {0x8012C374, 0x8012C4F8, 0x8012C518, 0x8012C518}}},
          {},
          {resident_8007778C}},
         {
             {"re-holds",
              {{main_actor.s16(0x32), 50}, {main_actor.u8(0x147), 1}},
              {},
              {speed_control_first_kind, hold_step},
              only({{self.u8(0), 6},
                    {sub_state, 1},
                    {self.s16(0x56), 0x120},
                    {self.s16(0x64), 3072},
                    {hold_distance, 150},
                    {speed, -512},
                    {direction, 1},
                    {frame_counter, 1}})},
             {"counting to 16",
              {{sub_state, 1}, {frame_counter, 15}, {scratch_frame_counter, 20}},
              {},
              {speed_control_first_kind, hold_step, {resident_80074590, 134}},
              {main_state, 2}},
             {"hands the catcher back",
              {{sub_state, 1}, {frame_counter, 16}, {main_actor.u8(0x144), 1}, {main_actor.u8(0x78), 1}},
              {},
              {{0x80054D14, main_actor, 2, 4}, speed_control_first_kind, hold_step},
              {{self.u8(0), 1},
               {main_state, {1, 2, 0}},
               {main_actor.u8(0), 6},
               {main_actor.u8(5), {24, 11, 0}},
               {main_actor.u8(0x144), 0},
               {main_actor.u8(0x78), 0}}},
             {"ends", {state, 1}, {resident_80080750, 1}, {{resident_80080750, self, 0, 0}}, only({main_state, 3})},
             {"makes the child",
              {{state, 1}, {variant, 1}, {self.u8(0x2B), 0x92}},
              {resident_turn_direction, 1},
              {resident_80080750,
               {resident_turn_direction, 0x920, 0x120, 0},
               {resident_8003116C, 1286, halves({any, 100, any, 200, any, 300}), -50},
               {spawn_state_machine_actor, self, 1, 1},
               {resident_80074590, 132}},
              only({{state, {2, 1}}, {direction, 1}, {fade_value, 3840}})},
             {.name = "has none",
              .given = {{state, 2}, {variant, 4}},
              .calls = {resident_turn_direction, resident_8003116C, {resident_80074590, 135}},
              .accesses = {etc, load(mem.u32(0x8010A0F8)), load(sub_state, 0), load(self.u8(0x2B)), etc}},
             {"outcome phase state 3",
              {{state, 3}, {variant, 1}},
              {},
              {resident_turn_direction, resident_8003116C, {resident_80074590, 135}}},
             {"a fade value of 512 ends",
              {{state, {2, 1}}, {fade_value, 512}},
              {resident_8007778C, 1},
              {{0x80051844, self}},
              {main_state, 3}},
             {"wraps", {{state, {2, 1}}, {fade_value, 200}}, {}, {}, only({fade_value, 65480})},
             {"unknown outcome phase case", {state, 12}, {}, {}, only()},
         });
}

// One step spins the catcher, shortens the hold distance by 4 and places the main actor on a
// circle around the catcher. A contact found by the probe drops the main actor at the catcher's
// own position.
TEST(Catcher, HoldsTheMainActor) {
    // The sine and cosine answers are scaled by 4096 and used in call order. At distance 100 the
    // height is 200 + 100 * 2048 / 4096 = 250, and the flat part is 100 * 3072 / 4096 = 75. This
    // gives x = 100 - 75 = 25 and depth 300 - 18 = 282. At distance 0 no sine or cosine is asked
    // for. The probe's reach is -100 for direction 0, and it is skipped when an outcome is already
    // set.
    play({"stage-b-01", hold_step, {self}, {placed, {self.u8(0x2A), 9}}},
         {
             {"at the hold distance",
              {{speed, -1}, {hold_distance, 104}, {self.s16(0x64), 701}, {self.s16(0x56), 900}},
              {{math::sin, {2048, 1024}}, {math::cos, {3072, -4096}}},
              {{resident_80041A1C, self, 1},
               resident_80041AC0,
               {resident_80045CAC, self, -100, 104, 0x120},
               fall_step,
               {math::sin, 700},
               {math::cos, 700},
               {math::cos, 900},
               {math::sin, 900}},
              only({{spin_angle, -1},
                    {self.s16(0x64), 700},
                    {hold_distance, 100},
                    {main_actor.s16(0x58), 1},
                    at(main_actor, 25, 250, 282),
                    {main_actor.u8(0x2A), 9}}),
              9},
             {"at the catcher's position",
              {{hold_distance, 4}, {ground_contact, 1}, {outcome, 3}, {speed, 64}, {main_actor.u8(0x147), 1}},
              {},
              {{resident_80041A1C, self, 0}, resident_80041AC0, fall_step},
              {{hold_distance, 0}, at(main_actor, 100, 200, 300), {main_actor.s16(0x58), -2}, {main_state, 0}}},
             {.name = "contact probe",
              .given = {direction, 1},
              .answers = {resident_80045CAC, 1},
              .holds = {outcome_fired,
                        {outcome, 3},
                        {self.u8(0x2B), 0x12},
                        let_go,
                        {main_actor.u8(0x2B), 0x12},
                        at(main_actor, 100, 200, 300)}},
         });
}

// Checks how often and in what order the fields are accessed, which the end values alone would not
// reveal.
TEST(Catcher, ReadsItsSpinAndFallOnceWhereTheGameDoes) {
    // Both steps begin with this: the speed is read first, and the spin is loaded and stored once.
    const Accesses spins = {load(speed), load(spin_angle), store(spin_angle)};
    // After the spin, the angle at 0x64 has to be updated before the main actor's byte at 0x147 is
    // read.
    play({"stage-b-01", hold_step, {self}, placed},
         {{.name = "holds",
           .accesses = {spins, load(self.u16(0x64)), store(self.u16(0x64)), load(main_actor.u8(0x147)), etc}}});
    // The vertical speed is read again after the height has been stored. On landing, the ground
    // contact is first cleared, then set to 1, and becomes 0x81 only after the outcome is written.
    play({"stage-b-01", airborne_step, {self, 0}, placed, {}, {resident_80041AC0, resident_80045CAC}},
         {
             {.name = "jump", .accesses = {spins, load(main_actor.u8(0x147)), etc}},
             {.name = "rises",
              .given = {{a1, 1}, {vertical_speed, -384}},
              .accesses = {etc, load(vertical_speed), load(self.u32(0x30)), store(self.u32(0x30)), load(vertical_speed),
                           store(main_actor.u8(0x145), 1), etc}},
             {.name = "lands",
              .answers = {resident_80049250, 1},
              .accesses = {etc, resident_80049250, store(ground_contact), store(ground_contact, 1),
                           load(mem.u16(0x1F8001A6)), load(ground_contact), store(self.u8(0xBF), 0), load(direction),
                           store(outcome), store(ground_contact, 0x81), etc}},
         });
}

// The second argument tells the jump (0) from the final flight (1). Ground contact takes a jump to
// state 2, the high launch, but ends the final flight with an outcome.
TEST(Catcher, RunsItsAirborneStepUntilItLands) {
    // With this ground value, a probe answer of 2 leads to outcome state 3 and no contact, while
    // an answer of 1 is an ordinary landing.
    const Values marked_ground = {mem.u16(0x1F8001A6), 0x9701};
    // Gravity adds 384 up to a limit of 15872, so -384 becomes 0 and 15500 stops at the limit. The
    // height moves by the new speed over 256, here 62. The spin uses the speed from before its own
    // increase: 2560 gives 80, although 2624 is stored. In the final flight the spin is a fixed
    // 128, and 2500 rises only to 2560. The main actor's byte at 0x145 reads 1 while rising, 2
    // while falling and 0 after landing.
    play({"stage-b-01",
          airborne_step,
          {self, 0},
          {placed, {mem.u8(0x800BF821), 1}},
          {},
          {resident_80041AC0, resident_80045CAC}},
         {
             {"rises",
              {{a1, 1}, {vertical_speed, -384}},
              {},
              {{resident_80041A1C, self, 1}},
              only({{vertical_speed, 0},
                    {spin_angle, 128},
                    {main_actor.s16(0x58), -128},
                    {main_actor.u8(0x145), 1},
                    at(main_actor, 100, 200, 300)})},
             {"falls",
              {{vertical_speed, 15500}, {speed, 2560}},
              {},
              {resident_80041A1C, {resident_80049250, self, 0, 128}},
              only({{vertical_speed, 15872},
                    {self.s16(0x32), 262},
                    {speed, 2624},
                    {spin_angle, 80},
                    {main_actor.s16(0x58), 80},
                    {self.u8(0xBF), 2},
                    {main_actor.u8(0x145), 2},
                    {mem.u8(0x800BF821), 0},
                    at(main_actor, 100, 262, 300)})},
             {"jump with contact",
              {{ground_contact, 1}, {state, 1}},
              {},
              {resident_80041A1C},
              {{state, 2}, {main_state, 0}, {self.u8(0xBF), 0}}},
             {"final flight with contact",
              {{a1, 1}, {ground_contact, 1}, {speed, 2500}},
              {},
              {resident_80041A1C},
              {outcome_fired, {speed, 2560}}},
             {"lands",
              {marked_ground, {mem.s16(0x1F8001A2), 77}},
              {resident_80049250, 1},
              {resident_80041A1C, resident_80049250, {0x80049674, self}},
              {outcome_fired,
               {ground_contact, 0x81},
               {self.s16(0x62), 77},
               let_go,
               {main_actor.u8(0x145), 0},
               {main_actor.u8(0x2B), 0x92}}},
             {"ground probe on marked ground",
              marked_ground,
              {resident_80049250, 2},
              {resident_80041A1C, resident_80049250},
              {{ground_contact, 0}, {main_state, {2, 3}}}},
         });
}

// Follows `grab` through its states: waiting (0), counting the contact and taking over (1),
// holding while presses are counted (2) and sliding out (3).
TEST(Catcher, WaitsTakesOverAndSlidesOut) {
    // 0x8002300C has to answer nonzero before a charge can start. 0x80055824 decides whether the
    // main actor gets away, and it is asked only early in the hold.
    constexpr Address resident_8002300C = 0x8002300C, resident_80055824 = 0x80055824;
    // The catcher's depth has to be more than 400 below the 701 set here: 300 lets it charge,
    // while 301 only counts the wait down.
    const Values variant_2 = {{variant, 2}, {countdown, 5}, {sub_state, 1}, {mem.s16(0x1F800164), 701}};
    // The four calls that state 1, before the takeover, and state 3 make in the same order.
    const Calls per_actor_calls = {{resident_80041A1C, self, 0}, resident_80041AC0, resident_80045CAC, fall_step};
    // The takeover happens once the counter has reached 30, even if the contact bit is now clear;
    // before that, a clear bit starts the slide. At counter 14 the main actor can still get away,
    // and at 15 it is no longer asked. Charging flips direction 1 to 0 and so gives +5376. Sliding
    // takes 256 off the size of the speed and gives it the direction's sign: -300 becomes 44, and
    // 256 becomes 0 and returns to waiting.
    play({"stage-b-01", grab, {self}, placed},
         {
             {"lands", {}, {fall_step, 1}, {fall_step}, only({sub_state, 1})},
             {"marked ground",
              {},
              {fall_step, sets({outcome, 255})},
              {fall_step},
              {{main_state, {2, 3}}, {main_actor.u8(0), 0}}},
             {"contact bit set",
              {{flag_byte, 8}, {frame_counter, 9}},
              {},
              {},
              only({{state, 1}, {frame_counter, 0}, {hold_distance, 140}})},
             {"ends the id sequence",
              {variant_2, {countdown, 0}, {self.u16(0xE), 15}, {main_actor.u16(0x17E), 0x200}},
              {resident_rand, 0x7F},
              {{resident_80051B04, linked, 12, 51}, resident_rand},
              only({{self.u16(0xE), 0}, {countdown, 73}})},
             {"not past the z margin",
              {variant_2, {z, 301}},
              {resident_8002300C, 1},
              {{resident_8002300C, main_actor, self, 900}},
              only({countdown, 4})},
             {"charges",
              {variant_2, {direction, 1}},
              {resident_8002300C, 1},
              {resident_8002300C, {resident_80051B04, linked, 12, 50}},
              only({{countdown, 4}, {variant, 3}, {speed, 5376}, {self.u8(0x46), 1}, {direction, 0}})},
             {"contact counted",
              {{state, 1}, {flag_byte, 8}, {frame_counter, 29}, {main_actor.s16(0x44), 640}},
              {},
              per_actor_calls,
              only({{frame_counter, 30}, {speed, 640}, {spin_angle, 20}})},
             {"contact bit clear",
              {{state, 1}, {main_actor.s16(0x44), -1}},
              {},
              per_actor_calls,
              {{state, 3}, {frame_counter, 0}, {direction, 1}}},
             {"contact probe in state 1",
              {{state, 1}, {frame_counter, 30}},
              {resident_80045CAC, 1},
              per_actor_calls,
              {outcome_fired, {frame_counter, 30}}},
             {"takes over",
              {{state, 1}, {frame_counter, 30}},
              {},
              per_actor_calls,
              only({{frame_counter, 0},
                    {sub_state, 1},
                    {hold_distance, 140},
                    {self.s16(0x64), 2048},
                    {main_actor.u8(0), 6},
                    {main_actor.u8(5), {24, 10}}})},
             {"let go",
              {{state, {1, 1}}, {frame_counter, 14}},
              {resident_80055824, 1},
              {resident_80055824, speed_control_first_kind, hold_step},
              {{state, {3, 0}}, {main_actor.u8(0), 1}, {main_actor.u8(5), {2, 0, 0}}}},
             {"too late for",
              {{state, {1, 1}}, {frame_counter, 15}},
              {resident_80055824, 1},
              {speed_control_first_kind, hold_step},
              {state, {2, 0}}},
             {"fifth quick press",
              {{state, 2}, {press_counter, 0x408}, {pad_buttons, 0x10}, {scratch_frame_counter, 16}},
              {},
              {speed_control_first_kind, resident_8003116C, {hold_step, self, with({outcome, 2})}},
              {press_counter, 0x500}},
             {"presses late",
              {{state, 2}, {press_counter, 0x409}, {pad_buttons, 0x10}},
              {},
              {speed_control_first_kind, hold_step},
              only({press_counter, 0})},
             {"sliding out", {{state, 3}, {speed, -300}}, {}, per_actor_calls, only({{speed, 44}, {spin_angle, 1}})},
             {"speed reaches 0",
              {{state, {3, 1}}, {speed, 256}},
              {},
              per_actor_calls,
              only({{speed, 0}, {state, {0, 0}}})},
         });
}

// Pins the order in which `grab` and the charge touch shared fields.
TEST(Catcher, ReadsTheSpeedStateAndMasksWhereTheGameDoes) {
    // The spin is worked out after the main actor's speed has been copied. The press counter is
    // stored with its extra frame before the three button masks and the pad are read.
    play({"stage-b-01", grab, {self}, placed},
         {
             {.name = "contact counted",
              .given = {{state, 1}, {main_actor.s16(0x44), 640}},
              .accesses = {etc, load(main_actor.s16(0x44)), store(speed, 640), load(spin_angle), store(spin_angle, 20),
                           etc}},
             {.name = "too late to let go",
              .given = {{state, {1, 1}}, {frame_counter, 15}},
              .accesses = {etc, load(frame_counter), store(frame_counter, 16), store(state, 2), store(sub_state, 0),
                           etc}},
             {.name = "presses",
              .given = {{state, 2}, {press_counter, 0x408}, {pad_buttons, 0x10}},
              .accesses = {etc, store(press_counter, 0x409), load(mem.u16(0x1F800174)), load(mem.u16(0x1F800172)),
                           load(mem.u16(0x1F800170)), load(pad_buttons), etc}},
         });
    // The speed is stored twice: first with the slope term, 5000 + 10 = 5010, and again with the
    // acceleration of 64, giving 5074.
    play({"stage-b-01", charge_and_hold, {self}, placed},
         {{.name = "speeds up",
           .given = {{speed, 5000}, {self.s16(0x62), 10}},
           .accesses = {etc, load(speed), load(self.s16(0x62)), store(speed, 5010), load(direction), store(speed, 5074),
                        load(speed), etc}}});
}

// Every charging step adds 64 in the direction of travel and then makes sure that the speed is at
// least 4096 that way. A contact leads to an outcome, but the main actor isn't let go because it
// isn't held yet.
TEST(Catcher, ChargesAtNoLessThanItsLeastSpeed) {
    // From rest the speed becomes 4096, and the spin of 128 shows that it uses this corrected
    // value. With direction 1 the sum is -4096 - 10 - 64 = -4170. A speed of +4096 against the
    // direction jumps straight to -4096.
    play({"stage-b-01", charge_and_hold, {self}, placed},
         {
             {"starts",
              {scratch_frame_counter, 0},
              {},
              {{resident_80041A1C, self, 1}, resident_80041AC0, resident_80045CAC, fall_step, resident_8003116C},
              only({{speed, 4096}, {spin_angle, 128}, {hold_distance, 140}})},
             {.name = "direction set",
              .given = {{speed, -4096}, {direction, 1}, {self.s16(0x62), -10}},
              .holds = {speed, -4170}},
             {.name = "speed against the direction", .given = {{speed, 4096}, {direction, 1}}, .holds = {speed, -4096}},
             {.name = "contact probe",
              .answers = {resident_80045CAC, 1},
              .holds = {outcome_fired, {main_actor.u8(0), 0}}},
             {"holding", {state, 1}, {}, {speed_control_first_kind, hold_step}, only({press_counter, 1})},
         });
}

// Here `self` is the actor that asks for a catcher, not a catcher. Both spawners return 1 when
// they get a record, and 0 without writing anything when they don't.
TEST(Catcher, IsSpawnedBesideAnotherActor) {
    // Shared by both kinds: the new record runs `behave`, and its byte at 0x2A is copied from the
    // source.
    const Values made = {{allocated.u32(0x1C), behave}, {allocated.u8(2), 27}, {allocated.u8(0x2A), 9}};
    // The two angles differ, 700 at 0x60 and 900 at 0x140, so the cases show which one was used.
    // The fill exposes fields that a spawner leaves unwritten.
    const Values source = {at(self, 10, 50, 30),   {self.u8(0x2A), 9},  {self.s16(0x60), {700, 3}},
                           {self.s16(0x140), 900}, {self.u8(0x147), 2}, fill(allocated, 0xC0, 0xEE)};
    // Variant 3 appears 100 above its source, at 50 - 100 = -50, and takes the angle 700.
    play({"stage-b-01", 0x8012C658, {self}, source},
         {
             {"no record", {}, {}, {{resident_actor_alloc_alt, 1, 2, 0}}, only(), 0},
             {"variant 3",
              {},
              {resident_actor_alloc_alt, allocated},
              {resident_actor_alloc_alt, {resident_8003116C, 1286, self + 0x2C, -50}},
              only({made,
                    {allocated.u8(3), 3},
                    at(allocated, 10, -50, 30),
                    {allocated.s16(0x60), 700},
                    {allocated.s16(0x56), 700},
                    {allocated.u8(0xBE), 1}}),
              1},
         });
    // Variant 4 keeps the source's height, takes the angle 900 and gets its direction from the
    // byte at 0x147. It also starts with a hold distance of 0.
    play({"stage-b-01", 0x8012C724, {self}, source},
         {
             {"no record", {}, {}, {{resident_actor_alloc_alt, 1, 2, 0}}, only(), 0},
             {"variant 4",
              {},
              {resident_actor_alloc_alt, allocated},
              {resident_actor_alloc_alt},
              only({made,
                    {allocated.u8(3), 4},
                    at(allocated, 10, 50, 30),
                    {allocated.s16(0x60), 900},
                    {allocated.s16(0x56), 900},
                    {allocated.s16(0x6A), 0},
                    {allocated.u8(0xBE), 2}}),
              1},
         });
}

// Starts four small steps directly, where their arguments and limits are easier to vary than from
// inside the larger routines.
TEST(CatcherSteps, ClosingEffectStepIdStepAndProbe) {
    // The closing step also takes 256 off the fade: 600 leaves 344 and goes on, while 300 leaves
    // 44 and ends. A variant byte of 0x8B makes a child and a plain 3 doesn't, so the upper bits
    // must not be masked off before this check.
    play({"stage-b-01", 0x8012C7CC, {self}, {placed, {fade_value, 600}}},
         {
             {"a variant byte of 0x8B makes a child",
              {{variant, 0x8B}, {self.u8(0x46), 2}},
              {},
              {{resident_8003116C, 1286}, {spawn_state_machine_actor, self, 1, 0}},
              only({{self.u8(0x46), 0}, {sub_state, 1}, {fade_value, 344}})},
             {"variant 3 makes none", {{variant, 3}, {fade_value, 300}}, {}, {resident_8003116C}, {main_state, 3}},
             {"over", {sub_state, 2}, {}, {}, only()},
         });
    // With a1 = 1 the effect needs a speed of more than 6144 in either direction. With a1 = 0 the
    // speed doesn't matter.
    play({"stage-b-01", 0x8012C8AC, {self, 1}, {placed, {scratch_frame_counter, 0x24}}},
         {
             {"slow", {speed, 6144}, {}, {}},
             {"fast", {speed, -6145}, {}, {{resident_8003116C, 1282, halves({any, 100, any, 280, any, 300}), -50}}},
             {"always with a1 = 0", {a1, 0}, {}, {resident_8003116C}},
         });
    // With a1 = 0 the step at 15 ends the sequence: the counter returns to 0 and a new wait
    // begins. With a1 = 1 the first id is sent and nothing in the catcher changes.
    play({"stage-b-01", 0x8012C934, {self, 0}, {placed, {self.u16(0xE), 15}}},
         {
             {"sends the id sequence",
              {},
              {},
              {{resident_80051B04, linked, 12, 51}, resident_rand},
              only({{self.u16(0xE), 0}, {countdown, 10}})},
             {"first id only", {a1, 1}, {}, {{resident_80051B04, linked, 12, 50}}, only()},
             {.name = "the id before the linked record",
              .given = {a1, 1},
              .accesses = {etc, load(mem.u8(0x80141AB4)), load(self.u32(0xC0)), resident_80051B04, etc}},
         });
    // The result is the outcome itself. One that is already set is returned as it is, without
    // probing again, so an earlier signal can't be overwritten by a contact.
    play({"stage-b-01", 0x8012C9E0, {self}, placed},
         {
             {"a contact",
              {direction, 1},
              {resident_80045CAC, 1},
              {{resident_80045CAC, self, 100, 104, 0x120}},
              only({outcome, 3}),
              3},
             // The probe reads the reach, the two height terms and then the angle.
             {.name = "in the game's order",
              .given = {direction, 1},
              .accesses = {etc, load(outcome), load(speed), load(self.s16(0x80)), load(self.s16(0x86)),
                           load(self.s16(0x84)), load(self.s16(0x60)), resident_80045CAC, etc}},
             {"an outcome already", {outcome, 2}, {}, {}, only(), 2},
         });
}

// Covers the two ends of the escape: the press counter that raises outcome 2, and the step that
// turns an outcome into main state 2.
TEST(CatcherSteps, CountPressesAndConsumeTheSignal) {
    // The run is stopped here for cases that don't reach five presses, which shows that they leave
    // by this return.
    constexpr Address bare_return = 0x8012CBCC;
    // Each call first adds a frame to the low byte, which stops at 0x80, so 0x280 stays as it is.
    // A press with at most 9 frames counted adds one and restarts the frames: 0x308 becomes 0x309
    // and then 0x400. From 0x409 the count reaches 10 frames, and the press clears everything. The
    // fifth press in time sets outcome 2.
    play({"stage-b-01",
          0x8012CB18,
          {self},
          {{mem.u16(0x1F800170), 0x8000}, {pad_buttons, 0x8000}},
          {bare_return, stops}},
         {
             {.name = "no presses",
              .given = {{pad_buttons, 1}, {press_counter, 0x280}},
              .holds = only({press_counter, 0x280}),
              .exit = bare_return},
             {.name = "fourth",
              .given = {press_counter, 0x308},
              .holds = only({press_counter, 0x400}),
              .exit = bare_return},
             {.name = "fifth", .given = {press_counter, 0x400}, .holds = only({{press_counter, 0x500}, {outcome, 2}})},
             {.name = "late", .given = {press_counter, 0x409}, .holds = only({press_counter, 0})},
         });
    // Outcome 2 counts only when the direction is 0, and otherwise the result is 0. It also stores
    // the angle byte, 0x120 / 16 + 0x80 = 0x92. Bit 0x80 works in direction 1 as well, but selects
    // state 3 and leaves the angle alone.
    play({"stage-b-01", 0x8012CA80, {self}, placed},
         {
             {"none", {}, {}, {}, only(), 0},
             {"other direction", {{outcome, 2}, {direction, 1}}, {}, {}, only(), 0},
             {"side-matched signal", {outcome, 2}, {}, {}, only({outcome_fired, {self.u8(0x2B), 0x92}}), 1},
             {"bit 0x80", {{outcome, 0x80}, {direction, 1}}, {}, {}, only({outcome_fired, {state, 3}}), 1},
         });
}

// Enters the code between its usual starts, so the registers that the earlier instructions would
// have filled have to be given.
TEST(Catcher, CanBeEnteredPartWay) {
    // s0 and s2 both hold the catcher, and no arguments are passed. A hold distance of -3 has
    // already gone past zero; it is raised to 0, and the main actor lands on the catcher. The
    // second entry has only the store of the angle byte ahead, so v0 reaches 0x2B unchanged.
    play({"stage-b-07", 0x8012AA74, {}, {placed, {s0, self}, {s2, self}, {hold_distance, -3}}},
         {
             {"at the catcher's position", {}, {}, {}, only({{hold_distance, 0}, at(main_actor, 100, 200, 300)})},
             {.name = "storing the angle byte",
              .given = {v0, 7},
              .holds = only({self.u8(0x2B), 7}),
              .start = 0x8012B868},
         });
}

}  // namespace
}  // namespace test
