/*
 * Checks a routine that looks for ground near a record and returns its contact byte. If the byte
 * is already set, no query is made; otherwise ground_height_query is asked at the centre and,
 * failing that, ahead and then behind. A hit sets the contact byte to 0x81, stops the vertical
 * speed and reports floor height and surface code from the scratch memory that the query fills.
 * The surface code 0x2009 can also change the record's type, depending on two progress bytes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address probe_ground = 0x8010B634, ground_height_query = 0x80125C5C, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
// y is declared unsigned, so a large expected value means a negative height: 0xF7F4 is -2060. The
// offset words are the routine's input to the query, and the two query words are the query's
// output.
constexpr Place main_state = self.u8(4), type = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                contact_flag = self.u8(0x29), y = self.u16(0x32), z = self.s16(0x36), vertical_speed = self.s16(0x50),
                heading = self.u16(0x56), height_offset = self.u16(0x62), surface_code = self.u16(0x6A),
                reach = self.s16(0x80), flags_half = self.u16(0x17E), offset_x = mem.s16(0x1F8000C0),
                offset_y = mem.s16(0x1F8000C2), offset_z = mem.s16(0x1F8000C4),
                query_floor_height = mem.s16(0x1F8001A4), query_surface_code = mem.u16(0x1F8001A6),
                reported_floor_height = mem.s16(0x1F80019E), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);

// Successive queries pass their offsets through the same three scratch words, so the offsets must
// be compared at the moment of the call; afterwards just the last set is left.
Call queried(int dx, int dy, int dz) {
    return {ground_height_query, self + 0x2C, 0x1F8000C0, 1, with({{offset_x, dx}, {offset_y, dy}, {offset_z, dz}})};
}

/// A floor at height 300 with this surface code.
auto floor_of(int code) { return sets({{query_floor_height, 300}, {query_surface_code, code}}, 1); }

TEST(StageGGroundProbe, LooksUnderAheadAndBehind) {
    // The 77 and 0x55 are already in the query's output words before the call, so a row can tell a
    // value that was copied from one that was replaced.
    const Values given{{reach, 100},
                       {height_offset, 12},
                       {y, 500},
                       {vertical_speed, 0x900},
                       {query_floor_height, 77},
                       {query_surface_code, 0x55}};
    // Heading 0 puts the reach on x, with +100 ahead and -100 behind; heading 0x400 puts it on z,
    // with -100 ahead. Without a hit y still goes from 500 to 532 and the speed is kept. An answer
    // of 0xFF is a hit with fixed numbers, y at 0xF7F4 and a reported floor of -1920 in place of
    // the 77, though the surface code 0x55 is still copied. With the flag at 0x81, z must be above
    // 11000, not equal to it, to give surface code 0x800.
    play({"stage-g-01", probe_ground, {self}, given},
         {
             {"contact flag set: nothing probed", {contact_flag, 2}, {}, {}, only({{surface_code, 0}}), 2},
             {"flag set, z at 11000", {{contact_flag, 0x81}, {z, 11000}}, {}, {}, only({{surface_code, 0}}), 0x81},
             {"flag set, z at 11001", {{contact_flag, 0x81}, {z, 11001}}, {}, {}, only({{surface_code, 0x800}}), 0x81},
             {"the centre probe finds a floor",
              {},
              {ground_height_query, floor_of(0x40)},
              {queried(0, 12, 0)},
              only({{contact_flag, 0x81},
                    {vertical_speed, 0},
                    {y, 532},
                    {surface_code, 0x40},
                    {reported_floor_height, 300},
                    {query_floor_height, 300},
                    {query_surface_code, 0x40},
                    {offset_y, 12}}),
              0x81},
             {"nothing anywhere: it moves 32 down",
              {},
              {ground_height_query, sets({query_floor_height, 0}, 0)},
              {queried(0, 12, 0), {resident_sin, 0}, {resident_cos, 0}, queried(100, 12, 0), queried(-100, 12, 0)},
              only({{y, 532}, {reported_floor_height, 0}, {query_floor_height, 0}, {offset_x, -100}, {offset_y, 12}}),
              0},
             {"only behind",
              {heading, 0x400},
              {ground_height_query, {0, 0, floor_of(0)}},
              {queried(0, 12, 0), resident_sin, resident_cos, queried(0, 12, -100), queried(0, 12, 100)},
              {{contact_flag, 0x81}, {vertical_speed, 0}},
              0x81},
             {"an empty cell is a contact at a fixed height",
              {},
              {ground_height_query, 0xFF},
              {queried(0, 12, 0)},
              only({{contact_flag, 0x81},
                    {vertical_speed, 0},
                    {y, 0xF7F4},
                    {reported_floor_height, -1920},
                    {surface_code, 0x55},
                    {offset_y, 12}}),
              0x81},
         });
}

TEST(StageGGroundProbe, HalvesTheReachTowardZeroWhenTheFlagsHalfIsNegative) {
    // The reach is an s16 that is halved toward zero; heading 0x400 puts it all on z, negated ahead.
    const Values given{{flags_half, 0x8000}, {heading, 0x400}};
    // -101 halves to -50, where a right shift would give -51, and the negated z then puts ahead at
    // +50. In the rounding row the halved reach is 1 and ahead is -1. Behind is that result with
    // its sign turned, +1; a product of its own, 1 * 1 >> 12, would give 0. The leading etc takes
    // in the centre query and the trigonometry calls.
    play({"stage-g-01", probe_ground, {self}, given},
         {
             {"-101", {reach, -101}, {ground_height_query, 0}, {etc, queried(0, 0, 50), queried(0, 0, -50)}, {}, 0},
             {"101", {reach, 101}, {ground_height_query, 0}, {etc, queried(0, 0, -50), queried(0, 0, 50)}, {}, 0},
             // The products keep the rounding of an arithmetic shift: -1 * 1 >> 12 is -1.
             {"rounding",
              {reach, 2},
              {{ground_height_query, 0}, {resident_cos, 1}, {resident_sin, 1}},
              {etc, queried(0, 0, -1), queried(0, 0, 1)},
              {},
              0},
         });
}

// The conditions come in two layers. Type 2, main state 4 or a set gate leave the code 0x2009 as
// it is. Past those, the code is cleared in any case, and the progress bytes decide just whether
// the type changes too.
TEST(StageGGroundProbe, ChangesTypeOnTheSpecialSurfaceWhileItsProgressBytesAllow) {
    const Values given{{progress_800BF816, 1}, {progress_800BF817, 7}, {type, 1}};
    // The code is cleared in the query's output word as well as in the record, while the contact
    // stays at 0x81. The first two rows start with sub-state 9 and byte +7 at 5, which shows that
    // the 0 and the 1 are really written.
    const Values type_changed{{type, 6},         {sub_state, 0},      {byte_07, 1}, {query_surface_code, 0},
                              {surface_code, 0}, {contact_flag, 0x81}};
    const Values kept{{type, 1}, {query_surface_code, 0x2009}, {surface_code, 0x2009}};
    play({"stage-g-01", probe_ground, {self}, given, {ground_height_query, floor_of(0x2009)}},
         {
             {.name = "type changed", .given = {sub_state, 9}, .holds = type_changed, .result = 0x81},
             {.name = "type 0 too", .given = {{type, 0}, {byte_07, 5}}, .holds = type_changed},
             {.name = "another progress_800BF817: only the code is cleared",
              .given = {progress_800BF817, 6},
              .holds = {{type, 1}, {query_surface_code, 0}, {surface_code, 0}}},
             {.name = "with byte 0x800BF816 clear",
              .given = {progress_800BF816, 0},
              .holds = {{type, 1}, {query_surface_code, 0}, {surface_code, 0}}},
             {.name = "type 2",
              .given = {type, 2},
              .holds = {{type, 2}, {query_surface_code, 0x2009}, {surface_code, 0x2009}}},
             {.name = "main state 4", .given = {main_state, 4}, .holds = kept},
             {.name = "while the gate is set", .given = {object_gate_byte, 1}, .holds = kept},
         });
}

// Entry is in the middle of the routine, so the test must supply what the skipped part set up: the
// record, the offset words, the position and the scratch base in registers, and the return address
// in the stack frame.
TEST(StageGGroundProbe, StageG13EntersAfterTheCentreQuery) {
    // The frame and the registers stand as the routine left them: here the centre query met an empty cell.
    const Values in_frame{
        {s1, self}, {s2, 0x1F8000C0}, {s3, self + 0x2C}, {s5, 0x1F800000}, {stack.u32(40), 0x80101234}};
    // Under the MIPS calling convention v0 carries a call's result, so 0xFF there takes the place
    // of the query. The routine has to load its return address from stack +40 to leave at
    // 0x80101234, and the starting y of 500 has no part in the result.
    play({"stage-g-13", 0x8010B6D0, {}, in_frame + Values{{v0, 0xFF}, {query_surface_code, 0x55}, {y, 500}}},
         {{.name = "an empty cell",
           .calls = {},
           .holds = only({{contact_flag, 0x81},
                          {vertical_speed, 0},
                          {y, 0xF7F4},
                          {reported_floor_height, -1920},
                          {surface_code, 0x55}}),
           .result = 0x81,
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
