/*
 * Runs small stage-k routines from their entry addresses on prepared records and compares the
 * calls made, the memory changed and the answer with table rows. Positional row values come in the
 * order name, given, answers, calls, holds, result, stores, so an empty pair of braces keeps a
 * later value in its place. A row's given values come on top of those given for the whole table.
 * The two larger tests follow a state byte through a gradual movement, and a position that is
 * computed through a pointer held in scratch memory.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), anchor = record(2), other_anchor = record(3);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_80077E7C = 0x80077E7C,
                  resident_80084470 = 0x80084470;
constexpr Place byte_1 = self.u8(1), state = self.u8(5), half_08 = linked.s16(8), event_step = mem.u8(0x800BFA58),
                anchor_actor_ptr = mem.u32(0x1F800248);

TEST(TwoResidentCalls, Resident80051B70With12AndFiveOrSixThenResident800517F8) {
    // Both entries make the same two calls and differ only in the last argument, 5 or 6. The 7
    // answered by the second call must come back as the routine's own answer.
    for (const auto& [entry, k] : {std::pair{0x80111BF4u, 5}, {0x80111DB0u, 6}}) {
        play({"stage-k", entry, {self}, {}, {resident_800517F8, 7}},
             {{"both calls", {}, {}, {{resident_80051B70, self, 12, k}, {resident_800517F8, self}}, only(), 7, {}}});
    }
}

TEST(ByteOne, SetsByteOneAndAnswersOne) {
    play({"stage-k", 0x80111C28, {self}}, {{"sets it", {}, {}, {}, only({byte_1, 1}), 1}});
}

TEST(LinkedLowering, WaitsForEventStepTwoThenLowersTheLinkedHalf) {
    // Byte +1 must already be 1 when resident_80077E7C is entered, so the routine has to set it
    // before that call. Both calls are expected in every state, even when nothing moves.
    const Calls every_frame{{resident_80077E7C, self, with({byte_1, 1})}, {resident_800517F8, self}};
    // State 0 needs an event_step of at least 2, and the frame that starts the movement does not
    // lower anything yet. State 1 takes 128 off each frame: -1663 gives -1791 and goes on, while
    // -1664 gives -1792, which ends it. The subtraction is 16-bit, so -32700 becomes 32708, and
    // that positive value does not count as the end.
    play({"stage-k", 0x80111C34, {self}, {{self.u32(0xC4), linked}, {event_step, 1}}, {resident_800517F8, 9}},
         {
             {"waits", {}, {}, every_frame, only({byte_1, 1}), 9, {{byte_1, 1}}},
             {"starts", {event_step, 2}, {}, every_frame, only({{state, 1}, {byte_1, 1}})},
             {"starts later too", {event_step, 200}, {}, every_frame, only({{state, 1}, {byte_1, 1}})},
             {"lowers", {state, 1}, {}, every_frame, only({{half_08, -128}, {byte_1, 1}}), 9},
             {"just short of the end",
              {{state, 1}, {half_08, -1663}},
              {},
              every_frame,
              only({{half_08, -1791}, {byte_1, 1}})},
             {"ends",
              {{state, 1}, {half_08, -1664}},
              {},
              every_frame,
              only({{half_08, -1792}, {state, 2}, {event_step, 3}, {byte_1, 1}}),
              any,
              {{half_08, -1792}, {state, 2}, {event_step, 3}, {byte_1, 1}}},
             {"wraps at sixteen bits",
              {{state, 1}, {half_08, -32700}},
              {},
              every_frame,
              only({{half_08, 32708}, {byte_1, 1}})},
             {"done", {{state, 2}, {event_step, 2}}, {}, every_frame, only({byte_1, 1})},
             {"beyond", {{state, 0xFF}, {event_step, 2}}, {}, every_frame, only({byte_1, 1})},
         });
}

TEST(AnchorPlacement, AddsTheConvertedOffsetToTheAnchorsPosition) {
    // Values in a list fill consecutive halves, so the zeros given for other_anchor are the halves
    // between its three coordinates.
    const Values given{{self.s16(0x4E), {5, -6, 7}}, {anchor_actor_ptr, anchor},
                       {anchor.s16(0x2E), 100},      {anchor.s16(0x32), -20},
                       {anchor.s16(0x36), 0x7FFF},   {other_anchor.s16(0x2E), {1, 0, 2, 0, 3}}};
    // The converted words: only their low halves are added.
    const auto converted =
        sets({{mem.u32(0x1F8000A0), 0x1FFFF9C}, {mem.u32(0x1F8000A4), 30}, {mem.u32(0x1F8000A8), 1}});
    const Calls conversion{{resident_80084470, anchor + 0x98, halves({5, -6, 7}), 0x1F8000A0}};
    // The low half of 0x1FFFF9C is -100, so x is 100 - 100 = 0. For z, 0x7FFF + 1 wraps to
    // -0x8000.
    play({"stage-k", 0x80111CFC, {self}, given}, {
                                                     {"wraps",
                                                      {},
                                                      {resident_80084470, converted},
                                                      conversion,
                                                      only({{mem.s16(0x1F8000C0), {5, -6, 7}},
                                                            {self.s16(0x2E), 0},
                                                            {self.s16(0x32), 10},
                                                            {self.s16(0x36), -0x8000},
                                                            {mem.u32(0x1F8000A0), {0x1FFFF9C, 30, 1}}})},
                                                     {"reads the anchor again after resident_80084470",
                                                      {},
                                                      {resident_80084470,
                                                       [](Machine& m) {
                                                           // Swapping the pointer during the call shows which
                                                           // anchor supplies the position. The rotation
                                                           // argument still comes from the first anchor, but
                                                           // the sums use the second: 10 + 1 = 11, 0 + 2 = 2
                                                           // and 0 + 3 = 3. Keeping the pointer from before the
                                                           // call would break this row.
                                                           m.set(anchor_actor_ptr, other_anchor);
                                                           m.set(mem.u32(0x1F8000A0), 10);
                                                       }},
                                                      conversion,
                                                      {{self.s16(0x2E), 11}, {self.s16(0x32), 2}, {self.s16(0x36), 3}}},
                                                 });
}

}  // namespace
}  // namespace test
