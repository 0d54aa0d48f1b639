// How the tethered drop keeps its tether: both ends start at the drop, the second is carried to the partner in
// 20 frames, and afterwards both are placed afresh on every frame from the two part records' transforms.
#include "overlays/stage-f/tethered-drop/tethered_drop.h"

namespace stage_f_tethered_drop {
namespace {

constexpr s32 attachment_offset = -160, partner_point_dy = 200;  // B = t + m × (-160, 0, 0) - (0, 200, 0)
constexpr u16 tether_frames = 20;

/// One term of a part's transform applied to an attachment_offset of -160 units along one axis.
s32 along_attachment(s32 element) { return (attachment_offset * element) >> 12; }

/// The own attachment point A = t + m × (0, -160, 0).
s32 own_x(Ptr<Part> part) { return part->x() + along_attachment(part->matrix()->element(0, 1)); }
s32 own_y(Ptr<Part> part) { return part->y() + along_attachment(part->matrix()->element(1, 1)); }
s32 own_z(Ptr<Part> part) { return part->z() + along_attachment(part->matrix()->element(2, 1)); }

/// Starts both ends at the drop and works out the step that carries the second end to the partner in 20 frames.
Answer start_tether() {
    constexpr Ref<TetheredDrop> self{a0};

    ROUTINE(0x8011C340, 100) {
        {
            // The part, the tether and the partner are each read once, before the first store.
            const Ptr<Part> own = self->part(0);
            const Ptr<RopeFields> tether_ends = self->tether()->fields_60();
            const Ptr<Actor> partner = self->partner();
            tether_ends->end_a()->x() = own_x(own);
            tether_ends->end_a()->y() = own_y(own);
            tether_ends->end_a()->z() = own_z(own);
            tether_ends->end_b()->x() = tether_ends->end_a()->x();
            tether_ends->end_b()->y() = tether_ends->end_a()->y();
            tether_ends->end_b()->z() = tether_ends->end_a()->z();
            // The target is taken from the whole words of the partner's translation.
            const Ptr<Part> partner_part = partner->part(0);
            const Ptr<ShortVector> end = tether_ends->end_b();
            const s32 dx = partner_part->world_x() + along_attachment(partner_part->matrix()->element(0, 0)) - end->x();
            const s32 dy = partner_part->world_y() + along_attachment(partner_part->matrix()->element(1, 0))
                           - partner_point_dy - end->y();
            const s32 dz = partner_part->world_z() + along_attachment(partner_part->matrix()->element(2, 0)) - end->z();
            self->frame_counter() = tether_frames;
            self->tether_step_x() = divide_by<tether_frames>(dx);
            self->tether_step_y() = divide_by<tether_frames>(dy);
            self->tether_step_z() = divide_by<tether_frames>(dz);
        }
        return ret();
    }
}

/// Puts the first end at the drop's own attachment point and the second at the partner's.
Answer track_tether() {
    constexpr Ref<TetheredDrop> self{a0};
    constexpr Ref<Part> partner_part{a0};  // what the routine leaves in a0

    ROUTINE(0x8011C4D0, 75) {
        {
            const Ptr<RopeFields> tether_ends = self->tether()->fields_60();
            const Ptr<Actor> partner = self->partner();
            const Ptr<Part> own = self->part(0);
            partner_part = partner->part(0);  // read with the others, before the first store
            tether_ends->end_a()->x() = own_x(own);
            tether_ends->end_a()->y() = own_y(own);
            tether_ends->end_a()->z() = own_z(own);
            tether_ends->end_b()->x() = partner_part->x() + along_attachment(partner_part->matrix()->element(0, 0));
            tether_ends->end_b()->y() =
                partner_part->y() + along_attachment(partner_part->matrix()->element(1, 0)) - partner_point_dy;
            tether_ends->end_b()->z() = partner_part->z() + along_attachment(partner_part->matrix()->element(2, 0));
        }
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_tethered_drop

BODY(stage_f, func_8011C340, stage_f_tethered_drop::start_tether());
BODY(stage_f, func_8011C4D0, stage_f_tethered_drop::track_tether());
