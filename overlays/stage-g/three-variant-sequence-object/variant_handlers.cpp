// The run handlers of variants 1 and 2 of the three-variant sequence object.
#include "game/mode.h"
#include "overlays/stage-g/three-variant-sequence-object/three_variant_sequence_object.h"

namespace stage_g::three_variant_sequence_object {
namespace {

/// Variant 1: takes the home record, waits, while resident_8007778C passes it, for its flag byte, runs the closing
/// sequence with its home when the byte reads 3, and otherwise calls func_8011CE8C and, at times, resident_80041768
/// with 20.
enum Variant1State : u8 { state_0, state_1, state_2, state_3 };

// Both handlers pass this pair to resident_80042354 when a flag byte of 3 starts their sequence.
constexpr s32 call_80042354_a0 = 1, call_80042354_a1 = 1;
constexpr s32 value_20 = 20, call_80041768_a2 = 4;
// Masks for the occasional call in state 3: the first lets 1 value in 32 through, the second 1 in
// 4.
constexpr u32 low_five_bits = 0x1F, low_two_bits = 3;

// A step that has to wait leaves the state byte as it is, so the next pass tries the same step
// again. State 1 looks for the trigger, state 2 runs the closing sequence and state 3 fills the
// time between; both 2 and 3 lead back to 1.
Answer variant_1_handler_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<SequenceObject> self{s0};
    constexpr Int state{s1}, one{s2}, flags{v1};

    ROUTINE(0x80122404, 9) {
        {
            const u8 progress_byte = progress_800BF816;
            frame.open();
            self = a0;
            // With this progress byte at 0 the object is ended before its state is looked at, so a
            // closing sequence under way is cut off too.
            if (progress_byte != 0) goto by_state;
        }
        BLOCK(0x80122428, 3);
        self->lifecycle_byte() = class_end_step;
        goto leave;

    by_state:
        BLOCK(0x80122434, 4);
        state = self->state();
        one = 1;
        if (state == state_1) goto state_1_step;
        BLOCK(0x80122444, 2);
        if (state >= 2) goto above_state_1;
        BLOCK(0x8012244C, 2);
        if (state == state_0) goto take_home;
        BLOCK(0x80122454, 2);
        goto leave;
    above_state_1:
        BLOCK(0x8012245C, 3);
        if (state == state_2) goto state_2_step;
        BLOCK(0x80122468, 2);
        if (state == state_3) goto state_3_step;
        BLOCK(0x80122470, 2);
        goto leave;

    take_home:
        BLOCK(0x80122478, 9);
        {
            const u8 byte_0 = home_record->byte_00();
            self->home() = home_record;
            self->byte_7B() = variant_1_byte_7B;
            self->home_copy() = byte_0;
            // State 0 runs straight on into state 1 in the same pass. The register still holds 0
            // there, so that step has to count up from the field and not from the register.
            self->state() = u8(state + 1);
        }
    state_1_step:
        JOIN(0x8012249C, 2);
        CALL(resident_8007778C(self), 0x801224A4, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x801224AC, 2);
        CALL(resident_80076D68(self), 0x801224B4, 5);
        // A nonzero gate byte holds the object in state 1 with the flag byte unread. The driver
        // clears that byte after the pass, so a trigger that comes meanwhile does not carry over.
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x801224C8, 5);
        flags = self->flag_byte();
        // There are three outcomes: with the bit clear the object goes to state 3, with the value
        // 3 it goes on to state 2, and with the bit set in another value it stays in state 1.
        if ((flags & flag_bit_1) != 0) goto test_value_3;
        BLOCK(0x801224DC, 2);
        self->sub_state() = 0;
        self->state() = state_3;
        // The flags are not 3 here, so this test always falls to the way out.
    test_value_3:
        JOIN(0x801224E4, 4);
        if (flags != flag_byte_3) goto leave;
        BLOCK(0x801224F4, 2);
        CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x801224FC, 5);
        self->sub_state() = 0;
        self->state() = u8(self->state() + 1);
        goto leave;

    state_2_step:
        BLOCK(0x80122510, 2);
        CALL(closing_sequence(self), 0x80122518, 2);
        // closing_sequence is called once a pass until it answers nonzero; until then the state
        // stays 2.
        if (v0 == 0) goto leave;
        BLOCK(0x80122520, 2);
        self->state() = u8(one);
        goto leave;

    state_3_step:
        BLOCK(0x80122528, 2);
        CALL(resident_8007778C(self), 0x80122530, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x80122538, 2);
        CALL(resident_80076D68(self), 0x80122540, 5);
        // The flag ends state 3 but does not start the closing sequence. The driver clears the
        // byte after this pass, so state 1 has to read 3 on a later one: a 3 present for a single
        // pass moves the object from state 3 to 1 and no further.
        if ((self->flag_byte() & flag_bit_1) != 0) goto bit_1_or_gate;
        BLOCK(0x80122554, 4);
        if (object_gate_byte == 0) goto call_8011CE8C;
    bit_1_or_gate:
        BLOCK(0x80122564, 4);
        // At 20 the call is left out and just the state changes; at other values resident_80041768
        // gets byte +0x7B, which take_home set to 15.
        if (self->byte_46() == value_20) goto back_to_state_1;
        BLOCK(0x80122574, 3);
        CALL(resident_80041768(self, self->byte_7B(), call_80041768_a2), 0x80122580);
    back_to_state_1:
        BLOCK(0x80122580, 2);
        self->state() = u8(one);
        goto leave;

        // When +6 equals the state, the low five bits of the scratchpad u16 and the low two bits of resident_rand are
        // 0, it calls resident_80041768 with 20.
    call_8011CE8C:
        BLOCK(0x80122588, 2);
        CALL(wander(self), 0x80122590, 4);
        // state is the 3 read on entry, which s1 has kept across the calls.
        if (self->sub_state() != state) goto leave;
        BLOCK(0x801225A0, 5);
        // A scratchpad value of 64 passes this test and 65 does not. It comes before the draw, so
        // resident_rand is called only on passes that get this far; swapping the two tests would
        // call it much more often.
        if ((scratch_1F80017C & low_five_bits) != 0) goto leave;
        BLOCK(0x801225B4, 2);
        CALL(resident_rand(), 0x801225BC, 3);
        if ((v0 & low_two_bits) != 0) goto leave;
        BLOCK(0x801225C8, 3);
        CALL(resident_80041768(self, value_20, call_80041768_a2), 0x801225D4);
    leave:
        BLOCK(0x801225D4, 6);
        return frame.ret();
    }
}

/// Variant 2: waits, while resident_8007778C passes it, for its flag byte to read 3, runs the sequence record at
/// 0x800A3D18 and then its second one with the number that two progress bytes pick, and waits again.
enum Variant2State : u8 { variant_2_state_0, variant_2_state_1 };

/// The numbers stored before the second sequence record, by two progress bytes.
constexpr u8 number_30 = 30, number_31 = 31, number_33 = 33;

// One round plays two sequences, and state 1 covers both. The sub-state tells them apart: 0 while
// the first runs, 1 while the second does. Arming sets it back to 0, so the 1 left at the end of a
// round is overwritten before it is read again.
Answer variant_2_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SequenceObject> self{s0};
    constexpr Int state{v1}, number{v1};

    ROUTINE(0x801225EC, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == variant_2_state_0) goto state_0_step;
        BLOCK(0x8012260C, 2);
        if (state == variant_2_state_1) goto state_1_step;
        BLOCK(0x80122614, 2);
        goto tail;

    state_0_step:
        BLOCK(0x8012261C, 2);
        CALL(resident_8007778C(self), 0x80122624, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x8012262C, 4);
        // The driver clears the flag byte after each running pass, so the 3 has to be present in
        // the same pass in which resident_8007778C answers nonzero.
        if (self->flag_byte() != flag_byte_3) goto tail;
        BLOCK(0x8012263C, 2);
        CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x80122644, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80122654, 7);
        // Replaces whatever status the last round left. An old 255 would make state 1 skip ahead
        // to the second sequence on the next pass.
        self->sequence_status() = sequence_status_2;
        self->sub_state() = 0;
        self->state() = u8(self->state() + 1);
        goto tail;

    state_1_step:
        BLOCK(0x80122670, 2);
        // Set ahead of the status test, so the mark is in place for this handler's tail and the
        // driver's even while the sequence is still running.
        self->run_mark() = 1;
        CALL(resident_80077E7C(self), 0x80122678, 2);
        CALL(resident_80041098(self), 0x80122680, 4);
        if (self->sequence_status() != SequenceStatus::awaited) goto tail;
        BLOCK(0x80122690, 4);
        if (self->sub_state() != 0) goto back_to_waiting;
        BLOCK(0x801226A0, 5);
        // With this byte at 254 the number is 30, whatever 0x800BF8C7 holds. With it at 255 the
        // other byte decides: 255 there gives 33, anything else 31.
        if (progress_800BF925 == progress_255) goto by_progress_800BF8C7;
        BLOCK(0x801226B4, 2);
        number = number_30;
        goto start_second_sequence;
    by_progress_800BF8C7:
        BLOCK(0x801226BC, 4);
        // Loaded ahead of the test: 31 stands when the branch is taken, and the fall-through
        // replaces it with 33. number shares v1 with state, whose value is no longer needed here.
        number = number_31;
        if (progress_800BF8C7 != progress_255) goto start_second_sequence;
        BLOCK(0x801226CC, 1);
        number = number_33;
    start_second_sequence:
        JOIN(0x801226D0, 5);
        self->number() = u8(number);
        CALL(resident_80040D68(self, variant_2_second_sequence), 0x801226E4, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_state() = u8(self->sub_state() + 1);
        goto tail;
    back_to_waiting:
        BLOCK(0x801226FC, 1);
        self->state() = variant_2_state_0;
    tail:
        JOIN(0x80122700, 4);
        // State 0 does not write the mark itself, so a waiting pass makes this call when the mark
        // is still nonzero from before.
        if (self->run_mark() == 0) goto leave;
        BLOCK(0x80122710, 2);
        CALL(resident_8004190C(self), 0x80122718);
    leave:
        BLOCK(0x80122718, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::three_variant_sequence_object

// Both names carry the addresses of the header's handler constants, through which the driver calls
// these bodies.
BODY(stage_g, func_80122404, stage_g::three_variant_sequence_object::variant_1_handler_body());
BODY(stage_g, func_801225EC, stage_g::three_variant_sequence_object::variant_2_handler_body());
