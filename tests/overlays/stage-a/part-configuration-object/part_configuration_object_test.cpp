/*
 * Tests an object that seeds three parts from one of two tables, then moves through eight states
 * driven by contact values, a timed pulse and a spawned child. The part configurator and the state
 * routine are checked in four modules that hold the same code at different addresses; the
 * surrounding object routine is checked in stage-a alone. Bit 4 of progress_800BFA13 links the
 * two: the state routine sets it on the first contact, and the object routine reads it at
 * initialisation to resume at state 4. Several rows also pin the order of loads and stores, not
 * just the final values.
 */
#include <vector>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), part_0 = record(2), part_1 = record(3), part_2 = record(4);
constexpr Address resident_80051B04 = 0x80051B04, resident_80077C40 = 0x80077C40, resident_8004ED94 = 0x8004ED94,
                  resident_actor_alloc = 0x80072DDC;
constexpr Address resident_8003116C = 0x8003116C, resident_8001B7B0 = 0x8001B7B0;
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), contact = self.u8(0x29),
                event = self.u8(0x2B);
// object_gate_byte lies in the PlayStation's scratchpad, which starts at 0x1F800000, so some waits
// below end with that base address in v0.
constexpr Place configuration = self.u8(0x5E), progress_800BFA13 = mem.u8(0x800BFA13),
                object_gate_byte = mem.u8(0x1F800137);

// Addresses differ per module but the layout does not: in each copy the state routine begins 0x10C
// bytes after the configurator, and the second part table 0x18 bytes after the first, which is
// room for three 8-byte entries. A new row should keep both distances.
constexpr struct {
    const char* modules;
    Address configure_parts, part_table_0, part_table_1, state_routine, state_table;
} copies[] = {
    {"stage-a", 0x8012022C, 0x80145400, 0x80145418, 0x80120338, 0x80109CFC},
    {"stage-z-02", 0x8012BBDC, 0x8013F1B8, 0x8013F1D0, 0x8012BCE8, 0x80109DD0},
    {"stage-e-14", 0x8012C4F4, 0x80137A1C, 0x80137A34, 0x8012C600, 0x80109DB4},
    {"stage-f-02", 0x8011BC60, 0x80133210, 0x80133228, 0x8011BD6C, 0x80109738},
};

// The second argument picks the table: 0 takes the first, and 2 takes the second, so the choice
// does not depend on the value being exactly 1. The argument is stored unchanged as the
// configuration. The last argument of resident_80051B04 runs on across the tables, 0 to 2 for the
// first and 3 to 5 for the second.
TEST(PartConfigurationObject, TakesEitherConfiguration) {
    for (const auto& copy : copies) {
        // Offset 16 is the third entry of the first table (2 * 8 bytes), so it seeds part_2, while
        // the second table's first entry seeds part_0. The leading 9 of each entry must not reach
        // a part, since only the three halves after it are copied. Configuration starts at 7 so
        // that storing 0 is visible.
        const Values given{{self.u32(0xC0), {part_0, part_1, part_2}},
                           {mem.s16(copy.part_table_0 + 16), {9, 1, 2, 3}},
                           {mem.s16(copy.part_table_1), {9, 4, 5, 6}},
                           {configuration, 7}};
        play({copy.modules, copy.configure_parts, {self, 0, 31}, given},
             {
                 {"configuration 0",
                  {},
                  {},
                  {{resident_80051B04, part_0, 31, 0},
                   {resident_80051B04, part_1, 31, 1},
                   {resident_80051B04, part_2, 31, 2}},
                  only({{part_2.s16(0), {1, 2, 3}}, {configuration, 0}, {v0, 0}, {v1, part_2}})},
                 {"configuration 1",
                  {a1, 2},
                  {},
                  {{resident_80051B04, part_0, 31, 3}, resident_80051B04, {resident_80051B04, part_2, 31, 5}},
                  only({{part_0.s16(0), {4, 5, 6}}, {configuration, 2}})},
             });
    }
}

// Checks which instruction each store is attributed to, in execution order. The group ending 94,
// A4, B4 appears three times, once per part, with one store for each of its three halves.
TEST(PartConfigurationObject, MarksEachStoreOfThePartConfiguratorWithItsOwnInstruction) {
    for (const auto& copy : copies) {
        Machine machine(copy.modules);
        machine.given({{self.u32(0xC0), {part_0, part_1, part_2}}});
        machine.call(copy.configure_parts, self, 0, 31);
        std::vector<Address> marks;
        // Only writes made by the guest code count. Each mark is moved to its stage-a address, so
        // a single expected list fits all four copies.
        for (const ScriptedHost::Write& write : machine.host().writes)
            if (write.by_guest) marks.push_back(write.mark - copy.configure_parts + 0x8012022C);
        EXPECT_EQ(marks, (std::vector<Address>{0x80120230, 0x80120238, 0x80120240, 0x80120248, 0x80120254, 0x8012025C,
                                               0x80120268, 0x80120270, 0x80120294, 0x801202A4, 0x801202B4, 0x80120294,
                                               0x801202A4, 0x801202B4, 0x80120294, 0x801202A4, 0x801202B4, 0x8012030C}))
            << copy.modules;
    }
}

// Follows the states in order. States 0 to 3 happen once: configure the parts, wait for contact 2,
// pulse and spawn, then wait for the child. States 4 to 7 form a loop, since contact 2 in state 7
// returns to 4, so later rounds swing without spawning again. State 3 moves on when the child's
// main state is 3 or when there is no child, so a failed allocation cannot stall the object.
TEST(PartConfigurationObject, SpawnsOneChildAndThenSwings) {
    // A full turn is 4096 for both angles. The pulse adds 256 per run and the swing 512, so 3840
    // and 3584 are the last values before a turn completes.
    constexpr Place pulse_angle = self.u16(0x50), swing_angle = self.u16(0x52), amplitude = self.s16(0x44),
                    pulse_value = self.u16(0xBA);
    for (const auto& copy : copies) {
        const Address at = copy.state_routine;
        // The eight words are the blocks for states 0 to 7, written as offsets from the routine's
        // start so that they suit every copy. State 8 fails the range check and does nothing.
        const Values table{
            mem.u32(copy.state_table),
            {at + 0x48, at + 0xB0, at + 0xE4, at + 0x198, at + 0x1C0, at + 0x1E4, at + 0x24C, at + 0x290}};
        // At angle 2816 + 256 = 3072 the sine is -4096. The pulse takes a sixteenth of that, so
        // 5000 becomes 4744, and 3072 is also the angle at which the child is allocated. The swing
        // multiplies the same sine by amplitude 512 and shifts right by 12, giving -512 at +0x58.
        // The allocator's answer is stored at +0x10 even when it is 0, and the child's fields are
        // then left alone. The child copies the object's position with 120 taken off the middle
        // coordinate: 20 becomes -100.
        play(
            {.modules = copy.modules,
             .start = at,
             .arguments = {self, 18},
             .given = {table, {self.u8(3), 2}, {object_gate_byte, 2}, {self.u32(0x10), child}, {pulse_value, 5000}},
             .ignore = {math::sin}},
            {
                // A wait leaves its comparand in v0, and v1 the state's word of the table or what it tested.
                {"contact 0", {}, {}, {}, only({{v0, 1}, {v1, copy.state_table}, {a0, self}, {a2, 18}})},
                {"past the table", {state, 8}, {}, {}, only({{v0, 0}, {v1, 8}, {a2, 18}})},
                {.name = "a foreign word",
                 .given = {mem.u32(copy.state_table), nowhere},
                 .result = nowhere,
                 .stores = {},
                 .exit = nowhere},
                {"contact 1",
                 {{contact, 1}, {progress_800BFA13, 1}},
                 {},
                 {{copy.configure_parts, self, 0, 18, with({{v0, 1}, {v1, copy.state_table}})},
                  {resident_80077C40, self, resident_8001B7B0, 0},
                  {resident_8004ED94, 91, 65, with({{v0, 4}, {v1, 5}})}},
                 only({{state, 1}, {progress_800BFA13, 5}})},
                {"no contact 2", {{state, 1}, {contact, 1}}, {}, {}, only({{v0, 2}, {v1, 1}, {a0, 8}})},
                {"contact 2",
                 {{state, 1}, {contact, 2}, {pulse_angle, 9}},
                 {},
                 {{resident_8003116C, 8, self + 0x2C, -32}},
                 only({{state, 2}, {pulse_angle, 0}})},
                {"spawns",
                 {{state, 2}, {pulse_angle, 2816}, {self.u32(0x10), 0}, {self.s16(0x2C), {0, 10, 0, 20, 0, 30}}},
                 {resident_actor_alloc, child},
                 {{resident_actor_alloc, self, 0, 5, 4, with({{v0, 3072}, {v1, 3072}})}},
                 only({{pulse_angle, 3072},
                       {pulse_value, 4744},
                       {v0, -256},
                       {v1, 4744},
                       {self.u32(0x10), child},
                       {child.u32(0x1C), 0x8004C930},
                       {child.u8(3), 12},
                       {child.s16(0x2E), {10, 0, -100, 0, 30}}})},
                {"no record for the child",
                 {{state, 2}, {pulse_angle, 2816}},
                 {},
                 {resident_actor_alloc},
                 only({{pulse_angle, 3072}, {pulse_value, 4744}, {self.u32(0x10), 0}})},
                {"pulse over",
                 {{state, 2}, {pulse_angle, 3840}},
                 {},
                 {},
                 only({{state, 3}, {pulse_angle, 0}, {pulse_value, 4096}})},
                {"child in state 2", {{state, 3}, {child.u8(4), 2}}, {}, {}, only({{v0, 0x1F800000}, {v1, 2}})},
                {"child in state 3", {{state, 3}, {child.u8(4), 3}}, {}, {}, only({{state, 4}, {object_gate_byte, 0}})},
                {"no child record",
                 {{state, 3}, {self.u32(0x10), 0}},
                 {},
                 {},
                 only({{state, 4}, {object_gate_byte, 0}})},
                {"contact 1 again",
                 {{state, 4}, {contact, 1}, {swing_angle, 9}},
                 {},
                 {},
                 only({{state, 5}, {swing_angle, 0}, {amplitude, 512}, {v0, 5}, {v1, 512}})},
                {"no contact 1 again", {state, 4}, {}, {}, only({{v0, 1}, {v1, 512}})},
                {"swings",
                 {{state, 5}, {swing_angle, 2560}, {amplitude, 512}},
                 {},
                 {},
                 only({{swing_angle, 3072}, {self.s16(0x58), -512}, {v0, -512}, {v1, 3072}, {t0, -512 << 12}})},
                {"state 5's turn over",
                 {{state, 5}, {swing_angle, 3584}, {amplitude, 512}},
                 {},
                 {{resident_8003116C, with({{v0, 6}, {v1, 384}})}},
                 only({{state, 6}, {swing_angle, 0}, {amplitude, 384}})},
                {"state 6's turn over",
                 {{state, 6}, {swing_angle, 3584}},
                 {},
                 {},
                 only({{state, 7}, {swing_angle, 0}})},
                {"contact 2 again",
                 {{state, 7}, {contact, 2}},
                 {},
                 {},
                 only({{state, 4}, {object_gate_byte, 0}, {v0, 4}, {v1, 2}})},
                {"no contact 2 again", {{state, 7}, {contact, 1}}, {}, {}, only({{v0, 0x1F800000}, {v1, 1}})},
                // The steps read the state, the child's z, the swing angle and amplitude where the game does.
                {.name = "the child's z before its +3",
                 .given = {{state, 2}, {pulse_angle, 2816}, {self.u32(0x10), 0}},
                 .answers = {resident_actor_alloc, child},
                 .accesses = {etc, store(child.u16(0x32)), load(self.u16(0x36)), store(child.u8(3), 12),
                              store(child.u16(0x36)), etc}},
                {.name = "the state before the pulse's start",
                 .given = {{state, 1}, {contact, 2}},
                 .accesses = {etc, load(contact), load(state), store(pulse_angle, 0), store(state, 2),
                              resident_8003116C, etc}},
                {.name = "the state before the pulse's end",
                 .given = {{state, 2}, {pulse_angle, 3840}},
                 .accesses = {etc, store(pulse_angle, 0), load(state), store(pulse_value, 4096), store(state, 3), etc}},
                {.name = "the state before the swing's stores",
                 .given = {{state, 4}, {contact, 1}},
                 .accesses = {etc, load(contact), load(state), store(swing_angle, 0), store(amplitude, 512),
                              store(state, 5), etc}},
                {.name = "the angle between the product and +0x58",
                 .given = {{state, 5}, {swing_angle, 2560}, {amplitude, 512}},
                 .accesses = {etc, store(swing_angle), load(amplitude), load(swing_angle), store(self.s16(0x58)), etc}},
                {.name = "the state and the amplitude before their stores",
                 .given = {{state, 5}, {swing_angle, 3584}, {amplitude, 512}},
                 .accesses = {etc, store(self.s16(0x58)), load(state), load(amplitude), store(state, 6),
                              store(amplitude, 384), resident_8003116C, etc}},
            });
    }
}

// Initialisation finishes only when resident_800519E0 answers 0; a nonzero answer leaves
// everything unchanged, so main_state stays 0 and the next run tries again. A progress byte of 3
// has bit 4 clear, so the parts are set up in configuration 1 and the states begin at 0. With 4
// the bit is set: configuration becomes 0 and state starts at 4, past the spawn. Byte 0x800BF873
// overrides both and sends the object to main_state 3.
TEST(PartConfigurationObject, KeepsItsConfigurationInItsProgressBit) {
    constexpr Address resident_800519E0 = 0x800519E0;
    // Fields that both successful initialisations must leave behind, whichever way the progress
    // bit points. The 66 is the second word of the pair at 0x800ECFD4; the first, 55, is passed to
    // resident_800519E0.
    const Values ready{{self.u32(0x3C), 66}, {main_state, 1}, {self.u8(0), 1}, {self.u16(0x80), {400, 800, 180, 180}}};
    play({"stage-a", 0x801205F8, {self}, {{mem.u32(0x800ECFD4), {55, 66}}, {self.u8(3), 2}, {configuration, 1}}},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 3, 55, 0x80145400}},
              only()},
             {"0x800BF873 set",
              {mem.u8(0x800BF873), 1},
              {},
              {resident_800519E0},
              only({{self.u32(0x3C), 66}, {main_state, 3}, {v1, 0x800BF870}}),
              3},
             {"main state 2", {main_state, 2}, {}, {}, only(), 3},
             {"progress bit clear",
              {progress_800BFA13, 3},
              {},
              {resident_800519E0, {0x8012022C, self, 1, 31}, {resident_80077C40, self, resident_8001B7B0, 1}},
              only({ready, {v1, 1}}),
              1},
             {"progress bit set",
              {progress_800BFA13, 4},
              {},
              {resident_800519E0, {resident_80077C40, self, resident_8001B7B0, 0}},
              only({ready, {configuration, 0}, {state, 4}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
             // Its state and its configuration are read before the contact and event bytes are cleared.
             {.name = "reads before it clears",
              .given = {progress_800BFA13, 4},
              .accesses = {etc, resident_80077C40, etc, store(self.u16(0x86), 180), load(main_state),
                           load(configuration), store(contact, 0), store(event, 0), store(main_state, 1),
                           store(state, 4)}},
         });
}

// Event 3 sets the timer to 30 and raises the flag at 0x800BF809. When the timer reaches 0, byte 0
// becomes 2 for one run, and the following run restores it to 1 and lowers the flag. An event 3
// arriving in that closing run is not lost: the sequence ends and restarts in the same call,
// leaving sub_state at 1. The first argument of resident_8004ED94 depends on the configuration, 97
// for 1 and 98 for 0.
TEST(PartConfigurationObject, StartsItsSubSequenceOnEventThree) {
    constexpr Address resident_8007778C = 0x8007778C;
    constexpr Place timer = self.s16(0x40), sub_sequence_flag = mem.u8(0x800BF809);
    // The sub-sequence runs between these two groups of calls, ahead of the state routine at
    // 0x80120338. If resident_8007778C answers 0, neither group continues, yet event and contact
    // are still cleared, so an event from such a run does not carry over.
    const Calls before{resident_8007778C, {0x80076D68, self}}, after{{0x80120338, self, 31}, {0x800518FC, self}};
    play({"stage-a", 0x801205F8, {self}, {main_state, 1}, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0",
              {{event, 3}, {contact, 1}},
              {resident_8007778C, 0},
              {resident_8007778C},
              only({{event, 0}, {contact, 0}})},
             {"configuration 1",
              {{event, 3}, {configuration, 1}},
              {},
              {before, {resident_8004ED94, 97, 65}, after},
              only({{event, 0}, {sub_state, 1}, {timer, 30}, {sub_sequence_flag, 1}})},
             {"time is up",
              {{sub_state, 1}, {timer, 1}},
              {},
              {before, after},
              only({{sub_state, 2}, {timer, 0}, {self.u8(0), 2}})},
             {"ends",
              {{sub_state, 2}, {sub_sequence_flag, 1}},
              {},
              {before, after},
              only({{sub_state, 0}, {sub_sequence_flag, 0}, {self.u8(0), 1}})},
             {"event 3 again at once",
              {{sub_state, 2}, {event, 3}},
              {},
              {before, {resident_8004ED94, 98, 65}, after},
              {{sub_state, 1}, {sub_sequence_flag, 1}}},
             // The sub-state is read before the stores of its block.
             {.name = "event 3, in order",
              .given = {{event, 3}, {configuration, 1}},
              .accesses = {etc, store(timer, 30), load(sub_state), load(configuration), store(sub_state, 1),
                           resident_8004ED94, etc}},
             {.name = "time up, in order",
              .given = {{sub_state, 1}, {timer, 1}},
              .accesses = {etc, store(timer, 0), load(sub_state), store(self.u8(0), 2), store(sub_state, 2), etc}},
         });
}

}  // namespace
}  // namespace test
