/*
 * Checks how a controller decides to create walkers and how the routines it calls build them. The
 * selector at 0x80126C00 first passes its gates on zone and view, runs the set-up once, then picks
 * a spawner from the counts and the case byte. Each spawner allocates a record, and on success
 * fills in its behaviour, kind byte and shape fields. The slots byte links these routines: the
 * selector tests it, the set-up remakes walkers from it, and the spawner by id records its new
 * walker there.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record controller = record(0), walker = record(1), second = record(2), caller_record = record(3);
constexpr Address alloc = 0x80072DDC, set_up = 0x80126E4C, by_id = 0x80127510, answering = 0x8012763C,
                  last_one = 0x80127720, follower = 0x80121918, item = 0x8004D650, id_notice = 0x8004ED0C,
                  event = 0x80040C00, resident_8004ED94 = 0x8004ED94, last_item = 0x8004D604;
// Stored at +0x1C of the records made by the set-up, the single spawners and the spawner for
// another actor. What tells those walkers apart is the byte at +3 and the fields from +0x5C on.
constexpr Address behaviour = 0x80126264;
// The slots byte holds one nibble per slot, slot 0 in the low one and slot 1 in the high one.
// Within a nibble the set-up reads bit 1 as wanted, bit 2 as the selector and bit 3 as a follower
// in place of a walker.
constexpr Place set_up_done = controller.u32(0x14), slots_open = controller.u32(0x20), spawned = controller.u32(0x1C),
                countdown = controller.u32(0x24), zone = mem.u8(0x800E7EAA), states = mem.u16(0x800E7E84),
                status = mem.s16(0x800E7FFE), ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162),
                pairing = mem.u8(0x800BF8F2), progress_8F4 = mem.u8(0x800BF8F4), choice = mem.u8(0x800BF9F2),
                slots = mem.u8(0x800BF9F3), id_count = mem.u8(0x800BFA48), count_a = mem.u8(0x800BFAEC),
                count_b = mem.u8(0x800BFAED), case_byte = mem.u8(0x800BFB01), opened = mem.u8(0x800BFB08);

// These values pass every gate of the selector: the walking zone, a view at exactly the -2500
// limit, set-up done, and a first creation already made, so the main actor's state is not tested.
// Rows change one of them to close a gate.
const Values open_way{{zone, 3}, {ref_y, -2500}, {set_up_done, 1}, {spawned, 1}};

// Leaving the zone, or passing 5900 in the edge zone, clears set_up_done, so the set-up runs again
// on return. Its answer is kept as a signed 16-bit value: 0x1FFFF is cut to 0xFFFF and widened to
// 0xFFFFFFFF. A count_a of 3 serves as a probe: the answer 3 shows that the gates let the pass
// through to the case selection, and 0 shows that it was stopped.
TEST(WalkerSpawners, TheSelectorGatesOnTheMainActorAndTheView) {
    const Rows rows{
        {"the edge zone short of its limit sets up, but only the walking zone creates",
         {{zone, 10}, {ref_x, 5900}, {set_up_done, 0}},
         {set_up, 2},
         {{set_up, controller}},
         only({{slots_open, 2}, {set_up_done, 1}}),
         0},
        {"past the limit it is ruled out",
         {{zone, 10}, {ref_x, 5901}, {set_up_done, 1}},
         {},
         {},
         only({set_up_done, 0}),
         0},
        {"another zone", {{zone, 4}, {set_up_done, 1}}, {}, {}, only({set_up_done, 0}), 0},
        {"a set-up answer is kept with its sign",
         {open_way, {set_up_done, 0}, {count_a, 3}},
         {set_up, 0x1FFFF},
         {{set_up}},
         only({{slots_open, 0xFFFFFFFF}, {set_up_done, 1}}),
         3},
        {"too low a view", {open_way, {ref_y, -2499}, {count_a, 3}}, {}, {}, only(), 0},
        {"before the first creation, only on the main actor's entry",
         {open_way, {spawned, 0}, {states, 0x1402}},
         {},
         {},
         only(),
         0},
        {"which it may be", {open_way, {spawned, 0}, {states, 0x1401}, {count_a, 3}}, {}, {}, only(), 3},
    };
    play({"stage-d-45", 0x80126C00, {controller}}, rows);
}

// The sum of both counts comes first: 3 ends the matter, while 1 or 2 calls the spawner by id and
// is also the answer. A single kind repeats its own id, and one of each is settled by bit 2 of the
// choice byte, which 4 sets and 0xFB clears. With a sum of 0 the case byte decides. Case 0 needs
// pairing 0xFF, a negative status and the opened byte together, and an answer of 0x10001 from
// last_one comes back as 1.
TEST(WalkerSpawners, TheSelectorPicksItsCase) {
    const Rows rows{
        {"three counted: nothing more", {{count_a, 2}, {count_b, 1}}, {}, {}, only(), 3},
        {"one of the first", {{count_a, 1}}, {}, {{by_id, controller, 56}}, only(), 1},
        {"one of the second", {{count_b, 1}}, {}, {{by_id, controller, 57}}, only(), 1},
        {"two of the first", {{count_a, 2}}, {}, {{by_id, controller, 56}}, only(), 2},
        {"two of the second", {{count_b, 2}}, {}, {{by_id, controller, 57}}, only(), 2},
        {"one each, by the choice bit",
         {{count_a, 1}, {count_b, 1}, {choice, 4}},
         {},
         {{by_id, controller, 56}},
         only(),
         2},
        {"one each, without it",
         {{count_a, 1}, {count_b, 1}, {choice, 0xFB}},
         {},
         {{by_id, controller, 57}},
         only(),
         2},
        {"none counted, case 1 needs slot 1", {{case_byte, 1}, {slots, 0x0F}}, {}, {}, only(), 0},
        {"case 1", {{case_byte, 1}, {slots, 0x10}}, {}, {{answering, controller}}, only(), 1},
        {"case 2 needs slot 0", {{case_byte, 2}, {slots, 0xF0}}, {}, {}, only(), 0},
        {"case 2", {{case_byte, 2}, {slots, 0x01}}, {}, {{answering, controller}}, only(), 2},
        {"a higher case tests no slot", {{case_byte, 9}}, {}, {{answering, controller}}, only(), 9},
        {"case 0, the last one",
         {{pairing, 0xFF}, {status, -32768}, {opened, 1}},
         {last_one, 0x10001},
         {{last_one, controller}},
         only(),
         1},
        {"case 0 needs every pair done", {{pairing, 0xFE}, {status, -32768}, {opened, 1}}, {}, {}, only(), 0},
        {"and the small main actor", {{pairing, 0xFF}, {status, 0x7FFF}, {opened, 1}}, {}, {}, only(), 0},
        {"and the opened byte", {{pairing, 0xFF}, {status, -1}}, {}, {}, only(), 0},
    };
    play({"stage-d-45", 0x80126C00, {controller}, open_way}, rows);
}

// Slots 0x26 splits into 6 for slot 0, wanted with a selector, and 2 for slot 1, wanted and plain.
// In 0xEA the nibbles A and E both have bit 3 set, so followers are requested, the second with
// selector 4. In 0x55 the wanted bit is clear in both nibbles, nothing is allocated and the answer
// is 2. The value 0xFF at 0x800BF8F4 stops the work before the slots count at all.
TEST(WalkerSpawners, TheSetUpRemakesTheWantedSlots) {
    // The number at +0x68 is the slot plus 2 for walkers made by the set-up, so slot 0 gives 2 and
    // slot 1 gives 3. The spawner by id stores the plain slot number there.
    const Values made{{walker.u8(3), 3}, {walker.u16(0x68), 2}, {walker.u32(0x1C), behaviour}};
    const Rows rows{
        {"0xFF at 0x800BF8F4", {{progress_8F4, 0xFF}, {slots, 0x22}}, {}, {}, only(), 0},
        {"none wanted", {slots, 0x55}, {}, {}, only(), 2},
        {"slot 0 with a selector, slot 1 plain",
         {slots, 0x26},
         {alloc, {walker, second}},
         {{alloc, controller, 0, 2, 20}, {alloc, controller, 0, 2, 20}},
         only({made,
               {walker.u16(0x5C), 0x343F},
               {walker.u8(0x5E), 4},
               {second.u8(3), 3},
               {second.u16(0x68), 3},
               {second.u32(0x1C), behaviour},
               {second.u16(0x5C), 0x347F},
               {second.u8(0x5E), 0}}),
         0},
        {"no record", {slots, 0x20}, {alloc, 0}, {{alloc}}, only(), 1},
        {"followers instead",
         {slots, 0xEA},
         {},
         {{follower, controller, 0, 0}, {follower, controller, 1, 4}},
         only(),
         0},
    };
    play({"stage-d-45", set_up, {controller}}, rows);
}

// The allocation comes first in all three spawners, and an answer of 0 ends them with no further
// call or write. For id 57 the slots byte goes from 0x01 to 0x11, so slot 0's bit is kept, and the
// 8-bit id_count wraps from 255 to 0.
TEST(WalkerSpawners, TheSingleSpawnersMakeTheirWalker) {
    const Values first_made{{walker.u32(0x1C), behaviour}, {walker.u8(3), 2}};
    play({"stage-d-45", by_id, {controller, 56}},
         {
             {"no record", {}, {alloc, 0}, {{alloc, controller, 0, 2, 20}}, only(), 0},
             {"the first id into slot 0",
              {},
              {alloc, walker},
              {{alloc}, {item, 56, 1}, {id_notice, 56, 5}},
              only({first_made,
                    {walker.u16(0x5C), 0x343F},
                    {walker.u8(0x5E), 4},
                    {walker.u16(0x68), 0},
                    {countdown, 30},
                    {slots, 0x05}}),
              1},
             {"the second id into slot 1",
              {{a1, 57}, {slots, 0x01}, {id_count, 255}},
              {alloc, walker},
              {{alloc}, {item, 57, 1}, {id_notice, 57, 5}, {event, 61}},
              only({first_made,
                    {walker.u16(0x5C), 0x347F},
                    {walker.u16(0x68), 1},
                    {id_count, 0},
                    {countdown, 120},
                    {slots, 0x11}}),
              1},
         });
    const Values answering_made{{walker.u32(0x1C), behaviour}, {walker.u8(3), 4}, {walker.u16(0x5C), 0}};
    // The two bytes at +0x5C are filled with 0xEE beforehand, so the expected 0 proves a write and
    // not a leftover. Pairing 1 becomes 0x11 and takes item 77 with number 0. When it is already
    // 0x11, item 78 and number 1 follow and the byte stays as it is.
    play({"stage-d-45", answering, {controller}, {fill(walker + 0x5C, 2, 0xEE)}},
         {
             {"no record", {}, {alloc, 0}, {{alloc}}, only(), 0},
             {"the first pairing",
              {{pairing, 1}, {slots, 0x04}},
              {alloc, walker},
              {{alloc, controller, 0, 2, 20}, {item, 77, 1}, {resident_8004ED94, 77, 65}},
              only({answering_made, {walker.u16(0x68), 0}, {pairing, 0x11}, {walker.u8(0x5E), 4}, {countdown, 30}}),
              1},
             {"a later one",
              {{pairing, 0x11}, {slots, 0x0C}},
              {alloc, walker},
              {{alloc}, {item}, {resident_8004ED94, 78, 65}},
              only({answering_made, {walker.u16(0x68), 1}, {walker.u8(0x5E), 0}, {countdown, 30}}),
              1},
         });
    play({"stage-d-45", last_one, {controller}, {fill(walker + 0x5C, 2, 0xEE)}},
         {
             {"no record", {}, {alloc, 0}, {{alloc}}, only(), 0},
             {"made",
              {},
              {alloc, walker},
              {{alloc, controller, 0, 2, 20}, {last_item, 84, 1}},
              only({{walker.u32(0x1C), behaviour}, {walker.u8(3), 5}, {walker.u16(0x5C), 0}, {countdown, 30}}),
              1},
         });
}

// The shape word at +0x7A is read by bits: 0x0070 shifted right by 4 is 7, whose low two bits give
// the link 3 and whose bit 2 gives the selector 4. 0x0030 gives link 3 without a selector, and
// 0x0010 gives link 1. The kind byte 7 is passed on from the caller's own record.
TEST(WalkerSpawners, AnotherActorSpawnsOneShapedByItsRecord) {
    const auto row = [](const char* name, int shape, int look, int selector, int link) {
        return Row{name,
                   {{caller_record.u16(0x7A), shape}, {caller_record.u8(3), 7}},
                   {alloc, walker},
                   {{alloc, caller_record, 0, 2, 20}},
                   only({{walker.u32(0x1C), behaviour},
                         {walker.u8(3), 7},
                         {walker.u16(0x5C), look},
                         {walker.u8(0x5E), selector},
                         {walker.u16(0x60), link}}),
                   1};
    };
    // The fill covers +0x5C to +0x61, that is the look, the selector and the link, so that a
    // selector of 0 is seen to be written.
    play({"stage-d-42", 0x80127384, {caller_record}, {fill(walker + 0x5C, 6, 0xEE)}},
         {row("with a selector", 0x0070, 0x343F, 4, 3),
          row("plain", 0x0030, 0x347F, 0, 3),
          row("link 1", 0x0010, 0x347F, 0, 1),
          {"no record", {}, {alloc, 0}, {{alloc}}, only(), 0}});
}

}  // namespace
}  // namespace test
