// The camera beyond the stage's first stretches: a set-up on its first run, then by the main actor's zone a case
// that marks which side of the zone it is on, holds the view at a bound, or sets the camera on a target of its own.
#include "overlays/stage-e/camera/camera.h"

namespace stage_e::camera_steps {
namespace {

// Each run drops the steering bit and the side mark, then lets the zone's case put them back, so
// neither outlasts a zone that does not ask for it. Cases that steer copy the main actor's
// position, or a fixed point, into the camera's target, and most then move view_origin towards a
// point built in the stack frame. Those that move the view this way report arrival through v0 at
// the shared labels near the end. A nonzero code_61 has the last word on follow_flags there.
constexpr Table<u32> target_case_table{0x80108FBC};  // by zone, from the first zone that it serves
// Zones 0x1B to 0x4A are served: 0x1B gives table index 0 and 0x4A gives 0x2F, the last of the
// 0x30 entries.
constexpr u8 first_zone = 0x1B, zones = 0x30;
enum TargetStep : u8 { target_set_up, selecting };
constexpr u8 steered = 0x80, left_side = 2, right_side = 3, path_changing = 0x40;
constexpr s16 target_camera_distance = -0x802;
constexpr int target_speed = 0xE0, zone_music = 0x1F;

// Writes view_origin itself, so the view is at the point at once, where move_view_towards takes a
// speed.
void set_view(s32 x, s32 y, s32 z) {
    view_origin->x() = x;
    view_origin->y() = y;
    view_origin->z() = z;
}

/// The camera is to follow the main actor's position from the view that it is given next.
void take_over(Ptr<Camera> self, Ptr<MainActor> q) {
    // ORed in, so the other mode bits stay. select_target clears this bit on every run, so a case
    // that steers has to set it again each time.
    self->mode() |= steered;
    self->target()->x() = q->x();
    self->target()->y() = q->y();
    self->target()->z() = q->z();
}

void write_target(s32 slot, s32 x, s32 y, s32 z) {
    // The vector lies at sp + slot, the address handed to move_view_towards afterwards, so both
    // must use the same slot.
    const LocalRecord<Position> vector{slot};
    vector->x() = x;
    vector->y() = y;
    vector->z() = z;
}

/// The same for a target whose height follows the main actor's: the height is written last.
void write_target_below(s32 slot, s32 x, s32 y, s32 z) {
    const LocalRecord<Position> vector{slot};
    vector->x() = x;
    vector->z() = z;
    vector->y() = y;
}

/// A target whose view is set at once while the screen changes. Blocks 7, 14, 11, 2 from `first`, the one after the
/// gate test: RUN(first, first + 0x80, ...).
Answer aim_at_target(Ref<Camera> self, Ref<MainActor> q, s32 x, s32 y, s32 z, s32 slot) {
    SECTION(0x00) {
        // During a change of screen the view is put on the point first, so the move further down
        // starts at its goal instead of crossing over from the old view.
        if (transition_state) {
            BLOCK(0x00, 7);
            set_view(x, y, z);
        }
        JOIN(0x1C, 14);
        take_over(self, q);
        CALL(resident_8006E3F4(self, self->target()), 0x54, 11);
        write_target(slot, x, y, z);
        CALL(move_view_towards(view_origin, sp + slot, target_speed), 0x80, 2);
        return done();
    }
}

Answer select_target() {
    // The target vectors take slots 0x10 to 0x70, 0x10 apart, which fills the frame up to the
    // saved registers at 0x80. Another slot would need a larger frame.
    constexpr Frame frame{0x90, 0x80, s0, ra, s1};
    constexpr Ref<Camera> self{s0};
    constexpr Ref<MainActor> q{s1};
    constexpr Var<u8> step{v1};
    constexpr Int zone{v0};

    ROUTINE(0x8010AF6C, 13) {
        frame.open();
        self = a0;
        q = a1;
        {
            const u8 mode = self->mode();
            step = self->area_state();
            self->follow_flags() = 0;
            // Only bit 0x80, the steering bit, is dropped: a mode of 0x85 becomes 0x05.
            self->mode() = mode & 0x7F;
        }
        // Step 1 goes straight to the selection. Step 0 does the set-up and falls into the
        // selection on the same run, while 2 or more selects nothing and only reaches the code_61
        // test.
        if (step == selecting) goto selection;
        BLOCK(0x8010AFA0, 3);
        if (step >= 2) goto end_test;
        BLOCK(0x8010AFAC, 2);
        JOIN(0x8010AFB4, 6);
        camera_distance = target_camera_distance;
        ++self->area_state();
    selection:
        JOIN(0x8010AFCC, 6);
        zone = q->zone() - first_zone;
        // The unsigned comparison also refuses zones below the first: zone 0x1A gives -1, which
        // reads as 0xFFFFFFFF.
        if (u32(zone) >= zones) goto end_test;
        BLOCK(0x8010AFE4, 7);
        JUMP(target_case_table[u32(zone)])
        CASE(0x8010B000, 5) {
            // The mark is set only for x below 0x21E8; from there on follow_flags keeps the 0
            // stored at the start of the run.
            if (q->x() >= 0x21E8) goto end_test;
            BLOCK(0x8010B014, 2);
            self->follow_flags() = left_side;
            goto end_test;
        }
        CASE(0x8010B01C, 5) {
            if (q->x() < 0x2EB4) goto end_test;
            BLOCK(0x8010B030, 2);
            self->follow_flags() = right_side;
            goto end_test;
        }
        CASE(0x8010B038, 5) {
            // The last argument is this case's own stack slot, and the two addresses must span
            // 0x80, the length of aim_at_target's blocks.
            RUN(0x8010B04C, 0x8010B0CC, aim_at_target(self, q, 0x1FAF, -0x9FE, 0x40E6, 0x10));
            goto placed;
        }
        CASE(0x8010B0D4, 5) {
            RUN(0x8010B0E8, 0x8010B168, aim_at_target(self, q, 0x25A1, -0x99C, 0x40E6, 0x20));
            goto placed;
        }
        CASE(0x8010B170, 7) {
            // An upper bound: a z of 0x2F46 passes untouched, while 0x2F47 or more is put back to
            // 0x2F46 and reported as held.
            if (view_origin->z() < 0x2F47) goto end_test;
            BLOCK(0x8010B18C, 7);
            hold_bound(self);
            view_origin->z() = 0x2F46;
            goto end_test;
        }
        CASE(0x8010B1A8, 7) {
            // The matching lower bound: 0x2829 itself passes, and 0x2828 is raised to 0x2829.
            if (view_origin->z() >= 0x2829) goto end_test;
            BLOCK(0x8010B1C4, 7);
            hold_bound(self);
            view_origin->z() = 0x2829;
            goto end_test;
        }
        CASE(0x8010B1E0, 5) {
            RUN(0x8010B1F4, 0x8010B274, aim_at_target(self, q, 0x189A, -0x99C, 0x2904, 0x30));
            goto placed;
        }
        CASE(0x8010B27C, 20) {
            self->mode() |= steered;
            set_view(0x40E7, -0x963, 0x31DC);
            self->target()->x() = 0x3B54;
            self->target()->y() = -0x80C;
            self->target()->z() = 0x2C8F;
            // View and target are both fixed here, so there is nothing to move, and the case
            // leaves without storing an arrival.
            CALL(apply_camera(self, self->target()), 0x8010B2CC, 2);
            goto end_test;
        }
        CASE(0x8010B2D4, 5) {
            if (q->x() >= 0x259E) goto end_test;
            BLOCK(0x8010B2E8, 2);
            self->follow_flags() = right_side;
            goto end_test;
        }
        CASE(0x8010B2F0, 5) {
            if (transition_state) {
                BLOCK(0x8010B304, 7);
                set_view(0x2910, -0x9FE, 0x1A1B);
            }
            JOIN(0x8010B320, 14);
            v0 = self->mode();
            // Whatever comes in at this address must already have the camera's mode in v0, because
            // the next statement ORs the steering bit into v0 and stores it.
            ENTRY(0x8010B328, 12);
            self->mode() = v0 | steered;
            self->target()->x() = q->x();
            self->target()->y() = q->y();
            self->target()->z() = q->z();
            CALL(resident_8006E3F4(self, self->target()), 0x8010B358, 11);
            write_target(0x40, 0x2910, -0x9FE, 0x1A1B);
            CALL(move_view_towards(view_origin, sp + 0x40, target_speed), 0x8010B384, 2);
            goto placed;
        }
        CASE(0x8010B38C, 14) {
            take_over(self, q);
            CALL(resident_8006E3F4(self, self->target()), 0x8010B3C4, 12);
            // Only the height follows the main actor, staying 0x15A less than its y; x and z are
            // fixed.
            write_target_below(0x50, 0x36AE, u16(q->y()) - 0x15A, 0x1C8B);
            CALL(move_view_towards(view_origin, sp + 0x50, target_speed), 0x8010B3F4, 2);
            goto placed;
        }
        CASE(0x8010B3FC, 5) {
            if (transition_state) {
                BLOCK(0x8010B410, 7);
                set_view(0x36D5, -0x87B, 0x1EDB);
            }
            JOIN(0x8010B42C, 14);
            take_over(self, q);
            CALL(resident_8006E3F4(self, self->target()), 0x8010B464, 11);
            write_target(0x60, 0x36D5, -0x87B, 0x1EDB);
            CALL(move_view_towards(view_origin, sp + 0x60, target_speed), 0x8010B490, 2);
            goto placed;
        }
        ALSO(0x8010B42C);
        CASE(0x8010B498, 5) {
            if (transition_state) {
                BLOCK(0x8010B4AC, 7);
                // The height set here is fixed, but the target written below takes its height from
                // the main actor, so the view can still move in y after the change of screen.
                set_view(0x3977, -0xA88, 0x1DB7);
            }
            JOIN(0x8010B4C8, 14);
            take_over(self, q);
            CALL(resident_8006E3F4(self, self->target()), 0x8010B500, 12);
            write_target_below(0x70, 0x3977, u16(q->y()) - 0x21C, 0x1DB7);
            CALL(move_view_towards(view_origin, sp + 0x70, target_speed), 0x8010B530, 2);
            goto placed;
        }
        ALSO(0x8010B4C8);
        CASE(0x8010B538, 5) {
            if (q->x() < 0x4480) {
                BLOCK(0x8010B54C, 1);
                self->follow_flags() = right_side;
            }
            JOIN(0x8010B550, 3);
            // Reached on both sides of the x test, so the call is made on every run in this zone,
            // not just when the mark is set.
            CALL(resident_800782F0(1, zone_music), 0x8010B55C, 2);
            goto end_test;
        }
        CASE(0x8010B564, 5) {
            if (q->x() < 0x4971) goto end_test;
            BLOCK(0x8010B578, 2);
            self->follow_flags() = left_side;
            goto end_test;
        }
        CASE(0x8010B580, 21) {
            self->mode() |= steered;
            set_view(0x3768, -0x96A, 0x1F5E);
            self->target()->x() = q->x();
            self->target()->y() = q->y();
            self->target()->z() = q->z();
            CALL(resident_8006E3F4(self, self->target()), 0x8010B5D4, 1);
            // The view was set directly and no move is made, so this case loads the arrival value
            // itself and joins at the store.
            v0 = CameraArrived::fully;
            goto store_arrival;
        }
        ALSO(0x8010B5DC);
        END_JUMP
    placed:
        v0 = CameraArrived::fully;
    store_arrival:
        JOIN(0x8010B5D8, 1);
        // A plain store that replaces the whole arrival value, unlike hold_bound, which ORs its
        // bit in.
        self->arrived() = u8(v0);
    end_test:
        JOIN(0x8010B5DC, 4);
        v0 = path_changing;
        // Runs last for every case and overwrites the side mark: a follow_flags of 2 or 3 becomes
        // 0x40 while code_61 is nonzero.
        if (q->code_61()) {
            BLOCK(0x8010B5EC, 1);
            self->follow_flags() = path_changing;
        }
        JOIN(0x8010B5F0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::camera_steps

BODY(stage_e, func_8010AF6C, stage_e::camera_steps::select_target());
