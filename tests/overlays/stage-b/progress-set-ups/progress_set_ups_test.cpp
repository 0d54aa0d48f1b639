/*
 * Runs three set-up routines of stage-b-01 and checks the record fields, scratch values and calls
 * they leave. 0x80111A74 and 0x80111C08 choose their work by the step number, while 0x801127EC
 * looks at progress bytes as well. The checks complement each other: end values show the result,
 * access lists show the order of loads and stores, and marks tie a store to its instruction
 * address. All the tests start from the values in before, so a change there reaches expectations
 * throughout.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_actor_record{0x800E7E80}, follow_record{0x800E8008}, mode = record(0);
constexpr Address resident_80054198 = 0x80054198, resident_object_change_state = 0x80054D14,
                  resident_80044BD4 = 0x80044BD4, resident_80074F24 = 0x80074F24;
// progress_800BF816 and step_number lie 0xE and 0xF past 0x800BF808, the flags' base that some
// expected calls still carry in an argument register.
constexpr Place progress_800BF816 = mem.u8(0x800BF816), step_number = mem.u8(0x800BF817),
                area_number = mem.u8(0x800BF870), scratch_1F80019C = mem.u8(0x1F80019C),
                scratch_1F800184 = mem.u32(0x1F800184), scratch_1F800210 = mem.u16(0x1F800210),
                byte_841 = mem.u8(0x800BF841), object_gate_byte = mem.u8(0x1F800137),
                byte_16B = main_actor_record.u8(0x16B);
// These values differ from what the routines store, so a missing store shows. The three 9s reveal
// which of bytes 5 to 7 a path leaves alone, and 77 can be followed from +0x140 to
// scratch_1F800210.
const Values before{{area_number, 4},
                    {scratch_1F800184, 1},
                    {byte_841, 1},
                    {main_actor_record.u8(5), {9, 9, 9}},
                    {main_actor_record.u16(0x140), 77},
                    {byte_16B, 3},
                    {mem.u32(0x1F800138), mode}};

// The 4736 and the cleared byte_841 are the same for both routines that place the actor. The rest
// varies: 43, -7600 and 10137 for 0x80111A74, but 10, -8408 and 10110 for 0x80111C08.
Values placed(int value_2A, int y, int z) {
    return {{main_actor_record.u8(0x2A), value_2A},
            {main_actor_record.s16(0x2E), 4736},
            {main_actor_record.s16(0x32), y},
            {main_actor_record.s16(0x36), z},
            {byte_841, 0}};
}
// The with() values pin the stores to the calls: scratch_1F80019C must be 3 during the first call
// and 0 by the second. End values can't show this, since the byte is back at 0 by then.
Calls hands_over(Address routine, int a1) {
    return {{resident_80044BD4, routine, a1, 0, 3, with({scratch_1F80019C, 3})},
            {resident_80074F24, 4, with({scratch_1F80019C, 0})}};
}

TEST(SetUpByStep, SetsTheMainActorUpAndHandsOverTheRoutine) {
    // The pair {36, 0} covers bytes 5 and 6, so byte 7 keeps its 9. Where a list names a place
    // twice the later entry counts: step 2 adds byte 6 as 5 after the 0 from state_36_stores.
    const Values flag_816_set{{progress_800BF816, 1}, {scratch_1F800184, 0}},
        state_36_stores{flag_816_set, {byte_16B, 8}, {main_actor_record.u8(5), {36, 0}}, {scratch_1F800210, 77}};
    // Steps 0, 1 and 2 hand over the same routine with 26, 28 and 24. Step 3 still makes the state
    // 36 stores but hands nothing over and goes straight to resident_80074F24. Step 0 leaves bytes
    // 5 to 7 alone, and its 0x146 is given as 1 so that the clearing shows.
    play({"stage-b-01", 0x80111A74, {}, before},
         {
             {"step 0",
              {main_actor_record.u8(0x146), 1},
              {},
              {{resident_80054198, main_actor_record}, {0x80056D44, main_actor_record, 0}, hands_over(0x801127AC, 26)},
              only({flag_816_set, placed(43, -7600, 10137), {byte_16B, 0}, {main_actor_record.u8(0x146), 0}})},
             {"step 1", {step_number, 1}, {}, {resident_80054198, hands_over(0x801127AC, 28)}, only(state_36_stores)},
             {"step 2",
              {step_number, 2},
              {},
              {resident_80054198, hands_over(0x801127AC, 24)},
              only({state_36_stores, {main_actor_record.u8(6), 5}})},
             {"another step", {step_number, 3}, {}, {resident_80054198, {resident_80074F24, 4}}, only(state_36_stores)},
         });
}

// Every store, in each step, takes the address of its own instruction as its mark.
TEST(SetUpByStep, MarksEachStoreWithItsInstruction) {
    const Values entry_stores{{progress_800BF816, 1, marked(0x80111AA0)}, {scratch_1F800184, 0, marked(0x80111AA8)}};
    // Steps 0 and 2 store the 3 in scratch_1F80019C at different instructions, 0x80111B38 and
    // 0x80111BA8, but the 0 at the same one, 0x80111BC0, so their paths have joined by then. Step
    // 2 writes byte 6 once, as 5, with no 0 before it.
    play({"stage-b-01", 0x80111A74, {}, before},
         {
             {.name = "step 0",
              .stores = {entry_stores,
                         {main_actor_record.u8(0x2A), 43, marked(0x80111AEC)},
                         {main_actor_record.s16(0x2E), 4736, marked(0x80111AF4)},
                         {main_actor_record.s16(0x32), -7600, marked(0x80111AFC)},
                         {byte_16B, 0, marked(0x80111B04)},
                         {main_actor_record.u8(0x146), 0, marked(0x80111B08)},
                         {main_actor_record.s16(0x36), 10137, marked(0x80111B10)},
                         {byte_841, 0, marked(0x80111B28)},
                         {scratch_1F80019C, 3, marked(0x80111B38)},
                         {scratch_1F80019C, 0, marked(0x80111BC0)}}},
             {.name = "step 2",
              .given = {step_number, 2},
              .stores = {entry_stores,
                         {byte_16B, 8, marked(0x80111B88)},
                         {main_actor_record.u8(5), 36, marked(0x80111B90)},
                         {main_actor_record.u8(6), 5, marked(0x80111BA0)},
                         {scratch_1F80019C, 3, marked(0x80111BA8)},
                         {scratch_1F800210, 77, marked(0x80111BB0)},
                         {scratch_1F80019C, 0, marked(0x80111BC0)}}},
         });
    // byte_16B is cleared here and again at 0x80111D44 in both steps. The repeat isn't redundant:
    // a call in between may change the byte, as the end-value test for this routine arranges.
    const Values shared_stores{{progress_800BF816, 0, marked(0x80111C30)},
                               {follow_record.u8(0x64), 0, marked(0x80111C34)},
                               {scratch_1F800184, 0, marked(0x80111C38)},
                               {main_actor_record.u8(5), 36, marked(0x80111C4C)},
                               {byte_16B, 0, marked(0x80111C54)}};
    // Step 2 stores 5 at 0x80111D30 and skips the zero stores at 0x80111D34 and 0x80111D38, so
    // byte 7 keeps what it held.
    play({"stage-b-01", 0x80111C08, {}, before},
         {
             {.name = "step 1",
              .given = {step_number, 1},
              .stores = {shared_stores,
                         {mem.s16(0x1F8000DA), 11032, marked(0x80111D14)},
                         {main_actor_record.s16(0x32), -11276, marked(0x80111D20)},
                         {main_actor_record.u8(6), 0, marked(0x80111D34)},
                         {main_actor_record.u8(7), 0, marked(0x80111D38)},
                         {byte_16B, 0, marked(0x80111D44)}}},
             {.name = "step 2",
              .given = {step_number, 2},
              .stores = {shared_stores,
                         {main_actor_record.u8(6), 5, marked(0x80111D30)},
                         {byte_16B, 0, marked(0x80111D44)}}},
         });
}

// Each way in reads +0x140 at its own place among the stores of state 36.
TEST(SetUpByStep, ReadsTheBaseHeadingAndTheFollowRecordWhereItsCodeDoes) {
    const Place base_heading = main_actor_record.u16(0x140);
    const Access byte_16B_store = store(byte_16B, 8), state_store = store(main_actor_record.u8(5), 36);
    // The heading is 77 wherever it is read, so end values can't tell these orders apart. Step 1
    // loads it between the byte_16B and state stores, step 2 after both, and any other step before
    // both.
    play(
        {"stage-b-01", 0x80111A74, {}, before},
        {
            {.name = "step 1",
             .given = {step_number, 1},
             .accesses = {etc, byte_16B_store, test::load(base_heading), state_store, store(main_actor_record.u8(6), 0),
                          store(scratch_1F80019C, 3), store(scratch_1F800210, 77), etc}},
            {.name = "step 2",
             .given = {step_number, 2},
             .accesses = {etc, byte_16B_store, state_store, test::load(base_heading), store(main_actor_record.u8(6), 5),
                          store(scratch_1F80019C, 3), store(scratch_1F800210, 77), etc}},
            {.name = "another step",
             .given = {step_number, 3},
             .accesses = {etc, test::load(step_number), test::load(base_heading), byte_16B_store, state_store,
                          store(main_actor_record.u8(6), 0), store(scratch_1F800210, 77), etc}},
        });
    // The order matters because the fields overlap: on this little-endian machine the halfword at
    // 0xE is the upper half of the word at 0xC. Loading that word after the store carries the new
    // value on to 0x1F8000E0, which is why the next test finds -8408 at 0x1F8000E2.
    play({"stage-b-01", 0x80111C08, {}, before},
         {{.name = "step 0",
           .accesses = {etc, test::load(main_actor_record.u16(0x32)), store(follow_record.u16(0xE)),
                        test::load(follow_record.u32(0xC)), store(follow_record.u32(0x18), 0),
                        store(mem.u32(0x1F8000E0)), etc}}});
}

TEST(SetUpByStep80111C08, SetsTheMainActorUp) {
    const Values flag_816_clear{{progress_800BF816, 0},
                                {scratch_1F800184, 0},
                                {follow_record.u8(0x64), 0},
                                {byte_16B, 0},
                                {main_actor_record.u8(5), {36, 0, 0}}};
    // resident_80054198 is made to set byte_16B to 8, so the expected 0 proves a store after that
    // call. The with() registers check what is still loaded when it is entered: in step 1 the two
    // values about to be stored, -11276 and 11032, and in steps 2 and 3 the step number in v1.
    play({"stage-b-01",
          0x80111C08,
          {},
          {before, {progress_800BF816, 1}, {follow_record.u8(0x64), 0x80}},
          {resident_80054198, sets({byte_16B, 8})}},
         {
             {"step 0",
              {{follow_record.s32(0x18), 5}, {main_actor_record.u16(0x6A), 5}},
              {},
              {{0x80053D90, main_actor_record, 0x800BF808, with({v0, 3})},
               {0x80055284, main_actor_record, with({v0, 4})},
               {resident_object_change_state, main_actor_record, 26, 0},
               {0x8006D950, follow_record, follow_record + 8},
               {0x8006E0F0, follow_record},
               {0x8006E918, follow_record},
               {resident_80054198, main_actor_record, with({v0, -9800})}},
              only({flag_816_clear,
                    placed(10, -8408, 10110),
                    {main_actor_record.u8(6), {3, 1}},
                    {main_actor_record.u16(0x6A), 0},
                    {main_actor_record.u8(0x164), 4},
                    {main_actor_record.u8(0x147), 1},
                    {follow_record.s16(0xE), -8408},
                    {follow_record.s32(0x18), 0},
                    {mem.s16(0x1F8000E2), -8408},
                    {mem.s16(0x1F8000D6), -9800}})},
             {"step 1",
              {step_number, 1},
              {},
              {{resident_80054198, main_actor_record, 0x800BF808, with({{v0, -11276}, {v1, 11032}})}},
              only({flag_816_clear, {main_actor_record.s16(0x32), -11276}, {mem.s16(0x1F8000DA), 11032}})},
             {"step 2",
              {step_number, 2},
              {},
              {{resident_80054198, main_actor_record, 0x800BF808, with({{v0, 5}, {v1, 2}})}},
              only({flag_816_clear, {main_actor_record.u8(6), {5, 9}}})},
             {"another step",
              {step_number, 3},
              {},
              {{resident_80054198, main_actor_record, 0x800BF808, with({{v0, 5}, {v1, 3}})}},
              only(flag_816_clear)},
         });
}

TEST(SetUpByProgressFlags, TakesTheFirstOrTheSecondPath) {
    // The marks show that byte 1 is stored at 0x8011280C before the paths part, while 0x142 and
    // 0x58 are cleared by separate instructions on each path. Both are given as 1 below so that
    // the clearing shows.
    const Values common_stores{
        {main_actor_record.u8(1), 1}, {main_actor_record.s16(0x142), 0}, {main_actor_record.s16(0x58), 0}},
        state_33{common_stores, {object_gate_byte, 2}, {main_actor_record.u8(4), {4, 33, 0}}};
    // The first path spells these calls out again because it also checks the values left in a1 to
    // a3.
    const Calls calls_on_the_actor{{resident_80054198, main_actor_record},
                                   {0x80055284, main_actor_record},
                                   {resident_object_change_state, main_actor_record, 2, 0}};
    // Bit 0x10 of area_bits decides whether byte 0x17C is set to 1, which happens when the bit is
    // clear. 0xFFEF has every other bit set, so it shows that this one alone counts.
    constexpr Place progress_800BF871 = mem.u8(0x800BF871), area_bits = mem.u16(0x800BFE56);
    // The first path needs progress_800BF816 and the step both at 1; {1, 2} fills the two adjacent
    // bytes and so falls to the second path. There 0x800BF871 decides: 0 stores byte 4 but no
    // state 33, 7 and 8 store state 33, and 9 leaves the gate byte and bytes 4 to 6 alone. The
    // first path writes a fixed 3072 to both +0x140 and scratch_1F800210 instead of copying the
    // 77.
    play({"stage-b-01",
          0x801127EC,
          {main_actor_record},
          {before,
           {area_bits, 0x10},
           {step_number, 1},
           {main_actor_record.s16(0x142), 1},
           {main_actor_record.s16(0x58), 1}}},
         {
             {"first path",
              {progress_800BF816, 1},
              {},
              // The object state is changed with 0x800BF818's value, the flags' base and the step still in a1 to a3.
              {{0x8006F0E4, main_actor_record},
               {resident_80054198, main_actor_record, 2, 0x800BF808, 1},
               {0x80055284, main_actor_record},
               {resident_object_change_state, main_actor_record, 2, 0},
               0x8001CF2C,
               hands_over(0x80115EB0, 28),
               {0x8003315C, main_actor_record}},
              only({state_33,
                    {scratch_1F800184, 0},
                    {byte_16B, 8},
                    {scratch_1F800210, 3072},
                    {main_actor_record.u16(0x140), 3072},
                    {mode.u16(0x4C), {3, 1}},
                    {mem.u8(0x800BF818), 2}}),
              1},
             {"0x800BF871 0",
              {},
              {},
              {0x8006F0E4, {0x80055D5C, main_actor_record}, calls_on_the_actor, 0x8003315C},
              only({common_stores, {object_gate_byte, 2}, {main_actor_record.u8(4), 4}}),
              1},
             {.name = "7", .given = {progress_800BF871, 7}, .holds = only(state_33)},
             {.name = "8, another step",
              .given = {{progress_800BF871, 8}, {progress_800BF816, {1, 2}}},
              .holds = only(state_33)},
             {.name = "9, area bit clear",
              .given = {{progress_800BF871, 9}, {area_bits, 0xFFEF}},
              .holds = only({common_stores, {main_actor_record.u8(0x17C), 1}, {v1, 4}})},
             {.name = "reads the mode record before +0x140",
              .given = {progress_800BF816, 1},
              .accesses = {etc, store(scratch_1F800210, 3072), test::load(mem.u32(0x1F800138)),
                           store(main_actor_record.u16(0x140), 3072), etc}},
             // Each store is marked with its own instruction.
             {.name = "marks on the first path",
              .given = {progress_800BF816, 1},
              .stores = {{main_actor_record.u8(1), 1, marked(0x8011280C)},
                         {object_gate_byte, 2, marked(0x80112840)},
                         {scratch_1F800184, 0, marked(0x80112848)},
                         {byte_16B, 8, marked(0x80112854)},
                         {scratch_1F800210, 3072, marked(0x8011285C)},
                         {main_actor_record.u16(0x140), 3072, marked(0x8011286C)},
                         {main_actor_record.s16(0x142), 0, marked(0x80112870)},
                         {main_actor_record.s16(0x58), 0, marked(0x80112874)},
                         {mode.u16(0x4C), 3, marked(0x80112878)},
                         {mode.u16(0x4E), 1, marked(0x8011287C)},
                         {mem.u8(0x800BF818), 2, marked(0x80112884)},
                         {main_actor_record.u8(4), 4, marked(0x801128A4)},
                         {main_actor_record.u8(5), 33, marked(0x801128B0)},
                         {main_actor_record.u8(6), 0, marked(0x801128B4)},
                         {scratch_1F80019C, 3, marked(0x801128BC)},
                         {scratch_1F80019C, 0, marked(0x801128E4)}}},
             {.name = "marks on the second path",
              .given = {{progress_800BF871, 8}, {area_bits, 0xFFEF}},
              .stores = {{main_actor_record.u8(1), 1, marked(0x8011280C)},
                         {main_actor_record.s16(0x142), 0, marked(0x801128FC)},
                         {main_actor_record.s16(0x58), 0, marked(0x80112904)},
                         {object_gate_byte, 2, marked(0x80112960)},
                         {main_actor_record.u8(4), 4, marked(0x80112968)},
                         {main_actor_record.u8(5), 33, marked(0x80112970)},
                         {main_actor_record.u8(6), 0, marked(0x80112974)},
                         {main_actor_record.u8(0x17C), 1, marked(0x801129A4)}}},
             {.name = "marks with 0x800BF871 0",
              .stores = {{main_actor_record.u8(1), 1, marked(0x8011280C)},
                         {main_actor_record.s16(0x142), 0, marked(0x801128FC)},
                         {main_actor_record.s16(0x58), 0, marked(0x80112904)},
                         {object_gate_byte, 2, marked(0x8011293C)},
                         {main_actor_record.u8(4), 4, marked(0x80112948)}}},
         });
}

}  // namespace
}  // namespace test
