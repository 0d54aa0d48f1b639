// The memory card's event handles, as the card requests wait on them: which handle has answered, and the slot
// re-initialisation that waits on the second group (stage A's word; the card file overlay's: a card operation started
// on the port, whose end arrives on the second handle group).
#pragma once

#include "game/card_record.h"

namespace card_files {

/// Which handle of an event group has answered, by its place in the group from 1 (0: none), and stage A's event code
/// of how a request has ended: done or failed. 255 polls without an answer count as the second answer; after
/// the fourth answer some requests re-initialise the slot.
struct Event {
    enum : u8 { none, done, failed, third_answer, fourth_answer };
    static constexpr u8 first_answer = done;  // the read completion's result 1: the first handle fired
};

/// Values of CardRecord::result, as the card file overlay's requests leave it.
struct Result {
    enum : u8 { waiting, success, failure };
};

// The card services take a slot as its index shifted left by 4: the port code of the card file overlay, the slot
// argument of stage A.
constexpr s32 port_of(s32 slot) { return slot << 4; }
constexpr s32 slot_of(s32 shifted_slot) { return shifted_slot >> 4; }
inline constexpr s32 port_mask = 0xF0;
// Stage A's card load mode calls the shifted index its slot argument.
constexpr s32 slot_argument_of(s32 slot) { return port_of(slot); }
inline constexpr s32 slot_argument_mask = port_mask;

// In the card file overlay, resident_8001CBA8(record, port) is called once for every request that fails.

// Each of these sections starts with a call.

/// The verdict is the Event of the first handle that has fired. RUN(first, first + 0x3C, ...).
inline Answer poll_events(Ptr<EventGroup> group) {
    constexpr Int fired{v0};

    SECTION(0) {
        CALL(resident_80080840(group->handle(0)), 0x00, 2);
        if (fired == 1) return done(Event::done);
        BLOCK(0x08, 3);
        CALL(resident_80080840(group->handle(1)), 0x14, 2);
        if (fired == 1) return done(Event::failed);
        BLOCK(0x1C, 3);
        CALL(resident_80080840(group->handle(2)), 0x28, 2);
        if (fired == 1) return done(Event::third_answer);
        BLOCK(0x30, 3);
        CALL(resident_80080840(group->handle(3)), 0x3C, 2);
        return done(fired == 1 ? Event::fourth_answer : Event::none);
    }
}

inline constexpr int poll_limit = 255;

/// Polls the first event group, and takes too long a silence for a failure. RUN(first, first + 0x44, ...).
inline Answer await_first_group_event(Ptr<CardRecord> record) {
    SECTION(0) {
        RUN(0x00, 0x3C, poll_events(record->first_events()));
        if (verdict() != Event::none) return done(verdict());
        BLOCK(0x44, 8);
        return done(++record->poll_count() < poll_limit ? Event::none : Event::failed);
    }
}

/// Testing an event uses it up. Ends in a block of `last_count`; RUN(first, first + 0x24, ...).
inline Answer discard_events(Ptr<EventGroup> group, u32 last_count) {
    SECTION(0) {
        CALL(resident_80080840(group->handle(0)), 0x00, 3);
        CALL(resident_80080840(group->handle(1)), 0x0C, 3);
        CALL(resident_80080840(group->handle(2)), 0x18, 3);
        CALL(resident_80080840(group->handle(3)), 0x24, last_count);
        return done();
    }
}

/// Re-initialises the slot after the fourth answer, however long the wait for the second group lasts (the card file
/// overlay: starts a card operation on the port and waits for its end); the slot comes shifted, as the card file
/// overlay's port or stage A's slot argument. RUN(first, first + 0x74, ...).
inline Answer reinitialise_slot(Ptr<CardRecord> record, Int shifted_slot, s32 mask = ~0) {
    SECTION(0) {
        RUN(0x00, 0x24, discard_events(record->second_events(), 2));
        CALL(resident_8009BAB0(shifted_slot & mask), 0x2C);
        do {
            BLOCK(0x2C, 3);
            RUN(0x38, 0x74, poll_events(record->second_events()));
        } while (verdict() == Event::none);
        return done();
    }
}

}  // namespace card_files
