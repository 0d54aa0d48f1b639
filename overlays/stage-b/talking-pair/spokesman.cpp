// The spokesman of the talking pair, who sets the progress_variant_bits.
#include "overlays/stage-b/talking-pair/partner.h"

namespace stage_b::talking_pair {
namespace {

// Runs the spokesman from set-up to release, doing the work of one main state a call. Set-up is
// tried until dress passes; after that a running frame calls the one worker that the state byte
// picks. Waiting starts a speech when he is spoken to or cued through coupling_trigger, and
// speaking moves the stage on once the script is over. The stage picks the speech and the pose,
// and progress_variant_bits keeps part of it for the next set-up.
constexpr Looks looks{
    .part_count = 10, .model_slot = 41, .motion_slot = 42, .part_table = 0x8013FEAC, .motions = 0x80146098};
constexpr Workers workers{.wait{0x80139FF0}, .greet{0x8013A0D8}, .speak{0x8013A138}};
constexpr Table<u32> speeches{0x80142454};

Answer spokesman() {
    constexpr Int life{s0};

    ROUTINE(0x80139D8C, 12) {
        behaviour_frame.open();
        partner = a0;
        s2 = 1;
        SELECT(life = partner->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x80139DE4, 8);
            RUN(0x80139E04, 0x80139E28, dress(looks));
            // main_state has not moved yet, so the next call tries the set-up again.
            if (!passed()) goto finish;
            // strike_pose gives motion 1 below wanting_second and 0 from there on: unmet (0) gets
            // 1, content (5) gets 0. The headings must be set after dress, which clears the
            // rotation.
            SELECT(partner->stage())
            WHEN(content) {
                CALL(strike_pose(), 0x80139E60, 3);
                partner->heading() = 3 * quarter_turn;
            }
            WHEN(unmet) {
                CALL(strike_pose(), 0x80139EF4, 2);
                partner->heading() = half_turn;
            }
            else CALL(strike_pose(), 0x80139EDC, 2);
            JOIN(0x80139EFC, 17);
            start_running(244, state_read_first);
        }
        WHEN(Life::running) RUN(0x80139F40, 0x80139FC8, run_frame(workers));
        WHEN(Life::released) {
            BLOCK(0x80139FD0, 2);
            CALL(release_actor(partner), 0x80139FD8);
        }
    finish:
        BLOCK(0x80139FD8, 6);
        return behaviour_frame.ret();
    }
}

// spokesman() has its main state in s0, so the workers below save that register in their frames
// before they put the actor there.
constexpr Ref<Partner> self{s0};

Call start_speech() { return start_actor_script(self, speeches[self->stage()]); }

Answer spokesman_waits() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80139FF0, 9) {
        frame.open();
        self = a0;
        // Being spoken to comes before a cue. run_frame clears the event after the worker, so one
        // that arrives during a speech is dropped.
        if (is_spoken_to(self)) {
            BLOCK(0x8013A014, 3);
            CALL(begin_scripted_scene(1, 1), 0x8013A020, 8);
            // Stages 0, 2 and 4 have a speech to give; 1, 3 and 5 get the common sequence, and the
            // carrier is not cued.
            if (has_news(self)) {
                BLOCK(0x8013A050, 7);
                CALL(start_speech(), 0x8013A06C, 7);
                self->state() = speaking;
                coupling_trigger = carrier_cued;
            } else {
                CALL(start_actor_script(self, common_trigger_sequence), 0x8013A040, 4);
                self->state() = greeting;
            }
            mark_script_started(self);
        } else {
            BLOCK(0x8013A088, 5);
            if (coupling_trigger == spokesman_cued) {
                BLOCK(0x8013A09C, 7);
                CALL(start_speech(), 0x8013A0B8, 3);
                mark_script_started(self);
                self->state() = speaking;
            }
        }
        JOIN(0x8013A0C4, 5);
        return frame.ret();
    }
}

// An even stage moves on to the odd one after it, so given_first (2) becomes wanting_second (3),
// while an odd stage stays. Leaving unmet also sets variant_0_ended, without which the next set-up
// would find unmet again.
void end_speech() {
    const u8 stage = self->stage();
    if (stage == unmet) progress_variant_bits |= variant_0_ended;
    if (stage == unmet || stage == given_first || stage == given_second) ++self->stage();
    self->state() = waiting;
}

Answer spokesman_speaks() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int watching_player = 1;  // the sub-state, which his script advances

    ROUTINE(0x8013A138, 8) {
        frame.open();
        self = a0;
        if (speech_is_over(self)) {
            BLOCK(0x8013A158, 16);
            end_speech();
        } else {
            BLOCK(0x8013A1BC, 8);
            if (self->stage() == given_second && self->sub_state() == watching_player) {
                BLOCK(0x8013A1DC, 9);
                {
                    // The z difference first, each in the order it is written.
                    const s32 own_z = self->z();
                    const s32 ref_z = ref_position->z();
                    // With him at x 50, z 100 and the reference at x 80, z 40, a0 is 60 and a1 is
                    // 30: the two differences are taken in opposite senses.
                    a0 = own_z - ref_z;
                    const s32 ref_x = ref_position->x();
                    const s32 own_x = self->x();
                    a1 = ref_x - own_x;
                }
                CALL(resident_atan2(a0, a1), 0x8013A200, 2);
                self->heading() = v0 & angle_mask;
            }
        }
        JOIN(0x8013A208, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::talking_pair

BODY(stage_b, func_80139D8C, talking_pair::spokesman());
BODY(stage_b, func_80139FF0, talking_pair::spokesman_waits());
BODY(stage_b, func_8013A138, talking_pair::spokesman_speaks());
