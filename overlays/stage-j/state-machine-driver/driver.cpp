// The state machine actor's driver: the set-up, which hands the record to the entry sequence until that has played,
// the active frame with its two built-in states (0, the overlap state, and 4, the rest state) and the table of the
// others, and the hand-overs of main states 2 and 3.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-j/routines.h"
#include "game/state_driver.h"

namespace stage_j::state_machine {
namespace {

using stage_h::state_actor::running_state_count;

/// Values of the main state (+4).
struct MainState {
    enum : u8 { set_up, active, reaction, end };
};

/// Values of the state (+5) during set-up.
struct SetUpState {
    enum : u8 { first_stage, activation_pending };
};

/// The states by the state byte; which word leads to which target is overlay data.
constexpr Table<u32> state_targets{0x80109164};

/// What the set-up hands to resident_800519E0: a1, a2 and a3.
constexpr int set_up_a1 = 17;
constexpr Cell<u32> set_up_word = resource_ptr_table[18];
constexpr Address set_up_a3 = 0x8011BDD8;

/// The radii and heights +0x80 to +0x86, written at set-up and on every active frame.
constexpr s16 body_radius = 90, outer_radius = 180, height_low = 170, height_high = 270;
constexpr s16 starting_count = 3;  // the remaining count on activation
constexpr u8 set_up_tint = 128;

/// The entry sequence, which plays before the actor first becomes active: bit 0 (mask 1) of the progress byte once it
/// has played; 0x80127A84 and 0x8011BCF8, a1 and a2 of resident_object_set_state_table (0x80127A84 also goes to +0x7C
/// when the sequence has played); and the routine that plays it.
constexpr state_driver::FirstSequence entry_sequence{1, 0x80127A84, 0x8011BCF8, run_entry_sequence};

/// What the set-up hands resident_800310F4, whose record's +0x10 receives the actor, and the behaviour routine of the
/// child actor that the set-up makes (stage H's routine, under stage H's name).
constexpr s32 record_call_a0 = 2817, record_call_a1 = -30;
constexpr Routine ground_marker{0x8010E590};

constexpr Ref<StateMachineActor> self{s0};

/// The set-up's first stage: resident_800519E0, the fields' set-up values, the record of resident_800310F4 and the
/// child actor, and the choice between the entry sequence and the activation.
Answer set_up_first_stage() {
    constexpr Ref<Actor> record{v0};

    SECTION(0x8010F2B8) {
        BLOCK(0x8010F2B8, 7);
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, set_up_word, set_up_a3), 0x8010F2D4, 2);
        if (v0 != 0) return done();
        BLOCK(0x8010F2DC, 26);
        self->body_radius() = body_radius;
        self->outer_radius() = outer_radius;
        self->height_low() = height_low;
        self->height_high() = height_high;
        self->cleared_1B() = 0;
        self->rotation_z() = 0;
        self->heading() = 0;
        self->rotation_x() = 0;
        self->cleared_47() = 0;
        self->state_timer() = 0;
        self->flag_29() = 0;
        self->stage_j_contact_flag() = 0;
        self->frame_update_flag() = 0;
        self->tint(2) = set_up_tint;
        self->tint(1) = set_up_tint;
        self->tint(0) = set_up_tint;
        self->flags_0D() |= 1;
        CALL(resident_800310F4(record_call_a0, record_call_a1), 0x8010F344, 2);
        if (v0 == 0) goto record_linked;
        BLOCK(0x8010F34C, 1);
        record->parent() = self;
    record_linked:
        JOIN(0x8010F350, 3);
        RUN(0x8010F35C, 0x8010F368, state_driver::attach_ground_marker(self, ground_marker));
        RUN(0x8010F394, 0x8010F3F8, state_driver::hand_to_sequence_unless_played(self, entry_sequence));
        return done();
        // The hand-over's last call comes back here.
        BLOCK(0x8010F41C, 2);
        return done();
    }
}

/// The driver: one call a frame, on the record in a0.
Answer state_machine_driver_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, state{v1};
    /// The turn to the reference point in state 4, where state 0 goes on.
    constexpr Address turn = 0x8010F66C;

    STORES(0x8010F23C, 0x8010F248, 0x8010F24C, 0x8010F2E8, 0x8010F2F0, 0x8010F2F8, 0x8010F300, 0x8010F308, 0x8010F30C,
           0x8010F310, 0x8010F314, 0x8010F318, 0x8010F31C, 0x8010F320, 0x8010F324, 0x8010F328, 0x8010F32C, 0x8010F330,
           0x8010F334, 0x8010F340, 0x8010F34C, 0x8010F36C, 0x8010F374, 0x8010F384, 0x8010F388, 0x8010F390, 0x8010F39C,
           0x8010F3B4, 0x8010F3C4, 0x8010F3D0, 0x8010F3EC, 0x8010F3F4, 0x8010F40C, 0x8010F410, 0x8010F418, 0x8010F42C,
           0x8010F434, 0x8010F438, 0x8010F43C, 0x8010F440, 0x8010F444, 0x8010F448, 0x8010F44C, 0x8010F450, 0x8010F454,
           0x8010F45C, 0x8010F464, 0x8010F484, 0x8010F488, 0x8010F494, 0x8010F49C, 0x8010F4A4, 0x8010F4B0, 0x8010F4BC,
           0x8010F554, 0x8010F580, 0x8010F584, 0x8010F588, 0x8010F590, 0x8010F598, 0x8010F624, 0x8010F630, 0x8010F640,
           0x8010F660, 0x8010F664, 0x8010F668, 0x8010F69C, 0x8010F6D8, 0x8010F6DC, 0x8010F6E4);
    ROUTINE(0x8010F238, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // Both stay in place for the set-up's test of its stage and for the hand-over of main state 2.
        a0 = 1;
        a1 = main_actor;
        if (main_state == MainState::active) goto active;
        RUN(0x8010F260, 0x8010F290, section::pass_wide_split_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) goto set_up;
        WHEN(MainState::reaction) goto main_state_2;
        WHEN(MainState::end) goto call_8007A624;
        else goto leave;

        // ---- set-up ----
    set_up:
        BLOCK(0x8010F298, 4);
        state = self->state();
        if (state == SetUpState::activation_pending) goto activation;
        BLOCK(0x8010F2A8, 2);
        if (state == SetUpState::first_stage) goto first_stage;
        BLOCK(0x8010F2B0, 2);
        goto leave;
    first_stage:
        RUN(0x8010F2B8, 0x8010F41C, set_up_first_stage());
        goto leave;
    activation:
        RUN(0x8010F424, 0x8010F480, state_driver::start_running(self, starting_count));
        goto leave;

        // ---- an active frame ----
    active:
        RUN(0x8010F488, 0x8010F4B4,
            state_driver::open_running_frame(self, body_radius, outer_radius, height_low, height_high,
                                             state_driver::countdown_amid_extents));
        if (!passed()) goto frame_tail;
        RUN(0x8010F4C0, 0x8010F4DC, state_driver::call_8004190C_and_read_state(self, running_state_count));
        if (!passed()) goto frame_tail;
        BLOCK(0x8010F4F0, 7);
        JUMP(state_targets[state])
        CASE(0x8010F50C, 6) {  // state 0, the overlap state
            RUN(0x8010F524, 0x8010F594, state_driver::choose_and_test_contact(self, choose_state, proximity_test));
            if (passed()) return continue_at(turn);
            goto frame_tail;
        }
        CASE(0x8010F59C, 2) {
            CALL(warp(self), 0x8010F5A4, 2);
            goto frame_tail;
        }
        CASE(0x8010F5AC, 2) {  // state 2, the rush state
            CALL(aim_and_run(self), 0x8010F5B4, 2);
            goto frame_tail;
        }
        CASE(0x8010F5BC, 2) {
            CALL(pause_state_routine(self), 0x8010F5C4, 2);
            goto frame_tail;
        }
        CASE(0x8010F5CC, 5) {  // state 4, the rest state
            RUN(0x8010F5E0, 0x8010F698, state_driver::wait_state(self));
            goto frame_tail;
        }
        CASE(0x8010F6A0, 2) {
            CALL(state_5_routine(self), 0x8010F6A8, 2);
            goto frame_tail;
        }
        CASE(0x8010F6B0, 2) return leave_to_callee(launch_state(self), 0x8010F6B8);  // back into the frame tail
        END_JUMP

        // ---- the frame tail, after every active frame ----
    frame_tail:
        RUN(0x8010F6B8, 0x8010F6D8, state_driver::close_running_frame(self));
        goto leave;

        // ---- main states 2 and 3: the frame is another routine's ----
    main_state_2:
        BLOCK(0x8010F6E8, 2);
        CALL(reaction_dispatch(self, main_actor), 0x8010F6F0, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8010F6F8, 2);
        CALL(resident_8007A624(self), 0x8010F700);
    leave:
        BLOCK(0x8010F700, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::state_machine

BODY(stage_j, func_8010F238, stage_j::state_machine::state_machine_driver_body());
