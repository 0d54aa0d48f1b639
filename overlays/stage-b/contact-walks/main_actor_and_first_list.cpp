// The main actor against the active records of the first list: byte +0xC at 9 has its placement routine, the others
// of types 8 to 207 the case that the table gives their type.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

/// Values of the walked record's byte_5E.
enum Value5E : u8 { value_5E_0, value_5E_1, value_5E_2 };

constexpr int first_type = 8, type_count = 200;
constexpr int main_state_1 = 1;  // the main state (+4) that case 0x8010F4AC needs
constexpr int answer_2 = 2;      // the answer of resident_8001F054 on which its case goes on
// Bit 0x08 of +0: with it set in the walked record, case 0x8010F578 does not mark the record off; case 0x8010F3FC sets
// it in the main actor's.
constexpr int flag_0x08 = 8;
constexpr int blocking_bit = 2, state_0_sub_state = 4;
constexpr int low_bits_mask = 15, least_low_bits = 2;  // of the byte at 0x800BFA0A
// In the main actor's status, 0x8000 or 0x0200 blocks the placement of the records whose +0x0C is byte_0C_9.
constexpr int placement_block_bits = 0x8200, byte_0C_9 = 9;

constexpr Table<u32> contact_cases{0x801092E8};

constexpr Routine contact_placement_with_status_test{0x8010AC8C}, react_while_active{0x8010B168},
    react_with_reset{0x8010B2FC}, react_to_point_linking_object{0x8010B8A0}, react_with_pairing{0x8010BA18},
    react_with_word_placement{0x8010BC80}, react_to_linking_object{0x8010C320},
    contact_placement_without_status_test{0x8010DEF0};

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<Actor> walked{s0};
constexpr Int answer{v0};

/// The engagement: on class 3 with a record whose +0x5E is 1, the main actor enters its state 24; otherwise the class
/// is passed on to resident_8001FF7C. Any contact that comes to something ends the walk.
Answer engage() {
    constexpr Int contact_class{a2}, passed_a3{a3};

    SECTION(0x8010F2FC) {
        CALL(resident_8001F40C(main_actor_record, walked, 1), 0x8010F2FC, 3);
        contact_class = answer;
        if (contact_class < 0) return done();
        IF (AT(0x8010F308, 4, main_actor_record->contact_code() == HitCode::code_12)) {
            BLOCK(0x8010F318, 3);
            passed_a3 = 4;
        } else IF (AT(0x8010F324, 4, walked->byte_5E() == value_5E_1),
                   AND(0x8010F334, 3, contact_class == ContactClass::class_3),
                   AND(0x8010F340, 4, main_actor_record->flags() == ActorFlag::bit_0x01)) {
            IF (AT(0x8010F350, 4, main_actor_record->half_16E() == 0), OR(0x8010F360, 4, object_gate_byte),
                OR(0x8010F370, 5, contacts_stopped(main_actor_record)))
                return done();
            BLOCK(0x8010F384, 9);
            main_actor_record->flags() = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
            walked->flags() = ActorFlag::marked_off;
            walked->byte_5E() = value_5E_2;
            enter_state(main_actor_record, MainActorState::state_24);
            goto stop;
        } else {
            BLOCK(0x8010F3A8, 1);
            passed_a3 = 1;
        }
        JOIN(0x8010F3AC, 2);
        CALL(resident_8001FF7C(main_actor_record, walked, contact_class, passed_a3), 0x8010F3B4);
    stop:
        BLOCK(0x8010F3B4, 3);
        end_walk();
        return done();
    }
}

/// On a contact of record A with B, resident_80022D08 is called, and on its answer A may be put into its state 0.
Answer enter_state_0(Ptr<MainActor> record_a, Ref<Actor> record_b, u32 last_count) {
    SECTION(0x8010F408) {
        CALL(resident_8001F830(record_a, record_b), 0x8010F408, 2);
        if (!answer) return done();
        BLOCK(0x8010F410, 8);
        CALL(angle_then_resident_80022D08(record_a, nullptr, 1), 0x8010F430, 2);
        IF (answer, AND(0x8010F438, 5, !(record_a->flags_177() & blocking_bit)),
            AND(0x8010F44C, 5, record_a->status() & state_gate_bits)) {
            BLOCK(0x8010F460, last_count);
            const u8 flags = record_a->flags();  // read before the state is entered
            enter_state(record_a, MainActorState::state_0, state_0_sub_state);
            record_a->flags() = flags | flag_0x08;
        }
        return done();
    }
}

/// On a contact, a main actor in main state 1 takes state 19, unless it is in it already.
Answer enter_state_19_on_contact() {
    SECTION(0x8010F4D0) {
        BLOCK(0x8010F4D0, 2);
        CALL(resident_80022F04(main_actor_record, walked), 0x8010F4D8, 2);
        IF (answer, AND(0x8010F4E0, 4, main_actor_record->main_state() == main_state_1),
            AND(0x8010F4F0, 4, main_actor_record->state() != MainActorState::state_19)) {
            BLOCK(0x8010F500, 7);
            set_state_19(main_actor_record);
        }
        return done();
    }
}

/// After a contact of the main actor, calls resident_80022D08 and marks the record.
Answer call_80022D08_and_mark() {
    SECTION(0x8010F53C) {
        if (contacts_stopped(main_actor_record)) return done();
        BLOCK(0x8010F53C, 3);
        CALL(resident_80022F04(main_actor_record, walked), 0x8010F548, 2);
        if (!answer) return done();
        BLOCK(0x8010F550, 8);
        CALL(angle_then_resident_80022D08(main_actor_record, walked, 0), 0x8010F570, 2);
        walked->contact_mark() = 1;
        return done();
    }
}

/// After a contact, calls resident_80022D08 unless 0x800BFAD5 is set; the record is marked off
/// unless its bit 0x08 is set.
Answer call_80022D08_and_mark_off() {
    SECTION(0x8010F58C) {
        if (contacts_stopped(main_actor_record)) return done();
        BLOCK(0x8010F58C, 3);
        CALL(resident_80022F04(main_actor_record, walked), 0x8010F598, 2);
        if (!answer) return done();
        BLOCK(0x8010F5A0, 9);
        note_contact_direction(main_actor_record);
        if (walked->flags() & flag_0x08) {
            IF (AT(0x8010F5C4, 4, !progress_800BFAD5)) {
                BLOCK(0x8010F5D4, 4);
                CALL(resident_80022D08(main_actor_record, walked, 1, 1), 0x8010F5E4, 2);
            }
            return done();
        }
        IF (AT(0x8010F5EC, 4, !progress_800BFAD5)) {
            BLOCK(0x8010F5FC, 5);
            CALL(resident_80022D08(main_actor_record, walked, 1, 0), 0x8010F610, 1);
        }
        JOIN(0x8010F614, 5);
        switch_to_state_2(walked);
        return done();
    }
}

/// The height-and-reach contact, which while the low bits of 0x800BFA0A are 2 or more leaves a negative +0x142 and,
/// but for a sideways push, +0x16A at 10.
Answer height_and_reach_case() {
    SECTION(0x8010F634) {
        CALL(height_and_reach_contact(main_actor_record, walked), 0x8010F634, 3);
        IF (answer < 0, OR(0x8010F640, 6, (progress_800BFA0A & low_bits_mask) < least_low_bits)) return done();
        IF (AT(0x8010F658, 2, answer == ContactResult::beside)) {
            BLOCK(0x8010F660, 3);
            main_actor_record->half_142() = -sideways_push_142;
        } else {
            BLOCK(0x8010F66C, 4);
            main_actor_record->half_142() = -other_contact_142;
            main_actor_record->code_16A() = Code16A::code_10;
        }
        return done();
    }
}

/// Calls resident_80022D08 when resident_8001F054 answers 2.
Answer call_80022D08_on_answer_2() {
    SECTION(0x8010F6CC) {
        CALL(resident_8001F054(main_actor_record, walked), 0x8010F6CC, 3);
        IF (answer == answer_2, AND(0x8010F6D8, 5, !contacts_stopped(main_actor_record))) {
            BLOCK(0x8010F6EC, 7);
            CALL(angle_then_resident_80022D08(main_actor_record, walked, 1), 0x8010F708, 2);
        }
        return done();
    }
}

/// Picks the case by the record's type.
Answer case_by_type() {
    constexpr Int index{v1}, passed_a2{a2};

    SECTION(0x8010F27C) {
        BLOCK(0x8010F27C, 6);
        index = walked->type_02() - first_type;
        if (u32(index) >= type_count) goto no_contact;
        BLOCK(0x8010F294, 7);
        JUMP(contact_cases[index])
        CASE(0x8010F2B0, 3) CALL(contact_placement_with_status_test(main_actor_record, walked), 0x8010F2BC, 2);
        CASE(0x8010F2C4, 3) CALL(resident_800205CC(main_actor_record, walked), 0x8010F2D0, 2);
        CASE(0x8010F2D8, 3) CALL(react_to_linking_object(main_actor_record, walked), 0x8010F2E4, 2);
        CASE(0x8010F2EC, 4) RUN(0x8010F2FC, 0x8010F3B4, engage());
        CASE(0x8010F3C0, 3) CALL(resident_800235A0(main_actor_record, walked), 0x8010F3CC, 2);
        CASE(0x8010F3D4, 3) CALL(react_with_pairing(main_actor_record, walked), 0x8010F3E0, 2);
        CASE(0x8010F3E8, 3) CALL(react_to_point_linking_object(main_actor_record, walked), 0x8010F3F4, 2);
        CASE(0x8010F3FC, 3) RUN(0x8010F408, 0x8010F460, enter_state_0(main_actor_record, walked, 7));
        CASE(0x8010F47C, 3) {
            CALL(resident_80023548(main_actor_record, walked), 0x8010F488, 2);
            if (!answer) return done();
            BLOCK(0x8010F490, 2);
            walked->byte_5E() = value_5E_1;
        }
        CASE(0x8010F498, 3) CALL(react_with_word_placement(main_actor_record, walked), 0x8010F4A4, 2);
        CASE(0x8010F4AC, 5) {
            if (contacts_stopped(main_actor_record)) return done();
            IF (AT(0x8010F4C0, 4, walked->byte_5E() == value_5E_0)) {
                BLOCK(0x8010F51C, 3);
                passed_a2 = 2;
                goto call_80020364;
            }
            RUN(0x8010F4D0, 0x8010F500, enter_state_19_on_contact());
        }
        CASE(0x8010F528, 5) RUN(0x8010F53C, 0x8010F570, call_80022D08_and_mark());
        CASE(0x8010F578, 5) RUN(0x8010F58C, 0x8010F614, call_80022D08_and_mark_off());
        CASE(0x8010F628, 3) RUN(0x8010F634, 0x8010F66C, height_and_reach_case());
        CASE(0x8010F67C, 3) CALL(react_while_active(main_actor_record, walked), 0x8010F688, 2);
        CASE(0x8010F690, 4) CALL(react_with_reset(main_actor_record, walked, true), 0x8010F6A0, 2);
        CASE(0x8010F6A8, 4) CALL(react_with_reset(main_actor_record, walked, false), 0x8010F6B8, 2);
        CASE(0x8010F6C0, 3) RUN(0x8010F6CC, 0x8010F708, call_80022D08_on_answer_2());
        CASE(0x8010F710, 3) {
            passed_a2 = 0;
        call_80020364:
            JOIN(0x8010F71C, 2);
            CALL(resident_80020364(main_actor_record, walked, passed_a2), 0x8010F724);
        no_contact:
            BLOCK(0x8010F724, 1);
        }
        ALSO(0x8010F724);
        END_JUMP
        return done();
    }
}

Answer walk_main_actor_over_first_list() {
    constexpr Frame frame{48, 16, s1, s4, ra, s5, s3, s2, s0};
    constexpr Entry entry{s4};

    ROUTINE(0x8010F1CC, 17) {
        frame.open();
        main_actor_record = a0;
        if (!begin_list_a(entry, lists_0)) goto finish;
        BLOCK(0x8010F210, 4);
        s2 = 1, s3 = scratchpad, s5 = area_number.address;
        do {
            JOIN(0x8010F220, 9);
            if (take_active(entry, walked)) {
                IF (AT(0x8010F244, 4, walked->byte_0C() != byte_0C_9)) {
                    RUN(0x8010F27C, 0x8010F724, case_by_type());
                } else IF (AT(0x8010F254, 5, !(main_actor_record->status() & placement_block_bits))) {
                    BLOCK(0x8010F268, 3);
                    CALL(contact_placement_without_status_test(main_actor_record, walked), 0x8010F274, 2);
                }
            }
            JOIN(0x8010F728, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010F738, 9);
        return frame.ret();
    }
}

/// enter_state_0 as a handler of its own.
Answer enter_state_0_on_contact() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> record_a{s0};  // A, whatever record it is; the main actor's layout reaches its fields
    constexpr Ref<Actor> record_b{a1};

    STORES(0x80110A34, 0x80110A38, 0x80110A68, 0x80110AA0, 0x80110AA4, 0x80110AA8, 0x80110AB0);
    ROUTINE(0x80110A30, 5) {
        frame.open();
        record_a = a0;
        RUN(0x80110A44, 0x80110A9C, enter_state_0(record_a, record_b, 6));
        JOIN(0x80110AB4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010F1CC, contacts::walk_main_actor_over_first_list());
BODY(stage_b, func_80110A30, contacts::enter_state_0_on_contact());
