// Sets the card load mode up, and runs one pass of it.
#include "overlays/stage-a/card-load/workers.h"

using namespace stage_a::card_load;

namespace {

// Fills the shared card record with start values at one entry point and runs a single pass over it
// at another. A pass clears the event, makes a request step unless a status check is running,
// polls the status, hands the record to the routine for its mode and draws the screen. The request
// step comes before the mode routine, so an event it raises is read in the same pass and is gone
// at the start of the next. Whatever must last longer stays in the record: mode, sub_state,
// sub_code and the counters.
enum SubStateHandlerStep { counting_down, awaiting_button };

constexpr int request_count = 7, mode_count = 11;
constexpr int byte_3C_set_up = 2;  // CardRecord::byte_3C
constexpr s16 set_up_id = -2;      // the set-up value, which matches no message id
constexpr Address left_in_a2 = 0x800E0000;
constexpr u8 byte_5B_set_up = 255;

constexpr Table<u32> subcode_jump_table{0x8010A4D0}, mode_jump_table{0x8010A4F0};

constexpr Routine poll_status{0x8013E038}, draw_screen{0x8013F6E4};
constexpr Routine start_load{0x8013E278}, finish_load{0x8013E3E0}, scan_card{0x8013E638}, check_card{0x8013EB88};
constexpr Routine slot_wait{0x8013F8B4}, slot_selection{0x8013FA00}, event_worker_102{0x8013FCD4},
    two_choice_prompt{0x8013FEEC}, event_worker_106{0x801401AC}, compose_report{0x80140314},
    message_wait_step{0x80140608}, event_worker_110{0x80140730};

constexpr Ref<CardRecord> record{s0};

// Writes through the register behind `record`, so set_up_mode has to load card_file_record into it
// first.
void give_start_values() {
    record->byte_3C() = byte_3C_set_up;
    record->byte_47() = 0;
    record->confirmed() = 0;
    record->selected() = 0;
    record->slot() = no_slot;
    record->polled_slot() = 0;
    record->sub_code() = Request::none;
    record->poll_phase() = PollPhase::starting;
    // mode_dispatcher makes no request step while this value stands, so the first pass begins with
    // the status poll.
    record->poll_result() = SlotStatus::being_polled;
    record->return_mode() = 0;
    record->byte_02() = 0;
    record->sub_state() = 0;
    record->mode() = CardMode::slot_wait;

    record->data() = data_buffer;
    record->title_text() = title_text_buffer;
    record->word_08() = 0;
    record->message_text() = message_text_buffer;
    // A zero in the first byte makes the text an empty string; the rest of the buffer keeps its
    // old contents.
    at<u8>(message_text_buffer) = 0;
    at<u8>(title_text_buffer) = 0;
    record->message_id() = set_up_id;
    record->title_id() = set_up_id;
    record->cursor() = Choice::choice_0;
    record->byte_5B() = byte_5B_set_up;
}

Answer set_up_mode() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80140834, 42) {
        frame.open();
        record = card_file_record;
        give_start_values();
        // The call for slot 0 finds 0x800E0000 and 255 still in a2 and a3.
        CALL(resident_8001CBA8(record, 0, left_in_a2, byte_5B_set_up), 0x801408DC, 3);
        CALL(resident_8001CBA8(record, 1), 0x801408E8, 9);
        mode_record_ptr->overlay_sub_state() = sub_state_running;
        RUN(0x8014090C, 0x80140934, show_message(Message::message_48, TextRegisters{s0, s1, s2}));
        JOIN(0x80140944, 6);
        return frame.ret();
    }
}

// ---- the modes that have no worker of their own ----

Answer event_handler() {
    constexpr Int event{v1};

    SECTION(0x80140A88) {
        // No outcome yet: the mode is left as it is and the next pass looks again.
        if ((event = record->event()) == Event::none) return done();
        BLOCK(0x80140A88, 3);
        if (event == Event::done) {
            BLOCK(0x80140A94, 2);
            CALL(load_result_step(record), 0x80140A9C, 2);
        } else {
            BLOCK(0x80140AA4, 19);
            reset_with_countdown_30(record);
        }
        return done();
    }
}

/// Answers whether the countdown had already run out.
bool count_down() {
    // The test uses the value from before the decrement, so a start value of n holds for n calls
    // and call n + 1 answers true: 2 gives false, false, true. At 0 nothing is written, so the
    // counter does not wrap and further calls go on answering true.
    const u8 left = record->frame_counter();
    if (left) record->frame_counter() = left - 1;
    return left == 0;
}

Answer sub_state_handler() {
    SECTION(0x80140B28) {
        SELECT(record->sub_state())
        WHEN(counting_down) {
            BLOCK(0x80140B28, 6);
            if (!count_down()) return done();
            BLOCK(0x80140B40, 2);
            CALL(compose_report(record), 0x80140B48, 4);
            // Moving on in the same pass keeps the report from being composed again; later passes
            // just watch for the button.
            ++record->sub_state();
        }
        WHEN(awaiting_button) {
            BLOCK(0x80140B58, 6);
            if (pad_buttons & Pad::button_4000) RUN(0x80140B70, 0x80140B84, leave_mode(record, sub_state_ended_3));
        }
        return done();
    }
}

Answer countdown_handler() {
    SECTION(0x80140BC0) {
        // The countdown is called first and so runs on during a status check. Once at 0 it stays
        // there, and the mode change waits until the check has ended.
        IF (count_down(), AND(0x80140BC0, 4, record->poll_result() != SlotStatus::being_polled)) {
            BLOCK(0x80140BD0, 4);
            // sub_state is shared by modes and requests, so a leftover value would start its next
            // user in the middle of its steps.
            record->sub_state() = 0;
            record->mode() = record->return_mode();
        }
        return done();
    }
}

// ---- a pass ----

Answer sub_code_step() {
    constexpr Var<u32> index{v1};

    SECTION(0x80140980) {
        BLOCK(0x80140980, 6);
        // The index is unsigned, so a sub_code below Request::load wraps to a huge number and one
        // comparison turns away both ends: load + 6 passes, load + 7 and load - 1 do not.
        if ((index = record->sub_code() - Request::load) >= request_count) return done();
        BLOCK(0x80140998, 7);
        JUMP(subcode_jump_table[index])
        CASE(0x801409B4, 1) {
            // A retry re-enters at Request::starting_load and does not come through here, so the
            // count lasts for the whole load.
            record->load_retries() = 0;
            JOIN(0x801409B8, 7);
            const u8 sub_code = record->sub_code();
            // start_load counts its waiting calls from this 0.
            record->call_counter() = 0;
            // The status poll is held while the request is under way; end_request sets the phase
            // back to starting.
            record->poll_phase() = PollPhase::halted;
            // A pass makes one request step, so the step for the new code runs in a later pass.
            record->sub_code() = sub_code + 1;
        }
        ALSO(0x801409B8);
        CASE(0x801409D4, 2) CALL(start_load(record), 0x801409DC, 2);
        CASE(0x801409E4, 2) CALL(finish_load(record), 0x801409EC, 2);
        CASE(0x801409F4, 2) CALL(scan_card(record), 0x801409FC, 2);
        CASE(0x80140A04, 2) return leave_to_callee(check_card(record), 0x80140A0C);
        END_JUMP
        return done();
    }
}

Answer mode_dispatcher() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int poll_result{v1};
    constexpr Var<u32> index{v1};

    ROUTINE(0x8014095C, 9) {
        frame.open();
        record = card_file_record;
        // Read before poll_status is called, so the decision on the request step rests on what an
        // earlier pass or the set-up left.
        poll_result = record->poll_result();
        record->event() = Event::none;
        // While a check runs, no request step is made.
        if (poll_result != SlotStatus::being_polled) RUN(0x80140980, 0x80140A04, sub_code_step());
        BLOCK(0x80140A0C, 2);
        CALL(poll_status(record), 0x80140A14, 6);
        // The same unsigned range test as for the requests. A mode outside the 11 entries gets no
        // routine, but the status poll and the drawing still take place.
        if ((index = record->mode() - CardMode::slot_wait) < mode_count) {
            BLOCK(0x80140A2C, 7);
            JUMP(mode_jump_table[index])
            CASE(0x80140A48, 2) CALL(slot_wait(record), 0x80140A50, 2);
            CASE(0x80140A58, 2) CALL(slot_selection(record), 0x80140A60, 2);
            CASE(0x80140A68, 2) CALL(event_worker_102(record), 0x80140A70, 2);
            CASE(0x80140A78, 4) RUN(0x80140A88, 0x80140AA4, event_handler());
            CASE(0x80140AF0, 2) CALL(two_choice_prompt(record), 0x80140AF8, 2);
            CASE(0x80140B00, 2) CALL(event_worker_106(record), 0x80140B08, 2);
            CASE(0x80140B10, 6) RUN(0x80140B28, 0x80140B84, sub_state_handler());
            CASE(0x80140B98, 2) CALL(message_wait_step(record), 0x80140BA0, 2);
            CASE(0x80140BA8, 6) RUN(0x80140BC0, 0x80140BD0, countdown_handler());
            CASE(0x80140BE0, 2) CALL(event_worker_110(record), 0x80140BE8);
            ALSO(0x80140BE8);
            END_JUMP
        }
        BLOCK(0x80140BE8, 2);
        // Comes after the mode routine, so the drawing finds the mode, texts and cursor as this
        // pass left them.
        CALL(draw_screen(record), 0x80140BF0, 4);
        return frame.ret();
    }
}

Answer reset_selection() {
    constexpr Ref<CardRecord> target{a0};
    constexpr Int countdown{a1};

    ROUTINE(0x80140C00, 19) {
        reset(target, countdown);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80140834, set_up_mode());
BODY(stage_a, func_8014095C, mode_dispatcher());
BODY(stage_a, func_80140C00, reset_selection());
