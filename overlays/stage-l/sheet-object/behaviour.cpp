// The sheet's behaviour: it sets itself up as the stage's boundary, then slides along x in steps 1 and 3 of its run
// as the stage's progress allows, and writes 2 to the progress word 0x800BF850 when step 3 reaches x = 9090.
#include "game/mode.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-l/routines.h"
#include "game/stage-l/sheet_object.h"
#include "game/stage_objects.h"
#include "game/vector.h"

namespace stage_l::sheet_object {
namespace {

/// The run steps, each a word of the step table.
enum RunStep : u8 { step_0, step_1, step_2, step_3, step_4 };
constexpr u32 run_step_count = 5;
constexpr Table<u32> step_table{0x80109204};

constexpr s32 start_x = 2290, start_y = -2761, start_z = 9216;
constexpr s32 step_1_stop_x = 6460, step_1_stride = 10;
constexpr s32 step_3_stop_x = 9090, step_3_stride = 8;

// Bit 0x10 of progress_800BFA1A ends step 0; the progress word 0x800BF850 at 1 ends the waits of steps 1 and 2, and at
// 2 ends step 3.
constexpr u8 step_0_end_bit = 0x10;
constexpr s32 word_850_1 = 1, word_850_2 = 2;

// In step 3 a call of resident_80074590 every 20 ticks, and on every call the sheet's place, its y
// less 500, handed to resident_8006CBA8.
constexpr u32 call_period = 20;
constexpr s32 call_80074590_a0 = 139, point_y_offset = 500;

constexpr Ref<SheetObject> self{s0};
constexpr Int slot{v1};  // the particle slot being emptied, from the last
constexpr LocalRecord<Position> shifted_point{16};
constexpr u8 state_4 = 4;  // from here on the routine does nothing

/// Publishing the record makes its x the boundary that the boundary passes hold actors to.
void place_and_publish() {
    self->angle_y() = quarter_turn;
    self->place_x() = start_x;
    self->place_y() = start_y;
    self->place_z() = start_z;
    boundary_record_ptr = Ptr<BoundaryRecord>{word(self)};
    self->angle_x() = 0;
    self->angle_z() = 0;
    self->main_state() = Life::running;
}

void next_step() { self->run_step() = self->run_step() + 1; }

/// Moves x by the stride; it is stored as a halfword before it is tested.
void slide(s32 stride) { self->place_x() = u16(self->place_x()) + stride; }

bool periodic_call_is_due() {
    const u32 tick = frame_tick;
    return tick - divide_unsigned_by<call_period>(tick) * call_period == 0;
}

/// Only the upper halves of the point's three words are written.
void set_shifted_point() {
    const s16 x = self->place_x();
    const s16 y = self->place_y();
    const s16 z = self->place_z();
    shifted_point->x() = x;
    shifted_point->y() = y - point_y_offset;
    shifted_point->z() = z;
}

/// a0: the sheet. Answers 1 after a run, what resident_8007A624 answered in states 2 and 3, else 0.
Answer sheet_behaviour() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Int main_state_value{v1}, step{v1};  // each read once, for all its tests

    ROUTINE(0x80110268, 8) {
        frame.open();
        self = a0;
        if ((main_state_value = self->main_state()) == Life::running) goto run;
        BLOCK(0x80110288, 2);
        if (u32(main_state_value) < Life::state_2) goto set_up;
        BLOCK(0x80110290, 2);
        if (u32(main_state_value) < state_4) goto call_8007A624;
        BLOCK(0x80110298, 2);
        v0 = 0;
        goto leave;

    set_up:
        BLOCK(0x801102A0, 4);
        slot = particle_slot_count - 1;
        do {
            BLOCK(0x801102B0, 4);
            particle_slot_table[s32(slot)] = 0;
            slot = slot - 1;
        } while (s32(slot) >= 0);
        BLOCK(0x801102C0, 18);
        place_and_publish();

    run:
        JOIN(0x80110308, 12);
        if (u32(step = self->run_step()) >= run_step_count) goto run_done;
        JUMP(step_table[step])
        CASE(0x80110338, 6) {
            if (!(progress_800BFA1A & step_0_end_bit)) goto run_done;
            BLOCK(0x80110350, 2);
            next_step();
        }
        CASE(0x80110358, 9) {
            slide(step_1_stride);
            if (progress_800BF850 == word_850_1) {
                BLOCK(0x8011037C, 5);
                self->place_x() = step_1_stop_x;
                self->run_step() = step_3;
                goto run_done;
            }
            BLOCK(0x80110390, 5);
            if (self->place_x() < step_1_stop_x) goto run_done;
            BLOCK(0x801103A4, 3);
            self->place_x() = step_1_stop_x;
            next_step();
        }
        CASE(0x801103B0, 5) {
            if (progress_800BF850 != word_850_1) goto run_done;
            BLOCK(0x801103C4, 5);
            next_step();
        }
        CASE(0x801103D8, 12) {
            if (!periodic_call_is_due()) goto move_on;
            BLOCK(0x80110408, 5);
            CALL(resident_80074590(call_80074590_a0, 0, 0), 0x8011041C);
        move_on:
            BLOCK(0x8011041C, 9);
            slide(step_3_stride);
            if (progress_800BF850 == word_850_2) {
                BLOCK(0x80110440, 6);
                self->place_x() = step_3_stop_x;
                next_step();
                goto call_8006CBA8;
            }
            BLOCK(0x80110458, 4);
            if (self->place_x() < step_3_stop_x) goto call_8006CBA8;
            BLOCK(0x80110468, 7);
            self->place_x() = step_3_stop_x;
            next_step();
            progress_800BF850 = word_850_2;
        call_8006CBA8:
            JOIN(0x80110484, 10);
            set_shifted_point();
            CALL(resident_8006CBA8(shifted_point), 0x801104AC);
        }
        ALSO(0x801104AC);
        END_JUMP

    run_done:
        BLOCK(0x801104AC, 3);
        v0 = 1;
        self->byte_01() = 1;
        goto leave;

    call_8007A624:
        BLOCK(0x801104B8, 2);
        CALL(resident_8007A624(self), 0x801104C0);
    leave:
        BLOCK(0x801104C0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::sheet_object

BODY(stage_l, func_80110268, stage_l::sheet_object::sheet_behaviour());
