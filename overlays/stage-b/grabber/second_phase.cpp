// The grabber's second phase: the fall state, which hands it back to the swoop, the launch state, which ends it, and
// the hold state; and the turn toward the scratchpad angle and the vertical-move set-up.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

/// The sub-state byte of the second-phase routines: 0 set-up, 1 running.
enum SubState { setting_up, running };
/// The fall's phase byte.
enum FallStep { airborne, in_contact, countdown_expired };

constexpr u8 triple_fall = 5, triple_launch = 8;  // behaviour indices whose fall or launch passes a colour triple
// Pitch step and turn step are both 256, a sixteenth of a full turn of 4096, so dividing an angle
// by 256 gives a number of runs. The fall adds 16 to y a run, which makes 1600 over 100 runs.
constexpr int fall_countdown = 100, fall_speed = 16, pitch_step = 256, fall_turn_rate = 256;
// With a full turn of 4096, turns_below is -1024 and lowest_pitch is -3072. A fall that starts at
// pitch 0 and loses 256 a run first turns its heading on the fifth run, at -1280, and reaches the
// lowest pitch on the twelfth.
constexpr int turns_below = -quarter_turn, lowest_pitch = -3 * quarter_turn, airborne_second_range = 66;
// The y direction of the launch starts at -512 and gains 48 a run: it first turns positive after
// 11 runs, at 16, and reaches 4096 exactly after 96. The cap holds it there from the next run on.
constexpr int launch_speed = 4096, launch_direction_y = -512, direction_y_step = 48, direction_y_cap = 4096;
constexpr int launch_pitch_step = 384, speed_5120 = 5120;

constexpr Frame small_frame{24, 16, s0, ra};

/// Hands resident_80077E20 the colour triple of the variant.
Call pass_triple(Ptr<Grabber> self) {
    return is_enlarged(self) ? resident_80077E20(self, 255, 0, 119) : resident_80077E20(self, 129, 128, 128);
}

/// Settles the side byte, and sets +0x40 to the turn still to go, in frames of 256 (sixteenths of a turn).
/// The caller has loaded the target heading into a0 and the reference heading into a1.
Answer measure_turn(Ref<Grabber> self) {
    constexpr Int turn_answer{v0};

    SECTION(0x8012E360) {
        CALL(resident_turn_direction(a0, a1, 1), 0x8012E360, 4);
        // A zero answer sets the side byte and any other answer clears it.
        self->side() = !turn_answer;
        JOIN(0x8012E370, 28);
        // Both angles are wrapped in the actor itself before they are compared. Their difference
        // then lies between -4095 and 4095, so adding one full turn is enough to make it
        // non-negative.
        const s32 target = self->target_heading() &= angle_mask;
        const s32 heading = self->heading() &= angle_mask;
        // The distance is measured in the direction in which the heading will move. With target
        // 512 and heading 3584, a positive turn step gives -3072, corrected to 1024, which is 4
        // frames; a negative step gives 3072, which is 12.
        if ((self->countdown() = self->turn_step() > 0 ? target - heading : heading - target) < 0) {
            self->countdown() += full_turn;
        }
        // The division drops the remainder: a distance of 1000 becomes 3 frames, which turn the
        // heading by 768.
        self->countdown() = self->countdown() / fall_turn_rate;
        // Wrapping the pitch lets settle() carry on in the same sense: -3072 becomes 1024, and
        // four steps of -256 bring it to 0. Left negative, it would meet the test for 0 or less at
        // once and jump there.
        self->pitch() &= angle_mask;
        return done();
    }
}

/// Hands it back to the active state, at the swoop's sub-state 6, with a vertical move toward its height mark.
Answer hand_back(Ref<Grabber> self) {
    SECTION(0x8012E61C) {
        CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 8), 0x8012E61C, 7);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        CALL(routine::set_ranges(self, unchanged, second_range_40, extra_range_60), 0x8012E638, 19);
        self->speed() = speed_5120;
        self->direction_y() = toward_minus_y;
        // The sub-state is passed along with the behaviour, so the swoop resumes at its return and
        // skips the turn, the lift and the dive.
        enter(self, Behaviour::swooping, Swoop::returning);
        self->main_state() = MainState::active;
        self->byte_0D() = 0;
        self->half_78() = false;
        self->move_phase() = 0;
        // With the bit cleared, start() makes its resident_800331D8 call again in a later fall.
        self->flags_1B() &= ~called_800331D8;
        // This is the distance in y that the move has to cover: a y of 500 and a mark of 200 give
        // 300.
        self->countdown() = self->y() - self->height_mark();
        return done();
    }
}

namespace falling {

/// The flags word of a run of phases 1 and 2: the pitch is back at 0, no turning frames are left, or both.
enum FlagBit { pitch_done = 1, turn_done = 2, both_done = 3 };

// The helpers of this namespace read the actor and the flags word from these two registers without
// being passed either, so fall() has to set both before it calls them.
constexpr Ref<Grabber> self{s1};
constexpr Int flags_word{s0};

// Set-up probes 50 further than the airborne runs do, so a grabber that is already close starts in
// contact and skips the airborne phase.
s16 set_up_probe_distance() { return self->reach_66() + 50; }
s16 probe_distance() { return self->reach_66(); }
s16 phase_1_probe_distance() { return self->second_and_extra_range() - self->second_range(); }

/// Answers whether there is contact.
Answer test_contact(s16 (*distance)()) {
    constexpr Int answer{v0};

    SECTION(0x8012E190) {
        // Contact flags that are already set answer at once. The distance comes as a function, so
        // it is worked out only when the probe is really made.
        if (self->contact_flags()) return done(true);
        CALL(resident_80049250(self, 0, distance()), 0x8012E190, 4);
        // Only an answer of exactly 1 counts as contact; other non-zero values do not.
        return done(answer == 1);
    }
}

// Both ways into the airborne phase, from set-up and from lost contact, go through this, so they
// get the same ranges.
Call set_airborne_ranges() { return routine::set_ranges(self, unchanged, airborne_second_range, extra_range_90); }

void start_turning(s32 draw) {
    // The lowest bit of the draw picks the sense: an odd draw turns by +256 a run, an even one by
    // -256. measure_turn() later reads the sign to know which way round to measure.
    self->turn_step() = draw & 1 ? fall_turn_rate : -fall_turn_rate;
    self->rate() = 128;
}

Answer start() {
    constexpr Int gate{v0};

    SECTION(0x8012E0E4) {
        BLOCK(0x8012E0E4, 8);
        // The gate is read before the fields are cleared and guards only the call with id_145; the
        // rest of the set-up runs either way.
        gate = self->gate();
        self->direction_byte() = 0;
        self->hold_mark() = HoldMark::none;
        if (gate) CALL(resident_80074590(CallCode::id_145, 0, 0), 0x8012E104);
        BLOCK(0x8012E104, 9);
        // The bit records that the call has been made, so a fall that starts with the bit still
        // set does not repeat it. hand_back(), set_up_launch() and clear_marks() take it away.
        if (!(self->flags_1B() & called_800331D8)) {
            CALL(resident_800331D8(self, self->word_C8(), -50, 0), 0x8012E128, 4);
            self->flags_1B() |= called_800331D8;
        }
        JOIN(0x8012E138, 12);
        self->counter() = fall_countdown;
        ++self->sub_state();
        // Only a positive pitch is wrapped, so 4352 becomes 256. A negative one stays as it is,
        // because the airborne tests against -1024 and -3072 could never be met by a wrapped
        // value.
        if (self->pitch() > 0) self->pitch() &= angle_mask;
        CALL(resident_8004766C(self), 0x8012E168, 10);
        RUN(0x8012E190, 0x8012E190, test_contact(set_up_probe_distance));
        if (passed()) {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_5, 4), 0x8012E1A8, 5);
            self->rate() = 0;
            // No turn is planned on this path: with a countdown of 0, settle() reports the turn as
            // done on its first run and leaves the heading alone.
            self->countdown() = 0;
            self->move_phase() = in_contact;
        } else {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_6, 0), 0x8012E1C8, 6);
            self->move_phase() = airborne;
            CALL(set_airborne_ranges(), 0x8012E1E0, 2);
            CALL(resident_rand(), 0x8012E1E8, 7);
            start_turning(v0);
        }
        JOIN(0x8012E204, 8);
        self->direction_y() = fall_speed;
        if (self->behaviour_index() != triple_fall) return done();
        // Both arms make the same call, since pass_triple() tests the size itself. They differ
        // only in the address and count given to CALL.
        if (is_enlarged(self)) {
            CALL(pass_triple(self), 0x8012E23C, 2);
        } else {
            CALL(pass_triple(self), 0x8012E254, 2);
        }
        return done();
    }
}

Answer plan_turn() {
    SECTION(0x8012E340) {
        CALL(resident_80049760(self), 0x8012E340, 8);
        // measure_turn() takes its headings from a0 and a1, so both are loaded before it runs. The
        // reference heading is also kept in the actor, where run_step() reads it on later runs.
        a1 = ref_heading;
        self->heading_copy() = a1;
        a0 = self->target_heading();
        RUN(0x8012E360, 0x8012E370, measure_turn(self));
        return done();
    }
}

/// Phase 0: drops until there is contact or the countdown runs out; when both come in one run, the second counts.
Answer run_airborne() {
    SECTION(0x8012E2CC) {
        BLOCK(0x8012E2CC, 21);
        // The clamp can sit inside this test because a pitch at or below -3072 is also below
        // -1024. Once at the limit, each run takes it to -3328 and this puts it back to -3072.
        if (self->pitch() < turns_below) {
            self->heading() += self->turn_step();
            if (self->pitch() <= lowest_pitch) self->pitch() = lowest_pitch;
        }
        RUN(0x8012E320, 0x8012E320, test_contact(probe_distance));
        if (passed()) {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_5, 4), 0x8012E338, 2);
            // The turn is planned at the moment of contact, since from the next run on it is
            // settle() that moves the heading, and it needs the countdown in frames.
            RUN(0x8012E340, 0x8012E370, plan_turn());
            self->rate() = 0;
            ++self->move_phase();
        }
        JOIN(0x8012E3F4, 7);
        // This comes after the contact branch on purpose of order: it overwrites the phase set
        // there and plans the turn afresh. Angles that were wrapped a moment ago pass through the
        // masks unchanged.
        if (--self->counter() == 0) {
            RUN(0x8012E418, 0x8012E448, plan_turn());
            self->move_phase() = countdown_expired;
        }
        return done();
    }
}

/// Brings the pitch back to 0 and runs the turn out.
Answer settle() {
    SECTION(0x8012E5BC) {
        BLOCK(0x8012E5BC, 4);
        // run_step() has already taken 256 off, so a pitch that was 0 arrives as -256 and is put
        // back. The bit is thus earned again on each run, which it must be because fall() clears
        // the flags word every time.
        if (self->pitch() <= 0) {
            BLOCK(0x8012E5CC, 2);
            self->pitch() = 0;
            flags_word |= pitch_done;
        }
        JOIN(0x8012E5D4, 13);
        // The done bit comes on the run after the last step: a countdown of 3 gives three turning
        // runs, and the fourth sets the bit.
        if (const s16 frames = self->countdown()) {
            self->countdown() = frames - 1;
            self->heading() += self->turn_step();
        } else {
            flags_word |= turn_done;
        }
        return done();
    }
}

/// Phase 1: counts the countdown out, and goes back to phase 0 if contact is lost. Answers whether it may finish.
Answer run_in_contact() {
    SECTION(0x8012E4C4) {
        RUN(0x8012E4C4, 0x8012E4DC, settle());
        JOIN(0x8012E510, 18);
        // The counter goes on from where the airborne phase left it. Contact with 70 left means 70
        // more runs before the finish is possible, and then both bits must be set in the same run.
        if (const s16 frames = self->counter()) {
            self->counter() = frames - 1;
        } else if (flags_word == both_done) {
            return done(true);
        }
        // While the finish is not reached, contact is tested on every run. The answer of this
        // routine means "may finish", not "in contact", so both outcomes below answer false.
        RUN(0x8012E564, 0x8012E564, test_contact(phase_1_probe_distance));
        if (passed()) return done(false);
        CALL(routine::start_sequence(self, SequenceIndex::sequence_6, 0), 0x8012E57C, 5);
        CALL(set_airborne_ranges(), 0x8012E590, 2);
        CALL(resident_rand(), 0x8012E598, 9);
        start_turning(v0);
        self->move_phase() = airborne;
        return done(false);
    }
}

Answer run_step() {
    SECTION(0x8012E25C) {
        BLOCK(0x8012E25C, 5);
        // Pitch and y change in all three phases before the phase is looked at, so the contact
        // tests work on the new position. The phase routines then correct the pitch where it has
        // gone past its limit.
        self->pitch() -= pitch_step;
        CALL(resident_8004766C(self), 0x8012E270, 9);
        self->y() += self->direction_y();
        CALL(resident_80045CAC(self, self->half_64(), 0, self->heading_copy()), 0x8012E294, 12);
        ENTRY(0x8012E2BC, 2);
        // The airborne phase returns from here in every case. The other two reach hand_back() only
        // when they are finished, and the last one makes no contact test, so it waits for the two
        // bits alone.
        SELECT(self->move_phase())
        WHEN(airborne) {
            RUN(0x8012E2CC, 0x8012E448, run_airborne());
            return done();
        }
        WHEN(in_contact) {
            RUN(0x8012E4C4, 0x8012E598, run_in_contact());
            if (!passed()) return done();
        }
        WHEN(countdown_expired) {
            RUN(0x8012E5BC, 0x8012E5D4, settle());
            if (flags_word != both_done) return done();
        }
        else return done();
        BLOCK(0x8012E610, 3);
        RUN(0x8012E61C, 0x8012E638, hand_back(self));
        return done();
    }
}

Answer fall() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{s2};

    ROUTINE(0x8012E0A8, 10) {
        frame.open();
        self = a0;
        // The branch is chosen from the value read on entry, so the increment in start() takes
        // effect on the next call, not in this one.
        sub_state = self->sub_state();
        // Both completion bits have to be set within a single call, so none may be left over from
        // an earlier one.
        flags_word = 0;
        PASS(0x8012E0D0, 3, sub_state != setting_up);
        SELECT(sub_state)
        WHEN(setting_up) RUN(0x8012E0E4, 0x8012E254, start());
        WHEN(running) RUN(0x8012E25C, 0x8012E638, run_step());
        JOIN(0x8012E684, 2);
        CALL(resident_80076D68(self), 0x8012E68C, 6);
        return frame.ret();
    }
}

}  // namespace falling

constexpr Ref<Grabber> self{s0};

/// Answers the turn still to go, in sixteenths of a turn.
Answer turn_toward_reference() {
    ROUTINE(0x8012F090, 9) {
        small_frame.open();
        self = a0;
        // The two headings must be in a0 and a1 before measure_turn() runs. Besides the countdown
        // answered here, that routine changes the side byte and wraps both headings and the pitch.
        a0 = self->target_heading();
        a1 = ref_heading;
        RUN(0x8012F0B4, 0x8012F0C4, measure_turn(self));
        JOIN(0x8012F134, 5);
        return small_frame.ret(self->countdown());
    }
}

Answer set_up_vertical_move() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8012F148, 8) {
        frame.open();
        self = a0;
        s1 = 1;
        // This does the whole hand-over that ends a fall, but without any test of phase, contact
        // or completion bits.
        RUN(0x8012F168, 0x8012F184, hand_back(self));
        JOIN(0x8012F1D0, 5);
        return frame.ret();
    }
}

void clear_marks() {
    self->hold_mark() = HoldMark::none;
    self->flags_1B() &= ~called_800331D8;
}

/// Gives it a horizontal direction along its heading, its sign chosen by resident_turn_direction for the direction
/// byte, and the launch's y direction and speed.
Answer set_up_launch() {
    constexpr Int turn_answer{v0}, gate{v0};

    SECTION(0x8012E6D4) {
        BLOCK(0x8012E6D4, 10);
        {
            // Flags and gate are both read before either field is written, and the new flags are
            // built from the value read.
            const u8 flags = self->flags_1B();
            gate = self->gate();
            self->hold_mark() = HoldMark::none;
            self->flags_1B() = flags & ~called_800331D8;
        }
        if (gate) CALL(resident_80074590(CallCode::id_145, 0, 0), 0x8012E6FC);
        BLOCK(0x8012E6FC, 4);
        CALL(routine::start_sequence(self, SequenceIndex::sequence_4, 0), 0x8012E70C, 5);
        // The direction byte is an input here, so it must not be cleared before this call as the
        // set-up of the fall clears it.
        CALL(resident_turn_direction(from_byte_angle(self->direction_byte()), self->heading(), 0), 0x8012E720, 5);
        if (turn_answer) {
            CALL(resident_cos(self->heading()), 0x8012E734, 5);
            // The two arms give exactly opposite directions. The minus is applied before the
            // shift, which rounds down: for 100, -100 >> 4 is -7, while negating after the shift
            // would give -6.
            self->direction_x() = -v0 >> 4;
            CALL(resident_sin(self->heading()), 0x8012E748, 2);
            self->direction_z() = v0 >> 4;
        } else {
            CALL(resident_cos(self->heading()), 0x8012E75C, 4);
            self->direction_x() = v0 >> 4;
            CALL(resident_sin(self->heading()), 0x8012E76C, 2);
            self->direction_z() = -v0 >> 4;
        }
        JOIN(0x8012E774, 9);
        self->direction_y() = launch_direction_y;
        self->speed() = launch_speed;
        if (self->behaviour_index() == triple_launch) {
            BLOCK(0x8012E7A8, 9);
            CALL(pass_triple(self), 0x8012E7CC);
        }
        BLOCK(0x8012E7CC, 5);
        ++self->sub_state();
        return done();
    }
}

Answer run_launch() {
    constexpr Int contact{v0};

    SECTION(0x8012E7E8) {
        // The move comes before the y direction is advanced, so the first run still moves with
        // -512.
        CALL(routine::move(self, false), 0x8012E7E8, 5);
        self->pitch() += launch_pitch_step;
        CALL(resident_8004766C(self), 0x8012E7FC, 4);
        CALL(resident_800495DC(self, 90, 90), 0x8012E80C, 9);
        // Contact ends the state whether or not the gate is set; the gate only decides on the two
        // calls. The y direction is left alone on this run.
        if (contact) {
            if (self->gate()) {
                CALL(resident_80074590(CallCode::id_27, 0, 0), 0x8012E830, 2);
                CALL(resident_800315D4(self->position()), 0x8012E838, 3);
            }
            self->main_state() = MainState::end;
        } else if ((self->direction_y() += direction_y_step) > direction_y_cap) {
            BLOCK(0x8012E868, 1);
            self->direction_y() = direction_y_cap;
        }
        return done();
    }
}

Answer launch() {
    ROUTINE(0x8012E6A4, 10) {
        small_frame.open();
        self = a0;
        // A sub-state other than these two changes nothing in the actor.
        SELECT(self->sub_state())
        WHEN(setting_up) RUN(0x8012E6D4, 0x8012E7CC, set_up_launch());
        WHEN(running) RUN(0x8012E7E8, 0x8012E868, run_launch());
        else BLOCK(0x8012E6CC, 2);
        JOIN(0x8012E86C, 4);
        return small_frame.ret();
    }
}

/// It never leaves this state by itself.
Answer hold_state() {
    ROUTINE(0x8012F1E4, 8) {
        small_frame.open();
        self = a0;
        // Set-up does not return early: the same call goes on to the half_78 test below. The
        // id_145 call is made here without looking at the gate.
        if (self->sub_state() == setting_up) {
            CALL(resident_80074590(CallCode::id_145, 0, 0), 0x8012F210, 8);
            clear_marks();
            CALL(routine::start_sequence(self, SequenceIndex::sequence_3, 0), 0x8012F230, 7);
            CALL(resident_80026100(is_enlarged(self) ? 12 : 6), 0x8012F24C, 5);
            CALL(routine::set_ranges(self, unchanged, 20, extra_range_60), 0x8012F260, 4);
            ++self->sub_state();
        }
        JOIN(0x8012F270, 4);
        // A set half_78 suppresses the call for as long as it lasts; this routine only reads it,
        // and hand_back() clears it.
        if (!self->half_78()) {
            BLOCK(0x8012F280, 2);
            CALL(resident_80076D68(self), 0x8012F288);
        }
        BLOCK(0x8012F288, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012E0A8, grabber::falling::fall());
BODY(stage_b, func_8012E6A4, grabber::launch());
BODY(stage_b, func_8012F090, grabber::turn_toward_reference());
BODY(stage_b, func_8012F148, grabber::set_up_vertical_move());
BODY(stage_b, func_8012F1E4, grabber::hold_state());
