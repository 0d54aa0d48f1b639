// What a room asks of a record: the exit that opens high up in the second room, and the floor that the record may
// not sink through.
#include "game/contact_steps.h"

namespace stage_d::area_checks {
namespace {

constexpr u8 exit_room = 2, exit_transition = 2, exit_style = 1;
constexpr s16 exit_below_y = -3700, exit_up_to_z = 5200;
constexpr u16 exit_to = 256;

/// The ground mode in which the main actor stands on the second room's floor, and the z that a record there keeps.
constexpr u8 room_floor_mode = 8;
constexpr s16 floor_room_min_z = 6660;

/// Opens the exit while the record is high up near the room's start; it stays open as long as that holds.
Answer open_high_exit() {
    constexpr Ref<Actor> record{a0};
    constexpr Int mode{v1};

    ROUTINE(0x80114CD0, 6) {
        a1 = progress_flags;
        if (start_flag == 0) goto out;
        BLOCK(0x80114CE8, 4);
        mode = entry_mode;
        if (mode != exit_room) goto out;
        BLOCK(0x80114CF8, 5);
        if (!(record->y() < exit_below_y)) goto out;
        BLOCK(0x80114D0C, 5);
        if (record->z() > exit_up_to_z) goto out;
        BLOCK(0x80114D20, 8);
        object_gate_byte = mode;
        transition_state = exit_transition;
        boundary_request_code = exit_to;
        boundary_request = 1;
        transition_byte = exit_style;
    out:
        JOIN(0x80114D40, 2);
        return ret();
    }
}

/// Keeps the record from sinking below the room's floor, except while it rises.
Answer keep_above_floor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> record{a1};
    constexpr Int floor_y{a2}, mode{v1};

    ROUTINE(0x80114D48, 8) {
        frame.open();
        floor_y = at<u16>(start_point_y.address);
        mode = entry_mode;
        record = a0;
        if (u32(mode) < 2) goto clamp;
        BLOCK(0x80114D68, 3);
        if (mode == exit_room) {
            BLOCK(0x80114D7C, 4);
            if (main_actor->ground_mode() != room_floor_mode) goto out;
            BLOCK(0x80114D8C, 5);
            if (record->z() < floor_room_min_z + 1) {
                BLOCK(0x80114DA0, 1);
                record->z() = floor_room_min_z;
            }
            goto clamp;
        }
        BLOCK(0x80114D74, 2);
        goto out;
    clamp:
        JOIN(0x80114DA4, 5);
        if (record->jump_phase() & 1) goto out;
        BLOCK(0x80114DB8, 8);
        if (record->y() < s16(floor_y) - record->height_62()) goto out;
        BLOCK(0x80114DD8, 3);
        record->y() = u16(floor_y) - u16(record->height_62());
        CALL(report_landing(a0), 0x80114DE4);
    out:
        BLOCK(0x80114DE4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::area_checks

BODY(stage_d, func_80114CD0, area_checks::open_high_exit());
BODY(stage_d, func_80114D48, area_checks::keep_above_floor());
