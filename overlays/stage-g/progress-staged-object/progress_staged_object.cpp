// An object class of stage G whose set-up follows game progress: its variant 2 runs the home-area wander routine, it
// moves to state 1 when its flag byte reads 3, and once the counter reaches 3 and 4 it runs a nine-step sequence that
// makes two partner records, sets the headings of the record in scratch_1F800214 and of the main actor from the
// object's position and shifts both by one step vector.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/stage-g/objects.h"
#include "game/stage_objects.h"

namespace stage_g::progress_staged_object {
namespace {

/// The partner records that the set-up and the nine-step sequence make.
struct Partner : ClassObject {
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_62, 0x62)
};

struct StagedObject : ClassObject {
    FIELD(s16, step_x, 0x48)  // the step vector of the push, 4096 to one
    FIELD(s16, step_z, 0x4C)
};

/// The record in scratch_1F800214, which the nine-step sequence turns and pushes.
struct ScratchRecord : Actor {
    FIELD(s16, half_4E, 0x4E)  // this and the next are shifted by the push
    FIELD(s16, half_52, 0x52)
};

enum State : u8 { waiting_for_flag, state_1, ending_sequence, nine_step_sequence };
/// At the end of a sequence variant 1 becomes `wandering` and variant 3 becomes `variant_255`, which runs the
/// nine-step sequence.
enum Variant : u8 { variant_0, variant_1, wandering, variant_3, variant_255 = 255 };
/// The sub-states of the nine-step sequence, one block of the jump table each.
enum Step : u8 {
    await_count_3,
    await_count_4,
    making_partners,
    await_clear,
    set_headings,
    await_clear_again,
    set_step_vector,
    push,
    finish
};

// Game progress: the selector picks the set-up, the counter moves on at two points of the sequences.
constexpr u8 count_3 = 3, count_4 = 4;
/// The condition byte's value that ends a sequence; it is written outside the class.
constexpr u8 condition_255 = 255;

constexpr Ptr<ObjectParameters> wandering_parameters{0x8012AF14};
constexpr Address variant_255_table{0x8012AF40}, table_8012B0C8{0x8012B0C8}, wandering_table{0x8012B100},
    variant_0_table{0x8012B130};
constexpr Table<u32> sequence_steps{0x80109718};

constexpr s16 variant_255_x = 3258, variant_255_z = 5000, variant_255_heading = 3072, variant_3_heading = 2048;
constexpr s32 call_80041718_a1_17 = 17, call_80041718_a1_19 = 19, call_80041768_a2 = 8;
constexpr s32 driver_call_a1 = 1, sequence_call_a1 = 2, call_8006FB0C_a1 = 75;  // the a1 of the record calls
constexpr u16 partner_x = 3380, partner_y = u16(-1953), partner_z = 6050, c2_half_54 = 1024;
constexpr u16 partner_half_60 = 64, partner_half_62 = 32;
constexpr u8 byte_5F_bit_0 = 0x01, partner_variant_2 = 2;
constexpr s16 countdown_17 = 17, push_runs = 20;
constexpr u32 push_shift = 9;

constexpr Routine handlers[] = {Routine{0x8011EF70}, Routine{0x8011EFC8}, Routine{0x8011EAD4}, Routine{0x8011ECC8}};
constexpr Routine make_partners_routine{0x8011F028};

/// The class driver, on the lifecycle byte.
Answer run() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StagedObject> self{s0};
    constexpr Ref<Partner> partner{v0};
    constexpr Ref<ObjectParameters> parameters{v0};
    constexpr Int lifecycle{v1}, selector{v1}, state{v1}, value_255{s1};

    ROUTINE(0x8011E7C8, 9) {
        frame.open();
        self = a0;
        value_255 = variant_255;
        lifecycle = self->lifecycle_byte();
        RUN(0x8011E7EC, 0x8011E818, section::choose_tree<section::tree_of_four>(lifecycle, class_running));
        SELECT(verdict())
        WHEN(class_setting_up) {
            BLOCK(0x8011E820, 5);
            selector = stage_g_variant_selector;
            if (selector == 1) goto selector_1;
            BLOCK(0x8011E834, 2);
            if (selector == 0) goto selector_0;
            BLOCK(0x8011E83C, 2);
            if (selector == 255) goto wandering_set_up;
            BLOCK(0x8011E844, 2);
            goto next_lifecycle;

        selector_0:
            BLOCK(0x8011E84C, 5);
            if (staged_progress_counter == 0) goto variant_3_set_up;
            BLOCK(0x8011E860, 8);
            CALL(resident_object_set_state_table(self, stage_g_class_table, variant_255_table), 0x8011E880, 4);
            CALL(resident_80041718(self, 0, 0), 0x8011E890, 10);
            self->x() = variant_255_x;
            self->z() = variant_255_z;
            self->heading() = variant_255_heading;
            self->variant_byte() = variant_255;
            self->state() = nine_step_sequence;
            goto next_lifecycle;

        variant_3_set_up:
            BLOCK(0x8011E8B8, 6);
            CALL(resident_object_set_state_table(self, stage_g_class_table, table_8012B0C8), 0x8011E8D0, 4);
            CALL(resident_80041718(self, call_80041718_a1_17, 0), 0x8011E8E0, 5);
            self->heading() = variant_3_heading;
            CALL(resident_8006FDE8(self, driver_call_a1), 0x8011E8F4, 4);
            partner_ptr = v0;
            if (partner == 0) goto store_variant_3;
            BLOCK(0x8011E904, 7);
            partner->variant_byte() = partner_variant_2;
            partner->half_60() = partner_half_60;
            partner->half_62() = partner_half_62;
            partner->heading() = self->heading();
        store_variant_3:
            JOIN(0x8011E920, 3);
            self->variant_byte() = variant_3;
            goto next_lifecycle;

        selector_1:
            BLOCK(0x8011E92C, 5);
            if (progress_800BFB00 == 0) goto variant_0_set_up;
            BLOCK(0x8011E940, 6);
            CALL(resident_object_set_state_table(self, stage_g_class_table, table_8012B0C8), 0x8011E958, 3);
            self->variant_byte() = variant_1;
            goto call_80041718_19;
        variant_0_set_up:
            BLOCK(0x8011E964, 4);
            CALL(resident_object_set_state_table(self, stage_g_class_table, variant_0_table), 0x8011E974, 1);
            self->variant_byte() = variant_0;
        call_80041718_19:
            JOIN(0x8011E978, 4);
            CALL(resident_80041718(self, call_80041718_a1_19, 0), 0x8011E988, 2);
            goto next_lifecycle;

        wandering_set_up:
            BLOCK(0x8011E990, 5);
            CALL(resident_object_set_state_table(self, stage_g_class_table, wandering_table), 0x8011E9A4, 4);
            CALL(resident_80041718(self, 0, 0), 0x8011E9B4, 9);
            self->variant_byte() = wandering;
            parameters = wandering_parameters;
            self->parameters() = parameters;
            self->mode() = parameters->mode();
            self->stop_index() = parameters->stop_index();

        next_lifecycle:
            JOIN(0x8011E9D8, 5);
            self->lifecycle_byte() = self->lifecycle_byte() + 1;
        }
        WHEN(class_running) {
            BLOCK(0x8011E9EC, 5);
            if (self->variant_byte() == value_255) goto call_80041098;
            BLOCK(0x8011EA00, 4);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x8011EA10);
        call_80041098:
            BLOCK(0x8011EA10, 2);
            CALL(resident_80041098(self), 0x8011EA18, 2);
            CALL(resident_8004190C(self), 0x8011EA20, 3);
            state = self->state();
            RUN(0x8011EA2C, 0x8011EA58, section::pass_tree_of_four(state));
            SELECT(state)
            WHEN(waiting_for_flag) {
                BLOCK(0x8011EA60, 2);
                CALL(handlers[waiting_for_flag](self), 0x8011EA68, 2);
            }
            WHEN(state_1) {
                BLOCK(0x8011EA70, 2);
                CALL(handlers[state_1](self), 0x8011EA78, 2);
            }
            WHEN(ending_sequence) {
                BLOCK(0x8011EA80, 2);
                CALL(handlers[ending_sequence](self), 0x8011EA88, 2);
            }
            WHEN(nine_step_sequence) {
                BLOCK(0x8011EA90, 2);
                CALL(handlers[nine_step_sequence](self), 0x8011EA98);
            }
            BLOCK(0x8011EA98, 4);
            if (self->byte_01() == 0) goto clear_flag;
            BLOCK(0x8011EAA8, 2);
            CALL(resident_800518FC(self), 0x8011EAB0);
        clear_flag:
            BLOCK(0x8011EAB0, 2);
            self->flag_byte() = 0;
        }
        WHEN(class_end_step) {
            BLOCK(0x8011EAB8, 2);
            CALL(resident_8007A624(self), 0x8011EAC0);
        }
        BLOCK(0x8011EAC0, 5);
        return frame.ret();
    }
}

/// Waits for the flag value that moves it to state 1; the wandering variant runs the home-area wander meanwhile.
Answer wait_for_flag() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedObject> self{s0};

    ROUTINE(0x8011EF70, 8) {
        frame.open();
        self = a0;
        if (self->flag_byte() == flag_byte_3) {
            BLOCK(0x8011EF90, 5);
            self->kind_active_byte() = 2;
            self->marker_byte() = 1;
            self->state() = state_1;
            goto leave;
        }
        BLOCK(0x8011EFA4, 3);
        if (self->variant_byte() != wandering) goto leave;
        BLOCK(0x8011EFB0, 2);
        CALL(wander(self), 0x8011EFB8);
    leave:
        BLOCK(0x8011EFB8, 4);
        return frame.ret();
    }
}

/// Ends a sequence by variant once the condition byte reaches 255. For variant 3, sub-state 1 gives the partner the
/// object's heading, and sub-states 3 and 4 set the main actor's heading from the object's position and ref_position.
Answer end_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedObject> self{s0};
    constexpr Ref<ObjectParameters> parameters{v0};
    constexpr Int condition{v1}, variant{v1}, step{v1};

    ROUTINE(0x8011EAD4, 8) {
        frame.open();
        self = a0;
        condition = self->condition_byte();
        if (condition != condition_255) goto running;
        BLOCK(0x8011EAF4, 4);
        self->kind_active_byte() = 1;
        variant = self->variant_byte();
        if (variant == variant_1) goto variant_1_to_2;
        BLOCK(0x8011EB04, 2);
        if (variant > variant_1) goto above_1;
        BLOCK(0x8011EB0C, 2);
        if (variant == variant_0) goto variant_0_end;
        BLOCK(0x8011EB14, 2);
        goto back_to_waiting;
    above_1:
        BLOCK(0x8011EB1C, 3);
        if (variant == wandering) goto wandering_end;
        BLOCK(0x8011EB28, 3);
        if (variant == variant_3) goto variant_3_end;
        BLOCK(0x8011EB34, 2);
        goto back_to_waiting;

    variant_0_end:
        BLOCK(0x8011EB44, 4);
        CALL(resident_80040D68(self, variant_0_table), 0x8011EB54);
    back_to_waiting:
        BLOCK(0x8011EB54, 3);
        self->state() = waiting_for_flag;
        self->sub_state() = 0;
        goto variant_3_steps;

    variant_1_to_2:
        BLOCK(0x8011EB60, 1);
        self->variant_byte() = wandering;
    wandering_end:
        JOIN(0x8011EB64, 4);
        CALL(resident_80041768(self, 0, call_80041768_a2), 0x8011EB74, 4);
        CALL(resident_80040D68(self, wandering_table), 0x8011EB84, 9);
        parameters = wandering_parameters;
        self->parameters() = parameters;
        self->mode() = parameters->mode();
        self->stop_index() = parameters->stop_index();
        self->state() = waiting_for_flag;
        self->sub_state() = 0;
        goto variant_3_steps;

    variant_3_end:
        BLOCK(0x8011EBA8, 11);
        self->variant_byte() = variant_255;
        staged_progress_counter = staged_progress_counter + 1;
        CALL(resident_object_set_state_table(self, stage_g_class_table, variant_255_table), 0x8011EBD4, 4);
        CALL(resident_80041718(self, 0, 0), 0x8011EBE4, 4);
        self->state() = nine_step_sequence;
        self->sub_state() = 0;
        goto leave;

    running:
        BLOCK(0x8011EBF4, 2);
        if (condition != 0) goto variant_3_steps;
        BLOCK(0x8011EBFC, 4);
        self->marker_byte() = 1;
        self->sub_state() = self->sub_state() + 1;

    variant_3_steps:
        JOIN(0x8011EC0C, 4);
        if (self->variant_byte() != variant_3) goto leave;
        BLOCK(0x8011EC1C, 4);
        step = self->sub_state();
        if (step == 3) goto set_byte_1EC_8;
        BLOCK(0x8011EC2C, 2);
        if (step > 3) goto above_3;
        BLOCK(0x8011EC34, 2);
        if (step == 1) goto copy_heading_to_partner;
        BLOCK(0x8011EC3C, 2);
        goto leave;
    above_3:
        BLOCK(0x8011EC44, 3);
        if (step == 4) goto set_main_actor_heading;
        BLOCK(0x8011EC50, 2);
        goto leave;

    copy_heading_to_partner:
        // The set-up may have left no partner; the game writes through the word all the same.
        BLOCK(0x8011EC58, 5);
        partner_ptr->heading() = self->heading();
        goto leave;

    set_byte_1EC_8:
        BLOCK(0x8011EC6C, 3);
        record_800E8008->byte_64() = Byte64::value_8;  // the main actor's byte +0x1EC
    set_main_actor_heading:
        JOIN(0x8011EC78, 2);
        CALL(resident_8006CBA8(self->position()), 0x8011EC80, 9);
        CALL(measure_heading_between(self, ref_position), 0x8011ECA4, 3);
        main_actor->heading() = v0 & 0xFFF;
    leave:
        JOIN(0x8011ECB0, 4);
        return frame.ret();
    }
}

/// The nine-step sequence, one sub-state a run: it waits for the counter, makes the partners, sets the headings of the
/// record in scratch_1F800214 and of the main actor from the object's position, pushes both along the main actor's
/// heading and hands back to state 2.
Answer nine_step_sequence_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedObject> self{s0};
    constexpr Ref<ScratchRecord> scratch{v1};
    constexpr Int step{v1}, dx{a0}, dz{v0};

    ROUTINE(0x8011ECC8, 9) {
        frame.open();
        self = a0;
        if (self->sub_state() < set_headings) goto dispatch;
        BLOCK(0x8011ECEC, 3);
        CALL(resident_8006CBA8(self->position()), 0x8011ECF8);
    dispatch:
        BLOCK(0x8011ECF8, 5);
        step = self->sub_state();
        if (step > finish) goto leave;
        BLOCK(0x8011ED0C, 7);
        JUMP(sequence_steps[step])
        CASE(0x8011ED28, 6) {
            if (staged_progress_counter < count_3) goto leave;
            BLOCK(0x8011ED40, 2);
            goto mark_and_advance;
        }
        CASE(0x8011ED48, 5) {
            if (staged_progress_counter < count_4) goto leave;
            BLOCK(0x8011ED5C, 9);
            self->kind_active_byte() = 2;
            self->marker_byte() = 1;
            self->variant_byte() = variant_0;
            self->countdown() = countdown_17;
            goto advance;
        }
        CASE(0x8011ED80, 7) {
            if (--self->countdown() > 0) goto leave;
            BLOCK(0x8011ED9C, 2);
            CALL(make_partners_routine(self), 0x8011EDA4, 3);
            if (v0 == 0) goto leave;
            BLOCK(0x8011EDB0, 2);
            goto advance;
        }
        CASE(0x8011EDB8, 3) goto await_clear_test;
        CASE(0x8011EDC4, 9) {
            scratch = scratch_1F800214;
            CALL(measure_heading_between(self, scratch), 0x8011EDE8, 11);
            scratch = scratch_1F800214;
            scratch->heading() = v0 & 0xFFF;
            CALL(measure_heading_between(self, ref_position), 0x8011EE14, 3);
            main_actor->heading() = v0 & 0xFFF;
            JOIN(0x8011EE20, 3);
            goto await_clear_test;
        }
        CASE(0x8011EE2C, 4) {
            if (self->condition_byte() != 0) goto leave;
            BLOCK(0x8011EE3C, 6);
            self->countdown() = push_runs;
            CALL(resident_cos(main_actor->heading()), 0x8011EE54, 4);
            self->step_x() = v0;
            CALL(resident_sin(main_actor->heading()), 0x8011EE64, 6);
            self->step_z() = -v0;
            goto advance;
        }
        CASE(0x8011EE7C, 31) {
            scratch = scratch_1F800214;
            dz = self->step_z() >> push_shift;
            dx = self->step_x() >> push_shift;
            scratch->half_52() = scratch->half_52() - dz;
            main_actor->z() = main_actor->z() - dz;
            scratch->half_4E() = scratch->half_4E() - dx;
            main_actor->x() = main_actor->x() - dx;
            if (u16(--self->countdown()) == 0) goto mark_and_advance;
            BLOCK(0x8011EEF8, 2);
            goto leave;
        }
        CASE(0x8011EF20, 4) {
            if (self->condition_byte() != condition_255) goto leave;
            BLOCK(0x8011EF30, 2);
            self->kind_active_byte() = 1;
            CALL(resident_8006E1E4(), 0x8011EF38, 8);
            staged_progress_counter = staged_progress_counter + 1;
            self->state() = ending_sequence;
            self->sub_state() = 0;
            goto leave;
        }
        ALSO(0x8011EE20);
        END_JUMP

    await_clear_test:
        BLOCK(0x8011EF00, 2);
        if (self->condition_byte() != 0) goto leave;
    mark_and_advance:
        BLOCK(0x8011EF08, 4);
        self->marker_byte() = 1;
    advance:
        JOIN(0x8011EF18, 2);
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    leave:
        BLOCK(0x8011EF58, 4);
        return frame.ret();
    }
}

/// Makes the nine-step sequence's two partners c1 and c2 at one position; c2 becomes the stage's partner record. 0 when
/// either could not be made, after ending c1 when c2 could not.
Answer make_partners() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StagedObject> self{s1};
    constexpr Ref<Partner> c1{s0}, c2{v0};

    ROUTINE(0x8011F028, 11) {
        frame.open();
        self = a0;
        CALL(resident_8006FDE8(self, sequence_call_a1), 0x8011F054, 3);
        c1 = v0;
        if (c1 == 0) goto failed;
        BLOCK(0x8011F060, 14);
        self->partner() = c1;
        c1->state() = 1;
        c1->x() = partner_x;
        c1->y() = partner_y;
        c1->z() = partner_z;
        c1->half_60() = 0;
        CALL(resident_8006FB0C(self, call_8006FB0C_a1), 0x8011F098, 3);
        if (c2 == 0) goto c2_failed;
        BLOCK(0x8011F0A4, 16);
        {
            const u8 byte_5F = c2->byte_5F();
            partner_ptr = c2;
            c2->state() = 1;
            c2->x() = partner_x;
            c2->y() = partner_y;
            c2->z() = partner_z;
            c2->half_54() = c2_half_54;
            c2->half_60() = 0;
            c2->byte_5F() = byte_5F | byte_5F_bit_0;
        }
        v0 = 1;
        goto leave;

    c2_failed:
        BLOCK(0x8011F0E4, 4);
        c1->lifecycle_byte() = class_end_step;
        self->partner() = 0;
    failed:
        JOIN(0x8011F0F4, 1);
        v0 = 0;
    leave:
        JOIN(0x8011F0F8, 5);
        return frame.ret();
    }
}

/// Makes the record that the object keeps at +0x14 the stage's partner record.
Answer publish_partner() {
    constexpr Ref<StagedObject> self{a0};

    ROUTINE(0x8011F10C, 5) {
        partner_ptr = self->partner();
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_g::progress_staged_object

BODY(stage_g, func_8011E7C8, stage_g::progress_staged_object::run());
BODY(stage_g, func_8011EF70, stage_g::progress_staged_object::wait_for_flag());
BODY(stage_g, func_8011EAD4, stage_g::progress_staged_object::end_sequence());
BODY(stage_g, func_8011ECC8, stage_g::progress_staged_object::nine_step_sequence_step());
BODY(stage_g, func_8011F028, stage_g::progress_staged_object::make_partners());
BODY(stage_g, func_8011F10C, stage_g::progress_staged_object::publish_partner());
