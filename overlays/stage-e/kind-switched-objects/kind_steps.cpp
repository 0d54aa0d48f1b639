// The steps of the kind-switched object that also stand as routines of their own: the set-up of kinds 2, 6 and 7, 8
// and 9, their run steps, and two of the finish handlers.
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/kind-switched-objects/kind_switched.h"

namespace stage_e_kind_switched {
namespace {

// These routines hold the record in s0 and open their own frame, whereas the inline sections use
// s1 and the frame of the behaviour routine.
constexpr Ref<KindSwitched> record{s0};

// Does the same work as the kind 2 branch of set_up(), but does not move main_state to run_state;
// that branch has its state written before the kind is looked at.
Answer set_up_kind_2() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112990, 21) {
        frame.open();
        record = a0;
        set_fields_0B_to_3C(record, 17, true);
        CALL(resident_80077B38(record, stage_e_table_80139294, kind_2_80077B38_a2), 0x801129E4, 11);
        set_kind_active_byte_and_halves_80(record);
        CALL(resident_8004B354(record, 0), 0x80112A10, 4);
        return frame.ret();
    }
}

/// Kinds 2 and 8 share it.
Answer run_kinds_2_and_8_step() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112A20, 5) {
        frame.open();
        record = a0;
        // The answer is not tested, so resident_8004B374 follows in every frame.
        CALL(resident_8007778C(record), 0x80112A34, 3);
        CALL(resident_8004B374(record, 0), 0x80112A40, 4);
        return frame.ret();
    }
}

Answer finish_handler_f3() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112A50, 7) {
        frame.open();
        record = a0;
        CALL(resident_8004D4C4(f3_8004D4C4_value, 1), 0x80112A6C, 2);
        CALL(resident_8004B0D8(record), 0x80112A74, 6);
        // v0 is also the answer register, so the routine returns with the stored value, 3, in it.
        // The same pattern closes several routines below.
        v0 = release_state;
        record->main_state() = release_state;
        return frame.ret();
    }
}

Answer set_up_kinds_6_and_7() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112E58, 21) {
        frame.open();
        record = a0;
        set_fields_0B_to_3C(record, 17, true);
        CALL(resident_80077B38(record, stage_e_table_80139294, kinds_6_and_7_80077B38_a2), 0x80112EAC, 12);
        set_kind_active_byte_and_halves_80(record);
        // Leaves 64 in the answer register, the last value that the helper above stores in the
        // halfwords +0x80 to +0x86.
        v0 = value_64;
        return frame.ret();
    }
}

Answer run_kinds_6_and_7_step() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80112EDC, 4) {
        frame.open();
        // No argument is written because a0 still holds the caller's record: nothing between the
        // entry and this call changes it. Code added before the call must keep a0 intact.
        CALL(resident_8007778C(), 0x80112EEC, 4);
        return frame.ret();
    }
}

/// Finish handler F5: adds 1 to a bit pair of byte 0x800BF9EC, unless resident_80040C00 answers negative.
Answer finish_handler_f5() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112EFC, 6) {
        frame.open();
        record = a0;
        CALL(resident_80040C00(f5_80040C00_value), 0x80112F14, 2);
        // A negative answer skips to the release, so the bit pair stays as it was and the record
        // is released either way.
        if (s32(v0) < 0) goto release;
        BLOCK(0x80112F1C, 2);
        CALL(resident_8004D4C4(f5_8004D4C4_value, 1), 0x80112F24, 2);
        CALL(resident_8004B0D8(record), 0x80112F2C, 10);
        // With the byte at 0x05, kind 7 adds 4 and gives 0x09, raising the upper pair from 1 to 2,
        // while kind 6 adds 1 and gives 0x06. It is a plain addition, so a pair already at 3
        // carries into the bits above it.
        add_to_bit_pair(record);
    release:
        JOIN(0x80112F54, 6);
        v0 = release_state;
        record->main_state() = release_state;
        return frame.ret();
    }
}

/// The set-up of kind 8 (gated).
Answer set_up_kind_8() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112F6C, 8) {
        frame.open();
        record = a0;
        // When the gate is open this routine writes no main_state at all; only the closed path
        // stores one, and it skips the whole set-up.
        if (progress_800BF871 == kind_8_gate_value) goto set_up;
        BLOCK(0x80112F8C, 3);
        v0 = release_state;
        record->main_state() = release_state;
        goto finish;
    set_up:
        BLOCK(0x80112F98, 14);
        set_fields_0B_to_3C(record, 16, false);
        CALL(resident_80077B38(record, stage_e_table_80139294, kind_8_80077B38_a2), 0x80112FD0, 11);
        set_kind_active_byte_and_halves_80(record);
        CALL(resident_8004B354(record, 0), 0x80112FFC, 2);
        v0 = kind_8_value;
        // Written last, after both resident calls, so 146 is what the field holds on return
        // whatever they did to it.
        record->value() = kind_8_value;
    finish:
        JOIN(0x80113004, 4);
        return frame.ret();
    }
}

Answer set_up_kind_9() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80113044, 7) {
        frame.open();
        record = a0;
        // Both calls below see kind 15 instead of 9. The real kind must be restored before
        // returning, because the behaviour routine chooses its work by this byte.
        record->kind_03() = kind_during_calls;
        CALL(resident_8004A828(record), 0x80113060, 3);
        CALL(resident_8004B354(record, 0), 0x8011306C, 10);
        record->byte_0B() = 16;
        record->kind_03() = kind_9;
        v0 = 1;
        record->kind_active_byte() = 1;
        return frame.ret();
    }
}

Answer run_kind_9_step() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80113094, 7) {
        frame.open();
        record = a0;
        // Written before resident_80077EFC, as in the kind 9 branch of run(), which takes the same
        // 1 from its saved register.
        record->byte_01() = 1;
        CALL(resident_80077EFC(record), 0x801130B0, 3);
        CALL(resident_8004B374(record, 0), 0x801130BC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_kind_switched

BODY(stage_e, func_80112990, stage_e_kind_switched::set_up_kind_2());
BODY(stage_e, func_80112A20, stage_e_kind_switched::run_kinds_2_and_8_step());
// One body serves two routine addresses, so a change made for kind 2 or kind 8 alone would reach
// both.
BODY(stage_e, func_80113014, stage_e_kind_switched::run_kinds_2_and_8_step());
BODY(stage_e, func_80112A50, stage_e_kind_switched::finish_handler_f3());
BODY(stage_e, func_80112E58, stage_e_kind_switched::set_up_kinds_6_and_7());
BODY(stage_e, func_80112EDC, stage_e_kind_switched::run_kinds_6_and_7_step());
BODY(stage_e, func_80112EFC, stage_e_kind_switched::finish_handler_f5());
BODY(stage_e, func_80112F6C, stage_e_kind_switched::set_up_kind_8());
BODY(stage_e, func_80113044, stage_e_kind_switched::set_up_kind_9());
BODY(stage_e, func_80113094, stage_e_kind_switched::run_kind_9_step());
