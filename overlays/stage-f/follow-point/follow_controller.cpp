// The follow controller: by the follow_record's state it sets the follow point up, trails the main actor with it,
// hands fixed points of the stage to the resident program, or holds while it waits for the object gate byte.
#include "game/stage-f/point_tables.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/follow-point/follow_point.h"

namespace stage_f_follow {
namespace {

constexpr Table<u32> state_handlers{0x80109454};
constexpr int last_state = 5;

using namespace point_tables;

/// The z above which the main actor takes the second point of a pair (the pairs at 0x80131E0C and 0x80131E18).
constexpr int pair_E0C_split_z = 10000, pair_E18_split_z = 14000;
/// The third argument of resident_8006CEC4 with a point of the pair at 0x80131E18.
constexpr int pair_E18_third_argument = 0xE0;

/// The scratch_1F800236 values, 5 and 6, for which the set-up takes the far elevation and distance term.
constexpr u8 first_far_value = 5, far_value_count = 2;
constexpr u8 progress_871_takes_E18_point = 3;  // progress_800BF871 that takes the second point at 0x80131E18 at set-up

constexpr Routine horizontal_approach{0x80112B1C}, vertical_approach{0x80112CE8};

/// Puts the point at once at the horizontal radius from the main actor along its heading (the yaw + 0x800); the
/// caller's block goes on for `tail` more.
Answer place_along_heading(Ref<StageFFollowRecord> record, Ref<MainActor> actor, int tail) {
    constexpr Int angle{s1}, radius{s2};

    SECTION(0) {
        angle = (record->yaw() + half_turn) & angle_mask;
        CALL(resident_cos(record->elevation()), 0x00, 10);
        radius = horizontal_radius(distance_base + record->distance_term(), v0);
        CALL(resident_cos(angle), 0x28, 9);
        follow_point->x() = u16(actor->x()) + (mul(radius, v0) >> 12);
        CALL(resident_sin(angle), 0x4C, tail);
        follow_point->z() = u16(actor->z()) - (mul(radius, v0) >> 12);
        return done();
    }
}

/// The set-up: the set-up distance and elevation along the actor's heading, the far ones when scratch_1F800236
/// is 5 or 6, or the second point from 0x80131E18 when progress_800BF871 is 3.
Answer set_up(Ref<StageFFollowRecord> record, Ref<MainActor> actor) {
    SECTION(0x80112E98) {
        follow_record->mode_1_distance() = start_mode_1_distance;
        follow_record->mode_1_elevation() = start_mode_1_elevation;
        record->cleared_65() = 0;
        record->distance_term() = 0;
        distance_base = set_up_distance;
        record->cleared_68() = 0;
        record->byte_03() = 0;
        record->elevation() = set_up_elevation;
        record->yaw() = actor->heading() + half_turn;
        CALL(resident_sin(set_up_elevation), 0x80112E98, 12);
        record->target()->y() = actor->y() + (mul(set_up_distance, v0) >> 12);
        if (u32(scratch_1F800236 - first_far_value) >= far_value_count) goto not_5_or_6;
        BLOCK(0x80112EC8, 14);
        record->elevation() = far_elevation;
        record->distance_term() = far_distance_term;
        record->follow_state() = 5;
        RUN(0x80112F00, 0x80112F4C, place_along_heading(record, actor, 13));
        record->arrived() |= ArrivalBits::horizontally;
        CALL(vertical_approach(record, s16(record->base_height())), 0x80112F80, 3);
        CALL(resident_8006E3B0(record, actor->position()), 0x80112F8C, 2);
        return done();
    not_5_or_6:
        BLOCK(0x80112F94, 5);
        if (progress_800BF871 != progress_871_takes_E18_point) goto along_heading;
        BLOCK(0x80112FA8, 13);
        follow_point->x() = selector_points[pair_E18 + 1]->x();
        follow_point->y() = selector_points[pair_E18 + 1]->y();
        follow_point->z() = selector_points[pair_E18 + 1]->z();
        record->follow_state() = 2;
        record->byte_03() = 0;
        return done();
    along_heading:
        BLOCK(0x80112FDC, 4);
        record->elevation() = set_up_elevation;
        record->distance_term() = 0;
        RUN(0x80112FEC, 0x80113038, place_along_heading(record, actor, 12));
        record->follow_state() = 3;
        record->arrived() |= ArrivalBits::horizontally;
        return done();
    }
}

/// Hands the resident program the fixed point for progress_800BF817, or one of a pair by the actor's z.
Answer hand_fixed_point(Ref<StageFFollowRecord> record, Ref<MainActor> actor) {
    constexpr LocalRecord<Position> point{16};
    constexpr Ref<TablePoint> chosen{s1};
    constexpr Int third_argument{s2}, index{v1};

    SECTION(0x80113134) {
        CALL(resident_8006E3F4(record, actor->position()), 0x80113134, 12);
        index = progress_800BF817;
        if (list_index_points[index]->x() != 0) goto entry_x_nonzero;
        BLOCK(0x80113164, 10);
        chosen = selector_points[pair_E18 + (actor->z() > pair_E18_split_z ? 1 : 0)];
        third_argument = pair_E18_third_argument;
        goto hand_over;
    entry_x_nonzero:
        BLOCK(0x8011318C, 4);
        if (index != paired_list_index) goto entry_point;
        BLOCK(0x8011319C, 10);
        chosen = selector_points[pair_E0C + (actor->z() > pair_E0C_split_z ? 1 : 0)];
        third_argument = 0;
        goto hand_over;
    entry_point:
        BLOCK(0x801131C4, 2);
        chosen = list_index_points[index];
        third_argument = 0;
    hand_over:
        JOIN(0x801131CC, 34);
        point->x() = chosen->x();
        point->y() = chosen->y();
        point->z() = chosen->z();
        CALL(resident_8006CEC4(follow_point, word(point), third_argument), 0x80113254, 2);
        return done();
    }
}

Answer run_follow_controller() {
    constexpr Frame frame{64, 32, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<StageFFollowRecord> record{s0};
    constexpr Ref<MainActor> actor{s4};

    ROUTINE(0x80112DEC, 14) {
        frame.open();
        record = a0, actor = main_actor;
        if (record->follow_state() > last_state) goto finish;
        BLOCK(0x80112E24, 8);
        JUMP(state_handlers[record->follow_state()])
        CASE(0x80112E44, 21) {
            RUN(0x80112E98, 0x80113038, set_up(record, actor));
            goto finish;
        }
        CASE(0x80113068, 3) {
            CALL(resident_8006E3F4(record, actor->position()), 0x80113074, 7);
            CALL(horizontal_approach(record, actor, s16(record->yaw() + half_turn)), 0x80113090, 3);
            CALL(vertical_approach(record, actor->y()), 0x8011309C, 35);
            record->yaw() = yaw_for_z(actor->z());
            record->elevation() = set_up_elevation;
            record->distance_term() = actor->byte_17A() != 0 ? byte_17A_distance_term : 0;
            goto finish;
        }
        CASE(0x80113128, 3) {
            RUN(0x80113134, 0x80113254, hand_fixed_point(record, actor));
            goto finish;
        }
        CASE(0x8011325C, 4) {
            if (object_gate_byte != 0) goto hold;
            BLOCK(0x8011326C, 3);
            record->follow_state() = 1;
            record->byte_03() = 0;
        hold:
            JOIN(0x80113278, 3);
            CALL(resident_8006E3F4(record, actor->position()), 0x80113284, 3);
            CALL(vertical_approach(record, actor->y()), 0x80113290, 2);
            goto finish;
        }
        CASE(0x80113298, 5) {
            ++record->follow_state();
            CALL(resident_8006CBA8(actor->position()), 0x801132AC, 4);
            record->distance_term() = far_distance_term;
            record->elevation() = far_elevation;
        }
        ALSO(0x801132BC);
        END_JUMP
        JOIN(0x801132BC, 3);
        CALL(resident_8006E3F4(record, actor->position()), 0x801132C8, 7);
        CALL(horizontal_approach(record, actor, s16(record->yaw() + half_turn)), 0x801132E4, 3);
        CALL(vertical_approach(record, s16(record->base_height())), 0x801132F0, 28);
        record->yaw() = yaw_for_z(actor->z());
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x80113360, 4);
        record->follow_state() = 1;
        record->byte_03() = 0;
    finish:
        JOIN(0x80113370, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_follow

BODY(stage_f, func_80112DEC, stage_f_follow::run_follow_controller());
