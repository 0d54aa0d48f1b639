// The triggered-series object's two handlers that step through a series of sequences, and the spawner of the placed
// object that one of them brings in. While some of its sequences play, the seven-step series hands itself, the record
// at 0x1F800214 and the main actor the direction from each of them to a target point.
#include "overlays/stage-g/triggered-series-object/triggered_series_object.h"

namespace stage_g::triggered_series_object {
namespace {

enum Selector0Step : u8 { step_0, placement, chosen_sequence, final_choice };

constexpr u8 bit_0x02 = 0x02;  // progress_800BFA01
constexpr u8 limit_13 = 13;    // step 5 aims while sequence_step_byte is below it
constexpr s32 value_288 = 288;

constexpr Address selector_0_step_0_table{0x8012B688}, table_8012B7E0{0x8012B7E0}, table_8012B8A8{0x8012B8A8},
    table_8012B918{0x8012B918};
constexpr Table<u32> step_cases{0x80109784};
constexpr Address table_8012BBFC{0x8012BBFC}, table_8012BCD4{0x8012BCD4}, table_8012BD54{0x8012BD54},
    table_8012BD74{0x8012BD74}, table_8012BDC4{0x8012BDC4}, table_8012BE74{0x8012BE74};

/// Where the +0xBF = 0 handler puts the object, and where the seven-step series puts the main actor.
constexpr s16 placement_x = 11300, placement_y = -4113, placement_z = 9800;
constexpr s16 main_actor_x = 11300, main_actor_y = -3340, main_actor_z = 12000;

/// The handler of the variant with two handlers that +0xBF = 0 selects: once object_gate_byte is 0 it plays a
/// sequence, places the object and plays a sequence, then one that a progress byte picks, and at last goes idle or
/// hands over to the one that +0xBF = 1 selects.
Answer selector_0_handler_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TriggeredSeriesObject> self{s0};
    constexpr Int state{s1}, step{v1};

    ROUTINE(0x80120848, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == arming) goto arm;
        BLOCK(0x8012086C, 2);
        if (state == state_1) goto play;
        BLOCK(0x80120874, 2);
        goto tail;

    arm:
        BLOCK(0x8012087C, 5);
        if (object_gate_byte != 0) goto tail;
        BLOCK(0x80120890, 7);
        progress_800BFA01 = progress_800BFA01 | bit_0x02;
        CALL(resident_80042354(1, 1), 0x801208AC, 4);
        CALL(resident_80040D68(self, resident_800A3CF0), 0x801208BC, 7);
        {
            const u8 next = self->state() + 1;
            self->marker_byte() = Marker::handed;
            self->step_06() = step_0;
            self->state() = next;
        }
        goto tail;

    play:
        BLOCK(0x801208D8, 5);
        if (self->step_06() < chosen_sequence) goto test_marker;
        BLOCK(0x801208EC, 3);
        self->byte_01() = u8(state);
        CALL(resident_80077E7C(self), 0x801208F8);
    test_marker:
        BLOCK(0x801208F8, 4);
        if (self->marker_byte() != Marker::awaited) goto tail;
        BLOCK(0x80120908, 3);
        step = self->step_06();
        if (step == placement) goto place;
        BLOCK(0x80120914, 2);
        if (step < 2) goto below_chosen;
        BLOCK(0x8012091C, 3);
        if (step == chosen_sequence) goto choose_sequence;
        BLOCK(0x80120928, 2);
        if (step == final_choice) goto make_final_choice;
        BLOCK(0x80120930, 2);
        goto advance;
    below_chosen:
        BLOCK(0x80120938, 2);
        if (step != step_0) goto advance;

        BLOCK(0x80120940, 5);
        CALL(resident_80040D68(self, selector_0_step_0_table), 0x80120954, 2);
        goto advance;

    place:
        BLOCK(0x8012095C, 9);
        self->x() = placement_x;
        self->y() = placement_y;
        self->z() = placement_z;
        self->heading() = 0;
        CALL(search_ground_height(self), 0x80120980, 4);
        CALL(resident_80040D68(self, table_8012B7E0), 0x80120990, 2);
        goto advance;

    choose_sequence:
        BLOCK(0x80120998, 5);
        if (progress_800BF8C0 != progress_255) goto progress_not_255;
        BLOCK(0x801209AC, 7);
        self->half_80() = 90;
        self->half_82() = 180;
        CALL(resident_80040D68(self, table_8012B8A8), 0x801209C8, 2);
        goto advance;
    progress_not_255:
        BLOCK(0x801209D0, 3);
        CALL(resident_80040D68(self, table_8012B918), 0x801209DC, 2);
        goto advance;

    make_final_choice:
        BLOCK(0x801209E4, 5);
        if (progress_800BF8C0 != progress_255) goto hand_over;
        BLOCK(0x801209F8, 2);
        self->lifecycle_byte() = Life::idle;
        goto advance;
    hand_over:
        BLOCK(0x80120A00, 2);
        self->handler_selector() = selector_1;
        self->state() = arming;
    advance:
        JOIN(0x80120A08, 4);
        {
            const u8 next = self->step_06() + 1;
            self->marker_byte() = Marker::written_2;  // on every path here, a table handed on or not
            self->step_06() = next;
        }
    tail:
        JOIN(0x80120A18, 2);
        CALL(resident_80041098(self), 0x80120A20, 2);
        CALL(resident_8004190C(self), 0x80120A28);
        BLOCK(0x80120A28, 5);
        return frame.ret();
    }
}

/// The further record that step 5 aims at: the one at +0x10 of the record in +0x14.
struct FurtherRecord : Record {
    FIELD(s16, target_x, 0x2C)
    FIELD(s16, target_z, 0x30)
};

constexpr Ref<TriggeredSeriesObject> object{s3};
constexpr Ref<Actor> main{s4}, p{s0};  // p: the record at 0x1F800214
constexpr Int tx{s2}, tz{s1};

/// a = resident_atan2(r +0x36 - tz, tx - r +0x2E), the z half read before the x half.
template <class R>
Call angle_to_target(Ref<R> r) {
    const s32 z = r->z();
    const s32 x = r->x();
    return resident_atan2(z - s32(tz), s32(tx) - x);
}

/// The seven-step series: armed by the trigger value, it runs on each marker of 255 the step case that the table
/// word for +6 names, and while a sequence plays with +6 at 2, 3 or 5 it hands itself, the record at 0x1F800214 and
/// the main actor the direction from each of them to a target point.
Answer handler_80120F70_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int state{v1}, step{v1};
    constexpr Ref<Actor> k{v0};
    constexpr Ref<FurtherRecord> q{v1};

    ROUTINE(0x80120F70, 13) {
        frame.open();
        object = a0;
        main = main_actor;
        state = object->state();
        if (state == arming) goto arm;
        BLOCK(0x80120FA4, 3);
        if (state == state_1) goto play;
        BLOCK(0x80120FB0, 2);
        goto tail;

    arm:
        BLOCK(0x80120FB8, 2);
        CALL(resident_8007778C(object), 0x80120FC0, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x80120FC8, 4);
        if (object->flag_byte() != trigger_value) goto tail;
        BLOCK(0x80120FD8, 3);
        CALL(resident_80040D68(object, resident_800A3CC0), 0x80120FE4, 7);
        object->marker_byte() = Marker::handed;
        {
            const u8 next = object->state() + 1;
            object->step_06() = 0;
            object->state() = next;
        }
        goto tail;

    play:
        BLOCK(0x80121000, 4);
        if (object->marker_byte() != Marker::awaited) goto between_steps;
        BLOCK(0x80121010, 5);
        step = object->step_06();
        if (u32(step) >= 7) goto advance;
        BLOCK(0x80121024, 12);
        JUMP(step_cases[step])
        CASE(0x80121054, 4) {
            a1 = table_8012BBFC;
            goto hand_sequence;
        }
        CASE(0x80121064, 9) {
            main->x() = main_actor_x;
            main->y() = main_actor_y;
            main->z() = main_actor_z;
            CALL(spawn_five_part_mover(object, 0), 0x80121088, 5);
            object->word_14() = k;
            a1 = table_8012BCD4;
            goto hand_sequence;
        }
        CASE(0x8012109C, 2) {
            CALL(spawn_placed_object(object), 0x801210A4, 5);
            object->word_14() = k;
            a1 = table_8012BD54;
            goto hand_sequence;
        }
        CASE(0x801210B8, 4) {
            a1 = table_8012BD74;
            goto hand_sequence;
        }
        CASE(0x801210C8, 4) {
            a1 = table_8012BDC4;
            goto hand_sequence;
        }
        CASE(0x801210D8, 6) {
            object->half_80() = 30;
            object->half_82() = 60;
            a1 = table_8012BE74;
        hand_sequence:
            JOIN(0x801210F0, 3);
            CALL(resident_80040D68(object, a1), 0x801210FC, 3);
            object->marker_byte() = Marker::handed;
            goto advance;
        }
        CASE(0x80121108, 2) object->lifecycle_byte() = Life::end_step;
        END_JUMP_WITH_WORD
    advance:
        JOIN(0x80121110, 5);
        object->step_06() = object->step_06() + 1;
        goto set_byte_01;

    between_steps:
        BLOCK(0x80121124, 5);
        step = object->step_06();
        if (u32(step) < 2) goto set_byte_01;
        BLOCK(0x80121138, 2);
        if (u32(step) < 4) goto aim_at_k;
        BLOCK(0x80121140, 2);
        if (step != 5) goto set_byte_01;
        BLOCK(0x80121148, 5);
        if (sequence_step_byte >= limit_13) goto set_byte_01;
        BLOCK(0x8012115C, 4);
        // A record at +0x14 that could not be made is aimed at by nobody.
        k = object->word_14();
        if (!k) goto set_byte_01;
        BLOCK(0x8012116C, 4);
        q = k->word_10();
        if (!q) goto set_byte_01;
        BLOCK(0x8012117C, 3);
        tx = q->target_x();
        tz = q->target_z();
        goto aim;
    aim_at_k:
        BLOCK(0x80121188, 4);
        k = object->word_14();
        if (!k) goto set_byte_01;
        BLOCK(0x80121198, 2);
        tx = k->x();
        tz = k->z();
    aim:
        JOIN(0x801211A0, 5);
        p = scratch_1F800214;
        CALL(angle_to_target(object), 0x801211B4, 5);
        CALL(resident_80041438(object, s16(v0), value_288), 0x801211C8, 5);
        CALL(angle_to_target(p), 0x801211DC, 5);
        CALL(resident_80041438(p, s16(v0), value_288), 0x801211F0, 5);
        CALL(angle_to_target(main), 0x80121204, 5);
        CALL(resident_80041438(main, s16(v0), value_288), 0x80121218);
    set_byte_01:
        JOIN(0x80121218, 4);
        object->byte_01() = 1;
        return leave_to_callee(resident_80077E7C(object), 0x80121228);  // returns into the tail
    tail:
        RUN(0x80121228, 0x80121240, run_tail(object));
        BLOCK(0x80121248, 8);
        return frame.ret();
    }
}

/// Brings in the placed object of type 7 at its fixed point, with the second record that func_801150EC makes for it.
/// Answers the record, or 0 when none was free.
Answer spawn_placed_object_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> r{s0}, k{v0};
    constexpr u8 byte_02_value = 21, placed_type = 7;

    ROUTINE(0x8011FFFC, 7) {
        frame.open();
        CALL(resident_actor_alloc_alt(3, 9, 0), 0x80120018, 16);
        r = v0;
        // With no record free nothing is written, and the answer is the allocator's 0.
        if (r) {
            r->byte_02() = byte_02_value;
            r->type_index() = placed_type;
            r->behaviour() = placed_object_behaviour;
            r->x() = 14500;
            r->y() = -3340;
            r->z() = 11658;
            CALL(spawn_variant_child(r), 0x80120058, 6);
            r->word_14() = k;
        }
        v0 = r;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::triggered_series_object

BODY(stage_g, func_80120848, stage_g::triggered_series_object::selector_0_handler_body());
BODY(stage_g, func_80120F70, stage_g::triggered_series_object::handler_80120F70_body());
BODY(stage_g, func_8011FFFC, stage_g::triggered_series_object::spawn_placed_object_body());
