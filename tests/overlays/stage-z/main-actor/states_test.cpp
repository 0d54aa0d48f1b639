/*
 * Drives one actor's state routines in the stage Z overlays: sets up memory, calls a routine at
 * its address, then compares the calls it made and the memory it left. Cases are mostly rows
 * handed to play, giving starting values, answers for called routines, expected calls, expected
 * memory and sometimes the order of stores. The state, sub-state and step bytes carry control
 * between calls, so a row chooses its branch by presetting them. Where timing matters, a Machine
 * is kept and the routine is called frame after frame, so that results feed the next call. The
 * slide also runs against stage T.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), next = record(2);
// The bytes at 5, 6 and 7 are neighbours, so {state, {2, 0, 0}} covers state, sub_state and step
// at once. y is the upper half of the 32-bit position at 0x30, whose lower half is the fraction: y
// 8 and 0x80000 there are the same place. The two bytes at 0x40 are timer here, but one Exposure
// test reads them as presses.
constexpr Place state = self.u8(5), sub_state = self.u8(6), step = self.u8(7), contact = self.u8(0x29),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), timer = self.s16(0x40),
                speed = self.s16(0x44), rise = self.s16(0x4A), roll = self.s16(0x58), side = self.u8(0x147),
                jump = self.u8(0x145), flags_177 = self.u8(0x177), held = self.u32(0x158);
constexpr Place gate = mem.u8(0x1F800137), tick = mem.u16(0x1F80017C), down = mem.u16(0x800ECF54),
                pressed = mem.u16(0x800E7E68);
// Routines that the tested code calls. Their return values come from a row's answers and steer the
// branches: jumps answering 1, for example, sends the slide to state 2.
constexpr Address motion = 0x80054D14, sound = 0x80074590, animate = 0x80076D68, rest = 0x80054198, move = 0x80056B48,
                  follow = 0x80055D5C, ground = 0x8005444C, footing = 0x80056C00, fall = 0x80056D44,
                  posture = 0x800551C4, jumps = 0x80055824, touch_down = 0x8005314C, approach = 0x800776F8,
                  random = 0x8009A450;

// The entry byte at 0x800BF871, the byte at 0x800BF9C3 and the pair at 0x800BF816 decide which
// state the actor starts in.
TEST(Start, GoesByEntranceOrEntryByte) {
    constexpr Place section = mem.u8(0x800BF871), challenge = mem.u8(0x800BF9C3), registering = mem.u8(0x1F80019C);
    const Calls first{{0x8006F0E4, self}, 0x8010E5A8}, posed{{rest, self}, {0x80055284, self}, {motion, self, 2, 0}};
    // Later entries replace earlier ones for the same bytes. waiting asks for 4, 0x21, 0 from byte
    // 4 on, and the arriving row then puts {0x29, 1} over the state and sub-state.
    const Values shown{self.u8(1), 1}, waiting{shown, {gate, 2}, {self.u8(4), {4, 0x21, 0}}};
    // Section 3 leads to state 0x29, while section 4 sets the gate and leaves the state alone. On
    // the flagged path, registering must be 3 while 0x8001CF2C runs; since only() does not list it
    // afterwards, it has to be back at its old value when the routine returns.
    play({"stage-z-01", 0x8010F0F8, {self}, {{mem.u32(0x1F800138), other}, {mem.u8(0x800BF870), 5}}},
         {{"first entrance",
           {{roll, 1}, {self.s16(0x142), 1}},
           {},
           {first, {follow, self}, posed, {0x8003315C, self}},
           only({waiting, {roll, 0}, {self.s16(0x142), 0}})},
          {"arriving", {section, 3}, {}, {etc}, only({waiting, {state, {0x29, 1}}})},
          {"section 4 sets the gate", {section, 4}, {}, {etc}, only({shown, {gate, 2}})},
          {"after the challenge", {{section, 2}, {challenge, 2}}, {}, {etc}, only({waiting, {self.s16(0x56), 0x800}})},
          {"another entry byte", {{section, 7}, {challenge, 3}, {mem.u8(0x800BF816), {1, 1}}}, {}, {etc}, only(shown)},
          {"on the flagged path",
           {mem.u8(0x800BF816), {1, 2}},
           {},
           {first,
            posed,
            {0x8001CF2C, with({registering, 3})},
            {0x80044BD4, 0x80110F38, 30, 0, 3},
            {0x80074F24, 5},
            0x8003315C},
           only({waiting,
                 {self.u8(0x16B), 8},
                 {mem.u16(0x1F800210), 0xA81},
                 {self.u16(0x140), 0xA81},
                 {other.u16(0x4C), {3, 1}},
                 {mem.u8(0x800BF818), 2}})}});
}

// Nine step addresses, one for each step from 0 to 8, which the routine needs in memory to find
// its code. The actor starts at 15500, 97 above the other record's 15403; the stops at 15353 and
// 15186 lie 50 and 217 below it.
const Values script{
    {mem.u32(0x801095F4),
     {0x8010F384, 0x8010F3C4, 0x8010F45C, 0x8010F4EC, 0x8010F57C, 0x8010F5FC, 0x8010F6B8, 0x8010F784, 0x8010F81C}},
    {mem.u32(0x1F800184), other},
    {other.s16(0x2E), 15403},
    {x, 15500},
    {y, -500},
    {gate, 2}};

TEST(ScriptedMoveSequence, GoesThereAndBack) {
    Machine machine("stage-z-01");
    machine.given({script, {self.u16(0x140), 0xE00}}).answer(approach, {0x100, 0x200});
    struct Stage {
        int frames, x, y, view_offset;
    };
    // One entry for each of steps 0 to 7, with the position expected when the step ends. Step 1
    // covers 147 units in 15 frames and step 3 covers 167 in 17, while the way back over those 167
    // in step 6 takes 47. The view offset stays at -400 until step 7 puts it back to 0.
    for (const Stage& stage : {Stage{1, 15500, -500, -400},
                               {15, 15353, -500, -400},
                               {14, 15353, -400, -400},
                               {17, 15186, -400, -400},
                               {2, 15186, -400, -400},
                               {1, 15186, -400, -400},
                               {47, 15353, -400, -400},
                               {3, 15353, -500, 0}}) {
        const s64 before = machine[step];
        int frames = 0;
        // A change of the step byte marks the end of a stage. The limit of 100 keeps a step that
        // never ends from hanging the test; it then shows up as a wrong frame count.
        for (; machine[step] == before && frames < 100; ++frames) machine.call(0x8010F304, self);
        EXPECT_EQ(frames, stage.frames) << "step " << before;
        EXPECT_THAT(machine, Holds({{x, stage.x}, {y, stage.y}, {mem.s16(0x800E802E), stage.view_offset}}));
    }
    // Step 8 is the last and leaves its own byte at 8, so there is no change to wait for and the
    // frames are counted out instead.
    for (int frame = 0; frame < 15; ++frame) machine.call(0x8010F304, self);
    EXPECT_THAT(machine, Holds({{x, 15500}, {state, {0x20, 0, 8}}, {gate, 0}, {other.u8(5), 1}, {contact, 1}}));
}

TEST(ScriptedMoveSequence, SoundsFadesAndHolds) {
    constexpr Place colour = self.u8(0x18), flags_0D = self.u8(0xD);
    // Bit 0x20 of flags_0D is on for as long as the fade lasts. Starting with 0x21 shows that the
    // end of the fade clears that bit alone and leaves 1.
    const Values fade_on{self.u8(0x174), 8}, fading{fade_on, {step, 5}, {flags_0D, 0x21}};
    const Calls waits{animate, {0x80065478, self, 0}};
    // The fade starts at 32 once approach has answered 0x400, and adds 8 a frame: 0x70 becomes
    // 0x78. From 0x80 the sum would be 0x88, so the colour is held at 0x80, and timer 30 and step
    // 6 follow. The hold is sub-state 1: it waits while 0x800BF80F is set, then loads timer with
    // 120, and when that reaches 0 it opens the gate byte to 0 and moves to state 0x20.
    play({"stage-z-01", 0x8010F304, {self}, {script, {contact, 1}}},
         {{"the walking sound", {{step, 1}, {tick, 65534}}, {}, {{animate, self}, {sound, 0, 5, 0}}},
          {"between walking sounds", {{step, 3}, {tick, 8}}, {}, {animate}},
          {"walking back right", {{step, 6}, {x, 0}}, {}, {animate, {motion, self, 4, 6}, {sound, 2, 0, 0}}},
          {"the fade starts",
           {fade_on, {step, 4}},
           {approach, 0x400},
           {animate, {approach, 0x400, 0, 0x100}},
           {{colour, {32, 32, 32}}, {flags_0D, 0x20}}},
          {"fades",
           {fading, {colour, 0x70}, {tick, 1}},
           {},
           {animate, {0x8003116C, 0x604, self + 0x2C, -50}},
           only({colour, {0x78, 0x78, 0x78}})},
          {"the fade ends",
           {fading, {colour, 0x80}},
           {},
           {animate, {0x80058304, self, 2}},
           only({{colour, {0x80, 0x80, 0x80}}, {flags_0D, 1}, {timer, 30}, {step, 6}})},
          {"byte 0x800BF87D not yet matched", {{step, 5}, {mem.u8(0x800BF87D), 4}}, {}, {animate}, only()},
          {"the hold, byte 0x800BF80F set", {{sub_state, 1}, {mem.u8(0x800BF80F), 1}}, {}, waits, only()},
          {"the hold starts", {sub_state, 1}, {}, waits, only({{step, 1}, {timer, 120}})},
          {"the hold ends",
           {{sub_state, {1, 1}}, {timer, 1}},
           {},
           waits,
           only({{timer, 0}, {gate, 0}, {state, {0x20, 0}}})},
          {"another sub-state", {sub_state, 2}, {}, {}, only()}});
}

/// Stages Z and T hold the same slide, each with its phase table in its own overlay data, its phases at its own
/// addresses and its own recovery time after the launch.
struct SlideSite {
    List<const char*> holders;
    Address entry, table;
    // The order matters: the sub-state is the index into these words, from 0 for the start to 4
    // for braking.
    List<Word> phases;
    // Written to the halfword at 0x172 in the frame of the launch.
    u32 recovery;
};
// Decides how a slide goes on. With an answer of 0, a speed of 0x1500 launches and 0x14FF goes to
// braking. With 1, a slide at 0x4000 goes on but one at speed 0 brakes.
constexpr Address on_slope = 0x800532A0;
// The halfword after turn_angle holds the same angle with a sign, in a turn of 0x800: 0x780 is
// stored beside -0x80. The sign of the speed picks the angle to turn to, 0x40 for zero and above
// and 0x7C0 below. Until it is reached, flags_177 is 1 and side follows the half the angle is in,
// so 0x80 gives side 0 and 0x780 side 1.
constexpr Place slope = self.s16(0x142), turn_angle = self.s16(0x14C), contact_mode = self.u8(0x144);

// In the air, rise gains 0x200 a frame up to 0x3E00 and moves the position by rise times 256:
// -0x200 lifts y by 2. Speed gains 0xE0 and is cleared once above zero. The ground is looked for
// only after rise turns positive. Braking takes 0xA0 off in the slower rows, and the slope counts
// only below 0xA00: 0xA9F drops to 0x9FF and slides on, while 0xAA0 drops to 0xA00 and keeps
// braking.
Rows slide_rows(const SlideSite& site) {
    const Values sliding{{sub_state, 1}, {contact, 1}}, braking{{sub_state, 4}, {contact, 1}};
    const Calls runs_on{{move, self, 0}, {follow, self}, {animate, self}};
    // The start runs on into the sliding phase within the same call, so ground is called twice, y
    // gains 8 twice and timer already stands at 1. Sliding also adds the size of the speed times
    // 128 to the position: 16 is 0x100000, and 0x500 adds 0x28000, giving 0x128000. A start at
    // 0x7F00 gains 0x200 and becomes 0x8100, which is negative in 16 bits, so the limit yields
    // -0x4000. The timer may reach 12; the next count puts it back to 0.
    return {
        {"starts",
         {speed, 0x300},
         {},
         {{0x80053D90, self},
          {0x80054E24, self, 0, 0},
          {ground, self},
          runs_on,
          {ground, self},
          {footing, self, 1},
          {fall, self, 0},
          {posture, self}},
         only({{speed, 0x500},
               {self.s32(0x30), 0x128000},
               {turn_angle, {0x40, 0x40}},
               {self.u8(0x149), {2, 2}},
               {sub_state, 1},
               {timer, 1}}),
         any,
         {{jump, 0},
          {self.u8(0x146), 0},
          {rise, 0},
          {self.s16(0x50), 0},
          {self.u8(0x148), 0},
          {y, 8},
          {contact, 0},
          {speed, 0x500},
          {turn_angle, 0x40},
          {self.s16(0x14E), 0x40},
          {timer, 0},
          {self.u8(0x14A), 2},
          {self.u8(0x149), 2},
          {sub_state, 1},
          {timer, 1},
          {y, 16},
          {self.s32(0x30), 0x128000},
          {speed, 0x500}}},
        {"starts downhill",
         {{speed, 0x300}, {slope, -5}, {side, 1}},
         {},
         {etc},
         {{speed, -0x1403}, {turn_angle, {0x7C0, -0x40}}, {self.u8(0x149), {3, 3}}}},
        {"starts from rest", {side, 1}, {}, {etc}, {speed, -0x1400}},
        {"starts too fast: the boost wraps, and the run's limit takes it",
         {speed, 0x7F00},
         {},
         {etc, {approach, 0x7C0, 0x40, 0x40}, etc},
         {{speed, -0x4000}, {flags_177, 1}}},
        {"top speed",
         {sliding, {speed, 0x4000}, {slope, 8}, {timer, 12}},
         {on_slope, 1},
         {etc},
         {{speed, 0x4000}, {timer, 0}, {sub_state, 1}}},
        {"counts to twelve", {{sub_state, 1}, {timer, 11}}, {}, {etc}, {timer, 12}},
        {"counts up from below zero", {{sub_state, 1}, {timer, -5}}, {}, {etc}, {timer, -4}},
        {"turning",
         {{sub_state, 1}, {side, 1}, {turn_angle, 0x7C0}},
         {approach, 0x780},
         {etc, {approach, 0x40, 0x7C0, 0x40}, etc},
         {{turn_angle, {0x780, -0x80}}, {flags_177, 1}, {side, 1}}},
        {"turning toward the back",
         {{sub_state, 1}, {speed, -1}, {turn_angle, 0x40}},
         {approach, 0x80},
         {etc, {approach, 0x7C0, 0x40, 0x40}, etc},
         {{turn_angle, {0x80, 0x80}}, {flags_177, 1}, {side, 0}}},
        {"turned",
         {{sub_state, 1}, {speed, -1}},
         {approach, 0x7C0},
         {etc},
         {{turn_angle, {0x7C0, 0}}, {flags_177, 0}, {side, 1}}},
        {"jumps off",
         sliding,
         {jumps, 1},
         {etc, jumps, posture},
         {state, {2, 0, 0}},
         any,
         {{timer, 1},
          {y, 8},
          {self.s32(0x30), 0x80000},
          {speed, 0},
          {self.u8(0x16A), 0},
          {state, 2},
          {sub_state, 0},
          {step, 0}}},
        {"too slow to fly", {sliding, {speed, 0x14FF}}, {}, {etc}, {sub_state, 4}},
        {"on a slope at rest", sliding, {on_slope, 1}, {etc, on_slope, posture}, {sub_state, 4}},
        {"launched",
         {sliding, {speed, -0x1500}, {side, 1}},
         {},
         {etc, {motion, self, 0x69, 6}, posture},
         {{speed, -0x2000}, {rise, -0x2000}, {self.u8(0), 3}, {self.s16(0x172), site.recovery}, {sub_state, 2}},
         any,
         {{timer, 1},
          {y, 8},
          {self.s32(0x30), 0x128000},
          {speed, -0x1500},
          {self.u8(0x16A), 0},
          {speed, -0x2000},
          {side, 1},
          {self.u8(0), 3},
          {self.s16(0x172), site.recovery},
          {self.u8(0x16A), 0},
          {step, 0},
          {rise, -0x2000},
          {sub_state, 2}}},
        {"launched forward",
         {sliding, {speed, 0x1500}, {side, 1}, {step, 9}},
         {approach, 0x40},
         {etc, {motion, self, 0x69, 6}, posture},
         {{speed, 0x2000}, {side, 0}, {step, 0}, {self.s16(0x172), site.recovery}, {sub_state, 2}}},
        {"rising",
         {{sub_state, 2}, {speed, -0x2000}, {rise, -0x400}},
         {},
         {{move, self, 1}, follow, animate, 0x800541F4, posture},
         only({{speed, -0x1F20}, {rise, -0x200}, {y, -2}})},
        {"falling",
         {{sub_state, 2}, {speed, 0x2000}, {rise, 0x3D00}},
         {},
         {etc, ground, posture},
         only({{speed, 0}, {rise, 0x3E00}, {y, 0x3E}, {contact_mode, 1}, {step, 1}})},
        {"lands",
         {{sub_state, 2}, {contact, 1}},
         {},
         {etc, touch_down, rest, {motion, self, 0x66, 4}, posture},
         {{contact_mode, 0}, {sub_state, 3}},
         any,
         {{speed, 0xE0},
          {speed, 0},
          {rise, 0x200},
          {self.s32(0x30), 0x20000},
          {contact_mode, 1},
          {step, 1},
          {contact_mode, 0},
          {sub_state, 3}}},
        {"lands holding on",
         {{sub_state, 2}, {contact, 1}, {rise, 0x100}, {step, 1}, {contact_mode, 2}},
         {},
         {etc},
         {contact_mode, 2}},
        {"getting up", {sub_state, 3}, {animate, 2}, {animate, posture}, only()},
        {"up again",
         {state, {9, 3, 1}},
         {},
         {animate, posture},
         only({state, {0, 0, 0}}),
         any,
         {{self.u8(0x16A), 0}, {state, 0}, {sub_state, 0}, {step, 0}}},
        {"brakes",
         {braking, {speed, -0x3000}},
         {},
         {runs_on, ground, {footing, self, 0}, jumps, posture},
         only({{speed, -0x2400}, {y, 8}})},
        {"brakes backward", {braking, {speed, -0x1000}}, {}, {etc}, {speed, -0xF60}},
        {"stops",
         {braking, {speed, 0x50}},
         {},
         {etc, on_slope, rest, posture},
         {{speed, 0}, {sub_state, 0}},
         any,
         {{y, 8}, {speed, 0}, {self.u8(0x16A), 0}, {state, 0}, {sub_state, 0}, {step, 0}}},
        {"stops from backward", {{sub_state, 4}, {speed, -100}}, {}, {etc}, {speed, 0}},
        {"jumps off while braking",
         {braking, {self.u8(0x16A), 7}},
         {jumps, 1},
         {etc, jumps, posture},
         {{state, {2, 0, 0}}, {self.u8(0x16A), 0}},
         any,
         {{y, 8}, {speed, 0}, {self.u8(0x16A), 0}, {state, 2}, {sub_state, 0}, {step, 0}}},
        {"slides on",
         {braking, {speed, 0xA9F}},
         {on_slope, 1},
         {etc},
         {{speed, 0x9FF}, {sub_state, 1}},
         any,
         {{y, 8}, {speed, 0x9FF}, {sub_state, 1}}},
        {"still too fast to stop",
         {braking, {speed, 0xAA0}},
         {},
         {etc, jumps, posture},
         {{speed, 0xA00}, {sub_state, 4}}},
        {"unknown phase", {sub_state, 5}, {}, {{posture, self}}, only()},
        {"the last phase byte", {sub_state, 255}, {}, {{posture, self}}, only()},
        {.name = "a phase word of no phase",
         .given = {{sub_state, 3}, {mem.u32(site.table + 12), 0x80040000}},
         .calls = {},
         .holds = only(),
         .exit = 0x80040000},
    };
}

// The phases lie at the same distances from the entry in both stages, the first 0x44 after it.
// Table address and recovery have no such relation and are given separately.
const SlideSite stage_z_slide{{"stage-z-01", "stage-z-02"},
                              0x8010F948,
                              0x8010961C,
                              {0x8010F98C, 0x8010FA74, 0x8010FCAC, 0x8010FDB8, 0x8010FDD8},
                              30},
    stage_t_slide{{"stage-t-01", "stage-t-02"},
                  0x80109F7C,
                  0x801090C4,
                  {0x80109FC0, 0x8010A0A8, 0x8010A2E0, 0x8010A3EC, 0x8010A40C},
                  60};

Values phase_table(const SlideSite& site) {
    Values table;
    Address word = site.table;
    // Words are 4 bytes apart, so phase 3 lies at table + 12, the word that the last slide row
    // replaces to show that the jump really goes through the table.
    for (const Word phase : site.phases) table += {mem.u32(word), phase}, word += 4;
    return table;
}

void play_slide(const SlideSite& site) {
    // The table goes into the shared setup and the rows come after it, so a row can still replace
    // one of its words.
    for (const char* module : site.holders) play({module, site.entry, {self}, phase_table(site)}, slide_rows(site));
}

TEST(Slide, SlidesLaunchesAndBrakes) { play_slide(stage_z_slide); }

TEST(Slide, StageTHoldsItWithItsOwnTableAndRecovery) { play_slide(stage_t_slide); }

/// A backward launch loses its speed in 37 frames; the rise turns to a fall at the 17th and stops growing at the 47th,
/// and the landing is looked for from the first frame of the fall.
TEST(Slide, FliesAndFallsFrameByFrame) {
    for (const SlideSite* site_of : {&stage_z_slide, &stage_t_slide}) {
        const SlideSite& site = *site_of;
        const char* module = *site.holders.begin();
        Machine machine(module);
        // Contact is left unset, so the flight never lands and all 50 frames stay in phase 2.
        machine.given({phase_table(site), {sub_state, 2}, {speed, -0x2000}, {rise, -0x2000}});
        for (int frame = 1; frame <= 50; ++frame) {
            machine.call(site.entry, self);
            // 0x2000 is 8192 and 0xE0 is 224: after 36 frames -128 is left, and the 37th would
            // give 96, which is stored as 0.
            EXPECT_EQ(machine[speed], frame < 37 ? -0x2000 + frame * 0xE0 : 0) << module << " frame " << frame;
            // Frame 16 brings rise to exactly 0, which does not yet count as falling; frame 17
            // makes it 0x200. Frame 47 reaches 0x3E00.
            EXPECT_EQ(machine[rise], std::min(-0x2000 + frame * 0x200, 0x3E00)) << module << " frame " << frame;
            EXPECT_EQ(machine[step], frame >= 17 ? 1 : 0) << module << " frame " << frame;
            // The expected count stays at 1 through all the falling frames, so it is the number of
            // calls in the latest frame and not a running total.
            EXPECT_EQ(machine.count(ground), frame >= 17 ? 1u : 0u) << module << " frame " << frame;
        }
        EXPECT_EQ(machine[sub_state], 2);
    }
}

TEST(Hang, FidgetsAndAnswersTheSteering) {
    constexpr Address hang = 0x80110074, steer = 0x8010FF20;
    constexpr Place count = self.s16(0x42);
    // Six words for steps 0 to 5, followed by the two direction masks that steering compares with
    // down. Which of them means forward depends on side: 0x20 for side 0 and 0x80 for side 1.
    const Values hanging{
        {mem.u32(0x80109634), {0x801100C8, 0x801100D8, 0x801100E8, 0x80110114, 0x8011017C, 0x801101EC}},
        {mem.u16(0x1F80016C), {0x20, 0x80}}};
    const Values pulling_on{{step, 0}, {count, 0}, {self.u8(0), 4}};
    // Step 6 lies past the table, so the first row shows the placing alone: the distance of 100 at
    // angle 0xA00 splits evenly, 70 onto x (10 to 80) and -70 onto z (30 to -40), and y is 20 -
    // 27. Step 2 loads timer with 90 and runs on into step 3, which leaves 89. Step 5 lasts while
    // the backward direction is held; letting go returns to step 3 with count at 8.
    play({"stage-z-01", hang, {self, other, 0}, hanging, {}, {math::sin, math::cos}},
         {{"placed",
           {{step, 6},
            {held, other},
            {self.s16(0x56), 0xA00},
            {self.s16(0x152), {100, 0, -27}},
            {other.s16(0x2E), {10, 0, 20, 0, 30}}},
           {},
           {},
           only({{x, 80}, {y, -7}, {z, -40}})},
          {"pulling on", {}, {}, {{0x80063098, self}, animate}},
          {"pulled on", {step, 1}, {}, {{0x80063158, self}, animate}},
          {"starts",
           {{step, 2}, {count, 9}},
           {},
           {{motion, self, 0x29, 4}, {steer, self, other}, animate},
           only({{step, 3}, {timer, 89}, {count, 0}})},
          {"fidgets",
           {{step, 3}, {timer, 1}},
           {random, 1},
           {random, {motion, self, 0x27, 0}, steer, animate},
           only({{step, 4}, {timer, 90}})},
          {"still again",
           {{step, 4}, {timer, 1}},
           {random, 7},
           {{motion, self, 0x29, 4}, random, steer, animate},
           only({{step, 3}, {timer, 180}, {count, 8}})},
          {"looks ahead", {step, 5}, {}, {{motion, self, 0xA9, 0}}, only({{step, 3}, {timer, 90}, {count, 8}})},
          {"looks back", {{step, 5}, {down, 0x80}}, {}, {animate}, only()},
          {"steered on", {{step, 5}, {down, 0x80}, {side, 1}}, {}, {{motion, self, 0x37, 0}}, only(pulling_on)}});
    // Pulling forward has to wait until count is 5: at 4 the call only raises it. Looking back
    // needs no wait. With 0xA0 both directions are down and forward wins. The count of 8 set when
    // the actor settles is already past this wait.
    play({"stage-z-01", steer, {self}, hanging},
         {{"forward", {{count, 5}, {down, 0xA0}}, {}, {{motion, self, 0x37, 0}}, only(pulling_on)},
          {"too soon", {{count, 4}, {down, 0x20}}, {}, {}, only({count, 5})},
          {"back", {{side, 1}, {down, 0x20}}, {}, {{motion, self, 0xA8, 0}}, only({{count, 1}, {step, 5}})},
          {"hint", {count, 150}, {}, {}, only({{count, 151}, {mem.u8(0x800BF840), 0x48}})}});
    // The hang routine runs for real here instead of being answered. Its third argument of 1 makes
    // it stop after placing the actor, so no animation call follows. It is reached only if the
    // held record has 0x41 in byte 2.
    play({"stage-z-01", 0x80110F78, {self, 1}, {held, other}, {hang, runs}, {math::sin, math::cos}},
         {{"only placed", {other.u8(2), 0x41}, {}, {{hang, self, other, 1}}, {}, 0},
          {"another kind", {}, {}, {}, {}, 0}});
}

TEST(Exposure, DriftsTowardShelter) {
    const Values drifting{{self.u8(0x2A), 1}, {contact, 1}, {z, 7600}};
    // Drifting changes speed by -224 a frame down to -5120, so -5000 stops there and not at -5224.
    // One unit past z 7600 the same 224 works toward zero instead: -5000 becomes -4776. A speed
    // smaller than 224 goes to 0 without changing sign.
    const Rows rows{{.name = "gains", .given = drifting, .holds = {speed, -224}},
                    {.name = "limited", .given = {drifting, {speed, -5000}}, .holds = {speed, -5120}},
                    {.name = "too far out", .given = {drifting, {z, 7601}, {speed, -5000}}, .holds = {speed, -4776}},
                    {.name = "slows", .given = {speed, 300}, .holds = {speed, 76}},
                    {.name = "stops", .given = {speed, -100}, .holds = {speed, 0}}};
    play({"stage-z-02", 0x80110FB4, {self}}, rows);
    play({"stage-z-01", 0x80110380, {self}}, rows);
    // This entry starts in another phase at sub-state 0, so the drift rows need sub-state 1 set
    // beforehand. They check the speed alone because the three routines differ in the rest.
    play({"stage-z-01", 0x801105FC, {self}, {sub_state, 1}}, rows);
}

TEST(Exposure, QuickPressesShakeItFree) {
    // Two bytes in one: the upper counts presses and the lower counts frames since the last one.
    constexpr Place presses = self.u16(0x40);
    const Values freed{{self.u8(0), 1}, {self.u8(4), {1, 0, 0, 0}}, {flags_177, 2}};
    // A press at 0x308 is in time and gives 0x400, four presses and a fresh wait; at 0x409 it
    // comes too late and clears both bytes. The fifth press in time frees the actor, as does
    // shelter with presses still at 0. The wait stops at 0x80, so it cannot carry into the press
    // count. Each shake starts from the roll saved at 0x7E, here 100: random 63 gives 160 and
    // random 0 gives 36, so the shaking does not build up.
    play({"stage-z-01",
          0x80110380,
          {self},
          {{sub_state, 1}, {self.s16(0x7E), 100}, {mem.u16(0x1F800172), 0x4000}, {flags_177, 0x19}}},
         {{"starts",
           {{sub_state, 0}, {roll, 5}, {presses, 9}},
           {},
           {{move, self, 1, 1}, follow, ground, {footing, self, 1}},
           only({{sub_state, 1}, {self.s16(0x7E), 5}, {presses, 1}, {y, 8}, {flags_177, 0x1B}})},
          {"long wait",
           {{presses, 0x280}, {contact, 1}},
           {},
           {etc},
           {{presses, 0x280}, {roll, 100}, {mem.u8(0x800BF81E), 1}}},
          {"counts",
           {{presses, 0x308}, {pressed, 0x4000}},
           {random, 63},
           {etc},
           {{presses, 0x400}, {roll, 160}, {sub_state, 1}}},
          {"too late", {{presses, 0x409}, {pressed, 0x10}}, {}, {etc}, {{presses, 0}, {roll, 36}}},
          {"fifth", {{presses, 0x400}, {pressed, 0x10}}, {}, {etc, random, rest, footing}, freed},
          {"sheltered",
           {{contact, 0x80}, {z, 6000}, {pressed, 0x10}},
           {},
           {move, follow, ground, rest, footing},
           freed}});
}

TEST(Exposure, FinishesItsJumpFirst) {
    constexpr Address alloc = 0x8007A980;
    // Byte 0x28 starts at 1 and must end as 0x81, so the top bit is added and the rest kept.
    const Values trail{{other.u32(0x1C), 0x8012E454}, {other.u8(2), 0}, {other.u8(0x28), 0x81}},
        recovering{self.u8(4), {1, 0x1A, 0}};
    const Calls flies{animate, {move, self, 1}, follow};
    // With jump at 0 the actor recovers at once; with 2 it first falls in sub-state 2 and recovers
    // on landing. Rise gains 0x400 a frame here, twice the slide's rate, with the same limit of
    // 0x3E00. A rise of exactly 0 is still going up. If alloc gives nothing, no trail is written
    // and the routine goes on. The last rows enter partway in with .start; the first of them needs
    // its registers set by hand and stores 3 + 4.
    play({"stage-z-01", 0x801105FC, {self}, {{other.u8(0x28), 1}, {other.u8(2), 9}, {flags_177, 2}}},
         {{"struck",
           {{jump, 2}, {side, 1}},
           {alloc, other},
           {animate,
            {sound, 0x23, 0, 0},
            {0x800312D4, 6, self + 0x2C, -80},
            0x80053D90,
            {motion, self, 2, 4},
            {alloc, 2, 3, 1},
            posture},
           only({trail, {self.u8(0x149), {3, 3}}, {sub_state, 2}})},
          {"unharmed, and no room",
           {step, 1},
           {},
           {animate, 0x80053D90, motion, alloc, posture},
           only({recovering, {step, 0}, {self.u8(0x149), {2, 2}}})},
          {"at the top", {{sub_state, 1}, {rise, -0x400}}, {}, {flies, posture}, only({rise, 0})},
          {"over the top",
           {sub_state, 1},
           {},
           {flies, posture},
           only({{rise, 0x400}, {y, 4}, {jump, 2}, {sub_state, 2}})},
          {"falls", {{sub_state, 2}, {rise, 0x3C00}}, {}, {flies, {ground, self}}, only({{rise, 0x3E00}, {y, 0x3E}})},
          {"lands",
           {{sub_state, 2}, {contact, 1}, {jump, 2}},
           {},
           {flies, ground, touch_down, posture},
           {recovering, {jump, 0}}},
          {.name = "entered at the move",
           .given = {{s0, self}, {v0, 3}, {v1, 4}},
           .calls = {ground},
           .stores = {self.s32(0x30), 7},
           .start = 0x80110938},
          {.name = "trail alone", .answers = {alloc, other}, .result = other, .stores = trail, .start = 0x8011105C},
          {.name = "no room for it", .result = 0, .stores = {}, .start = 0x8011105C}});
}

constexpr Address climb_move = 0x8011099C;

TEST(Climb, MovesOnTheBlocks) {
    constexpr Address find = 0x8010F034, place_hand = 0x80024AF0;
    constexpr Place height = self.s16(0x156), hold = self.u8(0x164);
    // Builds the scene for one way of moving: 0 up, 1 down, 2 staying. The table holds two sets of
    // steps, and byte 0x165 picks the second: up is -9 or -11. Staying must not read the third
    // entry, or the 99 would show in height.
    const auto going = [&](int way) {
        return Scene{"stage-z-01",
                     climb_move,
                     {self, way},
                     {{held, other},
                      {hold, 10},
                      {state, {9, 1}},
                      {self.s16(0x56), 0x800},
                      {height, -50},
                      {other.s16(0x80), {70, 0, 100}},
                      {next.s16(0x80), 80},
                      {next.s16(0x32), 1000},
                      {mem.u32(0x1F800080), next},
                      {mem.s8(0x800A4700), {-9, 5, 99, -11, 7, 99}}},
                     {find, 1},
                     {math::sin, math::cos}};
    };
    // Both must be cleared whenever the actor leaves the blocks; those rows also return 0, where 1
    // means still climbing.
    const Values let_go{{hold, 0}, {held, 0}};
    // The actor is first placed by the old block and, once find has answered, again by the new
    // one: x goes from 134 to 144, as the blocks' 70 and 80 differ by 10, and y becomes 1000 - 59.
    // The top edge is at -60, the block's 70 less the hold of 10. A step of -11 from -50 is
    // stopped there, unless byte 0x29 of the block is set, which lets it reach -61.
    play(going(0),
         {{"up",
           {},
           {},
           {{0x800541F4, self, 1, with({{x, 134}, {y, -59}})}, {place_hand, self}, {find, self}},
           only({{height, -59}, {held, next}, {x, 144}, {y, 941}}),
           1},
          {"to the edge", {self.u8(0x165), 1}, {}, {etc}, {height, -60}},
          {"on to the next", {{self.u8(0x165), 1}, {other.u8(0x29), 1}}, {}, {etc}, {height, -61}},
          {"wide picture", {margin, 16}, {}, {etc}, {x, 80 + 336}},
          {"small", {{margin, 16}, {self.u16(0x17E), 0x8000}, {self.s16(0x56), 0xC00}}, {}, {etc}, {{x, 0}, {z, -112}}},
          {.name = "the status before the held block", .accesses = {etc, load(self.s16(0x17E)), load(held), etc}},
          {"nothing there", {}, {find, 0}, {etc, {fall, self, 0}}, {let_go, {state, {9, 1}}}, 0},
          {"on the ground", {contact, 1}, {}, {{motion, self, 2, 3}}, only({let_go, {state, {0, 0}}}), 0}});
    play(going(1), {{"down", {}, {}, {place_hand, find, ground}, {height, -45}, 1},
                    {"steps off", {}, {ground, 1}, {etc, {motion, self, 2, 3}}, {let_go, {state, {0, 0}}}, 0}});
    // Staying keeps the height at -50, but the edge is still noticed through byte 0x15C and moves
    // the actor to sub-state 2.
    play(going(2), {{"at the edge",
                     {self.u8(0x15C), 2},
                     {},
                     {etc, ground, {sound, 4, 0, 0}, {motion, self, 0x18, 3}},
                     {{height, -50}, {sub_state, 2}},
                     1}});
}

TEST(Climb, FollowsTheSteering) {
    // climb_move is only recorded here, so the rows show which way the steering asks for. With
    // 0x50 both directions are down and up wins. At the edge, going over takes a new press of 0x10
    // or a jump, while 0x40 need only be held to go back down. Leaping off lets go of the held
    // block and sets timer to 8; tick 2 skips the climbing sound.
    play(
        {"stage-z-01", 0x80110CB8, {self}, {sub_state, 1}},
        {{"takes hold",
          {sub_state, 0},
          {},
          {rest, {motion, self, 0x40, 3}, animate, {motion, self, 0x40, 4}, {climb_move, self, 2}, jumps},
          only({sub_state, 1})},
         {"takes the edge",
          {{sub_state, 0}, {self.u8(0x15C), 2}},
          {},
          {rest, {motion, self, 0x18, 3}, {climb_move, self, 2}},
          only({sub_state, 2})},
         {"up", {down, 0x50}, {}, {animate, {motion, self, 0x41, 0}, {climb_move, self, 0}, {sound, 5, 3, -60}, jumps}},
         {"down",
          {down, 0x40},
          {},
          {animate, {motion, self, 0x43, 0}, {climb_move, self, 1}, {sound, 5, -2, -60}, jumps}},
         {"quietly", {{down, 0x40}, {tick, 2}}, {}, {animate, motion, climb_move, jumps}},
         {"leaps off",
          {{held, other}, {self.u8(0x14A), 3}},
          {jumps, 1},
          {etc, {sound, 0x1D, 0, 0}, {0x80055E28, self, 0}, {motion, self, 0x14, 0}},
          only({{state, {4, 2}}, {held, 0}, {timer, 8}, {self.u8(0x149), 3}})},
         {"over the edge", {{sub_state, 2}, {pressed, 0x10}}, {}, {animate}, only({state, 7})},
         {"jumps over it", {sub_state, 2}, {jumps, 1}, {animate, jumps}, only({state, 7})},
         {"back down",
          {{sub_state, 2}, {down, 0x40}},
          {},
          {animate, jumps, {climb_move, self, 1}},
          only({{y, 16}, {sub_state, 1}})},
         {"hangs on", {sub_state, 2}, {}, {animate, jumps, {climb_move, self, 2}}, only()}});
}

}  // namespace
}  // namespace test
