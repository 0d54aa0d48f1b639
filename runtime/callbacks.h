// The table of host services that `overlay_init` takes.
#pragma once

#include "runtime/context.h"

/// What `overlay_abi` answers: the version of the context layout, this table and the body protocol.
inline constexpr s32 overlay_abi_version = 22;

/// A wide-screen hook whose arguments mean something to the host only. All four argument registers are passed on.
using overlay_ws_hook = u64 (*)(u64, u64, u64, u64);

/// Any entry may be null, but the host must fill one of the two interrupt checks, and `gte_execute` and the four
/// GTE register entries for a module that draws. runtime/interface.h has what stands in for an empty entry.
struct overlay_callbacks {
    u64 (*dispatch_call)(psx_context*, u32 target, u32 ra);                    // 0
    // Called when a block is reached by a jump, once the block before it has been charged. The
    // block heads drop its answer.
    u64 (*check_interrupts)(psx_context*, u32 pc);                             // 1
    // Asked on the way out of a body, with the exit's target. The answer becomes the body's own,
    // and `ctx->pc` is set to the target only after the call.
    u64 (*check_interrupts_at)(psx_context*, u32 pc);                          // 2
    // Takes a count, so a quiet stretch of three instructions can arrive as one call with 3. A
    // store hands its cycle over before it writes, so the host's clock has moved on by the time
    // the write happens.
    void (*cycle_sink)(u32 cycles);                                            // 3
    void (*gte_execute)(psx_context*, u32 command);                            // 4
    u64 (*syscall)(psx_context*, u32 value);                                   // 5
    u64 (*unknown_dispatch)(psx_context*, u32, u32);                           // 6
    u64 (*log_call_entry)(u32 entry);                                          // 7
    u64 (*restore_state_escape)();                                             // 8
    // Points to 32 bits, where the two counters after it are 64 bits wide.
    u32* call_bail_counter;                                                    // 9
    u64* bail_first_counter;                                                   // 10
    u64* bail_resolved_counter;                                                // 11
    overlay_ws_hook ws_backdrop_x;                                             // 12
    s32 (*ws_x_margin)();                                                      // 13
    overlay_ws_hook ws_sprite_tag;                                             // 14
    overlay_ws_hook ws_backdrop_value;                                         // 15
    // `ctx->pc` already holds the refused address at this call, the same value as the last
    // argument, and the answer goes back as the body's own.
    u64 (*native_bad_entry)(psx_context*, u32 entry, u32 pc);                  // 16
    // `target` is a register number but `source_mask` is a set of bits, so base register 4 is
    // passed as 16. If this entry or one of the two below is null, loads of that width go through
    // `load_in_full` instead.
    u32 (*load_word)(psx_context*, u32 address, u32 target, u32 source_mask);  // 17
    u32 (*load_half)(psx_context*, u32 address, u32 target, u32 source_mask);  // 18
    u32 (*load_byte)(psx_context*, u32 address, u32 target, u32 source_mask);  // 19
    u32 (*lwc2_read)(psx_context*, u32 address);                               // 20
    // Called as a block enters a 16-byte line. `pc` may lie in the middle of the line when the
    // block starts there.
    void (*icache_fetch)(psx_context*, u32 pc);                                // 21
    void (*muldiv_set)(psx_context*, u32 cycles);                              // 22
    void (*muldiv_stall)(psx_context*);                                        // 23
    u32 (*mult_latency_s)(u32 operand, u32 zero);                              // 24
    u32 (*mult_latency_u)(u32 operand, u32 zero);                              // 25
    void (*gte_stall)(psx_context*);                                           // 26
    // `destination` is a plain register number, not a mask. A read that names no register to fill
    // passes the scratch register.
    void (*gte_read)(psx_context*, u32 destination);                           // 27
    u64 (*slice_block)(psx_context*, u32 pc, u32 instructions, u32 zero);      // 28
    u32 (*gte_read_data)(psx_context*, u8 number);                             // 29
    // Control registers are all read through here, even those that are written straight into the
    // context.
    u32 (*gte_read_ctrl)(psx_context*, u8 number);                             // 30
    void (*gte_write_data)(psx_context*, u8 number, u32 value);                // 31
    void (*gte_write_ctrl)(psx_context*, u8 number, u32 value);                // 32
    u64 (*rfe_mark_escape)();                                                  // 33
    overlay_ws_hook ws_player_x_bound;                                         // 34
    // Called after the word has been written to memory, with the number of the data register that
    // it came from.
    void (*gte_precision_store)(u32 address, u8 number);                       // 35
    overlay_ws_hook ws_depth_bound;                                            // 36
    overlay_ws_hook ws_plane_nx;                                               // 37
    overlay_ws_hook ws_xclip_bound;                                            // 38
    overlay_ws_hook ws_cull_keep_result;                                       // 39
    overlay_ws_hook ws_aspect_cone_result;                                     // 40
    u32 (*ws_angle_widen)(u32 value);                                          // 41
    // Only the low 32 bits decide. If they are nonzero, the body at `next_entry` runs nested in
    // the current one; if they are zero, the whole 64-bit value becomes the answer, with `ctx->pc`
    // at `next_entry`.
    u64 (*game_text_native_ok)(u32 next_entry);                                // 42
    void* reserved;                                                            // 43
};

// Fails when an entry is added or removed. Swapping two entries leaves the size alone, so order is
// checked only for the slots named below.
static_assert(sizeof(overlay_callbacks) == 44 * sizeof(void*));
// The host counts the slots by number.
static_assert(offsetof(overlay_callbacks, call_bail_counter) == 9 * sizeof(void*));
static_assert(offsetof(overlay_callbacks, bail_first_counter) == 10 * sizeof(void*));
static_assert(offsetof(overlay_callbacks, bail_resolved_counter) == 11 * sizeof(void*));
// With 8-byte pointers, slot 16 starts at byte 128.
static_assert(offsetof(overlay_callbacks, native_bad_entry) == 16 * sizeof(void*));
static_assert(offsetof(overlay_callbacks, slice_block) == 28 * sizeof(void*));
static_assert(offsetof(overlay_callbacks, game_text_native_ok) == 42 * sizeof(void*));
