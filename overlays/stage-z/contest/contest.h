// The contest: three objects, one for each group, that take turns through shared bytes and play bouts in which the
// group that a random draw chose wins.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-z/contest_object.h"

namespace stage_z::contest {

/// The groups, in bits 4-7 of the group-and-bout word and in bits 4-5 of contest_choice.
constexpr u32 group_mask = 0x30;

/// Values of signal_byte between the objects of a bout.
enum Signal : u8 { no_signal = 0, bout_won = 1, bout_lost = 2 };

/// The initial field values that the contest's objects and the phased sequences write alike once resident_800519E0
/// has prepared them.
inline void write_initial_fields(Ptr<Actor> actor, s16 half_86) {
    constexpr u8 value_9 = 9, bit_7 = 0x80, kept_bits = 0xC0;
    actor->flags_0B() = 0;
    const u8 kept = actor->flags_0B() & kept_bits;
    actor->kind_active_byte() = value_9;
    set_halves_80_to_86(actor, 0x55, 0xAA, 0x80, half_86);
    actor->byte_2B() = 0;  // the contest's trigger code; the phased sequences' flag byte
    actor->flag_29() = 0;
    actor_presets::clear_halves_54_to_58(actor);
    actor->flags_0B() = kept | bit_7;
    actor->resource() = resource_ptr_table[14];
}

// ---- the re-roll of the choice byte ----

/// Five bytes in overlay data: the behaviour's five pattern bytes, from which the first variant draws a new choice
/// after bout 0 is won; the re-roll's five-byte table.
constexpr Address bytes_8010989C = 0x8010989C;
constexpr u32 bytes_8010989C_count = 5;

/// Copies the five bytes to the stack, as the game does, to draw from there.
inline void copy_bytes_8010989C(Address copy) {
    store_unaligned(copy, load_unaligned(bytes_8010989C));
    at<u8>(copy + 4) = s8(at<s8>(bytes_8010989C + 4));
}

/// The choice byte with `count` (its low two bits stepped on) in bits 0-1 and the random value's signed remainder by 3
/// in bits 4 and up.
inline s32 choice_with_count(s32 random, s32 count) { return (modulo_by<3>(random) << 4) | count; }

/// The index, 0 to 4, of the byte that the random value picks: its signed remainder by 5.
inline s32 index_in_bytes_8010989C(s32 random) { return modulo_by<bytes_8010989C_count>(random); }

/// a1 of resident_800519E0.
constexpr int set_up_a1 = 15;

}  // namespace stage_z::contest
