#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address cue_by_depth_index = 0x80116AE8, cue_by_fade_direction = 0x8011626C, distance_depth_cue = 0x801160A4;
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Record colour = record(0);
constexpr Place word = colour.u32(0), ref_position = mem.s16(0x1F800160), fade_direction = mem.s16(0x1F8000C0),
                heading = Record{0x800E7E80}.s16(0x56);

struct Point {
    const char* name;
    s32 x, y, z, factor, vertical_term;
};

/// With the reference point at the origin and the direction of heading 0 (minus the cosine, minus the sine).
constexpr Point heading_0[] = {
    {"on the level", 0, 256, 0, 0, 0},
    {"y 0: the vertical term only", 0, 0, 0, 256, 256},
    {"x 1000", 1000, 256, 0, 1443, 0},
    {"x -1000, on the negative b side, counts twice", -1000, 256, 0, 2883, 0},
    {"z 1000", 0, 256, 1000, 1443, 0},
    {"z -1000", 0, 256, -1000, 1443, 0},
    {"x and z 1000", 1000, 256, 1000, 2040, 0},
    {"past the far colour, unclamped", 3000, 256, 0, 4326, 0},
    {"y -4096", 0, -4096, 0, 4352, 4352},
    // The point is whole words, not halfwords: a height past 16 bits is measured whole, and IR0 keeps its low half.
    {"y past a halfword", 0, 0x10164, 0, 100, 0x10064},
    {"x past a halfword", 0x10000, 256, 0, 94464 & 0xFFFF, 0},
    {"z past a halfword", 0, 256, 0x10000, 94464 & 0xFFFF, 0},
};

/// The same distances along the direction of a quarter turn: the negative b side now lies at positive z.
constexpr Point quarter_turn[] = {
    {"z 1000, on the negative b side, counts twice", 0, 256, 1000, 2883, 0},
    {"z -1000", 0, 256, -1000, 1443, 0},
};

Rows distance_rows(const Values& turned_0, const Values& turned_quarter) {
    Rows rows;
    const auto add = [&](const Point& p, const Values& given) {
        rows += Rows{{.name = p.name,
                      .given = {given, {a0, p.x}, {a1, p.y}, {a2, p.z}},
                      .answers = {gte::dpcs, 0x2C000000},
                      .holds = {{v0, p.vertical_term}, {word, 0x2C000000}},
                      .stores = {{word, 0x2C000000}},
                      .commands = {{gte::dpcs, with({{gte::ir0, p.factor}, {gte::rgbc, 0x2C808080}})}}}};
    };
    for (const Point& p : heading_0) add(p, turned_0);
    for (const Point& p : quarter_turn) add(p, turned_quarter);
    // The reference point moves the level and the origin of the distance.
    add({"off a moved reference", 1100, 356, -200, 1443, 0}, {turned_0, {ref_position, {100, 100, -200}}});
    return rows;
}

TEST(ColourCues, CueByTwiceADepthIndex) {
    play({"stage-i-01", cue_by_depth_index, {0, colour}, {word, 0x2C808080}, {gte::dpcs, 0x2C404040}},
         {{.name = "index 0",
           .holds = {{a0, 0}, {word, 0x2C404040}},
           .result = 0x2C808080,
           .commands = {{gte::dpcs, with({{gte::ir0, 0}, {gte::rgbc, 0x2C808080}})}}},
          {.name = "index 1000",
           .given = {a0, 1000},
           .holds = {a0, 2000},
           .result = 0x2C808080,
           .commands = {{gte::dpcs, with({gte::ir0, 2000})}}},
          {.name = "index 2048: the far colour",
           .given = {a0, 2048},
           .holds = only({{a0, 4096}, {word, 0x2C404040}}),
           .result = 0x2C808080,
           .stores = {{word, 0x2C404040}},
           .commands = {{gte::dpcs, with({gte::ir0, 4096})}}}});
}

TEST(ColourCues, CueByDistanceAlongTheStoredDirection) {
    play({"stage-i-01", cue_by_fade_direction, {0, 0, 0, colour}, {word, 0x2C808080}},
         distance_rows({fade_direction, {-4096, 0}}, {fade_direction, {0, -4096}}));
}

TEST(ColourCues, CueByDistanceAlongTheMainActorsHeading) {
    // The direction in the scratchpad is not the one used.
    play({"stage-i-01", distance_depth_cue, {0, 0, 0, colour}, {{word, 0x2C808080}, {fade_direction, {1234, 777}}}},
         distance_rows({heading, 0}, {heading, 1024}));
    play({"stage-i-01", distance_depth_cue, {0, 256, 0, colour}, {heading, 512}},
         {{.name = "heading read for each call",
           .calls = {{resident_cos, 512, with({ra, 0x801160E0})}, {resident_sin, 512, with({ra, 0x801160EC})}}}});
}

}  // namespace
}  // namespace test
