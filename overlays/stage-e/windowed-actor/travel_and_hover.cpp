// The windowed actor's two motion workers: the travel step along its climb angle and target heading, and the hover
// step that eases its climb angle and speed toward 0 and bobs it around its variant's level while a sequence plays.
#include "game/services.h"
#include "overlays/stage-e/roaming-workers/roaming_workers.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

/// Moves the 16.16 position one frame along the climb angle and the target heading, against it when the direction bit
/// is set.
Answer travel_step() {
    // The length and the vertical step sit in s registers because the sine and cosine calls that
    // follow would not preserve the temporary ones.
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<WindowedActor> self{s0};
    constexpr Int horizontal_length{s2}, vertical_step{s3};

    ROUTINE(0x80116620, 10) {
        frame.open();
        self = a0;
        s1 = self + 0x60;
        CALL(resident_cos(self->climb_angle()), 0x80116648, 7);
        // The shift takes out the cosine's scale of 4096, because the heading's cosine or sine
        // multiplies the length by that scale once more. With speed 160, a level climb angle and a
        // heading cosine of 4096, the length is 160 and x changes by 655360, which is 10 whole
        // units in 16.16.
        horizontal_length = mul(self->travel_speed(), v0) >> 12;
        CALL(resident_sin(self->climb_angle()), 0x80116664, 9);
        // Left unshifted: it is multiplied by one sine alone, so it already has the scale of the
        // horizontal products.
        vertical_step = mul(self->travel_speed(), v0);
        if (!(self->flag_half() & direction_bit)) goto forward;
        BLOCK(0x80116688, 3);
        CALL(resident_cos(self->target_heading_signed()), 0x80116694, 8);
        // The direction bit reverses x and z but not y, so a climb stays a climb whichever way the
        // actor travels.
        self->fine_x() = self->fine_x() - mul(v0, horizontal_length);
        self->fine_y() = self->fine_y() + vertical_step;
        CALL(resident_sin(self->target_heading_signed()), 0x801166B4, 8);
        a1 = mul(v0, horizontal_length);
        v1 = self->fine_z() + a1;
        self->fine_z() = v1;
        goto finish;
    forward:
        BLOCK(0x801166D4, 3);
        CALL(resident_cos(self->target_heading_signed()), 0x801166E0, 8);
        self->fine_x() = self->fine_x() + mul(v0, horizontal_length);
        self->fine_y() = self->fine_y() + vertical_step;
        CALL(resident_sin(self->target_heading_signed()), 0x80116700, 7);
        a1 = mul(v0, horizontal_length);
        v1 = self->fine_z() - a1;
        self->fine_z() = v1;
    finish:
        JOIN(0x8011671C, 9);
        v0 = 0;
        return frame.ret();
    }
}

constexpr Table<u32> level_table{0x8010983C};  // by variant
constexpr s32 value_4 = 4;

/// 1 once the countdown that the first call loads has run out.
Answer hover_step_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<WindowedActor> self{s2};
    // s0 holds the caller's countdown until it is stored in the actor, and the bobbing target
    // after that.
    constexpr Int a2_then_bobbing_target{s0}, target_level{s1}, result{s4}, id{a3};
    constexpr Int p{v0}, i{v1};
    constexpr Var<u8> step{v0};

    ROUTINE(0x80116740, 15) {
        frame.open();
        self = a0;
        a2_then_bobbing_target = a2;
        result = 0;
        s3 = self + 0x60;
        id = a1;
        step = self->step();
        if (step == 0) goto set_up;
        BLOCK(0x8011677C, 3);
        // Step 0 sets up and goes on into the motion within the same call, step 1 does the motion
        // alone, and a higher step answers 0 and changes nothing.
        if (step == 1) goto run;
        BLOCK(0x80116788, 2);
        goto answer;
    set_up:
        BLOCK(0x80116790, 4);
        // When this sequence is already the current one it is not started again, but the countdown
        // is still loaded.
        if (self->sequence_id() == u8(id)) goto countdown;
        BLOCK(0x801167A0, 5);
        self->sequence_id() = u8(id);
        p = windowed_sequence_block;
        RUN(0x801167B4, 0x801167F8, pick_sequence_entry(id, i));
        JOIN(0x801167FC, 11);
        // The block's first word is not an offset, hence i + 1: entry 18 is read from word 19. The
        // offset counts from the start of the block.
        self->linked()->sequence_data() = p + Table<u32>{u32(p)}[i + 1];
        CALL(resident_80077CFC(self, stage_e_data_80139B24, id, value_4), 0x80116828);
    countdown:
        BLOCK(0x80116828, 4);
        self->step_countdown() = u16(a2_then_bobbing_target);
        ++self->step();
    run:
        JOIN(0x80116838, 3);
        CALL(resident_sin(-self->climb_angle()), 0x80116844, 14);
        // The shift rounds down, so a sine of -1 to -32 takes 1 off the angle while one of 1 to 31
        // adds nothing.
        self->climb_angle() = u16(self->climb_angle()) + (s32(v0) >> 5);
        // Takes off a quarter, rounded so that a positive speed does reach 0: 100 becomes 75, then
        // 56, and 1 becomes 0.
        self->travel_speed() = u16(self->travel_speed()) + ((-self->travel_speed()) >> 2);
        RUN(0x8011687C, 0x80116914, roaming_workers::variant_height(self, level_table.address, target_level));
        JOIN(0x80116918, 3);
        CALL(resident_cos(s16(self->bob_phase())), 0x80116924, 3);
        // With a cosine of 4096 for 1, the target swings up to 128 to either side of the variant's
        // level.
        a2_then_bobbing_target = (s32(v0) >> 5) + target_level;
        CALL(resident_rand(), 0x80116930, 15);
        // The random step makes the bobbing uneven: an answer of 32767 advances the phase by 63,
        // one below 512 not at all.
        self->bob_phase() = u16(self->bob_phase()) + (s32(v0) >> 9);
        // Closes a sixteenth of the gap: 160 gives a move of 10, while a positive gap under 16
        // gives none.
        self->y() = u16(self->y()) + ((a2_then_bobbing_target - self->y()) >> 4);
        {
            const u16 old = self->step_countdown();
            self->step_countdown() = old - 1;
            // The value before the decrement is tested, so a countdown of 3 answers 0 three times
            // and 1 on the fourth call, and a countdown of 0 answers 1 at once.
            if (s16(old) > 0) goto answer;
        }
        BLOCK(0x8011696C, 1);
        result = 1;
    answer:
        JOIN(0x80116970, 1);
        v0 = result;
        JOIN(0x80116974, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80116620, stage_e::windowed::travel_step());
BODY(stage_e, func_80116740, stage_e::windowed::hover_step_body());
