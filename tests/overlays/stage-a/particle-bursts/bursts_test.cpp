/*
 * Runs stage-a routines on a scripted machine and checks the calls they make and the stores they
 * leave. Spawners ask resident_80031220 for a record and fill its halfwords from +0x50 on, either
 * from a table entry or from their arguments. Timed emitters do the same at set frames of a
 * counter, and a drawing routine reads that layout back to draw a burst. In the timed routines
 * byte +4 is the state: 0 sets up and runs on into the first step, 1 runs, 2 and 3 hand the record
 * over, and 4 does nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), spawned = record(2), other = record(3);
constexpr Address resident_80031220 = 0x80031220, resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624,
                  resident_80074590 = 0x80074590, resident_8002B278 = 0x8002B278, resident_800310F4 = 0x800310F4;
// The number in each name is the count of calls, set up included, after which the routine moves on
// to state 2.
constexpr Address timeline_600 = 0x80119C84, timeline_60 = 0x80119EC4, timeline_210 = 0x8011A0F8,
                  timeline_430 = 0x8011A7E8;
// The counter is signed, so a case can start it below zero. The burst's drawing routine reads its
// age from the same halfword.
constexpr Place main_state = self.u8(4), counter = self.s16(0x4E);

/// Field j of entry n holds 100 n + j.
Values entries() {
    Values all;
    // Ten entries of nine halfwords lie 18 bytes apart: i = 35 is field 8 of entry 3 and holds
    // 308. No two halfwords share a value, so a copy from the wrong field shows.
    for (int i = 0; i < 90; ++i) all += {mem.u16(0x80109AA4 + 2 * i), i / 9 * 100 + i % 9};
    return all;
}

// The new record does not keep the entry's order: field 8 comes first at +0x50, fields 0 to 3
// follow, the site's own count sits at +0x5A, and fields 4 to 7 end at +0x62. Entry 4 with count
// 12 gives 408, 400 to 403, 12, then 404 to 407.
Values filled_from(int entry, int count, Record target = spawned) {
    const int n = 100 * entry;
    return {target.u16(0x50), {n + 8, n, n + 1, n + 2, n + 3, count, n + 4, n + 5, n + 6, n + 7}};
}

Call spawn_at(int x, int y, int z) { return {resident_80031220, 2324, halves({x, y, z}), -30}; }

// The parent's place is read from the halfwords at +0x2E, +0x32 and +0x36, hence the zeros between
// 10, 20 and 30. The three values at 0x1F800160 are the ref_position of the case names.
const Values scene{entries(),
                   {self.u32(0x10), parent},
                   {parent.s16(0x2E), {10, 0, 20, 0, 30}},
                   {mem.s16(0x1F800160), {1000, 2000, 3000}}};

TEST(Spawners, FillTheNewRecordIfThereIsOne) {
    // The count 0x10007 is cut to its low halfword, 7. The table of 90 halfwords is copied into
    // the frame from offset 16 even when no record comes: its last value, 908, lands at 16 + 2 ×
    // 89 = 194. An answer of 0 from resident_80031220 means that there is no record to fill.
    play({"stage-a", 0x8011BD98, {9, other, 0x10007}, scene, {resident_80031220, spawned}},
         {
             {"entry 9", {}, {}, {{resident_80031220, 2324, other, -30}}, only(filled_from(9, 7))},
             {"none spawned",
              {},
              {resident_80031220, 0},
              {resident_80031220},
              only({{frame(216).u16(16), 0}, {frame(216).u16(194), 908}})},
         });
    // No table is given here, since the fields come from the arguments and the code: 7 becomes the
    // count at +0x5A, and the low half of 0x10123 goes to +0x52. The second case gives no answer,
    // which reads as 0, so nothing may be stored.
    play({"stage-a", 0x8011C0C0, {10, other, 7, 0x10123}},
         {
             {"still",
              {},
              {resident_80031220, spawned},
              {{resident_80031220, 2324, other, -30}},
              only({spawned.u16(0x50), {2, 0x123, 2047, 3, 6, 7, 63, 31, 63, 256}})},
             {"none spawned", {}, {}, {resident_80031220}, only()},
         });
    // The parent's three halves are packed side by side at self + 0x2C, and that address is what
    // resident_80031220 receives as the place.
    play({"stage-a", 0x8011BF0C, {self}, scene, {resident_80031220, spawned}},
         {{"a record at the parent",
           {},
           {},
           {{resident_80031220, 2324, self + 0x2C, -30}},
           only({{main_state, 1}, {self.s16(0x2C), {10, 20, 30}}})}});
}

TEST(TimedRoutines, ShareTheirLifeCycle) {
    for (const Address start : {timeline_600, timeline_60, timeline_210, timeline_430, 0x8011BFA8u}) {
        SCOPED_TRACE(testing::Message() << std::hex << start);
        // The counter starts at 100, so the 1 or 136 expected after set up proves that it was
        // cleared and then stepped in the same call. The two random answers are stored with 1
        // added: 0x1234 becomes 0x1235. Set up in timeline_430 also replaces the pointer at +0x10
        // with 0, the base of mem, while the others keep their parent.
        play({"stage-a", start, {self}, {counter, 100}},
             {
                 {"set up",
                  {self.u32(0x10), parent},
                  {resident_rand, {0x1234, 0x40}},
                  {resident_rand, resident_rand, etc},
                  {{main_state, 1},
                   {self.s16(0x32), -90},
                   {self.u16(0x48), {0x1235, 0x41, start == timeline_600 ? 5 : 0, start == 0x8011BFA8 ? 136 : 1}},
                   {self.u32(0x10), start == timeline_430 ? mem : parent}}},
                 {"finished, or the end", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
                 {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                 {"idle", {main_state, 4}, {}, {}, only()},
             });
    }
}

TEST(Emitters, KeepToTheirTimelines) {
    struct Timeline {
        Address start;
        u32 frames, spawns, calls_80074590;
    };
    // The pairs of spawns fall on frames 30 and 219 in timeline_600 and on frames 8 and 50 in
    // timeline_60. The leading 1 of timeline_210 is its single spawn at frame 22, and the leading
    // 2 of timeline_430 are frames 189 and 204.
    for (const Timeline& expected :
         {Timeline{timeline_600, 600, 2, 0}, Timeline{timeline_60, 60, 2, 0},
          Timeline{timeline_210, 210, 1 + 16 + 63 + 3, 8}, Timeline{timeline_430, 430, 2 + 33 + 9, 0}}) {
        SCOPED_TRACE(expected.frames);
        Machine machine("stage-a");
        // timeline_600 takes its place through the parent's word +0xD0, so that pointer must be
        // set as well as the parent.
        machine.given({{self.u32(0x10), parent}, {parent.u32(0xD0), other}});
        Timeline seen{};
        // The first call finds state 0 and already counts as frame 1. The cap lies above the
        // longest timeline, so a routine that never leaves state 1 fails the comparison instead of
        // looping forever.
        for (; machine[main_state] < 2 && seen.frames < 1000; ++seen.frames) {
            machine.call(expected.start, self);
            // The count covers the latest call alone, which is why it is summed over the frames.
            seen.spawns += machine.count(resident_80031220);
            seen.calls_80074590 += machine.count(resident_80074590);
        }
        EXPECT_EQ(seen.frames, expected.frames);
        EXPECT_EQ(seen.spawns, expected.spawns);
        EXPECT_EQ(seen.calls_80074590, expected.calls_80074590);
    }
}

// The routine steps the counter before it compares, so frame 30 needs a counter of 29.
Values on_frame(int number) { return {{main_state, 1}, {counter, number - 1}}; }

TEST(Emitters, PlaceAndFillTheirSpawns) {
    const auto emitter = [](Address start) {
        // A second spawn in one call receives other, which keeps its fields apart from those of
        // the first.
        return Scene{
            "stage-a", start, {self}, scene, {{resident_80031220, {spawned, other}}, {resident_rand, {0x201, 0x3FF}}}};
    };
    // These are whole words at +0x2C, +0x30 and +0x34, unlike the parent's halves. The 22 appears
    // in no expected call, because timeline_600 takes x and z from here but uses the fixed height
    // -8712.
    const Values record_at_word_D0{{parent.u32(0xD0), other}, {other.s32(0x2C), {11, 22, 33}}};
    play(emitter(timeline_600),
         {
             {"frame 30", {on_frame(30), record_at_word_D0}, {}, {spawn_at(11, -8712, 33)}, filled_from(1, 16)},
             {"frame 219, none spawned",
              {on_frame(219), record_at_word_D0},
              {resident_80031220, 0},
              {resident_80031220},
              only({counter, 219})},
             {"a negative counter", on_frame(-5), {}, {}, only({counter, -5})},
         });
    play(emitter(timeline_60), {
                                   {"frame 8", on_frame(8), {}, {spawn_at(10, -8562, 30)}, filled_from(4, 12)},
                                   {"frame 50", on_frame(50), {}, {resident_80031220}},
                               });
    // At frame 34 the second spawn is shifted from the parent's place: 20 - 400 = -380 in y and 30
    // - 100 = -70 in z. At frame 172 the place is ref_position shifted to 1000 - 255, 2000 - 800
    // and 3000 + 1023 under the two random answers.
    play(emitter(timeline_210),
         {
             {"the single spawn", on_frame(22), {}, {spawn_at(10, -8712, 30)}, filled_from(1, 64)},
             {"two at once",
              on_frame(34),
              {},
              {spawn_at(10, 20, 30), spawn_at(10, -380, -70)},
              {filled_from(0, 4), filled_from(2, 4, other)}},
             {"on a beat", on_frame(48), {}, {{resident_80074590, 51, -7, 15}, resident_80031220}},
             {"around ref_position",
              on_frame(172),
              {},
              {resident_rand, resident_rand, spawn_at(745, 1200, 4023)},
              filled_from(0, 15)},
         });
    // Here +0x10 holds the record that the emitter creates and keeps, where the other emitters keep their parent.
    constexpr Record kept_record = parent;
    // Spawn 1 reads its place from 0x80109B58, directly behind the entries: 0x80109AA4 + 180. The
    // record made at frame 194 is kept at +0x10, and frame 359 writes state 2 through that
    // pointer. If it is 0, the store must be skipped, so just the counter changes.
    play(
        emitter(timeline_430),
        {
            {"spawn 1", {on_frame(189), {mem.s16(0x80109B58), {1, 2, 3}}}, {}, {spawn_at(1, 2, 3)}, filled_from(3, 64)},
            {"spawn 1 again", on_frame(204), {}, {resident_80031220}},
            {"the kept record",
             on_frame(194),
             {resident_800310F4, other},
             {{resident_800310F4, 2312, -20}},
             {self.u32(0x10), other}},
            {"spawn 2", on_frame(358), {}, {spawn_at(12104, -9696, 8500)}, {filled_from(6, 6), {kept_record.u8(4), 0}}},
            {"the kept record's state 2", on_frame(359), {}, {}, only({{counter, 359}, {kept_record.u8(4), 2}})},
            {"no kept record", {on_frame(359), {self.u32(0x10), 0}}, {}, {}, only({counter, 359})},
            {"spawn 3 around ref_position",
             on_frame(365),
             {},
             {resident_rand, resident_rand, spawn_at(617, 800, 3127)},
             filled_from(0, 15)},
        });
}

/// The entry's fields written into a new record, each with the instruction that stores it: the fields a row apart, then
/// the count and the last field where the site's code puts them.
Values marked_entries(int entry, int count, Record target, Address first, Address count_mark, Address last_mark) {
    const int n = 100 * entry;
    Values all;
    // Fields 4 to 7 move up one halfword to leave +0x5A for the count. The stores lie three
    // instructions apart: with the first at 0x8011A06C, field 7 is stored at 0x8011A06C + 84 =
    // 0x8011A0C0.
    for (int i = 0; i < 8; ++i) {
        all += {target.u16(i < 4 ? 0x52 + 2 * i : 0x54 + 2 * i), n + i, marked(first + 12 * i)};
    }
    return all + Values{{target.u16(0x5A), count, marked(count_mark)}, {target.u16(0x50), n + 8, marked(last_mark)}};
}

TEST(Emitters, MarkTheirStoresWithTheirInstructions) {
    const auto emitter = [](Address start) {
        return Scene{"stage-a", start, {self}, scene, {resident_80031220, {spawned, other}}};
    };
    play(emitter(timeline_60), {{.name = "a spawn",
                                 .given = on_frame(8),
                                 .stores = Values{{counter, 8, marked(0x80119F4C)}}
                                           + marked_entries(4, 12, spawned, 0x8011A06C, 0x8011A0CC, 0x8011A0D4)}});
    // The second record's marks start at 0x8011A5AC, past the first's last one at 0x8011A4A4: each
    // spawn has its own run of storing instructions, not a shared loop.
    play(emitter(timeline_210), {{.name = "two at once",
                                  .given = on_frame(34),
                                  .stores = Values{{counter, 34, marked(0x8011A180)}}
                                            + marked_entries(0, 4, spawned, 0x8011A440, 0x8011A4A0, 0x8011A4A4)
                                            + marked_entries(2, 4, other, 0x8011A5AC, 0x8011A60C, 0x8011A610)}});
}

TEST(TimedHandler, StepsItsCounterByTwoBitsOf0x50) {
    const auto counting = [](int flag_bits, int from) {
        return Values{{main_state, 1}, {self.u16(0x50), flag_bits}, {counter, from}};
    };
    // Bit 0 moves the end from 4096 to 8192, and bit 2 raises the step from 136 to 409. The starts
    // sit on both sides of the end: 3959 + 136 = 4095 runs on, while 3960 + 136 = 4096 moves to
    // state 2. resident_8002B278 is expected just in the runs that go on.
    play({"stage-a", 0x8011BFA8, {self}},
         {
             {"136 a run, below 4096", counting(0, 3959), {}, {{resident_8002B278, self}}, only({counter, 4095})},
             {"ends", counting(2, 3960), {}, {}, only({{counter, 4096}, {main_state, 2}})},
             {"bits 0 and 2: 409 a run, below 8192", counting(5, 7782), {}, {resident_8002B278}, only({counter, 8191})},
             {"bit 0: ends at 8192", counting(1, 8056), {}, {}, only({{counter, 8192}, {main_state, 2}})},
         });
}

TEST(Burst, IsDrawnFromItsSeed) {
    constexpr Place age = self.s16(0x4E);
    constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C;
    constexpr Place drawing_word_84 = mem.s32(0x1F800084), drawing_word_90 = mem.s32(0x1F800090);
    // The far colour and drawing_word_90 start at 1, so an expected 0 proves that a store took
    // place. The halfwords from +0x50 follow the layout that the spawners fill, with a count of 2
    // at +0x5A.
    const Values given{{self.s16(0x2C), {1000, 2000, 3000}},
                       {self.u32(0x48), 0x12345678},
                       {age, 1024},
                       {self.s16(0x50), {0, 300, 255, 20, 6, 2, 63, 31, 127, 128}},
                       {drawing_word_84, 1000},
                       {mem.u32(0x8009D5F8), 77},
                       {gte::far_colour, {1, 1, 1}},
                       {drawing_word_90, 1}};
    // Only x and y are taken from the GTE register; z is read from a halfword in the routine's
    // frame.
    const auto point = [](int x, int y, int z) {
        return Call{resident_800317CC, -80, with({{gte::vxy0, xy(x, y)}, {frame(88).s16(20), z}})};
    };
    // The list at the end keeps sine and cosine out of the expected calls. A result of 0 from
    // resident_800317CC lets a particle be drawn, and 1 skips its resident_80027A4C. The factor
    // 128 at +0x62 works over 256, so 1000 becomes 500. Age 1024 shows frame 3, but frame 1 when
    // bit 0 of +0x50 doubles the lifetime. A count of -1 draws nothing.
    play({"stage-a", 0x8011AD6C, {self}, given, {{math::sin, -1024}, {math::cos, 2048}}, {math::sin, math::cos}},
         {
             {"expanding",
              {},
              {resident_800317CC, {0, 1}},
              {{resident_800329E0, 6},
               point(941, 1967, 3160),
               {resident_80027A4C, 0x8009D5FC + 3 * 16, 77},
               point(943, 1884, 3173)},
              {{drawing_word_84, {500, 500}}, {drawing_word_90, 0}, {gte::far_colour, {0, 0, 0}}}},
             {"still, at half rate",
              {self.u16(0x50), 3},
              {},
              {resident_800329E0,
               point(1021, 2006, 3020),
               {resident_80027A4C, 0x8009D5FC + 16},
               point(1023, 1993, 3023),
               resident_80027A4C},
              {{drawing_word_90, 1024}, {gte::far_colour, {0, 0, 3840}}}},
             {"empty", {self.s16(0x5A), -1}, {}, {resident_800329E0}},
         });
    // Without that list the angles themselves are checked, for one particle. It asks for the sine
    // and cosine of 3794 twice each, then for those of 22336, an angle passed on although it
    // exceeds a full turn of 4096.
    play({"stage-a", 0x8011AD6C, {self}, {given, {self.s16(0x5A), 1}}}, {{"its angles",
                                                                          {},
                                                                          {},
                                                                          {resident_800329E0,
                                                                           {math::cos, 3794},
                                                                           {math::sin, 3794},
                                                                           {math::sin, 3794},
                                                                           {math::cos, 3794},
                                                                           {math::sin, 22336},
                                                                           {math::cos, 22336},
                                                                           resident_800317CC,
                                                                           resident_80027A4C}}});
    // Each particle reads its y, x and z masks, then its base radius, its height offset and its spiral step and mask,
    // and the word 0x1F800084 before its size factor.
    play({"stage-a", 0x8011AD6C, {self}, {given, {self.s16(0x5A), 1}}, {{math::sin, -1024}, {math::cos, 2048}}},
         {{.name = "in the order of its steps",
           .accesses = {etc, load(self.s16(0x5E)), load(self.s16(0x5C)), load(self.s16(0x60)), math::cos, math::sin,
                        math::sin, math::cos, load(self.s16(0x56)), load(self.s16(0x58)), load(self.s16(0x52)),
                        load(self.s16(0x54)), math::sin, math::cos, etc, resident_800317CC, load(drawing_word_84, 1000),
                        load(self.s16(0x62)), etc}}});
}

}  // namespace
}  // namespace test
