// A scene in which the main actor walks up to the focus object, steps down into the hollow beyond it, stays there
// until it is well again, and walks back. Also the plain wait after the screen has changed.
#include "overlays/stage-z/main-actor/player.h"

namespace {

using namespace stage_z_player;

// Plays a scripted scene in small stages, one call at a time. play_scene picks the scene by
// sub_state, and bathe or pause then picks the stage by step, which a stage advances once its goal
// is met. The way out and the way back share walk, land_at and edge_x, and rely on start_x and
// bottom_y, which the first stage saves before the actor moves. y grows downward, so a positive
// speed falls. Both scenes end by writing handed_back, clearing sub_state and zeroing
// object_gate_byte.
struct Bather : Player {
    FIELD(u8, red, 0x18)
    FIELD(u8, green, 0x19)
    FIELD(u8, blue, 0x1A)
    FIELD(s16, start_x, 0x7A)
    FIELD(s16, bottom_y, 0x7C)
};

// The first two arguments that walk gives to play_sound.
struct Footstep {
    int sound, second;
};

enum Scene { bathing, pausing };
enum PauseStep { awaiting_screen, counting };
// Bits that recover gathers within one call; it moves on when both are set.
enum Recovery { healed = 1, cured = 2 };

constexpr int step_count = 9, blend = 6;
constexpr int stride = 10, edge_distance = 50, depth = 100, resting_x = 15186, scene_half_26 = -400;
// Speeds count 1/256 of a unit per call, because move_vertically shifts them left by 8 into a
// 16.16 y: 0x100 is one unit, 0x3000 is 48.
constexpr int gravity = 0x100, top_drop_speed = 0x3000, hop_speed = -0x2600, hop_gravity = 0x200, slowest_rise = -0x300;
constexpr int turn_rate = 256, rest_frames = 30, pause_frames = 120;
constexpr u8 tinted = 0x20;  // in flags_0D
constexpr int dark = 0x20, bright = 0x80, fade_rate = 8, cure = 2, cure_effect = 0x604;
constexpr int landing_sound = 7, footstep_period = 7;
constexpr Footstep on_ground{0, 5}, in_hollow{2, 0};

constexpr Table<Address> step_cases{0x801095F4};

// These name registers, so the stages below use them without arguments. play_scene must set self,
// and bathe must set keeper, before a stage runs.
constexpr Ref<Bather> self{s1};
constexpr Ref<Actor> keeper{s2};

// Worked out from the keeper on each use, so the edge moves if the keeper does.
s32 edge_x() { return keeper->x() - edge_distance; }

// True on ticks that 7 divides: 21 gives 3 * 7 = 21, while 22 gives 21 as well and fails. The tick
// is the shared pass count, so a walk's first footfall depends on when the walk begins.
bool footstep_is_due() {
    const u32 tick = run_pass_count;
    return tick == divide_unsigned_by<footstep_period>(tick) * footstep_period;
}

/// Ends in a block of `count` instructions.
Answer walk(int dx, Footstep footstep, u32 count) {
    SECTION(0) {
        self->x() += dx;
        if (footstep_is_due()) {
            BLOCK(0x00, 3);
            CALL(play_sound(footstep.sound, footstep.second, 0), 0x0C);
        }
        BLOCK(0x0C, count);
        return done();
    }
}

// Falls and hops overshoot, so y is set to the exact height here. The motion change is returned
// for the caller to run as its last call.
Call land_at(s32 y) {
    self->fall_speed() = 0;
    self->y() = y;
    ++self->step();
    return resident_object_change_state(self, Motion::walk, blend);
}

Answer walk_to_edge() {
    SECTION(0x8010F414) {
        RUN(0x8010F414, 0x8010F420, walk(-stride, on_ground, 7));
        // x drops by 10 per call and is corrected once it is past the edge: with an edge at 500,
        // 505 becomes 495 and is set to 500. Landing exactly on 500 takes one more call.
        if (self->x() >= edge_x()) return done();
        BLOCK(0x8010F43C, 5);
        self->x() = edge_x();
        CALL(resident_object_change_state(self, Motion::stand, blend), 0x8010F450, 3);
        // drop_in adds gravity to whatever speed it finds, so the fall has to start from zero.
        self->fall_speed() = 0;
        ++self->step();
        return done();
    }
}

Answer drop_in() {
    SECTION(0x8010F4B0) {
        // The fall covers 1, 2, 3 and so on units per call: 91 after 13 calls and 105 after 14.
        // That passes the depth of 100, so it lands on the 14th call, far below the cap.
        if ((self->fall_speed() += gravity) > top_drop_speed) self->fall_speed() = top_drop_speed;
        move_vertically(self, self->fall_speed());
        if (self->y() <= self->bottom_y()) return done();
        BLOCK(0x8010F4B0, 3);
        CALL(play_sound(landing_sound, 0, 0), 0x8010F4BC, 10);
        CALL(land_at(self->bottom_y()), 0x8010F4E4, 2);
        return done();
    }
}

Answer wade_in() {
    SECTION(0x8010F53C) {
        RUN(0x8010F53C, 0x8010F548, walk(-stride, in_hollow, 5));
        if (self->x() >= resting_x) return done();
        BLOCK(0x8010F55C, 5);
        self->x() = resting_x;
        CALL(resident_object_change_state(self, Motion::stand, blend), 0x8010F570, 3);
        ++self->step();
        return done();
    }
}

Answer turn_round() {
    constexpr Int goal{s0};

    SECTION(0x8010F598) {
        // The goal is rebuilt on each call from facing, not from the heading that is being turned.
        // Taken from the heading, it would stay a quarter turn ahead and never be reached.
        goal = (self->facing() + quarter_turn) & angle_mask;
        CALL(resident_angle_approach(goal, self->heading(), turn_rate), 0x8010F598, 25);
        if ((self->heading() = v0) != goal) return done();
        ++self->step();
        // Moves the keeper to its next state in the same call in which the actor begins to wait.
        ++keeper->state();
        if (self->condition() & colour_fade) {
            self->red() = dark;
            self->blue() = dark;
            self->green() = dark;
            self->flags_0D() |= tinted;
        }
        return done();
    }
}

/// Waits for its count_16E, which is the keeper's business, while an ailment fades from it.
Answer recover() {
    constexpr Int recovery{s0};

    SECTION(0x8010F640) {
        // Rebuilt from nothing on each call, so both bits must come up together. Once the fade has
        // ended, cured comes up again while the count is awaited: either the fade bit is gone, or
        // red passes bright once more and is set back.
        recovery = progress_800BF87D == self->count_16E() ? healed : 0;
        if (self->condition() & colour_fade) {
            // Only red is counted, and the other two colours copy it. From dark, 0x20 + 12 * 8 =
            // 0x80, so the twelfth call ends the fade.
            if ((self->red() += fade_rate) >= bright) {
                BLOCK(0x8010F640, 6);
                recovery |= cured;
                self->flags_0D() &= ~tinted;
                CALL(resident_80058304(self, cure), 0x8010F658, 2);
                self->red() = bright;
            }
            JOIN(0x8010F660, 10);
            self->blue() = self->red();
            self->green() = self->red();
            if (run_pass_count & 1) {
                BLOCK(0x8010F688, 3);
                CALL(spawn_effect_at(cure_effect, self->position(), -50), 0x8010F694);
            }
        } else {
            recovery |= cured;
        }
        BLOCK(0x8010F694, 9);
        if (recovery == (healed | cured)) {
            self->timer() = rest_frames;
            ++self->step();
        }
        return done();
    }
}

Answer wade_out() {
    SECTION(0x8010F6C8) {
        // A timer of 30 uses up thirty calls, and the next one starts walking. It then stays at 0,
        // so the walking motion is requested again on each call of the walk.
        if (const s16 rest = self->timer()) {
            self->timer() = rest - 1;
            return done();
        }
        BLOCK(0x8010F6C8, 4);
        CALL(resident_object_change_state(self, Motion::walk, blend), 0x8010F6D8, 20);
        RUN(0x8010F728, 0x8010F734, walk(stride, in_hollow, 7));
        if (self->x() <= edge_x()) return done();
        BLOCK(0x8010F750, 5);
        self->x() = edge_x();
        CALL(resident_object_change_state(self, Motion::stand, blend), 0x8010F764, 6);
        self->fall_speed() = hop_speed;
        ++self->step();
        return done();
    }
}

Answer hop_out() {
    SECTION(0x8010F7D8) {
        // The rise covers 36, 34 and 32 units: 70 after two calls and 102 after three, which
        // clears the depth of 100. The limit keeps at least 3 units of rise per call, so a deeper
        // hollow could still be left.
        if ((self->fall_speed() += hop_gravity) > slowest_rise) self->fall_speed() = slowest_rise;
        move_vertically(self, self->fall_speed());
        if (self->y() >= self->bottom_y() - depth) return done();
        BLOCK(0x8010F7D8, 3);
        CALL(play_sound(landing_sound, 0, 0), 0x8010F7E4, 11);
        CALL(land_at(self->bottom_y() - depth), 0x8010F810, 3);
        camera->half_26() = 0;
        return done();
    }
}

Answer walk_back() {
    SECTION(0x8010F86C) {
        RUN(0x8010F86C, 0x8010F878, walk(stride, on_ground, 13));
        if (self->x() > self->start_x()) {
            self->state() = Scripted::handed_back;
            self->x() = self->start_x();
            self->sub_state() = 0;
            object_gate_byte = 0;
        }
        return done();
    }
}

Answer bathe() {
    constexpr Int step{v1};

    SECTION(0x8010F33C) {
        BLOCK(0x8010F33C, 6);
        keeper = focus_object_ptr;
        self->contact() = true;
        CALL(run_motion_step(self), 0x8010F354, 12);
        if ((step = self->step()) >= step_count) return done();
        JUMP(step_cases[step])
        CASE(0x8010F384, 9) {
            // Must be saved before the first stride: walk_back returns to this x, and hop_out
            // finds the old ground again as bottom_y - depth.
            self->start_x() = self->x();
            self->bottom_y() = self->y() + depth;
            CALL(resident_object_change_state(self, Motion::walk, blend), 0x8010F3A8, 7);
            ++self->step();
            camera->half_26() = scene_half_26;
        }
        CASE(0x8010F3C4, 20) RUN(0x8010F414, 0x8010F450, walk_to_edge());
        CASE(0x8010F45C, 21) RUN(0x8010F4B0, 0x8010F4E4, drop_in());
        CASE(0x8010F4EC, 20) RUN(0x8010F53C, 0x8010F570, wade_in());
        CASE(0x8010F57C, 7) RUN(0x8010F598, 0x8010F598, turn_round());
        CASE(0x8010F5FC, 17) RUN(0x8010F640, 0x8010F694, recover());
        CASE(0x8010F6B8, 4) RUN(0x8010F6C8, 0x8010F764, wade_out());
        CASE(0x8010F784, 21) RUN(0x8010F7D8, 0x8010F810, hop_out());
        CASE(0x8010F81C, 20) RUN(0x8010F86C, 0x8010F878, walk_back());
        END_JUMP
        return done();
    }
}

Answer pause() {
    SECTION(0x8010F8AC) {
        BLOCK(0x8010F8AC, 2);
        CALL(run_motion_step(self), 0x8010F8B4, 8);
        SELECT(self->step())
        WHEN(awaiting_screen) {
            BLOCK(0x8010F8D4, 5);
            if (transition_state) return done();
            BLOCK(0x8010F8E8, 4);
            self->step() = counting;
            self->timer() = pause_frames;
        }
        WHEN(counting) {
            BLOCK(0x8010F8F8, 7);
            // With 120 set on entry, this reaches zero on the 120th call of this stage.
            if (--self->timer() != 0) return done();
            BLOCK(0x8010F914, 5);
            object_gate_byte = 0;
            self->state() = Scripted::handed_back;
            self->sub_state() = 0;
        }
        return done();
    }
}

Answer play_scene() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Int scene{s0};

    ROUTINE(0x8010F304, 12) {
        frame.open();
        self = a0;
        scene = self->sub_state();
        // A sub_state above pausing runs neither scene.
        PASS(0x8010F334, 2, scene > pausing);
        SELECT(scene)
        WHEN(bathing) RUN(0x8010F33C, 0x8010F878, bathe());
        WHEN(pausing) {
            RUN(0x8010F8AC, 0x8010F914, pause());
            JOIN(0x8010F928, 2);
            CALL(resident_80065478(self, 0), 0x8010F930);
        }
        BLOCK(0x8010F930, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010F304, play_scene());
