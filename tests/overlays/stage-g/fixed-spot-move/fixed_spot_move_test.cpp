/*
 * Runs the game routine at 0x8010E3D8 on a simulated machine, one call per row, and checks the
 * record it leaves and the calls it makes. The byte at +6 selects a step through a nine-entry jump
 * table, so a row puts the record straight into the step it wants without playing the earlier
 * ones. Taken in order, the steps walk to a point, turn to 3072 and move vertically, then split by
 * the byte at +7. Variant 0 ends after a ground contact and a turn to 1024; the other variant
 * rises, jumps and ends on landing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routine gets self as its argument and reaches rise_gate through the pointer at self +0x38,
// so a test of sub-state 6 has to store that pointer as well as the halfword at rise_gate +2.
constexpr Record self = record(0), rise_gate = record(1);
constexpr Address move_at_fixed_spot = 0x8010E3D8, resident_atan2 = 0x80085690,
                  resident_object_change_state = 0x80054D14, resident_angle_approach = 0x800776F8,
                  resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, ground_height_query = 0x80125C5C;
// The 16-bit x and z are the upper halves of the 32-bit words at +0x2C and +0x34, the machine
// being little-endian. A position is thus 16.16 fixed point, and checks that care about the
// fraction use the 32-bit places instead. Headings count 4096 to a turn.
constexpr Place main_state = self.u8(4), type = self.u8(5), sub_state = self.u8(6), variant = self.u8(7),
                contact = self.u8(0x29), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                frame_counter = self.u16(0x40), speed = self.s16(0x44), vertical_speed = self.s16(0x4A),
                step_x = self.s16(0x4E), step_z = self.s16(0x52), heading = self.u16(0x56),
                surface_code = self.u16(0x6A), goal_heading = self.u16(0x7C), jump_phase = self.u8(0x145),
                pacing_counter = mem.u16(0x1F80017C), scratch_1F80019E = mem.u16(0x1F80019E),
                floor_height = mem.u16(0x1F8001A4);

// The table at 0x80109068 must hold the step addresses, because the routine jumps through it by
// sub-state. A pacing counter of 1 keeps the call of resident_80074590 with (5, 3, -60) out of
// rows about other things; the rows that expect this call set the counter to 4 or 0.
const Values setting{
    {mem.u32(0x80109068),
     {0x8010E420, 0x8010E4F0, 0x8010E56C, 0x8010E600, 0x8010E6A0, 0x8010E7AC, 0x8010E7F0, 0x8010E860, 0x8010E900}},
    {pacing_counter, 1}};
// Both ways out of the move leave these values: the finished turn to 1024 in sub-state 5 and the
// landing in sub-state 8.
const Values ended{{main_state, 4}, {type, 36}, {sub_state, 0}};

// End values can't show the order of memory accesses, so these rows list loads and stores as they
// happen. The contact byte shows why: it is loaded as 0xFF, stored as 1 and then stored again as
// 0x81, of which the end state keeps just the last.
TEST(FixedSpotMove, TestsWhatItStoresAndWorksOutBothStepsBeforeItMoves) {
    const Place fine_x = self.s32(0x2C), fine_z = self.s32(0x34);
    // The sine is asked for before x is stored, so both horizontal steps are worked out before the
    // position changes. The vertical speed is updated between the store of x and the load of z.
    const Accesses both_steps{{resident_sin}, load(speed),          load(fine_x),
                              store(fine_x),  load(vertical_speed), store(vertical_speed)};
    // With y at -3176 the row with variant 1 lands exactly on -3196, which doesn't yet pass the
    // limit, so its list holds one plain store of y and no change of state.
    play({"stage-g-01", move_at_fixed_spot, {self}, setting + Values{{frame_counter, 5}, {y, -3176}}},
         {{.name = "a walk's count",
           .given = {sub_state, 1},
           .accesses = {etc, store(fine_z), load(frame_counter, 5), store(frame_counter, 4)}},
          {.name = "the contact flag finish",
           .given = {sub_state, 4},
           .answers = {ground_height_query, 0xFF},
           .accesses = {etc, resident_object_change_state, load(floor_height), store(scratch_1F80019E),
                        load(contact, 0xFF), store(contact, 1), store(contact, 0x81), load(pacing_counter), etc}},
          {.name = "the other variant's move",
           .given = {{sub_state, 4}, {variant, 1}},
           .accesses = {etc, resident_80076D68, load(variant), load(y), store(y, -3196), load(pacing_counter), etc}},
          {.name = "a jump", .given = {sub_state, 7}, .accesses = {etc, both_steps, load(fine_z), store(fine_z), etc}},
          {.name = "a fall and landing",
           .given = {sub_state, 8},
           .accesses = {etc, both_steps, load(fine_z), store(fine_z), etc}}});
}

// Covers sub-states 0 to 2, and 9, which lies past the end of the jump table and must change
// nothing. The byte at +7 picks the target point in sub-state 0 and the way out of sub-state 2.
TEST(FixedSpotMove, WalksToItsFixedPoint) {
    // The first row starts 7 short in x and 7 over in z. resident_atan2 gets (-dz, dx), here (7,
    // 7), and its answer is cut to 12 bits, 0x1234 to 0x234. A step is the distance in 1/256 units
    // over ten frames, 7 * 256 / 10 = 179, rounded toward zero on the negative side too. A frame
    // adds step << 8 to the position, so ten frames cover 1790 / 256, just under 7 units. The
    // counter is tested after it goes down, so 0 wraps to 0xFFFF without ending the walk.
    play({"stage-g-01", move_at_fixed_spot, {self}, setting},
         {
             {"byte +7 at 0 aims at the point (8960, 10600)",
              {{x, 8953}, {z, 10607}},
              {resident_atan2, 0x1234},
              {{resident_atan2, 7, 7}, {resident_object_change_state, self, 4, 6}},
              {{goal_heading, 0x234}, {sub_state, 1}, {frame_counter, 10}, {step_x, 179}, {step_z, -179}}},
             {"byte +7 not 0 aims at the point (9960, 10816)",
              {{variant, 1}, {x, 9970}, {z, 10816}},
              {},
              {{resident_atan2, 0, -10}, resident_object_change_state},
              {{step_x, -256}, {step_z, 0}}},
             {"walks",
              {{sub_state, 1}, {frame_counter, 5}, {goal_heading, 100}, {heading, 40}, {step_x, 179}, {step_z, -3}},
              {resident_angle_approach, 296},
              {{resident_angle_approach, 100, 40, 256}, {resident_80076D68, self}},
              {{heading, 296},
               {self.s32(0x2C), 179 << 8},
               {self.s32(0x34), -3 << 8},
               {frame_counter, 4},
               {sub_state, 1}}},
             {"the walk ends",
              {{sub_state, 1}, {frame_counter, 1}},
              {},
              {resident_angle_approach, resident_80076D68, {resident_object_change_state, self, 2, 6}},
              {{frame_counter, 0}, {sub_state, 2}}},
             {"the walk's counter wraps",
              {{sub_state, 1}, {frame_counter, 0}},
              {},
              {resident_angle_approach, resident_80076D68},
              {{frame_counter, 0xFFFF}}},
             {"turns toward 3072",
              {{sub_state, 2}, {heading, 100}},
              {resident_angle_approach, 356},
              {resident_80076D68, {resident_angle_approach, 3072, 100, 256}},
              only({heading, 356})},
             {"faces 3072 in variant 0",
              {{sub_state, 2}, {contact, 0x81}, {scratch_1F80019E, 9}, {y, -3000}, {z, 10600}},
              {resident_angle_approach, 3072},
              {resident_80076D68, resident_angle_approach, {resident_object_change_state, self, 66, 4}},
              {{contact, 0}, {scratch_1F80019E, 0}, {y, -2936}, {z, 10490}, {sub_state, 3}}},
             {"faces 3072 in the other variant",
              {{sub_state, 2}, {variant, 1}, {contact, 0x81}, {y, -3000}},
              {resident_angle_approach, 3072},
              {resident_80076D68, resident_angle_approach, {resident_object_change_state, self, 65, 4}},
              {{contact, 0x81}, {y, -3000}, {sub_state, 3}}},
             {"sub-state 9 does nothing", {sub_state, 9}, {}, {}, only()},
         });
}

// Covers sub-states 3 to 5. Variant 0 moves toward larger y, which is down, and looks for ground;
// the other variant moves toward smaller y until it passes -3196. Comparisons are therefore
// mirrored between the two.
TEST(FixedSpotMove, MovesVertically) {
    // One frame of sub-state 3. Whether the surface code is set depends on how far y has got, with
    // a sharp edge: in variant 0 a new y of -2780 leaves it at 0 and -2779 sets it, and in variant
    // 1 the same happens between -2680 and -2681.
    struct VerticalMove {
        s32 variant, from, to;
        bool sets_surface_code;
    };
    Rows rows;
    // The step is 20 units, but from -2130 and from -3290 the record goes just 10, to -2120 and
    // -3300. Even there it stays in sub-state 3, so reaching those heights doesn't end the step.
    for (const VerticalMove& move : {VerticalMove{0, -2130, -2120, true}, VerticalMove{0, -2800, -2780, false},
                                     VerticalMove{0, -2799, -2779, true}, VerticalMove{1, -3290, -3300, true},
                                     VerticalMove{1, -2660, -2680, false}, VerticalMove{1, -2661, -2681, true}}) {
        rows += Rows{{"",
                      {{sub_state, 3}, {variant, move.variant}, {y, move.from}},
                      {},
                      {resident_80076D68},
                      {{y, move.to}, {surface_code, move.sets_surface_code ? 0x2009 : 0}, {sub_state, 3}}}};
    }
    // In sub-state 4 variant 0 moves 20 and then queries the ground, with the offset from +0x62
    // passed through 0x1F8000C2. A nonzero answer ends the step, but bit 0 decides the contact
    // byte: 0xFF gives 0x81, while 2 gives 0 and still leads to sub-state 5. Variant 1 makes no
    // query; from -3177 it would reach -3197, so y is held at -3196 and sub-state 6 begins. The
    // resumed row starts inside the routine and so needs s2 set by hand.
    rows += Rows{
        {"the effect step",
         {{sub_state, 3}, {pacing_counter, 4}},
         {},
         {resident_80076D68, {resident_80074590, 5, 3, -60}}},
        {"variant 0 reaches contact",
         {{sub_state, 4}, {y, -100}, {self.s16(0x62), -40}, {floor_height, 77}},
         {ground_height_query, 0xFF},
         {resident_80076D68,
          {ground_height_query, self + 0x2C, 0x1F8000C0, 0, with({mem.s16(0x1F8000C2), -40})},
          {resident_object_change_state, self, 2, 2}},
         {{y, -80}, {contact, 0x81}, {scratch_1F80019E, 77}, {sub_state, 5}}},
        {"contact with a probe result whose bit 0 is clear",
         {{sub_state, 4}, {y, -100}, {contact, 0x81}},
         {ground_height_query, 2},
         {resident_80076D68, ground_height_query, {resident_object_change_state, self, 2, 2}},
         {{contact, 0}, {sub_state, 5}}},
        {.name = "the contact flag finish alone, resumed after the test of bit 0",
         .given = {{s2, self}, {sub_state, 4}, {variant, 1}, {y, -100}},
         .calls = {},
         .holds = only({contact, 0x81}),
         .start = 0x8010E734},
        {"variant 0 without contact",
         {{sub_state, 4}, {y, -100}},
         {ground_height_query, 0},
         {resident_80076D68, ground_height_query},
         {{y, -80}, {contact, 0}, {sub_state, 4}}},
        {"the other variant moves",
         {{sub_state, 4}, {variant, 1}, {y, -3176}},
         {},
         {resident_80076D68},
         {{y, -3196}, {sub_state, 4}}},
        {"the other variant passes -3196 into the rise",
         {{sub_state, 4}, {variant, 1}, {y, -3177}, {pacing_counter, 0}},
         {},
         {resident_80076D68, {resident_object_change_state, self, 25, 2}, {resident_80074590, 5, 3, -60}},
         {{y, -3196}, {sub_state, 6}}},
        {"turns toward 1024",
         {{sub_state, 5}, {heading, 900}},
         {resident_angle_approach, 1024},
         {resident_80076D68, {resident_angle_approach, 1024, 900, 256}},
         ended + Values{heading, 1024}},
    };
    play({"stage-g-01", move_at_fixed_spot, {self}, setting}, rows);
}

// Covers sub-states 6 to 8: a rise that lasts until the other record's halfword reads 2, the first
// part of a jump, and the fall. The rise takes 48 from y a frame, or 24 in the row where the
// halfword at +0x17E is -1.
TEST(FixedSpotMove, RisesJumpsAndLands) {
    // Each frame of the jump or fall adds 1408 to the vertical speed. Sub-state 7 passes to 8 once
    // the sum is above 0, so a start at 0 leaves at once, while -2000 becomes -592 and stays. In
    // sub-state 8, 11520 + 1408 = 12928 is held to 12288. With a cosine of 4096, which stands for
    // 1, a speed of 6144 adds 6144 * 256 to x, or 24 whole units.
    play({"stage-g-01", move_at_fixed_spot, {self}, setting + Values{self.u32(0x38), rise_gate}},
         {
             {"rises",
              {{sub_state, 6}, {y, -3196}, {rise_gate.u16(2), 1}},
              {},
              {resident_80076D68},
              {{y, -3244}, {sub_state, 6}}},
             {"rises slowly",
              {{sub_state, 6}, {y, -3196}, {self.s16(0x17E), -1}},
              {},
              {resident_80076D68},
              {{y, -3220}}},
             {"jumps once the record at +0x38 reads 2",
              {{sub_state, 6}, {rise_gate.u16(2), 2}, {vertical_speed, 99}},
              {},
              {resident_80076D68},
              {{speed, 6144}, {jump_phase, 1}, {vertical_speed, 0}, {sub_state, 7}}},
             {"the jump passes to sub-state 8 at once",
              {{sub_state, 7}, {speed, 6144}, {heading, 0}, {vertical_speed, 0}},
              {{resident_cos, 4096}, {resident_sin, 0}},
              {{resident_cos, 0}, {resident_sin, 0}, resident_80076D68},
              {{self.s32(0x2C), 6144 * 256},
               {vertical_speed, 1408},
               {jump_phase, 2},
               {sub_state, 8},
               {self.s32(0x30), 1408 << 8}}},
             {"the vertical speed still not above 0",
              {{sub_state, 7}, {vertical_speed, -2000}},
              {},
              {resident_cos, resident_sin, resident_80076D68},
              {{vertical_speed, -592}, {sub_state, 7}}},
             {"falls, at most by the cap",
              {{sub_state, 8}, {vertical_speed, 11520}},
              {ground_height_query, 0},
              {resident_cos, resident_sin, resident_80076D68, ground_height_query},
              {{vertical_speed, 12288}, {self.s32(0x30), 12288 << 8}, {sub_state, 8}}},
             {"lands",
              {{sub_state, 8}, {vertical_speed, 12288}, {floor_height, 50}},
              {ground_height_query, 1},
              {resident_cos, resident_sin, resident_80076D68, ground_height_query, {resident_80074590, 3, 0, 0}},
              ended + Values{{vertical_speed, 12288}, {contact, 0x81}, {scratch_1F80019E, 50}}},
         });
}

// Stage-g-07 is entered at the first address of the jump table, past the routine's opening, so s2
// must already hold self.
TEST(FixedSpotMove, EntryAtTheAim) {
    // The record already stands on the target, so both distances are 0, yet the angle is still
    // asked for and sub-state 1 still follows: there is no short cut for a record that has nowhere
    // to go.
    play({"stage-g-07", move_at_fixed_spot, {self}, setting + Values{{s2, self}}},
         {{.name = "aims",
           .given = {{x, 8960}, {z, 10600}},
           .calls = {resident_atan2, resident_object_change_state},
           .holds = {{sub_state, 1}},
           .start = 0x8010E420}});
}

}  // namespace
}  // namespace test
