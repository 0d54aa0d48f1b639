// The set-H child actor: its offset moves between -1024 and 0 under the parent's +0x4A and +0x46, it
// shakes where the offset rises through 0, and runs its step sequence once its gate bit is set.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_e_linked_child {

/// The child's linked record (+0xC0): the cells that the child writes in it.
struct LinkedRecord : Record {
    FIELD(u16, half_00, 0x00)
    FIELD(s16, shake_jitter, 0x02)
    FIELD(u8, byte_3F, 0x3F)
};

struct LinkedChild : Actor {
    FIELD(s16, shake_countdown, 0x42)
    FIELD(s16, rise_speed, 0x44)
    FIELD(s16, offset, 0x58)           // from -1024 up to 0
    FIELD(u8, sequence_step, 0x5E)     // index of the step sequence
    FIELD(s16, request_counter, 0x60)  // of the tail
    FIELD(u8, request_flag, 0xBF)      // Request
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

/// The parent's fields that the child follows.
struct ChildParent : Actor {
    FIELD(u8, byte_46,
          0x46)  // nonzero: sub-state 0 takes P >> 9 off the offset; exactly 1 ends the wait of sub-state 3
    FIELD(s16, half_4A, 0x4A)
};

/// Values of LinkedChild::request_flag, 1 and 2 set by the workers: how often the tail makes its call.
struct Request {
    enum : u8 { none, request_1, request_2 };
};

inline constexpr s16 lowest_offset = -1024, limit_minus_767 = -767;
inline constexpr u8 byte_46_ending_wait = 1;

// The shake: a jitter of the linked record for eight frames, with byte 0x800E807E (main_actor +0x1FE) at 1.
inline constexpr s16 shake_frames = 8;
inline constexpr s32 shake_id = 0x84;

}  // namespace stage_e_linked_child
