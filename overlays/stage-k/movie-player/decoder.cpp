// The movie decoder's record and the slice hand-over: the picture decoder delivers each frame as columns 16 pixels
// wide into two slice buffers in turn, and each slice goes to video memory while the decoder fills the other buffer.
#include "game/copy.h"
#include "overlays/stage-k/movie-player/slices.h"

namespace stage_k::movie_decoder {
namespace {

/// The first frame goes into the frame rectangle other than the one that frame_buffer_index names.
Answer set_up_movie_decoder() {
    constexpr Ref<MovieEnv> env{a0};
    constexpr Local<u32> frame_rect_1_y{16};  // the caller's fifth argument

    ROUTINE(0x80112AE0, 48) {
        const u8 movie = mode_record_ptr->movie_number();
        const Address base = movie_table[movie]->work_area();
        env->run_length_index() = 0;
        env->slice_index() = 0;
        env->frame_rect(0)->x() = a1;
        env->frame_rect(0)->y() = a2;
        env->frame_rect(1)->x() = a3;
        env->frame_rect(1)->y() = frame_rect_1_y;
        env->frame_done() = false;
        env->run_length_buffer()[0] = base;
        env->run_length_buffer()[1] = base + run_length_buffer_size;
        env->slice_buffer()[0] = base + 2 * run_length_buffer_size;
        env->slice_buffer()[1] = base + 2 * run_length_buffer_size + slice_buffer_size;
        const u32 area = env->rect_index() = 1 - frame_buffer_index;
        env->slice_rect()->x() = env->frame_rect(area)->x();
        env->slice_rect()->width() = slice_width;
        env->slice_rect()->height() = first_slice_height;
        env->slice_rect()->y() = env->frame_rect(area)->y();
        return ret();
    }
}

/// Slices go on while the left edge of the next lies left of the frame area's right edge, so that the last one may
/// reach up to 15 pixels past a width that is no multiple of 16.
bool slices_remain() {
    const u32 area = movie_env->rect_index();
    const s16 left = movie_env->frame_rect(area)->x();
    const s16 width = movie_env->frame_rect(area)->width();
    const s16 next_left = movie_env->slice_rect()->x();
    return next_left < s32(left) + width;
}

/// Moves the slice rectangle on and starts the next slice, or ends the frame; then the slice that has just arrived
/// goes to the rectangle it was decoded for, while the decoder fills the other buffer.
Answer slice_callback() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr LocalRecord<VramRect> arrived{16};
    constexpr Int filled{s0};

    ROUTINE(0x801129D4, 27) {
        frame.open();
        copy_unaligned(arrived.get().address, movie_env->slice_rect().address, VramRect::size);
        filled = movie_env->slice_index();
        movie_env->slice_rect()->x() += slice_width;
        movie_env->slice_index() = 1 - filled;
        if (slices_remain()) {
            BLOCK(0x80112A40, 16);
            CALL(start_slice(movie_env), 0x80112A80, 2);
        } else {
            BLOCK(0x80112A88, 14);
            end_frame(movie_env);
        }
        JOIN(0x80112AC0, 4);
        CALL(resident_80081218(arrived, movie_env->slice_buffer()[filled]), 0x80112AD0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::movie_decoder

BODY(stage_k, func_80112AE0, stage_k::movie_decoder::set_up_movie_decoder());
BODY(stage_k, func_801129D4, stage_k::movie_decoder::slice_callback());
