// The chain of the chained sequence object: as each sequence ends it decides from the progress flags whether another
// link follows, and between the ends it counts the steps at which the linked record is turned, marked and led.
#include "game/resources.h"
#include "overlays/stage-g/chained-sequence-object/chained_sequence_object.h"

namespace stage_g::chained_sequence_object {
namespace {

constexpr s32 sequence_start_a0 = 1, sequence_start_a1 = 3;
constexpr s16 linked_turned_heading = 3072;
constexpr u16 marked_value = 32;
constexpr u8 marked = 0x01;
constexpr u8 edge_call_byte_46 = 23;  // byte +0x46 for which the edge-triggered call is made

/// (object): one call of resident_80074590 each time the u16 at +2 of the record at +0x38 turns from zero to nonzero.
constexpr Routine edge_triggered_call{0x80123DA4};

constexpr Ref<ChainedSequenceObject> self{s0};

/// State 2: the chain's links after the first, and the steps that each link takes on the linked record.
Answer run_chain_state_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{a1}, status{v1}, link{v1}, open{v1}, count{v1}, value{v0};
    constexpr Ref<LinkedRecord> linked{v1};

    ROUTINE(0x8012396C, 8) {
        frame.open();
        self = a0;
        step = 0;
        status = self->status_byte();
        if (status != SequenceStatus::finished) goto not_ended;
        BLOCK(0x8012398C, 4);
        link = self->selector();
        if (link == second_link) goto after_second;
        BLOCK(0x8012399C, 2);
        if (u32(link) < 2) goto after_first;
        BLOCK(0x801239A4, 2);
        if (link == fourth_link) goto after_fourth;
        BLOCK(0x801239AC, 2);
        goto start_next;

    after_fourth:
        BLOCK(0x801239B4, 3);
        self->selector() = fifth_link;
        value = 0;
    mark_chain:
        JOIN(0x801239C0, 2);
        self->chain_mark() = value;
        goto start_next;

    after_first:
        BLOCK(0x801239C8, 6);
        value = chain_marks;
        open = progress_800BFAFF;
        chain_marks = value | first_link_played;
        if (open == 0) goto start_next;
        BLOCK(0x801239E0, 2);
        step = 1;
        goto start_next;

    after_second:
        BLOCK(0x801239E8, 5);
        if (progress_800BFAFE == 0) goto close_second;
        BLOCK(0x801239FC, 2);
        CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x80123A04, 2);
        step = 2;
        goto start_next;
    close_second:
        BLOCK(0x80123A0C, 4);
        self->selector() = third_link;
        value = link;  // the old selector, 1
        goto mark_chain;

    start_next:
        BLOCK(0x80123A1C, 2);
        if (step != 0) goto next_link;
        BLOCK(0x80123A24, 2);
        goto close_chain;
    next_link:
        BLOCK(0x80123A2C, 10);
        link = self->selector() + step;
        self->selector() = link;
        CALL(start_sequence_table(self, chain_sequences[link & 0xFF]), 0x80123A54, 2);
        value = 1;
        goto restart_count;
    close_chain:
        BLOCK(0x80123A5C, 4);
        CALL(start_sequence_table(self, common_closing_sequence), 0x80123A6C, 3);
        self->state() = closing;
        value = 1;
    restart_count:
        JOIN(0x80123A78, 3);
        self->sub_state() = 0;
        self->request_byte() = value;
        goto link_step;

    not_ended:
        BLOCK(0x80123A84, 2);
        if (status != 0) goto link_step;
        BLOCK(0x80123A8C, 4);
        value = self->sub_state();
        self->request_byte() = 1;
        self->sub_state() = value + 1;

    link_step:
        JOIN(0x80123A9C, 4);
        link = self->selector();
        if (link == second_link) goto turn_linked;
        BLOCK(0x80123AAC, 2);
        if (link == fourth_link) goto lead_linked;
        BLOCK(0x80123AB4, 2);
        goto leave;

    turn_linked:
        BLOCK(0x80123ABC, 4);
        if (self->sub_state() != 1) goto leave;
        BLOCK(0x80123ACC, 4);
        linked = linked_record_ptr;
        if (linked == 0) goto leave;
        BLOCK(0x80123ADC, 6);
        linked->heading() = linked_turned_heading;
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    lead_linked:
        BLOCK(0x80123AF4, 4);
        count = self->sub_state();
        if (count == 3) goto mark_linked;
        BLOCK(0x80123B04, 2);
        if (u32(count) >= 4) goto test_following;
        BLOCK(0x80123B0C, 2);
        if (count == 1) goto animate;
        BLOCK(0x80123B14, 2);
        goto leave;
    test_following:
        BLOCK(0x80123B1C, 3);
        if (count == 4) goto follow_heading;
        BLOCK(0x80123B28, 2);
        goto leave;

    animate:
        BLOCK(0x80123B30, 2);
        CALL(resident_8004190C(self), 0x80123B38, 4);
        if (self->byte_46() != edge_call_byte_46) goto leave;
        BLOCK(0x80123B48, 2);
        CALL(edge_triggered_call(self), 0x80123B50, 2);
        goto leave;

    mark_linked:
        // The linked record is taken as it stands, with no test for none.
        BLOCK(0x80123B58, 16);
        linked = linked_record_ptr;
        linked->marks() = linked->marks() | marked;
        linked = linked_record_ptr;
        linked->half_62() = marked_value;
        self->sub_state() = self->sub_state() + 1;
    follow_heading:
        JOIN(0x80123B98, 4);
        linked = linked_record_ptr;
        linked->heading() = self->heading();
    leave:
        JOIN(0x80123BA8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::chained_sequence_object

BODY(stage_g, func_8012396C, stage_g::chained_sequence_object::run_chain_state_body());
