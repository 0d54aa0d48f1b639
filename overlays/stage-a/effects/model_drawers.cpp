// Handlers that make a set-up call with addresses inside their record, then call resident_80027768.
#include "game/scratchpad.h"
#include "overlays/stage-a/effects/effect_record.h"

namespace {

using namespace effects;
using effect_records::EffectRecord;

/// The record of the model calls; its s16 +0x32 is a2 of the model call.
using DrawnRecord = EffectRecord;

Answer draw_record_model() {
    constexpr Frame frame{72, 64, s0, ra};
    constexpr Ref<DrawnRecord> self{s0};

    STORES(0x8011B4AC, 0x8011B4BC, 0x8011B4F0);
    ROUTINE(0x8011B4A8, 8) {
        frame.open();
        self = a0;
        CALL(resident_800318A0(self->position(), self->word_50().address, self->rotation()), 0x8011B4C8, 14);
        v1 = scratchpad;  // the draw parameter is stored from it
        t0 = 0, t1 = t0, t2 = t0;
        set_far_colour(t0, t1, t2);
        v0 = self->word_54();
        a0 = self->word_3C();
        a2 = self->half_32();
        drawing_word_90 = v0;
        a3 = self->byte_29();
        CALL(resident_80027768(a0, t0, a2, a3), 0x8011B500, 4);
        return frame.ret();
    }
}

struct FixedModelActor : Actor {
    FIELD(u8, byte_60, 0x60)  // a3 of the model call
};

/// A fixed model, at a copy of the record's integer x, y and z halves, with the record's +0x54 for the set-up call.
Answer draw_fixed_model() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Address fixed_model = 0x80144C10;
    constexpr int model_call_a2 = -10;
    constexpr Ref<FixedModelActor> self{s0};
    constexpr LocalRecord<ShortVector> position{16};

    STORES(0x8011B658, 0x8011B664, 0x8011B670, 0x8011B67C, 0x8011B68C, 0x8011B6A0);
    ROUTINE(0x8011B654, 15) {
        frame.open();
        self = a0;
        // The halves pass through v0, and the call finds the last of them there.
        v0 = u16(self->x());
        position->x() = v0;
        v0 = u16(self->y());
        position->y() = v0;
        v0 = u16(self->z());
        position->z() = v0;
        CALL(resident_800318A0(position, resident_800A1CD4, self->halves_54()), 0x8011B690, 8);
        v0 = scratchpad;  // the draw parameter is stored from it
        drawing_word_90 = 0;
        CALL(resident_80027768(fixed_model, 0, model_call_a2, self->byte_60()), 0x8011B6B0, 4);
        return frame.ret();
    }
}

/// Four passes, +0x4E turned by a quarter turn after each; then resident_80027CB4 is called with the record.
Answer draw_fourfold_model() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<DrawnRecord> self{s0};
    constexpr Int passes{s1};

    STORES(0x8011B7E8, 0x8011B800, 0x8011B804, 0x8011B818, 0x8011B84C);
    ROUTINE(0x8011B7E4, 15) {
        frame.open();
        self = a0;
        v0 = scratchpad;  // the draw parameter is stored from it
        v1 = 0, t0 = 0, t1 = 0;
        set_far_colour(v1, t0, t1);
        passes = 0;
        drawing_word_90 = 0;
        do {
            JOIN(0x8011B820, 3);
            CALL(resident_80031AC4(self->position(), self->word_50().address, self->rotation()), 0x8011B82C, 5);
            a0 = self->word_3C();
            a2 = self->half_32();
            CALL(resident_80027768(a0, 0, a2, 0), 0x8011B840, 7);
            v0 = u16(self->angle_4E()) + quarter_turn;  // the whole sum stays in v0
            self->angle_4E() = v0;
        } while (++passes < 4);
        BLOCK(0x8011B85C, 2);
        CALL(resident_80027CB4(self), 0x8011B864, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011B4A8, draw_record_model());
BODY(stage_a, func_8011B5EC, draw_record_model());
BODY(stage_a, func_8011B654, draw_fixed_model());
BODY(stage_a, func_8011B7E4, draw_fourfold_model());
