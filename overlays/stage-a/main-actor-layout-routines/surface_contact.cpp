// The surface contact switch: on a marked surface, the contact result flags decide whether the record switches to
// behaviour 42 or 43.
#include "game/stage_objects.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

// The bits of the flag word that cases 1 and 3 ask for.
constexpr u32 case_1_bits = 0x60000, case_3_bits = 0xA0000;

constexpr Ref<MovedRecord> self{s0};

bool flag_word_has(u32 bits) { return (self->flag_word_148() & bits) == bits; }

/// Where +0x05 already holds the behaviour number, neither byte is written. Block 3: RUN(first, first, ...).
Answer switch_to(RecordState behaviour, ContactCase fired) {
    SECTION(0) {
        v0 = fired;
        if (self->behaviour_number() != behaviour) {
            BLOCK(0x00, 3);
            self->behaviour_number() = behaviour;
            self->sub_state() = 0;
        }
        return done();
    }
}

/// Answers a ContactCase.
Answer surface_contact_switch_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int f{a0};

    ROUTINE(0x8010F98C, 7) {
        frame.open();
        self = a0;
        IF (object_gate_byte, OR(0x8010F9A8, 5, !is_on_marked_surface(self))) goto none;
        BLOCK(0x8010F9BC, 2);
        CALL(resident_8004766C(self), 0x8010F9C4, 5);
        if (flag_word_has(case_3_bits)) {
            BLOCK(0x8010F9D8, 2);
            CALL(run_contact_routine(self, 1), 0x8010F9E0, 6);
            if (scratch_1F8001A8 & ContactFlags::case_3_flag) {
                BLOCK(0x8010F9F8, 18);
                self->byte_61() = byte_61_32;
                note_case(case_3_word);
                RUN(0x8010FA40, 0x8010FA40, switch_to(state_42, case_3));
                goto finish;
            }
            BLOCK(0x8010FA4C, 1);
        }
        JOIN(0x8010FA50, 2);
        CALL(run_contact_routine(self, 0), 0x8010FA58, 6);
        if ((f = scratch_1F8001A8) & ContactFlags::case_2_flag) {
            BLOCK(0x8010FA70, 16);
            note_case(case_2_word);
            RUN(0x8010FAB0, 0x8010FAB0, switch_to(state_43, case_2));
            goto finish;
        }
        IF (AT(0x8010FABC, 5, flag_word_has(case_1_bits)), AND(0x8010FAD0, 3, f & ContactFlags::case_1_flag)) {
            BLOCK(0x8010FADC, 18);
            self->byte_61() = byte_61_16;
            note_case(case_1_word);
            RUN(0x8010FB24, 0x8010FB24, switch_to(state_42, case_1));
            goto finish;
        }
    none:
        BLOCK(0x8010FB30, 1);
        v0 = no_case;
    finish:
        JOIN(0x8010FB34, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_8010F98C, stage_a_large_routines::surface_contact_switch_body());
