// The driver of the second handler group: set-up, the handler of its state, the second mode, and the end.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

// Drives one call of a second-group object. run_second_group reads main_state once and hands
// control to set-up, the running step, the second mode or the end. Set-up acquires resources,
// resets the record, places it by the floor and advances main_state; the running step then picks a
// handler by state. The second mode reuses the same state field as an action number. These
// sections take no object parameter: they share self, which the entry routine must load first.
constexpr int set_up_a1 = 15, set_up_word = 25, resource_word = 26, action_count = 12;
constexpr Address set_up_table = 0x801416E4;
constexpr Table<u8> variant_table{0x80146DDC};  // the variant byte table: its byte becomes the ground code
// Neither table is bounded by itself: state must be below State::count (11) and an action below
// action_count (12) before the jump.
constexpr Table<u32> state_cases{0x8010A1D0}, action_cases{0x8010A200};

constexpr Routine wait_for_band{0x80134E44}, wait_and_choose{0x80132BC8}, walk{0x80132DD4}, dive{0x80132F90},
    timed_action_4{0x80134F68}, timed_action_5{0x8013500C}, shoot{0x801331A8}, lunge{0x8013342C}, leap{0x801336F0},
    surfacing{0x80133CB8}, rest{0x80133E8C};
constexpr Routine knock_down_and_recover{0x8013404C}, one_shot_step{0x801350D8}, knock_away_flight{0x801345B4};
constexpr Routine active_object_service{0x80135354},
    spawn_settling_object{0x8012E1A4};  // the second group: "spawner gated by progress flags"

constexpr Ref<SecondGroupObject> self{s0};

// Resets what the state handlers read. Set-up gets here only after resident_800519E0 has accepted,
// because the increment of main_state leaves the set-up mode.
void start_running() {
    self->half_turn_state() = Turn::idle;
    ++self->main_state();
    self->kind_active_byte() = 1;
    self->suspend_countdown() = 0;
    self->one_frame_flag_29() = 0;
    self->one_frame_flag_5F() = 0;
    self->mark() = 0;
    // Zero here makes path_move take its floor branch and update_path_direction query through
    // resident_80049674, as set-up does.
    self->movement_mode() = Air::on_the_floor;
    self->airborne_flag() = false;
    self->re_hop() = false;
    self->half_54() = 0;
    self->half_58() = 0;
    self->began_in_state_4() = 0;
    self->return_flag() = 0;
    self->ground_code() = variant_table[self->variant()];
}

/// Reads the floor height and the x and z halves once, x and z into the arguments of resident_80049674, before it
/// stores them.
void make_home(Int x, Int z) {
    // ground_height is what probe_ground left, so that call must come first.
    const s16 h = ground_height;
    x = u16(self->x());
    z = u16(self->z());
    // y grows downward, so a floor height of -6000 places the object at -5960, 40 below it.
    self->y() = h + resting_offset;
    self->floor_height() = h;
    self->home_x() = x;
    self->home_z() = z;
}

Answer set_up() {
    // Both names are the same register, v0, so each holds its answer only until the next call.
    constexpr Int refused{v0}, must_turn_answer{v0};

    SECTION(0x80132804) {
        BLOCK(0x80132804, 7);
        CALL(resident_800519E0(self, set_up_a1, resource_ptr_table[set_up_word], set_up_table), 0x80132820, 2);
        // A refusal returns before start_running, so this section leaves main_state at set-up.
        if (refused) return done();
        BLOCK(0x80132828, 5);
        self->resource() = resource_ptr_table[resource_word];
        CALL(pass_link(self, LinkArgument::value_16), 0x8013283C, 4);
        CALL(set_animation(self, Animation::animation_0, 0), 0x8013284C, 25);
        start_running();
        CALL(resident_8004766C(self), 0x801328B0, 3);
        CALL(probe_ground(self, self->y()), 0x801328BC, 11);
        make_home(a1, a2);
        CALL(resident_80049674(self, a1, a2), 0x801328E8, 7);
        face_along_path(self, query_heading);
        CALL(must_turn(self), 0x80132904, 2);
        // must_turn compares the direction of ref_position with heading, so the object is first
        // faced along its path. It answers 0 while the main actor blocks range tests, and the
        // path's facing then stays.
        if (must_turn_answer) {
            BLOCK(0x8013290C, 8);
            turn_round(self, query_heading);
        }
        return done();
    }
}

Answer run() {
    constexpr Int result{v0}, state{v1};

    SECTION(0x8013292C) {
        BLOCK(0x8013292C, 2);
        RUN(0x80132934, 0x80132960, open_frame(self, active_object_service));
        // Halted skips the whole frame, so the one-frame flags keep their values; waits skips only
        // the state handler and still clears them at frame_end.
        if (verdict() == halted) return done();
        if (verdict() == waits) goto frame_end;
        BLOCK(0x80132970, 2);
        CALL(resident_80076D68(self), 0x80132978, 5);
        self->result_80076D68() = result;
        state = self->state();
        // States 0 to 10 have a table entry; 11 or more goes straight to frame_end.
        if (state >= State::count) goto frame_end;
        BLOCK(0x8013298C, 7);
        JUMP(state_cases[state])
        CASE(0x801329A8, 2) CALL(wait_for_band(self), 0x801329B0, 2);
        CASE(0x801329B8, 2) CALL(wait_and_choose(self), 0x801329C0, 2);
        CASE(0x801329C8, 2) CALL(walk(self), 0x801329D0, 2);
        CASE(0x801329D8, 2) CALL(dive(self), 0x801329E0, 2);
        CASE(0x801329E8, 2) CALL(timed_action_4(self), 0x801329F0, 2);
        CASE(0x801329F8, 2) CALL(timed_action_5(self), 0x80132A00, 2);
        CASE(0x80132A08, 2) CALL(shoot(self), 0x80132A10, 2);
        CASE(0x80132A18, 2) CALL(lunge(self), 0x80132A20, 2);
        CASE(0x80132A28, 2) CALL(leap(self), 0x80132A30, 2);
        CASE(0x80132A38, 2) CALL(surfacing(self), 0x80132A40, 2);
        CASE(0x80132A48, 2) CALL(rest(self), 0x80132A50);
        END_JUMP
    frame_end:
        BLOCK(0x80132A50, 4);
        if (self->effect_gate()) {
            BLOCK(0x80132A60, 2);
            CALL(resident_800518FC(self), 0x80132A68);
        }
        BLOCK(0x80132A68, 3);
        // Cleared after the handler, since facing_side_test reads the second flag during the
        // frame. A flag set in one frame must not reach the next.
        self->one_frame_flag_29() = 0;
        self->one_frame_flag_5F() = 0;
        return done();
    }
}

/// The second mode. When neither the spawner nor resident_80080750 ends the record, the common tail stores 2 into
/// `state` and calls the knock-away flight.
Answer run_second_mode() {
    constexpr Int action{v1}, answer{v0};
    constexpr Var<s16> made{v0};

    SECTION(0x80132A74) {
        BLOCK(0x80132A74, 5);
        // In this mode state holds an action number, not a State value; 12 or more goes straight
        // to end_step.
        action = self->state();
        if (action >= action_count) goto frame_end;
        BLOCK(0x80132A88, 7);
        JUMP(action_cases[action])
        CASE(0x80132AA4, 2)
            RUN(0x80132AAC, 0x80132AF0, run_gated_handler(self, active_object_service, knock_down_and_recover));
        CASE(0x80132AF8, 2) {
            CALL(resident_8007778C(self), 0x80132B00, 2);
            CALL(resident_80076D68(self), 0x80132B08, 2);
            CALL(one_shot_step(self), 0x80132B10, 2);
        }
        CASE(0x80132B18, 2) {
            CALL(spawn_settling_object(self), 0x80132B20, 3);
            // Zero means nothing was made, and the flight starts instead.
            if (!made) goto start_flight;
            BLOCK(0x80132B2C, 2);
            // Returns without end_step; the new main_state is acted on at the next call.
            self->main_state() = Life::end_state;
            return done();
        }
        CASE(0x80132B34, 4) {
            CALL(resident_80080750(self, self->linked_record_C0(0), 2), 0x80132B44, 2);
            if (answer) {
                BLOCK(0x80132B4C, 2);
                self->main_state() = Life::end_state;
                return done();
            }
            BLOCK(0x80132B54, 1);
        start_flight:
            JOIN(0x80132B58, 3);
            self->state() = ActionSelector::state_2;
            // A table entry can land here, past the store, and run the flight with state
            // unchanged.
            ENTRY(0x80132B5C, 2);
            CALL(resident_8007778C(self), 0x80132B64, 2);
            CALL(knock_away_flight(self), 0x80132B6C);
        }
        ALSO(0x80132B5C);
        // A table entry with this address runs no action, only end_step.
        ALSO(0x80132B6C);
        END_JUMP
    frame_end:
        BLOCK(0x80132B6C, 4);
        RUN(0x80132B7C, 0x80132B84, end_step(self));
        return done();
    }
}

Answer run_second_group() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1};

    ROUTINE(0x801327A8, 10) {
        // The frame must be open before self, s1 and s2 are written, because it saves the caller's
        // values of those registers.
        frame.open();
        self = a0, s2 = 1;
        // The copy in s1 decides the whole dispatch, so a mode that a section stores takes effect
        // on the next call, not in this one.
        main_state = self->main_state();
        RUN(0x801327D0, 0x801327FC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80132804, 0x8013290C, set_up());
        WHEN(Life::running) RUN(0x8013292C, 0x80132A68, run());
        WHEN(MainState::second_mode) RUN(0x80132A74, 0x80132B84, run_second_mode());
        WHEN(Life::end_state) RUN(0x80132B8C, 0x80132BA8, end_or_postpone(self));
        BLOCK(0x80132BB0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801327A8, run_second_group());
