// The overlay entry that the flow controller's enter step calls in area 20 while its gate bit is set: a menu of three
// entries whose answers 2 and 3 make their progress writes, and the two setters that make the same progress writes for
// the stage's actors. Stage N holds the same menu over three other texts.
#include "game/input.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_i::overlay_entry {
namespace {

struct Box : Record {
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, width, 4)
    FIELD(u16, height, 6)
};

/// The overlay sub-state, mode_record +0x50.
enum OverlaySubState : u16 { set_up_sub_state, menu_sub_state };
enum Choice { keep_running, answer_1, answer_2, answer_3 };

/// Where each stage's three text words start in the resident table at 0x800A2854.
constexpr int stage_i_menu_texts = 90, stage_n_menu_texts = 68;
constexpr int menu_entries = 3, last_entry = menu_entries - 1;
constexpr int first_entry_y = 80, entry_y_step = 20, box_height = 64;
/// a2 of resident_80079374: 2 for the entry under the cursor, 0 for the others.
constexpr int cursor_entry_a2 = 2, other_entry_a2 = 0, move_effect = 21;

// What answers 2 and 3 write into the progress bytes.
constexpr u8 answers_2_3_byte_80F = 2, answer_2_byte_871 = 5;
constexpr u8 answer_3_byte_839 = 3, answer_3_byte_9C3 = 2;  // in progress_800BF839 and progress_800BF9C3
constexpr u16 answer_3_half_83A = 0x1403;                   // in progress_800BF83A

/// The bits of pad_buttons that the menu tests.
constexpr u16 confirm = 0x4000, answer_1_at_once = 0x1000, next_entry = 0x40, previous_entry = 0x10;

constexpr Routine menu{0x80110560};

constexpr LocalTable<u32> texts{24};
constexpr LocalTable<s32> y_positions{40}, entry_measures{56};
constexpr LocalRecord<Box> box{72};
constexpr Int buttons{v1}, choice{v0}, cursor{v1};

/// resident_800793C4 writes a word for each entry into entry_measures, whose minimum is the column's x; the text word
/// of entry 1 stays in a3 from the copy.
Call measure_entries() { return resident_800793C4(texts, menu_entries, entry_measures, a3); }

/// An entry's y is the low half of its word.
s16 entry_y(int entry) { return at<s16>(y_positions[entry].address); }

/// The cursor is kept in range by this menu; a value that other code wrote is drawn at the last entry.
int cursor_entry() {
    const u8 entry = menu_cursor;
    return entry > last_entry ? last_entry : entry;
}

Call draw_entry(s32 column_x, int entry) {
    const s16 y = entry_y(entry);
    const int a2_value = menu_cursor == entry ? cursor_entry_a2 : other_entry_a2;
    const u32 text = texts[entry];
    return resident_80079374(s16(column_x), y, a2_value, text, 0);
}

void answer_2_writes() {
    stage_objects::menu_result_2_writes(progress_800BF80F, progress_800BF839);
    progress_800BF871 = answer_2_byte_871;
}

void answer_3_writes() {
    object_gate_byte = object_gate_2;
    progress_800BF839 = answer_3_byte_839;
    progress_800BF80F = answers_2_3_byte_80F;
    progress_800BF80D = 0;
    progress_800BF83A = answer_3_half_83A;
}

/// One frame of the menu. Answers a Choice, and draws nothing once there is one.
Answer menu_body(int first_text) {
    constexpr Frame frame{104, 80, s0, s1, s2, s3, ra};
    constexpr Int entry{s0}, column_x{s1}, measure_0{v0}, measure_1{v1}, measure_2{v0};

    ROUTINE(0x80110560, 10) {
        buttons = pad_buttons;
        frame.open();
        if (buttons & confirm) {
            BLOCK(0x80110588, 4);
            choice = menu_cursor + 1;
            goto finish;
        }
        BLOCK(0x80110598, 3);
        if (buttons & answer_1_at_once) {
            BLOCK(0x801105A4, 3);
            choice = answer_1;
            goto finish;
        }
        BLOCK(0x801105B0, 5);
        if (buttons & next_entry) {
            BLOCK(0x801105C4, 2);
            cursor = menu_cursor;
            if (cursor >= last_entry) goto draw;
            BLOCK(0x801105CC, 3);
            v0 = cursor + 1;
            goto move;
        }
        BLOCK(0x801105D8, 4);
        if (!(buttons & previous_entry)) goto draw;
        BLOCK(0x801105E8, 1);
        cursor = menu_cursor;
        if (cursor == 0) goto draw;
        v0 = cursor - 1;
    move:
        BLOCK(0x801105EC, 4);
        menu_cursor = v0;
        CALL(resident_80074590(move_effect, 0, 0), 0x801105FC);

    draw:
        BLOCK(0x801105FC, 18);
        texts[0] = resident_800A2854[first_text];
        a3 = resident_800A2854[first_text + 1];
        texts[1] = a3;
        texts[2] = resident_800A2854[first_text + 2];
        for (int i = 0; i < menu_entries; ++i) y_positions[i] = first_entry_y + i * entry_y_step;
        CALL(measure_entries(), 0x80110644, 6);
        measure_0 = entry_measures[0];
        measure_1 = entry_measures[1];
        if (s32(measure_0) < s32(measure_1)) {
            BLOCK(0x8011065C, 5);
            column_x = measure_0;
        } else {
            BLOCK(0x80110670, 2);
            column_x = measure_1;
        }
        JOIN(0x80110678, 5);
        measure_2 = entry_measures[2];
        if (s32(column_x) < s32(measure_2)) {
            BLOCK(0x8011068C, 1);
        } else {
            BLOCK(0x80110690, 2);
            column_x = measure_2;
        }
        entry = 0, s2 = y_positions;
        do {
            JOIN(0x80110698, 13);
            CALL(draw_entry(column_x, entry), 0x801106CC, 4);
        } while (s32(++entry) < menu_entries);
        BLOCK(0x801106DC, 9);
        CALL(resident_8007E998(column_x - 16, y_positions[cursor_entry()] + 4, 0), 0x80110700, 17);
        box->x() = column_x - 32;
        box->width() = ((160 - column_x) << 1) + 48;
        box->height() = box_height;
        box->y() = at<u16>(y_positions[0].address) - 4;
        CALL(resident_8005019C(box, 0, 1, 1), 0x80110744, 1);
        choice = keep_running;

    finish:
        JOIN(0x80110748, 7);
        return frame.ret();
    }
}

/// The overlay's entry: the flow controller's enter step calls it on every pass while area_number is 20 and the gate
/// bit 0x80 of progress_800BF9C3 is set.
Answer entry_routine() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModeRecord> modes{a0};
    constexpr Int sub_state{v1}, menu_answer{v1}, one{v0};

    ROUTINE(0x80110938, 8) {
        modes = mode_record_ptr;
        frame.open();
        sub_state = modes->overlay_sub_state();
        one = 1;
        if (sub_state == one) goto menu_step;
        BLOCK(0x80110958, 2);
        if (sub_state == set_up_sub_state) {
            BLOCK(0x80110968, 6);
            modes->overlay_sub_state() = menu_sub_state;
            pause_state = 1;
            menu_cursor = 0;
            goto finish;
        }
        BLOCK(0x80110960, 2);
        goto finish;

    menu_step:
        BLOCK(0x80110980, 2);
        CALL(menu(), 0x80110988, 3);
        menu_answer = choice;
        if (menu_answer == keep_running) goto finish;
        BLOCK(0x80110994, 2);
        if (menu_answer == answer_2) {
            BLOCK(0x8011099C, 14);
            answer_2_writes();
            item_count = 0;
            goto close;
        }
        BLOCK(0x801109D4, 2);
        if (menu_answer == answer_3) {
            BLOCK(0x801109DC, 10);
            answer_3_writes();
            progress_800BF9C3 = answer_3_byte_9C3;
        }
    close:
        JOIN(0x80110A04, 8);
        modes = mode_record_ptr;
        modes->enter_step_state() = 0;
        modes = mode_record_ptr;
        pause_state = 0;
        modes->overlay_sub_state() = set_up_sub_state;

    finish:
        JOIN(0x80110A24, 4);
        return frame.ret();
    }
}

/// The writes of the menu's second answer, for the stage's actors.
Answer set_answer_2_progress() {
    ROUTINE(0x80110A34, 13) {
        answer_2_writes();
        v0 = answer_2_byte_871;
        return ret();
    }
}

/// The writes of the menu's third answer, for the stage's actors; progress_800BF9C3 stays.
Answer set_answer_3_progress() {
    ROUTINE(0x80110A68, 12) {
        object_gate_byte = object_gate_2;
        progress_800BF80F = answers_2_3_byte_80F;
        progress_800BF839 = answer_3_byte_839;
        progress_800BF80D = 0;
        progress_800BF83A = answer_3_half_83A;
        v0 = progress_flags;
        return ret();
    }
}

}  // namespace
}  // namespace stage_i::overlay_entry

BODY(stage_i, func_80110560, stage_i::overlay_entry::menu_body(stage_i::overlay_entry::stage_i_menu_texts));
// Stage N: the three-entry choice step.
BODY(stage_n, func_80111484, stage_i::overlay_entry::menu_body(stage_i::overlay_entry::stage_n_menu_texts));
BODY(stage_i, func_80110938, stage_i::overlay_entry::entry_routine());
BODY(stage_i, func_80110A34, stage_i::overlay_entry::set_answer_2_progress());
BODY(stage_i, func_80110A68, stage_i::overlay_entry::set_answer_3_progress());
