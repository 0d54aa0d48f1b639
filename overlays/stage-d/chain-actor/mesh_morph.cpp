// The morph of the chain's head: a start that picks two keyframes and works out each vertex's step, and a step that
// carries the live mesh one step on and tells when the morph is done.
#include "game/stage-d/chain_actor.h"

namespace stage_d::chain_actor {
namespace {

/// A part's model: triangle and quad counts, then the triangles, then the quads. The keyframes share the layout.
struct MeshBlock : Record {
    FIELD(u16, triangles, 0x00)
    FIELD(u16, quads, 0x02)
};

constexpr u32 records_from = 0x10, triangle_size = 36, quad_size = 44;

/// Where each coordinate stands in a polygon, in the order of the step records: vertex by vertex, x, y, z.
constexpr u32 triangle_coordinates[9] = {0x10, 0x12, 0x14, 0x18, 0x1A, 0x16, 0x1C, 0x1E, 0x20};
constexpr u32 quad_coordinates[12] = {0x14, 0x16, 0x18, 0x1C, 0x1E, 0x1A, 0x20, 0x22, 0x24, 0x28, 0x2A, 0x26};

/// The keyframe block: three words of byte offsets from its start.
constexpr Cell<u32> morph_keyframes = resource_ptr_table[28];
constexpr u32 keyframe_k0 = 0x64, keyframe_k1 = 0x68, keyframe_k2 = 0x6C;
constexpr Table<u32> morph_cases{0x80109F18};
constexpr u32 morph_selectors = 5;

/// Odd variants use step buffer set 1; variant 2 uses set 2.
constexpr Address set_1_triangle_steps = 0x8014C4FC, set_1_quad_steps = 0x8014C60C;
constexpr Address set_2_triangle_steps = 0x8014C63C, set_2_quad_steps = 0x8014C74C;
constexpr u8 set_2_variant = 2;

/// The live mesh of the chain's last part.
u32 live_mesh(Ref<ChainActor> self) { return u32(self->link(self->part_count_copy() - 1)->mesh()); }

/// The steps that carry polygon `i` from the source to the target in `n` steps, d / n each, and the source's
/// coordinates copied into the live mesh.
template <u32 N>
void work_out_steps(const u32 (&offsets)[N], u32 i, u32 size, u32 live, u32 source, u32 target, u32 steps, s32 n) {
    const u32 from = source + i * size, to = target + i * size, into = live + i * size;
    for (u32 k = 0; k < N; ++k) {
        const s32 d = s32(at<s16>(to + offsets[k])) - s32(at<s16>(from + offsets[k]));
        at<s16>(steps + i * 2 * N + 2 * k) = divide(d, n);
    }
    for (u32 k = 0; k < N; ++k) at<s16>(into + offsets[k]) = at<s16>(from + offsets[k]);
}

/// One step on for polygon `i` of the live mesh, each coordinate a 16-bit sum.
template <u32 N>
void apply_steps(const u32 (&offsets)[N], u32 i, u32 size, u32 live, u32 steps) {
    for (u32 k = 0; k < N; ++k) {
        const u32 coordinate = live + i * size + offsets[k];
        at<s16>(coordinate) = at<s16>(coordinate) + at<s16>(steps + i * 2 * N + 2 * k);
    }
}

Answer start_morph() {
    constexpr Frame frame{8, 0, s0};
    constexpr Ref<ChainActor> self{a0};
    constexpr Int n{a1}, selector{a2}, block{t0}, source{t1}, target{t2}, live{t3}, triangle_steps{t4}, quad_steps{t5},
        count{t6}, quad_records{s0}, index{t7};

    ROUTINE(0x80137E70, 7) {
        frame.open();
        if (self->variant() == plain_chain) goto back;
        BLOCK(0x80137E8C, 7);
        self->morph_counter() = n;
        block = morph_keyframes;
        selector = s16(selector);
        if (u32(selector) >= morph_selectors) goto back;
        BLOCK(0x80137EA8, 5);
        JUMP(morph_cases[u32(selector)])
        CASE(0x80137EBC, 5) {
            source = block + at<u32>(block + keyframe_k0);
            target = block + at<u32>(block + keyframe_k1);
            goto chosen;
        }
        CASE(0x80137ED0, 5) {
            source = block + at<u32>(block + keyframe_k1);
            target = block + at<u32>(block + keyframe_k2);
            goto chosen;
        }
        CASE(0x80137EE4, 5) {
            source = block + at<u32>(block + keyframe_k2);
            target = block + at<u32>(block + keyframe_k1);
            goto chosen;
        }
        CASE(0x80137EF8, 5) {
            source = block + at<u32>(block + keyframe_k1);
            target = block + at<u32>(block + keyframe_k0);
            goto chosen;
        }
        CASE(0x80137F0C, 5) {
            // From where the mesh stands now.
            source = live_mesh(self);
            target = block + at<u32>(block + keyframe_k0);
        }
        END_JUMP

    chosen:
        JOIN(0x80137F20, 11);
        live = live_mesh(self);
        count = Ptr<MeshBlock> { u32(live) } -> triangles();
        quad_records = records_from + triangle_size * u32(count);
        if ((self->variant() & 1) == 0) goto not_odd;
        BLOCK(0x80137F4C, 4);
        triangle_steps = set_1_triangle_steps;
        quad_steps = set_1_quad_steps;
        goto triangles;
    not_odd:
        BLOCK(0x80137F5C, 3);
        if (self->variant() != set_2_variant) goto back;
        BLOCK(0x80137F68, 4);
        triangle_steps = set_2_triangle_steps;
        quad_steps = set_2_quad_steps;
    triangles:
        JOIN(0x80137F78, 3);
        if (count == 0) goto quad_count;
        BLOCK(0x80137F84, 4);
        index = 0;
    next_triangle:
        JOIN(0x80137F94, 284);
        work_out_steps(triangle_coordinates, u32(index), triangle_size, live + records_from, source + records_from,
                       target + records_from, triangle_steps, s16(n));
        index = index + 1;
        if (s32(index) < s32(count)) goto next_triangle;
    quad_count:
        BLOCK(0x80138404, 13);
        count = Ptr<MeshBlock> { u32(live) } -> quads();
        if (count == 0) goto back;
        BLOCK(0x80138438, 3);
        index = 0;
    next_quad:
        JOIN(0x80138444, 147);
        work_out_steps(quad_coordinates, u32(index), quad_size, live + quad_records, source + quad_records,
                       target + quad_records, quad_steps, s16(n));
        index = index + 1;
        if (s32(index) < s32(count)) goto next_quad;
    back:
        BLOCK(0x80138690, 4);
        frame.close();
        return ret();
    }
}

Answer step_morph() {
    constexpr Ref<ChainActor> self{a0};
    constexpr Int live{a1}, triangle_steps{a2}, quad_steps{a3}, count{v1}, left{v0}, index{t0}, quad_records{t1};

    ROUTINE(0x801386A0, 4) {
        if (self->variant() == plain_chain) goto nothing;
        BLOCK(0x801386B0, 10);
        live = live_mesh(self);
        if ((self->variant() & 1) == 0) goto not_odd;
        BLOCK(0x801386D8, 4);
        triangle_steps = set_1_triangle_steps;
        quad_steps = set_1_quad_steps;
        goto triangles;
    not_odd:
        BLOCK(0x801386E8, 3);
        if (self->variant() != set_2_variant) goto count_down;
        BLOCK(0x801386F4, 4);
        triangle_steps = set_2_triangle_steps;
        quad_steps = set_2_quad_steps;
    triangles:
        JOIN(0x80138704, 3);
        count = Ptr<MeshBlock> { u32(live) } -> triangles();
        quad_records = live + records_from + triangle_size * u32(count);
        if (count == 0) goto quad_count;
        BLOCK(0x80138710, 2);
        index = 0;
    next_triangle:
        JOIN(0x80138718, 58);
        apply_steps(triangle_coordinates, u32(index), triangle_size, live + records_from, triangle_steps);
        index = index + 1;
        if (s32(index) < s32(count)) goto next_triangle;
    quad_count:
        BLOCK(0x80138800, 6);
        count = Ptr<MeshBlock> { u32(live) } -> quads();
        if (count == 0) goto count_down;
        BLOCK(0x80138818, 2);
        index = 0;
    next_quad:
        JOIN(0x80138820, 58);
        apply_steps(quad_coordinates, u32(index), quad_size, quad_records, quad_steps);
        index = index + 1;
        if (s32(index) < s32(count)) goto next_quad;
    count_down:
        BLOCK(0x80138908, 7);
        left = self->morph_counter() - 1;
        self->morph_counter() = left;
        return ret(u16(left) == 0 ? 1 : 0);
    nothing:
        BLOCK(0x80138924, 2);
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_d::chain_actor

BODY(stage_d, func_80137E70, stage_d::chain_actor::start_morph());
BODY(stage_d, func_801386A0, stage_d::chain_actor::step_morph());
