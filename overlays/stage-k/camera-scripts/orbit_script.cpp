// The orbit script: from key 5 of the camera key table it waits for the hold, two values of progress byte 0x800BFA57
// and a timer, then swings camera_point around the record named by target_record_ptr while closing in, lowers
// cam_height and moves camera_point's y on by 8, and sets camera_cue once both heights have reached their limits.
#include "game/scratchpad.h"
#include "game/stage_objects.h"
#include "game/transform.h"
#include "overlays/stage-k/camera-scripts/camera_scripts.h"

namespace stage_k::camera_scripts {
namespace {

constexpr Table<u32> orbit_steps{0x80109030};  // by CameraRecord::cam_step, in overlay data
// The steps run from 0 to 6. The last one raises cam_step to 7, which fails the range test, so
// later calls only make the closing call to resident_8006E3B0.
constexpr u32 step_count = 7;
constexpr s16 first_key = 5;
constexpr u16 timer_60 = 60, final_wait = 150;
constexpr s32 call_8001D71C_a0 = 13;  // handed to resident_8001D71C as the script starts

constexpr s16 brake_below_angle = 129;  // below it the orbit brakes and the heights move
constexpr s16 top_speed = 16, least_speed = 4;
constexpr s32 distance_limit = 800;
constexpr s16 height_step = 4, point_y_step = 8;
constexpr s16 height_limit = 200, point_y_limit = 400;  // taken from the target's y
/// The arrival bits b, set at the two height limits.
struct ArrivalBits {
    enum : u8 { cam_height = 1, point_y = 2, both = 3 };
};
constexpr u8 progress_800BF839_value = 8;

/// a0: the camera record.
Answer play_orbit() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<CameraRecord> record{s2};
    constexpr Ref<Actor> target{s3};
    // dx and x share s1, and dz and b share s0. This works because the step that measures the
    // offsets is finished with them before it returns, and the orbit step sets x and b afresh. b
    // and x also have to outlive calls, which is why they sit in saved registers that the frame
    // restores.
    constexpr Int step{v1}, index{v0}, dx{s1}, dz{s0}, x{s1}, b{s0};
    constexpr Int limit{v1};  // a height's limit, from the target's y

    ROUTINE(0x8010A200, 12) {
        frame.open();
        record = a0;
        step = record->cam_step();
        // The unsigned compare also turns away a negative step, so the table is read only at 0 to
        // 6.
        if (u32(step) >= step_count) goto tail;
        BLOCK(0x8010A230, 7);
        JUMP(orbit_steps[step])
        CASE(0x8010A24C, 15) {
            camera_cue = 0;
            // Key 5 is handed over directly below, so the stored index already names the next one.
            // The three later key steps then take keys 6, 7 and 8.
            record->cam_key_index() = first_key + 1;
            record->cam_step() += 1;
            record->cam_flags() |= script_started;
            CALL(resident_8006CBD0(record, camera_key_table[first_key]), 0x8010A288, 2);
            CALL(resident_8001D71C(call_8001D71C_a0), 0x8010A290, 3);
            record->cam_timer() = timer_60;
            goto run_ends;
        }
        CASE(0x8010A29C, 6) {
            // A clear bit ends the hold at once, whatever is left on the timer. With the bit set,
            // the 60 loaded at the start lets the 60th call through.
            if ((flags_800BE0E4 & bit_0x80) == 0) goto hold_over;
            BLOCK(0x8010A2B4, 7);
            {
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto run_ends;
            }
            BLOCK(0x8010A2D0, 1);
        hold_over:
            JOIN(0x8010A2D4, 5);
            progress_800BF9EB = 1;
            record->cam_step() += 1;
            goto run_ends;
        }
        CASE(0x8010A2E8, 5) {
            if (progress_800BFA57 != 1) goto run_ends;
            BLOCK(0x8010A2FC, 12);
            // The old index picks the key while the raised one is stored. It must be read before
            // the call, since v0 also carries the call's result.
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, camera_key_table[index]), 0x8010A32C, 3);
            goto next_step;
        }
        CASE(0x8010A338, 5) {
            if (progress_800BFA57 != 4) goto run_ends;
            BLOCK(0x8010A34C, 12);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            CALL(resident_8006CBD0(record, camera_key_table[index]), 0x8010A37C, 4);
            // The hold may have ended with any count left on the timer, so it is loaded again here
            // for the next step.
            record->cam_timer() = timer_60;
        next_step:
            BLOCK(0x8010A38C, 2);
            record->cam_step() += 1;
            goto run_ends;
        }
        CASE(0x8010A394, 7) {
            {
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto run_ends;
            }
            BLOCK(0x8010A3B0, 15);
            index = record->cam_key_index();
            record->cam_key_index() = index + 1;
            record->cam_step() += 1;
            CALL(resident_8006CBD0(record, camera_key_table[index]), 0x8010A3EC, 4);
            target = target_record_ptr;
            CALL(resident_8006CBA8(target->position()), 0x8010A3FC, 15);
            {
                const u16 point_z = u16(camera_point->z());
                // The 16-bit difference is taken back to signed, so a camera_point at a lower z
                // than the target gives a negative dz.
                dz = s16(point_z - u16(target->z()));
            }
            {
                const u16 point_x = u16(camera_point->x());
                dx = s16(point_x - u16(target->x()));
            }
            // dz is negated because the orbit step subtracts the sine term from the target's z.
            // With the same sign in both places, the first orbit frame puts camera_point back
            // about where it was measured.
            CALL(resident_atan2(-dz, dx), 0x8010A438, 10);
            // The mask keeps the angle within 0 to 4095, 4096 being a full turn. Bit 0x8000 can
            // therefore only appear when a later subtraction passes below 0.
            record->cam_orbit_angle() = v0 & 0xFFF;
            {
                const s32 dx_squared = mul(dx, dx);
                a0 = dx_squared + mul(dz, dz);
            }
            CALL(resident_isqrt(a0), 0x8010A460, 5);
            record->cam_orbit_distance() = v0;
            record->half_7C() = 0;
            record->half_7A() = 0;
            // Starting from 0 lets the orbit gather speed by 1 a frame instead of jumping to its
            // top speed.
            record->cam_orbit_speed() = 0;
            goto run_ends;
        }
        CASE(0x8010A474, 5) {
            // camera_point is placed from the angle and distance of the frame before.
            target = target_record_ptr;
            CALL(resident_cos(s16(record->cam_orbit_angle())), 0x8010A488, 9);
            {
                const s32 distance = record->cam_orbit_distance();
                // The cosine is scaled so that 4096 stands for 1: a distance of 800 with a cosine
                // of 2048 adds 400.
                x = u16(target->x()) + (mul(distance, v0) >> 12);
            }
            CALL(resident_sin(s16(record->cam_orbit_angle())), 0x8010A4AC, 16);
            camera_point->x() = x;
            {
                const s32 distance = record->cam_orbit_distance();
                camera_point->z() = u16(target->z()) - (mul(distance, v0) >> 12);
            }
            // The arrival bits are gathered anew each frame. A height held at its limit is moved
            // past it and sets its bit again, so the two need not arrive in the same frame.
            b = 0;
            if (s16(record->cam_orbit_angle()) < brake_below_angle) goto brake;
            BLOCK(0x8010A4EC, 9);
            {
                const s16 speed = s16(record->cam_orbit_speed() + 1);
                record->cam_orbit_speed() = speed;
                if (speed <= top_speed) goto close_in;
            }
            BLOCK(0x8010A510, 2);
            record->cam_orbit_speed() = top_speed;
            goto close_in;

        brake:
            BLOCK(0x8010A518, 9);
            {
                // Slowing from 16 to 4 takes 12 frames and turns 15 + 14 + ... + 4 = 114. An orbit
                // that starts braking at angle 128 is then at 14, and goes on by 4 a frame to 10,
                // 6, 2 and 0.
                const s16 speed = s16(record->cam_orbit_speed() - 1);
                record->cam_orbit_speed() = speed;
                if (speed >= least_speed) goto lower;
            }
            BLOCK(0x8010A53C, 1);
            record->cam_orbit_speed() = least_speed;
        lower:
            // Each height is moved first and then held to its limit, which is stored as the test formed it.
            JOIN(0x8010A540, 12);
            {
                const s16 height = s16(record->cam_height() - height_step);
                record->cam_height() = height;
                // The limit is formed from the target's present y, so it follows a target that
                // moves.
                limit = target->y() - height_limit;
                // Landing exactly on the limit does not count as arrival. With the target's y at
                // 0, a height of -196 becomes -200 and sets no bit; the next frame's -204 is put
                // back to -200 and sets it.
                if (height >= limit) goto move_point_y;
            }
            BLOCK(0x8010A570, 2);
            record->cam_height() = s16(limit);
            b = b | ArrivalBits::cam_height;
        move_point_y:
            BLOCK(0x8010A578, 12);
            {
                const s16 y = s16(camera_point->y() + point_y_step);
                camera_point->y() = y;
                limit = target->y() - point_y_limit;
                // This height approaches from the other side, so the test is reversed: with a
                // limit of -400, -392 is held and sets the bit, while -400 itself does not.
                if (limit >= y) goto close_in;
            }
            BLOCK(0x8010A5A8, 2);
            camera_point->y() = s16(limit);
            b = b | ArrivalBits::point_y;

        close_in:
            BLOCK(0x8010A5B0, 8);
            {
                const s32 before = record->cam_orbit_distance();
                // One speed drives both the closing in and the turn. It stays at 4 after the angle
                // has stopped at 0, so the distance can still shrink to 800. A distance that
                // starts below 800 is raised to it on the first frame.
                const s32 distance = before - record->cam_orbit_speed();
                record->cam_orbit_distance() = distance;
                if (distance >= distance_limit) goto turn;
            }
            BLOCK(0x8010A5D0, 1);
            record->cam_orbit_distance() = distance_limit;
        turn:
            JOIN(0x8010A5D4, 8);
            {
                const u16 before = record->cam_orbit_angle();
                const u16 angle = u16(before - record->cam_orbit_speed());
                record->cam_orbit_angle() = angle;
                // Passing below 0 wraps the unsigned angle: 2 - 4 gives 0xFFFE, whose top bit is
                // set, so the angle is held at 0 and the orbit stops turning there.
                if ((angle & 0x8000) == 0) goto check_arrival;
            }
            BLOCK(0x8010A5F4, 1);
            record->cam_orbit_angle() = 0;
        check_arrival:
            JOIN(0x8010A5F8, 2);
            if (b != ArrivalBits::both) goto run_ends;
            BLOCK(0x8010A600, 6);
            camera_cue = 1;
            record->cam_timer() = final_wait;
            goto run_ends;
        }
        CASE(0x8010A618, 7) {
            {
                const u16 left = u16(record->cam_timer() - 1);
                record->cam_timer() = left;
                if (left != 0) goto run_ends;
            }
            BLOCK(0x8010A634, 9);
            // This takes cam_step out of the table's range, so the two writes below are made once.
            record->cam_step() += 1;
            camera_wait_byte = 2;
            progress_800BF839 = progress_800BF839_value;
        }
        END_JUMP

    tail:
        JOIN(0x8010A658, 1);
    run_ends:
        JOIN(0x8010A65C, 2);
        CALL(resident_8006E3B0(record, record->point_38()), 0x8010A664, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::camera_scripts

BODY(stage_k, func_8010A200, stage_k::camera_scripts::play_orbit());
