// The catcher's behaviour routine: its set-up, its active state with variant 4's ride, jump, high launch and final
// flight, and its outcome phase.
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

/// Variant 4's states +0x05 in the active state.
enum Variant4State { riding, jumping, high_launch, final_flight };
// Used by both the re-hold and the closing block: sub-state 0 does the one-time start and moves on
// to 1, which repeats on later runs. check_outcome and hand_back put it back to 0.
enum SubState { sub_state_0, sub_state_1 };

constexpr u8 kind_13 = 13;
/// The state +0x05 that the hand-back at the end of the re-hold gives, whatever the variant.
constexpr u8 hand_back_state = 2;
constexpr int frame_counter_start = 30, re_hold_frames = 16, re_hold_speed = 512, high_launch_speed = -30720;
constexpr int call_135 = 135, call_132 = 132, call_134 = 134;

// Variant 4's z decides its throttle mode and its launches.
constexpr int bit_1_below_z = 14400, ramp_first_z = 12001, ramp_last_z = 12156, launch_below_z = 11100;
constexpr int ramp_speed = 0x2E00, ramp_ground_value = 256, ramp_launch = 4096, low_z_launch = 8192;

/// Bits of speed_control_second_kind's mode: bit 0 halves the input step and makes the base 0 in place of -32, bit 1
/// enables the input step.
enum SpeedControlMode { no_bits = 0, bit_0 = 1, bit_1 = 2 };

constexpr Table<u32> set_up_cases{0x8010A0D8}, outcome_phase_cases{0x8010A0F0};
constexpr int variant_count = 5, outcome_phase_count = 12;

// The steps below take no catcher argument but read it from s0, so behave() must load s0 before it
// runs one of them.
constexpr Ref<Catcher> self{s0};

// ---- set-up ----

void place_kind_13_record(Ptr<Catcher> kind_13_record) {
    kind_13_record->behaviour() = state_machine_behaviour;
    kind_13_record->kind() = kind_13;
    kind_13_record->variant() = 0;
    kind_13_record->byte_46() = 1;  // the kind-13 actor's facing request
    copy_position(kind_13_record, self);
    kind_13_record->parent() = nullptr;
    kind_13_record->word_14() = nullptr;
    clear_halves_54_to_58(kind_13_record);
}

Call set_up_by_index(int index) { return resident_80051B70(self, set_up_argument, ids[index]); }

Call clear_2A_and_call_80041194() {
    self->byte_2A() = 0;
    return resident_80041194(self, stage_objects::half_86_less_84(self), 0, 0);
}

/// Answers false when resident_80051B70 answers nonzero.
Answer set_up_variant() {
    // `answer` is another name for v0, the register that a call's result comes back in, so each
    // test of it has to follow its call directly, before anything else writes v0.
    constexpr Int answer{v0}, variant{v1};

    SECTION(0x8012BD88) {
        // A variant of 5 or more must not index the table. It gets no set-up of its own, but the
        // answer true still lets set_up() finish.
        if ((variant = self->variant()) >= variant_count) return done(true);
        JUMP(set_up_cases[variant])
        CASE(0x8012BD88, 4) CALL(set_up_by_index(3), 0x8012BDAC);
        CASE(0x8012BD98, 5) {
            CALL(set_up_by_index(2), 0x8012BDAC, 9);
            if (answer) return done(false);
            CALL(clear_2A_and_call_80041194(), 0x8012BDD0, 2);
        }
        CASE(0x8012BDD8, 5) {
            CALL(set_up_by_index(0), 0x8012BDEC, 9);
            if (answer) return done(false);
            CALL(clear_2A_and_call_80041194(), 0x8012BE10, 2);
            CALL(resident_rand(), 0x8012BE18, 5);
            // The random part is 0 to 31, so the countdown starts between 30 and 61.
            // run_id_sequence counts it down to 0 before it sends the first id.
            self->countdown() = (v0 & 31) + 30;
            self->id_sequence_position() = 0;
        }
        CASE(0x8012BE2C, 5) {
            CALL(set_up_by_index(0), 0x8012BE40, 11);
            if (answer) return done(false);
            // The sign follows the rule for the direction byte: direction 0 gives 5376, direction
            // 1 gives -5376.
            self->speed() = self->direction() ? -approach_speed : approach_speed;
            self->byte_46() = 1;
        }
        CASE(0x8012BE6C, 5) {
            CALL(set_up_by_index(3), 0x8012BE80, 3);
            if (answer) return done(false);
            // Variant 4's riding state runs the fall step alone while this is not 0. From 30 that
            // takes 30 runs, and the 31st is the first to reach ride_step.
            self->frame_counter() = frame_counter_start;
        }
        END_JUMP
        return done(true);
    }
}

void end_set_up() {
    self->kind_active_byte() = ActorFlag::bit_0x01;
    ++self->main_state();
    self->ground_contact() = 0;
    self->outcome() = 0;
    self->angle_byte() = 0;
    self->flag_byte_5E() = 0;
    self->byte_BF() = false;
    self->spin_angle() = 0;
    self->ground_value() = 0;
    self->pitch_angle() = 0;
    self->throttle_flag() = false;
    self->ground_step_speed() = 0;
    self->press_counter_6C() = 0;
    // Variant 4's hold distance stays as the record has it. hold_step takes 4 off it on each run,
    // and once it is no longer above 0 places the main actor at the catcher's own position.
    if (self->variant() != Variant::variant_4) reset_hold_distance(self);
}

/// While bit 0x10 of the progress half 0x800BFE56 is set, a kind-13 actor takes the place of each catcher but variant
/// 0.
Answer set_up() {
    constexpr Ref<Catcher> kind_13_record{v0};

    SECTION(0x8012BCA4) {
        BLOCK(0x8012BCA4, 12);
        if (progress_800BFE56_bit_0x10()) {
            if (self->variant() != 0) {
                // When no record can be had, nothing is placed, yet the catcher still goes to the
                // end state below. Variant 0 goes there too, without asking for a record.
                CALL(resident_actor_alloc_alt(3, 2, 0), 0x8012BCD4, 24);
                if (kind_13_record) place_kind_13_record(kind_13_record);
            }
            self->main_state() = MainState::end;
            return done();
        }
        BLOCK(0x8012BD38, 20);
        // The four ranges.
        self->reach() = 100;
        self->second_range_82() = 200;
        self->lower_height_term() = 128;
        self->upper_height_term() = 256;
        // The speed and byte_46 have to be cleared before set_up_variant(), because one of its
        // cases gives both their own values and a later clear would wipe them.
        self->speed() = 0;
        self->byte_46() = 0;
        RUN(0x8012BD88, 0x8012BE80, set_up_variant());
        // The main state has not been advanced at this point, so after a refused set-up it does
        // not move on to the active state here.
        if (!passed()) return done();
        JOIN(0x8012BE8C, 23);
        end_set_up();
        return done();
    }
}

// ---- variant 4 ----

bool call_134_is_due() {
    // Reads the global frame counter, not the catcher's field of the same name. The call is due
    // when the count is a multiple of 20: 40 / 20 * 20 gives 40 again, while 41 also gives 40 and
    // fails.
    constexpr u32 period = 20;
    const u32 count = frame_counter;
    return count == divide_unsigned_by<period>(count) * period;
}

/// A launch by d: the speed goes up by d, but to no more than 0, and the vertical speed becomes the speed less d.
void launch_by(int d, s16 speed) {
    // Moves from riding to jumping. `speed` holds the value from before the launch, which the
    // vertical speed needs because self->speed() is overwritten first. With d = 4096 and speed
    // -12000, the speed becomes -7904 and the vertical speed -16096, where negative is upward;
    // with d = 8192 and speed -3000, the sum 5192 is cut to 0 and the vertical speed is -11192.
    ++self->state();
    self->speed() = min(s16(speed + d), 0);
    self->vertical_speed() = speed - d;
    self->ground_value() = 0;
    self->byte_BF() = true;
}

// The low-z launch is tested first and needs no particular speed. The ramp launch also asks for a
// speed of at least 11776 either way and a ground value of at least 256.
void launch_where_due() {
    const s16 z = self->z();
    if (z < launch_below_z) {
        launch_by(low_z_launch, self->speed());
        return;
    }
    const s16 speed = self->speed();
    if (abs(speed) >= ramp_speed && is_between(z, ramp_first_z, ramp_last_z)
        && self->ground_value() >= ramp_ground_value) {
        launch_by(ramp_launch, speed);
    }
}

Answer ride_step() {
    SECTION(0x8012BF9C) {
        BLOCK(0x8012BF9C, 16);
        if (call_134_is_due()) CALL(resident_80074590(call_134, 0, 0), 0x8012BFDC);
        BLOCK(0x8012BFDC, 9);
        CALL(routine::speed_control_second_kind(self, self->z() < bit_1_below_z ? bit_1 : no_bits), 0x8012C008, 2);
        CALL(routine::hold_step(self), 0x8012C010, 19);
        // Comes after hold_step because the fall step within it works on the ground-contact byte,
        // which active_state() clears at the end of each frame.
        if (self->ground_contact() && effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012C08C);
        BLOCK(0x8012C08C, 11);
        // hold_step makes this same check, but the outcome code stays set until the end of the
        // frame. One that fired there fires here again, repeats the same let-go and keeps the
        // launch test from running.
        RUN(0x8012C0B8, 0x8012C114, check_outcome(self));
        if (passed()) {
            BLOCK(0x8012C124, 18);
            let_go_of_main_actor();
            JOIN(0x8012C16C, 6);
            main_actor->byte_2B() = angle_byte_of(self);
        } else {
            BLOCK(0x8012C184, 22);
            if (self->kind_active_byte() == ActorFlag::bit_0x01) launch_where_due();
        }
        return done();
    }
}

// Lasts one run, since it sets the next state itself. The final flight adds 384 to the vertical
// speed on each run, so -30720 reaches 0 after 80 runs; from the 81st the catcher comes down and
// gains forward speed.
void start_high_launch() {
    progress_800BF821 = true;
    self->byte_BF() = true;
    ++record_800E8008->byte_03();  // main_actor +0x18B
    self->vertical_speed() = high_launch_speed;
    self->direction() = true;
    self->speed() = 0;
    self->state() = final_flight;
}

Answer variant_4_step() {
    constexpr Address end_of_frame = 0x8012C2FC;
    constexpr Var<s16> counted{v0};

    SECTION(0x8012BF44) {
        BLOCK(0x8012BF44, 14);
        // Overrides the false that active_state() has just written, so a variant 4 frame ends with
        // resident_80077E7C instead of the tested resident_8007778C.
        self->frame_flag() = true;
        SELECT(self->state())
        WHEN(riding) {
            counted = self->frame_counter();
            if (counted == 0) {
                RUN(0x8012BF9C, 0x8012C184, ride_step());
            } else {
                self->frame_counter() = counted - 1;
                CALL(routine::fall_step(self), 0x8012C260, 2);
            }
        }
        WHEN(jumping) {
            CALL(routine::speed_control_second_kind(self, bit_0 | bit_1), 0x8012C274, 3);
            return leave_to_callee(routine::airborne_step(self, false), end_of_frame);
        }
        WHEN(high_launch) {
            BLOCK(0x8012C280, 26);
            start_high_launch();
            CALL(emit_effect_1282(self), 0x8012C2E8, 2);
        }
        WHEN(final_flight) return leave_to_callee(routine::airborne_step(self, true), end_of_frame);
        return done();
    }
}

Answer active_state() {
    constexpr Int test_answer{v0};

    SECTION(0x8012BEE8) {
        BLOCK(0x8012BEE8, 12);
        self->frame_flag() = false;
        SELECT(self->variant())
        WHEN(0, 1, Variant::variant_2) CALL(routine::grab(self), 0x8012BF2C, 2);
        WHEN(Variant::charge_and_hold) {
            BLOCK(0x8012BF34, 2);
            CALL(routine::charge_and_hold(self), 0x8012BF3C, 2);
        }
        WHEN(Variant::variant_4) RUN(0x8012BF44, 0x8012C2E8, variant_4_step());
        BLOCK(0x8012C2FC, 8);
        // These are cleared after the variant's routine has used them, not before it, so a value
        // written between two runs still counts in the next one.
        self->flag_byte_5E() = 0;
        self->outcome() = 0;
        self->ground_contact() = 0;
        if (self->frame_flag() == 1) {
            CALL(resident_80077E7C(self), 0x8012C31C, 2);
        } else {
            CALL(resident_8007778C(self), 0x8012C32C, 2);
            if (!test_answer) return done();
        }
        CALL(resident_800517F8(self), 0x8012C33C, 2);
        return done();
    }
}

// ---- the outcome phase ----

void start_re_hold() {
    self->kind_active_byte() = ActorFlag::flag_0x02 | ActorFlag::flag_0x04;
    // At three quarters of a turn the sine is -1 and the cosine 0, so the hold distance points
    // straight up, towards smaller y. With the distance taken from the two heights below, a main
    // actor above the catcher starts the re-hold at about its own height.
    self->pitch_angle() = full_turn - quarter_turn;
    self->spin_angle() = 0;
    self->sub_state() = sub_state_1;
    self->hold_distance() = abs(main_actor->y() - self->y());
    const s16 speed = main_actor->speed();
    // A main actor at rest has no sign to go by, so its byte +0x147 decides the direction instead.
    const bool negative = speed ? speed < 0 : main_actor->byte_147() != 0;
    self->speed() = negative ? -re_hold_speed : re_hold_speed;
    self->direction() = negative;
    self->frame_counter() = 0;
}

Call hand_back() {
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->main_state() = MainState::active;
    // For variants 0 to 2 this number is the grab machine's holding state; for variant 4 it
    // selects the high launch.
    self->state() = hand_back_state;
    self->sub_state() = 0;
    take_over_main_actor(Caught::re_hold_end);
    main_actor->byte_144() = 0;
    main_actor->byte_78() = false;
    return resident_object_change_state(main_actor, 2, 4);
}

/// The re-hold: holds the main actor again, and after 16 runs hands the catcher back to the active state.
Answer re_hold() {
    SECTION(0x8012C3A4) {
        // hold_step places the main actor by the heading, so it is brought level with the angle on
        // each run.
        self->heading() = self->angle();
        SELECT(self->sub_state())
        WHEN(sub_state_0) {
            BLOCK(0x8012C3A4, 32);
            start_re_hold();
        }
        WHEN(sub_state_1) {
        }
        else return done();
        BLOCK(0x8012C43C, 10);
        // The old count is compared before it goes up. The first run compares 0 and the 17th
        // compares 16, so the hand-back comes on the 17th, and that run still does the speed
        // control and the hold step below.
        if (self->frame_counter()++ >= re_hold_frames) CALL(hand_back(), 0x8012C49C);
        BLOCK(0x8012C49C, 2);
        CALL(routine::speed_control_first_kind(self), 0x8012C4A4, 2);
        CALL(routine::hold_step(self), 0x8012C4AC, 13);
        if (call_134_is_due()) CALL(resident_80074590(call_134, 0, 0), 0x8012C4F0, 2);
        return done();
    }
}

/// The closing block: the turn, the effect, and a child unless the outcome phase is in state 3 or the variant's low two
/// bits are 0; then the fade step.
Answer close() {
    constexpr u8 variant_bits = 3;
    constexpr Int step{v0};

    SECTION(0x8012C54C) {
        step = self->sub_state();
        if (step > sub_state_1) return done();
        if (step == sub_state_0) {
            CALL(resident_turn_direction(from_byte_angle(self->angle_byte()), self->angle(), 0), 0x8012C54C, 14);
            self->direction() = v0;
            ++self->sub_state();
            CALL(emit_effect_1286(self), 0x8012C584, 15);
            // Variants 0 and 4 have both low bits clear and get no child; variants 1, 2 and 3 get
            // one in state 2.
            if (self->state() == OutcomePhase::state_3 || !(self->variant() & variant_bits)) {
                CALL(resident_80074590(call_135, 0, 0), 0x8012C5E0);
            } else {
                CALL(
                    routine::spawn_state_machine_actor(self, self->direction(), self->state() == OutcomePhase::state_2),
                    0x8012C5D0, 4);
                CALL(resident_80074590(call_132, 0, 0), 0x8012C5E0);
            }
        }
        BLOCK(0x8012C5E0, 14);
        // Runs on the first pass as well. The catcher ends once the reduced value is 256 or less:
        // from 1024 it goes to 768, 512 and 256, and ends on the third run.
        fade_step(self);
        return done();
    }
}

Answer outcome_phase() {
    constexpr Int answer{v0}, test_answer{v0}, state{v1};

    SECTION(0x8012C344) {
        BLOCK(0x8012C344, 12);
        // A state of 12 or more would read past the table, so it goes straight to the tail, which
        // the other states reach as well.
        if ((state = self->state()) >= outcome_phase_count) goto phase_tail;
        JUMP(outcome_phase_cases[state])
        CASE(0x8012C374, 10) RUN(0x8012C3A4, 0x8012C4F0, re_hold());
        CASE(0x8012C4F8, 4) {
            CALL(resident_80080750(self, 0, 0), 0x8012C508, 4);
            if (answer) {
                self->main_state() = MainState::end;
                goto phase_tail;
            }
            // With answer 0 the closing block follows in the same run, and the state is set first
            // because close() reads it to decide on the child.
            self->state() = OutcomePhase::state_2;
            JOIN(0x8012C518, 10);
            RUN(0x8012C54C, 0x8012C5E0, close());
        }
        ALSO(0x8012C518);
        ALSO(0x8012C618);
        END_JUMP
    phase_tail:
        JOIN(0x8012C618, 2);
        CALL(resident_8007778C(self), 0x8012C620, 2);
        if (test_answer) {
            BLOCK(0x8012C628, 2);
            CALL(resident_80051844(self), 0x8012C630, 2);
        }
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};

    ROUTINE(0x8012BC40, 14) {
        frame.open();
        // s0 is loaded after frame.open(), which has to save the caller's registers before they
        // are reused.
        self = a0;
        s1 = 1, s2 = main_actor;
        SELECT(self->main_state())
        WHEN(MainState::set_up) RUN(0x8012BCA4, 0x8012BE8C, set_up());
        WHEN(MainState::active) RUN(0x8012BEE8, 0x8012C33C, active_state());
        WHEN(MainState::outcome_phase) RUN(0x8012C344, 0x8012C630, outcome_phase());
        WHEN(MainState::end) CALL(resident_8007A624(self), 0x8012C640);
        BLOCK(0x8012C640, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012BC40, catcher::behave());
