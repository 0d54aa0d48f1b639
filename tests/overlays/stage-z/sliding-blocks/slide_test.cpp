// The slide step: the held push bit, the slide, what blocks it, and the landing.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address settle_block_on_ground = 0x8012A244, resident_80074590 = 0x80074590, resident_80041A1C = 0x80041A1C,
                  resident_8004766C = 0x8004766C;
constexpr Address resident_80045CAC = 0x80045CAC, resident_8003116C = 0x8003116C, resident_8004139C = 0x8004139C;
// The phases are 0 waiting, 1 push held, 2 sliding. The timer serves two of them: it counts the
// held push down from 20, then the first five runs of the slide. In the flags, 0x80 is the push,
// 0x10 picks the positive direction, and 0x08 is set when the slide is blocked.
constexpr Place slide_phase = self.u8(5), slide_flags = self.u8(0x5F), phase_timer = self.s16(0x40),
                speed = self.s16(0x44);
// The accumulator gains 32 in a run that does not land, up to 4096, so 4090 becomes 4096 and not
// 4122. A landing clears it.
constexpr Place slide_acceleration = self.s16(0x4E), fall_accumulator = self.s16(0x50), z = self.s16(0x36);

TEST(SlideStep, StartsAfterTheHeldPush) {
    const Scene scene{"stage-z-01", 0x8012A634, {self}};
    // settle_block_on_ground is called whatever the phase. Losing the push bit in phase 1 returns
    // to phase 0 and leaves the timer as it was, which does no harm because the next push sets it
    // to 20 again. With the timer at 0 and the push still held, the slide starts at 1536 with
    // acceleration 128, both negative for flags 0xA0 and positive for 0xB0.
    play(
        scene,
        {{"no push", {}, {}, {{settle_block_on_ground, self}}, only({fall_accumulator, 32})},
         {"push bit set",
          {slide_flags, 0x80},
          {},
          {settle_block_on_ground},
          only({{phase_timer, 20}, {self.u8(6), 0}, {slide_phase, 1}, {fall_accumulator, 32}})},
         {"push dropped",
          {{slide_phase, 1}, {phase_timer, 7}},
          {},
          {settle_block_on_ground},
          only({{slide_phase, 0}, {fall_accumulator, 32}})},
         {"delay",
          {{slide_phase, 1}, {phase_timer, 7}, {slide_flags, 0x80}},
          {},
          {settle_block_on_ground},
          only({{phase_timer, 6}, {fall_accumulator, 32}})},
         {"in the negative direction",
          {{slide_phase, 1}, {slide_flags, 0xA0}},
          {},
          {settle_block_on_ground},
          only({{speed, -1536},
                {slide_acceleration, -128},
                {phase_timer, 5},
                {slide_phase, 2},
                {fall_accumulator, 32}})},
         {"in the positive direction",
          {{slide_phase, 1}, {slide_flags, 0xB0}},
          {},
          {settle_block_on_ground},
          only({{speed, 1536}, {slide_acceleration, 128}, {phase_timer, 5}, {slide_phase, 2}, {fall_accumulator, 32}})},
         {"other phase", {slide_phase, 3}, {}, {settle_block_on_ground}, only({fall_accumulator, 32})},
         {"fall accumulator limit",
          {fall_accumulator, 4090},
          {},
          {settle_block_on_ground},
          only({fall_accumulator, 4096})}});
}

TEST(SlideStep, RunsUntilBlocked) {
    // The answer for resident_80041A1C moves z by 1, as a step that gets through would. The
    // blocked cases replace it with a plain 0, which leaves z where it was.
    const Scene scene{"stage-z-01",
                      0x8012A634,
                      {self},
                      {{slide_phase, 2},
                       {speed, 5100},
                       {slide_acceleration, 128},
                       {z, 1000},
                       {self.u16(0x80), 160},
                       {self.u16(0x84), {160, 320}},
                       {self.s16(0x60), 9}},
                      {{resident_80041A1C, [](Machine& m) { m.set(z, m[z] + 1); }}}};
    // The acceleration is added before the speed is limited or compared: 5100 + 128 is cut to
    // 5120, and a blocked block at 4000 breaks because it has reached 4128. One at 1000 only
    // stops, with flag 0x08, phase 0 and its 1128 kept. The first offset given to
    // resident_80045CAC takes the sign of the speed. Flags 0x03 stop a block moving at -300 before
    // any move is tried, but 0x02 alone lets it go on at -172. The zone limit sets speed 4096 and
    // main state 2, which sliding_block_test turns back into state 1.
    play(scene,
         {{"speed limited to 5120",
           {},
           {},
           {resident_80041A1C, resident_8004766C, {resident_80045CAC, self, 160, 136, 9}, settle_block_on_ground},
           {{speed, 5120}, {slide_phase, 2}}},
          {"fifth run", {phase_timer, 1}, {}, {{resident_80074590, 129, 0, 0}, etc}, {{phase_timer, 0}}},
          {.name = "a later run, its timer read once",
           .given = {phase_timer, 3},
           .accesses = {etc, store(speed, 5120), load(phase_timer), store(phase_timer, 2), load(slide_flags), etc}},
          {"stop rule",
           {{slide_flags, 0x03}, {speed, -300}},
           {},
           {settle_block_on_ground},
           {{speed, 0}, {slide_phase, 0}}},
          {"rule 0x02 alone, no stop in the negative direction",
           {{slide_flags, 0x02}, {speed, -300}},
           {},
           {resident_80041A1C, resident_8004766C, resident_80045CAC, settle_block_on_ground},
           {{speed, -172}, {slide_phase, 2}}},
          {"blocked below speed 4096",
           {{speed, 1000}},
           {resident_80041A1C, 0},
           {resident_80041A1C, resident_8004766C, settle_block_on_ground},
           {{slide_flags, 0x08}, {slide_phase, 0}, {speed, 1128}}},
          {"blocked at speed 4096 or more",
           {speed, 4000},
           {resident_80041A1C, 0},
           {resident_80041A1C, resident_8004766C, settle_block_on_ground},
           {{self.u8(4), {2, 0, 0, 2}}, {self.u8(0), 2}}},
          {"blocked by resident_80045CAC",
           {speed, -2000},
           {resident_80045CAC, 1},
           {resident_80041A1C, resident_8004766C, {resident_80045CAC, self, -160, 136, 9}, settle_block_on_ground},
           {{slide_flags, 0x08}, {slide_phase, 0}}},
          {"zone limit",
           {{self.u8(0x2A), 8}, {z, 10700}},
           {},
           {resident_80041A1C, resident_8004766C, resident_80045CAC, settle_block_on_ground},
           {{speed, 4096}, {self.u8(4), 2}}}});
}

TEST(SlideStep, LandsWithAnImpact) {
    // Phase 3 does nothing by itself, so the cases see the landing alone. +0x29 is already set
    // because the settling call is answered here and does not write it. The three words at +0x2C
    // carry the position in their high halves: 16, 32 and 48.
    const Scene scene{"stage-z-01",
                      0x8012A634,
                      {self},
                      {{self.u8(0x29), 0x40},
                       {self.u32(0x2C), {0x00100000, 0x00200000, 0x00300000}},
                       {self.s16(0x62), 77},
                       {slide_phase, 3}}};
    // An impact needs an accumulated fall of at least 256; 255 lands quietly, though the
    // accumulator is cleared in both cases. The effect's point is built in the routine's own stack
    // frame, its y being 32 from the position plus 160. +0x66 suppresses a single sound, since it
    // is cleared when used. Landing bit 0x80 zeroes +0x62 before it is passed on, so
    // resident_8004139C gets 0 where bit 0x40 gives it 77.
    play(scene, {{"an accumulated fall of 255",
                  {fall_accumulator, 255},
                  {},
                  {settle_block_on_ground, {resident_8004139C, self + 0x58, 77, 64}},
                  only({fall_accumulator, 0})},
                 {.name = "impact",
                  .given = {fall_accumulator, 256},
                  .calls = {settle_block_on_ground,
                            {resident_8003116C, 13, frame(48) + 16, -100, with({{(frame(48) + 16).s16(6), 32 + 160}})},
                            {resident_80074590, 50, -8, 0},
                            resident_8004139C},
                  .holds = {fall_accumulator, 0}},
                 {"impact, +0x02 at 47",
                  {{fall_accumulator, 300}, {self.u8(2), 47}},
                  {},
                  {settle_block_on_ground, resident_8003116C, {resident_80074590, 50, -5, 0}, resident_8004139C},
                  {{fall_accumulator, 0}}},
                 {"impact, the sound suppressed by +0x66",
                  {{fall_accumulator, 300}, {self.u8(2), 47}, {self.u16(0x66), 1}},
                  {},
                  {settle_block_on_ground, resident_8003116C, resident_8004139C},
                  {{fall_accumulator, 0}, {self.u16(0x66), 0}}},
                 {"landing bit 0x80",
                  {self.u8(0x29), 0x80},
                  {},
                  {settle_block_on_ground, {resident_8004139C, self + 0x58, 0, 64}},
                  {{self.u16(0x62), 0}}}});
}

}  // namespace
}  // namespace test
