// The six spawners: each creates one actor through resident_actor_alloc, a multi-kind actor of a fixed variant or one
// whose behaviour routine is the resident routine 0x8004C930.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

// Creates actors by asking the allocator for a record and, only if it gives one, filling in the
// behaviour routine, the variant and the few fields that the variant starts with. Every spawner
// tests for null before its first store, so a failed allocation writes nothing. What the later
// steps need is moved to s0 before the call, because a0 and v0 do not survive it. The rest of a
// multi-kind actor's set-up is left to its behaviour routine, which picks the case by the variant
// stored here.
struct Variant {
    enum : u8 { variant_5 = 5, variant_11 = 11, variant_18 = 18, variant_20 = 20, variant_22 = 22 };
};

constexpr Frame frame{24, 16, s0, ra}, short_frame{24, 16, ra};
constexpr Ref<Actor> given{a0}, caller_record{s0};
constexpr Ref<MultiActor> spawned{v0}, made{a0};  // some keep the new record in a0, where their callers find it
constexpr Int variant{v1};                        // where the variant is set from a register, it stays there

Call allocate_multi_actor(Ptr<Actor> record_a0, s32 value_a1) {
    // The last two arguments are the same for the five multi-kind spawners; only the record and
    // the value beside it differ.
    return resident_actor_alloc(record_a0, value_a1, 3, 16);
}

Answer spawn_variant_5() {
    ROUTINE(0x80128D1C, 6) {
        short_frame.open();
        CALL(allocate_multi_actor(given, 128), 0x80128D34, 3);
        if (spawned) {
            BLOCK(0x80128D40, 4);
            spawned->behaviour() = multi_actor_behaviour;
            spawned->variant() = Variant::variant_5;
        }
        JOIN(0x80128D50, 4);
        // Leaves the record, or null after a failure, in both v0 and v1.
        return short_frame.ret(v1 = spawned);
    }
}

Answer spawn_resident_actor() {
    ROUTINE(0x80129050, 8) {
        frame.open();
        caller_record = given;
        CALL(allocate_resident_actor(caller_record), 0x80129070, 3);
        // The copy to a0 is made before the test, so a0 holds null when the allocation failed.
        if ((made = spawned)) {
            BLOCK(0x8012907C, 19);
            preset_resident_actor(made, caller_record);
        }
        JOIN(0x801290C8, 5);
        return frame.ret();
    }
}

Answer spawn_variant_11() {
    ROUTINE(0x801291BC, 6) {
        short_frame.open();
        CALL(allocate_multi_actor(given, 1), 0x801291D4, 3);
        if ((made = spawned)) {
            BLOCK(0x801291E0, 7);
            made->behaviour() = multi_actor_behaviour;
            // The byte is read back so that only bit 0x80 is added: 0x05 would become 0x85, and a
            // bit already set stays set.
            const u8 byte_28 = made->byte_28();
            variant = Variant::variant_11;
            made->variant() = variant;
            made->byte_28() = byte_28 | 0x80;
        }
        JOIN(0x801291FC, 4);
        return short_frame.ret();
    }
}

/// Takes the bit number. It alone does not answer the record.
Answer spawn_variant_18() {
    constexpr Address behaviour_page = 0x80130000;
    constexpr Ref<MultiActor> made_record{v1};
    constexpr Int number{s0}, result{v0};

    ROUTINE(0x801294B4, 9) {
        frame.open();
        // The bit number arrives in a0, which the call needs for its null record, so it waits in
        // s0.
        number = a0;
        CALL(allocate_multi_actor(nullptr, 0), 0x801294D8, 3);
        made_record = spawned;
        // Overwrites the record in v0, which is why the test uses the copy in v1. After a failure
        // the routine returns 0x80130000 and after a success 18, so v0 tells a caller nothing
        // about null.
        result = behaviour_page;
        if (made_record) {
            BLOCK(0x801294E4, 5);
            made_record->behaviour() = multi_actor_behaviour;
            result = made_record->variant() = Variant::variant_18;
            made_record->bit_number() = number;
        }
        JOIN(0x801294F8, 4);
        return frame.ret();
    }
}

Answer spawn_variant_20() {
    constexpr int y_320 = 320;
    constexpr Int value{v1};  // the last value that it stored, or the variant that it did not

    ROUTINE(0x8012963C, 8) {
        frame.open();
        caller_record = given;
        CALL(allocate_multi_actor(caller_record, 1), 0x8012965C, 2);
        value = Variant::variant_20;
        if (spawned) {
            BLOCK(0x80129664, 10);
            spawned->variant() = value;
            spawned->behaviour() = multi_actor_behaviour;
            value = y_320;
            // The caller's record goes to the allocator and is also stored as the parent. The new
            // actor starts at x 0, y 320, z 0.
            spawned->parent() = caller_record;
            spawned->z() = 0;
            spawned->x() = 0;
            spawned->y() = value;
        } else {
            BLOCK(0x8012968C, 1);
        }
        JOIN(0x80129690, 4);
        return frame.ret();
    }
}

Answer spawn_variant_22() {
    ROUTINE(0x80129784, 9) {
        frame.open();
        caller_record = given;
        // The allocator gets null here although a caller's record exists; that record is linked
        // only through the parent field below.
        CALL(allocate_multi_actor(nullptr, 0), 0x801297A8, 3);
        if ((made = spawned)) {
            BLOCK(0x801297B4, 8);
            made->behaviour() = multi_actor_behaviour;
            const u8 byte_28 = made->byte_28();
            variant = Variant::variant_22;
            made->parent() = caller_record;
            made->variant() = variant;
            made->byte_28() = byte_28 | 0x80;
        }
        JOIN(0x801297D4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_80128D1C, multi_actor::spawn_variant_5());
BODY(stage_a, func_80129050, multi_actor::spawn_resident_actor());
BODY(stage_a, func_801291BC, multi_actor::spawn_variant_11());
BODY(stage_a, func_801294B4, multi_actor::spawn_variant_18());
BODY(stage_a, func_8012963C, multi_actor::spawn_variant_20());
BODY(stage_a, func_80129784, multi_actor::spawn_variant_22());
