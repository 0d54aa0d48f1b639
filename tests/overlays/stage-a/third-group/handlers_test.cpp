#include "tests/overlays/stage-a/third-group/scene.h"

namespace test::third_group {
namespace {

constexpr Address range = 0x80137500, spawn_record_ahead = 0x801379BC, half_turn = 0x80137410, move = 0x801375D4,
                  threat = 0x80137A90, random = 0x8009A450;
constexpr Place part_0_y = part_0.s32(0x30), cue = motion_record.u16(4);

Values in(int in_stage, int in_step, int time = 0) { return {{stage, in_stage}, {step, in_step}, {timer, time}}; }
const Values roaming = {state, {1, 0, 0}};

TEST(ThirdGroupHandlers, Lurk) {
    play({.modules = "stage-a",
          .start = 0x80135CB8,
          .arguments = {self},
          .given = {parts, {turn, -1}},
          .ignore = {range, spawn_record_ahead}},
         {
             {"turns toward the player", {}, {must_turn, 1}, {must_turn}, only({turn, 0})},
             {"alerted", {}, {range, 1}, {must_turn}, only(in(1, 0, 1))},
             {"false alarm", in(1, 0, 1), {}, {etc}, only({stage, 0})},
             {"confirmed", in(1, 5, 1), {range, 2}, {etc}, only(in(2, 0))},
             {"finishes its turn first", {in(2, 0), {turn, 1}}, {}, {{half_turn, self}}, only()},
             {"starts up", {in(2, 0), {part_0_y, 141}}, {}, animates(1, 6), only(in(2, 1, 5))},
             {"within the effect reach",
              {in(2, 1, 5), {part_0_y, 140}},
              {},
              {{start_by_kind, self, 0, 1}},
              only({in(2, 2, 4), {flags, 1}})},
             {.name = "reads part 0's height before the ground line",
              .given = {in(2, 1, 5), {part_0_y, 140}},
              .accesses = {etc, load(self.u32(0xC0)), load(part_0_y), load(home_height), store(flags, 1), etc}},
             {"is up", {in(2, 2, 1), {flag_BF, 1}}, {}, {}, only({roaming, {flags, 1}, {timer, 0}, {flag_BF, 0}})},
             {"hides", {in(3, 0), {player_zone, 10}}, {}, {must_turn}, only({timer, 60})},
             {"stops hiding", in(3, 0, 1), {}, {must_turn}, only(in(0, 0))},
         });
}

const Scene roam = {
    .modules = "stage-a",
    .start = 0x80135EE8,
    .arguments = {self},
    .given = {parts,
              {ground, -9},
              {state, 1},
              {mem.u32(0x8010A2D8),
               {0x80135F74, 0x80135FB8, 0x8013600C, 0x801361B4, 0x801361F8, 0x8013622C, 0x80136278, 0x801362BC}}},
    .ignore = {range, random}};

TEST(ThirdGroupHandlers, Decide) {
    const auto rolls = [](int band, int number) -> Answers { return {{range, band}, {random, 0x30 + number}}; };
    const auto attacks = [](int attack) -> Values { return {{state, {attack, 0}}, {wary, 0}}; };
    const Values deciding = {in(0, 2, 1), {wary, 7}};
    play(roam, {
                   {"fidgets", {}, {random, 1}, animates(3, 4), only(in(0, 1, 30))},
                   {"does not", {timer, 9}, {random, 2}, {}, only(in(0, 1, 0))},
                   {"threatened", in(0, 1, 9), {threat, 1}, {threat}, only(in(3, 0, 9))},
                   {"has fidgeted", in(0, 1, 0), {}, {threat, animates(1, 8)}, only(in(0, 2, 150))},
                   {"must turn",
                    deciding,
                    {must_turn, 1},
                    {must_turn, floor_query, animates(0, 6)},
                    only({in(0, 3, 6), {home_height, -9}})},
                   {"waits", in(0, 2, 2), {range, -1}, {must_turn}, only({timer, 1})},
                   {"gives up",
                    deciding,
                    {range, -1},
                    {must_turn, floor_query, animates(0, 8)},
                    only({{flags, 2}, {flag_BF, 1}, {state, 0}, {timer, 0}, {home_height, -9}})},
                   {"long move", deciding, rolls(0, 1), {must_turn}, only({in(1, 0, 90), {wary, 1}})},
                   {"shorter", deciding, rolls(1, 2), {must_turn}, in(1, 0, 60)},
                   {"still", deciding, rolls(1, 5), {must_turn}, in(1, 0, 60)},
                   {"pauses", deciding, rolls(0, 6), {must_turn, animates(1, 8)}, in(2, 2, 90)},
                   {"as well", deciding, rolls(0, 10), {must_turn, animates(1, 8)}},
                   {"looks about", deciding, rolls(0, 11), {must_turn, animates(2, 8)}, in(2, 2, 90)},
                   {"short move", deciding, rolls(2, 1), {must_turn}, only({in(1, 0, 30), {wary, 0}})},
                   {"bites", deciding, rolls(2, 2), {must_turn}, only(attacks(2))},
                   {"bites still", deciding, rolls(2, 7), {must_turn}, only(attacks(2))},
                   {"seizes", deciding, rolls(2, 8), {must_turn}, only(attacks(3))},
                   {"seizes still", deciding, rolls(2, 11), {must_turn}, only(attacks(3))},
                   {"slams", deciding, rolls(2, 12), {must_turn}, only(attacks(4))},
               });
}

TEST(ThirdGroupHandlers, TurnOutOfTheContactWalks) {
    play(roam, {
                   {"still above", {in(0, 3, 5), {part_0_y, -21}}, {}, {}, only({timer, 4})},
                   {"cue mode 2",
                    {in(0, 3, 5), {part_0_y, -20}},
                    {},
                    {{start_by_kind, self, 0, 2}},
                    only({in(0, 4, 4), {flags, 2}})},
                   {"starts to turn",
                    {in(0, 4, 1), {turn, -1}},
                    {},
                    {},
                    only({in(0, 5), {flags, 2}, {flag_BF, 1}, {turn, 0}})},
                   {"turning", in(0, 5), {}, {spawn_record_ahead, half_turn}, only()},
                   {"turned",
                    {in(0, 5), {flag_BF, 1}},
                    {half_turn, 1},
                    {spawn_record_ahead, half_turn, animates(1, 6)},
                    only({in(0, 6, 6), {flags, 1}, {flag_BF, 0}})},
                   {"cue mode 1", in(0, 6, 5), {}, {{start_by_kind, self, 0, 1}}, only({in(0, 7, 4), {flags, 1}})},
                   {"decides anew", in(0, 7, 1), {}, {}, only(in(0, 2, 150))},
               });
}

TEST(ThirdGroupHandlers, WalkAndParry) {
    play(
        roam,
        {
            {"sets off",
             in(1, 0, 9),
             {move, 0x10000},
             {animates(4, 4), move, threat},
             only({in(1, 1, 8), {speed, 4608}})},
            {"backs", {in(1, 1, 9), {speed, 4608}}, {move, 1}, {move, animates(5, 4), threat}, {speed, -4608}},
            {"forward again", {in(1, 1, 9), {speed, -4608}}, {move, 1}, {move, animates(4, 4), threat}, {speed, 4608}},
            {"the player has come near", {in(2, 0, 9), {wary, 1}}, {range, 2}, {}, only(in(0, 2, 30))},
            {"was near before", in(2, 2, 1), {range, 2}, {threat}, only(in(0, 0))},
            {"threatened", in(2, 2, 9), {threat, 1}, {threat}, only(in(3, 0, 9))},
            {"guards", in(3, 0), {}, animates(21, 2), only({step, 1})},
            {"flag 47 set", {in(3, 1), {flag_47, 1}, {ended, 1}}, {}, {}, only({in(3, 2, 8), {speed, -4096}})},
            {"no blow came", {in(3, 1), {ended, 1}}, {}, {}, only(in(0, 2, 150))},
            {"recoils to its limit", {in(3, 2, 8), {speed, -4096}}, {move, 1}, {move}, only({in(3, 3, 7), {speed, 0}})},
            {"has recoiled", in(3, 3, 1), {}, {}, only(in(0, 2, 150))},
        });
}

TEST(ThirdGroupHandlers, Bite) {
    constexpr Place bites = self.s16(0x42);
    play({"stage-a",
          0x801364F8,
          {self},
          {parts, {mem.u32(0x8010A2F8), {0x8013653C, 0x80136570, 0x801365AC, 0x801365D8, 0x8013661C}}}},
         {
             {"rears", {}, {}, animates(6, 4), only({in(1, 0, 15), {bites, 3}})},
             {"aims", in(1, 0, 1), {}, {{0x8013731C, self}}, only(in(2, 0, 7))},
             {"lunges", in(2, 0, 1), {}, {move}, only({in(3, 0), {speed, 512}})},
             {"an early cue", {in(2, 0, 5), {cue, 2}, {visible, 1}}, {}, {{sound, 142, 0, 0}, move}, only(in(3, 0, 4))},
             {"at its limit", {in(3, 0), {cue, 2}, {speed, 512}}, {move, 1}, {move}, only({{stage, 4}, {speed, 0}})},
             {"again", {in(4, 0), {ended, 1}, {bites, 2}}, {}, {move, animates(6, 4)}, only({in(1, 0, 4), {bites, 1}})},
             {"done", {in(4, 2), {ended, 1}, {bites, 1}}, {}, {move}, only({roaming, {bites, 0}})},
         });
}

TEST(ThirdGroupHandlers, Slam) {
    play({"stage-a",
          0x80136C94,
          {self},
          {parts, {mem.u32(0x8010A338), {0x80136CD4, 0x80136CF8, 0x80136D24, 0x80136D5C, 0x80136DB4}}}},
         {
             {"starts", {}, {}, animates(20, 4), only({stage, 1})},
             {"swings", {{stage, 1}, {cue, 1}}, {}, {}, only({{stage, 2}, {speed, 2048}})},
             {"above the ground line", {{stage, 2}, {main_part.s32(0x30), -1}}, {}, {move}, only()},
             {"hits it", {stage, 2}, {}, {{start_by_kind, self, 5, 3}, move}, only({stage, 3})},
             {"cries", {{stage, 3}, {cue, 2}, {visible, 1}}, {}, {move, {sound, 142, 0, 0}}, only({stage, 4})},
             {"done", {in(4, 2), {ended, 1}}, {}, {}, only(roaming)},
         });
}

TEST(ThirdGroupHandlers, Seize) {
    constexpr Place high = self.s16(0x72);
    const Values table = {
        mem.u32(0x8010A310),
        {0x801366E4, 0x80136710, 0x8013677C, 0x801367A0, 0x80136838, 0x80136880, 0x8013689C, 0x80136910, 0x80136960}};
    play(
        {"stage-a", 0x801366A4, {self}, {parts, table}},
        {
            {"winds up", {}, {}, animates(12, 4), only(in(1, 0, 20))},
            {"reaches high", {in(1, 0, 1), {player.u8(0x181), 1}}, {}, animates(13, 4), only({in(2, 0), {high, 1}})},
            {"or low", {in(1, 0, 1), {high, 1}}, {}, animates(14, 4), only({in(2, 0), {high, 0}})},
            {"opens its jaws", {{stage, 2}, {cue, 1}}, {}, {}, only({{stage, 3}, {hold_phase, 2}})},
            {"catches at once", {{stage, 3}, {hold_phase, 3}, {ended, 1}}, {}, {}, only({{stage, 6}, {hold_phase, 4}})},
            {"waits high",
             {{stage, 3}, {ended, 1}, {high, 1}, {visible, 1}},
             {},
             {animates(15, 4), {sound, 142}},
             only(in(4, 0, 45))},
            {"waits low", {{stage, 3}, {ended, 1}}, {}, animates(16, 4)},
            {"catches late", {in(4, 0, 1), {hold_phase, 3}}, {}, {}, only({{stage, 5}, {hold_phase, 4}})},
            {"misses", {in(4, 2, 1), {hold_phase, 2}}, {}, {}, only({roaming, {hold_phase, 1}, {timer, 0}})},
            {"pulling", {{stage, 5}, {hold_phase, 4}}, {}, {}, only()},
            {"has it", {{stage, 5}, {hold_phase, 5}}, {}, {}, only({stage, 6})},
            {"tosses high", {{stage, 6}, {ended, 1}, {high, 1}}, {}, animates(17, 4), only(in(7, 0, 26))},
            {"tosses low", {{stage, 6}, {ended, 1}}, {}, animates(18, 4)},
            {"lets go",
             {in(7, 0, 1), {reversed, 1}},
             {},
             {},
             only({in(8, 0), {hold_phase, 1}, {flags, 1}, {player.u8(6), 2}, {player.u8(0x147), 1}})},
            {"done", {in(8, 2), {ended, 1}}, {}, {}, only(roaming)},
        });
}

TEST(ThirdGroupHandlers, PlaceTheHeldMainActor) {
    constexpr Address rotate = 0x800844C0;
    constexpr Place tilt = player.u16(0x58), side = player.u8(0x147);
    const auto player_at = [](int at_x, int at_y, int at_z) -> Values {
        return {{player.s16(0x2E), at_x}, {player.s16(0x32), at_y}, {player.s16(0x36), at_z}};
    };
    const Values in_jaws = player_at(1000, 2000, 3000), snapped = {in_jaws, {hold_phase, 5}};
    play(
        {"stage-a",
         0x8013698C,
         {self},
         {parts, {hold_phase, 4}, {main_part.s32(0x2C), {990, 1980, 2970}}, {x, 1030}, {y, 2100}, {z, 3040}},
         {rotate, sets({behind(a2).s16(0), {10, 20, 30}})}},
        {
            {"nothing held", {hold_phase, 3}, {}, {}, only()},
            {"on the object's side",
             player_at(1500, 0, 0),
             {},
             {{rotate, main_part + 0x18, halves({100, 0, 0})}},
             only(snapped)},
            {"close", player_at(950, 0, 0), {}, {rotate}, only(snapped)},
            {"far off toward larger x", {player_at(1500, 0, 0), {x, 900}}, {}, {rotate}, only(snapped)},
            {"just out of reach", player_at(949, 2000, 3000), {}, {etc}, only(player_at(979, 2000, 3000))},
            {"pulled", player_at(940, 2030, 2980), {}, {rotate, {math::isqrt, 4900}}, only(player_at(965, 2018, 2988))},
            {"held",
             {hold_phase, 5},
             {math::atan2, -100},
             {rotate, {math::isqrt, 2500}, {math::atan2, -100, 50}},
             only({in_jaws, {tilt, 3996}})},
            {"mirrored by the object", {{hold_phase, 5}, {side, 1}}, {math::atan2, 0}, {etc}, {tilt, 4096}},
            {"by the main actor", {{hold_phase, 5}, {reversed, 1}}, {math::atan2, 100}, {etc}, {tilt, 3996}},
            // The grip point is subtracted as it was added up: the object's x first, then the main actor's; and each
            // of the main actor's other halves once before the root.
            {.name = "pulled in the text's order",
             .given = player_at(940, 2030, 2980),
             .accesses = {etc, store(frame(48).s16(28)), load(hold_phase), load(x), load(player.s16(0x2E)),
                          load(player.s16(0x32)), store(frame(48).s16(26)), load(player.s16(0x36)),
                          store(frame(48).s16(28)), math::isqrt, etc}},
            {.name = "held in the text's order",
             .given = {hold_phase, 5},
             .accesses = {etc, store(frame(48).s16(28)), load(hold_phase), load(x), load(z), math::isqrt, etc}},
        });
}

}  // namespace
}  // namespace test::third_group
