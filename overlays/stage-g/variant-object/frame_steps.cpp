// The per-frame steps of the variant-dispatched objects as routines of their own. The behaviour routine holds the same
// steps inline; stage Q holds the state-table one at its own address, with answers of its own.
#include "overlays/stage-g/variant-object/variant_object.h"

namespace stage_g_variant {
namespace {

constexpr Ref<VariantObject> self{s0};

/// Answers resident_800517F8's answer.
Answer per_record_calls() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114D54, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80114D68, 2);
        CALL(resident_800517F8(self), 0x80114D70, 4);
        return frame.ret();
    }
}

/// Copies the parent's byte +0x01, stores the negated u16 at 0x1F8000F2 as its heading, hands its halves +0x54 and
/// its transform block to the resident routines and sets the block's translation to its position. While
/// progress_800BF816 is clear it stores main state 3 and answers 3; else it answers its x.
Answer set_heading_and_transform() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<VariantObject> self{s2};
    constexpr Int work_area{s0}, camera_position_base{s1}, value_F2{v0};

    ROUTINE(0x80114DE4, 9) {
        v0 = progress_800BF816;
        frame.open();
        self = a0;
        if (v0 == 0) {
            BLOCK(0x80114E08, 3);
            self->main_state() = v0 = Life::ending;
            goto leave;
        }
        BLOCK(0x80114E14, 6);
        self->byte_01() = v0 = self->parent()->byte_01();
        CALL(resident_80077B5C(self), 0x80114E2C, 9);
        camera_position_base = camera_position.address;
        work_area = scratch_1F800000.address;
        value_F2 = u16(scratch_1F8000F2);
        a0 = work_area;
        value_F2 = -value_F2;
        self->heading() = value_F2;
        CALL(resident_80051794(a0), 0x80114E50, 3);
        CALL(resident_800847F0(self->halves_54(), work_area), 0x80114E5C, 4);
        CALL(resident_80084110(camera_position_base + offset_1F8000F8, work_area, self->transform()), 0x80114E6C, 6);
        v0 = translate_to_position(self);
    leave:
        JOIN(0x80114E84, 6);
        return frame.ret();
    }
}

/// Sets byte +0x01 and calls resident_80077B5C; answers what that answers.
Answer set_byte_01() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80114F00, 5) {
        frame.open();
        a0.as<VariantObject>()->byte_01() = v0 = 1;
        CALL(resident_80077B5C(a0.as<Record>()), 0x80114F14, 4);
        return frame.ret();
    }
}

/// What the state-table step answers. Stage G's answers what its compares and its callee leave; stage Q's answers 1
/// once the table has ended and 0 on every other way out, which leaves at once.
struct TableAnswers {
    Address state_table;
    s32 started_or_other, while_running;
    bool ended_answers_one;
};

/// Starts a state table and runs it until it has ended, then ends the record's active life.
Answer run_table(TableAnswers how) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1}, status{v1};

    ROUTINE(0x80114F98, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        v0 = 1;
        if (sub_state == table_starting) goto start;
        BLOCK(0x80114FB8, 2);
        if (sub_state == table_running) goto run_on;
        BLOCK(0x80114FC0, 2);
        v0 = how.started_or_other;
        if (how.ended_answers_one) return frame.ret();
        goto leave;
    start:
        BLOCK(0x80114FC8, 6);
        self->sub_state() = 1;
        CALL(resident_object_set_state_table(self, 0, how.state_table), 0x80114FE0, 3);
        self->byte_70() = table_started;
        v0 = how.started_or_other;
        if (how.ended_answers_one) return frame.ret();
        goto leave;
    run_on:
        BLOCK(0x80114FEC, 2);
        CALL(resident_80041098(self), 0x80114FF4, 4);
        status = self->byte_70();
        v0 = Life::ending;
        if (status != table_ended) {
            v0 = how.while_running;
            if (how.ended_answers_one) return frame.ret();
            goto leave;
        }
        BLOCK(0x80115004, 2);
        self->main_state() = v0;
        CALL(resident_80042310(), 0x8011500C);
    leave:
        BLOCK(0x8011500C, 4);
        if (how.ended_answers_one) v0 = 1;  // only the return from resident_80042310 comes here
        return frame.ret();
    }
}

/// Hands the linked record to resident_80051B04 once, when the progress byte reads 3; answers resident_8007778C's
/// answer.
Answer watch_progress() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<VariantObject> self{s1};
    constexpr Int progress{s0};

    ROUTINE(0x80115090, 11) {
        frame.open();
        self = a0;
        progress = area_number.address;  // the game reaches the progress byte from here
        if (progress_800BFA03 == progress_value_3) {
            BLOCK(0x801150BC, 3);
            CALL(resident_80051B04(self->linked(), call_80051B04_a1, linked_set_up_id_57), 0x801150C8, 2);
            progress_800BFA03 = progress_value_4;
        }
        JOIN(0x801150D0, 2);
        CALL(resident_8007778C(self), 0x801150D8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_variant

BODY(stage_g, func_80114D54, stage_g_variant::per_record_calls());
BODY(stage_g, func_80114DE4, stage_g_variant::set_heading_and_transform());
BODY(stage_g, func_80114F00, stage_g_variant::set_byte_01());
BODY(stage_g, func_80114F98, stage_g_variant::run_table({stage_g_variant::variant_state_table, 1, 3, false}));
BODY(stage_q, func_8010CCD8, stage_g_variant::run_table({0x8010E3FC, 0, 0, true}));
BODY(stage_g, func_80115090, stage_g_variant::watch_progress());
