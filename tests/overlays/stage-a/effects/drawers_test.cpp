/*
 * Runs drawing and effect routines of several stage overlays on a test machine and compares what
 * each one did with a written expectation. A test gives starting values for records, fixed
 * addresses and coprocessor registers, and scripts the answers of the resident calls and
 * projection commands the routine makes. play takes a stage, an entry address and arguments, then
 * rows that vary the setup. A row may check calls with their register contents, commands, memory
 * accesses in order, the instruction behind a store, or what memory holds at the end. The shared
 * values below are the common starting state, and most expected numbers follow from them.
 */
#include <vector>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

// The tests pass self as the record a routine works on. The primitive pointer starts at packets,
// slots holds the list heads found by depth, and quads holds packed input.
constexpr Record self = record(0), packets = record(1), slots = record(2), slots_end = record(3), quads = record(4);
constexpr Address resident_rand = 0x8009A450, resident_800329E0 = 0x800329E0, resident_800318A0 = 0x800318A0,
                  resident_800317CC = 0x800317CC, resident_80027768 = 0x80027768, resident_80027A4C = 0x80027A4C,
                  resident_80029664 = 0x80029664, resident_80083DE0 = 0x80083DE0;
// Rows that list two values for drawing_word_84 also cover the next word, 0x1F800088, which
// several routines fill from the first.
constexpr Place drawing_word_84 = mem.s32(0x1F800084), drawing_word_90 = mem.s32(0x1F800090),
                prim_buffer_ptr = mem.u32(0x800BF544);

// The far colour starts as 1s and the level as 9, so a row that expects black or another level
// passes only if the routine wrote it. The overflow value scripts a projection that fails, which
// makes a routine drop what it was about to draw.
const Values drawing{
    {prim_buffer_ptr, packets}, {mem.u32(0x800ED8C8), slots}, {gte::far_colour, {1, 1, 1}}, {drawing_word_90, 9}},
    black{gte::far_colour, {0, 0, 0}}, overflow{gte::flag, 0x80000000};

// Joins count copies of the same expected calls, keeping their order within each copy. A count of
// 0 gives an empty list, and a negative count must not be passed because the loop stops only on
// reaching 0.
Calls times(int count, Calls calls) {
    Calls all;
    while (count--) all += calls;
    return all;
}

// The table is 16 points of four halves, 128 bytes in all. Point n lies at n * 4096 / 15 rounded
// down, so point 1 is at 273 and point 14 at 57344 / 15 = 3822. The 14 * 4096 in v0 shows that the
// product is formed before the division.
TEST(Circle, HasFifteenPointsAndTheFirstAgain) {
    // The first cosine is 4096 and the later ones -1, so the repeated first point can be told from
    // its neighbour. Answers are shifted right by 4: 4096 gives 256, 32 gives 2, and -1 stays -1
    // where a division towards zero would give 0. The a1 of -1912 is 4096 times the multiplier for
    // 15, high word, rounded down. The fourth half of a point keeps the 0x101 of the fill because
    // the routine doesn't write it.
    const auto rows = [](Address table) {
        return Rows{{"built",
                     fill(table, 128, 1),
                     {{math::cos, {4096, -1}}, {math::sin, {32, -4096}}},
                     // The cosine call finds the high word of the division's multiply in a1.
                     {{math::cos, 0, with({a1, 0})},
                      {math::sin, 0},
                      {math::cos, 273, with({{a1, -1912}, {v0, 4096}})},
                      etc,
                      {math::cos, 3822, with({{a1, -26761}, {v0, 14 * 4096}})},
                      {math::sin, 3822}},
                     {mem.s16(table + 112), {-1, 0, -256, 0x101, 256, 0, 2, 0x101}}}};
    };
    play({"stage-a", 0x8011B900}, rows(0x80148668));
    play({"stage-b-23", 0x8013CF70}, rows(0x801442E0));
    play({"stage-d-12", 0x8013EDD0}, rows(0x8014C780));
    play({"stage-l-02", 0x8011382C}, rows(0x80126B8C));
}

// Every store takes the address of its own instruction, in each copy of the routine.
TEST(Circle, MarksEachStoreWithItsInstruction) {
    const auto rows = [](Address entry, Address table) {
        // The instruction addresses below are those of the stage-a copy, moved by the distance
        // between the entries. The stage-l-02 entry lies below the stage-a one, and adding the
        // difference back still lands on the right instruction.
        const Address shift = entry - 0x8011B900;
        Values stores;
        // Fifteen points share the same three store instructions, as they come from one loop.
        for (Address point = table; point != table + 15 * 8; point += 8)
            stores += {{mem.s16(point), any, marked(0x8011B964 + shift)},
                       {mem.s16(point + 2), 0, marked(0x8011B96C + shift)},
                       {mem.s16(point + 4), any, marked(0x8011B974 + shift)}};
        // The sixteenth point is a copy of the first made after the loop, so its stores carry
        // three addresses of their own.
        stores += {{mem.s16(table + 120), any, marked(0x8011B994 + shift)},
                   {mem.s16(table + 122), 0, marked(0x8011B9A0 + shift)},
                   {mem.s16(table + 124), any, marked(0x8011B9AC + shift)}};
        return Rows{{.name = "built", .stores = stores}};
    };
    play({"stage-a", 0x8011B900}, rows(0x8011B900, 0x80148668));
    play({"stage-b-23", 0x8013CF70}, rows(0x8013CF70, 0x801442E0));
    play({"stage-d-12", 0x8013EDD0}, rows(0x8013EDD0, 0x8014C780));
    play({"stage-l-02", 0x8011382C}, rows(0x8011382C, 0x80126B8C));
}

// The ring takes seven passes, each projecting three points of the circle table and drawing two
// polylines through them. The last pass has point 14 of the table as its third vertex, which the
// value placed at 14 * 8 shows.
TEST(Ring, IsDrawnAsPairsOfPolylines) {
    constexpr Address rotate_column = 0x49E012;
    // The four halves at +0x2C are a position and a depth bias of -10. The translation expected
    // later is the transformed position plus the words at 0x1F80010C, so 1 + 10, 2 + 20 and 3 + 30
    // give 11, 22, 33.
    const Values given{drawing,
                       {self.s16(0x2C), {1, 2, 3, -10}},
                       {self.s16(0x50), {70, 0, 100}},
                       {slots.u32(400), 0x123456},
                       {mem.s32(0x1F80010C), {10, 20, 30}},
                       {mem.u32(0x80148668 + 14 * 8), xy(5, 6)}};
    const Reply seen = sets({gte::sxy0, {xy(1, 2), xy(3, 4), xy(5, 6)}});
    // The first projection succeeds and the later ones overflow, so one segment is drawn while all
    // seven are still tried. The average depth of 110 less 10 gives 100, which is byte offset 400
    // in slots.
    const Answers one_segment{
        {gte::rtpt, {seen, sets(overflow)}}, {gte::avsz3, 110}, {gte::mvmva, sets({gte::mac1, {1, 2, 3}})}};
    const Address at = packets;
    // One segment takes 72 bytes: a 24-byte polyline, a 12-byte packet, then the same pair again.
    // Each tag holds the count of words after it in its top byte and the previous packet below, so
    // the chain runs from the old head 0x123456 up to packets + 60, the new head. The second
    // polyline is the first moved by (2, 1). Seven segments end at 7 * 72 = 504. Depths of 13 and
    // 4106 become 3 and 4096 after the bias, and both are refused with the pointer unmoved.
    play({"stage-a", 0x80117E84, {self}, given, one_segment},
         {
             {.name = "one segment",
              .calls = {{resident_80083DE0, packets + 24, 0, 1, 0x35, 0},
                        {resident_80083DE0, packets + 60, 0, 1, 0x55, 0}},
              .holds = {{packets.u32(),
                         {0x05123456, 0x4A404040, xy(1, 2), xy(3, 4), xy(5, 6), 0x55555555, at | 0x02000000}},
                        {packets.u32(36),
                         {(at + 24) | 0x05000000, 0x4A404040, xy(3, 3), xy(5, 5), xy(7, 7), 0x55555555,
                          (at + 36) | 0x02000000}},
                        {slots.u32(400), packets + 60},
                        {prim_buffer_ptr, packets + 72},
                        {gte::translation, {11, 22, 33}}},
              .commands = {{rotate_column, with({gte::ir1, {1120, 0, 0}})},
                           rotate_column,
                           rotate_column,
                           {gte::mvmva, with({gte::vxy0, xy(1, 2)})},
                           gte::rtpt,
                           gte::avsz3,
                           times(5, {gte::rtpt}),
                           {gte::rtpt, with({gte::vxy2, xy(5, 6)})}}},
             {.name = "polyline 2 reads back its halves before its colour goes in",
              .accesses = {etc,
                           {resident_80083DE0, packets + 24},
                           etc,
                           store(packets.u32(52), xy(5, 6)),
                           load(packets.u16(44)),
                           load(packets.u16(48)),
                           load(packets.u16(52)),
                           load(packets.u16(46)),
                           load(packets.u16(50)),
                           load(packets.u16(54)),
                           store(packets.u32(40), 0x4A404040),
                           store(packets.u32(56)),
                           store(packets.u16(44), 3),
                           etc}},
             {"all seven", {}, {gte::rtpt, seen}, times(14, {resident_80083DE0}), {prim_buffer_ptr, packets + 504}},
             {"no fade span", {self.s16(0x54), 0}, {}, {etc}, {packets.u32(4), 0x4A818181}},
             {"too near", {}, {gte::avsz3, 13}, {}, {prim_buffer_ptr, packets}},
             {"too far", {}, {gte::avsz3, 4106}, {}, {prim_buffer_ptr, packets}},
         });
}

// The saves follow the first one and the move of the record into s7; the buffer's end is stored halfway through the
// exit's reloads, after the address of its page is made.
TEST(Ring, MarksItsSavesAndTheBufferStoreWithTheirInstructions) {
    Machine machine("stage-a");
    // With every projection overflowing nothing is drawn, so the trace keeps to the saves, the
    // setup and the exit.
    machine.given({drawing, {self.s16(0x50), {70, 0, 100}}}).answer(gte::rtpt, sets(overflow));
    machine.call(0x80117E84, self);
    std::vector<Address> saves, buffer_stores;
    for (const ScriptedHost::Write& write : machine.host().writes) {
        // Writes that the guest code didn't make carry no instruction of the routine and would
        // upset the order of the saves.
        if (!write.by_guest) continue;
        if (write.address == 0x800BF544) {
            buffer_stores.push_back(write.mark);
        } else if (saves.size() < 10) {
            // The first ten guest writes other than the pointer's are the register saves. Later
            // ones are left out because the limit is reached.
            saves.push_back(write.mark);
        }
    }
    EXPECT_EQ(saves, (std::vector<Address>{0x80117E88, 0x80117E90, 0x80117E94, 0x80117E98, 0x80117E9C, 0x80117EA0,
                                           0x80117EA4, 0x80117EA8, 0x80117EAC, 0x80117EB0}));
    // Exactly one store is expected, so the primitive pointer is written back once at the exit
    // even when no segment was drawn.
    EXPECT_EQ(buffer_stores, (std::vector<Address>{0x80118358}));
}

// A packed quad is nine words. Words 0 to 2 hold texture bytes and flags, words 3 to 6 a colour
// with a vertex z in the top byte, and words 7 and 8 the x and y bytes. Each coordinate byte is
// moved up by 8 bits, so the first vertex is built from 0x01, 0x05 and 0x09 as (0x100, 0x500,
// 0x900).
TEST(PackedQuads, AreUnpackedFadedAndLinked) {
    const Values given{
        drawing,
        {slots.u32(400), 0x123456},
        {quads.u32(),
         {0x111102FA, 0x40A20403, 0x88070605, 0x09000001, 0x0A000002, 0x0B000003, 0x8C000004, 0x06050201, 0x08070403}}};
    // The second rtpt answer overflows, which stops the next quad, since the first one doesn't
    // carry the end mark.
    const Answers first_only{{gte::rtpt, {sets({gte::sxy0, {1, 2, 3}}), sets(overflow)}},
                             {gte::rtps, 4},
                             {gte::avsz4, 110},
                             {gte::dpct, sets({gte::rgb0, {0x11, 0x22, 0x33}})},
                             {gte::dpcs, 0x44}};
    // A refused quad must leave both the pointer and the list head as they were, so that no
    // half-built packet is ever linked.
    const Values nothing{{prim_buffer_ptr, packets}, {slots.u32(400), 0x123456}};
    // The arguments after the list are the v shift 1, the depth bias 0xFFF6, or -10, and the u
    // shift 10. Texture bytes wrap on their own: u 0xFA + 10 gives 0x04 without carrying into v,
    // which goes from 2 to 3. A finished packet is 13 words, 52 bytes. The top bit of word 1 ends
    // the list, so that row makes no further rtpt. A lost fourth vertex skips the depth step but
    // not the next quad. Depth 4105 less 10 is 4095, the last slot taken.
    play({"stage-a", 0x8011731C, {quads, 1, 0xFFF6, 10}, given, first_only},
         {
             {.name = "a semi-transparent one",
              .holds = {{packets.u32(),
                         {0x0C123456, 0x3E000011, 1, 0x11110304, 0x22, 2, 0x0022050D, 0x33, 3, 0x8807070F, 0x44, 4,
                          0xFFFF8911}},
                        {slots.u32(400), packets},
                        {prim_buffer_ptr, packets + 52}},
              .result = 0x800C0000,
              .commands = {{gte::rtpt, with({gte::vxy0, {0x05000100, 0x900, 0x06000200, 0xA00, 0x07000300, 0xB00}})},
                           {gte::rtps, with({{gte::vxy0, 0x08000400}, {frame(40).u16(28), 0x8C00}})},
                           gte::avsz4,
                           {gte::dpct, with({{gte::ir0, 9},
                                             {gte::rgb0, {0x09000001, 0x0A000002, 0x0B000003}},
                                             {gte::rgbc, 0x0B000003}})},
                           {gte::dpcs, with({gte::rgbc, 0x8C000004})},
                           gte::rtpt}},
             {.name = "an opaque one that ends the list",
              .given = {quads.u32(4), 0x80000001},
              .holds = {packets.u8(7), 0x3C},
              .result = 0x800C0000,
              .commands = {etc, gte::dpcs}},
             {.name = "last vertex lost",
              .answers = {gte::rtps, sets(overflow)},
              .holds = nothing,
              .commands = {gte::rtpt, gte::rtps, gte::rtpt}},
             {"too near", {}, {gte::avsz4, 5}, {}, nothing},
             {"the farthest slot", {}, {gte::avsz4, 4105}, {}, {slots_end.u32(0xFFC), packets}},
         });
}

TEST(LayeredModel, IsTwoLayersAFixedModelAndAFacingModel) {
    constexpr Address resident_80031F84 = 0x80031F84, draw_packed_quads = 0x8011731C;
    // The position is spread over every other half from +0x2E, so the routine has to gather 100,
    // 200, 300 into adjacent halves before passing them on.
    const Values given{drawing,
                       {self.s16(0x2E), {100, 0, 200, 0, 300}},
                       {self.s16(0x58), 7},
                       {self.u8(0x60), {200, 3, 5, 8}},
                       {self.s16(0x64), {-5, 0, 1000}},
                       {mem.u8(0x801098D4), {1, 2, 3}},
                       {mem.u32(0x801098D8 + 20), 55},
                       {mem.u32(0x801098F0 + 32), 88},
                       {mem.s16(0x1F8000D2), {10, 0, 0, 0, 30}}};
    // One layer is four copies that differ in rotation and share their shifts, colour bytes and
    // drawing state. Only the middle of the three bytes from 0x801098D4 is replaced, which is why
    // 1 and 3 stay fixed here.
    const auto layer = [](int middle, int u, int v, Values state) {
        return times(
            4, {{resident_80031F84, halves({100, 200, 300}), points_to({pointee.u8(), {1, middle, 3}}), self + 0x54},
                {draw_packed_quads, 0x80145000, v, 0, u, with(state)}});
    };
    // The second layer's shifts are 128 less the first's: 128 - 200 = -72 and 128 - 3 = 125. Its
    // far colour of 3096 is 4096 - 1000, and its level of 3322 equals 4096 less a quarter of 3096.
    // The level is back at 1000 by the end. The facing angle is taken from 100 - 10 and 300 - 30,
    // and the answer 77 becomes the middle angle of the second model.
    play({"stage-a", 0x80117628, {self}, given, {math::atan2, 77}},
         {{"drawn",
           {},
           {},
           {layer(255, 200, 3, {black, {drawing_word_90, 1000}, {self.s16(0x58), 0}}),
            layer(128, -72, 125, {{gte::far_colour, {0, 0, 3096}}, {drawing_word_90, 3322}}),
            {resident_800318A0, halves({100, 200, 300}), 0x800A1CD4, 0x800A1CCC},
            {resident_80027768, 55, 0, 0, 0},
            {math::atan2, 90, 270, 100},  // the x stays in a2
            {resident_800318A0, halves({100, 239, 300}), 0x800A1CD4, halves({0, 77, 0})},
            {resident_80027768, 88, 0, 0, 0}},
           only({{self.s16(0x58), {2048, 8192}}, {drawing_word_90, 1000}})}});
    // The x is loaded as a signed half, so the facing call finds it sign-extended in a2.
    play({"stage-a", 0x80117628, {self}, given, {math::atan2, 77}},
         {{.name = "a negative x",
           .given = {self.s16(0x2E), -100},
           .calls = {etc, {math::atan2, -110, 270, -100}, etc}}});
    // Each copy of both layers reads its v shift before its u shift, as the arguments stand.
    Accesses shifts;
    // Eight copies are the two layers of four.
    for (int copy = 0; copy < 8; ++copy) {
        shifts += {etc, resident_80031F84, load(self.u8(0x61)), load(self.u8(0x60)), draw_packed_quads};
    }
    play({"stage-a", 0x80117628, {self}, given, {math::atan2, 77}},
         {{.name = "the v shift first", .accesses = shifts + Accesses{etc}}});
    // The facing model's angle takes x, then z, each less view_origin's; its lift reads +0x64 after the position.
    const Record local = frame(136);
    play({"stage-a", 0x80117628, {self}, given, {math::atan2, 77}},
         {{.name = "facing model",
           .accesses = {etc, load(local.s16(16)), load(mem.s16(0x1F8000D2)), load(local.s16(20)),
                        load(mem.s16(0x1F8000DA)), math::atan2, etc, load(local.u16(18)), load(self.s16(0x64)),
                        store(local.u16(18), 239), etc}}});
}

// Several stretches of code are entered directly through start, so each row depends only on the
// registers and memory it is given. The half at +0x32 serves both as the y of the position and as
// the third argument of the model call.
TEST(RecordModelCalls, ArePlacedAndDrawn) {
    const Values given{drawing,
                       {self.u8(0x29), 200},
                       {self.s16(0x2E), {1, 0, -10, 0, 3}},
                       {self.u32(0x3C), 55},
                       {self.u16(0x4E), 0xF800},
                       {self.u32(0x54), 700},
                       {self.u8(0x60), 201}};
    // The order matters here: the record is placed first, and the model call must then find black
    // as the far colour and the word from +0x54 as the level.
    const Calls record_model{{resident_800318A0, self + 0x2C, self + 0x50, self + 0x48},
                             {resident_80027768, 55, 0, -10, 200, with({black, {drawing_word_90, 700}})}};
    // The fixed model sets the level to 0 but leaves the far colour at the 1 it was given, unlike
    // the other stretches. The fourfold one adds 0x400 to +0x4E after each pass: 0xF800 becomes
    // 0xFC00, then 0 as the half wraps, then 0x400 and 0x800. The marks show that a single store
    // instruction serves the four passes.
    play(
        {"stage-a", 0x8011B4A8, {self}, given},
        {
            {.name = "the record's model", .calls = record_model, .stores = {drawing_word_90, 700, marked(0x8011B4F0)}},
            {.name = "its copy",
             .calls = record_model,
             .stores = {drawing_word_90, 700, marked(0x8011B634)},
             .start = 0x8011B5EC},
            {.name = "the model's terms in order",
             .accesses = {resident_800318A0, load(self.u32(0x54)), load(self.u32(0x3C)), load(self.s16(0x32)),
                          store(drawing_word_90, 700), load(self.u8(0x29)), resident_80027768}},
            {.name = "the model's terms in order, from the copy",
             .start = 0x8011B5EC,
             .accesses = {resident_800318A0, load(self.u32(0x54)), load(self.u32(0x3C)), load(self.s16(0x32)),
                          store(drawing_word_90, 700), load(self.u8(0x29)), resident_80027768}},
            {.name = "each pass's model, then its +0x32",
             .start = 0x8011B7E4,
             .accesses = {store(drawing_word_90, 0), 0x80031AC4, load(self.u32(0x3C)), load(self.s16(0x32)),
                          resident_80027768, etc}},
            {.name = "a fixed model",
             .calls = {{resident_800318A0, halves({1, -10, 3}), 0x800A1CD4, self + 0x54, with({v0, 3})},
                       {resident_80027768, 0x80144C10, 0, -10, 201, with({v0, 0x1F800000})}},
             .holds = {{drawing_word_90, 0}, {gte::far_colour, 1}},
             .stores = {drawing_word_90, 0, marked(0x8011B6A0)},
             .start = 0x8011B654},
            {.name = "fourfold",
             .calls = {times(4,
                             {{0x80031AC4, self + 0x2C, self + 0x50, self + 0x48}, {resident_80027768, 55, 0, -10, 0}}),
                       {0x80027CB4, self}},
             .holds = {black, {drawing_word_90, 0}, {self.u16(0x4E), 0x800}},
             .stores = {{drawing_word_90, 0, marked(0x8011B818)},
                        {self.u16(0x4E), 0xFC00, marked(0x8011B84C)},
                        {self.u16(0x4E), 0, marked(0x8011B84C)},
                        {self.u16(0x4E), 0x400, marked(0x8011B84C)},
                        {self.u16(0x4E), 0x800, marked(0x8011B84C)}},
             .start = 0x8011B7E4},
        });
    // The model's call finds the registers of the far colour and the store of word 0x1F800090 as they were set.
    const Values far_colour_registers{{v1, 0x1F800000}, {t0, 0}, {t1, 0}, {t2, 0}};
    const Calls record_model_registers{
        resident_800318A0, {resident_80027768, 55, 0, -10, 200, with(far_colour_registers + Values{{v0, 700}})}};
    // In the fourfold row v0 still holds the sum before it is cut to a half, so the pass after
    // 0xFC00 sees 0x10000 although 0 was stored.
    play({"stage-a", 0x8011B4A8, {self}, given},
         {
             {.name = "the record's model, registers", .calls = record_model_registers},
             {.name = "its copy, registers", .calls = record_model_registers, .start = 0x8011B5EC},
             {.name = "fourfold, registers",
              .calls = {{0x80031AC4, with({{v0, 0x1F800000}, {v1, 0}, {t0, 0}, {t1, 0}})},
                        resident_80027768,
                        {0x80031AC4, with({v0, 0xFC00})},
                        resident_80027768,
                        {0x80031AC4, with({v0, 0x10000})},
                        resident_80027768,
                        {0x80031AC4, with({v0, 0x400})},
                        resident_80027768,
                        {0x80027CB4, self, with({v0, 0x800})}},
              .start = 0x8011B7E4},
         });
}

// The handler does nothing when the word at +0x34 is 0. Otherwise it asks resident_800317CC about
// the position: a nonzero answer copies +0x34 to +0x38 unchanged, and 0 goes on to scale the
// drawing words and store the answer of resident_800328BC there.
TEST(SineScaledHandler, SetsWord38FromTheSineOfWord50AndFromWord58) {
    constexpr Address resident_800328BC = 0x800328BC;
    constexpr Place word_38 = self.u32(0x38);
    const Values given{{self.s16(0x2C), {1, 2, 3, -40}},
                       {self.u32(0x34), 55},
                       {self.u32(0x50), {600, 0, 1024}},
                       {drawing_word_84, 1000}};
    // The first scale is 1000 * (4096 - 1024) = 3072000, shifted right by 12 to give 750. The
    // second is 1000 * -1024 shifted right by 11, or -500, from the sine. With 8192 at +0x58 the
    // factor is -4096, and the shift of the negative product brings in zeros, which gives 0x100000
    // - 1000 instead of -1000.
    play({"stage-a", 0x8011B510, {self}, given, {{math::sin, -1024}, {resident_800328BC, 66}}},
         {
             {"answered 0",
              {},
              {},
              {{resident_800329E0, 6},
               {resident_800317CC, -40, with({{gte::vxy0, xy(1, 2)}, {v0, self + 0x2C}})},
               {math::sin, 600},
               {resident_800328BC, self, 55, any, 3072000, with({{v0, 750}, {v1, 0x1F800000}, {a1, 55}})}},
              only({{drawing_word_84, {750, -500}}, {drawing_word_90, 1024}, {word_38, 66}})},
             {"word +0x58 past 4096", {self.u32(0x58), 8192}, {}, {etc}, {drawing_word_84, 0x100000 - 1000}},
             {"answered nonzero",
              {},
              {resident_800317CC, 1},
              {resident_800329E0, resident_800317CC},
              only({word_38, 55})},
             {"word +0x34 is 0", {self.u32(0x34), 0}, {}, {}, only()},
         });
}

// The word at +0x78 is passed to resident_80027A4C and then replaced by its answer. When it is 0
// the call gets the default record at data + 4 with the word at data instead. A nonzero answer
// from resident_800317CC ends the routine before any of this, with the link untouched.
TEST(LinkedRecordRefresh, TakesItsLinkFromTheCall) {
    const auto rows = [](Address data) {
        constexpr Place link = self.u32(0x78);
        const Values given{{self.s16(0x2E), {1, 0, 2, 0, 3}}, {drawing_word_84, 33}, {mem.u32(data), 77}};
        return Rows{
            {"from the default record",
             given,
             {{resident_rand, 0xFFF}, {resident_80027A4C, 66}},
             {{resident_800329E0, 6},
              {resident_800317CC, -10, with({gte::vxy0, {xy(1, 2), 3}})},
              resident_rand,
              {resident_80027A4C, data + 4, 77}},
             only({{drawing_word_84, {33, 33}}, {drawing_word_90, 0x7FF}, {link, 66}})},
            {"from its link", {link, 66}, {}, {etc, {resident_80027A4C, 66}}, {link, 0}},
            {"answered nonzero", given, {resident_800317CC, 1}, {resident_800329E0, resident_800317CC}, only()},
        };
    };
    play({"stage-a", 0x8011BC14, {self}}, rows(0x80143D44));
    play({"stage-b-01", 0x8013CC28, {self}}, rows(0x80142968));
}

TEST(SpiralColumn, IsDrawnWithItsSpiralAndStreaks) {
    const Values given{drawing,
                       {self.s16(0x2C), {1000, 2000, 3000, -7}},
                       {self.u8(0x51), 49},
                       {self.s16(0x58), 100},
                       {mem.u32(0x80109A10), 0x09090909},
                       {mem.u32(0x80109A20), 4},
                       {mem.u32(0x80109A24), 0x01020304},
                       {mem.u32(0x801099EC), 77},
                       {drawing_word_84, 100}};
    // These answers put a point at radius 400 at (+400, -200), since 400 * -2048 / 4096 is -200.
    // Around the centre (1000, 3000) that gives the 1400 and 2800 seen in the spiral and the
    // streaks.
    const Answers answers{{math::cos, 4096}, {math::sin, -2048}};
    // The parameter word starts from the one at 0x80109A10, whose top byte 0x09 survives while the
    // lower three are replaced. The 0x31 in 0x09203120 is the 49 given at +0x51.
    const auto four_passes = [](Address model, u32 parameters, int fade) {
        return times(4, {{resident_800318A0, self + 0x2C, words({parameters}), self + 0x48},
                         {resident_80027768, model, 0, -7, 0, with({black, {drawing_word_90, fade}})}});
    };
    // The spiral has 36 points and its height falls by 15 a point, from 2000 to 2000 - 35 * 15 =
    // 1475.
    const Call spiral{
        resident_80029664, points_to({{pointee.s16(), {1400, 2000, 2800}}, {pointee.s16(35 * 8), {1400, 1475, 2800}}}),
        36, points_to({{pointee.u32(), {0, 0, 0x8B8B8B}}, {pointee.u32(35 * 4), 0x040404}}), points_to(fill(0, 36, 5))};
    // A streak is three points on one vertical line, 300 apart. It starts at the record's y plus
    // the half at +0x5C, 2000 - 100 = 1900.
    const Argument streak = halves({1400, 1900, 2800, any, 1400, 2200, 2800, any, 1400, 2500, 2800});
    // Sine and cosine are named in the setup and left out of the expected calls, which keeps the
    // rows to drawing. A pulse adds four passes before the usual four, so +0x4A ends at 0x2000 and
    // not 0x1000, and its 0x26 is the 38 given at +0x55. The level 2048 is 2043 plus the 5 kept of
    // the random 0x205. In the streak row resident_800317CC answers 0, 1, 0, so the second streak
    // is skipped and the third still drawn.
    play({"stage-a", 0x801187F4, {self}, given, answers, {math::sin, math::cos}},
         {
             {"no pulse",
              {},
              {},
              {resident_rand, four_passes(0x80109914, 0x09203120, 0), spiral, {resident_800329E0, 6}},
              {self.u16(0x4A), 0x1000}},
             {"a pulse",
              {{self.u8(0x54), {17, 38}}, {self.s16(0x56), 136}, {self.s16(0x52), 2043}},
              {resident_rand, 0x205},
              {four_passes(0x80109980, 0x09222622, 136),
               resident_rand,
               four_passes(0x80109914, 0x09203120, 2048),
               {resident_80029664, any, 36, words({0, 0, 0x454545})},
               resident_800329E0},
              {self.u16(0x4A), 0x2000}},
             {.name = "the pulse step is read between two reads of the pulse length",
              .given = {self.u8(0x54), {17, 38}},
              .accesses = {etc, load(self.u8(0x55), 38), load(self.u8(0x54), 17), load(self.u8(0x55), 38),
                           load(self.s16(0x56)), etc}},
             {"streaks",
              {{self.s16(0x5C), {-100, 0, -5}}, {self.s16(0x72), -512}},
              {{resident_rand, 0x205}, {resident_800317CC, {0, 1, 0}}},
              {etc,
               resident_800329E0,
               {resident_800317CC, -50, with({gte::vxy0, xy(1400, 1900)})},
               resident_rand,
               {resident_80027A4C, 0x801099F0, 77, 0x007F7F7F, 0x003F3F3F,
                with({{drawing_word_90, 805}, {drawing_word_84, {50, 50}}})},
               {resident_80029664, streak, 3, words({0xCDCDCD, 0x666666, 0x333333, 4}), words({0x01020304})},
               resident_800317CC,
               resident_800317CC,
               resident_rand,
               resident_80027A4C,
               {resident_80029664, any, 3, words({0, 0, 0})}}},
             {.name = "a streak's z before its y",
              .given = {{self.s16(0x5C), {-100, 0, -5}}, {self.s16(0x72), -512}},
              .answers = {{resident_rand, 0x205}, {resident_800317CC, {0, 1, 0}}},
              .accesses = {etc, resident_800329E0, etc, load(self.s16(0x30)), load(self.s16(0x2E)), etc}},
         });
    // Here the sine and cosine calls are listed. The first spiral point takes its angle from
    // +0x58, and the second lies 341 further on, which is 4096 / 12 rounded down.
    play({"stage-a", 0x801187F4, {self}, {given, {self.s16(0x60), -1}}}, {{"their angles",
                                                                           {},
                                                                           {},
                                                                           {etc,
                                                                            {math::cos, 100},
                                                                            {math::sin, 100},
                                                                            {math::cos, 441},
                                                                            etc,
                                                                            resident_800329E0,
                                                                            {math::cos, 0x1000 + 682},
                                                                            etc}}});
}

TEST(TwoColourSetEffect, IsDrawnWhereItsSetsHaveSpreadTo) {
    constexpr Address resident_800321D8 = 0x800321D8, resident_8002E680 = 0x8002E680;
    // Each set has three words in the record: two colours and a progress value. The first colour
    // also picks a word from the table at 0x80109A70, so 11 reaches the 99 placed at index 11.
    const Values given{drawing,
                       {self.s16(0x52), -52},
                       {self.u32(0x54), {11, 12, 100, 21, 22, 100}},
                       {drawing_word_84, 33},
                       {mem.u32(0x80109A70), {9, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 99, 0x030201}}};
    const Call fixed_part{resident_80027768, 0x8014464C, 0, -100, 0, with({black, {drawing_word_90, -52}})};
    // The second point is the set's fixed end and the first is the one that moves with its
    // progress. The defaults are those of the first set, and the second passes its own end and
    // colour.
    const auto colour_set = [](int x, int z, int fixed_x = 14253, int fixed_z = 7802, int colour = 11) {
        return Calls{{resident_80029664, halves({x, -9484, z, any, fixed_x, -9072, fixed_z}), 2,
                      words({colour, colour, 99}), points_to({pointee.u8(), {1, 2, 3}})},
                     {resident_800329E0, 6},
                     {resident_800317CC, 0, with({gte::vxy0, xy(x, -9484)})}};
    };
    // At progress 100 the moving points are (15154, 7638) and (15629, 8601), and at 5000 they are
    // (15301, 7931) and (15482, 8308), so the two shift by equal and opposite amounts. A nonzero
    // answer from resident_800317CC drops the resident_8002E680 call with the second colour, and
    // the word at 0x1F800088 is then not written either.
    play({"stage-a", 0x8011920C, {self}, given},
         {
             {"under way",
              {},
              {},
              {{resident_800321D8, words({1, 2}), words({9}), words({3, 4})},
               fixed_part,
               {resident_800321D8, words({5, 6}), words({9}), words({7, 8})},
               fixed_part,
               colour_set(15154, 7638),
               {resident_8002E680, 0, 15, 12, 40},
               colour_set(15629, 8601, 14926, 9182, 21),
               {resident_8002E680, 0, 15, 22, 40}},
              only({{drawing_word_90, -52}, {drawing_word_84, {33, 33}}})},
             {"at the end, answered nonzero",
              {{self.s16(0x5C), 5000}, {self.s16(0x68), 5000}},
              {resident_800317CC, 1},
              {etc, colour_set(15301, 7931), colour_set(15482, 8308, 14926, 9182, 21)},
              only({{drawing_word_90, -52}, {a0, 0}})},
         });
    // The fixed part's first resident_800321D8 call finds the level and the far colour's registers, each second colour
    // call the scale it copied.
    play({"stage-a", 0x8011920C, {self}, given},
         {{.name = "registers",
           .calls = {{resident_800321D8, with({{v0, -52}, {v1, 0x1F800000}, {t0, 0}, {t1, 0}, {t2, 0}})},
                     etc,
                     {resident_8002E680, with({{v0, 33}, {a0, 0}})},
                     etc,
                     {resident_8002E680, with({{v0, 33}, {a0, 0}})}}}});
    // Each second colour word is read before the copy of the word at 0x1F800084 is made.
    play({"stage-a", 0x8011920C, {self}, given},
         {{.name = "second colour word first",
           .accesses = {etc, resident_800317CC, load(self.u32(0x58), 12), load(drawing_word_84, 33),
                        store(mem.s32(0x1F800088), 33), resident_8002E680, etc, resident_800317CC,
                        load(self.u32(0x64), 22), load(drawing_word_84, 33), store(mem.s32(0x1F800088), 33),
                        resident_8002E680, etc}}});
}

}  // namespace
}  // namespace test
