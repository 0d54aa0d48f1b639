// The main actor hangs from a handhold until the player jumps, climbs or drops off it.
#include "overlays/stage-a/main-actor/player.h"

namespace stage_a_player {
namespace {

constexpr int handhold_category = 4, handhold_kind = 88, hung_from = 2;  // the last is a value of its `contact`

constexpr Routine hang_routine{0x80112F84};

constexpr Ref<Player> self{s2};
constexpr Ref<Part> anchor{s3};

s32 clear_distance() { return self->hold_distance() + self->reach() + 16; }

/// Puts the actor upright, and far enough out to miss the handhold.
Answer swing_clear() {
    constexpr int drop = 20;
    constexpr Int back_x{s0};

    SECTION(0x80112FE8) {
        BLOCK(0x80112FE8, 3);
        CALL(resident_cos(self->heading()), 0x80112FF4, 10);
        back_x = fixed_mul(v0, clear_distance());
        CALL(resident_sin(self->heading()), 0x8011301C, 24);
        {
            const s32 out_z = fixed_mul(v0, clear_distance());  // the distance is read again before x is placed
            self->x() = anchor->x() - back_x;
            self->z() = anchor->z() + out_z;
        }
        self->y() = self->body_length() + anchor->y() + self->hold_height() + drop;
        return done();
    }
}

/// Puts its hands at the hold, and its body below them at the angle of its swing.
Answer dangle() {
    constexpr Int back_x{s0}, swing_x{s1};
    constexpr Var<s16> swing{s0};

    SECTION(0x8011307C) {
        BLOCK(0x8011307C, 3);
        CALL(resident_cos(self->heading()), 0x80113088, 7);
        back_x = fixed_mul(v0, self->hold_distance());
        CALL(resident_sin(self->heading()), 0x801130A4, 13);
        self->x() = anchor->x() - back_x;
        self->z() = anchor->z() + fixed_mul(v0, self->hold_distance());

        CALL(resident_sin(self->rotation_z()), 0x801130D8, 7);
        swing = fixed_mul(v0, self->body_length());
        CALL(resident_cos(self->heading()), 0x801130F4, 7);
        swing_x = fixed_mul(v0, swing);
        CALL(resident_sin(self->heading()), 0x80113110, 16);
        self->x() -= swing_x;
        self->z() += fixed_mul(v0, swing);
        self->y() = anchor->y() + self->hold_height();
        CALL(resident_cos(self->rotation_z()), 0x80113150, 9);
        self->y() += fixed_mul(v0, self->body_length());
        return done();
    }
}

/// Takes the actor and the handhold. Answers the buttons held if they make it let go, and else 0.
Answer hang() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> handhold{a1};

    ROUTINE(0x80112F84, 12) {
        frame.open();
        self = a0;
        anchor = self->anchor();
        handhold->contact() = hung_from;
        CALL(resident_800635D4(self, 3), 0x80112FB4, 2);
        CALL(run_motion_step(self), 0x80112FBC, 4);
        IF (!self->byte_169(), AND(0x80112FCC, 7, input_bits & (input_mask_c | Pad::up | Pad::down))) {
            RUN(0x80112FE8, 0x8011301C, swing_clear());
            v0 = input_bits;
        } else {
            RUN(0x8011307C, 0x80113150, dangle());
            v0 = 0;
        }
        JOIN(0x80113174, 7);
        return frame.ret();
    }
}

/// The area's share of the holding state: it answers 0 for anything but a handhold.
Answer hold_on() {
    constexpr Ref<Player> player{a0};
    constexpr Ref<Actor> held{a1};

    ROUTINE(0x801136C4, 8) {
        small_frame.open();
        held = player->held();
        v0 = 0;
        IF (held->category() == handhold_category, AND(0x801136E4, 4, held->kind() == handhold_kind)) {
            BLOCK(0x801136F4, 2);
            CALL(hang_routine(player, held), 0x801136FC);
        }
        BLOCK(0x801136FC, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_80112F84, stage_a_player::hang());
BODY(stage_a, func_801136C4, stage_a_player::hold_on());
