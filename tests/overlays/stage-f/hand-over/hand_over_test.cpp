#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1), other = record(2), list = record(9);
constexpr Place state = self.u8(5), sub_state = self.u8(6), partner_ptr = self.u32(0x10), byte_61 = self.u8(0x61),
                code = self.u16(0x152), byte_180 = self.u8(0x180), event = mem.u16(0x1F80018E),
                pending = mem.u32(0x1F800184), cursor = mem.u8(0x1F800182), progress_800BF840 = mem.u8(0x800BF840);

// List 0 holds the other record and then the partner; list 1 the same two.
const Values lists{{pending, partner},          {mem.u32(0x1F800140), list}, {mem.u8(0x1F800146), 2},
                   {mem.u32(0x1F80014C), list}, {mem.u8(0x1F800152), 2},     {list.u32(0), {other, partner}}};
const Values qualifying_in_list_0{{partner.u8(0), 1}, {partner.u8(0xC), 9}, {partner.u8(0x2B), 2}};
const Values qualifying_in_list_1{{partner.u8(0), 1}, {partner.u8(0xC), 4}, {partner.u8(2), 15}, {partner.u8(0x2B), 1}};

TEST(HandOver, TakesUpThePendingEvent) {
    play({"stage-f-01", 0x8010D84C, {self}, lists},
         {
             {"held off by +0x180", {{byte_180, 20}, {event, 0x1000}}, {}, {}, only(), 0},
             {"the event 0x1000",
              {event, 0x1000},
              {},
              {},
              only({{state, 0x1F},
                    {code, 0x1000},
                    {partner_ptr, partner},
                    {progress_800BF840, 0x89},
                    {partner.u8(0), 5}}),
              2},
             {"another event of bit 0x1000",
              {event, 0x1400},
              {},
              {},
              only({{state, 0x1F}, {code, 0x1400}, {partner_ptr, partner}, {progress_800BF840, 0x8B}}),
              2},
             {"bit 0x1000 over 0x4000", {event, 0x5000}, {}, {}, {{state, 0x1F}, {progress_800BF840, 0x8B}}, 2},
             {"the pending partner qualifies in list 0",
              {qualifying_in_list_0, {event, 0x4000}},
              {},
              {},
              only({{partner.u8(0x2B), 3}, {partner_ptr, partner}, {progress_800BF840, 0x8C}, {cursor, 0}}),
              1},
             {"its hand-over byte not 2",
              {qualifying_in_list_0, {event, 0x4000}, {partner.u8(0x2B), 1}},
              {},
              {},
              only({cursor, 0}),
              0},
             {"its flag bit 1 set",
              {qualifying_in_list_0, {event, 0x4000}, {partner.u8(0), 3}},
              {},
              {},
              only({cursor, 0}),
              0},
             {"only the pending partner",
              {qualifying_in_list_0,
               {event, 0x4000},
               {other.u8(0), 1},
               {other.u8(0xC), 9},
               {other.u8(0x2B), 2},
               {partner.u8(0xC), 8}},
              {},
              {},
              only({cursor, 0}),
              0},
             {"a list-1 record",
              {qualifying_in_list_1, {event, 0x4800}, {pending, other}},
              {},
              {},
              only({{partner.u8(0x2B), 3},
                    {progress_800BF840, 0x8D},
                    {byte_61, 0x80},
                    {state, 0x1F},
                    {sub_state, 6},
                    {partner_ptr, other},
                    {code, 0x4800},
                    {cursor, 0}}),
              2},
             {"the first that qualifies",
              {qualifying_in_list_1,
               {event, 0x4400},
               {other.u8(0), 1},
               {other.u8(0xC), 4},
               {other.u8(2), 14},
               {other.u8(0x2B), 1}},
              {},
              {},
              {{other.u8(0x2B), 3}, {partner.u8(0x2B), 1}, {cursor, 1}},
              2},
             {"a wrong kind",
              {qualifying_in_list_1, {event, 0x4400}, {partner.u8(2), 13}},
              {},
              {},
              only({cursor, 0}),
              0},
             {"no record", {{event, 0x4400}, {mem.u8(0x1F800152), 0}}, {}, {}, only({cursor, 0}), 0},
             {"any other code", {event, 0x0800}, {}, {}, only(), 0},
             // The partner is read ahead of the stores that come before its own, the code just before the partner
             // pointer.
             {.name = "the event 0x1000: the partner, the state, then the code",
              .given = {event, 0x1000},
              .result = 2,
              .accesses = {etc, load(pending), store(state, 0x1F), store(sub_state, 0), load(event), store(code),
                           store(partner_ptr, partner), load(pending), store(progress_800BF840, 0x89),
                           store(partner.u8(0), 5)}},
             {.name = "a list-1 record: the partner, the state, then the code",
              .given = {qualifying_in_list_1, {event, 0x4800}},
              .result = 2,
              .accesses = {etc, store(partner.u8(0x2B), 3), store(progress_800BF840, 0x8D), load(pending),
                           store(byte_61, 0x80), store(state), store(sub_state, 6), load(event), store(partner_ptr),
                           store(code)}},
         });
}

// The host enters the walks with only the event code in v1 and the actor in a3; the walks find the record in a0,
// 3 in v0 and, after list 0, the scratchpad's base in t3, whatever a1 held.
TEST(HandOver, WalksHandTheirRegistersOn) {
    const Values entered{{a1, 0x12345678}, {a3, self}};
    play({"stage-f-01", 0x8010D944, {}, lists},
         {
             {"a list-0 partner",
              {entered, qualifying_in_list_0, {v1, 0x4000}, {event, 0x4000}},
              {},
              {},
              {{a0, partner},
               {t3, 0x1F800000},
               {a3, self},
               {partner.u8(0x2B), 3},
               {partner_ptr, partner},
               {progress_800BF840, 0x8C}},
              1},
             {"a list-1 record",
              {entered, qualifying_in_list_1, {v1, 0x4400}, {event, 0x4400}},
              {},
              {},
              {{a0, partner}, {a3, self}, {state, 0x1F}, {sub_state, 6}, {code, 0x4400}},
              2},
         });
    // The event code goes on zero-extended: a code of bit 0x1000 with the top bit set is stored and left as it stands.
    play({"stage-f-01", 0x8010D84C, {self}, lists},
         {{"an event with the top bit", {event, 0x9000}, {}, {}, {{v1, 0x9000}, {code, 0x9000}}, 2}});
}

}  // namespace
}  // namespace test
