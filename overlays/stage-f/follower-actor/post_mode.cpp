// The follower's mode 1: it stands at its post until the reference point comes near and follows it; then it sets up
// its partner record and starts its sequences, hands itself back to mode 0, or returns to its post.
#include "game/camera.h"
#include "game/contact.h"
#include "game/resources.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/follower-actor/follower_actor.h"

namespace stage_f_follower {
namespace {

// Runs a cycle around a fixed post: wait there, follow the reference point, then leave by one of
// several exits chosen by the follower's z and by what steer_toward_ref answers. mode_state holds
// the state and mode_step the step inside the last three states, and every entry to one of those
// zeroes mode_step first. sequence_byte is a handshake: mode 1 writes 2 or 1 and then waits for 0,
// which it never writes itself. Most ways out lead back to waiting, while handing_back gives the
// actor to mode 0. A nonzero progress_800BF816 suspends all of this and resets the state to
// placing.
struct Mode1State {
    enum : u8 { placing, waiting, following, partner_and_sequence, handing_back, returning };
};

struct State3Step {
    enum : u8 { step_0, step_1, step_2, step_3, step_4 };
};

constexpr Table<u32> mode_1_states{0x80109A3C}, state_3_steps{0x80109A54};
// Set in progress_800BF8DB as following starts. It is changed by masking, so that the other bits
// of that byte keep their values.
constexpr u8 following_bit = 0x02;

constexpr s16 post_x = 5180, post_y = -2576, post_z = 6880;
constexpr s16 hand_back_x = 1626, hand_back_y = -2560, hand_back_z = 5332;
constexpr s32 facing_x = 4500, facing_z = 6280;
constexpr s16 main_actor_x = 6000, main_actor_z = 6700, ref_limit_x = 6000, ref_limit_z = 7500;
constexpr s16 least_y = -2749, least_hand_back_z = 13300;
// Counted only on frames where sequence_byte is already 0. The counter goes from 0 to 1 on the
// first such frame, so the 31st one ends the step.
constexpr s16 count_out_frames = 31;

constexpr u8 code_3 = 3, code_4 = 4, facing_turn_step = 16;
constexpr s32 call_80042354_a0 = 1, call_80042354_a1 = 1, call_80042354_a1_2 = 2;
constexpr s32 call_8004D650_a0 = 50;
constexpr u8 partner_main_state_3 = 3, main_actor_1EC_value = 7;
constexpr Address table_80134D64 = 0x80134D64, table_80134D58 = 0x80134D58;

/// Stands the follower at its post, facing 0.
void stand_at_post(Ptr<Follower> self) {
    // The wait compares x and z with these same constants for equality, so standing exactly here
    // is how it knows that the follower is at its post and not where a chase ended.
    self->x() = post_x;
    self->y() = post_y;
    self->z() = post_z;
    self->heading() = 0;
}

/// One frame of mode 1.
Answer mode_1() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Follower> self{s0};
    // r and partner share s1, and state and step share v1, so only one of each pair can be live at
    // a time. r is used only in the following state and partner only in partner_and_sequence; step
    // is loaded once the jump on state is done.
    constexpr Int r{s1}, state{v1}, step{v1};
    constexpr Ref<Actor> partner{s1};  // the partner record, whose address is partner_word

    ROUTINE(0x801264C8, 9) {
        frame.open();
        self = a0;
        // While this byte is nonzero the frame ends without the two resident calls that the other
        // paths make. Since the state is put back to placing, the follower is stood at its post
        // anew on the first frame that finds the byte 0.
        if (progress_800BF816 == 0) goto go_on;
        BLOCK(0x801264EC, 2);
        self->mode_state() = Mode1State::placing;
        goto finish;

    go_on:
        BLOCK(0x801264F4, 2);
        CALL(resident_8007778C(self), 0x801264FC, 5);
        state = self->mode_state();
        if (u32(state) >= 6) goto exit;
        BLOCK(0x80126510, 7);
        JUMP(mode_1_states[state])
        CASE(0x8012652C, 10) {
            stand_at_post(self);
            // The state must be raised before the jump: the wait runs in this same frame and adds
            // 1 again when it succeeds, which has to give following (2).
            self->mode_state() = self->mode_state() + 1;
            goto wait_for_ref;
        }
        CASE(0x80126654, 5) {
            // Any one of the three bytes being nonzero holds the follower: no steering this frame,
            // and the state stays following, so the chase resumes once all three read 0.
            if (object_gate_byte != 0) goto held;
            BLOCK(0x80126668, 4);
            if (main_actor->byte_61() != 0) goto held;
            BLOCK(0x80126678, 4);
            if (scratch_1F80027A == 0) goto steer;
        held:
            BLOCK(0x80126688, 5);
            CALL(resident_80041768(self, code_0, n_4), 0x8012669C, 2);
            goto exit;

        steer:
            BLOCK(0x801266A4, 2);
            CALL(steer_toward_ref(self, 1), 0x801266AC, 5);
            // The answer is kept in s1 because the z test comes first. At z 13300 or more the
            // hand-back starts whatever the steering answered; at 13299 the answer decides.
            r = v0;
            if (self->z() < least_hand_back_z) goto by_result;
            BLOCK(0x801266C0, 6);
            partner_word->parent() = self;
            CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x801266D8, 4);
            CALL(resident_80040D68(self, resident_800A3CF0), 0x801266E8, 6);
            self->sequence_status() = sequence_status_2;
            self->mode_step() = 0;
            self->mode_state() = Mode1State::handing_back;
            goto exit;

        by_result:
            BLOCK(0x80126700, 4);
            if (r == Steering::near) goto near;
            BLOCK(0x80126710, 2);
            if (r == Steering::far) goto far;
            BLOCK(0x80126718, 2);
            if (r == Steering::out_of_band) goto out_of_band;
            BLOCK(0x80126720, 2);
            // Any other answer, such as result_0, keeps the state, and the steering simply runs
            // again next frame.
            goto exit;

        near:
            BLOCK(0x80126728, 5);
            CALL(resident_80074590(id_131, 0, 0), 0x8012673C, 4);
            CALL(resident_80041768(self, code_4, n_4), 0x8012674C, 4);
            self->mode_step() = 0;
            self->mode_state() = Mode1State::partner_and_sequence;
            goto exit;

        far:
            BLOCK(0x8012675C, 7);
            progress_800BF8DB = progress_800BF8DB & ~following_bit;
            CALL(resident_80041768(self, code_0, n_4), 0x80126778, 3);
            // The follower waits where it stopped, not at its post. When the point comes near
            // again, the call with id_131 is therefore left out unless x and z happen to equal the
            // post's.
            self->mode_state() = Mode1State::waiting;
            goto exit;

        out_of_band:
            BLOCK(0x80126784, 5);
            // The byte was 0 when this frame's steering began, but it is read again here. If it is
            // now nonzero nothing changes, and the next frame decides afresh.
            if (object_gate_byte != 0) goto exit;
            BLOCK(0x80126798, 6);
            progress_800BF8DB = progress_800BF8DB & ~following_bit;
            CALL(resident_80042354(call_80042354_a0, call_80042354_a1_2), 0x801267B0, 4);
            CALL(resident_80041768(self, code_0, n_4), 0x801267C0, 2);
            CALL(resident_8006E1C0(stage_objects::a0_8), 0x801267C8, 2);
            CALL(resident_8006CBA8(self->position()), 0x801267D0, 2);
            self->mode_step() = 0;
            self->mode_state() = Mode1State::returning;
            goto exit;
        }
        CASE(0x801267D8, 7) {
            // Loaded on every frame of this state, but only steps 0 and 1 write through it, so
            // partner_word must hold a valid record by then.
            partner = partner_word;
            step = self->mode_step();
            if (u32(step) >= 5) goto exit;
            BLOCK(0x801267F4, 6);
            JUMP(state_3_steps[step])
            CASE(0x8012680C, 4) {
                // Steps 0 and 1 each follow a resident_80041768 call with a new code, and go on
                // only when byte_79 reads 1. The reach test is thus made once, on that frame, and
                // a 0 answer sends the follower back to waiting with the partner untouched.
                if (self->byte_79() != 1) goto exit;
                BLOCK(0x8012681C, 2);
                CALL(reach_test(self), 0x80126824, 2);
                if (v0 != 0) goto reached;
                BLOCK(0x8012682C, 4);
                CALL(resident_80041768(self, code_0, n_4), 0x8012683C, 3);
                self->mode_state() = Mode1State::waiting;
                goto exit;

            reached:
                BLOCK(0x80126848, 6);
                progress_800BF8DB = progress_800BF8DB & ~following_bit;
                CALL(resident_80042354(call_80042354_a0, call_80042354_a1_2), 0x80126860, 4);
                CALL(resident_80041768(self, code_3, n_4), 0x80126870, 4);
                partner->parent() = self;
                partner->sub_state() = 0;
                partner->state() = 1;
                self->mode_step() = self->mode_step() + 1;
                goto exit;
            }
            CASE(0x80126880, 4) {
                if (self->byte_79() != 1) goto exit;
                BLOCK(0x80126890, 4);
                // Both conditions must hold in the same frame before the partner's main_state is
                // set to 3 and the follower is given code 0 again.
                if (progress_800BF80E == 0) goto exit;
                BLOCK(0x801268A0, 2);
                CALL(resident_8004D650(call_8004D650_a0, 1), 0x801268A8, 6);
                partner->main_state() = partner_main_state_3;
                CALL(resident_80041768(self, code_0, n_4), 0x801268C0, 2);
                self->mode_step() = self->mode_step() + 1;
                goto exit;
            }
            CASE(0x801268C8, 6) {
                // The z pair has the actor first and the x pair has the target first, an order
                // that fixes the sense of the angle. The mask keeps the result within 0 to 4095. A
                // zero answer from resident_80041438 repeats the step next frame with a newly
                // computed angle.
                CALL(atan2_of_differences(self->z(), facing_z, facing_x, self->x()), 0x801268E0, 4);
                CALL(resident_80041438(self, v0 & 0xFFF, facing_turn_step), 0x801268F0, 2);
                if (v0 == 0) goto exit;
                BLOCK(0x801268F8, 3);
                sequence_byte = 2;
                self->mode_step() = self->mode_step() + 1;
                goto exit;
            }
            CASE(0x80126904, 5) {
                if (sequence_byte != 0) goto exit;
                BLOCK(0x80126918, 5);
                // The main actor is moved only when the reference point is below both limits: at x
                // 5999, z 7499 it is put at 6000, 6700, while x 6000 or z 7500 leaves it alone.
                // Its y is not touched in either case.
                if (ref_position->x() >= ref_limit_x) goto call_8006E1C0;
                BLOCK(0x8012692C, 5);
                if (ref_position->z() >= ref_limit_z) goto call_8006E1C0;
                BLOCK(0x80126940, 5);
                main_actor->x() = main_actor_x;
                main_actor->z() = main_actor_z;
            call_8006E1C0:
                JOIN(0x80126954, 2);
                CALL(resident_8006E1C0(stage_objects::a0_7), 0x8012695C, 5);
                CALL(resident_8006CBD0(record_800E8008, table_80134D58), 0x80126970, 13);
                stand_at_post(self);
                sequence_byte = 1;
                // The counter must be 0 before the next step, which only adds to it. A value left
                // from an earlier round would cut the count short.
                self->mode_1_counter() = 0;
                self->mode_step() = self->mode_step() + 1;
                goto exit;
            }
            CASE(0x801269A4, 5) {
                if (sequence_byte != 0) goto exit;
                BLOCK(0x801269B8, 9);
                self->mode_1_counter() = self->mode_1_counter() + 1;
                if (s16(self->mode_1_counter()) < count_out_frames) goto exit;
                BLOCK(0x801269DC, 2);
                CALL(resident_8006E1E4(), 0x801269E4, 2);
                CALL(resident_80042310(), 0x801269EC, 4);
                self->mode_step() = 0;
                // The state becomes waiting and not placing, because the step before has already
                // stood the follower at its post.
                self->mode_state() = Mode1State::waiting;
                goto exit;
            }
            END_JUMP
        }
        CASE(0x801269FC, 2) {
            // Called on every frame of this state, before the step is read, as both steps wait for
            // sequence_status to become 255.
            CALL(resident_80041098(self), 0x80126A04, 4);
            step = self->mode_step();
            if (step == 0) goto start_hand_back;
            BLOCK(0x80126A14, 2);
            if (step == 1) goto hand_back;
            BLOCK(0x80126A1C, 2);
            goto exit;

        start_hand_back:
            BLOCK(0x80126A24, 4);
            // This waits for the sequence that the following state started. The second sequence
            // then gets its own status value, so that the old 255 cannot end the next step at
            // once.
            if (self->sequence_status() != status_255) goto exit;
            BLOCK(0x80126A34, 5);
            self->kind_active_byte() = kind_active_2;
            CALL(resident_80040D68(self, table_80134D64), 0x80126A48, 5);
            self->sequence_status() = sequence_status_2;
            self->mode_step() = self->mode_step() + 1;
            goto exit;

        hand_back:
            BLOCK(0x80126A5C, 4);
            if (self->sequence_status() != status_255) goto exit;
            BLOCK(0x80126A6C, 10);
            self->x() = hand_back_x;
            self->y() = hand_back_y;
            self->z() = hand_back_z;
            self->heading() = 0;
            // mode_state has to be 0 so that mode 0 begins with its first state. The mode byte is
            // read by follower() before it calls a mode, so mode 0 first runs on the next call.
            self->mode_state() = 0;
            self->mode() = Mode::mode_0;
            self->flags_28() = self->flags_28() | 0x80;
            goto exit;
        }
        CASE(0x80126A94, 4) {
            step = self->mode_step();
            if (step == 1) goto back_at_post;
            BLOCK(0x80126AA4, 2);
            if (step == 2) goto count_out;
            BLOCK(0x80126AAC, 2);
            if (step != 0) goto exit;

            // +6 = 0: the turn to the point 4500, 6280
            BLOCK(0x80126AB4, 11);
            // From here the steps match steps 2 to 4 of partner_and_sequence: turn, stand at the
            // post, count out. This round does not move the main actor, and its resident_8006E1C0
            // call was made when the state was entered.
            CALL(atan2_of_differences(self->z(), facing_z, facing_x, self->x()), 0x80126AE0, 4);
            CALL(resident_80041438(self, v0 & 0xFFF, facing_turn_step), 0x80126AF0, 2);
            if (v0 == 0) goto exit;
            BLOCK(0x80126AF8, 3);
            sequence_byte = 2;
            self->mode_step() = self->mode_step() + 1;
            goto exit;

        back_at_post:
            BLOCK(0x80126B04, 5);
            if (sequence_byte != 0) goto exit;
            BLOCK(0x80126B18, 7);
            // Written before resident_8006CBD0 is called with the same record; the
            // partner_and_sequence round makes that call without setting this byte.
            record_800E8008->byte_64() = main_actor_1EC_value;
            CALL(resident_8006CBD0(record_800E8008, table_80134D58), 0x80126B34, 13);
            stand_at_post(self);
            self->mode_1_counter() = 0;
            sequence_byte = 1;
            self->mode_step() = self->mode_step() + 1;
            goto exit;

        count_out:
            BLOCK(0x80126B68, 5);
            if (sequence_byte != 0) goto exit;
            BLOCK(0x80126B7C, 9);
            self->mode_1_counter() = self->mode_1_counter() + 1;
            if (s16(self->mode_1_counter()) < count_out_frames) goto exit;
            BLOCK(0x80126BA0, 2);
            CALL(resident_8006E1E4(), 0x80126BA8, 2);
            CALL(resident_80042310(), 0x80126BB0, 2);
            self->mode_step() = 0;
            self->mode_state() = Mode1State::waiting;
            goto exit;
        }
        // The waiting state has no block of its own above: its jump target is wait_for_ref, which
        // placing also reaches by a plain jump.
        ALSO(0x80126554);
        END_JUMP

    wait_for_ref:
        JOIN(0x80126554, 5);
        if (progress_800BFAE6 == 0) goto exit;
        BLOCK(0x80126568, 6);
        if ((main_actor->half_17E() & MainStatus::bits_8200) != 0) goto exit;
        BLOCK(0x80126580, 6);
        if (ref_position->y() < least_y) goto exit;
        BLOCK(0x80126598, 18);
        {
            const s32 dx = ref_offset(ref_position->x(), self->x()), dz = ref_offset(ref_position->z(), self->z());
            a0 = squared_length(dx, dz);
        }
        CALL(resident_isqrt(word(a0)), 0x801265E0, 3);
        // The distance is horizontal only. With dx 540 and dz 720 the squares add up to 291600 +
        // 518400 = 810000, whose root is 900, and that still counts as too far.
        if (s32(v0) >= near_enough_distance) goto exit;
        BLOCK(0x801265EC, 5);
        if (self->x() != post_x) goto start_following;
        BLOCK(0x80126600, 4);
        if (self->z() != post_z) goto start_following;
        BLOCK(0x80126610, 6);
        CALL(resident_80074590(id_131, 0, 0), 0x80126628);
    start_following:
        BLOCK(0x80126628, 11);
        progress_800BF8DB = progress_800BF8DB | following_bit;
        self->mode_step() = 0;
        self->mode_state() = self->mode_state() + 1;
    exit:
        // Every path but the progress_800BF816 one ends here, so the call comes after the frame's
        // changes to position and state; mode 0 makes the same call at its start instead.
        JOIN(0x80126BB8, 2);
        CALL(resident_8004190C(self), 0x80126BC0);
    finish:
        BLOCK(0x80126BC0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_follower

BODY(stage_f, func_801264C8, stage_f_follower::mode_1());
