// The bobbing actor's motion, one sub-state a frame: the bob, the reaction to contact, the push by the main actor
// and the swing of its parts back to rest.
#include "overlays/stage-d/bobbing-actor/bobbing_actor.h"

namespace stage_d::bobbing_actor {
namespace {

constexpr u32 handler_count = 9;
constexpr Table<u32> sub_state_handlers{0x80109EA0};
constexpr u16 decay_phase_step = 136, idle_phase_step = 51;
constexpr s16 idle_phase_base_step = 34, parent_copy_rise = 60;
constexpr s32 contact_sound = 146, contact_sound_a1 = 4, push_sound = 151;
constexpr s16 push_sound_countdown = 10;
constexpr u8 push_from_168 = 3;  // from this value of the main actor's byte +0x168 on, contact becomes a push
constexpr u32 value_6 = 6;
constexpr s32 push_factor_offset = 2;
constexpr s16 swing_damping = 10, swing_drive = 30, driven_below = 150, swings_on_from = 140;

constexpr Ref<BobbingActor> self{s1};
constexpr Ref<MainActor> main{s2};
constexpr Ref<BobbingParent> parent_record{s0};
constexpr Ref<PushBox> box{v1};
constexpr Int tilt{v1}, swing{v1}, angle{a0}, next_angle{a1};

/// After the sine of the bob's phase has come back in v0: the height, and the parent record's copy of the place.
void finish_height() {
    self->y() = self->base_height() + (mul(v0, self->bob_amplitude()) >> 12);
    parent_record->actor_x() = self->x();
    parent_record->raised_actor_y() = self->y() + parent_copy_rise;
    parent_record->actor_z() = self->z();
}

/// Parts 0 and 1 take the angle, parts 2 and 3 (-3 × the angle) >> 1.
void turn_parts(s16 angle_0_1) {
    self->part(0)->angle_0C() = angle_0_1;
    self->part(1)->angle_0C() = angle_0_1;
    const s16 angle_2_3 = (-3 * s32(angle_0_1)) >> 1;
    self->part(2)->angle_0C() = angle_2_3;
    self->part(3)->angle_0C() = angle_2_3;
}

/// One unit of the push along the heading: the sine or cosine in v0, times 6 and the main actor's byte +0x168 less 2.
s32 push_step() { return mul(s32(u32(v0) * value_6), s32(main->byte_168()) - push_factor_offset) >> 12; }

Answer motion() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80135414, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        v1 = self->sub_state();
        if (!(u32(v1) < handler_count)) goto end;
        BLOCK(0x80135444, 7);
        JUMP(sub_state_handlers[v1])
        ALSO(0x80135460);
        ALSO(0x801354E4);
        ALSO(0x80135594);
        ALSO(0x801355CC);
        ALSO(0x8013578C);
        ALSO(0x801357A8);
        ALSO(0x80135B18);
        ALSO(0x80135B40);
        ALSO(0x80135D4C);
        END_JUMP_WITH_WORD

        // Settling: the bob decays, and the actor idles once it has.
        BLOCK(0x80135460, 4);
        if (self->contact_flag_29() != 0) goto contact_start;
        BLOCK(0x80135470, 4);
        v0 = SubState::idle;
        if (self->bob_amplitude() != 0) goto settle_decay;
        BLOCK(0x80135480, 1);
        self->sub_state() = v0;
    settle_decay:
        JOIN(0x80135484, 5);
        if (!(u32(self->variant()) < bobbing_variants)) goto end;
        BLOCK(0x80135498, 4);
        if (self->bob_amplitude() <= 0) goto settle_flat;
        BLOCK(0x801354A8, 9);
        self->bob_phase() = self->bob_phase() + decay_phase_step;
        v0 = self->bob_amplitude() - 1;
        self->bob_amplitude() = v0;
        if (s16(v0) > 0) goto height;
        BLOCK(0x801354CC, 4);
        self->parent_record()->mode() = still;
        self->bob_amplitude() = 0;
        goto height;
    settle_flat:
        BLOCK(0x801354DC, 2);
        self->bob_amplitude() = 0;
        goto height;

        // Idling: the amplitude is the cosine of +0x42 >> 7, and +0x42 moves on by 34 + (random >> 9).
        BLOCK(0x801354E4, 4);
        if (self->contact_flag_29() != 0) goto contact_start;
        BLOCK(0x801354F4, 4);
        if (self->hold_flag() == 0) goto idle_bob;
        BLOCK(0x80135504, 2);
        self->hold_flag() = 0;
        goto height;
    idle_bob:
        BLOCK(0x8013550C, 5);
        self->bob_phase() = self->bob_phase() + idle_phase_step;
        CALL(resident_cos(self->idle_phase()), 0x80135520, 3);
        self->bob_amplitude() = s32(v0) >> 7;
        CALL(resident_rand(), 0x8013552C, 5);
        self->idle_phase() = self->idle_phase() + idle_phase_base_step + (s32(v0) >> 9);
    height:
        JOIN(0x80135540, 4);
        parent_record = self->parent_record();
        CALL(resident_sin(s16(self->bob_phase())), 0x80135550, 17);
        finish_height();
        goto end;

    contact_start:
        BLOCK(0x80135594, 11);
        self->parent_record()->mode() = touched;
        self->bob_phase() = fresh_phase;
        self->bob_amplitude() = fresh_amplitude;
        CALL(resident_80074590(contact_sound, contact_sound_a1, 0), 0x801355C0, 3);
        self->sound_countdown() = 0;
        self->sub_state() = contact;

        // Contact: the bob decays while the parts follow the main actor's +0x58, until its byte +0x168 starts a push or
        // contact ends.
        JOIN(0x801355CC, 5);
        if (!(u32(self->variant()) < bobbing_variants)) goto contact_bobbed;
        BLOCK(0x801355E0, 4);
        if (self->bob_amplitude() <= 0) goto contact_flat;
        BLOCK(0x801355F0, 9);
        self->bob_phase() = self->bob_phase() + decay_phase_step;
        v0 = self->bob_amplitude() - 1;
        self->bob_amplitude() = v0;
        if (s16(v0) > 0) goto contact_height;
        BLOCK(0x80135614, 4);
        self->parent_record()->mode() = still;
        self->bob_amplitude() = 0;
        goto contact_height;
    contact_flat:
        BLOCK(0x80135624, 1);
        self->bob_amplitude() = 0;
    contact_height:
        JOIN(0x80135628, 4);
        parent_record = self->parent_record();
        CALL(resident_sin(s16(self->bob_phase())), 0x80135638, 15);
        finish_height();
    contact_bobbed:
        JOIN(0x80135674, 4);
        if (self->contact_flag_29() != 0) goto still_in_contact;
        BLOCK(0x80135684, 2);
        self->sub_state() = release;
        goto end;
    still_in_contact:
        BLOCK(0x8013568C, 6);
        self->swing_velocity() = main->half_44();
        if (!(u32(self->variant()) < variants_with_parts)) goto contact_push_check;
        BLOCK(0x801356A4, 4);
        tilt = main->angle_58();
        if (main->byte_147() == 0) goto contact_tilt;
        BLOCK(0x801356B4, 3);
        tilt = -s32(tilt);
    contact_tilt:
        JOIN(0x801356C0, 16);
        turn_parts(tilt);
    contact_push_check:
        JOIN(0x80135700, 5);
        if (main->byte_168() < push_from_168) goto end;
        BLOCK(0x80135714, 2);
        self->sub_state() = push_start;
        goto end;

        BLOCK(0x8013578C, 7);
        self->parent_record()->mode() = pushed;
        self->sub_state() = push;
        self->copy_58() = main->angle_58();

        // Push: in the plus or minus direction by the main actor's byte +0x147 and the variant, within the box.
        JOIN(0x801357A8, 6);
        self->copy_58() = main->angle_58();
        if (self->contact_flag_29() != 0) goto still_pushed;
        BLOCK(0x801357C0, 2);
        self->sub_state() = release;
        goto end;
    still_pushed:
        BLOCK(0x801357C8, 6);
        self->swing_velocity() = main->half_44();
        v1 = main->byte_147();
        a0 = self->variant();
        if (v1 == 0) goto byte_147_zero;
        BLOCK(0x801357E0, 3);
        if (a0 != 1) goto push_minus;
        BLOCK(0x801357EC, 2);
        goto push_plus;
    byte_147_zero:
        BLOCK(0x801357F4, 2);
        if (a0 != 0) goto push_minus;
    push_plus:
        BLOCK(0x801357FC, 7);
        CALL(resident_cos(self->heading()), 0x80135818, 14);
        {
            const s32 step = push_step();  // the main actor's +0x168 is read before the place
            self->x() = self->x() + step;
        }
        CALL(resident_sin(self->heading()), 0x80135850, 12);
        {
            const s32 step = push_step();  // the main actor's +0x168 is read before the place
            self->z() = self->z() + step;
        }
        self->bob_phase() = main->angle_58();
        goto clamp;
    push_minus:
        BLOCK(0x80135880, 6);
        CALL(resident_cos(self->heading()), 0x80135898, 14);
        {
            const s32 step = push_step();  // the main actor's +0x168 is read before the place
            self->x() = self->x() - step;
        }
        CALL(resident_sin(self->heading()), 0x801358D0, 16);
        {
            const s32 step = push_step();  // the main actor's +0x168 is read before the place
            self->z() = self->z() - step;
        }
        self->bob_phase() = -s32(main->angle_58());
    clamp:
        JOIN(0x80135910, 8);
        box = push_boxes[self->variant()].address;
        if (self->x() < box->x_min()) goto x_low;
        BLOCK(0x80135930, 4);
        if (!(self->x() > box->x_max())) goto z_check;
        BLOCK(0x80135940, 2);
        self->x() = box->x_max();
        goto z_check;
    x_low:
        BLOCK(0x80135948, 1);
        self->x() = box->x_min();
    z_check:
        JOIN(0x8013594C, 6);
        if (self->z() < box->z_min()) goto z_low;
        BLOCK(0x80135964, 4);
        if (!(self->z() > box->z_max())) goto push_end_check;
        BLOCK(0x80135974, 2);
        self->z() = box->z_max();
        goto push_end_check;
    z_low:
        BLOCK(0x8013597C, 1);
        self->z() = box->z_min();
    push_end_check:
        // The push ends when the main actor's +0x168 is 2 or less, but the rest of this frame still runs.
        JOIN(0x80135980, 5);
        if (main->byte_168() >= push_from_168) goto push_tilt_check;
        BLOCK(0x80135994, 5);
        self->parent_record()->mode() = touched;
        self->sub_state() = contact;
    push_tilt_check:
        JOIN(0x801359A8, 4);
        if (!(u32(self->variant()) < variants_with_parts)) goto push_bob;
        BLOCK(0x801359B8, 4);
        tilt = main->angle_58();
        if (main->byte_147() == 0) goto push_tilt;
        BLOCK(0x801359C8, 3);
        tilt = -s32(tilt);
    push_tilt:
        JOIN(0x801359D4, 43);
        turn_parts(tilt);
    push_bob:
        JOIN(0x80135A80, 7);
        self->bob_amplitude() = fresh_amplitude;
        parent_record = self->parent_record();
        CALL(resident_sin(s16(self->bob_phase())), 0x80135A9C, 16);
        finish_height();
        JOIN(0x80135ADC, 7);
        v0 = self->sound_countdown() - 1;
        self->sound_countdown() = v0;
        if (s16(v0) >= 0) goto end;
        BLOCK(0x80135AF8, 6);
        self->sound_countdown() = push_sound_countdown;
        CALL(resident_80074590(push_sound, 0, 0), 0x80135B10, 2);
        goto end;

        // Release, then the swing back: the parts' angle swings back to 0, damped, until it crosses 0 slowly.
        BLOCK(0x80135B18, 6);
        self->sub_state() = swing_back;
        if (main->byte_147() == 0) goto swing_back;
        BLOCK(0x80135B30, 4);
        self->swing_velocity() = -s32(self->swing_velocity());
    swing_back:
        JOIN(0x80135B40, 5);
        if (!(u32(self->variant()) < bobbing_variants)) goto swing_bobbed;
        BLOCK(0x80135B54, 4);
        if (self->bob_amplitude() <= 0) goto swing_flat;
        BLOCK(0x80135B64, 9);
        self->bob_phase() = self->bob_phase() + decay_phase_step;
        v0 = self->bob_amplitude() - 1;
        self->bob_amplitude() = v0;
        if (s16(v0) > 0) goto swing_height;
        BLOCK(0x80135B88, 4);
        self->parent_record()->mode() = still;
        self->bob_amplitude() = 0;
        goto swing_height;
    swing_flat:
        BLOCK(0x80135B98, 1);
        self->bob_amplitude() = 0;
    swing_height:
        JOIN(0x80135B9C, 4);
        parent_record = self->parent_record();
        CALL(resident_sin(s16(self->bob_phase())), 0x80135BAC, 15);
        finish_height();
    swing_bobbed:
        JOIN(0x80135BE8, 4);
        if (self->contact_flag_29() == 0) goto damp;
        BLOCK(0x80135BF8, 2);
        self->sub_state() = contact_start;
        goto end;
    damp:
        BLOCK(0x80135C00, 4);
        swing = self->swing_velocity();
        if (s32(swing) <= 0) goto damp_up;
        BLOCK(0x80135C10, 4);
        swing = swing - swing_damping;
        if (s16(swing) >= 0) goto masked;
        BLOCK(0x80135C20, 2);
        swing = 0;
        goto masked;
    damp_up:
        BLOCK(0x80135C28, 4);
        swing = swing + swing_damping;
        if (s16(swing) <= 0) goto masked;
        BLOCK(0x80135C38, 1);
        swing = 0;
    masked:
        // A variant without parts still reads the angle through the word +0xC0.
        JOIN(0x80135C3C, 9);
        angle = u16(self->part(0)->angle_0C()) & 0xFFF;
        next_angle = swing + angle;
        if (s32(angle) <= half_turn) goto low_side;
        BLOCK(0x80135C60, 4);
        if (s16(next_angle) >= full_turn) goto stop_test;
        BLOCK(0x80135C70, 3);
        if (s16(swing) >= driven_below) goto store;
        BLOCK(0x80135C7C, 2);
        swing = swing + swing_drive;
        goto store;
    low_side:
        BLOCK(0x80135C84, 4);
        if (s16(next_angle) <= 0) goto stop_test;
        BLOCK(0x80135C94, 3);
        if (s16(swing) < -(driven_below - 1)) goto store;
        BLOCK(0x80135CA0, 2);
        swing = swing - swing_drive;
        goto store;
    stop_test:
        BLOCK(0x80135CA8, 4);
        v0 = s16(swing);
        if (s32(v0) >= 0) goto magnitude;
        BLOCK(0x80135CB8, 1);
        v0 = 0 - v0;
    magnitude:
        JOIN(0x80135CBC, 4);
        if (s32(v0) >= swings_on_from) goto store;
        BLOCK(0x80135CCC, 3);
        next_angle = 0;
        swing = 0;
        self->sub_state() = settle;
    store:
        JOIN(0x80135CD8, 5);
        self->swing_velocity() = swing;
        if (!(u32(self->variant()) < variants_with_parts)) goto end;
        BLOCK(0x80135CEC, 24);
        turn_parts(next_angle);

    end:
        JOIN(0x80135D4C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::bobbing_actor

BODY(stage_d, func_80135414, stage_d::bobbing_actor::motion());
