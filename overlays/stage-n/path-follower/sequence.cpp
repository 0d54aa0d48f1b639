// A staged behaviour of the path follower: each call runs its update and steps a four-stage sequence by the z that the
// update has just placed: it wakes a partner record on the way, publishes a path phase for the stretch of z that the
// actor is in, and puts the follower into its departing state once the one-shot lean and lane test has decided.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_follower {
namespace {

/// The stages, in PathFollower::sub_state. The sequence only advances.
struct Stage {
    enum : u8 { start, approach, crossing, waiting };
};

/// The record that the first stage asks the resident program for; the second stage puts 2 in its byte +4.
constexpr Cell<Ptr<Actor>> partner_record_ptr{0x8011BB60};
constexpr s32 partner_id = 23, partner_link_kind = 3;
constexpr u8 partner_main_state = 2;

/// The approach ends at partner_z; before it, the phase counts down toward 0 in stretches of z, the nearest first.
constexpr s32 partner_z = -1466;
constexpr s32 near_stretch_z = -6185, middle_stretch_z = -10592, far_stretch_z = -14792;
constexpr u32 near_phase = 3, middle_phase = 2, far_phase = 1;
/// The crossing lasts up to crossed_z, in its own phase.
constexpr s32 crossed_z = 2674;
constexpr u32 crossing_phase = 4;

constexpr u8 departing = 2;  // the main state that the last stage sets

/// a0: the path follower. Its update of the frame, then the stage's step.
Answer run_sequence() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<PathFollower> self{s0};
    constexpr Int next_state{s1}, stage{v1}, phase{v0}, z{v1};

    STORES(0x8010E498, 0x8010E4C0, 0x8010E4D4, 0x8010E4EC, 0x8010E500, 0x8010E510, 0x8010E538, 0x8010E54C, 0x8010E558,
           0x8010E578);

    ROUTINE(0x8010E434, 9) {
        frame.open();
        self = a0;
        stage = self->sub_state();
        if (stage == Stage::approach) goto approach;
        BLOCK(0x8010E458, 2);
        next_state = departing;
        if (stage >= Stage::crossing) goto later_stages;
        BLOCK(0x8010E460, 2);
        if (stage == Stage::start) goto start;
        BLOCK(0x8010E468, 2);
        goto done;
    later_stages:
        BLOCK(0x8010E470, 2);
        if (stage == Stage::crossing) goto crossing;
        BLOCK(0x8010E478, 2);
        if (stage == Stage::waiting) goto waiting;
        BLOCK(0x8010E480, 2);
        goto done;

    start:
        // Runs on as the approach in the same call.
        BLOCK(0x8010E488, 3);
        self->sub_state() = Stage::approach;
        CALL(request_linked_record(partner_id, partner_link_kind), 0x8010E494, 2);
        partner_record_ptr = v0;

    approach:
        BLOCK(0x8010E49C, 2);
        CALL(update_follower(self), 0x8010E4A4, 8);
        phase = zone_code_word & ~path_phase_mask;
        zone_code_word = phase;
        z = self->z();
        if (z < partner_z) goto approaching;
        BLOCK(0x8010E4C4, 5);
        {
            // The game writes through the partner without a test; a partner that was never had is passed over.
            const Ptr<Actor> partner = partner_record_ptr;
            if (word(partner) != 0) partner->main_state() = partner_main_state;
        }
        goto advance;
    approaching:
        BLOCK(0x8010E4D8, 3);
        if (z < near_stretch_z) goto beyond_near;
        BLOCK(0x8010E4E4, 3);
        zone_code_word = phase | near_phase;
        goto done;
    beyond_near:
        BLOCK(0x8010E4F0, 2);
        if (z < middle_stretch_z) goto beyond_middle;
        BLOCK(0x8010E4F8, 3);
        zone_code_word = phase | middle_phase;
        goto done;
    beyond_middle:
        BLOCK(0x8010E504, 2);
        if (z < far_stretch_z) goto done;
        BLOCK(0x8010E50C, 2);
        zone_code_word = phase | far_phase;
        goto done;

    crossing:
        BLOCK(0x8010E514, 2);
        CALL(update_follower(self), 0x8010E51C, 8);
        phase = zone_code_word & ~path_phase_mask;
        zone_code_word = phase;
        if (self->z() < crossed_z) goto still_crossing;
    advance:
        BLOCK(0x8010E53C, 5);
        self->sub_state() = self->sub_state() + 1;
        goto done;
    still_crossing:
        BLOCK(0x8010E550, 3);
        zone_code_word = phase | crossing_phase;
        goto done;

    waiting:
        // Sets the state again at every call while progress_800BF80D stays set.
        BLOCK(0x8010E55C, 2);
        CALL(update_follower(self), 0x8010E564, 5);
        if (progress_800BF80D == 0) goto done;
        BLOCK(0x8010E578, 1);
        self->main_state() = next_state;
    done:
        BLOCK(0x8010E57C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010E434, stage_n::path_follower::run_sequence());
