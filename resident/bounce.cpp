// A point that moves under gravity, rebounds when it reaches a floor value and counts its landings.
#include "game/game.h"

namespace {

struct BounceRecord : Record {
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, x_speed, 0x10)
    FIELD(s16, y_speed, 0x12)       // in sixteenths
    FIELD(u8, landing_count, 0x3E)  // the launch counts as one
    FIELD(u8, flag, 0x3F)           // read by the flag test
};

/// The record in a0, whose state byte the flag test may set.
struct FlagTestRecord : Record {
    FIELD(u8, state_byte, 0x04)
};

struct StepValues {
    int gravity, floor, rebound;
};

constexpr StepValues gravity_32_step{32, 257, -192}, gravity_24_step{24, 193, -128}, gravity_16_step{16, 129, 0};
constexpr int launch_y_speed = -256, x_speed_offset = 5, flag_test_value = 2;

constexpr Ref<BounceRecord> point{a1};

/// Moves the point by one step. Answers whether its new y is less than the floor value.
bool take_step(StepValues step) {
    const s16 x = point->x(), x_speed = point->x_speed(), y_speed = point->y_speed(), y = point->y();
    point->x() = x + x_speed;
    point->y_speed() += step.gravity;
    return (point->y() = y + (y_speed >> 4)) < step.floor;
}

/// The launch, the three steps and the flag test, which share their exits; only the launch leads on to another. A step
/// answers 1 while the new y is below the floor value and the new landing count on a landing.
Answer bounce() {
    constexpr Int x{a0}, x_speed{a2}, below_floor{v0}, landing_count{v0}, rebound{v1};
    constexpr Ref<FlagTestRecord> record_a0{a0};

    ROUTINE(0x8003A614, 7) {
        landing_count = point->landing_count();
        x = point->x();
        point->landing_count() = landing_count + 1;
        if (x < 0) {
            BLOCK(0x8003A630, 8);
            x_speed = divide_by<3>(x) - x_speed_offset;
        } else {
            BLOCK(0x8003A650, 7);
            x_speed = divide_by<3>(x) + x_speed_offset;
        }
        JOIN(0x8003A66C, 20);
        point->x_speed() = x_speed;
        point->y_speed() = launch_y_speed;

        ENTRY(0x8003A678, 17);
        if ((below_floor = take_step(gravity_32_step))) goto finish;
        BLOCK(0x8003A6BC, 2);
        landing_count = point->landing_count();
        rebound = gravity_32_step.rebound;
    landing:
        JOIN(0x8003A6C4, 2);
        point->y_speed() = rebound;
        ++landing_count;
    store_count:
        JOIN(0x8003A6CC, 2);
        point->landing_count() = landing_count;
        return ret();

        BLOCK(0x8003A6D4, 17);
        if ((below_floor = take_step(gravity_24_step))) goto finish;
        BLOCK(0x8003A718, 3);
        landing_count = point->landing_count();
        rebound = gravity_24_step.rebound;
        goto landing;

        BLOCK(0x8003A724, 17);
        if ((below_floor = take_step(gravity_16_step))) goto finish;
        BLOCK(0x8003A768, 3);
        landing_count = point->landing_count() + 1;
        goto store_count;

        BLOCK(0x8003A774, 4);
        v0 = flag_test_value;
        if (!point->flag()) {
            BLOCK(0x8003A784, 1);
            record_a0->state_byte() = flag_test_value;
        }
    finish:
        JOIN(0x8003A788, 2);
        return ret();
    }
}

}  // namespace

BODY(resident, func_8003A614, bounce());
