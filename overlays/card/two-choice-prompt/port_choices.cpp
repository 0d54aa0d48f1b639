// The prompt that offers the two ports side by side, each while its state byte is below 3.
#include "game/card_drawing.h"

using namespace card_files;

namespace {

// The height of the prompt's boxes.
constexpr int box_height = 16;

/// Draws nothing while the gate byte is nonzero, whose address the word at 0x800BF4A4 holds (+0x0C of the card record
/// at 0x800BF498, whatever record the prompt is handed). Stage A's slot choices draw the same choices, but store only
/// the box's height before the loop, and save their registers in another order.
Answer port_choices() {
    constexpr Frame frame{64, 40, ra, s4, s3, s2, s1, s0};
    constexpr LocalTable<s16> text_numbers{24};
    constexpr LocalRecord<Box> box{32};
    constexpr Ref<CardRecord> record{s3};

    ROUTINE(0x8018CCCC, 17) {
        frame.open();
        record = a0;
        text_numbers[0] = first_choice_text;
        text_numbers[1] = second_choice_text;
        if (at<u8>(card_record->gate_byte_address())) goto finish;
        BLOCK(0x8018CD10, 9);
        box->height() = box_height;
        box->width() = 0;
        box->y() = port_choice_y;
        RUN(0x8018CD34, 0x8018CE10, draw_choices());
    finish:
        BLOCK(0x8018CE20, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(card, func_8018CCCC, port_choices());
