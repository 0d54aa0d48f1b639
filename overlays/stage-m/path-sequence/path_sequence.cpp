// The machine actor's scripted path sequence, which it runs in place of its driver for one scripted sequence: after
// the set-up state, it walks a recorded path one entry a frame with its child kept on its own position, launches into
// an arc toward the reference point, approaches a fixed point, waits for the path to end and for its byte +0x70 to be
// 0 or less, and hands itself back to the driver at a fixed place.
#include "game/camera.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/routines.h"
#include "game/stage_objects.h"

namespace stage_m::path_sequence {
namespace {

using stage_h::state_actor::PathEntry;
using stage_h::state_actor::PathPoint;

constexpr Array<PathEntry> path_entry_table{0x801182BC};
constexpr Table<u32> sub_state_table{0x801091B0};

/// The two states of the sequence, in `state`: the set-up (stage H's routine) and the path sequence.
enum State : u8 { set_up_state, path_state };
/// The sub-states of the path sequence, in `sub_state`.
enum SubState : u8 { follow, launch, arc, approach, wait_for_path_end, settle, hand_back };
constexpr u32 sub_state_count = 7;

/// The follow sub-state lasts until the path index reaches this.
constexpr s16 launch_index = 360;
/// What the child's +0x04 becomes when the follow sub-state ends.
constexpr u8 child_byte_04 = 2;
constexpr s16 launch_vertical_speed = -0x4000, launch_speed = 0x3000, vertical_speed_step = 512, speed_step = 128;
/// The fixed point of the approach, and the a2 of its resident_8006CEC4.
constexpr s16 approach_x = 11390, approach_y = -8449, approach_z = 8209;
constexpr s32 resident_8006CEC4_a2 = 224;
constexpr s8 byte_70_value = 2;
/// Where the record stands when it goes back to the driver.
constexpr s16 hand_back_x = 2496, hand_back_y = -1400, hand_back_z = 3821;
/// The intro flag of `progress_800BFA1A`, set at the hand-back: with it the driver's set-up skips the sequence.
constexpr u8 intro_flag = 0x02;

Answer run_path_sequence() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    // The target of the approach: three 16.16 words whose fractions are left as they are.
    constexpr Local<s16> target_x{18}, target_y{22}, target_z{26};
    constexpr Ref<MachineActor> self{s0};
    constexpr Int finished{s1}, state{v1}, index{v0}, sub_state{v1}, dz{a0}, vertical{v1}, speed_left{v0};
    // The settle sub-state's call still finds the child's address in a1.
    constexpr Ref<Actor> child{a1};
    constexpr Int dx{s2};
    constexpr Int saved_z{a3};

    ROUTINE(0x80110118, 10) {
        frame.open();
        self = a0;
        state = self->state();
        if (state != set_up_state) goto later_state;
        BLOCK(0x80110140, 6);
        CALL(play_script(self), 0x80110158, 2);  // the set-up
        goto leave;
    later_state:
        BLOCK(0x80110160, 3);
        finished = -1;
        if (state != path_state) goto leave;

        // ---- one entry of the path a frame, whatever the sub-state ----
        BLOCK(0x8011016C, 3);
        index = self->path_index();  // the test's read gives the entry of the call
        if (index == finished) goto path_step;
        BLOCK(0x80110178, 6);
        CALL(resident_8006CBD0(record_800E8008, path_entry_table[index]), 0x80110190, 30);
        index = self->path_index();
        {
            const Ptr<PathPoint> point = path_point_table[index];
            self->x() = point->x();
            self->y() = point->y();
            self->z() = point->z();
        }
        index = index + 1;
        self->path_index() = index;
        if (path_entry_table[index]->first_half() != 0) goto path_step;
        BLOCK(0x80110208, 1);
        self->path_index() = finished;
    path_step:
        JOIN(0x8011020C, 6);
        sub_state = self->sub_state();
        child = machine_child_ptr;
        if (u32(sub_state) >= sub_state_count) goto frame_end;
        BLOCK(0x80110224, 5);
        JUMP(sub_state_table[sub_state])

        // Follow: the record's position words go to the child until the path index is 360 or more.
        CASE(0x80110238, 13) {
            self->tail_flag() = 2;
            // Without a child the game would write the position into low memory.
            if (child != 0) {
                child->fine_x() = self->fine_x();
                child->fine_y() = self->fine_y();
                child->fine_z() = self->fine_z();
            }
            if (self->path_index() < launch_index) goto frame_end;
            BLOCK(0x8011026C, 6);
            self->sub_state() = launch;
            if (child != 0) child->main_state() = child_byte_04;
            goto frame_end;
        }

        // The launch: the arc's vertical and horizontal speeds, and its first arc frame follows at once.
        CASE(0x80110284, 13) {
            self->vertical_speed() = launch_vertical_speed;
            self->speed() = launch_speed;
            self->sub_state() = arc;
            self->saved_x() = self->x();
            self->saved_y() = self->y();
            self->saved_z() = self->z();
            goto at_0x801102B8;  // runs on into the arc
        }

        // The arc: toward the reference point, slowing down, until its vertical speed turns positive.
        CASE(0x801102B8, 12) {
            self->x() = self->saved_x();
            self->y() = self->saved_y();
            self->z() = self->saved_z();
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self->position(), a1, a2), 0x801102E8, 4);
            self->heading() = v0;
            CALL(resident_cos(s16(v0)), 0x801102F8, 7);
            dx = mul(v0, self->speed()) >> 4;
            CALL(resident_sin(self->heading()), 0x80110314, 20);
            dz = mul(v0, self->speed()) >> 4;
            vertical = self->vertical_speed();
            self->vertical_speed() = vertical + vertical_speed_step;
            self->fine_x() = self->fine_x() + dx;
            self->fine_y() = self->fine_y() + (vertical << 8);
            self->fine_z() = self->fine_z() - dz;
            if (s16(vertical + vertical_speed_step) <= 0) goto slow_down;
            BLOCK(0x80110364, 2);
            self->sub_state() = approach;
        slow_down:
            JOIN(0x8011036C, 6);
            speed_left = u16(self->speed()) - speed_step;
            self->speed() = speed_left;
            if (s16(speed_left) >= 0) goto save_arc_position;
            BLOCK(0x80110384, 1);
            self->speed() = 0;
        save_arc_position:
            JOIN(0x80110388, 10);
            self->saved_x() = self->x();
            self->saved_y() = self->y();
            self->saved_z() = self->z();
            goto frame_end;
        }

        // The approach to the fixed point; then the heading is aimed at the reference point.
        CASE(0x801103B0, 17) {
            self->x() = self->saved_x();
            self->y() = self->saved_y();
            saved_z = self->saved_z();
            self->z() = saved_z;
            target_x = approach_x;
            target_y = approach_y;
            target_z = approach_z;
            CALL(resident_8006CEC4(self->position(), sp + 16, resident_8006CEC4_a2), 0x801103F4, 2);
            if (v0 == 0) goto save_position;
            BLOCK(0x801103FC, 2);
            self->sub_state() = wait_for_path_end;
        save_position:
            JOIN(0x80110404, 14);
            self->saved_x() = self->x();
            self->saved_y() = self->y();
            self->saved_z() = self->z();
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self->position(), a1, a2), 0x8011043C, 2);
            self->heading() = v0;
            goto frame_end;
        }

        // Wait for the path end, with the saved position restored.
        CASE(0x80110444, 9) {
            self->x() = self->saved_x();
            self->y() = self->saved_y();
            self->z() = self->saved_z();
            if (self->path_index() != finished) goto frame_end;
            BLOCK(0x80110468, 4);
            self->byte_70() = byte_70_value;
            self->sub_state() = settle;
            goto frame_end;
        }

        // resident_80041098 until the s8 +0x70 is 0 or less.
        CASE(0x80110478, 2) {
            CALL(resident_80041098(self), 0x80110480, 3);
            if (self->byte_70() > 0) goto frame_end;
            BLOCK(0x8011048C, 6);
            self->sub_state() = hand_back;
            goto frame_end;
        }

        // Back to the driver, at the fixed position, with the bit set that makes the driver's set-up skip the sequence.
        CASE(0x801104A4, 8) {
            self->status_byte() = 1;
            self->behaviour() = state_machine_driver;
            self->state() = SetUpStep::second_set_up_step;
            self->sub_state() = 0;
            CALL(resident_8006E1E4(), 0x801104C4, 2);
            CALL(resident_80042310(), 0x801104CC, 14);
            self->x() = hand_back_x;
            self->y() = hand_back_y;
            self->z() = hand_back_z;
            self->half_58() = 0;
            progress_800BFA1A |= intro_flag;
        }
        END_JUMP

        // ---- after every frame of the path sequence ----
    frame_end:
        JOIN(0x80110504, 3);
        if (self->tail_flag() != 0) goto leave;
        BLOCK(0x80110510, 2);
        CALL(resident_8007778C(self), 0x80110518, 2);
        CALL(resident_8004190C(self), 0x80110520, 2);
        CALL(resident_800518FC(self), 0x80110528);
    leave:
        BLOCK(0x80110528, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::path_sequence

BODY(stage_m, func_80110118, stage_m::path_sequence::run_path_sequence());
