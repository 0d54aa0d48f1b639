// What the code-match objects' routines share: the record, the maps from main_actor's half +0x6A to match_index and
// match_code, and the compiled chains that compute them. Both sub-state machines wait until +0x6A is of category 0x2
// (the second one also on progress_800BF818) and hold the match_code against the object's own.
#pragma once

#include "game/game.h"

namespace stage_g::code_match {

/// Values of Actor::sub_state in the timed-release machine.
enum TimedStep : u8 { waiting_for_code, counting_down };

/// Values of Actor::sub_state in the flag-sequence machine.
enum SequenceStep : u8 { first_code, sub_state_1, sub_state_2, second_code, sub_state_4, turn_back };

/// Values of CodeMatchObject::outcome.
enum Outcome : u8 { accepted, rejected, turned_back };

/// Values of CodeMatchObject::turn_direction.
enum TurnDirection : u8 { offset_rises, offset_falls };

/// Values of Actor::state in the routines that run the machines: the machine whose phase the object is in.
enum Phase : u8 { timed_release_phase, flag_sequence_phase };

/// The linked record: the record that resident_8007E038 hands out for a code. The machines only write its byte +4,
/// with 2, on release.
struct MatchLinkRecord : Record {
    FIELD(u8, byte_04, 0x04)
};

struct CodeMatchObject : Actor {
    FIELD(u8, expected_code, 0x03)           // the variant byte: the code that it answers to
    FIELD(Ptr<MatchLinkRecord>, link, 0x14)  // the linked record; 0 = no link
    FIELD(s16, release_countdown, 0x40)
    FIELD(u8, turn_direction, 0x46)
    FIELD(u16, heading_offset, 0x50)  // tested as signed after each step
    FIELD(u16, base_heading, 0x5A)
    FIELD(u8, outcome, 0x5E)
    FIELD(u8, expected_index, 0xBE)
    FIELD(u8, calls_80074590, 0xBF)  // nonzero: the acceptance and the end of the turn call resident_80074590
};

// The main actor's half +0x6A, as the machines read it: the top four bits are the category, the low five bits
// give match_index, and bits 4 to 7 pick among the codes of some indexes.
inline constexpr s32 category_bits = 0xF000, category_2 = 0x2000, index_bits = 0x1F, bits_4_to_7 = 0xF0;
/// With +0x6A exactly this an acceptance leaves out the reset of the main actor.
inline constexpr s32 value_2009 = 0x2009;

/// The id handed to resident_8007E038, by match_code; -1 for no link.
inline constexpr Table<s16> match_link_id_table{0x80129C04};
inline constexpr s16 no_link_id = -1;
inline constexpr s32 link_call_a1 = 2;  // the a1 of every such call
/// What a release writes to the linked record's byte +4.
inline constexpr u8 release_value = 2;

/// The two machines, which the behaviour routines and the driver run with the object in a0.
inline constexpr Routine timed_release{0x801169D8}, flag_sequence{0x80116C14};

/// One test of the compiled chain: compares with the constant in v0 and loads the next constant in the delay slot.
inline bool matches_then_load(Int value, s32 following) {
    const bool hit = value == Int{v0};
    v0 = following;
    return hit;
}

/// The chain that turns the low five bits of +0x6A (in `low`) into match_index in v1, from the test for 6
/// on: the caller has tested 5 and set v1 = 0 in its delay slot, which is also the index of every value that no test
/// takes. RUN(first, first + 0x7C, ...)
inline Answer index_the_low_bits(Int low) {
    constexpr Int index{v1};

    SECTION(0) {
        BLOCK(0x00, 3);
        v0 = 6;
        if (matches_then_load(low, 7)) {
            BLOCK(0x0C, 2);
            index = 1;
            return done();
        }
        BLOCK(0x14, 2);
        if (matches_then_load(low, 8)) {
            BLOCK(0x1C, 2);
            index = 2;
            return done();
        }
        BLOCK(0x24, 2);
        if (matches_then_load(low, 10)) {
            BLOCK(0x2C, 2);
            index = 3;
            return done();
        }
        BLOCK(0x34, 2);
        if (matches_then_load(low, 12)) {
            BLOCK(0x3C, 2);
            index = 4;
            return done();
        }
        BLOCK(0x44, 2);
        if (matches_then_load(low, 13)) {
            BLOCK(0x4C, 2);
            index = 5;
            return done();
        }
        BLOCK(0x54, 2);
        if (matches_then_load(low, 9)) {
            BLOCK(0x5C, 2);
            index = 6;
            return done();
        }
        BLOCK(0x64, 2);
        if (matches_then_load(low, 14)) {
            BLOCK(0x6C, 2);
            index = 7;
            return done();
        }
        BLOCK(0x74, 2);
        if (low != Int{v0}) return done();
        BLOCK(0x7C, 1);
        index = 8;
        return done();
    }
}

/// The eight case bodies that a table word of match_index leads to, leaving match_code in v1; bits 4 to 7 of the
/// +0x6A (in `bits`) pick among the codes of three of them. The word is in v0: the caller has loaded it
/// and, where the jump leaves to the host, the host comes back at a case. The last case is also where an index of 8
/// or more goes. RUN(first, first + 0x6C, ...)
inline Answer code_of_case(Int bits) {
    constexpr Int code{v1};

    SECTION(0) {
        JUMP(v0)
        CASE(0x00, 2) code = 1;
        CASE(0x08, 2) code = 2;
        CASE(0x10, 2) code = 11;
        CASE(0x18, 2) {
            v0 = 0x20;
            if (bits == 0) {
                BLOCK(0x20, 2);
                code = 6;
                return done();
            }
            BLOCK(0x28, 2);
            code = 5;
            if (bits == 0x20) return done();
            BLOCK(0x30, 3);
            v0 = 0x40;
            code = 3;
            if (bits != 0x40) return done();
            BLOCK(0x3C, 2);
            code = 4;
        }
        CASE(0x44, 2) {
            code = 10;
            if (bits != 0) return done();
            BLOCK(0x4C, 2);
            code = 9;
        }
        CASE(0x54, 2) {
            code = 8;
            if (bits != 0) return done();
            BLOCK(0x5C, 2);
            code = 7;
        }
        CASE(0x64, 2) code = 12;
        CASE(0x6C, 1) code = 0;
        END_JUMP
        return done();
    }
}

/// The turn back: moves the heading offset 64 toward 0 from the side that the direction names, and clamps it to 0 in
/// the call in which it crosses 0, setting `clamped` to 1 then; another direction leaves the offset alone. The loads
/// and the first test run in the caller's block. RUN(first, first + 0x58, ...)
inline Answer step_heading_offset(Ref<CodeMatchObject> object, Int clamped) {
    constexpr Int direction{v1}, offset{v0};
    constexpr s32 turn_step = 0x40;

    SECTION(0) {
        direction = object->turn_direction();
        clamped = 0;
        if (direction == offset_rises) goto rise;
        BLOCK(0x00, 3);
        v0 = 1;
        if (direction == offset_falls) goto fall;
        BLOCK(0x0C, 2);
        return done();
    rise:
        BLOCK(0x14, 7);
        offset = object->heading_offset() + turn_step;
        object->heading_offset() = offset;
        offset = offset << 16;
        if (offset <= 0) return done();
        BLOCK(0x30, 2);
        object->heading_offset() = 0;
        goto clamp;
    fall:
        BLOCK(0x38, 7);
        offset = object->heading_offset() - turn_step;
        object->heading_offset() = offset;
        offset = offset << 16;
        if (offset >= 0) return done();
        BLOCK(0x54, 1);
        object->heading_offset() = 0;
    clamp:
        JOIN(0x58, 1);
        clamped = 1;
        return done();
    }
}

}  // namespace stage_g::code_match
