// The movie's CD stream: the start of the read into the ring buffer, and the fetch of each frame, which is decoded into
// the run-length buffer that the picture decoder is not reading. The flow controller's variant module holds the
// start and the fetch loop at its own addresses, with its own table of streams.
#include "game/game.h"
#include "game/movie.h"

namespace stage_k::movie_stream {
namespace {

/// Where a copy of the routines finds its table (stage K's movie table, the variant module's stream table, laid out
/// alike), and its routine that starts the CD reading.
struct StreamCopy {
    Array<MovieEntry> table;
    Routine start_reading;
};
constexpr StreamCopy in_stage{movie_table, Routine{0x80112D98}},
    in_flow_variant{Array<MovieEntry>{0x80107718}, Routine{0x801076B0}};

constexpr u32 ring_buffer_offset = 0x28000;
constexpr s32 ring_buffer_a1 = 32;   // handed with the ring buffer's start
constexpr int most_polls = 2000;     // of resident_8008D030 by the frame fetch
constexpr int most_fetches = 2000;   // of the frame fetch by the next-frame fetch
constexpr u16 finish_sub_state = 7;  // mode_record +0x4E: the movie player finishes after this frame

constexpr Routine frame_fetch{0x80112CDC};

/// (0): readies the decoder.
constexpr Routine prepare_decoder = resident_8009C620;
/// (start, 32): the stream reader's ring buffer.
constexpr Routine give_ring_buffer = resident_80089870;
/// (0, 1, -1, 0, and 0 on the stack): how the stream is read.
constexpr Routine configure_stream = resident_8008CEB0;
/// (routine): installs the routine that runs when the decoder has delivered a slice.
constexpr Routine set_slice_callback = resident_8009C8BC;
/// (frame data, run-length buffer): decodes a frame's compressed data into run-length data for the decoder.
constexpr Routine decode_frame = resident_8009CCE0;
/// (frame data): gives the frame's data back to the stream reader.
constexpr Routine release_frame = resident_8008CF40;
/// (data out-word, header out-word): 0 when a complete frame is ready.
constexpr Routine poll_frame = resident_8008D030;

/// Readies the decoder and the stream reader, then starts the CD.
Answer start_movie_stream(StreamCopy copy) {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Local<u32> fifth_argument{16};
    constexpr Int work_area{s0}, slice_callback{s1}, file_record{s2};

    ROUTINE(0x80112BA0, 19) {
        frame.open();
        file_record = a0;
        slice_callback = a1;
        work_area = copy.table[mode_record_ptr->movie_number()]->work_area();
        CALL(prepare_decoder(0), 0x80112BEC, 2);
        CALL(set_slice_callback(slice_callback), 0x80112BF4, 5);
        CALL(give_ring_buffer(work_area + ring_buffer_offset, ring_buffer_a1), 0x80112C08, 6);
        fifth_argument = 0;
        CALL(configure_stream(0, 1, -1, 0), 0x80112C20, 2);
        CALL(copy.start_reading(file_record), 0x80112C28, 6);
        return frame.ret();
    }
}

/// Decodes the next frame into the other run-length buffer: 0, or -1 when none came.
Answer fetch_movie_frame() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MovieEnv> env{s3};
    constexpr Int end_frame{s2}, fetches_left{s1}, data{s0}, result{v0};

    ROUTINE(0x80112C40, 9) {
        frame.open();
        env = a0;
        end_frame = a1;
        fetches_left = most_fetches;
    fetch:
        JOIN(0x80112C64, 3);
        CALL(moved(frame_fetch)(env, end_frame), 0x80112C70, 2);
        data = v0;
        if (data == 0) goto missed;
        BLOCK(0x80112C78, 10);
        {
            const u32 index = 1 - env->run_length_index();
            env->run_length_index() = index;
            a1 = env->run_length_buffer()[index];
        }
        CALL(decode_frame(data, a1), 0x80112CA0, 2);
        CALL(release_frame(data), 0x80112CA8, 2);
        result = 0;
        goto finish;

    missed:
        BLOCK(0x80112CB0, 3);
        if (--fetches_left != 0) goto fetch;
        BLOCK(0x80112CBC, 1);
        result = -1;
    finish:
        JOIN(0x80112CC0, 7);
        return frame.ret();
    }
}

/// Gives both frame areas and the slice the frame's size.
void take_frame_size(Ptr<MovieEnv> env, Ptr<StreamFrameHeader> header) {
    const u16 width = header->width();
    env->frame_rect(1)->width() = width;
    env->frame_rect(0)->width() = width;
    const u16 height = header->height();
    env->frame_rect(1)->height() = height;
    env->frame_rect(0)->height() = height;
    movie_frame_number = header->number();
    env->slice_rect()->height() = height;
}

/// Answers the address of the next frame's data, or 0 if none comes. The end frame sets the player's sub-state to 7:
/// the player finishes once this frame has been decoded.
Answer frame_fetch_body() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Local<Address> data{16};
    constexpr Local<Ptr<StreamFrameHeader>> header{20};
    constexpr Ref<MovieEnv> env{s1};
    constexpr Var<u32> end_frame{s2};  // sign-extended by the caller, compared unsigned
    constexpr Int polls_left{s0}, not_ready{v0}, result{v0};

    ROUTINE(0x80112CDC, 9) {
        frame.open();
        env = a0;
        end_frame = a1;
        polls_left = most_polls;
        do {
            JOIN(0x80112D00, 2);
            CALL(poll_frame(data.address(), header.address()), 0x80112D08, 2);
            if (!not_ready) goto arrived;
            BLOCK(0x80112D10, 2);
        } while (--polls_left != 0);
        BLOCK(0x80112D18, 2);
        result = 0;
        goto finish;

    arrived:
        BLOCK(0x80112D20, 7);
        if (header->number() >= end_frame) {
            BLOCK(0x80112D3C, 3);
            mode_record_ptr->movie_sub_state() = finish_sub_state;
        }
        JOIN(0x80112D48, 14);
        take_frame_size(env, header);
        result = data;
    finish:
        JOIN(0x80112D80, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::movie_stream

BODY(stage_k, func_80112BA0, stage_k::movie_stream::start_movie_stream(stage_k::movie_stream::in_stage));
BODY(flow_variant, func_801074BC, stage_k::movie_stream::start_movie_stream(stage_k::movie_stream::in_flow_variant));
BODY(stage_k, func_80112C40, stage_k::movie_stream::fetch_movie_frame());
BODY(flow_variant, func_8010755C, stage_k::movie_stream::fetch_movie_frame());
BODY(stage_k, func_80112CDC, stage_k::movie_stream::frame_fetch_body());
