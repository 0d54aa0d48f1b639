/*
 * Checks two routines that move the main actor by script, one to a point and one along an arc, in
 * three stage modules that each hold a copy of them. Both are called again and again with the same
 * record, keep their phase in its byte 0x78, and return 1 when the move is over and 0 until then.
 * The walk goes through approach, turn, start, travel set-up and travel by way of a jump table;
 * the arc has a set-up and a move phase. Several halves of the record change their meaning from
 * phase to phase, so the order of reads and writes is checked too.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), way = record(1), actor = Record{0x800E7E80};
constexpr Address resident_80041438 = 0x80041438, resident_object_change_state = 0x80054D14;
// control belongs to the walk alone: the arc keeps its end angle in the same half, +0x72.
constexpr Place phase = self.u8(0x78), control = self.s16(0x72);
// +0x66: the turn mode on entry, the turn's target angle after the approach test, the travel progress after the
// travel set-up.
constexpr Place turn_mode = self.s16(0x66), turn_angle = self.s16(0x66), travel_progress = self.s16(0x66);
constexpr Place ref_x = mem.u16(0x1F800160), ref_z = mem.u16(0x1F800164);

// The arc lies 0x3BC after the walk in each copy, but the phase table does not move along with the
// code, so it needs its own address.
struct Copy {
    const char* modules;
    Address walk, arc, phase_table;
};
constexpr Copy copies[] = {{"stage-f-01", 0x80130374, 0x80130730, 0x8010A5FC},
                           {"stage-g-01", 0x801265AC, 0x80126968, 0x8010A490},
                           {"stage-i-01", 0x80118054, 0x80118410, 0x801095B4}};

Values phase_cases(const Copy& copy) {
    // For the copies at lower addresses the difference wraps around as unsigned, and the additions
    // wrap it back: with the walk at 0x801265AC the first case comes out at 0x801265F4, again 0x48
    // after the entry.
    const u32 shift = copy.walk - 0x80130374;
    return {{mem.u32(copy.phase_table),
             {0x801303BC + shift, 0x801304D8 + shift, 0x80130504 + shift, 0x80130530 + shift, 0x8013065C + shift}}};
}

// The main actor at (100, 100), the point at (200, 100).
const Values walking = {{self.u16(0x74), 200}, {self.u16(0x76), 100}, {actor.u16(0x2E), 100}, {actor.u16(0x36), 100},
                        {self.u32(0x6C), way}, {way.u16(4), 300},     {way.u16(6), 150}};

// Turn mode 2 adds half a turn to the direction 0 and gives 0x800; the other directions are cut to
// 12 bits, 0x1234 to 0x234. The speed is the high byte of +0x64, 0x3200 giving 50, or 10 when that
// byte is 0. A distance of 100 then takes 2 or 10 frames, and the step is 4096 / 2 = 2048 or 4096
// / 10 = 409. A travel frame counts back from the waypoint at (300, 150): half of -101 is cut to
// -50, so x is 350, where a plain shift would give 351.
const Rows approach_rows = {
    {"within the radius it is put on the point",
     {{self.s16(0x68), 101}, {phase, 0}},
     {},
     {},
     only({{actor.u16(0x2E), 200}, {actor.u16(0x36), 100}}),
     1},
    {"facing away from the point, the main actor put in state 0x27",
     {{phase, 0}, {turn_mode, 2}, {control, 0}},
     {},
     {{math::atan2, 0, 100}},
     only({{turn_angle, 0x800}, {phase, 1}, {actor.u8(5), 0x27}, {actor.u8(6), 0}}),
     0},
    {"facing the point",
     {{phase, 0}, {turn_mode, 5}, {control, 2}},
     {math::atan2, 0x1234},
     {math::atan2},
     only({{turn_angle, 0x234}, {phase, 1}}),
     0},
    {"faced at once, without a turn",
     {{phase, 0}, {turn_mode, -1}, {control, 2}},
     {math::atan2, 0x1234},
     {math::atan2},
     only({{actor.u16(0x56), 0x234}, {phase, 2}}),
     0},
    {"no turn", {{phase, 0}, {turn_mode, 0}, {control, 2}}, {}, {math::atan2}, only({phase, 2}), 0},
    {"the turn goes on", {{phase, 1}, {turn_angle, 0x300}}, {}, {{resident_80041438, actor, 0x300, 256}}, only(), 0},
    {"the turn is done",
     {{phase, 1}, {turn_angle, 0x300}},
     {resident_80041438, 1},
     {resident_80041438},
     only({phase, 2}),
     0},
    {"the start changes the main actor's state and sets up the travel at once",
     {{phase, 2}, {control, 1}, {self.s16(0x64), 0x3200}},
     {},
     {{resident_object_change_state, actor, 0xCE, 4}, {math::isqrt, 10000}},
     only({{actor.s16(0x44), 0x32},
           {self.s16(0x64), 2048},
           {travel_progress, 4096},
           {self.u16(0x74), 100},
           {self.u16(0x76), 0},
           {phase, 4}}),
     0},
    {"the travel set-up alone, at 10 a frame",
     {{phase, 3}, {control, 0}, {self.s16(0x64), 0x00FF}},
     {},
     {math::isqrt},
     only({{actor.s16(0x44), 10},
           {self.s16(0x64), 409},
           {travel_progress, 4096},
           {self.u16(0x74), 100},
           {self.u16(0x76), 0},
           {phase, 4}}),
     0},
    {"the walk's last frame changes its state again on the waypoint's end point",
     {{phase, 4}, {control, 1}, {travel_progress, 409}, {self.s16(0x64), 409}, {actor.s16(0x44), 10}},
     {},
     {{resident_object_change_state, actor, 0xCD, 4}},
     only({{travel_progress, 0}, {actor.u16(0x2E), 300}, {actor.u16(0x36), 150}, {actor.s16(0x44), 0}}),
     1},
    {"a walk frame, rounded toward the end point",
     {{phase, 4},
      {control, 1},
      {travel_progress, 4096},
      {self.s16(0x64), 2048},
      {self.s16(0x74), -101},
      {self.s16(0x76), 3}},
     {},
     {},
     only({{travel_progress, 2048}, {actor.u16(0x2E), 350}, {actor.u16(0x36), 149}}),
     0},
    {"another phase", {phase, 5}, {}, {}, only(), 0},
};

TEST(ScriptedMoves, WalkTheMainActorToAPoint) {
    for (const Copy& copy : copies) {
        play({copy.modules, copy.walk, {self}, walking + phase_cases(copy)}, approach_rows);
        // Phase 1 reads the second word, 4 bytes into the table. Leaving for the planted address
        // shows that the jump follows the table in memory instead of a fixed set of cases.
        play({copy.modules, copy.walk, {self}, walking + phase_cases(copy)},
             {{.name = "a word of the table that is none of the cases leaves for it",
               .given = {{phase, 1}, {mem.u32(copy.phase_table + 4), 0x80140000}},
               .calls = {},
               .stores = only(),
               .exit = 0x80140000}});
    }
}

// The centre at (1000, 1000); the reference point 100 from it.
const Values arc_setting = {
    {self.u16(0x2E), 1000}, {self.u16(0x36), 1000}, {ref_x, 1100}, {ref_z, 1000}, {self.s16(0x76), 16}};

// The start angle is moved by a full turn where needed, so that steps of one sign reach the end
// without crossing the angle in +0x74. From 3500 to 1000 without crossing 2000 it starts at 3500 -
// 4096 = -596 and steps up by 16. From 500 to 4000 without crossing 1000 it starts at 500 + 4096 =
// 4596 and steps down. A start exactly on the uncrossed angle, 2000, still counts as between. The
// distance of 100 is kept in +0x66 as the radius.
const Rows arc_set_up_rows = {
    {"at the end angle already",
     {{phase, 0}, {self.s16(0x72), 0}},
     {},
     {{math::atan2, 0, 100}},
     only({self.s16(0x64), 0}),
     1},
    {"between the end and the uncrossed angle, the step is negated",
     {{phase, 0}, {self.s16(0x72), 1000}, {self.s16(0x74), 2000}},
     {math::atan2, 2000},
     {math::atan2, {math::isqrt, 10000}},
     only({{self.s16(0x64), 2000},
           {self.s16(0x66), 100},
           {self.s16(0x76), -16},
           {actor.u8(5), 0x27},
           {actor.u8(6), 0},
           {actor.s16(0x44), 10},
           {phase, 1}}),
     0},
    {"past the uncrossed angle, a turn lower",
     {{phase, 0}, {self.s16(0x72), 1000}, {self.s16(0x74), 2000}},
     {math::atan2, 3500},
     {math::atan2, math::isqrt},
     {{self.s16(0x64), -596}, {self.s16(0x76), 16}},
     0},
    {"below the window, a turn higher",
     {{phase, 0}, {self.s16(0x72), 4000}, {self.s16(0x74), 1000}},
     {math::atan2, 500},
     {math::atan2, math::isqrt},
     {{self.s16(0x64), 4596}, {self.s16(0x76), -16}},
     0},
    {"another phase", {phase, 2}, {}, {}, only(), 0},
};

// 1020 + 16 = 1036 passes the end, so the angle becomes 1024 and the speed 0. The sine and cosine
// are taken of the negated angle, which puts the actor at z = 1000 + 100 * -4096 / 4096 = 900. The
// heading is the direction plus a quarter turn for a positive step, 100 + 0x400 = 0x464, and minus
// one for a negative step, 0x300 - 0x400 = 0xFF00, without being cut to 12 bits.
const Rows arc_move_rows = {
    {"the angle that overshoots is clamped and the arc ends",
     {{phase, 1}, {self.s16(0x72), 1024}, {self.s16(0x64), 1020}, {self.s16(0x66), 100}, {actor.s16(0x44), 10}},
     {math::atan2, 100},
     {math::atan2, {math::cos, -1024}, {math::sin, -1024}},
     only({{self.s16(0x64), 1024},
           {actor.s16(0x44), 0},
           {actor.u16(0x56), 0x464},
           {actor.u16(0x2E), 1000},
           {actor.u16(0x36), 900}}),
     1},
    {"a negative step, facing the other way",
     {{phase, 1},
      {self.s16(0x72), 1000},
      {self.s16(0x64), 2000},
      {self.s16(0x76), -16},
      {self.s16(0x66), 100},
      {actor.s16(0x44), 10}},
     {math::atan2, 0x300},
     {math::atan2, {math::cos, -1984}, {math::sin, -1984}},
     {{self.s16(0x64), 1984}, {actor.s16(0x44), 10}, {actor.u16(0x56), 0xFF00}},
     0},
};

// In the set-up +0x64 is rewritten while in use: it holds the 10 frames before it holds the step
// of 409. The targets in +0x74 and +0x76 are likewise overwritten by the distances, so each must
// be read before its store.
const Rows walk_order_rows = {
    {.name = "the approach reads each target half before the main actor's, then the radius",
     .given = {{self.s16(0x68), 101}, {phase, 0}},
     .accesses = {etc, load(self.u16(0x76)), load(actor.u16(0x36)), load(self.u16(0x74)), load(actor.u16(0x2E)),
                  load(self.u16(0x68)), etc}},
    {.name = "the travel set-up tests the frame count as worked out, and takes dx and dz from the targets first",
     .given = {{phase, 3}, {control, 0}, {self.s16(0x64), 0x00FF}},
     .accesses = {etc, math::isqrt, store(self.u16(0x64)), load(actor.u16(0x44)), store(self.u16(0x64), 10),
                  load(self.u16(0x64)), store(travel_progress, 4096), store(self.u16(0x64), 409), load(self.u16(0x74)),
                  load(actor.u16(0x2E)), store(self.u16(0x74)), etc, load(self.u16(0x76)), load(actor.u16(0x36)),
                  store(self.u16(0x76)), etc}},
    {.name = "a walk frame reads the progress before the step",
     .given = {{phase, 4}, {control, 1}, {travel_progress, 4096}, {self.s16(0x64), 2048}},
     .accesses = {etc, load(travel_progress), load(self.u16(0x64)), store(travel_progress), etc}},
};

// The offsets are loaded before the phase is looked at, even for a phase that does nothing. In the
// move, the overshot angle is stored first, read back for the comparison and then replaced by the
// end angle.
const Rows arc_order_rows = {
    {.name = "the arc's offsets read the reference point first",
     .given = {{phase, 2}},
     .accesses = {load(ref_x), load(self.u16(0x2E)), load(ref_z), load(self.u16(0x36)), load(phase), etc}},
    {.name = "the move reads the angle, the step, the new angle and the end once, and clamps to the end read",
     .given = {{phase, 1}, {self.s16(0x72), 1024}, {self.s16(0x64), 1020}, {self.s16(0x66), 100}},
     .accesses = {etc, load(phase), load(self.u16(0x64)), load(self.u16(0x76)), store(self.u16(0x64)),
                  load(self.u16(0x64)), load(self.u16(0x72)), store(self.u16(0x64), 1024), store(actor.u16(0x44), 0),
                  math::atan2, etc}},
};

TEST(ScriptedMoves, ReadInTheGamesOrder) {
    for (const Copy& copy : copies) {
        play({copy.modules, copy.walk, {self}, walking + phase_cases(copy)}, walk_order_rows);
        play({copy.modules, copy.arc, {self}, arc_setting}, arc_order_rows);
    }
}

TEST(ScriptedMoves, CarryTheMainActorOnAnArc) {
    for (const Copy& copy : copies) {
        play({copy.modules, copy.arc, {self}, arc_setting}, arc_set_up_rows);
        // Every row starts afresh from arc_setting, so the move rows supply the angle, radius and
        // speed that the set-up phase would have left.
        play({copy.modules, copy.arc, {self}, arc_setting}, arc_move_rows);
    }
}

}  // namespace
}  // namespace test
