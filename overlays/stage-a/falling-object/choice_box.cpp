// The two-choice box: a message, two choice lines and a button mark beside each.
#include "overlays/stage-a/falling-object/boxes.h"

using namespace falling_object;

namespace {

constexpr int message_89 = 89, choice_line_4 = 4, choice_line_5 = 5;  // in resident_800A2854
constexpr int box_top = 60, least_width = 80, choice_x = 128, x_188 = 188;
constexpr int choice_gap = 4, choice_spacing = 20, y_offset_8 = 8;
constexpr int button_bit_0x4000 = 0x4000, button_bit_0x2000 = 0x2000;  // a0 of resident_80033AFC

constexpr Int line_step{s1};

// The box's y and line_step must already be set. With the single step the choices are at 60 + 16 +
// 4 = 80 and 100, with the doubled step at 96 and 116.
s32 choice_y(int line) { return box->y() + line_step + choice_gap + line * choice_spacing; }
Call draw_choice(int line, int choice_line) {
    const u32 text = resident_800A2854[choice_line];  // the line's text before the box's y
    const s32 y = choice_y(line);
    return draw_text(choice_x, y, text);
}
Call draw_button_mark(int line, int button_bit) {
    return resident_80033AFC(button_bit, x_188, choice_y(line) + y_offset_8, 0);
}

Answer draw_choice_box() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int text{s0}, count{t0}, x{a0};

    STORES(0x80120850, 0x80120858, 0x8012085C, 0x8012089C, 0x801208A4, 0x801208AC, 0x801208B4, 0x801208BC, 0x801208D8,
           0x80120900, 0x80120968, 0x80120970);
    ROUTINE(0x80120848, 8) {
        frame.open();
        text = resident_800A2854[message_89];
        CALL(call_80073750(text), 0x80120868, 3);
        count = v0;
        line_step = single_line_step;
        // A negative count only doubles the line step; its magnitude is then used for the width.
        if (count < 0) {
            BLOCK(0x80120874, 2);
            line_step = 2 * single_line_step;
            count = -count;
        }
        JOIN(0x8012087C, 17);
        // This fills in the box's y, which choice_y() reads for the lines and marks below.
        x = centre_box(count, box_top);
        box->height() = line_step + choice_gap + 2 * choice_spacing;
        CALL(draw_text(x, box_top, text), 0x801208C0, 12);
        s0 = resident_800A2854;
        CALL(draw_choice(0, choice_line_4), 0x801208F0, 10);
        CALL(draw_choice(1, choice_line_5), 0x80120918, 7);
        CALL(draw_button_mark(0, button_bit_0x4000), 0x80120934, 7);
        CALL(draw_button_mark(1, button_bit_0x2000), 0x80120950, 5);
        // A left edge beyond 120 means a count below 10. A count of 6 gives x 136 and width 48,
        // which become 120 and 80. The message keeps the x it was drawn at and so stays centred.
        if (box->x() > centre_x - least_width / 2) {
            BLOCK(0x80120964, 4);
            box->x() = centre_x - least_width / 2;
            box->width() = least_width;
        }
        JOIN(0x80120974, 4);
        // The box is drawn last, once its final width is known.
        CALL(draw_box(1), 0x80120984, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80120848, draw_choice_box());
