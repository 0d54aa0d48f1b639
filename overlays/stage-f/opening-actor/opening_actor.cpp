// The three-part opening actor: when its activation byte is set and progress byte 0x800BFAE7 lets the sequence run,
// it sets state table 0x80133154, puts its variant actor into state 3, turns parts 1 and 2 open to a quarter turn, sets
// state table 0x80133198, writes 3 into progress byte 0x800BF9D5, turns the parts back and sets state table 0x800A3E58.
// While the sequence may not run it checks once (or after a delay) and goes back to rest.
#include "game/part.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"

namespace stage_f_opening_actor {
namespace {

// Runs a three-part actor as two nested state machines that keep their place in the record between
// calls. The dispatcher reads the main state and hands the record to set-up, to the per-frame
// routine or to resident_8007A624. Set-up takes and places the parts, then either arms the actor
// or marks it done when the progress byte already stands at 3 or more. The per-frame routine steps
// through the sub-states, and its opening sub-state jumps through a table on a step byte. Steps
// that wait on a state table alternate with steps that turn parts 1 and 2 in opposite directions.
struct OpeningActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)         // its sub-state of state 1, a SubState
    FIELD(u8, opening_step, 0x06)           // its step of the opening sequence
    FIELD(Ptr<Actor>, variant_actor, 0x14)  // its own variant actor, or 0 when none could be had
    FIELD(u8, activation_byte, 0x2B)        // nonzero at rest starts the sequence
    FIELD(s16, check_delay, 0x40)           // the delay counter of the check, up to 120
    FIELD(s16, opening_angle, 0x60)         // 0 closed, a quarter turn open
};

// The order matters: set_up() reaches built by adding 1 to set_up, and writes not_built outright.
struct State {
    enum : u8 { set_up, built, halted, not_built };
};

// Numbers are fixed by use: per_frame() compares with plain 1 and 2, and goes from checking to
// opening by adding 1.
struct SubState {
    enum : u8 { at_rest, checking, opening, done };
};

// Indexed by opening_step, which per_frame() first holds below opening_steps.
constexpr Table<u32> opening_step_table{0x80109724};
/// Four halves per part: half 0 goes to the part's +0x06, halves 1 to 3 to +0x00, +0x02 and +0x04.
struct OpeningLayout : Record {
    static constexpr u32 size = 8;
    TABLE(u16, half, 0)
};

// Three entries of 8 bytes fill 24 bytes and end at 0x80133154, just where the first state table
// begins.
constexpr Array<OpeningLayout> opening_part_layout{0x8013313C};
constexpr Address state_table_80133154 = 0x80133154, state_table_80133198 = 0x80133198;

// The two threes are unrelated: one counts parts, the other is both the value written to
// progress_800BF9D5 and the threshold that set_up() tests.
constexpr u8 part_total = 3, sequence_done_value = 3, opening_steps = 5;
constexpr s32 resident_80051B04_a1 = 12, resident_80051B04_a2_base = 23;  // a2 is 23 plus the part index
// From 0 to 1024 in steps of 16 takes 64 frames each way. Both ends are clamped, so the step need
// not divide the angle exactly.
constexpr s16 open_angle = 1024, turn_step = 16, check_delay_frames = 120;
constexpr u8 delay_bit = 0x01;  // in progress_800BF822
constexpr s32 resident_8004ED94_a0 = 43, resident_8004ED94_a1 = 65, resident_8004D604_a0 = 51,
              resident_80074590_a0 = 26, resident_80074590_a1 = -5;
constexpr u8 variant_state_3 = 3;

constexpr Routine set_up_routine{0x8011B650}, per_frame_routine{0x8011B7CC};
/// (parent): a variant actor of the kind that this one puts into state 3, or 0.
constexpr Routine spawn_variant_actor{0x8011718C};

// Runs one main state per call, so a record that has just been set up gets its first per_frame()
// on the next call. Halted and values above 3 do nothing.
Answer opening_actor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<OpeningActor> self{a0};
    constexpr Int state{v1};

    ROUTINE(0x8011BAB4, 8) {
        frame.open();
        state = self->main_state();
        if (state == State::built) goto built;
        BLOCK(0x8011BAD4, 3);
        // 1 has been taken out above, so only 0 is left below 2.
        if (s32(state) < 2) goto set_up;
        BLOCK(0x8011BAE0, 3);
        if (state == State::halted) goto finish;
        BLOCK(0x8011BAEC, 3);
        if (state == State::not_built) goto call_8007A624;
        BLOCK(0x8011BAF8, 2);
        goto finish;

    set_up:
        BLOCK(0x8011BB00, 2);
        CALL(set_up_routine(self), 0x8011BB08, 2);
        goto finish;

    built:
        BLOCK(0x8011BB10, 2);
        CALL(per_frame_routine(self), 0x8011BB18, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x8011BB20, 2);
        CALL(resident_8007A624(self), 0x8011BB28);
    finish:
        BLOCK(0x8011BB28, 4);
        return frame.ret();
    }
}

// Leaves the main state at built, or at not_built when too few objects are left; the next call of
// opening_actor() then goes to resident_8007A624.
Answer set_up() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<OpeningActor> self{s3};
    constexpr Int index{s2}, slot{s0};
    constexpr Cursor<OpeningLayout> layout{s1};

    ROUTINE(0x8011B650, 15) {
        frame.open();
        self = a0;
        self->part_count() = part_total;
        // The count is tested once for all three parts, because the loop below writes through each
        // pointer as soon as it has it.
        if (object_stack_count >= part_total) goto build;
        BLOCK(0x8011B68C, 2);
        self->main_state() = State::not_built;
        goto finish;

    build:
        BLOCK(0x8011B694, 11);
        self->byte_09() = part_total;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->half_54() = 0;
        self->half_56() = 0;
        self->half_58() = 0;
        if (progress_800BF9D5 >= sequence_done_value) goto sequence_done;
        BLOCK(0x8011B6C0, 2);
        CALL(spawn_variant_actor(self), 0x8011B6C8, 4);
        // May be 0 and is stored as it comes; the opening sequence tests it before use.
        self->variant_actor() = v0;
        self->kind_active_byte() = 1;
        goto write_extents;

    sequence_done:
        BLOCK(0x8011B6D8, 4);
        // A finished sequence spawns no variant actor and leaves variant_actor unwritten. Only the
        // opening sub-state reads that field, and done never leads there.
        self->sub_state_byte() = SubState::done;
        self->kind_active_byte() = 2;
    write_extents:
        JOIN(0x8011B6E8, 11);
        self->extents(0) = 300;
        self->extents(1) = 600;
        self->extents(2) = 450;
        self->extents(3) = 600;
        index = 0;
        slot = self;
        layout = opening_part_layout;
        if (self->part_count() == 0) goto parts_done;
        do {
            BLOCK(0x8011B714, 2);
            CALL(resident_8007AAE8(), 0x8011B71C, 28);
            // slot is self plus 4 bytes per turn, so part()[0] seen through it is self's
            // part()[index]. Only the part pointers may be reached through slot after the first
            // turn.
            slot.as<Actor>()->part()[0] = v0;
            slot.as<Actor>()->part()[0]->half_06() = layout->half()[0];
            slot.as<Actor>()->part()[0]->half_00() = layout->half()[1];
            slot.as<Actor>()->part()[0]->half_02() = layout->half()[2];
            slot.as<Actor>()->part()[0]->half_04() = layout->half()[3];
            slot.as<Actor>()->part()[0]->half_08() = 0;
            slot.as<Actor>()->part()[0]->half_0A() = 0;
            slot.as<Actor>()->part()[0]->half_0C() = 0;
            a0 = slot.as<Actor>()->part()[0];
            // Taken before index is raised, so the parts get 23, 24 and 25.
            a2 = index + resident_80051B04_a2_base;
            ++index;
            ++layout;
            slot = slot + 4;
            CALL(resident_80051B04(a0.as<Part>(), resident_80051B04_a1, a2), 0x8011B78C, 5);
        } while (s32(index) < s32(self->part_count()));

    parts_done:
        BLOCK(0x8011B7A0, 4);
        self->activation_byte() = 0;
        self->main_state() = self->main_state() + 1;
    finish:
        JOIN(0x8011B7B0, 7);
        return frame.ret();
    }
}

// One frame of the sub-state machine. The done sub-state matches none of the tests and falls
// through to the end.
Answer per_frame() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<OpeningActor> self{s0};
    constexpr Int two{s1}, one{s2}, sub_state{v1}, step{v1};

    ROUTINE(0x8011B7CC, 7) {
        frame.open();
        self = a0;
        // Kept in saved registers across the calls; they serve both as sub-state numbers to
        // compare and as values to store.
        one = 1;
        two = 2;
        // The answer decides only whether resident_800517F8 runs; the sub-state advances either
        // way.
        CALL(resident_8007778C(self), 0x8011B7E8, 2);
        if (v0 == 0) goto sub_states;
        BLOCK(0x8011B7F0, 2);
        CALL(resident_800517F8(self), 0x8011B7F8);
    sub_states:
        BLOCK(0x8011B7F8, 4);
        sub_state = self->sub_state_byte();
        if (word(sub_state) == word(one)) goto checking;
        BLOCK(0x8011B808, 2);
        if (s32(sub_state) < 2) goto at_rest;
        BLOCK(0x8011B810, 2);
        if (word(sub_state) == word(two)) goto opening;
        BLOCK(0x8011B818, 2);
        goto finish;

    at_rest:
        BLOCK(0x8011B820, 4);
        if (self->activation_byte() == 0) goto finish;
        BLOCK(0x8011B830, 8);
        self->kind_active_byte() = two;
        // Cleared as it is taken, so one write to the byte starts one attempt.
        self->activation_byte() = 0;
        self->check_delay() = 0;
        self->opening_step() = 0;
        if (opening_allowed != 0) goto start_opening;
        BLOCK(0x8011B850, 9);
        CALL(resident_8004ED94(resident_8004ED94_a0, resident_8004ED94_a1), 0x8011B874, 2);
        self->sub_state_byte() = one;
        goto finish;

    start_opening:
        BLOCK(0x8011B87C, 4);
        CALL(resident_object_set_state_table(self, 0, state_table_80133154), 0x8011B88C, 3);
        self->state_table_status() = two;
        self->sub_state_byte() = two;
        goto finish;

    checking:
        BLOCK(0x8011B898, 5);
        // With the bit clear the check comes at once, even partway through a delay. With it set,
        // 119 calls only count and the 120th goes on to the check.
        if ((progress_800BF822 & delay_bit) == 0) goto check;
        BLOCK(0x8011B8AC, 7);
        if (++self->check_delay() < check_delay_frames) goto finish;
    check:
        BLOCK(0x8011B8C8, 4);
        if (opening_allowed == 0) goto back_to_rest;
        BLOCK(0x8011B8D8, 4);
        self->opening_angle() = 0;
        self->sub_state_byte() = sub_state + 1;
        goto finish;

    back_to_rest:
        BLOCK(0x8011B8E8, 6);
        // sub_state is 1 here, which puts back the value that set_up() gave this byte for an actor
        // at rest.
        self->kind_active_byte() = sub_state;
        self->sub_state_byte() = SubState::at_rest;
        CALL(resident_80042310(), 0x8011B900, 2);
        goto finish;

    opening:
        BLOCK(0x8011B908, 6);
        step = self->opening_step();
        // Keeps the table index within its five entries; the byte is unsigned, so no lower bound
        // is needed.
        if (step >= opening_steps) goto finish;
        BLOCK(0x8011B920, 6);
        JUMP(opening_step_table[step])
        CASE(0x8011B938, 2) {
            CALL(resident_80041098(self), 0x8011B940, 4);
            // Each waiting step calls resident_80041098 every frame and moves on only when the
            // status then reads 0xFF, so what follows runs once.
            if (self->state_table_status() != 0xFF) goto finish;
            BLOCK(0x8011B950, 3);
            CALL(resident_8004D604(resident_8004D604_a0, 1), 0x8011B95C, 4);
            CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, 0), 0x8011B96C, 4);
            // A variant actor that could not be had is left alone rather than written at address 0.
            v0 = self->variant_actor();
            if (v0 != 0) v0.as<Actor>()->main_state() = variant_state_3;
            self->opening_step() = self->opening_step() + 1;
            goto finish;
        }
        CASE(0x8011B97C, 9) {
            // The new angle is tested as stored, without reading it back.
            v0 = s16(u16(self->opening_angle()) + turn_step);
            self->opening_angle() = v0;
            if (s32(v0) < open_angle) goto turning_tail;
            BLOCK(0x8011B9A0, 6);
            self->opening_angle() = open_angle;
            CALL(resident_object_set_state_table(self, 0, state_table_80133198), 0x8011B9B8, 6);
            // The wait before the turn ended with 0xFF in this byte; writing 2 keeps the next wait
            // from passing on that old value.
            self->state_table_status() = two;
            self->opening_step() = self->opening_step() + 1;
            // The last frame goes through the tail too, so the parts are given the clamped angle.
            goto turning_tail;
        }
        CASE(0x8011B9D0, 2) {
            CALL(resident_80041098(self), 0x8011B9D8, 4);
            if (self->state_table_status() != 0xFF) goto finish;
            BLOCK(0x8011B9E8, 7);
            // Written before the parts turn back: from here on, a fresh set_up() takes the
            // finished branch even if this turn never ends.
            progress_800BF9D5 = sequence_done_value;
            self->opening_step() = self->opening_step() + 1;
            goto finish;
        }
        CASE(0x8011BA04, 8) {
            v0 = s16(u16(self->opening_angle()) - turn_step);
            self->opening_angle() = v0;
            // Down from 1024 by 16, the 64th frame reaches 0 and falls through to the end of the
            // turn.
            if (s32(v0) > 0) goto turning_tail;
            BLOCK(0x8011BA24, 2);
            CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, 0), 0x8011BA2C, 5);
            CALL(resident_object_set_state_table(self, 0, resident_800A3E58), 0x8011BA40, 6);
            self->state_table_status() = two;
            self->opening_angle() = 0;
            self->opening_step() = self->opening_step() + 1;
        turning_tail:  // part 1 takes sine(angle) >> 2, part 2 its negation
            // The opening turn jumps in here from its own case, so both directions write the parts
            // in one place. Part 0 is never turned.
            JOIN(0x8011BA58, 3);
            CALL(resident_sin(self->opening_angle()), 0x8011BA64, 7);
            {
                // With a sine scaled to 4096, the open angle gives 1024 and -1024. Negating after
                // the shift keeps the two exact opposites, whatever the shift rounds off.
                const s32 k = s32(v0) >> 2;
                self->part()[1]->half_0A() = k;
                self->part()[2]->half_0A() = -k;
            }
            goto finish;
        }
        CASE(0x8011BA80, 2) {
            CALL(resident_80041098(self), 0x8011BA88, 4);
            if (self->state_table_status() != 0xFF) goto finish;
            BLOCK(0x8011BA98, 1);
            // The step is left as it is, since only the rest sub-state resets it and done does not
            // return there.
            self->sub_state_byte() = SubState::done;
            goto finish;
        }
        END_JUMP

    finish:
        JOIN(0x8011BA9C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_opening_actor

// The first two addresses are those in set_up_routine and per_frame_routine, through which
// opening_actor() reaches these bodies.
BODY(stage_f, func_8011B650, stage_f_opening_actor::set_up());
BODY(stage_f, func_8011B7CC, stage_f_opening_actor::per_frame());
BODY(stage_f, func_8011BAB4, stage_f_opening_actor::opening_actor());
