// The model drawer with scrolling textures: its triangle and quad drawers, and the driver that draws a model's parts
// between texture-window packets and then moves the windows and the scroll offsets on.
//
// The drawers build the packets of the mesh drawers. Two bits of a face's flag byte pick the vertex that sorts it
// (1 the farthest, 2 the nearest, 0 and 3 the average), and two more mark a scrolling texture: its u and v are shifted
// by one of two offsets and the face goes into the slot that one of the two windows brackets.
#include "game/draw.h"
#include "game/mode.h"
#include "game/transform.h"

namespace stage_h::polygon_drawers {
namespace {

/// In a face's flag byte. Set A wins where both are set.
constexpr u32 scrolls_by_a = 4, scrolls_by_b = 8;

/// A scrolled face is moved into its window's slot, once its own depth has passed.
constexpr s32 window_a_slot = 2043, window_b_slot = 2045;

/// One set of tex_scroll_state: where its window lies, and the offsets added to the u and v of the faces it frames.
struct TexScrollSet : Record {
    FIELD(u16, window_x, 0)  // 0, 64 or 128
    FIELD(u16, window_y, 2)
    FIELD(u16, u_offset, 6)  // 0 to 63; the drawers add its low byte
    FIELD(u8, u_offset_low, 6)
    FIELD(u16, v_offset, 8)
    FIELD(u8, v_offset_low, 8)
};
constexpr Ptr<TexScrollSet> scroll_a{0x80120928}, scroll_b{0x80120932};

constexpr s32 window_side = 64, window_wrap = 192, offset_mask = 63;
constexpr s32 scroll_a_u_step = 2, scroll_b_u_step = 1;

constexpr Int remaining{a2}, packed{t2}, staged{t3};
constexpr Int flags{s0}, mode{s1}, ordering_table{s2};

/// Three screen points: the x test through the wide-screen hook and the y test, each passed by any vertex. The first y
/// test leaves its answer in v0, where the flow controller's fixed entry into the triangle drawer finds it. The first
/// vertex's x is tested in the caller's block. Blocks of 5; last at 0x50.
Answer touches_screen(Ref<TrianglePacket> packet) {
    SECTION(0) {
        IF (!passes_x_test(packet->vertex(0)->point()), AND(0x00, 5, !passes_x_test(packet->vertex(1)->point())),
            AND(0x14, 5, !passes_x_test(packet->vertex(2)->point())))
            return done(false);
        BLOCK(0x28, 5);
        v0 = passes_y_test(packet->vertex(0)->point());
        ENTRY(0x34, 2);
        if (v0 != 0) return done(true);
        IF (AT(0x3C, 5, passes_y_test(packet->vertex(1)->point())),
            OR(0x50, 5, passes_y_test(packet->vertex(2)->point())))
            return done(true);
        return done(false);
    }
}

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t0};
constexpr Cursor<TrianglePacket> triangle_packet{t1};

/// A face that fails a test is dropped before its texture is shifted, so a scrolled face whose own depth is out of
/// range is dropped too.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;
    constexpr Int slot{v0};

    SECTION(0x80114B1C) {
        project_face(triangle, packet, staged, packed);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80114B1C, 8);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_only);
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80114B3C, 8);
        store_points(packet);
        RUN(0x80114B5C, 0x80114BAC, touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80114BC0, 9);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        flags = flags_byte_of(packed);
        mode = depth_mode(flags);
        IF (mode == by_farthest, OR(0x80114BE4, 2, mode == by_nearest)) {
            RUN(0x80114BF4, 0x80114C9C, section::extreme_of_three(mode, poly_depth_word));
        } else {
            BLOCK(0x80114BEC, 2);
            BLOCK(0x80114CA4, 2);
            store_average_depth(gte::AVSZ3, poly_depth_word);
        }
        RUN(0x80114CAC, 0x80114CDC, section::depth_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80114CEC, 6);
        packet->vertex(2)->uv() = triangle->uv2();
        if (flags & scrolls_by_a) {
            BLOCK(0x80114D04, 32);
            scroll_texture(packet, scroll_a->u_offset_low(), scroll_a->v_offset_low());
            slot = window_a_slot;
        } else {
            BLOCK(0x80114D84, 3);
            if (!(flags & scrolls_by_b)) goto link;
            BLOCK(0x80114D90, 31);
            scroll_texture(packet, scroll_b->u_offset_low(), scroll_b->v_offset_low());
            slot = window_b_slot;
        }
        JOIN(0x80114E0C, 1);
        poly_depth_word = slot;
    link:
        JOIN(0x80114E10, 11);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++triangle_packet;
        return done();
    }
}

Answer draw_scrolling_triangles() {
    constexpr Frame frame{40, 24, s0, s1, s2};

    ROUTINE(0x80114A5C, 14) {
        frame.open();
        ordering_table = a1;
        triangle = a0;
        triangle_packet = prim_buffer_ptr;
        if (remaining != 0) {
            BLOCK(0x80114A94, 8);
            do {
                JOIN(0x80114AB4, 26);
                RUN(0x80114B1C, 0x80114E10, draw_triangle());
                JOIN(0x80114E3C, 5);
                ++triangle;
                remaining = remaining - 1;
            } while (remaining != 0);
        }
        BLOCK(0x80114E50, 8);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = triangle_packet;
        return ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t0};
constexpr Cursor<QuadPacket> quad_packet{t1};

/// Unlike the mesh drawer's, a quad of every depth mode is linked.
Answer draw_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int slot{v0};

    SECTION(0x80114F30) {
        project_face(quad, packet, staged, packed);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80114F30, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80114F54, 23);
        store_points(packet);
        project_last_vertex(quad, packet, staged, packed);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80114FB0, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x80114FC8, 0x80115040, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80115054, 4);
        flags = flags_byte_of(packed);
        mode = depth_mode(flags);
        IF (mode == by_farthest, OR(0x80115064, 2, mode == by_nearest)) {
            RUN(0x80115074, 0x80115138, section::extreme_of_four(mode, poly_depth_word));
        } else {
            BLOCK(0x8011506C, 2);
            BLOCK(0x80115140, 2);
            store_average_depth(gte::AVSZ4, poly_depth_word);
        }
        RUN(0x80115148, 0x80115178, section::depth_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80115188, 8);
        copy_last_uvs(quad, packet);
        if (flags & scrolls_by_a) {
            BLOCK(0x801151A8, 42);
            scroll_texture(packet, scroll_a->u_offset_low(), scroll_a->v_offset_low());
            slot = window_a_slot;
        } else {
            BLOCK(0x80115250, 3);
            if (!(flags & scrolls_by_b)) goto link;
            BLOCK(0x8011525C, 41);
            scroll_texture(packet, scroll_b->u_offset_low(), scroll_b->v_offset_low());
            slot = window_b_slot;
        }
        JOIN(0x80115300, 1);
        poly_depth_word = slot;
    link:
        JOIN(0x80115304, 11);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++quad_packet;
        return done();
    }
}

Answer draw_scrolling_quads() {
    constexpr Frame frame{48, 32, s0, s1, s2};

    ROUTINE(0x80114E70, 14) {
        frame.open();
        ordering_table = a1;
        quad = a0;
        quad_packet = prim_buffer_ptr;
        if (remaining != 0) {
            BLOCK(0x80114EA8, 8);
            do {
                JOIN(0x80114EC8, 26);
                RUN(0x80114F30, 0x80115304, draw_quad());
                JOIN(0x80115330, 5);
                ++quad;
                remaining = remaining - 1;
            } while (remaining != 0);
        }
        BLOCK(0x80115344, 8);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = quad_packet;
        return ret(quad);
    }
}

// ---- the model ----

/// The model descriptor: a model of parts, each a header word and its faces; its other fields are not read here.
struct ModelDescriptor : Record {
    FIELD(u8, part_count, 6)
    FIELD(u32, part_data, 12)
    TABLE(u16, part_positions, 16)  // in words from part_data
};

/// Byte 0 counts the part's triangles and byte 2 its quads; its tri_records follow from +4 and its quad_records follow
/// them.
struct ModelPart : Record {
    FIELD(u32, header, 0)
    NESTED(TriangleRecord, tri_records, 4)
};

constexpr LocalRecord<VramRect> window_rect{16};

/// Writes the rectangle to the frame, builds the window packet for it at `next` and links it into `slot`.
void link_window_packet(Int next, s32 x, s32 y, s32 width, s32 height, Cell<u32> slot) {
    const Ptr<TexWindowPacket> packet{word(next)};
    set_vram_rect(window_rect.get(), x, y, width, height);
    packet->length() = TexWindowPacket::size / 4 - 1;
    packet->zero_word() = 0;
    const s32 rect_x = window_rect->x(), rect_y = window_rect->y();
    const s32 rect_width = window_rect->width(), rect_height = window_rect->height();
    packet->window() = window_command(rect_x, rect_y, rect_width, rect_height);
    emit_as<TexWindowPacket>(next, slot);
}

/// Both windows are switched off behind the faces that they frame: the window packets are linked into the two slots
/// before and after the parts, and a slot draws what was linked last first.
Answer draw_scrolling_model() {
    constexpr Frame frame{48, 24, ra, s0, s1, s2, s3, s4};
    constexpr Ref<ModelDescriptor> model{s0};
    constexpr Int position{s1}, positions_end{s2}, table{s3}, header{s4}, next{v1}, old{t0}, stepped{t1};
    constexpr Ref<ModelPart> part{a0};
    constexpr Routine draw_scrolling_triangles{0x80114A5C}, draw_scrolling_quads{0x80114E70};

    ROUTINE(0x80115364, 12) {
        frame.open();
        model = a0;
        if (model->part_count() != 0) {
            BLOCK(0x80115394, 101);
            table = ot_base_ptr;
            next = prim_buffer_ptr;
            link_window_packet(next, 0, 0, 0, 0, ordering_slot(table, window_a_slot));
            link_window_packet(next, 0, 0, 0, 0, ordering_slot(table, window_b_slot));
            prim_buffer_ptr = next;
            load_matrix(gte_transform);
            position = model->part_positions()[0].address;
            positions_end = word(position) + 2 * model->part_count();
            if (word(position) < word(positions_end)) {
                BLOCK(0x80115528, 1);
                do {
                    JOIN(0x8011552C, 8);
                    {
                        const u32 index = Cell<u16>{word(position)};
                        part = model->part_data() + 4 * index;
                    }
                    header = part->header();
                    CALL(moved(draw_scrolling_triangles)(part->tri_records(), table, header & 0xFF), 0x8011554C, 5);
                    CALL(moved(draw_scrolling_quads)(v0, table, header >> 16 & 0xFF), 0x80115560, 3);
                    position = word(position) + 2;
                } while (word(position) < word(positions_end));
                BLOCK(0x8011556C, 1);
            }
            JOIN(0x80115570, 88);
            next = prim_buffer_ptr;
            {
                const u16 a_x = scroll_a->window_x(), a_y = scroll_a->window_y();
                link_window_packet(next, a_x, a_y, window_side, window_side, ordering_slot(table, window_a_slot));
                const u16 b_x = scroll_b->window_x(), b_y = scroll_b->window_y();
                link_window_packet(next, b_x, b_y, window_side, window_side, ordering_slot(table, window_b_slot));
            }
            prim_buffer_ptr = next;

            // Scroll A: its window x steps by 64, and its y the same way when x wraps; its u offset moves back by 2.
            BLOCK(0x801156D0, 9);
            old = scroll_a->window_x();
            stepped = old + window_side;
            scroll_a->window_x() = stepped;
            if (s16(stepped) >= window_wrap) {
                BLOCK(0x801156F4, 2);
                scroll_a->window_x() = old - 2 * window_side;
                JOIN(0x801156FC, 1);
                old = scroll_a->window_y();
                JOIN(0x80115700, 12);
                stepped = old + window_side;
                scroll_a->window_y() = stepped;
                if (s16(stepped) >= window_wrap) scroll_a->window_y() = old - 2 * window_side;
            }
            JOIN(0x80115730, 10);
            scroll_a->u_offset() = (scroll_a->u_offset() - scroll_a_u_step) & offset_mask;
            scroll_a->v_offset() = scroll_a->v_offset() & offset_mask;

            // Scroll B advances the same way only while bit 0 of 0x1F80017C is set, its u offset by 1.
            if (scratch_1F80017C & 1) {
                BLOCK(0x80115758, 10);
                scroll_b->u_offset() = (scroll_b->u_offset() - scroll_b_u_step) & offset_mask;
                scroll_b->v_offset() = scroll_b->v_offset() & offset_mask;
                old = scroll_b->window_x();
                stepped = old + window_side;
                scroll_b->window_x() = stepped;
                if (s16(stepped) >= window_wrap) {
                    BLOCK(0x80115780, 2);
                    scroll_b->window_x() = old - 2 * window_side;
                    JOIN(0x80115788, 1);
                    old = scroll_b->window_y();
                    JOIN(0x8011578C, 8);
                    stepped = old + window_side;
                    scroll_b->window_y() = stepped;
                    if (s16(stepped) >= window_wrap) scroll_b->window_y() = old - 2 * window_side;
                }
            }
        }
        BLOCK(0x801157AC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::polygon_drawers

BODY(stage_h, func_80114A5C, polygon_drawers::draw_scrolling_triangles());
BODY(stage_h, func_80114E70, polygon_drawers::draw_scrolling_quads());
BODY(stage_h, func_80115364, polygon_drawers::draw_scrolling_model());
