/*
 * Checks two routines of a multi-phase object: one picks an aiming pose or fires, the other turns
 * the object half round over several calls. The aiming routine answers 1 when it has changed the
 * pose and 0 otherwise, firing included. The turning routine keeps its progress in the record
 * between calls and answers 1 on the call that completes the turn.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), shot = record(2);
constexpr Place pose_index = self.s16(0x70), listed_flag = self.s16(0x7C), heading = self.u16(0x56),
                target_heading = self.s16(0x6C), turn_state = self.s16(0x72), busy_flag = self.s16(0x68),
                turn_sense = self.u8(0xBE), spin_angle = self.u16(0x58);
// stage Z: stage_z_spawn_launched_object "spawns a moving child object".
constexpr Address resident_isqrt = 0x80084080, resident_atan2 = 0x80085690, stage_z_spawn_launched_object = 0x8011632C,
                  resident_80077CFC = 0x80077CFC, resident_turn_direction = 0x80077768;

TEST(MultiPhaseAim, PicksAPoseOrFires) {
    // listed_flag must be nonzero for the routine to do anything, and +0xC4 points to the linked
    // record whose three halfwords at +0x38 are set to 0x1000 when the pose changes.
    const Values aiming{{listed_flag, 1}, {self.u32(0xC4), linked}, {mem.u8(0x8013E1EC), 77}};
    const Values linked_0x1000{linked.s16(0x38), {0x1000, 0x1000, 0x1000}};
    // The pose index is five times the second argument plus a column from 0 to 4. With 1 at +3 the
    // old column is kept: 13 is column 3, so argument 5 gives 5 * 5 + 3 = 28. A pose already at 28
    // makes no call and stores nothing.
    play({"stage-z-01", 0x8011B9EC, {self, 5}, aiming},
         {
             {"not listed", {listed_flag, 0}, {}, {}, only(), 0},
             {"the column kept",
              {{self.u8(3), 1}, {pose_index, 13}},
              {},
              {{resident_80077CFC, self, 0x80141E14, 77, 8}},
              only({{pose_index, 28}, linked_0x1000}),
              1},
             {"unchanged", {{self.u8(3), 1}, {pose_index, 28}}, {}, {}, only(), 0},
         });
    struct Case {
        s32 angle;
        int column;
    };
    // The angles sit on both sides of the limits -768, -256, 256 and 768, where a value equal to a
    // limit belongs to the higher column.
    for (const Case c : {Case{-769, 0}, Case{-768, 1}, Case{-257, 1}, Case{-256, 2}, Case{255, 2}, Case{256, 3},
                         Case{767, 3}, Case{768, 4}}) {
        SCOPED_TRACE(c.angle);
        // The horizontal distance comes from 3 squared plus 4 squared, 25, and its root is cut to
        // 16 bits before the elevation is taken: 0x12345 becomes 0x2345. Starting at pose -1 makes
        // sure that the new pose, 10 to 14, differs from the old one.
        play({"stage-z-01",
              0x8011B9EC,
              {self, 2},
              aiming + Values{pose_index, -1},
              {{resident_atan2, c.angle}, {resident_isqrt, 0x12345}}},
             {{"by the main actor's elevation",
               {{mem.s16(0x800E7EB2), 100}, {mem.s16(0x800E7EAE), 3}, {mem.s16(0x800E7EB6), 4}},
               {},
               {{resident_isqrt, 25}, {resident_atan2, 100, 0x2345}, {resident_80077CFC, self, 0x80141E14, any, 8}},
               {{pose_index, 10 + c.column}},
               1}});
    }
    // An argument of -1 fires instead of choosing a pose, passing on the halfword at +0x7A, and
    // leaves the pose index as it was.
    play({"stage-z-01",
          0x8011B9EC,
          {self, u32(-1)},
          aiming + Values{{self.u8(3), 1}, {pose_index, 13}, {self.s16(0x7A), 47}}},
         {{"fires",
           {},
           {stage_z_spawn_launched_object, shot},
           {{stage_z_spawn_launched_object, self, 512, 47}},
           only(),
           0}});
}

// Eight calls of 256 add up to 0x800, from 100 to 2148. The last one clears the busy flag, sets
// turn_state to -1 and changes +0x58 from 0x300 to 0xD00, which is 0x1000 - 0x300. A ninth call
// stores nothing, since -1 means that no turn is requested.
TEST(MultiPhaseTurn, TurnsHalfACircle) {
    Machine machine("stage-z-01");
    machine.given({{heading, 100}, {turn_state, 0}, {spin_angle, 0x300}});
    for (int call = 1; call < 8; ++call) {
        EXPECT_EQ(machine.call(0x8011BB94, self), 0) << call;
        EXPECT_THAT(machine,
                    Holds({{heading, 100 + 256 * call}, {busy_flag, 1}, {turn_state, 1}, {target_heading, 2148}}));
    }
    EXPECT_EQ(machine.call(0x8011BB94, self), 1);
    EXPECT_THAT(machine, Holds({{heading, 2148}, {busy_flag, 0}, {turn_state, -1}, {spin_angle, 0xD00}}));
    EXPECT_EQ(machine.call(0x8011BB94, self), 0);
    EXPECT_THAT(machine, Stored({}));

    // Heading and target are compared without being cut to one turn. Decreasing from 0xFCE8, which
    // is -792, one step of -256 reaches the target -1048, stored as 0xFBE8; likewise 4792 + 256
    // ends at 5048, past 4096. Masking just one of the two would keep them from matching.
    play({"stage-z-01", 0x8011BB94, {self}},
         {
             {"not requested", {turn_state, -1}, {}, {}, only(), 0},
             {"turn state 2", {turn_state, 2}, {}, {}, only(), 0},
             {"starts with the heading decreasing",
              {{turn_state, 0}, {heading, 1000}, {turn_sense, 1}},
              {},
              {{resident_turn_direction, 0, 1000, 1}},
              only({{self.u16(0x4E), 0xFF00},
                    {target_heading, 1000 - 0x800},
                    {busy_flag, 1},
                    {turn_state, 1},
                    {heading, 1000 - 256}}),
              0},
             {"ends decreasing, unwrapped",
              {{turn_state, 1}, {heading, 0xFCE8}, {target_heading, -1048}, {turn_sense, 1}, {self.u16(0x4E), 0xFF00}},
              {},
              {},
              {{heading, 0xFBE8}, {turn_state, -1}},
              1},
             {"ends past a full turn",
              {{turn_state, 1}, {heading, 4792}, {target_heading, 5048}, {self.u16(0x4E), 0x100}},
              {},
              {},
              {heading, 5048},
              1},
         });
}

}  // namespace
}  // namespace test
