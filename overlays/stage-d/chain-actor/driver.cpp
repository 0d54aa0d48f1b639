// The chain actor's behaviour routine, with the wait that holds it until its parent releases it and the pass that
// hands each part's scale to the resident program.
#include "game/stage-d/chain_actor.h"

namespace stage_d::chain_actor {
namespace {

constexpr Routine set_up{0x80136F08}, main_behaviour{0x80137198}, run_wait_step{0x80138A64};
constexpr Routine run_scale_pass{0x801389C8};
/// Code that the host runs in the card file overlay's region: the wait of variant 3, and sub-state 2.
constexpr Routine region_wait{0x8018CDC4}, region_routine{0x8018CA1C};
constexpr u8 skip_test_variant = 2, skip_test_byte_2A = 1, variant_3 = 3;
constexpr u8 forces_the_call = 2;  // of the byte 0x800BF89C
constexpr s16 release_value = 1;

Answer chain_actor_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ChainActor> self{s0};
    constexpr Int state{v1}, expected{v0};

    ROUTINE(0x80136D9C, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        expected = Life::running;
        if (state == expected) goto run;
        BLOCK(0x80136DBC, 3);
        if (s32(state) < 2) goto set_up;
        BLOCK(0x80136DC8, 3);
        expected = Life::idle;
        if (state == expected) goto back;
        BLOCK(0x80136DD4, 3);
        expected = Life::resident_step;
        JOIN(0x80136DE0, 2);
        if (state == expected) goto state_3;
        BLOCK(0x80136DE8, 2);
        goto back;

    set_up:
        BLOCK(0x80136DF0, 2);
        CALL(set_up(self), 0x80136DF8, 2);
        goto back;

    run:
        // The resident_8007778C step is left out only while the byte 0x800BF89C is not 2, for variant 2 while the
        // main actor is in zone 1.
        BLOCK(0x80136E00, 5);
        expected = forces_the_call;
        if (progress_800BF89C == expected) goto call_8007778C;
        BLOCK(0x80136E14, 3);
        if (self->variant() != skip_test_variant) goto call_8007778C;
        expected = skip_test_byte_2A;
        BLOCK(0x80136E20, 4);
        if (main_actor->zone() == expected) goto sub_state_dispatch;
    call_8007778C:
        BLOCK(0x80136E30, 3);
        CALL(resident_8007778C(self), 0x80136E3C);
    sub_state_dispatch:
        BLOCK(0x80136E3C, 4);
        state = self->sub_state_05();
        expected = main_behaviour_sub_state;
        if (state == expected) goto sub_state_1;
        BLOCK(0x80136E4C, 3);
        if (s32(state) < 2) goto wait;
        BLOCK(0x80136E58, 3);
        expected = region_routine_sub_state;
        if (state == expected) goto region;
        BLOCK(0x80136E64, 3);
        goto gate;

    wait:
        BLOCK(0x80136E70, 4);
        expected = variant_3;
        if (self->variant() == expected) goto region_waits;
        BLOCK(0x80136E80, 3);
        CALL(run_wait_step(self), 0x80136E8C, 2);
        goto gate;
    region_waits:
        BLOCK(0x80136E94, 2);
        CALL(region_wait(self), 0x80136E9C, 2);
        goto gate;

    sub_state_1:
        BLOCK(0x80136EA4, 4);
        if (progress_800BF809 != 0) goto gate;
        BLOCK(0x80136EB4, 3);
        CALL(main_behaviour(self), 0x80136EC0, 2);
        goto gate;

    region:
        BLOCK(0x80136EC8, 2);
        CALL(region_routine(self), 0x80136ED0);
    gate:
        // Read after the sub-state's routine, which may have closed it.
        BLOCK(0x80136ED0, 4);
        if (self->scale_gate() == 0) goto back;
        BLOCK(0x80136EE0, 2);
        CALL(run_scale_pass(self), 0x80136EE8, 2);
        goto back;

    state_3:
        BLOCK(0x80136EF0, 2);
        CALL(resident_8007A624(self), 0x80136EF8);
    back:
        BLOCK(0x80136EF8, 4);
        return frame.ret();
    }
}

/// Holds the actor in its wait until its countdown has run out and the parent gives the release value.
Answer wait_step() {
    constexpr Ref<ChainActor> self{a0};
    constexpr Ref<ChainParent> parent{v1};
    constexpr Int left{v0};

    ROUTINE(0x80138A64, 3) {
        if (self->wait_half() == 0) goto ask_parent;
        BLOCK(0x80138A70, 3);
        if (self->variant() == 0) goto back;
        BLOCK(0x80138A7C, 6);
        left = self->countdown() - 1;
        self->countdown() = left;
        if (s16(left) >= 0) goto back;
        BLOCK(0x80138A94, 4);
        progress_800BF821 = 0;
        self->wait_half() = 0;
    ask_parent:
        JOIN(0x80138AA4, 5);
        parent = self->parent_record();
        if (parent->release_half() != release_value) goto back;
        BLOCK(0x80138AB8, 3);
        if (self->variant() == 0) goto advance;
        BLOCK(0x80138AC4, 3);
        if (parent->half_78() != 0) goto advance;
        BLOCK(0x80138AD0, 3);
        progress_800BF821 = 1;
    advance:
        JOIN(0x80138ADC, 5);
        self->sub_step() = 0;
        self->sub_state_05() = self->sub_state_05() + 1;
    back:
        JOIN(0x80138AF0, 2);
        return ret();
    }
}

/// Hands each part's scale, and its transform block, to the resident program.
Answer scale_pass() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr Ref<ChainActor> self{s3};
    constexpr Int index{s2}, link{s0};
    constexpr Ref<ChainPart> part{s1};
    constexpr Address work = scratchpad;

    ROUTINE(0x801389C8, 9) {
        frame.open();
        self = a0;
        CALL(resident_80051C8C(self), 0x801389EC, 3);
        if (self->part_count() == 0) goto back;
        BLOCK(0x801389F8, 3);
        index = 0;
        link = word(self);
    next:
        JOIN(0x80138A04, 8);
        part = part_at_link<ChainPart>(link + 0xC0);
        CALL(resident_800517BC(work, part->scale_x(), part->scale_y(), part->scale_z()), 0x80138A24, 3);
        CALL(resident_80084250(word(part) + 0x18, work), 0x80138A30, 6);
        index = index + 1;
        link = link + 4;
        if (s32(index) < s32(self->part_count())) goto next;
    back:
        BLOCK(0x80138A48, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::chain_actor

BODY(stage_d, func_80136D9C, stage_d::chain_actor::chain_actor_behaviour());
BODY(stage_d, func_80138A64, stage_d::chain_actor::wait_step());
BODY(stage_d, func_801389C8, stage_d::chain_actor::scale_pass());
