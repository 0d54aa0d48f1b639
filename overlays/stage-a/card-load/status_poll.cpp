// The card status poll: checks the two card slots one after the other, one check at a time.
#include "overlays/stage-a/card-load/requests.h"

using namespace stage_a::card_load;

namespace {

// Runs an endless alternation of checks over slots 0 and 1, advanced by repeated calls to
// poll_status. One call starts a check and answers being_polled; later calls go through
// await_check, which leaves that answer standing until an event arrives, then stores the outcome,
// switches slots and sets the phase back to starting.
constexpr Ref<CardRecord> record{s2};
constexpr Int slot_argument{s3};  // the slot index shifted left by 4

Answer await_check() {
    constexpr Int code{v1}, outcome{v1};

    SECTION(0x8013E0A0) {
        BLOCK(0x8013E0A0, 4);
        s1 = card_file_record;
        RUN(0x8013E0B0, 0x8013E0F4, await_first_group_event(card_file_record));
        // With no event yet, the phase and the result stay as they are, so the next call waits
        // again.
        if ((code = verdict()) == Event::none) return done();
        BLOCK(0x8013E118, 8);
        // A fourth_answer counts as ok for a slot whose last status was ok; otherwise the slot is
        // reinitialised and reported as such.
        if (code != Event::fourth_answer) {
            outcome = code == Event::done ? SlotStatus::ok : SlotStatus::error;
        } else IF (AT(0x8013E160, 6, record->slot_status(slot_of(slot_argument)) == SlotStatus::ok)) {
            outcome = SlotStatus::ok;
        } else {
            BLOCK(0x8013E178, 3);
            RUN(0x8013E184, 0x8013E1F8, reinitialise_slot(card_file_record, slot_argument));
            outcome = SlotStatus::reinitialised;
        }
        BLOCK(0x8013E208, 3);
        record->poll_outcome() = outcome;
        // Any other outcome makes what was known of the slot's files stale, so it is dropped.
        if (outcome != SlotStatus::ok) {
            BLOCK(0x8013E214, 7);
            record->per_slot_byte(slot_of(slot_argument)) = 0;
            record->file_state(slot_of(slot_argument)) = FileState::unlisted;
        }
        JOIN(0x8013E230, 10);
        outcome = record->poll_outcome();
        record->poll_result() = outcome;
        record->slot_status(slot_of(slot_argument)) = outcome;
        record->poll_phase() = PollPhase::starting;
        // Slot 0 is followed by 1, and 1 by 0; slot_argument still names the slot just checked.
        record->polled_slot() = 1 - slot_of(slot_argument);
        return done();
    }
}

/// Answers the outcome of the last check, or SlotStatus::being_polled.
Answer poll_status() {
    constexpr Int phase{v1};

    ROUTINE(0x8013E038, 13) {
        worker_frame.open();
        record = a0;
        slot_argument = slot_argument_of(record->polled_slot());
        phase = record->poll_phase();
        PASS(0x8013E06C, 3, phase != PollPhase::starting);
        SELECT(phase)
        WHEN(PollPhase::starting) {
            BLOCK(0x8013E080, 2);
            CALL(resident_8009BA90(slot_argument), 0x8013E088, 6);
            record->poll_phase() = PollPhase::waiting;
            record->poll_count() = 0;
            record->poll_result() = SlotStatus::being_polled;
        }
        WHEN(PollPhase::waiting) RUN(0x8013E0A0, 0x8013E230, await_check());
        JOIN(0x8013E258, 8);
        return worker_frame.ret(record->poll_result());
    }
}

}  // namespace

BODY(stage_a, func_8013E038, poll_status());
// The card overlay's routine uses this same body, so a change here affects both.
BODY(card, func_8018A1E8, poll_status());
