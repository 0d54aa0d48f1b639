/*
 * Runs the movie player one step per call and checks the decoder record it shares with its slice
 * callback. The step is kept in the mode record and picks an entry of a step table: steps 0 to 2
 * prepare, 3 starts playback and falls into 4, which is repeated for each frame, and 7 shuts down
 * and answers 1. The same rows are played against two copies of the player, described by Player
 * values. The last tests call the decoder's set-up and the slice callback directly, without the
 * player around them.
 */
#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

constexpr Record mode_record = record(0), movie_env{0x1F800000};
constexpr Address work_area_base = 0x80140000, file_name = 0x80150000;
// frame_done is the hand-over between the two sides: the slice callback sets it when a frame is
// whole, and the frame step waits for it and clears it.
constexpr Place movie_stop_request = mem.u8(0x1F80019D), movie_status = mem.u8(0x1F80019C),
                frame_buffer_index = mem.u8(0x1F800135), resident_800E809C = mem.u16(0x800E809C),
                movie_number = mode_record.u8(0x69), frame_done = movie_env.u32(0x34);
constexpr Address resident_80089E1C = 0x80089E1C, resident_8008B8F0 = 0x8008B8F0, resident_80075A30 = 0x80075A30,
                  resident_8009A730 = 0x8009A730, resident_8009C784 = 0x8009C784, resident_8009C800 = 0x8009C800,
                  resident_80081218 = 0x80081218;
constexpr Address shut_down[] = {0x8001CF00, 0x8009C820, 0x8009C8BC, 0x8008CD40, 0x8008CCE0};

/// Where a copy of the player keeps its step, its tables and its strings.
struct Player {
    const char* module;
    Address entry;
    // The step lies at a different offset of the mode record in the two copies, so each Player
    // carries the place itself.
    Place step;
    Address movie_step_table, movies, set_up, start_stream, fetch_frame, slice_callback;
    // These strings go to resident_8009A730 when the matching failure is met. The tests compare
    // their addresses, not their text.
    Address no_first_frame, no_next_frame, decoder_timed_out;
};

constexpr Player stage_k{"stage-k",  0x80112660, mode_record.u16(0x4E),
                         0x801091E0, 0x8011A6AC, 0x80112AE0,
                         0x80112BA0, 0x80112C40, 0x801129D4,
                         0x80109180, 0x80109198, 0x801091C4};
// The second build reads its stream table, by the stream number, where the stage reads its movie table.
constexpr Player flow_variant{"flow-variant", 0x80106F80, mode_record.u16(0x4A),
                              0x801062C4,     0x80107718, 0x80107400,
                              0x801074BC,     0x8010755C, 0x801072F4,
                              0x80106264,     0x8010627C, 0x801062A8};

/// The step table as the copy's data holds it; the two steps that nothing produces lead nowhere.
Values movie_step_table(const Player& p) {
    // The steps lie at the same distances from the entry in both copies, so one shift moves the
    // whole list.
    const Address moved = p.entry - 0x80112660;
    const Address at[] = {0x801126D0, 0x80112714, 0x80112734, 0x80112784, 0x80112824, 0, 0, 0x80112960};
    Values words;
    // A 0 in the list becomes 0x80010000, an address outside the player, so a run through step 5
    // or 6 visibly ends there.
    for (int i = 0; i != 8; ++i) words += {mem.u32(p.movie_step_table + 4 * i), at[i] ? at[i] + moved : 0x80010000};
    return words;
}

Values scene(const Player& p) {
    // Movie 1 uses the second 12-byte entry: file name, work area and the 900 that fetch_frame is
    // given. In the decoder record, the words at +8 and +0x14 each choose one of the two addresses
    // stored before them. Both are 1 here, so the frame step must use the buffers at +0x12000 and
    // +0x26000 of the work area.
    return {{mem.u32(0x1F800138), mode_record},
            movie_step_table(p),
            {mem.u32(p.movies + 12), {file_name, work_area_base}},
            {mem.s16(p.movies + 12 + 8), 900},
            {movie_env.u32(0),
             {work_area_base, work_area_base + 0x12000, 1, work_area_base + 0x24000, work_area_base + 0x26000, 1}},
            {movie_env.s16(0x2C), {0, 256, 16, 240}}};
}

/// The CD pause is refused once and issued again.
const Calls finish_calls{{shut_down[0], 0},
                         {shut_down[1], 0},
                         {shut_down[2], 0},
                         shut_down[3],
                         shut_down[4],
                         {resident_80089E1C, 9, 0, 0},
                         {resident_80089E1C, 9, 0, 0}};

// Rows start from a planted step value, so each step is checked without running the ones before
// it. resident_80089E1C answers 0 and then 1, so a row that issues a command sees one refusal and
// one repeat.
void plays_its_steps(const Player& p) {
    const Call first_frame{p.fetch_frame, movie_env, 900};
    // 1920 is the slice of 16 x 240 halved. The next frame is fetched before the present one is
    // waited for, which is why a fetch that fails still leaves frame_done cleared and movie_status
    // at 2, and why a frame_done set during the fetch is seen in time.
    const Calls frame_step{{resident_8009C784, work_area_base + 0x12000, 0},
                           {resident_8009C800, work_area_base + 0x26000, 1920},
                           first_frame};
    // A stop request is looked at before the step: even from step 0 the player goes to 7 and
    // finishes in the same call, clearing the request and the status. For the negative slice, -7 x
    // 1 / 2 gives -3, where a shift would give -4. The step is compared as unsigned, since 0x8000
    // taken as signed would lie below 8 and index the table from before its start.
    play(
        {p.module, p.entry, {1}, scene(p), {resident_80089E1C, {0, 1}}},
        {
            {.name = "start: the movie number and double speed, the mode issued until taken",
             .given = {p.step, 0},
             .calls = {{resident_80089E1C, 14, points_to({pointee.u8(0), 0x80}), 0}, {resident_80089E1C, 14, any, 0}},
             .holds = only({{movie_number, 1}, {p.step, 1}}),
             .result = 0,
             .stores = {{movie_number, 1}, {p.step, 1}}},
            {.name = "one pass of waiting", .given = {p.step, 1}, .calls = {}, .holds = only({p.step, 2}), .result = 0},
            {.name = "file search",
             .given = {p.step, 2},
             .calls = {{resident_8008B8F0, frame(72).address + 24, file_name},
                       {resident_80075A30, with({{a0, movie_env}, {a1, mode_record}})}},
             .holds = only({{movie_status, 1}, {p.step, 3}}),
             .result = 0},
            {.name = "playback start runs on into the first frame step",
             .given = {{p.step, 3}, {frame_done, 1}},
             .calls = Calls{{p.set_up, movie_env, 0, 0, 0, 256},
                            {p.start_stream, frame(72).address + 24, p.slice_callback},
                            first_frame}
                      + frame_step,
             .holds = only({{p.step, 4}, {frame_done, 0}, {movie_status, 2}, {resident_800E809C, 1}}),
             .result = 0,
             .stores = {{p.step, 4}, {frame_done, 0}, {movie_status, 2}, {resident_800E809C, 1}}},
            {.name = "no first frame",
             .given = {p.step, 3},
             .answers = {p.fetch_frame, -1},
             .calls = {p.set_up, p.start_stream, first_frame, {resident_8009A730, p.no_first_frame}},
             .holds = only({p.step, 7}),
             .result = 0},
            {.name = "no next frame: the frame in hand is still waited for",
             .given = {{p.step, 4}, {frame_done, 1}},
             .answers = {p.fetch_frame, -1},
             .calls = frame_step + Calls{{resident_8009A730, p.no_next_frame}},
             .holds = only({{p.step, 7}, {frame_done, 0}, {movie_status, 2}, {resident_800E809C, 1}}),
             .result = 0},
            {.name = "the decoder is done by the time the next frame is fetched",
             .given = {p.step, 4},
             .answers = {p.fetch_frame, sets({frame_done, 1}, 0)},
             .calls = frame_step,
             .holds = only({{frame_done, 0}, {movie_status, 2}, {resident_800E809C, 1}}),
             .result = 0},
            {.name = "a slice of negative size is halved toward zero",
             .given = {{p.step, 4}, {frame_done, 1}, {movie_env.s16(0x30), {-7, 1}}},
             .calls = {resident_8009C784, {resident_8009C800, work_area_base + 0x26000, -3}, first_frame}},
            {.name = "the frame step sizes the slice before it picks the buffer",
             .given = {{p.step, 4}, {frame_done, 1}},
             .accesses = {etc, resident_8009C784, load(movie_env.s16(0x30)), load(movie_env.s16(0x32)),
                          load(movie_env.u32(0x14)), load(movie_env.u32(0x10)), resident_8009C800, etc}},
            {.name = "the finish", .given = {p.step, 7}, .calls = finish_calls, .holds = {p.step, 7}, .result = 1},
            {.name = "a stop request finishes at once, though nothing was started",
             .given = {{p.step, 0}, {movie_stop_request, 1}, {movie_status, 2}},
             .calls = finish_calls,
             .holds = only({{p.step, 7}, {movie_stop_request, 0}, {movie_status, 0}}),
             .result = 1},
            {.name = "step 5 leads where the copy's data says", .given = {p.step, 5}, .calls = {}, .exit = 0x80010000},
            {.name = "and so does step 6", .given = {p.step, 6}, .calls = {}, .exit = 0x80010000},
            {.name = "past the last step", .given = {p.step, 8}, .calls = {}, .holds = only(), .result = 0},
            {.name = "unsigned", .given = {p.step, 0x8000}, .calls = {}, .holds = only(), .result = 0},
        });
}

TEST(MoviePlayer, PlaysItsSteps) { plays_its_steps(stage_k); }
TEST(MoviePlayer, SecondBuildKeepsItsStepAt0x4A) { plays_its_steps(flow_variant); }

// No callback runs in this test and frame_done starts at 0, so only the time-out can end the wait.
// The player then does what the last slice would have done: it switches to the other frame area
// and moves the slice back to that area's corner, besides reporting the time-out.
TEST(MoviePlayer, DecoderTimeOutEndsTheFrameAsTheSliceCallbackWould) {
    Machine machine("stage-k");
    // 0x800000 polls of two blocks come to 16,777,216 blocks, which leaves room for the rest of
    // the call.
    machine.host().block_budget = 20'000'000;  // two blocks for each of 0x800000 polls
    // The polls run in one native call, which takes some seconds; on a loaded machine the host's default limit for a
    // call that never comes back would end the test first.
    machine.host().native_call_limit = std::chrono::minutes(5);
    // The word at +0x28 names the frame area being filled: 0 the one at +0x18, 1 the one at +0x20.
    // It goes from 1 to 0 here, so the slice at +0x2C must jump from (64, 256) to (8, 9).
    machine.given(scene(stage_k)
                  + Values{{stage_k.step, 4},
                           {frame_buffer_index, 0},
                           {movie_env.s16(0x18), {8, 9}},
                           {movie_env.s16(0x20), {30, 256}},
                           {movie_env.u32(0x28), 1},
                           {movie_env.s16(0x2C), {64, 256, 16, 240}}});
    EXPECT_EQ(machine.call(stage_k.entry, 1), 0);
    EXPECT_THAT(machine, Called({resident_8009C784,
                                 resident_8009C800,
                                 stage_k.fetch_frame,
                                 {resident_8009A730, stage_k.decoder_timed_out}}));
    EXPECT_THAT(machine,
                Holds({{frame_done, 0}, {movie_env.u32(0x28), 0}, {movie_env.s16(0x2C), {8, 9}}, {movie_status, 2}}));
}

// The decoder's record and the slice callback.

TEST(MovieDecoder, SetUpAimsAtTheFrameAreaThatFrameBufferIndexDoesNotName) {
    // These values come out the same for either frame buffer: both areas' corners are stored as
    // passed, both buffer choices start at 0 and frame_done is cleared. The four buffer addresses
    // are offsets from the work area of the movie that movie_number selects.
    const Values buffers{
        {movie_env.u32(0),
         {work_area_base, work_area_base + 0x12000, 0, work_area_base + 0x24000, work_area_base + 0x26000, 0}},
        {movie_env.s16(0x18), {1, 2}},
        {movie_env.s16(0x20), {3, 256}},
        {movie_env.u32(0x34), 0}};
    // With frame buffer 0 current the word at +0x28 becomes 1 and the first slice starts at the
    // second corner, (3, 256); with 1 current it becomes 0 and the slice starts at (1, 2).
    // Decoding thus begins in the area that is not current. The fill of 0xEE over the record shows
    // which fields the set-up leaves alone.
    play({"stage-k",
          0x80112AE0,
          {movie_env, 1, 2, 3, 256},
          {{mem.u32(0x1F800138), mode_record},
           {movie_number, 1},
           {mem.u32(0x8011A6AC + 12 + 4), work_area_base},
           fill(movie_env, 0x38, 0xEE)}},
         {{.name = "frame buffer 0 current",
           .holds = only({buffers, {movie_env.u32(0x28), 1}, {movie_env.s16(0x2C), {3, 256, 16, 240}}}),
           .stores = {{movie_env.u32(0x08), 0},
                      {movie_env.u32(0x14), 0},
                      {movie_env.u16(0x18), {1, 2}},
                      {movie_env.u16(0x20), {3, 256}},
                      {movie_env.u32(0x34), 0},
                      {movie_env.u32(0x00), {work_area_base, work_area_base + 0x12000}},
                      {movie_env.u32(0x0C), {work_area_base + 0x24000, work_area_base + 0x26000}},
                      {movie_env.u32(0x28), 1},
                      {movie_env.u16(0x2C), 3},
                      {movie_env.u16(0x30), {16, 240}},
                      {movie_env.u16(0x2E), 256}}},
          {.name = "frame buffer 1 current",
           .given = {frame_buffer_index, 1},
           .holds = only({buffers, {movie_env.u32(0x28), 0}, {movie_env.s16(0x2C), {1, 2, 16, 240}}})}});
}

// The callback works with two slice buffers. It starts the decoder on the other buffer and passes
// the one just filled, with its rectangle, to resident_80081218, then moves the slice 16 to the
// right. After the last slice it starts nothing more, sets frame_done and turns to the other frame
// area.
TEST(MovieDecoder, EachSliceStartsTheNextUntilTheFrameIsWhole) {
    // The area being filled starts at x 0 and is 40 wide. A slice moved to x 32 still begins
    // inside it, so a third slice is needed although it reaches to 48.
    const Values frame_areas{{movie_env.u32(0x0C), {work_area_base + 0x24000, work_area_base + 0x26000}},
                             {movie_env.s16(0x18), {5, 6, 40, 240}},
                             {movie_env.s16(0x20), {0, 256, 40, 240}},
                             {movie_env.u32(0x28), 1},
                             {frame_buffer_index, 0}};
    // In the first row 16 + 16 = 32 is below 40, so decoding goes on; in the second 32 + 16 = 48
    // is not, and the frame ends. The stores show 48 written before the corner (5, 6) replaces it.
    // With signed edges the area ends at -64 + 40 = -24, and -48 + 16 = -32 is still to the left
    // of that, so the slice moves on.
    play({"stage-k", 0x801129D4, {}, frame_areas},
         {{.name = "past a width that is no multiple of 16, one slice more",
           .given = {{movie_env.u32(0x14), 0}, {movie_env.s16(0x2C), {16, 256, 16, 240}}},
           .calls = {{resident_8009C800, work_area_base + 0x26000, 1920},
                     {resident_80081218, halves({16, 256, 16, 240}), work_area_base + 0x24000}},
           .holds = only({{movie_env.u32(0x14), 1}, {movie_env.s16(0x2C), 32}})},
          {.name = "the last slice ends the frame",
           .given = {{movie_env.u32(0x14), 1}, {movie_env.s16(0x2C), {32, 256, 16, 240}}},
           .calls = {{resident_80081218, halves({32, 256, 16, 240}), work_area_base + 0x26000}},
           .holds = only({{movie_env.u32(0x14), 0},
                          {movie_env.u32(0x34), 1},
                          {movie_env.u32(0x28), 0},
                          {movie_env.s16(0x2C), {5, 6}}}),
           .stores = {{movie_env.u16(0x2C), 48},
                      {movie_env.u32(0x14), 0},
                      {movie_env.u32(0x34), 1},
                      {movie_env.u32(0x28), 0},
                      {movie_env.u16(0x2C), 5},
                      {movie_env.u16(0x2E), 6}}},
          {.name = "signed edges",
           .given = {{movie_env.u32(0x14), 0},
                     {movie_env.s16(0x2C), {-48, 256, 16, 240}},
                     {movie_env.s16(0x20), {-64, 256, 40, 240}}},
           .calls = {resident_8009C800, resident_80081218},
           .holds = {movie_env.s16(0x2C), -32}}});
}

}  // namespace
}  // namespace test
