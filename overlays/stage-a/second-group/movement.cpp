// How an object of the second group moves: its animations and their extents, its path, its height, and the start of a
// fall.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

namespace second_group::movement {
namespace {

/// A row of the animations' contact extents: value 0 is the reach.
struct Extents : Record {
    static constexpr u32 size = 6;
    FIELD(s16, reach, 0)
    FIELD(u16, value_1, 2)
    FIELD(u16, value_2, 4)
};

constexpr Address animation_set = 0x80149190;
constexpr Table<s16> extents_row_index{0x80146E5C};
constexpr Array<Extents> extents{0x80146E88};
constexpr Table<u16> bob_masks{0x80146E44};  // by rate

constexpr int falling_drop = 500, above_floor_limit = 500, falling_speed = 0x1000, floor_step = 8;
// A fall from a floor height between these two clears the facing flag; from any other it sets it.
constexpr int facing_0_from = -6999, facing_0_to = -5501;
constexpr int bob_period = 64, half_period = 32;

constexpr Frame small_frame{24, 16, s0, ra}, frame{32, 16, s0, s1, ra};

void fit_extents(Ptr<SecondGroupObject> self, s32 animation) {
    const Ptr<Extents> row = extents[extents_row_index[animation]];
    self->reach() = row->reach();
    self->twice_reach() = row->reach() * 2;
    self->extents(2) = row->value_1();
    self->extents(3) = v0 = row->value_2();  // left in v0, as the game leaves it
}

/// (actor, animation, parameter)
Answer set_animation() {
    constexpr Ref<SecondGroupObject> self{s1};
    constexpr Int animation{s0}, parameter{a2};

    ROUTINE(0x80135630, 8) {
        frame.open();
        self = a0, animation = a1;
        if (!parameter) {
            BLOCK(0x80135650, 4);
            CALL(resident_80077C40(self, animation_set, animation), 0x80135660, 2);
        } else {
            BLOCK(0x80135668, 7);
            CALL(resident_80077CFC(self, animation_set, animation, s16(parameter)), 0x80135684, 1);
        }
        JOIN(0x80135688, 28);
        fit_extents(self, animation);
        return frame.ret();
    }
}

Answer start_fall(Ref<SecondGroupObject> self) {
    constexpr Int f{v1};  // the old floor height

    SECTION(0x80134D28) {
        BLOCK(0x80134D28, 9);
        hand_over(self, State::leaping, Leap::falling);
        self->timer() = 0;
        CALL(resident_80077CFC(self, animation_set, Animation::fall, 4), 0x80134D4C, 25);
        fit_extents(self, Animation::fall);
        if (self->half_turn_state() != Turn::idle) {
            BLOCK(0x80134DB0, 1);
            self->half_turn_state() = Turn::idle;
        }
        JOIN(0x80134DB4, 5);
        f = self->floor_height();
        IF (f >= facing_0_from, AND(0x80134DC8, 3, f <= facing_0_to)) {
            BLOCK(0x80134DD4, 2);
            self->facing_flag() = false;
        } else {
            BLOCK(0x80134DDC, 1);
            self->facing_flag() = true;
        }
        JOIN(0x80134DE0, 4);
        if (self->facing_flag()) {
            BLOCK(0x80134DF0, 5);
            self->heading() = opposite(self->path_direction());
        } else {
            BLOCK(0x80134E04, 1);
            self->heading() = self->path_direction();
        }
        JOIN(0x80134E08, 9);
        self->speed() = falling_speed;
        self->motion_y() = 0;
        self->movement_mode() = Air::falling;
        return done();
    }
}

/// The fall check: follows the floor height. Answers whether it has dropped so far that a fall has begun.
Answer check_for_fall() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int g{v1}, falls{v0};

    ROUTINE(0x80134CEC, 7) {
        small_frame.open();
        self = a0;
        CALL(probe_ground(self, self->y()), 0x80134D08, 8);
        g = ground_height;
        if (self->floor_height() < g - falling_drop) {
            RUN(0x80134D28, 0x80134E08, start_fall(self));
            falls = true;
        } else {
            BLOCK(0x80134E2C, 2);
            self->floor_height() = g;
            falls = false;
        }
        JOIN(0x80134E34, 4);
        return small_frame.ret();
    }
}

/// Answers `fell` or 0.
Answer prologue() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int falls{v0}, fall_answer{v0};

    ROUTINE(0x80135158, 5) {
        small_frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x8013516C, 2);
        CALL(second_group::check_for_fall(self), 0x80135174, 3);
        fall_answer = falls ? fell : 0;
        PASS(0x80135180, 1, fall_answer != fell);
        JOIN(0x80135184, 4);
        return small_frame.ret();
    }
}

/// The path move: one step along the motion vector, then three resident probes. Answers whether a probe answered or
/// the object ended more than 500 above its floor height.
Answer path_move() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Var<s16> s{v1},
        d{s1};  // the speed and the probe direction; the call before the probes finds a1 to a3 as they came
    constexpr Int result{v0};

    ROUTINE(0x801349CC, 9) {
        frame.open();
        self = a0;
        if (!self->facing_flag()) {
            BLOCK(0x801349F0, 4);
            s = self->speed();
            d = self->path_direction();
        } else {
            BLOCK(0x80134A00, 6);
            s = -self->speed();
            d = opposite(self->path_direction());
        }
        JOIN(0x80134A18, 17);
        self->fine_x() += mul(s, self->motion_x());
        self->fine_z() += mul(s, self->motion_z());
        if (self->movement_mode()) {
            BLOCK(0x80134A5C, 7);
            self->y() += self->motion_y() >> 7;
        } else {
            BLOCK(0x80134A78, 11);
            self->fine_y() += mul(s, self->motion_y());
            self->y() += floor_step;
        }
        JOIN(0x80134AA4, 2);
        CALL(resident_8004766C(self), 0x80134AAC, 7);
        CALL(resident_80045CAC(self, 100, 0, d), 0x80134AC8, 2);
        if (!result) {
            BLOCK(0x80134AD0, 5);
            CALL(resident_800468AC(self, 300, 0, d), 0x80134AE4, 2);
        }
        if (result) {
            BLOCK(0x80134B14, 1);
            result = true;
        } else {
            BLOCK(0x80134AEC, 4);
            CALL(resident_800492B0(self, 500, 140, d), 0x80134AFC, 6);
            result = self->y() < ground_height - above_floor_limit;
        }
        JOIN(0x80134B18, 5);
        return frame.ret();
    }
}

/// Takes the path's direction, and faces it unless a half turn is under way.
Answer update_path_direction() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int p{a0};  // the direction the queries left

    ROUTINE(0x801354F4, 8) {
        small_frame.open();
        self = a0;
        if (self->movement_mode()) {
            BLOCK(0x80135514, 2);
            CALL(resident_80049760(self), 0x8013551C, 2);
        } else {
            BLOCK(0x80135524, 2);
            CALL(resident_80049674(self), 0x8013552C, 1);
        }
        JOIN(0x80135530, 5);
        p = ground_heading;
        self->path_direction() = p;
        if (self->half_turn_state() == Turn::idle) {
            BLOCK(0x80135544, 4);
            if (!self->facing_flag()) {
                BLOCK(0x80135554, 2);
                self->heading() = p;
            } else {
                BLOCK(0x8013555C, 2);
                self->heading() = opposite(p);
            }
        }
        JOIN(0x80135564, 4);
        return small_frame.ret();
    }
}

/// (actor, offset, rate, shift): the height placement. Answers `fell`, or whether the bob is at one of its two zero
/// points.
Answer place_height() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SecondGroupObject> self{s2};
    constexpr Int k{s0}, r{s1}, h{s3}, falls{v0}, w{v0}, answer{v0};  // the offset, the rate index, the amplitude shift
    constexpr Var<s16> p{s0};

    ROUTINE(0x80135424, 11) {
        frame.open();
        self = a0, k = a1, r = a2, h = a3;
        CALL(second_group::check_for_fall(self), 0x80135450, 2);
        if (falls) {
            answer = fell;
            goto finish;
        }
        BLOCK(0x80135458, 21);
        self->y() = ground_height + k + resting_offset;
        p = running_counter & bob_masks[s16(r)];
        CALL(resident_sin(p << ((r + 6) & 31)), 0x801354AC, 5);
        self->y() += w >> (h & 31);
        answer = false;
        IF (p == 0, OR(0x801354C0, 5, s16(p << (r & 31)) == half_period)) {
            BLOCK(0x801354D4, 1);
            answer = true;
        }
    finish:
        JOIN(0x801354D8, 7);
        return frame.ret();
    }
}

/// (actor, two values for the puff): the ground-line bob. Answers whether the bob is at one of its two zero points,
/// where it puffs.
Answer ground_line_bob() {
    constexpr Ref<SecondGroupObject> self{s1};
    constexpr Var<s16> u{a1}, v{a2};
    constexpr Int p{s0}, w{v0}, at_zero_point{v0};
    constexpr Ref<EffectActor> q{v0};  // the puff

    ROUTINE(0x80135574, 13) {
        frame.open();
        self = a0;
        p = running_counter % bob_period;
        if (self->effect_gate()) {
            IF (AT(0x801355A8, 2, p == 0), OR(0x801355B0, 2, p == half_period)) {
                BLOCK(0x801355B8, 7);
                // the second group: spawn_2327_record is the "effect spawner at a position"
                CALL(spawn_2327_record(self->position(), spawn_offset, u, v), 0x801355D4, 3);
                if (q) {
                    BLOCK(0x801355E0, 3);
                    q->half_2E() = self->floor_height();
                }
            }
        }
        JOIN(0x801355EC, 2);
        CALL(resident_sin(p * (full_turn / bob_period)), 0x801355F4, 6);
        self->y() = self->floor_height() + resting_offset + (w >> 7);
        at_zero_point = false;
        IF (p == 0, OR(0x8013560C, 3, p == half_period)) {
            BLOCK(0x80135618, 1);
            at_zero_point = true;
        }
        JOIN(0x8013561C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace second_group::movement

BODY(stage_a, func_801349CC, second_group::movement::path_move());
BODY(stage_a, func_80134CEC, second_group::movement::check_for_fall());
BODY(stage_a, func_80135158, second_group::movement::prologue());
BODY(stage_a, func_80135424, second_group::movement::place_height());
BODY(stage_a, func_801354F4, second_group::movement::update_path_direction());
BODY(stage_a, func_80135574, second_group::movement::ground_line_bob());
BODY(stage_a, func_80135630, second_group::movement::set_animation());
