// The returning object's driver and state routine: launched, placed at the current actor's coordinate record by its
// hold and release bodies, stopped, turned and homed back, with one state body a run, and ended at once when the
// current actor leaves its state pair 1/5.
#include "overlays/stage-h/returning-object/returning_object.h"

#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/routines.h"
#include "game/stage_objects.h"

namespace stage_h::returning_object {
namespace {

/// The state bodies by ReturningObject::state_byte, states 0 to 8; which word leads to which body is overlay data.
constexpr Table<u32> returning_object_state_table{0x80108FDC};
constexpr u32 state_count = 9;
/// The first state from which the flight step runs.
constexpr u8 first_flight_step_state = 3;

constexpr int hold_call_a0 = 11, hold_call_a1 = -3, hold_call_a2 = 20;
/// Where the three halves that a hit hands to resident_80031470 begin: the launch direction, the pitch and +0x6C.
constexpr u32 handed_halves = 0x68;
constexpr u16 turn_pitch_drop = 1280, turn_pitch_drop_after = 64;
constexpr int turn_speed_gain = 40, homing_speed_gain = 50;
constexpr s16 second_step_speed = 61, homing_top_speed = 420;

constexpr Routine state_routine{0x8010C448};

constexpr Ref<ReturningObject> self{s4};
constexpr Ref<Halves60> halves{s5};
constexpr Ref<CurrentActor> current{s6};
/// The current actor as the placement reads it afresh.
constexpr Ref<CurrentActor> current_afresh{s2};

/// The first steps of the placement: the offset (0, y, 0) into the scratch vector, by variant.
Answer set_offset() {
    constexpr Int offset{v0}, variant{v1};

    SECTION(0x8010C4BC) {
        BLOCK(0x8010C4BC, 5);
        offset = scratchpad;
        variant = self->variant();
        current_afresh = current_actor_ptr;
        if (variant != 0) {
            variant = scratchpad;
            goto other_variant;
        }
        variant = scratchpad;
        BLOCK(0x8010C4D0, 2);
        offset = placement_offset_variant_0;
        goto chosen;
    other_variant:
        BLOCK(0x8010C4D8, 1);
        offset = placement_offset_other_variants;
    chosen:
        JOIN(0x8010C4DC, 11);
        scratch_offset_vector->y() = offset;
        scratch_offset_vector->x() = 0;
        scratch_offset_vector->z() = 0;
        s1 = scratchpad;
        s0 = scratch_rotated_vector.address;
        return done();
    }
}

/// The translation's x and y plus the turned offset, into the whole halves of the object's x and y.
void place_x_and_y() {
    self->x() = placed_axis(current_afresh->coordinates()->translation_x(), scratch_rotated_vector->x());
    self->y() = placed_axis(current_afresh->coordinates()->translation_y(), scratch_rotated_vector->y());
}

/// The contact check after `resident_8004766C`, whose answer is in v0: whether there is a hit.
Answer check_contact() {
    constexpr Int hit{v0};

    SECTION(0x8010C628) {
        if (s32(v0) >= 0) goto v0_not_negative;
        BLOCK(0x8010C628, 2);
        CALL(resident_80049760(self), 0x8010C630, 2);
        hit = 1;
        goto decided;
    v0_not_negative:
        BLOCK(0x8010C638, 2);
        CALL(resident_80049760(self), 0x8010C640, 4);
        hit = self->contact_state_byte();
        if (hit != 0) {
            hit = 0;
            goto decided;
        }
        BLOCK(0x8010C650, 4);
        CALL(resident_800495DC(self, 0, 0), 0x8010C660, 1);
        hit = s32(v0) > 0;
    decided:
        JOIN(0x8010C664, 2);
        a0 = hit_80074590_a0;
        return done(hit != 0);
    }
}

/// A hit: byte +0 and the contact state 2, and the calls of resident_80074590 and resident_80031470 with its position.
Answer mark_hit() {
    SECTION(0x8010C66C) {
        BLOCK(0x8010C66C, 6);
        self->kind_active_byte() = kind_active_2;
        self->contact_state_byte() = hit_contact_state;
        CALL(resident_80074590(hit_80074590_a0, 0, 0), 0x8010C684, 5);
        return leave_to_callee(resident_80031470(hit_80031470_a0, self->position(), 0, self + handed_halves),
                               0x8010C698);
    }
}

/// One run of the object: its state body, then the anchor check and, from state 3 on, the flight step.
Answer state_routine_body() {
    constexpr Frame frame{48, 16, s4, s5, ra, s6, s3, s2, s1, s0};
    constexpr Int state{a0}, angle{s0}, h{s0};
    constexpr Ref<Halves60> halves_again{s0};  // object + 0x60 once more, in the homing body
    constexpr Ref<CoordinateRecord> coordinates{v0};
    constexpr Int dx{s3}, dy{s2}, dz{s1}, cosine{s0};

    STORES(0x8010C44C, 0x8010C454, 0x8010C45C, 0x8010C460, 0x8010C464, 0x8010C468, 0x8010C46C, 0x8010C470, 0x8010C4DC,
           0x8010C4F0, 0x8010C4F4, 0x8010C51C, 0x8010C534, 0x8010C550, 0x8010C560, 0x8010C56C, 0x8010C598, 0x8010C5AC,
           0x8010C5B0, 0x8010C5D8, 0x8010C5F0, 0x8010C608, 0x8010C614, 0x8010C61C, 0x8010C678, 0x8010C680, 0x8010C6BC,
           0x8010C6CC, 0x8010C6D8, 0x8010C6E0, 0x8010C6F0, 0x8010C70C, 0x8010C718, 0x8010C720, 0x8010C740, 0x8010C7B0,
           0x8010C7C0, 0x8010C7D8, 0x8010C7F4, 0x8010C800, 0x8010C814, 0x8010C820, 0x8010C8A0, 0x8010C8E0, 0x8010C8F0,
           0x8010C94C, 0x8010C954, 0x8010C9A8, 0x8010C9EC, 0x8010CA10);
    ROUTINE(0x8010C448, 16) {
        frame.open();
        self = a0;
        state = self->state_byte();
        current = current_actor_ptr;
        v1 = u32(state) < state_count;
        halves = self + halves_60;
        if (v1 == 0) goto anchor_check;
        BLOCK(0x8010C488, 8);
        JUMP_OUT(returning_object_state_table[state], v0)
        END_JUMP

        // ---- the launch body ----
        BLOCK(0x8010C4A8, 2);
        CALL(launch_returning_object(self), 0x8010C4B0, 3);
        v0 = self->state_byte() + 1;
        goto next_state;

        // ---- the hold body ----
        RUN(0x8010C4BC, 0x8010C4DC, set_offset());
        CALL(resident_800844C0(current_afresh->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010C508, 19);
        place_x_and_y();
        self->z() = placed_axis(current_afresh->coordinates()->translation_z(), scratch_rotated_vector->z());
        CALL(resident_80074590(hold_call_a0, hold_call_a1, hold_call_a2), 0x8010C554, 7);
        a0 = self;
        v0 = self->state_byte();
        self->kind_active_byte() = kind_active_1;
        self->state_byte() = v0 + 1;
        CALL(resident_80069948(self), 0x8010C570, 2);
        goto anchor_check;

        // ---- the release body ----
        RUN(0x8010C578, 0x8010C598, set_offset());
        CALL(resident_800844C0(current_afresh->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010C5C4, 23);
        place_x_and_y();
        a1 = u16(scratch_rotated_vector->z());
        v1 = current_afresh->coordinates()->translation_z();
        v0 = self->state_byte();
        a0 = self;
        self->stop_sub_state() = StopSubState::sub_state_0;
        self->state_byte() = v0 + 1;
        self->z() = v1 + a1;
        CALL(resident_8004766C(self, a1), 0x8010C620, 2);
        RUN(0x8010C628, 0x8010C664, check_contact());
        if (!passed()) goto anchor_check;
        RUN(0x8010C66C, 0x8010C684, mark_hit());
        BLOCK(0x8010C698, 2);
        goto anchor_check;

        // ---- the stop body ----
        BLOCK(0x8010C6A0, 2);
        CALL(take_stop_step(self), 0x8010C6A8, 2);
        goto anchor_check;

        // ---- the turn body ----
        BLOCK(0x8010C6B0, 22);
        ++self->state_byte();
        halves->pitch() -= turn_pitch_drop;
        v0 = halves->pitch();
        halves->mode() = turning_mode;
        halves->pitch() = v0 - turn_pitch_drop_after;
        v0 = u16(self->speed()) + turn_speed_gain;
        self->speed() = v0;
        if (s16(v0) < second_step_speed) goto anchor_check;
        BLOCK(0x8010C708, 3);
        v0 = self->state_byte();
        self->stop_countdown() = 0;
        v0 = v0 + 1;
    next_state:
        JOIN(0x8010C714, 2);
        self->state_byte() = v0;
        goto anchor_check;

        // ---- the homing body ----
        BLOCK(0x8010C71C, 8);
        halves->homing_flag() = 1;
        coordinates = current->coordinates();
        a1 = s16(coordinates->translation_x());
        a2 = s16(coordinates->translation_z());
        CALL(resident_800782B0(self->position(), a1, a2), 0x8010C73C, 15);
        halves_again = self + halves_60;
        halves->homing_heading() = v0;
        coordinates = current->coordinates();
        a0 = -halves_again->launch_direction();
        dx = s16(coordinates->translation_x());
        dx = dx - self->x();
        dy = s16(coordinates->translation_y());
        dy = dy - self->y();
        dz = s16(coordinates->translation_z());
        dz = dz - self->z();
        CALL(resident_cos(a0), 0x8010C778, 4);
        a0 = -halves_again->launch_direction();
        cosine = v0;
        CALL(resident_sin(a0), 0x8010C788, 10);
        v1 = mul(dx, cosine);
        v0 = mul(dz, v0);
        a1 = s32(v1 + v0) >> 12;
        a0 = dy;
        CALL(resident_atan2(a0, a1), 0x8010C7B0, 10);
        halves->pitch() = v0;
        v0 = u16(self->speed()) + homing_speed_gain;
        self->speed() = v0;
        if (s16(v0) < homing_top_speed + 1) goto ask_arrival;
        BLOCK(0x8010C7D8, 1);
        self->speed() = homing_top_speed;
    ask_arrival:
        JOIN(0x8010C7DC, 2);
        CALL(has_arrived(self), 0x8010C7E4, 2);
        if (v0 == 0) goto anchor_check;
        BLOCK(0x8010C7EC, 6);
        {
            const u8 life = self->lifecycle_byte();  // read ahead of the store at +0, as the block's count has it
            self->kind_active_byte() = kind_active_2;
            self->lifecycle_byte() = life + 1;
        }
        goto leave;

        // ---- after every body ----
    anchor_check:
        BLOCK(0x8010C804, 4);
        v1 = current->state_pair();
        v0 = kind_active_2;
        if (v1 == state_pair_1_5) goto in_state_pair;
        BLOCK(0x8010C814, 4);
        self->kind_active_byte() = u8(v0);
        self->lifecycle_byte() = Life::ended;
        goto leave;
    in_state_pair:
        BLOCK(0x8010C824, 5);
        if (self->state_byte() < first_flight_step_state) goto leave;
        BLOCK(0x8010C838, 5);
        if ((self->flag_bits() & FlightFlag::mirrored_pitch) == 0) goto plain_pitch;
        BLOCK(0x8010C84C, 3);
        v0 = halves->pitch();
        angle = mirror_pitch - v0;
        goto pitch_chosen;
    plain_pitch:
        BLOCK(0x8010C858, 1);
        angle = halves->pitch();
    pitch_chosen:
        JOIN(0x8010C85C, 4);
        if (halves->homing_flag() != 0) goto homing_flight;

        // The free flight: along the pitch and the factors +0x48 and +0x4C, with the contact check.
        BLOCK(0x8010C86C, 4);
        angle = s16(angle);
        CALL(resident_sin(angle), 0x8010C87C, 10);
        v1 = self->speed();
        v0 = mul(v0, v1) << 4;
        self->fine_y() += v0;
        CALL(resident_cos(angle), 0x8010C8A4, 20);
        v1 = self->speed();
        h = mul(v0, v1) >> 4;
        v0 = self->factor_x();
        v0 = mul(h, v0);
        self->fine_x() += v0;
        v0 = self->factor_z();
        a1 = mul(h, v0);
        self->fine_z() += a1;
        CALL(resident_8004766C(self, a1), 0x8010C8F4, 2);
        RUN(0x8010C8FC, 0x8010C938, check_contact());
        if (!passed()) goto leave;
        RUN(0x8010C940, 0x8010C958, mark_hit());
        BLOCK(0x8010C96C, 2);
        goto leave;

        // The flight home: steered by the homing heading, with no contact check.
    homing_flight:
        BLOCK(0x8010C974, 4);
        angle = s16(angle);
        CALL(resident_sin(angle), 0x8010C984, 10);
        v1 = self->speed();
        v0 = mul(v0, v1) << 4;
        self->fine_y() += v0;
        CALL(resident_cos(angle), 0x8010C9AC, 7);
        v1 = self->speed();
        h = mul(v0, v1) >> 4;
        if (s32(h) >= 0) goto h_positive;
        BLOCK(0x8010C9C8, 1);
        h = -s32(h);
    h_positive:
        JOIN(0x8010C9CC, 3);
        a0 = halves->homing_heading();
        CALL(resident_cos(a0), 0x8010C9D8, 9);
        v0 = mul(v0, h) >> 4;
        self->fine_x() += v0;
        a0 = halves->homing_heading();
        CALL(resident_sin(a0), 0x8010C9FC, 6);
        v0 = mul(v0, h) >> 4;
        self->fine_z() -= v0;
    leave:
        JOIN(0x8010CA14, 10);
        return frame.ret();
    }
}

/// The driver: the set-up once, then a run a call, and in lifecycles 2 and 3 the end: object_end_flag and
/// resident_8007A624.
Answer drive() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ReturningObject> self{s0};
    constexpr Ref<Halves60> halves{s1};
    constexpr Int life{v1}, flag{v0};
    constexpr Ref<Record> scratchpad{v1};

    STORES(0x8010D73C, 0x8010D744, 0x8010D748, 0x8010D79C, 0x8010D7AC, 0x8010D7B4, 0x8010D7B8, 0x8010D7BC, 0x8010D7C0,
           0x8010D7DC, 0x8010D810);
    ROUTINE(0x8010D738, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        v0 = 1;
        halves = self + halves_60;
        if (life == v0) goto run;
        BLOCK(0x8010D75C, 3);
        v0 = s32(life) < 2;
        if (v0 == 0) goto late_life;
        BLOCK(0x8010D768, 2);
        if (life == Life::set_up) goto set_up;
        BLOCK(0x8010D770, 2);
        goto leave;
    late_life:
        BLOCK(0x8010D778, 3);
        v0 = s32(life) < 4;
        scratchpad = ::scratchpad;
        if (v0 == 0) goto leave;
        BLOCK(0x8010D784, 2);
        flag = 1;
        goto end;

    set_up:
        BLOCK(0x8010D78C, 2);
        CALL(common_object_set_up(self), 0x8010D794, 19);
        halves->launch_direction() = self->heading();
        ++self->lifecycle_byte();
        halves->mode() = 0;
        halves->pitch() = 0;
        halves->half_6C() = 0;
        self->kind_active_byte() = kind_active_2;
        v1 = self->variant();
        v0 = variant_byte76_table[v1];
        halves->speed_step() = v0;
    run:
        JOIN(0x8010D7E0, 2);
        CALL(resident_8007778C(self), 0x8010D7E8, 2);
        CALL(state_routine(self), 0x8010D7F0, 4);
        if (self->variant() == 0) goto leave;
        BLOCK(0x8010D800, 2);
        CALL(resident_80051844(self), 0x8010D808, 2);
        goto leave;

    end:
        BLOCK(0x8010D810, 3);
        object_end_flag = u16(flag);
        CALL(resident_8007A624(self), 0x8010D81C);
    leave:
        BLOCK(0x8010D81C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::returning_object

BODY(stage_h, func_8010C448, stage_h::returning_object::state_routine_body());
BODY(stage_h, func_8010D738, stage_h::returning_object::drive());
