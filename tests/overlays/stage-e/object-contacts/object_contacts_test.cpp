#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), object = record(1), anchor = record(2);
constexpr Record main_actor{0x800E7E80};
constexpr Address on_anchor = 0x801103C0, chain_record = 0x80110430, in_band = 0x801105B8, solid = 0x8011064C;
constexpr Address meet_at_placement = 0x8010C008, anchored_test = 0x80022E04, rebound = 0x8001E860,
                  resident_80020F7C = 0x80020F7C, touch = 0x80022F04, reaction = 0x8001DC9C,
                  resident_solid = 0x8001F650;
constexpr Place cursor = mem.u8(0x1F800182), progress_800BF80D = mem.u8(0x800BF80D), areas = mem.u16(0x800BFE56);

TEST(StageEObjectContacts, SetOnTopStandsOnTheObjectsSurface) {
    const Values given{{object.u32(0xC0), anchor}, {actor.s16(0x32), -0x987}};
    play({"stage-e-05", on_anchor, {actor, object}, given, {meet_at_placement, 2}},
         {
             // v0 is left as the last test had it: the high half of the flags' address, bit 2, or the surface.
             {"on top", {}, {}, {{meet_at_placement, actor, object, anchor}}, only({actor.u16(0x6A), 0x8700}), -0x7900},
             {"too high", {actor.s16(0x32), -0x988}, {}, {etc}, only(), -0x7900},
             {"beside", {}, {meet_at_placement, 1}, {etc}, only(), s32(0x800C0000)},
             {"below", {}, {meet_at_placement, 3}, {etc}, only(), s32(0x800C0000)},
             {"progress_800BF80D set", {progress_800BF80D, 0xFF}, {}, {etc}, only(), s32(0x800C0000)},
             {"once the area has changed", {areas, 0x02}, {}, {etc}, only(), 2},
             {"another area's change", {areas, 0xFFFD}, {}, {etc}, only({actor.u16(0x6A), 0x8700})},
         });
}

TEST(StageEObjectContacts, XMeetsOByItsByte47) {
    const Values given{{object.u32(0xC0), anchor},
                       {anchor.u16(0x30), 500},
                       {object.u16(0x84), 20},
                       {object.u16(0x86), 70},
                       {actor.u16(0x84), 8},
                       {actor.u16(0x32), 3},
                       {cursor, 4}};
    const Values anchored{object.u8(0x47), 2};
    play({"stage-e-05", chain_record, {actor, object}, given},
         {
             {"a settling chain_record takes the anchor's height",
              {anchored, {actor.u8(0x5F), 0x10}},
              {anchored_test, 1},
              {{anchored_test, actor, object, anchor}, {rebound, actor, object, anchor, 0x1200}},
              only({{actor.u16(0x32), 558}, {cursor, 0}})},
             {"others only rebound",
              anchored,
              {anchored_test, 1},
              {{anchored_test}, {rebound, actor, object, anchor, 0x1200}},
              only({cursor, 0})},
             {"a refusal leaves the walk going", anchored, {}, {{anchored_test}}, only()},
             {"an object not anchored", {}, {}, {{resident_80020F7C, actor, object, anchor, 0x1200}}, only()},
             {"is left to the main actor by a chain_record of kind 0", {main_actor.u32(0x158), object}, {}, {}, only()},
             {"but not by others",
              {{main_actor.u32(0x158), object}, {actor.u8(2), 1}},
              {},
              {{resident_80020F7C}},
              only()},
         });
}

TEST(StageEObjectContacts, AReactionWithinTheBand) {
    // The band reaches from 0x78 below the object's y less the offset to the actor's height above it.
    const Values given{
        {actor.u16(0x32), 1000}, {object.u16(0x32), 1000}, {actor.u16(0x84), 0}, {actor.s16(0x86), 50}, {cursor, 3}};
    play(
        {"stage-e-05", in_band, {actor, object}, given, {touch, 1}},
        {
            {"a reaction that goes on knocks the actor back",
             {},
             {reaction, 0x80},
             {{touch, actor, object}, {reaction, actor, object, 0, 1}},
             only({{actor.u8(0x2B), 2}, {cursor, 0}})},
            {.name = "another only ends the walk",
             .answers = {reaction, 0x7F},
             .calls = {{touch}, {reaction}},
             .holds = only({cursor, 0}),
             // dy, then the offset, then the height
             .accesses = {touch, load(actor.u16(0x32)), load(object.u16(0x32)), load(actor.u16(0x84)),
                          load(actor.s16(0x86)), reaction, etc}},
            {"the top of the band", {actor.u16(0x32), 1050}, {}, {{touch}, {reaction}}, only({cursor, 0})},
            {"above it", {actor.u16(0x32), 1051}, {}, {{touch}}, only()},
            {"the bottom", {actor.u16(0x32), 1000 - 0x78}, {}, {{touch}, {reaction}}, only({cursor, 0})},
            {"below it the sum wraps", {actor.u16(0x32), 1000 - 0x79}, {}, {{touch}}, only()},
            {"whatever the height", {{actor.u16(0x32), 1000 - 0x79}, {actor.s16(0x86), 0x7F00}}, {}, {{touch}}, only()},
            {"no touch", {}, {touch, 0}, {{touch}}, only()},
        });
}

TEST(StageEObjectContacts, TheSolidContactByTheObjectsForm) {
    play({"stage-e-05", solid, {actor, object}, {{object.u32(0xC0), anchor}}},
         {
             {"at the anchor",
              {object.u8(0x47), 2},
              {meet_at_placement, 3},
              {{meet_at_placement, actor, object, anchor}},
              only(),
              3},
             {"the resident one", {}, {resident_solid, -1}, {{resident_solid, actor, object, anchor}}, only(), -1},
         });
}

// The solid contact's two ways, instruction by instruction: 6 to the form test, the call at the anchor (3) and its
// jump to the end (2), or the resident call (3), and the closing 4, which reach the next routine at 0x80110694.
TEST(StageEObjectContacts, TheSolidContactRunsToTheEndOfItsCode) {
    const struct {
        const char* name;
        u8 form;
        u64 cycles;
    } paths[] = {{"at the anchor", 2, 6 + 3 + 2 + 4}, {"the resident one", 0, 6 + 3 + 4}};
    for (const auto& path : paths) {
        Machine machine("stage-e-05");
        machine.given({{object.u8(0x47), path.form}, {object.u32(0xC0), anchor}});
        machine.call(solid, actor, object);
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

}  // namespace
}  // namespace test
