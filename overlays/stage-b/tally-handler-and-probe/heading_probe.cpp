// The heading probe: a probe point at a given distance along an actor's heading, which two resident routines test.
#include "game/game.h"
#include "game/maths.h"

namespace {

enum Outcome { test_failed, y_corrected, attribute_7 };
constexpr int attribute_mask = 0x0F00, attribute_bits_7 = 0x0700;

/// (actor, distance along its heading, offset in y): an Outcome.
Answer heading_probe() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> self{s3};
    constexpr Int distance{s0}, dy{s2}, dz{s1}, dx{a1}, outcome{v0};

    ROUTINE(0x801322A8, 11) {
        frame.open();
        self = a0;
        distance = a1;
        dy = a2;
        CALL(resident_sin(self->heading()), 0x801322D4, 8);
        distance = s16(distance);
        dz = fixed_mul(-v0, distance);
        a3 = low_word();  // the cosine call still finds the product
        CALL(resident_cos(self->heading()), 0x801322F4, 17);
        dx = fixed_mul(v0, distance);
        a3 = low_word();
        probe_y = self->y() + dy;
        probe_z = self->z() + dz;
        probe_x = self->x() + dx;
        CALL(resident_800498C8(self), 0x80132338, 2);
        if (!v0) goto failed;
        BLOCK(0x80132340, 2);
        CALL(resident_80045724(), 0x80132348, 2);
        if (!v0) {
        failed:
            BLOCK(0x80132384, 1);
            outcome = test_failed;
        } else IF (AT(0x80132350, 5, (attribute_half & attribute_mask) == attribute_bits_7)) {
            BLOCK(0x80132364, 2);
            outcome = attribute_7;
        } else {
            BLOCK(0x8013236C, 6);
            self->y() += probe_y_correction;
            outcome = y_corrected;
        }
        JOIN(0x80132388, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801322A8, heading_probe());
