/*
 * Checks the routines that turn arrays of triangle and quad records into depth-cued drawing
 * packets, and the one that picks the drawers for a face block. Two scene builders supply a
 * record, a packet buffer, a table and scripted GTE answers; shared row functions vary the
 * conditions, and the tests replay them on each drawer with its own sizes and averaging command. A
 * drawn face shows as a packet linked into a table slot and an advanced prim_buffer_ptr. Drawers
 * that fade by vertex and by face share the common and screen rows but differ in depth limits,
 * margin and flags.
 */
#include "host/host.h"
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record face = record(0), packet = record(1), table = record(8);
// The vertex cue drawers take the low two bits of face_flags as the depth mode.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), face_flags = face.u8(7);
// The face-cued quad drawers average with avsz4_alt where the vertex-cued one issues gte::avsz4,
// so the quad scene answers both. error_summary is bit 31 of the GTE flag register, which gathers
// the projection errors.
constexpr u32 avsz4_alt = 0x158002E, error_summary = 0x80000000;

// A slot is one word, so slot 200 lies at byte 800. The new packet becomes the slot's head, and
// the buffer pointer moves on by size: 40 bytes for a triangle, 52 for a quad.
Values drawn_in(int slot, int size) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, packet + size}}; }
// Only the buffer pointer is checked, not the bytes at packet: the drawers may have stored part of
// a packet before rejecting it, as the face-cued ones store textures ahead of nclip.
const Values not_drawn = {prim_buffer_ptr, packet};

Answers points(u32 first, u32 second, u32 third) { return {gte::rtpt, sets({gte::sxy0, {first, second, third}})}; }

/// Faces whose words all differ, with corner depths from 400 to 1200 and an average of 200.
Scene triangles(Modules modules, Address start) {
    // Corner z values share words: 0x20021 at +0x14 holds the first z, 0x21, and the second, 2,
    // while 0xC0C10051 at +0x20 holds the third z below the texture value 0xC0C1. Slot 200 starts
    // out as 0x123456, so the packet's link to the earlier entry is visible in its first word.
    return {modules,
            start,
            {face, table, 1},
            {{prim_buffer_ptr, packet},
             {face.u32(0), {0x34112233, 0x0012AB7F, 0xA0A1, 0xB0B1, 0x10011, 0x20021, 0x30031, 0x40041, 0xC0C10051}},
             {gte::sz1, {800, 1200, 400}},
             {table.u32(800), 0x123456}},
            {points(xy(1, 2), xy(3, 4), xy(5, 6)), {gte::nclip, 1}, {gte::avsz3, 200}}};
}

Scene quads(Modules modules, Address start) {
    // The word 0x60051 at +0x24 holds the third z, 0x51, and the fourth, 6. Depths are complete
    // only after the fourth projection: 800, 400, 900 and 1200, so the nearest corner gives slot
    // 400 / 4 = 100 and the farthest 1200 / 4 = 300, the same as for the triangle.
    return {
        modules,
        start,
        {face, table, 1},
        {{prim_buffer_ptr, packet},
         {face.u32(0),
          {0x3C12AB7F, 0x00345678, 0xA0A1, 0xB0B1, 0xD0D1C0C1, 0x10011, 0x20021, 0x30031, 0x40041, 0x60051, 0x70071}},
         {table.u32(800), 0x123456}},
        {points(xy(1, 2), xy(3, 4), xy(5, 6)),
         {gte::nclip, 1},
         {gte::rtps, sets({{gte::sxy2, xy(7, 8)}, {gte::sz0, {800, 400, 900, 1200}}})},
         {gte::avsz4, 200},
         {avsz4_alt, 200}}};
}

const Call project_three = {gte::rtpt, with({gte::vxy0, {0x10011, any, 0x30031, 2, 0x40041}})};
const Call project_fourth = {gte::rtps, with({gte::vxy0, {0x70071, 6}})};

/// What every drawer does alike.
Rows common_cases(int face_size, int size, Address average) {
    // An average of 3072 sorts into slot 1920, which is (3072 >> 3) + 3 * 512. Of three faces the
    // first is culled and takes no packet space, so the others use packet and packet + size; the
    // later one links to the earlier, with its length in words from bit 24 up: 40 / 4 - 1 = 9, or
    // 12 for a quad. The result still moves past rejected faces.
    return {
        {.name = "GTE error", .answers = {gte::rtpt, sets({gte::flag, error_summary})}, .holds = not_drawn},
        {.name = "edge-on", .answers = {gte::nclip, 0}, .holds = not_drawn, .result = face + face_size},
        {"by the farthest", {face_flags, 1}, {}, {}, drawn_in(300, size)},
        {"by the nearest", {face_flags, 2}, {}, {}, drawn_in(100, size)},
        {"far off", {}, {average, 3072}, {}, drawn_in(1920, size)},
        {"face 0 of three culled",
         {a2, 3},
         {gte::nclip, {-1, 1}},
         {},
         {{table.u32(800), packet + size},
          {packet.u32(size), packet.address | (size / 4 - 1) << 24},
          {prim_buffer_ptr, packet + 2 * size}},
         face + 3 * face_size},
    };
}

Rows triangle_screen_cases() {
    // Each axis is judged alone. In the first row 319 is the one x on screen and 239 the one y, on
    // different corners, yet the face is drawn. A face is rejected when all corners miss on the
    // same axis, even if they lie on opposite sides, as x -1 and 320 do.
    return {
        {"one corner in each axis", {}, points(xy(-1, 239), xy(320, -1), xy(319, 240)), {}, drawn_in(200, 40)},
        {"beside the screen", {}, points(xy(-1, 0), xy(320, 0), xy(400, 0)), {}, not_drawn},
        {"above and below it", {}, points(xy(0, -1), xy(0, 240), xy(0, 300)), {}, not_drawn},
    };
}

Rows quad_screen_cases() {
    // These three corners miss on both axes, so the fourth decides: (319, 239) gets the quad
    // drawn, (320, 0) still fails on x and (0, 240) on y.
    const Answers outside = points(xy(-1, -1), xy(320, 240), xy(320, -1));
    return {
        {"only the fourth inside", {}, {outside, {gte::rtps, xy(319, 239)}}, {}, drawn_in(200, 52)},
        {"only the fourth outside", {}, {gte::rtps, xy(320, 240)}, {}, drawn_in(200, 52)},
        {"all beside the screen", {}, {outside, {gte::rtps, xy(320, 0)}}, {}, not_drawn},
        {"all above and below it", {}, {outside, {gte::rtps, xy(0, 240)}}, {}, not_drawn},
        {"the fourth corner's GTE error", {}, {gte::rtps, sets({gte::flag, error_summary})}, {}, not_drawn},
    };
}

// ---- depth cue by vertex ----

constexpr Place depth_cue_near = mem.s32(0x80143D2C);

// dpcs blends the colour in rgbc toward the far colour by ir0, where 0 leaves it as it is and 4096
// replaces it fully. Checking both registers ties each factor to its corner.
Call cues(u32 colour, s32 factor) { return {gte::dpcs, with({{gte::rgbc, colour}, {gte::ir0, factor}})}; }

// Averages from 4 to 4095 are drawn, the last in slot 511 + 3 * 512 = 2047. The margin widens the
// left edge: a corner at x -40 counts with margin 40 but not with 39. With no faces the buffer
// pointer is still written back, which the face-cued drawers do not do.
Rows vertex_cue_cases(int size, Address average) {
    const Answers left_of_screen = {points(xy(-40, 0), xy(-50, 0), xy(-60, 0)), {gte::rtps, xy(-70, 0)}};
    return {
        // With no face the pointers' followers are never set.
        {.name = "no faces",
         .given = {a2, 0},
         .holds = {{t5, host::poison(t5.index)}, {t0, host::poison(t0.index)}},
         .result = face,
         .stores = not_drawn,
         .commands = {}},
        {"mode 3 is the average", {face_flags, 3}, {}, {}, drawn_in(200, size)},
        {"too near", {}, {average, 3}, {}, {not_drawn, {mem.s32(0x1F800004), -1}}},
        {"nearest slot", {}, {average, 4}, {}, drawn_in(4, size)},
        {"farthest slot", {}, {average, 4095}, {}, drawn_in(2047, size)},
        {"too far", {}, {average, 4096}, {}, not_drawn},
        {"within the margin", {margin, 40}, left_of_screen, {}, drawn_in(200, size)},
        {"beyond the margin", {margin, 39}, left_of_screen, {}, not_drawn},
    };
}

TEST(VertexDepthCue, DrawsTriangles) {
    const Scene scene = triangles("stage-b-01", 0x8013D0F8);
    play(scene, common_cases(36, 40, gte::avsz3));
    play(scene, triangle_screen_cases());
    play(scene, vertex_cue_cases(40, gte::avsz3));
    // A factor is (depth - near) * 4096 / (far - near), held within 0 to 4096: for 600 and 1000,
    // depth 800 gives 2048, 1200 gives 4096 and 400 gives 0. An empty range gives 0 even for depth
    // 400 beyond 100. One word, 0x0012AB7F, packs two colours: its high nibbles make 0x10A070 and,
    // shifted left by 4, its low ones make 0x20B0F0. The third texture is stored as a halfword, so
    // 0xEEEE stays in the packet.
    play(scene, {
                    {.name = "packet",
                     .given = {{depth_cue_near, {600, 1000}}, {packet.u16(0x26), 0xEEEE}},
                     .answers = {gte::dpcs, {71, 72, 73}},
                     .holds = {packet.u32(0),
                               {0x09123456, 71, xy(1, 2), 0xA0A1, 72, xy(3, 4), 0xB0B1, 73, xy(5, 6), 0xEEEEC0C1}},
                     .commands = {project_three, gte::nclip, gte::avsz3, cues(0x34112233, 2048), cues(0x0010A070, 4096),
                                  cues(0x0120B0F0, 0)}},
                    {.name = "empty depth-cue range",
                     .given = {depth_cue_near, {100, 100}},
                     .commands = {etc, cues(0x0120B0F0, 0)}},
                });
}

/// Both quad drawers read the first three corners in the order of their words.
const Accesses first_corners = {load(prim_buffer_ptr), load(face.u32(0x14)), load(face.u32(0x18)),
                                load(face.u32(0x1C)),  load(face.u32(0x20)), load(face.u32(0x24))};

TEST(VertexDepthCue, DrawsQuads) {
    const Scene scene = quads("stage-b-01", 0x8013D568);
    play(scene, common_cases(44, 52, gte::avsz4));
    play(scene, quad_screen_cases());
    play(scene, vertex_cue_cases(52, gte::avsz4));
    // Depth 900 gives 300 * 4096 / 400 = 3072. Two packed words supply all four colours:
    // 0x3C12AB7F the first two, and 0x00345678 the others, 0x305070 and 0x406080.
    play(scene,
         {
             {.name = "packet",
              .given = {depth_cue_near, {600, 1000}},
              .answers = {gte::dpcs, {71, 72, 73, 74}},
              .holds = {packet.u32(0),
                        {0x0C123456, 71, xy(1, 2), 0xA0A1, 72, xy(3, 4), 0xB0B1, 73, xy(5, 6), 0xD0D1C0C1, 74, xy(7, 8),
                         0xD0D1}},
              .commands = {project_three, gte::nclip, project_fourth, gte::avsz4, cues(0x3C10A070, 2048),
                           cues(0xC120B0F0, 0), cues(0x00305070, 3072), cues(0x03406080, 4096)}},
             {.name = "vertices in the order of their words", .accesses = {first_corners, load(face.u32(0)), etc}},
         });
}

// ---- depth cue by face ----

Call cues_three(s32 factor) { return {gte::dpct, with({gte::ir0, factor})}; }

// clear_until is the average depth where fading begins. The factor grows by 4 per unit beyond it,
// so 1 past gives 4, and 1025 past would give 4100 but is held at 4096.
Rows face_cue_cases(int size, Address average, s32 clear_until) {
    const Answers left_of_screen = {points(xy(-1, 0), xy(-2, 0), xy(-3, 0)), {gte::rtps, xy(-4, 0)}};
    // The limits are tighter than with vertex cues: averages from 5 to 4087 are drawn, and the
    // margin is ignored. Flags 3 sort by the nearest corner here, not by the average, and a byte
    // such as 0x80 is enough to sort by the farthest.
    return {
        {.name = "no faces", .given = {a2, 0}, .result = face, .stores = {}, .commands = {}},
        {"any flag sorts by the farthest", {face_flags, 0x80}, {}, {}, drawn_in(300, size)},
        {"flags 3 sort by the nearest", {face_flags, 3}, {}, {}, drawn_in(100, size)},
        {"too near", {}, {average, 4}, {}, not_drawn},
        {"nearest slot", {}, {average, 5}, {}, drawn_in(5, size)},
        {"farthest slot", {}, {average, 4087}, {}, drawn_in(2046, size)},
        {"too far", {}, {average, 4088}, {}, not_drawn},
        {"no margin", {margin, 40}, left_of_screen, {}, not_drawn},
        {.name = "before the depth cue", .answers = {average, clear_until - 1}, .commands = {etc, cues_three(0), etc}},
        {.name = "within the depth cue", .answers = {average, clear_until + 1}, .commands = {etc, cues_three(4), etc}},
        {.name = "beyond it", .answers = {average, clear_until + 1025}, .commands = {etc, cues_three(4096), etc}},
    };
}

// Flag 8 drops a face while the byte at 0x1F800207 is within 15 to 17, and flag 0x20 drops it
// while the byte at 0x1F80009C is set; flag 4 turns both tests off. Drawn faces land in slot 300
// because their flags are nonzero. For a drawer that does not test these bits, the same rows
// expect every face drawn.
Rows flag_skip_cases(int size, bool tests_bits_3_and_5) {
    constexpr Place byte_1F800207 = mem.u8(0x1F800207), byte_1F80009C = mem.u8(0x1F80009C);
    const Values drawn = drawn_in(300, size), skipped = tests_bits_3_and_5 ? not_drawn : drawn;
    return {
        {"byte 0x1F800207 at 14", {{face_flags, 8}, {byte_1F800207, 14}, {byte_1F80009C, 1}}, {}, {}, drawn},
        {"byte 0x1F800207 at 15", {{face_flags, 8}, {byte_1F800207, 15}}, {}, {}, skipped},
        {"byte 0x1F800207 at 17", {{face_flags, 8}, {byte_1F800207, 17}}, {}, {}, skipped},
        {"byte 0x1F800207 at 18", {{face_flags, 8}, {byte_1F800207, 18}}, {}, {}, drawn},
        {"bit 0x20 with the byte at 0x1F80009C clear", {{face_flags, 0x20}, {byte_1F800207, 16}}, {}, {}, drawn},
        {"both flags count", {{face_flags, 0x28}, {byte_1F80009C, 1}}, {}, {}, skipped},
        {"undimmed colours: bits 3 and 5 not tested",
         {{face_flags, 0x2C}, {byte_1F800207, 16}, {byte_1F80009C, 1}},
         {},
         {},
         drawn},
    };
}

struct Stage {
    const char* module;
    Address triangles, quads;
    s32 clear_until;
    bool tests_bits_3_and_5;
};
// With 128 an average of 129 gets factor 4 and 1153 the full 4096; with 16 the same factors come
// at 17 and 1041.
constexpr Stage stages[] = {{"stage-b-10", 0x8013F418, 0x8013F6E4, 128, true},
                            {"stage-z-02", 0x8013AC90, 0x8013AF0C, 16, false}};
// dpct fades three colours in one command and leaves them in the colour FIFO; a quad needs dpcs
// for its fourth. Distinct answers show which result reaches which packet word.
const Answers faded = {{gte::dpct, sets({gte::rgb0, {71, 72, 73}})}, {gte::dpcs, 74}};

TEST(FaceDepthCue, DrawsTriangles) {
    for (const Stage& stage : stages) {
        // Both stages run rows of the same names, so a failure message needs the module to tell
        // them apart.
        SCOPED_TRACE(stage.module);
        const Scene scene = triangles(stage.module, stage.triangles);
        play(scene, common_cases(36, 40, gte::avsz3));
        play(scene, triangle_screen_cases());
        play(scene, face_cue_cases(40, gte::avsz3, stage.clear_until));
        play(scene, flag_skip_cases(40, stage.tests_bits_3_and_5));
        // With flag 4 the colours are stored unfaded, and since the flags are the top byte of the
        // packed word, 0x0412AB7F, they show up above the colours as 0x04 and, after the shift,
        // 0x41. An average of 0 rejects a triangle even when flag 1 sorts it by the farthest
        // corner. The argument registers a0 to a2 must come back as they were passed.
        play(scene, {
                        {.name = "packet",
                         .answers = faded,
                         .holds = {{packet.u32(0),
                                    {0x09123456, 71, xy(1, 2), 0xA0A1, 72, xy(3, 4), 0xB0B1, 73, xy(5, 6), 0xC0C1}},
                                   {a0, {face, table, 1}}},
                         .commands = {project_three,
                                      gte::nclip,
                                      gte::avsz3,
                                      {gte::dpct, with({{gte::rgbc, 0x34112233},
                                                        {gte::rgb0, {0x34112233, 0x0010A070, 0x0120B0F0}}})}}},
                        {"own colours",
                         {face_flags, 4},
                         faded,
                         {},
                         {{packet.u32(4), 0x34112233}, {packet.u32(0x10), 0x0410A070}, {packet.u32(0x1C), 0x4120B0F0}}},
                        {"no average depth", {face_flags, 1}, {gte::avsz3, 0}, {}, not_drawn},
                        {.name = "both textures read before either is stored",
                         .accesses = {etc, load(face.u32(8)), load(face.u32(0xC)), store(packet.u32(0xC)),
                                      store(packet.u32(0x18)), etc}},
                    });
    }
}

// Stage B stores the third texture before it loads the corners; stage Z reads the corner words in the order they lie
// and takes that texture from the last of them.
TEST(FaceDepthCue, ReadsTheTriangleWordsInEachStagesOrder) {
    // The word at +0x20 is not among these because its position differs. Its low half is the third
    // z and its high half the texture, so stage-b-10 loads it twice before rtpt and stage-z-02
    // once.
    const Accesses corner_words = {load(face.u32(0x10)), load(face.u32(0x14)), load(face.u32(0x18)),
                                   load(face.u32(0x1C))};
    play(triangles("stage-b-10", 0x8013F418),
         {{.name = "texture first",
           .accesses = {load(mem.u32(0x800BF544)), load(face.u32(0x20)), store(packet.u32(0x24)), corner_words,
                        load(face.u32(0x20)), gte::rtpt, etc}}});
    play(triangles("stage-z-02", 0x8013AC90),
         {{.name = "corner words in order",
           .accesses = {load(mem.u32(0x800BF544)), corner_words, load(face.u32(0x20)), store(packet.u32(0x24)),
                        gte::rtpt, load(face.u32(4)), load(face.u32(0)), etc}}});
}

TEST(FaceDepthCue, DrawsQuads) {
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.module);
        const Scene scene = quads(stage.module, stage.quads);
        play(scene, common_cases(44, 52, avsz4_alt));
        play(scene, quad_screen_cases());
        play(scene, face_cue_cases(52, avsz4_alt, stage.clear_until));
        play(scene, flag_skip_cases(52, stage.tests_bits_3_and_5));
        // Unlike a triangle, a quad with an average of 0 and flag 1 is still drawn, in slot 300.
        // The third and fourth z share the word at +0x24, which is why one load serves both
        // projections; the fourth corner's x and y at +0x28 are loaded after nclip.
        play(scene, {
                        {.name = "packet",
                         .answers = faded,
                         .holds = {packet.u32(0),
                                   {0x0C123456, 71, xy(1, 2), 0xA0A1, 72, xy(3, 4), 0xB0B1, 73, xy(5, 6), 0xD0D1C0C1,
                                    74, xy(7, 8), 0xD0D1}},
                         .commands = {project_three,
                                      gte::nclip,
                                      project_fourth,
                                      avsz4_alt,
                                      {gte::dpct, with({{gte::rgbc, 0x3C10A070},
                                                        {gte::rgb0, {0x3C10A070, 0xC120B0F0, 0x00305070}}})},
                                      {gte::dpcs, with({gte::rgbc, 0x03406080})}}},
                        {"own colours",
                         {face_flags, 4},
                         faded,
                         {},
                         {{packet.u32(4), 0x3C10A070},
                          {packet.u32(0x10), 0xC120B0F0},
                          {packet.u32(0x1C), 0x04305070},
                          {packet.u32(0x28), 0x43406080}}},
                        {"no average depth", {face_flags, 1}, {avsz4_alt, 0}, {}, drawn_in(300, 52)},
                        {.name = "corners in the order of their words, the last z read once",
                         .accesses = {first_corners, gte::rtpt, load(face.u32(0)), load(face.u32(4)), load(face.u32(8)),
                                      load(face.u32(0xC)), store(packet.u32(0xC)), store(packet.u32(0x18)), gte::nclip,
                                      load(face.u32(0x28)), store(packet.u32(8)), etc}},
                    });
    }
}

TEST(FaceBlock, ChoosesItsDrawers) {
    constexpr Place main_byte_2A = mem.u8(0x800E7EAA);
    constexpr Record past = record(2);
    const Calls resident_drawers = {{0x8007FDB0, face + 16, table, 0x8003, with({gte::far_colour, 9})},
                                    {0x8008007C, past, table, 0x8002}};
    // The overlay pair is used with main_byte_2A at 43, bit 0x10 of 0x800BFE56 clear and byte
    // 0x800BF816 zero; changing one of them brings the resident pair. The second drawer starts at
    // the address the first returned, so that result must be passed on, and the counts go through
    // with bit 0x8000 still set. Before the overlay's first drawer all three parts of far_colour
    // become 0x800, while the resident one still finds 9.
    play({"stage-b-01",
          0x8013DAFC,
          {face, table},
          {{face.u16(0), {0x8003, 0x8002}}, {main_byte_2A, 43}, {gte::far_colour, 9}},
          {{0x8007FDB0, past}, {0x8013F418, past}}},
         {
             {"the overlay's depth-cued drawers",
              {},
              {},
              {{0x8013F418, face + 16, table, 0x8003, with({gte::far_colour, {0x800, 0x800, 0x800}})},
               {0x8013F6E4, past, table, 0x8002}}},
             {"bit 0x10 of 0x800BFE56 set", {mem.u16(0x800BFE56), 0x10}, {}, resident_drawers},
             {"while byte 0x800BF816 is set", {mem.u8(0x800BF816), 1}, {}, resident_drawers},
             {"main actor's +0x2A at 44", {main_byte_2A, 44}, {}, resident_drawers},
         });
}

}  // namespace
}  // namespace test
