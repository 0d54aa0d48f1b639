/*
 * Runs two routines of stage-f-01 by address against tables of cases: a probe that looks for
 * ground around a record, and the target point test that the probe can call. The probe asks the
 * ground query under the record, then ahead, then behind, and stops at the first hit. A hit sets
 * the contact byte and, in state 0, may start another state chosen by the attribute found. Offsets
 * go to the query, and the plane comes back, through fixed cells from 0x1F800000 up, so the
 * table's answers write those cells as well as returning a value.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// target_point_test has two parts here: the table answers for it while the probe runs, and the
// last test runs it itself.
constexpr Address probe_ground = 0x8010DF90, target_point_test = 0x8010DE18, ground_query = 0x8012F1BC,
                  resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// Signs matter to the cases: probe_distance is signed, so -7 can halve to -3, while heading and
// the attributes are unsigned. The three offsets lie two bytes apart from 0x1F8000C0, so one
// pointer hands the query all of them.
constexpr Place state = self.u8(5), sub_state = self.u8(6), state_parameter = self.u8(7),
                ground_contact = self.u8(0x29), fall_speed = self.s16(0x50), heading = self.u16(0x56),
                probe_height = self.s16(0x62), ground_attribute = self.u16(0x6A), probe_distance = self.s16(0x80),
                flag_bits = self.u16(0x17E), offset_x = mem.s16(0x1F8000C0), offset_y = mem.s16(0x1F8000C2),
                offset_z = mem.s16(0x1F8000C4), ground_height = mem.s16(0x1F8001A4),
                surface_attribute = mem.u16(0x1F8001A6), last_ground_height = mem.s16(0x1F80019E),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF8DC = mem.u8(0x800BF8DC);

// The offsets belong to the expected call because the probe reuses the same three cells for each
// query; after a full miss only the last triple, -100, 12, 0, is left to see.
Call queried(int dx, int dy, int dz) {
    return {ground_query, self + 0x2C, 0x1F8000C0, 1, with({{offset_x, dx}, {offset_y, dy}, {offset_z, dz}})};
}

/// The query finds a plane, with this attribute, at height -40.
auto ground(int found) { return sets({{ground_height, -40}, {surface_attribute, found}}, 1); }

// A contact byte already at 0x81 is returned as it is, with only ground_attribute cleared.
// Otherwise the point ahead is cos times the distance in x and minus sin times it in z: heading 0
// with 100 gives x 100, and heading 0x400 with -3 gives z 3. The point behind negates both.
TEST(GroundProbe, AsksUnderAheadAndBehind) {
    // fall_speed starts nonzero so that its clearing on a hit shows. ground_height starts at -7 to
    // show that a miss copies it to last_ground_height too, although no plane was found.
    const Values given{
        {probe_distance, 100}, {probe_height, 12}, {heading, 0}, {fall_speed, 0x900}, {ground_height, -7}};
    // The rows with a hit use state 2 because in state 0 an attribute of 0x40 leads on to the
    // target point test. An answer of 0xFF is cut to 1 and then joined with 0x80, giving 0x81.
    // Halving -7 must give -3; an arithmetic shift would give -4.
    play({"stage-f-01", probe_ground, {self}, given},
         {
             {.name = "already on something",
              .given = {ground_contact, 0x81},
              .holds = only({ground_attribute, 0}),
              .result = 0x81},
             {"nothing anywhere",
              {},
              {ground_query, 0},
              {queried(0, 12, 0), resident_sin, resident_cos, queried(100, 12, 0), queried(-100, 12, 0)},
              only({{ground_attribute, 0}, {last_ground_height, -7}, {offset_x, -100}, {offset_y, 12}}),
              0},
             {"ground ahead only",
              {state, 2},
              {ground_query, {0, ground(0x40)}},
              {queried(0, 12, 0), resident_sin, resident_cos, queried(100, 12, 0)},
              only({{ground_contact, 0x81},
                    {fall_speed, 0},
                    {ground_attribute, 0x40},
                    {last_ground_height, -40},
                    {ground_height, -40},
                    {surface_attribute, 0x40},
                    {offset_x, 100},
                    {offset_y, 12}}),
              0x81},
             {"+0x17E negative: half the probe distance, toward zero",
              {{flag_bits, 0x8000}, {probe_distance, -7}, {heading, 0x400}},
              {ground_query, 0},
              {queried(0, 12, 0), resident_sin, resident_cos, queried(0, 12, 3), queried(0, 12, -3)},
              {},
              0},
             {"an empty cell counts as ground",
              {state, 2},
              {ground_query, 0xFF},
              {queried(0, 12, 0)},
              {{ground_contact, 0x81}},
              0x81},
             {.name = "tests each answer as it stores it, and keeps only the contact bit",
              .given = {state, 2},
              .answers = {ground_query, {0, ground(0x40)}},
              .result = 0x81,
              .accesses = {etc, ground_query, store(ground_contact, 0), load(heading), resident_sin, etc, ground_query,
                           store(ground_contact, 1), load(ground_height), etc, load(ground_contact, 1),
                           store(ground_contact, 1), store(fall_speed, 0), store(ground_contact, 0x81),
                           load(ground_contact, 0x81), etc}},
         });
}

// Attribute 0x205 picks entry 5 of the first table; 0x213, with bit 0x10 set, picks entry 3 of the
// second, where reversing adds 0x800, so 0x700 is faced at 0xF00. The second table starts 24 bytes
// after the first, which is four entries of six bytes, so entry 5 of the first is also entry 1 of
// the second: a value set for one is seen through the other.
TEST(GroundProbe, StartsTheStatesOfItsSurface) {
    // Entry 5 of the first table faces 0x100; entry 3 of the second 0x700, which is taken reversed.
    const Values given{{mem.u16(0x80131C58 + 5 * 6 + 4), 0x100},
                       {mem.u16(0x80131C70 + 3 * 6 + 4), 0x700},
                       {heading, 0x0},
                       {probe_distance, 100}};
    // Starting a state clears both attribute cells but keeps the contact byte. state_parameter is
    // added by each row, since it follows the attribute: 5 for 0x205 and 0x13 for 0x213, with bit
    // 0x10 kept.
    const Values entered{
        {state, 6}, {sub_state, 0}, {surface_attribute, 0}, {ground_attribute, 0}, {ground_contact, 0x81}};
    // The window includes its edge: heading 0x200 is 0x100 away from the entry and passes, while
    // 0x201 fails and leaves 0x205 in ground_attribute. With attribute 0x40 the target point test
    // decides: 1 gives sub-state 0, 2 gives sub-state 9, and 0 leaves the state alone.
    play({"stage-f-01", probe_ground, {self}, given},
         {
             {"faces the entry",
              {},
              {ground_query, ground(0x205)},
              {queried(0, 0, 0)},
              entered + Values{{state_parameter, 5}},
              0x81},
             {.name = "the edge of the window",
              .given = {heading, 0x200},
              .answers = {ground_query, ground(0x205)},
              .holds = {{state, 6}},
              .result = 0x81},
             {.name = "outside it",
              .given = {heading, 0x201},
              .answers = {ground_query, ground(0x205)},
              .holds = {{state, 0}, {ground_attribute, 0x205}},
              .result = 0x81},
             {"reversed",
              {heading, 0xF00},
              {ground_query, ground(0x213)},
              {queried(0, 0, 0)},
              entered + Values{{state_parameter, 0x13}},
              0x81},
             {.name = "object_gate_byte at 1: no surface reaction",
              .given = {object_gate_byte, 1},
              .answers = {ground_query, ground(0x205)},
              .holds = {{state, 0}, {ground_attribute, 0}},
              .result = 0x81},
             {.name = "any other value of object_gate_byte reacts",
              .given = {object_gate_byte, 2},
              .answers = {ground_query, ground(0x205)},
              .holds = {{state, 6}},
              .result = 0x81},
             {.name = "a later state",
              .given = {state, 2},
              .answers = {ground_query, ground(0x205)},
              .holds = {{state, 2}, {ground_attribute, 0x205}},
              .result = 0x81},
             {"a target point's angle matched",
              {},
              {{ground_query, ground(0x40)}, {target_point_test, 1}},
              {queried(0, 0, 0), {target_point_test, self}},
              {{state, 7}, {sub_state, 0}, {state_parameter, 0}, {surface_attribute, 0}, {ground_attribute, 0}},
              0x81},
             {.name = "a target point faced",
              .given = {},
              .answers = {{ground_query, ground(0x40)}, {target_point_test, 2}},
              .holds = {{state, 7}, {sub_state, 9}},
              .result = 0x81},
             {.name = "no target point",
              .given = {},
              .answers = {{ground_query, ground(0x40)}, {target_point_test, 0}},
              .holds = {{state, 0}, {ground_attribute, 0x40}},
              .result = 0x81},
         });
}

// The angle at +6 of the point chooses the last check. If it is nonzero, the heading is compared
// with it and a match gives 1; if it is zero, 0x80085690 is called with the position differences
// and facing the point gives 2.
TEST(TargetPoint, WantsTheActorAtThePointFacingIt) {
    // With byte 0x800BF816 set, b is the point tested, and 0x800BF817 must then be 12. In the row
    // with 11, a would still pass, so the result 0 shows that the routine does not fall back to
    // it.
    const Record a{0x80131C88}, b{0x80131C90};
    // The point lies 100 straight ahead in x, so 0x80084080 receives 100 squared, 10000.
    const Values given{{progress_800BF8DC, 0xFF},
                       {self.s16(0x2E), 1000},
                       {self.s16(0x32), -20},
                       {self.s16(0x36), 500},
                       {probe_distance, 50},
                       {self.u16(0x84), 30},
                       {self.s16(0x86), 40},
                       {a.s16(0), 1100},
                       {a.s16(2), 0},
                       {a.s16(4), 500},
                       {heading, 0}};
    // The limits are inclusive: x 1200 is 200 away and passes, 1201 fails; y passes from -80 to 60
    // against a point at 0, so the window is centred on -10. In the far row the distance is about
    // 34755, which a signed 16-bit comparison would take as negative and let through; its angle
    // matches, so the distance alone must reject it.
    play({"stage-f-01", target_point_test, {self}, given},
         {
             {"ahead", {}, {}, {{0x80084080, 10000}, {0x80085690, 0, -100}}, only(), 2},
             {.name = "0x800BF8DC below 0xFF", .given = {progress_800BF8DC, 0xFE}, .holds = only(), .result = 0},
             {.name = "behind", .given = {a.s16(0), 900}, .holds = only(), .result = 0},
             {.name = "512 off", .given = {heading, 0x200}, .holds = only(), .result = 2},
             {.name = "513 off", .given = {heading, 0x201}, .holds = only(), .result = 0},
             {.name = "at the end of its range allowance", .given = {a.s16(0), 1200}, .holds = only(), .result = 2},
             {.name = "beyond it", .given = {a.s16(0), 1201}, .holds = only(), .result = 0},
             {.name = "so far off that the distance has its top bit",
              .given = {{a.s16(0), 1000 + 0x6000}, {a.s16(4), 500 + 0x6000}, {a.u16(6), 0xF00}, {heading, 0xE00}},
              .holds = only(),
              .result = 0},
             {.name = "outside the window at one end", .given = {self.s16(0x32), -81}, .holds = only(), .result = 0},
             {.name = "at that end of the window", .given = {self.s16(0x32), -80}, .holds = only(), .result = 2},
             {.name = "outside it at the other end", .given = {self.s16(0x32), 61}, .holds = only(), .result = 0},
             {"an angle not matched", {{a.u16(6), 0xF00}, {heading, 0x400}}, {}, {{0x80084080, 10000}}, only(), 0},
             {.name = "an angle matched", .given = {{a.u16(6), 0xF00}, {heading, 0xE00}}, .holds = only(), .result = 1},
             {.name = "reads each side in the order of its steps",
              .given = {{a.u16(6), 0xF00}, {heading, 0xE00}},
              .result = 1,
              .accesses = {etc, load(self.s16(0x2E)), load(a.s16(0)), load(self.s16(0x36)), load(a.s16(4)), 0x80084080,
                           load(probe_distance), load(self.u16(0x84)), load(self.s16(0x32)), load(a.s16(2)),
                           load(self.s16(0x86)), load(a.u16(6)), load(a.u16(6)), load(heading), etc}},
             {.name = "with byte 0x800BF816 set",
              .given = {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 12}, {b.s16(0), 1100}, {b.s16(4), 500}},
              .holds = only(),
              .result = 2},
             {.name = "at another progress_800BF817",
              .given = {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 11}},
              .holds = only(),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
