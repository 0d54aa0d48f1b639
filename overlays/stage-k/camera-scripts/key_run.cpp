// The camera script that moves through a run of keys: its steps wait for values of progress byte 0x800BFA57, for a
// 20-frame timer or for resident_8006CDCC, and most of them then hand the run's next key to a resident camera routine.
#include "overlays/stage-k/camera-scripts/camera_scripts.h"

namespace stage_k::camera_scripts {
namespace {

// The script hands over entries 0 to 7. At 12 bytes each they end at 0x80114F5C, which is the
// start_key that dispatch.cpp hands out, so a longer run would reach into that key.
constexpr Array<CameraKey> run_keys{0x80114EFC};
constexpr Table<u32> run_steps{0x80108FE8};  // by CameraRecord::cam_step, in overlay data
constexpr u32 step_count = 10;
constexpr u16 wait_frames = 20;
constexpr s32 count_30 = 30, count_60 = 60;  // the count handed to resident_8006CC1C with a key

/// a0: the camera record.
Answer play_key_run() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<CameraRecord> record{s0};
    constexpr Int step{v1}, index{v0};

    ROUTINE(0x80109C64, 9) {
        frame.open();
        record = a0;
        step = record->cam_step();
        // The unsigned test sends any step outside 0 to 9 to idle. Finishing step 9 leaves
        // cam_step at 10, so from then on only the call at the end runs.
        if (u32(step) >= step_count) goto idle;
        BLOCK(0x80109C88, 7);
        JUMP(run_steps[step])
        CASE(0x80109CA4, 14) {
            camera_cue = 0;
            // Key 0 is handed over directly below, so the index starts at 1, the next key to use.
            record->cam_key_index() = 1;
            record->cam_step() += 1;
            record->cam_flags() |= script_started;
            CALL(resident_8006CBD0(record, run_keys[0]), 0x80109CDC, 2);
            record->cam_timer() = 0;
            goto tail;
        }
        CASE(0x80109CE4, 5) {
            // Each wait tests for one exact value, not for a minimum. The byte must still hold
            // that value when the step runs, or the script stays where it is.
            if (progress_800BFA57 != 1) goto tail;
            BLOCK(0x80109CF8, 15);
            // This case raises cam_step itself and leaves through tail. Going to next_step as well
            // would skip a step.
            record->cam_step() += 1;
            index = record->cam_key_index();
            // The stored index moves on while the old value picks the key: here 1 becomes 2 and
            // key 1 is handed over.
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, run_keys[index]), 0x80109D34, 2);
            goto tail;
        }
        CASE(0x80109D3C, 5) {
            if (progress_800BFA57 != 3) goto tail;
            BLOCK(0x80109D50, 13);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CC1C(record, run_keys[index], count_30), 0x80109D84, 2);
            goto next_step;
        }
        CASE(0x80109D8C, 2) {
            // The call comes before the test, so it is made on every run that waits here, and its
            // answer is not used. The later waits on the byte that open with this call work the
            // same way.
            CALL(resident_8006CDCC(record), 0x80109D94, 5);
            if (progress_800BFA57 != 5) goto tail;
            BLOCK(0x80109DA8, 13);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CC1C(record, run_keys[index], count_30), 0x80109DDC, 2);
            goto next_step;
        }
        CASE(0x80109DE4, 2) {
            CALL(resident_8006CDCC(record), 0x80109DEC, 5);
            if (progress_800BFA57 != 6) goto tail;
            BLOCK(0x80109E00, 4);
            // No key is handed over in this step, so cam_key_index stays at 4 for the step after
            // the timer.
            record->cam_timer() = wait_frames;
            goto next_step;
        }
        CASE(0x80109E10, 7) {
            {
                // The count drops before it is tested: 20 becomes 19 on the first run here, and
                // the 20th run reaches 0 and goes on. Entering with 0 would wrap to 65535, so the
                // step before must set the timer.
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto tail;
            }
            BLOCK(0x80109E2C, 16);
            record->cam_step() += 1;
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CC1C(record, run_keys[index], count_30), 0x80109E6C, 2);
            goto tail;
        }
        CASE(0x80109E74, 2) {
            CALL(resident_8006CDCC(record), 0x80109E7C, 5);
            if (progress_800BFA57 != 14) goto tail;
            BLOCK(0x80109E90, 13);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CC1C(record, run_keys[index], count_30), 0x80109EC4, 2);
            goto next_step;
        }
        CASE(0x80109ECC, 2) {
            CALL(resident_8006CDCC(record), 0x80109ED4, 5);
            if (progress_800BFA57 != 15) goto tail;
            BLOCK(0x80109EE8, 13);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CC1C(record, run_keys[index], count_30), 0x80109F1C, 2);
            goto next_step;
        }
        CASE(0x80109F24, 2) {
            CALL(resident_8006CDCC(record), 0x80109F2C, 5);
            if (progress_800BFA57 != 24) goto tail;
            BLOCK(0x80109F40, 13);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            // This is the one key handed over with a count of 60 instead of 30.
            CALL(resident_8006CC1C(record, run_keys[index], count_60), 0x80109F74, 2);
            goto next_step;
        }
        CASE(0x80109F7C, 2) {
            // The last step waits for resident_8006CDCC to answer nonzero.
            CALL(resident_8006CDCC(record), 0x80109F84, 2);
            if (v0 == 0) goto tail;
            BLOCK(0x80109F8C, 1);
        }
        END_JUMP

    next_step:
        JOIN(0x80109F90, 3);
        // Cases that have not raised cam_step themselves meet here, after their calls, so a run
        // advances by one step at most.
        record->cam_step() += 1;
    tail:
        JOIN(0x80109F9C, 1);
    idle:
        JOIN(0x80109FA0, 2);
        // Every run ends with this call, whether the step waited, advanced or was out of range, so
        // it comes after any key handed over in the same run.
        CALL(resident_8006E3B0(record, record->point_38()), 0x80109FA8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::camera_scripts

BODY(stage_k, func_80109C64, stage_k::camera_scripts::play_key_run());
