// Draws the hanging strip: a short base quad, then a column of segments 80 units tall along its
// length, optionally swaying sideways by a sine curve. While the reference position lies inside a segment, the strip
// writes a coupling value into the main actor.
#include "game/resident.h"
#include "overlays/stage-e/hanging-strip/hanging_strip.h"

namespace stage_e_hanging_strip {
namespace {

constexpr Routine colour_quad{0x80128864};
// project_and_draw (stage E): "the overlay's quad renderer"
constexpr Routine project_and_draw{0x80133F38};  // (quad, four vertices, depth bias): 0 once drawn

// The vertices start 0x34 bytes after the packet, so the packet has room for 52 bytes and no more.
// Every quad reuses both, so a field that one quad changes stays changed until it is written
// again.
constexpr Address quad_address = 0x1F800000, vertices_address = 0x1F800034;
constexpr Ptr<QuadPacket> quad{quad_address};
constexpr Array<ShortVector> vertex{vertices_address};

constexpr u8 mode_a_command = 0x3C, mode_b_command = 0x3D;
constexpr s16 segment_height = 80, base_height = 50, base_z = 20;
constexpr u8 base_v_span = 10;
/// Variants from this one draw every mode A quad with the same bias.
constexpr u8 fixed_bias_from = 11;
constexpr s32 fixed_bias = 32;
constexpr s32 mode_b_variant_1_bias = 16, mode_b_variant_4_bias = 92;
constexpr s32 k_shift = 11;  // k1 = ((i + 1) << 11) / (n + 1), k0 = (i << 11) / (n + 1)

constexpr Ref<HangingStrip> strip{s3};
constexpr Ref<StripAnchor> anchor{s4};
// bias, A and db are the same register, s0. db is computed from A and replaces it, and db must be
// used up before colour_quad's answer becomes the bias.
constexpr Int i{s2}, n{fp}, n_plus_1{s6}, r{s7}, bias{s0}, A{s0}, db{s0};
constexpr Int dividend{v1}, k{a0}, sine{v0};
constexpr Local<s32> h{0x10}, minus_h{0x14}, minus_h_copy{0x18};

void set_edge_heights(s32 upper, s32 lower) {
    vertex[0]->y() = s16(upper);
    vertex[1]->y() = s16(upper);
    vertex[2]->y() = s16(lower);
    vertex[3]->y() = s16(lower);
}

// Subtracting moves the quad along the column, away from the strip's low end. The u16 read lets
// the difference wrap modulo 65536 before it is stored as s16.
void raise_edges(s32 by) {
    for (int k = 0; k < 4; ++k) vertex[k]->y() = s16(u16(vertex[k]->y()) - by);
}

void take_texture_coordinates() {
    for (int k = 0; k < 4; ++k) quad->vertex(k)->uv() = strip->texture_coordinates(k);
}

s32 height_of(s32 y) { return s16(u16(anchor->low_height()) + y); }

// Mode A starts at y = length and climbs toward smaller y, working out colour, sway and coupling
// afresh for each segment. Mode B does none of these and draws plain segments centred on the
// origin.
Answer draw_strip() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x80128B08, 43) {
        frame.open();
        strip = a0;
        r = 0;
        s1 = vertices_address;
        s5 = quad_address;
        h = strip->strip_width();
        // The halving drops an odd unit: a width of 33 gives x from -16 to 16. These x values stay
        // in use in mode B and while the sway amplitude is zero.
        h = strip->strip_width() / 2;
        anchor = strip->anchor_record();
        minus_h = -h;
        vertex[0]->x() = s16(minus_h);
        vertex[1]->x() = s16(h);
        vertex[2]->x() = s16(minus_h);
        vertex[3]->x() = s16(h);
        n = divide_unsigned_by<segment_height>(anchor->length()) & 0xFFFF;
        if (strip->strip_mode() == mode_b) goto mode_b_strip;

        BLOCK(0x80128BB4, 43);
        quad->command() = mode_a_command;
        quad->vertex(1)->page() = strip->texture_page();
        quad->vertex(0)->palette() = strip->colour_lookup();
        // The base quad continues the strip past its low end, so its upper edge takes the texture
        // coordinates of a segment's lower edge.
        quad->vertex(0)->uv() = strip->texture_coordinates(2);
        quad->vertex(1)->uv() = strip->texture_coordinates(3);
        quad->vertex(2)->u() = quad->vertex(0)->u();
        quad->vertex(3)->u() = quad->vertex(1)->u();
        quad->vertex(2)->v() = u8(quad->vertex(0)->v() + base_v_span);
        quad->vertex(3)->v() = u8(quad->vertex(1)->v() + base_v_span);
        {
            const u16 length = anchor->length();
            set_edge_heights(length, length + base_height);
            vertex[0]->z() = 0;
            vertex[1]->z() = 0;
            vertex[2]->z() = base_z;
            vertex[3]->z() = base_z;
        }
        CALL(colour_quad(strip, height_of(anchor->length()), quad), 0x80128C60, 5);
        bias = v0;
        if (strip->variant() < fixed_bias_from) goto draw_base;
        BLOCK(0x80128C74, 1);
        bias = fixed_bias;
    draw_base:
        JOIN(0x80128C78, 6);
        CALL(project_and_draw(quad, vertex[0], s16(bias)), 0x80128C90, 34);
        // The base quad left its own coordinates and a slanted z behind. Both are put back here,
        // once, because the loop does not write them.
        take_texture_coordinates();
        vertex[2]->z() = 0;
        vertex[3]->z() = 0;
        {
            const u16 length = anchor->length();
            set_edge_heights(u16(length - segment_height), length);
        }
        i = 0;
        minus_h_copy = minus_h;
        n_plus_1 = n + 1;

    next_segment:
        JOIN(0x80128D18, 3);
        // Without sway there is no db, so a zero amplitude skips the coupling too.
        if (strip->sway_amplitude() == 0) goto skip_coupling;
        BLOCK(0x80128D24, 4);
        JOIN(0x80128D34, 3);
        CALL(resident_sin(strip->sway_phase()), 0x80128D40, 5);
        // The upper edge uses step i + 1 and the lower edge step i, so neighbouring segments meet
        // at the same x. With n = 4, segment 0 gets k = 409 and 0, segment 1 gets 819 and 409. The
        // divisor n + 1 is at least 1.
        dividend = (i + 1) << k_shift;
        RUN(0x80128D54, 0x80128D6C, checked_divide(dividend, n_plus_1));
        JOIN(0x80128D70, 7);
        k = quotient();
        A = mul(sine, strip->sway_amplitude()) >> 12;
        CALL(resident_sin(k), 0x80128D8C, 4);
        dividend = i << k_shift;
        RUN(0x80128D9C, 0x80128DB4, checked_divide(dividend, n_plus_1));
        JOIN(0x80128DB8, 14);
        k = quotient();
        {
            // sine is v0, so it must be used before the next call replaces it with the lower
            // edge's value.
            const s32 dt = mul(s16(A), sine) >> 12;
            vertex[0]->x() = s16(minus_h_copy + dt);
            vertex[1]->x() = s16(h + dt);
        }
        CALL(resident_sin(k), 0x80128DF0, 14);
        db = mul(s16(A), sine) >> 12;
        vertex[2]->x() = s16(minus_h_copy + db);
        vertex[3]->x() = s16(h + db);
        if (strip->coupling_enable() == 0) goto skip_coupling;
        BLOCK(0x80128E28, 9);
        // The upper edge counts as inside and the lower edge does not, so a position on a shared
        // edge belongs to one segment. With anchor height 1000 and edges 320 and 400, 1320 is
        // inside and 1400 is not.
        if (vertex[0]->y() + anchor->height() > ref_position->y()) goto skip_coupling;
        BLOCK(0x80128E4C, 6);
        if (ref_position->y() >= vertex[2]->y() + anchor->height()) goto skip_coupling;
        BLOCK(0x80128E64, 6);
        if (!(main_actor->byte_147() & 1)) goto coupling_bit_0_clear;
        BLOCK(0x80128E7C, 6);
        // The two cases mirror each other and add up to base 82: bases 130 and 260 with db = 12
        // give 142 and 118.
        main_actor->half_152() = s16(strip->coupling_base_80() + db);
        goto colour;
    coupling_bit_0_clear:
        BLOCK(0x80128E94, 5);
        main_actor->half_152() = s16(strip->coupling_base_82() - (strip->coupling_base_80() + db));
    skip_coupling:
        JOIN(0x80128EA8, 1);
    colour:
        JOIN(0x80128EAC, 7);
        CALL(colour_quad(strip, height_of(u16(vertex[0]->y())), quad), 0x80128EC8, 5);
        bias = v0;
        if (strip->variant() < fixed_bias_from) goto draw_segment;
        BLOCK(0x80128EDC, 1);
        bias = fixed_bias;
    draw_segment:
        JOIN(0x80128EE0, 5);
        CALL(project_and_draw(quad, vertex[0], s16(bias)), 0x80128EF4, 3);
        r = v0;
        if (r == 0) goto drawn;
        BLOCK(0x80128F00, 12);
        // A segment that was not drawn also steps over the next one. i rises here and again at
        // counted, matching the two steps of height; otherwise the sway would no longer fit the
        // edges.
        i += 1;
        raise_edges(2 * segment_height);
        goto counted;
    drawn:
        BLOCK(0x80128F30, 10);
        raise_edges(segment_height);
    counted:
        JOIN(0x80128F58, 6);
        i += 1;
        // i may reach n + 2: with length 400, n is 5 and the last segment, i = 7, spans y -240 to
        // -160.
        if (i <= n + 2) goto next_segment;
        BLOCK(0x80128F70, 2);
        // If the last segment was drawn, the edges have already moved up, and one more quad goes
        // there with that segment's x values and bias.
        if (r != 0) goto finish;
        BLOCK(0x80128F78, 4);
        CALL(project_and_draw(quad, vertex[0], s16(bias)), 0x80128F88, 2);
        goto finish;

    mode_b_strip:
        BLOCK(0x80128F90, 4);
        bias = mode_b_variant_1_bias;
        if (strip->variant() == 1) goto mode_b_quads;
        BLOCK(0x80128FA0, 3);
        bias = 0;
        if (strip->variant() != 4) goto mode_b_quads;
        BLOCK(0x80128FAC, 1);
        bias = mode_b_variant_4_bias;
    mode_b_quads:
        JOIN(0x80128FB0, 43);
        quad->command() = mode_b_command;
        quad->vertex(1)->page() = strip->texture_page();
        quad->vertex(0)->palette() = strip->colour_lookup();
        take_texture_coordinates();
        for (int k = 0; k < 4; ++k) vertex[k]->z() = 0;
        {
            // Length 320 gives n = 4 and a first quad from y 80 to 160; three steps later the last
            // spans -160 to -80.
            const s32 top = (anchor->length() >> 1) - segment_height;
            vertex[0]->y() = s16(top);
            vertex[1]->y() = s16(top);
            vertex[2]->y() = s16(vertex[0]->y() + segment_height);
            vertex[3]->y() = s16(vertex[1]->y() + segment_height);
        }
        i = 0;
        // The loop tests at its end, so a length under 80 has to leave here or one quad would
        // still be drawn.
        if (n == 0) goto finish;
    next_mode_b:
        BLOCK(0x8012905C, 5);
        CALL(project_and_draw(quad, vertex[0], s16(bias)), 0x80129070, 2);
        if (v0 == 0) goto mode_b_drawn;
        BLOCK(0x80129078, 12);
        i += 1;
        raise_edges(2 * segment_height);
        goto mode_b_counted;
    mode_b_drawn:
        BLOCK(0x801290A8, 10);
        raise_edges(segment_height);
    mode_b_counted:
        JOIN(0x801290D0, 5);
        i += 1;
        if (i < n) goto next_mode_b;

    finish:
        BLOCK(0x801290E4, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_hanging_strip

BODY(stage_e, func_80128B08, stage_e_hanging_strip::draw_strip());
