// The camera mode dispatch, which runs the camera routine that area_entry selects, and the script start that hands
// the resident camera the key just before the camera key table.
#include "overlays/stage-k/camera-scripts/camera_scripts.h"

namespace stage_k::camera_scripts {
namespace {

constexpr Table<u32> entry_cases{0x80109050};  // by area_entry, in overlay data
constexpr u32 entry_count = 6;
constexpr Routine play_long_lists{0x8010983C}, play_key_run{0x80109C64}, play_key_table_run{0x80109FB8},
    play_orbit{0x8010A200};
constexpr Ptr<CameraKey> start_key = camera_key_table[-1];

/// a0: the camera record.
Answer dispatch_camera() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CameraRecord> record{s0};
    constexpr Int m{v1};  // area_entry

    ROUTINE(0x8010A680, 8) {
        frame.open();
        record = a0;
        m = area_entry;
        if (u32(m) >= entry_count) goto dispatched;
        BLOCK(0x8010A6A0, 8);
        JUMP_OUT(entry_cases[m])
        CASE(0x8010A6C0, 2) {
            CALL(play_long_lists(record), 0x8010A6C8, 2);
            goto dispatched;
        }
        CASE(0x8010A6D0, 2) {
            CALL(play_key_run(record), 0x8010A6D8, 2);
            goto dispatched;
        }
        CASE(0x8010A6E0, 4) {
            if (record->cam_step() != 0) goto dispatched;
            BLOCK(0x8010A6F0, 9);
            camera_cue = 0;
            record->cam_flags() |= script_started;
            CALL(resident_8006CBD0(record, start_key), 0x8010A714, 3);
            CALL(resident_8006E3B0(record, record->point_38()), 0x8010A720, 5);
            record->cam_step() += 1;
            goto dispatched;
        }
        CASE(0x8010A734, 2) {
            CALL(play_key_table_run(record), 0x8010A73C, 2);
            goto dispatched;
        }
        CASE(0x8010A744, 2) {
            // Its return point is also the case that runs nothing.
            CALL(play_orbit(record), 0x8010A74C, 1);
        }
        END_JUMP

    dispatched:
        JOIN(0x8010A750, 6);
        progress_800BF84C = 1;  // at the end of every dispatch
        return frame.ret();
    }
}

/// a0: the camera record. Starts a script on it unless one has started.
Answer start_script() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CameraRecord> record{s0};

    ROUTINE(0x8010A768, 8) {
        frame.open();
        record = a0;
        if (record->cam_step() != 0) goto done;
        BLOCK(0x8010A788, 7);
        camera_cue = 0;
        record->cam_flags() |= script_started;
        CALL(resident_8006CBD0(record, start_key), 0x8010A7A4, 3);
        CALL(resident_8006E3B0(record, record->point_38()), 0x8010A7B0, 4);
        record->cam_step() += 1;
    done:
        JOIN(0x8010A7C0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::camera_scripts

BODY(stage_k, func_8010A680, stage_k::camera_scripts::dispatch_camera());
BODY(stage_k, func_8010A768, stage_k::camera_scripts::start_script());
