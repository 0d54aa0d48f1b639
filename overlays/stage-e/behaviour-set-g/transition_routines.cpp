// The transition routines that two run handlers of the dispatcher hand the actor to: each compares byte 0x800BF871
// with the actor's +0x7C, waits on its own condition, and then arms the request with the actor's +0x7A. The request
// is armed by a fragment of its own that the step branches to.
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

enum TransitionState : u8 { transition_compare, transition_wait, transition_arm, request_armed };

constexpr u8 request_byte = 3;      // what the request stores to byte 0x800BF839
constexpr u16 request_bit = 0x100;  // written alone first, then OR the actor's +0x7A

/// Arms the request: the actor's +5 and +0 first, then the progress record's cells and object_gate_byte.
void arm_request(Ptr<SetGActor> actor, u8 value_00) {
    actor->sub_state_05() = request_armed;
    actor->kind_active_byte() = value_00;
    progress_800BF839 = request_byte;
    progress_800BF80F = 2;
    progress_800BF83A = request_bit;
    object_gate_byte = object_gate_2;
    progress_800BF83A = actor->value_for_800BF83A() | request_bit;
}

constexpr Address request_fragment_801252A0_routine = 0x801252A0, request_fragment_80125380_routine = 0x80125380;
constexpr Address return_80125238 = 0x80125238, return_80125324 = 0x80125324;

/// Byte 0x800BF871 equal to +0x7C: +0 = 2 and sub-state 1, which waits for the group bytes to differ; then sub-state 2
/// waits for them to match with the main actor's +5 at 0.
Answer transition_80125214() {
    constexpr Ref<SetGActor> self{a2};
    constexpr Int sub_state{a1}, one{a0}, low{v0};

    ROUTINE(0x80125214, 5) {
        self = a0;
        sub_state = self->sub_state_05();
        one = 1;
        low = sub_state < 2;
        if (sub_state == transition_wait) goto waiting;
        BLOCK(0x80125228, 2);
        if (!low) goto sub_state_2_or_more;
        BLOCK(0x80125230, 2);
        if (sub_state == transition_compare) goto compare;
        BLOCK(0x80125238, 2);
        return ret();

    sub_state_2_or_more:
        BLOCK(0x80125240, 3);
        v0 = 2;
        {
            const bool in_sub_state_2 = sub_state == v0;
            v0 = main_actor_page;
            if (in_sub_state_2) return leave(request_fragment_801252A0_routine);
        }
        BLOCK(0x8012524C, 2);
        return ret();

    waiting:
        BLOCK(0x80125254, 5);
        v0 = main_actor_page;
        v1 = main_actor->group_byte();
        v0 = self->group_byte();
        {
            const bool same_group = v0 == v1;
            v0 = transition_arm;
            if (same_group) goto at_0x8012524C;
        }
        BLOCK(0x80125268, 3);
        self->sub_state_05() = transition_arm;
        self->kind_active_byte() = u8(sub_state);
        return ret();

    different:
        BLOCK(0x80125274, 2);
        self->sub_state_05() = transition_arm;
        return ret();

    compare:
        BLOCK(0x8012527C, 6);
        v1 = progress_800BF871;
        v0 = self->match_for_800BF871();
        {
            const bool matches = v0 == v1;
            v0 = 2;
            if (!matches) goto different;
        }
        BLOCK(0x80125294, 3);
        self->sub_state_05() = transition_wait;
        self->kind_active_byte() = u8(v0);
        return jump_to(return_80125238);
    }
}

/// The request of func_80125214: the group bytes match and the main actor's +5 is 0.
Answer request_fragment_801252A0() {
    constexpr Ref<SetGActor> self{a2};

    ROUTINE(0x801252A0, 6) {
        v1 = main_actor->group_byte();
        v0 = self->group_byte();
        if (v0 != v1) goto finish;
        BLOCK(0x801252B8, 4);
        if (main_actor->byte_05() != 0) return leave(return_80125238);
        BLOCK(0x801252C8, 13);
        arm_request(self, u8(a1));
    finish:
        JOIN(0x801252FC, 2);
        return ret();
    }
}

/// Byte 0x800BF871 equal to +0x7C: sub-state 1, which waits for byte 0x800BF80F to be 0; otherwise straight to
/// sub-state 2.
Answer transition_80125304() {
    constexpr Ref<SetGActor> self{a0};
    constexpr Int sub_state{a1}, one{a2}, low{v0};

    ROUTINE(0x80125304, 4) {
        sub_state = self->sub_state_05();
        one = 1;
        low = sub_state < 2;
        if (sub_state == transition_wait) goto waiting;
        BLOCK(0x80125314, 2);
        if (!low) goto sub_state_2_or_more;
        BLOCK(0x8012531C, 2);
        if (sub_state == transition_compare) goto compare;
        BLOCK(0x80125324, 2);
        return ret();

    sub_state_2_or_more:
        BLOCK(0x8012532C, 3);
        v0 = 2;
        {
            const bool in_sub_state_2 = sub_state == v0;
            v0 = main_actor_page;
            if (in_sub_state_2) return leave(request_fragment_80125380_routine);
        }
        BLOCK(0x80125338, 2);
        return ret();

    waiting:
        BLOCK(0x80125340, 5);
        v0 = progress_800BF80F;
        {
            const bool byte_80F_set = v0 != 0;
            v0 = transition_arm;
            if (byte_80F_set) goto at_0x80125338;
        }
        BLOCK(0x80125354, 2);
        self->sub_state_05() = transition_arm;
        return ret();

    different:
        BLOCK(0x8012535C, 2);
        self->sub_state_05() = transition_arm;
        return ret();

    compare:
        BLOCK(0x80125364, 5);
        v1 = progress_800BF871;
        v0 = self->match_for_800BF871();
        {
            const bool matches = v0 == v1;
            v0 = 2;
            if (!matches) goto different;
        }
        BLOCK(0x80125378, 2);
        self->sub_state_05() = u8(one);
        return jump_to(return_80125324);
    }
}

/// The request of func_80125304: main_actor's +0x17B clear, bytes 0x800BF80D and 0x800BF839 clear, and the +0x29 of
/// the actor and of main_actor set.
Answer request_fragment_80125380() {
    constexpr Ref<SetGActor> self{a0};

    ROUTINE(0x80125380, 5) {
        v1 = main_actor->byte_17B();
        if (v1 != 0) return leave(return_80125324);
        BLOCK(0x80125394, 5);
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x801253A8, 4);
        if (progress_800BF839 != 0) goto finish;
        BLOCK(0x801253B8, 4);
        if (!self->flag_29()) goto finish;
        BLOCK(0x801253C8, 4);
        if (!main_actor->flag_29()) return leave(return_80125324);
        BLOCK(0x801253D8, 11);
        arm_request(self, u8(a1));
    finish:
        JOIN(0x80125404, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_80125214, stage_e_set_g::transition_80125214());
BODY(stage_e, func_801252A0, stage_e_set_g::request_fragment_801252A0());
BODY(stage_e, func_80125304, stage_e_set_g::transition_80125304());
BODY(stage_e, func_80125380, stage_e_set_g::request_fragment_80125380());
