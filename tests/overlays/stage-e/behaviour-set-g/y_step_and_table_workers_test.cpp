#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address y_step = 0x8012464C, table_driven = 0x801247C8;
constexpr Place y = self.s16(0x32), rest = self.s16(0x8A), delay = self.s16(0x42), pitch = mem.s16(0x800E8076),
                focus_y = mem.s16(0x800E8046), shake = mem.u8(0x800E807E);

TEST(YStepWithSpawn, StepsYThenSpawnsAndSettles) {
    play({"stage-e-07", y_step, {self}, {{rest, 50}, {pitch, 10}, {focus_y, 20}}},
         {
             {"rises", {y, 100}, {}, {}, only({{y, 90}, {pitch, 3}, {focus_y, 9}})},
             {.name = "passes its rest height",
              .given = {y, 55},
              .calls = {{sound, 139, 0, 0}},
              .holds = {{y, 50}, {state, 1}, {shake, 1}},
              .stores = {{y, 45}, {pitch, 3}, {focus_y, 9}, {y, 50}, {state, 1}, {shake, 1}}},
             {"the step wraps as a halfword", {{y, -32763}, {rest, 32763}}, {}, {}, {{y, 32763}, {state, 0}}},
             {"leaves a piece",
              {{state, 1}, {self.s16(0x2E), 1000}, {self.s16(0x36), 300}},
              {alloc, piece},
              {{0x80040C00, 11}, {alloc, self, 0, 4, 24}},
              only({{piece.u32(0x1C), 0x8012B324},
                    {piece.s16(0x32), -6080},
                    {piece.s16(0x2E), 850},
                    {piece.s16(0x36), 300},
                    {delay, 15},
                    {state, 2}})},
             {"finds no record", {state, 1}, {alloc, 0}, {0x80040C00, alloc}, only({{delay, 15}, {state, 2}})},
             {"counts down", {{state, 2}, {delay, 5}}, {}, {}, only({delay, 4})},
             {"settles",
              {{state, 2}, {delay, 0}, {shake, 1}, {sub_state, 3}},
              {},
              {0x80042310, 0x8006E1E4},
              only({{delay, -1}, {shake, 0}, {mode, 2}, {state, 0}, {sub_state, 0}})},
             {"other states", {state, 3}, {}, {}, only()},
         });
}

const Values table_states = {
    {mem.u32(0x80109BE8), {0x8012484C, 0x801248D8, 0x80124908, 0x80124920, 0x80124948, 0x80125000}}};
constexpr Place z = self.s16(0x36), entry_flag = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817);

TEST(TableDrivenStates, StandsInWhileItsRoomIsShown) {
    play({"stage-e-07", table_driven, {self}, {table_states, {state, 6}, {variant, 4}}},
         {
             {"outside", {}, {}, {}, only({z, 15233})},
             {"its room", {{entry_flag, 1}, {entry_byte, 4}}, {}, {}, only({z, 15380})},
             {"another room", {{entry_flag, 1}, {entry_byte, 3}}, {}, {}, only({z, 15233})},
         });
}

TEST(TableDrivenStates, TakesTheMainActorByWhatItIs) {
    play({"stage-e-07", table_driven, {self}, {table_states}},
         {
             {"shrunk, and the other bit too",
              {at_the_gate, {main_condition, 3}},
              {},
              {{0x80040B48, 86}},
              only({{z, any}, {gate, 2}, {state, 1}, {main_sub, 56}, {main_step, 2}})},
             {"other", {at_the_gate, {main_condition, 2}}, {}, {etc}, {{state, 4}, {main_sub, 57}}},
             {"neither", at_the_gate, {}, {etc}, only({{z, any}, {gate, 2}, {state, 5}})},
             {"busy", {at_the_gate, {main_busy, 1}}, {}, {}, only({z, any})},
             {"opens and passes",
              {state, 1},
              {awaited, 1},
              {{sound, 154, 0, 0}, {resident_8004ED94, 79, 65}, {awaited, self}},
              {{contact, 1}, {state, 0}}},
             {"still passing", {state, 2}, {}, {{awaited, self}}, {state, 2}},
             {"waits for the main actor", {state, 3}, {}, {}, only({z, any})},
             {"the main actor is ready", {{state, 3}, {mem.u8(0x800BF80E), 1}}, {}, {}, {state, 4}},
             {.name = "leaves for a state that is no block", .given = {state, 5}, .exit = 0x80125000},
         });
}

TEST(TableDrivenStates, RefusesThenShutsForTheShrunkMainActor) {
    play({"stage-e-07", table_driven, {self}, {table_states, {state, 4}}},
         {
             {.name = "refuses",
              .calls = {{resident_8004ED94, 81, 65}, {sound, 25, 0, 15}},
              .holds = {{sub_state, 1}, {gate, 0}},
              .stores = {{z, any}, {sub_state, 1}, {gate, 0}}},
             {"released", {{sub_state, 1}, {side, 1}, {main_side, 1}}, {}, {}, {{state, 0}, {sub_state, 0}}},
             {"still touched", {{sub_state, 1}, {contact, 1}}, {}, {}, only({z, any})},
             {"shrunk and on the ground",
              {{sub_state, 2}, {main_condition, 1}, {main_contact, 0x80}, {mem.u8(0x800BF81E), 5}},
              {},
              {},
              only({{z, any}, {gate, 2}, {mem.u8(0x800BF81E), 0}, {state, 2}, {sub_state, 0}})},
         });
}

}  // namespace
}  // namespace test::set_g
