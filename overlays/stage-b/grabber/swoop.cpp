// A grabber's attack: it lifts, dives at the main actor, pulls out, perhaps laden, and climbs back to its patrol.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

constexpr int lift_height = 240, lift_speed = 3072, poise_frames = 15;
constexpr int dive_speed = 0x2000, top_speed = 0x2800, dive_acceleration = 64;
constexpr int braking = 512, pull_out_speed = 2048, levelling_rate = 128;
constexpr int load_depth = 270;  // how far below it the ground must stay while it carries the main actor

/// The main actor's sub-states as the grabber lets go.
enum class Release : u8 { dropped = 2, broke_free };

/// What a frame of the pull-out has achieved.
enum PullOut { slowed = 1, levelled = 2 };

constexpr Table<u32> swoop_cases{0x8010A198};

constexpr Ref<Grabber> self{s1};
constexpr Int turn{s2}, achieved{s2};
constexpr Var<s16> progress{v0};

bool is_laden() { return self->hold_mark() == HoldMark::closed; }
Call draw_in_talons() { return routine::set_size(self, unchanged, unchanged, usual_depth); }

void take_up_load() {
    self->sub_state() = Swoop::pulling_out_laden;
    self->step() = 0;
    self->ground_reach() += load_depth;
}

void release_main_actor(Release how) {
    constexpr u8 carried = 24;

    main_actor->state() = carried;
    main_actor->sub_state() = how;
}

Answer turn_to_attack() {
    SECTION(0x8012DA58) {
        CALL(routine::turn_about(self), 0x8012DA58, 12);
        if (s16(turn = v0) == Turn::under_way) return done();
        if (turn & Turn::reversed) self->reversed() ^= 1;
        self->timer() = lift_height;
        self->motion_y() = upward;
        self->speed() = lift_speed;
        next_sub_state(self);
        return done();
    }
}

Answer lift_and_aim() {
    SECTION(0x8012DAB4) {
        CALL(routine::bob(self), 0x8012DAB4, 2);
        CALL(resident_8004766C(self), 0x8012DABC, 3);
        CALL(routine::move_vertically(self, top_speed), 0x8012DAC8, 5);
        if (progress == Move::under_way) return done();
        CALL(routine::aim(self), 0x8012DADC, 7);
        if (is_large(self)) self->height_mark() = self->y();
        next_sub_state(self);
        return done();
    }
}

/// Having to turn round takes the place of the pause before the dive.
Answer face_main_actor() {
    SECTION(0x8012DB00) {
        CALL(routine::bob(self), 0x8012DB00, 2);
        CALL(routine::turn_about(self), 0x8012DB08, 11);
        if (s16(turn = v0) == Turn::under_way) return done();
        if (turn & Turn::reversed) {
            self->reversed() ^= 1;
            CALL(routine::begin_attack(self), 0x8012DB34, 7);
            self->sub_state() = Swoop::diving;
            self->step() = 0;
        } else {
            self->counter() = poise_frames;
            ++self->sub_state();
        }
        self->speed() = dive_speed;
        return done();
    }
}

Answer stay_poised() {
    SECTION(0x8012DB6C) {
        CALL(routine::bob(self), 0x8012DB6C, 9);
        if (--self->counter() != 0) return done();
        CALL(routine::begin_attack(self), 0x8012DB90, 2);
        next_sub_state(self);
        return done();
    }
}

/// Moves an angle by rate, and stops it at `target`. Answers whether it is there; without a rate it never is.
bool step_toward(Cell<s16> angle, s16 target) {
    const s16 old = angle;  // the angle is read before the rate
    const s16 rate = self->rate(), reached = angle = old + rate;
    if (rate == 0 || (rate > 0 ? reached < target : reached > target)) return false;
    angle = target;
    return true;
}

/// As above, with a target that is read only once the angle has moved, and not at all without a rate.
bool step_toward(Cell<s16> angle, Cell<s16> target) {
    const s16 old = angle;
    const s16 rate = self->rate(), reached = angle = old + rate;
    if (rate == 0) return false;
    const s16 stop = target;
    if (rate > 0 ? reached < stop : reached > stop) return false;
    angle = stop;
    return true;
}

/// Answers whether the dive has come to its end.
Answer dive() {
    constexpr Int blocked{v0}, ground{v0};

    SECTION(0x8012DBB4) {
        if (main_actor_unnoticed()) self->hold_mark() = HoldMark::none;
        JOIN(0x8012DBB4, 28);
        if ((self->speed() += dive_acceleration) >= top_speed) self->speed() = top_speed;
        step_toward(self->pitch(), self->target_pitch());
        CALL(routine::move(self, false), 0x8012DC48, 2);
        CALL(resident_8004766C(self), 0x8012DC50, 21);
        {
            const s16 distance = self->timer();  // read before the speed
            if ((self->timer() = distance - (self->speed() >> 8)) < 0 || is_laden() || self->contact_signal())
                return done(true);
        }
        CALL(resident_8004954C(self, self->contact_probe_reach(), 0), 0x8012DCA4, 5);
        if (blocked) return done(true);
        CALL(probe_below(self), 0x8012DCB8, 3);
        return done(ground == 1);
    }
}

Answer end_dive() {
    SECTION(0x8012DCC4) {
        BLOCK(0x8012DCC4, 8);
        if (is_laden()) {
            CALL(routine::animate(self, Animation::lower, 0), 0x8012DCE4, 7);
            take_up_load();
        } else {
            CALL(routine::animate(self, Animation::fly, 4), 0x8012DD0C, 4);
            ++self->sub_state();
        }
        JOIN(0x8012DD1C, 9);
        const s16 pitch = self->target_pitch();
        self->rate() = pitch > 0 ? -levelling_rate : pitch < 0 ? levelling_rate : 0;
        return done();
    }
}

/// Draws a caught main actor to the talons, and then keeps it there.
Answer secure_load() {
    constexpr Int arrived{v0};
    enum { drawing_in, holding };

    SECTION(0x8012DED4) {
        SELECT(self->sub_state())
        WHEN(Swoop::pulling_out) take_up_load();
        WHEN(Swoop::pulling_out_laden) {
            SELECT(self->step())
            WHEN(drawing_in) {
                CALL(routine::draw_in(self), 0x8012DED4, 7);
                if (arrived) ++self->step();
            }
            WHEN(holding) return leave_to_callee(routine::hold_main_actor(self), 0x8012DEF8);
        }
        return done();
    }
}

void head_for_hover_height() {
    const s16 y = self->y(), mark = self->height_mark();  // the height before the mark
    const s16 depth = self->timer() = y - mark;
    if (depth < 0) self->timer() = -depth;
    self->motion_y() = depth < 0 ? downward : upward;
}

Answer pull_out() {
    SECTION(0x8012DDCC) {
        if ((self->speed() -= braking) <= pull_out_speed) {
            self->speed() = pull_out_speed;
            achieved |= slowed;
        }
        if (step_toward(self->target_pitch(), 0)) achieved |= levelled;
        RUN(0x8012DDCC, 0x8012DE10, set_direction(self, self->heading()));
        if (self->hold_mark() == HoldMark::none) {
            BLOCK(0x8012DE28, 3);
            self->pitch() = self->target_pitch();
        }
        JOIN(0x8012DE34, 3);
        CALL(routine::move(self, false), 0x8012DE40, 2);
        CALL(resident_8004766C(self), 0x8012DE48, 4);
        CALL(resident_8004954C(self, self->contact_probe_reach(), 0), 0x8012DE58, 4);
        CALL(probe_below(self), 0x8012DE68, 8);
        if (is_laden()) RUN(0x8012DED4, 0x8012DED4, secure_load());
        BLOCK(0x8012DEF8, 4);
        if ((achieved & (slowed | levelled)) != (slowed | levelled)) return done();
        BLOCK(0x8012DF08, 18);
        head_for_hover_height();
        if (!is_laden()) {
            CALL(routine::animate(self, Animation::fly, 4), 0x8012DF58, 5);
            CALL(draw_in_talons(), 0x8012DF6C, 6);
            self->hold_mark() = HoldMark::none;
        }
        next_sub_state(self);
        return done();
    }
}

Answer carry() {
    constexpr Int breaks_free{v0};

    SECTION(0x8012DF8C) {
        CALL(routine::count_presses(self), 0x8012DF8C, 6);
        if (!breaks_free) return leave_to_callee(routine::hold_main_actor(self), 0x8012DFF8);
        release_main_actor(Release::broke_free);
        self->ground_reach() -= load_depth;
        CALL(routine::animate(self, Animation::fly, 4), 0x8012DFC4, 5);
        CALL(draw_in_talons(), 0x8012DFD8, 6);
        self->flags() = ActorFlag::active;
        self->hold_mark() = HoldMark::none;
        self->sub_state() = Swoop::climbing_back;
        return done();
    }
}

Answer climb_back() {
    SECTION(0x8012E000) {
        CALL(routine::bob(self), 0x8012E000, 2);
        CALL(resident_8004766C(self), 0x8012E008, 3);
        CALL(routine::move_vertically(self, top_speed), 0x8012E014, 7);
        s0 = 2;
        if (progress == Move::under_way) return done();
        if (is_laden()) {
            release_main_actor(Release::dropped);
            CALL(routine::animate(self, Animation::fly, 4), 0x8012E054, 8);
            self->ground_reach() -= load_depth;
            CALL(draw_in_talons(), 0x8012E074, 1);
            self->hold_mark() = HoldMark::none;
        }
        JOIN(0x8012E078, 6);
        self->flags() = ActorFlag::active;
        self->aim_flag() = true;
        enter(self, State::patrolling);
        return done();
    }
}

Answer swoop() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012DA04, 19) {
        frame.open();
        self = a0;
        achieved = 0;
        if ((sub_state = self->sub_state()) <= Swoop::carrying) {
            JUMP(swoop_cases[sub_state])
            CASE(0x8012DA50, 2) RUN(0x8012DA58, 0x8012DA58, turn_to_attack());
            CASE(0x8012DAAC, 2) RUN(0x8012DAB4, 0x8012DADC, lift_and_aim());
            CASE(0x8012DAF8, 2) RUN(0x8012DB00, 0x8012DB34, face_main_actor());
            CASE(0x8012DB64, 2) RUN(0x8012DB6C, 0x8012DB90, stay_poised());
            CASE(0x8012DB98, 7) {
                RUN(0x8012DBB4, 0x8012DCB8, dive());
                if (passed()) RUN(0x8012DCC4, 0x8012DD1C, end_dive());
            }
            CASE(0x8012DD50, 26) RUN(0x8012DDCC, 0x8012DF6C, pull_out());
            CASE(0x8012DF84, 2) {
                RUN(0x8012DF8C, 0x8012DFD8, carry());
                BLOCK(0x8012DFF8, 2);
                RUN(0x8012E000, 0x8012E078, climb_back());
            }
            ALSO(0x8012DFF8);
            END_JUMP
        }
        JOIN(0x8012E090, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012DA04, grabber::swoop());
