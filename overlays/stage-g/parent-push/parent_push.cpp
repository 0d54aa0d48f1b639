// The parent-push type of stage G's steered objects: the object pushes its parent record ahead of itself as the
// controller steers, the parent held back by three z limits and both kept out of walls, until a button of the
// scratchpad's mask ends the push. A timed sequence in sub-states 1 to 5 slides the parent onto the object's target
// point, turns both to a fixed heading, and plays two timed states before it clears object_gate_byte.
#include "game/actor_set.h"
#include "game/camera.h"
#include "game/input.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_g_parent_push {
namespace {

constexpr Address sub_state_table = 0x80109050;

enum SubState : u8 { pushing, slide_set_up, sliding, turning, first_wait, second_wait, sub_state_count };

constexpr s32 parent_turn = 3072;  // the parent's heading is the object's minus this
constexpr s32 beside = 1024, spacing_gap = 30;
constexpr s32 slide_frames = 16;
constexpr s16 final_heading = 1024;
constexpr s32 turn_per_frame = 128;
constexpr u16 first_wait_frames = 90, second_wait_frames = 30;
constexpr s16 slide_value_1F4 = 1100, slide_value_1F6 = 640;  // for main_actor +0x1F4 and +0x1F6
constexpr int state_2 = 2, state_2_a2 = 6, state_205 = 205, state_205_a2 = 6, state_206 = 206,
              state_206_a2 = 3;                     // object states
constexpr u8 push_released = 1;                     // the parent's kind/active byte once a push is released
constexpr u8 type_0 = 0;                            // the object's type at +0x05 once a push is released
constexpr u8 byte_BF_cleared = 0, byte_BF_set = 1;  // the parent's +0xBF

// The z limits on the parent: three bands of x, each with the least z that the parent may have there.
constexpr u16 band_7152 = 7152, band_7152_width = 424, band_7576 = 7576, band_7576_width = 3456;
constexpr s16 band_11032 = 11032;
constexpr s16 band_7152_z = 10465, band_7576_z = 10720, band_11032_z = 10619;

// The pace step: resident_80074590 (23, 10, 0) when the counter AND 0x1F is 0, then (0, a1, 0) when the counter AND 7
// is 0, with a1 = -3 when the counter AND 8 is not 0, else 5.
constexpr int pace_call = 23, pace_call_second = 10, step_call = 0, bit_3_clear_second = 5, bit_3_set_second = -3;
constexpr u32 pace_call_mask = 0x1F, step_pace = 7, step_bit_3 = 8;

/// The angle of the side placement, which sets the object beside the parent: the parent's heading plus a quarter turn.
s32 beside_angle(Ptr<ActorSetActor> parent) { return s16(parent->heading()) + beside; }
/// The distance between the two: both spacing terms and a gap.
s32 spacing(Ptr<ActorSetActor> self, Ptr<ActorSetActor> parent) {
    return self->spacing_term() + parent->spacing_term() + spacing_gap;
}
/// mx or mz of the move along the heading: the cos or sin times the speed, shifted right 4.
s32 movement_offset(Ptr<ActorSetActor> actor, s32 factor) { return mul(factor, actor->speed()) >> 4; }

}  // namespace
}  // namespace stage_g_parent_push

namespace section {

/// The pace of a push, after the caller's call of resident_80076D68: RUN(first, first + 0x34, ...), where the caller's
/// block before `first` tests the counter for the pace call, and its block at first + 0x3C goes on after the step.
inline Answer pace_push() {
    using namespace stage_g_parent_push;
    constexpr Var<u16> pace{v0};
    SECTION(0) {
        if (pacing_counter & pace_call_mask) goto step;
        BLOCK(0x00, 3);
        CALL(resident_80074590(pace_call, pace_call_second, 0), 0x0C);
    step:
        BLOCK(0x0C, 5);
        // Read once for both of the step's tests.
        pace = pacing_counter;
        if (pace & step_pace) return done();
        BLOCK(0x20, 2);
        if (!(pace & step_bit_3)) goto bit_3_clear;
        BLOCK(0x28, 2);
        a1 = bit_3_set_second;
        goto step_call_made;
    bit_3_clear:
        BLOCK(0x30, 1);
        a1 = bit_3_clear_second;
    step_call_made:
        JOIN(0x34, 2);
        return leave_to_callee(resident_80074590(step_call, a1, 0), 0x3C);
    }
}

}  // namespace section

namespace stage_g_parent_push {
namespace {

Answer push_parent() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ActorSetActor> self{s5}, parent{s3};
    constexpr Int offset_x{s4}, offset_z{s2}, sub_state{v1}, x_half{v1}, limit{v0}, step_x{v0}, step_z{v1};
    constexpr Int frames_left{v0};

    ROUTINE(0x8010DBE4, 14) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        parent = self->parent().as<ActorSetActor>();
        if (u32(sub_state) >= sub_state_count) goto leave;
        BLOCK(0x8010DC1C, 7);
        JUMP(Table<u32>{sub_state_table}[sub_state])
        CASE(0x8010DC38, 2) {
            CALL(stage_g::read_input_direction(self), 0x8010DC40, 2);
            CALL(stage_g::steer(self), 0x8010DC48, 4);
            if (self->speed() == 0) goto move_parent;
            BLOCK(0x8010DC58, 2);
            CALL(resident_80076D68(self), 0x8010DC60, 6);
            RUN(0x8010DC78, 0x8010DCAC, section::pace_push());

        move_parent:
            // The parent is moved along the object's heading at its speed.
            BLOCK(0x8010DCB4, 7);
            parent->heading() = u16(self->heading()) - parent_turn;
            CALL(resident_cos(self->heading()), 0x8010DCD0, 7);
            offset_x = movement_offset(self, v0);
            CALL(resident_sin(self->heading()), 0x8010DCEC, 17);
            offset_z = movement_offset(self, v0);
            parent->fine_x() += offset_x;
            parent->fine_z() -= offset_z;

            x_half = u16(parent->x());
            if (u32(x_half) - band_7152 >= band_7152_width) goto test_band_7576;
            BLOCK(0x8010DD30, 5);
            if (parent->z() >= band_7152_z) goto probe_parent;
            BLOCK(0x8010DD44, 2);
            limit = band_7152_z;
            goto hold_back;
        test_band_7576:
            BLOCK(0x8010DD4C, 4);
            if (u32(x_half) - band_7576 >= band_7576_width) goto test_band_11032;
            BLOCK(0x8010DD5C, 5);
            if (parent->z() >= band_7576_z) goto probe_parent;
            BLOCK(0x8010DD70, 2);
            limit = band_7576_z;
            goto hold_back;
        test_band_11032:
            BLOCK(0x8010DD78, 4);
            if (s16(x_half) < band_11032) goto probe_parent;
            BLOCK(0x8010DD88, 5);
            if (parent->z() >= band_11032_z) goto probe_parent;
            BLOCK(0x8010DD9C, 1);
            limit = band_11032_z;
        hold_back:
            JOIN(0x8010DDA0, 1);
            parent->z() = limit;

        probe_parent:
            JOIN(0x8010DDA4, 10);
            probe_offset->x() = 0;
            probe_offset->z() = 0;
            probe_offset->y() = parent->vertical_span() - parent->vertical_reach();
            CALL(stage_g::wall_push_out(parent + 0x2C, probe_offset), 0x8010DDCC, 3);

            // The object keeps beside the parent, then both are kept out of walls as a pair.
            CALL(resident_cos(beside_angle(parent)), 0x8010DDD8, 12);
            offset_x = mul(v0, spacing(self, parent)) >> 12;
            CALL(resident_sin(beside_angle(parent)), 0x8010DE08, 21);
            offset_z = mul(v0, spacing(self, parent)) >> 12;
            self->x() = parent->x() + offset_x;
            self->z() = parent->z() - offset_z;
            probe_offset->x() = 0;
            probe_offset->z() = 0;
            probe_offset->y() = u16(self->probe_height_offset());
            CALL(stage_g::wall_push_out(self + 0x2C, probe_offset), 0x8010DE5C, 12);
            parent->x() = self->x() - offset_x;
            parent->z() = self->z() + offset_z;
            if ((pad_buttons & action_button_mask) == 0) goto leave;

            BLOCK(0x8010DE8C, 10);
            parent->byte_BF() = byte_BF_cleared;
            parent->kind_active_byte() = push_released;
            self->type() = type_0;
            self->sub_state() = 0;
            self->byte_07() = 0;
            CALL(resident_object_change_state(self, state_2, state_2_a2), 0x8010DEB4, 2);
            goto leave;
        }
        CASE(0x8010DEBC, 9) {
            // The slide's steps: 1/16 of the way to the target point a frame, in 1/256 units, rounded toward zero.
            a1 = self->target_x();
            step_x = (s16(a1) - parent->x()) << 8;
            step_z = (self->target_z() - parent->z()) << 8;
            if (step_x >= 0) goto x_rounded;
            BLOCK(0x8010DEE0, 2);
            step_x = step_x + (slide_frames - 1);
        x_rounded:
            JOIN(0x8010DEE8, 3);
            step_x = step_x >> 4;
            if (step_z >= 0) goto z_rounded;
            BLOCK(0x8010DEF4, 2);
            step_z = step_z + (slide_frames - 1);
        z_rounded:
            JOIN(0x8010DEFC, 15);
            step_z = step_z >> 4;
            self->sequence_frame_counter() = slide_frames;
            self->step_x() = step_x;
            self->step_z() = step_z;
            self->sub_state() = self->sub_state() + 1;
            record_800E8008->half_6C() = slide_value_1F4;
            record_800E8008->half_6E() = slide_value_1F6;
            // a1 still holds the target's x.
            CALL(resident_8006E1C0(stage_objects::a0_1), 0x8010DF38, 2);
            goto leave;
        }
        CASE(0x8010DF40, 2) {
            CALL(resident_80076D68(self), 0x8010DF48, 6);
            RUN(0x8010DF60, 0x8010DF94, section::pace_push());
            BLOCK(0x8010DF9C, 13);
            parent->fine_x() += self->step_x() << 8;
            parent->fine_z() += self->step_z() << 8;
            CALL(resident_cos(beside_angle(parent)), 0x8010DFD0, 12);
            offset_x = mul(v0, spacing(self, parent)) >> 12;
            CALL(resident_sin(beside_angle(parent)), 0x8010E000, 20);
            offset_z = mul(v0, spacing(self, parent)) >> 12;
            self->x() = parent->x() + offset_x;
            frames_left = self->sequence_frame_counter() - 1;
            self->sequence_frame_counter() = frames_left;
            self->z() = parent->z() - offset_z;
            if (u16(frames_left) != 0) goto leave;
            BLOCK(0x8010E050, 5);
            self->sub_state() = self->sub_state() + 1;
            goto leave;
        }
        CASE(0x8010E064, 2) {
            CALL(resident_80076D68(self), 0x8010E06C, 4);
            CALL(resident_angle_approach(final_heading, self->heading(), turn_per_frame), 0x8010E07C, 7);
            self->heading() = v0;
            parent->heading() = v0 - parent_turn;
            CALL(resident_cos(beside_angle(parent)), 0x8010E098, 12);
            offset_x = mul(v0, spacing(self, parent)) >> 12;
            CALL(resident_sin(beside_angle(parent)), 0x8010E0C8, 18);
            offset_z = mul(v0, spacing(self, parent)) >> 12;
            self->x() = parent->x() + offset_x;
            self->z() = parent->z() - offset_z;
            if (self->heading() != final_heading) goto leave;
            BLOCK(0x8010E110, 7);
            self->sub_state() = self->sub_state() + 1;
            parent->byte_BF() = byte_BF_cleared;
            CALL(resident_object_change_state(self, state_2, state_2_a2), 0x8010E12C, 3);
            self->sequence_frame_counter() = first_wait_frames;
            goto leave;
        }
        CASE(0x8010E138, 2) {
            CALL(resident_80076D68(self), 0x8010E140, 7);
            frames_left = self->sequence_frame_counter() - 1;
            self->sequence_frame_counter() = frames_left;
            if (u16(frames_left) != 0) goto leave;
            BLOCK(0x8010E15C, 6);
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_object_change_state(self, state_205, state_205_a2), 0x8010E174, 5);
            parent->byte_BF() = byte_BF_set;
            self->sequence_frame_counter() = second_wait_frames;
            goto leave;
        }
        CASE(0x8010E188, 2) {
            CALL(resident_80076D68(self), 0x8010E190, 7);
            frames_left = self->sequence_frame_counter() - 1;
            self->sequence_frame_counter() = frames_left;
            if (u16(frames_left) != 0) goto leave;
            BLOCK(0x8010E1AC, 3);
            CALL(resident_object_change_state(self, state_206, state_206_a2), 0x8010E1B8, 4);
            self->sub_state() = pushing;
            object_gate_byte = 0;
            CALL(set_alternate_defaults(), 0x8010E1C8, 2);
            CALL(resident_8006E1E4(), 0x8010E1D0);
        }
        END_JUMP
    leave:
        BLOCK(0x8010E1D0, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_parent_push

BODY(stage_g, func_8010DBE4, stage_g_parent_push::push_parent());
