// The pendulum actor: it swings about its home z on the angle of its angle record, moves the main actor along z with
// it while its contact flag is set, and keeps an effect running while its speed lies above 255 in magnitude. It waits
// while the hold condition holds.
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_d::pendulum_actor {
namespace {

/// The angle record: the record whose angle the pendulum swings.
struct AngleRecord : Record {
    FIELD(u16, angle, 0x0C)
};

struct PendulumActor : Actor {
    FIELD(u8, sub_state_05, 0x05)  // of main state 1
    FIELD(u16, half_40, 0x40)      // written 0 at the start of a swing and on every step with the contact flag set
    FIELD(s16, angular_speed, 0x44)
    FIELD(s16, push, 0x60)  // with the contact flag set, a quarter of it drives the swing
    FIELD(u16, half_62, 0x62)
    FIELD(s16, previous_speed, 0x64)  // the speed at the end of the last step
    FIELD(u32, effect_handle, 0x68)   // the handle of the running effect, or 0
    FIELD(u16, home_x, 0x90)
    FIELD(u16, home_y, 0x92)
    FIELD(u16, home_z, 0x94)  // the centre of the swing
    FIELD(Ptr<AngleRecord>, angle_record, 0xC0)
};

/// Values of PendulumActor::sub_state_05 while it runs.
enum RunSubState : u8 { waiting, held, swinging };

constexpr s32 speed_limit = 1280, limit_step = 32, speed_ceiling = 16384;
constexpr s32 angle_limit = 1024, start_angle = 256;
constexpr u32 amplitude = 832;
constexpr s32 effect_limit = 255, effect_id = 129;
constexpr u8 last_holding_value = 23, contact_set = 1;
constexpr u8 zone_calls_8007703C = 31, zone_without_call = 34;  // of the main actor's zone number
constexpr u16 half_80_value = 576, half_82_value = 1152;

constexpr Ref<PendulumActor> self{s0};
constexpr Int speed{s1}, angle{s2}, old_z{s3};
constexpr Int new_main_state{s2};  // s2's role at set-up, before it holds the angle

/// The hold condition: the scratchpad byte at 23 or less, or the byte 0x800BF816 at 1.
Answer holding() {
    SECTION(0x00) {
        if (u32(actor_gate) <= last_holding_value) return done(true);
        BLOCK(0x00, 5);
        return done(progress_800BF816 == 1);
    }
}

Answer behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int state{v1}, z{v0};

    ROUTINE(0x80136158, 11) {
        frame.open();
        self = a0;
        new_main_state = Life::running;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x80136184, 3);
        if (u32(state) < 2) goto set_up;
        BLOCK(0x80136190, 2);
        if (u32(state) < 4) goto states_2_and_3;
        BLOCK(0x80136198, 2);
        goto back;

    set_up:
        BLOCK(0x801361A0, 7);
        CALL(resident_80051B70(self, 12, 6), 0x801361BC, 2);
        if (v0 != 0) goto back;
        BLOCK(0x801361C4, 9);
        self->half_80() = half_80_value;
        v1 = self->kind_active_byte();
        self->contact_flag_29() = 0;
        self->half_82() = half_82_value;
        self->kind_active_byte() = v1 | ActorFlag::bit_0x01;
        CALL(resident_8004766C(self), 0x801361E8, 2);
        CALL(resident_80048750(self), 0x801361F0, 16);
        {
            // scratch_1F8001A0: the heading given to the actor at set-up
            const u16 heading = scratch_1F8001A0, x = self->x(), y = self->y(), home_z = self->z();
            self->half_54() = 0;
            self->half_58() = 0;
            self->half_62() = 0;
            self->main_state() = new_main_state;
            self->sub_state_05() = waiting;
            self->effect_handle() = 0;
            self->heading() = heading;
            self->home_x() = x;
            self->home_y() = y;
            self->home_z() = home_z;
        }

    run:
        JOIN(0x80136230, 5);
        state = self->sub_state_05();
        if (u32(state) < 2) goto wait;
        BLOCK(0x80136244, 2);
        if (state == swinging) goto swing;
        BLOCK(0x8013624C, 2);
        goto back;

    wait:
        BLOCK(0x80136254, 6);
        RUN(0x8013626C, 0x8013626C, holding());
        if (passed()) goto back;
        BLOCK(0x80136280, 9);
        self->angular_speed() = 0;
        v0 = self->angular_speed();
        self->half_40() = 0;
        self->previous_speed() = v0;
        self->angle_record()->angle() = start_angle;
        self->sub_state_05() = swinging;

    swing:
        JOIN(0x801362A4, 5);
        if (progress_800BF809 != 0) {
            // The swing is frozen and this step forms no speed: +0x64 takes the speed +0x44 as it stands.
            speed = self->angular_speed();
            goto hold_test;
        }
        BLOCK(0x801362B8, 8);
        speed = self->angular_speed();
        angle = self->angle_record()->angle();
        if (s32(speed) <= speed_limit) goto low_limit;
        BLOCK(0x801362D8, 7);
        speed = speed - limit_step;
        if (s16(speed) <= speed_ceiling) goto positive_floor;
        BLOCK(0x801362F4, 2);
        speed = speed_ceiling;
        goto drive;
    positive_floor:
        BLOCK(0x801362FC, 3);
        if (s16(speed) >= 0) goto drive;
        BLOCK(0x80136308, 2);
        speed = 0;
        goto drive;
    low_limit:
        BLOCK(0x80136310, 3);
        if (s32(speed) >= -speed_limit) goto drive;
        BLOCK(0x8013631C, 7);
        speed = speed + limit_step;
        if (s16(speed) >= -speed_ceiling) goto negative_ceiling;
        BLOCK(0x80136338, 2);
        speed = -speed_ceiling;
        goto drive;
    negative_ceiling:
        BLOCK(0x80136340, 3);
        if (s16(speed) <= 0) goto drive;
        BLOCK(0x8013634C, 1);
        speed = 0;

    drive:
        JOIN(0x80136350, 5);
        if (self->contact_flag_29() != contact_set) goto pull_back;
        BLOCK(0x80136364, 6);
        self->half_40() = 0;
        speed = speed + (s32(self->push()) >> 2);
        goto turn;
    pull_back:
        // An eighth of the angle, truncated toward zero.
        BLOCK(0x8013637C, 4);
        v1 = s16(angle);
        if (s16(angle) >= 0) goto pulled;
        BLOCK(0x8013638C, 1);
        v1 = s32(v1) + 7;
    pulled:
        JOIN(0x80136390, 2);
        speed = speed - (s32(v1) >> 3);

    turn:
        JOIN(0x80136398, 9);
        angle = s16(angle + (s32(s16(speed)) >> 8));
        if (!(s32(angle) < -angle_limit)) goto upper_bound;
        BLOCK(0x801363BC, 4);
        angle = -angle_limit;
        if (s16(speed) >= 0) goto place;
        BLOCK(0x801363CC, 2);
        speed = 0;
        goto place;
    upper_bound:
        BLOCK(0x801363D4, 3);
        if (!(s32(angle) > angle_limit)) goto place;
        BLOCK(0x801363E0, 4);
        angle = angle_limit;
        if (s16(speed) <= 0) goto place;
        BLOCK(0x801363F0, 1);
        speed = 0;

    place:
        JOIN(0x801363F4, 14);
        old_z = self->z();
        CALL(resident_sin(s16(angle)), 0x8013642C, 12);
        z = self->home_z() + (s32(u32(v0) * amplitude) >> 12);
        self->z() = z;
        v1 = z;
        if (self->contact_flag_29() != contact_set) goto store_angle;
        BLOCK(0x8013645C, 6);
        main_actor->z() = main_actor->z() + (u16(v1) - u16(old_z));
    store_angle:
        JOIN(0x80136474, 6);
        self->angle_record()->angle() = angle;
        self->angular_speed() = speed;
        self->contact_flag_29() = 0;

    hold_test:
        JOIN(0x8013648C, 6);
        RUN(0x801364A4, 0x801364A4, holding());
        if (!passed()) goto call_by_zone;
        BLOCK(0x801364B8, 3);
        self->sub_state_05() = held;
        goto store_speed;
    call_by_zone:
        BLOCK(0x801364C4, 4);
        v1 = main_actor->zone();
        if (v1 != zone_calls_8007703C) goto other_zone;
        BLOCK(0x801364D4, 4);
        CALL(resident_8007703C(self), 0x801364E4, 2);
        goto after_zone_call;
    other_zone:
        BLOCK(0x801364EC, 2);
        if (v1 == zone_without_call) goto after_zone_call;
        BLOCK(0x801364F4, 2);
        CALL(resident_8007778C(self), 0x801364FC);
    after_zone_call:
        BLOCK(0x801364FC, 4);
        if (self->byte_01() == 0) goto store_speed;
        BLOCK(0x8013650C, 2);
        CALL(resident_800517F8(self), 0x80136514, 5);
        if (progress_800BF809 != 0) goto store_speed;
        BLOCK(0x80136528, 3);
        v0 = s16(speed);
        if (s32(v0) >= 0) goto measured;
        BLOCK(0x80136534, 1);
        v0 = 0 - v0;
    measured:
        JOIN(0x80136538, 2);
        if (s32(v0) > effect_limit) goto above_limit;
        BLOCK(0x80136540, 4);
        CALL(resident_80074AF0(self->effect_handle()), 0x80136550, 2);
        self->effect_handle() = 0;
        goto store_speed;
    above_limit:
        BLOCK(0x80136558, 4);
        v0 = self->previous_speed();
        if (s32(v0) >= 0) goto previous_measured;
        BLOCK(0x80136568, 1);
        v0 = 0 - v0;
    previous_measured:
        JOIN(0x8013656C, 3);
        if (s32(v0) > effect_limit) goto store_speed;
        BLOCK(0x80136578, 3);
        CALL(resident_80074AF0(self->effect_handle()), 0x80136584, 4);
        CALL(resident_80074590(effect_id, 0, 0), 0x80136594, 1);
        self->effect_handle() = v0;
    store_speed:
        JOIN(0x80136598, 2);
        self->previous_speed() = speed;
        goto back;

    states_2_and_3:
        BLOCK(0x801365A0, 2);
        CALL(resident_8007A624(self), 0x801365A8);
    back:
        BLOCK(0x801365A8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::pendulum_actor

BODY(stage_d, func_80136158, stage_d::pendulum_actor::behaviour());
