// A six-phase sequence for a record that steers the follow point and a target point of its own: it prepares the
// record, waits for the follow mode byte, lets the follow routine place the point behind the main actor, then either
// pauses or puts the main actor at the area's start position and passes the point and a fixed point to a resident
// routine until pad button 0x4000 or the sequence word ends it. The floor check that several phases end with holds the
// follow point's x at 12600 or more while the sequence word is 0x80 and the main actor's +0x2A lies outside 7 to 18;
// it is also a routine of its own.
#include "game/area_places.h"
#include "game/camera.h"
#include "game/input.h"
#include "game/progress.h"
#include "game/stage-h/objects.h"
#include "game/stage-l/routines.h"
#include "game/transform.h"

namespace stage_l::follow_point_sequence {
namespace {

struct FollowSequence : Actor {
    FIELD(u8, phase, 0x03)
    NESTED(Position, target_point, 0x38)  // only its integer halves are written
    FIELD(u8, byte_64, 0x64)              // bit 7: set in phase 1 when the follow mode byte is nonzero
    FIELD(u8, byte_66, 0x66)              // bit 0: set by the floor check
    FIELD(u16, timer_68, 0x68)
};

enum Phase : u8 { prepare, wait_for_mode, follow, pause, path, hold, phase_count };
/// Values of follow_mode_byte: 1 runs the follow routine; 2 and above go on to the floor check and
/// resident_8006E3F4 without it.
enum FollowMode : u8 { mode_0, follow_routine };

/// Values of the sequence word that this sequence reads and writes.
enum SequenceWord : s32 { start_path = 1, to_phase_5 = 2, floor_check_applies = 0x80 };

/// The start position lies at +0x10 of the area's record: place 1 of its list.
constexpr s32 start_place = 1;

constexpr u16 button_4000 = 0x4000;

constexpr Table<u32> phase_table{0x80108FF8};
constexpr u8 bit_0x80 = 0x80, floor_check_bit = 0x01;
/// What phases 0 and 2 store as the follow routine's distance, negated (a distance of 2250), and in progress
/// byte 0x800BF821.
constexpr s16 negated_distance = -2250;
constexpr u8 value_800BF821 = 2;
constexpr u16 pause_time = 12, path_time = 15, hold_time = 12;
/// The follow point at the start, and the path point that phase 4 hands to resident_8006CEC4 and phase 5 holds the
/// follow point at.
constexpr s16 start_x = 12095, start_y = -3668, start_z = 9674;
constexpr s16 path_x = 15851, path_y = -4314, path_z = 11158;
constexpr s32 path_a2 = 240;  // of resident_8006CEC4
/// The target point's y is the boundary record's y less this.
constexpr s16 target_y_less = 500;

/// The main actor's state bytes and heading at the start, the state that resident_object_change_state is given, and
/// what is added to the integer half of its y when its s16 +0x17E is negative.
constexpr u8 start_main_state = 4, start_state = 33;
constexpr s32 changed_state = 2, changed_state_a2 = 0;
constexpr s16 start_heading = 2048, y_offset_17E = 70;
constexpr u8 byte_2A_mask = 0x7F;

/// The floor check holds the follow point's x at this or more, unless the main actor's +0x2A lies from
/// unchecked_from up to, not including, unchecked_below.
constexpr s16 floor_x = 12600;
constexpr u8 unchecked_from = 7, unchecked_below = 19;

/// a0: the record. No result: v0 keeps what the last step left.
Answer run_follow_point_sequence() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Ref<FollowSequence> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<BoundaryRecord> boundary{v1};
    constexpr Ref<AreaPlaces> places{v1};
    constexpr Int phase{v1}, mode{v1}, byte_2A{v0};
    constexpr LocalRecord<Position> path_point{16};

    ROUTINE(0x8010B78C, 11) {
        frame.open();
        self = a0;
        main = main_actor;
        phase = self->phase();
        if (u32(phase) >= phase_count) goto finish;
        BLOCK(0x8010B7B8, 7);
        JUMP(phase_table[phase])
        CASE(0x8010B7D4, 10) {
            progress_800BF821 = value_800BF821;
            self->heading() = 0;
            negated_follow_distance = negated_distance;
            ++self->phase();
            goto finish;
        }
        CASE(0x8010B7FC, 5) {
            if (follow_mode_byte == mode_0) goto late_floor_check;
            BLOCK(0x8010B810, 11);
            self->byte_64() |= bit_0x80;
            ++self->phase();
            CALL(move_follow_point(self, main, 0), 0x8010B83C, 5);
            if (sequence_word != floor_check_applies) goto call_8006E3F4;
            BLOCK(0x8010B850, 5);
            byte_2A = main->byte_2A();
            if (u32(byte_2A) < unchecked_from) goto clamp_x;
            BLOCK(0x8010B864, 2);
            goto upper_byte_test;  // the rest of the floor check is phase 2's
        }
        CASE(0x8010B86C, 5) {
            mode = follow_mode_byte;
            if (mode != mode_0) goto mode_tests;
            BLOCK(0x8010B880, 13);
            self->heading() = 0;
            negated_follow_distance = negated_distance;
            progress_800BF821 = value_800BF821;
            if (sequence_word != start_path) goto pause_first;
            BLOCK(0x8010B8B4, 34);
            self->phase() = path;
            follow_point->x() = start_x;
            follow_point->y() = start_y;
            follow_point->z() = start_z;
            boundary = boundary_record_ptr;
            self->target_point()->x() = boundary->x();
            self->target_point()->y() = u16(boundary->y()) - target_y_less;
            self->target_point()->z() = boundary->z();
            self->timer_68() = path_time;
            places = start_position_table[area_number];
            main->fine_x() = s32(places->place(start_place)->x()) << 16;
            JOIN(0x8010B93C, 9);
            main->fine_y() = s32(places->place(start_place)->y()) << 16;
            if (main->half_17E() >= 0) goto place_z;
            BLOCK(0x8010B960, 4);
            main->y() = u16(main->y()) + y_offset_17E;
        place_z:
            JOIN(0x8010B970, 16);
            main->fine_z() = s32(places->place(start_place)->z()) << 16;
            main->main_state() = start_main_state;
            main->state() = start_state;
            main->sub_state() = 0;
            main->byte_07() = 0;
            main->byte_2A() = places->place(start_place)->byte_06() & byte_2A_mask;
            CALL(resident_object_change_state(main, changed_state, changed_state_a2), 0x8010B9B0, 5);
            main->heading() = start_heading;
            main->byte_145() = 0;
            CALL(resident_80053D90(main), 0x8010B9C4, 2);
            CALL(resident_80054198(main), 0x8010B9CC, 6);
            if (progress_800BF841 == 0) goto finish;
            BLOCK(0x8010B9E4, 3);
            progress_800BF809 = 0;
            progress_800BF841 = 0;
            goto finish;

        pause_first:
            BLOCK(0x8010B9F0, 7);
            self->byte_64() &= u8(~bit_0x80);
            ++self->phase();
            CALL(resident_8006EA00(), 0x8010BA0C, 3);
            self->timer_68() = pause_time;
            goto finish;

        mode_tests:
            BLOCK(0x8010BA18, 2);
            if (mode != follow_routine) goto floor_check;
            BLOCK(0x8010BA20, 5);
            CALL(move_follow_point(self, main, 0), 0x8010BA34, 1);
        floor_check:
            JOIN(0x8010BA38, 6);
            if (sequence_word != floor_check_applies) goto floor_check_done;
            BLOCK(0x8010BA50, 5);
            byte_2A = main->byte_2A();
            if (u32(byte_2A) < unchecked_from) goto clamp_x;
            BLOCK(0x8010BA64, 1);
        upper_byte_test:
            JOIN(0x8010BA68, 2);
            if (u32(byte_2A) < unchecked_below) goto floor_check_done;
            BLOCK(0x8010BA70, 1);
        clamp_x:
            JOIN(0x8010BA74, 6);
            if (follow_point->x() >= floor_x) goto floor_check_done;
            BLOCK(0x8010BA8C, 5);
            follow_point->x() = floor_x;
            self->byte_66() |= floor_check_bit;
        floor_check_done:
            JOIN(0x8010BAA0, 1);
        call_8006E3F4:
            JOIN(0x8010BAA4, 2);
            CALL(resident_8006E3F4(self, self->target_point()), 0x8010BAAC, 2);
            goto finish;
        }
        CASE(0x8010BAB4, 7) {
            if (--self->timer_68() != 0) goto late_floor_check;
            BLOCK(0x8010BAD0, 6);
            if (progress_800BF841 == 0) goto back_to_phase_1;
            BLOCK(0x8010BAE8, 2);
            progress_800BF809 = 0;
            progress_800BF841 = 0;
        back_to_phase_1:
            JOIN(0x8010BAF0, 1);
            JOIN(0x8010BAF4, 1);
            self->phase() = wait_for_mode;
        late_floor_check:
            JOIN(0x8010BAF8, 6);
            if (sequence_word != floor_check_applies) goto finish;
            BLOCK(0x8010BB10, 5);
            byte_2A = main->byte_2A();
            if (u32(byte_2A) < unchecked_from) goto late_clamp_x;
            BLOCK(0x8010BB24, 3);
            if (u32(byte_2A) < unchecked_below) goto finish;
        late_clamp_x:
            BLOCK(0x8010BB30, 6);
            if (follow_point->x() >= floor_x) goto finish;
            BLOCK(0x8010BB48, 6);
            follow_point->x() = floor_x;
            self->byte_66() |= floor_check_bit;
            goto finish;
        }
        CASE(0x8010BB60, 3) {
            CALL(resident_8006E3B0(self, self->target_point()), 0x8010BB6C, 11);
            path_point->x() = path_x;
            path_point->y() = path_y;
            path_point->z() = path_z;
            CALL(resident_8006CEC4(follow_point, path_point, path_a2), 0x8010BB98, 4);
            if (self->timer_68() == 0) goto check_button;
            BLOCK(0x8010BBA8, 5);
            --self->timer_68();
            goto finish;
        check_button:
            BLOCK(0x8010BBBC, 5);
            if (progress_800BFA5B == 0) goto check_sequence_word;
            BLOCK(0x8010BBD0, 2);
            if ((pad_buttons & button_4000) == 0) goto check_sequence_word;
            BLOCK(0x8010BBD8, 5);
            sequence_word = to_phase_5;
        check_sequence_word:
            JOIN(0x8010BBEC, 3);
            if (sequence_word != to_phase_5) goto finish;
            BLOCK(0x8010BBF8, 2);
            self->timer_68() = hold_time;
            JOIN(0x8010BC00, 2);
            ++self->phase();
            goto finish;
        }
        CASE(0x8010BC08, 21) {
            follow_point->x() = path_x;
            follow_point->y() = path_y;
            follow_point->z() = path_z;
            boundary = boundary_record_ptr;
            self->target_point()->x() = boundary->x();
            self->target_point()->y() = u16(boundary->y()) - target_y_less;
            self->target_point()->z() = boundary->z();
            CALL(resident_8006E3B0(self, self->target_point()), 0x8010BC5C, 7);
            if (--self->timer_68() != 0) goto finish;
            BLOCK(0x8010BC78, 11);
            progress_800BFA5B = 1;
            sequence_word = floor_check_applies;
            object_gate_byte = 0;
            self->phase() = wait_for_mode;
            self->byte_64() &= u8(~bit_0x80);
            goto finish;
        }
        END_JUMP

    finish:
        JOIN(0x8010BCA4, 5);
        return frame.ret();
    }
}

/// a0: the record to mark. No result. The floor check alone, as a leaf.
Answer check_follow_floor() {
    constexpr Ref<FollowSequence> record{a0};
    constexpr Int byte_2A{v0};

    ROUTINE(0x8010BCC8, 7) {
        if (sequence_word != floor_check_applies) goto done;
        BLOCK(0x8010BCE4, 5);
        byte_2A = main_actor->byte_2A();
        if (u32(byte_2A) < unchecked_from) goto clamp_x;
        BLOCK(0x8010BCF8, 3);
        if (u32(byte_2A) < unchecked_below) goto done;
    clamp_x:
        BLOCK(0x8010BD04, 6);
        if (follow_point->x() >= floor_x) goto done;
        BLOCK(0x8010BD1C, 5);
        follow_point->x() = floor_x;
        record->byte_66() |= floor_check_bit;
    done:
        JOIN(0x8010BD30, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_l::follow_point_sequence

BODY(stage_l, func_8010B78C, stage_l::follow_point_sequence::run_follow_point_sequence());
BODY(stage_l, func_8010BCC8, stage_l::follow_point_sequence::check_follow_floor());
