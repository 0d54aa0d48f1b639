/*
 * Checks a stage controller, the routine it uses to fill the stage from a list of 16-byte entries,
 * and a nine-channel animation. The controller's first run spawns list 0 and resets the animation;
 * later runs step the animation. The spawn routine allocates a record per entry, fills it in and,
 * for lists other than 0, remembers it in the controller's record. The animation keeps one
 * countdown byte per channel and hands a new frame on when that countdown runs out. In the
 * controller's test both routines are checked as calls, and they have their own tests below.
 */
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), list = record(10), first = record(1), second = record(2);
constexpr Address spawn_stage_list = 0x80109EAC, animate_palettes = 0x8010A060, resident_actor_alloc = 0x80072DDC,
                  resident_80081218 = 0x80081218;
constexpr Place state = self.u8(4), remembered_count = self.s16(8), progress_800BF810 = mem.s16(0x800BF810),
                progress_800BFA3D = mem.u8(0x800BFA3D);
constexpr const char* holders[] = {"stage-q-01", "stage-q-02"};

// The state must already be 1 when the spawn routine is entered, not just when the controller
// returns, so the check is tied to that call. States 2 and 4 are accepted and do nothing.
TEST(StageQStageController, SetsUpOnceThenStepsTheRectangleAnimation) {
    for (const char* module : holders) {
        SCOPED_TRACE(module);
        play({module, 0x8010A188, {self}},
             {
                 {"sets up",
                  {},
                  {},
                  {{spawn_stage_list, self, 0, with({state, 1})},
                   {animate_palettes, 0},
                   {0x800752B4, 0},
                   {0x80075D24, 0x1FFF}},
                  only({state, 1})},
                 {"running", {state, 1}, {}, {{animate_palettes, 1}}, only()},
                 {"state 2", {state, 2}, {}, {}, only()},
                 {"state 3 hands the record to resident_8007ADD0", {state, 3}, {}, {{0x8007ADD0, self}}, only()},
                 {"state 4", {state, 4}, {}, {}, only()},
             });
    }
}

/// Entry i of the list: allocation bytes and byte +3, position, spawn mode and behaviour.
Values entry(int i, std::array<int, 4> bytes, std::array<int, 3> at, int mode, u32 behaviour) {
    // The first three bytes become the allocation's arguments, and byte +3 doubles as the number
    // of the flag bit that can keep a mode 2 entry out. Byte +11 is not set. A first byte of 0xFF
    // ends a list, so no entry may begin with it.
    const Record e = list + 16 * i;
    return {{e.u8(0), {bytes[0], bytes[1], bytes[2], bytes[3]}},
            {e.s16(4), {at[0], at[1], at[2]}},
            {e.u8(10), mode},
            {e.u32(12), behaviour}};
}

// List 2: a plain entry, one that copies its position, one that stays out while bit 3 of the flag byte 0x800BFA3D is
// set (byte +3 = 35, taken modulo 32), one with an unknown mode, and one that stays out while bit 9 is set, which the
// byte cannot hold.
const Values spawn_scene =
    Values{{mem.u32(0x8010E044 + 4 * 2), list}} + entry(0, {1, 2, 3, 4}, {-5, 6, 7}, 0, 0x8010A188)
    + entry(1, {4, 5, 6, 0}, {100, -200, 300}, 1, 0x80120000) + entry(2, {7, 8, 9, 35}, {0, 0, 0}, 2, 0x80120004)
    + entry(3, {1, 1, 1, 0}, {0, 0, 0}, 7, 0x80120008) + entry(4, {2, 2, 2, 9}, {0, 0, 0}, 2, 0x8012000C)
    + Values{{list.u8(80), 0xFF}};

// The third entry is the one that bit 3 can keep out. The fourth and fifth are expected either
// way, since an unknown mode spawns like a plain one and bit 9 can never be set in a byte.
Calls allocations(bool third) {
    Calls calls{{resident_actor_alloc, self, 1, 2, 3}, {resident_actor_alloc, self, 4, 5, 6}};
    if (third) calls = calls + Calls{{resident_actor_alloc, self, 7, 8, 9}};
    return calls + Calls{{resident_actor_alloc, self, 1, 1, 1}, {resident_actor_alloc, self, 2, 2, 2}};
}

// Positions are widened to 16.16 fixed point, so 100 becomes 100 << 16. The first two records are
// filled with 0xEE so that the zeros written at +0x54 and +3 count as visible changes.
TEST(StageQSpawnList, PlacesTheEntriesAndRemembersTheirRecords) {
    const Values placed{{first.s32(0x2C), {-5 * 65536, 6 << 16, 7 << 16}},
                        {first.u16(0x54), {0, 0, 0}},
                        {first.u8(3), 4},
                        {first.u32(0x1C), 0x8010A188},
                        {second.s32(0x2C), {100 << 16, -200 * 65536, 300 << 16}},
                        {second.u16(0x54), {0, 0, 0}},
                        {second.u8(3), 0},
                        {second.u32(0x1C), 0x80120000}};
    // The count starts at 9 and ends at 5, so it is set back to 0 before the list is walked. The
    // record addresses are stored in spawn order from +0x0C.
    const Values remembered{{self.u32(0x0C), {first, second, record(3), record(4), record(5)}}, {remembered_count, 5}};
    const Values the_others{{record(3).u8(3), 35},
                            {record(3).u32(0x1C), 0x80120004},
                            {record(4).u32(0x1C), 0x80120008},
                            {record(5).u8(3), 9},
                            {record(5).u32(0x1C), 0x8012000C}};
    // In the row with 0xF7 bit 1 is set, and the entry numbered 9 still spawns: its number is not
    // cut to three bits. With bit 3 set the skipped entry leaves no gap, and the count is 4. When
    // every allocation fails, the walk still goes through all five entries.
    play({"stage-q-01",
          spawn_stage_list,
          {self, 2},
          spawn_scene + fill(first, 0x60, 0xEE) + fill(second, 0x60, 0xEE),
          {resident_actor_alloc, {first, second, record(3), record(4), record(5)}}},
         {
             {"every entry",
              {remembered_count, 9},
              {},
              allocations(true),
              only(placed + remembered + the_others + Values{{progress_800BF810, {100, -200, 300}}})},
             {"bit 3 set", {progress_800BFA3D, 0x08}, {}, allocations(false), {{remembered_count, 4}}},
             {"the other bits keep nothing out",
              {progress_800BFA3D, 0xF7},
              {},
              allocations(true),
              {{remembered_count, 5}}},
             // The position is copied before the allocation, and a failed one remembers nothing.
             {"no record for any",
              {},
              {resident_actor_alloc, 0},
              allocations(true),
              only({{remembered_count, 0}, {progress_800BF810, {100, -200, 300}}})},
         });
}

// A starting count of 20 stops nothing here, though other lists are cut off at fifteen. The count
// is cleared even when the list is empty.
TEST(StageQSpawnList, ListZeroRemembersNothingAndHasNoCap) {
    play(
        {"stage-q-02",
         spawn_stage_list,
         {self, 0},
         Values{{mem.u32(0x8010E044), list}} + spawn_scene,
         {resident_actor_alloc, first}},
        {
            {"spawns all", {remembered_count, 20}, {}, allocations(true), {{remembered_count, 0}, {self.u32(0x0C), 0}}},
            {"an empty list", {{list.u8(0), 0xFF}, {remembered_count, 3}}, {}, {}, only({remembered_count, 0})},
        });
}

// The limit is tested before the position is copied: entry 15 is the one in mode 1, and its 11,
// 12, 13 must not reach 0x800BF810. The last slot used is the one at +0x0C + 4 * 14.
TEST(StageQSpawnList, FifteenAtMostAndNoPositionCopiedPastThem) {
    // Seventeen plain entries, the sixteenth one that copies its position.
    const Values scene{{mem.u32(0x8010E044 + 4), list},
                       fill(list, 16 * 17, 0),
                       {list.u8(16 * 15 + 10), 1},
                       {list.s16(16 * 15 + 4), {11, 12, 13}},
                       {list.u8(16 * 17), 0xFF}};
    const std::vector<Call> fifteen(15, Call{resident_actor_alloc});
    play({"stage-q-01", spawn_stage_list, {self, 1}, scene, {resident_actor_alloc, first}},
         {{"capped",
           {},
           {},
           Calls(fifteen.data(), fifteen.size()),
           {{remembered_count, 15}, {self.u32(0x0C + 4 * 14), first}, {progress_800BF810, {0, 0, 0}}}}});
}

// Nine channels: each has a countdown byte at 0x8010E5FC + i and a 12-byte entry at 0x8010E0DC + 12 * i.
constexpr Record rect_anim_countdown{0x8010E5FC}, last{0x8010E0DC + 12 * 8}, sequence = record(11);
constexpr Address frames = 0x80150000;

// A sequence holds pairs of a frame number and a duration, and the channel's pointer moves on by 2
// once a pair is used. The lowered countdown is judged as a signed byte, so 129 becomes 128, reads
// as -128 and counts as run out. A 255 is a marker whose second byte says how far to go back: from
// offset 4 back by 4 to the start, within the same call.
TEST(StageQRectangleAnimation, StepsItsNineChannels) {
    const Values scene{
        fill(rect_anim_countdown, 9, 2), {last.u32(0), {sequence, frames, xy(320, 497)}}, {sequence.u8(0), {3, 9}}};
    // A frame is 32 bytes, one row of 16 halfwords, so frame 3 starts at 3 * 32 = 96. The
    // rectangle takes its corner from the channel's entry and has a fixed size of 16 by 1.
    const Calls handed_on{{resident_80081218, halves({320, 497, 16, 1}), frames + 96, frames, rect_anim_countdown + 8}};
    play({"stage-q-02", animate_palettes, {1}, scene},
         {
             {"reset", {a0, 0}, {}, {}, only(fill(rect_anim_countdown, 9, 0))},
             {"counts down", {}, {}, {}, only(fill(rect_anim_countdown, 9, 1))},
             {"hands the next frame on",
              {rect_anim_countdown.u8(8), 1},
              {},
              handed_on,
              {{rect_anim_countdown.u8(8), 9}, {last.u32(0), sequence + 2}}},
             {"a count past 128 moves on at once",
              {rect_anim_countdown.u8(8), 129},
              {},
              handed_on,
              {{rect_anim_countdown.u8(8), 9}}},
             {"a loop marker leads back",
              {{rect_anim_countdown.u8(8), 1}, {last.u32(0), sequence + 4}, {sequence.u8(4), {255, 4}}},
              {},
              handed_on,
              {{rect_anim_countdown.u8(8), 9}, {last.u32(0), sequence + 2}}},
         });
}

// The reset leaves every countdown at 0, and lowering that gives -1, so the very next step moves
// all nine channels at once. Each then holds the duration 1 from its pair.
TEST(StageQRectangleAnimation, AfterAResetEveryChannelSteps) {
    Machine machine("stage-q-01");
    machine.given({fill(rect_anim_countdown, 9, 5), {sequence.u8(0), {0, 1}}});
    for (int i = 0; i < 9; ++i) machine.given({{mem.u32(0x8010E0DC + 12 * i), {sequence, frames}}});
    machine.call(animate_palettes, 0);
    machine.call(animate_palettes, 1);
    EXPECT_EQ(machine.count(resident_80081218), 9);
    EXPECT_THAT(
        machine,
        Holds({{mem.u32(0x8010E0DC), sequence + 2}, {last.u32(0), sequence + 2}, fill(rect_anim_countdown, 9, 1)}));
}

}  // namespace
}  // namespace test
