// Leaf routines beside the code-match machines: the turn back's heading step as a routine of its own, and the
// machines' two maps, to match_index and to match_code, as routines of their own.
#include "overlays/stage-g/code-match-objects/code_match.h"

namespace stage_g::code_match {
namespace {

constexpr Table<u32> selector_cases{0x8010963C};

/// a0: the object. Steps the heading offset toward 0 and rebuilds the heading from the base; answers 1 when the
/// offset was clamped in this call. a1 ends equal to the answer and v1 holds the offset.
Answer heading_offset_stepper() {
    constexpr Ref<CodeMatchObject> object{a0};
    constexpr Int clamped{a1};

    STORES(0x80117600, 0x80117614, 0x80117624, 0x80117634, 0x8011764C);
    ROUTINE(0x801175D0, 4) {
        RUN(0x801175E0, 0x80117638, step_heading_offset(object, clamped));
        JOIN(0x8011763C, 7);
        v0 = object->base_heading();
        v1 = object->heading_offset();
        object->heading() = v0 - v1;
        return ret(clamped);
    }
}

/// The value-to-index map. a0: one of the values 5 to 14. Answers its match_index; v1 ends equal to it.
Answer index_of_value() {
    constexpr Int value{a0}, index{v1};

    ROUTINE(0x80117658, 3) {
        v0 = 5;
        index = 0;
        if (value == 5) goto indexed;
        RUN(0x80117664, 0x801176E0, index_the_low_bits(value));
    indexed:
        JOIN(0x801176E4, 2);
        return ret(index);
    }
}

/// The two-argument selector. a0: the value tested against 0, 0x20 and 0x40 (its caller hands it bits 4 to 7 of
/// main_actor's +0x6A); a1: a case number. Answers the match_code of that case, 0 for a case of 8 or more; v1 ends
/// equal to it.
Answer code_of_selection() {
    constexpr Int bits{a0}, case_number{a1}, code{v1};
    constexpr Address code_zero = 0x80117780;

    ROUTINE(0x801176EC, 3) {
        v0 = 0x80110000;
        if (u32(case_number) >= 8) return continue_at(code_zero);
        BLOCK(0x801176F8, 7);
        v0 = selector_cases[case_number];
        v1 = selector_cases.address + (case_number << 2);
        RUN(0x80117714, 0x80117780, code_of_case(bits));
        JOIN(0x80117784, 2);
        return ret(code);
    }
}

}  // namespace
}  // namespace stage_g::code_match

BODY(stage_g, func_801175D0, stage_g::code_match::heading_offset_stepper());
BODY(stage_g, func_80117658, stage_g::code_match::index_of_value());
BODY(stage_g, func_801176EC, stage_g::code_match::code_of_selection());
