/*
 * Runs one set-up routine as it stands in stages S, T and U, with a single row builder fed by each
 * stage's constants. The byte at +4 of the record is its state: 0 spawns list 0 and moves to 1, 1
 * does the running work, and 3 calls 0x8007ADD0. The last tests enter the stage-s-03 routine part
 * way through and run the stage S spawner by itself.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address spawn_table = 0x8010B9E0;  // stage S: "the spawner"
constexpr Address resident_80026AD0 = 0x80026AD0, resident_80040C00 = 0x80040C00, resident_80026A68 = 0x80026A68;
constexpr Place main_state = self.u8(4), progress = mem.u8(0x800BF916);

/// The same set-up routine in each stage, with the stage's own spawner, its a0s for resident_8004D8D8 and
/// resident_80040C00, and its progress byte's address.
struct StageConstants {
    Address routine, spawn;
    u32 resident_8004D8D8_a0, resident_80040C00_a0;
    // The three stages use neighbouring bytes, 0x800BF916 to 0x800BF918, so a routine that read
    // another stage's byte would fail the 0xFF row.
    Address progress_address;
};

Rows routine_rows(const StageConstants& stage) {
    const Place progress_byte = mem.u8(stage.progress_address);
    // The state must already be 1 when the spawner is called, so the store comes before the call.
    // While running, a nonzero answer from resident_80026AD0 spawns the list numbered by +3, and a
    // progress byte of exactly 0xFF leaves out resident_80040C00; 254 does not.
    return {
        {"sets up",
         {},
         {},
         {{stage.spawn, self, 0, with({main_state, 1})},
          {0x8004D8D8, stage.resident_8004D8D8_a0, 0},
          {0x800752B4, 0},
          {0x80075D24, 0x1FFF}},
         only({main_state, 1})},
        {"running",
         {main_state, 1},
         {},
         {{resident_80026AD0, self}, {resident_80040C00, stage.resident_80040C00_a0}, {resident_80026A68, self}},
         only()},
        {"the list that +3 names, when resident_80026AD0 answers",
         {{main_state, 1}, {self.u8(3), 5}},
         {resident_80026AD0, 1},
         {{resident_80026AD0, self}, {stage.spawn, self, 5}, etc},
         only()},
        {"list 0 again",
         {main_state, 1},
         {resident_80026AD0, 1},
         {{resident_80026AD0, self}, {stage.spawn, self, 0}, etc},
         only()},
        {"the progress byte at 0xFF",
         {{main_state, 1}, {progress_byte, 255}},
         {},
         {{resident_80026AD0, self}, {resident_80026A68, self}},
         only()},
        {"any other progress value",
         {{main_state, 1}, {progress_byte, 254}},
         {},
         {{resident_80026AD0, self}, {resident_80040C00, stage.resident_80040C00_a0}, {resident_80026A68, self}}},
        {"state 2 does nothing", {main_state, 2}, {}, {}, only(), 3},
        {"state 4 does nothing", {main_state, 4}, {}, {}, only(), 3},
        {"state 3 calls resident_8007ADD0", {main_state, 3}, {}, {{0x8007ADD0, self}}, only()},
    };
}

TEST(StageSSetUpRoutine, SetsUpThenSpawnsWhileResident80026AD0AnswersAndCallsResident80040C00) {
    const Rows rows = routine_rows({0x8010BB58, spawn_table, 13, 98, 0x800BF916});
    for (const char* module : {"stage-s-01", "stage-s-02", "stage-s-03"}) play({module, 0x8010BB58, {self}}, rows);
}

TEST(StageSSetUpRoutine, StagesTAndUHoldItWithTheirOwnSpawnerAndConstants) {
    // Stages T and U call their spawners (0x8010B17C, 0x8010ACF8) "the spawn-group routine".
    constexpr StageConstants stage_t{0x8010B2F4, 0x8010B17C, 15, 100, 0x800BF918},
        stage_u{0x8010AE70, 0x8010ACF8, 14, 99, 0x800BF917};
    for (const char* module : {"stage-t-01", "stage-t-02"})
        play({module, stage_t.routine, {self}}, routine_rows(stage_t));
    play({"stage-u", stage_u.routine, {self}}, routine_rows(stage_u));
}

TEST(StageSSetUpRoutine, StageSThreeEntersItsRunningStateLate) {
    // A run that starts past the entry code needs the record in s0 and the return address in its
    // stack slot, which is also the expected exit.
    const Values framed{{s0, self}, {stack.u32(20), 0x80101234}};
    const Calls finished{{resident_80040C00, 98}, {resident_80026A68, self}};
    // The start at 0x8010BC00 still tests the progress byte, so 0xFF leaves out the call. The
    // start at 0x8010BC10 lies beyond that test, and the call is made even with 0xFF.
    play({.modules = "stage-s-03", .given = framed},
         {
             {.name = "after the spawn", .calls = finished, .exit = 0x80101234, .start = 0x8010BBFC},
             {.name = "at the progress test", .calls = finished, .exit = 0x80101234, .start = 0x8010BC00},
             {.name = "the progress byte at 0xFF",
              .given = {progress, 255},
              .calls = {{resident_80026A68, self}},
              .exit = 0x80101234,
              .start = 0x8010BC00},
             {.name = "at the call",
              .given = {progress, 255},
              .calls = finished,
              .exit = 0x80101234,
              .start = 0x8010BC10},
         });
}

TEST(SpawnTable, StageSWalksItsOwnListTable) {
    constexpr Record list = record(1), child = record(2);
    // List number 2 selects the pointer at 2 * 4 = 8 bytes into the table. List entries are 16
    // bytes apart and a first byte of 255 ends the list, so one child is spawned; it is stored at
    // +0x0C, with 1 at +8.
    for (const char* module : {"stage-s-01", "stage-s-02", "stage-s-03"})
        play({module,
              spawn_table,
              {self, 2},
              {{mem.u32(0x8010D588 + 8), list}, {list.u8(0), {1, 2, 3}}, {list.u8(16), 255}},
              {0x80072DDC, child}},
             {{"spawns", {}, {}, {{0x80072DDC, self, 1, 2, 3}}, {{self.u32(0x0C), child}, {self.s16(8), 1}}}});
}

}  // namespace
}  // namespace test
