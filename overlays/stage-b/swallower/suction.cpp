// How a swallower pulls its victim in and holds it, and the draught that shows the pull.
#include "overlays/stage-b/swallower/swallower.h"

namespace stage_b::swallower {
namespace {

// The register through which pull and hold pass the victim to squeeze and align_prey. Both save s0
// and set it before using either helper.
constexpr Ref<Actor> victim{s0};

/// Squeezes the victim a little, down to three quarters of its size.
void squeeze() {
    constexpr int smallest = 3072, step = 64;

    // At 3072 or less nothing is written, so y and z keep their own scales too.
    if (u16(victim->scale_x()) <= smallest) return;
    // The second test stops the last step from overshooting: 3100 - 64 = 3036 is put back to 3072.
    // From 4096 it takes 16 calls to get there.
    if (u16(victim->scale_x() -= step) < smallest) victim->scale_x() = smallest;
    const s16 scale = victim->scale_x();
    victim->scale_y() = scale;
    victim->scale_z() = scale;
}

/// Tilts prey as the head is tilted, and places its model anew. RUN(first, first + 0x10, ...).
Answer align_prey(Ref<Swallower> self) {
    constexpr u8 rigid = 0x80;  // in the prey's variant

    // The block addresses count from the start of the caller's RUN, which lets pull and hold share
    // this section at two places.
    SECTION(0) {
        victim->roll() = self->head()->roll();
        if (victim->variant() & rigid) {
            CALL(resident_800517F8(victim), 0x00, 2);
        } else {
            CALL(update_jointed_model(victim), 0x10);
        }
        BLOCK(0x10, 5);
        return done();
    }
}

// Speed per call by distance, each bound included: 336 gives 16, 337 gives 12, and beyond 720 the
// player is not moved at all.
constexpr s32 pull_on_player(s32 distance) {
    return distance <= 336 ? 16 : distance <= 528 ? 12 : distance <= 720 ? 8 : 0;
}

/// Moves a Victim toward the mouth. Answers whether it was there already.
Answer pull() {
    constexpr Frame frame{48, 16, s5, s6, s1, ra, s4, s3, s2, s0};
    constexpr int mouth_radius = 50, pull_on_prey = 8;
    constexpr Ref<Swallower> self{s5};
    constexpr Ref<Draught> draught{s1};
    constexpr Int x{s2}, y{s3}, z{s4};  // the mouth, then the way to it
    constexpr Int whom{s6}, speed{a1}, product{v1}, step_x{a2}, step_y{a3}, arrived{v0};
    constexpr Var<s16> distance{a0};

    ROUTINE(0x80129168, 28) {
        frame.open();
        self = a0;
        whom = a1;
        draught = nullptr;
        victim = whom == the_player ? word(main_actor) : word(self->prey());
        {
            const Point mouth = mouth_of(self);
            x = mouth.x, y = mouth.y, z = mouth.z;
        }
        // The draught is placed while x, y and z still hold the mouth; just below they turn into
        // the way from victim to mouth. For prey draught stays null.
        if (whom == the_player) {
            BLOCK(0x801291DC, 8);
            CALL(place_draught(self, {x, y, z}), 0x801291FC, 1);
            draught = v0;
        }
        JOIN(0x80129200, 27);
        x -= u16(victim->x());
        y -= u16(victim->y());
        z -= u16(victim->z());
        CALL(resident_isqrt(sum_of_squares(s16(x), s16(y), s16(z))), 0x8012926C, 22);
        distance = v0;
        speed = whom == the_player ? pull_on_player(distance) : pull_on_prey;
        // Counted before the arrival test, so the flow advances on the arriving call too. A speed
        // of 12 adds 25, and a speed of 0 still adds 1.
        if (draught) draught->flow() += 1 + 2 * speed;
        // Leaving at 50 or less also keeps a distance of 0 out of the three divisions below.
        arrived = distance <= mouth_radius;
        if (arrived) goto finish;

        BLOCK(0x801292E8, 9);
        // Multiplies before dividing to keep small steps: 100 along x at speed 8 and distance 200
        // gives 800 / 200 = 4, where 100 / 200 would already be 0. Each quotient is fetched before
        // the next division replaces it.
        product = mul(s16(x), speed);
        RUN(0x8012930C, 0x80129324, checked_divide(product, distance));
        JOIN(0x80129328, 10);
        step_x = quotient();
        product = mul(s16(y), speed);
        RUN(0x80129350, 0x80129368, checked_divide(product, distance));
        JOIN(0x8012936C, 10);
        step_y = quotient();
        product = mul(s16(z), speed);
        RUN(0x80129394, 0x801293AC, checked_divide(product, distance));
        JOIN(0x801293B0, 12);
        victim->x() += step_x;
        victim->y() += step_y;
        victim->z() += quotient();
        // The player is moved but neither tilted nor squeezed here; hold squeezes both kinds of
        // victim.
        if (whom != the_player) {
            BLOCK(0x801293E0, 11);
            RUN(0x8012940C, 0x8012941C, align_prey(self));
            BLOCK(0x80129430, 13);
            squeeze();
        }
        // The answer shares v0 with the results of the calls above, so it is set again before
        // returning.
        arrived = false;
    finish:
        JOIN(0x80129464, 10);
        return frame.ret();
    }
}

/// Keeps the victim in the mouth, wherever the head swings.
Answer hold() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Swallower> self{s1};

    ROUTINE(0x8012948C, 15) {
        frame.open();
        self = a0;
        victim = self->player_hold() == PlayerHold::caught ? word(main_actor) : word(self->prey());
        CALL(resident_cos(self->head()->roll()), 0x801294D0, 9);
        // Together with x below, this turns an arm of fixed length by the head's roll. A cosine of
        // 4096 gives -20480 >> 8 = -80.
        self->mouth_offset()->y() = -5 * word(v0) >> 8;
        CALL(resident_sin(self->head()->roll()), 0x801294F4, 6);
        self->mouth_offset()->x() = 5 * word(v0) >> 8;
        CALL(resident_sin(self->heading()), 0x8012950C, 8);
        // z is worked out before x is turned by the heading, the same order as in set_aim, where x
        // is likewise overwritten last.
        turn_mouth_z(self, v0);
        CALL(resident_cos(self->heading()), 0x8012952C, 28);
        turn_mouth_x(self, v0);
        // Writes the position outright instead of adding to it. The ground offsets count four
        // times and the height twice, so a y offset of -80 puts the victim at the head's y less
        // 160.
        victim->x() = self->head()->x() + 4 * self->mouth_offset()->x();
        victim->y() = self->head()->y() + 2 * self->mouth_offset()->y();
        victim->z() = self->head()->z() + 4 * self->mouth_offset()->z();
        if (self->player_hold() != PlayerHold::caught) {
            BLOCK(0x8012959C, 10);
            RUN(0x801295C4, 0x801295D4, align_prey(self));
        }
        BLOCK(0x801295E8, 11);
        squeeze();
        JOIN(0x80129614, 5);
        return frame.ret();
    }
}

/// Puts the draught at (a1, a2, a3), tilted half as far again as the head. Answers its record, or 0.
Answer move_draught() {
    constexpr Ref<Swallower> self{a0};
    constexpr Ref<Draught> draught{t0};

    ROUTINE(0x801299E8, 4) {
        draught = self->draught();
        if (draught) {
            BLOCK(0x801299F8, 34);
            draught->x() = a1;
            draught->y() = a2;
            draught->z() = a3;
            draught->rotation()->x() = self->head()->pitch();
            draught->rotation()->y() = self->heading();
            const s16 roll = self->head()->roll();
            // Rolls past half a turn become negative so that the half added below widens the tilt
            // away from level: full_turn - 100 becomes -100, then -150.
            draught->rotation()->z() = roll <= half_turn ? roll : roll - full_turn;
            const s16 tilt = draught->rotation()->z();
            draught->rotation()->z() = tilt + (tilt >> 1);
            draught->shape() = self->pose()->draught_shape();
        }
        JOIN(0x80129A80, 2);
        return ret(draught);
    }
}

// Lets go of the draught after telling it to end. With the pointer cleared, a second call changes
// nothing and move_draught answers 0.
Answer end_draught() {
    constexpr Ref<Swallower> self{a0};
    constexpr Ref<Draught> draught{v1};

    ROUTINE(0x80129A88, 4) {
        draught = self->draught();
        if (draught) {
            BLOCK(0x80129A98, 2);
            draught->main_state() = Life::ending;
            self->draught() = nullptr;
        }
        JOIN(0x80129AA0, 2);
        return ret(Life::ending);
    }
}

}  // namespace
}  // namespace stage_b::swallower

BODY(stage_b, func_80129168, swallower::pull());
BODY(stage_b, func_8012948C, swallower::hold());
BODY(stage_b, func_801299E8, swallower::move_draught());
BODY(stage_b, func_80129A88, swallower::end_draught());
