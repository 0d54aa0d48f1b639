// What the actors attached to a parent share: their record, their linked record's category and kinds, and the
// placement beside the parent.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace stage_e::attached {

/// The category and kinds of the linked record (+0x158) that the steps run for.
enum LinkCategory : u8 { category_4 = 4 };
enum LinkKind : u8 { kind_16 = 0x16, kind_17 = 0x17 };

/// An actor record of main_actor's extended size, as an attached actor uses it; its parent is the record at +0x10.
struct AttachedActor : MainActor {
    FIELD(s16, second_offset_angle, 0x58)
    FIELD(s16, offset_length, 0x64)  // of the second offset; in the placement with a plain height offset an addend to y
};

/// Puts the actor beside the parent at its radius +0x152, at the angle (heading + 0x800), and at its height +0x156
/// above the parent's y, each parent half read before the actor's field. The cosine returns at `first`: RUN(first,
/// first + 0x28, ...).
inline Answer place_beside_parent(Ref<AttachedActor> self, Ref<ParentRecord> parent, Var<s16> angle, int cosine_count,
                                  int sine_count) {
    SECTION(0x00) {
        angle = self->heading() + half_turn;
        CALL(resident_cos(angle), 0x00, cosine_count);
        {
            const u16 base_x = parent->x();
            self->x() = base_x + (mul(self->placement_radius(), v0) >> 12);
        }
        CALL(resident_sin(angle), 0x28, sine_count);
        {
            const u16 base_z = parent->z();
            self->z() = base_z - (mul(self->placement_radius(), v0) >> 12);
            const u16 base_y = parent->y();
            self->y() = base_y + u16(self->placement_height());
        }
        return done();
    }
}

}  // namespace stage_e::attached
