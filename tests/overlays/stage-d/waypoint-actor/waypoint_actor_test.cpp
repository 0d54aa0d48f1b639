/*
 * Plays the routines of an actor that travels along a path of points, and of the controller that
 * spawns it, in the stage-d-01 overlay. The controller picks a code from the zone and position,
 * spawns an actor with that code and a stop, then watches it and leaves a signal at its own +0xA.
 * The actor reads that signal through its parent pointer and closes or changes state; on closing
 * it clears the controller's link, which lets the controller choose again. Routines that call one
 * another are played separately, with the callee's answers given by the row.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), child = record(2), points = record(3);
constexpr Record controller = parent;  // the parent of the actors
// These four bytes are adjacent, so a list given to the first fills the following ones: {life, {1,
// 3}} means life 1 and state 3.
constexpr Place life = self.u8(4), state = self.u8(5), sub_state = self.u8(6), step = self.u8(7);
// The first two bytes hold the actor back in the dispatch rows, while bits of the third cell,
// 0x200 and 0x8000, stop it from steering or aiming.
constexpr Place frozen = mem.u8(0x800BF809), gate = mem.u8(0x1F800137), status = mem.s16(0x800E7FFE);
constexpr Address in_view = 0x8007778C, advance = 0x80076D68, model = 0x800518FC, release = 0x8007A624,
                  capture = 0x80080750, random = 0x8009A450, isqrt = 0x80084080, atan2 = 0x80085690, alloc = 0x80072DDC,
                  sound = 0x80074590, start = 0x80077C40, blend = 0x80077CFC;

TEST(WaypointActor, DispatchesByLifeAndState) {
    // One jump table serves life 1 and the other life 2. The last word of the second is an address
    // outside the handlers, to show that control follows whatever the table holds.
    const Values tables = {
        {mem.u32(0x80109980), {0x8011DA3C, 0x8011DAA0, 0x8011DAF0, 0x8011DB14, 0x8011DB6C, 0x8011DB84}},
        {mem.u32(0x80109998), {0x8011DBD4, 0x8011DC08, 0x8011DC18, 0x8011DC48, 0x8011DC50, 0x80123456}}};
    // While alive the actor is first tested for view and normally ends with its model call. A held
    // actor still advances its animation but skips its movement and the signal check, except
    // variant 3. Capture moves to life 3 and skips the model. In life 3, a set 0x40 bit at +0x1B
    // is only cleared in that call (0x41 becomes 1); the release comes in a later one, and takes
    // the parent's link at +0xC with it.
    play({"stage-d-01", 0x8011D988, {self}, {tables, {self.u32(0x10), parent}, {self.u8(1), 1}}},
         {{"sets up", {}, {}, {{0x8011DCAC, self}}, only()},
          {"waits",
           {{life, 1}, {self.u8(0x2B), 1}},
           {},
           {in_view, model},
           only({{self.u8(0x2B), 0}, {self.u8(0x29), 0}})},
          {"follows its path", {life, 1}, {}, {in_view, advance, {0x8011DFC0, self}, {0x8012185C, self}, model}},
          {"travels when odd", {{life, 1}, {self.u8(3), 1}}, {}, {in_view, advance, 0x8011E340, 0x8012185C, model}},
          {"held by a scene", {{life, 1}, {gate, 1}}, {}, {in_view, advance, model}},
          {"variant 3 ignores the gates",
           {{life, 1}, {self.u8(3), 3}, {frozen, 1}},
           {},
           {in_view, advance, 0x8011E340, 0x8012185C, model}},
          {"keeps station", {life, {1, 1}}, {}, {in_view, 0x8011EAD0, 0x8012185C, model}},
          {"turns and bobs", {{life, {1, 1}}, {self.u8(3), 3}}, {}, {in_view, 0x8011F088, 0x8012185C, model}},
          {"sways", {life, {1, 2}}, {}, {in_view, 0x8011F278, model}},
          {"sways only while unfrozen", {{life, {1, 2}}, {frozen, 1}, {gate, 1}}, {}, {in_view, model}},
          {"aims", {life, {1, 3}}, {}, {in_view, 0x8011F998, advance, advance, advance, model}},
          {"acts at random", {life, {1, 4}}, {}, {in_view, 0x8011FC78, 0x8012185C, model}},
          {"six phases", {life, {1, 5}}, {}, {in_view, advance, 0x80120C50, model}},
          {"no such state", {life, {1, 6}}, {}, {in_view, model}},
          {"counts down", {life, 2}, {}, {in_view, 0x801206F4, model}},
          {"starts up", {life, {2, 1}}, {}, {in_view, 0x8012175C, model}},
          {"is captured", {life, {2, 2}}, {capture, 1}, {in_view, 0x801217F4, {capture, self, 0, 0}}, only({life, 3})},
          {"arcs",
           {life, {2, 2}},
           {},
           {in_view, 0x801217F4, capture, 0x80120A64, model},
           {{state, 2}, {self.u8(0x29), 0}}},
          {"a state with no handler", {life, {2, 4}}, {}, {in_view, model}},
          {.name = "a foreign table word", .given = {life, {2, 5}}, .calls = {in_view}, .exit = 0x80123456},
          {"lets go first", {{life, 3}, {self.u8(0x1B), 0x41}}, {}, {}, only({self.u8(0x1B), 1})},
          {"closes", {{life, 3}, {parent.u32(0xC), self}}, {}, {{release, self}}, only({parent.u32(0xC), 0})},
          {"no such life", {life, 4}, {}, {}, only()}});
}

TEST(WaypointActor, IsSetUpByVariant) {
    constexpr Address attach = 0x800519E0, heading = 0x8011FD94, model_of = 0x80077E20;
    // Written for any variant once the parts are attached, even for one beyond the table. Rows
    // append their own values afterwards, and a later entry for the same cell replaces an earlier
    // one, as with the scale at +0xB8, which the second fixed place halves to 2048.
    const Values defaults = {{self.u8(0), 1},
                             {self.s16(0x80), {120, 240, 40, 80}},
                             {self.s16(0xB8), {4096, 4096, 4096}},
                             {self.u8(0xB), 0},
                             {self.s16(0x70), 0},
                             {self.u32(0x3C), 0xC4},
                             {life, 1},
                             {self.s16(0x4E), 0},
                             {self.s16(0x54), 0},
                             {self.s16(0x58), 0},
                             {self.u8(0x2B), 0}};
    // Shared by the two fixed places, variants 2 and 3; it replaces the 1 that the defaults put at
    // +0.
    const Values fixed = {{self.u8(0), 2}, {self.u8(0x2A), 3}, {self.s16(0x2E), 4160}};
    const auto at = [](int x, int y, int z) {
        return Values{{self.s16(0x2E), x}, {self.s16(0x32), y}, {self.s16(0x36), z}};
    };
    // The record is filled with 0xEE so that written zeroes show. Points take six bytes, which
    // puts point 11 at 0x42, and the heading keeps twelve bits, so 0x1234 becomes 0x234. The half
    // at +0x6E packs a lowest zone in its low byte and a highest in its high byte: 257 is zone 1
    // alone, 2570 is zone 10 alone and 4368 is zones 16 to 17. A nonzero answer from the attach
    // call leaves the record untouched, so set-up can be tried again.
    play({"stage-d-01",
          0x8011DCAC,
          {self},
          {fill(self, 0xC0, 0xEE),
           {life, 0},
           {mem.u32(0x800ECFC0), {0xC0, 0xC4}},
           {mem.u32(0x80149460), points},
           {points.s16(0), {1, 2, 3}},
           {points.s16(0x42), {4, 5, 6}},
           {mem.u32(0x80149464), points},
           {mem.u32(0x801099C8), {0x8011DD60, 0x8011DE2C, 0x8011DEA0, 0x8011DEF4, 0x8011DF94, 0x80123456}}}},
         {{"waits for parts", {}, {attach, 1}, {{attach, self, 15, 0xC0, 0x80149358}}, only(), 1},
          {"on the path at point 11",
           {{self.u8(3), 0}, {self.s16(0x6C), 5}},
           {{random, 0x0F}, {heading, 0x1234}},
           {attach, random, {heading, self, 1}, {start, self, 0x8014E1A4, 1}, {model, self}},
           only({defaults, at(4, 5, 6), {self.s16(0x60), {11, 0, 4}}, {self.s16(0x40), 10}, {self.u16(0x56), 0x234}})},
          {"stop 13 is passed once",
           {{self.u8(3), 0}, {self.s16(0x6C), 13}},
           {},
           {etc},
           {{self.s16(0x70), 1}, {self.u16(0x6E), 257}}},
          {"stop 9", {{self.u8(3), 0}, {self.s16(0x6C), 9}}, {}, {etc}, {{self.s16(0x70), 0}, {self.u16(0x6E), 257}}},
          {"stop 4", {{self.u8(3), 0}, {self.s16(0x6C), 4}}, {}, {etc}, {self.u16(0x6E), 2570}},
          {"stop 17", {{self.u8(3), 0}, {self.s16(0x6C), 17}}, {}, {etc}, {self.u16(0x6E), 2570}},
          {"on the path at its first point",
           {self.u8(3), 1},
           {},
           {attach, heading, {start, self, 0x8014E1A4, 1}, model},
           only({defaults, at(1, 2, 3), {self.s16(0x60), 0}, {self.u16(0x6E), 4368}, {self.u16(0x56), 0}})},
          {"at the first fixed place",
           {self.u8(3), 2},
           {},
           {attach, {start, self, 0x8014E1A4, 5}, model},
           only({defaults, fixed, at(4160, -2880, 7200), {self.u16(0x56), 1024}, {self.s16(0x40), 120}, {state, 4}})},
          {"at the second",
           {{self.u8(3), 3}, {self.s16(0x68), 1}, {self.u8(0x5E), 0}},
           {},
           {attach, {model_of, self, 64, 128, 138}, {start, self, 0x8014E1A4, 5}, model},
           only({defaults,
                 fixed,
                 at(4160, -2748, 6977),
                 {self.u8(0x5E), 0},
                 {self.u16(0x56), 3072},
                 {self.s16(0xB8), {2048, 2048, 2048}},
                 {state, 5}})},
          {"the second's other model",
           {{self.u8(3), 3}, {self.s16(0x68), 0}, {self.u8(0x5E), 1}},
           {},
           {attach, {model_of, self, 138, 96, 80}, etc},
           {self.s16(0x36), 7121}},
          {"no start", {self.u8(3), 4}, {}, {attach, model}, only(defaults)},
          {"no such variant", {self.u8(3), 7}, {}, {attach, model}, only(defaults)},
          {.name = "a foreign table word", .given = {self.u8(3), 5}, .calls = {attach}, .exit = 0x80123456}});
}

TEST(WaypointActor, StepsAlongItsPath) {
    // A point is three halves, hence six bytes from one index to the next.
    const auto point = [](int i, int x, int y, int z) { return Values{{points.s16(6 * i), {x, y, z}}}; };
    // Whole units sit in the upper half of each 32-bit coordinate.
    const auto at = [](int x, int y, int z) { return Values{{self.s32(0x2C), {x << 16, y << 16, z << 16}}}; };
    const Values path = {{mem.u32(0x80149460), points},
                         point(5, 10, 20, 30),
                         point(6, 1, 25, 3),
                         point(0, 7, 20, 9),
                         point(19, 4, 20, 6)};
    // +0x60 holds the point, +0x62 the position within the segment and +0x64 the step. A position
    // of 128 moves to the next point, as 120 + 8 does, and 19 is followed by 0. The result is 2
    // after reaching a point with a greater y and 0 on level ground. Halfway, both end points
    // weigh 36864 / 65536 = 9/16, not 1/2: these are the inner weights of a Catmull-Rom spline,
    // whose outer points, 4 and 7, the table leaves unset.
    play({"stage-d-01", 0x8011E7CC, {self}, {path, {self.s16(0x60), 5}}},
         {{"on a point", {}, {}, {}, only(at(10, 20, 30)), 0},
          {"reaches a lower point",
           {self.s16(0x62), {120, 8}},
           {},
           {},
           only({at(1, 25, 3), {self.s16(0x60), {6, 0}}}),
           2},
          {"round to the first point",
           {{self.s16(0x60), 19}, {self.s16(0x62), {127, 1}}},
           {},
           {},
           only({at(7, 20, 9), {self.s16(0x60), {0, 0}}}),
           0},
          {"halfway",
           {self.s16(0x62), {64, 0}},
           {},
           {},
           only({self.s32(0x2C), {36864 * 11, 36864 * 45, 36864 * 33}}),
           0}});
    // The second argument is the slope reported by the path step and the third the mode. The angle
    // at +0x54 gains the rate at +0x4E and is held within 256 either way: 250 + 16 gives 256, and
    // -300 gives -256. Mode 2 brings the angle back by 48 a call without passing 0, so 40 ends at
    // 0 and -100 at -52.
    play({"stage-d-01", 0x8011FF78, {self, 1, 0}, {}},
         {{"leans at heading 0", {}, {}, {}, only({{self.s16(0x4E), -16}, {self.s16(0x54), -16}})},
          {"the other way when falling", {a1, 2}, {}, {}, only({{self.s16(0x4E), 16}, {self.s16(0x54), 16}})},
          {"reversed",
           {{a1, 2}, {a2, 1}, {self.s16(0x56), 2048}},
           {},
           {},
           only({{self.s16(0x4E), 16}, {self.s16(0x54), 16}})},
          {"level ground keeps the rate",
           {{a1, 0}, {self.s16(0x4E), 16}, {self.s16(0x54), 250}},
           {},
           {},
           only({self.s16(0x54), 256})},
          {"a slanting heading",
           {{self.s16(0x56), 1}, {self.s16(0x54), -300}},
           {},
           {},
           only({{self.s16(0x4E), 0}, {self.s16(0x54), -256}})},
          {"eases", {{a2, 2}, {self.s16(0x54), 40}}, {}, {}, only({self.s16(0x54), 0})},
          {"eases up", {{a2, 2}, {self.s16(0x54), -100}}, {}, {}, only({self.s16(0x54), -52})},
          {"no such mode", {a2, 3}, {}, {}, only()}});
}

TEST(WaypointActor, FollowsItsClosedPath) {
    // These are the helpers that the other tests in the file play directly; here only their order,
    // arguments and answers matter.
    constexpr Address step = 0x8011E7CC, tilt = 0x8011FF78, heading = 0x8011FD94, rate = 0x801214AC, turn = 0x80121518;
    // The low half of the step's answer goes on to the tilt, so 0x10002 arrives as 2. The look
    // table begins at point 3, which makes point 6 its fourth word. A stop is prepared one point
    // early, at 5 for stop 6, and only at position 0 of the segment; a nonzero +0x70 lets one such
    // pass go by and is then cleared. The sub-states then turn, run on to the stop and hand over
    // to state 1. Life begins at 0 in these rows, so the leading 0 there is no change.
    play({"stage-d-01",
          0x8011DFC0,
          {self},
          {{mem.u32(0x801099E8), {0x8011E074, 0x8011E07C, 0x8011E084, 0x80123456}},
           {self.s16(0x60), 5},
           {self.s16(0x40), 3}}},
         {{"cruises", {}, {}, {{step, self}, {tilt, self, 0, 0}}, only()},
          {"climbs",
           {self.s16(0x60), 3},
           {step, 1},
           {step, {tilt, self, 1, 0}},
           only({{self.s16(0x40), 2}, {self.u8(0), 1}})},
          {"climbs on",
           {self.s16(0x60), 4},
           {step, 0x10002},
           {step, {tilt, self, 2, 0}},
           only({{self.s16(0x40), 2}, {self.u8(0), 2}})},
          {"no look here", {self.s16(0x60), 2}, {step, 1}, {step, tilt}, only({self.s16(0x40), 2})},
          {.name = "a foreign look",
           .given = {self.s16(0x60), 6},
           .answers = {step, 1},
           .calls = {step},
           .exit = 0x80123456},
          {"a new look time",
           {{self.s16(0x40), 1}, {self.u8(1), 1}, {self.s16(0x60), 3}},
           {{step, 1}, {random, 7}},
           {step, {sound, 149, 0, 0}, random, tilt},
           only({{self.s16(0x40), 12}, {self.u8(0), 1}})},
          {"reaches the stop",
           {{self.s16(0x6C), 6}},
           {{heading, 0x123}, {rate, -64}},
           {step, tilt, {heading, self, 0}, {rate, self, 2}},
           only({{self.s16(0x66), 0x123}, {self.s16(0x50), -64}, {sub_state, 1}})},
          {"marks stop 9",
           {{self.s16(0x60), 8}, {self.s16(0x6C), 9}},
           {},
           {etc},
           {{self.u8(0x2A), 1}, {self.u16(0x6E), 257}}},
          {"marks stop 17",
           {{self.s16(0x60), 16}, {self.s16(0x6C), 17}},
           {},
           {etc},
           {{self.u8(0x2A), 10}, {self.u16(0x6E), 2570}}},
          {"passes a stop once",
           {{self.s16(0x6C), 6}, {self.s16(0x70), 1}},
           {},
           {step, tilt},
           only({self.s16(0x70), 0})},
          {"not at the segment's start", {{self.s16(0x6C), 6}, {self.s16(0x62), 1}}, {}, {step, tilt}, only()},
          {"turns",
           {sub_state, 1},
           {turn, 1},
           {step, {tilt, self, 0, 1}, turn, {blend, self, 0x8014E1A4, 2, 8}},
           only({{self.u16(0x56), 0}, {sub_state, 2}})},
          {"runs to the stop",
           {{sub_state, 2}, {self.s16(0x6C), 5}},
           {},
           {step, advance, advance, {tilt, self, 0, 2}},
           only({life, {0, 1, 0}})},
          {"leaves the stop",
           {{sub_state, 3}, {self.s16(0x6C), 4}, {self.s16(0x66), 0x1100}, {self.s16(0x42), 1}},
           {{turn, 1}, {random, 5}},
           {step, advance, advance, turn, {blend, self, 0x8014E1A4, 1, 8}, random},
           only({{self.s16(0x66), 0x100},
                 {self.s16(0x56), 0x100},
                 {self.s16(0x6C), 13},
                 {self.s16(0x40), 8},
                 {sub_state, 0}})},
          {"still turning away", {sub_state, 3}, {}, {step, turn}, only()},
          {"other sub-states", {sub_state, 4}, {}, {step}, only()}});
}

TEST(WaypointActor, Steers) {
    // Without a usable mode the result is 0, but while the main actor is held it is the actor's
    // present heading with its sign, 0xF000 read as -4096.
    play({"stage-d-01",
          0x8011FD94,
          {self, 1},
          {{mem.u32(0x80109A60), {0x8011FDD0, 0x8011FE34, 0x8011FEA8, 0x8011FEF8, 0x8011FF2C}},
           {mem.u32(0x80149460), points},
           {self.s16(0x56), 0xF000}}},
         {{"no such mode", {a1, 5}, {}, {}, only(), 0},
          {"keeps its heading while the main actor is held", {status, 0x200}, {}, {}, only(), -4096},
          {"aims from its point at the reference", {status, 0}, {atan2, 1024}, {{atan2, 0, 0}}, only(), 3072},
          {"quarter turns", {{a1, 4}, {self.u8(3), 1}}, {}, {}, only(), 1024}});
    // The rate is the second argument times 32, signed by the shorter way round and cut to a half,
    // so 1024 gives -32768. A target exactly half a turn away is lowered by 4096, from 2048 to
    // -2048, and stored back. Targets can thus lie outside 0 to 4095, which is why the path
    // routine trims them once the turn is over.
    play({"stage-d-01", 0x801214AC, {self, 2}, {}},
         {{"straight ahead", {}, {}, {}, only(), 64},
          {"half a turn is the long way", {self.s16(0x66), 2048}, {}, {}, only({self.s16(0x66), -2048}), -64},
          {"cut to a half", {a1, 1024}, {}, {}, only(), -32768}});
    // Arrival is judged by direction: with a rate of -64, 10 becomes -54, which has passed -50 and
    // returns 1. The overshoot stays in +0x56, and the caller puts the exact target there. A rate
    // of 0 reports no arrival even when heading and target are equal.
    play({"stage-d-01", 0x80121518, {self}, {}}, {{"never arrives at rate 0", {}, {}, {}, only(), 0},
                                                  {"passes a lowered target",
                                                   {{self.s16(0x50), -64}, {self.s16(0x56), 10}, {self.s16(0x66), -50}},
                                                   {},
                                                   {},
                                                   only({self.s16(0x56), -54}),
                                                   1}});
    // One random answer chooses among three durations, with no memory read or written.
    play({"stage-d-01", 0x80121574, {}, {}}, {{"short", {}, {random, 4}, {random}, only(), 90},
                                              {"middle", {}, {random, 10}, {random}, only(), 150},
                                              {"long", {}, {random, 0x1B}, {random}, only(), 210}});
    // The offset to the target is scaled to a length of 256: a height difference of 200 at
    // distance 200 gives -200 * 256 / 200 = -256. At distance 0 the division is by zero, which on
    // this MIPS processor yields -1 for a dividend of 0 instead of trapping, hence the three -1s.
    // The result tells whether the distance lies within the third argument.
    play({"stage-d-01", 0x801215B4, {self, 2, 1}, {{mem.u32(0x80149460), points}}},
         {{"on its point", {}, {isqrt, 0}, {{isqrt, 0}}, only({self.s16(0x48), {-1, -1, -1}}), 1},
          {"lowered and in range",
           {{a1, 3}, {a2, 300}},
           {isqrt, 200},
           {{isqrt, 40000}},
           only({self.s16(0x48), {0, -256, 0}}),
           1}});
}

TEST(WaypointActor, Moves) {
    // A direction component of 256 and a speed of 1 keep the products small enough to show how
    // they are rounded.
    const Values facing = {{self.s16(0x48), {256, -3, 1}}, {self.s16(0x44), 1}};
    // Modes 0 and 3 move by the full product and by minus half of it. The half is rounded towards
    // zero: 3 / 2 gives 1 and -1 / 2 gives 0, where an arithmetic shift would give -1 for the
    // latter. A wall probe's answer of 5 becomes a plain 1, and mode 4 makes no such probe, so the
    // same answer doesn't reach its result.
    play({"stage-d-01", 0x80120498, {self, 0, 0, 0}, {facing}},
         {{"forward and probes",
           {},
           {0x8004954C, 5},
           {{0x8004766C, self, -3}, {0x80049250, self, 0, 200}, {0x8004954C, self, 100, 0}},
           only({self.s32(0x2C), {256, -3, 1}}),
           1},
          {"back by half, rounding to zero",
           {{a1, 3}, {self.s16(0x4A), -3}},
           {},
           {},
           only({self.s32(0x2C), {-128, 1, 0}}),
           0},
          {"no wall probe", {a1, 4}, {0x8004954C, 5}, {0x8004766C, 0x80049250}, {}, 0}});
}

TEST(WaypointActor, StartsUpAndFollowsItsSignal) {
    // The first call clears the 0x40 bit at +0x1B, as life 3 does, and moves to sub-state 1 so
    // that the start and the sound happen once. A nonzero +0x72 then keeps the animation from
    // advancing.
    play({"stage-d-01", 0x8012175C, {self}, {{self.u8(0x1B), 0x41}, {self.u8(0x5E), 9}}},
         {{"first call",
           {},
           {},
           {{start, self, 0x8014E1A4, 7}, {0x80026100, 6}, {sound, 153, 0, 0}, {advance, self}},
           only({{self.u8(0x1B), 1}, {self.u8(0x5E), 0}, {self.u16(0x84), {40, 80}}, {sub_state, 1}})},
          {"held animation", {{sub_state, 1}, {self.s16(0x72), 1}}, {}, {}, only()}});
    // The controller's +0xA is the signal played in SignalsItsRelease: 1 closes the actor through
    // life 3, and 2 sends it to state 3 with step 1. Life starts at 0 here, so the first 0 of that
    // list is no change.
    play({"stage-d-01", 0x8012185C, {self}, {{self.u32(0x10), parent}}},
         {{"close", {parent.s16(0xA), 1}, {}, {}, only({life, 3}), 3},
          {"hand back", {parent.s16(0xA), 2}, {}, {}, only({life, {0, 3, 0, 1}}), 3},
          {"nothing", {parent.s16(0xA), -1}, {}, {}, only(), 3}});
}

TEST(WaypointActor, ActsAtRandom) {
    // The timer at +0x40 must already be 0 for a new choice; going from 1 to 0 only counts. The
    // reload is the random answer plus 120, 0x1C giving 148. In sub-state 1 an advance answer of 1
    // takes one from the repeats at +0x42, while 2 leaves them alone.
    play({"stage-d-01", 0x8011FC78, {self}, {{self.u8(1), 1}}},
         {{"counting", {self.s16(0x40), 1}, {}, {advance}, only({self.s16(0x40), 0})},
          {"starts an action",
           {},
           {random, 0x1C},
           {advance, {sound, 149, 0, 0}, random, {blend, self, 0x8014E1A4, 6, 8}},
           only({{self.s16(0x40), {0x1C + 120, 4}}, {sub_state, 1}})},
          {"only reloads", {self.u8(1), 0}, {random, 0x1D}, {advance, random}, only({self.s16(0x40), 0x1D + 120})},
          {"acting, not yet", {{sub_state, 1}, {self.s16(0x42), 1}}, {advance, 2}, {advance}, only()},
          {"ends the action",
           {{sub_state, 1}, {self.s16(0x42), 1}},
           {advance, 1},
           {advance, {start, self, 0x8014E1A4, 5}},
           only({{self.s16(0x42), 0}, {sub_state, 0}})},
          {"other sub-states", {sub_state, 2}, {}, {advance}, only()}});
}

TEST(WaypointActor, IsSpawnedForASlot) {
    // The arguments are cut to the width of their cells: 0x12345 is stored as 0x2345 and 0x104 as
    // 4. The spawned record gets 0x8011D988, the dispatcher played in the first test, as its
    // routine. When allocation answers 0, nothing is written.
    play({"stage-d-01", 0x80121918, {parent, 0x12345, 0x104}, {}},
         {{"spawned",
           {},
           {alloc, child},
           {{alloc, parent, 3, 2, 7}},
           only({{child.u8(3), 6}, {child.u32(0x1C), 0x8011D988}, {child.u8(0x5E), 4}, {child.u16(0x68), 0x2345}}),
           6},
          {"no room", {}, {}, {alloc}, only(), 0x80120000}});
}

TEST(WaypointActor, ControlsItsSpawns) {
    // Initialising clears nine words from +0xC up to +0x2F, and the fill of 0x30 bytes ends
    // exactly there. An actor at +0xC is watched; only without one is a new code chosen. +0x18
    // counts answers whose low half is nonzero and +0x1C remembers that there were some, so the
    // reset comes once the count is back at 0. The walking actor's tests lower the same +0x18 in
    // their parent and set the delay at +0x24 to 120.
    play({"stage-d-01", 0x80120F3C, {controller}, {}},
         {{"initialises",
           {fill(controller, 0x30, 0xEE), {controller.u8(4), 0}},
           {},
           {},
           only({{controller.u8(3), 0xFF},
                 {controller.u8(4), 1},
                 {controller.u16(8), 0xFFFF},
                 {controller.u32(0xC), {0, 0, 0, 0, 0, 0, 0, 0, 0}}})},
          {"nothing at state 4", {controller.u8(4), 4}, {}, {}, only()},
          {"hands back", {controller.u8(4), 3}, {}, {{0x8007ADD0, controller}}},
          {"chooses and spawns",
           {controller.u8(4), 1},
           {0x801210D8, 1},
           {0x8012138C, 0x80126C00, {0x801210D8, controller}, {0x801218A0, controller}}},
          {"counts an answer",
           {controller.u8(4), 1},
           {0x80126C00, 0x10001},
           {0x8012138C, 0x80126C00, {0x80042354, 1, 1}, 0x801210D8},
           {{controller.u32(0x18), 1}, {controller.u32(0x1C), 1}}},
          {"an answer of 0x10000 is none",
           {controller.u8(4), 1},
           {0x80126C00, 0x10000},
           {0x8012138C, 0x80126C00, 0x801210D8}},
          {"resets the count",
           {{controller.u8(4), 1}, {controller.u32(0x1C), 1}},
           {},
           {0x8012138C, 0x80042310, 0x80126C00, 0x801210D8},
           {controller.u32(0x1C), 0}},
          {"waits out its delay",
           {{controller.u8(4), 1}, {controller.u32(0x24), 2}},
           {},
           {0x8012138C, 0x801210D8},
           {controller.u32(0x24), 1}},
          {"watches its actor",
           {{controller.u8(4), 1}, {controller.u32(0xC), child}},
           {},
           {0x8012138C, 0x80126C00, {0x8012128C, controller}}},
          {"held by a scene", {{controller.u8(4), 1}, {gate, 1}}, {}, {0x8012138C, 0x80126C00}}});
}

TEST(WaypointActor, ChoosesItsVariant) {
    // The countdown is read with its sign, because it can pass below 0.
    constexpr Place zone = mem.u8(0x800E7EAA), x = mem.s16(0x1F800160), route = mem.u8(0x800BF9F3),
                    depth = mem.u8(0x800BF9DD), countdown = controller.s32(0x10);
    // Taking a code also ends the countdown, so a chosen code and a running countdown don't appear
    // together.
    const auto takes = [](int code, int point) {
        return only({{controller.u8(3), code}, {controller.u16(8), point}, {countdown, 0}});
    };
    // A code is taken when it differs from the present one, or when the countdown goes from 1 to
    // 0. The second case lets the same code be spawned again after the delay that the spawn wrote.
    // Starting from 0 it goes to -1 and forces nothing. Where no zone rule matches, a forced
    // choice stores 0xFF and 0xFFFF but returns 0, so nothing is spawned. The points 13, 9 and 4
    // are stops that the actor's set-up treats specially.
    play({"stage-d-01", 0x801210D8, {controller}, {{countdown, 5}, {controller.u8(3), 0xFF}}},
         {{"zone 1, early", {{zone, 1}, {x, 8399}}, {}, {}, takes(0, 13), 1},
          {"zone 1, middle", {{zone, 1}, {x, 8400}}, {}, {}, takes(0, 9), 1},
          {"zone 1, late", {{zone, 1}, {x, 11000}}, {}, {}, only({countdown, 4}), 0},
          {"zone 1 by the other route", {{zone, 1}, {x, 100}, {route, 2}}, {}, {}, only({countdown, 4}), 0},
          {"zone 1, far", {{zone, 1}, {x, 13501}, {depth, 14}}, {}, {}, takes(3, 1), 1},
          {"zone 1, far and deep", {{zone, 1}, {x, 13501}, {depth, 15}}, {}, {}, only({countdown, 4}), 0},
          {"zone 10", {{zone, 10}, {x, 7925}}, {}, {}, takes(0, 4), 1},
          {"zone 10 by the other route", {{zone, 10}, {x, 5900}, {route, 2}}, {}, {}, takes(5, 0xFFFF), 1},
          {"zone 3, watched", {{zone, 3}, {route, 2}, {controller.u32(0x14), 1}}, {}, {}, only({countdown, 4}), 0},
          {"zone 3", {{zone, 3}, {route, 2}}, {}, {}, takes(5, 0xFFFF), 1},
          {"zones 13 to 19", {{zone, 19}, {depth, 15}}, {}, {}, takes(1, 1), 1},
          {"zone 20", {zone, 20}, {}, {}, only({countdown, 4}), 0},
          {"unchanged", {{zone, 19}, {controller.u8(3), 1}, {depth, 15}}, {}, {}, only({countdown, 4}), 0},
          {.name = "forced when the countdown runs out",
           .given = {{zone, 19}, {controller.u8(3), 1}, {depth, 15}, {countdown, 1}},
           .result = 1,
           .stores = {{countdown, 0}, {countdown, 0}, {controller.u8(3), 1}, {controller.u16(8), 1}}},
          {"forced to no code", {{zone, 20}, {countdown, 1}}, {}, {}, takes(0xFF, 0xFFFF), 0},
          {"below 0", {{zone, 20}, {countdown, 0}}, {}, {}, only({countdown, -1}), 0}});
}

TEST(WaypointActor, SignalsItsRelease) {
    constexpr Place zone = mem.u8(0x800E7EAA), x = mem.s16(0x1F800160), route = mem.u8(0x800BF9F3),
                    signal = controller.s16(0xA), code = controller.u8(3);
    // A release also restarts the countdown at 30, which delays the next spawn of the same code.
    const auto signalled = [](int value) { return only({{controller.s16(0xA), value}, {controller.s32(0x10), 30}}); };
    // The signal starts at 7 to show that 0 is written on calls that keep the actor. The limits
    // are wider than those for choosing: code 0 is chosen below x 11000 but kept up to 12900, and
    // code 1 is chosen up to zone 19 but still kept in 21. An actor near a border is therefore not
    // released right after it was spawned.
    play({"stage-d-01", 0x8012128C, {controller}, {{signal, 7}}},
         {{"code 0 near", {x, 12900}, {}, {}, only({signal, 0}), 30},
          {"code 0 far", {x, 12901}, {}, {}, signalled(1), 30},
          {"code 0 by the other route", {route, 2}, {}, {}, signalled(1), 30},
          {"code 1 in its zones", {{code, 1}, {zone, 21}}, {}, {}, only({signal, 0}), 30},
          {"code 1 elsewhere", {{code, 1}, {zone, 22}}, {}, {}, signalled(2), 30},
          {"code 3 behind", {{code, 3}, {x, 13499}}, {}, {}, signalled(2), 30},
          {"code 3 ahead", {{code, 3}, {x, 13500}, {zone, 17}}, {}, {}, only({signal, 0}), 30},
          {"code 5 in zone 10", {{code, 5}, {zone, 10}, {x, 5900}}, {}, {}, only({signal, 0}), 30},
          {"code 5 past it", {{code, 5}, {zone, 10}, {x, 5901}}, {}, {}, signalled(1), 30},
          {"code 5 elsewhere", {{code, 5}, {zone, 4}}, {}, {}, signalled(1), 30},
          {"other codes", {code, 2}, {}, {}, only({signal, 0}), 30}});
}

TEST(WaypointActor, KeepsACompanion) {
    constexpr Record companion = child;
    constexpr Place zone = mem.u8(0x800E7EAA), caught = mem.u8(0x800E7EA9), y = mem.s16(0x1F800162),
                    waiting = mem.u16(0x800E7E84), countdown = controller.u32(0x2C), link = controller.u32(0x28);
    constexpr Address make = 0x8007E038;
    // The lowest height accepted, with the waiting cell at the one value that a row creates from;
    // other rows change a single condition.
    const Values ready = {{zone, 3}, {y, -2499}, {waiting, 0x1401}};
    // Heights from -2499 to -1499 are accepted, and -2500 is outside. The countdown of 70 is set
    // even when creation answers 0, so a failed attempt isn't repeated at once. Letting go writes
    // 2 to the companion's +4, clears the link and leaves the countdown at -1, whether the time
    // ran out or the height left the window early.
    play({"stage-d-01", 0x8012138C, {controller}, {}},
         {{"resting", {{countdown, 101}, {caught, 0x81}}, {}, {}, only({countdown, 0})},
          {"creates one", ready, {make, companion}, {{make, 102, 2}}, only({{link, companion}, {countdown, 70}})},
          {"the top of the window", {ready, {y, -1499}}, {make, 0}, {make}, only({countdown, 70})},
          {"outside the window", {ready, {y, -2500}}, {}, {}, only()},
          {"not while the main actor moves", {ready, {waiting, 0x1400}}, {}, {}, only()},
          {"in a scene", {ready, {gate, 1}}, {}, {}, only()},
          {"counts down", {{link, companion}, {countdown, 70}}, {}, {}, only({countdown, 69})},
          {"lets it go",
           {{link, companion}, {countdown, 0}},
           {},
           {},
           only({{countdown, -1}, {link, 0}, {companion.u8(4), 2}})},
          {"cut short",
           {{link, companion}, {countdown, 50}, {y, -2500}},
           {},
           {},
           only({{countdown, -1}, {link, 0}, {companion.u8(4), 2}})}});
}

TEST(WaypointActor, AimsByRangeAndChance) {
    constexpr Place ref = mem.s16(0x1F800160), zone = mem.u8(0x800E7EAA), chances = mem.u16(0x80149474);
    // Follows from the offset (100, 50, 0): its length is the root of 12500, cut to 111, and the
    // direction is 100 * 256 / 111 = 230 and 50 * 256 / 111 = 115.
    const Values aimed = {{self.s16(0x40), {4, 111}}, {self.s16(0x48), {230, 115, 0}}, {self.s16(0x6A), 300}};
    // The zone range 0xFF00 admits any zone, while 0x0302 admits only 2 and 3. The band is chosen
    // by the distance in the ground plane, 100 * 100 = 10000, before the height enters with 12500.
    // The random answer must lie below the chance for that level and band: 15 passes against 16, 4
    // passes against 5, and 5 does not. Rows that fail leave the aim untouched, so an earlier aim
    // survives.
    play({"stage-d-01",
          0x801200D0,
          {self},
          {{ref, {100, 50, 0}},
           {self.u16(0x6E), 0xFF00},
           {self.s16(0x68), 1},
           {self.u8(3), 1},
           {chances, {0, 16, 0, 0, 0, 5, 0, 0, 0, 0}}}},
         {{"held still", {status, 0x8000}, {}, {}, only(), 0},
          {"the main actor's zone below the range", {{zone, 1}, {self.u16(0x6E), 0x0302}}, {}, {}, only(), 0},
          {"above it", {{zone, 4}, {self.u16(0x6E), 0x0302}}, {}, {}, only(), 0},
          {"no level", {self.s16(0x68), 0}, {}, {}, only(), 0},
          {"too near and below", {{self.s16(0x82), 101}, {self.s16(0x32), 51}}, {}, {{isqrt, 10000}}, only(), 0},
          {"near band",
           {},
           {{random, 15}, {atan2, 300}},
           {{isqrt, 10000}, random, {atan2, 50, 100}, {isqrt, 12500}},
           only(aimed),
           1},
          {"middle band",
           {{self.s16(0x68), 2}, {ref, 200}},
           {random, 4},
           {{isqrt, 40000}, random, atan2, {isqrt, 42500}},
           {self.s16(0x42), 206},
           1},
          {"middle band, out of luck", {{self.s16(0x68), 2}, {ref, 200}}, {random, 5}, {isqrt, random}, only(), 0},
          {"beyond the far band", {ref, 600}, {}, {isqrt}, only(), 0},
          {"no width at point 17", {{self.u8(3), 0}, {self.s16(0x6C), 17}}, {}, {isqrt}, only(), 0}});
}

TEST(WaypointActor, IsSpawnedByItsController) {
    // The controller's point is copied to the actor's stop, where 0xFFFF reads as -1. The respawn
    // delay is 1350 for code 0 and 30 for code 3, and it is also the result. Without room the link
    // stays 0 and the countdown is kept, so a later call still finds no actor to watch.
    play({"stage-d-01", 0x801218A0, {controller}, {{controller.u8(3), 3}, {controller.u16(8), 0xFFFF}}},
         {{"spawned",
           {},
           {alloc, child},
           {{alloc, controller, 3, 2, 7}},
           only({{child.u32(0x1C), 0x8011D988},
                 {child.u8(3), 3},
                 {child.s16(0x6C), -1},
                 {controller.u32(0xC), child},
                 {controller.u32(0x10), 30}}),
           30},
          {"a slow respawn", {controller.u8(3), 0}, {alloc, child}, {alloc}, {controller.u32(0x10), 1350}, 1350},
          {"no room", {}, {}, {alloc}, only(), 0x80120000}});
}

}  // namespace
}  // namespace test
