// The order in which the shared drawing helpers read their cells, held through the drawers that use them.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record face = record(0), table = record(4);

struct Drawer {
    const char* modules;
    Address start;
};

TEST(QuadCorners, TheFirstCornerIsReadBeforeTheWordOfTheFirstTwoDepths) {
    // A quad's list drawer with a frame of its own: a0 = the first face, a1 = the ordering table, a2 = the count.
    for (const Drawer drawer :
         {Drawer{"stage-b-01", 0x801178A0}, {"stage-l-01", 0x80113DE0}, {"stage-n", 0x80110290}}) {
        SCOPED_TRACE(drawer.modules);
        play({drawer.modules, drawer.start, {face, table, 1}, {mem.u32(0x800BF544), record(1)}},
             {{.name = "culled by its first projection",
               .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
               .accesses = {etc, load(face.u32(0x14)), load(face.u32(0x18)), load(face.u32(0x1C)), load(face.u32(0x20)),
                            load(face.u32(0x24)), etc, gte::rtpt, etc}}});
    }
}

TEST(TriangleCorners, EachDrawerReadsTheCornersInTheOrderOfItsOwnCode) {
    // Most read the words in their order; stage N's terrain reads the three points before the two depth words.
    const Accesses word_order = {load(face.u32(0x10)), load(face.u32(0x14)), load(face.u32(0x18)), load(face.u32(0x1C)),
                                 load(face.u32(0x20))};
    const Accesses points_first = {load(face.u32(0x10)), load(face.u32(0x18)), load(face.u32(0x1C)),
                                   load(face.u32(0x14)), load(face.u32(0x20))};
    const struct {
        Drawer drawer;
        Accesses order;
    } drawers[] = {{{"stage-b-01", 0x801175FC}, word_order},
                   {{"stage-l-01", 0x80113AEC}, word_order},
                   {{"stage-n", 0x80110094}, points_first}};
    for (const auto& [drawer, order] : drawers) {
        SCOPED_TRACE(drawer.modules);
        play({drawer.modules, drawer.start, {face, table, 1}, {mem.u32(0x800BF544), record(1)}},
             {{.name = "culled by its projection",
               .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
               .accesses = {etc, order, etc, gte::rtpt, etc}}});
    }
}

TEST(StagedQuadCorners, EachDrawerReadsTheCornersInTheOrderOfItsOwnCode) {
    // The first three corners: most read each z word before its point, stage I's depth-cued models in word order,
    // and the model part quads of stages S, T and U only the first z word before its point. The fourth corner's point
    // comes before its z word in all of them, as it does in stage L's map and stage S's parts.
    const Accesses depths_first = {load(face.u32(0x18)), load(face.u32(0x14)), load(face.u32(0x1C)),
                                   load(face.u32(0x24)), load(face.u32(0x20))};
    const Accesses in_order = {load(face.u32(0x14)), load(face.u32(0x18)), load(face.u32(0x1C)), load(face.u32(0x20)),
                               load(face.u32(0x24))};
    const Accesses last_corner = {load(face.u32(0x28)), load(face.u32(0x24))};
    const Accesses two_depths_first = {load(face.u32(0x18)), load(face.u32(0x14)), load(face.u32(0x1C))};
    const Accesses first_depths_first = {load(face.u32(0x18)), load(face.u32(0x14)), load(face.u32(0x1C)),
                                         load(face.u32(0x20)), load(face.u32(0x24))};
    const struct {
        Drawer drawer;
        Accesses first_three;
    } drawers[] = {{{"stage-h-01", 0x80115A70}, depths_first},       {{"stage-s-01", 0x8010C664}, two_depths_first},
                   {{"stage-s-01", 0x8010BF28}, first_depths_first}, {{"stage-t-01", 0x8010B6C4}, first_depths_first},
                   {{"stage-u", 0x8010B240}, first_depths_first},    {{"stage-k", 0x8010AD40}, depths_first},
                   {{"stage-i-01", 0x80116708}, in_order},           {{"stage-l-01", 0x80113DE0}, in_order}};
    for (const auto& [drawer, first_three] : drawers) {
        SCOPED_TRACE(drawer.modules);
        play({drawer.modules, drawer.start, {face, table, 1}, {mem.u32(0x800BF544), record(1)}},
             {{.name = "culled by the projection of its fourth corner",
               .answers = {{gte::nclip, 1}, {gte::rtps, sets({gte::flag, 0x80000000})}},
               .accesses = {etc, first_three, etc, gte::rtpt, etc, last_corner, etc, gte::rtps, etc}}});
    }
}

}  // namespace
}  // namespace test
