/*
 * Plays state routines of stages Z and T against tables of expected memory, calls and results. A
 * scene names a module, a routine address, its arguments and its starting memory; each row adds
 * its own bytes and answers and says what must follow. When the same place is given twice the
 * later value wins, which is how a row overrides its scene or a shared set of values. Two tests
 * keep one Machine across many calls instead, so that what one frame writes is what the next one
 * reads.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routines act on self; other is the record it points at or holds, and next is the record that
// takes its place when a grab moves on.
constexpr Record self = record(0), other = record(1), next = record(2);
// Several names share storage: step, hold_phase and sub_step are byte +7, contact_flag, flag_byte
// and byte_29 are +0x29, and +0x40 goes by four names. Giving two aliases in one row writes one
// place twice. A list given to a place also fills the places after it, so state with {0x20, 0, 8}
// covers +5, +6 and +7.
constexpr Place state = self.u8(5), sub_state = self.u8(6), step = self.u8(7), hold_phase = self.u8(7),
                sub_step = self.u8(7), contact_flag = self.u8(0x29), flag_byte = self.u8(0x29), byte_29 = self.u8(0x29),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), frame_counter_40 = self.s16(0x40),
                cycle_counter = self.s16(0x40), countdown = self.s16(0x40), half_40 = self.s16(0x40),
                speed = self.s16(0x44), vertical_speed = self.s16(0x4A), angle_58 = self.s16(0x58),
                half_58 = self.s16(0x58), side = self.u8(0x147), vertical_motion = self.u8(0x145),
                flags_177 = self.u8(0x177), grabbed_or_attached = self.u32(0x158);
// These sit at fixed addresses outside the records. Rows count on frame_tick being 0 unless they
// give it: in GrabTravel, button 0x40 expects a call to resident_80074590, and the same button at
// tick 2 expects none.
constexpr Place gate = mem.u8(0x1F800137), frame_tick = mem.u16(0x1F80017C), control_bits = mem.u16(0x800ECF54),
                pad_buttons = mem.u16(0x800E7E68);
// Calls to these addresses are answered by the test and not run. Where a row gives no answer it
// counts on 0 coming back, so a row that needs the other branch has to supply a nonzero one.
constexpr Address resident_object_change_state = 0x80054D14, resident_80074590 = 0x80074590,
                  resident_80076D68 = 0x80076D68, resident_80054198 = 0x80054198, resident_80056B48 = 0x80056B48,
                  resident_80055D5C = 0x80055D5C, resident_8005444C = 0x8005444C, resident_80056C00 = 0x80056C00,
                  resident_80056D44 = 0x80056D44, resident_800551C4 = 0x800551C4, resident_80055824 = 0x80055824,
                  resident_8005314C = 0x8005314C, resident_angle_approach = 0x800776F8, resident_rand = 0x8009A450;

// The bytes {1, 2} at 0x800BF816 take the flagged path, while {1, 1} leave the choice to byte_871.
// There 0, 2 and 3 put 4 into +4, 4 writes just the gate and +1, and 7 writes +1 alone. The row at
// 2 pairs it with byte_9C3 at 2 and expects 0x800 in +0x56.
TEST(Start, GoesByTheFlaggedPathOrByte871) {
    constexpr Place byte_871 = mem.u8(0x800BF871), byte_9C3 = mem.u8(0x800BF9C3), byte_19C = mem.u8(0x1F80019C);
    // The first group opens both the plain and the flagged path. The plain path has
    // resident_80055D5C between the two groups and the flagged one does not, so they are kept
    // apart. An entry that is a bare address, like 0x8010E5A8, names the call without stating its
    // arguments.
    const Calls first{{0x8006F0E4, self}, 0x8010E5A8},
        calls_80054198_80055284_change_state{
            {resident_80054198, self}, {0x80055284, self}, {resident_object_change_state, self, 2, 0}};
    // The list covers +4, +5 and +6. The row for byte_871 at 3 appends {0x29, 1} at +5, so it
    // expects 4, 0x29, 1 where the others expect 4, 0x21, 0.
    const Values byte_01_set{self.u8(1), 1}, gate_and_state_4_21_0{byte_01_set, {gate, 2}, {self.u8(4), {4, 0x21, 0}}};
    play({"stage-z-01", 0x8010F0F8, {self}, {{mem.u32(0x1F800138), other}, {mem.u8(0x800BF870), 5}}},
         {{"byte 0x800BF871 at 0",
           {{angle_58, 1}, {self.s16(0x142), 1}},
           {},
           {first, {resident_80055D5C, self}, calls_80054198_80055284_change_state, {0x8003315C, self}},
           only({gate_and_state_4_21_0, {angle_58, 0}, {self.s16(0x142), 0}})},
          {"byte 0x800BF871 at 3", {byte_871, 3}, {}, {etc}, only({gate_and_state_4_21_0, {state, {0x29, 1}}})},
          {"byte 0x800BF871 at 4 sets the gate", {byte_871, 4}, {}, {etc}, only({byte_01_set, {gate, 2}})},
          {"byte 0x800BF9C3 at 2",
           {{byte_871, 2}, {byte_9C3, 2}},
           {},
           {etc},
           only({gate_and_state_4_21_0, {self.s16(0x56), 0x800}})},
          {"byte 0x800BF871 at another value",
           {{byte_871, 7}, {byte_9C3, 3}, {mem.u8(0x800BF816), {1, 1}}},
           {},
           {etc},
           only(byte_01_set)},
          {"on the flagged path",
           {mem.u8(0x800BF816), {1, 2}},
           {},
           {first,
            calls_80054198_80055284_change_state,
            {0x8001CF2C, with({byte_19C, 3})},
            {0x80044BD4, 0x80110F38, 30, 0, 3},
            {0x80074F24, 5},
            0x8003315C},
           only({gate_and_state_4_21_0,
                 {self.u8(0x16B), 8},
                 {mem.u16(0x1F800210), 0xA81},
                 {self.u16(0x140), 0xA81},
                 {other.u16(0x4C), {3, 1}},
                 {mem.u8(0x800BF818), 2}})}});
}

// The nine words are the jump targets for steps 0 to 8, four bytes apart, so step 4 is read from
// 0x80109604. The gate starts at 2 so that the end of the script can be seen putting it back to 0.
const Values script{
    {mem.u32(0x801095F4),
     {0x8010F384, 0x8010F3C4, 0x8010F45C, 0x8010F4EC, 0x8010F57C, 0x8010F5FC, 0x8010F6B8, 0x8010F784, 0x8010F81C}},
    {mem.u32(0x1F800184), other},
    {other.s16(0x2E), 15403},
    {x, 15500},
    {y, -500},
    {gate, 2}};

// Plays the whole script on one machine, so each step starts from the position and counters the
// step before it left. The eight listed steps take 100 frames together, and step 8 takes 15 more.
TEST(ScriptedMoveSequence, GoesThereAndBack) {
    Machine machine("stage-z-01");
    // The two answers are used up one per call: the turn in step 4 is not finished by 0x100 and is
    // finished by 0x200, which is why that step lasts two frames.
    machine.given({script, {self.u16(0x140), 0xE00}}).answer(resident_angle_approach, {0x100, 0x200});
    // frames is the number of calls until the step byte changes; the other fields are the values
    // that must stand in memory right after that last call.
    struct ScriptStep {
        int frames, x, y, half_1AE;
    };
    // The walks fit a pace of 10 a frame with a shorter last move: 15500 to 15353 is 147 units in
    // 15 frames, and 15353 to 15186 is 167 in 17. The 47 frames of step 6 fit a wait of 30
    // followed by the same 17 frames back to 15353.
    for (const ScriptStep& script_step : {ScriptStep{1, 15500, -500, -400},
                                          {15, 15353, -500, -400},
                                          {14, 15353, -400, -400},
                                          {17, 15186, -400, -400},
                                          {2, 15186, -400, -400},
                                          {1, 15186, -400, -400},
                                          {47, 15353, -400, -400},
                                          {3, 15353, -500, 0}}) {
        // Read before the first call, because the change of this byte is what ends the loop below.
        const s64 before = machine[step];
        int frames = 0;
        // The limit of 100 turns a script that is stuck into a wrong frame count; without it the
        // loop would not end.
        for (; machine[step] == before && frames < 100; ++frames) machine.call(0x8010F304, self);
        EXPECT_EQ(frames, script_step.frames) << "step " << before;
        EXPECT_THAT(machine,
                    Holds({{x, script_step.x}, {y, script_step.y}, {mem.s16(0x800E802E), script_step.half_1AE}}));
    }
    // Step 8 leaves the script without advancing the step byte, so the loop above could not detect
    // its end and the 15 frames are counted out. The byte at +7 still holds 8 afterwards, while +5
    // and +6 have become 0x20 and 0.
    for (int frame = 0; frame < 15; ++frame) machine.call(0x8010F304, self);
    EXPECT_THAT(machine, Holds({{x, 15500}, {state, {0x20, 0, 8}}, {gate, 0}, {other.u8(5), 1}, {byte_29, 1}}));
}

// Checks single frames of the script, which the run from start to end passes over: which calls a
// frame makes, the fade that replaces the short step 5, and the hold in sub-state 1 that follows
// the script's sub-state 0.
TEST(ScriptedMoveSequence, CallsFadesAndHolds) {
    constexpr Place colour = self.u8(0x18), flags_0D = self.u8(0xD);
    // While fading, a call adds 8 to the three colour bytes: 0x70 becomes 0x78. Starting from 32,
    // twelve additions reach 0x80. A call that finds 0x80 ends the fade: it clears bit 0x20 of
    // flags_0D, so 0x21 becomes 1, loads 30 into frame_counter_40 and goes to step 6. With +0x174
    // at 0, step 5 waits on byte 0x800BF87D instead.
    const Values fade_on{self.u8(0x174), 8}, fading{fade_on, {step, 5}, {flags_0D, 0x21}};
    // The hold makes both calls whether it is waiting, starting or ending. It does not start while
    // byte 0x800BF80F is set; once started it counts down from 120, and the call that takes the
    // counter from 1 to 0 closes it.
    const Calls waits{resident_80076D68, {0x80065478, self, 0}};
    play({"stage-z-01", 0x8010F304, {self}, {script, {byte_29, 1}}},
         {{"the walking call",
           {{step, 1}, {frame_tick, 65534}},
           {},
           {{resident_80076D68, self}, {resident_80074590, 0, 5, 0}}},
          {"between walking calls", {{step, 3}, {frame_tick, 8}}, {}, {resident_80076D68}},
          {"walking back right",
           {{step, 6}, {x, 0}},
           {},
           {resident_80076D68, {resident_object_change_state, self, 4, 6}, {resident_80074590, 2, 0, 0}}},
          {"the fade starts",
           {fade_on, {step, 4}},
           {resident_angle_approach, 0x400},
           {resident_80076D68, {resident_angle_approach, 0x400, 0, 0x100}},
           {{colour, {32, 32, 32}}, {flags_0D, 0x20}}},
          {"fades",
           {fading, {colour, 0x70}, {frame_tick, 1}},
           {},
           {resident_80076D68, {0x8003116C, 0x604, self + 0x2C, -50}},
           only({colour, {0x78, 0x78, 0x78}})},
          {"the fade ends",
           {fading, {colour, 0x80}},
           {},
           {resident_80076D68, {0x80058304, self, 2}},
           only({{colour, {0x80, 0x80, 0x80}}, {flags_0D, 1}, {frame_counter_40, 30}, {step, 6}})},
          {"byte 0x800BF87D not yet matched", {{step, 5}, {mem.u8(0x800BF87D), 4}}, {}, {resident_80076D68}, only()},
          {"the hold, byte 0x800BF80F set", {{sub_state, 1}, {mem.u8(0x800BF80F), 1}}, {}, waits, only()},
          {"the hold starts", {sub_state, 1}, {}, waits, only({{hold_phase, 1}, {frame_counter_40, 120}})},
          {"the hold ends",
           {{sub_state, {1, 1}}, {frame_counter_40, 1}},
           {},
           waits,
           only({{frame_counter_40, 0}, {gate, 0}, {state, {0x20, 0}}})},
          {"another sub-state", {sub_state, 2}, {}, {}, only()}});
}

/// Stages Z and T hold the same glide, launch and brake states, each with its state table in its own overlay data,
/// its states at its own addresses and its own value for +0x172 at the launch.
struct GlideSite {
    // Modules that hold the states at the same addresses. The frame-by-frame test takes the first
    // one, so the list must not be empty.
    List<const char*> holders;
    Address entry, table;
    // One jump target for each sub-state from 0 to 4. The order matters, since the sub-state byte
    // is the index.
    List<Word> sub_state_words;
    u32 half_172;
};
constexpr Address resident_800532A0 = 0x800532A0;
// turn_angle heads for 0x40 with facing 0 and 0x7C0 with facing 1, at most 0x40 a call. The
// halfword after it holds the same angle as a signed offset while turning: 0x780 - 0x800 = -0x80.
// When the target is reached the offset becomes 0, bit 0 of flags_177 is cleared and facing_flag
// takes the new side.
constexpr Place push = self.s16(0x142), turn_angle = self.s16(0x14C), landing_mark = self.u8(0x144),
                facing_flag = self.u8(0x147), phase = self.u8(7);

// Gives the rows for one site. Both stages share the expectations, apart from half_172 at a launch
// and the table address in the last row. That row puts 0x80040000 in the word for sub-state 3 and
// expects the jump to leave through it, which shows that the table is really read. Sub-states 5
// and 255 must not reach the table: they make just the closing call to resident_800551C4.
Rows glide_rows(const GlideSite& site) {
    // With contact, a glide frame has four ways on. A nonzero resident_80055824 leaves for state
    // 2. Otherwise a nonzero resident_800532A0 keeps a moving actor gliding and sends one at rest
    // to braking. If that answers 0, a speed of 0x1500 or more in either direction launches at
    // 0x2000 in the same direction, and 0x14FF goes to braking.
    const Values gliding{{sub_state, 1}, {contact_flag, 1}}, braking{{sub_state, 4}, {contact_flag, 1}};
    // The set-up runs straight on into a glide frame within the same call. That is why the first
    // row stores cycle_counter as 0 and then 1, and y as 8 and then 16, and why resident_8005444C
    // appears both before and after these three.
    const Calls calls_80056B48_80055D5C_80076D68{
        {resident_80056B48, self, 0}, {resident_80055D5C, self}, {resident_80076D68, self}};
    // The word at +0x30 has y in its upper half and a fraction below. A glide adds half the size
    // of the speed: y 16 is 0x100000, and speed 0x500 adds 0x28000, giving 0x128000. In the air
    // the speed gains 0xE0 and a result above zero becomes 0, so -0x2000 gives -0x1F20 but 0x2000
    // gives 0. The vertical speed gains 0x200 up to 0x3E00, then moves y by its upper byte.
    // Braking takes off 0xA0 and limits the speed to 0x2400, so -0x3000 gives -0x2400.
    return {
        {"starts",
         {speed, 0x300},
         {},
         {{0x80053D90, self},
          {0x80054E24, self, 0, 0},
          {resident_8005444C, self},
          calls_80056B48_80055D5C_80076D68,
          {resident_8005444C, self},
          {resident_80056C00, self, 1},
          {resident_80056D44, self, 0},
          {resident_800551C4, self}},
         only({{speed, 0x500},
               {self.s32(0x30), 0x128000},
               {turn_angle, {0x40, 0x40}},
               {self.u8(0x149), {2, 2}},
               {sub_state, 1},
               {cycle_counter, 1}}),
         any,
         {{self.u8(0x145), 0},
          {self.u8(0x146), 0},
          {vertical_speed, 0},
          {self.s16(0x50), 0},
          {self.u8(0x148), 0},
          {y, 8},
          {contact_flag, 0},
          {speed, 0x500},
          {turn_angle, 0x40},
          {self.s16(0x14E), 0x40},
          {cycle_counter, 0},
          {self.u8(0x14A), 2},
          {self.u8(0x149), 2},
          {sub_state, 1},
          {cycle_counter, 1},
          {y, 16},
          {self.s32(0x30), 0x128000},
          {speed, 0x500}}},
        {"starts with a negative push",
         {{speed, 0x300}, {push, -5}, {facing_flag, 1}},
         {},
         {etc},
         {{speed, -0x1403}, {turn_angle, {0x7C0, -0x40}}, {self.u8(0x149), {3, 3}}}},
        {"starts from rest", {facing_flag, 1}, {}, {etc}, {speed, -0x1400}},
        {"starts too fast: the speed wraps, and the glide's limit takes it",
         {speed, 0x7F00},
         {},
         {etc, {resident_angle_approach, 0x7C0, 0x40, 0x40}, etc},
         {{speed, -0x4000}, {flags_177, 1}}},
        {"at the limit",
         {gliding, {speed, 0x4000}, {push, 8}, {cycle_counter, 12}},
         {resident_800532A0, 1},
         {etc},
         {{speed, 0x4000}, {cycle_counter, 0}, {sub_state, 1}}},
        {"counts to twelve", {{sub_state, 1}, {cycle_counter, 11}}, {}, {etc}, {cycle_counter, 12}},
        {"counts up from below zero", {{sub_state, 1}, {cycle_counter, -5}}, {}, {etc}, {cycle_counter, -4}},
        {"turning",
         {{sub_state, 1}, {facing_flag, 1}, {turn_angle, 0x7C0}},
         {resident_angle_approach, 0x780},
         {etc, {resident_angle_approach, 0x40, 0x7C0, 0x40}, etc},
         {{turn_angle, {0x780, -0x80}}, {flags_177, 1}, {facing_flag, 1}}},
        {"turning toward facing 1",
         {{sub_state, 1}, {speed, -1}, {turn_angle, 0x40}},
         {resident_angle_approach, 0x80},
         {etc, {resident_angle_approach, 0x7C0, 0x40, 0x40}, etc},
         {{turn_angle, {0x80, 0x80}}, {flags_177, 1}, {facing_flag, 0}}},
        {"turned",
         {{sub_state, 1}, {speed, -1}},
         {resident_angle_approach, 0x7C0},
         {etc},
         {{turn_angle, {0x7C0, 0}}, {flags_177, 0}, {facing_flag, 1}}},
        {"leaves for state 2",
         gliding,
         {resident_80055824, 1},
         {etc, resident_80055824, resident_800551C4},
         {state, {2, 0, 0}},
         any,
         {{cycle_counter, 1},
          {y, 8},
          {self.s32(0x30), 0x80000},
          {speed, 0},
          {self.u8(0x16A), 0},
          {state, 2},
          {sub_state, 0},
          {phase, 0}}},
        {"too slow to launch", {gliding, {speed, 0x14FF}}, {}, {etc}, {sub_state, 4}},
        {"a nonzero answer at rest",
         gliding,
         {resident_800532A0, 1},
         {etc, resident_800532A0, resident_800551C4},
         {sub_state, 4}},
        {"launched",
         {gliding, {speed, -0x1500}, {facing_flag, 1}},
         {},
         {etc, {resident_object_change_state, self, 0x69, 6}, resident_800551C4},
         {{speed, -0x2000},
          {vertical_speed, -0x2000},
          {self.u8(0), 3},
          {self.s16(0x172), site.half_172},
          {sub_state, 2}},
         any,
         {{cycle_counter, 1},
          {y, 8},
          {self.s32(0x30), 0x128000},
          {speed, -0x1500},
          {self.u8(0x16A), 0},
          {speed, -0x2000},
          {facing_flag, 1},
          {self.u8(0), 3},
          {self.s16(0x172), site.half_172},
          {self.u8(0x16A), 0},
          {phase, 0},
          {vertical_speed, -0x2000},
          {sub_state, 2}}},
        {"launched at a positive speed",
         {gliding, {speed, 0x1500}, {facing_flag, 1}, {phase, 9}},
         {resident_angle_approach, 0x40},
         {etc, {resident_object_change_state, self, 0x69, 6}, resident_800551C4},
         {{speed, 0x2000}, {facing_flag, 0}, {phase, 0}, {self.s16(0x172), site.half_172}, {sub_state, 2}}},
        {"rising",
         {{sub_state, 2}, {speed, -0x2000}, {vertical_speed, -0x400}},
         {},
         {{resident_80056B48, self, 1}, resident_80055D5C, resident_80076D68, 0x800541F4, resident_800551C4},
         only({{speed, -0x1F20}, {vertical_speed, -0x200}, {y, -2}})},
        {"falling",
         {{sub_state, 2}, {speed, 0x2000}, {vertical_speed, 0x3D00}},
         {},
         {etc, resident_8005444C, resident_800551C4},
         only({{speed, 0}, {vertical_speed, 0x3E00}, {y, 0x3E}, {landing_mark, 1}, {phase, 1}})},
        {"lands",
         {{sub_state, 2}, {contact_flag, 1}},
         {},
         {etc, resident_8005314C, resident_80054198, {resident_object_change_state, self, 0x66, 4}, resident_800551C4},
         {{landing_mark, 0}, {sub_state, 3}},
         any,
         {{speed, 0xE0},
          {speed, 0},
          {vertical_speed, 0x200},
          {self.s32(0x30), 0x20000},
          {landing_mark, 1},
          {phase, 1},
          {landing_mark, 0},
          {sub_state, 3}}},
        {"lands with landing mark 2",
         {{sub_state, 2}, {contact_flag, 1}, {vertical_speed, 0x100}, {phase, 1}, {landing_mark, 2}},
         {},
         {etc},
         {landing_mark, 2}},
        {"landing wait", {sub_state, 3}, {resident_80076D68, 2}, {resident_80076D68, resident_800551C4}, only()},
        {"leaves the behaviour",
         {state, {9, 3, 1}},
         {},
         {resident_80076D68, resident_800551C4},
         only({state, {0, 0, 0}}),
         any,
         {{self.u8(0x16A), 0}, {state, 0}, {sub_state, 0}, {phase, 0}}},
        {"brakes",
         {braking, {speed, -0x3000}},
         {},
         {calls_80056B48_80055D5C_80076D68,
          resident_8005444C,
          {resident_80056C00, self, 0},
          resident_80055824,
          resident_800551C4},
         only({{speed, -0x2400}, {y, 8}})},
        {"brakes a negative speed", {braking, {speed, -0x1000}}, {}, {etc}, {speed, -0xF60}},
        {"stops",
         {braking, {speed, 0x50}},
         {},
         {etc, resident_800532A0, resident_80054198, resident_800551C4},
         {{speed, 0}, {sub_state, 0}},
         any,
         {{y, 8}, {speed, 0}, {self.u8(0x16A), 0}, {state, 0}, {sub_state, 0}, {phase, 0}}},
        {"stops from a negative speed", {{sub_state, 4}, {speed, -100}}, {}, {etc}, {speed, 0}},
        {"leaves for state 2 while braking",
         {braking, {self.u8(0x16A), 7}},
         {resident_80055824, 1},
         {etc, resident_80055824, resident_800551C4},
         {{state, {2, 0, 0}}, {self.u8(0x16A), 0}},
         any,
         {{y, 8}, {speed, 0}, {self.u8(0x16A), 0}, {state, 2}, {sub_state, 0}, {phase, 0}}},
        {"back to the glide",
         {braking, {speed, 0xA9F}},
         {resident_800532A0, 1},
         {etc},
         {{speed, 0x9FF}, {sub_state, 1}},
         any,
         {{y, 8}, {speed, 0x9FF}, {sub_state, 1}}},
        {"still too fast to stop",
         {braking, {speed, 0xAA0}},
         {},
         {etc, resident_80055824, resident_800551C4},
         {{speed, 0xA00}, {sub_state, 4}}},
        {"unknown sub-state", {sub_state, 5}, {}, {{resident_800551C4, self}}, only()},
        {"the last sub-state byte", {sub_state, 255}, {}, {{resident_800551C4, self}}, only()},
        {.name = "a table word of no sub-state",
         .given = {{sub_state, 3}, {mem.u32(site.table + 12), 0x80040000}},
         .calls = {},
         .holds = only(),
         .exit = 0x80040000},
    };
}

// The entry and all five targets of stage Z lie 0x59CC above those of stage T, so the states sit
// at equal distances from their entry. The tables do not follow that distance and need their own
// addresses.
const GlideSite stage_z_glide{{"stage-z-01", "stage-z-02"},
                              0x8010F948,
                              0x8010961C,
                              {0x8010F98C, 0x8010FA74, 0x8010FCAC, 0x8010FDB8, 0x8010FDD8},
                              30},
    stage_t_glide{{"stage-t-01", "stage-t-02"},
                  0x80109F7C,
                  0x801090C4,
                  {0x80109FC0, 0x8010A0A8, 0x8010A2E0, 0x8010A3EC, 0x8010A40C},
                  60};

// Lays out the jump table in memory: sub-state n is read from table + 4n, so for stage Z sub-state
// 3 comes from 0x80109628. Every scene that enters through site.entry needs it.
Values state_table(const GlideSite& site) {
    Values table;
    Address word = site.table;
    // The word is added before the address moves on; the other order would shift each target to
    // the next sub-state.
    for (const Word target : site.sub_state_words) table += {mem.u32(word), target}, word += 4;
    return table;
}

// Plays one set of rows in each module of the site, which holds the modules of a stage to the same
// behaviour.
void play_glide(const GlideSite& site) {
    for (const char* module : site.holders) play({module, site.entry, {self}, state_table(site)}, glide_rows(site));
}

TEST(Glide, GlidesLaunchesAndBrakes) { play_glide(stage_z_glide); }

TEST(Glide, StageTHoldsItWithItsOwnTableAndValueFor172) { play_glide(stage_t_glide); }

/// A launch at a negative speed loses it in 37 frames; the vertical speed turns positive at the 17th and stops growing
/// at the 47th, and contact is looked for from the first frame with a positive speed.
TEST(Glide, LaunchesFrameByFrame) {
    for (const GlideSite* site_of : {&stage_z_glide, &stage_t_glide}) {
        const GlideSite& site = *site_of;
        const char* module = *site.holders.begin();
        // A new machine for each site, so that the second stage does not start from the speeds and
        // phase the first one ended with.
        Machine machine(module);
        // Starts in the air as a launch leaves it, skipping the glide. Phase and contact_flag are
        // not given, and the checks below rely on both starting at 0.
        machine.given({state_table(site), {sub_state, 2}, {speed, -0x2000}, {vertical_speed, -0x2000}});
        for (int frame = 1; frame <= 50; ++frame) {
            machine.call(site.entry, self);
            // After 36 frames the speed is -0x2000 + 36 * 0xE0 = -0x80. One more step would give
            // 0x60, which is above zero, so frame 37 stores 0.
            EXPECT_EQ(machine[speed], frame < 37 ? -0x2000 + frame * 0xE0 : 0) << module << " frame " << frame;
            // -0x2000 + 47 * 0x200 is exactly 0x3E00, so the limit is met on frame 47 and from
            // frame 48 on it holds the value down.
            EXPECT_EQ(machine[vertical_speed], std::min(-0x2000 + frame * 0x200, 0x3E00))
                << module << " frame " << frame;
            // Frame 16 brings the vertical speed to exactly 0 and frame 17 to 0x200. The phase
            // must still be 0 at frame 16, so the test for falling is strictly above zero.
            EXPECT_EQ(machine[phase], frame >= 17 ? 1 : 0) << module << " frame " << frame;
            // The expected count stays at 1 from frame 17 on and does not add up, so it covers the
            // latest call alone.
            EXPECT_EQ(machine.count(resident_8005444C), frame >= 17 ? 1u : 0u) << module << " frame " << frame;
        }
        // Contact never comes in this run, so the actor must still be in the air after both speeds
        // have settled.
        EXPECT_EQ(machine[sub_state], 2);
    }
}

// Case 2 starts the first countdown, and cases 3 and 4 then hand over to each other whenever
// countdown runs out. Case 5 is entered by the button check; it returns to case 3, waits, or lets
// go. Case 2 loads 90 and counts once in the same call, which is why its row expects 89.
TEST(Attach, RunsItsCasesAndTheButtonCheck) {
    // attach_routine calls button_check, but the first scene answers that call without running it.
    // The button logic therefore has its own scene below.
    constexpr Address attach_routine = 0x80110074, button_check = 0x8010FF20;
    // frame_counter_42 counts toward letting go, separately from the countdown at +0x40. A button
    // needs it to be at least 5, so the rows that load 8 let the actor be released right away.
    constexpr Place frame_counter_42 = self.s16(0x42), case_index = self.u8(7);
    // Jump targets for cases 0 to 5, then two button masks: 0x20 belongs to side 0 and 0x80 to
    // side 1. When both are down, as with 0xA0, the mask of the actor's own side wins and it lets
    // go.
    const Values case_table{
        {mem.u32(0x80109634), {0x801100C8, 0x801100D8, 0x801100E8, 0x80110114, 0x8011017C, 0x801101EC}},
        {mem.u16(0x1F80016C), {0x20, 0x80}}};
    // Shared by case 5 and the button check, which must leave the same bytes behind whichever of
    // them lets go.
    const Values let_go_writes{{case_index, 0}, {frame_counter_42, 0}, {self.u8(0), 4}};
    // The placed row uses case 6, which lies outside the table, so nothing but the placement
    // happens. The offset has length 100 at angle 0xA00, halfway between two axes: 100 * 0.707 cut
    // to 70 gives x = 10 + 70 = 80 and z = 30 - 70 = -40. The height is added as it is: 20 - 27 =
    // -7.
    play({"stage-z-01", attach_routine, {self, other, 0}, case_table, {}, {math::sin, math::cos}},
         {{"placed",
           {{case_index, 6},
            {grabbed_or_attached, other},
            {self.s16(0x56), 0xA00},
            {self.s16(0x152), {100, 0, -27}},
            {other.s16(0x2E), {10, 0, 20, 0, 30}}},
           {},
           {},
           only({{x, 80}, {y, -7}, {z, -40}})},
          {"case 0", {}, {}, {{0x80063098, self}, resident_80076D68}},
          {"case 1", {case_index, 1}, {}, {{0x80063158, self}, resident_80076D68}},
          {"starts",
           {{case_index, 2}, {frame_counter_42, 9}},
           {},
           {{resident_object_change_state, self, 0x29, 4}, {button_check, self, other}, resident_80076D68},
           only({{case_index, 3}, {countdown, 89}, {frame_counter_42, 0}})},
          {"the first countdown ends",
           {{case_index, 3}, {countdown, 1}},
           {resident_rand, 1},
           {resident_rand, {resident_object_change_state, self, 0x27, 0}, button_check, resident_80076D68},
           only({{case_index, 4}, {countdown, 90}})},
          {"the second countdown ends",
           {{case_index, 4}, {countdown, 1}},
           {resident_rand, 7},
           {{resident_object_change_state, self, 0x29, 4}, resident_rand, button_check, resident_80076D68},
           only({{case_index, 3}, {countdown, 180}, {frame_counter_42, 8}})},
          {"after the reaction, no button",
           {case_index, 5},
           {},
           {{resident_object_change_state, self, 0xA9, 0}},
           only({{case_index, 3}, {countdown, 90}, {frame_counter_42, 8}})},
          {"after the reaction, the other side's button",
           {{case_index, 5}, {control_bits, 0x80}},
           {},
           {resident_80076D68},
           only()},
          {"after the reaction, it lets go",
           {{case_index, 5}, {control_bits, 0x80}, {side, 1}},
           {},
           {{resident_object_change_state, self, 0x37, 0}},
           only(let_go_writes)}});
    // The counter is tested before it goes up: a press at 4 does nothing but store 5, and a press
    // at 5 lets go. In the same way the flag at 0x800BF840 is written by the call that finds 150
    // and stores 151. With side 1 the mask 0x20 is the opposite one, which starts the reaction in
    // case 5.
    play({"stage-z-01", button_check, {self}, case_table},
         {{"lets go",
           {{frame_counter_42, 5}, {control_bits, 0xA0}},
           {},
           {{resident_object_change_state, self, 0x37, 0}},
           only(let_go_writes)},
          {"too soon", {{frame_counter_42, 4}, {control_bits, 0x20}}, {}, {}, only({frame_counter_42, 5})},
          {"opposite-side reaction",
           {{side, 1}, {control_bits, 0x20}},
           {},
           {{resident_object_change_state, self, 0xA8, 0}},
           only({{frame_counter_42, 1}, {case_index, 5}})},
          {"the progress flag after 150 frames",
           {frame_counter_42, 150},
           {},
           {},
           only({{frame_counter_42, 151}, {mem.u8(0x800BF840), 0x48}})}});
    // Here attach_routine runs for real, and the 1 is passed on as its third argument. That
    // argument skips the cases: case_index is 0, yet 0x80063098 is not called. With byte +2 of
    // other at 0 in place of 0x41, attach_routine is not called at all.
    play({"stage-z-01",
          0x80110F78,
          {self, 1},
          {grabbed_or_attached, other},
          {attach_routine, runs},
          {math::sin, math::cos}},
         {{"skip flag: only placed", {other.u8(2), 0x41}, {}, {{attach_routine, self, other, 1}}, {}, 0},
          {"another kind", {}, {}, {}, {}, 0}});
}

// With +0x2A and +0x29 both at 1 and z no higher than 7600, a call takes 224 from the speed, down
// to -5120: -5000 - 224 = -5224 is held at -5120. Otherwise the speed moves 224 toward zero
// without crossing it: at z 7601, -5000 becomes -4776, 300 becomes 76, and -100 becomes 0.
TEST(SpeedStep, SpeedsUpOrMovesTowardZero) {
    const Values speeding_up{{self.u8(0x2A), 1}, {flag_byte, 1}, {z, 7600}};
    // The rows list no calls, because the routines that share this step make different calls
    // around it.
    const Rows rows{
        {.name = "speeds up", .given = speeding_up, .holds = {speed, -224}},
        {.name = "limited", .given = {speeding_up, {speed, -5000}}, .holds = {speed, -5120}},
        {.name = "z above 7600", .given = {speeding_up, {z, 7601}, {speed, -5000}}, .holds = {speed, -4776}},
        {.name = "moves toward 0", .given = {speed, 300}, .holds = {speed, 76}},
        {.name = "stops", .given = {speed, -100}, .holds = {speed, 0}}};
    play({"stage-z-02", 0x80110FB4, {self}}, rows);
    play({"stage-z-01", 0x80110380, {self}}, rows);
    // This routine takes the speed step in sub-state 1; its set-up in sub-state 0 belongs to the
    // Airborne test.
    play({"stage-z-01", 0x801105FC, {self}, {sub_state, 1}}, rows);
}

TEST(PressCount, FiveQuickPressesEndIt) {
    // The high byte counts presses and the low byte counts calls since the last one. A press at
    // clock 8 still counts, so 0x308 becomes 0x400; at 9 it is too late and 0x409 becomes 0. The
    // clock stops at 0x80, as in 0x280, and so cannot carry into the press count.
    constexpr Place press_counter = self.u16(0x40);
    // The fifth press ends here, and so does a press with the count still at 0 when bit 7 of +0x29
    // is set and z is 6000.
    const Values ended{{self.u8(0), 1}, {self.u8(4), {1, 0, 0, 0}}, {flags_177, 2}};
    // The set-up saves half_58 in +0x7E, and a call without a press puts it back, which gives the
    // 100 in the second row. A press moves it away by a random amount: to 36 when resident_rand
    // answers 0 and to 160 when it answers 63. Button 0x4000 counts through the mask at
    // 0x1F800172, and 0x10 counts too.
    play({"stage-z-01",
          0x80110380,
          {self},
          {{sub_state, 1}, {self.s16(0x7E), 100}, {mem.u16(0x1F800172), 0x4000}, {flags_177, 0x19}}},
         {{"starts",
           {{sub_state, 0}, {half_58, 5}, {press_counter, 9}},
           {},
           {{resident_80056B48, self, 1, 1}, resident_80055D5C, resident_8005444C, {resident_80056C00, self, 1}},
           only({{sub_state, 1}, {self.s16(0x7E), 5}, {press_counter, 1}, {y, 8}, {flags_177, 0x1B}})},
          {"the clock at its cap",
           {{press_counter, 0x280}, {flag_byte, 1}},
           {},
           {etc},
           {{press_counter, 0x280}, {half_58, 100}, {mem.u8(0x800BF81E), 1}}},
          {"counts",
           {{press_counter, 0x308}, {pad_buttons, 0x4000}},
           {resident_rand, 63},
           {etc},
           {{press_counter, 0x400}, {half_58, 160}, {sub_state, 1}}},
          {"too late", {{press_counter, 0x409}, {pad_buttons, 0x10}}, {}, {etc}, {{press_counter, 0}, {half_58, 36}}},
          {"fifth",
           {{press_counter, 0x400}, {pad_buttons, 0x10}},
           {},
           {etc, resident_rand, resident_80054198, resident_80056C00},
           ended},
          {"bit 7 of the flag byte with z at 6000",
           {{flag_byte, 0x80}, {z, 6000}, {pad_buttons, 0x10}},
           {},
           {resident_80056B48, resident_80055D5C, resident_8005444C, resident_80054198, resident_80056C00},
           ended}});
}

// Sub-state 1 rises and 2 falls. Rising adds 0x400 to the vertical speed and hands over once it is
// above zero: -0x400 becomes 0 and stays in 1, while 0 becomes 0x400, moves y by 4 and goes on to
// 2. Falling is held at 0x3E00, so 0x3C00 moves y by 0x3E. A set-up with vertical_motion at 2 goes
// straight to falling.
TEST(Airborne, SetsUpRisesAndFalls) {
    constexpr Address resident_actor_alloc_alt = 0x8007A980;
    // The scene gives other 9 at +2 and 1 at +0x28, so the clearing of the first and the added bit
    // 0x80 in the second both show. If the allocator answers 0, the spawner must return 0 and
    // write nothing, and the set-up must carry on without a record.
    const Values spawned{{other.u32(0x1C), 0x8012E454}, {other.u8(2), 0}, {other.u8(0x28), 0x81}},
        state_1A{self.u8(4), {1, 0x1A, 0}};
    // Rising and falling share these calls. Falling then asks resident_8005444C, which rising
    // leaves out, so contact is not looked for on the way up.
    const Calls moves{resident_80076D68, {resident_80056B48, self, 1}, resident_80055D5C};
    // Rows with .start enter at another address and must bring what that place expects. At
    // 0x80110938 the registers are already in use: s0 has the actor, and v0 + v1 = 3 + 4 gives the
    // 7 stored at +0x30.
    play({"stage-z-01", 0x801105FC, {self}, {{other.u8(0x28), 1}, {other.u8(2), 9}, {flags_177, 2}}},
         {{"set-up",
           {{vertical_motion, 2}, {side, 1}},
           {resident_actor_alloc_alt, other},
           {resident_80076D68,
            {resident_80074590, 0x23, 0, 0},
            {0x800312D4, 6, self + 0x2C, -80},
            0x80053D90,
            {resident_object_change_state, self, 2, 4},
            {resident_actor_alloc_alt, 2, 3, 1},
            resident_800551C4},
           only({spawned, {self.u8(0x149), {3, 3}}, {sub_state, 2}})},
          {"sub-step set, and no record",
           {sub_step, 1},
           {},
           {resident_80076D68, 0x80053D90, resident_object_change_state, resident_actor_alloc_alt, resident_800551C4},
           only({state_1A, {sub_step, 0}, {self.u8(0x149), {2, 2}}})},
          {"at the top",
           {{sub_state, 1}, {vertical_speed, -0x400}},
           {},
           {moves, resident_800551C4},
           only({vertical_speed, 0})},
          {"over the top",
           {sub_state, 1},
           {},
           {moves, resident_800551C4},
           only({{vertical_speed, 0x400}, {y, 4}, {vertical_motion, 2}, {sub_state, 2}})},
          {"falls",
           {{sub_state, 2}, {vertical_speed, 0x3C00}},
           {},
           {moves, {resident_8005444C, self}},
           only({{vertical_speed, 0x3E00}, {y, 0x3E}})},
          {"lands",
           {{sub_state, 2}, {flag_byte, 1}, {vertical_motion, 2}},
           {},
           {moves, resident_8005444C, resident_8005314C, resident_800551C4},
           {state_1A, {vertical_motion, 0}}},
          {.name = "entered at 0x80110938",
           .given = {{s0, self}, {v0, 3}, {v1, 4}},
           .calls = {resident_8005444C},
           .stores = {self.s32(0x30), 7},
           .start = 0x80110938},
          {.name = "the spawner",
           .answers = {resident_actor_alloc_alt, other},
           .result = other,
           .stores = spawned,
           .start = 0x8011105C},
          {.name = "the spawner, no record", .result = 0, .stores = {}, .start = 0x8011105C}});
}

// Also used by GrabTravel, where calls to it are checked for their mode but not run.
constexpr Address placement_step = 0x8011099C;

// A step changes grab_height, places the actor by the held record, asks grab_walk, and places it
// again by the record found. In mode 0 the height goes from -50 to -59 and x is 70 + 64 = 134 at
// the first call. After the walk next is held, so x becomes 80 + 64 = 144 and y 1000 - 59 = 941.
TEST(GrabPlacement, MovesAndHoldsTheObject) {
    constexpr Address grab_walk = 0x8010F034, resident_80024AF0 = 0x80024AF0;
    constexpr Place grab_height = self.s16(0x156), grab_state = self.u8(0x164);
    // The signed bytes at 0x800A4700 are height changes in sets of three, looked up by mode: -9
    // for mode 0 and 5 for mode 1. The second set, from -11 on, serves when bit 0 of +0x29 in the
    // held record is set. Mode 2 must leave the height at -50, and the 99 in its place would show
    // any use of it.
    const auto by_mode = [&](int mode) {
        // State starts as {9, 1} so that the rows can tell a release that leaves it alone from one
        // that resets it to {0, 0}. The pointer at 0x1F800080 is where the step finds next after
        // grab_walk has answered 1.
        return Scene{"stage-z-01",
                     placement_step,
                     {self, mode},
                     {{grabbed_or_attached, other},
                      {grab_state, 10},
                      {state, {9, 1}},
                      {self.s16(0x56), 0x800},
                      {grab_height, -50},
                      {other.s16(0x80), {70, 0, 100}},
                      {next.s16(0x80), 80},
                      {next.s16(0x32), 1000},
                      {mem.u32(0x1F800080), next},
                      {mem.s8(0x800A4700), {-9, 5, 99, -11, 7, 99}}},
                     {grab_walk, 1},
                     {math::sin, math::cos}};
    };
    // Both must be cleared together in each way of letting go, or the actor would keep a pointer
    // to a record it no longer holds.
    const Values let_go{{grab_state, 0}, {grabbed_or_attached, 0}};
    // A result of 1 means the hold goes on and 0 that it has ended. A set flag_byte is handled
    // before anything moves: that row makes a single call and leaves the height as it was. The row
    // with accesses fixes an order of loads, +0x17E ahead of the pointer at +0x158.
    play(by_mode(0),
         {{"mode 0",
           {},
           {},
           {{0x800541F4, self, 1, with({{x, 134}, {y, -59}})}, {resident_80024AF0, self}, {grab_walk, self}},
           only({{grab_height, -59}, {grabbed_or_attached, next}, {x, 144}, {y, 941}}),
           1},
          {"mode 0 at the bound", {self.u8(0x165), 1}, {}, {etc}, {grab_height, -60}},
          {"mode 0, bit 0 of the object's +0x29 set",
           {{self.u8(0x165), 1}, {other.u8(0x29), 1}},
           {},
           {etc},
           {grab_height, -61}},
          {"wide-screen margin 16", {margin, 16}, {}, {etc}, {x, 80 + 336}},
          {"negative flag halfword",
           {{margin, 16}, {self.u16(0x17E), 0x8000}, {self.s16(0x56), 0xC00}},
           {},
           {etc},
           {{x, 0}, {z, -112}}},
          {.name = "the flag halfword before the grabbed object",
           .accesses = {etc, load(self.s16(0x17E)), load(grabbed_or_attached), etc}},
          {"the grab walk accepts nothing",
           {},
           {grab_walk, 0},
           {etc, {resident_80056D44, self, 0}},
           {let_go, {state, {9, 1}}},
           0},
          {"flag byte set",
           {flag_byte, 1},
           {},
           {{resident_object_change_state, self, 2, 3}},
           only({let_go, {state, {0, 0}}}),
           0}});
    // Mode 1 raises the height by 5, from -50 to -45, and then asks resident_8005444C. Bit 0 of
    // its answer releases the object and resets the state, just as a set flag_byte does.
    play(by_mode(1), {{"mode 1", {}, {}, {resident_80024AF0, grab_walk, resident_8005444C}, {grab_height, -45}, 1},
                      {"lets go by bit 0",
                       {},
                       {resident_8005444C, 1},
                       {etc, {resident_object_change_state, self, 2, 3}},
                       {let_go, {state, {0, 0}}},
                       0}});
    // With +0x15C at 2 a mode 2 step moves the actor into sub-state 2, which is the waiting hold
    // that GrabTravel plays.
    play(by_mode(2),
         {{"grab mode 2",
           {self.u8(0x15C), 2},
           {},
           {etc, resident_8005444C, {resident_80074590, 4, 0, 0}, {resident_object_change_state, self, 0x18, 3}},
           {{grab_height, -50}, {sub_state, 2}},
           1}});
}

// Sub-state 1 turns buttons into a mode for placement_step: 0x10 gives mode 0, 0x40 gives mode 1,
// and 0x10 wins when 0x50 has both. A nonzero resident_80055824 ends the grab. In sub-state 2, pad
// button 0x10 leads to state 7 before resident_80055824 is asked, and a nonzero answer leads there
// too. Button 0x40 goes back to sub-state 1, and without any of these the actor holds in mode 2.
TEST(GrabTravel, FollowsTheButtons) {
    // The scene starts in sub-state 1 and the set-up rows put 0 back. When the grab ends, +0x149
    // takes the 3 given at +0x14A, and the pointer to the held record is cleared.
    play({"stage-z-01", 0x80110CB8, {self}, {sub_state, 1}},
         {{"set-up",
           {sub_state, 0},
           {},
           {resident_80054198,
            {resident_object_change_state, self, 0x40, 3},
            resident_80076D68,
            {resident_object_change_state, self, 0x40, 4},
            {placement_step, self, 2},
            resident_80055824},
           only({sub_state, 1})},
          {"set-up with grab mode 2",
           {{sub_state, 0}, {self.u8(0x15C), 2}},
           {},
           {resident_80054198, {resident_object_change_state, self, 0x18, 3}, {placement_step, self, 2}},
           only({sub_state, 2})},
          {"button 0x10",
           {control_bits, 0x50},
           {},
           {resident_80076D68,
            {resident_object_change_state, self, 0x41, 0},
            {placement_step, self, 0},
            {resident_80074590, 5, 3, -60},
            resident_80055824}},
          {"button 0x40",
           {control_bits, 0x40},
           {},
           {resident_80076D68,
            {resident_object_change_state, self, 0x43, 0},
            {placement_step, self, 1},
            {resident_80074590, 5, -2, -60},
            resident_80055824}},
          {"without the resident_80074590 call",
           {{control_bits, 0x40}, {frame_tick, 2}},
           {},
           {resident_80076D68, resident_object_change_state, placement_step, resident_80055824}},
          {"the grab ends",
           {{grabbed_or_attached, other}, {self.u8(0x14A), 3}},
           {resident_80055824, 1},
           {etc, {resident_80074590, 0x1D, 0, 0}, {0x80055E28, self, 0}, {resident_object_change_state, self, 0x14, 0}},
           only({{state, {4, 2}}, {grabbed_or_attached, 0}, {half_40, 8}, {self.u8(0x149), 3}})},
          {"waiting hold, pad button 0x10",
           {{sub_state, 2}, {pad_buttons, 0x10}},
           {},
           {resident_80076D68},
           only({state, 7})},
          {"waiting hold, a nonzero answer",
           {sub_state, 2},
           {resident_80055824, 1},
           {resident_80076D68, resident_80055824},
           only({state, 7})},
          {"back to sub-state 1",
           {{sub_state, 2}, {control_bits, 0x40}},
           {},
           {resident_80076D68, resident_80055824, {placement_step, self, 1}},
           only({{y, 16}, {sub_state, 1}})},
          {"holds", {sub_state, 2}, {}, {resident_80076D68, resident_80055824, {placement_step, self, 2}}, only()}});
}

}  // namespace
}  // namespace test
