// The gated contact response handlers, the state-setting handler with its type code, and the ring placement: each
// goes on only when the resident contact test accepts the pair.
#include "game/chain_record.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

enum ResponseA3 { a3_0 = 0, a3_5 = 5 };

constexpr Ref<Actor> first{s0};
constexpr Ref<Actor> second{s1};
constexpr Int answer{v0};

Answer respond_by_bit_0x04() {
    constexpr int mark_4 = 4;

    STORES(0x80110BD4, 0x80110BDC, 0x80110BE0, 0x80110C20, 0x80110C40);
    ROUTINE(0x80110BD0, 7) {
        open_pair(first, second);
        CALL(resident_80022F04(first, second), 0x80110BEC, 2);
        if (contact) {
            BLOCK(0x80110BF4, 5);
            if (second->kind_active_byte() & ActorFlag::flag_0x04) {
                BLOCK(0x80110C08, 4);
                CALL(resident_8001E860(first, second, 0, 0), 0x80110C18, 3);
                v0 = mark_4;
                second->flag_byte() = v0;
            } else {
                BLOCK(0x80110C24, 4);
                CALL(resident_8001DC9C(first, second, 0, a3_0), 0x80110C34, 3);
                if (!(answer & ReactionAnswer::bit_0x80)) {
                    BLOCK(0x80110C40, 1);
                    end_walk();
                } else {
                    v0 = scratchpad;  // readied for the cursor on either way
                }
            }
        }
        JOIN(0x80110C44, 5);
        return pair_frame.ret();
    }
}

Answer respond_by_byte_5E() {
    STORES(0x80110C5C, 0x80110C64, 0x80110C68, 0x80110CB8);
    ROUTINE(0x80110C58, 7) {
        open_pair(first, second);
        CALL(resident_80022F04(first, second), 0x80110C74, 2);
        if (contact) {
            BLOCK(0x80110C7C, 4);
            if (second->byte_5E()) {
                BLOCK(0x80110C8C, 4);
                CALL(resident_8001E860(first, second, 0, 0), 0x80110C9C, 2);
            } else {
                BLOCK(0x80110CA4, 4);
                CALL(resident_8001DC9C(first, second, 0, a3_5), 0x80110CB4, 1);
            }
            JOIN(0x80110CB8, 1);
            end_walk();
        }
        JOIN(0x80110CBC, 5);
        return pair_frame.ret();
    }
}

Answer respond_with_a3_5() {
    STORES(0x80110F8C, 0x80110F94, 0x80110F98, 0x80110FC0);
    ROUTINE(0x80110F88, 7) {
        open_pair(first, second);
        CALL(resident_80022F04(first, second), 0x80110FA4, 2);
        a0 = first;  // set on either way, as the game does
        if (contact) {
            BLOCK(0x80110FAC, 4);
            CALL(resident_8001DC9C(first, second, 0, a3_5), 0x80110FBC, 2);
            end_walk();
        }
        JOIN(0x80110FC4, 5);
        return pair_frame.ret();
    }
}

/// Marks the first record's +0x2B with 2 when bit 0x80 of its answer is set.
Answer respond_and_mark_first() {
    constexpr int mark_2 = 2;

    STORES(0x801110BC, 0x801110C4, 0x801110C8, 0x801110F8, 0x80111100);
    ROUTINE(0x801110B8, 7) {
        open_pair(first, second);
        CALL(resident_80022F04(first, second), 0x801110D4, 2);
        a0 = first;  // set on either way, as the game does
        if (contact) {
            BLOCK(0x801110DC, 4);
            CALL(resident_8001DC9C(first, second, 0, a3_0), 0x801110EC, 3);
            if (answer & ReactionAnswer::bit_0x80) {
                BLOCK(0x801110F8, 1);
                first->flag_byte() = mark_2;
            }
            JOIN(0x801110FC, 2);
            end_walk();
        }
        JOIN(0x80111104, 5);
        return pair_frame.ret();
    }
}

Answer respond_and_mark_second() {
    constexpr Ref<Actor> first{s1};
    constexpr Ref<Actor> second{s0};
    constexpr int mark_2 = 2;
    constexpr Frame own_order{32, 16, s1, s0, ra};

    STORES(0x80111190, 0x80111198, 0x8011119C, 0x801111CC, 0x801111D4);
    ROUTINE(0x8011118C, 7) {
        open_pair(first, second, own_order);
        CALL(resident_80022F04(first, second), 0x801111A8, 2);
        a0 = first;  // set on either way, as the game does
        if (contact) {
            BLOCK(0x801111B0, 4);
            CALL(resident_8001DC9C(first, second, 0, a3_0), 0x801111C0, 4);
            v1 = mark_2;
            second->flag_byte() = v1;
            answer &= ReactionAnswer::bit_0x80;
            if (!answer) {
                BLOCK(0x801111D0, 2);
                end_walk();
            }
        }
        JOIN(0x801111D8, 5);
        return pair_frame.ret();
    }
}

/// Derives a four-bit code from the first record's type byte; for code 2 both records go to state 2 and the second is
/// linked to the first.
Answer link_on_code_2() {
    constexpr Table<u32> type_cases{0x80109B10};
    constexpr Address code_table_page = 0x80140000;
    constexpr int table_types = 11, code_mask = 0x0F, byte_5E_bit = 8, code_2 = 2;
    constexpr Int type{v1}, code{a0}, low_code{v1};

    STORES(0x80110FDC, 0x80110FE4, 0x80110FE8, 0x80111084, 0x80111088, 0x8011108C, 0x80111090, 0x80111094, 0x80111098,
           0x8011109C, 0x801110A0);
    ROUTINE(0x80110FD8, 7) {
        open_pair(first, second);
        CALL(resident_80022F04(first, second), 0x80110FF4, 2);
        {
            const bool met = contact;
            v0 = code_table_page;  // readied for the table before the test is read
            if (!met) goto finish;
        }
        BLOCK(0x80110FFC, 7);
        type = first->type_02();
        code = class_by_type[type];
        if (type < table_types) {
            BLOCK(0x80111018, 7);
            type = type_cases.address + type * 4;  // the jump leaves the type's slot in v1
            JUMP((Cell<u32>{u32(type)}), v0)
            CASE(0x80111034, 2) code |= code_2;
            CASE(0x8011103C, 2) code |= 1;
            ALSO(0x80111044);
            CASE(0x8011104C, 2) code |= 3;
            CASE(0x80111054, 2) code |= 4;
            CASE(0x8011105C, 1) code |= 5;
            END_JUMP
        } else {
            BLOCK(0x80111044, 2);
            code = 0;
        }
        JOIN(0x80111060, 4);
        if (first->byte_5E()) {
            BLOCK(0x80111070, 2);
            code |= byte_5E_bit;
        }
        JOIN(0x80111078, 3);
        low_code = code & code_mask;  // left in v1, as the game's code leaves it
        if (low_code == code_2) {
            BLOCK(0x80111084, 7);
            link_second_to_first(first, second);
        }
        JOIN(0x801110A0, 1);
        end_walk();
    finish:
        JOIN(0x801110A4, 5);
        return pair_frame.ret();
    }
}

/// With the reference record in a2: a first record whose +0x5F is 16 is first put on the circle of the summed reaches
/// around it. Answers whether the test accepted.
Answer ring_placement() {
    constexpr Frame frame{40, 16, s1, s2, s3, s0, ra};
    // the moved record, an actor record; ChainRecord declares the +0x5F and +0x68 that it reads, as the chain walks
    // read them
    constexpr Ref<ChainRecord> first{s1};
    constexpr Ref<Actor> second{s2};
    constexpr Ref<ReferenceRecord> reference{s3};
    constexpr Int X{s0}, response_value{a3}, follow_up{a0};
    constexpr int code_98 = 98, code_3 = 3, response_a3 = 0x1200;

    ROUTINE(0x801115D0, 11) {
        frame.open();
        first = a0, second = a1, reference = a2;
        s0 = a0 + 0x60;
        CALL(resident_80022E04(first, second, reference), 0x801115FC, 2);
        if (!contact) goto finish;
        BLOCK(0x80111604, 5);
        if (second->code_03() >= code_98) {
            BLOCK(0x80111618, 5);
            response_value = 0;
        } else {
            BLOCK(0x8011162C, 4);
            if (first->placement_enable() == ChainRecord::placement_enabled) {
                BLOCK(0x8011163C, 3);
                CALL(resident_cos(first->angle_68() + half_turn), 0x80111648, 11);
                X = fixed_mul(reach_sum(first, second), v0);
                CALL(resident_sin(first->angle_68() + half_turn), 0x80111674, 14);
                place_beside(first, reference, X, fixed_mul(reach_sum(first, second), v0));
            }
            JOIN(0x801116AC, 4);
            response_value = response_a3;
        }
        JOIN(0x801116BC, 2);
        CALL(resident_8001E860(first, second, reference, response_value), 0x801116C4, 5);
        follow_up = answer;
        if (second->code_03() == code_3) {
            BLOCK(0x801116D8, 2);
            if (follow_up) goto unmarked;
            BLOCK(0x801116E0, 1);
        }
        JOIN(0x801116E4, 2);
        second->contact_mark() = 1;
    unmarked:
        JOIN(0x801116EC, 2);
        end_walk();
        contact = true;
    finish:
        JOIN(0x801116F4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80110BD0, stage_b_pairs::respond_by_bit_0x04());
BODY(stage_b, func_80110C58, stage_b_pairs::respond_by_byte_5E());
BODY(stage_b, func_80110F88, stage_b_pairs::respond_with_a3_5());
BODY(stage_b, func_80110FD8, stage_b_pairs::link_on_code_2());
BODY(stage_b, func_801110B8, stage_b_pairs::respond_and_mark_first());
BODY(stage_b, func_8011118C, stage_b_pairs::respond_and_mark_second());
BODY(stage_b, func_801115D0, stage_b_pairs::ring_placement());
