/*
 * Runs the routines of a second actor, entered at 0x80138140, which sets itself up, works by
 * sub-type and then finishes. Sub-type 0 climbs and turns into sub-type 1, which swings; sub-type
 * 2 plays a sequence with the main actor and turns into sub-type 3, which ends it. The sequences
 * write event_step, the same byte the workers in the tests above wait on, so its values must agree
 * on both sides. Case lists check single calls, and one Machine run follows a whole flight.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// part is a second record that self reaches through the pointer at +0xC4. main_actor sits at a
// fixed address instead and is changed directly by the sequences.
constexpr Record self = record(0), part = record(1), main_actor{0x800E7E80};
constexpr Address resident_80051B70 = 0x80051B70, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                  resident_8004766C = 0x8004766C;
constexpr Address resident_80049760 = 0x80049760, resident_8007778C = 0x8007778C, resident_800778E4 = 0x800778E4,
                  resident_80051844 = 0x80051844;
constexpr Address resident_80041438 = 0x80041438, resident_8004BD64 = 0x8004BD64, resident_8006CBA8 = 0x8006CBA8,
                  resident_object_change_state = 0x80054D14, resident_800517F8 = 0x800517F8;

// As x, y and z are upper halves of 32-bit words at +0x2C, +0x30 and +0x34, the code can add
// fractions to the word while the cases compare whole units.
constexpr Place sub_type = self.u8(3), main_state = self.u8(4), worker_step = self.u8(5), x = self.s16(0x2E),
                y = self.s16(0x32);
constexpr Place z = self.s16(0x36), run_counter = self.s16(0x40), angle = self.s16(0x4E), scale = self.s16(0xB8);
constexpr Place event_step = mem.u8(0x800BF9BB), scratch_1F800190 = mem.u16(0x1F800190),
                half_16E = main_actor.s16(0x16E);

// The eight entries serve the worker at 0x80137BDC, steps 0 to 7, and the five serve the worker at
// 0x80137FC8, steps 0 to 4. Step 8 in a case below is past the first table and makes just the
// closing calls. The last table belongs to the entry routine, and two of its entries share a
// target.
const Values tables = {
    {mem.u32(0x8010A368),
     {0x80137C2C, 0x80137C50, 0x80137C80, 0x80137CE4, 0x80137D4C, 0x80137D98, 0x80137EB0, 0x80137F64}},
    {mem.u32(0x8010A388), {0x80138010, 0x80138054, 0x8013808C, 0x801380EC, 0x80138118}},
    {mem.u32(0x8010A3A0), {0x801383D4, 0x801383D4, 0x80138390}}};

// If resident_80051B70 answers nonzero, set-up stores nothing and main_state stays 0, so the next
// call repeats it. Sub-type 1 also gets a part record and saves its position at +0x60, while
// sub-type 2 gets neither.
TEST(FloatActor, SetsUpAndFinishes) {
    const Calls part_record_calls = {resident_8007AAE8, {resident_80051B04, part, 12, 32}};
    // The pointer to the part is stored in self, and the part starts with scales of 4096. Only the
    // listed halfwords are expected to change.
    const Values part_record = {{self.u32(0xC4), part},
                                {self.u8(8), {2, 2}},
                                {part.s16(0), {0, 0, 0, -1, 0, 1024, 0}},
                                {part.s16(0x38), {4096, 4096, 4096}}};
    // The 77 in the middle angle is copied from 0x1F8001A0, which the given values set to 77; the
    // angles on either side are cleared.
    const Values set_up_values = {{main_state, 1}, {self.s16(0x80), {60, 120, 110, 124}}, {self.s16(0x54), {0, 77, 0}}};
    const Calls finishing_calls = {{0x8004D4C4, 46, 1}, {0x8004B0D8, self}, {0x80040C00, 23}};
    // Filling the part with 0xEE makes a written 0 differ from an untouched byte. The distinct x,
    // y and z values show that the saved position keeps its order.
    const Values given = {tables, fill(part, 0x40, 0xEE), {x, 1}, {y, 2}, {z, 3}, {mem.s16(0x1F8001A0), 77}};
    // In main state 2 a nonzero answer from resident_8007778C leads to resident_80051844 and the
    // actor stays. With a zero answer it waits until half_16E is nonzero, then makes the finishing
    // calls and moves to main state 3. The last two cases enter the routine partway, at their own
    // start address, and check the returned value too.
    play({"stage-b-01", 0x80138140, {self}, given, {resident_8007AAE8, part}},
         {
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"sub-type 1",
              {sub_type, 1},
              {},
              {{resident_80051B70, self, 12, 16}, part_record_calls, resident_8004766C, resident_80049760},
              only({set_up_values, part_record, {self.u8(0), 1}, {self.s16(0x60), {1, 2, 3}}})},
             {"sub-type 2",
              {sub_type, 2},
              {},
              {resident_80051B70, resident_8004766C, resident_80049760},
              only(set_up_values)},
             {"climbs", {main_state, 1}, {}, {{0x80137870, self}}},
             {"swings", {{main_state, 1}, {sub_type, 1}}, {}, {0x801379F0}},
             {"runs sub-type 2's worker", {{main_state, 1}, {sub_type, 2}}, {}, {0x80137BDC}},
             {"runs sub-type 3's worker", {{main_state, 1}, {sub_type, 3}}, {}, {0x80137FC8}},
             {"resident_8007778C answers nonzero",
              {{main_state, 2}, {half_16E, 1}},
              {resident_8007778C, 1},
              {resident_8007778C, resident_80051844},
              only()},
             {"main actor +0x16E at 0", {{main_state, 2}, {worker_step, 2}}, {}, {resident_8007778C}, only()},
             {"finishes",
              {{main_state, 2}, {worker_step, 2}, {half_16E, 1}},
              {},
              {resident_8007778C, finishing_calls},
              only({main_state, 3})},
             {.name = "part record alone",
              .calls = part_record_calls,
              .holds = only(part_record),
              .result = 2,
              .start = 0x80138438},
             {.name = "finishing check alone",
              .given = {half_16E, 1},
              .calls = finishing_calls,
              .result = 3,
              .start = 0x801383E8},
         });
}

// The climb and the swing must meet. The climb is held at y -11126, which is the saved y of -10126
// less 1000, and the swing's figures fit a radius of 1000 around the saved position, so angle 0
// gives that same y. Both also use a scale of 7168 there.
TEST(FloatActor, ClimbsAndSwings) {
    // The halfwords at +0x48 and +0x4C give the sway its direction, here 256 in x and -128 in z.
    // resident_800778E4 receives the value at 0x1F800162 less the new y: -11000 + 11122 = 122 for
    // the climb and -11000 + 10626 = -374 for the swing.
    const Values given = {{self.u32(0xC4), part},
                          {self.s16(0x60), {1000, -10126, 2000}},
                          {self.s16(0x48), 256},
                          {self.s16(0x4C), -128},
                          {mem.s16(0x1F800162), -11000}};
    // A sine of 2048 gives a sway of 12288. Times 256 that is 48 in the upper half, so x is 1000 +
    // 48, and times -128 it is -24, so z is 1976. x and z are first reloaded from the saved
    // position, without which the sway would pile up call after call. The angle grows by 64 a
    // call, so 4032 becomes 4096, a full turn, and the sway ends.
    play({"stage-b-01", 0x80137870, {self}, given, {math::sin, 2048}},
         {
             {"starts",
              {{y, -11110}, {angle, 5}, {scale, 9}},
              {},
              {{math::sin, 0}, {resident_800778E4, self, 122}, resident_80051844},
              only({{worker_step, 1},
                    {self.u8(0x5E), 1},
                    {angle, 64},
                    {scale, {256, 256, 256}},
                    {self.s16(0x44), 12288},
                    {part.s16(0x38), {2048, 2048, 2048}},
                    {x, 1048},
                    {y, -11122},
                    {z, 1976}})},
             {.name = "reads its sway angle before it rises, and each product's direction before its sway",
              .given = {worker_step, 1},
              .accesses = {load(worker_step),
                           load(angle),
                           load(y),
                           store(y),
                           load(self.u16(0x60)),
                           store(x),
                           load(self.u16(0x64)),
                           store(z),
                           math::sin,
                           store(self.s16(0x44)),
                           load(self.s16(0x48)),
                           load(self.s16(0x44)),
                           load(self.u32(0x2C)),
                           store(self.u32(0x2C)),
                           load(angle),
                           store(angle),
                           load(self.s16(0x4C)),
                           load(self.s16(0x44)),
                           load(self.u32(0x34)),
                           etc}},
             {.name = "held at the climb's end",
              .given = {{worker_step, 1}, {y, -11120}, {scale, 7168}},
              .holds = {{y, -11126}, {sub_type, 0}, {scale, 7168}}},
             {.name = "ends its sway",
              .given = {{worker_step, 1}, {y, -11114}, {angle, 4032}},
              .holds = {{sub_type, 1}, {worker_step, 0}}},
         });
    // With a cosine of 2048 and a sine of 1024, y moves by -500, x by -250 and z by +125, in line
    // with the direction 256 to -128. The angle rises by 1 a call to 32, where step 2 turns it
    // back; step 2 lasts through -30 and ends from -31, and step 3 brings the angle up to 0, where
    // step 1 begins again.
    play({"stage-b-01", 0x801379F0, {self}, given, {{math::cos, 2048}, {math::sin, 1024}}},
         {
             {"starts",
              {self.u8(0x5E), 1},
              {resident_800778E4, 1},
              {{math::cos, 1}, {math::sin, 1}, {resident_800778E4, self, -374}, resident_80051844},
              only({{worker_step, 1},
                    {self.u8(0x5E), 0},
                    {angle, 1},
                    {scale, {7168, 7168, 7168}},
                    {part.s16(0xC), -1},
                    {self.s16(0x80), {80, 160, 160, 174}},
                    {x, 750},
                    {y, -10626},
                    {z, 2125}})},
             {"turns back",
              {{worker_step, 1}, {angle, 31}},
              {},
              {etc, resident_800778E4},
              {{worker_step, 2}, {angle, 32}}},
             {.name = "not yet", .given = {{worker_step, 2}, {angle, -30}}, .holds = {worker_step, 2}},
             {.name = "turns in", .given = {{worker_step, 2}, {angle, -31}}, .holds = {worker_step, 3}},
             {.name = "begins anew", .given = {{worker_step, 3}, {angle, -1}}, .holds = {{worker_step, 1}, {angle, 0}}},
         });
}

TEST(FloatActor, RunsItsSequencesWithTheMainActor) {
    // The 9s in the main actor's state bytes make a written 0 visible. 77 and 44 are distinct, so
    // the expected calls show which argument comes from +0xDC and which from +0xD0.
    const Values given = {
        tables, {main_actor.u32(0xD0), 44}, {main_actor.u32(0xDC), 77}, {main_actor.u8(5), {9, 9, 9}}};
    // The hold form passes the address of self + 0x60 as its last argument, while the wait form
    // further down passes 0 there and adds the 44. The closing calls come after the step's own
    // work, even for a step past the table.
    const Calls hold_form = {{resident_8004BD64, self, 1, 77, 0, self + 0x60}},
                closing_calls = {resident_8007778C, resident_800517F8};
    // Both workers set the main actor to state_0 while they wait for its z, and to state_30 once
    // it is reached.
    const Values state_30 = {main_actor.u8(5), {30, 2, 0}}, state_0 = {main_actor.u8(5), {0, 0, 0}};
    // A step that turns the main actor moves on when resident_80041438 answers nonzero. The z wait
    // ends above 12680: at 12680 step 2 still waits, and at 12681 it goes to step 3. The step 1
    // case already shows step 2 because one call only prepares the walk. In the flight case
    // run_counter is stored before it is loaded as the divisor time, and each distance is read
    // ahead of it.
    play({"stage-b-09", 0x80137BDC, {self}, given},
         {
             {"first angle",
              {},
              {resident_80041438, 1},
              {{resident_80041438, main_actor, -1024, 256}, hold_form, closing_calls},
              only({worker_step, 1})},
             {"waits for its z",
              {{worker_step, 1}, {main_actor.s16(0x36), 12680}, {self.s16(0x60), {1, 1, 1}}},
              {},
              {hold_form, {resident_8006CBA8, main_actor + 0x2C}, closing_calls},
              only({{worker_step, 2},
                    state_0,
                    {scratch_1F800190, 32},
                    {main_actor.u8(0x1EC), 8},
                    {self.s16(0x60), {0, 0, 0}}})},
             {"its z reached",
              {{worker_step, 2}, {main_actor.s16(0x36), 12681}},
              {},
              {hold_form, resident_8006CBA8, closing_calls},
              only({{worker_step, 3}, state_30})},
             {"second angle, and the main actor's states",
              {worker_step, 3},
              {resident_80041438, 1},
              {{resident_80041438, main_actor, 2048, 256},
               {resident_object_change_state, main_actor, 115, 6},
               hold_form,
               closing_calls},
              only({{worker_step, 4}, {run_counter, 30}, {main_actor.u8(5), {33, 0}}})},
             {"the wait form",
              {worker_step, 4},
              {},
              {{resident_8004BD64, self, 0, 77, 44, 0}, closing_calls},
              only({{worker_step, 5}, {run_counter, -1}})},
             {.name = "reads each distance before the flight time",
              .given = {worker_step, 5},
              .accesses = {etc, load(x), store(run_counter, 32), load(y), load(run_counter), load(z), load(run_counter),
                           store(self.s16(0x50), -6144), etc}},
             {"becomes sub-type 3",
              {worker_step, 7},
              {},
              {{resident_8006CBA8, self + 0x2C}, closing_calls},
              {{sub_type, 3}, {worker_step, 0}, {event_step, 3}}},
             {"step 8", {worker_step, 8}, {}, closing_calls, only()},
         });

    // Follows the flight of steps 5 and 6 to its landing. The closing calls are ignored so that
    // the lists below name only the calls that mark its start and end.
    Machine machine("stage-b-01");
    machine.given({tables, {worker_step, 5}, {x, 2272}, {y, -11228}, {z, 12616}})
        .ignore({resident_8007778C, resident_800517F8});
    machine.call(0x80137BDC, self);
    EXPECT_THAT(machine, Called({{0x8004ED0C, 46, 6}, {0x8004D650, 46, 1}}));
    // The first call sets up the flight and already makes one move, which is why y has gone from
    // -11228 to -11253.
    EXPECT_THAT(machine, Holds({{event_step, 1}, {y, -11253}}));
    // With the first call this makes 33 moves, as a counter of 32 run down to -1 needs. x gains 2
    // a move, 66 in all, and z gains 3, 99 in all. The y figures fit a first move of -25 that
    // changes by 1.5 each time: 33 * -25 + 1.5 * 528 = -33, so y ends at -11261.
    for (int move = 1; move < 33; ++move) machine.call(0x80137BDC, self);
    EXPECT_THAT(machine, Called({{resident_object_change_state, main_actor, 2, 0}}));
    EXPECT_THAT(machine,
                Holds({{event_step, 2}, {worker_step, 7}, {run_counter, 45}, {x, 2338}, {y, -11261}, {z, 12715}}));

    // Sub-type 3 does nothing until event_step is 6; 5 still waits. The z test is strict in the
    // other direction here, as 12100 waits and 12099 passes. The last step writes 128 to
    // event_step and sets main state 3 in the same call.
    play({"stage-b-09", 0x80137FC8, {self}, given, {resident_80041438, 1}},
         {
             {"waits", {event_step, 5}, {}, {}, only()},
             {"event_step 6", {event_step, 6}, {}, {}, only({{worker_step, 1}, state_30, {main_actor.u8(0x1EC), 1}})},
             {"angle 1024",
              {worker_step, 1},
              {},
              {{resident_80041438, main_actor, 1024, 256}},
              only({{worker_step, 2}, state_0})},
             {"waits for its z below 12100",
              {{worker_step, 2}, {main_actor.s16(0x36), 12100}},
              {},
              {{resident_8006CBA8, main_actor + 0x2C}},
              only({scratch_1F800190, 128})},
             {"its z below 12100",
              {{worker_step, 2}, {main_actor.s16(0x36), 12099}},
              {},
              {{resident_object_change_state, main_actor, 2, 0}, resident_8006CBA8},
              only({{worker_step, 3}, state_30})},
             {"angle 2048", {worker_step, 3}, {}, {{resident_80041438, main_actor, 2048, 256}}, only({worker_step, 4})},
             {"ends", {worker_step, 4}, {}, {}, only({{event_step, 128}, {main_state, 3}})},
         });
}

}  // namespace
}  // namespace test
