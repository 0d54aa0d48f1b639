// An actor's timed move sequence: it waits for progress byte 0x800BF9DD to reach 14, moves by negative y steps in two
// timed stages, the second also in z while its linked records' angles ease toward 0, is placed at a fixed position
// with their start angles, bounces, and marks the sequence done with 15.
#include "game/game.h"
#include "game/stage-d/segmented_surface.h"

namespace stage_d::timed_move_sequence {
namespace {

/// A linked record: only its angle is moved here.
struct LinkedRecord : Record {
    FIELD(u16, angle, 0x08)  // 4096 to the turn
};

struct Mover : Actor {
    FIELD(u8, phase, 0x06)
    FIELD(u8, linked_count, 0x08)
    FIELD(u16, frame_timer, 0x40)
    FIELD(s16, bounce_speed, 0x4A)
    FIELD(s16, bounce_acceleration, 0x50)
    // a 12-bit angle that the second moving stage advances; the set-up adds it to the first linked record's angle
    // and clears it
    FIELD(u16, angle_54, 0x54)
    TABLE(Ptr<LinkedRecord>, linked, 0xC0)
};

constexpr Table<u32> phase_table{0x80109E6C};
constexpr u32 phase_count = 8;
constexpr u8 progress_to_start = 14, sequence_done = 15, byte_1EC_value = 10;
constexpr u16 first_wait = 60, first_stage_time = 90, second_stage_time = 60;
constexpr s32 first_y_step = -644437, second_y_step = -966656, second_z_step = -294912;  // 16.16 per call
constexpr u16 turn_step = 4, ease_step = 2;
constexpr s16 placed_x = 14405, placed_y = -1940, placed_z = 4470, z_copy_offset = 300;
constexpr s16 bounce_start = 24, bounce_start_acceleration = -4, bounce_lowest = -23;

void copy_to_main_actor(Ptr<Mover> self) {
    record_800E8008->byte_64() = byte_1EC_value;
    record_800E8008->point_38()->x() = u16(self->x());
    record_800E8008->point_38()->y() = u16(self->y());
    record_800E8008->point_38()->z() = u16(self->z()) + z_copy_offset;
}

/// Counts the frame timer down; answers whether it has run out.
bool count_down(Ptr<Mover> self) {
    const u16 left = u16(self->frame_timer() - 1);
    self->frame_timer() = left;
    return left == 0;
}

void advance(Ptr<Mover> self) { self->phase() = self->phase() + 1; }

Answer timed_move_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Mover> self{s0};
    constexpr Ref<LinkedRecord> linked{v1};
    constexpr Int phase{v1}, i{a0}, speed{v1}, acceleration{a0}, new_speed{v0};

    ROUTINE(0x801344AC, 9) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (u32(phase) >= phase_count) goto out;
        BLOCK(0x801344D0, 7);
        JUMP(phase_table[phase])
        CASE(0x801344EC, 6) {  // waits for the progress byte
            if (progress_800BF9DD != progress_to_start) goto out;
            BLOCK(0x80134504, 3);
            CALL(resident_800782F0(area_number, 1), 0x80134510, 20);
            self->frame_timer() = first_wait;
            advance(self);
            copy_to_main_actor(self);
            goto out;
        }
        CASE(0x80134560, 7) {
            if (!count_down(self)) goto out;
            BLOCK(0x8013457C, 3);
            self->frame_timer() = first_stage_time;
            goto next_phase;
        }
        CASE(0x80134588, 7) {  // the first moving stage
            if (!count_down(self)) goto first_y_stage;
            BLOCK(0x801345A4, 6);
            self->frame_timer() = second_stage_time;
            advance(self);
        first_y_stage:
            JOIN(0x801345BC, 8);
            self->fine_y() = self->fine_y() + first_y_step;
            record_800E8008->point_38()->y() = u16(self->y());
            goto out;
        }
        CASE(0x801345DC, 7) {  // the second moving stage, in y and z, while the linked records' angles ease toward 0
            if (!count_down(self)) goto second_y_stage;
            BLOCK(0x801345F8, 4);
            advance(self);
        second_y_stage:
            JOIN(0x80134608, 20);
            self->fine_y() = self->fine_y() + second_y_step;
            self->angle_54() = (u16(self->angle_54()) + turn_step) & 0xFFF;
            self->fine_z() = self->fine_z() + second_z_step;
            record_800E8008->point_38()->y() = u16(self->y());
            if (self->linked_count() == 0) goto out;
            BLOCK(0x80134658, 1);
            i = 0;
            do {
                JOIN(0x8013465C, 8);
                linked = self->linked(s16(i));
                v0 = linked->angle();
                if (s16(v0) == 0) goto eased;
                BLOCK(0x8013467C, 2);
                if (s16(v0) > s16(half_turn)) {
                    v0 = u16(v0) + ease_step;
                    goto store_angle;
                }
                BLOCK(0x80134684, 1);
                v0 = u16(v0) - ease_step;
            store_angle:
                JOIN(0x80134688, 2);
                linked->angle() = v0 & 0xFFE;
            eased:
                JOIN(0x80134690, 8);
                i = s16(i + 1);
            } while (s32(i) < s32(self->linked_count()));
            BLOCK(0x801346B0, 2);
            goto out;
        }
        CASE(0x801346B8, 21) {  // placed at a fixed position, with the linked records at their start angles
            {
                // The word at +0xC0 is read once for the add, then once more for the mask.
                const Ptr<LinkedRecord> linked_0 = self->linked(0);
                const u16 angle = linked_0->angle();
                linked_0->angle() = angle + u16(self->angle_54());
                const Ptr<LinkedRecord> masked_0 = self->linked(0);
                masked_0->angle() = u16(masked_0->angle()) & 0xFFF;
            }
            self->x() = placed_x;
            self->y() = placed_y;
            self->angle_54() = 0;
            self->z() = placed_z;
            if (self->linked_count() == 0) goto start_bounce;
            BLOCK(0x8013470C, 3);
            i = 0;
            do {
                JOIN(0x80134718, 10);
                self->linked(i)->angle() = start_angles[i];
                i = i + 1;
            } while (s32(i) < s32(self->linked_count()));
        start_bounce:
            BLOCK(0x80134740, 19);
            self->bounce_speed() = bounce_start;
            self->bounce_acceleration() = bounce_start_acceleration;
            advance(self);
            ENTRY(0x8013475C, 12);  // the bounce, also a phase of its own
            speed = u16(self->bounce_speed());
            acceleration = u16(self->bounce_acceleration());
            new_speed = u16(speed + acceleration);
            self->bounce_speed() = new_speed;
            self->y() = u16(self->y()) + speed;
            if (s16(new_speed) >= bounce_lowest) goto out;
            BLOCK(0x8013478C, 6);
            self->bounce_speed() = bounce_start;
            self->bounce_acceleration() = acceleration - 4;
        next_phase:
            JOIN(0x801347A4, 3);
            advance(self);
            goto out;
        }
        ALSO(0x8013475C);
        CASE(0x801347B0, 9) {  // the sequence is done
            self->kind_active_byte() = 1;
            progress_800BF9DD = sequence_done;
            self->phase() = 0;
            self->state() = self->state() + 1;
        }
        END_JUMP
    out:
        JOIN(0x801347D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::timed_move_sequence

BODY(stage_d, func_801344AC, stage_d::timed_move_sequence::timed_move_sequence());
