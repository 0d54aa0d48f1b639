/*
 * Covers the routines that set a stage up and keep it running: choosing values and spawn lists by
 * area class, the controller that calls them, the walk over a spawn list, the row uploads, the
 * positional emitters and a watcher of progress bytes. The controller's set-up calls the spawn
 * walk and resets the row uploads, and its running state steps them on every tested run. Most
 * decisions rest on progress bytes around 0x800BF800, which the cases set directly. Some cases
 * enter a routine in the middle, and those must supply the registers that the skipped part would
 * have filled.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// list is a plain record used as raw memory for spawn list entries, so its offsets are those of
// the entries, not object fields.
constexpr Record self = record(0), new_record = record(1), list = record(2), main_actor{0x800E7E80};
constexpr Address spawn_list = 0x80114CF8, step_row_upload_streams = 0x801152F0, resident_actor_alloc = 0x80072DDC,
                  resident_8007ADD0 = 0x8007ADD0;
constexpr Place main_state = self.u8(4), progress_800BF871 = mem.u8(0x800BF871), progress_800BF873 = mem.u8(0x800BF873),
                entry_flag = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817);

TEST(AreaClassRoutines, GoByTheAreaClass) {
    constexpr Address resident_80044BD4 = 0x80044BD4, resident_8007778C = 0x8007778C;
    constexpr Place last_handed_value = mem.u8(0x800BFE60), scratch_1F80019C = mem.u8(0x1F80019C);
    // The rows stand on both sides of the class boundaries: 8 is class 0, 9 and 15 are class 1, 16
    // and 20 are class 2, and 21 is class 3. The value handed over does not rise with the class:
    // 34, 38, 36, 40.
    const struct {
        int progress_value, area_class, value;
        Address list;
    } cases[] = {{8, 0, 34, 0x80141928},  {9, 1, 38, 0x801419C8},  {15, 1, 38, 0x801419C8},
                 {16, 2, 36, 0x80141A28}, {20, 2, 36, 0x80141A28}, {21, 3, 40, 0x80141AD8}};
    // Three routines share each row. The first hands its value over once and remembers it at
    // 0x800BFE60, so a repeat makes no call. The one at 0x80114C1C compares the class in a1 with
    // the current one and returns the answer of resident_8007778C, here 7, or 0 without calling
    // it. The third is the spawn walk, where selector 0 means the list of the current area class.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress_value);
        play(
            {"stage-a", 0x80114B90, {self}, {progress_800BF871, c.progress_value}, {resident_8007778C, 7}},
            {
                {"hands the value over",
                 {},
                 {},
                 {{resident_80044BD4, 0x80114CB8, c.value, 0, 3, with({scratch_1F80019C, 3})}},
                 only({last_handed_value, c.value})},
                {"value handed already", {last_handed_value, c.value}, {}, {}, only()},
                {.name = "resident_8007778C answers",
                 .given = {a1, c.area_class},
                 .calls = {{resident_8007778C, self, c.area_class, c.progress_value, with({v1, c.area_class})}},
                 .result = 7,
                 .start = 0x80114C1C},
                {.name = "another area class",
                 .given = {a1, c.area_class + 1},
                 .calls = {},
                 .holds = {{v1, c.area_class}, {a2, c.progress_value}},
                 .result = 0,
                 .start = 0x80114C1C},
                {.name = "the list of its area class",
                 .given = {{a1, 0}, {mem.u8(c.list), {1, 2, 3}}, {mem.u8(c.list + 10), 27}, {mem.u8(c.list + 16), 255}},
                 .answers = {resident_actor_alloc, new_record},
                 .calls = {{resident_actor_alloc, self, 1, 2, 3}},
                 .holds = only(),
                 .start = spawn_list},
            });
    }
}

// State 0 sets up, state 1 runs, state 2 does nothing and state 3 hands the record to
// resident_8007ADD0. With the entry flag set and entry byte 7, set-up spawns a second group, 8,
// and notes it at self + 3; that byte is the selector used when resident_80026AD0 asks for the
// group again.
TEST(StageController, SetsUpAndRunsTheStage) {
    constexpr Address resident_8004D8D8 = 0x8004D8D8, resident_80026AD0 = 0x80026AD0;
    // step_row_upload_streams gets 0 in set-up, which resets its timers, and 1 in state 1, which
    // steps them.
    const Calls rest{0x8012AADC, {0x800310F4, 0x901, 0}, {step_row_upload_streams, 0}, 0x8011B900},
        state_1_tail{{step_row_upload_streams, 1}, {0x80026A68, self}};
    // Both coordinates are one past the corner, 12604 and 6391. The position is read from
    // 0x1F800160 but corrected in the main actor's record. With z at 6391 nothing is corrected,
    // not even x, so both have to be past the limit.
    const Values beyond_the_point{{main_state, 1}, {main_actor.u8(0x2A), 21}, {mem.s16(0x1F800160), {12605, 0, 6392}}};
    play({"stage-a", 0x80115428, {self}},
         {
             {"sets up",
              {{progress_800BF871, 8}, {entry_byte, 7}},
              {},
              {{spawn_list, self, 0}, {resident_8004D8D8, 23, 0}, rest},
              only({main_state, 1})},
             {"other entry bytes",
              {{progress_800BF871, 15}, {entry_flag, 1}, {entry_byte, 10}},
              {},
              {spawn_list, {resident_8004D8D8, 26, 0}, rest}},
             {"entry byte 7, entry flag set",
              {{progress_800BF871, 16}, {entry_flag, 1}, {entry_byte, 7}},
              {},
              {spawn_list, {resident_8004D8D8, 28, 0}, {spawn_list, self, 8}, rest},
              only({self.u8(3), {8, 1, 3}})},
             {"resident_80026AD0 asks for the group again",
              {{main_state, 1}, {self.u8(3), 4}},
              {resident_80026AD0, 1},
              {resident_80026AD0, {spawn_list, self, 4}, state_1_tail},
              only()},
             {"corner clamp",
              beyond_the_point,
              {},
              {resident_80026AD0, state_1_tail},
              only({{main_actor.s16(0x2E), 12604}, {main_actor.s16(0x36), 6391}})},
             {"z at 6391", {beyond_the_point, {mem.s16(0x1F800164), 6391}}, {}, {etc}, only()},
             {"byte 0x800BF8E2 at 255", {beyond_the_point, {mem.u8(0x800BF8E2), 255}}, {}, {etc}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"final", {main_state, 3}, {}, {{resident_8007ADD0, self}}},
         });
}

/// List 6 holds one entry, with this gate case.
Values one_entry(Address gate_case) {
    // An entry is 16 bytes: three allocation arguments, the parameter at 3, the position at 4, the
    // index of the gate case at 10, a further condition at 11 and the behaviour address at 12. The
    // 255 at offset 16 stands where the next entry would begin and ends the list. Index 26 is why
    // the gate address goes to 0x8010979C + 4 * 26.
    return {{mem.u32(0x80141E68 + 4 * 6), list},
            {list.u8(0), {1, 2, 3, 0}},
            {list.s16(4), {-10, 20, 30}},
            {list.u8(10), 26},
            {list.u32(12), 0x80123456},
            {list.u8(16), 255},
            {mem.u32(0x8010979C + 4 * 26), gate_case}};
}

// The gate word is used as a jump target, as the foreign word case shows by leaving the routine at
// that address. An entry that passes its gate is allocated, filled and tracked in the caller's
// record.
TEST(SpawnList, SpawnsAndTracks) {
    constexpr Address spawn_from_table_entry = 0x8012B89C;
    constexpr Place tracked_count = self.s16(8), gate_case = mem.u32(0x8010979C + 4 * 26);
    // This gate case replaces the normal spawn: no allocation for the entry is expected, the
    // record comes from spawn_from_table_entry at a fixed place, and it is not tracked. It needs
    // 0x800BF8E1 to be 255.
    const Values case_0x80115048{{gate_case, 0x80115048}, {mem.u8(0x800BF8E1), 255}};
    // The count starts at 9 to prove that the walk resets it, even for an empty list. Each
    // coordinate becomes the high half of a word with a zero low half, so -10 is stored as -10 *
    // 65536, and the 0xEE fill would show a low half left unwritten. Pointers start at self +
    // 0x0C; the fifteenth is at 0x0C + 4 * 14 = 0x44, and seventeen entries leave the word after
    // it at 0. With 40 in 0x800BF870 the condition at 11 tests bit 8, mask 0x100.
    play({"stage-a",
          spawn_list,
          {self, 6},
          {one_entry(0x80115218), {tracked_count, 9}},
          {resident_actor_alloc, new_record}},
         {
             {"spawns",
              {fill(new_record, 0x60, 0xEE), {list.u8(3), 7}},
              {},
              {{resident_actor_alloc, self, 1, 2, 3}},
              only({{new_record.s32(0x2C), {-10 * 65536, 20 << 16, 30 << 16}},
                    {new_record.s16(0x54), {0, 0, 0}},
                    {new_record.u8(3), 7},
                    {new_record.u32(0x1C), 0x80123456},
                    {self.u32(0x0C), new_record},
                    {tracked_count, 1}})},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only({tracked_count, 0})},
             {"empty", {list.u8(0), 255}, {}, {}, only({tracked_count, 0})},
             {"area bit set", {{list.u8(11), 1}, {mem.u8(0x800BF870), 40}, {mem.u16(0x800BFE56), 0x100}}, {}, {}},
             {"area bit clear",
              {{list.u8(11), 1}, {mem.u16(0x800BFE56), 0x100}, {progress_800BF873, 1}},
              {},
              {resident_actor_alloc}},
             {"0x800BF873 set", {{list.u8(11), 2}, {progress_800BF873, 1}}, {}, {}},
             {"fifteen at most",
              {fill(list, 16 * 17, 27), {list.u8(16 * 17), 255}},
              {},
              {etc},
              {{tracked_count, 15}, {self.u32(0x44), {new_record, 0}}}},
             {"case 0x80114E54 copies the position",
              {gate_case, 0x80114E54},
              {},
              {resident_actor_alloc},
              {{mem.u8(0x800BF84D), 1}, {mem.s16(0x800BF810), {-10, 20, 30}}}},
             {"case 0x80115048 places the record of func_8012B89C",
              case_0x80115048,
              {spawn_from_table_entry, new_record},
              {{spawn_from_table_entry, 0, 0}},
              only({{tracked_count, 0},
                    {new_record.s16(0x2E), {13349, 0, -5630, 0, 4147}},
                    {new_record.s16(0x56), 276}})},
             {"no record for it", case_0x80115048, {}, {spawn_from_table_entry}, only({tracked_count, 0})},
             {"byte 0x800BF8E1 not 255", {gate_case, 0x80115048}, {}, {}},
             {.name = "foreign word", .given = {gate_case, nowhere}, .exit = nowhere},
         });
}

// The host re-enters after the allocation with what the walk keeps in saved registers: the caller's record, the list
// selector, the entry and the word after its position, and the constants. The entry is not where the list begins.
TEST(SpawnList, ResumesAfterTheAllocationWithItsSavedRegisters) {
    // 32 bytes is two entries into the list, so a walk that started over from the head of the list
    // would read the wrong data.
    constexpr Record entry = list + 32;
    constexpr Place tracked_count = self.s16(8);
    // s2 holds the 255 that ends a list, and s1 points at the behaviour address of the entry.
    // These registers have to agree with each other, since the resumed code does not work them out
    // again.
    const Values kept{{s4, self},       {s7, 6},          {s3, entry}, {s1, entry + 12}, {s0, 0x800BF870},
                      {s5, 0x800BF808}, {fp, 0x800C0000}, {s2, 255},   {s6, 1}};
    // v0 is the return register, so setting it stands for the answer of the allocation. The saved
    // registers take the place of the arguments, which is why none are passed.
    play({"stage-a",
          spawn_list,
          {},
          {kept, {entry.u8(3), 7}, {entry.s16(4), {-10, 20, 30}}, {entry.u32(12), 0x80123456}, {entry.u8(16), 255}}},
         {{.name = "spawned from the entry in s3",
           .given = {v0, new_record},
           .calls = {},
           .holds = only({{new_record.s32(0x2C), {-10 * 65536, 20 << 16, 30 << 16}},
                          {new_record.s16(0x54), {0, 0, 0}},
                          {new_record.u8(3), 7},
                          {new_record.u32(0x1C), 0x80123456},
                          {self.u32(0x0C), new_record},
                          {tracked_count, 1}}),
           .result = 255,
           .start = 0x8011522C}});
}

// Each row gives one state of the progress bytes that lets the entry through and one change that
// blocks it, which ties the gate to that byte.
TEST(SpawnList, EachGateCaseFollowsTheProgressBytes) {
    // The low half is added to 0x800B0000, so byte(0xF9CD, 2) sets 0x800BF9CD.
    const auto byte = [](Address low, int value) { return Values{mem.u8(0x800B0000 + low), value}; };
    // The parameter is the entry's byte 3. Several gates use it to choose what they test: with 35,
    // the gate at 0x80114F7C looks at bit 3 of 0x800BFA3D, so 0xF7 spawns and 8 skips.
    const auto parameter = [](int value) { return Values{list.u8(3), value}; };
    // skipping is applied after spawning, so it may overwrite a byte or add one. The two rows for
    // 0x80114EE4 use the latter: one byte at 255 still spawns, whichever it is, and both at 255
    // skip. Gates that mirror each other also sit side by side, such as 0x8011514C, which lets 3
    // through but not 4, and 0x80115168, which lets 3 through but not 2.
    const struct {
        Address gate_case;
        Values spawning, skipping;  // the second on top of the first
    } cases[] = {
        {0x80114E98, byte(0xF9CD, 0xFD), byte(0xF9CD, 2)},
        {0x80114EB4, byte(0xFA33, 1), byte(0xFA33, 2)},
        {0x80114ECC, {}, byte(0xFA38, 1)},
        {0x80114EE4, byte(0xF915, 255), byte(0xF8EF, 255)},
        {0x80114EE4, byte(0xF8EF, 255), byte(0xF915, 255)},
        {0x80114F0C, byte(0xFA3F, 0xDF), byte(0xFA3F, 0x20)},
        {0x80114F28, {}, byte(0xFADB, 1)},
        {0x80114F28, {}, byte(0xF8DF, 255)},
        {0x80114F50, byte(0xFA3B, 1), byte(0xFA3B, 2)},
        {0x80114F50, {byte(0xFA3B, 2), parameter(1)}, parameter(0)},
        {0x80114F7C, {{progress_800BF873, 1}, parameter(35), byte(0xFA3D, 0xF7)}, byte(0xFA3D, 8)},
        {0x80114F7C, {progress_800BF873, 1}, {progress_800BF873, 0}},
        {0x80114FB0, {}, byte(0xF8E2, 255)},
        {0x80114FC8, byte(0xFA3B, 2), byte(0xFA3B, 1)},
        {0x80114FC8, byte(0xFA3B, 2), byte(0xFA3F, 0x40)},
        {0x80114FF8, {}, byte(0xF8E1, 255)},
        {0x80114FF8, parameter(2), parameter(1)},
        {0x801150D4, {parameter(1), byte(0xF8DE, 255)}, parameter(0)},
        {0x80115090, {parameter(2), byte(0xFA38, 2)}, byte(0xFA38, 1)},
        {0x80115090, {parameter(3), byte(0xFA38, 1)}, byte(0xFA38, 0)},
        {0x80115090, {}, parameter(3)},
        {0x80115124, byte(0xFA47, 0x80), byte(0xFA47, 0x7F)},
        {0x80115130, byte(0xFA49, 0xFB), byte(0xFA49, 4)},
        {0x8011514C, byte(0xFA4E, 3), byte(0xFA4E, 4)},
        {0x80115168, byte(0xFA4E, 3), byte(0xFA4E, 2)},
        {0x80115184, byte(0xFA31, 9), byte(0xFA31, 10)},
        {0x801151A0, byte(0xF8AF, 1), byte(0xF93D, 0x80)},
        {0x801151B4, {byte(0xF8AF, 1), byte(0xF93D, 0x80)}, byte(0xF8AF, 0)},
        {0x801151C0, {}, byte(0xF8E4, 1)},
        {0x801151D8, {}, byte(0xFA54, 1)},
        {0x801151F0, {}, byte(0xF8E3, 255)},
        {0x80115208, {progress_800BF873, 1}, {progress_800BF873, 0}},
    };
    for (const auto& c : cases) {
        // The trace prints the gate address in hexadecimal, so a failing row can be found in the
        // table.
        SCOPED_TRACE(testing::Message() << std::hex << c.gate_case);
        // The allocation is given no answer here, because the call itself is enough to tell a
        // spawn from a skip.
        play({"stage-a", spawn_list, {self, 6}, {one_entry(c.gate_case), c.spawning}},
             {{"spawns", {}, {}, {resident_actor_alloc}}, {"skips", c.skipping, {}, {}}});
    }
}

// There are 25 streams, each with a one-byte timer and a 12-byte entry holding its read position,
// its bank and its target x and y. A step byte picks a row in the bank, and the byte after it is
// the new timer.
TEST(RowUploadStreams, StepThroughTheirSteps) {
    // The entry at index 24 is the last one, so stepping it also proves that the loop reaches the
    // end of the table.
    constexpr Record stream_timers{0x801485CC}, last{0x80142EA8 + 12 * 24}, stream_bytes = record(3);
    constexpr Address resident_80081218 = 0x80081218, bank_base = 0x80150000;
    // 26 timers are filled although there are 25 streams; the extra byte must keep its 2, which
    // catches a loop that runs one too far.
    const Values streams{fill(stream_timers, 26, 2),
                         {last.u32(0), {stream_bytes, bank_base, xy(640, 480)}},
                         {stream_bytes.u8(0), {3, 9, 255, 2}}};
    // Step 3 reads from bank_base + 96, so a row takes 32 bytes, which matches 16 halves of width
    // and a height of 1.
    const Calls uploaded{{resident_80081218, halves({640, 480, 16, 1}), bank_base + 96, bank_base}};
    const Values stepped{{stream_timers.u8(24), 9}, {last.u32(0), stream_bytes + 2}};
    // A timer of 1 runs out and the stream steps; a timer of 129 drops to 128, which is negative
    // as a signed byte, and steps too. In the jump case the stream reads 255 and 2, goes back 2
    // bytes to the pair 3, 9 and uses it on the same run, so it ends exactly like a plain step. A
    // reset works even with 0x800BF873 set, while that byte stops the stepping.
    play({"stage-a", step_row_upload_streams, {1}, streams},
         {
             {"reset", {{a0, 0}, {progress_800BF873, 1}}, {}, {}, only(fill(stream_timers, 25, 0))},
             {"0x800BF873 set", {progress_800BF873, 1}, {}, {}, only()},
             {"waits", {}, {}, {}, only(fill(stream_timers, 25, 1))},
             {"steps", {stream_timers.u8(24), 1}, {}, uploaded, stepped},
             {.name = "x before y",
              .given = {stream_timers.u8(24), 1},
              .accesses = {etc, load(last.u16(8)), load(last.u16(10)), etc}},
             {"jumps back, on a count below zero",
              {{stream_timers.u8(24), 129}, {last.u32(0), stream_bytes + 2}},
              {},
              uploaded,
              stepped},
         });
}

// Each run works out a level from the distance for every emitter in state 1, passes a left-over
// total to resident_80075D24 and takes an emitter out of state 1 when resident_8007496C answers 0.
TEST(PositionalEmitters, StartAndFollowTheDistance) {
    constexpr Record emitters{0x80142FD4};
    constexpr Address resident_80074590 = 0x80074590, resident_80074AF0 = 0x80074AF0, resident_80078240 = 0x80078240,
                      resident_800781E0 = 0x800781E0, resident_80074A60 = 0x80074A60, resident_8007496C = 0x8007496C,
                      resident_80074A38 = 0x80074A38, resident_80075D24 = 0x80075D24;
    Values given{{main_state, 1}, {main_actor.u8(0x2A), 5}, {mem.s16(0x1F800160), {1, 2, 3}}};
    // All five emitters start with 2 at +14, which keeps them out of the calculation, so a case
    // brings in just those it sets with near().
    for (int i = 0; i < 5; ++i) given += Values{emitters.u8(24 * i + 14), 2};
    // The emitter lies at (11, 22, -33) and the listening point at (1, 2, 3), which gives the
    // differences 10, 20 and -36 seen in the calls. 1000 is the range, 2 the shift applied to the
    // distance, 100 the level at distance 0 and 256 the weight in the total. 77 is the handle
    // passed to the sound calls, and {5, 5} is the band that the main actor's byte 0x2A has to
    // fall in.
    const auto near = [&](int i) {
        const Record emitter = emitters + 24 * i;
        return Values{{emitter.s16(0), {11, 22, -33, 1000, 2, 100, 256}},
                      {emitter.u8(14), 1},
                      {emitter.u32(16), 77},
                      {emitter.u8(20), {5, 5}}};
    };
    // A silent emitter still gets its calls, with two zeros, and leaves the whole 8191.
    const Calls zero_pair{{resident_8007496C, 77, 0, 0}, resident_80074A38, {resident_80075D24, 8191}};
    // At distance 80 the level is 100 - (80 >> 2) = 80, and 80 * 256 / 512 = 40 is taken from
    // 8191, leaving 8151. At 480 the level is -20: both volumes become 0, but the total still
    // changes by -10, to 8201. A distance equal to the range is already outside. Levels stop at
    // 127 and the total at 0. Emitter 3 measures without y. Emitter 4 needs the word 0x800BF850,
    // and 0x100 shows that more than its low byte counts.
    play({"stage-a",
          0x801155D4,
          {self},
          given,
          {{resident_80078240, 80}, {math::atan2, 300}, {resident_80074A60, 0x40012001}, {resident_8007496C, 1}}},
         {
             {"starts",
              {{main_state, 0},
               {emitters.u32(24 + 16), 9},
               {mem.u32(0x8010980C), {0x801158B0, 0x801158B8, 0x801158C0, 0x801158C8, 0x801158D0}}},
              {resident_80074590, 6},
              {{0x800752B4, 6},
               {resident_80074590, 130, 0, -127},
               {resident_80074AF0, 9},
               {resident_80074590, 129},
               {resident_80074590, 129},
               {resident_80074590, 130},
               {resident_80074590, 128},
               {resident_80075D24, 8191}},
              {{main_state, 1}, {emitters.u8(96 + 14), 1}, {emitters.u32(96 + 16), 6}}},
             {"in range",
              near(0),
              {},
              {{resident_80078240, 10, 20, -36},
               {math::atan2, -36, 10},
               {resident_80074A60, 80, 300},
               {resident_8007496C, 77, 0x4001, 0x2001},
               {resident_80074A38, 77},
               {resident_80075D24, 8151}},
              only()},
             {"object_gate_byte 1",
              {near(0), {mem.u8(0x1F800137), 1}},
              {},
              {etc, {resident_8007496C, 77, 0x2000, 0x1000}, etc}},
             {"at the top level",
              {near(3), {emitters.s16(72 + 10), {200, 32767}}},
              {},
              {{resident_800781E0, 10, -36}, math::atan2, {resident_80074A60, 127}, etc, {resident_80075D24, 63}}},
             {"total used up",
              {near(0), near(1), near(2), near(3), {emitters.s16(12), 32767}, {emitters.s16(36), 32767}},
              {},
              {etc, {resident_80075D24, 0}}},
             {"level below 0",
              near(0),
              {resident_80078240, 480},
              {resident_80078240, {resident_8007496C, 77, 0, 0}, resident_80074A38, {resident_80075D24, 8201}}},
             {"out of range", near(0), {resident_80078240, 1000}, {resident_80078240, zero_pair}},
             {"outside its band", {near(0), {main_actor.u8(0x2A), 6}}, {}, zero_pair},
             {"entry flag set", {near(0), {entry_flag, 1}}, {}, zero_pair},
             {"0x800BF873 set", {near(0), {progress_800BF873, 1}}, {}, zero_pair},
             {"word 0x800BF850 clear",
              near(4),
              {},
              {etc, resident_80074A60, {resident_8007496C, 77, 0, 0}, resident_80074A38, {resident_80075D24, 8151}}},
             {"word 0x800BF850 set",
              {near(4), {mem.u32(0x800BF850), 0x100}},
              {},
              {etc, {resident_8007496C, 77, 0x4001}, etc}},
             {"resident_8007496C answers 0",
              near(0),
              {resident_8007496C, 0},
              {etc, resident_8007496C, resident_80075D24},
              only({emitters.u8(14), 0})},
             {"state 2", {main_state, 2}, {}, {{resident_8007ADD0, self}}},
             {"idle", {main_state, 4}, {}, {}},
         });
}

// The byte at self + 5 goes round 0, 1, 2 and back to 0, and each step waits for its own
// condition, changing nothing until it is met.
TEST(ProgressWatch, StepsByTheEntryAndTheProgressWord) {
    // object_gate_byte is the byte that makes the emitters above halve their volumes when it is 1;
    // here it is cleared as the last step goes back to 0.
    constexpr Place watch_step = self.u8(5), progress_800BF854 = mem.u32(0x800BF854),
                    progress_800BF80F = mem.u8(0x800BF80F), object_gate_byte = mem.u8(0x1F800137);
    // The starting scene meets the conditions of step 0, so most cases remove one of them or move
    // to a later step. Step 1 waits for 2 in 0x800BF80F and then clears the word; step 2 waits
    // until that byte and the entry flag are both 0. The case with 0x800BF922 at 255 leaves the
    // step alone although its conditions are met, so that check comes first.
    play({"stage-a",
          0x8011597C,
          {self},
          {{main_state, 1},
           {entry_flag, 1},
           {entry_byte, 3},
           {progress_800BF854, 0x100},
           {object_gate_byte, 2},
           {main_actor.u8(5), {1, 1, 1}}}},
         {
             {"sets up", {main_state, 0}, {}, {}, only({main_state, 1})},
             {"the word set",
              {},
              {},
              {},
              only({{watch_step, 1}, {mem.u16(0x1F800190), 32}, {main_actor.u8(5), {0, 0, 0}}})},
             {"the word clear", {progress_800BF854, 0}, {}, {}, only()},
             {"other entry byte", {entry_byte, 2}, {}, {}, only()},
             {"step 1", {watch_step, 1}, {}, {}, only()},
             {"0x800BF80F is 2",
              {{watch_step, 1}, {progress_800BF80F, 2}},
              {},
              {},
              only({{watch_step, 2}, {progress_800BF854, 0}})},
             {"0x800BF80F not 0", {{watch_step, 2}, {entry_flag, 0}, {progress_800BF80F, 1}}, {}, {}, only()},
             {"entry flag and 0x800BF80F 0",
              {{watch_step, 2}, {entry_flag, 0}},
              {},
              {},
              only({{watch_step, 0}, {object_gate_byte, 0}})},
             {"0x800BF922 at 255", {mem.u8(0x800BF922), 255}, {}, {}, only({main_state, 3})},
             {"final", {main_state, 3}, {}, {{resident_8007ADD0, self}}},
         });
}

// The number of nonzero bytes counts, not their sum: {2, 0, 1, 0} adds up to 3 but is two bytes
// and starts no series. It has to be exactly three, since four behave like two.
TEST(ProgressWatch, ThreeProgressBytesMakeTheSeries) {
    constexpr Address resident_80040C00 = 0x80040C00, resident_8004D4C4 = 0x8004D4C4, resident_8004D650 = 0x8004D650;
    // half_68 supplies the first argument of resident_8004D4C4, while the numbers of the series,
    // 160 to 164, are fixed.
    constexpr Place bytes = mem.u8(0x800BFB54), half_68 = self.s16(0x68);
    const Calls call_8004D4C4{{resident_8004D4C4, 161, 1}};
    // resident_80040C00 is asked before anything else once three bytes are set. An answer of -1
    // stops the whole run, including the call to resident_8004D4C4 that the other cases make.
    play({"stage-a", 0x80115AEC, {self}, {half_68, 161}},
         {
             {"two set", {bytes, {2, 0, 1, 0}}, {}, call_8004D4C4},
             {"three set",
              {bytes, {2, 0, 1, 1}},
              {},
              {{resident_80040C00, 44},
               call_8004D4C4,
               {resident_8004D650, 160, 1},
               {resident_8004D650, 161, 1},
               {resident_8004D650, 162, 1},
               {resident_8004D650, 163, 1},
               {0x8004D4F4, 164, 1},
               {0x8004ED94, 113, 65}}},
             {"resident_80040C00 answers -1", {bytes, {0, 1, 1, 1}}, {resident_80040C00, -1}, {resident_80040C00}},
             {"four set", {bytes, {1, 1, 1, 1}}, {}, call_8004D4C4},
         });
}

}  // namespace
}  // namespace test
