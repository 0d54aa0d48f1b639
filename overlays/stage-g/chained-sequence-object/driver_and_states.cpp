// The chained sequence object's life: its set-up, which picks the link of the chain to start at from the progress
// flags, and the states that wait for an event, open the chain, close it and pass an id on.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "overlays/stage-g/chained-sequence-object/chained_sequence_object.h"

namespace stage_g::chained_sequence_object {
namespace {

constexpr Table<u32> state_handlers{0x80109820};
// Bounds the jump through state_handlers: states 0 to 4 have an entry. A new State value needs a
// table entry and a larger count, or drive skips its handler.
constexpr u32 state_count = 5;

constexpr s32 part_count = 16;
constexpr Address part_table{0x80129158};
constexpr Cell<u32> set_up_word = resource_ptr_table[20], own_resource = resource_ptr_table[14];
constexpr s32 part_set_up_argument = 20, part_set_up_id = 16;
constexpr s32 standing_motion = 19, late_motion = 2, started_motion = 2, started_blend = 8;
constexpr s16 reach = 170, width = 340, top = 200, height = 360;

/// The ids in progress_800BF80B for which the object takes a linked record.
constexpr u8 first_id = 128, second_id = 146, third_id = 127;
constexpr Address sequence_8012C8BC = 0x8012C8BC, sequence_8012C6BC = 0x8012C6BC;

// Calls go through these addresses, not the C++ names, so each must equal the first address in its
// body's ROUTINE.
constexpr Routine set_up_object{0x801236C8}, wait_for_event_state{0x8012383C}, start_stage_sequence{0x80123CD8},
    await_close_state{0x80123D38}, pass_id_state{0x80123D54};

constexpr Ref<ChainedSequenceObject> self{s0};

/// The class driver: the set-up until its parts are free, then the resident steps around the current state.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    // Both names stand for v1, so life has to reach run_gate before state is read over it.
    constexpr Int life{v1}, state{v1};

    ROUTINE(0x80123BB8, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        if (life == Life::running) goto run;
        RUN(0x80123BD8, 0x80123C04, section::pass_split_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending) goto release;
        else {
            v0 = 3;  // the compare tree's last constant
            goto leave;
        }

    set_up:
        BLOCK(0x80123C0C, 2);
        CALL(set_up_object(self), 0x80123C14, 2);
        goto leave;

    run:
        BLOCK(0x80123C1C, 3);
        self->run_gate() = life;
        CALL(resident_80077E7C(self), 0x80123C28, 2);
        CALL(resident_80041098(self), 0x80123C30, 2);
        // The chain state makes this call again at count 1 of its fourth link, so it runs twice in
        // that frame.
        CALL(resident_8004190C(self), 0x80123C38, 5);
        state = self->state();
        // A state of 5 or more skips the jump, yet resident_800518FC still runs and the event is
        // still cleared.
        if (u32(state) >= state_count) goto finish_run;
        BLOCK(0x80123C4C, 7);
        JUMP(state_handlers[state])
        CASE(0x80123C68, 2) {
            CALL(wait_for_event_state(self), 0x80123C70, 2);
            goto finish_run;
        }
        CASE(0x80123C78, 2) {
            CALL(start_stage_sequence(self), 0x80123C80, 2);
            goto finish_run;
        }
        CASE(0x80123C88, 2) {
            CALL(run_chain_state(self), 0x80123C90, 2);
            goto finish_run;
        }
        CASE(0x80123C98, 2) {
            CALL(await_close_state(self), 0x80123CA0, 2);
            goto finish_run;
        }
        CASE(0x80123CA8, 2) CALL(pass_id_state(self), 0x80123CB0);
        END_JUMP_WITH_WORD
    finish_run:
        BLOCK(0x80123CB0, 2);
        CALL(resident_800518FC(self), 0x80123CB8, 2);
        // Clearing after the handler gives an event code one pass to be seen. The handlers of
        // states 2 to 4 do not read it, so a started code left during them does not reopen the
        // chain later.
        self->event() = 0;
        goto leave;

    release:
        BLOCK(0x80123CC0, 2);
        CALL(release_actor(self), 0x80123CC8);
    leave:
        BLOCK(0x80123CC8, 4);
        return frame.ret();
    }
}

/// Lifecycle 0: waits for resident_800519E0 to answer 0, then fills the record and picks the link that the chain starts
/// at.
Answer set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int marks{v1}, link{v0}, life{v0};

    ROUTINE(0x801236C8, 13) {
        frame.open();
        self = a0;
        self->resource() = own_resource;
        CALL(resident_800519E0(self, part_count, set_up_word, part_table), 0x801236FC, 2);
        // A nonzero answer leaves main_state as it was, so drive calls the set-up again on its
        // next run. The resource stored above is simply written again.
        if (v0 != 0) goto leave;
        BLOCK(0x80123704, 3);
        CALL(set_part_id(self->part(1), part_set_up_argument, part_set_up_id), 0x80123710, 12);
        self->part(self->second_part_count() - 1)->mesh() = 0;
        CALL(resident_object_set_state_table(self, stage_g_class_table, common_script_800A3CD0), 0x80123740, 4);
        CALL(resident_80041718(self, standing_motion, 0), 0x80123750, 6);
        // Tested before chain_marks, so 255 here starts the object at the fifth link whatever
        // those marks say, and motion 2 is set after motion 19.
        if (fifth_start_mark != mark_set) goto test_third_start;
        BLOCK(0x80123768, 3);
        CALL(resident_80041718(self, late_motion, 0), 0x80123774, 3);
        self->selector() = fifth_link;
        goto fill;

    test_third_start:
        BLOCK(0x80123780, 4);
        marks = chain_marks;
        // 255 also contains the bit first_link_played (2), so this whole-value test must precede
        // the bit test. In the other order, 255 would pass for a played first link and could start
        // at second_link.
        if (marks != mark_set) goto test_first_played;
        BLOCK(0x80123790, 6);
        // The chain state writes the same 1 when it closes after the second link and moves the
        // selector to third_link. A nonzero progress_800BFAFE makes the start fourth_link instead.
        self->chain_mark() = 1;
        link = third_link;
        if (progress_800BFAFE == 0) goto store_link;
        BLOCK(0x801237A8, 2);
        link = fourth_link;
        goto store_link;

    test_first_played:
        BLOCK(0x801237B0, 3);
        if ((marks & first_link_played) == 0) goto first;
        BLOCK(0x801237BC, 2);
        // The chain state sets the played bit even while progress_800BFAFF is 0, so the bit alone
        // is not enough. Marks of 2 give second_link when the flag is nonzero and first_link when
        // it is 0.
        if (progress_800BFAFF == 0) goto first;
        BLOCK(0x801237C4, 4);
        link = second_link;
        goto store_link;
    first:
        BLOCK(0x801237D4, 2);
        link = first_link;
    store_link:
        JOIN(0x801237DC, 1);
        self->selector() = link;

    fill:
        JOIN(0x801237E0, 19);
        life = self->main_state();
        self->flags() = 9;
        self->reach() = reach;
        self->half_82() = width;
        self->vertical_offset() = top;
        self->rotation_x() = 0;
        self->heading() = 0;
        self->rotation_z() = 0;
        self->flags_0B() = 0;
        self->height() = height;
        self->event() = 0;
        self->contact() = 0;
        self->main_state() = life + 1;
    leave:
        JOIN(0x8012382C, 4);
        return frame.ret();
    }
}

/// State 0: event code 2 with the progress gate open takes the linked record for the id and starts the id sequence; a
/// start opens the chain.
Answer wait_for_event_state_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    // s0 holds the event here, so the object sits in s1; self, which names s0, must not be used in
    // this body.
    constexpr Ref<ChainedSequenceObject> object{s1};
    // Names share registers: number and link v1, mode and sequence a1, next and linked v0. So next
    // is set after the calls, and sequence after resident_80042354 has taken mode.
    constexpr Int event{s0}, number{v1}, link{v1}, mode{a1}, sequence{a1}, next{v0};
    constexpr Ref<Actor> linked{v0};

    ROUTINE(0x8012383C, 9) {
        frame.open();
        object = a0;
        event = object->event();
        if (event == number_event) goto take_id;
        BLOCK(0x80123860, 2);
        if (event == started) goto start;
        BLOCK(0x80123868, 2);
        goto leave;

    take_id:
        BLOCK(0x80123870, 6);
        // The gate must be exactly 1. Otherwise the request is dropped, not kept, because drive
        // clears the event at the end of the frame.
        if (progress_800BF80A != 1) goto leave;
        BLOCK(0x80123888, 4);
        number = progress_800BF80B;
        if (number == first_id) goto take_link;
        BLOCK(0x80123898, 2);
        if (number == second_id) goto take_link;
        BLOCK(0x801238A0, 2);
        if (number != third_id) goto leave;
    take_link:
        BLOCK(0x801238A8, 8);
        // State 4 passes the id on in a later frame, so the record keeps a copy and does not rely
        // on progress_800BF80B staying the same.
        object->kept_id() = number;
        CALL(look_up_record(object, progress_800BF80B), 0x801238C8, 2);
        // Stored even when the lookup answers 0, which replaces an earlier link; the chain's
        // turning step tests for that 0. The id sequence starts either way.
        linked_record_ptr = linked;
        if (linked == 0) goto start_passing_id;
        BLOCK(0x801238D0, 1);
        linked->selector() = 0;
    start_passing_id:
        JOIN(0x801238D4, 4);
        CALL(start_sequence_table(object, sequence_8012C8BC), 0x801238E4, 4);
        object->request_byte() = 1;
        next = passing_id;
        goto set_state;

    start:
        BLOCK(0x801238F4, 3);
        CALL(resident_80041768(object, started_motion, started_blend), 0x80123900, 4);
        link = object->selector();
        // The fifth link skips resident_80042354 and plays the common script. The fourth passes
        // (1, 3), the same pair the chain passes when it steps from the second link to the fourth;
        // the others pass (1, 1).
        if (link == fifth_link) goto fifth;
        BLOCK(0x80123910, 3);
        if (link != fourth_link) goto mode_1;
        BLOCK(0x8012391C, 2);
        mode = 3;
        goto call_80042354;
    fifth:
        BLOCK(0x80123924, 2);
        sequence = common_script_800A3D08;
        goto start_sequence;
    mode_1:
        BLOCK(0x8012392C, 1);
        mode = 1;
    call_80042354:
        JOIN(0x80123930, 2);
        CALL(resident_80042354(1, mode), 0x80123938, 3);
        sequence = sequence_8012C6BC;
    start_sequence:
        JOIN(0x80123944, 2);
        CALL(start_sequence_table(object, sequence), 0x8012394C, 2);
        object->request_byte() = 1;
        next = opening;
    set_state:
        JOIN(0x80123954, 1);
        object->state() = next;
    leave:
        JOIN(0x80123958, 5);
        return frame.ret();
    }
}

/// State 3: back to waiting once the closing sequence has played.
Answer await_close_state_body() {
    constexpr Ref<ChainedSequenceObject> object{a0};
    constexpr Int status{v1}, finished{v0};

    ROUTINE(0x80123D38, 4) {
        status = object->status_byte();
        finished = SequenceStatus::finished;
        if (status != finished) goto leave;
        BLOCK(0x80123D48, 1);
        // The selector is left alone, so the next started event goes on from where the chain left
        // it. After the fourth link it is fifth_link, and that start takes common_script_800A3D08.
        object->state() = waiting;
    leave:
        JOIN(0x80123D4C, 2);
        return ret();
    }
}

/// State 4: once the id sequence has played, passes the id to resident_8004D4F4 and waits again.
Answer pass_id_state_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80123D54, 8) {
        frame.open();
        self = a0;
        if (self->status_byte() != SequenceStatus::finished) goto leave;
        BLOCK(0x80123D74, 3);
        // kept_id is 16 bits wide, so the ids 127, 128 and 146 pass through the s16 cast
        // unchanged. Leaving the state right after makes this one call for each id taken.
        CALL(resident_8004D4F4(s16(self->kept_id()), 1), 0x80123D80, 1);
        self->state() = waiting;
    leave:
        JOIN(0x80123D84, 4);
        return frame.ret();
    }
}

/// Lets the linked record go.
Answer release_linked_record() {
    ROUTINE(0x80123D94, 4) {
        // Drops the pointer and writes nothing to the record itself; with 0 here the chain's
        // turning step does nothing.
        linked_record_ptr = 0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::chained_sequence_object

BODY(stage_g, func_80123BB8, stage_g::chained_sequence_object::drive());
BODY(stage_g, func_801236C8, stage_g::chained_sequence_object::set_up());
BODY(stage_g, func_8012383C, stage_g::chained_sequence_object::wait_for_event_state_body());
BODY(stage_g, func_80123D38, stage_g::chained_sequence_object::await_close_state_body());
BODY(stage_g, func_80123D54, stage_g::chained_sequence_object::pass_id_state_body());
BODY(stage_g, func_80123D94, stage_g::chained_sequence_object::release_linked_record());
