// The emitter's step: it prepares itself, then lets objects go one at a time from its own position, a random 1 to 8
// passes apart, until its count runs out.
#include "game/game.h"
#include "game/scratchpad.h"
#include "overlays/stage-d/hopping-objects/hopping_objects.h"

namespace stage_d::hopping_objects {
namespace {

/// Values of Emitter::sub_state_05.
enum EmitSubState : u8 { prepare, ready, waiting };
constexpr u8 emitter_byte_2A = 3;

/// The emitter's values, carried across the allocation in the scratchpad, where they stay.
struct CarriedPosition : Record {
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};
/// The same halves, reached from the scratchpad's base.
struct CarriedFromBase : Record {
    FIELD(u16, y, 0xC2)
    FIELD(u16, z, 0xC4)
};
struct CarriedHalves : Record {
    FIELD(u16, half_48, 0)  // the emitter's +0x48
    FIELD(u16, half_4C, 4)  // the emitter's +0x4C
};

Answer emit_step() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<Emitter> self{s0};
    constexpr Ref<HoppingObject> object{s0};  // once it has been made
    constexpr Ref<HoppingObject> made{v0};
    constexpr Int one{s4}, sub_state{v1}, left{v0}, offset{v0};
    constexpr Ref<CarriedPosition> position{s1};
    constexpr Ref<CarriedHalves> halves{s5};
    constexpr Ref<CarriedFromBase> for_y{s2}, for_z{s3};

    ROUTINE(0x8012E2BC, 13) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        one = 1;
        if (sub_state == ready) goto emit_one;
        BLOCK(0x8012E2F0, 2);
        if (sub_state >= 2) goto above_ready;
        BLOCK(0x8012E2F8, 2);
        if (sub_state == prepare) goto preparing;
        BLOCK(0x8012E300, 2);
        goto back;
    above_ready:
        BLOCK(0x8012E308, 2);
        if (sub_state == waiting) goto wait;
        BLOCK(0x8012E310, 2);
        goto back;

    preparing:
        BLOCK(0x8012E318, 4);
        self->byte_2A() = emitter_byte_2A;
        // The two resident calls find a1 to a3 as the routine was given them.
        CALL(resident_8004766C(self), 0x8012E328, 2);
        CALL(resident_80049760(self), 0x8012E330, 5);
        ++self->sub_state_05();
        goto back;

    emit_one:
        BLOCK(0x8012E344, 4);
        left = self->left_to_emit();
        if (left > 0) goto count_down;
        BLOCK(0x8012E354, 5);
        self->role() = Role::role_2;
        self->sub_state_05() = prepare;
        self->byte_06() = 0;
        goto back;
    count_down:
        BLOCK(0x8012E368, 5);
        self->sub_state_05() = waiting;
        self->left_to_emit() = left - 1;
        CALL(resident_rand(), 0x8012E37C, 22);
        self->wait() = (v0 & 7) + 1;
        position = word(scratch_1F8000C0);
        for_y = scratchpad;
        for_z = scratchpad;
        halves = word(scratch_1F8000C8);
        position->x() = u16(self->x());
        for_y->y() = u16(self->y());
        for_z->z() = u16(self->z());
        halves->half_48() = self->half_48();
        halves->half_4C() = self->half_4C();
        CALL(resident_actor_alloc(self, object_alloc_a1, object_alloc_a2, object_kind), 0x8012E3D4, 2);
        object = v0;
        if (made == 0) goto back;
        BLOCK(0x8012E3DC, 4);
        object->behaviour() = run_behave;
        CALL(resident_rand(), 0x8012E3EC, 16);
        offset = v0 & 0xF0;
        object->role() = one;
        object->x() = position->x();
        object->y() = for_y->y() - offset;
        object->z() = for_z->z() + offset;
        object->x_factor() = halves->half_48();
        object->z_factor() = halves->half_4C();
        goto back;

    wait:
        BLOCK(0x8012E42C, 7);
        if (--self->wait() != 0) goto back;
        BLOCK(0x8012E448, 3);
        self->sub_state_05() = one;
    back:
        JOIN(0x8012E454, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::hopping_objects

BODY(stage_d, func_8012E2BC, stage_d::hopping_objects::emit_step());
