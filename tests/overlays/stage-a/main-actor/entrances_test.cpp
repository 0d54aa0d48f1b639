/*
 * Checks where the actor starts for a given entrance, and how the player is moved into and out of
 * a room. The entrance byte leads to a start on foot, in state 29 or indoors, and the indoor path
 * calls enter_room. That routine and the one for leaving both read entry_byte to choose the room's
 * position. Entering sets entry_flag, and leaving clears it along with the other places that all()
 * lists.
 */
#include "tests/overlays/stage-a/main-actor/record.h"

namespace test::stage_a_player {
namespace {

constexpr Record player{0x800E7E80}, mode = record(1);
constexpr Address enter_room = 0x80113780, registration = 0x80044BD4;
constexpr Place entrance = mem.u8(0x800BF871), entry_flag = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817),
                ready = mem.u8(0x800BF80E), status = mem.u8(0x1F80019C), focus = mem.u32(0x1F800184);

// Holds the player's x and z. As the tables start from zero, at_spot(0, 0) in a row says that no
// room position was written.
Values at_spot(int at_x, int at_z) { return {{player.s16(0x2E), at_x}, {player.s16(0x36), at_z}}; }

TEST(Entrances, TheEntranceChoosesTheStart) {
    // Entrances 3 and 17 start in state 29, and y takes found_level 40 when the probe answers 1;
    // otherwise take_surface is skipped and y stays 0. With 0x800BF873 set, entrance 17 goes to y
    // -5132 instead, while entrance 3 still reaches state 29.
    const Calls first{{0x8006F0E4, self}, resident_80054198, 0x80055284, face, 0x8003315C},
        standing{{pose, self, 2, 0}};
    // The standing pose is set once more after enter_room returns.
    const Calls indoors{first, standing, 0x8001CF2C, enter_room, standing};
    play({"stage-a", 0x80112238, {self}, {{mem.u32(0x1F800138), mode}, {found_level, 40}}},
         {
             {"on foot",
              {{mem.u32(0x1F800248), -1}, {slope, 1}, {roll, 1}},
              {},
              {first, standing},
              only({{mem.u32(0x1F800248), 0}, {self.u8(1), 1}, {slope, 0}, {roll, 0}})},
             {"state 29",
              {{entrance, 3}, {mem.u8(0x800BF873), 1}, {fall, 1}, {rise, 1}},
              {probe, 1},
              {first, probe, take_surface, {pose, self, 220, 0}},
              {{flag_181, 1}, {state, 29}, {sub, 1}, {step, 2}, {fall, 0}, {rise, 0}, {y, 40}}},
             {"no surface", {entrance, 17}, {}, {first, probe, pose}, {{state, 29}, {y, 0}}},
             {"grey", {{entrance, 17}, {mem.u8(0x800BF873), 1}}, {}, first, only({{self.u8(1), 1}, {y, -5132}})},
             {"indoors",
              {{entrance, 12}, {side, 1}},
              {},
              indoors,
              {{mem.u8(0x800BF81F), 16}, {mode.u16(0x4C), {3, 1}}, {mem.u8(0x800BF818), 2}}},
             {"second room", {entrance, 16}, {}, indoors},
             {"third room", {entrance, 19}, {}, indoors},
         });
}

TEST(Entrances, GoingIntoARoom) {
    // Nine targets for entry bytes 0 to 8. Entry byte 10 uses none of them but still gets the
    // common set-up.
    const Values table{
        mem.u32(0x8010956C),
        {0x80113840, 0x80113854, 0x80113870, 0x80113898, 0x801138B8, 0x801138C8, 0x801138F0, 0x80113920, 0x80113978}};
    // The argument 8 is the value that the shared start puts in 0x800BF870.
    const Calls plain{{resident_80054198, player}, {0x80074F24, 8}};
    // status must read 3 while the registration runs; the row for room 3 shows it back at 0
    // afterwards.
    const auto registering = [](int code) {
        return Calls{resident_80054198, {registration, 0x80114C78, code, 0, 3, with({status, 3})}, 0x80074F24};
    };
    // Entrances 16 and 19, which come here by the indoor path, keep the player's position in rooms
    // 6 and 7, and 19 is rewritten to 18. A set player.u8(0x181) overrides the room: entry byte 2
    // then gives no position, and the 5 becomes 1.
    play({"stage-a", enter_room, {}, {table, {mem.u8(0x800BF870), 8}}},
         {
             {"no such room",
              {{entry_byte, 10}, {focus, 1}, {player.u8(6), 1}, {player.u8(0x16B), 1}, {player.s16(0x140), 77}},
              {},
              plain,
              only({{player.u8(0x1EC), 0x80},
                    {player.u8(5), {36, 0}},
                    {entry_flag, 1},
                    {focus, 0},
                    {player.u8(0x16B), 0},
                    {mem.s16(0x1F800210), 77}})},
             {"flag_181 set",
              {{entry_byte, 2}, {player.u8(0x181), 5}, {ready, 1}},
              {},
              plain,
              {{player.u8(0), 7}, {player.u8(0x181), 1}, {player.u8(5), 44}, {ready, 0}, at_spot(0, 0)}},
             {"0", {}, {}, plain, at_spot(8187, 11838)},
             {"1", {entry_byte, 1}, {}, plain, {at_spot(6746, 10574), {player.u8(0x16B), 8}}},
             {"2", {entry_byte, 2}, {}, plain, at_spot(11277, 5531)},
             {"3 without the bonus", {entry_byte, 3}, {}, plain},
             {"3", {{entry_byte, 3}, {mem.u8(0x800BF8AF), 1}}, {}, registering(28), {status, 0}},
             {"4", {entry_byte, 4}, {}, registering(32)},
             {"5", {entry_byte, 5}, {}, registering(24), {{player.u8(6), 5}, {player.u8(0x16B), 8}}},
             {"6", {entry_byte, 6}, {}, registering(24), at_spot(13952, 5604)},
             {"6 as an entrance", {{entry_byte, 6}, {entrance, 16}}, {}, registering(24), at_spot(0, 0)},
             {"7", {entry_byte, 7}, {}, registering(30), at_spot(13096, 7376)},
             {"7 as an entrance",
              {{entry_byte, 7}, {entrance, 19}},
              {},
              registering(30),
              {at_spot(0, 0), {entrance, 18}}},
             {"8", {entry_byte, 8}, {}, plain},
         });
}

TEST(Entrances, LeavingARoom) {
    const auto all = [](int value) {
        return Values{{entry_flag, value}, {mem.u8(0x800E806C), value}, {mem.u8(0x800E800B), value},
                      {focus, value},      {player.u8(6), value},       {player.u8(0x16B), value}};
    };
    // Room 5 lists player.u8(6) again after this set, and the later value 5 replaces the 0.
    const Values left{all(0), {player.u8(5), 36}, {player.u8(7), 0}};
    // Starting from ones makes the clears visible. Room 8 leaves the player's position alone and
    // writes five half-words from 0x1F8000D2 instead. With player.u8(0x181) set, player.u8(7)
    // keeps its 1 and player.u8(5) becomes 44, not 36.
    play({"stage-a", 0x8011399C, {}, {all(1), {player.u8(7), 1}, {ready, 1}}},
         {
             {"0", {}, {}, {{resident_80054198, player}}, only({left, at_spot(7771, 11630)})},
             {"1", {entry_byte, 1}, {}, {resident_80054198}, at_spot(6823, 10417)},
             {"5", {entry_byte, 5}, {}, {resident_80054198}, only({left, {player.u8(6), 5}})},
             {"7", {entry_byte, 7}, {}, {resident_80054198}, at_spot(13952, 5309)},
             {"8",
              {entry_byte, 8},
              {},
              {resident_80054198},
              only({left, {mem.s16(0x1F8000D2), {15074, 0, -10563, 0, 2532}}})},
             {"9", {entry_byte, 9}, {}, {resident_80054198}, at_spot(12734, 6652)},
             {"flag_181 set",
              {{entry_byte, 2}, {player.u8(0x181), 5}},
              {},
              {resident_80054198},
              only({all(0), {player.u8(0), 7}, {player.u8(0x181), 1}, {ready, 0}, {player.u8(5), 44}})},
         });
}

}  // namespace
}  // namespace test::stage_a_player
