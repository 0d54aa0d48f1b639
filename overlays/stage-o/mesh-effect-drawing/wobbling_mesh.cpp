// The wobbling mesh: a square of 7 by 7 textured, semi-transparent quads around the mesh effect's projected point,
// whose grid points wobble by angles that every drawing stirs at random, followed by the glow ribbon through the
// effect's trail. The picture is one 64 by 64 cell of a 4 by 4 atlas, chosen by the effect's animation counter.
#include "game/effects.h"
#include "game/stage-o/mesh_effect.h"
#include "game/stage-o/routines.h"

namespace stage_o::mesh_effect_drawing {
namespace {

using namespace effects;

/// The grid points' angles (4096 to the turn). A row holds eight points but starts seven entries after the one
/// before, so each row's last point is the next row's first. Only the first 49 are stirred.
constexpr s32 stirred_angles = 49, stir_base = 68, stir_shift = 9;

constexpr s32 mesh_side = 7, first_line = -3, line_after_last = 4;
constexpr s32 grid_step = 16, grid_centring = 8, texture_cell = 64;
constexpr s32 value_4096 = 4096, grey_shift = 5;
constexpr u16 quad_clut = 0x3FFE, quad_texture_page = 0x002E;
constexpr u32 mesh_quad = gpu::shaded_quad | gpu::textured | gpu::translucent;

constexpr Routine draw_glow_ribbon{0x80111964};

constexpr Ref<MeshEffectRecord> self{s7};
/// Q + 49: fp addresses the packet through negative offsets.
constexpr Int packet_plus_49{fp};
/// The grey level B.
constexpr Int B{a3}, random{v0};
// The x offsets of the quad's four corners; the angles of three corners give way to their y offsets once their
// sines are taken.
constexpr Int x_00{s3}, x_01{s4}, x_10{s5}, x_11{s6};
constexpr Int angle_00{s0}, angle_10{s1}, angle_01{s2};
constexpr Int y_00{s0}, y_10{s1}, y_01{s2};

constexpr Cell<s32> quad_slot = point_depth_word;
/// The scale S that the projection leaves, which the drawing replaces by S'.
constexpr Cell<s32> scale = drawing_word_84;

// Frame words. The loop counter is the stirring's entry, then the column i of the mesh (-3 to 3); row is the row j.
constexpr Local<u32> next_packet{0x30}, U{0x34}, V{0x38};
constexpr Local<s32> loop_counter{0x3C}, row{0x40}, angle_11{0x44};
constexpr Local<s32> sixteen_i{0x48}, two_i{0x4C};
constexpr Local<s32> sixty_four_j_plus_4{0x50}, sixty_four_j_plus_3{0x54};
constexpr Local<s32> two_j_plus{0x58}, sixteen_j_plus{0x5C}, two_j_minus{0x60};
constexpr Local<s32> lower_right_offset{0x64}, lower_offset{0x68}, right_offset{0x6C}, own_offset{0x70};
constexpr Local<s32> sixty_four_i_plus_4{0x74}, sixty_four_i_plus_3{0x78};
constexpr Local<s32> two_i_plus{0x7C}, sixteen_i_plus{0x80};
constexpr Local<s32> quad_grey{0x88};

/// An offset from the mesh centre before scaling: ((factor × trig) >> 12) - 8 plus the grid line's place.
s32 wobble(s32 factor, s32 trig, Local<s32> line, s32 line_shift = 0) {
    const s32 product = s32(mul(factor, trig)) >> 12;
    return product - grid_centring + line + line_shift;
}

void stir(s32 change) {
    const s32 entry = loop_counter;
    mesh_angle_table[entry] += change;
}

void start_columns() {
    loop_counter = first_line;
    sixty_four_i_plus_4 = texture_cell;
    sixty_four_i_plus_3 = 0;
    two_i_plus = 2 * first_line + 1;
    sixteen_i_plus = grid_step * first_line + grid_step;
}

void step_column() {
    loop_counter += 1;
    sixty_four_i_plus_4 += texture_cell;
    sixty_four_i_plus_3 += texture_cell;
    two_i_plus += 2;
    sixteen_i_plus += grid_step;
}

void start_rows() {
    row = first_line;
    sixty_four_j_plus_4 = texture_cell;
    sixty_four_j_plus_3 = 0;
    two_j_plus = 2 * first_line + 1;
    sixteen_j_plus = grid_step * first_line + grid_step;
    two_j_minus = 2 * first_line - 1;
    lower_right_offset = mesh_side * first_line + 32;
    lower_offset = mesh_side * first_line + 31;
    right_offset = mesh_side * first_line + 25;
    own_offset = mesh_side * first_line + 24;
    sixteen_i = grid_step * loop_counter;
    two_i = 2 * loop_counter;
    packet_plus_49 = next_packet + 49;
}

/// The next row, which is past the last at 4.
s32 step_row() {
    row += 1;
    sixty_four_j_plus_4 += texture_cell;
    sixty_four_j_plus_3 += texture_cell;
    two_j_plus += 2;
    two_j_minus += 2;
    sixteen_j_plus += grid_step;
    lower_right_offset += mesh_side;
    lower_offset += mesh_side;
    right_offset += mesh_side;
    own_offset += mesh_side;
    return row;
}

Cell<s32> grid_angle(Local<s32> offset) {
    const s32 i = loop_counter;
    return mesh_angle_table[i + offset];
}

s32 scaled(s32 offset, s32 S) { return s32(mul(offset, S)) >> 16; }

/// Everything after the last sine, whose result is y_11: the corners, the texture, the shade and the link.
void build_quad(s32 y_11) {
    const Ptr<QuadPacket> quad{word(packet_plus_49) - 49};
    {
        const s32 S = scale;
        const s32 cx = u16(mesh_centre->x());  // read unsigned
        quad->vertex(0)->point()->x() = cx + scaled(x_00, S);
        quad->vertex(1)->point()->x() = cx + scaled(x_10, S);
        quad->vertex(2)->point()->x() = cx + scaled(x_01, S);
        quad->vertex(3)->point()->x() = cx + scaled(x_11, S);
    }
    const s32 S = scale;
    const s32 cy = u16(mesh_centre->y());
    quad->vertex(0)->point()->y() = cy + scaled(y_00, S);
    quad->vertex(1)->point()->y() = cy + scaled(y_10, S);
    quad->vertex(2)->point()->y() = cy + scaled(y_01, S);

    const s32 u_i = divide_by<mesh_side>(sixty_four_i_plus_3);
    const s32 u_i1 = divide_by<mesh_side>(sixty_four_i_plus_4) - 1;
    const s32 v_j = divide_by<mesh_side>(sixty_four_j_plus_3);
    const s32 v_j1 = divide_by<mesh_side>(sixty_four_j_plus_4) - 1;
    quad->vertex(0)->u() = u_i;
    quad->vertex(2)->u() = u_i;
    quad->vertex(1)->u() = u_i1;
    quad->vertex(3)->u() = u_i1;
    quad->vertex(0)->v() = v_j;
    quad->vertex(1)->v() = v_j;
    quad->vertex(2)->v() = v_j1;
    quad->vertex(3)->v() = v_j1;
    quad->vertex(3)->point()->y() = cy + scaled(y_11, S);

    B = quad_grey;
    for (int i = 0; i < QuadPacket::vertices; ++i) {
        quad->vertex(i)->red() = B;
        quad->vertex(i)->green() = B;
        quad->vertex(i)->blue() = B;
    }
    quad->vertex(1)->page() = quad_texture_page;
    quad->vertex(0)->palette() = quad_clut;
    quad->command() = mesh_quad;

    const u32 u_offset = U, v_offset = V;
    for (int i = 0; i < QuadPacket::vertices; ++i) {
        quad->vertex(i)->u() = quad->vertex(i)->u() + u_offset;
        quad->vertex(i)->v() = quad->vertex(i)->v() + v_offset;
    }

    link_packet(quad, ordering_slot(quad_slot));
    next_packet = next_packet + QuadPacket::size;
    packet_plus_49 = packet_plus_49 + QuadPacket::size;
}

/// a0: the mesh effect. a1 to a3 reach the first call as they came.
Answer draw_wobbling_mesh() {
    constexpr Frame frame{0xB8, 0x90, s0, s2, ra, fp, s7, s6, s5, s4, s3, s1};

    ROUTINE(0x80111E1C, 28) {
        frame.open();
        self = a0;
        next_packet = prim_buffer_ptr;
        {
            const s32 c = s16(self->animation_counter()) >> 1;
            U = (c & 3) << 6;
            V = (c & 0xC) << 4;
        }
        CALL(resident_800329E0(6), 0x80111E8C, 8);
        load_point(trail_vertex_table[0]);
        CALL(resident_800317CC(self->half_32()), 0x80111EAC, 2);
        if (v0 != 0) goto leave;

        BLOCK(0x80111EB4, 20);
        clear_far_colour();
        {
            const s32 S = scale;
            const s32 S_prime = s32(mul(self->size(), S)) >> 8;
            loop_counter = 0;
            drawing_word_90 = self->fade();
            drawing_word_88 = S_prime;
            scale = S_prime;
        }
        // Odd entries gain 68 plus the random value shifted right by 9, even ones lose as much.
        do {
            JOIN(0x80111F04, 5);
            if ((loop_counter & 1) == 0) goto even_entry;
            BLOCK(0x80111F18, 2);
            CALL(resident_rand(), 0x80111F20, 5);
            stir(stir_base + (s32(random) >> stir_shift));
            goto stirred;
        even_entry:
            BLOCK(0x80111F34, 2);
            CALL(resident_rand(), 0x80111F3C, 4);
            stir(-(stir_base + (s32(random) >> stir_shift)));
        stirred:
            JOIN(0x80111F4C, 7);
        } while ((loop_counter += 1) < stirred_angles);

        BLOCK(0x80111F68, 13);
        start_columns();
        B = (value_4096 - self->fade()) >> grey_shift;
        do {
            JOIN(0x80111F9C, 27);
            start_rows();
            do {
                JOIN(0x80112008, 34);
                quad_grey = B;
                angle_00 = grid_angle(own_offset);
                angle_10 = grid_angle(right_offset);
                angle_01 = grid_angle(lower_offset);
                angle_11 = grid_angle(lower_right_offset);
                CALL(resident_cos(angle_00), 0x80112090, 11);
                x_00 = wobble(two_i - 1, v0, sixteen_i);
                CALL(resident_cos(angle_01), 0x801120BC, 8);
                x_01 = wobble(two_i - 1, v0, sixteen_i);
                CALL(resident_cos(angle_10), 0x801120DC, 10);
                x_10 = wobble(two_i_plus, v0, sixteen_i_plus);
                CALL(resident_cos(angle_11), 0x80112104, 10);
                x_11 = wobble(two_i_plus, v0, sixteen_i_plus);
                CALL(resident_sin(angle_00), 0x8011212C, 11);
                y_00 = wobble(two_j_minus, v0, sixteen_j_plus, -grid_step);
                CALL(resident_sin(angle_10), 0x80112158, 9);
                y_10 = wobble(two_j_minus, v0, sixteen_j_plus, -grid_step);
                CALL(resident_sin(angle_01), 0x8011217C, 10);
                y_01 = wobble(two_j_plus, v0, sixteen_j_plus);
                CALL(resident_sin(angle_11), 0x801121A4, 217);
                build_quad(wobble(two_j_plus, v0, sixteen_j_plus));
            } while (step_row() < line_after_last);
            BLOCK(0x80112508, 17);
            step_column();
        } while (loop_counter < line_after_last);

        BLOCK(0x8011254C, 11);
        prim_buffer_ptr = next_packet;
        CALL(draw_glow_ribbon(trail_vertex_table[0], trail_length, trail_colour_table[0].address,
                              trail_width_table[0].address),
             0x80112578);
    leave:
        BLOCK(0x80112578, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::mesh_effect_drawing

BODY(stage_o, func_80111E1C, stage_o::mesh_effect_drawing::draw_wobbling_mesh());
