/*
 * Runs two stage-b-01 routines on prepared memory: the one at 0x8010AEA8 limits a view depth and
 * stops the actor at a floor and a wall, and the one at 0x8010B024 acts on the actor's surface
 * halfword. Each test hands play a start address, the actor record as argument and values shared
 * by its rows; a row then adds its own inputs and lists the calls and memory it expects. Where
 * order matters, a row checks memory at the moment of a call or the sequence of stores.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

TEST(Room, LimitsTheViewOrTheMainActor) {
    // The landing height is floor minus the actor's halfword at +0x62, 500 - 100 = 400 with the
    // shared values. It is stored in 16 bits, so a floor of -32768 gives -32868, kept as 32668.
    constexpr Place entry_byte = mem.u8(0x800BF817), floor = mem.s16(0x800BF812), view_z = mem.s16(0x1F8000DA),
                    arrived = mem.u8(0x800E806E), contact = mover.u8(0x29);
    // One unit past both limits, y -11820 and z 13690. A value appended by a row replaces the one
    // here, so the three rows without a push each break one condition.
    const Values at_wall = {{entry_byte, 1}, {y, -11821}, {z, 13691}};
    // A 3 in arrived shows that the view met a bound; 8512 itself counts, though view_z is then
    // not rewritten. When landing, y is set to 400 before land runs, and 0x80 joins contact after
    // it returns: 1 becomes 0x81.
    play({"stage-b-01", 0x8010AEA8, {mover}, {{floor, 500}, {mover.s16(0x62), 100}, {arrived, 2}}},
         {
             {.name = "view too near",
              .given = {view_z, -32768},
              .calls = {},
              .holds = only({{view_z, 8512}, {arrived, 3}}),
              .accesses = {etc, load(view_z), load(arrived), store(view_z, 8512), store(arrived, 3), etc}},
             {"view at the near bound", {view_z, 8512}, {}, {}, only({arrived, 3})},
             {"view free", {{view_z, 9555}, {y, 999}}, {}, {}, only()},
             {"view too far", {view_z, 9557}, {}, {}, only({{view_z, 9556}, {arrived, 3}})},
             {"above the floor", {{entry_byte, 2}, {y, 399}}, {}, {}, only()},
             {"on it", {{entry_byte, 1}, {y, 400}}, {land, sets({contact, 1})}, {{land, mover}}, {contact, 0x81}},
             {"through it",
              {{entry_byte, 255}, {y, 450}},
              {},
              {{land, with({y, 400})}},
              only({{y, 400}, {contact, 0x80}})},
             {"rising", {{entry_byte, 2}, {y, 450}, {jump_phase, 1}}, {}, {}, only()},
             {"the floor wraps", {{entry_byte, 2}, {floor, -32768}}, {}, {land}, {y, 32668}},
             {.name = "wall",
              .given = {at_wall, {jump_phase, 1}},
              .calls = {},
              .stores = {{z, 13690, marked(0x8010AFC0)}}},
             {"under the wall", {at_wall, {y, -11820}}, {}, {}, only()},
             {"wall in a scene", {at_wall, {gate, 1}}, {}, {}, only()},
             {"no wall elsewhere", {at_wall, {entry_byte, 2}}, {}, {}, only()},
         });
}

TEST(Ground, TriggersExitsAndFalls) {
    constexpr Place surface = mover.u16(0x6A), destination = mem.u16(0x800BF83A);
    const Values exits = {mem.u8(0x800BF871), 7};
    // Already in place when 0x8005082C is called, while destination is still 0 and gets 0x408 or
    // 0x402 after the call.
    const Values leaving = {{gate, 2}, {mem.u8(0x800BF80F), 2}, {mem.u8(0x800BF839), 3}};
    // Each of these conditions is needed: 38 at +0x2A or status 0x10 leaves the byte at 0x800BF819
    // alone.
    const Values exposed = {{status, 0x40}, {mover.u8(0x2A), 39}, {surface, 0x0700}};
    // Surface bit 0x1000 leads to the exit check, where 0x8000 picks the destination; without
    // 0x1000, 0x8000 clears request_allowed, and 0x8700 also starts the fall.
    play({"stage-b-01", 0x8010B024, {mover}, {request_allowed, 1}},
         {
             {"locked", {{events_held, 0x80}, {surface, 0x8700}}, {}, {}, only()},
             {"first exit",
              {exits, {surface, 0x1700}},
              {},
              {{0x8005082C, 0, 0, 0, with({leaving, {destination, 0}})}},
              only({leaving, {destination, 0x408}})},
             {.name = "other exit",
              .given = {exits, {surface, 0x9700}},
              .calls = {etc},
              .stores = {{gate, 2, marked(0x8010B074)},
                         {mem.u8(0x800BF80F), 2, marked(0x8010B078)},
                         {mem.u8(0x800BF839), 3, marked(0x8010B094)},
                         {destination, 0x402, marked(0x8010B0B4)}}},
             {"no exit", {exits, exposed, {surface, 0x1600}}, {}, {}, only()},
             {.name = "pit",
              .given = {surface, 0x8700},
              .stores = {{request_allowed, 0, marked(0x8010B0CC)},
                         {flags, 3, marked(0x8010B0E4)},
                         {mover.u8(4), 2, marked(0x8010B0EC)},
                         {surface, 0, marked(0x8010B0F4)},
                         {mover.u8(5), 5, marked(0x8010B0F8)},
                         {mover.u8(6), 0, marked(0x8010B0FC)},
                         {mover.u8(7), 0, marked(0x8010B104)}}},
             {"other trigger", {exposed, {surface, 0x8600}}, {}, {}, only({request_allowed, 0})},
             {"exposed", exposed, {}, {}, only({mem.u8(0x800BF819), 4})},
             {"earlier zone", {exposed, {mover.u8(0x2A), 38}}, {}, {}, only()},
             {"sheltered", {exposed, {mover.u8(0x16A), 6}}, {}, {}, only()},
             {"carried", {exposed, {mover.u8(0x78), 1}}, {}, {}, only()},
             {"other status", {exposed, {status, 0x10}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::contacts
