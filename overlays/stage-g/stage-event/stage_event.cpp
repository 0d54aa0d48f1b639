// The stage event object: it spawns the objects of stage G's spawn lists, steps the palette row streams, and runs the
// six-step event sequence that waits for and writes the event phase byte while the wait flag is clear, and has the list
// numbered progress_800BF817 + 1 spawned after step 1.
#include "game/row_streams.h"
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;
/// Values of event_phase: step 0 waits for 1, step 1 writes 2, step 3 waits for 3 and step 4 writes 4.
enum EventPhase : u8 { phase_1 = 1, phase_2, phase_3, phase_4 };
/// Values of the object's main state: 2 and 4 to 255 do nothing.
enum MainState : u8 { set_up, running, state_2, release };

constexpr int sequence_step_count = 6;
constexpr s32 call_8004D8D8_a0 = 5;

constexpr Routine spawn_list{0x80112E98}, step_palette_rows{0x8011321C};
constexpr Routine event_sequence{0x80112D08};
constexpr Table<u32> step_table{0x801093D0};

constexpr Ref<StageEventObject> self{s0};

/// Answers 1 on the frame on which step 1 has run its action, when the object spawns the list numbered by its byte
/// +3.
Answer event_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int step{v1}, progress{s1};

    ROUTINE(0x80112D08, 10) {
        frame.open();
        self = a0;
        step = self->sequence_step();
        v0 = 0;
        if (u32(step) >= sequence_step_count) goto finish;
        BLOCK(0x80112D30, 7);
        JUMP(step_table[step])
        CASE(0x80112D4C, 6) {  // phase 1: byte +3 = progress_800BF817 + 1
            v0 = 0;
            if (event_phase != phase_1) goto finish;
            BLOCK(0x80112D64, 5);
            self->list_number() = progress_800BF817 + 1;
            CALL(resident_800269BC(self), 0x80112D78, 2);
            goto advance;
        }
        CASE(0x80112D80, 6) {  // write phase 2, and have the list spawned
            progress = progress_flags;
            v0 = 0;
            if (wait_flag != 0) goto finish;
            BLOCK(0x80112D98, 2);
            CALL(resident_800269EC(self), 0x80112DA0, 10);
            mode_record_ptr->mode_level_4E() = mode_level_2;
            ++self->sequence_step();
            event_phase = phase_2;
            v0 = 1;
            goto finish;
        }
        CASE(0x80112DC8, 5) {
            v0 = 0;
            if (wait_flag != 0) goto finish;
            BLOCK(0x80112DDC, 2);
            CALL(resident_800269FC(self), 0x80112DE4, 2);
            goto advance;
        }
        CASE(0x80112DEC, 5) {
            v0 = 0;
            if (event_phase != phase_3) goto finish;
            BLOCK(0x80112E00, 2);
            CALL(resident_800269BC(self), 0x80112E08, 2);
            goto advance;
        }
        CASE(0x80112E10, 6) {  // write phase 4
            progress = progress_flags;
            v0 = 0;
            if (wait_flag != 0) goto finish;
            BLOCK(0x80112E28, 2);
            CALL(resident_80026A1C(self), 0x80112E30, 2);
            CALL(resident_800269EC(self), 0x80112E38, 5);
            mode_record_ptr->mode_level_4E() = mode_level_4;
            event_phase = phase_4;
            goto advance;
        }
        CASE(0x80112E60, 5) {  // the sequence starts again
            v0 = 0;
            if (wait_flag != 0) goto finish;
            BLOCK(0x80112E74, 3);
            self->sequence_step() = 0;
            CALL(resident_800269FC(self), 0x80112E80);
            goto answer_none;
        }
        END_JUMP

    advance:
        JOIN(0x80112E4C, 5);
        ++self->sequence_step();
    answer_none:
        BLOCK(0x80112E80, 1);
        v0 = 0;
    finish:
        JOIN(0x80112E84, 5);
        return frame.ret();
    }
}

Answer stage_event_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state_value{v1}, below_two{v0};

    ROUTINE(0x80113824, 10) {
        frame.open();
        self = a0;
        main_state_value = self->main_state();
        below_two = s32(main_state_value) < 2;
        if (main_state_value == MainState::running) goto running;
        BLOCK(0x8011384C, 2);
        if (!below_two) goto two_and_above;
        BLOCK(0x80113854, 2);
        if (main_state_value == MainState::set_up) goto set_up;
        BLOCK(0x8011385C, 2);
        goto finish;
    two_and_above:
        BLOCK(0x80113864, 2);
        if (main_state_value == MainState::release) goto release;
        BLOCK(0x8011386C, 2);
        goto finish;

    set_up:
        BLOCK(0x80113874, 5);
        self->main_state() = MainState::running;  // written before the calls
        CALL(spawn_list(self, list_0), 0x80113888, 3);
        CALL(resident_8004D8D8(call_8004D8D8_a0, 0), 0x80113894, 2);
        CALL(step_palette_rows(stream_timers_reset), 0x8011389C, 2);
        goto finish;

    running:
        BLOCK(0x801138A4, 2);
        CALL(event_sequence(self), 0x801138AC, 2);
        if (v0 != 0) {
            BLOCK(0x801138B4, 3);
            CALL(spawn_list(self, self->list_number()), 0x801138C0);
        }
        BLOCK(0x801138C0, 2);
        CALL(resident_80026A68(self), 0x801138C8, 2);
        CALL(step_palette_rows(step_streams), 0x801138D0, 2);
        goto finish;

    release:
        BLOCK(0x801138D8, 2);
        CALL(resident_8007ADD0(self), 0x801138E0);
    finish:
        BLOCK(0x801138E0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_g, func_80112D08, event_sequence_body());
BODY(stage_g, func_80113824, stage_event_behaviour());
