// The state actor's driver: its set-up, which hands the record to the first-run sequence until that has played, the
// running frame with its two built-in states (approach and wait) and the table of the others, the hand-over and the
// end.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-h/state_actor.h"
#include "game/state_driver.h"

namespace stage_h::state_actor {
namespace {

/// The running states by `running_state`; which word leads to which target is overlay data.
constexpr Table<u32> state_targets{0x801091DC};

/// What the set-up hands to the resident program: resident_800519E0's 19, resource word and block, and the state
/// table with its block.
constexpr int value_19 = 19;
constexpr Cell<u32> resource_word_800ECFA0 = resource_ptr_table[18];
constexpr Address block_8011F198 = 0x8011F198, actor_state_table = 0x80129AD4, state_block = 0x8011F09C;
constexpr s16 set_up_halves = 3072;  // +0xB8, +0xBA and +0xBC
/// The counter +0x6E that the running lifecycle starts from.
constexpr s16 starting_counter = 5;

constexpr s16 counter_limit = 3;  // the +0x6E from which the hand-over calls resident_80051B04

/// The last code sent to resident_80051B04 for the state actor (9 written at set-up, compared with 9 by the
/// hand-over), as the hand-over reads it from the scratchpad's base.
struct ScratchpadFromBase : Record {
    FIELD(s16, state_actor_code, 0x264)
};

constexpr Ref<StateActor> self{s0};
/// The main actor, which the hand-over is given; the resource table's base during the first set-up step.
constexpr Int other{s1};

/// The set-up's first step: the call of resident_800519E0, the extents, the halves +0xB8 to +0xBC, the ground marker,
/// and the choice between the first run and the second step.
Answer set_up_first_step() {
    SECTION(0x80112470) {
        BLOCK(0x80112470, 7);
        other = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_19, resource_word_800ECFA0, block_8011F198), 0x8011248C, 2);
        if (v0 != 0) return done();
        BLOCK(0x80112494, 34);
        state_actor_code = zero_count_code;
        release_flag = 0;
        self->half_B8() = set_up_halves;
        self->half_BA() = set_up_halves;
        self->half_BC() = set_up_halves;
        self->reach() = detection_reach;
        self->extents(1) = detection_82;
        self->first_vertical_extent() = vertical_extent_84;
        self->second_vertical_extent() = vertical_extent_86;
        self->cleared_1B() = 0;
        self->rotation_z() = 0;
        self->heading() = 0;
        self->rotation_x() = 0;
        self->timer() = 0;
        self->floor_flag() = 0;
        self->byte_5E() = 0;
        self->frame_flag() = 0;
        self->level_1A() = full_level;
        self->level_19() = full_level;
        self->level_18() = full_level;
        self->flags_0D() |= 1;
        RUN(0x8011251C, 0x80112528, state_driver::attach_ground_marker(self, ground_marker));
        JOIN(0x80112554, 9);
        self->resource() = state_driver::resource_word_800ECFA4;
        state_actor_ptr = self;
        if ((progress_800BFA1A & first_run_played) == 0) goto hand_to_first_run;
        BLOCK(0x80112578, 7);
        {
            const u8 next = self->running_state() + 1;  // read ahead of the table's store, as the count has it
            self->word_7C() = actor_state_table;
            self->running_state() = next;
        }
        return done();

    hand_to_first_run:
        BLOCK(0x80112594, 9);
        self->kind_active_byte() = state_driver::handed_kind_active;
        self->side() = 0;
        CALL(resident_object_set_state_table(self, actor_state_table, state_block), 0x801125B8, 9);
        self->behaviour() = first_run_sequence;
        self->byte_7B() = 0;
        self->running_state() = 0;
        CALL(resident_80041718(self, 0, 0), 0x801125DC, 2);
        return done();
    }
}

/// The driver: one call a frame, on the record in a0.
Answer state_machine_driver_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1}, step{v1}, state{v1}, countdown{v1}, extent{v0};
    /// The turn to the reference point in the wait state, where the approach goes on.
    constexpr Address turn = 0x80112828;
    /// The scratchpad as the hand-over reads it: at the entry at 0x801128BC, whatever a0 the caller left.
    constexpr Ref<ScratchpadFromBase> scratchpad{a0};

    ROUTINE(0x801123F0, 10) {
        frame.open();
        self = a0;
        other = main_actor;
        life = self->lifecycle();
        if (life == running) goto run;
        RUN(0x80112418, 0x80112448, section::choose_tree<section::wide_split_tree_of_four>(life));
        SELECT(verdict())
        WHEN(setting_up) goto set_up;
        WHEN(handing_over) goto hand_over;
        WHEN(ending) goto end;
        else goto leave;

        // ---- set-up ----
    set_up:
        BLOCK(0x80112450, 4);
        step = self->running_state();
        if (step == first_set_up_step) goto first_step;
        BLOCK(0x80112460, 2);
        if (step == second_set_up_step) goto second_step;
        BLOCK(0x80112468, 2);
        goto leave;
    first_step:
        RUN(0x80112470, 0x801125DC, set_up_first_step());
        goto leave;
    second_step:
        RUN(0x801125E4, 0x80112640, state_driver::start_running(self, starting_counter));
        goto leave;

        // ---- a running frame ----
    run:
        BLOCK(0x80112648, 10);
        self->frame_flag() = 1;
        self->reach() = detection_reach;
        self->extents(1) = detection_82;
        countdown = self->skip_countdown();
        extent = vertical_extent_84;
        ENTRY(0x80112660, 4);
        self->first_vertical_extent() = extent;
        self->second_vertical_extent() = vertical_extent_86;
        if (countdown == 0) goto state_step;
        BLOCK(0x80112670, 3);
        self->skip_countdown() = countdown - 1;
        goto frame_end;
    state_step:
        RUN(0x8011267C, 0x80112698, state_driver::call_8004190C_and_read_state(self, running_state_count));
        if (!passed()) goto frame_end;
        BLOCK(0x801126AC, 7);
        JUMP(state_targets[state])
        CASE(0x801126C8, 6) {  // the approach
            RUN(0x801126E0, 0x80112750, state_driver::choose_and_test_contact(self, choose_state, proximity_test));
            if (passed()) return continue_at(turn);
            goto frame_end;
        }
        CASE(0x80112758, 2) {
            CALL(warp(self), 0x80112760, 2);
            goto frame_end;
        }
        CASE(0x80112768, 2) {
            CALL(aim_and_run(self), 0x80112770, 2);
            goto frame_end;
        }
        CASE(0x80112778, 2) {
            CALL(pause_state_routine(self), 0x80112780, 2);
            goto frame_end;
        }
        CASE(0x80112788, 5) {  // the wait
            RUN(0x8011279C, 0x80112854, state_driver::wait_state(self));
            goto frame_end;
        }
        CASE(0x8011285C, 2) {
            CALL(aim_and_spawn(self), 0x80112864, 2);
            goto frame_end;
        }
        CASE(0x8011286C, 2) return leave_to_callee(pitched_dash(self), 0x80112874);  // back into the close
        END_JUMP

        // ---- after every running frame ----
    frame_end:
        RUN(0x80112874, 0x80112894, state_driver::close_running_frame(self));
        goto leave;

        // ---- the hand-over ----
    hand_over:
        BLOCK(0x801128A4, 5);
        if (self->counter_6E() < counter_limit) goto hand_on;
        BLOCK(0x801128B8, 5);
        scratchpad = ::scratchpad;
        ENTRY(0x801128BC, 4);
        v1 = scratchpad->state_actor_code();
        v0 = zero_count_code;
        a1 = code_a1;
        if (s16(v1) == s16(v0)) goto code_set;
        BLOCK(0x801128CC, 4);
        scratchpad->state_actor_code() = v0;
        CALL(resident_80051B04(self->word_E4(), a1, zero_count_code), 0x801128DC);
    code_set:
        BLOCK(0x801128DC, 1);
        a0 = self;
    hand_on:
        JOIN(0x801128E0, 2);
        CALL(reaction_dispatch(self, other), 0x801128E8, 2);
        goto leave;

        // ---- the end ----
    end:
        BLOCK(0x801128F0, 2);
        CALL(resident_8007A624(self), 0x801128F8);
    leave:
        BLOCK(0x801128F8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_801123F0, stage_h::state_actor::state_machine_driver_body());
