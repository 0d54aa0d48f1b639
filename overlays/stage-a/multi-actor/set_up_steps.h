// The steps that set the multi-kind actor up, shared by the behaviour routine and the callbacks.
#pragma once

#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "game/table_set_up_actor.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {

inline constexpr Table<s16> listed_ids{0x801459AC};  // by variant
inline constexpr Ptr<PartPlacement> part_record_values{0x801459BC};
/// The fifth argument of the part record's addition, which resident_80051B04 is handed in a2.
inline constexpr s32 part_fifth_argument = 78;

/// The ids that the set-up cases hand to resident_80051B70.
struct Id {
    enum : s32 {
        id_19 = 19,
        id_31 = 31,
        id_32 = 32,
        id_33 = 33,
        id_34 = 34,
        id_43 = 43,
        id_77 = 77,
        id_87 = 87,
        id_88 = 88,
        id_107 = 107,
        id_108 = 108,
        id_109 = 109,
        id_110 = 110,
    };
};

/// The indices that the set-up cases hand to resident_80077B38 beside the table at 0x801486EC.
struct TableIndex {
    enum : s32 { index_5 = 5, index_9 = 9, index_12 = 12 };
};

// Three ids, graded by progress_800BFA31: 19 below 4, 20 below 7, 21 from 7 on.
inline constexpr int id_20_from = 4, id_21_from = 7;

constexpr s32 graded_id(s32 flag) { return Id::id_19 + (flag >= id_20_from) + (flag >= id_21_from); }

/// The table set-up: the resource word into the record, then resident_80077B38 with the table and an index. With the
/// resource word read already.
inline Call table_set_up(Ptr<Actor> actor, u32 resource_word, s32 index) {
    actor->resource() = resource_word;
    return resident_80077B38(actor, table_801486EC, index);
}
inline Call table_set_up(Ptr<Actor> actor, s32 index) { return table_set_up(actor, resource_800ECF80, index); }

inline s32 preset_after_table_set_up(Ptr<table_set_up_actor::TableSetUpActor> actor) {
    actor->byte_0D() = 0;
    actor->half_5C() = 0;
    actor->byte_0B() = table_set_up_actor::set_up_16;
    actor->half_5A() = 0;
    actor->byte_47() = 0;
    return table_set_up_actor::set_up_16;
}

inline s32 preset_after_index_9(Ptr<table_set_up_actor::TableSetUpActor> actor) {
    actor->byte_0B() = table_set_up_actor::set_up_16;
    clear_set_up_fields(actor);
    return u8(actor->byte_08() = -16);
}

inline s32 place_id_32(Ptr<Actor> actor) {
    actor->x() = 1020;
    return actor->z() = 2032;
}

inline constexpr s32 fixed_heading = 2765;

inline s32 place_with_fixed_angles(Ptr<Actor> actor) {
    actor->heading() = fixed_heading;
    actor->rotation_z() = 3164;
    actor->x() = 8781;
    actor->y() = -5504;
    actor->rotation_x() = 0;
    return actor->z() = 12894;
}

inline void preset_id_88(Ptr<Actor> actor) {
    set_first_part_3F(actor, 30);
    actor->kind_active_byte() = ActorFlag::bit_0x01;  // written 1 by some set-up cases
    preset_four_values(actor, 120, 240, 448, 448);
}

inline s32 write_preset_halves(Ptr<Actor> actor) {
    constexpr s32 value_800 = 800;
    actor->kind_active_byte() = ActorFlag::bit_0x01;  // written 1 by some set-up cases
    preset_four_values(actor, 64, 128, value_800 / 2, value_800);
    return value_800;
}

inline s32 write_routine_and_place(Ptr<MultiActor> actor) {
    constexpr int byte_0B_value = 0x20;
    actor->byte_0B() = byte_0B_value;
    actor->routine_18() = draw_four_particles;
    place(actor, {12371, -4374, 6083});
    actor->half_84() = 200;
    actor->ramp_level() = 0;
    actor->half_82() = 0;
    return actor->half_86() = 400;
}

inline void clear_angles(Ptr<Actor> actor) {
    actor->rotation_z() = 0;
    actor->heading() = 0;
    actor->rotation_x() = 0;
}

inline constexpr s32 id_107_heading = 1276;

inline void preset_id_107(Ptr<MultiActor> actor) {
    actor->heading() = id_107_heading;
    actor->rotation_z() = 0;
    actor->rotation_x() = 0;
    actor->countdown() = 0;
    actor->linked_record() = nullptr;
}

/// Reads the flags before it sets the state, then the first part's link, which the callback of its own leaves in v1.
inline s32 set_state_10_and_part_3F(Ptr<Actor> actor, bool part_in_v1 = false) {
    constexpr Ref<Part> kept{v1};
    const u8 flags = actor->byte_0D();
    actor->state() = state_10;
    Ptr<Part> first_part = actor->part(0);
    if (part_in_v1) first_part = (kept = first_part);
    actor->byte_0D() = flags | bit_0x04;
    return first_part->byte_3F() = value_246;
}

/// Whether progress_800BF928 is 255; the callback of its own leaves the byte in v1.
inline bool progress_928_is_255(bool flag_in_v1) {
    const u8 progress = progress_800BF928;
    if (flag_in_v1) v1 = progress;
    return progress == progress_255;
}

/// Blocks 4, 8, 1; last at 0x30.
inline Answer start_id_87(Ref<MultiActor> self, bool flag_in_v1 = false) {
    constexpr Int result{v0};

    SECTION(0) {
        BLOCK(0x00, 4);
        if (progress_928_is_255(flag_in_v1)) {
            BLOCK(0x10, 8);
            self->state() = at_fixed_point;
            result = place(self, fixed_point_87);
        } else {
            BLOCK(0x30, 1);
            self->state() = passing_main_actors_records;
            result = 1;
        }
        return done();
    }
}

inline constexpr int stack_entries_needed = 2;

/// Blocks 8, 13, 2, 5, 4; last at 0x70. The caller's block at first + 0x80 receives the linked record.
inline Answer build_with_part_record(Ref<MultiActor> self) {
    constexpr int value_2315 = 2315;

    SECTION(0) {
        CALL(set_up_with_id(self, Id::id_77), 0x00, 8);
        CALL(attach_part(self, part_record_values, part_argument, part_fifth_argument), 0x20, 13);
        self->kind_active_byte() = ActorFlag::bit_0x01;  // written 1 by some set-up cases
        preset_four_values(self, 248, 496, 544, 544);
        self->flag_29() = 0;
        self->byte_5F() = 0;
        CALL(resident_8004766C(self), 0x54, 2);
        CALL(resident_80048750(self), 0x5C, 5);
        self->bit_number() = scratch_1F8001A0;
        CALL(resident_800517F8(self), 0x70, 4);
        return leave_to_callee(resident_8003116C(value_2315, self->position(), -32), 0x80);
    }
}

}  // namespace multi_actor
