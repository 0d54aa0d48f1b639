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
    play({"stage-e-01 stage-e-02", 0x80118F90, {self, 13, 2}, {sequence_data, {y, -100}}, {{rand_, 0x1200}, {cos_, 4096}}},
         {
             {"starts",
              {},
              {},
              {{blend, self, 0x80139B24, 13, 6}, rand_, {cos_, 9}},
              only({{id, 13}, {sequence, data + 0x200}, {countdown, 1}, {step, 1}, {phase, 9}, {y, -98}}),
              0},
             {"the same sequence again", {id, 13}, {}, {rand_, cos_}, only({{countdown, 1}, {step, 1}, {phase, 9}, {y, -98}}), 0},
             {"runs out", {{step, 1}, {countdown, 0}, {phase, 10}}, {cos_, -4096}, {rand_, {cos_, 19}},
              only({{countdown, 0xFFFF}, {phase, 19}, {y, -102}}), 1},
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
