#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record packet = record(0);
constexpr Place colour = packet.u32(4), ref = mem.s16(0x1F800160), direction = mem.s16(0x1F8000C0);

Row fades(const char* name, s32 x, s32 y, s32 z, s32 factor) {
    return {.name = name,
            .given = {{a0, u32(x)}, {a1, u32(y)}, {a2, u32(z)}},
            .holds = {colour, 0x3C102030},
            .commands = {{gte::dpcs, with({{gte::data(8), factor}, {gte::data(6), 0x3C808080}})}}};
}

TEST(StageIFade, GrowsWithTheDistanceFromTheReferencePoint) {
    // Facing along minus z: behind (negative x in this frame) counts twice as much as ahead or aside.
    const Values facing = {{direction, {-4096, 0}}, {colour, 0x3C808080}, {a3, packet + 4}};
    play({"stage-i-fade", 0x80100000, {}, facing, {{gte::dpcs, sets({gte::data(22), 0x3C102030})}}},
         {
             fades("256 above the reference point", 0, 256, 0, 0),
             fades("at the reference point", 0, 0, 0, 256),
             fades("ahead", 1000, 256, 0, 1443),
             fades("behind", -1000, 256, 0, 2883),
             fades("to one side", 0, 256, 1000, 1443),
             fades("to the other side", 0, 256, -1000, 1443),
             fades("ahead and aside", 1000, 256, 1000, 2040),
             fades("far ahead, past black", 3000, 256, 0, 4326),
             fades("far below", 0, -4096, 0, 4352),
         });
}

TEST(StageIFade, TurnsItsFrameWithTheHeading) {
    // Off the axes both halves of the direction reach every term, so a wrong sign or a swapped product shows.
    const auto turned = [](const char* name, s32 cosine, s32 sine, s32 x, s32 z, s32 factor) {
        Row row = fades(name, x, 256, z, factor);
        row.given += Values(direction, {cosine, sine});
        return row;
    };
    const Values facing = {{colour, 0x3C808080}, {a3, packet + 4}};
    play({"stage-i-fade", 0x80100000, {}, facing, {{gte::dpcs, sets({gte::data(22), 0x3C102030})}}},
         {
             turned("half a quarter round, behind", -2896, -2896, -1000, 0, 2464),
             turned("half a quarter round, ahead", -2896, -2896, 0, -1000, 1443),
             turned("the other way round", -2896, 2896, 1000, 300, 1620),
             turned("unevenly", 1000, -3000, -700, 1000, 1620),
         });
}

TEST(StageIFade, MeasuresFromTheReferencePosition) {
    const Values facing = {{direction, {-4096, 0}}, {ref, {100, 50, -200}}, {colour, 0x3C808080}, {a3, packet + 4}};
    play({"stage-i-fade", 0x80100000, {}, facing, {{gte::dpcs, sets({gte::data(22), 0x3C102030})}}},
         {fades("ahead of a moved reference point", 1100, 306, -200, 1443), fades("behind it", -900, 306, -200, 2883)});
}

}  // namespace
}  // namespace test
