// The set-up of an actor at the start of the stage: area_entry picks one of six variants (its byte +1 0 or 1, a half
// turn, resident_80042354 called), variant 4 also gives its sub-records their kind and start position, and every
// variant leaves it in main state 4, state 33.
#include "game/game.h"

namespace stage_k::area_entry_set_up {
namespace {

/// A sub-record: its halves +0, +2 and +4 are its start position; its other fields are resident_80051B04's.
struct SubRecord : Record {
    FIELD(s16, start_0, 0x00)
    FIELD(s16, start_1, 0x02)
    FIELD(s16, start_2, 0x04)
};

/// An entry of the start table: its halves +2, +4 and +6 are a sub-record's start position; +0 is not read.
struct StartEntry : Record {
    static constexpr u32 size = 8;
    FIELD(s16, start_0, 0x02)
    FIELD(s16, start_1, 0x04)
    FIELD(s16, start_2, 0x06)
};

/// The actor's sub-records, one entry at a time: a cursor on it moves by one word.
struct SubRecordLink : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<SubRecord>, sub_record, 0xC0)
};

/// The actor record that the set-up is handed in a0; the tail clears its halves +0x58 and +0x142.
struct SetUpActor : Actor {
    FIELD(u16, half_142, 0x142)
};

constexpr Table<u32> variant_blocks{0x80108FA0};  // by area_entry, in overlay data
constexpr u32 variant_count = 6;
constexpr Address start_table = 0x801178E0;              // one entry for each sub-record, in overlay data
constexpr u8 kind_value = 38, kind_value_when_set = 39;  // by the event step 0x800BFA58

constexpr u8 byte_1_clear = 0, byte_1_set = 1;  // Actor::byte_01
constexpr s16 half_turn = 0x800;
constexpr int call_a0 = 1, call_a1 = 6;  // of resident_80042354
constexpr int state_2 = 2;               // of resident_object_change_state
constexpr u8 start_main_state = 4, start_state = 33;

/// Gives each of the actor's sub-records its kind value through resident_80051B04, and its start position from the
/// start table.
/// v0 holds the event step that picks the kind value, read by the caller. Verdict false: the actor has no
/// sub-records.
Answer set_up_sub_records(Ref<SetUpActor> actor, Int kind, Int index, Cursor<StartEntry> entry,
                          Cursor<SubRecordLink> link) {
    SECTION(0x00) {
        kind = kind_value;
        if (v0 != 0) {
            BLOCK(0x00, 1);
            kind = kind_value_when_set;
        }
        JOIN(0x04, 4);
        index = 0;
        if (actor->sub_record_count() == 0) return done(false);
        BLOCK(0x14, 3);
        entry = start_table;
        link = actor;
        do {
            JOIN(0x20, 4);
            CALL(resident_80051B04(link->sub_record(), kind, index), 0x30, 17);
            // The sub-record's address is read again from the link before each store.
            {
                const s16 first = entry->start_0();
                link->sub_record()->start_0() = first;
            }
            {
                const s16 second = entry->start_1();
                link->sub_record()->start_1() = second;
            }
            index = index + 1;
            {
                const s16 third = entry->start_2();
                link->sub_record()->start_2() = third;
            }
            ++entry;
            ++link;
        } while (s32(index) < s32(actor->sub_record_count()));
        return done(true);
    }
}

/// a0: the actor. The result is whatever the last call left in v0.
Answer set_up_by_area_entry() {
    constexpr Frame frame{40, 16, s3, s0, ra, s4, s2, s1};
    constexpr Ref<SetUpActor> actor{s3};
    constexpr Ref<Record> area{s0};  // area_number, with area_entry beside it
    constexpr Int kind{s4}, index{s2}, variant{v1};
    constexpr Cursor<StartEntry> entry{s1};
    constexpr Cursor<SubRecordLink> link{s0};

    ROUTINE(0x801092E8, 12) {
        frame.open();
        actor = a0;
        area = area_number.address;
        progress_800BFE55 = 0;
        CALL(resident_80055284(actor), 0x80109318, 5);
        variant = area_entry;
        if (u32(variant) >= variant_count) goto tail;
        BLOCK(0x8010932C, 7);
        JUMP(variant_blocks[variant])
        CASE(0x80109348, 2) {
            actor->byte_01() = byte_1_clear;
            goto tail;
        }
        CASE(0x80109350, 3) {
            actor->byte_01() = byte_1_set;
            goto call_80042354;
        }
        CASE(0x8010935C, 4) {
            actor->byte_01() = byte_1_set;
            goto call_8003315C;
        }
        CASE(0x8010936C, 6) {
            actor->byte_01() = byte_1_set;
            actor->heading() = half_turn;
            CALL(resident_8003315C(actor), 0x80109384);
        call_80042354:
            BLOCK(0x80109384, 3);
            CALL(resident_80042354(call_a0, call_a1), 0x80109390, 2);
            goto tail;
        }
        CASE(0x80109398, 4) {
            actor->byte_01() = byte_1_set;
            CALL(resident_8003315C(actor), 0x801093A8, 5);
            v0 = stage_k_event_step;  // nonzero picks kind value 39 for the sub-records
            RUN(0x801093BC, 0x801093EC, set_up_sub_records(actor, kind, index, entry, link));
            if (!passed()) goto tail;
            BLOCK(0x80109430, 2);
            goto tail;
        }
        CASE(0x80109438, 5) {
            actor->byte_01() = byte_1_set;
            actor->heading() = half_turn;
        call_8003315C:
            JOIN(0x8010944C, 2);
            CALL(resident_8003315C(actor), 0x80109454, 1);
        tail:
            JOIN(0x80109458, 3);
            actor->half_142() = 0;
            actor->half_58() = 0;
            CALL(resident_80054198(actor), 0x80109464, 4);
            CALL(resident_object_change_state(actor, state_2, 0), 0x80109474, 17);
            object_gate_byte = 1;
            actor->main_state() = start_main_state;
            actor->state() = start_state;
            actor->sub_state() = 0;
            actor->byte_07() = 0;
        }
        END_JUMP
        return frame.ret();
    }
}

/// a0: the actor. Variant 4's sub-record set-up on its own; func_8010EBF0 calls it with the main actor.
Answer set_up_sub_records_alone() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SetUpActor> actor{s4};
    constexpr Int kind{s3}, index{s2};
    constexpr Cursor<StartEntry> entry{s1};
    constexpr Cursor<SubRecordLink> link{s0};

    ROUTINE(0x801094B8, 12) {
        v0 = stage_k_event_step;  // nonzero picks kind value 39 for the sub-records
        frame.open();
        actor = a0;
        RUN(0x801094E8, 0x80109518, set_up_sub_records(actor, kind, index, entry, link));
        JOIN(0x8010955C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::area_entry_set_up

BODY(stage_k, func_801092E8, stage_k::area_entry_set_up::set_up_by_area_entry());
BODY(stage_k, func_801094B8, stage_k::area_entry_set_up::set_up_sub_records_alone());
