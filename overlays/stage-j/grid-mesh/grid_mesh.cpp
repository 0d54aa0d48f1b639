// The grid mesh driver: draws the listed polygon groups of the cells in view, each a list of triangles and then quads,
// and steps the texture offsets that their faces use.
#include "game/cell_list.h"
#include "game/draw.h"
#include "overlays/stage-j/grid-mesh/texture_offsets.h"

using namespace grid_cells;

namespace stage_j::grid_mesh {
namespace {

/// Sets the three offsets from the current phase's pair, the scrolled one moved on by the scroll counter.
void take_phase_pair() {
    const s32 phase = texture_anim_state->phase();
    const Cell<u8> u = texture_anim_state->phase_table()[2 * phase],
                   v = texture_anim_state->phase_table()[2 * phase + 1];
    const u8 phase_u = u;
    const u16 counter = texture_anim_state->scroll_counter();
    texture_anim_state->scrolled_u() = phase_u + counter;
    texture_anim_state->u_offset() = u;
    texture_anim_state->v_offset() = v;
}

/// An empty list draws nothing, loads nothing into the GTE and leaves the offsets where they are. Otherwise the scroll
/// counter runs down by one and every fourth call moves on to the next phase; the phase is read back signed, so a
/// phase of 5 wraps to 0 and the pair of phase 0 serves the same call. v0 is left at the upper half of the offsets'
/// addresses after a list, and at the empty count otherwise.
Answer draw_grid_mesh() {
    constexpr Frame frame{40, 16, s4, s3, s2, s1, s0, ra};
    constexpr Ref<GridMeshRecord> mesh{a0};
    constexpr Int count{v0}, cursor{s1}, list_end{s3}, ordering_table{s2}, group_base{s4}, header{s0};
    constexpr Ref<PolygonGroup> group{a0};
    constexpr Routine draw_triangles{0x8010F97C}, draw_quads{0x8010FD74};

    STORES(0x80110250, 0x80110254, 0x80110258, 0x8011025C, 0x80110260, 0x80110264, 0x8011034C, 0x80110358, 0x8011036C,
           0x80110384, 0x80110388, 0x801103B8, 0x801103C4, 0x801103D0);
    ROUTINE(0x8011024C, 11) {
        frame.open();
        count = mesh->count();
        cursor = mesh->entry(0).address;
        if (count != 0) {
            BLOCK(0x80110278, 29);
            list_end = word(cursor) + 2 * count;
            ordering_table = ot_base_ptr;
            group_base = mesh->group_base();
            load_matrix(view_matrix);
            if (u32(cursor) < u32(list_end)) {
                BLOCK(0x801102EC, 1);
                do {
                    JOIN(0x801102F0, 8);
                    {
                        const u16 entry = Cell<u16>{word(cursor)};
                        cursor = word(cursor) + 2;
                        group = group_base + 4 * entry;
                    }
                    header = group->header();
                    CALL(moved(draw_triangles)(group->triangles(), ordering_table, header & 0xFF), 0x80110310, 5);
                    CALL(moved(draw_quads)(v0, ordering_table, u32(header) >> 16 & 0xFF), 0x80110324, 3);
                } while (u32(cursor) < u32(list_end));
                BLOCK(0x80110330, 1);
            }
            JOIN(0x80110334, 10);
            v0 = offsets_page;
            {
                const u16 counter = (texture_anim_state->scroll_counter() - 1) & TextureAnimState::counter_mask;
                const u16 delay = texture_anim_state->delay() - 1;
                texture_anim_state->delay() = delay;
                texture_anim_state->scroll_counter() = counter;
                t0 = s16(delay);
            }
            if (t0 < 0) {
                BLOCK(0x8011035C, 10);
                t0 = s16(texture_anim_state->phase() + 1);
                texture_anim_state->phase() = t0;
                if (t0 >= TextureAnimState::phases) {
                    BLOCK(0x80110384, 1);
                    texture_anim_state->phase() = 0;
                }
                JOIN(0x80110388, 1);
                texture_anim_state->delay() = TextureAnimState::calls_per_phase - 1;
            }
            JOIN(0x8011038C, 18);
            take_phase_pair();
        }
        BLOCK(0x801103D4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::grid_mesh

BODY(stage_j, func_8011024C, grid_mesh::draw_grid_mesh());
