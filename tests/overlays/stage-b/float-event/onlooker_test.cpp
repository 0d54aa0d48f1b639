/*
 * Plays calls into module stage-b-01 on a test record and checks which calls are made and what
 * changes in memory. The first test enters at 0x80139614, which sets the record up while +4 is 0
 * and runs it once +4 is 1; a running record with +3 clear goes on to 0x8013945C, where the second
 * test enters directly. A case starts from the values its play gives to all cases and replaces
 * those it names itself.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address attach = 0x800519E0, install = 0x80040CDC, motion = 0x80041718, gate = 0x8007778C;
constexpr Address script = 0x80040D68, submit = 0x80077E7C, converse = 0x8013945C;

constexpr Place life = self.u8(4), state = self.u8(5), speech = self.u8(6), trigger = self.u8(0x2B);
constexpr Place status = self.u8(0x70), reply = self.u8(0x7A), event = mem.u8(0x800BF9BB);

const Values freed = {{mem.u8(0x800BF870), 4}, {mem.u16(0x800BFE56), 0x10}};

TEST(Onlooker, SetsUpAndRuns) {
    const Values given = {{mem.u32(0x800ECFD4), 31}, {mem.u32(0x800ECF90), 14}, {self.u8(0x7B), 6}, {trigger, 3}};
    // A list after one place fills that place and the ones that follow, so the last four numbers
    // land at +0x80, +0x82, +0x84 and +0x86. Byte +0x7B is absent because the two kinds differ
    // there: the placed one clears it and passes 0 to motion, while the extra keeps its 6 and
    // passes 6.
    const Values dressed = {
        {life, 1}, {self.u8(0), 9}, {trigger, 0}, {self.u32(0x3C), 14}, {self.s16(0x80), {85, 170, 144, 304}}};
    play({"stage-b-01", 0x80139614, {self}, given},
         {
             {"no parts", freed, {attach, 1}, {{attach, self, 15, 31, 0x8013FE34}}, only()},
             {"placed",
              {},
              {},
              {{attach, self, 15, 31, 0x8013FDBC}, {install, self, 0x80144404, 0x800A3D18}, {motion, self, 0, 0}},
              only({dressed,
                    {self.u32(0x2C), {0x09AE0000, 0xD3BF0000, 0x33E20000}},
                    {self.u8(0x7B), 0},
                    {self.u8(0x2A), 25}})},
             {"an extra", {self.u8(3), 1}, {}, {attach, install, {motion, self, 6, 0}}, only(dressed)},
             {.name = "takes the area bit before the models",
              .accesses = {etc, load(mem.u16(0x800BFE56)), load(mem.u8(0x800BF870)), load(mem.u32(0x800ECFD4)), attach,
                           etc}},
             {.name = "reads its variant before it dresses",
              .accesses = {etc, install, load(self.u8(3)), store(self.u8(0), 9), etc}},
             {"talks", {life, 1}, {}, {{converse, self}}, only({trigger, 0})},
             {"an extra in view", {{life, 1}, {self.u8(3), 1}, {self.u8(1), 1}}, {}, {0x800518FC}, only({trigger, 0})},
         });
}

TEST(Onlooker, SpeaksByTheEventAndThePlayersProgress) {
    const Calls tail = {0x80041098, 0x8004190C}, replies = {submit, {script, self, 0x801421D8}, tail};
    // The event byte counts before the progress byte at 0x800BF8CD: event 3 gives reply 8 although
    // that byte is set. Event 4 with it set gives 11, or 12 once the freed values are there too.
    // Event 128 gives 10 and not 8, so the byte has to be compared unsigned.
    const Values greeted = {{state, 1}, {status, 255}}, progress_done = {{event, 4}, {mem.u8(0x800BF8CD), 255}};
    play({"stage-b-01", converse, {self}, {}, {gate, 1}},
         {
             {"out of view", {event, 5}, {gate, 0}, {gate}, only()},
             {"cued", {event, 5}, {}, {gate, {script, self, 0x801421FC}, tail}, only({{state, {1, 1}}, {status, 2}})},
             {"item given", {{event, 5}, {trigger, 3}, {mem.u8(0x800BFAC3), 1}}, {}, {gate, tail}, only({event, 6})},
             {"spoken to",
              {{trigger, 3}, {speech, 1}},
              {},
              {gate, {0x80042354, 1, 1}, {script, self, 0x801421C8}, tail},
              only({{state, {1, 0}}, {status, 2}})},
             {"speaking", {{state, 1}, {status, 2}}, {}, {submit, tail}, only({self.u8(1), 1})},
             {"before the event",
              {greeted, progress_done, {event, 3}},
              {},
              replies,
              {{reply, 8}, {speech, 1}, {status, 2}}},
             {"after it", {greeted, freed, {event, 128}}, {}, replies, {reply, 10}},
             {"task done", {greeted, progress_done}, {}, replies, {reply, 11}},
             {"freed", {greeted, progress_done, freed}, {}, replies, {reply, 12}},
             {"finished", {greeted, {speech, 1}}, {}, {submit, tail}, {state, 0}},
         });
}

}  // namespace
}  // namespace test
