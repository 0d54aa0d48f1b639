// The multi-phase object's path playback, which it runs in place of its driver: after the script that leads it in,
// it walks a recorded path one entry a call, waits for the path and then for its state table to run out, and hands
// itself back to the driver.
#include "game/camera.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage_h_state_actor.h"
#include "game/stage_o_routines.h"
#include "game/stage_objects.h"

namespace stage_o::path_playback {
namespace {

using stage_h::state_actor::PathPoint;
using stage_h::state_actor::PathShot;
using stage_h::state_actor::StateActor;

/// (record): the script of the lead-in, one step a call; one of its paths starts the playback.
constexpr Routine lead_in_script{0x8011041C};

constexpr u32 shot_table = 0x80118C78;
constexpr Array<PathShot> shots{shot_table};
constexpr Array<PathPoint> points{0x8011AC28};
constexpr Table<u32> steps{0x801091D4};
constexpr u32 step_count = 5;

/// Phases of the playback, in `running_state`; the driver takes the record back in the path phase.
enum Phase : u8 { lead_in_phase, path_phase };

/// What the count of the state table starts from once the path has ended.
constexpr s8 table_end_wait = 2;
/// Bit of `circler_met_bits`: stage O's path playback has been played.
constexpr u8 path_playback_played = 0x04;

/// a0: the record.
Answer run_path_playback() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<StateActor> self{s1};
    constexpr Int finished{s2}, shot_base{s0}, phase{v1}, one{v0}, index{v0}, step{v1}, raised{v0};

    ROUTINE(0x801114C4, 10) {
        frame.open();
        self = a0;
        phase = self->running_state();
        one = path_phase;
        if (phase == lead_in_phase) goto lead_in;
        BLOCK(0x801114EC, 2);
        finished = -1;
        if (phase == one) goto path;
        BLOCK(0x801114F4, 2);
        goto leave;
    lead_in:
        BLOCK(0x801114FC, 2);
        CALL(lead_in_script(self), 0x80111504, 2);
        goto leave;

        // ---- one entry of the path a call ----
    path:
        BLOCK(0x8011150C, 4);
        if (self->path_index() == finished) goto steps_of_path;
        BLOCK(0x8011151C, 8);
        index = self->path_index();
        shot_base = shot_table;
        CALL(set_camera_key(camera, shots[index]), 0x8011153C, 28);
        index = self->path_index();
        {
            const Ptr<PathPoint> point = points[index];
            self->x() = point->x();
            self->y() = point->y();
            self->path_index() = index + 1;
            self->z() = point->z();
        }
        // Only the entry after the one played is tested: an entry that itself starts with 0 is still played.
        if (shots[s16(index + 1)]->lead() != 0) goto steps_of_path;
        BLOCK(0x801115AC, 1);
        self->path_index() = finished;

        // ---- what goes on beside the walk ----
    steps_of_path:
        JOIN(0x801115B0, 5);
        step = self->sub_state();
        if (u32(step) >= step_count) goto start_up;
        BLOCK(0x801115C4, 7);
        JUMP(steps[step])

        // Wait for the path to end, then start the count that the state table brings down.
        CASE(0x801115E0, 4) {
            if (self->path_index() != finished) goto start_up;
            BLOCK(0x801115F0, 3);
            self->wait_count() = table_end_wait;
            raised = self->sub_state();
            goto next_step;
        }

        // The state table only runs here; something else brings the count down.
        CASE(0x801115FC, 2) {
            CALL(resident_object_step_state_table(self), 0x80111604, 4);
            if (self->wait_count() > 0) goto start_up;
            goto at_0x80111614;  // runs on into the next case
        }

        CASE(0x80111614, 1) {
            raised = self->sub_state();
        next_step:
            JOIN(0x80111618, 4);
            self->sub_state() = raised + 1;
            goto start_up;
        }

        // Give the record back to the driver, which finds it in the path phase.
        CASE(0x80111628, 6) {
            self->behaviour() = multi_phase_driver;
            self->running_state() = path_phase;
            CALL(stage_objects::release_camera(), 0x80111640, 2);
            CALL(end_scripted_scene(), 0x80111648, 7);
            self->roll() = 0;
            circler_met_bits |= path_playback_played;
        }
        END_JUMP

        // ---- the first call of the path phase ends with the start-up calls, once ----
    start_up:
        JOIN(0x80111664, 4);
        if (self->frame_flag() != 0) goto leave;
        BLOCK(0x80111674, 3);
        self->frame_flag() = 1;
        CALL(submit_actor(self), 0x80111680, 2);
        CALL(animate_actor(self), 0x80111688, 2);
        CALL(update_jointed_model(self), 0x80111690);
    leave:
        BLOCK(0x80111690, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::path_playback

BODY(stage_o, func_801114C4, stage_o::path_playback::run_path_playback());
