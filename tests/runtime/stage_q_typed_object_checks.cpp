// The typed object's placement reads each extent of its type's table once: the half that goes beside it is made from
// the value that it has just stored whole.
#include <iterator>
#include <regex>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct StageQTypedObjectChecks : CheckRuns {
    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }
};

// Back from the model's set-up with v0 = 0, a type 0 whose set-up pair (0x8010E160) asks for a placement: its
// placement record lies at 0x8010E164, the width at +8 and the height at +10.
TEST_F(StageQTypedObjectChecks, ThePlacementReadsEachExtentOnce) {
    memory.fill(0);
    memory[0x61] = 1;
    put_half(0x8010E16C, 0xFFFD);
    put_half(0x8010E16E, 7);
    ctx.gpr[s0] = record;
    ctx.gpr[s1] = 0x8010E160;
    ctx.gpr[s2] = 1;
    ctx.gpr[v0] = 0;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    const std::string seen = call("stage-q-01", 0x8010A5D8, 0x8010A654);
    EXPECT_EQ(loads_of(seen, "E16C"), 1) << seen;
    EXPECT_EQ(loads_of(seen, "E16E"), 1) << seen;
    EXPECT_NE(seen.find("write16 80/FFFF"), std::string::npos) << seen;
    EXPECT_NE(seen.find("write16 84/3"), std::string::npos) << seen;
}

}  // namespace
