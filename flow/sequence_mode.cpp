// The sequence mode: runs two sequences, one after the other, and then goes to the reset mode.
#include "flow/flow.h"
#include "game/scratchpad.h"

namespace flow {
namespace {

constexpr Table<Address> step_table{0x80106254};
constexpr u32 step_count = 5;

constexpr s32 skippable_from = 1126;

/// Of the loaded overlay. Takes the sequence's number, and answers whether it has ended.
constexpr Routine sequence_routine{0x80112660};

void clear_sequence_cells() {
    skip_request = false;
    scratch_1F80019C = 0;
    sequence_count = 0;
}

/// This handler lets only the first sequence be cut short, and only once the count at 0x1F800250 has reached 1126.
Answer sequence_mode() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModeRecord> modes{v1};
    constexpr Var<u32> sub_mode{v0};
    constexpr Int ended{v0};

    ROUTINE(0x80106A24, 9) {
        modes = mode_record_ptr;
        frame.open();
        sub_mode = modes->sub_mode();
        if (sub_mode >= step_count) goto finish;
        BLOCK(0x80106A48, 7);
        JUMP(step_table[sub_mode])
        CASE(0x80106A64, 2) {
            CALL(resident_80050894(0), 0x80106A6C, 2);
            CALL(resident_8001CF2C(), 0x80106A74, 2);
            CALL(resident_80075240(), 0x80106A7C, 2);
            CALL(resident_8001CF00(1), 0x80106A84, 12);
            clear_sequence_cells();
            pad_buttons = 0;
            goto prepared;
        }
        CASE(0x80106AB4, 2) {
            CALL(sequence_routine(0), 0x80106ABC, 2);
            if (ended) goto sequence_ended;
            IF (AT(0x80106AC4, 6, at<s32>(sequence_count.address) >= skippable_from), AND(0x80106ADC, 4, pad_buttons)) {
                BLOCK(0x80106AEC, 3);
                skip_request = true;
            }
        }
        CASE(0x80106AF8, 2) {
            CALL(resident_80075240(), 0x80106B00, 2);
            CALL(resident_8001CF00(1), 0x80106B08, 9);
            clear_sequence_cells();
        prepared:
            JOIN(0x80106B2C, 4);
            modes = mode_record_ptr;
            modes->step() = 0;
            ++modes->sub_mode();
        }
        CASE(0x80106B3C, 2) {
            CALL(sequence_routine(1), 0x80106B44, 2);
            if (!ended) goto finish;
        sequence_ended:
            BLOCK(0x80106B4C, 7);
            next_sub_mode();
        }
        CASE(0x80106B68, 2) {
            CALL(resident_8001CF2C(), 0x80106B70, 6);
            mode_record_ptr->enter(Mode::reset);
        }
        END_JUMP
    finish:
        JOIN(0x80106B88, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_80106A24, sequence_mode());
