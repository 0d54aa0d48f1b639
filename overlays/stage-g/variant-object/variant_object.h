// Stage G's variant-dispatched object class: one behaviour routine that runs the objects of thirteen variants, 0 to 12,
// chosen by Actor::variant. Each variant has a set-up step for its first call and a per-frame step for the later ones,
// picked through two tables of overlay data. The routine holds the steps inline; most of them also stand alone as
// routines of their own.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/table_set_up_actor.h"
#include "game/transform.h"

namespace stage_g_variant {

/// The behaviour routine that every variant-dispatched object has at Actor::behaviour.
inline constexpr Routine variant_object_behaviour{0x80114900};

/// Values of Actor::variant that the spawners write. Which steps they select is the content of the two tables.
struct Variant {
    enum : u8 {
        // the record that the companion set-up makes, 310 further along y than the calling record
        companion = 1,
        variant_3 = 3,
        child = 12,  // made for a parent, which keeps it at its +0x14
    };
};

/// The launch step's states: Actor::state.
enum LaunchState : u8 { follow, launch, flight, wait, fade, launch_state_count };

/// What the launch step starts from and lands on: a record that keeps its point as three halves.
struct LaunchBase : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
};

/// The linked record at +0xC0: one set-up step stores 80 into its byte +0x3F, and one per-frame step hands it to
/// resident_80051B04.
struct LinkedRecord : Record {
    FIELD(u8, byte_3F, 0x3F)
};

struct VariantObject : table_set_up_actor::TableSetUpActor {
    FIELD(Ptr<LaunchBase>, base, 0x14)  // of the launch step, taken from its parent
    // The launch step's fade level, always written to all three.
    FIELD(u8, level, 0x18)
    FIELD(u8, level_19, 0x19)
    FIELD(u8, level_1A, 0x1A)
    FIELD(s16, pull, 0x50)  // added to Actor::vertical_speed each frame
    NESTED(Matrix, transform, 0x98)
    FIELD(Ptr<LinkedRecord>, linked, 0xC0)
};

/// The launch step's follow state keeps it around this record's point.
struct LaunchAnchor : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// The launch step's parent, which names the anchor of the ellipse and the base of the launch.
struct LaunchParent : Actor {
    FIELD(Ptr<LaunchBase>, base, 0x10)
    FIELD(Ptr<LaunchAnchor>, anchor, 0xD0)
};

// The variants follow progress_800BFA03: the set-up id of one set-up step depends on it, one per-frame step raises it
// from 3 to 4, the launch step waits for 15 and writes 16 when its fade has run out.
inline constexpr u8 progress_value_3 = 3, progress_value_4 = 4, wait_released = 15, fade_ended = 16;

// The set-up arguments and table entries that the steps hand to the resident routines.
inline constexpr s32 set_up_argument = 12;
inline constexpr s32 companion_set_up_id = 38, linked_set_up_id_56 = 56, linked_set_up_id_57 = 57, set_up_id_62 = 62;
// The two set-ups that hand resident_80077B38 0x80139100 differ only in its a2 and the value of Actor::byte_0B.
inline constexpr s32 call_80077B38_a2_22 = 22, call_80077B38_a2_20 = 20;
// resident_80051B04's a1 in the step that hands it the linked record.
inline constexpr s32 call_80051B04_a1 = 12;
inline constexpr u8 byte_0B_19 = 19, byte_0B_16 = 16;

/// The companion stands this much further along y than the calling record.
inline constexpr s32 companion_y_offset = 310;
inline constexpr s16 heading_2200 = 2200;
inline constexpr u8 linked_byte_3F_value = 80;  // of the linked record
inline constexpr u8 flags_0D_bit_0x04 = 0x04;   // in Actor::flags_0D

// What resident_actor_alloc is asked for in a1, a2 and a3.
inline constexpr s32 companion_alloc_a1 = 129, variant_3_alloc_a1 = 1, alloc_a2 = 3, alloc_a3 = 16;
inline constexpr u8 child_kind = 16;

/// The state table that the per-frame step at 0x80114BF0 (and its routine of its own) hands to
/// resident_object_set_state_table.
inline constexpr Address variant_state_table{0x80129A7C};
/// Values of Actor::sub_state in the state-table step.
enum TableSubState : u8 { table_starting, table_running };
inline constexpr u8 table_started = 1, table_ended = 255;

/// 0x1F8000F8 lies this far past camera_position; the transform steps reach it from the register that holds
/// camera_position.
inline constexpr u32 offset_1F8000F8 = scratch_1F8000F8.address - camera_position.address;

// ---- what the behaviour routine's inline steps and the routines of their own share ----

/// The companion's behaviour, variant and place, 310 further along y than the calling record.
inline void place_companion(Ptr<VariantObject> made, Ptr<VariantObject> calling) {
    made->behaviour() = variant_object_behaviour;
    made->variant() = Variant::companion;
    made->x() = u16(calling->x());
    made->y() = u16(calling->y()) + companion_y_offset;
    made->z() = u16(calling->z());
}

/// The fields that the two set-ups of resident_80077B38 write once it has returned.
inline void store_fields_after_80077B38(Ptr<VariantObject> self, u8 byte_0B_value) {
    self->flags_0D() = 1;
    self->half_5C() = 0;
    self->byte_0B() = byte_0B_value;
    self->half_54() = 0;
    self->heading() = 0;
    self->half_58() = 0;
    self->byte_47() = 0;
    self->byte_08() = 0;
}

/// The set-up id of the step at 0x80114A70 follows the progress byte: 57 once the byte has reached 4.
inline s32 linked_set_up_id() {
    return progress_800BFA03 < progress_value_4 ? linked_set_up_id_56 : linked_set_up_id_57;
}

/// Sets bit 0x04 of the record's flags_0D, stores 80 into its linked record's byte +0x3F and clears its
/// halves +0x54, +0x56 and +0x58, before resident_800517F8.
inline void set_up_linked(Ptr<VariantObject> self) {
    self->flags_0D() = self->flags_0D() | flags_0D_bit_0x04;
    // The game writes through the link unchecked; a record without one has no byte +0x3F to write.
    if (const Ptr<LinkedRecord> linked = self->linked()) linked->byte_3F() = linked_byte_3F_value;
    self->half_54() = 0;
    self->heading() = 0;
    self->half_58() = 0;
}

/// The fields that set-up id 62 writes once resident_80051B70 answers 0: +0x0D = 0, the heading 2200, and 0 in the
/// halves +0x54 and +0x58.
inline void set_up_id_62_fields(Ptr<VariantObject> self) {
    self->flags_0D() = 0;
    self->half_54() = 0;
    self->heading() = heading_2200;
    self->half_58() = 0;
}

/// The transform's translation is the object's position; answers its x.
inline s32 translate_to_position(Ptr<VariantObject> self) {
    const s32 x = self->x(), y = self->y(), z = self->z();
    self->transform()->translation()->x() = x;
    self->transform()->translation()->y() = y;
    self->transform()->translation()->z() = z;
    return x;
}

}  // namespace stage_g_variant
