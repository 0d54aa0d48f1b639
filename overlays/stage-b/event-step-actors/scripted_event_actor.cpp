// The scripted event actor: an outer handler that sets it up and runs it, and its event routine, which starts the
// stage-5 run when event_step reaches 5, and the flag run of two sequences when other code has marked its flag byte.
#include "overlays/stage-b/event-step-actors/event_step_actors.h"
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::event_step_actors {
namespace {

using namespace placed_event_actors;

enum Lifecycle { lifecycle_set_up, running, idle, handed_to_8007A624 };
enum EventState { waiting_for_trigger, sequence_running };
/// The sequence stage: the first sequence of the flag run, or the last of either run.
enum SequenceStage { flag_run_first, last_sequence };
/// The response codes that the flag run leaves in response_code, by the first rule that holds.
enum ResponseCode { below_step_4 = 8, progress_8CD_not_255 = 10, without_area_bit = 11, with_area_bit = 12 };

constexpr int value_15 = 15, word_31 = 31, flag_run_mark = 3;

/// The two set-up tables handed to resident_800519E0 as its a3, by the area bit.
constexpr Address area_bit_clear_variant = 0x8013FDBC, area_bit_set_variant = 0x8013FE34;
constexpr Address flag_run_first_sequence = 0x801421C8, flag_run_second_sequence = 0x801421D8,
                  stage_5_run_sequence = 0x801421FC;
constexpr Routine event_routine{0x8013945C};

constexpr Frame frame{32, 16, s0, s1, ra};

ResponseCode choose_response_code() {
    if (event_step < step_4) return below_step_4;
    if (progress_800BF8CD != progress_255) return progress_8CD_not_255;
    return area_bit_set() ? with_area_bit : without_area_bit;
}

void start_run(Ptr<Actor> self, SequenceStage stage) {
    mark_sequence_status_2(self);
    self->sequence_stage_06() = stage;
    ++self->state();
}

Answer run_event_routine() {
    constexpr Ref<Actor> self{s1};
    constexpr Int state{s0}, test_answer{v0};

    ROUTINE(0x8013945C, 11) {
        frame.open();
        self = a0;
        SELECT(state = self->state())
        WHEN(waiting_for_trigger) {
            BLOCK(0x80139490, 2);
            CALL(resident_8007778C(self), 0x80139498, 2);
            if (!test_answer) goto finish;
            BLOCK(0x801394A0, 11);
            if (event_step != step_5) {
                if (self->flag_byte() != flag_run_mark) goto frame_tail;
                BLOCK(0x80139508, 3);
                CALL(resident_80042354(1, 1), 0x80139514, 4);
                CALL(resident_80040D68(self, flag_run_first_sequence), 0x80139524, 6);
                start_run(self, flag_run_first);
            } else if (progress_800BFAC3) {
                event_step = step_6;
            } else {
                BLOCK(0x801394CC, 4);
                CALL(resident_80040D68(self, stage_5_run_sequence), 0x801394DC, 7);
                start_run(self, last_sequence);
            }
        }
        WHEN(sequence_running) {
            BLOCK(0x8013953C, 3);
            self->byte_01() = true;
            CALL(resident_80077E7C(self), 0x80139548, 4);
            if (!sequence_finished(self)) goto frame_tail;
            BLOCK(0x80139558, 6);
            SELECT(self->sequence_stage_06())
            WHEN(flag_run_first) {
                BLOCK(0x80139570, 20);
                self->response_code() = choose_response_code();
                CALL(resident_80040D68(self, flag_run_second_sequence), 0x801395D4, 6);
                mark_sequence_status_2(self);
                ++self->sequence_stage_06();
            }
            WHEN(last_sequence) self->state() = waiting_for_trigger;
        }
    frame_tail:
        BLOCK(0x801395F0, 2);
        CALL(resident_80041098(self), 0x801395F8, 2);
        CALL(resident_8004190C(self), 0x80139600);
    finish:
        BLOCK(0x80139600, 5);
        return frame.ret();
    }
}

constexpr Ref<Actor> self{s0};

/// The placement mode: any other keeps the position that the actor was given, and its event routine never runs.
bool placed_by_default() { return self->placement_mode_03() == 0; }

void place_by_default() {
    self->fine_x() = 2478 * 0x10000;
    self->fine_y() = -11329 * 0x10000;
    self->fine_z() = 13282 * 0x10000;
    self->byte_7B() = 0;
    self->byte_2A() = 25;
    self->heading() = 0;
}

Answer set_up() {
    constexpr Int placement_mode{v1};

    SECTION(0x8013966C) {
        BLOCK(0x8013966C, 16);
        a3 = area_bit_set() ? area_bit_set_variant : area_bit_clear_variant;  // the area bit before the set-up word
        CALL(resident_800519E0(self, value_15, resource_ptr_table[word_31], a3), 0x801396B4, 2);
        if (v0) return done();
        BLOCK(0x801396BC, 7);
        self->resource() = resource_ptr_table[resource_slot];
        CALL(resident_object_set_state_table(self, table_80144404, resident_800A3D18), 0x801396D8, 32);
        placement_mode = self->placement_mode_03();  // read before the stores that follow
        self->kind_byte_00() = kind_active_9;
        self->size_value_80() = 85;
        self->size_value_82() = 170;
        self->size_value_84() = 144;
        self->byte_0B() = 0;
        self->size_value_86() = 304;
        self->flag_byte() = 0;
        self->flag_29() = 0;
        self->angle_58() = 0;
        self->heading() = 0;
        self->angle_54() = 0;
        if (placement_mode == 0) place_by_default();
        CALL(resident_80041718(self, self->byte_7B(), 0), 0x80139758, 5);
        ++self->main_state();
        return done();
    }
}

Answer outer_handler() {
    ROUTINE(0x80139614, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(lifecycle_set_up) RUN(0x8013966C, 0x80139758, set_up());
        WHEN(running) {
            BLOCK(0x8013976C, 6);
            if (placed_by_default()) CALL(event_routine(self), 0x80139784);
            BLOCK(0x80139784, 6);
            if (self->byte_01()) CALL(resident_800518FC(self), 0x8013979C);
            BLOCK(0x8013979C, 2);
            self->flag_byte() = 0;
        }
        WHEN(handed_to_8007A624) {
            BLOCK(0x801397A4, 2);
            CALL(resident_8007A624(self), 0x801397AC);
        }
        BLOCK(0x801397AC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::event_step_actors

BODY(stage_b, func_8013945C, event_step_actors::run_event_routine());
BODY(stage_b, func_80139614, event_step_actors::outer_handler());
