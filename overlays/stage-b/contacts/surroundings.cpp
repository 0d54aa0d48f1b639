// What closes the contact pass: the limits of a room, or in the open the ground's triggers.
#include "game/stage_objects.h"
#include "game/transform.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

// ---- in a room ----

enum Room { gallery, walled_room };  // every other room has only its floor

// The view's z is held between the first two values. The y axis grows downward here, so
// wall_foot_y is a height and the wall counts only for a y below -11820.
constexpr int least_view_z = 8512, greatest_view_z = 9556, wall_foot_y = -11820, wall_z = 13690;
constexpr int on_room_floor = 0x80;  // in the contact byte

constexpr Ref<MainActor> visitor{s0};
constexpr Int floor_y{a1};

// Leaves its threshold in floor_y for stand_on_floor, so it must run first. With start_point_y at
// -100 and height_62 at 50, floor_y is -150: a y of -150 or -140 has reached the floor, -160 has
// not.
bool reaches_floor() {
    floor_y = start_point_y - visitor->height_62();
    return visitor->y() >= floor_y;
}

Answer stand_on_floor() {
    SECTION(0) {
        BLOCK(0x00, 3);
        // Stored before the call, because floor_y lives in a1, an argument register that a call
        // need not preserve.
        visitor->y() = floor_y;
        CALL(report_landing(visitor), 0x0C, 4);
        visitor->contact() |= on_room_floor;
        return done();
    }
}

// Clamps the view's z and marks the horizontal move as arrived whenever a bound is met. A z of
// 8000 becomes 8512 and 9556 stays but is marked; 9000 returns early with nothing written.
Answer limit_view() {
    constexpr Int z{v1}, arrived{v0};

    SECTION(0x8010AEE8) {
        BLOCK(0x8010AEE8, 7);
        z = view_origin->z();
        if (z <= least_view_z) {
            BLOCK(0x8010AF04, 3);
            z = least_view_z;
        } else {
            BLOCK(0x8010AF10, 2);
            if (z < greatest_view_z) return done();
            BLOCK(0x8010AF18, 1);
            z = greatest_view_z;
        }
        JOIN(0x8010AF1C, 4);
        arrived = camera->arrived();  // read before the bound is stored
        view_origin->z() = z;
        camera->arrived() = arrived | CameraArrived::horizontally;
        return done();
    }
}

// entry_byte picks the limits. The gallery bounds only the view and leaves the visitor alone, the
// walled room has floor and wall, and other values get the floor.
Answer keep_within_room() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int room{v1};

    STORES(0x8010AEAC, 0x8010AEC0, 0x8010AF1C, 0x8010AF28, 0x8010AF6C, 0x8010AF7C, 0x8010AFC0, 0x8010B000, 0x8010B010);
    ROUTINE(0x8010AEA8, 11) {
        frame.open();
        visitor = a0;
        room = entry_byte;
        if (room == gallery) {
            RUN(0x8010AEE8, 0x8010AF1C, limit_view());
        } else IF (AT(0x8010AED4, 3, room == walled_room)) {
            // The floor is skipped while the visitor rises, since a rise starting at floor level
            // would otherwise be snapped back.
            IF (AT(0x8010AF2C, 5, !is_rising(visitor))) {
                IF (AT(0x8010AF40, 9, reaches_floor())) RUN(0x8010AF64, 0x8010AF70, stand_on_floor());
                JOIN(0x8010AF80, 1);
            }
            JOIN(0x8010AF84, 4);
            // Tested whether or not the visitor is rising, with the y that the floor step may just
            // have changed. At y -12000 a z of 13700 becomes 13690; at y -11820 it stays.
            IF (!object_gate_byte, AND(0x8010AF94, 5, visitor->y() < wall_foot_y),
                AND(0x8010AFA8, 5, visitor->z() > wall_z)) {
                BLOCK(0x8010AFBC, 2);
                visitor->z() = wall_z;
            }
        } else {
            BLOCK(0x8010AEE0, 2);
            IF (AT(0x8010AFC4, 5, !is_rising(visitor)), AND(0x8010AFD8, 8, reaches_floor()))
                RUN(0x8010AFF8, 0x8010B004, stand_on_floor());
        }
        JOIN(0x8010B014, 4);
        return frame.ret();
    }
}

// ---- in the open ----

constexpr int surface_kind_mask = 0x0F00, pit_surface = 0x0700, trigger_flag = 0x8000;  // in surface_flags
constexpr int section_with_exits = 7, first_pit_destination = 0x408, other_pit_destination = 0x402;
constexpr int falling_out = 5, first_exposed_zone = 39, exposed_status = 0x0060;

// Looks at bits 8 to 11 alone, so 0x1700 and 0x8700 are both pits.
bool is_pit(s32 surface) { return (surface & surface_kind_mask) == pit_surface; }

/// In this section the pits lead to another area.
Answer leave_through_pit(Var<u16> surface) {
    constexpr Int pit_number{s0};

    SECTION(0x8010B070) {
        BLOCK(0x8010B070, 10);
        object_gate_byte = object_gate_2;
        transition_state = 2;
        // The top four bits, 0 to 15: 0x1700 gives 1 and destination 0x408, 0x2700 gives 2 and
        // 0x402. It is kept in s0, which survives the call below.
        pit_number = surface >> 12;
        boundary_request = 3;
        CALL(resident_8005082C(0, 0, 0), 0x8010B098, 3);
        if (pit_number == 1) {
            BLOCK(0x8010B0A4, 3);
            boundary_request_code = first_pit_destination;
        } else {
            BLOCK(0x8010B0B0, 2);
            boundary_request_code = other_pit_destination;
        }
        return done();
    }
}

// The flags are assigned, not merged, so other bits are dropped. Clearing surface_flags removes
// the trigger flag, so the same value cannot start the fall twice.
void fall_into_pit(Ptr<MainActor> player) {
    player->flags() = ActorFlag::active | ActorFlag::dealt_with;
    player->main_state() = Life::state_2;
    player->surface_flags() = 0;
    enter_state(player, falling_out);
}

// At most one of the three cases runs. In section 7 the later two are never tried, even when the
// surface is no pit.
Answer check_ground_triggers() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<MainActor> player{a0};
    constexpr Var<u16> surface{a0};

    STORES(0x8010B02C, 0x8010B034, 0x8010B038, 0x8010B074, 0x8010B078, 0x8010B094, 0x8010B0AC, 0x8010B0B4, 0x8010B0CC,
           0x8010B0E4, 0x8010B0EC, 0x8010B0F4, 0x8010B0F8, 0x8010B0FC, 0x8010B104, 0x8010B150);
    ROUTINE(0x8010B024, 10) {
        frame.open();
        s1 = progress_flags;
        if (events_held) goto finish;
        IF (AT(0x8010B04C, 4, area_section == section_with_exits)) {
            BLOCK(0x8010B05C, 5);
            // surface and player share a0, so the player can't be reached through it after this
            // load.
            surface = player->surface_flags();
            if (is_pit(surface)) RUN(0x8010B070, 0x8010B0B0, leave_through_pit(surface));
        } else IF (AT(0x8010B0B8, 5, player->surface_flags() & trigger_flag)) {
            BLOCK(0x8010B0CC, 6);
            // Cleared for every surface with the trigger flag, before the pit test: 0x8300 does
            // only this, while 0x8700 goes on to the fall.
            state_6_request_allowed = 0;
            if (!is_pit(player->surface_flags())) goto finish;
            BLOCK(0x8010B0E4, 9);
            fall_into_pit(player);
        } else IF (AT(0x8010B108, 4, player->code_16A() != Footing::code_6),
                   AND(0x8010B118, 5, player->status() & exposed_status), AND(0x8010B12C, 4, !player->byte_78()),
                   AND(0x8010B13C, 5, player->zone() >= first_exposed_zone)) {
            BLOCK(0x8010B150, 1);
            progress_800BF819 = 4;
        }
    finish:
        JOIN(0x8010B154, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010AEA8, contacts::keep_within_room());
BODY(stage_b, func_8010B024, contacts::check_ground_triggers());
