// A movement script of five steps: the actor climbs slowly, is launched on a ballistic jump toward a fixed landing
// point, lands on it, and climbs back to the middle level, where it rests.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

struct JumpingActor : Actor {
    FIELD(s16, speed_factor, 0x44)  // horizontal
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, acceleration, 0x50)  // vertical
};

constexpr int step_count = 5, bit_0x10 = 0x10;  // in progress_800BFA3F
constexpr int launch_y = -4080, middle_y = -3668, landing_y = -3468, landing_x = 11883, landing_z = 5992;
constexpr int climb_speed = 4, launch_speed_factor = 3072, speed_limit = 10240, launch_vertical_speed = -10240,
              acceleration = 416, least_climb = 16;
constexpr int launch_argument = 11, landing_argument = 0, value_2314 = 2314, y_offset = 70;
constexpr Table<u32> steps{0x8010A0D8};

constexpr Ref<JumpingActor> self{s0};

/// Calls resident_80074590 and, with the y offset 70, resident_800312D4, and moves on a step. Starts with a call:
/// RUN(first, first + 0x1C, ...).
Answer calls_and_advance(int first, int second, int last_count) {
    SECTION(0) {
        CALL(resident_80074590(first, second, 0), 0x00, 7);
        self->y() += y_offset;
        CALL(resident_800312D4(value_2314, self->position(), -10), 0x1C, last_count);
        self->y() -= y_offset;
        ++self->script_step();
        return done();
    }
}

Answer launch() {
    constexpr Int angle{v0}, cosine{v0}, sine{v0};

    SECTION(0x80130930) {
        BLOCK(0x80130930, 10);
        a0 = s16(landing_z - self->z());  // z before x
        a1 = s16(landing_x - self->x());
        CALL(resident_atan2(a0, a1), 0x80130958, 5);
        CALL(resident_cos(self->heading() = -angle), 0x8013096C, 4);
        self->direction_x() = cosine >> 4;
        CALL(resident_sin(self->heading()), 0x8013097C, 15);
        self->direction_z() = -sine >> 4;
        self->vertical_speed() = launch_vertical_speed;
        self->acceleration() = acceleration;
        self->speed_factor() = launch_speed_factor;
        self->y() = launch_y;
        CALL(resident_80041718(self, launch_argument, 8), 0x801309B8, 4);
        RUN(0x801309C8, 0x801309E4, calls_and_advance(2, 3, 7));
        return done();
    }
}

Answer flight() {
    SECTION(0x80130AA0) {
        {
            // Each direction before the speed factor that it is multiplied by.
            const s16 along_x = self->direction_x();
            self->fine_x() += mul(along_x, self->speed_factor());
            const s16 along_z = self->direction_z();
            self->fine_z() += mul(along_z, self->speed_factor());
        }
        if (self->x() <= landing_x) {
            BLOCK(0x80130AA0, 4);
            self->x() = landing_x;
            self->z() = landing_z;
        }
        JOIN(0x80130AB0, 10);
        if ((self->vertical_speed() += self->acceleration()) >= speed_limit) {
            BLOCK(0x80130AD8, 1);
            self->vertical_speed() = speed_limit;
        }
        JOIN(0x80130ADC, 10);
        self->fine_y() += self->vertical_speed() << 8;
        if (self->y() < landing_y) return done();
        BLOCK(0x80130B04, 10);
        place(self, landing_x, landing_y, landing_z);
        CALL(resident_80041718(self, landing_argument, 8), 0x80130B2C, 5);
        ++self->script_step();
        return done();
    }
}

/// Answers whether it has reached the middle level.
Answer climb_to_rest() {
    constexpr Int d{v1}, height{v0};  // the height is read once

    SECTION(0x80130B64) {
        height = u16(self->y());
        d = s16(middle_y - height) >> 4;
        if (d > -least_climb) {
            BLOCK(0x80130B64, 2);
            d = -least_climb;
        }
        JOIN(0x80130B6C, 6);
        self->y() = height + d;
        if (s16(height + d) > middle_y) return done(false);
        BLOCK(0x80130B84, 2);
        self->y() = middle_y;
        return done(true);
    }
}

Answer scripted_jump() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int s{v1};

    ROUTINE(0x801308B0, 9) {
        frame.open();
        self = a0;
        s = self->script_step();
        if (s >= step_count) goto not_yet;
        BLOCK(0x801308D4, 7);
        JUMP(steps[s])
        CASE(0x801308F0, 16) {  // step 0 runs step 1's block in the same call
            self->byte_47() = 0;
            progress_800BFA3F |= bit_0x10;
            ENTRY(0x8013090C, 9);
            if ((self->y() -= climb_speed) <= launch_y) RUN(0x80130930, 0x801309E4, launch());
        }
        ALSO(0x8013090C);
        CASE(0x80130A00, 5) {  // flight until the middle level
            if (self->y() >= middle_y) {
                BLOCK(0x80130A14, 3);
                RUN(0x80130A20, 0x80130A3C, calls_and_advance(7, 2, 6));
            }
            JOIN(0x80130A54, 19);
            RUN(0x80130AA0, 0x80130B2C, flight());
        }
        ALSO(0x80130A54);
        CASE(0x80130B40, 9) {
            RUN(0x80130B64, 0x80130B84, climb_to_rest());
            v0 = answer_1;
            if (passed()) goto finish;
        }
        END_JUMP
    not_yet:
        BLOCK(0x80130B8C, 1);
        v0 = answer_0;
    finish:
        JOIN(0x80130B90, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801308B0, scripted_jump());
