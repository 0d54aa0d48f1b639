// A kind-table object's frame, by kind. The per-frame kind routines are told here, and each of those also stands as a
// routine of its own.
#include "game/compare_tree.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

namespace kind_table_objects {
namespace {

struct PointXZ {
    s32 x, z;
};

// How far an object is moved while its kind is selected.
constexpr PointXZ offset_355_178{355, 178}, offset_minus_84_171{-84, 171};
constexpr int z_offset = 256;

constexpr PointXZ unselected_place{0x31E0, 0x1A36}, selected_place{0x3312, 0x1CA4};

// The numbers that the cases pass to resident_800735F4.
constexpr int offset_placing_number = 125, worker_choice_number = 126, gated_step_number = 103, z_placing_number = 132,
              fixed_placing_number = 130;
constexpr int value_6 = 6, value_12 = 12;  // with either in the scratchpad byte, the tail flag is set

constexpr Table<u32> run_cases{0x80109CC4};

constexpr Routine first_variant_handshake{0x8011D798}, second_variant_handshake{0x8011DAA4},
    shake_and_burst{0x8011DE38}, zone_event_sequence{0x8011DFA4}, claim_handshake{0x8011E1BC},
    zone_sequence{0x8011E438}, contact_sequence{0x8011E608}, opening_sequence{0x8011E884}, contact_trigger{0x8011EBA8},
    part_raising_sequence{0x8011EE7C}, pass_through_trigger{0x8011F030};

/// Places the object at its home x and z, shifted while its kind is selected. RUN(first, first + 0x30, ...); the last
/// block is the caller's too.
Answer place(Ref<KindTableObject> self, PointXZ shift, u32 last_count) {
    constexpr Int x{v0}, z{v1};

    SECTION(0) {
        IF (kind_selection_flag, AND(0x00, 5, kind_is_selected(self))) {
            BLOCK(0x14, 5);
            x = u16(self->home_x()) + shift.x;  // the sums are not cut to halves until they are stored
            z = u16(self->home_z()) + shift.z;
        } else {
            BLOCK(0x28, 2);
            x = u16(self->home_x());
            z = u16(self->home_z());
        }
        JOIN(0x30, last_count);
        self->x() = x;
        self->z() = z;
        return done();
    }
}

/// RUN(first, first + 0x24, ...); it ends in a call that returns to first + 0x2C.
Answer run_kind_2(Ref<KindTableObject> self) {
    SECTION(0) {
        v0 = self->variant_half();  // the workers find it
        if (!v0) {
            BLOCK(0x00, 2);
            CALL(shake_and_burst(self), 0x08, 2);
            CALL(first_variant_handshake(self), 0x10, 2);
        } else {
            BLOCK(0x18, 2);
            CALL(second_variant_handshake(self), 0x20, 1);
        }
        JOIN(0x24, 2);
        return leave_to_callee(resident_800735F4(self, worker_choice_number), 0x2C);
    }
}

/// RUN(first, first + 0x8C, ...).
Answer run_zone_states(Ref<KindTableObject> self, Int sequence_state, u32 last_count) {
    SECTION(0) {
        SELECT(sequence_state)
        WHEN(ZoneStates::awaiting_entry) {
            // The zones stay in v1 and v0, then the main actor's state in v0 and the gate byte's base in v1.
            IF (AT(0x00, 5, main_actor_in_zone_both_kept(self)),
                AND(0x14, 4, (v0 = main_actor->state(), v1 = scratchpad, v0 == 0))) {
                BLOCK(0x24, 4);
                self->sequence_state_05() = ZoneStates::publishing;
                set_object_gate();
                v0 = gate_value;
            }
        }
        WHEN(ZoneStates::publishing, ZoneStates::stepping) {
            if (sequence_state == ZoneStates::publishing) {
                BLOCK(0x34, 8);
                self->sequence_state_05() = ZoneStates::stepping;
                publish_sequence_parameter(self, sequence_state);
                self->contact() = true;
            }
            RUN(0x54, 0x64, run_resident_step(self, self->sequence_state_05()));
        }
        WHEN(ZoneStates::awaiting_zone_exit) {
            IF (AT(0x78, 5, !main_actor_in_zone_both_kept(self))) {
                BLOCK(0x8C, last_count);
                self->sequence_state_05() = ZoneStates::awaiting_entry;
            }
        }
        return done();
    }
}

/// The progress byte 0x800BF8E2 is 255: its base and the byte stay in a0 and v1, and the value it is held against in
/// v0.
bool progress_8E2_at_255() {
    a0 = area_number.address;
    v1 = progress_800BF8E2;
    v0 = progress_255;
    return u32(v1) == u32(v0);
}

/// progress_800BF873 is clear; the activity value is readied in v0 in the test's delay slot.
bool progress_873_clear() {
    const bool flag_873 = progress_800BF873;
    v0 = ActorFlag::active;
    return !flag_873;
}

/// Calls resident_80073328 only while bit 0x04 of the main actor's byte +0x174 is set. RUN(first, first + 0x0C,
/// ...); it ends in a call that returns to first + 0x14.
Answer run_resident_step_while_bit_04(Ref<KindTableObject> self, int number) {
    SECTION(0) {
        v0 = main_actor->byte_174() & MainByte174::bit_04;  // stays for the calls
        if (v0) {
            BLOCK(0x00, 2);
            CALL(resident_80073328(self), 0x08, 1);
        }
        JOIN(0x0C, 2);
        return leave_to_callee(resident_800735F4(self, number), 0x14);
    }
}

/// Activation in phase 0, then a fixed place by the kind selection in phase 1. RUN(first, first + 0x90, ...); when it
/// is open, it ends in a call that returns to first + 0x9C.
Answer run_activation_and_fixed_placing(Ref<KindTableObject> self) {
    constexpr Int phase{v1}, z{v0};

    SECTION(0) {
        phase = self->phase();
        PASS(0x00, 2, phase != awaiting_activation);
        PASS(0x08, 2, phase > activated);
        v0 = progress_page;  // from the tree's delay slot
        SELECT(phase)
        WHEN(awaiting_activation) {
            IF (AT(0x10, 6, progress_8E2_at_255()), AND(0x28, 4, progress_873_clear())) {
                BLOCK(0x38, 3);
                self->activity() = ActorFlag::active;
                self->phase() = activated;
            }
        }
        WHEN(activated) {
            BLOCK(0x44, 5);
            v1 = progress_flags;  // the selection test's base, then the selected kind, stay for the step
            if (kind_selection_flag) {
                BLOCK(0x58, 5);
                if ((v1 = selected_kind, u32(v1) == self->kind_byte())) {
                    BLOCK(0x6C, 3);
                    self->x() = selected_place.x;
                    z = selected_place.z;
                    goto store_z;
                }
                BLOCK(0x78, 1);
            }
            JOIN(0x7C, 2);
            self->x() = unselected_place.x;
            z = unselected_place.z;
        store_z:
            JOIN(0x84, 3);
            self->z() = z;
            CALL(resident_80073328(self), 0x90, 3);
            return leave_to_callee(resident_800735F4(self, fixed_placing_number), 0x9C);
        }
        return done();
    }
}

/// RUN(first, first + 0x2C, ...).
Answer run_by_phase(Ref<KindTableObject> self) {
    constexpr Int phase{v1};

    SECTION(0) {
        phase = self->phase();
        v0 = 1;  // the byte +0x01 is stored from it, and each worker finds it
        PASS(0x00, 2, phase != raising_phase);
        SELECT(phase)
        WHEN(raising_phase) {
            BLOCK(0x10, 2);
            CALL(part_raising_sequence(self), 0x18, 2);
            v0 = 1;
        }
        WHEN(trigger_phase) {
            BLOCK(0x20, 2);
            CALL(pass_through_trigger(self), 0x28, 1);
            v0 = 1;
        }
        else {
            BLOCK(0x08, 2);
            return done();
        }
        JOIN(0x2C, 1);
        return done();
    }
}

/// Whether the tail flag is clear; the scratchpad's base is readied in v0 in the test's delay slot.
bool tail_flag_clear_readying_scratchpad(Ptr<KindTableObject> object) {
    v0 = object->tail_flag();
    const bool tail_flag_clear = v0 == 0;
    v0 = scratchpad;
    return tail_flag_clear;
}

Answer run_opening_case(Ref<KindTableObject> self) {
    constexpr Int byte_207{v1};

    SECTION(0x8011FBC0) {
        if (tail_flag_clear_readying_scratchpad(self)) {
            BLOCK(0x8011FBC0, 4);
            byte_207 = scratch_1F800207;
            v0 = value_12;  // the second value is readied in the first test's delay slot
            IF (byte_207 == value_6, OR(0x8011FBD0, 2, byte_207 == value_12)) {
                BLOCK(0x8011FBD8, 4);
                self->tail_flag() = true;
                CALL(resident_80077EBC(self), 0x8011FBE8);
            }
        }
        BLOCK(0x8011FBE8, 2);
        CALL(opening_sequence(self), 0x8011FBF0, 2);
        return done();
    }
}

Answer run_kind(Ref<KindTableObject> self, Int kind) {
    constexpr Int sequence_state{a0};

    SECTION(0x8011F808) {
        BLOCK(0x8011F808, 7);
        JUMP(run_cases[kind])
        CASE(0x8011F824, 6) {
            RUN(0x8011F83C, 0x8011F86C, place(self, offset_355_178, 4));
            CALL(resident_80073328(self), 0x8011F87C, 2);
        }
        CASE(0x8011F884, 6) {
            RUN(0x8011F89C, 0x8011F8CC, place(self, offset_minus_84_171, 4));
            CALL(resident_80073328(self), 0x8011F8DC, 3);
            CALL(resident_800735F4(self, offset_placing_number), 0x8011F8E8, 2);
        }
        CASE(0x8011F8F0, 4) {
            RUN(0x8011F900, 0x8011F924, run_kind_2(self));
            BLOCK(0x8011F92C, 2);
        }
        CASE(0x8011F934, 5) {
            sequence_state = self->sequence_state_05();
            a1 = main_actor, a2 = 1;  // held for the whole sequence
            RUN(0x8011F948, 0x8011F974, section::pass_wide_tree_of_four(sequence_state));
            if (sequence_state > ZoneStates::publishing)
                v0 = ZoneStates::awaiting_zone_exit;  // from the tree's delay slot
            RUN(0x8011F97C, 0x8011FA08, run_zone_states(self, sequence_state, 2));
        }
        CASE(0x8011FA10, 2) CALL(zone_event_sequence(self), 0x8011FA18, 2);
        CASE(0x8011FA20, 6) {
            RUN(0x8011FA38, 0x8011FA44, run_resident_step_while_bit_04(self, gated_step_number));
            BLOCK(0x8011FA4C, 2);
        }
        CASE(0x8011FA54, 2) CALL(claim_handshake(self), 0x8011FA5C, 2);
        CASE(0x8011FA64, 6) {
            v1 = progress_flags;  // the selection test's base, which stays when the flag is clear
            RUN(0x8011FA7C, 0x8011FAA0, place_z(self, z_offset, 8, v0));
            RUN(0x8011FAC0, 0x8011FACC, run_resident_step_while_bit_04(self, z_placing_number));
            BLOCK(0x8011FAD4, 2);
        }
        CASE(0x8011FADC, 2) CALL(zone_sequence(self), 0x8011FAE4, 2);
        CASE(0x8011FAEC, 4) {
            RUN(0x8011FAFC, 0x8011FB8C, run_activation_and_fixed_placing(self));
            PASS(0x8011FB98, 2, false);  // reached only by the return from its last call
        }
        CASE(0x8011FBA0, 2) CALL(contact_sequence(self), 0x8011FBA8, 2);
        CASE(0x8011FBB0, 4) RUN(0x8011FBC0, 0x8011FBF0, run_opening_case(self));
        CASE(0x8011FBF8, 2) CALL(contact_trigger(self), 0x8011FC00, 2);
        CASE(0x8011FC08, 4) {
            RUN(0x8011FC18, 0x8011FC44, run_by_phase(self));
            self->tail_flag() = true;
            JOIN(0x8011FC48, 2);
            return leave_to_callee(resident_80077EBC(self), 0x8011FC50);
        }
        END_JUMP_WITH_WORD
        return done();
    }
}

// ---- the per-frame kind routines on their own ----

constexpr Frame frame{24, 16, s0, ra};
constexpr Frame ra_saved_first{24, 16, ra, s0};  // kind_routine_8011FCF4 and kind_routine_8011FF10
constexpr Ref<KindTableObject> object{s0};

void enter(const Frame& saving = frame) {
    saving.open();
    object = a0;
}

Answer kind_routine_8011FC88() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<KindTableObject> object{a0};

    STORES(0x8011FC94, 0x8011FCD8, 0x8011FCE0);
    ROUTINE(0x8011FC88, 8) {
        frame.open();
        RUN(0x8011FCA8, 0x8011FCD8, place(object, offset_355_178, 3));
        CALL(resident_80073328(object), 0x8011FCE4, 4);
        return frame.ret();
    }
}

Answer kind_routine_8011FCF4() {
    STORES(0x8011FD00, 0x8011FD04, 0x8011FD48, 0x8011FD4C);
    ROUTINE(0x8011FCF4, 9) {
        enter(ra_saved_first);
        RUN(0x8011FD18, 0x8011FD48, place(object, offset_minus_84_171, 4));
        CALL(resident_80073328(object), 0x8011FD58, 3);
        CALL(resident_800735F4(object, offset_placing_number), 0x8011FD64, 4);
        return ra_saved_first.ret();
    }
}

Answer kind_routine_8011FD74() {
    STORES(0x8011FD78, 0x8011FD80);
    ROUTINE(0x8011FD74, 8) {
        enter();
        RUN(0x8011FD94, 0x8011FDB8, run_kind_2(object));
        BLOCK(0x8011FDC0, 4);
        return frame.ret();
    }
}

Answer kind_routine_8011FDD0() {
    constexpr Int sequence_state{a0};

    STORES(0x8011FDD4, 0x8011FDE0, 0x8011FE54, 0x8011FE5C, 0x8011FE64, 0x8011FE78, 0x8011FE7C, 0x8011FEA0, 0x8011FEB8);
    ROUTINE(0x8011FDD0, 9) {
        enter();
        sequence_state = object->sequence_state_05();
        a1 = main_actor, a2 = 1;  // held for the whole sequence
        RUN(0x8011FDF4, 0x8011FE24, section::pass_long_tree_of_four(sequence_state));
        if (sequence_state > ZoneStates::publishing) v0 = ZoneStates::awaiting_zone_exit;  // from the tree's delay slot
        RUN(0x8011FE2C, 0x8011FEB8, run_zone_states(object, sequence_state, 1));
        JOIN(0x8011FEBC, 4);
        return frame.ret();
    }
}

Answer kind_routine_8011FECC() {
    STORES(0x8011FED8, 0x8011FEE8);
    ROUTINE(0x8011FECC, 8) {
        v0 = main_actor->byte_174();
        enter();
        v0 = v0 & MainByte174::bit_04;  // stays for the calls
        if (v0) {
            BLOCK(0x8011FEEC, 2);
            CALL(resident_80073328(object), 0x8011FEF4);
        }
        BLOCK(0x8011FEF4, 3);
        CALL(resident_800735F4(object, gated_step_number), 0x8011FF00, 4);
        return frame.ret();
    }
}

Answer kind_routine_8011FF10() {
    STORES(0x8011FF1C, 0x8011FF20, 0x8011FF5C);
    ROUTINE(0x8011FF10, 9) {
        enter(ra_saved_first);
        v1 = progress_flags;  // the selection test's base, which stays when the flag is clear
        RUN(0x8011FF34, 0x8011FF58, place_z(object, z_offset, 8, v0));
        RUN(0x8011FF78, 0x8011FF84, run_resident_step_while_bit_04(object, z_placing_number));
        BLOCK(0x8011FF8C, 4);
        return ra_saved_first.ret();
    }
}

Answer kind_routine_8011FF9C() {
    STORES(0x8011FFA0, 0x8011FFA8, 0x8011FFF4, 0x8011FFFC, 0x80120028, 0x80120038, 0x80120040);
    ROUTINE(0x8011FF9C, 8) {
        enter();
        RUN(0x8011FFBC, 0x8012004C, run_activation_and_fixed_placing(object));
        BLOCK(0x80120058, 4);
        return frame.ret();
    }
}

Answer kind_routine_801201C4() {
    STORES(0x801201C8, 0x801201D0, 0x80120218);
    ROUTINE(0x801201C4, 8) {
        enter();
        RUN(0x801201E4, 0x80120210, run_by_phase(object));
        JOIN(0x80120214, 2);
        object->tail_flag() = true;
        CALL(resident_80077EBC(object), 0x8012021C, 4);
        return frame.ret();
    }
}

}  // namespace

/// The head call: resident_80077EBC when the object's kind is selected, resident_8007778C when the kind selection is
/// off, none when it is on for another kind. Then the kind's run case, and the tail.
Answer run(Ref<KindTableObject> self) {
    constexpr Int kind{v1};

    SECTION(0x8011F7B0) {
        BLOCK(0x8011F7B0, 6);
        // The progress base and the flag stay in v1 and v0, then the selected kind and the object's.
        v1 = progress_flags;
        v0 = kind_selection_flag;
        if (!v0) {
            BLOCK(0x8011F7EC, 2);
            CALL(resident_8007778C(self), 0x8011F7F4);
        } else IF (AT(0x8011F7C8, 5, (v1 = selected_kind, v0 = self->kind_byte(), u32(v1) == u32(v0)))) {
            BLOCK(0x8011F7DC, 2);
            CALL(resident_80077EBC(self), 0x8011F7E4, 2);
        }
        BLOCK(0x8011F7F4, 5);
        kind = self->kind_byte();
        if (kind < kind_count) RUN(0x8011F808, 0x8011FC48, run_kind(self, kind));
        BLOCK(0x8011FC50, 4);
        v0 = self->tail_flag();  // the byte stays in v0 when no call follows
        if (v0) {
            BLOCK(0x8011FC60, 2);
            CALL(resident_800517F8(self), 0x8011FC68);
        }
        BLOCK(0x8011FC68, 2);
        self->contact() = 0;
        return done();
    }
}

}  // namespace kind_table_objects

BODY(stage_a, func_8011FC88, kind_table_objects::kind_routine_8011FC88());
BODY(stage_a, func_8011FCF4, kind_table_objects::kind_routine_8011FCF4());
BODY(stage_a, func_8011FD74, kind_table_objects::kind_routine_8011FD74());
BODY(stage_a, func_8011FDD0, kind_table_objects::kind_routine_8011FDD0());
BODY(stage_a, func_8011FECC, kind_table_objects::kind_routine_8011FECC());
BODY(stage_a, func_8011FF10, kind_table_objects::kind_routine_8011FF10());
BODY(stage_a, func_8011FF9C, kind_table_objects::kind_routine_8011FF9C());
BODY(stage_a, func_801201C4, kind_table_objects::kind_routine_801201C4());
