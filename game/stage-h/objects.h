// Cells, overlay data tables and records that stage H's flow control, its main actor and its stage objects share.
#pragma once

#include "game/actor.h"
#include "game/main_actor.h"
#include "game/scratchpad.h"
#include "game/services.h"

/// How the follow point goes after its target: 0, 1, or 2 and above. The relation test of the list pair pass
/// writes 0 or 3 here, and stage H's state actor clears it in its reset target. Stage H's, L's and M's follow points
/// and controllers read it so, stage O's view director as its event byte, stage J's reactions set or test it as their
/// trigger byte and stage V's hovering actor as its trigger flag; the objects below name it for what it tells them.
inline constexpr Cell<u8> follow_mode_byte{0x1F800246};
inline constexpr Cell<u8> trigger_byte{0x1F800246};  // stage J's follow sequencer and reactions
inline constexpr Cell<u8> event_byte{0x1F800246};    // stage O's view director
inline constexpr Cell<u8> trigger_flag{0x1F800246};  // stage V's hovering actor
/// 3 while the contact test of the relation test (func_80109320) holds, 0 once the two actors are apart; the morph
/// actor roams until it is set, and its closing sub-state clears it.
inline constexpr Cell<u8> proximity_byte{0x1F800246};       // stage H's morph actor, and its copies in stages J and L
inline constexpr Cell<u8> circler_engage_flag{0x1F800246};  // stage J's circling object: nonzero engages it
inline constexpr Cell<u8> alert_flag{0x1F800246};           // stage M's tail object: nonzero alerts it
inline constexpr Cell<u8> orbiter_alert_byte{0x1F800246};   // stage L's orbiter: nonzero starts its alert
/// Set to 1 by an object's driver when its record ends; the state actor's set-up clears it, and its aim-and-spawn
/// state waits for it and clears it.
inline constexpr Cell<u16> object_end_flag{0x1F800266};
inline constexpr Cell<u16> release_flag{0x1F800266};  // the state actor's aim-and-spawn state: what it waits on

/// The coordinate record of an actor: the rotation that places points in the actor's frame, and its translation,
/// whose low halves give the anchor point that the driven objects are placed from. The halves are given
/// unsigned, as the placements add them; a reader that takes one as a signed coordinate casts it.
struct CoordinateRecord : Record {
    NESTED(Matrix, matrix, 0x18)
    FIELD(u16, translation_x, 0x2C)  // the low halves of the translation words
    FIELD(u16, translation_y, 0x30)
    FIELD(u16, translation_z, 0x34)
};

/// The record that `current_actor_ptr` names, as the objects placed on it see it.
struct CurrentActor : Actor {
    FIELD(Ptr<CoordinateRecord>, coordinates, 0xE4)
};

/// One axis of a point placed from a coordinate record: the translation's half, then the turned offset's, each
/// zero-extended. (The anchored placements read the two the other way round.)
inline s32 placed_axis(Cell<u16> translation, Cell<s16> turned) {
    const u16 from = translation;
    return from + u16(turned);
}

/// Bits of the flags byte (+0x46) of the two objects that fly from the current actor and back; bits 1-2 above them
/// pick the launch pitch.
struct FlightFlag {
    // mirrored_pitch: the flight step takes mirror_pitch - pitch; in the list contacts the same bit is the record's
    // ListedRecord::half_turn_bit
    enum : u8 { mirrored_pitch = 1 };
};
inline constexpr u16 mirror_pitch = 2048;

/// The offset of the placement point, from the anchor point along the coordinate record's own y: variant 0's,
/// the other variants'.
inline constexpr s16 placement_offset_variant_0 = -180, placement_offset_other_variants = -60;

// Overlay data by variant of the driven objects.
/// The launch speed of each variant.
inline constexpr Table<u16> variant_half44_table{0x8011A9D8};
/// One byte for each variant, which the set-ups store as the deceleration and the returning object as the speed
/// step of its stop sub-state 3.
inline constexpr Table<u8> variant_byte76_table{0x8011A9E4};

// What the state actor tells its companions and effects.
/// The object made for the state actor's path walk.
inline constexpr Cell<Ptr<Actor>> path_effect_ptr{0x1F800254};
/// Stage M's machine actor: the child that its set-up makes, the measured rolling object that stage M's rolling object
/// spawner answers (the cell that stage H calls `path_effect_ptr`).
inline constexpr Cell<Ptr<Actor>> machine_child_ptr{0x1F800254};
/// The last code that the state actor passed to `resident_80051B04`; 9 after set-up.
inline constexpr Cell<s16> state_actor_code{0x1F800264};
/// The pose index 0, 2, 4 or 6 of the state actor's aiming pose, as its pose choice stores it; its spawns take it, ORed
/// with its side, in their +0x46.
inline constexpr Cell<s16> aiming_pose_index{0x1F800268};

/// The s16 at 0x800EE898, which the swinging and wobbling objects' set-ups read: below a kind's least value the object
/// is not set up, and its lifecycle goes to removal for the next frame.
inline constexpr Cell<s16> resident_800EE898{0x800EE898};
/// One of the positions that the trail effect keeps of the state actor, newest first. The trail's own drawer reads
/// them; other stage overlays keep the same table at their own addresses.
struct TrailEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u16, flag, 6)  // 0 when the set-up wrote the entry, 1 when a running call did; 0 ends the trail
};
inline constexpr s32 trail_length = 32;
inline constexpr Address trail_history = 0x801299D4;

/// The actor whose triangle mesh morphs: its state picks the sequence that plays, and its counter the frame. It bobs
/// around its base height. Stage L's orbiter, stage M's tail object and stage V's hovering actor read their records
/// through this layout, and they name its cells by the names beside stage H's.
struct MorphActor : Actor {
    FIELD(u8, morph_state, 0x07)         // 0 to 9; 10 and above play nothing
    FIELD(u8, animation_number, 0x07)    // stage L's orbiter: the animation that it plays
    FIELD(u8, animation_selector, 0x07)  // stage M's tail object and stage V's hovering actor
    FIELD(u16, morph_bob_phase, 0x60)
    FIELD(u16, bob_phase, 0x60)      // stages L, M and V
    FIELD(u16, morph_frame, 0x64)    // read signed to pick the frame
    FIELD(u16, frame_counter, 0x64)  // stages L and M
    FIELD(u16, half_64, 0x64)        // stage V, which only clears it
    FIELD(s16, base_height, 0x7C)    // the height it bobs around
};

/// The bob, 256 units either way around `base_height`, from the sine of the bob phase that the caller has just
/// had; the next phase.
inline s32 bob_around_base(Ptr<MorphActor> actor, s32 sine) {
    constexpr s32 bob_shift = 4, bob_step = 64;
    actor->y() = actor->base_height() + (sine >> bob_shift);
    const s32 phase = (actor->morph_bob_phase() + bob_step) & angle_mask;
    actor->morph_bob_phase() = phase;
    return phase;
}

/// Copies the actor's integer position to the scratch words at 0x1F800240 under the publishing stage's name for them
/// (morph_position_copy, orbiter_position, tail_object_position, hovering_actor_position_copy), x, y and z in that
/// order.
inline void publish_position(Ptr<Actor> actor, Ptr<ShortVector> published = morph_position_copy) {
    published->x() = actor->x();
    published->y() = actor->y();
    published->z() = actor->z();
}

/// The direction from the actor to the reference point: the state actor turns its heading to it, the morph actor to
/// a quarter turn less.
inline Call heading_to_ref(Ptr<Actor> actor) {
    const s32 x = ref_position->x();
    const s32 z = ref_position->z();
    return resident_800782B0(actor->position(), x, z);
}
