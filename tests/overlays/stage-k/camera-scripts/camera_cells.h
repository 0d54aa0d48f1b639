// The camera record's cells and the callees that the camera script tests share, as raw offsets and addresses.
#pragma once

#include "tests/support/machine.h"

namespace test::camera_cells {

constexpr Record cam = record(0);
constexpr Place cam_step = cam.u8(2), cam_substep = cam.u8(3), cam_flags = cam.u8(0x64), cam_timer = cam.u16(0x68),
                cam_key_index = cam.s16(0x6A);
constexpr Place camera_cue = mem.u8(0x800BFA55), camera_wait_byte = mem.u8(0x800BF80F),
                progress_800BFA57 = mem.u8(0x800BFA57), flags_800BE0E4 = mem.u8(0x800BE0E4);

constexpr Address resident_8006CBD0 = 0x8006CBD0, resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC,
                  resident_8006E3B0 = 0x8006E3B0, resident_8003116C = 0x8003116C, resident_8001D71C = 0x8001D71C;

/// Every call of a script ends with this.
inline const Call tail{resident_8006E3B0, cam, cam + 0x38};

}  // namespace test::camera_cells
