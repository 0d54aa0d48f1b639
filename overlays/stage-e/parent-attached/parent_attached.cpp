// Actors placed at their parent, at the point that resident_80051D20 works out from the parent and their offset
// triple, and the spawns that they gate with a progress bit.
#include "game/game.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/effect-carrier/effect_carrier.h"

namespace stage_e_parent_attached {
namespace {

struct AttachedActor : Actor {
    FIELD(s16, half_0E, 0x0E)  // compared with 5 by the spawning form
    NESTED(ShortVector, offset, 0x88)
    FIELD(u8, request_flag, 0xBF)
};

/// Where resident_80051D20 leaves the point that it works out.
constexpr Ptr<ShortVector> worked_point{scratch_1F8000C0.address};

constexpr s16 spawning_half_0E = 5;
using stage_e::effect_carrier::EffectCarrier;
using stage_e::effect_carrier::type_0;
// Once a type-0 carrier has set it in progress_800BFA06, no further one is made here.
using stage_e::effect_carrier::type_0_finished;
constexpr u8 byte_0_after_spawn = 3;
constexpr Routine effect_carrier{0x801236CC};
constexpr s32 spawned_alloc_a1 = 0, spawned_alloc_a2 = 2, spawned_alloc_a3 = 30;

/// While the actor's y lies below this the gate spawns nothing.
constexpr s16 least_gated_y = -1999;
constexpr u8 gated_request = 2;

void take_point_and_heading(Ptr<AttachedActor> actor, Ptr<Actor> parent) {
    actor->x() = worked_point->x();
    actor->y() = worked_point->y();
    actor->z() = worked_point->z();
    actor->heading() = parent->heading();
}

/// Places the actor at the point worked out from the parent and its offset triple, with the parent's heading.
Answer place_at_parent() {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};
    constexpr Ref<AttachedActor> self{s1};
    constexpr Ref<Actor> parent{s3};

    ROUTINE(0x8012866C, 14) {
        frame.open();
        self = a0;
        parent = self->parent();
        s0 = worked_point.address;
        s2 = scratchpad;
        CALL(resident_80051D20(parent, self->offset(), worked_point), 0x801286A4, 13);
        take_point_and_heading(self, parent);
        CALL(resident_800517F8(self), 0x801286D8, 7);
        return frame.ret();
    }
}

/// The same, and an effect carrier of type 0 while +0x0E is 5 and bit 0 of progress byte 0x800BFA06 is clear.
Answer place_at_parent_and_spawn() {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};
    constexpr Ref<AttachedActor> self{s3};
    constexpr Ref<Actor> parent{s2};
    constexpr Ref<EffectCarrier> spawned{v0};

    ROUTINE(0x801286F4, 14) {
        frame.open();
        self = a0;
        parent = self->parent();
        s0 = worked_point.address;
        s1 = scratchpad;
        CALL(resident_80051D20(parent, self->offset(), worked_point), 0x8012872C, 13);
        take_point_and_heading(self, parent);
        CALL(resident_800517F8(self), 0x80128760, 4);
        if (self->half_0E() != spawning_half_0E) goto finish;
        BLOCK(0x80128770, 5);
        if (progress_800BFA06 & type_0_finished) goto finish;
        BLOCK(0x80128784, 4);
        CALL(resident_actor_alloc(self, spawned_alloc_a1, spawned_alloc_a2, spawned_alloc_a3), 0x80128794, 3);
        if (!spawned) goto finish;
        BLOCK(0x801287A0, 5);
        spawned->behaviour() = effect_carrier;
        spawned->type() = type_0;
        self->kind_active_byte() = byte_0_after_spawn;
    finish:
        JOIN(0x801287B4, 7);
        return frame.ret();
    }
}

/// (actor, bit): spawns once for each bit of progress_800BF9FC, unless the actor's y lies below -1999.
Answer spawn_once_per_bit() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<AttachedActor> self{s1};
    constexpr Int bit{s2}, made{a0};

    ROUTINE(0x801287D0, 12) {
        frame.open();
        self = a0;
        bit = a1;
        s0 = area_number.address;
        made = 0;
        if (self->y() < least_gated_y) goto finish;
        BLOCK(0x80128800, 8);
        made = 0;
        if ((progress_800BF9FC >> (bit & 31)) & 1) goto finish;
        BLOCK(0x80128820, 2);
        CALL(spawn_kind_2_object(self), 0x80128828, 8);
        made = v0;
        progress_800BF9FC = u8(progress_800BF9FC | 1 << (bit & 31));
        self->request_flag() = gated_request;
    finish:
        JOIN(0x80128848, 7);
        return frame.ret(made);
    }
}

}  // namespace
}  // namespace stage_e_parent_attached

BODY(stage_e, func_8012866C, stage_e_parent_attached::place_at_parent());
BODY(stage_e, func_801286F4, stage_e_parent_attached::place_at_parent_and_spawn());
BODY(stage_e, func_801287D0, stage_e_parent_attached::spawn_once_per_bit());
