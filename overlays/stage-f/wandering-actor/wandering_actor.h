// Stage F's wandering interaction actor: created from spawn lists, it stands or wanders inside the home area of its
// spawn entry, and plays its interaction sequence on event code 3. Its word +0x14 holds that spawn entry,
// which the wander reads as its home record.
#pragma once

#include "game/actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::wandering {

/// One 20-byte entry of a spawn list.
struct SpawnEntry : Record {
    static constexpr u32 size = 20;
    FIELD(u8, byte_00, 0)  // becomes WanderingActor::byte_5F; list_end closes the list
    FIELD(u8, byte_01, 1)  // plus the entry's index, less 128: the actor's spawn parameter, byte +3
    FIELD(u8, trigger, 2)
    FIELD(s16, home_x, 4)
    FIELD(s16, y, 6)
    FIELD(s16, home_z, 8)
    FIELD(s16, heading, 10)
    FIELD(u32, sequence_table, 12)  // a2 of the state-table set-up, and the entry's own second sequence table
    FIELD(u8, byte_10, 16)          // copied to +0x7A with the entry's own second sequence
    FIELD(s16, half_size, 18)       // of the home area, on each axis
};

inline constexpr u8 list_end = 0xFF;

/// Bits of WanderingActor::byte_5F.
struct Byte5F {
    enum : u8 {
        along_x = 0x01,       // the home area bounds x
        along_z = 0x02,       // and z
        variant_mask = 0x0F,  // 0: the standing variant; else the wandering one
        any_heading = 3,      // in the low four bits: the heading is chosen at random
        edge_memory = 0x80,   // the walk's watched half was nonzero on the last walking frame
    };
};

/// A trigger that holds whatever the progress bytes 0x800BF816 and 0x800BF817 hold.
inline constexpr u8 always = 0xFF;

struct WanderingActor : Actor {
    FIELD(u8, request_byte, 0x01)
    FIELD(u8, type, 0x02)
    FIELD(u8, spawn_parameter_03, 0x03)  // SpawnParameter
    FIELD(u8, behaviour_state, 0x05)     // 0 waiting, 1 armed, 2 interaction, 3 wandering
    FIELD(u8, interaction_step, 0x06)    // its step of the interaction sequence; the wander's sub-state in state 3
    FIELD(Ptr<SpawnEntry>, spawn_entry, 0x14)
    FIELD(Ptr<SpawnEntry>, home, 0x14)  // as the wander calls it: the home record
    FIELD(u16, half_turn, 0x42)         // 1: the last heading home lay in the second half of the turn
    FIELD(u8, chosen_heading, 0x47)     // the wander's, in units of 128 (4096 a turn)
    FIELD(u8, start_heading, 0x47)      // the heading at the start of the sequence, in units of 16
    FIELD(u8, registration_mark, 0x5E)  // 0 not registered, 1 registered
    FIELD(u8, byte_5F, 0x5F)            // Byte5F
    FIELD(u8, trigger, 0xBF)
};

/// Values of WanderingActor::behaviour_state.
enum Behaviour : u8 { waiting, armed, interacting, wandering };

/// The value of byte +0 while the interaction sequence or the wander runs, and when they end.
inline constexpr u8 while_running = 3, after_end = 9;
/// The value of byte +0 that the set-up writes.
inline constexpr u8 set_up_byte_0 = 9;

/// The event code that starts the interaction; its bit 1 stops the wandering, and while it is clear the wandering
/// variant starts or keeps wandering.
inline constexpr u8 interaction_event = 3, stops_wandering = 2;

inline constexpr Cell<u32> table_word_90 = resource_ptr_table[14];
inline constexpr Cell<u32> table_word_B0 = resource_ptr_table[22], table_word_B4 = resource_ptr_table[23];

inline constexpr Routine wandering_behaviour{0x8011FA0C};
inline constexpr Routine register_actor{0x8011EF34};
inline constexpr Routine interaction{0x8011EFF8};

using stage_f::wide_choice, stage_f::wide_test, stage_f::grid_ground_probe, stage_f::search_ground_height,
    stage_f::step_ahead;

/// Bits of the spawn parameter, byte 3 of a spawned actor.
struct SpawnParameter {
    enum : u8 {
        conversion_mask = 0x1F,       // the conversion table's index, for an actor without bit 0x80
        registration_code_16 = 0x20,  // a1 of the registration: 16, else 15
        bit_40 = 0x40,  // the registration's word 0x800ECFB4, and a +0x86 of 320 with bit 0x80 of progress_800BFE56 set
        full = 0x80,    // it stays an actor of this kind
    };
};

/// The starting values that the set-up of this kind writes: byte 0, the cleared halves +0x54 and +0x58, +0x0B, +0x3C
/// and the four body dimensions; the caller goes on to clear the event bytes. Its top runs in the caller's block of 11
/// instructions: RUN(first, first + 0x2C, ...), first being 0x2C past that block, and the caller's next block lies at
/// first + 0x54.
inline Answer give_starting_values(Ref<WanderingActor> self) {
    SECTION(0x00) {
        v0 = table_word_90;
        self->kind_active_byte() = set_up_byte_0;
        self->half_58() = 0;
        self->half_54() = 0;
        self->byte_0B() = 128;
        self->resource() = v0;
        if (!(progress_800BFE56 & progress_800BFE56_bit_80)) goto bit_80_clear;
        BLOCK(0x00, 8);
        self->body_dimensions(1) = 256;
        self->body_dimensions(2) = 160;
        v1 = self->spawn_parameter_03();
        self->body_dimensions(0) = 128;
        self->body_dimensions(3) = 325;
        if (!(v1 & SpawnParameter::bit_40)) return done();
        BLOCK(0x20, 3);
        self->body_dimensions(3) = 320;
        return done();
    bit_80_clear:
        BLOCK(0x2C, 10);
        self->body_dimensions(0) = 192;
        self->body_dimensions(1) = 384;
        self->body_dimensions(2) = 224;
        self->body_dimensions(3) = 364;
        return done();
    }
}

}  // namespace stage_f::wandering
