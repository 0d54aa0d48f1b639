// Shows that the sweep finds each kind of fault, and nothing in right code.
#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/paths.h"
#include "tests/sweep/sweep.h"

namespace sweep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Report sweep_fixture(const Selection& selection, const Quirks& quirks = {}) {
    return sweep_modules(fixture_dir(), {.selection = selection, .patience = std::chrono::milliseconds(150)}, quirks);
}

// Gives lines such as "80100000 crash", in the report's order. The detail of a fault is left out,
// so the tests do not depend on its wording.
std::vector<std::string> findings_of(const Report& report) {
    std::vector<std::string> lines;
    for (const Finding& finding : report.findings)
        lines.push_back(host::hex(finding.entry) + " " + std::string(name_of(finding.fault.check)));
    return lines;
}

/// Whether the routines were built with the address and undefined-behaviour sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// The ranges leave out their upper end: 80101600 belongs to the first sweep and not to the second,
// 80101700 to the third.
TEST(SweepFixtures, EachWrongRoutineFailsItsCheck) {
    // The address sanitizer turns this read into a crash; in a build without it the sweep must
    // report nothing here.
    const auto past_the_end = sanitized ? std::vector<std::string>{"80101600 crash"} : std::vector<std::string>{};
    EXPECT_EQ(findings_of(sweep_fixture({0x80101600, 0x80101700, "sweep-wrong"})), past_the_end)
        << "a read past the end of a native array";
    // The match is exact apart from the order, so a second finding on one of these routines, or
    // one on a routine not listed, fails as well.
    EXPECT_THAT(
        findings_of(sweep_fixture({0x80100000, 0x80101600, "sweep-wrong"})),
        testing::UnorderedElementsAreArray({
            "80100000 crash",  "80100100 endless", "80100200 endless", "80100308 entry",     "80100400 foreign",
            "80100500 blocks", "80100600 blocks",  "80100700 fetch",   "80100800 bad-entry", "80100900 return-address",
            "80100A00 resume", "80100B00 resume",  "80100C00 resume",  "80100D00 poison",    "80100E00 poison",
            "80100F00 poison", "80101000 frame",   "80101100 frame",   "80101200 frame",     "80101300 return-address",
            "80101400 frame",  "80101500 frame",
        }));
    EXPECT_THAT(findings_of(sweep_fixture({0x80101700, 0x80101900, "sweep-wrong"})),
                ElementsAre("80101700 stores", "80101800 stores"))
        << "a store that finds no listed address left in its block, and a listed address in no block";
}

TEST(SweepFixtures, RightRoutinesPassAndOnlyTheDeadBlockIsUnreached) {
    const Report report = sweep_fixture({.module = "sweep-right"});
    EXPECT_THAT(findings_of(report), IsEmpty());
    // No run led to this block, which alone is no fault: the list of findings above is still
    // empty.
    EXPECT_THAT(report.unreached, ElementsAre("sweep-right func_80100600: 80100608"));
    EXPECT_THAT(report.unstored, ElementsAre("sweep-right func_80100900: 8010091C")) << "a store on a rare path";
}

TEST(SweepFixtures, AQuirkWaivesOneCheckOfOneRoutineAndNeedsAReason) {
    const auto folder = build_dir() / "sweep-quirks";
    std::filesystem::create_directories(folder);
    // The second quirk waives frame, while the fault of 80100E00 is poison, so that fault must
    // remain. The overlay is spelled with an underscore here, the module with a dash.
    std::ofstream(folder / "list.txt") << "# two quirks\n"
                                          "sweep_wrong func_80100D00 poison it is meant\n"
                                          "sweep_wrong func_80100E00 frame so is this\n";
    EXPECT_THAT(findings_of(sweep_fixture({0x80100D00, 0x80100F00, "sweep-wrong"}, Quirks(folder))),
                ElementsAre("80100E00 poison"));

    // Opening the file again empties it, and the temporary stream closes at the semicolon, so the
    // quirks are read from this line alone, which lacks a reason.
    std::ofstream(folder / "list.txt") << "sweep_wrong func_80100D00 poison\n";
    EXPECT_THROW(Quirks{folder}, host::Error);
    std::filesystem::remove_all(folder);
}

TEST(SweepFixtures, ASeamMeetsAnExportOrABlockOrALineOfTheList) {
    EXPECT_THAT(sweep_fixture({.module = "sweep-right"}).seams, IsEmpty()) << "a table word is the random state's";

    const auto folder = build_dir() / "sweep-seams";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "seams.txt") << "# a list\n"
                                           "sweep-right 80100104 unheld the host runs it\n"
                                           "sweep_right 80100108 not-built later\n"
                                           "sweep-right 80100200 not-built it is built now\n";
    const auto met = [](Seam::Kind kind, u32 target) { return MetSeam{"sweep-right", 0x80100000, {kind, target}}; };
    // Of these eight seams two are held, four are unheld and two, 80100101 and 80108000, count as
    // neither.
    const SeamVerdict verdict =
        judge_seams(fixture_dir(),
                    {met(Seam::call, 0x80100100), met(Seam::jump, 0x80100010), met(Seam::word, 0x80100101),
                     met(Seam::word, 0x80108000), met(Seam::call, 0x80100104), met(Seam::jump, 0x80100108),
                     met(Seam::word, 0x8010010C), met(Seam::jump, 0x8010010C)},
                    Allowances(folder / "seams.txt"));
    EXPECT_EQ(verdict.held, 2u) << "an export, and a block that a body resumes at";
    std::vector<std::string> unheld;
    for (const Unheld& seam : verdict.unheld)
        unheld.push_back(host::hex(seam.seam.target) + " "
                         + (seam.allowance ? std::string(name_of(*seam.allowance)) : "open"));
    // The word and the jump to 8010010C both appear, so seams of different kinds to one target are
    // not merged.
    EXPECT_THAT(unheld, ElementsAre("80100104 unheld", "80100108 not-built", "8010010C open", "8010010C open"))
        << "an odd word, and one above the last export, name no routine";
    // None of the seams above leads to 80100200, so its line excused nothing.
    EXPECT_THAT(verdict.stale, ElementsAre("sweep-right 80100200 not-built"));

    std::ofstream(folder / "seams.txt") << "sweep-right 80100104 unheld\n";
    EXPECT_THROW(Allowances{folder / "seams.txt"}, host::Error);
    // This line does have a reason, so it is the unknown word "gone" that must be refused.
    std::ofstream(folder / "seams.txt") << "sweep-right 80100104 gone it is\n";
    EXPECT_THROW(Allowances{folder / "seams.txt"}, host::Error);
    std::filesystem::remove_all(folder);
}

TEST(SweepFixtures, TheHashOfTheLoadsFollowsTheirOrderAndNotTheEntry) {
    const Report report = sweep_modules(
        fixture_dir(),
        {.selection = {.module = "load-order"}, .list_loads = true, .patience = std::chrono::milliseconds(150)}, {});
    ASSERT_EQ(report.load_orders.size(), 3u);
    const auto hash = [&](size_t index) {
        return report.load_orders[index].substr(report.load_orders[index].rfind(' '));
    };
    EXPECT_EQ(hash(0), hash(2)) << "the same loads at another entry";
    EXPECT_NE(hash(0), hash(1)) << "the same loads in the other order";
    ASSERT_FALSE(report.load_runs.empty());
    // Each load is printed as its width and address behind the block that made it: b for the byte
    // at 800B0000, h for the half at 800B0004.
    EXPECT_EQ(report.load_runs.front(), "load-order func_80100000 from the entry: [80100000] b800B0000 h800B0004");
    EXPECT_EQ(report.load_runs.back(), "load-order func_80100200 from 80100200: [80100200] b800B0000 h800B0004");
}

/// The runs of one module's file, each as its lines.
std::vector<std::vector<std::string>> runs_in(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> runs;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // A heading opens a new run and then becomes its first line, so run[0] in the test below
        // is the heading. Lines before the first heading are dropped.
        if (line.starts_with("run in ")) runs.emplace_back();
        if (!runs.empty()) runs.back().push_back(line);
    }
    return runs;
}

TEST(SweepFixtures, EachRunOfANewShapeIsPrintedWholeAsTheTestsPrintTheirAccesses) {
    const auto folder = build_dir() / "sweep-accesses";
    std::filesystem::create_directories(folder);
    // A file that this sweep would not write itself, to show that old runs are removed and not
    // merely overwritten.
    std::ofstream(folder / "stale.runs") << "run in an earlier sweep\n";
    const Report report = sweep_modules(
        fixture_dir(),
        {.selection = {.module = "access-print"}, .access_runs = folder, .patience = std::chrono::milliseconds(150)},
        {});
    EXPECT_FALSE(std::filesystem::exists(folder / "stale.runs")) << "the folder's runs are replaced";
    const auto runs = runs_in(folder / "access-print.runs");
    ASSERT_FALSE(runs.empty());
    EXPECT_LT(runs.size(), report.runs) << "a run whose accesses another made already is left out";

    // A run in which a0 names a record: the cells as the tests name theirs, the loads and stores in the order of the
    // body, the stores with their marks and the call with its return address.
    const auto through_a_record = std::ranges::find_if(runs, [](const std::vector<std::string>& run) {
        // The size is checked first because a run may end before its third line.
        return run.size() > 2 && run[2].starts_with("  load  half record(");
    });
    ASSERT_NE(through_a_record, runs.end());
    const std::vector<std::string>& run = *through_a_record;
    // The pattern must match the whole line. Numbers that can vary with the random state, such as
    // the run's or the record's, are left open.
    EXPECT_THAT(run[0],
                testing::MatchesRegex(R"(run in func_80100000\.from-entry\.run-[0-9]+: 80100000 of access-print)"));
    // The run starts with this value in ra, and it comes back in the reload and in the final jump
    // below.
    EXPECT_EQ(run[1], "  store word stack-8 = 0x8061F000, marked 80100000") << "the save of ra";
    EXPECT_THAT(run[2], testing::MatchesRegex(R"(  load  half record\([0-9]+\)\+0x1C -> .*)"));
    EXPECT_THAT(run[3], testing::MatchesRegex(R"(  store byte 0x1F800182 = .*, marked 80100008)"));
    EXPECT_THAT(run[4], testing::MatchesRegex(R"(  load  byte 0x1F800182 -> .*)"));
    EXPECT_THAT(run[5], testing::MatchesRegex(R"(  call 80020000\(.*\) back at 80100018)"));
    // The guest overwrites ra after a call, so the body gets back to 8061F000 only through the
    // value that it saved on the stack.
    EXPECT_EQ(run[6], "  load  word stack-8 -> 0x8061F000") << "the reload of ra";
    EXPECT_EQ(run.back(), "  jump 8061F000");
    std::filesystem::remove_all(folder);
}

TEST(SweepFixtures, TheSharedSectionsResumeAtEveryBlock) {
    // A block that runs but cannot be resumed at is a fault, so the empty list also vouches for
    // the resume points of the blocks where a run was sliced.
    EXPECT_THAT(findings_of(sweep_fixture({.module = "game-helpers"})), IsEmpty());
}

}  // namespace
}  // namespace sweep
