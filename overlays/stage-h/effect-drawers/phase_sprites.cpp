// The phase sprites: an effect drawn in one or two passes, which of them by the effect's phase byte; each pass hands
// the effect's position, an entry of table T2 and the address of its words from +0x48 to
// resident_80031AC4, then calls resident_80027768 with a word of table T1 or the second pass's descriptor.
#include "game/effects.h"
#include "game/stage-h/effect_actors.h"

namespace stage_h::effect_drawers {
namespace {

using namespace effects;

/// An entry of table T2; its last byte is a1 of resident_80027768 in the second pass.
struct TableT2Entry : Record {
    static constexpr u32 size = 4;
    FIELD(u8, second_pass_byte, 3)
};

/// Where a copy finds its tables in overlay data.
struct PhaseSprites {
    Address table_t1, table_t2, second_pass_descriptor;
};

constexpr s32 first_pass_phases = 12, second_pass_phases = 16;
constexpr s32 t1_count = 6, t2_count = 8;

/// a0: the effect.
Answer draw_phase_sprites(PhaseSprites data) {
    constexpr Frame frame{96, 72, s0, s1, s2, s3, ra};
    constexpr LocalTable<u32> t1_words{16};
    constexpr LocalArray<TableT2Entry> t2_entries{40};
    constexpr Ref<SixteenCallEffect> self{s0};
    constexpr Int position{s1}, words_48{s2}, phase{s3};
    constexpr Ref<TableT2Entry> entry{s3};

    ROUTINE(0x80113C8C, 71) {
        frame.open();
        self = a0;
        for (s32 i = 0; i < t1_count; ++i) t1_words[i] = at<u32>(data.table_t1 + 4 * i);
        // Table T2 is copied with unaligned word loads and stores.
        for (s32 i = 0; i < t2_count; ++i)
            store_unaligned(t2_entries[i].address, load_unaligned(data.table_t2 + 4 * i));
        clear_far_colour();
        sprite_parameter = 0;
        position = self->position();
        words_48 = self->words_48();
        phase = self->phase();
        if (u32(phase) >= u32(first_pass_phases)) goto second_pass;

        BLOCK(0x80113DA8, 3);
        CALL(resident_80031AC4(position, t2_entries[0], words_48), 0x80113DB4, 9);
        CALL(resident_80027768(t1_words[s32(phase) >> 1], 0, 0, 0), 0x80113DD8);

    second_pass:
        BLOCK(0x80113DD8, 5);
        phase = self->phase();
        if (u32(phase) >= u32(second_pass_phases)) goto leave;
        BLOCK(0x80113DEC, 6);
        entry = t2_entries[s32(phase) >> 1];
        CALL(resident_80031AC4(position, entry, words_48), 0x80113E04, 6);
        CALL(resident_80027768(data.second_pass_descriptor, entry->second_pass_byte(), 0, 0), 0x80113E1C);

    leave:
        BLOCK(0x80113E1C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_drawers

BODY(stage_h, func_80113C8C, stage_h::effect_drawers::draw_phase_sprites({0x80109210, 0x80109228, 0x80120760}));
BODY(stage_j, func_80112AA4, stage_h::effect_drawers::draw_phase_sprites({0x80109210, 0x80109228, 0x8011E8B8}));
BODY(stage_l, func_80112940, stage_h::effect_drawers::draw_phase_sprites({0x8010921C, 0x80109234, 0x8011CD34}));
BODY(stage_m, func_80111AB0, stage_h::effect_drawers::draw_phase_sprites({0x801091D0, 0x801091E8, 0x8011BF34}));
BODY(stage_o, func_801128E8, stage_h::effect_drawers::draw_phase_sprites({0x801091E8, 0x80109200, 0x8011DB54}));
