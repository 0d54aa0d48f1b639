// The partner sequence actor: once the main actor's byte +5 is 18 it has a resident routine compute the angle from the
// main actor to a partner, hands that angle with the main actor to a second resident routine until it answers nonzero,
// then lets a third resident routine run the actor against the partner until that routine reports 1 and then 2.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

/// The partner record: an actor record, of which the sequence reads the position halves and sets +0xBF.
struct Partner : Actor {
    FIELD(u8, byte_BF, 0xBF)  // set to 1 when sub-state 2 ends
};

struct PartnerSequenceActor : Actor {
    FIELD(Ptr<Partner>, partner, 0x14)
    FIELD(s16, partner_angle, 0x4E)
    FIELD(u8, hold_byte, 0x5E)
};

/// Values of the main state +4.
enum MainState { preparation, sequence, resident_step_2, resident_step_3 };

enum SequenceStep { awaiting_main_actor, handing_angle, running_to_report_1, running_to_report_2 };
enum SequenceReport { report_1 = 1, report_2 };

constexpr int awaited_byte_05 = 18;  // of the main actor
constexpr int value_256 = 256;       // resident_80041438's third argument, after the angle

constexpr Routine sequence_worker_routine{0x80118858};

Answer sequence_worker() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<PartnerSequenceActor> self{s1};
    constexpr Ref<Partner> partner{s2};
    constexpr Ref<MainActor> main_record{s3};
    constexpr Int sub_state{s0}, angle{v0}, answer_80041438{v0}, report{v0}, partner_x{a1};

    ROUTINE(0x80118858, 15) {
        frame.open();
        self = a0;
        sub_state = self->state();
        partner = self->partner();
        main_record = main_actor;
        s4 = 1, s5 = 2;
        RUN(0x80118894, 0x801188C0, section::choose_tree<section::wide_tree_of_four>(sub_state, handing_angle));
        SELECT(verdict())
        WHEN(awaiting_main_actor) {
            BLOCK(0x801188C8, 4);
            if (main_record->state() != awaited_byte_05) goto finish;
            BLOCK(0x801188D8, 5);
            self->state() = handing_angle;
            object_gate_byte = object_gate_2;
            CALL(resident_80054198(main_record), 0x801188EC, 4);
            partner_x = partner->x();  // before the z
            CALL(resident_800782B0(main_record->position(), partner_x, partner->z()), 0x801188FC, 2);
            self->partner_angle() = angle;
            goto finish;
        }
        WHEN(handing_angle) {
            BLOCK(0x80118904, 4);
            CALL(resident_80041438(main_record, self->partner_angle(), value_256), 0x80118914, 2);
            if (answer_80041438) {
                BLOCK(0x8011891C, 4);
                ++self->state();
            }
            JOIN(0x8011892C, 3);
            self->heading() = main_record->heading();
        }
        WHEN(running_to_report_1) {
            BLOCK(0x80118938, 3);
            CALL(resident_8004B528(self, partner), 0x80118944, 2);
            if (report != report_1) goto common_tail;
            BLOCK(0x8011894C, 6);
            partner->byte_BF() = true;
            ++self->state();
        }
        WHEN(running_to_report_2) {
            BLOCK(0x80118964, 2);
            CALL(resident_8004B528(self, partner), 0x8011896C, 2);
            if (report != report_2) goto common_tail;
            BLOCK(0x80118974, 1);
            self->main_state() = resident_step_3;
        }
        else goto common_tail;
        JOIN(0x80118978, 1);
    common_tail:
        JOIN(0x8011897C, 5);
        CALL(resident_8004BD64(self, 0, main_record->word_DC(), main_record->word_D0(), 0), 0x80118990, 4);
        self->byte_01() = true;
        CALL(resident_80077EFC(self), 0x801189A0);
    finish:
        BLOCK(0x801189A0, 9);
        return frame.ret();
    }
}

Answer partner_sequence_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PartnerSequenceActor> self{s0};
    constexpr Int main_state{v1};

    ROUTINE(0x801189C4, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801189E4, 0x80118A10, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(preparation) {
            BLOCK(0x80118A18, 4);
            if (!self->hold_byte()) {
                BLOCK(0x80118A28, 2);
                CALL(resident_8004BEF4(self), 0x80118A30);
            }
            BLOCK(0x80118A30, 5);
            ++self->main_state();
        }
        WHEN(sequence) {
            BLOCK(0x80118A44, 4);
            if (!self->hold_byte()) {
                BLOCK(0x80118A54, 2);
                CALL(sequence_worker_routine(self), 0x80118A5C, 2);
            }
        }
        WHEN(resident_step_2) {
            BLOCK(0x80118A64, 2);
            CALL(resident_8004B9C8(self), 0x80118A6C, 2);
        }
        WHEN(resident_step_3) {
            BLOCK(0x80118A74, 2);
            CALL(resident_8007A624(self), 0x80118A7C);
        }
        BLOCK(0x80118A7C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80118858, sequence_worker());
BODY(stage_b, func_801189C4, partner_sequence_actor());
