// Draws lists of faces that fade into the far colour as a whole, by their average depth. The drawers take the first
// face, the ordering table and the count, and return the address past the last face. They have no frame and leave the
// argument registers alone.
#include "game/draw.h"
#include "game/stage-b/zones.h"

namespace {

using namespace stage_b_zones;

/// A bit of a face's flags: the packet gets the source colours undimmed. Any flag at all sorts the face by one corner
/// instead of the average depth.
constexpr u32 undimmed_colours = 0x04;

/// The depth-cue bias, taken off 4 x OTZ.
constexpr s32 stage_b_cue_bias = 0x200, stage_z_cue_bias = 0x40;

enum Shading { skipped, colours_cued, colours_undimmed };

constexpr Int ordering_table{a1}, depth{v0}, factor{v0};

/// Sets the depth-cue `factor` from the average in `depth`: 0 to 4096.
Answer measure_factor(s32 cue_bias) {
    SECTION(0) {
        factor = 4 * depth - cue_bias;
        if (factor <= 0) {
            BLOCK(0x00, 1);
            factor = 0;
        }
        JOIN(0x04, 3);
        if (factor >= fixed_one) {
            BLOCK(0x10, 1);
            factor = fixed_one;
        }
        return done();
    }
}

void load_colours(u32 first, u32 second, u32 third) {
    gte::set(gte::RGB0, first);
    gte::set(gte::RGBC, first);
    gte::set(gte::RGB1, second);
    gte::set(gte::RGB2, third);
}

/// Both words are read before either is stored.
template <class Face, class P>
void copy_first_textures(Ref<Face> face, Ref<P> packet) {
    const u32 first = face->texture0();
    const u32 second = face->texture1();
    packet->vertex(0)->texture() = first;
    packet->vertex(1)->texture() = second;
}

Answer is_hidden(Int flags) {
    constexpr Int byte_207{v0};

    SECTION(0) {
        BLOCK(0x00, 3);
        if (flags & skipped_in_zones) {
            BLOCK(0x0C, 6);
            byte_207 = at<s8>(scratch_1F800207.address);
            IF (byte_207 >= first_skipping_zone, AND(0x24, 3, byte_207 <= last_skipping_zone)) return done(true);
        }
        BLOCK(0x30, 3);
        if (!(flags & hidden_by_hide_word)) return done(false);
        BLOCK(0x3C, 5);
        return done(at<u8>(scratch_1F80009C.address) != 0);
    }
}

/// Links the packet by the depth that the caller has chosen, or by the average for a face without flags.
template <class P>
Answer link_by_depth(Cursor<P> packet, bool by_corner) {
    constexpr Int slot{v0};

    SECTION(0) {
        if (!by_corner) {
            BLOCK(0x00, 2);
            gte::get(gte::OTZ, depth);
        }
        JOIN(0x08, 7);
        slot = compress_depth(depth);
        IF (slot < last_slot, AND(0x24, 2, slot > slot_4)) {
            BLOCK(0x2C, 7);
            emit_slot_first(packet, ordering_slot(ordering_table, slot));
        }
        return done();
    }
}

/// The loop that all four drawers share, by offsets from their entry. `draw_face` holds the blocks up to `next_face`.
template <Address next_face, class Face, class P, class DrawFace>
Answer draw_list(Cursor<Face> face, Cursor<P> packet, DrawFace draw_face) {
    constexpr Address publish = next_face + 0x0C, finish = next_face + 0x14;
    constexpr Int count{a2}, remaining{t1};

    ROUTINE(0x00, 2) {
        face = a0;
        if (count != 0) {
            BLOCK(0x08, 5);
            remaining = count;
            packet = prim_buffer_ptr;
            t3 = colour_and_top;
            do {
                JOIN(0x1C, 20);
                RUN(0x6C, next_face - 4, draw_face());
                JOIN(next_face, 3);
                ++face;
            } while (--remaining != 0);
            BLOCK(publish, 2);
            prim_buffer_ptr = packet;
        }
        JOIN(finish, 2);
        return ret(face);
    }
}

namespace triangles {

constexpr Cursor<TriSourceRecord> face{t0};
constexpr Cursor<TrianglePacket> packet{t2};
constexpr Int packed{v1}, flags{v1};

/// Which comes first of a face's words: the third texture, which stage B stores before it loads the corners, or the
/// five corner words in the order they lie, as stage Z reads them, taking that texture from the last of them.
enum WordOrder { texture_first, corners_in_order };

/// Stage Z's loads: the last word is read once, for the third depth and the third texture.
void load_corners_in_order() {
    constexpr Int z0_z1{v0}, z2_uv2{v1};
    gte::load(gte::VXY0, face->xy0());
    z0_z1 = face->z0_z1();
    gte::load(gte::VXY1, face->xy1());
    gte::set(gte::VZ0, z0_z1);
    gte::load(gte::VXY2, face->xy2());
    z0_z1 = u32(z0_z1) >> 16;
    z2_uv2 = face->z2_uv2();
    gte::set(gte::VZ1, z0_z1);
    gte::set(gte::VZ2, z2_uv2);
    z2_uv2 = u32(z2_uv2) >> 16;
    packet->vertex(2)->texture() = z2_uv2;
}

/// Fills the packet but for its tag, and answers a Shading.
Answer fill_packet(s32 cue_bias, WordOrder order) {
    constexpr Int colour{t4}, xy0{t5}, xy1{t6}, xy2{t7};

    SECTION(0x8013F484) {
        if (order == texture_first) {
            packet->vertex(2)->texture() = face->z2_uv2() >> 16;
            load_vertices(face);
        } else {
            load_corners_in_order();
        }
        gte::run(gte::RTPT);
        packed = face->packed();
        colour = face->colour0();
        copy_first_textures(face, packet);
        if (projection_failed()) return done(skipped);

        BLOCK(0x8013F484, 13);
        gte::run(gte::NCLIP);
        load_colours(colour, high_nibble_colour(packed, colour_and_top), low_nibble_colour(packed, colour_and_top));
        if (faces_away()) return done(skipped);

        BLOCK(0x8013F4B8, 10);
        gte::get(gte::SXY0, xy0);
        gte::get(gte::SXY1, xy1);
        gte::get(gte::SXY2, xy2);
        RUN(0x8013F4E0, 0x8013F514, section::words_touch_screen(xy0, xy1, xy2));
        if (!passed()) return done(skipped);

        BLOCK(0x8013F51C, 10);
        store_points(packet);
        gte::run(gte::AVSZ3);
        if (gte::get(gte::OTZ, depth) <= 0) return done(skipped);

        BLOCK(0x8013F544, 4);
        RUN(0x8013F554, 0x8013F564, measure_factor(cue_bias));
        JOIN(0x8013F568, 12);
        gte::set(gte::IR0, factor);
        depth_cue_three(packet);
        flags = face_flags(packed);
        if (!(flags & undimmed_colours)) return done(colours_cued);

        BLOCK(0x8013F598, 10);
        const u32 others = face->packed();
        packet->vertex(0)->colour() = face->colour0();
        packet->vertex(1)->colour() = high_nibble_colour(others, colour_and_top);
        packet->vertex(2)->colour() = low_nibble_colour(others, colour_and_top);
        return done(colours_undimmed);
    }
}

Answer sort_packet() {
    SECTION(0x8013F610) {
        JOIN(0x8013F610, 2);
        if (flags != 0) RUN(0x8013F618, 0x8013F674, section::triangle_vertex_depth(flags, depth, t5, t6));
        RUN(0x8013F680, 0x8013F6AC, link_by_depth(packet, flags != 0));
        return done();
    }
}

Answer draw_unless_hidden() {
    SECTION(0x8013F484) {
        RUN(0x8013F484, 0x8013F598, fill_packet(stage_b_cue_bias, texture_first));
        if (verdict() == skipped) return done();
        if (verdict() == colours_cued) {
            RUN(0x8013F5C0, 0x8013F5FC, is_hidden(flags));
            if (passed()) return done();
        }
        RUN(0x8013F610, 0x8013F6AC, sort_packet());
        return done();
    }
}

Answer draw_without_hide_tests() {
    SECTION(0x8013ACFC) {
        RUN(0x8013ACFC, 0x8013AE10, fill_packet(stage_z_cue_bias, corners_in_order));
        if (verdict() != skipped) RUN(0x8013AE38, 0x8013AED4, sort_packet());
        return done();
    }
}

}  // namespace triangles

namespace quads {

constexpr Cursor<QuadSourceRecord> face{t0};
constexpr Cursor<QuadPacket> packet{t2};
constexpr Int packed_front{t4}, packed{t5}, flags{t5}, colour_3{t7}, corner_3_z{v1};

/// The first three corners, word by word as they lie; the fourth corner's z is kept for its own projection.
void load_first_corners() {
    gte::load(gte::VXY0, face->xy0());
    const u32 z0_z1 = face->z0_z1();
    gte::set(gte::VZ0, z0_z1);
    gte::set(gte::VZ1, z0_z1 >> 16);
    gte::load(gte::VXY1, face->xy1());
    gte::load(gte::VXY2, face->xy2());
    const u32 z2_z3 = face->z2_z3();
    gte::set(gte::VZ2, z2_z3);
    corner_3_z = z2_z3 >> 16;
}

void load_fourth_corner() {
    gte::load(gte::VXY0, face->xy3());
    gte::set(gte::VZ0, corner_3_z);
}

/// The x mark and the y mark: none of the first three corners is inside in x, or in y.
enum Mark { x_mark = 1, y_mark = 2 };
constexpr Int marks{t9};

Answer set_marks() {
    constexpr Int xy0{t6}, xy1{t7}, xy2{t8};

    SECTION(0x8013F7A4) {
        gte::get(gte::SXY0, xy0);
        gte::get(gte::SXY1, xy1);
        gte::get(gte::SXY2, xy2);
        marks = screen_height << 16;
        IF (!word_passes_y_test(xy0), AND(0x8013F7A4, 2, !word_passes_y_test(xy1)),
            AND(0x8013F7AC, 2, !word_passes_y_test(xy2))) {
            BLOCK(0x8013F7B4, 1);
            marks |= y_mark;
        }
        JOIN(0x8013F7B8, 7);
        IF (!word_passes_x_test(xy0), AND(0x8013F7D4, 2, !word_passes_x_test(xy1)),
            AND(0x8013F7DC, 2, !word_passes_x_test(xy2))) {
            BLOCK(0x8013F7E4, 1);
            marks |= x_mark;
        }
        return done();
    }
}

/// Stores the four points; false when the quad is not to be drawn.
Answer project() {
    constexpr Int xy3{v0};

    SECTION(0x8013F750) {
        load_first_corners();
        gte::run(gte::RTPT);
        packed_front = face->packed_front();
        packed = face->packed();
        copy_first_textures(face, packet);
        if (projection_failed()) return done(false);

        BLOCK(0x8013F750, 7);
        gte::run(gte::NCLIP);
        if (faces_away()) return done(false);

        BLOCK(0x8013F76C, 14);
        load_fourth_corner();
        store_points(packet);
        RUN(0x8013F7A4, 0x8013F7E4, set_marks());
        JOIN(0x8013F7E8, 20);
        gte::run(gte::RTPS);
        load_colours(high_nibble_colour(packed_front, colour_and_top), low_nibble_colour(packed_front, colour_and_top),
                     high_nibble_colour(packed, colour_and_top));
        colour_3 = low_nibble_colour(packed, colour_and_top);
        copy_last_uvs(face, packet);
        if (projection_failed()) return done(false);

        BLOCK(0x8013F838, 6);
        gte::get(gte::SXY2, xy3);
        store_point(packet->vertex(3)->point());
        IF (!word_passes_y_test(xy3), AND(0x8013F850, 1, marks & y_mark)) return done(false);
        JOIN(0x8013F854, 1);
        JOIN(0x8013F858, 4);
        IF (!word_passes_x_test(xy3), AND(0x8013F868, 2, marks & x_mark)) return done(false);
        return done(true);
    }
}

/// Fills the packet but for its tag, and answers a Shading. There is no OTZ test for a quad.
Answer fill_packet(s32 cue_bias) {
    SECTION(0x8013F750) {
        RUN(0x8013F750, 0x8013F868, project());
        if (!passed()) return done(skipped);

        BLOCK(0x8013F870, 9);
        gte::run(gte::AVSZ4_ALT);
        gte::get(gte::OTZ, depth);
        RUN(0x8013F894, 0x8013F8A4, measure_factor(cue_bias));
        JOIN(0x8013F8A8, 19);
        gte::set(gte::IR0, factor);
        depth_cue_three(packet);
        depth_cue(packet->vertex(3)->colour(), colour_3);
        flags = face_flags(packed);
        if (!(flags & undimmed_colours)) return done(colours_cued);

        BLOCK(0x8013F8F4, 14);
        const u32 front = face->packed_front(), back = face->packed();
        packet->vertex(0)->colour() = high_nibble_colour(front, colour_and_top);
        packet->vertex(1)->colour() = low_nibble_colour(front, colour_and_top);
        packet->vertex(2)->colour() = high_nibble_colour(back, colour_and_top);
        packet->vertex(3)->colour() = low_nibble_colour(back, colour_and_top);
        return done(colours_undimmed);
    }
}

Answer sort_packet() {
    SECTION(0x8013F97C) {
        JOIN(0x8013F97C, 2);
        if (flags != 0) RUN(0x8013F984, 0x8013FA04, section::quad_vertex_depth(flags, depth, t4, t6, t7));
        RUN(0x8013FA10, 0x8013FA3C, link_by_depth(packet, flags != 0));
        return done();
    }
}

Answer draw_unless_hidden() {
    SECTION(0x8013F750) {
        RUN(0x8013F750, 0x8013F8F4, fill_packet(stage_b_cue_bias));
        if (verdict() == skipped) return done();
        if (verdict() == colours_cued) {
            RUN(0x8013F92C, 0x8013F968, is_hidden(flags));
            if (passed()) return done();
        }
        RUN(0x8013F97C, 0x8013FA3C, sort_packet());
        return done();
    }
}

Answer draw_without_hide_tests() {
    SECTION(0x8013AF78) {
        RUN(0x8013AF78, 0x8013B11C, fill_packet(stage_z_cue_bias));
        if (verdict() != skipped) RUN(0x8013B154, 0x8013B214, sort_packet());
        return done();
    }
}

}  // namespace quads

}  // namespace

BODY(stage_b, func_8013F418, draw_list<0x2B0>(triangles::face, triangles::packet, triangles::draw_unless_hidden));
BODY(stage_b, func_8013F6E4, draw_list<0x374>(quads::face, quads::packet, quads::draw_unless_hidden));
BODY(stage_z, func_8013AC90, draw_list<0x260>(triangles::face, triangles::packet, triangles::draw_without_hide_tests));
BODY(stage_z, func_8013AF0C, draw_list<0x324>(quads::face, quads::packet, quads::draw_without_hide_tests));
