// Stage F's set-up of the main actor: it stands at a start point that list_index picks, and the follow point is set up
// behind it. The hook runs when area 7 is set up; the variants and the bare placement are reached through tables.
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-f/follow_spots.h"
#include "game/transform.h"

namespace stage_f_set_up {
namespace {

using namespace follow_spots;

/// A place to start from, in whole units, and the heading to start with.
struct StartPoint : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u16, heading, 6)
};

/// One list of start points per value of list_index; the row is a base row plus bits 4-7 of the actor's ground
/// attribute.
constexpr Table<u32> start_point_table{0x80131D88};

/// The fields that these routines give the actor beyond the main actor's own.
struct StartingActor : MainActor {
    FIELD(u16, start_heading, 0x7A)  // where other actors keep Actor::code_byte
};
constexpr Ptr<StartingActor> starting_actor{main_actor.address};

constexpr u16 start_lift = 0x46;  // where the main actor's +0x17E is negative
constexpr s16 follow_elevation = 0x178;
/// The entries in which the main actor starts a sequence, and in which its standing state starts at a later step.
constexpr u8 sequence_entry = 12, late_step_entry = 9;

/// The main actor states that the set-up leaves: the actor set's standing state, or a sequence of its state 7.
constexpr u8 stand_state = 0x24, late_stand_step = 5, sequence_state = 7, first_row_sequence_step = 7,
             second_row_sequence_step = 14;
/// Follow controller states that each routine starts.
constexpr u8 follow_trailing = 1, follow_at_point = 2, follow_placed = 3;

constexpr Routine place_around_main_actor{0x80113394};

/// The start point of the actor's row in its entry's list: the entry, its list, then the actor's selector.
inline Ptr<StartPoint> start_point(Ref<StartingActor> actor, s32 base_row) {
    const u32 list = start_point_table[list_index];
    return Ptr<StartPoint>{list + u32(base_row) * StartPoint::size + ((actor->ground_attribute() & 0xF0) >> 1)};
}

/// The same, as the main actor's set-ups read it: the entry, the actor's selector, then the entry's list.
inline Ptr<StartPoint> start_point_by_selector(Ref<StartingActor> actor, s32 base_row) {
    const u32 entry = list_index;
    const u32 selector = actor->ground_attribute();
    const u32 list = start_point_table[entry];
    return Ptr<StartPoint>{list + u32(base_row) * StartPoint::size + ((selector & 0xF0) >> 1)};
}

inline void set_follow_point(Ptr<FollowSpot> spot) {
    view_origin->x() = spot->x();
    view_origin->y() = spot->y();
    view_origin->z() = spot->z();
}

/// Clears what the follow point and the main actor's set-up share, and places the actor at row 1.
Answer set_up_stage() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StartingActor> actor{s0};
    constexpr Ref<Record800E8008> follower{s1};
    constexpr Ref<StartPoint> point{v1};
    constexpr Int y{v0};

    ROUTINE(0x801128BC, 35) {
        frame.open();
        actor = starting_actor, follower = follow_record;
        actor->byte_16B() = 0;
        progress_800BF816 = 0;
        scratch_1F800184 = 0;
        point = start_point_by_selector(actor, 1);
        actor->x() = point->x();
        {
            const bool lifted = actor->half_17E() < 0;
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
        actor->run_gate() = 0;
        follower->follow_state() = follow_trailing;
        follower->area_state() = 0;
        actor->heading() = point->heading();
        CALL(resident_80054198(actor), 0x8011297C, 11);
        {
            const u32 heading = u16(actor->heading());
            v0 = follow_elevation;
            follower->elevation() = v0;
            follower->distance_term() = 0;
            follower->yaw() = heading + half_turn;
        }
        return frame.ret();
    }
}

/// Row 0, and the follow point from the stage's spots; in the sequence entry the actor starts a sequence of state 7.
Answer set_up_at_first_row() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StartingActor> actor{s0};
    constexpr Ref<Record800E8008> follower{s2};
    constexpr Ref<StartPoint> point{v1};
    constexpr Ref<FollowSpot> spot{v1};
    constexpr Int y{v0}, entry{v0}, step{v1};

    ROUTINE(0x80112508, 24) {
        frame.open();
        actor = starting_actor, s1 = progress_flags, follower = follow_record;
        point = start_point_by_selector(actor, 0);
        actor->x() = point->x();
        y = point->y();
        if (actor->half_17E() >= 0) goto placed;
        BLOCK(0x80112568, 1);
        y = y + start_lift;
    placed:
        JOIN(0x8011256C, 17);
        actor->y() = y;
        scratch_1F800184 = 0;
        scratch_1F8001C6 = 0;
        actor->z() = point->z();
        progress_800BF816 = 1;
        follower->follow_state() = follow_at_point;
        follower->area_state() = 0;
        actor->heading() = point->heading();
        if ((entry = list_index) == paired_spot_entry) goto selector_spot;
        BLOCK(0x801125B0, 4);
        if (entry != sequence_entry) goto other_entry;
        BLOCK(0x801125C0, 2);
        goto sequence;
    selector_spot:
        BLOCK(0x801125C8, 32);
        set_follow_point(selector_spots[actor->ground_attribute_low() >> 5]);
        CALL(resident_80054198(actor), 0x80112648, 6);
        actor->state() = stand_state;
        actor->sub_state() = 0;
        goto call_8006E3B0;
    sequence:
        BLOCK(0x80112660, 20);
        actor->state() = sequence_state;
        actor->sub_state() = first_row_sequence_step;
        actor->step() = 0;
        actor->byte_29() = 0;
        ground_level = 0;
        actor->ground_attribute() = 0;
        a0 = u16(actor->heading());
        set_follow_point(selector_spots[fallback_pair]);
        actor->start_heading() = a0;
        goto call_8006E3B0;
    other_entry:
        BLOCK(0x801126B0, 10);
        spot = entry_spots[entry];
        if (spot->x() == 0) goto call_80054198;
        BLOCK(0x801126D8, 12);
        set_follow_point(spot);
    call_80054198:
        JOIN(0x80112708, 8);
        CALL(resident_80054198(actor), 0x80112728, 6);
        actor->state() = stand_state;
        step = 0;
        if (list_index != late_step_entry) goto stepped;
        BLOCK(0x80112740, 1);
        step = late_stand_step;
    stepped:
        JOIN(0x80112744, 2);
        actor->sub_state() = step;
    call_8006E3B0:
        JOIN(0x8011274C, 3);
        CALL(resident_8006E3B0(follower, actor->position()), 0x80112758, 6);
        return frame.ret();
    }
}

/// Row 1, and the follow point placed at once behind the actor; in the sequence entry the actor starts a sequence.
Answer set_up_behind() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StartingActor> actor{s0};
    constexpr Ref<Record800E8008> follower{s1};
    constexpr Ref<StartPoint> point{v1};
    constexpr Int y{v0};

    ROUTINE(0x80112770, 34) {
        frame.open();
        actor = starting_actor, follower = follow_record;
        actor->byte_16B() = 0;
        progress_800BF816 = 0;
        scratch_1F800184 = 0;
        point = start_point_by_selector(actor, 1);
        actor->x() = point->x();
        y = point->y();
        if (actor->half_17E() >= 0) goto placed;
        BLOCK(0x801127F8, 1);
        y = y + start_lift;
    placed:
        JOIN(0x801127FC, 13);
        actor->y() = y;
        scratch_1F8001C6 = 0;
        actor->z() = point->z();
        follower->follow_state() = follow_placed;
        follower->area_state() = 0;
        actor->heading() = point->heading();
        if (list_index != sequence_entry) goto call_80054198;
        BLOCK(0x80112830, 12);
        a0 = u16(actor->heading());
        actor->state() = sequence_state;
        actor->sub_state() = second_row_sequence_step;
        actor->step() = 0;
        actor->ground_attribute() = 0;
        actor->byte_29() = 0;
        ground_level = 0;
        actor->start_heading() = a0;
        goto follow;
    call_80054198:
        BLOCK(0x80112860, 2);
        CALL(resident_80054198(actor), 0x80112868, 4);
        actor->state() = stand_state;
        actor->sub_state() = 0;
    follow:
        JOIN(0x80112878, 9);
        v0 = u16(actor->heading());
        follower->elevation() = follow_elevation;
        follower->distance_term() = 0;
        a1 = (v0 + full_turn) & angle_mask;
        follower->yaw() = v0 + half_turn;
        CALL(place_around_main_actor(follower, a1), 0x8011289C, 3);
        CALL(resident_8006E3B0(follower, actor->position()), 0x801128A8, 5);
        return frame.ret();
    }
}

/// Any actor at the start point of a given row, without the follow point.
Answer place_at_start_point() {
    constexpr Ref<StartingActor> actor{a0};
    constexpr Ref<StartPoint> point{v1};
    constexpr Int y{a2};

    ROUTINE(0x80113470, 20) {
        point = start_point(actor, a1);
        {
            const bool lifted = actor->half_17E() < 0;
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
BODY(stage_f, func_80112770, stage_f_set_up::set_up_behind());
BODY(stage_f, func_80113470, stage_f_set_up::place_at_start_point());
