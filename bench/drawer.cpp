// A drawer: stage B's fogged triangles, a list in all depth modes of which every face is drawn.
#include "bench/guest.h"

namespace bench {
namespace {

void fogged_triangles(benchmark::State& state) {
    constexpr u32 faces = 0x80020000, packets = 0x80030000, table = 0x80040000, buffer_pointer = 0x800BF544;
    constexpr u32 face_count = 64, face_size = 36, packet_size = 40;
    constexpr u32 otz = 7, sz1 = 17, mac0 = 24;
    const host::Module module = load("stage-b-01");
    Call draw(module.find(0x8013D0F8));
    poke<u32>(0x80143D2C, 1000);  // where the fog begins
    poke<u32>(0x80143D30, 3000);  // and where it is full
    for (u32 face = 0; face != face_count; ++face) poke<u8>(faces + face_size * face + 7, face % 4);
    draw.ctx.gte_data[mac0] = 1;
    draw.ctx.gte_data[otz] = 500;
    for (u32 corner = 0; corner != 3; ++corner) draw.ctx.gte_data[sz1 + corner] = 500 + 1500 * corner;

    measure(state, [&] {
        poke<u32>(buffer_pointer, packets);
        draw(faces, table, face_count);
    });
    if (peek<u32>(buffer_pointer) != packets + packet_size * face_count) fail(state, "some faces were not drawn");
}

BENCHMARK(fogged_triangles);

}  // namespace
}  // namespace bench
