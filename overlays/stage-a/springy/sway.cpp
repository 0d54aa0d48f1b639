// The springy object sways to and fro after it is struck.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/springy/springy.h"

using namespace springy;

namespace {

/// What the first hard hit in a stage sets off.
struct Reward {
    // Nonzero means the call has already been made. start_sway tests it before the call and sets
    // it after, and nothing here clears it, so later hard hits only swing the object.
    Cell<s32> given;
    int kind;
};

constexpr int hard_hit = 0x80;  // in the event byte
// Each turn takes 24 off the limit. A hard sway goes 512, 488, 464 and so on: the 15th turn leaves
// 152, which is under hard_sway_ends, and the 22nd leaves -16, which ends it. A soft sway is at
// 144 after its 10th turn and at exactly 0 after its 16th.
constexpr int hard_sway = 512, soft_sway = 384, hard_sway_ends = 160, damping = 24, slowest = 96, drag = 8;
constexpr int sway_sound = 15;

constexpr Ref<Springy> self{s0};

// Speed and limit start equal, so from swing 0 the first step of 512 lands on the limit without
// passing it, and the first turn comes a frame later.
void set_strength(int strength) {
    self->sway_speed() = strength;
    self->sway_limit() = strength;
}

// Both change sign together, so the acceleration keeps opposing the speed and goes on slowing it.
void reverse() {
    self->sway_speed() = -self->sway_speed();
    self->sway_acceleration() = -self->sway_acceleration();
}

/// Takes the pending hit and sets the sway going away from it.
Answer start_sway(Reward reward) {
    constexpr Int from_behind{v0};

    SECTION(0x8011C2CC) {
        BLOCK(0x8011C2CC, 5);
        if (self->event() & hard_hit) {
            BLOCK(0x8011C2E0, 8);
            set_strength(hard_sway);
            s2 = progress_flags;
            if (reward.given) goto aim;
            BLOCK(0x8011C300, 3);
            CALL(resident_8004CBD8(self, reward.kind, 1), 0x8011C30C, 2);
            reward.given = true;
        } else {
            BLOCK(0x8011C314, 3);
            set_strength(soft_sway);
        }
        JOIN(0x8011C320, 1);
    aim:
        JOIN(0x8011C324, 6);
        self->sway_acceleration() = -drag;
        CALL(resident_turn_direction(from_byte_angle(self->hit_direction()), self->heading(), 1), 0x8011C33C, 2);
        if (from_behind) {
            BLOCK(0x8011C344, 6);
            reverse();
        }
        JOIN(0x8011C35C, 5);
        // This must be cleared before returning: sway() tests the event byte again afterwards and
        // would put the stage back to sway_starting on every call.
        self->event() = 0;
        self->swaying_hard() = true;
        if (self->visible()) {
            BLOCK(0x8011C370, 4);
            CALL(play_sound(sway_sound, -5, 0), 0x8011C380);
        }
        BLOCK(0x8011C380, 5);
        ++self->sway_stage();
        return done();
    }
}

/// Swings between two limits that close in at every turn, until none is left.
Answer swing_on() {
    constexpr Ref<Spring> spring{a0};
    constexpr Var<s16> swing{a1}, limit{a2}, speed{v1};

    SECTION(0x8011C394) {
        BLOCK(0x8011C394, 14);
        self->spring()->swing() += self->sway_speed();
        spring = self->spring();
        limit = self->sway_limit();
        swing = spring->swing();
        IF (swing < -limit, OR(0x8011C3CC, 2, swing > limit)) {
            BLOCK(0x8011C3D4, 4);
            if (self->sway_speed() > 0) {
                BLOCK(0x8011C3E4, 2);
                spring->swing() = limit;
            } else {
                BLOCK(0x8011C3EC, 1);
                spring->swing() = -limit;
            }
            JOIN(0x8011C3F0, 8);
            limit = self->sway_limit() -= damping;
            // This return skips the reversal and the speed step. The leftover speed is overwritten
            // by set_strength when the next sway starts.
            if (limit <= 0) {
                BLOCK(0x8011C410, 5);
                self->spring()->swing() = 0;
                self->sway_stage() = sway_idle;
                return done();
            }
            BLOCK(0x8011C424, 2);
            if (limit <= hard_sway_ends) {
                BLOCK(0x8011C42C, 1);
                self->swaying_hard() = false;
            }
            JOIN(0x8011C430, 6);
            reverse();
        }
        JOIN(0x8011C448, 9);
        // This runs on turning frames too, after the reversal: a speed of 504 has become -504 with
        // acceleration 8, and leaves this line as -496.
        speed = self->sway_speed() += self->sway_acceleration();
        PASS(0x8011C46C, 2, speed > 0 && speed < slowest);
        // Keeps the speed at 96 or more in either direction, so the drag cannot stall the swing
        // before the limits have closed: 96 - 8 = 88 goes back to 96.
        IF (speed > 0 && speed < slowest, OR(0x8011C474, 4, speed < 0), AND(0x8011C484, 2, speed > -slowest)) {
            BLOCK(0x8011C48C, 1);
            self->sway_speed() = speed > 0 ? slowest : -slowest;
        }
        return done();
    }
}

/// One frame of the sway. A hit at any stage starts it afresh.
Answer sway(Reward reward) {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int stage{s1};

    ROUTINE(0x8011C260, 11) {
        frame.open();
        self = a0;
        stage = self->sway_stage();
        RUN(0x8011C28C, 0x8011C2AC, section::pass_short_tree_of_three(stage));
        if (stage == sway_idle) {
            BLOCK(0x8011C2B4, 4);
            // The event byte stays set here, because start_sway still needs its hard_hit bit. The
            // stage was read earlier, so the start runs on the next call and the first movement
            // comes on the call after that.
            if (!self->event()) goto finish;
            BLOCK(0x8011C2C4, 2);
            self->sway_stage() = sway_starting;
        } else if (stage == sway_starting) {
            RUN(0x8011C2CC, 0x8011C380, start_sway(reward));
        } else if (stage == sway_swinging) {
            RUN(0x8011C394, 0x8011C48C, swing_on());
        }
        JOIN(0x8011C490, 4);
        v0 = sway_starting;  // readied on either way out, which the exit keeps
        if (self->event()) {
            BLOCK(0x8011C4A0, 1);
            self->sway_stage() = sway_starting;
        }
    finish:
        JOIN(0x8011C4A4, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011C260, sway({.given = area_latch, .kind = 0}));
BODY(stage_b, func_8011CA8C, sway({.given = second_area_latch, .kind = 7}));
