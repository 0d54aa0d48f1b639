/*
 * Checks how a record is put at a numbered start point and how the camera is set up with it.
 * place_at_start_point does the lookup alone; start_at_point_0 and start_at_point_1 do it for
 * main_actor, reset shared state, choose the actor's type and sub-state, and place the camera.
 * They leave the controller in state 2 or state 3 with sub_state 0, so its next call begins that
 * state afresh. Byte 0x800BF817 selects the list of points, and its value 7 takes a separate path
 * in both.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record camera{0x800E8008}, main_actor{0x800E7E80}, points = record(0), placed = record(1);
constexpr Address place_at_start_point = 0x801168A0, start_at_point_0 = 0x801152A8, start_at_point_1 = 0x801154DC,
                  place_around_main_actor = 0x801167C4, resident_80054198 = 0x80054198, resident_8006E3B0 = 0x8006E3B0;
constexpr Place camera_position_x = mem.s16(0x1F8000D2), camera_position_y = mem.s16(0x1F8000D6),
                camera_position_z = mem.s16(0x1F8000DA);
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                progress_800BF80F = mem.u8(0x800BF80F), camera_distance = mem.s16(0x1F8000EE);
constexpr Place state = camera.u8(2), sub_state = camera.u8(3), elevation = camera.s16(0xA),
                target_height = camera.s16(0xE), yaw = camera.u16(0x52), distance_adjustment = camera.s32(0x58);

/// The start points of slot 2: number n holds (n, 100 + n, 200 + n) and heading 300 + n.
Values start_points(Record holder) {
    // The table at 0x80129B6C holds a pointer per value of byte 0x800BF817, four bytes apart, so
    // rows that change that byte must also fill its slot.
    Values list{{mem.u32(0x80129B6C + 4 * 2), points}};
    // A start point is four halves, x, y, z and heading, hence the step of 8 bytes.
    for (int n = 0; n < 6; ++n) list = list + Values{{points.u16(8 * n), {n, 100 + n, 200 + n, 300 + n}}};
    // +0x6A of the record being placed is cleared because its bits 4 to 7 are added to the point
    // number.
    return list + Values{{progress_800BF817, 2}, {holder.u16(0x6A), 0}};
}

TEST(StageGStartPlacement, ARecordAtAStartPoint) {
    const auto at = [](int n) {
        return Values{{placed.u16(0x2E), n},
                      {placed.u16(0x32), 100 + n},
                      {placed.u16(0x36), 200 + n},
                      {placed.u16(0x56), 300 + n}};
    };
    // 0xFF3F has 3 in bits 4 to 7, so number 1 becomes 1 + 3 = 4; the bits around them are set to
    // show that they are masked off. In the last row 0xFFD0 is -48 as a half, and -48 + 70 = 22 =
    // 0x16, with the carry dropped.
    play({"stage-g-01", place_at_start_point, {placed, 1}, start_points(placed)},
         {
             {"number 1", {}, {}, {}, only(at(1))},
             {"the record's bits 4 to 7 add to it", {placed.u16(0x6A), 0xFF3F}, {}, {}, only(at(4))},
             {"a record with a negative +0x17E takes 70 more y, in the half",
              {{placed.s16(0x17E), -1}, {points.u16(8 + 2), 0xFFD0}},
              {},
              {},
              {placed.u16(0x32), 0x16}},
         });
}

TEST(StageGStartPlacement, StartPoint0WithAFixedCameraPoint) {
    // The camera points are three halves, so value 2 reads 6 * 2 bytes into its table. The other
    // globals start nonzero to make their clearing visible.
    const Values start = start_points(main_actor)
                         + Values{{mem.u16(0x80129BA4 + 6 * 2), {7, 8, 9}},
                                  {mem.u16(0x80129B8C + 6 * 7), {17, 18, 19}},
                                  {mem.u32(0x1F800184), 0x1234},
                                  {mem.s16(0x1F8001C6), 5},
                                  {sub_state, 3}};
    const Calls hands_over{{resident_80054198, main_actor}, {resident_8006E3B0, camera, main_actor + 0x2C}};
    // With value 4 the camera point is chosen by bits 5 to 7 of +0x6A: 0xE0 gives 7, at 6 * 7
    // bytes. The same 0xE0 also selects start point 14, beyond the six filled in, so that row
    // checks the camera position and not the actor's. The order row fixes the sequence of stores,
    // in which the clearing and state changes fall between the actor's coordinates.
    play({"stage-g-01", start_at_point_0, {}, start},
         {
             {"the set-up point of byte 0x800BF817",
              {},
              {},
              hands_over,
              {{main_actor.u16(0x2E), 0},
               {main_actor.u16(0x56), 300},
               {mem.u32(0x1F800184), 0},
               {mem.s16(0x1F8001C6), 0},
               {progress_800BF816, 1},
               {state, 2},
               {sub_state, 0},
               {camera_position_x, 7},
               {camera_position_y, 8},
               {camera_position_z, 9},
               {main_actor.u8(5), 36},
               {main_actor.u8(6), 0}}},
             {.name = "the stores keep their order and widths",
              .stores = {{main_actor.u16(0x2E), 0},
                         {main_actor.u16(0x32), 100},
                         {mem.u32(0x1F800184), 0},
                         {mem.s16(0x1F8001C6), 0},
                         {main_actor.u16(0x36), 200},
                         {progress_800BF816, 1},
                         {state, 2},
                         {sub_state, 0},
                         {main_actor.u16(0x56), 300},
                         {camera_position_x, 7},
                         {camera_position_y, 8},
                         {camera_position_z, 9},
                         {main_actor.u8(5), 36},
                         {main_actor.u8(6), 0}}},
             {"byte 0x800BF817 at 4: the point of 0x80129B8C by bits 5 to 7 of +0x6A",
              {{progress_800BF817, 4}, {mem.u32(0x80129B6C + 16), points}, {main_actor.u16(0x6A), 0xE0}},
              {},
              hands_over,
              {{camera_position_x, 17}, {camera_position_y, 18}, {camera_position_z, 19}}},
         });
}

TEST(StageGStartPlacement, StartPoint0WithByte800BF817At7) {
    // Bits 4 to 7 of +0x6A hold 1, so the actor lands on point 1 although the routine starts from
    // 0. Its y begins at 0 to show that the target height uses the newly placed 101.
    const Values start = start_points(main_actor)
                         + Values{{mem.u32(0x80129B6C + 28), points},
                                  {progress_800BF817, 7},
                                  {main_actor.u16(0x6A), 0x10},
                                  {main_actor.u16(0x32), 0},
                                  {camera_distance, -2000}};
    // The target height adds the shortened distance times the sine, here 1: 101 - (2000 - 352) =
    // -1547. The yaw 7168 is 3072 within a turn of 4096, which is half a turn from the placement
    // angle 1024. +0x6A is cleared after it has served the lookup.
    play({"stage-g-01", start_at_point_0, {}, start, {{math::sin, 4096}}},
         {
             {"placed around the actor",
              {},
              {},
              {{math::sin, 280},
               {place_around_main_actor, camera, 1024},
               {resident_8006E3B0, camera, main_actor + 0x2C}},
              {{main_actor.u16(0x2E), 1},
               {main_actor.u16(0x6A), 0},
               {main_actor.u8(5), 6},
               {main_actor.u8(6), 4},
               {main_actor.u8(7), 0},
               {progress_800BF80F, 1},
               {elevation, 280},
               {yaw, 7168},
               {distance_adjustment, 352},
               {target_height, 101 - 2000 + 352},
               {state, 2}}},
         });
}

TEST(StageGStartPlacement, StartPoint1HoldsTheCamera) {
    const Values start = start_points(main_actor)
                         + Values{{mem.u32(0x80129B6C + 28), points},
                                  {main_actor.u8(0x16B), 8},
                                  {progress_800BF816, 1},
                                  {distance_adjustment, 99},
                                  {mem.u32(0x1F800184), 0x1234}};
    // Results shared by both paths. State 3 with sub_state 0 is the controller's timed hold before
    // its timer is loaded.
    const Values common{
        {main_actor.u8(0x16B), 0}, {progress_800BF816, 0}, {mem.u32(0x1F800184), 0},   {state, 3}, {sub_state, 0},
        {distance_adjustment, 0},  {elevation, 376},       {main_actor.u16(0x32), 101}};
    // Yaw and placement angle stay half a turn apart, and value 7 swaps them: normally the camera
    // is placed at the heading, 301, and the yaw is 301 + 2048 = 2349; at 7 it is the reverse. At
    // 7 the call to resident_80054198 is also absent, and the actor gets type 6 with sub-state 4
    // and byte +7 at 1, where start_at_point_0 leaves 0.
    play({"stage-g-01", start_at_point_1, {}, start},
         {
             {"the yaw at the heading plus half a turn",
              {},
              {},
              {{resident_80054198, main_actor},
               {place_around_main_actor, camera, 301},
               {resident_8006E3B0, camera, main_actor + 0x2C}},
              common + Values{{yaw, 301 + 2048}, {main_actor.u8(5), 36}, {main_actor.u8(6), 0}}},
             {.name = "the stores keep their order and widths",
              .stores = {{main_actor.u8(0x16B), 0},
                         {progress_800BF816, 0},
                         {mem.u32(0x1F800184), 0},
                         {main_actor.u16(0x2E), 1},
                         {main_actor.u16(0x32), 101},
                         {mem.s16(0x1F8001C6), 0},
                         {main_actor.u16(0x36), 201},
                         {state, 3},
                         {sub_state, 0},
                         {main_actor.u16(0x56), 301},
                         {main_actor.u8(5), 36},
                         {main_actor.u8(6), 0},
                         {yaw, 301 + 2048},
                         {distance_adjustment, 0},
                         {elevation, 376}}},
             {"the yaw at the heading with byte 0x800BF817 at 7",
              {{progress_800BF817, 7}, {main_actor.u8(7), 9}},
              {},
              {{place_around_main_actor, camera, 301 + 2048}, {resident_8006E3B0, camera, main_actor + 0x2C}},
              common + Values{{yaw, 301}, {main_actor.u8(5), 6}, {main_actor.u8(6), 4}, {main_actor.u8(7), 1}}},
         });
}

}  // namespace
}  // namespace test
