// The longer table chains: variant 5's modes 2 and 4, which branch on the byte modes_2_and_4_branch and end by
// handing the object on, and variant 6's two phases.
#include "overlays/stage-i/variant-object-modes/variant_object_modes.h"

namespace stage_i::variant_modes {
namespace {

// Modes 2 and 4 share table 0x8011D190: mode 2 can install it and leave mode 4 to run it, so the
// two steps must keep agreeing on what mode 4's sub-state 2 means.
constexpr Address table_8011CFA0{0x8011CFA0}, table_8011D0E0{0x8011D0E0}, table_8011D190{0x8011D190},
    table_8011D140{0x8011D140}, table_8011D168{0x8011D168};
constexpr Address table_8011D4F8{0x8011D4F8}, table_8011D528{0x8011D528};

/// Variant 6's phases, in VariantObject::phase: phase 0 repeats its cycle, phase 1 plays its table once.
enum Phase : u8 { phase_0, phase_1 };
constexpr u8 kind_active_phase_1 = 2;  // the byte +0 once phase 1 begins

/// Phase 0's value for VariantObject::chosen_value, by the byte progress_800BF8FC: 255, 0, or any other.
constexpr u8 chosen_value_at_255 = 14, chosen_value_at_0 = 4, chosen_value_otherwise = 10;

/// Mode 2: once the byte 0x800BF80F is 0, the cue call and table 0x8011CFA0; after it, with modes_2_and_4_branch 0,
/// table 0x8011D0E0 and then mode 4; with it set, mode 4 at sub-state 2 with table 0x8011D190.
Answer mode_2_step_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<VariantObject> self{s0};
    // These are views of registers. The value one sits in s2 because it is needed again after the
    // install_table call, and by the MIPS convention a called routine preserves the s registers;
    // v0, v1 and a2 may be lost at a call.
    constexpr Int sub_state{s1}, one{s2}, below_two{v0}, status{v1}, table{a2};

    // The second number of a block is its length in 4-byte words: 0x80114170 plus 10 words gives
    // 0x80114198, where the next block starts.
    ROUTINE(0x80114170, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        one = 1;
        // The next test takes sub-state 1 away, so after it "below two" means sub-state 0, the
        // wait.
        below_two = s32(sub_state) < 2;
        if (sub_state == one) goto sub_state_1;
        BLOCK(0x80114198, 2);
        if (below_two != 0) goto await_cue;
        BLOCK(0x801141A0, 3);
        if (sub_state == 2) goto sub_state_2;
        BLOCK(0x801141AC, 2);
        if (sub_state != 3) goto leave;
        BLOCK(0x801141B4, 2);
        goto sub_state_3;

    sub_state_1:
        BLOCK(0x801141BC, 5);
        // The sub-state moves on together with the install, so the next step already runs the
        // table at sub_state_2.
        self->sub_state() = 2;
        table = table_8011CFA0;
        goto install;

    await_cue:
        BLOCK(0x801141D0, 3);
        // This wait looks at no event. Any value but 0 holds it, for example the 2 that the timed
        // sequence stores in the same byte before its prompt.
        if (progress_800BF80F != 0) goto leave;
        BLOCK(0x801141DC, 3);
        self->sub_state() = one;
        CALL(cue_call(), 0x801141E8, 2);
        goto leave;

    sub_state_2:
        BLOCK(0x801141F0, 10);
        CALL(resident_80041098(self), 0x80114218, 4);
        // The status is read after the call, so a table that ends during it is acted on in this
        // same step.
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        BLOCK(0x80114228, 4);
        if (modes_2_and_4_branch != 0) goto branch_set;
        BLOCK(0x80114238, 6);
        // From 2 to 3: the object stays in mode 2, and sub_state_3 runs the new table to its end
        // before mode 4 takes over.
        self->sub_state() = self->sub_state() + 1;
        table = table_8011D0E0;
        goto install;
    branch_set:
        BLOCK(0x80114250, 6);
        // Sub-state 2 passes over mode 4's wait and first table, so no new cue is needed: mode 4
        // runs the table installed here and then goes to mode 5. This path leaves out
        // resident_80042310 because the chain goes on; mode 4's end makes that call.
        self->mode() = Variant5Mode::mode_4;
        self->sub_state() = 2;
        table = table_8011D190;
    install:
        JOIN(0x80114268, 5);
        // Three paths meet here with their table address in a2. A call placed between their
        // assignment and this line could overwrite it.
        CALL(install_table(self, table), 0x8011427C, 2);
        // Stored after the install, this replaces the finished status that ended the previous
        // table; the next step would otherwise be able to take the new table as ended.
        self->table_status() = one;
        goto leave;

    sub_state_3:
        BLOCK(0x80114284, 2);
        CALL(resident_80041098(self), 0x8011428C, 4);
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        BLOCK(0x8011429C, 3);
        self->mode() = Variant5Mode::mode_4;
        // Mode 4 begins at its own wait, so the second chain needs an event cue, unlike the
        // handover at branch_set.
        self->sub_state() = awaiting_cue;
        CALL(resident_80042310(), 0x801142A8);
    leave:
        BLOCK(0x801142A8, 6);
        return frame.ret();
    }
}

/// Mode 4: from the event cue table 0x8011D140, or 0x8011D168 with modes_2_and_4_branch set. With the branch byte 0
/// its end starts the cycle again; set, table 0x8011D190 follows, and its end hands the object to mode 5.
Answer mode_4_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s0};
    // event and status are the same register, v1, so the event is gone once a status is read.
    // sub_state is in s1 and lasts through the calls.
    constexpr Int sub_state{s1}, below_two{v0}, event{v1}, status{v1}, table{a2};

    ROUTINE(0x801142C0, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        below_two = s32(sub_state) < 2;
        if (sub_state == 1) goto sub_state_1;
        BLOCK(0x801142E4, 2);
        if (below_two != 0) goto await_cue;
        BLOCK(0x801142EC, 3);
        if (sub_state != 2) goto leave;
        BLOCK(0x801142F8, 2);
        goto sub_state_2;

    await_cue:
        BLOCK(0x80114300, 4);
        // The driver sets the event back to 0 after the variant's step, so a cue has to be met in
        // the call that sees it; it is not kept for later.
        event = self->event();
        if (event != cycle_cue) goto leave;
        BLOCK(0x80114310, 4);
        // The branch byte is read here and again when the table ends. If it changes while the
        // table plays, table 0x8011D140 can be followed by 0x8011D190, or 0x8011D168 by a return
        // to the wait.
        if (modes_2_and_4_branch != 0) {
            BLOCK(0x80114320, 2);
            table = table_8011D168;
        } else {
            BLOCK(0x80114328, 6);
            table = table_8011D140;
        }
        JOIN(0x80114340, 6);
        CALL(install_table(self, table), 0x80114358, 8);
        self->table_status() = SequenceStatus::installed;
        // From 0 to 1. The cue and the install fall in one step here, whereas variant 6 installs
        // in the step after its cue.
        self->sub_state() = self->sub_state() + 1;
        CALL(cue_call(), 0x80114378, 2);
        goto leave;

    sub_state_1:
        BLOCK(0x80114380, 2);
        CALL(resident_80041098(self), 0x80114388, 4);
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        BLOCK(0x80114398, 3);
        // The mode is left at 4 on this path, so the next event cue plays the first table again.
        if (modes_2_and_4_branch == 0) goto start_again;
        BLOCK(0x801143A4, 6);
        CALL(install_table(self, table_8011D190), 0x801143BC, 5);
        self->table_status() = SequenceStatus::installed;
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    sub_state_2:
        BLOCK(0x801143D0, 2);
        CALL(resident_80041098(self), 0x801143D8, 4);
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        BLOCK(0x801143E8, 1);
        // Control runs on into start_again, so mode 5 also begins at sub-state 0.
        self->mode() = Variant5Mode::mode_5;
    start_again:
        JOIN(0x801143EC, 2);
        self->sub_state() = awaiting_cue;
        CALL(resident_80042310(), 0x801143F4);
    leave:
        BLOCK(0x801143F4, 5);
        return frame.ret();
    }
}

/// Variant 6: a table cycle from the event cue, repeated until the byte 0x800BF8FA is 255 and the
/// byte 0x800BFA52 is set; then phase 1 plays table 0x8011D528 once.
Answer variant_6_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s1};
    // sub_state, status and progress all stand for v1, and below_two and chosen for v0: writing
    // one destroys the others. A sub-state needed after a call has to be read again from the
    // object.
    constexpr Int phase{s0}, sub_state{v1}, below_two{v0}, status{v1}, progress{v1}, chosen{v0};

    ROUTINE(0x801147D0, 8) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (phase == phase_0) goto phase_0_step;
        BLOCK(0x801147F0, 2);
        if (phase == phase_1) goto phase_1_step;
        BLOCK(0x801147F8, 2);
        goto leave;

    phase_0_step:
        BLOCK(0x80114800, 5);
        // Both bytes are tested in every phase 0 step, before the sub-state is looked at, so the
        // change of phase does not wait for the table to end.
        if (progress_800BF8FA != progress_255) goto repeat;
        BLOCK(0x80114814, 4);
        if (progress_800BFA52 == 0) goto repeat;
        BLOCK(0x80114824, 5);
        // The step that changes the phase does nothing else; phase 1 gets its first turn in the
        // next call.
        self->phase() = phase_1;
        self->kind_active_byte() = kind_active_phase_1;
        goto leave;
    repeat:
        BLOCK(0x80114838, 4);
        sub_state = self->sub_state();
        below_two = s32(sub_state) < 2;
        if (sub_state == installing) goto phase_0_install;
        BLOCK(0x80114848, 2);
        if (below_two == 0) goto phase_0_running;
        BLOCK(0x80114850, 4);
        if (self->event() != cycle_cue) goto leave;
        BLOCK(0x80114860, 13);
        self->sub_state() = installing;
        CALL(cue_call(), 0x80114894, 2);
        goto leave;

    phase_0_install:
        BLOCK(0x8011489C, 8);
        self->sub_state() = running;
        CALL(install_table(self, table_8011D4F8), 0x801148BC, 4);
        // The byte is read once per cycle, at the install, so a later change shows in the next
        // cycle. Each candidate is loaded before its test: with 60, chosen becomes 14, then 4, and
        // ends as 10.
        progress = progress_800BF8FC;
        chosen = chosen_value_at_255;
        if (progress == progress_255) goto store_chosen_value;
        BLOCK(0x801148CC, 2);
        chosen = chosen_value_at_0;
        if (progress == 0) goto store_chosen_value;
        BLOCK(0x801148D4, 1);
        chosen = chosen_value_otherwise;
    store_chosen_value:
        JOIN(0x801148D8, 4);
        self->chosen_value() = chosen;
        self->table_status() = SequenceStatus::installed;
        goto leave;

    phase_0_running:
        BLOCK(0x801148E8, 2);
        if (sub_state != running) goto leave;
        BLOCK(0x801148F0, 2);
        CALL(resident_80041098(self), 0x801148F8, 4);
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        BLOCK(0x80114908, 2);
        // Back to the wait with the phase unchanged, so another event cue repeats the cycle.
        self->sub_state() = awaiting_cue;
        CALL(resident_80042310(), 0x80114910, 2);
        goto leave;

    phase_1_step:
        BLOCK(0x80114918, 4);
        sub_state = self->sub_state();
        below_two = s32(sub_state) < 2;
        // The numbers shift in this phase: 1 means running here, while in phase 0 it means
        // installing. Phase 1 has no wait for a cue, so sub-state 0 installs at once.
        if (sub_state == 1) goto phase_1_running;
        BLOCK(0x80114928, 2);
        if (below_two == 0) goto leave;
        BLOCK(0x80114930, 8);
        self->sub_state() = 1;
        CALL(install_table(self, table_8011D528), 0x80114950, 2);
        self->table_status() = SequenceStatus::installed;
        goto leave;

    phase_1_running:
        BLOCK(0x80114958, 2);
        CALL(resident_80041098(self), 0x80114960, 4);
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        BLOCK(0x80114970, 4);
        // From 1 to 2, a value that no branch of phase 1 acts on, which is what keeps the table
        // from being played again.
        self->sub_state() = self->sub_state() + 1;
    leave:
        JOIN(0x80114980, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::variant_modes

// The address in each name must match the one its ROUTINE opens with; the first two are also the
// addresses of mode_2_step and mode_4_step in the header.
BODY(stage_i, func_80114170, stage_i::variant_modes::mode_2_step_body());
BODY(stage_i, func_801142C0, stage_i::variant_modes::mode_4_step_body());
BODY(stage_i, func_801147D0, stage_i::variant_modes::variant_6_step());
