/*
 * Plays the controller at 0x8010CF90, which picks a handler by the state at +0x03, unless the
 * start flag is set and the routine at 0x8010CCC0 runs in its place. A handler compares the main
 * actor's byte at +0x2A, called m in the rows, with its bounds and either changes the state or
 * sets parameters in the record and in the area at 0x1F800000. Two points there, P and Q, and a
 * reference x feed these choices. Two ramps and a clamped approach are also played by themselves,
 * as is a five-step driver at 0x8010D89C that keeps its step at +0x04.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address start_flag_routine = 0x8010CCC0, ramp_by_reference = 0x8010CED0, resident_8006E8F8 = 0x8006E8F8,
                  resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4;
// Each point is three 32-bit words whose upper halves are the coordinates, so P's x, y and z lie
// at 0x1F8000D2, 0x1F8000D6 and 0x1F8000DA, and Q's y at 0x1F8000E2.
constexpr Place state = self.u8(3), half_26 = self.s16(0x26), word_28 = self.s32(0x28), half_4A = self.s16(0x4A),
                half_52 = self.s16(0x52), half_56 = self.s16(0x56), byte_64 = self.u8(0x64), byte_66 = self.u8(0x66),
                byte_72 = self.u8(0x72), byte_74 = self.u8(0x74), byte_77 = self.u8(0x77),
                code_byte = main_actor.u8(0x2A), main_x = main_actor.s16(0x2E), main_y = main_actor.s16(0x32),
                start_flag = mem.u8(0x800BF816), point_p_x = mem.s16(0x1F8000D2), point_p_z = mem.s16(0x1F8000DA),
                point_q_y = mem.s16(0x1F8000E2), scratch_1F8000EE = mem.s16(0x1F8000EE),
                reference_x = mem.s16(0x1F800160), progress_9DF = mem.u8(0x800BF9DF);

// State k runs handler k; 14 and 15 run the last handler, 16 the plain return.
Values handlers() {
    // The table has seventeen words, so 16 is the last state with a handler address. State 17 has
    // to be turned away before the table is read.
    return {
        {mem.u32(0x80109014),
         {0x8010CFF8, 0x8010D1FC, 0x8010D254, 0x8010D294, 0x8010D304, 0x8010D3B0, 0x8010D454, 0x8010D480, 0x8010D504,
          0x8010D560, 0x8010D5C4, 0x8010D69C, 0x8010D6F0, 0x8010D7B8, 0x8010D858, 0x8010D858, 0x8010D888}}};
}

Values in(int handler, int m) { return {{state, handler}, {code_byte, m}}; }

Call point_call(int px, int py, int pz) {
    // The third argument is matched by the coordinates it points to, not by its address. The last
    // one is 224 here, while the start flag routine passes 0.
    return {resident_8006CEC4, 0x1F8000D0,
            points_to({{pointee.s16(2), px}, {pointee.s16(6), py}, {pointee.s16(10), pz}}), 224};
}

TEST(CodeByteController, RunsTheStartFlagRoutineAndStopsPastItsStates) {
    // The start flag outranks the state: with state 9 in place, the call expected is the start
    // flag routine and nothing in the record changes.
    play({"stage-d-09", 0x8010CF90, {self}, handlers()},
         {
             {"the start flag set", {{start_flag, 1}, {state, 9}}, {}, {{start_flag_routine, self}}, only()},
             {"state 17", {state, 17}, {}, {}, only()},
             {"the plain return", {state, 16}, {}, {}, only()},
         });
}

TEST(CodeByteController, LeavesThroughTheHostForAWordThatNamesNoHandler) {
    // The common state write is an entry of its own, but no handler: a table word naming it goes through the host.
    Machine machine("stage-d-09");
    machine.given({handlers(), {mem.u32(0x80109014 + 4 * 14), 0x8010D884}, {state, 14}});
    machine.call(0x8010CF90, self);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8010D884});
    // The replaced word 14 stays in place, but state 16 has its usual word. The empty list after
    // the second call also shows that jumps from the first call are not carried over.
    machine.given({state, 16});
    machine.call(0x8010CF90, self);
    EXPECT_TRUE(machine.jumps().empty());
}

TEST(CodeByteController, HandlerZero) {
    // A P x of 5000 lies inside 3000 to 13000, and a reference x of 20000 lies past the ramp, so
    // neither the hold nor the ramp changes anything unless a row moves one of them.
    const Values given{handlers(), in(0, 1), {point_p_x, 5000}, {reference_x, 20000}};
    // The word at +0x28 moves toward 0 by 4 a call, or toward -128 by 8 with P's x at 12001, and
    // stops on the target: 3 ends at 0, -6 at -2 and -132 at -128. The ramp is (x - 11600) * 120 /
    // 2300 rounded down, so 11620 gives 1 and 12750 gives 60, while 13901 leaves +0x26 as it was.
    // Going to state 2 clears +0x28 outright, since one step of 4 would leave 4 of the 8.
    play({"stage-d-09", 0x8010CF90, {self}, given},
         {
             {"+0x28 toward 0",
              {{word_28, 3}, {byte_72, 9}},
              {},
              {},
              only({{half_52, 1024}, {byte_72, 0}, {word_28, 0}})},
             {"+0x28 toward 0 from below", {word_28, -6}, {}, {}, only({{half_52, 1024}, {byte_72, 0}, {word_28, -2}})},
             {"main_actor +0x16B set",
              {{main_actor.u8(0x16B), 1}, {half_26, 5}},
              {},
              {},
              only({{half_52, 1024}, {byte_72, 0}, {half_26, 0}, {state, 1}})},
             {"P's x held at 3000", {point_p_x, 2999}, {}, {}, {{point_p_x, 3000}, {byte_66, 1}}},
             {"P's x held at 13000", {point_p_x, 13001}, {}, {}, {{point_p_x, 13000}, {byte_66, 1}, {byte_72, 64}}},
             {"main_actor +0x17E bit 15", {{main_actor.u16(0x17E), 0x8000}, {half_26, 5}}, {}, {}, {{half_26, 0}}},
             {"byte 0x800BF821 set", {mem.u8(0x800BF821), 1}, {}, {}, {{half_26, -600}}},
             {"ramp start", {reference_x, 11600}, {}, {}, {{half_26, 0}}},
             {"ramp", {reference_x, 11620}, {}, {}, {{half_26, 1}}},
             {"ramp middle", {reference_x, 12750}, {}, {}, {{half_26, 60}}},
             {"ramp end", {reference_x, 13900}, {}, {}, {{half_26, 120}}},
             {"past the ramp", {{reference_x, 13901}, {half_26, 5}}, {}, {}, {{half_26, 5}}},
             {"+0x28 toward -128", {{point_p_x, 12001}, {word_28, -128}}, {}, {}, {{word_28, -128}}},
             {"+0x28 toward -128 from zero", {{point_p_x, 12001}, {word_28, 0}}, {}, {}, {{word_28, -8}}},
             {"+0x28 toward -128 from below it", {{point_p_x, 12001}, {word_28, -132}}, {}, {}, {{word_28, -128}}},
             {"m of 2", in(0, 2), {}, {}, only({{half_52, 0}, {byte_72, 130}})},
             {"m of 4", in(0, 4), {}, {{resident_8006E8F8, self}}, only({{half_52, 1024}, {byte_72, 0}, {state, 3}})},
             {"m of 31", in(0, 31), {}, {}, {{state, 14}}},
             {"m of 12: state 2", {in(0, 12), {word_28, 8}}, {}, {}, {{state, 2}, {word_28, 0}}},
             {"m of 11", in(0, 11), {}, {}, only({{half_52, 1024}, {byte_72, 0}})},
         });
}

TEST(CodeByteController, MovesBetweenItsStates) {
    const auto row = [](const char* name, int handler, int m, int next, const Calls& calls = {}) {
        // The expected values are not closed with only, since a handler may set other parameters
        // in the same call.
        return Row{name, in(handler, m), {}, calls, {{state, next}}};
    };
    // The main actor's x is 6000 because below 5400 state 3 can go to 4 instead. Where a handler
    // has two ways on, the higher m wins: state 10 goes to 11 at 31 but to 15 at 32, and state 12
    // goes to 13 at 34 but to 16 at 38.
    play({"stage-d-09", 0x8010CF90, {self}, {handlers(), {main_x, 6000}}},
         {
             row("1 back", 1, 1, 0, {{resident_8006E8F8, self}}),
             row("1 to 3", 1, 10, 3, {{resident_8006E8F8, self}}),
             row("2 to 9", 2, 37, 9),
             row("2 to 0", 2, 1, 0),
             row("2 to 10", 2, 20, 10),
             row("3 to 6", 3, 11, 6, {{ramp_by_reference, self}}),
             row("3 to 1", 3, 1, 1, {ramp_by_reference}),
             row("5 back", 5, 10, 4, {}),
             row("6 to 3", 6, 10, 3, {{resident_8006E8F8, self}}),
             row("7 to 2", 7, 36, 2),
             row("8 to 2", 8, 19, 2, {{resident_8006E8F8, self}}),
             row("8 on", 8, 23, 9),
             row("9 back", 9, 22, 8),
             row("9 on", 9, 28, 10),
             row("10 back", 10, 27, 9),
             row("10 to 15", 10, 32, 15),
             row("10 on", 10, 31, 11),
             row("11 back", 11, 29, 10),
             row("11 on", 11, 31, 12),
             row("12 to 16", 12, 38, 16),
             row("12 on", 12, 34, 13),
             row("12 back", 12, 30, 11),
             row("13 to 12", 13, 31, 12),
             row("13 back", 13, 35, 12),
             row("14 again", 14, 37, 14),
             row("14 stays", 14, 38, 14),
         });
}

// The state is read once for the bound and the table, each handler here reads the code byte once for all its tests,
// and handler 4 the main actor's x once for both bounds.
TEST(CodeByteController, ReadsEachValueOnce) {
    // This covers the reads of the dispatch. The rows that go back from 4 and from 13 load the
    // state a second time, because the new state is the stored one less one: 4 gives 3 and 13
    // gives 12.
    const Accesses dispatch{load(start_flag), load(state), etc};
    // State 2 clears +0x28 and +0x26 before it loads m, so both are zero whether or not it then
    // leaves. Handler 0 at m of 12 works the other way round and stores the new state first.
    play({"stage-d-09", 0x8010CF90, {self}, handlers()},
         {
             {.name = "2 on",
              .given = in(2, 20),
              .accesses = {load(start_flag), load(state), load(mem.u32(0x80109014 + 8)), store(word_28), store(half_26),
                           load(code_byte), store(state, 10)}},
             {.name = "0 between the bounds",
              .given = {in(0, 1), {point_p_x, 5000}},
              .accesses = {dispatch, store(half_52), load(word_28), store(byte_72), load(main_actor.u8(0x16B)),
                           load(code_byte), load(point_p_x), load(main_actor.u16(0x17E)), etc}},
             {.name = "0 past the m values",
              .given = in(0, 12),
              .accesses = {dispatch, load(code_byte), store(state, 2), store(word_28, 0)}},
             {.name = "4 back",
              .given = {in(4, 5), {main_x, 5400}, {byte_64, 0x41}},
              .accesses = {dispatch, load(main_x), load(state), load(byte_64), store(state, 3), store(byte_64, 1)}},
             {.name = "13 back",
              .given = in(13, 35),
              .accesses = {dispatch, load(code_byte), load(state), store(state, 12)}},
         });
}

TEST(CodeByteController, IsEnteredInsideItsHandlers) {
    // Entered at a handler's first test, it reads the code byte itself; at a later test it takes the code byte that v1
    // holds.
    const Values frame_set{{s0, self}, {s1, main_actor}, {v1, 99}};
    // s0 and s1 are given by hand because this entry skips the code that sets them. With 3 in
    // memory and 99 in v1, reaching state 5 shows that the byte was loaded afresh.
    play({"stage-d-09", 0x8010D334, {}, {frame_set, in(4, 3)}}, {{"4 on", {}, {}, {}, only({state, 5})}});
    // Now the 99 is in memory and v1 holds 30, so going back to 11 shows that the register was
    // used.
    play({"stage-d-09", 0x8010D720, {}, {frame_set, in(12, 99), {v1, 30}}},
         {{"12 back", {}, {}, {}, only({state, 11})}});
}

TEST(CodeByteController, CopiesTheMainActorsPositionBelowX5400) {
    // An x of 5399 is the last one below the bound, a y of -2300 sits on state 5's bound, and the
    // 0x41 at +0x64 shows which bits a handler changes.
    const Values given{handlers(), {main_x, 5399}, {main_y, -2300}, {main_actor.s16(0x36), 77}, {byte_64, 0x41}};
    // From 0x41 at +0x64, states 3 and 4 add 0x80 and give 0xC1, going back from 4 drops 0x40 and
    // gives 0x01, and state 7 does both and gives 0x81. The main actor's +0x16B outranks the
    // position: with it set, state 3 goes to 1 even at x 5399. State 5 takes its y from the main
    // actor's: -1900 gives -1681 and -2300 gives -2630, but one lower, at -2301, it jumps to
    // -3700.
    play({"stage-d-09", 0x8010CF90, {self}, given},
         {
             {"3 below x 5400", in(3, 5), {}, {{ramp_by_reference, self}}, only({{state, 4}, {byte_64, 0xC1}})},
             {"3 with main_actor +0x16B set",
              {in(3, 5), {main_actor.u8(0x16B), 1}},
              {},
              {ramp_by_reference},
              only({state, 1})},
             {"4 back", {in(4, 5), {main_x, 5400}}, {}, {}, only({{state, 3}, {byte_64, 0x01}})},
             {"4 on", in(4, 3), {}, {}, only({state, 5})},
             {"4 copies the position",
              in(4, 5),
              {},
              {{resident_8006E3F4, self, self + 8,
                with({{self.s16(0xA), 5399}, {self.s16(0xE), -2300}, {self.s16(0x12), 77}})},
               point_call(6300, -2585, 4180)},
              {{byte_64, 0xC1}}},
             {"5 at y -2300", in(5, 5), {}, {resident_8006E3F4, point_call(5992, -2630, 5574)}},
             {"5 below y -2300", {in(5, 5), {main_y, -2301}}, {}, {resident_8006E3F4, point_call(5992, -3700, 5574)}},
             {"5 at y -1900", {in(5, 5), {main_y, -1900}}, {}, {resident_8006E3F4, point_call(5992, -1681, 5574)}},
             {"7 copies the position",
              in(7, 37),
              {},
              {resident_8006E3F4, point_call(13647, -3981, 7165)},
              {{byte_64, 0x81}}},
         });
}

TEST(CodeByteController, SetsEachHandlersParameters) {
    // In state 13 the half at 0x1F8000EE is 2 * y + 860 for Q's y: -1330 gives -1800 and -1000
    // gives -1140. At -830 it reaches -800 and is held there, since -829 would give -798. State 10
    // takes the pair -1400 and -600 when byte 0x800BF9DF is set and the main actor's y is above
    // -2300; at -2300 it is back at -1750. With the main actor's +0x145 set, state 10 writes
    // neither +0x26 nor 0x1F8000EE. State 12's byte at +0x72 changes from 3 to 0 between a P z of
    // 7220 and 7221.
    play({"stage-d-09", 0x8010CF90, {self}, {handlers(), {point_q_y, -1330}}},
         {
             {"1", in(1, 5), {}, {}, only({{scratch_1F8000EE, -1300}, {half_26, -600}, {half_56, 0}})},
             {"6", in(6, 5), {}, {}, only({{scratch_1F8000EE, -1000}, {half_26, -1100}})},
             {"8", in(8, 21), {}, {}, only({{byte_77, 0}, {scratch_1F8000EE, -1998}, {half_26, -992}, {half_56, 0}})},
             {"9", in(9, 27), {}, {}, only({{byte_77, 1}, {byte_74, 0}, {half_26, 0}, {scratch_1F8000EE, -1750}})},
             {"10",
              in(10, 28),
              {},
              {},
              only({{byte_74, 2}, {half_4A, -3000}, {half_56, 128}, {scratch_1F8000EE, -1750}, {half_26, 0}})},
             {"10 with byte 0x800BF9DF set",
              {in(10, 29), {progress_9DF, 1}, {main_y, -2299}},
              {},
              {},
              {{half_26, -1400}, {scratch_1F8000EE, -600}}},
             {"10 with byte 0x800BF9DF set, too low",
              {in(10, 29), {progress_9DF, 1}, {main_y, -2300}},
              {},
              {},
              {{scratch_1F8000EE, -1750}}},
             {"10 with main_actor +0x145 set",
              {in(10, 29), {main_actor.u8(0x145), 1}},
              {},
              {},
              only({{byte_74, 2}, {half_4A, -3000}, {half_56, 128}})},
             {"11", in(11, 30), {}, {}, only({{half_26, -224}, {scratch_1F8000EE, -2070}, {half_56, -256}})},
             {"12",
              {in(12, 32), {point_p_z, 7220}},
              {},
              {},
              only({{byte_72, 3}, {half_56, 0}, {half_26, -224}, {scratch_1F8000EE, -2070}})},
             {"12 at the edge",
              {in(12, 32), {point_p_z, 7221}, {progress_9DF, 1}, {main_y, -2299}},
              {},
              {},
              only({{byte_72, 0}, {half_56, 0}, {half_26, -1400}, {scratch_1F8000EE, -600}})},
             {"13", in(13, 33), {}, {}, only({{scratch_1F8000EE, -1800}, {half_26, -800}, {half_56, 256}})},
             {"13 at Q's y -830", {in(13, 33), {point_q_y, -830}}, {}, {}, {{scratch_1F8000EE, -800}}},
             {"13 held at -800", {in(13, 33), {point_q_y, -829}}, {}, {}, {{scratch_1F8000EE, -800}}},
             {"13 at Q's y -1000", {in(13, 33), {point_q_y, -1000}}, {}, {}, {{scratch_1F8000EE, -1140}}},
             {"14", in(14, 38), {}, {}, only({{scratch_1F8000EE, -1700}, {half_56, -256}})},
         });
}

TEST(CodeByteController, StartFlagRoutineByEntryMode) {
    constexpr Place entry = mem.u8(0x800BF817), progress_8BC = mem.u8(0x800BF8BC), scratch_207 = mem.u8(0x1F800207),
                    half_06 = self.s16(6), word_114 = mem.s32(0x1F800114);
    // The nine halves are three x, y, z triples. Entry modes 0, 1 and 2 start at three times the
    // mode, so mode 1 takes 4, 5 and 6, while mode 3 has no triple and changes nothing.
    const Values given{{mem.s16(0x80146ED8), {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {main_y, 1000}, {word_114, 1000}};
    const auto to = [](int x, int y, int z) {
        return Call{resident_8006CEC4, 0x1F8000D0,
                    points_to({{pointee.s16(2), x}, {pointee.s16(6), y}, {pointee.s16(10), z}}), 0};
    };
    // 0xFF at 0x800BF8BC outranks the entry mode, which those rows leave at 2. Byte 0x1F800207
    // then picks the target, with 40 and 49 starting new ranges. +0x06 is changed before it is
    // added to the word at 0x1F800114: 390 becomes 410 and the word 1000 + 410 = 1410, while in
    // the last range 410 becomes 390 and the word 1390.
    play({"stage-d-09", 0x8010CCC0, {self}, given},
         {
             {"entry mode 0", {}, {}, {{resident_8006E3F4, self, 0x800E7EAC}, to(1, 2, 3)}, only({byte_66, 3})},
             {"entry mode 1", {entry, 1}, {}, {resident_8006E3F4, to(4, 5, 6)}, only({byte_66, 3})},
             {"entry mode 2", {entry, 2}, {}, {resident_8006E3F4, to(7, 8, 9)}, only({byte_66, 3})},
             {"entry mode 3", {entry, 3}, {}, {}, only()},
             {.name = "0xFF at 0x800BF8BC, byte 0x1F800207 below 40",
              .given = {{entry, 2}, {progress_8BC, 0xFF}, {scratch_207, 39}, {half_06, 400}},
              .calls = {{0x8006E3B0, self, 0x800E7EAC}, to(19856, 900, 6144)},
              .holds = only({{word_114, 1400}, {byte_66, 3}}),
              // +0x06 is read again before the word at 0x1F800114 that it is added to
              .accesses = {etc, resident_8006CEC4, load(half_06), load(half_06), load(word_114), store(word_114, 1400),
                           store(byte_66, 3)}},
             {"0xFF at 0x800BF8BC, byte 0x1F800207 from 40 to 48",
              {{entry, 2}, {progress_8BC, 0xFF}, {scratch_207, 40}, {half_06, 390}},
              {},
              {0x8006E3B0, to(20224, 700, 6144)},
              only({{half_06, 410}, {word_114, 1410}, {byte_66, 3}})},
             {"0xFF at 0x800BF8BC, byte 0x1F800207 from 49",
              {{entry, 2}, {progress_8BC, 0xFF}, {scratch_207, 49}, {half_06, 410}},
              {},
              {0x8006E3B0, to(19312, 900, 6000)},
              only({{half_06, 390}, {word_114, 1390}, {byte_66, 3}})},
         });
    // The last argument tells whether +0x28 must be cleared. When it is false, the 9 given there
    // has to survive.
    const auto ramped = [](const char* name, int x, int to_half_26, bool clears) {
        return Row{name,
                   {reference_x, x},
                   {},
                   {},
                   clears ? only({{half_26, to_half_26}, {word_28, 0}}) : only({half_26, to_half_26})};
    };
    // The value is 0 up to 5200 and -800 from there to 7800. It then climbs by 4/3 for each unit
    // of x to 0 at 8400, so 7801 adds 1 and 7803 adds 4. After the flat part up to 10600 it rises
    // by 3/4 a unit to 300 at 11000, and 10602 gives 1 because 1.5 is rounded down.
    play({"stage-d-09", 0x8010CED0, {self}, {{word_28, 9}, {half_26, 9}}},
         {ramped("low", 5200, 0, true), ramped("negative", -1, 0, true), ramped("drop", 5201, -800, true),
          ramped("drop end", 7800, -800, true), ramped("ramp", 7801, -799, false), ramped("ramp 2", 7803, -796, false),
          ramped("ramp end", 8400, 0, false), ramped("flat", 10600, 0, false), ramped("rise", 10602, 1, false),
          ramped("rise 2", 10604, 3, false), ramped("rise end", 11000, 300, false), ramped("top", 11001, 300, false)});
}

TEST(PointSequence, RunsTheFiveSteps) {
    constexpr Place step_index = self.u8(4), delay_counter = self.u16(0x68);
    constexpr Address sequence_steps = 0x8010905C;
    // Q's y of -800 keeps step 2 waiting, and P's y of -210 is less than one drift away from the
    // ceiling of -200.
    const Values given{{mem.u32(sequence_steps), {0x8010D8DC, 0x8010D938, 0x8010D980, 0x8010D9D4, 0x8010DA50}},
                       {point_q_y, -800},
                       {mem.s16(0x1F8000D6), -210}};
    // Step 1 counts down before it tests for zero, so a delay of 1 ends in this call, while a
    // delay of 0 wraps to 0xFFFF and goes on waiting. Step 2 makes its call whether or not it
    // moves on. In step 3 P's y gains 16 a call, -300 to -284, and is held at -200 where -210 + 16
    // would give -194.
    play({"stage-d-09", 0x8010D89C, {self}, given},
         {
             {"no step", {step_index, 5}, {}, {}, only()},
             {"places the points",
              {},
              {},
              {{0x8006D02C, self}},
              only({{delay_counter, 40},
                    {step_index, 1},
                    {mem.s16(0x1F8000DE), {13565, 0, -3410, 0, 4914}},
                    {mem.s16(0x1F8000D2), {12807, 0, -4851, 0, 4752}}})},
             {.name = "waits",
              .given = {{step_index, 1}, {delay_counter, 2}},
              .holds = only({delay_counter, 1}),
              // the step is read once for the bound and the table
              .accesses = {load(step_index), load(mem.u32(sequence_steps + 4)), load(delay_counter),
                           store(delay_counter, 1)}},
             {"waits from zero", {{step_index, 1}, {delay_counter, 0}}, {}, {}, only({delay_counter, 0xFFFF})},
             {"moves the point",
              {{step_index, 1}, {delay_counter, 1}},
              {},
              {},
              only({{delay_counter, 0}, {step_index, 2}, {mem.s16(0x1F8000D2), {15324, 0, -1783, 0, 4739}}})},
             {"waits on Q's y", {step_index, 2}, {}, {{0x8006E3B0, self, self + 0x38}}, only()},
             {"Q's y below -820",
              {{step_index, 2}, {point_q_y, -821}},
              {},
              {{0x8006E3B0, self, self + 0x38}},
              only({{step_index, 3}, {mem.s16(0x1F8000D2), {13563, 0, -1200, 0, 5640}}})},
             {"drifts to the ceiling",
              {{step_index, 3}, {point_q_y, -891}},
              {},
              {{0x8006E3B0, self, self + 0x38}},
              only({mem.s16(0x1F8000D6), -200})},
             {"drifts",
              {{step_index, 3}, {point_q_y, -891}, {mem.s16(0x1F8000D6), -300}},
              {},
              {0x8006E3B0},
              only({mem.s16(0x1F8000D6), -284})},
             {"released", {{step_index, 3}, {mem.u8(0x800BF9DD), 15}}, {}, {0x8006E3B0}, only({step_index, 4})},
             {"settles",
              {{step_index, 4}, {self.u32(0x58), 5}, {self.u8(0x67), 5}},
              {},
              {},
              only({{self.u32(0x58), 0}, {self.u8(0x67), 0}, {self.u8(0x64), 6}})},
         });
}

TEST(ThresholdRampAndClampedApproach, RampsAndApproaches) {
    // A negative written value means that +0x26 must not be stored; the ramp itself gives nothing
    // below 0.
    const auto ramp_row = [](const char* name, int h, int result, int written) {
        return Row{name, {mem.s16(0x1F800160), h}, {}, {}, written < 0 ? only() : only({half_26, written}), result};
    };
    // v0 is given as 0x1F800000, the base from which +0x160 is the reference x. The result is 1 up
    // to the start at 11600 and 0 after it. At 11619 the value is still 0, since 19 * 120 / 2300
    // is just under 1.
    play({"stage-d-09", 0x8010DC20, {self}, {{v0, 0x1F800000}, {half_26, 9}}},
         {ramp_row("start", 11600, 1, 0), ramp_row("negative", -1, 1, 0), ramp_row("rounds down", 11619, 0, 0),
          ramp_row("one", 11620, 0, 1), ramp_row("middle", 12750, 0, 60), ramp_row("end", 13900, 0, 120),
          ramp_row("past", 13901, 0, -1)});
    const auto approach = [](const char* name, int from, int target, int by, int to, int result, int stores) {
        // When the step passes the target, two stores are expected, first the overshoot and then
        // the target: from 10 toward 14 by 5 that is 15 and then 14.
        const Values stored = stores > 1   ? Values{{word_28, from < target ? from + by : from - by}, {word_28, to}}
                              : stores > 0 ? Values{{word_28, to}}
                                           : Values{};
        return Row{
            .name = name, .given = {{word_28, from}, {a1, target}, {a2, by}}, .result = result, .stores = stored};
    };
    // The result is 1 when an overshoot had to be pulled back. Landing exactly, stopping short and
    // starting on the target give 0, and starting on it stores nothing.
    play({"stage-d-09", 0x8010DC74, {self}},
         {approach("lands on it", 10, 15, 5, 15, 0, 1), approach("passes it", 10, 14, 5, 14, 1, 2),
          approach("down", 20, 15, 3, 17, 0, 1), approach("passes it down", 16, 15, 3, 15, 1, 2),
          approach("there", 15, 15, 9, 15, 0, 0)});
}

}  // namespace
}  // namespace test
