// Handlers for a pair of records, A and B: in three of them the type of A picks one of five fixed reactions; the
// fourth marks B on a contact.
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

struct Reactions {
    Table<u32> cases;  // by the type of A
    bool through_host = false;
};

constexpr int flag_0x08 = 8;  // in the flags of B: resident_8001E860 alone

constexpr Frame frame{32, 16, s0, s1, ra};
// A: the primary record where the walk of the primary chain calls the worker; the two handlers reached through
// tables take whatever record A they are given, whose type byte picks the reaction as a primary record's does
constexpr Ref<PrimaryRecord> record_a{s0};
constexpr Ref<Actor> record_b{s1};
constexpr Int type_a{v1}, answer{v0};

bool has_reaction() { return (type_a = record_a->type_02()) < PrimaryRecord::types; }
void mark_b() { record_b->flags() = ActorFlag::marked_off; }

Answer react(Reactions reactions) {
    SECTION(0x8010E75C) {
        if (reactions.through_host) return leave(reactions.cases[type_a]);
        JUMP(reactions.cases[type_a])
        CASE(0x8010E75C, 5) {
            CALL(resident_8001DC9C(record_a, record_b, 0, 0), 0x8010E770, 3);
            mark_b();
        }
        CASE(0x8010E77C, 5) {
            CALL(resident_8001DC9C(record_a, record_b, 0, 0), 0x8010E790, 3);
            mark_b();
        }
        CASE(0x8010E79C, 5) {
            CALL(resident_8001E860(record_a, record_b, 0, 0), 0x8010E7B0, 2);
            goto stop;
        }
        CASE(0x8010E7B8, 5) {
            CALL(resident_8001DC9C(record_a, record_b, 0, 0), 0x8010E7CC, 3);
            mark_b();
            record_a->contact_mark() = PrimaryRecord::marked;
        }
        CASE(0x8010E7E4, 5) {  // the walk goes on
            CALL(resident_8001DC9C(record_a, record_b, 0, 0), 0x8010E7F8, 2);
            mark_b();
            return done();
        }
        END_JUMP
        JOIN(0x8010E7D8, 1);
    stop:
        JOIN(0x8010E7DC, 2);
        end_walk();
        return done();
    }
}

/// A record B with bit 0x08 of its flags goes to resident_8001E860 alone, and the walk goes on.
Answer react_by_type_unless_flagged() {
    STORES(0x8010E6E0, 0x8010E6E8, 0x8010E6EC, 0x8010E778, 0x8010E798, 0x8010E7D0, 0x8010E7D4, 0x8010E7E0, 0x8010E7FC);
    ROUTINE(0x8010E6DC, 7) {
        frame.open();
        record_a = a0, record_b = a1;
        CALL(resident_80022F04(record_a, record_b), 0x8010E6F8, 2);
        if (!answer) goto finish;
        IF (AT(0x8010E700, 5, record_b->flags() & flag_0x08)) {
            BLOCK(0x8010E714, 4);
            CALL(resident_8001E860(record_a, record_b, 0, 0), 0x8010E724, 2);
        } else IF (AT(0x8010E72C, 5, has_reaction())) {
            BLOCK(0x8010E740, 7);
            RUN(0x8010E75C, 0x8010E7F8, react({.cases = {0x80108FD0}}));
        }
    finish:
        JOIN(0x8010E800, 5);
        return frame.ret();
    }
}

Answer react_by_type_on_contact() {
    STORES(0x80110AC8, 0x80110AD0, 0x80110AD4, 0x80110B34, 0x80110B54, 0x80110B8C, 0x80110B90, 0x80110B9C, 0x80110BB8);
    ROUTINE(0x80110AC4, 7) {
        frame.open();
        record_a = a0, record_b = a1;
        CALL(resident_80022F04(record_a, record_b), 0x80110AE0, 2);
        IF (answer, AND(0x80110AE8, 5, has_reaction())) {
            BLOCK(0x80110AFC, 7);
            RUN(0x80110B18, 0x80110BB4, react({.cases = {0x80109AE0}}));
        }
        JOIN(0x80110BBC, 5);
        return frame.ret();
    }
}

/// Reacts without asking resident_80022F04 about the pair.
Answer react_by_type() {
    constexpr Frame frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order

    STORES(0x80110804, 0x8011080C, 0x80110810, 0x80110864, 0x80110884, 0x801108BC, 0x801108C0, 0x801108CC, 0x801108E8);
    ROUTINE(0x80110800, 10) {
        frame.open();
        record_a = a0, record_b = a1;
        if (has_reaction()) {
            BLOCK(0x80110828, 8);
            RUN(0x80110848, 0x801108E4, react({.cases = {0x80109AB0}, .through_host = true}));
        }
        JOIN(0x801108EC, 5);
        return frame.ret();
    }
}

/// On a contact, resident_8001E860, and B's contact mark becomes 1; the walk ends unless bit 0x80 of its answer is
/// set.
Answer respond_and_mark_object() {
    constexpr Frame frame{32, 16, s1, s0, ra};  // the shared frame, saved in another order
    constexpr Ref<Actor> a_record{s1};
    constexpr Ref<Actor> b_record{s0};  // A and B, in s1 and s0 here

    STORES(0x80110954, 0x8011095C, 0x80110960, 0x80110990, 0x80110998);
    ROUTINE(0x80110950, 7) {
        frame.open();
        a_record = a0, b_record = a1;
        CALL(resident_80022F04(a_record, b_record), 0x8011096C, 2);
        if (!answer) goto finish;
        BLOCK(0x80110974, 4);
        CALL(resident_8001E860(a_record, b_record, 0, 0), 0x80110984, 4);
        b_record->contact_mark() = 1;
        if (!(answer & ReactionAnswer::goes_on)) {
            BLOCK(0x80110994, 2);
            end_walk();
        }
    finish:
        JOIN(0x8011099C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010E6DC, contacts::react_by_type_unless_flagged());
BODY(stage_b, func_80110800, contacts::react_by_type());
BODY(stage_b, func_80110950, contacts::respond_and_mark_object());
BODY(stage_b, func_80110AC4, contacts::react_by_type_on_contact());
