// A burst piece's flight step, resumed where it comes back from being shown: it reads its speed and its fall speed
// once each, and tests the new values that it has just stored against their limits without reading them back.
#include <iterator>
#include <regex>
#include <string>
#include <tuple>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 piece = 0x80100000, linked = 0x80100070;  // the linked record's +0x0C lies at 0x7C
enum Register { s0 = 16, s1, s2, sp = 29, ra = 31 };

struct StageTBurstPieceChecks : CheckRuns {
    /// Resumes the behaviour at `back`, the return from its show call, for a piece in its run state.
    std::string flight_of(const char* module, u32 entry, u32 back) {
        memory.fill(0);
        memory[0x03] = 1;  // a piece
        memory[0x04] = 1;  // running
        put_half(piece + 0x44, 200);
        put_half(piece + 0x4A, 0x2F00);
        put_word(piece + 0xC0, linked);
        ctx.gpr[s0] = ctx.gpr[s1] = piece;  // the actor is in s0 in stage T and in s1 in stage U
        ctx.gpr[s2] = 1;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return call(module, entry, back);
    }

    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }
};

TEST_F(StageTBurstPieceChecks, TheLimitsTestTheStoredValuesWithoutReadingThemBack) {
    for (const auto& [module, entry, back] :
         {std::tuple{"stage-t-01", 0x8010AD64u, 0x8010AF24u}, std::tuple{"stage-t-02", 0x8010AD64u, 0x8010AF24u},
          std::tuple{"stage-u", 0x8010A918u, 0x8010AAA8u}}) {
        const std::string seen = flight_of(module, entry, back);
        EXPECT_EQ(loads_of(seen, "44"), 1) << module << ": " << seen;
        EXPECT_EQ(loads_of(seen, "4A"), 1) << module << ": " << seen;
        EXPECT_EQ(memory[0x44] | memory[0x45] << 8, 192) << module;
        EXPECT_EQ(memory[0x4A] | memory[0x4B] << 8, 0x3000) << module;
    }
}

}  // namespace
