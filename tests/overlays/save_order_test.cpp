// The order in which a routine stores the caller's registers into its new frame, which a host sees in its stack.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

// The list in order must be complete as well as ordered, because the test compares whole lists: an
// extra or a missing save fails it just as a swapped pair does.
struct Saves {
    const char* modules;
    Address entry;
    std::vector<Place> order;
};

// Registers that a MIPS routine must hand back unchanged. The return address is not among them
// because it is recognised by its own value, caller.
constexpr Place kept[] = {s0, s1, s2, s3, s4, s5, s6, s7, fp};
constexpr u32 kept_value = 0x0BAD5000;  // plus the register's number: no address, so nothing reads through it

// The tests for ra and fp come first because the subtraction suits only s0 to s7, whose numbers
// are consecutive: 19 less the 16 of s0 gives "s3".
std::string name(u32 number) {
    return number == ra.index ? "ra" : number == fp.index ? "fp" : "s" + std::to_string(number - s0.index);
}

/// The numbers of the saved registers in the order of their first stores into the stack, up to the first call.
std::vector<u32> saved_in_order(const Saves& routine) {
    Machine machine(routine.modules);
    // Each register gets a value of its own, so that a stored word tells which register it came
    // from: s3, number 19, holds 0x0BAD5013.
    for (const Place place : kept) machine.set(place, kept_value + place.index);
    // The stop at the first call ends the log before a called routine can save the same registers,
    // which may still hold these values.
    machine.stop_after(1).call(routine.entry, machine.record(), machine.record(), machine.record(), machine.record());
    machine.exit();
    std::vector<u32> saved;
    for (const ScriptedHost::Write& write : machine.host().writes) {
        // Undoes the marking, so 0x0BAD5013 gives 19 again. An unrelated value gives some other
        // number, perhaps by wrapping round, and the search in kept then rejects it.
        const u32 number = write.value == caller ? ra.index : write.value - kept_value;
        const bool kept_register = number == ra.index || std::ranges::count(kept, number, &Place::index) > 0;
        // Only whole words that the guest itself stored within the stack count. A register may be
        // stored more than once, so a number already in the list is passed over and the first
        // store fixes its place.
        if (write.by_guest && write.bytes == 4 && write.address >= layout::stack_bottom
            && write.address < layout::stack_top && kept_register && std::ranges::find(saved, number) == saved.end()) {
            saved.push_back(number);
        }
    }
    return saved;
}

// Spells a list out, as in "s3 ra s4", so that a failed comparison shows register names and not
// numbers.
std::string names(const std::vector<u32>& numbers) {
    std::string text;
    for (const u32 number : numbers) text += (text.empty() ? "" : " ") + name(number);
    return text;
}

TEST(SaveOrder, EachRoutineSavesItsFrameAsItsPrologueDoes) {
    const Saves routines[] = {
        {"stage-a", 0x8010E080, {s3, ra, s4, s2, s1, s0}},
        {"stage-a", 0x8010E2A4, {s3, ra, s5, s4, s2, s1, s0}},
        {"stage-a", 0x8010F3FC, {s1, s0, ra}},
        {"stage-a", 0x8010F49C, {s0, ra, s1}},
        {"stage-a", 0x8010F7FC, {s3, ra, s2, s1, s0}},
        {"stage-a", 0x80110AA0, {s1, ra, s0}},
        {"stage-a", 0x8011C260, {s0, ra, s2, s1}},
        {"stage-a", 0x8011C9C4, {s1, s0, ra}},
        {"stage-a", 0x8011CEA4, {s1, ra, s0}},
        {"stage-a", 0x8011D144, {s2, ra, s3, s1, s0}},
        {"stage-a", 0x8011ECE4, {s4, s7, ra, s6, s5, s3, s2, s1, s0}},
        {"stage-a", 0x8011F030, {s1, ra, s3, s2, s0}},
        {"stage-a", 0x8011FCF4, {ra, s0}},
        {"stage-a", 0x8011FF10, {ra, s0}},
        {"stage-a", 0x8012022C, {s6, s5, s4, s3, s2, s0, s1, ra}},
        {"stage-a", 0x80120338, {s0, ra, s1}},
        {"stage-a", 0x801205F8, {s1, ra, s0}},
        {"stage-a", 0x80120848, {s0, ra, s1}},
        {"stage-a", 0x80120998, {s1, ra, s0}},
        {"stage-a", 0x80120BC8, {s0, ra, s1}},
        {"stage-a", 0x80121040, {s0, ra, s1}},
        {"stage-a", 0x80121208, {s0, ra, s4, s3, s2, s1}},
        {"stage-a", 0x801214FC, {s0, s1, ra, s2}},
        {"stage-a", 0x80121AD8, {s0, ra, s1}},
        {"stage-a", 0x801280D0, {s0, ra, s1}},
        {"stage-a", 0x8013B32C, {s0, ra, s1}},
        {"stage-a", 0x8013B9F8, {s0, ra, s1}},
        {"stage-a", 0x8013BB64, {s0, ra, s1}},
        {"stage-b", 0x80110714, {s1, s0, ra}},
        {"stage-b", 0x80110950, {s1, s0, ra}},
        {"stage-b", 0x80111118, {s0, ra, s1}},
        {"stage-b", 0x8011118C, {s1, s0, ra}},
        {"stage-b", 0x80111A74, {s1, ra, s0}},
        {"stage-b", 0x80111C08, {s2, ra, s1, s0}},
        {"stage-b", 0x80111EC8, {s1, s2, ra, s0}},
        {"stage-b", 0x80112068, {ra, s1, s0}},
        {"stage-b", 0x801127EC, {s2, ra, s1, s0}},
        {"stage-b", 0x801129C0, {s1, ra, s2, s0}},
        {"stage-b", 0x80112B50, {s0, ra, s1}},
        {"stage-b", 0x8013C9D0, {s0, ra, s5, s4, s3, s2, s1}},
        {"stage-b", 0x8013CB08, {s0, ra, s1}},
    };
    for (const Saves& routine : routines) {
        SCOPED_TRACE(testing::Message() << routine.modules << " " << std::hex << routine.entry);
        std::vector<u32> stated;
        for (const Place place : routine.order) stated.push_back(place.index);
        EXPECT_EQ(names(saved_in_order(routine)), names(stated));
    }
}

}  // namespace
}  // namespace test
