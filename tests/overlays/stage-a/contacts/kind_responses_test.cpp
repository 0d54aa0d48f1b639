/*
 * Runs the handler at 0x8010D334 on an actor standing 50 inside an object's cylinder and checks
 * what each value of the object's kind byte leads to. in_response builds the scene the tests
 * share, with a table of case addresses in memory and both touch tests answering 1, and the rows
 * lay their own values over it. The first test compares the outcome and the calls, the next two
 * the order of loads and the instruction behind each store, and the last the gradual change of
 * height that is made while +0x17E holds 0x100.
 */
#include "tests/overlays/stage-a/contacts/scene.h"

namespace test::contacts {
namespace {

constexpr Address resident_8001F830 = 0x8001F830;
constexpr Place kind = object.u8(3), progress_800BF873 = mem.u8(0x800BF873), speed = acting.s16(0x44),
                byte_253 = mem.u8(0x1F800253);
// The enumerators are the values 0 to 4 of the kind byte, in the order of the case addresses in
// in_response, so the two lists must keep step.
enum Case { service_case, cylinder_case, heading_case, no_push_case, angle_case };

Scene in_response(Values more) {
    // The five addresses lie side by side as words, so kind 2 goes with the word at 0x80108FA8,
    // which is 0x8010D5BC.
    const Values responses{mem.u32(0x80108FA0), {0x8010D384, 0x8010D3A8, 0x8010D5BC, 0x8010D6D0, 0x8010D7C0}};
    // The direction 1024 is a quarter of a turn of 4096 while the heading at +0x140 is 0, so a
    // push along the one cannot pass for a push along the other. The caller's values come last and
    // override the rest.
    return meeting(0x8010D334, {responses, offset(0, 0, -50), {contact_angle, 1024}, {acting.s16(0x140), 0}, more},
                   {{resident_80022F04, 1}, {resident_8001F830, 1}});
}

TEST(KindResponses, EachCaseGivesTheHitReaction) {
    // The scenes start +0x06 at 9, so the 0 expected here shows that the byte is really cleared.
    const Values hit_reaction{
        {state_byte, 3}, {acting.u8(4), {2, 2, 0}}, {acting.s16(0x172), 120}, {acting.u8(0x2B), 0x40}};
    // Both places lie 100 from the object's axis, the sum of the radii 40 and 60. Direction 1024
    // moves the actor in z to 2900; heading 0 moves it backward in x to 900 and returns z to 3000.
    const Values pushed = offset(0, 0, -100), pushed_back{offset(-100, 0), {turn_code, 2}};
    // An offset of 131 is one more than the band below allows. Bit 0x04 of +0x00 stops both push
    // and hit in the cylinder case, but just the hit in the heading case. The value 3 in the row
    // for bits 0x06 blocks the hit through bit 0x02 and leaves the push.
    play(in_response({acting.u8(6), 9}),
         {
             {"cylinder", {kind, cylinder_case}, {}, {}, only({pushed, hit_reaction})},
             {"out of the vertical ranges", {{kind, cylinder_case}, offset(0, 131)}, {}, {}, only()},
             {"heading",
              {kind, heading_case},
              {},
              {{resident_80022F04, acting, object}},
              only({pushed_back, hit_reaction})},
             {"no push", {kind, no_push_case}, {}, {{resident_8001F830, acting, object}}, only(hit_reaction)},
             {"angle", {kind, angle_case}, {}, {resident_80022F04}, only({pushed, hit_reaction})},
             {"+0x00 bit 0x04", {{kind, cylinder_case}, {state_byte, 4}}, {}, {}, only()},
             {"but pushed back along the heading",
              {{kind, heading_case}, {state_byte, 4}},
              {},
              {resident_80022F04},
              only(pushed_back)},
             {"gate set", {{kind, angle_case}, {object_gate_byte, 1}}, {}, {resident_80022F04}, only(pushed)},
             {"bits 0x06 set", {{kind, angle_case}, {state_byte, 3}}, {}, {resident_80022F04}, only(pushed)},
             {"untouched", {kind, angle_case}, {resident_80022F04, 0}, {resident_80022F04}, only()},
             {"while A +0x181 is set", {{kind, no_push_case}, {acting.u8(0x181), 1}}, {}, {}, only()},
             {"not while the progress byte is set", {{kind, angle_case}, {progress_800BF873, 1}}, {}, {}, only()},
             {"the service case while it is set", {progress_800BF873, 1}, {}, {{0x8001EC3C, acting, object}}},
             {"and only then", {kind, service_case}, {}, {}},
             {"beyond the table", {kind, 6}, {}, {}, only()},
         });
}

// Each case reads the contact's direction for the hit reaction before its first store; the cylinder case works out
// the height difference and the offset sum before it tests the settling flag and reads the limit.
TEST(KindResponses, ReadInTheOrderOfTheirInstructions) {
    // The direction is loaded before +0x04 is stored; the heading case differs in storing +0x00
    // first.
    const Accesses angle_first{load(contact_angle), store(acting.u8(4), 2), etc};
    const Accesses heading_hit{load(contact_angle), store(state_byte, 3), etc};
    play(in_response({acting.u8(6), 9}),
         {
             {.name = "cylinder",
              .given = {kind, cylinder_case},
              .accesses = {etc, load(acting.u16(0x32)), load(object.u16(0x32)), load(acting.u16(0x84)),
                           load(object.u16(0x84)), load(flag_halfword), load(acting.u16(0x86)), etc, angle_first}},
             {.name = "heading", .given = {kind, heading_case}, .accesses = {etc, heading_hit}},
             {.name = "no push", .given = {kind, no_push_case}, .accesses = {etc, angle_first}},
             {.name = "angle", .given = {kind, angle_case}, .accesses = {etc, angle_first}},
         });
}

// The cases make the hit reaction's first stores in orders of their own before they share its tail.
TEST(KindResponses, EachCaseMarksTheHitReactionsStoresWithItsOwnInstructions) {
    // These three stores expect the same instructions in all four cases, so a case may differ in
    // how it arrives here but not in what follows.
    const Values tail{{acting.u8(6), 0, marked(0x8010D8CC)},
                      {acting.s16(0x172), 120, marked(0x8010D8D0)},
                      {acting.u8(0x2B), 0x40, marked(0x8010D8DC)}};
    // Builds the expected stores for the two cases that enter at 0x8010D8B8. The angle case passes
    // its stores of x and z as the part before; the no push case has none.
    const auto hit_from_no_push = [&](Values before) {
        return Values{before,
                      {acting.u8(4), 2, marked(0x8010D8B8)},
                      {acting.u8(5), 2, marked(0x8010D8BC)},
                      {state_byte, 3, marked(0x8010D8C4)},
                      tail};
    };
    // The cylinder case makes its own store of +0x04 and joins at 0x8010D8BC, whereas the heading
    // case makes all three first stores itself, +0x00 before +0x04 and +0x05. The pushed
    // coordinates are left open because this test is about the instruction and the order.
    play(in_response({acting.u8(6), 9}),
         {
             {.name = "cylinder",
              .given = {kind, cylinder_case},
              .stores = {{contact_angle, any, marked(0x8010D4C4)},
                         {x, any, marked(0x8010D528)},
                         {z, any, marked(0x8010D53C)},
                         {acting.u8(4), 2, marked(0x8010D570)},
                         {acting.u8(5), 2, marked(0x8010D8BC)},
                         {state_byte, 3, marked(0x8010D8C4)},
                         tail}},
             {.name = "heading",
              .given = {kind, heading_case},
              .stores = {{turn_code, 2, marked(0x8010D5F4)},
                         {x, any, marked(0x8010D650)},
                         {z, any, marked(0x8010D668)},
                         {state_byte, 3, marked(0x8010D69C)},
                         {acting.u8(4), 2, marked(0x8010D6A4)},
                         {acting.u8(5), 2, marked(0x8010D6AC)},
                         tail}},
             {.name = "no push", .given = {kind, no_push_case}, .stores = hit_from_no_push({})},
             {.name = "angle",
              .given = {kind, angle_case},
              .stores = hit_from_no_push({{x, any, marked(0x8010D870)}, {z, any, marked(0x8010D884)}})},
         });
}

TEST(KindResponses, SettleASettlingActor) {
    // Takes the expected height as an offset from the object's y of -2000, together with the new
    // +0x4A; the byte at 0x1F800253 becomes 4 whenever the height moves.
    const auto to = [](int dy, int new_half_4A) {
        return Values{{y, -2000 + dy}, {byte_253, 4}, {half_4A, new_half_4A}};
    };
    // The cylinder case steps 6 down and adds 512 to +0x4A, so -1000 becomes -488. From 26 the
    // step would reach 32, but the target at 30 stops it; from 31 nothing happens. Without a push
    // the step is 16, so 115 ends at 130 and not 131. The speed -9 becomes -5, as an arithmetic
    // shift rounds down where a division would give -4.
    play(in_response({{flag_halfword, 0x100}, {speed, -9}, {byte_145, 1}, {half_4A, -1000}}),
         {
             {"cylinder", {kind, cylinder_case}, {}, {}, only({to(6, -488), {speed, -5}})},
             {"onto the target", {{kind, cylinder_case}, {y, -1974}}, {}, {}, to(30, -488)},
             {"past the target", {{kind, cylinder_case}, {y, -1969}}, {}, {}, only()},
             {"heading, even with +0x164 set",
              {{kind, heading_case}, {acting.u8(0x164), 1}},
              {},
              {resident_80022F04},
              {to(16, 0), {speed, -9}, {x, 900}}},
             {"no push", {{kind, no_push_case}, {y, -1885}}, {}, {resident_8001F830}, only({to(130, 0), {speed, -5}})},
             {"angle, +0x145 at 2",
              {{kind, angle_case}, {y, -1877}, {byte_145, 2}},
              {},
              {resident_80022F04},
              only({to(129, -1000), {speed, -5}})},
             {"angle, at the target", {{kind, angle_case}, {y, -1870}}, {}, {resident_80022F04}, only({speed, -5})},
             {"angle, +0x164 set", {{kind, angle_case}, {acting.u8(0x164), 1}}, {}, {resident_80022F04}, only()},
         });
}

}  // namespace
}  // namespace test::contacts
