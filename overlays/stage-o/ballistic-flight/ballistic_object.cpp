// The ballistic object: moving along the scratchpad angle at 0x1F8001A0, it rises and falls, its vertical speed growing
// each frame, and spins, and bursts where it touches down, or early in its first phase once it falls fast, spawning a
// flyer at its burst unless its no-spawn byte is set or four flyers live.
#include "game/stage-o/ballistic_object.h"

#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/routines.h"

namespace stage_o::ballistic_flight {
namespace {

/// Values of the lifecycle byte +0x04.
struct Lifecycle {
    enum : u8 { set_up, flight, burst, end };
};

/// Values of BallisticObject::flight_phase.
struct FlightPhase {
    enum : u8 { first, second };  // others only spin
};

constexpr s16 fast_fall_speed = 129;  // falling at this or faster, the first phase bursts or turns to the second
constexpr u16 spin_step = 0x111;
constexpr s32 burst_a0 = 0xD02, burst_a2 = -20;
constexpr u16 touch_down_refuses_spawn = 0x8000;  // bit of scratch_1F8001A6 at a touch-down

constexpr Ref<BallisticObject> self{s1};

/// +0x00 = 2 and state 2: the burst comes next frame.
void end_flight() {
    self->kind_active_byte() = ActorFlag::flag_0x02;
    self->lifecycle_byte() = Lifecycle::burst;
}

/// The move along the direction angle, the heading and the touch-down test, alike in both phases. The caller's x step
/// register differs: s3 in the first phase, s2 in the second.
Answer move_and_test_touch_down(Int x_step) {
    constexpr Int angle{s0};
    SECTION(0x80117EC0) {
        BLOCK(0x80117EC0, 3);
        angle = self->direction();
        CALL(resident_cos(angle), 0x80117ECC, 6);
        {
            const s16 speed = self->horizontal_speed();
            x_step = mul(speed, v0);
            CALL(resident_sin(angle), 0x80117EE4);
        }
        BLOCK(0x80117EE4, 20);
        {
            const s16 speed = self->horizontal_speed();
            const s32 z_step = mul(speed, -s32(v0));
            const s16 vertical = self->vertical_speed_50();
            const s32 y_step = s32(vertical) << 12;  // this frame's speed, before it grows
            self->fine_y() = self->fine_y() + y_step;
            self->vertical_speed_50() = u16(self->vertical_speed_50()) + BallisticObject::gravity;
            self->fine_x() = self->fine_x() + x_step;
            self->fine_z() = self->fine_z() + z_step;
            CALL(resident_8004766C(self, y_step), 0x80117F34);
        }
        BLOCK(0x80117F34, 2);
        CALL(resident_80049760(self), 0x80117F3C, 6);
        {
            const u16 scratch_angle = u16(heading_source);
            self->direction() = scratch_angle;
            self->heading() = scratch_angle;
        }
        if (self->touch_down() != 0) return done();
        BLOCK(0x80117F54, 4);
        CALL(resident_800495DC(self, 0, 0), 0x80117F64, 4);
        self->touch_down() = u8(v0);
        if (u8(v0) == 0) return done();
        BLOCK(0x80117F74, 5);
        if ((scratch_1F8001A6 & touch_down_refuses_spawn) == 0) return done();
        BLOCK(0x80117F88, 1);
        self->no_spawn() = 1;
        return done();
    }
}

/// a0 the object. No result.
Answer run_ballistic_object() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Int lifecycle_state{s2}, phase{s3};

    ROUTINE(0x80117DF8, 11) {
        frame.open();
        self = a0;
        lifecycle_state = self->lifecycle_byte();
        if (lifecycle_state == Lifecycle::flight) goto flight;
        RUN(0x80117E24, 0x80117E50, section::pass_split_tree_of_four(lifecycle_state));
        SELECT(lifecycle_state)
        WHEN(Lifecycle::set_up) goto set_up;
        WHEN(Lifecycle::burst) goto burst;
        WHEN(Lifecycle::end) goto call_8007A624;
        else goto finish;

    set_up:
        BLOCK(0x80117E58, 2);
        CALL(set_up_ballistic_object(self), 0x80117E60, 2);
        goto finish;

    flight:
        BLOCK(0x80117E68, 5);
        if (end_objects_flag != 0) {
            BLOCK(0x80117E7C, 4);
            end_flight();
            self->no_spawn() = 1;
            goto call_8007778C;
        }
        BLOCK(0x80117E8C, 5);
        if (progress_800BF809 != 0) goto call_8007778C;
        BLOCK(0x80117EA0, 4);
        phase = self->flight_phase();
        if (phase == FlightPhase::first) goto first_phase;
        BLOCK(0x80117EB0, 2);
        if (phase == FlightPhase::second) goto second_phase;
        BLOCK(0x80117EB8, 2);
        goto spin;

    first_phase:
        RUN(0x80117EC0, 0x80117F88, move_and_test_touch_down(s3));
        JOIN(0x80117F8C, 4);
        if (self->touch_down() == 0) goto first_phase_fall;
    burst_next_frame:
        BLOCK(0x80117F9C, 5);
        end_flight();
        goto spin;
    first_phase_fall:
        BLOCK(0x80117FB0, 4);
        if (self->vertical_speed_50() < fast_fall_speed) goto spin;
        BLOCK(0x80117FC0, 5);
        {
            const u8 no_spawn = self->no_spawn();
            if (no_spawn == 0 && u32(flyer_count) < flyer_limit) goto burst_next_frame;
        }
        // With no flyer to come the object flies on and bursts only where it touches down.
        BLOCK(0x80117FD4, 6);
        self->no_spawn() = 1;
        self->flight_phase() = self->flight_phase() + 1;
        goto spin;

    second_phase:
        RUN(0x80117FEC, 0x801180B4, move_and_test_touch_down(s2));
        JOIN(0x801180B8, 4);
        if (self->touch_down() == 0) goto spin;
        BLOCK(0x801180C8, 2);
        end_flight();
    spin:
        JOIN(0x801180D0, 4);
        self->spin_angle() = self->spin_angle() + spin_step;
    call_8007778C:
        JOIN(0x801180E0, 2);
        CALL(resident_8007778C(self), 0x801180E8, 2);
        goto finish;

    burst:
        BLOCK(0x801180F0, 4);
        if (self->no_spawn() == 0) {
            BLOCK(0x80118100, 6);
            if (u32(flyer_count) < flyer_limit) {
                BLOCK(0x80118118, 2);
                CALL(spawn_flyer(self), 0x80118120, 1);
            }
            JOIN(0x80118124, 1);
        }
        JOIN(0x80118128, 2);
        CALL(resident_8003116C(burst_a0, self + 0x2C, burst_a2), 0x80118130, 5);
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto finish;

    call_8007A624:
        BLOCK(0x80118144, 2);
        CALL(resident_8007A624(self), 0x8011814C);
    finish:
        BLOCK(0x8011814C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::ballistic_flight

BODY(stage_o, func_80117DF8, stage_o::ballistic_flight::run_ballistic_object());
