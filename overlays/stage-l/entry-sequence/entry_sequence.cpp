// The opponent's scripted entry sequence, which it runs in place of its driver: the preparation, then a recorded path
// played back one entry a frame while it turns to the reference point, waits for the path and its countdown, and
// hands itself back to the driver.
#include "game/camera.h"
#include "game/path_step.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-l/opponent_actor.h"
#include "game/stage-l/routines.h"
#include "game/stage_objects.h"

namespace stage_l::entry_sequence {
namespace {

using namespace path_step;

/// Bit of `progress_800BFA1A`: set at the hand-over.
constexpr u8 hand_over_bit = 0x10;

/// The first part is the preparation, one step a call; its last step starts the path playback.
constexpr Sequence sequence{
    .state_0_routine = entry_preparation, .driver = opponent_driver, .progress_bit = hand_over_bit, .one_in_v0 = false};

constexpr Array<PathEntry> path_keys{0x801181F8};
constexpr Array<PathPoint> path_points{0x80119D70};
constexpr Table<u32> sub_step_table{0x801091E0};
/// The sub-steps of the playback, in `entry_sub_step`: in the order of their targets, turning while the playback index
/// is below 471, turning until the playback is over, waiting, moving on and handing back.
constexpr u32 sub_step_count = 5;

/// The playback index from which turning sub-step 0 gives way to sub-step 1.
constexpr s16 sub_step_0_until_index = 471;
constexpr s8 wait_start = 2;

/// a0: the opponent.
Answer run_entry_sequence() {
    constexpr Frame frame{48, 32, s1, ra, s2, s0};
    constexpr Ref<OpponentActor> self{s1};
    constexpr Int playback_over{s2}, sub_step{v1}, index{v0};

    ROUTINE(0x8010FE74, 10) {
        frame.open();
        self = a0;
        RUN(0x8010FE9C, 0x8010FEB4, dispatch_state(Ref<StateActor>{self}, playback_over, sequence));
        if (!passed()) goto leave;

        // ---- one entry of the path a frame, whatever the sub-step ----
        BLOCK(0x8010FEBC, 4);
        if (self->playback_index() == playback_over) goto playback_step;
        BLOCK(0x8010FECC, 8);
        index = self->playback_index();
        CALL(resident_8006CBD0(record_800E8008, path_keys[index]), 0x8010FEEC, 28);
        index = self->playback_index();
        {
            const Ptr<PathPoint> point = path_points[index];
            self->x() = point->x();
            self->y() = point->y();
            self->z() = point->z();
        }
        index = index + 1;
        self->playback_index() = index;
        if (path_keys[index]->first_half() != 0) goto playback_step;
        BLOCK(0x8010FF5C, 1);
        self->playback_index() = playback_over;
    playback_step:
        JOIN(0x8010FF60, 5);
        sub_step = self->entry_sub_step();
        if (u32(sub_step) >= sub_step_count) goto closing;
        BLOCK(0x8010FF74, 7);
        JUMP(sub_step_table[sub_step])

        // Face the reference point until the playback index reaches 471.
        CASE(0x8010FF90, 6) {
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010FFA8, 5);
            self->heading() = v0;
            if (self->playback_index() < sub_step_0_until_index) goto closing;
            BLOCK(0x8010FFBC, 2);
            goto next_sub_step;
        }

        // Face it until the path has ended; a path that ends early leaves sub-step 0 turning for good.
        CASE(0x8010FFC4, 6) {
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010FFDC, 5);
            self->heading() = v0;
            if (self->playback_index() != playback_over) goto closing;
            BLOCK(0x8010FFF0, 3);
            self->wait_count() = wait_start;
            goto next_sub_step;
        }

        // This routine never lowers the count; resident_80041098 is called only here.
        CASE(0x8010FFFC, 2) {
            CALL(resident_80041098(self), 0x80110004, 4);
            if (self->wait_count() > 0) goto closing;
        next_sub_step:
            BLOCK(0x80110014, 5);
            ++self->entry_sub_step();
            goto closing;
        }
        ALSO(0x80110014);

        // Back to the driver, with +5 = 1 and +6 = 0.
        CASE(0x80110028, 8) {
            self->kind_active_byte() = 1;
            self->behaviour() = sequence.driver;
            self->state() = state_1;  // which the driver reads as its set-up step 2, the arming
            self->entry_sub_step() = 0;
            CALL(resident_8006E1E4(), 0x80110048, 2);
            CALL(resident_80042310(), 0x80110050, 6);
            self->half_58() = 0;
            progress_800BFA1A |= sequence.progress_bit;
        }
        END_JUMP

        // ---- the closing calls, once the flag is clear ----
    closing:
        JOIN(0x80110068, 4);
        if (self->closing_call_flag() != 0) goto leave;
        BLOCK(0x80110078, 4);
        self->closing_call_flag() = 1;
        CALL(resident_80077E7C(self), 0x80110088, 2);
        CALL(resident_8004190C(self), 0x80110090, 2);
        CALL(resident_800518FC(self), 0x80110098);
    leave:
        BLOCK(0x80110098, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::entry_sequence

BODY(stage_l, func_8010FE74, stage_l::entry_sequence::run_entry_sequence());
