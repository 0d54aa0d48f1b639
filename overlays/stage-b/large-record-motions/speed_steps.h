// The steps that the record routines which move a record by its speed share.
#pragma once

#include "overlays/stage-b/large-record-motions/motions.h"

namespace stage_b_motions {

inline constexpr int speed_limit = 9216;

/// A speed on its way from one block to the next, and the size of one that `slow_by` has reduced.
inline constexpr Int new_speed{v0}, slowed_speed{a0};

inline Call call_130() { return resident_80074590(130, 0, 0); }

inline void clear_bytes_145_146(Ptr<MainActor> self) {
    self->byte_145() = 0;
    self->byte_146() = 0;
}

/// Calls resident_80074590 with 131 on every 13th run. Blocks 4, 1: RUN(first, first + 0x10, ...).
inline Answer repeat_call_131(Ref<MainActor> self) {
    constexpr int call_131 = 131, count_12 = 12;

    SECTION(0) {
        if (self->call_counter()++ >= count_12) {
            BLOCK(0x00, 4);
            CALL(resident_80074590(call_131, 0, 0), 0x10, 1);
            self->call_counter() = 0;
        }
        return done();
    }
}

/// Blocks 2, 2, `count`: RUN(first, first + 0x10, ...).
inline Answer motion_calls(Ref<MainActor> self, s32 mode, int count) {
    SECTION(0) {
        CALL(resident_80056B48(self, mode), 0x00, 2);
        CALL(resident_80055D5C(self), 0x08, 2);
        CALL(resident_80076D68(self), 0x10, count);
        return done();
    }
}

struct StartSpeeds {
    s32 with_input, at_zero_speed, change;
};

/// Leaves it in new_speed: by the sign of the input +0x142 while it is nonzero, and else by the speed and the direction
/// flag. RUN(first, first + 0x48, ...). The caller has read the input into v0 before the stores that precede the
/// choice. With no input the speed is read twice, signed for the tests and unsigned for the new one.
inline Answer choose_start_speed(Ref<MainActor> self, StartSpeeds speeds) {
    constexpr Int input{v0}, speed{v1};

    SECTION(0) {
        if (input != 0) {
            BLOCK(0x40, 2);
            if (input > 0) return new_speed = speeds.with_input, done();
            BLOCK(0x48, 1);
            new_speed = -speeds.with_input;
        } else IF (AT(0x00, 4, (speed = self->speed(), new_speed = u16(self->speed()), speed == 0))) {
            BLOCK(0x10, 4);
            if (self->direction_flag()) return new_speed = -speeds.at_zero_speed, done();
            BLOCK(0x20, 2);
            new_speed = speeds.at_zero_speed;
        } else IF (AT(0x28, 2, speed > 0)) {
            BLOCK(0x30, 2);
            new_speed = new_speed + speeds.change;
        } else {
            BLOCK(0x38, 2);
            new_speed = new_speed - speeds.change;
        }
        return done();
    }
}

/// Blocks 2, 1: RUN(first, first + 8, ...).
inline Answer direction_flag_from_speed(Ref<MainActor> self) {
    SECTION(0) {
        if (self->speed() >= 0) {
            BLOCK(0x00, 2);
            self->direction_flag() = 0;
        } else {
            BLOCK(0x08, 1);
            self->direction_flag() = 1;
        }
        return done();
    }
}

/// Blocks 2, 2, 1: RUN(first, first + 0x10, ...).
inline Answer limit_speed(Ref<MainActor> self) {
    constexpr Int speed{v1};

    SECTION(0) {
        if ((speed = self->speed()) > speed_limit) {
            BLOCK(0x00, 2);
            new_speed = speed_limit;
        } else {
            BLOCK(0x08, 2);
            if (speed >= -speed_limit) return done();
            new_speed = -speed_limit;
        }
        BLOCK(0x10, 1);
        self->speed() = new_speed;
        return done();
    }
}

/// Leaves the speed's size less `amount` in slowed_speed, and answers whether it is to be stored as a negative one:
/// the direction flag decides that, not the old speed. RUN(first, first + 0x38, ...).
inline Answer slow_by(Ref<MainActor> self, s32 amount) {
    constexpr Int speed{v1};

    SECTION(0) {
        BLOCK(0x00, 4);
        speed = self->speed();
        PASS(0x10, 1, speed < 0);
        JOIN(0x14, 3);
        if ((slowed_speed = abs(speed)) != 0) {
            BLOCK(0x20, 5);
            if (s16(slowed_speed -= amount) <= 0) {
                BLOCK(0x34, 1);
                slowed_speed = 0;
            }
        }
        JOIN(0x38, 4);
        return done(self->direction_flag() != 0);
    }
}

/// After resident_8005314C, a +0x144 below 2 is cleared. Blocks 5, 1: RUN(first, first + 0x14, ...).
inline Answer after_resident_8005314C(Ref<MainActor> self) {
    SECTION(0) {
        CALL(resident_8005314C(self), 0x00, 5);
        if (self->byte_144() < 2) {
            BLOCK(0x14, 1);
            self->byte_144() = 0;
        }
        return done();
    }
}

}  // namespace stage_b_motions
