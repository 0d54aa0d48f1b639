// Tails of the resident routines that speed the main actor up and slow it down.
#include "game/game.h"

namespace {

struct Surface : Record {
    FIELD(u16, drag, 0x06)
};

/// Bits of the turn input.
enum Push { backward = 1, pushing = 2, push_bits = 3 };
constexpr int surface_drag_status = 0x60, extra_drag = 128;

// Where the resident program carries on.
constexpr Address still_moving = resident_800561A0.address, coast_forward = resident_80056994.address,
                  coast_backward = resident_80056A60.address, keep_push = 0x80056A58;

constexpr Ref<MainActor> self{a0};

Answer set_push() {
    ROUTINE(0x8005659C, 2) {
        self->steering() = v0;
        return ret();
    }
}

/// Takes one braking step off the speed, and stops the actor when that carries it past zero.
Answer brake() {
    constexpr Int on_surface{v0}, push{a1}, step{a3}, air_step{t4}, old_speed{v1}, new_push{v0};
    constexpr Ref<Surface> surface{a2};

    ROUTINE(0x800567C8, 2) {
        IF (on_surface, AND(0x800567D0, 5, self->status() & surface_drag_status),
            AND(0x800567E4, 4, self->vertical_motion())) {
            BLOCK(0x800567F4, 3);
            step = surface->drag() + extra_drag;
        } else IF (AT(0x80056800, 5, (self->byte_5F() & push_bits) != (push & push_bits)),
                   AND(0x80056814, 4, self->vertical_motion())) {
            BLOCK(0x80056824, 2);
            step = air_step;
            self->steering() = push & backward;
        }
        JOIN(0x8005682C, 4);
        old_speed = u16(self->speed());
        new_push = push & push_bits;
        if (self->speed() > 0) {
            BLOCK(0x8005683C, 4);
            if ((self->speed() = old_speed - step) > 0) return leave(still_moving);
            BLOCK(0x8005684C, 2);
            self->speed() = 0;
        } else {
            BLOCK(0x80056854, 5);
            if ((self->speed() = old_speed + step) < 0) return leave(still_moving);
            BLOCK(0x80056868, 1);
            self->speed() = 0;
        }
        JOIN(0x8005686C, 1);
        self->steering() = new_push;
        JOIN(0x80056870, 2);
        return ret();
    }
}

/// Uses up a pending push; it adds to the speed unless it points backward.
Answer push_forward() {
    constexpr Int push{a1}, amount{t0}, reversed{v0}, speed{v0};

    ROUTINE(0x80056960, 5) {
        push = self->steering();
        reversed = push & backward;
        if (!(push & pushing)) return leave(coast_forward);
        BLOCK(0x80056974, 2);
        if (!reversed) {
            BLOCK(0x8005697C, 3);
            speed = u16(self->speed()) + amount;
            JOIN(0x80056988, 1);
            self->speed() = speed;
        }
        JOIN(0x8005698C, 2);
        self->steering() = 0;
        return ret();
    }
}

/// Replaces a pending push; it takes from the speed if it points backward.
Answer push_backward() {
    constexpr Int new_push{a1}, push{a2}, amount{t0}, reversed{v0}, speed{v0};

    ROUTINE(0x80056A2C, 5) {
        push = self->steering();
        reversed = push & backward;
        if (!(push & pushing)) return leave(coast_backward);
        BLOCK(0x80056A40, 2);
        if (!reversed) return leave(keep_push);
        BLOCK(0x80056A48, 3);
        speed = u16(self->speed()) - amount;
        JOIN(0x80056A54, 3);
        self->speed() = speed;
        self->steering() = new_push;
        return ret();
    }
}

}  // namespace

BODY(resident, func_8005659C, set_push());
BODY(resident, func_800567C8, brake());
BODY(resident, func_80056960, push_forward());
BODY(resident, func_80056A2C, push_backward());
