// The spawners of stage I's props: each takes a record from the allocator, gives it the props' behaviour routine and
// its type, and leaves the rest to that routine's set-up.
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-i/props.h"

namespace stage_i::prop_spawners {
namespace {

/// The a2 and a3 that every prop is allocated with.
constexpr s32 prop_alloc_a2 = 3, prop_alloc_a3 = 16;
/// The a1 values that the spawners pass to the allocator.
constexpr s32 alloc_a1_0 = 0, alloc_a1_1 = 1, alloc_a1_3 = 3;

/// The types that each spawner writes.
constexpr u8 type_0 = 0, type_3 = 3, type_4 = 4, type_5 = 5, type_6 = 6, type_7 = 7;

/// The arguments of the type-6 spawner's call of resident_8004D688.
constexpr s32 type_6_call_a0 = 0x53, type_6_call_a1 = 1;

inline void make_prop(Ptr<Prop> prop, u8 type) {
    prop->behaviour() = prop_behaviour;
    prop->type() = type;
}

/// (parent, mode): a prop of type 0 that keeps its parent record and its mode; v0 = it, or 0.
Answer spawn_type_0_prop() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int mode{s0};
    constexpr Ref<Prop> prop{v1};

    ROUTINE(0x80111E0C, 11) {
        frame.open();
        parent = a0, mode = a1;
        CALL(resident_actor_alloc(0, alloc_a1_3, prop_alloc_a2, prop_alloc_a3), 0x80111E38, 3);
        prop = v0;
        if (prop == 0) goto epilogue;
        BLOCK(0x80111E44, 5);
        make_prop(prop, type_0);
        prop->mode_byte() = u8(mode);
        prop->parent() = parent;
    epilogue:
        JOIN(0x80111E58, 6);
        v0 = prop;
        return frame.ret();
    }
}

/// (a0 for the allocator): a prop of type 3; v0 = it, or 0.
Answer spawn_type_3_prop() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Prop> prop{v1};

    ROUTINE(0x80112350, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, alloc_a1_0, prop_alloc_a2, prop_alloc_a3), 0x80112368, 3);
        prop = v0;
        if (prop == 0) goto epilogue;
        BLOCK(0x80112374, 4);
        make_prop(prop, type_3);
    epilogue:
        JOIN(0x80112384, 4);
        v0 = prop;
        return frame.ret();
    }
}

/// (a0 for the allocator): a prop of the given type, allocated with the given a1; v0 = 1, or 0 when the allocator
/// answers 0.
Answer spawn_prop_answering_one(s32 alloc_a1, u8 type) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Prop> prop{a0};

    ROUTINE(0x8011243C, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, alloc_a1, prop_alloc_a2, prop_alloc_a3), 0x80112454, 3);
        prop = v0;
        v0 = 0;
        if (prop == 0) goto epilogue;
        BLOCK(0x80112460, 6);
        v0 = 1;
        make_prop(prop, type);
    epilogue:
        JOIN(0x80112478, 4);
        return frame.ret();
    }
}

/// (a0 for the allocator): a prop of type 6, with a call of resident_8004D688; v0 = 1, or 0 when the allocator answers
/// 0.
Answer spawn_type_6_prop() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Prop> prop{v0};

    ROUTINE(0x801126E0, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, alloc_a1_1, prop_alloc_a2, prop_alloc_a3), 0x801126F8, 3);
        a0 = type_6_call_a0;
        if (prop != 0) goto made;
        BLOCK(0x80112704, 2);
        v0 = 0;
        goto epilogue;
    made:
        BLOCK(0x8011270C, 7);
        make_prop(prop, type_6);
        CALL(resident_8004D688(type_6_call_a0, type_6_call_a1), 0x80112728, 1);
        v0 = 1;
    epilogue:
        JOIN(0x8011272C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::prop_spawners

using namespace stage_i::prop_spawners;

BODY(stage_i, func_80111E0C, spawn_type_0_prop());
BODY(stage_i, func_80112350, spawn_type_3_prop());
BODY(stage_i, func_8011243C, spawn_prop_answering_one(alloc_a1_0, type_4));
BODY(stage_i, func_8011254C, spawn_prop_answering_one(alloc_a1_1, type_5));
BODY(stage_i, func_801126E0, spawn_type_6_prop());
BODY(stage_i, func_80112774, spawn_prop_answering_one(alloc_a1_0, type_7));
