// The waiting variant of the three-variant actor: placed at a fixed point facing 3072, it waits until progress
// byte 0x800BF816 is nonzero and byte 0x800BF817 is 6, and answers its trigger with the sequence that the gate
// query chooses; when the query answers nonzero a second sequence follows.
#include "overlays/stage-f/three-variant-actor/three_variant_actor.h"

namespace stage_f_three_variant {
namespace {

// The usual path is 0 to 1, then 2 or 3 on the trigger, and back to 1. This routine does not go
// back to placing, so the position is set once per entry into the variant.
struct SubState {
    enum : u8 { placing, waiting, gate_closed, gate_open };
};

constexpr Address second_sequence = 0x801346D8;
// The facing is on the scale of 0 to 4095 from which the roaming variant draws its target
// headings.
constexpr s16 facing = 3072, placing_x = 3244, placing_z = 5318, placing_y = -2688, bit_80_placing_y = -2720;
constexpr u8 progress_817_value = 6, trigger_event = 3;
/// +0x7A before the second sequence: 7 when progress byte 0x800BF9D7 is 0, 8 when it is 1 to 4.
constexpr u8 byte_7A_for_0 = 7, byte_7A_for_1_to_4 = 8, top_of_1_to_4 = 4;
constexpr s32 call_80041438_a2 = 256;

Answer waiting_variant() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ThreeVariantActor> self{s0};
    // one and event share s1, so reading the event destroys the 1. That holds because no path
    // after the read uses one again in the same frame. sub_state, step, height and progress_9D7
    // likewise share v1.
    constexpr Int one{s1}, event{s1}, sub_state{v1}, step{v1}, test{v0}, height{v1}, progress_9D7{v1};

    ROUTINE(0x80122874, 10) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->variant_sub_state();
        test = sub_state < 2;
        if (word(sub_state) == word(one)) goto waiting;
        BLOCK(0x8012289C, 2);
        if (test == 0) goto later_sub_states;
        BLOCK(0x801228A4, 2);
        if (sub_state == SubState::placing) goto placing;
    later_sub_states:
        BLOCK(0x801228AC, 3);
        // Replaces the result of the below-2 test in v0 with the value of gate_open for the
        // comparison further down.
        test = 3;
        if (sub_state == SubState::gate_closed) goto gate_closed;
        BLOCK(0x801228B8, 2);
        a0 = self;
        if (word(sub_state) == word(test)) goto gate_open;
        BLOCK(0x801228C0, 2);
        goto closing_b;

    placing:
        BLOCK(0x801228C8, 12);
        self->heading() = facing;
        self->x() = placing_x;
        self->z() = placing_z;
        height = placing_y;
        if ((progress_800BFE56 & progress_800BFE56_bit_80) != 0) {
            BLOCK(0x801228F8, 1);
            height = bit_80_placing_y;
        }
        JOIN(0x801228FC, 5);
        self->y() = height;
        // Moves to waiting and falls through, so the progress bytes are already tested in the
        // placing frame.
        self->variant_sub_state() = self->variant_sub_state() + 1;
    waiting:
        JOIN(0x80122910, 4);
        // While either progress byte fails, or resident_8007778C answers 0, the frame skips both
        // closing calls. A trigger arriving then is lost, since the dispatcher clears the event
        // code after this routine.
        if (progress_800BF816 == 0) goto finish;
        BLOCK(0x80122920, 5);
        if (progress_800BF817 != progress_817_value) goto finish;
        BLOCK(0x80122934, 2);
        CALL(resident_8007778C(self), 0x8012293C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80122944, 4);
        // From here s1 holds the event and no longer 1.
        event = self->event_code();
        if (event != trigger_event) goto closing_b;
        BLOCK(0x80122954, 2);
        CALL(wide_choice(1), 0x8012295C, 2);
        CALL(wide_test(), 0x80122964, 2);  // the gate query
        if (v0 != 0) goto gate_opened;
        BLOCK(0x8012296C, 3);
        CALL(resident_80040D68(self, sequence_8013F730), 0x80122978, 3);
        self->variant_sub_state() = SubState::gate_closed;
        goto mark_started;

    gate_opened:
        BLOCK(0x80122984, 3);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80122990, 1);
        // event is known to be 3 here, which is also the value of gate_open. Changing
        // trigger_event would therefore change the sub-state stored here.
        self->variant_sub_state() = event;
    mark_started:
        JOIN(0x80122994, 4);
        // Both gate sub-states start at step 0. The status is written after the sequence call, so
        // that a finished status from before is not taken for the end of this sequence.
        self->sub_state_step() = 0;
        self->sequence_status() = sequence_status_2;
        goto closing_b;

    gate_closed:
        BLOCK(0x801229A4, 3);
        // The dispatcher tests this byte after the variant returns and then calls
        // resident_800518FC, so it is set again in each frame of the sequence.
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x801229B0, 4);
        step = self->sub_state_step();
        // Step 0 waits for the sequence to finish, and step 1 brings the heading back to facing.
        if (step == 0) goto step_0_test_end;
        BLOCK(0x801229C0, 2);
        if (word(step) == word(one)) goto toward_facing;
        BLOCK(0x801229C8, 2);
        goto closing_a;

    step_0_test_end:
        BLOCK(0x801229D0, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto closing_a;
        BLOCK(0x801229E0, 2);
        self->sub_state_step() = one;
        goto closing_a;

    toward_facing:
        BLOCK(0x801229E8, 3);
        // Repeated once a frame until the answer is nonzero. Only then does the actor wait for a
        // trigger again.
        CALL(resident_80041438(self, facing, call_80041438_a2), 0x801229F4, 2);
        if (v0 == 0) goto closing_a;
        BLOCK(0x801229FC, 2);
        self->variant_sub_state() = one;
        goto closing_a;

    gate_open:
        BLOCK(0x80122A04, 2);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x80122A0C, 4);
        // Guards both steps: at step 0 the end of the first sequence starts the second, at step 1
        // the end of the second leads back to waiting.
        if (self->sequence_status() != SequenceStatus::finished) goto closing_a;
        BLOCK(0x80122A1C, 4);
        step = self->sub_state_step();
        if (step == 0) goto second;
        BLOCK(0x80122A2C, 2);
        if (word(step) == word(one)) goto both_ended;
        BLOCK(0x80122A34, 2);
        goto closing_a;

    second:
        // Progress byte 0x800BF9D7 is compared signed, and a byte never reads negative.
        BLOCK(0x80122A3C, 5);
        progress_9D7 = progress_800BF9D7;
        if (progress_9D7 == 0) goto progress_is_0;
        BLOCK(0x80122A50, 2);
        // Examples: 0 has already branched off to write 7, 3 passes this test and writes 8, and 5
        // fails it and leaves byte_7A unchanged.
        test = progress_9D7 <= top_of_1_to_4;
        if (progress_9D7 < 0) goto start_second;
        BLOCK(0x80122A58, 2);
        if (test == 0) goto start_second;
        BLOCK(0x80122A60, 2);
        self->byte_7A() = byte_7A_for_1_to_4;
        goto start_second;

    progress_is_0:
        BLOCK(0x80122A68, 2);
        self->byte_7A() = byte_7A_for_0;
    start_second:
        JOIN(0x80122A70, 3);
        CALL(resident_80040D68(self, second_sequence), 0x80122A7C, 6);
        // Set again for the second sequence. Otherwise the finished status of the first would end
        // step 1 on the next frame.
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto closing_a;

    both_ended:
        BLOCK(0x80122A94, 1);
        // step is 1 here, the value of SubState::waiting.
        self->variant_sub_state() = step;
    closing_a:
        // Falls through into closing_b, so frames in a gate sub-state make both closing calls,
        // while a waiting frame that passes its tests makes only the second.
        JOIN(0x80122A98, 2);
        CALL(resident_80041098(self), 0x80122AA0);
    closing_b:
        BLOCK(0x80122AA0, 2);
        CALL(resident_8004190C(self), 0x80122AA8);
    finish:
        BLOCK(0x80122AA8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_variant

BODY(stage_f, func_80122874, stage_f_three_variant::waiting_variant());
