// What the objects of a stage share: the +0x86 less +0x84 difference, building their parts, taking over the main
// actor and the progress bytes that a menu's result or the end of a sequence writes.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace stage_objects {

// ---- setting up ----

/// Bit area_number of area_bits.
inline bool area_bit_set() { return area_bits >> (area_number & 31) & 1; }

/// +0x86 less +0x84, the two halves read signed.
inline s32 half_86_less_84(Ptr<Actor> object) {
    const s16 half_86 = object->half_86();
    return half_86 - object->half_84();
}

/// The entry's offsets go to the part's +0 to +4; its halfword 0, a number from the owner's set-up data (0xFFFF when
/// not used), to the part's +6.
inline void place_part(Ptr<Part> part, Ptr<PartPlacement> place) {
    part->half_06() = place->half_00();
    part->offset_x() = place->offset()->x();
    part->offset_y() = place->offset()->y();
    part->offset_z() = place->offset()->z();
    part->angle_08() = 0;
    part->angle_0A() = 0;
    part->angle_0C() = 0;
}

/// Gives the three halves x, y and z one value, 4096 unless the caller names another: a part's scale, or halves that
/// the caller knows no role for.
inline void set_xyz_halves(Ptr<ShortVector> halves, s32 value = fixed_one) {
    halves->x() = value;
    halves->y() = value;
    halves->z() = value;
}

/// The a2 that many callers hand resident_8003116C; its role is not known.
inline constexpr s32 common_8003116C_a2 = -50;

// ---- the main actor's state bytes ----

/// States that objects give the main actor under main state 4; their roles are not known.
enum GivenState : u8 { state_33 = 33, state_36 = 36 };

/// The main actor's state bytes +0x04, +0x05 and +0x06 = 4, state, 0.
inline void set_main_actor_state_bytes(GivenState state) {
    main_actor->main_state() = 4;
    main_actor->state() = state;
    main_actor->sub_state() = 0;
}

/// Stage B's carrier, lift rides and take-over actor take the main actor over by those bytes: 4, 33, 0.
inline void take_over_main_actor(GivenState state) { set_main_actor_state_bytes(state); }

inline Call change_main_actor_state(s32 state, s32 in_a2) {
    return resident_object_change_state(main_actor, state, in_a2);
}

/// Values that callers hand to resident_8006E1C0 in a0, named by value.
enum Resident8006E1C0A0 : u8 { a0_1 = 1, a0_2 = 2, a0_7 = 7, a0_8 = 8 };

/// Copies the main actor's x, y and z, in that order, to the point at +0x08 of the record at 0x800E8008 (its integer
/// halves +0x0A, +0x0E and +0x12, the main actor's +0x192, +0x196 and +0x19A).
inline void set_point_08_to_main_actor() {
    record_800E8008->point_08()->x() = main_actor->x();
    record_800E8008->point_08()->y() = main_actor->y();
    record_800E8008->point_08()->z() = main_actor->z();
}

// ---- the progress bytes ----

/// The writes that an overlay entry makes when its menu routine gives 2 in v0, its result (stage Z's three-choice
/// menu), its answer (stage I) or its choice (stage N's three-entry choice step), and stage Z's setter the same:
/// object_gate_byte takes 2, the byte at 0x800BF80F 2 and the byte at 0x800BF80D 3, and the byte at 0x800BF839 is
/// cleared. Each stage hands the bytes in by its own names for them.
inline void menu_result_2_writes(Cell<u8> byte_80F, Cell<u8> byte_839, Cell<s8> byte_80D = progress_800BF80D) {
    object_gate_byte = object_gate_2;
    byte_80F = 2;
    byte_80D = 3;
    byte_839 = 0;
}

/// What the callers write by address only: the byte 0x800BF80F takes 2, then 0x800BF839 its value (1 unless the
/// caller names another) and the halfword 0x800BF83A its value.
inline void progress_839_writes(u16 value_83A, u8 value_839 = 1) {
    progress_800BF80F = 2;
    progress_800BF839 = value_839;
    progress_800BF83A = value_83A;
}

}  // namespace stage_objects
