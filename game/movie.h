// The movie player's state: its decoder record in the scratchpad, its table of movies, the header of a streamed frame
// and what the flow controller sees of it. The flow controller's second build plays its stream sequence with a copy of
// the same routines.
#pragma once

#include "game/game.h"
#include "game/mode.h"
#include "game/packets.h"
#include "game/scratchpad.h"

/// The decoder's state from one slice to the next: two run-length buffers that the frame fetch fills in turn, two
/// slice buffers that the decoder fills in turn, the two frame areas of video memory and the slice being decoded.
struct MovieEnv : Record {
    TABLE(Address, run_length_buffer, 0x00)
    FIELD(u32, run_length_index, 0x08)  // the buffer that holds the newest frame
    TABLE(Address, slice_buffer, 0x0C)
    FIELD(u32, slice_index, 0x14)  // the buffer that the decoder is filling
    ARRAY(VramRect, frame_rect, 0x18)
    FIELD(u32, rect_index, 0x28)  // the frame area that the current frame goes into
    NESTED(VramRect, slice_rect, 0x2C)
    FIELD(u32, frame_done, 0x34)  // the last slice of the frame has arrived
};
inline constexpr Ptr<MovieEnv> movie_env{0x1F800000};

/// One movie: its file, the memory it is decoded in and the frame it ends at. The entry is chosen by the movie number
/// in the mode record.
struct MovieEntry : Record {
    static constexpr u32 size = 12;
    FIELD(Address, file_name, 0x00)
    FIELD(Address, work_area, 0x04)
    FIELD(s16, end_frame, 0x08)
};
inline constexpr Array<MovieEntry> movie_table{0x8011A6AC};  // stage K's movies, indexed by the movie number

/// The work area, from its base: two run-length buffers, two slice buffers, then the stream's ring buffer.
inline constexpr u32 run_length_buffer_size = 0x12000, slice_buffer_size = 0x2000;
inline constexpr s16 slice_width = 16, first_slice_height = 240;

/// What the stream reader hands out with each frame.
struct StreamFrameHeader : Record {
    FIELD(u32, number, 0x08)
    FIELD(u16, width, 0x10)
    FIELD(u16, height, 0x12)
};

/// A half that the movie player sets to 1 after each finished frame; no routine that names it gives it a role.
inline constexpr Cell<u16> resident_800E809C{0x800E809C};

// movie_frame_number, the number of the last frame fetched, and movie_status, what the player reports to the flow
// controller, share their cells in scratchpad.h; movie_stop_request, which the flow controller sets to end the movie
// early, is in mode.h.
