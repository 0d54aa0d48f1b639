// The two-variant scripted actor's run routines: variant 0 beside its parent and then at its rest point while the
// record at 0x800E8008 plays its sequence, variant 1 dropping from above and then at its resting point.
#include "game/compare_tree.h"
#include "game/mode.h"
#include "overlays/stage-f/two-variant-scripted-actor/two_variant_actor.h"

namespace stage_f_two_variant {
namespace {

/// Variant 0's cases, one word for each sub-state up to 10.
constexpr Table<u32> beside_parent_cases{0x80109AD4};
constexpr u32 beside_parent_case_count = 11;
/// The data block that goes with the record at 0x800E8008 to resident_8006CC1C at the rest point, and the call's a2.
constexpr Address block_801361D8 = 0x801361D8;
constexpr s32 call_8006CC1C_a2 = 64;
constexpr s16 countdown_frames = 45;
/// What each variant stores into byte 0x800E806C, +0x64 of the record at 0x800E8008.
constexpr u8 byte_800E806C_variant_0 = 7, byte_800E806C_variant_1 = 8;

/// Variant 0: follows the parent, goes to its rest point, waits for the sequence, counts down and idles.
Answer run_beside_parent() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TwoVariantActor> self{s1};
    constexpr Ref<ParentRecord> parent{s0};
    constexpr Int sub_state{v1}, to_follow{v0}, answer{v0}, count{v0};

    ROUTINE(0x8012ADF0, 10) {
        frame.open();
        self = a0;
        if (u32(sub_state = self->run_sub_state()) >= beside_parent_case_count) goto tail;
        BLOCK(0x8012AE18, 7);
        JUMP(beside_parent_cases[sub_state])
        CASE(0x8012AE34, 7) {
            parent = self->parent_record();
            to_follow = parent->byte_01();
            self->byte_01() = to_follow;
            if (to_follow == 0) goto tail;
            BLOCK(0x8012AE50, 3);
            CALL(resident_80077EFC(self), 0x8012AE5C, 25);
            place_at_parent_placement_point(self, parent);
            goto tail;
        }
        CASE(0x8012AEC0, 7) {
            record_800E8008->byte_64() = byte_800E806C_variant_0;
            CALL(resident_8006CBA8(scratch_1F8000DC), 0x8012AEDC, 5);
            CALL(resident_8006CC1C(record_800E8008, block_801361D8, call_8006CC1C_a2), 0x8012AEF0, 8);
            self->x() = rest_x;
            self->y() = rest_y;
            self->z() = rest_z;
            goto advance;
        }
        CASE(0x8012AF10, 2) {
            CALL(resident_8007778C(self), 0x8012AF18, 3);
            CALL(resident_8006CDCC(record_800E8008), 0x8012AF24, 3);
            if (answer != 1) goto tail;
            BLOCK(0x8012AF30, 1);
            self->frame_counter() = countdown_frames;
        advance:
            JOIN(0x8012AF34, 5);
            self->run_sub_state() = self->run_sub_state() + 1;
            goto tail;
        }
        CASE(0x8012AF48, 2) {
            CALL(resident_8007778C(self), 0x8012AF50, 7);
            count = u16(self->frame_counter() - 1);
            self->frame_counter() = count;
            if (count != 0) goto tail;
            BLOCK(0x8012AF6C, 3);
            self->kind_active_byte() = 1;
            a0 = self;  // both calls find the actor in a0
            CALL(resident_8006E1E4(), 0x8012AF78, 2);
            a0 = self;
            CALL(resident_80042310(), 0x8012AF80, 6);
            variant_0_scene_step = step_countdown_ended;
            self->run_sub_state() = resting;
            goto tail;
        }
        CASE(0x8012AF98, 2) CALL(resident_8007778C(self), 0x8012AFA0);
        ALSO(0x8012AFA0);
        END_JUMP

    tail:
        BLOCK(0x8012AFA0, 3);
        CALL(resident_8004B374(self, 0), 0x8012AFAC, 5);
        return frame.ret();
    }
}

struct DropSubState {
    enum : u8 { start, drop, pause };
};

constexpr s16 drop_acceleration = 320, top_speed = 6144;
/// The drop ends once the y half is -2500 or more; while it is below -2750 the drop spawns its falling effect.
constexpr s16 drop_end_y = -2500, effect_limit_y = -2750, effect_y_offset = 100;
constexpr s32 falling_effect = 44, effect_a2 = -20;
constexpr s16 pause_held_to = 29;  // the pause goes on while the raised count is at most this
constexpr s16 resting_x = 6047, resting_y = -1470, resting_z = 12635;
/// Variant 1 at rest acts only at this value of progress_800BF817.
constexpr u8 acting_value = 12;

/// Variant 1: drops to the drop's end with its falling effect, pauses, moves to its resting point and then waits there.
Answer run_dropping() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantActor> self{s0};
    constexpr Int sub_state{v1}, speed{v0}, count{v0};

    ROUTINE(0x8012AFC0, 8) {
        frame.open();
        self = a0;
        sub_state = self->run_sub_state();
        RUN(0x8012AFE0, 0x8012B00C, section::pass_tree_of_three_and_one(sub_state, resting));
        SELECT(sub_state)
        WHEN(DropSubState::start) {
            BLOCK(0x8012B014, 9);
            record_800E8008->byte_64() = byte_800E806C_variant_1;
            self->vertical_acceleration() = drop_acceleration;
            self->vertical_speed() = 0;
            self->run_sub_state() = self->run_sub_state() + 1;
            goto drop_step;
        }
        WHEN(DropSubState::drop) {
        drop_step:
            JOIN(0x8012B038, 3);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x8012B044, 9);
            speed = self->vertical_speed();
            speed = s16(speed + self->vertical_acceleration());
            self->vertical_speed() = speed;
            if (s16(speed) < top_speed) goto move;
            BLOCK(0x8012B068, 2);
            self->vertical_speed() = top_speed;
        move:
            JOIN(0x8012B070, 9);
            self->fine_y() += self->vertical_speed() << 8;
            if (self->y() < drop_end_y) goto effect;
            BLOCK(0x8012B094, 4);
            self->frame_counter() = 0;
            self->run_sub_state() = self->run_sub_state() + 1;
        effect:
            JOIN(0x8012B0A4, 4);
            if (self->y() >= effect_limit_y) goto tail;
            BLOCK(0x8012B0B4, 5);
            if ((scratch_1F80017C & 1) != 0) goto call_8006CBA8;
            BLOCK(0x8012B0C8, 7);
            self->y() = self->y() + effect_y_offset;
            CALL(resident_8003116C(falling_effect, self->position(), effect_a2), 0x8012B0E4, 4);
            self->y() = self->y() - effect_y_offset;
        call_8006CBA8:
            JOIN(0x8012B0F4, 2);
            CALL(resident_8006CBA8(self->position()), 0x8012B0FC, 2);
            goto tail;
        }
        WHEN(DropSubState::pause) {
            BLOCK(0x8012B104, 8);
            count = s16(self->frame_counter() + 1);
            self->frame_counter() = count;
            if (s16(count) <= pause_held_to) goto tail;
            BLOCK(0x8012B124, 15);
            self->x() = resting_x;
            self->y() = resting_y;
            self->z() = resting_z;
            self->kind_active_byte() = 1;
            self->run_sub_state() = resting;
            self->flags_28() = self->flags_28() | 0x80;
            variant_1_scene_step = variant_1_at_rest;
            goto tail;
        }
        WHEN(resting) {
            BLOCK(0x8012B160, 5);
            if (progress_800BF816 == 0) goto finish;
            BLOCK(0x8012B174, 4);
            if (progress_800BF817 != acting_value) goto finish;
            BLOCK(0x8012B184, 2);
            CALL(resident_8007778C(self), 0x8012B18C);
        }
    tail:
        BLOCK(0x8012B18C, 4);
        if (self->byte_01() == 0) goto finish;
        BLOCK(0x8012B19C, 2);
        CALL(resident_800517F8(self), 0x8012B1A4);
    finish:
        BLOCK(0x8012B1A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_two_variant

BODY(stage_f, func_8012ADF0, stage_f_two_variant::run_beside_parent());
BODY(stage_f, func_8012AFC0, stage_f_two_variant::run_dropping());
