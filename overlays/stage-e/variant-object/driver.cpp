// The variant object's life: set-up picks its variant and state table, and every running frame plays one worker.
#include "overlays/stage-e/variant-object/variant_object.h"

namespace stage_e::variant_object {
namespace {

constexpr Routine state_0_worker{0x8011E9E8}, state_1_worker{0x8011EA60}, state_2_worker{0x8011E6D0},
    state_3_worker{0x8011E804};
constexpr Address late_state_table{0x801363D4};
constexpr u8 late_progress_from = 3, f_at_4 = 4;

/// The variant of the early-progress branch, while byte F is below 3.
u8 early_variant() {
    // The tests run in priority order: 255 here gives 6 whatever the other bytes hold. A smaller
    // value matters again just for the choice between 3 and 4.
    const u8 a = progress_800BF909;
    if (a == progress_255) return 6;
    if (progress_800BF907 == progress_255) {
        // With 0x800BF907 at 255, a zero here gives 2 before 0x800BF908 is read. For example
        // 0x800BFB15 = 1, 0x800BF908 = 255 and 0x800BF909 = 7 fall through to 3; with 0x800BF909 =
        // 0 the result is 4.
        if (progress_800BFB15 == 0) return 2;
        if (progress_800BF908 != progress_255) return 5;
        return a != 0 ? 3 : 4;
    }
    return progress_800BF906 == progress_255 ? 1 : 0;
}

/// The variant of the late-progress branch; only F = 4 gives variants 4 and 1 in place of 3 and 0.
u8 late_variant(u8 progress) {
    const u8 a = progress_800BF909;
    const bool at_4 = progress == f_at_4;
    if (a == progress_255) return 5;
    // A nonzero byte decides before 0x800BF907 is looked at: with progress 4 and 0x800BF909 = 7
    // the result is 4, even if 0x800BF907 is 255.
    if (a != 0) return at_4 ? 4 : 3;
    if (progress_800BF907 == progress_255) return 2;
    return at_4 ? 1 : 0;
}

// The lifecycle byte selects the path: a value below idle sets the object up and goes straight on
// into the running part, ending makes one call, and idle does nothing.
Answer variant_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<VariantObject> self{s0};
    constexpr Int lifecycle{v1}, state{v1}, progress{v1}, variant{v0}, state_table{a2};

    ROUTINE(0x8011E404, 7) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        if (lifecycle == Life::running) goto running;
        BLOCK(0x8011E420, 2);
        if (lifecycle < Life::idle) goto set_up;
        BLOCK(0x8011E428, 3);
        if (lifecycle == Life::ending) goto call_8007A624;
        BLOCK(0x8011E434, 2);
        goto leave;

    set_up:
        BLOCK(0x8011E43C, 5);
        progress = progress_800BF9FB;
        if (u32(progress) < late_progress_from) goto early;
        BLOCK(0x8011E450, 20);
        variant = late_variant(u8(progress));
        goto at_0x8011E4F8;
        BLOCK(0x8011E4F8, 8);
        self->variant_byte() = variant;
        // The byte just stored is tested. Variant 5 gets the same table that state 2 hands over
        // for variant 0 when 0x800BFAFA is zero.
        state_table = self->variant_byte() == 5 ? resident_800A3E58 : late_state_table;
        CALL(resident_object_set_state_table(self, set_e_set_up_table, state_table), 0x8011E518, 3);
        // The early path writes no state, so this store is what sends a late set-up through state
        // 3 before the cycle.
        self->state() = state_3;
        goto at_0x8011E5CC;
    early:
        BLOCK(0x8011E524, 24);
        variant = early_variant();
        goto at_0x8011E5B0;
        BLOCK(0x8011E5B0, 7);
        self->variant_byte() = variant;
        CALL(resident_object_set_state_table(self, set_e_set_up_table, resident_800A3D40), 0x8011E5CC, 4);
        CALL(resident_80041718(self, 0, 0), 0x8011E5DC, 5);
        {
            const u8 lifecycle_now = self->lifecycle_byte();
            self->heading() = half_turn;
            // Set-up falls through from here, so a worker can already run in the same frame.
            self->lifecycle_byte() = lifecycle_now + 1;
        }

    running:
        JOIN(0x8011E5F0, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011E600, 4);
        state = self->state();
        // The state was read once, so a state that the worker stores takes effect on the next
        // running frame.
        if (state == state_1) goto state_1_call;
        BLOCK(0x8011E610, 2);
        if (state < state_2) goto state_0_call;
        BLOCK(0x8011E618, 3);
        if (state == state_2) goto state_2_call;
        BLOCK(0x8011E624, 3);
        if (state == state_3) goto state_3_call;
        BLOCK(0x8011E630, 2);
        goto tail;
    state_0_call:
        BLOCK(0x8011E638, 4);
        CALL(resident_80041098(self), 0x8011E648, 2);
        CALL(resident_8004190C(self), 0x8011E650, 2);
        CALL(state_0_worker(self), 0x8011E658, 2);
        goto tail;
    state_1_call:
        BLOCK(0x8011E660, 2);
        CALL(resident_80041098(self), 0x8011E668, 2);
        CALL(resident_8004190C(self), 0x8011E670, 2);
        CALL(state_1_worker(self), 0x8011E678, 2);
        goto tail;
    state_2_call:
        BLOCK(0x8011E680, 2);
        CALL(resident_80041098(self), 0x8011E688, 2);
        CALL(resident_8004190C(self), 0x8011E690, 2);
        CALL(state_2_worker(self), 0x8011E698, 2);
        goto tail;
    state_3_call:
        BLOCK(0x8011E6A0, 2);
        // This worker calls resident_8004190C itself, and resident_80041098 in its sub-states 1 to
        // 3, so neither is called here.
        CALL(state_3_worker(self), 0x8011E6A8);
    tail:
        BLOCK(0x8011E6A8, 2);
        CALL(resident_800518FC(self), 0x8011E6B0, 2);
        // Cleared after the worker has had its chance to read it. A 3 that arrives while a state
        // other than 0 is being played is therefore lost.
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011E6B8, 2);
        CALL(resident_8007A624(self), 0x8011E6C0);
    leave:
        BLOCK(0x8011E6C0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::variant_object

BODY(stage_e, func_8011E404, stage_e::variant_object::variant_object());
