// Shows that the blocks command reads blocks, returns, stretches and the frame order off a built body.
#include "tests/sweep/layout.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/paths.h"
#include "tests/sweep/guest.h"

namespace sweep {
namespace {

/// What describe() prints of each export of the fixture that saves its frame out of register order.
std::map<u32, std::string> described() {
    const Catalogue catalogue(fixture_dir(), {.module = "frame-order"});
    std::map<u32, std::string> found;
    for (const Export* each : catalogue.distinct()) {
        // The map is keyed by entry alone, so a body of another module at the same entry, such as
        // one from frame-order-whole, would overwrite the one wanted.
        if (each->module->name() != "frame-order") continue;
        std::ostringstream text;
        describe(text, lay_out(*each));
        found[each->entry] = text.str();
    }
    return found;
}

// The frame lists s1, ra, s0, which is neither register order nor offset order, so sorting the
// saves anywhere would fail here. The secondary entry has no frame line, as find_frame leaves at
// once when entry and origin differ.
TEST(Layout, ReadsBlocksReturnsStretchesAndTheFrameOffTheBuiltBodies) {
    // The first body's blocks hold 6, 3, 4 and 3 instructions, 64 bytes in all, so they run
    // without a gap from 80109000 to 80109040. Seen from the secondary entry, the block at
    // 80109024 counts 2 and ends at 8010902C, where the next one starts.
    EXPECT_THAT(described(),
                testing::ElementsAre(testing::Pair(0x80109000,
                                                   "  holds    80109000-80109040\n"
                                                   "  blocks   4: 80109000:6, 80109018:3, 80109024:4, 80109034:3\n"
                                                   "  returns  80109018\n"
                                                   "  frame    40 bytes, saved in order: s1@sp+20 ra@sp+24 s0@sp+16\n"),
                                     testing::Pair(0x8010902C,
                                                   "  holds    80109024-80109040\n"
                                                   "  blocks   3: 80109024:2, 8010902C:2, 80109034:3\n"),
                                     testing::Pair(0x80109040,
                                                   "  holds    80109040-80109054\n"
                                                   "  blocks   1: 80109040:5\n")));
}

// Errors join the normal output, so a test can match either. If the pipe can't be opened, the text
// stays empty.
std::string command_output(const std::string& arguments) {
    const std::string command =
        (build_dir() / "blocks").string() + " --modules " + fixture_dir().string() + " " + arguments + " 2>&1";
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    // An int tells the end of the output from a byte of 0xFF.
    for (int c; pipe && (c = std::fgetc(pipe)) != EOF;) text += char(c);
    if (pipe) pclose(pipe);
    return text;
}

TEST(Layout, AFolderNamesEachHolderAndWhereTheStretchesDiffer) {
    const auto folder = build_dir() / "layout-folder";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the line is in the file before
    // the command reads the folder.
    std::ofstream(folder / "routine.cpp") << "BODY(frame_order, func_80109000, keeps_two_registers({0x80020000}));\n";
    const std::string text = command_output(folder.string());
    std::filesystem::remove_all(folder);

    // Both bodies at the entry, the secondary entry and the cut, in address order.
    EXPECT_THAT(text,
                testing::ContainsRegex("^func_80109000  frame_order, routine, with the secondary entries 8010902C\n"
                                       "  in       frame-order\n"
                                       "  differs  another stretch in frame-order-whole\n"));
    // This module's body runs on through the five instructions at 80109040, which frame-order
    // exports as a cut; hence the differing stretches.
    EXPECT_THAT(text,
                testing::ContainsRegex("\n\nfunc_80109000  frame_order, routine\n"
                                       "  in       frame-order-whole\n"
                                       "  differs  another stretch in frame-order\n"
                                       "  holds    80109000-80109054\n"
                                       "  blocks   5: 80109000:6, 80109018:3, 80109024:4, 80109034:3, 80109040:5\n"));
    // The first gap skips exactly one line; the second spans any number, so the cut only has to
    // come later.
    EXPECT_THAT(
        text, testing::ContainsRegex("8010902C  frame_order, secondary entry of func_80109000, served with 8010902C\n"
                                     "[^\n]*\n  listed   80109024-80109040\n(.|\n)*\nfunc_80109040  frame_order, cut"));
    EXPECT_EQ(command_output("frame-order 80109041"), "blocks: frame-order exports no func_80109041\n");
}

}  // namespace
}  // namespace sweep
