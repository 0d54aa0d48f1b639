// State 6 of stage M's machine actor: it sets its side flag from the angle toward the reference point, turns along or
// against its axis heading, spawns a child through func_80117FD8 once its event byte +0x79 reads 1, and holds twice
// before it goes back to state 0. A contact with the main actor while it turns or holds interrupts it; a nonzero
// spawned-child count sends it to state 2 at once.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/routines.h"
#include "game/state_driver.h"

namespace stage_m::turn_and_spawn {
namespace {

enum SubState : u8 { aim, turn, spawn, first_hold, second_hold };
constexpr Table<u32> sub_state_table{0x80109178};
constexpr u32 sub_state_count = 5;

constexpr s32 turn_step = 256;
constexpr int turned_a1 = 13, turned_a2 = 5, first_hold_a1 = 0, first_hold_a2 = 6;
using state_driver::contact_a2, state_driver::contact_a1;
constexpr int value_140 = 140;
constexpr s16 first_hold_time = 40, second_hold_time = 30;
/// Where a nonzero spawned-child count sends the actor: state 2 with action kind 3.
constexpr u8 hand_over_state = 2;
constexpr s16 hand_over_kind = 3;
/// Where a contact sends it: state 1, sub-state 1.
constexpr u8 contact_state = 1, contact_sub_state = 1, contacted = 2;

/// a0: `machine_actor`, the record. No result.
Answer turn_and_spawn_state() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MachineActor> self{s1};
    constexpr Int target{s0}, held{v0}, sub_state{v1}, hold_timer{v0};

    ROUTINE(0x8010F9D8, 8) {
        held = hold_flag_byte;
        frame.open();
        self = a0;
        if (held != 0) goto finish;
        BLOCK(0x8010F9F8, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x8010FA0C, 7);
        JUMP(sub_state_table[sub_state])

        // Aim: the side flag from resident_turn_direction of the angle toward the reference point and the axis heading.
        CASE(0x8010FA28, 6) {
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x8010FA40, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_heading()), 0), 0x8010FA54, 5);
            self->side_flag() = v0 != 0 ? 1 : 0;
            if (spawned_child_count == 0) goto aimed;
            BLOCK(0x8010FA68, 7);
            self->action_kind() = hand_over_kind;
            self->state() = hand_over_state;
            self->sub_state() = aim;
            self->work_byte() = 0;
            goto finish;
        aimed:
            BLOCK(0x8010FA84, 4);
            ++self->sub_state();
            goto finish;
        }

        // Turn: the heading approaches the facing target, the axis heading or half a turn from it, by at most 256.
        CASE(0x8010FA94, 2) {
            CALL(proximity_test(self), 0x8010FA9C, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010FAA4, 4);
            target = u16(self->axis_heading());
            if (self->side_flag() == 0) goto masked;
            BLOCK(0x8010FAB4, 1);
            target = target + half_turn;
        masked:
            JOIN(0x8010FAB8, 10);
            target = target & angle_mask;
            CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010FAE0, 5);
            self->heading() = v0;
            if (s16(v0) != target) goto finish;
            BLOCK(0x8010FAF4, 3);
            CALL(resident_80041768(self, turned_a1, turned_a2), 0x8010FB00, 5);
            ++self->sub_state();
            goto finish;
        }

        // Once the event byte +0x79 reads 1: resident_80074590 and the child's spawn.
        CASE(0x8010FB14, 4) {
            if (self->event_byte() != 1) goto finish;
            BLOCK(0x8010FB24, 6);
            ++self->sub_state();
            CALL(resident_80074590(value_140, 0, 0), 0x8010FB3C, 2);
            CALL(spawn_ground_runner(self), 0x8010FB44, 3);
            self->hold_timer() = first_hold_time;
            goto finish;
        }

        CASE(0x8010FB50, 2) {
            CALL(proximity_test(self), 0x8010FB58, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010FB60, 7);
            hold_timer = u16(self->hold_timer()) - 1;
            self->hold_timer() = hold_timer;
            if (u16(hold_timer) != 0) goto finish;
            BLOCK(0x8010FB7C, 6);
            ++self->sub_state();
            CALL(resident_80041768(self, first_hold_a1, first_hold_a2), 0x8010FB94, 3);
            self->hold_timer() = second_hold_time;
            goto finish;
        }

        CASE(0x8010FBA0, 2) {
            CALL(proximity_test(self), 0x8010FBA8, 2);
            if (v0 == 0) goto count_down;
        contact:
            BLOCK(0x8010FBB0, 5);
            self->status_byte() = contacted;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010FBC4, 2);
            // The chooser's state and sub-state are overwritten; its action kind stays.
            CALL(choose_state(self), 0x8010FBCC, 5);
            self->state() = contact_state;
            self->sub_state() = contact_sub_state;
            self->work_byte() = 0;
            goto finish;
        count_down:
            BLOCK(0x8010FBE0, 6);
            hold_timer = u16(self->hold_timer()) - 1;
            self->hold_timer() = hold_timer;
            if (u16(hold_timer) != 0) goto finish;
            BLOCK(0x8010FBF8, 3);
            self->state() = 0;
            self->sub_state() = aim;
            self->action_kind() = 0;
            goto finish;
        }
        END_JUMP

    finish:
        JOIN(0x8010FC04, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::turn_and_spawn

BODY(stage_m, func_8010F9D8, stage_m::turn_and_spawn::turn_and_spawn_state());
