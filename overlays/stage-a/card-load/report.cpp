// The report on the confirmed slot: the first number (+0x38 of the slot's card_slot_info), a line break, and the
// second and third numbers: of the 256 data bytes at +0x444 of the loaded data, how many equal 255 and how many are
// nonzero.
#include "game/maths.h"
#include "overlays/stage-a/card-load/workers.h"

using namespace stage_a::card_load;

namespace {

constexpr int space_column = 2, second_number_column = 17, third_number_column = 21, filled_width = 3;
constexpr Table<u8> pad_text{0x8010A4CC};

constexpr Int d{a3}, x{a1};

/// Writes `x` at `d` without a sign or a terminator, and steps `d` past it. RUN(first, first + 0x7C, ...).
Answer write_digits(int least_width) {
    constexpr LocalTable<u8> digit_buffer{16};  // the digits, least significant first
    constexpr Int length{a2};

    SECTION(0) {
        length = 0;
        do {
            JOIN(0x00, 18);
            const s32 q = divide_by<10>(x);
            digit_buffer[length++] = '0' + abs(x - 10 * q);
            x = q;
        } while (x != 0);
        BLOCK(0x48, 4);
        while (length < least_width) {
            JOIN(0x58, 9);
            digit_buffer[length] = pad_text[0];
            digit_buffer[++length] = pad_text[1];
        }
        do {
            JOIN(0x7C, 7);
            at<u8>(d++) = digit_buffer[--length];
        } while (length > 0);
        return done();
    }
}

Answer compose_report() {
    constexpr Frame frame{64, 48, s0, s1, s2, ra};
    constexpr Ref<CardRecord> record{s2};
    constexpr Ref<CardEntry> slot_info{s1};  // the first entry of the slot's card_slot_info
    constexpr Int L{s0}, B{v1}, title{v1};

    ROUTINE(0x80140314, 19) {
        frame.open();
        record = a0;
        slot_info = greatest_entry(record->slot());
        a0 = record->message_text();
        a1 = message_table[Message::message_86];
        CALL(resident_8009A5B0(a0, a1), 0x80140360, 12);
        B = record->message_text();
        record->message_id() = Message::message_86;
        at<u8>(B + space_column) = ' ';
        d = record->message_text() + space_column + 1;
        x = slot_info->word_38();
        RUN(0x80140390, 0x8014040C, write_digits(0));

        BLOCK(0x80140434, 8);
        at<u8>(d) = '\n';
        L = d + 1;
        CALL(resident_8009A5B0(L, message_table[Message::message_87]), 0x80140454, 8);
        d = L + second_number_column;
        x = slot_info->byte_255_count();
        RUN(0x80140474, 0x801404F0, write_digits(filled_width));
        BLOCK(0x8014051C, 8);
        d = L + third_number_column;
        x = slot_info->nonzero_byte_count();
        RUN(0x8014053C, 0x801405B8, write_digits(filled_width));

        BLOCK(0x801405E0, 10);
        title = record->title_text();
        record->title_id() = Message::none;
        at<u8>(title) = 0;
        return frame.ret(Message::none);
    }
}

}  // namespace

BODY(stage_a, func_80140314, compose_report());
