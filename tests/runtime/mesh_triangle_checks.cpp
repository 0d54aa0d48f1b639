// Where the mesh drawer's triangle list checks for interrupts at its step to the next face: a linked face runs
// straight on into the step, which checks only when a test that drops the face branches there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 face = 0x80100000, table = 0x80100100;
enum Register { a0 = 4, a1 = 5, a2 = 6, sp = 29, ra = 31 };
enum GteRegister { sxy0 = 12, mac0 = 24, flag = 31 };

struct MeshTriangleChecks : CheckRuns {
    /// The interrupt checks of a two-face list whose faces face the viewer (NCLIP's MAC0 above 0) or not.
    std::string checks_of(const char* module, u32 drawer, bool facing) {
        put_word(0x800BF544, 0x80100080);  // the packet buffer, clear of the face and its scratch words
        memory[7] = 0;                     // the face's flag byte: sorted by the average depth
        ctx.gte_ctrl[flag] = 0;
        ctx.gte_data[mac0] = facing ? 1 : 0;
        for (int corner = 0; corner != 3; ++corner) ctx.gte_data[sxy0 + corner] = 0x00640064;  // 100, 100
        ctx.gpr[a0] = face;
        ctx.gpr[a1] = table;
        ctx.gpr[a2] = 2;
        ctx.gpr[sp] = 0x80100040;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call(module, drawer, 0));
    }
};

// Two faces, in the drawer's own module and in stage T's copy, the one that the benchmark times. Linked, each runs
// from its slot test (0x80115A00) through the link into the step, and the step's test branches back to the face
// loop's head (0x80115804), which checks; dropped by NCLIP, each branches from the back-face test to the step.
TEST_F(MeshTriangleChecks, ALinkedFaceRunsIntoTheStepAndADroppedOneBranchesThere) {
    struct Copy {
        const char* module;
        u32 drawer;
        const char *linked, *dropped;
    };
    for (const Copy& copy : {
             Copy{"stage-h-01", 0x801157CC,
                  "801157F4 8011586C 8011588C 801158D4 80115910 801159C8 80115A00 80115A10 "
                  "80115804 8011586C 8011588C 801158D4 80115910 801159C8 80115A00 80115A10 80115A5C 9000",
                  "801157F4 8011586C 80115A48 80115804 8011586C 80115A48 80115A5C 9000"},
             Copy{"stage-t-01", 0x8010BB40,
                  "BB68 BBE0 BC00 BC48 BC84 BD3C BD74 BD84 BB78 BBE0 BC00 BC48 BC84 BD3C BD74 BD84 BDD0 9000",
                  "BB68 BBE0 BDBC BB78 BBE0 BDBC BDD0 9000"},
         }) {
        SCOPED_TRACE(copy.module);
        EXPECT_EQ(checks_of(copy.module, copy.drawer, true), copy.linked);
        EXPECT_EQ(checks_of(copy.module, copy.drawer, false), copy.dropped);
    }
}

}  // namespace
