/*
 * Plays one dispatcher that acts on main_state: 0 sets the actor up from tables indexed by
 * variant, 1 runs it, 2 does nothing and 3 calls resident_8007A624. Set-up and running each end in
 * a handler looked up by variant, and a variant of 16 is past both tables, so no handler runs. The
 * tests put handler addresses in the tables themselves, and so reach any handler without the
 * variant that would normally select it.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address dispatcher = 0x8012583C, resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8,
                  resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C, resident_80077EBC = 0x80077EBC,
                  resident_8007A624 = 0x8007A624;
// half_80 and half_84 are derived from their neighbours by halving toward 0: -3 in half_82 gives
// -1, and 81 in half_86 gives 40.
constexpr Place half_80 = self.s16(0x80), half_82 = self.s16(0x82), half_84 = self.s16(0x84), half_86 = self.s16(0x86);

/// Variant 3's entries of the set-up byte, group and placement tables.
const Values variant_3 = {{variant, 3},
                          {mem.u8(0x801374C7), 33},
                          {mem.u8(0x801374D7), 9},
                          {mem.u16(0x80137508), {150, 0xFFEC, 0}},
                          {mem.u8(0x8013750E), 1},
                          {mem.s16(0x80137510), {-3, 81}}};

/// The set-up handler of variant 0.
Values set_up_by(Address handler) { return {mem.u32(0x80109C30), handler}; }

TEST(SetGDispatcher, SetsAnActorUpFromItsTables) {
    // When resident_80051B70 answers nonzero nothing is stored, so main_state stays 0 and the next
    // call tries the set-up again. The placement is kept relative to the actor: 150 - 100 = 50,
    // 0xFFEC is -20, and 0 - 300 = -300. Variant 3's handler word is at 0x80109C30 + 3 * 4 =
    // 0x80109C3C, which is why it is given as well. With variant 16 base_heading is still copied,
    // but the handler's swing_direction is not stored.
    play({"stage-e-07",
          dispatcher,
          {self},
          {set_up_by(0x80125B28),
           {mem.u32(0x80109C3C), 0x80125B28},
           {self.s16(0x2E), 100},
           {self.s16(0x36), 300},
           {heading, 77}}},
         {
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"placed",
              {variant_3, {flag_29, 1}, {swing_offset, 4}},
              {},
              {{resident_80051B70, self, 12, 33}},
              only({{main_state, 1},
                    {self.u8(0x28), 0x80},
                    {group_byte, 9},
                    {self.s16(0x60), {50, -20, -300}},
                    {byte_5F, 1},
                    {half_82, -3},
                    {half_80, -1},
                    {kind_active_byte, 1},
                    {half_86, 81},
                    {half_84, 40},
                    {flag_29, 0},
                    {swing_offset, 0},
                    {base_heading, 77},
                    {swing_direction, 1},
                    {self.u8(0xBF), 1}})},
             {"with no placement",
              {{flag_29, 1}, {swing_offset, 4}},
              {},
              {resident_80051B70},
              only({{main_state, 1},
                    {self.u8(0x28), 0x80},
                    {flag_29, 0},
                    {swing_offset, 0},
                    {base_heading, 77},
                    {swing_direction, 1},
                    {self.u8(0xBF), 1}})},
             {"beyond the handlers",
              {variant, 16},
              {},
              {resident_80051B70},
              only({{main_state, 1}, {self.u8(0x28), 0x80}, {base_heading, 77}})},
             {"ending", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {{main_state, 2}, {flag_29, 1}}, {}, {}, only()},
         });
}

TEST(SetGDispatcher, RunsTheSetUpOfTheVariant) {
    // Builds a row that runs the given handler as variant 0. Its holds are not wrapped in only(),
    // so a row states just the values that matter to the handler, not the stores of the common
    // set-up.
    const auto handler = [](Address address, Values given, Calls calls, Values holds) {
        return Row{"", Values{set_up_by(address), given}, {}, Calls{resident_80051B70, calls}, holds};
    };
    // Most handlers appear once with their progress byte set and once without. Where mode_byte
    // must end at 0, several rows start it at 5 or 9, since a 0 left from the start would prove
    // nothing. The self word at +0xC0 is given for all rows because some handlers pass that record
    // to resident_80051B04 or clear a word in it.
    play({"stage-e-07", dispatcher, {self}, {{self.u32(0xC0), linked}}},
         {
             handler(0x80125A20, {}, {}, {{swing_direction, 1}, {self.u8(0xBF), 1}, {mode_byte, 0}}),
             handler(0x80125A20, {{mem.u8(0x800BF9FC), 1}, {self.u8(8), 3}, {mode_byte, 9}},
                     {{resident_800517F8, self}}, {{self.u8(0xBF), 0}, {mode_byte, 2}, {self.u8(8), 0}}),
             handler(0x80125A68, {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 2}}, {{resident_80072EFC, self}},
                     {{main_state, 1}, {sub_state_05, 0}, {byte_06, 2}}),
             handler(0x80125A68, {mem.u8(0x800BF817), 2}, {}, {byte_06, 0}),
             handler(0x80125ABC, {mem.u8(0x800BF8BF), 0xFF}, {{resident_actor_alloc, self, 0, 4, 24}},
                     {{mode_byte, 2}, {self.s16(0x8A), -6600}}),
             handler(0x80125ABC, {mode_byte, 5}, {}, {mode_byte, 0}),
             handler(0x80125B38, {mem.u8(0x800BF873), 1}, {{resident_80051B04, linked, 12, 75}}, {swing_direction, 0}),
             handler(0x80125B6C, {progress_800BF916, 2}, {}, {mode_byte, 1}),
             handler(0x80125B6C, {{progress_800BF916, 3}, {mem.u8(0x800BF873), 1}},
                     {{resident_80051B04, linked, 12, 76}}, {mode_byte, 2}),
             handler(0x80125B6C, {mode_byte, 5}, {}, {mode_byte, 0}),
             handler(0x80125C30, {}, {}, {{match_for_800BF871, 30}, {value_for_800BF83A, 0x814}, {swing_direction, 1}}),
             handler(0x80125C64, {linked.u32(0x40), 5}, {},
                     {{match_for_800BF871, 23}, {value_for_800BF83A, 22}, {linked.u32(0x40), 0}}),
             handler(0x80125CA8, {mem.u8(0x800BFA3E), 3}, {{resident_80051B04, linked, 12, 72}}, {mode_byte, 2}),
             handler(0x80125CA8, {{mem.u8(0x800BFA3E), 2}, {mode_byte, 5}}, {}, {mode_byte, 0}),
         });
}

TEST(SetGDispatcher, CallsAResidentByTheProgressBytesAndRunsItsHandler) {
    // Variant 2 uses the word at 0x80109C70 + 2 * 4 = 0x80109C78. With byte 0x800BF816 clear,
    // resident_8007778C is called before the handler. With it set, resident_80077EBC is called
    // instead if byte 0x800BF817 equals the variant, and neither if it does not; the handler runs
    // in all three cases. A set tail_flag adds a call after the handler.
    play({"stage-e-07", dispatcher, {self}, {{main_state, 1}, {variant, 2}, {mem.u32(0x80109C78), 0x801260DC}}},
         {
             {"byte 0x800BF816 clear",
              {flag_29, 1},
              {},
              {{resident_8007778C, self}, {0x80125214, self}},
              only({flag_29, 0})},
             {"byte 0x800BF817 its variant",
              {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 2}},
              {},
              {{resident_80077EBC, self}, etc},
              {}},
             {"byte 0x800BF817 another variant",
              {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 1}},
              {},
              {{0x80125214, self}},
              {}},
             {"byte +1 set", {tail_flag, 1}, {}, {resident_8007778C, 0x80125214, {resident_800517F8, self}}, {}},
             {"beyond the run handlers", {variant, 16}, {}, {resident_8007778C}, {}},
         });
}

TEST(SetGDispatcher, ChoosesBetweenTwoWorkersByAProgressBit) {
    const Values run_handlers = {mem.u32(0x80109C70), {0x80126044, 0x80126064, 0x80126084, 0x801260A4}};
    // Each row gives the whole table of four handlers, so the variant number really selects the
    // entry. Only the calls are stated, as the choice of worker is what is tested.
    const auto pair = [&](int number, int bit, Address worker) {
        return Row{"",
                   {run_handlers, {variant, number}, {mem.u8(0x800BF9DB), bit}},
                   {},
                   {resident_8007778C, {worker, self}},
                   {}};
    };
    // Variant n looks at bit 0x02 << n: set runs 0x80124F14 and clear runs 0x801250B8. 0xFD and
    // 0xF7 have every bit but the tested one, 0x02 and 0x08, so a handler that looked at a
    // neighbouring bit would pick the wrong worker.
    play({"stage-e-07", dispatcher, {self}, {{main_state, 1}}},
         {pair(0, 0x02, 0x80124F14), pair(0, 0xFD, 0x801250B8), pair(1, 0x04, 0x80124F14), pair(1, 0, 0x801250B8),
          pair(2, 0x08, 0x80124F14), pair(2, 0xF7, 0x801250B8), pair(3, 0x10, 0x80124F14), pair(3, 0, 0x801250B8)});
}

}  // namespace
}  // namespace test::set_g
