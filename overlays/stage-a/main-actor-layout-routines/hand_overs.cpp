// Two three-state hand-over routines that end by handing the record over to state 29: a turn toward a target angle, and
// a timed phase.
#include "game/compare_tree.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

// Each call runs one step of a behaviour picked by the record's sub-state, which both routines
// read once at entry. Both work through the same record register, so self must be set from a0
// before a helper runs. The first routine prepares a turn and already turns in that same call; the
// second spends one call on preparation and then counts a timer down. In both, sub-state 2 moves
// the record to state 29, setting progress_800BF80E to false after the turn and to true after the
// timed phase.
enum SubState { sub_state_0, sub_state_1, sub_state_2 };

constexpr int change_mode = 6;

constexpr Ref<MovedRecord> self{s1};
// Keeps the value from entry while the record's own sub-state moves on. By the MIPS convention v1
// does not survive calls, so it is tested before the first one.
constexpr Int sub_state{v1};

Answer start_turn() {
    SECTION(0x80112464) {
        BLOCK(0x80112464, 4);
        self->flag_181() = true;
        CALL(resident_object_change_state(self, object_state_221, change_mode), 0x80112474, 8);
        self->half_50() = 0;
        self->half_4A() = 0;
        ++self->sub_state();
        CALL(resident_80055E28(self, 0), 0x80112494, 4);
        // v0 still holds the answer of resident_80055E28, so this must come before the next call.
        // Only the lowest bit counts: 3 gives 1, 2 gives 0.
        self->side() = v0 & 1;
        CALL(resident_80054198(self), 0x801124A4, 4);
        RUN(0x801124B4, 0x801124CC, reverse_target(self, turn_target_angle, self->angle_140(), 3));
        return done();
    }
}

Answer turn_and_hand_over() {
    constexpr int value_6 = 6;  // left in byte_180 as it hands over

    ROUTINE(0x80112418, 9) {
        medium_frame.open();
        self = a0, a3 = 1;
        sub_state = self->sub_state();
        RUN(0x8011243C, 0x8011245C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(sub_state_0, sub_state_1) {
            // Preparation drops into the turn within one call. start_turn has raised the stored
            // sub-state to 1, so the next call turns without preparing again.
            if (sub_state == sub_state_0) RUN(0x80112464, 0x801124CC, start_turn());
            JOIN(0x801124D8, 7);
            RUN(0x801124F4, 0x80112508, turn_toward(self, turn_target_angle, 5));
        }
        WHEN(sub_state_2) {
            BLOCK(0x8011251C, 11);
            progress_800BF80E = false;
            self->flags() = bits_0x01_and_0x02;
            self->half_172() = hand_over_172;
            self->main_state() = Life::state_1;
            set_state(self, state_29, hand_over_sub_state);
            CALL(resident_80055D5C(self), 0x80112548, 2);
            self->byte_180() = value_6;
        }
        // This tail also runs on the call that hands over, so the vertical motion and the probe
        // step then act on a record already in state 29.
        JOIN(0x80112550, 2);
        CALL(resident_80076D68(self), 0x80112558, 3);
        CALL(vertical_motion(self, every_eighth_count), 0x80112564, 5);
        RUN(0x80112578, 0x801125C0, probe_step(self));
        JOIN(0x801125D0, 5);
        return medium_frame.ret();
    }
}

// ---- the timed hand-over ----

Answer start_timed_phase() {
    constexpr int timer_start = 28, timer_start_gate_1 = 14;
    constexpr Int timer_value{v0};

    SECTION(0x80112634) {
        BLOCK(0x80112634, 3);
        progress_800BF80E = false;
        CALL(resident_80053D90(self), 0x80112640, 5);
        // A gate byte of 1 halves the phase to 14 counts; any other value gives 28.
        timer_value = object_gate_byte == 1 ? timer_start_gate_1 : timer_start;
        PASS(0x80112654, 1, timer_value == timer_start_gate_1);
        JOIN(0x80112658, 12);
        self->timer() = timer_value;
        self->landing_bounce() = 0;
        self->motion_hold() = MotionHold::none;
        self->side() = side_flag_byte >> 4;
        ++self->sub_state();
        CALL(resident_80054198(self), 0x80112688, 6);
        self->half_50() = 0;
        self->half_4A() = 0;
        CALL(resident_object_change_state(self, object_state_219, 0), 0x801126A0, 4);
        RUN(0x801126B0, 0x801126B4, apply_speed_sign(self, 5));
        self->vertical_state() = fall;
        CALL(resident_800551C4(self), 0x801126C8, 7);
        self->flag_181() = true;
        RUN(0x801126E4, 0x80112748, probe_step_took_over(self));
        if (passed()) {
            BLOCK(0x80112750, 3);
            self->y() = ground_level;
        }
        return done();
    }
}

Answer run_timed_phase() {
    SECTION(0x8011275C) {
        BLOCK(0x8011275C, 4);
        self->flags_14A() = self->side();
        CALL(resident_80076D68(self), 0x8011276C, 3);
        CALL(resident_80056B48(self, 1), 0x80112778, 2);
        CALL(resident_80055D5C(self), 0x80112780, 3);
        CALL(vertical_motion(self, every_eighth_count), 0x8011278C, 5);
        RUN(0x801127A0, 0x801127B4, enter_state_43(self));
        // The timer counts only on steps where enter_state_43 did not pass. Started at 28, it
        // reaches 0 on the 28th such step, which raises the sub-state to 2.
        IF (!passed(), AND(0x801127BC, 7, --self->timer() == 0)) {
            BLOCK(0x801127D8, 4);
            ++self->sub_state();
        }
        JOIN(0x801127E8, 2);
        CALL(resident_800551C4(self), 0x801127F0, 17);
        // Zero divides evenly too, so the step that ends the count also makes this call.
        if (modulo_by<fast_pace>(self->timer()) == 0) {
            BLOCK(0x80112834, 3);
            CALL(resident_call_51(), 0x80112840);
        }
        BLOCK(0x80112840, 5);
        RUN(0x80112854, 0x8011289C, probe_step(self));
        return done();
    }
}

Answer timed_hand_over() {
    ROUTINE(0x801125E4, 9) {
        medium_frame.open();
        self = a0, s0 = 1;
        sub_state = self->sub_state();
        RUN(0x80112608, 0x8011262C, section::pass_tree_of_three(sub_state));
        // Unlike in the turn, preparation does not run on into the next sub-state, so the timer
        // keeps its full start value until the following call.
        SELECT(sub_state)
        WHEN(sub_state_0) RUN(0x80112634, 0x80112750, start_timed_phase());
        WHEN(sub_state_1) RUN(0x8011275C, 0x8011289C, run_timed_phase());
        WHEN(sub_state_2) {
            BLOCK(0x801128AC, 4);
            RUN(0x801128BC, 0x80112904, probe_step(self));
            // The hand-over below is carried out whichever verdict the probe step gave.
            if (verdict() != no_take_over) JOIN(0x80112914, 1);
            JOIN(0x80112918, 9);
            self->flags() = bits_0x01_and_0x02;
            self->half_172() = hand_over_172;
            set_state(self, state_29, hand_over_sub_state);
            CALL(resident_80054198(self), 0x8011293C, 4);
            // The phase began under object state 219, so 221 is asked for only now; the turn asks
            // for it at its start.
            CALL(resident_object_change_state(self, object_state_221, change_mode), 0x8011294C, 4);
            progress_800BF80E = true;
            CALL(resident_800551C4(self), 0x8011295C);
        }
        BLOCK(0x8011295C, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80112418, stage_a_large_routines::turn_and_hand_over());
BODY(stage_a, func_801125E4, stage_a_large_routines::timed_hand_over());
