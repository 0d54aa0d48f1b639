/*
 * Runs one set of rows against two copies of a follow behaviour, from stages F and G, which differ
 * in addresses, in where the angle is kept and in the height offset. The first frame only fixes an
 * angle from the view; later frames use it to trail the main actor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address resident_8006E3F4 = 0x8006E3F4;
constexpr Place state = self.u8(4), view_yaw = mem.u16(0x1F8000F2);

struct Copy {
    const char* modules;
    Address entry, horizontal, height;
    u32 angle_at;
    s32 height_offset;
};

void check(const Copy& copy) {
    const Place angle = self.s16(copy.angle_at);
    const Values main_actor_at{{main_actor.s16(0x2E), 300}, {main_actor.s16(0x32), 100}, {main_actor.s16(0x36), -40}};
    // The angle is 0x1400 - view_yaw, so 1024 gives 4096 and 0 gives 0x1400, stored without
    // reduction to one turn. The target height is the actor's less the offset: 100 - 128 = -28 in
    // stage F, 100 - 32 = 68 in stage G.
    play({copy.modules, copy.entry, {self}},
         {
             {"the first frame fixes the angle", {view_yaw, 1024}, {}, {}, only({{angle, 4096}, {state, 1}})},
             {"left unreduced", {}, {}, {}, only({{angle, 0x1400}, {state, 1}})},
             {"follows",
              Values{{state, 1}, {angle, -3}} + main_actor_at,
              {},
              {{resident_8006E3F4, self, halves({any, 300, any, s16(100 - copy.height_offset), any, -40})},
               {copy.horizontal, self, main_actor, -3},
               {copy.height, self, 100 - copy.height_offset}},
              only()},
             {"other states do nothing", {state, 2}, {}, {}, only()},
         });
}

TEST(FollowBehaviour, TrailsTheMainActor) { check({"stage-f-01", 0x80113660, 0x80112B1C, 0x80112CE8, 0x52, 128}); }

TEST(FollowBehaviour, StageGCopy) { check({"stage-g-01", 0x80116918, 0x80115794, 0x80115994, 0x70, 32}); }

}  // namespace
}  // namespace test
