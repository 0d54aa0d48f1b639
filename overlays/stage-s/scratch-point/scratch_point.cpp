// Stage S's scratch point routine, a two-state routine of a record: its set-up clears the record's heading, sets the
// scratch point to a fixed x and z and to the main actor's y less 220, and moves the record on to its follow state; in
// that state (and right after the set-up) it hands the record and the main actor's position to resident_8006E3F4 and
// sets the point's y to the main actor's y less 220 and its z to 3700 less half of how far the main actor's z is past
// 3800. In any other state it does nothing.
#include "game/follow_record.h"
#include "game/main_actor.h"
#include "game/resident.h"

namespace stage_s::scratch_point_routine {
namespace {

/// The record's state byte +2; any other value is idle.
enum State : u8 { set_up, follow };

/// What the set-up stores in the scratch point's u16 at +0x1E (0x1F8000EE).
constexpr s16 value_1F8000EE = -1750;
constexpr s16 point_x = 3433, point_z = 3700;
/// The point's y is the main actor's y less this.
constexpr s32 y_offset = 220;
/// The point's z is point_z less half of how far the main actor's z is past this.
constexpr s32 z_bound = 3800;

Answer follow_main_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FollowRecord> self{a1};
    constexpr Ref<MainActor> actor{s0};
    constexpr Int state{v1};
    constexpr Var<s16> beyond{v0};

    ROUTINE(0x8010A1D0, 10) {
        frame.open();
        actor = main_actor;
        self = a0;
        state = self->state();
        if (state == set_up) goto set_up_point;
        BLOCK(0x8010A1F8, 2);
        if (state == follow) goto follow_step;
        BLOCK(0x8010A200, 2);  // any other state
        goto finish;

    set_up_point:
        BLOCK(0x8010A208, 16);
        self->heading() = 0;
        scratch_1F8000EE = value_1F8000EE;
        self->state() = state + 1;
        scratch_point->x() = point_x;
        scratch_point->z() = point_z;
        scratch_point->y() = u16(actor->y()) - y_offset;

    follow_step:
        JOIN(0x8010A248, 3);
        CALL(resident_8006E3F4(self, actor->position()), 0x8010A254, 7);
        beyond = u16(actor->z()) - z_bound;
        if (beyond < 0) {
            BLOCK(0x8010A270, 1);
            beyond = 0;
        }
        JOIN(0x8010A274, 12);
        scratch_point->z() = point_z - (beyond >> 1);
        scratch_point->y() = u16(actor->y()) - y_offset;

    finish:
        JOIN(0x8010A2A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::scratch_point_routine

BODY(stage_s, func_8010A1D0, stage_s::scratch_point_routine::follow_main_actor());
