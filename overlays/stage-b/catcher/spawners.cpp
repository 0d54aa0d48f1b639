// The two spawners that make a catcher beside another actor. Both answer whether the allocator had a record.
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

/// The source record of the variant-3 spawner.
struct SourceRecord : Actor {
    FIELD(s16, half_60, 0x60)
    FIELD(u8, byte_62, 0x62)  // bit 0 becomes the catcher's direction
};

/// The calling record of the variant-4 spawner, handed in a0: a large record, in the main actor's layout.
using CallingRecord = MainActor;

constexpr u8 catcher_kind = 27;

constexpr Ref<Catcher> made{v0};

Call allocate() { return resident_actor_alloc_alt(1, 2, 0); }

void place_at(Ptr<Actor> source, u8 variant, int y_less) {
    made->behaviour() = routine::behave;
    made->kind() = catcher_kind;
    made->variant() = variant;
    made->x() = source->x();
    made->y() = source->y() - y_less;
    made->z() = source->z();
    made->byte_2A() = source->byte_2A();
}

Answer spawn_variant_3_catcher() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SourceRecord> source{s0};

    ROUTINE(0x8012C658, 10) {
        frame.open();
        source = a0;
        s1 = source->half_60().address;
        CALL(allocate(), 0x8012C680, 8);
        if (!made) return frame.ret(false);
        BLOCK(0x8012C6A0, 25);
        place_at(source, Variant::charge_and_hold, 100);
        made->angle() = source->half_60();
        made->heading() = source->half_60();
        made->direction() = source->byte_62() & 1;
        CALL(resident_8003116C(effect_1286, source->position(), common_8003116C_a2), 0x8012C704, 7);
        return frame.ret(true);
    }
}

Answer spawn_variant_4_catcher() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CallingRecord> caller{s0};

    ROUTINE(0x8012C724, 8) {
        frame.open();
        caller = a0;
        CALL(allocate(), 0x8012C744, 7);
        if (!made) return frame.ret(false);
        BLOCK(0x8012C760, 27);
        place_at(caller, Variant::variant_4, 0);
        made->hold_distance() = 0;
        made->angle() = caller->half_140();
        made->heading() = caller->half_140();
        made->direction() = caller->byte_147();
        return frame.ret(true);
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012C658, catcher::spawn_variant_3_catcher());
BODY(stage_b, func_8012C724, catcher::spawn_variant_4_catcher());
