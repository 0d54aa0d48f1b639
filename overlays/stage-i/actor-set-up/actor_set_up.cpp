// The set-up of one of stage I's actors: it turns to heading 0xC00 (three quarters of a turn) and, by the progress byte
// 0x800BF871, either runs a spawner, gives the record that the resident program hands it a behaviour and takes an
// object state, or sets object_gate_byte to 2, creates a companion record and takes its state itself.
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"

namespace stage_i::actor_set_up {
namespace {

/// The actor that the routine prepares.
struct SetUpActor : Actor {
    FIELD(u16, half_6A, 0x6A)
    FIELD(s16, half_140, 0x140)
    FIELD(s16, half_15E, 0x15E)
    FIELD(u16, half_172, 0x172)
};

constexpr u16 start_heading = 0xC00;           // the heading and +0x140
constexpr u8 from_4 = 4;                       // of progress_800BF871: object_gate_byte 2 and a companion record
constexpr u16 byte_871_4_view_offset = 0x320;  // view_y_offset while progress_800BF871 is 4, 0 above it
constexpr u16 from_4_value_15E = 0x3C00;       // +0x15E, on the branch for 4 and above
/// object_gate_byte, the state byte and, above 4, the cue byte.
constexpr u8 value_2 = 2;
constexpr int object_state = 2;
constexpr s32 raise = 70;

/// Spawners of stage I: one that ignores its argument, and the carrier's (actor).
constexpr Routine spawn_link_request_actor{0x80109788}, spawn_carrier{0x80112F34};
/// The overlay routine that the record handed over by the resident program takes as its behaviour.
constexpr Routine follow_parent{0x8010DE18};

Answer set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetUpActor> self{s0};
    constexpr Int value{v0}, byte_871{v1};
    constexpr Ref<Actor> handed{v1};  // the record that the resident program hands over, or 0

    ROUTINE(0x8010F544, 19) {
        frame.open(1);
        self = a0;
        value = 1;
        frame.save_from(1);
        self->byte_01() = value;
        value = start_heading;
        self->heading() = value;
        self->half_140() = value;
        value = progress_page;
        a0 = area_number.address;
        self->half_6A() = 0;
        self->half_58() = 0;
        self->half_172() = 0;
        byte_871 = progress_800BF871;
        value = u32(byte_871) < from_4;
        {
            const bool from_4_on = value == 0;
            value = 0x1F800000;
            if (from_4_on) goto branch_from_4;
        }

        BLOCK(0x8010F590, 2);
        CALL(spawn_link_request_actor(self), 0x8010F598, 2);
        CALL(resident_8003315C(self), 0x8010F5A0, 3);
        handed = v0;
        value = 0x80110000;
        if (handed == 0) goto change_state;
        BLOCK(0x8010F5AC, 2);
        value = follow_parent.address;
        handed->behaviour() = Routine{u32(value)};
    change_state:
        JOIN(0x8010F5B4, 4);
        CALL(resident_object_change_state(self, object_state, 0), 0x8010F5C4, 2);
        a0 = s0;
        goto call_80057DC0;

    branch_from_4:
        BLOCK(0x8010F5CC, 5);
        a1 = value_2;
        object_gate_byte = a1;
        value = from_4;
        if (byte_871 != value) {
            value = 0x1F800000;
            goto above_4;
        }
        value = 0x1F800000;
        BLOCK(0x8010F5E0, 5);
        byte_871 = 0x1F800000;
        value = byte_871_4_view_offset;
        view_y_offset = value;
        cue = 0;
        goto companion;
    above_4:
        BLOCK(0x8010F5F4, 2);
        view_y_offset = 0;
        cue = a1;
    companion:
        JOIN(0x8010F5FC, 4);
        self->half_15E() = from_4_value_15E;
        CALL(spawn_carrier(self), 0x8010F60C, 6);
        self->companion_record_10() = Ptr<Actor>{u32(v0)};
        value = value_2;
        self->state() = value;
        self->sub_state() = 0;
        self->byte_07() = 0;
        a0 = s0;

    call_80057DC0:
        JOIN(0x8010F624, 4);
        scratch_1F8001C6 = 0;
        CALL(resident_80057DC0(a0, 0), 0x8010F634, 8);
        value = u16(self->y()) + raise;
        self->y() = value;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::actor_set_up

BODY(stage_i, func_8010F544, stage_i::actor_set_up::set_up());
