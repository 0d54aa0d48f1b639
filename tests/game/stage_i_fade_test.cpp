/*
 * Checks the fade routine through the factor it hands to the coprocessor's depth-cue command and
 * the colour it stores afterwards. The factor grows with the distance from a reference point,
 * measured in a frame turned by the direction pair. One test keeps the frame square to the axes,
 * one turns it and one moves the reference point. All of them build their rows with the same
 * helper, and the command's answer is scripted, so only the factor varies.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record packet = record(0);
constexpr Place colour = packet.u32(4), ref = mem.s16(0x1F800160), direction = mem.s16(0x1F8000C0);

// Makes a row for one position. The factor is expected in data register 8 and the old colour in
// register 6 when the command is issued; the stored colour must then be the scripted result from
// register 22, top byte included.
Row fades(const char* name, s32 x, s32 y, s32 z, s32 factor) {
    return {.name = name,
            .given = {{a0, u32(x)}, {a1, u32(y)}, {a2, u32(z)}},
            .holds = {colour, 0x3C102030},
            .commands = {{gte::dpcs, with({{gte::data(8), factor}, {gte::data(6), 0x3C808080}})}}};
}

TEST(StageIFade, GrowsWithTheDistanceFromTheReferencePoint) {
    // With C = -4096 and S = 0 the second axis of the fade's frame runs along x: its negative side counts twice as
    // much as its positive side or the first axis.
    const Values fade_set_up = {{direction, {-4096, 0}}, {colour, 0x3C808080}, {a3, packet + 4}};
    // At 256 over the reference height the height adds nothing, which leaves the sideways part
    // alone: 1443 for 1000 one way and 2883 the other. Straight down it grows by one per unit, so
    // -4096 gives 256 + 4096 = 4352. Factors above 4096, which stands for 1.0, are passed on
    // without a clamp.
    play({"stage-i-fade", 0x80100000, {}, fade_set_up, {{gte::dpcs, sets({gte::data(22), 0x3C102030})}}},
         {
             fades("256 above the reference point", 0, 256, 0, 0),
             fades("at the reference point", 0, 0, 0, 256),
             fades("on the second axis, positive side", 1000, 256, 0, 1443),
             fades("on the second axis, negative side", -1000, 256, 0, 2883),
             fades("on the first axis", 0, 256, 1000, 1443),
             fades("on the first axis, the other way", 0, 256, -1000, 1443),
             fades("off both axes", 1000, 256, 1000, 2040),
             fades("far out on the second axis, past black", 3000, 256, 0, 4326),
             fades("far below", 0, -4096, 0, 4352),
         });
}

TEST(StageIFade, TurnsItsFrameWithTheHeading) {
    // Off the axes both halves of the direction reach every term, so a wrong sign or a swapped product shows.
    const auto turned = [](const char* name, s32 cosine, s32 sine, s32 x, s32 z, s32 factor) {
        Row row = fades(name, x, 256, z, factor);
        // The direction is added per row, so the shared set-up of this test leaves it out.
        row.given += Values(direction, {cosine, sine});
        return row;
    };
    const Values fade_set_up = {{colour, 0x3C808080}, {a3, packet + 4}};
    play({"stage-i-fade", 0x80100000, {}, fade_set_up, {{gte::dpcs, sets({gte::data(22), 0x3C102030})}}},
         {
             turned("half a quarter round, negative side", -2896, -2896, -1000, 0, 2464),
             turned("half a quarter round, positive side", -2896, -2896, 0, -1000, 1443),
             turned("the other way round", -2896, 2896, 1000, 300, 1620),
             turned("unevenly", 1000, -3000, -700, 1000, 1620),
         });
}

TEST(StageIFade, MeasuresFromTheReferencePosition) {
    const Values fade_set_up = {
        {direction, {-4096, 0}}, {ref, {100, 50, -200}}, {colour, 0x3C808080}, {a3, packet + 4}};
    // Less the reference position these are (1000, 256, 0) and (-1000, 256, 0), so the factors
    // 1443 and 2883 of the unmoved case must come back.
    play({"stage-i-fade", 0x80100000, {}, fade_set_up, {{gte::dpcs, sets({gte::data(22), 0x3C102030})}}},
         {fades("positive side of a moved reference point", 1100, 306, -200, 1443),
          fades("negative side of it", -900, 306, -200, 2883)});
}

}  // namespace
}  // namespace test
