/*
 * Checks the range routine at 0x8011BCB0, which sorts the reference point's position relative to
 * the object into the classes 0, 1, 2, 3 and 0x80. A gate that depends on the object's zone comes
 * first and answers 0 when it fails. Past the gate, the horizontal distance and then the height
 * difference decide the class. The routine is a chain of blocks joined by jumps, so one test also
 * checks which jumps are taken.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place zone = self.u8(0x2A), scratch_zone_value = mem.u8(0x1F800207), ref_x = mem.s16(0x1F800160),
                ref_y = mem.s16(0x1F800162), ref_z = mem.s16(0x1F800164), height_difference = self.s16(0x6E);

/// The chain, its jumps followed through the host.
Scene chain(Values given) { return {"stage-z-01", 0x8011BCB0, {self}, given}; }

/// The object at (0, 0, 8000) and the reference point `dx`, `dy` and `dz` away from it.
Values placed(int zone_value, int dx, int dz, int dy = 0) {
    // The object's zone and the stage zone get the same value, which is what zone 6 needs to pass.
    // Rows that test a mismatch or another z add their own values after these.
    return {{zone, zone_value},    {scratch_zone_value, zone_value}, {ref_x, dx}, {ref_y, dy}, {ref_z, 8000 + dz},
            {self.s16(0x36), 8000}};
}

TEST(MultiPhaseRange, GatesByZone) {
    // Where a row moves the reference z, the object's z moves with it, keeping the distance at 0
    // so that the gate alone decides. The limits themselves are shut out: 6400 fails and 6401
    // passes in zone 1, as do 6656 and 6657 in zone 8.
    play(chain({}),
         {
             {"zone 0", placed(0, 10, 10), {}, {}, only(), 0},
             {"zone 4", placed(4, 10, 10), {}, {}, only(), 0},
             {"zone 7", placed(7, 10, 10), {}, {}, only(), 0},
             {"zone 9", placed(9, 10, 10), {}, {}, only(), 0},
             {"zone 2, any stage zone below 4", placed(2, 10, 10) + Values{scratch_zone_value, 3}, {}, {}, {}, 2},
             {"zone 2, stage zone 4", placed(2, 10, 10) + Values{scratch_zone_value, 4}, {}, {}, only(), 0},
             {"zone 1, reference z at 6400",
              placed(1, 0, 0) + Values{{ref_z, 6400}, {self.s16(0x36), 6400}},
              {},
              {},
              only(),
              0},
             {"zone 1, reference z past 6400",
              placed(1, 0, 0) + Values{{ref_z, 6401}, {self.s16(0x36), 6401}},
              {},
              {},
              {},
              2},
             {"zone 3, reference z at 15700",
              placed(3, 0, 0) + Values{{ref_z, 15700}, {self.s16(0x36), 15700}},
              {},
              {},
              only(),
              0},
             {"zone 6 in its zone", placed(6, 10, 10), {}, {}, {}, 2},
             {"zone 6 elsewhere", placed(6, 10, 10) + Values{scratch_zone_value, 8}, {}, {}, only(), 0},
             {"zone 8, reference z not over 6656",
              placed(8, 0, 0) + Values{{ref_z, 6656}, {self.s16(0x36), 6656}},
              {},
              {},
              only(),
              0},
             {"zone 8", placed(8, 0, 0) + Values{{ref_z, 6657}, {self.s16(0x36), 6657}}, {}, {}, {}, 2},
             {"bit 0x0200 of the main actor's +0x17E set",
              placed(6, 10, 10) + Values{mem.u16(0x800E7FFE), 0x0200},
              {},
              {},
              only(),
              0},
         });
}

TEST(MultiPhaseRange, ClassesByDistanceAndHeight) {
    // The point (1500, 1) already answers 0: its squared distance 2250001 is over 1500 * 1500 =
    // 2250000, though a root cut to a whole number would still be 1500. Up to 576 gives 2 and up
    // to 960 gives 3, provided the height difference lies in -576 to 384. Outside those heights
    // the class is 0x80, and the difference is still stored.
    play(chain({}),
         {
             {"beyond 1500", placed(6, 1500, 1), {}, {}, only(), 0},
             {"at 1500", placed(6, 1500, 0), {}, {}, only(), 1},
             {"at 1000", placed(6, 1000, 0), {}, {}, only(), 0x80},
             {"at 960", placed(6, 0, 960, -576), {}, {}, only({height_difference, -576}), 3},
             {"at 576", placed(6, 576, 0, 384), {}, {}, only({height_difference, 384}), 2},
             {"height difference 385", placed(6, 576, 0, 385), {}, {}, only({height_difference, 385}), 0x80},
             {"height difference -577", placed(6, 10, 0, -577), {}, {}, only({height_difference, -577}), 0x80},
         });
    // Enters the chain at its end with 9 in the return register, which has to come back unchanged.
    play({"stage-z-01", 0x8011BE3C, {}, {{v0, 9}}}, {{"keeps its answer", {}, {}, {}, only(), 9}});
}

TEST(MultiPhaseRange, Beyond960AnswersWithoutAnotherJump) {
    Machine machine("stage-z-01");
    machine.given(placed(6, 980, 0));
    EXPECT_EQ(machine.call(0x8011BCB0, self), 0x80);
    EXPECT_TRUE(machine.returned());
    // 980 lies between 960 and 1000, so the answer 0x80 is settled after two jumps.
    EXPECT_EQ(machine.jumps(), (std::vector<Address>{0x8011BD3C, 0x8011BDDC}));
    machine.given(placed(6, 960, 0));
    EXPECT_EQ(machine.call(0x8011BCB0, self), 3);
    // At exactly 960 the chain goes on to a third block, where class 3 is reached.
    EXPECT_EQ(machine.jumps(), (std::vector<Address>{0x8011BD3C, 0x8011BDDC, 0x8011BDF4}));
}

}  // namespace
}  // namespace test
