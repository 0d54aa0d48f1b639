/*
 * Tests stage R's two renderers that draw lists of triangles and quads with a bias of 80 on their
 * depth. A run gets a face, a scene and scripted answers for the GTE commands, then is checked for
 * the packet it builds, the order of its stores and the slot of the table that the packet is
 * linked into. The depth is the GTE's average or, by a rule in the face, that of the farthest or
 * nearest vertex. Later tests resume runs inside the routines, where registers and stack must
 * already hold the working values, and trace the stores of the depth word.
 */
#include <vector>

#include "tests/support/face_lists.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

using namespace face_lists;

// The third address lies 0x68 bytes inside draw_biased_quads and is entered directly by one of the
// tests.
constexpr Address draw_biased_triangles = 0x8010A3AC, draw_biased_quads = 0x8010A69C, quads_entry = 0x8010A704;

// An average of 20 lands in slot 100 once it is biased, where the scene already has a packet.
const Answers triangle_biased = {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 20}};
// Three vertices come from points; the fourth is projected by an rtps of its own, so its screen
// position is answered separately. That command is also where a row can raise an error for the
// fourth vertex alone.
const Answers quad_biased = {points(xy(400, 1), xy(500, 2), xy(10, 3)),
                             {gte::nclip, 1},
                             {gte::rtps, sets({gte::sxy2, xy(500, 4)})},
                             {gte::avsz4, 20}};

// The renderers keep their work words' addresses, the colour mask and two followers of the cursors in registers.
Values held_registers(int record_size, int record_tail, int packet_size, int packet_tail) {
    // The top byte of a0 is the packet's length in words without its first: 40 / 4 - 1 = 9 for a
    // triangle and 52 / 4 - 1 = 12 for a quad, as in the stored 0x09001234 and 0x0C001234. The
    // cursors and their followers are expected one record or packet past the start, because the
    // run has drawn one face.
    return {{a0, (packet_size / 4 - 1) << 24},
            {t1, 0x1F800004},
            {t6, 0x1F800000},
            {t7, 0x00F0F0F0},
            {t5, face + record_size},
            {t3, face + record_size + record_tail},
            {t2, packet + packet_size},
            {t0, packet + packet_size + packet_tail}};
}

/// A chosen depth goes up by 80 before it is compressed; one from -479 to -41 is put at 40 instead.
Rows biased_depth_rows(u32 average) {
    // With the bias added, values up to 1023 are the slot itself, the next 1024 share slots in
    // twos and the 2048 after that in fours. So 1967 + 80 = 2047 gives 1024 + 1023 / 2 = 1535, and
    // 4015 + 80 = 4095 gives 1536 + 2047 / 4 = 2047. At 4096 the face is dropped. A biased value
    // from -399 to 39 becomes 40, which is used as it is, with no second bias.
    return {
        {"depth 0 is biased into slot 80", {}, {average, 0}, {}, in_slot(80)},
        {"last uncompressed", {}, {average, 943}, {}, in_slot(1023)},
        {"first compressed", {}, {average, 944}, {}, in_slot(1024)},
        {"depth 1967 into slot 1535", {}, {average, 1967}, {}, in_slot(1535)},
        {"depth 1968 into slot 1536", {}, {average, 1968}, {}, in_slot(1536)},
        {"farthest slot", {}, {average, 4015}, {}, in_slot(2047)},
        {"too far", {}, {average, 4016}, {}, {dropped, {depth_word, -1}}},
        {"replaced by 40, upper end", {}, {average, -41}, {}, in_slot(40)},
        {"replaced by 40, lower end", {}, {average, -479}, {}, in_slot(40)},
        {"below the replaced range", {}, {average, -480}, {}, {dropped, {depth_word, -1}}},
    };
}

TEST(StageRBiasedFaces, DrawsTriangles) {
    // A vertex's depth is divided by 4 before the bias: 900 / 4 + 80 = 305, and 50 / 4 + 80 = 92,
    // the fraction being lost. The first of the four depths does not belong to a triangle and
    // stays 0; if the nearest search read it, the slot would be 80 instead of 105. The depth word
    // is stored three times: the average of 20, the biased 100 and the slot, also 100 here.
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(36, 0x22, 40, 0x24),
         .stores = {{packet.u32(4), 0x3C123456},
                    {packet.u32(12), 0x111110FF},
                    {packet.u32(24), 0x222210FF},
                    {test_word, 0},
                    {packet.u32(16), 0x00A0C0E0},
                    {test_word, 1},
                    {packet.u32(8), xy(-10, 100)},
                    {packet.u32(20), xy(100, -20)},
                    {packet.u32(32), xy(400, 300)},
                    {packet.u32(28), 0x00B0D0F0},
                    {depth_word, 20},
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u16(36), 0x10FF},
                    {packet.u32(0), 0x09001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 40}},
         .commands = triangle_commands},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(305)},
        {"first is farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(305)},
        {"nearest", depths(2, {0, 400, 900, 100}), {}, {}, in_slot(105)},
        {"first is nearest", depths(2, {0, 50, 900, 100}), {}, {}, in_slot(92)},
        {"rule 3 takes the average", depths(3, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        {"rule 255 takes the average", depths(255, {0, 100, 900, 400}), {}, {}, in_slot(100)},
    };
    play({"stage-r", draw_biased_triangles, {face, table, 1}, {scene, triangle_face}, triangle_biased},
         rows + walk_and_cull_rows(36, 40) + biased_depth_rows(gte::avsz3));
}

TEST(StageRBiasedFaces, DrawsQuads) {
    // All four depths count for a quad, so the rows let the first, an inner and the last vertex
    // win in turn: 1000 / 4 + 80 = 330, 800 / 4 + 80 = 280 and 1200 / 4 + 80 = 380. Rule 0x81 must
    // fall back to the average, which shows that the whole byte is compared: its low bits alone
    // would mean farthest, slot 305.
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(44, 0x10, 52, 0x30),
         .stores = {quad_packet,
                    {depth_word, 20},
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 52}},
         .commands = quad_commands},
        {"the fourth vertex sets the FLAG error", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth vertex", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"farthest", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(280)},
        {"farthest, the first vertex", depths(1, {1000, 800, 200, 300}), {}, {}, in_slot(330)},
        {"farthest, the last vertex", depths(1, {100, 800, 200, 1200}), {}, {}, in_slot(380)},
        {"nearest", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(105)},
        {"nearest, the first vertex", depths(2, {40, 200, 100, 300}), {}, {}, in_slot(90)},
        {"nearest, the last vertex", depths(2, {900, 200, 100, 60}), {}, {}, in_slot(95)},
        {"rule 0x81 takes the average", depths(0x81, {900, 200, 100, 60}), {}, {}, in_slot(100)},
    };
    play({"stage-r", draw_biased_quads, {face, table, 1}, {scene, quad_face}, quad_biased},
         rows + walk_and_cull_rows(44, 52) + biased_depth_rows(gte::avsz4));
}

// The farthest and nearest searches hold the first depths in a3 and a0 and the last in v1, the depth rule until it is
// read: a run resumed inside a search finds them there, the rest still on the stack.
TEST(StageRBiasedFaces, ASearchResumedInsideFindsItsDepthsInTheirRegisters) {
    // These stand in for what the skipped start of the routine would have set up: cursors, work
    // addresses, the colour mask and the table. The 0 in a2 makes this the last face, so the run
    // returns after it.
    const Values triangle_run = {{t5, face},          {t3, face + 0x22}, {t2, packet},
                                 {t0, packet + 0x24}, {t1, 0x1F800004},  {t6, 0x1F800000},
                                 {t7, 0x00F0F0F0},    {a1, table},       {a2, 0}};
    const Values quad_run = {{t5, face},       {t3, face + 0x10}, {t2, packet},     {t0, packet + 0x30},
                             {t1, 0x1F800004}, {t6, 0x1F800000},  {t7, 0x00F0F0F0}, {a1, table},
                             {a2, 0},          {a0, 0x0C000000}};
    // No GTE answers are given, since both runs start beyond those commands. In the nearest case
    // a3 holds 100, less than the 200 in a0, and yet 200 wins: the start lies after the comparison
    // with the first depth, and only the second and third are still to be compared.
    play({"stage-r", draw_biased_triangles, {}, {scene, triangle_face, triangle_run}},
         {{.name = "farthest, the second against the third",
           .given = {{a3, 400}, {a0, 1200}, {v1, 1}, {stack.u32(8), 800}},
           .holds = in_slot(1200 / 4 + 80),
           .result = face + 36,
           .start = 0x8010A568},
          {.name = "nearest, the second against the third",
           .given = {{a3, 100}, {a0, 200}, {v1, 2}, {stack.u32(20), 800}},
           .holds = in_slot(200 / 4 + 80),
           .result = face + 36,
           .start = 0x8010A5AC}});
    // In these two runs v1 holds the depth of vertex 0, not the rule. It wins against a3 and then
    // against both depths on the stack, giving 1000 / 4 + 80 = 330 and 40 / 4 + 80 = 90.
    play({"stage-r", draw_biased_quads, {}, {scene, quad_face, quad_run}},
         {{.name = "farthest, the first of vertices 0 and 1 wins",
           .given = {{v1, 1000}, {a3, 800}, {stack.u32(8), 200}, {stack.u32(12), 300}},
           .holds = in_slot(1000 / 4 + 80),
           .result = face + 44,
           .start = 0x8010A8B4},
          {.name = "nearest, the first of vertices 0 and 1 wins",
           .given = {{v1, 40}, {a3, 200}, {stack.u32(24), 100}, {stack.u32(28), 300}},
           .holds = in_slot(40 / 4 + 80),
           .result = face + 44,
           .start = 0x8010A910}});
}

TEST(StageRBiasedFaces, TheFlowControllerEntersAQuadWithTheRegistersItHolds) {
    // The mask in v0 is the caller's: a whole one keeps the first word's nibbles below the command byte.
    const Values held = {{v0, 0xFFFFFFFF}, {v1, 0x3C123456},  {t5, face},       {t3, face + 16},
                         {t2, packet},     {t0, packet + 48}, {t1, 0x1F800004}, {t6, 0x1F800000},
                         {t7, 0x00F0F0F0}, {a1, table},       {a2, 0},          {scene, quad_face}};
    // The count in a2 goes from 0 to 0xFFFFFFFF, which ends the list after this quad. The first
    // word reaches the packet unchanged as 0x3C123456, because the mask in v0 has all its bits
    // set.
    play({"stage-r", quads_entry, {}, held, quad_biased},
         {{.name = "the last quad of a list",
           .holds = {{packet.u32(4), 0x3C123456}, {packet.u32(16), 0x00204060}, {a2, 0xFFFFFFFF}, in_slot(100)},
           .result = face + 44}});
}

}  // namespace
// A chosen vertex's depth is stored in the delay slot of the jump past the average, and the biased depth in that of the
// replacement's test; the replacement itself is stored after its value is made.
TEST(StageRBiasedFaces, MarksEachStoreOfTheDepthWordWithItsInstruction) {
    // The marks are the addresses of the instructions expected to store the depth word, in the
    // order they run.
    struct Case {
        const char* name;
        Address start;
        Values given;
        Answers answers;
        std::vector<Address> marks;
    };
    // A replaced depth has one store more: -41, then the biased 39, then 40, then the slot. A
    // farthest face and an averaged one differ in their first store alone, as they meet again
    // before the bias. The quad addresses are the triangle ones plus 0x37C.
    const Case cases[] = {
        {"a farthest triangle",
         draw_biased_triangles,
         depths(1, {0, 400, 900, 100}),
         {},
         {0x8010A5CC, 0x8010A5F0, 0x8010A614}},
        {"a triangle whose depth is replaced",
         draw_biased_triangles,
         {},
         {gte::avsz3, -41},
         {0x8010A5D4, 0x8010A5F0, 0x8010A5F8, 0x8010A614}},
        {"a farthest quad",
         draw_biased_quads,
         depths(1, {100, 800, 200, 300}),
         {},
         {0x8010A948, 0x8010A96C, 0x8010A990}},
        {"a quad whose depth is replaced",
         draw_biased_quads,
         {},
         {gte::avsz4, -41},
         {0x8010A950, 0x8010A96C, 0x8010A974, 0x8010A990}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine("stage-r");
        const bool of_triangles = c.start == draw_biased_triangles;
        // The case's own answers are added after the shared ones, so that an average of -41 takes
        // the place of the usual 20.
        machine.given(Values{scene, of_triangles ? triangle_face : quad_face} + c.given)
            .answer(of_triangles ? triangle_biased : quad_biased)
            .answer(c.answers);
        machine.call(c.start, face, table, 1);
        std::vector<Address> marks;
        // Writes not flagged by_guest are left out, so that setting up memory cannot pass for a
        // store of the renderer. The vectors are compared in order and length, and a missing,
        // extra or moved store fails.
        for (const ScriptedHost::Write& write : machine.host().writes) {
            if (write.by_guest && write.address == 0x1F800004) marks.push_back(write.mark);
        }
        EXPECT_EQ(marks, c.marks);
    }
}

}  // namespace test
