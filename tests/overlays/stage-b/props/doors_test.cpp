/*
 * Checks the stage doors and the room object that owns one of them. A door is a state machine
 * stepped once per call: it starts open, shuts behind whoever enters, and opens again when the
 * handshake byte asks for it. The swing helpers are called again on each pass until they answer
 * nonzero, and just then does the state move on. The room builds its parts from a layout table,
 * stores their addresses in its record and passes one of them to the room door as the leaf.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), leaf = record(1), wall = record(2), layouts = record(3);
// Handshake 2 reports an entry and 3 a departure; 7 asks a shut room door to open for a visitor
// and is set back to 0 once taken.
constexpr Place life = self.u8(4), state = self.u8(5), timer = self.u16(0x40), handshake = mem.u8(0x800BF818);
constexpr Address start_open = 0x80072FE0, swing_shut = 0x80073194, swing_open = 0x8007302C, place = 0x800517F8;

TEST(Doors, ExitDoor) {
    constexpr Place side = self.u8(0xBF);
    // The jump table for states 0 to 5 is supplied in memory because the routine reads its targets
    // from there. On entry the timer is cleared, so a stale 5 cannot shorten the wait: it counts 0
    // to 8 and the pass that finds 8 begins swing_shut.
    play({"stage-b-01",
          0x8011A8A0,
          {self},
          {{self.u32(0xC0), leaf},
           {mem.u32(0x80109DE8), {0x8011A900, 0x8011A92C, 0x8011A94C, 0x8011A984, 0x8011A9A0, 0x8011A9C4}}}},
         {
             {"starts open",
              {leaf.u16(0x0A), 77},
              {},
              {{start_open, self, leaf}, {place, self}},
              only({{state, 1}, {self.u16(0x5A), 77}, {side, 1}, {self.u8(1), 1}})},
             {"waits", {{state, 1}, {side, 1}, {mem.u8(0x800BF871), 6}}, {}, {place}, {{state, 1}, {side, 0}}},
             {"entered", {{state, 1}, {handshake, 2}, {timer, 5}}, {}, {place}, {{state, 2}, {timer, 0}}},
             {"lingers", {{state, 2}, {timer, 7}}, {}, {place}, {timer, 8}},
             {"shuts", {{state, 2}, {timer, 8}}, {swing_shut, 1}, {{swing_shut, self, leaf}, place}, {state, 3}},
             {"stays shut", {{state, 3}, {handshake, 2}}, {}, {place}, {state, 3}},
             {"leaving", {{state, 3}, {handshake, 3}}, {}, {place}, {state, 4}},
             {"swings", {state, 4}, {}, {{swing_open, self, leaf}, place}, {state, 4}},
             {"has swung", {state, 4}, {swing_open, 1}, {etc}, {state, 5}},
             {"open", {state, 5}, {}, {place}, {state, 5}},
         });
}

TEST(Doors, RoomDoorInThreeStages) {
    constexpr Address shut_again = 0x800730C8, sound = 0x80074590;
    // Set while the door is open or moving and cleared when shutting completes, so it goes to 1 at
    // the start of an opening, before the swing has finished.
    constexpr Place ajar = self.u8(0x5E);
    // The wait is 24 counts here, and the timer keeps counting while the door shuts. The visitor
    // path leaves state 3 for 6, 7 and 8 and returns to 3. The handshake is already 0 when the
    // opening sound is called. State 7 lowers the timer and lets go at exactly 0, which is why
    // state 6 must store 24 first: starting from 0 it wraps past zero and the door stays held.
    const Rows rows = {
        {"starts open",
         {leaf.u16(0x0A), 77},
         {},
         {{start_open, self, leaf}},
         only({{state, 1}, {leaf.u16(0x0E), 77}, {ajar, 1}})},
        {"waits", {state, 1}, {}, {}, only()},
        {"entered", {{state, 1}, {handshake, 2}, {timer, 5}}, {}, {}, only({{state, 2}, {timer, 0}})},
        {"lingers", {{state, 2}, {timer, 23}}, {}, {}, only({timer, 24})},
        {"shutting", {{state, 2}, {timer, 24}}, {}, {{swing_shut, self, leaf}}, only({timer, 25})},
        {"shuts", {{state, 2}, {timer, 24}, {ajar, 1}}, {swing_shut, 1}, {etc}, {{state, 3}, {ajar, 0}}},
        {"stays shut", {{state, 3}, {handshake, 2}}, {}, {}, only()},
        {"leaving", {{state, 3}, {handshake, 3}}, {}, {}, only({{state, 4}, {ajar, 1}})},
        {"visitor",
         {{state, 3}, {handshake, 7}},
         {},
         {{sound, 23, 0, 0, with({handshake, 0})}},
         {{state, 6}, {ajar, 1}}},
        {"opening", {state, 4}, {}, {{swing_open, self, leaf}}, only()},
        {"opens", {state, 4}, {swing_open, 1}, {etc}, only({state, 5})},
        {"open", {state, 5}, {}, {}, only()},
        {"opens for the visitor",
         {state, 6},
         {swing_open, 1},
         {{swing_open, self, leaf}},
         only({{state, 7}, {timer, 24}})},
        {"held", {state, 7}, {}, {}, only({timer, -1})},
        {"let go", {{state, 7}, {timer, 1}}, {}, {}, {state, 8}},
        {"shutting again", {state, 8}, {}, {{shut_again, self, leaf}}, only()},
        {"shuts again",
         {{state, 8}, {handshake, 7}},
         {shut_again, 1},
         {shut_again, {sound, 24, 0, 0}},
         only({{state, 3}, {handshake, 0}})},
        {"unknown state", {state, 9}, {}, {}, only()},
    };
    // The same routine exists in three modules at different addresses, so one set of rows has to
    // hold for all of them.
    const struct {
        const char* module;
        Address start, table;
    } copies[] = {{"stage-b-01", 0x80119FA8, 0x80109DC4},
                  {"stage-e-01", 0x80113554, 0x80109734},
                  {"stage-f-01", 0x8011545C, 0x80109504}};
    for (const auto& [module, at, table] : copies) {
        // Nine targets for states 0 to 8, written as offsets from the routine's start. They are
        // not in address order: state 5 has the highest offset. State 9 lies past the table and
        // must do nothing.
        const Values cases = {
            mem.u32(table),
            {at + 0x40, at + 0x68, at + 0x88, at + 0xC8, at + 0x11C, at + 0x1AC, at + 0x134, at + 0x150, at + 0x180}};
        play({module, at, {self, leaf}, cases}, rows);
    }
}

TEST(Doors, RoomIsBuiltFromItsLayout) {
    constexpr Address allocate_part = 0x8007AAE8, set_model = 0x80051B04;
    constexpr Place kind = self.u8(3), free_parts = mem.s16(0x800ED098);
    // Kind selects a layout pointer and a byte pair whose first byte is the part count, so the 9s
    // must not be used. A layout entry is eight halves: the second to fourth go first into the
    // part, then the first, then the fifth to seventh, and the eighth goes to set_model (-8 for
    // the wall, 18 for the leaf). Kind 2 needs two parts; with one free the room allocates nothing
    // and goes to life 3. The count is stored before that comparison and read back for it.
    play({"stage-b-01",
          0x8011A164,
          {self},
          {{mem.u32(0x80141304), {layouts, layouts, layouts}},
           {mem.u8(0x80141310), {1, 9, 1, 9, 2, 9}},
           {free_parts, 2},
           {layouts.s16(0), {1, 2, 3, 4, 5, 6, 7, -8, 11, 12, 13, 14, 15, 16, 17, 18}}},
          {allocate_part, {wall, leaf}}},
         {
             {"with a door",
              {{kind, 2}, {self.u8(0x46), 9}, {self.u8(0x0B), 9}, {self.u16(0x54), {9, 9, 9}}},
              {},
              {allocate_part, {set_model, wall, 12, -8}, allocate_part, {set_model, leaf, 12, 18}},
              only({{life, 1},
                    {self.u8(8), {2, 2, 0, 0, 0, 4}},
                    {self.u16(0x54), {0, 0, 0}},
                    {self.u32(0xC0), {wall, leaf}},
                    {self.u8(0x46), 0},
                    {self.u8(0xBF), 1},
                    {wall.s16(0), {2, 3, 4, 1, 5, 6, 7}},
                    {leaf.s16(0), {12, 13, 14, 11, 15, 16, 17}}})},
             {"first", {}, {}, {allocate_part, set_model}, {wall.u8(0x3F), 16}},
             {"second", {kind, 1}, {}, {allocate_part, set_model}, {wall.u8(0x3F), 48}},
             {"too few parts", {{kind, 2}, {free_parts, 1}}, {}, {}, only({{self.u8(8), 2}, {life, 3}})},
             {.name = "the count of parts is read again after the free parts",
              .given = {{kind, 2}, {free_parts, 1}},
              .accesses = {etc, store(self.u8(8), 2), load(free_parts), load(self.u8(8), 2), store(life, 3), etc}},
             {"shown", {life, 1}, {}, {{place, self}}, only({self.u8(1), 1})},
             {"works its door", {{kind, {2, 1}}, {self.u32(0xC4), leaf}}, {}, {{0x80119FA8, self, leaf}, place}},
             {"released", {life, 3}, {}, {{0x8007A624, self}}},
         });
}

}  // namespace
}  // namespace test
