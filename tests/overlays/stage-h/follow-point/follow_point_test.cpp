#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record requester = record(0), target = record(1);
constexpr Address move_follow_point = 0x8010BA54;
constexpr Place area = mem.u8(0x800BF870), mode = mem.u8(0x1F800246), range = mem.s16(0x1F8000EE),
                follow_goal_height = mem.u16(0x1F8000E2), point_x = mem.s16(0x1F8000D2), point_y = mem.s16(0x1F8000D6),
                point_z = mem.s16(0x1F8000DA), fine_x = mem.s32(0x1F8000D0), fine_y = mem.s32(0x1F8000D4),
                fine_z = mem.s32(0x1F8000D8), follow_flags = requester.u8(0x66), word_60 = requester.s32(0x60),
                target_x = target.s16(0x2E), target_z = target.s16(0x36), heading = target.u16(0x56);

// The target at (5000, 3000) facing 0; the point at the target, its height on the goal with the lead of 400.
const Values scene{{target_x, 5000}, {target_z, 3000},           {point_x, 5000},
                   {point_z, 3000},  {follow_goal_height, 1000}, {point_y, 600}};

// The routine and the copies of it that stand in this overlay and in others, each in a module that holds it.
const std::pair<const char*, Address> copies[]{
    {"stage-h-01", move_follow_point}, {"stage-h-06", 0x8010E15C}, {"stage-j-01", 0x8010B474},
    {"stage-j-07", 0x8010BBB4},        {"stage-l-01", 0x8010B568}, {"stage-l-02", 0x8010C0B8},
    {"stage-o-02", 0x8010CEE4},        {"stage-o-05", 0x8010D82C}, {"stage-m-01", 0x8010BE80}};

TEST(FollowPoint, ChoosesItsGoalByModeAndAngle) {
    for (const auto& [module, entry] : copies)
        play({module, entry, {requester, target, 1024}, scene},
             {
                 {"nothing in area 12", {area, 12}, {}, {}, only()},
                 {"nor in area 15", {area, 15}, {}, {}, only()},
                 {"the near mode waits below 400", {{mode, 2}, {word_60, 399}}, {}, {}, only()},
                 // Heading 0 turned by a quarter and a half: the goal lies 600 on +z; the height keeps its lead of 400.
                 {"the near mode from 400: 600 out",
                  {{mode, 2}, {word_60, 400}},
                  {},
                  {{math::cos, 3072}, {math::sin, 3072}, {math::atan2, -600, 0}, {math::isqrt, 360000}, etc},
                  {{follow_flags, 0x02}, {point_y, 600}, {fine_z, (3000 << 16) + 4096 * 600}}},
                 {"any other mode: 1000 out with a lead of 800",
                  {{mode, 3}, {point_y, 200}},
                  {},
                  {{math::cos, 3072}, {math::sin, 3072}, {math::atan2, -1000, 0}, {math::isqrt, 1000000}, etc},
                  {{follow_flags, 0x02}, {point_y, 200}}},
                 // With no angle the range is the point's own: 0 - 300 at the heading turned by a half.
                 {"no angle: the point's own range at the heading turned by a half",
                  {{a2, 0}, {range, 300}, {heading, 2048}, {point_x, 4700}, {follow_flags, 0x80}},
                  {},
                  {{math::cos, 4096}, {math::sin, 4096}, {math::atan2, 0, 0}, {math::isqrt, 0}, etc},
                  {{follow_flags, 0x83}, {fine_x, 4700 << 16}, {fine_z, 3000 << 16}}},
             });
}

TEST(FollowPoint, EasesHeightAndGround) {
    const auto height = [](const char* name, s32 half, Values holds) {
        return Row{.name = name, .given = {{point_y, half}, {fine_y, half << 16}}, .holds = holds};
    };
    play({"stage-h-01", move_follow_point, {requester, target, 0}, scene + Values{{heading, 2048}, {range, 0}}},
         {
             height("a difference of 10 snaps", 610, {{point_y, 600}, {follow_flags, 0x03}}),
             height("a difference of -10 snaps", 590, {{point_y, 600}, {follow_flags, 0x03}}),
             height("a difference of 11 moves an eighth", 611,
                    {{fine_y, (611 << 16) - 11 * 8192}, {follow_flags, 0x01}}),
             height("a difference of -11", 589, {{fine_y, (589 << 16) + 11 * 8192}, {follow_flags, 0x01}}),
             // The distance is measured before the move, and the move is a sixteenth of it.
             {"400 away is arrived",
              {{point_x, 4600}, {fine_x, 4600 << 16}},
              {},
              {etc, {math::atan2, 0, 400}, {math::isqrt, 160000}, etc},
              {{follow_flags, 0x03}, {fine_x, (4600 << 16) + 4096 * 400}}},
             {"401 is not",
              {{point_x, 4599}, {fine_x, 4599 << 16}},
              {},
              {etc, {math::atan2, 0, 401}, etc},
              {{follow_flags, 0x02}, {fine_x, (4599 << 16) + 4096 * 401}}},
         });
}

}  // namespace
}  // namespace test
