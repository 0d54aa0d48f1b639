// The set-up of the record at 0x800E8008 from an actor, the same kind of update that the multi-phase object's phase
// routines make with their own values, with its two tails.
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

constexpr int half_6E_when_flagged = 128, half_6E_otherwise = 288, half_70_otherwise = 512;
constexpr Address half_6E_tail = 0x80126B28, half_70_tail = 0x80126B20;

constexpr Ref<Record800E8008> record{a2};
constexpr Int value{v0}, loaded{v1};

/// Sets the record from the actor: +0x6E and +0x70 by the flag, and +0x70 by the word 0x800BF854 without it.
Answer set_record_800E8008() {
    constexpr Ref<Actor> actor{a0};
    constexpr Int flag{a1};

    ROUTINE(0x80126ABC, 17) {
        loaded = u16(actor->x());
        record = record_800E8008;
        record->point_38()->x() = loaded;
        record->point_38()->y() = u16(actor->y());
        value = u16(scratch_1F8000EE);
        loaded = u16(actor->z());
        record->half_6C() = -value;
        record->point_38()->z() = loaded;
        loaded = progress_800BF854;
        value = half_6E_when_flagged;
        if (flag) return leave(half_6E_tail);
        BLOCK(0x80126B00, 5);
        value = half_6E_otherwise;
        record->half_6E() = value;
        value = -half_70_otherwise;
        if (loaded >= 3) return leave(half_70_tail);
        BLOCK(0x80126B14, 3);
        value = half_70_otherwise;
        record->half_70() = value;
        return ret();
    }
}

/// The tail that stores v0 into +0x70.
Answer half_70_tail_body() {
    ROUTINE(0x80126B20, 2) {
        record->half_70() = value;
        return ret();
    }
}

/// The tail that stores v0 into +0x6E and 0 into +0x70.
Answer half_6E_tail_body() {
    ROUTINE(0x80126B28, 3) {
        record->half_6E() = value;
        record->half_70() = 0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80126ABC, stage_z::phase_object::set_record_800E8008());
BODY(stage_z, func_80126B20, stage_z::phase_object::half_70_tail_body());
BODY(stage_z, func_80126B28, stage_z::phase_object::half_6E_tail_body());
