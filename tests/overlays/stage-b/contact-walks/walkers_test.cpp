// The other actors against items, objects and each other.
#include "tests/overlays/stage-b/contact-walks/lists.h"

namespace test::contacts {
namespace {

constexpr Address push = 0x8010E554, resident_80023A04 = 0x80023A04, hit = 0x800240FC;
const Values headings = {{angle, direction}, {mover.s16(0x60), 11}, {other.s16(0x60), 22}};
const Values turned = {turn_code, 3}, stands = {mover.u8(0x29), 1};

TEST(ItemsOverActors, OfferSomeItemsToOneKind) {
    constexpr Address offer = 0x8002423C;
    const Values lists = {listed(item_list, {mover, mover}), listed(actor_list, {other, third, other}),
                          active(other, 8), active(third, 9)};
    const Call once = {offer, mover, other};
    const Calls all = {once, once, once, once};
    play({"stage-b-01", 0x8010E0FC, {}, lists},
         {
             {.name = "kind 0",
              .calls = all,
              // each inner walk reads the count before the list's address
              .accesses = {etc, load(mem.u8(0x1F800144)), load(mem.u32(0x1F80013C)), store(cursor), etc}},
             {"kind 4", {mover.u8(2), 4}, {}, all},
             {"kind 1, variant 1", {mover.u8(2), {1, 1}}, {}, all},
             {"kind 1, variant 0", {mover.u8(2), 1}, {}, {}},
             {"kind 2", {mover.u8(2), {2, 1}}, {}, {}},
             {"taken", {flags, 3}, {}, {}},
             {"inactive actor", {other.u8(0), 2}, {}, {}},
             {"inner walk ended", {}, {offer, sets({cursor, 0})}, {once, once}},
             {"both ended", {}, {offer, sets({{cursor, 0}, {outer_cursor, 0}})}, {once}},
             {"no items", {mem.u8(0x1F80015C), 0}, {}, {}},
             {"no actors", {mem.u8(0x1F800144), 0}, {}, {}},
         });
}

const Scene over_objects = {"stage-b-01",
                            0x8010E9AC,
                            {},
                            {sizes(),
                             headings,
                             listed(actor_list, {mover}),
                             listed(object_list, {other}),
                             active(mover, 28),
                             active(other, 69),
                             {other.u32(0xC0), part}},
                            {{turn, 1}, {hit, 1}}};

TEST(ActorsOverObjects, ReactByKind) {
    constexpr CaseWord object_case{0x80109128, 68};
    const Values sink = object_case(0x8010ECC0), ridden = {sink, {main_actor.u32(0x10), mover}};
    const Values sunk = only({{flags, 2}, {mover.u8(4), 3}});
    const Values twice = {listed(actor_list, {mover, mover}), listed(object_list, {other, third, other})};
    play(over_objects,
         {
             {"every pair",
              {twice, object_case(0x8010ECAC)},
              {},
              {{0x8002421C, mover, other}, 0x8002421C, 0x8002421C, 0x8002421C}},
             {"skipped only from its next turn", {twice, sink}, {}, {hit, hit}},
             {"no objects", {twice, {mem.u8(0x1F800150), 0}}, {}, {}, only({outer_cursor, 2})},
             {.name = "takes each actor before it counts it",
              .given = {twice, object_case(0x8010ECAC)},
              .accesses = {etc, load((record(8) + 16 * 0x3C).u32(4)), load(outer_cursor, 1), store(outer_cursor, 0),
                           etc}},
             {"ghost", {mover.u8(2), 52}, {}, {}},
             {"out of play", {flags, 9}, {}, {}},
             {"kind too high", {other.u8(2), 70}, {}, {}},
             {"type 39", {object_case(0x8010EC34), {mover.u8(2), 39}}, {}, {{0x8010E814, mover, other}}},
             {"not type 39", object_case(0x8010EC34), {}, {}},
             {"resident floor", object_case(0x8010EC58), {}, {{0x80023870, mover, other, part}}},
             {"board", object_case(0x8010EC70), {}, {{0x8010E2D0, mover, other, part}}},
             {"stands",
              object_case(0x8010EC88),
              {resident_80023A04, 2},
              {{resident_80023A04, mover, other, 3}},
              only(stands)},
             {"beside", object_case(0x8010EC88), {}, {etc}, only()},
             {"sinks", ridden, {}, {{hit, mover, other}}, sunk},
             {"not while ridden", {ridden, {main_actor.u8(0x78), 1}}, {}, {hit}, only()},
             {"not twice", {sink, {mover.u8(4), 3}}, {}, {hit}, only()},
             {"shatters", object_case(0x8010ED18), {}, {hit}, only({retired(mover), {mover.u8(0x2B), direction >> 4}})},
             {"not brittle", {object_case(0x8010ED18), {mover.u8(2), 29}}, {}, {}},
             {"missile",
              {{mover.u8(2), 51}, {mover.u8(6), 9}, {other.u8(5), 9}},
              {},
              {{hit, mover, other}},
              only({{flags, 2}, {mover.u8(4), {2, 3, 0}}, {other.u8(0), 2}, {other.u8(4), {2, 0}}})},
             {"not its target", {{mover.u8(2), 51}, {other.u8(2), 68}}, {}, {}},
         });
}

TEST(ActorsOverObjects, TurnARoller) {
    constexpr Place distance = mem.s32(0x1F80008C);
    const auto roller = [](Address entry) {
        return Values{{mover.u8(2), 27}, {other.u8(2), 73}, {mover.u8(0xBE), 4}, CaseWord{0x80109000, 72}(entry)};
    };
    const Values climbing = {roller(0x8010EB20), {mover.u8(3), 4}, {distance, 160}}, reversed = only({turn_code, 6});
    const Call turns = {turn, direction, 11, 1};
    play(over_objects,
         {
             {"kind too high", {roller(0x8010EADC), {other.u8(2), 74}}, {}, {}},
             {"pushed", roller(0x8010EADC), {}, {{push, mover, other}}},
             {"turned",
              roller(0x8010EAF0),
              {resident_80023A04, 2},
              {{resident_80023A04, mover, other, 3}, turns},
              only(turned)},
             {"apart", roller(0x8010EB20), {resident_80023A04, -1}, {{resident_80023A04, mover, other, 4}}, only()},
             {"cannot climb", roller(0x8010EB20), {}, {resident_80023A04}, reversed},
             {"beside", climbing, {}, {resident_80023A04, turns}, only(turned)},
             {"underneath", climbing, {resident_80023A04, 3}, {resident_80023A04}, only()},
             {"on the rim", climbing, {resident_80023A04, 2}, {resident_80023A04}, reversed},
             {"on top", {climbing, {distance, 159}}, {resident_80023A04, 2}, {resident_80023A04}, only(stands)},
         });
}

constexpr CaseWord pair_case{0x80109240, 40};
const Scene pairs = {
    "stage-b-01", 0x8010EDB0, {}, {headings, listed(actor_list, {mover, other}), active(mover, 48)}, {turn, 1}};

TEST(ActorPairs, AreEachTakenOnce) {
    const Values three = {pair_case(0x8010EEB4), listed(actor_list, {mover, other, third}), active(other, 48),
                          active(third, 48)};
    play(pairs, {
                    {"three", three, {}, {{push, mover, other}, {push, mover, third}, {push, other, third}}, only()},
                    {"one", {three, {mem.u8(0x1F800144), 1}}, {}, {}, only({outer_cursor, 1})},
                    {"dealt with", {three, {other.u8(0), 2}}, {}, {{push, mover, third}}},
                    {"seized", {three, {other.u8(0), 7}}, {}, {{push, mover, third}}},
                    {"kinds out of range", {three, {mover.u8(2), 49}, {other.u8(2), 7}}, {}, {}},
                    {"no contact", {three, pair_case(0x8010F170)}, {}, {}},
                    {.name = "foreign case", .given = pair_case(nowhere), .exit = nowhere},
                });
}

TEST(ActorPairs, PushTurnOrCarryOneOfTheTwo) {
    const auto meet = [](Address entry, int kind) { return Values{pair_case(entry), active(other, kind)}; };
    const auto first = [](int mode) { return Call{resident_80023A04, mover, other, mode}; };
    const auto second = [](int mode) { return Call{resident_80023A04, other, mover, mode}; };
    const Call turns_first = {turn, direction, 11, 1}, turns_second = {turn, direction, 22, 1};
    const Values second_turned = {other.u8(0x5F), 3}, second_stands = {other.u8(0x29), 1};
    const Answers on_top = {resident_80023A04, 2};
    play(pairs, {
                    {"pushes the second", meet(0x8010EECC, 39), {}, {{push, other, mover}}},
                    {"first beside a support", meet(0x8010EEE4, 42), {}, {first(1), turns_first}, only(turned)},
                    {"first on it", meet(0x8010EEE4, 42), on_top, {first(1)}, only(stands)},
                    {"neither", meet(0x8010EEE4, 42), {resident_80023A04, 1}, {first(1)}, only()},
                    {"second beside", meet(0x8010EF1C, 28), {}, {second(1), turns_second}, only(second_turned)},
                    {"second on it", meet(0x8010EF1C, 28), on_top, {second(1)}, only(second_stands)},
                    {"two rollers", meet(0x8010EF54, 27), {}, {first(3), turns_first}, only({turned, second_turned})},
                    {"two rollers apart", {meet(0x8010EF54, 27), turned}, {resident_80023A04, -1}, {first(3)}, only()},
                    {"fixed first", {meet(0x8010F064, 13), {flags, 5}}, {}, {{push, other, mover}}},
                    {"free first", meet(0x8010F064, 13), on_top, {second(0)}, only(second_stands)},
                    {"fixed second", {meet(0x8010F124, 8), {other.u8(0), 5}}, {}, {{push, mover, other}}},
                    {"free second", meet(0x8010F124, 8), on_top, {first(0)}, only(stands)},
                });
    for (int kind : {41, 17, 8}) {
        play(pairs, {{"roller first", meet(0x8010EF54, kind), on_top, {first(3), turns_first}, only(turned)}});
    }
    for (Address entry : {0x8010EFF8, 0x8010F018, 0x8010F064}) {
        play(pairs, {{"roller second", meet(entry, 27), on_top, {second(3), turns_second}, only(second_turned)}});
    }
    for (Address entry : {0x8010EFF8, 0x8010F064}) {
        play(pairs, {{"second rides", meet(entry, 41), on_top, {second(4)}, only(second_stands)}});
    }
    for (int kind : {17, 8}) play(pairs, {{"first rides", meet(0x8010F018, kind), on_top, {first(4)}, only(stands)}});
    for (Address entry :
         {0x8010EEB4, 0x8010EECC, 0x8010EEE4, 0x8010EF1C, 0x8010EF54, 0x8010EFF8, 0x8010F018, 0x8010F064, 0x8010F124}) {
        play(pairs, {{"strangers", meet(entry, 20), {}, {}}});
    }
}

// A walker's extent is the other way up: the two touch from 220 above to 300 below.

TEST(Walker, IsPushedOutOfAnother) {
    const Values moved = {{angle, direction}, pushed()};
    play({"stage-b-01", push, {mover, other}, {sizes(), other_at_centre(), {mover.s16(0x60), 11}}, fixed_angles()},
         {
             {"out of reach", offset(201, 0), {}, {math::isqrt}, only(), 0},
             {"too high", offset(0, -221), {}, {math::isqrt}, only(), 0},
             {"too low", offset(0, 301), {}, {math::isqrt}, only(), 0},
             {"pushed",
              offset(120, -220, 160),
              {},
              {math::isqrt, {math::atan2, -160, 120}, math::cos, math::sin},
              only(moved),
              1},
             {"and turned",
              {offset(0, 300), {mover.u8(0xC), 2}},
              {},
              {etc, {turn, direction, 11, 1}, math::cos, math::sin},
              only({moved, turned}),
              1},
         });
}

TEST(Walker, IsKeptOffAPoint) {
    const Values anchor = {sizes(),
                           {other.s16(0x2E), 990},
                           {other.s16(0x32), 1980},
                           {other.s16(0x36), 2970},
                           {other.s16(0x60), {10, 20, 30}},
                           {mover.s16(0x60), 0x7900}};
    const Rows rows = {
        {"out of reach", offset(0, 0, 201), {}, {math::isqrt}, only(), 0},
        {"too high", offset(0, -221), {}, {math::isqrt}, only(), 0},
        {"ahead", offset(200, 300), {}, {math::isqrt, {math::cos, 0x7900}, {math::sin, 0x7900}}, only(pushed()), 3051},
        {"behind", {offset(0, -220), {other.u8(0x5F), 2}}, {}, {etc, {math::cos, -0x7F00}, {math::sin, -0x7F00}}},
    };
    play({"stage-b-01", 0x8010E814, {mover, other}, anchor, fixed_angles()}, rows);
    play({"stage-z-01", 0x8010C548, {mover, other}, anchor, fixed_angles()}, rows);
}

TEST(Walker, ReadsItsContactInTheOrderOfTheSums) {
    const Place angle_half = mem.s16(0x1F80009C);
    play({"stage-b-01", push, {mover, other}, {sizes(), other_at_centre(), {mover.s16(0x60), 11}}, fixed_angles()},
         {{.name = "turned",
           .given = {offset(0, 300), {mover.u8(0xC), 2}},
           .accesses = {etc, math::isqrt, load(mover.s16(0x80)), load(other.s16(0x80)), load(y), load(other.s16(0x32)),
                        load(other.s16(0x84)), load(mover.s16(0x86)), load(mover.s16(0x84)), etc, load(angle_half),
                        load(mover.s16(0x60)), turn, etc}}});
    const Values anchor = {sizes(),
                           {other.s16(0x2E), 990},
                           {other.s16(0x32), 1980},
                           {other.s16(0x36), 2970},
                           {other.s16(0x60), {10, 20, 30}}};
    for (const auto& [modules, start] : {std::pair{"stage-b-01", 0x8010E814}, {"stage-z-01", 0x8010C548}}) {
        play({modules, start, {mover, other}, anchor, fixed_angles()},
             {{.name = "kept off",
               .given = offset(200, 300),
               .accesses = {load(x), load(other.s16(0x2E)), load(other.s16(0x60)), load(z), load(other.s16(0x36)),
                            load(other.s16(0x64)), math::isqrt, load(mover.s16(0x80)), load(other.s16(0x80)), load(y),
                            load(other.s16(0x32)), load(other.s16(0x62)), etc}}});
    }
}

TEST(Walker, StopsOnABoardsFace) {
    const Values board = {sizes(), part_at_centre(), {part.s16(0xC), -5}, {other.s16(0x80), {400, 800}}};
    const Values rising = {vertical_speed, -1};
    play({"stage-b-01", 0x8010E2D0, {mover, other, part}, board, {{math::cos, 2048}, {math::sin, 1024}}},
         {
             {"beside it", offset(1, 0), {}, {}, only()},
             {"past the end", offset(0, 100, 201), {}, {{math::cos, -5}, {math::sin, -5}}, only()},
             {"above", offset(0, -35, 200), {}, {etc}, only()},
             {.name = "lands", .given = offset(-600, -34, 200), .stores = {stands, {y, 1966}}},
             {"rises through the top", {offset(0, 63), rising}, {}, {etc}, only()},
             {.name = "bumps", .given = {offset(0, 64), rising}, .stores = {{mover.u8(0x29), 0x80}, {y, 2114}}},
             {"falls through the bottom", offset(0, 64), {}, {etc}, only()},
             {"below", {offset(0, 115), rising}, {}, {etc}, only()},
             {"a level one has no end", offset(0, 0, 400), {math::sin, 0}, {etc}, {y, 1866}},
             {"an upright one divides by zero", offset(0, 0), {math::cos, 0}, {etc}, {y, 1867}},
         });
}

}  // namespace
}  // namespace test::contacts
