#include "tests/overlays/stage-a/contacts/scene.h"

namespace test::contacts {
namespace {

constexpr Address contact_test = 0x8001F830;
constexpr Place variant = object.u8(3), grey = mem.u8(0x800BF873), speed = mover.s16(0x44), bump = mem.u8(0x1F800253);
enum Variant { solid, spout, curtain, sheet, column };

Scene in_current(Values more) {
    const Values shapes{mem.u32(0x80108FA0), {0x8010D384, 0x8010D3A8, 0x8010D5BC, 0x8010D6D0, 0x8010D7C0}};
    return meeting(0x8010D334, {shapes, offset(0, 0, -50), {angle, 1024}, {mover.s16(0x140), 0}, more},
                   {{touch, 1}, {contact_test, 1}});
}

TEST(Current, KnocksTheActorBack) {
    const Values knocked{{flags, 3}, {mover.u8(4), {2, 2, 0}}, {mover.s16(0x172), 120}, {mover.u8(0x2B), 0x40}};
    const Values pushed = offset(0, 0, -100), turned_back{offset(-100, 0), {turn_code, 2}};
    play(in_current({mover.u8(6), 9}),
         {
             {"spout", {variant, spout}, {}, {}, only({pushed, knocked})},
             {"below the spout", {{variant, spout}, offset(0, 131)}, {}, {}, only()},
             {"curtain", {variant, curtain}, {}, {{touch, mover, object}}, only({turned_back, knocked})},
             {"sheet", {variant, sheet}, {}, {{contact_test, mover, object}}, only(knocked)},
             {"column", {variant, column}, {}, {touch}, only({pushed, knocked})},
             {"immovable", {{variant, spout}, {flags, 4}}, {}, {}, only()},
             {"but not to a curtain", {{variant, curtain}, {flags, 4}}, {}, {touch}, only(turned_back)},
             {"in a scene", {{variant, column}, {gate, 1}}, {}, {touch}, only(pushed)},
             {"struck already", {{variant, column}, {flags, 3}}, {}, {touch}, only(pushed)},
             {"untouched", {variant, column}, {touch, 0}, {touch}, only()},
             {"riding", {{variant, sheet}, {mover.u8(0x181), 1}}, {}, {}, only()},
             {"dry", {{variant, column}, {grey, 1}}, {}, {}, only()},
             {"solid when dry", {grey, 1}, {}, {{0x8001EC3C, mover, object}}},
             {"and only then", {variant, solid}, {}, {}},
             {"beyond the table", {variant, 6}, {}, {}, only()},
         });
}

// Each shape reads the contact's direction for the hit before its first store; the spout works out the height
// difference and the lead before it tests the buoyant flag and reads the span.
TEST(Current, ReadsInTheOrderOfItsInstructions) {
    const Accesses angle_first{load(angle), store(mover.u8(4), 2), etc};
    const Accesses curtain_hit{load(angle), store(flags, 3), etc};
    play(in_current({mover.u8(6), 9}),
         {
             {.name = "spout",
              .given = {variant, spout},
              .accesses = {etc, load(mover.u16(0x32)), load(object.u16(0x32)), load(mover.u16(0x84)),
                           load(object.u16(0x84)), load(status), load(mover.u16(0x86)), etc, angle_first}},
             {.name = "curtain", .given = {variant, curtain}, .accesses = {etc, curtain_hit}},
             {.name = "sheet", .given = {variant, sheet}, .accesses = {etc, angle_first}},
             {.name = "column", .given = {variant, column}, .accesses = {etc, angle_first}},
         });
}

// The shapes make the hit's first stores in orders of their own before they share its tail.
TEST(Current, EachShapeMarksTheHitsStoresWithItsOwnInstructions) {
    const Values tail{{mover.u8(6), 0, marked(0x8010D8CC)},
                      {mover.s16(0x172), 120, marked(0x8010D8D0)},
                      {mover.u8(0x2B), 0x40, marked(0x8010D8DC)}};
    const auto hit_from_sheet = [&](Values before) {
        return Values{before,
                      {mover.u8(4), 2, marked(0x8010D8B8)},
                      {mover.u8(5), 2, marked(0x8010D8BC)},
                      {flags, 3, marked(0x8010D8C4)},
                      tail};
    };
    play(in_current({mover.u8(6), 9}),
         {
             {.name = "spout",
              .given = {variant, spout},
              .stores = {{angle, any, marked(0x8010D4C4)},
                         {x, any, marked(0x8010D528)},
                         {z, any, marked(0x8010D53C)},
                         {mover.u8(4), 2, marked(0x8010D570)},
                         {mover.u8(5), 2, marked(0x8010D8BC)},
                         {flags, 3, marked(0x8010D8C4)},
                         tail}},
             {.name = "curtain",
              .given = {variant, curtain},
              .stores = {{turn_code, 2, marked(0x8010D5F4)},
                         {x, any, marked(0x8010D650)},
                         {z, any, marked(0x8010D668)},
                         {flags, 3, marked(0x8010D69C)},
                         {mover.u8(4), 2, marked(0x8010D6A4)},
                         {mover.u8(5), 2, marked(0x8010D6AC)},
                         tail}},
             {.name = "sheet", .given = {variant, sheet}, .stores = hit_from_sheet({})},
             {.name = "column",
              .given = {variant, column},
              .stores = hit_from_sheet({{x, any, marked(0x8010D870)}, {z, any, marked(0x8010D884)}})},
         });
}

TEST(Current, PressesABuoyantActorDown) {
    const auto to = [](int dy, int new_rise) { return Values{{y, -2000 + dy}, {bump, 4}, {rise, new_rise}}; };
    play(in_current({{status, 0x100}, {speed, -9}, {jump_phase, 1}, {rise, -1000}}),
         {
             {"spout", {variant, spout}, {}, {}, only({to(6, -488), {speed, -5}})},
             {"to its own level", {{variant, spout}, {y, -1974}}, {}, {}, to(30, -488)},
             {"where it ends", {{variant, spout}, {y, -1969}}, {}, {}, only()},
             {"curtain, even holding on",
              {{variant, curtain}, {mover.u8(0x164), 1}},
              {},
              {touch},
              {to(16, 0), {speed, -9}, {x, 900}}},
             {"sheet", {{variant, sheet}, {y, -1885}}, {}, {contact_test}, only({to(130, 0), {speed, -5}})},
             {"column, falling",
              {{variant, column}, {y, -1877}, {jump_phase, 2}},
              {},
              {touch},
              only({to(129, -1000), {speed, -5}})},
             {"at the bottom", {{variant, column}, {y, -1870}}, {}, {touch}, only({speed, -5})},
             {"holding on", {{variant, column}, {mover.u8(0x164), 1}}, {}, {touch}, only()},
         });
}

}  // namespace
}  // namespace test::contacts
