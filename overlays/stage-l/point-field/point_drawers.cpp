// Two drawers that turn points in space into screen sprites: a fixed field of eight points, and a row of three
// textured quads across an actor.
#include "game/draw.h"
#include "game/effects.h"
#include "game/resident.h"
#include "game/services.h"

namespace stage_l::point_drawers {
namespace {

// ---- the point field ----

/// Eight points kept in the overlay's data. The fourth halfword of each is written, but nothing here reads it: the GTE
/// takes only the low half of the z word.
struct FieldPoint : ShortVector {
    FIELD(u16, w, 6)
};
constexpr Array<FieldPoint> point_field{0x80126F4C};
constexpr s32 field_point_count = 8;
/// Nonzero asks for the points to be made again; the drawer clears it once it has.
constexpr Cell<u32> point_field_regen{0x8011CE60};

/// The same seed on every call, so every regeneration gives the same points.
constexpr u32 field_seed = 0x00FEDCB7;
constexpr s32 field_y_base = 2000;
/// The sprite arguments, in the overlay's data: an address for a0 and the word before it for a1, the same for every
/// point.
constexpr Address field_sprite_address = 0x8011B8EC;
constexpr Cell<u32> field_sprite_word{0x8011B8E8};
constexpr s32 field_ot_index = 2046, field_scale_shift = 4;

constexpr Int point_index{s0}, generator{s2};
constexpr Cursor<FieldPoint> field_entry{s1};

s32 next_number() { return effects::draw_number(generator) >> 15; }

void make_field_point() {
    const s32 x = next_number() & 0x7FFF;
    const s32 z = next_number() & 0x7FFF;
    const s32 y = (next_number() & 0x7FF) + field_y_base;
    const s32 w = effects::draw_number(generator) >> 14;
    field_entry->x() = x;
    field_entry->y() = y;
    field_entry->z() = z;
    field_entry->w() = w;
}

/// Stages the projected point for the sprite routine: ordering-table index 2046, extra word 0, both scales MAC0 << 4.
void stage_field_sprite() {
    store_point(screen_position);
    gte::store(gte::MAC0, screen_scale_word);
    screen_ot_index = field_ot_index;
    screen_extra_word = 0;
    const s32 scale = screen_scale_word << field_scale_shift;
    screen_scale_word = scale;
    screen_second_scale_word = scale;
}

/// No argument, no result.
Answer draw_point_field() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x80111E14, 18) {
        frame.open();
        generator = field_seed;
        if (point_field_regen == 0) goto project;

        BLOCK(0x80111E5C, 3);
        point_index = 0;
        field_entry = point_field[0];
        do {
            BLOCK(0x80111E68, 36);
            make_field_point();
            ++field_entry;
            point_index = point_index + 1;
        } while (s32(point_index) < field_point_count);
        BLOCK(0x80111EF8, 2);
        point_field_regen = 0;

    project:
        JOIN(0x80111F00, 3);
        CALL(resident_800329E0(6), 0x80111F0C, 3);
        point_index = 0;
        field_entry = point_field[0];
        do {
            JOIN(0x80111F18, 12);
            project_point(field_entry.get());
            if (projection_failed(screen_ot_index)) goto next_point;
            BLOCK(0x80111F48, 5);
            gte::store(gte::SZ3, screen_ot_index);
            if (screen_ot_index <= 0) goto next_point;
            BLOCK(0x80111F5C, 15);
            stage_field_sprite();
            CALL(resident_80027A4C(field_sprite_address, field_sprite_word), 0x80111F98);
        next_point:
            BLOCK(0x80111F98, 4);
            point_index = point_index + 1;
            ++field_entry;
        } while (s32(point_index) < field_point_count);

        BLOCK(0x80111FA8, 12);
        return frame.ret();
    }
}

// ---- the quad row ----

/// The actor that the row is drawn across.
struct RowActor : Actor {
    FIELD(s16, column_select, 0x5A)  // picks the texture column: the column's u is (9 × this >> 12) × 16
    FIELD(s16, height_factor, 0x84)
};

constexpr s32 row_points = 3, row_spacing_shift = 7;  // 128 apart, from the offset -192
constexpr s32 row_projection_argument = -30, row_call_800329E0_a0 = 1;
constexpr u32 row_colour = gpu::grey(0xA0), row_command = 0x3E;
constexpr u16 row_colour_lookup = 0x34F3, row_texture_page = 0x002A;
constexpr s32 row_v_0 = 0xD0, row_v_2 = 0xFE, row_u_0 = 1, row_u_1 = 14;  // by corner: 0 and 2, 1 and 3 alike

constexpr Ref<RowActor> actor{s0};
constexpr Cursor<QuadPacket> packet{s1};
constexpr Int column_u{s2}, offset_x{s3}, offset_z{s4}, points_done{s5};
constexpr LocalRecord<ShortVector> row_point{48};
constexpr Local<s32> cosine{56}, sine{64};

s32 column_base(s16 select) { return ((9 * s32(select)) >> 12) << 4; }

/// The first point of the row lies at the offset -192 along the line of its heading's sine and cosine.
void start_row() {
    offset_x = -((3 * s32(sine)) << 6);
    offset_z = -((3 * s32(cosine)) << 6);
}

void place_row_point() {
    const u16 x = actor->x();
    row_point->x() = x + (s32(offset_x) >> 12);
    row_point->y() = u16(actor->y());
    const u16 z = actor->z();
    row_point->z() = z + (s32(offset_z) >> 12);
    load_point(row_point);
}

void set_corner(Ptr<TexturedVertex> corner, s32 x, s32 y, s32 u, s32 v) {
    corner->colour() = row_colour;
    corner->point()->x() = x;
    corner->point()->y() = y;
    corner->u() = u;
    corner->v() = v;
}

/// One quad from the scale S: W = (80 × S) >> 16, H = (5 × ((h × S) >> 16)) >> 2 with h the actor's height factor;
/// corners 0 and 1 at SY − H, corners 2 and 3 at SY.
void build_row_quad() {
    const s32 scale = screen_scale_word;
    const s32 w = (((scale << 2) + scale) << 4) >> 16;
    const s32 height_factor = actor->height_factor();
    const s32 height = (5 * (mul(height_factor, scale) >> 16)) >> 2;
    screen_second_scale_word = scale;

    const s32 sx = screen_position->x();
    const s32 sy = screen_position->y();
    const s32 x_0 = sx + w + 1, x_1 = sx - w - 1, y_0 = sy - height;
    const s32 u = column_u;
    Ptr<QuadPacket> quad = packet.get();
    set_corner(quad->vertex(0), x_0, y_0, u + row_u_0, row_v_0);
    quad->command() = row_command;  // after the colour word, which it shares
    quad->vertex(0)->palette() = row_colour_lookup;
    set_corner(quad->vertex(1), x_1, y_0, u + row_u_1, row_v_0);
    quad->vertex(1)->page() = row_texture_page;
    set_corner(quad->vertex(2), x_0, sy, u + row_u_0, row_v_2);
    set_corner(quad->vertex(3), x_1, sy, u + row_u_1, row_v_2);
    emit(packet, ordering_slot(screen_ot_index));
}

void step_along_row() {
    offset_x = offset_x + (s32(sine) << row_spacing_shift);
    offset_z = offset_z + (s32(cosine) << row_spacing_shift);
}

/// a0: the actor. Appends up to three quads to the primitive buffer.
Answer draw_quad_row() {
    constexpr Frame frame{112, 72, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x80111FD8, 31) {
        frame.open();
        actor = a0;
        packet = prim_buffer_ptr;
        column_u = column_base(actor->column_select());
        effects::clear_far_colour();
        screen_extra_word = 0;
        CALL(resident_800329E0(row_call_800329E0_a0), 0x80112054, 5);
        CALL(resident_cos(actor->heading()), 0x80112068, 4);
        cosine = v0;
        CALL(resident_sin(actor->heading()), 0x80112078, 11);
        sine = v0;
        start_row();
        points_done = 0;
        do {
            JOIN(0x801120A4, 16);
            place_row_point();
            CALL(resident_800317CC(row_projection_argument), 0x801120E4, 3);
            if (v0 != 0) goto next_point;
            BLOCK(0x801120F0, 172);
            build_row_quad();
        next_point:
            BLOCK(0x801123A0, 10);
            step_along_row();
            points_done = points_done + 1;
        } while (s32(points_done) < row_points);

        BLOCK(0x801123C8, 14);
        prim_buffer_ptr = packet;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::point_drawers

BODY(stage_l, func_80111E14, stage_l::point_drawers::draw_point_field());
BODY(stage_l, func_80111FD8, stage_l::point_drawers::draw_quad_row());
