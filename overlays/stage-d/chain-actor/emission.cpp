// What the chain actor sends out from its last part: a call of resident_80074590, and either the id 259 with a point
// near the part (a plain chain) or a turn for the head and a new actor of kind 14 that starts from the head.
#include "game/stage-d/chain_actor.h"
#include "game/stage-d/leaping_child.h"

namespace stage_d::chain_actor {
namespace {

/// The integer halves of a vector of three 16.16 words; its fraction halves are left as the stack has them.
struct WholeVector : Record {
    FIELD(s16, x, 0x02)
    FIELD(s16, y, 0x06)
    FIELD(s16, z, 0x0A)
};

/// The new actor of kind 14 that the head sends out, with its start point.
using stage_d::LeapingChild;

constexpr Routine leaping_child{0x801234A4};
constexpr s32 emission_a0 = 140, id_259 = 259, id_a2 = -10, attack_a0 = 35;
constexpr s32 new_actor_kind = 14, new_actor_a1 = 2, new_actor_a2 = 2;
constexpr s16 point_dx = 40, point_dy = -50, point_dz = -50, new_actor_dy = -140;
constexpr s16 turn = 24;
constexpr u8 direction_minus_1 = 255, direction_1 = 1, no_turn = 0, no_turn_from = 12;
constexpr s16 first_attack = 3;

Answer emit() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<ChainActor> self{s0};
    constexpr LocalRecord<WholeVector> point{0x10};
    constexpr Int half_78{a1}, variant{v1}, r{v0};
    constexpr Ref<LeapingChild> new_actor{v0};
    constexpr Ref<ChainPart> last_part{v1};

    ROUTINE(0x80137BE8, 7) {
        frame.open();
        self = a0;
        if (self->activity_gate() == 0) goto called;
        BLOCK(0x80137C04, 4);
        CALL(resident_80074590(emission_a0, 0, 0), 0x80137C14);
    called:
        BLOCK(0x80137C14, 6);
        half_78 = u16(self->parent_record()->half_78());
        variant = self->variant();
        if (variant != plain_chain) goto with_head;
        BLOCK(0x80137C2C, 3);
        if (self->activity_gate() == 0) goto back;
        BLOCK(0x80137C38, 34);
        point->x() = self->link(self->part_count_copy() - 1)->x() + point_dx;
        point->y() = self->link(self->part_count_copy() - 1)->y() + point_dy;
        point->z() = self->link(self->part_count_copy() - 1)->z() + point_dz;
        CALL(resident_8003116C(id_259, sp + 0x10, id_a2), 0x80137CC0, 2);
        goto back;

    with_head:
        BLOCK(0x80137CC8, 3);
        v0 = fixed_direction_variant;
        if (variant == v0) goto negative_turn;
        BLOCK(0x80137CD4, 4);
        if (self->counter() != first_attack) goto after_8004ED94;
        BLOCK(0x80137CE4, 3);
        if (self->activity_gate() == 0) goto after_8004ED94;
        BLOCK(0x80137CF0, 2);
        if (half_78 != 0) goto after_8004ED94;
        BLOCK(0x80137CF8, 2);
        CALL(resident_8004ED94(attack_a0, 65), 0x80137D00);
    after_8004ED94:
        BLOCK(0x80137D00, 4);
        if (self->variant() == fixed_direction_variant) goto negative_turn;
        BLOCK(0x80137D10, 2);
        CALL(resident_rand(), 0x80137D18, 5);
        self->direction() = r & 15;
        if (u32(r & 15) < no_turn_from) goto bit_0_test;
        BLOCK(0x80137D2C, 7);
        self->link(self->part_count_copy() - 1)->turn_step() = 0;
        self->direction() = no_turn;
        goto spawn;
    bit_0_test:
        BLOCK(0x80137D48, 3);
        if ((r & 1) == 0) goto negative_turn;
        BLOCK(0x80137D54, 9);
        self->link(self->part_count_copy() - 1)->turn_step() = turn;
        self->direction() = direction_1;
        goto spawn;
    negative_turn:
        BLOCK(0x80137D78, 14);
        self->link(self->part_count_copy() - 1)->turn_step() = -turn;
        self->direction() = direction_minus_1;

    spawn:
        JOIN(0x80137DB0, 3);
        if (self->activity_gate() == 0) goto back;
        BLOCK(0x80137DBC, 5);
        CALL(resident_actor_alloc(self, new_actor_a1, new_actor_a2, new_actor_kind), 0x80137DD0, 3);
        if (new_actor == 0) goto back;
        BLOCK(0x80137DDC, 33);
        new_actor->behaviour() = leaping_child;
        last_part = self->link(self->part_count_copy() - 1);
        new_actor->leap_start_x() = last_part->x();
        last_part = self->link(self->part_count_copy() - 1);
        new_actor->leap_start_y() = last_part->y() + new_actor_dy;
        last_part = self->link(self->part_count_copy() - 1);
        new_actor->leap_start_z() = last_part->z();
    back:
        JOIN(0x80137E60, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::chain_actor

BODY(stage_d, func_80137BE8, stage_d::chain_actor::emit());
