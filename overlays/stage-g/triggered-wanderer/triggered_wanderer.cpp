// An object of stage G that wanders about its home until the flag byte reads 3, then runs a triggered sequence of two
// states, each once byte +0x71 reads 255, and wanders again. Four progress bytes pick which of six variants it is.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::triggered_wanderer {
namespace {

/// At set-up the word +0xCC is handed to resident_80051B04, and the u32 +0x40 of the record whose address +0xD0 holds
/// is cleared: the words 3 and 4 of the list at +0xC0.
constexpr int word_CC = 3, word_D0 = 4;

enum State : u8 { wandering, sequence_state_1, sequence_state_2 };
/// The variant, by the first of the progress bytes' rules that holds; variant 0 becomes variant 1 once the triggered
/// sequence has run through.
enum Variant : u8 { variant_0, variant_1, variant_2, variant_3, variant_4, variant_5 };

constexpr Ptr<ObjectParameters> parameter_record{0x8012AE70};
constexpr Table<u32> sequence_tables{0x8012AEFC};  // by variant

constexpr s32 call_80051B04_a1 = 20, call_80051B04_a2 = 15;
constexpr s32 variant_3_a1 = 19, other_a1 = 10, state_2_a1 = 0, call_a2 = 4;
constexpr s32 call_80042354_a0 = 1, call_80042354_a1 = 1;
/// The value of the condition byte at which the sequence states act.
constexpr u8 condition_to_act = 255;

constexpr Routine handlers[] = {Routine{0x8011E674}, Routine{0x8011E6EC}, Routine{0x8011E76C}};

/// The class driver that the game runs once per run of the record.
Answer run() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ClassObject> self{s0};
    constexpr Ref<ObjectParameters> parameters{v0};
    constexpr Int life{v1}, variant{v1}, state{v1}, value_255{a0};

    ROUTINE(0x8011E47C, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        RUN(0x8011E4A0, 0x8011E4CC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(class_setting_up) {
            BLOCK(0x8011E4D4, 4);
            CALL(resident_80051B04(self->link_word(word_CC), call_80051B04_a1, call_80051B04_a2), 0x8011E4E4, 8);
            self->link_word(word_D0)->word_40() = 0;
            CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3CD0), 0x8011E504, 4);
            CALL(resident_80041718(self, 0, 0), 0x8011E514, 5);

            // The first row that the progress bytes match gives the variant.
            value_255 = progress_255;
            variant = variant_3;
            if (progress_800BF8C3 == 0) goto set_variant;
            BLOCK(0x8011E528, 5);
            if (progress_800BF907 != progress_255) goto by_byte_906;
            BLOCK(0x8011E53C, 5);
            variant = variant_5;
            if (progress_800BF908 == progress_255) goto set_variant;
            BLOCK(0x8011E550, 2);
            variant = variant_4;
            goto set_variant;
        by_byte_906:
            BLOCK(0x8011E558, 5);
            variant = variant_0;
            if (progress_800BF906 == 0) goto set_variant;
            BLOCK(0x8011E56C, 2);
            variant = variant_2;
            if (progress_800BF906 == progress_255) goto set_variant;
            BLOCK(0x8011E574, 1);
            variant = variant_1;
        set_variant:
            JOIN(0x8011E578, 12);
            self->variant_byte() = variant;
            parameters = parameter_record;
            self->parameters() = parameters;
            self->mode() = parameters->mode();
            {
                const u8 next = self->lifecycle_byte() + 1;
                const u8 stop_index = parameters->stop_index();
                self->lifecycle_byte() = next;
                self->stop_index() = stop_index;
            }
        }
        WHEN(class_running) {
            BLOCK(0x8011E5A8, 11);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x8011E5D4, 2);
            CALL(resident_80041098(self), 0x8011E5DC, 2);
            CALL(resident_8004190C(self), 0x8011E5E4, 4);
            state = self->state();
            RUN(0x8011E5F4, 0x8011E614, section::pass_short_tree_of_three(state));
            SELECT(state)
            WHEN(wandering) {
                BLOCK(0x8011E61C, 2);
                CALL(handlers[wandering](self), 0x8011E624, 2);
            }
            WHEN(sequence_state_1) {
                BLOCK(0x8011E62C, 2);
                CALL(handlers[sequence_state_1](self), 0x8011E634, 2);
            }
            WHEN(sequence_state_2) {
                BLOCK(0x8011E63C, 2);
                CALL(handlers[sequence_state_2](self), 0x8011E644);
            }
            BLOCK(0x8011E644, 2);
            CALL(resident_800518FC(self), 0x8011E64C, 2);
            self->flag_byte() = 0;
        }
        WHEN(class_end_step) {
            BLOCK(0x8011E654, 2);
            CALL(resident_8007A624(self), 0x8011E65C);
        }
        BLOCK(0x8011E65C, 6);
        return frame.ret();
    }
}

/// Wanders about home while object_gate_byte is clear, until the flag byte reads 3 and starts the sequence.
Answer wandering_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ClassObject> self{s0};

    ROUTINE(0x8011E674, 8) {
        frame.open();
        self = a0;
        if (self->flag_byte() == triggered) {
            BLOCK(0x8011E694, 4);
            CALL(resident_80040D68(self, resident_800A3D18), 0x8011E6A4, 5);
            self->marker_byte() = 1;
            CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x8011E6B8, 3);
            self->state() = sequence_state_1;
            goto leave;
        }
        BLOCK(0x8011E6C4, 3);
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x8011E6D0, 2);
        CALL(stage_g::wander(self), 0x8011E6D8);
    leave:
        BLOCK(0x8011E6D8, 4);
        return frame.ret();
    }
}

/// Once byte +0x71 reads 255, hands the variant's table to resident_80040D68 and calls resident_80041768 with the
/// variant's value.
Answer sequence_state_1_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ClassObject> self{s0};
    constexpr Int argument{a1};

    ROUTINE(0x8011E6EC, 8) {
        frame.open();
        self = a0;
        if (self->condition_byte() != condition_to_act) goto leave;
        BLOCK(0x8011E70C, 7);
        CALL(resident_80040D68(self, sequence_tables[self->variant_byte()]), 0x8011E728, 5);
        argument = other_a1;
        if (self->variant_byte() != variant_3) goto call_80041768;
        BLOCK(0x8011E73C, 1);
        argument = variant_3_a1;
    call_80041768:
        JOIN(0x8011E740, 3);
        CALL(resident_80041768(self, argument, call_a2), 0x8011E74C, 4);
        self->marker_byte() = 1;
        self->state() = sequence_state_2;
    leave:
        JOIN(0x8011E75C, 4);
        return frame.ret();
    }
}

/// Once byte +0x71 reads 255, goes back to wandering; a variant of 0 becomes 1 from then on.
Answer sequence_state_2_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ClassObject> self{s0};

    ROUTINE(0x8011E76C, 8) {
        frame.open();
        self = a0;
        if (self->condition_byte() != condition_to_act) goto leave;
        BLOCK(0x8011E78C, 4);
        if (self->variant_byte() != variant_0) goto call_80041768;
        BLOCK(0x8011E79C, 1);
        self->variant_byte() = variant_1;
    call_80041768:
        JOIN(0x8011E7A0, 4);
        CALL(resident_80041768(self, state_2_a1, call_a2), 0x8011E7B0, 2);
        self->state() = wandering;
        self->sub_state() = 0;
    leave:
        JOIN(0x8011E7B8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::triggered_wanderer

BODY(stage_g, func_8011E47C, stage_g::triggered_wanderer::run());
BODY(stage_g, func_8011E674, stage_g::triggered_wanderer::wandering_step());
BODY(stage_g, func_8011E6EC, stage_g::triggered_wanderer::sequence_state_1_step());
BODY(stage_g, func_8011E76C, stage_g::triggered_wanderer::sequence_state_2_step());
