// Finishing the read of a save file's data block: once a handle of the first group has fired, the file is closed and
// its data block checked. A failure asks for the request to be repeated, until the same failure has come back three
// times in a row: then the file is erased.
#include "game/card_events.h"

namespace card_files::read_completion {
namespace {

/// The data block after the read: its last two bytes are a marker and the XOR of all bytes before.
struct DataBlock {
    static constexpr u32 size = 0x600, marker_at = size - 2, check_at = size - 1;
    static constexpr u8 marker = 3;
};

/// A record of the table at CardRecord::table_address; byte +4 is the number in the name of the file to erase.
struct TableRecord : Record {
    static constexpr u32 size = 60;
    FIELD(u8, file_number, 0x04)
};
constexpr u8 repeat_request = 5;  // CardRecord::request

constexpr s32 no_port = 0xFF;
constexpr Address name_format = 0x8018A090, name_prefix = 0x8018A0A0;

/// In the repeat byte: the last failure's result in the low nibble, how often in a row it came back above.
constexpr u8 last_failure = 0x0F, repeats = 0xF0, one_repeat = 0x10;
constexpr u8 repeats_before_erasing = 2 * one_repeat;

constexpr Ref<CardRecord> record{s2};
constexpr Int port_code{s3};
constexpr Int table{s4};
constexpr LocalTable<u8> text_buffer{0x18};

Answer finish_read() {
    constexpr Frame frame{0x50, 0x38, s0, s1, s2, s3, s4, ra};
    constexpr Int result{v1}, data{a1}, sum{a0}, index{v1}, repeat{v1}, kind{v0}, selected{v0};

    ROUTINE(0x8018B7E4, 19) {
        frame.open();
        record = a0;
        RUN(0x8018B830, 0x8018B86C, poll_events(card_record->first_events()));
        result = verdict();
        BLOCK(0x8018B874, 3);
        if ((record->result() = result) == Event::none) goto finish;
        BLOCK(0x8018B880, 3);
        CALL(resident_bios_file_close(record->file()), 0x8018B88C, 4);
        table = record->table_address();
        if (record->result() != Event::first_answer) goto failed_read;

        BLOCK(0x8018B89C, 5);
        data = record->data();
        if (at<u8>(data + DataBlock::marker_at) != DataBlock::marker) goto failed_read;
        index = sum = 0;
        do {
            BLOCK(0x8018B8B0, 6);
            sum ^= at<u8>(data + index);
        } while (++index < s32(DataBlock::check_at));
        BLOCK(0x8018B8C8, 4);
        if (u8(sum) != at<u8>(data + DataBlock::check_at)) goto failed_read;
        BLOCK(0x8018B8D8, 3);
        record->request() = 0;
        record->byte_40() = 0;
        goto finish;

    failed_read:
        BLOCK(0x8018B8E4, 8);
        {
            const u8 port = record->port();
            port_code = u8(port == no_port ? no_port : port_of(port));
        }
        if (port_code == no_port) goto failed;

        BLOCK(0x8018B904, 5);
        repeat = record->repeat_byte();
        kind = record->result();
        if ((repeat & last_failure) == kind) {
            BLOCK(0x8018B918, 3);
            record->repeat_byte() = repeat + one_repeat;
        } else {
            BLOCK(0x8018B924, 1);
            record->repeat_byte() = kind;
        }
        JOIN(0x8018B928, 4);
        if (record->result() == Event::fourth_answer) {
            // A result 4 always ends in a repeat request: the count is cleared before it is tested.
            BLOCK(0x8018B938, 3);
            // The card operation on the port, and the wait until a handle of the second group fires.
            RUN(0x8018B944, 0x8018B9B8, reinitialise_slot(card_record, port_code));
            BLOCK(0x8018B9C0, 3);
            record->repeat_byte() &= last_failure;
        }
        JOIN(0x8018B9CC, 4);
        if ((record->repeat_byte() & repeats) < repeats_before_erasing) {
            BLOCK(0x8018B9DC, 6);
            record->result() = Result::waiting;
            record->byte_51() = 0;
            record->step() = 0;
            record->request() = repeat_request;
            goto finish;
        }

        BLOCK(0x8018B9F4, 14);
        selected = record->selected_slot();
        CALL(resident_print_to_buffer(text_buffer.get(), name_format, port_code, name_prefix,
                                      Array<TableRecord>{u32(table)}[selected]->file_number()),
             0x8018BA2C, 3);
        CALL(resident_80080910(text_buffer.get()), 0x8018BA38);

    failed:
        BLOCK(0x8018BA38, 4);
        record->result() = Result::failure;
        record->request() = 0;
        record->byte_40() = 0;
    finish:
        JOIN(0x8018BA48, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace card_files::read_completion

BODY(card, func_8018B7E4, card_files::read_completion::finish_read());
