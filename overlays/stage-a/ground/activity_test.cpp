// The activity test: whether an object is active, by the rule set of the progress byte 0x800BF871, the selector byte
// that it is handed (the record's +0x2A), the scratch byte 0x1F800207 and ref_position. Those that are not are not
// handed to resident_8007778C.
#include "game/game.h"
#include "game/maths.h"

namespace {

/// The classes of the rule sets that progress_800BF871 chooses; the other rule sets answer 1.
enum RuleClass { class_0 = 0, class_2 = 2 };

constexpr int class_0_limit = 9, class_2_start = 16, class_2_limit = 21;
constexpr int selector_7 = 7, bound_11 = 11, selector_7_first_x = 7500, selector_7_last_x = 11000;
constexpr int class_2_first_selector = 20, class_2_selector_count = 16;
constexpr Table<u32> class_2_tests{0x8010A080};
constexpr Routine activity_test{0x8012DFDC};

/// Whether a test block left its object active. The answer 1 is readied in v0 in the test's delay slot, so a test block
/// that fails goes on to its answer of 0 with the 1 still there.
bool active_readying_answer(u32 is_inactive) {
    v0 = 1;
    return is_inactive == 0;
}

/// Takes the selector byte. Its pieces are bodies of their own, which hand each other v0, v1 and a0.
Answer activity_test_body() {
    constexpr Int argument{a0}, value_7{a0};
    constexpr Int rule_class{v0}, selector{v0}, below_11{v0}, is_active{v0}, is_inactive{v0}, answer{v0};
    constexpr Int rule_set{v1}, ref_x{v1}, z{v1}, table_index{v1}, table_word_address{v1}, below_28{v1};

    ROUTINE(0x8012DFDC, 6) {
        rule_set = progress_800BF871;
        rule_class = class_0;
        if (rule_set >= class_0_limit) {
            BLOCK(0x8012DFF4, 3);
            PASS(0x8012E000, 2, rule_set >= class_2_start);
            if (rule_set < class_2_start || rule_set >= class_2_limit) {
                BLOCK(0x8012E008, 2);
                return ret(true);
            }
            rule_class = class_2;
        }
        BLOCK(0x8012E010, 2);
        if (rule_class != class_0) {
            BLOCK(0x8012E018, 2);
            if (rule_class == class_0) {  // only for a run that starts at this block
                BLOCK(0x8012E020, 2);
                return ret(true);
            }
            selector = u8(argument);
            goto in_class_2;
        }

        BLOCK(0x8012E028, 4);
        selector = u8(argument);
        value_7 = selector_7;
        if (selector == value_7) {
            BLOCK(0x8012E038, 6);
            ref_x = ref_position->x();
            is_active = ref_x <= selector_7_last_x;
            if (ref_x < selector_7_first_x) goto inactive;
            goto answer_is_active;
        }
        below_11 = selector < bound_11;
        BLOCK(0x8012E060, 2);
        if (below_11) {
            BLOCK(0x8012E068, 3);
            is_active = scratch_1F800207 < bound_11;
            goto answer_is_active;
        }
        BLOCK(0x8012E074, 5);
        z = scratch_1F800207;
        answer = true;
        IF (z >= bound_11, OR(0x8012E088, 2, z == value_7)) goto finish;
        BLOCK(0x8012E090, 2);
        goto inactive;

    in_class_2:
        BLOCK(0x8012E098, 4);
        table_index = selector - class_2_first_selector;
        if (word(table_index) >= class_2_selector_count) goto active;
        BLOCK(0x8012E0A8, 7);
        table_word_address = class_2_tests[table_index].address;  // the test blocks find the word's address still in v1
        JUMP(at<u32>(word(table_word_address)), v0)
        CASE(0x8012E0C4, 4) {
            is_inactive = ref_position->x() < 13000;
        readying_answer:
            JOIN(0x8012E0D4, 2);
            if (active_readying_answer(is_inactive)) goto finish;
            BLOCK(0x8012E0DC, 2);
            goto inactive;
        }
        CASE(0x8012E0E4, 4) is_active = ref_position->y() <= -7200;
        CASE(0x8012E0F4, 4) {
            is_inactive = scratch_1F800207 < 26;
            goto readying_answer;
        }
        CASE(0x8012E104, 4) is_active = ref_position->y() <= -6400;
        CASE(0x8012E114, 7) {
            z = scratch_1F800207;
            answer = true;
            IF (is_between(z, 28, 29), OR(0x8012E130, 3, z == 35)) goto finish;
            BLOCK(0x8012E13C, 2);
            goto inactive;
        }
        CASE(0x8012E144, 6) {
            below_28 = scratch_1F800207 < 28;
            answer = false;
            if (below_28) goto finish;
            goto active;
        }
        ALSO(0x8012E15C);
        END_JUMP

    answer_is_active:
        BLOCK(0x8012E050, 2);
        if ((answer = is_active != 0)) goto finish;
    inactive:
        BLOCK(0x8012E058, 2);
        return ret(false);
    active:
        BLOCK(0x8012E15C, 1);
        answer = true;
    finish:
        JOIN(0x8012E160, 2);
        return ret();
    }
}

/// 0 when the activity test answers 0 for the record's selector byte +0x2A, else what resident_8007778C leaves in v0.
Answer call_8007778C_if_active() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> actor{s0};
    constexpr Int active{v0};

    ROUTINE(0x8012E168, 7) {
        frame.open();
        actor = a0;
        CALL(activity_test(actor->selector_byte()), 0x8012E184, 2);
        if (active) {
            BLOCK(0x8012E18C, 2);
            CALL(resident_8007778C(actor), 0x8012E194);
        }
        BLOCK(0x8012E194, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012DFDC, activity_test_body());
BODY(stage_a, func_8012E168, call_8007778C_if_active());
