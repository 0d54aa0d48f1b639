/*
 * Checks the top level of an actor that runs one of six routines per call. Its lifecycle byte
 * selects set-up, running, idling or the hand-over to a resident routine. Set-up chooses between
 * two variants by a progress word and copies the routine index from a global byte into the record.
 * While running, the record's own index goes through a jump table in memory, and a common ending
 * follows the routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behave = 0x801258E4;
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address routines[6] = {0x80123774, 0x8012397C, 0x80124F44, 0x80125184, 0x80125400, 0x80125604};
constexpr Place lifecycle = self.u8(4), routine = self.u8(0x5E), flag_byte = self.u8(0x2B), byte_01 = self.u8(1),
                progress_800BFE56 = mem.u16(0x800BFE56), reached_routine = mem.u8(0x800BFA2E),
                set_up_a2_word = mem.u32(0x800ECFB8), set_up_word = mem.u32(0x800ECF90), table = mem.u32(0x80109A0C);

// These are the addresses that the dispatch jumps to, not the entries of the six routines, which
// are called from there. The table has to be supplied because the code reads it from memory when
// it runs.
const Values game_table{table, {0x80125A50, 0x80125A60, 0x80125A70, 0x80125A80, 0x80125A90, 0x80125AA0}};

TEST(LargeMultiStateActor, SetsItselfUpInEitherVariant) {
    const Values data{{set_up_a2_word, 0x80200000}, {set_up_word, 0x80210000}, {reached_routine, 4}};
    // The first call can refuse with any of the nonzero answers tried here, 1 or 5. Nothing may be
    // written then, so the lifecycle stays 0 and the next call tries the set-up again. The
    // variants differ in the last argument of that call and in the four halves from +0x80.
    play({"stage-f-01", behave, {self}, data},
         {
             {"refused, nothing written",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x80200000, 0x801317F8}},
              only()},
             {"variant A",
              {},
              {},
              {resident_800519E0, {resident_object_set_state_table, self, 0x8014005C, 0x800A3D18}},
              only({{self.u16(0x80), {192, 384, 256, 396}},
                    {self.u32(0x3C), 0x80210000},
                    {self.u8(0x0B), 0x80},
                    {self.u8(0), 9},
                    {routine, 4},
                    {lifecycle, 1}})},
             {"variant B",
              {progress_800BFE56, 0x80},
              {},
              {{resident_800519E0, self, 15, 0x80200000, 0x80131870}, resident_object_set_state_table},
              only({{self.u16(0x80), {128, 256, 192, 320}},
                    {self.u32(0x3C), 0x80210000},
                    {self.u8(0x0B), 0x80},
                    {self.u8(0), 9},
                    {routine, 4},
                    {lifecycle, 1}})},
             {"variant B refused", {progress_800BFE56, 0x80}, {resident_800519E0, 5}, {resident_800519E0}, only()},
         });
    // The halves +0x54 and +0x58 are cleared, not left as they were.
    play({"stage-f-01", behave, {self}, data + Values{{self.u16(0x54), 7}, {self.u16(0x58), 9}}},
         {{"halves +0x54 and +0x58 cleared",
           {},
           {},
           {resident_800519E0, resident_object_set_state_table},
           {{self.u16(0x54), 0}, {self.u16(0x58), 0}}}});
}

TEST(LargeMultiStateActor, RunsTheRoutineThatItHasReached) {
    // The flag byte starts at 3 so that its clearing at the end of a running call can be seen, as
    // can its survival in the other lifecycles.
    const auto running = [](int n) { return Values{{lifecycle, 1}, {routine, n}, {flag_byte, 3}}; };
    // The flag byte is cleared last: resident_800518FC still sees 3 there. That call depends on
    // byte +0x01 alone, so index 6, which is past the table, still gets the common ending. In the
    // foreign-word row the second table entry is replaced, and control has to leave for the
    // address found there, 0x80100000, instead of the usual routine 1.
    play({"stage-f-01", behave, {self}, game_table},
         {
             {"routine 0", running(0), {}, {{routines[0], self}}, only({flag_byte, 0})},
             {"routine 1", running(1), {}, {{routines[1], self}}, only({flag_byte, 0})},
             {"routine 2", running(2), {}, {{routines[2], self}}, only({flag_byte, 0})},
             {"routine 3", running(3), {}, {{routines[3], self}}, only({flag_byte, 0})},
             {"routine 4", running(4), {}, {{routines[4], self}}, only({flag_byte, 0})},
             {"routine 5", running(5), {}, {{routines[5], self}}, only({flag_byte, 0})},
             {"+0x01 set: resident_800518FC after its routine",
              running(2) + Values{{byte_01, 1}},
              {},
              {routines[2], {resident_800518FC, self, with({flag_byte, 3})}},
              only({flag_byte, 0})},
             {"index 6 runs no routine",
              running(6) + Values{{byte_01, 1}},
              {},
              {resident_800518FC},
              only({flag_byte, 0})},
             {.name = "a foreign word",
              .given = running(1) + Values{{mem.u32(0x80109A10), 0x80100000}},
              .exit = 0x80100000},
             {"idle", {{lifecycle, 2}, {flag_byte, 3}}, {}, {}, only()},
             {"handed to resident_8007A624", {{lifecycle, 3}, {flag_byte, 3}}, {}, {{resident_8007A624, self}}, only()},
             {"lifecycle 4", {{lifecycle, 4}, {flag_byte, 3}, {byte_01, 1}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
