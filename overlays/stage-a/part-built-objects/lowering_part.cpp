// The run block that lowers half +0x02 of part 4 once a flag is seen, then runs one of the six steps.
#include "overlays/stage-a/part-built-objects/part_built_object.h"

using namespace part_built_objects;

namespace {

constexpr int lowering_step = 4;
constexpr Table<u32> steps{0x80109DEC};

constexpr Ref<PartBuiltObject> self{s0};

void lower_part_4() {
    switch (u8(self->sub_state())) {
        case awaiting_flag:
            if (!(progress_800BFA3F & lowering_bit)) break;
            self->part_4()->half_02() -= lowering_step;
            self->sub_state() = lowering;
            break;
        case lowering:
            if ((self->part_4()->half_02() -= lowering_step) >= lowering_limit) break;
            self->part_4()->half_02() = lowering_limit;
            self->sub_state() = sub_state_10;
            break;
    }
}

/// While the main actor's byte +0x181 is nonzero, +0xBF is 0 and part 1's half +0x0A is cleared after the step.
Answer lowering_part() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80125D88, 18) {
        frame.open();
        self = a0;
        lower_part_4();
        BLOCK(0x80125E34, 12);
        self->byte_BF() = !main_actor->byte_181();
        RUN(0x80125E68, 0x80125F3C, dispatch_step(self, steps));
        if (main_actor->byte_181()) {
            BLOCK(0x80125F50, 3);
            self->part_1()->half_0A() = 0;
        }
        JOIN(0x80125F5C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80125D88, lowering_part());
