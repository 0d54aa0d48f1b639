// The spinning returning object's driver and its state routine: the launch, the hold at the current actor, the
// release, the stop, the turn with its steering, the homing and the flight step that moves it.
#include "overlays/stage-h/spinning-returning-object/spinning_object.h"

namespace stage_h::spinning_object {
namespace {

constexpr u16 set_up_half_54 = 1024;

/// Runs once a frame for every such record: the set-up, the run or the end, by the lifecycle byte.
Answer drive() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Ref<SpinningObject> self{s0};
    constexpr Int from_60{s1}, one{s2}, life{v1}, variant{v1}, heading{v1};

    STORES(0x8010D834, 0x8010D83C, 0x8010D840, 0x8010D844, 0x8010D89C, 0x8010D8A4, 0x8010D8A8, 0x8010D8AC, 0x8010D8B0,
           0x8010D8B4, 0x8010D8BC, 0x8010D8CC, 0x8010D8DC, 0x8010D900);
    ROUTINE(0x8010D830, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle();
        one = 1;
        from_60 = self + FieldsFrom60::offset;
        if (life == Life::running) goto run;
        BLOCK(0x8010D858, 3);
        if (life >= Life::end) goto late_life;
        BLOCK(0x8010D864, 2);
        if (life == Life::set_up) goto set_up;
        BLOCK(0x8010D86C, 2);
        goto leave_frame;
    late_life:
        BLOCK(0x8010D874, 3);
        if (life > Life::end_3) goto leave_frame;
        BLOCK(0x8010D880, 2);
        v1 = scratchpad;
        v0 = 1;
        goto ending;

    set_up:
        BLOCK(0x8010D888, 2);
        CALL(common_object_set_up(self), 0x8010D890, 20);
        v0 = self->lifecycle() + 1;
        heading = self->heading();
        self->lifecycle() = v0;
        self->heading_copy() = heading;
        self->heading() = 0;
        self->pitch() = 0;
        self->half_66() = one;
        self->activity() = end_check_activity;
        self->half_54() = set_up_half_54;
        variant = self->variant();
        self->contact_state() = ContactState::clear;
        self->deceleration() = variant_byte76_table[variant];

    run:
        BLOCK(0x8010D8E0, 2);
        CALL(resident_8007778C(self), 0x8010D8E8, 2);
        CALL(state_routine(self), 0x8010D8F0, 2);
        CALL(resident_80051844(self), 0x8010D8F8, 2);
        goto leave_frame;

    ending:
        BLOCK(0x8010D900, 3);
        object_end_flag = v0;
        CALL(resident_8007A624(self), 0x8010D90C);
    leave_frame:
        BLOCK(0x8010D90C, 6);
        return frame.ret();
    }
}

// ---- the state routine: s4 the record, s5 the record plus 0x60, s6 the current actor ----

constexpr Ref<SpinningObject> self{s4};
constexpr Ref<CurrentActor> current{s6};

constexpr s16 hold_offset_y = -200;
constexpr int hold_call_a0 = 11, hold_call_a1 = 3, hold_call_a2 = 20;
constexpr u16 turn_speed_step = 18, first_steering_step = 64;
constexpr s16 second_raise_speed = 81;  // from this speed on the turn body raises the state byte once more
constexpr u16 homing_speed_step = 50;
constexpr s16 homing_top_speed = 420;
constexpr u16 spin_step = 640;
constexpr int height_share = 80;  // of each 100 of the pitch's sine goes into the height step

void take_hold() {
    const u8 state = self->state_byte();
    self->activity() = held_activity;
    self->half_54() = 0;
    self->state_byte() = state + 1;
}

void release() {
    const u8 state = self->state_byte();
    self->stop_sub_state() = stop_deciding_0;
    self->state_byte() = state + 1;
    self->half_66() = 0;
}

/// Holds the object at the offset (0, -200, 0), rotated by the current actor's coordinate record, from that record's
/// translation.
Answer hold_at_current_actor() {
    constexpr Ref<CurrentActor> current_afresh{s0};
    constexpr Int scratch{s2}, rotated{s1};

    SECTION(0x8010CEA0) {
        BLOCK(0x8010CEA0, 14);
        scratch_offset_vector->x() = 0;
        scratch_offset_vector->y() = hold_offset_y;
        current_afresh = current_actor_ptr;
        scratch = scratchpad;
        rotated = scratch_rotated_vector;
        scratch_offset_vector->z() = 0;
        CALL(resident_800844C0(current_afresh->coordinates()->matrix(), scratch_offset_vector, rotated), 0x8010CED8,
             19);
        self->x() = placed_axis(current_afresh->coordinates()->translation_x(), scratch_rotated_vector->x());
        self->y() = placed_axis(current_afresh->coordinates()->translation_y(), scratch_rotated_vector->y());
        self->z() = placed_axis(current_afresh->coordinates()->translation_z(), scratch_rotated_vector->z());
        CALL(resident_80074590(hold_call_a0, hold_call_a1, hold_call_a2), 0x8010CF24, 8);
        take_hold();
        return leave_to_callee(check_contact(self), 0x8010CF44);
    }
}

/// The turn body: it speeds up by 18 and, once the speed passes 80, raises the state byte once more; then the end
/// check, and on into the steer step.
Answer turn_back() {
    constexpr Int sum{v0}, variant{v1}, activity{v1}, from_60{s0};

    SECTION(0x8010CFA4) {
        BLOCK(0x8010CFA4, 10);
        ++self->state_byte();
        self->steering_step() = first_steering_step;
        if (self->contact_state() != ContactState::counting_down) goto speed_up;
        BLOCK(0x8010CFCC, 7);
        sum = self->contact_countdown() - 1;
        self->contact_countdown() = sum;
        if (u16(sum) != 0) goto speed_up;
        BLOCK(0x8010CFE8, 2);
        self->contact_state() = ContactState::clear;
        self->contact_countdown() = 2;
    speed_up:
        BLOCK(0x8010CFF0, 9);
        sum = self->speed() + turn_speed_step;
        self->speed() = sum;
        if (s16(sum) < second_raise_speed) goto end_check;
        BLOCK(0x8010D014, 5);
        {
            const u8 state = self->state_byte();  // read ahead of the stores, as the block's count has it
            self->contact_state() = ContactState::cut_short;
            self->counter_40() = 0;
            self->state_byte() = state + 1;
        }

    end_check:
        BLOCK(0x8010D028, 4);
        variant = self->variant();
        if (variant == no_end_check_variant) goto steer;
        BLOCK(0x8010D038, 4);
        activity = self->activity();
        from_60 = self + FieldsFrom60::offset;
        if (activity != end_check_activity) return done();
        BLOCK(0x8010D048, 2);
        hand_to_driver(self);
    steer:
        BLOCK(0x8010D050, 1);
        from_60 = self + FieldsFrom60::offset;
        return done();
    }
}

/// The aim toward the current actor's x, y and z (the translation halves of its coordinate record): the angle of dy
/// over the distance along the negated heading copy. Leaves the aim in v0.
Answer measure_aim() {
    constexpr Int dx{s3}, dy{s2}, dz{s1}, cosine{s0}, along{a1};
    constexpr Ref<FieldsFrom60> from_60{s0};

    SECTION(0x8010D088) {
        {
            const Ptr<CoordinateRecord> coordinates = current->coordinates();
            a0 = -self->heading_copy();
            const s16 x = s16(coordinates->translation_x());
            dx = x - self->x();
            const s16 y = s16(coordinates->translation_y());
            dy = y - self->y();
            const s16 z = s16(coordinates->translation_z());
            dz = z - self->z();
        }
        CALL(resident_cos(a0), 0x8010D088, 4);
        a0 = from_60->heading_copy();
        cosine = v0;
        CALL(resident_sin(-a0), 0x8010D098, 10);
        v1 = mul(dx, cosine);
        t0 = mul(dz, v0);
        a0 = dy;
        along = (t0 + v1) >> 12;
        return leave_to_callee(resident_atan2(a0, along), 0x8010D0C0);
    }
}

/// Moves the pitch toward the aim by the steering step, which grows by the speed.
Answer steer() {
    SECTION(0x8010D054) {
        BLOCK(0x8010D054, 13);
        RUN(0x8010D088, 0x8010D098, measure_aim());
        BLOCK(0x8010D0C0, 5);
        {
            const s16 aim = s16(v0), pitch = s16(self->pitch());
            a2 = s16(self->steering_step());
            a1 = pitch;
            a0 = aim;
        }
        CALL(resident_angle_approach(a0, a1, a2), 0x8010D0D4, 7);
        self->pitch() = v0;
        {
            const u16 step = self->steering_step();
            self->steering_step() = step + self->speed();
        }
        return done();
    }
}

/// Flies straight at the current actor, faster each frame up to 420. True at the arrival.
Answer home_in() {
    constexpr Int from_60{s0}, sum{v0};

    SECTION(0x8010D0F0) {
        BLOCK(0x8010D0F0, 14);
        from_60 = self + FieldsFrom60::offset;
        RUN(0x8010D128, 0x8010D138, measure_aim());
        BLOCK(0x8010D160, 9);
        self->pitch() = v0;
        self->homing_flag() = 1;
        {
            const Ptr<CoordinateRecord> coordinates = current->coordinates();
            a1 = s16(coordinates->translation_x());
            a2 = s16(coordinates->translation_z());
        }
        CALL(resident_800782B0(self->position(), a1, a2), 0x8010D184, 10);
        self->homing_heading() = v0;
        sum = self->speed() + homing_speed_step;
        self->speed() = sum;
        if (s16(sum) <= homing_top_speed) goto ask;
        BLOCK(0x8010D1AC, 1);
        self->speed() = homing_top_speed;
    ask:
        BLOCK(0x8010D1B0, 2);
        CALL(has_arrived(self), 0x8010D1B8, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x8010D1C0, 6);
        v0 = self->lifecycle();
        self->activity() = end_check_activity;
        self->lifecycle() = v0 + 1;
        return done(true);
    }
}

/// Moves the object by its speed along its pitch, and advances its spin half. The height step takes 80/100 of the
/// pitch's sine; the horizontal step, (speed × cosine) >> 4, goes along the direction factors, or along the homing
/// heading while the homing flag is set.
Answer fly() {
    constexpr Int pitch{s0}, horizontal_factor{s0}, height_sine{v1}, mirrored{v1};

    SECTION(0x8010D1D8) {
        BLOCK(0x8010D1D8, 5);
        v0 = self->state_byte();
        if (u32(v0) < first_moving_state) return done();
        BLOCK(0x8010D1EC, 6);
        v0 = self->spin_half() + spin_step;
        mirrored = self->flag_bits() & FlightFlag::mirrored_pitch;
        self->spin_half() = v0;
        if (mirrored == 0) goto as_it_is;
        BLOCK(0x8010D204, 4);
        v0 = mirror_pitch - self->pitch();
        goto height_step;
    as_it_is:
        BLOCK(0x8010D214, 1);
        v0 = self->pitch();
    height_step:
        BLOCK(0x8010D218, 5);
        pitch = s16(v0);
        CALL(resident_sin(pitch), 0x8010D22C, 12);
        height_sine = divide_by<100>(s32(u32(v0) * height_share));
        v0 = self->homing_flag();
        if (v0 != 0) goto homing_move;

        BLOCK(0x8010D25C, 10);
        {
            const s32 y = self->fine_y();
            self->fine_y() = y + (mul(self->speed(), height_sine) << 4);
        }
        CALL(resident_cos(pitch), 0x8010D284, 20);
        horizontal_factor = mul(self->speed(), v0) >> 4;
        {
            const s32 x = self->fine_x();
            self->fine_x() = x + mul(horizontal_factor, self->factor_x());
        }
        {
            const s32 z = self->fine_z();
            self->fine_z() = z + mul(horizontal_factor, self->factor_z());
        }
        CALL(check_contact(self), 0x8010D2D4, 2);
        return done();

    homing_move:
        BLOCK(0x8010D2DC, 10);
        {
            const s32 y = self->fine_y();
            self->fine_y() = y + (mul(self->speed(), height_sine) << 4);
        }
        CALL(resident_cos(pitch), 0x8010D304, 7);
        horizontal_factor = mul(self->speed(), v0) >> 4;
        // Always forward along the homing heading.
        if (horizontal_factor >= 0) goto along_heading;
        BLOCK(0x8010D320, 1);
        horizontal_factor = -horizontal_factor;
    along_heading:
        BLOCK(0x8010D324, 3);
        CALL(resident_cos(self->homing_heading()), 0x8010D330, 9);
        {
            const s32 x = self->fine_x();
            self->fine_x() = x + (mul(horizontal_factor, v0) >> 4);
        }
        CALL(resident_sin(self->homing_heading()), 0x8010D354, 6);
        {
            const s32 z = self->fine_z();
            self->fine_z() = z - (mul(horizontal_factor, v0) >> 4);
        }
        return done();
    }
}

/// Runs the state body that the table names, then, from the stop on, the flight step.
Answer state_routine_body() {
    constexpr Frame frame{48, 16, s4, s5, ra, s6, s3, s2, s1, s0};
    constexpr Int from_60{s5}, state{a0};

    STORES(0x8010CE28, 0x8010CE30, 0x8010CE38, 0x8010CE3C, 0x8010CE40, 0x8010CE44, 0x8010CE48, 0x8010CE4C,
           // the launch; the hold; the release
           0x8010CE9C, 0x8010CEA8, 0x8010CEB0, 0x8010CEC4, 0x8010CEEC, 0x8010CF04, 0x8010CF20, 0x8010CF30, 0x8010CF34,
           0x8010CF40, 0x8010CF54, 0x8010CF5C, 0x8010CF64,
           // the stop's end check; the turn
           0x8010CF98, 0x8010CFA0, 0x8010CFB0, 0x8010CFB8, 0x8010CFD8, 0x8010CFE8, 0x8010CFEC, 0x8010CFFC, 0x8010D018,
           0x8010D01C, 0x8010D024, 0x8010D048, 0x8010D04C,
           // the steering; the homing
           0x8010D0D4, 0x8010D0EC, 0x8010D160, 0x8010D168, 0x8010D184, 0x8010D194, 0x8010D1AC, 0x8010D1C8, 0x8010D1D4,
           // the flight step
           0x8010D200, 0x8010D280, 0x8010D2C0, 0x8010D2D0, 0x8010D300, 0x8010D344, 0x8010D368);
    ROUTINE(0x8010CE24, 16) {
        frame.open();
        self = a0;
        v0 = scratchpad;
        state = self->state_byte();
        current = current_actor_ptr;
        from_60 = self + FieldsFrom60::offset;
        if (u32(state) >= state_table_entries) goto flight;
        BLOCK(0x8010CE64, 8);
        JUMP_OUT(spinning_object_state_table[state], v0)
        END_JUMP

        // The host comes back at the state body that the table names.
        BLOCK(0x8010CE84, 2);
        CALL(launch_spinning_object(self), 0x8010CE8C, 5);
        ++self->state_byte();
        goto flight;

        RUN(0x8010CEA0, 0x8010CF24, hold_at_current_actor());
        BLOCK(0x8010CF44, 2);
        goto flight;

        BLOCK(0x8010CF4C, 7);
        release();
        CALL(check_contact(self), 0x8010CF68, 2);
        goto flight;

        BLOCK(0x8010CF70, 2);
        CALL(step_stop(self), 0x8010CF78, 4);
        v1 = self->variant();
        v0 = 2;
        if (v1 == no_end_check_variant) goto flight;
        BLOCK(0x8010CF88, 4);
        v1 = self->activity();
        if (v1 != end_check_activity) goto flight;
        BLOCK(0x8010CF98, 3);
        hand_to_driver(self);
        goto flight;

        RUN(0x8010CFA4, 0x8010D050, turn_back());
        RUN(0x8010D054, 0x8010D0D4, steer());
        goto flight;

        RUN(0x8010D0F0, 0x8010D1C0, home_in());
        if (passed()) goto leave_frame;
    flight:
        RUN(0x8010D1D8, 0x8010D354, fly());
    leave_frame:
        BLOCK(0x8010D36C, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::spinning_object

BODY(stage_h, func_8010D830, stage_h::spinning_object::drive());
BODY(stage_h, func_8010CE24, stage_h::spinning_object::state_routine_body());
