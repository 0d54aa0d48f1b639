// The nine-step sequenced object: it moves its value +0x50 down to 1280 below the level in the progress halves and back
// up to it, spawns records through two routines between the two, and turns toward the reference position.
#include "overlays/stage-d/sequenced-objects/sequenced_object.h"

namespace stage_d::sequenced_objects {
namespace {

// Runs at most one step of the sequence per call, chosen by the sub-state, and then makes the same
// three closing calls on the object. Steps hand over through the wait byte, where end_step writes
// 2 and the following step idles until it reads 0, or through progress bytes. The value +0x50
// sinks under a growing speed in step 2 and climbs under a shrinking one in step 7, both measured
// against the shared nine_step_level.
struct NineStepObject : Actor {
    FIELD(s16, speed_4A, 0x4A)
    FIELD(s16, value_50, 0x50)
    FIELD(u32, step_0_answer, 0x80)  // what resident_80074590 answered in step 0, handed to resident_80074AF0 in step 2
};

constexpr Table<Address> nine_steps{0x80109C20};
constexpr Routine spawn_variant_1{0x80118920};
constexpr int level_offset = 1280, down_floor = -80, up_floor = 8, speed_step = 2;
constexpr u8 step_3_bits = 0x12, low_four_bits = 0x0F;

Answer nine_steps_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<NineStepObject> self{s0};
    constexpr Ref<Record800E8008> record_8008{s1};

    ROUTINE(0x80128D04, 11) {
        frame.open();
        self = a0;
        record_8008 = record_800E8008;
        // Read once, so a step that raises the sub-state hands over on the next call. A value of 9
        // or more has no entry in the table and goes straight to the closing calls.
        v1 = self->sub_state();
        if (v1 >= 9) goto tail;
        BLOCK(0x80128D30, 7);
        JUMP(nine_steps[u32(v1)])
        CASE(0x80128D4C, 4) {
            CALL(resident_80074590(157, -13, 40), 0x80128D5C, 12);
            self->step_0_answer() = v0;
            CALL(set_chosen_state_table(self), 0x80128D8C, 4);
            end_step(self);
            goto tail;
        }
        CASE(0x80128D9C, 3) {
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128DA8, 4);
            self->speed_4A() = -8;
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128DB8, 8) {
            v0 = s16(self->speed_4A() - speed_step);
            self->speed_4A() = v0;
            if (s16(v0) >= down_floor + 1) goto moving_down;
            BLOCK(0x80128DD8, 2);
            self->speed_4A() = down_floor;
        moving_down:
            JOIN(0x80128DE0, 12);
            v0 = self->value_50();
            v0 = s16(v0 + self->speed_4A());
            self->value_50() = v0;
            // The value is not snapped to the lower mark. Starting at the level, the moves of 10,
            // 12, 14 and so on add up to 1240 after 31 calls and 1312 after 32, so the step ends
            // 32 past the mark.
            if (s32(nine_step_level) - level_offset < s16(v0))
                goto tail;  // nothing more while the level - 1280 is below the value
            BLOCK(0x80128E10, 4);
            CALL(resident_80074AF0(self->step_0_answer()), 0x80128E20, 4);
            end_step(self);
            goto tail;
        }
        CASE(0x80128E30, 3) {
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128E3C, 3);
            CALL(spawn_variant_1(self, 0), 0x80128E48, 9);
            // 0x12 holds bit 1 of the low four that step 4 waits for, and bit 4 outside them. Bits
            // 0, 2 and 3 have to be set elsewhere before step 4 goes on.
            progress_800BF9DF = progress_800BF9DF | step_3_bits;
            CALL(resident_80074590(144, -23, 56), 0x80128E6C, 3);
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128E78, 6) {
            if ((progress_800BF9DF & low_four_bits) != low_four_bits) goto tail;
            BLOCK(0x80128E90, 3);
            CALL(spawn_flag_gated_actor(self, 5, 2), 0x80128E9C, 4);
            CALL(spawn_flag_gated_actor(self, 5, 3), 0x80128EAC, 4);
            end_step(self);
            goto tail;
        }
        CASE(0x80128EBC, 3) {
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128EC8, 3);
            CALL(resident_8006EA00(), 0x80128ED4, 10);
            record_8008->byte_64() = 0;  // main_actor +0x1EC
            // The terms of each difference are read in turn, the first argument's before the second's.
            a0 = self->z();
            a0 = a0 - ref_position->z();
            a1 = ref_position->x();
            a1 = a1 - self->x();
            CALL(resident_atan2(a0, a1), 0x80128EFC, 9);
            // A full turn is 4096 units, so the mask brings a negative angle into 0 to 4095: -1024
            // becomes 3072.
            self->heading() = v0 & 0xFFF;
            // Step 6 idles while this byte is nonzero, which holds back the climb.
            progress_800BF80F = 3;
            CALL(resident_80041768(self, 0, 4), 0x80128F20, 3);
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128F2C, 4) {
            if (progress_800BF80F != 0) goto tail;
            BLOCK(0x80128F3C, 6);
            self->speed_4A() = 72;
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128F54, 8) {
            // From 72 the moves are 70, 68 and on down to 8, 1248 in 32 calls, and then 8 a call.
            // The floor is positive so that the value keeps rising until it meets the level; a
            // climb of 1312 takes 40 calls.
            v0 = s16(self->speed_4A() - speed_step);
            self->speed_4A() = v0;
            if (s16(v0) >= up_floor) goto moving_up;
            BLOCK(0x80128F74, 2);
            self->speed_4A() = up_floor;
        moving_up:
            JOIN(0x80128F7C, 9);
            v0 = self->value_50();
            v0 = s16(v0 + self->speed_4A());
            self->value_50() = v0;
            if (s16(v0) < nine_step_level) goto last_step;
            BLOCK(0x80128FA0, 9);
            // Removes any overshoot. The 2 written next also matters at once, because control runs
            // on into the last step's test for 255 in this same call.
            self->value_50() = nine_step_level;
            self->wait_byte() = step_ended;
            ++self->sub_state();
        }
        ALSO(0x80128FC4);
        END_JUMP
    last_step:
        JOIN(0x80128FC4, 4);
        if (self->wait_byte() != wait_255) goto tail;
        BLOCK(0x80128FD4, 2);
        CALL(resident_80070798(), 0x80128FDC);
    tail:
        BLOCK(0x80128FDC, 2);
        CALL(resident_80041098(self), 0x80128FE4, 2);
        CALL(resident_80070E60(self), 0x80128FEC, 2);
        CALL(resident_8004190C(self), 0x80128FF4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::sequenced_objects

BODY(stage_d, func_80128D04, stage_d::sequenced_objects::nine_steps_body());
