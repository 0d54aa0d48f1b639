// Variant 0's worker: a chain of event steps that play sequences, count, and spawn children, and once the event
// step has reached 4 a timer that calls resident_800521F4, shakes three halfwords of the record at 0x800E8008 and
// starts effects at fixed times.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/fixed-place/fixed_place.h"

namespace stage_z::fixed_place {
namespace {

// The table has nine entries for the eight cases below, so the table, and not the order of the
// cases, decides which step runs which case.
constexpr Table<Address> handler_table{0x8010997C};
constexpr u32 event_steps = 9;
constexpr Address sequence_8013DB64 = 0x8013DB64, sequence_8013DC40 = 0x8013DC40, sequence_8013DE00 = 0x8013DE00,
                  sequence_8013DE28 = 0x8013DE28, sequence_8013DEA0 = 0x8013DEA0;
constexpr u8 progress_21 = 21;
// The level goes 255, 251, 247 and so on. After 13 drops it is 203 and the fade goes on; the 14th
// gives 199, below 201, and ends it.
constexpr u16 level_255 = 255, level_drop = 4, lowest_level = 201;
constexpr u16 level_0xFFFF = 0xFFFF, level_0xFFFE = 0xFFFE;
constexpr int count_to = 4, countdown = 60, value_226 = 226, value_14 = 14, value_34 = 34;
constexpr int kind_1 = 1, count_base_16 = 16, count_mask_7 = 7, effect_1544 = 1544, effect_calls = 3;
constexpr s16 timer_end = 3000;

/// Spawns a child of `kind` with the object as its parent.
constexpr Routine spawn_with_sub_type{0x80130A2C};

/// (actor): one event step, then the timer.
Answer work() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<FixedPlace> self{s1};
    constexpr Ref<Record800E8008> record_8008{s3};
    constexpr Ref<Actor> child{v0};
    // step, W, sub_step and t are one register that calls may overwrite, which is why event_step
    // and event_timer are read again after calls. mask and half are in saved registers because
    // they must outlast three resident_rand calls.
    constexpr Int step{v1}, W{v1}, status{s0}, count{v0}, n{v0}, level{v0}, sub_step{v1}, t{v1}, mask{s2}, half{s0},
        calls_made{s0};

    ROUTINE(0x801198B8, 12) {
        frame.open();
        self = a0;
        step = self->event_step();
        // A step of 9 or more skips the table but still reaches the timer.
        if (u32(step) >= event_steps) goto timer;
        BLOCK(0x801198E8, 7);
        JUMP(handler_table[step])
        CASE(0x80119904, 4) {
            CALL(resident_80040D68(self, sequence_8013DB64), 0x80119914, 4);
            self->sequence_status() = sequence_status_2;
            step = self->event_step();
            goto advance_read;
        }
        CASE(0x80119924, 4) {
            if (self->sequence_status() != SequenceStatus::awaited) goto timer;
            BLOCK(0x80119934, 8);
            // Bit 0x10 is raised once the first sequence has reached the awaited status. The case
            // below then waits for bit 0x80 of the same word.
            progress_800BF850 = progress_800BF850 | 0x10;
            step = self->event_step();
            goto advance_read;
        }
        CASE(0x80119954, 7) {
            W = progress_800BF850;
            if ((W & 0x80) == 0) goto timer;
            BLOCK(0x80119970, 4);
            // This clears bits 4 to 7 and keeps the low four. If those are not 0, bit 0x10 is
            // raised again and the step stays: 0x93 becomes 0x03, then 0x13. With 0x90 the word
            // becomes 0 and the step goes on.
            progress_800BF850 = W & 0xFFFFFF0F;
            if (W & 0xF) {
                BLOCK(0x80119980, 3);
                progress_800BF850 = (W & 0xFFFFFF0F) | 0x10;
                goto timer;
            }
            BLOCK(0x8011998C, 6);
            // Values 0x30 to 0x3F continue the chain with sequence_8013DC40. Any other value plays
            // sequence_8013DFA8 and puts the event step at 2, below the 4 that the timer needs.
            if ((progress_800BF9C4 >> 4) != 3) goto sequence_8013DFA8_start;
            BLOCK(0x801199A4, 3);
            CALL(resident_80040D68(self, sequence_8013DC40), 0x801199B0, 4);
            self->sequence_status() = sequence_status_2;
            step = self->event_step();
            goto advance_read;
        sequence_8013DFA8_start:
            BLOCK(0x801199C0, 3);
            CALL(resident_80040D68(self, sequence_8013DFA8), 0x801199CC, 6);
            self->sequence_status() = sequence_status_2;
            self->event_step() = 2;
            self->step_index() = 1;
            goto timer;
        }
        CASE(0x801199E4, 4) {
            status = self->sequence_status();
            if (status != SequenceStatus::awaited) goto timer;
            BLOCK(0x801199F4, 2);
            self->step_counter() = 0;
            CALL(resident_800725D4(s32(self) + 0x60), 0x801199FC, 3);
            // status is in a saved register, so the awaited value tested above is what becomes the
            // level after the call.
            self->level() = status;
            goto advance;
        }
        CASE(0x80119A08, 9) {
            count = u16(self->step_counter() + 1);
            self->step_counter() = count;
            // The counter starts at 0, so the first three calls stop here and the fourth goes on.
            if (s16(count) < count_to) goto timer;
            BLOCK(0x80119A2C, 5);
            self->level() = level_0xFFFF;
            CALL(resident_80040D68(self, sequence_8013DE00), 0x80119A40, 4);
            self->sequence_status() = sequence_status_2;
            step = self->event_step();
            goto advance_read;
        }
        CASE(0x80119A50, 4) {
            if (self->sequence_status() != SequenceStatus::awaited) goto timer;
            BLOCK(0x80119A60, 4);
            self->level() = level_255;
            self->step_counter() = countdown;
        advance:
            JOIN(0x80119A70, 1);
            // The step is read again here because a call may have changed the register; code that
            // has just read it enters one label further down.
            step = self->event_step();
        advance_read:
            JOIN(0x80119A74, 2);
            self->event_step() = step + 1;
            goto timer;
        }
        CASE(0x80119A7C, 4) {
            n = s16(self->step_counter());
            if (n == 0) goto counted_down;
            BLOCK(0x80119A8C, 2);
            // The counter equals 60 on the first call alone, so the three calls below are made
            // once and the rest of the count just decrements.
            if (n != countdown) goto count_down;
            BLOCK(0x80119A94, 4);
            CALL(resident_800440E4(main_actor, value_226, 0), 0x80119AA4, 5);
            CALL(resident_80041768(scratch_1F800214, value_14, 0), 0x80119AB8, 4);
            CALL(resident_80041768(self, value_34, 0), 0x80119AC8, 3);
            // The last case compares this byte with 21 before it spawns anything from its timed
            // branch.
            progress_800BF9C6 = progress_21;
        count_down:
            JOIN(0x80119AD4, 5);
            --self->step_counter();
            goto timer;
        counted_down:
            BLOCK(0x80119AE8, 6);
            if ((scratch_1F80017C & 0xF) == 0) {
                BLOCK(0x80119B00, 2);
                CALL(resident_rand(), 0x80119B08, 4);
                // The low bit of the random number picks sub-type 1 or 2. The test above lets this
                // happen just when the low four bits of the scratch word are 0.
                CALL(spawn_with_sub_type(self, (v0 & 1) + kind_1), 0x80119B18);
            }
            BLOCK(0x80119B18, 9);
            level = u16(self->level() - level_drop);
            self->level() = level;
            if (s16(level) >= lowest_level) goto timer;
            BLOCK(0x80119B3C, 5);
            self->level() = level_0xFFFE;
            CALL(resident_80040D68(self, sequence_8013DE28), 0x80119B50, 7);
            self->sequence_status() = sequence_status_2;
            // The next case reads this sub-step, so it must be 0 before the event step moves on.
            // step_counter is 0 here as well, which lets that case spawn without a first delay.
            self->spawn_sub_step() = 0;
            ++self->event_step();
            goto timer;
        }
        CASE(0x80119B6C, 4) {
            // Until the sequence reaches the awaited status this case spawns children at
            // intervals. After that it works through its sub-steps: spawn one child and wait for
            // it, play sequence_8013DEA0, then set the step index to 5.
            if (self->sequence_status() != SequenceStatus::awaited) goto spawning;
            BLOCK(0x80119B7C, 4);
            sub_step = s8(self->spawn_sub_step());
            if (sub_step == 1) goto wait_for_child;
            RUN(0x80119B8C, 0x80119BAC, section::pass_short_tree_of_three(sub_step));
            SELECT(sub_step)
            WHEN(0) {
                BLOCK(0x80119BB4, 2);
                CALL(spawn_with_sub_type(self, 0), 0x80119BBC, 5);
                // The answer is stored untested, because the waiting sub-step takes 0 to mean that
                // there is nothing to wait for.
                self->awaited_child() = v0;
                ++self->spawn_sub_step();
                goto timer;
            }
            WHEN(2) {
                BLOCK(0x80119C18, 2);
                self->step_index() = 5;
                goto timer;
            }
            else goto timer;
        wait_for_child:
            BLOCK(0x80119BD0, 4);
            child = self->awaited_child();
            if (child == 0) goto wait_ended;
            BLOCK(0x80119BE0, 4);
            // The wait ends when the child's byte_05 becomes nonzero. The pointer is cleared
            // straight after, so the child is not read again.
            if (child->byte_05() == 0) goto timer;
        wait_ended:
            BLOCK(0x80119BF0, 4);
            self->awaited_child() = 0;
            CALL(resident_80040D68(self, sequence_8013DEA0), 0x80119C00, 6);
            self->sequence_status() = sequence_status_2;
            ++self->spawn_sub_step();
            goto timer;
        spawning:
            BLOCK(0x80119C20, 4);
            if (progress_800BF9C6 != progress_21) goto timer;
            BLOCK(0x80119C30, 5);
            if ((scratch_1F80017C & 0xF) == 0) {
                BLOCK(0x80119C44, 2);
                CALL(spawn_with_sub_type(self, 2), 0x80119C4C);
            }
            BLOCK(0x80119C4C, 4);
            n = s16(self->step_counter());
            if (n != 0) {
                BLOCK(0x80119C5C, 2);
                self->step_counter() = n - 1;
                goto timer;
            }
            BLOCK(0x80119C64, 2);
            CALL(resident_rand(), 0x80119C6C, 6);
            // This gives 16 to 23: a random 13 has low bits 5 and gives 21. Counting down to 0
            // takes that many calls and the spawn comes on the next, so spawns are 17 to 24 calls
            // apart.
            self->step_counter() = (v0 & count_mask_7) + count_base_16;
            CALL(spawn_with_sub_type(self, 1), 0x80119C84);
        }
        END_JUMP

    timer:
        BLOCK(0x80119C84, 5);
        // The step is read afresh, so the call that moves it to 4 already runs the timer.
        if (self->event_step() < 4) goto out;
        BLOCK(0x80119C98, 6);
        record_8008 = record_800E8008;
        t = u16(self->event_timer());
        // One unsigned comparison covers both ends: 890 to 1100 pass, while a smaller time such as
        // 800 wraps to a huge number and fails. The arguments then change after 950 and after
        // 1000.
        if (u32(t - 890) > 1100 - 890) goto copy_window;
        BLOCK(0x80119CB0, 4);
        if (s16(t) <= 950) goto up_to_950;
        BLOCK(0x80119CC0, 4);
        if (s16(t) <= 1000) goto up_to_1000;
        BLOCK(0x80119CD0, 3);
        a1 = 0;
        a2 = 160;
        a3 = 6;
        goto timed_call;
    up_to_1000:
        BLOCK(0x80119CDC, 3);
        a1 = 0;
        a2 = 240;
        a3 = 4;
        goto timed_call;
    up_to_950:
        BLOCK(0x80119CE8, 4);
        a1 = 1;
        a2 = 129;
        a3 = 3;
    timed_call:
        JOIN(0x80119CF8, 2);
        CALL(resident_800521F4(0, a1, a2, a3), 0x80119D00);
    copy_window:
        BLOCK(0x80119D00, 6);
        t = u16(self->event_timer());
        if (u32(t - 900) > 1000 - 900) goto effect_window;
        BLOCK(0x80119D18, 13);
        // The three base values are copied afresh on each call in the window, so the random
        // offsets added below do not pile up.
        record_8008->half_3A() = self->half_4E();
        record_8008->half_3E() = self->half_50();
        record_8008->half_42() = self->half_52();
        t = self->event_timer();
        // At 1000 the halfwords are copied unshaken.
        if (t == 1000) goto effect_window;
        BLOCK(0x80119D4C, 2);
        mask = 127;
        if (t < 931) {
            BLOCK(0x80119D54, 1);
            mask = 63;
        }
        JOIN(0x80119D58, 2);
        // half is 31 for mask 63 and 63 for mask 127, so an offset runs from 31 down to -32 before
        // time 931 and from 63 down to -64 from then on.
        half = u32(mask) >> 1;
        CALL(resident_rand(), 0x80119D60, 6);
        record_8008->half_3A() += s16(half - (v0 & mask));
        CALL(resident_rand(), 0x80119D78, 6);
        record_8008->half_3E() += s16(half - (v0 & mask));
        CALL(resident_rand(), 0x80119D90, 5);
        record_8008->half_42() += s16(half - (v0 & mask));
    effect_window:
        JOIN(0x80119DA4, 1);
        t = self->event_timer();
        JOIN(0x80119DA8, 3);
        // The timer rises by 1 per call, so 870 and 875 are each met once and the effect is
        // requested three times at each.
        if (t != 870) {
            BLOCK(0x80119DB4, 2);
            if (t != 875) goto count_up;
        }
        BLOCK(0x80119DBC, 5);
        CALL(resident_800521F4(0, 1, 128, 5), 0x80119DD0, 2);
        calls_made = 0;
        do {
            JOIN(0x80119DD8, 2);
            CALL(request_record_by_id(0, effect_1544), 0x80119DE0, 4);  // stage Z: "starts the effect"
            ++calls_made;
        } while (calls_made < effect_calls);
    count_up:
        BLOCK(0x80119DF0, 5);
        t = self->event_timer();
        // The timer stops at 3000, beyond all the windows above, so none of them can come round
        // again by overflow.
        if (t >= timer_end) goto out;
        BLOCK(0x80119E04, 1);
        self->event_timer() = t + 1;
    out:
        JOIN(0x80119E08, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::fixed_place

BODY(stage_z, func_801198B8, stage_z::fixed_place::work());
