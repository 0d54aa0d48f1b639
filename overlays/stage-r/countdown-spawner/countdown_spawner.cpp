// The countdown spawner: a step routine that, on its first call, spawns variant 3 of the four-variant actor, then
// counts 60 calls down with resident calls on the way, and reports the step done on the call on which the count passes
// zero.
#include "game/services.h"
#include "game/stage-r/routines.h"

namespace stage_r::countdown_spawner {
namespace {

/// In step_byte; any other value stops the routine.
enum Step : u8 { not_started = 0, counting = 1 };

constexpr s32 spawn_alloc_a1 = 0, spawn_alloc_a2 = 3, spawn_alloc_a3 = 16;
constexpr u8 spawned_variant = 3;
constexpr u16 countdown_length = 60;
constexpr u16 passed_zero = 0xFFFF;

constexpr s32 end_call_a0 = 88;
constexpr s32 odd_count_a0 = 44, odd_count_a2 = -32;
constexpr s16 ref_y_offset = 200;
constexpr s32 count_call_a0 = 56, count_call_a1 = 30;

/// a0: the record, which is also the allocator's a0. Answers 1 on the call on which the count passes zero, else 0; a
/// record in any step but the first two does nothing.
Answer count_down() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Actor> spawned{v0};
    constexpr Int step{v1}, count{v0};
    constexpr LocalRecord<Position> position_vector{16};

    ROUTINE(0x8010B98C, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == not_started) goto start;
        BLOCK(0x8010B9AC, 2);
        if (step == counting) goto count_down_once;
        BLOCK(0x8010B9B4, 2);
        v0 = 0;
        goto finish;

    start:
        BLOCK(0x8010B9BC, 8);
        self->step_byte() = counting;
        self->countdown() = countdown_length;
        CALL(resident_actor_alloc(self, spawn_alloc_a1, spawn_alloc_a2, spawn_alloc_a3), 0x8010B9DC, 2);
        if (spawned == 0) goto count_down_once;
        BLOCK(0x8010B9E4, 4);
        spawned->behaviour() = four_variant_actor_behaviour;
        spawned->variant() = spawned_variant;

    count_down_once:
        JOIN(0x8010B9F4, 8);
        count = self->countdown() - 1;
        self->countdown() = count;
        if (u16(count) != passed_zero) goto odd_count_test;
        BLOCK(0x8010BA14, 3);
        CALL(resident_8004D4C4(end_call_a0, 1), 0x8010BA20, 2);
        CALL(resident_8004B2E8(), 0x8010BA28, 2);
        v0 = 1;
        goto finish;

    odd_count_test:
        BLOCK(0x8010BA30, 3);
        if ((count & 1) == 0) goto multiple_of_20_test;
        BLOCK(0x8010BA3C, 13);
        {
            // Only the integer halves are written; the fraction halves keep whatever the stack held.
            const s16 x = ref_position->x();
            position_vector->x() = x;
            const s16 y = ref_position->y();
            position_vector->y() = s16(y - ref_y_offset);
            const s16 z = ref_position->z();
            position_vector->z() = z;
        }
        CALL(resident_8003116C(odd_count_a0, word(position_vector), odd_count_a2), 0x8010BA70);

    multiple_of_20_test:
        BLOCK(0x8010BA70, 17);
        if (modulo_by<20>(self->countdown()) != 0) goto done_counting;  // read afresh, as a signed half
        BLOCK(0x8010BAB4, 4);
        CALL(resident_80074590(count_call_a0, count_call_a1, 0), 0x8010BAC4);
    done_counting:
        BLOCK(0x8010BAC4, 1);
        v0 = 0;
    finish:
        JOIN(0x8010BAC8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::countdown_spawner

BODY(stage_r, func_8010B98C, stage_r::countdown_spawner::count_down());
