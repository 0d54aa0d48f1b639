/*
 * Plays two stage H actor routines that copy a position from the actor whose address is held at
 * 0x1F80024C, and compares their writes and resident calls with expected rows. Each row picks a
 * state through lifecycle, byte +4 of the record. The trail also shifts the position into a
 * 32-entry history and fades its intensity once run_under_way reads 0, while the follower passes
 * the copy to a resident routine. A final loop repeats one trail step for two other stages at
 * their own addresses.
 */
#include <tuple>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a0 = record(0), state_actor = record(1);
constexpr Address trail = 0x80113E38, follower = 0x801148E0, resident_8007A624 = 0x8007A624,
                  resident_80031220 = 0x80031220;
constexpr Record history{0x801299D4};
constexpr Place lifecycle = record_a0.u8(4), byte_01 = record_a0.u8(1), intensity = record_a0.u8(5),
                run_under_way = mem.u8(0x1F800250), resident_800E7E7C = mem.u8(0x800E7E7C);

// The source halfwords sit four bytes apart, at +0x2E, +0x32 and +0x36, but arrive packed at
// +0x2C, +0x2E and +0x30.
const Values followed = {{mem.u32(0x1F80024C), state_actor},
                         {state_actor.u16(0x2E), 0x1234},
                         {state_actor.u16(0x32), 0xFEDC},
                         {state_actor.u16(0x36), 0x0042}};
const Values copied = {record_a0.u16(0x2C), {0x1234, 0xFEDC, 0x0042}};

Values entry(int i, u32 x, u32 y, u32 z, u32 flag) { return {history.u16(8 * i), {x, y, z, flag}}; }

TEST(Trail, FollowsTheStateActor) {
    // A row's own values win over the shared ones, so the second row's 0 in run_under_way takes it
    // from set-up straight to state 2. In the shift, old entry 30 lands in 31 and old entry 31
    // drops out. The fade rounds down before it is compared with 16: 34 gives 17 and stays in
    // state 2, 33 gives 16 and moves on to 3.
    play({"stage-h-01", trail, {record_a0}, {followed + Values{run_under_way, 1}}},
         {
             {"past the last state it still copies the position", {lifecycle, 4}, {}, {}, only(copied)},
             {"a run already over: set-up, one follow step and the fade in one call",
              {{lifecycle, 0}, {intensity, 0xEE}, {run_under_way, 0}},
              {},
              {},
              only({copied,
                    {lifecycle, 2},
                    {intensity, 31},
                    {byte_01, 1},
                    entry(0, 0x1234, 0xFEDC, 0x42, 1),
                    entry(1, 0x1234, 0xFEDC, 0x42, 0),
                    entry(31, 0x1234, 0xFEDC, 0x42, 0),
                    {history.u16(8 * 2), any},
                    fill(history + 16, 8 * 29, any)})},
             {"the history moves back by one and the newest comes first",
              {{lifecycle, 1},
               {intensity, 248},
               entry(0, 1, 2, 3, 1),
               entry(1, 4, 5, 6, 1),
               entry(30, 7, 8, 9, 1),
               entry(31, 10, 11, 12, 1)},
              {},
              {},
              only({copied,
                    {byte_01, 1},
                    entry(0, 0x1234, 0xFEDC, 0x42, 1),
                    entry(1, 1, 2, 3, 1),
                    entry(2, 4, 5, 6, 1),
                    entry(30, 0, 0, 0, 0),
                    entry(31, 7, 8, 9, 1)})},
             {"the fade halves",
              {{lifecycle, 2}, {intensity, 34}},
              {},
              {},
              only({copied, {byte_01, 1}, {intensity, 17}})},
             {"and ends at 16",
              {{lifecycle, 2}, {intensity, 33}},
              {},
              {},
              only({copied, {byte_01, 1}, {intensity, 16}, {lifecycle, 3}})},
             {"end call", {lifecycle, 3}, {}, {{resident_8007A624, record_a0}}, only(copied)},
         });
}

TEST(Trail, SettlesAt248AndFadesInFourCalls) {
    Machine machine("stage-h-01");
    machine.given(followed + Values{run_under_way, 1});
    for (int call = 0; call < 60; ++call) machine.call(trail, record_a0);
    EXPECT_EQ(machine[intensity], 248);
    machine.set(run_under_way, 0);
    machine.call(trail, record_a0);
    // The call just made only switches to state 2. The four counted calls then halve 248 to 124,
    // 62, 31 and 15, the first value not above 16. The limit of 10 ends the loop if the state
    // never changes.
    int fading = 0;
    while (machine[lifecycle] == 2 && fading < 10) machine.call(trail, record_a0), ++fading;
    EXPECT_EQ(fading, 4);
    EXPECT_EQ(machine[intensity], 15);
}

TEST(Follower, MakesItsResidentCallWhereTheStateActorIs) {
    // The third argument points at the copied position inside the record, so the copy has to come
    // before the call. The second row checks this by reading the three halfwords through the
    // pointer.
    const Call call_here = {resident_80031220, 0x1006, record_a0 + 0x2C, 0};
    play({"stage-h-01", follower, {record_a0}, {followed + Values{{run_under_way, 1}, {resident_800E7E7C, 16}}}},
         {
             {"set-up follows at once", {lifecycle, 0}, {}, {call_here}, only({copied, {lifecycle, 1}})},
             {"the call from 16 on",
              {lifecycle, 1},
              {},
              {{resident_80031220, 0x1006, points_to({pointee.u16(0), {0x1234, 0xFEDC, 0x42}}), 0}},
              only(copied)},
             {"below 16 only the copy", {{lifecycle, 1}, {resident_800E7E7C, 15}}, {}, {}, only(copied)},
             {"a run that is over ends it, after one more copy",
              {{lifecycle, 1}, {run_under_way, 0}},
              {},
              {call_here},
              only({copied, {lifecycle, 2}})},
             {"2 ends", {lifecycle, 2}, {}, {{resident_8007A624, record_a0}}, only()},
             {"3 ends", {lifecycle, 3}, {}, {{resident_8007A624, record_a0}}, only()},
             {"past the last state", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(Trail, KeepsEachOverlaysOwnHistory) {
    for (const auto& [modules, routine, table] :
         {std::tuple{"stage-j-01", 0x80112C50u, 0x80127984u}, std::tuple{"stage-l-01", 0x80112AECu, 0x80126F8Cu}}) {
        Machine machine(modules);
        machine.given(followed + Values{{run_under_way, 1}, {lifecycle, 1}});
        machine.call(routine, record_a0);
        // Only the newest entry and byte +1 are compared here; the shift and the fade are left to
        // the stage H rows.
        EXPECT_THAT(machine, Holds({{Record{table}.u16(0), {0x1234, 0xFEDC, 0x42, 1}}, {byte_01, 1}})) << modules;
    }
}

}  // namespace
}  // namespace test
