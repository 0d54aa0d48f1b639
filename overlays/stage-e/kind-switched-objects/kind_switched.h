// What the routines of the kind-switched object share: its record, its behaviour routine, the allocator's arguments
// and the set-up steps that several kinds take.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage-e/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_e_kind_switched {

/// Most spawners take the record from this pool.
inline constexpr int object_pool = 1, object_category = 5, object_kind = 3;

/// Values of Actor::variant that pick the object's work in its behaviour routine. An event kind is the kind that it
/// becomes once its sequence is over, with the event bit set.
enum ObjectKind : u8 {
    plain,
    sized,
    second,
    first_value,
    second_value,
    third_value,
    placed,
    placed_odd,
    gated,
    ninth,
    last_kind = ninth,
    event_bit = 0x80,
    first_event = first_value | event_bit,
    second_event = second_value | event_bit,
};

/// Values of KindSwitched::value, which a kind of the valued family moves through.
enum Value : s16 { lowest_value = 124, middle_value = 125, highest_value = 126 };

inline constexpr Cell<u32> object_images = resource_ptr_table[10];
inline constexpr int image_scale = 7168;

struct KindSwitched : table_set_up_actor::TableSetUpActor {
    FIELD(u8, run_step, 0x05)  // of the valued family: 0 the flag step, 1 the follow sequence
    FIELD(u16, saved_value, 0x60)
    FIELD(s16, value, 0x68)
};

/// The image fields of the kinds that show one, up to the resource. `scaled` kinds also set their scale.
inline void set_up_image(Ptr<KindSwitched> self, u8 flags_0B_value, bool scaled) {
    self->flags_0B() = flags_0B_value;
    if (scaled) {
        self->factors_7A()->x() = image_scale;
        self->factors_7A()->y() = image_scale;
        self->factors_7A()->z() = image_scale;
    }
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->half_5C() = 0;
    self->flags_0D() = 0;
    self->resource() = object_images;
}

inline constexpr int image_reach = 32, image_height = 64;

/// What the image kinds set once their frames are bound.
inline void take_part(Ptr<KindSwitched> self) {
    self->flags() = ActorFlag::active;
    set_extents(self, image_reach, 2 * image_reach, image_reach, image_height);
}

/// The finish of the kinds that count their instances: one more in the bit pair of the kind's parity.
inline void count_instance(Ptr<KindSwitched> self) {
    const u8 kind = self->variant();
    instance_counters = instance_counters + (1 << (2 * (kind & 1)));
}

}  // namespace stage_e_kind_switched
