// The launch and landing step of a prop: 16 frames of a resident call with two of its parent's words, then a launch
// under a constant y acceleration until it lands at a fixed y, with a call of resident_8003116C there.
#include "game/compare_tree.h"
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

enum Flight : u8 { starting, attached_wait, in_flight, landed };

constexpr int wait_frames = 16;
constexpr s16 launch_y_speed = -8192, launch_acceleration = 640, launch_x_speed = -2304;  // 8.8 per frame
constexpr s16 landing_y = -7992, landing_point_dy = 120;
constexpr int launch_call = 9, launch_call_second = 6, landing_call = 7;
constexpr s32 landing_a0 = 8, landing_a2 = 30;
constexpr int word_DC_index = 7, word_D0_index = 4;  // the parent's words +0xDC and +0xD0, from +0xC0

/// Ends the prop as soon as progress_800BF816 is clear, whatever the sub-state. Answers 3.
Answer launch_and_land_body() {
    constexpr Frame frame{56, 40, s0, ra, s1};
    constexpr LocalRecord<Position> landing_spot{24};
    constexpr Ref<Prop> self{s0};
    constexpr Ref<Actor> parent{s1}, answered{s1};
    constexpr Int flight{v1};

    ROUTINE(0x8012FF54, 10) {
        frame.open();
        self = a0;
        parent = self->parent();
        flight = self->sub_state();
        if (flight != attached_wait) {
            RUN(0x8012FF7C, 0x8012FF9C, section::pass_short_tree_of_three(flight));
            if (flight == in_flight) goto fly;
            if (flight != starting) goto check_progress_800BF816;
            BLOCK(0x8012FFA4, 3);
            self->sub_state() = attached_wait;
            self->timer() = wait_frames;
        }
        JOIN(0x8012FFB0, 7);
        if (--self->timer() == 0) {
            BLOCK(0x8012FFCC, 13);
            self->y_speed() = launch_y_speed;
            self->y_acceleration() = launch_acceleration;
            self->x_speed() = launch_x_speed;
            ++self->sub_state();
            CALL(resident_80074590(launch_call, launch_call_second, 0), 0x80130000, 1);
        }
        JOIN(0x80130004, 5);
        CALL(resident_8004BD64(self, 0, parent->part(word_DC_index), parent->part(word_D0_index), 0), 0x80130018, 2);
        goto check_progress_800BF816;

    fly:
        BLOCK(0x80130020, 17);
        {
            const s16 x_speed = self->x_speed();
            self->fine_x() += x_speed << 8;
            const s16 y_speed = self->y_speed();
            self->fine_y() += y_speed << 8;
            self->y_speed() = y_speed + self->y_acceleration();
        }
        if (self->y() < landing_y) goto in_flight_on;
        BLOCK(0x80130064, 13);
        self->y() = landing_y;
        landing_spot->x() = self->x();
        landing_spot->y() = self->y() - landing_point_dy;
        landing_spot->z() = self->z();
        CALL(resident_8003116C(landing_a0, word(landing_spot), landing_a2), 0x80130098, 8);
        answered = v0;
        if (answered) raise_byte_28_top_bit(answered);
        CALL(resident_80074590(landing_call, 0, 0), 0x801300B8, 4);
        ++self->sub_state();
    in_flight_on:
        JOIN(0x801300C8, 1);
    check_progress_800BF816:
        JOIN(0x801300CC, 4);
        v0 = PropLife::ending;
        if (!progress_800BF816) {
            BLOCK(0x801300DC, 1);
            self->lifecycle_byte() = PropLife::ending;
        }
        JOIN(0x801300E0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012FF54, stage_z_props::launch_and_land_body());
