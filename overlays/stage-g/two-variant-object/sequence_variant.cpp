// The sequence variant of the two-variant object: it waits for a contact value, then runs a sequence of steps, each
// started with a descriptor once the step before has finished. Its mode picks the descriptors and whether the sequence
// starts it over or ends it.
#include "game/compare_tree.h"
#include "overlays/stage-g/two-variant-object/two_variant_object.h"

namespace stage_g::two_variant_object {
namespace {

/// TwoVariantObject::phase_05 of the sequence variant.
struct Phase {
    enum : u8 { waiting_for_contact, step_sequence, acting_on_mode, phase_3 };
};
/// Actor::sub_state while the sequence runs.
struct SequenceStep {
    enum : u8 { sub_state_0, sub_state_1, sub_state_2 };
};

/// Actor::contact_value.
constexpr u8 contact_value_2 = 2, contact_value_3 = 3;
/// The upper halfword of progress word 0 that, on the contact value 2, keeps resident_8006FB0C's answer in
/// handled_object_ptr: byte progress_800BF80A = 1 and the key byte stage_g_key_byte = 0x85.
constexpr u32 upper_half = 0xFFFF0000, upper_half_8501 = 0x85010000;
constexpr Cell<u32> progress_word_0{progress_flags};

// Descriptors of the sequence, in overlay data.
constexpr Address descriptor_8012A508 = 0x8012A508, descriptor_8012A538 = 0x8012A538;
constexpr Table<u32> mode_descriptors{0x8012A568};  // by TwoVariantObject::mode

constexpr u8 step_started = 1, step_finished = 0xFF;
constexpr s32 call_80042354_a0 = 1, call_80042354_a1 = 3;
constexpr s32 phase_3_call_a0 = 0x85, phase_3_call_a1 = 1;

/// Once a frame: its two resident calls for the record, then the routine of the phase.
Answer sequence_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int phase{v1};

    STORES(0x8011CA7C, 0x8011CA80);
    ROUTINE(0x8011CA78, 5) {
        frame.open();
        self = a0;
        CALL(resident_80041098(self), 0x8011CA8C, 2);
        CALL(resident_8004190C(self), 0x8011CA94, 4);
        phase = self->phase_05();
        if (phase == Phase::step_sequence) goto run_descriptors;
        RUN(0x8011CAA4, 0x8011CAD0, section::pass_tree_of_four(phase));
        SELECT(phase)
        WHEN(Phase::waiting_for_contact) goto wait;
        WHEN(Phase::acting_on_mode) goto act;
        WHEN(Phase::phase_3) goto run_3;
        else goto leave;

    wait:
        BLOCK(0x8011CAD8, 2);
        CALL(wait_for_contact(self), 0x8011CAE0, 2);
        goto leave;
    run_descriptors:
        BLOCK(0x8011CAE8, 2);
        CALL(run_sequence(self), 0x8011CAF0, 2);
        goto leave;
    act:
        BLOCK(0x8011CAF8, 2);
        CALL(act_on_mode(self), 0x8011CB00, 2);
        goto leave;
    run_3:
        BLOCK(0x8011CB08, 2);
        CALL(run_phase_3(self), 0x8011CB10);
    leave:
        BLOCK(0x8011CB10, 4);
        return frame.ret();
    }
}

/// Phase 0: a contact value starts the sequence. With the value 2 and the upper half 0x8501, it first keeps
/// resident_8006FB0C's answer in handled_object_ptr.
Answer wait_for_contact_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoVariantObject> self{s1};
    constexpr Int contact_value{s0};
    constexpr Ref<Actor> returned_record{v0};

    STORES(0x8011CB24, 0x8011CB2C, 0x8011CB30, 0x8011CB34, 0x8011CB88, 0x8011CB8C, 0x8011CB90, 0x8011CBB4, 0x8011CBB8);
    ROUTINE(0x8011CB20, 10) {
        frame.open();
        self = a0;
        contact_value = self->contact_value();
        if (contact_value == contact_value_2) goto value_2;
        BLOCK(0x8011CB48, 2);
        if (contact_value == contact_value_3) goto start_sequence;
        BLOCK(0x8011CB50, 2);
        goto leave;

    value_2:
        BLOCK(0x8011CB58, 8);
        if ((progress_word_0 & upper_half) != upper_half_8501) goto leave;
        BLOCK(0x8011CB78, 3);
        CALL(resident_8006FB0C(self, stage_g_key_byte), 0x8011CB84, 2);
        handled_object_ptr = returned_record;
        if (returned_record == 0) goto keep_contact_value;
        BLOCK(0x8011CB8C, 1);
        returned_record->mode_byte() = 0;  // the handled object's own mode
    keep_contact_value:
        JOIN(0x8011CB90, 2);
        self->sub_state() = u8(contact_value);
    start_sequence:
        JOIN(0x8011CB98, 2);
        CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x8011CBA0, 4);
        CALL(resident_80040D68(self, resident_800A3CD0), 0x8011CBB0, 3);
        self->step_handshake() = step_started;
        self->phase_05() = Phase::step_sequence;
    leave:
        JOIN(0x8011CBBC, 6);
        return frame.ret();
    }
}

/// Phase 1: each time the step has finished, the next descriptor of the sequence.
Answer run_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TwoVariantObject> self{s1};
    constexpr Int step{s0};

    STORES(0x8011CBD8, 0x8011CBE0, 0x8011CBE4, 0x8011CC1C, 0x8011CC2C, 0x8011CC60, 0x8011CC88, 0x8011CC90, 0x8011CCA8,
           0x8011CCAC, 0x8011CCB0, 0x8011CCB8);
    ROUTINE(0x8011CBD4, 9) {
        frame.open();
        self = a0;
        if (self->byte_71() != step_finished) goto leave;
        BLOCK(0x8011CBF8, 4);
        step = self->sub_state();
        if (step == SequenceStep::sub_state_1) goto by_mode;
        BLOCK(0x8011CC08, 2);
        if (u32(step) >= 2) goto later_steps;
        BLOCK(0x8011CC10, 2);
        if (step == SequenceStep::sub_state_0) goto sub_state_0;
        BLOCK(0x8011CC18, 2);
        self->step_handshake() = step_started;
        goto leave;
    later_steps:
        BLOCK(0x8011CC20, 2);
        if (step == SequenceStep::sub_state_2) goto sub_state_2;
        BLOCK(0x8011CC28, 2);
        self->step_handshake() = step_started;
        goto leave;

        // Sub-state 0 starts descriptor 0x8012A508 only while byte 0x800BFAFD is set; otherwise it goes on as
        // sub-state 1.
    sub_state_0:
        BLOCK(0x8011CC30, 5);
        if (progress_800BFAFD == 0) goto by_mode;
        BLOCK(0x8011CC44, 3);
        CALL(resident_80040D68(self, descriptor_8012A508), 0x8011CC50, 5);
        self->sub_state() = u8(self->sub_state() + 1);
        goto started;

    by_mode:
        BLOCK(0x8011CC64, 8);
        CALL(resident_80040D68(self, mode_descriptors[self->mode()]), 0x8011CC84, 4);
        self->phase_05() = Phase::acting_on_mode;
        self->sub_state() = 0;
        goto started;

    sub_state_2:
        BLOCK(0x8011CC94, 4);
        CALL(resident_80040D68(self, descriptor_8012A538), 0x8011CCA4, 4);
        self->phase_05() = Phase::phase_3;
        self->sub_state() = 0;
        self->mode() = Mode::mode_2;
    started:
        JOIN(0x8011CCB4, 2);
        self->step_handshake() = step_started;
    leave:
        JOIN(0x8011CCBC, 5);
        return frame.ret();
    }
}

/// Phase 2: once the mode's step has finished, mode 0 starts one of two descriptors by byte 0x800BFAFD, mode 1
/// starts over and mode 2 ends the object. In mode 2 the main actor's heading is set from the object's position and the
/// reference point.
Answer act_on_mode_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int mode{v1};

    STORES(0x8011C714, 0x8011C71C, 0x8011C77C, 0x8011C780, 0x8011C794, 0x8011C7B4, 0x8011C7BC, 0x8011C7C0, 0x8011C7FC);
    ROUTINE(0x8011C710, 8) {
        frame.open();
        self = a0;
        if (self->byte_71() != step_finished) goto turn_main_actor;
        BLOCK(0x8011C730, 4);
        mode = self->mode();
        if (mode == Mode::mode_1) goto mode_1;
        RUN(0x8011C740, 0x8011C760, section::pass_short_tree_of_three(mode));
        SELECT(mode)
        WHEN(Mode::mode_0) goto mode_0;
        WHEN(Mode::mode_2) goto end;
        else {
            // The mode is still at hand, so the tree's way out skips the second read.
            v0 = Mode::mode_2;
            goto test_mode;
        }

    mode_0:
        BLOCK(0x8011C768, 5);
        if (progress_800BFAFD == 0) goto set_mode_1;
        BLOCK(0x8011C77C, 6);
        self->kind_active_byte() = 2;
        self->mode() = Mode::mode_2;
        a1 = mode_descriptors[Mode::mode_2];
        goto start_descriptor;
    set_mode_1:
        BLOCK(0x8011C794, 4);
        self->mode() = Mode::mode_1;
        a1 = s32(resident_800A3E58);
    start_descriptor:
        JOIN(0x8011C7A4, 2);
        CALL(resident_80040D68(self, Address(u32(a1))), 0x8011C7AC, 3);
        self->step_handshake() = step_started;
        goto turn_main_actor;

    mode_1:
        BLOCK(0x8011C7B8, 2);
        self->phase_05() = Phase::waiting_for_contact;
        goto turn_main_actor;

    end:
        BLOCK(0x8011C7C0, 1);
        self->lifecycle_byte() = Life::final;
    turn_main_actor:
        JOIN(0x8011C7C4, 2);
        mode = self->mode();
        v0 = Mode::mode_2;
    test_mode:
        JOIN(0x8011C7CC, 2);
        if (mode != v0) goto leave;
        BLOCK(0x8011C7D4, 8);
        {
            // Reference z less the object's z, the object's x less reference x: 32-bit differences, read in this order.
            const s32 ref_z = ref_position->z();
            const s32 z = self->z();
            const s32 x = self->x();
            const s32 ref_x = ref_position->x();
            a0 = ref_z - z;
            a1 = x - ref_x;
        }
        CALL(resident_atan2(a0, a1), 0x8011C7F4, 3);
        main_actor->heading() = s16(v0 & 0xFFF);
    leave:
        JOIN(0x8011C800, 4);
        return frame.ret();
    }
}

/// Phase 3: once the step has finished, resident_8004D4F4, then mode 1 in phase 0.
Answer run_phase_3_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantObject> self{s0};

    STORES(0x8011CCD4, 0x8011CCDC, 0x8011CCFC, 0x8011CD00);
    ROUTINE(0x8011CCD0, 8) {
        frame.open();
        self = a0;
        if (self->byte_71() != step_finished) goto leave;
        BLOCK(0x8011CCF0, 2);
        CALL(resident_8004D4F4(phase_3_call_a0, phase_3_call_a1), 0x8011CCF8, 3);
        self->mode() = Mode::mode_1;
        self->phase_05() = Phase::waiting_for_contact;
    leave:
        JOIN(0x8011CD04, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::two_variant_object

BODY(stage_g, func_8011CA78, stage_g::two_variant_object::sequence_handler_body());
BODY(stage_g, func_8011CB20, stage_g::two_variant_object::wait_for_contact_body());
BODY(stage_g, func_8011CBD4, stage_g::two_variant_object::run_sequence_body());
BODY(stage_g, func_8011C710, stage_g::two_variant_object::act_on_mode_body());
BODY(stage_g, func_8011CCD0, stage_g::two_variant_object::run_phase_3_body());
