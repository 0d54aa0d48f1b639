/*
 * Plays single routines from three stage-D overlays against prepared memory and checks the calls
 * they make, the values they write and the answers they return. The resident routines' answers are
 * supplied by the rows, so a contact here is a chosen number rather than the outcome of real
 * geometry. Shared starting values are laid down first and a row's own values go over them.
 * Several handlers follow one pattern: try the object's parts in order, stop at a contact, write
 * the reaction and clear object_pass_cursor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The parts are separate records, so a call that hands over the wrong part, or swaps the acting
// record and the object, shows up as a different argument.
constexpr Record acting = record(0), object = record(1), part0 = record(2), part1 = record(3), part2 = record(4),
                 part3 = record(5), part4 = record(6);
// resolve_obstacle_contact (stage D): "the part contact routine"
constexpr Address resident_80024BD8 = 0x80024BD8, resident_80023D48 = 0x80023D48, resident_80023870 = 0x80023870,
                  resident_turn_direction = 0x80077768, resident_80022F04 = 0x80022F04, resident_8001E860 = 0x8001E860,
                  resolve_obstacle_contact = 0x80111620, place_on_sloped_object = 0x80111B34,
                  resolve_platform_contact = 0x80111E18, resident_isqrt = 0x80084080, resident_sin = 0x80083E80;
// These places are shared memory, not parameters. contact_angle is an input that handlers read
// after a contact, support_object_ptr and support_part_code say what the acting record rides, and
// a handler zeroes object_pass_cursor to end the pass.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), contact_object_ptr = mem.u32(0x1F800080),
                contact_angle = mem.u32(0x1F80009C), support_object_ptr = mem.u32(0x1F800184),
                support_part_code = mem.u16(0x1F80018E);
constexpr Place part_count = object.u8(8), contact_mark = object.u8(0x29);

// The object holds its part pointers in a row from +0xC0, so part n is read from 0xC0 + 4 * n and
// part 2 from +0xC8. The cursor starts at 5 so that clearing it is visible; a row whose only()
// leaves it out requires it to stay 5.
const Values parts = {{object.u32(0xC0), {part0, part1, part2, part3, part4}}, {object_pass_cursor, 5}};

// The limit is part 1's +0x2C less the object's +0x80. With 1000 - 100 = 900, an acting +0x2E of
// 900 still reacts and 901 does not.
TEST(ReactionHandlers, PartOneReactsWithinThePositionTest) {
    const Values placed = {
        parts, {part1.u32(0x2C), 1000}, {object.s16(0x80), 100}, {acting.s16(0x80), 30}, {acting.s16(0x2E), 900}};
    // +0x152 receives the negated sum of the two +0x80 values: -(100 + 30) = -130, held in 16 bits
    // as 0xFF7E.
    const Values reacted = {{acting.u16(0x156), 20},
                            {acting.u8(0x164), 2},
                            {contact_object_ptr, object},
                            {object_pass_cursor, 0},
                            {acting.u16(0x152), u16(-130)}};
    // The wrap row moves the limit to 1000 - (-16) = 1016 and puts the acting record exactly on
    // it. The sum 0xFFF0 + 0x10 loses its carry in 16 bits, so +0x152 becomes 0 while the rest of
    // the reaction stays the same.
    play({"stage-d-05", 0x801147EC, {acting, object}, placed, {resident_80024BD8, 1}},
         {{"part 1 reacts", {}, {}, {{resident_80024BD8, acting, object, part1}}, only(reacted)},
          {"no contact", {}, {resident_80024BD8, 0}, {etc}, only()},
          {"+0x147 set", {acting.u8(0x147), 1}, {}, {etc}, only()},
          {"fails the position test", {acting.s16(0x2E), 901}, {}, {etc}, only()},
          {"the sum for +0x152 wraps",
           {{object.s16(0x80), -16}, {acting.s16(0x80), 0x10}, {acting.s16(0x2E), 1016}},
           {},
           {etc},
           only({reacted, {acting.u16(0x152), 0}})}});
}

// The walk goes from part 2 to part_count - 2: five parts give 2 and 3, four give 2 alone, and
// three give none. The last part is never handed to the contact routine.
TEST(ReactionHandlers, LaterPartsUpToTheLastButOne) {
    const Values reacted = {
        {acting.u8(0x164), 5}, {acting.u8(0x15C), 1}, {contact_object_ptr, object}, {object_pass_cursor, 0}};
    // Listed answers are used in call order, so {0, 1} means part 2 misses and part 3 touches. A
    // +0x16 above 0 stops the walk before that part is tested, which is why part 2 is still tried
    // in the last row. The answer is 1 for a reaction and 0 otherwise.
    play({"stage-d-05", 0x801148D8, {acting, object}, {parts, {part_count, 5}}},
         {{"too few parts", {part_count, 3}, {}, {}, only(), 0},
          {"only part 2 of four", {part_count, 4}, {}, {{resident_80024BD8, acting, object, part2}}, only(), 0},
          {"parts 2 and 3 of five",
           {},
           {},
           {{resident_80024BD8, acting, object, part2}, {resident_80024BD8, acting, object, part3}},
           only(),
           0},
          {"reacts at the first that touches",
           {},
           {resident_80024BD8, {0, 1}},
           {{resident_80024BD8, acting, object, part2}, {resident_80024BD8}},
           only(reacted),
           1},
          {"a part whose +0x16 is above 0 ends the walk",
           {part3.s16(0x16), 1},
           {},
           {{resident_80024BD8, acting, object, part2}},
           only(),
           0}});
}

// Part n - 1 is not tested itself, but its +0x16 picks the routine for part n - 2: 0 leads to
// resident_80023D48 and a nonzero value to resident_80023870. The earlier parts also go through
// resident_80023870, and a contact there ends the walk without marking or turning the object.
TEST(PartReactions, TheLastButOnePartTurnsTheObject) {
    // Four parts make part 2 the one at n - 2 and part 3 the one at n - 1, so the walk has a
    // single step. The two angles differ, so passing them to resident_turn_direction in the wrong
    // order would be noticed.
    const Values placed = {parts, {part_count, 4}, {contact_angle, 0x0300}, {acting.s16(0x56), 0x0100}};
    // The last argument of resident_80023D48 is 1 when the acting record's +2 is 3, and 0 in the
    // row that leaves that byte unset. The answer of resident_turn_direction, 7 here, goes into
    // the object's +0x47 unchanged.
    play(
        {"stage-d-05", 0x801149F4, {acting, object}, placed},
        {{"too few parts", {part_count, 3}, {}, {}, only()},
         {.name = "part n - 2 while part n - 1's +0x16 is 0",
          .given = {acting.u8(2), 3},
          .answers = {{resident_80023D48, 1}, {resident_turn_direction, 7}},
          .calls = {{resident_80023D48, acting, object, part2, 1}, {resident_turn_direction, 0x0300, 0x0100, 1}},
          .holds = only({{contact_mark, 1}, {object.u8(0x47), 7}}),
          // the part_count is read once before the walk, not again for the last part's tests
          .accesses = {etc, load(part_count), load(object.u32(0xC8)), load(part2.u16(0x16)), load(object.u32(0xCC)),
                       load(part3.u16(0x16)), load(acting.u8(2)), resident_80023D48, etc}},
         {"resident_80023D48 answers 0", {}, {}, {{resident_80023D48, acting, object, part2, 0}}, only()},
         {"part n - 1's +0x16 nonzero", {part3.s16(0x16), 1}, {}, {{resident_80023870, acting, object, part2}}, only()},
         {"a part whose +0x16 is 2", {part2.s16(0x16), 2}, {}, {}, only()},
         {"a contact at an earlier part ends the walk",
          {part_count, 5},
          {resident_80023870, 1},
          {{resident_80023870, acting, object, part2}},
          only()}});
}

// Part 3 is tried when part 2 gave no contact and the object's +0x60 is 2. The two parts end
// differently: contacts 1 and 2 with part 2 both clear the cursor, but with part 3 contact 2
// clears it and contact 1 writes nothing.
TEST(PartReactions, PartsTwoAndThreeCopyByte5EOnContactKind2) {
    const Values placed = {parts, {object.u8(0x5E), 9}};
    const Values copied = {{acting.u8(0x5F), 9}, {object_pass_cursor, 0}};
    play({"stage-d-05", 0x80114AF4, {acting, object}, placed},
         {{"part 2 by contact kind 2",
           {},
           {resident_80023D48, 2},
           {{resident_80023D48, acting, object, part2, 0}},
           only(copied)},
          {"part 2 by another contact",
           {},
           {resident_80023D48, 1},
           {{resident_80023D48}},
           only({object_pass_cursor, 0})},
          {"no part 3", {}, {}, {{resident_80023D48}}, only()},
          {"part 3 by contact kind 2",
           {object.u16(0x60), 2},
           {resident_80023D48, {0, 2}},
           {{resident_80023D48}, {resident_80023D48, acting, object, part3, 0}},
           only(copied)},
          {"part 3 by another contact",
           {object.u16(0x60), 2},
           {resident_80023D48, {0, 1}},
           {{resident_80023D48}, {resident_80023D48}},
           only()}});
}

// The answer is 0x1F800000 with or without a contact, so a caller can't learn the outcome from it;
// the cleared cursor is what reports the contact.
TEST(PartReactions, FlowControllerEntryEndsThePassOnAContact) {
    play({"stage-d-09", 0x80114B90, {acting, object}, parts},
         {{"contact",
           {},
           {resident_80023870, 1},
           {{resident_80023870, acting, object, part0}},
           only({object_pass_cursor, 0}),
           0x1F800000},
          {"no contact", {}, {}, {{resident_80023870}}, only(), 0x1F800000}});
}

TEST(PartReactions, PartZeroStartsTheReaction) {
    // The angle's bits 4 to 11 become the byte at +0x2B: 0xFFFFF9C0 is -1600, and -1600 / 16 =
    // -100, which is 0x9C as a byte.
    const Values placed = {parts, {acting.u8(2), 3}, {object.u8(0x5F), 1}, {contact_angle, 0xFFFFF9C0}};
    const Values reacting = {{acting.u8(0), 3}, {acting.u8(4), 2},       {acting.u8(5), 0},
                             {acting.u8(6), 0}, {acting.u8(0x2B), 0x9C}, {object_pass_cursor, 0}};
    // The full reaction needs the acting record's +2 at 3, the object's +0x5F at 1 and a contact.
    // If either byte differs, a contact still clears the cursor but starts nothing. The 0xEE
    // filling makes the zeros written to +5 and +6 visible.
    play({"stage-d-05", 0x80114BBC, {acting, object}, placed, {resolve_obstacle_contact, 1}},
         {{.name = "reacts",
           .given = {fill(acting + 4, 3, 0xEE), {acting.u8(0), 0xEE}},
           .calls = {{resolve_obstacle_contact, acting, object, part0, 1}},
           .holds = only(reacting),
           // the flag before the part, on every compiler
           .accesses = {etc, load(acting.u8(2)), load(object.u32(0xC0)), resolve_obstacle_contact, etc}},
          {"no contact", {}, {resolve_obstacle_contact, 0}, {etc}, only()},
          {"another type",
           {acting.u8(2), 4},
           {},
           {{resolve_obstacle_contact, acting, object, part0, 0}},
           only({object_pass_cursor, 0})},
          {"+0x5F other than 1", {object.u8(0x5F), 2}, {}, {etc}, only({object_pass_cursor, 0})}});
}

TEST(ObjectReactions, TouchesMarkAndRestart) {
    // A contact marks the object's +0x2B with 4 or 2, depending on whether resident_turn_direction
    // answers nonzero, and returns 1. Without a contact neither of the two later routines is
    // called.
    play({"stage-d-12", 0x80114DF4, {acting, object}, {contact_angle, 0x0234}, {resident_80022F04, 1}},
         {{"resident_turn_direction nonzero",
           {},
           {resident_turn_direction, 1},
           {{resident_80022F04, acting, object},
            {resident_turn_direction, 0, 0x0234, 0},
            {resident_8001E860, acting, object, 0, 0}},
           only({object.u8(0x2B), 4}),
           1},
          {"resident_turn_direction 0", {}, {resident_turn_direction, 0}, {etc}, only({object.u8(0x2B), 2}), 1},
          {"no contact", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only(), 0}});
    const Values restarted = {{object.u8(0), 2}, {object.u8(4), 2}, {object.u8(5), 0}, {object.u8(6), 0}};
    const Values code_5_equal_47 = {{acting.u8(0x164), 5}, {acting.u8(0x147), 1}, {object.u8(0x47), 1}};
    // The skip is decided before the contact test, so that row expects no call at all. It takes
    // both conditions: +0x164 at 5 and the two direction bytes equal.
    play({"stage-d-12", 0x80114E74, {acting, object}, fill(object, 8, 0xEE), {resident_80022F04, 1}},
         {{"restarts", {}, {}, {{resident_80022F04, acting, object}}, only(restarted)},
          {"+0x164 at 5 and +0x147 equal to +0x47 skips it", code_5_equal_47, {}, {}, only()},
          {"+0x164 at 5 and +0x147 other than +0x47 restarts it",
           {code_5_equal_47, {object.u8(0x47), 0}},
           {},
           {{resident_80022F04}},
           only(restarted)},
          {"no contact", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only()}});
    // Unlike the routine above, this one leaves the object's +6 alone, so the 0xEE there must
    // survive, and it also clears the cursor.
    play({"stage-d-12",
          0x80114F54,
          {acting, object},
          {fill(object, 8, 0xEE), {object_pass_cursor, 3}},
          {resident_80022F04, 1}},
         {{"restarts and ends the pass",
           {},
           {},
           {{resident_80022F04, acting, object}},
           only({{object.u8(0), 2}, {object.u8(4), 2}, {object.u8(5), 0}, {object_pass_cursor, 0}})},
          {"no contact", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only()}});
}

TEST(ObjectReactions, PartsZeroAndOneEndThePassAtTheFirstContact) {
    // The contact routine's own answer is returned, 3 or 2 here, not reduced to 1. Part 1 is tried
    // after part 0 has answered 0.
    play({"stage-d-12", 0x80114ED4, {acting, object}, parts},
         {{"part 0",
           {},
           {resident_80023D48, 3},
           {{resident_80023D48, acting, object, part0, 0}},
           only({object_pass_cursor, 0}),
           3},
          {"part 1",
           {},
           {resident_80023D48, {0, 2}},
           {{resident_80023D48}, {resident_80023D48, acting, object, part1, 0}},
           only({object_pass_cursor, 0}),
           2},
          {"neither", {}, {}, {{resident_80023D48}, {resident_80023D48}}, only(), 0}});
    // Both entries behave alike apart from the routine they call: they pass on part 0 and return
    // the callee's answer whole, leaving the cursor untouched even when it is nonzero.
    for (const Address entry : {0x80115084u, 0x801150A8u}) {
        const Address callee = entry == 0x80115084 ? 0x8001F650 : 0x80112188;
        play({"stage-d-12", entry, {acting, object}, parts},
             {{"hands the answer back", {}, {callee, 0x1234}, {{callee, acting, object, part0}}, only(), 0x1234},
              {"also 0", {}, {}, {{callee}}, only(), 0}});
    }
}

// With +0x16B set the routine handles riding and does not look for a new rest. Otherwise it tries
// part 2, then part 3 if +0x60 is 2 and part 2 answered 0. Answer 2 alone counts as resting; 1 and
// 3 leave the mark at 0.
TEST(SupportReactions, RidingAndResting) {
    // The mark starts at 0xEE to prove that it is reset even when nothing is touched. A nonzero
    // support_part_code is replaced by 16 for part 2 or 32 for part 3, while a code of 0 stays 0.
    const Values placed = {parts, {contact_mark, 0xEE}, {support_part_code, 1}};
    play({"stage-d-12", 0x80114F94, {acting, object}, placed},
         {{"rides its support",
           {{acting.u8(0x16B), 1}, {support_object_ptr, object}},
           {},
           {{place_on_sloped_object, acting, object, part1}},
           only({contact_mark, 0})},
          {"rides another", {acting.u8(0x16B), 1}, {}, {}, only({contact_mark, 0})},
          {"rests on part 2",
           {},
           {resolve_platform_contact, 2},
           {{resolve_platform_contact, acting, object, part2}},
           only({{contact_mark, 1}, {support_part_code, 16}})},
          {"rests with no support recorded",
           {support_part_code, 0},
           {resolve_platform_contact, 2},
           {{resolve_platform_contact}},
           only({contact_mark, 1})},
          {"another contact with part 2",
           {object.u16(0x60), 2},
           {resolve_platform_contact, 1},
           {{resolve_platform_contact}},
           only({contact_mark, 0})},
          {"no part 3", {}, {}, {{resolve_platform_contact}}, only({contact_mark, 0})},
          {"rests on part 3",
           {object.u16(0x60), 2},
           {resolve_platform_contact, {0, 2}},
           {{resolve_platform_contact}, {resolve_platform_contact, acting, object, part3}},
           only({{contact_mark, 0x81}, {support_part_code, 32}})},
          {"another contact with part 3",
           {object.u16(0x60), 2},
           {resolve_platform_contact, {0, 3}},
           {{resolve_platform_contact}, {resolve_platform_contact}},
           only({contact_mark, 0})}});
}

TEST(SupportReactions, SlopesPushAgainstTheZOffset) {
    // +0x2E, +0x32 and +0x36 are the acting position, measured against the part's +0x2C, +0x30 and
    // +0x34. A smaller +0x32 is higher up, which is why 579 lies above a top of 580.
    const Values placed = {{acting.s16(0x2E), 130}, {acting.s16(0x36), 140}, {acting.s16(0x32), 600},
                           {acting.s16(0x80), 20},  {acting.u16(0x84), 20},  {part0.s16(0x2C), 100},
                           {part0.s16(0x34), 100},  {part0.s16(0x30), 700},  {part0.s16(0x08), 0x400}};
    // dx 30, dz 40; the top is 700 - (40 * 2048 >> 12) - 100 = 580.
    const Answers near = {{resident_isqrt, 600}, {resident_sin, 2048}};
    // The square root is asked for 30 * 30 + 40 * 40 = 2500, yet its answer is set to 600 to sit
    // right on the reach limit; 601 is out.
    const Call measures = {resident_isqrt, 2500}, slope = {resident_sin, 0x400};
    // In the second row dz is 0, so the slope term vanishes, the top becomes 700 - 100 = 600 and
    // the acting +0x32 of 600 just meets it. The distance 0x10064 is taken as 0x0064 = 100, well
    // inside the reach. With +0x78 set the answer is still 1 but neither mark nor push is written.
    play({"stage-d-12", 0x801150CC, {acting, object, part0}, placed, near},
         {{"pushes against dz", {}, {}, {measures, slope}, only({{contact_mark, 4}, {object.s16(0x48), -2048}}), 1},
          {"the larger push, the other way",
           {{acting.s16(0x36), 100}, {acting.u8(0x5E), 1}},
           {},
           {etc},
           only({{contact_mark, 4}, {object.s16(0x48), 4608}}),
           1},
          {"+0x78 set", {object.s16(0x78), 1}, {}, {etc}, only(), 1},
          {"out of reach", {}, {resident_isqrt, 601}, {measures}, only(), 0},
          {"the distance counts by its low half",
           {},
           {resident_isqrt, 0x10064},
           {etc},
           only({{contact_mark, 4}, {object.s16(0x48), -2048}}),
           1},
          {"above the top", {acting.s16(0x32), 579}, {}, {etc}, only(), 0},
          {"at the top", {acting.s16(0x32), 580}, {}, {etc}, {{contact_mark, 4}}, 1}});
}

}  // namespace
}  // namespace test
