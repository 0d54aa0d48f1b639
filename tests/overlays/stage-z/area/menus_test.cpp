#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_80074590 = 0x80074590, resident_800793C4 = 0x800793C4, resident_80079374 = 0x80079374,
                  resident_8007E998 = 0x8007E998, resident_8005019C = 0x8005019C;
constexpr Place buttons = mem.u16(0x800E7E68), choice = mem.u8(0x800BF808), gate = mem.u8(0x1F800137),
                byte_80D = mem.u8(0x800BF80D), byte_80F = mem.u8(0x800BF80F), byte_839 = mem.u8(0x800BF839),
                half_83A = mem.u16(0x800BF83A);

// Decisions come before movement, and bit 0x4000 before 0x1000: 0x5040 with choice 1 returns
// choice + 1 = 2, while 0x1040 returns 1 whatever the choice. Neither draws. Bit 0x40 wins over
// 0x10, even at the last item, where 0x50 moves nothing instead of going back.
TEST(AreaMenus, MovesDrawsAndDecides) {
    play({"stage-z-01",
          0x8010A32C,
          {},
          {mem.u32(0x800A2988), {71, 72, 73}},
          {resident_800793C4, sets({behind(a2).s32(), {120, 90, 100}})}},
         {{"to the next item",
           {buttons, 0x50},
           {},
           {{resident_80074590, 0x15, 0, 0},
            {resident_800793C4, words({71, 72, 73}), 3},
            {resident_80079374, 90, 112, 0, 71, 0},
            {resident_80079374, 90, 132, 2, 72, 0},
            {resident_80079374, 90, 152, 0, 73, 0},
            {resident_8007E998, 74, 136, 0},
            {resident_8005019C, halves({58, 108, 188, 64}), 0, 1, 1}},
           only({choice, 1}),
           0},
          {"to the previous item", {{buttons, 0x10}, {choice, 2}}, {}, {resident_80074590, etc}, only({choice, 1}), 0},
          {"at the last item", {{buttons, 0x50}, {choice, 2}}, {}, {resident_800793C4, etc}, only(), 0},
          {"at the first item", {buttons, 0x10}, {}, {resident_800793C4, etc}, only(), 0},
          {"confirmed", {{buttons, 0x5040}, {choice, 1}}, {}, {}, only(), 2},
          {"bit 0x1000 first", {{buttons, 0x1040}, {choice, 1}}, {}, {}, only(), 1},
          {.name = "with the buttons read", .given = {{v1, 0x4000}, {choice, 2}}, .result = 3, .start = 0x8010A334}});
}

// Here 0x1000 is no decision: the box is drawn again and 0 returned, so this box can give 1 or 2
// alone.
TEST(AreaMenus, TwoChoiceBoxHasTwoAnswersAndTestsNoOtherBit) {
    // resident_800793C4 is called twice, first for the heading and then for the two answers, so it
    // needs two replies in that order. The heading's 60 sets the box: 60 - 16 = 44 from the left
    // and 320 - 2 * 60 + 32 = 232 wide. The 125 returned by the second call becomes the x given to
    // resident_8007E998.
    play({"stage-z-01",
          0x8010A530,
          {},
          {mem.u32(0x800A2958), {61, 62, 63}},
          {resident_800793C4, {sets({behind(a2).s32(), 60}), sets({behind(a2).s32(), {140, 130}}, 125)}}},
         {{"to the second answer",
           {buttons, 0x40},
           {},
           {{resident_80074590, 0x15, 0, 0},
            {resident_800793C4, words({61}), 1},
            {resident_80079374, 60, 112, 0, 61, 0},
            {resident_800793C4, words({62, 63}), 2},
            {resident_80079374, 140, 132, 0, 62, 0},
            {resident_80079374, 130, 152, 2, 63, 0},
            {resident_8007E998, 125, 156, 0},
            {resident_8005019C, halves({44, 108, 232, 64}), 0, 1, 1}},
           only({choice, 1}),
           0},
          {"at the second answer", {{buttons, 0x40}, {choice, 1}}, {}, {resident_800793C4, etc}, only(), 0},
          {"bit 0x1000 not tested", {buttons, 0x1000}, {}, {resident_800793C4, etc}, only(), 0},
          {"confirmed", {{buttons, 0x4000}, {choice, 1}}, {}, {}, only(), 2},
          {.name = "choice setter of the result 2 writes",
           .stores = {{gate, 2}, {byte_80F, 2}, {byte_80D, 3}, {byte_839, 0}},
           .start = 0x8010A7FC},
          {.name = "choice setter of the result 3 writes",
           .stores = {{gate, 2}, {byte_80F, 2}, {byte_839, 3}, {byte_80D, 0}, {half_83A, 0x502}},
           .start = 0x8010A824}});
}

// Each drawing step lays its frame out in the order of its stores, and reads the texts and their places where it
// needs them.
TEST(AreaMenus, LaysOutItsFrameInOrder) {
    // Both routines use a stack frame of 0x68 bytes, and the offsets below count from its start:
    // texts from +0x18, their y from +0x28, their x from +0x38 and the box's four halves from
    // +0x48.
    constexpr Record at = frame(0x68);
    // The store to +0x10 is the fifth argument, which the MIPS calling convention passes on the
    // stack. Choice is loaded again for the item, not kept from an earlier read.
    const Accesses item = {store(at.u32(0x10), 0), load(at.s16(0x28)), load(choice), load(at.u32(0x18)),
                           resident_80079374};
    // The y values 0x70, 0x84 and 0x98 are the 112, 132 and 152 of the drawing rows. In the
    // question, the heading is drawn without a load of choice, since it cannot be chosen.
    play({"stage-z-01", 0x8010A32C, {}, {{buttons, 0x40}, {mem.u32(0x800A2958), {61, 62, 63}}}},
         {{.name = "menu",
           .start = 0x8010A32C,
           .accesses = {etc,
                        store(at.u32(0x28), 0x70),
                        store(at.u32(0x2C), 0x84),
                        load(mem.u32(0x800A2988)),
                        load(mem.u32(0x800A298C)),
                        load(mem.u32(0x800A2990)),
                        store(at.u32(0x30), 0x98),
                        store(at.u32(0x18)),
                        store(at.u32(0x1C)),
                        store(at.u32(0x20)),
                        resident_800793C4,
                        load(at.s32(0x38)),
                        load(at.s32(0x3C)),
                        load(at.s32(0x40)),
                        item,
                        etc,
                        resident_8007E998,
                        store(at.s16(0x48)),
                        store(at.s16(0x4C)),
                        store(at.s16(0x4E), 64),
                        load(at.u16(0x28)),
                        store(at.s16(0x4A), 108),
                        resident_8005019C,
                        etc}},
          {.name = "question",
           .start = 0x8010A530,
           .accesses = {etc,
                        resident_800793C4,
                        store(at.u32(0x10), 0),
                        load(at.s16(0x38)),
                        load(at.u32(0x18)),
                        resident_80079374,
                        store(at.s16(0x4A), 108),
                        store(at.u32(0x28), 0x84),
                        load(at.u16(0x38)),
                        store(at.u32(0x2C), 0x98),
                        load(at.s32(0x38)),
                        store(at.s16(0x48)),
                        load(mem.u32(0x800A295C)),
                        load(mem.u32(0x800A2960)),
                        store(at.s16(0x4C)),
                        store(at.u32(0x18), 62),
                        store(at.u32(0x1C), 63),
                        resident_800793C4,
                        store(at.u32(0x10), 0),
                        load(at.s16(0x38)),
                        load(at.s16(0x28)),
                        load(choice),
                        load(at.u32(0x18)),
                        resident_80079374,
                        etc}}});
}

// Stages I and N hold the same two-choice box at their own addresses.
TEST(AreaMenus, StagesIAndNHoldTheSameTwoChoiceBox) {
    // The element type of the list is deduced from the first entry, which is why that one spells
    // out std::pair and the others need not.
    for (const auto& [module, start] :
         {std::pair{"stage-i-01", 0x80110764}, {"stage-i-02", 0x80110764}, {"stage-n", 0x80111688}}) {
        // The three runs share their row names, so the trace adds the module to a failure message.
        SCOPED_TRACE(module);
        play(
            {module, start, {}, {mem.u32(0x800A2958), {61, 62, 63}}, {resident_800793C4, sets({behind(a2).s32(), 60})}},
            {{"back to the first answer",
              {{buttons, 0x10}, {choice, 1}},
              {},
              {{resident_80074590, 0x15, 0, 0}, {resident_800793C4, words({61}), 1}, etc},
              only({choice, 0}),
              0},
             {"confirmed", {{buttons, 0x4000}, {choice, 0}}, {}, {}, only(), 1}});
    }
}

// The menu's answer is set by the rows, which tests the entry apart from the menu's own button
// handling and drawing.
TEST(AreaMenus, EntryRunsItUntilThereIsADecision) {
    constexpr Address three_choice_menu = 0x8010A32C;
    constexpr Record mode_record = record(0);
    constexpr Place sub_state = mode_record.u16(0x50), frame_hold = mem.u8(0x1F800136), byte_9C9 = mem.u8(0x800BF9C9);
    // Ending puts the sub-state back to 0, so the next call of the entry would set up again with
    // choice 0. It also releases the frame_hold that set-up had raised.
    const Values sub_mode_ended{{mode_record.u8(0x6B), 0}, {frame_hold, 0}, {sub_state, 0}};
    // An answer of 0 writes nothing, so the same sub-state asks the menu again on the next call.
    // Answers 2 and 3 write the same values as the two choice setters and then end as answer 1
    // does; answer 3 also sets 0x800BF9C3 to 2.
    play({"stage-z-01", 0x8010A704, {}, {{mem.u32(0x1F800138), mode_record}, {sub_state, 1}}},
         {{.name = "sets up",
           .given = {sub_state, 0},
           .calls = {},
           .stores = {{sub_state, 1}, {frame_hold, 1}, {choice, 0}}},
          {.name = "no decision", .calls = {three_choice_menu}, .stores = {}},
          {.name = "result 1", .answers = {three_choice_menu, 1}, .stores = sub_mode_ended},
          {.name = "result 2",
           .answers = {three_choice_menu, 2},
           .stores = {{gate, 2}, {byte_80F, 2}, {byte_80D, 3}, {byte_839, 0}, {byte_9C9, 0}, sub_mode_ended}},
          {.name = "result 3",
           .answers = {three_choice_menu, 3},
           .stores = {{gate, 2},
                      {byte_839, 3},
                      {byte_80F, 2},
                      {byte_80D, 0},
                      {half_83A, 0x502},
                      {mem.u8(0x800BF9C3), 2},
                      {byte_9C9, 0},
                      sub_mode_ended}},
          {.name = "sub-state 2", .given = {sub_state, 2}, .calls = {}, .stores = {}}});
}

}  // namespace
}  // namespace test
