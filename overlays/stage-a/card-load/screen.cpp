// Draws the mode screen: its frame, the title and the message, and the choices of the current mode.
#include "game/card_drawing.h"
#include "game/packets.h"
#include "overlays/stage-a/card-load/card_record.h"

using namespace stage_a::card_load;

namespace {

// Builds one pass of the card mode screen out of resident drawing calls and GPU packets linked
// into ordering slots. draw_screen takes the record in a0, runs draw_frame, then
// draw_title_and_message, and reads the mode to pick what follows: the slot choices, two option
// windows, or nothing more. The legend labels also depend on the mode, while an empty title or
// message string leaves that part out. Stack locals declared outside a routine belong to the frame
// of the routine that runs the helper, so offsets and frames have to change together.
constexpr Address heading = 0x8010A4AC;
constexpr Ptr<Box> heading_window{0x8010A4B4}, dimmed_panel{0x8010A4BC}, title_window{0x8010A4C4};
constexpr s32 text_6 = 6;  // the entry of resident_800A3A4C whose word is 0x800A3A64
/// Handed on with each background image. The card file overlay reads the same word as entry 240 of its
/// image_ptr_table.
constexpr Cell<u32> image_word{0x800176F4};

constexpr Routine draw_frame{0x8013F150}, draw_title_and_message{0x8013F40C}, draw_slots{0x8013F57C};

constexpr Ref<CardRecord> record{s3};

// ---- the frame ----

/// The legend has a column for each of the four buttons.
constexpr int legend_x(int column) { return 20 + 76 * column; }
Call draw_button(int column, int button) { return resident_80033AFC(button, legend_x(column), 60, frame_layer); }
// A label starts 8 to the right of its button and 4 above it: column 2 puts the button at x 172, y
// 60 and the text at x 180, y 56.
Call draw_label(int column, Address text) {
    return resident_80079324(s16(legend_x(column) + 8), 56, label_text, text, frame_layer);
}

// Queues the four buttons first and the four labels after them. Columns 0 and 1 keep the same text
// in each mode; columns 2 and 3 choose theirs from record->mode().
Answer draw_legend() {
    // Both arms of each choice leave the text's address in a3, so the one draw call after the JOIN
    // serves either arm.
    constexpr Int label{a3};

    SECTION(0x8013F1C0) {
        CALL(draw_button(0, Pad::button_4000), 0x8013F1C0, 5);
        CALL(draw_button(1, Pad::button_8000), 0x8013F1D4, 5);
        CALL(draw_button(2, Pad::button_2000), 0x8013F1E8, 5);
        CALL(draw_button(3, Pad::button_1000), 0x8013F1FC, 8);
        CALL(draw_label(0, message_table[button_4000_label]), 0x8013F21C, 8);
        CALL(draw_label(1, resident_800A3A4C[text_6]), 0x8013F23C, 4);
        if (record->mode() == CardMode::reporting) {
            BLOCK(0x8013F24C, 3);
            label = resident_800A3A4C[text_6];
        } else {
            BLOCK(0x8013F258, 2);
            label = message_table[button_2000_label];
        }
        JOIN(0x8013F260, 3);
        CALL(draw_label(2, label), 0x8013F26C, 4);
        // Slot selection is the one mode that labels the fourth button; in the others its label is
        // the entry that column 1 shows.
        if (record->mode() == CardMode::slot_selection) {
            BLOCK(0x8013F27C, 5);
            label = message_table[button_1000_label];
        } else {
            BLOCK(0x8013F290, 4);
            label = resident_800A3A4C[text_6];
        }
        JOIN(0x8013F2A0, 3);
        // The count reaches past the legend: 0x8013F2AC plus 43 times 4 is 0x8013F358, the address
        // on the next CALL in draw_frame_body. It therefore spans dim_panel and the taking of the
        // mode packet, which have no BLOCK of their own.
        CALL(draw_label(3, label), 0x8013F2AC, 43);
        return done();
    }
}

// Takes P::size bytes from the shared packet buffer by moving prim_buffer_ptr past them. The
// packet's old contents are not cleared, so the caller has to fill it before linking it.
template <class P>
Ptr<P> take_packet() {
    const Ptr<P> packet{prim_buffer_ptr};
    prim_buffer_ptr = packet.address + P::size;
    return packet;
}

void dim_panel() {
    const Ptr<TilePacket> panel = take_packet<TilePacket>();
    // The length counts the 32-bit words after the leading tag word, so a packet of 16 bytes would
    // give 3.
    panel->length() = TilePacket::size / 4 - 1;
    panel->colour() = gpu::grey(1);
    // In the GPU's packet format the command is the top byte of the colour's word, so it goes in
    // after the colour; a full-word colour store coming later would wipe it out.
    panel->command() = gpu::tile | gpu::translucent;
    panel->point()->x() = dimmed_panel->x();
    panel->point()->y() = dimmed_panel->y();
    panel->width() = dimmed_panel->width();
    panel->height() = dimmed_panel->height();
    link_packet(panel, ordering_slot(frame_layer));
}

// Draws 5 rows of 7 images, 35 calls in all. The positions start half a spacing in, so x runs from
// 24 to 312 and y from 24 to 216 in steps of 48.
Answer tile_background() {
    constexpr int rows = 5, columns = 7, spacing = 48;
    constexpr u8 value_6 = 6;  // the image parameter block's second byte
    constexpr LocalRecord<ImageRecord> parameter_block{24};
    constexpr LocalRecord<Box> image_rectangle{32};
    // The counters sit in saved registers because they have to outlive the drawing call inside the
    // loop.
    constexpr Int row{s2}, column{s1};

    SECTION(0x8013F388) {
        row = 0;
        do {
            JOIN(0x8013F388, 3);
            column = 0;
            do {
                JOIN(0x8013F394, 14);
                // The rectangle and the parameter block are filled anew for each image, so nothing
                // depends on what the resident routine leaves in them.
                set_box(image_rectangle, spacing / 2 + column * spacing, spacing / 2 + row * spacing, 0, 0);
                parameter_block->byte_0() = 0;
                parameter_block->byte_1() = value_6;
                parameter_block->half_2() = 0;
                CALL(resident_8007E6DC(image_rectangle, image_word, resource_ptr_table[0], parameter_block), 0x8013F3CC,
                     3);
            } while (++column < columns);
            BLOCK(0x8013F3D8, 4);
        } while (++row < rows);
        return done();
    }
}

Answer draw_frame_body() {
    constexpr Frame frame{72, 40, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ModePacket> mode_primitive{s0};

    ROUTINE(0x8013F150, 17) {
        frame.open();
        // The first drawing call reuses a0 for its own argument, so the record has to be moved to
        // s3 before it; the legend reads it from there.
        record = a0;
        CALL(resident_80079374(20, 18, normal_text, heading, frame_layer), 0x8013F194, 6);
        CALL(resident_8005019C(heading_window, normal_box, 0, frame_layer), 0x8013F1AC, 5);
        RUN(0x8013F1C0, 0x8013F2AC, draw_legend());
        dim_panel();
        mode_primitive = take_packet<ModePacket>();
        CALL(resident_80083DE0(mode_primitive, 0, 0, 0, 0), 0x8013F358, 12);
        // The packet's address stays in s0 across the call that fills it. It shares an ordering
        // slot with the dimming tile, so the order of the two links settles their order within
        // that slot.
        link_packet(mode_primitive.get(), ordering_slot(frame_layer));
        RUN(0x8013F388, 0x8013F3D8, tile_background());
        BLOCK(0x8013F3E8, 9);
        return frame.ret();
    }
}

// ---- the title and the message ----

constexpr Local<s32> longest_line{32}, line_count{36};

// Leaves the number of lines in line_count and the longest line, in bytes, in longest_line.
// "AB\nCDE" gives 2 lines and a longest line of 3; a newline at the very end still adds an empty
// line, so "AB\n" counts as 2. The text register is advanced to the terminator on the way.
Answer measure_message(Int text) {
    constexpr Int current{a1}, letter{v1};

    SECTION(0x8013F47C) {
        BLOCK(0x8013F47C, 8);
        line_count = 1;
        longest_line = current = 0;
        if ((letter = at<u8>(text))) {
            BLOCK(0x8013F49C, 1);
            do {
                JOIN(0x8013F4A0, 2);
                if (letter == '\n') {
                    IF (AT(0x8013F4A8, 5, longest_line < current)) {
                        BLOCK(0x8013F4BC, 1);
                        longest_line = current;
                    }
                    JOIN(0x8013F4C0, 5);
                    ++line_count;
                    current = 0;
                } else {
                    BLOCK(0x8013F4D4, 1);
                    ++current;
                }
                JOIN(0x8013F4D8, 5);
            } while ((letter = at<u8>(++text)));
        }
        // The last line ends at the terminator and not at a newline, so it is compared here, after
        // the loop.
        IF (AT(0x8013F4EC, 5, longest_line < current)) {
            BLOCK(0x8013F500, 1);
            longest_line = current;
        }
        return done();
    }
}

Answer draw_title_and_message_body() {
    constexpr Frame frame{48, 40, s0, ra};
    constexpr int message_y = 82, message_centre = 160;  // the message box is centred on this x
    constexpr LocalRecord<Box> box{24};
    // Hides the s3 record declared above. This routine's frame saves just s0 and ra, so writing s3
    // here would destroy the caller's value.
    constexpr Ref<CardRecord> record{s0};
    constexpr Int title{a3}, message{a0}, width{v1}, x{a0};

    ROUTINE(0x8013F40C, 10) {
        frame.open();
        record = a0;
        if (at<u8>(title = record->title_text())) {
            BLOCK(0x8013F434, 6);
            CALL(resident_80079374(100, 8, normal_text, title, message_layer), 0x8013F44C, 6);
            CALL(resident_8005019C(title_window, normal_box, 0, message_layer), 0x8013F464);
        }
        BLOCK(0x8013F464, 6);
        if (at<u8>(message = record->message_text())) {
            RUN(0x8013F47C, 0x8013F500, measure_message(message));
            JOIN(0x8013F504, 21);
            width = longest_line * letter_width;
            // A width of 100 gives x = 160 - 50 = 110; an odd width such as 101 is halved
            // downwards and gives 110 as well.
            x = message_centre - (width >> 1);
            set_box(box, x, message_y, width, line_count * line_height);
            // The text is fetched again because measuring moved a0 along the string and x then
            // took the register over. The box is measured from the record in a0 but the text comes
            // from card_file_record, so the two must be the same record for the window to fit.
            CALL(
                resident_80079374(s16(x), s16(message_y), normal_text, card_file_record->message_text(), message_layer),
                0x8013F558, 5);
            CALL(resident_8005019C(box, normal_box, 0, message_layer), 0x8013F56C);
        }
        BLOCK(0x8013F56C, 4);
        return frame.ret();
    }
}

// ---- the choices ----

Answer draw_slots_body() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, s4, ra};
    constexpr LocalTable<s16> table_indices{24};  // of message_table
    constexpr LocalRecord<Box> box{32};

    ROUTINE(0x8013F57C, 17) {
        frame.open();
        record = a0;
        table_indices[0] = slot_1_text;
        table_indices[1] = slot_2_text;
        // While a message is up, the slot choices are not drawn.
        if (at<u8>(card_file_record->message_text())) goto finish;
        BLOCK(0x8013F5C0, 6);
        box->height() = line_height;
        RUN(0x8013F5D8, 0x8013F6B4, draw_choices());
    finish:
        BLOCK(0x8013F6C4, 8);
        return frame.ret();
    }
}

// Lives in draw_screen's frame, between offset 24 and the saved registers at 32. Both options use
// it in turn, so the first window has to be drawn before the second option is filled in.
constexpr LocalRecord<Box> option_box{24};

/// All of an option but its window. RUN(first, first + 0x58, ...).
Answer fill_option_box(int choice, int x, int margin) {
    constexpr int option_y = 128;

    // The addresses are relative because the sequence runs twice, from 0x8013F768 and from
    // 0x8013F81C.
    SECTION(0) {
        set_box(option_box, x, option_y, margin, line_height);
        // The option texts must stand next to each other in message_table, in the order of the
        // choices.
        choice_text = message_table[first_option_text + choice];
        if (record->cursor() == choice) {
            BLOCK(0x00, 3);
            normal_style();
        } else {
            BLOCK(0x0C, 2);
            dim();
        }
        JOIN(0x14, 12);
        RUN(0x44, 0x58, fill_choice_box(option_box));
        return done();
    }
}

Answer draw_screen() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr Int mode{v1};

    ROUTINE(0x8013F6E4, 8) {
        frame.open();
        record = a0;
        CALL(draw_frame(record), 0x8013F704, 2);
        CALL(draw_title_and_message(record), 0x8013F70C, 4);
        // v1 does not survive a call, so the mode is read after the two drawing calls and not
        // before them.
        mode = record->mode();
        // The conditions follow the order of the compares: slot selection is tested first, the
        // two-choice prompt second, and a mode that matches neither goes straight to the exit.
        PASS(0x8013F71C, 2, mode != CardMode::slot_selection);
        PASS(0x8013F724, 2, mode != CardMode::slot_selection && mode != CardMode::two_choice_prompt);
        SELECT(mode)
        WHEN(CardMode::slot_selection) {
            BLOCK(0x8013F72C, 2);
            CALL(draw_slots(record), 0x8013F734, 2);
        }
        WHEN(CardMode::two_choice_prompt) {
            BLOCK(0x8013F73C, 11);
            RUN(0x8013F768, 0x8013F7C0, fill_option_box(Choice::choice_0, 120, 0));
            CALL(resident_8005019C(option_box, box_style, 0, choice_layer), 0x8013F7E4, 14);
            RUN(0x8013F81C, 0x8013F874, fill_option_box(Choice::choice_1, 176, 4));
            CALL(resident_8005019C(option_box, box_style, 0, choice_layer), 0x8013F898);
        }
        BLOCK(0x8013F898, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013F150, draw_frame_body());
BODY(stage_a, func_8013F40C, draw_title_and_message_body());
BODY(stage_a, func_8013F57C, draw_slots_body());
BODY(stage_a, func_8013F6E4, draw_screen());
