// The camera script that opens on key 0 of the camera key table, counts its timer down while bit 0x80 of 0x800BE0E4
// is set, and then hands the table's next keys to the resident camera routines, writing values to camera_cue for the
// rest of the stage.
#include "overlays/stage-k/camera-scripts/camera_scripts.h"

namespace stage_k::camera_scripts {
namespace {

constexpr Table<u32> run_steps{0x80109010};  // by CameraRecord::cam_step, in overlay data
constexpr u32 step_count = 8;
constexpr u16 timer_60 = 60;
constexpr s32 count_60 = 60;          // the count handed to resident_8006CC1C with a key
constexpr s32 call_8001D71C_a0 = 12;  // handed to resident_8001D71C as the script starts
constexpr u8 awaited_cue = 3;         // the camera_cue value that step 6 waits for

/// a0: the camera record.
Answer play_key_table_run() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<CameraRecord> record{s0};
    constexpr Int step{v1}, index{v0};

    ROUTINE(0x80109FB8, 9) {
        frame.open();
        record = a0;
        step = record->cam_step();
        if (u32(step) >= step_count) goto tail;
        BLOCK(0x80109FDC, 7);
        JUMP(run_steps[step])
        CASE(0x80109FF8, 14) {
            camera_cue = 0;
            record->cam_key_index() = 1;
            record->cam_step() += 1;
            record->cam_flags() |= script_started;
            CALL(resident_8006CBD0(record, camera_key_table[0]), 0x8010A030, 2);
            CALL(resident_8001D71C(call_8001D71C_a0), 0x8010A038, 3);
            record->cam_timer() = timer_60;
            goto tail;
        }
        CASE(0x8010A044, 6) {
            if ((flags_800BE0E4 & bit_0x80) == 0) goto reload_timer;
            BLOCK(0x8010A05C, 7);
            {
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto tail;
            }
        reload_timer:
            BLOCK(0x8010A078, 4);
            record->cam_timer() = timer_60;
            goto next_step;
        }
        CASE(0x8010A088, 7) {
            {
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto tail;
            }
            BLOCK(0x8010A0A4, 13);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CC1C(record, camera_key_table[index], count_60), 0x8010A0D8, 2);
            goto next_step;
        }
        CASE(0x8010A0E0, 2) {
            CALL(resident_8006CDCC(record), 0x8010A0E8, 2);
            if (v0 == 0) goto tail;
            BLOCK(0x8010A0F0, 12);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, camera_key_table[index]), 0x8010A120, 4);
            camera_cue = 1;
            goto next_step;
        }
        CASE(0x8010A130, 5) {
            if (progress_800BFA57 != 1) goto tail;
            BLOCK(0x8010A144, 2);
            goto next_step;
        }
        CASE(0x8010A14C, 13) {
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, camera_key_table[index]), 0x8010A180, 4);
            camera_cue = 2;
            goto next_step;
        }
        CASE(0x8010A190, 5) {
            if (camera_cue != awaited_cue) goto tail;
            BLOCK(0x8010A1A4, 12);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, camera_key_table[index]), 0x8010A1D4, 1);
        }
        ALSO(0x8010A1E4);
        END_JUMP

    next_step:
        JOIN(0x8010A1D8, 3);
        record->cam_step() += 1;
        JOIN(0x8010A1E4, 1);  // the last step, which does only the tail
    tail:
        JOIN(0x8010A1E8, 2);
        CALL(resident_8006E3B0(record, record->point_38()), 0x8010A1F0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::camera_scripts

BODY(stage_k, func_80109FB8, stage_k::camera_scripts::play_key_table_run());
