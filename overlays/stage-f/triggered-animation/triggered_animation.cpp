// The triggered animation actor: waits for its flag byte, hands a state table to the resident program, calls
// resident_80041098 every frame until +0x70 reads 0xFF, sets a progress bit, and ends after one closing frame.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f_triggered_animation {
namespace {

struct AnimationActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state of state 1
    FIELD(u8, byte_47, 0x47)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(u16, half_68, 0x68)  // written on the closing frame
};

// The dispatch relies on these values: it tests for running first, then takes what is left below 2
// as set_up, and set-up reaches running by adding 1. A state above 3 does nothing.
struct State {
    enum : u8 { set_up, running, closing, ended };
};

struct SubState {
    enum : u8 { waiting, running_table };
};

constexpr Address state_table = 0x80133114;
constexpr s32 resident_80077B38_a2 = 4;
constexpr u8 byte_0B_value = 16, progress_bit = 0x02;
constexpr u16 closing_half_68 = 51;

// Handles one state per call. No path returns to the dispatch, so a state written here is acted on
// in the next call at the earliest.
Answer triggered_animation() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AnimationActor> self{s1};
    constexpr Int state{s0}, one{s2}, sub_state{v1};

    ROUTINE(0x8011B480, 11) {
        frame.open();
        self = a0;
        one = 1;
        state = self->main_state();
        if (word(state) == word(one)) goto running;
        BLOCK(0x8011B4AC, 2);
        if (state < 2) goto set_up;
        BLOCK(0x8011B4B4, 2);
        if (state == State::closing) goto closing;
        BLOCK(0x8011B4BC, 2);
        if (state == State::ended) goto call_8007A624;
        BLOCK(0x8011B4C4, 2);
        goto finish;

    set_up:
        BLOCK(0x8011B4CC, 11);
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resident_80077B38_a2), 0x8011B4F8, 20);
        self->byte_0B() = byte_0B_value;
        self->extents(0) = 170;
        self->extents(1) = 340;
        self->extents(2) = 100;
        self->byte_0D() = 0;
        self->half_5C() = 0;
        self->half_5A() = 0;
        self->byte_47() = 0;
        self->byte_08() = 0;
        self->kind_active_byte() = 1;
        self->extents(3) = 200;
        // A flag set before this point is lost; the wait in the running state needs it to become 1
        // afterwards.
        self->flag_byte() = 0;
        CALL(resident_8004B354(self, 0), 0x8011B548, 5);
        self->main_state() = self->main_state() + 1;
        goto finish;

    running:
        BLOCK(0x8011B55C, 2);
        CALL(resident_8007778C(self), 0x8011B564, 4);
        sub_state = self->sub_state_byte();
        if (sub_state == SubState::waiting) goto waiting;
        BLOCK(0x8011B574, 2);
        if (word(sub_state) == word(one)) goto running_table;
        BLOCK(0x8011B57C, 2);
        goto tail;

    waiting:
        BLOCK(0x8011B584, 4);
        // The flag must be exactly 1; another nonzero value keeps the actor waiting.
        if (self->flag_byte() != word(one)) goto tail;
        BLOCK(0x8011B594, 4);
        CALL(resident_object_set_state_table(self, 0, state_table), 0x8011B5A4, 9);
        // Replaces whatever the byte held, so that a leftover 0xFF is not taken for the end of the
        // table on the next frame.
        self->status_byte_70() = 2;
        self->kind_active_byte() = 2;
        self->flag_byte() = 0;
        // The sub-state read before the call, plus one: 1 on this path, which the constant register holds.
        self->sub_state_byte() = one;
        // This path goes straight to the tail, so the first resident_80041098 call comes one frame
        // later.
        goto tail;

    running_table:
        BLOCK(0x8011B5C8, 4);
        if (self->status_byte_70() != 0xFF) goto call_80041098;
        BLOCK(0x8011B5D8, 6);
        // The OR keeps the other progress bits: 0x41 becomes 0x43. The path then falls through, so
        // the frame that reads 0xFF still makes the resident_80041098 call and the tail call
        // before closing begins.
        progress_800BFA45 = progress_800BFA45 | progress_bit;
        self->main_state() = State::closing;
    call_80041098:
        JOIN(0x8011B5F0, 2);
        CALL(resident_80041098(self), 0x8011B5F8);
    tail:
        BLOCK(0x8011B5F8, 3);
        // Reached from both sub-states, and also from a sub-state above 1, which skips the work
        // between the opening resident_8007778C call and this one.
        CALL(resident_8004B374(self, 0), 0x8011B604, 2);
        goto finish;

    closing:
        BLOCK(0x8011B60C, 2);
        CALL(resident_80042310(), 0x8011B614, 4);
        // Written between the two calls, so resident_8004A3D4 receives the actor with 51 already
        // in half_68.
        self->half_68() = closing_half_68;
        CALL(resident_8004A3D4(self), 0x8011B624, 3);
        self->main_state() = State::ended;
        goto finish;

    call_8007A624:
        // This state writes no successor: the call is repeated on each run of the routine that
        // finds the state still at 3.
        BLOCK(0x8011B630, 2);
        CALL(resident_8007A624(self), 0x8011B638);
    finish:
        BLOCK(0x8011B638, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_triggered_animation

BODY(stage_f, func_8011B480, stage_f_triggered_animation::triggered_animation());
