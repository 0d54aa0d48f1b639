// Which of the four variant flags is the first one set: 1 to 4, or 0 for none. Its two tails are routines of their own;
// the one that keeps the answer is the stages' shared empty routine.
#include "overlays/stage-z/three-mode-object/three_mode_object.h"

namespace three_mode_object {
namespace {

constexpr Address answer_4_or_none_routine = 0x8011545C, return_at_once = 0x80115470;

/// Leaves the address of area_number in v1 for its tails, which address the flags from it.
Answer select_variant() {
    constexpr Int base{v1}, answer{v0};

    ROUTINE(0x8011541C, 6) {
        base = area_number.address;
        answer = 1;
        if (at<u8>(base + (variant_flag_1.address - area_number.address))) return leave(return_at_once);
        BLOCK(0x80115434, 4);
        answer = 2;
        if (at<u8>(base + (variant_flag_2.address - area_number.address))) return leave(return_at_once);
        BLOCK(0x80115444, 4);
        if (!at<u8>(base + (variant_flag_3.address - area_number.address))) return leave(answer_4_or_none_routine);
        BLOCK(0x80115454, 2);
        answer = 3;
        return ret();
    }
}

/// 4 if variant flag 4, found from the base in v1, is set; else 0.
Answer answer_4_or_none() {
    constexpr Int base{v1};

    ROUTINE(0x8011545C, 5) {
        v0 = at<u8>(base + (variant_flag_4.address - area_number.address)) != 0 ? 4 : 0;
        return ret();
    }
}

}  // namespace
}  // namespace three_mode_object

BODY(stage_z, func_8011541C, three_mode_object::select_variant());
BODY(stage_z, func_8011545C, three_mode_object::answer_4_or_none());
