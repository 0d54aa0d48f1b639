// The hand-over check as stages G and I hold it: whole, cut into five bodies, entered inside its first-list walk, and
// in the pieces that one stage I module keeps.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1), other = record(2), list = record(9);
constexpr Place state = self.u8(5), sub_state = self.u8(6), linked = self.u32(0x10), byte_61 = self.u8(0x61),
                code = self.u16(0x152), lockout = self.u8(0x180), request = mem.u16(0x1F80018E),
                request_record = mem.u32(0x1F800184), cursor = mem.u8(0x1F800182), accepted = mem.u8(0x800BF840);

// Both lists hold the other record and then the partner.
const Values lists{{request_record, partner},   {mem.u32(0x1F800140), list}, {mem.u8(0x1F800146), 2},
                   {mem.u32(0x1F80014C), list}, {mem.u8(0x1F800152), 2},     {list.u32(0), {other, partner}}};
const Values offered_first{{partner.u8(0), 1}, {partner.u8(0xC), 9}, {partner.u8(0x2B), 2}};
const Values offered_second{{partner.u8(0), 1}, {partner.u8(0xC), 4}, {partner.u8(2), 15}, {partner.u8(0x2B), 1}};

const Rows requests{
    {"locked out", {{lockout, 20}, {request, 0x1000}, {cursor, 7}}, {}, {}, only(), 0},
    {"the request code 0x1000",
     {request, 0x1000},
     {},
     {},
     only({{state, 31}, {sub_state, 0}, {code, 0x1000}, {linked, partner}, {accepted, 137}, {partner.u8(0), 5}}),
     2},
    {"another code with bit 0x1000",
     {request, 0x1400},
     {},
     {},
     only({{state, 31}, {code, 0x1400}, {linked, partner}, {accepted, 139}}),
     2},
    {"bit 0x1000 over any code", {request, 0x9000}, {}, {}, {{state, 31}, {code, 0x9000}, {accepted, 139}}, 2},
    {"a first-list partner",
     {offered_first, {request, 0x4000}},
     {},
     {},
     only({{partner.u8(0x2B), 3}, {linked, partner}, {accepted, 140}, {cursor, 0}}),
     1},
    {"a match in the middle keeps the count after it",
     {offered_first, {request, 0x4000}, {mem.u8(0x1F800146), 5}, {list.u32(0), {other, partner, other, other}}},
     {},
     {},
     {{partner.u8(0x2B), 3}, {cursor, 3}},
     1},
    {"a partner already taken, +0x2B at 3",
     {offered_first, {request, 0x4000}, {partner.u8(0x2B), 3}},
     {},
     {},
     only({cursor, 0}),
     0},
    {"its flag bit 1 set", {offered_first, {request, 0x4000}, {partner.u8(0), 3}}, {}, {}, only({cursor, 0}), 0},
    {"only the request record",
     {offered_first,
      {request, 0x4000},
      {other.u8(0), 1},
      {other.u8(0xC), 9},
      {other.u8(0x2B), 2},
      {partner.u8(0xC), 8}},
     {},
     {},
     only({cursor, 0}),
     0},
    {"an empty list 0", {{request, 0x4000}, {mem.u8(0x1F800146), 0}}, {}, {}, only({cursor, 0}), 0},
    {"a second-list partner",
     {offered_second, {request, 0x4800}, {request_record, other}},
     {},
     {},
     only({{partner.u8(0x2B), 3},
           {accepted, 141},
           {byte_61, 0x80},
           {state, 31},
           {sub_state, 6},
           {linked, other},
           {code, 0x4800},
           {cursor, 0}}),
     2},
    {"the first that qualifies",
     {offered_second, {request, 0x4400}, {other.u8(0), 1}, {other.u8(0xC), 4}, {other.u8(2), 14}, {other.u8(0x2B), 1}},
     {},
     {},
     {{other.u8(0x2B), 3}, {partner.u8(0x2B), 1}, {cursor, 1}},
     2},
    {"kind 16 is passed over", {offered_second, {request, 0x4400}, {partner.u8(2), 16}}, {}, {}, only({cursor, 0}), 0},
    {"kind 13 is passed over", {offered_second, {request, 0x4400}, {partner.u8(2), 13}}, {}, {}, only({cursor, 0}), 0},
    {"any other code", {request, 0x0800}, {}, {}, only(), 0},
    {.name = "a bit-0x1000 request reads the request record before its stores",
     .given = {request, 0x1000},
     .accesses = {load(lockout), load(request), load(request_record), store(state, 31), store(sub_state, 0),
                  load(request), store(code), store(linked), load(request_record), store(accepted, 137),
                  store(partner.u8(0), 5)}},
    {.name = "a second-list taking reads the record before its stores and the code before the parent",
     .given = {offered_second, {request, 0x4800}},
     .accesses = {etc, store(partner.u8(0x2B), 3), store(accepted, 141), load(request_record), store(byte_61, 0x80),
                  store(state, 31), store(sub_state, 6), load(request), store(linked), store(code)}},
};

TEST(HandOverCopies, TakesUpThePostedRequest) { play({"stage-g-04", 0x8010B068, {self}, lists}, requests); }

// Cut into five bodies, the check runs the same; stage I holds it too.
TEST(HandOverCopies, CutAndCopiedTheSame) {
    play({"stage-g-01", 0x8010B068, {self}, lists}, requests);
    play({"stage-i-01", 0x8010BEF8, {self}, lists}, requests);
}

// A host that enters the check inside the first-list search runs it on from there.
TEST(HandOverCopies, EntersAtTheFirstListTest) {
    play({"stage-g-13", 0x8010B1F8, {self}, lists},
         {{"the record is the request's",
           {offered_first, {a0, partner}, {a1, 0x1F800000}, {a3, self}, {t0, partner}, {request, 0x4000}, {cursor, 1}},
           {},
           {},
           only({{partner.u8(0x2B), 3}, {linked, partner}, {accepted, 140}}),
           1}});
}

// Stage I's stage-i-07 holds only the pieces from the request code on, the second taking and the list searches: the
// host comes in at the request code with the object in a3 and the scratchpad's base in a0, and the first taking is
// left to the host.
TEST(HandOverCopies, StageIPiecesWithoutTheFirstTaking) {
    const Values entered{{a0, 0x1F800000}, {a3, self}};
    play({"stage-i-07", 0x8010BF14, {}, lists},
         {{"the request code 0x1000",
           {entered, {request, 0x1000}},
           {},
           {},
           only({{state, 31}, {sub_state, 0}, {code, 0x1000}, {linked, partner}, {accepted, 137}, {partner.u8(0), 5}}),
           2},
          {"a first-list partner goes to the host for its taking",
           {entered, offered_first, {request, 0x4000}},
           {},
           {},
           only({cursor, 0}),
           any,
           any_stores(),
           {etc},
           0x8010BF88},
          {"a second-list partner",
           {entered, offered_second, {request, 0x4400}},
           {},
           {},
           {{partner.u8(0x2B), 3}, {accepted, 141}, {state, 31}, {sub_state, 6}, {code, 0x4400}},
           2}});
}

}  // namespace
}  // namespace test
