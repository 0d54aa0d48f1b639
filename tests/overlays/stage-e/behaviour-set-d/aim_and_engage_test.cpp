/*
 * Runs aim_and_emit and engagement one call at a time from prepared memory, then checks the calls
 * they make and the values they leave. Both workers choose their step by sub_state, so a row
 * enters the sequence wherever it likes by presetting that value. Steps 0 to 4 of aim_and_emit
 * choose a period, emit, close, start entry 15 and rest, and then go back to 0. The steps of
 * engagement draw a partner in, hold it, let it go, and either record a completion or start over.
 * Both workers use the same counter, mode and aim step, so the values one leaves behind are the
 * ones the other starts from.
 */
#include "tests/overlays/stage-e/behaviour-set-d/set_d.h"

namespace test::set_d {
namespace {

// flag_byte lies at the same offset, +0x2B, as the partner byte that makes an engagement break
// off. An aim_step of 255 is the value both workers put back when they finish.
constexpr Place interval_counter = self.u16(0x42), emission_period = self.u16(0x70), aim_step = self.u16(0x6C),
                committed = self.u8(0xBF), flag_byte = self.u8(0x2B);
// Five words serve sub-states 0 to 4, so the row that presets 5 tries the first value past the
// table and expects nothing to happen.
const Values emit_steps{mem.u32(0x80109A34), {0x8011C9DC, 0x8011CA40, 0x8011CBCC, 0x8011CC00, 0x8011CC4C}};
// Seven words serve sub-states 0 to 6. A recorded completion leaves sub_state at 7, just past
// them, where further calls change nothing.
const Values engage_steps{mem.u32(0x80109A4C),
                          {0x8011CD58, 0x8011CD6C, 0x8011CD8C, 0x8011CDB0, 0x8011CE0C, 0x8011CE58, 0x8011CEC0}};

// The random answer picks one of three periods, 60, 90 or 150, and both cues are played whichever
// it is.
TEST(SetDAim, ChoosesAPeriodOfEmission) {
    const Calls cues{resident_rand, {resident_80074590, 137, 0, 0}, {resident_80074590, 138, 0, 0}};
    // The chosen period is stored twice because counter runs down during emission, while
    // emission_period keeps the value for the step that starts entry 15. The interval counter
    // starts at 10, which delays the first emission.
    play({"stage-e-01", aim_and_emit, {self}, emit_steps},
         {
             {"middle",
              {},
              {resident_rand, 0x1234},
              cues,
              only({{counter, 90}, {interval_counter, 10}, {emission_period, 90}, {sub_state, 1}})},
             {"long",
              {},
              {resident_rand, 0x0B},
              cues,
              only({{counter, 150}, {interval_counter, 10}, {emission_period, 150}, {sub_state, 1}})},
             {"short",
              {},
              {resident_rand, 0x13},
              cues,
              only({{counter, 60}, {interval_counter, 10}, {emission_period, 60}, {sub_state, 1}})},
             {"no such step", {sub_state, 5}, {}, {}, only()},
         });
}

TEST(SetDAim, EmitsFromPart3) {
    // Aim step 2 and a spread of 31 give the angle 1024, so only the velocity's y is left.
    const Values aiming{emit_steps,
                        {sub_state, 1},
                        {interval_counter, 1},
                        {counter, 100},
                        {aim_step, 2},
                        {self.u32(0xCC), part3},
                        {part3.u16(0x2C), 1000},
                        {part3.u16(0x30), 2000},
                        {part3.u16(0x34), 3000},
                        {self.s16(0x60), {5, -6, 7}}};
    // Each coordinate is part 3's position plus twice the offset at +0x60: 1000 + 2 * 5 = 1010,
    // 2000 - 2 * 6 = 1988 and 3000 + 2 * 7 = 3014. The velocity's y is -2 * 4096 = -8192.
    const Calls emitted{take_aim,
                        resident_rand,
                        math::sin,
                        math::cos,
                        math::cos,
                        math::sin,
                        {spawn_emitted_child, 1, self, halves({1010, 1988, 3014}), halves({0, -8192, 0})}};
    // Emission happens when the interval counter goes from 1 to 0, and it is then reloaded with 4;
    // the main counter falls on every call. If the spawner answers 0, both counters still move but
    // no child is written. Cue 138 sounds when counter was 32 or 0 before its decrement, and going
    // from 1 to 0 ends the period with entry 18 instead.
    play(
        {"stage-e-01", aim_and_emit, {self}, aiming},
        {
            {"emits",
             {},
             {{resident_rand, 31}, {spawn_emitted_child, child}},
             emitted,
             only({{interval_counter, 4}, {counter, 99}, {child.u8(0x5E), 2}})},
            {"nothing made", {}, {resident_rand, 31}, emitted, only({{interval_counter, 4}, {counter, 99}})},
            {"not yet", {interval_counter, 3}, {}, {{take_aim, self, 0}}, only({{interval_counter, 2}, {counter, 99}})},
            {"cadence",
             {{interval_counter, 3}, {counter, 32}},
             {},
             {take_aim, {resident_80074590, 138, 0, 0}},
             only({{interval_counter, 2}, {counter, 31}})},
            {"wraps after the cadence cue",
             {{interval_counter, 3}, {counter, 0}},
             {},
             {take_aim, resident_80074590},
             only({{interval_counter, 2}, {counter, 0xFFFF}})},
            {"period over",
             {{interval_counter, 3}, {counter, 1}},
             {},
             {take_aim, {start_entry, self, 18, 4, 3}},
             only({{interval_counter, 2}, {counter, 0}, {sub_state, 2}})},
        });
}

TEST(SetDAim, ClosesAndRests) {
    // Steps 2 and 3 wait for a nonzero status word, while step 4 waits on counter alone. Mode must
    // already be 1 when set_front_offset is called with 5, which the expected call checks through
    // its with() clause. Going from 1 to 0 in the resting step puts mode, state and sub_state back
    // to 0 and aim_step to 255, so the next run begins by choosing a period.
    play({"stage-e-01", aim_and_emit, {self}, {emit_steps, {status, 1}, {emission_period, 60}}},
         {
             {"closing", {sub_state, 2}, {}, {{start_entry, self, 1, 4, 3}}, only({sub_state, 3})},
             {"closing, status word 0", {{sub_state, 2}, {status, 0}}, {}, {}, only()},
             {"entry 15",
              {sub_state, 3},
              {},
              {{start_entry, self, 15, 12, 3}, {set_front_offset, self, 5, with({mode, 1})}},
              only({{mode, 1}, {counter, 150}, {sub_state, 4}})},
             {.name = "entry 15 reads the period and the sub-state before it stores",
              .given = {sub_state, 3},
              .accesses = {etc, set_front_offset, load(emission_period), load(sub_state), store(counter, 150),
                           store(sub_state, 4)}},
             {"entry 15, status word 0", {{sub_state, 3}, {status, 0}}, {}, {}, only()},
             {"resting", {{sub_state, 4}, {counter, 2}}, {}, {{resident_80076D68, self}}, only({counter, 1})},
             {"rested",
              {{sub_state, 4}, {counter, 1}, {mode, 1}, {state, 1}},
              {},
              {resident_80076D68, {start_entry, self, 0, 12, 3}, {set_front_offset, self, 2}},
              only({{counter, 0}, {mode, 0}, {aim_step, 255}, {state, 0}, {sub_state, 0}})},
         });
}

// The partner's flag byte is looked at before the current step runs, so an engagement can end from
// the middle of the sequence, here sub-state 4.
TEST(SetDEngagement, BreaksOffWhenThePartnersFlagByteIsSet) {
    const Values engaged{engage_steps, {link, partner}, {partner.u8(0x2B), 5}, {sub_state, 4},
                         {state, 2},   {holding, 1},    {aim_step, 3},         {mode, 2}};
    // The three halves at +0x60 go back to 0, 60, 0, replacing what hold_partner leaves there,
    // such as a y of -80. Aim step is absent from the list and so keeps its 3, unlike when the
    // engagement starts over.
    const Values broken{{link, 0}, {mode, 0}, {self.u16(0x60), {0, 60, 0}}, {state, 0}, {sub_state, 0}, {holding, 0}};
    // The break-off needs both the object's own flag byte and committed to be 0; setting either
    // one keeps the link and the hold. The second row fixes the store order, with link cleared
    // first and holding last.
    play({"stage-e-01", engagement, {self}, engaged},
         {
             {"broken off", {}, {}, {{start_entry, self, 0, 12, 3}}, only(broken)},
             {.name = "broken off, in order",
              .stores = {{link, 0}, {mode, 0}, {self.u16(0x60), {0, 60, 0}}, {state, 0}, {sub_state, 0}, {holding, 0}}},
             {"its own flag byte set", {flag_byte, 1}, {}, {}, only()},
             {"committed", {committed, 1}, {}, {}, only()},
         });
}

TEST(SetDEngagement, DrawsInHoldsAndLetsGo) {
    // In sub-state 1 a flag byte of 2 wins over the status word and skips straight to sub-state 3
    // with mode 3. The answer of draw_in_partner counts by its low half, so 0x10000 means not
    // drawn in yet. The release happens as counter goes from 1 to 0 even with the status word at
    // 0; a later call with the status word at 1 starts entry 19, and counter wraps from 0 to
    // 0xFFFF.
    play({"stage-e-01 stage-e-09", engagement, {self}, {engage_steps, {link, partner}, {status, 1}, {mode, 2}}},
         {
             {"aims", {}, {}, {{take_aim, self, 1}}, only({sub_state, 1})},
             {"status word 1 and flag byte 2",
              {{sub_state, 1}, {flag_byte, 2}},
              {},
              {},
              only({{sub_state, 3}, {mode, 3}})},
             {"flag byte 2", {{sub_state, 1}, {flag_byte, 2}, {status, 0}}, {}, {}, only({{sub_state, 3}, {mode, 3}})},
             {"status word 1", {sub_state, 1}, {}, {}, only({sub_state, 2})},
             {"not drawn in yet", {sub_state, 3}, {draw_in_partner, 0x10000}, {{draw_in_partner, self}}, only()},
             {"aim step 2: entry 16",
              {{sub_state, 3}, {aim_step, 2}},
              {draw_in_partner, 1},
              {draw_in_partner, {start_entry, self, 16, 4, 3}},
              only({{self.u8(0), 3}, {holding, 1}, {counter, 4}, {sub_state, 4}})},
             {"aim step 255: entry 17",
              {{sub_state, 3}, {aim_step, 255}},
              {draw_in_partner, 1},
              {draw_in_partner, {start_entry, self, 17, 4, 3}},
              only({{self.u8(0), 3}, {holding, 1}, {counter, 4}, {sub_state, 4}})},
             {"entry 18",
              {{sub_state, 4}, {counter, 1}},
              {},
              {{start_entry, self, 18, 2, 3}},
              only({{counter, 9}, {sub_state, 5}})},
             {"lets go",
              {{sub_state, 5}, {counter, 1}, {status, 0}, {holding, 1}},
              {},
              {{resident_80074590, 8, 18, 0}},
              only({{counter, 0}, {committed, 1}, {holding, 0}, {partner.u8(4), 3}, {link, 0}})},
             {"entry 19",
              {{sub_state, 5}, {counter, 0}, {committed, 1}, {link, 0}},
              {},
              {{start_entry, self, 19, 0, 3}},
              only({{counter, 0xFFFF}, {sub_state, 6}})},
         });
}

TEST(SetDEngagement, TheReleaseWithoutALinkWritesNoPartner) {
    // With link at 0, the release still plays its cue and commits, but it must skip the store to
    // the partner's +4, which would otherwise go through a null pointer.
    play({"stage-e-01", engagement, {self}, {engage_steps, {sub_state, 5}, {counter, 1}, {committed, 1}}},
         {{"no link", {}, {}, {resident_80074590}, only({{counter, 0}, {committed, 1}})}});
}

// The byte at 0x800BF80F decides the ending: 0 goes on to the completion, and 1 resets the object
// for another round.
TEST(SetDEngagement, RecordsItsCompletionOrStartsOver) {
    constexpr Address resident_80040B48 = 0x80040B48;
    // Each variant has its own two-bit field in completion_counters. Variant 2 adds 1 << (2 * 2) =
    // 0x10, which turns 0x01 into 0x11.
    const Values finishing{engage_steps,  {sub_state, 6}, {status, 1}, {variant, 2}, {completion_counters, 0x01},
                           {committed, 1}};
    // An answer of -1 from resident_80040B48 leaves the counters and variant alone, yet the
    // partner is still spawned and the sub-state still moves to 7. A recorded completion also sets
    // bit 7 of variant, giving 0x82, and the driver runs no state worker for a variant with that
    // bit. Starting over stores the 60 at +0x62 before the zeros on either side of it.
    play({"stage-e-01", engagement, {self}, finishing},
         {
             {"completed",
              {},
              {},
              {{start_entry, self, 10, 4, 3}, {resident_80040B48, 101}, {spawn_partner, self}},
              only({{completion_counters, 0x11}, {self.u8(0), 1}, {variant, 0x82}, {sub_state, 7}})},
             {"not recorded",
              {},
              {resident_80040B48, -1},
              {start_entry, resident_80040B48, spawn_partner},
              only({sub_state, 7})},
             {"status word 0", {status, 0}, {}, {}, only()},
             {"starts over",
              {{mem.u8(0x800BF80F), 1}, {flag_byte, 3}, {aim_step, 2}, {state, 2}, {mode, 2}},
              {},
              {{start_entry, self, 0, 16, 3}},
              only({{self.u16(0x60), {0, 60, 0}},
                    {aim_step, 255},
                    {mode, 0},
                    {flag_byte, 0},
                    {committed, 0},
                    {state, 0},
                    {sub_state, 0}})},
             {.name = "starts over, in order",
              .given = {mem.u8(0x800BF80F), 1},
              .stores = {{self.u16(0x62), 60},
                         {self.u16(0x60), 0},
                         {self.u16(0x64), 0},
                         {aim_step, 255},
                         {mode, 0},
                         {flag_byte, 0},
                         {committed, 0},
                         {state, 0},
                         {sub_state, 0}}},
             {.name = "completed, in order",
              .stores = {{completion_counters, 0x11}, {self.u8(0), 1}, {variant, 0x82}, {sub_state, 7}}},
             {"sub-state 7", {sub_state, 7}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::set_d
