/*
 * Checks stage-a handlers that step a record's state at +4, and routines that draw particles,
 * sprites and streaks, all on a scripted machine. The drawing routines work out a place, have it
 * projected and draw it if the projection succeeds; for those that use resident_800317CC, success
 * is a result of 0. Handlers and drawing routines meet in the record's fields, such as the step at
 * +5 and the height -330 at +0x32. The streak field also keeps state between frames: 32 last
 * screen points, the cube's offsets and the packet pointer. Memory that a case does not set reads
 * as zero, so set up cases need not give state 0.
 */
#include <vector>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), grandparent = record(2), packets = record(3), slots = record(4);
constexpr Address resident_8007A624 = 0x8007A624, resident_rand = 0x8009A450, resident_800329E0 = 0x800329E0,
                  resident_800318A0 = 0x800318A0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C,
                  resident_800328BC = 0x800328BC, resident_80083DE0 = 0x80083DE0;
// The word just before this table, at 0x8009D5F8, goes to resident_80027A4C as its second
// argument. The tests put 77 there to recognise it.
constexpr Address resident_frames = 0x8009D5FC;
constexpr Place main_state = self.u8(4), frame_flag = self.u8(1), frame_counter = mem.u16(0x1F80017C),
                drawing_word_84 = mem.s32(0x1F800084), drawing_word_90 = mem.s32(0x1F800090),
                prim_buffer_ptr = mem.u32(0x800BF544), last_point = mem.u32(0x801485E8);

Call placed(int x, int y, int z) { return {resident_800318A0, halves({x, y, z}), 0x800A1CD4, self + 0x48}; }

TEST(Handlers, HandTheirRecordsToResident8007A624InStates2And3) {
    for (const Address start : {0x8011B398, 0x8011B878, 0x8011BB40, 0x8011BCC8}) {
        SCOPED_TRACE(testing::Message() << std::hex << start);
        // 0x8011BB40 hands its record over in state 2 because its level is 0 here; with a level
        // left it stays in that state, as the level test shows. The parent is given for
        // 0x8011BCC8, which follows the pointer at +0x10.
        play({"stage-a", start, {self}, {self.u32(0x10), parent}},
             {
                 {"state 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
                 {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                 {"state 4", {main_state, 4}, {}, {}, only()},
             });
    }
}

// Each of the 32 particles has one word for its last screen point. Both halves receive 0x7FFF, but
// the x half alone marks the point as absent, as the streak field's first seen case shows.
Values no_points() {
    Values all;
    for (int i = 0; i < 32; ++i) all += {mem.u32(0x801485E8 + 4 * i), 0x7FFF7FFF};
    return all;
}

TEST(DriftingRecord, GoesByTwoProgressFlags) {
    const Values byte_flag_set{{main_state, 1}, {frame_flag, 1}, {mem.u8(0x800BF816), 1}};
    // The byte at 0x800BF816 alone clears frame_flag and wipes the points, so a later drawing
    // cannot join a new point to an old one. With bit 0x100 set as well, the points are left as
    // they are. Neither case stores main_state, so the record stays in state 1.
    play({"stage-a", 0x8011B398, {self}},
         {
             {"set up",
              {},
              {},
              {},
              only({no_points(), {main_state, 1}, {frame_flag, 1}, {self.s16(0x2C), {-12, 101, 56}}})},
             {"byte flag set", byte_flag_set, {}, {}, only({no_points(), {frame_flag, 0}}), 0},
             {"bit 0x100 set as well", {byte_flag_set, {mem.u16(0x800BFE56), 0x100}}, {}, {}, only({frame_flag, 0})},
         });
}

// The corner is the place at 0x1F8000D2 plus half the vector at 0x1F800104, less 1024: 100 + 50 -
// 1024 = -874 and 200 - 100 - 1024 = -924. Halving -199 gives -100, rounded down and not toward
// zero. The old corner at +0x2C less the new one, -870 + 874 = 4, is added to the offsets at
// +0x48. This keeps the particles in place in the world while the cube moves.
TEST(StreakField, DrawsFromTheNewPointBackPastTheLast) {
    // The cube's corner is (-874, -924, -774), and only the first particle can be projected.
    const Values given{{mem.s16(0x1F8000D2), {100, 0, 200, 0, 300}},
                       {mem.s16(0x1F800104), {100, -199, -100}},
                       {mem.s32(0x1F80010C), {1, 2, 3}},
                       {self.s16(0x2C), {-870, -920, -770}},
                       {self.u32(0x50), 0x00010000},
                       {mem.u32(0x801450D8), 3},
                       {last_point, xy(13, 18)},
                       {prim_buffer_ptr, packets},
                       {mem.u32(0x800ED8C8), slots},
                       {slots.u32(400), 0x123456}};
    // The first projection yields a screen point and a depth. The next sets the top bit of the
    // GTE's flag register, its error bit, and that answer serves every later particle.
    const auto seen_at = [](int depth) {
        return Answers{gte::rtps, {sets({{gte::sxy2, xy(10, 20)}, {gte::sz3, depth}}), sets({gte::flag, 0x80000000})}};
    };
    // Before this frame's shift of 4 the wrapped cases stand at 1 - 2 = -1 in x, 3 - 4 = -1 in y
    // and 9 + 2039 = 2048 in z, each just outside 0 to 2047. A last point from the cube's other
    // side would stretch the streak across the view, so the point is marked absent and no packet
    // is made.
    const Values lost{no_points(), {prim_buffer_ptr, packets}};
    // Coordinates are upper halves of a number that starts at the seed and is multiplied by the
    // word at 0x801450D8: 1, 3, 9, 27, 81, each plus offset 4. The seed at +0x50 is kept, so the
    // field repeats. A streak ends at new + 2 × (last - new): 10 + 2 × 3 = 16 and 20 - 2 × 2 = 16.
    // Its 20 bytes link to the slot's old entry, the 12 bytes behind link to the streak, and the
    // slot takes packets + 20, so the second packet is reached first.
    play({"stage-a", 0x80116904, {self}, given, {seen_at(400), {0x80084220, sets({behind(a1).s32(), {10, 20, 30}})}}},
         {
             {.name = "a streak",
              .calls = {{0x80084660, 0x1F8000F8, -774, -870},
                        {0x80084220, halves({-874, -924, -774}), 0x1F800014},
                        {0x80084690, 0x1F800000, 2, 3, with({mem.s32(0x1F800014), {11, 22, 33}})},
                        {resident_80083DE0, packets + 20, 0, 1, 21, 0}},
              .holds = {{packets.u32(),
                         {0x04123456, 0x52FFFFFF, xy(10, 20), 0x808080, xy(16, 16), packets.address | 0x02000000}},
                        {slots.u32(400), packets + 20},
                        {prim_buffer_ptr, packets + 32},
                        no_points(),
                        {last_point, xy(10, 20)},
                        {self.s16(0x48), {4, 4, 4}},
                        {self.u32(0x50), 0x00010000}},
              .result = 0x800C0000,
              .commands = {{gte::rtps, with({{gte::vxy0, xy(5, 7)}, {gte::vz0, 13}})},
                           {gte::rtps, with({gte::vxy0, xy(31, 85)})},
                           etc}},
             {.name = "the streak's terms are read before its second point is stored",
              .accesses = {etc, store(packets.u32(12), 0x808080), load(mem.s16(0x801485E8), 13),
                           load(packets.s16(8), 10), load(mem.s16(0x801485EA), 18), load(packets.s16(10), 20),
                           store(packets.u16(16), 16), store(packets.u16(18), 16), etc}},
             {"first seen", {last_point, 0x7FFF}, {}, {etc}, {{last_point, xy(10, 20)}, {prim_buffer_ptr, packets}}},
             {"SZ3 15", {}, seen_at(15), {etc}, lost},
             {"SZ3 16384", {}, seen_at(16384), {etc}, lost},
             {"wrapped in x", {self.s16(0x48), -2}, {}, {etc}, lost},
             {"wrapped in y", {self.s16(0x4A), -4}, {}, {etc}, lost},
             {"wrapped in z", {self.s16(0x4C), 2039}, {}, {etc}, lost},
         });
}

// The saves are spread among the frame's first stores, and the exit stores prim_buffer_ptr and the offsets.
TEST(StreakField, MarksItsSavesAmongTheFramesFirstStores) {
    Machine machine("stage-a");
    machine.given({prim_buffer_ptr, packets});
    machine.call(0x80116904, self);
    std::vector<std::pair<u32, Address>> stores;  // the value and the mark
    for (const ScriptedHost::Write& write : machine.host().writes) {
        // Only the routine's own stores count here; writes that come from the test's side are left
        // out.
        if (write.by_guest) stores.emplace_back(write.value, write.mark);
    }
    // Thirteen marks are compared from the front and four from the back. With at least 17 stores
    // the two ranges stay inside the vector and do not overlap, and the assertion ends the test
    // before any indexing.
    ASSERT_GE(stores.size(), 17u);
    std::vector<Address> marks;
    for (const auto& [value, mark] : stores) marks.push_back(mark);
    EXPECT_EQ(std::vector<Address>(marks.begin(), marks.begin() + 13),
              (std::vector<Address>{0x8011690C, 0x80116918, 0x80116920, 0x8011692C, 0x8011693C, 0x80116948, 0x80116954,
                                    0x8011695C, 0x80116960, 0x80116964, 0x80116968, 0x8011696C, 0x80116970}));
    // The record's address, the count of particles and the mark of an entry without a point, among the saves.
    EXPECT_EQ(stores[3].first, self.address);
    EXPECT_EQ(stores[5].first, 32u);
    EXPECT_EQ(stores[12].first, 0x7FFF7FFFu);
    EXPECT_EQ(std::vector<Address>(marks.end() - 4, marks.end()),
              (std::vector<Address>{0x80116CF4, 0x80116CF8, 0x80116D04, 0x80116D08}));
}

TEST(StepCounter, CountsUpTo36) {
    // Set up clears the old step 9 and counts on in the same call, hence 1 and not 0. At 36 the
    // routine still forms 37 and returns it, but does not store it, so the byte stays at 36. State
    // 4 returns 0 and leaves frame_flag alone.
    play({"stage-a", 0x8011B878, {self}},
         {
             {"set up",
              {self.u8(5), 9},
              {},
              {},
              only({{main_state, {1, 1}}, {frame_flag, 1}, {self.s16(0x32), -330}}),
              1},
             {"last step", {main_state, {1, 35}}, {}, {}, only({{self.u8(5), 36}, {frame_flag, 1}}), 36},
             {"stays", {main_state, {1, 36}}, {}, {}, only({frame_flag, 1}), 37},
             {"state 4", {main_state, 4}, {}, {}, only(), 0},
         });
    // Each store is marked with its own instruction.
    play({"stage-a", 0x8011B878, {self}}, {{.name = "set up marks",
                                            .stores = {{self.s16(0x32), -330, marked(0x8011B8BC)},
                                                       {main_state, 1, marked(0x8011B8C0)},
                                                       {self.u8(5), 0, marked(0x8011B8C4)},
                                                       {frame_flag, 1, marked(0x8011B8D0)},
                                                       {self.u8(5), 1, marked(0x8011B8E4)}}}});
}

TEST(ImageGroups, DrawsSpritesColumnAndParticles) {
    // With 1 in drawing_word_84 the size expected there is the sprite's own factor.
    // drawing_word_90 starts at 9, so the expected 0 proves a store.
    const Values given{{self.s16(0x32), -330}, {drawing_word_84, 1}, {drawing_word_90, 9}, {mem.u32(0x8009D5F8), 77}};
    const Answers still{{math::sin, 0}, {math::cos, 0}};
    const auto sprite_at = [](int index, int size) {
        return Call{resident_800328BC, self, 0x80143C5C + 8 * index,
                    with({{drawing_word_84, {size, size}}, {drawing_word_90, 0}})};
    };
    // The image indices 3, 5 and 0 fit the frame counter modulo 6, raised by one a sprite: 65535
    // gives 3, the undrawn second would be 4, and the fourth wraps to 0. Eight sprites lie along
    // the lines, 40 apart in y, so eight answers of 1 pass over them. Step 36 puts the column
    // before the particles; at step 35 these follow the lines at once. There cosine 4096 and sine
    // -4096 mean 1 and -1, which moves the second particle by +357 in x and -357 in z.
    play({"stage-a", 0x80117920, {self}, given, still, {math::sin, math::cos}},
         {
             {"along the lines",
              {frame_counter, 65535},
              {resident_800317CC, {0, 1, 0, 0, 1}},
              {placed(13258, -10608, 7695),
               {resident_800317CC, -330, with({gte::vxy0, xy(13258, -10608)})},
               sprite_at(3, 4),
               placed(13124, -10568, 7761),
               resident_800317CC,
               placed(13530, -10528, 7560),
               resident_800317CC,
               sprite_at(5, 16),
               resident_800318A0,
               resident_800317CC,
               sprite_at(0, 64),
               etc,
               placed(12319, -10328, 8163),
               etc},
              {gte::dqa, {6, 0}},
              0},
             {"the column",
              {self.u8(5), 36},
              {resident_800317CC, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
              {etc, placed(11714, -8703, 8500), resident_800317CC, sprite_at(0, 2), placed(11714, -8909, 8500), etc,
               placed(11714, -10151, 8500), resident_800317CC, placed(13256, -10458, 7691), etc}},
             {"particles straight after the lines",
              {self.u8(5), 35},
              {{resident_800317CC, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
               {math::cos, {0, 4096, 0}},
               {math::sin, {0, -4096, 0}}},
              {etc,
               placed(12319, -10328, 8163),
               resident_800317CC,
               {resident_800318A0, halves({13256, -10458, 7691}), 0x800A1CD4, self + 0x48, with({a3, 0})},
               resident_800317CC,
               // The particle's offset along z stays in a3 from its sum.
               {resident_800318A0, halves({13149 + 357, -10426 + 483, 7744 - 357}), 0x800A1CD4, self + 0x48,
                with({a3, -357})},
               resident_800317CC,
               {resident_80027A4C, resident_frames + 16 * 7, 77,
                with({{drawing_word_84, {1, 1}}, {drawing_word_90, 0}})},
               {resident_800318A0, halves({13473, any, 7583})},
               etc,
               {resident_800318A0, halves({12290, any, 8172})},
               resident_800317CC}},
         });
}

TEST(FixedPlacement, FollowsItsGrandparentsHeight) {
    const Values family{{self.u32(0x10), parent}, {parent.u32(0x10), grandparent}, {grandparent.s16(0x32), 330}},
        fixed_place{self.s16(0x2C), {9863, -3604, 5884}};
    // The grandparent is reached through two pointers at +0x10, so both must be set before state 0
    // runs; its 330 gives -130 at +0x50. The fixed place is stored again in the run that leaves
    // state 1, but the -90, the word at +0x50 and frame_flag are not. The parent's byte +5 at 4 is
    // what ends state 1.
    play({"stage-a", 0x8011BCC8, {self}, family},
         {
             {"set up",
              {parent.u8(5), 3},
              {},
              {},
              only({fixed_place, {self.s16(0x32), -90}, {main_state, 1}, {frame_flag, 1}, {self.s32(0x50), -130}})},
             {"parent's byte +5 at 4",
              {{main_state, 1}, {parent.u8(5), 4}},
              {},
              {},
              only({fixed_place, {main_state, 2}})},
         });
}

TEST(Spray, DrawsEightyParticles) {
    Machine machine("stage-a");
    machine.given({{self.s32(0x50), 600}, {frame_counter, 8}, {drawing_word_84, 33}, {mem.u32(0x8009D5F8), 77}});
    // Cosine 4096 and sine -2048 mean 1 and -1/2, so the first particle's radius of 234 gives +234
    // in x and -117 in z. The last answer of each list serves the remaining calls: zero sine and
    // cosine leave the other particles at their centres, and the 1 keeps them from being drawn.
    machine.answer({{math::cos, {4096, 0}}, {math::sin, {-2048, 0}}, {resident_800317CC, {0, 1}}})
        .call(0x80119A48, self);
    // The first has frame index 6, radius base 39 and height factor 36: radius 6 × 39, height 6 × (36 + 6).
    EXPECT_THAT(machine, Called({{math::cos, -459},
                                 {math::sin, -459},
                                 {resident_800318A0, halves({9644 + 234, -3456 + 252, 5632 - 117}), 0x800A1CD4,
                                  self + 0x48, with({a3, 252})},
                                 {resident_800317CC, -40, with({gte::vxy0, xy(9878, -3204)})},
                                 {resident_80027A4C, resident_frames + 16 * 6, 77},
                                 etc,
                                 {resident_800318A0, halves({9926, any, 6197})},
                                 resident_800317CC}));
    // The 33 from drawing_word_84 is carried unchanged into the word behind it.
    EXPECT_THAT(machine, Holds({{drawing_word_90, 100}, {drawing_word_84, {33, 33}}, {gte::dqa, {6, 0}}}));
    EXPECT_EQ(machine.count(resident_800317CC), 80u);
    // Of the 80 projected particles only the first, answered with 0, reaches the draw call.
    EXPECT_EQ(machine.count(resident_80027A4C), 1u);
}

TEST(LevelStep, RisesAndFallsWhileBit0OfTheFrameCounterIsSet) {
    constexpr Place level = self.s16(0x4E);
    // The level moves only in runs where bit 0 of the frame counter is set, and rises no further
    // than 8. Set up clears the old 7 and, with the counter at 3, already counts to 1 in the same
    // run. In state 2 the level falls by the same rule. frame_flag is set in these runs even when
    // the level does not move.
    play({"stage-a", 0x8011BB40, {self}, {{frame_counter, 3}, {level, 7}}},
         {
             {"set up", {}, {}, {}, only({{main_state, 1}, {level, 1}, {frame_flag, 1}})},
             {"level rises", {main_state, 1}, {}, {}, only({{level, 8}, {frame_flag, 1}})},
             {"level at 8", {{main_state, 1}, {level, 8}}, {}, {}, only({frame_flag, 1})},
             {"bit 0 of the frame counter clear", {{main_state, 1}, {frame_counter, 2}}, {}, {}, only({frame_flag, 1})},
             {"level falls", {{main_state, 2}, {level, 1}}, {}, {}, only({{level, 0}, {frame_flag, 1}})},
             {"and falls only while it is set", {{main_state, 2}, {frame_counter, 2}}, {}, {}, only({frame_flag, 1})},
         });
}

// Both routines tested with this keep z at offset 20 of their frame, while x and y come from the
// GTE register.
Call projected(int argument, int x, int y, int z) {
    return {resident_800317CC, argument, with({{gte::vxy0, xy(x, y)}, {frame(64).s16(20), z}})};
}

TEST(PathParticles, RunToTheirEndPoint) {
    const Values given{{self.s16(0x2C), {100, 500, 300}},
                       {self.s16(0x4E), {2, 1124, 100, -1748}},
                       {frame_counter, 1},
                       {drawing_word_84, 33},
                       {drawing_word_90, 9},
                       {mem.u32(0x8009D5F8), 77}};
    // The count at +0x4E is 2, and the end point (1124, 100, -1748) follows it. The particles
    // stand at 1/4 and 3/4 of the way: x = 100 + 1024 / 4 = 356 and z = 300 - 2048 / 4 = -212 for
    // the first. Height follows a sine whose angle runs from 1024, its peak, toward 2048, where it
    // is zero. The sine is answered with 1024, a quarter of 4096, so y = 100 + 400 / 4 = 200 for
    // both. A count of 0 stores nothing.
    play({"stage-a",
          0x80119578,
          {self},
          given,
          {{resident_rand, 0x1C0}, {math::sin, 1024}, {resident_800317CC, {1, 0}}}},
         {
             {"two",
              {},
              {},
              {{resident_800329E0, 6, any, 0, 0, with({t0, 0})},
               resident_rand,
               {math::sin, 1024 + 256},
               projected(-10, 356, 200, -212),
               resident_rand,
               {math::sin, 1024 + 768},
               projected(-10, 868, 200, -1236),
               {resident_80027A4C, resident_frames + 8 * 9, 77}},
              only({{drawing_word_84, {33, 33}}, {drawing_word_90, 0}})},
             {"none", {self.s16(0x4E), 0}, {}, {resident_800329E0}, only()},
             {.name = "the frame table's word is read before the scratch words are stored",
              .accesses = {etc, load(drawing_word_84, 33), load(mem.u32(0x8009D5F8), 77), store(drawing_word_90, 0),
                           store(mem.s32(0x1F800088), 33), resident_80027A4C, etc}},
         });
}

TEST(FourParticles, MoveFromAnActorThatHasASize) {
    // This routine has its own frame table at 0x80144200, again with a word just before it that is
    // passed to the draw call.
    const Values given{
        {self.s16(0x2E), {10, 0, 20, 0, 30}}, {drawing_word_84, 1000}, {drawing_word_90, 9}, {mem.u32(0x801441FC), 77}};
    // The size comes from +0x60, or from +0x80 if byte +2 is 16, and works over 256: 1000 × 64 /
    // 256 = 250, and 512 gives 2000. The first particle is drawn with 250 and 1000 in the two size
    // words, the fourth with a quarter of each, 62 and 250. The y offsets 0, 66, 133 and 199 equal
    // 200 × 1365 × i / 4096, rounded down. A record of another kind with 512 at +0x80 and nothing
    // at +0x60 has no size, so the routine returns 0 without a call or store.
    play({"stage-a", 0x8011973C, {self}, given, {resident_800317CC, {0, 1}}},
         {
             {"size 64",
              {self.s16(0x60), 64},
              {resident_800317CC, {0, 1, 1, 0}},
              {{resident_800329E0, 6, any, 0, 0, with({{t0, 0}, {v0, 128}})},
               projected(3, 10, 20, 30),
               {resident_80027A4C, 0x80144200, 77},
               projected(3, 10, 86, 30),
               projected(3, 10, 153, 30),
               projected(3, 10, 219, 30),
               {resident_80027A4C, 0x80144200 + 8 * 15}},
              only({{drawing_word_84, {62, 250}}, {drawing_word_90, 2048}})},
             {"kind 16 sized by +0x80",
              {{self.u8(2), 16}, {self.s16(0x80), 512}, {frame_counter, 1}},
              {},
              {resident_800329E0, resident_800317CC, {resident_80027A4C, 0x80144208}, etc},
              only({{drawing_word_84, {2000, 1000}}, {drawing_word_90, 0}})},
             {"no size", {self.s16(0x80), 512}, {}, {}, only(), 0},
             {.name = "the frame table's word is read before drawing_word_84 is stored",
              .given = {self.s16(0x60), 64},
              .accesses = {etc, load(drawing_word_84, 1000), store(drawing_word_90, 2048),
                           store(mem.s32(0x1F800088), 1000), load(mem.u32(0x801441FC), 77), store(drawing_word_84, 250),
                           resident_80027A4C, etc}},
         });
}

}  // namespace
}  // namespace test
