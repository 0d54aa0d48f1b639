/*
 * Tests the spin actor's helper routines one at a time: movement, ground following, range check,
 * half turn, part selection and effect start. A row gives fields and callee answers, then checks
 * the calls, the changed fields and the result. Several routines run in two modules with the same
 * rows, to show that they behave alike there or to pin the one place where they part.
 */
#include "tests/overlays/stage-b/spin-actor/spin_actor.h"

namespace test::spin {
namespace {

constexpr Address resident_8004954C = 0x8004954C, resident_80049250 = 0x80049250, resident_80049674 = 0x80049674;
// ref_position is x, y, z in consecutive halfwords, and main_actor_17E is the halfword at
// main_actor's 0x800E7E80 + 0x17E.
constexpr Place ref_position = mem.s16(0x1F800160), main_actor_17E = mem.u16(0x800E7FFE);
// From these shape values the probes get 70 and 40 - 10 = 30. The z of 7000 lies beyond the limit
// of 6653, so the limit stays out of rows that do not set z.
const Values ground_fixture = {{shape_values, {70, 0, 10, 40}}, {z, 7000}, {ground_heading, {3000, -16}}};

TEST(SpinActor, MovesFallsAndLands) {
    constexpr Place surface = mem.u16(0x1F8001A6);
    // On the ground speed times direction goes straight into the 32-bit words, as in -2 * 3 = -6,
    // and y also gains 8 whole units. In the air dir_y grows by gravity: 10000 + 1024 is held at
    // 10240, which moves y by 10240 * 256 / 65536 = 40. The result adds 16 to the ground answer
    // when contact is lost or z is put back to 6653, hence 17 at the limit. Surface 0x8700 counts
    // as class 7, so its top bit is no part of the class.
    play(
        {"stage-b-32", motion_step, {self, 0}, ground_fixture},
        {{"moves",
          {{move_speed, -2}, {dir_x, {3, 4, -5}}},
          {resident_80049250, 1},
          {resident_8004766C, {resident_8004954C, self, 70, 0}, {resident_80049250, self, 0, 30}, resident_80049674},
          only({self.s32(0x2C), {-6, (8 << 16) - 8, (7000 << 16) + 10}}),
          1},
         {"resident_8004954C answers 1: contact lost",
          {dir_y, 5},
          {resident_8004954C, 1},
          {etc, resident_80049760},
          {{air_state, 2}, {dir_y, 0}, {gravity, 1024}},
          16},
         {"rises",
          {{air_state, 1}, {dir_y, -1024}, {gravity, 1024}},
          {},
          {resident_8004766C, resident_8004954C, resident_80049760},
          only({dir_y, 0}),
          0},
         {"tops out", {{air_state, 1}, {gravity, -1}}, {}, {etc, resident_80049250, etc}, {{air_state, 2}, {y, -1}}, 0},
         {"dir_y held at 10240",
          {{air_state, 2}, {dir_y, 10000}, {gravity, 1024}},
          {resident_80049250, 1},
          {etc},
          only({{dir_y, 10240}, {y, 40}, {air_state, 0}}),
          1},
         {"lands, contact byte set",
          {{air_state, 2}, {dir_y, 5}, {contact, 1}},
          {},
          {etc, resident_80049760},
          {{dir_y, 0}, {air_state, 0}},
          2},
         {"at the z limit",
          {{z, 6000}, {facing_flag, 1}},
          {resident_80049250, 1},
          {resident_8004766C, resident_80049250, resident_80049674},
          {z, 6653},
          17},
         {"facing flag 2: no z limit", {{z, 6000}, {facing_flag, 2}}, {resident_80049250, 1}, {etc}, {z, 6000}, 1},
         {"surface class 7", {surface, 0x8700}, {resident_80049250, 2}, {etc, resident_80049250}, {main_state, 3}, -1},
         {"surface class 6", {{surface, 0x600}, {contact, 1}}, {resident_80049250, 2}, {etc}, {main_state, 0}, 0},
         // On the ground the speed is read before each factor, for y as for x and z.
         {.name = "speed first",
          .given = {{move_speed, -2}, {dir_x, {3, 4, -5}}},
          .accesses = {etc, load(move_speed), load(dir_x), load(self.s16(0x4C)), etc, load(move_speed), load(dir_y),
                       load(self.s32(0x30)), store(self.s32(0x30)), etc}}});
}

TEST(SpinActor, FacesAlongTheGroundUnlessItTurns) {
    // Both routines must give the same angles. The slope -16 is quartered to -4. With facing flag
    // 1 the heading turns by half of 4096, 3000 + 2048 - 4096 = 952, and the spin becomes 4096 + 4
    // = 4100. A second argument of 1 leaves the spin at 9. A turn_phase other than -1 means a turn
    // owns the heading, so here just y changes.
    for (const Address routine : {motion_step, ground_step})
        play({"stage-b-01",
              routine,
              {self, 0},
              {ground_fixture, {turn_phase, -1}, {spin_angle, 9}},
              {resident_80049250, 1}},
             {{.name = "facing flag 0",
               .holds = only({{y, 8}, {heading, {3000, -4}}, {self.u16(0x60), 3000}, {self.u16(0x6C), 3000}})},
              {.name = "facing flag 1",
               .given = {facing_flag, 1},
               .holds = {{heading, {952, 4100}}, {self.u16(0x60), 3000}, {self.u16(0x6C), 952}}},
              {.name = "keeps its spin", .given = {{facing_flag, 1}, {a1, 1}}, .holds = {heading, {952, 9}}},
              {.name = "turn start requested", .given = {turn_phase, 0}, .holds = only({y, 8})}});
    // The contact byte chooses the closing call, resident_80049760 when clear and
    // resident_80049674 when set.
    play({"stage-b-01", ground_step, {self, 0}, ground_fixture},
         {{"probe and contact byte 0",
           {},
           {},
           {resident_8004766C, {resident_8004954C, self, 70, 0}, {resident_80049250, self, 0, 30}, resident_80049760}},
          {"contact byte set", {contact, 1}, {}, {etc, resident_80049674}}});
}

TEST(SpinActor, RangeWholeAndCut) {
    constexpr Place class_value = mem.u8(0x1F800207);
    // Places self at -dz, so that dz is the reference's z minus the actor's.
    const auto apart = [](int mode, int dz, int answer) {
        return Row{.name = "along z", .given = {{a1, mode}, {z, -dz}}, .result = answer};
    };
    // Ranges are half-open: in mode 1, -300 is inside and 300 outside. Mode 0 answers 1 up to 499,
    // 2 from 500, and 0 at 800, while -800 still gives 2. The y window runs from -150 to 450 with
    // both ends included. Bit 0x200 of main_actor_17E lifts the test on the class byte but not the
    // one on y.
    for (const char* module : {"stage-b-01", "stage-b-08"})
        play({module, test_range, {self, 0}, {class_value, 1}},
             {apart(1, 299, 1),
              apart(1, 300, 0),
              apart(1, -300, 1),
              apart(0, 499, 1),
              apart(0, 500, 2),
              apart(0, -800, 2),
              apart(0, 800, 0),
              {.name = "byte 4", .given = {class_value, 4}, .result = 0},
              {.name = "byte 7, y at ref_position y - 150", .given = {{class_value, 7}, {y, -150}}, .result = 1},
              {.name = "byte 8", .given = {class_value, 8}, .result = 0},
              {.name = "any byte, y at ref_position y + 450",
               .given = {{class_value, 8}, {main_actor_17E, 0x200}, {y, 450}},
               .result = 1},
              {.name = "y at ref_position y - 151", .given = {y, -151}, .result = 0},
              {.name = "y at ref_position y + 451", .given = {y, 451}, .result = 0}});
}

TEST(SpinActor, HalfTurnWholeAndCut) {
    constexpr Place turn_step = self.s16(0x4E), turn_target = self.s16(0x6C);
    // One step from the end: 5900 + 256 = 6156 passes the target, so the heading must be held at
    // 6048.
    const Values last_step = {{turn_phase, 1}, {turn_step, 256}, {turn_target, 6048}, {heading, {5900, 96}}};
    // Phase 0 sets the target half a turn away, 4000 + 2048 = 6048, and takes the first step in
    // the same call. Facing flag 1 turns the other way, 1000 - 2048 = -1048. The pair written at
    // turn_target includes turn_phase next to it. At the end the spin is mirrored, 4096 - 96 =
    // 4000, the phase returns to -1 and the result is 1, once per turn.
    const Rows rows = {
        {"idle", {turn_phase, -1}, {}, {}, only(), 0},
        {"starts", {heading, 4000}, {}, {}, only({{turn_step, 256}, {turn_target, {6048, 1}}, {heading, 4256}}), 0},
        {"starts, facing flag 1",
         {{heading, 1000}, {facing_flag, 1}},
         {},
         {},
         only({{turn_step, -256}, {turn_target, {-1048, 1}}, {heading, 744}}),
         0},
        {"ends, facing flag 1",
         {{facing_flag, 1}, {turn_step, -256}, {turn_target, {-1048, 1}}, {heading, {-792, 96}}},
         {},
         {},
         only({{heading, {-1048, 4000}}, {turn_phase, -1}}),
         1},
    };
    play({"stage-b-08", half_turn_step, {self, 256}},
         rows + Rows{{"ends", last_step, {}, {}, only({{heading, {6048, 4000}}, {turn_phase, -1}}), 1}});
    // In this module the forward turn leaves the routine at 0x8013546C with the heading already
    // set to its target, so the row checks that state and not the closing steps.
    play({"stage-b-01", half_turn_step, {self, 256}}, rows
                                                          + Rows{{.name = "leaves the end to the host",
                                                                  .given = last_step,
                                                                  .holds = {{heading, 6048}, {a2, self}},
                                                                  .exit = 0x8013546C}});
}

TEST(SpinActor, SetsItsPartsAndShape) {
    constexpr Record record_38 = record(3);
    constexpr Place part_selection = record_38.u16(4), part_select = self.u16(0x6A);
    constexpr Address resident_80077C40 = 0x80077C40;
    // The selection word packs two numbers: the low four bits for the first part, the signed rest
    // for the second. 0x123 gives 3 and 18, 0xFFF3 gives 3 and -1. A part is set again just when
    // its own number differs from the one kept in part_select, so going from 0x123 to 0xFFF3
    // touches the second part alone.
    play({"stage-b-24", set_parts, {self, 2}, {{self.u32(0x38), record_38}, {parts, {first_part, second_part}}}},
         {{"both",
           {{part_select, 0xFFFF}, {part_selection, 0x123}},
           {},
           {{resident_80077C40, self, 0x80145770, 2},
            {resident_80051B04, first_part, 25, 3},
            {resident_80051B04, second_part, 25, 18}},
           only({part_select, 0x123})},
          {"the second",
           {{part_select, 0x123}, {part_selection, 0xFFF3}},
           {},
           {resident_80077C40, {resident_80051B04, second_part, 25, -1}}},
          {"neither", {{part_select, 0xFFF3}, {part_selection, 0xFFF3}}, {}, {resident_80077C40}},
          {.name = "shape",
           .given = {mem.u16(0x80141E14), {1, 2, 3, 4}},
           .holds = only({shape_values, {1, 2, 3, 4}}),
           .start = copy_shape}});
}

TEST(SpinActor, TestsTheTurnAndStartsItsEffect) {
    constexpr Address resident_8003116C = 0x8003116C;
    // The angle is taken from self to the reference, z 40 - 50 = -10 and x 30 - 0 = 30, and
    // negated before it is compared with the heading. Bit 0x8000 answers 0 before any of these
    // calls.
    play({"stage-b-01",
          must_turn,
          {self},
          {{ref_position, {30, 0, 40}}, {z, 50}, {heading, 7}},
          {{math::atan2, 100}, {resident_turn_direction, 5}}},
         {{"a turn is needed", {}, {}, {{math::atan2, -10, 30}, {resident_turn_direction, -100, 7, 0}}, only(), 1},
          {"bit 0x8000 of main_actor +0x17E", {main_actor_17E, 0x8000}, {}, {}, only(), 0}});
    // The low seven bits of each random answer, less 63, shift x and z: 0x80 gives -63, so 100
    // becomes 37, and 0x7F gives 64, so 300 becomes 364. In the first row y gains the 10 held at
    // +0x84. The argument 0x10000 has a low half of 0, and effect 0 is expected with y left at
    // 200.
    play({"stage-b-01",
          start_jittered_effect,
          {self, 1},
          {{self.s16(0x2C), {1, 100, 2, 200, 3, 300}}, {self.s16(0x84), 10}},
          {resident_rand, {0x80, 0x7F}}},
         {{"effect 13",
           {},
           {},
           {resident_rand,
            resident_rand,
            {resident_8003116C, 13, halves({1, 37, 2, 210, 3, 364}), -50},
            {resident_80074590, 146, 0, 0}}},
          {"bit 0x10 of 0x800BFE56 set",
           {{a1, 0x10000}, {progress_800BFE56, 0x10}},
           {},
           {etc, {resident_8003116C, 0, halves({1, 37, 2, 200})}, resident_80074590}}});
}

}  // namespace
}  // namespace test::spin
