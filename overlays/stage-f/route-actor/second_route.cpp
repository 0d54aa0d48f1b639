// The route actor's second route: at story step 8 it leaps while it turns, comes to rest on a fixed spot and signals
// its companion, pauses, then glides toward route point 3 and is handed over.
#include "game/compare_tree.h"
#include "overlays/stage-f/route-actor/route_actor.h"

namespace stage_f::route_actor {
namespace {

enum Step : u8 { wait_for_story, leap, pause_and_aim, glide };

constexpr u8 leap_story_step = 8;
constexpr int leap_80074590_a0 = 130, leap_80074590_a1 = 15, leap_8003116C_a0 = 1, leap_8003116C_a2 = -20;
constexpr s16 leap_start_z = 11960, leap_start_speed = -6144, leap_speed_cap = 6144, leap_gain = 896;
constexpr u16 leap_turn = 128, leap_half_58 = 1024;
constexpr s16 leap_x_below = 5953, leap_x_step = 2;
constexpr s16 landing_x = 5952, landing_y = -3280;
constexpr u16 landing_heading = 1200;
constexpr s16 pause_frames = 30, glide_frames = 60, glide_speed = 6144;
constexpr int glide_80041718_a1 = 1, glide_80041718_a2 = 4;

// Runs one step per call, picked by route_step, which the first route or the actor's spawn must
// leave at 0. The first three steps advance it by one when they end; the glide instead changes
// main_state, so the dispatcher no longer takes its run branch.
Answer run_second() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int step{a1};

    ROUTINE(0x80118BB4, 8) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80118BD4, 3);
        // The step value sits in a1, an argument register that a call may overwrite, so the leap
        // and the glide must use it before they call anything.
        step = self->route_step();
        RUN(0x80118BE0, 0x80118C0C, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(wait_for_story) {
            BLOCK(0x80118C14, 5);
            // The first route ends by writing story step 7, so after it the actor waits here until
            // the story step becomes 8.
            if (story_step != leap_story_step) goto finish;
            BLOCK(0x80118C28, 3);
            CALL(resident_80074590(leap_80074590_a0, leap_80074590_a1, 0), 0x80118C34, 4);
            CALL(resident_8003116C(leap_8003116C_a0, self->position(), leap_8003116C_a2), 0x80118C44, 10);
            self->z() = leap_start_z;
            self->half_58() = leap_half_58;
            self->leap_speed() = leap_start_speed;
            self->route_step() = self->route_step() + 1;
            goto finish;
        }
        WHEN(leap) {
            BLOCK(0x80118C6C, 8);
            // The speed is raised before it is used: -6144 gives -5248 on the first frame, which
            // moves y by -20.5. The seventh frame is the first with a positive speed (128), and
            // the fourteenth would reach 6400 and is capped.
            v0 = s16(self->leap_speed() + leap_gain);
            self->leap_speed() = v0;
            if (s32(v0) > leap_speed_cap) {
                BLOCK(0x80118C8C, 2);
                self->leap_speed() = leap_speed_cap;
            }
            JOIN(0x80118C94, 4);
            // Steps of 2 can overshoot: from an even x such as 5870 the last step goes from 5952
            // to 5954, and the landing puts x back to 5952.
            if (self->x() < leap_x_below) {
                BLOCK(0x80118CA4, 3);
                self->x() = self->x() + leap_x_step;
            }
            JOIN(0x80118CB0, 12);
            self->fine_y() += s32(self->leap_speed()) << 8;
            self->heading() = u16(self->heading()) + leap_turn;
            // Tests y alone, not the sign of the speed, so the leap has to start at a y below
            // -3280, as -3980 is.
            if (self->y() < landing_y) goto call_8006CBA8;
            BLOCK(0x80118CE0, 10);
            {
                // The companion is signalled with the step value still in a1. The game's code signals it without a
                // test, which writes into low memory when its allocation failed; there is no companion to signal then.
                const Ptr<Actor> companion = self->companion();
                if (companion != 0) companion->byte_05() = step;
            }
            self->x() = landing_x;
            self->y() = landing_y;
            self->heading() = landing_heading;
            self->half_58() = 0;
            // This counter shares offset 0x40 with the first route's landing_counter, which is
            // left at 3; uncleared, the pause would be three frames short.
            self->frame_counter() = 0;
            self->route_step() = self->route_step() + 1;
        call_8006CBA8:
            JOIN(0x80118D08, 2);
            CALL(resident_8006CBA8(self->position()), 0x80118D10, 2);
            goto finish;
        }
        WHEN(pause_and_aim) {
            BLOCK(0x80118D18, 8);
            if (++self->frame_counter() < pause_frames) goto finish;
            BLOCK(0x80118D38, 17);
            self->frame_counter() = glide_frames;
            RUN(0x80118D7C, 0x80118DEC, aim_at(route_point(3)));
            BLOCK(0x80118DF4, 9);
            // Takes the sine that aim_at's last call left in v0, so it must come before the next
            // call.
            store_pitch();
            self->speed() = glide_speed;
            CALL(resident_80041718(self, glide_80041718_a1, glide_80041718_a2), 0x80118E18, 4);
            self->route_step() = self->route_step() + 1;
            goto finish;
        }
        WHEN(glide) {
            BLOCK(0x80118E28, 26);
            {
                // The glide ends by count, not on arrival: 256 * 6144 is 24 units a frame along
                // the heading, 1440 over 60 frames. The last frame still moves the actor but skips
                // the cue.
                const DirectionStep move = direction_step();
                const u16 left = --self->frame_counter();
                self->fine_x() += move.x;
                self->fine_z() += move.z;
                self->fine_y() += move.y;
                if (left != 0) goto cue;
            }
            BLOCK(0x80118E90, 3);
            // The step value still in a1 is the state that hands the actor over.
            self->main_state() = step;
            goto finish;
        cue:
            BLOCK(0x80118E9C, 6);
            if (!cue_due()) goto finish;
            BLOCK(0x80118EB4, 3);
            CALL(resident_80074590(moving_cue_a0, moving_cue_a1, moving_cue_a2), 0x80118EC0);
        }
    finish:
        BLOCK(0x80118EC0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::route_actor

BODY(stage_f, func_80118BB4, stage_f::route_actor::run_second());
