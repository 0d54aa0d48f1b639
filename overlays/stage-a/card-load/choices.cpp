// The modes of the card load mode that read the pad: the slot wait, the slot selection, the two-choice prompt and the
// message wait.
#include "overlays/stage-a/card-load/workers.h"

using namespace stage_a::card_load;

namespace {

// ---- waiting for the slots ----

enum WaitStep { sub_state_0, passing_calls, awaiting_statuses };
constexpr int calls_to_pass = 5;

/// The slot wait waits while either status is one of these.
bool holds_slot_wait(s32 status) { return status == SlotStatus::after_reset || status == SlotStatus::reinitialised; }

// The step runs first and the pad tests after it, so the mode can be left from any of the three
// steps.
Answer slot_wait() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<CardRecord> record{s0};
    constexpr Int step{v1};

    ROUTINE(0x8013F8B4, 9) {
        frame.open();
        record = a0;
        step = record->sub_state();
        RUN(0x8013F8D8, 0x8013F8F8, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(sub_state_0) {
            BLOCK(0x8013F900, 4);
            step = record->sub_state();
            record->frame_counter() = 0;
            record->sub_state() = step + 1;
        }
        WHEN(passing_calls) {
            // The counter is raised before the test: it goes from 0 to 1 on the first call and
            // reaches 5 on the fifth, which moves on.
            IF (AT(0x8013F910, 8, ++record->frame_counter() >= calls_to_pass)) {
                BLOCK(0x8013F930, 4);
                ++record->sub_state();
            }
        }
        WHEN(awaiting_statuses) {
            // Both slots have to be out of the two waiting statuses; one that still waits holds
            // the mode here.
            IF (AT(0x8013F940, 6, !holds_slot_wait(record->slot_status(0))),
                AND(0x8013F958, 6, !holds_slot_wait(record->slot_status(1)))) {
                BLOCK(0x8013F970, 2);
                // sub_state belongs to the record and not to one mode, so it is cleared before the
                // next mode's worker can read it.
                record->sub_state() = 0;
                record->mode() = CardMode::slot_selection;
            }
        }
        JOIN(0x8013F978, 6);
        if (pad_buttons & Pad::button_2000) RUN(0x8013F990, 0x8013F9A4, leave_mode(record, sub_state_ended_2));
        JOIN(0x8013F9B4, 5);
        if (pad_buttons & Pad::button_1000) RUN(0x8013F9C8, 0x8013F9DC, leave_mode(record, sub_state_ended_3));
        JOIN(0x8013F9EC, 5);
        return frame.ret();
    }
}

// ---- choosing one ----

constexpr Ref<CardRecord> record{s1};
constexpr TextRegisters texts{s0};

/// Values of CardRecord::selected, which are also bits of the availability mask.
enum Selection { slot_1 = 1, slot_2 = 2 };
constexpr u16 choose_slot_1 = 0x0080, choose_slot_2 = 0x0020;
// `availability` and `texts` both live in s0. Filling texts.record destroys the mask, so the mask
// has to be used up first.
constexpr Int availability{s0};

// The result is 0 for no slot, 1 for the first alone, 2 for the second alone and 3 for both.
s32 availability_mask() {
    const bool slot_1_available = record->slot_status(0) < SlotStatus::choosable_below;
    const bool slot_2_available = record->slot_status(1) < SlotStatus::choosable_below;
    return (slot_1_available ? slot_1 : 0) | (slot_2_available ? slot_2 : 0);
}

/// RUN(first, first + 0x38, ...)
Answer steer_selection(u16 button, Selection wanted) {
    SECTION(0) {
        JOIN(0x00, 5);
        // A press counts when the wanted slot is available and not yet selected, so a button held
        // down does not repeat call_21.
        IF (pad_buttons & button, AND(0x14, 6, availability & wanted && record->selected() != wanted)) {
            BLOCK(0x2C, 3);
            CALL(call_with(call_21), 0x38, 2);
            record->selected() = wanted;
        }
        return done();
    }
}

Answer offer_slots() {
    SECTION(0x8013FA48) {
        BLOCK(0x8013FA48, 7);
        if (!record->selected()) record->selected() = slot_1;
        RUN(0x8013FA64, 0x8013FA9C, steer_selection(choose_slot_1, slot_1));
        RUN(0x8013FAA4, 0x8013FADC, steer_selection(choose_slot_2, slot_2));
        JOIN(0x8013FAE4, 14);
        // A selection whose slot is not available moves to the other one: 1 & 2 is 0, so the
        // selection becomes 2. The mask can be stored as it is, since a mask of 3 would have
        // matched either selection. This has to come before texts.record takes over the register.
        if (!(record->selected() & availability)) record->selected() = availability;
        texts.record = card_file_record;
        // The ids tell what is already set, so a text is cleared or filled once and not on every
        // pass.
        if (texts.record->message_id() != Message::none) {
            at<u8>(texts.record->message_text()) = 0;
            texts.record->message_id() = Message::none;
        }
        if (texts.record->title_id() != Message::message_54) {
            BLOCK(0x8013FB2C, 5);
            a0 = texts.record->title_text();
            a1 = message_table[Message::message_54];
            CALL(resident_8009A5B0(a0, a1), 0x8013FB40, 2);
            texts.record->title_id() = Message::message_54;
        }
        return done();
    }
}

Answer confirm_slot() {
    constexpr Int selected{v1};

    SECTION(0x8013FC30) {
        BLOCK(0x8013FC30, 3);
        CALL(call_with(call_17), 0x8013FC3C, 12);
        selected = record->selected();
        // Selections count from 1 and slots from 0, so selection 2 becomes slot 1. `confirmed`
        // keeps the count from 1, which lets take_choice_1 copy it straight back.
        record->slot() = selected - 1;
        record->confirmed() = selected;
        RUN(0x8013FC6C, 0x8013FC94, show_message(Message::message_48, texts));
        JOIN(0x8013FCA4, 5);
        // The check reads the slot from the record, so the slot has to be stored before this.
        begin_check(record);
        return done();
    }
}

Answer slot_selection() {
    constexpr Int buttons{v1};

    ROUTINE(0x8013FA00, 18) {
        worker_frame.open();
        record = a0;
        if ((availability = availability_mask())) {
            RUN(0x8013FA48, 0x8013FB40, offer_slots());
        } else {
            BLOCK(0x8013FB48, 7);
            // With 0 here the confirming test below fails, so no check is begun without an
            // available slot.
            record->selected() = 0;
            RUN(0x8013FB64, 0x8013FB8C, show_message(Message::message_49, texts));
        }
        JOIN(0x8013FB9C, 6);
        if (pad_buttons & Pad::button_2000) RUN(0x8013FBB4, 0x8013FBC8, leave_mode(record, sub_state_ended_2));
        JOIN(0x8013FBD8, 5);
        buttons = pad_buttons;
        // This button is tested ahead of the confirming one: with both down the mode is left and
        // no slot is confirmed.
        if (buttons & Pad::button_1000) {
            RUN(0x8013FBEC, 0x8013FC00, leave_mode(record, sub_state_ended_3));
        } else IF (AT(0x8013FC14, 3, buttons & Pad::button_4000), AND(0x8013FC20, 4, record->selected())) {
            RUN(0x8013FC30, 0x8013FCA4, confirm_slot());
        }
        JOIN(0x8013FCB8, 7);
        return worker_frame.ret();
    }
}

// ---- the two-choice prompt ----

constexpr s32 no_choice = -1;
constexpr u16 cursor_to_choice_0 = 0x0080, cursor_to_choice_1 = 0x0020;

/// The verdict is the Choice that has been taken, if any.
Answer steer_cursor() {
    SECTION(0x8013FFC0) {
        IF (AT(0x8013FFC0, 6, pad_buttons & cursor_to_choice_0),
            AND(0x8013FFD8, 4, record->cursor() != Choice::choice_0)) {
            BLOCK(0x8013FFE8, 3);
            CALL(call_with(call_21), 0x8013FFF4, 1);
            record->cursor() = Choice::choice_0;
        }
        JOIN(0x8013FFF8, 6);
        IF (pad_buttons & cursor_to_choice_1, AND(0x80140010, 5, record->cursor() == Choice::choice_0)) {
            BLOCK(0x80140024, 3);
            CALL(call_with(call_21), 0x80140030, 2);
            record->cursor() = Choice::choice_1;
        }
        JOIN(0x80140038, 14);
        const u16 buttons = pad_buttons;
        // The cursor has already been moved in this pass, so a direction together with button_4000
        // takes the new choice. button_2000 without it takes choice_1 wherever the cursor stands.
        if (buttons & Pad::button_4000) return done(record->cursor());
        return done(buttons & Pad::button_2000 ? Choice::choice_1 : no_choice);
    }
}

/// Unlike the reset, this keeps the slot choice (the selected slot takes the confirmed one back) and leaves the two
/// per-slot bytes as they are.
void take_choice_1() {
    const u8 confirmed = record->confirmed();
    reset_slot_statuses(record);
    record->slot() = no_slot;
    record->return_mode() = CardMode::slot_wait;
    record->frame_counter() = 0;
    record->byte_47() = 0;
    record->mode() = CardMode::countdown;
    record->selected() = confirmed;
}

Answer two_choice_prompt() {
    ROUTINE(0x8013FEEC, 14) {
        worker_frame.open();
        record = a0;
        // The slot is used as an index without a test, so it must name a real slot by the time
        // this mode runs. A status other than ok cancels the prompt before the pad is read.
        if (record->slot_status(record->slot()) != SlotStatus::ok) {
            BLOCK(0x8013FF24, 6);
            RUN(0x8013FF3C, 0x8013FF64, show_message(Message::message_48, texts));
            JOIN(0x8013FF74, 19);
            reset(record);
            goto finish;
        }
        RUN(0x8013FFC0, 0x80140038, steer_cursor());
        SELECT(verdict())
        WHEN(Choice::choice_0) {
            BLOCK(0x80140088, 3);
            CALL(call_with(call_17), 0x80140094, 7);
            RUN(0x801400B0, 0x801400D8, show_message(Message::message_83, texts));
            JOIN(0x801400E8, 5);
            record->mode() = CardMode::loading;
            // A pass runs the pending request before the worker, so the load begins on the next
            // pass.
            record->sub_code() = Request::load;
        }
        WHEN(Choice::choice_1) {
            BLOCK(0x801400FC, 3);
            CALL(call_with(call_20), 0x80140108, 7);
            RUN(0x80140124, 0x8014014C, show_message(Message::message_48, texts));
            JOIN(0x8014015C, 13);
            take_choice_1();
        }
    finish:
        JOIN(0x80140190, 7);
        return worker_frame.ret();
    }
}

// ---- the message wait ----

/// A nonzero status of the selected slot ends the wait too, with a reset.
Answer message_wait_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<CardRecord> record{s0};
    constexpr Int n{v1};

    ROUTINE(0x80140608, 12) {
        frame.open();
        record = a0, s4 = no_slot;
        n = record->slot();
        // no_slot is tested first, so 255 is not used as an index into the statuses.
        IF (n != no_slot, AND(0x80140638, 5, record->slot_status(n) != SlotStatus::ok)) {
            BLOCK(0x8014064C, 5);
            RUN(0x80140660, 0x80140688, show_message(Message::message_48, TextRegisters{s1}));
            JOIN(0x80140698, 18);
            reset(record);
            v0 = CardMode::countdown;
        } else {
            BLOCK(0x801406E0, 6);
            // Either button ends the wait; 0 means that neither was pressed, and the record then
            // stays as it is.
            if ((v0 = pad_buttons & (Pad::button_2000 | Pad::button_4000))) {
                BLOCK(0x801406F8, 3);
                CALL(call_with(call_17), 0x80140704, 3);
                v0 = record->return_mode();
                // The mode returned to has to begin at its step 0; the slot wait, for one, sets
                // its call counter to 0 there.
                record->sub_state() = 0;
                record->mode() = v0;
            }
        }
        JOIN(0x80140710, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013F8B4, slot_wait());
BODY(stage_a, func_8013FA00, slot_selection());
BODY(stage_a, func_8013FEEC, two_choice_prompt());
BODY(stage_a, func_80140608, message_wait_step());
