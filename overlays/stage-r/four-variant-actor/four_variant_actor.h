// What the four-variant actor's behaviour routine and its step routines share: the constants of each variant's
// set-up and the field writes that both make. The step routines hold each step alone, in blocks of their own.
#pragma once

#include "game/game.h"
#include "game/stage-r/four_variant_actor.h"

namespace stage_r::four_variant_actor {

using table_set_up_actor::set_up_16;

// ---- the anchor ----

inline constexpr s32 anchor_set_up_a1 = 12, anchor_set_up_a2 = 0;
inline constexpr u8 byte_0D_bit_04 = 0x04;       // set in the anchor's byte_0D
inline constexpr u8 anchor_link_byte_3F = 0xE0;  // byte +0x3F of the record that +0xC0 links to
inline constexpr s32 companion_alloc_a1 = 1, companion_alloc_a2 = 3, companion_alloc_a3 = 0x10;

/// After the set-up call: bit 0x04 of the anchor's byte_0D, and byte +0x3F of the record that it links to at +0xC0.
inline void mark_anchor_link(Ptr<Actor> self) {
    const u8 flags = self->byte_0D();
    const Ptr<Part> link = self->linked_record_C0(0);
    self->byte_0D() = flags | byte_0D_bit_04;
    link->byte_3F() = anchor_link_byte_3F;
}

/// The new record runs this routine too, as the anchor's companion, from the anchor's place. The allocator has
/// cleared its state and linked it to the anchor. v0 is left with the copied z.
inline void install_companion(Ptr<Actor> companion, Ptr<Actor> anchor) {
    constexpr Var<u16> half{v0};
    companion->variant() = v0 = FourVariant::companion;
    companion->behaviour() = four_variant_actor_behaviour;
    companion->x() = half = anchor->x();
    companion->y() = half = anchor->y();
    companion->z() = half = anchor->z();
}

// ---- the variants with a table index ----

inline constexpr Address table_8010D8AC{0x8010D8AC};
inline constexpr s32 companion_index = 5, follower_index = 6, end_trigger_index = 4;
/// Their bytes +0x08.
inline constexpr u8 companion_byte_08 = 0xC0, follower_byte_08 = 0, end_trigger_byte_08 = 0xE0;

/// Their set-ups copy the resource word first, then hand resident_80077B38 the table and their index.
inline Call call_80077B38(Ptr<FourVariantActor> self, s32 index) {
    return resident_80077B38(self, table_8010D8AC, index);
}

/// The companion's fields after resident_80077B38; v0 is left with its byte +0x08.
inline void finish_companion(Ptr<FourVariantActor> self) {
    self->byte_0B() = set_up_16;
    self->byte_0D() = 1;
    table_set_up_actor::clear_set_up_fields(self);
    self->byte_08() = v0 = companion_byte_08;
}

/// The same in the order of the companion's own set-up routine, which writes byte_0D first.
inline void finish_companion_flags_first(Ptr<FourVariantActor> self) {
    self->byte_0D() = 1;
    self->byte_0B() = set_up_16;
    table_set_up_actor::clear_set_up_fields(self);
    self->byte_08() = v0 = companion_byte_08;
}

/// The phase follower's fields after resident_80077B38; v0 is left with its +0x0B value.
inline void finish_follower(Ptr<FourVariantActor> self) {
    self->byte_0D() = 0;
    self->half_5C() = 0;
    self->byte_0B() = v0 = set_up_16;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->byte_08() = follower_byte_08;
}

/// The end trigger variant's fields after resident_80077B38, and its place at its parent's with y 280 less. v0 is left
/// with the copied z; the halves wrap.
inline void finish_end_trigger_variant(Ptr<FourVariantActor> self, Ptr<Actor> parent) {
    constexpr s32 parent_y_reduction = 0x118;
    self->byte_0B() = set_up_16;
    self->byte_0D() = 0;
    table_set_up_actor::clear_set_up_fields(self);
    constexpr Var<u16> half{v0};
    self->byte_08() = end_trigger_byte_08;
    self->x() = half = parent->x();
    self->y() = half = parent->y() - parent_y_reduction;
    self->z() = half = parent->z();
}

// ---- the frame steps ----

/// The companion's step while its parent's flag byte +0x01 is set.
inline constexpr Routine shade_step{0x8010D1F0};

/// Values of FourVariantActor::follower_sub_state.
enum FollowerSubState : u8 { waiting_for_phase_word, tracking };
/// What the follower hands resident_8004ED94 as it starts tracking the phase word and as it finishes, with 66.
inline constexpr s32 start_tracking_a0 = 0x6F, finishing_a0 = 0x2C;
inline constexpr s32 follower_x_step = 0x30;  // taken from x in every frame of the second sub-state

/// Hands resident_8004BD64 two words of the source, the main actor or the parent, read just before the call.
inline Call pass_words_of(Ptr<Actor> self, Ptr<Actor> source) {
    constexpr int word_D0_index = 4, word_DC_index = 7;  // the words at +0xD0 and +0xDC
    a2 = source->words_C0(word_DC_index);
    a3 = source->words_C0(word_D0_index);
    return resident_8004BD64(self, 0, a2, a3, 0);
}

}  // namespace stage_r::four_variant_actor
