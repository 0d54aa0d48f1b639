// The eight-case sequence with a push on the main actor: a wait that ends in a new state of the main actor, call pairs
// on the second and the first part, the push, the parent put into main state 2, a spawn, a progress wait and the
// end.
#include "game/stage_objects.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

// Plays a scripted scene one case per call, with case_index_05 as the position and countdown as
// the delay between cases. It waits for progress bits and two flags, puts the main actor into a
// new state, makes call pairs on the second part, pushes the main actor with growing speed, turns
// to the first part, changes the parent's state and spawns an actor. Two polls then close the
// scene by moving the parent and finally this actor to main state 3. Each call ends in one tail
// that clears the two flags on this actor.
constexpr Table<u32> cases{0x80109EFC};
constexpr int case_count = 8;

constexpr u32 wait_end_bits = 0x3000;

constexpr int first_part = 0, second_part = 1;
constexpr int push_countdown = 24, countdown_8 = 8, countdown_4 = 4;
constexpr int value_114 = 114;
constexpr int scratch_value_2 = 2;  // what the release wait writes into scratch_1F800137, which the end clears

constexpr Ref<MultiActor> self{s1};

// Counts down and tests in one step, so it must run once per call of a waiting case. It is true
// when the value passes below zero: a countdown of 4 gives 3, 2, 1, 0 and then -1 on the fifth
// call, so a wait lasts one call more than its number.
bool countdown_is_out() { return --self->countdown() == -1; }

/// Reads the state, then sets the countdown and moves the state on.
void advance_with_countdown(int frames) {
    const u8 next = self->case_index_05() + 1;
    self->countdown() = frames;
    self->case_index_05() = next;
}

/// Sub-state 0 calls resident_8004ED94 (81, 65) once while main_actor +0x29 and the actor's +0x5F are set.
Answer call_once_while_both_set() {
    constexpr int call_a0 = 81, sub_state_0 = 0, sub_state_1 = 1;
    constexpr Int sub{v1};

    SECTION(0x80126E84) {
        BLOCK(0x80126E84, 4);
        sub = self->sub_state();
        PASS(0x80126E94, 3, sub != sub_state_0);
        PASS(0x80126EA0, 2, sub > sub_state_1);
        SELECT(sub)
        WHEN(sub_state_0) {
            IF (AT(0x80126EA8, 4, main_actor->flag_29()), AND(0x80126EB8, 4, self->byte_5F())) {
                BLOCK(0x80126EC8, 2);
                CALL(resident_8004ED94(call_a0, 65), 0x80126ED0, 5);
                ++self->sub_state();
            }
        }
        WHEN(sub_state_1) {
            // Both flags must be clear to arm the call again. If only one has dropped, the
            // sub-state stays at 1 and resident_8004ED94 is not repeated.
            IF (AT(0x80126EE4, 4, !main_actor->flag_29()), AND(0x80126EF4, 4, !self->byte_5F())) {
                BLOCK(0x80126F04, 2);
                self->sub_state() = sub_state_0;
            }
        }
        return done();
    }
}

Answer end_wait() {
    // resident_object_change_state's a1 and a2 beside the main actor
    constexpr int main_state_4 = 4, main_actor_state = 33, change_a1 = 2, change_a2 = 4;
    constexpr Int a1_value{a1};

    SECTION(0x80126F0C) {
        // The call's a1 is readied before the second test, so an actor whose +0x5F is clear, with the main actor's
        // +0x29 set, leaves it in a1.
        IF (AT(0x80126F0C, 4, main_actor->flag_29()), AND(0x80126F1C, 4, (a1_value = change_a1, self->byte_5F()))) {
            BLOCK(0x80126F2C, 14);
            {
                const u8 next = self->case_index_05() + 1;
                self->kind_active_byte() = ActorFlag::flag_0x02;
                // Moves on before the main actor is touched, so the next call already starts at
                // the second part's pairs.
                self->case_index_05() = next;
            }
            scratch_1F800137 = scratch_value_2;
            // The main actor's three state fields are written before resident_object_change_state
            // is called on it.
            main_actor->main_state() = main_state_4;
            main_actor->state() = main_actor_state;
            main_actor->sub_state() = 0;
            CALL(resident_object_change_state(main_actor, change_a1, change_a2), 0x80126F64, 2);
        }
        return done();
    }
}

/// One call pair on a part, resident_80027144 and resident_80074590; the first of a run may find the part's +0x40 in a0
/// already. Blocks 4 and `next_count`; last at 0x10.
Answer call_pair(int part, Ptr<Position> point, s32 angle, u32 next_count = 6, bool word_40_read = false) {
    constexpr int a3_second_part = 1, a3_first_part = 8, call_80074590_a0 = 12;

    SECTION(0) {
        // The word is fetched anew for each pair, because the calls in between may overwrite a0.
        // Only a caller that has just loaded it may skip this.
        if (!word_40_read) a0 = self->part(part)->word_40();
        CALL(resident_80027144(a0, point, angle, part == second_part ? a3_second_part : a3_first_part), 0x00, 4);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x10, next_count);
        return done();
    }
}

Answer second_part_pairs() {
    constexpr LocalRecord<Position> point{16};

    SECTION(0x80126FBC) {
        // Copies the part's position into a local record once; the eight pairs below share that
        // point and differ in angle.
        point->x() = self->part(second_part)->x();
        point->y() = self->part(second_part)->y();
        point->z() = self->part(second_part)->z();
        RUN(0x80126FBC, 0x80126FCC, call_pair(second_part, point, 1024));
        RUN(0x80126FE4, 0x80126FF4, call_pair(second_part, point, 2048));
        RUN(0x8012700C, 0x8012701C, call_pair(second_part, point, 1536));
        RUN(0x80127034, 0x80127044, call_pair(second_part, point, 2048));
        RUN(0x8012705C, 0x8012706C, call_pair(second_part, point, 1024));
        RUN(0x80127084, 0x80127094, call_pair(second_part, point, 2048));
        RUN(0x801270AC, 0x801270BC, call_pair(second_part, point, 1536));
        RUN(0x801270D4, 0x801270E4, call_pair(second_part, point, 2048, 10));
        // Must follow the last pair, since each pair reads this word as its first argument.
        self->part(second_part)->word_40() = 0;
        {
            const u8 next = self->case_index_05() + 1;
            self->countdown() = push_countdown;
            // The push builds its speed up from zero, so an old value must not carry over.
            self->speed() = 0;
            self->case_index_05() = next;
        }
        return done();
    }
}

Answer push_main_actor() {
    constexpr int speed_step = 240, speed_bound = 4096;  // the speed rises by speed_step while below speed_bound
    constexpr Int raised{v0};

    SECTION(0x8012712C) {
        // Running out does not skip the push: the call that moves the sequence on still pushes. A
        // countdown of 24 therefore gives 25 pushes, the first of them with speed 0.
        if (countdown_is_out()) {
            BLOCK(0x8012712C, 4);
            advance_with_countdown(countdown_8);
        }
        JOIN(0x8012713C, 21);
        {
            const s32 factor_x = main_actor->push_factor_x();
            const s32 push_x = mul(self->speed(), factor_x);
            const s32 x = main_actor->fine_x();
            const s32 factor_z = main_actor->push_factor_z();
            main_actor->fine_x() = x + push_x;
            const s32 push_z = mul(self->speed(), factor_z);
            main_actor->fine_z() += push_z;
            // Tested before the raise, so the speed ends above the bound: 17 raises give 4080,
            // still below 4096, and the 18th gives 4320, where it stays.
            const bool below_bound = self->speed() < speed_bound;
            raised = u16(self->speed()) + speed_step;
            if (!below_bound) return done();
        }
        BLOCK(0x80127190, 2);
        self->speed() = raised;
        return done();
    }
}

Answer first_part_pairs() {
    constexpr Ref<Position> point{s0};
    constexpr Ref<Part> part{v1};

    SECTION(0x801271B8) {
        // These pairs use the actor's own position, unlike the second part's, which use the
        // part's.
        point = self->position();
        if (!countdown_is_out()) return done();
        BLOCK(0x801271B8, 11);
        self->countdown() = countdown_8;
        {
            const u8 next = self->case_index_05() + 1;
            part = self->part(first_part);
            self->case_index_05() = next;
        }
        // Loads a0 ahead of the first pair, which is why that pair is told the word has been read;
        // the later two fetch it themselves.
        a0 = part->word_40();
        RUN(0x801271E4, 0x801271F4, call_pair(first_part, point, 1536, 6, true));
        RUN(0x8012720C, 0x8012721C, call_pair(first_part, point, 2048));
        RUN(0x80127234, 0x80127244, call_pair(first_part, point, 2560, 2));
        return done();
    }
}

Answer spawn_actor() {
    constexpr Ref<Actor> spawned{v0};

    SECTION(0x801272BC) {
        if (!countdown_is_out()) return done();
        BLOCK(0x801272BC, 9);
        // The sequence moves on before the allocation, so a null answer is not retried and the
        // scene goes on without the spawned actor.
        advance_with_countdown(countdown_8);
        CALL(allocate_resident_actor(self), 0x801272E0, 3);
        if (spawned) {
            BLOCK(0x801272EC, 20);
            preset_resident_actor(spawned, self);
        }
        return done();
    }
}

Answer run_eight_case_sequence() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Int case_index{v1}, entry{v1}, answer_42728{v0};

    ROUTINE(0x80126E24, 11) {
        frame.open();
        self = a0;
        case_index = self->case_index_05();
        a0 = main_actor;  // for the wait and the push; the poll of resident_80042728 finds it too
        // An index of 8 or more has no table entry and gets only the common tail.
        if (case_index >= case_count) goto finish;
        BLOCK(0x80126E50, 7);
        entry = cases[case_index].address;
        JUMP(entry.table<u32>()[0], v0)
        CASE(0x80126E6C, 6) {
            // Either of the two bits is enough to switch from the repeatable call to end_wait(),
            // which still needs both flags before it leaves this case.
            if (at<u32>(progress_800BF880.address) & wait_end_bits) {
                RUN(0x80126F0C, 0x80126F64, end_wait());
            } else {
                RUN(0x80126E84, 0x80126F04, call_once_while_both_set());
            }
        }
        CASE(0x80126F6C, 20) {
            RUN(0x80126FBC, 0x801270E4, second_part_pairs());
        }
        CASE(0x8012710C, 8) {
            RUN(0x8012712C, 0x80127190, push_main_actor());
        }
        CASE(0x80127198, 8) {
            RUN(0x801271B8, 0x80127244, first_part_pairs());
        }
        CASE(0x8012724C, 8) {
            if (!countdown_is_out()) goto finish;
            BLOCK(0x8012726C, 12);
            self->countdown() = countdown_4;
            {
                const u8 next = self->case_index_05() + 1;
                v1 = self->part(first_part);
                self->case_index_05() = next;
            }
            // Cleared only after another countdown, well after first_part_pairs() has used the
            // word.
            v1.as<Part>()->word_40() = 0;
            self->parent()->main_state() = Life::state_2;
            self->parent()->state() = 0;
        }
        CASE(0x8012729C, 8) {
            RUN(0x801272BC, 0x801272EC, spawn_actor());
        }
        CASE(0x8012733C, 5) {
            // Waits for a non-zero progress byte. The index rises with the parent's change, so the
            // parent is sent to main state 3 once.
            if (!progress_800BFB22) goto finish;
            BLOCK(0x80127350, 5);
            ++self->case_index_05();
            CALL(resident_80040C00(value_114), 0x80127364, 4);
            set_main_state_3(self->parent());
        }
        CASE(0x80127374, 2) {
            CALL(resident_80042728(), 0x8012737C, 2);
            // Polled until the answer is non-zero. The index then stays on this case, and main
            // state 3 is what takes the actor out of the sequence.
            if (!answer_42728) goto finish;
            BLOCK(0x80127384, 3);
            scratch_1F800137 = 0;
            set_main_state_3(self);
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x80127390, 2);
        CALL(resident_8007778C(self), 0x80127398, 7);
        // Cleared after the call above, on waiting calls too, so byte_5F must be set again between
        // calls for the first case to see it.
        self->flag_29() = 0;
        self->byte_5F() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_80126E24, multi_actor::run_eight_case_sequence());
