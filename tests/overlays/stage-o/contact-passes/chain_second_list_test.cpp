/*
 * Exercises the pass at 0x8010B36C, the contact for type-71 records at 0x8010A9A4, and entries
 * part way into both. The pass follows the chain from 0x800F2738 through +0x24 and takes each
 * usable chain record over a second list, choosing a contact by the listed record's type and
 * handing it the link from that record's +0xC0. A contact may clear the cursor to end the current
 * list walk. The type-71 contact then moves the chain record around or above the link's position
 * and finishes in resident_8001E860.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain = record(0), second_chain = record(3), listed = record(1), other = record(2), link = record(4),
                 list = record(9), main_actor{0x800E7E80};
constexpr Address resident_800216B4 = 0x800216B4, resident_80021150 = 0x80021150,
                  other_actor_tilted_slab_contact = 0x8010A138, resident_80020F7C = 0x80020F7C,
                  put_against_listed_record = 0x8010A9A4, resident_80020DB8 = 0x80020DB8,
                  resident_8001E860 = 0x8001E860;
// The word at the main actor's +0x158 is compared with each listed record. A match is passed over
// only when the chain record's own type at +0x02 is nonzero, so both conditions matter.
constexpr Place cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800150), type_02 = listed.u8(2),
                primary_object_ptr = mem.u32(0x800F2738), held = main_actor.u32(0x158);

// The chain record's type and the held word are not set here, and the cases rely on them reading
// as 0. A scene for the pass-over rule must set both.
const Values one_listed{
    {mem.u32(0x1F800148), list}, {count, 1},       {list.u32(0), {listed, other}}, {listed.u8(0), 1},
    {primary_object_ptr, chain}, {chain.u8(0), 1}, {listed.u32(0xC0), link}};

TEST(StageOChainSecondListPass, TypesPickTheirContacts) {
    // The last argument tells the contacts apart: 0x200 for types 17 and 18, 0x1200 for type 1,
    // and none checked for types 8 and 71. Type 18 makes an extra call first and then shares the
    // type-17 contact, so a change to type 17 reaches both.
    play({"stage-o-02", 0x8010B36C, {}, one_listed},
         {
             {"type 17", {type_02, 17}, {}, {{resident_80021150, chain, listed, link, 0x200}}, only({cursor, 0})},
             {"type 18 is handed on, then given the type-17 call",
              {type_02, 18},
              {},
              {{resident_800216B4, chain, listed, 0}, {resident_80021150, chain, listed, link, 0x200}}},
             {"type 8 goes to the tilted-slab contact",
              {type_02, 8},
              {},
              {{other_actor_tilted_slab_contact, chain, listed, link}}},
             {"type 1", {type_02, 1}, {}, {{resident_80020F7C, chain, listed, link, 0x1200}}},
             {"type 71 is put against the listed record",
              {type_02, 71},
              {},
              {{put_against_listed_record, chain, listed, link}}},
             {"types between call nothing", {type_02, 9}, {}, {}, only({cursor, 0})},
             {"nor do 0, 19 and 72", {type_02, 72}, {}, {}, only({cursor, 0})},
             {"the record at the main actor's +0x158 is passed over",
              {{type_02, 1}, {held, listed}, {chain.u8(2), 5}},
              {},
              {}},
             {"for type 71 too", {{type_02, 71}, {held, listed}, {chain.u8(2), 5}}, {}, {}},
             {"but a chain record of type 0 still contacts it",
              {{type_02, 71}, {held, listed}},
              {},
              {put_against_listed_record}},
             {"and a chain record of a nonzero type contacts other records",
              {{type_02, 1}, {held, other}, {chain.u8(2), 5}},
              {},
              {resident_80020F7C}},
         });
}

TEST(StageOChainSecondListPass, WalksEveryChainRecordOverTheList) {
    // Both listed records are type 17, so two chain records over two slots make four calls to the
    // same address, and only the arguments show the order: the whole list for one chain record,
    // then for the next.
    const Values more{{count, 2},
                      {type_02, 17},
                      {other.u8(0), 1},
                      {other.u8(2), 17},
                      {other.u32(0xC0), link},
                      {chain.u32(0x24), second_chain},
                      {second_chain.u8(0), 1}};
    // The cursor is reloaded from the count for each chain record. That is why a contact that
    // zeroes it cuts four calls to two and not to one: chain and second_chain each still meet the
    // first slot. The inactive chain record holds 2, nonzero but with bit 0 clear, so a plain
    // nonzero test would be wrong.
    play({"stage-o-02", 0x8010B36C, {}, one_listed + more},
         {
             {"each chain record contacts each record",
              {},
              {},
              {{resident_80021150, chain, listed},
               {resident_80021150, chain, other},
               {resident_80021150, second_chain, listed},
               {resident_80021150, second_chain, other}}},
             {"a contact that clears the cursor ends one record's walk",
              {},
              {resident_80021150, sets({cursor, 0})},
              {{resident_80021150, chain, listed}, {resident_80021150, second_chain, listed}}},
             {"chain records with +0x2B set, and inactive ones, are passed over",
              {{chain.u8(0x2B), 1}, {second_chain.u8(0), 2}},
              {},
              {}},
             {"an inactive listed record uses up a count",
              {listed.u8(0), 0},
              {},
              {{resident_80021150, chain, other}, {resident_80021150, second_chain, other}}},
             {"the count with the byte after it 0 skips the pass", {count, 0}, {}, {}, only()},
             {"a count of 0 with the byte after it set finds empty lists",
              {{count, 0}, {mem.u8(0x1F800151), 1}},
              {},
              {},
              only({cursor, 0})},
             {"an empty chain does nothing", {primary_object_ptr, 0}, {}, {}, only()},
         });
}

// An entry of another module at the tree's last way out goes on to the list loop's test: the next record gets its
// contact.
TEST(StageOChainSecondListPass, TheEntryAfterTheTypeTreeGoesOnWithTheWalk) {
    // The start lies past the code that loads these registers, so the scene supplies them. s2 is
    // list + 4, the slot after the one in hand, and the cursor of 1 leaves exactly that slot to
    // examine. s4 carries the main actor for the +0x158 comparison.
    const Values walking{{s1, chain}, {s2, list + 4},   {s3, 0x1F800000},  {s4, main_actor},       {sp, stack},
                         {cursor, 1}, {other.u8(0), 1}, {other.u8(2), 17}, {other.u32(0xC0), link}};
    // With the cursor at 0 the list loop ends at once. The chain record's +0x24 is not set, so no
    // further chain record follows and nothing is written.
    play({"stage-o-02", 0x8010B45C, {}, one_listed + walking},
         {
             {"the next listed record", {}, {}, {{resident_80021150, chain, other, link, 0x200}}, only({cursor, 0})},
             {"none when the cursor is 0", {cursor, 0}, {}, {}, only()},
         });
}

// The numbers are chosen so each result can be traced. The two +0x80 reaches add to a radius of 10
// + 20 = 30 around the link's x 1000 and z 2000. The lifted height is 100 + 40 - 8 + 5 = 137, from
// the link's +0x30, the listed record's +0x86 and +0x84, and the chain record's +0x84.
const Values placement_enabled{{chain.u8(0x5F), 0x10}, {chain.s16(0x80), 10}, {listed.s16(0x80), 20},
                               {link.u16(0x2C), 1000}, {link.u16(0x30), 100}, {link.u16(0x34), 2000},
                               {chain.u16(0x84), 5},   {listed.u16(0x84), 8}, {listed.u16(0x86), 40}};
// The k in the case names is the selector halved, dropping the low bit: 3 gives 1, 4 and 5 give 2,
// 6 gives 3 and 8 gives 4.
constexpr Place x = chain.u16(0x2E), y = chain.u16(0x32), z = chain.u16(0x36), placement_selector = chain.u8(0x46),
                angle_68 = chain.s16(0x68);

TEST(StageOChainType71Contact, PlacesTheChainRecordByItsPlacementSelector) {
    // A full turn is 0x1000. Angle 0 plus half a turn points along negative x, so x = 1000 - 30 =
    // 970 and z stays 2000; angle 0x400 gives x 1000 and z 2000 + 30 = 2030. Both modules are
    // loaded because the contact begins in one and goes on in the other at 0x8010AA70. Unless
    // resident_80020DB8 answers below 0, the result is resident_8001E860's.
    play({"stage-o-02 stage-o-05",
          0x8010A9A4,
          {chain, listed, link},
          placement_enabled,
          {{resident_80020DB8, 1}, {resident_8001E860, 7}}},
         {
             {"a negative answer ends it",
              {},
              {resident_80020DB8, -2},
              {{resident_80020DB8, chain, listed, link}},
              only(),
              -2},
             {"byte +0x5F other than 0x10: only resident_8001E860, with a3 = 0",
              {chain.u8(0x5F), 0x11},
              {},
              {resident_80020DB8, {resident_8001E860, chain, listed, link, 0}},
              only(),
              7},
             {"k = 0 puts it on the circle, half a turn from its angle +0x68",
              {},
              {},
              {resident_80020DB8, etc, {resident_8001E860, chain, listed, link, 0x200}},
              only({{x, 970}, {z, 2000}}),
              7,
              {{x, 970}, {z, 2000}}},
             {.name = "a quarter turn on", .given = {angle_68, 0x400}, .holds = only({{x, 1000}, {z, 2030}})},
             {.name = "k = 1 circles too", .given = {placement_selector, 3}, .holds = only({{x, 970}, {z, 2000}})},
             {.name = "k = 2 circles unless the contact answers 3",
              .given = {placement_selector, 4},
              .holds = only({{x, 970}, {z, 2000}})},
             {"where it lifts",
              {placement_selector, 5},
              {resident_80020DB8, 3},
              {resident_80020DB8, {resident_8001E860, chain, listed, link, 0x200}},
              only({y, 137}),
              any,
              {{y, 137}}},
             {.name = "k = 3 always lifts", .given = {placement_selector, 6}, .holds = only({y, 137})},
             {"k = 4 and above place nothing",
              {placement_selector, 8},
              {},
              {resident_80020DB8, {resident_8001E860, chain, listed, link, 0x200}},
              only()},
         });
}

TEST(StageOChainType71Contact, ResumesAfterTheSineInTheSecondModule) {
    // These are the values a run from the start would hold at angle 0: the x offset -30 already
    // worked out, and a sine of 0 that leaves z at 2000. The first contact call is already behind
    // this point, so only resident_8001E860 is expected.
    const Values after_sine{{s0, -30}, {s1, chain}, {s2, listed}, {s3, link}, {v0, 0}, {sp, stack}};
    play({"stage-o-05", 0x8010AA70, {}, placement_enabled + after_sine, {resident_8001E860, 7}},
         {
             {"the x offset is in s0 and the sine in v0",
              {},
              {},
              {{resident_8001E860, chain, listed, link, 0x200}},
              only({{x, 970}, {z, 2000}}),
              7},
         });
}

}  // namespace
}  // namespace test
