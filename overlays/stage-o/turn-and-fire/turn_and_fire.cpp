// The multi-phase object's turn-and-fire moves: it turns to face along its axis or against it, whichever
// resident_turn_direction selects for the direction of the reference position, waits for its trigger, fires a child,
// and waits out a timer before it returns to sub-state 0. When the main actor is near while it waits, it abandons the
// move for the contact response.
#include "game/stage-h/state_actor.h"
#include "game/stage-o/routines.h"
#include "game/state_driver.h"
#include "runtime/wide_screen.h"

namespace stage_o::turn_and_fire {
namespace {

/// The object as its moves see it: `turn_side` picks the facing, `timer` counts the waits and `repeat_count` the
/// repeats; the homing object's move waits for `fire_trigger` to read 1, the others for the trigger word to read 16.
using stage_h::state_actor::StateActor;

/// What the moves store in `handler_sub_state`: 0 at the end of a move, 1 in the contact response, and 7 in the homing
/// move's first step while the scratchpad byte 0x1F80025B is nonzero.
enum : u8 { end_of_move = 0, contact_sub_state = 1, sub_state_7 = 7 };
/// The step that the contact response stores.
constexpr u8 contact_step = 1;
constexpr u8 contact_kind_active = 2;  // what the contact response stores at +0x00
using state_driver::contact_a2, state_driver::contact_a1;
constexpr s32 turn_step = 0x100, move_a2 = 5, recovery_move = 0, recovery_a2 = 6;
/// The move number of each move's turn, the trigger it waits for and the id that it fires with, resident_80074590's
/// first argument.
constexpr s32 ballistic_move = 0xC, homing_move = 0xE;
constexpr u16 ballistic_trigger = 16;
constexpr u8 homing_trigger = 1;
constexpr s32 ballistic_id = 10, homing_id = 0x86;
/// Frames of the waits: after each fire, and after the recovery move of the last.
constexpr s16 random_fire_time = 40, homing_fire_time = 40, fixed_fire_time = 20;
constexpr s16 pause_after_repeats = 60, homing_pause = 30;
/// A move kind that runs the homing move twice.
constexpr s16 twice_kind = 2;
/// The random bits that give the first ballistic move its repeats.
constexpr u32 repeat_bits = 0x300;
constexpr u32 repeat_shift = 8;

/// The step tables of the three moves, in overlay data.
constexpr Table<u32> random_repeat_steps{0x8010916C}, homing_steps{0x80109184}, fixed_repeat_steps{0x8010919C};
constexpr u32 repeat_step_bound = 5, homing_step_bound = 4;

/// The facings that the turn heads for, once its side is read: the axis, or the axis turned half round.
s32 facing_along(Ptr<StateActor> self) { return u16(self->axis_angle()) & angle_mask; }
s32 facing_against(Ptr<StateActor> self) { return (u16(self->axis_angle()) + half_turn) & angle_mask; }

/// The resident_80074590 argument of the first ballistic move: 10, or, while the wide-screen margin query answers
/// more than 0, 266 plus the margin that a second query answers.
s32 random_repeat_id() { return widened_offset(ballistic_id, 0); }

/// One frame of the ballistic move with a random number of repeats (0 to 3).
Answer fire_random_repeats() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<StateActor> self{s1};
    constexpr Int facing{s0}, step{v1}, repeats{v0};

    ROUTINE(0x801108C0, 8) {
        v0 = progress_800BF809;
        frame.open(1);
        self = a0;
        frame.save_from(1);
        if (v0 != 0) goto finish;
        BLOCK(0x801108E0, 5);
        step = self->handler_step();
        if (u32(step) > repeat_step_bound) goto finish;
        BLOCK(0x801108F4, 7);
        JUMP(random_repeat_steps[u32(step)])
        CASE(0x80110910, 5) {
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_rand(), 0x80110924, 5);
            self->repeat_count() = (v0 & repeat_bits) >> repeat_shift;
            ENTRY(0x80110930, 2);
            CALL(proximity_test(self), 0x80110938, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110940, 6);
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x80110958, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_angle()), 0), 0x8011096C, 2);
            if (v0 == 0) goto face_along;
            BLOCK(0x80110974, 2);
            self->turn_side() = 1;
            goto step_on;
        face_along:
            BLOCK(0x8011097C, 2);
            self->turn_side() = 0;
            goto step_on;
        }
        ALSO(0x80110930);
        CASE(0x80110984, 4) {
            if (self->turn_side() == 0) goto face_axis;
            BLOCK(0x80110994, 3);
            facing = facing_against(self);
            goto turn;
        face_axis:
            BLOCK(0x801109A0, 4);
            facing = facing_along(self);
        turn:
            JOIN(0x801109B0, 4);
            CALL(resident_angle_approach(facing, self->heading(), turn_step), 0x801109C0, 5);
            self->heading() = v0;
            if (s16(v0) != facing) goto finish;
            BLOCK(0x801109D4, 3);
            CALL(resident_80041768(self, ballistic_move, move_a2), 0x801109E0);
        step_on:
            // Also the tail of the side choice.
            BLOCK(0x801109E0, 5);
            self->handler_step() = self->handler_step() + 1;
            goto finish;
        }
        CASE(0x801109F4, 6) {
            if (self->trigger_record()->trigger_word() != ballistic_trigger) goto finish;
            BLOCK(0x80110A0C, 6);
            a0 = random_repeat_id();
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_80074590(a0, 0, 0), 0x80110A24, 3);
            CALL(spawn_ballistic_object(self, 0), 0x80110A30, 3);
            self->timer() = random_fire_time;
            goto finish;
        }
        CASE(0x80110A3C, 2) {
            CALL(proximity_test(self), 0x80110A44, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110A4C, 7);
            {
                const u16 left = u16(self->timer()) - 1;
                self->timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80110A68, 6);
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_80041768(self, recovery_move, recovery_a2), 0x80110A80, 4);
            repeats = self->repeat_count();
            if (repeats == 0) goto pause;
            BLOCK(0x80110A90, 4);
            self->repeat_count() = repeats - 1;
            self->handler_step() = 1;
            goto finish;
        pause:
            BLOCK(0x80110AA0, 3);
            self->timer() = pause_after_repeats;
            goto finish;
        }
        CASE(0x80110AAC, 2) {
            CALL(proximity_test(self), 0x80110AB4, 2);
            if (v0 == 0) goto final_pause;
        contact:
            BLOCK(0x80110ABC, 5);
            self->kind_active_byte() = contact_kind_active;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x80110AD0, 2);
            CALL(choose_state(self), 0x80110AD8, 5);
            self->handler_sub_state() = contact_sub_state;
            self->handler_step() = contact_step;
            self->repeat_count() = 0;
            goto finish;
        final_pause:
            BLOCK(0x80110AEC, 7);
            {
                const u16 left = u16(self->timer()) - 1;
                self->timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80110B08, 3);
            self->handler_sub_state() = end_of_move;
            self->handler_step() = 0;
            self->move_kind() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80110B14, 5);
        return frame.ret();
    }
}

/// One frame of the homing move, which fires once and runs twice for move kind 2. While the live count at 0x1F80025B
/// is nonzero its first step stores sub-state 7 at once.
Answer fire_homing_object() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<StateActor> self{s1};
    constexpr Int facing{s0}, step{v1};

    ROUTINE(0x80110B28, 8) {
        v0 = progress_800BF809;
        frame.open(1);
        self = a0;
        frame.save_from(1);
        if (v0 != 0) goto finish;
        BLOCK(0x80110B48, 5);
        step = self->handler_step();
        if (u32(step) > homing_step_bound) goto finish;
        BLOCK(0x80110B5C, 7);
        JUMP(homing_steps[u32(step)])
        CASE(0x80110B78, 5) {
            if (live_record_count == 0) goto choose_side;
            BLOCK(0x80110B8C, 2);
            self->handler_sub_state() = sub_state_7;
            goto finish;
        choose_side:
            BLOCK(0x80110B94, 6);
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x80110BAC, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_angle()), 0), 0x80110BC0, 2);
            if (v0 == 0) goto face_along;
            BLOCK(0x80110BC8, 2);
            self->turn_side() = 1;
            goto side_chosen;
        face_along:
            BLOCK(0x80110BD0, 1);
            self->turn_side() = 0;
        side_chosen:
            JOIN(0x80110BD4, 6);
            self->handler_step() = self->handler_step() + 1;
            ENTRY(0x80110BE4, 2);
            CALL(proximity_test(self), 0x80110BEC, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110BF4, 4);
            if (self->turn_side() == 0) goto face_axis;
            BLOCK(0x80110C04, 3);
            facing = facing_against(self);
            goto turn;
        face_axis:
            BLOCK(0x80110C10, 4);
            facing = facing_along(self);
        turn:
            JOIN(0x80110C20, 4);
            CALL(resident_angle_approach(facing, self->heading(), turn_step), 0x80110C30, 5);
            self->heading() = v0;
            if (s16(v0) != facing) goto finish;
            BLOCK(0x80110C44, 3);
            CALL(resident_80041768(self, homing_move, move_a2), 0x80110C50, 5);
            self->handler_step() = self->handler_step() + 1;
            goto finish;
        }
        ALSO(0x80110BE4);
        CASE(0x80110C64, 4) {
            if (self->fire_trigger() != homing_trigger) goto finish;
            BLOCK(0x80110C74, 6);
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_80074590(homing_id, 0, 0), 0x80110C8C, 2);
            CALL(spawn_homing_object(self), 0x80110C94, 3);
            self->timer() = homing_fire_time;
            goto finish;
        }
        CASE(0x80110CA0, 2) {
            CALL(proximity_test(self), 0x80110CA8, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110CB0, 7);
            {
                const u16 left = u16(self->timer()) - 1;
                self->timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80110CCC, 6);
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_80041768(self, recovery_move, recovery_a2), 0x80110CE4, 3);
            self->timer() = homing_pause;
            goto finish;
        }
        CASE(0x80110CF0, 2) {
            CALL(proximity_test(self), 0x80110CF8, 2);
            if (v0 == 0) goto final_pause;
        contact:
            BLOCK(0x80110D00, 5);
            self->kind_active_byte() = contact_kind_active;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x80110D14, 2);
            CALL(choose_state(self), 0x80110D1C, 5);
            self->handler_sub_state() = contact_sub_state;
            self->handler_step() = contact_step;
            self->repeat_count() = 0;
            goto finish;
        final_pause:
            BLOCK(0x80110D30, 7);
            {
                const u16 left = u16(self->timer()) - 1;
                self->timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80110D4C, 4);
            // A kind of 2 keeps the sub-state, so the driver runs this move once more, from its first step.
            if (self->move_kind() == twice_kind) goto restart;
            BLOCK(0x80110D5C, 1);
            self->handler_sub_state() = end_of_move;
        restart:
            JOIN(0x80110D60, 2);
            self->handler_step() = 0;
            self->move_kind() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80110D68, 5);
        return frame.ret();
    }
}

/// One frame of the ballistic move with three repeats, which also breaks off its turn on contact.
Answer fire_fixed_repeats() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<StateActor> self{s1};
    constexpr Int facing{s0}, step{v1}, repeats{v0};
    constexpr u8 fixed_repeats = 3;

    ROUTINE(0x80110D7C, 8) {
        v0 = progress_800BF809;
        frame.open(1);
        self = a0;
        frame.save_from(1);
        if (v0 != 0) goto finish;
        BLOCK(0x80110D9C, 5);
        step = self->handler_step();
        if (u32(step) > repeat_step_bound) goto finish;
        BLOCK(0x80110DB0, 7);
        JUMP(fixed_repeat_steps[u32(step)])
        CASE(0x80110DCC, 7) {
            self->repeat_count() = fixed_repeats;
            self->handler_step() = self->handler_step() + 1;
            ENTRY(0x80110DE0, 2);
            CALL(proximity_test(self), 0x80110DE8, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110DF0, 6);
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x80110E08, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_angle()), 0), 0x80110E1C, 2);
            if (v0 == 0) goto face_along;
            BLOCK(0x80110E24, 2);
            self->turn_side() = 1;
            goto step_on;
        face_along:
            BLOCK(0x80110E2C, 2);
            self->turn_side() = 0;
            goto step_on;
        }
        ALSO(0x80110DE0);
        CASE(0x80110E34, 2) {
            CALL(proximity_test(self), 0x80110E3C, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110E44, 4);
            if (self->turn_side() == 0) goto face_axis;
            BLOCK(0x80110E54, 3);
            facing = facing_against(self);
            goto turn;
        face_axis:
            BLOCK(0x80110E60, 4);
            facing = facing_along(self);
        turn:
            JOIN(0x80110E70, 4);
            CALL(resident_angle_approach(facing, self->heading(), turn_step), 0x80110E80, 5);
            self->heading() = v0;
            if (s16(v0) != facing) goto finish;
            BLOCK(0x80110E94, 3);
            CALL(resident_80041768(self, ballistic_move, move_a2), 0x80110EA0);
        step_on:
            // Also the tail of the side choice.
            BLOCK(0x80110EA0, 5);
            self->handler_step() = self->handler_step() + 1;
            goto finish;
        }
        CASE(0x80110EB4, 6) {
            if (self->trigger_record()->trigger_word() != ballistic_trigger) goto finish;
            BLOCK(0x80110ECC, 6);
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_80074590(ballistic_id, 0, 0), 0x80110EE4, 3);
            CALL(spawn_ballistic_object(self, 1), 0x80110EF0, 3);
            self->timer() = fixed_fire_time;
            goto finish;
        }
        CASE(0x80110EFC, 2) {
            CALL(proximity_test(self), 0x80110F04, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80110F0C, 7);
            {
                const u16 left = u16(self->timer()) - 1;
                self->timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80110F28, 6);
            self->handler_step() = self->handler_step() + 1;
            CALL(resident_80041768(self, recovery_move, recovery_a2), 0x80110F40, 4);
            repeats = self->repeat_count();
            if (repeats == 0) goto pause;
            BLOCK(0x80110F50, 4);
            self->repeat_count() = repeats - 1;
            self->handler_step() = 1;
            goto finish;
        pause:
            BLOCK(0x80110F60, 3);
            self->timer() = pause_after_repeats;
            goto finish;
        }
        CASE(0x80110F6C, 2) {
            CALL(proximity_test(self), 0x80110F74, 2);
            if (v0 == 0) goto final_pause;
        contact:
            BLOCK(0x80110F7C, 5);
            self->kind_active_byte() = contact_kind_active;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x80110F90, 2);
            CALL(choose_state(self), 0x80110F98, 5);
            self->handler_sub_state() = contact_sub_state;
            self->handler_step() = contact_step;
            self->repeat_count() = 0;
            goto finish;
        final_pause:
            BLOCK(0x80110FAC, 7);
            {
                const u16 left = u16(self->timer()) - 1;
                self->timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80110FC8, 3);
            self->handler_sub_state() = end_of_move;
            self->handler_step() = 0;
            self->move_kind() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80110FD4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::turn_and_fire

BODY(stage_o, func_801108C0, stage_o::turn_and_fire::fire_random_repeats());
BODY(stage_o, func_80110B28, stage_o::turn_and_fire::fire_homing_object());
BODY(stage_o, func_80110D7C, stage_o::turn_and_fire::fire_fixed_repeats());
