// Routines by which another actor makes a catcher in its own place. Both answer whether a record was free.
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

/// An actor that turns into a catcher.
struct Occupant : Actor {
    FIELD(s16, path_heading, 0x60)
    FIELD(u8, path_flags, 0x62)  // bit 0: it travels against path_heading
};

constexpr u8 catcher_kind = 27;

constexpr Ref<Catcher> made{v0};

Call allocate() { return resident_actor_alloc_alt(1, 2, 0); }

void place_above(Ptr<Actor> source, u8 variant, int lift) {
    made->behaviour() = routine::behave;
    made->kind() = catcher_kind;
    made->variant() = variant;
    made->x() = source->x();
    made->y() = source->y() - lift;
    made->z() = source->z();
    made->zone() = source->zone();
}

Answer spawn_variant_3_catcher() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Occupant> source{s0};

    ROUTINE(0x8012C658, 10) {
        frame.open();
        source = a0;
        s1 = source->path_heading().address;
        CALL(allocate(), 0x8012C680, 8);
        if (!made) return frame.ret(false);
        BLOCK(0x8012C6A0, 25);
        place_above(source, Variant::charger, 100);
        made->path_heading() = source->path_heading();
        made->heading() = source->path_heading();
        made->reversed() = source->path_flags() & 1;
        CALL(spawn_effect_at(effect_1286, source->position(), effect_bias), 0x8012C704, 7);
        return frame.ret(true);
    }
}

Answer spawn_variant_4_catcher() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> rider{s0};

    ROUTINE(0x8012C724, 8) {
        frame.open();
        rider = a0;
        CALL(allocate(), 0x8012C744, 7);
        if (!made) return frame.ret(false);
        BLOCK(0x8012C760, 27);
        place_above(rider, Variant::ride, 0);
        made->hold_distance() = 0;
        made->path_heading() = rider->facing();
        made->heading() = rider->facing();
        made->reversed() = rider->side();
        return frame.ret(true);
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012C658, catcher::spawn_variant_3_catcher());
BODY(stage_b, func_8012C724, catcher::spawn_variant_4_catcher());
