// The copy of an object's two values to progress byte 0x800BF818 and scratchpad half 0x1F8001C6, after which it reports
// done at once, or, when bit 0 of its +0x74 asks for it, after sixteen more calls. Its code jumps between three bodies
// and a second build of the shared tail; it is still one routine.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-g/objects.h"

namespace stage_g::copy_and_wait {
namespace {

struct WaitingObject : Actor {
    FIELD(u16, wait_countdown, 0x72)
    FIELD(u16, half_74, 0x74)  // bit 0: wait before reporting done
    FIELD(u8, byte_74, 0x74)   // the low byte, which goes to progress_800BF818
    FIELD(u16, half_76, 0x76)  // copied to scratch_1F8001C6
};

/// Values of Actor::routine_state.
enum : u8 { first_call, waiting };

constexpr u16 wait_bit = 0x0001, wait_calls = 16;

/// a0: the object. 1 once it is done, else 0.
Answer copy_and_wait() {
    constexpr Ref<WaitingObject> self{a1};
    constexpr Int state{v1}, low_byte{v1}, countdown{v1};

    ROUTINE(0x80126C94, 5) {
        self = a0;
        state = self->routine_state();
        v0 = 1;
        if (state == first_call) goto copy;
        BLOCK(0x80126CA8, 2);
        v0 = 0;
        if (state == waiting) goto count_down;
        BLOCK(0x80126CB0, 2);
        goto leave;

    copy:
        BLOCK(0x80126CB8, 9);
        low_byte = self->byte_74();
        progress_800BF818 = u8(low_byte);
        a0 = self->half_76();
        v0 = self->half_74() & wait_bit;
        scratch_1F8001C6 = u16(a0);
        if (v0 != 0) goto start_wait;
        BLOCK(0x80126CDC, 2);
        return ret(1);

    start_wait:
        BLOCK(0x80126CE4, 6);
        v0 = self->routine_state();
        self->wait_countdown() = wait_calls;
        self->routine_state() = u8(v0 + 1);
        goto not_yet;

    count_down:
        BLOCK(0x80126CFC, 7);
        countdown = u16(self->wait_countdown()) - 1;
        self->wait_countdown() = u16(countdown);
        v0 = 1;
        if (u16(countdown) == 0) goto leave;
    not_yet:
        BLOCK(0x80126D18, 1);
        v0 = 0;
    leave:
        JOIN(0x80126D1C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::copy_and_wait

BODY(stage_g, func_80126C94, stage_g::copy_and_wait::copy_and_wait());
