// Where the face-list drawers check for interrupts at their step to the next face: a linked face runs straight on
// into the step, which checks only when a test that drops the face branches there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

// In memory mirrored every 256 bytes these two share their low bytes, so face and table lie over
// the same storage. The packets at 0x80 and the stack at 0x40 are kept apart from them by their
// low bytes alone.
constexpr u32 face = 0x80100000, table = 0x80100100;
// The numbers by which the MIPS calling convention names its argument, stack and return registers;
// they index ctx.gpr.
enum Register { a0 = 4, a1 = 5, a2 = 6, sp = 29, ra = 31 };
// Data and control registers of the GTE are numbered separately: sxy0 and mac0 index gte_data,
// while flag indexes gte_ctrl.
enum GteRegister { sxy0 = 12, mac0 = 24, flag = 31 };

// One fixture object serves the whole loop of copies, so memory and registers carry over from run
// to run. That is why checks_of sets its inputs again at each call instead of once in a
// constructor.
struct FaceListChecks : CheckRuns {
    /// The interrupt checks of a two-face list whose faces face the viewer (NCLIP's MAC0 above 0) or not.
    std::string checks_of(const char* module, u32 drawer, bool facing) {
        put_word(0x800BF544, 0x80100080);  // the packet buffer, clear of the face and its scratch words
        memory[7] = 0;                     // the face's flag byte: sorted by the average depth
        // A zero FLAG reports no overflow from the transformation, which leaves the facing value
        // to decide between the two paths.
        ctx.gte_ctrl[flag] = 0;
        // Zero stands for the dropped case because a face must be above 0 to be drawn, so 0 and 1
        // are the two values next to the limit.
        ctx.gte_data[mac0] = facing ? 1 : 0;
        // The data registers 12 to 14 hold the three projected corners, with y in the upper half
        // and x in the lower. All three corners coincide, which encloses no area, so facing comes
        // from the MAC0 value set above and not from these points.
        for (int corner = 0; corner != 3; ++corner) ctx.gte_data[sxy0 + corner] = 0x00640064;  // 100, 100
        ctx.gpr[a0] = face;
        ctx.gpr[a1] = table;
        // Two faces are the fewest that show both the first entry to the loop and the branch back
        // to its head.
        ctx.gpr[a2] = 2;
        ctx.gpr[sp] = 0x80100040;
        // The return address explains the 9000 that closes the expected lists: the notes write
        // addresses in 0x8010xxxx by their last four digits and others in full. Stage J's quads
        // cross that border, so their list goes from FF68 to 8011003C.
        ctx.gpr[ra] = 0x80109000;
        // A resume of 0 enters the drawer at its start, and passing the module by name loads it
        // afresh for this run.
        return checks_in(call(module, drawer, 0));
    }
};

// Two faces, linked and then dropped by NCLIP. Linked, each runs from the drawer's loop head through its tests and its
// link into the step, and the step's test branches back to the head, which checks; dropped, each branches from the
// back-face test to the step. After the loop's last test the list's end is a block of its own. Stage T's copy of the
// mesh triangles is the one that the benchmark times; M's drawers stand in V too.
TEST_F(FaceListChecks, ALinkedFaceRunsIntoTheStepAndADroppedOneBranchesThere) {
    // The field faces is only a label for failure messages. The strings linked and dropped hold
    // the complete lists of checks in order, so an extra, missing or moved check fails the
    // comparison.
    struct Copy {
        const char *module, *faces;
        u32 drawer;
        const char *linked, *dropped;
    };
    // In the first row a linked face makes eight checks, from 801157F4 to 80115A10, and none at
    // the step. The second face begins at 80115804, where the step branches back, and repeats the
    // other seven. With the end block 80115A5C and the return, that makes 18. A dropped face makes
    // three checks, the last at the step itself, 80115A48, so its list has 2 * 3 + 2 = 8. In the
    // faded drawers both faces begin at the same address, since the branch goes back to where the
    // first face entered.
    for (const Copy& copy : {
             Copy{"stage-h-01", "triangles", 0x801157CC,
                  "801157F4 8011586C 8011588C 801158D4 80115910 801159C8 80115A00 80115A10 "
                  "80115804 8011586C 8011588C 801158D4 80115910 801159C8 80115A00 80115A10 80115A5C 9000",
                  "801157F4 8011586C 80115A48 80115804 8011586C 80115A48 80115A5C 9000"},
             Copy{"stage-t-01", "triangles", 0x8010BB40,
                  "BB68 BBE0 BC00 BC48 BC84 BD3C BD74 BD84 BB78 BBE0 BC00 BC48 BC84 BD3C BD74 BD84 BDD0 9000",
                  "BB68 BBE0 BDBC BB78 BBE0 BDBC BDD0 9000"},
             Copy{"stage-h-01", "quads", 0x80115A70,
                  "80115A98 80115B10 80115B34 80115B90 80115BE4 80115C34 80115D00 80115D38 80115D48 80115AA8 "
                  "80115B10 80115B34 80115B90 80115BE4 80115C34 80115D00 80115D38 80115D48 80115D90 9000",
                  "80115A98 80115B10 80115D7C 80115AA8 80115B10 80115D7C 80115D90 9000"},
             Copy{"stage-h-01", "scrolling triangles", 0x80114A5C,
                  "80114A94 80114B1C 80114B3C 80114B84 80114BC0 80114BE4 80114BEC 80114CA4 80114CDC 80114CEC "
                  "80114D84 80114E10 80114AB4 80114B1C 80114B3C 80114B84 80114BC0 80114BE4 80114BEC 80114CA4 "
                  "80114CDC 80114CEC 80114D84 80114E10 80114E50 9000",
                  "80114A94 80114B1C 80114E3C 80114AB4 80114B1C 80114E3C 80114E50 9000"},
             Copy{"stage-h-01", "scrolling quads", 0x80114E70,
                  "80114EA8 80114F30 80114F54 80114FB0 80115004 80115054 80115064 8011506C 80115140 80115178 "
                  "80115188 80115250 80115304 80114EC8 80114F30 80114F54 80114FB0 80115004 80115054 80115064 "
                  "8011506C 80115140 80115178 80115188 80115250 80115304 80115344 9000",
                  "80114EA8 80114F30 80115330 80114EC8 80114F30 80115330 80115344 9000"},
             Copy{"stage-j-01", "triangles", 0x8010F97C,
                  "F9B0 FA34 FA54 FA9C FAD8 FAFC FB04 FBBC FBF4 FC04 FC98 FD18 F9CC FA34 FA54 FA9C FAD8 FAFC FB04 "
                  "FBBC FBF4 FC04 FC98 FD18 FD58 9000",
                  "F9B0 FA34 FD44 F9CC FA34 FD44 FD58 9000"},
             Copy{"stage-j-01", "quads", 0x8010FD74,
                  "FDA8 FE2C FE50 FEAC FF00 FF50 FF60 FF68 8011003C 80110074 80110084 80110148 801101F0 FDC4 FE2C "
                  "FE50 FEAC FF00 FF50 FF60 FF68 8011003C 80110074 80110084 80110148 801101F0 80110230 9000",
                  "FDA8 FE2C 8011021C FDC4 FE2C 8011021C 80110230 9000"},
             Copy{"stage-m-01", "triangles", 0x80112A24,
                  "80112A4C 80112AC4 80112AE4 80112B2C 80112B68 80112B88 80112B90 80112C48 80112C80 80112C90 "
                  "80112A5C 80112AC4 80112AE4 80112B2C 80112B68 80112B88 80112B90 80112C48 80112C80 80112C90 "
                  "80112CDC 9000",
                  "80112A4C 80112AC4 80112CC8 80112A5C 80112AC4 80112CC8 80112CDC 9000"},
             Copy{"stage-m-01", "quads", 0x80112CF0,
                  "80112D18 80112D90 80112DB4 80112E10 80112E64 80112EB4 80112EC4 80112ECC 80112FA0 80112FD8 "
                  "80112FE8 80112D28 80112D90 80112DB4 80112E10 80112E64 80112EB4 80112EC4 80112ECC 80112FA0 "
                  "80112FD8 80112FE8 8011303C 9000",
                  "80112D18 80112D90 80113028 80112D28 80112D90 80113028 8011303C 9000"},
             Copy{"stage-v-01", "triangles", 0x80113788,
                  "801137B0 80113828 80113848 80113890 801138CC 801138EC 801138F4 801139AC 801139E4 801139F4 "
                  "801137C0 80113828 80113848 80113890 801138CC 801138EC 801138F4 801139AC 801139E4 801139F4 "
                  "80113A40 9000",
                  "801137B0 80113828 80113A2C 801137C0 80113828 80113A2C 80113A40 9000"},
             Copy{"stage-v-01", "quads", 0x80113A54,
                  "80113A7C 80113AF4 80113B18 80113B74 80113BC8 80113C18 80113C28 80113C30 80113D04 80113D3C "
                  "80113D4C 80113A8C 80113AF4 80113B18 80113B74 80113BC8 80113C18 80113C28 80113C30 80113D04 "
                  "80113D3C 80113D4C 80113DA0 9000",
                  "80113A7C 80113AF4 80113D8C 80113A8C 80113AF4 80113D8C 80113DA0 9000"},
             Copy{"stage-z-01", "triangles", 0x8013484C,
                  "80134874 801348EC 8013490C 80134954 80134990 801349C0 801349C8 801349D0 80134A94 80134A9C "
                  "80134AB8 80134AE8 80134B04 80134B14 80134884 801348EC 8013490C 80134954 80134990 801349C0 "
                  "801349C8 801349D0 80134A94 80134A9C 80134AB8 80134AE8 80134B04 80134B14 80134B60 9000",
                  "80134874 801348EC 80134B4C 80134884 801348EC 80134B4C 80134B60 9000"},
             Copy{"stage-z-01", "quads", 0x80134B74,
                  "80134B9C 80134C14 80134C38 80134C94 80134CE8 80134D38 80134D68 80134D70 80134D78 80134E34 "
                  "80134E3C 80134E58 80134E88 80134EA4 80134EB4 80134BAC 80134C14 80134C38 80134C94 80134CE8 "
                  "80134D38 80134D68 80134D70 80134D78 80134E34 80134E3C 80134E58 80134E88 80134EA4 80134EB4 "
                  "80134F08 9000",
                  "80134B9C 80134C14 80134EF4 80134BAC 80134C14 80134EF4 80134F08 9000"},
             Copy{"stage-i-01", "cued triangles", 0x801163E0,
                  "80116408 80116480 801164A0 801164E8 80116524 801165DC 80116614 80116624 80116418 80116480 "
                  "801164A0 801164E8 80116524 801165DC 80116614 80116624 801166F4 9000",
                  "80116408 80116480 801166E0 80116418 80116480 801166E0 801166F4 9000"},
             Copy{"stage-i-01", "cued quads", 0x80116708,
                  "80116730 801167A8 801167CC 80116828 8011687C 801168CC 80116998 801169D0 801169E0 80116740 "
                  "801167A8 801167CC 80116828 8011687C 801168CC 80116998 801169D0 801169E0 80116AD4 9000",
                  "80116730 801167A8 80116AC0 80116740 801167A8 80116AC0 80116AD4 9000"},
             Copy{"stage-i-01", "faded triangles", 0x80114F1C,
                  "80114F5C 80114FC0 80114FDC 80115020 8011505C 801150C0 801150E8 801150F8 80114F5C 80114FC0 "
                  "80114FDC 80115020 8011505C 801150C0 801150E8 801150F8 801155F4 9000",
                  "80114F5C 80114FC0 801155E4 80114F5C 80114FC0 801155E4 801155F4 9000"},
             Copy{"stage-i-01", "faded quads", 0x8011562C,
                  "80115670 801156D4 801156F0 80115740 80115794 801157E4 80115854 8011587C 8011588C 80115670 "
                  "801156D4 801156F0 80115740 80115794 801157E4 80115854 8011587C 8011588C 80115EE4 9000",
                  "80115670 801156D4 80115ED4 80115670 801156D4 80115ED4 80115EE4 9000"},
             Copy{"stage-r", "triangles", 0x8010A3AC,
                  "A3D4 A44C A46C A4B4 A4F0 A510 A518 A5D0 A5FC A62C A63C A3E4 A44C A46C A4B4 A4F0 A510 A518 A5D0 "
                  "A5FC A62C A63C A688 9000",
                  "A3D4 A44C A674 A3E4 A44C A674 A688 9000"},
             Copy{"stage-r", "quads", 0x8010A69C,
                  "A6C4 A73C A760 A7BC A810 A860 A870 A878 A94C A978 A9A8 A9B8 A6D4 A73C A760 A7BC A810 A860 A870 "
                  "A878 A94C A978 A9A8 A9B8 AA0C 9000",
                  "A6C4 A73C A9F8 A6D4 A73C A9F8 AA0C 9000"},
         }) {
        // The loop goes through many modules with the same two comparisons, so the trace is what
        // tells which drawer a failure belongs to.
        SCOPED_TRACE(std::string(copy.module) + " " + copy.faces);
        // The two runs differ in MAC0 alone among the values set up, so a difference between their
        // lists comes from the back-face test.
        EXPECT_EQ(checks_of(copy.module, copy.drawer, true), copy.linked);
        EXPECT_EQ(checks_of(copy.module, copy.drawer, false), copy.dropped);
    }
}

}  // namespace
