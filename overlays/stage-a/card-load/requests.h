// What the requests share: the card services, and how a request ends.
#pragma once

#include "game/card_events.h"
#include "overlays/stage-a/card-load/card_record.h"

namespace stage_a::card_load {

inline constexpr s32 file_failure = -1;
inline constexpr int data_offset = 0x200;  // in its file
inline constexpr int open_attempts = 7;

/// Lets the status poll go on.
inline void end_request(Ptr<CardRecord> record) {
    record->sub_code() = Request::none;
    record->poll_phase() = PollPhase::starting;
}

inline void fail_request(Ptr<CardRecord> record) {
    record->event() = Event::failed;
    end_request(record);
}

}  // namespace stage_a::card_load
