// The model draw drivers: every part of a part model, or the one poly block of a record, drawn plainly, or by the
// depth-cued drawers towards a black far colour while progress byte 0x800BF873 is set.
#include "game/cell_list.h"
#include "game/draw.h"

using namespace grid_cells;

namespace {

/// The offset of one part's poly block, in words from the part data.
struct PartOffset : Record {
    static constexpr u32 size = 2;
    FIELD(u16, words, 0)
};

/// What func_8012A7CC is given: n parts, each a poly block at the part data plus its offset.
struct PartModel : Record {
    FIELD(u8, part_count, 6)
    FIELD(u32, part_data, 12)
    ARRAY(PartOffset, part_offset, 16)
};

/// What the plain drawers read for the entries whose word +4 has bit 26 set: the horizontal and vertical steps, each
/// advanced by 0x40 and set to 0 once it reaches 0xC0, and the u16 of both.
struct UvScroll : Record {
    static constexpr int step = 0x40, limit = 0xC0;
    FIELD(u8, horizontal_step, 0)
    FIELD(u8, vertical_step, 1)
    FIELD(u16, offset, 2)
};

constexpr PolygonListDrawers plain_drawers{{0x80140FBC}, {0x801411D8}}, cued_drawers{{0x80129BAC}, {0x8012A06C}};

/// A model is drawn plainly by one pair and depth-cued by the other; stage F has both pairs at addresses of its own.
struct ModelDrawers {
    PolygonListDrawers plain, cued;
};
constexpr Ptr<UvScroll> uv_scroll{0x80145A6C};
constexpr Address uv_scroll_high =
    0x80140000;  // the high half of uv_scroll's address, which the part walks leave in a0
constexpr s32 factor_per_vertex = 0;

constexpr Int past_triangles{v0};

namespace part_model {

constexpr Ref<PartModel> model{a0};
constexpr Ref<PolyBlock> part{a0};
constexpr Cursor<PartOffset> offset{s1};
constexpr Int count_word{s0}, ordering_table{s2}, end{s3}, part_data{s4};

void start_walk() {
    end = model->part_offset(model->part_count());
    part_data = model->part_data();
    ordering_table = ot_base_ptr;
}

bool parts_remain() { return word(offset) < word(end); }

void take_next_part() {
    part = part_data + 4 * offset->words();
    ++offset;
    count_word = part->count_word();
}

Answer draw_cued_parts() {
    SECTION(0x8012A858) {
        BLOCK(0x8012A858, 16);
        start_walk();
        set_far_colour(0, 0, 0);
        {
            const bool none = !parts_remain();
            a0 = uv_scroll_high;
            if (none) return done();
        }
        BLOCK(0x8012A898, 1);
        do {
            JOIN(0x8012A89C, 9);
            take_next_part();
            CALL(cued_drawers.triangles(part->tri_entries(), ordering_table, u16(count_word), factor_per_vertex),
                 0x8012A8C0, 5);
            CALL(cued_drawers.quads(past_triangles, ordering_table, u16(count_word >> 16), factor_per_vertex),
                 0x8012A8D4, 3);
        } while (parts_remain());
        BLOCK(0x8012A8E0, 2);
        a0 = uv_scroll_high;
        return done();
    }
}

/// Here only the low byte of each count is used.
Answer draw_plain_parts() {
    SECTION(0x8012A8E8) {
        BLOCK(0x8012A8E8, 10);
        start_walk();
        {
            const bool none = !parts_remain();
            a0 = uv_scroll_high;
            if (none) return done();
        }
        BLOCK(0x8012A910, 1);
        do {
            JOIN(0x8012A914, 8);
            take_next_part();
            CALL(plain_drawers.triangles(part->tri_entries(), ordering_table, u8(count_word)), 0x8012A934, 5);
            CALL(plain_drawers.quads(past_triangles, ordering_table, u8(count_word >> 16)), 0x8012A948, 3);
        } while (parts_remain());
        BLOCK(0x8012A954, 1);
        a0 = uv_scroll_high;
        return done();
    }
}

Answer step_scroll() {
    constexpr Int vertical_shifted{v0}, offset{v1};

    SECTION(0x8012A958) {
        JOIN(0x8012A958, 8);
        if ((uv_scroll->horizontal_step() += UvScroll::step) >= UvScroll::limit) {
            BLOCK(0x8012A978, 8);
            {
                const s32 v = uv_scroll->vertical_step() + UvScroll::step;
                uv_scroll->horizontal_step() = 0;
                uv_scroll->vertical_step() = v;
                if (u8(v) < UvScroll::limit) goto combine;
            }
            BLOCK(0x8012A998, 1);
            uv_scroll->vertical_step() = 0;
        }
        JOIN(0x8012A99C, 1);
    combine:
        JOIN(0x8012A9A0, 7);
        vertical_shifted = uv_scroll->vertical_step() << 8;
        uv_scroll->offset() = offset = vertical_shifted | uv_scroll->horizontal_step();
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int count{v0};

    ROUTINE(0x8012A7CC, 11) {
        frame.open();
        if ((count = model->part_count()) != 0) {
            BLOCK(0x8012A7F8, 24);
            load_matrix(gte_matrix);
            offset = model->part_offset(0);
            if (progress_800BF873) {
                RUN(0x8012A858, 0x8012A8E0, draw_cued_parts());
            } else {
                RUN(0x8012A8E8, 0x8012A954, draw_plain_parts());
            }
            RUN(0x8012A958, 0x8012A9A0, step_scroll());
        }
        JOIN(0x8012A9BC, 8);
        return frame.ret();
    }
}

}  // namespace part_model

Call call_80078240(Ptr<Actor> actor) {
    const s32 dx = actor->x() - ref_position->x();
    const s32 dz = actor->z() - ref_position->z();
    return resident_80078240(dx, actor->y() - ref_position->y(), dz);
}

/// Takes a record that holds a poly block, and the ordering table. The depth-cued drawers take one factor for the
/// whole block: twice what resident_80078240 gives for the position of the actor whose address is in the scratchpad
/// word 0x1F80028C, relative to ref_position. The flag is read between the saves.
Answer draw_model(ModelDrawers drawers) {
    constexpr Frame frame{40, 16, s2, s3, s1, ra, s0};
    constexpr Ref<PolyBlock> record{s1};
    constexpr Int model_factor{s0}, count_word{s1}, entries{s2}, ordering_table{s3}, call_result{v0}, depth_cued{v0};

    ROUTINE(0x8012A9DC, 13) {
        frame.open(3);
        record = a0;
        ordering_table = a1;
        depth_cued = progress_800BF873;
        entries = record->entries();
        frame.save_from(3);
        if (depth_cued) {
            BLOCK(0x8012AA10, 15);
            CALL(call_80078240(scratch_1F80028C), 0x8012AA4C, 13);
            model_factor = call_result << 1;
            set_far_colour(0, 0, 0);
            count_word = record->count_word();
            CALL(drawers.cued.triangles(entries, ordering_table, u16(count_word), model_factor), 0x8012AA80, 5);
            CALL(drawers.cued.quads(past_triangles, ordering_table, u16(count_word >> 16), model_factor), 0x8012AA94,
                 2);
        } else {
            BLOCK(0x8012AA9C, 5);
            count_word = record->count_word();
            CALL(drawers.plain.triangles(entries, ordering_table, u16(count_word)), 0x8012AAB0, 4);
            CALL(drawers.plain.quads(past_triangles, ordering_table, u16(count_word >> 16)), 0x8012AAC0);
        }
        BLOCK(0x8012AAC0, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012A7CC, part_model::draw());
BODY(stage_a, func_8012A9DC, draw_model({plain_drawers, cued_drawers}));
BODY(stage_f, func_8012E1A0, draw_model({{{0x801311D0}, {0x801313A0}}, {{0x8012CDF4}, {0x8012D2B4}}}));
