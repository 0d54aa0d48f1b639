// The state actor of stage H: its record, lifecycle and running states, as its driver, first-run sequence, state
// routines and aiming-pose steps share them.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/routines.h"
#include "game/stage_objects.h"

namespace stage_h::state_actor {

/// The record that +0x38 points at: its u16 at +2 is the progress count that the states wait on. The aim-and-run
/// state calls it the status word and tests its bit 0x8000; the warp waits on the same bit.
struct StatusRecord : Record {
    FIELD(u16, status_word, 0x02)      // the aim-and-run state's name
    FIELD(u16, status_halfword, 0x02)  // stage M's name
    FIELD(u16, progress_count, 0x02)   // the aim-and-spawn state's name, and the state actor's own
    // stage O's turn-and-fire moves' name: they wait for it to read 16
    FIELD(u16, trigger_word, 0x02)
    FIELD(u16, motion_word, 0x02)  // stage J's name
    FIELD(u16, half_02, 0x02)      // stage L's: its projectile step compares it with 18
};

/// One of the two records whose word +0x40 the warp writes in area 13.
struct WordRecord : Record {
    // the first record's (+0xE0) is tested for 0; then it takes a copy of the word at 0x800BF860, and the second
    // record's (+0xE8) a copy of the word at 0x800BF868
    FIELD(u32, word_40, 0x40)
};

/// The record that the driver runs. Of Actor's fields it keeps `timer` (+0x40: the frame timer of every state, which
/// the pause and the aim-and-spawn state compare signed and the others count down in 16 bits); the factors of the
/// horizontal step +0x48 and +0x4C, the flag bytes +0x29 and +0x5F and the word +0x38 have their roles' names here.
struct StateActor : Actor {
    FIELD(u8, status_byte, 0x00)  // stage M's name: the record status byte
    FIELD(u32, word_00, 0x00)     // the ground marker: bytes +0x00 to +0x03, tested together
    // the driver's running frame makes its closing resident calls while it is nonzero; the path walk makes them when
    // it finds it 0
    FIELD(u8, frame_flag, 0x01)
    FIELD(u8, frame_update_flag, 0x01)  // stage J's name
    FIELD(u8, tail_enable, 0x01)        // stage L's name
    FIELD(u8, closing_call_flag, 0x01)  // stage L's entry sequence's name
    FIELD(u8, tail_flag, 0x01)          // stage M's name
    FIELD(u8, active_frame_flag, 0x01)  // stage O's multi-phase object's name
    FIELD(u8, start_up_flag, 0x01)      // stage O's path playback's name
    FIELD(u8, level, 0x03)              // from stage_h_level, 0 when that is 9 or more
    // stage H's name; stage L's opponent driver and stage O's multi-phase driver read it as Actor's main_state
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, machine_mode, 0x04)       // stage M's machine actor: its mode byte
    FIELD(u8, running_state, 0x05)      // during set-up, the set-up step; in the first run, its phase
    FIELD(u8, step_selector, 0x05)      // stage L's name
    FIELD(u8, handler_sub_state, 0x05)  // stage O's name: the sub-state, which selects the handler in state 1
    FIELD(u8, phase_05, 0x05)           // the first run's phase
    FIELD(u8, reaction_kind, 0x05)      // stage J's name in its reaction routine
    FIELD(u8, handler_step, 0x06)       // stage O's name: the step of the current sub-state handler
    FIELD(u8, step_06, 0x06)            // the first run's step
    FIELD(u8, entry_sub_step, 0x06)     // stage L's entry sequence: the sub-step of its state 1
    FIELD(u8, state_count, 0x07)        // the counter of the current state
    FIELD(u8, dash_count, 0x07)         // the pitched dash's name: it counts its dashes here
    FIELD(u8, step_counter, 0x07)       // stage L's name
    FIELD(u8, hop_counter, 0x07)        // stage L's spin-hop step's name
    FIELD(u8, work_byte, 0x07)          // stage M's name
    FIELD(u8, repeat_count, 0x07)       // stage O's name: the repeat counter
    // the three levels, full at set-up; the warp fades all three out and in, the three-phase step raises +0x18, +0x1A
    FIELD(u8, level_18, 0x18)
    FIELD(u8, byte_18, 0x18)  // stage O's multi-phase object: +0x18 to +0x1A set to 0x80 at set-up
    FIELD(u8, level_19, 0x19)
    FIELD(u8, byte_19, 0x19)  // stage O, as +0x18
    FIELD(u8, level_1A, 0x1A)
    FIELD(u8, byte_1A, 0x1A)             // stage O, as +0x18
    FIELD(u8, cleared_1B, 0x1B)          // only cleared, at set-up
    FIELD(u8, floor_flag, 0x29)          // cleared after every state step; the floor probes leave their finding here
    FIELD(u8, span_contact_byte, 0x29)   // stage M's name
    FIELD(u8, ground_contact, 0x29)      // stage L's name
    FIELD(u8, ground_answer, 0x29)       // stage J's name: the ground probe's answer
    FIELD(u8, skip_countdown, 0x2B)      // while nonzero, a running frame skips the state step
    FIELD(u8, hold_frames, 0x2B)         // stage J's name
    FIELD(u8, hold_counter, 0x2B)        // stage L's and stage M's name
    FIELD(u8, hold_off_countdown, 0x2B)  // stage O's multi-phase object: the hold-off countdown
    // stage O's turn-and-fire moves' name
    FIELD(Ptr<StatusRecord>, trigger_record, 0x38)
    FIELD(Ptr<StatusRecord>, status_record, 0x38)
    FIELD(Ptr<StatusRecord>, motion_ptr, 0x38)  // stage J's name
    FIELD(Ptr<StatusRecord>, record_38, 0x38)   // stage L's: a record whose +2 the projectile step reads
    FIELD(u8, byte_46, 0x46)                    // 12: the wait for release ends with resident_80041768 (17, 5)
    // the factors of the horizontal step along x and z; the pitched dash calls them the multipliers of its flight step
    FIELD(s16, step_factor_x, 0x48)
    FIELD(s16, move_dir_x, 0x48)     // stage J's name
    FIELD(s16, x_step_factor, 0x48)  // stage M's name: the dash's flight moves x by it
    FIELD(s16, step_factor_z, 0x4C)
    FIELD(s16, move_dir_z, 0x4C)             // stage J's name
    FIELD(s16, z_step_factor, 0x4C)          // stage M's name
    FIELD(u8, path_end_flag, 0x47)           // 1 once the path walk has taken its last point
    FIELD(u8, cleared_47, 0x47)              // stage J's and stage M's: only cleared, at set-up
    FIELD(u8, wall_flag, 0x5F)               // 0, or 2 + the side that was taken when a wall was met
    FIELD(u8, blocked_side, 0x5F)            // stage J's name
    FIELD(u8, wall_marker, 0x5F)             // stage L's name
    FIELD(u8, direction_contact_byte, 0x5F)  // stage M's name
    FIELD(u16, base_direction, 0x60)
    FIELD(u16, axis_angle, 0x60)       // stage J's and stage O's name
    FIELD(u16, base_axis_angle, 0x60)  // stage L's name
    FIELD(u16, axis_heading, 0x60)     // stage M's name
    FIELD(s16, pattern_value, 0x64)
    FIELD(s16, pattern_index, 0x64)  // the warp's name
    FIELD(s16, next_pattern, 0x64)   // stage J's name
    FIELD(u16, saved_x, 0x64)        // stage M's path sequence
    FIELD(s16, attack_kind, 0x64)    // stage L's name
    FIELD(s16, action_kind, 0x64)    // stage M's name
    FIELD(s16, move_kind, 0x64)      // stage O's name
    FIELD(u16, pattern_cursor, 0x66)
    FIELD(u16, pattern_step, 0x66)       // stage J's name
    FIELD(u16, saved_y, 0x66)            // stage M's path sequence
    FIELD(u16, pattern_counter, 0x66)    // stage L's name
    FIELD(s16, cleared_68, 0x68)         // only cleared, with the pattern fields
    FIELD(u16, saved_z, 0x68)            // stage M's path sequence
    FIELD(s16, path_index, 0x6A)         // the next point of the path walk; -1 once it is finished
    FIELD(s16, view_offset_angle, 0x6A)  // stage J's name
    FIELD(s16, playback_index, 0x6A)     // stage L's entry sequence: -1 once the playback is over
    FIELD(s16, aimed_pitch, 0x6C)
    FIELD(s16, rush_pitch, 0x6C)       // stage J's name
    FIELD(s16, dash_pitch, 0x6C)       // stage M's name: the pitch of the dash
    FIELD(s16, counter_6E, 0x6E)       // 5 at set-up; the chooser takes its second list once it falls below the limit
    FIELD(s16, remaining_count, 0x6E)  // stage J's name
    FIELD(s8, wait_count, 0x70)
    FIELD(s8, byte_70, 0x70)             // stage O: 2 when the path has ended, waited on until 0 or below
    FIELD(s8, jump_elevation_low, 0x70)  // stage J's entry sequence: the same, the low byte of its `jump_elevation`
    FIELD(s16, destination, 0x72)        // the warp point last chosen; -1 while none is
    FIELD(s16, spot_index, 0x72)         // stage J's name
    FIELD(u8, motion_signal, 0x79)       // stage J's name: 1 when the motion signals
    FIELD(u8, event_byte, 0x79)          // stage M's name for the same byte
    FIELD(u8, fire_trigger, 0x79)        // stage O's name: the trigger of the homing object's move
    // no role: stage H's driver sets it to 0x80129AD4 on its flagged set-up path; stage O's multi-phase object to
    // 0x80126CD8 when it activates
    FIELD(u32, word_7C, 0x7C)
    // the set-up steps that stages J, L and M share: set there to the table that the hand-over gives
    // resident_object_set_state_table
    FIELD(u32, state_table, 0x7C)
    FIELD(u8, side, 0xBE)  // 1 when resident_turn_direction answers nonzero for the aimed point: the step then goes
                           // against base_direction; 0, along it; its spawns take it, with the pose, in their +0x46
    FIELD(u8, axis_reverse, 0xBE)  // stage J's name
    FIELD(u8, side_flag, 0xBE)     // stage L's and stage M's name
    FIELD(u8, turn_side, 0xBE)     // stage O's name
    FIELD(u8, facing_flag, 0xBE)   // stage H's aiming-pose steps: the facing flag
    FIELD(Ptr<WordRecord>, record_E0, 0xE0)
    FIELD(Ptr<Record>, word_E4, 0xE4)
    FIELD(Ptr<WordRecord>, record_E8, 0xE8)
};

/// A destination of the warp, in overlay data. The search reads the zone word signed; the warp copies its low byte
/// to the actor's zone.
struct WarpPoint : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, zone_word, 6)
};

/// A point of the path: the whole halves of x, y and z.
struct PathPoint : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

/// The 12-byte path entry that goes with a point of the path (handed to resident_8006CBD0); a 0 at the start of the
/// next one makes a point the last.
struct PathEntry : Record {
    static constexpr u32 size = 12;
    FIELD(s16, first_half, 0)
};

/// Values of `lifecycle`.
enum Lifecycle : u8 { setting_up, running, handing_over, ending };

/// The set-up steps, in `running_state` while the lifecycle is `setting_up`.
enum SetUpStep : u8 { first_set_up_step, second_set_up_step };

/// The running states in `running_state` while the lifecycle is `running`, by number: which number reaches which of
/// the driver's targets is the state table's, in overlay data.
struct RunningState {
    enum : u8 { state_0, state_1, state_2, state_3, state_4, state_5, state_6 };
};

/// How many running states the state table holds.
inline constexpr u32 running_state_count = 7;

/// The first area that the state actor's tables by area hold; area 10 takes their first entry.
inline constexpr u8 first_table_area = 10;

/// The value of the three levels when full.
inline constexpr u8 full_level = 128;

/// The detection extents: the horizontal reach, +0x82, and the two vertical extents that the proximity test reads.
inline constexpr s16 detection_reach = 70, detection_82 = 140, vertical_extent_84 = 140, vertical_extent_86 = 240;

/// Bit of `progress_800BFA1A`: the first-run sequence has been played.
inline constexpr u8 first_run_played = 0x20;

/// The routines that hand the record to each other through its behaviour word.
inline constexpr Routine state_machine_driver{0x801123F0}, first_run_sequence{0x8011290C};
/// (actor, main actor): the hand-over routine that lifecycle 2 calls; it is stage J's code, under stage J's name.
inline constexpr Routine reaction_dispatch{0x8010FE34};

/// The pitch of the reference point from the actor, resident_atan2(dy, (dx cos(-heading) + dz sin(-heading)) >> 12):
/// the offsets towards it in s3 (x), s2 (y) and s1 (z), the cosine of the turned-back heading in s0, and
/// resident_atan2's angle in v0. The reads run in the caller's block, which the cosine's call ends: RUN(first, first +
/// 0x38, ...), where first is that call's return.
inline Answer measure_reference_pitch(Ref<StateActor> self) {
    constexpr Int cosine{s0}, dx{s3}, dy{s2}, dz{s1}, heading{v1};

    SECTION(0x00) {
        {
            const s32 ref_x = ref_position->x();
            dx = ref_x - self->x();
        }
        {
            const s32 ref_y = ref_position->y();
            dy = ref_y - self->y();
        }
        {
            const s32 ref_z = ref_position->z();
            dz = ref_z - self->z();
        }
        heading = self->heading();
        CALL(resident_cos(-heading), 0x00, 4);
        heading = self->heading();
        cosine = v0;
        CALL(resident_sin(-heading), 0x10, 10);
        {
            const s32 along_x = mul(cosine, dx);
            a1 = (along_x + mul(v0, dz)) >> 12;
        }
        CALL(resident_atan2(dy, a1), 0x38, 5);
        return done();
    }
}

/// Levels from this one on aim in the fixed pose without measuring the pitch.
constexpr u8 first_fixed_pose_level = 6, fixed_pose = 2;
/// The level byte from this value on gives level 0.
constexpr u8 level_limit = 9;

/// The pitch towards the reference point picks the pose: from 2944 to 3200 pose 6, from 3201 to 3840 pose 4, else 0.
constexpr u32 pose_6_pitch = 2944, pose_6_span = 257, pose_4_pitch = 3201, pose_4_span = 640;
constexpr u16 pose_6 = 6, pose_4 = 4, pose_0 = 0;

/// The codes that go to resident_80051B04 with 18: 9 at set-up, at the hand-over and while the progress count is
/// 0, 18 + the count while it runs, 15 + the level at count 3.
constexpr s32 code_a1 = 18, zero_count_code = 9, count_code_offset = 18, count_by_level = 3;

/// Sends the code that the progress count picks, unless it is the one last sent. The count's test ends the
/// caller's block: RUN(first, first + 0x38, ...), where first is the zero-count code's block; the call's return is the
/// caller's to mark. Where `last_in_v0`, the code last sent is left in v0, as the step routine of its own does.
inline Answer send_counted_code(Ref<StateActor> self, Int count, Int code, bool last_in_v0) {
    SECTION(0x00) {
        if (count != 0) goto counted;
        BLOCK(0x00, 2);
        code = zero_count_code;
        goto compare;
    counted:
        BLOCK(0x08, 3);
        code = count + count_code_offset;
        if (count != count_by_level) goto compare;
        BLOCK(0x14, 4);
        code = self->level() - count_by_level + count_code_offset;
    compare:
        JOIN(0x24, 5);
        if (last_in_v0) {
            v0 = state_actor_code;
            if (v0 == code) return done();
        } else if (state_actor_code == code) {
            return done();
        }
        BLOCK(0x38, 4);
        state_actor_code = code;
        return leave_to_callee(resident_80051B04(self->word_E4(), code_a1, code), 0x48);
    }
}

}  // namespace stage_h::state_actor
