// How the lookup object answers its triggers, and the effects that it makes at its companion.
#include "overlays/stage-e/lookup-object/lookup_object.h"

namespace stage_e::lookup_object {
namespace {

constexpr Address variant_2_3_state_table{0x80137134};
constexpr u8 variant_3 = 3, companion_variant = 2;
constexpr u8 value_80A = 1;         // of progress_800BF80A, which trigger 2 needs
constexpr s16 main_actor_z = 9900;  // the integer half of the main actor's z on an accepted trigger 2
constexpr s16 variant_3_parameter_80 = 80, variant_3_parameter_82 = 160, linked_half_2_step = 48;
constexpr s32 effect_kind = 516, value_minus_10 = -10, effect_offset = 48;

/// The ids that a lookup answers; the companion id makes the record found the object's companion.
enum LookupId : u8 { id_98 = 98, id_99 = 99, companion_id = 100, id_101 = 101 };

Answer answer_trigger() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<LookupObject> self{s1};
    constexpr Int trigger{v1}, id{s0}, state_table{a1}, one{s0};
    constexpr Ref<LookupRecord> found{v0};

    ROUTINE(0x8011FD84, 9) {
        frame.open();
        self = a0;
        trigger = self->trigger_code();
        if (trigger == lookup_trigger) goto lookup;
        BLOCK(0x8011FDA8, 2);
        if (trigger == set_e_triggered) goto answer;
        BLOCK(0x8011FDB0, 2);
        goto leave;

    lookup:
        BLOCK(0x8011FDB8, 5);
        if (main_actor->half_17E() & MainStatus::bits_8200) goto leave;
        BLOCK(0x8011FDCC, 5);
        if (progress_800BF80A != value_80A) goto leave;
        BLOCK(0x8011FDE0, 12);
        id = progress_800BF80B;
        if (id == id_99 || id == id_101 || id == id_98) {
            self->variant_byte() = variant_3;
            self->parameter_80() = variant_3_parameter_80;
            self->parameter_82() = variant_3_parameter_82;
        } else if (id == companion_id) {
            self->variant_byte() = companion_variant;
            self->jitter_bounds() = 0;
        } else {
            goto leave;
        }
        BLOCK(0x8011FE4C, 6);
        main_actor->z() = main_actor_z;
        CALL(resident_8006FB0C(self, id), 0x8011FE64, 4);
        lookup_record_ptr = found;
        if (v0 == 0) goto answer;
        BLOCK(0x8011FE74, 4);
        if (self->variant_byte() != companion_variant) goto at_0x8011FE88;
        BLOCK(0x8011FE84, 1);
        self->companion() = found;
        JOIN(0x8011FE88, 7);
        found->variant_byte() = 0;
        found->linked_record_C0(0).get()->half_02() += linked_half_2_step;

    answer:
        JOIN(0x8011FEA4, 10);
        state_table = (self->variant_byte() & 2) ? variant_2_3_state_table : first_state_table;
        CALL(resident_80040D68(self, state_table), 0x8011FECC, 5);
        self->status_byte_70() = 1;
        one = 1;
        CALL(resident_80042354(one, one), 0x8011FEE0, 1);
        self->sub_state_05() = one;
    leave:
        JOIN(0x8011FEE4, 5);
        return frame.ret();
    }
}

/// One frame in sixteen, an effect at the companion, offset by the companion's angle and by random jitter within the
/// jitter bounds.
Answer effect_spawner() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<LookupObject> self{s2};
    constexpr Ref<LookupRecord> companion{s0};
    constexpr Ref<EffectActor> effect{s1};

    ROUTINE(0x80120200, 10) {
        frame.open();
        self = a0;
        companion = self->companion();
        if (s0 == 0) goto leave;
        BLOCK(0x80120228, 5);
        if (frame_tick & 0xF) goto leave;
        BLOCK(0x8012023C, 3);
        CALL(resident_8003116C(effect_kind, companion->position(), value_minus_10), 0x80120248, 2);
        effect = v0;
        if (v0 == 0) goto leave;
        BLOCK(0x80120250, 10);
        effect->byte_28() |= 0x80;
        effect->half_2E() = effect->half_2E() + effect_offset;
        CALL(resident_cos(companion->angle()), 0x80120278, 8);
        effect->half_2E() = effect->half_2E() - angle_term(v0);  // in the next call's delay slot
        CALL(resident_rand(), 0x80120298, 9);
        effect->half_2E() = effect->half_2E() - (v0 & (self->jitter_bounds() >> 4));
        CALL(resident_sin(companion->angle()), 0x801202BC, 8);
        effect->half_30() = effect->half_30() - angle_term(v0);  // in the next call's delay slot
        CALL(resident_rand(), 0x801202DC, 5);
        effect->half_30() = effect->half_30() - (v0 & self->jitter_bounds());
    leave:
        JOIN(0x801202F0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::lookup_object

BODY(stage_e, func_8011FD84, stage_e::lookup_object::answer_trigger());
BODY(stage_e, func_80120200, stage_e::lookup_object::effect_spawner());
