// Steps that let a motion die down, frame by frame.
#include "game/game.h"

namespace {

struct Projectile : Actor {
    FIELD(u8, direction, 0x46)
};

struct Flight : Record {
    FIELD(u16, spin, 0x0A)
    FIELD(u16, drag, 0x16)
};

/// Which way a projectile was sent: bits 1 and 2 of its direction.
enum Aim { first_oblique = 2, second_oblique = 3 };
constexpr int spent = 2;  // in the event byte
constexpr int least_speed = 70, spin_step = 128, settling_step = 8;
constexpr int level_spin = 0xC00, first_oblique_spin = 0x980, second_oblique_spin = 0x700;
constexpr Address fly_on = resident_8006B220.address;

constexpr Ref<Projectile> self{a0};
constexpr Ref<Flight> flight{a1};

s16 apply_drag() {
    const s16 speed = self->speed();
    return self->speed() = speed - flight->drag();
}

/// Stops the actor once it is too slow or has met something. Answers its new sub-state then, and 0 until then.
Answer slow_to_stop() {
    constexpr Int coasting_kind{a2}, final_flags{a3}, result{v0};

    ROUTINE(0x8006A2F8, 4) {
        if (self->kind() == coasting_kind) {
            BLOCK(0x8006A308, 8);
            if (apply_drag() < 0) goto stop;
            BLOCK(0x8006A328, 2);
        } else {
            BLOCK(0x8006A330, 10);
            if (apply_drag() < least_speed) goto stop;
        }
        BLOCK(0x8006A358, 4);
        result = 0;
        if (self->event()) {
        stop:
            BLOCK(0x8006A368, 5);
            result = self->sub_state() + 1;
            self->speed() = 0;
            self->flags() = final_flags;
            self->sub_state() = result;
        }
        JOIN(0x8006A37C, 2);
        return ret();
    }
}

/// Counts down the event that the caller names, and withdraws it when its time is up.
Answer expire_event() {
    constexpr Int timed_event{a2}, event_frames{a3};

    SECTION(0x8006B2D8) {
        if (self->event() != timed_event) return done();
        BLOCK(0x8006B2D8, 7);
        if (--self->countdown_42() == 0) {
            BLOCK(0x8006B2F4, 2);
            self->event() = 0;
            self->countdown_42() = event_frames;
        }
        return done();
    }
}

/// Slows the actor and turns it, until it runs out of speed or is spent. Answers the spin that it then takes.
Answer spin_to_stop() {
    constexpr Int aim{v1}, spin{v0};

    ROUTINE(0x8006B2A4, 13) {
        apply_drag();
        flight->spin() -= spin_step;
        RUN(0x8006B2D8, 0x8006B2F4, expire_event());
        JOIN(0x8006B2FC, 4);
        IF (self->speed() >= 0, AND(0x8006B30C, 5, self->event() < spent)) {
            v0 = spent;
            return leave(fly_on);
        }
        BLOCK(0x8006B320, 12);
        self->event() = spent;
        self->speed() = 0;
        self->step() = 0;
        ++self->sub_state();
        aim = self->direction() >> 1 & 3;
        PASS(0x8006B350, 2, aim != first_oblique);
        PASS(0x8006B358, 2, aim > first_oblique);
        PASS(0x8006B360, 2, aim > second_oblique);
        SELECT(aim)
        WHEN(first_oblique) {
            BLOCK(0x8006B368, 2);
            spin = first_oblique_spin;
        }
        WHEN(second_oblique) {
            BLOCK(0x8006B370, 2);
            spin = second_oblique_spin;
        }
        else {
            BLOCK(0x8006B378, 3);
            return ret(flight->spin() = level_spin);
        }
        BLOCK(0x8006B384, 2);
        flight->spin() = spin;
        return ret();
    }
}

struct Displaced : Record {
    FIELD(s32, offset, 0x34)
};

/// Takes one step off an offset, and stops it at zero. Answers where the whole step led.
Answer settle_offset() {
    constexpr Ref<Displaced> record{a0};
    constexpr Int offset{v0};

    ROUTINE(0x8006E0B4, 4) {
        offset = record->offset();
        if (offset > 0) {
            BLOCK(0x8006E0C4, 3);
            record->offset() = offset -= settling_step;
            if (offset <= 0) {
                BLOCK(0x8006E0D0, 2);
                record->offset() = 0;
                return ret();
            }
        } else {
            BLOCK(0x8006E0D8, 3);
            record->offset() = offset += settling_step;
            if (offset >= 0) {
                BLOCK(0x8006E0E4, 1);
                record->offset() = 0;
            }
        }
        JOIN(0x8006E0E8, 2);
        return ret();
    }
}

}  // namespace

BODY(resident, func_8006A2F8, slow_to_stop());
BODY(resident, func_8006B2A4, spin_to_stop());
BODY(resident, func_8006E0B4, settle_offset());
