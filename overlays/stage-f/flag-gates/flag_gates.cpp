// The gates that stage F's actor states test before their gated sequences: whether the main actor's status, or the
// progress of the area, opens them; whether resident_test passes an actor while the object gate is open; and the call
// made as a sequence starts, with the value that the gate chooses. The wide tests and choices heed both flags, the
// narrow ones the main actor's alone.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"

namespace stage_f::flag_gates {
namespace {

/// The bits of MainActor::status and of area_bits that open a gate.
constexpr u16 opening_status = MainStatus::settling | 0x0080, opening_area = 0x0080;
/// The event that an open gate hands to resident_80040C00.
constexpr s32 gate_event = 35;
/// The value passed while the gate is shut; an open gate passes the caller's.
constexpr s32 shut_gate_value = 2;

constexpr Address flags_test = 0x80130D08, flags_choice = 0x80130D94;

/// (actor): 0 when resident_test answers 0; else, after resident_8004190C for the actor, 1 when object_gate_byte is 0.
Answer gate_byte_test() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80130CB0, 5) {
        frame.open(), self = a0;
        CALL(resident_test(self), 0x80130CC4, 4);
        if (v0 == 0) {
            v0 = 0;
            goto leave;
        }
        CALL(resident_8004190C(self), 0x80130CD4, 4);
        v0 = object_gate_byte == 0;
    leave:
        JOIN(0x80130CE4, 5);
        return frame.ret();
    }
}

/// The wide test (): 1 when the gate is open, which then calls resident_80040C00 (35). The flags are left in v1 and v0
/// for the routine after it.
Answer wide_test() {
    ROUTINE(0x80130CF8, 4) {
        a0 = progress_page;  // left by the flag loads; the routines after them don't read it
        v1 = u16(main_actor->status());
        v0 = area_bits;
        return fall_through(flags_test);
    }
}

/// The rest of the wide test, which it falls through to: the flags are already in v1 and v0.
Answer wide_test_on_flags() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D08, 7) {
        frame.open();
        v1 = (v1 & opening_status) | (v0 & opening_area);
        v0 = 0;
        if (v1 == 0) goto leave;
        BLOCK(0x80130D24, 3);
        CALL(resident_80040C00(gate_event), 0x80130D30, 1);
        v0 = 1;
    leave:
        JOIN(0x80130D34, 4);
        return frame.ret();
    }
}

/// (): the same for the main actor's status alone.
Answer narrow_test() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D44, 7) {
        v0 = u16(main_actor->status());
        frame.open();
        v0 = v0 & opening_status;
        if (v0 == 0) {
            v0 = 0;
            goto leave;
        }
        BLOCK(0x80130D60, 3);
        CALL(resident_80040C00(gate_event), 0x80130D6C, 1);
        v0 = 1;
    leave:
        JOIN(0x80130D70, 4);
        return frame.ret();
    }
}

/// (value): resident_80042354 (1, the value's low byte) when the gate is open, else (1, 2).
Answer wide_choice() {
    ROUTINE(0x80130D80, 5) {
        a1 = a0;
        a0 = progress_page;  // left by the flag loads; the routines after them don't read it
        v1 = u16(main_actor->status());
        v0 = area_bits;
        return fall_through(flags_choice);
    }
}

Answer wide_choice_on_flags() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D94, 6) {
        frame.open();
        v1 = (v1 & opening_status) | (v0 & opening_area);
        if (v1 == 0) goto shut;
        BLOCK(0x80130DAC, 3);
        a0 = 1, a1 = a1 & 0xFF;
        goto begin;
    shut:
        BLOCK(0x80130DB8, 2);
        a0 = 1, a1 = shut_gate_value;
    begin:
        JOIN(0x80130DC0, 2);
        CALL(resident_80042354(a0, a1), 0x80130DC8, 4);
        return frame.ret();
    }
}

/// (value): the same for a gate that only the main actor's status opens.
Answer narrow_choice() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130DD8, 7) {
        frame.open();
        v0 = u16(main_actor->status());
        a1 = a0;
        v0 = v0 & opening_status;
        if (v0 == 0) goto shut;
        BLOCK(0x80130DF4, 3);
        a0 = 1, a1 = a1 & 0xFF;
        goto begin;
    shut:
        BLOCK(0x80130E00, 2);
        a0 = 1, a1 = shut_gate_value;
    begin:
        JOIN(0x80130E08, 2);
        CALL(resident_80042354(a0, a1), 0x80130E10, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::flag_gates

BODY(stage_f, func_80130CB0, stage_f::flag_gates::gate_byte_test());
BODY(stage_f, func_80130CF8, stage_f::flag_gates::wide_test());
BODY(stage_f, func_80130D08, stage_f::flag_gates::wide_test_on_flags());
BODY(stage_f, func_80130D44, stage_f::flag_gates::narrow_test());
BODY(stage_f, func_80130D80, stage_f::flag_gates::wide_choice());
BODY(stage_f, func_80130D94, stage_f::flag_gates::wide_choice_on_flags());
BODY(stage_f, func_80130DD8, stage_f::flag_gates::narrow_choice());
