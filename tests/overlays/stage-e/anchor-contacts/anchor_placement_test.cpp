/*
 * Checks how a stage-e routine places a chain record relative to the anchor that record B points
 * to, once resident_80020DB8 has reported a contact. The chain record's +0x46 selects the
 * placement: on a circle around the anchor, in y only, or not at all. After placing, the routine
 * calls resident_8001E860, whose answer decides the chain record's +0x2B. An answer of -1 from the
 * contact test ends the work before any of this.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain_record = record(0), record_b = record(1), anchor = record(2);
constexpr Address place_at_anchor = 0x8010DF24, resident_80020DB8 = 0x80020DB8, resident_8001E860 = 0x8001E860,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80;
// The starting state leaves x, y and z unset, so a coordinate expected to be 0 is one the routine
// did not touch. The cursor starts at 5 so that a contact, which sets it to 0, can be told from no
// contact, which leaves it alone.
constexpr Place x = chain_record.s16(0x2E), y = chain_record.s16(0x32), z = chain_record.s16(0x36),
                byte_46 = chain_record.u8(0x46), object_pass_cursor = mem.u8(0x1F800182);

// The anchor at (0x100, 0x200, 0x300); record B's +0x86 less its +0x84 is 0x30; reaches of 0x10 and 0x20.
const Values given{{record_b.u32(0xC0), anchor},   {anchor.s16(0x2C), {0x100, 0, 0x200, 0, 0x300}},
                   {record_b.s16(0x80), 0x20},     {record_b.s16(0x84), {0x10, 0x40}},
                   {chain_record.s16(0x80), 0x10}, {chain_record.s16(0x84), 8},
                   {chain_record.u8(0x5F), 0x10},  {chain_record.s16(0x68), 0x100},
                   {object_pass_cursor, 5}};
// The reach is 0x10 + 0x20 = 0x30, so with cosine 4096 (1.0) and sine 0, x is 0x100 + 0x30 = 0x130
// and z stays at the anchor's 0x300; y is 0x200 + 0x30 = 0x230. In y only, the chain record's own
// +0x84 of 8 is added as well, giving 0x238.
const Values on_circle{{x, 0x130}, {z, 0x300}, {y, 0x230}}, in_y_only{{x, 0}, {y, 0x238}};

TEST(AnchorPlacement, SetsTheChainRecordByItsByte46) {
    // The angle 0x900 handed to the cosine and sine is the chain record's +0x68 of 0x100 plus
    // 0x800. The placement numbers in the case names are +0x46 halved and rounded down: 3 gives 1,
    // 4 and 5 give 2, 6 gives 3 and 8 gives 4. Placement 2 also depends on the contact answer: 1
    // puts the record on the circle, 0 moves it in y only. With +0x5F at 0 the record stays put,
    // yet resident_8001E860 is still called and the cursor still cleared.
    play({"stage-e-01", place_at_anchor, {chain_record, record_b}, given, {{resident_cos, 4096}, {resident_sin, 0}}},
         {
             {.name = "on the circle",
              .calls = {{resident_80020DB8, chain_record, record_b, anchor},
                        {resident_cos, 0x900},
                        {resident_sin, 0x900},
                        {resident_8001E860, chain_record, record_b, anchor, 0x200}},
              .holds = {on_circle, {record_b.u8(0x2B), 1}, {chain_record.u8(0x2B), 0}, {object_pass_cursor, 0}},
              // the reach formed again after the sine; the anchor read afresh before each store
              .accesses = {etc, resident_sin, load(chain_record.s16(0x80)), load(record_b.s16(0x80)),
                           load(record_b.u32(0xC0)), load(anchor.u16(0x2C)), store(x), load(record_b.u32(0xC0)),
                           load(anchor.u16(0x34)), store(z), load(record_b.u32(0xC0)), load(anchor.u16(0x30)),
                           load(record_b.u16(0x86)), load(record_b.u16(0x84)), store(y), etc}},
             {"a result whose bit 0x80 is set writes 2 to the chain record's +0x2B",
              {},
              {resident_8001E860, 0x80},
              {etc},
              {chain_record.u8(0x2B), 2}},
             {"placement 1 too", {byte_46, 3}, {}, {etc}, on_circle},
             {"placement 2 after a contact test of 1", {byte_46, 4}, {resident_80020DB8, 1}, {etc}, on_circle},
             {"placement 2 after another in y only",
              {byte_46, 5},
              {},
              {resident_80020DB8, resident_8001E860},
              in_y_only},
             {.name = "placement 3 in y only",
              .given = {byte_46, 6},
              .calls = {resident_80020DB8, resident_8001E860},
              .holds = in_y_only,
              .accesses = {etc, load(byte_46), load(chain_record.u16(0x84)), load(record_b.u32(0xC0)),
                           load(anchor.u16(0x30)), load(record_b.u16(0x86)), load(record_b.u16(0x84)), store(y), etc}},
             {"placement 4 nowhere",
              {byte_46, 8},
              {},
              {resident_80020DB8, resident_8001E860},
              {{y, 0}, {record_b.u8(0x2B), 1}}},
             {"only a chain record whose placement is enabled is placed",
              {chain_record.u8(0x5F), 0},
              {},
              {resident_80020DB8, resident_8001E860},
              {{x, 0}, {object_pass_cursor, 0}}},
             {"no contact",
              {},
              {resident_80020DB8, -1},
              {resident_80020DB8},
              {{record_b.u8(0x2B), 0}, {object_pass_cursor, 5}}},
         });
}

}  // namespace
}  // namespace test
