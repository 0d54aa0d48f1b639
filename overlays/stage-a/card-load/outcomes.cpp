// The modes of the card load mode that wait for a request, and what each makes of its outcome.
#include "overlays/stage-a/card-load/workers.h"

using namespace stage_a::card_load;

namespace {

// Turns the outcome of a request into the next mode, a message or a reset. The workers run after
// the request step of a pass and read the event it left in the record: Event::none means keep
// waiting, other values choose a branch. The branches write the mode, sub_state and sub_code that
// later passes act on. When event_worker_102 meets Event::done, the slot's file state decides
// whether the card is listed first or the load result step follows directly.
constexpr int report_countdown = 20;

constexpr Ref<CardRecord> record{s0};
constexpr TextRegisters texts{s1};
constexpr Int e{v1};

/// Picks the next mode by the slot's file state, read signed: above 0, message 82 and the two-choice prompt; else
/// message 81 and the message wait.
Answer load_result_step_body() {
    // This pair hides the file-level `record` and `texts` and has their registers swapped, so a
    // statement moved in or out of this function works on other registers under the same names.
    constexpr Ref<CardRecord> record{s1};
    constexpr TextRegisters texts{s0};
    constexpr Int next_mode{v0};

    ROUTINE(0x8013F03C, 14) {
        worker_frame.open();
        record = a0;
        // The cast matters for 255, which reads as -1 and takes the message 81 branch; unsigned,
        // it would open the prompt.
        if (s8(record->file_state(record->slot())) > 0) {
            BLOCK(0x8013F074, 6);
            RUN(0x8013F08C, 0x8013F0B4, show_message(Message::message_82, texts));
            JOIN(0x8013F0C4, 4);
            record->cursor() = Choice::choice_0;
            record->mode() = next_mode = CardMode::two_choice_prompt;
        } else {
            BLOCK(0x8013F0D4, 6);
            RUN(0x8013F0EC, 0x8013F114, show_message(Message::message_81, texts));
            JOIN(0x8013F124, 4);
            enter_message_wait(record);
            next_mode = CardMode::message_wait;
        }
        JOIN(0x8013F134, 7);
        return worker_frame.ret();
    }
}

/// On event 1: with the slot's file state at 255 the card's files are listed, else the load result step follows.
Answer list_or_load_result_step() {
    SECTION(0x8013FD38) {
        BLOCK(0x8013FD38, 8);
        if (record->file_state(record->slot()) == FileState::unlisted) {
            BLOCK(0x8013FD58, 5);
            RUN(0x8013FD6C, 0x8013FD94, show_message(Message::message_48, texts));
            JOIN(0x8013FDA4, 6);
            record->mode() = CardMode::listing;
            // scan_card picks its step by sub_state, so the listing has to begin at 0.
            record->sub_state() = 0;
            // The request step of this pass is already over, so the listing starts in a later
            // pass.
            record->sub_code() = Request::list;
        } else {
            BLOCK(0x8013FDBC, 2);
            CALL(load_result_step(record), 0x8013FDC4, 2);
        }
        return done();
    }
}

Answer event_worker_102() {
    ROUTINE(0x8013FCD4, 11) {
        worker_frame.open();
        record = a0;
        e = record->event();
        PASS(0x8013FD00, 3, e != Event::none);
        PASS(0x8013FD0C, 6, e != Event::none && e != Event::failed);
        SELECT(e)
        WHEN(Event::none) goto finish;
        WHEN(Event::done) RUN(0x8013FD38, 0x8013FDC4, list_or_load_result_step());
        WHEN(Event::fourth_answer) {
            BLOCK(0x8013FDCC, 7);
            RUN(0x8013FDE8, 0x8013FE10, show_message(Message::message_50, texts));
            JOIN(0x8013FE20, 5);
            enter_message_wait(record);
        }
        else {
            // Only Event::failed gets a message of its own here; the remaining events go straight
            // to the reset that both share.
            if (e == Event::failed) {
                BLOCK(0x8013FE34, 6);
                RUN(0x8013FE4C, 0x8013FE74, show_message(Message::message_53, texts));
            }
            JOIN(0x8013FE84, 19);
            reset_with_countdown_30(record);
        }
    finish:
        JOIN(0x8013FED0, 7);
        return worker_frame.ret();
    }
}

Answer event_worker_106() {
    ROUTINE(0x801401AC, 11) {
        worker_frame.open();
        record = a0;
        // The event is cleared at the start of a pass, so it is none here until a request step
        // raises one in the same pass.
        if ((e = record->event()) == Event::none) goto finish;
        BLOCK(0x801401D8, 4);
        if (e == Event::done) {
            BLOCK(0x801401E8, 3);
            CALL(call_with(call_144), 0x801401F4, 7);
            RUN(0x80140210, 0x80140238, show_message(Message::message_85, texts));
            JOIN(0x80140248, 6);
            // sub_state_handler counts this down one per pass: 20 passes go by, and the report is
            // composed in the one after.
            record->frame_counter() = report_countdown;
            // 0 is the counting_down step of sub_state_handler; at 1 it would wait for the button
            // with no report composed.
            record->sub_state() = 0;
            record->mode() = CardMode::reporting;
        } else {
            BLOCK(0x80140260, 5);
            RUN(0x80140274, 0x8014029C, show_message(Message::message_84, texts));
            JOIN(0x801402AC, 19);
            reset_with_countdown_30(record);
        }
    finish:
        JOIN(0x801402F8, 7);
        return worker_frame.ret();
    }
}

/// Event 1 goes on as a confirmation does, to the card check; any other event resets.
Answer event_worker_110() {
    ROUTINE(0x80140730, 11) {
        worker_frame.open();
        record = a0;
        // Still unanswered: mode and texts are left alone until an event arrives.
        if ((e = record->event()) == Event::none) goto finish;
        BLOCK(0x8014075C, 4);
        if (e == Event::done) {
            BLOCK(0x8014076C, 6);
            RUN(0x80140784, 0x801407AC, show_message(Message::message_48, texts));
            JOIN(0x801407BC, 6);
            begin_check(record);
        } else {
            BLOCK(0x801407D4, 17);
            // Shows no message of its own and uses the plain reset, where the other workers here
            // take the one with a countdown of 30.
            reset(record);
        }
    finish:
        JOIN(0x80140818, 7);
        return worker_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013F03C, load_result_step_body());
BODY(stage_a, func_8013FCD4, event_worker_102());
BODY(stage_a, func_801401AC, event_worker_106());
BODY(stage_a, func_80140730, event_worker_110());
