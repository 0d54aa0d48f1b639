// Stage F's set-up of the main actor: it stands at a start point that list_index picks, and the follow record and
// follow point are set up for it. The hook runs when area 7 is set up; the variants and the bare placement are reached
// through tables or from the resident program.
#include "game/actor_set.h"
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-f/point_tables.h"
#include "game/transform.h"

namespace stage_f_set_up {
namespace {

using namespace point_tables;

/// A place to start from, in whole units, and the heading to start with.
struct StartPoint : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u16, heading, 6)
};

/// One list of start points per value of list_index; the row is a base row plus bits 4-7 of the actor's row
/// selector.
constexpr Table<u32> start_point_table{0x80131D88};

/// The fields that these routines give the actor beyond the main actor's own.
struct StartingActor : MainActor {
    FIELD(u8, byte_07, 0x07)        // cleared with the state bytes
    FIELD(u16, heading_copy, 0x7A)  // a copy of the heading
};
constexpr Ptr<StartingActor> starting_actor{main_actor.address};

/// Any actor that the bare placement puts at a start point: the fields that it reads beyond the position and heading.
struct PlacedActor : Actor {
    FIELD(u16, row_selector, 0x6A)  // bits 4-7 pick the row
    FIELD(s16, flag_bits, 0x17E)    // a negative value lifts the start point
};

constexpr u16 start_lift = 0x46;  // where the main actor's +0x17E is negative
constexpr s16 follow_elevation = 0x178;
/// The list indexes with a branch of their own: at 12 the main actor goes to state 7, at 9 to sub-state 5 of 0x24, and
/// at 10 the follow point comes from selector_points by bits 5-7 of the row selector.
constexpr u8 list_index_12 = 12, list_index_9 = 9, list_index_10 = 10;
/// The entry of selector_points (at 0x80131E18) that serves list index 12.
constexpr int list_12_point = 2;

/// The actor set's states that the set-up leaves the main actor in: 0x24, or 7 with sub-state 7 or 14.
constexpr u8 state_0x24 = 0x24, sub_state_5 = 5, state_7 = 7, sub_state_7 = 7, sub_state_14 = 14;
/// Follow controller states that each routine starts (which handler each runs is the state table's).
constexpr u8 follow_state_1 = 1, follow_state_2 = 2, follow_state_3 = 3;

constexpr Routine place_around_main_actor{0x80113394};

/// The start point of the actor's row in the list that list_index picks: the list index, its list, then the actor's
/// selector.
inline Ptr<StartPoint> start_point(Ref<PlacedActor> actor, s32 base_row) {
    const u32 list = start_point_table[list_index];
    return Ptr<StartPoint>{list + u32(base_row) * StartPoint::size + ((actor->row_selector() & 0xF0) >> 1)};
}

/// The same, as the main actor's set-ups read it: the list index, the actor's selector, then the list.
inline Ptr<StartPoint> start_point_selector_first(Ref<StartingActor> actor, s32 base_row) {
    const u32 index = list_index;
    const u32 selector = actor->row_selector();
    const u32 list = start_point_table[index];
    return Ptr<StartPoint>{list + u32(base_row) * StartPoint::size + ((selector & 0xF0) >> 1)};
}

inline void set_follow_point(Ptr<TablePoint> table_point) {
    follow_point->x() = table_point->x();
    follow_point->y() = table_point->y();
    follow_point->z() = table_point->z();
}

/// The hook: clears a few flags, places the actor at row 1 and initialises the follow record.
Answer set_up_stage() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StartingActor> actor{s0};
    constexpr Ref<Record800E8008> follow{s1};
    constexpr Ref<StartPoint> point{v1};
    constexpr Int y{v0};

    ROUTINE(0x801128BC, 35) {
        frame.open();
        actor = starting_actor, follow = follow_record;
        actor->byte_16B() = 0;
        progress_800BF816 = 0;
        pending_partner = 0;
        point = start_point_selector_first(actor, 1);
        actor->x() = point->x();
        {
            const bool lifted = actor->flag_bits() < 0;
            y = point->y();
            if (!lifted) goto placed;
        }
        BLOCK(0x80112948, 1);
        y = y + start_lift;
    placed:
        JOIN(0x8011294C, 12);
        actor->y() = y;
        actor->z() = point->z();
        scratch_1F8001C6 = 0;
        actor->shown_flag() = 0;
        follow->follow_state() = follow_state_1;
        follow->byte_03() = 0;
        actor->heading() = point->heading();
        CALL(resident_80054198(actor), 0x8011297C, 11);
        {
            const u32 heading = u16(actor->heading());
            v0 = follow_elevation;
            follow->elevation() = v0;
            follow->distance_term() = 0;
            follow->yaw() = heading + half_turn;
        }
        return frame.ret();
    }
}

/// Row 0, and the follow point from the stage's point tables; at list index 12 the actor goes to state 7, sub-state 7.
Answer set_up_at_first_row() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StartingActor> actor{s0};
    constexpr Ref<Record800E8008> follow{s2};
    constexpr Ref<StartPoint> point{v1};
    constexpr Ref<TablePoint> table_point{v1};
    constexpr Int y{v0}, index{v0}, sub_state_value{v1};

    ROUTINE(0x80112508, 24) {
        frame.open();
        actor = starting_actor, s1 = progress_flags, follow = follow_record;
        point = start_point_selector_first(actor, 0);
        actor->x() = point->x();
        y = point->y();
        if (actor->flag_bits() >= 0) goto placed;
        BLOCK(0x80112568, 1);
        y = y + start_lift;
    placed:
        JOIN(0x8011256C, 17);
        actor->y() = y;
        pending_partner = 0;
        scratch_1F8001C6 = 0;
        actor->z() = point->z();
        progress_800BF816 = 1;
        follow->follow_state() = follow_state_2;
        follow->byte_03() = 0;
        actor->heading() = point->heading();
        if ((index = list_index) == list_index_10) goto list_10;
        BLOCK(0x801125B0, 4);
        if (index != list_index_12) goto other_list;
        BLOCK(0x801125C0, 2);
        goto list_12;
    list_10:
        BLOCK(0x801125C8, 32);
        set_follow_point(selector_points[actor->row_selector_low() >> 5]);
        CALL(resident_80054198(actor), 0x80112648, 6);
        actor->state() = state_0x24;
        actor->sub_state() = 0;
        goto call_8006E3B0;
    list_12:
        BLOCK(0x80112660, 20);
        actor->state() = state_7;
        actor->sub_state() = sub_state_7;
        actor->byte_07() = 0;
        actor->ground_contact() = 0;
        last_ground_height = 0;
        actor->row_selector() = 0;
        a0 = u16(actor->heading());
        set_follow_point(selector_points[list_12_point]);
        actor->heading_copy() = a0;
        goto call_8006E3B0;
    other_list:
        BLOCK(0x801126B0, 10);
        table_point = list_index_points[index];
        if (table_point->x() == 0) goto call_80054198;
        BLOCK(0x801126D8, 12);
        set_follow_point(table_point);
    call_80054198:
        JOIN(0x80112708, 8);
        CALL(resident_80054198(actor), 0x80112728, 6);
        actor->state() = state_0x24;
        sub_state_value = 0;
        if (list_index != list_index_9) goto sub_state_chosen;
        BLOCK(0x80112740, 1);
        sub_state_value = sub_state_5;
    sub_state_chosen:
        JOIN(0x80112744, 2);
        actor->sub_state() = sub_state_value;
    call_8006E3B0:
        JOIN(0x8011274C, 3);
        CALL(resident_8006E3B0(follow, actor->position()), 0x80112758, 6);
        return frame.ret();
    }
}

/// Row 1, and the follow point placed at once at the radius along the heading; at list index 12 the actor goes to
/// state 7, sub-state 14.
Answer set_up_placing_point() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StartingActor> actor{s0};
    constexpr Ref<Record800E8008> follow{s1};
    constexpr Ref<StartPoint> point{v1};
    constexpr Int y{v0};

    ROUTINE(0x80112770, 34) {
        frame.open();
        actor = starting_actor, follow = follow_record;
        actor->byte_16B() = 0;
        progress_800BF816 = 0;
        pending_partner = 0;
        point = start_point_selector_first(actor, 1);
        actor->x() = point->x();
        y = point->y();
        if (actor->flag_bits() >= 0) goto placed;
        BLOCK(0x801127F8, 1);
        y = y + start_lift;
    placed:
        JOIN(0x801127FC, 13);
        actor->y() = y;
        scratch_1F8001C6 = 0;
        actor->z() = point->z();
        follow->follow_state() = follow_state_3;
        follow->byte_03() = 0;
        actor->heading() = point->heading();
        if (list_index != list_index_12) goto call_80054198;
        BLOCK(0x80112830, 12);
        a0 = u16(actor->heading());
        actor->state() = state_7;
        actor->sub_state() = sub_state_14;
        actor->byte_07() = 0;
        actor->row_selector() = 0;
        actor->ground_contact() = 0;
        last_ground_height = 0;
        actor->heading_copy() = a0;
        goto place_point;
    call_80054198:
        BLOCK(0x80112860, 2);
        CALL(resident_80054198(actor), 0x80112868, 4);
        actor->state() = state_0x24;
        actor->sub_state() = 0;
    place_point:
        JOIN(0x80112878, 9);
        v0 = u16(actor->heading());
        follow->elevation() = follow_elevation;
        follow->distance_term() = 0;
        a1 = (v0 + full_turn) & angle_mask;
        follow->yaw() = v0 + half_turn;
        CALL(place_around_main_actor(follow, a1), 0x8011289C, 3);
        CALL(resident_8006E3B0(follow, actor->position()), 0x801128A8, 5);
        return frame.ret();
    }
}

/// Any actor at the start point of a given row, without the follow point.
Answer place_at_start_point() {
    constexpr Ref<PlacedActor> actor{a0};
    constexpr Ref<StartPoint> point{v1};
    constexpr Int y{a2};

    ROUTINE(0x80113470, 20) {
        point = start_point(actor, a1);
        {
            const bool lifted = actor->flag_bits() < 0;
            actor->x() = point->x();
            y = point->y();
            if (!lifted) goto placed;
        }
        BLOCK(0x801134C0, 1);
        y = y + start_lift;
    placed:
        JOIN(0x801134C4, 9);
        actor->y() = y;
        actor->z() = point->z();
        v0 = point->heading();
        actor->heading() = v0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_set_up

BODY(stage_f, func_801128BC, stage_f_set_up::set_up_stage());
BODY(stage_f, func_80112508, stage_f_set_up::set_up_at_first_row());
BODY(stage_f, func_80112770, stage_f_set_up::set_up_placing_point());
BODY(stage_f, func_80113470, stage_f_set_up::place_at_start_point());
