#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), child = record(2);
constexpr Address blend = 0x80077CFC, rand_ = 0x8009A450, cos_ = 0x80083F50, spawn = 0x80133CAC;
constexpr Place step = self.u8(7), id = self.u8(0x46), countdown = self.u16(0x42), phase = self.u16(0x70),
                y = self.s16(0x32), block = mem.u32(0x800ECFC4), sequence = linked.u32(0x40);
constexpr u32 data = 0x80200000;
// Offsets of the shared sequence block: the first entry at +8, the long one at +0x4C, the fifth at +0x50.
const Values sequence_data{{block, data},
                           {self.u32(0xC4), linked},
                           {mem.u32(data + 8), 0x100},
                           {mem.u32(data + 0x4C), 0x200},
                           {mem.u32(data + 0x50), 0x300}};

TEST(AnchoredHover, StartsItsSequenceThenCountsDown) {
    play({"stage-e-01 stage-e-02",
          0x80118F90,
          {self, 13, 2},
          {sequence_data, {y, -100}},
          {{rand_, 0x1200}, {cos_, 4096}}},
         {
             {"starts",
              {},
              {},
              {{blend, self, 0x80139B24, 13, 6}, rand_, {cos_, 9}},
              only({{id, 13}, {sequence, data + 0x200}, {countdown, 1}, {step, 1}, {phase, 9}, {y, -98}}),
              0},
             {"the same sequence again",
              {id, 13},
              {},
              {rand_, cos_},
              only({{countdown, 1}, {step, 1}, {phase, 9}, {y, -98}}),
              0},
             {"runs out",
              {{step, 1}, {countdown, 0}, {phase, 10}},
              {cos_, -4096},
              {rand_, {cos_, 19}},
              only({{countdown, 0xFFFF}, {phase, 19}, {y, -102}}),
              1},
             {"keeps answering", {{step, 1}, {countdown, 0xFFFF}}, {}, {etc}, {{countdown, 0xFFFE}}, 1},
             {"other steps", {step, 2}, {}, {}, only(), 0},
         });
    const auto entry_of = [](int sequence_id, u32 offset) {
        return Row{"", {{self.u8(0x46), 0}, {a1, sequence_id}}, {}, {etc}, {{sequence, data + offset}}};
    };
    play({"stage-e-01", 0x80118F90, {self, 0, 0}, sequence_data},
         {entry_of(5, 0x300), entry_of(13, 0x200), entry_of(15, 0x200), entry_of(17, 0x200), entry_of(14, 0x100),
          entry_of(16, 0x100), entry_of(4, 0x100), entry_of(7, 0x100)});
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(AnchoredEmit, PlaysTwoSequencesAndEmitsInTheLastFortySteps) {
    const Values linked_record{{linked.s16(0x18), 4096},       {linked.s16(0x1E), -1},
                               {linked.s16(0x24), 1},          {linked.u32(0x2C), 0x00050064},
                               {linked.u32(0x30), 0x000600C8}, {linked.u32(0x34), 0x0007012C}};
    const Rows rows{
        {"starts",
         {},
         {},
         {{blend, self, 0x80139B24, 9, 10}},
         only({{id, 9}, {sequence, data + 0x100}, {countdown, 44}, {step, 1}}),
         0},
        {"started already", {id, 9}, {}, {}, only({{countdown, 44}, {step, 1}}), 0},
        {"first phase", {{step, 1}, {countdown, 1}}, {}, {}, only({countdown, 0}), 0},
        {"second sequence",
         {{step, 1}, {countdown, 0}, {id, 9}},
         {},
         {{blend, self, 0x80139B24, 12, 7}},
         only({{id, 12}, {sequence, data + 0x100}, {countdown, 45}, {step, 2}}),
         0},
        {"second sequence already",
         {{step, 1}, {countdown, 0}, {id, 12}},
         {},
         {},
         only({{countdown, 45}, {step, 2}}),
         0},
        {"quiet", {{step, 2}, {countdown, 41}}, {}, {}, only({countdown, 40}), 0},
        {"emits",
         {{step, 2}, {countdown, 40}},
         {},
         {{spawn, 0, self, halves({100, 200, 300}), halves({24320, -6, 5})}},
         only({countdown, 39}),
         0},
        {"last emit", {{step, 2}, {countdown, 1}}, {}, {spawn}, only({countdown, 0}), 0},
        {"done", {{step, 2}, {countdown, 0}}, {}, {}, only({countdown, 0xFFFF}), 1},
        {"other steps", {step, 3}, {}, {}, only(), 0},
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13"}) {
        play({module, 0x80119104, {self}, {sequence_data, linked_record}}, rows);
    }
    play({"stage-e-04 stage-e-13", 0x80119208, {}, {{s0, self}, {s1, 0}, {step, 1}}},
         {{"the entry after the second sequence", {}, {}, {}, only({step, 2}), 0}});
}

}  // namespace
}  // namespace test
