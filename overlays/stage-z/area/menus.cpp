// The overlay entry and its three-choice menu, whose results 2 and 3 make their progress writes, with the two choice
// setters that make the same writes; and the two-choice box that puts a question with two answers for an object
// routine.
#include "game/stage_objects.h"
#include "overlays/stage-z/area/area.h"

namespace {

using namespace stage_z_area;

struct Box : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, width, 4)
    FIELD(s16, height, 6)
};

/// The overlay sub-state.
enum SubState { not_set_up, menu_running };
/// What the menu answers: 0 while it only moves or draws, else the number of the confirmed item.
enum MenuResult { no_decision, result_1, result_2, result_3 };
/// What the two-choice box answers while no answer is confirmed.
constexpr int no_answer_yet = 0;

constexpr int item_word_entry = 77, menu_items = 3, title_word_entry = 65, answers = 2;
constexpr int x_160 = 160, first_line_y = 112, line_height = 20, box_y = first_line_y - 4, box_height = 64;
constexpr int plain = 0, highlighted = 2, move_call = 21;
/// The pad bits that move the highlight to the next item and to the previous one.
constexpr u16 to_next = 0x40, to_previous = 0x10;
/// What results 2 and 3 write into progress_800BF80F, and result 3 into progress_800BF839 and progress_800BF83A.
constexpr int byte_80F_value = 2, result_3_839_value = 3;
constexpr u16 result_3_83A_value = 0x502;
/// What result 3 writes into progress_800BF9C3.
constexpr u8 result_3_9C3_value = 2;
/// frame_hold_byte while the sub-mode runs, and once it ends.
constexpr u8 sub_mode_running = 1, sub_mode_ended = 0;

constexpr Routine three_choice_menu{0x8010A32C};

constexpr Frame menu_frame{0x68, 0x50, ra, s3, s2, s1, s0};
constexpr LocalTable<u32> texts{0x18};
constexpr LocalTable<s32> text_y{0x28}, text_x{0x38};
constexpr LocalRecord<Box> box{0x48};
constexpr Local<u32> fifth_argument{0x10};  // resident_80079374's, always 0
constexpr Int buttons{v1}, result{v0};

s16 low_half(const auto& word) { return at<s16>(word.address); }

/// Has the measuring call fill text_x with one s32 word per text.
Call measure_texts(int count) { return resident_800793C4(texts, count, text_x); }
/// Its callers set the fifth argument before they read the item's place.
Call draw_line(s16 x, s16 y, s32 item) {
    const int style = menu_choice_byte == item ? highlighted : plain;
    const u32 text = texts[item];
    return resident_80079374(x, y, style, text);
}
Call draw_item(s16 x, s32 item) {
    fifth_argument = 0;
    const s16 y = low_half(text_y[item]);
    return draw_line(x, y, item);
}
Call draw_answer(s32 item) {
    fifth_argument = 0;
    const s16 x = low_half(text_x[item]);
    const s16 y = low_half(text_y[item]);
    return draw_line(x, y, item);
}
Call draw_title() {
    fifth_argument = 0;
    const s16 x = low_half(text_x[0]);
    const u32 title = texts[0];
    return resident_80079374(x, first_line_y, plain, title);
}
Call point_at_choice(s32 x) { return resident_8007E998(x, text_y[menu_choice_byte] + 4, 0); }

/// Answers whether the highlight has moved. It does not wrap round.
bool move_highlight(int item_count) {
    if (!(buttons & (to_next | to_previous))) return false;
    const int item = menu_choice_byte, step = buttons & to_next ? 1 : -1;
    if (step > 0 ? item >= item_count - 1 : item == 0) return false;
    menu_choice_byte = item + step;
    return true;
}

void result_2_writes() { stage_objects::menu_result_2_writes(progress_800BF80F, progress_800BF839); }

/// The items' left x is the smallest of the three values that the measuring call leaves.
Answer draw_menu() {
    constexpr Int item{s0}, left{s1};

    SECTION(0x8010A3B8) {
        if (move_highlight(menu_items)) {
            BLOCK(0x8010A3B8, 4);
            CALL(resident_80074590(move_call, 0, 0), 0x8010A3C8);
        }
        BLOCK(0x8010A3C8, 18);
        text_y[0] = first_line_y;
        text_y[1] = first_line_y + line_height;
        {
            const u32 first = resident_800A2854[item_word_entry], second = resident_800A2854[item_word_entry + 1],
                      third = resident_800A2854[item_word_entry + 2];
            text_y[2] = first_line_y + 2 * line_height;
            texts[0] = first;
            texts[1] = second;
            texts[2] = third;
        }
        CALL(measure_texts(menu_items), 0x8010A410, 21);
        {
            const s32 first = text_x[0], second = text_x[1];
            left = min(first, second);
        }
        left = min(left, text_x[2]);
        item = 0, s2 = text_y, s3 = progress_page;
        do {
            JOIN(0x8010A464, 13);
            CALL(draw_item(left, item), 0x8010A498, 4);
        } while (++item < menu_items);
        BLOCK(0x8010A4A8, 9);
        CALL(point_at_choice(left - 16), 0x8010A4CC, 17);
        box->x() = left - 32;
        box->width() = (x_160 - left) * 2 + 48;
        box->height() = box_height;
        box->y() = at<u16>(text_y[0].address) - 4;
        CALL(resident_8005019C(box, 0, 1, 1), 0x8010A510, 1);
        return done();
    }
}

/// One frame of the menu. Answers 0 while it only moves or draws, else the confirmed item's number from 1 (1 also for
/// bit 0x1000), and draws nothing in a frame with a decision.
Answer three_choice_menu_body() {
    ROUTINE(0x8010A32C, 2) {
        buttons = pad_buttons;
        JOIN(0x8010A334, 17);
        menu_frame.open();
        if (buttons & Pad::button_4000) {
            result = menu_choice_byte + 1;
        } else if (buttons & Pad::button_1000) {
            result = result_1;
        } else {
            RUN(0x8010A3B8, 0x8010A510, draw_menu());
            result = no_decision;
        }
        JOIN(0x8010A514, 7);
        return menu_frame.ret();
    }
}

/// The box's x and width come from the title's x, before the answers are measured; the cursor's x is what the
/// second measuring call answers.
Answer draw_question() {
    constexpr Int answer_index{s2}, cursor_x{s3};

    SECTION(0x8010A5A8) {
        if (move_highlight(answers)) {
            BLOCK(0x8010A5A8, 5);
            CALL(resident_80074590(move_call, 0, 0), 0x8010A5BC, 1);
        }
        JOIN(0x8010A5C0, 9);
        answer_index = 0, s0 = resident_800A2854, s1 = text_x;
        texts[0] = resident_800A2854[title_word_entry];
        CALL(measure_texts(1), 0x8010A5E4, 6);
        CALL(draw_title(), 0x8010A5FC, 23);
        box->y() = box_y;
        text_y[0] = first_line_y + line_height;
        {
            const u16 t = at<u16>(text_x[0].address);
            text_y[1] = first_line_y + 2 * line_height;
            const s32 T = text_x[0];
            box->x() = t - 16;
            const u32 first = resident_800A2854[title_word_entry + 1], second = resident_800A2854[title_word_entry + 2];
            box->width() = (x_160 - T) * 2 + 32;
            texts[0] = first;
            texts[1] = second;
        }
        s0 = progress_page, s1 = text_y;
        CALL(measure_texts(answers), 0x8010A658, 2);
        cursor_x = v0;
        do {
            JOIN(0x8010A660, 14);
            CALL(draw_answer(answer_index), 0x8010A698, 4);
        } while (++answer_index < answers);
        BLOCK(0x8010A6A8, 8);
        CALL(point_at_choice(cursor_x), 0x8010A6C8, 7);
        box->height() = box_height;
        CALL(resident_8005019C(box, 0, 1, 1), 0x8010A6E4, 1);
        return done();
    }
}

/// One frame of the two-choice box. Answers 1 or 2 once an answer is confirmed, and 0 until then.
Answer two_choice_box() {
    ROUTINE(0x8010A530, 17) {
        buttons = pad_buttons;
        menu_frame.open();
        if (buttons & Pad::button_4000) {
            result = menu_choice_byte + 1;
        } else {
            RUN(0x8010A5A8, 0x8010A6E4, draw_question());
            result = no_answer_yet;
        }
        JOIN(0x8010A6E8, 7);
        return menu_frame.ret();
    }
}

/// The overlay's entry: the game flow controller's enter step calls it on every pass until it ends the sub-mode.
Answer overlay_entry() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModeRecord> mode_record{a0};

    ROUTINE(0x8010A704, 10) {
        mode_record = mode_record_ptr;
        frame.open();
        SELECT(mode_record->overlay_sub_state())
        WHEN(not_set_up) {
            BLOCK(0x8010A734, 6);
            mode_record->overlay_sub_state() = menu_running;
            frame_hold_byte = sub_mode_running;
            menu_choice_byte = 0;
        }
        WHEN(menu_running) {
            BLOCK(0x8010A74C, 2);
            CALL(three_choice_menu(), 0x8010A754, 5);
            if (result == no_decision) goto finish;
            if (result == result_2) {
                BLOCK(0x8010A768, 11);
                result_2_writes();
                progress_800BF9C9 = 0;
            } else if (result == result_3) {
                BLOCK(0x8010A79C, 12);
                object_gate_byte = object_gate_2;
                progress_800BF839 = result_3_839_value;
                progress_800BF80F = byte_80F_value;
                progress_800BF80D = 0;
                progress_800BF83A = result_3_83A_value;
                progress_800BF9C3 = result_3_9C3_value;
                progress_800BF9C9 = 0;
            }
            JOIN(0x8010A7CC, 8);
            mode_record_ptr->step_selector() = 0;
            frame_hold_byte = sub_mode_ended;
            mode_record_ptr->overlay_sub_state() = not_set_up;
        }
    finish:
        JOIN(0x8010A7EC, 4);
        return frame.ret();
    }
}

/// The choice setters: each makes the writes of one of the overlay entry's results 2 and 3, without the bytes
/// 0x800BF9C3 and 0x800BF9C9.
Answer result_2_choice_setter() {
    ROUTINE(0x8010A7FC, 10) {
        result_2_writes();
        return ret();
    }
}

Answer result_3_choice_setter() {
    ROUTINE(0x8010A824, 12) {
        object_gate_byte = object_gate_2;
        progress_800BF80F = byte_80F_value;
        progress_800BF839 = result_3_839_value;
        progress_800BF80D = 0;
        progress_800BF83A = result_3_83A_value;
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_8010A32C, three_choice_menu_body());
BODY(stage_z, func_8010A530, two_choice_box());
// Stages I and N: the two-choice prompt.
BODY(stage_i, func_80110764, two_choice_box());
BODY(stage_n, func_80111688, two_choice_box());
BODY(stage_z, func_8010A704, overlay_entry());
BODY(stage_z, func_8010A7FC, result_2_choice_setter());
BODY(stage_z, func_8010A824, result_3_choice_setter());
