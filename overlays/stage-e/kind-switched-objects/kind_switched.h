// What the routines of the kind-switched object share: its record, its behaviour routine, the allocator's arguments
// and the set-up steps that several kinds take.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage-e/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_e_kind_switched {

/// The allocator's arguments of the spawners: a1 = 1 in two of them (the others pass 0), a2 = 5 and a3 = 3.
inline constexpr int object_alloc_a1 = 1, object_alloc_a2 = 5, object_alloc_a3 = 3;

/// Values of KindSwitched::kind_03 that pick the object's work in its behaviour routine. Kinds 131 and 132 are kinds 3
/// and 4 with bit 7 set: they run the follow sequence, whose end clears the bit.
enum ObjectKind : u8 {
    kind_0,
    kind_1,
    kind_2,
    kind_3,
    kind_4,
    kind_5,
    kind_6,
    kind_7,
    kind_8,
    kind_9,
    last_kind = kind_9,
    follow_bit = 0x80,
    kind_131 = kind_3 | follow_bit,
    kind_132 = kind_4 | follow_bit,
};

/// Values of Actor::main_state, the main state.
enum MainState : u8 { set_up_state, run_state, finish_state, release_state };

/// Values of KindSwitched::value, which kinds 3, 4 and 5 move through.
enum Value : s16 { value_124 = 124, value_125 = 125, value_126 = 126 };

inline constexpr int value_7168 = 7168;

// The steps that the behaviour routine runs inline and that also stand as routines of their own.
inline constexpr int kind_8_gate_value = 26;  // the gate of kind 8: progress_800BF871 must equal it
inline constexpr s16 kind_8_value = 146;
inline constexpr int kind_during_calls = 15;  // in +3 of kind 9 for the length of two resident calls
inline constexpr int f3_8004D4C4_value = 127, f5_8004D4C4_value = 62, f5_80040C00_value = 101;
inline constexpr int kind_2_80077B38_a2 = 4, kinds_6_and_7_80077B38_a2 = 12, kind_8_80077B38_a2 = 14;

struct KindSwitched : table_set_up_actor::TableSetUpActor {
    FIELD(u8, kind_03, 0x03)          // the kind (+0x02 is the resident program's kind byte)
    FIELD(u8, run_step, 0x05)         // of kinds 3, 4, 5, 131, 132: 0 the flag step, 1 the follow sequence
    FIELD(Ptr<Actor>, link_10, 0x10)  // kind 0: its child, read by finish handler F1
    FIELD(u16, saved_value, 0x60)
    FIELD(s16, value, 0x68)
    FIELD(u8, progress_byte, 0x71)  // set by other code; the follow sequence waits for 255, 0, 255
};

/// The set-up of kinds 2, 6, 7 and 8 before their resident_80077B38 call: +0x0B, then (kinds 2, 6 and 7) the three
/// halfwords +0x7A, +0x7C and +0x7E, then +0x5A, +0x47, +0x5C, +0x0D and +0x3C.
inline void set_fields_0B_to_3C(Ptr<KindSwitched> record, u8 byte_0B_value, bool sets_7A_to_7E) {
    record->byte_0B() = byte_0B_value;
    if (sets_7A_to_7E) {
        record->halves_7A()->x() = value_7168;
        record->halves_7A()->y() = value_7168;
        record->halves_7A()->z() = value_7168;
    }
    record->half_5A() = 0;
    record->byte_47() = 0;
    record->half_5C() = 0;
    record->byte_0D() = 0;
    record->resource() = resource_800ECF80;
}

inline constexpr int value_32 = 32, value_64 = 64;

/// What those kinds set after their resident_80077B38 call: the kind/active byte and the halfwords +0x80 to +0x86.
inline void set_kind_active_byte_and_halves_80(Ptr<KindSwitched> record) {
    record->kind_active_byte() = 1;
    set_halves_80_to_86(record, value_32, value_64, value_32, value_64);
}

/// Finish handler F5's sum: 1 added to the pair in bits 0-1 of byte 0x800BF9EC for an even kind, to the pair in
/// bits 2-3 for an odd one.
inline void add_to_bit_pair(Ptr<KindSwitched> record) {
    const u8 kind = record->kind_03();
    progress_800BF9EC = progress_800BF9EC + (1 << (2 * (kind & 1)));
}

}  // namespace stage_e_kind_switched
