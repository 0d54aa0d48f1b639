// The attached object's motion step: on arrival it stops, flashes its part when its speed was 0xF80 or more and
// records a progress bit for types 7 and 8; otherwise its speed ramps up, holds and brakes as the motion request says,
// and any speed left is handed to the travel step.
#include "game/stage_objects.h"
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

// Moves the attached object's speed through a small state machine, one case per call, and hands
// what speed is left to the travel step. An arrival request takes a separate path that zeroes the
// speed, can arm the flash and ends the call without travelling. Otherwise the stored motion state
// picks a case: the idle case also runs the flash and waits for a move request, and the later
// cases double, raise, hold and lower the speed. The order of the states matters, because several
// cases move on by adding 1 to the stored state.
enum Motion : u8 { idle, starting, doubling, accelerating, cruising, braking };
enum Flash : u8 { no_flash, flash_starting, flashing };
constexpr u32 motion_count = 6;

constexpr Table<u32> motion_blocks{0x80109D0C};
constexpr Routine travel_step{0x8012997C};

// 0xF80 is 3968, half of the cap 0x1F00 (7936), so an arrival arms the flash only at half the top
// speed or more.
constexpr s16 flash_speed = 0xF80, start_speed = 4, speed_cap = 0x1F00;
// With the flash base of 320 that set-up stores in modes 0 and 1, the part's flash value takes 320
// or 340 during a flash.
constexpr u16 flash_frames = 8, flash_offset = 20;
constexpr s32 arrival_call = 0x8B, resident_80040B48_a0 = 0xB;
constexpr u8 type_7 = 7, type_8 = 8;
constexpr u8 type_7_bit = 0x01, type_8_bit = 0x02;

Answer motion_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<AttachedObject> self{s0};
    // motion, flash and type share v1, and n and progress_byte share v0, so assigning one destroys
    // the others. Each has to be used up before the next is assigned.
    constexpr Int motion{v1}, flash{v1}, type{v1}, n{v0}, progress_byte{v0};

    ROUTINE(0x80129C70, 8) {
        frame.open();
        self = a0;
        if (self->motion_request() != arrived) goto run_motion;
        // ---- arrival ----
        BLOCK(0x80129C90, 5);
        if (self->travel_speed() < flash_speed) goto flash_chosen;
        BLOCK(0x80129CA4, 2);
        self->flash_state() = flash_starting;
    flash_chosen:
        JOIN(0x80129CAC, 4);
        // The call is made only when the speed is above one speed step: with a step of 512,
        // arriving at 512 skips it and 513 makes it. The test must stay ahead of the store that
        // zeroes the speed.
        if (s16(self->speed_step()) >= self->travel_speed()) goto stop;
        BLOCK(0x80129CBC, 4);
        CALL(resident_80074590(arrival_call, 0, 0), 0x80129CCC);
    stop:
        BLOCK(0x80129CCC, 7);
        self->travel_speed() = 0;
        // Without this the next call would take the arrival path again. The idle state set next is
        // the one whose case plays an armed flash.
        self->motion_request() = no_request;
        self->motion_state() = idle;
        type = self->type();
        if (type != type_7) goto type_8_test;
        BLOCK(0x80129CE8, 5);
        progress_byte = progress_800BF9FD;
        if (progress_byte & type_7_bit) goto leave;
        BLOCK(0x80129CFC, 3);
        progress_800BF9FD = progress_byte | type_7_bit;
        goto leave;
    type_8_test:
        BLOCK(0x80129D08, 3);
        if (type != type_8) goto leave;
        BLOCK(0x80129D14, 5);
        progress_byte = progress_800BF9FD;
        if (progress_byte & type_8_bit) goto leave;
        BLOCK(0x80129D28, 3);
        progress_800BF9FD = progress_byte | type_8_bit;
        goto leave;

        // ---- the motion states ----
    run_motion:
        BLOCK(0x80129D34, 5);
        motion = self->motion_state();
        // A state outside the table changes nothing, but a nonzero speed still reaches the travel
        // step.
        if (u32(motion) >= motion_count) goto travel;
        BLOCK(0x80129D48, 8);
        JUMP(motion_blocks[motion])
        CASE(0x80129D68, 4) {
            flash = self->flash_state();
            if (flash == flash_starting) goto start_flash;
            BLOCK(0x80129D78, 3);
            if (flash != flashing) goto flash_done;
            BLOCK(0x80129D84, 2);
            goto flash_frame;
        start_flash:
            BLOCK(0x80129D8C, 14);
            self->flash_state() = flashing;
            self->flash_counter() = flash_frames;
            // The step count is held in range before use: 0 becomes fewest_steps, and anything
            // above most_steps becomes most_steps.
            n = size_steps(self->part_record()->hang_length());
            if (n != 0) goto not_smallest;
            BLOCK(0x80129DC4, 2);
            n = fewest_steps;
            goto amplitude_chosen;
        not_smallest:
            BLOCK(0x80129DCC, 3);
            if (s32(n) < most_steps + 1) goto amplitude_chosen;
            BLOCK(0x80129DD8, 1);
            n = most_steps;
        amplitude_chosen:
            JOIN(0x80129DDC, 6);
            self->phase() = 0;
            self->amplitude() = amplitude_step * n;
            if (self->amplitude() == 0) goto flash_frame;
            BLOCK(0x80129DF4, 3);
            // A flash starts the swing one step below a ride start for the same hang length: 3
            // steps give 2 * amplitude_step here and 3 * amplitude_step there.
            self->amplitude() = self->amplitude() - amplitude_step;
        flash_frame:
            JOIN(0x80129E00, 14);
            {
                const u16 base = self->flash_base();
                // The lowest bit of the scratch word decides whether the offset is added on this
                // call.
                const u16 offset = flash_offset * (scratch_1F80017C & 1);
                self->part_record()->flash_value() = base + offset;
                // The call that starts the flash also passes through here, so a count of 8 covers
                // eight calls including that one. The eighth brings it to 0 and ends the flash.
                const u16 left = u16(self->flash_counter() - 1);
                self->flash_counter() = left;
                if (left != 0) goto flash_done;
            }
            BLOCK(0x80129E38, 1);
            self->flash_state() = no_flash;
        flash_done:
            JOIN(0x80129E3C, 4);
            if (self->motion_request() != move_request) goto travel;
            BLOCK(0x80129E4C, 6);
            // The last flash call can leave the offset in the part's value, so the base is put
            // back before the object starts to move.
            self->part_record()->flash_value() = self->flash_base();
            type = self->type();
            if (type != type_7) goto type_8_request;
            BLOCK(0x80129E64, 5);
            if (progress_800BF9FD & type_7_bit) goto start;
            BLOCK(0x80129E78, 6);
            CALL(resident_8005308C(), 0x80129E90, 2);
            // A zero answer keeps the state idle and the request in place, so the next call asks
            // again. Once arrival has recorded the type's bit, the question is skipped.
            if (v0 == 0) goto travel;
            BLOCK(0x80129E98, 2);
            CALL(resident_80042354(1, 1), 0x80129EA0, 2);
            CALL(resident_80040B48(resident_80040B48_a0), 0x80129EA8, 2);
            goto start;
        type_8_request:
            BLOCK(0x80129EB0, 3);
            if (type != type_8) goto start;
            BLOCK(0x80129EBC, 5);
            if (progress_800BF9FD & type_8_bit) goto start;
            BLOCK(0x80129ED0, 3);
            CALL(resident_8005308C(), 0x80129EDC, 2);
            if (v0 == 0) goto travel;
            BLOCK(0x80129EE4, 2);
            CALL(resident_80042354(1, 1), 0x80129EEC, 2);
            CALL(resident_80040B48(resident_80040B48_a0), 0x80129EF4);
        start:
            BLOCK(0x80129EF4, 6);
            // Only the state changes here. From rest the speed is still 0, so nothing travels
            // until the next call.
            self->motion_state() = self->motion_state() + 1;
            goto travel;
        }
        CASE(0x80129F0C, 5) {
            self->travel_speed() = start_speed;
            self->motion_state() = self->motion_state() + 1;
            // The starting case runs on into the doubling, so its first call already travels at 8,
            // not 4.
            JOIN(0x80129F20, 9);
            {
                // With a step of 512 the speeds are 8, 16, 32, 64, 128, 256 and 512. The seventh
                // call is no longer below the step and moves the state on.
                const s16 doubled = s16(2 * self->travel_speed());
                self->travel_speed() = doubled;
                if (doubled < s16(self->speed_step())) goto travel;
            }
            BLOCK(0x80129F44, 4);
            self->motion_state() = self->motion_state() + 1;
            goto travel;
        }
        // This is the address of the JOIN inside the case above: entering there doubles the speed
        // without resetting it to 4.
        ALSO(0x80129F20);
        CASE(0x80129F54, 7) {
            {
                const u16 speed_now = self->travel_speed();
                // From 512 with a step of 512, the calls give 1024, 1536 and so on to 7680. The
                // fifteenth would give 8192 and is cut to 7936.
                const s16 speed = s16(speed_now + self->speed_step());
                self->travel_speed() = speed;
                if (speed < speed_cap) goto request_test;
            }
            BLOCK(0x80129F70, 5);
            self->travel_speed() = speed_cap;
            self->motion_state() = self->motion_state() + 1;
        request_test:
            JOIN(0x80129F84, 4);
            // Tested after the cap, so a withdrawn request replaces the cruising state just stored
            // with braking.
            if (self->motion_request() != no_request) goto travel;
            BLOCK(0x80129F94, 4);
            self->motion_state() = braking;
            goto travel;
        }
        CASE(0x80129FA4, 3) {
            if (self->motion_request() != no_request) goto travel;
            BLOCK(0x80129FB0, 4);
            self->motion_state() = self->motion_state() + 1;
            goto travel;
        }
        CASE(0x80129FC0, 10) {
            {
                // Braking takes half a step per call: with 512 that is 256, so 7936 reaches 0 in
                // 31 calls.
                const s16 h = s16(self->speed_step()) / 2;
                const s16 speed = s16(u16(self->travel_speed()) - h);
                self->travel_speed() = speed;
                if (speed > 0) goto brake_request;
            }
            BLOCK(0x80129FE8, 2);
            self->travel_speed() = 0;
            self->motion_state() = idle;
        brake_request:
            JOIN(0x80129FF0, 4);
            // A new move request during braking goes straight back to accelerating, even when the
            // speed has just reached 0. It bypasses the idle case and its type 7 and 8 conditions.
            if (self->motion_request() != move_request) goto travel;
            BLOCK(0x8012A000, 3);
            self->motion_state() = accelerating;
        }
        END_JUMP
    travel:
        JOIN(0x8012A00C, 4);
        if (self->travel_speed() == 0) goto leave;
        BLOCK(0x8012A01C, 3);
        CALL(travel_step(self), 0x8012A028);
    leave:
        BLOCK(0x8012A028, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_80129C70, stage_e::attached_object::motion_step());
