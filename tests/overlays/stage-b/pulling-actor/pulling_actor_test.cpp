#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), prey = record(1), draught = record(2), pose = record(3), other = record(4),
                 root = record(5), stem = record(6), jaw = record(7), head = record(8), tip = record(9),
                 player{0x800E7E80};
constexpr Place variant = self.u8(3), life = self.u8(4), state = self.u8(5), sub = self.u8(6), target = self.u32(0x10),
                event = self.u8(0x2B), timer = self.s16(0x40), feeding = self.u8(0x5E), mouth = self.s16(0x60),
                motion_over = self.s16(0x6A), aim = self.s16(0x6C), holding = self.s16(0x72), watch = self.s16(0x74),
                hold_state = self.s16(0x7E), swallowed = self.u8(0xBF), counters = mem.u8(0x800BF9EC);
constexpr Address lurk = 0x80128414, suck = 0x801285BC, feed = 0x801288E0, senses = 0x80128BEC, take_aim = 0x80128D84,
                  watch_prey = 0x80128EEC, pull = 0x80129168, hold = 0x8012948C, place = 0x80129628,
                  layout = 0x80129744, set_aim = 0x80129904, move_draught = 0x801299E8, end_draught = 0x80129A88,
                  start = 0x80129B54, advance = 0x80129C44, burst = 0x80129D0C, stack_up = 0x80119F24,
                  zone_test = 0x80116B48;
constexpr Address sound = 0x80074590, cut = 0x80077C40, blend = 0x80077CFC, side = 0x80077768, motions = 0x80145A00,
                  place_rigid = 0x800517F8, place_jointed = 0x800518FC;

Values at(Record actor, int x, int y, int z) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), y}, {actor.s16(0x36), z}};
}

const Values rooted{
    {self.u32(0xC0), {root, stem, jaw, head, tip}}, {self.u32(0x38), pose}, {head.s32(0x2C), {1000, 2000, 3000}}};
const Values at_rest{{mouth, {0, 60, 0}}, {aim, 255}, {state, 0}};

TEST(PullingActor, SetsUp) {
    constexpr Address attach = 0x800519E0;
    play({"stage-b-35",
          0x801282A8,
          {self},
          {{variant, 2}, {mem.u32(0x800ECFD8), {5, 6}}, {mem.s16(0x1F8001A0), {100, 20, 50}}}},
         {
             {"no parts", {}, {attach, 1}, {{attach, self, 5, 6, 0x801416BC}}, only()},
             {.name = "hungry",
              .given = {counters, 0xEF},
              .calls = {attach, {cut, self, motions, 0}, 0x8004766C, 0x80048894},
              .holds = only({{self.u8(0), 1},
                             {life, 1},
                             {self.u32(0x3C), 5},
                             {self.s16(0x80), {80, 160, 80, 150}},
                             {self.s16(0x32), -20},
                             {self.s16(0x56), {100, 20}},
                             {mouth, {0, 60, 0, 0, 255, 0, 255, 30000}}}),
              .accesses = {etc, attach, load(mem.u32(0x800ECFD8), 5), load(variant), store(self.u32(0x10), 0),
                           store(self.u32(0x14), 0), store(self.u32(0x3C), 5), load(counters), etc}},
             {"sated",
              {counters, 0x10},
              {},
              {attach, {cut, self, motions, 10}, {stack_up, self, 0}, etc},
              {variant, 0x82}},
         });
}

TEST(PullingActor, RunsItsLifeCycle) {
    play({"stage-b-01",
          0x801280AC,
          {self},
          {{life, 1}, {mem.u32(0x8010A07C), {0x80128270, 0x80128268}}},
          {{end_draught, runs}, {burst, runs}}},
         {
             {"lurks unseen",
              {holding, 1},
              {{advance, 1}, {watch_prey, 0x10000}},
              {zone_test, {advance, self, 3}, watch_prey, lurk},
              only({motion_over, 1})},
             {"sees prey",
              {{state, 1}, {sub, 1}, {hold_state, 1}, {self.u32(0x14), draught}},
              {watch_prey, 1},
              {etc, end_draught, feed},
              only({{state, 2},
                    {sub, 0},
                    {feeding, 2},
                    {aim, 255},
                    {hold_state, 0},
                    {self.u32(0x14), 0},
                    {draught.u8(4), 2}})},
             {"has the player",
              {{state, 1}, {hold_state, 2}, {self.u8(1), 1}, {holding, 1}},
              {},
              {zone_test, advance, suck, place, hold}},
             {"sated", {{variant, 0x80}, {self.u8(1), 1}}, {}, {zone_test, place}},
             {"struck", {{life, 2}, {self.u8(1), 1}}, {}, {0x8007778C, place}},
             {.name = "bursts",
              .given = {{life, 2}, {state, 1}, {variant, 0x81}, {counters, 5}, {target, prey}, {prey.u8(5), 1}},
              .calls = {0x8007778C, burst, {0x80119004, self}, {0x8003116C, 36, self + 0x2C, -10}},
              .holds = only({{life, 3}, {counters, 9}, {target, 0}, {prey.u8(4), {2, 0}}}),
              .accesses = {etc, burst, load(target), store(prey.u8(4), 2), load(target), store(prey.u8(5), 0), etc}},
             {"released", {life, 3}, {}, {0x8007A624}},
         });
}

TEST(PullingActor, WaitsForTheTrigger) {
    play({"stage-b-01", lurk, {self}, {motion_over, 1}},
         {
             {"stirs", {}, {senses, 1}, {{senses, self, 0}, {start, self, 1, 4, 3}}, only({{timer, 1}, {sub, 1}})},
             {"awaits its motion", {{sub, 1}, {timer, 1}, {motion_over, 2}}, {}, {}, only()},
             {"swells", {{sub, 1}, {timer, 1}}, {}, {{start, self, 2, 4}}, {sub, 2}},
             {"opens", {sub, 2}, {}, {{start, self, 3, 4}}, only({sub, 3})},
             {"spits",
              {{sub, 2}, {hold_state, 2}},
              {},
              {start},
              {{player.u8(1), 1}, {player.u8(5), {24, 6}}, {player.s16(0xB8), {4096, 4096, 4096}}}},
             {"rears", {sub, 3}, {}, {{start, self, 4, 8}, {set_aim, self, 2}}, only({{state, 1}, {sub, 0}})},
             {"has spat", {{sub, 3}, {hold_state, 2}}, {}, {{start, self, 0, 2}}, only({{hold_state, 0}, {sub, 0}})},
         });
}

TEST(PullingActor, PullsTheMainActor) {
    constexpr Address spawn = 0x800310F4;
    play(
        {"stage-b-01",
         suck,
         {self},
         {rooted,
          {state, 1},
          {motion_over, 1},
          {timer, 1},
          {mouth, {1, 2, 3}},
          {mem.u32(0x8010A09C),
           {0x801285FC, 0x80128690, 0x80128764, 0x80128790, 0x801287D4, 0x80128818, 0x80128858, 0x80128894}}},
         {move_draught, runs}},
        {
            {.name = "inhales",
             .given = {{head.s16(8), {7, 0, 3072}}, {self.s16(0x56), 9}, {pose.u16(2), 0x8001}},
             .answers = {spawn, draught},
             .calls = {{sound, 148}, {sound, 149}, {spawn, 1285, 0}, move_draught},
             .holds = {{draught.s16(0x2C), {1001, 2002, 3003}},
                       {draught.s16(0x48), {7, 9, -1536}},
                       {draught.u32(0x58), 0x8001}},
             .accesses = {etc, spawn, load(self.u32(0xCC)), store(self.u32(0x14), draught), etc}},
            {.name = "no room for the draught", .holds = only({{hold_state, 1}, {timer, 31}, {sub, 1}})},
            {"pulls",
             {sub, 1},
             {senses, 1},
             {{take_aim, self, 0}, {sound, 149}, {senses, self, 1}, {pull, self, 0}},
             only({timer, 31})},
            {"loses it",
             {{sub, 1}, {hold_state, 1}},
             {},
             {etc, end_draught, {start, self, 18, 4}, {set_aim, self, 2}},
             {{sub, 2}, {hold_state, 0}, {aim, 255}}},
            {"catches it",
             {{sub, 1}, {event, 3}},
             {},
             {take_aim, sound, end_draught},
             {{sub, 4}, {hold_state, 2}, {event, 0}}},
            {"closes", {sub, 2}, {}, {{start, self, 1, 4}}, {sub, 3}},
            {"rests", {sub, 3}, {}, {{start, self, 0, 2}}, {at_rest, {sub, 0}}},
            {"engulfs", {sub, 4}, {pull, 1}, {pull, {start, self, 18, 4}}, only({{holding, 1}, {timer, 12}, {sub, 5}})},
            {"gulps",
             {{sub, 5}, {holding, 1}, {player.u8(1), 1}},
             {},
             {{sound, 8, 18, 0}},
             {{holding, 0}, {player.u8(1), 0}, {sub, 6}}},
            {"swells", {sub, 6}, {}, {{start, self, 2, 4}}, {{timer, 30}, {sub, 7}}},
            {"goes to spit", {sub, 7}, {}, {}, {at_rest, {sub, 2}}},
        });
}

TEST(PullingActor, ActsOnATarget) {
    constexpr Address report = 0x80040B48;
    play(
        {"stage-b-01",
         feed,
         {self},
         {{state, 2},
          {target, prey},
          {feeding, 2},
          {motion_over, 1},
          {timer, 1},
          {variant, 3},
          {counters, 1},
          {mem.u32(0x8010A0BC), {0x801289A0, 0x801289B4, 0x801289D4, 0x801289F8, 0x80128A58, 0x80128AA4, 0x80128B0C}}}},
        {
            {"loses its prey", {prey.u8(0), 2}, {}, {{start, self, 0, 12}}, {at_rest, {target, 0}, {feeding, 0}}},
            {.name = "aims",
             .calls = {{take_aim, self, 1}},
             .holds = only({sub, 1}),
             .accesses = {load(swallowed), load(target), etc}},
            {.name = "is touched",
             .given = {{sub, 1}, {event, 2}, {prey.u8(0x2B), 1}},
             .calls = {},
             .holds = only({{sub, 3}, {feeding, 3}}),
             .accesses = {etc, load(event, 2), load(feeding, 2), store(sub, 3), store(feeding, 3)}},
            {"waits for that", {sub, 2}, {}, {}, only()},
            {"pulls", {sub, 3}, {}, {{pull, self, 1}}, only()},
            {"bites low",
             {{sub, 3}, {aim, 2}},
             {pull, 1},
             {pull, {start, self, 16, 4}},
             only({{self.u8(0), 3}, {holding, 1}, {timer, 4}, {sub, 4}})},
            {"bites high", {{sub, 3}, {aim, 3}}, {pull, 1}, {pull, {start, self, 17}}},
            {"chews", {sub, 4}, {}, {{start, self, 18, 2}}, only({{timer, 9}, {sub, 5}})},
            {"swallows",
             {{sub, 5}, {holding, 1}},
             {},
             {{sound, 8, 18}, {start, self, 19, 0}},
             {{swallowed, 1}, {holding, 0}, {prey.u8(4), 3}, {target, 0}, {sub, 6}}},
            {"is sated",
             {sub, 6},
             {},
             {{start, self, 10, 4}, {report, 102}, {stack_up, self, 1}},
             only({{counters, 0x41}, {variant, 0x83}, {self.u8(0), 1}, {sub, 7}})},
            {"the event is refused", {sub, 6}, {report, -1}, {etc, stack_up}, only({sub, 7})},
            {"the screen changes",
             {{sub, 6}, {swallowed, 1}, {event, 2}, {mem.u8(0x800BF80F), 1}},
             {},
             {{start, self, 0, 16}},
             {at_rest, {sub, 0}, {swallowed, 0}, {event, 0}, {feeding, 0}}},
        });
}

TEST(PullingActor, SensesThePlayer) {
    constexpr Place zone = mem.u8(0x1F800207), player_x = mem.s16(0x1F800160);
    const Values at_mouth{{a1, 1}, {mouth, {100, 0, -1500}}};
    play({"stage-b-01", senses, {self, 0}, {rooted, {zone, 5}}},
         {
             {.name = "at 736", .given = {player_x, -736}, .result = 1},
             {.name = "at 737", .given = {player_x, 737}, .result = 0},
             {.name = "640 from the mouth", .given = {at_mouth, {player_x, 1840}}, .result = 1},
             {.name = "641", .given = {at_mouth, {player_x, 1841}}, .result = 0},
             {.name = "unnoticed", .given = {player.u16(0x17E), 0x200}, .result = 0},
             {.name = "in a scene", .given = {mem.u8(0x800BF80D), 1}, .result = 0},
             {.name = "clinging", .given = {player.u8(0x164), 1}, .result = 0},
             {.name = "hurt", .given = {player.u8(0), 3}, .result = 0},
             {.name = "lower path", .given = {{zone, 1}, {player.s16(0x32), -8649}}, .result = 0},
             {.name = "upper path", .given = {{zone, 1}, {player.s16(0x32), -8650}}, .result = 1},
             {.name = "not the third's ground", .given = {variant, 2}, .result = 0},
             {.name = "the third's", .given = {{variant, 2}, {zone, 12}}, .result = 1},
         });
}

constexpr struct {
    const char* modules;
    Address take_aim, motions, start, set_aim, places, watch_prey, find_prey;
} copies[] = {
    {"stage-b-01", take_aim, 0x8014190C, start, set_aim, 0x80141914, watch_prey, 0x80129998},
    {"stage-e-01", 0x8011CF9C, 0x8013616C, 0x8011DE34, 0x8011DC4C, 0x80136174, 0x8011D2C4, 0x8011DD38},
};

TEST(PullingActor, AimsByElevation) {
    for (const auto& copy : copies) {
        play({copy.modules,
              copy.take_aim,
              {self, 0},
              {at(player, 30, -7, 40),
               {target, prey},
               {self.s16(0x56), 512},
               {mem.u8(copy.motions), {5, 6, 7, 8, 9}},
               {mem.s16(copy.places + 16), {100, -9}}},
              {{copy.set_aim, runs}, {math::sin, 2048}, {math::cos, 1024}}},
             {
                 {"behind",
                  {},
                  {{math::atan2, {100, 2816}}, {side, 1}},
                  {{math::isqrt, 2500},
                   {math::atan2, -40, -30},
                   {side, 512, 3996, 1},
                   {math::atan2, 7, -50},
                   {copy.start, self, 9, 8, 3},
                   etc},
                  only({{mouth, {25, -9, -50}}, {aim, 4}}),
                  1},
                 {.name = "below", .answers = {math::atan2, 2817}, .holds = only(), .result = 0},
                 {"at prey", {a1, 1}, {math::atan2, 256}, {{math::isqrt, 0}, etc}, {aim, 1}},
             });
    }
}

TEST(PullingActor, TurnsTheFrontOffsetByItsHeading) {
    for (const auto& copy : copies) {
        play({copy.modules,
              copy.set_aim,
              {self, 4},
              {{self.s16(0x56), 512}, {mem.s16(copy.places + 16), {100, -9}}},
              {{math::sin, 2048}, {math::cos, -1024}}},
             {{.name = "facing away",
               .calls = {{math::sin, 512}, {math::cos, 512}},
               .holds = only({{mouth, {-25, -9, -50}}, {aim, 4}}),
               .result = -25,
               .accesses = {load(mem.s16(copy.places + 16)), load(mem.s16(copy.places + 18)),
                            store(self.s16(0x60), 100), store(self.s16(0x62), -9), etc}}});
    }
}

TEST(PullingActor, RunsTheTargetTest) {
    constexpr Place chain = mem.u32(0x800F2738);
    const Values dropping{prey.u8(0x46), 8};
    for (const auto& copy : copies) {
        play({copy.modules,
              copy.watch_prey,
              {self},
              {{self.s16(0x6E), 30000},
               {chain, other},
               {other.u32(0), 0x10001},
               {other.u32(0x24), prey},
               {prey.u32(0), 0xFF000101}},
              {{copy.find_prey, runs}, {side, 1}}},
             {
                 {.name = "none", .given = {{prey.u8(0), 3}, {watch, -1}}, .holds = only({watch, 0}), .result = 0},
                 {.name = "in reach", .given = at(prey, 800, -610, 0), .holds = only({target, prey}), .result = 1},
                 {.name = "too far", .given = at(prey, 0, 0, 801), .holds = {watch, 2}, .result = 0},
                 {.name = "too high", .given = at(prey, 0, -611, 0), .holds = {watch, -1}, .result = 0},
                 {.name = "below", .given = at(prey, 0, 71, 0), .holds = {watch, -1}, .result = 0},
                 {.name = "leaving", .answers = {side, 0}, .holds = {watch, -1}, .result = 0},
                 {.name = "drops in", .given = {dropping, at(prey, 200, -830, 0)}, .result = 1},
                 {.name = "drops from high",
                  .given = {dropping, at(prey, 0, -831, 0)},
                  .holds = {watch, 1},
                  .result = 0},
                 {.name = "drops wide", .given = {dropping, at(prey, 201, 0, 0)}, .holds = {watch, -1}, .result = 0},
                 {"has come down", {{target, prey}, {watch, 1}, at(prey, 999, -830, 0)}, {}, {}, {watch, 0}, 1},
                 {"has come near", {{target, prey}, {watch, 2}, at(prey, 800, -999, 0)}, {}, {}, {watch, 0}, 1},
                 {"stays rejected", {{target, prey}, {watch, -1}}, {}, {}, only(), 0},
                 {"is taken",
                  {{target, prey}, {watch, -1}, {prey.u8(0x2B), 1}},
                  {},
                  {},
                  only({{target, 0}, {watch, 0}}),
                  0},
             });
    }
}

TEST(PullingActor, PullsHarderFromNearer) {
    constexpr Place flow = draught.u16(0x4E);
    play({"stage-b-01", pull, {self, 0}, {rooted, {mouth, {0, 60, 0}}, {target, prey}}, {move_draught, draught}},
         {
             {"arrived",
              at(player, 1050, 2060, 3000),
              {},
              {{move_draught, self, 1000, 2060, 3000}, math::isqrt},
              only({flow, 33}),
              1},
             {.name = "336", .given = at(player, 1336, 2060, 3000), .holds = at(player, 1320, 2060, 3000), .result = 0},
             {.name = "528", .given = at(player, 1000, 2588, 3000), .holds = at(player, 1000, 2576, 3000)},
             {.name = "720, no draught",
              .given = at(player, 1000, 2060, 2280),
              .answers = {move_draught, 0},
              .holds = only({player.s16(0x36), 2288})},
             {.name = "721", .given = at(player, 1721, 2060, 3000), .holds = only({flow, 1})},
             {"prey",
              {{a1, 1}, at(prey, 1600, 2060, 2200), {prey.u8(3), 0x80}, {prey.s16(0xB8), 3100}, {head.s16(0xC), 9}},
              {},
              {math::isqrt, {place_rigid, prey}},
              only({at(prey, 1596, 2060, 2206), {prey.s16(0x58), 9}, {prey.s16(0xB8), {3072, 3072, 3072}}}),
              0},
         });
}

TEST(PullingActor, HoldsWhatItAimsAtAtItsFront) {
    play({.modules = "stage-b-01",
          .start = hold,
          .arguments = {self},
          .given = {rooted, {target, prey}, {head.s16(0xC), 9}},
          .answers = {{math::cos, {4096, 1024}}, {math::sin, {2048, 4096}}},
          .ignore = {math::sin, math::cos}},
         {
             {"the player",
              {{hold_state, 2}, {player.s16(0xB8), 4096}},
              {},
              {},
              only({{mouth, {10, -80, -40}}, at(player, 1040, 1840, 2840), {player.s16(0xB8), {4032, 4032, 4032}}})},
             {"small prey",
              {prey.s16(0xB8), 3072},
              {},
              {{place_jointed, prey}},
              {at(prey, 1040, 1840, 2840), {prey.s16(0x58), 9}, {prey.s16(0xBA), 0}}},
         });
}

TEST(PullingActor, ChangesItsLayoutWithThePose) {
    constexpr Address set_model = 0x80051B04, animate = 0x80076D68;
    constexpr Place looks = pose.u16(4), model = self.s16(0x66), shown = self.s16(0x68);
    const Values tables{{mem.u32(0x800ECFDC), {other, other + 0x100, other + 0x200}},
                        {other.u32(0x114), 0x40},
                        {other.u32(0x20C), 0x50},
                        {mem.s16(0x801416E4 + 32), {3, 4, 5, 6}},
                        {mem.s16(0x8014170C + 16), {1, 7, 8, 9}}};
    play({"stage-b-01", start, {self, 7, 0, 3}, {rooted, tables, {shown, 255}, {model, 5}}, {layout, runs}},
         {
             {"gaping",
              {looks, 0x51},
              {},
              {{cut, self, motions, 7}, {layout, self, 4}},
              {{tip.s16(0), {4, 5, 6, 3}}, {tip.u32(0x40), other + 0x140}, {model, 0}, {shown, 1}}},
             {"withered",
              {{looks, 0xFFF2}, {a2, 0x10000}},
              {},
              {{blend, self, motions, 7, 0}, layout, {set_model, jaw, 35, -1}},
              {{jaw.s16(0), {7, 8, 9, 1}}, {jaw.u32(0x40), other + 0x250}, {head.u32(0x40), 0}, {model, -1}}},
             {.name = "no such layout", .given = {looks, 3}, .holds = only({{shown, 3}, {model, 0}})},
             {.name = "closed", .given = {a1, 3}, .holds = {{tip.u32(0x40), other}, {shown, 0}}, .start = 0x80129AA8},
             {.name = "unchanged",
              .given = {{a1, 3}, {looks, 0x52}, {shown, 2}},
              .answers = {animate, 0x18000},
              .calls = {animate, layout},
              .holds = only(),
              .result = -0x8000,
              .start = advance},
         });
}

TEST(PullingActor, RotatesItsPartsAndThenScalesThem) {
    constexpr Address clear = 0x80051794, rotate = 0x800847F0, chain = 0x80084110, scaling = 0x800517BC,
                      scale = 0x80084250;
    const Record work = frame(64) + 16;
    play({"stage-b-01", place, {self}, {rooted, {root.s16(6), -1}, {jaw.s16(0x38), {-1, 2, 3}}}},
         {
             {"two of three",
              {self.u8(8), {3, 2}},
              {},
              {place_jointed,
               {clear, work},
               {rotate, root + 8, work},
               {chain, self + 0x98, work, root + 0x18},
               clear,
               rotate,
               {chain, root + 0x18, work, stem + 0x18},
               scaling,
               scale,
               scaling,
               scale,
               {scaling, work, -1, 2, 3},
               {scale, jaw + 0x18, work}}},
             {"none", {self.u8(8), {0, 5}}, {}, {place_jointed}},
         });
}

}  // namespace
}  // namespace test
