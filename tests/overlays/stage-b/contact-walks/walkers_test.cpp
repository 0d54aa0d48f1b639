// The walks of the third list against the first, of the first list against the second and over its pairs, and their
// contacts.
#include "tests/overlays/stage-b/contact-walks/lists.h"

namespace test::contacts {
namespace {

// push_actors_apart serves both as an expected callee of the walks and as the start address of the
// MovedRecord tests, so its behaviour is checked there and just its arguments here.
constexpr Address push_actors_apart = 0x8010E554, resident_80023A04 = 0x80023A04, resident_800240FC = 0x800240FC;
// The angles 11 and 22 differ so that the second argument of a turn call shows which of the two
// records was turned.
const Values headings = {{contact_angle, direction}, {mover.s16(0x60), 11}, {other.s16(0x60), 22}};
const Values turned = {turn_code, 3}, contact_flag = {mover.u8(0x29), 1};

// The third list is the outer loop and the first list the inner one. Type 0, type 4 and type 1
// with subtype 1 are paired; type 1 with subtype 0 and type 2 are not.
TEST(ThirdListOverFirst, PairsSomeTypesWithType8) {
    constexpr Address resident_8002423C = 0x8002423C;
    // The record of type 9 sits between two entries of type 8 to show that it is skipped without
    // ending the walk: two outer entries times two matching inner ones make four calls.
    const Values lists = {listed(third_list_a, {mover, mover}), listed(first_list_a, {other, third, other}),
                          active(other, 8), active(third, 9)};
    const Call once = {resident_8002423C, mover, other};
    const Calls all = {once, once, once, once};
    // Each loop has its own cursor. Clearing the inner one after every call leaves one call per
    // outer entry, two in all, and clearing both leaves a single call. Flag byte 3 is the active
    // bit with bit 0x02, which rules the record out.
    play({"stage-b-01", 0x8010E0FC, {}, lists},
         {
             {.name = "type 0",
              .calls = all,
              // each inner walk reads the count before the list's address
              .accesses = {etc, load(mem.u8(0x1F800144)), load(mem.u32(0x1F80013C)), store(object_pass_cursor), etc}},
             {"type 4", {mover.u8(2), 4}, {}, all},
             {"type 1, subtype 1", {mover.u8(2), {1, 1}}, {}, all},
             {"type 1, subtype 0", {mover.u8(2), 1}, {}, {}},
             {"type 2", {mover.u8(2), {2, 1}}, {}, {}},
             {"bit 0x02 set", {flags, 3}, {}, {}},
             {"inactive first-list record", {other.u8(0), 2}, {}, {}},
             {"inner walk ended", {}, {resident_8002423C, sets({object_pass_cursor, 0})}, {once, once}},
             {"both ended", {}, {resident_8002423C, sets({{object_pass_cursor, 0}, {outer_cursor, 0}})}, {once}},
             {"an empty third list", {mem.u8(0x1F80015C), 0}, {}, {}},
             {"an empty first list", {mem.u8(0x1F800144), 0}, {}, {}},
         });
}

// Each list holds one record here, so a row describes a single pair unless it installs longer
// lists. Both the turn routine and resident_800240FC answer 1, and rows override the answers they
// depend on.
const Scene over_second_list = {"stage-b-01",
                                0x8010E9AC,
                                {},
                                {sizes(),
                                 headings,
                                 listed(first_list_a, {mover}),
                                 listed(second_list_a, {other}),
                                 active(mover, 28),
                                 active(other, 69),
                                 {other.u32(0xC0), placement}},
                                {{resident_turn_direction, 1}, {resident_800240FC, 1}}};

TEST(FirstListOverSecond, ActByType) {
    // The table counts from type 1: type 69 has index 68, and type 70 is past its end.
    constexpr CaseWord second_list_case{0x80109128, 68};
    // The state change at 0x8010ECC0 looks at the main actor too. The record must not be the one
    // at the actor's +0x10 while +0x78 is set, but with +0x78 at 0 the same link does no harm.
    const Values state_case = second_list_case(0x8010ECC0), linked = {state_case, {main_actor.u32(0x10), mover}};
    const Values state_changed = only({{flags, 2}, {mover.u8(4), 3}});
    // The middle record of the second list is not made active, so 2 * 2 pairs remain out of 2 * 3.
    const Values twice = {listed(first_list_a, {mover, mover}), listed(second_list_a, {other, third, other})};
    // The outer record's flags are tested once per outer turn. A contact that sets them to 2
    // therefore does not stop the inner walk: the second pair is still checked, and just the next
    // outer turn skips the record. An empty second list returns before the outer count is lowered,
    // which leaves outer_cursor at 2. The record's address is loaded before the count goes from 1
    // to 0, so that order is pinned as well.
    play(over_second_list,
         {
             {"every pair",
              {twice, second_list_case(0x8010ECAC)},
              {},
              {{0x8002421C, mover, other}, 0x8002421C, 0x8002421C, 0x8002421C}},
             {"passed over only from its next outer turn",
              {twice, state_case},
              {},
              {resident_800240FC, resident_800240FC}},
             {"an empty second list", {twice, {mem.u8(0x1F800150), 0}}, {}, {}, only({outer_cursor, 2})},
             {.name = "takes each outer record before it counts it",
              .given = {twice, second_list_case(0x8010ECAC)},
              .accesses = {etc, load((record(8) + 16 * 0x3C).u32(4)), load(outer_cursor, 1), store(outer_cursor, 0),
                           etc}},
             {"type 52", {mover.u8(2), 52}, {}, {}},
             {"bit 0x08", {flags, 9}, {}, {}},
             {"type too high", {other.u8(2), 70}, {}, {}},
             {"type 39", {second_list_case(0x8010EC34), {mover.u8(2), 39}}, {}, {{0x8010E814, mover, other}}},
             {"not type 39", second_list_case(0x8010EC34), {}, {}},
             {"resident_80023870", second_list_case(0x8010EC58), {}, {{0x80023870, mover, other, placement}}},
             {"the inclined surface", second_list_case(0x8010EC70), {}, {{0x8010E2D0, mover, other, placement}}},
             {"contact flag",
              second_list_case(0x8010EC88),
              {resident_80023A04, 2},
              {{resident_80023A04, mover, other, 3}},
              only(contact_flag)},
             {"another answer", second_list_case(0x8010EC88), {}, {etc}, only()},
             {"state change on contact", linked, {}, {{resident_800240FC, mover, other}}, state_changed},
             {"not for the main actor's +0x10 while +0x78 is set",
              {linked, {main_actor.u8(0x78), 1}},
              {},
              {resident_800240FC},
              only()},
             {"not from main state 3", {state_case, {mover.u8(4), 3}}, {}, {resident_800240FC}, only()},
             {"state change with byte angle",
              second_list_case(0x8010ED18),
              {},
              {resident_800240FC},
              only({marked_off(mover), {mover.u8(0x2B), direction >> 4}})},
             {"only for type 28", {second_list_case(0x8010ED18), {mover.u8(2), 29}}, {}, {}},
             {"type 51 against type 69",
              {{mover.u8(2), 51}, {mover.u8(6), 9}, {other.u8(5), 9}},
              {},
              {{resident_800240FC, mover, other}},
              only({{flags, 2}, {mover.u8(4), {2, 3, 0}}, {other.u8(0), 2}, {other.u8(4), {2, 0}}})},
             {"type 51 against another type", {{mover.u8(2), 51}, {other.u8(2), 68}}, {}, {}},
         });
}

TEST(FirstListOverSecond, TurnAType27Record) {
    constexpr Place contact_distance = mem.s32(0x1F80008C);
    // Type 27 goes through a table of its own that counts from type 1, so the list record needs
    // type 73 for index 72, and type 74 is too high.
    const auto type_27 = [](Address entry) {
        return Values{{mover.u8(2), 27}, {other.u8(2), 73}, {mover.u8(0xBE), 4}, CaseWord{0x80109000, 72}(entry)};
    };
    // A distance of 160 is the first value out of range: with answer 2 it gives the fallback turn
    // code 6, while 159 sets the contact flag.
    const Values sub_kind_4 = {type_27(0x8010EB20), {mover.u8(3), 4}, {contact_distance, 160}},
                 fallback = only({turn_code, 6});
    const Call turns = {resident_turn_direction, direction, 11, 1};
    // An answer of -1 means no contact and changes nothing. For other answers the sub-kind
    // matters: without sub-kind 4 the answer 0 gives the fallback code, with it the same answer
    // turns the record, and 3 does nothing.
    play(over_second_list,
         {
             {"type too high", {type_27(0x8010EADC), {other.u8(2), 74}}, {}, {}},
             {"pushed", type_27(0x8010EADC), {}, {{push_actors_apart, mover, other}}},
             {"turned",
              type_27(0x8010EAF0),
              {resident_80023A04, 2},
              {{resident_80023A04, mover, other, 3}, turns},
              only(turned)},
             {"apart", type_27(0x8010EB20), {resident_80023A04, -1}, {{resident_80023A04, mover, other, 4}}, only()},
             {"not sub-kind 4: the fallback turn code", type_27(0x8010EB20), {}, {resident_80023A04}, fallback},
             {"answer 0 turns it", sub_kind_4, {}, {resident_80023A04, turns}, only(turned)},
             {"answer 3", sub_kind_4, {resident_80023A04, 3}, {resident_80023A04}, only()},
             {"answer 2 at the range limit", sub_kind_4, {resident_80023A04, 2}, {resident_80023A04}, fallback},
             {"answer 2 within range",
              {sub_kind_4, {contact_distance, 159}},
              {resident_80023A04, 2},
              {resident_80023A04},
              only(contact_flag)},
         });
}

// The index counts from type 8, so type 48 has index 40. Types 49 and 7, used by the row for types
// out of range, are the nearest ones outside.
constexpr CaseWord pair_case{0x80109240, 40};
// The table is chosen by the first record of the pair, which has type 48 throughout; the type of
// the second is then compared inside the case.
const Scene pairs = {"stage-b-01",
                     0x8010EDB0,
                     {},
                     {headings, listed(first_list_a, {mover, other}), active(mover, 48)},
                     {resident_turn_direction, 1}};

TEST(FirstListPairs, AreEachTakenOnce) {
    const Values three = {pair_case(0x8010EEB4), listed(first_list_a, {mover, other, third}), active(other, 48),
                          active(third, 48)};
    // Each record is paired with those after it, so three records give 3 * 2 / 2 = 3 calls and no
    // pair comes back reversed. With a single record there is nothing to pair and outer_cursor
    // stays at 1. A flag byte of 7 excludes a record although its active bit is set.
    play(pairs,
         {
             {"three",
              three,
              {},
              {{push_actors_apart, mover, other}, {push_actors_apart, mover, third}, {push_actors_apart, other, third}},
              only()},
             {"one", {three, {mem.u8(0x1F800144), 1}}, {}, {}, only({outer_cursor, 1})},
             {"marked off", {three, {other.u8(0), 2}}, {}, {{push_actors_apart, mover, third}}},
             {"flag byte 7", {three, {other.u8(0), 7}}, {}, {{push_actors_apart, mover, third}}},
             {"types out of range", {three, {mover.u8(2), 49}, {other.u8(2), 7}}, {}, {}},
             {"no contact", {three, pair_case(0x8010F170)}, {}, {}},
             {.name = "foreign case", .given = pair_case(nowhere), .exit = nowhere},
         });
}

TEST(FirstListPairs, PushTurnOrFlagOneOfTheTwo) {
    const auto at_case = [](Address entry, int type) { return Values{pair_case(entry), active(other, type)}; };
    // The first argument is the record that the contact is judged for, and it is the one that gets
    // turned or flagged. The second lambda swaps the pair for that reason.
    const auto first = [](int mode) { return Call{resident_80023A04, mover, other, mode}; };
    const auto second = [](int mode) { return Call{resident_80023A04, other, mover, mode}; };
    const Call turns_first = {resident_turn_direction, direction, 11, 1},
               turns_second = {resident_turn_direction, direction, 22, 1};
    const Values second_turned = {other.u8(0x5F), 3}, second_flagged = {other.u8(0x29), 1};
    const Answers contact = {resident_80023A04, 2};
    // For type 27 both records end with turn code 3 after one turn call, so the second takes over
    // the first's code. The row with answer -1 sets the first's code beforehand to show that
    // nothing is copied without contact. A flag byte of 5 replaces the contact check by a push of
    // the other record.
    play(pairs,
         {
             {"pushes the second", at_case(0x8010EECC, 39), {}, {{push_actors_apart, other, mover}}},
             {"answer 0 turns the first", at_case(0x8010EEE4, 42), {}, {first(1), turns_first}, only(turned)},
             {"answer 2 flags the first", at_case(0x8010EEE4, 42), contact, {first(1)}, only(contact_flag)},
             {"neither", at_case(0x8010EEE4, 42), {resident_80023A04, 1}, {first(1)}, only()},
             {"answer 0 turns the second", at_case(0x8010EF1C, 28), {}, {second(1), turns_second}, only(second_turned)},
             {"answer 2 flags the second", at_case(0x8010EF1C, 28), contact, {second(1)}, only(second_flagged)},
             {"type 27 takes the first's turn code",
              at_case(0x8010EF54, 27),
              {},
              {first(3), turns_first},
              only({turned, second_turned})},
             {"type 27, no answer", {at_case(0x8010EF54, 27), turned}, {resident_80023A04, -1}, {first(3)}, only()},
             {"first at 5 is pushed", {at_case(0x8010F064, 13), {flags, 5}}, {}, {{push_actors_apart, other, mover}}},
             {"first not at 5", at_case(0x8010F064, 13), contact, {second(0)}, only(second_flagged)},
             {"second at 5 is pushed",
              {at_case(0x8010F124, 8), {other.u8(0), 5}},
              {},
              {{push_actors_apart, mover, other}}},
             {"second not at 5", at_case(0x8010F124, 8), contact, {first(0)}, only(contact_flag)},
         });
    // The answer is 2 here, which flags the first record at 0x8010EEE4 but turns it at 0x8010EF54,
    // so the case decides what an answer leads to.
    for (int type : {41, 17, 8}) {
        play(pairs, {{"the first turned", at_case(0x8010EF54, type), contact, {first(3), turns_first}, only(turned)}});
    }
    for (Address entry : {0x8010EFF8, 0x8010F018, 0x8010F064}) {
        play(pairs,
             {{"the second turned", at_case(entry, 27), contact, {second(3), turns_second}, only(second_turned)}});
    }
    // The mode goes with the second record's type: type 41 asks with 4 and is flagged, whereas
    // type 27 at these entries asks with 3 and is turned.
    for (Address entry : {0x8010EFF8, 0x8010F064}) {
        play(pairs, {{"the second flagged in mode 4", at_case(entry, 41), contact, {second(4)}, only(second_flagged)}});
    }
    for (int type : {17, 8})
        play(pairs,
             {{"the first flagged in mode 4", at_case(0x8010F018, type), contact, {first(4)}, only(contact_flag)}});
    // Type 20 lies within the table's range but matches no comparison in these nine cases, so the
    // pair must be left alone without even a contact check.
    for (Address entry :
         {0x8010EEB4, 0x8010EECC, 0x8010EEE4, 0x8010EF1C, 0x8010EF54, 0x8010EFF8, 0x8010F018, 0x8010F064, 0x8010F124}) {
        play(pairs, {{"a type no case names", at_case(entry, 20), {}, {}}});
    }
}

// The moved record's window takes its extent toward larger y first: the two touch from 220 above to 300 below.

TEST(MovedRecord, IsPushedOutOfAnother) {
    const Values moved = {{contact_angle, direction}, pushed()};
    // The reach is 200 in the x-z plane: the offsets 120 and 160 give the root of 14400 + 25600,
    // exactly 200, and still touch, while 201 does not. In y the limits -220 and 300 belong to the
    // window as well. The z offset reaches atan2 with its sign reversed.
    play({"stage-b-01",
          push_actors_apart,
          {mover, other},
          {sizes(), other_at_centre(), {mover.s16(0x60), 11}},
          fixed_angles()},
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
              {etc, {resident_turn_direction, direction, 11, 1}, math::cos, math::sin},
              only({moved, turned}),
              1},
         });
}

TEST(MovedRecord, IsPlacedAroundAnOffsetPoint) {
    // The other record's position and its three values from +0x60 add up to the centre: 990 + 10,
    // 1980 + 20 and 2970 + 30 give 1000, 2000 and 3000. Here +0x60 of that record is an offset,
    // not an angle.
    const Values anchor = {sizes(),
                           {other.s16(0x2E), 990},
                           {other.s16(0x32), 1980},
                           {other.s16(0x36), 2970},
                           {other.s16(0x60), {10, 20, 30}},
                           {mover.s16(0x60), 0x7900}};
    // The opposite side is 0x800 away in angle, and the sum wraps as a signed 16-bit value: 0x7900
    // + 0x800 = 0x8100, which is -0x7F00.
    const Rows rows = {
        {"out of reach", offset(0, 0, 201), {}, {math::isqrt}, only(), 0},
        {"too high", offset(0, -221), {}, {math::isqrt}, only(), 0},
        {"along its own angle",
         offset(200, 300),
         {},
         {math::isqrt, {math::cos, 0x7900}, {math::sin, 0x7900}},
         only(pushed()),
         3051},
        {"on the opposite side",
         {offset(0, -220), {other.u8(0x5F), 2}},
         {},
         {etc, {math::cos, -0x7F00}, {math::sin, -0x7F00}}},
    };
    play({"stage-b-01", 0x8010E814, {mover, other}, anchor, fixed_angles()}, rows);
    // The same rows run on a routine of another module, so a change of expectation here must hold
    // for both.
    play({"stage-z-01", 0x8010C548, {mover, other}, anchor, fixed_angles()}, rows);
}

TEST(MovedRecord, ReadsItsContactInTheOrderOfTheSums) {
    const Place contact_angle_half = mem.s16(0x1F80009C);
    // The x and z distance is settled by isqrt before any size or y is read. The sizes and the y
    // values then follow in the fixed order of the sums, and the contact angle is read before the
    // record's own angle.
    play({"stage-b-01",
          push_actors_apart,
          {mover, other},
          {sizes(), other_at_centre(), {mover.s16(0x60), 11}},
          fixed_angles()},
         {{.name = "turned",
           .given = {offset(0, 300), {mover.u8(0xC), 2}},
           .accesses = {etc, math::isqrt, load(mover.s16(0x80)), load(other.s16(0x80)), load(y), load(other.s16(0x32)),
                        load(other.s16(0x84)), load(mover.s16(0x86)), load(mover.s16(0x84)), etc,
                        load(contact_angle_half), load(mover.s16(0x60)), resident_turn_direction, etc}}});
    const Values anchor = {sizes(),
                           {other.s16(0x2E), 990},
                           {other.s16(0x32), 1980},
                           {other.s16(0x36), 2970},
                           {other.s16(0x60), {10, 20, 30}}};
    // Both modules must also agree in their order of reads: position and offset for x, then for z,
    // the root, and the sizes and y after it.
    for (const auto& [modules, start] : {std::pair{"stage-b-01", 0x8010E814}, {"stage-z-01", 0x8010C548}}) {
        play({modules, start, {mover, other}, anchor, fixed_angles()},
             {{.name = "placed",
               .given = offset(200, 300),
               .accesses = {load(x), load(other.s16(0x2E)), load(other.s16(0x60)), load(z), load(other.s16(0x36)),
                            load(other.s16(0x64)), math::isqrt, load(mover.s16(0x80)), load(other.s16(0x80)), load(y),
                            load(other.s16(0x32)), load(other.s16(0x62)), etc}}});
    }
}

TEST(MovedRecord, StopsOnAnInclinedSurfacesFace) {
    // The angle -5 at +0xC of the placement is what cos and sin receive. Their scripted answers
    // 1024 and 2048 make a slope of one half, so 200 further along z the face lies 100 larger in
    // y: 1966 against 1866.
    const Values surface = {sizes(), placement_at_centre(), {placement.s16(0xC), -5}, {other.s16(0x80), {400, 800}}};
    const Values toward_smaller_y = {vertical_speed, -1};
    // The direction of movement picks the face: at offset 64 a record moving toward smaller y is
    // set to 2114 and gets 0x80, while the opposite movement leaves it alone. The end at z offset
    // 200 applies to a sloped surface, and a level one still catches the record at 400. A cosine
    // of 0 must not stop the routine; the result is then 1867, one more than the 1866 of the level
    // row.
    play({"stage-b-01", 0x8010E2D0, {mover, other, placement}, surface, {{math::cos, 2048}, {math::sin, 1024}}},
         {
             {"outside the x window", offset(1, 0), {}, {}, only()},
             {"past the end", offset(0, 100, 201), {}, {{math::cos, -5}, {math::sin, -5}}, only()},
             {"above", offset(0, -35, 200), {}, {etc}, only()},
             {.name = "on the smaller-y face", .given = offset(-600, -34, 200), .stores = {contact_flag, {y, 1966}}},
             {"moving toward smaller y past the smaller-y face", {offset(0, 63), toward_smaller_y}, {}, {etc}, only()},
             {.name = "on the larger-y face",
              .given = {offset(0, 64), toward_smaller_y},
              .stores = {{mover.u8(0x29), 0x80}, {y, 2114}}},
             {"moving toward larger y past the larger-y face", offset(0, 64), {}, {etc}, only()},
             {"below", {offset(0, 115), toward_smaller_y}, {}, {etc}, only()},
             {"a level one has no end", offset(0, 0, 400), {math::sin, 0}, {etc}, {y, 1866}},
             {"ct at 0 divides by zero", offset(0, 0), {math::cos, 0}, {etc}, {y, 1867}},
         });
}

}  // namespace
}  // namespace test::contacts
