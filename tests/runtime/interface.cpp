// The host interface: the cycle count, the slot behind each function, and what stands in for an empty one.
#include "runtime/interface.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "runtime/instruction.h"
#include "tests/runtime/recorder.h"

namespace {

// Runs the functions of the host interface against a recording host and compares the calls it
// noted, in their order. Cycles gather in the global s_pending_cycles, and a service that flushes
// hands them to the sink before it calls its slot, so its notes begin with a "+n" in hexadecimal.
// init() replaces the host's table, which lets a test leave a slot empty and watch the fallback.
// Reading notes() also empties them, so a comparison covers what happened since the last reading.
struct Interface : Recorder {
    Interface() {
        // The count is a global that outlives a test; what one test left pending would otherwise
        // show up as a first "+n" in the next.
        s_pending_cycles = 0;
        init(all_slots());
    }
    static void init(const overlay_callbacks& table) { overlay_init(&table); }
};

TEST_F(Interface, InitReplacesTheTableButKeepsBailCountersThatItLeavesOut) {
    // Static because the interface goes on pointing at these counters after the test has returned.
    static u32 calls;
    static u64 first, resolved;
    EXPECT_EQ(overlay_abi(), 22);
    EXPECT_TRUE(g_psx_call_bail_p && g_psx_bail_first_p && g_psx_bail_resolved_p);

    init({.call_bail_counter = &calls, .bail_first_counter = &first, .bail_resolved_counter = &resolved});
    // An empty table clears the sink, but a null counter counts as left out, so the three pointers
    // from the call before stay.
    init({});
    EXPECT_EQ(g_cbs.cycle_sink, nullptr);
    EXPECT_EQ(g_psx_call_bail_p, &calls);
    EXPECT_EQ(g_psx_bail_first_p, &first);
    EXPECT_EQ(g_psx_bail_resolved_p, &resolved);
}

TEST_F(Interface, AFlushDeliversOnceAndDropsTheCountWithoutASink) {
    psx_advance_cycles(3);
    overlay_flush_cycles();
    // The second flush finds a count of 0 and must not call the sink, hence a single "+3".
    overlay_flush_cycles();
    EXPECT_EQ(notes(), "+3");

    init({});
    psx_advance_cycles(3);
    overlay_flush_cycles();
    // The cycles are gone rather than kept for a sink that may be set later.
    EXPECT_EQ(s_pending_cycles, 0u);
}

TEST_F(Interface, ACountThatWouldOverflowIsDeliveredFirst) {
    // Two below the wrap: the first step reaches 0xFFFFFFFF and still fits. The second would wrap
    // to 0, so 0xFFFFFFFF is delivered and the count starts again at 1.
    s_pending_cycles = 0xFFFFFFFE;
    psx_cyc_step(&ctx, 0);
    EXPECT_EQ(notes(), "");
    psx_cyc_step(&ctx, 0);
    EXPECT_EQ(notes(), "+FFFFFFFF");
    EXPECT_EQ(s_pending_cycles, 1u);

    s_pending_cycles = 0xFFFFFFFE;
    // 0xFFFFFFFE + 5 would wrap to 3. The old count goes out alone, and the answer is 5.
    EXPECT_EQ(psx_advance_cycles(5), 5u);
    EXPECT_EQ(notes(), "+FFFFFFFE");
}

TEST_F(Interface, ALoadsShadowOpensOneStepLaterAndClosesWhenItsRegisterIsNamed) {
    ctx.pending_load_target = 8;
    // The shadow is kept in a byte, so 0x103 becomes 3. The step names register 8 itself, yet the
    // shadow survives: a step drops the shadows it names before it opens the pending one. Target
    // 32 then stands for no load.
    ctx.pending_load_absorb = 0x103;
    psx_cyc_step(&ctx, 1 << 8);
    EXPECT_EQ(ctx.load_absorb[8], 3);
    EXPECT_EQ(ctx.load_absorb_index, 8);
    EXPECT_EQ(ctx.last_load_target, 8);
    EXPECT_EQ(ctx.pending_load_target, 32);

    // Bit 0 of the mask is set in the next step, but register 0 keeps its value. The step is paid
    // from register 8 (3 to 2), and the idle target 32 takes the pending 3 into its own entry.
    ctx.load_absorb[0] = 9;
    psx_cyc_step(&ctx, 1);
    EXPECT_EQ(ctx.load_absorb[0], 9);
    EXPECT_EQ(ctx.load_absorb[8], 2);
    EXPECT_EQ(ctx.load_absorb[32], 3);
    EXPECT_EQ(ctx.last_load_target, 32);

    // This step is still absorbed and only then closes the shadow of register 8, so the count
    // stays at 1. The step after it finds nothing to absorb it and costs a cycle.
    psx_cyc_step(&ctx, 1 << 8);
    EXPECT_EQ(s_pending_cycles, 1u);
    ctx.pending_load_target = 3;
    psx_cyc_step(&ctx, 0);
    EXPECT_EQ(s_pending_cycles, 2u);
    // The index is combined by OR, not replaced: 8 | 3 is 11, which is neither load's register.
    EXPECT_EQ(ctx.load_absorb_index, 8 | 3);
}

TEST_F(Interface, ChargingStepsInOneGoIsTheSameAsOneByOne) {
    // The default seed gives the same sequence in each run, so a failing round can be found again
    // by its number.
    std::mt19937 random;
    for (int round = 0; round != 5000; ++round) {
        for (u8& shadow : ctx.load_absorb) shadow = random() % 2 * (random() % 4);
        ctx.load_absorb_index = random() % 33;
        // At least half the rounds have no load pending, and an index of 32 goes only with that
        // state.
        ctx.pending_load_target = random() % 2 || ctx.load_absorb_index == 32 ? 32 : random() % 32;
        ctx.pending_load_absorb = random() % 4;
        // As an unsigned number, pending is 0 to 3 or 0xFFFFFFFC to 0xFFFFFFFF, so about half the
        // rounds start within four cycles of the overflow.
        const u32 count = 1 + random() % 4, pending = random() % 8 - 4;
        psx_context singly = ctx;

        s_pending_cycles = pending;
        for (u32 i = 0; i != count; ++i) psx_cyc_step(&singly, psx::scratch_mask);
        psx_flush_cycles();
        const std::string expected = notes();

        s_pending_cycles = pending;
        // The plain variant is used only from a count of 0, where at most four steps cannot
        // overflow; any other count takes the full one.
        pending ? psx::step_and_flush_in_full(&ctx, count) : psx::step_plainly_and_flush(&ctx, count);
        ASSERT_EQ(notes(), expected) << "round " << round;
        ASSERT_EQ(std::memcmp(&ctx, &singly, sizeof ctx), 0) << "round " << round;
    }
}

TEST_F(Interface, FinishingABlockStepsAndFetchesLikeItsInstructionsOneByOne) {
    std::mt19937 random;
    for (int round = 0; round != 5000; ++round) {
        for (u8& shadow : ctx.load_absorb) shadow = random() % 2 * (random() % 4);
        ctx.load_absorb_index = random() % 33;
        ctx.pending_load_target = random() % 2 || ctx.load_absorb_index == 32 ? 32 : random() % 32;
        ctx.pending_load_absorb = random() % 4;
        // A block that may start and end inside a line, with the line of `next` fetched, as a body leaves it.
        const u32 first = 0x80100000 + 4 * (random() % 8), end = first + 4 * (1 + random() % 12);
        // Lines are 16 bytes long. For first = 0x80100008 and end = 0x80100020 this is 0x80100010;
        // a block that ends inside its first line gives end instead.
        const u32 first_line_end = std::min((first | 15) + 1, end);
        // Both ends are possible: at first nothing has been stepped yet, at first_line_end the
        // whole first line has.
        const u32 next = first + 4 * (random() % ((first_line_end - first) / 4 + 1));
        // What a fall-through leaves pending may be about to overflow; the other exits have handed everything over.
        const bool flush = random() % 2;
        const u32 pending = flush ? 0 : random() % 8 - 4;
        psx_context singly = ctx;

        s_pending_cycles = pending;
        for (u32 at = next; at != end; at += 4) {
            // A line is fetched when its first instruction is reached. The first line is left out
            // even if the block starts on its boundary, since it counts as fetched already.
            if (at % 16 == 0 && at >= first_line_end) psx_icache_fetch(&singly, at);
            psx_cyc_step(&singly, psx::scratch_mask);
        }
        if (flush) psx_flush_cycles();
        // The count left behind is compared as well, because without the flush the notes show only
        // what an overflow forced out.
        const std::string expected = notes() + ", left " + std::to_string(s_pending_cycles);

        s_pending_cycles = pending;
        flush ? psx::finish_block<true>(&ctx, next, first_line_end, end)
              : psx::finish_block<false>(&ctx, next, first_line_end, end);
        ASSERT_EQ(notes() + ", left " + std::to_string(s_pending_cycles), expected) << "round " << round;
        ASSERT_EQ(std::memcmp(&ctx, &singly, sizeof ctx), 0) << "round " << round;
    }
}

TEST_F(Interface, EachServiceFlushesOrNotReachesItsSlotAndFallsBack) {
    struct Service {
        int slot;
        std::function<u64()> use;
        const char* filled;
        u64 answer;
        const char* empty;  // null: the host must fill it
        u64 fallback;
    };
    psx_context* const c = &ctx;
    // The return address shows up as the 44 in the note of the dispatch.
    ctx.gpr[31] = 0x44;
    memory = {0x11, 0x22, 0x33, 0x44};
    // In each row, use is run with the slot filled and then empty. Memory holds 11 22 33 44, so
    // psx_lwl at offset 1 over a register of 0 gives 0x22110000 either way. The coprocessor
    // numbers 0x107 and 0x11F reach the host as 7 and 1F, cut to five bits.
    const Service services[] = {
        {0, [c] { return psx_dispatch_call(c, 8); }, "+1, dispatch 8/44", 100},
        {1, [c] { return psx_check_interrupts(c); }, "+1, plain check 0", 101},
        {2, [c] { return psx_check_interrupts_at(c, 8); }, "+1, check 8", check_answer, "+1, plain check 8", 101},
        {4, [c] { return gte_execute(c, 8), 0; }, "+1, command 8"},
        {5, [c] { return psx_syscall(c, 8); }, "+1, syscall 8", 105},
        {6, [c] { return psx_unknown_dispatch(c, 8, 9); }, "+1, unknown 8/9", 106},
        {7, [] { return debug_server_log_call_entry(8); }, "enter 8", 107, "", 0},
        {8, psx_restore_state_escape, "+1, restore", 108, "+1", 0},
        {13, psx_ws_x_margin, "margin", 16, "", 0},
        {16, [c] { return psx_native_bad_entry(c, 8, 4); }, "+1, bad 8/4", bad_entry_answer, "+1", 0},
        {17, [c] { return psx_cyc_load_word(c, 0, 8, 2); }, "+1, word 0/8/2", 0x44332211, "+1, read32 0", 0x44332211},
        {17, [c] { return psx_lwl(c, 1, 0, 8, 2); }, "+1, word 0/8/2", 0x22110000, "+1, read32 0", 0x22110000},
        {18, [c] { return psx_cyc_load_half(c, 1, 8, 2); }, "+1, half 1/8/2", 0x3322, "+1, read16 1", 0x3322},
        {19, [c] { return psx_cyc_load_byte(c, 1, 8, 2); }, "+1, byte 1/8/2", 0x22, "+1, read8 1", 0x22},
        {20, [c] { return psx_cyc_lwc2_read(c, 0); }, "+1, lwc2 0", 0x44332211, "+1, read32 0", 0x44332211},
        {21, [c] { return psx_icache_fetch(c, 8), 0; }, "+1, fetch 8", 0, "+1"},
        {22, [c] { return psx_muldiv_set(c, 8), 0; }, "+1, busy 8", 0, "+1"},
        {23, [c] { return psx_muldiv_stall(c), 0; }, "+1, wait", 0, "+1"},
        {24, [] { return psx_mult_latency_s(8, 0); }, "signed 8/0", 6, "", 0},
        {25, [] { return psx_mult_latency_u(8, 0); }, "unsigned 8/0", 9, "", 0},
        {26, [c] { return psx_gte_stall(c), 0; }, "+1, stall", 0, "+1"},
        {27, [c] { return psx_gte_read(c, 8), 0; }, "+1, into 8", 0, "+1"},
        {28, [c] { return psx_slice_block(c, 8, 3, 0); }, "+1, block 8/3", only_upper_half, "+1", 0},
        {29, [c] { return gte_read_data(c, 0x107); }, "+1, data 7", 0xD07},
        {30, [c] { return gte_read_ctrl(c, 0x11F); }, "+1, control 1F", 0xC1F},
        {31, [c] { return gte_write_data(c, 1, 9), 0; }, "+1, set data 1/9"},
        {32, [c] { return gte_write_ctrl(c, 4, 9), 0; }, "+1, set control 4/9"},
        {33, psx_rfe_mark_escape, "+1, rfe", 133},
        {35, [] { return gte_precision_store_word(8, 14), 0; }, "precise 8/E", 0, ""},
        {42, [] { return psx_game_text_native_ok(8); }, "may 8", 1, "", 0},

        {12, [] { return psx_ws_backdrop_x(0x18000, 2, 3, 4); }, "", 0x18000 + 29, "", u64(-0x8000)},
        {14, [] { return psx_ws_sprite_tag(1, 2, 3, 4); }, "", 30, "", 0},
        {15, [] { return psx_ws_backdrop_value(1, 2, 3, 4); }, "", 30, "", 1},
        {34, [] { return psx_ws_player_x_bound(1, 2, 3, 4); }, "", 30, "", 1},
        {36, [] { return psx_ws_depth_bound(1, 2, 3, 4); }, "", 30, "", 1},
        {37, [] { return psx_ws_plane_nx(1, 2, 3, 4); }, "", 30, "", 1},
        {38, [] { return psx_ws_xclip_bound(1, 2, 3, 4); }, "", 30, "", 1},
        {39, [] { return psx_ws_cull_keep_result(1, 2, 3, 4); }, "", 30, "", 1},
        {40, [] { return psx_ws_aspect_cone_result(1, 2, 3, 4); }, "", 30, "", 2},
        {41, [] { return psx_ws_angle_widen(455); }, "", 456, "", 455},
    };
    margin = 16;
    fall_through_answer = 1;
    for (const Service& service : services) {
        SCOPED_TRACE(service.slot);
        // Slots 1 and 3, the plain interrupt check and the cycle sink, stay filled in both halves,
        // so that a flush and the fall back to the plain check leave notes.
        init(slots({1, 3, service.slot}));
        // One pending cycle tells the two kinds of service apart: those that flush begin with
        // "+1", the others leave it out.
        s_pending_cycles = 1;
        EXPECT_EQ(service.use(), service.answer);
        EXPECT_EQ(notes(), service.filled);
        if (!service.empty) continue;
        init(slots({1, 3}));
        s_pending_cycles = 1;
        EXPECT_EQ(service.use(), service.fallback);
        EXPECT_EQ(notes(), service.empty);
    }
}

TEST_F(Interface, UnalignedWordsMergeByTheirOffset) {
    // What each offset makes of the register 0xAABBCCDD and the bytes 11 22 33 44. At offset 1,
    // lwl puts 2211 into the upper half and keeps CCDD, lwr keeps AA above 443322, swl stores AABB
    // into the lower half of the word, and swr stores BBCCDD above the byte 11.
    const struct {
        u32 lwl, lwr;
        std::string swl, swr;
    } offsets[] = {
        {0x11BBCCDD, 0x44332211, "443322AA", "AABBCCDD"},
        {0x2211CCDD, 0xAA443322, "4433AABB", "BBCCDD11"},
        {0x332211DD, 0xAABB4433, "44AABBCC", "CCDD2211"},
        {0x44332211, 0xAABBCC44, "AABBCCDD", "DD332211"},
    };
    for (u32 offset = 0; offset != 4; ++offset) {
        SCOPED_TRACE(offset);
        memory = {0x11, 0x22, 0x33, 0x44};
        EXPECT_EQ(psx_lwl(&ctx, offset, 0xAABBCCDD, 8, 2), offsets[offset].lwl);
        EXPECT_EQ(psx_lwr(&ctx, offset, 0xAABBCCDD, 8, 2), offsets[offset].lwr);
        EXPECT_EQ(notes(), "word 0/8/2, word 0/8/2");

        // The stores flush first and then read, merge and write the whole aligned word, whatever
        // the offset.
        s_pending_cycles = 1;
        psx_swl(&ctx, offset, 0xAABBCCDD);
        EXPECT_EQ(notes(), "+1, read32 0, write32 0/" + offsets[offset].swl);
        // psx_swl has changed the word, so psx_swr needs the bytes put back.
        memory = {0x11, 0x22, 0x33, 0x44};
        s_pending_cycles = 1;
        psx_swr(&ctx, offset, 0xAABBCCDD);
        EXPECT_EQ(notes(), "+1, read32 0, write32 0/" + offsets[offset].swr);
    }
}

TEST_F(Interface, ScreenTestsMoveTheirEdgesByTheMargin) {
    // Gives the one-argument test the shape of the others; its limit is unused.
    const auto bltz = [](u32 x, u32) { return psx_ws_cull_bltz(x); };
    // inside and outside are the neighbours of an edge. With margin 16 and limit 320, 335 passes
    // and 336 does not; on the left 0xFFF0 is -16 as a halfword and passes, 0xFFEF is -17.
    // psx_ws_cull_slti compares whole words, so 0x10000 is outside there but inside for
    // psx_ws_cull_sltiu. For the lower edge 0xFFF0 is -16, moved by 8 to -24.
    const struct {
        u32 (*test)(u32, u32);
        s32 margin, limit, inside, outside;
    } edges[] = {
        {psx_ws_cull_sltiu, 0, 320, 0x10000, 0xFFFF},
        {psx_ws_cull_sltiu, 16, 320, 0xFFF0, 0xFFEF},
        {psx_ws_cull_sltiu, 16, 320, 335, 336},
        {psx_ws_cull_slti, 16, 320, 335, 336},
        {psx_ws_cull_slti, 0, 320, -0x10000, 0x10000},
        {psx_ws_cull_slti_lower, 8, 0xFFF0, -25, -24},
        {psx_ws_cull_vxrange, 16, 320, 335, 336},
        {psx_ws_cull_vxrange, 16, 0x10140, 0xFFF0, 0xFFEF},
        {bltz, 16, 0, -17, -16},
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(&edge - edges);
        margin = edge.margin;
        EXPECT_EQ(edge.test(edge.inside, edge.limit), 1u);
        EXPECT_EQ(edge.test(edge.outside, edge.limit), 0u);
        // One question to the host for each of the two calls.
        EXPECT_EQ(notes(), "margin, margin");
    }
}

}  // namespace
