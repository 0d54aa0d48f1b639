// The four-variant object: variant 0 follows its parent or sets itself up once, by its mode; variant 1 copies a
// linked record until it is done, and finishes with a four-step sequence; variants 2 and 3 call resident_8007778C
// until they are finished.
#pragma once

#include "game/game.h"
#include "game/table_set_up_actor.h"

namespace four_variant_object {

using table_set_up_actor::TableSetUpActor;

/// Values of the main state byte +4; 4 to 255 do nothing.
struct MainState {
    enum : u8 { set_up, run, finish, resident_step };
};

struct FourVariantObject : TableSetUpActor {
    FIELD(u8, one_time_flag, 0x05)   // variant 0 mode 1 and variant 1 act only while it is 0, and set it to 1
    FIELD(u8, sequence_state, 0x05)  // of variant 1's finishing sequence: SequenceState
    FIELD(s16, frame_count, 0x40)    // of sequence state 1
    FIELD(u8, mode, 0x5E)            // of variant 0: Variant0Mode
    FIELD(u16, half_68, 0x68)
};

enum Variant { variant_0, variant_1, variant_2, variant_3, variant_count };
enum Variant0Mode { follows_parent, sets_up_once };

inline constexpr int variant_0_resource = 10;  // of resource_ptr_table
inline constexpr int parent_y_less = 100, mode_1_half_5A = 1024;

// Variant 0's finish.
inline constexpr int variant_0_8004D4C4_a0 = 78, variant_0_80040B48_a0 = 122;
inline constexpr u8 variant_0_finished = 0x02;

/// The parent's position, with y 100 less.
inline void follow_parent(Ptr<FourVariantObject> self) {
    const Ptr<Actor> p = self->parent();
    self->x() = u16(p->x());
    self->y() = u16(p->y()) - parent_y_less;
    self->z() = u16(p->z());
}

/// The fields that variant 0's set-up writes after resident_80077B38: 0, and +0x0B set_up_16.
inline void clear_variant_0(Ptr<FourVariantObject> self) {
    self->byte_0D() = 0;
    self->half_5C() = 0;
    self->byte_0B() = table_set_up_actor::set_up_16;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->byte_08() = 0;
}

}  // namespace four_variant_object
