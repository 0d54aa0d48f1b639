// The drivers of the three worker sets: each runs its set's state for the frame and then clears byte +0x2B (set 1
// uses it as the trigger byte, sets 2 and 3 as the flag byte), which so lasts one frame.
#include "overlays/stage-g/five-variant-object/sets_2_and_3.h"

namespace stage_g::five_variant_object {
namespace {

/// Where sets 1 and 2 differ: their state routines, and what an ended entry in move mode 0 leads to.
struct SetSteps {
    // Called in states 0, 2 and 3 with the record as the argument. State 1 has no entry here
    // because drive() runs the shared entry_wait for either set.
    Routine waiting, moving, replacing;
    bool mode_0_clears_phase;  // set 1 clears its phase byte; set 2 lowers its level next
};

// These addresses are those of wait_for_key_body, move_object_body and replace_object_body in
// worker_set_1.cpp. Their order must follow the fields of SetSteps, as only position tells them
// apart.
constexpr SetSteps set_1{Routine{0x8011A10C}, Routine{0x80118B50}, Routine{0x80118C54}, true};
constexpr SetSteps set_2{Routine{0x8011903C}, Routine{0x8011A1F0}, Routine{0x801191B0}, false};

constexpr Int state{v1};

// Tests for state 1 first, then splits at 2, so that 0 runs the waiting routine, 2 the moving one
// and 3 the replacing one; a state of 4 or more runs nothing. The clearing of byte +0x2B comes
// after the call on every path, so the state routine can still read it. What the three set
// routines answer is not used: they steer the set through the record's state and sub-state.
Answer drive(SetSteps steps) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FiveVariantObject> record{s0};

    STORES(0x80119AE0, 0x80119AE8, 0x80119B10, 0x80119B2C, 0x80119B3C, 0x80119B64, 0x80119B6C, 0x80119B74, 0x80119B7C,
           0x80119B8C, 0x80119B98);
    ROUTINE(0x80119ADC, 8) {
        frame.open();
        record = a0;
        state = record->state();
        if (state == WorkerState::entry_wait) goto wait_for_entry;
        BLOCK(0x80119AFC, 2);
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x80119B04, 2);
        if (state == WorkerState::waiting) goto waiting;
        BLOCK(0x80119B0C, 2);
        record->byte_2B() = 0;
        goto epilogue;
    later_states:
        BLOCK(0x80119B14, 3);
        if (state == WorkerState::moving) goto moving;
        BLOCK(0x80119B20, 2);
        if (state == WorkerState::replacing) goto replacing;
        BLOCK(0x80119B28, 2);
        record->byte_2B() = 0;
        goto epilogue;

    waiting:
        BLOCK(0x80119B30, 2);
        CALL(steps.waiting(record), 0x80119B38, 2);
        record->byte_2B() = 0;
        goto epilogue;

    wait_for_entry:
        BLOCK(0x80119B40, 2);
        CALL(entry_wait(record), 0x80119B48, 3);
        // A zero low half keeps the state, so entry_wait is called again on the next run.
        if (u16(v0) == 0) goto clear_byte_2B;
        BLOCK(0x80119B54, 4);
        // The move mode tells the two entries of a cycle apart. In set 1 the key start sets it to
        // 1, so the first entry leads to a move; replace_handled_object clears it, so the entry
        // after the second move ends the cycle here.
        if (record->move_mode() == 0) goto move_mode_0;
        BLOCK(0x80119B64, 3);
        record->state() = WorkerState::moving;
        record->sub_state() = 0;
        goto clear_byte_2B;
    move_mode_0:
        BLOCK(0x80119B70, 4);
        record->state() = WorkerState::waiting;
        if (steps.mode_0_clears_phase) {
            // Phase 0 drops key_branch_bit and is not the value 1 that starts a move at once, so
            // set 1 then waits for a trigger and a key.
            progress_phase_byte = 0;
        } else {
            // Set 2 re-enters its waiting state at the lowering, past the child wait and the rise.
            // With the move mode 0, lower_ramp then answers to_cycle_end instead of turning to
            // replacing.
            record->sub_state() = Waiting::lower;
        }
        goto clear_byte_2B;

    moving:
        BLOCK(0x80119B80, 2);
        CALL(steps.moving(record), 0x80119B88, 2);
        record->byte_2B() = 0;
        goto epilogue;

    replacing:
        BLOCK(0x80119B90, 2);
        CALL(steps.replacing(record), 0x80119B98);
    clear_byte_2B:
        BLOCK(0x80119B98, 1);
        record->byte_2B() = 0;
    epilogue:
        JOIN(0x80119B9C, 4);
        return frame.ret();
    }
}

constexpr Routine set_3_waiting{0x80119390}, set_3_moving{0x8011A348}, set_3_replacing{0x80119510};

/// The set-3 driver: an entry of the second half sends it back to wait for the next key.
Answer set_3_driver() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<FiveVariantObject> record{s1};
    // Kept in a saved register because its value is used again after the call to entry_wait.
    constexpr Int state_byte{s0};

    STORES(0x80119C80, 0x80119C88, 0x80119C8C, 0x80119CB4, 0x80119CD0, 0x80119CE0, 0x80119D08, 0x80119D10, 0x80119D14,
           0x80119D18, 0x80119D1C, 0x80119D24, 0x80119D34, 0x80119D40);
    ROUTINE(0x80119C7C, 9) {
        frame.open();
        record = a0;
        state_byte = record->state();
        if (state_byte == WorkerState::entry_wait) goto wait_for_entry;
        BLOCK(0x80119CA0, 2);
        if (s32(state_byte) >= 2) goto later_states;
        BLOCK(0x80119CA8, 2);
        if (state_byte == WorkerState::waiting) goto waiting;
        BLOCK(0x80119CB0, 2);
        record->flag_byte() = 0;
        goto epilogue;
    later_states:
        BLOCK(0x80119CB8, 3);
        if (state_byte == WorkerState::moving) goto moving;
        BLOCK(0x80119CC4, 2);
        if (state_byte == WorkerState::replacing) goto replacing;
        BLOCK(0x80119CCC, 2);
        record->flag_byte() = 0;
        goto epilogue;

    waiting:
        BLOCK(0x80119CD4, 2);
        CALL(set_3_waiting(record), 0x80119CDC, 2);
        record->flag_byte() = 0;
        goto epilogue;

    wait_for_entry:
        BLOCK(0x80119CE4, 2);
        CALL(entry_wait(record), 0x80119CEC, 3);
        if (u16(v0) == 0) goto clear_flag_byte;
        BLOCK(0x80119CF8, 4);
        if (record->move_mode() == 0) goto second_half_done;
        BLOCK(0x80119D08, 3);
        record->state() = WorkerState::moving;
        record->sub_state() = 0;
        goto clear_flag_byte;
    second_half_done:
        // The state register still holds 1, which +0 and the move mode take.
        BLOCK(0x80119D14, 5);
        record->kind_active_byte() = u8(state_byte);
        record->state() = WorkerState::waiting;
        // Resuming at for_key skips the child wait and the rise, so the level is not raised again
        // between keys. The move mode goes back to 1, with which an ended entry leads to moving.
        record->sub_state() = Waiting::for_key;
        record->move_mode() = s16(state_byte);
        goto clear_flag_byte;

    moving:
        BLOCK(0x80119D28, 2);
        CALL(set_3_moving(record), 0x80119D30, 2);
        record->flag_byte() = 0;
        goto epilogue;

    replacing:
        BLOCK(0x80119D38, 2);
        CALL(set_3_replacing(record), 0x80119D40);
    clear_flag_byte:
        BLOCK(0x80119D40, 1);
        record->flag_byte() = 0;
    epilogue:
        JOIN(0x80119D44, 5);
        return frame.ret();
    }
}

Answer set_1_driver() { return drive(set_1); }
Answer set_2_driver() { return drive(set_2); }

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_80119ADC, stage_g::five_variant_object::set_1_driver());
BODY(stage_g, func_80119BAC, stage_g::five_variant_object::set_2_driver());
BODY(stage_g, func_80119C7C, stage_g::five_variant_object::set_3_driver());
