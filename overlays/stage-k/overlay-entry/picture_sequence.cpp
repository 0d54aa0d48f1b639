// The overlay's entry from the game flow controller: one step per call of a short sequence on the camera record, two
// pictures, each with a grey level handed to resident_8007E9C8 that falls to 0 and rises again, a pause
// between them, and then the hand-back to the flow controller through the mode record.
#include "game/game.h"
#include "game/stage-k/routines.h"
#include "game/stage_objects.h"

namespace stage_k::picture_sequence {
namespace {

/// CameraRecord::cam_step.
struct Step {
    enum : u8 { not_set_up, running };
};

/// CameraRecord::cam_substep, each a case of the table.
struct Substep {
    enum : u8 {
        first_picture_falling,
        first_picture_rising,
        pause,
        second_picture_falling,
        second_picture_rising,
        hand_back,
        count
    };
};

constexpr Table<u32> substeps{0x80108FB8};  // by Substep, in overlay data

enum Picture : u8 { first_picture, second_picture };

constexpr int set_up_a0 = 11;  // what the set-up hands resident_8001D71C
// The sequence keeps its grey level in CameraRecord::cam_key_index, which the camera scripts use for their keys.
// The grey level counter is loaded with this. The falling colour's grey is (level × 8) & 0xFF, the rising colour's
// (0 − level × 8) & 0xFF.
constexpr s16 start_level = 31;
constexpr u16 pause_countdown = 20;
constexpr u32 set_up_colour = 0xFFFFFF;
// What resident_8007E9C8 is handed beside the grey level: 0 in a1, and in a2 0 at the set-up and 1 in the sub-steps.
constexpr int grey_a1 = 0, set_up_a2 = 0, sub_step_a2 = 1;

// What the last step writes: the flow controller's mode levels, progress byte 0x800BF839 and halfword 0x800BF83A.
constexpr u16 next_sub_mode = 2, next_step = 6;  // with Mode::stage
constexpr u8 byte_839_value = 3;
constexpr u16 half_83A_value = 0x1501;

/// The colour with the grey level g in each of its three low bytes.
constexpr u32 grey(u32 g) { return (g & 0xFF) * 0x010101; }

/// a0: the camera record. The result is whatever the last step left in v0; the caller does not read it.
Answer run_picture_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CameraRecord> camera_record{s0};
    constexpr Int step{v1}, substep{v1};
    /// The level is read once after the call of resident_8007E9C8: the count takes one from what the test read.
    constexpr Int level{v0};

    ROUTINE(0x8010957C, 8) {
        frame.open();
        camera_record = a0;
        step = camera_record->cam_step();
        if (step == Step::not_set_up) goto set_up;
        BLOCK(0x8010959C, 2);
        if (step == Step::running) goto run_substep;
        BLOCK(0x801095A4, 2);
        goto finish;

    set_up:
        BLOCK(0x801095AC, 4);
        CALL(resident_8005082C(0, 0, 0), 0x801095BC, 2);
        CALL(resident_8001D71C(set_up_a0), 0x801095C4, 7);
        camera_cue = 0;
        camera_record->cam_substep() = Substep::first_picture_falling;
        camera_record->cam_step() = u8(camera_record->cam_step() + 1);
        CALL(reset_fade_and_sway(), 0x801095E0, 7);
        camera_record->cam_key_index() = start_level;
        CALL(resident_8007E9C8(set_up_colour, grey_a1, set_up_a2), 0x801095FC, 2);
        goto finish;

    run_substep:
        BLOCK(0x80109604, 5);
        substep = camera_record->cam_substep();
        if (u32(substep) >= Substep::count) goto finish;
        BLOCK(0x80109618, 7);
        JUMP(substeps[substep])
        CASE(0x80109634, 10) {
            CALL(resident_8007E9C8(grey(u32(camera_record->cam_key_index()) << 3), grey_a1, sub_step_a2), 0x8010965C,
                 4);
            level = camera_record->cam_key_index();
            if (level != 0) {
                BLOCK(0x8010966C, 1);
                camera_record->cam_key_index() = s16(level - 1);
            }
            JOIN(0x80109670, 2);
            CALL(cross_fade_step(first_picture), 0x80109678, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x80109680, 3);
            camera_record->cam_key_index() = start_level;
            goto next_substep;
        }
        CASE(0x8010968C, 11) {
            CALL(resident_8007E9C8(grey(0 - (u32(camera_record->cam_key_index()) << 3)), grey_a1, sub_step_a2),
                 0x801096B8, 4);
            level = camera_record->cam_key_index();
            if (level != 0) {
                BLOCK(0x801096C8, 1);
                camera_record->cam_key_index() = s16(level - 1);
            }
            JOIN(0x801096CC, 2);
            CALL(cross_fade_step(first_picture), 0x801096D4, 4);
            if (camera_record->cam_key_index() != 0) goto finish;
            BLOCK(0x801096E4, 5);
            camera_record->cam_substep() = u8(camera_record->cam_substep() + 1);
            CALL(reset_fade_and_sway(), 0x801096F8, 3);
            camera_record->cam_timer() = pause_countdown;
            goto finish;
        }
        CASE(0x80109704, 7) {
            {
                const u16 left = u16(camera_record->cam_timer() - 1);
                camera_record->cam_timer() = left;
                if (left != 0) goto finish;
            }
            BLOCK(0x80109720, 3);
            camera_record->cam_key_index() = start_level;
            goto next_substep;
        }
        CASE(0x8010972C, 10) {
            CALL(resident_8007E9C8(grey(u32(camera_record->cam_key_index()) << 3), grey_a1, sub_step_a2), 0x80109754,
                 4);
            level = camera_record->cam_key_index();
            if (level != 0) {
                BLOCK(0x80109764, 1);
                camera_record->cam_key_index() = s16(level - 1);
            }
            JOIN(0x80109768, 2);
            CALL(cross_fade_step(second_picture), 0x80109770, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x80109778, 3);
            camera_record->cam_key_index() = start_level;
            goto next_substep;
        }
        CASE(0x80109784, 11) {
            CALL(resident_8007E9C8(grey(0 - (u32(camera_record->cam_key_index()) << 3)), grey_a1, sub_step_a2),
                 0x801097B0, 4);
            level = camera_record->cam_key_index();
            if (level != 0) {
                BLOCK(0x801097C0, 1);
                camera_record->cam_key_index() = s16(level - 1);
            }
            JOIN(0x801097C4, 2);
            CALL(cross_fade_step(second_picture), 0x801097CC, 4);
            if (camera_record->cam_key_index() != 0) goto finish;
            BLOCK(0x801097DC, 2);
            v0 = camera_record->cam_substep();
            goto count_substep;
        }
        CASE(0x801097E4, 14) {
            mode_record_ptr->enter(Mode::stage, next_sub_mode, next_step);
            progress_800BF839 = byte_839_value;
            progress_800BF83A = half_83A_value;
        next_substep:
            JOIN(0x8010981C, 1);
            v0 = camera_record->cam_substep();
        count_substep:
            JOIN(0x80109820, 3);
            camera_record->cam_substep() = u8(v0 + 1);
        }
        END_JUMP

    finish:
        JOIN(0x8010982C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::picture_sequence

BODY(stage_k, func_8010957C, stage_k::picture_sequence::run_picture_sequence());
