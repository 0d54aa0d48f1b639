// What drives a catcher: gravity, the slope, and the direction buttons while the main actor is inside.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

// ---- the ground ----

bool ground_is_marked() {
    constexpr u16 marked_surface = 0x8700, surface_bits = 0x8F00;
    return (ground_flags & surface_bits) == marked_surface;
}

/// Lands the catcher or lets it fall. Answers its contact byte, which is nonzero on the ground.
Answer ground_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr u8 on_ground = 1, slope_known = 0x80;
    constexpr int sag = 16, gravity = 768, terminal_speed = 12288;
    constexpr Ref<Catcher> self{s0};
    constexpr Var<u8> found{v0}, landed{v0};
    constexpr Int clearance{a2};

    ROUTINE(0x8012A480, 8) {
        frame.open();
        self = a0;
        a1 = 0;  // readied for the probe, and left there when the record rests already
        if (self->contact()) goto rest;
        BLOCK(0x8012A4A0, 9);
        {
            const u16 y = self->y();
            clearance = ground_clearance(self);
            self->y() = y + sag;
        }
        CALL(probe_ground_ahead(self, 0, clearance), 0x8012A4C4, 3);
        self->contact() = found;
        if (found) {
            BLOCK(0x8012A4D0, 17);
            self->contact() = found & on_ground;
            if (ground_is_marked()) self->outcome() = Outcome::marked_ground;
            landed = self->contact();
            if (!landed) goto fall;
            BLOCK(0x8012A514, 3);
            self->contact() = landed | slope_known;
            CALL(resident_80049674(self), 0x8012A520, 4);
            self->path_slope() = ground_slope;
        }
        JOIN(0x8012A530, 4);
        if (self->contact()) {
        rest:
            BLOCK(0x8012A540, 2);
            self->ground_step_speed() = 0;
        } else {
        fall:
            BLOCK(0x8012A548, 15);
            if ((self->ground_step_speed() += gravity) > terminal_speed) self->ground_step_speed() = terminal_speed;
            self->fine_y() += self->ground_step_speed() * 256;
        }
        JOIN(0x8012A584, 5);
        return frame.ret(self->contact());
    }
}

// ---- speed ----

constexpr Ref<Catcher> self{a0};

struct SpeedRange {
    s32 slowest, fastest;
    s32 creep;  // per frame, until `slowest` is first reached
};

/// 1 along the path, -1 against it, 0 with no direction held.
int steering() {
    const u16 held = input_bits;
    return input_mask_a & held ? 1 : input_mask_b & held ? -1 : 0;
}

/// `sense` is the sign of the speeds in the range.
void change_speed(s32 change, int sense, SpeedRange range) {
    const s16 speed = self->speed() += change;
    if (sense * speed < range.slowest) {
        self->speed() = self->throttle_flag() ? sense * range.slowest : speed + sense * range.creep;
    } else if (sense * speed > range.fastest) {
        self->speed() = sense * range.fastest;
    }
}

void note_speed(SpeedRange range) {
    if (abs(self->speed()) >= range.slowest) self->throttle_flag() = true;
}

/// The slope and the buttons can only speed the catcher up.
Answer throttle() {
    constexpr SpeedRange range{4096, 6144, 256};
    constexpr int push = 128;
    constexpr Var<s16> gain{a1};

    ROUTINE(0x8012A598, 26) {
        {
            const int sense = self->reversed() ? -1 : 1;
            const s16 slope = self->path_slope();
            gain = sense * (slope + push * steering());
            if (gain < 0) gain = 0;
        }
        BLOCK(0x8012A630, 20);
        if (self->reversed()) {
            change_speed(-gain, -1, range);
        } else {
            change_speed(gain, 1, range);
        }
        BLOCK(0x8012A6E8, 11);
        note_speed(range);
        return ret(true);
    }
}

/// The ride always goes against the path. a1 holds the two mode bits.
Answer throttle_ride() {
    constexpr SpeedRange range{8192, 13312, 32};
    constexpr int in_the_air = 1, steerable = 2, drift = -32;
    constexpr Int mode{a1}, gain{a2};

    ROUTINE(0x8012A714, 10) {
        if (const s16 slope = self->path_slope()) {
            gain = slope >> 1;
        } else {
            gain = mode & in_the_air ? 0 : drift;
        }
        if (mode & steerable) {
            BLOCK(0x8012A744, 20);
            const int direction = steering(), push = mode & in_the_air ? 64 : 128;
            gain += direction ? direction * push : drift;
        }
        JOIN(0x8012A794, 14);
        change_speed(gain, -1, range);
        BLOCK(0x8012A7E0, 11);
        note_speed(range);
        return ret(true);
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012A480, catcher::ground_step());
BODY(stage_b, func_8012A598, catcher::throttle());
BODY(stage_b, func_8012A714, catcher::throttle_ride());
