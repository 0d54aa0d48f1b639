// The main actor's limits at the end of every frame: the floor of the room that it is in, the stage's bounds in x
// and z, and the exits, the state change and the lift that its surface and position call for.
#include "game/contact_steps.h"
#include "game/game.h"

namespace stage_e::bounds {
namespace {

struct SurfaceRequest {
    enum : u16 { pending = 0x8000, kind = 0x0F00, exit_kind = 0x0700 };
};

constexpr u8 deep_room = 2, clamped_room = 5, landed = 0x80;
constexpr s16 clamped_room_least_x = 0x19DF, deep_room_z = 0x41E6;
constexpr int deep_room_drop = 0x28;

constexpr u8 last_lift_section = 0x0F;  // area_section from here on: no trigger
constexpr s16 trigger_least_y = -0x8FB, lift_least_y = -0x1A8F, lift_x = 0x28B5, lift_width = 0x4B5;
constexpr int lift_height = 0x20;
constexpr u16 lift_status = 0x20;  // in MainActor::status
constexpr u8 exit_gate = 2, screen_change = 2, exit_by_code = 3, exit_by_bound = 1;
constexpr u8 changed_flags = 3, changed_main_state = 2, changed_state = 5;

constexpr s16 least_x = 0x2BC, far_z = 0x4E20, far_z_least_y = -0x12BF;
constexpr u8 bounded_zone = 0x10, far_exit_last_stage = 2;
constexpr s16 zone_least_z = 0x3CBE, zone_exit_least_y = -0x1855;
constexpr u16 least_x_exit = 7, far_z_exit = 0x300, zone_exit = 0x200;
constexpr u8 beside_exit = 1, far_exit = 2;  // values of transition_byte

constexpr Table<u32> exit_code_table{0x80109090};  // by zone, from the second

struct BoundedActor : MainActor {
    FIELD(u8, lift_allowed, 0x179)
};

/// The exit that a bound leads to, with the screen change that it starts.
void request_bound_exit(s32 style, s32 code) {
    transition_byte = style;
    object_gate_byte = exit_gate;
    transition_state = screen_change;
    boundary_request = exit_by_bound;
    boundary_request_code = code;
}

/// Leaf: picks the exit code by the actor's zone through a table, and requests that exit.
Answer request_zone_exit() {
    constexpr Ref<BoundedActor> self{a0};
    constexpr Int index{v0}, code{v1};

    ROUTINE(0x8010C6EC, 6) {
        index = self->zone() - 2;
        if (u32(index) > 0x16) goto plain_exit;
        BLOCK(0x8010C704, 7);
        JUMP(exit_code_table[u32(index)])
        CASE(0x8010C720, 5) {
            if (self->x() <= 0x23D5) {
                BLOCK(0x8010C734, 2);
                code = 0x111;
            } else {
                BLOCK(0x8010C73C, 2);
                code = 0x112;
            }
            goto request;
        }
        CASE(0x8010C744, 3) {
            code = 0x11A;
            goto request;
        }
        CASE(0x8010C750, 5) {
            if (self->x() <= 0x428F) {
                BLOCK(0x8010C764, 2);
                code = 0x114;
            } else {
                BLOCK(0x8010C76C, 2);
                code = 0x115;
            }
            goto request;
        }
        ALSO(0x8010C774);
        CASE(0x8010C780, 3) {
            code = 0x10F;
            goto request;
        }
        CASE(0x8010C78C, 2) {
            code = 0x110;
            goto request;
        }
        END_JUMP
    plain_exit:
        BLOCK(0x8010C774, 3);
        code = 0x113;
        goto request;
    request:
        JOIN(0x8010C794, 10);
        boundary_request_code = code;
        object_gate_byte = exit_gate;
        transition_state = screen_change;
        boundary_request = exit_by_code;
        return ret();
    }
}

/// Gated tests on the actor: the surface's exit requests, the state change to state 3, and the lift of y by 0x20.
Answer check_surface() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<BoundedActor> self{a0};
    constexpr Var<u16> request{v1};
    constexpr Var<s16> height{v1};  // on the way to the lift, read once for the test and the lift

    ROUTINE(0x8010C7BC, 8) {
        frame.open();
        if (progress_800BF80D) goto finish;
        BLOCK(0x8010C7DC, 6);
        if (area_section >= last_lift_section) goto finish;
        BLOCK(0x8010C7F4, 5);
        request = self->surface_flags();
        if (!(area_bits & area_1_bit)) goto before_change;
        BLOCK(0x8010C808, 4);
        if (boundary_request) goto finish;
        BLOCK(0x8010C818, 5);
        if (!(request & SurfaceRequest::pending)) goto unrequested;
        BLOCK(0x8010C82C, 3);
        if ((request & SurfaceRequest::kind) != SurfaceRequest::exit_kind) goto finish;
        BLOCK(0x8010C838, 4);
        if (self->contact_code() == 1) goto zone_exit;
        BLOCK(0x8010C848, 2);
        goto change_state;
    unrequested:
        BLOCK(0x8010C850, 5);
        if (self->y() < trigger_least_y) goto finish;
    zone_exit:
        BLOCK(0x8010C864, 2);
        CALL(Routine{0x8010C6EC}(self), 0x8010C86C, 2);
        goto finish;
    before_change:
        BLOCK(0x8010C874, 5);
        if (!(request & SurfaceRequest::pending)) goto lift;
        BLOCK(0x8010C888, 3);
        if ((request & SurfaceRequest::kind) != SurfaceRequest::exit_kind) goto finish;
    change_state:
        BLOCK(0x8010C894, 1);
        self->flags() = changed_flags;
        JOIN(0x8010C898, 7);
        self->main_state() = changed_main_state;
        self->state() = changed_state;
        self->sub_state() = 0;
        self->step() = 0;
        goto finish;
    lift:
        BLOCK(0x8010C8B4, 4);
        if (progress_800BF8BE == progress_done) goto finish;
        BLOCK(0x8010C8C4, 5);
        if (!(self->status() & lift_status)) goto finish;
        BLOCK(0x8010C8D8, 5);
        height = self->y();
        if (height < lift_least_y) goto finish;
        BLOCK(0x8010C8EC, 6);
        if (u32(u16(self->x()) - lift_x) >= lift_width) goto finish;
        BLOCK(0x8010C904, 4);
        if (!self->lift_allowed()) goto finish;
        BLOCK(0x8010C914, 1);
        self->y() = u16(height) + lift_height;
    finish:
        JOIN(0x8010C918, 4);
        return frame.ret();
    }
}

/// Nonzero while something holds the actor: its own +0x17B, progress_800BF80D or boundary_request.
s32 held(Ptr<BoundedActor> self) {
    const s32 own = self->busy();
    const s32 events = progress_800BF80D;
    return own | events | boundary_request;
}

/// The stage's bounds in x and z, some of which are exits.
Answer keep_in_bounds() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<BoundedActor> self{a2};
    constexpr Int hold{a3};

    ROUTINE(0x8010C2EC, 14) {
        frame.open();
        self = a0;
        hold = held(self);
        if (self->x() >= least_x) goto inside_x;
        BLOCK(0x8010C324, 2);
        if (hold) goto clamp_x;
        BLOCK(0x8010C32C, 5);
        if (!progress_800BF873) goto least_x_exit_test;
    clamp_x:
        BLOCK(0x8010C340, 2);
        self->x() = least_x;
        goto finish;
    least_x_exit_test:
        BLOCK(0x8010C348, 4);
        if (entry_flag) goto finish;
        BLOCK(0x8010C358, 10);
        request_bound_exit(beside_exit, least_x_exit);
        goto finish;
    inside_x:
        BLOCK(0x8010C380, 5);
        if (self->y() < far_z_least_y) goto zone_bound;
        BLOCK(0x8010C394, 5);
        if (self->z() <= far_z) goto zone_bound;
        BLOCK(0x8010C3A8, 2);
        if (hold) goto finish;
        BLOCK(0x8010C3B0, 5);
        if (sequence_selector > far_exit_last_stage) goto finish;
        BLOCK(0x8010C3C4, 4);
        if (!entry_flag) goto finish;
        BLOCK(0x8010C3D4, 10);
        request_bound_exit(far_exit, far_z_exit);
        goto finish;
    zone_bound:
        BLOCK(0x8010C3FC, 4);
        if (self->zone() != bounded_zone) goto finish;
        BLOCK(0x8010C40C, 5);
        if (self->z() < zone_least_z) goto finish;
        BLOCK(0x8010C420, 4);
        if (progress_800BF873) goto clamp_z;
        BLOCK(0x8010C430, 5);
        if (self->y() < zone_exit_least_y) goto clamp_z;
        BLOCK(0x8010C444, 2);
        if (hold) goto clamp_z;
        BLOCK(0x8010C44C, 12);
        request_bound_exit(beside_exit, zone_exit);
    clamp_z:
        JOIN(0x8010C47C, 3);
        self->z() = zone_least_z;
        CALL(resident_80054198(self), 0x8010C488);
    finish:
        BLOCK(0x8010C488, 4);
        return frame.ret();
    }
}

/// The last phase of every frame: in a room, its floor and its own limits; outside, the surface checks; and then
/// the stage's bounds.
Answer closing_phase() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<BoundedActor> self{s0};
    constexpr Int limit{a1};
    constexpr Var<u8> room{v1};
    constexpr Var<s16> foot{v0};  // read once for the test and the store

    ROUTINE(0x8010C928, 9) {
        frame.open();
        self = a0;
        if (!entry_flag) goto outside;
        BLOCK(0x8010C94C, 5);
        limit = u16(start_point_y);
        room = entry_byte;
        if (room == deep_room) goto deep;
        BLOCK(0x8010C960, 5);
        if (room != clamped_room) goto floor;
        BLOCK(0x8010C974, 2);
        if (self->x() >= clamped_room_least_x) goto floor;
        BLOCK(0x8010C97C, 2);
        self->x() = clamped_room_least_x;
        goto floor;
    deep:
        BLOCK(0x8010C984, 5);
        if (self->z() <= deep_room_z) goto floor;
        BLOCK(0x8010C998, 1);
        limit = limit + deep_room_drop;
    floor:
        JOIN(0x8010C99C, 5);
        if (self->vertical_motion() & 1) goto bounds;
        BLOCK(0x8010C9B0, 8);
        foot = self->height_62();
        if (self->y() < s16(limit) - foot) goto bounds;
        BLOCK(0x8010C9D0, 3);
        self->y() = limit - u16(foot);
        CALL(report_landing(self, limit), 0x8010C9DC, 5);
        self->contact() |= landed;
        goto bounds;
    outside:
        BLOCK(0x8010C9F0, 5);
        if (object_gate_byte) goto bounds;
        BLOCK(0x8010CA04, 2);
        CALL(Routine{0x8010C7BC}(self), 0x8010CA0C);
    bounds:
        BLOCK(0x8010CA0C, 2);
        CALL(Routine{0x8010C2EC}(self), 0x8010CA14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::bounds

BODY(stage_e, func_8010C2EC, stage_e::bounds::keep_in_bounds());
BODY(stage_e, func_8010C6EC, stage_e::bounds::request_zone_exit());
BODY(stage_e, func_8010C7BC, stage_e::bounds::check_surface());
BODY(stage_e, func_8010C928, stage_e::bounds::closing_phase());
