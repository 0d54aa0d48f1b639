// The camera script that plays two long key lists, one key a call. Step 0 hands a single key and resident_8003116C
// the value 0x1600, then plays its step-0 list; step 1 sets camera_wait_byte to 1, waits for it to be cleared, then
// plays its step-1 list, and once its index reaches 221 writes 3 and 0x1502 to the progress cells 0x800BF839 and
// 0x800BF83A.
#include "game/compare_tree.h"
#include "overlays/stage-k/camera-scripts/camera_scripts.h"

namespace stage_k::camera_scripts {
namespace {

constexpr Address single_key = 0x80114EE4;
constexpr Array<CameraKey> step_0_list{0x80113D08}, step_1_list{0x801131BC};

/// CameraRecord::cam_step.
struct Step {
    enum : u8 { step_0, step_1, count };
};
/// CameraRecord::cam_substep in step 0, an index of step_0_table.
struct Step0Substep {
    enum : u8 { single_key_step, counting_down, next_list_key, list_keys, waiting, count };
};
/// CameraRecord::cam_substep in step 1.
struct Step1Substep {
    enum : u8 { start, waiting, playing_to_the_ending_index, playing_on };
};

constexpr Table<u32> step_0_table{0x80108FD0};  // by Step0Substep, in overlay data

constexpr u16 single_key_timer = 60;
constexpr s32 resident_8003116C_a0 = 0x1600;
/// Step 1 ends, and writes the progress cells, when a list step of its sub-step 2 leaves the index at it or above.
constexpr s16 ending_index = 221;
constexpr u8 wait_value_1 = 1, wait_value_2 = 2;  // what it writes to camera_wait_byte
constexpr u8 progress_800BF839_value = 3;
constexpr u16 progress_800BF83A_value = 0x1502;

/// a0: the camera record.
Answer play_long_lists() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<CameraRecord> record{s0};
    constexpr Int step{v1}, substep{v1}, index{v0};
    /// A list step hands the key at the index that its test read; it reads the index again after the call.
    constexpr Int key_index{v1};

    ROUTINE(0x8010983C, 10) {
        frame.open();
        record = a0;
        step = record->cam_step();
        if (step == Step::step_0) goto step_0_run;
        BLOCK(0x80109864, 2);
        if (step == Step::step_1) goto step_1_run;
        BLOCK(0x8010986C, 2);
        goto idle;

    step_0_run:
        BLOCK(0x80109874, 5);
        substep = record->cam_substep();
        if (u32(substep) >= Step0Substep::count) goto idle;
        BLOCK(0x80109888, 7);
        JUMP(step_0_table[substep])
        CASE(0x801098A4, 10) {
            record->cam_flags() |= script_started;
            camera_cue = 0;
            record->cam_key_index() = 0;
            CALL(resident_8006CBD0(record, single_key), 0x801098CC, 9);
            record->cam_timer() = single_key_timer;
            record->cam_substep() += 1;
            CALL(resident_8003116C(resident_8003116C_a0, record + 0x08, 0), 0x801098F0, 2);
            goto tail;
        }
        CASE(0x801098F8, 7) {
            {
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto tail;
            }
            BLOCK(0x80109914, 15);
            record->cam_substep() += 1;
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, step_0_list[index]), 0x80109950, 4);
            camera_cue = 1;
            goto tail;
        }
        CASE(0x80109960, 13) {
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, step_0_list[index]), 0x80109994, 5);
            record->cam_substep() += 1;
            goto tail;
        }
        CASE(0x801099A8, 6) {
            key_index = record->cam_key_index();
            if (key_index == list_ended) goto step_0_list_over;
            BLOCK(0x801099C0, 5);
            CALL(resident_8006CBD0(record, step_0_list[key_index]), 0x801099D4, 14);
            index = record->cam_key_index() + 1;
            record->cam_key_index() = index;
            if (step_0_list[s16(index)]->first_half() != 0) goto step_0_list_played;
            BLOCK(0x80109A0C, 1);
            record->cam_key_index() = list_ended;
        step_0_list_played:
            JOIN(0x80109A10, 4);
            if (record->cam_key_index() != list_ended) goto tail;
        step_0_list_over:
            BLOCK(0x80109A20, 7);
            record->cam_substep() += 1;
            camera_wait_byte = wait_value_2;
            goto tail;
        }
        CASE(0x80109A3C, 5) {
            if (camera_wait_byte != 0) goto tail;
            BLOCK(0x80109A50, 11);
            camera_cue = 4;
            record->cam_substep() = Step1Substep::start;
            record->cam_key_index() = 0;
            record->cam_step() += 1;
            CALL(resident_8006CBD0(record, step_1_list[0]), 0x80109A7C, 2);
            goto tail;
        }
        END_JUMP

    step_1_run:
        BLOCK(0x80109A84, 4);
        substep = record->cam_substep();
        RUN(0x80109A94, 0x80109ABC, section::pass_short_split_tree_of_four(substep));
        SELECT(substep)
        WHEN(Step1Substep::start) {
            // The key at the index is handed again, and the index stays.
            BLOCK(0x80109AC4, 13);
            camera_wait_byte = wait_value_1;
            record->cam_substep() += 1;
            CALL(resident_8006CBD0(record, step_1_list[record->cam_key_index()]), 0x80109AF8, 2);
            goto tail;
        }
        WHEN(Step1Substep::waiting) {
            BLOCK(0x80109B00, 5);
            if (camera_wait_byte != 0) goto tail;
            BLOCK(0x80109B14, 6);
            record->cam_substep() = Step1Substep::playing_to_the_ending_index;
            camera_cue = 5;
            goto tail;
        }
        WHEN(Step1Substep::playing_to_the_ending_index) {
            BLOCK(0x80109B2C, 6);
            key_index = record->cam_key_index();
            if (key_index == list_ended) goto test_the_ending_index;
            BLOCK(0x80109B44, 5);
            CALL(resident_8006CBD0(record, step_1_list[key_index]), 0x80109B58, 14);
            index = record->cam_key_index() + 1;
            record->cam_key_index() = index;
            if (step_1_list[s16(index)]->first_half() != 0) goto index_stored;
            BLOCK(0x80109B90, 1);
            record->cam_key_index() = list_ended;
        index_stored:
            JOIN(0x80109B94, 1);
        test_the_ending_index:
            JOIN(0x80109B98, 4);
            if (record->cam_key_index() < ending_index) goto tail;
            BLOCK(0x80109BA8, 13);
            record->cam_substep() = 0;
            record->cam_step() += 1;
            camera_wait_byte = wait_value_2;
            progress_800BF839 = progress_800BF839_value;
            progress_800BF83A = progress_800BF83A_value;
            goto tail;
        }
        WHEN(Step1Substep::playing_on) {
            BLOCK(0x80109BDC, 6);
            key_index = record->cam_key_index();
            if (key_index == list_ended) goto tail;
            BLOCK(0x80109BF4, 4);
            CALL(resident_8006CBD0(record, step_1_list[key_index]), 0x80109C04, 14);
            index = record->cam_key_index() + 1;
            record->cam_key_index() = index;
            if (step_1_list[s16(index)]->first_half() != 0) goto tail;
            BLOCK(0x80109C3C, 1);
            record->cam_key_index() = list_ended;
        }
        else goto tail;

    tail:
        JOIN(0x80109C40, 1);
    idle:
        JOIN(0x80109C44, 2);
        CALL(resident_8006E3B0(record, record->point_38()), 0x80109C4C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::camera_scripts

BODY(stage_k, func_8010983C, stage_k::camera_scripts::play_long_lists());
