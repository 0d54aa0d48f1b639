/*
 * Runs routines of the stage-a overlay at their machine addresses and checks what a call does to
 * memory, registers and the routines it calls. A scene holds the stage, the start address, the
 * argument and the memory its rows share; a row adds its own memory and the answers of called
 * routines, then states the expected outcome. Several routines are covered from three sides: the
 * outcome of each case, the registers left at a call or at the exit, and the order of loads and
 * stores. The routines advance by a state or case value, progress bytes and countdowns, so a row
 * enters a sequence midway by setting those directly.
 */
#include "tests/overlays/stage-a/multi-actor/multi_actor.h"

namespace test::multi_actor {
namespace {

constexpr Address resident_800440E4 = 0x800440E4;
// A move multiplies the speed by a direction and adds the product to a 32-bit position word whose
// upper half is the whole coordinate. Speed 2048 times direction -32 is -65536, which takes
// exactly 1 off x. WaitAndJump uses the halves at +0x48 and +0x4C as two of its jump steps, so
// these offsets carry different meanings in different routines.
constexpr Place speed = self.s16(0x44), direction_x = self.s16(0x48), direction_z = self.s16(0x4C);
// Both names address the same byte, so a scene that sets one has set the other as well.
constexpr Place case_index = self.u8(5), step_index = self.u8(5);  // the four-step approach calls it its step index

// Progress along z runs downwards: a smaller z is further on. The row that starts in state 1 with
// z 1099 ends in state 3, which shows that passing the first mark goes straight on to the test of
// the second within the same call. From state 2, z 1100 is still short of the second mark.
TEST(ApproachSequence, PassesTwoMarks) {
    constexpr Address resident_80041A1C = 0x80041A1C;
    // The routine jumps through this table, indexed by state, so the words have to be in memory
    // before a row runs. The six entries serve states 0 to 5; the foreign-word row plants its own
    // seventh entry at index 6 to show that this state still goes through the table, while state
    // 11 does not.
    const Values table = {mem.u32(0x80109ECC),
                          {0x80126B18, 0x80126B5C, 0x80126BA4, 0x80126BE8, 0x80126C38, 0x80126C40}};
    const Calls moves = {{resident_80041A1C, self, 1}, notified};
    // Positional rows read as name, given memory, answers, calls, stores and result. The
    // directions are the cosine and sine answers shifted right by 4, rounding down: -1833 gives
    // -115, not -114, and 3200 gives 200. At the edge one coordinate at 0 is enough: with x 5 and
    // z 0 both are set to 0 and the state becomes 10, while x 1 and z 1 carry on.
    play({"stage-a", 0x80126AD8, {self}, {table, {mem.u32(0x1F800214), other}}},
         {
             {"waits", {progress_800BFA3B, 15}, {}, {}, only(), 0},
             {"direction and speed set",
              {progress_800BFA3B, 16},
              {{math::cos, -1833}, {math::sin, 3200}},
              {{math::cos, 1326}, {math::sin, -1326}},
              only({{direction_x, -115}, {direction_z, 200}, {speed, 3072}, {state, 1}})},
             {"short of the first", {{state, 1}, {z, 1600}}, {}, moves, {state, 1}},
             {"past both",
              {{state, 1}, {z, 1099}},
              {},
              {{0x80041718, other, 4, 4}, {resident_800440E4, main_actor, 180, 4}, moves},
              {{state, 3}, {progress_800BFA3B, 17}}},
             {"short of the second", {{state, 2}, {z, 1100}}, {}, moves, only({notify_byte, 1})},
             {"x and z above 0", {{state, 3}, at(1, 0, 1)}, {}, moves, only({notify_byte, 1})},
             {"stops at the edge",
              {{state, 3}, at(5, 0, 0)},
              {},
              moves,
              {at(0, 0, 0), {state, 10}, {progress_800BFA3B, 18}}},
             {"notify byte only", {state, 4}, {}, notified},
             {"empty case", {state, 5}, {}, {}, only()},
             {.name = "a foreign word",
              .given = {{state, 6}, {mem.u32(0x80109ECC + 4 * 6), nowhere}},
              .result = nowhere,
              .stores = {},
              .exit = nowhere},
             {"beyond", {{state, 11}, {notify_byte, 1}}, {}, notified},
         });
}

// The last call finds a1 = 1 from the dispatch on, and v0 = 1 after the four records.
TEST(Lift, LeavesItsOneInA1) {
    // The scene's counter of 4 keeps the records from being made, so the first row sees the
    // register as the dispatch left it. The second row sets the counter to 8; the four record
    // calls then come first and etc passes over them, leaving the closing call to be checked.
    play({"stage-a", 0x80126C68, {self}, {scratchpad_counter, 4}},
         {
             {"waits", {state, 2}, {}, {{resident_800517F8, self, with({a1, 1})}}},
             {"after the four records",
              {{state, 2}, {scratchpad_counter, 8}},
              {},
              {etc, {resident_800517F8, self, with({v0, 1})}}},
         });
}

// The two stages differ in how they end. The first moves y by 16 a call and stops at a limit: 618
// becomes 634 and goes on, while 625 would become 641 and is held at 635. The second has no such
// limit in these rows, as 700 becomes 716, and it ends when the progress byte reads 15, without
// moving y in that call.
TEST(Lift, RisesInTwoStagesAndMakesFourRecords) {
    // The expected call for one record: y is fixed at -8504, and x and z vary. The four points
    // used below are the corners of a square: from the first, the second lies at (803, -400) and
    // the third at (-400, -803), and adding both offsets gives the fourth, 13189 and 6551.
    const auto effect_record_5 = [](int at_x, int at_z) {
        return Calls{{0x8011BD98, 5, halves({at_x, -8504, at_z}), 2}};
    };
    // Counter and progress are both needed to start. A counter of 8 alone leaves the first state
    // waiting with no record made; with progress 12 as well, the records are made and the state
    // becomes 1. The later rows keep the scene's counter of 4, so their call lists hold nothing
    // but the closing call.
    play({"stage-a", 0x80126C68, {self}, {scratchpad_counter, 4}},
         {
             {"waits", {scratchpad_counter, 8}, {}, notified, only({notify_byte, 1})},
             {"starts",
              {{scratchpad_counter, 8}, {progress_800BFA3B, 12}},
              {},
              {effect_record_5(12786, 7754), effect_record_5(13589, 7354), effect_record_5(12386, 6951),
               effect_record_5(13189, 6551), notified},
              {state, 1}},
             {"rises", {{state, 1}, {y, 618}}, {}, notified, only({{notify_byte, 1}, {y, 634}})},
             {"stops", {{state, 1}, {y, 625}}, {}, notified, {{y, 635}, {state, 2}, {progress_800BFA3B, 13}}},
             {"goes on", {{state, 2}, {progress_800BFA3B, 14}}, {}, notified, {state, 3}},
             {"rises further", {{state, 3}, {y, 700}}, {}, notified, only({{notify_byte, 1}, {y, 716}})},
             {"ends", {{state, 3}, {progress_800BFA3B, 15}}, {}, notified, only({{notify_byte, 1}, {main_state, 3}})},
         });
}

// Two things happen in one call: a check of the main actor's and the actor's own flags, which can
// start the sequence, and then the current case. Whatever the case does, the rows expect
// resident_8007778C as the last call, and the first row shows its answer, 6, coming back as the
// routine's result.
TEST(EightCaseSequence, RunsItsCases) {
    constexpr Place scratch_1F800137 = mem.u8(0x1F800137), progress_800BF880 = mem.u32(0x800BF880),
                    main_actor_29 = main_actor.u8(0x29), byte_5F = self.u8(0x5F);
    // Stands in for the record that the allocation answers in the spawning row. Rows that give no
    // such answer test the path where the allocation yields 0.
    constexpr Record spawned = record(4);
    const Values table = {
        mem.u32(0x80109EFC),
        {0x80126E6C, 0x80126F6C, 0x8012710C, 0x80127198, 0x8012724C, 0x8012729C, 0x8012733C, 0x80127374}};
    // The flag setting under which the routine makes its extra call. second_sub_state remembers
    // that the call was made: it goes to 1 with the call, blocks a repeat while it is 1, and
    // returns to 0 once the flags are clear, so the next setting can call again.
    const Values both_set = {{main_actor_29, 1}, {byte_5F, 2}, {self.u8(0x29), 1}};
    // The position passed here is built from the second part's words at +0x2C. The values 1, 2 and
    // 3 arrive in the upper half of each 32-bit coordinate, and the lower halves are left open
    // with any. The leading 22 is the word the scene puts at the second part's +0x40, so it must
    // be read before the case clears that word.
    const auto second_part_pair = [](int angle) {
        return Calls{{0x80027144, 22, halves({any, 1, any, 2, any, 3}), angle, 1}, {resident_80074590, 12, 0, 0}};
    };
    // Unlike the second part's pairs, these pass the address of the actor's own position, and the
    // last argument is 8 instead of 1. The 11 is the first part's word at +0x40, which case 3
    // leaves in place and case 4 clears.
    const auto first_part_pair = [](int angle) {
        return Calls{{0x80027144, 11, self + 0x2C, angle, 8}, {resident_80074590, 12, 0, 0}};
    };
    // Case 1 goes through this list twice, so it makes eight pairs, or sixteen calls, before the
    // closing call.
    const Calls four_pairs = {second_part_pair(1024), second_part_pair(2048), second_part_pair(1536),
                              second_part_pair(2048)};
    // A countdown of 1 falls to 0 without ending the case; the case ends on the call that finds 0
    // and takes it to -1. A stored count of n therefore lasts n + 1 calls: the 24 set for case 2
    // gives 24 calls that only push and a 25th that pushes and moves on.
    const auto counting = [](int n) {
        return Row{"counts", {{case_index, n}, {countdown, 1}}, {}, {resident_8007778C}, only({countdown, 0})};
    };
    // A push uses the speed as it was before its increase: 2 times 4095 is 8190, although 4335 is
    // stored afterwards. Speed grows by 240 while it is below 4096, so 4335 is the highest value
    // it can reach this way. The half at +0x4A, set to 9, has no effect. The spawned record's y is
    // the actor's y less half the value at +0x84: 500 - 544 / 2 is 228. Without a record the case
    // still advances, so a failed allocation does not hold up the sequence.
    play({"stage-a",
          0x80126E24,
          {self},
          {linked, table, {link, other}, {part.u32(0x40), 11}, {second_part.u32(0x40), 22}}},
         {
             {"calls once",
              both_set,
              {resident_8007778C, 6},
              {{resident_8004ED94, 81, 65}, resident_8007778C},
              only({{second_sub_state, 1}, {byte_5F, 0}, {self.u8(0x29), 0}}),
              6},
             {"called already", {{second_sub_state, 1}, {byte_5F, 2}}, {}, {resident_8007778C}, {second_sub_state, 1}},
             {"both clear", {second_sub_state, 1}, {}, {resident_8007778C}, {second_sub_state, 0}},
             {"bits set, byte_5F clear",
              {{progress_800BF880, 0x2000}, {main_actor_29, 1}},
              {},
              {resident_8007778C},
              only()},
             {"new main actor state",
              {both_set, {progress_800BF880, 0x1000}, {main_actor.u8(6), 9}},
              {},
              {{0x80054D14, main_actor, 2, 4}, resident_8007778C},
              {{self.u8(0), 2}, {case_index, 1}, {scratch_1F800137, 2}, {main_actor.u8(4), {4, 33, 0}}}},
             {"second part pairs",
              {{case_index, 1}, {speed, 5}, {second_part.s32(0x2C), {1, 2, 3}}},
              {},
              {four_pairs, four_pairs, resident_8007778C},
              only({{case_index, 2}, {countdown, 24}, {speed, 0}, {second_part.u32(0x40), 0}})},
             {"pushes",
              {{case_index, 2}, {countdown, 5}, {speed, 4095}, {main_actor.s16(0x48), {2, 9, -3}}},
              {},
              {resident_8007778C},
              only({{countdown, 4}, {speed, 4335}, {main_actor.s32(0x2C), 8190}, {main_actor.s32(0x34), -12285}})},
             {"last push",
              {{case_index, 2}, {speed, 4096}, {main_actor.s16(0x48), 1}},
              {},
              {resident_8007778C},
              only({{case_index, 3}, {countdown, 8}, {main_actor.s32(0x2C), 4096}})},
             counting(3),
             counting(4),
             counting(5),
             {"first part pairs",
              {case_index, 3},
              {},
              {first_part_pair(1536), first_part_pair(2048), first_part_pair(2560), resident_8007778C},
              only({{case_index, 4}, {countdown, 8}})},
             {"parent to main state 2",
              {{case_index, 4}, {other.u8(5), 7}},
              {},
              {resident_8007778C},
              only({{case_index, 5}, {countdown, 4}, {part.u32(0x40), 0}, {other.u8(4), {2, 0}}})},
             {"spawns",
              {{case_index, 5}, {y, 500}, {self.s16(0x84), 544}},
              {resident_actor_alloc, spawned},
              {{resident_actor_alloc, self, 0, 5, 4}, resident_8007778C},
              {{spawned.u32(0x1C), 0x8004C930}, {spawned.u8(3), 39}, {spawned.s16(0x32), 228}}},
             {"no record",
              {case_index, 5},
              {},
              {resident_actor_alloc, resident_8007778C},
              only({{case_index, 6}, {countdown, 8}})},
             {"0x800BFB22 clear", {case_index, 6}, {}, {resident_8007778C}, only()},
             {"0x800BFB22 set",
              {{case_index, 6}, {mem.u8(0x800BFB22), 1}},
              {},
              {{0x80040C00, 114}, resident_8007778C},
              only({{case_index, 7}, {other.u8(4), 3}})},
             {"poll answers 0", {{case_index, 7}, {scratch_1F800137, 2}}, {}, {0x80042728, resident_8007778C}, only()},
             {"ends",
              {{case_index, 7}, {scratch_1F800137, 2}},
              {0x80042728, 1},
              {0x80042728, resident_8007778C},
              only({{scratch_1F800137, 0}, {main_state, 3}})},
             {"beyond", {case_index, 8}, {}, {resident_8007778C}, only()},
         });
}

// The entry leaves the main actor in a0, which the poll of resident_80042728 and a foreign case find;
// resident_object_change_state's a1 = 2 is readied before the actor's byte_5F is tested.
TEST(EightCaseSequence, LeavesTheMainActorInA0) {
    const Values table = {
        mem.u32(0x80109EFC),
        {0x80126E6C, 0x80126F6C, 0x8012710C, 0x80127198, 0x8012724C, 0x8012729C, 0x8012733C, 0x80127374}};
    // The foreign case replaces the table word of case 2 with an address outside the routine.
    // Control leaves at the jump, before any code of the case can change a register, so a0 and v1
    // are seen just as the dispatch leaves them; v1 holds the address of the table entry itself.
    play({"stage-a", 0x80126E24, {self}, {linked, table}},
         {
             {"poll answers 0", {case_index, 7}, {}, {{0x80042728, with({a0, main_actor})}, resident_8007778C}},
             {"bits set, byte_5F clear",
              {{mem.u32(0x800BF880), 0x2000}, {main_actor.u8(0x29), 1}},
              {},
              {{resident_8007778C, self, with({a1, 2})}}},
             {.name = "a foreign case",
              .given = {{case_index, 2}, {mem.u32(0x80109EFC + 8), nowhere}},
              .holds = {{a0, main_actor}, {v1, 0x80109EFC + 8}},
              .result = nowhere,
              .exit = nowhere},
         });
}

// Each case reads the case index before it sets the countdown, or, in some cases, after it, and reads a part's record
// once.
TEST(EightCaseSequence, ReadsInTheGamesOrder) {
    const Values table = {
        mem.u32(0x80109EFC),
        {0x80126E6C, 0x80126F6C, 0x8012710C, 0x80127198, 0x8012724C, 0x8012729C, 0x8012733C, 0x80127374}};
    // How a countdown ends in this routine: it is loaded as 0 and stored as 0xFFFF, that is -1,
    // before the case writes its next count. The intermediate store is part of the expected order
    // even though the new count soon replaces it.
    const Accesses expiring = {load(countdown), store(countdown, 0xFFFF)};
    // An etc stands where a list skips accesses, and the entries between two of them are expected
    // in sequence. The last push loads the case index before it stores the countdown, whereas the
    // first part pairs store the countdown first. The link to the parent record is loaded again
    // for each of its two stores, so merging the loads would break the row.
    play(
        {"stage-a", 0x80126E24, {self}, {linked, table, {link, other}, {countdown, 0}}},
        {
            {.name = "new main actor state",
             .given = {{mem.u32(0x800BF880), 0x1000}, {main_actor.u8(0x29), 1}, {self.u8(0x5F), 2}},
             .accesses = {etc, load(self.u8(0x5F)), load(case_index), store(self.u8(0), 2), store(case_index, 1), etc}},
            {.name = "second part pairs",
             .given = {case_index, 1},
             .accesses = {etc, load(self.u32(0xC4)), store(second_part.u32(0x40), 0), load(case_index),
                          store(countdown, 24), store(speed, 0), store(case_index, 2), resident_8007778C, etc}},
            {.name = "pushes",
             .given = {{case_index, 2}, {countdown, 5}},
             .accesses = {etc, load(main_actor.s16(0x48)), load(speed), load(main_actor.s32(0x2C)),
                          load(main_actor.s16(0x4C)), store(main_actor.s32(0x2C)), load(speed),
                          load(main_actor.s32(0x34)), store(main_actor.s32(0x34)), etc}},
            {.name = "last push",
             .given = {case_index, 2},
             .accesses =
                 Accesses{etc} + expiring + Accesses{load(case_index), store(countdown, 8), store(case_index, 3), etc}},
            {.name = "first part pairs",
             .given = {case_index, 3},
             .accesses = Accesses{etc} + expiring
                         + Accesses{store(countdown, 8), load(case_index), load(self.u32(0xC0)), store(case_index, 4),
                                    load(part.u32(0x40)), 0x80027144, resident_80074590, load(self.u32(0xC0)), etc}},
            {.name = "parent to main state 2",
             .given = {case_index, 4},
             .accesses = Accesses{etc} + expiring
                         + Accesses{store(countdown, 4), load(case_index), load(self.u32(0xC0)), store(case_index, 5),
                                    store(part.u32(0x40), 0), load(link), store(other.u8(4), 2), load(link),
                                    store(other.u8(5), 0), etc}},
            {.name = "spawns",
             .given = {case_index, 5},
             .accesses =
                 Accesses{etc} + expiring
                 + Accesses{load(case_index), store(countdown, 8), store(case_index, 6), resident_actor_alloc, etc}},
        });
}

// Shared start of the WaitAndJump scenes. The byte 0x800BF816 has to be nonzero, since with 0 the
// routine sets main state 3 and returns before any case runs; the one row that tests this sets the
// byte back to 0. The seven table words serve cases 0 to 6.
const Values wait_and_jump = {
    linked,
    {progress_800BF816, 1},
    {mem.u32(0x80109F1C), {0x8012740C, 0x80127540, 0x801275D0, 0x80127638, 0x801276EC, 0x801277B0, 0x801277B8}}};

// Case 0 keeps at most one linked record while bit 7 of the progress byte is set, and releases it
// by writing 2 to the record's byte +4. Releasing because bit 7 went clear also resets the link
// and second_sub_state; releasing on the way to case 1, through bit 0, leaves both as they were.
TEST(WaitAndJump, KeepsARecordAndJumps) {
    constexpr Address resident_800312D4 = 0x800312D4;
    const Values record_kept = {{second_sub_state, 1}, {link, other}};
    // With bit 7 set and no record kept, a countdown that has run out makes the extra call and
    // restarts at 90, while a countdown of 2 just becomes 1. The kept record receives the actor's
    // position with 150 added to y, so 2 becomes 152. Case 2 ends its count on reaching 0, not on
    // passing it: a countdown of 1 already leads to case 3, after a last step of -35 in x and -30
    // in y.
    play({"stage-a", 0x801273B4, {self}, wait_and_jump},
         {
             {"byte 0x800BF816 clear", {{progress_800BF816, 0}, {notify_byte, 1}}, {}, {}, only({main_state, 3}), 3},
             {"counts down", {countdown, 5}, {}, {}, only({countdown, 4}), 0},
             {"no record",
              {progress_800BFA3F, 0x80},
              {},
              {{resident_8004ED94, 108, 65}, resident_800312D4},
              only({countdown, 90})},
             {"record kept",
              {{progress_800BFA3F, 0x80}, {countdown, 2}, at(1, 2, 3)},
              {resident_800312D4, other},
              {{resident_800312D4, 2317, self + 0x2C, -20}},
              only({{countdown, 1}, record_kept, {other.s16(0x50), {1, 152, 3}}})},
             {"bit 7 still set", {record_kept, {progress_800BFA3F, 0x80}}, {}, {}, only()},
             {"bit 7 clear", record_kept, {}, {}, only({{other.u8(4), 2}, {link, 0}, {second_sub_state, 0}})},
             {"bit 0", {record_kept, {progress_800BFA3F, 1}}, {}, {}, only({{other.u8(4), 2}, {case_index, 1}})},
             {"bit 0, no record", {progress_800BFA3F, 1}, {}, {}, only({case_index, 1})},
             {"waits for bit 1", {case_index, 1}, {}, {main_actors_records, notified}, only({notify_byte, 1})},
             {"bit 1",
              {{case_index, 1}, {progress_800BFA3F, 2}},
              {},
              {{resident_800440E4, main_actor, 32920, 4}, {0x8004D604, 159, 1}, main_actors_records, notified},
              {{case_index, 2}, {countdown, 15}, {self.u8(0xD), 4}, {part.u8(0x3F), 246}}},
             {"drift ends",
              {{case_index, 2}, {countdown, 1}},
              {},
              {main_actors_records, notified},
              {{case_index, 3}, at(-35, -30, 0)}},
             {"tested", {case_index, 5}, {}, {{resident_8007778C, self}}},
             {"empty case", {case_index, 6}, {}, {}, only()},
         });
}

// What the steps leave: the flags' base in a0 while the actor waits, the released record, the linked record that
// resident_800312D4 answers and its address + 0x50, the table entry's address, and the jump set-up's reciprocal and
// products for the update.
TEST(WaitAndJump, LeavesTheRegistersOfItsSteps) {
    constexpr Address resident_800312D4 = 0x800312D4;
    // Both values belong together: second_sub_state tells the routine that a record is held, and
    // the link says which one.
    const Values record_kept = {{second_sub_state, 1}, {link, other}};
    // The address +0x50 is formed before the answer is tested, so a 0 answer leaves 0x50 in v1. In
    // the jump set-up a2 is the reciprocal for a division by 30. The distance of 31 in x is scaled
    // by 256 to 7936. The 30 in y becomes 7680, whose product with the reciprocal has -3584 as its
    // upper word; adding 7680 gives 4096, and a shift by 4 gives the step 256.
    play(
        {"stage-a", 0x801273B4, {self}, wait_and_jump},
        {
            {.name = "counts down", .given = {countdown, 5}, .holds = {{a0, 0x800BF870}, {v1, 0}}, .result = 0},
            {.name = "bit 7 still set",
             .given = {record_kept, {progress_800BFA3F, 0x80}},
             .holds = {{a0, 0x800BF870}, {v1, 1}},
             .result = 0},
            {.name = "bit 7 clear", .given = record_kept, .holds = {a0, other}, .result = 0},
            {.name = "bit 0", .given = {record_kept, {progress_800BFA3F, 1}}, .holds = {{a0, 0x800BF870}, {v1, other}}},
            {.name = "no record",
             .given = {progress_800BFA3F, 0x80},
             .answers = {resident_800312D4, 0},
             .holds = {{a0, 0}, {v1, 0x50}}},
            {.name = "record kept",
             .given = {progress_800BFA3F, 0x80},
             .answers = {resident_800312D4, other},
             .holds = {{a0, other}, {v1, other + 0x50}}},
            {.name = "empty case", .given = {case_index, 6}, .holds = {v1, 0x80109F1C + 4 * 6}, .result = 0},
            {.name = "jump set up",
             .given = {{case_index, 3}, at(11885 - 31, -3776 - 30, 5774)},
             .calls = {{resident_800517F8, self, with({{a1, 7936}, {a2, 0x88888889}, {a3, -3584}})}}},
        });
}

TEST(WaitAndJump, ReadsInTheGamesOrder) {
    // Steps of the jump: one half per axis and an extra one that acts on y alone and changes from
    // call to call, which makes the path an arc.
    const Place extra_step = self.s16(0x50), jump_step_x = self.s16(0x48), jump_step_y = self.s16(0x4A),
                jump_step_z = self.s16(0x4C);
    // The move stores the y word twice, first with the steady step and later with the extra one,
    // and loads it afresh in between. The linked record is completed before link and
    // second_sub_state are set, and in the jump set-up the case index is stored ahead of the three
    // steps.
    play({"stage-a", 0x801273B4, {self}, wait_and_jump},
         {
             {.name = "record kept",
              .given = {{progress_800BFA3F, 0x80}, {countdown, 2}},
              .answers = {0x800312D4, other},
              .accesses = {etc, store(other.s16(0x54)), load(second_sub_state), store(link, other),
                           store(second_sub_state, 1), etc}},
             {.name = "bit 1",
              .given = {{case_index, 1}, {progress_800BFA3F, 2}},
              .accesses = {etc, resident_800440E4, load(self.u8(0xD)), load(self.u32(0xC0)), store(self.u8(0xD), 4),
                           store(part.u8(0x3F), 246), 0x8004D604, load(case_index), store(countdown, 15),
                           store(case_index, 2), etc}},
             {.name = "drift ends",
              .given = {{case_index, 2}, {countdown, 2}},
              .accesses = {etc, load(countdown), store(notify_byte, 1), store(countdown, 1), etc, resident_8004BD64,
                           load(x), load(y), store(x), store(y), etc}},
             {.name = "jump set up",
              .given = {case_index, 3},
              .accesses = {etc, load(x), load(y), store(notify_byte, 1), store(countdown, 30), store(extra_step),
                           load(z), load(case_index), store(case_index, 4), store(jump_step_x), store(jump_step_y),
                           store(jump_step_z), etc}},
             {.name = "moves",
              .given = {{case_index, 4}, {countdown, 9}},
              .accesses = {etc, store(notify_byte, 1), load(jump_step_x), load(self.s32(0x2C)), load(extra_step),
                           load(jump_step_y), store(self.s32(0x2C)), load(self.s32(0x30)), load(jump_step_z),
                           store(self.s32(0x30)), load(self.s32(0x34)), load(extra_step), store(self.s32(0x34)),
                           load(countdown), store(extra_step), load(self.s32(0x30)), store(countdown, 8),
                           store(self.s32(0x30)), etc}},
         });
}

// Follows a whole jump on one machine, so the state left by each call feeds the next. This covers
// what single rows cannot: the number of calls and the landing on the exact point.
TEST(WaitAndJump, JumpsAnArcToItsPoint) {
    Machine machine("stage-a");
    // Bits 0 and 1 of the progress byte are set beforehand to show that landing adds bit 2 and
    // keeps them: 3 becomes 7. The offsets from the landing point are 31, -31 and 60, chosen so
    // that two of the steps do not divide evenly.
    machine.given({wait_and_jump, {case_index, 3}, {progress_800BFA3F, 3}, at(11885 - 31, -3776 + 31, 5774 - 60)});
    machine.call(0x801273B4, self);
    const Place jump_step_x = self.s16(0x48);  // then +0x4A and +0x4C
    // Each step is the distance times 256 divided by 30, rounded towards 0: 7936 / 30 gives 264,
    // -7936 / 30 gives -264, and 60 * 256 / 30 gives exactly 512.
    EXPECT_THAT(machine, Holds({{jump_step_x, {264, -264, 512}}, {case_index, 4}}));
    machine.call(0x801273B4, self);
    // One move adds 264 / 256 to x, so 11854 becomes 11855, and 2 to z. In y the extra step far
    // outweighs the steady one: the steady step alone would take off little more than 1, yet y
    // goes from -3745 to -3795.
    EXPECT_THAT(machine, Holds({at(11855, -3795, 5716), {self.s16(0x50), -11456}}));
    // The first move has already been made, so these 28 calls bring the total to 29, one short of
    // the count of 30. The case must still be 4 afterwards.
    for (int frame = 2; frame < 30; ++frame) machine.call(0x801273B4, self);
    EXPECT_THAT(machine, Holds({case_index, 4}));
    machine.call(0x801273B4, self);
    EXPECT_THAT(machine, Called({{resident_80074590, 44, 14, 0}, notified}));
    // The steps alone would not reach the point: 30 times 264 is 7920, which is 16 short of 7936
    // and would leave x at 11884. The landing therefore has to write the coordinates themselves,
    // and all three are checked for equality.
    EXPECT_THAT(machine, Holds({at(11885, -3776, 5774), {case_index, 10}, {progress_800BFA3F, 7}}));
}

TEST(FourStepApproach, WaitsCallsAndMoves) {
    constexpr Place progress_800BFA42 = mem.u8(0x800BFA42);
    // A move under way with easy products: -32 * 2048 takes 1 from x and 64 * 2048 adds 2 to z.
    const Values moving = {{step_index, 3}, {speed, 2048}, {direction_x, -32}, {direction_z, 64}};
    // For the last call y is changed in place, since the callee gets the address of the actor's
    // position: it reads -20 during the call and must be 10 again afterwards. When aiming, the
    // angle 1744 is negated, and the sine answer is negated before the shift by 4, so 17 gives -2
    // and not -1. The end test looks at x after the move: 12502 lands on 12501 and goes on, 12501
    // lands on 12500 and sets main state 3.
    play({"stage-a", 0x801277E0, {self}},
         {
             // The 1 that the steps store to notify_byte() waits in a2 from the entry on.
             {"waits", {progress_800BFA42, 132}, {}, {{resident_8007778C, self, with({a2, 1})}}, only(), 0},
             {"placed",
              {{progress_800BFA42, 129}, {self.s16(0x54), {9, 9, 9}}},
              {},
              {resident_8007778C},
              only({at(12928, -4992, 4352), {self.s16(0x54), {0, 1308, 0}}, {step_index, 1}})},
             {"between calls", {{step_index, 1}, {scratchpad_counter, 4}}, {}, notified, only({notify_byte, 1})},
             {"last call",
              {{step_index, 1}, {progress_800BFA42, 132}, {y, 10}},
              {},
              {{resident_8003116C, 2314, self + 0x2C, -20, with({y, -20})}, notified},
              {{step_index, 2}, {y, 10}}},
             {"aims",
              {{step_index, 2}, at(12928, 0, 4352)},
              {{math::atan2, 1744}, {math::cos, -3650}, {math::sin, 17}},
              {{math::atan2, 215, -428, with({a2, 1})}, {math::cos, -1744}, {math::sin, -1744}, notified},
              {{direction_x, -229}, {direction_z, -2}, {speed, 2048}, {step_index, 3}}},
             {"moves",
              {moving, {x, 12502}},
              {},
              {{resident_800517F8, self, with({{notify_byte, 1}, {a2, 1}})}},
              {at(12501, 0, 2), {main_state, 0}}},
             {"ends", {moving, {x, 12501}}, {}, notified, {main_state, 3}},
         });
}

// The progress byte stays in v1 where a step tests it, then the heading or the speed that it stores; the move leaves
// its products in t0 and a1 and the aim angle stays in s0 for the update.
TEST(FourStepApproach, LeavesTheRegistersOfItsSteps) {
    constexpr Place progress_800BFA42 = mem.u8(0x800BFA42);
    const Values moving = {{step_index, 3}, {speed, 2048}, {direction_x, -32}, {direction_z, 64}};
    // The last row sees the two products of the move still in registers at the closing call:
    // -65536 for x in t0 and 131072 for z in a1. In the placing step v1 no longer holds the
    // progress byte but 1308, the heading it has just stored.
    play({"stage-a", 0x801277E0, {self}},
         {
             {.name = "waits", .given = {progress_800BFA42, 132}, .holds = {v1, 132}, .result = 0},
             {.name = "placed", .given = {progress_800BFA42, 129}, .holds = {v1, 1308}, .result = 0},
             {.name = "calls",
              .given = {{step_index, 1}, {progress_800BFA42, 7}, {scratchpad_counter, 4}},
              .calls = {{resident_800517F8, with({v1, 7})}}},
             {.name = "aims",
              .given = {step_index, 2},
              .answers = {math::atan2, 1744},
              .calls = {etc, {resident_800517F8, self, with({{s0, -1744}, {v1, 2048}})}}},
             {.name = "moves",
              .given = {moving, {x, 12502}},
              .calls = {{resident_800517F8, self, with({{t0, -65536}, {a1, 131072}, {v1, 0}})}}},
         });
}

TEST(PartSetUps, BuildTwoParts) {
    constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04;
    // Builds the scene for either set-up, which differ in start address and table. Memory is
    // filled with 0xEE first so that a stored 0 can be told from a byte that was never written.
    // The table holds two entries of four halves, and the two answers hand out the part records in
    // order.
    const auto scene = [&](Address start, Address table) {
        return Scene{"stage-a",
                     start,
                     {self},
                     {fill(self, 0x60, 0xEE),
                      fill(second_part, 0x10, 0xEE),
                      {object_stack_count, 2},
                      {mem.s16(table), {-1, 1, 2, 3, 0, 4, 5, 6}}},
                     {resident_8007AAE8, {part, second_part}}};
    };
    // For each part a record is taken first and then given its number; the second part's number is
    // one above the first's.
    const auto ids_set = [&](int first) {
        return Calls{resident_8007AAE8,
                     {resident_80051B04, part, 12, first},
                     resident_8007AAE8,
                     {resident_80051B04, second_part, 12, first + 1}};
    };
    // The first half of a table entry goes to the part's +6 and the other three to +0, +2 and +4.
    // Entry -1, 1, 2, 3 therefore reads 1, 2, 3, -1 in the part. In the second part the three
    // halves after +6 must have been cleared, as they started as 0xEE.
    const Values built = {{self.u8(8), {2, 2}},
                          {self.u8(0xB), 0},
                          {self.u32(0xC0), {part, second_part}},
                          {self.s16(0x54), {0, 1024, 0}},
                          {part.s16(0), {1, 2, 3, -1}},
                          {second_part.s16(0), {4, 5, 6, 0, 0, 0, 0}}};
    // Two parts need two entries on the stack. With one, the routine takes none: it makes no call,
    // leaves byte +9 and the part links untouched, and sets main state 3, which is also its
    // result.
    const Row too_few = {
        "too few stack entries", {object_stack_count, 1}, {}, {}, only({{self.u8(8), 2}, {main_state, 3}}), 3};
    // A value of 255 at 0x800BF922 makes the set-up skip ahead to state 2 with the second part's
    // half at +8 already at -1792, the value at which the lowering in TimedSequence ends.
    play(scene(0x801279DC, 0x801459C4),
         {{"0x800BF922 not 255",
           {},
           {},
           ids_set(85),
           only({built, {self.u8(0xD), 4}, {part.u8(0x3F), 8}, {second_part.u8(0x3F), 8}}),
           2},
          {"0x800BF922 is 255",
           {mem.u8(0x800BF922), 255},
           {},
           ids_set(85),
           {{state, 2}, {second_part.s16(8), -1792}, {v1, second_part}},
           -1792},
          {.name = "the flag stays in v1", .given = {mem.u8(0x800BF922), 7}, .holds = {v1, 7}, .result = 2},
          too_few});
    play(scene(0x80127B34, 0x801459D4),
         {{"built", {}, {}, ids_set(100), only({built, {self.u8(0xD), 0}}), 1024}, too_few});
}

// The count of parts is read before bytes +9, +0x0D and +0x0B are written; the first value goes through the new record
// in passing, each later one through the part record word read afresh; the second part record word is read before the
// state is set.
TEST(PartSetUps, BuildInTheGamesOrder) {
    const Place part_record = self.u32(0xC0);
    const Accesses bytes_written = {load(self.u8(8)), store(self.u8(9), 2), store(self.u8(0xD)),
                                    store(self.u8(0xB), 0)};
    // The table's first half is loaded after the new record has been linked, and it is stored at
    // +6 before the three halves that begin at +0.
    const Accesses first_part = {
        0x8007AAE8,        store(part_record, part),  load(mem.s16(0x801459C4)), store(part.s16(6)),
        load(part_record), load(mem.s16(0x801459C6)), store(part.s16(0)),        etc};
    const Values given = {{object_stack_count, 2}, {mem.u8(0x800BF922), 255}};
    play({"stage-a", 0x801279DC, {self}, given, {0x8007AAE8, {part, second_part}}},
         {{.name = "0x800BF922 is 255",
           .accesses = Accesses{etc} + bytes_written + first_part
                       + Accesses{load(self.u32(0xC4)), store(state, 2), store(second_part.s16(8)), etc}}});
    play({"stage-a", 0x80127B34, {self}, given, {0x8007AAE8, {part, second_part}}},
         {{.name = "built",
           .accesses =
               Accesses{etc} + bytes_written
               + Accesses{0x8007AAE8, store(part_record, part), load(mem.s16(0x801459D4)), store(part.s16(6)), etc}}});
}

TEST(FourStepApproach, ReadsInTheGamesOrder) {
    const Place progress_800BFA42 = mem.u8(0x800BFA42);
    // In the moving step the x word is stored before x is loaded for the end test, so swapping the
    // two would end the approach one call later. The placing step writes the heading's last half,
    // +0x58, ahead of +0x54 and +0x56.
    play(
        {"stage-a", 0x801277E0, {self}},
        {{.name = "placed",
          .given = {progress_800BFA42, 129},
          .accesses = {etc, load(progress_800BFA42), store(x), store(y), store(z), load(step_index),
                       store(self.s16(0x58)), store(self.s16(0x54)), store(self.s16(0x56)), store(step_index, 1), etc}},
         {.name = "aims",
          .given = {step_index, 2},
          .accesses = {etc, load(z), store(notify_byte, 1), load(x), math::atan2, etc, store(direction_z),
                       load(step_index), store(speed), store(step_index, 3), etc}},
         {.name = "moves",
          .given = {step_index, 3},
          .accesses = {etc, load(direction_x), load(speed), load(direction_z), load(self.s32(0x2C)),
                       store(notify_byte, 1), store(self.s32(0x2C)), load(x), load(self.s32(0x34)),
                       store(self.s32(0x34)), etc}}});
}

// The ten table words serve cases 0 to 9. The counter of 2 keeps the palette from changing, so
// ordinary rows see no palette call; rows that test the palette set the counter to 4.
const Scene timed_sequence = {"stage-a",
                              0x80127C58,
                              {self},
                              {linked,
                               {scratchpad_counter, 2},
                               {mem.u32(0x80109F4C),
                                {0x80127CA0, 0x80127CB8, 0x80127CEC, 0x80127D3C, 0x80127DA4, 0x80127DEC, 0x80127E5C,
                                 0x80127EB4, 0x80127EF0, 0x80127F18}}}};

// Case 0 stores a count of 12 and runs on into the count itself, so 11 remains after the same
// call. As in EightCaseSequence, these counts end when 0 becomes -1. The wait in case 8 needs
// 0x800BFA50 to be exactly 20: 21 keeps it waiting.
TEST(TimedSequence, CountsLowersAndSpawns) {
    constexpr Place half_8 = second_part.s16(8);
    // Lists one call for each index from first to last, followed by the closing call. The groups
    // used below are 0, 1 to 2, 3 to 6 and 7 to 19, so each of the 20 indices is spawned once.
    const auto bursts = [](int first, int last) {
        Calls calls = {};
        for (int index = first; index <= last; ++index) calls = {calls, {0x8013DD48, self + 0x2C, index}};
        return Calls{calls, notified};
    };
    // The lowering takes 64 off the second part's half at +8 and adds 20 to z. From -1727 it
    // reaches -1791 and stays in case 3; from -1728 it reaches -1792 and the first spawn follows
    // in the same call.
    play(timed_sequence,
         {
             {"the count of 12", {self.s16(0x42), 3}, {}, {}, only({{case_index, 1}, {countdown, {11, 0}}}), 11},
             {"the count of 60", {case_index, 1}, {}, {}, only({{case_index, 2}, {countdown, 60}}), 2},
             {"passes records",
              {{case_index, 2}, {countdown, 1}},
              {},
              {main_actors_records, notified},
              {{case_index, 2}, {z, 20}},
              2},
             {"count ends", {case_index, 2}, {}, {resident_8004BD64, resident_800517F8}, {case_index, 3}},
             {"lowers",
              {{case_index, 3}, {half_8, -1727}},
              {},
              {main_actors_records, notified},
              {{half_8, -1791}, {z, 20}, {case_index, 3}}},
             {"the spawn of index 0",
              {{case_index, 3}, {half_8, -1728}},
              {},
              {resident_8004BD64, bursts(0, 0)},
              {{case_index, 4}, {countdown, 8}}},
             {"the timer step runs",
              {{case_index, 4}, {countdown, 1}},
              {},
              notified,
              only({{countdown, 0}, {notify_byte, 1}})},
             {"two spawns", {case_index, 4}, {}, bursts(1, 2), {{case_index, 5}, {countdown, 8}}},
             {"four spawns", {case_index, 5}, {}, bursts(3, 6), {{case_index, 6}, {countdown, 8}}},
             {"the rest", {case_index, 6}, {}, bursts(7, 19), {{case_index, 7}, {countdown, 90}}},
             {"bursts done", {case_index, 7}, {}, notified, {{case_index, 8}, {progress_800BFA50, 10}}},
             {"waits", {{case_index, 8}, {progress_800BFA50, 21}}, {}, notified, {case_index, 8}},
             {"0x800BFA50 at 20",
              {{case_index, 8}, {countdown, -1}, {progress_800BFA50, 20}},
              {},
              notified,
              {{case_index, 9}, {countdown, 0}}},
         });
}

// The entry leaves the main actor in a1 for the waits' notify; the count of 12 leaves the count of 60 in v1, the
// end of the grey level its value of 0x800BFA50 and the 1 that every phase readies, and a foreign word the table
// entry's address.
TEST(TimedSequence, LeavesTheRegistersOfItsSteps) {
    // The row that ends the grey level starts at 8, which falls to 0. It leaves 22 in v1, the
    // value just written to 0x800BFA50, and returns 3.
    play(timed_sequence, {
                             {.name = "the count of 12", .holds = {{v1, 60}, {a1, main_actor}}, .result = 11},
                             {.name = "the timer step runs",
                              .given = {{case_index, 4}, {countdown, 1}},
                              .calls = {{resident_800517F8, self, with({a1, main_actor})}}},
                             {.name = "over",
                              .given = {{case_index, 9}, {second_sub_state, 2}, {countdown, 8}},
                              .holds = {{v1, 22}, {a1, 1}},
                              .result = 3},
                             {.name = "a foreign word",
                              .given = {{case_index, 9}, {mem.u32(0x80109F4C + 4 * 9), nowhere}},
                              .holds = {{v1, 0x80109F4C + 4 * 9}, {a1, main_actor}},
                              .result = nowhere,
                              .exit = nowhere},
                         });
}

TEST(TimedSequence, GreyLevelAndPalette) {
    // In case 9 the countdown half serves as the grey level and second_sub_state as the phase: 0
    // rises, 1 waits, 2 falls.
    const auto grey = [](int phase, int cleared) {
        return Values{{case_index, 9}, {second_sub_state, phase}, {countdown, cleared}};
    };
    // The colour repeats the level in three bytes, so a level of 248 is passed as 0xF8F8F8.
    const auto grey_level_call = [](int colour) { return Calls{{0x8007E9C8, colour, 1, 4}}; };
    // The index at +0x42 is advanced first and the new one looked up, so the planted byte sits at
    // the table's position to. Its value 3 selects the fourth block of 32 bytes, at offset 96,
    // which is 16 colours of two bytes and matches the rectangle of 16 by 1.
    const auto palette_step = [](int in_state, int from, int to) {
        return Row{
            "palette step",
            {{case_index, in_state}, {countdown, {5, from}}, {scratchpad_counter, 4}, {mem.u8(0x80145A64 + to), 3}},
            {},
            {notified, {0x80081218, halves({1008, 231, 16, 1}), 0x801459E4 + 96}},
            {self.s16(0x42), to}};
    };
    // The level moves by 8 and is held at 255, since 248 + 8 would be 256 and its low byte 0.
    // Starting from 0, the rise takes 32 calls. Falling from 9 leaves 1 and still draws; falling
    // from 8 reaches 0, makes no call and ends the phase. The palette index wraps after 5 in case
    // 6 and after 2 in case 7.
    play(timed_sequence,
         {
             {"rises", grey(0, 240), {}, grey_level_call(0xF8F8F8), only({countdown, 248}), 0x800C0000},
             {"top", grey(0, 248), {}, grey_level_call(0xFFFFFF), only({{countdown, 255}, {second_sub_state, 1}})},
             {"waits", grey(1, 255), {}, grey_level_call(0xFFFFFF), only()},
             {"0x800BFA50 at 21",
              {grey(1, 255), {progress_800BFA50, 21}},
              {},
              grey_level_call(0xFFFFFF),
              only({second_sub_state, 2})},
             {"falls", grey(2, 9), {}, grey_level_call(0x010101), only({countdown, 1})},
             {"over", grey(2, 8), {}, {}, {{progress_800BFA50, 22}, {case_index, 3}}, 3},
             palette_step(6, 4, 5),
             palette_step(6, 5, 0),
             palette_step(7, 2, 0),
         });
}

// The case index is read before the stores in between, the z half and the second part's link before the
// countdown and the z half are stored, the grey level read as a byte, and the palette before the rectangle.
TEST(TimedSequence, ReadsInTheGamesOrder) {
    // The level is the low byte of the countdown half, so it has to be loaded after the cap is
    // stored: the 256 written just before would read as 0.
    constexpr Place half_8 = second_part.s16(8), level = self.u8(0x40), palette_step = self.s16(0x42);
    // The rectangle is built on the stack, and this is its width, the first store checked after
    // the palette lookup.
    const Place rect = frame(48).u16(28);
    play(timed_sequence,
         {
             {.name = "the count of 12",
              .accesses = {etc, load(case_index), store(countdown, 12), store(palette_step, 0), store(case_index, 1),
                           etc}},
             {.name = "the count of 60",
              .given = {case_index, 1},
              .accesses = {etc, store(countdown, 0xFFFF), load(case_index), store(countdown, 60), store(case_index, 2),
                           etc}},
             {.name = "passes records",
              .given = {{case_index, 2}, {countdown, 1}},
              .accesses = {etc, resident_8004BD64, load(z), load(countdown), store(countdown, 0), store(z, 20), etc}},
             {.name = "count ends",
              .given = {case_index, 2},
              .accesses = {etc, resident_8004BD64, load(z), load(countdown), store(countdown), store(z),
                           load(case_index), store(case_index, 3), etc}},
             {.name = "lowers",
              .given = {case_index, 3},
              .accesses = {etc, resident_8004BD64, load(z), load(self.u32(0xC4)), store(z), load(half_8), store(half_8),
                           etc}},
             {.name = "0x800BFA50 at 20",
              .given = {{case_index, 8}, {progress_800BFA50, 20}},
              .accesses = {etc, load(progress_800BFA50), load(case_index), store(countdown, 0), store(case_index, 9),
                           etc}},
             {.name = "top",
              .given = {{case_index, 9}, {countdown, 248}},
              .accesses = {etc, store(countdown, 256), load(second_sub_state), store(countdown, 255),
                           store(second_sub_state, 1), load(level), 0x8007E9C8, etc}},
             {.name = "palette step",
              .given = {{case_index, 6}, {scratchpad_counter, 4}, {countdown, 5}},
              .accesses = {etc, load(palette_step), load(mem.u8(0x80145A65)), store(rect, 16), etc, 0x80081218, etc}},
         });
}

}  // namespace
}  // namespace test::multi_actor
