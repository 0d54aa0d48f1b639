// The main actor in the power of another actor: held, hurled down, set free, or sprung into the air.
// Where a sub-state does not end by itself, that actor moves it on.
#include "overlays/stage-a/main-actor/player.h"

namespace stage_a_player {
namespace {

// Carries out one pass of the sub-state that the actor is in while another actor controls it. The
// entry routine dispatches through a table, and most handlers answer with a sequel that tells it
// what shared work remains: none, a closing call, or the spring's sounds and pose followed by that
// same call. Set-up handlers advance the sub-state themselves so that their work is done once,
// while others repeat until a hit or the end of an animation. Flying, being set free and springing
// up end by writing a new state for the actor.
constexpr int sub_states = 17;

constexpr Table<Address> sub_state_cases{0x80109508};

constexpr Ref<Player> self{s1};

/// What the routine does after a sub-state's own work.
enum Sequel { nothing_more, end_of_move, spring_up };

Answer be_seized() {
    constexpr int long_recovery = 90, held_draw_flags = 0x82;

    SECTION(0x80112C30) {
        // Contact is cleared here, and the flight later takes a nonzero contact as having hit the
        // ground.
        self->contact() = 0;
        self->byte_146() = 0;
        self->jump_phase() = JumpPhase::none;
        // Advancing the sub-state keeps this set-up from running again on the next pass.
        ++self->sub_state();
        CALL(resident_80054198(self), 0x80112C30, 2);
        CALL(resident_80053D90(self), 0x80112C38, 4);
        CALL(resident_object_change_state(self, pose_113, 4), 0x80112C48, 2);
        CALL(resident_8006625C(self), 0x80112C50, 6);
        self->timer_172() = long_recovery;
        // The bits are added to the field, so the other draw flags stay as they were.
        self->flags_0D() |= held_draw_flags;
        return done(nothing_more);
    }
}

// Sets the speeds and advances the sub-state. The caller runs straight on into fly, so the first
// flight move happens on this same pass.
Answer be_hurled() {
    constexpr int forward_speed = 0x3000, downward_speed = 0x1000;

    SECTION(0x80112C80) {
        CALL(resident_80054198(self), 0x80112C80, 2);
        CALL(resident_800551C4(self), 0x80112C88, 11);
        self->speed() = forward_speed;
        self->vertical_speed() = downward_speed;
        self->jump_phase() = JumpPhase::falling;
        ++self->sub_state();
        return done();
    }
}

/// Straight on until it hits a surface of kind 1 or 2 with bit 15 set, or the ground, which counts as a hit from its
/// own heading.
Answer fly() {
    constexpr int knocked_down = 2;  // a state of the struck actor
    constexpr Int step_x{s0}, surface{v0}, kind{v1};

    SECTION(0x80112CB4) {
        CALL(run_motion_step(self), 0x80112CB4, 3);
        CALL(resident_cos(self->heading()), 0x80112CC0, 7);
        // The x step must be kept before the sine call, which overwrites v0. With a cosine of 4096
        // and a speed of 0x3000, the product shifted by 4 is 48 << 16, or 48 units a pass.
        step_x = mul(v0, self->speed()) >> 4;
        CALL(resident_sin(self->heading()), 0x80112CDC, 19);
        self->fine_x() += step_x;
        // Multiplying by 256 brings this to the same scale as the x and z steps: 0x1000 becomes 16
        // << 16, which is 16 units downward a pass.
        self->fine_y() += self->vertical_speed() * 256;
        self->fine_z() -= mul(v0, self->speed()) >> 4;
        CALL(resident_80055D5C(self), 0x80112D28, 2);
        CALL(resident_800551C4(self), 0x80112D30, 2);
        CALL(resident_8005444C(self), 0x80112D38, 5);
        surface = self->surface_flags();
        kind = surface & Surface::kind_mask;
        // A surface of kind 1 or 2 without the event bit does not end the flight by itself. The
        // contact test below still applies to it.
        if (surface & Surface::has_event) {
            BLOCK(0x80112D4C, 3);
            if (kind == Surface::kind_1) goto come_down;
            BLOCK(0x80112D58, 2);
            if (kind == Surface::kind_2) goto come_down;
        }
        BLOCK(0x80112D60, 4);
        if (!self->contact()) return done(nothing_more);
    come_down:
        BLOCK(0x80112D70, 1);
        JOIN(0x80112D74, 13);
        self->main_state() = Life::state_2;
        self->state() = knocked_down;
        self->flags() = untouchable;
        self->sub_state() = 0;
        self->step() = 0;
        self->jump_phase() = JumpPhase::none;
        self->timer_172() = usual_recovery;
        // The blow's direction is stored as a byte made from the heading, in the event field,
        // while the state is set to knocked down.
        self->event() = to_byte_angle(self->heading());
        return done(nothing_more);
    }
}

// Leaves the actor in state_0 with its roll and jump phase cleared and a recovery time during
// which its flags are set to untouchable.
Answer be_set_free() {
    SECTION(0x80112DB8) {
        self->code_61() = 0;
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x80112DB8, 6);
        self->jump_phase() = JumpPhase::none;
        self->rotation_z() = 0;
        CALL(resident_80054DAC(self, pose_2, 0), 0x80112DD0, 9);
        self->flags() = untouchable;
        self->timer_172() = usual_recovery;
        set_state(self, state_0, 0);
        self->step() = 0;
        return done(end_of_move);
    }
}

// Shared by both ways of springing up. It leaves state and vertical speed alone, so the callers
// set state_23 themselves before calling it.
void start_rising() {
    self->sub_state() = 1;
    self->step() = 0;
    self->jump_phase() = JumpPhase::rising;
    self->fall_speed() = 0;
}

/// With the jump button down it goes higher.
Answer bounce_off() {
    constexpr int jump_boost = 256, dashing_boost = 2560;
    constexpr Int jump_held{v0}, boost{v1};

    SECTION(0x80112E00) {
        CALL(resident_80055F48(self, 0), 0x80112E00, 3);
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x80112E0C, 9);
        self->state() = state_23;
        self->rotation_z() = 0;
        start_rising();
        CALL(resident_80055844(), 0x80112E30, 2);
        if (jump_held) {
            BLOCK(0x80112E38, 4);
            boost = self->fast_mode() ? dashing_boost : jump_boost;
            PASS(0x80112E48, 3, boost == dashing_boost);
            PASS(0x80112E54, 3, boost != dashing_boost);
            JOIN(0x80112E60, 2);
            // Up is negative, so subtracting strengthens the jump. The boost is 256 normally and
            // 2560 in fast mode, and it applies only if the call just above answered nonzero.
            self->vertical_speed() -= boost;
        }
        JOIN(0x80112E68, 3);
        return done(spring_up);
    }
}

Answer crouch() {
    SECTION(0x80112E80) {
        CALL(resident_80055E28(self, 1), 0x80112E80, 2);
        CALL(resident_80055D5C(self), 0x80112E88, 3);
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x80112E94, 5);
        self->rotation_z() = 0;
        CALL(resident_object_change_state(self, pose_22, 3), 0x80112EA8, 2);
        CALL(resident_800551C4(self), 0x80112EB0, 3);
        CALL(resident_80056C00(self, 1), 0x80112EBC, 5);
        // The crouch is started once. This handler makes the closing call itself and therefore
        // answers nothing_more, so that the caller does not repeat it.
        ++self->sub_state();
        return done(nothing_more);
    }
}

Answer await_spring() {
    constexpr int animation_ended = 1;

    SECTION(0x80112EDC) {
        CALL(resident_80055E28(self, 1), 0x80112EDC, 2);
        CALL(resident_80055D5C(self), 0x80112EE4, 3);
        CALL(resident_80056C00(self, 1), 0x80112EF0, 2);
        CALL(run_motion_step(self), 0x80112EF8, 4);
        // Until the motion step answers 1, each pass ends with the closing call alone and the
        // sub-state stays the same.
        if (v0 != animation_ended) return done(end_of_move);
        BLOCK(0x80112F08, 9);
        self->state() = state_23;
        start_rising();
        return done(spring_up);
    }
}

// Common to the bounce and the spring after a crouch. It relies on self still being in its
// register, and the caller makes the closing call afterward.
Answer show_spring() {
    constexpr int spring_sound = 15, jump_cry = 37;

    SECTION(0x80112F2C) {
        JOIN(0x80112F2C, 2);
        CALL(play_sound(spring_sound, 0, 0), 0x80112F34, 4);
        CALL(play_sound(jump_cry, 0, 0), 0x80112F44, 4);
        CALL(resident_object_change_state(self, pose_18, 4), 0x80112F54, 4);
        CALL(resident_800538E0(self, self->position(), 0), 0x80112F64, 1);
        return done();
    }
}

Answer captured() {
    constexpr Int sub_state{v1};

    ROUTINE(0x80112BCC, 10) {
        medium_frame.open();
        self = a0;
        // The table has entries for 0 to 16 only, so a larger sub-state must leave before the
        // lookup.
        if ((sub_state = self->sub_state()) >= sub_states) goto finish;
        BLOCK(0x80112BF4, 7);
        JUMP(sub_state_cases[sub_state])
        CASE(0x80112C10, 8) RUN(0x80112C30, 0x80112C50, be_seized());
        CASE(0x80112C68, 2) {
            CALL(run_motion_step(self), 0x80112C70, 2);
            // Goes straight to the end because this case sets no sequel, and the tests after the
            // table would read a verdict that does not belong to it.
            goto finish;
        }
        CASE(0x80112C78, 2) {
            RUN(0x80112C80, 0x80112C88, be_hurled());
            ENTRY(0x80112CAC, 2);
            RUN(0x80112CB4, 0x80112D74, fly());
        }
        ALSO(0x80112CAC);
        CASE(0x80112DA8, 4) RUN(0x80112DB8, 0x80112DD0, be_set_free());
        CASE(0x80112DF4, 3) RUN(0x80112E00, 0x80112E68, bounce_off());
        CASE(0x80112E74, 3) RUN(0x80112E80, 0x80112EBC, crouch());
        CASE(0x80112ED0, 3) RUN(0x80112EDC, 0x80112F08, await_spring());
        ALSO(0x80112F70);
        END_JUMP_WITH_WORD

        if (verdict() == nothing_more) goto finish;
        // spring_up does this extra work and then shares the call below with end_of_move.
        if (verdict() == spring_up) RUN(0x80112F2C, 0x80112F64, show_spring());
        JOIN(0x80112F68, 2);
        CALL(resident_800551C4(self), 0x80112F70);
    finish:
        BLOCK(0x80112F70, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_80112BCC, stage_a_player::captured());
