// The movie player's record in the scratchpad, the table of its movies and the header of a streamed frame. The title
// build of the flow controller plays its opening stream with a copy of the same routines.
#pragma once

#include "game/packets.h"

/// What the player keeps from one frame to the next: two run-length buffers that the decoder reads in turn, and the
/// rectangles of the two frame areas and of the slice being moved into video memory.
struct MovieEnv : Record {
    TABLE(Address, run_length_buffer, 0x00)
    FIELD(u32, run_length_index, 0x08)  // the buffer that the last fetched frame was decoded into
    ARRAY(VramRect, frame_rect, 0x18)
    NESTED(VramRect, slice_rect, 0x2C)
};
inline constexpr Ptr<MovieEnv> movie_env{0x1F800000};

/// One movie; the entry is chosen by the movie number in the mode record.
struct MovieEntry : Record {
    static constexpr u32 size = 12;
    FIELD(Address, work_area, 0x04)  // the stream's ring buffer lies 0x28000 further on
    FIELD(s16, end_frame, 0x08)
};

/// What the stream reader hands out with each frame.
struct StreamFrameHeader : Record {
    FIELD(u32, number, 0x08)
    FIELD(u16, width, 0x10)
    FIELD(u16, height, 0x12)
};

/// The number of the last frame fetched; the flow controller reads it.
inline constexpr Cell<u32> movie_frame_number{0x1F800250};
