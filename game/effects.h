// What the behaviours and drawers of effects share. The effect record itself is EffectActor, in actor.h.
#pragma once

#include <type_traits>

#include "game/draw.h"

namespace effects {

// ---- GTE ----

/// DQA = 6 and DQB = 0.
inline void set_dqa_6_dqb_0() {
    gte::set(gte::DQA, 6);
    gte::set(gte::DQB, 0);
}

// ---- images ----

/// A table of frames with a word in front of them, which resident_80027A4C takes in a1.
struct FrameTable {
    Address address;

    constexpr Cell<u32> front_word() const { return Cell<u32>{address}; }
    constexpr Address frames() const { return address + 4; }
};

/// The resident program's frame table: its front word, then 16-byte entries from 0x8009D5FC.
inline constexpr FrameTable resident_frame_table{0x8009D5F8};
/// 13 is the count by which the particle drawers scale a phase or an age to pick an entry (0 to 12); a drawer that
/// forms its frame number otherwise, as stage A's burst does from the burst's age, is not held to it.
inline constexpr s32 resident_frame_count = 13, resident_frame_size = 16;

inline void copy_drawing_word_84_to_88() { drawing_word_88 = drawing_word_84; }
inline void set_scale_words(s32 scale) {
    drawing_word_84 = scale;
    drawing_word_88 = scale;
}
inline void clear_far_colour() { set_far_colour(0, 0, 0); }

// ---- particles that keep no state: every frame draws the same numbers from the same seed ----

inline constexpr u32 fixed_seed = 1234567;

/// Answers the generator's state and steps it.
inline s32 draw_number(Int generator) {
    const s32 number = generator;
    generator = 5 * word(number) + 1;
    return number;
}

/// A particle's age, 0 to 12, which starts over every 16 frames; `offset` puts it out of step with others.
inline s32 particle_age(u32 offset) { return resident_frame_count * (((frame_counter << 8) + offset) & 0xFFF) >> 12; }

/// An actor's whole-unit position.
inline void copy_position(Ptr<ShortVector> to, Ptr<Actor> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

inline void set_point(Ptr<ShortVector> point, s32 x, s32 y, s32 z) {
    point->x() = x;
    point->y() = y;
    point->z() = z;
}

}  // namespace effects
