// The event actor's growth state, and its release, shrink and hand-off state; both make effect bursts.
#include "game/copy.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/event-actor/event_actor.h"

namespace stage_b::event_actor {
namespace {

// Growth from 3584 to 4608 takes 1024 / 32 = 32 steps. The shrinks take 32 steps from 4608 to 3584
// and 16 from 3584 to 3072.
constexpr int size_step = 32, y_step = 30;
constexpr int value_1283 = 1283, value_1284 = 1284, value_minus_50 = -50;

// Shared by both state routines. Registers are saved from offset 32 up, which leaves 16 to 31 for
// the burst's local vector, so the layout cannot change for one routine alone.
constexpr Frame frame{48, 32, s0, s1, s2, ra};
constexpr Int sub_state{v1};

/// The effect burst: n = 2 or 3 pairs of resident_8003116C calls at the position displaced by resident_80070698(64),
/// when the low two bits of the counter are 0.
Answer effect_burst(Ptr<EventActor> self, Int count) {
    constexpr int value_64 = 64;
    constexpr LocalRecord<Position> vector{16};
    // Both n and count must outlast calls, so they sit in saved registers. The caller lends the
    // one for count, and it must not be the one that holds self: growth lends s1, the shrink lends
    // s0.
    constexpr Int n{s2};

    SECTION(0x80133088) {
        // Lets the burst through on one counter value in four, such as 0, 4 and 8.
        if (scratchpad_counter % 4 != 0) return done();
        BLOCK(0x80133088, 2);
        CALL(resident_rand(), 0x80133090, 4);
        // An odd random number gives 3 pairs, an even one 2, so the do-while loop below never has
        // to deal with a count of 0.
        n = 2 + (v0 & 1);
        count = 0;
        do {
            BLOCK(0x801330A0, 8);
            // Copied anew for each pair, so that the random displacements do not add up from one
            // pair to the next. The two calls of a pair share one displaced place.
            copy_words(word(vector), word(self->position()), Position::size);
            CALL(resident_80070698(value_64), 0x801330C0, 6);
            vector->x() += v0;
            CALL(resident_80070698(value_64), 0x801330D8, 5);
            vector->y() += v0;
            CALL(resident_80070698(value_64), 0x801330EC, 7);
            vector->z() += v0;
            CALL(resident_8003116C(value_1283, word(vector), value_minus_50), 0x80133108, 4);
            CALL(resident_8003116C(value_1284, word(vector), value_minus_50), 0x80133118, 3);
        } while (++count < n);
        return done();
    }
}

// The common way out of growth and of the shorter shrink. It undoes the byte_5E that both states
// set at their start, and with main state 1, a zero hold counter and sub-state 0 the next ungated
// call starts the watch from its beginning.
void state_end(Ptr<EventActor> self) {
    self->byte_5E() = false;
    self->hold_counter() = 0;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->main_state() = active;
    self->step() = 0;
    self->sub_state() = 0;
    self->state() = watching;
}

Answer growth_state() {
    // Inside this function growing is sub-state 1 and hides the State value of the same name,
    // which is 3.
    enum SubState { start, growing, holding };
    constexpr int kind_byte_11 = 11, hold_calls = 20;
    constexpr Ref<EventActor> self{s0};

    ROUTINE(0x80132FF4, 10) {
        frame.open();
        self = a0;
        // The dispatch uses this one reading, so an increment made below takes effect on the next
        // call.
        sub_state = self->sub_state();
        RUN(0x8013301C, 0x8013303C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(start) {
            BLOCK(0x80133044, 6);
            self->kind_active_byte() = kind_byte_11;
            self->byte_5E() = true;
            CALL(call_with_8(self, value_1), 0x8013305C, 5);
            ++self->sub_state();
        }
        WHEN(growing) {
            BLOCK(0x80133070, 6);
            RUN(0x80133088, 0x80133118, effect_burst(self, s1));
            BLOCK(0x80133124, 8);
            // The size is cut back to 4608 if a step passes it. From 3584 the 32nd step lands on
            // it exactly.
            if ((self->size() += size_step) >= size_4608) {
                BLOCK(0x80133144, 6);
                self->size() = size_4608;
                self->timer() = hold_calls;
                ++self->sub_state();
            }
            JOIN(0x8013315C, 8);
            // Comes after the cut, so that the copies and lengths match the final size of this
            // call.
            copy_size(self);
            RUN(0x8013317C, 0x801331C0, derive_lengths(self, 4));
        }
        WHEN(holding) {
            BLOCK(0x801331D0, 7);
            // The timer starts at 20 and is lowered before the test, so the 20th call in this
            // sub-state ends the growth.
            if (--self->timer() == 0) {
                BLOCK(0x801331EC, 7);
                state_end(self);
            }
        }
        JOIN(0x80133208, 5);
        // Runs in every sub-state and after the size step, because the probe uses the difference
        // of two lengths derived from the size.
        RUN(0x8013321C, 0x801332A8, contact_update(self, y_step, 4));
        JOIN(0x801332B8, 6);
        return frame.ret();
    }
}

namespace release_shrink_hand_off {

enum SubState { releasing, shrinking, holding, handing_off };
// These are the same two variants whose bits choose_size tests at set-up.
constexpr int changing_variants = 2;  // the variant numbers below it change progress_800BFA0A

// Kept in s1 here, since the helpers need s0 for the held record, the burst count or the new
// actor.
constexpr Ref<EventActor> self{s1};

/// A held record whose +0x05 is below 2 and whose +0xB8 is 2048 or more is given a direction and released; any other
/// gets main state 2.
Answer release_held_record() {
    constexpr int limit_2048 = 2048, speed_3968 = 3968;
    constexpr Ref<HeldRecord> held_record{s0};

    SECTION(0x80133328) {
        // The record word is loaded into s0 only once the held flag has proved nonzero. If either
        // is zero there is nothing to release.
        IF (AT(0x80133328, 4, !self->held_flag()), OR(0x80133338, 4, !(held_record = self->held_record())))
            return done();
        BLOCK(0x80133348, 5);
        if (held_record->state() < held_released) {
            BLOCK(0x8013335C, 5);
            if (held_record->scale() >= limit_2048) {
                BLOCK(0x80133370, 4);
                // No pitch is taken for this release: the direction follows the heading alone. The
                // flight still gets its vertical speed of -6144, which the steps of 896 bring past
                // zero at the seventh addition, to 128.
                held_record->vertical_component() = 0;
                CALL(resident_cos(self->heading()), 0x80133380, 5);
                aim_held_x(held_record, v0);
                CALL(resident_sin(self->heading()), 0x80133394, 12);
                aim_held_z(held_record, v0);
                held_record->speed() = speed_3968;
                held_record->state() = held_released;
                return done();
            }
            BLOCK(0x801333C4, 1);
        }
        JOIN(0x801333C8, 1);
        // Reached by a record below half of unit size, and by one already at state 2 or above. Its
        // direction and speed are left as they are.
        held_record->main_state() = Life::state_2;
        return done();
    }
}

/// Completes a pending turn, marks progress_800BFA0A and chooses the shrink target.
Answer choose_shrink_target() {
    constexpr int call_149 = 149;
    constexpr Int turn_target{v1}, target_size{v0}, variant{v1};

    SECTION(0x801333CC) {
        JOIN(0x801333CC, 7);
        self->byte_5E() = true;
        turn_target = self->turn_target();
        self->held_flag() = false;
        self->held_record() = nullptr;
        // The pending turn is finished at once instead of being played out. The side flag has to
        // be measured again from the new heading, since a later aim compares against it.
        if (turn_target != no_turn) {
            BLOCK(0x801333E8, 6);
            self->heading() = turn_target;
            self->turn_target() = no_turn;
            CALL(measure_side(self, self->heading()), 0x80133400, 4);
            self->side_flag() = v0;
            CALL(resident_8004130C(self, 1), 0x80133410);
        }
        BLOCK(0x80133410, 4);
        CALL(resident_80074590(call_149, 15, 0), 0x80133420, 4);
        CALL(call_with_8(self, value_1), 0x80133430, 4);
        // The present size decides the outcome: 4608 shrinks to 3584 and goes back to watching,
        // while any other size gets 3072 and ends in the hand-off.
        target_size = self->size() == size_4608 ? size_3584 : size_3072;
        PASS(0x80133440, 1, target_size == size_3584);
        JOIN(0x80133444, 6);
        // Shares +0x66 with the aim result, which is lost from here on.
        self->shrink_target() = target_size;
        variant = self->variant();
        if (variant < changing_variants) {
            BLOCK(0x8013345C, 8);
            // Variant 0 adds 1 and variant 1 adds 16, which flips the bit that choose_size reads.
            // After a first release from a count of 0, a later set-up starts at 3584.
            progress_800BFA0A += 1 << (4 * variant & 31);
        }
        JOIN(0x8013347C, 5);
        ++self->sub_state();
        return done();
    }
}

Answer shrink_step() {
    constexpr int hold_calls = 8;
    constexpr Int size{v1}, next_sub_state{v0};

    SECTION(0x80133490) {
        BLOCK(0x80133490, 6);
        RUN(0x801334A8, 0x80133538, effect_burst(self, s0));
        BLOCK(0x80133544, 9);
        size = self->size() -= size_step;
        if (size <= self->shrink_target()) {
            BLOCK(0x80133568, 5);
            // Only the 3584 target goes on to the hold of 8 calls. The other target skips it and
            // jumps to the hand-off sub-state.
            if ((self->size() = self->shrink_target()) == size_3584) {
                BLOCK(0x8013357C, 4);
                self->timer() = hold_calls;
                next_sub_state = self->sub_state() + 1;
            } else {
                BLOCK(0x8013358C, 1);
                next_sub_state = handing_off;
            }
            JOIN(0x80133590, 1);
            self->sub_state() = next_sub_state;
        }
        JOIN(0x80133594, 4);
        // Must stand before copy_size, so that the copies get 1 in place of 0.
        if (self->size() == 0) {
            BLOCK(0x801335A4, 1);
            self->size() = 1;
        }
        JOIN(0x801335A8, 8);
        copy_size(self);
        RUN(0x801335C8, 0x8013360C, derive_lengths(self, 4));
        return done();
    }
}

struct NewActor : Actor {
    FIELD(u8, byte_46, 0x46)
};

/// Makes a new actor of kind 13 at the actor's place. For variant 0, progress_800BFA0A loses 1 when
/// resident_80040C00(21) answers negative.
Answer hand_off() {
    constexpr int value_21 = 21, new_actor_kind = 13, call_139 = 139, value_0x80 = 0x80;
    constexpr Ref<NewActor> new_actor{s0};

    SECTION(0x80133658) {
        BLOCK(0x80133658, 4);
        // Variant 0 may take back the 1 that its releasing step added. A count that went from 1 to
        // 2 returns to 1, so a later set-up again picks 3584 and not 4608.
        if (self->variant() == 0) {
            BLOCK(0x80133668, 2);
            CALL(resident_80040C00(value_21), 0x80133670, 2);
            if (v0 < 0) {
                BLOCK(0x80133678, 6);
                --progress_800BFA0A;
            }
        }
        JOIN(0x80133690, 4);
        CALL(resident_actor_alloc(0, 3, 2, new_actor_kind), 0x801336A0, 3);
        new_actor = v0;
        // Without a new actor the effect and the copying are skipped, but this actor still ends.
        if (new_actor) {
            BLOCK(0x801336AC, 3);
            CALL(resident_8003116C(value_1284, word(self->position()), value_minus_50), 0x801336B8, 21);
            new_actor->behaviour() = state_machine_behaviour;
            new_actor->byte_2A() = self->byte_2A();
            new_actor->x() = self->x();
            new_actor->y() = self->y();
            new_actor->variant() = value_0x80;
            new_actor->z() = self->z();
            // Turns the flag over: a side flag of 1 gives 0, and 0 gives 1.
            new_actor->byte_46() = 1 - self->side_flag();
            CALL(resident_80074590(call_139, 0, 0), 0x8013370C);
        }
        BLOCK(0x8013370C, 2);
        self->main_state() = end;
        return done();
    }
}

Answer release_shrink_hand_off_state() {
    ROUTINE(0x801332D0, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        RUN(0x801332F8, 0x80133320, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(releasing) {
            RUN(0x80133328, 0x801333C8, release_held_record());
            // Must run second, because it clears the held flag and the record word that the
            // release reads.
            RUN(0x801333CC, 0x8013347C, choose_shrink_target());
        }
        WHEN(shrinking) RUN(0x80133490, 0x8013360C, shrink_step());
        WHEN(holding) {
            BLOCK(0x8013361C, 7);
            if (--self->timer() == 0) {
                BLOCK(0x80133638, 8);
                state_end(self);
            }
        }
        WHEN(handing_off) RUN(0x80133658, 0x8013370C, hand_off());
        JOIN(0x80133714, 5);
        // Also runs in the call that hands off, since the end state takes hold on the next call.
        RUN(0x80133728, 0x801337B4, contact_update(self, y_step, 4));
        JOIN(0x801337C4, 6);
        return frame.ret();
    }
}

}  // namespace release_shrink_hand_off

}  // namespace
}  // namespace stage_b::event_actor

// Ties each body to the address through which the behaviour routine calls it.
BODY(stage_b, func_80132FF4, event_actor::growth_state());
BODY(stage_b, func_801332D0, event_actor::release_shrink_hand_off::release_shrink_hand_off_state());
