// Routines that put objects of the nine-kind class into play: each takes a record, makes it one of the class's kinds,
// and gives some a parent, a variant or a place.
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

/// What the spawners hand the allocator, besides the a1 that each names.
constexpr int alloc_a2 = 3, alloc_a3 = 16;
/// The upper half of the behaviour word, which a failed spawn leaves in v0.
constexpr u32 behaviour_upper_half = 0x80130000;

constexpr int fixed_x = 14816, fixed_y = -6220, fixed_z = 7936;
/// Past n = 2 the record is of kind 5, its variant counted from 0 again.
constexpr int kind_3_variants = 3;

constexpr Ref<KindObject> made{v1};
constexpr Int answer{v0};

Call allocate(int alloc_a1) { return resident_actor_alloc(0, alloc_a1, alloc_a2, alloc_a3); }

/// The test block of every spawner: a refused record leaves the upper half of the behaviour word in v0.
bool got_record(u32 upper_half) {
    made = v0;
    answer = upper_half;
    return made != 0;
}

void install(Routine behaviour) {
    made->behaviour() = behaviour;
    answer = behaviour.address;
}

template <class T>
void store_constant(Cell<T> cell, int value) {
    answer = value;
    cell = value;
}

/// Kind 0 at a fixed place, with no parent.
Answer spawn_at_fixed_place() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x801326F8, 0x80132720, 0x80132728, 0x80132730, 0x80132738, 0x8013273C);
    ROUTINE(0x801326F4, 7) {
        frame.open();
        CALL(allocate(130), 0x80132710, 3);
        if (got_record(behaviour_upper_half)) {
            BLOCK(0x8013271C, 9);
            install(drive);
            store_constant(made->x(), fixed_x);
            store_constant(made->y(), fixed_y);
            answer = u16(fixed_z);
            made->kind_byte() = kind_0;
            made->z() = fixed_z;
        }
        JOIN(0x80132740, 4);
        return frame.ret();
    }
}

/// Kind 1, with its parent.
Answer spawn_kind_1() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};

    STORES(0x801327A8, 0x801327BC, 0x801327D8, 0x801327E0, 0x801327E4);
    ROUTINE(0x801327A4, 9) {
        frame.open();
        parent = a0;
        CALL(allocate(130), 0x801327C8, 3);
        if (got_record(behaviour_upper_half)) {
            BLOCK(0x801327D4, 5);
            install(drive);
            store_constant(made->kind_byte(), kind_1);
            made->parent() = parent;
        }
        JOIN(0x801327E8, 4);
        return frame.ret();
    }
}

/// (parent, n): n of 0 to 2 makes a record of kind 3 with that variant, a higher n one of kind 5 with variant n - 3.
Answer spawn_kind_3_or_5() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int n{s0};

    ROUTINE(0x801327F8, 11) {
        frame.open();
        parent = a0;
        n = a1;
        CALL(allocate(2), 0x80132824, 3);
        if (got_record(behaviour_upper_half)) {
            BLOCK(0x80132830, 5);
            install(drive);
            if (n < kind_3_variants) {
                BLOCK(0x80132844, 2);
                store_constant(made->kind_byte(), kind_3);
            } else {
                BLOCK(0x8013284C, 3);
                store_constant(made->kind_byte(), kind_5);
                n = n - kind_3_variants;
            }
            JOIN(0x80132858, 2);
            made->variant_byte() = n;
            made->parent() = parent;
        }
        JOIN(0x80132860, 5);
        return frame.ret();
    }
}

/// What differs between the copies of the spawner that answers its record.
struct Answering {
    int alloc_a1;
    Routine behaviour;
    u8 kind;
};

/// (parent, variant): the new record, or 0.
Answer spawn_answering(Answering spawner) {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int variant{s0};

    STORES(0x80132878, 0x80132880, 0x80132894, 0x801328B0, 0x801328B8, 0x801328BC, 0x801328C0);
    ROUTINE(0x80132874, 11) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(allocate(spawner.alloc_a1), 0x801328A0, 3);
        if (got_record(spawner.behaviour.address & 0xFFFF0000)) {
            BLOCK(0x801328AC, 6);
            install(spawner.behaviour);
            store_constant(made->kind_byte(), spawner.kind);
            made->variant_byte() = variant;
            made->parent() = parent;
        }
        JOIN(0x801328C4, 6);
        answer = made;
        return frame.ret();
    }
}

/// (parent, variant): a record of kind 5.
Answer spawn_kind_5() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int variant{s0};

    STORES(0x80132A20, 0x80132A28, 0x80132A3C, 0x80132A58, 0x80132A60, 0x80132A64, 0x80132A68);
    ROUTINE(0x80132A1C, 11) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(allocate(2), 0x80132A48, 3);
        if (got_record(behaviour_upper_half)) {
            BLOCK(0x80132A54, 6);
            install(drive);
            store_constant(made->kind_byte(), kind_5);
            made->variant_byte() = variant;
            made->parent() = parent;
        }
        JOIN(0x80132A6C, 5);
        return frame.ret();
    }
}

/// Kind 8: the new record, or 0.
Answer spawn_kind_8() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x80132A84, 0x80132AAC, 0x80132AB4);
    ROUTINE(0x80132A80, 7) {
        frame.open();
        CALL(allocate(0), 0x80132A9C, 3);
        if (got_record(behaviour_upper_half)) {
            BLOCK(0x80132AA8, 4);
            install(drive);
            store_constant(made->kind_byte(), kind_8);
        }
        JOIN(0x80132AB8, 4);
        answer = made;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_801326F4, kind_object::spawn_at_fixed_place());
BODY(stage_z, func_801327A4, kind_object::spawn_kind_1());
BODY(stage_z, func_801327F8, kind_object::spawn_kind_3_or_5());
BODY(stage_z, func_80132874, kind_object::spawn_answering({3, kind_object::drive, kind_object::kind_4}));
// Stage K's copy: the allocator's a1 0, the behaviour word 0x80111744 and the kind byte 6.
BODY(stage_k, func_80111F3C, stage_z::kind_object::spawn_answering({0, Routine{0x80111744}, 6}));
BODY(stage_z, func_80132A1C, kind_object::spawn_kind_5());
BODY(stage_z, func_80132A80, kind_object::spawn_kind_8());
