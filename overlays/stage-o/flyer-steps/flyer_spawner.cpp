// The flyer spawner: one new flyer at a given record's position, while fewer than four are alive. The flyer's own
// set-up gives it the rest.
#include "game/services.h"
#include "game/stage-o/routines.h"

namespace stage_o::flyer_steps {
namespace {

constexpr s32 flyer_alloc_a1 = 3, flyer_alloc_a2 = 2, flyer_alloc_a3 = 64;
constexpr s32 resident_8003116C_a0 = 0xD00, resident_8003116C_a2 = -10;
constexpr s32 resident_80074590_a0 = 0x8B;

/// a0 the record to spawn at. Answers 1 when a flyer was made, else 0.
Answer spawn_flyer() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> given_record{s0}, flyer{v0};
    constexpr Int scratchpad_base{s1}, live{v0};

    ROUTINE(0x80117AC8, 9) {
        frame.open(1);
        scratchpad_base = scratchpad;
        live = flyer_count;
        frame.save_from(1, 1);
        given_record = a0;
        frame.save_from(2);
        if (u32(live) < flyer_limit) {
            BLOCK(0x80117AEC, 5);
            CALL(resident_actor_alloc(given_record, flyer_alloc_a1, flyer_alloc_a2, flyer_alloc_a3), 0x80117B00, 3);
            if (flyer != 0) goto made;
        }
        BLOCK(0x80117B0C, 2);
        v0 = 0;
        goto finish;

    made:
        BLOCK(0x80117B14, 15);
        flyer->behaviour() = flyer_behaviour;
        flyer->x() = given_record->x();
        flyer->y() = given_record->y();
        flyer->z() = given_record->z();
        flyer->byte_2A() = given_record->byte_2A();
        CALL(resident_8003116C(resident_8003116C_a0, flyer + 0x2C, resident_8003116C_a2), 0x80117B50, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80117B60, 4);
        flyer_count = flyer_count + 1;  // read afresh, after both calls
        v0 = 1;
    finish:
        JOIN(0x80117B70, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::flyer_steps

BODY(stage_o, func_80117AC8, stage_o::flyer_steps::spawn_flyer());
