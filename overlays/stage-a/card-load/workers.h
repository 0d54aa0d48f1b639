// What the modes' workers share: the two texts, the ids passed to resident_80074590, and the ways from one mode to the
// next.
#pragma once

#include "overlays/stage-a/card-load/card_record.h"

namespace stage_a::card_load {

/// Entries of message_table, by their ids.
struct Message {
    enum : s16 {
        none = -1,
        message_48 = 48,
        message_49 = 49,
        message_50 = 50,
        message_53 = 53,
        message_54 = 54,
        message_81 = 81,
        message_82 = 82,
        message_83 = 83,
        message_84 = 84,
        message_85 = 85,
        message_86 = 86,  // the report's first line: a number follows it
        message_87 = 87,  // the report's second line: two more numbers are set into it
    };
};

enum CallCode { call_17 = 17, call_20 = 20, call_21 = 21, call_144 = 144 };

/// Values of ModeRecord::overlay_sub_state. The overlay's entry routine winds the mode up on the last two.
enum OverlaySubState { sub_state_running = 1, sub_state_ended_2, sub_state_ended_3 };

inline constexpr int reset_countdown = 30;

inline constexpr Routine load_result_step{0x8013F03C};

inline Call call_with(CallCode code) { return resident_80074590(code, 0, 0); }

// ---- texts ----

/// The registers that hold the record, the message's id and Message::none while a text is copied.
struct TextRegisters {
    Ref<CardRecord> record;
    Int id{s2}, none{s3};

    constexpr explicit TextRegisters(Int base) : record(base) {}
    constexpr TextRegisters(Int base, Int id, Int none) : record(base), id(id), none(none) {}
};

/// Puts a message up and empties the title. RUN(first, first + 0x28, ...); the copy returns to first + 0x14.
inline Answer show_message(s16 id, TextRegisters texts) {
    constexpr Int title{v0};

    SECTION(0) {
        texts.record = card_file_record, texts.id = id, texts.none = Message::none;
        if (texts.record->message_id() != id) {
            BLOCK(0x00, 5);
            a0 = texts.record->message_text();
            a1 = message_table[id];
            CALL(resident_8009A5B0(a0, a1), 0x14, 1);
            texts.record->message_id() = id;
        }
        JOIN(0x18, 4);
        if ((title = texts.record->title_id()) != Message::none) {
            BLOCK(0x28, 4);
            title = texts.record->title_text();
            at<u8>(title) = 0;
            texts.record->title_id() = Message::none;
        }
        return done();
    }
}

// ---- changes of mode ----

inline void begin_check(Ptr<CardRecord> record) {
    record->mode() = CardMode::checking;
    record->sub_state() = 0;
    record->sub_code() = Request::check;
}

/// The message wait, with the slot selection as the return mode.
inline void enter_message_wait(Ptr<CardRecord> record) {
    record->return_mode() = CardMode::slot_selection;
    record->mode() = CardMode::message_wait;
}

inline void reset_slot_statuses(Ptr<CardRecord> record) {
    record->slot_status(1) = SlotStatus::after_reset;
    record->slot_status(0) = SlotStatus::after_reset;
}

/// With no_slot, the two per-slot bytes go to record +0x147 and +0x14D.
inline void drop_selection(Ptr<CardRecord> record, s32 slot) {
    record->selected() = 0;
    reset_slot_statuses(record);
    record->per_slot_byte(slot) = 0;
    record->file_state(record->slot()) = FileState::unlisted;
    record->return_mode() = CardMode::slot_wait;
    record->slot() = no_slot;
    record->byte_47() = 0;
    record->mode() = CardMode::countdown;
}

/// The reset, with the countdown stored after the first read of the slot index.
inline void reset(Ptr<CardRecord> record, s32 countdown = 0) {
    const s32 slot = record->slot();
    record->frame_counter() = countdown;
    drop_selection(record, slot);
}

/// The reset, with the countdown 30 stored first.
inline void reset_with_countdown_30(Ptr<CardRecord> record) {
    record->frame_counter() = reset_countdown;
    drop_selection(record, record->slot());
}

/// Hands control back to the entry routine. RUN(first, first + 0x14, ...).
inline Answer leave_mode(Ptr<CardRecord> record, OverlaySubState way) {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_8001CBA8(record, 0), 0x08, 3);
        CALL(resident_8001CBA8(record, 1), 0x14, 4);
        mode_record_ptr->overlay_sub_state() = way;
        return done();
    }
}

}  // namespace stage_a::card_load
