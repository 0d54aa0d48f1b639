// The lead path actor's life: its set-up with the markers, the run along the path in sub-states (events as z passes
// the thresholds, the wait at the markers for the finish, the settling), the companion path actor that it spawns when
// the run is aborted, and state 3, which hands it to resident_8007A624.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-n/path-actor/markers.h"
#include "overlays/stage-n/path-follower/follower_copy.h"

namespace stage_n::path_actor {
namespace {

/// The companion path actor, which the follower's routines call the follower copy.
using Companion = path_follower::FollowerCopy;

enum PathActorState : u8 { setting_up, state_1, run_aborted, state_3 };

/// The sub-states of state 2: the companion is spawned once, and then the actor only runs its step routine.
enum AbortedSubState : u8 { spawn_pending, running };

// The run's sub-states, each an entry of the sub-state table: the start, five thresholds of z, the wait at the
// markers for the finish, and the settling, which holds.
constexpr Table<u32> path_substate_table{0x80108FBC};
constexpr s32 substate_count = 8;
constexpr s32 no_event_threshold = 5;  // passing it sets no event and leaves the phase 0
constexpr s32 record_threshold = 4;    // passing it also sets the start path record's +4 and the main actor's +5

constexpr Table<s32> z_thresholds{0x8011BB38};     // threshold k at 4·(k - 1)
constexpr Table<u8> threshold_events{0x8011BB4C};  // event ids for resident_80074590, the same way

constexpr s32 word_8011BAE8_start = -400;

/// The record that resident_8007E038 answers in the start path.
constexpr Cell<Ptr<Actor>> start_path_record{0x8011BB34};
constexpr s32 call_8007E038_a0 = 23, call_8007E038_a1 = 3;
constexpr u8 start_path_record_state = 2;

constexpr s32 threshold_80074590_a2 = 15, finish_80074590_a0 = 138, finish_80074590_a2 = 7;
constexpr u32 phase_5 = 5;
constexpr s16 half_6C_settled = 960;

/// The companion path actor: a record from resident_actor_alloc.
constexpr s32 companion_alloc_a1 = 3, companion_alloc_a2 = 4, companion_alloc_a3 = 38;
constexpr s8 run_request_2 = 2;  // in run_request

constexpr Ref<PathActor> self{s1};
constexpr Int path_block{s0}, one{s2};

void clear_phase() { path_phase_word = path_phase_word & ~path_phase_mask; }

/// Byte +4 of the start path record = 2, if the resident program gave one; the main actor's +5 goes up by 1.
void pass_record_threshold() {
    const Ptr<Actor> record = start_path_record;
    if (record) record->main_state() = start_path_record_state;
    main_actor->byte_05() = main_actor->byte_05() + 1;
}

/// Halves +0x6E and +0x70, and eases +0x6C toward 960 by (960 - +0x6C) >> 6; below 960 by less than 64 it stays.
void settle_path_block() {
    self->half_6E() = self->half_6E() >> 1;
    self->half_70() = self->half_70() >> 1;
    const s16 value = self->half_6C();
    self->half_6C() = value + ((half_6C_settled - value) >> 6);
}

/// The companion gets the actor's position halves, its byte +7 in its +3 and the transform words, and becomes the main
/// actor's linked actor.
void link_companion(Ptr<Companion> companion) {
    companion->behaviour() = follower_copy_behaviour;
    companion->parent() = main_actor;
    main_actor->parent() = companion;
    companion->x() = self->x();
    companion->y() = self->y();
    companion->z() = self->z();
    companion->byte_03() = self->byte_07();
    self->transform()->copy_to(companion->transform());
}

/// a0: the actor. Nothing is answered.
Answer path_actor_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int state{v1}, substate{v1};
    constexpr Var<s16> lean_value{v0};
    constexpr Ref<Companion> companion{v0};

    ROUTINE(0x8010B37C, 10) {
        frame.open();
        self = a0;
        path_block = a0 + path_block_offset;
        state = self->main_state();
        one = 1;
        if (state == state_1) goto run;
        RUN(0x8010B3A4, 0x8010B3D4, section::pass_wide_split_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) goto set_up;
        WHEN(run_aborted) goto run_aborted_state;
        WHEN(state_3) goto state_3_call;
        else goto leave;

    set_up:
        BLOCK(0x8010B3DC, 2);
        CALL(set_up_path_actor(self), 0x8010B3E4, 2);
        CALL(place_markers(), 0x8010B3EC, 5);
        word_8011BAE8 = word_8011BAE8_start;
        self->main_state() = state_1;
        self->sub_state_05() = 0;

    run:
        JOIN(0x8010B400, 2);
        CALL(update_follower(self), 0x8010B408, 5);  // the step routine
        substate = self->sub_state_05();
        if (substate >= substate_count) goto end_test;
        BLOCK(0x8010B41C, 7);
        JUMP(path_substate_table[substate])
        ALSO(0x8010B438);
        ALSO(0x8010B470);
        ALSO(0x8010B528);
        ALSO(0x8010B57C);
        END_JUMP

        // The start path: once, and on into the first threshold.
        BLOCK(0x8010B438, 3);
        CALL(resident_8007E038(call_8007E038_a0, call_8007E038_a1), 0x8010B444, 11);
        start_path_record = v0;
        clear_phase();
        self->third_state_byte() = 0;
        self->sub_state_05() = self->sub_state_05() + 1;

        // The threshold path: one sub-state on per call once z lies beyond threshold k.
        JOIN(0x8010B470, 11);
        {
            substate = self->sub_state_05();
            const s32 threshold = z_thresholds[substate - 1];
            if (threshold >= self->z()) goto end_test;
        }
        BLOCK(0x8010B49C, 10);
        clear_phase();
        substate = self->sub_state_05();
        if (substate >= no_event_threshold) goto threshold_passed;
        BLOCK(0x8010B4C4, 2);
        if (substate != record_threshold) goto raise_phase;
        BLOCK(0x8010B4CC, 9);
        pass_record_threshold();
    raise_phase:
        JOIN(0x8010B4F0, 12);
        substate = self->sub_state_05();
        path_phase_word = path_phase_word | substate;
        CALL(resident_80074590(threshold_events[substate - 1], 0, threshold_80074590_a2), 0x8010B520);
    threshold_passed:
        BLOCK(0x8010B520, 2);
        goto advance;

        // The marker path: the markers are tested until the finish flag is set.
        BLOCK(0x8010B528, 2);
        CALL(touch_markers(), 0x8010B530, 5);
        if (finish_flag == 0) goto end_test;
        BLOCK(0x8010B544, 3);
        CALL(resident_80074590(finish_80074590_a0, 0, finish_80074590_a2), 0x8010B550, 6);
        path_phase_word = (path_phase_word & ~path_phase_mask) | phase_5;
    advance:
        JOIN(0x8010B568, 5);
        self->sub_state_05() = self->sub_state_05() + 1;
        goto end_test;

        // The settling path, which holds: +0x6E, +0x70 and +0x6C settle, the lean value steps toward 0.
        BLOCK(0x8010B57C, 16);
        settle_path_block();
        lean_value = self->lean_value();
        if (lean_value >= 0) goto not_below;
        BLOCK(0x8010B5BC, 3);
        self->lean_value() = lean_value + 1;
        goto end_test;
    not_below:
        BLOCK(0x8010B5C8, 2);
        if (lean_value <= 0) goto end_test;
        BLOCK(0x8010B5D0, 1);
        self->lean_value() = lean_value - 1;

    end_test:
        JOIN(0x8010B5D4, 5);
        if (object_gate_byte != object_gate_2) goto leave;
        BLOCK(0x8010B5E8, 4);
        if (end_signal_800BF80F != 0) goto leave;
        BLOCK(0x8010B5F8, 3);
        self->main_state() = state_3;
        goto leave;

    run_aborted_state:
        BLOCK(0x8010B604, 4);
        substate = self->sub_state_05();
        if (substate == spawn_pending) goto spawn;
        BLOCK(0x8010B614, 2);
        if (substate != running) goto leave;
        BLOCK(0x8010B61C, 2);
        goto step_routine;
    spawn:
        BLOCK(0x8010B624, 7);
        CALL(resident_actor_alloc(0, companion_alloc_a1, companion_alloc_a2, companion_alloc_a3), 0x8010B640, 2);
        // The game writes through the record that resident_actor_alloc answers, 0 too; this spawn waits for the next
        // call instead.
        if (!companion) goto leave;
        BLOCK(0x8010B648, 33);
        link_companion(companion);
        self->byte_01() = 1;
        CALL(resident_80077EBC(self), 0x8010B6CC, 2);
        CALL(resident_80051300(self), 0x8010B6D4, 4);
        self->sub_state_05() = self->sub_state_05() + 1;
    step_routine:
        JOIN(0x8010B6E4, 2);
        CALL(update_follower(self), 0x8010B6EC, 5);  // the step routine
        if (object_gate_byte != object_gate_2) goto leave;
        BLOCK(0x8010B700, 4);
        if (run_request != run_request_2) goto leave;
        BLOCK(0x8010B710, 2);
        self->main_state() = state_3;
        goto leave;

    state_3_call:
        BLOCK(0x8010B718, 2);
        CALL(resident_8007A624(self), 0x8010B720);
    leave:
        BLOCK(0x8010B720, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_actor

BODY(stage_n, func_8010B37C, stage_n::path_actor::path_actor_behaviour_body());
