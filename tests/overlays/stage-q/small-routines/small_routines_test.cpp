/*
 * Runs several short routines of the stage-q and stage-r modules at fixed addresses, and checks
 * their calls, memory writes and results against tables of cases. Each table shares one scene, and
 * a case adds its own values to it or replaces some of them. Where a loop names two modules, the
 * same addresses and expectations must hold in both. The last test enters a routine in the middle,
 * so its inputs are registers and the record in s1 instead of ordinary arguments.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Place cursor = mem.u8(0x1F800182);

// The count comes from the byte at 0x1F800152 and is first copied to the cursor, then lowered
// there to 0. Each intermediate value is a store of its own, so a count of 3 gives 3, 2, 1, 0. A
// count of 0 still stores once, which wipes the old 9.
TEST(StageQListCountdown, CountsTheCursorDownAndAnswersTheWordAt1F800080) {
    const Values scene{{mem.u32(0x1F800080), 0x80123456}};
    for (const char* module : {"stage-q-01", "stage-q-02"}) {
        SCOPED_TRACE(module);
        play({module, 0x80109790, {}, scene},
             {
                 {.name = "empty", .given = {cursor, 9}, .result = 0x80123456, .stores = {{cursor, 0}}},
                 {.name = "three",
                  .given = {mem.u8(0x1F800152), 3},
                  .result = 0x80123456,
                  .stores = {{cursor, 3}, {cursor, 2}, {cursor, 1}, {cursor, 0}}},
             });
    }
}

constexpr Record updated = record(0);
constexpr Place zone = updated.u8(0x72), byte_64 = updated.u8(0x64), byte_66 = updated.u8(0x66),
                main_actor_byte_2A = mem.u8(0x800E7EAA);
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4;

// The three halves lie 4 bytes apart because each is the whole-number half of a 32-bit coordinate.
// The fraction halves between them are not set here.
Values main_actor_at(int x, int y, int z) {
    return {{mem.s16(0x800E7EAE), x}, {mem.s16(0x800E7EB2), y}, {mem.s16(0x800E7EB6), z}};
}

// An x below 2300 gives zone 3, 2300 to 4300 gives zone 0, and 4301 or more gives zone 2. The
// comparison is signed: read as unsigned, -30000 would be 35536 and land in zone 2. Bit 7 of +0x64
// is cleared in every case, so 0xC5 becomes 0x45.
TEST(StageQPositionUpdate, NotesTheZoneOfTheMainActorsX) {
    for (const char* module : {"stage-q-01", "stage-q-02"}) {
        SCOPED_TRACE(module);
        play({module, 0x80109D04, {updated}, {{byte_64, 0xC5}, {zone, 9}}},
             {
                 {"below the lower bound", main_actor_at(2299, 0, 0), {}, {}, only({{zone, 3}, {byte_64, 0x45}})},
                 {"at it", main_actor_at(2300, 0, 0), {}, {}, only({{zone, 0}, {byte_64, 0x45}})},
                 {"below the upper bound", main_actor_at(4300, 0, 0), {}, {}, only({{zone, 0}, {byte_64, 0x45}})},
                 {"at it", main_actor_at(4301, 0, 0), {}, {}, only({{zone, 2}, {byte_64, 0x45}})},
                 {"far below", main_actor_at(-30000, 0, 0), {}, {}, only({{zone, 3}, {byte_64, 0x45}})},
             });
    }
}

// On this path the zone becomes 0 whatever the bounds say: x is 0x2345, or 9029, which is past
// 4300. Bit 7 of +0x64 is set here, not cleared, and +0x66 changes to 3 when resident_8006CEC4
// answers 1.
TEST(StageQPositionUpdate, WithTheMainActorsByte2AAt2ItCopiesItsPosition) {
    const Calls copied{{resident_8006E3F4, updated, updated + 8},
                       {resident_8006CEC4, 0x1F8000D0, halves({any, 1921, any, -1280, any, 1689}), 224}};
    // The 0xEE fill makes a write to a fraction half show up, and the starting zone of 3 makes the
    // write of 0 visible.
    const Values scene =
        Values{fill(updated + 8, 12, 0xEE), {byte_64, 0x45}, {zone, 3}, {byte_66, 1}, {main_actor_byte_2A, 2}};
    // The fraction halves of the record's position keep what they held.
    const Values copied_position{
        {zone, 0}, {byte_64, 0xC5}, {updated.u16(8), {0xEEEE, 0x2345, 0xEEEE}}, {updated.u16(0x12), 0x1234}};
    // The copied y is the smaller of the actor's y and -920, so -921 passes through while 0
    // becomes -920.
    play({"stage-q-01", 0x80109D04, {updated}, scene},
         {
             {"y below -920 is copied",
              main_actor_at(0x2345, -921, 0x1234),
              {},
              copied,
              only({copied_position, {updated.s16(0xE), -921}, {updated.u16(0xC), 0xEEEE}})},
             {"y at -920", main_actor_at(0x2345, -920, 0x1234), {}, copied, {{updated.s16(0xE), -920}}},
             {"y above -920 is held at -920", main_actor_at(0x2345, 0, 0x1234), {}, copied, {{updated.s16(0xE), -920}}},
             {"+0x66 set to 3",
              main_actor_at(0x2345, 0, 0x1234),
              {resident_8006CEC4, 1},
              copied,
              {{byte_66, 3}, {zone, 0}}},
         });
}

constexpr Address resident_overlay_setup = 0x8001D2A8;
constexpr Record selector_0_table{0x8010E5A8}, selector_1_table{0x8010E5C0};
constexpr u32 base = 0x80160000;

// A table entry is two 16-bit numbers, a first record and how many follow it, so the end address
// lies one record past their sum. Entry 1 of selector 0 holds 5 and 2, which gives records 5 up to
// but not including 8, at 32 bytes each. Selector 1 adds 979 first: 979 + 10 = 989, and the end is
// 993. An index of 0xFFFF is read as -1 and takes the entry 4 bytes before the table.
TEST(StageQRecordRanges, HandsTheRangeThatTheEntryNames) {
    const Values scene{{mem.u32(0x1F80021C), base},
                       {selector_0_table.u16(0), {0, 0, 5, 2}},
                       {selector_0_table.u16(-4), {7, 0}},
                       {selector_1_table.u16(4), {10, 3}}};
    for (const char* module : {"stage-q-01", "stage-q-03"}) {
        SCOPED_TRACE(module);
        play({module, 0x8010DF68, {0, 1}, scene},
             {
                 {"selector 0", {}, {}, {{resident_overlay_setup, 3, base + 32 * 5, base + 32 * 8, 0}}, only()},
                 {"one record", {a1, 0}, {}, {{resident_overlay_setup, 3, base, base + 32, 0}}, only()},
                 {"selector 1 counts from record 979",
                  {{a0, 1}, {a1, 0x30001}},
                  {},
                  {{resident_overlay_setup, 11, base + 32 * 989, base + 32 * 993, 0}},
                  only()},
                 {"only the low halves count",
                  {{a0, 0x10000}, {a1, 0xFFFF}},
                  {},
                  {{resident_overlay_setup, 3, base + 32 * 7, base + 32 * 8, 0}},
                  only()},
                 {"no other selector", {a0, 2}, {}, {}, only()},
                 {"nor a negative one", {a0, 0xFFFF}, {}, {}, only()},
             });
    }
}

// Selector 1 starts at record 796 here, since 25472 / 32 = 796, and passes 17 as its first
// argument. With any other selector nothing is called, yet the result register still holds
// 0x80110000, which the last case pins down.
TEST(StageRRecordRanges, TakeTheirOwnTablesAndNumbers) {
    const Values scene{{mem.u32(0x1F80021C), base}, {mem.u16(0x8010D83C + 4), {5, 2}}, {mem.u16(0x8010D854), {0, 0}}};
    play({"stage-r", 0x8010D154, {0, 1}, scene},
         {
             {"selector 0", {}, {}, {{resident_overlay_setup, 3, base + 32 * 5, base + 32 * 8, 0}}, only()},
             {"selector 1",
              {{a0, 0x10001}, {a1, 0}},
              {},
              {{resident_overlay_setup, 17, base + 25472, base + 25472 + 32, 0}},
              only()},
             {.name = "another selector", .given = {a0, 2}, .calls = {}, .holds = only(), .result = 0x80110000},
         });
}

// The separate body that the game flow controller enters inside the routine at 0x8010AFB4.
constexpr Record s1_record = record(1), linked_record = record(2);
constexpr Address resident_rand = 0x8009A450;

// The low two bits of the random number choose the value at +0 as 6 * n - 12: 5 has n = 1 and
// gives -6, while -1 has n = 3 and gives 6. The value at +2 follows v0 on entry, 0 for 0 and 6 for
// 1, and has nothing to do with the random number.
TEST(StageQMidRoutineEntry, OffsetsTheLinkedRecordAndCountsDown) {
    const Values scene{{s1, s1_record}, {s1_record.u32(0xC0), linked_record}};
    play({"stage-q-04", 0x8010B328, {}, scene},
         {
             {"random 0", {v0, 0}, {resident_rand, 0}, {resident_rand}, only({linked_record.s16(0), {-12, 0}})},
             {"random 1", {v0, 1}, {resident_rand, 5}, {resident_rand}, only({linked_record.s16(0), {-6, 6}})},
             {"random 2", {v0, 0}, {resident_rand, 0x7E}, {resident_rand}, only({linked_record.s16(0), {0, 0}})},
             {"random 3", {v0, 1}, {resident_rand, -1}, {resident_rand}, only({linked_record.s16(0), {6, 6}})},
             // The offsets pass through v1: the one for +2 is there at the call, the one for +0 after the return.
             {"the offsets in v1", {v0, 1}, {resident_rand, 5}, {{resident_rand, with({v1, 6})}}, {{v1, -6}}},
         });
    // A countdown of 0 is still lowered, to -1, and that ends the step. The byte at +1 is cleared
    // whether it waits or ends, but the gate is cleared at the end alone.
    const Place countdown = s1_record.s16(0x40), gate = mem.u8(0x1F800137);
    play({"stage-q-04", 0x8010B360, {}, {scene, {s1_record.u8(1), 1}, {gate, 2}}},
         {
             {"waits", {countdown, 5}, {}, {}, only({{countdown, 4}, {s1_record.u8(1), 0}})},
             {"ends",
              {countdown, 0},
              {},
              {0x8006E1E4},
              only({{countdown, -1}, {s1_record.u8(4), 3}, {gate, 0}, {s1_record.u8(1), 0}})},
         });
    // The module's own body of the routine at 0x8010AFB4 holds only its first blocks: the code from 0x8010B328 on and
    // its way out lie in the separate body, in the same frame.
    const Values last_step{
        {s1_record.u8(5), 4}, {mem.u32(0x80109030 + 4 * 4), 0x8010B360}, {s1_record.u8(1), 1}, {gate, 2}};
    // The byte at +5 indexes the jump table at 0x80109030, where entry 4 leads to the countdown
    // code. An index of 5 is refused before any jump.
    play({"stage-q-04", 0x8010AFB4, {s1_record, record(3)}, last_step},
         {
             {"its last step",
              {countdown, 0},
              {},
              {0x8006E1E4},
              only({{countdown, -1}, {s1_record.u8(4), 3}, {gate, 0}, {s1_record.u8(1), 0}})},
             {"no step past the last", {s1_record.u8(5), 5}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
