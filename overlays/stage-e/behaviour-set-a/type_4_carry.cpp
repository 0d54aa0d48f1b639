// The type-4 object's carry: it waits until the main actor's z has reached 16713 and an enabling flag is set, then
// until the main actor's z has reached its own, and then increases its z up to 21000 with the main actor's z
// following, its parts moved by the same speed in the opposite sense.
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-a/type_4.h"

namespace stage_e::set_a {
namespace {

// Three states in turn hold the main actor at a limit, wait for it to reach the object's z, and
// then move both together. While carrying, the speed comes from the same term as in the
// approaches, but it is added to z, so it grows as the object leaves its target. The last state
// has no exit here: at the z limit the object stops, while the parts, the sound and the main
// actor's z are still updated on each call.
enum Carry : u8 { waiting_for_main_actor, waiting_for_contact, carrying };

constexpr s16 z_limit = 21000;
constexpr u16 value_for_1F800190 = 128;

Answer type_4_carry() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TypeFourObject> self{s0};
    constexpr Int state{s1}, speed{s1}, one{a2}, index{v1};
    constexpr Ref<Record800E8008> main_actor_188{a1};

    ROUTINE(0x80114500, 10) {
        frame.open();
        self = a0;
        state = self->state();
        one = 1;
        main_actor_188 = record_800E8008;
        if (state == waiting_for_contact) goto wait_for_main_actor_z;
        BLOCK(0x80114528, 3);
        // State 1 has already branched away, so only state 0 passes this test.
        if (u32(state) < carrying) goto wait_for_16713;
        BLOCK(0x80114534, 3);
        if (state == carrying) goto carry;
        BLOCK(0x80114540, 2);
        goto done;

    wait_for_16713:
        BLOCK(0x80114548, 5);
        if (main_actor->z() < main_actor_z_limit) goto done;
        BLOCK(0x8011455C, 6);
        // The z is written back on each waiting call, so the main actor cannot get past the limit
        // before the state advances.
        main_actor->z() = main_actor_z_limit;
        if (object_gate_byte == 1) goto advance;
        BLOCK(0x80114574, 5);
        // With the gate byte not at 1, a progress value of 255 is the other way on, and it also
        // writes gate_requested.
        if (progress_800BF909 != progress_255) goto done;
        BLOCK(0x80114588, 3);
        object_gate_byte = gate_requested;
    advance:
        JOIN(0x80114594, 5);
        self->state() = self->state() + 1;
        goto done;

    wait_for_main_actor_z:
        BLOCK(0x801145A8, 7);
        scratch_1F800190 = value_for_1F800190;
        {
            const s16 main_z = main_actor->z();
            if (main_z < self->z()) goto done;
        }
        BLOCK(0x801145C4, 16);
        main_actor->z() = self->z();
        scratch_1F800190 = 0;
        self->state() = self->state() + 1;
        main_actor_188->half_6E() = 96;
        main_actor_188->half_70() = 1024;
        // The local still holds the 1 read on entry, although the field has just moved to 2. It
        // serves here and as the sound countdown, which makes the first carrying call play the
        // sound.
        main_actor_188->byte_64() = u8(state);
        main_actor_188->half_6C() = 1750;
        CALL(resident_8006CBA8(self->position()), 0x80114604, 3);
        self->sound_countdown() = s16(state);
        goto done;

    carry:
        BLOCK(0x80114610, 12);
        // At the target the term is 200 * 8 = 1600, not 0, so the object can start from rest. This
        // overwrites the register that held the state, which is no longer needed.
        speed = speed_term(self);
        self->speed() = s16(speed);
        // The limit is tested before the step, so the last step may end a little above 21000.
        if (self->z() >= z_limit) goto drag_parts;
        BLOCK(0x80114640, 6);
        self->fine_z() += s32(s16(speed)) << 8;
    drag_parts:
        JOIN(0x80114658, 4);
        index = 1;
        if (s32(index) >= s32(self->part_count())) goto sound;
    next_part:
        BLOCK(0x80114668, 10);
        {
            const Ptr<Part> part = self->part(index);  // read once for the load and the store
            const u16 half_0C = part->angle_0C();
            // The subtraction reverses what the approaches add to the same angle.
            part->angle_0C() = half_0C - (self->speed() >> 3);
        }
        index = index + 1;
        if (s32(index) < s32(self->part_count())) goto next_part;
    sound:
        BLOCK(0x80114690, 7);
        if (--self->sound_countdown() != 0) goto follow;
        BLOCK(0x801146AC, 13);
        CALL(resident_80074590(repeating_sound, 0, 0), 0x801146E0, 8);
        self->sound_countdown() = sound_period(speed);
    follow:
        JOIN(0x80114700, 6);
        main_actor->z() = self->z();
        CALL(resident_8006CBA8(self->position()), 0x80114718);
    done:
        BLOCK(0x80114718, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80114500, stage_e::set_a::type_4_carry());
