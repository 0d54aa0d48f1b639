// The stage's typed object, which its type sets up from tables in overlay data. The object of type 0 also runs a
// sequence of its own, whose bodies a table in overlay data gives by state: the timer set to 15 and its countdown; a
// wait on resident_80072F14; a wait on byte +0x29 of the object and of the main actor that sets object_gate_byte to
// 2, or the state to 5 with progress_800BFA40 below 3; a wait on resident_80072E60 that writes three progress values;
// and a body with a sub-state that makes two calls and waits for the object's byte +0x29 to clear with bit 0 of the
// main actor's +0x147 at the object's placement byte.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_q::typed_object {
namespace {

/// The typed object's record: an actor record with these fields of its own.
struct TypedObject : Actor {
    FIELD(u8, byte_46, 0x46)         // cleared by the type-0 set-up
    FIELD(s16, half_50, 0x50)        // 0 after the set-up, -1024 after the type-0 set-up
    FIELD(s16, heading_copy, 0x5A)   // the copy of the heading made by the set-up
    FIELD(u8, placement_byte, 0x5F)  // compared with bit 0 of the main actor's +0x147
    FIELD(s16, offset_x, 0x60)       // the placement's x less the record's
    FIELD(s16, placement_y, 0x62)
    FIELD(s16, offset_z, 0x64)  // the placement's z less the record's
    FIELD(u8, byte_BF, 0xBF)    // set to 1 by the set-up
};

/// Per type: the a2 that resident_80051B70 takes, and whether the object takes a placement.
struct SetUpPair : Record {
    static constexpr u32 size = 2;
    FIELD(u8, resident_80051B70_a2, 0)
    FIELD(u8, placed, 1)
};

/// Per type: x, y and z, the placement byte that the sequence compares with bit 0 of the main actor's +0x147, and two
/// placement words +8 and +10, which go whole and halved to the record's extents, +0x80 to +0x86.
struct TypePlacementRecord : Record {
    static constexpr u32 size = 12;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u8, placement_byte, 6)
    FIELD(u16, placement_word_8, 8)
    FIELD(u16, placement_word_10, 10)
};

constexpr Address set_up_pairs = 0x8010E160;
constexpr Array<TypePlacementRecord> placements{0x8010E164};
constexpr s32 resident_80051B70_a1 = 12;
constexpr u8 set_up_bit = 0x80;  // in byte_28
constexpr s16 type_0_value_50 = -1024;

constexpr Routine type_0_sequence{0x8010A3EC};

/// The sequence table: for each value of the sequence state, the word of the body that it runs.
constexpr Table<u32> sequence_table{0x80108FFC};
constexpr u32 sequence_length = 7;
/// The sequence states that the bodies set by number: below the progress, after resident_80072E60's answer, and at
/// the end of the body at 0x8010A544; which body each number runs is the table's.
constexpr u8 below_progress_state = 5, answered_state = 6, after_sub_states_state = 3;
constexpr u16 timer_start = 15;
/// From this value of progress_800BFA40 on, the body at 0x8010A490 advances; below it, it sets below_progress_state.
constexpr u8 progress_to_advance = 3;
constexpr u16 progress_800BF83A_value = 0x0120;  // for progress_839_writes
constexpr s32 resident_8004ED94_a0 = 52, resident_80074590_a2 = 15;

/// The sub-states of the body at 0x8010A544, in sub_state.
enum StepSubState : u8 { sub_state_0, sub_state_1 };

constexpr Ref<TypedObject> self{s0};

/// Rounds toward zero, as the compiled halving of a signed halfword does.
s16 half(u16 word) { return s16((s16(word) + (s16(word) < 0)) >> 1); }

// ---- the object's step ----

constexpr Int pair_table{s1};  // the set-up pairs, from the set-up on
constexpr Int one{s2};

Ptr<SetUpPair> pair_for(s32 type) { return Array<SetUpPair>{word(pair_table), pair_table.register_mask()}[type]; }

/// Each field takes the type afresh from the record, as the game's code does.
Ptr<TypePlacementRecord> placement() { return placements[self->object_type()]; }

void apply_placement() {
    self->byte_2A() = one;
    {
        const u16 x = placement()->x();
        self->offset_x() = x - u16(self->x());
    }
    self->placement_y() = placement()->y();
    {
        const u16 z = placement()->z();
        self->offset_z() = z - u16(self->z());
    }
    self->placement_byte() = placement()->placement_byte();
    // Each placement word is read once: its half comes from the value just stored whole.
    const u16 word_8 = placement()->placement_word_8();
    self->extents(1) = word_8;
    const Ptr<TypePlacementRecord> place = placement();
    self->extents(0) = half(word_8);
    const u16 word_10 = place->placement_word_10();
    self->kind_active_byte() = one;
    self->extents(3) = word_10;
    self->extents(2) = half(word_10);
}

/// Sets the object up on its first run, again while resident_80051B70 answers nonzero; then runs the sequence of the
/// object of type 0 and the resident per-object calls.
Answer run_object_step() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int state{v1}, set_up_answer{v0}, tested{v0};

    STORES(0x8010A668, 0x8010A66C, 0x8010A678, 0x8010A684, 0x8010A68C, 0x8010A6A8, 0x8010A6CC, 0x8010A6E8, 0x8010A70C,
           0x8010A728, 0x8010A744, 0x8010A76C, 0x8010A774, 0x8010A778, 0x8010A790, 0x8010A7A0, 0x8010A7AC, 0x8010A7B0,
           0x8010A7B8, 0x8010A7C4, 0x8010A7FC);
    ROUTINE(0x8010A5D8, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == Life::running) goto running;
        RUN(0x8010A600, 0x8010A62C, section::choose_tree<section::tree_of_four>(state));
        if (verdict() == Life::set_up) goto set_up;
        if (verdict() == Life::state_3) goto call_8007A624;
        goto finish;

    set_up:
        BLOCK(0x8010A634, 8);
        pair_table = set_up_pairs;
        CALL(resident_80051B70(self, resident_80051B70_a1, pair_for(self->object_type())->resident_80051B70_a2()),
             0x8010A654, 2);
        if (set_up_answer) goto finish;
        BLOCK(0x8010A65C, 17);
        self->byte_BF() = one;
        self->half_50() = 0;
        ++self->main_state();
        self->heading_copy() = self->heading();
        self->byte_28() |= set_up_bit;
        if (pair_for(self->object_type())->placed()) {
            BLOCK(0x8010A6A0, 61);
            apply_placement();
        }
        JOIN(0x8010A794, 4);
        self->flag_29() = 0;
        if (self->object_type() != 0) goto finish;
        BLOCK(0x8010A7A4, 6);
        self->byte_46() = 0;
        self->byte_BF() = one;
        self->half_50() = type_0_value_50;
        CALL(resident_80072EFC(self), 0x8010A7BC, 3);
        self->kind_active_byte() = ActorFlag::flag_0x02;
        goto finish;

    running:
        BLOCK(0x8010A7C8, 4);
        if (self->object_type() == 0) {
            BLOCK(0x8010A7D8, 2);
            CALL(type_0_sequence(self), 0x8010A7E0);
        }
        BLOCK(0x8010A7E0, 2);
        CALL(resident_8007778C(self), 0x8010A7E8, 2);
        if (tested) {
            BLOCK(0x8010A7F0, 2);
            CALL(resident_800517F8(self), 0x8010A7F8);
        }
        BLOCK(0x8010A7F8, 2);
        self->flag_29() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x8010A800, 2);
        CALL(resident_8007A624(self), 0x8010A808);
    finish:
        BLOCK(0x8010A808, 6);
        return frame.ret();
    }
}

// ---- the sequence of the object of type 0 ----

constexpr Ref<MainActor> main_record{a0};

/// One body of the sequence a run, the one that the table gives for the sequence state; 7 and beyond do nothing.
Answer run_type_0_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sequence_state{v1}, next{v0}, sub_state{v1}, answer{v0};

    STORES(0x8010A438, 0x8010A450, 0x8010A484, 0x8010A4EC, 0x8010A4F8, 0x8010A514, 0x8010A524, 0x8010A52C, 0x8010A534,
           0x8010A540, 0x8010A564, 0x8010A5B4, 0x8010A5C4);
    ROUTINE(0x8010A3EC, 10) {
        frame.open();
        self = a0;
        main_record = main_actor;
        sequence_state = self->sequence_state_05();
        if (u32(sequence_state) >= sequence_length) goto finish;
        BLOCK(0x8010A414, 7);
        JUMP_OUT(sequence_table[sequence_state])
        END_JUMP

        // ---- the timer is set ----
        BLOCK(0x8010A430, 5);
        self->timer() = timer_start;
        next = self->sequence_state_05() + 1;
        goto set_state;

        // ---- the countdown, which advances once the timer has gone past 0 ----
        BLOCK(0x8010A444, 8);
        {
            const u16 left = u16(self->timer() - 1);
            self->timer() = left;
            if (s16(left) != -1) goto finish;
        }
        BLOCK(0x8010A464, 3);
        next = self->sequence_state_05() + 1;
        goto set_state;

        // ---- advances once resident_80072F14 answers ----
        BLOCK(0x8010A470, 2);
        CALL(resident_80072F14(self), 0x8010A478, 2);
        if (answer == 0) goto finish;
        BLOCK(0x8010A480, 4);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        next = self->sequence_state_05() + 1;
        goto set_state;

        // ---- byte +0x29 set in both, with the main actor's +0x17B clear: advances, or below the progress sets 5 ----
        BLOCK(0x8010A490, 4);
        if (!self->flag_29()) goto finish;
        BLOCK(0x8010A4A0, 4);
        if (!main_record->flag_29()) goto finish;
        BLOCK(0x8010A4B0, 4);
        if (main_record->byte_17B()) goto finish;
        BLOCK(0x8010A4C0, 5);
        if (progress_800BFA40 < progress_to_advance) goto below_progress;
        BLOCK(0x8010A4D4, 10);
        ++self->sequence_state_05();
        object_gate_byte = object_gate_2;
        CALL(resident_80074590(23, 0, 15), 0x8010A4FC, 2);
        goto finish;

        // ---- once resident_80072E60 answers: the three progress values ----
        BLOCK(0x8010A504, 2);
        CALL(resident_80072E60(self), 0x8010A50C, 2);
        {
            const bool answered = answer != 0;
            next = answered_state;
            if (!answered) goto finish;
        }
        BLOCK(0x8010A514, 12);
        self->sequence_state_05() = next;
        scratch_1F800236 = 0;
        stage_objects::progress_839_writes(progress_800BF83A_value);
        goto finish;

        // ---- two stages: resident_8004ED94 and resident_80074590, then the wait for byte +0x29 to clear on the
        // placement byte ----
        BLOCK(0x8010A544, 4);
        sub_state = self->sub_state();
        if (sub_state == sub_state_1) goto sub_state_1_wait;
        BLOCK(0x8010A554, 2);
        if (sub_state >= 2) goto finish;
        BLOCK(0x8010A55C, 2);
        if (sub_state != sub_state_0) goto finish;
        BLOCK(0x8010A564, 4);
        self->sub_state() = sub_state_1;
        CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x8010A574, 4);
        CALL(resident_80074590(25, 0, resident_80074590_a2), 0x8010A584, 2);
        goto finish;
    sub_state_1_wait:
        BLOCK(0x8010A58C, 4);
        if (self->flag_29()) goto finish;
        BLOCK(0x8010A59C, 6);
        {
            const u8 bit = main_record->byte_147() & 1;
            if (bit != self->placement_byte()) goto finish;
        }
        BLOCK(0x8010A5B4, 2);
        self->sub_state() = sub_state_0;
        next = after_sub_states_state;
        goto set_state;

    below_progress:
        BLOCK(0x8010A5BC, 2);
        next = below_progress_state;
    set_state:
        JOIN(0x8010A5C4, 1);
        self->sequence_state_05() = next;
    finish:
        JOIN(0x8010A5C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::typed_object

BODY(stage_q, func_8010A5D8, stage_q::typed_object::run_object_step());
BODY(stage_q, func_8010A3EC, stage_q::typed_object::run_type_0_sequence());
