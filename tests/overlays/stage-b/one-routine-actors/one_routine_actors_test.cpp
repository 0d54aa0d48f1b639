/*
 * Checks stage B actors that are each driven by one routine, called with the actor's record. The
 * routine picks its work from the main state at +0x04: 0 sets the actor up, 1 runs it, and 3 hands
 * it to resident_8007A624. Most tests are tables of rows, where a row adds its own values to the
 * common ones, supplies answers for the routines called, and lists the calls and changes expected.
 * The drop test instead keeps one Machine over many calls, since its result builds up from call to
 * call.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

// The actor reaches its part through the pointer at +0xC0, so rows that expect changes in part
// need this link among their given values.
const Values linked = {self.u32(0xC0), part};
constexpr Record sub_record = child;  // the record that resident_8007AAE8 hands out

// Set-up depends on the answer of resident_80051B70. An answer of 0 lets it go on and moves the
// main state to 1; an answer of 1 leaves the record as it was, still in state 0, so the next call
// asks again.
TEST(OneRoutineActors, AreSetUpOnceResident80051B70Answers0) {
    struct Case {
        // set_up_value is the third argument expected in the call to resident_80051B70, and
        // further_calls are those that follow it during set-up.
        Address routine;
        int set_up_value;
        Values holds;
        Calls further_calls;
    };
    // A list in braces fills consecutive elements, so sizes takes the four halfwords from +0x80.
    // Two expected values come from the given ones: 0x80121B1C raises +0x32 from 5 to 45, and
    // 0x801214B4 copies the 5 to +0x66, from where its reset takes it back. The -4 of 0x8011E764
    // is the halfword given at 0x801413C2.
    const Case cases[] = {
        {0x8011D5BC, 22, {{sizes, {423, 846, 62, 114}}, {self.u16(0x56), 3072}}, {}},
        {0x8011E764,
         -4,
         {{sizes, {30, 60, 50, 100}}, {self.u16(0x56), 3072}, {part.s16(0xA), -3072}, {self.u16(0x60), 344}},
         {}},
        {0x801202F8,
         13,
         {{sizes, {160, 320, 320, 320}}, {self.u8(0x2A), 43}},
         {{resident_80041194, self, 0, 0, 0}, {0x8004130C, self, 1}}},
        {0x801214B4, 30, {{sizes, {32, 64, 680, 1300}}, {self.u16(0x66), 5}}, {}},
        {0x80121B1C,
         7,
         {{sizes, {150, 300, 120, 120}}, {self.u8(0xB), 15}, {self.u16(0x32), 45}},
         {{resident_80041194, self, 0, 0, 0}}},
        {0x80120F08,
         24,
         {{sizes, {160, 320, 0, 224}},
          {self.s16(0x54), -96},
          {self.u8(8), {2, 2}},
          {self.u32(0xC4), sub_record},
          {sub_record.s16(6), {-1, 0, 3072}},
          {sub_record.u16(0x38), {4096, 4096, 4096}}},
         {resident_8007AAE8, {resident_80051B04, sub_record, 12, 23}}},
    };
    for (const Case& kind : cases) {
        // Contact starts at 1 so that its clearing shows. The three rows share these values,
        // though just some of the routines read them all.
        play({"stage-b-01",
              kind.routine,
              {self},
              {linked, {variant, 1}, {mem.s16(0x801413C2), -4}, {self.u16(0x32), 5}, {contact, 1}}},
             {{"set-up",
               {},
               {resident_8007AAE8, sub_record},
               {{resident_80051B70, self, 12, kind.set_up_value}, kind.further_calls},
               only({kind.holds, {kind_active_byte, 1}, {main_state, 1}, {contact, 0}})},
              {"refused", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
              {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}}});
    }
}

// The offset takes the speed shifted right by 8, as it was before this call's change, and is then
// held within -511 and 511. A speed of -600 adds -3, so -510 would become -513 and stops at -511.
// The shift rounds down, which is why a speed of -1 still moves the offset from 0 to -1. The speed
// itself goes 32 towards 0 without passing it: -600 becomes -568, and -1 becomes 0.
TEST(BoundedOffsetActor, MovesTheOffsetWithinItsBounds) {
    // last_direction holds the sign of the last movement as a byte, so a move downwards reads back
    // as 255. The 423 given as push_divisor is the first size that this routine's set-up writes.
    constexpr Place bounded_offset = part.s16(0xC), push_value = self.s16(0x60), push_divisor = self.s16(0x80),
                    last_direction = self.u8(0x46), called_for_direction = self.u8(0xBF);
    // These values lead to resident_8007703C by the narrowest margin: -9801 is below the limit of
    // -9800, which itself no longer counts. The row for -9800 lists its value after this set, as
    // the later entry has to win.
    const Values calls_8007703C = {{byte_01, 0}, {mem.u8(0x1F800207), 18}, {mem.s16(0x1F800162), -9801}};
    play({"stage-b-13",
          0x8011D5BC,
          {self},
          {linked, {main_state, 1}, {byte_01, 1}, {push_divisor, 423}, {called_for_direction, 1}, {last_direction, 1}}},
         {
             {"step 0",
              {speed, 100},
              {},
              {resident_8007778C, {resident_800517F8, self}},
              only({{speed, 68}, {called_for_direction, 0}})},
             {"up to 511",
              {{speed, 768}, {bounded_offset, 510}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{speed, 736}, {bounded_offset, 511}})},
             {"a new direction",
              {speed, -1},
              {},
              {resident_8007778C, {resident_80074590, 137, 0, 0}, resident_800517F8},
              only({{speed, 0}, {bounded_offset, -1}, {last_direction, 255}})},
             {.name = "down to -511",
              .given = {{speed, -600}, {bounded_offset, -510}},
              .holds = {{speed, -568}, {bounded_offset, -511}}},
             {.name = "the speed is read once",
              .given = {speed, -600},
              .accesses = {etc, load(self.u8(1)), load(speed), store(speed, -568), etc}},
             {.name = "with the push term",
              .given = {{contact, 1}, {push_value, -100}, {self.u8(0x2B), 1}},
              .holds = {{bounded_offset, -3}, {contact, 0}, {self.u8(0x2B), 0}}},
             {"gate byte set", {{contact, 1}, {speed, 768}, {mem.u8(0x1F80027A), 1}}, {}, {resident_8007778C}, only()},
             {"0x1F800207 at 18, y below -9800",
              {calls_8007703C, {contact, 1}},
              {},
              {resident_8007778C, {resident_8007703C, self}},
              only({contact, 0})},
             {"y exactly -9800", {calls_8007703C, {mem.s16(0x1F800162), -9800}}, {}, {resident_8007778C}},
         });
}

// The angle comes from +0x58 of the main actor's record and is negated when its byte +0x147 is 1,
// so 100 becomes -100.
TEST(TiltingPartActor, FollowsTheMainActorsAngle) {
    // The two answers of atan2 are used differently: the first, 11, goes to +0x08 of the part as
    // it is, while the second, 22, is negated and set against the -3072 that set-up wrote at
    // +0x0A, giving -3094. The second argument, 279, is the actor's +0x60. Set-up fills that
    // halfword by variant: 279 for 0, 344 for 1 and 448 for 2. In the last row {2, 0} also writes
    // +0x04, which puts the main state back to 0.
    play({"stage-b-13",
          0x8011E764,
          {self},
          {linked, {main_state, 1}, {contact, 1}, {self.s16(0x60), 279}, {main_actor_record.s16(0x58), 100}},
          {{resident_8007778C, 1}, {math::sin, 600}, {math::cos, -4000}, {math::atan2, {11, 22}}}},
         {
             {"with contact",
              {},
              {},
              {resident_8007778C,
               {math::sin, 100},
               {math::cos, 100},
               {math::atan2, 120, 279},
               {math::atan2, -2, 279},
               resident_800517F8},
              only({{part.s16(0), {-2, 120}}, {part.s16(8), {11, -22 - 3072}}})},
             {"cosine 4000", {}, {{math::cos, 4000}}, {etc, {math::atan2, 7, 279}, etc}, {part.s16(2), 7}},
             {"mirrored",
              {main_actor_record.u8(0x147), 1},
              {},
              {resident_8007778C, {math::sin, -100}, {math::cos, -100}, etc}},
             {"no contact", {contact, 0}, {}, {resident_8007778C, resident_800517F8}, only()},
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {resident_8007778C}},
             {.name = "variant 0", .given = {{main_state, 0}, {self.s16(0x60), 0}}, .holds = {self.s16(0x60), 279}},
             {.name = "variant 2", .given = {variant, {2, 0}}, .holds = {self.s16(0x60), 448}},
         });
}

// Contact starts phase 1, which lowers the part's +0x3A by 512 a call down to 0. Phase 2 raises it
// by 512 a call up to 4096, then clears the phase and the contact flag, so that a new contact can
// start over.
TEST(SquashActor, SquashesAndRestores) {
    // squash_value follows from the new +0x3A as (4096 - value) * 56 / 4096. At 512 that is 49 and
    // at 0 it is 56. From 4712 the new value is 4200, and -104 * 56 / 4096 is rounded towards 0,
    // to -1.
    constexpr Place linked_3A = part.u16(0x3A), squash_value = self.s16(0x84), phase = self.u8(5);
    // squash_value starts at 7, a figure that no row expects, so its reset to 0 on contact can be
    // seen. When resident_8007AAE8 has no record to give, set-up turns to main state 3 instead of
    // 1.
    play({"stage-b-06", 0x80120F08, {self}, {linked, {main_state, 1}, {contact, 1}, {squash_value, 7}}},
         {
             {"no sub-record free", {main_state, 0}, {}, {resident_80051B70, resident_8007AAE8}, only({main_state, 3})},
             {"contact",
              {},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_80051844, self}},
              only({{phase, 1}, {squash_value, 0}})},
             {"squashing",
              {{phase, 1}, {linked_3A, 1024}},
              {},
              {resident_8007778C},
              only({{linked_3A, 512}, {squash_value, 49}})},
             {.name = "squashed",
              .given = {{phase, 1}, {linked_3A, 512}},
              .holds = only({{linked_3A, 0}, {squash_value, 56}, {phase, 2}})},
             {.name = "above 4096", .given = {{phase, 1}, {linked_3A, 4712}}, .holds = {squash_value, -1}},
             {.name = "contact flag 2", .given = {{phase, 2}, {contact, 2}}, .holds = only({linked_3A, 512})},
             {.name = "restored",
              .given = {{phase, 2}, {linked_3A, 3600}},
              .holds = only({{linked_3A, 4096}, {phase, 0}, {contact, 0}})},
             {"main actor +0x18B 20", {main_actor_record.u8(0x18B), 20}, {}, {{resident_80077EBC, self}}, {byte_01, 1}},
             {"state 2", {main_state, 2}, {}, {resident_8007A624}},
         });
}

// Contact sets the delay to 10 and sub-state 1. While contact_byte stays set the delay counts
// down, and the call that finds it at 0 starts the movement; a call without contact_byte drops
// back to sub-state 0.
TEST(ContactMotionActor, MovesAfterTheContactDelay) {
    constexpr Address resident_8004954C = 0x8004954C;
    constexpr Place contact_byte = self.u8(0x5F), sub_state = self.u8(5), contact_delay_timer = self.u16(0x40);
    // The speed falls by 128 a call and stops at -4096: -1024 becomes -1152, while -4000 would
    // become -4128 and is held. An answer of 1 from resident_8004954C ends the movement in
    // sub-state 3. Its arguments of -160 are the first size, negated.
    play({"stage-b-06", 0x801202F8, {self}, {{main_state, 1}, {byte_01, 1}, {sizes, {160, 320, 300, 320}}}},
         {
             {"contact",
              {{contact_byte, 1}, {contact, 1}},
              {},
              {{resident_80077EBC, self}, {resident_800517F8, self}},
              only({{sub_state, 1}, {contact_delay_timer, 10}, {contact_byte, 0}, {contact, 0}})},
             {.name = "delay",
              .given = {{sub_state, 1}, {contact_byte, 1}, {contact_delay_timer, 1}},
              .holds = {{sub_state, 1}, {contact_delay_timer, 0}}},
             {.name = "no contact", .given = {sub_state, 1}, .holds = only({sub_state, 0})},
             {.name = "delay over",
              .given = {{sub_state, 1}, {contact_byte, 1}},
              .holds = {{sub_state, 2}, {speed, -1024}}},
             {"moving",
              {{sub_state, 2}, {speed, -1024}},
              {},
              {{0x80041A1C, self, 1},
               {resident_8004954C, self, -160, -160},
               {0x80041938, self, 0, 20},
               resident_80077EBC,
               resident_800517F8},
              only({{speed, -1152}, {self.s16(0x32), 16}})},
             {.name = "stopped",
              .given = {{sub_state, 2}, {speed, -4000}},
              .answers = {resident_8004954C, 1},
              .holds = {{speed, -4096}, {sub_state, 3}}},
         });
}

// A drop spans many calls, so the rows cover just the cases that end at once, and the landing and
// the reset are reached by calling the routine in loops.
TEST(DropAndResetActor, DropsMarksItsLandingAndResets) {
    constexpr Place step = self.u8(5);
    constexpr Address drop_and_reset_actor = 0x801214B4, resident_800778E4 = 0x800778E4,
                      place_resident_record = 0x8013C968;
    // The argument for resident_800778E4 is the halfword at 0x1F800162 less the actor's +0x32, cut
    // to a signed halfword: 0x7000 + 0x2000 is 0x9000, which reads as -0x7000.
    play({"stage-b-06", drop_and_reset_actor, {self}},
         {{"bit 0x10 of 0x800BFE56", {progress_800BFE56, 0x10}, {}, {}, only({main_state, 3})},
          {"resident_800778E4 answers 0",
           {{main_state, 1}, {contact, 1}, {mem.s16(0x1F800162), 0x7000}, {self.s16(0x32), -0x2000}},
           {},
           {{resident_800778E4, self, -0x7000}},
           only()}});

    Machine machine("stage-b-06");
    // The 3 at +0x66 is the height to go back to; it differs from the starting 0 so that the reset
    // at the end can be told from no movement.
    machine
        .given({{main_state, 1}, {contact, 1}, position(self, -5, 0, 50), {self.s16(0x84), 680}, {self.s16(0x66), 3}})
        .answer(resident_800778E4, 1);
    // These calls end with the landing, and further calls before the check would add to the list
    // of calls below.
    for (int frame = 0; frame < 1 + 18 + 5; ++frame) machine.call(drop_and_reset_actor, self);
    // The six landing records form two rows, 400 apart in y. Within a row z is the actor's 50,
    // then 100 more, then 200 less: 50, 150 and -150.
    EXPECT_THAT(machine, Called({resident_800778E4,
                                 {resident_80074590, 136, 0, 0},
                                 {place_resident_record, 0, -5, -560, 50},
                                 {place_resident_record, 3, -5, -960, 50},
                                 {place_resident_record, 1, -5, -560, 150},
                                 {place_resident_record, 1, -5, -960, 150},
                                 {place_resident_record, 2, -5, -560, -150},
                                 {place_resident_record, 2, -5, -960, -150},
                                 resident_800517F8}));
    // Each landing record's terms are read as its arguments stand.
    EXPECT_THAT(machine, Accessed({etc, resident_80074590, load(self.s16(0x2E)), load(self.s16(0x32)),
                                   load(self.s16(0x84)), load(self.s16(0x36)), place_resident_record, etc}));
    // The same machine goes on from the landing, as the reset depends on the step that the actor
    // had reached.
    for (int frame = 0; frame < 20; ++frame) machine.call(drop_and_reset_actor, self);
    EXPECT_THAT(machine, Holds({{step, 0}, {contact, 0}, {self.s16(0x32), 3}}));
}

// resident_8007703C is chosen when z is above 12300 and the halfword at 0x1F8000F2 is below 1024;
// if either fails, resident_8007778C runs instead.
TEST(ZoneSwitchedStepActor, ChoosesItsStepRoutineByZone) {
    constexpr Place z = mem.s16(0x1F800164);
    // The given values sit just inside both limits, and each of the other rows moves a single one
    // onto its limit, so a wrong comparison in either condition shows up. Both routines have to
    // choose alike.
    for (const Address routine : {0x80121B1C, 0x80121C70})
        play({"stage-b-06", routine, {self}, {{main_state, 1}, {z, 12301}, {scratch_1F8000F2, 1023}}},
             {{"z 12301, below 1024", {}, {}, {{resident_8007703C, self}}},
              {"z 12300", {z, 12300}, {}, {{resident_8007778C, self}}},
              {"1024", {scratch_1F8000F2, 1024}, {}, {{resident_8007778C, self}}}});
    // In the loop above +0x01 is 0 and the call ends after the step routine. With it set,
    // resident_800517F8 follows.
    play({"stage-b-06", 0x80121B1C, {self}},
         {{"+0x01 set", {{main_state, 1}, {byte_01, 1}}, {}, {resident_8007778C, {resident_800517F8, self}}}});
}

}  // namespace
}  // namespace test::objects
