// The fourteen-state object routine: it drives the record through resident object routines, the vertical
// motion and the ground probe, turns its heading toward a target angle in two states and hands it over to state 29 in
// another. Other code starts it at its sub-state 0, 7 or 9.
#include "game/stage_objects.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

// Moves a record through fourteen sub-states, one table dispatch per call, along starting paths
// that share their later steps. From 0 it goes through 1 and 2 to a turn in 3, after which 4
// chooses between the hand-over at 5 and a second turn at 12; 0 can also go straight to 6. Starts
// at 7 and 9 lead to 11, whose countdown opens the turn in 12 and the close in 13, though 10 may
// send the record back to 1. Some steps pass values in a1, a2 and s2, so the order of calls around
// them matters.
enum SubState { sub_state_1 = 1, sub_state_6 = 6, sub_state_11 = 11, sub_state_12, sub_states = 14 };

constexpr int change_mode = 6, countdown_start = 2, target_set_up_word = 8192;
constexpr u16 bit_0x8 = 0x8;       // of the surface word at scratch_1F8001A8, read again after resident_80047B5C
constexpr bool base_in_a2 = true;  // every probe here leaves the scratchpad's address in a2, found or not

constexpr Table<Address> sub_state_cases{0x801094D0};

// The steps read the record from s1 and not from a parameter, so s1 has to hold it before any of
// them runs.
constexpr Ref<MovedRecord> self{s1};
// These are the second and third argument registers of the change call. Set them last before going
// to change_and_finish_start: a call in between may overwrite them, and a probe leaves the
// scratchpad's address in a2.
constexpr Int object_state{a1}, mode{a2};

// Two ways to end the first frame of a start: with a change to `object_state`, or without.
constexpr Address change_and_finish_start = 0x80111AEC, finish_start = 0x80111AF4;

// scratch_1F800196 is the second angle here.

/// The target set-up: the parameter word 8192 and the two 12-bit angles.
void set_up_target() { note_case(ParameterWord(target_set_up_word)); }
// The cast makes the angle a signed 16-bit value, so 0xFFFF is passed as -1 and not as 65535.
Call call_55C9C_with_second_angle() { return resident_80055C9C(self, s16(scratch_1F800196)); }

/// Blocks 2, 1, 3, `count`: RUN(first, first + 0x18, ...).
Answer take_side_from_surface(int count) {
    // The addresses are offsets from wherever the caller places the step. 0x80111514 to 0x8011152C
    // and 0x80111AA4 to 0x80111ABC both span 0x18, and count covers the last block, which differs
    // between the two.
    SECTION(0) {
        if (self->surface_flags() & Surface::side_0) {
            BLOCK(0x00, 2);
            self->side() = 0;
        } else {
            BLOCK(0x08, 1);
            self->side() = 1;
        }
        JOIN(0x0C, 3);
        self->half_58() = 0;
        CALL(resident_80054198(self), 0x18, count);
        return done();
    }
}

// Ends in one of two blocks inside state_7_step. The short path leaves the change of state to that
// block, while the long path has made its own and enters after it.
Answer state_0_step() {
    SECTION(0x80111514) {
        RUN(0x80111514, 0x8011152C, take_side_from_surface(8));
        self->byte_61() = byte_61_32 + 1;
        self->flags() |= ActorFlag::flag_0x04;
        if (self->surface_flags() & Surface::to_sub_state_6) {
            BLOCK(0x801115F4, 6);
            // Skips sub-state 5, whose extra work is a change to object state 220, so the object
            // state 99 set for this path is not replaced before the hand-over.
            self->sub_state() = sub_state_6;
            object_state = object_state_99, mode = 2;
            return continue_at(change_and_finish_start);
        }
        BLOCK(0x8011154C, 4);
        RUN(0x8011155C, 0x80111560, apply_speed_sign(self, 10));
        self->countdown() = countdown_start;
        ++self->sub_state();
        CALL(resident_object_change_state(self, object_state_219, change_mode), 0x80111588, 5);
        RUN(0x8011159C, 0x801115E4, probe_step(self, probe_ground_under, base_in_a2, SurfaceReads::height_first));
        // Enters past the change call, because object state 219 is already set and the probe has
        // since put an address in a2, where mode would be read.
        return continue_at(finish_start);
    }
}

/// RUN(first, first + 0xA0, ...).
Answer motion_and_probe() {
    // Shared by sub-states 1 and 8. The offsets fit both places: 0x8011164C + 0xA0 = 0x801116EC
    // and 0x80111B44 + 0xA0 = 0x80111BE4.
    SECTION(0) {
        RUN(0x00, 0x0C, seven_count_call(2));
        RUN(0x14, 0x34, run_motion_calls(self));
        RUN(0x48, 0x90, probe_step(self, probe_ground_under, base_in_a2, SurfaceReads::height_first));
        JOIN(0xA0, 5);
        return done();
    }
}

Answer state_1_step() {
    constexpr Int time_left{v0};

    SECTION(0x8011164C) {
        RUN(0x8011164C, 0x801116EC, motion_and_probe());
        // The countdown below moves on frames spent on a marked surface. Frames off it leave the
        // count as it was and do not restart it.
        if (!is_on_marked_surface(self)) return done(frame_over);
        BLOCK(0x80111700, 4);
        // Tested before it is lowered: from 2, two marked frames bring it to 0 and the third goes
        // on to the surface check.
        if ((time_left = self->countdown()) != 0) {
            BLOCK(0x80111710, 2);
            self->countdown() = word(time_left) - 1;
            return done(frame_over);
        }
        BLOCK(0x80111718, 3);
        CALL(resident_80047B5C(self, 0), 0x80111724, 6);
        // The word has to be read after the call above, not before. If bit 0x8 is clear, the
        // countdown stays at 0 and the check is repeated on the next marked frame.
        if (scratch_1F8001A8 & bit_0x8) {
            BLOCK(0x8011173C, 17);
            set_up_target();
            ++self->sub_state();
        }
        return done(frame_over);
    }
}

// Prepares the turn that sub-state 3 carries out: sub_state is raised first, then the side and the
// reversed target are set from resident answers and the second angle.
Answer state_2_step() {
    SECTION(0x8011179C) {
        ++self->sub_state();
        CALL(resident_object_change_state(self, object_state_220, change_mode), 0x8011179C, 4);
        CALL(call_55C9C_with_second_angle(), 0x801117AC, 3);
        CALL(resident_80055E28(self, 0), 0x801117B8, 3);
        // Keeps bit 0 of the answer, so side is 0 or 1. It has to be read from v0 before the next
        // call replaces it.
        self->side() = v0 & 1;
        RUN(0x801117C4, 0x801117DC, reverse_target(self, target_angle, scratch_1F800196, 3));
        JOIN(0x801117E8, 2);
        CALL(resident_80054198(self), 0x801117F0, 3);
        RUN(0x801117FC, 0x80111818, move_vertically_and_probe(self, 2, base_in_a2));
        return done(verdict());
    }
}

/// RUN(first, first + 0x64, ...).
Answer turn_step() {
    // Serves sub-states 3 and 12, whose ranges both span 0x64. It does not write sub_state itself,
    // so moving on to 4 or 13 rests on the helpers or on other code.
    SECTION(0) {
        CALL(resident_80076D68(self), 0x00, 7);
        RUN(0x1C, 0x30, turn_toward(self, target_angle, 4));
        JOIN(0x40, 2);
        RUN(0x48, 0x64, move_vertically_and_probe(self, 2, base_in_a2));
        return done(verdict());
    }
}

/// The probe step's probe, with angle_140 = scratch_1F800196 stored in the call's delay slot.
Call probe_storing_second_angle(Ptr<MovedRecord> record) {
    const Call probe = probe_ground_under(record);
    // On MIPS the instruction in a delay slot runs before the called routine's first one. Keeping
    // the store in this wrapper lets the shared probe step treat it as part of the call.
    record->angle_140() = scratch_1F800196;
    return probe;
}

/// Where bit 0x10 of surface_flags is set, the record goes on at sub-state 12.
Answer state_4_step() {
    constexpr Int next{v0};

    SECTION(0x8011189C) {
        CALL(resident_8004766C(self), 0x8011189C, 3);
        CALL(resident_8004960C(self, 0), 0x801118A8, 8);
        RUN(0x801118C8, 0x80111910,
            probe_step(self, probe_storing_second_angle, base_in_a2, SurfaceReads::height_first));
        JOIN(0x80111920, 2);
        CALL(resident_80076D68(self), 0x80111928, 5);
        self->byte_61() = byte_61_32;
        // With the bit set, the record goes to the second turn. Otherwise 4 + 1 = 5 leads to the
        // hand-over on the next frame.
        if (self->surface_flags() & Surface::bit_0x10) {
            BLOCK(0x8011193C, 2);
            next = sub_state_12;
        } else {
            BLOCK(0x80111944, 7);
            RUN(0x80111960, 0x80111974, take_side_from_angles(self, 3));
            // next lives in v0, so it is filled in after the side has been worked out and stored
            // right away, before the closing calls can overwrite it.
            next = self->sub_state() + 1;
        }
        JOIN(0x80111980, 4);
        self->sub_state() = next;
        RUN(0x80111990, 0x801119AC, move_vertically_and_probe(self, 2, base_in_a2));
        return done(verdict());
    }
}

Answer hand_over_step() {
    SECTION(0x801119CC) {
        CALL(resident_80076D68(self), 0x801119CC, 13);
        hand_over_to_state_29(self);
        RUN(0x80111A00, 0x80111A1C, move_vertically_and_probe(self, 2, base_in_a2));
        return done(verdict());
    }
}

// ---- from sub-state 7 on ----

Answer state_7_step() {
    // The probe comes first and leaves the scratchpad's address in a2, which is why mode is set
    // after it, just before the shared change call.
    SECTION(0x80111A38) {
        RUN(0x80111A38, 0x80111A80, probe_step(self, probe_ground_under, base_in_a2, SurfaceReads::height_first));
        JOIN(0x80111A90, 5);
        RUN(0x80111AA4, 0x80111ABC, take_side_from_surface(4));
        RUN(0x80111ACC, 0x80111AD0, apply_speed_sign(self, 7));
        ++self->sub_state();
        object_state = object_state_219, mode = change_mode;
        JOIN(0x80111AEC, 2);  // change_and_finish_start
        CALL(resident_object_change_state(self, object_state, mode), 0x80111AF4, 2);
        // Both starts end with this call, whether or not they came through the change of state
        // above it.
        CALL(resident_800551C4(self), 0x80111AFC, 2);
        return done(frame_over);
    }
}

Answer state_8_step() {
    SECTION(0x80111B44) {
        RUN(0x80111B44, 0x80111BE4, motion_and_probe());
        // The record stays in sub-state 8 as long as bit 0x10 is set. Once it is clear, sub_state
        // jumps to 11, passing by 9 and 10, which form a start of their own.
        if (self->surface_flags() & Surface::bit_0x10) return done(frame_over);
        BLOCK(0x80111BF8, 2);
        CALL(resident_80054198(self), 0x80111C00, 3);
        self->sub_state() = sub_state_11;
        return done(frame_over);
    }
}

Answer state_11_step() {
    SECTION(0x80111EBC) {
        CALL(resident_80076D68(self), 0x80111EBC, 7);
        // Lowered before the test, so a countdown of 2 reaches 0 on the second frame. The vertical
        // motion below runs on every frame of the wait, including the last.
        if (--self->countdown() == 0) {
            BLOCK(0x80111ED8, 7);
            ++self->sub_state();
            CALL(call_55C9C_with_second_angle(), 0x80111EF4, 3);
            CALL(resident_80055E28(self, 0), 0x80111F00, 4);
            self->side() = v0 & 1;
            CALL(resident_80054198(self), 0x80111F10, 4);
            RUN(0x80111F20, 0x80111F38, reverse_target(self, target_angle, scratch_1F800196, 3));
            JOIN(0x80111F44, 1);
        }
        JOIN(0x80111F48, 2);
        RUN(0x80111F50, 0x80111F6C, move_vertically_and_probe(self, 2, base_in_a2));
        return done(verdict());
    }
}

Answer state_13_step() {
    SECTION(0x80111FF8) {
        self->byte_61() = byte_61_32;
        CALL(resident_80076D68(self), 0x80111FF8, 7);
        RUN(0x80112014, 0x80112028, take_side_from_angles(self, 6));
        // Raises 13 to 14, which equals sub_states, so a later call with that value goes straight
        // to finish and runs no step.
        ++self->sub_state();
        RUN(0x80112040, 0x8011205C, move_vertically_and_probe(self, 1, base_in_a2));
        return done(verdict());
    }
}

// ---- states 9 and 10 ----

Answer state_9_step() {
    constexpr int value_4A_of_state_9 = -12288;

    SECTION(0x80111C24) {
        // state_10_step follows in the same frame and ends on flag_181 or flag_29. Both are
        // cleared in this step so that an old value can't end the motion at once.
        self->surface_flags() = 0;
        self->flag_181() = false;
        self->vertical_state() = 0;
        self->half_58() = 0;
        RUN(0x80111C24, 0x80111C30, set_sided_speed(self, horizontal_speed, 9));
        self->half_4A() = value_4A_of_state_9;
        self->flag_29() = 0;
        ++self->sub_state();
        return done();
    }
}

/// After state 10's change of state: the target set-up, when bit 0x8 of scratch_1F8001A8 is set. Blocks 6, 15,
/// 6: RUN(first, first + 0x54, ...).
Answer set_up_target_on_bit_0x8() {
    // Not set here: state_10_step puts 2 in s2 before either ending runs. A new caller has to do
    // the same, or the countdown gets whatever s2 holds.
    constexpr Int countdown_value{s2};

    SECTION(0) {
        CALL(resident_80047B5C(self, 0), 0x00, 6);
        // With the bit clear, byte_61, the countdown and angle_140 keep their values, but the
        // caller has already raised sub_state to 11.
        if (!(scratch_1F8001A8 & bit_0x8)) return done();
        BLOCK(0x18, 15);
        set_up_target();
        CALL(resident_8004960C(self, 0), 0x54, 6);
        self->byte_61() = byte_61_32;
        self->countdown() = countdown_value;
        self->angle_140() = scratch_1F800196;
        return done();
    }
}

/// Where the surface word lacks a bit of 0xC000. RUN(first, first + 0x14, ...); its call returns to the caller's
/// block at first + 0x38.
Answer back_to_sub_state_1(ObjectState next_state, s32 next_mode) {
    SECTION(0) {
        BLOCK(0x00, 4);
        RUN(0x10, 0x14, apply_speed_sign(self, 9));
        // Replaces the caller's sub_state, which end_on_flag_29 has already raised to 11 by this
        // point. Sub-state 1 then starts with a fresh countdown of 2.
        self->sub_state() = sub_state_1;
        self->countdown() = countdown_start;
        // The call comes back in the caller's block and not here: 0x80111D64 + 0x38 = 0x80111D9C,
        // and 0x80111E58 + 0x38 = 0x80111E90.
        return leave_to_callee(resident_object_change_state(self, next_state, next_mode), 0x38);
    }
}

/// Hands the record to state 11.
Answer end_on_flag_29() {
    SECTION(0x80111CB4) {
        BLOCK(0x80111CB4, 6);
        self->byte_144() = 0;
        self->state() = state_11;
        CALL(resident_object_change_state(self, object_state_23, 2), 0x80111CCC, 9);
        self->speed() = 0;
        ++self->sub_state();
        if (is_on_marked_surface(self)) {
            BLOCK(0x80111CF0, 2);
            RUN(0x80111CF8, 0x80111D4C, set_up_target_on_bit_0x8());
        } else {
            RUN(0x80111D64, 0x80111D78, back_to_sub_state_1(object_state_4, 4));
            BLOCK(0x80111D9C, 2);
        }
        return done();
    }
}

Answer end_on_flag_181() {
    SECTION(0x80111DB4) {
        BLOCK(0x80111DB4, 2);
        CALL(resident_object_change_state(self, object_state_220, change_mode), 0x80111DBC, 6);
        self->speed() = 0;
        self->vertical_state() = launch;
        // Here sub_state is raised on the marked branch alone, and the other one sets it to 1.
        // Both meet in the block below and end with a probe, which the flag_29 ending does not
        // have.
        if (is_on_marked_surface(self)) {
            BLOCK(0x80111DD4, 6);
            ++self->sub_state();
            RUN(0x80111DEC, 0x80111E40, set_up_target_on_bit_0x8());
        } else {
            RUN(0x80111E58, 0x80111E6C, back_to_sub_state_1(object_state_219, change_mode));
        }
        BLOCK(0x80111E90, 5);
        RUN(0x80111EA4, 0x80111EAC, end_with_probe(self, 2, base_in_a2));
        return done(verdict());
    }
}

Answer state_10_step() {
    SECTION(0x80111C54) {
        CALL(resident_80076D68(self), 0x80111C54, 3);
        CALL(resident_80056B48(self, 1), 0x80111C60, 2);
        RUN(0x80111C68, 0x80111CA4, motion_calls_and_change_at_2(self, object_state_103, 8, 4));
        // Handed on in a register to set_up_target_on_bit_0x8. s2 is callee-saved, so the value
        // outlasts the resident calls made before it is stored.
        s2 = countdown_start;
        // flag_29 is tested first and wins when both flags are set. With neither, the record stays
        // in sub-state 10.
        if (self->flag_29()) {
            RUN(0x80111CB4, 0x80111D9C, end_on_flag_29());
            return done(frame_over);
        }
        BLOCK(0x80111DA4, 4);
        if (!self->flag_181()) return done(frame_over);
        RUN(0x80111DB4, 0x80111EAC, end_on_flag_181());
        return done(verdict());
    }
}

Answer fourteen_state_routine() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{v1};

    STORES(0x80111C08, 0x80111C84);
    ROUTINE(0x801114B8, 11) {
        // Saves s1 and s2 for the caller, so it has to run before self is loaded and before state
        // 10 uses s2.
        frame.open();
        self = a0;
        // The last table entry is 13. The 14 that state_13_step leaves behind is caught here too.
        if ((sub_state = self->sub_state()) >= sub_states) goto finish;
        BLOCK(0x801114E4, 7);
        JUMP(sub_state_cases[sub_state])
        CASE(0x80111500, 5) RUN(0x80111514, 0x801115F4, state_0_step());
        CASE(0x8011160C, 16) RUN(0x8011164C, 0x8011173C, state_1_step());
        CASE(0x80111780, 7) RUN(0x8011179C, 0x80111818, state_2_step());
        CASE(0x80111820, 2) RUN(0x80111828, 0x8011188C, turn_step());
        CASE(0x80111894, 2) RUN(0x8011189C, 0x801119AC, state_4_step());
        CASE(0x801119B4, 4) {
            CALL(resident_object_change_state(self, object_state_220, change_mode), 0x801119C4, 2);
            RUN(0x801119CC, 0x80111A1C, hand_over_step());
        }
        // Sub-state 6 enters after the change to object state 220, so a record sent here from
        // sub-state 0 is handed over without it.
        ALSO(0x801119C4);
        CASE(0x80111A24, 5) RUN(0x80111A38, 0x80111AFC, state_7_step());
        CASE(0x80111B04, 16) RUN(0x80111B44, 0x80111C00, state_8_step());
        CASE(0x80111C0C, 6) {
            RUN(0x80111C24, 0x80111C30, state_9_step());
            ENTRY(0x80111C4C, 2);
            RUN(0x80111C54, 0x80111EAC, state_10_step());
        }
        // Sub-state 10 enters below the set-up, so the speeds and flags written by state_9_step
        // are not reset on later frames.
        ALSO(0x80111C4C);
        CASE(0x80111EB4, 2) RUN(0x80111EBC, 0x80111F6C, state_11_step());
        CASE(0x80111F74, 2) RUN(0x80111F7C, 0x80111FE0, turn_step());
        CASE(0x80111FE8, 4) RUN(0x80111FF8, 0x8011205C, state_13_step());
        END_JUMP_WITH_WORD

        if (verdict() == ground_found) {
            v0 = scratchpad;  // the shared test reads the probe's results through it, and leaves it there
            RUN(0x80112060, 0x8011209C, take_over_test(self, SurfaceReads::height_first));
        }
    // Reached directly for an out-of-range sub_state, without a step or a take-over test. The
    // frame still has to be closed to restore the caller's registers.
    finish:
        JOIN(0x801120AC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_801114B8, stage_a_large_routines::fourteen_state_routine());
