// The second group's walk and dive handlers, and its surfacing handler.
#include "game/compare_tree.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

// Braking does not reach zero: ten calls take 10 * 0x0100 from 0x0C00 and leave 0x0200 when the
// rest begins.
constexpr int walk_speed = 0x0C00, diving_speed = 0x1800, braking_step = 0x0100, braking_time = 10;
constexpr int bob_rate = 0, bob_shift = 8;  // place_height's rate index and amplitude shift
constexpr int near_distance = 600, near_countdown_start = 15;
constexpr int settle_countdown = 60, linked_effect = 0x904;

// One register shared by the handlers and their helpers. A handler must load it from a0 before it
// runs a section that uses it.
constexpr Ref<SecondGroupObject> self{s0};
// stop is shared between walk, dive and move_on; the two handlers clear it on each call, so
// nothing carries over from the call before.
constexpr Int fall_answer{v0}, stop{s2};

/// Moves on at `offset`. Passes when it is to stop, and has not fallen: RUN(first, first + 0x3C, ...).
Answer move_on(int offset) {
    constexpr Var<s16> result{v0};

    // Addresses here are offsets from the start of the section, because the same instructions
    // occur twice, once for the walk and once for the swim.
    SECTION(0) {
        JOIN(0x00, 2);
        CALL(path_move(self), 0x08, 8);
        // Adds to what the caller has found, so an expired countdown is not lost when the path is
        // clear. The move itself is still made on the stopping call.
        stop |= result;
        CALL(place_height(self, offset, bob_rate, bob_shift), 0x28, 3);
        // A fall answers false even with stop set, so the caller leaves its sub-state as it is.
        if (fall_answer == fell) return done(false);
        BLOCK(0x34, 2);
        CALL(update_path_direction(self), 0x3C, 2);
        return done(stop != 0);
    }
}

Answer brake() {
    SECTION(0x80132F14) {
        BLOCK(0x80132F14, 5);
        // Slows before moving, so the first braking call runs at 0x0B00.
        self->speed() -= braking_step;
        CALL(path_move(self), 0x80132F28, 5);
        CALL(place_height(self, 0, bob_rate, bob_shift), 0x80132F3C, 3);
        if (fall_answer == fell) return done();
        BLOCK(0x80132F48, 2);
        CALL(update_path_direction(self), 0x80132F50, 7);
        // Reached just when there was no fall; the 10th such call hands over, with 2 for the first
        // animation of the rest.
        if (--self->countdown() == 0) {
            BLOCK(0x80132F6C, 3);
            start_resting(self, 2);
        }
        return done();
    }
}

// The walking step does not load its countdown, so the time must be there when the walk begins.
// Prologue runs in the starting step alone; afterwards a fall is noticed through place_height.
Answer walk() {
    enum Step { starting, walking, braking };
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int s{s1}, motion{a1}, parameter{a2};

    ROUTINE(0x80132DD4, 10) {
        frame.open();
        self = a0;
        s = self->sub_state(), stop = false;
        RUN(0x80132DFC, 0x80132E24, section::pass_long_tree_of_three(s));
        SELECT(s)
        WHEN(starting) {
            BLOCK(0x80132E2C, 2);
            CALL(prologue(self), 0x80132E34, 3);
            if (fall_answer == fell) goto finish;
            BLOCK(0x80132E40, 5);
            self->speed() = walk_speed;
            // These are the argument registers of the set_animation call at the shared label, so
            // no other call may come between here and there.
            motion = Animation::animation_3, parameter = 6;
            goto advance;
        }
        WHEN(walking) {
            BLOCK(0x80132E54, 9);
            // Stops 10 early to leave room for braking: from 50 the 40th call reaches 10, and 10
            // braking calls make up the 50.
            if (--self->countdown() <= braking_time) {
                BLOCK(0x80132E78, 2);
                stop = true;
            } else {
                BLOCK(0x80132E80, 5);
                RUN(0x80132E94, 0x80132E94, facing_side_test(self, stop, 4));
            }
            RUN(0x80132EA4, 0x80132EE0, move_on(0));
            if (!passed()) goto finish;
            BLOCK(0x80132EE8, 4);
            // Needed when an obstacle or the facing test ended the walk early, with more than 10
            // still on the countdown.
            self->countdown() = braking_time;
            motion = Animation::animation_1, parameter = 10;
        advance:
            JOIN(0x80132EF8, 2);
            CALL(set_animation(self, motion, parameter), 0x80132F00, 5);
            ++self->sub_state();
        }
        WHEN(braking) RUN(0x80132F14, 0x80132F6C, brake());
    finish:
        JOIN(0x80132F78, 6);
        return frame.ret();
    }
}

/// The dive's swim: state 8 once the near countdown, counted on the calls with ref_position within 600, runs out;
/// otherwise the swim countdown, and state 9 when the stop flag is set.
Answer run_swim() {
    SECTION(0x80133098) {
        BLOCK(0x80133098, 2);
        CALL(distance_band(self), 0x801330A0, 5);
        // The second countdown moves just on calls within 600 and is not reset in between, so the
        // 15 near calls need not follow one another.
        IF (self->distance() <= near_distance, AND(0x801330B4, 7, --self->near_countdown() <= 0)) {
            BLOCK(0x801330D0, 3);
            CALL(set_animation(self, Animation::animation_1, 6), 0x801330DC, 6);
            self->return_flag() = 0;
            // Clears what is left of the swim time so that it does not pass to the leaping state.
            // This path returns without moving on.
            self->countdown() = 0;
            hand_over(self, State::leaping, Leap::waiting_below_ground);
            return done();
        }
        BLOCK(0x801330F4, 7);
        // Running out does not end the swim at once: stop is set, one more move is made, and the
        // hand-over follows if there was no fall.
        if (--self->countdown() <= 0) {
            BLOCK(0x80133110, 2);
            stop = true;
        } else {
            BLOCK(0x80133118, 5);
            RUN(0x8013312C, 0x8013312C, facing_side_test(self, stop, 5));
        }
        RUN(0x80133140, 0x8013317C, move_on(sunk_offset));
        if (passed()) {
            BLOCK(0x80133184, 2);
            hand_over(self, State::surfacing, Surfacing::starting);
        }
        return done();
    }
}

// Goes down, then swims under the floor until run_swim picks leaping or surfacing. The swim
// countdown is not loaded here and must be set beforehand.
Answer dive() {
    enum Step { starting, sinking, swim };
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int s{s1};

    ROUTINE(0x80132F90, 11) {
        frame.open();
        self = a0, s3 = 1;
        s = self->sub_state(), stop = false;
        RUN(0x80132FBC, 0x80132FE4, section::pass_long_tree_of_three(s));
        SELECT(s)
        WHEN(starting) {
            BLOCK(0x80132FEC, 2);
            CALL(prologue(self), 0x80132FF4, 3);
            if (fall_answer == fell) goto finish;
            BLOCK(0x80133000, 3);
            CALL(set_animation(self, Animation::animation_13, 6), 0x8013300C, 8);
            // Stays set through the swim and is cleared by surfacing when the rise is complete.
            self->mark() = true;
            ++self->sub_state();
            CALL(effect_cue(self, 0, Cue::cue_3), 0x8013302C, 2);
        }
        WHEN(sinking) {
            BLOCK(0x80133034, 11);
            if (!sink_step(self)) goto finish;
            BLOCK(0x80133060, 9);
            // Sets the exact depth, so a last sinking step that went too far leaves no error
            // behind.
            self->y() = self->floor_height() + sunk_offset;
            self->speed() = diving_speed;
            // Loaded once for each dive, which is why separate near spells during the swim add up.
            self->near_countdown() = near_countdown_start;
            CALL(set_animation(self, Animation::animation_4, 6), 0x80133084, 5);
            ++self->sub_state();
        }
        WHEN(swim) RUN(0x80133098, 0x80133184, run_swim());
    finish:
        JOIN(0x8013318C, 7);
        return frame.ret();
    }
}

/// Sub-state 4 (settle): state 10 when the countdown runs out, or state 0 when the return flag is set.
Answer settle() {
    SECTION(0x80133E10) {
        CALL(bob_20_200(self), 0x80133E10, 7);
        // With 60 loaded at the end of the rise, the 60th call here goes on to the choice.
        if (--self->countdown() > 0) return done();
        BLOCK(0x80133E2C, 4);
        // The flag is set when the rest handler measures the way home and cleared on leaping, so
        // it tells a return from an ordinary surfacing.
        if (!self->return_flag()) {
            BLOCK(0x80133E3C, 6);
            start_resting(self, 6);
        } else {
            BLOCK(0x80133E54, 5);
            hand_over(self, State::band_wait, 0);
            CALL(pass_link(self, LinkArgument::value_16), 0x80133E68, 4);
            CALL(set_animation(self, Animation::animation_0, 6), 0x80133E78, 1);
            // Cleared once used, so that a later surfacing does not count as a return as well.
            self->return_flag() = false;
        }
        return done();
    }
}

/// The surfacing handler: rises to its resting height, bobs there until the u16 at +4 of the record at +0x38 is 1,
/// then spawns the linked effect.
Answer surfacing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Table<u32> cases{0x8010A278};
    constexpr Int s{v1};
    constexpr Ref<EffectActor> linked{v0};

    ROUTINE(0x80133CB8, 5) {
        frame.open();
        self = a0;
        CALL(prologue(self), 0x80133CCC, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x80133CD8, 5);
        s = self->sub_state();
        // Must come before the table read; a sub-state at or past the count has no entry.
        if (s >= Surfacing::count) goto finish;
        BLOCK(0x80133CEC, 7);
        JUMP(cases[s])
        CASE(0x80133D08, 4) {  // starting
            CALL(set_animation(self, Animation::animation_1, 6), 0x80133D18, 2);
            goto advance;
        }
        CASE(0x80133D20, 6) {  // deep_rise
            // While still more than 140 below it just rises. On the first call nearer than that
            // the cue is given and the sub-state advances, so the cue is not repeated.
            if (!is_more_than_140_below(self)) {
                BLOCK(0x80133D38, 3);
                CALL(effect_cue(self, 0, Cue::cue_3), 0x80133D44, 4);
                ++self->sub_state();
            }
            JOIN(0x80133D54, 11);  // rising
            // Runs in both rising sub-states, including the call on which the cue is given.
            if (!rise_step(self)) goto finish;
            BLOCK(0x80133D80, 5);
            self->y() = self->floor_height() + resting_offset;
            CALL(set_animation(self, Animation::animation_5, 6), 0x80133D94, 6);
            // Loaded here but spent in settle; the waiting in between has no fixed length and does
            // not touch it.
            self->countdown() = settle_countdown;
            self->mark() = false;
            // Assigned rather than incremented, because the rise can end in either of the two
            // sub-states that share this code.
            self->sub_state() = Surfacing::waiting;
        }
        // Gives the rising sub-state its table entry in the middle of the case above, past the
        // depth test.
        ALSO(0x80133D54);
        CASE(0x80133DAC, 4) {  // waiting
            CALL(bob_20_200(self), 0x80133DBC, 6);
            if (self->record_38()->half_04() != 1) goto finish;
            BLOCK(0x80133DD4, 3);
            CALL(resident_8003116C(linked_effect, self->position(), spawn_offset), 0x80133DE0, 2);
            // With no effect returned the link is skipped, but the sub-state still advances, so
            // there is no second attempt.
            if (linked) {
                BLOCK(0x80133DE8, 1);
                linked->word_10() = self;
            }
        // Serves starting, which goes on to the deep rise, and waiting, which goes on to settle.
        advance:
            JOIN(0x80133DEC, 5);
            ++self->sub_state();
        }
        CASE(0x80133E00, 4) RUN(0x80133E10, 0x80133E78, settle());
        END_JUMP
    finish:
        JOIN(0x80133E7C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80132DD4, walk());
BODY(stage_a, func_80132F90, dive());
BODY(stage_a, func_80133CB8, surfacing());
