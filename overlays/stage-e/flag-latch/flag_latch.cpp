// The flag latch: a stage object that obtains a record from resident_8007E038 when its flag byte +0x29 is found set,
// keeps it, and raises the record's state byte to 2 on the first frame that finds the flag clear. The flag is cleared
// at the set-up and on every frame of the watch state.
#include "game/game.h"

namespace stage_e::flag_latch {
namespace {

enum State : u8 { setting_up, watching, idle, parked };
enum WatchPhase : u8 { waiting_for_flag, holding };

struct FlagLatch : Actor {
    FIELD(u8, watch_phase, 0x05)
    FIELD(Ptr<Actor>, held, 0x14)  // the record from resident_8007E038, 0 when none was given
};

constexpr s32 request_a0 = 74, request_a1 = 2;  // of resident_8007E038
constexpr u8 raised_state = 2;                  // the held record's state byte once the flag is found clear

/// The latch's behaviour routine.
Answer flag_latch_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FlagLatch> self{s0};
    constexpr Int state{v1}, phase{v1}, below_two{v0};
    constexpr Ref<Actor> held{v1};

    ROUTINE(0x8012B324, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        below_two = u32(state) < idle;
        if (state == watching) goto watch;
        BLOCK(0x8012B348, 2);
        if (below_two == 0) goto later_states;
        BLOCK(0x8012B350, 2);
        if (state == setting_up) goto set_up;
        BLOCK(0x8012B358, 2);
        goto leave;
    later_states:
        BLOCK(0x8012B360, 3);
        v0 = parked;
        if (state == parked) goto call_8007A624;
        BLOCK(0x8012B36C, 2);
        goto leave;
    set_up:
        BLOCK(0x8012B374, 17);
        self->extents(0) = 200;
        self->extents(1) = 400;
        self->byte_08() = 0;
        self->byte_09() = 0;
        self->kind_active_byte() = 1;
        self->byte_0B() = 0;
        self->flag_29() = 0;
        self->extents(2) = 500;
        self->extents(3) = 500;
        self->main_state() = u8(state) + 1;
        goto leave;
    watch:
        BLOCK(0x8012B3B8, 4);
        phase = self->watch_phase();
        if (phase != waiting_for_flag) goto test_holding;
        BLOCK(0x8012B3C8, 4);
        if (self->flag_29() == 0) goto tail;
        BLOCK(0x8012B3D8, 5);
        CALL(resident_8007E038(request_a0, request_a1), 0x8012B3EC, 3);
        self->held() = v0;
        if (v0 == 0) goto tail;
        BLOCK(0x8012B3F8, 4);
        self->watch_phase() = self->watch_phase() + 1;
        goto tail;
    test_holding:
        BLOCK(0x8012B408, 2);
        if (phase != holding) goto tail;
        BLOCK(0x8012B410, 3);
        if (self->flag_29() != 0) goto tail;
        BLOCK(0x8012B41C, 6);
        held = self->held();
        if (u32(u8(held->main_state())) >= raised_state) goto phase_to_0;
        BLOCK(0x8012B434, 1);
        held->main_state() = raised_state;
    phase_to_0:
        JOIN(0x8012B438, 1);
        self->watch_phase() = waiting_for_flag;
    tail:
        JOIN(0x8012B43C, 2);
        CALL(resident_8007778C(self), 0x8012B444, 2);
        self->flag_29() = 0;
        goto leave;
    call_8007A624:
        BLOCK(0x8012B44C, 2);
        CALL(resident_8007A624(self), 0x8012B454);
    leave:
        BLOCK(0x8012B454, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::flag_latch

BODY(stage_e, func_8012B324, stage_e::flag_latch::flag_latch_behaviour());
