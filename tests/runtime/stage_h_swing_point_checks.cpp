// The order in which stage H's swing-point contact reads the two records' fields: the chain record's before the
// listed record's, in the reach test and in the height window, as the compiled code reads them. The shared contact
// helpers read both in one expression, so the order is the compiler's; these checks hold it.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 chain = 0x80100000, object = 0x80110000, anchor = 0x80120000;  // the notes print the first as 0x00xx
enum Register { v0 = 2, s2 = 18, s3 = 19, s6 = 22, s7 = 23, sp = 29 };

struct StageHSwingPointChecks : CheckRuns {
    /// The halves read by the run of the swing-point contact from the return address `resume`, in order.
    std::string halves_read_from(u32 resume) {
        ctx.gpr[s2] = chain;
        ctx.gpr[s3] = object;
        ctx.gpr[s6] = anchor;
        ctx.gpr[s7] = chain + 0x60;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[v0] = 0;
        return matches(call("stage-h-01", 0x80109C64, resume), "(^|, )half ([0-9A-F]+)/", "$2");
    }
};

TEST_F(StageHSwingPointChecks, TheChainRecordsFieldsAreReadBeforeTheListedRecords) {
    // After the distance: the two reaches, then the swing angle for the height's cosine.
    EXPECT_EQ(halves_read_from(0x80109D34), "80 80110080 8012000C");
    // After that cosine: the anchor's y, the chain record's y, the two offsets, the two extents, then the heading
    // that the marking takes.
    EXPECT_EQ(halves_read_from(0x80109D5C), "80120030 32 84 80110084 86 80110086 56");
    // The push-out reads the reach sum afresh for each term.
    EXPECT_EQ(halves_read_from(0x80109DE8), "80 80110080 68");
    EXPECT_EQ(halves_read_from(0x80109E14), "80 80110080");
}

}  // namespace
