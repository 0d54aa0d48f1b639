// One frame of the roaming actor's aim-and-emit sequence: it turns to face a quarter turn off its target heading,
// settles its heading a unit at a time, emits a child a frame from a column of its linked record's matrix while its
// climb angle swings toward 440, then steers back toward its target heading. Every frame it keeps near its target
// height.
#include "overlays/stage-e/roaming-workers/roaming_workers.h"

namespace roaming_workers {
namespace {

constexpr u8 step_count = 5;
constexpr u16 turning_frames = 40, settling_frames = 30, emitting_frames = 180, returning_frames = 60;
constexpr s16 emitting_climb = 440;
constexpr s32 direction_scale = 95;  // sixteenths of the linked record's matrix column, into the direction triple
constexpr s32 resident_80074590_a0 = 138, resident_80074590_a1 = 7;
constexpr u8 sequence_after_step_1 = 9, sequence_after_step_2 = 14, sequence_after_step_3 = 8;
constexpr s32 parameter_after_step_1 = 4, parameter_after_step_2 = 7, parameter_after_step_3 = 30;
constexpr Address step_table = 0x801098E4, emit_height_rules = 0x801098FC;

/// Answers 1 from the frame in which step 4's countdown runs out.
Answer aim_and_emit_sequence() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr Ref<WindowedActor> self{s2};
    constexpr Ref<WindowedLinkedRecord> linked{v1};
    constexpr LocalRecord<ShortVector> position{0x10}, direction_triple{0x18};
    constexpr Int at_60{s3}, over{s4}, height{s1}, bobbed_target{s1};
    constexpr Int step{v0}, was_left{v0}, sine{v0}, cosine{v0}, drawn{v0}, gap{v0}, heading{v0};

    ROUTINE(0x80117BCC, 14) {
        frame.open();
        self = a0;
        over = 0;
        at_60 = self.get().address + from_60_offset;
        step = self->step();
        if (u32(step) >= step_count) goto every_frame;
        BLOCK(0x80117C04, 8);
        // Index 1 leads into step 0's block, at the step-1 code; the host serves that entry.
        JUMP(Table<u32>{step_table}[step], v0)
        ALSO(0x80117C24);
        ALSO(0x80117CD0);
        ALSO(0x80117D88);
        ALSO(0x80117ECC);
        END_JUMP

        // Aim a quarter turn off the target heading, and turn toward it in the same frame.
        BLOCK(0x80117C24, 13);
        self->aim_heading() = u16(self->target_heading()) + quarter_turn;
        self->step_countdown() = turning_frames;
        self->step() = self->step() + 1;
        a0 = self->aim_heading();
        CALL(resident_sin(a0 - self->heading()), 0x80117C58, 9);
        self->heading() = u16(self->heading()) + (sine >> 7);
        was_left = self->step_countdown();
        self->step_countdown() = was_left - 1;
        if (s16(was_left) > 0) goto every_frame;
        BLOCK(0x80117C7C, 6);
        self->step_countdown() = settling_frames;
        RUN(0x80117C94, 0x80117C94, start_sequence(self, sequence_after_step_1, parameter_after_step_1, 12));
        BLOCK(0x80117CC4, 3);
        step = self->step() + 1;
        goto advance;

        // Settle the heading on the aim, a unit a frame.
        BLOCK(0x80117CD0, 4);
        a0 = self->aim_heading();
        CALL(resident_sin(a0 - self->heading()), 0x80117CE0, 2);
        if (sine >= 0) goto not_below;
        BLOCK(0x80117CE8, 3);
        heading = u16(self->heading()) - 1;
        goto settle;
    not_below:
        BLOCK(0x80117CF4, 2);
        if (sine == 0) goto settled;
        BLOCK(0x80117CFC, 3);
        heading = u16(self->heading()) + 1;
    settle:
        JOIN(0x80117D08, 1);
        self->heading() = heading;
    settled:
        JOIN(0x80117D0C, 6);
        was_left = self->step_countdown();
        self->step_countdown() = was_left - 1;
        if (s16(was_left) > 0) goto every_frame;
        BLOCK(0x80117D24, 6);
        self->step_countdown() = emitting_frames;
        RUN(0x80117D3C, 0x80117D3C, start_sequence(self, sequence_after_step_2, parameter_after_step_2, 12));
        BLOCK(0x80117D6C, 4);
        CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, 0), 0x80117D7C, 3);
        step = self->step() + 1;
        goto advance;

        // Swing the climb angle toward 440 and emit a child with a direction triple from column 0 of the linked
        // record's matrix.
        BLOCK(0x80117D88, 4);
        CALL(resident_sin(emitting_climb - self->climb_angle()), 0x80117D98, 49);
        self->climb_angle() = u16(self->climb_angle()) + (sine >> 5);
        linked = self->linked();
        direction_triple->x() = linked->matrix_00() * direction_scale >> 4;
        direction_triple->y() = linked->matrix_10() * direction_scale >> 4;
        direction_triple->z() = linked->matrix_20() * direction_scale >> 4;
        position->x() = linked->x();
        position->y() = linked->y();
        position->z() = linked->z();
        CALL(spawn_emitted_child(0, self, position, direction_triple), 0x80117E5C, 6);
        was_left = self->step_countdown();
        self->step_countdown() = was_left - 1;
        if (s16(was_left) > 0) goto every_frame;
        BLOCK(0x80117E74, 4);
        RUN(0x80117E84, 0x80117E84, start_sequence(self, sequence_after_step_3, parameter_after_step_3, 12));
        BLOCK(0x80117EB4, 4);
        self->step_countdown() = returning_frames;
        step = self->step() + 1;
    advance:
        JOIN(0x80117EC4, 2);
        self->step() = step;
        goto every_frame;

        // Swing the climb angle back toward 0 and steer back toward the target heading; the step stays here.
        BLOCK(0x80117ECC, 3);
        CALL(resident_sin(-self->climb_angle()), 0x80117ED8, 10);
        self->climb_angle() = u16(self->climb_angle()) + (sine >> 5);
        if ((self->flag_half() & direction_bit) == 0) goto toward_target;
        BLOCK(0x80117F00, 4);
        a0 = steering_difference(self, true);
        goto steer;
    toward_target:
        BLOCK(0x80117F10, 3);
        a0 = steering_difference(self, false);
    steer:
        JOIN(0x80117F1C, 2);
        CALL(resident_sin(a0), 0x80117F24, 10);
        self->heading() = u16(self->heading()) + (sine >> 5);
        was_left = self->step_countdown();
        self->step_countdown() = was_left - 1;
        if (s16(was_left) > 0) goto every_frame;
        BLOCK(0x80117F4C, 1);
        over = 1;

    every_frame:
        JOIN(0x80117F50, 5);
        RUN(0x80117F64, 0x80117FFC, variant_height(self, emit_height_rules, height));
        JOIN(0x80118000, 3);
        CALL(resident_cos(s16(self->bob_phase())), 0x8011800C, 3);
        bobbed_target = (cosine >> 5) + height;
        CALL(resident_rand(), 0x80118018, 9);
        self->bob_phase() = u16(self->bob_phase()) + (drawn >> 9);
        gap = bobbed_target - self->y();
        if (gap < 0) {
            BLOCK(0x8011803C, 1);
            gap = gap + 15;
        }
        JOIN(0x80118040, 12);
        self->y() = u16(self->y()) + (gap >> 4);
        return frame.ret(over);
    }
}

}  // namespace
}  // namespace roaming_workers

BODY(stage_e, func_80117BCC, roaming_workers::aim_and_emit_sequence());
