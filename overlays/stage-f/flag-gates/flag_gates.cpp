// Stage F's flag-gated support routines: the wide and narrow tests, which answer 1 (after resident_80040C00 (35))
// when their condition holds, the wide and narrow choices, which call resident_80042354 with a value that the same
// condition picks, and the routine that runs resident_8004190C for an actor and then tests object_gate_byte. The wide
// condition reads bits 0x180 of the main actor's +0x17E and bit 0x80 of the progress halfword 0x800BFE56, the narrow
// one the main actor's bits alone.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"

namespace stage_f::flag_gates {
namespace {

/// The bits of MainActor::half_17E (+0x17E) and of progress_800BFE56 (0x800BFE56) that the conditions test.
constexpr u16 tested_bits_17E = 0x0180, tested_bit_FE56 = 0x0080;
/// What the tests hand to resident_80040C00 when their condition holds.
constexpr s32 resident_80040C00_a0 = 35;
/// The a1 that the choices pass while their condition fails; else the value's low byte.
constexpr s32 condition_failed_a1 = 2;

constexpr Address wide_test_on_flags_routine = 0x80130D08, wide_choice_on_flags_routine = 0x80130D94;

/// (actor): 0 when resident_8007778C answers 0; else, after resident_8004190C for the actor, 1 when object_gate_byte is
/// 0.
Answer gate_byte_test() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80130CB0, 5) {
        frame.open(), self = a0;
        CALL(resident_8007778C(self), 0x80130CC4, 4);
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

/// The wide test (): loads the two halfwords into v1 and v0 for the routine after it, which tests them.
Answer wide_test() {
    ROUTINE(0x80130CF8, 4) {
        a0 = progress_page;  // left by the halfword loads; the routines after them don't read it
        v1 = u16(main_actor->half_17E());
        v0 = progress_800BFE56;
        return fall_through(wide_test_on_flags_routine);
    }
}

/// The rest of the wide test, which it falls through to: 1 when the wide condition holds, after
/// resident_80040C00 (35); else 0.
Answer wide_test_on_flags() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D08, 7) {
        frame.open();
        v1 = (v1 & tested_bits_17E) | (v0 & tested_bit_FE56);
        v0 = 0;
        if (v1 == 0) goto leave;
        BLOCK(0x80130D24, 3);
        CALL(resident_80040C00(resident_80040C00_a0), 0x80130D30, 1);
        v0 = 1;
    leave:
        JOIN(0x80130D34, 4);
        return frame.ret();
    }
}

/// The narrow test (): the same on the narrow condition.
Answer narrow_test() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D44, 7) {
        v0 = u16(main_actor->half_17E());
        frame.open();
        v0 = v0 & tested_bits_17E;
        if (v0 == 0) {
            v0 = 0;
            goto leave;
        }
        BLOCK(0x80130D60, 3);
        CALL(resident_80040C00(resident_80040C00_a0), 0x80130D6C, 1);
        v0 = 1;
    leave:
        JOIN(0x80130D70, 4);
        return frame.ret();
    }
}

/// The wide choice (value): loads the halfwords for the routine after it, which calls resident_80042354 (1, the
/// value's low byte) when the wide condition holds, else (1, 2).
Answer wide_choice() {
    ROUTINE(0x80130D80, 5) {
        a1 = a0;
        a0 = progress_page;  // left by the halfword loads; the routines after them don't read it
        v1 = u16(main_actor->half_17E());
        v0 = progress_800BFE56;
        return fall_through(wide_choice_on_flags_routine);
    }
}

Answer wide_choice_on_flags() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130D94, 6) {
        frame.open();
        v1 = (v1 & tested_bits_17E) | (v0 & tested_bit_FE56);
        if (v1 == 0) goto condition_failed;
        BLOCK(0x80130DAC, 3);
        a0 = 1, a1 = a1 & 0xFF;
        goto begin;
    condition_failed:
        BLOCK(0x80130DB8, 2);
        a0 = 1, a1 = condition_failed_a1;
    begin:
        JOIN(0x80130DC0, 2);
        CALL(resident_80042354(a0, a1), 0x80130DC8, 4);
        return frame.ret();
    }
}

/// The narrow choice (value): the same on the narrow condition.
Answer narrow_choice() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80130DD8, 7) {
        frame.open();
        v0 = u16(main_actor->half_17E());
        a1 = a0;
        v0 = v0 & tested_bits_17E;
        if (v0 == 0) goto condition_failed;
        BLOCK(0x80130DF4, 3);
        a0 = 1, a1 = a1 & 0xFF;
        goto begin;
    condition_failed:
        BLOCK(0x80130E00, 2);
        a0 = 1, a1 = condition_failed_a1;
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
