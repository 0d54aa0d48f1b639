// The record set-up of stage G's object set: it runs the record spawner, takes its heading from scratchpad byte
// 0x1F800236 and progress byte 0x800BF871, changes its object state to (2, 0), and installs follow_parent in the record
// that resident_8003315C answers, if any.
#include "game/actor_set.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_g::object_set_up {
namespace {

/// With scratch_1F800236 at 5 the heading follows progress_800BF871; otherwise progress_800BF871 at 8 sets
/// object_gate_byte to 2 and the main state to 4.
constexpr u8 byte_236_value_5 = 5, byte_871_value_1 = 1, byte_871_value_8 = 8;
constexpr u16 heading_3072 = 3072, heading_1024 = 1024, heading_2048 = 2048;
constexpr u8 main_state_4 = ActorSetMode::main_state_4;
constexpr s32 object_state = 2, object_state_a2 = 0;

constexpr Routine spawn_link_request_actor{0x8010A6E8};  // the record set-up's "spawner"
constexpr Routine follow_parent{0x8010CFAC};

Answer set_up_record() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> returned{v1};
    constexpr Var<u16> heading{v0};
    constexpr Int byte_236{v1};

    ROUTINE(0x8010F9E4, 5) {
        frame.open();
        self = a0;
        CALL(spawn_link_request_actor(), 0x8010F9F8, 7);
        self->byte_01() = 1;
        byte_236 = scratch_1F800236;
        self->surface_code() = 0;
        if (byte_236 != byte_236_value_5) goto byte_236_not_5;
        BLOCK(0x8010FA14, 5);
        if (progress_800BF871 == byte_871_value_1) goto at_0x8010FA5C;
        BLOCK(0x8010FA28, 2);
        heading = heading_1024;
        goto store_heading;
    byte_236_not_5:
        BLOCK(0x8010FA30, 5);
        if (progress_800BF871 != byte_871_value_8) goto at_0x8010FA5C;
        BLOCK(0x8010FA44, 6);
        object_gate_byte = object_gate_2;
        self->main_state() = main_state_4;
        heading = heading_2048;
        self->heading() = s16(heading);
        goto change_state;
        BLOCK(0x8010FA5C, 1);
        heading = heading_3072;
    store_heading:
        JOIN(0x8010FA60, 1);
        self->heading() = s16(heading);
    change_state:
        JOIN(0x8010FA64, 6);
        self->cleared_58() = 0;
        self->half_172() = 0;
        CALL(resident_object_change_state(self, object_state, object_state_a2), 0x8010FA7C, 2);
        CALL(resident_8003315C(self), 0x8010FA84, 3);
        returned = v0;
        if (word(returned) == 0) goto finish;
        BLOCK(0x8010FA90, 2);
        returned->behaviour() = follow_parent;
    finish:
        JOIN(0x8010FA98, 6);
        v0 = scratchpad;
        frame.reload(2);  // ra and s0 come back before the scratch half is cleared
        scratch_1F8001C6 = 0;
        return frame.ret_from(2);
    }
}

}  // namespace
}  // namespace stage_g::object_set_up

BODY(stage_g, func_8010F9E4, stage_g::object_set_up::set_up_record());
