// The two-part slider object: part 2 slides by the flag byte +0x29, and part 1 shakes while the flag holds part 2 at
// -448. When it latches, it also sets bit 3 of 0x800BFA3F.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/stage-objects/part_seeds.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;
using namespace part_seeds;

namespace {

// Moves an object whose part 2 travels between two stops and whose part 1 shakes once part 2 is
// held at the upper one. slider_driver goes by the main state: set-up attaches both parts and
// restores the latch, and running calls motion_step, which slides part 2 and then calls
// shake_step. The two steps are linked by shake_timer, which a held part 2 refills and shake_step
// counts down. The driver clears slide_flag after each full running pass, so the flag must be set
// again before every pass that is to push or hold part 2.
struct TwoPartSlider : Actor {
    FIELD(u8, latch_sub_state, 0x05)  // 0 not latched, 1 latched
    FIELD(u8, slide_flag, 0x29)       // nonzero slides part 2 toward -448, zero toward -512
    FIELD(s16, shake_timer, 0x40)
    FIELD(Ptr<Part>, part_1, 0xC4)
    FIELD(Ptr<Part>, part_2, 0xC8)
};

// The order matters, as motion_step goes from the first to the second with an increment.
enum State { not_latched, latched };

constexpr int latched_bit = 0x08, shaking_bit = 0x80;  // in progress_800BFA3F
// The ends lie 64 apart, so a full slide at 8 per pass takes eight passes.
constexpr int clear_end = -512, flagged_end = -448, slide_speed = 8, shake_count = 15;

/// A list of four u16 that a part is seeded from.
struct PartList : PartPlacement {
    NESTED(ShortVector, rest_values, 2)  // part 1's: the rest values of its halfwords +0x00, +0x02 and +0x04
};

constexpr Ptr<PartList> part_1_list{0x80145658}, part_2_list{0x80145660};

constexpr Routine set_up_routine{0x80123BF0}, shake_step{0x80123D10}, motion_step{0x80123E60};

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<TwoPartSlider> self{s0};

/// 0x800BF8DF at 255 picks the set-up id and the shake step's resident_80074590 call, and lets the object latch.
bool progress_800BF8DF_at_255() { return progress_800BF8DF == progress_255; }

Answer set_up_routine_body() {
    constexpr int least_stack_count = 3, set_up_id_97 = 97, set_up_id_114 = 114, part_1_id = 98, part_2_id = 99;
    constexpr Frame set_up_frame{40, 24, s0, s1, ra};
    constexpr Ref<TwoPartSlider> slider{s1};
    constexpr Int progress_value{v1};

    ROUTINE(0x80123BF0, 11) {
        set_up_frame.open();
        slider = a0;
        // With a count below 3 no part is attached. The object goes to state 3, for which
        // slider_driver calls resident_8007A624, and the jump skips the increment of the main
        // state.
        if (object_stack_count < least_stack_count) {
            BLOCK(0x80123C1C, 3);
            slider->main_state() = Life::state_3;
            goto finish;
        }
        BLOCK(0x80123C28, 9);
        CALL(resident_80051B70(slider, set_up_argument, progress_800BF8DF_at_255() ? set_up_id_114 : set_up_id_97),
             0x80123C4C, 8);
        CALL(attach_part(slider, part_1_list, resident_80051B04_a1, part_1_id), 0x80123C6C, 7);
        CALL(attach_part(slider, part_2_list, resident_80051B04_a1, part_2_id), 0x80123C88, 29);
        slider->heading() = 295;
        slider->half_80() = 192;
        slider->half_82() = 384;
        slider->half_86() = 256;
        slider->rotation_x() = 0;
        slider->rotation_z() = 0;
        slider->kind_active_byte() = 1;
        slider->half_84() = 0;
        slider->shake_timer() = 0;
        // The shaking bit is dropped because the timer starts at zero, while the latched bit
        // outlives the object and is read back. A byte of 0x88 becomes 0x08, and the object starts
        // latched.
        progress_value = progress_800BFA3F &= ~shaking_bit;
        slider->latch_sub_state() = progress_value & latched_bit ? latched : not_latched;
        ++slider->main_state();
    finish:
        JOIN(0x80123CFC, 5);
        return set_up_frame.ret();
    }
}

// Takes one count off the timer per call and places part 1 anew. A timer of zero leaves part 1 and
// the progress byte alone.
Answer shake_step_body() {
    constexpr int call_8 = 8;
    constexpr Ref<TwoPartSlider> slider{a0};
    constexpr Ref<ShortVector> part_1_values{s0};  // its halfwords +0x00, +0x02, +0x04

    ROUTINE(0x80123D10, 8) {
        frame.open();
        if (slider->shake_timer() == 0) goto finish;
        BLOCK(0x80123D30, 17);
        part_1_values = slider->part_1()->jittered_halves();
        // Starting from the rest values each time keeps the random offsets from adding up, and
        // leaves part 1 at rest on the call that ends the shake.
        part_1_values->x() = part_1_list->rest_values()->x();
        part_1_values->y() = part_1_list->rest_values()->y();
        part_1_values->z() = part_1_list->rest_values()->z();
        // While part 2 is held, each pass refills the timer to 15 and counts it to 14 here, so it
        // does not run out. After the last refill, 13 more calls jitter part 1 and the 14th ends
        // the shake.
        if (--slider->shake_timer() == 0) {
            BLOCK(0x80123D74, 6);
            progress_800BFA3F &= ~shaking_bit;
            goto finish;
        }
        BLOCK(0x80123D8C, 2);
        RUN(0x80123D94, 0x80123DC4, offset_by_rand(part_1_values));  // the jitter of part 1
        JOIN(0x80123DDC, 5);
        if (progress_800BF8DF_at_255()) {
            IF (AT(0x80123E18, 5, on_eighth_frame())) {
                BLOCK(0x80123E2C, 3);
                CALL(resident_80074590(call_136, 7, -40), 0x80123E38);
            }
            BLOCK(0x80123E38, 6);
            // Only this branch raises the shaking bit, and it leaves the byte unwritten when the
            // bit is already set.
            if (const u8 progress_value = progress_800BFA3F; !(progress_value & shaking_bit)) {
                progress_800BFA3F = progress_value | shaking_bit;
            }
        } else IF (AT(0x80123DF0, 5, on_eighth_frame())) {
            BLOCK(0x80123E04, 3);
            CALL(resident_80074590(call_8, -14, 0), 0x80123E10, 2);
        }
    finish:
        JOIN(0x80123E50, 4);
        return frame.ret();
    }
}

// P2 (part 2) and its slide position are read once; P2 again only after the resident_80074590 call.
constexpr Ref<Part> p2{v1};
constexpr Var<s16> slide_value{v0};

/// RUN(first, first + 0x4C, ...)
Answer slide_toward_flagged_end() {
    // The block addresses are offsets because this body runs at three places: in both latch states
    // of motion_step and in slide_step.
    SECTION(0) {
        BLOCK(0x00, 7);
        p2 = self->part_2();
        // Part 2 must already be at the end when the pass begins, so the shake starts one pass
        // after arrival.
        if ((slide_value = p2->slide_position()) >= flagged_end) {
            self->shake_timer() = shake_count;
            return done();
        }
        BLOCK(0x24, 7);
        // From -464 the step gives -456 and returns. From -456 it gives -448 and goes on to the
        // resident call, which is therefore made once per arrival.
        if ((p2->slide_position() = slide_value + slide_speed) < flagged_end) return done();
        BLOCK(0x40, 3);
        CALL(resident_80074590(call_26, 10, 0), 0x4C, 5);
        // Writing the end itself removes any overshoot, as when -450 steps to -442. The part is
        // read again because v1 need not survive a call.
        self->part_2()->slide_position() = flagged_end;
        return done();
    }
}

/// RUN(first, first + 0x44, ...)
Answer slide_back() {
    SECTION(0) {
        BLOCK(0x00, 7);
        p2 = self->part_2();
        // Resting at this end starts no shake, unlike the other end.
        if ((slide_value = p2->slide_position()) <= clear_end) return done();
        BLOCK(0x1C, 7);
        if ((p2->slide_position() = slide_value - slide_speed) > clear_end) return done();
        BLOCK(0x38, 3);
        CALL(resident_80074590(call_26, 16, -30), 0x44, 3);
        self->part_2()->slide_position() = clear_end;
        return done();
    }
}

Answer motion_step_body() {
    ROUTINE(0x80123E60, 9) {
        frame.open();
        self = a0;
        SELECT(self->latch_sub_state())
        WHEN(not_latched) {
            IF (AT(0x80123E8C, 4, self->slide_flag())) {
                RUN(0x80123E9C, 0x80123EE8, slide_toward_flagged_end());
                // The flag alone leads to this test, so the object can latch while part 2 is still
                // on its way.
                IF (AT(0x80123F58, 6, progress_800BF93E == progress_255),
                    AND(0x80123F70, 4, progress_800BF8DF_at_255())) {
                    BLOCK(0x80123F80, 7);
                    // The bit and the sub state change together: the bit lets a later set-up start
                    // latched, and the sub state ends the testing here.
                    progress_800BFA3F |= latched_bit;
                    ++self->latch_sub_state();
                }
            } else {
                RUN(0x80123F04, 0x80123F48, slide_back());
            }
        }
        // Latching does not lock part 2. It still follows the flag both ways, and only the latch
        // test is gone.
        WHEN(latched) {
            IF (AT(0x80123F9C, 4, self->slide_flag())) {
                RUN(0x80123FAC, 0x80123FF8, slide_toward_flagged_end());
            } else {
                RUN(0x8012400C, 0x80124050, slide_back());
            }
        }
        JOIN(0x8012405C, 2);
        CALL(shake_step(self), 0x80124064, 4);
        return frame.ret();
    }
}

Answer slider_driver() {
    constexpr Int main_state{v1};

    ROUTINE(0x80124074, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80124094, 0x801240C0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801240C8, 2);
            CALL(set_up_routine(self), 0x801240D0, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x801240D8, 3);
            CALL(set_and_call_80077EBC(self->byte_01(), self), 0x801240E4, 5);
            // A nonzero value here skips the motion, the shake count and the clearing below, so a
            // flag that is already set stays set.
            if (scratch_1F80027A) goto finish;
            BLOCK(0x801240F8, 2);
            CALL(motion_step(self), 0x80124100, 2);
            CALL(resident_800517F8(self), 0x80124108, 2);
            self->slide_flag() = 0;
        }
        WHEN(Life::state_3) {
            BLOCK(0x80124110, 2);
            CALL(resident_8007A624(self), 0x80124118);
        }
    finish:
        BLOCK(0x80124118, 4);
        return frame.ret();
    }
}

/// Only the slide step. Answers whether the flag was set.
Answer slide_step() {
    constexpr Int flag_was_set{v0};

    ROUTINE(0x80124128, 7) {
        frame.open();
        self = a0;
        if (self->slide_flag()) {
            RUN(0x80124144, 0x80124190, slide_toward_flagged_end());
            // The answer is set after the slide because slide_value uses v0 too.
            flag_was_set = true;
        } else {
            RUN(0x801241AC, 0x801241F0, slide_back());
            flag_was_set = false;
        }
        BLOCK(0x80124200, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80123BF0, set_up_routine_body());
BODY(stage_a, func_80123D10, shake_step_body());
BODY(stage_a, func_80123E60, motion_step_body());
BODY(stage_a, func_80124074, slider_driver());
BODY(stage_a, func_80124128, slide_step());
