// The running routines of the segmented objects' variants: each swings at most one segment, hands its angle to the
// segments that follow it, and hides or shows the visible segments by the flag bytes 0x800BF816 and 0x800BF80F and,
// in the four-state routines, by the swing state.
#include "overlays/stage-g/segmented-objects/segmented_object.h"

namespace stage_g::segmented_objects {
namespace {

// A running routine first runs the swing machine on one segment, or on none if no pair is chosen,
// and copies the angle to the followers. It then steps the object's visibility byte, so the
// visibility tests see the swing state that this same run has left. Hiding sets a segment's model
// pointer to 0; showing asks the resident program for the model by the segment's model index. The
// chosen-pair routine goes from 0 through 1 to 2 and stays there, while the others go back and
// forth between 1 and 2 with the swing state and stay at 3.
constexpr Ref<SegmentedObject> self{s0};
// Neither register is kept over a call, so after a show the byte is read again from the object
// instead of being taken from step.
constexpr Int step{v1}, next_step{v0};

/// Segment 1 swings and segment 2 follows it; segment 1 alone is hidden and shown, on the flag or by the swing state.
Answer pair_step_body() {
    constexpr Frame frame{24, 16, s0, ra};

    // The second number counts instructions of four bytes: 7 from 0x80113BC4 end at 0x80113BE0,
    // where the first call returns. A CALL gives its return address and the count of the block
    // that follows it in the same way.
    ROUTINE(0x80113BC4, 7) {
        frame.open();
        self = a0;
        CALL(swing_step(self, self->segment(1)), 0x80113BE0, 9);
        // Copied after the call, so that segment 2 takes the angle of this run and does not lag
        // one run behind.
        self->segment(2)->angle() = self->segment(1)->angle();
        step = self->visibility_step();
        if (step == Visibility::hidden) goto hidden;
        BLOCK(0x80113C04, 2);
        // Both 2 and 3 branch to shown, which leaves 3 as it is: a segment shown on the flag is
        // not hidden again by this routine.
        if (s32(step) >= 2) goto shown;
        BLOCK(0x80113C0C, 2);
        if (step != Visibility::initial) goto epilogue;
        BLOCK(0x80113C14, 4);
        if (progress_800BF816 == 0) goto epilogue;
        BLOCK(0x80113C24, 3);
        if (progress_800BF80F != 0) goto epilogue;
        BLOCK(0x80113C30, 6);
        self->visibility_step() = Visibility::hidden;
        self->segment(1)->model_pointer() = 0;
        goto epilogue;

    hidden:
        BLOCK(0x80113C48, 5);
        // The flag is tested before the swing state, so when both would show the segment the byte
        // becomes 3 and not 2.
        if (progress_800BF80F == 0) goto by_swing_state;
        BLOCK(0x80113C5C, 12);
        CALL(show(self->segment(1)), 0x80113C8C, 3);
        // The byte is still 1 here, so 1 + 2 stores 3. Storing 2 instead would let a low swing
        // state hide the segment again.
        next_step = self->visibility_step() + 2;
        goto store_step;
    by_swing_state:
        BLOCK(0x80113C98, 5);
        if (self->swing_state() < swing_state_6) goto epilogue;
        BLOCK(0x80113CAC, 5);
        self->visibility_step() = FourState::shown_by_swing_state;
        CALL(show(self->segment(1)), 0x80113CC0, 2);
        goto epilogue;

    shown:
        BLOCK(0x80113CC8, 3);
        if (step != FourState::shown_by_swing_state) goto epilogue;
        BLOCK(0x80113CD4, 5);
        // At 2 only the swing state counts. When a swing ends and the state drops from 11 to 3,
        // for example, the model pointer is cleared and 2 - 1 stores 1; a flag set in the meantime
        // is noticed on the next run, which then stores 3.
        if (self->swing_state() >= swing_state_6) goto epilogue;
        BLOCK(0x80113CE8, 3);
        self->segment(1)->model_pointer() = 0;
        next_step = self->visibility_step() - 1;
    store_step:
        JOIN(0x80113CF4, 1);
        self->visibility_step() = next_step;
    epilogue:
        JOIN(0x80113CF8, 4);
        return frame.ret();
    }
}

/// One of four pairs swings, as the selector answers for bits 4 to 7 of the main actor's +0x6A and progress_800BF817:
/// segments 1 and 2, 3 and 4, 5 and 6 or 7 and 8. The odd segments are hidden and shown, each time all four.
Answer chosen_pair_step_body() {
    constexpr Frame frame{24, 16, s0, ra};
    // The choice shares v1 with follower and step, so it is gone once a pair's angle is copied or
    // the visibility byte is read.
    constexpr Int choice{v1};
    constexpr Ref<SegmentRecord> moving{v0}, follower{v1};
    constexpr u32 bits_4_to_7 = 0xF0;

    ROUTINE(0x80113E4C, 10) {
        frame.open();
        self = a0;
        CALL(code_of_selection(main_actor->half_6A() & bits_4_to_7, progress_800BF817), 0x80113E74, 4);
        choice = v0;
        // Answer n swings segment 2n - 5 and turns segment 2n - 4 after it: 3 gives 1 and 2, 6
        // gives 7 and 8. The swing state belongs to the object, so whichever pair is chosen
        // carries on from the same state.
        if (choice == 4) goto pair_3_and_4;
        BLOCK(0x80113E84, 2);
        if (s32(choice) >= 5) goto later_pairs;
        BLOCK(0x80113E8C, 2);
        if (choice == 3) goto pair_1_and_2;
        BLOCK(0x80113E94, 2);
        // An answer below 3 swings nothing and leaves the swing state as it was, but the
        // visibility step still runs; the same holds for answers above 6.
        goto visibility;
    later_pairs:
        BLOCK(0x80113E9C, 3);
        if (choice == 5) goto pair_5_and_6;
        BLOCK(0x80113EA8, 2);
        if (choice == 6) goto pair_7_and_8;
        BLOCK(0x80113EB0, 2);
        goto visibility;

    pair_1_and_2:
        BLOCK(0x80113EB8, 3);
        CALL(swing_step(self, self->segment(1)), 0x80113EC4, 4);
        // The segments are looked up again after the call, since v0 and v1 do not outlast it. Each
        // pair must set both before it joins copy_angle.
        moving = self->segment(1);
        follower = self->segment(2);
        goto copy_angle;
    pair_3_and_4:
        BLOCK(0x80113ED4, 3);
        CALL(swing_step(self, self->segment(3)), 0x80113EE0, 4);
        moving = self->segment(3);
        follower = self->segment(4);
        goto copy_angle;
    pair_5_and_6:
        BLOCK(0x80113EF0, 3);
        CALL(swing_step(self, self->segment(5)), 0x80113EFC, 4);
        moving = self->segment(5);
        follower = self->segment(6);
        goto copy_angle;
    pair_7_and_8:
        BLOCK(0x80113F0C, 3);
        CALL(swing_step(self, self->segment(7)), 0x80113F18, 4);
        moving = self->segment(7);
        follower = self->segment(8);
    copy_angle:
        JOIN(0x80113F28, 3);
        follower->angle() = moving->angle();

    visibility:
        JOIN(0x80113F34, 4);
        step = self->visibility_step();
        if (step == Visibility::hidden) goto hidden;
        BLOCK(0x80113F44, 2);
        // In this routine 2 is the last value, and the swing state is not looked at.
        if (s32(step) >= 2) goto epilogue;
        BLOCK(0x80113F4C, 2);
        if (step != Visibility::initial) goto epilogue;
        BLOCK(0x80113F54, 4);
        if (progress_800BF816 == 0) goto epilogue;
        BLOCK(0x80113F64, 3);
        if (progress_800BF80F != 0) goto epilogue;
        BLOCK(0x80113F70, 11);
        self->visibility_step() = Visibility::hidden;
        // All four odd segments are hidden whichever pair was chosen above; the even ones keep
        // their models.
        for (int i : {1, 3, 5, 7}) self->segment(i)->model_pointer() = 0;
        goto epilogue;
    hidden:
        BLOCK(0x80113F9C, 5);
        if (progress_800BF80F == 0) goto epilogue;
        BLOCK(0x80113FB0, 6);
        CALL(show(self->segment(1)), 0x80113FC8, 5);
        CALL(show(self->segment(3)), 0x80113FDC, 5);
        CALL(show(self->segment(5)), 0x80113FF0, 5);
        CALL(show(self->segment(7)), 0x80114004, 4);
        // Stores 1 + 1 = 2, after which neither flag is tested again.
        ++self->visibility_step();
    epilogue:
        JOIN(0x80114014, 4);
        return frame.ret();
    }
}

/// Segment 1 swings and segments 2 to 4 follow it; segments 1 and 3 are hidden and shown, on the flag or by the swing
/// state.
Answer three_followers_step_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114024, 7) {
        frame.open();
        self = a0;
        CALL(swing_step(self, self->segment(1)), 0x80114040, 15);
        // Segments 2 to 4 each take segment 1's new angle directly, so all four turn together in
        // the same run.
        for (int i : {2, 3, 4}) self->segment(i)->angle() = self->segment(1)->angle();
        step = self->visibility_step();
        if (step == Visibility::hidden) goto hidden;
        BLOCK(0x8011407C, 2);
        if (s32(step) >= 2) goto shown;
        BLOCK(0x80114084, 2);
        if (step != Visibility::initial) goto epilogue;
        BLOCK(0x8011408C, 3);
        if (progress_800BF816 == 0) goto epilogue;
        BLOCK(0x80114098, 2);
        if (progress_800BF80F != 0) goto epilogue;
        BLOCK(0x801140A0, 8);
        self->visibility_step() = Visibility::hidden;
        self->segment(1)->model_pointer() = 0;
        // Segments 1 and 3 are hidden and shown as a set. A segment added here must also be added
        // to both show paths and to the hiding under shown, or it would stay out of step with the
        // byte.
        self->segment(3)->model_pointer() = 0;
        goto epilogue;

    hidden:
        BLOCK(0x801140C0, 5);
        if (progress_800BF80F == 0) goto by_swing_state;
        BLOCK(0x801140D4, 12);
        CALL(show(self->segment(1)), 0x80114104, 5);
        CALL(show(self->segment(3)), 0x80114118, 3);
        // As in the pair routine, 1 + 2 stores 3, and the swing state no longer hides the
        // segments.
        next_step = self->visibility_step() + 2;
        goto store_step;
    by_swing_state:
        BLOCK(0x80114124, 5);
        if (self->swing_state() < swing_state_6) goto epilogue;
        BLOCK(0x80114138, 5);
        self->visibility_step() = FourState::shown_by_swing_state;
        CALL(show(self->segment(1)), 0x8011414C, 5);
        CALL(show(self->segment(3)), 0x80114160, 2);
        goto epilogue;

    shown:
        BLOCK(0x80114168, 3);
        if (step != FourState::shown_by_swing_state) goto epilogue;
        BLOCK(0x80114174, 5);
        // A swing state of 6 or more keeps both segments shown; below 6 both are hidden and the
        // byte returns to 1, from where the flag or a later swing can show them again.
        if (self->swing_state() >= swing_state_6) goto epilogue;
        BLOCK(0x80114188, 6);
        self->segment(1)->model_pointer() = 0;
        self->segment(3)->model_pointer() = 0;
        next_step = self->visibility_step() - 1;
    store_step:
        JOIN(0x801141A0, 1);
        self->visibility_step() = next_step;
    epilogue:
        JOIN(0x801141A4, 4);
        return frame.ret();
    }
}

/// The same routine placed again at another address.
Answer pair_step_copy_body() { return pair_step_body(); }

}  // namespace
}  // namespace stage_g::segmented_objects

// The address in each name is the one that the header's Routine constants hold, so the two must be
// kept the same.
BODY(stage_g, func_80113BC4, stage_g::segmented_objects::pair_step_body());
BODY(stage_g, func_80113D08, stage_g::segmented_objects::pair_step_copy_body());
BODY(stage_g, func_80113E4C, stage_g::segmented_objects::chosen_pair_step_body());
BODY(stage_g, func_80114024, stage_g::segmented_objects::three_followers_step_body());
