// Sets a variant object to sub-state 2 of its behaviour state 2 in variant 4, for code that cuts its cycle short.
#include "overlays/stage-e/variant-object/variant_object.h"

namespace stage_e::variant_object {
namespace {

constexpr u8 second_row = 2, cut_short_variant = 4;

/// Answers 1.
Answer set_to_second_row() {
    constexpr Ref<VariantObject> record{a0};

    ROUTINE(0x8011EAE4, 7) {
        record->state() = state_2;
        record->sub_state() = second_row;
        record->variant_byte() = cut_short_variant;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_e::variant_object

BODY(stage_e, func_8011EAE4, stage_e::variant_object::set_to_second_row());
