// This area's hopper, the item that a beaten enemy leaves once: here it hops on the spot until it is taken.
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"
#include "game/state_2_or_3.h"

namespace {

using namespace stage_b_assets;
using namespace stage_objects;

// Runs the hopper from its first fall to its release. hopper() picks the work by main_state; while
// it is running, hop() cycles through resting, ready and in_air, and ends each call with
// keep_watch(), which gives the item up once it has been out of sight too long. Vanishing and
// being taken both clear present_latch and set main_state to released, and release_actor() follows
// on the next call. Only being taken sets the bit in taken_object_bits.
struct Hopper : SpriteActor {
    FIELD(s16, image_time, 0x0E)
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(s16, watch, 0x60)
    FIELD(s16, time_left, 0x62)
    FIELD(s16, crouching, 0x64)       // flips with every image of the animation
    FIELD(s16, animation_left, 0x66)  // frames for which the animation goes on in the air
};

enum State { resting, ready, in_air };
enum AirState { rising, falling };
enum Watch { in_sight, out_of_sight };

constexpr int sprite = 3, hopper_item = 66, taken = 0x08;  // its bit of taken_object_bits
// Speeds are in 1/256 of a unit per call. A hop starts at -5120, or 20 units towards lower y, and
// 256 takes 1 unit off that on each call, so the speed reaches 0 after 20 calls and 210 units. The
// fall is capped at 32 units.
constexpr int take_off_speed = -5120, hop_acceleration = 256, top_speed = 8192, fresh_image_time = 7;
constexpr int shortest_rest = 30, rest_spread = 63, lifetime_out_of_sight = 90;
constexpr int plain_ground = 1, special_ground = 2, deadly_surface = 7;

constexpr Ref<Hopper> self{s0};

/// Makes way for a new one.
void vanish() {
    present_latch = false;
    self->main_state() = Life::released;
}

Answer set_up() {
    SECTION(0x80139934) {
        BLOCK(0x80139934, 17);
        self->main_state() = Life::running;
        self->flags_0B() = model_set_up;
        self->flags_0D() = 0;
        self->half_5A() = 0;
        self->byte_08() = 0;
        self->half_5C() = 0;
        self->selector() = 0;
        self->variant() = sprite;
        CALL(attach_stage_sprite(self, sprite), 0x80139978, 3);
        self->byte_47() = 0;
        CALL(resident_8004766C(self), 0x80139984, 19);
        set_extents(self, 30, 60, 60, 90);
        self->vertical_acceleration() = hop_acceleration;
        self->flags() = ActorFlag::active;
        self->vertical_speed() = 0;
        // The item starts in the fall with no speed, so it drops from where it appears, and its
        // animation stands still until it lands.
        self->state() = in_air;
        self->sub_state() = falling;
        self->watch() = in_sight;
        self->crouching() = false;
        self->animation_left() = 0;
        self->contact() = 0;
        return done();
    }
}

void take_off() {
    self->state() = in_air;
    self->vertical_speed() = take_off_speed;
    const s16 image_time = self->image_time();
    self->sub_state() = rising;
    self->vertical_acceleration() = hop_acceleration;
    // Lets the animation run on only for what is left of the current image: an image time of 7
    // gives 6 more calls in the air.
    self->animation_left() = image_time - 1;
}

void move() {
    self->y() += self->vertical_speed() >> 8;
    self->vertical_speed() += self->vertical_acceleration();
    if (self->animation_left() != 0) --self->animation_left();
}

Answer look_for_ground() {
    constexpr Int ground{v0};

    SECTION(0x80139B20) {
        BLOCK(0x80139B20, 9);
        // A contact counts as plain ground without a probe, so the deadly surface test can't apply
        // to it.
        if (self->contact()) {
            ground = plain_ground;
        } else {
            CALL(probe_for_ground(self, 0, 30), 0x80139B44);
        }
        BLOCK(0x80139B44, 3);
        // The surface is in bits 8 to 11: flags of 0x0700 give 7. Special ground with another
        // surface is landed on like plain ground.
        if (ground == special_ground && (ground_flags >> 8 & 0xF) == deadly_surface) {
            BLOCK(0x80139B70, 4);
            vanish();
        } else if (ground) {
            BLOCK(0x80139B80, 2);
            self->state() = resting;
            CALL(resident_rand(), 0x80139B88, 5);
            // Gives a rest of 30 to 93 calls.
            self->timer() = (v0 & rest_spread) + shortest_rest;
            // Only move() counts this down, and it doesn't run on the ground, so a 1 keeps the
            // animation going until take-off.
            self->animation_left() = 1;
        }
        JOIN(0x80139B9C, 6);
        if (self->vertical_speed() > top_speed) self->vertical_speed() = top_speed;
        return done();
    }
}

void keep_watch() {
    switch (word(self->watch())) {
        case in_sight:
            if (self->visible()) break;
            self->watch() = out_of_sight;
            self->time_left() = lifetime_out_of_sight;
            break;
        case out_of_sight:
            if (self->visible()) {
                // Coming into sight drops the old count; the next time out of sight starts again
                // at 90. The item vanishes when the count falls below 0, on the 91st hidden call
                // after the one that set it.
                self->watch() = in_sight;
            } else if (--self->time_left() < 0) {
                vanish();
            }
            break;
    }
}

Answer hop() {
    SECTION(0x801399D0) {
        BLOCK(0x801399D0, 4);
        if (self->animation_left() != 0) {
            BLOCK(0x801399E0, 2);
            CALL(resident_80077B5C(self), 0x801399E8, 8);
            if (self->image_time() == fresh_image_time) self->crouching() ^= 1;
        }
        JOIN(0x80139A08, 2);
        CALL(resident_8004766C(self), 0x80139A10, 10);
        SELECT(self->state())
        WHEN(resting) {
            BLOCK(0x80139A50, 7);
            if (--self->timer() == 0) ++self->state();
        }
        WHEN(ready) {
            BLOCK(0x80139A7C, 8);
            // Take-off waits for the crouching image, so the rest can last longer than its timer.
            if (self->crouching()) take_off();
        }
        WHEN(in_air) {
            BLOCK(0x80139AB4, 24);
            move();
            SELECT(self->sub_state())
            WHEN(rising) {
                if (self->vertical_speed() >= 0) self->sub_state() = falling;
            }
            WHEN(falling) RUN(0x80139B20, 0x80139B9C, look_for_ground());
        }
        JOIN(0x80139BB4, 2);
        CALL(test_visibility(self), 0x80139BBC, 14);
        keep_watch();
        // Cleared on each running call, so a contact counts only if it was set since the last one.
        self->contact() = 0;
        return done();
    }
}

Answer hopper() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x801398DC, 11) {
        frame.open();
        self = a0;
        s1 = 1;
        SELECT(self->main_state())
        WHEN(Life::set_up) RUN(0x80139934, 0x80139984, set_up());
        WHEN(Life::running) RUN(0x801399D0, 0x80139BBC, hop());
        WHEN(Life::state_2) {
            BLOCK(0x80139C40, 8);
            if (in_state_2_or_3(self)) {
                BLOCK(0x80139C60, 8);
                present_latch = false;
                taken_object_bits |= taken;
                CALL(resident_8004D4C4(hopper_item, 1), 0x80139C80, 2);
                CALL(resident_8004B0D8(self), 0x80139C88, 2);
                self->main_state() = Life::released;
            }
            JOIN(0x80139C90, 2);
            CALL(test_visibility(self), 0x80139C98, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x80139CA0, 2);
            CALL(release_actor(self), 0x80139CA8);
        }
        BLOCK(0x80139CA8, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801398DC, hopper());
