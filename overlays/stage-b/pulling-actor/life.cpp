// The pulling actor's main states: its set-up, its behaviour routine and its ending block.
#include "game/compare_tree.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/pulling-actor/pulling_actor.h"

namespace stage_b::pulling_actor {
namespace {

// Each routine here that opens a frame loads a0 into self first. active_step, run_ending and
// write_fixed_values take no argument and work on the record that self then names, so call them
// only from such a routine.
constexpr Ref<PullingActor> self{s0};

/// The fixed values, and the placement values that the scratchpad halves hold for the actor being set up.
void write_fixed_values() {
    constexpr int subtracted_from_y = 70;

    const s16 y = scratch_1F8001A4, h = scratch_1F8001A0, k = scratch_1F8001A2;
    // The main state is read back and raised by one: 0 (set_up) becomes 1 (active), so the next
    // run of behave takes the active branch.
    const u8 m = self->main_state();
    self->front_offset()->y() = set_up_front_height;
    self->layout_code() = no_index;
    self->offset_index() = no_index;
    self->height_limit() = 30000;
    self->half_54() = 0;
    self->front_offset()->x() = 0;
    self->front_offset()->z() = 0;
    self->flag_byte_5E() = 0;
    self->flag_half() = FlagHalf::none;
    self->event() = 0;
    self->target_ended() = false;
    self->motion_value() = 0;
    self->hold_asked() = false;
    self->target_sub_state() = TargetSubState::pick_and_judge;
    // A scratchpad value of 500 gives a y of 430; the heading and +0x58 are taken over unchanged.
    self->y() = y - subtracted_from_y;
    self->heading() = h;
    self->half_58() = k;
    self->main_state() = m + 1;
}

Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int part_count = 5;
    constexpr Cell<u32> resource_word = resource_ptr_table[32];
    constexpr Int answer{v0}, finished_before{v0};

    ROUTINE(0x801282A8, 12) {
        frame.open();
        self = a0;
        s1 = resource_ptr_table;
        CALL(resident_800519E0(self, part_count, resource_ptr_table[data_block_words], layout_tables), 0x801282D8, 2);
        // A nonzero answer skips write_fixed_values, which raises the main state, so behave comes
        // back here on the next run and tries the whole set-up again.
        if (answer) goto finish;
        BLOCK(0x801282E0, 12);
        {
            const u32 w = resource_word;
            const u8 n = self->instance_byte();
            // Both pointers must start as null: let_go_of_effect and run_ending_block write
            // through any other value.
            self->target() = nullptr;
            self->effect_record() = nullptr;
            self->resource() = w;
            // Tests the lower of the instance's two bits: number 3 gives 1 << 6, or 0x40.
            // set_finished_mark sets that bit, so an instance that was finished earlier is
            // recognised when it is set up again.
            finished_before = instance_counters & counter_unit(n);
        }
        if (finished_before) {
            BLOCK(0x80128310, 4);
            CALL(resident_80077C40(self, motions, Motion::motion_10), 0x80128320, 3);
            CALL(routine::spawn_stack(self, 0), 0x8012832C, 5);
            // With bit 7 set, behave leaves out active_step, so neither the motion step nor the
            // target test runs for this actor.
            self->instance_byte() |= finished_mark;
        } else {
            BLOCK(0x80128340, 4);
            CALL(resident_80077C40(self, motions, Motion::motion_0), 0x80128350);
        }
        BLOCK(0x80128350, 12);
        self->kind_active_byte() = 1;
        set_extents(self, 80, 160, 80, 150);
        CALL(resident_8004766C(self), 0x80128380, 2);
        CALL(resident_80048894(self), 0x80128388, 30);
        write_fixed_values();
    finish:
        JOIN(0x80128400, 5);
        return frame.ret();
    }
}

/// A passing target test starts state 2 from any state, unless bit 1 of the flag byte or of the flag half blocks it.
Answer active_step() {
    constexpr Int state{v1};
    constexpr Var<s16> in_position{v0};

    SECTION(0x8012812C) {
        BLOCK(0x8012812C, 3);
        // The motion goes on first and its answer is stored, because the state routines below test
        // motion_answer in this same run.
        CALL(routine::advance_motion(self, value_slot), 0x80128138, 5);
        self->motion_answer() = v0;
        // Flag half 1 lets the test through and 2 blocks it, so a target can interrupt the pulling
        // of the main actor but not its hold. While a target is dealt with, the flag byte is 2 or
        // 3, and both have bit 1 set.
        IF (!(self->flag_byte_5E() & blocks_target_test),
            AND(0x8012814C, 5, !(self->flag_half() & blocks_target_test))) {
            BLOCK(0x80128160, 2);
            CALL(routine::target_test(self), 0x80128168, 3);
            if (in_position) {
                BLOCK(0x80128174, 2);
                // State 1 may still have an effect record. It is let go before the state changes,
                // as target_state has no step of its own for that.
                CALL(routine::let_go_of_effect(self), 0x8012817C, 7);
                self->flag_byte_5E() = blocks_target_test;
                self->offset_index() = no_index;
                self->flag_half() = FlagHalf::none;
                self->state() = State::acting_on_target;
                self->sub_state() = 0;
            }
        }
        JOIN(0x80128198, 3);
        // Read after the target test, so a test that has just passed runs sub-state 0 of
        // target_state in this same run.
        state = self->state();
        RUN(0x801281A4, 0x801281C8, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(State::waiting) {
            BLOCK(0x801281D0, 2);
            CALL(routine::wait_state(self), 0x801281D8, 2);
        }
        WHEN(State::pulling_main_actor) {
            BLOCK(0x801281E0, 2);
            CALL(routine::main_actor_state(self), 0x801281E8, 2);
        }
        WHEN(State::acting_on_target) {
            BLOCK(0x801281F0, 2);
            return leave_to_callee(routine::target_state(self), 0x801281F8);
        }
        return done();
    }
}

Answer run_ending() {
    constexpr u32 block_count = 7;
    constexpr Table<u32> ending_blocks{0x8010A07C};
    constexpr Int state{v1};

    SECTION(0x80128230) {
        BLOCK(0x80128230, 2);
        // Comes before the state is read, so a state changed by this call would already count in
        // this run.
        CALL(resident_8007778C(self), 0x80128238, 5);
        state = self->state();
        // Keeps the index inside the seven-entry table. A state of 7 or more skips the ending
        // blocks and goes on to the transform test.
        if (word(state) < block_count) {
            BLOCK(0x8012824C, 7);
            JUMP_OUT(ending_blocks[state])
            CASE(0x80128268, 2) CALL(routine::run_ending_block(self), 0x80128270);
            END_JUMP
        }
        BLOCK(0x80128270, 4);
        if (self->transform_asked()) {
            BLOCK(0x80128280, 2);
            CALL(routine::transform_parts(self), 0x80128288, 2);
        }
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x801280AC, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801280CC, 0x801280F8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x80128100, 2);
            CALL(routine::set_up(self), 0x80128108, 2);
        }
        WHEN(MainState::active) {
            BLOCK(0x80128110, 2);
            CALL(zone_group_test(self), 0x80128118, 5);
            // The zone test above runs for a finished actor too. The mark is read anew on each
            // run, so one that is set inside active_step takes effect from the next run.
            if (!(self->instance_byte() & finished_mark)) RUN(0x8012812C, 0x801281F0, active_step());
            BLOCK(0x801281F8, 4);
            // Without a transform request the hold is left out as well. hold places its record
            // from part record 3 and runs after transform_parts; active_step may have set
            // hold_asked just above.
            if (!self->transform_asked()) goto finish;
            BLOCK(0x80128208, 2);
            CALL(routine::transform_parts(self), 0x80128210, 4);
            if (!self->hold_asked()) goto finish;
            BLOCK(0x80128220, 2);
            CALL(routine::hold(self), 0x80128228, 2);
        }
        WHEN(MainState::ending) RUN(0x80128230, 0x80128288, run_ending());
        // run_ending_block writes this main state, so the run after it comes here.
        WHEN(MainState::end) {
            BLOCK(0x80128290, 2);
            CALL(resident_8007A624(self), 0x80128298);
        }
    finish:
        BLOCK(0x80128298, 4);
        return frame.ret();
    }
}

/// Lets go of the target, calls func_80119004 and resident_8003116C, counts the instance in its two-bit counter and
/// writes main state 3.
Answer run_ending_block() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Routine spawn_typed_actor{0x80119004};
    constexpr int effect_id = 36;

    constexpr Ref<Target> target{v1};

    ROUTINE(0x80129D0C, 8) {
        frame.open();
        self = a0;
        target = self->target();
        if (target) {
            BLOCK(0x80129D2C, 5);
            // The target gets the same main state that let_go_of_effect gives an effect record.
            // The pointer is then cleared, so the record is not written to again from here.
            target->main_state() = Life::state_2;
            self->target()->state() = 0;
            self->target() = nullptr;
        }
        JOIN(0x80129D40, 2);
        CALL(spawn_typed_actor(self), 0x80129D48, 4);
        CALL(resident_8003116C(effect_id, word(self->position()), -10), 0x80129D58, 16);
        // For instance 1 the unit is 4: a counter at 0 goes to 1, and one that set_finished_mark
        // has put at 1 goes to 2, which clears the low bit that set_up tests. The mask takes off
        // the finished mark and leaves the number.
        instance_counters += counter_unit(self->instance_byte() & ~finished_mark);
        self->main_state() = MainState::end;
        return frame.ret(MainState::end);
    }
}

}  // namespace
}  // namespace stage_b::pulling_actor

BODY(stage_b, func_801280AC, pulling_actor::behave());
// set_up and run_ending_block are called through the addresses in namespace routine in the header,
// so these names and those constants must agree.
BODY(stage_b, func_801282A8, pulling_actor::set_up());
BODY(stage_b, func_80129D0C, pulling_actor::run_ending_block());
