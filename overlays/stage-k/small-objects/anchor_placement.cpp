// Places a record at the anchor record's position plus its own offset as resident_80084470 converts it with the
// anchor's +0x98: the routine that func_8010DB68 calls.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-k/routines.h"

namespace stage_k::small_objects {
namespace {

struct AnchoredRecord : Actor {
    NESTED(ShortVector, anchor_offset, 0x4E)  // its position less the anchor's, as func_8010DB68 stored it
};

/// The anchor's half first, then the converted one.
void add_converted(Cell<s16> into, Cell<s16> anchor_half, Cell<s16> converted_half) {
    const u16 base = anchor_half;
    const u16 converted = converted_half;
    into = base + converted;
}

Answer place_at_anchor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<AnchoredRecord> self{s0};
    constexpr Ref<ShortVector> offset{s1};
    constexpr Ref<OffsetResults> converted{s2};  // the three words that resident_80084470 fills
    constexpr Ref<OrientedActor> anchor{s3};

    ROUTINE(0x80111CFC, 22) {
        frame.open();
        self = a0;
        offset = scratch_1F8000C0;
        converted = offset_results;
        offset->x() = self->anchor_offset()->x();
        offset->y() = self->anchor_offset()->y();
        offset->z() = self->anchor_offset()->z();
        a0 = anchor_actor_ptr.as<OrientedActor>()->orientation();
        CALL(resident_80084470(a0, offset, converted), 0x80111D54, 23);
        anchor = anchor_actor_ptr;
        add_converted(self->x(), anchor->x(), converted->x());
        add_converted(self->y(), anchor->y(), converted->y());
        add_converted(self->z(), anchor->z(), converted->z());
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::small_objects

BODY(stage_k, func_80111CFC, stage_k::small_objects::place_at_anchor());
