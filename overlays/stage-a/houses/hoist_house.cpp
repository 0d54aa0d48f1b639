// The step of a house in which a scene sends a hoist up.
#include "overlays/stage-a/houses/house.h"

using namespace houses;

namespace {

constexpr int hoist_speed = 4;
constexpr Table<u32> steps_80109DEC{0x80109DEC};

constexpr Ref<House> self{s0};

void move_hoist() {
    switch (u8(self->hoist_state())) {
        case hoist_down:
            if (!(progress_800BFA3F & hoist_due)) break;
            self->hoist()->offset_y() -= hoist_speed;
            self->hoist_state() = hoist_rising;
            break;
        case hoist_rising:
            if ((self->hoist()->offset_y() -= hoist_speed) >= hoist_top) break;
            self->hoist()->offset_y() = hoist_top;
            self->hoist_state() = hoist_up;
            break;
    }
}

/// While main_actor +0x181 is set, parts_made is clear and part 1's heading is held at 0.
Answer hoist_house() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80125D88, 18) {
        frame.open();
        self = a0;
        move_hoist();
        BLOCK(0x80125E34, 12);
        self->parts_made() = !main_actor->flag_181();
        RUN(0x80125E68, 0x80125F3C, step_dispatch(self, steps_80109DEC));
        if (main_actor->flag_181()) {
            BLOCK(0x80125F50, 3);
            self->part_1()->heading() = 0;
        }
        JOIN(0x80125F5C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80125D88, hoist_house());
