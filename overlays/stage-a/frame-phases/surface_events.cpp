// What the ground does to the main actor: surfaces that it sinks into or that hurt it, and three fixed bump points.
#include "game/main_actor_contact.h"
#include "game/point_range.h"
#include "game/stage-a/routines.h"

namespace {

// The three signed halfwords fill the six bytes without padding, so size and the offsets must keep
// matching the table that bump_points walks.
struct BumpPoint : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// Of MainActor::surface_flags.
enum Surface { has_event = 0x8000, kind_mask = 0x0F00, sinking = 0x0100, also_sinking = 0x0200, harmful = 0x0700 };

/// The main actor's states while it runs.
enum RunningState {
    // hanging, carrying, riding_afloat and surfacing are only compared in this phase; floating and
    // floating_with_load are only written.
    hanging = 3,
    carrying = 6,
    floating = 29,
    riding_afloat = 42,
    surfacing = 44,
    floating_with_load = 50,
};
// Compared with a strict less-than, so states 0 and 1 qualify.
constexpr int ground_states = 2;  // the first so many

/// Its states once it is struck.
enum StruckState { sunk = 4, hurt_by_ground = 5 };

constexpr int lifting_action = 4;
constexpr int direction_held = 2, direction_side = 1;  // in steering

constexpr Array<BumpPoint> bump_points{0x801418BC};
// The two 3s are separate limits: one bounds the index into bump_points, the other admits zones 0
// to 2.
constexpr int bump_point_count = 3, bump_zones = 3;
constexpr PointMargins bump_margins{.reach = 40, .top = 80, .span = 80};

// The entry address of bump_points_check, through which surface_events calls it.
constexpr Routine check_bump_points{0x8010B1E8};

// set_afloat and is_open_to_events take no actor argument, so s0 must hold the actor before either
// section runs. bump_points_check uses s0 as its cursor, which is why its frame lists s0 as well.
constexpr Ref<MainActor> self{s0};

/// Knocks the actor back from the first point in range, if it is moving up.
Answer bump_points_check() {
    constexpr Frame frame{40, 16, s2, ra, s4, s3, s1, s0};
    constexpr Ref<MainActor> player{s2};
    constexpr Cursor<BumpPoint> point{s0};
    // accepted and direction are both v0, so each has to be used before the next call replaces it.
    constexpr Int index{s4}, dx{s3}, dz{s1}, accepted{v0}, direction{v0};

    STORES(0x8010B1EC, 0x8010B1F4, 0x8010B1F8, 0x8010B1FC, 0x8010B200, 0x8010B204, 0x8010B2E0);
    ROUTINE(0x8010B1E8, 13) {
        frame.open();
        player = a0;
        index = 0;
        if (player->zone() >= bump_zones) goto finish;
        BLOCK(0x8010B21C, 2);
        point = bump_points;
        for (;;) {
            JOIN(0x8010B224, 18);
            // Besides its verdict, the test leaves dx and dz for measure_direction. The first
            // point that passes ends the search: if a later check then fails, the remaining points
            // are not tried.
            RUN(0x8010B26C, 0x8010B284, section::test_point_in_range(player, point, bump_margins, dx, dz));
            if (passed()) break;
            BLOCK(0x8010B2F8, 4);
            ++point;
            if (++index >= bump_point_count) goto finish;
        }
        BLOCK(0x8010B2B4, 4);
        // Zero counts as not moving up: -1 goes on, 0 leaves.
        if (player->vertical_speed() >= 0) goto finish;
        BLOCK(0x8010B2C4, 2);
        CALL(resident_80023290(player), 0x8010B2CC, 2);
        if (!accepted) goto finish;
        BLOCK(0x8010B2D4, 2);
        CALL(measure_direction(dx, dz), 0x8010B2DC, 5);
        player->event() = to_byte_angle(direction);
        CALL(resident_80022C0C(player, 1), 0x8010B2F0, 2);
    finish:
        BLOCK(0x8010B308, 8);
        return frame.ret();
    }
}

/// Finds the level of the surface, and sets the actor afloat in the manner that suits its state.
Answer set_afloat(Routine probe, u32 last_count) {
    constexpr Int found{v0}, state{v1}, acting{v0};

    SECTION(0x8010B450) {
        // A probe that answers 0 only leaves ground_level as it was; the state changes below still
        // take place.
        CALL(probe(self, self->y()), 0x8010B450, 2);
        if (found) {
            BLOCK(0x8010B458, 3);
            ground_level = ground_height;
        }
        JOIN(0x8010B464, 5);
        if (!object_gate_byte) {
            BLOCK(0x8010B478, 1);
            self->main_state() = Life::running;
        }
        JOIN(0x8010B47C, 4);
        // This early return also skips the tail, so step, vertical_speed and jump_phase keep their
        // values. state stays in v1 for the hanging test below.
        if ((state = self->state()) == riding_afloat) {
            BLOCK(0x8010B48C, 2);
            self->flag_181() = true;
            return done();
        }
        // Both conditions are needed. A hanging actor with byte_78 at 0 takes the other branch and
        // ends up in state floating.
        IF (AT(0x8010B494, 4, self->byte_78()), AND(0x8010B4A4, 2, state == hanging)) {
            BLOCK(0x8010B4AC, 3);
            self->contact() = true;
            self->flag_181() = true;
        } else {
            BLOCK(0x8010B4B8, 4);
            if (self->contact_mode() == 1) {
                BLOCK(0x8010B4C8, 1);
                self->contact_mode() = 0;
            }
            JOIN(0x8010B4CC, 4);
            if (self->state() == carrying) {
                BLOCK(0x8010B4DC, 7);
                self->state() = floating_with_load;
                // Keeps bit 0, sets bit 1 and drops the rest: 5 becomes 3, and 4 becomes 2. Unlike
                // the branch below, this one leaves sub_state alone.
                self->steering() = (self->steering() & direction_side) | direction_held;
            } else {
                BLOCK(0x8010B4F8, 2);
                self->state() = floating;
                self->sub_state() = 0;
            }
        }
        JOIN(0x8010B500, 4);
        acting = self->byte_146();
        self->step() = 0;  // in the delay slot of the action's test
        // The speed survives only when byte_146 is 0 and jump_phase is nonzero. jump_phase is
        // cleared after this test because the test depends on its old value.
        IF (acting, OR(0x8010B510, 4, !self->jump_phase())) {
            BLOCK(0x8010B520, 1);
            self->vertical_speed() = 0;
        }
        JOIN(0x8010B524, last_count);
        self->jump_phase() = 0;
        return done();
    }
}

/// `greyed` holds the grey-out flag, read before the frame was opened.
Answer is_open_to_events(Int greyed) {
    SECTION(0x8010B34C) {
        if (greyed) return done(false);
        BLOCK(0x8010B34C, 6);
        s1 = Life::state_2, s2 = progress_flags;
        // An equality test, not a bit test: flags that hold active together with dealt_with are
        // not refused here.
        IF (events_held, OR(0x8010B364, 4, self->flags() == ActorFlag::dealt_with)) return done(false);
        // Reads as A or (B and C). With flag_181 clear, any state passes; with it set, the actor
        // must be running and in state 0 or 1, so state 29 is refused.
        IF (AT(0x8010B374, 4, !self->flag_181()), OR(0x8010B384, 4, self->main_state() == Life::running),
            AND(0x8010B394, 5, self->state() < ground_states))
            return done(true);
        return done(false);
    }
}

/// A settling actor floats on a sinking surface; any other goes under.
Answer surface_events() {
    constexpr Frame frame{48, 32, s0, ra, s2, s1};
    constexpr Int surface{v0}, kind{v1}, fate{v0}, greyed{v0};

    STORES(0x8010B334, 0x8010B33C, 0x8010B340, 0x8010B348, 0x8010B3CC, 0x8010B460, 0x8010B478, 0x8010B490, 0x8010B4AC,
           0x8010B4B4, 0x8010B4C8, 0x8010B4E4, 0x8010B4F4, 0x8010B4F8, 0x8010B4FC, 0x8010B50C, 0x8010B520, 0x8010B528,
           0x8010B540, 0x8010B54C, 0x8010B568, 0x8010B570, 0x8010B574, 0x8010B578, 0x8010B57C);
    ROUTINE(0x8010B328, 9) {
        greyed = progress_800BF873;
        frame.open();
        self = a0;
        RUN(0x8010B34C, 0x8010B394, is_open_to_events(greyed));
        if (!passed()) goto finish;
        BLOCK(0x8010B3A8, 2);
        // Runs before the surface word is looked at, so the bump points work without a surface
        // event.
        CALL(check_bump_points(self), 0x8010B3B0, 6);
        surface = self->surface_flags();
        // For example, 0x8200 gives kind 0x0200 and has its event bit set, so it goes on; 0x0200
        // alone stops at the next test.
        kind = surface & kind_mask;
        if (!(surface & has_event)) goto finish;
        BLOCK(0x8010B3C8, 2);
        // Cleared for every surface event, even one whose kind or conditions lead to no state
        // change below.
        state_6_request_allowed = false;
        IF (kind == sinking, OR(0x8010B3D0, 3, kind == also_sinking)) {
            // main_state is state_2 once this routine has struck the actor, so a repeated sinking
            // event stops here.
            IF (AT(0x8010B3DC, 4, self->main_state() == Life::state_2), OR(0x8010B3EC, 5, is_rising(self))) goto finish;
            BLOCK(0x8010B400, 5);
            if (self->status() & MainStatus::settling) {
                // Reads as (A and B) or C: state surfacing is enough by itself, while
                // lifting_action also needs the scratch byte to be nonzero.
                IF (AT(0x8010B414, 4, self->byte_146() == lifting_action), AND(0x8010B424, 4, scratch_1F80027B),
                    OR(0x8010B434, 4, self->state() == surfacing))
                    goto finish;
                BLOCK(0x8010B444, 3);
                RUN(0x8010B450, 0x8010B524, set_afloat(probe_ground, 2));
                goto finish;
            }
            BLOCK(0x8010B52C, 5);
            // Leaving here keeps surface_flags, which is zeroed only after the gate is found to be
            // 0.
            if (object_gate_byte) goto finish;
            BLOCK(0x8010B540, 4);
            self->flags() = ActorFlag::active | ActorFlag::dealt_with;
            self->surface_flags() = 0;
            fate = sunk;
        } else {
            // Kinds other than the three named ones end here unchanged. The harmful branch does
            // not clear surface_flags, unlike the sunk one.
            IF (AT(0x8010B550, 2, kind != harmful), OR(0x8010B558, 4, object_gate_byte)) goto finish;
            BLOCK(0x8010B568, 2);
            self->flags() = ActorFlag::active | ActorFlag::dealt_with;
            fate = hurt_by_ground;
        }
        JOIN(0x8010B570, 4);
        self->main_state() = Life::state_2;
        // fate is 4 or 5, set as the last step of either branch because it shares v0 with other
        // values.
        self->state() = fate;
        self->sub_state() = 0;
        self->step() = 0;
    finish:
        JOIN(0x8010B580, 6);
        return frame.ret();
    }
}

// Runs the set_afloat section in a frame of its own, with none of the checks that surface_events
// makes first; only the loading of self comes before it.
Answer set_afloat_alone(Routine probe) {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8010F114, 0x8010F11C, 0x8010F13C, 0x8010F154, 0x8010F16C, 0x8010F188, 0x8010F190, 0x8010F1A4, 0x8010F1C0,
           0x8010F1D0, 0x8010F1D4, 0x8010F1D8, 0x8010F1E8, 0x8010F1FC, 0x8010F200);
    ROUTINE(0x8010F110, 7) {
        frame.open();
        self = a0;
        RUN(0x8010F12C, 0x8010F200, set_afloat(probe, 1));
        JOIN(0x8010F204, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010B1E8, bump_points_check());
BODY(stage_a, func_8010B328, surface_events());
BODY(stage_a, func_8010F110, set_afloat_alone(probe_ground));
