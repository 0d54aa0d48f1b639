// Draws the stage's model for this frame: sets up the render state, then hands every part's triangles and quads to
// one renderer pair, chosen by the progress_flags byte 0x800BF873 and bit 1 of the halfword 0x800BFE56.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/model-renderer/face_steps.h"

namespace stage_e_renderer {
namespace {

/// The record that the dispatcher is given: its parts' offsets are in words from the polygon data.
struct StageModel : Record {
    FIELD(u8, part_count, 6)
    FIELD(u32, polygon_data, 12)
    Cell<u16> part_offset(int i) const { return cell_at<u16>(16 + 2 * i); }
};
constexpr u32 part_offsets_at = 16;

/// A part starts with its triangle count in the low half and its quad count in the high, then its faces.
constexpr u32 part_faces_at = 4;

constexpr Routine uncued_triangles{0x80130838}, uncued_quads{0x80130D9C};
constexpr Routine cued_triangles{0x8012F8D8}, cued_quads{0x8013000C};
constexpr Routine animated_sheet{0x801311FC};

/// The sheet is drawn only while the progress_flags byte 0x800BF871 is below 15.
constexpr u8 last_sheet_value = 14;
/// The far colour of the third pair: a dark red.
constexpr s32 far_red = 1280;

constexpr s32 wave_phase_step = 32, scroll_step = 64, scroll_period = 3, scroll_u_wrap = 256, scroll_v_mask = 0x7F;
/// No fixed shading factor: the first pair works out each corner's own from the reference position.
constexpr s32 own_factors = 0;

/// polygon_hide_word is 1 once progress_800BF916 has reached 2.
constexpr u8 faces_hidden_from = 2;

Answer draw_model() {
    constexpr Frame frame{40, 16, s4, ra, s3, s2, s1, s0};
    constexpr Ref<StageModel> model{s4};
    constexpr Int header{s0}, offset{s1}, offsets_end{s3}, ordering_table{s2}, polygon_data{s4}, r1{s0}, work{v1};

    ROUTINE(0x80132358, 10) {
        frame.open();
        model = a0;
        if (model->part_count() == 0) goto finish;

        BLOCK(0x80132380, 14);
        polygon_hide_word = progress_800BF916 < faces_hidden_from ? 0 : 1;
        CALL(resident_rand(), 0x801323B8, 7);
        wave_phase = u16(wave_phase) + wave_phase_step + (v0 >> 12);
        CALL(resident_rand(), 0x801323D4, 2);
        r1 = v0;
        CALL(resident_rand(), 0x801323DC, 42);
        flicker_seed = r1 << 16 | v0;
        load_matrix(model_view_matrix);
        offset = word(model) + part_offsets_at;
        offsets_end = word(offset) + 2 * model->part_count();
        ordering_table = ot_base_ptr;
        polygon_data = model->polygon_data();

        if (progress_800BF873 != 0) {
            BLOCK(0x80132484, 3);
            set_far_colour(0, 0, 0);
            do {
                JOIN(0x80132490, 9);
                a0 = word(polygon_data) + 4 * Table<u16>{word(offset)}[0];
                header = Table<u32>{word(a0)}[0];
                CALL(reference_triangles(word(a0) + part_faces_at, ordering_table, header & 0xFFFF, own_factors),
                     0x801324B4, 5);
                CALL(reference_quads(v0, ordering_table, u32(header) >> 16, own_factors), 0x801324C8, 3);
                offset = word(offset) + 2;
            } while (offset != offsets_end);
            BLOCK(0x801324D4, 2);
            goto finish;
        }

        BLOCK(0x801324DC, 8);
        work = u16(scroll_countdown) - 1;
        scroll_countdown = work;
        if (s16(word(work)) <= 0) {
            BLOCK(0x801324FC, 8);
            work = u16(scroll_step_u) + scroll_step;
            scroll_step_u = work;
            if (s16(word(work)) < scroll_u_wrap) {
                BLOCK(0x8013251C, 3);
                scroll_countdown = scroll_period;
                goto choose_pair;
            }
            BLOCK(0x80132528, 8);
            scroll_step_u = 0;
            scroll_step_v = (u16(scroll_step_v) + scroll_step) & scroll_v_mask;
            scroll_countdown = scroll_period;
        }
    choose_pair:
        // A second entry starts here, and finds v0 and the saved registers as this path leaves them.
        v0 = progress_page;
        JOIN(0x80132548, 4);
        if (progress_800BFE56 & progress_800BFE56_bit_02) {
            BLOCK(0x80132558, 12);
            do {
                JOIN(0x80132588, 8);
                a0 = word(polygon_data) + 4 * Table<u16>{word(offset)}[0];
                header = Table<u32>{word(a0)}[0];
                CALL(uncued_triangles(word(a0) + part_faces_at, ordering_table, header & 0xFFFF), 0x801325A8, 4);
                CALL(uncued_quads(v0, ordering_table, u32(header) >> 16), 0x801325B8, 3);
                offset = word(offset) + 2;
            } while (offset != offsets_end);
            BLOCK(0x801325C4, 2);
            goto finish;
        }

        BLOCK(0x801325CC, 18);
        set_far_colour(far_red, 0, 0);
        do {
            JOIN(0x80132614, 8);
            a0 = word(polygon_data) + 4 * Table<u16>{word(offset)}[0];
            header = Table<u32>{word(a0)}[0];
            CALL(cued_triangles(word(a0) + part_faces_at, ordering_table, header & 0xFFFF), 0x80132634, 4);
            CALL(cued_quads(v0, ordering_table, u32(header) >> 16), 0x80132644, 3);
            offset = word(offset) + 2;
        } while (offset != offsets_end);
        BLOCK(0x80132650, 4);
        if (progress_800BF871 <= last_sheet_value) {
            BLOCK(0x80132660, 4);
            a1 = ordering_table;
            CALL(animated_sheet(), 0x80132670);
        }
    finish:
        BLOCK(0x80132670, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_renderer

BODY(stage_e, func_80132358, stage_e_renderer::draw_model());
