// The machine actor's driver: the set-up, which hands the record to the scripted path sequence until that has played,
// the running frame with its two built-in states (choosing the next action, and a pause) and the table of the others,
// and the single calls of modes 2 and 3.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/routines.h"
#include "game/state_driver.h"

namespace stage_m {
namespace {

/// What set-up step 0 writes to the three bytes +0x18, +0x19 and +0x1A.
constexpr u8 value_128 = 128;

/// The state jump table, by `running_state`; which word leads to which target is overlay data.
constexpr Table<u32> state_jump_table{0x80109190};

/// What the set-up hands to resident_800519E0: 17, a word of resource_ptr_table and a table in overlay data.
constexpr int value_17 = 17;
constexpr Cell<u32> resource_word_800ECFA0 = resource_ptr_table[18];
constexpr Address table_8011A634 = 0x8011A634;
constexpr s16 starting_level = 3;

/// The scripted path sequence, which plays before the actor first runs: the intro flag (bit 0x02 of the progress byte,
/// which the sequence sets at its end), the two tables that resident_object_set_state_table is handed, and the
/// sequence's behaviour routine. The record goes into the cell that the stage calls `machine_actor_ptr` either way.
constexpr state_driver::FirstSequence path_sequence{0x02, 0x80124F20, 0x8011A574, run_path_sequence};

/// The placement mode that the set-up hands to spawn_rolling_object: nonzero, the child takes the record's own
/// position.
constexpr s32 placement_mode_1 = 1;

constexpr Ref<MachineActor> self{s0};

/// Set-up step 0: resident_800519E0, the extents and the cleared fields, the child, and the choice between the path
/// sequence and set-up step 1.
Answer set_up_step_0() {
    SECTION(0x8010FC9C) {
        BLOCK(0x8010FC9C, 7);
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_17, resource_word_800ECFA0, table_8011A634), 0x8010FCB8, 2);
        if (v0 != 0) return done();
        BLOCK(0x8010FCC0, 27);
        self->contact_radius() = contact_radius;
        self->extent() = extent_82;
        self->lower_vertical_extent() = lower_extent;
        self->upper_vertical_extent() = upper_extent;
        self->cleared_1B() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        self->cleared_47() = 0;
        self->timer() = 0;
        self->flag_29() = 0;
        self->flag_5E() = 0;
        self->tail_flag() = 0;
        self->byte_1A() = value_128;
        self->byte_19() = value_128;
        self->byte_18() = value_128;
        self->flags_0D() |= 1;
        RUN(0x8010FD2C, 0x8010FD38, state_driver::attach_ground_marker(self, ground_marker));
        RUN(0x8010FD64, 0x8010FDC8, state_driver::hand_to_sequence_unless_played(self, path_sequence));
        return done();
        // The hand-over's last call comes back here.
        BLOCK(0x8010FDEC, 12);
        {
            const Ptr<stage_h::state_actor::PathPoint> start = path_point_table[0];
            self->x() = s16(start->x());
            self->y() = s16(start->y());
            self->z() = s16(start->z());
        }
        CALL(spawn_rolling_object(self, placement_mode_1, 0), 0x8010FE1C, 3);
        machine_child_ptr = v0;
        return done();
    }
}

/// The driver: one call a frame, on the record in a0.
Answer state_machine_driver_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int mode{v1}, step{v1}, state{v1};
    /// The turn to the reference point in state 4, where state 0 goes on.
    constexpr Address turn = 0x80110070;

    ROUTINE(0x8010FC1C, 10) {
        frame.open();
        self = a0;
        mode = self->machine_mode();
        // a0 holds the 1 of the compare tree; a1 stays in place for the call of mode 2.
        a0 = 1;
        a1 = main_actor;
        if (mode == MachineMode::state_machine) goto running;
        RUN(0x8010FC44, 0x8010FC74, section::pass_wide_split_tree_of_four(mode));
        SELECT(mode)
        WHEN(MachineMode::set_up) goto set_up;
        WHEN(MachineMode::mode_2) goto mode_2;
        WHEN(MachineMode::mode_3) goto mode_3;
        else goto leave;

        // ---- set-up ----
    set_up:
        BLOCK(0x8010FC7C, 4);
        step = self->running_state();
        if (step == SetUpStep::second_set_up_step) goto step_1;
        BLOCK(0x8010FC8C, 2);
        if (step == SetUpStep::first_set_up_step) goto step_0;
        BLOCK(0x8010FC94, 2);
        goto leave;
    step_0:
        RUN(0x8010FC9C, 0x8010FE1C, set_up_step_0());
        goto leave;
    step_1:
        RUN(0x8010FE28, 0x8010FE84, state_driver::start_running(self, starting_level));
        goto leave;

        // ---- a running frame ----
    running:
        RUN(0x8010FE8C, 0x8010FEB8,
            state_driver::open_running_frame(self, contact_radius, extent_82, lower_extent, upper_extent));
        if (!passed()) goto frame_end;
        RUN(0x8010FEC4, 0x8010FEE0, state_driver::call_8004190C_and_read_state(self, machine_state_count));
        if (!passed()) goto frame_end;
        BLOCK(0x8010FEF4, 7);
        JUMP(state_jump_table[state])
        CASE(0x8010FF10, 6) {  // state 0, the choice of the next action
            RUN(0x8010FF28, 0x8010FF98, state_driver::choose_and_test_contact(self, choose_state, proximity_test));
            if (passed()) return continue_at(turn);
            goto frame_end;
        }
        CASE(0x8010FFA0, 2) {
            CALL(warp(self), 0x8010FFA8, 2);
            goto frame_end;
        }
        CASE(0x8010FFB0, 2) {
            CALL(dash_state(self), 0x8010FFB8, 2);
            goto frame_end;
        }
        CASE(0x8010FFC0, 2) {
            CALL(pause_state_routine(self), 0x8010FFC8, 2);  // the state 3 routine (stage H's pause)
            goto frame_end;
        }
        CASE(0x8010FFD0, 5) {  // state 4, the pause
            RUN(0x8010FFE4, 0x8011009C, state_driver::wait_state(self));
            goto frame_end;
        }
        CASE(0x801100A4, 2) {
            CALL(retreat_and_spawn_state(self), 0x801100AC, 2);
            goto frame_end;
        }
        CASE(0x801100B4, 2) return leave_to_callee(turn_and_spawn_state(self), 0x801100BC);  // back into the tail
        END_JUMP

        // ---- after every running frame ----
    frame_end:
        RUN(0x801100BC, 0x801100DC, state_driver::close_running_frame(self));
        goto leave;

        // ---- modes 2 and 3: the frame is another routine's ----
    mode_2:
        BLOCK(0x801100EC, 2);
        CALL(reaction_dispatch(self, main_actor), 0x801100F4, 2);
        goto leave;
    mode_3:
        BLOCK(0x801100FC, 2);
        CALL(resident_8007A624(self), 0x80110104);
    leave:
        BLOCK(0x80110104, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m

BODY(stage_m, func_8010FC1C, stage_m::state_machine_driver_body());
