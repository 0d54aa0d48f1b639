// The colour cues: routines that move one colour word toward the far colour in place, by a depth index or by a point's
// distance from the reference position. None sets the far colour; the command byte of the word survives the cue.
#include "game/draw.h"
#include "game/main_actor.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace stage_i::depth_cued_models {
namespace {

constexpr s32 wrapped_add(s32 a, s32 b) { return s32(u32(a) + u32(b)); }
constexpr s32 wrapped_sub(s32 a, s32 b) { return s32(u32(a) - u32(b)); }
constexpr s32 magnitude(s32 v) { return v < 0 ? wrapped_sub(0, v) : v; }

/// The level, above the reference height, from which a point's vertical term is measured.
constexpr s32 fade_level = 256;

struct Fade {
    s32 factor;         // for IR0: 0 keeps the colour, 4096 is the far colour
    s32 vertical_term;  // how far the point lies off the fade level
};

/// How far a point lies from ref_position for the fade, measured in the frame that (c, s) turns to and stretched
/// there: twice along both axes, four times on the side where the second axis is negative. The length is estimated
/// without a root, taken at three quarters, and the vertical term off the fade level is added. Every product is a timed
/// multiply, in the order that the game forms them.
Fade fade_factor_of(s32 x, s32 y, s32 z, s32 c, s32 s) {
    const s32 dx = wrapped_sub(x, ref_position->x());
    const s32 dz = wrapped_sub(z, ref_position->z());

    const s32 dx_s = mul(dx, s);
    const s32 dz_c = mul(dz, c);
    s32 a = wrapped_add(dz_c, dx_s) >> 12;
    const s32 minus_dx_c = mul(wrapped_sub(0, dx), c);
    const s32 dz_s = mul(dz, s);
    s32 b = wrapped_add(minus_dx_c, dz_s) >> 12;

    a = s32(u32(a) << 1);
    b = s32(u32(b) << 1);
    if (b < 0) b = s32(u32(b) << 1);

    const s32 a_s = mul(a, s);
    const s32 b_c = mul(b, c);
    const s32 p = magnitude(wrapped_sub(a_s, b_c) >> 12);
    const s32 a_c = mul(a, c);
    const s32 b_s = mul(b, s);
    const s32 q = magnitude(wrapped_add(b_s, a_c) >> 12);

    const s32 hi = p < q ? q : p, lo = p < q ? p : q;
    const s32 m = wrapped_add(lo, lo >> 1);
    s32 h = wrapped_add(wrapped_sub(wrapped_sub(hi, hi >> 5), hi >> 7), m >> 2);
    h = wrapped_add(m >> 6, h);
    h = wrapped_sub(h, h >> 2);

    const s32 vertical_term = magnitude(wrapped_sub(wrapped_sub(y, ref_position->y()), fade_level));
    const s32 factor = wrapped_add(h, vertical_term);
    return {factor < 0 ? 0 : factor, vertical_term};
}

/// Cues the word by `factor` and stores it back.
void cue_in_place(Cell<u32> word, s32 factor) {
    gte::set(gte::IR0, factor);
    const u32 colour = word;
    depth_cue(word, colour);
}

/// Cues a colour as the depth-cued loops cue their packet colours, by twice a depth index. Answers the word as it was.
Answer cue_by_depth_index() {
    constexpr Int depth_index{a0}, factor{a0}, colour{v0};

    ROUTINE(0x80116AE8, 11) {
        factor = depth_index << 1;
        gte::set(gte::IR0, factor);
        colour = a1.table<u32>()[0];
        gte::set(gte::RGBC, colour);
        gte::run(gte::DPCS);
        gte::store(gte::RGB2, a1.table<u32>()[0]);
        return ret();
    }
}

/// Cues a colour by a point's distance, along the fade direction that the renderer driver left in the scratchpad.
/// Leaves the point's vertical term in v0.
Answer cue_by_fade_direction() {
    constexpr Int x{a0}, y{a1}, z{a2}, vertical_term{v0};

    ROUTINE(0x8011626C, 93) {
        const s32 c = fade_direction->minus_cos();
        const s32 s = fade_direction->minus_sin();
        const Fade fade = fade_factor_of(x, y, z, c, s);
        vertical_term = fade.vertical_term;
        cue_in_place(a3.table<u32>()[0], fade.factor);
        return ret();
    }
}

/// Cues a colour by a point's distance, along the main actor's heading, which it turns into a direction itself.
/// Leaves the point's vertical term in v0.
Answer distance_depth_cue() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int x{s1}, y{s4}, z{s2}, colour_word{s3}, minus_cos{s0}, vertical_term{v0};
    constexpr Ref<MainActor> actor{s0};

    ROUTINE(0x801160A4, 15) {
        frame.open();
        x = a0;
        y = a1;
        z = a2;
        colour_word = a3;
        actor = main_actor;
        CALL(resident_cos(actor->heading()), 0x801160E0, 3);
        a0 = actor->heading();
        minus_cos = wrapped_sub(0, v0);
        CALL(resident_sin(a0), 0x801160EC, 96);
        {
            const Fade fade = fade_factor_of(x, y, z, minus_cos, wrapped_sub(0, v0));
            vertical_term = fade.vertical_term;
            cue_in_place(colour_word.table<u32>()[0], fade.factor);
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::depth_cued_models

BODY(stage_i, func_801160A4, depth_cued_models::distance_depth_cue());
BODY(stage_i, func_8011626C, depth_cued_models::cue_by_fade_direction());
BODY(stage_i, func_80116AE8, depth_cued_models::cue_by_depth_index());
