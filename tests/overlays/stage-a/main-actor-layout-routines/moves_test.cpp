/*
 * Plays single routines of the stage-a overlay, found by address, against prepared memory, and
 * checks the calls they make, the memory they leave and the value they return. A play call names
 * the binary, the routine, its arguments, and the memory and callee answers shared by its cases; a
 * case then adds its own. A later value for the same cell wins, so a case can take a shared list
 * such as waiting and change one entry. make_copy and test_and_emit are played on their own first
 * and then answered as callees when their callers are played, while place_by_parent runs inside
 * its caller.
 */
#include "tests/overlays/stage-a/main-actor-layout-routines/record.h"

namespace test::stage_a_large_routines {
namespace {

// The numbers must differ from each other and from record(0), which is self; otherwise writes
// meant for two records would land in the same memory and hide a mix-up.
constexpr Record other = record(1), copy = record(2), part = record(3), new_part = record(4), last_part = record(5);

TEST(RecordCopy, CopiesPAndItsPartRecords) {
    constexpr Address make_copy = 0x80112970, resident_8007AB20 = 0x8007AB20, resident_8007AAE8 = 0x8007AAE8;
    // The copy goes ahead only when this count is greater than the number of parts: 6 is enough
    // for five parts but not for six, and 7 is enough for six. When it is too low, the new record
    // has already been obtained, so its byte +4 is set to 3, no part is requested and the result
    // is 0.
    constexpr Place object_stack_count = mem.s16(0x800ED098);
    // Serves both as the setup of the source and as the expectation for the copy, so these fields
    // must arrive unchanged.
    const auto copied_fields = [](Record of) {
        return Values{{of.u8(0x0B), 1},
                      {of.u8(0x0D), 2},
                      {of.u8(0x18), {3, 4, 5}},
                      {of.u32(0x3C), 0x60007},
                      {of.u16(0x5C), 0x108}};
    };
    // Only the fifth and sixth part pointers of the source lead to the record filled with these
    // values; the first four point to other. They therefore have to turn up in last_part, the
    // answer to the fifth request.
    const auto part_fields = [](Record of) {
        return Values{{of.s16(0), {1, 2, 3, -1, 5, 6, 7}}, {of.s16(0x38), {8, 9, 10}}, {of.u32(0x40), 0x80150000}};
    };
    // One request per part. Byte +3 of the source decides between five parts and six, and the six
    // case appends one more request to this list.
    const Calls five{resident_8007AAE8, resident_8007AAE8, resident_8007AAE8, resident_8007AAE8, resident_8007AAE8};
    // The 0xEE fill shows which bytes of the copy are left alone: the argument 0x190 is cut to the
    // byte 0x90 at +3, while +4 keeps 0xEE. The last answer of a list repeats, so {new_part, 0,
    // last_part} serves all five requests. A part answered with 0 leaves 0 in its slot and the
    // loop goes on; the word at address 0x40, where its field +0x40 would land, must keep
    // 0x12345678.
    play({"stage-a",
          make_copy,
          {self, other, 0x190},
          {copied_fields(other),
           part_fields(part),
           {other.u32(0xC0), {other, other, other, other, part, part}},
           {flags_14A, 3},
           {heading, 900},
           {self.u8(0x2A), 4},
           {object_stack_count, 6}},
          {{resident_8007AB20, copy}, {resident_8007AAE8, {new_part, new_part, new_part, new_part, last_part}}}},
         {
             {"five parts",
              {fill(copy, 0x60, 0xEE), {other.u8(6), 1}},
              {},
              {{resident_8007AB20, self, other, 0x190}, five},
              {copied_fields(copy),
               part_fields(last_part),
               {copy.u8(2), {0, 0x90, 0xEE}},
               {copy.u8(8), {5, 5}},
               {copy.u32(0x1C), 0x80068FBC},
               {copy.u8(0x2A), 4},
               {copy.u8(0x46), 3},
               {copy.s16(0x54), {0, 900, 0}},
               {copy.u8(0x5E), 0},
               {copy.u32(0xCC), {new_part, last_part, 0}},
               {other.u8(4), {2, 9, 0}}},
              copy},
             {"six",
              {{other.u8(3), 1}, {object_stack_count, 7}},
              {},
              {resident_8007AB20, five, resident_8007AAE8},
              {copy.u8(8), {6, 6}},
              copy},
             {"a part record short",
              {mem.u32(0x40), 0x12345678},
              {resident_8007AAE8, {new_part, 0, last_part}},
              {resident_8007AB20, five},
              {{copy.u32(0xC0), {new_part, 0, last_part, last_part, last_part}},
               part_fields(last_part),
               {mem.u32(0x40), 0x12345678}},
              copy},
             {"too few for five",
              {object_stack_count, 5},
              {},
              {resident_8007AB20},
              {{copy.u8(4), 3}, {other.u8(4), 0}},
              0},
             {"too few for six", {other.u8(3), 1}, {}, {resident_8007AB20}, {copy.u8(4), 3}, 0},
             {"no record", {}, {resident_8007AB20, 0}, {resident_8007AB20}, only(), 0},
         });
    // The caller passes 144 (0x90) and branches on the returned pointer. A record is stored at
    // self +0x10 and +0x78 moves from 1 to 3, which is also the result. Without one, +0x78 returns
    // to 0 and the actor is put into sub-state 7 through state change 38. The cells expected to
    // become 0 start at 1 there, so a missing clear would show.
    play({"stage-a", 0x80113628, {self, other}, {self.u8(0x78), 1}},
         {
             {"copy made",
              {},
              {make_copy, copy},
              {{make_copy, self, other, 144}},
              only({{self.u8(0x78), 3}, {self.u32(0x10), copy}}),
              3},
             {"no copy",
              {{flag_29, 1}, {byte_144, 1}, {self.u8(0x148), 1}, {half_4A, 1}},
              {},
              {make_copy, {resident_object_change_state, self, 38, 0}},
              only({{self.u8(0x78), 0},
                    {other.u8(4), {2, 2, 0}},
                    {byte_145, 1},
                    {vertical_state, 1},
                    {sub_state, 7},
                    {flag_29, 0},
                    {byte_144, 0},
                    {self.u8(0x148), 0},
                    {half_4A, 0},
                    {half_58, 32}}),
              32},
         });
}

TEST(SeventeenStateRoutine, EachSubState) {
    constexpr Address resident_8005444C = 0x8005444C, resident_80055844 = 0x80055844, resident_80056C00 = 0x80056C00;
    // The jump table is indexed by sub_state and has entries for 0 to 8. Entry 8 changes nothing,
    // and 17 lies past the end and must change nothing either.
    const Values table{
        mem.u32(0x80109508),
        {0x80112C10, 0x80112C68, 0x80112C78, 0x80112CAC, 0x80112DA8, 0x80112DF4, 0x80112E74, 0x80112ED0, 0x80112F70}};
    // The four bytes from +4 set state to 2 and clear sub_state and vertical_state. The byte at
    // +0x2B comes from the heading in flight_step: 0x1234 shifted right by 4 is 0x123, whose low
    // byte is 0x23.
    const Values landed{{flags, 3}, {self.u8(4), {2, 2, 0, 0}}, {byte_145, 0}, {half_172, 30}, {self.u8(0x2B), 0x23}};
    // The heading has a different value in every hex digit, so the expected byte shows which
    // digits were taken. state_23 is the common result of sub-states 5 and 7.
    const Values flight_step{{sub_state, 3}, {vertical_state, 1}, {byte_145, 2}, {heading, 0x1234}},
        state_23{{state, 23}, {sub_state, 1}, {vertical_state, 0}, {byte_145, 1}, {half_50, 0}};
    // Sub-state 5 ends in these calls when resident_80055844 answers 0, and sub-state 7 when
    // resident_80076D68 answers 1. The argument self + 0x2C is the start of the position words
    // whose upper halves are x, y and z.
    const Calls closing_tail{{resident_80074590, 15, 0, 0},
                             {resident_80074590, 37, 0, 0},
                             {resident_object_change_state, self, 18, 4},
                             {0x800538E0, self, self + 0x2C, 0},
                             resident_800551C4};
    // The launch can be checked by hand: speed 0x3000 times cosine 4096, divided by 4096 and by
    // 256, moves x by 48; sine -2048 moves z by +24, so the sine is subtracted; half_4A 0x1000
    // divided by 256 moves y by 16. In flight, landing needs bit 15 of the surface flags together
    // with kind 1 or 2, or else flag_29. In sub-state 5, an answer of 1 lowers half_4A by 256, or
    // by 2560 when +0x165 is set, instead of leaving for state 23.
    play({"stage-a", 0x80112BCC, {self}, table},
         {
             {"set-up",
              {{flag_29, 1}, {landing_bounce, 1}, {byte_145, 1}, {self.u8(0x0D), 1}},
              {},
              {resident_80054198, resident_80053D90, {resident_object_change_state, self, 113, 4}, 0x8006625C},
              only({{flag_29, 0},
                    {landing_bounce, 0},
                    {byte_145, 0},
                    {sub_state, 1},
                    {half_172, 90},
                    {self.u8(0x0D), 0x83}})},
             {"resident step only", {sub_state, 1}, {}, {resident_80076D68}, only()},
             {"launch",
              {sub_state, 2},
              {{math::cos, 4096}, {math::sin, -2048}},
              {resident_80054198, resident_800551C4, resident_80076D68, math::cos, math::sin, resident_80055D5C,
               resident_800551C4, resident_8005444C},
              only({{speed, 0x3000}, {half_4A, 0x1000}, {byte_145, 2}, {sub_state, 3}, {x, 48}, {y, 16}, {z, 24}})},
             {"lands on kind 1", {flight_step, {surface_flags, 0x8100}}, {}, {etc}, only(landed)},
             {"lands on kind 2", {flight_step, {surface_flags, 0x8200}}, {}, {etc}, only(landed)},
             {"lands on +0x29", {flight_step, {flag_29, 1}}, {}, {etc}, only(landed)},
             {"other kinds go on", {flight_step, {surface_flags, 0x8300}}, {}, {etc}, only()},
             {"kind 1 without bit 15", {flight_step, {surface_flags, 0x0100}}, {}, {etc}, only()},
             {"reset",
              {{state, {9, 4, 1}}, {byte_61, 1}, {landing_bounce, 1}, {byte_145, 1}, {half_58, 1}},
              {},
              {resident_80053D90, {0x80054DAC, self, 2, 0}, resident_800551C4},
              only({{state, {0, 0, 0}},
                    {byte_61, 0},
                    {landing_bounce, 0},
                    {byte_145, 0},
                    {half_58, 0},
                    {flags, 3},
                    {half_172, 30}})},
             {"to state 23",
              {{sub_state, 5}, {vertical_state, 1}, {half_50, 1}, {half_58, 1}},
              {},
              {{0x80055F48, self, 0}, resident_80053D90, resident_80055844, closing_tail},
              only({state_23, {half_58, 0}})},
             {"small cut", {sub_state, 5}, {resident_80055844, 1}, {etc}, {half_4A, -256}},
             {"large cut", {{sub_state, 5}, {self.u8(0x165), 1}}, {resident_80055844, 1}, {etc}, {half_4A, -2560}},
             {"advance",
              {sub_state, 6},
              {},
              {{resident_80055E28, self, 1},
               resident_80055D5C,
               resident_80053D90,
               {resident_object_change_state, self, 22, 3},
               resident_800551C4,
               {resident_80056C00, self, 1}},
              only({sub_state, 7})},
             {"the resident step reports 2",
              {sub_state, 7},
              {resident_80076D68, 2},
              {resident_80055E28, resident_80055D5C, resident_80056C00, resident_80076D68, resident_800551C4},
              only()},
             {"the resident step reports 1",
              {sub_state, 7},
              {resident_80076D68, 1},
              {etc, resident_80076D68, closing_tail},
              only(state_23)},
             {"epilogue case", {sub_state, 8}, {}, {}, only()},
             {"beyond the table", {sub_state, 17}, {}, {}, only()},
         });
}

TEST(ParentPlacement, PlacesByModeAOrB) {
    // Answered with runs in the play below, so the real code is executed and its position results
    // are checked through the caller.
    constexpr Address place_by_parent = 0x80112F84;
    constexpr Record parent = record(3);
    constexpr Place resident_800ECF54 = mem.u16(0x800ECF54);
    // The routine acts only if the linked record has 0x58 at +2 and 4 at +0x0C; the last two cases
    // change one of them each and expect no calls and the result 0. The parent's coordinates are
    // whole words at +0x2C, whereas the actor's are the halves at +0x2E, +0x32 and +0x36.
    const Values linked_and_parent{{self.u32(0x158), other},
                                   {self.u32(0x10), parent},
                                   {other.u8(2), 0x58},
                                   {other.u8(0x0C), 4},
                                   {parent.s32(0x2C), {1000, 2000, 3000}},
                                   {self.s16(0x64), 64},
                                   {self.s16(0x80), 24},
                                   {self.s16(0x152), {40, 0, 5}},
                                   {heading, 100},
                                   {half_58, 200},
                                   {mem.u16(0x1F800172), 0x4000}};
    // Traced with cosine 2048 (one half) and sine 1024 (one quarter): the distance 40 gives 20 in
    // x and 10 in z. The length 64 gives 16 through the sine of half_58, which the heading then
    // splits into 8 in x and 4 in z. Its cosine gives the 32 in y, on top of the offset 5.
    const Values mode_b_place{{other.u8(0x29), 2}, {x, 1000 - 20 - 8}, {y, 2005 + 32}, {z, 3000 + 10 + 4}};
    // Mode A returns the tested word itself and mode B returns 0. The word 0x4001 selects mode A
    // through bit 0x4000, which it shares with the halfword at 0x1F800172; bit 0x40 does so
    // without it. The mode A offsets of 40 in x and 20 in z fit a radius of 80 at the same cosine
    // and sine. The access case fixes that +0x152 and +0x80 are loaded again after the sine call,
    // before x is stored.
    play({"stage-a",
          0x801136C4,
          {self},
          linked_and_parent,
          {{place_by_parent, runs}, {math::cos, 2048}, {math::sin, 1024}}},
         {
             {"mode B",
              {resident_800ECF54, 0x20},
              {},
              {{place_by_parent, self, other},
               {0x800635D4, self, 3},
               resident_80076D68,
               {math::cos, 100},
               {math::sin, 100},
               {math::sin, 200},
               {math::cos, 100},
               {math::sin, 100},
               {math::cos, 200}},
              only(mode_b_place),
              0},
             {"mode A", {resident_800ECF54, 0x4001}, {}, {etc}, {{x, 960}, {y, 2089}, {z, 3020}}, 0x4001},
             {"mode A by bit 0x40", {resident_800ECF54, 0x40}, {}, {etc}, {x, 960}, 0x40},
             {.name = "d read again before x is placed",
              .given = {resident_800ECF54, 0x40},
              .accesses = {etc,
                           {math::sin, 100},
                           test::load(self.u16(0x152)),
                           test::load(self.u16(0x80)),
                           test::load(parent.u16(0x2C)),
                           store(x),
                           etc}},
             {"+0x169 set", {{resident_800ECF54, 0x10}, {self.u8(0x169), 1}}, {}, {etc}, mode_b_place, 0},
             {"another kind", {other.u8(2), 0x57}, {}, {}, only(), 0},
             {"another +0x0C", {other.u8(0x0C), 3}, {}, {}, only(), 0},
         });
}

// These routines take this record first and self second, the reverse of the copy routines above.
constexpr Record state_record = other;
constexpr Address test_and_emit = 0x80113190;
constexpr Place best_hit_level = ground_level;  // 0x1F80019E, as the effect state machine names it
constexpr Place flag_145 = byte_145;            // the second record's +0x145, as the effect state machine names it

TEST(EffectStateMachine, TestAndEmitGoesByTheKind) {
    constexpr Address resident_800489E4 = 0x800489E4;
    // The values sit right on the limit: 50 + 11 - 40 is 21, which passes the level test, while y
    // 49 gives 20 and returns code 4.
    const Values kind_2{{surface_flags, 0x200}, {y, 50}, {self.s16(0x84), 11}};
    // Two effects at the same x and z, the second 80 higher in value, followed by one more call.
    // It is expected at the hit level 30 from test_and_emit and at the ground height 40 from the
    // routine started at 0x8011370C.
    const auto pair = [](int at) {
        return Calls{{resident_800312D4, 2313, point_halves(1, at, 3), -10},
                     {resident_800312D4, 2314, point_halves(1, at + 80, 3), -10},
                     {resident_80074590, 7, 0, 0}};
    };
    // The kind is read from the upper byte of the surface flags, and bit 15 is not needed here:
    // 0x8100 and 0x0100 both count as kind 1. The effect takes x and z from the state record but
    // replaces its y with a level, best_hit_level for kind 1 and ground_height for kind 2. Speed
    // is compared by magnitude, so -4097 adds the second effect and 4096 does not. The returned
    // code tells the state machine below which state to enter.
    play({"stage-a",
          test_and_emit,
          {state_record, self},
          {{state_record.s16(0x2E), {1, 0, 2, 0, 3}}, {best_hit_level, 30}, {ground_height, 40}},
          {resident_800489E4, 1}},
         {
             {"kind 3", {surface_flags, 0x300}, {}, {}, only(), 0},
             {"kind 1", {surface_flags, 0x8100}, {}, {{resident_800312D4, 8, point_halves(1, 30, 3), -80}}, only(), 1},
             {.name = "the point's x, then the level, then its z",
              .given = {surface_flags, 0x8100},
              .accesses = {etc, test::load(state_record.u16(0x2E)), test::load(best_hit_level),
                           test::load(state_record.u16(0x36)), etc}},
             {.name = "the same at the ground height",
              .given = {kind_2, {speed, 4096}},
              .accesses = {etc, test::load(state_record.u16(0x2E)), test::load(ground_height),
                           test::load(state_record.u16(0x36)), etc}},
             {"kind 1 with +0x145 set", {{surface_flags, 0x100}, {flag_145, 2}}, {}, pair(30), only(), 2},
             {"no height found", kind_2, {resident_800489E4, 0}, {{resident_800489E4, state_record, 2}}, only(), 0},
             {"level test below 21", {kind_2, {y, 49}}, {}, {resident_800489E4}, only(), 4},
             {"kind 2 up to 4096",
              {kind_2, {speed, 4096}},
              {},
              {resident_800489E4, {resident_800312D4, 2313, point_halves(1, 40, 3), -10}},
              only(),
              3},
             {"kind 2 above 4096",
              {kind_2, {speed, -4097}},
              {},
              {resident_800489E4, resident_800312D4, {resident_800312D4, 8, point_halves(1, 40, 3), -80}},
              only(),
              3},
             {.name = "the fixed emission", .calls = pair(40), .start = 0x8011370C},
         });
}

TEST(EffectStateMachine, CountsDownBySpeed) {
    constexpr Place record_state = state_record.u8(5), slow_flag = state_record.u8(6),
                    countdown_0E = state_record.u16(0x0E);
    // States 1, 3 and 4 share one handler, and state 7 is past the end. The byte table gives
    // shorter countdowns at higher speeds: magnitude 2048 yields 19 and 0x7000 yields 13.
    const Values tables{
        {mem.u32(0x80109550), {0x80113374, 0x80113420, 0x80113484, 0x80113420, 0x80113420, 0x801134A8, 0x80113518}},
        {mem.u8(0x801418D0), {20, 19, 18, 17, 16, 15, 14, 13}}};
    // A countdown in progress with the slow flag set, which is when speed and +0x145 can end it
    // early. With the flag clear, the same +0x145 value leaves the state at 1.
    const Values waiting{{record_state, 1}, {countdown_0E, 5}, {slow_flag, 1}};
    // From idle, the code returned by test_and_emit becomes the state; code 2 uses a fixed
    // countdown of 10. The limit for a slow countdown is inclusive: 2048 goes on and 2049 ends it.
    // flag_181 takes idle to state 5 without calling test_and_emit, and from there to 6 while it
    // stays set, or back to 0 once clear. State 6 emits at self's own x and z and reloads its
    // countdown when it runs out, so it repeats.
    play({"stage-a", 0x8011332C, {state_record, self}, tables},
         {
             {"idle", {}, {}, {{test_and_emit, state_record, self}}, only()},
             {"code 2", {}, {test_and_emit, 2}, {test_and_emit}, only({{record_state, 2}, {countdown_0E, 10}})},
             {"magnitude 2048 sets the slow flag",
              {speed, -2048},
              {test_and_emit, 3},
              {test_and_emit},
              only({{record_state, 3}, {countdown_0E, 19}, {slow_flag, 1}})},
             {"magnitude 0x7000 clears the slow flag",
              {{speed, 0x7000}, {slow_flag, 1}},
              {test_and_emit, 1},
              {test_and_emit},
              only({{record_state, 1}, {countdown_0E, 13}, {slow_flag, 0}})},
             {"counts down", {waiting, {speed, 2048}}, {}, {}, only({countdown_0E, 4})},
             {"magnitude 2049 ends it", {waiting, {speed, -2049}}, {}, {}, {record_state, 0}},
             {"+0x145 set", {waiting, {flag_145, 1}}, {}, {}, {record_state, 0}},
             {"slow flag clear", {waiting, {slow_flag, 0}, {flag_145, 1}}, {}, {}, {record_state, 1}},
             {"countdown reaches 0", {waiting, {countdown_0E, 1}}, {}, {}, {record_state, 0}},
             {"after code 2",
              {{record_state, 2}, {countdown_0E, 1}},
              {},
              {},
              only({{record_state, 0}, {countdown_0E, 0}})},
             {"flag_181 set", {flag_181, 1}, {}, {}, only({record_state, 5})},
             {"start of repetition",
              {{record_state, 5}, {flag_181, 1}, {speed, 2048}, {slide_speed, 2048}},
              {},
              {},
              only({{record_state, 6}, {countdown_0E, 17}})},
             {"flag_181 clear", {record_state, 5}, {}, {}, {record_state, 0}},
             {"repetition step",
              {{record_state, 6}, {countdown_0E, 1}, {x, 7}, {z, 8}, {best_hit_level, 9}, {slide_speed, -2048}},
              {},
              {{resident_800312D4, 2313, point_halves(7, 9, 8), -10}},
              only({countdown_0E, 35})},
             {"beyond the table", {record_state, 7}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::stage_a_large_routines
