/*
 * Runs small object routines of one stage module from chosen addresses and checks the calls they
 * make, the memory they leave and what they return. Each test gives play() a shared starting
 * scene, and a case can lay its own values and call answers over it. The behaviours tested here
 * branch on main_state: 0 sets the object up, 1 is the running state, and the last state tested
 * hands the object to resident_8007A624. AttachPart covers a helper without such states, and
 * ChildObject joins a spawning routine to the behaviour it stores in the child.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

// The byte at self + 8 picks the slot: with 1 there, the new part goes to 0xC0 + 4 * 1 = 0xC4, and
// the byte then moves on to 2.
TEST(AttachPart, SeedsTheNextSlot) {
    // The nines in part1 tell a value that was cleared from one that was left alone. The 255 at
    // self + 9 covers the byte wrap: that byte also goes up by one for each part, so it ends at 0
    // here and at 8 when a case starts it at 7.
    const Values owner = {{object_stack_count, 1},
                          {self.u8(8), {1, 255}},
                          {other.s16(0), {1, 2, 3, 4, 5, 6, 7, 8}},
                          {part1.s16(0), {9, 9, 9, 9, 9, 9, 9}}};
    const Values linked = {{self.u32(0xC4), part1}, {self.u8(8), {2, 0}}, {part1.s16(0x38), {4096, 4096, 4096}}};
    const Calls calls = {resident_8007AAE8, {resident_80051B04, part1, 12, 98}};
    // The third argument says how many values to take from other. They are stored as entries 1, 2,
    // 3, 0 and then 4 to 6, so a count of 4 gives {2, 3, 4, 1, 0, 0, 0}. A count of 9 stops after
    // the seven that the part holds, and -1 copies none but still links the part. A result of 1
    // means that nothing was attached.
    play({"stage-a", 0x801268D8, {self, other, 4, 12, 98}, owner, {resident_8007AAE8, part1}},
         {
             {"four values", {}, {}, calls, only({linked, {part1.s16(0), {2, 3, 4, 1, 0, 0, 0}}, {v1, 2}}), 0},
             {"too many",
              {{a2, 9}, {self.u8(9), 7}},
              {},
              calls,
              only({linked, {part1.s16(0), {2, 3, 4, 1, 5, 6, 7}}, {self.u8(9), 8}, {v1, 2}, {a0, 8}}),
              0},
             {"negative count", {a2, -1}, {}, calls, only({linked, {part1.s16(0), {0, 0, 0, 0, 0, 0, 0}}}), 0},
             // The part is read from its slot before the id from the caller's stack.
             {.name = "reads the part before the id",
              .accesses = {etc,
                           store(part1.s16(0x3C), 4096),
                           load(self.u8(8)),
                           load(self.u32(0xC4)),
                           load(stack.u32(16), 98),
                           {resident_80051B04, part1, 12, 98},
                           etc}},
             {"object_stack_count at 0", {object_stack_count, 0}, {}, {}, only(), 1},
         });
}

// The answer 1 from resident_80051B70 does not stop this set-up, unlike that of ProgressBitObject,
// where the same answer leaves the object unchanged.
TEST(FlagGatedObject, GoesToState3OnItsFlag) {
    // The word 0x1234 is found through self + 0xC0 and part0 + 0x40 and comes back as the first
    // argument of resident_80027144, which is why this scene needs parts.
    const Values due = {parts, {part0.u32(0x40), 0x1234}, {main_state, 1}, {mem.u8(0x800BFA3F), 0x20}};
    const Calls on_flag = {{resident_80077EBC, self}, {resident_80027144, 0x1234, self + 0x2C, 2048, 8}};
    // 0xDF is every bit but 0x20, so the clear case proves that the other bits do not trigger the
    // change. Setting byte_01 and calling resident_800517F8 happen with or without the flag; the
    // case that starts at 0x80122938 enters below them and expects neither.
    play({"stage-a", 0x8012282C, {self}},
         {
             {"set-up",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 36}},
              only({{kind_active_byte, 1}, {main_state, 1}, {heading, 286}, {halves_80, {160, 320, 32, 64}}})},
             {"bit 0x20 clear",
              {{main_state, 1}, {mem.u8(0x800BFA3F), 0xDF}},
              {},
              {resident_80077EBC, {resident_800517F8, self}},
              only({byte_01, 1})},
             {"bit 0x20 set", due, {}, {on_flag, resident_800517F8}, only({{byte_01, 1}, {main_state, 3}})},
             {.name = "the step alone",
              .given = due,
              .calls = on_flag,
              .holds = Values{main_state, 3},
              .start = 0x80122938},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

// State 1 waits, state 2 acts on the byte at main_actor_record + 0x6F, and state 3 ends the
// object. Any value in state 2 other than the tested 22 is covered by one case, which goes back to
// state 1, resets state to 0 and clears flag_29 but not flag_2B.
TEST(ProgressBitObject, SetsItsBitForTheValue22) {
    constexpr Address resident_80040B48 = 0x80040B48;
    constexpr Place bits = mem.u8(0x800BFA3D);
    constexpr Place flag_2B = self.u8(0x2B);
    const Values flags_set = {{flag_29, 1}, {flag_2B, 1}}, flags_clear = {{flag_29, 0}, {flag_2B, 0}};
    const Values value_22 = {
        parts,   {part0.u32(0x40), 0x1234}, {main_state, 2}, {main_actor_record.u8(0x6F), 22}, {x, 10}, {y, 20},
        {z, 30}, {self.s16(0x84), -3}};
    // The -3 at +0x84 raises y from 20 to 21, while x and z pass through unchanged. The halves
    // marked any lie between the coordinates and are not compared.
    const auto offset_point = halves({any, 10, any, 21, any, 30});
    // In state 1 both flags are consumed even when 0x800BF8EA suppresses the call to
    // resident_80040B48. In state 2, bit_index 33 ends up as bit 1, mask 0x02, and is merged into
    // the byte, so 0x80 becomes 0x82. Sub-state 1 then holds the object until 0x800BF809 is 0, and
    // that step moves it to state 3.
    play({"stage-a", 0x80125B10, {self}},
         {
             {"resident_80051B70 answering nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 111}},
              only()},
             {"set-up",
              flags_set,
              {},
              {resident_80051B70},
              only({flags_clear,
                    {kind_active_byte, 1},
                    {main_state, 1},
                    {heading, 3072},
                    {halves_80, {80, 160, 320, 320}}})},
             {"flags set",
              {flags_set, {main_state, 1}},
              {resident_8007778C, 1},
              {{resident_80040B48, 54}, resident_8007778C, {resident_800517F8, self}},
              only(flags_clear)},
             {"0x800BF8EA set",
              {flags_set, {main_state, 1}, {mem.u8(0x800BF8EA), 1}},
              {},
              {resident_8007778C},
              only(flags_clear)},
             {"another value",
              {flags_set, {main_state, 2}, {state, 4}},
              {},
              {resident_8007778C},
              only({{kind_active_byte, 1}, {main_state, 1}, {state, 0}, {flag_29, 0}})},
             {"the value 22",
              {value_22, {bit_index, 33}, {bits, 0x80}},
              {},
              {{0x80040C00, 54},
               {resident_8006E1C0, 8, 0x800BF870},
               {resident_8006CBA8, offset_point},
               {resident_8003116C, 55, offset_point, -32},
               {resident_80027144, 0x1234, offset_point, 1792, 8},
               {resident_80074590, 12, 0, 0},
               {resident_80027144, 0x1234, self + 0x2C, 1792, 8},
               {resident_80074590, 12, 0, 0}},
              only({{sub_state, 1}, {bits, 0x82}})},
             // The offset point reads +0x84 before the y.
             {.name = "reads +0x84 first",
              .given = value_22,
              .accesses = {etc,
                           {resident_8006E1C0, 8},
                           load(x),
                           load(self.s16(0x84)),
                           load(y),
                           load(z),
                           {resident_8006CBA8, offset_point},
                           etc}},
             {"0x800BF809 set", {{main_state, 2}, {sub_state, 1}, {mem.u8(0x800BF809), 1}}, {}, {}, only()},
             {"0x800BF809 clear",
              {{main_state, 2}, {sub_state, 1}},
              {},
              {{resident_8006E1E4, self}},
              only({main_state, 3})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

// The word stored at child + 0x1C, 0x801246F0, is the address at which the second half of this
// test starts, so the two halves have to change together.
TEST(ChildObject, StandsAtItsParentsPoint) {
    constexpr Address call_8007778C_if_variant_passes = 0x8013900C;
    // The child takes x and z from the pair at self + 0x7C, not from the parent's own x and z, but
    // y from the parent's y. The value 5 at self + 0x60 becomes its heading, and the nines on
    // either side show that the neighbouring angles are cleared. The result tells the caller
    // whether a child was made.
    play({"stage-a",
          0x801247C4,
          {self},
          {{byte_03, 2}, {self.u8(0x2A), 3}, {y, 4}, {self.s16(0x60), 5}, {self.s16(0x7C), {6, 7}}}},
         {
             {"spawned",
              {child.s16(0x54), {9, 9, 9}},
              {resident_actor_alloc, child},
              {{resident_actor_alloc, self, 1, 4, 88}},
              only({{child.u32(0x1C), 0x801246F0},
                    {child.u8(3), 2},
                    {child.u8(0x2A), 3},
                    {child.s16(0x2E), {6, 0, 4, 0, 7}},
                    {child.s16(0x54), {0, 5, 0}}}),
              1},
             {"none allocated", {}, {}, {resident_actor_alloc}, only(), 0},
         });
    // In state 1 the answer of 0x8013900C decides whether resident_80051844 is called; neither
    // answer ends the object.
    play({"stage-a", 0x801246F0, {self}},
         {
             {"set-up",
              {},
              {},
              {{resident_80051B70, self, 12, 104}},
              only({{kind_active_byte, 1}, {main_state, 1}, {halves_80, {64, 128, 0, 64}}, {self.s16(0xBA), 2048}})},
             {"test answers 0", {main_state, 1}, {}, {{call_8007778C_if_variant_passes, self}}},
             {"test answers nonzero",
              {main_state, 1},
              {call_8007778C_if_variant_passes, 1},
              {call_8007778C_if_variant_passes, {resident_80051844, self}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

TEST(PerTypeObject, IsSetUpFromItsTypesTables) {
    // The two table addresses are the places read for type 2, so another type_byte would need
    // other addresses. The nines mark the fields that set-up has to clear.
    const Values tables = {{type_byte, 2},
                           {mem.s16(0x80145684), {1, 2, 3, 4}},
                           {mem.u8(0x801456A6), 5},
                           {mem.s16(0x1F8001A0), 700},
                           {self.u8(8), {9, 9, 9, 9}},
                           {self.s16(0x7C), {9, 9}},
                           {trigger_byte, 9}};
    // Bytes 8, 9 and 0x0B are cleared while the byte at 0x0A keeps its 9. The 5 comes from the
    // byte table, and the 0 after it is trigger_byte.
    const Values ready = {{kind_active_byte, 1},      {main_state, 1},
                          {halves_80, {1, 2, 3, 4}},  {self.u8(0x2A), {5, 0}},
                          {self.u8(8), {0, 0, 9, 0}}, {self.s16(0x7C), {0, 0}}};
    // The heading from 0x1F8001A0 is copied when resident_8004766C answers nonzero, and to +0x60
    // as well. The 0x800BF873 case pins a 16-bit wrap: 0x7FFF minus y, which reads as -32768, is
    // 65535 and is passed on as -1. This object is handed over in state 2, not 3.
    play({"stage-a", 0x80124A94, {self}, tables},
         {
             {"answered 0", {}, {}, {{resident_8004766C, self}}, only(ready)},
             {"answered nonzero",
              {},
              {resident_8004766C, 1},
              {resident_8004766C, {0x80049674, self}},
              only({ready, {heading, 700}, {self.s16(0x60), 700}})},
             {"running", {main_state, 1}, {}, {{resident_8007778C, self}}, only()},
             {"0x800BF873 set",
              {{main_state, 1}, {mem.u8(0x800BF873), 1}, {mem.s16(0x1F800162), 0x7FFF}, {y, 0x8000}},
              {},
              {{0x800779D0, self, 0, -1, 0}}},
             {"state 2", {main_state, 2}, {}, {{resident_8007A624, self}}},
         });
}

}  // namespace
}  // namespace test::objects
