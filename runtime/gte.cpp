/*
 * Carries out coprocessor commands and register moves as timed instructions of the current block.
 * Each operation first takes its place in the block through `step_instruction`; moves then wait
 * for the coprocessor before they touch a register. Two masks decide whether a data register is
 * accessed in the context record or through the host, and a third does so for control writes.
 */
#include "runtime/gte.h"

#include "runtime/instruction.h"

namespace psx::gte {
namespace {

template <class... Register>
constexpr u32 mask_of(Register... registers) {
    // Registers numbered 0 and 2 give 1 | 4 = 5. Numbers must stay below 32, the width of the
    // mask.
    return (... | (1u << registers));
}

// Plain words in the context record. The others have rules of their own, which the host applies.
constexpr u32 data_written_directly = mask_of(VXY0, VXY1, VXY2, RGBC, RGB0, RGB1, RGB2);
// Differs from the set above, so a register can be written directly and still be read through the
// host, as `VXY0` is.
constexpr u32 data_read_directly = mask_of(SXY0, SXY1, SXY2, RGB0, RGB1, RGB2, MAC0, MAC1, MAC2, MAC3);
constexpr u32 control_written_directly = mask_of(R11R12, R13R21, R22R23, R31R32, TRX, TRY, TRZ, RFC, GFC, BFC, DQB);

void write(psx_context* ctx, Data to, u32 value) {
    // The shift binds tighter than `&`, so this tests the bit of register `to`.
    if (data_written_directly >> to & 1) {
        ctx->gte_data[to] = value;
    } else {
        gte_write_data(ctx, to, value);
    }
}

u32 read(psx_context* ctx, Data from) {
    return data_read_directly >> from & 1 ? ctx->gte_data[from] : gte_read_data(ctx, from);
}

u32 read(psx_context* ctx, Control from) { return gte_read_ctrl(ctx, from); }

/// Starts an instruction that waits for the coprocessor, and answers its address.
Address stall(Run& run) {
    const Address address = step_instruction(run, 0);
    psx_gte_stall(run.ctx);
    return address;
}

template <class Register>
s32 move_out(Register from, u32 destination) {
    Run& run = *g_run;
    step_instruction(run, 0);
    // The host learns the destination before the value is read.
    psx_gte_read(run.ctx, destination);
    return s32(read(run.ctx, from));
}

}  // namespace

void run(Command command) {
    step_instruction(*g_run, 0);
    gte_execute(g_run->ctx, command);
}

void set(Data to, u32 value) {
    stall(*g_run);
    write(g_run->ctx, to, value);
}

void set(Control to, u32 value) {
    stall(*g_run);
    if (control_written_directly >> to & 1) {
        g_run->ctx->gte_ctrl[to] = value;
    } else {
        gte_write_ctrl(g_run->ctx, to, value);
    }
}

s32 get(Data from) { return move_out(from, scratch_register); }
s32 get(Control from) { return move_out(from, scratch_register); }
s32 get(Data from, Int destination) { return destination = move_out(from, destination.number); }
s32 get(Control from, Int destination) { return destination = move_out(from, destination.number); }

void load_from(Data to, Address from) {
    psx_context* const ctx = g_run->ctx;
    stall(*g_run);
    write(ctx, to, psx_cyc_lwc2_read(ctx, from));
}

void store_to(Data from, Address to) {
    psx_context* const ctx = g_run->ctx;
    const Address instruction = stall(*g_run);
    const u32 value = read(ctx, from);
    // The value is already read here. The mark and the pending cycles must both be in place before
    // `write32`, which may call into the host.
    g_debug_last_store_pc = store_mark(*g_run, instruction);
    psx_flush_cycles();
    ctx->write32(to, value);
    gte_precision_store_word(to, from);
}

}  // namespace psx::gte
