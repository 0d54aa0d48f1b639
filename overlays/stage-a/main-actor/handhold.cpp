// The placement of an actor relative to its parent record, behind a check of the record that it links to.
#include "overlays/stage-a/main-actor/player.h"

namespace stage_a_player {
namespace {

constexpr int linked_category = 4, linked_kind = 88, linked_contact = 2;  // the last is a value of its `contact`

constexpr Routine hang_routine{0x80112F84};

constexpr Ref<Player> self{s2};
constexpr Ref<Part> anchor{s3};

s32 clear_distance() { return self->hold_distance() + self->reach() + 16; }

/// Mode A: along the heading by the reach, with the second length added to y.
Answer place_mode_a() {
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
        self->y() = self->second_length() + anchor->y() + self->hold_height() + drop;
        return done();
    }
}

/// Mode B: along the heading by the hold distance, and then by the second length at the second angle.
Answer place_mode_b() {
    constexpr Int back_x{s0}, second_x{s1};
    constexpr Var<s16> second_offset{s0};

    SECTION(0x8011307C) {
        BLOCK(0x8011307C, 3);
        CALL(resident_cos(self->heading()), 0x80113088, 7);
        back_x = fixed_mul(v0, self->hold_distance());
        CALL(resident_sin(self->heading()), 0x801130A4, 13);
        self->x() = anchor->x() - back_x;
        self->z() = anchor->z() + fixed_mul(v0, self->hold_distance());

        CALL(resident_sin(self->rotation_z()), 0x801130D8, 7);
        second_offset = fixed_mul(v0, self->second_length());
        CALL(resident_cos(self->heading()), 0x801130F4, 7);
        second_x = fixed_mul(v0, second_offset);
        CALL(resident_sin(self->heading()), 0x80113110, 16);
        self->x() -= second_x;
        self->z() += fixed_mul(v0, second_offset);
        self->y() = anchor->y() + self->hold_height();
        CALL(resident_cos(self->rotation_z()), 0x80113150, 9);
        self->y() += fixed_mul(v0, self->second_length());
        return done();
    }
}

/// Takes the actor and the linked record. Answers the buttons held if they end the placement, and else 0.
Answer hang() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> linked{a1};

    ROUTINE(0x80112F84, 12) {
        frame.open();
        self = a0;
        anchor = self->anchor();
        linked->contact() = linked_contact;
        CALL(resident_800635D4(self, 3), 0x80112FB4, 2);
        CALL(run_motion_step(self), 0x80112FBC, 4);
        IF (!self->byte_169(), AND(0x80112FCC, 7, input_bits & (input_mask_c | Pad::up | Pad::down))) {
            RUN(0x80112FE8, 0x8011301C, place_mode_a());
            v0 = input_bits;
        } else {
            RUN(0x8011307C, 0x80113150, place_mode_b());
            v0 = 0;
        }
        JOIN(0x80113174, 7);
        return frame.ret();
    }
}

/// The gate: it answers 0 unless the linked record is of the expected kind.
Answer hold_on() {
    constexpr Ref<Player> player{a0};
    constexpr Ref<Actor> held{a1};

    ROUTINE(0x801136C4, 8) {
        small_frame.open();
        held = player->held();
        v0 = 0;
        IF (held->category() == linked_category, AND(0x801136E4, 4, held->kind() == linked_kind)) {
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
