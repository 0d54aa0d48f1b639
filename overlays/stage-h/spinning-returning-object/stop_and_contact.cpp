// The spinning returning object's stop, one step a frame, and its contact routine.
#include "overlays/stage-h/spinning-returning-object/spinning_object.h"

namespace stage_h::spinning_object {
namespace {

/// Sub-state 2 of the stop lies in code that the host runs.
constexpr Address handed_on_step = 0x8010CC08;
constexpr u16 pitch_fall = 128;
// The return pitch, by bits 1-2 of the flag bits.
constexpr u16 return_pitch_0_1 = 0xC00, return_pitch_2 = 0x980, return_pitch_3 = 0x700;

/// Takes the record in a0. Its bodies jump to each other and return through the ra that the stop body set; the
/// last sub-state slows the object and lowers its pitch until the speed turns negative or a contact cuts the stop
/// short.
Answer step_stop_body() {
    constexpr Ref<SpinningObject> self{a0};
    constexpr Ref<FieldsFrom60> from_60{a1};
    constexpr Int one{a2}, two{a3}, sub_state{v1}, pitch_choice{v1}, slowing{v0};

    STORES(0x8010CBD0, 0x8010CBE8, 0x8010CBF0, 0x8010CC04, 0x8010CC44, 0x8010CC54, 0x8010CC74, 0x8010CC84, 0x8010CC88,
           0x8010CCB0, 0x8010CCBC, 0x8010CCC0, 0x8010CCD0, 0x8010CD04, 0x8010CD10, 0x8010CD14);
    ROUTINE(0x8010CB8C, 4) {
        sub_state = self->stop_sub_state();
        one = 1;
        from_60 = self + FieldsFrom60::offset;
        if (sub_state == stop_deciding_1) goto decide;
        BLOCK(0x8010CB9C, 3);
        two = 2;
        if (sub_state >= stop_handed_on) goto later_sub_states;
        BLOCK(0x8010CBA8, 2);
        if (sub_state == stop_deciding_0) goto begin;
    back_to_the_stop_body:
        BLOCK(0x8010CBB0, 2);
        return ret();

    later_sub_states:
        BLOCK(0x8010CBB8, 2);
        slowing = stop_slowing;
        if (sub_state == two) return leave(handed_on_step);
        BLOCK(0x8010CBC0, 2);
        if (sub_state == slowing) goto slow_down;
        BLOCK(0x8010CBC8, 2);
        return ret();

        // A contact-state byte of 2 or more sets the speed 0 and the sub-state 3; below 2 the sub-state moves on, and
        // sub-state 2 is the host's.
    begin:
        BLOCK(0x8010CBD0, 6);
        self->stop_sub_state() = one;
    decide:
        ENTRY(0x8010CBD4, 5);
        {
            v0 = self->contact_state();
            const bool runs = u32(v0) < ContactState::cut_short;
            slowing = stop_slowing;
            if (runs) goto next_step;
        }
        BLOCK(0x8010CBE8, 3);
        self->speed() = 0;
        self->stop_sub_state() = slowing;
        return ret();
    next_step:
        BLOCK(0x8010CBF4, 5);
        self->stop_sub_state() = self->stop_sub_state() + 1;
        return ret();

    slow_down:
        BLOCK(0x8010CC34, 13);
        {
            const s16 speed = self->speed();
            self->speed() = speed - from_60->deceleration();
        }
        from_60->pitch() = from_60->pitch() - pitch_fall;
        if (self->contact_state() != one) goto test_end;
        BLOCK(0x8010CC68, 7);
        v0 = self->contact_countdown() - 1;
        self->contact_countdown() = v0;
        if (u16(v0) != 0) goto test_end;
        BLOCK(0x8010CC84, 2);
        self->contact_state() = ContactState::clear;
        self->contact_countdown() = two;
    test_end:
        BLOCK(0x8010CC8C, 4);
        v0 = ContactState::cut_short;
        if (self->speed() < 0) goto end_stop;
        BLOCK(0x8010CC9C, 5);
        if (self->contact_state() < ContactState::cut_short) goto back_to_the_stop_body;
    end_stop:
        BLOCK(0x8010CCB0, 12);
        self->contact_state() = v0;
        pitch_choice = self->flag_bits() >> 1 & 3;
        self->speed() = 0;
        self->stop_sub_state() = stop_deciding_0;
        ++self->state_byte();
        // The choice is always 0 to 3, so neither the final return nor the negative test below is ever taken.
        v0 = 2;
        {
            const bool flag_value_2 = pitch_choice == v0;
            v0 = pitch_choice < 3;
            if (flag_value_2) goto pitch_0x980;
        }
        BLOCK(0x8010CCE0, 2);
        {
            const bool below_3 = v0 != 0;
            v0 = 3;
            if (below_3) goto pitch_0xC00;
        }
        BLOCK(0x8010CCE8, 2);
        {
            const bool flag_value_3 = pitch_choice == v0;
            v0 = return_pitch_3;
            if (flag_value_3) goto pitch_0x700;
        }
        BLOCK(0x8010CCF0, 2);
        return ret();

    pitch_0xC00:
        BLOCK(0x8010CCF8, 2);
        v0 = return_pitch_0_1;
        if (pitch_choice < 0) goto back_to_the_stop_body;
        BLOCK(0x8010CD00, 2);
        from_60->pitch() = v0;
        return ret();
    pitch_0x980:
        BLOCK(0x8010CD08, 3);
        v0 = return_pitch_2;
        from_60->pitch() = v0;
        return ret();
    pitch_0x700:
        BLOCK(0x8010CD14, 3);
        from_60->pitch() = v0;
        return ret();
    }
}

// The effects of a contact: the last for every variant, the others with resident_80027144 in variants 4 and 5.
constexpr int extra_effect_44 = 44, extra_effect_45 = 45, extra_effect_12 = 12, contact_effect = 47;
constexpr int extra_call_a2 = 1024, extra_call_a3 = 21;
constexpr u8 extra_variants_from = 4, past_extra_variants = 6;

/// Answers 1 after a contact: a forward speed stops, the object is marked, and, but for variant 3, it is
/// handed to the driver's end. Answers 0 when it touches nothing.
Answer check_contact_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SpinningObject> self{s0};
    constexpr Int variant{v1}, activity{v1};

    STORES(0x8010CD24, 0x8010CD30, 0x8010CD54, 0x8010CD60, 0x8010CD64, 0x8010CE08, 0x8010CE0C);
    ROUTINE(0x8010CD20, 7) {
        frame.open();
        self = a0;
        CALL(touches_something(self), 0x8010CD3C, 2);
        {
            const bool touched = v0 != 0;
            v0 = 0;
            if (!touched) goto leave_frame;
        }
        BLOCK(0x8010CD44, 4);
        if (self->speed() <= 0) goto marked;
        BLOCK(0x8010CD54, 1);
        self->speed() = 0;
    marked:
        BLOCK(0x8010CD58, 7);
        variant = self->variant();
        self->activity() = end_check_activity;
        self->contact_state() = ContactState::cut_short;
        a0 = contact_effect;
        if (variant >= past_extra_variants) goto last_effect;
        BLOCK(0x8010CD74, 2);
        a0 = contact_effect;
        if (variant < extra_variants_from) goto last_effect;

        BLOCK(0x8010CD7C, 4);
        CALL(resident_80074590(extra_effect_44, 0, 0), 0x8010CD8C, 4);
        CALL(resident_80074590(extra_effect_45, 0, 0), 0x8010CD9C, 6);
        a1 = self->position();
        a0 = self->linked_record_C0(0)->word_40();  // the linked record at +0xC0
        CALL(resident_80027144(a0, self->position(), extra_call_a2, extra_call_a3), 0x8010CDB4, 4);
        CALL(resident_80074590(extra_effect_12, 0, 0), 0x8010CDC4, 1);
        a0 = contact_effect;
    last_effect:
        BLOCK(0x8010CDC8, 3);
        CALL(resident_80074590(contact_effect, 0, 0), 0x8010CDD4, 5);
        CALL(resident_80031470(2, self->position(), 0, self->heading_copy().address), 0x8010CDE8, 4);
        variant = self->variant();
        v0 = 2;
        if (variant == no_end_check_variant) goto answer_contact;
        BLOCK(0x8010CDF8, 4);
        activity = self->activity();
        v0 = 1;
        if (activity != end_check_activity) goto leave_frame;
        BLOCK(0x8010CE08, 2);
        hand_to_driver(self);
    answer_contact:
        BLOCK(0x8010CE10, 1);
        v0 = 1;
    leave_frame:
        BLOCK(0x8010CE14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::spinning_object

BODY(stage_h, func_8010CB8C, stage_h::spinning_object::step_stop_body());
BODY(stage_h, func_8010CD20, stage_h::spinning_object::check_contact_body());
