// The movie player that the game flow controller enters: it finds the movie's file on the CD, starts the stream and
// then, one step per call, hands each frame to the picture decoder and waits until the frame is in video memory.
// The flow controller's second build holds the same code as its sequence routine.
#include "game/stage-k/routines.h"
#include "overlays/stage-k/movie-player/slices.h"

namespace stage_k::movie_player {
namespace {

/// The player's steps, kept in the mode record. Nothing produces the two between the frame step and the finish.
enum Step : u16 { start, wait_a_pass, file_search, playback_start, frame_step, finish = 7, step_count = 8 };

/// What differs between the copies: where the step is kept, the tables and strings in the copy's own data, and the
/// stream routines, which the second build holds at addresses of its own.
struct Copy {
    s32 step_offset;
    Address movie_step_table;
    Array<MovieEntry> movies;
    Address no_first_frame, no_next_frame, decoder_timed_out;  // strings handed to resident_8009A730
    Routine start_stream, fetch_frame;
};

constexpr u32 cd_setmode = 14, cd_pause = 9;
constexpr u8 double_speed = 0x80;
constexpr s32 no_frame = -1;
constexpr s32 most_polls = 0x800000;
constexpr s16 frame_rect_1_y = 256;

constexpr Ref<ModeRecord> mode_record{v1}, mode_record_at_dispatch{v0}, mode_record_in_a1{a1};
constexpr Ref<MovieEnv> env{s0};
constexpr Int movie{s1}, string_base{s2}, step{v1}, polls_left{v1};
constexpr Int result{v0}, accepted{v0}, fetched{v0};

/// Each step reads the mode record's pointer afresh.
Cell<u16> step_in(Ptr<ModeRecord> record, const Copy& copy) { return record->cell_at<u16>(copy.step_offset); }
void count_step(const Copy& copy) {
    mode_record = mode_record_ptr;
    step_in(mode_record, copy) += 1;
}
void set_finish(const Copy& copy) {
    mode_record = mode_record_ptr;
    step_in(mode_record, copy) = finish;
}

/// The stream is read at double speed.
Call set_cd_mode(Local<u8> mode) { return resident_cd_command(cd_setmode, mode.address(), 0); }

Ptr<MovieEntry> this_movie(const Copy& copy) { return copy.movies[movie]; }

/// The resident routine called next takes a0 and a1 as they stand: the scratchpad and the mode record.
void note_file_found(const Copy& copy) {
    a0 = movie_env;
    movie_status = 1;
    mode_record_in_a1 = mode_record_ptr;
    step_in(mode_record_in_a1, copy) += 1;
}

Call fetch_next_frame(const Copy& copy) { return copy.fetch_frame(movie_env, this_movie(copy)->end_frame()); }

Call start_run_length_data() {
    env = movie_env;
    const Address data = env->run_length_buffer()[env->run_length_index()];
    return resident_8009C784(data, 0);
}

/// The upper half from which the time-out string's address is formed; the decode wait keeps it in s2.
Address string_base_of(Address string) { return (string + 0x8000) & 0xFFFF0000; }

void end_movie() {
    movie_status = 0;
    movie_stop_request = 0;
}

/// One step of the movie `a0` per call: 0 while it is set up or plays, 1 once it has been shut down.
Answer play_movie(Copy copy) {
    constexpr Frame frame{72, 56, s0, s1, s2, ra};
    constexpr Local<u8> cd_mode{48};
    constexpr Local<u32> movie_file_record{
        24};  // 24 bytes that the file search fills, read by the stream start a call later

    ROUTINE(0x80112660, 11) {
        frame.open();
        movie = a0;
        if (movie_stop_request != 0) {
            BLOCK(0x8011268C, 4);
            set_finish(copy);
        }
        JOIN(0x8011269C, 7);
        mode_record_at_dispatch = mode_record_ptr;
        step = step_in(mode_record_at_dispatch, copy);
        result = u32(step) < step_count;
        if (result == 0) goto leave;
        BLOCK(0x801126B8, 6);
        JUMP(Table<Address>{copy.movie_step_table}[step])
        CASE(0x801126D0, 9) {
            mode_record = mode_record_ptr;
            mode_record->movie_number() = movie;
            cd_mode = double_speed;
            step_in(mode_record, copy) += 1;
            do {
                JOIN(0x801126F4, 4);
                CALL(set_cd_mode(cd_mode), 0x80112704, 2);
            } while (accepted == 0);
            BLOCK(0x8011270C, 2);
            result = 0;
        }
        CASE(0x80112714, 8) {
            count_step(copy);
            result = 0;
        }
        CASE(0x80112734, 9) {
            CALL(resident_8008B8F0(movie_file_record.address(), this_movie(copy)->file_name()), 0x80112758, 9);
            note_file_found(copy);
            CALL(resident_80075A30(), 0x8011277C, 2);
            result = 0;
        }
        CASE(0x80112784, 9) {
            env = movie_env;
            CALL(moved(set_up_movie_decoder)(movie_env, 0, 0, 0, frame_rect_1_y), 0x801127A8, 4);
            CALL(copy.start_stream(movie_file_record.address(), moved(slice_callback)), 0x801127B8, 9);
            CALL(fetch_next_frame(copy), 0x801127DC, 3);
            if (fetched == no_frame) {
                BLOCK(0x801127E8, 3);
                CALL(resident_8009A730(copy.no_first_frame), 0x801127F4, 5);
                set_finish(copy);
                result = 0;
                goto leave;
            }
            BLOCK(0x80112808, 7);
            count_step(copy);
            goto run_frame_step;
        }
        ALSO(0x80112824);
        CASE(0x80112960, 2) {
            CALL(resident_8001CF00(0), 0x80112968, 2);
            CALL(resident_8009C820(0), 0x80112970, 2);
            CALL(resident_8009C8BC(0), 0x80112978, 2);
            CALL(resident_8008CD40(), 0x80112980, 2);
            CALL(resident_8008CCE0(), 0x80112988);
            do {
                BLOCK(0x80112988, 4);
                CALL(resident_80089E1C(cd_pause, 0, 0), 0x80112998, 2);
            } while (accepted == 0);
            BLOCK(0x801129A0, 7);
            end_movie();
            result = 1;
        }
        END_JUMP
        goto leave;

    run_frame_step:
        JOIN(0x80112824, 9);
        CALL(start_run_length_data(), 0x80112848, 14);
        CALL(start_first_slice(env), 0x80112880, 9);
        CALL(fetch_next_frame(copy), 0x801128A4, 3);
        if (fetched == no_frame) {
            BLOCK(0x801128B0, 3);
            CALL(resident_8009A730(copy.no_next_frame), 0x801128BC, 4);
            set_finish(copy);
        }
        JOIN(0x801128CC, 4);
        polls_left = most_polls;
        string_base = string_base_of(copy.decoder_timed_out);
        if (env->frame_done() != 0) goto frame_delivered;
        do {
            BLOCK(0x801128DC, 3);
            if (--polls_left == 0) {
                BLOCK(0x801128E8, 3);
                CALL(resident_8009A730(copy.decoder_timed_out), 0x801128F4, 13);
                end_frame(env);
            }
            JOIN(0x80112928, 4);
        } while (env->frame_done() == 0);
    frame_delivered:
        BLOCK(0x80112938, 10);
        env->frame_done() = false;
        movie_status = 2;
        resident_800E809C = 1;
        result = 0;
        goto leave;

    leave:
        JOIN(0x801129BC, 6);
        return frame.ret();
    }
}

constexpr Copy in_stage{.step_offset = 0x4E,
                        .movie_step_table = 0x801091E0,
                        .movies = movie_table,
                        .no_first_frame = 0x80109180,
                        .no_next_frame = 0x80109198,
                        .decoder_timed_out = 0x801091C4,
                        .start_stream = start_movie_stream,
                        .fetch_frame = fetch_movie_frame};
/// The second build keeps its step at +0x4A instead of +0x4E. Its strings are taken to stand before its
/// step table as the stage's do.
constexpr Copy in_flow_variant{.step_offset = 0x4A,
                               .movie_step_table = 0x801062C4,
                               .movies = {0x80107718},  // its stream table, by the stream number in +0x69
                               .no_first_frame = 0x80106264,
                               .no_next_frame = 0x8010627C,
                               .decoder_timed_out = 0x801062A8,
                               .start_stream = {0x801074BC},
                               .fetch_frame = {0x8010755C}};

}  // namespace
}  // namespace stage_k::movie_player

BODY(stage_k, func_80112660, stage_k::movie_player::play_movie(stage_k::movie_player::in_stage));
BODY(flow_variant, func_80106F80, stage_k::movie_player::play_movie(stage_k::movie_player::in_flow_variant));
