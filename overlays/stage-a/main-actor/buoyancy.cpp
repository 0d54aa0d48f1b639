// The main actor's height in the water: it plunges in, comes back up, and then bobs or glides.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/main-actor/water.h"

namespace stage_a_player {
namespace {

// Runs one pass of a state machine kept in the actor's step: a plunge that slows down, a rise to
// the surface, then a bob or a glide. The entry routine picks the floating height, dispatches on
// the step, and lets some steps run on into the next within the same pass. The fall speed has no
// direction of its own: sinking adds it to y and rising subtracts it. Since y grows downward, a
// larger y is deeper, and ground_level serves as the water surface. Unless a jump is rising, the
// pass ends by setting the airborne flag from the depth.
constexpr int least_plunge = 5120, hard_entry = 12800, most_extra_entry = 3072, shallow_lift = 20 << 16;
constexpr int strong_lift = 384, weak_lift = 128, gliding_lift = 256, top_rise = 4096, bob_end = 1536;

constexpr Table<Address> step_cases{0x80109470};

constexpr Ref<Player> self{s0};
constexpr Int float_offset{s1};  // of the actor's y from the surface, when it is afloat
constexpr Int speed{v0};

// The comparison is strict: with the surface at 1000 and an offset of -20, a y of 981 is still
// under water and 980 has arrived.
bool is_under_water() { return ground_level + s16(float_offset) < self->y(); }
/// The margin first, then the surface, then the actor's y.
bool is_deep_under() {
    const s32 margin = self->stand_height() / 2;
    const s32 level = ground_level + margin;
    return level < self->y();
}
// The speed counts 256ths of a unit per pass: 5120 * 256 equals 20 << 16, which moves the actor 20
// units, the same distance as shallow_lift.
void sink() { self->fine_y() += self->fall_speed() * 256; }
void rise() { self->fine_y() -= self->fall_speed() * 256; }

Answer choose_float_offset() {
    constexpr int laden_base = 100, usual_offset = -20, small_offset = -10;

    SECTION(0x8010FB6C) {
        BLOCK(0x8010FB6C, 4);
        if (self->attached()) {
            BLOCK(0x8010FB7C, 3);
            // Being attached takes precedence over being small. A top of 130 gives 100 - 130 =
            // -30, so the actor floats 30 units above the surface.
            float_offset = laden_base - u16(self->top());
            return done();
        }
        BLOCK(0x8010FB88, 4);
        float_offset = usual_offset;
        if (self->status() & MainStatus::small) {
            BLOCK(0x8010FB98, 1);
            float_offset = small_offset;
        }
        return done();
    }
}

/// Passes if the water is deep enough to sink into; `speed` then holds how fast, by the speed of the fall.
Answer hit_the_water() {
    constexpr Var<s16> excess{v1};
    constexpr Int probed_y{a1};

    SECTION(0x8010FBD8) {
        CALL(resident_80058304(self, 2), 0x8010FBD8, 4);
        probed_y = self->y();
        self->drift() = 0;  // in the delay slot of the probe
        CALL(probe_ground(self, probed_y), 0x8010FBE8, 2);
        // A probe that answers 0 leaves the earlier ground_level in place, and the later steps
        // then measure against that.
        if (v0) {
            BLOCK(0x8010FBF0, 3);
            ground_level = ground_height;
        }
        JOIN(0x8010FBFC, 5);
        if ((self->surface_flags() & Surface::kind_mask) == Surface::shallow_water) {
            BLOCK(0x8010FC10, 8);
            // Shallow water skips the sinking: the actor is lifted 20 units and its step jumps
            // ahead. The failed answer keeps the caller from advancing the step again or sinking
            // on this pass.
            self->fall_speed() = least_plunge;
            self->step() = at_deepest;
            self->fine_y() -= shallow_lift;
            return done(false);
        }
        BLOCK(0x8010FC30, 8);
        if ((excess = self->vertical_speed() - hard_entry) < 0) {
            BLOCK(0x8010FC50, 2);
            speed = least_plunge;
            return done();
        }
        BLOCK(0x8010FC58, 2);
        PASS(0x8010FC60, 2, excess > most_extra_entry);
        JOIN(0x8010FC68, 5);
        // Half of the excess over hard_entry is added, up to a limit. A vertical speed of 14800
        // gives 5120 + 2000 / 2 = 6120, and from 15872 upward the result stays 6656.
        speed = least_plunge + min(excess, most_extra_entry) / 2;
        return done();
    }
}

Answer come_up() {
    SECTION(0x8010FD1C) {
        // The move uses the speed left by the previous pass. The new speed worked out below takes
        // effect on the next one.
        rise();
        if (self->step() == surfacing) {
            BLOCK(0x8010FD1C, 3);
            speed = self->fall_speed() + strong_lift;
        } else {
            BLOCK(0x8010FD28, 3);
            speed = self->fall_speed() + weak_lift;
        }
        JOIN(0x8010FD34, 6);
        if ((self->fall_speed() = speed) >= top_rise) {
            BLOCK(0x8010FD4C, 2);
            self->fall_speed() = top_rise;
        }
        JOIN(0x8010FD54, 9);
        if (is_under_water()) return done();

        BLOCK(0x8010FD78, 4);
        // The actor is put exactly on the surface first so that the splash appears there. Only
        // then is it shifted to its floating height.
        self->y() = ground_level;
        CALL(spawn_water_effect(splash, self->position()), 0x8010FD88, 5);
        self->y() += float_offset;
        // Gliding needs movement input from an actor that is neither attached nor in an action.
        // Otherwise it starts to bob.
        IF (self->action(), OR(0x8010FD9C, 4, self->attached()), OR(0x8010FDAC, 5, self->move_input() & idle_input)) {
            BLOCK(0x8010FDC0, 2);
            self->step() = bobbing_down;
        } else {
            BLOCK(0x8010FDC8, 1);
            self->step() = gliding;
        }
        JOIN(0x8010FDCC, 3);
        self->fall_speed() = 0;
        return done();
    }
}

/// Keeps to the surface, with ripples behind it.
Answer glide() {
    constexpr int ripple_distance = 200, ripple_depth = 30;
    constexpr LocalRecord<Position> spot{16};
    constexpr Int pace{a1}, tick_mask{a2};

    SECTION(0x8010FE24) {
        // The masks let a ripple through on every 8th or every 4th count. The pace is still in its
        // argument register because no call comes before this on the gliding path.
        tick_mask = pace == slow_ripples ? 7 : 3;
        PASS(0x8010FE24, 1, pace != slow_ripples);
        JOIN(0x8010FE28, 9);
        if (is_under_water()) {
            BLOCK(0x8010FE4C, 12);
            rise();
            if ((self->fall_speed() += gliding_lift) >= top_rise) {
                BLOCK(0x8010FE7C, 3);
                self->fall_speed() = top_rise;
            }
        } else {
            IF (AT(0x8010FE88, 4, self->action()), OR(0x8010FE98, 5, self->move_input() & idle_input)) {
                BLOCK(0x8010FEAC, 1);
                self->step() = bobbing_down;
            }
        }
        JOIN(0x8010FEB0, 6);
        if (run_pass_count & tick_mask) return done();

        BLOCK(0x8010FEC8, 3);
        CALL(resident_cos(self->heading() + half_turn), 0x8010FED4, 16);
        // Adding half a turn points backward. The cosine is scaled by 4096, so a full 4096 * 200
        // >> 12 gives 200 units behind the actor.
        spot->x() = self->x() + (s32(word(v0) * ripple_distance) >> 12);
        spot->y() = ground_level + ripple_depth;
        CALL(resident_sin(self->heading() + half_turn), 0x8010FF14, 13);
        spot->z() = self->z() - (s32(word(v0) * ripple_distance) >> 12);
        return leave_to_callee(spawn_water_effect(ripple, spot), 0x8010FF48);
    }
}

/// Takes the actor and a RipplePace, and always answers 1.
Answer buoyancy() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int step{v1};

    ROUTINE(0x8010FB44, 10) {
        frame.open();
        self = a0;
        // A rising jump skips the whole pass, so the step and the airborne flag keep their values.
        if (self->jump_phase() & JumpPhase::rising) goto finish;
        RUN(0x8010FB6C, 0x8010FB98, choose_float_offset());
        JOIN(0x8010FB9C, 5);
        if ((step = self->step()) >= buoyancy_steps) goto note_depth;

        BLOCK(0x8010FBB0, 7);
        JUMP(step_cases[step])
        CASE(0x8010FBCC, 3) {
            RUN(0x8010FBD8, 0x8010FC68, hit_the_water());
            if (!passed()) goto note_depth;
            JOIN(0x8010FC7C, 15);
            self->fall_speed() = speed;
            ++self->step();

            ENTRY(0x8010FC90, 10);  // sinking
            sink();
            // From 5120, the speed falls to 128 after 13 passes and to -256 on the 14th, which
            // ends the sinking. The negative rest carries over, so the first rising move still
            // goes down by one unit.
            if ((self->fall_speed() -= strong_lift) <= 0) {
                BLOCK(0x8010FCB8, 5);
                ++self->step();
            }
        }
        ALSO(0x8010FC90);
        CASE(0x8010FCCC, 4) {  // at_deepest
            if (!self->attached()) {
                BLOCK(0x8010FCDC, 3);
                CALL(spawn_water_effect(bubbles, self->position()), 0x8010FCE8);
            }
            BLOCK(0x8010FCE8, 13);
            ++self->step();

            ENTRY(0x8010FCF8, 9);  // surfacing and bobbing_up
            RUN(0x8010FD1C, 0x8010FDCC, come_up());
        }
        ALSO(0x8010FCF8);
        CASE(0x8010FDD8, 12) {  // bobbing_down
            sink();
            // Starting from 0, this takes 12 passes and sinks 33 units. Stepping back then leads
            // to bobbing_up, which gains speed at the same rate and so covers the same distance in
            // still water.
            if ((self->fall_speed() += weak_lift) >= bob_end) {
                BLOCK(0x8010FE08, 5);
                self->fall_speed() = 0;
                --self->step();
            }
        }
        CASE(0x8010FE1C, 2) RUN(0x8010FE24, 0x8010FF14, glide());
        END_JUMP_WITH_WORD

    note_depth:
        BLOCK(0x8010FF48, 13);
        // The flag is set only when y is deeper than half the standing height: with the surface at
        // 1000 and a height of 120, from 1061 on.
        if (is_deep_under()) {
            BLOCK(0x8010FF7C, 2);
            self->airborne() = true;
        } else {
            BLOCK(0x8010FF84, 1);
            self->airborne() = false;
        }
    finish:
        JOIN(0x8010FF88, 5);
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_8010FB44, stage_a_player::buoyancy());
