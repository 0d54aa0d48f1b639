// The one-shot hold phase of the multi-phase object: on its first call it hands 28 to resident_80077C40, resets the
// linked record's halfwords and lowers +0x84 and +0x86; later calls do nothing until its state bytes change.
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

constexpr int linked_call_a1 = 25, linked_call_a2 = 8, table_call_a2 = 28, value_0x1000 = 0x1000;
constexpr s16 hold_contact_height = 50, hold_value_86 = 146;

/// (actor): the set-up of the hold, on a call that finds its sub-state 0; any other sub-state does nothing.
Answer hold_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};

    ROUTINE(0x8011CC1C, 8) {
        frame.open();
        self = a0;
        if (self->sub_state() != 0) goto out;
        BLOCK(0x8011CC3C, 6);
        self->flag_bits() = self->flag_bits() & 0xBF;
        CALL(resident_80051B04(self->linked_records()[0], linked_call_a1, linked_call_a2), 0x8011CC54, 5);
        CALL(resident_80077C40(self, family_table_80141E14, table_call_a2), 0x8011CC68, 10);
        self->linked_records()[1]->half_38() = value_0x1000;
        self->linked_records()[1]->half_3A() = value_0x1000;
        self->linked_records()[1]->half_3C() = value_0x1000;
        CALL(resident_80026100(4), 0x8011CC90, 7);
        self->contact_height() = hold_contact_height;
        self->half_86() = hold_value_86;
        ++self->sub_state();
    out:
        JOIN(0x8011CCAC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011CC1C, stage_z::multi_phase::hold_body());
