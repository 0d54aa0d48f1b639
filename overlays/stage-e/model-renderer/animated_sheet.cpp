// The animated textured sheet: each of its points moves on a circle around its own base point while its y swings, and
// its quads go into the last ordering-table slot with two texture-window packets, one of them at the texture-scroll
// offsets.
#include <array>

#include "overlays/stage-e/model-renderer/face_steps.h"

namespace stage_e_renderer {
namespace {

/// The centre of a point's circle.
struct BasePoint : Record {
    static constexpr u32 size = 4;
    FIELD(s16, x, 0)
    FIELD(s16, z, 2)
};

/// The point indices of a quad's corners, and its corner bits: a set bit gives that corner the colour 0x808080.
struct SheetFace : Record {
    static constexpr u32 size = 5;
    Cell<u8> point(int corner) const { return cell_at<u8>(corner); }
    FIELD(u8, corner_bits, 4)
};
inline constexpr u32 corner_bit_of[] = {0x08, 0x04, 0x02, 0x01};  // corners 0 to 3

constexpr int point_count = 59, face_count = 44;
constexpr Cell<u16> sheet_scroll_v{0x80138ABC};
constexpr Array<BasePoint> sheet_base_points{0x801388F4};
constexpr Table<s16> sheet_angles{0x80139014};
constexpr Array<ShortVector> sheet_vertices{0x80139094};
constexpr Array<SheetFace> sheet_faces{0x801389E0};

constexpr s32 window_side = 64, texture_span = 63, v_mask = 63;
constexpr s32 swing_centre_y = -2000, turn_step = 16;
constexpr u32 sheet_clut = 0x3073, sheet_page = 0x000C;
constexpr u32 quad_command = 0x3C;

constexpr Int prim_page{t2}, page_80140000_v0{v0}, page_80140000_v1{v1}, first_packet{t0}, old_v{a3}, scroll_u{t1};

// The texture window's rectangle, in the drawing's frame.
constexpr Local<s16> rect_x{16}, rect_y{18}, rect_w{20}, rect_h{22};

/// The window command of the rectangle, whose halves are read as the command word is laid out: y, x, h, w.
u32 rect_window() {
    const s32 y = rect_y;
    const s32 x = rect_x;
    const s32 h = rect_h;
    const s32 w = rect_w;
    return window_command(x, y, w, h);
}

/// Loads what the sheet's drawing finds in registers.
Answer animated_sheet() {
    ROUTINE(0x801311FC, 6) {
        prim_page = prim_buffer_page;
        page_80140000_v0 = 0x80140000;
        page_80140000_v1 = 0x80140000;
        first_packet = prim_buffer_ptr;
        old_v = sheet_scroll_v;
        scroll_u = s16(scroll_step_u);
        return fall_through(0x80131214);
    }
}

Answer draw_sheet() {
    constexpr Frame frame{80, 40, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Local<u32> texture_word_12{24}, texture_word_24{28}, texture_word_36{32};
    constexpr Int next_packet{s5}, last_slot_address{s6}, texture_word_48{s4}, index{s0}, angle{s1}, c1{s2}, s{s3};
    constexpr Int scroll_v{s7}, window_u{v0}, window_v{v1};
    constexpr Ref<TexWindowPacket> window{s5};
    constexpr Ref<QuadPacket> quad{s5};
    constexpr Cursor<SheetFace> face{fp};

    ROUTINE(0x80131214, 76) {
        frame.open();
        rect_x = 0;
        rect_y = 0;
        rect_w = 0;
        rect_h = 0;
        scroll_v = (old_v + 1) & v_mask;
        sheet_scroll_v = scroll_v;
        last_slot_address = word(ordering_slot(last_slot).address);
        next_packet = first_packet;

        window->length() = TexWindowPacket::size / 4 - 1;
        window->zero_word() = 0;
        window->window() = rect_window();
        texture_word_12 = sheet_clut << 16 | scroll_u | scroll_v << 8;
        texture_word_24 = scroll_v << 8 | sheet_page << 16 | (scroll_u + texture_span);
        texture_word_36 = scroll_u | (scroll_v + texture_span) << 8;
        texture_word_48 = (scroll_v + texture_span) << 8 | (scroll_u + texture_span);
        emit_as<TexWindowPacket>(next_packet, Table<u32>{word(last_slot_address)}[0]);
        prim_buffer_ptr = next_packet;

        // Each point circles its base point and swings about the swing centre; odd points turn one way, even the other.
        index = 0;
        do {
            JOIN(0x80131344, 3);
            angle = sheet_angles[index];
            CALL(resident_cos(angle), 0x80131350, 3);
            c1 = v0;
            CALL(resident_sin(angle), 0x8013135C, 3);
            s = v0;
            CALL(resident_cos(angle >> 2), 0x80131368, 10);
            sheet_vertices[index]->x() = sheet_base_points[index]->x() + (c1 >> 4);
            sheet_vertices[index]->y() = (v0 >> 6) + swing_centre_y;
            sheet_vertices[index]->z() = sheet_base_points[index]->z() + (s >> 4);
            if (index & 1) {
                BLOCK(0x80131390, 3);
                CALL(resident_rand(), 0x8013139C, 4);
                sheet_angles[index] = angle + turn_step + (v0 >> 10);
                goto next_point;
            }
            BLOCK(0x801313AC, 3);
            CALL(resident_rand(), 0x801313B8, 4);
            sheet_angles[index] = angle - turn_step - (v0 >> 10);
        next_point:
            JOIN(0x801313C8, 5);
            index = index + 1;
        } while (index < point_count);

        BLOCK(0x801313DC, 2);
        face = sheet_faces.address;
        index = 0;
        do {
            JOIN(0x801313E4, 40);
            {
                // The four point numbers are read before any point goes to the coprocessor.
                std::array<u32, 4> points{};
                for (int corner = 0; corner < 4; ++corner) points[corner] = face->point(corner);
                for (int corner = 0; corner < 3; ++corner) load_point(sheet_vertices[points[corner]], corner);
                quad->vertex(0)->texture() = texture_word_12;
                gte::run(gte::RTPT);
                quad->vertex(1)->texture() = texture_word_24;
                store_points(quad);
                load_point(sheet_vertices[points[3]]);
            }
            quad->vertex(2)->texture() = texture_word_36;
            gte::run(gte::RTPS);
            quad->vertex(3)->texture() = texture_word_48;
            store_point(quad->vertex(3)->point());
            if (!touches_screen(quad)) goto next_face;

            BLOCK(0x80131484, 95);
            for (int corner = 3; corner > 0; --corner)
                quad->vertex(corner)->colour() = face->corner_bits() & corner_bit_of[corner] ? gpu::neutral_colour : 0;
            quad->vertex(0)->colour() =
                gpu::command(quad_command, face->corner_bits() & corner_bit_of[0] ? gpu::neutral_colour : 0);
            emit_as<QuadPacket>(next_packet, Table<u32>{word(last_slot_address)}[0]);
        next_face:
            JOIN(0x80131600, 4);
            ++face;
            index = index + 1;
        } while (index < face_count);

        BLOCK(0x80131610, 38);
        window_u = scroll_step_u;  // both read before the rectangle and the buffer pointer are stored
        window_v = scroll_step_v;
        rect_w = window_side;
        rect_h = window_side;
        prim_buffer_ptr = next_packet;
        rect_x = window_u;
        rect_y = window_v;
        window->length() = TexWindowPacket::size / 4 - 1;
        window->zero_word() = 0;
        window->window() = rect_window();
        link_packet(Ptr<TexWindowPacket>{word(next_packet)}, Table<u32>{word(last_slot_address)}[0]);
        v0 = word(next_packet) + TexWindowPacket::size;
        frame.close();
        prim_buffer_ptr = v0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_e_renderer

BODY(stage_e, func_801311FC, stage_e_renderer::animated_sheet());
BODY(stage_e, func_80131214, stage_e_renderer::draw_sheet());
