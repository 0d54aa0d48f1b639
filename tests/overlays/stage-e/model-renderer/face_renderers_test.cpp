/*
 * Eight routines turn lists of textured triangles or quads into GPU packets and link them into an
 * ordering table. Each face is projected, tested for facing, screen and depth, coloured, and then
 * linked at a slot derived from its depth; a rejected face uses no packet memory. The four pairs
 * differ in how corners are coloured and in what the flag byte may do: hide, scroll, wave or
 * flicker. Most rows script the results of the GTE commands, so each decision can be forced on its
 * own. The last two tests enter a routine partway, with registers and stack prepared by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address cued_triangles = 0x8012F8D8, cued_quads = 0x8013000C, uncued_triangles = 0x80130838,
                  uncued_quads = 0x80130D9C, reference_triangles = 0x801316A8, reference_quads = 0x80131BB0,
                  leaf_triangles = 0x80132690, leaf_quads = 0x801329C4;
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80, resident_80078240 = 0x80078240;

// The routines take the first face, the ordering table and the face count as arguments; packet is
// where prim_buffer_ptr points at the start.
constexpr Record face = record(0), packet = record(1), table = record(4);
// The flag byte at +7 is the top byte of the second colour word, so a routine that does not mask
// it sends the flags along with the colour. A poly_depth_word of -1 marks a face whose depth was
// refused.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), flags = face.u8(7), poly_depth_word = mem.s32(0x1F800004),
                flicker_seed = mem.u32(0x1F800080), polygon_hide_word = mem.u32(0x1F80009C),
                scroll_step_u = mem.u16(0x801388EC), scroll_step_v = mem.u16(0x801388EE),
                wave_phase = mem.s16(0x80139004);

// Ordering table entries are 4-byte words, so slot 100 lies at table + 400.
Place slot(int index) { return table.u32(4 * index); }
Values in_slot(int index) { return {{slot(index), packet}, {prim_buffer_ptr, any}}; }
// The pointer has not moved, so the next accepted face reuses the same packet memory.
const Values rejected = {prim_buffer_ptr, packet};

/// A triangle whose three points lie on the screen, averaged at depth 100.
const Values triangle = {{prim_buffer_ptr, packet},
                         {face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}},
                         {face.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}};
// A quad has one more texture word than a triangle, which moves its points from +16 to +20 and its
// size from 36 to 44 bytes. In both layouts the second corner's z comes before its x and y, hence
// the order 3, 6, 4, 5; in a quad the fourth corner repeats this with 12, 10, 11.
const Values quad = {{prim_buffer_ptr, packet},
                     {face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
                     {face.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}};
// Defaults for an accepted face: three points inside the screen, a positive NCLIP and an average
// depth of 100. A row's own answers replace the ones it names, so a row needs to state only what
// makes it different.
const Answers on_screen = {{gte::rtpt, sets({gte::sxy0, {xy(10, 10), xy(100, 10), xy(10, 100)}})},
                           {gte::nclip, 1},
                           {gte::avsz3, 100},
                           {gte::avsz4, 100}};

/// What every renderer does with a list: an empty one, a negative FLAG, facing, the screen and the depth bounds.
Rows common_rows(u32 face_size) {
    // The rows answer both AVSZ3 and AVSZ4 so that one list serves triangles and quads. A rejected
    // face is still stepped over, so the result is face + face_size, while an empty list returns
    // the face pointer unchanged. Screen x runs from 0 to 319, and a margin of 16 widens it to -16
    // to 335. Depths 3 and 4096 both fall outside the bounds, and larger accepted depths are
    // squeezed: 3000 goes to 3000 / 4 + 1024 = 1774.
    return {
        {.name = "empty list", .given = {a2, 0}, .holds = only({prim_buffer_ptr, packet}), .result = face},
        {.name = "FLAG negative",
         .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
         .holds = rejected,
         .result = face + face_size},
        {.name = "NCLIP 0", .answers = {gte::nclip, 0}, .holds = rejected},
        {.name = "every x off the screen",
         .answers = {gte::rtpt, sets({gte::sxy0, {xy(320, 9), xy(330, 9), xy(-1, 9)}})},
         .holds = rejected},
        {.name = "in the margin",
         .given = {margin, 16},
         .answers = {gte::rtpt, sets({gte::sxy0, {xy(335, 9), xy(330, 9), xy(-16, 9)}})},
         .holds = in_slot(100)},
        {.name = "compressed", .answers = {{gte::avsz3, 3000}, {gte::avsz4, 3000}}, .holds = in_slot(3000 / 4 + 1024)},
        {.name = "a depth of 4096 beyond the bound",
         .answers = {{gte::avsz3, 4096}, {gte::avsz4, 4096}},
         .holds = {rejected, {poly_depth_word, -1}}},
        {.name = "a depth of 3 below the bound",
         .answers = {{gte::avsz3, 3}, {gte::avsz4, 3}},
         .holds = {rejected, {poly_depth_word, -1}}},
    };
}

TEST(StageEModelFaces, LeafPairCuesEveryCornerByItsDepth) {
    // The cue factor of a corner is its screen Z divided by 4, so 400, 800 and 1200 give 100, 200
    // and 300. The second and third corners share the word 0x00ABCDEF: its high nibbles give
    // A0C0E0 and its low nibbles, shifted up, give B0D0F0. This pair compares the whole flag byte
    // with the depth mode, so 1 selects the maximum (4000 / 4 = slot 1000) while 0x41 falls back
    // to the average.
    const Rows triangles = {
        {.name = "a packet",
         .given = {gte::sz0, {0, 400, 800, 1200}},
         .holds = {{packet.u32(4), any},
                   {packet.u32(12), 0x111110FF},
                   {packet.u32(24), 0x222210FF},
                   {packet.u16(36), 0x10FF},
                   {packet.u32(0), 0x09000000},
                   {slot(100), packet},
                   {prim_buffer_ptr, packet + 40},
                   {a2, 0xFFFFFFFF}},
         .commands = {gte::rtpt,
                      gte::nclip,
                      gte::avsz3,
                      {gte::dpcs, with({{gte::ir0, 100}, {gte::rgbc, 0x3C123456}})},
                      {gte::dpcs, with({{gte::ir0, 200}, {gte::rgbc, 0x00A0C0E0}})},
                      {gte::dpcs, with({{gte::ir0, 300}, {gte::rgbc, 0x0AB0D0F0}})}}},
        {"the whole byte is the mode", {{flags, 0x41}, {gte::sz0, {0, 400, 800, 4000}}}, {}, {}, in_slot(100)},
        {"maximum", {{flags, 1}, {gte::sz0, {0, 400, 800, 4000}}}, {}, {}, in_slot(1000)},
        {.name = "the flags go through the cue",
         .given = {flags, 0x41},
         .commands =
             {gte::rtpt, gte::nclip, gte::avsz3, gte::dpcs, {gte::dpcs, with({gte::rgbc, 0x41A0C0E0})}, gte::dpcs}},
    };
    play({"stage-e-01", leaf_triangles, {face, table, 1}, triangle, on_screen}, triangles + common_rows(36));

    // Mode 2 takes the nearest corner: 8000 / 4 = 2000, which is squeezed to 2000 / 2 + 512 = slot
    // 1512. The second row shows that a factor is not held to 4096, since a Z of 20000 gives 5000.
    // The fourth corner is projected by its own RTPS, so its FLAG has to be tested as well as that
    // of RTPT.
    const Rows quads = {
        {"minimum", {{flags, 2}, {gte::sz0, {9000, 8000, 8400, 8800}}}, {}, {}, in_slot(1512)},
        {.name = "a corner at screen Z 20000",
         .given = {gte::sz0, {20000, 0, 0, 0}},
         .commands = {gte::rtpt,
                      gte::nclip,
                      gte::rtps,
                      gte::avsz4,
                      {gte::dpcs, with({gte::ir0, 5000})},
                      gte::dpcs,
                      gte::dpcs,
                      gte::dpcs}},
        {"the last corner's FLAG negative", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, rejected},
    };
    play({"stage-e-01", leaf_quads, {face, table, 1}, quad, on_screen}, quads + common_rows(44));
}

TEST(StageEModelFaces, UncuedPairHidesScrollsAndWaves) {
    // The overlapping write at +20 sets the z of corner 0 to 2 and the z of corner 1 to 3, the
    // values behind the first two sine arguments below.
    const Values wave = {{flags, 0x08}, {face.s16(20), {2, 3}}};
    // Colours are copied without a DPCS. Scrolling adds the low byte of each step and wraps at
    // 256: u 0xFF + 0x40 gives 0x3F, v 0x10 + 0x0F gives 0x1F. A wave takes the cosine of x +
    // phase and the sine of z + phase; 4096 moves x by 8 and 1024 moves y by 2, with corner 0
    // going left and the others right. It also adds 128 to the slot, 100 + 128 = 228, stopping at
    // 2047, and it takes precedence over scrolling but not over hiding.
    const Rows triangles = {
        {.name = "its own colours",
         .given = {face.u32(4), 0x001234AB},
         .calls = {},
         .holds = {{packet.u32(16), 0x001030A0}, {packet.u32(28), 0x002040B0}, {slot(100), packet}},
         .commands = {gte::rtpt, gte::nclip, gte::avsz3}},
        {"hidden", {{flags, 0x40}, {polygon_hide_word, 1}}, {}, {}, rejected},
        {"hidden before it waves", {{flags, 0x48}, {polygon_hide_word, 1}}, {}, {}, rejected},
        {"scrolled",
         {{flags, 0x10}, {scroll_step_u, 0x140}, {scroll_step_v, 0x0F}},
         {},
         {},
         {{packet.u8(12), 0x3F},
          {packet.u8(13), 0x1F},
          {packet.u8(24), 0x3F},
          {packet.u8(37), 0x1F},
          {slot(100), packet}}},
        {.name = "a wave",
         .given = {wave, {wave_phase, 5}},
         .answers = {{resident_cos, 4096}, {resident_sin, 1024}},
         .calls = {{resident_cos, 1 + 5},
                   {resident_cos, 4 + 5},
                   {resident_cos, 7 + 5},
                   {resident_sin, 2 + 5},
                   {resident_sin, 3 + 5},
                   {resident_sin, 9 + 5}},
         .holds = {{packet.s16(8), 10 - 8},
                   {packet.s16(20), 100 + 8},
                   {packet.s16(32), 10 + 8},
                   {packet.s16(10), 12},
                   {packet.s16(22), 12},
                   {packet.s16(34), 102},
                   in_slot(228)}},
        {.name = "a wave's depth capped at 2047", .given = wave, .answers = {gte::avsz3, 3312}, .holds = in_slot(2047)},
        {.name = "a wave is not scrolled",
         .given = {{flags, 0x18}, {scroll_step_u, 1}},
         .holds = {{packet.u8(12), 0xFF}, {slot(228), packet}}},
    };
    play({"stage-e-01", uncued_triangles, {face, table, 1}, triangle, on_screen}, triangles + common_rows(36));

    // Each of a quad's two colour words holds two corners, so 0x3C123456 gives 0x3C103050 and
    // 0x00204060. Flag 0x08 has no effect on quads here. The hidden row seeds screen depths to
    // show that the early exit comes before they are copied to the scratchpad. Mode 1 looks at all
    // four corners: 800 / 4 = 200.
    const Rows quads = {
        {"its own colours",
         {},
         {},
         {},
         {{packet.u32(4), 0x3C103050},
          {packet.u32(16), 0x00204060},
          {packet.u32(40), 0x00B0D0F0},
          {slot(100), packet}}},
        {"hidden before its depths are copied",
         {{flags, 0x40}, {polygon_hide_word, 1}, {gte::sz0, {5, 6, 7, 8}}},
         {},
         {},
         {rejected, {mem.s32(0x1F800084), 0}}},
        {"no wave", {flags, 0x08}, {}, {}, {{packet.u32(8), xy(10, 10)}, {slot(100), packet}}},
        {"maximum of four", {{flags, 1}, {gte::sz0, {100, 800, 200, 300}}}, {}, {}, in_slot(200)},
    };
    play({"stage-e-01", uncued_quads, {face, table, 1}, quad, on_screen}, quads + common_rows(44));
}

TEST(StageEModelFaces, CuedPairFlickersAndShadesCorners) {
    // One step of the linear congruential generator from seed 7, in 32-bit unsigned arithmetic
    // that wraps. It yields 3429651764, whose top ten bits are 817, so the flickering corner below
    // gets 10 + 817 = 827.
    const u32 step = 0x41C64E6D * 7u + 12345u;
    // Flag 0x04 steps the seed three times, and the expected final seed is step advanced twice
    // more. Flag 0x40 has two effects: with polygon_hide_word set the face is dropped, otherwise
    // it is drawn without a cue. A waving face ignores hiding in this routine. Its bias of 150 is
    // added after the squeeze: 1000 stays 1000 and ends at slot 1150, not at 1150 / 2 + 512.
    const Rows triangles = {
        {.name = "plain cue",
         .given = {gte::sz0, {0, 40, 80, 120}},
         .commands = {gte::rtpt,
                      gte::nclip,
                      gte::avsz3,
                      {gte::dpcs, with({gte::ir0, 10})},
                      {gte::dpcs, with({gte::ir0, 20})},
                      {gte::dpcs, with({gte::ir0, 30})}}},
        {.name = "flicker",
         .given = {{flags, 0x04}, {flicker_seed, 7}, {gte::sz0, {0, 40, 80, 120}}},
         .holds = {{flicker_seed, step * 0x41C64E6Du * 0x41C64E6Du + 12345u * 0x41C64E6Du + 12345u},
                   {slot(100), packet}},
         .commands = {gte::rtpt,
                      gte::nclip,
                      gte::avsz3,
                      {gte::dpcs, with({gte::ir0, 10 + (step >> 22)})},
                      gte::dpcs,
                      gte::dpcs}},
        {"hidden", {{flags, 0x40}, {polygon_hide_word, 1}}, {}, {}, rejected},
        {.name = "shown without a cue",
         .given = {flags, 0x40},
         .holds = {slot(100), packet},
         .commands = {gte::rtpt, gte::nclip, gte::avsz3}},
        {.name = "a wave is never hidden",
         .given = {{flags, 0x48}, {polygon_hide_word, 1}},
         .answers = {gte::avsz3, 3312},
         .holds = in_slot(2047)},
        {.name = "a wave's depth + 150", .given = {flags, 0x08}, .answers = {gte::avsz3, 1000}, .holds = in_slot(1150)},
    };
    play({"stage-e-01", cued_triangles, {face, table, 1}, triangle, on_screen}, triangles + common_rows(36));

    // With flag 0x80 set, the bits below it choose which corners are shaded. Here 0x90 shades only
    // the second corner, with Z 40 / 4 = 10 plus the flicker, and steps the seed once; 0x80 alone
    // shades none and leaves the seed untouched. Bit 0x10 therefore does not scroll a quad here,
    // which the unchanged 0xFF proves. The count in a2 ends at -1 because it is decremented once
    // past the last face.
    const Rows quads = {
        {.name = "one corner flickers",
         .given = {{flags, 0x90}, {flicker_seed, 7}, {scroll_step_u, 1}, {gte::sz0, {0, 40, 80, 120}}},
         .holds = {{flicker_seed, step}, {packet.u8(12), 0xFF}, {slot(100), packet}},
         .commands = {gte::rtpt,
                      gte::nclip,
                      gte::rtps,
                      gte::avsz4,
                      {gte::dpcs, with({{gte::ir0, 10 + (step >> 22)}, {gte::rgbc, 0x00204060}})}}},
        {.name = "no corner",
         .given = {{flags, 0x80}, {flicker_seed, 7}},
         .holds = {{flicker_seed, 7}, {slot(100), packet}},
         .commands = {gte::rtpt, gte::nclip, gte::rtps, gte::avsz4}},
        {.name = "all four",
         .holds = {slot(100), packet},
         .commands = {gte::rtpt, gte::nclip, gte::rtps, gte::avsz4, gte::dpcs, gte::dpcs, gte::dpcs, gte::dpcs}},
        {.name = "leaves its counter and scratch base", .holds = {{a2, 0xFFFFFFFF}, {a1, 0x1F800000}}},
    };
    play({"stage-e-01", cued_quads, {face, table, 1}, quad, on_screen}, quads + common_rows(44));
}

TEST(StageEModelFaces, ReferencePairCuesFromTheReferencePosition) {
    // A reference of 1, 1, 1 turns the points 1 to 9 into the differences 0 to 8, so each expected
    // argument identifies the coordinate it came from.
    const Values reference = {mem.s16(0x1F800160), {1, 1, 1}};
    // With a3 at 0, each corner's factor is twice what resident_80078240 returns, capped at 0x4000
    // but not limited below: 0x2001 still gives 0x4000, and -5 gives -10. A nonzero a3 replaces
    // the three calls and is used as it is, even above the cap. Flag 0x08 adds 128 before the
    // squeeze: 1000 + 128 = 1128 becomes 1128 / 2 + 512 = 1076. The biased depth is held to 2047,
    // so 5000 is accepted at 2047 / 2 + 512 = 1535.
    const Rows triangles = {
        {.name = "per corner",
         .given = reference,
         .answers = {resident_80078240, {0x2000, 0x2001, -5}},
         .calls = {{resident_80078240, 0, 1, 2}, {resident_80078240, 3, 4, 5}, {resident_80078240, 6, 7, 8}},
         .commands = {gte::rtpt,
                      gte::nclip,
                      gte::avsz3,
                      {gte::dpcs, with({gte::ir0, 0x4000})},
                      {gte::dpcs, with({gte::ir0, 0x4000})},
                      {gte::dpcs, with({gte::ir0, -10})}}},
        // Each corner's x difference is read first, then y, then z.
        {.name = "the order of a corner's reads",
         .given = reference,
         .accesses = {etc, load(mem.s16(0x1F800160)), etc, load(mem.s16(0x1F800162)), etc, load(mem.s16(0x1F800164)),
                      resident_80078240, etc}},
        {.name = "one factor",
         .given = {a3, 0x5000},
         .calls = {},
         .holds = {{stack.u32(12), 0x5000}, {slot(100), packet}},
         .commands = {gte::rtpt, gte::nclip, gte::avsz3, {gte::dpcs, with({gte::ir0, 0x5000})}, gte::dpcs, gte::dpcs}},
        {.name = "one factor, read once",
         .given = {a3, 0x5000},
         .accesses = {etc, load(face.u16(34)), store(packet.u16(36)), load(stack.u32(12), 0x5000), load(packet.u32(4)),
                      gte::dpcs, etc}},
        {.name = "a bias before the compression",
         .given = {{a3, 1}, {flags, 0x08}},
         .answers = {gte::avsz3, 1000},
         .holds = in_slot(1076)},
        {.name = "a bias that keeps a depth the bound rejects",
         .given = {{a3, 1}, {flags, 0x08}},
         .answers = {gte::avsz3, 5000},
         .holds = in_slot(1535)},
        {.name = "mode 3 takes the maximum",
         .given = {{a3, 1}, {flags, 3}, {gte::sz0, {0, 400, 4000, 800}}},
         .holds = in_slot(1000)},
        {"hidden", {{flags, 0x40}, {polygon_hide_word, 1}}, {}, {}, rejected},
    };
    play({"stage-e-01", reference_triangles, {face, table, 1, 0}, triangle, on_screen}, triangles + common_rows(36));

    // The fourth corner's arguments 9, 10, 11 confirm that its z is picked from ahead of its x and
    // y. The fixed factor is loaded from the stack only after the last texture words are stored,
    // and one load serves all four corners.
    const Rows quads = {
        {.name = "four corners in order",
         .given = reference,
         .answers = {resident_80078240, 1},
         .calls = {{resident_80078240, 0, 1, 2},
                   {resident_80078240, 3, 4, 5},
                   {resident_80078240, 6, 7, 8},
                   {resident_80078240, 9, 10, 11}},
         .holds = {{slot(100), packet}}},
        {.name = "one factor, read once",
         .given = {a3, 0x5000},
         .accesses = {etc, load(face.u32(16)), store(packet.u32(36)), store(packet.u32(48)),
                      load(stack.u32(12), 0x5000), load(packet.u32(4)), gte::dpcs, etc}},
        {"hidden", {{flags, 0x40}, {polygon_hide_word, 1}}, {}, {}, rejected},
    };
    // The common rows run with a3 at 0 and so reach resident_80078240, which is why a default
    // answer for it is added.
    play({"stage-e-01", reference_quads, {face, table, 1, 0}, quad, {on_screen, {resident_80078240, 1}}},
         quads + common_rows(44));
}

TEST(StageEModelFaces, UncuedTrianglesGoOnFromTheAverageDepth) {
    // What the routine's own path leaves at the block that averages the depth: its frame, and the last record.
    const Values midway = {{s6, face},
                           {s1, face + 32},
                           {s5, 0},
                           {s3, packet},
                           {s0, packet + 37},
                           {s2, 0x1F800004},
                           {s7, 0x1F800000},
                           {fp, 0x1F800000},
                           {s4, 0x80140000},
                           {stack.u32(60), table},
                           {stack.u32(52), caller}};
    // The depth is still to be averaged at this entry, so the AVSZ3 answer alone decides the slot:
    // 100 plain, or 100 + 128 = 228 for a wave. The linked packet is 40 bytes long and the result
    // lies one 36-byte face on.
    play({"stage-e-11", 0x80130AC4, {}, {triangle, midway}, {gte::avsz3, 100}},
         {
             {.name = "links the record", .holds = {in_slot(100), {prim_buffer_ptr, packet + 40}}, .result = face + 36},
             {.name = "and waves it",
              .given = {flags, 0x08},
              .answers = {{0x80083F50, 0}, {0x80083E80, 0}},
              .holds = in_slot(228)},
         });
}

TEST(StageEModelFaces, ReferenceQuadsGoOnFromTheCompression) {
    // What the routine's own path leaves where the depth is compressed: its frame with the ordering table at sp+68 and
    // the fixed factor at sp+76, the last record and its packet with their offset copies, and the depth word.
    const Values midway = {{s5, 0x1F800004},        {s6, packet},
                           {s0, packet + 40},       {s7, face},
                           {s2, face + 38},         {fp, 0},
                           {poly_depth_word, 3000}, {stack.u32(68), table},
                           {stack.u32(76), 0x300},  {stack.u32(60), caller}};
    // The depth comes from poly_depth_word here, not from a GTE answer, so 3000 must still be
    // squeezed to slot 1774. The last texture word is also finished after this entry: packet +36
    // takes it whole and packet +48 takes its upper half, 0x4040. The nonzero factor at sp+76
    // means that no distance call is made.
    play({"stage-e-06", 0x80131F34, {}, {quad, midway}},
         {
             {.name = "links the record",
              .calls = {},
              .holds = {in_slot(3000 / 4 + 1024),
                        {packet.u32(36), 0x40403030},
                        {packet.u32(48), 0x4040},
                        {prim_buffer_ptr, packet + 52}},
              .result = face + 44,
              .commands = {{gte::dpcs, with({gte::ir0, 0x300})}, gte::dpcs, gte::dpcs, gte::dpcs}},
             {"a depth of 4096 beyond the bound", {poly_depth_word, 4096}, {}, {}, {rejected, {poly_depth_word, -1}}},
         });
}

}  // namespace
}  // namespace test
