// A board that tips under the main actor's weight, and swings on after a blow.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Beside the common actor fields the board keeps the direction of its last movement and whether
// that movement has sounded.
struct Seesaw : Actor {
    FIELD(u8, last_direction, 0x46)
    FIELD(s16, load_offset, 0x60)  // how far from the pivot the main actor stands
    FIELD(s16, spare_word, 0x96)
    FIELD(u8, has_creaked, 0xBF)  // since it last stopped or turned back
};

// The values are kept in a byte, so 255 stands for -1. The 0 written at the start matches neither,
// and the first movement therefore counts as a change of direction.
enum Direction : u8 { tipping_forward = 1, tipping_back = 255 };

constexpr int seesaw_model = 22, creak_sound = 137, friction = 32, tilt_at_end = 40, tilt_limit = 511;
constexpr int first_distant_zone = 15, last_distant_zone = 18, distant_height = -9800;

constexpr Ref<Seesaw> self{s0};
// choose_step leaves its result in a1 for tip. A call may overwrite that register, so none may
// come between the two.
constexpr Int step{a1};

void start_level() {
    self->heading() = 3 * quarter_turn;
    self->reach() = 423;
    self->half_82() = 846;
    self->vertical_offset() = 62;
    self->flags() = ActorFlag::active;
    self->height() = 114;
    self->event() = 0;
    self->contact() = 0;
    self->load_offset() = 0;
    self->spare_word() = 0;
    self->has_creaked() = false;
    self->last_direction() = 0;
    self->timer() = 0;
    ++self->main_state();
}

/// Sets `step` from the swing that is left and from the load.
Answer choose_step() {
    constexpr Int speed{v1}, slower{v0}, moment{v0}, reach{v1};

    SECTION(0x8011D6E8) {
        BLOCK(0x8011D6E8, 6);
        speed = self->speed();
        // The step uses the speed before friction is taken off. The shift rounds down, so a speed
        // of 100 gives 0 while -100 gives -1.
        step = speed >> 8;
        if (speed != 0) {
            BLOCK(0x8011D700, 3);
            // Friction pulls the speed towards 0 without passing it: 100 becomes 68, 36, 4 and
            // then 0.
            if (speed < -friction) {
                BLOCK(0x8011D70C, 2);
                slower = speed + friction;
            } else IF (AT(0x8011D714, 3, speed > friction)) {
                BLOCK(0x8011D720, 2);
                slower = speed - friction;
            } else {
                BLOCK(0x8011D728, 2);
                slower = 0;
            }
            JOIN(0x8011D730, 1);
            self->speed() = slower;
        }
        JOIN(0x8011D734, 4);
        // Without a load the swing is used whole; the division by 4 below applies only when
        // something is in contact.
        if (!self->contact()) return done();
        BLOCK(0x8011D744, 9);
        // At rest, a load 211 from the pivot gives 8440 / 423 = 19, and the shift by 2 makes the
        // step 4. At the end of the board, 423, the quotient is 40 and the step 10. The reach is
        // the divisor and must not be 0.
        moment = self->load_offset() * tilt_at_end, reach = self->reach();
        RUN(0x8011D768, 0x8011D780, checked_divide(moment, reach));
        JOIN(0x8011D784, 4);
        step += quotient();
        step >>= 2;
        return done();
    }
}

Answer tip() {
    constexpr Int direction{v1};

    SECTION(0x8011D79C) {
        BLOCK(0x8011D79C, 7);
        self->part(0)->roll() += step;
        if (step > 0) {
            BLOCK(0x8011D7B8, 7);
            // A roll of 505 with a step of 10 is held at 511. The direction stays the same at the
            // limit, so a board pressed against it does not creak again.
            if (self->part(0)->roll() > tilt_limit) {
                BLOCK(0x8011D7D4, 1);
                self->part(0)->roll() = tilt_limit;
            }
            JOIN(0x8011D7D8, 3);
            direction = tipping_forward;
        } else {
            BLOCK(0x8011D7E4, 7);
            if (self->part(0)->roll() < -tilt_limit) {
                BLOCK(0x8011D800, 1);
                self->part(0)->roll() = -tilt_limit;
            }
            JOIN(0x8011D804, 2);
            // The caller has ruled out a step of 0, so this branch means a negative one.
            direction = tipping_back;
        }
        JOIN(0x8011D80C, 2);
        if (self->last_direction() != direction) {
            BLOCK(0x8011D814, 2);
            self->has_creaked() = false;
            self->last_direction() = direction;
        }
        JOIN(0x8011D81C, 4);
        if (self->has_creaked()) return done();
        BLOCK(0x8011D82C, 3);
        CALL(play_sound(creak_sound, 0, 0), 0x8011D838, 3);
        self->has_creaked() = true;
        return done();
    }
}

Answer run() {
    constexpr Int in_view{v0};

    SECTION(0x8011D67C) {
        BLOCK(0x8011D67C, 2);
        CALL(test_visibility(self), 0x8011D684, 2);
        // When the first test fails, the board gets a second chance through resident_8007703C,
        // provided the zone is from 15 to 18 and the reference y is below -9800.
        IF (!in_view, AND(0x8011D68C, 7, is_between(current_zone, first_distant_zone, last_distant_zone)),
            AND(0x8011D6A8, 5, ref_position->y() < distant_height)) {
            BLOCK(0x8011D6BC, 2);
            CALL(resident_8007703C(self), 0x8011D6C4, 1);
        }
        JOIN(0x8011D6C8, 4);
        // This leaves before the contact and the event are cleared, so both are kept for the next
        // call.
        if (scratchpad_gate) return done();
        BLOCK(0x8011D6D8, 4);
        // A board that is not visible neither tips nor loses speed, yet its contact is still
        // cleared below.
        if (self->visible()) {
            RUN(0x8011D6E8, 0x8011D784, choose_step());
            JOIN(0x8011D794, 2);
            if (step != 0) {
                RUN(0x8011D79C, 0x8011D838, tip());
            } else {
                BLOCK(0x8011D844, 1);
                // Standing still re-arms the creak, so the next movement sounds even in the same
                // direction.
                self->has_creaked() = false;
            }
            JOIN(0x8011D848, 2);
            CALL(resident_800517F8(self), 0x8011D850);
        }
        BLOCK(0x8011D850, 3);
        self->contact() = 0;
        self->event() = 0;
        return done();
    }
}

Answer seesaw() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1}, no_part_free{v0};

    ROUTINE(0x8011D5BC, 9) {
        frame.open();
        self = a0, s1 = 1;
        life = self->main_state();
        RUN(0x8011D5E0, 0x8011D60C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8011D614, 3);
            CALL(resident_80051B70(self, stage_b_assets::models_12, seesaw_model), 0x8011D620, 2);
            // If no part was free, the main state stays as it is and the next call tries again.
            if (!no_part_free) {
                BLOCK(0x8011D628, 21);
                start_level();
            }
        }
        WHEN(Life::running) RUN(0x8011D67C, 0x8011D850, run());
        WHEN(Life::released) {
            BLOCK(0x8011D85C, 2);
            CALL(release_actor(self), 0x8011D864);
        }
        BLOCK(0x8011D864, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011D5BC, seesaw());
