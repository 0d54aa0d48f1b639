// A platform object: a solid upright cylinder that the main actor lands on from its smaller-y side, meets from the
// larger-y side or is pushed away from, with a linked point near which the object is reported and not solid.
#include "overlays/stage-a/contacts/linked_position.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

// Sorts one contact into a Result code and moves the main actor to match. touch_platform tries the
// linked point, then a cylinder overlap test, and then weighs the sideways overlap against the
// overlap in height to choose between push_aside, land and meet_from_larger_y. Those three take no
// arguments: they read both records and the overlap from registers bound at file scope, which
// touch_platform has to fill first.
struct PlatformObject : Actor {
    FIELD(Ptr<LinkedPosition>, point, 0xCC)  // the linked point record
};

// A near linked point and a side push both answer 1. Answer 0 covers no overlap as well as a
// landing refused by bit 0 of byte_145.
enum Result { result_0, point_or_side_push_out, landing, other_side };
constexpr int landing_depth = 26;
constexpr int landing_sub_state = 14;
constexpr PointMargins point_margins{.reach = 40, .vertical_offset = 25, .span = 50};

constexpr Ref<MainActor> acting_record{s1};
constexpr Ref<PlatformObject> platform{s4};
constexpr Overlap overlap{.dx = s7, .dz = s6, .distance = s5, .gap = s3, .span = s0, .offset = s2};

/// The y against the object's band: on it from the smaller-y side, under it from the larger-y side.
void place_against_band() { place_at_height(acting_record, platform->y() + s16(overlap.offset)); }

Answer push_aside() {
    SECTION(0x8010CB88) {
        BLOCK(0x8010CB88, 5);
        // The flag holds back only the push. The turn is measured and stored either way.
        if (!has_flag_0x04(acting_record)) {
            BLOCK(0x8010CB9C, 3);
            RUN(0x8010CBA8, 0x8010CBCC, push_out(acting_record, platform, 15));
        }
        JOIN(0x8010CC08, 4);
        CALL(measure_turn_of(acting_record), 0x8010CC18, 6);
        store_turn_direction(acting_record->turn_code(), v0);
        return done();
    }
}

Answer land() {
    SECTION(0x8010CC58) {
        BLOCK(0x8010CC58, 5);
        // Tested before the first write, so a refused landing changes neither record. The shallow
        // path has already made this test, but the path through the sideways comparison has not.
        if (byte_145_bit_0(acting_record)) return done(result_0);
        BLOCK(0x8010CC6C, 13);
        acting_record->contact() = true;
        acting_record->half_4A() = 0;
        place_against_band();
        platform->contact() = true;
        // From state_2 up the actor is only placed and handed to the resident call. Below that it
        // enters state 24, unless it is already there, so a lasting contact does not restart the
        // state.
        if (acting_record->main_state() >= Life::state_2) {
            BLOCK(0x8010CCD0, 2);
            CALL(resident_80022C78(acting_record), 0x8010CCD8);
        } else IF (AT(0x8010CCA0, 4, acting_record->state() != MainActorState::state_24)) {
            BLOCK(0x8010CCB0, 8);
            acting_record->contact() = true;
            clear_on_landing(acting_record);
            enter_state(acting_record, MainActorState::state_24, landing_sub_state);
        }
        BLOCK(0x8010CCD8, 2);
        return done(landing);
    }
}

Answer meet_from_larger_y() {
    SECTION(0x8010CCE0) {
        BLOCK(0x8010CCE0, 4);
        if (!scratch_1F800098) {
            BLOCK(0x8010CCF0, 11);
            set_byte_1F800253_to_4();
            place_against_band();
            // byte_145 has to equal 1 here; a value of 3, with bit 0 also set, leaves half_4A
            // alone.
            IF (acting_record->byte_145() == 1, AND(0x8010CD1C, 4, acting_record->half_4A() < 0)) {
                BLOCK(0x8010CD2C, 2);
                acting_record->half_4A() = 0;
            }
        }
        JOIN(0x8010CD34, 1);
        JOIN(0x8010CD38, 7);
        CALL(angle_then_resident_80022D08(acting_record, nullptr, 1), 0x8010CD54, 1);
        return done();
    }
}

/// The linked point comes first: while the main actor is near it, the object is not solid.
Answer touch_platform() {
    constexpr Frame frame{56, 16, s1, s4, ra, s7, s6, s5, s3, s2, s0};
    // point, point_dx and point_dz share s2, s3 and s0 with the overlap's offset, gap and span, so
    // they are lost once the overlap is measured.
    constexpr Ref<LinkedPosition> point{s2};
    constexpr Ref<Actor> reported{a1};
    constexpr Int point_dx{s3}, point_dz{s0}, result{v0};

    STORES(0x8010C910, 0x8010C918, 0x8010C920, 0x8010C924, 0x8010C928, 0x8010C92C, 0x8010C930, 0x8010C934, 0x8010C938,
           0x8010C9E0, 0x8010CB04, 0x8010CBEC, 0x8010CC00, 0x8010CC28, 0x8010CC3C, 0x8010CC70, 0x8010CC78, 0x8010CC84,
           0x8010CC88, 0x8010CCB0, 0x8010CCB4, 0x8010CCB8, 0x8010CCBC, 0x8010CCC0, 0x8010CCC4, 0x8010CCCC, 0x8010CCFC,
           0x8010CD0C, 0x8010CD2C, 0x8010CD50);
    ROUTINE(0x8010C90C, 31) {
        frame.open();
        acting_record = a0, platform = a1;
        point = platform->point();
        RUN(0x8010C988, 0x8010C9E8, touch_point(acting_record, point, point_margins, point_dx, point_dz));
        if (passed()) {
            BLOCK(0x8010C9F0, 5);
            reported = platform;
            goto report;
        }

        BLOCK(0x8010CA04, 20);
        RUN(0x8010CA54, 0x8010CA74, test_overlap(acting_record, platform, platform, overlap, HeightOperands::held));
        if (verdict() != Separation::none) {
            PASS(0x8010CAB4, 2, verdict() == Separation::in_height);
            result = result_0;
            goto finish;
        }
        RUN(0x8010CABC, 0x8010CB00, measure_contact(acting_record, platform, overlap, 5, HeightOperands::held));
        if (overlap.offset_is_negative()) {
            BLOCK(0x8010CB14, 8);
            // With a negative offset, an overlap of 25 goes straight to placement, while 26 still
            // has to pass the sideways comparison.
            if (overlap.in_height() < landing_depth) {
                BLOCK(0x8010CB34, 5);
                if (!byte_145_bit_0(acting_record)) goto place;
                BLOCK(0x8010CB48, 2);
                result = result_0;
                goto finish;
            }
            BLOCK(0x8010CB50, 1);
        }
        JOIN(0x8010CB54, 13);
        // The smaller overlap decides: 10 sideways against 30 in height pushes aside, while 30
        // against 30 is settled by height.
        if (overlap.sideways(acting_record, platform) < overlap.in_height()) {
            RUN(0x8010CB88, 0x8010CC18, push_aside());
            reported = nullptr;
        report:
            JOIN(0x8010CC30, 4);
            CALL(angle_then_resident_80022D08(acting_record, reported, 1), 0x8010CC40, 2);
            // Set after the call, because v0 also carries call results.
            result = point_or_side_push_out;
            goto finish;
        }

        BLOCK(0x8010CC48, 1);
    place:
        JOIN(0x8010CC4C, 3);
        // An offset of exactly 0 counts as a landing.
        if (s16(overlap.offset) <= 0) {
            RUN(0x8010CC58, 0x8010CCD8, land());
            result = verdict();
        } else {
            RUN(0x8010CCE0, 0x8010CD54, meet_from_larger_y());
            result = other_side;
        }
    finish:
        JOIN(0x8010CD58, 11);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010C90C, touch_platform());
