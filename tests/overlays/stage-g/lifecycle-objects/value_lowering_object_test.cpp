/*
 * Tests the routine at 0x80117D64, whose set-up attaches a part and whose trigger then lowers the
 * halfword at 0xBA over eight runs. trigger_flag starts the lowering, timer counts its runs, and
 * sub_state goes from 0 through 1 to 2, where it stays. The table cases make one call on prepared
 * memory, and the last test makes nine in a row on the same record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address value_lowering_object = 0x80117D64, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                  resident_8007778C = 0x8007778C, resident_80074590 = 0x80074590, resident_80051844 = 0x80051844,
                  resident_8007A624 = 0x8007A624;
constexpr Place lifecycle = self.u8(4), type = self.u8(3), sub_state = self.u8(5), trigger_flag = self.u8(0x2B),
                timer = self.u16(0x40), half_BA = self.u16(0xBA), object_stack_count = mem.s16(0x800ED098);

TEST(StageGValueLoweringObject, SetUp) {
    // The three 4096 values go into both the object, from 0xB8, and the part, from 0x38. The
    // object's middle one, at 0xBA, is the value that is lowered later.
    const Values made{{self.u8(8), 1},
                      {self.u8(9), 1},
                      {self.u8(0), 1},
                      {lifecycle, 1},
                      {self.u16(0x80), {80, 160, 196, 196}},
                      {self.u32(0xC0), part},
                      {part.u16(0), {0, 0, 0, 0xFFFF, 0, 0, 0}},
                      {self.u16(0xB8), {4096, 4096, 4096}},
                      {part.u16(0x38), {4096, 4096, 4096}},
                      {self.u16(0x60), 1234}};
    // These stand apart from the shared results because the type 0 case does not compare them.
    const Values cleared{{self.u8(0xB), 0}, {self.u8(0xD), 0}, {self.u8(0x29), 0}, {trigger_flag, 0}};
    // The part is filled with 0xEE and four object bytes with 9, so a field expected to be 0 must
    // really have been stored. The count is signed: -1 leads to lifecycle 3 just as 0 does,
    // without asking for a part. Type 5 passes 39 to resident_80051B04 and type 0 passes 14. Type
    // 0 also begins at sub_state 2 and so skips the lowering; its access list requires the part
    // pointer to be loaded before sub_state is stored.
    play({"stage-g-01 stage-g-02",
          value_lowering_object,
          {self},
          Values{{object_stack_count, 1}, {self.u16(0x32), 1234}, {type, 5}} + fill(part, 0x40, 0xEE)
              + Values{{self.u8(0xB), 9}, {self.u8(0xD), 9}, {self.u8(0x29), 9}, {trigger_flag, 9}},
          {resident_8007AAE8, part}},
         {
             {"no part left", {object_stack_count, 0}, {}, {}, only({{self.u8(8), 1}, {lifecycle, 3}})},
             {"a negative count", {object_stack_count, -1}, {}, {}, only({{self.u8(8), 1}, {lifecycle, 3}})},
             {.name = "waiting, in the order of its stores",
              .calls = {resident_8007AAE8, {resident_80051B04, part, 12, 39}},
              .holds = made + cleared + Values{{sub_state, 0}},
              .stores = {{self.u8(8), 1},        {self.u16(0x80), 80},   {self.u16(0x82), 160},  {self.u8(9), 1},
                         {self.u8(0), 1},        {self.u8(0xD), 0},      {self.u8(0xB), 0},      {self.u8(0x29), 0},
                         {self.u16(0x84), 196},  {self.u16(0x86), 196},  {lifecycle, 1},         {self.u32(0xC0), part},
                         {part.u16(6), 0xFFFF},  {part.u16(0), 0},       {part.u16(2), 0},       {part.u16(4), 0},
                         {part.u16(8), 0},       {part.u16(0xA), 0},     {part.u16(0xC), 0},     {self.u16(0xB8), 4096},
                         {self.u16(0xBA), 4096}, {self.u16(0xBC), 4096}, {part.u16(0x38), 4096}, {part.u16(0x3A), 4096},
                         {part.u16(0x3C), 4096}, {trigger_flag, 0},      {self.u16(0x60), 1234}}},
             {.name = "type 0 starts in the final state, its part read before the sub-state is stored",
              .given = {type, 0},
              .calls = {resident_8007AAE8, {resident_80051B04, part, 12, 14}},
              .holds = made + Values{{sub_state, 2}},
              .accesses = {etc, store(self.u16(0x60)), load(self.u32(0xC0)), store(sub_state, 2), resident_80051B04,
                           etc}},
         });
}

TEST(StageGValueLoweringObject, Lowers) {
    const Values running{{lifecycle, 1}, {self.u16(0xBA), 4096}};
    // The triggering run loads timer with 8 and leaves 0xBA alone. Later runs subtract 464 and
    // count down, and the one that takes timer from 1 to 0 also stores 2 in trigger_flag, byte 0
    // and sub_state. The end is recognised after the decrement, so a timer of 0 goes to 0xFFFF and
    // sub_state stays 1. At sub_state 2 a trigger_flag of 1 has no effect.
    play({"stage-g-01 stage-g-02", value_lowering_object, {self}, running, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0", {trigger_flag, 1}, {resident_8007778C, 0}, {resident_8007778C}, only()},
             {"waiting", {}, {}, {resident_8007778C, {resident_80051844, self}}, only()},
             {"triggered",
              {trigger_flag, 1},
              {},
              {resident_8007778C, {resident_80074590, 136, 0, 0}, resident_80051844},
              only({{self.u8(0), 3}, {timer, 8}, {sub_state, 1}})},
             {"lowering",
              {{sub_state, 1}, {timer, 5}},
              {},
              {resident_8007778C, resident_80051844},
              only({{timer, 4}, {half_BA, 4096 - 464}})},
             {"the last run",
              {{sub_state, 1}, {timer, 1}},
              {},
              {resident_8007778C, resident_80051844},
              only({{timer, 0}, {trigger_flag, 2}, {self.u8(0), 2}, {sub_state, 2}, {half_BA, 4096 - 464}})},
             {"a timer of 0 wraps",
              {{sub_state, 1}, {timer, 0}},
              {},
              {resident_8007778C, resident_80051844},
              {{timer, 0xFFFF}, {sub_state, 1}}},
             {"the final state stays",
              {{sub_state, 2}, {trigger_flag, 1}},
              {},
              {resident_8007778C, resident_80051844},
              only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
         });
}

TEST(StageGValueLoweringObject, EightRunsLowerIt) {
    Machine machine("stage-g-01");
    machine.given({{lifecycle, 1}, {half_BA, 4096}, {trigger_flag, 1}}).answer(resident_8007778C, 1);
    // One call triggers and eight lower the value: 4096 - 8 * 464 = 384, so it does not end at 0.
    for (int run = 0; run < 9; ++run) machine.call(value_lowering_object, self);
    EXPECT_THAT(machine, Holds({{half_BA, 384}, {sub_state, 2}, {trigger_flag, 2}, {self.u8(0), 2}}));
}

}  // namespace
}  // namespace test
