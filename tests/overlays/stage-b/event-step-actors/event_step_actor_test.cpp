/*
 * Runs overlay routines at fixed addresses on an actor record, then checks the calls they make and
 * the memory they leave. The routine at 0x80137748 sets the actor up and afterwards picks a worker
 * by the byte at +3. Both workers step worker_state as event_step advances and finish in state 6,
 * which calls an idle loop that cycles through five states of its own. Case lists check one call
 * at a time, while the Machine runs keep memory between calls, because hops and idle cycles show
 * only over many frames.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_80076D68 = 0x80076D68,
                  resident_80074590 = 0x80074590;
constexpr Address resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address first_worker = 0x80137108, first_idle_loop = 0x80136F24, second_worker = 0x80137514,
                  second_idle_loop = 0x80137378;

// The state bytes nest: main_state 1 calls a worker, worker_state 6 calls that worker's idle loop,
// and idle_loop_state counts inside the loop. A case must set the outer byte to reach code that
// depends on an inner one.
constexpr Place main_state = self.u8(4), worker_state = self.u8(5), idle_loop_state = self.u8(6),
                probe_byte = self.u8(0x18), probe_switch = self.u8(0xBF);
// y and z are the upper halves of the 32-bit fixed-point words at +0x30 and +0x34. A word of
// 0x64000 at +0x34 therefore reads as z 6, with a quarter left in the lower half.
constexpr Place y = self.s16(0x32), z = self.s16(0x36), countdown = self.s16(0x40), tilt = self.s16(0x54);
// heading is the halfword right after tilt, so a two-value list on tilt covers both: {448, 3072}
// means tilt 448 and heading 3072.
constexpr Place heading = self.s16(0x56), event_step = mem.u8(0x800BF9BB), frame_tick = mem.u16(0x1F80017C);

// Jump tables, in order, of the first idle loop, first worker, second idle loop and second worker,
// as the targets' address ranges show. The idle loops have five entries and the workers seven, for
// states 0 to 6, so worker_state 7 in a case below lies past the table.
const Values tables = {
    {mem.u32(0x8010A2FC), {0x80136F5C, 0x80136F74, 0x80136FE8, 0x80137044, 0x801370AC}},
    {mem.u32(0x8010A314), {0x80137148, 0x801371B4, 0x8013720C, 0x80137244, 0x801372A8, 0x801372D4, 0x80137344}},
    {mem.u32(0x8010A334), {0x801373B0, 0x801373D0, 0x80137414, 0x80137478, 0x801374C8}},
    {mem.u32(0x8010A34C), {0x80137554, 0x801375D4, 0x80137614, 0x8013765C, 0x80137690, 0x801376CC, 0x80137714}}};

// Both workers and both idle loops pass the same table address, so the index alone tells one
// expected call from another.
Calls table_call(int index) { return {{resident_80077C40, self, 0x80145910, index}}; }
Calls call_80074590(int number) { return {{resident_80074590, number, 0, -20}}; }

// When resident_800519E0 answers nonzero nothing is stored, so main_state stays 0 and the next
// call tries again. In main state 1 the byte at +3 picks the worker; a value such as 5 picks none,
// yet the two closing calls still run.
TEST(EventStepActor, SetsUpAndRunsItsWorker) {
    // The words 38 and 39 differ so that a case can tell which one is passed to resident_800519E0
    // and which one lands at +0x3C. The nonzero angles and probe_switch make their clearing
    // visible.
    play({"stage-b-09", 0x80137748, {self}, {{mem.u32(0x800ECFF0), {38, 39}}, {tilt, {1, 2, 3}}, {probe_switch, 1}}},
         {
             {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             {"set up",
              {},
              {},
              {{resident_800519E0, self, 5, 38, 0x80143E78}, table_call(0)},
              only({{main_state, 1}, {self.u32(0x3C), 39}, {tilt, {0, 0, 0}}, {probe_switch, 0}})},
             {.name = "reads its main state before it clears the angles",
              .accesses = {etc, resident_80077C40, load(main_state), store(tilt, 0), etc, store(probe_switch, 0),
                           store(main_state, 1)}},
             {"first variant",
              {main_state, 1},
              {},
              {{first_worker, self}, resident_80077E7C, resident_800518FC},
              only({self.u8(1), 1})},
             {"second variant",
              {{main_state, 1}, {self.u8(3), 1}},
              {},
              {{second_worker, self}, resident_80077E7C, resident_800518FC}},
             {"no worker", {{main_state, 1}, {self.u8(3), 5}}, {}, {resident_80077E7C, resident_800518FC}},
             {"state 3 runs only resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// State 0 looks at event_step once: 0 leads to state 1 and the full sequence, while a later value
// skips straight to state 6. State 1 then waits for exactly 2, so 3 leaves it waiting.
TEST(EventStepActor, FirstVariantFollowsEventStep) {
    // probe_switch starts at 1, which keeps resident_80076D68 out of the expected calls; the last
    // two cases clear it and the call appears. The reply 0x101 leaves 1 in probe_byte. In the hop
    // case y 100 is already past the floor of 90, since y grows downwards, and so state 3 ends.
    play({"stage-b-01",
          first_worker,
          {self},
          {tables, {probe_switch, 1}, {frame_tick, 8}, {y, 100}, {self.s16(0x4E), 7}}},
         {
             {"event_step 0", {}, {}, table_call(0), only({{worker_state, 1}, {tilt, -768}})},
             {"event_step past 0",
              {event_step, 2},
              {},
              table_call(4),
              only({{worker_state, 6}, {tilt, {448, 3072}}, {self.s16(0x4E), 0}})},
             {"only 2 leaves state 1", {{worker_state, 1}, {event_step, 3}}, {}, {}, only()},
             {"event_step 2",
              {{worker_state, 1}, {event_step, 2}},
              {},
              {table_call(3), call_80074590(151)},
              only({{worker_state, 2}, {tilt, {448, 1024}}})},
             {.name = "hops, and reads y before its floor",
              .given = {{worker_state, 3}, {self.s16(0x60), 90}},
              .accesses = {etc, store(self.u32(0x30)), load(y, 100), load(self.s16(0x60), 90), load(worker_state),
                           store(worker_state, 4), etc}},
             {"state 4", {worker_state, 4}, {}, table_call(1), only({{worker_state, 5}, {heading, 3072}})},
             {"the probe byte clear", {{worker_state, 5}, {event_step, 4}}, {}, {}, only()},
             {"leaves state 5",
              {{worker_state, 5}, {event_step, 4}, {probe_byte, 1}, {frame_tick, 16}},
              {},
              {table_call(2), call_80074590(150)},
              only({worker_state, 6})},
             {"runs its idle loop",
              {{worker_state, 6}, {probe_switch, 0}},
              {resident_80076D68, 0x101},
              {{first_idle_loop, self}, {resident_80076D68, self}},
              only({probe_byte, 1})},
             {"state 7", {{worker_state, 7}, {probe_switch, 0}}, {}, {resident_80076D68}},
         });

    // Follows one hop from state 2 to landing, with memory carried from call to call.
    Machine machine("stage-b-01");
    machine.given({tables, {worker_state, 2}, {event_step, 3}, {y, 100}});
    for (int frame = 0; frame <= 16; ++frame) machine.call(first_worker, self);
    // The figures fit a first call that sets the speed at +0x4A to -2048 and 16 calls that move by
    // speed / 256 and then add the 128 at +0x50. The moves sum to -17408 / 256 = -68, which takes
    // y from 100 to 32 just as the speed reaches 0.
    EXPECT_THAT(machine, Holds({{y, 32}, {self.s16(0x4A), 0}, {self.s16(0x50), 128}}));
    for (int frame = 17; frame < 29; ++frame) machine.call(first_worker, self);
    // Twelve more calls are not enough to land. The thirteenth is, so the fall is faster than the
    // rise: a steady step of 128 would bring y down by only 39 in 13 calls, not 68.
    EXPECT_EQ(machine[worker_state], 3);
    machine.call(first_worker, self);
    // y is exactly 100 again, the height the hop began at, so a landing leaves no drift.
    EXPECT_THAT(machine, Holds({{y, 100}, {worker_state, 4}}));
}

// The timed runs end when the countdown reaches -1, not 0: a countdown of 1 becomes 0 and the
// state stays. A start value of 16 thus lasts 17 calls, and the ending call still moves z by 6.25,
// for 106.25 in total.
TEST(EventStepActor, SecondVariantFollowsEventStep) {
    play({"stage-b-01", second_worker, {self}, {tables, {probe_switch, 1}, {y, 100}, {tilt, 9}}},
         {
             {"event_step 0",
              {},
              {},
              table_call(4),
              only({{worker_state, 1}, {tilt, {1856, 3072}}, {y, 20}, {z, -150}})},
             {"event_step past 0", {event_step, 1}, {}, table_call(2), only({{worker_state, 6}, {heading, 3072}})},
             {"event_step 2",
              {{worker_state, 1}, {event_step, 2}},
              {},
              table_call(3),
              only({{worker_state, 2}, {tilt, {0, 3072}}, {countdown, 8}})},
             {"a timed run",
              {{worker_state, 2}, {countdown, 1}},
              {},
              {},
              only({{countdown, 0}, {y, 110}, {self.u32(0x34), 0x64000}})},
             {"the first timed run ends", {worker_state, 2}, {}, {}, {{worker_state, 3}, {countdown, -1}}},
             {"event_step 3",
              {{worker_state, 3}, {event_step, 3}},
              {},
              table_call(1),
              only({{worker_state, 4}, {countdown, 16}})},
             {"the second timed run ends",
              {worker_state, 4},
              {},
              {},
              only({{worker_state, 5}, {countdown, -1}, {self.u32(0x34), 0x64000}})},
             {.name = "tests the countdown that it stored in the second timed run",
              .given = {worker_state, 4},
              .accesses = {etc, load(countdown), store(countdown, -1), load(self.u32(0x34)), store(self.u32(0x34)),
                           load(worker_state), store(worker_state, 5), etc}},
             {"leaves state 5",
              {{worker_state, 5}, {event_step, 4}, {probe_byte, 1}, {frame_tick, 0}},
              {},
              table_call(2),
              only({worker_state, 6})},
             {"runs its idle loop", {worker_state, 6}, {}, {{second_idle_loop, self}}},
         });
}

// Each loop must return y, z and tilt to 0 after its five states, otherwise the actor would drift
// a little further with every cycle.
TEST(EventStepActor, IdleCyclesEndWhereTheyBegan) {
    // One entry covers one idle state: how many calls it lasts, the calls made by its final frame,
    // and values that hold once it is over.
    struct StateRun {
        int frames;
        Calls last_calls;
        Values reached;
    };
    // One Machine serves the whole cycle, so each run starts from what the run before it left. The
    // modulo takes the state from 4 back to 0.
    const auto follow = [](Address idle, const std::vector<StateRun>& runs) {
        Machine machine("stage-b-01");
        machine.given({tables, {frame_tick, 8}});
        int next = 0;
        for (const StateRun& run : runs) {
            SCOPED_TRACE(next);
            for (int frame = 0; frame < run.frames; ++frame) machine.call(idle, self);
            EXPECT_THAT(machine, Called(run.last_calls));
            EXPECT_THAT(machine, Holds({run.reached, {idle_loop_state, ++next % 5}}));
        }
        EXPECT_THAT(machine, Holds({{y, 0}, {z, 0}, {tilt, 0}}));
    };
    follow(first_idle_loop, {{1, {}, {countdown, 30}},
                             {30, table_call(3), {{y, -120}, {z, 120}, {tilt, 480}}},
                             {30, {table_call(0), call_80074590(151)}, {probe_switch, 1}},
                             {10, table_call(2), {probe_switch, 0}},
                             {120, {}, {countdown, 30}}});
    // The moves cancel per frame as well. y goes -1 for 30 frames and -2 for 10, down to -50, then
    // +4 for 5 and +2 for 15, back to 0.
    follow(second_idle_loop, {{1, table_call(1), {countdown, 30}},
                              {30, {}, {{y, -30}, {z, -120}, {tilt, -240}}},
                              {10, table_call(2), {{y, -50}, {z, -160}, {tilt, -360}}},
                              {5, {}, {{y, -30}, {z, -120}, {tilt, -240}}},
                              {15, {}, {countdown, 0}}});

    // State 1 makes the 150 call when frame_tick & 7 is 0, and state 4 when frame_tick & 0xF is 0.
    // A tick of 8 therefore passes in state 1 but not in state 4, while 32 passes in both.
    play({"stage-b-01", first_idle_loop, {self}, {tables, {countdown, 9}, {frame_tick, 8}}},
         {
             {"call 150 every 8 frames in state 1", {idle_loop_state, 1}, {}, call_80074590(150)},
             {"frame_tick & 7 not 0", {{idle_loop_state, 2}, {frame_tick, 4}}, {}, {}},
             {"frame_tick & 0xF not 0 in state 4", {idle_loop_state, 4}, {}, {}},
             {"call 150 in state 4", {{idle_loop_state, 4}, {frame_tick, 32}}, {}, call_80074590(150)},
         });
}

}  // namespace
}  // namespace test
