// The lookup object's lifecycle: its set-up, and the two workers that follow an answered trigger.
#include "overlays/stage-e/lookup-object/lookup_object.h"

namespace stage_e::lookup_object {
namespace {

// The set-up and the two workers are called by address although their bodies stand below, so
// 0x80120420, 0x80120508 and 0x80120564 must stay the same here, in the ROUTINE lines and in the
// BODY lines at the end.
constexpr Routine set_up{0x80120420}, answer_trigger{0x8011FD84}, sub_state_1_worker{0x80120508},
    sub_state_2_worker{0x80120564}, effect_spawner{0x80120200};

constexpr Address resident_800519E0_a3{0x8013581C};
// Indexed by the variant byte before the second follow-up takes 2 off it, so variants 0 and 2 read
// different entries.
constexpr Table<Address> follow_up_state_tables{0x80137114};
constexpr s32 resident_800519E0_a1 = 15, resident_80041718_a1 = 13;

/// Values of LookupObject::sub_state_05, the sub-state while running.
enum SubState : u8 { waiting_for_trigger, first_follow_up, second_follow_up };

// One step of the object, chosen by its lifecycle byte: the set-up, the running work,
// resident_8007A624 for state 3, or nothing. While running, the sub-state picks at most one
// worker, and the effect spawner follows in every case.
Answer lookup_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<LookupObject> self{s1};
    constexpr Int lifecycle{s0}, sub_state{v1};

    ROUTINE(0x80120308, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        if (lifecycle == Life::running) goto running;
        BLOCK(0x8012032C, 2);
        // Running has already branched away, so the unsigned test sends the remaining values below
        // Life::idle to the set-up.
        if (u32(lifecycle) < Life::idle) goto call_set_up;
        BLOCK(0x80120334, 3);
        if (lifecycle == Life::idle) goto leave;
        BLOCK(0x80120340, 3);
        if (lifecycle == Life::state_3) goto call_8007A624;
        BLOCK(0x8012034C, 2);
        goto leave;

    call_set_up:
        BLOCK(0x80120354, 5);
        CALL(set_up(self), 0x80120368, 2);
        goto leave;

    running:
        BLOCK(0x80120370, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8012037C, 2);
        CALL(resident_80041098(self), 0x80120384, 2);
        CALL(resident_8004190C(self), 0x8012038C, 2);
        CALL(resident_800518FC(self), 0x80120394, 4);
        // Read once, after the four resident calls. A sub-state that a worker writes further down
        // therefore picks its worker on the next running step, not on this one.
        sub_state = self->sub_state_05();
        if (sub_state == first_follow_up) goto call_sub_state_1;
        BLOCK(0x801203A4, 3);
        // With 1 already taken, below 2 means 0. A value of 3 or more gets no worker but still
        // reaches the effect spawner.
        if (u32(sub_state) < second_follow_up) goto answer;
        BLOCK(0x801203B0, 3);
        if (sub_state == second_follow_up) goto call_sub_state_2;
        BLOCK(0x801203BC, 2);
        goto effects;
    answer:
        BLOCK(0x801203CC, 2);
        CALL(answer_trigger(self), 0x801203D4, 2);
        goto effects;
    call_sub_state_1:
        BLOCK(0x801203DC, 2);
        CALL(sub_state_1_worker(self), 0x801203E4, 2);
        goto effects;
    call_sub_state_2:
        BLOCK(0x801203EC, 2);
        CALL(sub_state_2_worker(self), 0x801203F4);
    effects:
        BLOCK(0x801203F4, 2);
        CALL(effect_spawner(self), 0x801203FC, 2);
        // Cleared only after the worker and the effect spawner have run, so a trigger code lasts
        // to the end of this step and is not carried into the next.
        self->trigger_code() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x80120404, 2);
        CALL(resident_8007A624(self), 0x8012040C);
    leave:
        BLOCK(0x8012040C, 5);
        return frame.ret();
    }
}

Answer set_up_lookup_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LookupObject> self{s0};
    constexpr Int argument{a1};

    ROUTINE(0x80120420, 13) {
        frame.open();
        self = a0;
        self->resource() = resource_ptr_table[14];
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[15], resident_800519E0_a3), 0x80120454,
             2);
        // A nonzero answer leaves before the lifecycle byte is moved on here, so the set-up can be
        // tried again from its first store on a later step.
        if (v0 != 0) goto leave;
        BLOCK(0x8012045C, 5);
        CALL(resident_object_set_state_table(self, set_e_set_up_table, first_state_table), 0x80120470, 13);
        // Picks the base variant, 0 or 1. The second follow-up comes back to this range by taking
        // 2 off a variant of 2 or 3.
        if (progress_800BF910 == progress_255) {
            self->variant_byte() = 1;
            argument = 0;
        } else {
            self->variant_byte() = 0;
            argument = resident_80041718_a1;
        }
        CALL(resident_80041718(self, argument, 0), 0x801204A4, 21);
        {
            // Read after the resident calls and written back plus one as the last store, so the
            // fields are filled before the object leaves its set-up state.
            const u8 lifecycle_read = self->lifecycle_byte();
            self->heading() = half_turn;
            self->kind_active_byte() = 9;
            self->parameter_80() = 180;
            self->parameter_82() = 360;
            self->parameter_84() = 120;
            self->half_54() = 0;
            self->half_58() = 0;
            self->byte_0B() = 0;
            self->parameter_86() = 240;
            self->trigger_code() = 0;
            self->flag_29() = 0;
            self->companion() = nullptr;
            self->lifecycle_byte() = lifecycle_read + 1;
        }
    leave:
        JOIN(0x801204F8, 4);
        return frame.ret();
    }
}

// The first follow-up: polled on each running step in sub-state 1, it changes nothing until +0x71
// reads 255. Then it starts the variant's state table and hands over to sub-state 2.
Answer sub_state_1_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LookupObject> self{s0};

    ROUTINE(0x80120508, 8) {
        frame.open();
        self = a0;
        if (self->status_byte_71() != value_255) goto leave;
        BLOCK(0x80120528, 7);
        CALL(resident_80040D68(self, follow_up_state_tables[self->variant_byte()]), 0x80120544, 4);
        self->sub_state_05() = second_follow_up;
        self->status_byte_70() = 1;
    leave:
        JOIN(0x80120554, 4);
        return frame.ret();
    }
}

/// The second follow-up: once +0x71 reads 255, a resident state table by the variant, 2 off a variant of 2 or 3, and
/// sub-state 0 again.
Answer sub_state_2_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LookupObject> self{s0};
    constexpr Int variant{v1}, state_table{a1};

    ROUTINE(0x80120564, 8) {
        frame.open();
        self = a0;
        if (self->status_byte_71() != value_255) goto leave;
        BLOCK(0x80120584, 4);
        if (u32(variant = self->variant_byte()) >= 2) goto variant_2_or_more;
        BLOCK(0x80120594, 3);
        state_table = resident_800A3E38;
        goto start;
    variant_2_or_more:
        BLOCK(0x801205A0, 4);
        // The target is the return address of the call below, so a variant of 4 or more skips only
        // that call: it keeps its value and still goes back to sub-state 0. Variant 5, for
        // example, gives 3, which is not below 2.
        if (u32(variant - 2) >= 2) goto at_0x801205C8;
        BLOCK(0x801205B0, 2);
        // Variant 3 becomes 1 and variant 2 becomes 0, so the next round starts from a base
        // variant again.
        self->variant_byte() = variant - 2;
        state_table = resident_800A3E28;
    start:
        JOIN(0x801205B8, 4);
        CALL(resident_80040D68(self, state_table), 0x801205C8, 3);
        self->status_byte_70() = 1;
        self->sub_state_05() = waiting_for_trigger;
    leave:
        JOIN(0x801205D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::lookup_object

BODY(stage_e, func_80120308, stage_e::lookup_object::lookup_object());
BODY(stage_e, func_80120420, stage_e::lookup_object::set_up_lookup_object());
BODY(stage_e, func_80120508, stage_e::lookup_object::sub_state_1_worker_body());
BODY(stage_e, func_80120564, stage_e::lookup_object::sub_state_2_worker_body());
