// The multi-phase object's driver: its set-up, which hands the record over to the path playback while the bit value 4
// of progress_800BFA1A is clear, its activation, the active frame with its eight sub-state handlers, and the two states
// that hand it on.
#include "game/resources.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-o/routines.h"
#include "game/state_driver.h"

namespace stage_o::multi_phase_object {
namespace {

// The object: stage H's state actor record is the declaration that reaches its offsets.
using stage_h::state_actor::StateActor;

/// The main state at +4: set-up then activation, the active state, and the two states that hand the object on.
constexpr u8 set_up_state = 0, active_state = 1, state_2 = 2, state_3 = 3;
/// The sub-state at +5 in state 0.
constexpr u8 set_up_step = 0, activation_step = 1;

/// The sub-state handlers; which word leads to which handler is overlay data.
constexpr Table<u32> sub_state_handlers{0x801091B4};
constexpr u32 handler_count = 8;

/// What the set-up hands to the resident program: resident_800519E0's a1, a2 and a3, and the two tables of
/// resident_object_set_state_table on the hand-over path.
constexpr int resident_800519E0_a1 = 18;
constexpr Cell<u32> resident_800519E0_a2 = resource_ptr_table[18];
constexpr Address resident_800519E0_a3 = 0x8011C0AC, state_table_80126CD8 = 0x80126CD8,
                  state_table_8011BFC4 = 0x8011BFC4;

/// The reach and extents at +0x80 to +0x86: the reach, the window size, the depth and the height; the proximity
/// test reads the reach and the depth.
constexpr s16 reach_value = 90, window_size_value = 180, depth_value = 170, height_value = 270;
/// What the set-up writes into the bytes +0x18 to +0x1A.
constexpr u8 bytes_18_to_1A_value = 0x80;
/// The heading that the hand-over path stores.
constexpr s16 hand_over_heading = 0x5B4;
/// What activation stores into +0x6E, which func_8010DD0C compares with 2 (3 in area 15).
constexpr s16 half_6E_value = 3;

/// The bit value of `progress_800BFA1A` that selects activation over the hand-over to the path playback.
constexpr u8 activation_bit = 4;

/// The behaviour of the child record that the set-up allocates (stage H's ground marker).
constexpr Routine ground_marker{0x80110208};

/// The handlers that the table leads to, besides the move chooser and the rest: the overlay's three move routines,
/// whose code stage H holds too, and the three turn-and-fire routines.
constexpr Routine warp{0x8010E4C8}, aim_and_run{0x8010EB5C}, pause_state_routine{0x8010F3C0};
constexpr Routine fire_random_repeats{0x801108C0}, fire_homing_object{0x80110B28}, fire_fixed_repeats{0x80110D7C};
/// (object, main actor): the object's state 2, which acts on both records.
constexpr Routine reaction_dispatch{0x8010F504};

constexpr Ref<StateActor> self{s0};

/// In the active frame: resident_8004190C while 0x800BF809 is 0, then the sub-state read into v1 and held against the
/// handler count.
Answer call_and_read_sub_state(u32 handler_count) {
    return state_driver::call_8004190C_and_read_state(self, handler_count);
}
/// The rest: a wait of 40 to 88 frames in steps of 16, then sub-state 0, turning toward ref_position meanwhile.
Answer timed_rest() { return state_driver::wait_state(self); }

/// The resource table's base during set-up.
constexpr Int resources{s1};

/// The set-up: resident_800519E0, the reach and extents and the bytes +0x18 to +0x1A, the child record, and the choice
/// between activation and the hand-over to the path playback.
Answer set_up() {
    SECTION(0x80111068) {
        BLOCK(0x80111068, 7);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, resident_800519E0_a2, resident_800519E0_a3), 0x80111084, 2);
        if (v0 != 0) return done();
        BLOCK(0x8011108C, 26);
        self->reach() = reach_value;
        self->window_size() = window_size_value;
        self->depth() = depth_value;
        self->height() = height_value;
        self->cleared_1B() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        self->timer() = 0;
        self->flag_29() = 0;
        self->byte_5E() = 0;
        self->active_frame_flag() = 0;
        self->byte_1A() = bytes_18_to_1A_value;
        self->byte_19() = bytes_18_to_1A_value;
        self->byte_18() = bytes_18_to_1A_value;
        self->flags_0D() |= 1;
        RUN(0x801110F4, 0x80111100, state_driver::attach_ground_marker(self, ground_marker));
        JOIN(0x8011112C, 9);
        self->resource() = state_driver::resource_word_800ECFA4;
        event_record_24C_ptr = self;
        if ((progress_800BFA1A & activation_bit) == 0) goto hand_over;
        BLOCK(0x80111150, 7);
        self->word_7C() = state_table_80126CD8;
        ++self->handler_sub_state();
        return done();

    hand_over:
        BLOCK(0x8011116C, 12);
        self->kind_active_byte() = state_driver::handed_kind_active;
        self->turn_side() = 0;
        self->heading() = hand_over_heading;
        self->byte_7B() = 0;
        CALL(resident_object_set_state_table(self, state_table_80126CD8, state_table_8011BFC4), 0x8011119C, 8);
        self->behaviour() = play_path;
        self->handler_sub_state() = 0;
        CALL(resident_80041718(self, 0, 0), 0x801111BC, 2);
        return done();
    }
}

/// The driver: one call a frame, on the record in a0.
Answer multi_phase_driver() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int main_state{v1}, sub_state{v1}, countdown{v1};
    /// The facing step, which turns the object toward ref_position; the chooser goes on there too.
    constexpr Address facing_step = 0x8011140C;

    ROUTINE(0x80110FE8, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        a0 = 1;
        // The main actor stays in a1 for the two states that hand the object on.
        a1 = main_actor;
        if (main_state == active_state) goto active_frame;
        BLOCK(0x80111010, 3);
        if (s32(main_state) >= state_2) goto handed_on;
        BLOCK(0x8011101C, 2);
        if (main_state == set_up_state) goto state_0;
        BLOCK(0x80111024, 2);
        goto leave;
    handed_on:
        BLOCK(0x8011102C, 3);
        if (main_state == state_2) goto call_8010F504;
        BLOCK(0x80111038, 2);
        if (main_state == state_3) goto call_8007A624;
        BLOCK(0x80111040, 2);
        goto leave;

        // ---- set-up and activation ----
    state_0:
        BLOCK(0x80111048, 4);
        sub_state = self->handler_sub_state();
        a1 = resident_800519E0_a1;
        if (sub_state == set_up_step) goto run_set_up;
        BLOCK(0x80111058, 2);
        if (sub_state == activation_step) goto run_activation;
        BLOCK(0x80111060, 2);
        goto leave;
    run_set_up:
        RUN(0x80111068, 0x801111BC, set_up());
        goto leave;
    run_activation:
        RUN(0x801111C4, 0x80111220, state_driver::start_running(self, half_6E_value));  // the activation
        goto leave;

        // ---- an active frame ----
    active_frame:
        BLOCK(0x80111228, 11);
        self->active_frame_flag() = 1;
        countdown = self->hold_off_countdown();
        self->reach() = reach_value;
        self->window_size() = window_size_value;
        self->depth() = depth_value;
        self->height() = height_value;
        if (countdown == 0) goto run_handler;
        BLOCK(0x80111254, 3);
        self->hold_off_countdown() = countdown - 1;
        goto frame_tail;
    run_handler:
        RUN(0x80111260, 0x8011127C, call_and_read_sub_state(handler_count));
        if (!passed()) goto frame_tail;
        BLOCK(0x80111290, 7);
        JUMP(sub_state_handlers[sub_state])
        CASE(0x801112AC, 6) {  // the move chooser
            RUN(0x801112C4, 0x80111334, state_driver::choose_and_test_contact(self, choose_state, proximity_test));
            if (passed()) return continue_at(facing_step);
            goto frame_tail;
        }
        CASE(0x8011133C, 2) {
            CALL(warp(self), 0x80111344, 2);
            goto frame_tail;
        }
        CASE(0x8011134C, 2) {
            CALL(aim_and_run(self), 0x80111354, 2);
            goto frame_tail;
        }
        CASE(0x8011135C, 2) {
            CALL(pause_state_routine(self), 0x80111364, 2);
            goto frame_tail;
        }
        CASE(0x8011136C, 5) {  // the rest
            RUN(0x80111380, 0x80111438, timed_rest());
            goto frame_tail;
        }
        CASE(0x80111440, 2) {
            CALL(fire_random_repeats(self), 0x80111448, 2);
            goto frame_tail;
        }
        CASE(0x80111450, 2) {
            CALL(fire_homing_object(self), 0x80111458, 2);
            goto frame_tail;
        }
        CASE(0x80111460, 2) return leave_to_callee(fire_fixed_repeats(self), 0x80111468);  // back into the frame tail
        END_JUMP

        // ---- the frame tail, after every active frame ----
    frame_tail:
        RUN(0x80111468, 0x80111488, state_driver::close_running_frame(self));
        goto leave;

        // ---- the states that hand the object on ----
    call_8010F504:
        BLOCK(0x80111498, 2);
        CALL(reaction_dispatch(self, a1), 0x801114A0, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x801114A8, 2);
        CALL(resident_8007A624(self), 0x801114B0);
    leave:
        BLOCK(0x801114B0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::multi_phase_object

BODY(stage_o, func_80110FE8, stage_o::multi_phase_object::multi_phase_driver());
