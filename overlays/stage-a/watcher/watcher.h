// The swaying watcher: it floats about its home, watches ref_position, and reacts once that point has stayed in range.
#pragma once

#include "game/handler_group_actor.h"

namespace watcher {

using namespace handler_group;

/// The records that +0xCC and +0xD0 address: the reactions read three halfwords of the first, the low halves of its
/// words +0x2C, +0x30 and +0x34, which give a spawn point, and write three halfwords of the second.
struct SpawnPointRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

struct RecordD0 : Record {
    FIELD(s16, half_38, 0x38)
    FIELD(s16, half_3A, 0x3A)
    FIELD(s16, half_3C, 0x3C)
};

struct Watcher : HandlerGroupActor {
    FIELD(u8, phase_06, 0x06)   // the phase within the sub-state
    FIELD(u8, idle_step, 0x07)  // within sub-state 0
    FIELD(s16, idle_countdown, 0x42)
    FIELD(s16, vertical_speed_44, 0x44)  // the vertical speed
    FIELD(s16, sway_amplitude_x, 0x48)
    FIELD(s16, vertical_sway_phase, 0x4A)
    FIELD(s16, sway_amplitude_z, 0x4C)
    FIELD(s16, home_heading, 0x60)
    FIELD(Ptr<SpawnPointRecord>, spawn_point_record, 0xCC)
    FIELD(Ptr<RecordD0>, record_D0, 0xD0)
};

/// Values of the main state +4.
struct MainState {
    enum : u8 { set_up, running, winding_up, common_step };
};

/// Values of the sub-state while it runs.
struct SubState {
    enum : u8 { watching, turn_and_spawn, snap_and_wait, rising };
};

/// Values of the phase while it watches.
struct Watch {
    enum : u8 { starting, watching, awaiting_turn_end, starting_rest, resting, count };
};

struct TableIndex {  // indexes of the table at 0x80149A50
    enum : s32 {
        index_0 = 0,
        index_1 = 1,
        index_2 = 2,
        index_3 = 3,
        index_5 = 5,
        index_7 = 7,
        index_8 = 8,
        index_9 = 9,
    };
};

inline constexpr Address table_80149A50 = 0x80149A50;
inline constexpr int bob_range = 320;  // a bob stays within this of the home height

inline constexpr Routine step_half_turn{0x80138E10}, must_turn{0x801391C4};  // the second: "the facing test"

inline constexpr Frame small_frame{24, 16, s0, ra};
inline constexpr Ref<Watcher> self{s0};

inline Call indexed_call(s32 index) { return resident_80077C40(self, table_80149A50, index); }
inline Call indexed_call(s32 index, s32 a3_value) { return resident_80077CFC(self, table_80149A50, index, a3_value); }

inline void vertical_motion() { self->fine_y() += self->vertical_speed_44() * 128; }

}  // namespace watcher
