/*
 * Runs routines of one stage-a record from their start addresses and compares calls, stores and
 * results with the listed ones. The routine at 0x8013D3C0 goes by the byte at +4 and calls the
 * scene routine at 0x8013D178; once the return script has ended, that one writes 3 to the byte,
 * and the next call releases the record. The flying, leaping, waiting and turning steps keep their
 * progress in the record between calls and answer 1 on the call that finishes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), trail = record(2);
constexpr Address sound = 0x80074590, motion = 0x80041718, spawn = 0x80031220, aim = 0x8006CBA8, burst = 0x8011BD98,
                  part_model = 0x80051B04, start_script = 0x80040D68, run_script = 0x80041098, submit = 0x80077E7C,
                  in_view = 0x8007778C;
constexpr Place life = self.u8(4), scene = self.u8(5), phase = self.u8(6), status = self.u8(0x70), step = self.u8(0x78),
                timer = self.s16(0x40), argument = self.s16(0x72), heading = self.s16(0x56), roll = self.s16(0x58);

Values at_place(int x, int y, int z) { return {{self.s16(0x2E), x}, {self.s16(0x32), y}, {self.s16(0x36), z}}; }

TEST(Runaway, SetsUpRunsAndIsReleased) {
    constexpr Address attach = 0x800519E0, phase_worker = 0x8013D178;
    // A nonzero answer from attach means failure: nothing is stored, so life stays 0 and the next
    // call tries again. In the seen case the worker itself sets the byte at +1, so that byte has
    // to be read after the worker returns.
    play({"stage-a", 0x8013D3C0, {self}, {{self.u32(0xD8), part}, {mem.u32(0x800ECFDC), {77, 88}}}},
         {
             {"no parts free", {}, {attach, 1}, {attach}, only()},
             {.name = "set-up",
              .calls = {{attach, self, 7, 77, 0x80141814},
                        {part_model, part, 33, 7},
                        {0x80040CDC, self, 0x80149E30, 0x800A3D18},
                        {motion, self, 0, 0}},
              .stores = {{self.u32(0x3C), 88},
                         {self.u8(0), 2},
                         {self.u8(0x2B), 0},
                         {self.u8(0x29), 0},
                         {self.u16(0x54), {0, 1384, 0}},
                         {life, 1}}},
             {"unseen", {life, 1}, {}, {{phase_worker, self}}},
             {"seen", {life, 1}, {phase_worker, sets({self.u8(1), 1})}, {phase_worker, {0x800518FC, self}}},
             {"idle", {life, 2}, {}, {}},
             {"released", {life, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(Runaway, PlaysItsTwoScenes) {
    constexpr Address animate = 0x8004190C, may_start = 0x8005308C;
    constexpr Place zone = mem.u8(0x1F800207), z = mem.s16(0x1F800164), cue = mem.u8(0x800BFA3B);
    // The script runner reports its end by writing 255 to the record's status, so status has to be
    // looked at after the call.
    const Answers script_ends = {run_script, sets({status, 255})};
    // The approach counts in zone 21 at z 5800, but not at 5799 or in zone 20. Then may_start has
    // to answer nonzero before the script starts. The return waits for cue 3. If spawn gives no
    // trail record, the link at its +0x10 is skipped, while status and phase still advance.
    play({"stage-a", 0x8013D178, {self}, {{self.u32(0xD8), part}, {zone, 21}, {z, 5800}}},
         {
             {"first visit", {phase, 9}, {}, {{animate, self}}, only({scene, {1, 0}})},
             {"later visit", {mem.u8(0x800BF8E2), 1}, {}, {animate}, only({scene, 2})},
             {"approached", {scene, 1}, {}, {{in_view, self}, animate}, only({phase, 1})},
             {"too far", {{scene, 1}, {z, 5799}}, {}, {etc}, only()},
             {"another zone", {{scene, 1}, {zone, 20}}, {}, {etc}, only()},
             {"unnoticed", {{scene, 1}, {mem.u16(0x800E7FFE), 0x200}}, {}, {etc}, only()},
             {"main actor busy", {scene, {1, 1}}, {}, {in_view, may_start, animate}, only()},
             {"flees",
              {scene, {1, 1}},
              {may_start, 1},
              {in_view, may_start, {0x80042354, 1, 2}, {start_script, self, 0x80147E40}, animate},
              only({{status, 2}, {phase, 2}})},
             {"fleeing", {scene, {1, 2}}, {}, {in_view, {run_script, self}, animate}, only()},
             {"has fled", {scene, {1, 2}}, script_ends, {etc}, {scene, {2, 0}}},
             {"waits elsewhere", {{scene, 2}, {zone, 3}, {cue, 4}}, {}, {in_view, animate}, only()},
             {"comes back",
              {{scene, 2}, {cue, 3}},
              {spawn, trail},
              {{submit, self},
               {spawn, 2325, 0, -30},
               {start_script, self, 0x80147EAC},
               {part_model, part, 33, 6},
               animate},
              only({{self.u8(1), 1}, {trail.u32(0x10), self}, {status, 2}, {phase, 1}})},
             {"without a trail", {{scene, 2}, {cue, 3}}, {}, {etc}, only({{self.u8(1), 1}, {status, 2}, {phase, 1}})},
             {"on its way", {scene, {2, 1}}, {}, {submit, run_script, animate}, only({self.u8(1), 1})},
             {"is back", {scene, {2, 1}}, script_ends, {etc}, {life, 3}},
         });
}

TEST(Runaway, FliesALegFromItsTable) {
    // A row is five halves: x, y, z, roll and frame count. The argument picks the row, so row 1
    // has its frame count at 0x80147EAA.
    const Values legs = {mem.s16(0x80147E98), {110, -220, 330, -5, 10, 100, -200, 300, 0, 4}};
    const Values watched = {argument, 1}, moving = {{step, 1}, {timer, 2}};
    const Call follows = {aim, self + 0x2C}, hurries = {motion, self, 2, 4}, stands = {motion, self, 0, 4};
    // From x 100 to 110 in 10 frames the step is 10 * 256 / 10 = 256; roll gets -5 * 256 / 10 =
    // -128, which the first frame rounds down to -1. The call that sets off also moves once, hence
    // timer 9. A row of 0 frames arrives in that same call. Arrival writes the row's whole
    // coordinates and leaves the fraction 9 at +0x2C alone. The extra record comes when the timer
    // is 10 - 7 = 3. Up is negative y: at -11000 aim is called, at -11001 not.
    play({"stage-a", 0x8013CBFC, {self}, {legs, at_place(100, -200, 300), {self.u32(0xD8), part}}},
         {
             {"sets off",
              {self.u32(0x10), trail},
              {},
              {{sound, 2, -7, 0}, hurries},
              only({{self.u32(0x10), 0},
                    {self.s16(0x4C), {-128, 256, -512, 768}},
                    at_place(101, -202, 303),
                    {roll, -1},
                    {step, 1},
                    {timer, 9}}),
              0},
             {"sets off, watched",
              watched,
              {spawn, trail},
              {follows, {spawn, 2323, 0, -30}, hurries, follows},
              {{mem.u8(0x800E806C), 8}, {self.u32(0x10), trail}, {trail.u32(0x10), self}, {timer, 3}},
              0},
             {"no trail and no frames",
              {watched, {mem.s16(0x80147EAA), 0}},
              {},
              {aim, spawn, hurries, stands},
              only({{mem.u8(0x800E806C), 8}, {self.s16(0x4C), {-1, -1, -1, -1}}, {step, 1}}),
              1},
             {"the extra record",
              {moving, {timer, 3}, {part.u32(0x2C), {5, 6, 7}}},
              {},
              {{burst, 7, halves({5, -8712, 7}), 16}}},
             {.name = "the extra record when its countdown, read first, is seven short of the leg's frames",
              .given = moving,
              .accesses = {etc, load(timer, 2), load(mem.u16(0x80147EA0), 10), etc}},
             {"highest watched", {watched, moving, {self.s16(0x32), -11000}}, {}, {follows}},
             {"above that", {watched, moving, {self.s16(0x32), -11001}}, {}, {}},
             {"arrives",
              {{step, 1}, {self.u32(0x10), trail}, {self.u16(0x2C), 9}},
              {},
              {stands},
              only({at_place(110, -220, 330), {roll, -5}, {trail.u8(4), 2}}),
              1},
             {"idle", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(Runaway, LeapsBackAlongAnArc) {
    const Values moving = {{step, 1}, {timer, 5}};
    const Calls takes_off = {{spawn, 2328, 0, -30}, {sound, 7, 15, 0}, {motion, self, 2, 4}};
    // Speeds are in 256ths, so 1024 turns the heading by 4 and 256 moves x by 1. y changes by -42
    // although the speed left, -10368, is 40.5 units: the record moves before the climb is slowed.
    const Values first_step = {{self.s16(0x4A), {-10368, 1024, 256, 512, -256}},
                               at_place(13078, -8742, 7476),
                               {heading, 3236},
                               {timer, 31},
                               {step, 1}};
    // The roll grows by 24 and is capped at 4096: 4080 + 24 = 4104 is stored, read back and
    // replaced. y grows downwards, so -8700 + 65 = -8635 is below the ground and is held at -8636.
    // Landing writes an end place 32 units from the start in both x and z.
    play({"stage-a", 0x8013CF34, {self}, {at_place(13077, -8700, 7477), {heading, 3232}}},
         {
             {"takes off", {}, {spawn, trail}, takes_off, only({first_step, {trail.u32(0x10), self}}), 0},
             {"without a trail", {}, {}, takes_off, only(first_step), 0},
             {"rolls from the top on", {moving, {self.s16(0x4A), -896}}, {}, {}, {roll, 24}},
             {.name = "reads its roll again once it has grown",
              .given = {moving, {self.s16(0x4A), 65 << 8}, {roll, 4080}},
              .accesses = {etc, load(roll, 4080), store(roll, 4104), load(roll, 4104), store(roll, 4096)}},
             {"is held at the ground",
              {moving, {self.s16(0x4A), 65 << 8}, {roll, 4080}},
              {},
              {},
              {{self.s16(0x32), -8636}, {roll, 4096}}},
             {"lands",
              {step, 1},
              {},
              {{motion, self, 0, 4}, {sound, 7, 2, 0}},
              only({at_place(13109, -8636, 7445), {roll, 3360}}),
              1},
             {"idle", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(Runaway, HasSmallScriptSteps) {
    // The wait ends when argument passes below 0, so a value of 1 takes two calls. A ready main
    // actor ends it at once and leaves argument alone.
    play({"stage-a", 0x8013D4EC, {self}},
         {
             {"waits", {argument, 1}, {}, {}, only({argument, 0}), 0},
             {"time is up", {}, {}, {}, only({argument, -1}), 1},
             {"main actor ready", {{argument, 5}, {mem.u8(0x800BF80E), 1}}, {}, {}, only(), 1},
         });
    const Values turning = {{step, 1}, {self.s16(0x64), 5048}};
    // The target is half a turn on, 3000 + 2048 = 5048, and is kept unwrapped; the finished
    // heading is stored as 5048 - 4096 = 952. A normal turn adds 44 per call, which from 4946
    // would give just 4990, so the last case sets argument 1 for the quicker turn.
    play({"stage-a", 0x8013D528, {self}, {heading, 3000}},
         {
             {"starts to turn", {}, {}, {{sound, 7, -6, 0}, {motion, self, 1, 4}}, only(turning), 0},
             {"in haste", {argument, 1}, {}, {sound, {motion, self, 2, 4}}},
             {"turns", turning, {}, {}, only({heading, 3044}), 0},
             {"has turned",
              {turning, {argument, 1}, {heading, 4946}},
              {},
              {{motion, self, 0, 4}},
              only({heading, 952}),
              1},
         });
    // The count at +9 limits the walk over the pointers at +0xC0: with 2, the third record stays
    // untouched. With 0 the answer is 5, the number also written to +0x0D.
    play({"stage-a", 0x8013D614, {self}, {{self.u8(0x0D), 1}, {self.u32(0xC0), {part, trail, record(3)}}}},
         {
             {"no parts", {}, {}, {}, only({self.u8(0x0D), 5}), 5},
             {"two parts",
              {self.u8(9), 2},
              {},
              {},
              only({{self.u8(0x0D), 5}, {part.u8(0x3F), 0xF1}, {trail.u8(0x3F), 0xF1}}),
              0},
         });
    play({"stage-a", 0x8013D65C, {self}}, {{"sets the roll", {argument, -1}, {}, {}, only({roll, -1}), 1}});
}

}  // namespace
}  // namespace test
