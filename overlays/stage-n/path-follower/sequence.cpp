// A staged behaviour of the path follower: each call runs its update and steps a four-stage sequence by the z that the
// update has just placed: it sets a partner record's byte +4 to 2 on the way, publishes a zone code chosen by the
// follower's z, and puts the follower into main state 2 once the one-shot lean and lane test has decided.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_follower {
namespace {

/// The stages, in PathFollower::sub_state. The sequence only advances.
struct Stage {
    enum : u8 { stage_0, stage_1, stage_2, stage_3 };
};

/// The record that stage 0 asks the resident program for, with two arguments whose meaning lies there; stage 1 puts 2
/// in its byte +4.
constexpr Cell<Ptr<Actor>> partner_record_ptr{0x8011BB60};
constexpr s32 call_8007E038_a0 = 23, call_8007E038_a1 = 3;
constexpr u8 partner_byte_4_value = 2;

/// Stage 1 ends, and the partner's byte +4 takes 2, once the follower's z reaches stage_1_end_z; below it, the zone
/// code is 3 from code_3_z, 2 from code_2_z, 1 from code_1_z, and 0 below that.
constexpr s32 stage_1_end_z = -1466;
constexpr s32 code_3_z = -6185, code_2_z = -10592, code_1_z = -14792;
constexpr u32 zone_code_3 = 3, zone_code_2 = 2, zone_code_1 = 1;
/// Stage 2 lasts up to zone_4_end_z, with zone code 4.
constexpr s32 zone_4_end_z = 2674;
constexpr u32 zone_code_4 = 4;

constexpr u8 main_state_2 = 2;  // the main state that stage 3 sets

/// a0: the path follower. Its update of the frame, then the stage's step.
Answer run_sequence() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<PathFollower> self{s0};
    constexpr Int next_state{s1}, stage{v1}, cleared_code{v0}, z{v1};

    STORES(0x8010E498, 0x8010E4C0, 0x8010E4D4, 0x8010E4EC, 0x8010E500, 0x8010E510, 0x8010E538, 0x8010E54C, 0x8010E558,
           0x8010E578);

    ROUTINE(0x8010E434, 9) {
        frame.open();
        self = a0;
        stage = self->sub_state();
        if (stage == Stage::stage_1) goto stage_1;
        BLOCK(0x8010E458, 2);
        next_state = main_state_2;
        if (stage >= Stage::stage_2) goto stage_2_or_more;
        BLOCK(0x8010E460, 2);
        if (stage == Stage::stage_0) goto stage_0;
        BLOCK(0x8010E468, 2);
        goto done;
    stage_2_or_more:
        BLOCK(0x8010E470, 2);
        if (stage == Stage::stage_2) goto stage_2;
        BLOCK(0x8010E478, 2);
        if (stage == Stage::stage_3) goto stage_3;
        BLOCK(0x8010E480, 2);
        goto done;

    stage_0:
        // Runs on as stage 1 in the same call.
        BLOCK(0x8010E488, 3);
        self->sub_state() = Stage::stage_1;
        CALL(resident_8007E038(call_8007E038_a0, call_8007E038_a1), 0x8010E494, 2);
        partner_record_ptr = v0;

    stage_1:
        BLOCK(0x8010E49C, 2);
        CALL(update_follower(self), 0x8010E4A4, 8);
        cleared_code = zone_code_word & ~zone_code_mask;
        zone_code_word = cleared_code;
        z = self->z();
        if (z < stage_1_end_z) goto before_stage_1_end;
        BLOCK(0x8010E4C4, 5);
        {
            // The game writes through the partner without a test; a partner_record_ptr of 0 is passed over.
            const Ptr<Actor> partner = partner_record_ptr;
            if (word(partner) != 0) partner->byte_04() = partner_byte_4_value;
        }
        goto advance;
    before_stage_1_end:
        BLOCK(0x8010E4D8, 3);
        if (z < code_3_z) goto below_code_3_z;
        BLOCK(0x8010E4E4, 3);
        zone_code_word = cleared_code | zone_code_3;
        goto done;
    below_code_3_z:
        BLOCK(0x8010E4F0, 2);
        if (z < code_2_z) goto below_code_2_z;
        BLOCK(0x8010E4F8, 3);
        zone_code_word = cleared_code | zone_code_2;
        goto done;
    below_code_2_z:
        BLOCK(0x8010E504, 2);
        if (z < code_1_z) goto done;
        BLOCK(0x8010E50C, 2);
        zone_code_word = cleared_code | zone_code_1;
        goto done;

    stage_2:
        BLOCK(0x8010E514, 2);
        CALL(update_follower(self), 0x8010E51C, 8);
        cleared_code = zone_code_word & ~zone_code_mask;
        zone_code_word = cleared_code;
        if (self->z() < zone_4_end_z) goto before_zone_4_end;
    advance:
        BLOCK(0x8010E53C, 5);
        self->sub_state() = self->sub_state() + 1;
        goto done;
    before_zone_4_end:
        BLOCK(0x8010E550, 3);
        zone_code_word = cleared_code | zone_code_4;
        goto done;

    stage_3:
        // Sets the state again at every call while one_shot_test stays set.
        BLOCK(0x8010E55C, 2);
        CALL(update_follower(self), 0x8010E564, 5);
        if (one_shot_test == 0) goto done;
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
