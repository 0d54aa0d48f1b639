/*
 * Replays two actors that stack up parts and later give them back, one paced by the main actor's
 * count at +0x42 and the other by a count of its own. Both fetch parts through part_step, keep
 * their addresses from self +0xC0 on and stretch the newest one through factor. main_state 0 sets
 * up, 1 builds, 2 releases and 3 hands the actor on. A row gives memory and the answers of called
 * routines, then the calls and stores to expect.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), older = record(1), newest = record(2), piece = record(3), parent = record(4),
                 object_stack = record(5), main_actor{0x800E7E80};
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), parts_held = self.u8(0x46), factor = newest.u16(0x3A),
                pause_counter = self.u16(0x40);
constexpr Address main_actor_stack = 0x801196C8, spawned_stack = 0x80119B34, part_step = 0x801195AC;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80074590 = 0x80074590, resident_80051844 = 0x80051844;

// Part n is kept at self +0xC0 + 4 * n, so with two parts held the newest is at +0xC4 and the next
// one goes to +0xC8.
const Values two_parts = {{main_state, 1}, {parts_held, 2}, {self.u32(0xC0), {older, newest}}};
const Values first_part = {{main_state, 1},        {self.u8(0x0B), 0},     {self.u8(0x0D), 0},    {parts_held, 1},
                           {self.u16(0xBC), 4096}, {self.u16(0xBA), 4096}, {self.u16(0xB8), 4096}};

// Part number 2 goes to +0xC0 + 4 * 2 = +0xC8, and bytes +8 and +9 become 2 + 1 = 3. The middle
// half stored from +0x38 is factor; it starts at 0 and is left for the caller to raise. When
// resident_8007AAE8 answers 0, the slot is still written, with 0, and main_state goes to 3.
TEST(PartStack, AddsAPart) {
    play({"stage-b-01", part_step, {self, 2}, {mem.u16(0x8014128C + 28), {1, 2, 3, 4}}, {resident_8007AAE8, newest}},
         {
             {.name = "+3 clear",
              .calls = {resident_8007AAE8, {0x80051B04, newest, 18, 3}},
              .stores = {{self.u32(0xC8), newest},
                         {newest.u16(6), 1},
                         {newest.u16(0), {2, 3, 4}},
                         {newest.u16(8), {0, 0, 0}},
                         {newest.u16(0x38), {4096, 0, 4096}},
                         {self.u8(9), 3},
                         {self.u8(8), 3}}},
             {"+3 set", {self.u8(3), 1}, {}, {etc, {resident_80074590, 133, 0, 0}}},
             {.name = "no part",
              .answers = {resident_8007AAE8, 0},
              .calls = {resident_8007AAE8},
              .stores = {{self.u32(0xC8), 0}, {main_state, 3}}},
         });
}

// factor rises by 819 a run up to 4096. Five runs give 5 * 819 = 4095, which is not yet complete,
// so a part takes six. The next part is due at a count of 100 with two held and 105 with three,
// and the part below it is set to 4096 in that run, however far it had grown. No part is added at
// 0x9000, which is negative as a signed half.
TEST(PartStack, BuildsOnTheMainActor) {
    constexpr Place main_actor_42 = main_actor.u16(0x42), main_actor_6 = main_actor.u8(6);
    // The 9s between the main actor's position halves do not reach self, so x, y and z are copied
    // as separate halves. For the refused part, part_step itself runs and resident_8007AAE8
    // answers 0; the 3 it leaves in main_state has to survive the rest of the caller.
    play({"stage-b-01", main_actor_stack, {self}, {two_parts, {main_actor_6, 2}}},
         {
             {.name = "sets up", .given = {main_state, 0}, .calls = {{part_step, self, 0}}, .stores = first_part},
             {"main actor +6 at 1", {{main_state, 0}, {main_actor_6, 1}}, {}, {}, only({main_state, 3})},
             {"main actor +5 at 2", {{main_state, 0}, {main_actor.u8(5), 2}}, {}, {}, only({main_state, 3})},
             {"grows and follows",
              {{main_actor_42, 99},
               {main_actor.u8(1), 1},
               {main_actor.u16(0x2E), {1, 9, 2, 9, 3}},
               {main_actor.u16(0x54), {4, 5, 6}}},
              {},
              {{resident_80051844, self}},
              only({{factor, 819}, {self.u8(1), 1}, {self.u16(0x2E), {1, 0, 2, 0, 3}}, {self.u16(0x54), {4, 5, 6}}})},
             {"clamped at 4096",
              {{factor, 4095}, {main_actor_42, 0x9000}},
              {},
              {resident_80051844},
              only({factor, 4096})},
             {"next part",
              {main_actor_42, 100},
              {},
              {{part_step, self, 2}, resident_80051844},
              only({{factor, 4096}, {parts_held, 3}})},
             {"last part",
              {{main_actor_42, 105}, {parts_held, 3}, {self.u32(0xC8), newest}},
              {},
              {part_step, resident_80051844},
              {{parts_held, 4}, {sub_state, 1}}},
             {"newest grows", {{sub_state, 1}, {factor, 3276}}, {}, {resident_80051844}, only({factor, 4095})},
             {"complete",
              {{self.u8(5), {1, 7}}, {factor, 3277}},
              {},
              {resident_80051844},
              only({{factor, 4096}, {self.u8(5), {2, 0}}})},
             {"main actor +6 below 2",
              {{sub_state, 2}, {main_actor_6, 1}},
              {},
              {resident_80051844},
              only({{main_state, 2}, {sub_state, 0}})},
             {"a refused part is never given back",
              {{main_actor_42, 100}, {main_actor_6, 1}},
              {{part_step, runs}, {resident_8007AAE8, 0}},
              {etc},
              {main_state, 3}},
         });
}

// factor rises by 2048 here, so two runs fill a part, matching the two counts between the part due
// at 3 and the one due at 5. From 3000 the sum 5048 is cut to 4096. Byte +1 follows the parent
// while building, and resident_80051844 is called when it is set; during release it is set
// whatever the parent holds.
TEST(PartStack, BuildsOnItsParent) {
    constexpr Place build_counter = self.u16(0x42);
    play({"stage-b-01", spawned_stack, {self}, {two_parts, {self.u32(0x10), parent}}},
         {
             {.name = "sets up",
              .given = {main_state, 0},
              .calls = {{part_step, self, 0}},
              .stores = {first_part, {build_counter, 0}, {self.u16(0x54), {0, 0, 0}}}},
             {"grows, byte +1 cleared",
              {{build_counter, 2}, {self.u8(1), 1}},
              {},
              {},
              only({{factor, 2048}, {build_counter, 3}, {self.u8(1), 0}})},
             {"next part",
              {{build_counter, 3}, {parent.u8(1), 1}},
              {},
              {{part_step, self, 2}, {resident_80051844, self}},
              {{parts_held, 3}, {sub_state, 0}, {self.u8(1), 1}}},
             {"last part",
              {{build_counter, 5}, {parts_held, 3}, {self.u32(0xC8), newest}},
              {},
              {part_step},
              {{parts_held, 4}, {sub_state, 1}}},
             {"complete", {{self.u8(5), {1, 7}}, {factor, 3000}}, {}, {}, only({{factor, 4096}, {sub_state, 2}})},
             {"byte +1 set while released",
              {{main_state, 2}, {sub_state, 2}},
              {},
              {resident_80051844},
              only({self.u8(1), 1})},
         });
}

TEST(PartStack, ReleasesItsParts) {
    constexpr Address resident_800270F8 = 0x800270F8, resident_8007B26C = 0x8007B26C, resident_80027058 = 0x80027058;
    // The stack of object addresses grows downwards: the pointer is lowered by 4 before the part
    // is stored, so from +8 the part lands at +4 and the pointer stays on it.
    constexpr Place object_stack_ptr = mem.u32(0x800E7E74);
    for (const Address routine : {main_actor_stack, spawned_stack}) {
        // One run gives back the newest part, then sub_state 1 counts pause_counter down from 3
        // before the next. The answer of resident_800270F8 is the number of pieces, cut to six,
        // and -1 gives none. A 0 from resident_8007B26C skips that piece but still uses up its
        // number, so the piece that follows is passed as number 1.
        play({"stage-b-01",
              routine,
              {self},
              {two_parts,
               {main_state, 2},
               {self.u8(9), 2},
               {newest.u32(0x40), 0x1234},
               {newest.u32(0x2C), {7, 8, 9}},
               {object_stack_ptr, object_stack + 8}}},
             {
                 {"newest part",
                  {},
                  {{resident_800270F8, 2}, {resident_8007B26C, {0, piece}}},
                  {{resident_80074590, 45, 11, -50},
                   {resident_800270F8, 0x1234},
                   resident_8007B26C,
                   resident_8007B26C,
                   {resident_80027058, piece, 0x1234, 1},
                   resident_80051844},
                  only({{piece.u8(1), {1, 1}},
                        {piece.u16(0x0C), 0x800},
                        {piece.u16(0x1E), {7, 0, 8, 0, 9}},
                        {mem.u16(0x800ED098), 1},
                        {object_stack_ptr, object_stack + 4},
                        {object_stack.u32(4), newest},
                        {parts_held, 1},
                        {self.u8(9), 1},
                        {pause_counter, 3},
                        {sub_state, 1},
                        {self.u8(1), any}})},
                 {"six pieces at most",
                  {},
                  {{resident_800270F8, 9}, {resident_8007B26C, piece}},
                  {etc, {resident_80027058, piece, 0x1234, 5}, resident_80051844}},
                 {"last part",
                  {parts_held, 1},
                  {resident_800270F8, -1},
                  {resident_80074590, resident_800270F8, resident_80051844},
                  {{object_stack.u32(4), older}, {main_state, 3}}},
                 {.name = "both counts are read before either is lowered",
                  .answers = {resident_800270F8, -1},
                  .accesses = {etc, load(self.u8(9)), load(parts_held), store(parts_held, 1), store(self.u8(9), 1),
                               etc}},
                 {"pauses",
                  {{sub_state, 1}, {pause_counter, 2}},
                  {},
                  {resident_80051844},
                  {{pause_counter, 1}, {sub_state, 1}}},
                 {"goes on", {{sub_state, 1}, {pause_counter, 1}}, {}, {resident_80051844}, {sub_state, 0}},
                 {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
             });
    }
}

TEST(PartStack, IsSpawned) {
    constexpr Address resident_actor_alloc_alt = 0x8007A980;
    // The second argument is cut to a byte, so 0x101 arrives in self +3 as 1. Without a record
    // nothing is stored, not even the parent's link at +0x10.
    play({"stage-b-01", 0x80119F24, {parent, 0x101}, {parent.u16(0x2E), {1, 9, 2, 9, 3}}},
         {
             {.name = "linked both ways",
              .answers = {resident_actor_alloc_alt, self},
              .calls = {{resident_actor_alloc_alt, 2, 3, 1}},
              .result = 3,
              .stores = {{self.u32(0x1C), spawned_stack},
                         {self.u8(2), {0, 1}},
                         {parent.u32(0x10), self},
                         {self.u32(0x10), parent},
                         {self.u16(0x2E), 1},
                         {self.u16(0x32), 2},
                         {self.u16(0x36), 3}}},
             {.name = "no record", .result = 0x80120000, .stores = {}},
         });
}

}  // namespace
}  // namespace test
