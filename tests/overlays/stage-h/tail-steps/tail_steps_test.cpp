/*
 * Plays routines that an actor uses as steps, and two that pass computed or fixed arguments to
 * resident routines. The step routines share the byte at +0x78: 0 starts the work and sets it to
 * 1, 1 carries on until a result of 1 reports the end, and the other values tried do nothing. The
 * effect record that the y step keeps at +0x38 is the one that the ending routine later reads. The
 * target point routine writes a global y, which the y step compares with the actor's.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect = record(1);
constexpr Address publish_target_point = 0x8011A1EC, step_with_effect = 0x8011A27C, end_step_effect = 0x8011A328,
                  set_up_record_range = 0x8011A35C, pass_fixed_address = 0x8011A428;
constexpr Address resident_8006E1C0 = 0x8006E1C0, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590,
                  resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448;
// These fields outlive a call: the step byte and the effect record carry the progress from one
// call to the next.
constexpr Place step_byte = self.u8(0x78), actor_y = self.u16(0x32), effect_record = self.u32(0x38);
constexpr Place target_x = mem.u16(0x800E8042), target_y = mem.u16(0x800E8046), target_z = mem.u16(0x800E804A),
                byte_1EE = mem.u8(0x800E806E), area = mem.u8(0x800BF870);

// ---- the target point ----

const Rows target_rows{
    {"first call starts resident_8006E1C0, even when byte +0x1EE is 3",
     {{self.u16(0x2E), 100}, {actor_y, 0xFFF0}, {self.u16(0x36), 300}, {byte_1EE, 3}},
     {},
     {{resident_8006E1C0, 8, 0x11, 0x22, with({step_byte, 1})}},
     only({{step_byte, 1}, {target_x, 100}, {target_y, 1184}, {target_z, 300}}),  // the y sum wraps in 16 bits
     0,
     {{step_byte, 1}, {target_x, 100}, {target_y, 1184}, {target_z, 300}}},
    {"waits for byte +0x1EE to be 3", {{step_byte, 1}, {byte_1EE, 2}}, {}, {}, only(), 0},
    {"byte +0x1EE is 3", {{step_byte, 1}, {byte_1EE, 3}}, {}, {}, only(), 1},
    {"another flag does nothing", {{step_byte, 2}, {byte_1EE, 3}}, {}, {}, only(), 0},
    {"nor does the last", {{step_byte, 255}, {byte_1EE, 3}}, {}, {}, only(), 0},
};

// The arguments 0x11 and 0x22 are passed on to resident_8006E1C0 after a leading 8. The published
// y is the actor's plus 1200: 0xFFF0 + 1200 is 66720, which wraps to 1184.
TEST(TailSteps, TargetPoint) { play({"stage-h-01", publish_target_point, {self, 0x11, 0x22}}, target_rows); }

// ---- the y steps with their effect ----

TEST(TailSteps, SpawnAndMoveStartsTheAreasEffect) {
    // The area less 10 indexes a table of s16 values, so area 12 picks the third entry, 77. The
    // step byte is already 1 when the effect is requested.
    play({"stage-h-01", step_with_effect, {self}, {{area, 12}, {mem.s16(0x80128F08), {1, 2, 77}}}},
         {{"first call",
           {},
           {resident_8003116C, effect},
           {{resident_8003116C, 77, self + 0x2C, -50, with({step_byte, 1})}},
           only({{step_byte, 1}, {effect_record, effect}}),
           0,
           {{step_byte, 1}, {effect_record, effect}}},
          {"another flag does nothing", {step_byte, 2}, {}, {}, only(), 0}});
}

// Expects a move of 16 in y, wrapped to 16 bits, with the same value copied to the effect's +0x2E.
// The answers and calls are empty because the move needs no resident routine.
Row stepped(const char* name, u16 from, u16 target_value, s32 result) {
    const u16 to = from + 16;
    return {name,   {{actor_y, from}, {target_y, target_value}}, {}, {}, only({{actor_y, to}, {effect.u16(0x2E), to}}),
            result, {{actor_y, to}, {effect.u16(0x2E), to}}};
}

TEST(TailSteps, SpawnAndMoveMovesActorAndEffect) {
    // It ends once the moved y is no more than 240 short of the target point, compared signed.
    play({"stage-h-01", step_with_effect, {self}, {{step_byte, 1}, {effect_record, effect}}},
         {
             stepped("below the end", 100, 357, 0),
             stepped("the move reaches the end", 100, 356, 1),
             stepped("past the end", 200, 356, 1),
             stepped("a height that wraps to negative", 0x7FF8, 0, 0),
             stepped("a target y below 240", 0xFFE0, 100, 1),
             // The end is taken in 32 bits: a target y at the bottom of the range puts it below every height.
             stepped("an end below the 16-bit range", 0, 0x8000, 1),
         });
}

// The 2 must be in the effect's +4 before resident_80074590 is called, as the check made at that
// call requires.
TEST(TailSteps, EndTheEffect) {
    play({"stage-h-01", end_step_effect, {self}, {effect_record, effect}},
         {{"ends the effect",
           {},
           {},
           {{resident_80074590, 55, 22, 0, with({effect.u8(4), 2})}},
           only({effect.u8(4), 2}),
           1}});
}

// ---- the set-ups ----

constexpr Address records = 0x80150000;

/// a0 and a1 as given, and the entry that they pick, which holds {first 5, last 2}.
Row range(const char* name, u32 selector, u32 index, Address entry, s32 kind, s32 base_record_index) {
    // The entry's last counts from the start, not from the base of the records, and is inclusive:
    // with {5, 2} the range spans 2 + 1 = 3 records of 32 bytes.
    const Address start = records + 32 * base_record_index;
    return {name,
            {{a0, selector}, {a1, index}, {mem.u32(0x1F80021C), records}, {mem.u16(entry), {5, 2}}},
            {},
            {{resident_overlay_setup, kind, start, start + 32 * 3, 0}},
            only()};
}

// Selectors 0, 1 and 3 each have their own entry table, kind and base index, which are 0, 456 and
// 951. Entries take 4 bytes and the index is a signed half: 0xFFFF is -1 and picks the entry 4
// bytes before the table. For the highest entry the count is 0xFFFF + 1 = 0x10000, so it must not
// be cut to 16 bits.
TEST(TailSteps, RangeSetUp) {
    play({"stage-h-01", set_up_record_range, {}},
         {
             range("selector 1", 1, 2, 0x80129734 + 8, 31, 456 + 5),
             range("selector 0, a negative index", 0, 0xFFFF, 0x8012971C - 4, 3, 5),
             range("selector 3", 3, 0, 0x8012976C, 10, 951 + 5),
             range("only the low halves count", 0x10001, 0x30002, 0x80129734 + 8, 31, 456 + 5),
             // The entry's halves are unsigned.
             {"the highest entry",
              {{a0, 0}, {a1, 0}, {mem.u32(0x1F80021C), records}, {mem.u16(0x8012971C), {0xFFFF, 0xFFFF}}},
              {},
              {{resident_overlay_setup, 3, records + 32 * 0xFFFF, records + 32 * 0xFFFF + 32 * 0x10000, 0}},
              only()},
             // The entry's first and last, then the base of the records.
             {.name = "the order of its reads",
              .given = {{a0, 1}, {a1, 2}, {mem.u32(0x1F80021C), records}},
              .accesses = {load(mem.u16(0x80129734 + 8)), load(mem.u16(0x80129734 + 10)), load(mem.u32(0x1F80021C)),
                           resident_overlay_setup}},
         });
}

// A usable entry and record base are in memory, so the absent call comes from the selector alone.
// 0xFFFF is tried as a signed -1.
TEST(TailSteps, RangeSetUpOfNoSelector) {
    const Values records_there{{mem.u32(0x1F80021C), records}, {mem.u16(0x80129734), {5, 2}}};
    play({"stage-h-01", set_up_record_range, {}, records_there},
         {
             {"selector 2", {{a0, 2}, {a1, 0}}, {}, {}, only(), 0x80130000},
             {"selector 4", {{a0, 4}, {a1, 0}}, {}, {}, only(), 0x80130000},
             {"a negative selector", {{a0, 0xFFFF}, {a1, 0}}, {}, {}, only(), 0x80130000},
         });
}

// The -3 shows that the half is sign-extended before it is passed on.
TEST(TailSteps, FixedAddress) {
    play({"stage-h-01", pass_fixed_address, {}}, {{"hands on the s16 at 0x800BED82",
                                                   {mem.s16(0x800BED82), -3},
                                                   {},
                                                   {{resident_80075448, 10, 0x80129134, 16, -3}},
                                                   only()}});
}

TEST(TailSteps, TwinsInOtherOverlays) {
    struct Twin {
        const char* modules;
        Address target, y_steps, effects;
    };
    // The two stage-l modules have the same addresses but are loaded and played separately.
    for (const Twin& twin : {Twin{"stage-j-01", 0x80117EC8, 0x80117F58, 0x80126FAC},
                             Twin{"stage-l-01", 0x80117254, 0x801172E4, 0x80125248},
                             Twin{"stage-l-02", 0x80117254, 0x801172E4, 0x80125248},
                             Twin{"stage-v-03", 0x80116FAC, 0x8011703C, 0x80125F8C}}) {
        play({twin.modules, twin.target, {self, 0x11, 0x22}}, target_rows);
        // Area 10 picks entry 0, so one value at the head of each module's own table is enough.
        play({twin.modules, twin.y_steps, {self}, {{area, 10}, {mem.s16(twin.effects), 9}}},
             {{"first call",
               {},
               {resident_8003116C, effect},
               {{resident_8003116C, 9, self + 0x2C, -50}},
               only({{step_byte, 1}, {effect_record, effect}}),
               0}});
    }
}

}  // namespace
}  // namespace test
