/*
 * Runs two drivers and two set-up routines on a simulated machine, checking their calls and the
 * values they leave. A driver chooses by the byte at +4 between set-up, the shared step and a
 * resident routine. Set-up takes its numbers from tables indexed by the byte at +3, and the second
 * driver also copies its partner's heading. Calling the set-up routines directly shows which
 * effects belong to the driver around them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1);
constexpr Address set_up_part_records = 0x80126A80, spawn_linked_group = 0x80126608, linked_state_step = 0x801267E8,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), variant = self.u8(3);

const Values set_up_80_82 = {{self.u16(0x80), {50, 100}}};

TEST(FirstDriverPair, TheTurnAndSpawnDriverTurnsByVariantAndSpawnsTheGroup) {
    // The halfwords at 0x80137600 are indexed by variant: variant 2 reads 3, which gives 93 at
    // +0x84 and 223 at +0x86. For variant 4, 65500 + 90 = 65590 wraps to 54 in 16 bits. The 77 at
    // +0x56 shows that variants 0 and 4 leave the heading alone.
    const Values tables = {{mem.u16(0x80137600), {1, 2, 3, 4, 65500}}, {self.u16(0x56), 77}, {self.u16(0x32), 1000}};
    play(
        {"stage-e-02", 0x80126C1C, {self}, tables},
        {
            {"variant 2",
             {variant, 2},
             {},
             {{set_up_part_records, self}, {spawn_linked_group, with({{self.u8(0x47), 0}})}, {resident_800517F8, self}},
             only({{self.u16(0x56), 2970}, set_up_80_82, {self.u16(0x84), {3 + 90, 3 + 220}}, {self.u16(0x32), 1175}})},
            {"variant 1", {variant, 1}, {}, {etc}, {{self.u16(0x56), 384}, {self.u16(0x84), 92}}},
            {"variant 3", {variant, 3}, {}, {etc}, {{self.u16(0x56), 160}, {self.u16(0x84), 94}}},
            {"variant 0 keeps its heading", {variant, 0}, {}, {etc}, {{self.u16(0x56), 77}, {self.u16(0x84), 91}}},
            {"variant 4 wraps its +0x84", {variant, 4}, {}, {etc}, {{self.u16(0x56), 77}, {self.u16(0x84), 54}}},
            {"ended by its set-up, it still spawns",
             {},
             {set_up_part_records, sets({main_state, 3}, 0)},
             {set_up_part_records, spawn_linked_group, resident_800517F8},
             {{main_state, 3}, {self.u16(0x84), 91}}},
        });
}

const Rows life_cycle = {
    {"running", {main_state, 1}, {}, {{linked_state_step, self}}, only()},
    {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"idle", {main_state, 2}, {}, {}, only()},
    {"beyond", {main_state, 200}, {}, {}, only()},
};

TEST(FirstDriverPair, BothDriversRunTheirLife) {
    for (Address driver : {0x80126C1C, 0x80126D50}) {
        SCOPED_TRACE(driver);
        play({"stage-e-02", driver, {self}}, life_cycle);
    }
}

// Variant 1 picks the second entry of both tables: an entry of three halfwords takes 6 bytes,
// hence + 6, and one of a single halfword takes 2, hence + 2.
const Values placed = {{self.u32(0x10), partner},
                       {partner.u16(0x54), {5, 6, 7}},
                       {mem.u16(0x80137614 + 6), {10, 20, 30}},
                       {mem.u16(0x8013764C + 2), 100},
                       {variant, 1}};

TEST(FirstDriverPair, ThePlacedDriverIsPlacedFromItsTableWithItsPartnersHeading) {
    const Values place = {{self.u16(0x2E), 10},        {self.u16(0x32), 20}, {self.u16(0x36), 30},
                          {self.u16(0x54), {5, 6, 7}}, set_up_80_82,         {self.u16(0x84), {190, 320}}};
    // The later entry for +0x32 replaces the 20 from place, because the driver adds 175 once the
    // position is set. The routine called alone below leaves 20.
    play({"stage-e-02", 0x80126D50, {self}, placed}, {{"set up",
                                                       {},
                                                       {},
                                                       {{set_up_part_records, self}, {resident_800517F8, self}},
                                                       only({place, {self.u16(0x32), 20 + 175}})}});
    play({"stage-e-02", 0x80126F60, {self}, placed}, {{"alone", {}, {}, {}, only(place)}});
}

TEST(FirstDriverPair, TheTurnAndSpawnSetUpAlone) {
    // 0x80137606 is the table base plus 2 * 3, so variant 3 reads 10 and stores 100 and 230. The 5
    // at +0x32 has to survive, since the 175 is added by the driver.
    play({"stage-e-02", 0x80126EB0, {self}, {{variant, 3}, {mem.u16(0x80137606), 10}, {self.u16(0x32), 5}}},
         {{"no height lift, no resident call",
           {},
           {},
           {{spawn_linked_group, self, with({{self.u8(0x47), 0}})}},
           only({{self.u16(0x56), 160}, set_up_80_82, {self.u16(0x84), {100, 230}}})}});
}

}  // namespace
}  // namespace test
