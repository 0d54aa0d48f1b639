// The card check: it checks the selected slot and, on answer 4 or on answer 1 while the slot's file state is 255,
// re-initialises the slot and calls BIOS function A(0xAC) for it.
#include "overlays/stage-a/card-load/requests.h"
#include "overlays/stage-a/card-load/workers.h"

using namespace stage_a::card_load;

namespace {

enum Step { step_0, polling, calling_A_AC, polling_again };

constexpr Routine reset_selection{0x80140C00};

constexpr Ref<CardRecord> record{s2};
constexpr Int slot_argument{s3}, code{v1};  // slot_argument: the slot index shifted left by 4

/// Leaves the code in `code` and in the record. RUN(first, first + 0x78, ...).
Answer poll_first_group() {
    SECTION(0) {
        BLOCK(0x00, 4);
        s0 = card_file_record;
        RUN(0x10, 0x54, await_first_group_event(card_file_record));
        code = verdict();
        BLOCK(0x78, 6);
        record->event() = code;
        return done();
    }
}

/// RUN(first, first + 0x40, ...)
Answer message_53_ending() {
    SECTION(0) {
        RUN(0x00, 0x28, show_message(Message::message_53, TextRegisters{s0, s1, s3}));
        JOIN(0x38, 2);
        CALL(reset_selection(record, reset_countdown), 0x40, 2);
        return done();
    }
}

Answer reinitialise_the_slot() {
    SECTION(0x8013ECF4) {
        BLOCK(0x8013ECF4, 5);
        s1 = card_file_record, s0 = 1;
        RUN(0x8013ED08, 0x8013ED7C, reinitialise_slot(card_file_record, slot_argument, slot_argument_mask));
        BLOCK(0x8013ED84, 16);
        if (record->event() != Event::done) record->per_slot_byte(slot_of(slot_argument)) = 0;
        record->file_state(slot_of(slot_argument)) = FileState::unlisted;
        record->event() = Event::none;
        ++record->sub_state();
        return done();
    }
}

/// Passes when the request is still to be ended.
Answer judge_step_1() {
    SECTION(0x8013ECD4) {
        SELECT(code)
        WHEN(Event::done, Event::fourth_answer) {
            IF (code == Event::done,
                AND(0x8013ECD4, 8, record->file_state(slot_of(slot_argument)) != FileState::unlisted))
                return done(true);
            RUN(0x8013ECF4, 0x8013ED84, reinitialise_the_slot());
        }
        WHEN(Event::failed) {
            BLOCK(0x8013EDC8, 8);
            end_request(record);
            RUN(0x8013EDE8, 0x8013EE28, message_53_ending());
        }
        WHEN(Event::third_answer) {
            BLOCK(0x8013EE30, 3);
            CALL(resident_8001CBA8(record, slot_of(slot_argument)), 0x8013EE3C, 4);
            record->event() = Event::failed;
            return done(true);
        }
        return done(false);
    }
}

/// Passes when the request is to be ended. The fourth answer gets one more try.
Answer judge_step_3() {
    SECTION(0x8013EF50) {
        SELECT(code)
        WHEN(Event::none) return done(false);
        WHEN(Event::fourth_answer) {
            BLOCK(0x8013EF50, 7);
            if (record->check_retries(slot_of(slot_argument))) return done(true);
            BLOCK(0x8013EF6C, 3);
            record->event() = Event::none;
            CALL(resident_8009BA90(slot_argument & slot_argument_mask), 0x8013EF78, 11);
            card_file_record->poll_count() = 0;
            ++record->check_retries(slot_of(slot_argument));
            record->sub_state() = polling;
            return done(false);
        }
        WHEN(Event::failed) {
            BLOCK(0x8013EFA4, 6);
            RUN(0x8013EFBC, 0x8013EFFC, message_53_ending());
        }
        WHEN(Event::third_answer) {
            BLOCK(0x8013F004, 4);
            record->slot_status(slot_of(slot_argument)) = SlotStatus::after_reset;
        }
        return done(true);
    }
}

/// It leaves its step as it is at the end: whoever starts the next check sets it.
Answer check_card() {
    constexpr Frame check_frame{40, 16, s2, s1, ra, s3, s0};  // the workers' frame, saved in another order
    constexpr Int step{v1};

    ROUTINE(0x8013EB88, 14) {
        check_frame.open();
        record = a0, s1 = 1;
        slot_argument = slot_argument_of(record->slot());
        step = record->sub_state();
        RUN(0x8013EBC0, 0x8013EBEC, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x8013EBF4, 2);
            CALL(resident_8009BA90(slot_argument & slot_argument_mask), 0x8013EBFC, 8);
            card_file_record->poll_count() = 0;
            record->check_retries(slot_of(slot_argument)) = 0;
            ++record->sub_state();
        }
        WHEN(polling) {
            RUN(0x8013EC1C, 0x8013EC94, poll_first_group());
            RUN(0x8013ECD4, 0x8013EE3C, judge_step_1());
            if (passed()) goto end;
        }
        WHEN(calling_A_AC) {
            BLOCK(0x8013EE4C, 4);
            RUN(0x8013EE5C, 0x8013EE80, discard_events(card_file_record->first_events(), 2));
            // BIOS function A(0xAC), whose end comes as an event of the first group.
            CALL(resident_8009BAA0(slot_argument & slot_argument_mask), 0x8013EE88, 5);
            card_file_record->poll_count() = 0;
            ++record->sub_state();
        }
        WHEN(polling_again) {
            RUN(0x8013EE9C, 0x8013EF14, poll_first_group());
            RUN(0x8013EF50, 0x8013F004, judge_step_3());
            if (!passed()) goto finish;
        end:
            JOIN(0x8013F014, 3);
            end_request(record);
        }
    finish:
        JOIN(0x8013F020, 7);
        return check_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013EB88, check_card());
