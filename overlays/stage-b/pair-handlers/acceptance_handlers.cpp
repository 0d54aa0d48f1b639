// The contact acceptance handlers: each asks a contact test about the pair with the second record's reference record
// (its word +0xC0) and, when the test accepts, writes the contact into the first record and ends the object pass.
#include "game/main_actor_contact.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

enum AcceptCode { code_1 = 1, code_9 = 9, code_0x81 = 0x81 };
constexpr int value_12 = 12;

constexpr Ref<MainActor> first{s0};
constexpr Ref<Actor> second{s1};

/// The contact reach: two of the handlers read the second record's reach first, the third the first record's.
void set_contact_reach(Ptr<MainActor> first, Ptr<Actor> second, bool second_first = true) {
    if (second_first) {
        const s32 second_reach = second->reach();
        first->contact_reach() = second_reach + first->reach() - value_12;
    } else {
        const s32 first_reach = first->reach();
        first->contact_reach() = first_reach + second->reach() - value_12;
    }
}

void accept(Ptr<MainActor> first, Ptr<Actor> second) {
    first->byte_15C() = 0;
    contact_result_ptr = second;
    end_walk();
}

/// The contact code 1 or 9 by the second record's code; code 99 also sets main state 4 and object_gate_byte.
Answer accept_by_code() {
    enum SecondCode { code_0 = 0, code_98 = 98, code_99 = 99 };
    constexpr int main_state_4 = 4;
    constexpr Int code{v1};

    ROUTINE(0x80111260, 8) {
        open_pair(first, second);
        CALL(resident_80024BD8(first, second, second->reference_record()), 0x80111280, 2);
        a0 = code_1;  // readied on either way
        if (!contact) goto finish;
        BLOCK(0x80111288, 11);
        second->byte_29() = true;
        set_contact_reach(first, second);
        code = second->code_03();
        if (code == code_99) {
            BLOCK(0x801112B4, 10);
            object_gate_byte = object_gate_2;
            first->main_state() = main_state_4;
            first->contact_code() = code_1;
            scratch_1F800166 = 0;
            scratch_1F800190 = 0;
        } else IF (AT(0x801112DC, 2, code == code_0), OR(0x801112E4, 2, code == code_98)) {
            BLOCK(0x801112EC, 2);
            first->contact_code() = code_1;
        } else {
            BLOCK(0x801112F4, 1);
            first->contact_code() = code_9;
        }
        JOIN(0x801112F8, 5);
        accept(first, second);
    finish:
        JOIN(0x8011130C, 5);
        return pair_frame.ret();
    }
}

Answer accept_with_code_0x81() {
    constexpr Frame own_order{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> first{s1};
    constexpr Ref<Actor> second{s0};

    ROUTINE(0x80111320, 8) {
        open_pair(first, second, own_order);
        CALL(resident_80024BD8(first, second, second->reference_record()), 0x80111340, 2);
        if (contact) {
            BLOCK(0x80111348, 15);
            progress_800BF81E = 0;
            second->byte_29() = true;
            first->contact_code() = code_0x81;
            accept(first, second);
            set_contact_reach(first, second, false);
        }
        JOIN(0x80111384, 5);
        return pair_frame.ret();
    }
}

void take_second(Int test_result) {
    constexpr int state_4 = 4, value_40 = 40;

    first->half_156() = value_40;
    first->contact_code() = test_result;
    first->byte_15C() = 0;
    first->taken_record() = second;
    set_contact_reach(first, second);
    first->state() = state_4;
    first->byte_145() = 0;
    first->byte_144() = 0;
    first->speed() = 0;
    first->sub_state() = 0;
    first->byte_07() = 0;
    first->parent() = second->reference_record();
    progress_800BF81E = 0;
}

/// While +0x16A is 8 and a bit of 0x30 is set: takes the second record when +0x147 equals bit 0 of +0x5F, else
/// sets the speed +5120 or -5120.
Answer take_second_or_set_speed() {
    constexpr int value_8 = 8, flag_bits_0x30 = 0x30, call_5 = 5, speed_5120 = 5120, answer_1 = 1;
    constexpr Int h{v1}, test_result{a2};

    ROUTINE(0x80111398, 8) {
        open_pair(first, second);
        CALL(resident_8001F650(first, second, second->reference_record()), 0x801113B8, 4);
        test_result = contact;
        // Each refusal leaves in v0 what the game has loaded or readied by then.
        v0 = scratchpad;
        if (test_result != answer_1) goto finish;
        BLOCK(0x801113C8, 4);
        v0 = value_8;
        if (object_gate_byte) goto finish;
        BLOCK(0x801113D8, 4);
        if (first->byte_16A() != value_8) goto finish;
        BLOCK(0x801113E8, 5);
        v0 = first->flag_word() & flag_bits_0x30;
        if (v0) {
            BLOCK(0x801113FC, 5);
            {
                const u8 b = first->byte_5F() & 1;
                h = first->byte_147();
                v0 = b;
            }
            a0 = call_5;
            if (h == v0) {
                BLOCK(0x80111410, 24);
                take_second(test_result);
                CALL(resident_80074590(call_5, 0, 0), 0x80111470, 3);
                end_walk();
            } else {
                BLOCK(0x8011147C, 2);
                PASS(0x80111484, 1, h == 0);
                JOIN(0x80111488, 1);
                v0 = h ? -speed_5120 : speed_5120;
                first->speed() = v0;
            }
        }
    finish:
        JOIN(0x8011148C, 5);
        return pair_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80111260, stage_b_pairs::accept_by_code());
BODY(stage_b, func_80111320, stage_b_pairs::accept_with_code_0x81());
BODY(stage_b, func_80111398, stage_b_pairs::take_second_or_set_speed());
