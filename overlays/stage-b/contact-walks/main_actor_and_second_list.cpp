// The main actor against the records of the second list, each by the case that the table gives its type.
#include "game/main_actor_contact.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

struct TurnCopyObject : Actor {
    FIELD(u8, turn_copy_5E, 0x5E)  // both take the main actor's turn code
    FIELD(u8, turn_copy_5F, 0x5F)
};

constexpr int first_type = 1, type_count = 101;
constexpr int answer_1 = 1;  // the answer of resident_8001F650 and resident_8001EC3C on which their cases go on
constexpr int half_156_40 = 40, a0_5 = 5, speed_5120 = 5120;
constexpr int sub_kind_8 = 8, sub_kind_6 = 6;  // sub-kinds that decide the sign of +0x142 without the turn test

constexpr Table<u32> contact_cases{0x80109608};

constexpr Routine ring_hold_or_progress_trigger{0x8010A514},
    range_and_angle_contact_at_placement_with_states{0x8010B45C}, range_and_angle_contact_at_own_position{0x8010C03C},
    face_push_contact{0x8010CBFC}, board_contact{0x8010CDB4};

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<PlacedListRecord> walked{s0};
constexpr Ref<TurnCopyObject> turn_copier{s0};
constexpr Int answer{v0};

void take_hold() {
    main_actor_record->half_156() = half_156_40;
    main_actor_record->contact_code() = HitCode::code_1;
    main_actor_record->byte_15C() = 0;
    main_actor_record->held() = walked;
    main_actor_record->half_152() = reaches_less_12(main_actor_record, walked);
    main_actor_record->byte_145() = 0;
    main_actor_record->contact_mode() = 0;
    main_actor_record->speed() = 0;
    enter_state(main_actor_record, MainActorState::state_4);
    main_actor_record->parent() = walked->placement_record(0);
    progress_800BF81E = 0;
}

/// The contact with take hold: with +0x16A at 8 and a state gate bit the main actor takes hold of the record when bit
/// 0x01 of its turn code matches its +0x147, and is otherwise given a speed by its +0x147.
Answer contact_with_take_hold() {
    SECTION(0x8010F828) {
        CALL(resident_8001F650(main_actor_record, walked, walked->placement_record(0)), 0x8010F828, 2);
        IF (answer != answer_1, OR(0x8010F830, 5, object_gate_byte),
            OR(0x8010F844, 4, main_actor_record->code_16A() != Code16A::code_8),
            OR(0x8010F854, 5, !(main_actor_record->status() & state_gate_bits)))
            return done();
        IF (AT(0x8010F868, 5, turn_bit_0_equals_147(main_actor_record, main_actor_record->turn_code()))) {
            BLOCK(0x8010F87C, 23);
            take_hold();
            CALL(resident_80074590(a0_5, 0, 0), 0x8010F8D8, 3);
            end_walk();
        } else IF (AT(0x8010F8E4, 2, main_actor_record->side())) {
            BLOCK(0x8010F8EC, 3);
            main_actor_record->speed() = -speed_5120;
        } else {
            BLOCK(0x8010F8F8, 2);
            main_actor_record->speed() = speed_5120;
        }
        return done();
    }
}

/// On a contact with a record not marked off, the record's contact flag is set, or while 0x800BF816 is set and +0x164
/// is not 4, the main actor's y takes the record's when that is larger.
Answer flag_or_take_larger_y() {
    SECTION(0x8010F96C) {
        if (walked->flags() & ActorFlag::marked_off) return done();
        BLOCK(0x8010F96C, 3);
        CALL(resident_80022F04(main_actor_record, walked), 0x8010F978, 2);
        if (!answer) return done();
        IF (AT(0x8010F980, 4, !progress_800BF816),
            OR(0x8010F990, 4, main_actor_record->contact_code() == HitCode::code_4)) {
            BLOCK(0x8010F9A0, 2);
            walked->contact() = true;
        } else IF (AT(0x8010F9A8, 6, main_actor_record->y() < walked->y())) {
            BLOCK(0x8010F9C0, 2);
            main_actor_record->y() = walked->y();
        }
        return done();
    }
}

/// With bit 0x01 of the turn code matching +0x147 and +0x46 at 198, the record's +0x5F takes the turn code and bit 0x08
/// is added to the main actor's.
Answer copy_turn_code() {
    constexpr Int turn_code{a0};

    SECTION(0x8010F9E8) {
        CALL(resident_8001EC3C(main_actor_record, walked), 0x8010F9E8, 2);
        IF (answer == answer_1,
            AND(0x8010F9F0, 5, turn_bit_0_equals_147(main_actor_record, turn_code = main_actor_record->turn_code())),
            AND(0x8010FA04, 4, main_actor_record->byte_46() == value_198)) {
            BLOCK(0x8010FA14, 6);
            turn_copier->turn_copy_5F() = turn_code;
            main_actor_record->turn_code() |= TurnCode::bit_08;
        }
        return done();
    }
}

/// The height-and-reach contact, which leaves +0x142 by its result and, but for a sideways push, +0x16A at 10.
Answer height_and_reach_case() {
    constexpr Int sub_kind{v1}, d{a0};

    SECTION(0x8010FA38) {
        CALL(height_and_reach_contact(main_actor_record, walked), 0x8010FA38, 2);
        if (answer < 0) return done();
        IF (AT(0x8010FA40, 2, answer == ContactResult::beside)) {
            IF (AT(0x8010FA48, 5, main_actor_record->turn_code() & TurnCode::bit_01)) {
                BLOCK(0x8010FA5C, 2);
                main_actor_record->half_142() = sideways_push_142;
            } else {
                BLOCK(0x8010FA64, 3);
                main_actor_record->half_142() = -sideways_push_142;
            }
            return done();
        }
        BLOCK(0x8010FA70, 4);
        sub_kind = walked->sub_kind_03();
        if (sub_kind == sub_kind_8) {
            d = other_contact_142;
        } else IF (AT(0x8010FA80, 2, sub_kind == sub_kind_6)) {
            BLOCK(0x8010FA88, 2);
            d = -other_contact_142;
        } else {
            BLOCK(0x8010FA90, 4);
            CALL(measure_turn(main_actor_record->facing()), 0x8010FAA0, 2);
            d = answer ? other_contact_142 : -other_contact_142;
        }
        PASS(0x8010FAA8, 1, d > 0);
        JOIN(0x8010FAAC, 4);
        main_actor_record->half_142() = d;
        main_actor_record->code_16A() = Code16A::code_10;
        return done();
    }
}

/// On an answer of 1 the record's +0x5E takes the turn code; bit 0x08 is added to both only while bit 0x01 of the turn
/// code is clear.
Answer copy_turn_code_into_5E() {
    constexpr Int turn_code{a0};

    SECTION(0x8010FB2C) {
        CALL(resident_8001EC3C(main_actor_record, walked), 0x8010FB2C, 2);
        IF (answer < 0, OR(0x8010FB34, 2, answer != answer_1)) return done();
        BLOCK(0x8010FB3C, 6);
        turn_copier->turn_copy_5E() = turn_code = main_actor_record->turn_code();
        IF (!(turn_code & TurnCode::bit_01),
            AND(0x8010FB54, 5, turn_bit_0_equals_147(main_actor_record, turn_code = main_actor_record->turn_code())),
            AND(0x8010FB68, 4, main_actor_record->byte_46() == value_198)) {
            BLOCK(0x8010FB78, 8);
            main_actor_record->turn_code() = turn_code | TurnCode::bit_08;
            turn_copier->turn_copy_5E() |= TurnCode::bit_08;
            progress_800BF81E = 0;
        }
        return done();
    }
}

/// Picks the case by the record's type.
Answer case_by_type() {
    constexpr Int index{v1};

    SECTION(0x8010F7CC) {
        BLOCK(0x8010F7CC, 6);
        index = walked->type_02() - first_type;
        if (u32(index) >= type_count) goto no_contact;
        BLOCK(0x8010F7E4, 7);
        JUMP(contact_cases[index])
        CASE(0x8010F800, 4)
            CALL(range_and_angle_contact_at_placement_with_states(main_actor_record, walked,
                                                                  walked->placement_record(0)),
                 0x8010F810, 2);
        CASE(0x8010F818, 4) RUN(0x8010F828, 0x8010F8F8, contact_with_take_hold());
        CASE(0x8010F900, 3) CALL(resident_8001FAE0(main_actor_record, walked), 0x8010F90C, 2);
        CASE(0x8010F914, 4) CALL(board_contact(main_actor_record, walked, walked->placement_record(0)), 0x8010F924, 2);
        CASE(0x8010F92C, 4)
            CALL(facing_object_contact(main_actor_record, walked, walked->placement_record(0)), 0x8010F93C, 2);
        CASE(0x8010F944, 3) CALL(resident_80020868(main_actor_record, walked), 0x8010F950, 2);
        CASE(0x8010F958, 5) RUN(0x8010F96C, 0x8010F9C0, flag_or_take_larger_y());
        CASE(0x8010F9C8, 3) CALL(resident_80020B08(main_actor_record, walked), 0x8010F9D4, 2);
        CASE(0x8010F9DC, 3) RUN(0x8010F9E8, 0x8010FA14, copy_turn_code());
        CASE(0x8010FA2C, 3) RUN(0x8010FA38, 0x8010FAAC, height_and_reach_case());
        CASE(0x8010FABC, 3) CALL(resident_8002311C(main_actor_record, walked), 0x8010FAC8, 2);
        CASE(0x8010FAD0, 3) CALL(resident_8001F830(main_actor_record, walked), 0x8010FADC, 2);
        CASE(0x8010FAE4, 3) CALL(range_and_angle_contact_at_own_position(main_actor_record, walked), 0x8010FAF0, 2);
        CASE(0x8010FAF8, 3) CALL(resident_80023764(main_actor_record, walked), 0x8010FB04, 2);
        CASE(0x8010FB0C, 3) CALL(face_push_contact(main_actor_record, walked), 0x8010FB18, 2);
        CASE(0x8010FB20, 3) RUN(0x8010FB2C, 0x8010FB78, copy_turn_code_into_5E());
        CASE(0x8010FB98, 3) CALL(ring_hold_or_progress_trigger(main_actor_record, walked), 0x8010FBA4, 2);
        CASE(0x8010FBAC, 3) {
            CALL(resident_8001FC50(main_actor_record, walked), 0x8010FBB8);
        no_contact:
            BLOCK(0x8010FBB8, 1);
        }
        ALSO(0x8010FBB8);
        END_JUMP
        return done();
    }
}

Answer walk_main_actor_over_second_list() {
    constexpr Frame frame{40, 16, s1, s3, ra, s4, s2, s0};
    constexpr Entry entry{s3};

    ROUTINE(0x8010F75C, 16) {
        frame.open();
        main_actor_record = a0;
        if (!begin_list_a(entry, lists_1)) goto finish;
        BLOCK(0x8010F79C, 3);
        s2 = 1, s4 = progress_flags;
        do {
            JOIN(0x8010F7A8, 9);
            if (take_active(entry, walked)) RUN(0x8010F7CC, 0x8010FBB8, case_by_type());
            JOIN(0x8010FBBC, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010FBCC, 8);
        return frame.ret();
    }
}

/// B's y is read before A's.
bool has_smaller_y(Ptr<MainActor> record_a, Ptr<Actor> record_b) {
    const s32 b_y = record_b->y();
    return record_a->y() < b_y;
}

/// What flag_or_take_larger_y does, as a handler of its own.
Answer flag_or_take_larger_y_handler() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<MainActor> record_a{s1};  // A, whatever record it is; the main actor's layout reaches its fields
    constexpr Ref<Actor> record_b{s0};

    STORES(0x80110770, 0x80110778, 0x8011077C, 0x801107CC, 0x801107E8);
    ROUTINE(0x8011076C, 10) {
        frame.open();
        record_a = a0, record_b = a1;
        if (record_b->flags() & ActorFlag::marked_off) goto finish;
        BLOCK(0x80110794, 2);
        CALL(resident_80022F04(record_a, record_b), 0x8011079C, 2);
        if (!answer) goto finish;
        IF (AT(0x801107A4, 4, !progress_800BF816), OR(0x801107B4, 4, record_a->contact_code() == HitCode::code_4)) {
            BLOCK(0x801107C4, 3);
            record_b->contact() = true;
        } else IF (AT(0x801107D0, 6, has_smaller_y(record_a, record_b))) {
            BLOCK(0x801107E8, 1);
            record_a->y() = record_b->y();
        }
    finish:
        JOIN(0x801107EC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010F75C, contacts::walk_main_actor_over_second_list());

BODY(stage_b, func_8011076C, contacts::flag_or_take_larger_y_handler());
BODY(stage_z, func_8010E604, stage_b::contacts::flag_or_take_larger_y_handler());
