/*
 * Checks an object that is spawned from a parent record and then moves with it. Spawning runs a
 * gate chosen by the kind, allocates a record and links it to the parent at +0x10. The routine
 * stored at +0x1C then acts on the lifecycle byte: 0 sets up, 1 follows the parent, 2 hands the
 * record over and 3 calls 0x8007A624. Set-up and hand-over are replaced by answers here, so these
 * rows cover just the calls to them and what follows.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
// stage Z: hand_on_entry_id and hand_on_entry_value are each "a spawn gate".
constexpr Address resident_actor_alloc_alt = 0x8007A980, hand_on_entry_id = 0x80114838,
                  hand_on_entry_value = 0x8011318C, resident_800777FC = 0x800777FC, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624, set_up = 0x80134000, hand_over = 0x801344F4;
constexpr Place lifecycle = self.u8(4);

/// The gate of kind `kind`, as the table in the overlay's data gives it.
Values gate(int kind, Address block) { return {mem.u32(0x80109FF4 + 4 * (kind - 4)), block}; }

// Kinds 3 and 27 are expected to return 0 without a call, so neither a gate nor the allocator is
// reached for them.
TEST(AttachedObject, IsSpawnedThroughItsKindsGate) {
    // The word at +0x1C is the address that `FollowsItsParent` runs, so spawning decides which
    // routine drives the record. The 7 at +0x5E is copied from the parent.
    const Values spawned{{made.u8(2), 55}, {made.u32(0x1C), 0x8013466C}, {made.u32(0x10), parent}, {made.u8(0x5E), 7}};
    // `kind_byte` is separate from `kind` because some gates add bit 0x80: kind 5 is stored as
    // 0x85 through 0x80133EE8 but as plain 5 through 0x80133F44. That bit later decides which
    // angle the object follows.
    const auto through = [&](int kind, Address block, Values given, Answers answers, int kind_byte) {
        return Row{.name = "gate",
                   .given = gate(kind, block) + given + Values{a1, kind},
                   .answers = answers,
                   .holds = only({spawned, {made.u8(3), kind_byte}}),
                   .result = made};
    };
    // A refusal has to leave memory untouched and return 0, whether the gate said no or the
    // allocator answered 0.
    const auto refused = [&](int kind, Address block, Values given, Answers answers) {
        return Row{.name = "refused",
                   .given = gate(kind, block) + given + Values{a1, kind},
                   .answers = answers,
                   .holds = only(),
                   .result = 0};
    };
    const Place progress_9C4 = mem.u8(0x800BF9C4), progress_8AD = mem.u8(0x800BF8AD), progress_A08 = mem.u8(0x800BFA08);
    // The rows for 0x80133EE8 fit a test of bit kind - 4 in byte 0x800BF9C4. Kind 5 passes with
    // 0xFD, where bit 1 is clear; kind 6 is refused with 0x04, where bit 2 is set; kind 12 would
    // need bit 8, which a byte lacks, and passes with 0xFF. Values such as 0xFB and 0xF7 set all
    // bits but one, to show that the other bits do not block.
    play({"stage-z-01", 0x80133E8C, {parent, 5}, {parent.u8(0x5E), 7}, {resident_actor_alloc_alt, made}},
         {
             through(5, 0x80133EE8, {progress_9C4, 0xFD}, {}, 0x85),
             refused(6, 0x80133EE8, {progress_9C4, 0x04}, {}),
             through(12, 0x80133EE8, {progress_9C4, 0xFF}, {}, 0x8C),
             through(5, 0x80133F14, {}, {}, 0x85),
             refused(5, 0x80133F14, {}, {hand_on_entry_id, 1}),
             through(5, 0x80133F44, {}, {}, 5),
             refused(5, 0x80133F44, {}, {hand_on_entry_value, 1}),
             through(5, 0x80133F58, {progress_8AD, 1}, {}, 5),
             refused(5, 0x80133F58, {progress_8AD, 2}, {}),
             refused(5, 0x80133F58, {{progress_8AD, 1}, {progress_A08, 2}}, {}),
             through(5, 0x80133F7C, {progress_A08, 0xFB}, {}, 5),
             refused(5, 0x80133F7C, {progress_A08, 4}, {}),
             through(5, 0x80133F8C, {progress_A08, 0xF7}, {}, 5),
             refused(5, 0x80133F8C, {progress_A08, 8}, {}),
             refused(5, 0x80133F8C, {}, {resident_actor_alloc_alt, 0}),
             {.name = "kind 3", .given = {a1, 3}, .calls = {}, .holds = only(), .result = 0},
             {.name = "kind 27", .given = {a1, 27}, .calls = {}, .holds = only(), .result = 0},
         });
    // The gate is asked first, with the parent's byte +0x5E as its argument, and the allocation
    // follows.
    play({"stage-z-01",
          0x80133E8C,
          {parent, 5},
          gate(5, 0x80133F14) + Values{parent.u8(0x5E), 7},
          {resident_actor_alloc_alt, made}},
         {{"gate calls", {}, {}, {{hand_on_entry_id, 7}, {resident_actor_alloc_alt, 3, 2, 0}}}});
}

TEST(AttachedObject, FollowsItsParent) {
    // The parent's x of 0x7FF0 plus the offset 0x20 gives 0x8010, so the sum must be kept as a
    // plain 16-bit value although it passes the signed maximum.
    const Values scene{{self.u32(0x10), parent},
                       {parent.u16(0x2E), {0x7FF0, 0, 100, 0, 200}},
                       {self.u16(0x60), {0x20, 5, 6}},
                       {parent.u16(0x58), 0x400},
                       {lifecycle, 1}};
    const Values placed{{self.u16(0x2E), 0x8010}, {self.u16(0x32), 105}, {self.u16(0x36), 206}};
    // The position is written even when 0x800777FC answers 0; the angle is not. Mirroring takes
    // the angle from 0x1000, so 0x400 becomes 0xC00, and an angle of 0 has to stay 0 instead of
    // becoming 0x1000.
    play({"stage-z-01", 0x8013466C, {self}, scene, {resident_800777FC, 1}},
         {
             {"resident_800777FC answers 0", {}, {resident_800777FC, 0}, {{resident_800777FC, self}}, only(placed)},
             {"takes the parent's angle into +0x5A",
              {},
              {},
              {{resident_800777FC, self}},
              only({placed, {self.u16(0x5A), 0x400}})},
             {"+0x58 follows the parent's",
              {self.u8(3), 0x85},
              {},
              {{resident_800777FC, self}, {resident_800517F8, self}},
              only({placed, {self.u16(0x58), 0x400}})},
             {"mirrors it",
              {{self.u8(3), 0x85}, {self.u8(0xBE), 1}},
              {},
              {resident_800777FC, resident_800517F8},
              only({placed, {self.u16(0x58), 0xC00}})},
             {"mirrors nothing",
              {{self.u8(3), 0x85}, {self.u8(0xBE), 1}, {parent.u16(0x58), 0}},
              {},
              {resident_800777FC, resident_800517F8},
              only({placed, {self.u16(0x58), 0}})},
         });
    // After set-up the lifecycle is raised by one, not set to 1: when set-up leaves 3, the result
    // is 4, the idle state that makes no calls.
    play({"stage-z-01", 0x8013466C, {self}, {self.u32(0x10), parent}},
         {
             {"sets up", {lifecycle, 0}, {}, {{set_up, self, parent}}, only({lifecycle, 1})},
             {"set-up refused", {lifecycle, 0}, {set_up, sets({lifecycle, 3})}, {set_up}, only({lifecycle, 4})},
             {"hands over", {lifecycle, 2}, {}, {{resident_800777FC, self}, {hand_over, self}}, only()},
             {"lifecycle 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
