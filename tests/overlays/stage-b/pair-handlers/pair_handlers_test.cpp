#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record first = record(0), second = record(1), part = record(2), player{0x800E7E80};
constexpr Address touch = 0x80022F04, hit = 0x8001DC9C, glance = 0x8001E860, report_contact = 0x80022D08,
                  turn = 0x80077768;
constexpr Place cursor = mem.u8(0x1F800182), angle = mem.s32(0x1F80009C), gate = mem.u8(0x1F800137),
                request_allowed = mem.u8(0x800BF81E), status = first.u16(0x17E), turn_code = first.u8(0x5F),
                side = first.u8(0x147);
const Values ends_walk{cursor, 0};

void play_pair(Address handler, Values given, Answers answers, Rows rows) {
    play({"stage-b-01",
          handler,
          {first, second, part},
          {{cursor, 9}, {request_allowed, 1}, {second.u32(0xC0), part}, given},
          answers},
         rows);
}

TEST(PairHandlers, DoNothingWithoutAContact) {
    const struct {
        Address handler, test;
        int answer;
        Word left;  // in v0
        bool first_in_a0 = false;
    } cases[] = {
        {0x80110BD0, touch, 0, 0},
        {0x80110C58, touch, 0, 0},
        {0x80110F88, touch, 0, 0, true},
        {0x80110FD8, touch, 0, 0x80140000},
        {0x801110B8, touch, 0, 0, true},
        {0x80111118, touch, 0, 0, true},
        {0x8011118C, touch, 0, 0, true},
        {0x801114C4, touch, 0, 1},
        {0x80111934, touch, 0, 0x1F800000},
        {0x80110CD0, 0x8001EC3C, 2, 1},
        {0x801111EC, 0x8001EC3C, 2, 2},
        {0x80110D6C, 0x8010C8B4, -1, 1},
        {0x80110E20, 0x8010C8B4, -1, 0x800C0000},
        {0x80110E88, 0x8001F40C, -1, 12},
        {0x80111260, 0x80024BD8, 0, 0},
        {0x80111320, 0x80024BD8, 0, 0},
        {0x80111398, 0x8001F650, 2, 0x1F800000},
        {0x80111560, 0x8001F054, 3, 3},
        {0x801115D0, 0x80022E04, 0, 0},
        {0x801117C0, 0x80023A04, -1, -1},
        {0x80111828, 0x80023A04, -1, 0},
        {0x8011187C, 0x80023A04, -1, 4},
        {0x80111A04, 0x800240FC, 0, 0x800E0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler);
        play_pair(c.handler, {{second.u8(0x5E), 1}, {mem.u8(0x800BFA0A), 2}}, {c.test, c.answer},
                  {{.name = "declined",
                    .calls = {{c.test, first, second}},
                    .holds = c.first_in_a0 ? Values{a0, first} : Values{},
                    .result = c.left,
                    .stores = {}}});
    }
}

TEST(PrimaryHits, HitOrGlanceOffAndEndTheWalk) {
    const Answers flies_on{hit, 0x80};
    const Calls light{touch, {hit, first, second, 0, 0}}, heavy{touch, {hit, first, second, 0, 5}},
        glances{touch, {glance, first, second, 0, 0}};
    play_pair(0x80110BD0, {}, {touch, 1},
              {
                  {"immovable", {second.u8(0), 4}, {}, glances, only({second.u8(0x2B), 4}), 4},
                  {"spent", {}, {hit, 0x7F}, light, only(ends_walk), 0x1F800000},
                  {"flies on", {}, flies_on, light, only(), 0x1F800000},
              });
    play_pair(0x80110C58, {}, {touch, 1},
              {
                  {"guarded", {second.u8(0x5E), 1}, {}, glances, only(ends_walk), 0x1F800000},
                  {"open", {}, flies_on, heavy, only(ends_walk), 0x1F800000},
              });
    play_pair(0x80110F88, {}, {touch, 1}, {{"always heavy", {}, flies_on, heavy, only(ends_walk), 0x1F800000}});
    play_pair(0x801110B8, {}, {touch, 1},
              {
                  {"stopped", {}, flies_on, light, only({ends_walk, {first.u8(0x2B), 2}}), 0x1F800000},
                  {"spent", {}, {}, light, only(ends_walk), 0x1F800000},
              });
    play_pair(0x8011118C, {}, {touch, 1},
              {
                  {"told, flies on", {}, flies_on, light, only({{second.u8(0x2B), 2}, {v1, 2}}), 0x80},
                  {"told, spent", {}, {}, light, only({ends_walk, {second.u8(0x2B), 2}, {v1, 2}}), 0x1F800000},
              });
}

TEST(PairHandlers, MarkEachStoreWithItsOwnInstruction) {
    const struct {
        Address handler;
        Values given;
        Answers answers;
        Values stores;
    } cases[] = {
        {0x80110BD0, {second.u8(0), 4}, {}, {second.u8(0x2B), 4, marked(0x80110C20)}},
        {0x80110BD0, {}, {}, {cursor, 0, marked(0x80110C40)}},
        {0x80110C58, {}, {}, {cursor, 0, marked(0x80110CB8)}},
        {0x80110F88, {}, {}, {cursor, 0, marked(0x80110FC0)}},
        {0x801110B8, {}, {hit, 0x80}, {{first.u8(0x2B), 2, marked(0x801110F8)}, {cursor, 0, marked(0x80111100)}}},
        {0x8011118C, {}, {}, {{second.u8(0x2B), 2, marked(0x801111CC)}, {cursor, 0, marked(0x801111D4)}}},
        {0x80111118,
         {angle, 0xFFF},
         {},
         {{first.u8(0x2B), 0xFF, marked(0x8011116C)}, {second.u8(0x2B), 1, marked(0x80111174)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler);
        play_pair(c.handler, c.given, {{touch, 1}, c.answers}, {{.name = "met", .stores = c.stores}});
    }
}

TEST(PrimaryHits, OnlyAnUnchargedPrimaryRecordOfOneClassIsCaught) {
    const Place table = mem.u32(0x80109B10 + 40);
    play_pair(0x80110FD8, {{first.u8(2), 10}, {table, 0x80111034}, {mem.u8(0x8013FF3C + 10), 0x30}}, {touch, 1},
              {
                  {.name = "caught",
                   .holds = {{v1, 2}, {a0, 0x32}},
                   .stores = {{first.u8(0), 2},
                              {first.u8(4), {2, 2}},
                              {second.u32(0x10), first},
                              {second.u8(4), {2, 0, 0}},
                              ends_walk}},
                  {.name = "charged", .given = {first.u8(0x5E), 1}, .result = 0x1F800000, .stores = ends_walk},
                  {.name = "a bit of its code", .given = {mem.u8(0x8013FF3C + 10), 1}, .stores = ends_walk},
                  {.name = "another class", .given = {table, 0x8011104C}, .holds = {v1, 3}, .stores = ends_walk},
                  {.name = "past the table",
                   .given = {{first.u8(2), 11}, {mem.u8(0x8013FF3C + 11), 2}},
                   .result = 0x1F800000,
                   .stores = ends_walk},
                  // The case finds its slot in v1 and the type's code in a0.
                  {.name = "a foreign case",
                   .given = {table, nowhere},
                   .holds = {{v1, 0x80109B38}, {a0, 0x30}},
                   .result = nowhere,
                   .stores = {},
                   .exit = nowhere},
              });
}

TEST(PrimaryHits, AStraightFlightIsDrawnBackToTheRim) {
    const Values told{ends_walk, {second.u8(0x2B), 1}};
    play_pair(
        0x801115D0,
        {{turn_code, 16},
         {first.s16(0x68), -100},
         {first.s16(0x80), 100},
         {second.s16(0x80), 28},
         {part.s16(0x2C), 1000},
         {part.s16(0x34), 2000}},
        {{0x80022E04, 7}, {glance, 5}, {math::cos, -1}, {math::sin, 2048}},
        {
            {"placed",
             {second.u8(3), 97},
             {},
             {{0x80022E04, first, second, part},
              {math::cos, 1948},
              {math::sin, 1948},
              {glance, first, second, part, 0x1200}},
             only({told, {first.s16(0x2E), 999}, {first.s16(0x36), 1936}}),
             1},
            {"fixed variant", {second.u8(3), 98}, {}, {0x80022E04, {glance, first, second, part, 0}}, only(told), 1},
            {.name = "variant 3 is not told",
             .given = {{second.u8(3), 3}, {turn_code, 15}},
             .answers = {glance, 0x80},
             .holds = only({ends_walk, {a0, 0x80}}),
             .result = 1},
            {.name = "unless the answer is 0",
             .given = {{second.u8(3), 3}, {turn_code, 15}},
             .answers = {glance, 0},
             .holds = only(told)},
            {.name = "missed", .answers = {0x80022E04, 0}, .result = 0},
        });
}

TEST(Hazards, SeizeOnlyAFreeMainActorFromAbove) {
    constexpr Address test = 0x8001F40C, pass_on_class = 0x8001FF7C;
    const Values refused = {{v1, 1}, {a0, 1}, {a1, second}, {a2, 3}};
    play_pair(
        0x80110E88, {{second.u8(0x5E), 1}, {first.u8(0), 1}, {first.s16(0x16E), 4}}, {test, 3},
        {
            {.name = "seized",
             .calls = {{test, first, second, 1}},
             .stores =
                 {{first.u8(0), 3}, {second.u8(0), 2}, {second.u8(0x5E), 2}, {first.u8(5), {24, 0, 0}}, ends_walk}},
            {"attacking",
             {first.u8(0x164), 12},
             {},
             {test, {pass_on_class, first, second, 3, 4, with({{v0, 1}, {v1, 12}})}},
             only(ends_walk),
             0x1F800000},
            {"from the side", {}, {test, 1}, {test, {pass_on_class, first, second, 1, 1}}, only(ends_walk)},
            {"already hit", {first.u8(0), 3}, {}, {test, {pass_on_class, first, second, 3, 1}}, only(ends_walk)},
            {"not waiting",
             {second.u8(0x5E), 2},
             {},
             {test, {pass_on_class, first, second, 3, 1, with({{v0, 1}, {v1, 2}})}},
             only(ends_walk)},
            // a refusal leaves the phase and the flags that it read, with the second record readied for the call
            {"no health", {first.s16(0x16E), 0}, {}, {test}, only(refused), 0x1F800000},
            {"in a scene", {gate, 1}, {}, {test}, only(refused), 1},
            {"intangible", {status, 0x200}, {}, {test}, only(refused), 3},
        });
}

TEST(Hazards, ReportATangibleMainActorsContactAndNoteTheDirection) {
    const Values from{angle, 0xFFF}, noted{first.u8(0x2B), 0xFF}, spent{{second.u8(0), 2}, {second.u8(4), {2, 2, 0}}},
        guarded{mem.u8(0x800BFAD5), 1};
    const Row intangible{"intangible", {status, 0x200}, {}, {}, only(), 0x200};
    const Calls reports{touch, {report_contact, first, second, 1, 1, with(noted)}};
    play_pair(0x80111118, from, {touch, 1},
              {intangible,
               {"struck",
                {},
                {},
                {touch, {report_contact, first, second, 1, 0, with(noted)}},
                only({noted, {second.u8(0x2B), 1}})}});
    play_pair(0x801114C4, {from, {second.u8(0x5E), 1}, {first.u8(4), {1, 2, 3, 4}}}, {touch, 1},
              {
                  intangible,
                  {"repelled", {}, {}, {touch}, only({noted, {first.u8(5), {19, 0, 0}}})},
                  {"once only", {first.u8(5), 19}, {}, {touch}, only(), 0x1F800000},
                  {"not running", {first.u8(4), 2}, {}, {touch}, only(), 1},
                  {"switched off", {second.u8(0x5E), 0}, {}, {{0x80020364, first, second, 2}}, only()},
              });
    play_pair(0x80111560, from, {0x8001F054, 2},
              {
                  {"spiked", {}, {}, {0x8001F054, {report_contact, first, second, 1, 1}}, only(noted)},
                  {"still solid when intangible", {status, 0x200}, {}, {0x8001F054}, only({a0, first}), 0x200},
              });
    play_pair(0x80111934, {from, {second.u8(6), 7}}, {touch, 1},
              {
                  intangible,
                  {"bursts", {}, {}, reports, only({noted, spent}), 2},
                  {"bursts on the guard", guarded, {}, {touch}, only({noted, spent}), 2},
                  {"lasting", {second.u8(0), 8}, {}, reports, only(noted)},
                  {"lasting, guarded", {guarded, {second.u8(0), 8}}, {}, {touch}, only(noted)},
              });
}

TEST(Solids, ArePushedByAMainActorThatFacesThem) {
    play_pair(0x80110CD0, {{turn_code, 2}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {
                  {.name = "pushed",
                   .holds = only({{turn_code, 10}, {second.u8(0x5E), 10}, {request_allowed, 0}, {v1, 198}, {a0, 2}}),
                   .result = 0x800C0000},
                  {.name = "looking away",
                   .given = {{side, 1}, {first.u8(0x46), 197}},
                   .holds = only({{second.u8(0x5E), 2}, {v1, 1}, {a0, 2}}),
                   .result = 198},
                  {.name = "a pose apart",
                   .given = {first.u8(0x46), 197},
                   .holds = only({{second.u8(0x5E), 2}, {v1, 197}, {a0, 2}}),
                   .result = 10},
                  {.name = "the wrong side",
                   .given = {{side, 1}, {turn_code, 3}},
                   .holds = only({{second.u8(0x5E), 3}, {v1, 1}}),
                   .result = 1},
              });
    play_pair(0x801111EC, {{turn_code, 3}, {side, 1}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {
                  {.name = "pushed", .holds = only({{turn_code, 11}, {second.u8(0x5F), 3}, {v1, 198}}), .result = 11},
                  {.name = "another pose",
                   .given = {first.u8(0x46), 197},
                   .holds = only({{v1, 197}, {a0, 3}}),
                   .result = 198},
                  {.name = "looking away", .given = {side, 0}, .holds = only({{v1, 0}, {a0, 3}}), .result = 198},
                  {.name = "refused", .answers = {0x8001EC3C, 2}, .holds = only({v1, 1}), .result = 2},
              });
}

TEST(Solids, ReadTheTurnCodeBeforeTheSideAndTheAngleBeforeTheFacing) {
    const Accesses faced = {load(turn_code), load(side), load(first.u8(0x46))};
    play_pair(0x80110CD0, {{turn_code, 2}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {{.name = "pushed", .accesses = {etc, store(second.u8(0x5E)), faced, etc}}});
    play_pair(0x801111EC, {{turn_code, 3}, {side, 1}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {{.name = "pushed", .accesses = {etc, 0x8001EC3C, faced, etc}}});
    play_pair(0x80110D6C, {}, {0x8010C8B4, 2},
              {{.name = "on top", .accesses = {etc, load(mem.s16(0x1F80009C)), load(first.s16(0x140)), turn, etc}}});
}

TEST(Solids, GiveTheMainActorASlope) {
    constexpr Address push_out = 0x8010C8B4;
    const auto slope = [](int value) { return Values{first.s16(0x142), value}; };
    const auto slips = [&](int value) { return only({slope(value), {first.u8(0x16A), 10}}); };
    play_pair(0x80110D6C, {{angle, 0x1F800}, {first.s16(0x140), -5}}, {push_out, 2},
              {
                  {"beside", {turn_code, 3}, {push_out, 1}, {push_out}, only(slope(768)), 768},
                  {"on the other side", {turn_code, 2}, {push_out, 1}, {push_out}, only(slope(-768)), -768},
                  {"variant 8", {second.u8(3), 8}, {}, {push_out}, slips(256), 10},
                  {"variant 6", {second.u8(3), 6}, {}, {push_out}, slips(-256)},
                  {"ahead of its top", {}, {turn, 1}, {push_out, {turn, -2048, -5, 1}}, slips(256)},
                  {"behind it", {}, {}, {push_out, turn}, slips(-256), 10},
              });
    play_pair(0x80110E20, {mem.u8(0x800BFA0A), 0x12}, {push_out, 3},
              {
                  {.name = "on top", .holds = slips(-256), .result = 10},
                  {.name = "beside", .answers = {push_out, 1}, .holds = only(slope(-768)), .result = -768},
                  {.name = "too early", .given = {mem.u8(0x800BFA0A), 0xF1}, .holds = only(), .result = 1},
              });
    play_pair(0x801114A0, {second.u32(0xC0), record(5)}, {0x8010DB48, 3},
              {{"by its part", {}, {}, {{0x8010DB48, first, second, record(5)}}, only(), 3}});
}

TEST(PoleGrips, ReadTheReachesInTheOrderOfEachGrip) {
    const Values reaches{{first.s16(0x80), 5}, {second.s16(0x80), 6}};
    const Accesses pole_first = {load(second.s16(0x80)), load(first.s16(0x80)), store(first.s16(0x152))};
    play_pair(0x80111260, reaches, {0x80024BD8, 1}, {{.name = "plain", .accesses = {etc, pole_first, etc}}});
    play_pair(0x80111320, reaches, {0x80024BD8, 1},
              {{.name = "swaying",
                .accesses = {etc, load(first.s16(0x80)), load(second.s16(0x80)), store(first.s16(0x152)), etc}}});
    // the turn code before the side
    play_pair(0x80111398, {reaches, {first.u8(0x16A), 8}, {status, 0x20}}, {0x8001F650, 1},
              {{.name = "clings", .accesses = {etc, load(turn_code), load(side), etc, pole_first, etc}}});
}

TEST(PoleGrips, RecordTheHold) {
    const Values reaches{{first.s16(0x80), 5}, {second.s16(0x80), 6}, {first.u8(0x15C), 1}},
        held{{first.s16(0x152), -1}, {first.u8(0x15C), 0}, ends_walk};
    const auto gripped = [&](int code) {
        return held + Values{{first.u8(0x164), code}, {second.u8(0x29), 1}, {mem.u32(0x1F800080), second}};
    };
    play_pair(
        0x80111260, {reaches, {mem.u16(0x1F800166), 1}, {mem.u16(0x1F800190), 1}}, {0x80024BD8, 1},
        {
            {"plain", {}, {}, {{0x80024BD8, first, second, part}}, only(gripped(1))},
            {.name = "98", .given = {second.u8(3), 98}, .holds = only({gripped(1), {a0, 1}}), .result = 0x1F800000},
            {.name = "missed", .answers = {0x80024BD8, 0}, .holds = only({a0, 1}), .result = 0},
            {.name = "others", .given = {second.u8(3), 97}, .holds = only(gripped(9))},
            {.name = "with a scene",
             .given = {second.u8(3), 99},
             .holds =
                 only({gripped(1), {gate, 2}, {first.u8(4), 4}, {mem.u16(0x1F800166), 0}, {mem.u16(0x1F800190), 0}})},
        });
    play_pair(0x80111320, reaches, {0x80024BD8, 1},
              {{.name = "swaying", .holds = only({gripped(0x81), {request_allowed, 0}}), .result = 0x1F800000}});
    play_pair(0x80111398,
              {reaches,
               {first.u8(0x16A), 8},
               {status, 0x20},
               {first.s16(0x44), 7},
               {first.u8(0x144), {1, 1}},
               {first.u8(6), {1, 1}}},
              {0x8001F650, 1},
              {
                  {"clings",
                   {},
                   {},
                   {{0x8001F650, first, second, part}, {0x80074590, 5, 0, 0}},
                   only({held,
                         {first.u16(0x156), 40},
                         {first.u8(0x164), 1},
                         {first.u32(0x158), second},
                         {first.u8(5), {4, 0, 0}},
                         {first.u8(0x144), {0, 0}},
                         {first.s16(0x44), 0},
                         {first.u32(0x10), part},
                         {request_allowed, 0}})},
                  {.name = "sent forward",
                   .given = {turn_code, 3},
                   .holds = only({{first.s16(0x44), 5120}, {a0, 5}, {a2, 1}}),
                   .result = 5120},
                  {.name = "sent back", .given = {side, 2}, .holds = only({first.s16(0x44), -5120}), .result = -5120},
                  {.name = "unable", .given = {status, 0xFFCF}, .holds = only({a2, 1}), .result = 0},
                  {.name = "in a scene", .given = {gate, 1}, .holds = only({a2, 1}), .result = 8},
                  {.name = "only near", .answers = {0x8001F650, 2}, .holds = only({a2, 2}), .result = 0x1F800000},
              });
}

TEST(Walkers, TurnAtOrStandOnAnObject) {
    constexpr Address test = 0x80023A04;
    const Values given{{angle, 0x10800}, {first.s16(0x60), -7}}, turned{turn_code, 3}, stands{first.u8(0x29), 1};
    const auto turns = [](int mode) { return Calls{{test, first, second, mode}, {turn, 0x800, -7, 1}}; };
    play_pair(0x801117C0, given, {turn, 1},
              {
                  {"beside", {}, {}, turns(1), only(turned)},
                  {"on top", {}, {test, 2}, {test}, only(stands), 1},
                  {"underneath", {}, {test, 3}, {test}, only(), 1},
              });
    play_pair(0x80111828, given, {turn, 1},
              {
                  {"any touch", {}, {test, 5}, turns(3), only(turned), 1},
                  {.name = "none", .answers = {test, -1}, .result = 0},
              });
    play_pair(0x8011187C, {given, {first.u8(3), 4}, {first.s16(0x80), 30}, {second.s16(0x80), 30}, {first.u8(0xBE), 5}},
              {turn, 1},
              {
                  {"beside", {}, {}, turns(4), only(turned)},
                  {"inside the rim", {mem.s32(0x1F80008C), 19}, {test, 2}, {test}, only(stands), 1},
                  {"on the rim", {mem.s32(0x1F80008C), 20}, {test, 2}, {test}, only({turn_code, 7})},
                  {"another answer", {}, {test, 1}, {test}, only(), 2},
                  {"another variant", {first.u8(3), 3}, {}, {test}, only({turn_code, 7})},
              });
}

TEST(Walkers, AreDestroyedUnlessTheyCarryTheMainActor) {
    play_pair(0x80111A04, {{player.u32(0x10), first}, {first.u8(4), 2}}, {0x800240FC, 1},
              {
                  {.name = "destroyed", .holds = only({{first.u8(0), 2}, {first.u8(4), 3}}), .result = 3},
                  {.name = "carrying", .given = {player.u8(0x78), 1}, .holds = only({v1, 0x800E7E80}), .result = first},
                  {.name = "gone already", .given = {first.u8(4), 3}, .holds = only(), .result = 2},
              });
}

TEST(Walkers, MeetTheActiveSlabsOfTheList) {
    constexpr Address meet = 0x8002423C;
    constexpr Record list = record(3), idle = record(4), other = record(5), last = record(6);
    const Values slabs{{mem.u32(0x1F80013C), list}, {mem.u8(0x1F800144), 4}, {list.u32(), {second, idle, other, last}},
                       {second.u8(), {1, 0, 8}},    {idle.u8(), {2, 0, 8}},  {other.u8(), {1, 0, 7}},
                       {last.u8(), {3, 0, 8}}};
    play_pair(0x80111710, slabs, {},
              {
                  {"all", {}, {}, {{meet, first, second, with({cursor, 3})}, {meet, first, last}}, only(ends_walk), 0},
                  {"ended early", {}, {meet, sets(ends_walk)}, {meet}},
                  {"empty", {mem.u8(0x1F800144), 0}, {}, {}, only(ends_walk), 0},
                  // Each entry: the count, the entry, the new count; v1 holds the scratchpad's page.
                  {.name = "in order",
                   .holds = {v1, 0x1F800000},
                   .accesses = {etc, store(cursor, 4), load(cursor), load(list.u32()), store(cursor, 3),
                                load(second.u8()), etc, load(cursor), load(list.u32(4)), store(cursor, 2), etc}},
              });
}

}  // namespace
}  // namespace test
