// A script step: the actor climbs, leaps across to a pool, plunges in and comes up again.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Carries an actor through a scripted leap, with script_step as the memory between calls. y grows
// downwards: the actor climbs to -4080, is thrown upwards with a negative speed, falls past the
// surface at -3668 to the bottom at -3468, and rises to the surface again. splash_and_advance()
// and fly() raise script_step as each stretch ends, and the last step answers go_on once come_up()
// reports the surface. Until then the routine answers call_again.
struct Leaper : Actor {
    FIELD(u8, side, 0x47)
    FIELD(s16, gravity, 0x50)
};

constexpr int step_count = 5, leap_begun = 0x10;  // in progress_800BFA3F
constexpr int take_off_y = -4080, surface_y = -3668, bottom_y = -3468, pool_x = 11883, pool_z = 5992;
// From -10240, gravity of 416 a run turns the speed positive on the 25th run and would carry it
// past 10240 on the 50th, where it is capped.
constexpr int climb_speed = 4, leap_speed = 3072, fastest_fall = 10240, gravity = 416, slowest_rise = 16;
constexpr int leaping_motion = 11, floating_motion = 0, splash = 2314, splash_depth = 70;
constexpr Table<u32> steps{0x8010A0D8};

constexpr Ref<Leaper> self{s0};

/// Makes a splash at its feet, and moves on a step. Starts with a call: RUN(first, first + 0x1C, ...).
Answer splash_and_advance(int sound, int second, int last_count) {
    SECTION(0) {
        CALL(play_sound(sound, second, 0), 0x00, 7);
        // y is lowered only for the call that takes the position, and put back afterwards so that
        // the path of the leap is not disturbed.
        self->y() += splash_depth;
        // The count depends on what follows the caller: 7 words from 0x801309E4 end at 0x80130A00,
        // and 6 from 0x80130A3C end at 0x80130A54.
        CALL(spawn_effect_at_position(splash, self->position(), -10), 0x1C, last_count);
        self->y() -= splash_depth;
        ++self->script_step();
        return done();
    }
}

Answer take_off() {
    // All three are v0, so each result has to be used before the next call replaces it.
    constexpr Int angle{v0}, cosine{v0}, sine{v0};

    SECTION(0x80130930) {
        BLOCK(0x80130930, 10);
        a0 = s16(pool_z - self->z());  // z before x
        a1 = s16(pool_x - self->x());
        CALL(resident_atan2(a0, a1), 0x80130958, 5);
        CALL(resident_cos(self->heading() = -angle), 0x8013096C, 4);
        self->motion_x() = cosine >> 4;
        CALL(resident_sin(self->heading()), 0x8013097C, 15);
        self->motion_z() = -sine >> 4;
        self->vertical_speed() = -fastest_fall;
        self->gravity() = gravity;
        self->speed() = leap_speed;
        self->y() = take_off_y;
        CALL(resident_80041718(self, leaping_motion, 8), 0x801309B8, 4);
        RUN(0x801309C8, 0x801309E4, splash_and_advance(2, 3, 7));
        return done();
    }
}

Answer fly() {
    SECTION(0x80130AA0) {
        {
            // Each motion before the speed that it is multiplied by.
            const s16 along_x = self->motion_x();
            self->fine_x() += mul(along_x, self->speed());
            const s16 along_z = self->motion_z();
            self->fine_z() += mul(along_z, self->speed());
        }
        // The leap runs towards smaller x. Once there, every later run pins x and z again, so the
        // rest of the fall is straight down.
        if (self->x() <= pool_x) {
            BLOCK(0x80130AA0, 4);
            self->x() = pool_x;
            self->z() = pool_z;
        }
        JOIN(0x80130AB0, 10);
        if ((self->vertical_speed() += self->gravity()) >= fastest_fall) {
            BLOCK(0x80130AD8, 1);
            self->vertical_speed() = fastest_fall;
        }
        JOIN(0x80130ADC, 10);
        self->fine_y() += self->vertical_speed() << 8;
        if (self->y() < bottom_y) return done();
        BLOCK(0x80130B04, 10);
        place(self, pool_x, bottom_y, pool_z);
        CALL(resident_80041718(self, floating_motion, 8), 0x80130B2C, 5);
        ++self->script_step();
        return done();
    }
}

/// Answers whether it is at the surface.
Answer come_up() {
    constexpr Int rise{v1}, height{v0};  // the height is read once

    SECTION(0x80130B64) {
        // Read unsigned, -3468 is 62068. The cast to s16 brings the difference back to -200, and
        // -200 >> 4 is -13.
        height = u16(self->y());
        rise = s16(surface_y - height) >> 4;
        // A rise weaker than 16 is replaced by 16, so the actor cannot slow to a stop below the
        // surface. From the bottom it takes 13 runs.
        if (rise > -slowest_rise) {
            BLOCK(0x80130B64, 2);
            rise = -slowest_rise;
        }
        JOIN(0x80130B6C, 6);
        self->y() = height + rise;
        // Without the cast, a height such as 62052 would compare as above -3668 every time.
        if (s16(height + rise) > surface_y) return done(false);
        BLOCK(0x80130B84, 2);
        self->y() = surface_y;
        return done(true);
    }
}

Answer leap() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x801308B0, 9) {
        frame.open();
        self = a0;
        step = self->script_step();
        // Keeps the index within the five entries of the table.
        if (step >= step_count) goto not_yet;
        BLOCK(0x801308D4, 7);
        JUMP(steps[step])
        CASE(0x801308F0, 16) {  // the first two steps both climb, so it takes off twice
            self->side() = 0;
            progress_800BFA3F |= leap_begun;
            ENTRY(0x8013090C, 9);
            if ((self->y() -= climb_speed) <= take_off_y) RUN(0x80130930, 0x801309E4, take_off());
        }
        ALSO(0x8013090C);
        CASE(0x80130A00, 5) {  // above the surface
            // The splash raises the step, and the flight still goes on in the same call.
            if (self->y() >= surface_y) {
                BLOCK(0x80130A14, 3);
                RUN(0x80130A20, 0x80130A3C, splash_and_advance(7, 2, 6));
            }
            JOIN(0x80130A54, 19);
            RUN(0x80130AA0, 0x80130B2C, fly());
        }
        ALSO(0x80130A54);
        CASE(0x80130B40, 9) {
            RUN(0x80130B64, 0x80130B84, come_up());
            // Set first, and kept only when the jump is taken. Otherwise not_yet replaces it.
            v0 = go_on;
            if (passed()) goto finish;
        }
        END_JUMP
    not_yet:
        BLOCK(0x80130B8C, 1);
        v0 = call_again;
    finish:
        JOIN(0x80130B90, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801308B0, leap());
