// An object drawn as a packed quad model in two layers of four copies, then a fixed model and a facing model chosen
// by its bytes; and the renderer of the packed quad list.
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

/// The depth-cue factor that the renderer loads into IR0 for every quad.
constexpr Cell<s32> depth_cue_factor = drawing_word_90;

/// A textured quad whose coordinates are signed bytes, in units of 256.
struct PackedQuadRecord : Record {
    static constexpr u32 size = 36;
    static constexpr u32 texture_bits = 0x007FFFFF, semi_transparent = 0x40000000;  // in `control`

    FIELD(u32, texture0, 0)
    FIELD(s32, control, 4)  // bits 0-22: vertex 1's texture u and v, and the texture-page half; <= 0 on the last quad
    FIELD(s32, uv2_uv3, 8)
    TABLE(u32, colour, 12)  // vertex k's colour in bytes 0-2, its z in byte 3
    Cell<u8> x(int vertex) const { return cell_at<u8>(28 + vertex / 2 * 4 + vertex % 2); }
    Cell<u8> y(int vertex) const { return cell_at<u8>(30 + vertex / 2 * 4 + vertex % 2); }
    Cell<u8> z(int vertex) const { return cell_at<u8>(15 + 4 * vertex); }
};

namespace renderer {

constexpr Cursor<PackedQuadRecord> quad{t3, t1, 24};
constexpr Cursor<QuadPacket> packet{t2, t0, 40};
constexpr Int v_shift{a1}, depth_bias{a2}, u_shift{a3}, control{t5};

constexpr LocalArray<ShortVector> vertices{0};
constexpr Local<s32> projection_flags{32}, depth{36};

void unpack_vertex(int i) {
    vertices[i]->x() = quad->x(i) << 8;
    vertices[i]->y() = quad->y(i) << 8;
    vertices[i]->z() = quad->z(i) << 8;
}

void finish_texture() {
    packet->vertex(2)->texture() = quad->uv2_uv3();
    packet->vertex(3)->texture() = quad->uv2_uv3() >> 16;
    // The vertices go in the order 1, 0, 3, 2.
    for (int i = 0; i < QuadPacket::vertices; ++i) packet->vertex(i ^ 1)->u() += u_shift;
    for (int i = 0; i < QuadPacket::vertices; ++i) packet->vertex(i ^ 1)->v() += v_shift;
}

void fade_first_colours() {
    gte::set(gte::IR0, depth_cue_factor);
    for (int i = 0; i < 3; ++i) gte::load(gte::Data(gte::RGB0 + i), quad->colour(i));
    gte::load(gte::RGBC, quad->colour(2));
    depth_cue_three(packet);
}

void fade_last_colour() {
    gte::load(gte::RGBC, quad->colour(3));
    gte::run(gte::DPCS);
    gte::store(gte::RGB2, packet->vertex(3)->colour());
}

Answer draw_quad() {
    constexpr Int biased_depth{v0}, command{v0};

    SECTION(0x80117348) {
        JOIN(0x80117348, 65);
        control = quad->control();
        for (int i = 0; i < 3; ++i) unpack_vertex(i);
        for (int i = 0; i < 3; ++i) load_point(vertices[i], i);
        unpack_vertex(3);
        gte::run(gte::RTPT);
        if (projection_failed(projection_flags.cell())) return done();

        BLOCK(0x8011744C, 17);
        store_points(packet);
        load_point(vertices[3]);
        packet->vertex(0)->texture() = quad->texture0();
        gte::run(gte::RTPS);
        if (projection_failed(projection_flags.cell())) return done();

        BLOCK(0x80117490, 20);
        store_point(packet->vertex(3)->point());
        packet->vertex(1)->texture() = control & PackedQuadRecord::texture_bits;
        store_average_depth(gte::AVSZ4, depth.cell());
        biased_depth = depth + depth_bias;
        RUN(0x801174E0, 0x801174E4, section::store_slot_index(depth.cell(), biased_depth));
        if (!passed()) return done();

        BLOCK(0x801174F4, 51);
        finish_texture();
        fade_first_colours();
        command = gpu::shaded_quad | gpu::textured;
        if (control & PackedQuadRecord::semi_transparent) {
            BLOCK(0x801175C0, 1);
            command |= gpu::translucent;
        }
        JOIN(0x801175C4, 18);
        packet->command() = command;
        fade_last_colour();
        emit(packet, ordering_slot(depth));
        return done();
    }
}

/// (quads, v shift, depth bias, u shift). The caller has loaded the transform and the far colour.
Answer draw_packed_quads_body() {
    constexpr Frame frame{40};

    STORES(0x80117354, 0x80117368, 0x8011737C, 0x8011738C, 0x8011739C, 0x801173AC, 0x801173BC, 0x801173CC, 0x801173DC,
           0x80117408, 0x80117418, 0x80117428, 0x80117438, 0x8011744C, 0x80117450, 0x80117454, 0x8011746C, 0x8011747C,
           0x80117490, 0x801174A0, 0x801174AC, 0x801174CC, 0x801174E0, 0x801174FC, 0x80117504, 0x80117510, 0x8011751C,
           0x80117528, 0x80117534, 0x80117540, 0x8011754C, 0x80117558, 0x80117560, 0x801175A4, 0x801175A8, 0x801175AC,
           0x801175C4, 0x801175D8, 0x801175FC, 0x80117600, 0x8011761C);
    ROUTINE(0x8011731C, 11) {
        frame.open();
        quad = a0;
        packet = prim_buffer_ptr;
        depth_bias = s16(depth_bias);
        t6 = projection_flags.address(), t7 = depth_cue_factor.address;
        do {
            RUN(0x80117348, 0x801175C4, draw_quad());
            JOIN(0x8011760C, 3);
            ++quad;
        } while (control > 0);
        BLOCK(0x80117618, 4);
        prim_buffer_ptr = packet;
        v0 = prim_buffer_page;  // left over from the store, as the game leaves it
        return frame.ret();
    }
}

}  // namespace renderer

/// The kind-specific parameters from +0x60.
struct Params60 : Record {
    FIELD(u8, u_shift, 0)
    FIELD(u8, v_shift, 1)
    FIELD(u8, fixed_model_index, 2)   // 0 to 5
    FIELD(u8, facing_model_index, 3)  // 0 to 8
    FIELD(s16, half_64, 4)            // the scale triple's middle byte, and taken off the facing model's lift
    FIELD(s16, level, 8)              // the depth-cue level
};

struct LayeredActor : Actor {
    FIELD(s16, half_5A, 0x5A)  // advanced a quarter turn after every copy
    NESTED(Params60, params, 0x60)
};

constexpr Routine draw_packed_quads{0x8011731C};
constexpr Address quad_list = 0x80145000, scale_template = 0x801098D4;
constexpr Address fixed_model_table = 0x801098D8, facing_model_table = 0x801098F0;
constexpr int fixed_model_count = 6, facing_model_count = 9;
constexpr int scale_divisor = 312, half_64_factor = 64, mirror_shift = 128, facing_lift = 34;
constexpr int second_layer_scale_byte = 128, second_layer_cue_base = 3072, second_layer_half_58 = 2048;

constexpr Ref<LayeredActor> self{s2};
constexpr Ref<Params60> params{s1};
constexpr Int copy_index{s0};

constexpr LocalRecord<ShortVector> position{16}, rotation{24};
constexpr LocalTable<u8> scale{32};
constexpr LocalTable<u32> fixed_models{40}, facing_models{64};

Call place_copy() { return resident_80031F84(position, scale, self->halves_54()); }
Call draw_copy(s32 u_shift, s32 v_shift) { return draw_packed_quads(quad_list, v_shift, 0, u_shift); }

/// Turns a quarter for the next copy of a layer; false after the fourth.
bool next_copy() {
    self->half_5A() += quarter_turn;
    return ++copy_index < 4;
}

Answer draw_first_layer() {
    SECTION(0x80117774) {
        scale[1] = divide_by<scale_divisor>(params->half_64() * half_64_factor);
        clear_far_colour();
        copy_index = 0, s3 = 0x80140000;
        self->half_58() = 0;
        depth_cue_factor = params->level();
        do {
            JOIN(0x80117774, 3);
            CALL(place_copy(), 0x80117780, 5);
            a1 = params->v_shift();  // the v shift before the u shift, as the arguments stand
            a3 = params->u_shift();
            CALL(draw_copy(a3, a1), 0x80117794, 7);
        } while (next_copy());
        return done();
    }
}

/// The second layer: +0x58 at 2048, the mirrored shifts, and a far colour with only a blue component.
Answer draw_second_layer() {
    constexpr Int level{v1};

    SECTION(0x801177B0) {
        BLOCK(0x801177B0, 21);
        level = params->level();
        set_far_colour(0, 0, fixed_one - level);
        copy_index = 0, s3 = mirror_shift, s4 = 0x80140000;
        depth_cue_factor = (level >> 2) + second_layer_cue_base;
        self->half_58() = second_layer_half_58;
        scale[1] = second_layer_scale_byte;
        do {
            JOIN(0x80117804, 3);
            CALL(place_copy(), 0x80117810, 7);
            a1 = mirror_shift - params->v_shift();
            a3 = mirror_shift - params->u_shift();
            CALL(draw_copy(a3, a1), 0x8011782C, 7);
        } while (next_copy());
        return done();
    }
}

/// The facing model is lifted by 34 less half_64, and turned to the point at view_origin.
Answer draw_fixed_and_facing_models() {
    constexpr Int resident_data{s0};  // 0x800A1CD4, a1 of both resident_800318A0 calls

    SECTION(0x80117848) {
        BLOCK(0x80117848, 8);
        resident_data = resident_800A1CD4;
        depth_cue_factor = params->level();
        CALL(resident_800318A0(position, resident_data, resident_800A1CCC), 0x80117868, 8);
        CALL(resident_80027768(fixed_models[params->fixed_model_index()], 0, 0, 0), 0x80117888, 11);
        rotation->x() = 0;
        rotation->z() = 0;
        a2 = position->x();  // and it stays there for the call
        a0 = a2 - view_origin->x();
        {
            const s16 z = position->z();
            a1 = z - view_origin->z();
        }
        CALL(resident_atan2(a0, a1), 0x801178B4, 10);
        rotation->y() = v0;
        {
            const u16 y = position->y();
            position->y() = y + facing_lift - params->half_64();
        }
        CALL(resident_800318A0(position, resident_data, rotation), 0x801178DC, 8);
        return leave_to_callee(resident_80027768(facing_models[params->facing_model_index()], 0, 0, 0), 0x801178FC);
    }
}

Answer draw_layered_model() {
    constexpr Frame frame{136, 104, s2, s1, s5, ra, s4, s3, s0};
    constexpr CopyRegisters copy;

    STORES(0x8011762C, 0x80117634, 0x80117640, 0x8011765C, 0x80117660, 0x80117664, 0x80117668, 0x8011767C, 0x80117680,
           0x80117684, 0x8011769C, 0x801176A0, 0x801176A4, 0x801176B4, 0x801176B8, 0x801176BC, 0x801176D0, 0x801176D4,
           0x801176D8, 0x801176DC, 0x801176F4, 0x80117700, 0x8011770C, 0x80117718, 0x8011774C, 0x80117768, 0x8011776C,
           0x801177A0, 0x801177F0, 0x801177F4, 0x801177FC, 0x80117838, 0x80117864, 0x80117894, 0x80117898, 0x801178C0,
           0x801178D8);
    ROUTINE(0x80117628, 38) {
        frame.open();
        self = a0, params = self->params(), s5 = depth_cue_factor.address;
        copy_cells<s8>(word(scale), scale_template, 3);
        copy_words(word(fixed_models), fixed_model_table, 4 * fixed_model_count);
        RUN(0x801176C0, 0x801176C0,
            section::copy_word_rounds(word(facing_models), facing_model_table, 4 * facing_model_count));
        BLOCK(0x801176EC, 34);
        copy_words(copy.to, copy.from, 4);
        copy_position(position, self);
        RUN(0x80117774, 0x80117794, draw_first_layer());
        RUN(0x801177B0, 0x8011782C, draw_second_layer());
        RUN(0x80117848, 0x801178DC, draw_fixed_and_facing_models());
        BLOCK(0x801178FC, 9);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011731C, renderer::draw_packed_quads_body());
BODY(stage_a, func_80117628, draw_layered_model());
