// The overlay's entry, which turns the area class into one of four values and hands a changed value over to
// resident_80044BD4, and what else goes by the area class.
#include "game/stage-a/area_class.h"

namespace {

using namespace stage_a_area_class;

constexpr u8 area_class_values[] = {34, 38, 36, 40};

constexpr Routine handed_over_routine{0x80114CB8};

/// RUN(first, first + 0x20, ...).
Answer pass_area_class_tests(Int class_byte) {
    SECTION(0) {
        PASS(0x00, 2, class_byte < area_class_1_start);
        PASS(0x08, 3, class_byte >= area_class_1_start);
        PASS(0x14, 3, class_byte >= area_class_2_start);
        PASS(0x20, 1, class_byte >= area_class_3_start);
        return done();
    }
}

Answer enter_overlay() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Int b{v1}, v{a1}, w{v0};

    ROUTINE(0x80114B90, 7) {
        b = progress_800BF871;
        frame.open();
        v = area_class_values[area_class(b)];
        RUN(0x80114BAC, 0x80114BCC, pass_area_class_tests(b));
        JOIN(0x80114BD0, 6);
        s0 = scratchpad;
        if ((w = last_handed_value) != v) {
            BLOCK(0x80114BE8, 8);
            last_handed_value = v;
            CALL(hand_over_call(handed_over_routine, v), 0x80114C08, 1);
            scratch_1F80019C = 0;
        }
        JOIN(0x80114C0C, 4);
        return frame.ret();
    }
}

/// resident_8007778C for the record given when the area class matches the one given: for any other it answers 0.
Answer run_8007778C_in_area_class() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Record> record{a0};  // passed on unchanged
    constexpr Int given_class{a1}, b{a2}, current_class{v1};

    ROUTINE(0x80114C1C, 6) {
        b = progress_800BF871;
        frame.open();
        current_class = area_class(b);
        RUN(0x80114C34, 0x80114C54, pass_area_class_tests(b));
        JOIN(0x80114C58, 2);
        v0 = false;
        if (current_class == given_class) {
            BLOCK(0x80114C60, 2);
            CALL(resident_8007778C(record), 0x80114C68);
        }
        BLOCK(0x80114C68, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80114B90, enter_overlay());
BODY(stage_a, func_80114C1C, run_8007778C_in_area_class());
