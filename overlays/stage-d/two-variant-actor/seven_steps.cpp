// A sequence of seven steps for the variant-0 actor: most start only when the action status reads 0, and store 2
// there; one waits for a progress byte, and one raises the actor's colour bytes to 127 in ticks of five calls.
#include "game/stage_objects.h"
#include "overlays/stage-d/two-variant-actor/two_variant_actor.h"

namespace stage_d::two_variant_actor {
namespace {

constexpr Table<u32> steps{0x80109938};
constexpr u32 step_count = 7;
constexpr int tick_calls = 5, value_14 = 14;
constexpr u8 full_colour = 127, ramp_bit = 0x02;  // in byte_0D
constexpr u8 started = 2;                         // in action_status

/// A linked record as the ramp reads it: its halves at +0x2C, +0x30 and +0x34.
struct RampSource : Record {
    FIELD(s16, low_x, 0x2C)
    FIELD(s16, low_y, 0x30)
    FIELD(s16, low_z, 0x34)
};

constexpr Ref<TwoVariantActor> self{s0};
constexpr Int flag{s1}, step{v1}, ready{v0}, colour{v1}, source{v1};

bool second_pair() { return u16(flag) != 0; }

/// Reads the step for the shared tail to raise, and marks the action started.
void start_and_count() {
    v0 = self->step();
    self->action_status() = started;
}

void end_ramp() {
    self->colour_1A() = full_colour;
    self->colour_19() = full_colour;
    self->colour_18() = full_colour;
    self->action_status() = started;
    const u8 byte_0D = self->byte_0D();
    const u8 step = self->step();
    self->byte_0D() = byte_0D & ~ramp_bit;
    self->step() = step + 1;
}

Answer seven_steps_body() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr LocalTable<u32> ramp_point{0x10};
    constexpr Local<s16> point_x{0x12}, point_y{0x16}, point_z{0x1A};

    STORES(0x8011CE98, 0x8011CEA0, 0x8011CEA4, 0x8011CF00, 0x8011CF10, 0x8011CF38, 0x8011CFA8, 0x8011CFC0, 0x8011CFC8,
           0x8011CFDC, 0x8011CFEC, 0x8011D004, 0x8011D010, 0x8011D050, 0x8011D05C, 0x8011D06C, 0x8011D07C, 0x8011D09C,
           0x8011D0A8, 0x8011D0AC, 0x8011D0C0, 0x8011D0C4, 0x8011D0C8, 0x8011D0D0, 0x8011D0E4, 0x8011D0EC, 0x8011D0F0);
    ROUTINE(0x8011CE94, 10) {
        frame.open();
        self = a0;
        step = self->step();
        flag = a1;
        if (u32(step) >= step_count) goto end;
        BLOCK(0x8011CEBC, 8);
        JUMP_OUT(steps[step])
        CASE(0x8011CEDC, 4) {  // publish step: the record's address goes to 0x800BF860
            if (self->action_status()) goto end;
            BLOCK(0x8011CEEC, 5);
            if (progress_800BF80A) goto end;
            BLOCK(0x8011CF00, 5);
            progress_800BF860 = self;
            start_and_count();
            goto count;
        }
        CASE(0x8011CF14, 4) {
            if (self->action_status()) goto end;
            BLOCK(0x8011CF24, 2);
            if (!second_pair()) goto first_value;
            BLOCK(0x8011CF2C, 2);
            v0 = 12;
            goto set_progress;
        first_value:
            BLOCK(0x8011CF34, 1);
            v0 = 2;
        set_progress:
            JOIN(0x8011CF38, 4);
            progress_800BF9E0 = v0;
            v0 = self->step();
            goto count;
        }
        CASE(0x8011CF48, 3) {  // progress-wait step: 13 with the flag, 3 without
            if (!second_pair()) goto flag_zero_test;
            BLOCK(0x8011CF54, 6);
            ready = progress_800BF9E0 == 13;
            goto ready_known;
        flag_zero_test:
            BLOCK(0x8011CF6C, 5);
            ready = u32(progress_800BF9E0 ^ 3) < 1;
            JOIN(0x8011CF80, 1);
        ready_known:
            JOIN(0x8011CF84, 2);
            if (!ready) goto end;
            BLOCK(0x8011CF8C, 4);
            CALL(resident_800440E4(main_actor, 2, 4), 0x8011CF9C, 4);
            start_and_count();
            goto count;
        }
        CASE(0x8011CFAC, 4) {
            if (self->action_status()) goto end;
            BLOCK(0x8011CFBC, 4);
            v0 = self->step();
            self->byte_47() = 0;
            self->action_status() = started;
            goto count;
        }
        CASE(0x8011CFCC, 4) {
            if (self->action_status()) goto end;
            BLOCK(0x8011CFDC, 5);
            self->byte_47() = 1;
            start_and_count();
            goto count;
        }
        CASE(0x8011CFF0, 4) {
            if (self->action_status()) goto end;
            BLOCK(0x8011D000, 2);
            v0 = self->step();
            self->countdown() = tick_calls;
        count:  // every step that moves on raises the step that it read
            JOIN(0x8011D008, 1);
            v0 = v0 + 1;
            JOIN(0x8011D00C, 2);
            self->step() = v0;
            goto end;
        }
        CASE(0x8011D014, 6) {  // the colour ramp, at the linked record that the record at +0x38 chooses
            source = self->source_choice_record()->cell_at<u16>(4);
            if (source != 0) {
                BLOCK(0x8011D02C, 2);
                if (source == 1) {
                    BLOCK(0x8011D034, 3);
                    v1 = self->linked_record_DC();
                } else {
                    BLOCK(0x8011D040, 1);
                    v1 = self->linked_record_D0();
                }
                JOIN(0x8011D044, 11);
                point_x = v1.as<RampSource>()->low_x();
                point_y = v1.as<RampSource>()->low_y();
                point_z = v1.as<RampSource>()->low_z();
                CALL(resident_8003116C(value_14, ramp_point.get(), 0), 0x8011D070);
            }
            BLOCK(0x8011D070, 7);
            if (--self->countdown() != 0) goto end;
            if (second_pair()) {
                BLOCK(0x8011D08C, 3);
                colour = self->colour_18() + 12;
            } else {
                BLOCK(0x8011D098, 1);
                colour = self->colour_18() + 8;
            }
            JOIN(0x8011D09C, 8);
            self->colour_1A() = colour;
            colour = self->colour_1A();
            self->colour_19() = colour;
            self->colour_18() = colour;
            if (colour < 128) goto next_tick;
            BLOCK(0x8011D0BC, 13);
            end_ramp();
            goto end;
        next_tick:
            BLOCK(0x8011D0F0, 1);
            self->countdown() = tick_calls;
        }
        END_JUMP
    end:
        JOIN(0x8011D0F4, 5);
        return frame.ret();
    }
}

/// Calls resident_80040B48 with 78 when the record's byte +0x7A is 1. Answers 1.
Answer byte_gated_call() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x8011CE68);
    ROUTINE(0x8011CE64, 6) {
        frame.open();
        v1 = a0.as<Actor>()->byte_7A();
        v0 = 1;
        if (v1 == 1) {
            BLOCK(0x8011CE7C, 2);
            CALL(resident_80040B48(78), 0x8011CE84);
        }
        BLOCK(0x8011CE84, 4);
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_d::two_variant_actor

BODY(stage_d, func_8011CE94, stage_d::two_variant_actor::seven_steps_body());
BODY(stage_d, func_8011CE64, stage_d::two_variant_actor::byte_gated_call());
