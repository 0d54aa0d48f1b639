// The five-state and four-state record routines: the speed follows +0x58 or +0x142, the vertical speed rises and
// moves the y position, and a final state clears the state bytes unless resident_80076D68 answers 2.
#include "overlays/stage-b/large-record-motions/speed_steps.h"

namespace stage_b_motions {
namespace {

// Codes passed to resident_object_change_state: 105 as a routine starts its vertical speed, 102 as
// vertical_speed_step moves on to the last state.
enum StateCode { code_102 = 102, code_105 = 105 };
constexpr int answer_2 = 2;  // an answer of resident_80076D68 that leaves the state bytes as they are

/// One run of the vertical speed's state; once that speed is above 0, resident_8005444C is called and +0x29 tested.
/// RUN(first, first + 0xD4, ...).
Answer vertical_speed_step(Ref<MainActor> self, s32 vertical_step) {
    // Bounds the vertical speed from above only. The callers start it at a negative value, and
    // steps of 512 or 800 carry it through zero to this cap.
    constexpr int vertical_speed_cap = 15872;

    SECTION(0x801143E0) {
        JOIN(0x801143E0, 3);
        RUN(0x801143EC, 0x801143FC, motion_calls(self, 1, 9));
        // By these additions alone, the five-state start of -9728 with step 512 reaches 0 on the
        // 19th run and 512 on the 20th; the four-state start of -8192 with step 800 first turns
        // positive on the 11th, at 608.
        if ((self->vertical_speed() += vertical_step) > vertical_speed_cap) {
            BLOCK(0x80114420, 1);
            self->vertical_speed() = vertical_speed_cap;
        }
        JOIN(0x80114424, 7);
        // Uses the speed after the step and the cap: 512 adds 131072 to fine_y, and a negative
        // speed subtracts.
        self->fine_y() += self->vertical_speed() * 256;
        // Zero still counts as not yet positive, so the end test below waits for the next run, and
        // +0x29 cannot end the state while the vertical speed is negative.
        if (self->vertical_speed() <= 0) return done();
        BLOCK(0x80114440, 4);
        // byte_07 is a latch: the step that starts the vertical speed clears it, and the first run
        // with a positive speed sets it, so byte_144 is set to 1 once and not again on later runs.
        if (self->byte_07() == 0) {
            BLOCK(0x80114450, 2);
            self->byte_144() = 1;
            self->byte_07() = 1;
        }
        JOIN(0x80114458, 2);
        CALL(resident_8005444C(self), 0x80114460, 4);
        if (!self->flag_29()) return done();
        BLOCK(0x80114470, 2);
        // Clears the 1 stored in byte_144 above, unless the byte has reached 2 or more by now.
        RUN(0x80114478, 0x8011448C, after_resident_8005314C(self));
        JOIN(0x80114490, 5);
        // Both callers keep their final state directly after this one, so adding 1 is enough to
        // reach it on the next run.
        ++self->sub_state();
        CALL(resident_80054198(self), 0x801144A4, 4);
        CALL(resident_object_change_state(self, code_102, 4), 0x801144B4, 2);
        return done();
    }
}

// ---- the five-state routine ----

namespace five_state {

// Bounds the index into state_table; a sub_state of 5 or more skips the jump and goes straight to
// the closing call.
constexpr int state_count = 5, mark_16A = 6;
constexpr Table<u32> state_table{0x80109CBC};

// The record is held in s1 here, which leaves s0 free for the value follow_142 keeps across a
// call. The shared steps take the record as a parameter, so they work with either register.
constexpr Ref<MainActor> self{s1};

// Sets up the follow record and the state bytes, then makes sure the speed is at most -4096. The
// caller clears the call counter and advances sub_state.
Answer start() {
    constexpr int follow_mode = 22, speed_at_most = -4096;
    constexpr Var<s16> speed{v0};

    SECTION(0x8011418C) {
        follow_record->mode_byte() = follow_mode;
        follow_record->half_26() = 0;
        follow_record->half_8C() = 0;
        CALL(call_130(), 0x8011418C, 2);
        CALL(resident_80053D90(self), 0x80114194, 13);
        {
            const u8 kind_active = self->kind_active_byte();  // read before the stores
            self->byte_147() = 1;
            self->byte_14A() = 1;
            self->byte_149() = 1;
            clear_bytes_145_146(self);
            // Adds 0x02 to the bits already there, unlike follow_142, which later overwrites the
            // whole byte.
            self->kind_active_byte() = kind_active | ActorFlag::flag_0x02;
        }
        CALL(resident_80054E24(self, 1, false), 0x801141C8, 5);
        speed = self->speed();
        self->vertical_speed() = 0;
        // A speed of 0 or -4000 becomes -4096, while -5000 is kept.
        if (speed > speed_at_most) {
            BLOCK(0x801141DC, 2);
            self->speed() = speed_at_most;
        }
        return done();
    }
}

/// The speed follows +0x58 until the state moves on.
Answer follow_58() {
    // The lower bound of this state. No upper bound is applied here, so a negative +0x58 can raise
    // the speed freely.
    constexpr int speed_at_least = -16384;

    SECTION(0x80114214) {
        RUN(0x80114214, 0x80114224, repeat_call_131(self));
        JOIN(0x80114228, 10);
        // A positive +0x58 drives the speed further below zero: from -4096, a steady 256 takes off
        // 1024 a run and reaches -16384 after 12 runs.
        if ((self->speed() -= 4 * self->half_58()) < speed_at_least) {
            BLOCK(0x80114250, 1);
            self->speed() = speed_at_least;
        }
        JOIN(0x80114254, 3);
        RUN(0x80114260, 0x80114270, motion_calls(self, 0, 5));
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x80114284, 3);
        CALL(resident_80056C00(self, 1), 0x80114290, 4);
        // Both tests come after the resident calls and use the values those leave: +0x29 must be
        // nonzero and the input exactly 0 before follow_142 takes over.
        IF (self->flag_29(), AND(0x801142A0, 4, self->input_or_turn() == 0)) {
            BLOCK(0x801142B0, 5);
            ++self->sub_state();
        }
        return done();
    }
}

/// The speed follows +0x142, and the vertical speed's state starts once +0x142 is above 640.
Answer follow_142() {
    // The speed stays at or below -6144 in this state however large the input is; the input has to
    // exceed 640 to leave it, so 640 itself does not.
    constexpr int speed_at_most = -6144, input_limit = 640, vertical_start = -9728, value_172 = 60;

    SECTION(0x801142E4) {
        RUN(0x801142E4, 0x801142F4, repeat_call_131(self));
        JOIN(0x801142F8, 3);
        RUN(0x80114304, 0x80114314, motion_calls(self, 0, 5));
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x80114328, 10);
        // An input of 640 adds 2560, taking -16384 to -13824; a negative input lowers the speed,
        // with no lower bound here.
        if ((self->speed() += 4 * self->input_or_turn()) > speed_at_most) {
            BLOCK(0x80114350, 2);
            self->speed() = speed_at_most;
        }
        JOIN(0x80114358, 2);
        CALL(resident_80056C00(self, 1), 0x80114360, 4);
        IF (self->flag_29(), AND(0x80114370, 5, self->input_or_turn() > input_limit)) {
            BLOCK(0x80114384, 13);
            // One value serves as both the vertical speed and the new speed. It sits in s0, a
            // register preserved across calls, because the speed is stored only after the
            // state-change call.
            s0 = vertical_start;
            self->kind_active_byte() = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
            self->half_172() = value_172;
            // Rearms the latch, so that vertical_speed_step sets byte_144 again when the vertical
            // speed turns positive.
            self->byte_07() = 0;
            self->vertical_speed() = vertical_start;
            ++self->sub_state();
            CALL(resident_object_change_state(self, code_105, 6), 0x801143B8, 2);
            self->speed() = vertical_start;
        }
        return done();
    }
}

Answer run() {
    constexpr Frame medium_frame{32, 16, s1, ra, s0};  // the shared frame, saved in another order
    constexpr int speed_step = 128, vertical_step = 512;
    constexpr Int sub_state{v1};

    STORES(0x80114120, 0x80114128, 0x8011412C, 0x80114138, 0x8011417C, 0x80114180, 0x80114188, 0x801141A8, 0x801141AC,
           0x801141B0, 0x801141B4, 0x801141B8, 0x801141C4, 0x801141D8, 0x801141E0, 0x801141E8, 0x801141F0, 0x80114210,
           0x80114224, 0x80114238, 0x80114250, 0x80114280, 0x801142C0, 0x801142E0, 0x801142F4, 0x80114324, 0x80114338,
           0x80114354, 0x80114390, 0x80114398, 0x801143A4, 0x801143A8, 0x801143B4, 0x801143BC, 0x801143CC, 0x801143DC,
           0x80114408, 0x80114420, 0x8011443C, 0x80114450, 0x80114454, 0x8011448C, 0x801144A0, 0x801144D0, 0x801144D4,
           0x801144D8, 0x801144DC);
    ROUTINE(0x8011411C, 11) {
        medium_frame.open();
        self = a0;
        // Read once for the dispatch: a state that increments the field takes effect on the next
        // run, except that the first case continues into follow_58.
        sub_state = self->sub_state();
        // Set on every run, even when sub_state is out of range; the last state clears it again
        // when it ends the motion.
        self->mark() = mark_16A;
        if (sub_state >= state_count) goto finish;
        BLOCK(0x80114148, 7);
        JUMP(state_table[sub_state])
        CASE(0x80114164, 10) {
            RUN(0x8011418C, 0x801141DC, start());
            JOIN(0x801141E4, 12);
            self->call_counter() = 0;
            ++self->sub_state();
            ENTRY(0x801141F4, 8);
            RUN(0x80114214, 0x801142B0, follow_58());
        }
        // The second table entry lands inside the first case, past start(), so state 0 does its
        // setup and a follow_58 step in one run, and state 1 does the step alone.
        ALSO(0x801141F4);
        CASE(0x801142C4, 8) RUN(0x801142E4, 0x801143B8, follow_142());
        CASE(0x801143C0, 7) {
            // Brings the negative speed up to zero and holds it there: from -9728, steps of 128
            // take 76 runs.
            if ((self->speed() += speed_step) >= 0) {
                BLOCK(0x801143DC, 1);
                self->speed() = 0;
            }
            RUN(0x801143E0, 0x801144B4, vertical_speed_step(self, vertical_step));
        }
        CASE(0x801144BC, 2) {
            CALL(resident_80076D68(self), 0x801144C4, 3);
            // While the answer is 2 nothing is changed, so the same state runs and asks again next
            // time.
            if (v0 != answer_2) {
                BLOCK(0x801144D0, 4);
                self->mark() = 0;
                set_state(self, main_state_0);
            }
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x801144E0, 2);
        CALL(resident_800551C4(self), 0x801144E8, 5);
        return medium_frame.ret();
    }
}

}  // namespace five_state

// ---- the four-state routine ----

namespace four_state {

// The values of sub_state: 0 sets up and goes on into 1, the moving state; 2 runs the vertical
// speed; 3 waits to end the motion.
enum HandlerState { state_0, state_1, state_2, state_3 };

constexpr Ref<MainActor> self{s0};

Answer start() {
    constexpr int value_2 = 2;  // added to +0x147 for +0x149 and +0x14A

    SECTION(0x80114550) {
        BLOCK(0x80114550, 3);
        CALL(call_130(), 0x8011455C, 4);
        clear_bytes_145_146(self);
        CALL(resident_80053D90(self), 0x8011456C, 4);
        CALL(resident_80054E24(self, 1, false), 0x8011457C, 8);
        {
            const s16 y = self->y();  // read before the three stores
            self->vertical_speed() = 0;
            self->half_50() = 0;
            self->byte_148() = 0;
            self->y() = y + y_step;
        }
        CALL(resident_8005444C(self), 0x8011459C, 4);
        v0 = self->input_or_turn();  // for choose_start_speed, read before +0x29 is cleared
        self->flag_29() = 0;
        // Any nonzero input gives 5120 with the input's sign. With no input, a speed of 0 gives
        // 5120 signed by the direction flag, and -300 becomes -812.
        RUN(0x801145AC, 0x801145F4,
            choose_start_speed(self, {.with_input = 5120, .at_zero_speed = 5120, .change = 512}));
        JOIN(0x801145F8, 5);
        // Must be stored before direction_flag_from_speed, which reads the field and not
        // new_speed.
        self->speed() = new_speed;
        RUN(0x8011460C, 0x80114614, direction_flag_from_speed(self));
        JOIN(0x80114618, 8);
        {
            const u8 direction_flag = self->direction_flag(),
                     old_sub_state = self->sub_state();  // both before the stores
            self->call_counter() = 0;
            // Uses the flag just derived from the new speed: 2 for a speed of zero or more, 3 for
            // a negative one.
            self->byte_149() = self->byte_14A() = direction_flag + value_2;
            self->sub_state() = old_sub_state + 1;
        }
        return done();
    }
}

/// Moves y by the speed, and takes that step back when +0x29 is 0 after resident_8005444C.
Answer move_y_by_speed() {
    constexpr Int speed{v0}, flag_29_set{a1}, y_half{v1};

    SECTION(0x801146A0) {
        y_half = self->y() + y_step;  // y is read before the speed
        speed = self->speed();
        PASS(0x801146A0, 1, speed < 0);
        JOIN(0x801146A4, 9);
        self->y() = y_half;
        // Halving comes before scaling, so an odd speed loses its lowest bit: 1024 and 1025 both
        // add 131072. The sign of the speed does not matter here.
        self->fine_y() += abs(speed) / 2 * 256u;
        CALL(resident_8005444C(self), 0x801146C8, 4);
        if (!self->flag_29()) {
            BLOCK(0x801146D8, 6);
            flag_29_set = false;
            // The step is subtracted again, not restored from a saved y, so a change the resident
            // call made to y remains. The amounts must match the step above exactly, rounding
            // included.
            y_half = self->y() - y_step;
            speed = self->speed();
            PASS(0x801146F0, 1, speed < 0);
            JOIN(0x801146F4, 9);
            self->y() = y_half;
            self->fine_y() -= abs(speed) / 2 * 256u;
        } else {
            BLOCK(0x80114718, 9);
            flag_29_set = true;
            {
                const s16 vertical_speed = self->vertical_speed();  // the multiply's first operand
                // With +0x29 set the step is kept, and the signed product of the vertical speed
                // and the speed is added to it.
                self->fine_y() += mul(vertical_speed, self->speed());
            }
        }
        JOIN(0x8011473C, 2);
        CALL(resident_80056C00(self, flag_29_set), 0x80114744, 5);
        return done();
    }
}

// With no input the speed grows by 512 away from zero; only an input of the opposite sign can slow
// it. limit_speed then holds it within 9216 either way, so 9000 becomes 9512 and then 9216.
Answer grow_speed() {
    constexpr int speed_step = 512;
    constexpr Int input{v1}, speed{v1};

    SECTION(0x80114758) {
        if ((input = self->input_or_turn()) != 0) {
            BLOCK(0x80114790, 3);
            // The shift rounds down, so an input of -3 adds -2.
            new_speed = self->speed() + (input >> 1);
        } else IF (AT(0x80114758, 4, (speed = self->speed()) == 0)) {
            BLOCK(0x80114768, 4);
            new_speed = -speed_step;
            if (!self->direction_flag()) {
                BLOCK(0x80114778, 2);
                new_speed = speed_step;
            }
        } else {
            BLOCK(0x80114780, 2);
            new_speed = speed + speed_step;
            if (speed <= 0) {
                BLOCK(0x80114788, 2);
                new_speed = speed - speed_step;
            }
        }
        JOIN(0x8011479C, 6);
        // Stored first because limit_speed tests the field, and writes it again only when it is
        // out of range.
        self->speed() = new_speed;
        RUN(0x801147B4, 0x801147C4, limit_speed(self));
        return done();
    }
}

/// The moving state. Answers whether resident_80055824 handed the record to main state 2.
Answer moving_state() {
    constexpr int bits_12_to_15 = 0xF000, value_4000 = 0x4000, vertical_start = -8192;

    SECTION(0x80114638) {
        JOIN(0x80114638, 8);
        RUN(0x80114658, 0x80114668, repeat_call_131(self));
        JOIN(0x8011466C, 3);
        RUN(0x80114678, 0x80114688, motion_calls(self, 1, 6));
        RUN(0x801146A0, 0x80114744, move_y_by_speed());
        RUN(0x80114758, 0x801147C4, grow_speed());
        JOIN(0x801147C8, 4);
        // A nonzero byte_148 takes precedence: the mark is cleared, the tests of +0x29 are skipped
        // and the state stays as it is.
        if (self->byte_148()) {
            BLOCK(0x801147D8, 2);
            self->mark() = 0;
        } else IF (AT(0x801147E0, 4, self->flag_29())) {
            BLOCK(0x801147F0, 2);
            CALL(resident_80055824(), 0x801147F8, 2);
            if (v0) {
                BLOCK(0x80114800, 3);
                self->mark() = 0;
                self->state() = main_state_2;
                // Leaves sub_state and byte_07 to the caller, which clears them at hand_back.
                return done(true);
            }
            BLOCK(0x8011480C, 5);
            // Only the top four bits count: 0x4ABC keeps the record in this state, 0x5000 starts
            // the vertical speed.
            if ((self->half_6A() & bits_12_to_15) != value_4000) {
                BLOCK(0x80114820, 9);
                self->byte_07() = 0;
                self->vertical_speed() = vertical_start;
                ++self->sub_state();
                CALL(resident_object_change_state(self, code_105, 6), 0x80114844, 2);
            }
        }
        return done(false);
    }
}

Answer run() {
    constexpr Frame medium_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr int speed_decay = 128, vertical_step = 800;
    constexpr Int sub_state{v1};

    STORES(0x80114500, 0x80114508, 0x8011450C, 0x80114560, 0x80114568, 0x80114584, 0x80114588, 0x8011458C, 0x80114598,
           0x801145A8, 0x801145F8, 0x80114610, 0x80114614, 0x80114620, 0x8011462C, 0x80114630, 0x80114634, 0x80114654,
           0x80114668, 0x801146A4, 0x801146C4, 0x801146F4, 0x80114714, 0x80114738, 0x8011479C, 0x801147C4, 0x801147DC,
           0x80114800, 0x80114808, 0x80114830, 0x80114834, 0x80114840, 0x80114898, 0x8011489C, 0x801148C8, 0x801148E0,
           0x801148FC, 0x80114910, 0x80114914, 0x8011494C, 0x80114960, 0x8011498C, 0x80114990, 0x80114994, 0x80114998);
    ROUTINE(0x801144FC, 9) {
        medium_frame.open();
        self = a0;
        sub_state = self->sub_state();
        // Loads s1 with the value the test in state 3 compares the answer with.
        if (sub_state != state_1) s1 = answer_2;
        RUN(0x80114520, 0x80114548, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(state_0, state_1) {
            if (sub_state == state_0) RUN(0x80114550, 0x80114618, start());
            RUN(0x80114638, 0x80114844, moving_state());
            if (passed()) goto hand_back;
        }
        WHEN(state_2) {
            // The size drops by 128 a run and stops at zero, so 5120 takes 40 runs and 100 goes
            // straight to 0. The sign stored comes from the direction flag.
            RUN(0x8011484C, 0x80114884, slow_by(self, speed_decay));
            if (passed()) {
                BLOCK(0x8011489C, 1);
                self->speed() = -slowed_speed;
            } else {
                BLOCK(0x80114894, 2);
                self->speed() = slowed_speed;
            }
            RUN(0x801148A0, 0x80114974, vertical_speed_step(self, vertical_step));
        }
        WHEN(state_3) {
            BLOCK(0x8011497C, 2);
            CALL(resident_80076D68(self), 0x80114984, 2);
            if (v0 != answer_2) {
                BLOCK(0x8011498C, 2);
                self->mark() = 0;
                self->state() = main_state_0;
            // Also entered from the moving state, which has already cleared the mark and stored
            // main state 2; jumping here skips the store of main state 0 but shares the clearing
            // of sub_state and byte_07.
            hand_back:
                JOIN(0x80114994, 2);
                self->sub_state() = 0;
                self->byte_07() = 0;
            }
        }
        JOIN(0x8011499C, 2);
        CALL(resident_800551C4(self), 0x801149A4, 5);
        return medium_frame.ret();
    }
}

}  // namespace four_state
}  // namespace
}  // namespace stage_b_motions

BODY(stage_b, func_8011411C, stage_b_motions::five_state::run());
BODY(stage_b, func_801144FC, stage_b_motions::four_state::run());
