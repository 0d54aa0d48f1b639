// The streams of steps that rewrite rows of video memory: their entries, their steps, and the request that resets or
// steps them.
#pragma once

#include "game/game.h"

namespace stage_set_up {

/// a0 of a stream stepper: reset only clears the countdowns, so that every stream takes a step at the next call.
enum StreamRequest {
    reset_streams,
    step_streams,
    palette_reset = reset_streams,            // the palette animation of stages E and L: a0 = 0
    palette_step = step_streams,              // and a0 = 1
    palette_anim_reset = reset_streams,       // stage H's palette animation: a0 = 0
    palette_anim_step = step_streams,         // and a0 nonzero
    palette_animation_reset = reset_streams,  // stage B's palette animation: a0 = 0
    palette_animation_step = step_streams,    // and a0 = 1, where any value but 0 steps
    colour_rows_reset = reset_streams,        // stage J's colour rows: a0 = 0 (reset)
    colour_rows_advance = step_streams,       // and a0 non-zero (advance)
    rectangle_reset = reset_streams,          // stage Q's rectangle animation: a0 = 0 (reset)
    rectangle_step = step_streams,            // and a0 nonzero (step)
    stream_timers_reset = reset_streams,      // stage G's palette row streams: a0 = 0 (clear palette_stream_timers)
};

/// Every rectangle that a stream rewrites is one row of 16 halfwords, taken from a block of 32 bytes.
inline constexpr int row_halfwords = 16, row_bytes = 2 * row_halfwords;
/// Stage A's colour stream and row upload streams: the width of the 16 x 1 rectangle record; the colour stream's
/// 32-byte item of colour data.
inline constexpr int rectangle_width = row_halfwords, item_bytes = row_bytes;

/// A step of a stream: the index of a block and how many calls it stays. A jump's second byte is the number of bytes
/// by which the stream moves back to the step that it uses instead. Stage B's palette animation: a step of a channel's
/// step script, its palette number and its duration, and the loop mark.
struct StreamStep : Record {
    static constexpr u32 size = 2;
    static constexpr u8 jump_mark = 0xFF;
    static constexpr u8 loop_marker = jump_mark;  // stage H, and stage A's colour stream
    static constexpr u8 loop_mark = jump_mark;    // stage B
    static constexpr u8 back_step = jump_mark;    // stage F's colour rows: a back-step's first byte
    FIELD(u8, index, 0)
    FIELD(u8, frame_number, 0)  // stage H
    FIELD(u8, row_number, 0)    // stage G
    FIELD(u8, duration, 1)
    FIELD(u8, hold_count, 1)      // stage A: the hold count of an upload step
    FIELD(u8, bytes_back, 1)      // of a jump
    FIELD(u8, palette_number, 0)  // stages B and E: the palette number, a step's first byte
    FIELD(u8, hold_frames, 1)     // stage E: the hold frames, its second
};

using PaletteScriptPair = StreamStep;  // stage E: a byte pair of a palette script, 255 first for a jump
using ColourStreamPair = StreamStep;   // stage A's colour stream: an (index, duration) pair, 255 first for a loop

/// A stream's entry (stage A's `stream_entry`): its current step, the base of its blocks (block n at base + 32 n), and
/// the place of its row in video memory.
struct StreamEntry : Record {
    static constexpr u32 size = 12;
    FIELD(Ptr<StreamStep>, step, 0)
    FIELD(Ptr<StreamStep>, position, 0)        // stage A's row upload streams: the stream position
    FIELD(Ptr<StreamStep>, cursor, 0)          // stage H, and stage A's colour stream
    FIELD(Ptr<StreamStep>, script_pair, 0)     // stage E: the palette channel's current script pair
    FIELD(Ptr<StreamStep>, stream_pointer, 0)  // stage F: `colour_cycle_record`'s stream pointer
    FIELD(Ptr<StreamStep>, step_cursor, 0)     // stage B: `palette_anim_channel`'s step cursor
    FIELD(u32, base, 4)
    FIELD(u32, frame_0, 4)          // stage H: the address of frame 0
    FIELD(u32, palette_bank, 4)     // stage E: the palette channel's palette bank
    FIELD(u32, row_table, 4)        // stage G: the palette row stream's row table
    FIELD(u32, palette_base, 4)     // stage B: the channel's palette base
    FIELD(u32, colour_set_base, 4)  // stage F: the colour-set base (set n at base + 32 n)
    FIELD(u32, colour_data, 4)      // stage A's colour stream: the address of its colour data (item n at +32 n)
    FIELD(u16, x, 8)
    FIELD(u16, y, 10)
};

// The same entry as other stages name it.
using PaletteAnimChannel = StreamEntry;  // stage B: `palette_anim_channel`
using PaletteChannel = StreamEntry;      // stage E: the palette channel record of `palette_channels`
using ColourCycleRecord = StreamEntry;   // stage F: `colour_cycle_record`
using PaletteAnimEntry = StreamEntry;    // stage H: `palette_anim_entry`
using ColourStreamEntry = StreamEntry;   // stage A: the colour stream entry of its three-part object's stepper

}  // namespace stage_set_up
