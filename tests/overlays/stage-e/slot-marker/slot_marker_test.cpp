/*
 * Checks a marker tied to a numbered slot, with its bookkeeping in shared memory: a mask with one
 * bit per slot, a count, and a word of slots already served. The slot-set step sets a bit and
 * raises the count. A marker in state 1 sees the bit, obtains an object for the slot and notes it
 * in the done word. In state 2 the hand-over step spawns a new object, takes the bit and the count
 * back and moves the marker to state 3, which ends it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), slot_object = record(1), linked = record(2), made = record(3);
constexpr Address resident_800778E4 = 0x800778E4, scan_chain = 0x8010FB64, resident_8004C0E4 = 0x8004C0E4,
                  hand_over_step = 0x8011BDC4, resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC,
                  resident_80040C00 = 0x80040C00;
constexpr Place marker_state = self.u8(4), hand_over_sub_state = self.u8(5), hand_over_flag = self.u8(0x5E),
                slot = self.s16(0x60), y = self.s16(0x32);
constexpr Place slot_mask_byte = mem.u8(0x800BF9F4), slot_count_byte = mem.u8(0x800BF9F5),
                slot_complete_byte = mem.u8(0x800BF9F9), slot_done_word = mem.u32(0x800BF850),
                progress_800BF8BE = mem.u8(0x800BF8BE), main_16E = mem.s16(0x800E7FEE);

const Values at{{self.s16(0x2E), 10}, {y, 300}, {self.s16(0x36), 30}, {self.s16(0x84), 200}};

// The slot object is made when the slot's bit is set in the mask and clear in the done word, and
// func_8010FB64 answers nonzero. Slot 3 has the bit 1 << 3 = 8. The object gets the marker's x and
// z, and for its height y less +0x84: 300 - 200 = 100. If resident_8004C0E4 answers 0 the done bit
// stays clear, so a later pass can try again.
TEST(SlotMarker, MakesTheSlotObjectOnceItsSlotIsSet) {
    play({"stage-e-01", 0x8011BED0, {self}, {at, {marker_state, 1}, {slot, 3}, {slot_mask_byte, 8}}},
         {
             {"set up",
              {{marker_state, 0}, {self.u8(8), 5}},
              {},
              {},
              only({{self.s16(0x80), {120, 240, 200, 400}},
                    {self.u8(0), 1},
                    {self.u8(8), 0},
                    {marker_state, 1},
                    {y, 400}})},
             {"func_8010FB64 answers",
              {},
              {{scan_chain, 1}, {resident_8004C0E4, slot_object}},
              {{resident_800778E4, self, -300}, {scan_chain, self}, {resident_8004C0E4, self, 6, 0}},
              only({{slot_object.s16(0x2E), {10, 0, 100, 0, 30}}, {slot_done_word, 8}})},
             {"resident_8004C0E4 answers 0",
              {},
              {scan_chain, 1},
              {resident_800778E4, scan_chain, resident_8004C0E4},
              only()},
             {"func_8010FB64 answers 0", {}, {}, {resident_800778E4, scan_chain}, only()},
             {"its slot clear", {slot_mask_byte, 0}, {}, {resident_800778E4}, only()},
             {"its slot object made", {slot_done_word, 8}, {}, {resident_800778E4}, only()},
             {"slot indices count modulo 32", {{slot, 35}, {slot_done_word, 8}}, {}, {resident_800778E4}, only()},
             {"hands over", {marker_state, 2}, {}, {{hand_over_step, self}}, only()},
             {"ends", {marker_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"no state", {marker_state, 4}, {}, {}, only()},
         });
}

// Slot 0x103 reaches the new object's byte at +3 as 3 and clears bit 3 of the mask, so 0x0F
// becomes 0x07. The bookkeeping depends on the allocation: if it answers 0 nothing changes, and
// the flag stays set for another try. The count is not held at 0 but wraps to 255. With the flag
// clear the marker goes back to state 1.
TEST(SlotMarker, HandsOverToANewFacingObject) {
    play({"stage-e-01",
          hand_over_step,
          {self},
          {at,
           {hand_over_flag, 1},
           {hand_over_sub_state, 1},
           {slot, 0x103},
           {slot_mask_byte, 0x0F},
           {slot_count_byte, 4},
           {self.u32(0x14), linked}}},
         {
             {"spawns",
              {},
              {resident_actor_alloc, made},
              {{resident_actor_alloc, self, 1, 2, 16}},
              only({{hand_over_flag, 0},
                    {made.u32(0x1C), 0x8011B91C},
                    {made.u8(3), 3},
                    {made.s16(0x2E), 10},
                    {made.s16(0x32), 200},
                    {made.u8(5), 2},
                    {made.s16(0x36), 30},
                    {slot_mask_byte, 0x07},
                    {slot_count_byte, 3},
                    {marker_state, 3},
                    {linked.u8(4), {2, 0x80, 0}}})},
             {"without a link",
              {self.u32(0x14), 0},
              {resident_actor_alloc, made},
              {resident_actor_alloc},
              {{marker_state, 3}, {linked.u8(4), 0}}},
             {"the count wraps",
              {slot_count_byte, 0},
              {resident_actor_alloc, made},
              {resident_actor_alloc},
              {{slot_count_byte, 255}}},
             {"resident_actor_alloc answers 0", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only()},
             {"hand-over flag clear", {hand_over_flag, 0}, {}, {}, only({{marker_state, 1}, {hand_over_sub_state, 0}})},
             {"waits", {hand_over_sub_state, 2}, {}, {}, only()},
         });
}

// Final memory can agree while the accesses differ, so these rows list loads and stores. The slot
// and the done word are loaded again after the calls; code that kept the earlier values would miss
// a change made by a call, and fails here.
TEST(SlotMarker, ReadsInTheGamesOrder) {
    play({"stage-e-01",
          0x8011BED0,
          {self},
          {at, {marker_state, 1}, {slot, 3}, {slot_mask_byte, 8}},
          {{scan_chain, 1}, {resident_8004C0E4, slot_object}}},
         {{.name = "the mask before the slot, the done word before the slot's bit, the slot before the done word",
           .accesses = {etc, resident_800778E4, load(slot_mask_byte), load(slot), load(slot_done_word), scan_chain,
                        load(slot), resident_8004C0E4, load(self.s16(0x2E)), store(slot_object.s16(0x2E)), load(y),
                        load(self.s16(0x84)), store(slot_object.s16(0x32)), load(self.s16(0x36)),
                        store(slot_object.s16(0x36)), load(slot), load(slot_done_word), store(slot_done_word), etc}}});
    // One load of the link at +0x14 serves the first write, with the store of state 3 in between.
    // The second and third writes each load the link again.
    play({"stage-e-01",
          hand_over_step,
          {self},
          {at, {hand_over_flag, 1}, {hand_over_sub_state, 1}, {slot, 3}, {self.u32(0x14), linked}},
          {resident_actor_alloc, made}},
         {{.name = "the slot before the bookkeeping; the link read once for its first write",
           .accesses = {etc, store(made.s16(0x36)), load(slot), load(slot_mask_byte), load(slot_count_byte),
                        store(slot_mask_byte), store(slot_count_byte), load(self.u32(0x14)), store(marker_state, 3),
                        store(linked.u8(4), 2), load(self.u32(0x14)), store(linked.u8(5)), load(self.u32(0x14)),
                        store(linked.u8(6)), etc}}});
}

// Here self is the creator and made the marker. The creator's byte at +3 becomes the marker's slot
// at +0x60, and the creator's old link, 9, is replaced only if the allocation succeeds. The
// marker's hand-over flag starts at 1 to show that the spawner clears it.
TEST(SlotMarker, SpawnerLinksAMarkerToItsCreator) {
    const Values creator{{self.u8(3), 5}, {self.s16(0x2E), 10}, {y, 300}, {self.s16(0x36), 30}, {self.u32(0x14), 9}};
    play({"stage-e-01", 0x8011C06C, {self}, creator},
         {
             {"spawns",
              {made.u8(0x5E), 1},
              {resident_actor_alloc, made},
              {{resident_actor_alloc, self, 0, 3, 19}},
              only({{made.u32(0x1C), 0x8011BED0},
                    {made.s16(0x60), 5},
                    {made.s16(0x2E), {10, 0, 300, 0, 30}},
                    {made.u8(0x5E), 0},
                    {self.u32(0x14), made}})},
             {"resident_actor_alloc answers 0", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only()},
         });
}

// Slot 2 has bit 4, so the mask goes from 1 to 5. The count rises even if the bit was already set
// or, as for slot 8, lies outside the byte. Completion needs a count of exactly 8: reaching 9 does
// not trigger it, and 255 in progress_800BF8BE holds it back while mask and count still change.
TEST(SlotMarker, SlotSetStepSetsTheSlot) {
    play({"stage-e-01", 0x8011C290, {self}, {{main_16E, 1}, {self.u8(3), 2}, {slot_mask_byte, 1}}},
         {
             {"the count becomes exactly 8",
              {slot_count_byte, 7},
              {},
              {{resident_80040C00, 10}},
              only({{slot_mask_byte, 5}, {slot_count_byte, 8}, {slot_complete_byte, 1}})},
             {"already set, counted", {{slot_count_byte, 2}, {slot_mask_byte, 4}}, {}, {}, only({slot_count_byte, 3})},
             {"not while progress_800BF8BE is 255",
              {{slot_count_byte, 7}, {progress_800BF8BE, 255}},
              {},
              {},
              only({{slot_mask_byte, 5}, {slot_count_byte, 8}})},
             {"beyond the mask", {{self.u8(3), 8}, {slot_count_byte, 8}}, {}, {}, only({slot_count_byte, 9})},
             {"while main_actor +0x16E is 0", {main_16E, 0}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
