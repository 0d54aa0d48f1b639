// The routine whose address set-ups hand to resident_80044BD4 (with 0 and 3). The same code stands at several
// addresses, two of them in stage B, and in other stages.
#include "game/game.h"

namespace {

/// What the routine passes on to resident_80045258 with the mode record's +0x6E: 15 for most copies, 8 for stage A's
/// copy whose address func_80114B90 hands over.
enum PassedOn { value_8 = 8, value_15 = 15 };

/// Passes the mode record's +0x6E on with `value` and sets the scratchpad byte 0x1F80019B.
Answer handed_over_routine(PassedOn value) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModeRecord> mode{v0};

    STORES(0x801127B8, 0x801127D0);
    ROUTINE(0x801127AC, 7) {
        mode = mode_record_ptr;
        frame.open();
        CALL(resident_80045258(mode->byte_6E(), value), 0x801127C8, 5);
        v0 = 1, v1 = scratchpad;
        scratch_1F80019B = true;
        CALL(resident_80051FB4(), 0x801127DC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801127AC, handed_over_routine(value_15));
BODY(stage_b, func_80115EB0, handed_over_routine(value_15));
BODY(stage_d, func_8010C740, handed_over_routine(value_15));
BODY(stage_d, func_8010DA70, handed_over_routine(value_15));
BODY(stage_e, func_8010BAA4, handed_over_routine(value_15));
// Stage Z: the callback.
BODY(stage_z, func_80110F38, handed_over_routine(value_15));
BODY(stage_z, func_80111A74, handed_over_routine(value_15));
BODY(stage_a, func_80114C78, handed_over_routine(value_15));
BODY(stage_a, func_80114CB8, handed_over_routine(value_8));
