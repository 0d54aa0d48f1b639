/*
 * Runs three routines of the stage-g-01 overlay by address and checks what they store, call and
 * return. The first follows the byte at self + 0x78: step 0 asks for a partner record and
 * publishes it at self + 0x14 and at 0x800BF844, and step 1 turns that partner by a scratch value.
 * The other two each change one half of the partner, one finding it through the global pointer and
 * the other through self + 0x14.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1), earlier = record(2);
constexpr Address resident_8006FB0C = 0x8006FB0C;
constexpr Place step_byte = self.u8(0x78), partner_address = self.u32(0x14), partner_ptr = mem.u32(0x800BF844),
                scratch_1F8000F2 = mem.u16(0x1F8000F2), half_58 = partner.u16(0x58);

// When no record is created the step byte stays 0, which is what makes the next call ask again.
// The turn is the negated scratch value cut to 12 bits: 4096 - 1024 = 3072, while 0 and 4096 both
// give 0.
TEST(PartnerSteps, CreatesThePartnerAndTurnsItByTheHalfAt0x1F8000F2) {
    play(
        {"stage-g-01", 0x801216E0, {self}, {{partner_ptr, earlier}, {partner.u8(0x5F), 0x40}}},
        {
            {.name = "created, published and given its first values",
             .answers = {resident_8006FB0C, partner},
             .calls = {{resident_8006FB0C, self, 23}},
             .result = 0,
             .stores = {{partner_address, partner},
                        {partner_ptr, partner},
                        {partner.u16(0x60), 96},
                        {partner.u16(0x62), 120},
                        {partner.u8(0x5E), 1},
                        {partner.u8(0x5F), 0x41},
                        {step_byte, 1}}},
            {"none created: 0 is published over the earlier one and it tries again",
             {partner_address, 5},
             {resident_8006FB0C, 0},
             {{resident_8006FB0C, self, 23}},
             only({{partner_address, 0}, {partner_ptr, 0}}),
             0},
            {.name = "turning: 0",
             .given = {{step_byte, 1}, {partner_address, partner}, {scratch_1F8000F2, 0}},
             .holds = only({partner.u16(0x56), 0}),
             .result = 1,
             .accesses = {load(step_byte), load(partner_address), load(scratch_1F8000F2), store(partner.u16(0x56), 0)}},
            {"turning: 1024 gives 3072",
             {{step_byte, 1}, {partner_address, partner}, {scratch_1F8000F2, 1024}},
             {},
             {},
             only({partner.u16(0x56), 3072}),
             1},
            {"turning: a whole turn gives 0",
             {{step_byte, 1}, {partner_address, partner}, {scratch_1F8000F2, 4096}, {partner.u16(0x56), 9}},
             {},
             {},
             only({partner.u16(0x56), 0}),
             1},
            {"later steps do nothing", {{step_byte, 2}, {partner_address, partner}}, {}, {}, only(), 0},
        });
}

// A call adds 400 and answers 1 once the sum reaches 3072: 2672 + 400 is exactly the limit, and
// 2800 + 400 is stored as 3200 before 3072 replaces it. The comparison is signed, so 0x7F00 + 400
// = 0x8090 counts as below the limit.
TEST(PartnerSteps, RaisesHalf58ToItsLimit) {
    play({"stage-g-01", 0x8012167C, {}, {partner_ptr, partner}},
         {
             {"below the limit", {half_58, 2400}, {}, {}, only({half_58, 2800}), 0},
             {.name = "past it: the sum, then the limit",
              .given = {half_58, 2800},
              .holds = only({half_58, 3072}),
              .result = 1,
              .stores = {{half_58, 3200}, {half_58, 3072}}},
             {"the limit itself", {half_58, 2672}, {}, {}, only({half_58, 3072}), 1},
             {"held there", {half_58, 3072}, {}, {}, only({half_58, 3072}), 1},
             {"a sum that reads negative is kept", {half_58, 0x7F00}, {}, {}, only({half_58, 0x8090}), 0},
         });
    // Enters the same routine 0x38 bytes in, with its registers set by hand, so the store at the
    // limit can be checked without the sum before it.
    play({"stage-g-01", 0x801216B4, {}, {{v0, 1234}, {v1, partner}}},
         {{"the limit's store takes v0 and v1", {}, {}, {}, only({half_58, 1234}), 1}});
}

// There is no floor at 0: 100 - 150 is -50, stored as 0xFFCE. The partner is reached through self
// + 0x14, so the global pointer is not set here.
TEST(PartnerSteps, LowersOneHalfWrapping) {
    play({"stage-g-01", 0x801216C0, {self}, {partner_address, partner}},
         {
             {"by 150", {partner.u16(0x50), 1000}, {}, {}, only({partner.u16(0x50), 850}), 1},
             {"wraps at 16 bits", {partner.u16(0x50), 100}, {}, {}, only({partner.u16(0x50), 0xFFCE}), 1},
         });
}

}  // namespace
}  // namespace test
