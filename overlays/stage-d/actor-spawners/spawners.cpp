// The spawners through which an actor creates one further actor: each asks a resident allocator for a record and,
// when it gets one, gives it its behaviour routine and a few identifying fields from constants and from the caller.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::actor_spawners {
namespace {

// Behaviour routines stored in the records made here; companion_behaviour is game/'s. Only the chain actor's and the
// bobbing actor's are built.
constexpr Routine chain_actor_behaviour{0x80136D9C}, swing_companion_behaviour{0x8013A330},
    bobbing_actor_behaviour{0x80135D64}, behaviour_801395C0{0x801395C0}, behaviour_8013A900{0x8013A900};

constexpr u8 bit_0x80 = 0x80, byte_03_value = 0x80;

/// The chain actor takes its caller's variant, or, for variant 0, variant 3 when the byte 0x800BF89C is 2.
constexpr u8 progress_variant = 3, progress_value = 2;

/// Makes the chain actor for its caller, at its caller's place. v0 is left as the path leaves it.
Answer spawn_chain_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> caller{s0}, made{a1};
    constexpr Int variant{v1};

    ROUTINE(0x8013892C, 8) {
        frame.open();
        caller = a0;
        CALL(resident_actor_alloc(a0, 3, 4, 10), 0x8013894C, 3);
        made = v0;
        v0 = 0x80130000;
        if (made == 0) goto back;
        BLOCK(0x80138958, 13);
        made->behaviour() = chain_actor_behaviour;
        made->x() = caller->x();
        made->y() = caller->y();
        made->z() = caller->z();
        variant = caller->variant();
        v0 = progress_page;
        if (variant != 0) goto copy_variant;
        BLOCK(0x8013898C, 5);
        variant = progress_800BF89C;
        v0 = 3;
        if (variant != progress_value) goto plain_variant;
        BLOCK(0x801389A0, 2);
        made->variant() = progress_variant;
        goto back;
    plain_variant:
        BLOCK(0x801389A8, 2);
        made->variant() = 0;
        goto back;
    copy_variant:
        BLOCK(0x801389B0, 1);
        made->variant() = variant;
    back:
        JOIN(0x801389B4, 4);
        return frame.ret();
    }
}

/// The new actor of the one-shot spawner: its word +0x14 takes the word handed to it in a1.
struct HandedWordActor : Actor {
    FIELD(u32, handed_word, 0x14)
};

/// Makes the new actor once: while bit 7 of progress_800BF823 is set nothing is allocated and the answer is 0.
Answer spawn_once() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Ref<HandedWordActor> made{v0};
    constexpr Int handed_word{s2};

    ROUTINE(0x80146348, 14) {
        frame.open();
        parent = a0;
        handed_word = a1;
        s0 = progress_flags;
        v0 = 0;
        if (progress_800BF823 & bit_0x80) goto back;
        BLOCK(0x80146380, 6);
        CALL(resident_actor_alloc(parent, 3, 2, 3), 0x80146398, 2);
        if (made == 0) goto back;
        BLOCK(0x801463A0, 13);
        progress_800BF823 = progress_800BF823 | bit_0x80;
        made->byte_03() = byte_03_value;
        made->parent() = parent;
        made->handed_word() = handed_word;
        made->behaviour() = companion_behaviour;
    back:
        JOIN(0x801463D4, 6);
        return frame.ret();
    }
}

/// The plain pattern: a record from resident_actor_alloc_alt, its behaviour routine, its parent and the spawner's
/// constant at +0x02.
void mark_child(Ref<Actor> made, Routine behaviour, Ref<Actor> parent, u8 constant_02) {
    made->behaviour() = behaviour;
    made->parent() = parent;
    made->byte_02() = constant_02;
}

Answer make_companion_record() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> asker{s0}, made{v0};

    ROUTINE(0x8013A730, 8) {
        frame.open();
        asker = a0;
        CALL(resident_actor_alloc_alt(3, 4, 0), 0x8013A750, 2);
        if (made == 0) goto back;
        BLOCK(0x8013A758, 5);
        mark_child(made, swing_companion_behaviour, asker, 16);
    back:
        JOIN(0x8013A76C, 4);
        return frame.ret();
    }
}

/// A child of the box object: the allocator's a0 comes first, and the low byte of the caller's a1 (the box object
/// passes its kind, or 0 and then 1) goes to the child's +0x03.
struct ChildSpawner {
    u32 alloc_a0;
    Routine behaviour;
    u8 constant_02;
};

Answer spawn_box_child(ChildSpawner spawner) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> parent{s1}, made{v0};
    constexpr Int byte_value{s0};

    ROUTINE(0x801360F4, 10) {
        frame.open();
        parent = a0;
        byte_value = a1;
        CALL(resident_actor_alloc_alt(spawner.alloc_a0, 4, 0), 0x8013611C, 2);
        if (made == 0) goto back;
        BLOCK(0x80136124, 7);
        mark_child(made, spawner.behaviour, parent, spawner.constant_02);
        made->byte_03() = byte_value;
    back:
        JOIN(0x80136140, 5);
        return frame.ret();
    }
}

Answer spawn_bobbing_actor() { return spawn_box_child({2, bobbing_actor_behaviour, 7}); }
Answer spawn_box_child_801395C0() { return spawn_box_child({1, behaviour_801395C0, 13}); }
Answer spawn_box_child_8013A900() { return spawn_box_child({2, behaviour_8013A900, 17}); }

}  // namespace
}  // namespace stage_d::actor_spawners

BODY(stage_d, func_8013892C, stage_d::actor_spawners::spawn_chain_actor());
BODY(stage_d, func_80146348, stage_d::actor_spawners::spawn_once());
BODY(stage_d, func_8013A730, stage_d::actor_spawners::make_companion_record());
BODY(stage_d, func_801360F4, stage_d::actor_spawners::spawn_bobbing_actor());
BODY(stage_d, func_80139838, stage_d::actor_spawners::spawn_box_child_801395C0());
BODY(stage_d, func_8013AC34, stage_d::actor_spawners::spawn_box_child_8013A900());
