// The paired flag handlers, the contact-test handlers that write +0x142, and the handler that hands a pair to the
// contact routine with the second record's reference record.
#include "game/main_actor_contact.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

constexpr int bit_0x01 = 1, bit_0x08 = 8;
constexpr int side_bit = 1;  // the bit of the turn code +0x5F that picks the sign of a side contact
constexpr int value_198 = 198, value_10 = 10, answer_1 = 1;
constexpr int side_value = 768, vertical_value = 256;

constexpr Ref<MainActor> first{s0};  // the first record: MainActor is the declaration that reaches its fields
constexpr Ref<Actor> second{s1};
constexpr Int loaded_5F{a0};

/// The flag byte +0x5F is read before +0x147, which is held against its bit 0x01.
bool byte_147_matches() {
    loaded_5F = first->flag_byte_5F();
    v1 = first->byte_147();
    return v1 == (loaded_5F & bit_0x01);
}

/// The +0x46 byte is left in v1 for the caller to see.
bool byte_46_is_198() {
    v1 = first->byte_46();
    return v1 == value_198;
}

/// On the answer 1, copies the first record's +0x5F into the second's +0x5E; while bit 0x01 of +0x5F is clear and the
/// +0x147 and +0x46 tests pass, sets bit 0x08 of both.
Answer copy_flags_bit_0_clear() {
    STORES(0x80110CD4, 0x80110CDC, 0x80110CE0, 0x80110D08, 0x80110D3C, 0x80110D4C, 0x80110D54);
    ROUTINE(0x80110CD0, 7) {
        open_pair(first, second);
        CALL(resident_8001EC3C(first, second), 0x80110CEC, 3);
        // Each refusal leaves in v0 what the game has readied for its next step.
        v1 = contact;
        v0 = 1;
        IF (v1 >= 0, AND(0x80110CF8, 2, v1 == answer_1)) {
            BLOCK(0x80110D00, 6);
            v0 = first->flag_byte_5F();
            second->byte_5E() = v0;
            v0 = v0 & bit_0x01;
            if (!v0) {
                BLOCK(0x80110D18, 5);
                v0 = value_198;
                if (byte_147_matches()) {
                    BLOCK(0x80110D2C, 4);
                    v0 = loaded_5F | bit_0x08;
                    if (byte_46_is_198()) {
                        BLOCK(0x80110D3C, 7);
                        first->flag_byte_5F() = v0;
                        second->byte_5E() |= bit_0x08;
                        v0 = progress_page;
                        progress_800BF81E = 0;
                    }
                }
            }
        }
        JOIN(0x80110D58, 5);
        return pair_frame.ret();
    }
}

Answer copy_flags() {
    STORES(0x801111F0, 0x801111F8, 0x801111FC, 0x80111238, 0x80111248);
    ROUTINE(0x801111EC, 7) {
        open_pair(first, second);
        CALL(resident_8001EC3C(first, second), 0x80111208, 3);
        v1 = answer_1;
        if (contact == v1) {
            BLOCK(0x80111214, 5);
            v0 = value_198;  // readied by the game for the +0x46 test
            if (byte_147_matches()) {
                BLOCK(0x80111228, 4);
                if (byte_46_is_198()) {
                    BLOCK(0x80111238, 5);
                    second->byte_5F() = loaded_5F;
                    v0 = first->flag_byte_5F() | bit_0x08;
                    first->flag_byte_5F() = v0;
                }
            }
        }
        JOIN(0x8011124C, 5);
        return pair_frame.ret();
    }
}

/// Writes 768 or -768 for a side contact, else 256 or -256 with +0x16A = 10; the second record's +0x03 values 8 and 6
/// fix the sign.
Answer set_value_by_contact() {
    constexpr int value_8 = 8, value_6 = 6;
    constexpr Int value{v0}, byte_03{a1};

    STORES(0x80110D70, 0x80110D78, 0x80110D7C, 0x80110DB4, 0x80110DC0, 0x80110E00, 0x80110E08);
    ROUTINE(0x80110D6C, 7) {
        open_pair(first, second);
        // stage B: "the overlay's cylinder contact test"
        CALL(height_and_reach_contact(first, second), 0x80110D88, 3);
        v1 = contact;
        v0 = 1;  // readied by the game for the next test
        if (v1 < 0) goto finish;
        BLOCK(0x80110D94, 2);
        if (v1 == ContactResult::beside) {
            BLOCK(0x80110D9C, 5);
            if (first->turn_code() & side_bit) {
                BLOCK(0x80110DB0, 2);
                value = side_value;
            } else {
                BLOCK(0x80110DB8, 3);
                value = -side_value;
            }
            first->input_or_turn() = value;
            goto finish;
        }
        BLOCK(0x80110DC4, 4);
        byte_03 = second->byte_03();
        if (byte_03 == value_8) {
            BLOCK(0x80110DD4, 2);
            value = vertical_value;
            goto store;
        }
        BLOCK(0x80110DDC, 2);
        if (byte_03 != value_6) {
            BLOCK(0x80110DE4, 4);
            CALL(measure_turn(first->base_heading()), 0x80110DF4, 2);
            if (v0) {
                value = vertical_value;
                goto store;
            }
        }
        BLOCK(0x80110DFC, 1);
        value = -vertical_value;
    store:
        JOIN(0x80110E00, 3);
        first->input_or_turn() = value;
        v0 = value_10;
        first->byte_16A() = v0;
    finish:
        JOIN(0x80110E0C, 5);
        return pair_frame.ret();
    }
}

/// While the low four bits of progress_800BFA0A are 2 or more, writes -768 for a side contact, else -256 with +0x16A =
/// 10.
Answer set_negative_value_by_progress() {
    constexpr int low_nibble = 0x0F, low_bits_2 = 2;

    STORES(0x80110E24, 0x80110E28, 0x80110E68, 0x80110E6C, 0x80110E74);
    ROUTINE(0x80110E20, 5) {
        open_first(first);
        CALL(height_and_reach_contact(first, a1), 0x80110E34, 3);
        v1 = contact;
        v0 = progress_page;  // readied by the game for the progress byte
        if (v1 >= 0) {
            BLOCK(0x80110E40, 6);
            v0 = 1;
            if ((progress_800BFA0A & low_nibble) >= low_bits_2) {
                BLOCK(0x80110E58, 2);
                if (v1 == ContactResult::beside) {
                    BLOCK(0x80110E60, 3);
                    v0 = -side_value;
                    first->input_or_turn() = v0;
                } else {
                    BLOCK(0x80110E6C, 3);
                    first->input_or_turn() = -vertical_value;
                    v0 = value_10;
                    first->byte_16A() = v0;
                }
            }
        }
        JOIN(0x80110E78, 4);
        return first_only_frame.ret();
    }
}

Answer hand_to_contact_routine() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> second{a1};

    ROUTINE(0x801114A0, 5) {
        frame.open();
        CALL(facing_object_contact(a0, second, second->reference_record()), 0x801114B4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80110CD0, stage_b_pairs::copy_flags_bit_0_clear());
BODY(stage_b, func_80110D6C, stage_b_pairs::set_value_by_contact());
BODY(stage_b, func_80110E20, stage_b_pairs::set_negative_value_by_progress());
BODY(stage_b, func_801111EC, stage_b_pairs::copy_flags());
BODY(stage_b, func_801114A0, stage_b_pairs::hand_to_contact_routine());
