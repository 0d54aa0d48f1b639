// The path-bound actor in sub-state 2: after its rise step it takes the next target record, steps toward it an eighth
// of the distance a run while its three halves at +0xB8 are lowered by 64, ORs the target bits into a progress byte,
// and counts +0x40 down before main state 3.
#include "game/stage_objects.h"
#include "overlays/stage-d/path-bound-actor/path_bound_actor.h"

namespace stage_d::path_bound_actor {
namespace {

// Runs one step per call, picked by step_06: set the speeds, rise, move to the next target and
// record it, then wait. The field side_and_target carries the thread: it is a side in step 0,
// gains 2 in step 1 to index the parent's target table, and ends in step 2 as the bits ORed into
// the progress byte. The parent's target_index gets a copy, whose bit of value 2 holds step 2 in
// its moving part. The steps meet at the tail, which makes one more call while event_recorded is
// nonzero.
constexpr s32 resident_80040B48_a0 = 60;
constexpr s16 step_0_speed = 4096, y_step_base = -6656, angle_2048 = 2048;
constexpr u8 lowering_step = 64;

struct Step {
    enum : u8 { step_0, step_1, step_2, step_3 };
};

Answer sub_state_2_worker() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<PathBoundActor> self{s0};
    constexpr Ref<PathParent> parent{s2};
    constexpr Ref<PathTarget> target{v1};
    // w, a and v0 are one register, and target, progress_base and v1 are another, so a write to
    // one name destroys what the others held.
    constexpr Int step{s1}, one{a1}, w{v0}, a{v0}, progress_base{v1};

    ROUTINE(0x80125800, 11) {
        frame.open();
        self = a0;
        one = 1;
        step = self->step_06();
        parent = self->parent();
        if (step == Step::step_1) goto step_1;
        RUN(0x8012582C, 0x80125854, section::choose_tree<section::short_tree_of_four>(step));
        SELECT(verdict())
        WHEN(Step::step_0) {
            BLOCK(0x8012585C, 8);
            w = parent->linked_record()->angle_08();
            // Angles above 2048 count as negative. 0xF00 becomes 0xFF00, and shifted by 3 and cut
            // to 16 bits it is -2048; without the OR it would come out as 30720.
            if (s32(w) > 2048) {
                BLOCK(0x8012587C, 1);
                w |= 0xF000;
            }
            JOIN(0x80125880, 4);
            w = s16(w << 3);
            if (self->side_and_target() == 0) goto side_zero;
            BLOCK(0x80125890, 5);
            self->speed() = -step_0_speed;
            // The angle's share has opposite signs for the two sides: with w at 800 this gives
            // -7456, while side_zero gives -5856.
            v0 = y_step_base - s32(w);
            goto store_y_step;
        side_zero:
            BLOCK(0x801258A4, 3);
            self->speed() = step_0_speed;
            v0 = s32(w) + y_step_base;
        store_y_step:
            JOIN(0x801258B0, 9);
            self->step_y() = v0;
            self->vertical_mode() = 1;
            self->parameter_80() = 30;
            self->parameter_82() = 60;
            ++self->step_06();
            goto tail;
        }
        WHEN(Step::step_2) {
            BLOCK(0x80125A38, 5);
            // Step 1 set this bit through target_index. While it stays set the actor moves or
            // rests on its target; once it is clear the target is recorded.
            if (parent->target_index() & 2) goto counted_steps;
            BLOCK(0x80125A4C, 10);
            target = parent->target()[self->side_and_target()];
            if (target->angle() == angle_2048) {
                BLOCK(0x80125A74, 1);
                // The table lookup above has to come first: from here on side_and_target is a set
                // of progress bits, no longer an index.
                self->side_and_target() |= 4;
            }
            JOIN(0x80125A78, 4);
            if (self->variant() == one) {
                BLOCK(0x80125A88, 5);
                // Variant 1 records in the upper four bits: 3 with the 4 added is 7, stored as
                // 0x70.
                self->side_and_target() = self->side_and_target() << 4;
            }
            BLOCK(0x80125A9C, 10);
            progress_base = area_number.address;
            progress_800BF9F2 |= self->side_and_target();
            // Without a recorded event the sub-state ends at once. Otherwise the call's sign picks
            // 0 or 255, and step 3 waits 45 runs.
            if (self->event_recorded() != 0) goto call_80040B48;
            self->main_state() = Life::state_3;
            goto tail;
        call_80040B48:
            BLOCK(0x80125AC4, 2);
            CALL(resident_80040B48(resident_80040B48_a0), 0x80125ACC, 2);
            if (s32(v0) < 0) goto negative_answer;
            BLOCK(0x80125AD4, 2);
            v0 = 255;
            goto store_answer;
        negative_answer:
            BLOCK(0x80125ADC, 1);
            v0 = 0;
        store_answer:
            JOIN(0x80125AE0, 3);
            progress_800BFA12 = v0;
            JOIN(0x80125AEC, 3);
            self->countdown() = 45;
            JOIN(0x80125AF8, 2);
            ++self->step_06();
            goto tail;
        counted_steps:
            BLOCK(0x80125B00, 7);
            // From 8, seven runs add the step and the eighth snaps. For a distance of 100 the step
            // is 12, so 84 is covered by steps and the last 16, lost to rounding, by the snap.
            if (--self->countdown() <= 0) goto snap;
            BLOCK(0x80125B1C, 9);
            v0 = self->x();
            self->x() = v0 + self->step_x();
            v0 = self->z();
            self->z() = v0 + self->step_z();
            goto lower;
        snap:
            BLOCK(0x80125B40, 17);
            target = parent->target()[self->side_and_target()];
            self->x() = target->x();
            self->z() = target->z();
        lower:
            JOIN(0x80125B84, 15);
            self->y() += self->step_y() >> 8;
            v0 = self->spin();
            v1 = self->speed();
            // A speed of 4096 adds 256 a run, and the mask wraps the sum: 4000 becomes 160.
            self->spin() = (v0 + (s32(v1) >> 4)) & 0xFFF;
            CALL(rise_step_routine(self), 0x80125BC0, 10);
            // The snap path also arrives here, so the lowering follows the parent's bit and not
            // the countdown.
            self->half_B8() -= lowering_step;
            self->half_BC() -= lowering_step;
            self->half_BA() -= lowering_step;
            goto tail;
        }
        WHEN(Step::step_3) {
            BLOCK(0x80125BE8, 7);
            if (--self->countdown() != 0) goto tail;
            BLOCK(0x80125C04, 2);
            CALL(resident_8006E1E4(), 0x80125C0C, 4);
            // Cleared before the tail, so the tail's call is skipped on this last run.
            self->event_recorded() = 0;
            progress_800BF841 = 0;
            self->main_state() = Life::state_3;
            goto tail;
        }
        else goto tail;

    step_1:
        BLOCK(0x801258D4, 2);
        CALL(motion_step_routine(self), 0x801258DC, 2);
        CALL(place_on_base(self), 0x801258E4, 3);
        self->contact() = v0;
        CALL(rise_step_routine(self), 0x801258F0, 2);
        // A zero answer keeps the actor in step 1 and refreshes only the two heights.
        if (v0 == 0) goto heights;
        BLOCK(0x801258F8, 42);
        self->vertical_mode() = 2;
        self->path_mode() = 0;
        self->contact() = 0;
        self->part()[0]->byte_3F() = 15;
        // Sides 0 and 1 become targets 2 and 3, both of which contain the bit that step 2 tests.
        v0 = u8(self->side_and_target() + 2);
        self->side_and_target() = v0;
        parent->target_index() = v0;  // the new target number, as it stands in the register
        target = parent->target()[v0];
        self->step_x() = target->x() - self->x();
        self->step_x() = self->step_x() >> 3;
        self->step_z() = target->z() - self->z();
        self->countdown() = 8;
        self->step_z() = self->step_z() >> 3;
        if ((parent->bits_5E() & 2) == 0) goto target_angle;
        BLOCK(0x801259A0, 5);
        v0 = parent->half_6C();
        v1 = s16(parent->target_index());
        // The parent's own angle stands in for the target's only if its flag is set and half_6C
        // equals the new target number.
        if (v0 != v1) goto target_angle;
        BLOCK(0x801259B4, 3);
        a = parent->angle_6E() & 0xFFF;
        goto test_angle;
    target_angle:
        BLOCK(0x801259C0, 7);
        // Fetched again because the comparison above may have overwritten the register that held
        // target.
        target = parent->target()[self->side_and_target()];
        a = target->angle();
    test_angle:
        JOIN(0x801259DC, 6);
        if (s16(a) != angle_2048) goto next_step;
        BLOCK(0x801259F4, 4);
        // Only the parent's copy gets the 4 here, since step 2 still indexes the table with
        // side_and_target.
        parent->target_index() |= 4;
    next_step:
        JOIN(0x80125A04, 4);
        ++self->step_06();
    heights:
        JOIN(0x80125A14, 9);
        v0 = (self->step_y() >> 5) + 100;
        self->height_pair_84() = v0;
        self->height_pair_86() = v0 * 2;

    tail:
        JOIN(0x80125C1C, 4);
        if (self->event_recorded() == 0) goto out;
        BLOCK(0x80125C2C, 2);
        CALL(resident_8006CBA8(self->position()), 0x80125C34);
    out:
        BLOCK(0x80125C34, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::path_bound_actor

BODY(stage_d, func_80125800, stage_d::path_bound_actor::sub_state_2_worker());
