// Trigger routines of stage I's props that stand alone, each doing what one trigger entry of the props' update does:
// three of them call resident_8007E038 on each run of state 0 until it gives a record (two keep it as the linked
// record) and then clear 0x800BF841 and make their calls, and one calls resident_80074590 at once; the two that keep
// the linked record set its +4 to 3 once the byte 0x800BF80F is nonzero.
// Every run ends with resident_800517F8 on the prop and sets +1.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-i/props.h"

namespace stage_i::prop_triggers {
namespace {

/// Values of Actor::state in these machines.
enum TriggerState : u8 { state_0, state_1, state_2 };

/// The a0 that each routine hands to resident_8007E038, and the a1 of every call.
constexpr s32 a0_50 = 50, a0_51 = 51, a0_52 = 52, a0_53 = 53, a1_3 = 3;
/// What the two that call resident_80074BF8 hand it once the record has come.
constexpr s32 a0_11 = 11, a0_12 = 12;
/// What two of them hand resident_80074590 as a0.
constexpr s32 a0_132 = 132;

Answer trigger_with_50() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80111E70, 8) {
        frame.open();
        self = a0;
        {
            const u8 state = self->state();
            a0 = a0_50;
            if (state != state_0) goto finish;
        }
        BLOCK(0x80111E90, 2);
        CALL(resident_8007E038(a0_50, a1_3), 0x80111E98, 2);
        a0 = a0_11;
        if (v0 == 0) goto finish;
        BLOCK(0x80111EA0, 7);
        self->state() = self->state() + 1;
        progress_800BF841 = 0;
        CALL(resident_80074BF8(a0_11), 0x80111EBC, 2);
        CALL(resident_8004FB20(), 0x80111EC4);
    finish:
        BLOCK(0x80111EC4, 2);
        CALL(resident_800517F8(self), 0x80111ECC, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

/// State 1: once progress_800BF80F is nonzero, state 2 and the linked record's +4 = 3.
Answer finish_linked_record(Ref<Actor> self, int tail) {
    constexpr Ref<Actor> linked{v1};

    SECTION(0) {
        if (progress_800BF80F == 0) return done();
        BLOCK(0x00, tail);
        linked = self->linked_record_14();
        self->state() = state_2;
        linked->main_state() = Life::finishing;
        return done();
    }
}

Answer trigger_with_51() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x80111EE4, 8) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = state_1;
        if (state == state_1) goto state_1_step;
        BLOCK(0x80111F04, 2);
        if (s32(state) >= state_2) goto finish;
        BLOCK(0x80111F0C, 2);
        a0 = a0_51;
        if (state != state_0) goto finish;
        BLOCK(0x80111F14, 2);
        CALL(resident_8007E038(a0_51, a1_3), 0x80111F1C, 2);
        self->linked_record_14() = v0;
        if (v0 == 0) goto finish;
        BLOCK(0x80111F24, 7);
        self->state() = self->state() + 1;
        progress_800BF841 = 0;
        CALL(resident_80074BF8(a0_12), 0x80111F40, 2);
        CALL(resident_8004FB20(), 0x80111F48, 2);
        goto finish;
    state_1_step:
        BLOCK(0x80111F50, 5);
        RUN(0x80111F64, 0x80111F64, finish_linked_record(self, 4));
    finish:
        JOIN(0x80111F74, 2);
        CALL(resident_800517F8(self), 0x80111F7C, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

Answer trigger_call_at_once() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80111F94, 8) {
        frame.open();
        self = a0;
        {
            const u8 state = self->state();
            v0 = 1;
            if (state != state_0) goto finish;
        }
        BLOCK(0x80111FB4, 5);
        self->state() = state_1;
        a1 = 0;
        CALL(resident_80074590(a0_132, 0, 0), 0x80111FC8);
    finish:
        BLOCK(0x80111FC8, 2);
        CALL(resident_800517F8(self), 0x80111FD0, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

/// Hands resident_8007E038 one of two a0 by item_high_flag.
Answer trigger_by_high_flag() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int flag_block{s1}, state{v1}, chosen_a0{a0};

    ROUTINE(0x80111FE8, 9) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = state_1;
        if (state == state_1) goto state_1_step;
        BLOCK(0x8011200C, 2);
        if (s32(state) >= state_2) goto finish;
        BLOCK(0x80112014, 2);
        v0 = (progress_flags + 0x8000) & 0xFFFF0000;  // the upper half of the flag block's address
        if (state != state_0) goto finish;
        BLOCK(0x8011201C, 5);
        flag_block = progress_flags;
        {
            const u32 high_flag = item_high_flag;
            chosen_a0 = a0_52;
            if (high_flag == 0) goto call_8007E038;
        }
        BLOCK(0x80112030, 1);
        chosen_a0 = a0_53;
    call_8007E038:
        JOIN(0x80112034, 2);
        CALL(resident_8007E038(chosen_a0, a1_3), 0x8011203C, 2);
        self->linked_record_14() = v0;
        if (v0 == 0) goto finish;
        BLOCK(0x80112044, 8);
        a0 = a0_132, a1 = 0, a2 = 0;
        self->state() = self->state() + 1;
        progress_800BF841 = 0;
        CALL(resident_80074590(a0_132, 0, 0), 0x80112064, 2);
        CALL(resident_8004FB20(), 0x8011206C, 2);
        goto finish;
    state_1_step:
        BLOCK(0x80112074, 5);
        RUN(0x80112088, 0x80112088, finish_linked_record(self, 4));
    finish:
        JOIN(0x80112098, 2);
        CALL(resident_800517F8(self), 0x801120A0, 7);
        self->byte_01() = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::prop_triggers

using namespace stage_i::prop_triggers;

BODY(stage_i, func_80111E70, trigger_with_50());
BODY(stage_i, func_80111EE4, trigger_with_51());
BODY(stage_i, func_80111F94, trigger_call_at_once());
BODY(stage_i, func_80111FE8, trigger_by_high_flag());
