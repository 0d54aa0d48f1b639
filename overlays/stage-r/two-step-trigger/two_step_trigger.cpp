// The two-step trigger: a two-step sequence on a record, one step per call. Step 0 hands resident_8006E1C0 the
// record's byte +3 with bit 7 set; step 1, on every call, copies ref_position into main_actor's position block at
// +0x188, hands that block to resident_8006E3F4 and asks resident_8006CEC4 about a fixed target point; the call on
// which that routine answers nonzero answers 1. What the numbers, the block and 224 mean lies with the resident
// routines.
#include "game/camera.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_r::two_step_trigger {
namespace {

/// Values of the record's step_byte (+0x78); any other value makes the routine do nothing.
enum Step : u8 { start, wait };

/// Set in the number that goes to resident_8006E1C0.
constexpr u8 bit_7 = 0x80;

struct TriggerRecord : Actor {
    FIELD(u8, number, 0x03)  // handed to resident_8006E1C0 with bit 7 set
};

/// The target point's integer halves, and the third argument that goes with it to resident_8006CEC4.
constexpr s16 target_x = 4355, target_y = -8707, target_z = 4407;
constexpr s32 target_argument = 224;
/// What main_actor +0x1EE receives on the call on which the target test succeeds.
constexpr u8 value_1EE_on_success = 3;

/// a0: the record; a1 to a3 go on unread to resident_8006E1C0. 1 on the call on which the target test succeeds, else
/// 0.
Answer two_step_trigger() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Ref<TriggerRecord> self{s0};
    constexpr Ref<Record800E8008> block{s1};  // main_actor +0x188; the position of that block is main_actor +0x190
    constexpr Int step{v1};
    constexpr Var<u16> half{v0}, z_half{a2};
    constexpr LocalRecord<Position> target{16};

    ROUTINE(0x8010C23C, 10) {
        frame.open();
        self = a0;
        block = record_800E8008;
        step = self->step_byte();
        if (step == wait) goto wait_step;
        BLOCK(0x8010C264, 3);
        if (s32(step) > wait) goto answer_0;
        BLOCK(0x8010C270, 2);
        if (step != start) goto answer_0;
        BLOCK(0x8010C278, 3);
        CALL(resident_8006E1C0(u8(self->number() | bit_7)), 0x8010C284, 5);
        self->step_byte() = self->step_byte() + 1;
        goto answer_0;

    wait_step:
        BLOCK(0x8010C298, 12);
        half = ref_position->x();
        block->position()->x() = half;
        half = ref_position->y();
        block->position()->y() = half;
        z_half = ref_position->z();
        block->position()->z() = z_half;
        CALL(resident_8006E3F4(block, block->position(), z_half), 0x8010C2C8, 11);
        // Only the integer halves: the fractional halves keep whatever the stack held.
        target->x() = target_x;
        target->y() = target_y;
        target->z() = target_z;
        CALL(resident_8006CEC4(scratch_point, target, target_argument), 0x8010C2F4, 2);
        if (v0 == 0) goto answer_0;
        BLOCK(0x8010C2FC, 3);
        block->byte_66() = value_1EE_on_success;  // main_actor +0x1EE
        v0 = 1;
        goto back;

    answer_0:
        BLOCK(0x8010C308, 1);
        v0 = 0;
    back:
        JOIN(0x8010C30C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::two_step_trigger

BODY(stage_r, func_8010C23C, stage_r::two_step_trigger::two_step_trigger());
