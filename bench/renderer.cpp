// A renderer with coprocessor work, stage T's copy of the shaded textured triangle list: a list of faces that are all
// drawn and sorted by their average depth, in the notation, translated literally, and the one against the other.
#include "bench/guest.h"

namespace bench {
namespace {

constexpr u32 faces = 0x80020000, packets = 0x80030000, table = 0x80040000, buffer_pointer = 0x800BF544;
constexpr u32 face_count = 48, face_size = 36, packet_size = 40;
constexpr u32 otz = 7, sxy0 = 12, mac0 = 24, flag = 31;
constexpr double allowed_ratio = 1.25;

host::Body notation() {
    static const host::Module module = load("stage-t-01");
    return module.find(0x8010BB40);
}

host::Body literal() {
    static const host::Module module = load("literal-triangles", build_dir());
    return module.find(0x8010BB40);
}

/// Faces of their own colours, textures and corners, whose flag bytes ask for the average depth.
void set_up() {
    for (u32 face = 0; face != face_count; ++face) {
        const u32 at = faces + face_size * face;
        for (u32 offset = 0; offset != face_size; offset += 4) poke<u32>(at + offset, 0x01010101 * face + offset);
        poke<u8>(at + 7, 0);
    }
}

/// Answers the packet pointer that the list leaves, and what the list drawer answers.
u32 play(Call& draw) {
    // The coprocessor computes nothing here: each projection finds the same corners on screen, facing the viewer.
    draw.ctx.gte_ctrl[flag] = 0;
    draw.ctx.gte_data[mac0] = 1;
    draw.ctx.gte_data[otz] = 500;
    for (u32 corner = 0; corner != 3; ++corner) draw.ctx.gte_data[sxy0 + corner] = 0x00640064 + 0x10 * corner;
    poke<u32>(buffer_pointer, packets);
    draw(faces, table, face_count);
    return peek<u32>(buffer_pointer) ^ draw.ctx.gpr[2];
}

constexpr Path list{set_up, play};

void triangles(benchmark::State& state, host::Body (*body)()) {
    Call draw(body());
    set_up();
    measure(state, [&] { play(draw); });
    if (peek<u32>(buffer_pointer) != packets + packet_size * face_count) fail(state, "some faces were not drawn");
}

void triangles_against_literal(benchmark::State& state) {
    against_literal(state, notation(), literal(), list, 4, allowed_ratio);
}

BENCHMARK_CAPTURE(triangles, notation, notation);
BENCHMARK_CAPTURE(triangles, literal, literal);
BENCHMARK(triangles_against_literal)->Iterations(1000);

}  // namespace
}  // namespace bench
