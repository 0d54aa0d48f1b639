// One step of an actor whose linked record is of category 4 and kind 0x17 while attached to its parent: two states
// that run one resident routine each, an entry into two alternating waiting states, two states that react to
// action_bits, and after each the placement beside the parent and the test whether the step ends.
#include "game/count_and_bit_decisions.h"
#include "game/seven_state_cases.h"
#include "game/side_masks.h"
#include "overlays/stage-e/attached-actors/attached.h"

namespace stage_e::attached {
namespace {

/// Values of the step state `step`, the order of the blocks that the step table leads to.
enum StepState : u8 { step_0, step_1, step_2, step_3, step_4, step_5, step_6, step_states };

constexpr Table<u32> step_table{0x80108FA0};
constexpr int counter_151 = 151, value_0x48 = 0x48;
constexpr int after_neither = 3;  // a2 of resident_80062A30

constexpr u8 ended_state = 4, ended_sub_state = 3, state_9 = 9, state_4 = 4;
constexpr s16 lowest_end_y = -0xB7B;

/// The reaction step of the two waiting states: counts its calls and reads action_bits. The mask that byte +0x147 picks
/// makes the 0x37 change (once the counter is 6 or more), the other mask object state 0xA8 and state 6, bit 0x10 or
/// 0x40 object state 0x34 or 0x3D and state 5; else resident_80062A30 with a2 = 3.
Answer reaction_step() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Actor> link{s1};

    ROUTINE(0x8010A32C, 14) {
        frame.open();
        self = a0;
        link = a1;
        // The count and the masks, with the cells that this routine reads.
        RUN(0x8010A364, 0x8010A4C8,
            count_and_bit_decisions::run_count_and_bit_decisions(self, link, action_bits, scratchpad_mask_a,
                                                                 scratchpad_mask_b));
        if (verdict() == count_and_bit_decisions::to_finish) goto finish;
        if (verdict() == count_and_bit_decisions::to_80062A30_call) goto call_80062A30;
        BLOCK(0x8010A4D8, 5);
        if (self->counter() < counter_151) goto gate_test;
        BLOCK(0x8010A4EC, 4);
        progress_800BF840 = value_0x48;
    gate_test:
        JOIN(0x8010A4FC, 4);
        if (object_gate_byte) goto finish;
        BLOCK(0x8010A50C, 2);
        a0 = self, a1 = link, a2 = after_neither;
    call_80062A30:
        JOIN(0x8010A514, 2);
        CALL(resident_80062A30(), 0x8010A51C);
    finish:
        BLOCK(0x8010A51C, 5);
        return frame.ret();
    }
}

/// The seven-state step, then the placement beside the parent and the end test.
Answer run_seven_state_step() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<AttachedActor> self{s1};
    constexpr Ref<Actor> link{s0};
    constexpr Var<s16> angle{s0};  // from the placement on
    constexpr Ref<ParentRecord> parent{s2};
    constexpr Int state{v1};  // at the end test

    ROUTINE(0x8010A530, 9) {
        frame.open();
        self = a0;
        link = a1;
        // The skip test and the seven cases, with this routine's table, the routine that states 2 to 4 call and the
        // cells they read.
        RUN(0x8010A554, 0x8010A8F0,
            seven_state_cases::run_head_and_cases(self, link, step_table, Routine{0x8010A32C}, action_bits,
                                                  scratchpad_mask_a, scratchpad_mask_b, scratch_1F80017C));
        // The placement.
        BLOCK(0x8010A8F8, 4);
        v0 = self->linked_record();
        parent = self->parent_record();
        if (!v0) goto unlinked;
        BLOCK(0x8010A908, 7);
        RUN(0x8010A924, 0x8010A94C, place_beside_parent(self, parent, angle, 10, 17));
        v0 = 0;
        state = self->state();
        if (state == state_9) goto end_test;
        BLOCK(0x8010A990, 5);
        if (state != state_4) goto finish;
        BLOCK(0x8010A9A4, 2);
        if (self->step() < 2) goto finish;
    end_test:
        BLOCK(0x8010A9AC, 6);
        if (progress_800BFE56 & progress_800BFE56_bit_02) goto finish;
        BLOCK(0x8010A9C4, 5);
        if (self->y() < lowest_end_y) goto finish;
        BLOCK(0x8010A9D8, 7);
        self->state() = ended_state;
        self->sub_state() = ended_sub_state;
        self->step() = step_0;
        v0 = 1;
        goto finish;
    unlinked:
        BLOCK(0x8010A9F4, 5);
        self->y() = u16(parent->y()) + u16(self->placement_height());
        v0 = 1;
    finish:
        JOIN(0x8010AA08, 6);
        return frame.ret();
    }
}

/// Runs the step while the linked record is of category 4 and kind 0x17; `a1` is the skip flag that it hands on.
Answer step_on_kind_17_link(Routine seven_state_step) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<AttachedActor> self{a0};
    constexpr Ref<Actor> link{a1};

    STORES(0x8010ACC0);
    ROUTINE(0x8010ACB8, 9) {
        frame.open();
        a2 = a1;
        link = self->linked_record();
        a3 = 0;
        if (link->category() != category_4) goto finish;
        BLOCK(0x8010ACDC, 4);
        if (link->kind() != kind_17) goto finish;
        BLOCK(0x8010ACEC, 2);
        CALL(seven_state_step(), 0x8010ACF4, 1);
        a3 = v0;
    finish:
        JOIN(0x8010ACF8, 4);
        return frame.ret(a3);
    }
}

}  // namespace
}  // namespace stage_e::attached

BODY(stage_e, func_8010A32C, stage_e::attached::reaction_step());
BODY(stage_e, func_8010A530, stage_e::attached::run_seven_state_step());
BODY(stage_e, func_8010ACB8, stage_e::attached::step_on_kind_17_link(Routine{0x8010A530}));
// Stages H and J call it the gate of their linked object: a linked record of kind 23 (0x17) in mode 4 (category).
BODY(stage_h, func_8010BA04, stage_e::attached::step_on_kind_17_link(Routine{0x8010B4E8}));
BODY(stage_j, func_8010B3DC, stage_e::attached::step_on_kind_17_link(Routine{0x8010AC84}));
