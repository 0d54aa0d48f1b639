// A timed type handler of stage G's object set, in four steps on the sub-state: set-up A; the run, in which the
// object walks along its heading, is pushed out of walls and falls or stands on the floor until the run countdown is
// over and its type and sub-state go back to 0; set-up B, which clears a progress byte; and the ending, which counts
// 30 frames down, then sets that byte to 1 and switches the object to main state 4, type 32.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_g::timed_walk_handler {
namespace {

enum Step : u8 { set_up_a, run, set_up_b, ending };

constexpr u8 set_up_a_state = 224, set_up_b_state = 223, change_state_a2 = 4, set_up_sound = 58;
constexpr u8 run_frames = 30;
constexpr u16 ending_frames = 30, first_step_effect_timer = 7;
constexpr u8 clear_bit_7 = 0x7F;  // on the direction byte, in every run frame
constexpr s16 y_increment = 10;   // added to the integer half of y in every run frame, before the ground probe
constexpr Fall fall{.landing_threshold = 7680};

Answer timed_walk_handler() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Int one{s0}, x_step{s0}, step{v1};
    constexpr Var<u8> countdown{v0};
    constexpr Int vertical_speed{v0};

    ROUTINE(0x8010BABC, 9) {
        frame.open();
        self = a0;
        step = self->sub_state();
        one = 1;
        RUN(0x8010BAE0, 0x8010BB0C, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(set_up_a) {
            BLOCK(0x8010BB14, 2);
            self->byte_146() = 0;
            CALL(resident_80053D90(self), 0x8010BB1C, 2);
            CALL(resident_80054198(self), 0x8010BB24, 4);
            CALL(resident_object_change_state(self, set_up_a_state, change_state_a2), 0x8010BB34, 4);
            CALL(resident_80074590(set_up_sound, 0, 0), 0x8010BB44, 9);
            {
                const u8 next = self->sub_state() + 1;
                self->run_countdown() = run_frames;
                self->byte_07() = 0;
                self->timer() = first_step_effect_timer;  // the step-effect timer of time_contact_effect
                self->half_42() = 0;
                self->sub_state() = next;
            }
            goto run_step;
        }
        WHEN(run) goto run_step;
        WHEN(set_up_b) goto set_up_b_step;
        WHEN(ending) goto ending_step;
        else goto leave;

    run_step:
        JOIN(0x8010BB68, 7);
        {
            const u8 direction = self->direction_byte_147();
            self->mode_byte_14B() = 3;
            self->direction_byte_147() = direction & clear_bit_7;
        }
        CALL(stage_g::steer_with_turnaround(self), 0x8010BB84, 3);
        CALL(resident_80054E80(self, 0), 0x8010BB90, 3);
        CALL(resident_cos(self->heading()), 0x8010BB9C, 7);
        x_step = mul(self->speed(), v0) >> 4;
        CALL(resident_sin(self->heading()), 0x8010BBB8, 19);
        {
            const s32 z_step = mul(self->speed(), v0) >> 4;
            self->fine_x() = self->fine_x() + x_step;
            self->fine_z() = self->fine_z() - z_step;
        }
        probe_offset->x() = 0;
        {
            const u16 height = u16(self->probe_height_offset());
            probe_offset->z() = 0;
            probe_offset->y() = height;
        }
        CALL(wall_push_out(word(self->position()), probe_offset), 0x8010BC04, 2);
        CALL(resident_80076D68(self), 0x8010BC0C, 5);
        self->y() = self->y() + y_increment;
        CALL(probe_ground(self), 0x8010BC20, 4);
        if (self->contact_flag_29() == 0) goto falling;
        BLOCK(0x8010BC30, 2);
        CALL(stage_g::time_contact_effect(self), 0x8010BC38, 4);  // stage G: "the step-effect timer"
        if (self->contact_flag_29() == 0) goto falling;
        BLOCK(0x8010BC48, 5);
        if (self->vertical_speed_50() <= fall.landing_threshold) goto at_0x8010BC68;
        BLOCK(0x8010BC5C, 3);
        CALL(resident_80074590(hard_landing_sound, 0, 0), 0x8010BC68, 2);
        self->vertical_speed_50() = 0;
        goto run_countdown;
    falling:
        BLOCK(0x8010BC70, 9);
        vertical_speed = self->vertical_speed_50() + fall.gravity;
        self->vertical_speed_50() = vertical_speed;
        if (s16(vertical_speed) > fall.speed_cap) {
            BLOCK(0x8010BC94, 1);
            self->vertical_speed_50() = fall.speed_cap;
        }
        JOIN(0x8010BC98, 5);
        self->fine_y() = self->fine_y() + (self->vertical_speed_50() << 8);
    run_countdown:
        JOIN(0x8010BCAC, 4);
        countdown = self->run_countdown();
        if (countdown != 0) goto count_down;
        BLOCK(0x8010BCBC, 3);
        self->type() = 0;
        self->sub_state() = 0;
        goto leave;
    count_down:
        BLOCK(0x8010BCC8, 2);
        self->run_countdown() = countdown - 1;
        goto leave;

    set_up_b_step:
        BLOCK(0x8010BCD0, 5);
        progress_800BF80E = 0;
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x8010BCE4, 2);
        CALL(resident_80054198(self), 0x8010BCEC, 4);
        CALL(resident_object_change_state(self, set_up_b_state, change_state_a2), 0x8010BCFC, 4);
        CALL(resident_80074590(set_up_sound, 0, 0), 0x8010BD0C, 6);
        {
            const u8 next = self->sub_state() + 1;
            self->countdown() = ending_frames;
            self->sub_state() = next;
        }
        goto leave;

    ending_step:
        BLOCK(0x8010BD24, 2);
        CALL(resident_80076D68(self), 0x8010BD2C, 2);
        CALL(resident_800551C4(self), 0x8010BD34, 7);
        if (--self->countdown() != 0) goto leave;
        BLOCK(0x8010BD50, 7);
        progress_800BF80E = one;
        self->main_state() = ActorSetMode::main_state_4;
        self->type() = ActorSetState::state_32;
        self->sub_state() = 0;
        self->byte_07() = 0;
    leave:
        JOIN(0x8010BD6C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::timed_walk_handler

BODY(stage_g, func_8010BABC, stage_g::timed_walk_handler::timed_walk_handler());
