/*
 * Checks the routine at 0x80117FC0, which moves y down by 15 a run for eight runs when triggered,
 * and back again once the trigger is cleared. Set-up leaves lifecycle at 1 for running or 3 for
 * ending; while running, trigger_flag starts a move, timer counts its runs and sub_state records
 * how far the cycle has come. The table cases make one call on prepared memory, while the last
 * test chains calls so that the state left by one run feeds the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), block = record(2);
constexpr Address lowering_object = 0x80117FC0, resident_8007AAE8 = 0x8007AAE8, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
// The cases use sub_state 0 for at rest, 1 for moving, 2 for lowered and 3 for moving back; 4 has
// no effect.
constexpr Place lifecycle = self.u8(4), type = self.u8(3), sub_state = self.u8(5), trigger_flag = self.u8(0x2B),
                timer = self.u16(0x40), y = self.u16(0x32), object_stack_count = mem.s16(0x800ED098),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BFA0B = mem.u8(0x800BFA0B);

TEST(StageGLoweringObject, SetUp) {
    // Bytes that set-up clears start at 9, so a missing store would leave a 9 behind. The pointer
    // expected in the part comes from two reads: the block address held at 0x800ECFC8 plus the
    // 0x300 found at 0x4C in that block.
    const Values setting{{object_stack_count, 1},  {y, 500},           {type, 7},         {mem.u32(0x800ECFC8), block},
                         {block.u32(0x4C), 0x300}, {self.u8(0x29), 9}, {trigger_flag, 9}, {self.u8(0xB), 9}};
    // The 500 at 0x60 is y as it was before set-up, so the case that starts lowered still expects
    // 500 there although y itself is 620.
    const Values made{{self.u8(8), 1},
                      {self.u8(9), 1},
                      {self.u8(0), 1},
                      {lifecycle, 1},
                      {self.u8(0xB), 0},
                      {self.u8(0xD), 4},
                      {self.u8(0x29), 0},
                      {trigger_flag, 0},
                      {self.u16(0x80), {60, 120, 196, 196}},
                      {self.u32(0xC0), part},
                      {part.u16(0), {0, 0, 0, 0xFFFF, 0, 0, 0}},
                      {part.u8(0x3F), 8},
                      {part.u32(0x40), block + 0x300},
                      {self.u16(0x60), 500}};
    // With a count of 0 the routine goes to lifecycle 3 without calling resident_8007AAE8.
    // Starting lowered takes both type 101 and the bit in byte 0x800BFA0B. It puts y at 500 + 120
    // = 620, the distance of a full move, and sets trigger_flag to 2 so that the next run does not
    // begin the move back.
    play({"stage-g-01 stage-g-02", lowering_object, {self}, setting, {resident_8007AAE8, part}},
         {
             {"no part left", {object_stack_count, 0}, {}, {}, only({{self.u8(8), 1}, {lifecycle, 3}})},
             {.name = "at rest, in the order of its stores",
              .calls = {resident_8007AAE8},
              .holds = made + Values{{sub_state, 0}, {y, 500}},
              .stores =
                  {{self.u8(8), 1},       {self.u8(9), 1},       {self.u8(0), 1},       {lifecycle, 1},
                   {self.u8(0xD), 4},     {self.u16(0x80), 60},  {self.u16(0x82), 120}, {self.u8(0xB), 0},
                   {self.u8(0x29), 0},    {self.u16(0x84), 196}, {self.u16(0x86), 196}, {self.u32(0xC0), part},
                   {part.u16(6), 0xFFFF}, {part.u16(0), 0},      {part.u16(2), 0},      {part.u16(4), 0},
                   {part.u16(8), 0},      {part.u16(0xA), 0},    {part.u16(0xC), 0},    {part.u32(0x40), block + 0x300},
                   {part.u8(0x3F), 8},    {trigger_flag, 0},     {self.u16(0x60), 500}}},
             {"type 101 with the bit clear",
              {type, 101},
              {},
              {resident_8007AAE8},
              made + Values{{sub_state, 0}, {y, 500}}},
             {"type 101 with the bit starts lowered",
              {{type, 101}, {progress_800BFA0B, 1}},
              {},
              {resident_8007AAE8},
              Values{
                  {self.u8(0), 3}, {trigger_flag, 2}, {sub_state, 2}, {y, 620}, {lifecycle, 1}, {self.u16(0x60), 500}}},
             {"another type ignores the bit",
              {{type, 100}, {progress_800BFA0B, 1}},
              {},
              {resident_8007AAE8},
              made + Values{{sub_state, 0}, {y, 500}}},
         });
}

TEST(StageGLoweringObject, MovesAlongYAndBack) {
    // A clear byte 0x800BF816 ends the object before any call is made, and an answer of 0 from
    // resident_8007778C holds it even when the flag is set. The triggering run just loads timer
    // with 8; y first changes on the next run. The run that takes timer from 1 to 0 still moves y,
    // so 8 gives eight moves. That run also writes 2 to trigger_flag, and a 0 found there later
    // starts the way back.
    play({"stage-g-01 stage-g-02",
          lowering_object,
          {self},
          {{lifecycle, 1}, {progress_800BF816, 1}, {y, 500}},
          {resident_8007778C, 1}},
         {
             {"with byte 0x800BF816 clear",
              {{progress_800BF816, 0}, {sub_state, 1}, {timer, 3}},
              {},
              {},
              only({lifecycle, 3})},
             {"resident_8007778C answers 0", {trigger_flag, 1}, {resident_8007778C, 0}, {resident_8007778C}, only()},
             {"waiting", {}, {}, {resident_8007778C, {resident_800517F8, self}}, only()},
             {"triggered",
              {trigger_flag, 1},
              {},
              {resident_8007778C, resident_800517F8},
              only({{self.u8(0), 3}, {timer, 8}, {sub_state, 1}})},
             {"moving",
              {{sub_state, 1}, {timer, 5}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{timer, 4}, {y, 515}})},
             {"the last run of the move",
              {{sub_state, 1}, {timer, 1}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{timer, 0}, {trigger_flag, 2}, {sub_state, 2}, {y, 515}})},
             {"lowered while the flag stays set",
              {{sub_state, 2}, {trigger_flag, 2}},
              {},
              {resident_8007778C, resident_800517F8},
              only()},
             {"the flag cleared: the move back starts",
              {{sub_state, 2}, {trigger_flag, 0}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{timer, 8}, {sub_state, 3}})},
             {"moving back",
              {{sub_state, 3}, {timer, 5}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{timer, 4}, {y, 485}})},
             {"back at rest",
              {{sub_state, 3}, {timer, 1}, {self.u8(0), 3}, {trigger_flag, 5}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{timer, 0}, {sub_state, 0}, {trigger_flag, 0}, {self.u8(0), 1}, {y, 485}})},
             {"a sub-state beyond", {sub_state, 4}, {}, {resident_8007778C, resident_800517F8}, only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
         });
}

TEST(StageGLoweringObject, ComesBackWhereItStarted) {
    Machine machine("stage-g-01");
    machine.given({{lifecycle, 1}, {progress_800BF816, 1}, {y, 500}, {trigger_flag, 1}}).answer(resident_8007778C, 1);
    // One call starts the move and eight carry it out: 500 + 8 * 15 = 620.
    for (int run = 0; run < 9; ++run) machine.call(lowering_object, self);
    EXPECT_THAT(machine, Holds({{y, 620}, {sub_state, 2}}));
    machine.given({trigger_flag, 0});
    // Again one call to start and eight to move, 620 - 8 * 15 = 500. Byte 0 returns to 1, as
    // set-up left it.
    for (int run = 0; run < 9; ++run) machine.call(lowering_object, self);
    EXPECT_THAT(machine, Holds({{y, 500}, {sub_state, 0}, {self.u8(0), 1}}));
}

}  // namespace
}  // namespace test
