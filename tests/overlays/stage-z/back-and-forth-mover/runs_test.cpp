/*
 * Checks one run of the mover along z: how it starts, what a frame of it does, how its speed
 * changes and how it stops, and then the first sequence played after a hand-over. The routine move
 * picks a direction and draws the countdowns at step 0; at step 1 it applies hops, obstacles and y
 * movement and then asks control_speed for the new speed magnitude. A nonzero answer from
 * control_speed ends the run and returns the mover to phase 0. Both routines share the direction,
 * the magnitude and the y speed, in which a nonzero value marks a hop.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), result_record = record(1), main_actor{0x800E7E80};
constexpr Address control_speed = 0x80113468, move = 0x801136A8, play_first_sequence = 0x80113A6C;
constexpr Address resident_rand = 0x8009A450, resident_800416A8 = 0x800416A8, resident_80041718 = 0x80041718,
                  resident_8004130C = 0x8004130C, resident_8004766C = 0x8004766C, resident_80041A1C = 0x80041A1C,
                  resident_80041938 = 0x80041938, resident_8003116C = 0x8003116C, resident_80040D68 = 0x80040D68;
// speed_magnitude carries no sign. Direction 0 runs towards higher z and 1 towards lower z, and
// move derives the signed speed from the two, so changing just one of them alters the next frame's
// speed.
constexpr Place phase = self.u8(5), phase_step = self.u8(6), flags_0B = self.u8(0xB), phase_countdown = self.s16(0x40),
                hop_countdown = self.s16(0x42), speed = self.s16(0x44), current_entry = self.u8(0x46),
                y_speed = self.s16(0x4A), y_acceleration = self.s16(0x50), speed_magnitude = self.s16(0x52),
                obstacle_bits = self.u8(0x5F), direction = self.u8(0xBE), z = self.s16(0x36),
                sequence_progress = self.u8(0x70), scratch_1F80017C = mem.u16(0x1F80017C),
                object_gate_byte = mem.u8(0x1F800137);

TEST(BackAndForthMoverRun, StartsARun) {
    // These three draws feed the two countdowns. Between the turn lines one more draw comes first,
    // for the direction, so those cases answer four in order.
    const Calls draws{resident_rand, resident_rand, resident_rand};
    const Calls switched{{resident_800416A8, self, 14, 0x80140F7C}, {resident_80041718, self, 30, 4}};
    // At z 5050 or below the run must go up and from 5400 on it must go down; in between, from
    // 5051 to 5399, the first draw decides, 1 for down and 0 for up. The draws 1, 5, 7 give a
    // countdown of 65 and a hop after 16 frames, while 0, 3, 2 give 33 and 0, which means no hop.
    // Cases that give current_entry 30 expect no entry switch.
    play({"stage-z", move, {self}, {}, {{resident_rand, {1, 5, 7}}}},
         {{"below the low turn line",
           {z, 5050},
           {},
           {{resident_8004130C, self, 0}, switched, draws},
           only({{direction, 0},
                 {speed_magnitude, 6656},
                 {speed, 6656},
                 {phase_countdown, 65},
                 {hop_countdown, 16},
                 {y_speed, 0},
                 {phase_step, 1}})},
          {.name = "at the high turn line",
           .given = {{z, 5400}, {current_entry, 30}},
           .answers = {{resident_rand, {0, 3, 2}}},
           .calls = {{resident_8004130C, self, 0}, draws},
           .holds = only({{direction, 1},
                          {speed_magnitude, 6656},
                          {speed, -6656},
                          {phase_countdown, 33},
                          {hop_countdown, 0},
                          {phase_step, 1}}),
           .accesses = {load(object_gate_byte), load(mem.u8(0x800BF809)), load(phase_step), load(z, 5400),
                        store(direction, 1), etc}},
          {"between the turn lines, by resident_rand",
           {{z, 5051}, {current_entry, 30}},
           {{resident_rand, {1, 0, 0, 0}}},
           {resident_rand, resident_8004130C, draws},
           {{direction, 1}}},
          {"at 5399",
           {{z, 5399}, {current_entry, 30}},
           {{resident_rand, 0}},
           {resident_rand, resident_8004130C, draws},
           {{direction, 0}}},
          {"the object gate byte set", {object_gate_byte, 1}, {}, {}, only()},
          {"progress byte 0x800BF809 set", {mem.u8(0x800BF809), 1}, {}, {}, only()},
          {"another step", {phase_step, 2}, {}, {}, only()}});
}

TEST(BackAndForthMoverRun, RunsHopsAndTouchesDown) {
    const Values running{{phase_step, 1}, {phase_countdown, 10}, {current_entry, 30}};
    // control_speed comes last because it works on the countdown that this frame has already
    // lowered, and its answer decides whether resident_8004130C follows.
    const Calls frame_calls{{resident_8004766C, self},
                            {resident_80041A1C, self, 1},
                            {resident_80041938, self, 0, 96},
                            {control_speed, self}};
    // The last argument of resident_80041938 is the difference of these halves, 224 - 128 = 96.
    const Values halves_84_86{self.s16(0x84), {128, 224}};
    // A frame moves y by the old y speed shifted left by 8 and only then adds the acceleration: a
    // hop starts at -16512, moves y by -16512 << 8 and leaves -15616. The sum is capped at 14976.
    // If it comes to 0, as in -300 + 300, 1 is stored, because 0 would read as standing on the
    // ground. Touching down needs +0x29 set and a positive y speed, so a hop is not cut off while
    // still rising. On landing +0x0B keeps bit 6, gains bit 7 and loses the rest: 0x41 becomes
    // 0xC0.
    play(
        {"stage-z", move, {self}, {running, halves_84_86}},
        {{.name = "runs on",
          .given = {{speed_magnitude, 7000}, {self.s32(0x30), 0x10000}},
          .calls = {frame_calls, {resident_8004130C, self, 0, with({speed, 7000})}},
          .holds = only({{phase_countdown, 9}, {speed, 7000}}),
          .accesses = {etc, resident_80041A1C, load(self.s16(0x86)), load(self.s16(0x84)), resident_80041938, etc}},
         {.name = "runs back",
          .given = {{speed_magnitude, 7000}, {direction, 1}},
          .calls = {etc},
          .holds = {speed, -7000}},
         {.name = "the run ends",
          .answers = {control_speed, 1},
          .calls = {frame_calls},
          .holds = only({{phase_countdown, 9}, {phase, 0}})},
         {.name = "a hop starts",
          .given = {{hop_countdown, 1}, {flags_0B, 0xC1}},
          .calls = {{resident_800416A8, self, -1, 0}, {resident_80041718, self, 20, 4}, frame_calls, resident_8004130C},
          .holds = only({{phase_countdown, 9},
                         {hop_countdown, 0},
                         {y_speed, -16512 + 896},
                         {y_acceleration, 896},
                         {flags_0B, 0x01},
                         {self.s32(0x30), -16512 << 8}}),
          .accesses = {etc, load(phase_countdown, 10), store(phase_countdown, 9), load(hop_countdown, 1),
                       store(hop_countdown, 0), store(y_speed), etc}},
         {.name = "touches down",
          .given = {{y_speed, 300}, {self.u8(0x29), 1}, {flags_0B, 0x41}, {current_entry, 0}},
          .calls = {{resident_8004766C, self},
                    resident_80041A1C,
                    resident_80041938,
                    {resident_800416A8, self, 14, 0x80140F7C},
                    {resident_80041718, self, 30, 0},
                    control_speed,
                    resident_8004130C},
          .holds = only({{phase_countdown, 9}, {y_speed, 0}, {flags_0B, 0xC0}, {self.s32(0x30), 300 << 8}})},
         {"byte +0x29 set with a negative y speed",
          {{y_speed, -300}, {y_acceleration, 300}, {self.u8(0x29), 1}},
          {},
          {etc},
          {y_speed, 1}},
         {"the y speed stops at its limit", {{y_speed, 14976}, {y_acceleration, 896}}, {}, {etc}, {y_speed, 14976}},
         {"the y speed grows", {{y_speed, 14000}, {y_acceleration, 896}}, {}, {etc}, {y_speed, 14896}}});
}

TEST(BackAndForthMoverRun, StopsAgainstAnObstacle) {
    const Values running{{phase_step, 1}, {phase_countdown, 10}, {speed_magnitude, 5000}};
    // Bit 1 of +0x5F has to be set for a stop, and with bits 3 a negative speed runs on. On the
    // ground the mover goes to phase 1 at step 1, not step 0, because step 0 would replace the 16
    // frames stored here with 20. In a hop it stays in its phase with magnitude and countdown at
    // 0, so the hop can finish first. Both stops skip control_speed.
    play({"stage-z", move, {self}, running},
         {{.name = "bits 3 at a positive speed",
           .given = {{obstacle_bits, 3}, {speed, 5}},
           .calls = {resident_8004766C,
                     resident_80041A1C,
                     resident_80041938,
                     {resident_800416A8, self, 14, 0x80140F7C},
                     {resident_80041718, self, 36, 4}},
           .holds = {{speed, 0}, {speed_magnitude, 0}, {phase_countdown, 16}, {phase, 1}, {phase_step, 1}}},
          {.name = "bits 2 at speed 0 in a hop",
           .given = {{obstacle_bits, 0x12}, {speed, 0}, {y_speed, -100}},
           .calls = {resident_8004766C, resident_80041A1C, resident_80041938},
           .holds = {{speed, 0}, {speed_magnitude, 0}, {phase_countdown, 0}, {phase_step, 1}}},
          {"bits 3 at a negative speed",
           {{obstacle_bits, 3}, {speed, -5}},
           {},
           {resident_8004766C, resident_80041A1C, resident_80041938, control_speed, resident_8004130C}},
          {"bits 1",
           {{obstacle_bits, 1}, {speed, 5}},
           {},
           {resident_8004766C, resident_80041A1C, resident_80041938, control_speed, resident_8004130C}}});
}

TEST(BackAndForthMoverRun, KeepsItsSpeed) {
    // A row lists the inputs first and then, from result on, what control_speed must answer and
    // leave. k is the time left that is passed as its second argument.
    struct Case {
        const char* name;
        u8 direction;
        s16 z, k, speed_magnitude, y_speed;
        u8 scratch_value;
        s32 result;
        s16 new_z, new_magnitude;
        u8 new_direction;
        bool calls_8003116C;
    };
    // Speeding up adds 96 with a ceiling of 7680, so 7600 gives 7680, not 7696; braking takes off
    // 640. Braking starts past the turn line for the current direction or when k is 0. Once the
    // magnitude reaches 0, time left means a turn with a fresh 6656, and no time left ends the run
    // with answer 1, unless a hop is under way. Running up, z 5800 is pulled back to 5700; running
    // down, 4700 is pulled up to 4750.
    for (const Case& c : std::initializer_list<Case>{
             {"accelerates", 0, 5000, 5, 7000, 0, 0, 0, 5000, 7096, 0, false},
             {"up to the speed limit", 0, 5000, 5, 7600, 0, 0, 0, 5000, 7680, 0, false},
             {"past the turn line it brakes", 0, 5400, 5, 7000, 0, 1, 0, 5400, 6360, 0, false},
             {"at the limit", 0, 5800, 5, 7000, 0, 1, 0, 5700, 6360, 0, false},
             {"back short of the turn line", 1, 5051, 5, 7000, 0, 0, 0, 5051, 7096, 1, false},
             {"back past the limit", 1, 4700, 5, 7000, 0, 1, 0, 4750, 6360, 1, false},
             {"no time left brakes", 0, 5000, 0, 7000, 0, 0, 0, 5000, 6360, 0, true},
             {"braking in a hop", 0, 5400, 5, 7000, 50, 0, 0, 5400, 6360, 0, false},
             {"turns", 0, 5400, 5, 640, 0, 1, 0, 5400, 6656, 1, false},
             {"finishes", 0, 5400, 0, 640, 0, 1, 1, 5400, 0, 0, false},
             {"stays in a hop", 0, 5400, 0, 100, 50, 1, 0, 5400, 0, 0, false},
         }) {
        // A new machine for each row keeps one row's stores from reaching the next.
        Machine machine("stage-z");
        // The halves 10 and 30 at +0x84 differ by 20, which makes their part in the computed
        // height easy to tell from the 8 at +0x32.
        machine
            .given({{direction, c.direction},
                    {z, c.z},
                    {speed_magnitude, c.speed_magnitude},
                    {y_speed, c.y_speed},
                    {scratch_1F80017C, c.scratch_value},
                    {self.s16(0x84), {10, 30}},
                    {self.s16(0x2E), 7},
                    {self.s16(0x32), 8},
                    {current_entry, 30}})
            .answer(resident_8003116C, result_record);
        EXPECT_EQ(machine.call(control_speed, self, c.k), c.result) << c.name;
        EXPECT_THAT(machine, Holds({{z, c.new_z}, {speed_magnitude, c.new_magnitude}, {direction, c.new_direction}}))
            << c.name;
        // Of these rows, the call belongs to the one that brakes with y speed 0 and a scratch
        // value of 0. The row that brakes in a hop has the same scratch value and must not make
        // it.
        EXPECT_EQ(machine.count(resident_8003116C), c.calls_8003116C ? 1u : 0u) << c.name;
        if (c.calls_8003116C) {
            // The second argument points to a block on the stack whose halves at +2, +6 and +10
            // mirror the object's +0x2E, +0x32 and +0x36. The first of them must be filled in
            // before the call.
            EXPECT_THAT(machine, Called({{resident_8003116C, 0, frame(40) + 16, -90, with({frame(40).u16(18), 7})},
                                         {resident_800416A8, self, 14, 0x80140F7C},
                                         {resident_80041718, self, 31, 8}}));
            // The height is 8 + (30 - 10) = 28. The 0x80 goes into the record that
            // resident_8003116C answers, so it can be stored only after that call.
            EXPECT_THAT(machine,
                        Holds({{frame(40).u16(22), 28}, {frame(40).u16(26), 5000}, {result_record.u8(0x28), 0x80}}));
            EXPECT_THAT(machine, Accessed({etc, load(self.s16(0x2E)), load(self.s16(0x32)), load(self.s16(0x86)),
                                           load(self.s16(0x84)), load(z), resident_8003116C, etc}));
        }
    }
}

TEST(BackAndForthMoverFirstSequence, MovesInYPlaysAndHolds) {
    constexpr Place ref_y = mem.u16(0x1F800162), ref_z = mem.u16(0x1F800164), progress_800BFA07 = mem.u8(0x800BFA07);
    // The table covers steps 0 to 4, and step 5 is expected to do nothing. Entry 36 is current
    // throughout, and no case expects an entry switch.
    const Values steps{{mem.u32(0x80109814), {0x80113AAC, 0x80113B54, 0x80113B84, 0x80113BD0, 0x80113C64}},
                       {current_entry, 36}};
    // Unlike a run, step 0 accelerates before it moves: 100 + 896 = 996, and y moves by 996 << 8.
    // Holding keeps the sum of ref_z and ref_y as a halfword, 3 + 0xFFFF giving 2, and ends when
    // that sum changes or the countdown from 90 reaches 0; both lead to phase 2 at step 0. The
    // halfword 0x8601 is tested before the countdown is lowered and wins over both, leading to
    // phase 4. Each start of a descriptor puts 2 in +0x70, so the next step does not take the old
    // 255 for its own end.
    play({"stage-z", play_first_sequence, {self}, steps},
         {{.name = "moves in y",
           .given = {{y_speed, 100}, {y_acceleration, 896}, {self.s16(0x84), {0, 96}}},
           .calls = {{resident_8004766C, self}, {resident_80041938, self, 0, 96}},
           .holds = only({{y_speed, 996}, {self.s32(0x30), 996 << 8}})},
          {.name = "touches down",
           .given = {{self.u8(0x29), 1}, {y_speed, 100}, {flags_0B, 0x3F}},
           .calls = {resident_8004766C, resident_80041938},
           .holds = only({{y_speed, 0}, {flags_0B, 0x80}, {phase_step, 1}, {self.s32(0x30), 100 << 8}})},
          {"waits for the main actor", {phase_step, 1}, {}, {}, only()},
          {"starts the first descriptor",
           {{phase_step, 1}, {main_actor.u8(0x29), 1}},
           {},
           {{resident_80040D68, self, 0x8013C548}},
           only({{sequence_progress, 2}, {phase_step, 2}})},
          {"then the second",
           {{phase_step, 2}, {sequence_progress, 255}},
           {},
           {{resident_80040D68, self, 0x8013C570}},
           only({{sequence_progress, 2}, {phase_step, 3}})},
          {"or the other second one",
           {{phase_step, 2}, {sequence_progress, 255}, {mem.u8(0x800BF91D), 1}},
           {},
           {{resident_80040D68, self, 0x8013C5C8}}},
          {.name = "starts holding",
           .given = {{phase_step, 3}, {sequence_progress, 255}, {ref_y, 0xFFFF}, {ref_z, 3}},
           .calls = {},
           .holds = only({{self.u8(0xC), 9},
                          {self.s16(0x4E), 2},
                          {phase_countdown, 90},
                          {progress_800BFA07, 0x20},
                          {phase_step, 4}}),
           .accesses = {etc, store(self.u8(0xC)), load(ref_z), load(ref_y), store(self.s16(0x4E), 2), etc}},
          {.name = "holds",
           .given = {{phase_step, 4}, {phase_countdown, 5}, {self.s16(0x4E), 2}, {ref_y, 0xFFFF}, {ref_z, 3}},
           .calls = {},
           .holds = only({phase_countdown, 4}),
           .accesses = {etc, store(phase_countdown, 4), load(ref_z), load(ref_y), load(self.s16(0x4E)), etc}},
          {.name = "the ref_position sum changed",
           .given = {{phase_step, 4}, {phase_countdown, 5}, {self.s16(0x4E), 2}, {progress_800BFA07, 0x21}},
           .holds = only({{phase_countdown, 4},
                          {self.u8(0xC), 2},
                          {self.s16(0x4E), 0},
                          {phase_step, 0},
                          {phase, 2},
                          {progress_800BFA07, 0x01}})},
          {.name = "held long enough",
           .given = {{phase_step, 4}, {phase_countdown, 1}},
           .holds = only({{phase_countdown, 0}, {self.u8(0xC), 2}, {phase_step, 0}, {phase, 2}})},
          {.name = "0x8601 at 0x800BF80A leaves to the final sequence",
           .given = {{phase_step, 4}, {phase_countdown, 1}, {mem.u16(0x800BF80A), 0x8601}, {self.s16(0x4E), 2}},
           .calls = {{0x80042354, 1, 3}},
           .holds = only({{self.u8(0xC), 9}, {self.s16(0x4E), 0}, {phase_step, 0}, {phase, 4}})},
          {"step 5", {phase_step, 5}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
