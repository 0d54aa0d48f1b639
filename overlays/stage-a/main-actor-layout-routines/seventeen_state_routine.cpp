// A behaviour routine of seventeen sub-state handlers: it sets the record up for a sequence, launches it with a fixed
// forward and vertical speed, moves it along its heading until it lands, resets it, or switches it to state 23.
#include "overlays/stage-a/main-actor-layout-routines/moved_record.h"

namespace stage_a_large_routines {
namespace {

// Each call looks up the record's sub-state in a jump table and runs one handler on the shared
// record register. Most handlers leave a Sequel as their verdict, and the end of the routine reads
// it to choose between returning at once, calling resident_800551C4 first, or running the closing
// tail before that call. Launch stores the two speeds that the flight step turns into movement,
// and a landing, the reset and the two switches write a new state into the record. A handler that
// has already called resident_800551C4 itself answers nothing_more, so that the call is not
// repeated.
constexpr int sub_states = 17;

constexpr Table<Address> sub_state_cases{0x80109508};

constexpr Ref<MovedRecord> self{s1};

/// What the routine does after a sub-state's own work.
enum Sequel { nothing_more, call_800551C4_and_end, to_closing_tail };

Answer set_up_sequence() {
    constexpr int value_90 = 90, bits_0x82 = 0x82;

    SECTION(0x80112C30) {
        // The flight step takes a nonzero flag_29 as a landing, so a value left over from earlier
        // could end the flight as soon as it starts.
        self->flag_29() = 0;
        self->landing_bounce() = 0;
        self->motion_hold() = MotionHold::none;
        ++self->sub_state();
        CALL(resident_80054198(self), 0x80112C30, 2);
        CALL(resident_80053D90(self), 0x80112C38, 4);
        CALL(resident_object_change_state(self, object_state_113, 4), 0x80112C48, 2);
        CALL(resident_8006625C(self), 0x80112C50, 6);
        self->half_172() = value_90;
        // ORed in so that the other bits stay: 0x01 becomes 0x83.
        self->byte_0D() |= bits_0x82;
        return done(nothing_more);
    }
}

// Gives no sequel of its own, because the flight step follows in the same call and supplies the
// verdict. The speeds must be stored before that step reads them.
Answer launch() {
    constexpr int forward_speed = 0x3000, vertical_launch_speed = 0x1000;

    SECTION(0x80112C80) {
        CALL(resident_80054198(self), 0x80112C80, 2);
        CALL(resident_800551C4(self), 0x80112C88, 11);
        self->speed() = forward_speed;
        self->vertical_speed() = vertical_launch_speed;
        self->motion_hold() = MotionHold::state_change;
        ++self->sub_state();
        return done();
    }
}

/// The flight step: it lands where the flag word h has bit 15 set and kind 1 or 2, or else where flag_29 is nonzero.
Answer flight_step() {
    constexpr int landing_state = 2;  // the state that a landing leaves
    constexpr Int cosine_term{s0}, h{v0}, kind{v1};

    SECTION(0x80112CB4) {
        CALL(resident_80076D68(self), 0x80112CB4, 3);
        CALL(resident_cos(self->heading()), 0x80112CC0, 7);
        // The term waits in s0 because the answer of resident_sin replaces the cosine in v0. With
        // a cosine of 4096 and the launch speed 0x3000, the shift by 4 leaves 0x300000, against
        // 0x1000 * 256 = 0x100000 for the vertical part.
        cosine_term = mul(v0, self->speed()) >> 4;
        CALL(resident_sin(self->heading()), 0x80112CDC, 19);
        self->fine_x() += cosine_term;
        self->fine_y() += self->vertical_speed() * 256;
        self->fine_z() -= mul(v0, self->speed()) >> 4;
        CALL(resident_80055D5C(self), 0x80112D28, 2);
        CALL(resident_800551C4(self), 0x80112D30, 2);
        CALL(resident_8005444C(self), 0x80112D38, 5);
        h = self->surface_flags();
        kind = h & Surface::kind_mask;
        // Bit 15 must be set and the four kind bits must equal 1 or 2 exactly: 0x8100 and 0x8200
        // land, while 0x8300 and 0x0100 go on to the flag_29 test.
        if (h & Surface::bit_0x8000) {
            BLOCK(0x80112D4C, 3);
            if (kind == Surface::kind_1) goto land;
            BLOCK(0x80112D58, 2);
            if (kind == Surface::kind_2) goto land;
        }
        BLOCK(0x80112D60, 4);
        if (!self->flag_29()) return done(nothing_more);
    land:
        BLOCK(0x80112D70, 1);
        JOIN(0x80112D74, 13);
        // The record leaves this flight with its state, sub-state, vertical state and motion hold
        // all rewritten together; a field left out would carry its flight value into state 2.
        self->main_state() = Life::state_2;
        self->state() = landing_state;
        self->flags() = bits_0x01_and_0x02;
        self->sub_state() = 0;
        self->vertical_state() = 0;
        self->motion_hold() = MotionHold::none;
        self->half_172() = hand_over_172;
        self->byte_2B() = to_byte_angle(self->heading());
        return done(nothing_more);
    }
}

// Puts the record back to state 0, sub-state 0. It does not call resident_800551C4 itself, so it
// asks for that call through its sequel.
Answer reset() {
    constexpr int value_2 = 2;

    SECTION(0x80112DB8) {
        self->byte_61() = 0;
        self->landing_bounce() = 0;
        CALL(resident_80053D90(self), 0x80112DB8, 6);
        self->motion_hold() = MotionHold::none;
        self->half_58() = 0;
        CALL(resident_80054DAC(self, value_2, 0), 0x80112DD0, 9);
        self->flags() = bits_0x01_and_0x02;
        self->half_172() = hand_over_172;
        set_state(self, state_0, 0);
        self->vertical_state() = 0;
        return done(call_800551C4_and_end);
    }
}

// The part that both switches to state 23 have in common. It does not write the state, so each
// caller sets that first.
void enter_sub_state_1() {
    self->sub_state() = 1;
    self->vertical_state() = 0;
    self->motion_hold() = MotionHold::suspended;
    self->half_50() = 0;
}

/// The switch to state 23 with a vertical-speed cut, whose size +0x165 selects.
Answer switch_with_speed_cut() {
    constexpr int small_cut = 256, large_cut = 2560;
    constexpr Int v{v0}, cut{v1};

    SECTION(0x80112E00) {
        CALL(resident_80055F48(self, 0), 0x80112E00, 3);
        self->landing_bounce() = 0;
        CALL(resident_80053D90(self), 0x80112E0C, 9);
        self->state() = state_23;
        self->half_58() = 0;
        enter_sub_state_1();
        // The answer comes back in v0 and decides whether there is any cut, so it has to be tested
        // before another call replaces it.
        CALL(resident_80055844(), 0x80112E30, 2);
        if (v) {
            BLOCK(0x80112E38, 4);
            // A nonzero byte_165 selects the cut ten times as large: a vertical speed of 4096
            // drops to 1536 with it and to 3840 without.
            cut = self->byte_165() ? large_cut : small_cut;
            PASS(0x80112E48, 3, cut == large_cut);
            PASS(0x80112E54, 3, cut != large_cut);
            JOIN(0x80112E60, 2);
            self->vertical_speed() -= cut;
        }
        JOIN(0x80112E68, 3);
        return done(to_closing_tail);
    }
}

Answer advance() {
    SECTION(0x80112E80) {
        CALL(resident_80055E28(self, 1), 0x80112E80, 2);
        CALL(resident_80055D5C(self), 0x80112E88, 3);
        self->landing_bounce() = 0;
        CALL(resident_80053D90(self), 0x80112E94, 5);
        self->half_58() = 0;
        CALL(resident_object_change_state(self, object_state_22, 3), 0x80112EA8, 2);
        CALL(resident_800551C4(self), 0x80112EB0, 3);
        CALL(resident_80056C00(self, 1), 0x80112EBC, 5);
        // Raised only after the calls above, so they still see the old sub-state in the record.
        ++self->sub_state();
        return done(nothing_more);
    }
}

Answer switch_when_step_reports_1() {
    constexpr int switching_report = 1;

    SECTION(0x80112EDC) {
        CALL(resident_80055E28(self, 1), 0x80112EDC, 2);
        CALL(resident_80055D5C(self), 0x80112EE4, 3);
        CALL(resident_80056C00(self, 1), 0x80112EF0, 2);
        CALL(resident_80076D68(self), 0x80112EF8, 4);
        // v0 is the answer of resident_80076D68 just above. On anything but 1 this handler writes
        // neither state nor sub-state itself.
        if (v0 != switching_report) return done(call_800551C4_and_end);
        BLOCK(0x80112F08, 9);
        self->state() = state_23;
        enter_sub_state_1();
        return done(to_closing_tail);
    }
}

// Reached only from the two switches to state 23, after they have written the record; the routine
// then goes on to its resident_800551C4 call.
Answer closing_tail() {
    constexpr int value_15 = 15, value_37 = 37;

    SECTION(0x80112F2C) {
        JOIN(0x80112F2C, 2);
        CALL(resident_80074590(value_15, 0, 0), 0x80112F34, 4);
        CALL(resident_80074590(value_37, 0, 0), 0x80112F44, 4);
        CALL(resident_object_change_state(self, object_state_18, 4), 0x80112F54, 4);
        CALL(resident_800538E0(self, self->position(), 0), 0x80112F64, 1);
        return done();
    }
}

Answer seventeen_state_routine() {
    constexpr Int sub_state{v1};

    ROUTINE(0x80112BCC, 10) {
        medium_frame.open();
        self = a0;
        // Keeps the table index within 0 to 16; a sub-state of 17 or more skips every handler and
        // only closes the frame.
        if ((sub_state = self->sub_state()) >= sub_states) goto finish;
        BLOCK(0x80112BF4, 7);
        JUMP(sub_state_cases[sub_state])
        CASE(0x80112C10, 8) RUN(0x80112C30, 0x80112C50, set_up_sequence());
        CASE(0x80112C68, 2) {
            CALL(resident_80076D68(self), 0x80112C70, 2);
            goto finish;
        }
        CASE(0x80112C78, 2) {
            RUN(0x80112C80, 0x80112C88, launch());
            // An entry of its own, so that the flight step can be run without launching again,
            // which would reset both speeds.
            ENTRY(0x80112CAC, 2);
            RUN(0x80112CB4, 0x80112D74, flight_step());
        }
        ALSO(0x80112CAC);
        CASE(0x80112DA8, 4) RUN(0x80112DB8, 0x80112DD0, reset());
        CASE(0x80112DF4, 3) RUN(0x80112E00, 0x80112E68, switch_with_speed_cut());
        CASE(0x80112E74, 3) RUN(0x80112E80, 0x80112EBC, advance());
        CASE(0x80112ED0, 3) RUN(0x80112EDC, 0x80112F08, switch_when_step_reports_1());
        ALSO(0x80112F70);
        END_JUMP_WITH_WORD

        if (verdict() == nothing_more) goto finish;
        // The other sequel left at this point, call_800551C4_and_end, skips the tail and goes
        // straight to the shared call below.
        if (verdict() == to_closing_tail) RUN(0x80112F2C, 0x80112F64, closing_tail());
        JOIN(0x80112F68, 2);
        CALL(resident_800551C4(self), 0x80112F70);
    finish:
        BLOCK(0x80112F70, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80112BCC, stage_a_large_routines::seventeen_state_routine());
