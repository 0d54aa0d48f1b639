// The opponent actor's projectile step: resident_turn_direction, from the angle to the reference point, chooses
// between its base axis angle and the opposite direction; it turns to that angle, launches one projectile once the
// half +2 of its record +0x38 reads 18, and waits twice before it goes back to the idle step. Contact with the main
// actor while it turns or in the final wait switches it to step 1; a projectile that is still out skips the launch.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-l/opponent_actor.h"
#include "game/stage-l/routines.h"
#include "game/state_driver.h"

namespace stage_l::projectile {
namespace {

enum SubState : u8 { choose_side, turn, launch, launch_wait, final_wait };
constexpr Table<u32> sub_state_table{0x80109180};
constexpr u32 sub_state_count = 5;

constexpr s32 turn_step = 256;
constexpr int turned_a1 = 12, turned_a2 = 5, after_wait_a1 = 0, after_wait_a2 = 6;
using state_driver::contact_a2, state_driver::contact_a1;
constexpr int launch_call_a0 = 0x86;
/// The value of the half +2 of the record at +0x38 at which the projectile leaves.
constexpr u16 launch_value = 18;
constexpr u8 sub_kind_0 = 0;
constexpr s16 launch_wait_time = 40, final_wait_time = 60;
/// With a projectile out, the launch wait ends on the next frame.
constexpr s16 skipped_wait_time = 1;
/// Where a contact sends the actor: step 1 from sub-state 1.
constexpr u8 contact_sub_state = 1;

/// a0: the opponent actor. No result.
Answer projectile_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<OpponentActor> self{s1};
    constexpr Int target{s0}, progress_byte{v0}, sub_state{v1}, timer{v0};

    ROUTINE(0x8010EFA0, 8) {
        progress_byte = progress_800BF809;
        frame.open();
        self = a0;
        if (progress_byte != 0) goto finish;
        BLOCK(0x8010EFC0, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x8010EFD4, 7);
        JUMP(sub_state_table[sub_state])

        // Choose the side from the angle to the reference point; a projectile that is still out skips to the launch
        // wait.
        CASE(0x8010EFF0, 6) {
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x8010F008, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->base_axis_angle()), 0), 0x8010F01C, 8);
            self->side_flag() = v0 != 0 ? 1 : 0;
            // Nonzero while the opponent's projectile is out.
            if (projectile_active_flag == 0) goto side_taken;
            BLOCK(0x8010F03C, 6);
            self->sub_state() = launch_wait;
            self->timer() = skipped_wait_time;
            goto finish;
        side_taken:
            BLOCK(0x8010F054, 6);
            ++self->sub_state();

            // Turn to the side's angle, at most a step a frame.
            ENTRY(0x8010F064, 2);
            CALL(proximity_test(self), 0x8010F06C, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010F074, 4);
            target = u16(self->base_axis_angle());
            if (self->side_flag() == 0) goto masked;
            BLOCK(0x8010F084, 1);
            target = target + half_turn;
        masked:
            JOIN(0x8010F088, 10);
            target = target & angle_mask;
            CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010F0B0, 5);
            self->heading() = v0;
            if (s16(v0) != target) goto finish;
            BLOCK(0x8010F0C4, 3);
            CALL(resident_80041768(self, turned_a1, turned_a2), 0x8010F0D0, 5);
            ++self->sub_state();
            goto finish;
        }
        ALSO(0x8010F064);

        // When the half +2 of the record at +0x38 reads 18: resident_80074590 and the projectile.
        CASE(0x8010F0E4, 6) {
            if (self->record_38()->half_02() != launch_value) goto finish;
            BLOCK(0x8010F0FC, 6);
            ++self->sub_state();
            CALL(resident_80074590(launch_call_a0, 0, 0), 0x8010F114, 4);
            CALL(spawn_type_208_actor(self, sub_kind_0, self->side_flag()), 0x8010F124, 3);
            self->timer() = launch_wait_time;
            goto finish;
        }

        CASE(0x8010F130, 7) {
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (u16(timer) != 0) goto finish;
            BLOCK(0x8010F14C, 6);
            ++self->sub_state();
            CALL(resident_80041768(self, after_wait_a1, after_wait_a2), 0x8010F164, 3);
            self->timer() = final_wait_time;
            goto finish;
        }

        CASE(0x8010F170, 2) {
            CALL(proximity_test(self), 0x8010F178, 2);
            if (v0 == 0) goto count_down;
        contact:
            BLOCK(0x8010F180, 5);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010F194, 2);
            // The chooser's step and sub-state are overwritten; its attack kind stays.
            CALL(choose_state(self), 0x8010F19C, 5);
            self->step_selector() = OpponentStep::step_1;
            self->sub_state() = contact_sub_state;
            self->step_counter() = 0;
            goto finish;
        count_down:
            BLOCK(0x8010F1B0, 6);
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (u16(timer) != 0) goto finish;
            BLOCK(0x8010F1C8, 4);
            self->step_selector() = OpponentStep::idle;
            self->sub_state() = choose_side;
            self->attack_kind() = 0;
        }
        END_JUMP

    finish:
        JOIN(0x8010F1D8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::projectile

BODY(stage_l, func_8010EFA0, stage_l::projectile::projectile_step());
