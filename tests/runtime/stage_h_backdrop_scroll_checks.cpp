// What stage H's backdrop scroll step reads, in order: the view heading before the horizontal span, and the view
// pitch before the vertical span and the map's height.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a3 = 7, sp = 29, ra = 31 };

struct StageHBackdropScrollChecks : CheckRuns {};

// Entered at the scroll step with the record in a3 and the update's frame open; spans 640 and 2280, wraps 640 and
// 237, the view level, so that neither position needs a wrap.
TEST_F(StageHBackdropScrollChecks, TheViewIsReadBeforeTheSpans) {
    put_half(record + 0x2C, 640);
    put_half(record + 0x2E, 2280);
    put_half(record + 0x30, 640);
    put_half(record + 0x32, 237);
    memory[0x11] = 15;
    ctx.gpr[a3] = record;
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-h-01", 0x80116664, 0);
    const std::string reads = "half:1F8000F2 half:2C half:30 half:1F8000F0 half:2E byte:11 half:32 byte:38";
    EXPECT_EQ(matches(noted, "(word|half|byte) ([0-9A-F]+)/", "$1:$2").substr(0, reads.size()), reads);
}

}  // namespace
