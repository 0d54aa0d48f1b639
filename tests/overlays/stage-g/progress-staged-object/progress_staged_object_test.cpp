/*
 * Plays an object staged by progress bytes outside its record. Set-up reads the selector, and for
 * 0 the counter too, to pick a variant, a table and in one case a starting state. Later runs call
 * the handler for the current state: wait for flag 3, wait for condition 255, end a sequence, or
 * go through nine steps that push the main actor and make two partners. Ending a sequence as
 * variant 3 leads into the nine steps, and these finish by going to state 2. The driver and the
 * handlers are played separately.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// shifted is the record that the pointer at 0x1F800214 names in the nine-step tests; main_actor
// has a fixed address, so its heading at +0x56 lies at 0x800E7ED6.
constexpr Record self = record(0), first = record(1), second = record(2), shifted = record(3), main_actor{0x800E7E80};
constexpr Address set_table = 0x80040CDC, resident_80041718 = 0x80041718, resident_8006FDE8 = 0x8006FDE8,
                  resident_8006FB0C = 0x8006FB0C, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  start = 0x80040D68, resident_80041768 = 0x80041768, resident_8006CBA8 = 0x8006CBA8,
                  atan2 = 0x80085690, cos = 0x80083F50, sin = 0x80083E80, resident_8006E1E4 = 0x8006E1E4,
                  wander = 0x8011CE8C, make_partners = 0x8011F028;
constexpr Address classes = 0x80139240;
// state 0 to 3 pick a handler and sub counts the steps inside it. In the ending handler condition
// 255 finishes, 0 advances a step and 7 shows that other values wait; where the nine steps read it
// they want 0, but the last wants 255.
constexpr Place life = self.u8(4), state = self.u8(5), sub = self.u8(6), flag = self.u8(0x2B), variant = self.u8(0x5E),
                marker = self.u8(0x70), condition = self.u8(0x71), countdown = self.u16(0x40);
// partner is a 32-bit pointer word that set-up fills and the ending handler reads to turn that
// record; 0x8011F028 later puts its second partner there. It is 0 when set-up could make none.
constexpr Place selector = mem.u8(0x800BF8FD), counter = mem.u8(0x800BFA04), selector_1_byte = mem.u8(0x800BFB00),
                partner = mem.u32(0x800BF844), shifted_ptr = mem.u32(0x1F800214);

const Values wandering_entry = {{mem.u8(0x8012AF14), 0x12}, {mem.u8(0x8012AF16), 5}};
// Variant 2 keeps the address of its entry in +0x14, the word that 0x8011F028 fills with the first
// partner, so what it points to depends on the stage reached. Bytes +0 and +2 of the entry are
// copied to +0x5F and +0x7B.
const Values wandering_fields = {{self.u32(0x14), 0x8012AF14}, {self.u8(0x5F), 0x12}, {self.u8(0x7B), 5}};

TEST(ProgressStagedObject, SetsUpByTheSelector) {
    // variant starts at 9, a value no branch stores, so the last row shows selector 7 leaving it
    // alone while life still moves to 1. For selector 1 the with(...) entries pin the order:
    // variant is stored before resident_80041718 runs. When resident_8006FDE8 answers 0, the stale
    // partner 0x80100000 is replaced by 0 and no partner fields are written.
    play({"stage-g-01", 0x8011E7C8, {self}, {{life, 0}, {variant, 9}}},
         {
             {"the counter started: it goes to the nine-step sequence",
              {{selector, 0}, {counter, 1}},
              {},
              {{set_table, self, classes, 0x8012AF40}, {resident_80041718, self, 0, 0}},
              only({{self.s16(0x2E), 3258},
                    {self.s16(0x36), 5000},
                    {self.u16(0x56), 3072},
                    {variant, 255},
                    {state, 3},
                    {life, 1}})},
             {"not yet: it makes a partner and turns it with itself",
              {selector, 0},
              {resident_8006FDE8, first},
              {{set_table, self, classes, 0x8012B0C8}, {resident_80041718, self, 17, 0}, {resident_8006FDE8, self, 1}},
              only({{self.u16(0x56), 2048},
                    {partner, first},
                    {first.u8(0x5E), 2},
                    {first.u16(0x60), 64},
                    {first.u16(0x62), 32},
                    {first.u16(0x56), 2048},
                    {variant, 3},
                    {life, 1}})},
             {"no partner made: the word is cleared and the variant still set",
              {{selector, 0}, {partner, 0x80100000}},
              {resident_8006FDE8, 0},
              {{set_table, self, classes, 0x8012B0C8}, {resident_80041718, self, 17, 0}, {resident_8006FDE8, self, 1}},
              only({{self.u16(0x56), 2048}, {partner, 0}, {variant, 3}, {life, 1}})},
             {"selector 1 with the byte set",
              {{selector, 1}, {selector_1_byte, 1}},
              {},
              {{set_table, self, classes, 0x8012B0C8}, {resident_80041718, self, 19, 0, with({variant, 1})}},
              only({{variant, 1}, {life, 1}})},
             {"selector 1 with the byte clear",
              {selector, 1},
              {},
              {{set_table, self, classes, 0x8012B130}, {resident_80041718, self, 19, 0, with({variant, 0})}},
              only({{variant, 0}, {life, 1}})},
             {"wandering",
              {{selector, 255}, wandering_entry},
              {},
              {{set_table, self, classes, 0x8012B100}, {resident_80041718, self, 0, 0}},
              only({wandering_fields, {variant, 2}, {life, 1}})},
             {"another selector only moves on", {selector, 7}, {}, {}, only({life, 1})},
         });
}

TEST(ProgressStagedObject, RunsTheStateHandlerBetweenItsPerFrameCalls) {
    // The expected handler calls are spliced in between resident_8004190C and resident_800518FC.
    // Byte +1 must be 1 before the first call, and flag ends at 0, so a value of 3 is seen by one
    // run only.
    const auto row = [](const char* name, u32 which, Calls handler) {
        return Row{name,
                   {{state, which}, {flag, 3}},
                   {},
                   {{resident_80077E7C, self, with({self.u8(1), 1})},
                    resident_80041098,
                    resident_8004190C,
                    handler,
                    {resident_800518FC, self}},
                   only({{self.u8(1), 1}, {flag, 0}})};
    };
    const Address handlers[] = {0x8011EF70, 0x8011EFC8, 0x8011EAD4, 0x8011ECC8};
    // The handlers answer 0 without running, which keeps the driver apart from their effects. At
    // variant 255 byte +1 is not raised, and with it at 0 neither resident_80077E7C nor
    // resident_800518FC is called. Release leaves flag at 3, since clearing it belongs to the
    // running path.
    play({"stage-g-01",
          0x8011E7C8,
          {self},
          {{life, 1}, {variant, 2}},
          {{handlers[0], 0}, {handlers[1], 0}, {handlers[2], 0}, {handlers[3], 0}}},
         {
             row("waiting for the flag", 0, {{handlers[0], self}}),
             row("state 1", 1, {{handlers[1], self}}),
             row("ending a sequence", 2, {{handlers[2], self}}),
             row("the nine-step sequence", 3, {{handlers[3], self}}),
             row("no handler above", 5, {}),
             {"variant 255 leaves its run gate as it was",
              {{variant, 255}, {self.u8(1), 0}, {flag, 3}, {state, 5}},
              {},
              {resident_80041098, resident_8004190C},
              only({flag, 0})},
             {"ending lets it go, the flag kept", {{life, 3}, {flag, 3}}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {life, 2}, {}, {}, only()},
         });
}

TEST(ProgressStagedObject, WaitsForTheFlagThenForTheConditionByte) {
    // flag 3 takes precedence: variant 2 wanders at flag 1, but at 3 it makes no call and goes to
    // state 1.
    play({"stage-g-01", 0x8011EF70, {self}},
         {
             {"the flag", {{flag, 3}, {variant, 2}}, {}, {}, only({{self.u8(0), 2}, {marker, 1}, {state, 1}})},
             {"variant 2 wanders", {{flag, 1}, {variant, 2}}, {}, {{wander, self}}, only()},
             {"the others stand", {{flag, 1}, {variant, 3}}, {}, {}, only()},
         });
    // Tables are picked by variant as 4-byte words from 0x8012B370, so variant 2 reads 0x8012B378
    // and starts 0x80100020.
    play({"stage-g-01", 0x8011EFC8, {self}, {{mem.u32(0x8012B370), {0x80100000, 0x80100010, 0x80100020}}}},
         {
             {"waits", {condition, 0}, {}, {}, only()},
             {.name = "the variant's table, then the state, the sub-state and the marker in this order",
              .given = {{condition, 255}, {variant, 2}, {sub, 4}},
              .calls = {{start, self, 0x80100020}},
              .stores = {{state, 2}, {sub, 0}, {marker, 1}}},
         });
}

TEST(ProgressStagedObject, EndsASequenceByVariant) {
    // These points give atan2 its arguments: 50 - 20 = 30 on z and 300 - 100 = 200 on x. The
    // answer is cut to 12 bits before it becomes a heading, so 0x1234 is stored as 0x234 and
    // 0xFFFF as 0xFFF.
    const Values turned = {
        {mem.s16(0x1F800160), 100}, {mem.s16(0x1F800164), 50}, {self.s16(0x2E), 300}, {self.s16(0x36), 20}};
    // sub is advanced before the step is acted on, so the row that starts at 2 performs step 3.
    // Condition gates that advance, not the turning: at 7, step 4 still turns the main actor. At
    // 255 byte 0 becomes 1 and sub 0 for the variants shown, but variant 3 goes to state 3 instead
    // of 0. It also raises the counter before set_table is called, and as a byte 255 goes to 0.
    play({"stage-g-01", 0x8011EAD4, {self}, {{state, 2}, {sub, 5}}},
         {
             {"variant 0",
              {{condition, 255}},
              {},
              {{start, self, 0x8012B130}},
              only({{self.u8(0), 1}, {state, 0}, {sub, 0}})},
             {"variant 1 becomes variant 2",
              {{condition, 255}, {variant, 1}, wandering_entry},
              {},
              {{resident_80041768, self, 0, 8, with({variant, 2})}, {start, self, 0x8012B100}},
              only({{self.u8(0), 1}, {variant, 2}, wandering_fields, {state, 0}, {sub, 0}})},
             {"partnered moves the counter on, wrapping, and takes variant 255",
              {{condition, 255}, {variant, 3}, {counter, 255}, {sub, 1}},
              {},
              {{set_table, self, classes, 0x8012AF40, with({counter, 0})}, {resident_80041718, self, 0, 0}},
              only({{self.u8(0), 1}, {variant, 255}, {counter, 0}, {state, 3}, {sub, 0}})},
             {"other variants only go back",
              {{condition, 255}, {variant, 255}},
              {},
              {},
              only({{self.u8(0), 1}, {state, 0}, {sub, 0}})},
             {"a clear condition byte counts the steps",
              {{condition, 0}, {variant, 0}},
              {},
              {},
              only({{marker, 1}, {sub, 6}})},
             {"any other value waits", {{condition, 7}, {variant, 0}}, {}, {}, only()},
             {"partnered, step 1 turns the partner",
              {{condition, 0}, {variant, 3}, {sub, 0}, {partner, first}, {self.u16(0x56), 1234}},
              {},
              {},
              only({{marker, 1}, {sub, 1}, {first.u16(0x56), 1234}})},
             {"partnered, step 3 also calls resident_8006CBA8",
              {{condition, 0}, {variant, 3}, {sub, 2}, turned},
              {atan2, 0x1234},
              {{resident_8006CBA8, self + 0x2C}, {atan2, 30, 200}},
              only({{marker, 1}, {sub, 3}, {mem.u8(0x800E806C), 8}, {main_actor.u16(0x56), 0x234}})},
             {"partnered, step 4 turns the main actor",
              {{condition, 7}, {variant, 3}, {sub, 4}, turned},
              {atan2, 0xFFFF},
              {{resident_8006CBA8, self + 0x2C}, {atan2, 30, 200}},
              only({main_actor.u16(0x56), 0xFFF})},
         });
}

TEST(ProgressStagedObject, RunsTheNineStepSequence) {
    // One word for each sub from 0 to 8; the row with sub 9 lies past them.
    const Values table = {
        {mem.u32(0x80109718),
         {0x8011ED28, 0x8011ED48, 0x8011ED80, 0x8011EDB8, 0x8011EDC4, 0x8011EE20, 0x8011EE2C, 0x8011EE7C, 0x8011EF20}}};
    // On these points the record at 0x1F800214 is turned by atan2(700 - 20, 300 - 500), which is
    // atan2(680, -200), and the main actor by atan2(30, 200), in that order.
    const Values placed = {{shifted_ptr, shifted},   {shifted.s16(0x2E), 500}, {shifted.s16(0x36), 700},
                           {self.s16(0x2E), 300},    {self.s16(0x36), 20},     {mem.s16(0x1F800160), 100},
                           {mem.s16(0x1F800164), 50}};
    // The countdown is decremented before it is judged, and as a signed value: 1 becomes 0 and
    // makes the partners, and 0 becomes 0xFFFF, or -1, which tries again after a failure. Step 4
    // rewrites the headings even when a nonzero condition holds it. The push is the step vector
    // shifted right by 9: 4096 gives 8, so 1000 falls to 992, while -100 gives -1 rather than 0,
    // so 1000 rises to 1001. Byte 0 is already 1 when resident_8006E1E4 runs.
    play({"stage-g-01", 0x8011ECC8, {self}, {table, {state, 3}}, {{make_partners, 0}}},
         {
             {"waits for the counter at 3", {{sub, 0}, {counter, 2}}, {}, {}, only()},
             {"then marks and moves on", {{sub, 0}, {counter, 3}}, {}, {}, only({{marker, 1}, {sub, 1}})},
             {"waits for 4", {{sub, 1}, {counter, 3}}, {}, {}, only()},
             {"then sets its byte 0 to 2 and takes variant 0",
              {{sub, 1}, {counter, 4}, {variant, 255}},
              {},
              {},
              only({{self.u8(0), 2}, {marker, 1}, {variant, 0}, {countdown, 17}, {sub, 2}})},
             {"counts down before it makes the partners", {{sub, 2}, {countdown, 17}}, {}, {}, only({countdown, 16})},
             {"makes them at the end of the count",
              {{sub, 2}, {countdown, 1}},
              {make_partners, 1},
              {{make_partners, self}},
              only({{countdown, 0}, {sub, 3}})},
             {"tries again on the next run when that failed",
              {{sub, 2}, {countdown, 0}},
              {make_partners, 0},
              {{make_partners, self}},
              only({countdown, 0xFFFF})},
             {"waits for the condition to clear", {{sub, 3}, {condition, 1}}, {}, {}, only()},
             {"once clear", {{sub, 3}, {condition, 0}}, {}, {}, only({{marker, 1}, {sub, 4}})},
             {"turns the record at 0x1F800214 and the main actor toward it",
              {{sub, 4}, {condition, 0}, placed},
              {atan2, {0x1001, 0x2FFF}},
              {{resident_8006CBA8, self + 0x2C}, {atan2, 680, -200}, {atan2, 30, 200}},
              only({{shifted.u16(0x56), 1}, {main_actor.u16(0x56), 0xFFF}, {marker, 1}, {sub, 5}})},
             {"and waits for the condition to clear",
              {{sub, 4}, {condition, 2}, placed},
              {atan2, 0},
              {resident_8006CBA8, atan2, atan2},
              only({{shifted.u16(0x56), 0}, {main_actor.u16(0x56), 0}})},
             {"the sixth word leads to the second wait", {{sub, 5}, {condition, 3}}, {}, {resident_8006CBA8}, only()},
             {"past it once clear", {{sub, 5}, {condition, 0}}, {}, {resident_8006CBA8}, only({{marker, 1}, {sub, 6}})},
             {"sets up the push from the main actor's heading",
              {{sub, 6}, {main_actor.s16(0x56), 1024}},
              {{cos, 4096}, {sin, 100}},
              {{resident_8006CBA8, self + 0x2C}, {cos, 1024}, {sin, 1024}},
              only({{countdown, 20}, {self.s16(0x48), 4096}, {self.s16(0x4C), -100}, {sub, 7}})},
             {"waits before it sets up the push", {{sub, 6}, {condition, 255}}, {}, {resident_8006CBA8}, only()},
             {.name = "pushes by the step vector, the shift rounding down",
              .given = {{sub, 7},
                        {countdown, 20},
                        {shifted_ptr, shifted},
                        {self.s16(0x48), 4096},
                        {self.s16(0x4C), -100},
                        {shifted.s16(0x4E), 10},
                        {shifted.s16(0x52), 10},
                        {main_actor.s16(0x2E), 1000},
                        {main_actor.s16(0x36), 1000}},
              .calls = {{resident_8006CBA8, self + 0x2C}},
              .stores = {{shifted.s16(0x52), 11},
                         {main_actor.s16(0x36), 1001},
                         {shifted.s16(0x4E), 2},
                         {main_actor.s16(0x2E), 992},
                         {countdown, 19}}},
             {"and ends it after the last run",
              {{sub, 7}, {countdown, 1}, {shifted_ptr, shifted}, {self.s16(0x4C), 100}},
              {},
              {resident_8006CBA8},
              only({{countdown, 0}, {marker, 1}, {sub, 8}})},
             {"waits for the condition byte to reach 255", {{sub, 8}, {condition, 0}}, {}, {resident_8006CBA8}, only()},
             {"then calls resident_8006E1E4 and goes to state 2",
              {{sub, 8}, {condition, 255}, {counter, 4}},
              {},
              {resident_8006CBA8, {resident_8006E1E4, with({self.u8(0), 1})}},
              only({{self.u8(0), 1}, {counter, 5}, {state, 2}, {sub, 0}})},
             {"nothing past the last step but resident_8006CBA8",
              {sub, 9},
              {},
              {{resident_8006CBA8, self + 0x2C}},
              only()},
         });
    // sub 1 reads the second word of the table, and control goes where it points with no write or
    // call made first.
    play({"stage-g-01", 0x8011ECC8, {self}, {{mem.u32(0x80109718), {0x8011ED28, 0x80123456}}, {state, 3}}},
         {{.name = "a word of the table that leads nowhere here leaves to the host",
           .given = {sub, 1},
           .calls = {},
           .holds = only(),
           .exit = 0x80123456}});
}

TEST(ProgressStagedObject, MakesItsPartners) {
    // On success +0x14 keeps the first partner, while the second goes into the shared partner
    // word.
    const Values at_place = {{self.u32(0x14), first}};
    // A failed first request changes nothing, old pointers included. A failed second request
    // undoes the first: +0x14 and that partner's +0x60 go to 0 and its byte +4 to 3, while the
    // shared partner word keeps its old value. The answer 0 makes the nine-step sequence ask again
    // on its next run, so no half-made pair may remain. The second partner also gets bit 0 set in
    // +0x5F, 0x40 becoming 0x41, where the first keeps 0x40.
    play({"stage-g-01", 0x8011F028, {self}, {{first.u8(0x5F), 0x40}, {second.u8(0x5F), 0x40}}},
         {
             {"both",
              {},
              {{resident_8006FDE8, first}, {resident_8006FB0C, second}},
              {{resident_8006FDE8, self, 2}, {resident_8006FB0C, self, 75}},
              only({at_place,
                    {first.u8(5), 1},
                    {first.s16(0x2E), 3380},
                    {first.s16(0x32), -1953},
                    {first.s16(0x36), 6050},
                    {partner, second},
                    {second.u8(5), 1},
                    {second.s16(0x2E), 3380},
                    {second.s16(0x32), -1953},
                    {second.s16(0x36), 6050},
                    {second.u16(0x54), 1024},
                    {second.u8(0x5F), 0x41}}),
              1},
             {"no first",
              {{self.u32(0x14), 0x80100000}},
              {resident_8006FDE8, 0},
              {{resident_8006FDE8, self, 2}},
              only(),
              0},
             {"no second: the first is given back",
              {{first.u16(0x60), 9}, {partner, 0x80100000}},
              {{resident_8006FDE8, first}, {resident_8006FB0C, 0}},
              {{resident_8006FDE8, self, 2}, {resident_8006FB0C, self, 75}},
              only({{first.u8(5), 1},
                    {first.s16(0x2E), 3380},
                    {first.s16(0x32), -1953},
                    {first.s16(0x36), 6050},
                    {first.u16(0x60), 0},
                    {first.u8(4), 3},
                    {self.u32(0x14), 0}}),
              0},
         });
    // Copies +0x14 into the shared partner word, a zero included, and answers 1 either way, so the
    // result does not tell whether a partner exists.
    play({"stage-g-01", 0x8011F10C, {self}},
         {
             {"publishes the first partner", {self.u32(0x14), first}, {}, {}, only({partner, first}), 1},
             {"or none", {{self.u32(0x14), 0}, {partner, first}}, {}, {}, only({partner, 0}), 1},
         });
}

}  // namespace
}  // namespace test
