// Where the attached object's steps check for interrupts: after each test of the part's size steps, and in the travel
// step's rider test, which follows the carry gate's threshold test.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct AttachedObjectChecks : CheckRuns {
    /// The addresses of the interrupt checks of one fresh call of `entry` in stage-e-20, with the record in a0.
    std::string checks_of(u32 entry) {
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-e-20", entry, 0));
    }
};

// The oscillation step, its trigger flag (+0x2B) set, with the part (word +0xC0 = 0, so its size +0x3A is the byte
// pair at 0x3A): a quotient of 1 is not the empty one, so it takes the test for five or more and goes straight to the
// restart at 0x8012AC1C; a quotient of 4 passes that test too. Only a quotient of 0 or of 5 and more runs the arm
// after a test.
TEST_F(AttachedObjectChecks, TheOscillationStepTakesItsSizeArmsOnlyForNoneAndTooMany) {
    memory[0x2B] = 1;
    put_half(0x3A, 320);
    EXPECT_EQ(checks_of(0x8012ABB4), "8012ABCC 8012ABDC 8012AC0C 8012AC1C 80074590");
    put_half(0x3A, 1280);
    EXPECT_EQ(checks_of(0x8012ABB4), "8012ABCC 8012ABDC 8012AC0C 8012AC1C 80074590");
    put_half(0x3A, 319);
    EXPECT_EQ(checks_of(0x8012ABB4), "8012ABCC 8012ABDC 8012AC04 8012AC1C 80074590");
    put_half(0x3A, 1600);
    EXPECT_EQ(checks_of(0x8012ABB4), "8012ABCC 8012ABDC 8012AC0C 8012AC18 80074590");
}

// The stand-alone ride start (mode +0x47 = 3, ride state 0, rider flag set) counts the same size steps: one step
// goes to the test for five or more.
TEST_F(AttachedObjectChecks, TheStandAloneRideStartCountsTheSameSizeSteps) {
    memory[0x47] = 3;
    memory[0x29] = 1;
    put_half(0x3A, 320);
    EXPECT_EQ(checks_of(0x8012A038), "8012A05C 8012A088 8012A094 8012A0C0 8012A0D0 80074590");
}

// The travel step of a driving type-4 object (+3) in direction 0 and mode 0, short of its target (0x8013797C), with
// object_gate_byte (0x1F800137) set and the main actor's y (0x800E7EB2) below the threshold: the threshold test falls
// through to the rider test at 0x80129A98, which checks, and runs into the rider flag's test at 0x80129AA0, which
// doesn't; the clear flag leaves for the return at 0x80129C68.
TEST_F(AttachedObjectChecks, TheTravelStepChecksAtTheRiderTestAfterTheCarryGate) {
    memory[0x03] = 4;
    put_half(0x8013797C, 4096);
    memory[0x37] = 1;
    put_half(0x800E7EB2, 0x8000);
    EXPECT_EQ(checks_of(0x8012997C), "801299A8 801299BC 801299E4 80129A3C 80129A6C 80129A80 80129A98 80129C68 9000");
}

}  // namespace
