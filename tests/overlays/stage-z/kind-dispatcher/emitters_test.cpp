/*
 * Checks two emitters and a trigger that work from progress values in fixed memory. The emitter at
 * 0x80131F80 picks its work by variant: variant 0 runs the one-phase emitter at 0x80131E10, which
 * sets variant 1 when it ends, and variant 2 follows a separate progress byte. The trigger at
 * 0x80132154 first waits to call resident_8003116C, then watches the main actor's z. The rows give
 * the state bytes directly, so the order of phases shows only in the values one row writes and
 * another is given.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(2), answered = record(3), main_actor{0x800E7E80};
constexpr Address resident_8006CBA8 = 0x8006CBA8, resident_8003116C = 0x8003116C, spawn_kind_8 = 0x80132A80,
                  resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590, resident_800517F8 = 0x800517F8,
                  resident_80058304 = 0x80058304;
// sub_state at +6 belongs to the one-phase emitter, variant 1 and the trigger, while variant 2
// keeps its phase in second_state_byte at +7.
constexpr Place sub_state = self.u8(6), second_state_byte = self.u8(7), timer = self.u16(0x40), variant = self.u8(0x5E),
                progress_800BFA11 = mem.u8(0x800BFA11), progress_800BF9C3 = mem.u8(0x800BF9C3),
                progress_800BF858 = mem.u32(0x800BF858), frame_counter = mem.u16(0x1F80017C), byte_01 = self.u8(1);

// Three different values, so a swapped coordinate shows up in the calls.
const Values placed{{self.s16(0x2E), 100}, {self.s16(0x32), 1000}, {self.s16(0x36), 300}, {self.u32(0xC0), part}};

/// The call with the point that the emitters hand over: the record's y less `amount`.
Calls call_at_y_less(int id, int amount) {
    // The six halfwords have the layout of the record from +0x2C: entries 1, 3 and 5 stand for
    // +0x2E, +0x32 and +0x36. With y at 1000, an amount of 200 gives 800; the other halves are not
    // compared.
    return {{resident_8003116C, id, halves({any, 100, any, 1000 - amount, any, 300}), -60}};
}

// The byte at 0x800BFA11 starts the phase at 2 and is set to 3 at its end. Timer 56 with frame
// counter 1 gives the 1546 call, while 55 with counter 4 gives spawn_kind_8 and the call with 3.
// The run that takes the timer from 1 to 0 also sets variant 1 and sub-state 0, so the one-phase
// emitter is not entered again through variant 0.
TEST(KindEmitters, OnePhase) {
    play({"stage-z-01", 0x80131E10, {self}, placed + Values{frame_counter, 1}},
         {
             {"byte 0x800BFA11 at 1", {{sub_state, 0}, {progress_800BFA11, 1}}, {}, {}, only()},
             {"arms",
              {{sub_state, 0}, {progress_800BFA11, 2}},
              {},
              {{resident_8006CBA8, self + 0x2C}},
              only({{sub_state, 1}, {mem.u8(0x800E806C), 8}, {timer, 60}})},
             {"calls with 1546",
              {{sub_state, 1}, {timer, 56}},
              {},
              {call_at_y_less(1546, 200), {resident_8006CBA8, self + 0x2C}},
              {timer, 55}},
             {"calls with 3",
              {{sub_state, 1}, {timer, 55}, {frame_counter, 4}},
              {},
              {spawn_kind_8, call_at_y_less(3, 100), {resident_8006CBA8, self + 0x2C}},
              {timer, 54}},
             {"ends",
              {{sub_state, 1}, {timer, 1}},
              {},
              {{resident_8003116C, 21, self + 0x2C, -60},
               {resident_80051B04, part, 12, 86},
               {resident_80074590, 12, -15, 0}},
              {{timer, 0}, {progress_800BFA11, 3}, {variant, 1}, {sub_state, 0}}},
             {"sub-state 2", {sub_state, 2}, {}, {}, only()},
         });
}

// The last step, byte_01 set to 1 and resident_800517F8 called, does not depend on the variant:
// even variant 9 gets it.
TEST(KindEmitters, ByVariantAndProgressFlags) {
    // Variant 1 picks up where the one-phase emitter stopped: it does nothing extra while the byte
    // is 3 and acts once it is 4, swapping the 86 of that ending for 85.
    play({"stage-z-01", 0x80131F80, {self}, placed + Values{{second_state_byte, 2}, {frame_counter, 1}}},
         {
             {"variant 0", {variant, 0}, {}, {{0x80131E10, self}, {resident_800517F8, self}}, only({byte_01, 1})},
             {"variant 1",
              {{variant, 1}, {progress_800BFA11, 4}},
              {},
              {{resident_80051B04, part, 12, 85}, {resident_800517F8, self}},
              only({{sub_state, 1}, {byte_01, 1}})},
             {"variant 1, byte 0x800BFA11 at 3",
              {{variant, 1}, {progress_800BFA11, 3}},
              {},
              {{resident_800517F8, self}},
              only({byte_01, 1})},
             {"other variant", {variant, 9}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
         });
    // Phase 0 makes the call with 3 only if the word at 0x800BF858 is set and the frame counter
    // picks the frame, as 8 does and 9 does not. A progress byte of 1 or 2 moves to phase 1
    // without a call in that run. Phase 1 makes both calls without needing the word, until the
    // byte is back at 0 and phase 2 begins. The accesses row expects two loads of the byte even
    // though the first already matches 1.
    play({"stage-z-01", 0x80131F80, {self}, placed + Values{{variant, 2}, {frame_counter, 8}}},
         {
             {"calls with 3",
              {{second_state_byte, 0}, {progress_800BF9C3, 0x80}, {progress_800BF858, 1}},
              {},
              {call_at_y_less(3, 100), {resident_800517F8, self}},
              only({byte_01, 1})},
             {"on a frame that frame_counter does not pick",
              {{second_state_byte, 0}, {progress_800BF9C3, 0x80}, {progress_800BF858, 1}, {frame_counter, 9}},
              {},
              {{resident_800517F8, self}},
              only({byte_01, 1})},
             {"word 0x800BF858 clear",
              {{second_state_byte, 0}, {progress_800BF9C3, 0x80}},
              {},
              {{resident_800517F8, self}},
              only({byte_01, 1})},
             {"byte 0x800BF9C3 at 1",
              {{second_state_byte, 0}, {progress_800BF9C3, 1}},
              {},
              {{resident_800517F8, self}},
              only({{second_state_byte, 1}, {byte_01, 1}})},
             {"byte 0x800BF9C3 at 2",
              {{second_state_byte, 0}, {progress_800BF9C3, 2}},
              {},
              {{resident_800517F8, self}},
              only({{second_state_byte, 1}, {byte_01, 1}})},
             {.name = "reads byte 0x800BF9C3 for both values",
              .given = {{second_state_byte, 0}, {progress_800BF9C3, 1}},
              .accesses = {etc, load(second_state_byte), load(progress_800BF9C3), load(progress_800BF9C3),
                           load(second_state_byte), store(second_state_byte, 1), etc}},
             {"calls with 1546",
              {{second_state_byte, 1}, {progress_800BF9C3, 1}},
              {},
              {call_at_y_less(3, 100),
               {resident_8003116C, 1546, halves({any, 100, any, 800, any, 300}), -60},
               {resident_800517F8, self}},
              only({byte_01, 1})},
             {"byte 0x800BF9C3 back at 0",
              {{second_state_byte, 1}, {progress_800BF9C3, 0}},
              {},
              {{resident_800517F8, self}},
              only({{second_state_byte, 2}, {byte_01, 1}})},
         });
}

// State 0 goes directly to 99 if byte_926 is 1, and otherwise to 1, even with byte_9C0 at 255.
// State 1 then waits for exactly 255; 254 is not enough. Only the way through state 1 also calls
// resident_80074590.
TEST(KindTrigger, WaitsThenTriggers) {
    const Place state = self.u8(5), word_880 = mem.u32(0x800BF880), byte_926 = mem.u8(0x800BF926),
                byte_9C0 = mem.u8(0x800BF9C0), z = main_actor.u16(0x36);
    // 0x81 is the given 1 with bit 0x80 added, so the record's other bits must be kept. If no
    // record is answered, state 99 is still reached, with 0 stored at +0x10.
    const Values took{{state, 99}, {answered.u8(0x28), 0x81}, {self.u32(0x10), answered}};
    play({"stage-z-01", 0x80132154, {self}, {{answered.u8(0x28), 1}, {byte_9C0, 255}}, {resident_8003116C, answered}},
         {
             {"starts", {{state, 0}, {byte_926, 1}}, {}, {{resident_8003116C, 1556, self + 0x2C, -32}}, only(took)},
             {"state 0 to 1", {{state, 0}, {byte_9C0, 0}}, {}, {}, only({state, 1})},
             {"state 0 again", {state, 0}, {}, {}, only({state, 1})},
             {"state 1 to 99",
              {state, 1},
              {},
              {{resident_8003116C, 1556, self + 0x2C, -32}, {resident_80074590, 46, -30, 50}},
              only(took)},
             {"no record answered",
              {state, 1},
              {resident_8003116C, 0},
              {resident_8003116C, resident_80074590},
              only({{state, 99}, {self.u32(0x10), 0}})},
             {"state 1 kept", {{state, 1}, {byte_9C0, 254}}, {}, {}, only()},
             {"other state", {state, 7}, {}, {}, only()},
         });
    // A row for one z value: inside the range it expects the call and sub-state 1, outside it
    // expects no writes at all.
    const auto in_state_99 = [&](int at, bool triggers) {
        return Row{"z",
                   {{state, 99}, {z, at}},
                   {},
                   triggers ? Calls{{resident_80058304, main_actor, 3}} : Calls{},
                   triggers ? only({sub_state, 1}) : only()};
    };
    // The range includes 10256 and 10399 and excludes the values next to them. Sub-state 1 stops a
    // repeat on the following run, and it returns to 0 only when bits 0x3000 of word_880 are
    // clear. Either bit is enough to block: 0x1000 holds back the trigger, 0x2000 the re-arming.
    play({"stage-z-01", 0x80132154, {self}},
         {in_state_99(10256, true),
          in_state_99(10399, true),
          in_state_99(10255, false),
          in_state_99(10400, false),
          in_state_99(0x8000, false),
          {"bits 0x3000 of 0x800BF880 set", {{state, 99}, {z, 10300}, {word_880, 0x1000}}, {}, {}, only()},
          {"re-arms", {{state, 99}, {sub_state, 1}}, {}, {}, only({sub_state, 0})},
          {"bits 0x3000 of 0x800BF880 still set", {{state, 99}, {sub_state, 1}, {word_880, 0x2000}}, {}, {}, only()},
          {"sub-state 2", {{state, 99}, {sub_state, 2}}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
