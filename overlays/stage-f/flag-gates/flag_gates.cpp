// The gates that stage F's actor states test before their gated sequences: whether the main actor's status, or the
// progress of the area, opens them; whether an actor may take its trigger; and the start of the scripted scene whose
// mode the gate chooses. The wide gates heed both flags, the narrow ones the main actor's alone.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"

namespace stage_f::flag_gates {
namespace {

/// The bits of MainActor::status and of area_bits that open a gate.
constexpr u16 opening_status = MainStatus::settling | 0x0080, opening_area = 0x0080;
/// The task that an open gate finishes.
constexpr s32 gate_progress = 35;
/// The scene's mode while the gate is shut; an open gate takes the caller's mode.
constexpr s32 shut_gate_mode = 2;

constexpr Address flags_test = 0x80130D08, flags_choice = 0x80130D94;

/// (actor): 1 when the actor is in view and no scene holds the objects; it is then animated.
Answer take_trigger() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80130CB0, 5) {
        frame.open(), self = a0;
        CALL(test_visibility(self), 0x80130CC4, 4);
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

/// (): 1 when the gate is open, which finishes its task. The flags are left in v1 and v0 for the routine after it.
Answer gate_query() {
    ROUTINE(0x80130CF8, 4) {
        a0 = progress_page;  // left by the flag loads; the routines after them don't read it
        v1 = u16(main_actor->status());
        v0 = area_bits;
        return fall_through(flags_test);
    }
}

Answer gate_query_on_flags() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D08, 7) {
        frame.open();
        v1 = (v1 & opening_status) | (v0 & opening_area);
        v0 = 0;
        if (v1 == 0) goto leave;
        BLOCK(0x80130D24, 3);
        CALL(resident_80040C00(gate_progress), 0x80130D30, 1);
        v0 = 1;
    leave:
        JOIN(0x80130D34, 4);
        return frame.ret();
    }
}

/// (): the same for the main actor's status alone.
Answer main_actor_gate_query() {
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
        CALL(resident_80040C00(gate_progress), 0x80130D6C, 1);
        v0 = 1;
    leave:
        JOIN(0x80130D70, 4);
        return frame.ret();
    }
}

/// (mode): begins the gated scene, in the caller's mode (its low byte) when the gate is open.
Answer begin_gated_scene() {
    ROUTINE(0x80130D80, 5) {
        a1 = a0;
        a0 = progress_page;  // left by the flag loads; the routines after them don't read it
        v1 = u16(main_actor->status());
        v0 = area_bits;
        return fall_through(flags_choice);
    }
}

Answer begin_gated_scene_on_flags() {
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
        a0 = 1, a1 = shut_gate_mode;
    begin:
        JOIN(0x80130DC0, 2);
        CALL(resident_80042354(a0, a1), 0x80130DC8, 4);
        return frame.ret();
    }
}

/// (mode): the same for a gate that only the main actor's status opens.
Answer begin_main_actor_gated_scene() {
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
        a0 = 1, a1 = shut_gate_mode;
    begin:
        JOIN(0x80130E08, 2);
        CALL(resident_80042354(a0, a1), 0x80130E10, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::flag_gates

BODY(stage_f, func_80130CB0, stage_f::flag_gates::take_trigger());
BODY(stage_f, func_80130CF8, stage_f::flag_gates::gate_query());
BODY(stage_f, func_80130D08, stage_f::flag_gates::gate_query_on_flags());
BODY(stage_f, func_80130D44, stage_f::flag_gates::main_actor_gate_query());
BODY(stage_f, func_80130D80, stage_f::flag_gates::begin_gated_scene());
BODY(stage_f, func_80130D94, stage_f::flag_gates::begin_gated_scene_on_flags());
BODY(stage_f, func_80130DD8, stage_f::flag_gates::begin_main_actor_gated_scene());
