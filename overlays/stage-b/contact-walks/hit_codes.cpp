// The walk of one record over list B of the second descriptor, and the pair handler that leaves the same hit code
// as its type 17: what each hit leaves in the record's contact code.
#include "game/main_actor_contact.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

enum Type { type_1 = 1, type_8 = 8, type_17 = 17, type_53 = 53 };  // type 8 is a board
enum SubKind { sub_kind_0 = 0, sub_kind_98 = 98, sub_kind_99 = 99 };

constexpr int main_state_4 = 4;

constexpr Routine catch_board_end{0x8010D700};

constexpr Ref<MainActor> record_p{s1};  // P, a record with fields up to +0x164, as the main actor has
constexpr Ref<PlacedListRecord> record_q{s0};
constexpr Int hit{v0};  // nonzero: the test answers a hit

void hit_code_3() {
    record_q->contact() = true;
    record_p->contact_code() = HitCode::code_3;
}

void store_hit_and_end_walk() {
    found_record_ptr = record_q;
    end_walk();
}

void hit_type_53() {
    progress_800BF81E = 0;
    record_q->contact() = true;
    record_p->contact_code() = HitCode::code_81;
    record_p->byte_15C() = 0;
    store_hit_and_end_walk();
    record_p->half_152() = reaches_less_12(record_p, record_q);
}

Answer hit_type_1() {
    constexpr Int sub_kind{v1};

    SECTION(0x801104BC) {
        BLOCK(0x801104BC, 11);
        record_q->contact() = true;
        record_p->half_152() = reaches_less_12(record_p, record_q);
        sub_kind = record_q->sub_kind_03();
        if (sub_kind == sub_kind_99) {
            BLOCK(0x801104E8, 10);
            object_gate_byte = object_gate_2;
            record_p->main_state() = main_state_4;
            record_p->contact_code() = HitCode::code_1;
            scratch_1F800166 = 0;
            scratch_1F800190 = 0;
        } else IF (AT(0x80110510, 2, sub_kind == sub_kind_0), OR(0x80110518, 2, sub_kind == sub_kind_98)) {
            BLOCK(0x80110520, 2);
            record_p->contact_code() = HitCode::code_1;
        } else {
            BLOCK(0x80110528, 1);
            record_p->contact_code() = HitCode::code_9;
        }
        JOIN(0x8011052C, 2);
        record_p->byte_15C() = 0;
        return done();
    }
}

Answer test_for_hit() {
    constexpr Int type{v1};

    SECTION(0x80110464) {
        BLOCK(0x80110464, 4);
        type = record_q->type_02();
        PASS(0x80110474, 2, type != type_8);
        PASS(0x8011047C, 2, type < type_8);
        PASS(0x80110484, 2, type < type_8 && type != type_1);
        PASS(0x8011048C, 2, type > type_8);
        PASS(0x80110494, 2, type > type_8 && type != type_17);
        PASS(0x8011049C, 2, type > type_8 && type != type_17 && type != type_53);
        SELECT(type)
        WHEN(type_1) {
            BLOCK(0x801104A4, 4);
            CALL(resident_80024BD8(record_p, record_q, record_q->placement_record(0)), 0x801104B4, 2);
            if (!hit) return done();
            RUN(0x801104BC, 0x8011052C, hit_type_1());
            goto select;
        }
        WHEN(type_17) {
            BLOCK(0x80110534, 4);
            CALL(resident_80024BD8(record_p, record_q, record_q->placement_record(0)), 0x80110544, 2);
            if (!hit) return done();
            BLOCK(0x8011054C, 3);
            hit_code_3();
        select:
            JOIN(0x80110558, 3);
            store_hit_and_end_walk();
        }
        WHEN(type_8) {
            BLOCK(0x80110564, 4);
            CALL(catch_board_end(record_p, record_q, record_q->placement_record(0)), 0x80110574, 2);
        }
        WHEN(type_53) {
            BLOCK(0x8011057C, 4);
            CALL(resident_80024BD8(record_p, record_q, record_q->placement_record(0)), 0x8011058C, 2);
            if (hit) {
                BLOCK(0x80110594, 13);
                hit_type_53();
            }
            JOIN(0x801105C8, 1);
        }
        return done();
    }
}

/// Answers found_record_ptr, which stays as it was when nothing is hit.
Answer walk_list_b() {
    constexpr Frame frame{48, 16, s1, s4, ra, s5, s3, s2, s0};
    constexpr Entry entry{s4};

    STORES(0x801103F4, 0x801103FC, 0x80110410, 0x80110414, 0x80110418, 0x8011041C, 0x80110420, 0x80110424, 0x8011044C,
           0x801104C0, 0x801104D4, 0x801104EC, 0x801104F4, 0x801104FC, 0x80110500, 0x8011050C, 0x80110524, 0x80110528,
           0x80110530, 0x80110550, 0x80110554, 0x80110558, 0x80110560, 0x80110598, 0x801105A0, 0x801105AC, 0x801105B0,
           0x801105B4, 0x801105B8, 0x801105C4);
    ROUTINE(0x801103F0, 17) {
        // The list and its count are read between the saves.
        frame.open(2);
        entry = lists_1->list_b();
        v0 = lists_1->count_b();
        frame.save_from(2);
        object_pass_cursor = v0;
        record_p = a0;
        if (!v0) goto finish;
        BLOCK(0x80110434, 3);
        s2 = 1, s3 = scratchpad, s5 = scratchpad;
        do {
            JOIN(0x80110440, 9);
            if (take_active(entry, record_q)) RUN(0x80110464, 0x801105C8, test_for_hit());
            JOIN(0x801105CC, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x801105DC, 11);
        return frame.ret(found_record_ptr);
    }
}

/// The stores of the type-17 hit, as a pair handler of its own.
Answer hit_code_3_handler(int link_index) {
    constexpr Frame frame{32, 16, s1, s0, ra};

    STORES(0x80110718, 0x8011071C, 0x80110724, 0x8011073C, 0x80110744, 0x8011074C, 0x80110754);
    ROUTINE(0x80110714, 8) {
        frame.open();
        record_p = a0, record_q = a1;  // A and B
        // the link at +0xC0, the placement record; stage D's copy passes the one at +0xC4 (link_index 1)
        CALL(resident_80024BD8(record_p, record_q, record_q->placement_record(link_index)), 0x80110734, 2);
        {
            const bool taken = hit != 0;
            hit = 1;  // set in the test's delay slot, so the routine leaves 1 either way
            if (!taken) goto out;
        }
        BLOCK(0x8011073C, 7);
        hit_code_3();
        store_hit_and_end_walk();
    out:
        JOIN(0x80110758, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_801103F0, contacts::walk_list_b());

BODY(stage_b, func_80110714, contacts::hit_code_3_handler(0));
BODY(stage_d, func_8011499C, stage_b::contacts::hit_code_3_handler(1));
BODY(stage_o, func_8010BAA4, stage_b::contacts::hit_code_3_handler(0));
