// The request that reads the file whose name is stored for the selected slot, checks its check byte and applies its
// data.
#include "overlays/stage-a/card-load/requests.h"

using namespace stage_a::card_load;

namespace {

// Loads a file in two steps that are called again over several passes. start_load lets some calls
// go by, opens the file, seeks to its data and issues the read, then moves sub_code on.
// finish_load polls the events until the read is answered, closes the file and checks the data.
// The file handle and the progress live in the record between passes. A good load applies the data
// and ends the request; a bad one goes back to start_load or raises Event::failed.
constexpr int data_size = 0xA00, check_byte = data_size - 1;  // the XOR of all bytes before it
constexpr int open_mode = 0x8001;
// Both count from 0: start_load returns early on 11 calls and acts on the twelfth, and
// retry_or_fail grants 50 new attempts and gives up at the 51st failure.
constexpr int delay = 11, retry_limit = 50;

constexpr Routine set_data_block_flags{0x80121110}, count_data_bytes{0x801211BC};

/// Passes with the file open and at the offset of its data.
Answer open_file(Ref<CardRecord> record, Int name) {
    constexpr Int attempts{s0}, result{v0};

    SECTION(0x8013E2F4) {
        attempts = 0;
        do {
            JOIN(0x8013E2F4, 3);
            CALL(resident_bios_file_open(name, open_mode), 0x8013E300, 3);
            // The handle is kept in the record because finish_load closes the file in a later
            // pass.
            if ((record->file() = result) != file_failure) {
                BLOCK(0x8013E30C, 3);
                CALL(resident_bios_file_seek(result, data_offset, 0), 0x8013E318, 2);
                if (result != file_failure) return done(true);
                BLOCK(0x8013E320, 3);
                // A file that opened but did not seek is closed before the next attempt, so a
                // false answer leaves no file open.
                CALL(resident_bios_file_close(record->file()), 0x8013E32C);
            }
            BLOCK(0x8013E32C, 4);
        } while (++attempts < open_attempts);
        return done(false);
    }
}

Answer start_load() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<CardRecord> record{s1};
    constexpr Int name{s2}, buf{s4}, n{v1}, result{v0};

    ROUTINE(0x8013E278, 14) {
        frame.open();
        record = a0;
        if ((result = record->call_counter()++ < delay)) goto finish;
        BLOCK(0x8013E2B0, 4);
        if ((n = record->slot()) != no_slot) {
            BLOCK(0x8013E2C0, 13);
            buf = record->data();
            name = greatest_entry(n)->file_name();
            RUN(0x8013E2F4, 0x8013E32C, open_file(record, name));
            if (passed()) goto read;
        }
        BLOCK(0x8013E344, 4);
        // Reached with no slot selected as well as after 7 attempts to open the file have failed.
        CALL(resident_8001CBA8(record, record->slot()), 0x8013E354, 6);
        fail_request(record);
        result = Request::none;
        goto finish;

    read:
        BLOCK(0x8013E36C, 5);
        // Has to come before the read is issued: an event left from earlier work would be taken by
        // finish_load for the answer to this read.
        RUN(0x8013E380, 0x8013E3A4, discard_events(card_file_record->first_events(), 4));
        CALL(resident_bios_file_read(record->file(), buf, data_size), 0x8013E3B4, 3);
        record->sub_code() = result = Request::finishing_load;
    finish:
        JOIN(0x8013E3C0, 8);
        return frame.ret();
    }
}

constexpr Ref<CardRecord> record{s2};

Answer verify_data() {
    constexpr Int buf{a1}, x{a0}, i{v1};

    SECTION(0x8013E490) {
        BLOCK(0x8013E490, 3);
        buf = record->data();
        i = x = 0;
        do {
            JOIN(0x8013E49C, 6);
            // Runs over offsets 0 to 2558; the result is then compared with the byte at 2559.
            // Bytes 0x12 and 0x34 with zeros elsewhere give 0x26, so 0x26 must be stored there.
            x ^= at<u8>(buf + i);
        } while (++i < check_byte);
        BLOCK(0x8013E4B4, 5);
        return done(u8(x) == at<u8>(buf + check_byte));
    }
}

Call count_data_bytes_of_slot() {
    const Ptr<CardEntry> slot_info = greatest_entry(record->slot());
    return count_data_bytes(record->data(), slot_info->nonzero_byte_count().address,
                            slot_info->byte_255_count().address);
}

/// Only code 4 with a selected slot retries.
Answer retry_or_fail() {
    constexpr Int n{v1}, s{s3};

    SECTION(0x8013E518) {
        BLOCK(0x8013E518, 11);
        n = record->slot();
        s = n == no_slot ? no_slot : slot_argument_of(n);
        if (record->event() == Event::fourth_answer && s != no_slot) {
            BLOCK(0x8013E544, 3);
            RUN(0x8013E550, 0x8013E5C4, reinitialise_slot(card_file_record, s));
        } else {
            BLOCK(0x8013E5D4, 2);
            // With the count at 50 the increment below gives 51, so these failures end the request
            // at once. Event::done also arrives here, when the check byte does not match or no
            // slot is selected.
            record->load_retries() = retry_limit;
        }
        JOIN(0x8013E5DC, 8);
        if (++record->load_retries() <= retry_limit) {
            BLOCK(0x8013E5FC, 4);
            // Hides the failure from the mode routine, which would otherwise act on it in this
            // same pass.
            record->event() = Event::none;
            record->call_counter() = 0;
            record->sub_code() = Request::starting_load;
        } else {
            BLOCK(0x8013E60C, 4);
            fail_request(record);
        }
        return done();
    }
}

Answer finish_load() {
    constexpr Int code{v1};

    ROUTINE(0x8013E3E0, 12) {
        worker_frame.open();
        record = a0;
        RUN(0x8013E410, 0x8013E44C, poll_events(card_file_record->first_events()));
        code = verdict();
        BLOCK(0x8013E458, 2);
        // Without an answer the file stays open and sub_code is unchanged, so the next request
        // step polls again.
        if ((record->event() = code) == Event::none) goto finish;
        BLOCK(0x8013E460, 3);
        // Closed whatever the answer was, and before a retry opens the file anew.
        CALL(resident_bios_file_close(record->file()), 0x8013E46C, 5);
        IF (record->event() == Event::done, AND(0x8013E480, 4, record->slot() != no_slot)) {
            RUN(0x8013E490, 0x8013E4B4, verify_data());
            if (passed()) {
                BLOCK(0x8013E4C8, 3);
                CALL(set_data_block_flags(record->data()), 0x8013E4D4, 13);
                CALL(count_data_bytes_of_slot(), 0x8013E508, 4);
                // Does not touch the event, so the mode routine still finds Event::done in this
                // pass.
                end_request(record);
                goto finish;
            }
        }
        RUN(0x8013E518, 0x8013E60C, retry_or_fail());
    finish:
        JOIN(0x8013E61C, 7);
        return worker_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013E278, start_load());
BODY(stage_a, func_8013E3E0, finish_load());
