// A contact that pushes the main actor out along its angle +0x140 or the reverse of it, or places it on top of or
// below the object; with the actor's +0x46 at 229 the landings advance a landing counter in the object's +0x29.
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

struct ObjectRecord : Actor {
    FIELD(s8, landing_counter, 0x29)  // the contact byte, counted up from landings_start
};

constexpr int shortening_byte_03 = 5, push_shortening = 6;
constexpr int resting_depth = 40;
constexpr int counting_value_46 = 229, full_counter_state = 19;
constexpr int landings_start = 2, landings_limit = 4;
constexpr int state_24_half_4A = -16384, sub_state_15 = 15;
constexpr int call_29 = 29, call_13 = 13;

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<ObjectRecord> object{s3};
constexpr Overlap overlap{.dx = s6, .dz = s4, .distance = s7, .gap = s5, .span = s0, .offset = s2};

/// The shift is a logical one, which makes no difference to the half that is used.
u32 along_touch(s32 factor, s32 reach) { return u32(mul(factor, reach)) >> 12; }

// What some blocks take over from the one before, where a resume there finds them.
constexpr Int raised_band_sum{a0}, shallow{v0}, raised_offset{v0};

s32 taken_in_height() { return height_overlap(s32(raised_band_sum) >> 16, overlap.gap); }

/// Whether the overlap in height is deep enough to set +0x60; the flag's 1 is readied in v0 behind the test, for either
/// way.
bool takes_flag_60_overlap() {
    const bool deep = !shallow;
    v0 = 1;
    return deep;
}

/// Pushes the main actor out to the radius sum along its own angle or the reverse of it.
Answer push_out_along_angle() {
    constexpr Int turn_code{v0}, angle{s0}, offset_x{s6}, offset_z{s4};
    constexpr Int chosen_angle{a0}, sine{v0}, reach{v1}, flag_0x04_set{v1};

    SECTION(0x8010D068) {
        BLOCK(0x8010D068, 2);
        if (takes_flag_60_overlap()) {
            BLOCK(0x8010D070, 1);
            main_actor_record->flag_60() = v0;
        }
        JOIN(0x8010D074, 4);
        CALL(measure_turn_of(main_actor_record), 0x8010D084, 5);
        turn_code += 2;
        flag_0x04_set = has_flag_0x04(main_actor_record);
        main_actor_record->turn_code() = turn_code;  // in the delay slot of the test
        if (flag_0x04_set) return done();
        BLOCK(0x8010D098, 3);
        if (turn_code & 1) {
            BLOCK(0x8010D0A4, 3);
            chosen_angle = main_actor_record->angle_140();
        } else {
            BLOCK(0x8010D0B0, 3);
            chosen_angle = s16(main_actor_record->angle_140() + half_turn);
        }
        JOIN(0x8010D0BC, 4);
        angle = s16(chosen_angle);
        if (object->byte_03() == shortening_byte_03) {
            BLOCK(0x8010D0CC, 3);
            CALL(resident_cos(angle), 0x8010D0D8, 10);
            offset_x = along_touch(v0, reach_sum(main_actor_record, object) - push_shortening);
            CALL(resident_sin(angle), 0x8010D100, 6);
            reach = reach_sum(main_actor_record, object) - push_shortening;
        } else {
            BLOCK(0x8010D118, 3);
            CALL(resident_cos(angle), 0x8010D124, 9);
            offset_x = along_touch(v0, reach_sum(main_actor_record, object));
            CALL(resident_sin(angle), 0x8010D148, 4);
            reach = reach_sum(main_actor_record, object);
        }
        JOIN(0x8010D158, 12);
        offset_z = along_touch(sine, reach);
        place_beside(main_actor_record, object, offset_x, offset_z);
        return done();
    }
}

Answer count_landing() {
    constexpr Int landings{v1}, next_landing{v0};

    SECTION(0x8010D1CC) {
        BLOCK(0x8010D1CC, 5);
        landings = u8(object->landing_counter());
        v0 = landings_start;  // compared with, and stored
        if (s8(landings) < v0) {
            BLOCK(0x8010D1E0, 2);
            object->landing_counter() = v0;
            return done();
        }
        BLOCK(0x8010D1E8, 4);
        next_landing = landings + 1;
        BLOCK(0x8010D1F8, 6);
        object->landing_counter() = next_landing;
        if (s8(next_landing) < landings_limit) return done();

        BLOCK(0x8010D210, 2);
        CALL(resident_80022C78(main_actor_record), 0x8010D218, 12);
        enter_state(main_actor_record, MainActorState::state_2, 1);
        main_actor_record->byte_145() = 1;
        main_actor_record->contact_mode() = 0;
        object->landing_counter() = 0;
        CALL(resident_80074590(call_29, 0, 0), 0x8010D248, 5);
        main_actor_record->half_58() = 0;
        CALL(resident_object_change_state(main_actor_record, full_counter_state, 2), 0x8010D25C, 4);
        if (!main_actor_record->flag_181()) {
            BLOCK(0x8010D26C, 4);
            CALL(resident_800538E0(main_actor_record, main_actor_record->position(), 0), 0x8010D27C, 2);
        } else {
            BLOCK(0x8010D284, 1);
            main_actor_record->flag_181() = false;
        }
        JOIN(0x8010D288, 3);
        CALL(resident_80074590(call_13, -6, 0), 0x8010D294, 2);
        return done();
    }
}

/// Not while the actor is in state 24, nor in state 23 with a negative +0x4A.
Answer switch_to_state_24() {
    constexpr Int state{v1}, state_24{a0}, other_state{v0}, value_4A{v0};

    SECTION(0x8010D2B4) {
        BLOCK(0x8010D2B4, 4);
        state = main_actor_record->state();
        state_24 = MainActorState::state_24, other_state = MainActorState::state_23;
        IF (state == state_24, OR(0x8010D2C4, 2, state == other_state),
            AND(0x8010D2CC, 4, (value_4A = state_24_half_4A, main_actor_record->half_4A() < 0)))
            return done();
        BLOCK(0x8010D2DC, 9);
        value_4A = state_24_half_4A;
        main_actor_record->half_4A() = value_4A;
        clear_on_landing(main_actor_record);
        enter_state(main_actor_record, state_24, sub_state_15);
        return done();
    }
}

/// Marks both in contact, with the 1 that the block before leaves in v1, and answers whether the main actor's main
/// state is below 2. The second mark lies in the delay slot of the test.
bool mark_contacts_and_test_main_state() {
    constexpr Int one{v1};
    object->contact() = one;
    const bool below_2 = main_actor_record->main_state() < Life::state_2;
    main_actor_record->contact() = one;
    return below_2;
}

Answer touch_with_heading_push_out() {
    constexpr Frame frame{56, 16, s1, s3, ra, s7, s6, s5, s4, s2, s0};
    constexpr Int byte_145_set{v1};

    STORES(0x8010CEDC, 0x8010CEE4, 0x8010CEEC, 0x8010CEF0, 0x8010CEF4, 0x8010CEF8, 0x8010CEFC, 0x8010CF00, 0x8010CF04,
           0x8010D000, 0x8010D070, 0x8010D094, 0x8010D170, 0x8010D184, 0x8010D1A8, 0x8010D1BC, 0x8010D1E4, 0x8010D1F8,
           0x8010D228, 0x8010D230, 0x8010D234, 0x8010D238, 0x8010D23C, 0x8010D244, 0x8010D258, 0x8010D284, 0x8010D29C,
           0x8010D2B0, 0x8010D2DC, 0x8010D2E4, 0x8010D2E8, 0x8010D2EC, 0x8010D2F0, 0x8010D2F4, 0x8010D2FC);
    ROUTINE(0x8010CED8, 32) {
        frame.open();
        main_actor_record = a0, object = a1;
        RUN(0x8010CF58, 0x8010CF78,
            test_overlap(main_actor_record, object, object, overlap, HeightOperands::held, Squares::kept));
        if (verdict() != Separation::none) goto finish;
        RUN(0x8010CFB8, 0x8010CFFC, measure_contact(main_actor_record, object, overlap, 5, HeightOperands::held));
        a1 = scratchpad;  // the contact angle is read from it for the turn
        raised_band_sum = overlap.span << 16;
        if (overlap.offset_is_negative()) {
            BLOCK(0x8010D010, 8);
            raised_offset = overlap.offset << 16;
            if (overlap.in_height() < resting_depth) goto place;
            BLOCK(0x8010D030, 1);
            raised_band_sum = overlap.span << 16;
        }
        JOIN(0x8010D034, 13);
        shallow = taken_in_height() < flag_60_overlap;
        if (overlap.sideways(main_actor_record, object) < taken_in_height()) {
            RUN(0x8010D068, 0x8010D158, push_out_along_angle());
            goto finish;
        }
        BLOCK(0x8010D188, 1);
        raised_offset = overlap.offset << 16;
    place:
        JOIN(0x8010D18C, 8);
        {
            // The y word's store lies in the delay slot of the test of +0x145.
            const s32 y = object->y() + (s32(raised_offset) >> 16);
            byte_145_set = byte_145_bit_0(main_actor_record);
            place_at_height(main_actor_record, y);
        }
        if (byte_145_set) goto finish;
        BLOCK(0x8010D1AC, 8);
        main_actor_record->speed() >>= 1;
        v1 = 1;  // for the contact marks
        if (main_actor_record->byte_46() == counting_value_46) {
            RUN(0x8010D1CC, 0x8010D294, count_landing());
            goto finish;
        }
        BLOCK(0x8010D29C, 6);
        if (mark_contacts_and_test_main_state()) {
            RUN(0x8010D2B4, 0x8010D2DC, switch_to_state_24());
        } else {
            BLOCK(0x8010D300, 2);
            CALL(resident_80022C78(main_actor_record), 0x8010D308);
        }
    finish:
        BLOCK(0x8010D308, 11);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010CED8, touch_with_heading_push_out());
