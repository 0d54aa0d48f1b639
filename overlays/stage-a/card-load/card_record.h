// The card load mode keeps all its state in one resident record.
//
// Every pass runs the pending request, polls the slots, runs the current mode's worker and draws. A request leaves its
// outcome in `event`, where the worker of the same pass finds it.
#pragma once

#include "game/card_events.h"
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_a::card_load {

using namespace card_files;

/// Values of CardRecord::mode.
struct CardMode {
    enum : u8 {
        slot_wait = 100,
        slot_selection,
        checking,
        listing,
        mode_104,  // the mode step runs nothing
        two_choice_prompt,
        loading,
        reporting,
        message_wait,
        countdown,
        event_worker_110,
    };
};

/// Values of CardRecord::sub_code, by the request that each selects. Each of the three is first asked for; that halts
/// the status poll and moves on.
struct Request {
    enum : u8 { none = 100, load, starting_load, finishing_load, list, listing, check, checking };
};

/// Values of CardRecord::file_state.
struct FileState {
    enum : u8 { none_kept, entry_kept, unlisted = 255 };  // what the scan writes: 1 once it keeps an entry
};

struct PollPhase {
    enum : u8 { starting, waiting, halted };
};

/// Values of CardRecord::cursor.
struct Choice {
    enum : u8 { choice_0, choice_1 };
};

inline constexpr int no_slot = 255;

/// This mode reads only a slot's first entry, where the scan copies the greatest entry of its card.
inline Ptr<CardEntry> greatest_entry(s32 slot) { return Array<CardSlotInfo>{card_slot_info}[slot]->entry(0); }

/// The frame of most of these routines.
inline constexpr Frame worker_frame{40, 16, s0, s1, s2, s3, ra};

}  // namespace stage_a::card_load
