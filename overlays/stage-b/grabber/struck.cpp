// A grabber that has been struck: it falls end_held and recovers, is held, or is knocked away for good.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

// The starting routines raise the sub-state themselves as part of their work, so they run once for
// each entry into a state.
enum SubState { starting, under_way };
// Tumbling leads to grounded when it lands and to righting when the counter reaches zero; grounded
// can drop back to tumbling. Recovery is reached from grounded or righting, never straight from
// tumbling.
enum FallStep { tumbling, grounded, righting };

constexpr u8 triple_fall = 5, triple_knock = 8;  // states whose fall or knock passes a byte triple
// The tumble and the spin both move by 256, a sixteenth of a full turn of 4096, so one whole
// tumble takes 16 frames.
constexpr int daze_frames = 100, fall_speed = 16, tumble_rate = 256, spin_rate = 256;
// These are -1024 and -3072. The spin therefore waits until the tumble is more than a quarter turn
// in, and the tumble stops at three quarters.
constexpr int spins_below = -quarter_turn, lowest_pitch = -3 * quarter_turn, tumbling_top = 66;
// Gravity of 48 a frame wears off the lift of -512 in 11 frames, leaving 16. The steepest drop of
// 4096 is reached after 96 frames.
constexpr int knock_speed = 4096, knock_lift = -512, knock_gravity = 48, steepest_drop = 4096, knock_tumble = 384;

constexpr Frame small_frame{24, 16, s0, ra};

/// Hands resident_80077E20 the byte triple of the grabber's size.
Call pass_triple(Ptr<Grabber> self) {
    return is_large(self) ? resident_80077E20(self, 255, 0, 119) : resident_80077E20(self, 129, 128, 128);
}

/// Settles the side that it will fly to, and sets the timer to the frames that its spin needs to face that way.
/// The caller has loaded the target heading into a0 and the path's heading into a1.
Answer measure_turn(Ref<Grabber> self) {
    constexpr Int along_path{v0};

    SECTION(0x8012E360) {
        CALL(resident_turn_direction(a0, a1, 1), 0x8012E360, 4);
        // The side is reversed when the call answers zero.
        self->reversed() = !along_path;
        JOIN(0x8012E370, 28);
        // Wrapping both headings first keeps their difference within one full turn either way, so
        // the single correction below is enough.
        const s32 target = self->target_heading() &= angle_mask;
        const s32 heading = self->heading() &= angle_mask;
        // The sign of the turn rate decides which way round the distance is taken. From heading
        // 256 to target 3328, a positive rate needs 3072, or 12 frames; a negative one gives
        // -3072, corrected to 1024, or 4 frames.
        if ((self->timer() = self->turn_rate() > 0 ? target - heading : heading - target) < 0) {
            self->timer() += full_turn;
        }
        self->timer() = self->timer() / spin_rate;
        // A tumble stopped at -3072 wraps to 1024, from where right_itself() needs four frames to
        // reach 0. Without the wrap the negative pitch would pass its test at once and snap level.
        self->pitch() &= angle_mask;
        return done();
    }
}

/// Sends it back up to its hovering height, as at the end of a swoop.
Answer recover(Ref<Grabber> self) {
    SECTION(0x8012E61C) {
        CALL(routine::animate(self, Animation::fly, 8), 0x8012E61C, 7);
        self->flags() = ActorFlag::active;
        CALL(routine::set_size(self, unchanged, usual_top, usual_depth), 0x8012E638, 19);
        self->speed() = climb_limit;
        self->motion_y() = upward;
        // Entering the swoop at its climb back, rather than at its start, takes the grabber home
        // without another attack.
        enter(self, State::swooping, Swoop::climbing_back);
        self->main_state() = Life::running;
        self->flags_0D() = 0;
        // be_held() leaves out the motion step while this is set, so it is cleared before the
        // grabber flies on.
        self->skip_motion_step() = false;
        self->step() = 0;
        self->flags_1B() &= ~end_held;
        // The height still to climb, taken as a difference in y: 700 with a mark of 300 leaves
        // 400.
        self->timer() = self->y() - self->height_mark();
        return done();
    }
}

namespace falling {

/// What a frame of righting itself has achieved.
enum Righted { level = 1, facing = 2, fully = 3 };

// The routines below share these two registers with fall(), which loads them first. A routine
// called from elsewhere would find other values there.
constexpr Ref<Grabber> self{s1};
constexpr Int righted{s0};

// The first probe reaches 50 deeper than those of the tumble, so a grabber struck just above the
// ground lies down at once and does not tumble first.
s16 first_probe_depth() { return self->ground_reach() + 50; }
s16 probe_depth() { return self->ground_reach(); }
s16 lying_probe_depth() { return self->height() - self->vertical_offset(); }

/// Answers whether it lies on something.
Answer feel_ground(s16 (*depth)()) {
    constexpr Int ground{v0};

    SECTION(0x8012E190) {
        // A recorded contact saves the probe. The depth is passed as a function and stays unread
        // in that case.
        if (self->contact()) return done(true);
        CALL(probe_for_ground(self, 0, depth()), 0x8012E190, 4);
        // The probe has to answer exactly 1; another non-zero answer is not taken as ground.
        return done(ground == 1);
    }
}

Call spread_out() { return routine::set_size(self, unchanged, tumbling_top, reaching_depth); }

void start_spinning(s32 dice) {
    // Odd dice spin one way and even dice the other, always at 256 a frame. The sign matters again
    // when measure_turn() plans the last part of the spin.
    self->turn_rate() = dice & 1 ? spin_rate : -spin_rate;
    self->rate() = 128;
}

Answer start() {
    constexpr Int shown{v0};

    SECTION(0x8012E0E4) {
        BLOCK(0x8012E0E4, 8);
        shown = self->visible();
        self->event() = 0;
        self->hold_mark() = HoldMark::none;
        // The sound depends on visibility, which was read before the two fields were cleared.
        // Nothing else in the set-up depends on it.
        if (shown) CALL(play_sound(Sound::struck, 0, 0), 0x8012E104);
        BLOCK(0x8012E104, 9);
        // The bit keeps this call to one for each time it is set. recover(), start_knock() and
        // go_limp() clear it, after which another fall makes the call again.
        if (!(self->flags_1B() & end_held)) {
            CALL(resident_800331D8(self, self->part_2(), -50, 0), 0x8012E128, 4);
            self->flags_1B() |= end_held;
        }
        JOIN(0x8012E138, 12);
        self->counter() = daze_frames;
        ++self->sub_state();
        // A negative pitch is left negative, because tumble() compares it with -1024 and -3072.
        // Only a positive one is brought within a full turn.
        if (self->pitch() > 0) self->pitch() &= angle_mask;
        CALL(resident_8004766C(self), 0x8012E168, 10);
        RUN(0x8012E190, 0x8012E190, feel_ground(first_probe_depth));
        if (passed()) {
            CALL(routine::animate(self, Animation::grounded, 4), 0x8012E1A8, 5);
            self->rate() = 0;
            // Landing at the start plans no spin, and a timer of 0 makes right_itself() count the
            // facing as reached straight away.
            self->timer() = 0;
            self->step() = grounded;
        } else {
            CALL(routine::animate(self, Animation::tumble, 0), 0x8012E1C8, 6);
            self->step() = tumbling;
            CALL(spread_out(), 0x8012E1E0, 2);
            CALL(resident_rand(), 0x8012E1E8, 7);
            start_spinning(v0);
        }
        JOIN(0x8012E204, 8);
        self->motion_y() = fall_speed;
        if (self->state() != triple_fall) return done();
        // pass_triple() picks the bytes by size itself, so both arms pass the right triple. What
        // sets them apart is the address and count in CALL.
        if (is_large(self)) {
            CALL(pass_triple(self), 0x8012E23C, 2);
        } else {
            CALL(pass_triple(self), 0x8012E254, 2);
        }
        return done();
    }
}

Answer plan_turn() {
    SECTION(0x8012E340) {
        CALL(resident_80049760(self), 0x8012E340, 8);
        // The headings go into a1 and a0 because measure_turn() expects them there. The path
        // heading is stored as well, for the wall probe that go_on() makes on later frames.
        a1 = ref_heading;
        self->path_heading() = a1;
        a0 = self->target_heading();
        RUN(0x8012E360, 0x8012E370, measure_turn(self));
        return done();
    }
}

/// Tumbles until it lands or the daze wears off; when both come on one frame, the second counts.
Answer tumble() {
    SECTION(0x8012E2CC) {
        BLOCK(0x8012E2CC, 21);
        // The spin starts only below -1024. The limit is checked inside, as every pitch at or
        // under -3072 also passes the outer test; at the limit, the 256 taken off each frame is
        // given back here.
        if (self->pitch() < spins_below) {
            self->heading() += self->turn_rate();
            if (self->pitch() <= lowest_pitch) self->pitch() = lowest_pitch;
        }
        RUN(0x8012E320, 0x8012E320, feel_ground(probe_depth));
        if (passed()) {
            CALL(routine::animate(self, Animation::grounded, 4), 0x8012E338, 2);
            RUN(0x8012E340, 0x8012E370, plan_turn());
            // The rate drops to 0 and the step moves to grounded only after the turn is planned,
            // and the spin rate itself is kept, since right_itself() goes on using it.
            self->rate() = 0;
            ++self->step();
        }
        JOIN(0x8012E3F4, 7);
        // The counter is looked at after the landing, so when both come together righting replaces
        // grounded. The grounded animation has been started by then and goes on being the one
        // chosen.
        if (--self->counter() == 0) {
            RUN(0x8012E418, 0x8012E448, plan_turn());
            self->step() = righting;
        }
        return done();
    }
}

/// Lets the tumble and the spin run out.
Answer right_itself() {
    SECTION(0x8012E5BC) {
        BLOCK(0x8012E5BC, 4);
        // go_on() takes 256 off the pitch first, so a level grabber comes in at -256 and is
        // levelled again. This renews the bit on each frame, as it must, because fall() starts
        // every frame with none set.
        if (self->pitch() <= 0) {
            BLOCK(0x8012E5CC, 2);
            self->pitch() = 0;
            righted |= level;
        }
        JOIN(0x8012E5D4, 13);
        // With 4 frames on the timer the heading moves on four frames, and the facing bit follows
        // on the fifth.
        if (const s16 frames = self->timer()) {
            self->timer() = frames - 1;
            self->heading() += self->turn_rate();
        } else {
            righted |= facing;
        }
        return done();
    }
}

/// Lies out the daze, and tumbles on if the ground goes from under it. Answers whether it is ready to fly.
Answer lie_dazed() {
    SECTION(0x8012E4C4) {
        // Righting comes first because the test for fully below needs the bits of this same frame.
        RUN(0x8012E4C4, 0x8012E4DC, right_itself());
        JOIN(0x8012E510, 18);
        // The daze counts on from what the tumble left. If it landed with 30 remaining, it lies
        // for at least 30 frames, and longer if the pitch or the spin is not finished by then.
        if (const s16 frames = self->counter()) {
            self->counter() = frames - 1;
        } else if (righted == fully) {
            return done(true);
        }
        RUN(0x8012E564, 0x8012E564, feel_ground(lying_probe_depth));
        // True is reserved for being ready to fly, so lying on firm ground answers false, just as
        // the new tumble below does.
        if (passed()) return done(false);
        CALL(routine::animate(self, Animation::tumble, 0), 0x8012E57C, 5);
        CALL(spread_out(), 0x8012E590, 2);
        CALL(resident_rand(), 0x8012E598, 9);
        // Losing the ground draws a new spin direction and does not resume the old one.
        start_spinning(v0);
        self->step() = tumbling;
        return done(false);
    }
}

Answer go_on() {
    SECTION(0x8012E25C) {
        BLOCK(0x8012E25C, 5);
        self->pitch() -= tumble_rate;
        CALL(resident_8004766C(self), 0x8012E270, 9);
        // The drop is added on every frame, also while it lies or rights itself, and before the
        // ground is felt for.
        self->y() += self->motion_y();
        // The answer is not read here. The heading used is the one that plan_turn() stored.
        CALL(probe_wall(self, self->contact_probe_reach(), 0, self->path_heading()), 0x8012E294, 12);
        ENTRY(0x8012E2BC, 2);
        // The tumbling step ends here each time. Grounded passes on only when lie_dazed() answers
        // true, and righting only when both bits are set, with no regard to the ground.
        SELECT(self->step())
        WHEN(tumbling) {
            RUN(0x8012E2CC, 0x8012E448, tumble());
            return done();
        }
        WHEN(grounded) {
            RUN(0x8012E4C4, 0x8012E598, lie_dazed());
            if (!passed()) return done();
        }
        WHEN(righting) {
            RUN(0x8012E5BC, 0x8012E5D4, right_itself());
            if (righted != fully) return done();
        }
        else return done();
        BLOCK(0x8012E610, 3);
        RUN(0x8012E61C, 0x8012E638, recover(self));
        return done();
    }
}

Answer fall() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{s2};

    ROUTINE(0x8012E0A8, 10) {
        frame.open();
        self = a0;
        // The sub-state is copied on entry, so the frame that runs start() does not also run
        // go_on().
        sub_state = self->sub_state();
        // The bits describe one frame only; a bit kept from the last one would let recovery begin
        // too early.
        righted = 0;
        PASS(0x8012E0D0, 3, sub_state != starting);
        SELECT(sub_state)
        WHEN(starting) RUN(0x8012E0E4, 0x8012E254, start());
        WHEN(under_way) RUN(0x8012E25C, 0x8012E638, go_on());
        JOIN(0x8012E684, 2);
        CALL(run_motion_step(self), 0x8012E68C, 6);
        return frame.ret();
    }
}

}  // namespace falling

constexpr Ref<Grabber> self{s0};

/// Answers the frames of the turn.
Answer plan_righting() {
    ROUTINE(0x8012F090, 9) {
        small_frame.open();
        self = a0;
        // measure_turn() reads a0 and a1, so they are filled first. The call also settles the side
        // and wraps the headings and the pitch in the actor; only the timer is answered.
        a0 = self->target_heading();
        a1 = ref_heading;
        RUN(0x8012F0B4, 0x8012F0C4, measure_turn(self));
        JOIN(0x8012F134, 5);
        return small_frame.ret(self->timer());
    }
}

Answer take_wing() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8012F148, 8) {
        frame.open();
        self = a0;
        s1 = 1;
        // Recovery starts here at once: neither the daze nor the pitch and spin are waited for.
        RUN(0x8012F168, 0x8012F184, recover(self));
        JOIN(0x8012F1D0, 5);
        return frame.ret();
    }
}

// Clearing end_held here means that a fall after the hold makes its resident_800331D8 call afresh.
void go_limp() {
    self->hold_mark() = HoldMark::none;
    self->flags_1B() &= ~end_held;
}

/// Throws it forward or backward along its heading, as the blow came.
Answer start_knock() {
    constexpr Int backward{v0}, shown{v0};

    SECTION(0x8012E6D4) {
        BLOCK(0x8012E6D4, 10);
        {
            const u8 flags = self->flags_1B();
            shown = self->visible();
            self->hold_mark() = HoldMark::none;
            self->flags_1B() = flags & ~end_held;
        }
        if (shown) CALL(play_sound(Sound::struck, 0, 0), 0x8012E6FC);
        BLOCK(0x8012E6FC, 4);
        CALL(routine::animate(self, Animation::knocked_away, 0), 0x8012E70C, 5);
        // The event byte gives the angle that is compared with the heading, so it has to survive
        // until this call. The answer must be tested before the cosine call, which answers in the
        // same register.
        CALL(resident_turn_direction(from_byte_angle(self->event()), self->heading(), 0), 0x8012E720, 5);
        if (backward) {
            CALL(resident_cos(self->heading()), 0x8012E734, 5);
            // Backward and forward differ in both signs. Negating comes before the shift, and the
            // shift rounds down: -40 >> 4 is -3, whereas 40 >> 4 is 2.
            self->motion_x() = -v0 >> 4;
            CALL(resident_sin(self->heading()), 0x8012E748, 2);
            self->motion_z() = v0 >> 4;
        } else {
            CALL(resident_cos(self->heading()), 0x8012E75C, 4);
            self->motion_x() = v0 >> 4;
            CALL(resident_sin(self->heading()), 0x8012E76C, 2);
            self->motion_z() = -v0 >> 4;
        }
        JOIN(0x8012E774, 9);
        self->motion_y() = knock_lift;
        self->speed() = knock_speed;
        if (self->state() == triple_knock) {
            BLOCK(0x8012E7A8, 9);
            CALL(pass_triple(self), 0x8012E7CC);
        }
        BLOCK(0x8012E7CC, 5);
        // The throw is fully set up before the sub-state moves on; the first hurtle() comes with
        // the next call.
        ++self->sub_state();
        return done();
    }
}

Answer hurtle() {
    constexpr Int crashed{v0};

    SECTION(0x8012E7E8) {
        // It moves first and gains its 48 of gravity afterwards, so the full lift of -512 applies
        // to the first frame.
        CALL(routine::move(self, false), 0x8012E7E8, 5);
        self->pitch() += knock_tumble;
        CALL(resident_8004766C(self), 0x8012E7FC, 4);
        CALL(touch_test(self, 90, 90), 0x8012E80C, 9);
        // A crash releases the grabber even when it is not visible; it is then only without sound
        // and effect. Gravity is not added on that frame.
        if (crashed) {
            if (self->visible()) {
                CALL(play_sound(Sound::crash, 0, 0), 0x8012E830, 2);
                CALL(cue_effect_at(self->position()), 0x8012E838, 3);
            }
            self->main_state() = Life::released;
        } else if ((self->motion_y() += knock_gravity) > steepest_drop) {
            BLOCK(0x8012E868, 1);
            self->motion_y() = steepest_drop;
        }
        return done();
    }
}

Answer be_knocked_away() {
    ROUTINE(0x8012E6A4, 10) {
        small_frame.open();
        self = a0;
        // Any other sub-state passes through without a change to the grabber.
        SELECT(self->sub_state())
        WHEN(starting) RUN(0x8012E6D4, 0x8012E7CC, start_knock());
        WHEN(under_way) RUN(0x8012E7E8, 0x8012E868, hurtle());
        else BLOCK(0x8012E6CC, 2);
        JOIN(0x8012E86C, 4);
        return small_frame.ret();
    }
}

/// Whoever holds it ends this state.
Answer be_held() {
    ROUTINE(0x8012F1E4, 8) {
        small_frame.open();
        self = a0;
        // The first frame sets up the hold and then goes straight on to the motion step below. The
        // sound is played here whether the grabber is visible or not.
        if (self->sub_state() == starting) {
            CALL(play_sound(Sound::struck, 0, 0), 0x8012F210, 8);
            go_limp();
            CALL(routine::animate(self, Animation::held, 0), 0x8012F230, 7);
            CALL(resident_80026100(is_large(self) ? 12 : 6), 0x8012F24C, 5);
            CALL(routine::set_size(self, unchanged, 20, usual_depth), 0x8012F260, 4);
            ++self->sub_state();
        }
        JOIN(0x8012F270, 4);
        // While skip_motion_step is set, the hold changes nothing after its first frame. No branch
        // here leaves the state or lowers the sub-state.
        if (!self->skip_motion_step()) {
            BLOCK(0x8012F280, 2);
            CALL(run_motion_step(self), 0x8012F288);
        }
        BLOCK(0x8012F288, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012E0A8, grabber::falling::fall());
BODY(stage_b, func_8012E6A4, grabber::be_knocked_away());
BODY(stage_b, func_8012F090, grabber::plan_righting());
BODY(stage_b, func_8012F148, grabber::take_wing());
BODY(stage_b, func_8012F1E4, grabber::be_held());
