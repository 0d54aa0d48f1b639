// The area's own screen, which offers to go on with the challenge, start it again or give it up; and the question that
// is put when the challenge has ended.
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

enum ScreenStep { opening, choosing };
// A confirmed item answers its index plus 1, so this order must match the order of the menu's
// messages.
enum Choice { undecided, go_on, start_again, give_up };

// The menu uses messages 77 to 79. The question is message 65 and its answers are 66 and 67.
constexpr int menu_messages = 77, menu_items = 3, question_message = 65, answers = 2;
// Rows lie 20 apart from y 112, so the third is at 152. The box runs from 108 to 172 and holds
// three rows in both screens.
constexpr int centre_x = 160, first_line_y = 112, line_height = 20, box_y = first_line_y - 4, box_height = 64;
constexpr int plain = 0, highlighted = 2, move_sound = 21;
constexpr int changing_screen = 2, leaving_exit = 3;
constexpr u16 exit_from_challenge = number << 8 | Section::challenge_exit;

// This is the address that menu() is bound to at the end of the file, so area_screen() reaches it
// as a call with its own frame.
constexpr Routine run_menu{0x8010A32C}, draw_cursor = resident_8007E998;

// Both screens use this frame. draw_menu() and draw_question() open none, so they must run between
// its opening and its return.
constexpr Frame menu_frame{0x68, 0x50, ra, s3, s2, s1, s0};
// The tables lie 16 bytes apart, which gives each room for four entries. A fifth would run into
// the next table, or from `text_x` into the box.
constexpr LocalTable<u32> texts{0x18};
constexpr LocalTable<s32> text_y{0x28}, text_x{0x38};
constexpr LocalRecord<Box> box{0x48};
// `buttons` is in a register that calls may overwrite, so the highlight is moved before the first
// call. `choice` is the return register, which is how area_screen() receives the menu's answer.
constexpr Int buttons{v1}, choice{v0};

/// Fills text_x with where each text starts when it is centred.
Call centre_texts(int count) { return measure_centred_texts(texts, count, text_x); }
Call draw_item(s16 x, s32 item) {
    // Only the low halfword of the 32-bit entry is read, which is enough for a screen coordinate.
    const s16 y = at<s16>(text_y[item].address);
    const int style = menu_choice_byte == item ? highlighted : plain;
    return draw_text(x, y, style, texts[item], 0);
}
Call point_at_choice(s32 x) { return draw_cursor(x, text_y[menu_choice_byte] + 4, 0); }

/// Answers whether the highlight has moved. It does not wrap round.
bool move_highlight(int item_count) {
    if (!(buttons & (Pad::down | Pad::up))) return false;
    // Down wins when both directions are set.
    const int item = menu_choice_byte, step = buttons & Pad::down ? 1 : -1;
    // With three items, down on item 2 and up on item 0 change nothing, and the caller then plays
    // no sound.
    if (step > 0 ? item >= item_count - 1 : item == 0) return false;
    menu_choice_byte = item + step;
    return true;
}

void restart_challenge() { stage_objects::request_restart(); }

/// The three items share the left edge of the longest.
Answer draw_menu() {
    constexpr Int item{s0}, left{s1};

    SECTION(0x8010A3B8) {
        if (move_highlight(menu_items)) {
            BLOCK(0x8010A3B8, 4);
            CALL(play_sound(move_sound, 0, 0), 0x8010A3C8);
        }
        BLOCK(0x8010A3C8, 18);
        for (int i = 0; i < menu_items; ++i) text_y[i] = first_line_y + i * line_height;
        for (int i = 0; i < menu_items; ++i) texts[i] = message_table[menu_messages + i];
        CALL(centre_texts(menu_items), 0x8010A410, 21);
        // Starts of 120, 110 and 130 give 110, the start of the widest text.
        left = min(text_x[0], text_x[1]);
        left = min(left, text_x[2]);
        item = 0, s2 = text_y, s3 = progress_page;
        do {
            JOIN(0x8010A464, 13);
            CALL(draw_item(left, item), 0x8010A498, 4);
        } while (++item < menu_items);
        BLOCK(0x8010A4A8, 9);
        CALL(point_at_choice(left - 16), 0x8010A4CC, 17);
        box->x() = left - 32;
        // With `left` at 110 the box starts at 78 and is 148 wide, ending at 226. The widest text
        // ends at 210, which leaves 16 on the right and 32 on the left, where the cursor stands at
        // 94.
        box->width() = (centre_x - left) * 2 + 48;
        box->height() = box_height;
        box->y() = text_y[0] - 4;
        CALL(draw_window(box, 0, 1, 1), 0x8010A510, 1);
        return done();
    }
}

/// One frame of the menu. Answers a Choice, and draws nothing once there is one.
Answer menu() {
    ROUTINE(0x8010A32C, 2) {
        buttons = pad_buttons;
        JOIN(0x8010A334, 17);
        menu_frame.open();
        if (buttons & Pad::cross) {
            // Cross is tested before triangle, so with both set the highlighted item counts.
            choice = menu_choice_byte + 1;
        } else if (buttons & Pad::triangle) {
            choice = go_on;
        } else {
            RUN(0x8010A3B8, 0x8010A510, draw_menu());
            // This has to follow the drawing, whose calls overwrite the return register.
            choice = undecided;
        }
        JOIN(0x8010A514, 7);
        return menu_frame.ret();
    }
}

/// The box fits the question, and each answer is centred by itself.
Answer draw_question() {
    constexpr Int item{s2}, cursor_x{s3};

    SECTION(0x8010A5A8) {
        if (move_highlight(answers)) {
            BLOCK(0x8010A5A8, 5);
            CALL(play_sound(move_sound, 0, 0), 0x8010A5BC, 1);
        }
        JOIN(0x8010A5C0, 9);
        item = 0, s0 = message_table, s1 = text_x;
        texts[0] = message_table[question_message];
        CALL(centre_texts(1), 0x8010A5E4, 6);
        CALL(draw_text(text_x[0], first_line_y, plain, texts[0], 0), 0x8010A5FC, 23);
        box->y() = box_y;
        // The question takes the first row, so the answers go to 132 and 152.
        for (int i = 0; i < answers; ++i) text_y[i] = first_line_y + (i + 1) * line_height;
        box->x() = text_x[0] - 16;
        // The width needs the question's start, which the next measuring call overwrites. A start
        // of 60 gives x 44 and width 232, a margin of 16 on both sides.
        box->width() = (centre_x - text_x[0]) * 2 + 32;
        for (int i = 0; i < answers; ++i) texts[i] = message_table[question_message + 1 + i];
        s0 = progress_page, s1 = text_y;
        CALL(centre_texts(answers), 0x8010A658, 2);
        // The cursor's x is the answer of the measuring call and must be saved before the drawing
        // calls replace it. Both answers share it.
        cursor_x = v0;
        do {
            JOIN(0x8010A660, 14);
            CALL(draw_item(text_x[item], item), 0x8010A698, 4);
        } while (++item < answers);
        BLOCK(0x8010A6A8, 8);
        CALL(point_at_choice(cursor_x), 0x8010A6C8, 7);
        box->height() = box_height;
        CALL(draw_window(box, 0, 1, 1), 0x8010A6E4, 1);
        return done();
    }
}

/// One frame of the question. Answers 1 or 2 once an answer is confirmed; it cannot be cancelled.
Answer question() {
    ROUTINE(0x8010A530, 17) {
        buttons = pad_buttons;
        menu_frame.open();
        if (buttons & Pad::cross) {
            choice = menu_choice_byte + 1;
        } else {
            RUN(0x8010A5A8, 0x8010A6E4, draw_question());
            choice = undecided;
        }
        JOIN(0x8010A6E8, 7);
        return menu_frame.ret();
    }
}

/// The overlay's entry: the stage step calls it on every pass until it sets the stage playing again.
Answer area_screen() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModeRecord> modes{a0};

    ROUTINE(0x8010A704, 10) {
        modes = mode_record_ptr;
        frame.open();
        SELECT(modes->overlay_sub_state())
        WHEN(opening) {
            BLOCK(0x8010A734, 6);
            // The opening pass only sets up. The menu is first run, and drawn, on the next pass.
            modes->overlay_sub_state() = choosing;
            pause_state = world_frozen;
            menu_choice_byte = 0;
        }
        WHEN(choosing) {
            BLOCK(0x8010A74C, 2);
            CALL(run_menu(), 0x8010A754, 5);
            // The sub-state stays at choosing, so the menu runs again on the next pass.
            if (choice == undecided) goto finish;
            // `go_on` matches neither branch and goes straight to the common ending, which resumes
            // the stage.
            if (choice == start_again) {
                BLOCK(0x8010A768, 11);
                restart_challenge();
                area_screen_choice = 0;
            } else if (choice == give_up) {
                BLOCK(0x8010A79C, 12);
                object_gate_byte = scene_gate;
                exit_request = leaving_exit;
                transition_state = changing_screen;
                events_held = 0;
                exit_destination = exit_from_challenge;
                area_screen_flags = challenge_left;
                area_screen_choice = 0;
            }
            JOIN(0x8010A7CC, 8);
            // The pointer is read again because `modes` is in a0, which the menu call may have
            // overwritten.
            mode_record_ptr->stage_state() = StageState::playing;
            pause_state = not_paused;
            // The sub-state returns to its first value so that the next use of the screen resets
            // the highlight.
            mode_record_ptr->overlay_sub_state() = opening;
        }
    finish:
        JOIN(0x8010A7EC, 4);
        return frame.ret();
    }
}

// This makes the same restart as the menu but leaves `area_screen_choice` alone.
Answer answer_start_again() {
    ROUTINE(0x8010A7FC, 10) {
        restart_challenge();
        return ret();
    }
}

// These are five of the writes that giving up makes in area_screen(), without `area_screen_flags`
// and `area_screen_choice`. A change to the exit has to be made in both places.
Answer answer_leave() {
    ROUTINE(0x8010A824, 12) {
        object_gate_byte = scene_gate;
        transition_state = changing_screen;
        exit_request = leaving_exit;
        events_held = 0;
        exit_destination = exit_from_challenge;
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_8010A32C, menu());
BODY(stage_z, func_8010A530, question());
BODY(stage_i, func_80110764, question());
BODY(stage_n, func_80111688, question());
BODY(stage_z, func_8010A704, area_screen());
BODY(stage_z, func_8010A7FC, answer_start_again());
BODY(stage_z, func_8010A824, answer_leave());
