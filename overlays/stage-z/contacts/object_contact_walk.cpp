// The object contact walk: the main actor meets the active objects of list A of the second descriptor, by their type.
// The solid, platform and ceiling contacts are in solids.cpp.
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

constexpr int lowest_type = 3, type_count = 101;  // the type case table takes types 3 to 103

constexpr Table<Address> type_case_table{0x801093E0};
constexpr Routine meet_solid{0x8010AF84}, meet_platform{0x8010BFAC}, meet_ceiling{0x8010C410}, interaction{0x8010B424};

/// The height test: (u16)(main y - object y + main +0x84 + `addition`) against main +0x86 + `span`.
bool passes_height_test(Ptr<Actor> main, Ptr<Actor> object, s32 addition, s32 span) {
    const s32 dy = main->y() - object->y(), extents = main->upper_extent_84() + addition;
    return in_contact_window(dy, extents, main->height() + span);
}
/// The same over the second record's own extents: the y values are read first, then the upper extents, then the
/// heights.
bool overlaps_in_height(Ptr<Actor> record_a, Ptr<Actor> record_b) {
    const s32 dy = record_a->y() - record_b->y();
    const s32 extents = record_a->upper_extent_84() + record_b->upper_extent_84();
    const s32 span = record_a->height() + record_b->height();
    return in_contact_window(dy, extents, span);
}

// ---- the solid contact relay ----

constexpr int value_0xC6 = 198;                           // A's +0x46
constexpr u8 push_bit_0x08 = 0x08, push_bit_0x80 = 0x80;  // in push_direction_code

enum RelayPath { returns_early, puts_marks_back, sets_push_codes };

/// A's push code, read once for the test and the push.
constexpr Int push_code{a0};
bool push_code_matches_side(Ptr<MainActor> record_a) {
    push_code = record_a->push_direction_code();
    return (push_code & 1) == record_a->side();
}

/// After returns_early the other's earlier contact marks are not put back.
Answer relay_solid_contact(Ref<MainActor> record_a, Ref<Actor> record_b, Int marks) {
    SECTION(0) {
        marks = record_b->contact_marks();
        CALL(meet_solid(record_a, record_b), 0x00, 3);
        if (answer != ContactResult::beside) return done(puts_marks_back);
        IF (AT(0x0C, 4, word(record_a->grabbed_or_attached()) != 0), OR(0x1C, 4, record_b->kind() == ListKind::kind_48),
            OR(0x2C, 5, record_b->contact_marks() & Stacking::carrying))
            return done(returns_early);
        IF (AT(0x40, 5, push_code_matches_side(record_a)), AND(0x54, 4, record_a->byte_46() == value_0xC6))
            return done(sets_push_codes);
        return done(puts_marks_back);
    }
}

void set_push_codes(Ptr<MainActor> record_a, Ptr<Actor> record_b) {
    const u8 code = push_code;
    record_a->push_direction_code() = code | push_bit_0x08;
    record_b->push_direction_code() |= push_bit_0x80 | (3 - (code & 1)) << 4;
    progress_800BF81E = 0;
}

Answer solid_contact_relay() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> record_a{s1};  // A, read through the main actor's layout for its +0x147 and +0x158
    constexpr Ref<Actor> record_b{s0};
    constexpr Int marks{s2};

    ROUTINE(0x8010E974, 9) {
        frame.open();
        record_a = a0, record_b = a1;
        RUN(0x8010E998, 0x8010E9EC, relay_solid_contact(record_a, record_b, marks));
        if (verdict() == returns_early) goto finish;
        if (verdict() == sets_push_codes) {
            BLOCK(0x8010E9FC, 11);
            set_push_codes(record_a, record_b);
        }
        JOIN(0x8010EA28, 4);
        record_b->contact_marks() |= marks;
    finish:
        JOIN(0x8010EA38, 6);
        return frame.ret();
    }
}

// ---- the box range test ----

constexpr int box_half_width = 600, code_0xC100 = 0xC100, value_0x4A = 0x4A;

bool passes_depth_test(Ptr<Actor> record_a, Ptr<Actor> record_b) {
    const s32 dz = record_a->z() - record_b->z(), reaches = reach_sum(record_a, record_b);
    return in_contact_window(dz, reaches, record_a->depth_span() + record_b->depth_span());
}

/// When the two overlap in the box B is marked and, while object_gate_byte is 0, made the focus object.
Answer test_box_range(Ref<MainActor> record_a, Ref<Actor> record_b) {
    SECTION(0) {
        IF (passes_depth_test(record_a, record_b),
            AND(0x00, 9, in_contact_window(record_a->x() - record_b->x(), box_half_width, 2 * box_half_width)),
            AND(0x24, 14, overlaps_in_height(record_a, record_b))) {
            BLOCK(0x5C, 6);
            record_b->mark_or_direction() = true;
            if (object_gate_byte) return done();
            BLOCK(0x74, 11);
            scratch_1F80018E = code_0xC100;
            focus_object_ptr = record_b;
            progress_800BF840 = value_0x4A;
            scratch_1F80018C = record_a->direction_of_motion() - quarter_turn;
        }
        return done();
    }
}

Answer box_range_test() {
    ROUTINE(0x8010E88C, 16) {
        RUN(0x8010E8CC, 0x8010E940, test_box_range(Ref<MainActor>{a0}, Ref<Actor>{a1}));
        JOIN(0x8010E96C, 2);
        return ret();
    }
}

// ---- the interaction routine ----

constexpr int extra_reach = 220, extra_height = 220;  // of the enlarged reach and height
constexpr u8 bit_0x08 = 0x08;                         // of the main actor's +0x174

/// With the object's +0x5E clear only resident_8001F830 is called. Otherwise, with bit 3 of the main actor's +0x174
/// set, an object within an enlarged reach and height has its range and direction stored and resident_80058304
/// called before resident_8001F830; with bit 3 clear resident_8001F830 is called first and, on a nonzero answer, the
/// direction byte is set from contact_angle.
Answer interaction_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> main{s2};
    constexpr Ref<Actor> object{s3};
    constexpr Int dx{s1}, dz{s0};

    ROUTINE(0x8010B424, 11) {
        frame.open();
        main = a0, object = a1;
        if (!object->selector()) {
            BLOCK(0x8010B5C0, 1);
        } else IF (AT(0x8010B450, 6, main_actor->byte_174() & bit_0x08)) {
            BLOCK(0x8010B468, 18);
            CALL(measure_offset(object, main, dx, dz), 0x8010B4B0, 7);
            IF (u16(answer) > main->reach() + extra_reach,
                OR(0x8010B4CC, 12, !passes_height_test(main, object, extra_height / 2, extra_height)))
                goto finish;
            BLOCK(0x8010B4FC, 7);
            at<s32>(contact_range.address) = s16(answer);
            CALL(measure_direction(dx, dz), 0x8010B518, 3);
            contact_angle = answer;
            JOIN(0x8010B524, 2);
            BLOCK(0x8010B52C, 2);
            CALL(resident_80058304(main, 1), 0x8010B534, 5);
            if (!progress_800BFAD6) {
                BLOCK(0x8010B548, 9);
                main->direction_byte() = to_byte_angle(contact_angle + half_turn);
                CALL(resident_80022D08(main, object, 1, 0), 0x8010B56C, 2);
            }
        } else {
            BLOCK(0x8010B574, 3);
            CALL(resident_8001F830(main, object), 0x8010B580, 2);
            IF (answer, AND(0x8010B588, 4, !progress_800BFAD6)) {
                BLOCK(0x8010B598, 8);
                CALL(angle_then_resident_80022D08(main, object, 0), 0x8010B5B8, 2);
            }
            goto finish;
        }
        JOIN(0x8010B5C4, 2);
        CALL(resident_8001F830(main, object), 0x8010B5CC);
    finish:
        BLOCK(0x8010B5CC, 7);
        return frame.ret();
    }
}

// ---- the walk ----

constexpr Ref<MainActor> main{s1};
constexpr Ref<Actor> object{s0};

/// The object's y, kept from the test for the store.
constexpr Int object_y{v1};
bool y_is_less(Ptr<Actor> main, Ptr<Actor> object) {
    const s16 y = main->y();
    object_y = object->y();
    return y < s16(object_y);
}

/// Case 0x8010D81C, the guarded contact: with progress_800BF816 clear or a grab state of 4 it marks the object, else
/// it sets the main actor's y to the object's where it is less.
Answer guarded_contact() {
    SECTION(0x8010D830) {
        if (has_flag_0x02(object)) return done();
        BLOCK(0x8010D830, 3);
        CALL(resident_80022F04(main, object), 0x8010D83C, 2);
        if (!answer) return done();
        IF (AT(0x8010D844, 4, !progress_800BF816), OR(0x8010D854, 4, main->grab_state() == GrabState::code_4)) {
            BLOCK(0x8010D864, 2);
            object->contact_marks() = true;
        } else IF (AT(0x8010D86C, 6, y_is_less(main, object))) {
            BLOCK(0x8010D884, 2);
            main->y() = object_y;
        }
        return done();
    }
}

/// Case 0x8010DA64, the touch range.
Answer touch_range() {
    constexpr int touch_reach = 200, touch_height = 320;

    SECTION(0x8010DAAC) {
        CALL(measure_distance_between(object, main), 0x8010DAAC, 6);
        IF (u16(answer) <= main->reach() + touch_reach,
            AND(0x8010DAC4, 12, passes_height_test(main, object, touch_height, touch_height))) {
            BLOCK(0x8010DAF4, 4);
            object->contact_marks() = true;
            CALL(resident_8001F830(main, object), 0x8010DB04, 2);
        }
        return done();
    }
}

Answer run_type_case() {
    constexpr Int index{v1}, marks{s2};

    SECTION(0x8010D794) {
        BLOCK(0x8010D794, 6);
        if (u32(index = object->kind() - lowest_type) >= type_count) return done();
        BLOCK(0x8010D7AC, 7);
        JUMP(type_case_table[index])
        CASE(0x8010D7C8, 4) CALL(meet_platform(main, object, object->link_record_C0(0)), 0x8010D7D8, 2);
        CASE(0x8010D7E0, 3) CALL(resident_8001FAE0(main, object), 0x8010D7EC, 2);
        CASE(0x8010D7F4, 3) CALL(resident_80020868(main, object), 0x8010D800, 2);
        CASE(0x8010D808, 3) CALL(resident_8002311C(main, object), 0x8010D814, 2);
        CASE(0x8010D81C, 5) RUN(0x8010D830, 0x8010D884, guarded_contact());
        CASE(0x8010D88C, 3) CALL(resident_80020B08(main, object), 0x8010D898, 2);
        CASE(0x8010D8A0, 3) CALL(resident_80023764(main, object), 0x8010D8AC, 2);
        CASE(0x8010D8B4, 4) {
            RUN(0x8010D8C4, 0x8010D918, relay_solid_contact(main, object, marks));
            if (verdict() == returns_early) return done();
            if (verdict() == sets_push_codes) {
                BLOCK(0x8010D928, 10);
                set_push_codes(main, object);
            }
            JOIN(0x8010D950, 5);
            object->contact_marks() |= marks;
        }
        CASE(0x8010D964, 14) RUN(0x8010D99C, 0x8010DA10, test_box_range(main, object));
        CASE(0x8010DA3C, 3) CALL(interaction(main, object), 0x8010DA48, 2);
        CASE(0x8010DA50, 3) CALL(resident_8001FC50(main, object), 0x8010DA5C, 2);
        CASE(0x8010DA64, 18) RUN(0x8010DAAC, 0x8010DB04, touch_range());
        CASE(0x8010DB0C, 3) CALL(meet_ceiling(main, object), 0x8010DB18, 1);
        ALSO(0x8010DB18);
        END_JUMP
        return done();
    }
}

Answer object_contact_walk() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Entry entry{s4};

    STORES(0x8010D868, 0x8010D888);
    ROUTINE(0x8010D720, 17) {
        frame.open();
        main = a0;
        if (begin_list_a(entry, lists_1)) {
            BLOCK(0x8010D764, 3);
            s3 = 1, s5 = progress_flags;
            do {
                JOIN(0x8010D770, 9);
                if (take_active(entry, object)) RUN(0x8010D794, 0x8010DB18, run_type_case());
                JOIN(0x8010DB1C, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010DB2C, 9);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010B424, interaction_body());
BODY(stage_z, func_8010D720, object_contact_walk());
BODY(stage_z, func_8010E88C, box_range_test());
BODY(stage_z, func_8010E974, solid_contact_relay());
