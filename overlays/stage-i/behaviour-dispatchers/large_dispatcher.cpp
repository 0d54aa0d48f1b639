// The large behaviour dispatcher of stage I's steered actor: the state routine that its table gives for the actor's
// state, or one of its own short sequences (the sub-state sequences with their resets to state 0 and calls of
// resident_80076D68, the state change sequence, the contact sequence that goes on only while the byte at 0x1F800236 is
// 5). With object_gate_byte 0, the closing check of most targets puts it into state 32.
#include "game/mode.h"
#include "overlays/stage-i/behaviour-dispatchers/behaviour_dispatchers.h"

namespace stage_i_dispatch {
namespace {

// The words are addresses of the CASE blocks below, not of routines. There are fewer targets than
// states, so some states share one.
constexpr Table<u32> dispatch_table{0x801091A0};

constexpr u8 reset_kind_active = 3;  // in the kind/active byte, by the reset of the sub-state sequence
constexpr int change_state_a2_4 = 4, change_state_4 = 4, change_state_a2_2 = 2;
constexpr int call_80074590_a0 = 0, call_80074590_a1 = 5, call_period = 7;
constexpr u8 proceed_value = 5;  // the value of the byte at 0x1F800236 with which target 0x8010F498 goes on
constexpr u8 y_step_area = 7;
constexpr int y_step = 10;
constexpr int leave_after_fall = 6;  // the first fall's last block also jumps to the return
/// The a0 of the landing step's sound call, resident_80074590 (3, 0, 0).
constexpr s32 landing_sound_code = landing_effect_code;

// Runs the target for the actor's state once per call. A target ends at leave, which skips the
// gate test, at closing_check, with v0 already holding 0x1F800000, at closing, which loads v0
// first, or in one case straight at to_state_32. Targets also jump into shared blocks
// (clear_50_4A, the landing, the fall), so a change there reaches several states.
Answer dispatch_large() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> linked{a0};
    // These names share registers: state, sub_state, answer_1 and y are all v1, while object_state
    // and answer_1_kept are both s1. A value that must outlive a call belongs in s1, which the
    // frame saves; one in v1 may be lost.
    constexpr Int state{v1}, sub_state{v1}, answer{v0}, answer_1{v1}, object_state{s1}, answer_1_kept{s1},
        vertical_speed{v0}, y{v1};

    ROUTINE(0x8010EF80, 10) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = 0x80110000;
        // The unsigned test guards the table read: 58 is the last state dispatched, and 59 or more
        // returns with the actor untouched and without the gate test.
        if (u32(state) >= state_count) goto leave;
        BLOCK(0x8010EFA8, 7);
        v1 = dispatch_table[state].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8010EFC4, 2) {
            CALL(stand(self), 0x8010EFCC, 2);
            v0 = 0x1F800000;
            goto closing_check;
        }
        CASE(0x8010EFD4, 2) {
            CALL(walk(self), 0x8010EFDC, 2);
            goto leave;
        }
        CASE(0x8010EFE4, 2) {
            CALL(steered_move(self), 0x8010EFEC, 2);
            goto leave;
        }
        CASE(0x8010EFF4, 4) {
            sub_state = self->sub_state();
            // The parent is loaded into a0 ahead of the sub-state test, ready for sub-state 0's
            // write to its byte +0x2B.
            linked = self->parent();
            v0 = 1;
            if (sub_state == sub_state_0) goto start_sub_state_sequence;
            BLOCK(0x8010F004, 2);
            if (sub_state == sub_state_1) goto call_80076D68_f02c;
            BLOCK(0x8010F00C, 2);
            goto leave;
        start_sub_state_sequence:
            BLOCK(0x8010F014, 6);
            set_2B_and_advance(self, linked);
        call_80076D68_f02c:
            JOIN(0x8010F02C, 2);
            CALL(resident_80076D68(self), 0x8010F034, 5);
            a1 = change_state_2;
            // A nonzero gate byte holds the actor in this state, with resident_80076D68 run on
            // each call. Once the byte is 0 the actor returns to state 0, where the closing check
            // would have chosen state 32.
            if ((v0 = object_gate_byte) != 0) goto leave;
            BLOCK(0x8010F048, 10);
            reset_to_state_0(self);
            CALL(resident_object_change_state(self, change_state_2, change_state_2_a2), 0x8010F070, 2);
            goto leave;
        }
        CASE(0x8010F078, 2) {
            CALL(resident_8005F2F0(self), 0x8010F080, 2);
            goto leave;
        }
        CASE(0x8010F088, 2) {
            CALL(progress_flag_state(self), 0x8010F090, 2);
            v0 = 0x1F800000;
            goto closing_check;
        }
        CASE(0x8010F098, 2) {
            CALL(ground_wait_and_hold(self), 0x8010F0A0, 2);
            goto leave;
        }
        CASE(0x8010F0A8, 2) {
            CALL(run_timed_sequence(self), 0x8010F0B0, 2);
            goto leave;
        }
        CASE(0x8010F0B8, 2) {
            CALL(resident_800624B4(self), 0x8010F0C0, 2);
            goto leave;
        }
        CASE(0x8010F0C8, 2) {
            // Unless the progress byte 0x800BF809 is set, object_gate_byte is cleared and the actor is put into
            // state 32.
            CALL(resident_80061A7C(self), 0x8010F0D0, 5);
            if ((v0 = progress_800BF809) != 0) goto leave;
            BLOCK(0x8010F0E4, 2);
            object_gate_byte = 0;
            // The gate byte has just been cleared, so the closing check could have one outcome and
            // its test is skipped.
            goto to_state_32;
        }
        CASE(0x8010F0EC, 2) {
            CALL(turn_to_angle(self), 0x8010F0F4, 2);
            v0 = 0x1F800000;
            goto closing_check;
        }
        CASE(0x8010F0FC, 2) {
            CALL(partner_approach(self), 0x8010F104, 2);
            v0 = 0x1F800000;
            goto closing_check;
        }
        CASE(0x8010F10C, 4) {
            // The sub-state sequence with its reset: sub-state 0 changes the object state (2, 6), sub-states 0 and 1
            // reset, and the motion of the frame runs in every case.
            sub_state = self->sub_state();
            v0 = 1;
            if (sub_state == sub_state_0) goto change_state;
            BLOCK(0x8010F11C, 2);
            v0 = progress_page;
            if (sub_state == sub_state_1) goto reset;
            BLOCK(0x8010F124, 2);
            goto motion;
        change_state:
            BLOCK(0x8010F12C, 4);
            CALL(resident_object_change_state(self, change_state_2, change_state_2_a2), 0x8010F13C, 5);
            self->sub_state() = self->sub_state() + 1;
            v0 = progress_page;
        reset:
            JOIN(0x8010F150, 10);
            // The same writes as reset_to_state_0, with the completion flag cleared and the
            // kind/active byte set to 3 as well. Sub-state 0 falls into them after its object
            // state change, so the actor is back in state 0 after a single call.
            completion_flag_80E = 0;
            self->byte_180() = reset_180;
            self->kind_active_byte() = reset_kind_active;
            self->main_state() = ActorSetMode::main_state_1;
            self->state() = ActorSetState::state_0;
            self->sub_state() = 0;
            self->byte_07() = 0;
        motion:
            JOIN(0x8010F178, 2);
            CALL(resident_80076D68(self), 0x8010F180, 2);
            CALL(stage_i::probe_ground(self), 0x8010F188, 4);
            // Contact and speed are read after the probe, since the probe may set the first and
            // zero the second.
            RUN(0x8010F198, 0x8010F1E8,
                section::land_or_fall(self, self->ground_contact(), self->vertical_speed_50(), stage_i_fall,
                                      leave_after_fall));
            goto leave;
        }
        CASE(0x8010F200, 4) {
            sub_state = self->sub_state();
            v0 = 1;
            if (sub_state == sub_state_0) goto start_f200;
            BLOCK(0x8010F210, 2);
            v0 = 0x1F800000;
            if (sub_state == sub_state_1) goto call_80076D68;
            BLOCK(0x8010F218, 2);
            goto closing_check;
        start_f200:
            BLOCK(0x8010F220, 1);
            // v0 still holds the 1 loaded ahead of the sub-state test; 0x1F800000 replaces it only
            // on the path that does not branch here.
            self->sub_state() = v0;
        call_80076D68:
            JOIN(0x8010F224, 2);
            CALL(resident_80076D68(self), 0x8010F22C, 4);
            v1 = progress_page;
            v0 = 1;
            // The answer of resident_80076D68 is not looked at: the flag is set on the first call
            // and again on each later one in sub-state 1.
            completion_flag_80E = v0;
            goto closing;
        }
        CASE(0x8010F23C, 4) {
            sub_state = self->sub_state();
            v0 = 1;
            if (sub_state == sub_state_0) goto start_f23c;
            BLOCK(0x8010F24C, 2);
            if (sub_state == sub_state_1) goto call_f23c;
            BLOCK(0x8010F254, 2);
            v0 = 0x1F800000;
            goto closing_check;
        start_f23c:
            BLOCK(0x8010F25C, 6);
            completion_flag_80E = 0;
            self->sub_state() = self->sub_state() + 1;
        call_f23c:
            JOIN(0x8010F274, 2);
            CALL(resident_80076D68(self), 0x8010F27C, 3);
            answer_1 = 1;
            // An answer of 1 raises the completion flag that sub-state 0 cleared. The sub-state
            // stays 1 here, so resident_80076D68 is called again for as long as the state lasts.
            if (answer != answer_1) goto test_word_1F800184;
            BLOCK(0x8010F288, 3);
            completion_flag_80E = answer_1;
        test_word_1F800184:
            JOIN(0x8010F294, 4);
            v0 = 0x1F800000;
            // With the word at 1 the probe, the landing and the fall are all skipped: the speed is
            // held at 0 and no fall step is added to y.
            if (word(scratch_1F800184) != word_1) goto contact_step;
        clear_50_4A:
            BLOCK(0x8010F2A4, 3);
            self->vertical_speed_50() = 0;
            self->half_4A() = 0;
            goto closing;
        }
        CASE(0x8010F2F0, 10) {
            // State 30 begins, and func_8010CC34 runs at once in this frame.
            self->cleared_58() = 0;
            completion_flag_80E = 0;
            v0 = self->sub_state();
            v1 = ActorSetState::state_30;
            self->state() = v1;
            v0 = v0 + 1;
            self->sub_state() = v0;
            // The new state and the advanced sub-state are stored first, so turn_to_angle runs
            // with both in place. Going to leave skips the gate test for this call.
            CALL(turn_to_angle(self), 0x8010F318, 2);
            goto leave;
        }
        CASE(0x8010F320, 2) {
            CALL(travel(self), 0x8010F328, 2);
            goto leave;
        }
        CASE(0x8010F330, 2) {
            CALL(face_partner(self), 0x8010F338, 2);
            goto leave;
        }
        CASE(0x8010F340, 4) {
            sub_state = self->sub_state();
            v0 = 1;
            if (sub_state == sub_state_0) goto start_f340;
            BLOCK(0x8010F350, 2);
            if (sub_state == sub_state_1) goto call_f340;
            BLOCK(0x8010F358, 2);
            v0 = 0x1F800000;
            goto closing_check;
        start_f340:
            BLOCK(0x8010F360, 6);
            completion_flag_80E = 0;
            self->sub_state() = self->sub_state() + 1;
        call_f340:
            JOIN(0x8010F378, 2);
            CALL(resident_80076D68(self), 0x8010F380, 3);
            // The 1 is kept in s1 because the object state change below comes between this
            // comparison and the store to the completion flag.
            answer_1_kept = 1;
            if (answer != answer_1_kept) goto test_word_1F800184_again;
            BLOCK(0x8010F38C, 4);
            CALL(resident_object_change_state(self, change_state_2, change_state_a2_4), 0x8010F39C, 3);
            completion_flag_80E = answer_1_kept;
        test_word_1F800184_again:
            JOIN(0x8010F3A8, 4);
            // The clearing block sits in the target at 0x8010F23C and ends at closing, so no probe
            // follows it.
            if (word(scratch_1F800184) == word_1) goto clear_50_4A;
            BLOCK(0x8010F3B8, 2);
            CALL(stage_i::probe_ground(self), 0x8010F3C0, 4);
            if (self->ground_contact() == 0) goto fall;
            BLOCK(0x8010F3D0, 2);
            goto land;
        }
        CASE(0x8010F3D8, 2) {
            // The state change sequence: state 2 when +0x44 is 0, else state 4, with a call of resident_80074590 when
            // the counter is a multiple of 7.
            CALL(resident_80076D68(self), 0x8010F3E0, 4);
            // The choice is held in s1, because resident_80074590 may be called before it is used.
            object_state = change_state_2;
            if (self->speed() == 0) goto change_object_state;
            BLOCK(0x8010F3F0, 16);
            {
                const u32 frames = u16(frame_counter);
                // The remainder is formed from the quotient: a count of 20 gives 2 periods and
                // remainder 6, so no call; 21 gives 3 and 0, and the call is made. The count is
                // cut to 16 bits, so from 65534 (7 * 9362) to a wrapped 0 there are two counts,
                // not seven.
                const u32 periods = divide_unsigned_by<call_period>(frames);
                v1 = periods;
                a0 = (frames - periods * call_period) & 0xFFFF;
            }
            object_state = change_state_4;
            if (a0 != 0) goto change_object_state;
            BLOCK(0x8010F430, 4);
            CALL(resident_80074590(call_80074590_a0, call_80074590_a1, 0), 0x8010F440);
        change_object_state:
            BLOCK(0x8010F440, 4);
            CALL(resident_object_change_state(self, object_state, change_state_a2_2), 0x8010F450, 2);
            goto contact_step;
        }
        CASE(0x8010F498, 2) {
            // Only while the byte at 0x1F800236 is 5 and +6 is 0: in area 7 the y half gains 10 before the contact
            // test.
            CALL(resident_80076D68(self), 0x8010F4A0, 5);
            v1 = scratch_1F800236;
            v0 = 0x1F800000;
            if (u32(v1) != proceed_value) goto closing_check;
            BLOCK(0x8010F4B4, 4);
            if (self->sub_state() != sub_state_0) goto closing_check;
            BLOCK(0x8010F4C4, 5);
            if (area_number == y_step_area) {
                BLOCK(0x8010F4D8, 4);
                // The step comes before the probe, so the probe tests the new height. A larger y
                // is lower, as in the fall below, and this target applies no gravity of its own.
                self->y() = u16(self->y()) + y_step;
            }
            JOIN(0x8010F4E8, 2);
            CALL(stage_i::probe_ground(self), 0x8010F4F0, 2);
            v1 = main_actor_page;
            if (answer == 0) goto closing;
            BLOCK(0x8010F4F8, 6);
            // Leaving sub-state 0 makes the test above fail from the next call on, so the y step
            // and the store to main_actor_half_7E stop after the first contact.
            self->sub_state() = self->sub_state() + 1;
            main_actor_half_7E = 1;
            goto closing;
        }
        // The table may also lead straight to the closing check or to the return, for states that
        // run nothing else here.
        ALSO(0x8010F510);
        ALSO(0x8010F530);
        END_JUMP

    contact_step:
        // The ground probe, then the landing or the fall, and the closing check.
        BLOCK(0x8010F2B0, 2);
        CALL(stage_i::probe_ground(self), 0x8010F2B8, 4);
        if (self->ground_contact() == 0) goto fall;
    land:
        BLOCK(0x8010F2C8, 5);
        a0 = landing_sound_code;
        // The speed has to be compared before the landed step clears it; at or below the threshold
        // the sound call is skipped.
        if (self->vertical_speed_50() <= stage_i_fall.landing_threshold) goto landed;
        BLOCK(0x8010F2DC, 3);
        CALL(resident_80074590(landing_sound_code, 0, 0), 0x8010F2E8);
    landed:
        BLOCK(0x8010F2E8, 2);
        self->vertical_speed_50() = 0;
        goto closing;
    fall:
        BLOCK(0x8010F458, 9);
        // Gravity is added to the low 16 bits and the sum is then compared as signed, so a
        // negative, rising speed stays below the cap instead of reading as a huge one.
        vertical_speed = u16(self->vertical_speed_50()) + stage_i_fall.gravity;
        self->vertical_speed_50() = vertical_speed;
        if (s16(vertical_speed) <= stage_i_fall.speed_cap) goto move_y;
        BLOCK(0x8010F47C, 1);
        self->vertical_speed_50() = stage_i_fall.speed_cap;
    move_y:
        JOIN(0x8010F480, 6);
        // Read back from the field so that a speed just cut to the cap is the one applied.
        vertical_speed = self->vertical_speed_50();
        y = self->fine_y();
        // The speed counts 1/256 of a unit and y is 16.16, hence the shift by 8: a speed of 0x180
        // adds 0x18000, one and a half units.
        self->fine_y() = y + (vertical_speed << 8);

    closing:
        // The closing check: with object_gate_byte 0, state 32.
        JOIN(0x8010F510, 1);
        v0 = 0x1F800000;
    closing_check:
        JOIN(0x8010F514, 4);
        if ((v0 = object_gate_byte) != 0) goto leave;
    to_state_32:
        BLOCK(0x8010F524, 3);
        v0 = ActorSetState::state_32;
        // State 32 is not run now: the next call dispatches it, starting from sub-state 0.
        self->state() = v0;
        self->sub_state() = 0;
    leave:
        JOIN(0x8010F530, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_dispatch

BODY(stage_i, func_8010EF80, stage_i_dispatch::dispatch_large());
