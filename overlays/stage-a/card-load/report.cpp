// The report on a file that has been loaded: the first number (+0x38 of the slot's entry), and under that how many of
// its data bytes equal 255 and how many are nonzero.
#include "game/maths.h"
#include "overlays/stage-a/card-load/workers.h"

using namespace stage_a::card_load;

namespace {

constexpr int space_column = 2, byte_255_column = 17, nonzero_column = 21, count_width = 3;
constexpr Table<u8> pad_text{0x8010A4CC};

constexpr Int out{a3}, value{a1};

/// Writes `value` at `out` without a sign or a terminator, and steps `out` past it. RUN(first, first + 0x7C, ...).
Answer write_digits(int least_width) {
    constexpr LocalTable<u8> reversed{16};
    constexpr Int length{a2};

    SECTION(0) {
        length = 0;
        do {
            JOIN(0x00, 18);
            const s32 rest = divide_by<10>(value);
            reversed[length++] = '0' + abs(value - 10 * rest);
            value = rest;
        } while (value != 0);
        BLOCK(0x48, 4);
        while (length < least_width) {
            JOIN(0x58, 9);
            reversed[length] = pad_text[0];
            reversed[++length] = pad_text[1];
        }
        do {
            JOIN(0x7C, 7);
            at<u8>(out++) = reversed[--length];
        } while (length > 0);
        return done();
    }
}

Answer compose_report() {
    constexpr Frame frame{64, 48, s0, s1, s2, ra};
    constexpr Ref<CardRecord> record{s2};
    constexpr Ref<CardSlotEntry> entry{s1};
    constexpr Int second_line{s0}, text{v1};

    ROUTINE(0x80140314, 19) {
        frame.open();
        record = a0;
        entry = greatest_entry(record->slot());
        a0 = record->message_text();
        a1 = message_table[Message::message_86];
        CALL(copy_text(a0, a1), 0x80140360, 12);
        text = record->message_text();
        record->message_id() = Message::message_86;
        at<u8>(text + space_column) = ' ';
        out = record->message_text() + space_column + 1;
        value = entry->word_38();
        RUN(0x80140390, 0x8014040C, write_digits(0));

        BLOCK(0x80140434, 8);
        at<u8>(out) = '\n';
        second_line = out + 1;
        CALL(copy_text(second_line, message_table[Message::message_87]), 0x80140454, 8);
        out = second_line + byte_255_column;
        value = entry->byte_255_count();
        RUN(0x80140474, 0x801404F0, write_digits(count_width));
        BLOCK(0x8014051C, 8);
        out = second_line + nonzero_column;
        value = entry->nonzero_byte_count();
        RUN(0x8014053C, 0x801405B8, write_digits(count_width));

        BLOCK(0x801405E0, 10);
        text = record->title_text();
        record->title_id() = Message::none;
        at<u8>(text) = 0;
        return frame.ret(Message::none);
    }
}

}  // namespace

BODY(stage_a, func_80140314, compose_report());
