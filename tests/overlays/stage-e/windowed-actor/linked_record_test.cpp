/*
 * Runs two routines from several stage modules on a simulated machine and compares the calls,
 * memory writes and results. The first takes a sequence number and a mode, finds the data address
 * through an offset block, stores it in the linked record and starts the sequence through one of
 * two resident routines. The second builds a position and a direction from the linked record and
 * passes them to the spawner.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), child = record(2);
constexpr Address resident_80077C40 = 0x80077C40, resident_80077CFC = 0x80077CFC, spawn_emitted_child = 0x80133CAC;
constexpr Place id = self.u8(0x46), data = linked.u32(0x40);
// The word at 0x800ECFC4 points to the block, and the words inside it are offsets from its start:
// 0x10 at 0x80200008 gives the address 0x80200010.
const Values block{{mem.u32(0x800ECFC4), 0x80200000},
                   {self.u32(0xC4), linked},
                   {mem.u32(0x80200008), 0x10},
                   {mem.u32(0x8020004C), 0x20},
                   {mem.u32(0x80200050), 0x30}};

TEST(SequenceSelection, PointsTheLinkedRecordAtTheSequenceAndStartsIt) {
    const auto picks = [](int sequence, u32 offset) {
        return Row{"", {a1, sequence}, {}, {etc}, {{data, 0x80200000 + offset}, {id, sequence}}};
    };
    // The low byte of a2 chooses the resident routine, but the whole value is passed on: 0x100 has
    // a low byte of 0 and still arrives as 0x100.
    const Rows rows{
        {"a mode whose low byte is 0",
         {{a1, 7}, {a2, 0x100}},
         {},
         {{resident_80077C40, self, 0x80139B24, 7, 0x100}},
         only({{id, 7}, {data, 0x80200010}})},
        {"a mode whose low byte is nonzero",
         {{a1, 7}, {a2, 4}},
         {},
         {{resident_80077CFC, self, 0x80139B24, 7, 4}},
         only({{id, 7}, {data, 0x80200010}})},
        {"the id already set", {{a1, 7}, {id, 7}}, {}, {}, only()},
        picks(5, 0x30),
        picks(13, 0x20),
        picks(15, 0x20),
        picks(17, 0x20),
        picks(0, 0x10),
        picks(14, 0x10),
        picks(16, 0x10),
        picks(18, 0x10),
    };
    // The id starts at 0xFF because a sequence equal to the stored id does nothing; with a start
    // of 0, picks(0, 0x10) would find its id already set.
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13"}) {
        play({module, 0x801199DC, {self, 0, 0}, {block, {id, 0xFF}}}, rows);
    }
    play({"stage-e-04 stage-e-13", 0x80119A9C, {}, {}}, {{"the return", {}, {}, {}, only()}});
}

TEST(LinkedRecordEmit, EmitsAChildFromTheLinkedRecord) {
    // The position takes the low halves of the three words, so 0x12340064 gives 100 and 0xFFFF012C
    // gives 300. The direction is scaled by 95/16 and rounded down: 4096 gives 24320 and 1 gives
    // 5.
    const Values linked_record{{self.u32(0xC4), linked},       {linked.s16(0x18), -4096},
                               {linked.s16(0x1E), 1},          {linked.s16(0x24), 4096},
                               {linked.u32(0x2C), 0x12340064}, {linked.u32(0x30), 0x000000C8},
                               {linked.u32(0x34), 0xFFFF012C}};
    for (const char* module : {"stage-e-01", "stage-e-02"}) {
        play({module, 0x80119AAC, {self}, linked_record},
             {
                 {"emits",
                  {},
                  {spawn_emitted_child, child},
                  {{spawn_emitted_child, 0, self, halves({100, 200, 300}), halves({-24320, 5, 24320})}},
                  only(),
                  child},
                 {"the spawner answers 0", {}, {spawn_emitted_child, 0}, {spawn_emitted_child}, only(), 0},
             });
    }
}

}  // namespace
}  // namespace test
