/*
 * Checks an object that idles, turns, hops or walks between fixed points, from its creation to its
 * release. The spawner installs 0x801333F0 as the handler, which sets the object up, then runs one
 * routine per kind each call. Two of those routines share a mover that walks one leg over many
 * calls, keeping its place in sub_state and answering 1 when the leg is finished. A caller must
 * clear sub_state before it starts another leg. The tests share one record layout, so a field such
 * as frame_counter_40 means what the current routine and state make of it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
// The mover takes the record, the target x and z, and flags in a3. resident_80077C40 receives
// table_80142108 with a number that changes with the action, such as 2 for walking and 3 for
// hopping.
constexpr Address mover = 0x80132DE4, resident_rand = 0x8009A450, resident_80074590 = 0x80074590,
                  resident_80077C40 = 0x80077C40, resident_atan2 = 0x80085690, resident_80041438 = 0x80041438,
                  resident_sin = 0x80083E80, resident_cos = 0x80083F50, resident_actor_alloc = 0x80072DDC,
                  resident_800519E0 = 0x800519E0, resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address table_80142108 = 0x80142108;
// Three counters nest here: lifecycle belongs to the handler, state to the kind's routine and
// sub_state to the mover. main_17E is read by the shuttling kinds, where bit 0x200 holds back a
// departure from state 0.
constexpr Place sub_state = self.u8(6), state = self.u8(5), lifecycle = self.u8(4), kind_byte = self.u8(3),
                frame_counter_40 = self.u16(0x40), frame_counter = mem.u16(0x1F80017C), ref_x = mem.s16(0x1F800160),
                ref_z = mem.s16(0x1F800164), main_17E = mem.u16(0x800E7FFE), goal_heading = self.s16(0x60);

// A leg runs through an optional hop, its flight, aiming, turning, walking and a last turn towards
// ref_position. Only that last turn answers 1; the earlier sub-states answer 0.
TEST(PatrollingObjectMover, WalksALegInSixSubStates) {
    // Six code addresses, one for each sub-state from 0 to 5. A sub_state of 6 does nothing and
    // answers 0.
    const Values at{{self.s16(0x2E), 100},
                    {self.s16(0x36), 200},
                    {goal_heading, 1000},
                    {mem.u32(0x80109FDC), {0x80132E3C, 0x80132EA4, 0x80132EE4, 0x80132F30, 0x80132F98, 0x801330CC}}};
    // Bit 0x80 of the flags skips the hop without drawing a random number. In flight y gains speed
    // * 256: -256 adds -65536, one whole unit upwards, and the speed then gains 896. Landing
    // clamps: -12180 + 8 = -12172 has passed -12174, so y is set to -12174. Aiming keeps 12 bits
    // of the angle, 0x1234 becoming 0x234. Setting off stores the cosine and the negated sine
    // shifted right by 4; -4095 rounds down to -256. The final turn leaves sub_state at 5, so
    // resetting it is up to the caller.
    play({"stage-z-01", mover, {self, 300, 50, 0}, at, {{resident_atan2, 0x1234}, {resident_80041438, 1}}},
         {
             {"no hop", {{sub_state, 0}, {a3, 0x80}}, {}, {}, only({sub_state, 2}), 0},
             {"no hop drawn", {sub_state, 0}, {resident_rand, 5}, {resident_rand}, only({sub_state, 2}), 0},
             {"hops",
              {sub_state, 0},
              {resident_rand, 4},
              {resident_rand, {resident_80074590, 138, 0, -20}, {resident_80077C40, self, table_80142108, 3}},
              only({{self.s16(0x4A), -10240}, {self.u16(0x50), 896}, {sub_state, 1}}),
              0},
             {"in the air",
              {{sub_state, 1}, {self.s32(0x30), -20000 << 16}, {self.s16(0x4A), -256}, {self.u16(0x50), 896}},
              {},
              {},
              only({{self.s32(0x30), (-20000 << 16) - 65536}, {self.s16(0x4A), 640}}),
              0},
             {"lands",
              {{sub_state, 1}, {self.s32(0x30), -12180 << 16}, {self.s16(0x4A), 2048}},
              {},
              {},
              {{self.s16(0x32), -12174}, {sub_state, 2}},
              0},
             {"aims",
              {sub_state, 2},
              {},
              {{resident_atan2, 150, 200}, {resident_80077C40, self, table_80142108, 1}},
              only({{goal_heading, 0x234}, {sub_state, 3}}),
              0},
             {.name = "aims from its z, then its x",
              .given = {sub_state, 2},
              .accesses = {etc, load(self.s16(0x36), 200), load(self.s16(0x2E), 100), {resident_atan2, 150, 200}, etc}},
             {"turns", {sub_state, 3}, {resident_80041438, 0}, {{resident_80041438, self, 1000, 256}}, only(), 0},
             {"sets off",
              {sub_state, 3},
              {{resident_sin, 4095}, {resident_cos, -4095}},
              {resident_80041438,
               {resident_80077C40, self, table_80142108, 2},
               {resident_cos, 1000},
               {resident_sin, 1000}},
              only({{self.s16(0x48), -256}, {self.s16(0x4C), -256}, {self.s16(0x44), 6144}, {sub_state, 4}}),
              0},
             {"faces ref_position",
              {sub_state, 5},
              {},
              {resident_80041438, {resident_80077C40, self, table_80142108, 0}},
              only(),
              1},
             {"still turning", {sub_state, 5}, {resident_80041438, 0}, {resident_80041438}, only(), 0},
             {"past the sub-states", {sub_state, 6}, {}, {}, only(), 0},
         });
    // The speed times each step goes straight into the 16.16 position: 6144 * 256 is 24 whole
    // units of x, and 6144 * -128 is -12 units of z. The threshold rows below rely on these two
    // distances.
    const Values walking{
        {sub_state, 4}, {self.s16(0x44), 6144}, {self.s16(0x48), 256}, {self.s16(0x4C), -128}, {ref_x, 10},
        {ref_z, 20},    {frame_counter, 1}};
    // Builds a row that checks one side of the arrival threshold. Arriving puts both coordinates
    // exactly on the target 300, 50, even the one that the flags leave out of the test.
    const auto walk = [&](int flags, int x, int z, bool arrives) {
        return Row{.name = "walks",
                   .given = Values{{a3, flags}, {self.s16(0x2E), x}, {self.s16(0x36), z}},
                   .holds = arrives ? Values{{self.s16(0x2E), 300}, {self.s16(0x36), 50}, {sub_state, 5}}
                                    : Values{{sub_state, 4}},
                   .result = 0};
    };
    // The low two flag bits pick the axis and side that count as arrival, tested after the step.
    // Flag 0 wants x of at least 300, so 275 + 24 = 299 walks on and 276 arrives. Flag 1 wants x
    // of at most 300, flag 2 z of at least 50, and flag 3 z of at most 50: 63 - 12 = 51 walks on
    // and 62 arrives. The other axis is ignored, as the 999 shows. On arrival the object aims from
    // the target point, not from where it overshot, hence 50 - 20 and 10 - 300.
    play({"stage-z-01", mover, {self, 300, 50}, at + walking},
         {
             {"a walking frame",
              {{a3, 0}, {frame_counter, 8}},
              {},
              {{resident_80074590, 137, 0, -20}},
              only({{self.s32(0x2C), (100 << 16) + 24 * 65536}, {self.s32(0x34), (200 << 16) - 12 * 65536}}),
              0},
             {.name = "reads each axis's step per unit of speed before the speed",
              .given = {a3, 0},
              .accesses = {etc, load(frame_counter), load(self.s16(0x48)), load(self.s16(0x44)), load(self.s32(0x2C)),
                           store(self.s32(0x2C)), load(self.s16(0x4C)), load(self.s16(0x44)), load(self.s32(0x34)),
                           store(self.s32(0x34)), etc}},
             walk(0, 275, 0, false),
             walk(0, 276, 0, true),
             walk(1, 277, 0, false),
             walk(1, 276, 999, true),
             walk(2, 0, 61, false),
             walk(2, 999, 62, true),
             walk(3, 0, 63, false),
             walk(3, 0, 62, true),
             {"arrives",
              {{a3, 0}, {self.s16(0x2E), 290}},
              {{resident_atan2, 0x1800}},
              {{resident_80077C40, self, table_80142108, 1}, {resident_atan2, 50 - 20, 10 - 300}},
              {{goal_heading, 0x800}, {sub_state, 5}},
              0},
             {.name = "faces ref_position from the z halves, then the x halves",
              .given = {{a3, 0}, {self.s16(0x2E), 290}},
              .accesses = {etc, load(self.s16(0x36)), load(ref_z), load(ref_x), load(self.s16(0x2E)), resident_atan2,
                           etc}},
         });
}

TEST(PatrollingObjectMover, LandingAndSettingOffRaiseTheSubStateByOne) {
    // Both raise the sub-state that they find, whichever sub-state the table led from.
    const Values table{{mem.u32(0x80109FDC), {0x80132EA4, 0x80132F30}}};
    // The shortened table puts the flight at sub-state 0 and the turn at 1. Landing must then give
    // 1 and setting off 2, where fixed numbers would give 2 and 4.
    play({"stage-z-01", mover, {self, 300, 50, 0}, table, {resident_80041438, 1}},
         {{.name = "lands",
           .given = {{sub_state, 0}, {self.s32(0x30), -12180 << 16}, {self.s16(0x4A), 2048}},
           .holds = {{self.s16(0x32), -12174}, {sub_state, 1}},
           .result = 0},
          {.name = "sets off",
           .given = {sub_state, 1},
           .holds = {{self.s16(0x44), 6144}, {sub_state, 2}},
           .result = 0}});
}

// A hop adds its speed to its height, then its acceleration to its speed: the height is read before the speed.
TEST(PatrollingObject, HopsReadTheirHeightBeforeTheirSpeed) {
    // The speed is loaded a second time after the height is stored, and only then gains the
    // acceleration: 2048 + 20 = 2068. The height therefore moves by the old speed.
    const Accesses hop{load(self.s32(0x30)),       load(self.s16(0x4A), 2048), store(self.s32(0x30)),
                       load(self.s16(0x4A), 2048), load(self.s16(0x50), 20),   store(self.s16(0x4A), 2068)};
    // A height of -600 is already past the mover's landing height of -12174, so the mover's row
    // also lands; the closing etc leaves room for those accesses.
    const Values hopping{{self.s32(0x30), -600 << 16}, {self.s16(0x4A), 2048}, {self.s16(0x50), 20}};
    play({"stage-z-01", mover, {self, 300, 50, 0}, {{mem.u32(0x80109FDC), 0x80132EA4}, {sub_state, 0}, hopping}},
         {{.name = "the mover's hop", .accesses = {etc, hop, etc}}});
    play({"stage-z-01", 0x80132BE4, {self}, {{kind_byte, 1}, {state, 3}, hopping}},
         {{.name = "the hop in place", .accesses = {etc, hop, etc}}});
}

TEST(PatrollingObject, IsSpawnedAndSetUp) {
    // Spawning stores the handler, the raw kind 52 and the parent, and adds bit 0x80 to offset
    // 0x28, 1 becoming 0x81. When the allocator answers 0, nothing is written and the 0 is passed
    // on.
    play({"stage-z-01", 0x801335A0, {parent, 52}, {made.u8(0x28), 1}, {resident_actor_alloc, made}},
         {{"spawned",
           {},
           {},
           {{resident_actor_alloc, 0, 3, 3, 16}},
           only({{made.u32(0x1C), 0x801333F0}, {made.u8(3), 52}, {made.u32(0x10), parent}, {made.u8(0x28), 0x81}}),
           made},
          {.name = "the allocator answering 0", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0}});
    // Each kind owns 6 bytes of three coordinates at 0x8013F4B4, so kind 2 starts at + 12. The
    // spawned kind 52 is turned into 2 before the lookup.
    const Values table{{mem.s16(0x8013F4B4 + 12), {7, -8, 9}},
                       {mem.u32(0x800ECFCC), 0x1111},
                       {mem.u32(0x800ECFD8), 0x2222},
                       {kind_byte, 52},
                       {self.u16(0x54), {1, 2, 3}}};
    // These results hold whether or not resident_800519E0 succeeds: position, cleared angles, the
    // reduced kind and lifecycle 1.
    const Values placed{{kind_byte, 2},      {self.s16(0x2E), 7},         {self.s16(0x32), -8},
                        {self.s16(0x36), 9}, {self.u16(0x54), {0, 0, 0}}, {lifecycle, 1}};
    // A nonzero answer from resident_800519E0 only leaves out the store at offset 0x3C; set-up
    // still finishes and is not tried again. The last row pins the lookup to the kind computed in
    // this call, since no second load of kind_byte comes between the store and the table.
    play({"stage-z-01", 0x801333F0, {self}, table},
         {{"set up",
           {},
           {},
           {{resident_800519E0, self, 5, 0x1111, 0x8013BA14}, {resident_80077C40, self, table_80142108, 4}},
           only({placed, {self.u32(0x3C), 0x2222}})},
          {"resident_800519E0 answering nonzero",
           {},
           {resident_800519E0, 1},
           {resident_800519E0, resident_80077C40},
           only(placed)},
          {.name = "places itself by the kind that it stored, without reading it back",
           .accesses = {etc, load(kind_byte), store(kind_byte, 2), load(mem.s16(0x8013F4B4 + 12)), etc}}});
}

// In lifecycle 1 the flag byte decides first: when it is clear, the object moves to lifecycle 3
// without running its kind, and a later call hands it to resident_8007A624.
TEST(PatrollingObject, RunsItsKindWhileByte0x800BF816IsSet) {
    const Place byte_816 = mem.u8(0x800BF816);
    // Expects the kind's own call between resident_8007778C and the two closing calls. An empty
    // kind_call means that only the three shared calls happen, as for kind 5.
    const auto runs = [&](int k, Calls kind_call) {
        return Row{"kind",
                   {kind_byte, k},
                   {},
                   {{resident_8007778C, self}, kind_call, {resident_80076D68, self}, {resident_800518FC, self}},
                   only()};
    };
    // The scene answers 1 for resident_8007778C because a 0 ends the call there, skipping both the
    // kind and the closing calls.
    play({"stage-z-01", 0x801333F0, {self}, {{lifecycle, 1}, {byte_816, 1}}, {resident_8007778C, 1}},
         {
             runs(0, {{0x80132BE4, self}}),
             runs(2, {{0x80132BE4, self}}),
             runs(3, {{0x8013311C, self}}),
             runs(4, {{0x801332B0, self}}),
             runs(5, {}),
             {"resident_8007778C answers 0", {kind_byte, 0}, {resident_8007778C, 0}, {resident_8007778C}, only()},
             {"byte 0x800BF816 clear", {byte_816, 0}, {}, {}, only({lifecycle, 3})},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"release: resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(PatrollingObject, IdlesInPlace) {
    // State 0 draws its next action. A first draw of 1 waits; after a 0, a second draw of 2 turns
    // and 0x10 hops. Further draws set the amounts: 0x25 is a wait of 37, and 0x123 is taken from
    // -8192 to strengthen the hop. A wait ends when its count passes below 0, so a count of 0
    // still takes one call and leaves 0xFFFF. The goal byte is in sixteenths of the angle, 0x10
    // meaning 0x100. Landing uses kind 1's own height, at 6 + 2 = 8 bytes into the table: -510 +
    // 16 has passed -500, so y becomes -500.
    play(
        {"stage-z-01", 0x80132BE4, {self}, {{kind_byte, 1}, {mem.s16(0x8013F4B4 + 8), -500}}},
        {
            {"waits",
             {state, 0},
             {resident_rand, {1, 0x25}},
             {resident_rand, {resident_80077C40, self, table_80142108, 4}, resident_rand},
             only({{frame_counter_40, 37}, {state, 1}})},
            {"turns",
             {state, 0},
             {resident_rand, {0, 2, 0x1AB, 0x45}},
             {resident_rand, resident_rand, {resident_80077C40, self, table_80142108, 4}, resident_rand, resident_rand},
             only({{self.u8(0x46), 0xAB}, {self.u8(0x47), 69}, {state, 2}})},
            {"hops",
             {state, 0},
             {resident_rand, {0, 0x10, 0x123}},
             {resident_rand,
              resident_rand,
              {resident_80074590, 138, 0, -20},
              {resident_80077C40, self, table_80142108, 3},
              resident_rand},
             only({{self.u16(0x50), 896}, {self.s16(0x4A), -8192 - 0x123}, {state, 3}})},
            {"the countdown goes below 0",
             {{state, 1}, {frame_counter_40, 0}},
             {},
             {},
             only({{frame_counter_40, 0xFFFF}, {state, 0}})},
            {"still waiting", {{state, 1}, {frame_counter_40, 5}}, {}, {}, only({frame_counter_40, 4})},
            {"turning",
             {{state, 2}, {self.u8(0x46), 0x10}, {self.u8(0x47), 70}},
             {resident_80041438, 1},
             {{resident_80041438, self, 0x100, 70}},
             only({state, 0})},
            {.name = "turns by its goal, then its step",
             .given = {{state, 2}, {self.u8(0x46), 0x10}, {self.u8(0x47), 70}},
             .accesses =
                 {etc, load(self.u8(0x46), 0x10), load(self.u8(0x47), 70), {resident_80041438, self, 0x100, 70}, etc}},
            {"lands",
             {{state, 3}, {self.s32(0x30), -510 << 16}, {self.s16(0x4A), 4096}},
             {},
             {{resident_80077C40, self, table_80142108, 4}},
             {{self.s16(0x32), -500}, {state, 0}}},
            {"in the air", {{state, 3}, {self.s32(0x30), -600 << 16}}, {}, {}, {state, 3}},
        });
}

// Kind 3 leaves when ref_x enters its band, watches from the far point, and returns once ref_x has
// stayed out long enough.
TEST(PatrollingObject, ShuttlesWhenTheXOfRefPositionEntersABand) {
    const auto leg = [](int x, int z, int flags) { return Call{mover, self, x, z, flags}; };
    // sub_state starts at 9 so that its reset before a leg is visible. While watching, any call
    // with ref_x in the band zeroes the count, so the 90 calls must be consecutive; the one taking
    // 89 to 90 starts the return. State 3 looks at the band before it calls the mover, so a return
    // can be broken off and the first leg begun again. The return's flags, 130, are 0x80 + 2: no
    // hop, and arrival by z reaching at least 18249.
    play({"stage-z-01", 0x8013311C, {self}, {{ref_x, 12000}, {sub_state, 9}}, {mover, 1}},
         {
             {"sets off", {state, 0}, {}, {}, only({{sub_state, 0}, {state, 1}})},
             {"bit 0x200 of main_actor +0x17E set", {{state, 0}, {main_17E, 0x200}}, {}, {}, only()},
             {"out of the band", {{state, 0}, {ref_x, 12251}}, {}, {}, only()},
             {"arrives", {state, 1}, {}, {leg(11213, 17945, 3)}, only({{frame_counter_40, 0}, {state, 2}})},
             {"watches",
              {{state, 2}, {frame_counter_40, 5}},
              {},
              {resident_atan2, resident_80041438},
              only({frame_counter_40, 0})},
             {.name = "watches from the z halves, then the x halves",
              .given = {{state, 2}, {frame_counter_40, 5}},
              .accesses = {etc, load(self.s16(0x36)), load(ref_z), load(ref_x), load(self.s16(0x2E)), resident_atan2,
                           etc}},
             {"counting out of the band",
              {{state, 2}, {frame_counter_40, 5}, {ref_x, 11899}},
              {},
              {resident_atan2, resident_80041438},
              only({frame_counter_40, 6})},
             {"90 frames out of the band",
              {{state, 2}, {frame_counter_40, 89}, {ref_x, 11899}},
              {},
              {resident_atan2, resident_80041438},
              only({{frame_counter_40, 90}, {sub_state, 0}, {state, 3}})},
             {"back in the band", {state, 3}, {}, {}, only({{sub_state, 0}, {state, 1}})},
             {"second leg done", {{state, 3}, {ref_x, 0}}, {}, {leg(11693, 18249, 130)}, only({state, 0})},
         });
    // A departure clears sub_state and raises state by one without calling the mover; the walking
    // starts on the next call.
    const auto band = [](int at_state, int x, bool goes) {
        return Row{"band",
                   {{state, at_state}, {ref_x, x}},
                   {},
                   {},
                   goes ? only({{sub_state, 0}, {state, at_state + 1}}) : only()};
    };
    // Kind 4 has a band for each end, with both limits inside: 12300 to 12600 in state 0 and 11820
    // to 12100 in state 2. Unlike kind 3 it keeps no count while it waits. A mover answer of 0
    // leaves the state alone, so the same leg is asked for again on the next call.
    play({"stage-z-01", 0x801332B0, {self}, {sub_state, 9}, {mover, 1}},
         {
             band(0, 12299, false),
             band(0, 12300, true),
             band(0, 12600, true),
             band(0, 12601, false),
             band(2, 11819, false),
             band(2, 11820, true),
             band(2, 12100, true),
             band(2, 12101, false),
             {"bit 0x200 of main_actor +0x17E set", {{state, 0}, {ref_x, 12400}, {main_17E, 0x200}}, {}, {}, only()},
             {"goes", {state, 1}, {}, {leg(12317, 18905, 1)}, only({state, 2})},
             {"on the way", {state, 1}, {mover, 0}, {leg(12317, 18905, 1)}, only()},
             {"returns", {state, 3}, {}, {leg(12744, 18127, 0)}, only({state, 0})},
         });
}

}  // namespace
}  // namespace test
