// The swinging object's selector test: the scratchpad's selector, and for some of its values the record's byte +0x2A.
#include "game/game.h"

namespace stage_z_swinging_object {
namespace {

constexpr Table<u32> case_table{0x80109E84};  // for selectors 4 to 8
constexpr u32 first_case = 4, case_count = 5, selector_count = 10;
constexpr u8 byte_2A_6 = 6;

/// Answers 1 or 0; the behaviour routine makes its two resident calls on a nonzero answer.
Answer test_selector() {
    constexpr Ref<Actor> self{a0};
    constexpr Int selector{v0}, index{v1}, byte_2A{a0};

    ROUTINE(0x8012DFA0, 6) {
        v1 = 0x1F800000;
        selector = scratch_selector;
        if (word(selector) >= selector_count) goto answer_no;
        BLOCK(0x8012DFB8, 6);
        index = scratch_selector - first_case;
        v0 = 0x80110000;
        if (word(index) >= case_count) goto answer_yes;
        BLOCK(0x8012DFD0, 7);
        JUMP(case_table[index], v0)
        CASE(0x8012DFEC, 5) {  // +0x2A at 6 or more
            v0 = u8(self->byte_2A()) < byte_2A_6;
            if (v0 == 0) {
                v0 = 1;
                goto finish;
            }
            goto answer_no;
        }
        CASE(0x8012E008, 4) {  // +0x2A at 6 only
            byte_2A = self->byte_2A();
            v1 = byte_2A_6;
            v0 = 0;
            if (byte_2A != byte_2A_6) goto finish;
            goto answer_yes;
        }
        END_JUMP

    answer_no:
        JOIN(0x8012E000, 2);
        return ret(0);

    answer_yes:
        JOIN(0x8012E018, 1);
        v0 = 1;
    finish:
        JOIN(0x8012E01C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012DFA0, stage_z_swinging_object::test_selector());
