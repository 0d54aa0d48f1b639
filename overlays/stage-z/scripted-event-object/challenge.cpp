// The scripted event object's timed challenge: it spawns its companion records, waits for the main actor, runs the
// countdown with cues at its end, and after a time-out calls the two-choice prompt.
#include "game/stage_objects.h"

namespace stage_z::scripted_event {
namespace {

constexpr u8 step_count = 11, after_time_out = 8;
constexpr Table<u32> steps{0x80109B1C};
// stage Z: spawn_answering spawns "a new companion".
constexpr Routine spawn_answering{0x80132874}, two_choice_box{0x8010A530}, result_2_choice_setter{0x8010A7FC},
    result_3_choice_setter{0x8010A824};

/// The main actor's z is kept from staying below this while its +0x2A holds 12.
constexpr u8 clamp_value_2A = 12;
constexpr s16 least_z = 17048;

/// Codes that func_80132874 takes: the finish, the time-out, the first wait and the start.
enum CompanionCode : u8 { finish_code, time_out_code, first_wait_code, start_code };
/// Main states that the steps write into the companion.
enum CompanionState : u8 { companion_state_2 = 2, companion_state_3 = 3 };
constexpr int spawn_a0 = 31, spawn_a1 = 2;

/// The challenge's state in challenge_state, as the next set-up reads it.
enum Outcome : u8 { finished = 1, time_out_or_second_choice = 2, challenge_again = 0x80 };
constexpr u8 finish_reached = 255, bit_0x80 = 0x80;

enum Frames : u16 {
    after_spawn = 90,
    after_start = 30,
    after_finish = 120,
    after_time_out_frames = 90,
    before_prompt = 28
};
/// A cue every 30 frames through the countdown's last 300 frames; its a1 is 30 while q is below 4, else 20.
constexpr u32 cue_from = 300, cue_interval = 30;
constexpr int cue_a0 = 18, cue_a2 = 30, cue_a1_below_4 = 30, cue_a1_from_4 = 20, time_out_a0 = 146;

/// The scripted event object's record, in the form that runs the timed challenge.
struct ScriptedEventObject : Actor {
    FIELD(Ptr<Actor>, companion, 0x14)
    FIELD(u16, frame_timer, 0x40)
};

constexpr Ref<ScriptedEventObject> record{s1};
constexpr Ref<MainActor> main{a0};
constexpr Int answer{v0};

/// Counts the frame timer down from `frames`, as read; true when it has run out.
bool frames_run_out(u16 frames) {
    const u16 left = frames - 1;
    record->frame_timer() = left;
    return left == 0;
}
bool frames_run_out() { return frames_run_out(record->frame_timer()); }

void next_step() { ++record->step(); }

Answer run_challenge() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> h{v1};
    constexpr Int flags_base{s2}, scratch_base{s3}, two{s0}, q{v1}, cue_a1{a1}, w{a0}, reciprocal{v0}, held_step{v0},
        frames{v0}, r{v0};
    constexpr Address leave_at = 0x801215A0;

    ROUTINE(0x801211C8, 13) {
        frame.open();
        record = a0;
        main = main_actor;
        if (main->byte_2A() == clamp_value_2A) {
            BLOCK(0x801211FC, 5);
            if (main->z() < least_z) {
                BLOCK(0x80121210, 1);
                main->z() = least_z;
            }
        }
        JOIN(0x80121214, 5);
        if ((held_step = record->step()) >= step_count) goto leave;
        BLOCK(0x80121228, 7);
        JUMP_OUT(steps[held_step])
        // Asks resident_8007E038 for a companion record until one is answered.
        CASE(0x80121244, 3) {
            CALL(resident_8007E038(spawn_a0, spawn_a1), 0x80121250, 2);
            record->companion() = answer;
            if (!answer) goto leave;
            BLOCK(0x80121258, 4);
            record->frame_timer() = after_spawn;
            next_step();
            goto leave;
        }
        // The first wait: once the timer runs out, the companion's main state at least 2 and the next companion.
        CASE(0x80121268, 7) {
            if (!frames_run_out()) goto leave;
            BLOCK(0x80121284, 7);
            h = record->companion();
            if (h->main_state() < companion_state_2) {
                BLOCK(0x801212A0, 1);
                h->main_state() = companion_state_2;
            }
            JOIN(0x801212A4, 6);
            next_step();
            a1 = first_wait_code;
            goto spawn_next;
        }
        // Waits until the main actor's main state is 1; then the timer, the companion's main state 3 and the next.
        CASE(0x801212BC, 4) {
            if (main->main_state() != 1) goto leave;
            BLOCK(0x801212CC, 7);
            record->frame_timer() = after_start;
            next_step();
            h = record->companion();
            if (h) {
                BLOCK(0x801212E8, 2);
                h->main_state() = companion_state_3;
            }
            JOIN(0x801212F0, 2);
            a1 = start_code;
        spawn_next:
            BLOCK(0x801212F8, 2);
            CALL(spawn_answering(record, a1), 0x80121300, 2);
            record->companion() = answer;
            goto leave;
        }
        // The run: the companion's main state 3 once the timer runs out; the finish, and the countdown with its cues
        // and the time-out.
        CASE(0x80121308, 4) {
            if (s16(frames = record->frame_timer()) == 0) goto finish_test;
            BLOCK(0x80121318, 4);
            if (!frames_run_out(frames)) goto finish_test;
            BLOCK(0x80121328, 4);
            h = record->companion();
            if (!h) goto step_on;
            BLOCK(0x80121338, 1);
            h->main_state() = companion_state_3;
        step_on:
            BLOCK(0x8012133C, 4);
            next_step();
        finish_test:
            BLOCK(0x8012134C, 1);
            flags_base = area_number.address;
            JOIN(0x80121350, 5);
            if (progress_800BF9C9 == finish_reached) {
                BLOCK(0x80121364, 5);
                challenge_state = finished;
                CALL(spawn_answering(record, finish_code), 0x80121378, 4);
                record->frame_timer() = after_finish;
                next_step();
                goto leave;
            }
            BLOCK(0x80121388, 5);
            if (progress_800BF841) goto leave;
            BLOCK(0x8012139C, 4);
            if (main->byte_61()) goto leave;
            BLOCK(0x801213AC, 4);
            if (object_gate_byte) goto leave;
            BLOCK(0x801213BC, 5);
            w = challenge_countdown;
            if (u32(w) >= cue_from + 1) goto count_down;
            BLOCK(0x801213D0, 10);
            reciprocal = 0x88888889;  // q = the high word of w * 0x88888889, shifted right by 4
            q = divide_unsigned_by<cue_interval>(u32(w));
            if (u32(q) * cue_interval != u32(w)) goto count_down;
            BLOCK(0x801213F8, 2);
            if (q != 0) goto cue;
            BLOCK(0x80121400, 2);
            scratch_base = 0x1F800000;
            two = 2;
            JOIN(0x80121408, 4);
            CALL(resident_80074590(time_out_a0, 0, 0), 0x80121418, 5);
            challenge_state = time_out_or_second_choice;
            CALL(spawn_answering(record, time_out_code), 0x8012142C, 5);
            object_gate_byte = two;
            record->frame_timer() = after_time_out_frames;
            next_step();
            goto leave;
        cue:
            BLOCK(0x80121440, 2);
            if (s32(q) < 4) {
                BLOCK(0x80121448, 2);
                cue_a1 = cue_a1_below_4;
            } else {
                BLOCK(0x80121450, 1);
                cue_a1 = cue_a1_from_4;
            }
            JOIN(0x80121454, 2);
            CALL(resident_80074590(cue_a0, cue_a1, cue_a2), 0x8012145C, 1);
        count_down:
            BLOCK(0x80121460, 6);
            challenge_countdown = challenge_countdown - 1;
            goto leave;
        }
        // After a finish it goes on; after a time-out it prepares the prompt.
        CASE(0x80121478, 7) {
            if (!frames_run_out()) goto leave;
            BLOCK(0x80121494, 5);
            if (challenge_state != finished) goto prepare_prompt;
            BLOCK(0x801214A8, 1);
            JOIN(0x801214AC, 4);
            next_step();
            goto leave;
        prepare_prompt:
            BLOCK(0x801214BC, 9);
            record->step() = after_time_out;
            prompt_cursor = 0;
            progress_800BF80F = 2;
            record->frame_timer() = before_prompt;
            goto leave;
        }
        // The leave step, after a finish.
        CASE(0x801214E0, 5) {
            next_step();
            CALL(result_3_choice_setter(), 0x801214F4, 2);
            goto leave;
        }
        // The prompt pause: once the timer runs out, bit 0x80 of byte 0x800BF80F.
        CASE(0x801214FC, 7) {
            if (!frames_run_out()) goto leave;
            BLOCK(0x80121518, 9);
            next_step();
            progress_800BF80F = progress_800BF80F | bit_0x80;
            goto leave;
        }
        // The prompt: the first choice sets the challenge again, the second writes 2.
        CASE(0x8012153C, 2) {
            CALL(two_choice_box(), 0x80121544, 3);  // the two-choice prompt
            if (!r) goto leave;
            BLOCK(0x80121550, 7);
            next_step();
            if (r == 1) {
                BLOCK(0x8012156C, 2);
                CALL(result_2_choice_setter(), 0x80121574, 4);
                answer = challenge_again;
            } else {
                BLOCK(0x80121584, 2);
                CALL(result_3_choice_setter(), 0x8012158C, 3);
                answer = time_out_or_second_choice;
            }
            JOIN(0x80121598, 2);
            challenge_state = answer;
            progress_800BF9C9 = 0;
        }
        END_JUMP
    leave:
        BLOCK(leave_at, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::scripted_event

BODY(stage_z, func_801211C8, stage_z::scripted_event::run_challenge());
