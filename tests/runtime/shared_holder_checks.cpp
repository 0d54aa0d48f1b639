// Which modules hold the code that their overlay's modules share, and the entries given to modules that are not named
// as their holders: each export stands in the modules that the rules give it, and in no other of those named here.
#include <string>
#include <vector>

#include "tests/runtime/check_runs.h"

namespace {

struct SharedHolders : CheckRuns {};

TEST_F(SharedHolders, EachExportStandsWhereTheRulesPutIt) {
    struct Holding {
        u32 entry;
        std::vector<std::string> in, not_in;
    };
    const Holding holdings[] = {
        // The state machine actor's reaction routine, in every module that shares it.
        {0x8010DD90, {"stage-l-01", "stage-l-02"}, {}},
        {0x8010E22C, {"stage-m-01", "stage-m-02", "stage-m-03"}, {}},
        {0x8010FE34, {"stage-h-01", "stage-h-02", "stage-h-03"}, {}},
        {0x80110938, {"stage-h-01", "stage-h-03"}, {"stage-h-02"}},  // the tail that the others cut off
        // Stage H's entry preparation, whose tables are not known for stage O.
        {0x8011041C, {}, {"stage-o-01", "stage-o-03", "stage-o-04", "stage-o-09", "stage-o-10"}},
        // Stage S's renderers, entered in their middle by the modules other than the first.
        {0x8010BC78, {"stage-s-02", "stage-s-03", "stage-s-05"}, {"stage-s-01"}},
        {0x8010C498, {"stage-s-02", "stage-s-05"}, {"stage-s-01"}},
        {0x8010C9D8, {"stage-s-02", "stage-s-05"}, {"stage-s-01"}},
        // Stage D's frame-end bounds, request service and contact geometry, in every stage D holder.
        {0x8010E92C, {"stage-d-01", "stage-d-09", "stage-d-51"}, {"stage-e-01"}},
        {0x8010E864, {"stage-d-01", "stage-d-09", "stage-d-51"}, {"stage-e-01"}},
        {0x8010F0F8, {"stage-d-01", "stage-d-09"}, {"stage-e-01"}},
        {0x8010ED7C, {"stage-d-02", "stage-d-37"}, {"stage-e-02"}},
        {0x8010F40C, {"stage-d-01"}, {}},
        {0x8010FA48, {"stage-d-01"}, {}},
        {0x80110694, {"stage-d-01", "stage-d-51"}, {"stage-d-09"}},  // not in the module that holds its tail apart
        // Stage G's variant-dispatched class, in the modules that make further entries, and the scripted moves.
        {0x80114CEC, {"stage-g-08", "stage-g-11", "stage-g-15", "stage-g-16"}, {"stage-g-01", "stage-g-02"}},
        {0x80114E50, {"stage-g-08", "stage-g-16"}, {"stage-g-01"}},
        {0x80126664, {"stage-g-01", "stage-g-29"}, {}},
        {0x801269B8, {"stage-g-01", "stage-g-29"}, {}},
        // Stage M's attached object, dot field and burst drawing, in every holder but the first.
        {0x801145EC, {"stage-m-02", "stage-m-11"}, {"stage-m-01"}},
        {0x80114A78, {"stage-m-02", "stage-m-05"}, {"stage-m-01"}},
        {0x8011133C, {"stage-m-03", "stage-m-09"}, {"stage-m-01"}},
        {0x80111710, {"stage-m-06", "stage-m-10"}, {"stage-m-01"}},
    };
    for (const Holding& holding : holdings) {
        for (const std::string& name : holding.in) {
            SCOPED_TRACE(name + " " + std::to_string(holding.entry));
            EXPECT_NE(built(name).find(holding.entry), nullptr);
        }
        for (const std::string& name : holding.not_in) {
            SCOPED_TRACE(name + " " + std::to_string(holding.entry));
            EXPECT_EQ(built(name).find(holding.entry), nullptr);
        }
    }
}

}  // namespace
