// Two lifecycle-2 workers of set F: the link collapse, after which the object goes on without a link and returns to
// lifecycle 1, and the thrown-off flight, which ends when the object comes down onto something or its 80-frame counter
// runs out.
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

constexpr s32 collapse_effect = 36, collapse_effect_a2 = -50;
constexpr u8 kind_active_3 = 3;  // written to +0 on the collapse worker's first call; 1 at its end
constexpr u8 collapse_link_mark = 2;
// The linked value at which the collapse releases the record, and the base of the vertical offset while it collapses.
constexpr s16 collapsed_link_value = 64, collapse_step = 16;
// The launch call already counts as a flight call, so 80 means that the counter reaches 0 on the
// 80th call, that one included.
constexpr u16 flight_frames = 80;
// From -12288 in steps of 512 the vertical speed is 0 on the 24th call, 512 on the 25th and 12288
// on the 48th; the 49th would give 12800 and is held at 12288.
constexpr s16 launch_speed = 2560, launch_vertical_speed = -12288, vertical_speed_step = 512,
              largest_vertical_speed = 12288;
constexpr s32 end_sound = 27;

// Done once, after which the flight worker runs on into its first flight step in the same call, so
// the first speed used for a move is -11776 and not -12288.
void launch(Ptr<SetFObject> object) {
    object->flight_frame_counter() = flight_frames;
    object->flight_vertical_speed() = launch_vertical_speed;
    const u8 sub_state = object->sub_state();
    object->speed() = launch_speed;
    object->sub_state() = sub_state + 1;
}

/// The vertical speed + 512 and +0x58 - 512; true when the new vertical speed is past 12288.
bool fall_faster(Ptr<SetFObject> object) {
    // The sums are made in unsigned 16 bits and read back as signed: -12288 is held as 53248, and
    // 53248 + 512 = 53760 reads as -11776. The caller does the clamping; +0x58 goes on falling by
    // 512 a call even while the speed is held at its limit.
    const u16 half_58 = object->half_58();
    const u16 vertical = object->flight_vertical_speed();
    const u16 faster = vertical + vertical_speed_step;
    object->flight_vertical_speed() = faster;
    object->half_58() = u16(half_58 - vertical_speed_step);
    return s16(faster) > largest_vertical_speed;
}

// A four-step sequence on the sub-state: 0 starts the collapse, 1 shrinks the linked value, 2
// waits for the glow and 3 returns to lifecycle 1. Steps 1 to 3 advance the glow through
// phase_step; step 0 does not. Any other sub-state returns without a change.
Answer collapse_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Int sub_state_held{s1}, one{s2};
    constexpr Ref<LinkedRecord> link{v1};
    constexpr Int value{a0};

    ROUTINE(0x80121F54, 10) {
        frame.open();
        object = a0;
        // Kept in s1 so that it outlives the calls: the wait step compares the glow phase with it
        // after phase_step has run.
        sub_state_held = object->sub_state();
        one = 1;
        if (sub_state_held == 1) goto shrink;
        BLOCK(0x80121F7C, 2);
        if (sub_state_held == 0) goto start;
        BLOCK(0x80121F84, 3);
        if (sub_state_held == 2) goto wait_for_hold;
        BLOCK(0x80121F90, 3);
        if (sub_state_held == 3) goto back_to_active;
        BLOCK(0x80121F9C, 2);
        goto finish;

        // An effect and a sound, and glow phase 1 where the phase reads 0 or 3.
    start:
        BLOCK(0x80121FA4, 4);
        link = object->link();
        object->kind_active_byte() = kind_active_3;
        // With no record there is nothing to collapse: the state goes back to 0 for the dispatcher
        // to read on its next call, and the sub-state is not advanced.
        if (link != 0) goto collapse;
        BLOCK(0x80121FB4, 2);
        object->state() = 0;
        goto finish;
    collapse:
        BLOCK(0x80121FBC, 6);
        CALL(resident_8003116C(collapse_effect, object.get().address + 0x2C, collapse_effect_a2), 0x80121FD4, 5);
        object->link_mark() = collapse_link_mark;
        CALL(resident_8004130C(object, 0), 0x80121FE8, 7);
        object->sub_state() = object->sub_state() + 1;
        CALL(resident_80074590(sound_147, 0, 0), 0x80122004, 4);
        CALL(resident_80051B04(object->second_record(), value_12, value_45), 0x80122014, 6);
        {
            const u8 glow = object->glow_phase();
            object->glow_counter() = 0;
            // In any other glow phase the phase under way is kept, and its counter alone starts
            // again.
            if (glow != idle && glow != shrinking) goto finish;
        }
        BLOCK(0x8012202C, 3);
        object->glow_counter() = 0;
        object->glow_phase() = u8(one);
        goto finish;

        // The linked value shrinks by 16; at 64 or less, the record is released. Should the link have gone meanwhile,
        // the collapse ends without a record to write to.
    shrink:
        BLOCK(0x80122038, 3);
        link = object->link();
        if (link == 0) goto link_gone;
        BLOCK(0x80122044, 5);
        value = link->value() - collapse_step;
        // A value of 96 becomes 80 and the step repeats on the next call; 80 becomes 64, which is
        // not above 64, so the record is released.
        if (s16(value) > collapsed_link_value) goto shrunk;
        BLOCK(0x80122058, 2);
        // The record must be marked through the pointer before the object's own link is cleared
        // below.
        link->lifecycle_byte() = Life::release;
    link_gone:
        JOIN(0x80122060, 8);
        value = collapsed_link_value;
        {
            const u8 sub_state = object->sub_state();
            object->link() = 0;
            // Keeps the dispatcher from making a new record once the object is active again, and
            // turns the decision's choice of extending into running.
            object->no_link() = u8(one);
            object->link_mark() = 0;
            object->sub_state() = sub_state + 1;
        }
    shrunk:
        JOIN(0x80122080, 16);
        // Tests the local pointer, not the object's field, which may just have been cleared. On
        // the releasing call the record is therefore still written one last time, with the value
        // 64; a link that was already zero gets the object's own fields set instead.
        if (link == 0) {
            object->link_vertical_offset() = 0;
            object->link_value() = collapsed_link_value;
        } else {
            set_link_value(object, link, value, collapsed_link_value);
        }
        CALL(phase_step(object), 0x801220C0, 2);
        goto finish;

    wait_for_hold:
        BLOCK(0x801220C8, 2);
        CALL(phase_step(object), 0x801220D0, 3);
        // The held sub-state is 2 here, so this waits for glow phase 2. phase_step comes first, so
        // a phase it has just reached is seen in the same call.
        if (object->glow_phase() != u8(sub_state_held)) goto finish;
        BLOCK(0x801220DC, 5);
        object->sub_state() = object->sub_state() + 1;
        goto finish;

    back_to_active:
        BLOCK(0x801220F0, 3);
        CALL(phase_step(object), 0x801220FC, 6);
        // The direction and the hold counter are the same byte, so a value left here would delay
        // the first entry in lifecycle 1.
        object->flight_direction() = 0;  // which lifecycle 1 counts down as its hold counter
        object->kind_active_byte() = u8(one);
        object->lifecycle_byte() = u8(one);
        object->state() = 0;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
    finish:
        JOIN(0x80122114, 6);
        return frame.ret();
    }
}

// Sub-state 0 prepares and launches, then falls through to the flight step that sub-state 1
// repeats on later calls. The record is released before the launch, so none is carried along in
// flight.
Answer flight_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s1};
    constexpr Int x_step{s0};
    constexpr Var<u8> sub_state_6{v1};
    constexpr Ref<LinkedRecord> link{v1};

    ROUTINE(0x8012212C, 9) {
        frame.open();
        object = a0;
        sub_state_6 = object->sub_state();
        if (sub_state_6 == 0) goto launch_flight;
        BLOCK(0x80122150, 2);
        if (sub_state_6 == 1) goto flight;
        BLOCK(0x80122158, 2);
        goto finish;

    launch_flight:
        BLOCK(0x80122160, 7);
        object->half_BC() = fixed_one;
        object->half_BA() = fixed_one;
        object->half_B8() = fixed_one;
        CALL(resident_8004130C(object, 0), 0x8012217C, 4);
        CALL(resident_80051B04(object->second_record(), value_12, value_47), 0x8012218C, 6);
        // Read after the calls, because link shares v1 with the sub-state and a call may overwrite
        // that register.
        link = object->link();
        object->glow_counter() = 0;
        object->glow_phase() = growing;
        object->glow_counter() = 0;
        if (link == 0) goto launched;
        BLOCK(0x801221A4, 4);
        release_linked_record(object, link);
    launched:
        JOIN(0x801221B4, 9);
        launch(object);
    flight:
        JOIN(0x801221D8, 2);
        CALL(phase_step(object), 0x801221E0, 10);
        if (!fall_faster(object)) goto move;
        BLOCK(0x80122208, 2);
        object->flight_vertical_speed() = largest_vertical_speed;
    move:
        JOIN(0x80122210, 8);
        {
            const u8 direction = object->flight_direction();
            const s16 vertical = object->flight_vertical_speed();
            const s32 y = object->fine_y();
            // The speed is scaled by 256 into the fine position: -11776 moves it by -3014656.
            object->fine_y() = y + (s32(vertical) << 8);
            a0 = direction << 4;
        }
        CALL(resident_cos(a0), 0x80122230, 9);
        {
            const s32 x_product = mul(v0, object->speed());
            // The direction is read again for the sine because a0 need not survive the cosine
            // call; x_step waits in s0, which does.
            const u8 direction = object->flight_direction();
            x_step = x_product >> 4;
            a0 = direction << 4;
        }
        CALL(resident_sin(a0), 0x80122254, 13);
        {
            const s32 z_product = mul(v0, object->speed());
            object->fine_x() = object->fine_x() + x_step;
            // The sine part is subtracted from z while the cosine part is added to x. The decision
            // negates its z difference before the arctangent to match this sense of angle. A sine
            // of 4096 at speed 2560 gives 10485760 >> 4 = 655360.
            object->fine_z() = object->fine_z() - (z_product >> 4);
        }
        CALL(resident_80041AC0(object), 0x80122288, 3);
        // While the object rises or stands level the contact test is skipped, so whatever it
        // touches at the launch cannot end the flight.
        if (object->flight_vertical_speed() <= 0) goto count_down;
        BLOCK(0x80122294, 4);
        CALL(resident_800495DC(object, 0, 0), 0x801222A4, 2);
        if (v0 != 0) goto end_flight;
    count_down:
        BLOCK(0x801222AC, 7);
        {
            // A contact jumps past this and leaves the counter as it is; without contact, the call
            // that brings it to 0 ends the flight in the same way.
            const u16 left = u16(object->flight_frame_counter() - 1);
            object->flight_frame_counter() = left;
            if (left != 0) goto finish;
        }
    end_flight:
        BLOCK(0x801222C8, 4);
        CALL(resident_80074590(end_sound, 0, 0), 0x801222D8, 2);
        CALL(resident_800315D4(object.get().address + 0x2C), 0x801222E0, 2);
        object->lifecycle_byte() = Lifecycle::hand_off;
    finish:
        JOIN(0x801222E8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_80121F54, stage_e::set_f::collapse_worker_body());
BODY(stage_e, func_8012212C, stage_e::set_f::flight_worker_body());
