// The type-4 object's approach sequences A and B: from z 20000 it moves to its target with a repeating sound whose
// period follows the remaining distance, drags its parts along, moves the scratchpad point while it is close to the
// target, settles with a random jitter and waits. Sequence A hands on to sequence_selector 2; sequence B moves the main
// actor's z with it and ends with resident_80054198 on the main actor.
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-a/type_4.h"

namespace stage_e::set_a {
namespace {

// Each call advances one of two state machines by a single step, with the place in it kept in the
// object's state field. Both derive the speed from the distance still to go, subtract it from
// fine_z and add an eighth of it to angle_0C of the parts from index 1 up. They share
// sound_countdown, settle_and_wait_counter and the state, so a sequence has to begin at state 0 to
// set these up for itself. approach_a leaves by changing sequence_selector, while approach_b
// leaves by setting the object's finished flag.
enum Approach : u8 { starting, approaching, settling, waiting, hand_over, state_5 };

constexpr s16 start_z = 20000, start_speed = 8192, settle_calls = 6, wait_a = 40, wait_b = 30;
// The bound is one above the end value, so approach_b's >= test lets go exactly when the main
// actor's z is 16400 or less.
constexpr s16 near_distance = 300, main_actor_end_z = 16400, main_actor_z_bound = 16401;
constexpr u8 start_a_value = 7, selector_2 = 2;
constexpr u16 value_for_1F800190 = 32;
constexpr Table<u32> approach_states{0x8010978C};
constexpr u8 approach_state_count = 6;

/// The settled z: the target with a jitter of -8 to 7.
void jitter(Ptr<TypeFourObject> self, s32 random) { self->z() = s16(u16(self->parameter()) - 8 + (random & 15)); }

// Each path ends at the tail, so the position call is made even in a state that this sequence does
// not handle, such as 4 or 5.
Answer approach_a() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TypeFourObject> self{s0};
    constexpr Int one{s1}, index{v1};
    constexpr Var<u8> state{v1};

    ROUTINE(0x80114738, 10) {
        frame.open();
        self = a0;
        one = 1;
        state = self->state();
        if (state == approaching) goto approach;
        BLOCK(0x80114760, 3);
        if (state == starting) goto start;
        BLOCK(0x8011476C, 3);
        if (state == settling) goto settle;
        BLOCK(0x80114778, 3);
        if (state == waiting) goto wait;
        BLOCK(0x80114784, 2);
        goto tail;

    start:
        BLOCK(0x8011478C, 20);
        self->z() = start_z;
        self->speed() = start_speed;
        self->state() = self->state() + 1;
        record_800E8008->byte_64() = start_a_value;
        start_scratch_point();
        // 12288 - 8192 is 4096, and 4096 >> 8 is 16, so the first sound comes on the sixteenth
        // approaching call.
        self->sound_countdown() = sound_period(start_speed);
        goto tail;

    approach:
        BLOCK(0x801147DC, 5);
        if (--self->sound_countdown() != 0) goto update_speed;
        BLOCK(0x801147F0, 4);
        CALL(resident_80074590(repeating_sound, 0, 0), 0x80114800, 5);
        // The limit of sound_period is not needed here, because the speed starts at 8192 and is
        // replaced only by lower values. The period grows as the object slows: a speed of 1600
        // gives 10688 >> 8 = 41 calls.
        self->sound_countdown() = s16((12288 - self->speed()) >> 8);
    update_speed:
        JOIN(0x80114814, 9);
        a0 = speed_term(self);
        // The speed holds at 8192 until z is less than 824 above the target, where (824 + 200) * 8
        // = 8192. The test sees just the low 16 bits of the term, so it reflects the distance only
        // while z is less than 4096 above target z - 200.
        if (s16(a0) >= start_speed) goto move;
        BLOCK(0x80114838, 2);
        self->speed() = s16(a0);
    move:
        JOIN(0x80114840, 6);
        // A speed of 8192 takes 0x200000 off, which is 32 in the upper half of fine_z. At the
        // target itself the speed is still 200 * 8 = 1600, so the object passes the target instead
        // of slowing to a stop before it.
        self->fine_z() -= s32(self->speed()) << 8;
        JOIN(0x80114858, 4);
        index = 1;
        // Part 0 is left out, and a part count of 1 or less skips the loop.
        if (s32(index) >= s32(self->part_count())) goto near_test;
    next_part:
        BLOCK(0x80114868, 10);
        {
            const Ptr<Part> part = self->part(index);  // read once for the load and the store
            const u16 half_0C = part->angle_0C();
            part->angle_0C() = half_0C + (self->speed() >> 3);
        }
        index = index + 1;
        if (s32(index) < s32(self->part_count())) goto next_part;
    near_test:
        BLOCK(0x80114890, 5);
        if (self->z() >= self->parameter() + near_distance) goto arrival_test;
        RUN(0x801148A4, 0x80114914, approach_scratch_point());
    arrival_test:
        JOIN(0x80114924, 4);
        // Arrival needs a z strictly below the target; the overshoot is then removed by writing
        // the target back.
        if (self->z() >= self->parameter()) goto tail;
        BLOCK(0x80114934, 8);
        self->z() = self->parameter();
        self->settle_and_wait_counter() = settle_calls;
        self->state() = self->state() + 1;
        goto tail;

    settle:
        BLOCK(0x80114954, 2);
        CALL(resident_rand(), 0x8011495C, 12);
        // The jitter comes before the countdown, so the sixth and last call also applies it and z
        // stays between 8 below and 7 above the target. Random low bits of 3, for example, give
        // the target - 5.
        jitter(self, v0);
        CALL(resident_800521F4(0, 0, 129, 2), 0x8011498C, 5);
        if (--self->settle_and_wait_counter() != 0) goto tail;
        BLOCK(0x801149A0, 6);
        self->settle_and_wait_counter() = wait_a;
        self->state() = self->state() + 1;
        goto tail;

    wait:
        BLOCK(0x801149B8, 6);
        if (--self->settle_and_wait_counter() != 0) goto tail;
        BLOCK(0x801149D0, 9);
        record_800E8008->byte_64() = u8(one);
        sequence_selector = selector_2;
        // The sequences share this field, so it must return to 0 for the next one to begin at its
        // first state.
        self->state() = starting;

    tail:
        JOIN(0x801149F4, 2);
        // This follows the state's work, so the call gets the position as this step left it.
        CALL(resident_8006CBA8(self->position()), 0x801149FC, 2);
        CALL(resident_8007778C(self), 0x80114A04, 2);
        if (v0 == 0) goto done;
        BLOCK(0x80114A0C, 2);
        CALL(resident_800517F8(self), 0x80114A14);
    done:
        BLOCK(0x80114A14, 5);
        return frame.ret();
    }
}

// Unlike approach_a, this sequence goes through a jump table, starts moving in the same call as
// its set-up, and does not limit the stored speed.
Answer approach_b() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TypeFourObject> self{s0};
    constexpr Int speed{s1}, speed_word{s2}, index{v1};
    constexpr Var<u8> state{v1};

    ROUTINE(0x80114A28, 10) {
        frame.open();
        self = a0;
        state = self->state();
        // The table has six entries, so a higher state must return before the lookup.
        if (state >= approach_state_count) goto done;
        BLOCK(0x80114A50, 8);
        JUMP(approach_states[u32(state)], v0)
        ALSO(0x80114A70);
        ALSO(0x80114AC4);
        ALSO(0x80114C50);
        ALSO(0x80114CB0);
        ALSO(0x80114D00);
        ALSO(0x80114D38);
        END_JUMP

        BLOCK(0x80114A70, 4);
        // The last state sets this flag and returns to state 0, so the flag is what keeps the
        // approach from starting over on the next call.
        if (self->finished() != 0) goto done;
        BLOCK(0x80114A80, 2);
        CALL(resident_8006E1C0(stage_objects::a0_7), 0x80114A88, 15);
        start_scratch_point();
        self->z() = start_z;
        // The step below runs in this same call and counts down first, so a 1 makes the sound play
        // at once.
        self->sound_countdown() = 1;
        self->state() = self->state() + 1;

        JOIN(0x80114AC4, 17);
        speed_word = speed_term(self);
        speed = s16(speed_word);
        self->speed() = s16(speed_word);
        self->fine_z() -= s32(speed) << 8;
        if (--self->sound_countdown() != 0) goto drag_parts;
        BLOCK(0x80114B08, 4);
        CALL(resident_80074590(repeating_sound, 0, 0), 0x80114B18, 9);
        // The period follows the speed just computed, and the limit of 8192 inside sound_period
        // keeps it from going under 16 calls.
        self->sound_countdown() = sound_period(speed);
    drag_parts:
        JOIN(0x80114B3C, 4);
        index = 1;
        if (s32(index) >= s32(self->part_count())) goto near_test;
    next_part:
        BLOCK(0x80114B4C, 17);
        {
            const Ptr<Part> part = self->part(index);  // read once for the load and the store
            const u16 half_0C = part->angle_0C();
            part->angle_0C() = half_0C + (self->speed() >> 3);
        }
        index = index + 1;
        if (s32(index) < s32(self->part_count())) goto next_part;
    near_test:
        BLOCK(0x80114B90, 5);
        if (self->z() >= self->parameter() + near_distance) goto arrival_test;
        RUN(0x80114BA4, 0x80114C14, approach_scratch_point());
    arrival_test:
        JOIN(0x80114C24, 5);
        if (self->z() >= self->parameter()) goto follow;
        BLOCK(0x80114C38, 6);
        self->z() = self->parameter();
        self->settle_and_wait_counter() = settle_calls;
        self->state() = self->state() + 1;
        goto follow;

        BLOCK(0x80114C50, 2);
        CALL(resident_rand(), 0x80114C58, 12);
        jitter(self, v0);
        // The address is loaded before the test because the branch to main_actor_follows skips the
        // load at follow.
        a0 = self->position().address;
        if (--self->settle_and_wait_counter() != 0) goto main_actor_follows;
        BLOCK(0x80114C88, 3);
        self->settle_and_wait_counter() = wait_b;
        self->state() = self->state() + 1;
    follow:
        JOIN(0x80114C94, 1);
        a0 = self->position().address;
    main_actor_follows:
        JOIN(0x80114C98, 4);
        // The main actor is tied to the object's z while it approaches and settles, but no longer
        // in the wait that follows.
        main_actor->z() = self->z();
        CALL(resident_8006CBA8(a0.as<Position>()), 0x80114CA8, 2);
        goto done;

        BLOCK(0x80114CB0, 6);
        if (--self->settle_and_wait_counter() != 0) goto call_8006CBA8;
        BLOCK(0x80114CC8, 2);
        CALL(resident_8006E1E4(), 0x80114CD0, 5);
        // The value stays set until the next state has seen the main actor reach its end z, and is
        // cleared there.
        scratch_1F800190 = value_for_1F800190;
        self->state() = self->state() + 1;
    call_8006CBA8:
        JOIN(0x80114CE4, 5);
        CALL(resident_8006CBA8(self->position()), 0x80114CF8, 2);
        goto done;

        BLOCK(0x80114D00, 5);
        if (main_actor->z() >= main_actor_z_bound) goto done;
        BLOCK(0x80114D14, 6);
        main_actor->z() = main_actor_end_z;
        scratch_1F800190 = 0;
        CALL(resident_80054198(main_actor), 0x80114D2C, 3);
        self->finished() = 1;
        self->state() = starting;
    done:
        JOIN(0x80114D38, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80114738, stage_e::set_a::approach_a());
BODY(stage_e, func_80114A28, stage_e::set_a::approach_b());
