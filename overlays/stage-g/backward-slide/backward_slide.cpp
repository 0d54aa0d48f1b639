// The backward slide type: the object slides along the direction in its direction byte, 256 slower each run, while its
// heading turns toward the opposite direction; when the speed runs out it starts the state (2, 7), and the run after
// returns it to type 0.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_g::backward_slide {
namespace {

enum SubState : u8 { start, slide, end };

constexpr s32 call_74590_a0 = 35;
constexpr u8 start_state = 87, start_state_a2 = 0, stop_state = 2, stop_state_a2 = 7;
constexpr u8 type_0 = 0;
constexpr s16 start_speed = 4096, slow_down = 256;
constexpr s32 turn_step = 128;
constexpr u8 kept_bits = 3;  // of the kind/active byte, at the end

Answer slide_backward() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Int sub_state{v1}, x_step{s0}, product{a3}, speed{v1};

    ROUTINE(0x8010EA30, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        RUN(0x8010EA54, 0x8010EA78, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(start) {
            BLOCK(0x8010EA80, 3);
            CALL(resident_80074590(call_74590_a0, 0, 0), 0x8010EA8C, 4);
            CALL(resident_object_change_state(self, start_state, start_state_a2), 0x8010EA9C, 9);
            self->speed() = start_speed;
            self->slide_direction() = u16(self->direction_byte()) << 4;  // 256 steps a turn become 4096
            self->sub_state() = self->sub_state() + 1;
        }
        WHEN(slide) {
            BLOCK(0x8010EAC0, 2);
            CALL(resident_80076D68(self), 0x8010EAC8, 7);
            CALL(resident_angle_approach(s16(u16(self->slide_direction()) + half_turn), self->heading(), turn_step),
                 0x8010EAE4, 3);
            self->heading() = v0;
            CALL(resident_cos(self->slide_direction()), 0x8010EAF0, 7);
            product = mul(v0, self->speed());
            x_step = product >> 4;
            CALL(resident_sin(self->slide_direction()), 0x8010EB0C, 16);
            {
                const s32 z_step = mul(v0, self->speed()) >> 4;  // at the speed from before this run's decrease
                speed = self->speed() - slow_down;
                self->speed() = speed;
                self->fine_x() = self->fine_x() + x_step;
                self->fine_z() = self->fine_z() - z_step;
            }
            if (s16(speed) >= 0) goto leave;
            BLOCK(0x8010EB4C, 8);
            self->speed() = 0;
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_object_change_state(self, stop_state, stop_state_a2), 0x8010EB6C, 2);
            goto leave;
        }
        WHEN(end) {
            BLOCK(0x8010EB74, 2);
            CALL(resident_80076D68(self), 0x8010EB7C, 6);
            {
                const u8 kind_active = self->kind_active_byte();
                self->type() = type_0;
                self->sub_state() = 0;
                self->byte_07() = 0;
                self->kind_active_byte() = kind_active & kept_bits;
            }
        }

    leave:
        JOIN(0x8010EB94, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::backward_slide

BODY(stage_g, func_8010EA30, stage_g::backward_slide::slide_backward());
