/*
 * Checks a routine that takes a pending request from the main actor's request word and turns it
 * into a new state and destination. The old +0x2A value and x together pick one of four table
 * rows, whose halves are copied into the actor. Taking it clears the word, so a second call finds
 * nothing; while a gate byte is set the request stays pending.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_actor{0x800E7E80};
constexpr Address take_state_request = 0x80109AE0, resident_80058304 = 0x80058304;
constexpr Place object_gate_byte = mem.u8(0x1F800137), progress_800BF80D = mem.u8(0x800BF80D),
                progress_800BF81E = mem.u8(0x800BF81E), request_word = main_actor.u16(0x6A),
                byte_2A = main_actor.u8(0x2A), x = main_actor.s16(0x2E);

// Four rows of the destination table; the last column of each gives +0x2A in its high byte and +0x147 in bit 0.
const Values table{{mem.u16(0x80118E68),
                    {0x100, 0x101, 0x102, 0x0501,  //
                     0x110, 0x111, 0x112, 0x0600,  //
                     0x120, 0x121, 0x122, 0x0701,  //
                     0x130, 0x131, 0x132, 0x0800}}};
// Bit 15 alone marks a pending request. The bytes from +4 on start nonzero, and +0 as 0xF1, so
// that the clearing and the one added bit, giving 0xF5, can be seen.
const Values pending =
    table
    + Values{
        {request_word, 0x8000}, {progress_800BF81E, 7}, {main_actor.u8(0), 0xF1}, {main_actor.u8(4), {1, 5, 6, 7}}};

// What row number row leaves behind. Row 2, for example, gives 0x120, 0x121, 0x122, then 7 and 1
// from its last half, 0x0701.
Values taken(int row) {
    return {{progress_800BF81E, 0},
            {main_actor.u8(4), {2, 3, 0, 0}},
            {main_actor.u8(0), 0xF5},
            {request_word, 0},
            {main_actor.u16(0x7A), {0x100 + 16 * row, 0x101 + 16 * row, 0x102 + 16 * row}},
            {byte_2A, 5 + row},
            {main_actor.u8(0x147), (row & 1) ^ 1}};
}

TEST(StageJStateRequest, APendingRequestIsTakenOnce) {
    // A +0x2A of 3 uses the split at 3776 and rows 0 and 1; the other values tried use 6622 and
    // rows 2 and 3. The sides are swapped between the pairs: at or above the split means row 0 in
    // the first but row 3 in the second. The compare must be signed, or an x of -1 would read as
    // 65535 and pick row 0. The routine's result is what resident_80058304 answered.
    play(
        {"stage-j-01", take_state_request, {main_actor}, pending, {resident_80058304, 0x55}},
        {
            {"+0x2A at 3, x at the split: row 0",
             {{byte_2A, 3}, {x, 3776}},
             {},
             {{resident_80058304, main_actor, 1}},
             only(taken(0)),
             0x55},
            {"+0x2A at 3, x below it: row 1", {{byte_2A, 3}, {x, 3775}}, {}, {resident_80058304}, only(taken(1)), 0x55},
            {"+0x2A at 3, x negative", {{byte_2A, 3}, {x, -1}}, {}, {resident_80058304}, only(taken(1))},
            {"another +0x2A, x at its split: row 3",
             {{byte_2A, 0}, {x, 6622}},
             {},
             {resident_80058304},
             only(taken(3))},
            {"x just below it: row 2", {{byte_2A, 4}, {x, 6621}}, {}, {resident_80058304}, only(taken(2))},
            {"another +0x2A, x negative", {{byte_2A, 4}, {x, -6622}}, {}, {resident_80058304}, only(taken(2))},
            {"all bits of the request word are cleared",
             {{byte_2A, 4}, {request_word, 0xFFFF}},
             {},
             {resident_80058304},
             {},
             0x55,
             {{progress_800BF81E, 0},
              {main_actor.u8(4), 2},
              {main_actor.u8(5), 3},
              {main_actor.u8(0), 0xF5},
              {request_word, 0},
              {main_actor.u8(6), 0},
              {main_actor.u8(7), 0},
              {main_actor.u16(0x7A), 0x120},
              {main_actor.u16(0x7C), 0x121},
              {main_actor.u16(0x7E), 0x122},
              {byte_2A, 7},
              {main_actor.u8(0x147), 1}}},
        });
}

TEST(StageJStateRequest, TheRequestWaits) {
    // Nothing is written, so the request is still there for a later frame. Each blocking byte is
    // also the result, and the second comes back signed: 0x90 is -0x70. 0x7FFF has all bits but
    // the pending one.
    play({"stage-j-01", take_state_request, {main_actor}, pending},
         {
             {"while the object gate byte is set", {object_gate_byte, 3}, {}, {}, only(), 3},
             {"while 0x800BF80D holds", {progress_800BF80D, 0x90}, {}, {}, only(), -0x70},
             {"with no request pending", {request_word, 0x7FFF}, {}, {}, only(), 2},
         });
}

}  // namespace
}  // namespace test
