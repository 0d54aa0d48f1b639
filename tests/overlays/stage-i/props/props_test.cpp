/*
 * Checks the props of stage-i-01 one call at a time: a row puts values in memory, calls a routine,
 * and compares the calls it makes and the values it leaves. The entry at 0x8011187C branches on
 * life, then picks a set-up or running body by type from a table of addresses. Type 0 goes on to
 * 0x801114A0, which picks by mode, and type 6 to 0x80111658, which steps through sub_state. Event
 * steps and progress bytes in global memory move the states on, so the tables and those bytes must
 * be in place before a call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), returned_record = record(2), main_actor{0x800E7E80};
constexpr Address resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38, resident_80074590 = 0x80074590,
                  resident_800517F8 = 0x800517F8, resident_80077EBC = 0x80077EBC, resident_8004BD64 = 0x8004BD64,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_8007A624 = 0x8007A624,
                  resident_8007E038 = 0x8007E038, resident_80074BF8 = 0x80074BF8, resident_8004FB20 = 0x8004FB20,
                  set_up_listed_parts = 0x8011133C, resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14;
// Position words start at +0x2C and keep whole units in their upper halves, so s16(0x32) is the
// upper half of s32(0x30) and s16(0x36) that of the word at +0x34. Giving a value to s32(0x30)
// therefore also replaces s16(0x32). The timer is unsigned: counting down from 0 leaves 0xFFFF.
constexpr Place life = self.u8(4), type = self.u8(3), sub_state = self.u8(5), timer = self.u16(0x40),
                vertical_speed = self.s16(0x4A), vertical_acceleration = self.s16(0x50), run_counter = self.s16(0x60),
                byte_01 = self.u8(1), mode = self.u8(0x5E), progress_800BF871 = mem.u8(0x800BF871),
                event_step = mem.u8(0x800BFA28);

// The table at 0x801092D8 serves set-up and the one at 0x801092F8 running, with eight words each
// for types 0 to 7. The table at 0x801092C0 has five words for trigger modes 0 to 4. Type or mode
// is the index, so running type 1 goes to 0x80111AB0. A number past the end picks no body. The
// last rows link self to its parent and fill the two parent words that the follower call passes
// on.
const Values tables{{mem.u32(0x801092D8),
                     {0x80111904, 0x80111914, 0x80111958, 0x80111990, 0x801119AC, 0x801119C8, 0x80111A18, 0x80111A38}},
                    {mem.u32(0x801092F8),
                     {0x80111AA0, 0x80111AB0, 0x80111B90, 0x80111C60, 0x80111CA0, 0x80111CC0, 0x80111D8C, 0x80111D9C}},
                    {mem.u32(0x801092C0), {0x801114E4, 0x80111530, 0x8011156C, 0x80111598, 0x80111634}},
                    {self.u32(0x10), parent},
                    {parent.u32(0xCC), 0x800A0000},
                    {parent.u32(0xD8), 0x800A1000}};
// The two parent words arrive in reverse order: the word at +0xD8 comes before the word at +0xCC.
// The distinct values 0x800A1000 and 0x800A0000 make a swap show up.
const Calls follows_parent{{resident_8004BD64, self, 0, 0x800A1000, 0x800A0000, 0}};
// Types 3, 4 and 7 share these final writes. The row for type 7 starts three of these fields at 1,
// 2 and 3, so that clearing them is a visible change.
const Values sprite_tail{{self.u16(0x5C), 0}, {self.u8(0xB), 16}, {self.u16(0x5A), 0}, {self.u8(0x47), 0}};

// No row gives life, so it stands at 0, the set-up state. Set-up leaves it at 1 even for a type
// outside the table; the exception is type 1 with 0x800BF871 below 4, which goes straight to 3 and
// makes no calls.
TEST(StageIProps, SetUpByType) {
    // In the fixed position row the five halfwords from +0x2E are the whole x 17581, a zero y
    // fraction, the whole y -1472, a zero z fraction and the whole z 7641. Type 1 copies the
    // halfword at +0x56 to +0x5A, hence 300 in both. The descriptor rows copy a global word to
    // +0x3C: 0x800ECF80 goes with the table at 0x8011FC38, and 0x800ECF58 with the one at
    // 0x80017334.
    play({"stage-i-01", 0x8011187C, {self}, tables},
         {
             {"no such type", {type, 9}, {}, {}, only({life, 1})},
             {"parts", {type, 0}, {}, {{set_up_listed_parts, self}}, only({life, 1})},
             {"type 1 while 0x800BF871 is below 4", {{type, 1}, {progress_800BF871, 3}}, {}, {}, only({life, 3})},
             {"type 1",
              {{type, 1}, {progress_800BF871, 4}, {self.u16(0x56), 300}, {vertical_acceleration, 77}},
              {},
              {{resident_80051B70, self, 12, 11}},
              only({{life, 1},
                    {self.u8(0xBF), 1},
                    {vertical_acceleration, 0},
                    {self.u8(0x46), 1},
                    {self.u16(0x5A), 300}})},
             {"type 2",
              {type, 2},
              {},
              {{resident_80051B70, self, 12, 10}},
              only({{life, 1}, {self.u8(0), 1}, {self.s16(0x80), {160, 320, 400, 400}}})},
             {"overlay descriptor table, index 2",
              {{type, 3}, {mem.u32(0x800ECF80), 0x80150000}},
              {},
              {{resident_80077B38, self, 0x8011FC38, 2}},
              only(sprite_tail + Values{{life, 1}, {self.u32(0x3C), 0x80150000}, {self.u8(0xB), 16}})},
             {"resident descriptor table, index 356",
              {{type, 4}, {mem.u32(0x800ECF58), 0x80160000}},
              {},
              {{resident_80077B38, self, 0x80017334, 356}},
              only(sprite_tail + Values{{life, 1}, {self.u32(0x3C), 0x80160000}, {self.u8(0xB), 16}})},
             {"fixed position",
              {{type, 5}, {self.u16(0x54), {1, 2, 3}}, {run_counter, 5}},
              {},
              {{resident_80051B70, self, 12, 8}, {resident_80074590, 28, -15, -50}},
              only({{life, 1},
                    {self.s16(0x2E), {17581, 0, -1472, 0, 7641}},
                    {self.u16(0x54), {0, 0, 0}},
                    {run_counter, 0}})},
             {"overlay descriptor table, index 1",
              {{type, 7},
               {mem.u32(0x800ECF80), 0x80150000},
               {self.u16(0x5C), 1},
               {self.u16(0x5A), 2},
               {self.u8(0x47), 3}},
              {},
              {{resident_80077B38, self, 0x8011FC38, 1}},
              only(sprite_tail + Values{{life, 1}, {self.u32(0x3C), 0x80150000}})},
         });
}

// Life 2 and 4 leave the prop alone, while 3 hands it to resident_8007A624. In life 1, types 0 and
// 6 only pass self on to their own routines, which have separate tests below.
TEST(StageIProps, LifeBeyondRunning) {
    play({"stage-i-01", 0x8011187C, {self}, tables},
         {
             {"dormant", {life, 2}, {}, {}, only()},
             {"finishing", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"lifecycle 4", {life, 4}, {}, {}, only()},
             {"running, no such type", {{life, 1}, {type, 8}}, {}, {}, only()},
             {"trigger", {{life, 1}, {type, 0}}, {}, {{0x801114A0, self}}, only()},
             {"four-phase motion", {{life, 1}, {type, 6}}, {}, {{0x80111658, self}}, only()},
         });
}

// Sub-state 0 waits for nothing: it goes to 1 if 0x800BF871 is 4 and otherwise straight to 3.
// Sub-state 1 counts the timer, and sub-state 2 asks resident_80072F14 on each call until it gives
// 1. The height copy and the call to resident_800517F8 happen in every sub-state, including the
// unused number 7.
TEST(StageIProps, HeightFollower) {
    const Values running{{life, 1}, {type, 1}, {mem.u16(0x1F800240), 2000}};
    // With 2000 at 0x1F800240 the height comes out as 528, which is 1472 less.
    const Values height_copied{{byte_01, 1}, {self.s16(0x32), 528}};
    // The timer row starts at 0, so the decrement wraps to 0xFFFF, and that is the call on which
    // sub-state 2 begins.
    play({"stage-i-01", 0x8011187C, {self}, tables + running},
         {
             {"0x800BF871 other than 4",
              {progress_800BF871, 3},
              {},
              {{resident_800517F8, self}},
              only(height_copied + Values{sub_state, 3})},
             {"starts",
              {progress_800BF871, 4},
              {},
              {{resident_80072EFC, self}, {resident_800517F8, self}},
              only(height_copied + Values{{timer, 15}, {sub_state, 1}, {vertical_acceleration, 1024}})},
             {"counts its timer",
              {{sub_state, 1}, {timer, 0}},
              {},
              {{resident_800517F8, self}},
              only(height_copied + Values{{timer, 0xFFFF}, {sub_state, 2}})},
             {"resident_80072F14 gives 1",
              {sub_state, 2},
              {resident_80072F14, 1},
              {{resident_80072F14, self}, {resident_800517F8, self}},
              only(height_copied + Values{sub_state, 3})},
             {"resident_80072F14 still gives 0",
              {sub_state, 2},
              {},
              {{resident_80072F14, self}, {resident_800517F8, self}},
              only(height_copied)},
             {"sub-state 7", {sub_state, 7}, {}, {{resident_800517F8, self}}, only(height_copied)},
         });
}

// Sub-state 0 waits for event step 7, then sets speed and acceleration without moving on that
// call. Sub-state 1 moves until event step 8, where life becomes 3 and position and speed keep
// their values.
TEST(StageIProps, FallingProp) {
    const Values running{{life, 1}, {type, 2}, {self.s16(0x36), 100}};
    // Both calls are expected in this order on each row, even the one that ends the prop.
    const Calls closing_calls{{resident_80077EBC, self}, {resident_800517F8, self}};
    // The speed is added to the position word times 256: -12288 * 256 = -3145728, or 48 whole
    // units. The old speed is used first and only then grows by 384 to -11904; the other order
    // would move the prop by 46.5 units. The same call takes 12 from +0x36 and adds 128 to +0x54.
    play({"stage-i-01", 0x8011187C, {self}, tables + running},
         {
             {"before event step 7", {event_step, 6}, {}, closing_calls, only({byte_01, 1})},
             {"starts at event step 7",
              {event_step, 7},
              {},
              closing_calls,
              only({{byte_01, 1}, {sub_state, 1}, {vertical_speed, -12288}, {vertical_acceleration, 384}})},
             {"moves with the speed before it grows",
              {{sub_state, 1},
               {event_step, 7},
               {vertical_speed, -12288},
               {vertical_acceleration, 384},
               {self.s32(0x30), 0}},
              {},
              closing_calls,
              only({{byte_01, 1},
                    {self.s16(0x36), 88},
                    {self.u16(0x54), 128},
                    {self.s32(0x30), -3145728},
                    {vertical_speed, -11904}})},
             {"ended without moving",
              {{sub_state, 1}, {event_step, 8}, {vertical_speed, -12288}},
              {},
              closing_calls,
              only({{byte_01, 1}, {life, 3}})},
             {"sub-state 2", {sub_state, 2}, {}, closing_calls, only({byte_01, 1})},
         });
}

// The run counter is compared before it is incremented. A call that finds 14 makes the cue and
// leaves 15; one that finds 40 makes it, restarts from 0 and leaves 1. Cues are thus 26 and 14
// calls apart in turn.
TEST(StageIProps, SinkingPropCuesAtFourteenAndForty) {
    const Values running{{life, 1}, {type, 5}, {self.s16(0x36), 100}};
    // Each call takes 10 from +0x36, also during the countdown and on the call that ends the prop.
    const Values sunk{{byte_01, 1}, {self.s16(0x36), 90}};
    // The cue has the same arguments as the one made in set-up, and it comes before
    // resident_800517F8.
    const Calls cue{{resident_80074590, 28, -15, -50}, {resident_800517F8, self}};
    // Event step 3 starts the countdown at 60, and that call still advances the run counter. In
    // sub-state 1 the counter stands still, so no more cues follow. The prop ends on the call that
    // finds the timer at 0 and wraps it, which is the 61st after the start.
    play({"stage-i-01", 0x8011187C, {self}, tables + running},
         {
             {"counts", {run_counter, 13}, {}, {{resident_800517F8, self}}, only(sunk + Values{run_counter, 14})},
             {"cue at 14", {run_counter, 14}, {}, cue, only(sunk + Values{run_counter, 15})},
             {"cue at 40 starts again", {run_counter, 40}, {}, cue, only(sunk + Values{run_counter, 1})},
             {"event step 3 starts the countdown",
              {{run_counter, 2}, {event_step, 3}},
              {},
              {{resident_800517F8, self}},
              only(sunk + Values{{sub_state, 1}, {timer, 60}, {run_counter, 3}})},
             {"counts down",
              {{sub_state, 1}, {timer, 60}},
              {},
              {{resident_800517F8, self}},
              only(sunk + Values{timer, 59})},
             {"ends after its time",
              {{sub_state, 1}, {timer, 0}},
              {},
              {{resident_800517F8, self}},
              only(sunk + Values{{timer, 0xFFFF}, {life, 3}})},
         });
}

// Types 3, 4 and 7 make the same follower call. Type 3 then shifts the result by -16 at +0x32 and
// +16 at +0x36. Types 4 and 7 end at event steps 4 and 9: on that call they do not follow, leave
// byte_01 unwritten, and make two other calls before life becomes 3.
TEST(StageIProps, FollowersOfTheParent) {
    play({"stage-i-01", 0x8011187C, {self}, tables + Values{{life, 1}, {self.s16(0x32), 100}, {self.s16(0x36), 100}}},
         {
             {"the follower call",
              {type, 3},
              {},
              follows_parent,
              only({{byte_01, 1}, {self.s16(0x32), 84}, {self.s16(0x36), 116}})},
             {"event step 3: the follower call", {{type, 4}, {event_step, 3}}, {}, follows_parent, only({byte_01, 1})},
             {"event step 4 ends it",
              {{type, 4}, {event_step, 4}},
              {},
              {{resident_8004D4C4, 109, 1}, {resident_8004B0D8, self}},
              only({life, 3})},
             {"event step 8: the follower call", {{type, 7}, {event_step, 8}}, {}, follows_parent, only({byte_01, 1})},
             {"event step 9 ends it",
              {{type, 7}, {event_step, 9}},
              {},
              {{resident_8004D4C4, 156, 1}, {resident_8004B0D8, self}},
              only({life, 3})},
         });
}

// In sub-state 0, modes 0, 1 and 3 ask resident_8007E038 for a record, and while it gives 0 they
// stay there and ask again on the next call. Modes 1 and 3 keep the record at +0x14, because
// sub-state 1 later writes 3 to its life byte once 0x800BF80F is no longer 0. Mode 0 does not keep
// it.
TEST(StageIProps, EventTriggersByMode) {
    const Values running{{life, 1}, {type, 0}};
    // 0x800BF841 is given as 1 beforehand, so this 0 proves a store. Mode 2 also reaches sub-state
    // 1 but leaves that byte alone.
    const Values started{{sub_state, 1}, {mem.u8(0x800BF841), 0}, {byte_01, 1}};
    // Mode 3 chooses its first argument by the word at 0x800BF854: 52 when it is 0, 53 otherwise.
    // Mode 4 goes straight to the closing call, whereas mode 5 is past the table and makes no call
    // and no store at all.
    play(
        {"stage-i-01", 0x801114A0, {self}, tables + running + Values{mem.u8(0x800BF841), 1}},
        {
            {"no record yet",
             {mode, 0},
             {},
             {{resident_8007E038, 50, 3}, {resident_800517F8, self}},
             only({byte_01, 1})},
            {"a0 50",
             {mode, 0},
             {resident_8007E038, returned_record},
             {{resident_8007E038, 50, 3}, {resident_80074BF8, 11}, resident_8004FB20, {resident_800517F8, self}},
             only(started)},
            {"a0 51",
             {mode, 1},
             {resident_8007E038, returned_record},
             {{resident_8007E038, 51, 3}, {resident_80074BF8, 12}, resident_8004FB20, {resident_800517F8, self}},
             only(started + Values{self.u32(0x14), returned_record})},
            {"resident_80074590 at once",
             {mode, 2},
             {},
             {{resident_80074590, 132, 0, 0}, {resident_800517F8, self}},
             only({{sub_state, 1}, {byte_01, 1}})},
            {"item_high_flag 0: a0 52",
             {mode, 3},
             {resident_8007E038, returned_record},
             {{resident_8007E038, 52, 3}, {resident_80074590, 132, 0, 0}, resident_8004FB20, {resident_800517F8, self}},
             only(started + Values{self.u32(0x14), returned_record})},
            {"item_high_flag set: a0 53",
             {{mode, 3}, {mem.u32(0x800BF854), 1}},
             {},
             {{resident_8007E038, 53, 3}, {resident_800517F8, self}},
             only({byte_01, 1})},
            {"mode 4 calls only resident_800517F8", {mode, 4}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
            {"no such mode", {mode, 5}, {}, {}, only()},
            {"holds while progress_800BF80F is 0",
             {{mode, 1}, {sub_state, 1}, {self.u32(0x14), returned_record}},
             {},
             {{resident_800517F8, self}},
             only({byte_01, 1})},
            {"sets the record's lifecycle to 3",
             {{mode, 3}, {sub_state, 1}, {self.u32(0x14), returned_record}, {mem.u8(0x800BF80F), 1}},
             {},
             {{resident_800517F8, self}},
             only({{sub_state, 2}, {returned_record.u8(4), 3}, {byte_01, 1}})},
            {"sub-state 2", {{mode, 1}, {sub_state, 2}}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
        });
}

// Event steps 5, 6 and 7 each advance sub_state by one, and the work of the old sub-state is still
// done on that call. At step 5 the prop therefore follows the main actor once more before turning
// to the parent.
TEST(StageIProps, FollowsThenRises) {
    // The main actor keeps its two words at +0xD0 and +0xDC, not at the parent's +0xCC and +0xD8.
    // Their values differ from the parent's, so the arguments tell which of the two is being
    // followed.
    const Values running{{life, 1},
                         {type, 6},
                         {self.s16(0x32), 1000},
                         {self.s16(0x36), 100},
                         {main_actor.u32(0xD0), 0x800B0000},
                         {main_actor.u32(0xDC), 0x800B1000}};
    // After the follower call the height is lowered by 60 on the main actor (1000 to 940) and by
    // 20 on the parent (1000 to 980). The launch clears the run counter, given here as 9, since
    // the rise counts from 0.
    play({"stage-i-01", 0x80111658, {self}, tables + running},
         {
             {"on the main actor",
              {event_step, 4},
              {},
              {{resident_8004BD64, self, 0, 0x800B1000, 0x800B0000, 0}, {resident_800517F8, self}},
              only({{self.s16(0x32), 940}, {byte_01, 1}})},
             {"onto the parent",
              {event_step, 5},
              {},
              {resident_8004BD64, {resident_800517F8, self}},
              only({{self.s16(0x32), 940}, {sub_state, 1}, {byte_01, 1}})},
             {"on the parent",
              {{sub_state, 1}, {event_step, 6}},
              {},
              {follows_parent, {resident_800517F8, self}},
              only({{self.s16(0x32), 980},
                    {self.s16(0x56), -1024},
                    {self.s16(0x54), 512},
                    {sub_state, 2},
                    {byte_01, 1}})},
             {"launched",
              {{sub_state, 2}, {event_step, 7}, {run_counter, 9}},
              {},
              {follows_parent, {resident_800517F8, self}},
              only({{self.s16(0x32), 980},
                    {vertical_speed, -8192},
                    {vertical_acceleration, 128},
                    {run_counter, 0},
                    {sub_state, 3},
                    {byte_01, 1}})},
         });
    // The zero at s32(0x30) has to come after running, because it replaces the height 1000 set
    // there through s16(0x32).
    const Values rising{{sub_state, 3}, {vertical_speed, -8192}, {vertical_acceleration, 128}, {self.s32(0x30), 0}};
    // One step of the rise: -8192 * 256 = -2097152 is added to the position word, and only then
    // does the speed grow by 128 to -8064.
    const Values moved{
        {self.s16(0x36), 90}, {self.u16(0x54), 64}, {self.s32(0x30), -2097152}, {vertical_speed, -8064}, {byte_01, 1}};
    // Here the counter is compared after its increment: 3 becomes 4 and both calls are made, while
    // a start at 4 makes none. Unlike type 2, this prop still moves on the call where event step 8
    // sets life to 3.
    play(
        {"stage-i-01", 0x80111658, {self}, tables + running + rising},
        {
            {"both calls as +0x60 becomes 4",
             {run_counter, 3},
             {},
             {{resident_80074590, 42, 14, 0}, {resident_80074590, 15, 3, 0}, {resident_800517F8, self}},
             only(moved + Values{run_counter, 4})},
            {"no calls after", {run_counter, 4}, {}, {{resident_800517F8, self}}, only(moved + Values{run_counter, 5})},
            {"ended at step 8 and still moves",
             {{run_counter, 0}, {event_step, 8}},
             {},
             {{resident_800517F8, self}},
             only(moved + Values{{run_counter, 1}, {life, 3}})},
        });
}

// A table word is followed as it stands. If it points outside the routine, the run stops there and
// exit() reports the address.
TEST(StageIProps, TableWordsOutsideTheBodiesLeaveToTheHost) {
    Machine machine("stage-i-01");
    const Record prop = machine.record();
    // Type 1 picks the second word, 0x80012340, and life 1 makes the entry read the running table
    // instead of the set-up one.
    machine.given({{mem.u32(0x801092F8), {0x80111AA0, 0x80012340}}, {prop.u8(4), 1}, {prop.u8(3), 1}});
    machine.call(0x8011187C, prop);  // an update word that no entry of the body holds
    EXPECT_EQ(machine.exit(), 0x80012340u);
    machine.given({{mem.u32(0x801092C0), {0x801114E4, 0x80012360}}, {prop.u8(0x5E), 1}});
    machine.call(0x801114A0, prop);  // a trigger word likewise
    EXPECT_EQ(machine.exit(), 0x80012360u);
}

// This entry takes no arguments: it expects the prop in s0 and does just the closing work, the
// call to resident_800517F8 and the store to byte_01.
TEST(StageIProps, SecondaryEntryAfterTheCalls) {
    play({"stage-i-01", 0x8011185C, {}, {s0, self}},
         {{"ends the run", {}, {}, {{resident_800517F8, self}}, only({byte_01, 1})}});
}

}  // namespace
}  // namespace test
