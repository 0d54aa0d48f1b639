// The second group's shot and lunge handlers.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

// Both are counts of calls, spent by a decrement that is tested against 0: the 45th call of the
// second step chooses the aim, and the 15th call after that shoots. A call on which prologue
// answers fell leaves early and does not count.
constexpr int time_to_aim = 45, aiming_time = 15;
constexpr int linked_effect = 0x905, effect_reach = 90, effect_height = 40, sound_0x88 = 0x88;
// Where the shot starts, by aim pose.
constexpr Table<u16> shot_heights{0x80146E4C};
// The same index, aim_pose(), reads this table and the one above, so their entries must stay in
// step. A reach is signed, a height is not.
constexpr Table<s16> shot_reaches{0x80146E54};

constexpr int dash_speed = 0x1E00, dash_time = 50, speed_step = 0x0100, held_slide_speed = -128, stop_distance = 200;

// Names v0, which the next call overwrites, so the answer has to be tested or copied before
// another CALL.
constexpr Int fall_answer{v0};

Answer aim_and_effect(Ref<SecondGroupObject> self) {
    constexpr LocalRecord<Position> effect_position{0x10};
    constexpr Ref<EffectActor> effect{v0};
    // c and s are the same register: the cosine must be used up in x before resident_sin is
    // called.
    constexpr Int c{v0}, s{v0};

    SECTION(0x8013321C) {
        // The numbers chain: 3 instructions of four bytes from 0x8013321C end at 0x80133228, where
        // the next piece starts. Adding or removing a piece breaks this chain unless its
        // neighbours change too.
        BLOCK(0x8013321C, 3);
        CALL(set_animation(self, Animation::animation_7, 6), 0x80133228, 7);
        self->countdown() = time_to_aim;
        // The step advances before the effect is requested, so if none is returned the request is
        // not repeated and the shot still follows.
        ++self->sub_state();
        CALL(resident_cos(self->heading()), 0x80133244, 16);
        // Fixed point with 4096 as one: a cosine of 2048 gives 90 * 2048 >> 12 = 45. Multiplying
        // before the shift keeps the fraction.
        effect_position->x() = self->x() + (effect_reach * c >> 12);
        effect_position->y() = self->y() - effect_height;
        CALL(resident_sin(self->heading()), 0x80133284, 15);
        // The sine is negated here and again where the shot is placed; the two must agree, or
        // effect and shot would lie on different sides of the object.
        effect_position->z() = self->z() + (effect_reach * -s >> 12);
        CALL(resident_800313A0(linked_effect, effect_position, spawn_offset, self->halves_54()), 0x801332C0, 2);
        if (effect) {
            BLOCK(0x801332C8, 2);
            effect->word_10() = self;
        }
        return done();
    }
}

Answer shoot(Ref<SecondGroupObject> self) {
    constexpr LocalRecord<ShortVector> child_position{0x20};
    // d sits in s0 because it is needed after both resident calls; p is used up before the first
    // of them, and the pose is read from self again for the spawn.
    constexpr Int p{v1}, d{s0}, c{v0}, s{v0};

    SECTION(0x80133328) {
        BLOCK(0x80133328, 18);
        p = self->aim_pose();
        child_position->y() = self->y() - shot_heights[p];
        d = shot_reaches[p];
        CALL(resident_cos(self->heading()), 0x80133370, 10);
        child_position->x() = self->x() + fixed_mul(c, d);
        CALL(resident_sin(self->heading()), 0x80133398, 14);
        child_position->z() = self->z() + fixed_mul(-s, d);
        // the second group: spawn_launched_object is the "child spawner next to a parent"
        CALL(spawn_launched_object(s16(self->aim_pose() + 1), self, child_position), 0x801333D0, 4);
        if (self->effect_gate()) {
            BLOCK(0x801333E0, 3);
            CALL(resident_80074590(sound_0x88, 29, 30), 0x801333EC, 2);
        }
        return done();
    }
}

Answer shoot() {
    // The order is the numbering that ++sub_state() walks through, so a new step cannot be slipped
    // in without moving the ones after it.
    enum Step {
        aim_and_effect_step,
        aim_pose_step,
        shot_step,
        wait_for_motion_step
    };  // nothing here leads to the last
    // The helpers keep their local records in this frame, at 0x10 and 0x20, below the registers
    // saved from 0x28 on. A longer record would run into those.
    constexpr Frame frame{56, 0x28, s0, s1, ra};
    constexpr Ref<SecondGroupObject> self{s1};
    constexpr Int s{v1};

    ROUTINE(0x801331A8, 6) {
        frame.open();
        self = a0;
        CALL(prologue(self), 0x801331C0, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x801331CC, 3);
        CALL(bob_20_200(self), 0x801331D8, 4);
        s = self->sub_state();
        RUN(0x801331E8, 0x80133214, section::pass_tree_of_four(s));
        SELECT(s)
        WHEN(aim_and_effect_step) RUN(0x8013321C, 0x801332C8, aim_and_effect(self));
        WHEN(aim_pose_step) {
            BLOCK(0x801332D0, 7);
            if (--self->countdown() != 0) goto finish;
            BLOCK(0x801332EC, 3);
            self->countdown() = aiming_time;
            // The aim is chosen once, 15 calls ahead of the shot, and not again while the second
            // countdown runs.
            CALL(choose_aim(self), 0x801332F8, 5);
            ++self->sub_state();
        }
        WHEN(shot_step) {
            BLOCK(0x8013330C, 7);
            if (--self->countdown() != 0) goto finish;
            RUN(0x80133328, 0x801333EC, shoot(self));
            // The shot step does not advance sub_state(); it joins the hand-over directly.
            goto rest;
        }
        WHEN(wait_for_motion_step) {
            BLOCK(0x801333F4, 4);
            if (self->result_80076D68() != 1) goto finish;
            BLOCK(0x80133404, 1);
        rest:
            JOIN(0x80133408, 4);
            // The 6 travels in the timer to the rest handler, which passes it to set_animation in
            // its first sub-state.
            start_resting(self, 6);
        }
    finish:
        JOIN(0x80133418, 5);
        return frame.ret();
    }
}

// Height offset 0, bob rate index 1, amplitude shift 5. Its answer has two uses: fell ends the
// caller's step early, and another nonzero value tells slide that it may finish.
Call place_height_0_1_5(Ptr<SecondGroupObject> self) { return place_height(self, 0, 1, 5); }

/// Passes when the dash stops: the path move meets an obstacle, the facing-side test fires, the countdown runs out, or
/// ref_position is not straight ahead and lies 200 or more away.
Answer dash(Ref<SecondGroupObject> self) {
    constexpr Var<s16> result{v0};
    constexpr Int stop{s1}, must_turn_answer{v0};

    SECTION(0x80133504) {
        CALL(path_move(self), 0x80133504, 7);
        // Copied to s1 at once, since place_height answers in the same v0.
        stop = result;
        CALL(place_height_0_1_5(self), 0x80133520, 3);
        // A fall outranks an obstacle: false keeps lunge from moving on to the braking step,
        // whatever stop holds.
        if (fall_answer == fell) return done(false);
        BLOCK(0x8013352C, 2);
        CALL(update_path_direction(self), 0x80133534, 5);
        RUN(0x80133548, 0x80133548, facing_side_test(self, stop, 5));
        JOIN(0x8013355C, 3);
        // This bit is tested before the general test, so stop = 3 still answers false while stop =
        // 1 answers true. The countdown is not spent on such a call.
        if (stop & 2) return done(false);
        BLOCK(0x80133568, 2);
        if (stop) return done(true);
        BLOCK(0x80133570, 7);
        // With 50 at the start, the 50th call to get here brings it to 0 and skips the turn and
        // distance tests.
        if (--self->countdown() > 0) {
            BLOCK(0x8013358C, 2);
            CALL(must_turn(self), 0x80133594, 2);
            if (!must_turn_answer) goto decided;
            BLOCK(0x8013359C, 2);
            CALL(distance_band(self), 0x801335A4, 5);
            // Being past ref_position is tolerated while close: 199 keeps the dash going, 200 ends
            // it. The band that distance_band answers is not used.
            if (self->distance() < stop_distance) goto decided;
        }
        BLOCK(0x801335B8, 1);
        stop = true;
    // Both jumps arrive with stop still 0, since a nonzero value has returned earlier, so they
    // answer false.
    decided:
        JOIN(0x801335BC, 2);
        return done(stop != 0);
    }
}

/// Turns about while it brakes; the speed is negated when the half turn ends.
Answer turn_while_braking(Ref<SecondGroupObject> self) {
    constexpr Int half_turn_ended{v0};

    SECTION(0x801335F8) {
        CALL(effect_cue(self, 3, Cue::cue_1), 0x801335F8, 5);
        // Taken off before the move, so the first braking call already runs at 0x1D00. A fall
        // returns below without stepping the half turn.
        self->speed() -= speed_step;
        CALL(path_move(self), 0x8013360C, 5);
        CALL(place_height_0_1_5(self), 0x80133620, 3);
        if (fall_answer == fell) return done();
        BLOCK(0x8013362C, 2);
        CALL(update_path_direction(self), 0x80133634, 2);
        CALL(step_half_turn(self), 0x8013363C, 2);
        if (half_turn_ended) {
            BLOCK(0x80133644, 7);
            // If the half turn ends on the 10th call, 0x1E00 - 10 * 0x0100 = 0x1400 becomes
            // -0x1400, the sign that slide counts up from.
            self->speed() = -self->speed();
            ++self->sub_state();
        }
        return done();
    }
}

Answer slide(Ref<SecondGroupObject> self) {
    constexpr Int r{s1};

    SECTION(0x80133670) {
        CALL(effect_cue(self, 3, Cue::cue_2), 0x80133670, 7);
        // From -0x1400 the 20th call reaches 0 and is put back to -128. Each later call makes -128
        // + 256 = 128, which is put back again, so the slow backward drift holds until the
        // hand-over.
        if ((self->speed() += speed_step) >= 0) {
            BLOCK(0x8013368C, 1);
            self->speed() = held_slide_speed;
        }
        JOIN(0x80133690, 2);
        CALL(path_move(self), 0x80133698, 5);
        CALL(place_height_0_1_5(self), 0x801336AC, 4);
        // Kept in s1 because update_path_direction comes before the second test and may overwrite
        // v0.
        r = fall_answer;
        if (fall_answer == fell) return done();
        BLOCK(0x801336BC, 2);
        CALL(update_path_direction(self), 0x801336C4, 2);
        // Tested whatever the speed is, so the slide can end before the speed has come down to
        // -128.
        if (r) {
            BLOCK(0x801336CC, 4);
            start_resting(self, 4);
        }
        return done();
    }
}

/// It sets off, and hands over, at a half period of its bob.
Answer lunge() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u32> cases{0x8010A230};
    constexpr int step_count = 5;
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int s{v1};
    constexpr Var<s16> at_half_period{v0};

    ROUTINE(0x8013342C, 10) {
        frame.open();
        self = a0;
        s = self->sub_state();
        // Guards the jump table: a sub-state of 5 or more does nothing instead of reading past the
        // last entry.
        if (s >= step_count) goto finish;
        BLOCK(0x80133454, 7);
        JUMP(cases[s])
        CASE(0x80133470, 2) {  // start
            CALL(prologue(self), 0x80133478, 3);
            if (fall_answer == fell) goto finish;
            BLOCK(0x80133484, 3);
            CALL(set_animation(self, Animation::animation_4, 6), 0x80133490, 4);
            // Counts half periods of the bob, not calls: with 1 the dash starts at the first one,
            // with 2 it would wait for the second.
            self->countdown() = 1;
            goto advance;
        }
        CASE(0x801334A0, 2) {  // wait
            CALL(prologue(self), 0x801334A8, 3);
            if (fall_answer == fell) goto finish;
            BLOCK(0x801334B4, 3);
            CALL(bob_100_300(self), 0x801334C0, 3);
            // The decrement sits behind the half-period test, so calls between half periods leave
            // the countdown alone.
            IF (!at_half_period, OR(0x801334CC, 7, --self->countdown() > 0)) goto finish;
            BLOCK(0x801334E8, 5);
            self->speed() = dash_speed;
            self->countdown() = dash_time;
            goto advance;
        }
        CASE(0x801334FC, 2) {
            // From here on the steps do not call prologue; they learn of a fall from place_height
            // instead.
            RUN(0x80133504, 0x801335BC, dash(self));
            if (!passed()) goto finish;
            BLOCK(0x801335C4, 4);
            CALL(set_animation(self, Animation::animation_12, 10), 0x801335D4, 2);
            // Must be set before the next step, whose step_half_turn carries the request out.
            self->half_turn_state() = Turn::requested;
        advance:
            JOIN(0x801335DC, 3);
            ++self->sub_state();
        }
        CASE(0x801335E8, 4) RUN(0x801335F8, 0x80133644, turn_while_braking(self));
        CASE(0x80133660, 4) RUN(0x80133670, 0x801336CC, slide(self));
        END_JUMP
    finish:
        JOIN(0x801336DC, 5);
        return frame.ret();
    }
}

}  // namespace

// The address in the name is the one its ROUTINE starts at, and the two must match.
BODY(stage_a, func_801331A8, shoot());
BODY(stage_a, func_8013342C, lunge());
