// A point that is thrown up and bounces to rest, each arc lower than the last.
#include "game/game.h"

namespace {

struct BounceRecord : Record {
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, x_speed, 0x10)
    FIELD(s16, y_speed, 0x12)  // in sixteenths
    FIELD(u8, landings, 0x3E)  // the launch counts as one
    FIELD(u8, keeps_owner, 0x3F)
};

struct Arc {
    int gravity, floor, rebound;
};

constexpr Arc first_arc{32, 257, -192}, second_arc{24, 193, -128}, last_arc{16, 129, 0};
constexpr int launch_speed = -256, least_drift = 5;

constexpr Ref<BounceRecord> point{a1};

/// Moves the point by one frame. Answers whether it is still above the floor.
bool fly(Arc arc) {
    const s16 x = point->x(), x_speed = point->x_speed(), y_speed = point->y_speed(), y = point->y();
    point->x() = x + x_speed;
    point->y_speed() += arc.gravity;
    return (point->y() = y + (y_speed >> 4)) < arc.floor;
}

/// The launch, the three arcs and the end, which share their exits. The resident program picks one by the count of
/// landings; only the launch leads on to another. An arc answers 1 in the air and the new count on landing.
Answer bounce() {
    constexpr Int x{a0}, drift{a2}, airborne{v0}, landings{v0}, rebound{v1};
    constexpr Ref<Actor> owner{a0};

    ROUTINE(0x8003A614, 7) {
        landings = point->landings();
        x = point->x();
        point->landings() = landings + 1;
        if (x < 0) {
            BLOCK(0x8003A630, 8);
            drift = divide_by<3>(x) - least_drift;
        } else {
            BLOCK(0x8003A650, 7);
            drift = divide_by<3>(x) + least_drift;
        }
        JOIN(0x8003A66C, 20);
        point->x_speed() = drift;
        point->y_speed() = launch_speed;

        ENTRY(0x8003A678, 17);
        if ((airborne = fly(first_arc))) goto finish;
        BLOCK(0x8003A6BC, 2);
        landings = point->landings();
        rebound = first_arc.rebound;
    bounce_up:
        JOIN(0x8003A6C4, 2);
        point->y_speed() = rebound;
        ++landings;
    store_landings:
        JOIN(0x8003A6CC, 2);
        point->landings() = landings;
        return ret();

        BLOCK(0x8003A6D4, 17);
        if ((airborne = fly(second_arc))) goto finish;
        BLOCK(0x8003A718, 3);
        landings = point->landings();
        rebound = second_arc.rebound;
        goto bounce_up;

        BLOCK(0x8003A724, 17);
        if ((airborne = fly(last_arc))) goto finish;
        BLOCK(0x8003A768, 3);
        landings = point->landings() + 1;
        goto store_landings;

        BLOCK(0x8003A774, 4);
        v0 = Life::state_2;
        if (!point->keeps_owner()) {
            BLOCK(0x8003A784, 1);
            owner->main_state() = Life::state_2;
        }
    finish:
        JOIN(0x8003A788, 2);
        return ret();
    }
}

}  // namespace

BODY(resident, func_8003A614, bounce());
