// The variant-table actor's four-step sequence: an optional start phase, a wait on its and the main actor's flag bytes,
// and a wait for resident_80072E60 before the four closing writes.
#include "game/stage_objects.h"
#include "overlays/stage-d/variant-table-actor/variant_table_actor.h"

namespace stage_d::variant_table_actor {
namespace {

// finished has no branch in the routine, so a sequence that reaches it does nothing on later
// calls.
enum Step : u8 { begin, start_phase, wait_for_flags, wait_for_80072E60, finished };

constexpr u8 start_871 = 10;
constexpr u16 code_83A = 0x0813;

constexpr Ref<VariantTableActor> self{s0};
constexpr Int one{s1}, two{s2};
// a0 is also the first argument of calls, so main can be relied on only until the first call of a
// path.
constexpr Ref<MainActor> main{a0};

Answer four_step_sequence() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80138B04, 11) {
        frame.open();
        self = a0;
        one = 1;
        two = 2;
        main = main_actor;
        v1 = self->step_06();
        if (v1 == one) goto in_start_phase;
        BLOCK(0x80138B30, 3);
        if (!(u32(v1) < 2)) goto later_steps;
        BLOCK(0x80138B3C, 5);
        // The value 10 asks for the start phase. With any other value the sequence goes straight
        // to the wait for the flags, from the next call on.
        if (progress_800BF871 == start_871) goto start;
        BLOCK(0x80138B50, 2);
        self->step_06() = wait_for_flags;
        goto back;
    later_steps:
        BLOCK(0x80138B58, 3);
        if (v1 == two) goto flags_set;
        BLOCK(0x80138B64, 2);
        if (v1 == wait_for_80072E60) goto closing_wait;
        BLOCK(0x80138B6C, 2);
        goto back;
    start:
        BLOCK(0x80138B74, 6);
        self->kind_active_byte() = two;
        self->step_06() = one;
        self->half_50() = start_phase_50;
        CALL(resident_80072EFC(self), 0x80138B8C, 2);
        goto back;
    in_start_phase:
        BLOCK(0x80138B94, 4);
        CALL(resident_80072F14(self), 0x80138BA4, 3);
        if (v0 == 0) goto back;
        BLOCK(0x80138BB0, 6);
        self->kind_active_byte() = one;
        // Moves from 1 to 2. Clearing the progress byte below removes the 10 that asked for the
        // phase.
        self->step_06() = self->step_06() + 1;
        progress_800BF871 = 0;
        goto back;
    flags_set:
        BLOCK(0x80138BC8, 4);
        // Three tests must pass in one call: both flag bytes set and the main actor's +0x17B at 0.
        // Nothing is remembered of a test that passed earlier.
        if (self->flag_byte_29() == 0) goto back;
        BLOCK(0x80138BD8, 3);
        if (main->flag_29() == 0) goto back;
        BLOCK(0x80138BE4, 3);
        if (main->byte_17B() != 0) goto back;
        BLOCK(0x80138BF0, 9);
        self->step_06() = wait_for_80072E60;
        object_gate_byte = two;
        CALL(resident_80074590(value_23, 0, value_15), 0x80138C14, 2);
        goto back;
    closing_wait:
        BLOCK(0x80138C1C, 2);
        CALL(resident_80072E60(self), 0x80138C24, 2);
        if (v0 == 0) goto back;
        BLOCK(0x80138C2C, 11);
        // Moves from 3 to 4 along with the closing writes, so they are made once.
        self->step_06() = self->step_06() + 1;
        closing_writes(code_83A);
    back:
        JOIN(0x80138C58, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_table_actor

BODY(stage_d, func_80138B04, stage_d::variant_table_actor::four_step_sequence());
