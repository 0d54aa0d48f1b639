/*
 * Runs four small object routines and compares the calls they make, the memory they change and,
 * where a row gives one, their answer. A test builds its scene from records and fixed addresses,
 * then hands play a list of rows, each with its own given values and expected outcome. The
 * resident routines' answers are scripted, so a row can feed values back into the routine under
 * test. Each test repeats its rows over two modules at one address, so the copies have to behave
 * alike.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), carrier = record(1), linked_record = record(2), triggered_record = record(3);
constexpr Address resident_80085480 = 0x80085480, resident_80051D20 = 0x80051D20, resident_80084360 = 0x80084360,
                  resident_80051300 = 0x80051300, resident_80074590 = 0x80074590, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624;
// The main state and the mode are separate bytes of the record. The mode picks the carrier in the
// first test and stops the wobble in the second.
constexpr Place main_state = self.u8(4), mode = self.u8(0x47), view_angle_x = mem.u16(0x1F8000F0),
                view_angle_y = mem.u16(0x1F8000F2);

TEST(AttachedPart, SetsAnAngleFromTheScratchpadAndTakesItsPlaceFromItsCarrier) {
    constexpr Address place_attached_part = 0x80115FF4;
    // The scripted routine writes three halfwords through its third argument, which placing_calls
    // shows to be self + 0x90. They are a small negative, a positive and the lowest 16-bit value,
    // so a wrong sign extension shows.
    const auto placed = sets({behind(a2).u16(0), {0xFFF0, 0x0123, 0x8000}});
    // Each halfword is stored twice: as it stands at +0x2E, +0x32 and +0x36, and sign-extended to
    // a word from +0xAC on. 0xFFF0 becomes -16 there.
    const Values position{{self.u16(0x2E), 0xFFF0}, {self.u16(0x32), 0x0123}, {self.u16(0x36), 0x8000},
                          {self.u32(0xAC), -16},    {self.u32(0xB0), 0x0123}, {self.u32(0xB4), 0xFFFF8000}};
    // The order matters, since the third call passes 0xFFFF8000, the sign-extended third halfword,
    // which exists once the second call has written it.
    const Calls placing_calls{{resident_80085480, self + 0x54, self + 0x98},
                              {resident_80051D20, carrier, self + 0x88, self + 0x90},
                              {resident_80084360, carrier + 0x98, self + 0x98, 0xFFFF8000},
                              {resident_80051300, self}};
    for (const char* module : {"stage-j-01", "stage-j-09"}) {
        // Mode 0 takes the carrier from +0x10 and sets +0x56; mode 2 takes it from +0x3C and sets
        // +0x54 to 0 - 50 = 0xFFCE, leaving +0x56 at 9. The answers 7 and 3 come straight from the
        // last resident call.
        play({module, place_attached_part, {self}, {{view_angle_x, 50}, {view_angle_y, 50}, {carrier.u16(0x56), 100}}},
             {
                 // The stored angle is the low half of 0 - 100 - 50.
                 {"on the parent",
                  {{mode, 0}, {self.u32(0x10), carrier}},
                  {{resident_80051D20, placed}, {resident_80051300, 7}},
                  placing_calls,
                  only(position + Values{{self.u16(0x56), 0xFF6A}}),
                  7},
                 {"on the second carrier",
                  {{mode, 2}, {self.u32(0x3C), carrier}, {self.u16(0x56), 9}},
                  {{resident_80051D20, placed}, {resident_80051300, 3}},
                  placing_calls,
                  only(position + Values{{self.u16(0x54), 0xFFCE}}),
                  3},
             });
    }
}

TEST(Wobble, RestartsWhileFlaggedAndElseDecaysAtEachWrap) {
    constexpr Address wobble = 0x801160C4;
    constexpr Place start_flag = self.u8(0x2B), phase = self.u16(0x7C), amplitude = self.u16(0x7E),
                    h = linked_record.u16(0x3A);
    // A start clears the phase and sets the amplitude to 8 times n, where n is h / 320 held
    // between 1 and 4. The flag itself stays set, as no change to it is listed.
    auto start = [&](const char* name, u16 from, u16 level) {
        return Row{name,
                   {{start_flag, 1}, {h, from}, {phase, 77}},
                   {},
                   {{resident_80074590, 0x8D, 0, 0}},
                   only({{phase, 0}, {amplitude, level}})};
    };
    // Without the flag the phase gains 480 a call and wraps at 4096: 3615 reaches 4095, 3616 gives
    // exactly 0 and 4000 gives 384. A wrap takes 8 off the amplitude, down to 0. The start from
    // 0xFFFF shows that h is unsigned, since -1 would give n = 1.
    const Rows rows{
        start("h below 320 gives n = 0, raised to 1", 100, 8),
        start("639 gives n = 1", 639, 8),
        start("640 gives n = 2", 640, 16),
        start("960 gives n = 3", 960, 24),
        start("1280 and over give n = 4", 0xFFFF, 32),
        {"stopped, whatever the flag", {{mode, 2}, {start_flag, 1}}, {}, {}, only()},
        {"the phase wraps: the amplitude drops",
         {{phase, 3616}, {amplitude, 24}},
         {},
         {},
         only({{phase, 0}, {amplitude, 16}})},
        {"no wrap", {{phase, 3615}, {amplitude, 24}}, {}, {}, only({phase, 4095})},
        {"a wrap at amplitude 0 keeps it", {{phase, 4000}, {amplitude, 0}}, {}, {}, only({phase, 384})},
    };
    for (const char* module : {"stage-j-01", "stage-j-09"}) {
        play({module, wobble, {self}, {{self.u32(0xC0), linked_record}}}, rows);
    }
}

TEST(TableObject, SetsUpFromItsTableEntryThenRunsTheResidentStep) {
    constexpr Address run_table_object = 0x80116194;
    // Entries are four halfwords, 8 bytes apart, so entry 2 lies 16 bytes past the first. The
    // first entry holds other values, which would show up if the index were ignored.
    const Values table{{mem.u16(0x8011ED0C), {1, 2, 3, 4}}, {mem.u16(0x8011ED1C), {0x11, 0x22, 0x33, 0x8044}}};
    // The 0xEE fill makes every byte cleared by the set-up count as a change. States 2 and 3 share
    // one resident routine, and a state past 3 falls through without a call.
    const Rows rows{
        {"set-up from entry 2",
         fill(self, 0x30, 0xEE) + Values{{main_state, 0}, {self.u8(3), 2}, {self.u8(0x2B), 5}},
         {},
         {},
         only({{self.u8(0), 1},
               {self.u8(8), 0},
               {self.u8(9), 0},
               {self.u8(0xB), 0},
               {self.u8(0x2B), 0},
               {main_state, 1},
               {self.u16(0x80), {0x11, 0x22, 0x33, 0x8044}}}),
         any,
         {{self.u16(0x80), 0x11},
          {self.u16(0x82), 0x22},
          {self.u16(0x84), 0x33},
          {self.u8(8), 0},
          {self.u8(9), 0},
          {self.u8(0), 1},
          {self.u8(0xB), 0},
          {self.u8(0x2B), 0},
          {main_state, 1},
          {self.u16(0x86), 0x8044}}},
        {"main state 1", {main_state, 1}, {}, {{resident_8007778C, self}}, only()},
        {"main state 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
        {"main state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
        {"main state 4 does nothing", {main_state, 4}, {}, {}, only()},
    };
    for (const char* module : {"stage-j-01", "stage-j-09"}) {
        play({module, run_table_object, {self}, table}, rows);
    }
}

TEST(Trigger, SetsTheStateOfTheRecordItPointsToBeforeItsResidentCall) {
    for (const char* module : {"stage-j-01", "stage-j-04"}) {
        // The with clause checks the other record at the moment of the call, so state 2 has to be
        // stored first. The resident routine answers 9 but the trigger answers 1, so that answer
        // is dropped.
        play({module, 0x80118004, {self}, {{self.u32(0x38), triggered_record}}},
             {{"sets state 2 and answers 1",
               {},
               {resident_80074590, 9},
               {{resident_80074590, 0x37, 0x16, 0, with({triggered_record.u8(4), 2})}},
               only({triggered_record.u8(4), 2}),
               1}});
    }
}

}  // namespace
}  // namespace test
