/*
 * Runs the routines that start a movie from CD and bring its frames to the decoder on a simulated
 * machine, with the calls they make answered by the test. Starting readies the decoder and the
 * stream, then issues the CD commands until they are accepted. For a frame, one routine calls a
 * fetch routine, passes the result on for decoding and gives it back to the stream reader. The
 * work area at env carries the buffer addresses, the buffer index and the frame size between
 * calls. Both waits for a frame are bounded and leave memory unchanged when they give up.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record modes = record(0), file = record(1), header = record(2), env{0x1F800000};
constexpr Address resident_8009C620 = 0x8009C620, resident_8009C8BC = 0x8009C8BC, resident_80089870 = 0x80089870,
                  resident_8008CEB0 = 0x8008CEB0, resident_80089E1C = 0x80089E1C, resident_8008CC30 = 0x8008CC30,
                  resident_8008D030 = 0x8008D030, resident_8009CCE0 = 0x8009CCE0, resident_8008CF40 = 0x8008CF40;
constexpr Place movie_number = modes.u8(0x69);

// The code under test reaches the mode record through the pointer at 0x1F800138, so a case that
// expects a read or write in modes has to supply it.
const Values mode_record{mem.u32(0x1F800138), modes};

/// Each build finds the work area in its own table and starts the CD with its own routine. The stack word of the
/// fifth argument holds another value before, so its 0 shows.
TEST(MovieStream, StartReadiesDecoderAndStreamThenStartsTheCd) {
    // Movie number 1 selects the word at table + 12 + 4, which is filled with this base. The
    // stream call then has to receive base + 0x28000, here 0x80168000.
    constexpr Address base = 0x80140000;
    for (const auto& [module, entry, table, start_read, callback_back] :
         {std::tuple{"stage-k", 0x80112BA0u, 0x8011A6ACu, 0x80112D98u, 0x80112BF4u},
          {"flow-variant", 0x801074BCu, 0x80107718u, 0x801076B0u, 0x80107510u}}) {
        play({module,
              entry,
              {file, 0x801129D4},
              {mode_record, {movie_number, 1}, {mem.u32(table + 12 + 4), base}, {frame(40).u32(16), 0x5EED}},
              {{start_read, 7}}},
             {{.name = module,
               .calls = {{resident_8009C620, 0},
                         {resident_8009C8BC, 0x801129D4, with({ra, callback_back})},
                         {resident_80089870, base + 0x28000, 32},
                         {resident_8008CEB0, 0, 1, 0xFFFFFFFF, 0, 0},
                         {start_read, file}},
               .holds = only(),
               .result = 7}});
    }
}

TEST(MovieStream, CdCommandsRepeatUntilBothAreAccepted) {
    const Call setloc{resident_80089E1C, 2, file, 0};
    Machine machine("stage-k");
    // The first answer 0 repeats the first command. Once that is accepted, the read command
    // answers 0, which sends the routine back to the first command instead of only repeating the
    // read. The last answer given, 1, serves again for the third attempt, and the 5 of the
    // accepted read is returned.
    EXPECT_EQ(machine.answer(resident_80089E1C, {0, 1}).answer(resident_8008CC30, {0, 5}).call(0x80112D98, file), 5);
    EXPECT_THAT(machine, Called({setloc, setloc, {resident_8008CC30, 0x1C0}, setloc, resident_8008CC30}));
}

const Values size{{env.u16(0x24), 320}, {env.u16(0x1C), 320}, {env.u16(0x26), 176}, {env.u16(0x1E), 176}};
Values number(u32 frame) { return {mem.u32(0x1F800250), frame}; }
const Values slice{env.u16(0x32), 176};
// A poll answers 0 when a frame is there, and only then passes out the frame address through a0
// and the header address through a1. An answer of 1 means poll again.
const auto frame_ready = sets({{behind(a0).u32(), 0x80150000}, {behind(a1).u32(), header}}, 0);

TEST(MovieStream, FetchGivesTheFrameItsSizeAndTheEndFrameEndsTheMovie) {
    // The header's frame number is compared with the end frame as an unsigned value: 99 against
    // 100 goes on, 100 writes 7 to the mode record, and so does 0x80000000, which a signed
    // comparison would take for a number below 100. The frame that ends the movie is still
    // returned with its size.
    play({"stage-k",
          0x80112CDC,
          {env, 100},
          {mode_record, {header.u16(0x10), {320, 176}}},
          {resident_8008D030, frame_ready}},
         {
             {.name = "a frame",
              .given = {header.u32(8), 99},
              .calls = {resident_8008D030},
              .result = 0x80150000,
              .stores = {size, number(99), slice}},
             {.name = "the end frame",
              .given = {header.u32(8), 100},
              .result = 0x80150000,
              .stores = {{modes.u16(0x4E), 7}, size, number(100), slice}},
             {.name = "beyond it", .given = {header.u32(8), 0x80000000}, .holds = {modes.u16(0x4E), 7}},
             {.name = "end frame 0 ends on the first",
              .given = {{header.u32(8), 0}, {a1, 0}},
              .holds = {modes.u16(0x4E), 7}},
             // A negative end frame is a very large unsigned one: no frame number reaches it.
             {.name = "negative end frame",
              .given = {{header.u32(8), 0xFFFFFFFE}, {a1, -1}},
              .holds = {{modes.u16(0x4E), 0}, number(0xFFFFFFFE)}},
             {.name = "late",
              .given = {header.u32(8), 5},
              .answers = {resident_8008D030, {1, 1, frame_ready}},
              .calls = {resident_8008D030, resident_8008D030, resident_8008D030},
              .result = 0x80150000},
         });
}

TEST(MovieStream, FetchGivesUpAfterTwoThousandPolls) {
    Machine machine("stage-k");
    // The poll answers 1 throughout, so the routine returns 0 in place of a frame address.
    EXPECT_EQ(machine.answer(resident_8008D030, 1).call(0x80112CDC, env, 100), 0);
    EXPECT_EQ(machine.count(resident_8008D030), 2000u);
    EXPECT_THAT(machine, HoldsOnly({}));
}

/// The frame goes into the buffer that the decoder is not reading, and back to the stream reader.
TEST(MovieStream, NextFrameDecodesIntoTheOtherBuffer) {
    // The word at env + 8 is the index of the buffer in use. It is flipped between 0 and 1, and
    // the flipped index picks the target: from 0, the frame goes to 0x80170000 and 1 is stored.
    const Values buffers{env.u32(0), {0x80160000, 0x80170000}};
    for (const auto& [module, entry, fetch] :
         {std::tuple{"stage-k", 0x80112C40u, 0x80112CDCu}, {"flow-variant", 0x8010755Cu, 0x801075F8u}}) {
        play({module, entry, {env, -3}, buffers, {fetch, 0x80150000}},
             {
                 {.name = "from 0",
                  .calls = {{fetch, env, -3},
                            {resident_8009CCE0, 0x80150000, 0x80170000},
                            {resident_8008CF40, 0x80150000}},
                  .holds = only({env.u32(8), 1}),
                  .result = 0},
                 {.name = "from 1",
                  .given = {env.u32(8), 1},
                  .calls = {fetch, {resident_8009CCE0, 0x80150000, 0x80160000}, resident_8008CF40},
                  .holds = only({env.u32(8), 0}),
                  .result = 0},
                 {.name = "third try",
                  .answers = {fetch, {0, 0, 0x80150000}},
                  .calls = {fetch, fetch, fetch, etc},
                  .result = 0},
             });
    }
}

TEST(MovieStream, NextFrameGivesUpAfterTwoThousandFetches) {
    Machine machine("stage-k");
    // A fetch that returns 0 counts as no frame and is tried again. Since a fetch may itself poll
    // 2000 times, the two limits together allow up to 4,000,000 polls before -1 comes back.
    EXPECT_EQ(s32(machine.answer(0x80112CDC, 0).call(0x80112C40, env, 100)), -1);
    EXPECT_EQ(machine.count(0x80112CDC), 2000u);
    EXPECT_THAT(machine, HoldsOnly({}));
}

}  // namespace
}  // namespace test
