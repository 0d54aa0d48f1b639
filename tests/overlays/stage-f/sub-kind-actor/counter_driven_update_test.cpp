/*
 * Checks an update that waits until 0x800BFA29 is set, takes its parent from 0x800BF860 and from
 * then on follows the parent's counter at +0x40. In a running frame, fixed counter values first
 * trigger calls and progress bytes, then a range of values moves the jitter point, and then the
 * phase byte selects one of five cases through a table; resident_800517F8 comes last. Most event
 * rows use a phase without a case, and the phase rows hold the counter at 100, so that the two
 * parts are tested apart.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part_0 = record(2), part_1 = record(3), part_2 = record(4);
constexpr Address run_counter_driven_update = 0x80115B7C;
// spawn_two_variant_actor: the routine that the counter-driven update calls for "the creation of a successor"
constexpr Address resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8003116C = 0x8003116C,
                  resident_80027144 = 0x80027144, resident_rand = 0x8009A450, spawn_two_variant_actor = 0x8012B44C;
// The upper half of fine_y is the y at +0x32, so 65536 in fine_y is one unit. rise_speed is
// multiplied by 256 before it is added, so -4736 moves y by -18.5 units in a frame.
constexpr Place call_flag = self.u8(1), state = self.u8(4), sub_state = self.u8(5), phase = self.u8(6),
                event_counter = parent.s16(0x40), progress_800BFA29 = mem.u8(0x800BFA29),
                parent_to_take = mem.u32(0x800BF860), jitter_x = mem.u16(0x800E8042), jitter_y = mem.u16(0x800E8046),
                jitter_z = mem.u16(0x800E804A), rise_speed = self.s16(0x4A), fine_y = self.s32(0x30);

const Values phases{{mem.u32(0x8010957C), {0x80116030, 0x80116094, 0x80116198, 0x801162CC, 0x801164F0}}};
// The parent's point at +0x4E is the centre of the jitter point, and the actor's own at +0x4E is
// the home that phase 0 shakes around. A part's word at +0x40 is the first argument of
// resident_80027144, and its x, y and z lie at +0x2C, +0x30 and +0x34; part_2 is given no
// position, so its call is expected with zeros.
const Values running = phases
                       + Values{{sub_state, 1},
                                {self.u32(0x10), parent},
                                {self.u32(0xC0), {part_0, part_1, part_2}},
                                {parent.u16(0x4E), {1000, 2000, 3000}},
                                {self.u16(0x4E), {100, 200, 300}},
                                {part_0.u32(0x40), 0x80190000},
                                {part_1.u32(0x40), 0x80191000},
                                {part_2.u32(0x40), 0x80192000},
                                {part_0.u16(0x2C), {1, 0, 2, 0, 3}},
                                {part_1.u16(0x2C), {4, 0, 5, 0, 6}}};

// A point is three words with the coordinate in the upper half of each; the lower halves may hold
// anything.
Argument point(int x, int y, int z) { return halves({any, x, any, y, any, z}); }

// The jitter step's three resident_rand calls, then the frame's end.
const Calls jittered{resident_rand, resident_rand, resident_rand};

// Phase 9 is past the five table entries, so no phase case adds calls of its own to an event row.
Values at(int value, int phase_value = 9) { return {{event_counter, value}, {phase, phase_value}}; }

// The armed row starts with phase 3 and 9 at +0x60 so that clearing both shows. The frame that
// arms makes no call besides resident_8007778C.
TEST(CounterDrivenUpdate, WaitsAndArms) {
    play({"stage-f-01", run_counter_driven_update, {self}, {{parent_to_take, parent}}},
         {
             // The flag's test leaves it in v0, over resident_8007778C's answer.
             {"waiting", {}, {{resident_8007778C, 7}}, {{resident_8007778C, self}}, only(), 0},
             {"waiting, with its flag", {call_flag, 1}, {}, {resident_8007778C, resident_800517F8}, only()},
             {"armed",
              {{progress_800BFA29, 1}, {phase, 3}, {self.u16(0x60), 9}},
              {},
              {resident_8007778C},
              only({{sub_state, 1}, {phase, 0}, {self.u16(0x60), 0}, {self.u32(0x10), parent}})},
             {"another sub-state", {sub_state, 2}, {}, {}, only()},
         });
}

// From 191 the jitter offset is 7 less the low four bits of the random number: 0, 15 and 8 give
// +7, -8 and -1. At 190 the range is half as wide, and 0 gives +3. At 405 the parent's point is
// copied without an offset, while 19 and 406 leave the jitter point alone.
TEST(CounterDrivenUpdate, EventsOfFixedCounts) {
    // At 80, 250 is added to y just for the call, 0xFFF0 wrapping to 0x00EA, and the old value is
    // back afterwards. The a1 values fix that the points are built in separate stack slots 16
    // bytes apart. At 344 the phase becomes 1 before the phase case is chosen, so one frame goes
    // from phase 0 to phase 2.
    play({"stage-f-01", run_counter_driven_update, {self}, running},
         {
             {"no event, no jitter step", at(19), {}, {{resident_800517F8, self}}, only({call_flag, 1})},
             {"nor above the range", at(406), {}, {resident_800517F8}, only({call_flag, 1})},
             {"405: the jitter_point, no phase step",
              at(405),
              {},
              {resident_800517F8},
              only({{call_flag, 1}, {jitter_x, 1000}, {jitter_y, 2000}, {jitter_z, 3000}})},
             {"the jitter step, range -4..3",
              at(190),
              {resident_rand, 0},
              jittered + Calls{resident_800517F8},
              {{jitter_x, 1003}, {jitter_y, 2003}, {jitter_z, 3003}}},
             {"from 191, range -8..7",
              at(191),
              {resident_rand, {0, 15, 8}},
              {etc},
              {{jitter_x, 1007}, {jitter_y, 1992}, {jitter_z, 2999}}},
             {"0x800BFA29 = 2 and resident_8003116C at its own position",
              at(80) + Values{{self.u16(0x32), 0xFFF0}},
              {},
              {{resident_8003116C, 2049, self + 0x2C, -20, with({self.u16(0x32), 0x00EA})}, etc},
              {{progress_800BFA29, 2}, {self.u16(0x32), 0xFFF0}}},
             {"resident_8003116C at its own position alone",
              at(152),
              {},
              {{resident_8003116C, 2049, self + 0x2C, -20}, etc},
              {progress_800BFA29, 0}},
             {"progress byte 3", at(150), {}, jittered + Calls{resident_800517F8}, {progress_800BFA29, 3}},
             {"the point at x 5450",
              at(185),
              {},
              {{resident_8003116C, 2052, point(5450, -3900, 13452), -20, with({a1, frame(120) + 16})}, etc}},
             {"the point at x 5320",
              at(220),
              {},
              {{resident_8003116C, 2052, point(5320, -4330, 13480), -20, with({a1, frame(120) + 32})}, etc}},
             {"two fixed points",
              at(235),
              {},
              {{resident_8003116C, 2052, point(5320, -4330, 13480), -20, with({a1, frame(120) + 48})},
               {resident_8003116C, 2052, point(5325, -3356, 13404), -20, with({a1, frame(120) + 64})},
               etc}},
             {"the part calls",
              at(250),
              {},
              {{resident_80027144, 0x80190000, point(1, 2, 3), 2048, 8, with({a1, frame(120) + 80})},
               {resident_80027144, 0x80191000, point(4, 5, 6), 3072, 8},
               {resident_80027144, 0x80192000, point(0, 0, 0), 2048, 8},
               etc}},
             {"progress byte 4", at(205), {}, {etc}, {progress_800BFA29, 4}},
             {"progress byte 5", at(225), {}, {etc}, {progress_800BFA29, 5}},
             {"progress byte 6", at(289), {}, {etc}, {progress_800BFA29, 6}},
             {"progress byte 7 runs the case of phase 1 at once",
              at(344, 0),
              {resident_rand, 0},
              jittered + Calls{resident_80027144, resident_80027144, resident_80027144, resident_800517F8},
              {{progress_800BFA29, 7}, {phase, 2}}},
         });
}

// Phase 2 adds 384 a frame to the speed and ends when -128 becomes 256; phase 3 adds 160 and ends
// once y has passed -3750. The new speed counts in the same frame, so that last step of phase 2
// already adds 256 * 256 to fine_y.
TEST(CounterDrivenUpdate, Phases) {
    // The random answer is 0 for each row, so the offsets are +3 and home 100 becomes 103. The
    // speed wraps to 16 bits before it moves y: 0x7FA0 + 160 is 0x8040, or -32704. When
    // spawn_two_variant_actor returns nothing, +8 is cleared and the actor goes back to state 0
    // with its phase kept; with a successor it goes to state 3.
    play(
        {"stage-f-01", run_counter_driven_update, {self}, running + Values{{event_counter, 100}}, {{resident_rand, 0}}},
        {
            {"at rest at home",
             {phase, 0},
             {},
             jittered + jittered + Calls{resident_800517F8},
             {{self.u16(0x2E), 103}, {self.u16(0x32), 203}, {self.u16(0x36), 303}, {phase, 0}}},
            {"the climb starts",
             {{phase, 1}, {fine_y, 0}},
             {},
             jittered + Calls{resident_80027144, resident_80027144, resident_80027144, resident_800517F8},
             {{rise_speed, -4736}, {phase, 2}, {fine_y, -4736 * 256}}},
            {"rise_speed gains 384",
             {{phase, 2}, {rise_speed, -512}},
             {},
             jittered + Calls{resident_800517F8},
             {{rise_speed, -128}, {phase, 2}}},
            {"and ends",
             {{phase, 2}, {rise_speed, -128}, {fine_y, 0}},
             {},
             jittered + Calls{resident_80027144, resident_80027144, resident_80027144, resident_800517F8},
             {{rise_speed, 256}, {phase, 3}, {fine_y, 256 * 256}}},
            {"the motion gains 160",
             {{phase, 3}, {rise_speed, 0}, {fine_y, -5000 << 16}},
             {},
             jittered + Calls{resident_800517F8},
             {{rise_speed, 160}, {fine_y, (-5000 << 16) + 160 * 256}}},
            {"a motion that wraps",
             {{phase, 3}, {rise_speed, 0x7FA0}, {fine_y, -4000 << 16}},
             {},
             {etc},
             {{rise_speed, -32704}, {fine_y, (-4000 << 16) - 32704 * 256}}},
            {"on to y -3750",
             {{phase, 3}, {rise_speed, 0}, {fine_y, -3000 << 16}},
             {},
             jittered
                 + Calls{resident_80027144, resident_80027144, resident_80027144, resident_80027144, resident_80027144,
                         resident_80027144, resident_800517F8},
             {phase, 4}},
            {"no successor yet",
             {{phase, 4}, {self.u8(8), 3}},
             {},
             jittered + Calls{spawn_two_variant_actor, resident_800517F8},
             {{self.u8(8), 0}, {state, 0}, {phase, 4}}},
            {"the successor", {phase, 4}, {spawn_two_variant_actor, self + 0x800}, {etc}, {state, 3}},
            {"a phase that the host runs",
             {{phase, 2}, {mem.u32(0x80109584), 0x80190000}},
             {},
             jittered,
             {},
             any,
             any_stores(),
             {etc},
             0x80190000},
        });
}

}  // namespace
}  // namespace test
