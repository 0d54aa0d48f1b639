// The turn of stage O's firing moves reads the object's side byte once: its test picks the arm, and each arm forms
// its facing from the axis alone.
#include <iterator>
#include <regex>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s1 = 17, sp = 29, ra = 31 };

struct TurnAndFireChecks : CheckRuns {
    /// All that a run of `move` in stage-o-09 asks of the host up to the turn's call, with the object's side byte
    /// `side`: from the start through the table word `turn` of step 2, or back from the proximity check at `resume`.
    std::string notes_of(u32 move, u8 side, u32 turn, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[s1] = record;
        ctx.gpr[v0] = 0;
        ctx.gpr[sp] = 0x80100100;  // the frame lies clear of the step table, mirrored at 0x6C to 0x83
        ctx.gpr[ra] = 0x80109000;
        memory[0x06] = 2;
        memory[0xBE] = side;
        put_word(0x8010916C + 4 * 2, turn);
        return call("stage-o-09", move, resume);
    }

    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }
};

TEST_F(TurnAndFireChecks, TheTurnReadsTheSideOnce) {
    for (const u8 side : {0, 1}) {
        for (const std::string& seen :
             {notes_of(0x801108C0, side, 0x80110984), notes_of(0x80110B28, side, 0, 0x80110BEC),
              notes_of(0x80110D7C, side, 0, 0x80110E3C)}) {
            EXPECT_EQ(loads_of(seen, "BE"), 1) << seen;
            EXPECT_NE(seen.find("check 800776F8"), std::string::npos) << seen;
        }
    }
}

}  // namespace
