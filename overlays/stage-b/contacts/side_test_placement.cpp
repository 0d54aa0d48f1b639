// The contact placement with its side test: it marks a record as met or close, records a side code when the record
// lies at right angles to the main actor's heading, and puts the main actor back onto the circle of the two reaches.
#include "game/side_turn.h"
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

enum ContactMark : u8 { met_mark = 1, close_mark = 2 };  // in the record's contact mark (+0x2B)

constexpr int range_factor = 4, close_margin = 80;
using side_turn::minus_side_code, side_turn::minus_side_byte, side_turn::plus_side_code, side_turn::plus_side_byte,
    side_turn::side_tolerance;

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<Actor> other{s2};

/// The side test: the side code of a record that lies at right angles to the main actor's heading.
Answer side_test(int code_flags) {
    constexpr Int direction{a1}, g{a0}, e{v1}, dz{v0};

    SECTION(0x8010ACF0) {
        BLOCK(0x8010ACF0, 14);
        dz = other->z() - main_actor_record->z();  // the z difference is taken before the x difference
        CALL(measure_direction(other->x() - main_actor_record->x(), dz), 0x8010AD28, 7);
        direction = v0;
        e = fine_angle_difference(direction, main_actor_record->heading_140() - quarter_turn);
        PASS(0x8010AD44, 1, e < 0);
        JOIN(0x8010AD48, 3);
        if (abs(e) < side_tolerance) {
            BLOCK(0x8010AD54, 10);
            side_test_code = minus_side_code | code_flags;
            progress_800BF840 = minus_side_byte;
            side_test_heading = main_actor_record->heading_140() - quarter_turn;
            return done();
        }
        BLOCK(0x8010AD7C, 9);
        g = main_actor_record->heading_140() + quarter_turn;
        e = fine_angle_difference(direction, g);
        PASS(0x8010ADA0, 1, e < 0);
        JOIN(0x8010ADA4, 3);
        if (abs(e) < side_tolerance) {
            BLOCK(0x8010ADB0, 7);
            side_test_heading = g;
            side_test_code = plus_side_code | code_flags;
            progress_800BF840 = plus_side_byte;
        }
        return done();
    }
}

Answer test_range_and_place(int code_flags) {
    constexpr Var<s16> placement_angle{s3};
    constexpr Int dist{a0};

    SECTION(0x8010ACC8) {
        CALL(resident_8002300C(main_actor_record, other, other->reach() * range_factor), 0x8010ACC8, 2);
        if (v0 == 0) return done();
        BLOCK(0x8010ACD0, 8);
        placement_angle = at<s16>(contact_angle.address) + half_turn;
        other->contact_mark() = met_mark;
        if (!object_gate_byte) RUN(0x8010ACF0, 0x8010ADB0, side_test(code_flags));
        JOIN(0x8010ADCC, 9);
        {
            const s32 reaches =
                reach_sum(main_actor_record, other);  // the reaches are summed before the distance is read
            dist = contact_distance;
            if (u16(dist) > reaches + close_margin) return done();
        }
        BLOCK(0x8010ADF0, 8);
        other->contact_mark() = close_mark;
        IF (within_reach(main_actor_record, other, dist), AND(0x8010AE10, 5, !has_flag_0x04(main_actor_record))) {
            BLOCK(0x8010AE24, 3);
            RUN(0x8010AE30, 0x8010AE54, push_out(main_actor_record, other, 14, placement_angle));
        }
        return done();
    }
}

/// For the types that the walk's table sends here; a set bit 0x0200 of the main actor's +0x17E makes it do nothing.
Answer contact_placement_with_status_test() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    ROUTINE(0x8010AC8C, 12) {
        frame.open();
        main_actor_record = a0, other = a1;
        if (!contacts_stopped(main_actor_record)) {
            BLOCK(0x8010ACBC, 3);
            RUN(0x8010ACC8, 0x8010AE54, test_range_and_place(1));
        }
        JOIN(0x8010AE8C, 7);
        return frame.ret();
    }
}

/// The same without the status test, for the records whose byte +0x0C is 9; the walk has looked at the main actor's
/// status.
Answer contact_placement_without_status_test() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    ROUTINE(0x8010DEF0, 11) {
        frame.open();
        main_actor_record = a0, other = a1;
        RUN(0x8010DF1C, 0x8010E0A8, test_range_and_place(0));
        JOIN(0x8010E0E0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010AC8C, contacts::contact_placement_with_status_test());
BODY(stage_e, func_8010E6BC, stage_b::contacts::contact_placement_with_status_test());

BODY(stage_b, func_8010DEF0, contacts::contact_placement_without_status_test());
BODY(stage_e, func_8010E4B0, stage_b::contacts::contact_placement_without_status_test());
BODY(stage_z, func_8010B724, stage_b::contacts::contact_placement_without_status_test());
