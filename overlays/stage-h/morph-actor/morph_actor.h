// The morph actor: an actor that sways to and fro along x, keeps its base height near the main actor's, bobs and plays
// morph sequences on its mesh; once proximity_byte is set it turns to face the reference point, captures the actor at
// captured_actor_ptr, and after the last capture plays a closing sequence and spawns a follow-up actor.
#pragma once

#include "game/game.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/routines.h"

namespace stage_h::morph_actor {

/// The driver's steps of the active life (+5), and the last capture's way on to the closing sequence.
enum Step : u8 { roaming, facing, capture, closing };

/// The `morph_state` values that these steps store.
enum MorphState : u8 {
    morph_state_2 = 2,
    morph_state_3 = 3,
    morph_state_4 = 4,
    morph_state_5 = 5,
    morph_state_6 = 6,
    morph_state_9 = 9,
};

struct MorphActor : ::MorphActor {
    FIELD(u8, contact_steps_off, 0x01)  // 1 from sub-state 6 of the closing sequence on: the common tail's contact
                                        // step is skipped
    FIELD(u8, step_05, 0x05)            // the step, a Step, within the main state
    FIELD(u8, contact_flag, 0x29)       // set by the contact tests of other code
    FIELD(u16, wait_timer, 0x40)
    FIELD(u16, roam_heading, 0x62)
    FIELD(u16, saved_position_x, 0x66)  // the position at the capture
    FIELD(u16, saved_position_y, 0x68)
    FIELD(u16, saved_position_z, 0x6A)
    FIELD(u16, sway_angle, 0x76)
    FIELD(u16, sway_amplitude, 0x78)  // set up, but the sway uses its constants
    FIELD(u16, sway_centre_x, 0x7A)
    FIELD(u16, sway_z, 0x7E)
};

/// One of the further records that the captured actor points to; the release may clear its word +0x40.
struct FurtherRecord : Record {
    FIELD(u32, word_40, 0x40)
};

/// The actor at `captured_actor_ptr`, as the capture sees it.
struct CapturedActor : Actor {
    FIELD(s16, captures_left, 0x6E)
    TABLE(Ptr<FurtherRecord>, further, 0xE0)  // nine
};

inline constexpr Cell<Ptr<CapturedActor>> captured_actor_ptr = at<Ptr<CapturedActor>>(::captured_actor_ptr.address);

/// How far the heading turns in a frame toward the direction to the reference point less 1024, and the model
/// record's angle toward 0.
inline constexpr s32 turn_step = 128;

/// The sway along x at a fixed z: the literal centre x, amplitude and z, which the sway uses in place of its fields.
inline constexpr s16 sway_centre = 7616, sway_amplitude = 832, sway_z = 5224;
inline constexpr s32 sway_step = 16, roam_turn_step = 8;

}  // namespace stage_h::morph_actor
