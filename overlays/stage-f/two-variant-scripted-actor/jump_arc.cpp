// A jump on the two-variant actor's fields: launched upward, it rises, falls and stops on the ground.
#include "game/compare_tree.h"
#include "game/stage-g/objects.h"
#include "overlays/stage-f/two-variant-scripted-actor/two_variant_actor.h"

namespace stage_f_two_variant {
namespace {

struct JumpSubState {
    enum : u8 { launch, rise, fall, landed };
};

constexpr s16 launch_speed = -10240, jump_acceleration = 512, fall_speed_limit = 12288;

/// One frame of the jump. a1 is handed on unchanged to resident_8004B354 and resident_8004B374; the answer is what the
/// last of them gave. `probe_ground` is this overlay's ground probe: nonzero when it finds ground below.
Answer jump_arc(Routine probe_ground) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TwoVariantActor> self{s0};
    constexpr Int handed_on{s1}, sub_state{v1}, speed{v0}, answer{v0};

    ROUTINE(0x8012AB88, 10) {
        frame.open();
        self = a0;
        handed_on = a1;
        sub_state = self->run_sub_state();
        RUN(0x8012ABB0, 0x8012ABD0, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(JumpSubState::launch) {
            BLOCK(0x8012ABD8, 7);
            self->vertical_speed() = launch_speed;
            self->run_sub_state() = JumpSubState::rise;
            self->vertical_acceleration() = jump_acceleration;
            CALL(resident_8004B354(self, handed_on), 0x8012ABF4, 3);
            self->byte_0B() = byte_0B_value;
        }
        WHEN(JumpSubState::rise) {
            // y moves by the speed before this frame's change.
            BLOCK(0x8012AC00, 11);
            speed = self->vertical_speed();
            self->fine_y() += s16(speed) << 8;
            speed = s16(speed + self->vertical_acceleration());
            self->vertical_speed() = speed;
            if (s16(speed) <= 0) goto tail;
            BLOCK(0x8012AC2C, 4);
            self->kind_active_byte() = 1;
            self->run_sub_state() = JumpSubState::fall;
        }
        WHEN(JumpSubState::fall) {
            BLOCK(0x8012AC3C, 10);
            speed = self->vertical_speed();
            self->fine_y() += s16(speed) << 8;
            // The limit is tested before the addition, so the speed may pass it by one step.
            if (s16(speed) >= fall_speed_limit) goto ground_check;
            BLOCK(0x8012AC64, 3);
            self->vertical_speed() = speed + self->vertical_acceleration();
        ground_check:
            JOIN(0x8012AC70, 4);
            if (self->ground_memo() != 0) goto landed;
            BLOCK(0x8012AC80, 2);
            CALL(probe_ground(self), 0x8012AC88, 2);
            if (answer == 0) goto tail;
        landed:
            BLOCK(0x8012AC90, 4);
            self->vertical_speed() = 0;
            self->run_sub_state() = self->run_sub_state() + 1;
        }
    tail:
        JOIN(0x8012ACA0, 3);
        CALL(resident_8004B374(self, handed_on), 0x8012ACAC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_two_variant

BODY(stage_f, func_8012AB88, stage_f_two_variant::jump_arc(stage_f::grid_ground_probe));
// Stage G's copy calls that overlay's ground probe.
BODY(stage_g, func_80128034, stage_f_two_variant::jump_arc(stage_g::grid_ground_probe));
