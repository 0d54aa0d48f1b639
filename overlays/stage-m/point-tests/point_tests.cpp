// Two routines that test their points with resident_800317CC and, for each point that passes, write the scale words
// and hand the record to resident_800328BC with the point's data.
#include "game/effects.h"
#include "game/stage-m/particle_effect.h"

namespace stage_m::point_tests {
namespace {

using namespace effects;

/// What resident_800317CC answers: 0 when the point is to be used.
constexpr Int test_result{v0};

/// The record in a0 of both routines.
struct PointRecord : EffectActor {
    FIELD(s16, test_argument, 0x32)  // what the test takes in a0
    FIELD(u32, data_word, 0x34)      // the position alone: 0, nothing to do
    FIELD(u32, last_result, 0x38)    // the position alone: what resident_800328BC answered last
    FIELD(s16, scale_factor, 0x48)
    FIELD(s16, second_scale_factor, 0x4A)
    ARRAY(EffectEntry, entry, 0x50)  // the offset points, in the layout of the particle effect's entries
};

// ---- fourteen offset points around the record ----

/// The factor of the scale word: entry i takes 0x80 + 16 * i.
constexpr s32 entry_0_factor = 0x80, factor_step = 16;

/// The overlay data table that the entries' table indexes pick from, 8 bytes an entry; only their addresses are used.
constexpr Address data_table = 0x8011A8DC;
constexpr u32 data_table_entry_size = 8;

/// a0: the record. Each entry that is on is tested at its offset point and, when it passes, handed on; later entries
/// take a larger factor.
Answer serve_offset_points() {
    constexpr Frame frame{0x38, 0x18, ra, s6, s5, s4, s3, s2, s1, s0};
    constexpr LocalRecord<ShortVector> point{0x10};
    constexpr Ref<PointRecord> self{s0};
    constexpr Cursor<EffectEntry> entry{s1};
    constexpr Int factor{s2}, left{s3};

    ROUTINE(0x801106A4, 18) {
        frame.open();
        self = a0;
        CALL(resident_800329E0(6), 0x801106EC, 12);
        clear_far_colour();
        third_parameter_word = 0;
        factor = entry_0_factor;
        entry = self->entry(0).address;
        left = effect_entry_count;
        do {
            JOIN(0x8011071C, 4);
            if (entry->table_index() >= 0) {
                BLOCK(0x8011072C, 24);
                {
                    const s32 x = self->x();
                    const s32 dx = entry->dx();
                    point->x() = x + 2 * dx;
                    const s32 y = self->y();
                    const s32 dy = entry->dy();
                    point->y() = y + 2 * dy;
                    const s32 z = self->z();
                    const s32 dz = entry->dz();
                    point->z() = z + 2 * dz;
                }
                load_point(point);
                CALL(resident_800317CC(self->test_argument()), 0x8011078C, 2);
                if (test_result == 0) {
                    BLOCK(0x80110794, 12);
                    {
                        const s32 scaled = mul(factor, scale_word);
                        second_scale_word = scaled >> 8;
                        scale_word = scaled >> 8;
                        a2 = scaled;
                    }
                    CALL(resident_800328BC(self, data_table + data_table_entry_size * entry->table_index()),
                         0x801107C4);
                }
            }
            BLOCK(0x801107C4, 5);
            factor += factor_step;
            ++entry;
        } while (--left != 0);
        BLOCK(0x801107D8, 10);
        return frame.ret();
    }
}

// ---- the record's position alone ----

/// a0: the record. The two scale words are the record's own pair of factors times the test's scale word.
Answer serve_position() {
    constexpr Frame frame{0x28, 0x10, ra, s3, s2, s1, s0};
    constexpr Ref<PointRecord> self{s0};
    constexpr Int data{s1};

    ROUTINE(0x801127BC, 12) {
        frame.open();
        self = a0;
        data = self->data_word();
        if (data == 0) goto epilogue;
        BLOCK(0x801127EC, 2);
        CALL(resident_800329E0(6), 0x801127F4, 5);
        load_point(self->position());
        CALL(resident_800317CC(self->test_argument()), 0x80112808, 2);
        if (test_result == 0) goto passed;
        BLOCK(0x80112810, 2);
        CALL(resident_80031780(self), 0x80112818, 2);
        goto epilogue;

    passed:
        BLOCK(0x80112820, 16);
        {
            const s32 shifted_scale = s32(scale_word) >> 8;
            const s32 second_factor = self->second_scale_factor();
            second_scale_word = mul(second_factor, shifted_scale);
            const s32 factor = self->scale_factor();
            scale_word = mul(factor, shifted_scale);
        }
        third_parameter_word = 0;
        CALL(resident_800328BC(self, data), 0x80112860, 1);
        self->last_result() = u32(v0);

    epilogue:
        JOIN(0x80112864, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::point_tests

BODY(stage_m, func_801106A4, stage_m::point_tests::serve_offset_points());
BODY(stage_m, func_801127BC, stage_m::point_tests::serve_position());
