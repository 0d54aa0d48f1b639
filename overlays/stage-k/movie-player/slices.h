// What the movie player and its slice callback both do to the decoder's record.
#pragma once

#include "game/movie.h"

namespace stage_k {

/// The decoder's output of a slice is counted in words of two pixels each, halved toward zero.
inline s32 slice_words(Ptr<MovieEnv> env) {
    const s16 width = env->slice_rect()->width();
    const s16 height = env->slice_rect()->height();
    const s32 pixels = mul(width, height);
    return (pixels + (pixels < 0)) >> 1;
}

/// Has the decoder put the next slice into the buffer that `slice_index` names.
inline Call start_slice(Ptr<MovieEnv> env) {
    const Address buffer = env->slice_buffer()[env->slice_index()];
    return resident_8009C800(buffer, slice_words(env));
}

/// The same, for the frame's first slice: the player sizes the slice before it picks the buffer.
inline Call start_first_slice(Ptr<MovieEnv> env) {
    const s32 words = slice_words(env);
    const Address buffer = env->slice_buffer()[env->slice_index()];
    return resident_8009C800(buffer, words);
}

/// The frame is whole: the next goes into the frame area that the resident program names now, from its left edge.
inline void end_frame(Ptr<MovieEnv> env) {
    env->frame_done() = true;
    const u32 area = env->rect_index() = frame_buffer_index;
    env->slice_rect()->x() = env->frame_rect(area)->x();
    env->slice_rect()->y() = env->frame_rect(area)->y();
}

}  // namespace stage_k
