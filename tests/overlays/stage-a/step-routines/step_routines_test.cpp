/*
 * Runs three groups of overlay routines on a simulated machine and checks calls, changed memory
 * and return values. Each play names a module, a start address, arguments and a shared starting
 * state; its rows then vary that state and give the expected outcome. The first group moves one
 * record through sub-states 0, 1 and 2 and back to 0, with the phase choosing what happens at the
 * end. The second runs a fixed record in one call or over many, and the third turns a selector
 * into an address range.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(PhaseBlockSubStates, StartTheirBlocksAndAdvanceThePhase) {
    constexpr Address resident_80040D68 = 0x80040D68;
    constexpr Place sub_state = self.u8(5), phase = self.u8(0x5E), progress_800BF93D = mem.u8(0x800BF93D),
                    block_status = self.u8(0x71);
    play({"stage-a", 0x8013CAC0, {self}}, {
                                              {"no trigger", {self.u8(0x2B), 2}, {}, {}, only(), 3},
                                              {"trigger",
                                               {self.u8(0x2B), 3},
                                               {},
                                               {{0x80042354, 1, 1}, {resident_80040D68, self, 0x800A3D90}},
                                               {},
                                               1,
                                               {{self.u8(0x70), 1}, {sub_state, 1}}},
                                          });
    // The third argument, 77, is the word planted at 0x80147E2C while the phase is 2. Status 254
    // and 255 sit on either side of the end test, so a block counts as ended at 255 alone.
    play({"stage-a", 0x8013CB14, {self}, {{phase, 2}, {mem.u32(0x80147E2C), 77}}},
         {
             {"block not ended", {block_status, 254}, {}, {}, only(), 255},
             {"starts",
              {block_status, 255},
              {},
              {{resident_80040D68, self, 77}},
              {},
              1,
              {{sub_state, 2}, {self.u8(0x70), 1}}},
         });
    // Progress starts at 1 to show that phase 0 adds bit 0x40 and keeps the rest: 1 becomes 0x41.
    // Phase 1 resets the sub-state without advancing, while phase 2 moves on to 3.
    play({"stage-a", 0x8013CB70, {self}, {{block_status, 255}, {sub_state, 2}, {progress_800BF93D, 1}}},
         {
             {"block not ended", {block_status, 0}, {}, {}, only(), 255},
             {"phase 0", {}, {}, {}, {}, 1, {{progress_800BF93D, 0x41}, {phase, 1}, {sub_state, 0}}},
             {"phase 1", {phase, 1}, {}, {}, only({sub_state, 0}), 2},
             {"phase 2", {phase, 2}, {}, {}, only({{phase, 3}, {sub_state, 0}}), 3},
         });
    // The last row enters partway through the routine, at 0x8013CBF0, with v0 set by hand. The 9
    // ends up in the phase, so that tail relies on v0 already holding the new phase.
    play({"stage-a", 0x8013CBD4, {self}, {phase, 3}},
         {
             {"progress byte clear", {}, {}, {}, only(), 2},
             {"progress byte set", {mem.u8(0x800BFB59), 1}, {}, {}, only({phase, 2}), 3},
             {.name = "its tail stores v0",
              .given = {v0, 9},
              .holds = only({phase, 9}),
              .result = 3,
              .start = 0x8013CBF0},
         });
}

TEST(FixedRecordRun, RunsTheRecordInOneCallOrStepped) {
    constexpr Record fixed_record{0x800E8008};
    constexpr Address resident_8006E1C0 = 0x8006E1C0, resident_8006CBD0 = 0x8006CBD0, resident_8006CC1C = 0x8006CC1C,
                      resident_8006CDCC = 0x8006CDCC;
    constexpr Place step = self.u8(0x78);
    // The fixed record holds its three halfwords four bytes apart, whereas the copy at +0x4E of
    // self packs them together, so a block copy between the two would not do.
    const auto halves = [=](int x, int y, int z) {
        return Values{{fixed_record.u16(0x3A), x}, {fixed_record.u16(0x3E), y}, {fixed_record.u16(0x42), z}};
    };
    const Values keeps = {self.s16(0x64), 1}, kept = {self.u16(0x4E), {1, 2, 3}}, stepped_run = {self.s16(0x66), -30};
    // With +0x72 at 0 the 7 is passed to 0x8006E1C0; with 1 it is stored in the fixed record and
    // that call is skipped. When the copy is kept, a stepped call first restores it to the record
    // (4, 5, 6), then saves what the call left there (7, 8, 9). An answer of 1 from 0x8006CDCC
    // ends the run, and 2 keeps it going.
    const Rows rows = {
        {"in one call", {}, {}, {{resident_8006E1C0, 7}, {resident_8006CBD0, fixed_record, 77}}, only(), 1},
        {"in one call, keeping the copy",
         {keeps, {self.u16(0x72), 1}},
         {},
         {resident_8006CBD0},
         only({kept, {fixed_record.u8(0x64), 7}}),
         1},
        {"starts the run",
         {keeps, stepped_run},
         {},
         {resident_8006E1C0, {0x8006CBA8, 0x1F8000DC}, {resident_8006CC1C, fixed_record, 77, -30}},
         only({kept, {step, 1}}),
         0},
        {"reports done at the start", {stepped_run, {self.s16(0x68), 1}}, {}, {etc, resident_8006CC1C}, only(), 1},
        {"under way", {step, 1}, {resident_8006CDCC, 2}, {{resident_8006CDCC, fixed_record}}, only(), 0},
        {"run ends",
         {{step, 1}, keeps, {self.u16(0x4E), {4, 5, 6}}},
         {resident_8006CDCC, sets(halves(7, 8, 9), 1)},
         {{resident_8006CDCC, with(halves(4, 5, 6))}},
         {self.u16(0x4E), {7, 8, 9}},
         1},
        {"idle", {step, 2}, {}, {}, only(), 0},
    };
    const Values given = {{self.u32(0x74), 77}, halves(1, 2, 3)};
    // Four modules hold this routine at different addresses, and one set of rows must pass on all
    // of them.
    play({"stage-a", 0x80140C4C, {self}, given}, rows);
    play({"stage-z", 0x8013A88C, {self}, given}, rows);
    play({"stage-f", 0x801309E0, {self}, given}, rows);
    play({"stage-h-05", 0x8011A45C, {self}, given}, rows);
}

TEST(RangeRequest, AsksForTheRecordsOfAnEntry) {
    constexpr Address resident_overlay_setup = 0x8001D2A8, block = 0xFFFFF000;
    // The table has one four-byte word per selector, so selector 18 reads 0x8010A3C8 + 72 =
    // 0x8010A410.
    const auto selected_case = [](int number, Address target, Address entry) {
        return Values{{mem.u32(0x8010A3C8 + 4 * number), target}, {mem.u16(entry), {10, 0xFFFF}}};
    };
    // Units are 32 bytes and sums wrap at 32 bits. For first = 10 the start is 0xFFFFF140 and the
    // end 0x001FF140. The distance of 65536 is the entry's 0xFFFF plus one; read as signed, that
    // halfword would give an empty range.
    const auto asks = [](int id, u32 first) {
        return Calls{{resident_overlay_setup, id, block + 32 * first, block + 32 * (first + 65536), 0}};
    };
    play({"stage-a", 0x8013D670, {0, 0}, {mem.u32(0x1F80021C), block}, {resident_overlay_setup, 5}},
         {
             {"selector 0", selected_case(0, 0x8013D6A8, 0x80147FB4), {}, asks(3, 10), only(), 5},
             {"low halves count",
              {{a0, {0x10003, 0x1FFFF}}, selected_case(3, 0x8013D6E4, 0x8014807C)},
              {},
              asks(14, 1097)},
             {"selector 18", {{a0, {18, 2}}, selected_case(18, 0x8013D810, 0x80148524)}, {}, asks(2, 1079)},
             {"selector 19", {a0, 19}, {}, {}, {}, 0},
             {"negative", {a0, 0x8000}, {}, {}, {}, 0},
             {.name = "a word that names no case block", .given = {mem.u32(0x8010A3C8), nowhere}, .exit = nowhere},
         });
}

}  // namespace
}  // namespace test
