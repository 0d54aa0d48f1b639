/*
 * Checks how a camera's yaw is turned, at three levels that feed one another. The angle stepper
 * moves a current angle toward a target by a step that depends on the distance. The yaw routine
 * picks the target and the mode from the actor's speed and its own sub-state, then stores the
 * stepper's answer as the new yaw. Before most of those turns it asks the obstruction probe, which
 * tests points around the actor and leaves a result byte and a side yaw in the camera record.
 * Angles count 4096 to a full turn, so distances wrap at that value.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record camera{0x800E8008}, main_actor{0x800E7E80};
constexpr Address turn_toward = 0x80115620, follow_yaw = 0x80115D84, obstruction_probe = 0x80115AAC,
                  region_kind_probe = 0x80125F7C,  // stage G: "the floor probe"
    resident_turn_direction = 0x80077768;
// The probe writes side_yaw and the yaw routine later reads it as its turning target, so the two
// must agree on its offset and on its meaning as a yaw.
constexpr Place sub_state = camera.u8(3), yaw = camera.u16(0x52), obstruction_result = camera.u8(0x65),
                timer = camera.u16(0x68), side_yaw = camera.u16(0x6A);
// Speed is compared as a signed half: a row below gives -1 and expects it to count as nonzero
// movement.
constexpr Place speed = main_actor.s16(0x44), heading = main_actor.u16(0x56), byte_17A = main_actor.u8(0x17A);
constexpr Place half_1F8001C6 = mem.s16(0x1F8001C6), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BF816 = mem.u8(0x800BF816);
// Three consecutive halves in scratch memory. The probe fills them and passes the address of the
// first, 0x1F8000C0, to the region call, so their order and spacing are part of that call's
// contract.
constexpr Place probe_offset_x = mem.s16(0x1F8000C0), probe_offset_y = mem.s16(0x1F8000C2),
                probe_offset_z = mem.s16(0x1F8000C4);

// The distance is (target - current) & 4095. Below 2048 the angle goes up; from 2048 on it goes
// down, and 4096 minus the distance is what selects the step. The steps seen here are 1 within 15,
// 2 from 16, 8 at 100 and 16 at 256. Modes 1 and 2 both double them, except the step of 1. For
// target 0, current 31, mode 2: the distance is 4065, so 31 remain downward, the step is 2 doubled
// to 4, and the result is 27.
TEST(StageGCameraTurn, StepsByTheBandOfTheDistance) {
    // a0 the target, a1 the current angle, a2 the mode; with modes 0 to 2 the step never passes the target.
    const auto row = [](const char* name, s32 target, s32 current, s32 mode, s32 result) {
        return Row{name, {{a0, target}, {a1, current}, {a2, mode}}, {}, {}, only(), result};
    };
    // Results are masked to 0..4095 as well: stepping down 16 from 0 gives -16, which becomes
    // 4080, and the doubled step gives 4064. With no distance left, 4101 still comes back as 5, so
    // the mask applies even when nothing turns.
    play({"stage-g-01", turn_toward, {}}, {
                                              row("no distance: the current angle, masked", 5, 4101, 2, 5),
                                              row("within 15: one", 0, 10, 0, 9),
                                              row("within 15 in a scaled mode: still one", 10, 0, 2, 1),
                                              row("d = 16: two", 16, 0, 0, 2),
                                              row("d = 16, mode 2", 16, 0, 2, 4),
                                              row("d = 47, mode 1", 47, 0, 1, 4),
                                              row("d = 100", 100, 0, 0, 8),
                                              row("d = 100, mode 2", 100, 0, 2, 16),
                                              row("d = 256: sixteen", 256, 0, 0, 16),
                                              row("d = 256, mode 1: thirty-two", 256, 0, 1, 32),
                                              row("d = 3996 turns the - way", 0, 100, 0, 92),
                                              row("d = 2048 turns the - way", 2048, 0, 0, 4080),
                                              row("d = 2048, mode 1", 2048, 0, 1, 4064),
                                              row("d = 2047 turns the + way", 2047, 0, 0, 16),
                                              row("d = 4065, mode 2", 0, 31, 2, 27),
                                              row("d = 3990, the - way across 0", 4000, 10, 0, 2),
                                          });
}

// The main actor's +0x17A is tested before the sub-state is read, and ends the call with nothing more read.
TEST(StageGCameraYaw, ReadsItsSubStateOnlyWhileByte17AIsClear) {
    for (const char* modules : {"stage-g-01", "stage-g-15"}) {
        SCOPED_TRACE(modules);
        // The first list ends at the load of the byte with no trailing etc, so a later access
        // would fail the row. The second fixes the order: the byte, then the sub-state, then the
        // speed.
        play({modules, follow_yaw, {camera, main_actor}},
             {
                 {.name = "+0x17A set", .given = {byte_17A, 1}, .accesses = {etc, load(byte_17A, 1)}},
                 {.name = "+0x17A clear", .accesses = {etc, load(byte_17A, 0), load(sub_state), load(speed), etc}},
             });
    }
}

// Sub-state 0 follows, 1 settles, 2 searches and 3 holds a side. Following falls to settling below
// 3584, which loads the timer with 20; settling returns to following above 3328 and otherwise
// counts down to searching. Searching gives way to following from 2816 up, and holding does so at
// any nonzero speed. A change of sub-state by speed ends the run: no probe and no turn happen in
// it.
TEST(StageGCameraYaw, SubStatesFollowTheActorsSpeed) {
    // Heading, yaw and side yaw all differ, so the arguments of a turn show which of them was used
    // as the target.
    const Values start{{heading, 0x300}, {yaw, 0x200}, {side_yaw, 0x700}, {camera.u8(2), 1}};
    // The mode tells the cases apart: following turns toward the heading with mode 1, while
    // searching and holding use mode 0 and so the undoubled step.
    const Call toward_heading{turn_toward, 0x300, 0x200, 1}, toward_heading_fine{turn_toward, 0x300, 0x200, 0},
        toward_side{turn_toward, 0x700, 0x200, 0};
    // The stepper's fixed answer 0x777 shows that the yaw is stored exactly as returned. The
    // scratch half is tested first: it turns with mode 2 despite both hold bytes and an unknown
    // sub-state. The timer is tested after its decrement, so 1 becomes 0 and moves on, while 0
    // becomes 0xFFFF and keeps settling. A probe answer of 0 permits the turn toward the heading;
    // in searching, 2 switches to the side yaw and sub-state 3, and 0xFF leaves the yaw alone.
    play(
        {"stage-g-01", follow_yaw, {camera, main_actor}, start, {{turn_toward, 0x777}}},
        {
            {"0x1F8001C6 nonzero turns it, even with 0x800BF80F and +0x17A set",
             {{half_1F8001C6, 1}, {progress_800BF80F, 1}, {byte_17A, 1}, {sub_state, 9}},
             {},
             {{turn_toward, 0x300, 0x200, 2}},
             only({yaw, 0x777})},
            {"0x800BF80F nonzero holds it", {progress_800BF80F, 1}, {}, {}, only()},
            {"so does +0x17A", {byte_17A, 1}, {}, {}, only()},
            {"following, slower than 3584: settle", {speed, 3583}, {}, {}, only({{sub_state, 1}, {timer, 20}})},
            {"following at 3584", {speed, 3584}, {}, {{obstruction_probe, camera}, toward_heading}, only({yaw, 0x777})},
            {"following, the probe answers", {speed, 3584}, {obstruction_probe, 1}, {obstruction_probe}, only()},
            {"settling at 3328 counts down", {{sub_state, 1}, {speed, 3328}, {timer, 5}}, {}, {}, only({timer, 4})},
            {"the settle ends", {{sub_state, 1}, {timer, 1}}, {}, {}, only({{timer, 0}, {sub_state, 2}})},
            {"a spent timer wraps", {sub_state, 1}, {}, {}, only({timer, 0xFFFF})},
            {"3329 ends the settle", {{sub_state, 1}, {speed, 3329}, {timer, 5}}, {}, {}, only({sub_state, 0})},
            {"searching at 2816 follows again", {{sub_state, 2}, {speed, 2816}}, {}, {}, only({sub_state, 0})},
            {"searching, the probe answers 0",
             {{sub_state, 2}, {speed, 2815}},
             {},
             {obstruction_probe, toward_heading_fine},
             only({yaw, 0x777})},
            {"searching, a side found",
             {sub_state, 2},
             {obstruction_probe, sets({obstruction_result, 2}, 2)},
             {obstruction_probe, toward_side},
             only({{obstruction_result, 2}, {sub_state, 3}, {yaw, 0x777}})},
            {"searching, blocked",
             {sub_state, 2},
             {obstruction_probe, sets({obstruction_result, 0xFF}, 0xFF)},
             {obstruction_probe},
             only({obstruction_result, 0xFF})},
            {"holding the side", {sub_state, 3}, {}, {obstruction_probe, toward_side}, only({yaw, 0x777})},
            {"holding, the probe answers", {sub_state, 3}, {obstruction_probe, 1}, {obstruction_probe}, only()},
            {"holding, any speed ends it", {{sub_state, 3}, {speed, -1}}, {}, {}, only({sub_state, 0})},
            {"another sub-state does nothing", {sub_state, 4}, {}, {}, only()},
        });
}

// The far point is tested before the near one, and either answering 255 or -1 ends the probe with
// 0xFF. If one is merely blocked, the camera's own position is tested. When that is clear and the
// turn direction toward the heading is 0, the answer is 1; otherwise the two sides are tried, and
// the first clear one gives 2.
TEST(StageGCameraProbe, LooksAlongHeadingPlus2048ThenToTheSides) {
    // Heading 0: heading + 2048 is 2048, so the first point lies 1200 along -x and the second 600.
    const Call far_point{region_kind_probe, main_actor + 0x2C, 0x1F8000C0,
                         with({{probe_offset_x, -1200}, {probe_offset_y, 40}, {probe_offset_z, 0}})},
        near_point{region_kind_probe, main_actor + 0x2C, 0x1F8000C0,
                   with({{probe_offset_x, -600}, {probe_offset_y, 40}, {probe_offset_z, 0}})},
        at_camera{region_kind_probe, halves({any, 700, any, 55, any, -900}), 0x1F8000C0,
                  with({{probe_offset_x, 0}, {probe_offset_y, 40}, {probe_offset_z, 0}})},
        side_1024{region_kind_probe, main_actor + 0x2C, 0x1F8000C0,
                  with({{probe_offset_x, 0}, {probe_offset_z, -1200}})},
        side_3072{region_kind_probe, main_actor + 0x2C, 0x1F8000C0,
                  with({{probe_offset_x, 0}, {probe_offset_z, 1200}})};
    // camera_position's x and z are 700 and -900; main_actor's y is 55 and its +0x62 is 40.
    const Values start{{main_actor.s16(0x62), 40}, {side_yaw, 0x1234},          {yaw, 0x10},
                       {mem.s16(0x1F8000D2), 700}, {mem.s16(0x1F8000DA), -900}, {main_actor.s16(0x32), 55}};
    // One cosine and one sine serve both points, since only the radius changes from 1200 to 600.
    const Calls heading_2048_points{math::cos, math::sin, far_point, near_point};
    // The offsets are working values that keep whatever point was tested last, so these rows allow
    // the writes without fixing their values; the expected calls check them at the moment they
    // matter.
    const Values offsets{{probe_offset_x, any}, {probe_offset_y, any}, {probe_offset_z, any}};
    // The side yaw is the tested angle minus 2048. Side 1024 gives -1024, stored as 0xFC00, and
    // side 3072 gives 1024. A direction answer of 0 for heading + 1024 starts at 3072 instead, and
    // its opposite is 3072 + 2048 = 5120, left unmasked; 5120 - 2048 stores 3072, the same angle
    // as 0xFC00 modulo 4096. The starting 0x1234 shows when no side was chosen.
    play({"stage-g-01", obstruction_probe, {camera}, start},
         {
             {"with byte 0x800BF816 set it looks at nothing", {progress_800BF816, 1}, {}, {}, only(), 0},
             {"both points of heading + 2048 clear", {}, {}, heading_2048_points, only(offsets), 0},
             {"1, then -1",
              {},
              {region_kind_probe, {1, -1}},
              {etc},
              {{obstruction_result, 0xFF}, {side_yaw, 0x1234}},
              0xFF},
             {"255, then clear", {}, {region_kind_probe, {255, 0, 1}}, {etc}, {obstruction_result, 0xFF}, 0xFF},
             {"blocked, but the camera's position is clear and the yaw agrees",
              {},
              {region_kind_probe, {1, 0, 0}},
              {etc, near_point, at_camera, {resident_turn_direction, 0, 0x10, 0}},
              only(offsets + Values{{obstruction_result, 1}}),
              1},
             {"the first side, heading + 1024, is clear",
              {},
              {{region_kind_probe, {1, 1, 1, 0}}, {resident_turn_direction, 1}},
              {etc, at_camera, {resident_turn_direction, 1024, 0x10, 0}, math::cos, math::sin, side_1024},
              only(offsets + Values{{obstruction_result, 2}, {side_yaw, 0xFC00}}),
              2},
             {"the other side is clear",
              {},
              {{region_kind_probe, {1, 1, 1, 1, 0}}, {resident_turn_direction, 1}},
              {etc, side_1024, {math::cos, 3072}, {math::sin, 3072}, side_3072},
              only(offsets + Values{{obstruction_result, 2}, {side_yaw, 1024}}),
              2},
             {"turning the other way: the first side",
              {},
              {{region_kind_probe, {1, 1, 0, 0}}, {resident_turn_direction, {1, 0}}},
              {etc, {math::cos, 3072}, math::sin, side_3072},
              only(offsets + Values{{obstruction_result, 2}, {side_yaw, 1024}}),
              2},
             {"and its other side, unmasked",
              {},
              {{region_kind_probe, {1, 1, 0, 1, 0}}, {resident_turn_direction, {1, 0}}},
              {etc, {math::cos, 5120}, {math::sin, 5120}, side_1024},
              only(offsets + Values{{obstruction_result, 2}, {side_yaw, 3072}}),
              2},
             {"both sides blocked",
              {},
              {region_kind_probe, 1},
              {etc, side_3072, math::cos, math::sin, side_1024},
              only(offsets + Values{{obstruction_result, 1}}),
              1},
         });
}

}  // namespace
}  // namespace test
