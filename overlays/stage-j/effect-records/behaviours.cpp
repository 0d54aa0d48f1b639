// The behaviours of the stage's effect records: each sets its record up, runs the first frame at once, lives until
// its own test ends it, and then hands the record to resident_8007A624 on every run.
#include "game/stage-j/effect_records.h"

namespace stage_j::effect_records {
namespace {

constexpr Int state{v1};

// ---- frames from a byte table ----

constexpr Address word_40_address = 0x8011EABC, word_50_address = 0x8011EA8C;
constexpr Address frame_bytes = 0x8011EAE0;  // two bytes to a frame
constexpr s16 start_x = 4832, start_y = -1004, start_z = 4512;
constexpr s32 set_up_call_a0 = 0x8B;

/// a0: the effect. Starts at a fixed point, calls resident_80074590, and takes its frame bytes from the table until it
/// finds its word +0x40 0; the table is read from its second entry on, and the index wraps after 255 runs.
Answer run_table_framed() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TableFramedEffect> self{s0};
    constexpr Int constant_1{a1};

    ROUTINE(0x80113904, 8) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        state = self->main_state();
        constant_1 = 1;
        v0 = state < 2;
        if (state == EffectRecordLife::running) goto run_frame;
        BLOCK(0x80113924, 2);
        a0 = set_up_call_a0;
        if (state >= 2) goto ending;

        BLOCK(0x8011392C, 28);
        self->word_40() = word_40_address;
        self->word_50() = word_50_address;
        self->x() = start_x;
        self->y() = start_y;
        self->main_state() = u8(constant_1);
        self->z() = start_z;
        self->word_48() = 0;
        self->word_4C() = 0;
        self->frame_index() = 0;
        CALL(resident_80074590(set_up_call_a0, 0, 0), 0x8011399C);

    run_frame:
        BLOCK(0x8011399C, 16);
        {
            const u8 index = self->frame_index() + 1;
            self->copy_of_40() = u32(self->word_40());
            self->frame_index() = index;
            const Address entry = frame_bytes + 2 * index;
            self->frame_byte_0() = u8(at<u8>(entry));
            self->frame_byte_1() = u8(at<u8>(entry + 1));
        }
        if (self->copy_of_40() != 0) goto lives_on;
        BLOCK(0x801139DC, 3);
        v0 = EffectRecordLife::ended_2;
        self->main_state() = u8(v0);
        goto epilogue;
    lives_on:
        BLOCK(0x801139E8, 5);
        v0 = 1;
        self->live_flag() = u8(v0);
        goto epilogue;

    ending:
        BLOCK(0x801139FC, 3);
        v0 = state < 4;
        if (v0 == 0) goto epilogue;
        BLOCK(0x80113A08, 2);
        CALL(resident_8007A624(self), 0x80113A10);

    epilogue:
        BLOCK(0x80113A10, 4);
        return frame.ret();
    }
}

// ---- an effect that lowers its +0x2E half and starts its sequence again ----

constexpr Address restart_model_data = 0x8011C114;
constexpr s32 countdown_start = 40, lowered_per_run = 130;

/// a0: the effect. Lowers its +0x2E half for 41 runs, the set-up run among them, and starts its sequence again from
/// 0x8011C114 when a draw has left 0.
Answer run_lowering_effect() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<EffectRecord> self{a0};
    constexpr Int constant_1{a1};

    ROUTINE(0x80113AC0, 6) {
        frame.open();
        state = self->main_state();
        constant_1 = 1;
        v0 = state < 2;
        if (state == EffectRecordLife::running) goto run_frame;
        BLOCK(0x80113AD8, 2);
        v0 = countdown_start;
        if (state >= 2) goto ending;

        BLOCK(0x80113AE0, 2);
        self->main_state() = u8(constant_1);
        self->countdown() = u8(v0);

    run_frame:
        JOIN(0x80113AE8, 5);
        v0 = self->next_model();
        self->model() = u32(v0);
        if (v0 != 0) goto lower;
        BLOCK(0x80113AFC, 4);
        self->next_model() = restart_model_data;
        self->model() = restart_model_data;

    lower:
        JOIN(0x80113B0C, 7);
        self->y() -= lowered_per_run;
        {
            const u8 left = self->countdown();
            self->countdown() = u8(left - 1);
            if (left != 0) goto lives_on;
        }
        BLOCK(0x80113B28, 3);
        v0 = EffectRecordLife::ended_2;
        self->main_state() = u8(v0);
        goto epilogue;
    lives_on:
        BLOCK(0x80113B34, 8);
        v0 = 1;
        self->live_flag() = u8(v0);
        goto epilogue;

    ending:
        BLOCK(0x80113B54, 3);
        v0 = state < 4;
        if (v0 == 0) goto epilogue;
        BLOCK(0x80113B60, 2);
        CALL(resident_8007A624(self), 0x80113B68);

    epilogue:
        BLOCK(0x80113B68, 4);
        return frame.ret();
    }
}

// ---- a scaled effect that ends with its sequence ----

constexpr s16 scale_factor_start = 384;  // +0x48 and +0x4A each

/// a0: the effect. Lives while its draws leave model data for the next frame.
Answer run_scaled_effect() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ScaledEffect> self{a0};
    constexpr Int constant_1{a1};

    ROUTINE(0x80113D4C, 6) {
        frame.open();
        state = self->main_state();
        constant_1 = 1;
        v0 = state < 2;
        if (state == EffectRecordLife::running) goto run_frame;
        BLOCK(0x80113D64, 2);
        v0 = scale_factor_start;
        if (state >= 2) goto ending;

        BLOCK(0x80113D6C, 4);
        self->main_state() = u8(constant_1);
        self->counter() = 0;
        self->scale_factor_48() = s16(v0);
        self->scale_factor_4A() = s16(v0);

    run_frame:
        JOIN(0x80113D7C, 5);
        v0 = self->next_model();
        self->model() = u32(v0);
        if (v0 != 0) goto lives_on;
        BLOCK(0x80113D90, 3);
        v0 = EffectRecordLife::ended_2;
        self->main_state() = u8(v0);
        goto epilogue;
    lives_on:
        BLOCK(0x80113D9C, 7);
        v0 = 1;
        self->live_flag() = u8(v0);
        goto epilogue;

    ending:
        BLOCK(0x80113DB8, 3);
        v0 = state < 4;
        if (v0 == 0) goto epilogue;
        BLOCK(0x80113DC4, 2);
        CALL(resident_8007A624(self), 0x80113DCC);

    epilogue:
        BLOCK(0x80113DCC, 4);
        return frame.ret();
    }
}

// ---- an effect placed at its parent ----

constexpr s16 half_50_start = 4096, half_50_step = 409, half_50_last_stepped = -4094;

/// a0: the effect. Stands at its parent's x and z and its own height, lowers its +0x50 by 409 a run while it is not
/// below -4094, and ends once its parent does.
Answer run_parent_placed_effect() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ParentPlacedEffect> self{a0};
    constexpr Ref<Actor> parent{a1};
    constexpr Int constant_1{a2};

    ROUTINE(0x80113DDC, 7) {
        frame.open();
        state = self->main_state();
        parent = self->parent();
        constant_1 = 1;
        v0 = state < 2;
        if (state == EffectRecordLife::running) goto run_frame;
        BLOCK(0x80113DF8, 2);
        v0 = half_50_start;
        if (state >= 2) goto ending;

        BLOCK(0x80113E00, 8);
        self->main_state() = u8(constant_1);
        self->half_50() = s16(v0);
        self->x() = parent->x();
        self->y() = self->height();
        self->z() = parent->z();

    run_frame:
        JOIN(0x80113E20, 5);
        if (u8(parent->main_state()) < 2) goto parent_below_2;
        BLOCK(0x80113E34, 3);
        v0 = 3;
        self->main_state() = u8(v0);
        goto epilogue;
    parent_below_2:
        BLOCK(0x80113E40, 5);
        if (self->half_50() < half_50_last_stepped) goto lives_on;
        BLOCK(0x80113E54, 4);
        self->half_50() -= half_50_step;
    lives_on:
        JOIN(0x80113E64, 7);
        v0 = constant_1;
        self->live_flag() = u8(v0);
        goto epilogue;

    ending:
        BLOCK(0x80113E80, 3);
        v0 = state < 4;
        if (v0 == 0) goto epilogue;
        BLOCK(0x80113E8C, 2);
        CALL(resident_8007A624(self), 0x80113E94);

    epilogue:
        BLOCK(0x80113E94, 4);
        return frame.ret();
    }
}

// ---- an effect that lives eight runs ----

constexpr u8 before_first_age = 255;
constexpr s32 lifetime = 8;

/// a0: the effect. Its age starts one short of 0, so that the set-up run is age 0.
Answer run_aging_effect() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ClearedWordsEffect> self{a0};
    constexpr Int constant_1{a1};

    ROUTINE(0x80113F84, 6) {
        frame.open();
        state = self->main_state();
        constant_1 = 1;
        v0 = state < 2;
        if (state == EffectRecordLife::running) goto run_frame;
        BLOCK(0x80113F9C, 2);
        v0 = before_first_age;
        if (state >= 2) goto ending;

        BLOCK(0x80113FA4, 4);
        self->word_48() = 0;
        self->word_4C() = 0;
        self->main_state() = u8(constant_1);
        self->age() = u8(v0);

    run_frame:
        JOIN(0x80113FB4, 8);
        {
            const u8 age = self->age() + 1;
            self->age() = age;
            if (age < lifetime) goto lives_on;
        }
        BLOCK(0x80113FD4, 3);
        v0 = EffectRecordLife::ended_2;
        self->main_state() = u8(v0);
        goto epilogue;
    lives_on:
        BLOCK(0x80113FE0, 7);
        v0 = 1;
        self->live_flag() = u8(v0);
        goto epilogue;

    ending:
        BLOCK(0x80113FFC, 3);
        v0 = state < 4;
        if (v0 == 0) goto epilogue;
        BLOCK(0x80114008, 2);
        CALL(resident_8007A624(self), 0x80114010);

    epilogue:
        BLOCK(0x80114010, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::effect_records

BODY(stage_j, func_80113904, stage_j::effect_records::run_table_framed());
BODY(stage_j, func_80113AC0, stage_j::effect_records::run_lowering_effect());
BODY(stage_j, func_80113D4C, stage_j::effect_records::run_scaled_effect());
BODY(stage_j, func_80113DDC, stage_j::effect_records::run_parent_placed_effect());
BODY(stage_j, func_80113F84, stage_j::effect_records::run_aging_effect());
