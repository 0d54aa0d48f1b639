// A platform that sinks while it is stood on and rises again a moment after it is left. An item pins it down.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

// Moves one platform between y -3936 at the top and -3776 at the bottom, and runs the scenes
// around that travel. platform() dispatches on main_state to set_up, run or the release; run()
// dispatches on state, which climbs one phase at a time from opening_scene to pinned. The contact
// byte is the input: run() clears it after acting on it, so it must be set again before the next
// run for the platform to count as stood on. The small routines at the end offer the same helpers
// under frames of their own.
struct Platform : Actor {
    // Calls left before the rise begins: sink() refills it to 30, hold_or_rise() counts it down.
    FIELD(s16, hold_time, 0x42)
    FIELD(u8, at_bottom, 0x5E)
};

// The order matters, because phases are left by incrementing state. set_up() may also start at
// travelling or pinned.
enum Phase { opening_scene, travelling, closing_scene, pinned };
enum SceneStep { awaiting_contact, starting_script, playing_script };
enum Descent { sinking, landing, landed };

// A larger y is lower. The 160 units between the ends take 20 steps of 8.
constexpr int top_y = -3936, bottom_y = -3776, travel_speed = 8, hold_frames = 30;
constexpr int platform_model = 59, pinning_item = 136;
constexpr Address opening_script = 0x8014549C;

constexpr Routine object_sequence{0x80121AD8}, reach_zone_behaviour{0x8013DDD4};

constexpr Frame full_frame{32, 16, s0, s1, s2, ra}, small_frame{24, 16, ra};
constexpr Ref<Platform> self{s1};
// Reads the allocation's answer straight from v0, so it has to be used before anything else writes
// that register.
constexpr Ref<Actor> allocated{v0};

Call allocate_companion() { return resident_actor_alloc(nullptr, 1, 2, 206); }
Call allocate_weight() { return resident_actor_alloc(nullptr, 1, 3, 16); }
Call play_landing_sound() { return play_sound(sound_26, -8, 0); }

void set_up_companion(Ptr<Actor> companion) {
    // A null allocation is skipped, and the platform carries on without the companion.
    if (!companion) return;
    companion->behaviour() = reach_zone_behaviour;
    companion->x() = 17500;
    companion->y() = -5417;
    companion->z() = 4160;
}

/// The prop that stands on the pinned platform.
void set_up_weight(Ptr<Actor> weight) {
    constexpr int weight_variant = 17;
    if (!weight) return;
    weight->behaviour() = multi_actor_behaviour;
    weight->variant() = weight_variant;
}

// Takes the platform as a pointer because travel() holds it in s1 and sink_step() in a0. From the
// top, calls 1 to 19 answer sinking, the 20th landing and later ones landed, so the sound tied to
// landing plays once per descent.
Descent sink(Ptr<Platform> platform) {
    platform->hold_time() = hold_frames;
    const s16 y = platform->y();
    if (y == bottom_y) {
        platform->at_bottom() = true;
        return landed;
    }
    // The new y is stored before the test, then clamped: from -3784 the sum is -3776, which is not
    // below bottom_y, so this call lands.
    if ((platform->y() = y + travel_speed) < bottom_y) return sinking;
    platform->y() = bottom_y;
    platform->at_bottom() = true;
    return landing;
}

// After the last contact, 30 calls only count down, then y falls by 8 per call. At rest on top, y
// steps to -3944, is clamped back to -3936, and zone_active is cleared again.
void hold_or_rise() {
    if (const s16 time = self->hold_time()) {
        self->hold_time() = time - 1;
    } else if ((self->y() -= travel_speed) <= top_y) {
        self->y() = top_y;
        zone_active = false;
    }
}

/// On first contact, centres the main actor on the platform and plays the script. Passes when that has ended.
Answer play_opening_scene() {
    // Both names stand for s0: once player is assigned, step no longer holds the sub-state.
    constexpr Int step{s0};
    constexpr Ref<Actor> player{s0};

    // This section is placed twice, here for opening_scene_step() and at 0x80121E3C for run(). The
    // last block lies 0x8C past the first in both, so the inner addresses shift together.
    SECTION(0x801221D0) {
        SELECT(step = self->sub_state())
        WHEN(awaiting_contact) {
            BLOCK(0x801221D0, 4);
            if (!self->contact()) return done(false);
            BLOCK(0x801221E0, 3);
            self->sub_state() = starting_script;
            CALL(resident_80054198(main_actor), 0x801221EC, 9);
            player = main_actor;
            player->x() = self->x();
            zone_active = true;
            player->z() = self->z();
            CALL(resident_80042354(1, 2), 0x80122210, 2);
        }
        WHEN(starting_script) {
            BLOCK(0x80122218, 7);
            self->sub_state() = playing_script;
            CALL(resident_object_set_state_table(self, 0, opening_script), 0x80122234, 2);
            self->sequence_status() = SequenceStatus::started;
        }
        WHEN(playing_script) {
            BLOCK(0x8012223C, 2);
            CALL(resident_80041098(self), 0x80122244, 4);
            if (self->sequence_status() != SequenceStatus::finished) return done(false);
            BLOCK(0x80122254, 2);
            // Puts the sub-state back to its first step before the phase moves on.
            self->sub_state() = awaiting_contact;
            CALL(resident_80042310(), 0x8012225C, 2);
            return done(true);
        }
        return done(false);
    }
}

Answer set_up() {
    constexpr Int refused{v0}, progress{v1};

    SECTION(0x80121C88) {
        BLOCK(0x80121C88, 3);
        s0 = 1;
        CALL(resident_80051B70(self, model_bank, platform_model), 0x80121C94, 2);
        // Leaves before main_state is raised, so the next call tries the set-up again.
        if (refused) return done();
        BLOCK(0x80121C9C, 17);
        self->reach() = 93;
        self->half_82() = 186;
        self->flags() = ActorFlag::active;
        self->vertical_offset() = 0;
        self->height() = 64;
        self->contact() = 0;
        self->hold_time() = 0;
        ++self->main_state();
        CALL(allocate_companion(), 0x80121CE0, 16);
        set_up_companion(allocated);
        progress = progress_800BF928;
        // Finished progress starts the platform pinned at the bottom with its weight; otherwise it
        // starts at the top, and any non-zero progress skips the opening scene.
        if (progress == progress_done) {
            BLOCK(0x80121D20, 10);
            self->state() = pinned;
            self->y() = bottom_y;
            zone_active = true;
            CALL(allocate_weight(), 0x80121D48, 7);
            set_up_weight(allocated);
        } else {
            BLOCK(0x80121D64, 6);
            self->y() = top_y;
            self->state() = progress ? travelling : opening_scene;
        }
        return done();
    }
}

Answer travel() {
    SECTION(0x80121EE8) {
        BLOCK(0x80121EE8, 4);
        // Cleared on each call and set again by sink(), so it holds only while the platform is
        // stood on at the bottom.
        self->at_bottom() = false;
        if (!self->contact()) {
            BLOCK(0x80121FA8, 14);
            hold_or_rise();
            return done();
        }
        BLOCK(0x80121EF8, 12);
        if (sink(self) == landing) {
            BLOCK(0x80121F28, 5);
            CALL(play_landing_sound(), 0x80121F3C);
        }
        BLOCK(0x80121F3C, 10);
        zone_active = true;
        // The height is not tested: the item can end this phase while the platform is still
        // sinking.
        if (progress_800BF80A && progress_800BF80B == pinning_item) {
            BLOCK(0x80121F64, 2);
            CALL(resident_80042354(1, 2), 0x80121F6C, 8);
            ++self->state();
            CALL(allocate_weight(), 0x80121F8C, 7);
            set_up_weight(allocated);
        }
        return done();
    }
}

Answer run() {
    constexpr Int scene_over{v0};

    SECTION(0x80121D84) {
        s2 = 1;
        // With 800BF80A set and another item in 800BF80B, the platform freezes: no phase runs, and
        // contact keeps its value.
        IF (AT(0x80121D84, 6, progress_800BF80A), AND(0x80121D9C, 5, progress_800BF80B != pinning_item)) {
            BLOCK(0x80121DB0, 2);
            CALL(test_visibility(self), 0x80121DB8, 2);
            CALL(resident_800517F8(self), 0x80121DC0, 2);
            return done();
        }
        BLOCK(0x80121DC8, 8);
        // pinned matches no case, so y stays put and only the common tail runs.
        SELECT(self->state())
        WHEN(opening_scene) {
            BLOCK(0x80121E04, 9);
            RUN(0x80121E3C, 0x80121EC8, play_opening_scene());
            // Shares the increment in the closing scene's case, so both scenes leave their phase
            // the same way.
            if (passed()) goto next_phase;
        }
        WHEN(travelling) RUN(0x80121EE8, 0x80121FA8, travel());
        WHEN(closing_scene) {
            BLOCK(0x80122004, 2);
            CALL(object_sequence(self), 0x8012200C, 2);
            if (scene_over) {
            next_phase:
                BLOCK(0x80122014, 4);
                ++self->state();
            }
        }
        JOIN(0x80122024, 2);
        RUN(0x8012202C, 0x80122034, update_if_seen(self));
        BLOCK(0x8012203C, 2);
        self->contact() = 0;
        return done();
    }
}

Answer platform() {
    constexpr Int life{v1};

    ROUTINE(0x80121C2C, 10) {
        full_frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80121C54, 0x80121C80, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80121C88, 0x80121D64, set_up());
        WHEN(Life::running) RUN(0x80121D84, 0x8012203C, run());
        WHEN(Life::released) {
            BLOCK(0x80122044, 2);
            CALL(release_actor(self), 0x8012204C);
        }
        BLOCK(0x8012204C, 6);
        return full_frame.ret();
    }
}

// ---- its steps as routines of their own ----

Answer spawn_companion() {
    ROUTINE(0x80122064, 7) {
        small_frame.open();
        CALL(allocate_companion(), 0x80122080, 15);
        set_up_companion(allocated);
        return small_frame.ret();
    }
}

Answer spawn_weight() {
    ROUTINE(0x801220BC, 7) {
        small_frame.open();
        CALL(allocate_weight(), 0x801220D8, 11);
        set_up_weight(allocated);
        return small_frame.ret();
    }
}

/// Answers whether the platform now stands at the bottom.
Answer sink_step() {
    constexpr Ref<Platform> platform{a0};

    ROUTINE(0x80122104, 20) {
        small_frame.open();
        // landed falls past both cases and answers true without the sound.
        SELECT(sink(platform))
        WHEN(sinking) return small_frame.ret(false);
        WHEN(landing) {
            BLOCK(0x80122154, 5);
            CALL(play_landing_sound(), 0x80122168, 5);
        }
        return small_frame.ret(true);
    }
}

/// Answers whether the scene has ended.
Answer opening_scene_step() {
    constexpr Int ended{v0};

    ROUTINE(0x8012217C, 14) {
        full_frame.open();
        // play_opening_scene() works on self in s1, so the register has to be loaded before the
        // section runs.
        self = a0, s2 = 1;
        RUN(0x801221D0, 0x8012225C, play_opening_scene());
        ended = passed();
        BLOCK(0x80122268, 6);
        return full_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80121C2C, platform());
BODY(stage_a, func_80122064, spawn_companion());
BODY(stage_a, func_801220BC, spawn_weight());
BODY(stage_a, func_80122104, sink_step());
BODY(stage_a, func_8012217C, opening_scene_step());
