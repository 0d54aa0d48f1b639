/*
 * Checks the leap routine at 0x8010A33C: launch, rise, turn, fall, then a bob or a rest. Rows give
 * the state at +7, run one call and expect the next state, with the speed already changed for the
 * next step. Later tests cover the point sent out while resting, the order of memory accesses, the
 * same routine in stage L and the wrapper around this one.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80058304 = 0x80058304, resident_8003116C = 0x8003116C, resident_800312D4 = 0x800312D4;
// One 4-byte word per state, so state 1 loads steps + 4. States 0 to 6 have a word; state 7 is
// past the bound and only gets its flag worked out.
constexpr Address steps = 0x80108FA0;
constexpr Place leap_state = self.u8(7), fine_y = self.s32(0x30), y = self.s16(0x32), launch_parameter = self.u16(0x4A),
                speed = self.s16(0x50), clearance_flag = self.u8(0x148), surface_level = mem.s16(0x1F80019E),
                area_number = mem.u8(0x800BF870), pacing_counter = mem.u16(0x1F80017C);

// The one table that the routine's transitions fit: the fall's entry twice.
const Values table{
    {mem.u32(steps), {0x8010A3AC, 0x8010A418, 0x8010A454, 0x8010A4A4, 0x8010A4A4, 0x8010A5B4, 0x8010A5F8}},
    {surface_level, 100},
    {area_number, 3}};

Values at(int whole_y) { return {{fine_y, whole_y * 65536}}; }

TEST(Leap, LaunchesWithASpeedFromItsLaunchParameter) {
    const auto launch = [](const char* name, int given, int launch_speed) {
        // The call that launches also makes the first rise step: y gains the full launch speed,
        // and the speed is stored 384 less. A launch at 6656 lifts y from 200 to 226 and leaves
        // 6272.
        const int rise = launch_speed - 384;
        return Row{name,
                   {{leap_state, 0}, {launch_parameter, given}, at(200)},
                   {},
                   {{resident_80058304, self, 2}},
                   {{leap_state, 1}, {speed, rise}, {fine_y, 200 * 65536 + launch_speed * 256}, {clearance_flag, 1}},
                   1};
    };
    // The difference from 12800 is taken as a signed 16-bit number before it is limited and
    // halved. 45567 gives 32767 and so the fastest launch; 45568 gives 32768, which wraps to
    // -32768 and launches at 5120.
    play({"stage-d-09", 0x8010A33C, {self, 0}, table}, {
                                                           launch("the fastest launch", 12800 + 3072, 6656),
                                                           launch("the fastest launch beyond", 45567, 6656),
                                                           launch("half a unit", 12801, 5120),
                                                           launch("below the base", 12799, 5120),
                                                           launch("negative", 45568, 5120),
                                                       });
}

TEST(Leap, RisesFallsAndLands) {
    const Values resting{{leap_state, 6}, {speed, 0}};
    // The change in speed depends on the state: -384 in the rise, 384 in state 3, 128 in state 4
    // and in the bob. So 1408 + 128 reaches 1536 and ends the bob, while 3967 + 128 = 4095 stays
    // under the 4096 cap. The rest depth is 20, or 10 with +0x17E at -1, which puts the rest
    // height at 90. In the last row 201 halves to 100, and 200 - 100 is level with the surface,
    // not above it.
    play({"stage-d-09", 0x8010A33C, {self, 0}, table},
         {
             {"does nothing with bit 0 of +0x145 set", {{self.u8(0x145), 1}, {leap_state, 1}}, {}, {}, only(), 1},
             {"rise runs out", {{leap_state, 1}, {speed, 384}, at(0)}, {}, {}, {{leap_state, 2}, {speed, 0}}},
             {"apex",
              {{leap_state, 2}, {area_number, 14}, {speed, 0}, at(200)},
              {},
              {{resident_800312D4, 3853, self + 0x2C, -10}},
              {{leap_state, 3}, {speed, 384}}},
             {"fast fall", {{leap_state, 3}, {speed, 4000}, at(200)}, {}, {}, {{speed, 4096}, {leap_state, 3}}},
             {"slow fall", {{leap_state, 4}, {speed, 3967}, at(200)}, {}, {}, {{speed, 4095}}},
             {"lands on the rest height",
              {{leap_state, 4}, {speed, 0}, at(80), {area_number, 0}},
              {},
              {{resident_8003116C, 269, self + 0x2C, -10, with({y, 100})}},
              only({resting, {y, 80}, {clearance_flag, 0}})},
             {"the rest depth -10, and a bob",
              {{leap_state, 4}, {speed, 0}, at(90), {self.s16(0x17E), -1}, {self.u8(0x146), 1}, {area_number, 6}},
              {},
              {{resident_800312D4, 1796, self + 0x2C, -10}},
              {{leap_state, 5}, {y, 90}}},
             {"other areas make no landing call",
              {{leap_state, 4}, {speed, 0}, at(80), {area_number, 5}},
              {},
              {},
              {{y, 80}, {leap_state, 6}}},
             {"the bob ends at 1536", {{leap_state, 5}, {speed, 1408}}, {}, {}, {{leap_state, 4}, {speed, 0}}},
             {"no state", {{leap_state, 7}, at(200), {self.s16(0x62), 199}}, {}, {}, only({clearance_flag, 1})},
             {"level with half the clearance",
              {{leap_state, 7}, at(200), {self.s16(0x62), 201}},
              {},
              {},
              only({clearance_flag, 0})},
         });
}

TEST(Leap, PassesARearPointWhileItRests) {
    const Values resting{table, {leap_state, 6}, at(80), {self.s16(0x2E), 1000}, {self.s16(0x36), 2000}};
    const Calls rear_point{{0x80083F50, 2048},
                           {0x80083E80, 2048},
                           {resident_8003116C, 8,
                            points_to({{pointee.s16(2), 900}, {pointee.s16(6), 130}, {pointee.s16(10), 2000}}), -80}};
    // In the landing row, 4000 * 256 is 15.625 units, which would take y from 90 to 74.375; it is
    // set to 80 instead. The landing call comes before the rear point's calls.
    play({"stage-d-09", 0x8010A33C, {self, 0}, resting},
         {
             {"the pacing counter's low two bits at 0", {pacing_counter, 4}, {}, rear_point},
             {"its low two bits not 0", {pacing_counter, 2}, {}, {}},
             {"a1 set: its low three bits not 0", {{pacing_counter, 4}, {a1, 1}}, {}, {}},
             {"and on the call that lands",
              {{pacing_counter, 8}, {a1, 1}, at(90), {speed, 4000}, {area_number, 0}},
              {},
              {{resident_8003116C, 269}, rear_point},
              {{y, 80}, {speed, 0}, {leap_state, 6}}},
         });
}

// The state is read once for the bound and the table. Each step reads the speed once, changes y by it, and stores
// and tests the new speed from the register.
TEST(Leap, ReadsTheSpeedOncePerStep) {
    const auto moves = [](int new_speed) {
        return Accesses{load(speed), load(fine_y), store(fine_y), etc, store(speed, new_speed), load(surface_level)};
    };
    // States 3 and 4 share a table entry, so the fall loads the state again after moving y to
    // choose between 384 and 128. The clamp is a second store: 4000 + 384 = 4384 goes to memory
    // before 4096 replaces it, and code that stored only the final speed would fail the row.
    play(
        {"stage-d-09", 0x8010A33C, {self, 0}, table},
        {
            {.name = "rise",
             .given = {{leap_state, 1}, {speed, 1000}, at(0)},
             .accesses = {load(self.u8(0x145)), load(self.s16(0x17E)), load(leap_state), load(mem.u32(steps + 4)),
                          load(speed), load(fine_y), store(fine_y), store(speed, 616), load(self.s16(0x62)), etc}},
            {.name = "fall", .given = {{leap_state, 4}, {speed, 100}, at(200)}, .accesses = {etc, moves(228), etc}},
            {.name = "fall clamped",
             .given = {{leap_state, 3}, {speed, 4000}, at(200)},
             .accesses = {etc, load(speed), load(fine_y), store(fine_y), load(leap_state), store(speed, 4384),
                          store(speed, 4096), load(surface_level), etc}},
            {.name = "bob",
             .given = {{leap_state, 5}, {speed, 100}},
             .accesses = {etc, load(speed), load(fine_y), store(fine_y), store(speed, 228), load(self.s16(0x62)), etc}},
            {.name = "rest",
             .given = {{leap_state, 6}, {speed, 100}, at(200), {pacing_counter, 1}},
             .accesses = {etc, load(speed), load(fine_y), store(fine_y), store(speed, 356), load(surface_level), etc}},
        });
}

TEST(Leap, StandsTheSameInStageL) {
    // The routine lies 0x32C above the one in stage-d-09, and so does its first step: 0x8010A6D8
    // against 0x8010A3AC. A launch needs only state 0's table word, and a parameter of 0 is below
    // 12800, so it gives 5120.
    play({"stage-l-01",
          0x8010A668,
          {self, 0},
          {{mem.u32(0x80108FC0), 0x8010A6D8}, {leap_state, 0}, {launch_parameter, 0}}},
         {{"launch", {}, {}, {{resident_80058304, self, 2}}, {{leap_state, 1}, {speed, 5120 - 384}}}});
}

TEST(Leap, IsWrappedBetweenTwoResidentCalls) {
    // The second argument 7 must reach the leap unchanged, because the leap picks its rear point's
    // pacing by it. The result 5 is the answer of the last call, not the leap's.
    play({"stage-d-09", 0x8010C89C, {self, 7}}, {{"wrapped",
                                                  {},
                                                  {{0x80055D5C, 5}},
                                                  {{0x80056B48, self, 1}, {0x8010A33C, self, 7}, {0x80055D5C, self}},
                                                  only(),
                                                  5}});
}

}  // namespace
}  // namespace test
