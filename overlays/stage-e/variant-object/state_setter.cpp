// Writes behaviour state 2, sub-state 2 and variant 4 into the record in a0. On a variant object these select the
// worker of state 2 at its sub-state 2 with variant 4; which code calls it, and on which record, lies outside these
// modules.
#include "overlays/stage-e/variant-object/variant_object.h"

namespace stage_e::variant_object {
namespace {

constexpr u8 sub_state_2 = 2, variant_4 = 4;

/// Answers 1.
Answer set_state_2_variant_4() {
    constexpr Ref<Actor> record{a0};  // the record to change

    ROUTINE(0x8011EAE4, 7) {
        record->state() = state_2;
        record->sub_state() = sub_state_2;
        record->variant_byte() = variant_4;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_e::variant_object

BODY(stage_e, func_8011EAE4, stage_e::variant_object::set_state_2_variant_4());
