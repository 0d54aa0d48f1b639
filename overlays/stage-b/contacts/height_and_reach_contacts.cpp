// The height-and-reach contact and the range-and-angle contacts. The moving record is put back outside the other by the
// smaller penetration: sideways, on top of it or under it.
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

/// The object record of the fullest range-and-angle contact, which is measured at its placement record.
struct PlacementObject : Actor {
    // place_vertically leaves one of these on every path: 0 when it ends with resident_80022C78, 2
    // when resident_80055844 answers non-zero, and 1 when that answer is 0 but state 23 is still
    // entered.
    enum Value5E : u8 { value_5E_0, value_5E_1, value_5E_2 };  // 1 and 2 with state 23
    enum ContactMark : u8 { mark_2 = 2, mark_3 = 3 };          // of the second state-19 rule
    FIELD(u8, value_5E, 0x5E)
    FIELD(u8, value_5F, 0x5F)  // 1 selects the first state-19 rule
    FIELD(s16, half_62, 0x62)  // 0 skips the state-23 rules
};

constexpr int landing_depth = 25;     // a vertical depth this small above the other lands the moving record at once
// The tests are strict, so a depth of 145 leaves +0x60 alone and 146 sets it. push_out_sideways
// does not use this limit and sets +0x60 on every push.
constexpr int deep_push_depth = 145;  // a sideways push deeper than this in height sets the moving record's +0x60

// Most helpers below take neither record as an argument and read s1 and s2 directly, so a routine
// must load both from a0 and a1 before it runs the first of them.
// vertical_height_and_reach_contact binds its own pair instead, in s0 and s1.
constexpr Ref<MainActor> moving_record{s1};  // A: the main actor or another record, in the main actor's layout
constexpr Ref<Actor> object{s2};

// The smaller penetration wins and a tie goes to the vertical side: 30 sideways against 31 in
// height is pushed out sideways, while 30 against 30 is placed above or below.
bool leaves_sideways(const Overlap& overlap) { return overlap.sideways(moving_record, object) < overlap.in_height(); }
// The offset is added to the other's y, and y grows downward, so a positive offset rests the
// moving record below it. An offset of 0 counts as on top.
bool is_underneath(const Overlap& overlap) { return s16(overlap.offset) > 0; }

/// Answers whether they touch, and then finds the side, from the extents that the height test loaded, and the
/// direction too. RUN(first, first + 0xAC, ...).
template <class Centre>
Answer find_contact(Centre centre, const Overlap& overlap, u32 last_count) {
    // The addresses in this section are offsets from the first address of the caller's RUN, which
    // lets routines at different places share it. When the test fails, measure_contact is not run,
    // so the side and the direction may be used only after a true answer.
    SECTION(0) {
        RUN(0x00, 0x20, test_overlap(moving_record, object, centre, overlap, HeightOperands::held));
        if (verdict() != Separation::none) {
            BLOCK(0x60, 2);
            return done(false);
        }
        RUN(0x68, 0xAC, measure_contact(moving_record, object, overlap, last_count, HeightOperands::held));
        return done(true);
    }
}

/// Puts the moving record at touching distance in x, and leaves the way to go in z in push_z.
template <class Centre>
Answer push_out_in_x(Centre centre, u32 last_count) {
    // Only x is stored here. The caller must finish the push by setting z to the centre's z minus
    // push_z, or the record ends up moved along one axis. The contact angle must already be
    // current. The x store has to precede the sine call because both results arrive in v0.
    SECTION(0) {
        CALL(resident_cos(contact_angle), 0x00, 9);
        moving_record->x() = centre->x() + along_reach(moving_record, object, v0);
        CALL(resident_sin(contact_angle), 0x24, last_count);
        push_z = along_reach(moving_record, object, v0);
        return done();
    }
}

template <class Centre>
void place_at_offset(Centre centre, const Overlap& overlap) {
    // With the centre at y 100, an offset of -60 gives 40, above it, and an offset of 60 gives
    // 160, below it. The cast keeps the sign of the low 16 bits, on which is_underneath decides
    // too.
    place_at_height(moving_record, centre->y() + s16(overlap.offset));
}

/// RUN(first, first + 0x4C, ...).
template <class Centre>
Answer place_underneath(Centre centre, const Overlap& overlap) {
    // The second number of a BLOCK counts 4-byte instructions: four from 0x00 end at 0x10, and
    // eleven from there end at 0x3C, where stop_rising begins. A block that changes length
    // therefore needs its count and all later offsets changed as well.
    SECTION(0) {
        BLOCK(0x00, 4);
        // A non-zero gate leaves the height, the speed and ceiling_bump_byte as they are, yet the
        // answer is still underneath. A caller cannot tell from the result whether the record was
        // moved.
        if (ceiling_bump_gate) return done(ContactResult::underneath);
        BLOCK(0x10, 11);
        ceiling_bump_byte = 4;
        place_at_offset(centre, overlap);
        RUN(0x3C, 0x4C, stop_rising(moving_record));
        return done(ContactResult::underneath);
    }
}

// ---- the height-and-reach contact ----

constexpr Overlap reach_and_height{.dx = s7, .dz = s6, .distance = s5, .gap = s0, .span = s4, .offset = s3};

// The order of the cases matters. A shallow contact from above is taken first, even where the
// sideways penetration is smaller: 20 in height and 5 sideways lands the record, while 26 and 5
// pushes it out beside. Only then come the sideways, underneath and on-top cases.
Answer resolve_height_and_reach_contact() {
    // This is the register that holds reach_and_height.dz, so dz is lost once find_push has
    // written its cosine part. Code added after the push must not read dz.
    constexpr Int cosine_part{s6};

    SECTION(0x8010C9F8) {
        IF (s16(reach_and_height.offset) < 0, AND(0x8010C9F8, 8, reach_and_height.in_height() <= landing_depth)) {
            BLOCK(0x8010CA18, 5);
            if (byte_145_bit_0(moving_record)) return done(ContactResult::none);
            BLOCK(0x8010CA2C, 4);
            object->contact() = true;
            CALL(resident_80022C78(moving_record), 0x8010CA3C, 4);
        } else IF (AT(0x8010CA4C, 13, leaves_sideways(reach_and_height))) {
            // The flag holds back the change of position alone. The +0x60 test, the turn code and
            // the answer beside follow either way.
            IF (AT(0x8010CA80, 5, !has_flag_0x04(moving_record))) {
                BLOCK(0x8010CA94, 4);
                RUN(0x8010CAA4, 0x8010CAC8, find_push(moving_record, object, cosine_part, 15));
                place_beside(moving_record, object, cosine_part, push_z);
            }
            JOIN(0x8010CB04, 2);
            if (reach_and_height.in_height() > deep_push_depth) {
                BLOCK(0x8010CB0C, 3);
                moving_record->flag_60() = true;
            }
            JOIN(0x8010CB18, 4);
            CALL(measure_turn(moving_record->facing()), 0x8010CB28, 4);
            store_turn_direction(moving_record->turn_code(), v0);
            return done(ContactResult::beside);
        } else IF (AT(0x8010CB38, 3, is_underneath(reach_and_height))) {
            RUN(0x8010CB80, 0x8010CBCC, place_underneath(object, reach_and_height));
            return done(verdict());
        } else {
            BLOCK(0x8010CB44, 5);
            // Bit 0 refuses the landing before anything is written: the object's contact byte and
            // the record's height stay as they were. The sideways and underneath cases come
            // earlier and are not stopped by it.
            if (byte_145_bit_0(moving_record)) return done(ContactResult::none);
            BLOCK(0x8010CB58, 4);
            object->contact() = true;
            CALL(resident_80022C78(moving_record), 0x8010CB68, 3);
        }
        // Both landing paths meet here after resident_80022C78, so the height stored now stands
        // whatever that call did to it. resolve_at_placement_record uses the opposite order.
        JOIN(0x8010CB74, 3);
        place_at_offset(object, reach_and_height);
        return done(ContactResult::on_top);
    }
}

/// Answers a ContactResult.
Answer height_and_reach_contact() {
    // The frame has to list every s register in use: s1 and s2 for the two records, and s0 and s3
    // to s7 for the fields of reach_and_height. Moving a field to another saved register means
    // changing this list too.
    constexpr Frame frame{56, 16, s1, s2, ra, s7, s6, s5, s4, s3, s0};

    ROUTINE(0x8010C8B4, 32) {
        frame.open();
        moving_record = a0, object = a1;
        RUN(0x8010C934, 0x8010C9E0, find_contact(object, reach_and_height, 6));
        if (passed()) {
            RUN(0x8010C9F8, 0x8010CBCC, resolve_height_and_reach_contact());
            v0 = verdict();
        } else {
            v0 = ContactResult::none;
        }
        JOIN(0x8010CBD0, 11);
        return frame.ret();
    }
}

// ---- the range-and-angle contact at the placement record in a2 ----

constexpr Ref<PlacementRecord> placement_record{s4};
// Here s4 holds the placement record, so the span moves to s5, and distance, dz and dx each move
// up by one register, ending in fp. The gap and the offset stay in s0 and s3.
constexpr Overlap at_placement_record{.dx = fp, .dz = s7, .distance = s6, .gap = s0, .span = s5, .offset = s3};

// There is no early landing for shallow depths: a contact from above with 20 in height and 5
// sideways is pushed out beside, where resolve_height_and_reach_contact would land it.
Answer resolve_at_placement_record() {
    SECTION(0x8010AB1C) {
        if (leaves_sideways(at_placement_record)) {
            IF (AT(0x8010AB1C, 5, !has_flag_0x04(moving_record))) {
                BLOCK(0x8010AB30, 2);
                RUN(0x8010AB38, 0x8010AB5C, push_out_in_x(placement_record, 14));
                moving_record->z() = placement_record->z() - push_z;
            }
            JOIN(0x8010AB94, 4);
            CALL(measure_turn(moving_record->facing()), 0x8010ABA4, 5);
            store_turn_direction(moving_record->turn_code(), v0);
            if (at_placement_record.in_height() > deep_push_depth) {
                BLOCK(0x8010ABB8, 1);
                moving_record->flag_60() = true;
            }
            JOIN(0x8010ABBC, 2);
            return done(ContactResult::beside);
        }
        BLOCK(0x8010ABC4, 4);
        if (is_underneath(at_placement_record)) {
            RUN(0x8010AC0C, 0x8010AC58, place_underneath(placement_record, at_placement_record));
            return done(verdict());
        }
        BLOCK(0x8010ABD4, 5);
        // This test follows the underneath case, so bit 0 prevents a landing but not a bump from
        // below.
        if (byte_145_bit_0(moving_record)) return done(ContactResult::none);
        BLOCK(0x8010ABE8, 7);
        object->contact() = true;
        place_at_offset(placement_record, at_placement_record);
        CALL(resident_80022C78(moving_record), 0x8010AC04, 2);
        return done(ContactResult::on_top);
    }
}

/// Answers a ContactResult.
Answer range_and_angle_contact_at_placement() {
    constexpr Frame placement_frame{56, 16, s1, s2, s4, ra, fp, s7, s6, s5, s3, s0};
    ROUTINE(0x8010A9A8, 34) {
        placement_frame.open();
        moving_record = a0, object = a1, placement_record = a2;
        RUN(0x8010AA30, 0x8010AADC, find_contact(placement_record, at_placement_record, 16));
        if (passed()) {
            RUN(0x8010AB1C, 0x8010AC58, resolve_at_placement_record());
            v0 = verdict();
        } else {
            v0 = ContactResult::none;
        }
        JOIN(0x8010AC5C, 12);
        return placement_frame.ret();
    }
}

// ---- the fullest range-and-angle contact, at the placement record, with its states ----

constexpr Ref<PlacementObject> placed{object};
// A sideways penetration of 0 to 2 counts as a side contact even when the depth in height is
// smaller still, for example 2 sideways against 1. The two speed limits are exclusive: the state
// rules need a speed above them.
constexpr int no_contact = 0, horizontal_below = 3, state_19_speed = 0x1A00, state_23_speed = 0x2C00;

bool in_main_state_1() { return moving_record->main_state() == Life::state_1; }
bool in_state_19() { return moving_record->state() == MainActorState::state_19; }

/// The side push-out, with the two state-19 rules that +0x5F chooses between.
Answer push_out_sideways() {
    constexpr Var<s16> speed{v1};

    // Unlike the other contacts, this push does not look at flag 0x04. The position and the turn
    // code are settled first; every return after that only declines state 19, and the caller
    // answers beside in each case.
    SECTION(0x8010B5D8) {
        BLOCK(0x8010B5D8, 2);
        RUN(0x8010B5E0, 0x8010B604, push_out_in_x(placement_record, 19));
        moving_record->flag_60() = true;
        moving_record->z() = placement_record->z() - push_z;
        CALL(measure_turn(moving_record->facing()), 0x8010B650, 6);
        store_turn_direction(moving_record->turn_code(), v0);
        a0 = moving_record->heading();
        a1 = at<s16>(contact_angle.address);
        CALL(resident_turn_direction(a0, a1, 0), 0x8010B668, 2);
        if (v0 == 0) return done();
        BLOCK(0x8010B670, 4);
        // With 1 here, state 19 needs only main state 1 and a record not yet in state 19. Speed,
        // +0x165 and the ceiling gate are not consulted, and the contact mark is left alone.
        if (placed->value_5F() == 1) {
            IF (AT(0x8010B680, 4, in_main_state_1()), AND(0x8010B690, 4, !in_state_19())) {
                BLOCK(0x8010B6A0, 7);
                set_state_19(moving_record);
            }
            return done();
        }
        IF (AT(0x8010B6BC, 4, !moving_record->byte_165()), OR(0x8010B6CC, 4, ceiling_bump_gate != 1)) return done();
        BLOCK(0x8010B6DC, 4);
        speed = moving_record->speed();
        PASS(0x8010B6EC, 1, speed < 0);
        JOIN(0x8010B6F0, 5);
        // The size of the speed counts, not its sign: -7000 becomes 7000, which is above 0x1A00
        // (6656), and passes. A speed of exactly 6656 in either direction does not.
        IF (s16(abs(speed)) <= state_19_speed, OR(0x8010B704, 4, !in_main_state_1()), OR(0x8010B714, 4, in_state_19()))
            return done();
        BLOCK(0x8010B724, 14);
        set_state_19(moving_record);
        // The condition also stores the turned angle, so contact_angle stays a quarter turn back
        // for whoever reads it next. In degrees, 90 becomes 0 and gives mark_2, 60 wraps to 330
        // and gives mark_3, and 270 becomes 180 and gives mark_3.
        if ((contact_angle = (contact_angle - quarter_turn) & angle_mask) < half_turn) {
            BLOCK(0x8010B75C, 2);
            v0 = PlacementObject::mark_2;
        } else {
            BLOCK(0x8010B764, 1);
            v0 = PlacementObject::mark_3;
        }
        JOIN(0x8010B768, 1);
        placed->contact_mark() = v0;
        return done();
    }
}

// The state-23 rules require byte_145 to be 2, so clearing it keeps them from applying again until
// it is set back to 2. The state itself is entered afterwards, by the caller.
void set_value_5E(PlacementObject::Value5E value) {
    moving_record->byte_145() = 0;
    placed->value_5E() = value;
    moving_record->byte_148() = false;
    moving_record->half_50() = 0;
}

/// The vertical placement, with the state-23 rules.
Answer place_vertically() {
    // The placement, both contact bytes and the copy of the speed to the object are done before
    // any rule is tested, so they hold on every path. A positive offset is placed here as well,
    // without stop_rising or ceiling_bump_byte.
    SECTION(0x8010B788) {
        BLOCK(0x8010B788, 13);
        moving_record->contact() = true;
        place_at_offset(placement_record, at_placement_record);
        placed->contact() = true;
        placed->speed() = moving_record->speed();
        IF (!placed->half_62(), OR(0x8010B7BC, 5, has_flag_0x04(moving_record)),
            OR(0x8010B7D0, 4, moving_record->byte_145() != 2),
            OR(0x8010B7E0, 5, moving_record->main_state() > Life::state_1))
            goto call_80022C78;
        BLOCK(0x8010B7F4, 2);
        CALL(resident_80055844(), 0x8010B7FC, 2);
        if (v0 != 0) {
            BLOCK(0x8010B804, 6);
            set_value_5E(PlacementObject::value_5E_2);
        } else {
            // A record not yet in state 23 enters it at any vertical speed. One already there
            // enters it again only above 0x2C00; at exactly 0x2C00 it goes to resident_80022C78.
            IF (AT(0x8010B81C, 4, moving_record->state() == MainActorState::state_23),
                AND(0x8010B82C, 5, moving_record->vertical_speed() <= state_23_speed))
                goto call_80022C78;
            BLOCK(0x8010B840, 5);
            set_value_5E(PlacementObject::value_5E_1);
        }
        JOIN(0x8010B854, 3);
        enter_state(moving_record, MainActorState::state_23);
        return done();
    call_80022C78:
        BLOCK(0x8010B860, 2);
        CALL(resident_80022C78(moving_record), 0x8010B868, 1);
        placed->value_5E() = PlacementObject::value_5E_0;
        return done();
    }
}

/// Answers no_contact, beside or on_top; the last also from underneath.
Answer range_and_angle_contact_at_placement_with_states() {
    constexpr Frame states_frame{56, 16, s1, s7, ra, fp, s6, s5, s4, s3, s2, s0};
    ROUTINE(0x8010B45C, 33) {
        states_frame.open();
        moving_record = a0, object = a1, placement_record = a2;
        RUN(0x8010B4E0, 0x8010B58C, find_contact(placement_record, at_placement_record, 16));
        if (!passed()) {
            v0 = no_contact;
        } else IF (leaves_sideways(at_placement_record),
                   OR(0x8010B5CC, 3, at_placement_record.sideways(moving_record, object) < horizontal_below)) {
            RUN(0x8010B5D8, 0x8010B768, push_out_sideways());
            JOIN(0x8010B76C, 2);
            v0 = ContactResult::beside;
        } else IF (AT(0x8010B774, 5, byte_145_bit_0(moving_record))) {
            // Bit 0 is clear in the value 2, so a record that qualifies for the state-23 rules
            // gets past this test and reaches place_vertically.
            v0 = no_contact;
        } else {
            RUN(0x8010B788, 0x8010B868, place_vertically());
            JOIN(0x8010B86C, 1);
            v0 = ContactResult::on_top;
        }
        JOIN(0x8010B870, 12);
        return states_frame.ret();
    }
}

// ---- the range-and-angle contact at the object's own position ----

constexpr Overlap at_own_position{.dx = s3, .dz = s0, .distance = t0, .gap = a2, .span = a3, .offset = t1};
/// Within the contact radius less inner_margin, the vertical path sets the object's +0x29 to 1 or 2 and may set state
/// 24.
constexpr int inner_margin = 100, contact_value_1 = 1, contact_value_2 = 2, sub_state_14 = 14;

void enter_state_24() {
    // The speed is read first because it is cleared below. A vertical speed of 300 ends as 0, with
    // -300 in half_50, which is written after enter_state so that the value stands.
    const s16 w = moving_record->vertical_speed();
    moving_record->contact() = true;
    moving_record->byte_145() = 0;
    moving_record->vertical_speed() = 0;
    moving_record->byte_148() = false;
    enter_state(moving_record, MainActorState::state_24, sub_state_14);
    moving_record->half_50() = -w;
}

/// The vertical path: answers whether it ends with resident_80022C78.
Answer resolve_at_own_position() {
    // The height is set before the margin is looked at. A sideways penetration of exactly 100
    // still answers true and leaves the object's contact value untouched.
    SECTION(0x8010C240) {
        BLOCK(0x8010C240, 13);
        place_at_offset(object, at_own_position);
        if (at_own_position.sideways(moving_record, object) <= inner_margin) return done(true);
        BLOCK(0x8010C274, 4);
        if (moving_record->byte_145() == 0) {
            BLOCK(0x8010C284, 6);
            object->contact() = contact_value_1;
            if (moving_record->state() != MainActorState::state_24) return done(true);
            BLOCK(0x8010C29C, 2);
            moving_record->contact() = true;
            return done(false);
        }
        // The caller has ruled out bit 0, so byte_145 is a non-zero even value here. The object
        // gets contact value 2 even where the main state then sends the record to
        // resident_80022C78.
        BLOCK(0x8010C2A4, 6);
        object->contact() = contact_value_2;
        if (moving_record->main_state() > Life::state_1) return done(true);
        // A record already in state 24 is not entered again, which would overwrite half_50 with a
        // new speed. The answer is false either way, so resident_80022C78 is skipped.
        IF (AT(0x8010C2BC, 4, moving_record->state() != MainActorState::state_24)) {
            BLOCK(0x8010C2CC, 12);
            enter_state_24();
        }
        return done(false);
    }
}

Answer range_and_angle_contact_at_own_position() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};

    ROUTINE(0x8010C03C, 28) {
        frame.open();
        moving_record = a0, object = a1;
        RUN(0x8010C0AC, 0x8010C0CC, test_overlap(moving_record, object, object, at_own_position));
        if (verdict() != Separation::none) {
            v0 = true;  // what the failed test leaves; nobody reads it
            goto finish;
        }
        RUN(0x8010C10C, 0x8010C128,
            section::choose_contact_side(moving_record, object, at_own_position.gap, at_own_position.span,
                                         at_own_position.offset));
        JOIN(0x8010C138, 14);
        // The gap, span, distance and offset are kept in a and t registers, which a call may
        // overwrite. Both paths therefore finish with them before their first resident call; a
        // depth test added after measure_direction would read stale values. Only dx and dz are in
        // saved registers.
        if (leaves_sideways(at_own_position)) {
            BLOCK(0x8010C170, 5);
            CALL(measure_direction(at_own_position.dx, at_own_position.dz), 0x8010C184, 8);
            contact_angle = v0;
            if (!has_flag_0x04(moving_record)) {
                BLOCK(0x8010C1A4, 2);
                RUN(0x8010C1AC, 0x8010C1D0, push_out_in_x(object, 15));
                moving_record->z() = object->z() - push_z;
            }
            JOIN(0x8010C20C, 5);
            moving_record->flag_60() = true;
            CALL(measure_turn(moving_record->facing()), 0x8010C220, 3);
            store_turn_direction(moving_record->turn_code(), v0);
        } else IF (AT(0x8010C22C, 5, !byte_145_bit_0(moving_record))) {
            RUN(0x8010C240, 0x8010C2CC, resolve_at_own_position());
            if (!passed()) goto finish;
            BLOCK(0x8010C2FC, 2);
            CALL(resident_80022C78(moving_record), 0x8010C304);
        }
    finish:
        BLOCK(0x8010C304, 7);
        return frame.ret();
    }
}

// ---- the height-and-reach contact without its sideways push ----

/// Answers a ContactResult.
Answer vertical_height_and_reach_contact() {
    // No sideways penetration is worked out here, and x and z are never changed: a record that
    // just touches the rim is still placed fully above or below the other, unless bit 0 of
    // byte_145 refuses the landing.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> mover{s0};
    constexpr Ref<Actor> other{s1};
    constexpr Int gap{a0}, limit{a1}, rest_offset{a2};  // dy and then g, L, h

    ROUTINE(0x8010A834, 24) {
        frame.open();
        mover = a0, other = a1;
        CALL(measure_distance_between(other, mover), 0x8010A894, 7);
        // The gap is assigned inside the second condition, so it is set only when the records are
        // within reach. Everything that uses it below depends on that order.
        IF (!within_reach(mover, other, v0),
            OR(0x8010A8B0, 16, !heights_overlap(mover, other, gap = mover->y() - other->y()))) {
            BLOCK(0x8010A8F0, 2);
            v0 = ContactResult::none;
            goto finish;
        }
        BLOCK(0x8010A8F8, 2);
        PASS(0x8010A900, 2, s16(gap) < 0);
        PASS(0x8010A908, 2, s16(gap) >= 0);
        choose_contact_side(mover, other, gap, limit, rest_offset);
        JOIN(0x8010A910, 4);
        if (s16(rest_offset) > 0) {
            BLOCK(0x8010A958, 10);
            // Unlike place_underneath, this path does not consult ceiling_bump_gate, so the record
            // is moved down on every contact from below.
            ceiling_bump_byte = 4;
            place_at_height(mover, other->y() + s16(rest_offset));
            RUN(0x8010A980, 0x8010A990, stop_rising(mover));
            v0 = ContactResult::underneath;
        } else IF (AT(0x8010A920, 5, byte_145_bit_0(mover))) {
            v0 = ContactResult::none;
        } else {
            BLOCK(0x8010A934, 7);
            other->contact() = true;
            place_at_height(mover, other->y() + s16(rest_offset));
            CALL(resident_80022C78(mover), 0x8010A950, 2);
            v0 = ContactResult::on_top;
        }
    finish:
        JOIN(0x8010A994, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010C8B4, contacts::height_and_reach_contact());
BODY(stage_b, func_8010B45C, contacts::range_and_angle_contact_at_placement_with_states());
BODY(stage_b, func_8010C03C, contacts::range_and_angle_contact_at_own_position());

// One body serves stages B, E, H, J and O, while the addresses written inside it are those of
// stage B. A change to resolve_at_placement_record or to the helpers it shares reaches all five.
BODY(stage_b, func_8010A9A8, contacts::range_and_angle_contact_at_placement());
// Stage E: measured from the point of an anchor record.
BODY(stage_e, func_8010C008, stage_b::contacts::range_and_angle_contact_at_placement());
// Stages H and J: measured from the reference record.
BODY(stage_h, func_80109808, stage_b::contacts::range_and_angle_contact_at_placement());
BODY(stage_j, func_801097FC, stage_b::contacts::range_and_angle_contact_at_placement());
// Stage O: the cylinder contact, measured from the listed record's link record.
BODY(stage_o, func_801097BC, stage_b::contacts::range_and_angle_contact_at_placement());

// This body is shared by the same five stages. In each it starts 0x174 bytes before the placement
// contact: 0x8010A834 and 0x8010A9A8 in stage B, 0x8010BE94 and 0x8010C008 in stage E.
BODY(stage_b, func_8010A834, contacts::vertical_height_and_reach_contact());
BODY(stage_e, func_8010BE94, stage_b::contacts::vertical_height_and_reach_contact());
BODY(stage_h, func_80109694, stage_b::contacts::vertical_height_and_reach_contact());
BODY(stage_j, func_80109688, stage_b::contacts::vertical_height_and_reach_contact());
BODY(stage_o, func_80109648, stage_b::contacts::vertical_height_and_reach_contact());
