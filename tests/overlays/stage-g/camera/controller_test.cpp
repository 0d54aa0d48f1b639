/*
 * Checks the camera controller, which picks a body by the camera's state byte. State 0 places the
 * camera and runs a follow in the same call, 1 is the normal follow, 2 uses fixed set-up points, 3
 * is a timed hold, and 4 enters the close follow that 5 keeps up. States 3 and 5 fall back to 1.
 * The rows check which helpers are called, in what order and with which arguments, and what is
 * left in the camera record and the shared position.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Both records sit at fixed addresses. main_actor + 0x2C, passed to several helpers, is the start
// of the actor's position words.
constexpr Record camera{0x800E8008}, main_actor{0x800E7E80};
constexpr Address run_camera_controller = 0x80115F58, horizontal_follow = 0x80115794, height_follow = 0x80115994,
                  follow_yaw = 0x80115D84;
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_8006E3B0 = 0x8006E3B0, resident_8006CEC4 = 0x8006CEC4,
                  resident_8006CBA8 = 0x8006CBA8;
// These are the upper, whole-unit halves of the words at 0x1F8000D0, 0x1F8000D4 and 0x1F8000D8.
constexpr Place camera_position_x = mem.s16(0x1F8000D2), camera_position_y = mem.s16(0x1F8000D6),
                camera_position_z = mem.s16(0x1F8000DA);
constexpr Place camera_distance = mem.s16(0x1F8000EE), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817);
constexpr Place progress_800BF871 = mem.u8(0x800BF871), scratch_1F800236 = mem.u8(0x1F800236),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF80F = mem.u8(0x800BF80F);
// sub_state is shared: state 2 uses it to remember the high set-up, state 3 to know that its timer
// runs. The bodies that change to state 1 therefore clear it as well.
constexpr Place state = camera.u8(2), sub_state = camera.u8(3), elevation = camera.s16(0xA),
                target_height = camera.s16(0xE), yaw = camera.u16(0x52), distance_adjustment = camera.s32(0x58),
                obstruction_result = camera.u8(0x65), arrived = camera.u8(0x66), timer = camera.u16(0x68);

// Jump tables that the controller reads from memory. The first has a word for states 0 to 5. The
// second follows it directly, 6 * 4 bytes on, and serves state 2 for values 3 to 7 of byte
// 0x800BF817; 5 and 6 share a body.
const Values bodies{{mem.u32(0x80109528), {0x80115FB0, 0x801161B4, 0x80116278, 0x80116694, 0x80116710, 0x80116734}},
                    {mem.u32(0x80109540), {0x80116370, 0x80116420, 0x80116494, 0x80116494, 0x801162B4}}};

TEST(StageGCameraController, StatesOutsideTheTable) {
    // State 6 is the first value past the six words and must return without a jump. The second row
    // replaces the word for state 3, at 3 * 4 = 12, to show that the target comes from the table
    // at run time.
    play({"stage-g-01", run_camera_controller, {camera}, bodies},
         {
             {"state 6 returns", {state, 6}, {}, {}, only()},
             {.name = "a word of no body goes to the host",
              .given = {{state, 3}, {mem.u32(0x80109528 + 12), nowhere}},
              .calls = {},
              .holds = only(),
              .exit = nowhere},
         });
}

TEST(StageGCameraController, SetUpPlacesTheCameraFromTheActor) {
    // The record is filled with 0xEE so that a field the set-up leaves alone, or changes by single
    // bits, can be told apart. That is why arrived is expected as 0xEF: 0xEE with bit 0 set.
    const Values start = bodies + fill(camera, 0x70, 0xEE)
                         + Values{{state, 0},
                                  {main_actor.s16(0x2E), 1000},
                                  {main_actor.s16(0x32), 300},
                                  {main_actor.s16(0x36), 2000},
                                  {main_actor.u16(0x56), 0x900},
                                  {camera.s16(0x3E), 77}};
    // Sine 0 and cosine 1: camera_position lies 2570 along the actor's own heading, 0x900, where the cosine is 1 too.
    const Values placed{{camera.s16(0x6C), 1280},
                        {camera.s16(0x6E), 160},
                        {obstruction_result, 0},
                        {timer, 0},
                        {sub_state, 0},
                        {camera_distance, -2570},
                        {yaw, 0x1100},
                        {target_height, 300},
                        {camera_position_x, 1000 + 2570}};
    // The yaw is the actor's heading plus half a turn, 0x900 + 0x800 = 0x1100, stored without
    // wrapping. The follow adds another half turn and passes 0x1900. A sine of 1024 gives -2570 /
    // 4 = -642.5, rounded down to -643. In the close follow the distance shrinks by the
    // adjustment, 2570 - 800 = 1770, so x ends at 2770, and the height comes from the camera's
    // +0x3E, here 77, not from the actor's 300.
    play({"stage-g-01", run_camera_controller, {camera}, start, {{math::sin, 0}, {math::cos, 4096}}},
         {
             {"then the follow in the same call",
              {scratch_1F800236, 4},
              {},
              {
                  {math::sin, 376},
                  {math::cos, 376},
                  {math::cos, 0x900},
                  {math::sin, 0x900},
                  {resident_8006E3F4, camera, main_actor + 0x2C},
                  {horizontal_follow, camera, main_actor, 0x1900},
                  {height_follow, camera, 300},
                  {follow_yaw, camera, main_actor},
              },
              placed
                  + Values{{state, 1},
                           {elevation, 376},
                           {distance_adjustment, 0},
                           {arrived, 0xEF},
                           {camera_position_z, 2000}}},
             {"low with byte 0x800BF871 at 8",
              {{scratch_1F800236, 7}, {progress_800BF871, 8}},
              {},
              {{math::sin, 64}, etc},
              {{elevation, 64}}},
             // The elevation's sine a quarter, then cosine 0 and sine 1 along the placement angle.
             {.name = "the target height and z take the sines",
              .given = {scratch_1F800236, 4},
              .answers = {{math::sin, {1024, 4096}}, {math::cos, {4096, 0}}},
              .holds = {{target_height, 300 - 643}, {camera_position_x, 1000}, {camera_position_z, 2000 - 2570}}},
             {"straight into the close follow with byte 0x1F800236 at 5 or 6",
              {scratch_1F800236, 6},
              {},
              {{math::sin, 376},
               {math::cos, 376},
               {math::cos, 0x900},
               {math::sin, 0x900},
               {math::cos, 352},
               math::cos,
               math::sin,
               {height_follow, camera, 77},
               {resident_8006E3B0, camera, main_actor + 0x2C}},
              placed
                  + Values{{state, 5},
                           {elevation, 352},
                           {distance_adjustment, 800},
                           {camera_position_x, 1000 + 2570 - 800},
                           {arrived, 0xEF}}},
         });
}

TEST(StageGCameraController, FollowChoosesTheNextElevation) {
    const Values start = bodies + Values{{state, 1}, {yaw, 0x10}, {main_actor.s16(0x32), 300}};
    // The same four calls are expected in each row, since the choice of elevation changes what is
    // stored and not the helpers or their arguments. 0x810 is the yaw 0x10 plus half a turn.
    const Calls follows{{resident_8006E3F4, camera, main_actor + 0x2C},
                        {horizontal_follow, camera, main_actor, 0x810},
                        {height_follow, camera, 300},
                        {follow_yaw, camera, main_actor}};
    // Byte 0x800BF816 matters together with 0x800BF817: set, and with the other not at 7, it gives
    // 16 and 864. Otherwise the choice falls to the actor, with 376 as the plain result. The last
    // row also sets 0x4000 in +0x6A, which alone would match the 0xC800 mask, to show that byte
    // 0x800BF871 at 8 is tested before it.
    play({"stage-g-01", run_camera_controller, {camera}, start},
         {
             {"byte 0x800BF816 set, byte 0x800BF817 not 7: 16 and 864",
              {{progress_800BF816, 1}, {progress_800BF817, 3}},
              {},
              follows,
              only({{elevation, 16}, {distance_adjustment, 864}})},
             {"byte 0x800BF817 at 7 goes by the actor",
              {{progress_800BF816, 1}, {progress_800BF817, 7}},
              {},
              follows,
              only({{elevation, 376}, {distance_adjustment, 0}})},
             {"byte 0x800BF816 clear, any value of byte 0x800BF817",
              {progress_800BF817, 3},
              {},
              follows,
              only({{elevation, 376}, {distance_adjustment, 0}})},
             {"a bit of 0xC800 in +0x6A gives 640",
              {main_actor.u16(0x6A), 0x0800},
              {},
              follows,
              only({{elevation, 640}, {distance_adjustment, 0}})},
             {"byte 0x800BF871 at 8 first",
              {{main_actor.u16(0x6A), 0x4000}, {progress_800BF871, 8}, {main_actor.u8(0x17A), 1}},
              {},
              follows,
              only({{elevation, 64}, {distance_adjustment, 864}})},
         });
}

TEST(StageGCameraController, FixedSetUps) {
    // The set-up points by byte 0x800BF817 at 0x80129BA4, the bands' at 0x80129B8C, the high set-ups' at 0x80129BD0.
    const Values start = bodies
                         + Values{{state, 2},
                                  {mem.u16(0x80129BA4), {10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42,
                                                         50, 51, 52, 60, 61, 62, 70, 71, 72, 80, 81, 82}},
                                  {mem.u16(0x80129B8C), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                  {mem.u16(0x80129BD0), {91, 92, 93, 94, 95, 96}}};
    // Expected calls when a set-up point goes through resident_8006CEC4 instead of being stored
    // straight into the position. The point is passed as three words, of which the upper halves
    // are compared and the lower ones ignored.
    const auto handed = [](s32 x, s32 y, s32 z) {
        return Calls{{resident_8006E3F4, camera, main_actor + 0x2C},
                     {resident_8006CEC4, 0x1F8000D0, halves({any, x, any, y, any, z}), 0}};
    };
    // Both arrival bits, 1 and 2, are set at once, since a fixed set-up has nothing left to
    // approach.
    const Values fixed{{arrived, 3}};
    // A set-up point is three halves, so value 2 picks the third triple, 30, 31, 32. Band limits
    // belong to the lower band: 4800 is still band 0 and 4801 is band 1. The high set-ups start at
    // value 5, so 6 takes the second triple, 94 to 96. Entering or leaving the high set-up stores
    // the position straight, and sub_state records which side the last call was on. In the orbit,
    // half a turn from yaw 0x800 comes to angle 0, so x is 500 + 1000 = 1500.
    play(
        {"stage-g-01", run_camera_controller, {camera}, start},
        {
            {"byte 0x800BF817 below the tabled values: its set-up point",
             {progress_800BF817, 2},
             {},
             handed(30, 31, 32),
             only(fixed)},
            {"band 0 at 4800",
             {{progress_800BF817, 4}, {main_actor.s16(0x2E), 4800}},
             {},
             handed(1, 2, 3),
             only(fixed)},
            {"band 1 at 4801", {{progress_800BF817, 4}, {main_actor.s16(0x2E), 4801}}, {}, handed(4, 5, 6)},
            {"band 1 at 6300", {{progress_800BF817, 4}, {main_actor.s16(0x2E), 6300}}, {}, handed(4, 5, 6)},
            {"band 2 at 6301", {{progress_800BF817, 4}, {main_actor.s16(0x2E), 6301}}, {}, handed(7, 8, 9)},
            {"band 2 at 7600", {{progress_800BF817, 4}, {main_actor.s16(0x2E), 7600}}, {}, handed(7, 8, 9)},
            {"band 3 at 7601", {{progress_800BF817, 4}, {main_actor.s16(0x2E), 7601}}, {}, handed(10, 11, 12)},
            {"depth 7899: the set-up point of byte 0x800BF817",
             {{progress_800BF817, 3}, {main_actor.s16(0x36), 7899}},
             {},
             handed(40, 41, 42),
             only(fixed)},
            {"depth 7900: the fixed point",
             {{progress_800BF817, 3}, {main_actor.s16(0x36), 7900}},
             {},
             handed(9863, -3120, 6829)},
            {"height -4101: the high set-up, straight",
             {{progress_800BF817, 6}, {main_actor.s16(0x32), -4101}},
             {},
             {{resident_8006E3F4, camera, main_actor + 0x2C}},
             only(fixed
                  + Values{{camera_position_x, 94}, {camera_position_y, 95}, {camera_position_z, 96}, {sub_state, 1}})},
            {"-4100 after it: the set-up point of byte 0x800BF817, straight",
             {{progress_800BF817, 5}, {main_actor.s16(0x32), -4100}, {sub_state, 1}},
             {},
             {{resident_8006E3F4, camera, main_actor + 0x2C}},
             only(fixed
                  + Values{{camera_position_x, 60}, {camera_position_y, 61}, {camera_position_z, 62}, {sub_state, 0}})},
            {"-4100 otherwise: the set-up point of byte 0x800BF817, through resident_8006CEC4",
             {{progress_800BF817, 5}, {main_actor.s16(0x32), -4100}},
             {},
             handed(60, 61, 62),
             only(fixed)},
            {"the orbit",
             {{progress_800BF817, 7},
              {camera_distance, -1000},
              {main_actor.s16(0x2E), 500},
              {main_actor.s16(0x32), 40},
              {yaw, 0x800}},
             {},
             {{math::cos, 0},
              {math::cos, 0},
              {math::sin, 0},
              {height_follow, camera, 40},
              {resident_8006E3B0, camera, main_actor + 0x2C}},
             only(fixed + Values{{camera_position_x, 1500}})},
        });
}

TEST(StageGCameraController, TimedHold) {
    const Values start = bodies + Values{{state, 3}, {main_actor.s16(0x32), 300}, {progress_800BF80F, 1}};
    // The hold keeps adjusting the height but expects no horizontal_follow or follow_yaw call.
    const Calls height_only{{resident_8006E3F4, camera, main_actor + 0x2C}, {height_follow, camera, 300}};
    // The first call loads 90 without counting, so the countdown starts with the next one.
    // Reaching 0 or finding byte 0x800BF80F clear ends the hold, and the timer is still lowered in
    // that last call, 50 to 49. sub_state must return to 0, or a later hold would skip loading its
    // timer.
    play(
        {"stage-g-01", run_camera_controller, {camera}, start},
        {
            {"the first call starts the timer", {}, {}, height_only, only({{timer, 90}, {sub_state, 1}})},
            {"then counts", {{sub_state, 1}, {timer, 2}}, {}, height_only, only({timer, 1})},
            {"and ends", {{sub_state, 1}, {timer, 1}}, {}, height_only, only({{timer, 0}, {state, 1}, {sub_state, 0}})},
            {"a cleared 0x800BF80F ends it",
             {{sub_state, 1}, {timer, 50}, {progress_800BF80F, 0}},
             {},
             height_only,
             only({{timer, 49}, {state, 1}, {sub_state, 0}})},
        });
}

TEST(StageGCameraController, CloseFollowWhileTheGateIsSet) {
    const Values start = bodies + Values{{yaw, 0x10}, {camera.s16(0x3E), 77}, {object_gate_byte, 1}};
    // Here the height follows the camera's +0x3E, 77, in place of the actor's own height, and the
    // yaw helper is absent.
    const Calls close{{resident_8006E3F4, camera, main_actor + 0x2C},
                      {horizontal_follow, camera, main_actor, 0x810},
                      {height_follow, camera, 77}};
    // State 4 lasts one call: it runs resident_8006CBA8 first, then the same follow as state 5.
    // When the gate byte reads 0, the close follow still runs once more before state 1 takes over.
    play({"stage-g-01", run_camera_controller, {camera}, start},
         {
             {"entered",
              {state, 4},
              {},
              Calls{{resident_8006CBA8, main_actor + 0x2C}} + close,
              only({{state, 5}, {distance_adjustment, 800}, {elevation, 352}})},
             {"kept", {state, 5}, {}, close, only()},
             {"left when object_gate_byte is 0",
              {{state, 5}, {object_gate_byte, 0}, {sub_state, 4}},
              {},
              close,
              only({{state, 1}, {sub_state, 0}})},
         });
}

}  // namespace
}  // namespace test
