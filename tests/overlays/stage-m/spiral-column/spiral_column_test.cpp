/*
 * Runs the routine at 0x80110A98, which builds a column around the record's position in three
 * parts. First come the sub-entries with a phase, each placed on a circle and handed on to
 * resident_80027A4C. Next is a ribbon of twelve points, built in the stack frame and passed to
 * resident_80029664. Last are the dots, projected one by one and linked as packets into a table
 * slot. Level A scales heights in state 1, level B sets the ribbon's widths and the number of
 * dots, and the spin turns the sub-entries and the ribbon.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), packets = record(2), table = record(8);
constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50, resident_800329E0 = 0x800329E0,
                  resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C, resident_80029664 = 0x80029664;
constexpr Address stage_0_record = 0x8011AA44, stage_1_record = 0x8011A9E4;
// The sub-entries lie 8 bytes apart from 0x50, so the three places at 0x58 belong to the second
// one: the phase at its byte 0, the stage at byte 1 and the handle at byte 4.
constexpr Place state = self.u8(4), level_a = self.u8(5), level_b = self.u8(6), spin = self.s16(0x4E),
                dot_phase = self.u16(0x48), dot_counter = self.u16(0x4A), sub_entry_phase = self.u8(0x58),
                sub_entry_stage = self.u8(0x59), sub_entry_handle = self.u32(0x5C), scale_word = mem.u32(0x1F800084),
                second_scale_word = mem.u32(0x1F800088), third_parameter_word = mem.u32(0x1F800090),
                prim_buffer_ptr = mem.u32(0x800BF544), slot = table.u32(20);
// The three arrays adjoin in the 0xE8-byte frame: twelve points of 8 bytes fill 0x18 to 0x77,
// twelve colour words 0x78 to 0xA7, and the width bytes follow.
constexpr Record points = frame(0xE8) + 0x18, colours = frame(0xE8) + 0x78, widths = frame(0xE8) + 0xA8;

s32 cosine(s32 angle) { return *math::compute(math::cos, angle); }
s32 sine(s32 angle) { return *math::compute(math::sin, angle); }
// Sines and cosines count 4096 as 1, hence the shift by 12. The shift rounds down, so negative
// products go to the lower integer, and a division here would be off by one for some angles.
s32 rim(s32 centre, s32 sine_or_cosine, s32 radius = 32) { return centre + ((radius * sine_or_cosine) >> 12); }

// At (1000, -500, 2000), full size, with a far colour that the column clears; sub-entry 1's angle
// 48 * 16 - 768 is 0. No dots while level B is 0.
const Values column = {{self.s16(0x2C), {1000, -500, 2000, 5}},
                       {spin, -768},
                       {level_a, 64},
                       {mem.u32(0x8011AA40), 0x1234},
                       {scale_word, 0x1000},
                       {mem.u32(0x1F800080), 5},
                       {mem.u32(0x800ED8C8), table},
                       {prim_buffer_ptr, packets},
                       {slot, 0x00ABCDEF},
                       {gte::control(21), {9, 9, 9}}};
const Values sub_entry = {{sub_entry_phase, 16}, {sub_entry_stage, 0}};
// These calls remain when no sub-entry is drawn. The 800317CC call with -20 is the test before the
// dots, while the call with 5 belongs to a sub-entry.
const Calls plain = {{resident_800329E0, 6}, resident_80029664, {resident_800329E0, 6}, {resident_800317CC, -20}};

void play_column(const Rows& rows) {
    // The sine and cosine calls are ignored, so the call lists in the rows need to name only the
    // others.
    play({.modules = "stage-m-01",
          .start = 0x80110A98,
          .arguments = {self},
          .given = column,
          .ignore = {resident_sin, resident_cos}},
         rows);
}

TEST(SpiralColumn, SubEntries) {
    // Phase 16 raises the point by 64 at level A 64, and angle 0 puts it the full radius of 32
    // along x: 1000 + 32 = 1032. The test with 5 must answer 0 before resident_80027A4C is called.
    const Calls drawn = {{resident_800329E0, 6},
                         {resident_800317CC, 5, with({{gte::data(0), xy(1032, -500 - 64)}, {gte::data(1), 2000}})},
                         {resident_80027A4C, stage_0_record, 0x1234},
                         resident_80029664,
                         {resident_800329E0, 6},
                         {resident_800317CC, -20}};
    // A nonzero handle is passed on whatever the stage, and the answer replaces it. With handle 0
    // the stage decides: 0 and 1 each start their own record, and a stage of 5 is set to 64
    // without a call. Sub-entry 3 is the last, so the phase of 16 at 0x70 draws nothing. In state
    // 2 the excess of level A over 64 counts 64 times: 80 gives 68 - 16 * 64 = -956.
    play_column({
        {.name = "no sub-entry has a phase", .calls = plain, .holds = {gte::control(21), {0, 0, 0}}},
        {.name = "stage 0 takes the record 0x8011AA44, placed by its phase",
         .given = sub_entry,
         .answers = {resident_80027A4C, 0x80125000},
         .calls = drawn,
         .holds = {{sub_entry_handle, 0x80125000},
                   {sub_entry_stage, 0},
                   {third_parameter_word, 68},
                   {second_scale_word, 68 * 16},
                   {scale_word, 68 * 16}},
         .stores = {{third_parameter_word, 68},
                    {second_scale_word, 68 * 16},
                    {scale_word, 68 * 16},
                    {sub_entry_handle, 0x80125000},
                    {dot_phase, 20},
                    {dot_counter, 1},
                    {prim_buffer_ptr, packets}}},
        // The phase that the test reads gives the angle; it is read again only after the calls.
        {.name = "the phase is read once for the test and the angle",
         .given = sub_entry,
         .accesses = {etc, load(self.u8(0x50)), load(sub_entry_phase), load(spin), load(sub_entry_handle),
                      load(sub_entry_stage), load(self.s16(0x2C)), etc}},
        {.name = "sub-entry 3 is the last", .given = {{self.u8(0x68), 16}, {self.u8(0x70), 16}}, .calls = drawn},
        {.name = "stage 1 takes the record 0x8011A9E4 and becomes 2",
         .given = sub_entry + Values{{sub_entry_stage, 1}},
         .answers = {resident_80027A4C, 0x80125000},
         .calls = {etc, {resident_80027A4C, stage_1_record, 0x1234}, etc},
         .holds = {{sub_entry_stage, 2}, {sub_entry_handle, 0x80125000}}},
        {.name = "a handle goes on",
         .given = sub_entry + Values{{sub_entry_handle, 0x80125008}, {sub_entry_stage, 1}},
         .answers = {resident_80027A4C, 0x80125010},
         .calls = {etc, {resident_80027A4C, 0x80125008, 0x1234}, etc},
         .holds = {{sub_entry_stage, 1}, {sub_entry_handle, 0x80125010}}},
        {.name = "any other stage becomes 64 and is left alone",
         .given = sub_entry + Values{{sub_entry_stage, 5}},
         .calls = plain,
         .holds = {{sub_entry_stage, 64}, {sub_entry_handle, 0}}},
        {.name = "a failed test keeps its handle",
         .given = sub_entry + Values{{sub_entry_handle, 0x80125008}},
         .answers = {resident_800317CC, {1, 0}},
         .calls = {{resident_800329E0, 6},
                   {resident_800317CC, 5},
                   resident_80029664,
                   {resident_800329E0, 6},
                   {resident_800317CC, -20}},
         .holds = {{sub_entry_handle, 0x80125008}, {scale_word, 0x1000}}},
        {.name = "state 2 adds to the third parameter word",
         .given = sub_entry + Values{{state, 2}, {level_a, 80}},
         .holds = {third_parameter_word, 68 - 16 * 64}},
        {.name = "state 1 with level A 0",
         .given = sub_entry + Values{{state, 1}, {level_a, 0}},
         .calls = {{resident_800329E0, 6}, {resident_800317CC, 5, with({gte::data(0), xy(1032, -500)})}, etc},
         .holds = {{points.s16(8 * 11 + 2), -500}}},
    });
}

// The ribbon's points turn 512 a step from the spin and their heights sum 800 a step, of which a twelfth counts; its
// widths follow the square.
TEST(SpiralColumn, Ribbon) {
    Values shades;
    for (int i = 3; i <= 8; ++i) {
        // The mask keeps the shade between 0x80 and 0xFF. For i = 4 the cosine is -4096, shifted
        // to -256, whose low seven bits are 0, so the shade is 0x80.
        const u32 g = ((cosine(512 * i) >> 4) & 0x7F) + 0x80;
        // The multiplication copies the shade into three bytes, so 0x80 becomes 0x808080. The loop
        // covers points 3 to 8, because the three at either end have fixed shades that fade to 0.
        shades = shades + Values{{colours.u32(4 * i), g * 0x010101}};
    }
    // With spin 0, point i lies at the angle 512 * i, so point 4 is half a turn round, at 2048.
    const Values level = {{spin, 0}, {level_b, 128}};
    // Point 4 is 4 * 800 / 12 = 266 up and point 11 is 11 * 800 / 12 = 733. Level A 32 out of 64
    // makes the step 400, hence 4400 / 12 = 366. The widths at level B 128 match 6 + i * i / 8
    // rounded down: 6 for point 0 and 6 + 15 = 21 for point 11.
    play({"stage-m-01", 0x80110A98, {self}, column + level},
         {
             {.name = "points, shades and widths",
              .answers = {resident_800317CC, {0, 1}},
              .calls = {etc, {resident_80029664, points, 12, colours, widths}, etc},
              .holds = shades
                       + Values{{points.s16(0), {1032, -500, 2000}},
                                {points.s16(8 * 4), {rim(1000, cosine(2048)), -500 - 266, rim(2000, sine(2048))}},
                                {points.s16(8 * 11 + 2), -500 - 733},
                                {colours.u32(0), {0, 0x303030, 0x606060}},
                                {colours.u32(36), {0x606060, 0x303030, 0}},
                                {widths.u8(0), {6, 6, 6, 7, 8, 9, 10, 12, 14, 16, 18, 21}}}},
             {.name = "state 1 with level A 32 halves the height step",
              .given = {{state, 1}, {level_a, 32}},
              .answers = {resident_800317CC, {0, 1}},
              .holds = {points.s16(8 * 11 + 2), -500 - 366}},
         });
    // Level B 0 also removes the constant part of the widths, so even the first points get 0.
    play_column({{.name = "level B 0: no width", .holds = {widths.u8(0), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}});
}

// Each dot circles twice: a wide circle around the column's axis, then one of radius 32 around the
// point this gives. At height 21 the angles are 21 * 4 + 1 = 85 and 6144 * 21 / 600 = 215, and the
// rise is 600 * 21 / 1024 = 12.
TEST(SpiralColumn, Dots) {
    // The first dot: u and t 1, the phase 20 after its step, so height 21, radius 60 and angles 85 and 215.
    const s32 first_x = rim(rim(1000, cosine(85), 60), cosine(215));
    const s32 first_z = rim(rim(2000, sine(85), 60), sine(215));
    // Each packet takes 12 bytes and its first word links to what the slot held before, so the
    // slot ends up pointing at the newest one. After 298 dots the buffer pointer has moved 298
    // packets and the slot names the one at index 297. When resident_800317CC answers 1 the whole
    // part is skipped, with phase and counter left unstepped, whereas level B 0 still steps both.
    play({.modules = "stage-m-01",
          .start = 0x80110A98,
          .arguments = {self},
          .given = column + Values{{spin, 0}, {level_b, 2}},
          .answers = {{gte::rtps, xy(7, 9)}}},
         {
             {.name = "two dots into one slot",
              .calls = {etc, {resident_cos, 85}, {resident_sin, 85}, {resident_cos, 215}, {resident_sin, 215}, etc},
              .holds = {{packets.u32(0), {0x02ABCDEF, 0x68FFFFFF, xy(7, 9)}},
                        {packets.u32(12), {0x02000000 | packets.address, 0x68FFFFFF}},
                        {slot, packets + 12},
                        {prim_buffer_ptr, packets + 24},
                        {dot_phase, 20},
                        {dot_counter, 1}},
              .commands = {{gte::rtps, with({{gte::data(0), xy(first_x, -500 - 12)}, {gte::data(1), first_z}})},
                           gte::rtps}},
             // Phase 1000 + 20 and step 1 give height 1021: radius 256 * 1021 * 1021 / 2^20 + 60 = 314, angles
             // 1021 * 4 + 1 and 6144 * 1021 / 600, and a height term of 600 * 1021 / 1024.
             {.name = "the radius grows with the square of the height",
              .given = {dot_phase, 1000},
              .commands = {{gte::rtps,
                            with({{gte::data(0), xy(rim(rim(1000, cosine(4085), 314), cosine(10455)), -500 - 598)},
                                  {gte::data(1), rim(rim(2000, sine(4085), 314), sine(10455))}})},
                           gte::rtps}},
             // Level A 32 halves both factors: radius 128 * 1021 * 1021 / 2^20 + 60 = 187, height term 300 * 1021 /
             // 1024.
             {.name = "state 1 with level A 32 halves the radius and height factors",
              .given = {{dot_phase, 1000}, {state, 1}, {level_a, 32}},
              .commands = {{gte::rtps,
                            with({{gte::data(0), xy(rim(rim(1000, cosine(4085), 187), cosine(10455)), -500 - 299)},
                                  {gte::data(1), rim(rim(2000, sine(4085), 187), sine(10455))}})},
                           gte::rtps}},
             {.name = "state 1 with level A 0",
              .given = {{state, 1}, {level_a, 0}},
              .commands = {{gte::rtps, with({{gte::data(0), xy(rim(rim(1000, cosine(85), 60), cosine(215)), -500)}})},
                           gte::rtps}},
             {.name = "level B 255: 298 dots",
              .given = {level_b, 255},
              .holds = {{prim_buffer_ptr, packets + 298 * 12}, {slot, packets + 297 * 12}}},
             {.name = "level B 0: no dot, but the phase and the counter still step",
              .given = {level_b, 0},
              .holds = only({{dot_phase, 20},
                             {dot_counter, 1},
                             {third_parameter_word, 0},
                             {prim_buffer_ptr, packets},
                             {gte::control(21), {0, 0, 0}}}),
              .commands = {}},
             {.name = "resident_800317CC answers 1",
              .answers = {resident_800317CC, 1},
              .holds = {{dot_phase, 0}, {dot_counter, 0}, {slot, 0x00ABCDEF}},
              .stores = {},
              .commands = {}},
         });
}

}  // namespace
}  // namespace test
