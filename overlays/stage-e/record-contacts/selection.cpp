// Chooses a record for the main actor from the B lists: by the first-hit rule, one of kind 0x17 whose category +0x0C is
// 9 and that resident_8002300C accepts ends the walk at once and is marked (+0x2B = 2); by the nearest rule, of kinds
// 0x19 and 0x10 the accepted one with the smallest candidate value is kept; failing both, the first accepted kind 0x32
// entry of list B of descriptor 2.
#include "game/contact.h"
#include "game/object_walk.h"

namespace stage_e::record_contacts {
namespace {

constexpr u8 first_hit_kind = 0x17, kind_19 = 0x19, kind_10 = 0x10, pass_2_kind = 0x32;
constexpr u8 taken_mark = 2;
constexpr int first_hit_rule = 9;  // the category (+0x0C) that selects the first-hit rule
constexpr int nearest_margin = 0x190;
constexpr s32 smallest_start = 0x7FFF;

/// The nearest rule's flag f: +0xBF for kind 0x19, +0x5E for kind 0x10; a candidate whose flag is not 0 is passed over.
struct Candidate : Actor {
    FIELD(u8, flag_5E, 0x5E)
    FIELD(u8, flag_BF, 0xBF)
};

/// The first-hit range, half as much again as the reach, rounded toward zero.
s32 first_hit_range(Ptr<Candidate> e) {
    const s32 three = 3 * e->reach();
    return (three + (three < 0)) >> 1;
}

void take(Ptr<Candidate> e) {
    end_walk();
    chosen_record_ptr = e;
    e->contact_mark() = taken_mark;
}

Answer choose_record() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Entry pass_1_p{s1}, pass_2_p{s2};
    constexpr Ref<Candidate> e{s0};
    constexpr Ref<MainActor> main{s5};
    constexpr Int kind{v1}, flag{v1}, answer{v0};
    constexpr Int count{v1},
        candidate{v1};  // list B's count of descriptor 1, read before the stores; the value, read once

    ROUTINE(0x8010C498, 23) {
        frame.open();
        main = main_actor;
        pass_1_p = lists_0->list_b();
        count = lists_0->count_b();
        smallest_candidate_value = smallest_start;
        chosen_record_ptr = nullptr;
        object_pass_cursor = count;
        if (count == 0) goto pass_2;
        BLOCK(0x8010C4F4, 3);
        do {
            JOIN(0x8010C500, 9);
            if (!take_taking_part_counted(pass_1_p, e)) goto next;
            BLOCK(0x8010C524, 4);
            if (e->category() != first_hit_rule) goto nearest_rule;
            BLOCK(0x8010C534, 4);
            if (e->kind() != first_hit_kind) goto next;
            BLOCK(0x8010C544, 9);
            CALL(resident_8002300C(main, e, first_hit_range(e)), 0x8010C568, 2);
            if (!answer) goto next;
            BLOCK(0x8010C570, 5);
            take(e);
            goto next;
        nearest_rule:
            BLOCK(0x8010C584, 4);
            kind = e->kind();
            if (kind != kind_19) goto kind_10_test;
            BLOCK(0x8010C594, 2);
            flag = e->flag_BF();
            goto flag_test;
        kind_10_test:
            BLOCK(0x8010C59C, 2);
            if (kind != kind_10) goto next;
            BLOCK(0x8010C5A4, 3);
            flag = e->flag_5E();
            JOIN(0x8010C5B0, 1);
        flag_test:
            JOIN(0x8010C5B4, 3);
            if (flag) goto next;
            BLOCK(0x8010C5C0, 5);
            CALL(resident_8002300C(main, e, e->reach() + nearest_margin), 0x8010C5D4, 2);
            if (!answer) goto next;
            BLOCK(0x8010C5DC, 7);
            candidate = candidate_value;
            if (candidate >= smallest_candidate_value) goto next;
            BLOCK(0x8010C5F8, 2);
            smallest_candidate_value = candidate;
            chosen_record_ptr = e;
        next:
            JOIN(0x8010C600, 1);
            JOIN(0x8010C604, 4);
        } while (object_pass_cursor != 0);
    pass_2:
        BLOCK(0x8010C614, 5);
        if ((answer = chosen_record_ptr)) goto finish;
        BLOCK(0x8010C628, 9);
        if (!begin_list_b(pass_2_p, lists_1)) goto found;
        do {
            BLOCK(0x8010C64C, 9);
            if (!take_taking_part_counted(pass_2_p, e)) goto next_in_pass_2;
            BLOCK(0x8010C670, 4);
            if (e->kind() != pass_2_kind) goto next_in_pass_2;
            BLOCK(0x8010C680, 4);
            CALL(resident_8002300C(main, e, e->reach()), 0x8010C690, 2);
            if (!answer) goto next_in_pass_2;
            BLOCK(0x8010C698, 5);
            chosen_record_ptr = e;
            end_walk();
            e->contact_mark() = taken_mark;
        next_in_pass_2:
            JOIN(0x8010C6AC, 1);
            JOIN(0x8010C6B0, 4);
        } while (object_pass_cursor != 0);
    found:
        BLOCK(0x8010C6C0, 2);
        answer = chosen_record_ptr;
    finish:
        JOIN(0x8010C6C8, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::record_contacts

BODY(stage_e, func_8010C498, stage_e::record_contacts::choose_record());
