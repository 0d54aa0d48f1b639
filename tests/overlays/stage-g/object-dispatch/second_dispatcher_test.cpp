/*
 * Runs a second dispatcher at 0x8010ED88, which first derives an input flag from controller bits
 * and a record byte and then jumps through its own table to a block for the record's type. Filling
 * the whole table with one block address lets each test choose the block freely. After the
 * handler, some blocks test the gate byte: while it is set, they write main state 4, clear two
 * scratch halfwords and, depending on the block, set further bytes. The last test starts
 * stage-g-06 at inner addresses with the registers prepared by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address dispatch_second = 0x8010ED88, resident_80076D68 = 0x80076D68,
                  resident_object_change_state = 0x80054D14, stand = 0x8010D288, push_parent = 0x8010DBE4,
                  progress_flag_state = 0x8010EBA8, partner_approach = 0x8010BEBC;
// input_flag is rewritten on each run from the top, so rows that start there list it among the
// allowed changes even when it stays 0.
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), type = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), input_flag = self.u8(0x165), byte_174 = self.u8(0x174), lockout = self.u8(0x180),
                controller_word = mem.u16(0x800ECF54), mask = mem.u16(0x1F800170), gate = mem.u8(0x1F800137),
                progress_800BF80E = mem.u8(0x800BF80E), progress_800BF80A = mem.u8(0x800BF80A),
                scratch_1F800166 = mem.u16(0x1F800166), scratch_1F800190 = mem.u16(0x1F800190);

/// The dispatcher's table with every type leading to one case block.
Values table_of(Address case_block) {
    // The parent goes into the record's word at +0x10, through which sub-state case A reaches the
    // byte it marks. The type byte is left to the caller.
    Values table{self.u32(0x10), parent};
    for (u32 type = 0; type < 59; ++type) table += Values(mem.u32(0x80109090 + 4 * type), case_block);
    return table;
}

// The writes shared by the blocks that react to a set gate byte. The progress block uses them with
// its own rule for the record's first byte.
const Values state_4_tail{{main_state, 4}, {scratch_1F800166, 0}, {scratch_1F800190, 0}};
// The full set, for standing, pushing, and turning and moving. It leaves out the input flag, which
// starts at 0 in those rows and stays 0.
const Values handed_over = state_4_tail + Values{{kind_active, 3}, {progress_800BF80E, 1}};

// The flag becomes 1 if the controller word shares a bit with the mask or if byte_174 has bit 0x10
// or 0x20. For example, 0x0300 & 0x0100 is nonzero, but 0x0300 & 0x0400 is 0, and then 0x0F and
// 0xC0 in byte_174 do not help. Type 59 lies beyond the table, so no handler runs, and the
// starting 7 shows that both results are really written.
TEST(StageGSecondDispatcher, SetsTheInputFlagOnEveryRun) {
    play({"stage-g-01", dispatch_second, {self}, {{type, 59}, {input_flag, 7}, {controller_word, 0x0300}}},
         {
             {"a bit of the scratch mask", {mask, 0x0100}, {}, {}, only({input_flag, 1})},
             {"no shared bit, 0x0F", {{mask, 0x0400}, {byte_174, 0x0F}}, {}, {}, only({input_flag, 0})},
             {"no shared bit, 0xC0", {{mask, 0x0400}, {byte_174, 0xC0}}, {}, {}, only({input_flag, 0})},
             {"byte_174 0x10", {byte_174, 0x10}, {}, {}, only({input_flag, 1})},
             {"byte_174 0x20", {byte_174, 0x20}, {}, {}, only({input_flag, 1})},
             {"byte_174 0x30", {byte_174, 0x30}, {}, {}, only({input_flag, 1})},
         });
}

TEST(StageGSecondDispatcher, RunsTheHandlerOfEachType) {
    struct Case {
        const char* name;
        Address block, handler;
    };
    const Case cases[] = {
        {"standing", 0x8010EE04, stand},
        {"moving", 0x8010EE38, 0x8010D6B4},
        {"pushing", 0x8010EE48, push_parent},
        {"spawning", 0x8010EE7C, 0x8010DA78},
        {"leaping", 0x8010EF10, 0x8010E1F4},
        {"fixed-spot move", 0x8010EF20, 0x8010E3D8},
        {"sliding back", 0x8010EF30, 0x8010EA30},
        {"resident_8005F2F0", 0x8010EF40, 0x8005F2F0},
        {"progress", 0x8010EF50, progress_flag_state},
        {"the first timed handler", 0x8010EF88, 0x8010B8B8},
        {"timed walk", 0x8010EF98, 0x8010BABC},
        {"resident_800624B4", 0x8010EFA8, 0x800624B4},
        {"resident_80061A7C", 0x8010EFB8, 0x80061A7C},
        {"turning and moving", 0x8010EFC8, partner_approach},
    };
    for (const Case& c : cases) {
        // Type 58 is the last table index. The gate byte is clear, so a block may do no more than
        // call its handler with the record, and the flag is the one permitted write.
        play({"stage-g-01 stage-g-02 stage-g-04", dispatch_second, {self}, table_of(c.block) + Values{{type, 58}}},
             {{c.name, {}, {}, {{c.handler, self}}, only({input_flag, 0})}});
    }
    play({"stage-g-01", dispatch_second, {self}, table_of(0x8010F00C)},
         {{"no action", {}, {}, {}, only({input_flag, 0})}});
    // The address in the table is followed as it is: a word outside the routine takes control
    // there, and the run is expected to leave at that address.
    play({"stage-g-01", dispatch_second, {self}, table_of(0x80100000)},
         {{.name = "a foreign word", .exit = 0x80100000}});
}

// The gate byte alone is not enough in some blocks: standing also needs type 0 and pushing needs
// type 2, while turning and moving has no such test and works with type 7. The scratch halfwords
// start at 5 and 6 so that their clearing shows.
TEST(StageGSecondDispatcher, HandsTheObjectOverOnTheGateByte) {
    const Values given{{gate, 1}, {scratch_1F800166, 5}, {scratch_1F800190, 6}};
    play({"stage-g-01", dispatch_second, {self}, table_of(0x8010EE04) + given},
         {
             {"type 0 after standing", {}, {}, {stand}, handed_over},
             {"gate byte clear", {gate, 0}, {}, {stand}, only({input_flag, 0})},
             {"type 1 after standing", {type, 1}, {}, {stand}, only({input_flag, 0})},
         });
    play({"stage-g-01", dispatch_second, {self}, table_of(0x8010EE48) + given},
         {
             {"type 2 after the push", {type, 2}, {}, {push_parent}, handed_over},
             {"type 0 after the push", {type, 0}, {}, {push_parent}, only({input_flag, 0})},
             {"gate byte clear", {{type, 2}, {gate, 0}}, {}, {push_parent}, only({input_flag, 0})},
         });
    play({"stage-g-01", dispatch_second, {self}, table_of(0x8010EFC8) + given},
         {
             {"turning and moving", {type, 7}, {}, {partner_approach}, handed_over},
             {"gate byte clear", {gate, 0}, {}, {partner_approach}, only({input_flag, 0})},
         });
    // Here the progress byte at 0x800BF80E keeps its 5, unlike in the other blocks. The state-4
    // writes happen for either value of 0x800BF80A; that byte decides only whether the record's
    // first byte takes 3.
    play({"stage-g-01", dispatch_second, {self}, table_of(0x8010EF50) + given + Values{{progress_800BF80E, 5}}},
         {
             {"byte 0x800BF80A at 3: the kind/active byte takes 3",
              {progress_800BF80A, 3},
              {},
              {progress_flag_state},
              only(state_4_tail + Values{{kind_active, 3}, {input_flag, 0}})},
             {"byte 0x800BF80A at 4: the kind/active byte stays",
              {progress_800BF80A, 4},
              {},
              {progress_flag_state},
              only(state_4_tail + Values{{input_flag, 0}})},
             {"gate byte clear", {gate, 0}, {}, {progress_flag_state}, only({input_flag, 0})},
         });
}

// The same course as case A of the first dispatcher: mark the parent, then reset at once if the
// gate byte is clear or wait in sub-state 1 if it is set. What differs is the input flag, written
// before the block is reached.
TEST(StageGSecondDispatcher, SubStateCaseA) {
    const Values state_resets{{lockout, 20}, {main_state, 1}, {type, 0}, {sub_state, 0}, {byte_07, 0}};
    // Type, main state and byte_07 start away from their reset values. The state change is called
    // with byte_07 already 0, so that reset has to come before the call.
    play({"stage-g-01",
          dispatch_second,
          {self},
          table_of(0x8010EE8C) + Values{{type, 3}, {main_state, 4}, {byte_07, 9}}},
         {
             {"first frame, gate byte clear",
              {},
              {},
              {{resident_80076D68, self}, {resident_object_change_state, self, 2, 6, with({byte_07, 0})}},
              only(state_resets + Values{{parent.u8(0x2B), 1}, {input_flag, 0}})},
             {"first frame, gate byte set",
              {gate, 1},
              {},
              {resident_80076D68},
              only({{parent.u8(0x2B), 1}, {sub_state, 1}, {input_flag, 0}})},
             {"sub-state 1", {sub_state, 1}, {}, {resident_80076D68, resident_object_change_state}, state_resets},
             {"sub-state 2", {sub_state, 2}, {}, {}, only({input_flag, 0})},
         });
}

TEST(StageGSecondDispatcher, EveryBuildEntersWhereItsListSays) {
    // The split build runs the controller loads, then the rest from the second entry; stage-g-06 only the rest.
    play({"stage-g-06", 0x8010ED98, {self}, table_of(0x8010EE38) + Values{{type, 1}}},
         {
             {"input flag 1", {{v0, 0x0300}, {v1, 0x0100}}, {}, {{0x8010D6B4, self}}, only({input_flag, 1})},
             {"input flag 0", {{v0, 0x0300}, {v1, 0x0400}}, {}, {{0x8010D6B4, self}}, only({input_flag, 0})},
         });
    // From here on the flag code and the table jump are already past. The record is expected in
    // s0, and no flag write appears.
    play({"stage-g-06", 0x8010EE7C, {self}, {s0, self}},
         {{"from the spawning case", {}, {}, {{0x8010DA78, self}}, only()}});
    // Starting at this address skips the tests that lead to it, so the writes happen although the
    // gate byte is clear.
    play({"stage-g-06", 0x8010EF80, {self}, {s0, self}}, {{"from the kind/active byte store before the state-4 tail",
                                                           {},
                                                           {},
                                                           {},
                                                           only(state_4_tail + Values{{kind_active, 3}})}});
}

}  // namespace
}  // namespace test
