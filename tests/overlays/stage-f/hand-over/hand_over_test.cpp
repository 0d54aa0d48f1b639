// The hand-over check, written once and held by stages F, G and I: one table of its cases runs through each module
// that holds it whole or cut into five bodies; then the hosts that enter it inside its list-0 walk or keep only some
// of its pieces, and the walks' own entry.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1), other = record(2), list = record(9);
constexpr Place state = self.u8(5), sub_state = self.u8(6), partner_ptr = self.u32(0x10), byte_61 = self.u8(0x61),
                event_code = self.u16(0x152), hand_over_pause = self.u8(0x180), pending_event = mem.u16(0x1F80018E),
                pending_partner = mem.u32(0x1F800184), object_pass_cursor = mem.u8(0x1F800182),
                progress_800BF840 = mem.u8(0x800BF840);

// Both lists hold the other record and then the partner.
const Values lists{{pending_partner, partner},  {mem.u32(0x1F800140), list}, {mem.u8(0x1F800146), 2},
                   {mem.u32(0x1F80014C), list}, {mem.u8(0x1F800152), 2},     {list.u32(0), {other, partner}}};
const Values qualifying_in_list_0{{partner.u8(0), 1}, {partner.u8(0xC), 9}, {partner.u8(0x2B), 2}};
const Values qualifying_in_list_1{{partner.u8(0), 1}, {partner.u8(0xC), 4}, {partner.u8(2), 15}, {partner.u8(0x2B), 1}};

const Rows events{
    {"held off by +0x180",
     {{hand_over_pause, 20}, {pending_event, 0x1000}, {object_pass_cursor, 7}},
     {},
     {},
     only(),
     0},
    {"the event 0x1000",
     {pending_event, 0x1000},
     {},
     {},
     only({{state, 31},
           {sub_state, 0},
           {event_code, 0x1000},
           {partner_ptr, partner},
           {progress_800BF840, 137},
           {partner.u8(0), 5}}),
     2},
    {"another event of bit 0x1000",
     {pending_event, 0x1400},
     {},
     {},
     only({{state, 31}, {event_code, 0x1400}, {partner_ptr, partner}, {progress_800BF840, 139}}),
     2},
    {"bit 0x1000 over any code",
     {pending_event, 0x9000},
     {},
     {},
     {{state, 31}, {event_code, 0x9000}, {progress_800BF840, 139}},
     2},
    {"bit 0x1000 over 0x4000", {pending_event, 0x5000}, {}, {}, {{state, 31}, {progress_800BF840, 139}}, 2},
    {"the pending partner qualifies in list 0",
     {qualifying_in_list_0, {pending_event, 0x4000}},
     {},
     {},
     only({{partner.u8(0x2B), 3}, {partner_ptr, partner}, {progress_800BF840, 140}, {object_pass_cursor, 0}}),
     1},
    {"a match in the middle keeps the count after it",
     {qualifying_in_list_0,
      {pending_event, 0x4000},
      {mem.u8(0x1F800146), 5},
      {list.u32(0), {other, partner, other, other}}},
     {},
     {},
     {{partner.u8(0x2B), 3}, {object_pass_cursor, 3}},
     1},
    {"a partner already taken, its hand-over byte at 3",
     {qualifying_in_list_0, {pending_event, 0x4000}, {partner.u8(0x2B), 3}},
     {},
     {},
     only({object_pass_cursor, 0}),
     0},
    {"its hand-over byte not 2",
     {qualifying_in_list_0, {pending_event, 0x4000}, {partner.u8(0x2B), 1}},
     {},
     {},
     only({object_pass_cursor, 0}),
     0},
    {"its flag bit 1 set",
     {qualifying_in_list_0, {pending_event, 0x4000}, {partner.u8(0), 3}},
     {},
     {},
     only({object_pass_cursor, 0}),
     0},
    {"only the pending partner",
     {qualifying_in_list_0,
      {pending_event, 0x4000},
      {other.u8(0), 1},
      {other.u8(0xC), 9},
      {other.u8(0x2B), 2},
      {partner.u8(0xC), 8}},
     {},
     {},
     only({object_pass_cursor, 0}),
     0},
    {"an empty list 0", {{pending_event, 0x4000}, {mem.u8(0x1F800146), 0}}, {}, {}, only({object_pass_cursor, 0}), 0},
    {"a list-1 record",
     {qualifying_in_list_1, {pending_event, 0x4800}, {pending_partner, other}},
     {},
     {},
     only({{partner.u8(0x2B), 3},
           {progress_800BF840, 141},
           {byte_61, 0x80},
           {state, 31},
           {sub_state, 6},
           {partner_ptr, other},
           {event_code, 0x4800},
           {object_pass_cursor, 0}}),
     2},
    {"the first that qualifies",
     {qualifying_in_list_1,
      {pending_event, 0x4400},
      {other.u8(0), 1},
      {other.u8(0xC), 4},
      {other.u8(2), 14},
      {other.u8(0x2B), 1}},
     {},
     {},
     {{other.u8(0x2B), 3}, {partner.u8(0x2B), 1}, {object_pass_cursor, 1}},
     2},
    {"kind 16 is passed over",
     {qualifying_in_list_1, {pending_event, 0x4400}, {partner.u8(2), 16}},
     {},
     {},
     only({object_pass_cursor, 0}),
     0},
    {"kind 13 is passed over",
     {qualifying_in_list_1, {pending_event, 0x4400}, {partner.u8(2), 13}},
     {},
     {},
     only({object_pass_cursor, 0}),
     0},
    {"no record", {{pending_event, 0x4400}, {mem.u8(0x1F800152), 0}}, {}, {}, only({object_pass_cursor, 0}), 0},
    {"any other code", {pending_event, 0x0800}, {}, {}, only(), 0},
    {.name = "an event of bit 0x1000 reads the pending partner before its stores",
     .given = {pending_event, 0x1000},
     .accesses = {load(hand_over_pause), load(pending_event), load(pending_partner), store(state, 31),
                  store(sub_state, 0), load(pending_event), store(event_code), store(partner_ptr),
                  load(pending_partner), store(progress_800BF840, 137), store(partner.u8(0), 5)}},
    {.name = "a list-1 taking reads the partner before its stores and the code before the partner pointer",
     .given = {qualifying_in_list_1, {pending_event, 0x4800}},
     .accesses = {etc, store(partner.u8(0x2B), 3), store(progress_800BF840, 141), load(pending_partner),
                  store(byte_61, 0x80), store(state, 31), store(sub_state, 6), load(pending_event), store(partner_ptr),
                  store(event_code)}},
};

TEST(HandOver, TakesUpThePendingEvent) {
    play({"stage-f-01", 0x8010D84C, {self}, lists}, events);
    play({"stage-g-04", 0x8010B068, {self}, lists}, events);
}

// Cut into five bodies, the check runs the same; stage I holds it too.
TEST(HandOver, CutAndCopiedTheSame) {
    play({"stage-g-01", 0x8010B068, {self}, lists}, events);
    play({"stage-i-01", 0x8010BEF8, {self}, lists}, events);
}

// A host that enters the check inside the list-0 walk runs it on from there.
TEST(HandOver, EntersInTheList0Walk) {
    play({"stage-g-13", 0x8010B1F8, {self}, lists},
         {{"the record is the pending partner",
           {qualifying_in_list_0,
            {a0, partner},
            {a1, 0x1F800000},
            {a3, self},
            {t0, partner},
            {pending_event, 0x4000},
            {object_pass_cursor, 1}},
           {},
           {},
           only({{partner.u8(0x2B), 3}, {partner_ptr, partner}, {progress_800BF840, 140}}),
           1}});
}

// Stage I's stage-i-07 holds only the pieces from the read of the pending event code on, the list-1 taking and the
// list walks: the host comes in at that read with the actor in a3 and the scratchpad's base in a0, and the list-0
// taking is left to the host.
TEST(HandOver, StageIPiecesWithoutTheList0Taking) {
    const Values entered{{a0, 0x1F800000}, {a3, self}};
    play({"stage-i-07", 0x8010BF14, {}, lists},
         {{"the event 0x1000",
           {entered, {pending_event, 0x1000}},
           {},
           {},
           only({{state, 31},
                 {sub_state, 0},
                 {event_code, 0x1000},
                 {partner_ptr, partner},
                 {progress_800BF840, 137},
                 {partner.u8(0), 5}}),
           2},
          {"a list-0 partner goes to the host for its taking",
           {entered, qualifying_in_list_0, {pending_event, 0x4000}},
           {},
           {},
           only({object_pass_cursor, 0}),
           any,
           any_stores(),
           {etc},
           0x8010BF88},
          {"a list-1 record",
           {entered, qualifying_in_list_1, {pending_event, 0x4400}},
           {},
           {},
           {{partner.u8(0x2B), 3}, {progress_800BF840, 141}, {state, 31}, {sub_state, 6}, {event_code, 0x4400}},
           2}});
}

// The host enters the walks with only the pending event code in v1 and the actor in a3; the walks find the record in
// a0, 3 in v0 and, after list 0, the scratchpad's base in t3, whatever a1 held.
TEST(HandOver, WalksHandTheirRegistersOn) {
    const Values entered{{a1, 0x12345678}, {a3, self}};
    play({"stage-f-01", 0x8010D944, {}, lists},
         {
             {"a list-0 partner",
              {entered, qualifying_in_list_0, {v1, 0x4000}, {pending_event, 0x4000}},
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
              {entered, qualifying_in_list_1, {v1, 0x4400}, {pending_event, 0x4400}},
              {},
              {},
              {{a0, partner}, {a3, self}, {state, 0x1F}, {sub_state, 6}, {event_code, 0x4400}},
              2},
         });
    // The pending event code goes on zero-extended: a code with bit 0x1000 and the top bit set is stored and left as
    // it stands.
    play({"stage-f-01", 0x8010D84C, {self}, lists},
         {{"an event with the top bit", {pending_event, 0x9000}, {}, {}, {{v1, 0x9000}, {event_code, 0x9000}}, 2}});
}

}  // namespace
}  // namespace test
