// Three handlers that make one contact test of the main actor (A) against record B and call resident_80022D08, each
// with its own gates: one that writes the direction byte by record B's +3 and a table on its byte_5E and pushes
// nothing, one that calls resident_8001FF7C for a byte_5E of 0 and otherwise pushes A out, and one that always pushes A
// out and, when record B's byte_5E is set, may write 1 into the main actor's +0x60 and the turn code from
// resident_turn_direction into its +0x5F.
#include "overlays/stage-e/main-actor-contacts/contacts.h"

namespace stage_e_contacts {
namespace {

constexpr Table<u32> direction_table{0x80109120};  // by record B's byte_5E
constexpr int direction_table_size = 5;
constexpr u8 value_2 = 2, value_6 = 6;  // record B's +0: 2 becomes 6 after resident_8001FF7C
constexpr int resident_8001FF7C_a3 = 2;
constexpr int call_8001FDB4_a1 = 2, call_8001FDB4_a2 = 3,
              call_8001FDB4_a3 = 0x1E;  // the arguments of resident_8001FDB4

constexpr Int answer{v0}, index{v1}, direction{v0};

/// On a contact, writes the main actor's direction byte and calls resident_80022D08: for a record B whose +3 is 0 the
/// direction of the contact angle, after a call of resident_80058304 (actor, 1); for the others, while byte_5E is below
/// 5, the direction that the table chooses.
Answer direction_by_table() {
    constexpr Frame frame{0x20, 0x10, s0, ra, s1};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Actor> record_b{s1};

    ROUTINE(0x8010E0C4, 10) {
        frame.open();
        actor = a0, record_b = a1;
        if (contacts_stopped(actor)) goto finish;
        BLOCK(0x8010E0EC, 2);
        CALL(resident_80022F04(actor, record_b), 0x8010E0F4, 2);
        if (!answer) goto finish;
        BLOCK(0x8010E0FC, 4);
        if (record_b->byte_03() == 0) {
            BLOCK(0x8010E10C, 3);
            CALL(resident_80058304(actor, 1), 0x8010E118, 5);
            if (progress_800BFAD6 != 0) goto finish;
            BLOCK(0x8010E12C, 8);
            note_contact_direction(actor);
            a0 = actor, a1 = record_b, a2 = 1, a3 = 0;
            goto call_80022D08;
        }
        BLOCK(0x8010E14C, 4);
        if (progress_800BFAD6 != 0) goto finish;
        BLOCK(0x8010E15C, 5);
        if (u32(index = record_b->byte_5E()) >= direction_table_size) goto call_80022D08_as_it_is;
        BLOCK(0x8010E170, 7);
        JUMP(direction_table[index])
        CASE(0x8010E18C, 3) {
            direction = u16(actor->heading_140()) >> 4;
            goto set_direction;
        }
        CASE(0x8010E198, 4) {
            direction = contact_angle >> 4;
            goto set_direction;
        }
        CASE(0x8010E1A8, 4) {
            direction = (actor->heading_140() + half_turn) >> 4;
        }
        END_JUMP
    set_direction:
        JOIN(0x8010E1B8, 1);
        actor->direction_byte() = direction;
    call_80022D08_as_it_is:
        JOIN(0x8010E1BC, 4);
        a0 = actor, a1 = record_b, a2 = 1, a3 = 0;
    call_80022D08:
        JOIN(0x8010E1CC, 2);
        CALL(resident_80022D08(), 0x8010E1D4);
    finish:
        BLOCK(0x8010E1D4, 5);
        return frame.ret();
    }
}

/// A contact of a record with byte_5E 0 goes to resident_8001FF7C; with another, the main actor is pushed out and the
/// contact handed to resident_80022D08.
Answer push_out_or_call_8001FF7C() {
    constexpr Frame frame{0x20, 0x10, s1, s2, ra, s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<Actor> record_b{s2};
    constexpr Int test_result{a2};

    ROUTINE(0x8010E1E8, 9) {
        frame.open();
        actor = a0, record_b = a1, s0 = scratchpad;
        CALL(resident_8001F40C(actor, record_b, 0), 0x8010E20C, 3);
        test_result = answer;
        if (test_result < 0) goto finish;
        BLOCK(0x8010E218, 4);
        if (record_b->byte_5E() == 0) goto call_8001FF7C;
        BLOCK(0x8010E228, 5);
        if (contacts_stopped(actor)) goto finish;
        BLOCK(0x8010E23C, 5);
        if (!has_flag_0x04(actor)) {
            BLOCK(0x8010E250, 3);
            RUN(0x8010E25C, 0x8010E280, push_out(actor, record_b, 15));
        }
        JOIN(0x8010E2BC, 2);
        CALL(resident_80058304(actor, 1), 0x8010E2C4, 5);
        if (progress_800BFAD6 != 0) goto finish;
        BLOCK(0x8010E2D8, 8);
        CALL(angle_then_resident_80022D08(actor, record_b, 0), 0x8010E2F8, 2);
        goto finish;

    call_8001FF7C:
        BLOCK(0x8010E300, 3);
        CALL(resident_8001FF7C(actor, record_b, test_result, resident_8001FF7C_a3), 0x8010E30C, 4);
        if (record_b->kind_active_byte() != value_2) goto finish;
        BLOCK(0x8010E31C, 1);
        record_b->kind_active_byte() = value_6;
    finish:
        JOIN(0x8010E320, 6);
        return frame.ret();
    }
}

/// Pushes the main actor out of any record that it meets (unless bit 0x04 of its +0 is set); byte_5E 0 calls
/// resident_80022D08, another may call resident_8001FDB4 on record B or write 1 into the main actor's +0x60 and the
/// turn code from resident_turn_direction into its +0x5F.
Answer push_out_and_turn() {
    constexpr Frame frame{0x28, 0x10, s1, s2, ra, s3, s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<Actor> record_b{s2};
    constexpr Int test_result{s3};

    ROUTINE(0x8010E338, 10) {
        frame.open();
        actor = a0, record_b = a1, s0 = scratchpad;
        CALL(resident_8001F40C(actor, record_b, 0), 0x8010E360, 3);
        test_result = answer;
        if (test_result < 0) goto finish;
        BLOCK(0x8010E36C, 5);
        if (!has_flag_0x04(actor)) {
            BLOCK(0x8010E380, 3);
            RUN(0x8010E38C, 0x8010E3B0, push_out(actor, record_b, 14));
        }
        JOIN(0x8010E3E8, 4);
        if (record_b->byte_5E() == 0) {
            BLOCK(0x8010E3F8, 9);
            CALL(angle_then_resident_80022D08(actor, record_b, 1), 0x8010E41C, 2);
            if (!answer) goto finish;
            BLOCK(0x8010E424, 2);
            CALL(resident_80058304(actor, 1), 0x8010E42C, 2);
            goto finish;
        }
        BLOCK(0x8010E434, 4);
        if (actor->byte_144() != 1) goto byte_144_not_1;
        BLOCK(0x8010E444, 3);
        if (test_result >= 2) goto bit_0_test;
        BLOCK(0x8010E450, 4);
        CALL(resident_8001FDB4(record_b, call_8001FDB4_a1, call_8001FDB4_a2, call_8001FDB4_a3), 0x8010E460, 2);
        goto finish;
    byte_144_not_1:
        BLOCK(0x8010E468, 1);
    bit_0_test:
        JOIN(0x8010E46C, 2);
        if (test_result & 1) goto finish;
        BLOCK(0x8010E474, 6);
        actor->flag_60() = 1;
        CALL(measure_turn(actor->heading_140()), 0x8010E48C, 2);
        store_turn_direction(actor->turn_code(), answer);
    finish:
        JOIN(0x8010E494, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_contacts

BODY(stage_e, func_8010E0C4, stage_e_contacts::direction_by_table());
BODY(stage_e, func_8010E1E8, stage_e_contacts::push_out_or_call_8001FF7C());
BODY(stage_e, func_8010E338, stage_e_contacts::push_out_and_turn());
