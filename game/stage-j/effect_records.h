// Stage J's short-lived effect records, as their behaviour and draw routines share them, and as the falling object
// fills in the companion record that resident_800310F4 answers, laid out as one. The bytes from +0x48 on mean something
// else for each kind.
#pragma once

#include "game/effects.h"

namespace stage_j::effect_records {

using namespace effects;

/// The effect record, as every kind of this stage reads it: the model data to draw this frame, and what the last draw
/// left for the next.
struct EffectRecord : EffectActor {
    FIELD(u8, live_flag, 0x01)    // 1 on every running call in which the object lives on
    FIELD(u8, frame_index, 0x07)  // the table-framed effect's
    FIELD(u8, countdown, 0x07)    // the lowering effect's
    FIELD(u8, age, 0x07)          // the aging effect's
    FIELD(u8, counter, 0x07)      // the per-kind counter, as the scaled effect clears it and its draw reads it
    FIELD(u32, model, 0x34)       // 0: nothing to draw
    FIELD(u32, next_model, 0x38)  // 0: the sequence has ended
};

/// Values of EffectRecord's state byte +4: set up, running, and two values of the ended state, in which every run
/// hands the record to resident_8007A624.
struct EffectRecordLife {
    enum : u8 { set_up, running, ended_2, ended_3 };
};

/// A kind whose set-up clears the two words from +0x48.
struct ClearedWordsEffect : EffectRecord {
    FIELD(u32, word_48, 0x48)
    FIELD(u32, word_4C, 0x4C)
};

/// Frames that a byte table in overlay data gives, two bytes to a frame.
struct TableFramedEffect : ClearedWordsEffect {
    FIELD(u32, copy_of_40, 0x3C)  // taken on every run; the effect ends on the run that copies 0
    FIELD(u32, word_40, 0x40)     // an address in overlay data from the set-up; what changes it later lies outside
    FIELD(u32, word_50, 0x50)     // set at set-up to an address in overlay data
    FIELD(u32, frame_byte_0, 0x54)
    FIELD(u32, frame_byte_1, 0x58)
};

/// An effect drawn at a scale of two factors of its own, its per-kind counter giving the drawing parameter.
struct ScaledEffect : EffectRecord {
    FIELD(s16, scale_factor_48, 0x48)  // times the base into 0x1F800084; 384 from the set-up
    FIELD(s16, scale_factor_4A, 0x4A)  // times the base into 0x1F800088
};

/// A model drawn in four passes.
struct FourPassModelEffect : EffectRecord {
    FIELD(u16, half_4E, 0x4E)    // raised by 0x400 after each pass, so it ends 0x1000 higher
    FIELD(u8, draw_flags, 0x53)  // bit 0 and bits 5 to 7 go to the model drawer
};

/// An effect placed at a parent's x and z and a height of its own, with a half at +0x50 that steps down from 4096.
/// The draw with two angle vectors reads the same layout: `angles` as its second angle vector, their first two with
/// +0x32 as its first, and +0x50 for its parameter word. Which draw runs with which behaviour lies with the overlay's
/// data.
/// The falling object's companion record is laid out so: the falling object's placement gives it its parent link and
/// the probe readings taken around it.
struct ParentPlacedEffect : EffectRecord {
    FIELD(u8, byte_2A, 0x2A)
    FIELD(s16, first_vector_z, 0x32)   // the third component of the draw's first angle vector
    NESTED(ShortVector, angles, 0x48)  // the components of the draw's angle vectors
    FIELD(s16, height, 0x4E)
    FIELD(s16, half_50, 0x50)
};

/// An actor that one of these draw routines draws, from the model data that the actor keeps.
struct DrawnActor : Actor {
    FIELD(s16, scale_factor_54, 0x54)  // the two scale factors of the scaling draw, as (base × factor) >> 8
    FIELD(s16, scale_factor_56, 0x56)
    FIELD(u32, model, 0x78)  // 0: nothing to draw
};

/// The restart address: the falling object's set-up starts its model data pointer here, and the restarting draw goes
/// back to it when the drawer returns 0.
inline constexpr Address falling_object_restart_address = 0x8011C090;

}  // namespace stage_j::effect_records
