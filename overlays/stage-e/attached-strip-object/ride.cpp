// The attached object's ride step: a trip starts when its rider flag or its call flag is set, and ends when that flag
// drops. A trip sets the motion request on the object and its three linked records; the motion step then moves the
// parts.
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

// Turns the rider flag and the call flag into ride states, and those into motion requests. In mode
// 3 the step only restarts the oscillation when the rider flag appears, and it leaves without
// running the motion step. In the other modes an idle object looks at the rider flag first and the
// call flag second, and in modes 0 and 1 a start sends a request to four records. The state then
// holds until the flag that began it drops, which withdraws the request. The motion step comes
// last, so it sees a request in the same call that made it.
enum RideState : u8 { idle, ridden, called };

constexpr Routine motion_step{0x80129C70};
constexpr u8 type_2 = 2, type_4 = 4;  // a ridden start records their bit in progress_800BFA06
constexpr u8 bit_0x02 = 0x02, bit_0x04 = 0x04;
constexpr u8 type_11 = 11,
             state_6 = 6;  // in mode 3 an object of type 11 or more takes state 6 at a ride start

/// The motion request and the travel direction, on the object and its three linked records.
void broadcast_request(Ref<AttachedObject> self, u8 direction) {
    // The three links are followed without a null test, so they must be in place before a trip can
    // start in mode 0 or 1. Request and direction are written as a pair so that all four records
    // agree.
    self->motion_request() = move_request;
    self->travel_direction() = direction;
    const Ptr<LinkedRecord> parent{word(self->parent())};
    parent->motion_request() = move_request;
    parent->travel_direction() = direction;
    const Ptr<LinkedRecord> partner{word(self->second_linked_record())};
    partner->motion_request() = move_request;
    partner->travel_direction() = direction;
    const Ptr<LinkedRecord> third_linked{word(self->third_linked())};
    third_linked->motion_request() = move_request;
    third_linked->travel_direction() = direction;
}

// The directions are left as they were; only the requests are cleared. A motion step that finds no
// request brakes from accelerating or cruising, so the object slows down instead of stopping at
// once.
void cancel_request(Ref<AttachedObject> self) {
    self->motion_request() = no_request;
    self->parent()->motion_request() = no_request;
    self->second_linked_record()->motion_request() = no_request;
    self->third_linked()->motion_request() = no_request;
}

Answer ride_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<AttachedObject> self{s0};
    // ride_state, mode and type share v1, so each is read from the object again after another has
    // used the register.
    constexpr Int ride_state{v1}, mode{v1}, type{v1}, n{v0};

    ROUTINE(0x8012A038, 9) {
        frame.open();
        self = a0;
        if (self->mode() != stand_alone) goto travelling;
        // ---- mode 3: no travel; a ride start restarts the oscillation ----
        BLOCK(0x8012A05C, 3);
        ride_state = self->ride_state();
        if (ride_state == idle) goto mode_3_start;
        BLOCK(0x8012A068, 3);
        if (ride_state != ridden) goto leave;
        BLOCK(0x8012A074, 3);
        // While the flag stays set nothing happens, so one ride restarts the oscillation once. The
        // flag has to drop and return for another restart.
        if (self->rider_flag() != 0) goto leave;
        BLOCK(0x8012A080, 2);
        self->ride_state() = idle;
        goto leave;
    mode_3_start:
        BLOCK(0x8012A088, 3);
        if (self->rider_flag() == 0) goto leave;
        BLOCK(0x8012A094, 9);
        self->ride_state() = ridden;
        n = size_steps(self->part_record()->hang_length());
        // The same limits apply as at a trip's start: 0 steps become fewest_steps and more than
        // most_steps become most_steps.
        if (n != 0) goto mode_3_not_smallest;
        BLOCK(0x8012A0B8, 2);
        n = fewest_steps;
        goto mode_3_restart;
    mode_3_not_smallest:
        BLOCK(0x8012A0C0, 3);
        if (s32(n) < most_steps + 1) goto mode_3_restart;
        BLOCK(0x8012A0CC, 1);
        n = most_steps;
    mode_3_restart:
        JOIN(0x8012A0D0, 6);
        self->phase() = 0;
        self->amplitude() = amplitude_step * n;
        CALL(resident_80074590(oscillation_call, 0, 0), 0x8012A0E8, 4);
        // Types below 11 keep their main state and only swing.
        if (u32(self->type()) < type_11) goto leave;
        BLOCK(0x8012A0F8, 3);
        self->main_state() = state_6;
        goto leave;

        // ---- modes other than 3: trips of the object and its linked records ----
    travelling:
        BLOCK(0x8012A104, 3);
        ride_state = self->ride_state();
        if (ride_state == ridden) goto riding;
        BLOCK(0x8012A110, 3);
        if (ride_state == called) goto on_call;
        BLOCK(0x8012A11C, 2);
        // A state other than the three known ones starts and ends nothing, but the motion step
        // still runs.
        if (ride_state != idle) goto move;
        BLOCK(0x8012A124, 3);
        // The rider flag wins when both flags are set, and the call flag is then not looked at.
        if (self->rider_flag() == 0) goto call_test;
        BLOCK(0x8012A130, 4);
        type = self->type();
        if (type != type_2) goto type_4_test;
        BLOCK(0x8012A140, 6);
        s1 = area_number.address;
        // The bit makes the call below a one-time event: it is set right after the call, and later
        // rides of this type skip both.
        if (progress_800BFA06 & bit_0x02) goto bit_recorded;
        BLOCK(0x8012A158, 16);
        CALL(resident_80042354(1, 1), 0x8012A198, 3);
        progress_800BFA06 = progress_800BFA06 | bit_0x02;
        goto bit_recorded;
    type_4_test:
        BLOCK(0x8012A1A4, 3);
        if (type != type_4) goto bit_recorded;
        BLOCK(0x8012A1B0, 3);
        // Type 4 records its bit only in mode 0; in the other modes it starts like any other type.
        if (self->mode() != mode_0) goto bit_recorded;
        BLOCK(0x8012A1BC, 3);
        s1 = area_number.address;
        if (progress_800BFA06 & bit_0x04) goto bit_recorded;
        BLOCK(0x8012A1C8, 3);
        CALL(resident_80042354(1, 1), 0x8012A1D4, 3);
        progress_800BFA06 = progress_800BFA06 | bit_0x04;
    bit_recorded:
        JOIN(0x8012A1E0, 11);
        // The state is idle on every path to this point, so adding 1 gives ridden.
        self->ride_state() = self->ride_state() + 1;
        n = size_steps(self->part_record()->hang_length());
        if (n != 0) goto not_smallest;
        BLOCK(0x8012A20C, 2);
        n = fewest_steps;
        goto restart;
    not_smallest:
        BLOCK(0x8012A214, 3);
        if (s32(n) < most_steps + 1) goto restart;
        BLOCK(0x8012A220, 1);
        n = most_steps;
    restart:
        JOIN(0x8012A224, 6);
        // Phase and amplitude are reset together, so the swing begins from phase 0 at its full
        // size for this hang length.
        self->phase() = 0;
        self->amplitude() = amplitude_step * n;
        mode = self->mode();
        if (mode == mode_0) goto ridden_mode_0;
        BLOCK(0x8012A23C, 3);
        // Mode 0 sends direction 0 and mode 1 direction 1. Any other mode only swings and sends no
        // request.
        if (mode != mode_1) goto call_80074590;
        BLOCK(0x8012A248, 15);
        broadcast_request(self, 1);
        goto call_80074590;
    ridden_mode_0:
        BLOCK(0x8012A284, 26);
        broadcast_request(self, 0);
    call_80074590:
        JOIN(0x8012A2EC, 5);
        CALL(resident_80074590(oscillation_call, 0, 0), 0x8012A300, 2);
        goto move;
    call_test:
        BLOCK(0x8012A308, 3);
        if (self->call_flag() == 0) goto move;
        BLOCK(0x8012A314, 4);
        // A called trip leaves phase and amplitude alone and makes no oscillation call. The state
        // becomes called even in modes that send no request.
        self->ride_state() = called;
        mode = self->mode();
        if (mode == mode_0) goto called_mode_0;
        BLOCK(0x8012A324, 3);
        if (mode != mode_1) goto move;
        BLOCK(0x8012A330, 15);
        broadcast_request(self, 1);
        goto move;
    called_mode_0:
        BLOCK(0x8012A36C, 15);
        broadcast_request(self, 0);
        goto move;
    riding:
        BLOCK(0x8012A3A8, 3);
        // The ride state stays ridden after the motion step has handled an arrival and cleared the
        // request. A new trip therefore needs the flag to drop first.
        if (self->rider_flag() != 0) goto move;
        BLOCK(0x8012A3B4, 2);
        self->ride_state() = idle;
        goto cancel;
    on_call:
        BLOCK(0x8012A3BC, 3);
        // Only the call flag is tested here, so a rider flag set during a called trip has no
        // effect until the call flag drops. The next call then finds the object idle and can start
        // a ridden trip.
        if (self->call_flag() != 0) goto move;
        BLOCK(0x8012A3C8, 1);
        self->ride_state() = idle;
    cancel:
        JOIN(0x8012A3CC, 4);
        // Only modes 0 and 1 send requests, so only they withdraw them.
        if (u32(self->mode()) >= mode_2) goto move;
        BLOCK(0x8012A3DC, 22);
        cancel_request(self);
    move:
        JOIN(0x8012A434, 3);
        // Every path outside mode 3 ends here, including those that changed nothing, because the
        // speed has to be advanced on each call.
        CALL(motion_step(self), 0x8012A440);
    leave:
        BLOCK(0x8012A440, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_8012A038, stage_e::attached_object::ride_step());
