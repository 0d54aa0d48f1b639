// Handlers that set or switch the state bytes of a pair, or mark the first record with the contact angle.
#include "game/main_actor_contact.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

enum FirstState { state_19 = 19, state_24 = 24 };
constexpr int main_state_1 = 1;

constexpr Ref<MainActor> first{s0};
constexpr Ref<Actor> second{s1};

/// On the answer 3, while both records' bytes allow it, sets the first record to state 24 and the second's +0x5E to
/// 2; otherwise hands the answer on to resident_8001FF7C.
Answer set_first_to_state_24() {
    enum Byte5E { value_1 = 1, value_2 = 2 };
    constexpr int code_12 = 12, answer_3 = 3;
    constexpr Int answer{a2}, passed_a3{a3}, byte_5E{v1}, kind_active{a0};

    STORES(0x80110E8C, 0x80110E94, 0x80110E9C, 0x80110F34, 0x80110F3C, 0x80110F40, 0x80110F48, 0x80110F4C, 0x80110F54,
           0x80110F70);
    ROUTINE(0x80110E88, 8) {
        open_pair(first, second);
        CALL(resident_8001F40C(first, second, 1), 0x80110EA8, 3);
        answer = contact;
        v0 = code_12;  // readied for the next test
        if (answer < 0) goto finish;
        BLOCK(0x80110EB4, 4);
        v1 = first->contact_code();
        v0 = true;  // readied for the +0x5E test, and left for the hand-on to resident_8001FF7C
        if (v1 == code_12) {
            BLOCK(0x80110EC4, 4);
            a0 = first;
            a1 = second;
            passed_a3 = 4;
            goto respond;
        }
        BLOCK(0x80110ED4, 4);
        byte_5E = second->byte_5E();
        a0 = first;
        if (byte_5E != value_1) goto byte_5E_not_1;
        BLOCK(0x80110EE4, 3);
        v0 = answer_3;
        a1 = second;
        if (answer != v0) goto a3_1;
        BLOCK(0x80110EF0, 4);
        kind_active = first->kind_active_byte();
        if (kind_active == ActorFlag::bit_0x01) {
            // Each refusal leaves in v0 what the game has loaded or readied by then.
            BLOCK(0x80110F00, 4);
            v0 = scratchpad;
            if (first->half_16E() == 0) goto finish;
            BLOCK(0x80110F10, 4);
            v0 = object_gate_byte;
            if (v0) goto finish;
            BLOCK(0x80110F20, 5);
            v0 = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
            if (contacts_stopped(first)) goto finish;
            BLOCK(0x80110F34, 9);
            first->kind_active_byte() = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
            second->kind_active_byte() = ActorFlag::flag_0x02;
            second->byte_5E() = value_2;
            set_state(first, state_24);
            goto end_of_walk;
        }
        BLOCK(0x80110F58, 1);
        a0 = first;
    byte_5E_not_1:
        JOIN(0x80110F5C, 1);
        a1 = second;
    a3_1:
        JOIN(0x80110F60, 1);
        passed_a3 = 1;
    respond:
        JOIN(0x80110F64, 2);
        CALL(resident_8001FF7C(first, second, answer, passed_a3), 0x80110F6C);
    end_of_walk:
        BLOCK(0x80110F6C, 2);
        end_walk();
    finish:
        JOIN(0x80110F74, 5);
        return pair_frame.ret();
    }
}

/// Marks the first record's +0x2B with the contact angle and the second's with 1.
Answer mark_both() {
    constexpr Frame own_order{32, 16, s0, ra, s1};

    STORES(0x8011111C, 0x80111124, 0x80111128, 0x8011116C, 0x80111174);
    ROUTINE(0x80111118, 10) {
        open_pair(first, second, own_order);
        v0 = first->flag_word() & MainStatus::stops_contacts;
        if (!v0) {
            BLOCK(0x80111140, 2);
            CALL(resident_80022F04(first, second), 0x80111148, 2);
            a0 = first;  // set on either way, as the game does
            if (contact) {
                BLOCK(0x80111150, 8);
                CALL(angle_then_resident_80022D08(first, second, 0), 0x80111170, 2);
                v0 = 1;
                second->flag_byte() = v0;
            }
        }
        JOIN(0x80111178, 5);
        return pair_frame.ret();
    }
}

/// With the second record's +0x5E nonzero, a contact sets the first record to state 19 and marks it with the contact
/// angle; with it 0, the pair goes to resident_80020364.
Answer switch_to_state_19() {
    constexpr Ref<Actor> second{a1};

    ROUTINE(0x801114C4, 9) {
        open_first(first);
        v0 = first->flag_word() & MainStatus::stops_contacts;
        if (v0) goto finish;
        BLOCK(0x801114E8, 4);
        if (second->byte_5E()) {
            BLOCK(0x801114F8, 2);
            CALL(resident_80022F04(first, second), 0x80111500, 2);
            {
                const bool met = contact;
                v0 = 1;
                if (!met) goto finish;
            }
            BLOCK(0x80111508, 4);
            if (first->main_state() != main_state_1) goto finish;
            BLOCK(0x80111518, 4);
            v0 = scratchpad;
            if (first->state() == state_19) goto finish;
            BLOCK(0x80111528, 7);
            set_state(first, state_19);
            v0 = contact_angle >> 4;  // the direction in 256 steps, whole
            first->flag_byte() = v0;
        } else {
            BLOCK(0x80111544, 3);
            CALL(resident_80020364(first, second, 2), 0x80111550);
        }
    finish:
        BLOCK(0x80111550, 4);
        return first_only_frame.ret();
    }
}

/// Marks the first record with the contact angle when the test answers 2.
Answer mark_angle_on_answer_2() {
    constexpr int answer_2 = 2;

    ROUTINE(0x80111560, 7) {
        open_pair(first, second);
        CALL(resident_8001F054(first, second), 0x8011157C, 3);
        if (contact == answer_2) {
            BLOCK(0x80111588, 5);
            a0 = first;
            v0 = first->flag_word() & MainStatus::stops_contacts;
            if (!v0) {
                BLOCK(0x8011159C, 8);
                CALL(angle_then_resident_80022D08(first, second, 1), 0x801115BC);
            }
        }
        BLOCK(0x801115BC, 5);
        return pair_frame.ret();
    }
}

/// A contact marks the first record with the contact angle, calls resident_80022D08 unless the byte 0x800BFAD5 is set,
/// and switches the second record to state 2 unless bit 0x08 of its +0x00 is set.
Answer switch_second_to_state_2() {
    constexpr Frame own_order{32, 16, s1, ra, s0};
    constexpr Ref<MainActor> first{s1};
    constexpr Ref<Actor> second{s0};
    constexpr int bit_0x08 = 8;

    ROUTINE(0x80111934, 10) {
        open_pair(first, second, own_order);
        v0 = first->flag_word() & MainStatus::stops_contacts;
        if (v0) goto finish;
        BLOCK(0x8011195C, 2);
        CALL(resident_80022F04(first, second), 0x80111964, 2);
        {
            const bool met = contact;
            v0 = scratchpad;
            if (!met) goto finish;
        }
        BLOCK(0x8011196C, 9);
        note_contact_direction(first);
        if (second->kind_active_byte() & bit_0x08) {
            BLOCK(0x80111990, 4);
            v0 = progress_800BFAD5;
            if (!v0) {
                BLOCK(0x801119A0, 4);
                CALL(resident_80022D08(first, second, 1, 1), 0x801119B0, 2);
            }
        } else {
            BLOCK(0x801119B8, 4);
            v0 = Life::state_2;
            if (!progress_800BFAD5) {
                BLOCK(0x801119C8, 5);
                CALL(resident_80022D08(first, second, 1, 1), 0x801119DC, 1);
                v0 = Life::state_2;
            }
            JOIN(0x801119E0, 4);
            switch_to_state_2(second);
        }
    finish:
        JOIN(0x801119F0, 5);
        return pair_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80110E88, stage_b_pairs::set_first_to_state_24());
BODY(stage_b, func_80111118, stage_b_pairs::mark_both());
BODY(stage_b, func_801114C4, stage_b_pairs::switch_to_state_19());
BODY(stage_b, func_80111560, stage_b_pairs::mark_angle_on_answer_2());
BODY(stage_b, func_80111934, stage_b_pairs::switch_second_to_state_2());
