// The aim-and-spawn steps of the state actor as routines of their own: its level, the pose that the pitch towards
// the reference point picks, the code for resident_80051B04 that the progress value picks, and the spawn in that
// pose. Tables in overlay data or the resident program reach them; the state routine itself does the same work
// inline.
#include "game/stage-h/state_actor.h"

namespace stage_h::aiming_pose {
namespace {

using namespace state_actor;

/// Takes the level from the progress byte, 0 from 9 on. Leaves v0 = 1 when the byte was below 9.
Answer take_level() {
    constexpr Ref<StateActor> self{a0};
    constexpr Int level{v1}, below_9{v0};

    ROUTINE(0x80112CB4, 8) {
        level = stage_h_level;
        self->level() = level;
        below_9 = u32(level) < level_limit;
        if (below_9 != 0) goto done;
        BLOCK(0x80112CD4, 1);
        self->level() = 0;
    done:
        JOIN(0x80112CD8, 2);
        return ret();
    }
}

/// The pose 0, 4 or 6 that the pitch from the actor towards the reference point, in its facing plane, picks.
Answer choose_pose() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<StateActor> self{s0};
    constexpr Int pitch{v0}, pose_index{v0}, in_range{v1};

    ROUTINE(0x80112BE8, 22) {
        frame.open();
        self = a0;
        a1 = scratchpad;  // left there by the address computation; no argument
        RUN(0x80112C40, 0x80112C78, measure_reference_pitch(self));
        pitch = v0 & angle_mask;
        in_range = u32(pitch - pose_6_pitch) < pose_6_span;
        if (in_range != 0) {
            pose_index = pose_6;
            goto done;
        }
        BLOCK(0x80112C8C, 3);
        pose_index = u32(pitch - pose_4_pitch) < pose_4_span ? pose_4 : pose_0;
    done:
        JOIN(0x80112C98, 7);
        return frame.ret();
    }
}

/// Sends the code that the progress value n picks to resident_80051B04, unless it is the one last sent.
Answer send_code() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<StateActor> self{a0};
    constexpr Int progress_value{a1}, code{a2};

    ROUTINE(0x80112B80, 4) {
        frame.open();
        RUN(0x80112B90, 0x80112BC8, send_counted_code(self, progress_value, code, true));
        BLOCK(0x80112BD8, 4);
        return frame.ret();
    }
}

/// Spawns a record through spawn_stage_object, with a1 = the pose index OR the facing flag and a2 = the level.
Answer spawn_in_pose() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<StateActor> self{a0};
    constexpr Int pose{a1}, facing_flag{v0}, level{a2};

    ROUTINE(0x80112CE0, 8) {
        frame.open();
        pose = aiming_pose_index;
        facing_flag = self->facing_flag();
        level = self->level();
        CALL(spawn_stage_object(self, pose | facing_flag, level), 0x80112D00, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::aiming_pose

BODY(stage_h, func_80112CB4, stage_h::aiming_pose::take_level());
BODY(stage_h, func_80112BE8, stage_h::aiming_pose::choose_pose());
BODY(stage_h, func_80112B80, stage_h::aiming_pose::send_code());
BODY(stage_h, func_80112CE0, stage_h::aiming_pose::spawn_in_pose());
