// What stage K's camera scripts share: the keys that they hand to the resident camera and the cells through which they
// hand values over to the rest of the stage.
#pragma once

#include "game/camera.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/services.h"
#include "runtime/blocks.h"

namespace stage_k::camera_scripts {

/// A camera key: 12 bytes of overlay data. The bodies read no key except the first s16 of list entries; they hand
/// its address to the resident routines. In a key list, an entry whose first half is 0 ends the list.
struct CameraKey : Record {
    static constexpr u32 size = 12;
    FIELD(s16, first_half, 0)
};

/// The camera key table, whose keys two of the scripts hand on; a script start hands the key just before it.
inline constexpr Array<CameraKey> camera_key_table{0x80114F68};

inline constexpr u8 script_started = 0x80;  // CameraRecord::cam_flags, set when a script starts
inline constexpr s16 list_ended = -1;       // CameraRecord::cam_key_index

/// In flags_800BE0E4: while it is set, two of the scripts count cam_timer down; clear, they go on at once.
inline constexpr u8 bit_0x80 = 0x80;

}  // namespace stage_k::camera_scripts
