/*
 * Pins the pass at 0x80109DB8, which walks a list of record pointers for the main actor and picks
 * a reaction by the entry's kind byte. Kind 105 goes to a routine of its own; 208 and 210 share a
 * contact test and a resident reaction, and 210 also marks the entry. The cursor lives in memory,
 * so a reaction can stop the walk. The later tests call the 208 and 210 reactions directly and
 * enter the kind-105 one partway through, with the registers set by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), entry = record(1), other = record(2), list = record(9);
constexpr Address resident_80022F04 = 0x80022F04, resident_80022D08 = 0x80022D08, react_to_object_record = 0x80109440;
// The direction byte is bits 4 to 11 of the contact angle: 0x0FF0 gives 0xFF, and 0x1010 gives
// 0x01 because the bits above are dropped.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800144),
                contact_angle = mem.u32(0x1F80009C), progress_800BFAD7 = mem.u8(0x800BFAD7), kind = entry.u8(2),
                direction_byte = actor.u8(0x2B);

// The direction byte starts at 0x77, which neither angle used here produces, so an unwanted write
// to it shows. The count of 1 leaves `other` unreached.
const Values listed{{mem.u32(0x1F80013C), list},   {count, 1},
                    {list.u32(0), {entry, other}}, {entry.u8(0), 1},
                    {contact_angle, 0x0FF0},       {direction_byte, 0x77}};
const Calls reaction{{resident_80022F04, actor, entry}, {resident_80022D08, actor, entry, 1, 1}};

TEST(StageLMainActorContactPass, KindsPickTheirReactions) {
    // The contact test answers 1 unless a case says otherwise. For kind 210, a set 0x800BFAD7
    // suppresses the resident reaction and the direction byte, but not the contact test or the
    // marks. The store list shows the cursor counted down before the reaction writes anything, so
    // the countdown cannot overwrite what a reaction puts there.
    play({"stage-l-01 stage-l-02", 0x80109DB8, {actor}, listed, {resident_80022F04, 1}},
         {
             {"an empty list", {count, 0}, {}, {}, only(), 0, {{object_pass_cursor, 0}}},
             {"kind 105 goes to its reaction; s1 keeps the actor",
              {kind, 105},
              {},
              {{react_to_object_record, actor, entry, with({s1, actor})}},
              only({object_pass_cursor, 0}),
              0},
             {"kind 208 reacts from the contact angle",
              {kind, 208},
              {},
              reaction,
              only({{direction_byte, 0xFF}, {object_pass_cursor, 0}}),
              0},
             {"unless the contact test fails",
              {kind, 208},
              {resident_80022F04, 0},
              {{resident_80022F04, actor, entry}},
              only({object_pass_cursor, 0})},
             {.name = "kind 210 reacts, and is marked",
              .given = {{kind, 210}, {contact_angle, 0x1010}},
              .calls = reaction,
              .stores = {{object_pass_cursor, 1},
                         {object_pass_cursor, 0},
                         {direction_byte, 0x01},
                         {entry.u8(0), 2},
                         {entry.u8(0x5F), 1}}},
             {"with 0x800BFAD7 set it is marked without a reaction",
              {{kind, 210}, {progress_800BFAD7, 1}},
              {},
              {{resident_80022F04, actor, entry}},
              only({{entry.u8(0), 2}, {entry.u8(0x5F), 1}, {object_pass_cursor, 0}})},
             {"a failed contact test leaves it",
              {kind, 210},
              {resident_80022F04, 0},
              {resident_80022F04},
              only({object_pass_cursor, 0})},
             {"kind 209 is skipped", {kind, 209}, {}, {}, only({object_pass_cursor, 0})},
             {"so is 106", {kind, 106}, {}, {}, only({object_pass_cursor, 0})},
         });
}

TEST(StageLMainActorContactPass, TheCursorGovernsTheWalk) {
    const Values two{{count, 2}, {kind, 105}, {other.u8(0), 1}, {other.u8(2), 105}};
    // An entry of 0xFE is nonzero but has bit 0 clear, and it is skipped at the cost of one count:
    // with a count of 1 the walk ends before `other`. The cursor is read again after a reaction,
    // so the second entry is dropped when the first reaction clears it.
    play({"stage-l-01", 0x80109DB8, {actor}, listed + two},
         {
             {"both entries",
              {},
              {},
              {{react_to_object_record, actor, entry}, {react_to_object_record, actor, other}},
              {},
              0},
             {"an inactive entry uses up a count",
              {{entry.u8(0), 0xFE}, {count, 1}},
              {},
              {},
              only({object_pass_cursor, 0})},
             {"and is passed over", {entry.u8(0), 0xFE}, {}, {{react_to_object_record, actor, other}}},
             {"a reaction that clears the cursor ends the walk",
              {},
              {react_to_object_record, sets({object_pass_cursor, 0})},
              {{react_to_object_record, actor, entry}}},
         });
}

TEST(StageLMainActorContactPass, TheReactionsStandOnTheirOwn) {
    const Values scene{{contact_angle, 0x0FF0}, {direction_byte, 0x77}};
    // Called directly, the kind-208 reaction gives 0 without contact and otherwise passes on the
    // resident routine's answer unchanged, here 7.
    play({"stage-l-01 stage-l-02", 0x8010A4C8, {actor, other}, scene},
         {
             {"the contact test fails: 0", {}, {resident_80022F04, 0}, {{resident_80022F04, actor, other}}, only(), 0},
             {"a contact: resident_80022D08's answer",
              {},
              {{resident_80022F04, 1}, {resident_80022D08, 7}},
              {{resident_80022F04, actor, other}, {resident_80022D08, actor, other, 1, 1}},
              only({direction_byte, 0xFF}),
              7},
         });
    // On a failed contact test the kind-210 reaction sets no answer of its own. v0 still holds the
    // upper half used to address 0x800BFAD7, which is 0x800C0000 - 0x529 because MIPS load offsets
    // are signed 16-bit values. A failed test is therefore not reported as 0.
    play({"stage-l-01 stage-l-02", 0x8010A520, {actor, other}, scene},
         {
             {"the contact test fails: the page of 0x800BFAD7 is left in v0",
              {},
              {resident_80022F04, 0},
              {{resident_80022F04, actor, other}},
              only(),
              0x800C0000},
             {"a contact: reaction and marks",
              {},
              {resident_80022F04, 1},
              {{resident_80022F04, actor, other}, {resident_80022D08, actor, other, 1, 1}},
              only({{direction_byte, 0xFF}, {other.u8(0), 2}, {other.u8(0x5F), 1}}),
              1},
             {"with 0x800BFAD7 set, marks only",
              {progress_800BFAD7, 3},
              {resident_80022F04, 1},
              {{resident_80022F04, actor, other}},
              only({{other.u8(0), 2}, {other.u8(0x5F), 1}}),
              1},
         });
}

// The flow controller's fixed entries lie inside the kind-105 reaction of this overlay.
TEST(StageLMainActorContactPass, TheFlowControllersEntriesRunOnInTheKind105Reaction) {
    constexpr Address resident_8001F40C = 0x8001F40C;
    // This entry lies 16 bytes into the reaction, past the point where the stack frame is made,
    // while the exit still releases 40 bytes, so sp ends 40 above where it began. The actor is
    // expected in s3, not in a0.
    play({"stage-l-01", 0x80109450, {}, {{s3, actor}, {a1, other}, {ra, 0x80109000}}},
         {{.name = "a negative answer: back through the caller's ra",
           .answers = {resident_8001F40C, -1},
           .calls = {{resident_8001F40C, actor, other, 1}},
           .holds = {{sp, stack + 40}},
           .exit = 0x80109000}});
    // At this entry the return address comes from +32 of the frame, not from ra. lo holds a
    // product with 12 fraction bits, so 50 << 12 means 50; x becomes 100 - 50 and z becomes 7 +
    // 50.
    const Values registers{{s3, actor},
                           {s2, other},
                           {s0, 50},
                           {lo, 50 << 12},
                           {actor.u16(0x2E), 100},
                           {actor.u16(0x36), 7},
                           {stack.u32(32), 0x80109000}};
    play({"stage-l-01", 0x8010957C, {}, registers}, {{.name = "the push-out places the object from the product in lo",
                                                      .calls = {},
                                                      .holds = only({{other.u16(0x2E), 50}, {other.u16(0x36), 57}}),
                                                      .exit = 0x80109000}});
}

}  // namespace
}  // namespace test
