// Stage N's per-frame routine of the main actor: its set-up, the timed run with a hop-and-pose machine that follows
// the linked path actor, the keeping of the run times at the finish, and the finish sequence with its prompt. Every
// frame ends by copying the main actor's position and heading to the scratchpad for the routines that read them.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "overlays/stage-n/frame-driver/running_actor.h"

namespace stage_n::frame_driver {
namespace {

/// What +0x05 holds in the run while the clock runs.
constexpr u8 clock_runs = 1;
/// The linked path actor's +4 with which the hop machine may run, and the least +5 with which it does.
constexpr u8 linked_byte_4_value = 1, least_linked_byte_5 = 6;
/// What the linked path actor's +4 takes on an abort.
constexpr u8 linked_byte_4_on_abort = 2;
/// The finish sequence's step after an abort, the one that a finished run starts from, and the one that step 4
/// goes back to when the result byte is 3.
constexpr u8 abort_step = 0, finished_run_step = 4, back_to_step = 1;
constexpr u32 finish_step_count = 7;
constexpr Table<u32> finish_steps{0x80108FA0};

constexpr s16 rest_height = 96;
constexpr s16 hop_start_speed = 0x1400, speed_loss = 219;
constexpr s32 riding_pose_base = 11, set_up_pose = 11, hop_start_pose = 1, landed_pose = 3, extra_value = 4;
constexpr u16 set_up_countdown = 60, step_frames = 90;

/// Values of run_request.
constexpr s8 abort_run = 1, no_run_control = 2, choice_1_request = 3;
/// What exit_request takes at prompt choice 2 and at the end of step 5, with 260 in end_signal_800BF83A.
constexpr u8 exit_requested = 3;
constexpr u16 value_260 = 260;
/// What end_signal_800BF80F and object_gate_byte take when steps 1 and 5 end.
constexpr u8 step_ended = 2;
constexpr u8 record_state_2 = 2;

/// rule_selector_800BF907 and rule_selector_800BF909, the rule selectors X and Y, pick how a finished run is
/// recorded, by whether each is 0xFF.
constexpr u8 selector_FF = 0xFF;
constexpr s16 threshold_2100 = 2100;
/// The run's result, in result_byte: 4 below the threshold time; 3 otherwise, and also at the prompt's second
/// choice and whenever both rule selectors are 0xFF.
constexpr u8 below_threshold = 4, result_3 = 3;
/// The a0 that each outcome hands to resident_8007E038, and the a1 of all three.
constexpr s32 below_threshold_a0 = 24, not_below_a0 = 40, best_time_a0 = 25, call_8007E038_a1 = 3;
constexpr s32 call_80074590_a0 = 139;
constexpr s32 call_8004ED94_a0 = 53;

constexpr Routine hand_on_touched_markers{0x80109BC8};
constexpr Cell<u32> main_actor_resource = resource_ptr_table[19];

constexpr Ref<RunningActor> main{s1};
constexpr Ref<PathActor> linked{s4};
constexpr Int pose{s0};
constexpr Int hop{s2};
constexpr Var<s16> run_time{s3};

/// The riding pose, 11 less the linked actor's lean value, handed on only when it differs from the last pose. The
/// compare runs in the caller's block: RUN(first, first + 0x10, ...), where first is the block that stores the new
/// pose.
Answer take_riding_pose() {
    SECTION(0) {
        pose = riding_pose_base - linked->lean_value();
        if (pose == s32(main->pose())) return done();
        BLOCK(0x00, 4);
        main->pose() = pose;
        CALL(resident_80054790(main, pose), 0x10, 5);
        return leave_to_callee(resident_80077C40(main, pose_table, pose), 0x24);
    }
}

/// The rise step: +0x84 gains the hop speed >> 8, and the speed loses 219.
void rise_step() {
    const s16 speed = main->hop_speed();
    main->hop_height() = s16(main->hop_height() + (speed >> 8));
    main->hop_speed() = s16(speed - speed_loss);
}

/// Counts a timed step's frames down; true while some are left.
bool frames_left() {
    const u16 left = u16(main->finish_countdown() - 1);
    main->finish_countdown() = left;
    return left != 0;
}

Answer drive_frame() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int state{v1};
    constexpr Var<u8> step{v1};
    constexpr Var<s8> request{v1};
    constexpr Ref<PathElement> element{v0};
    constexpr Ref<Actor> record{v1};
    constexpr Ref<RunningActor> main_at_end{v1};

    ROUTINE(0x80109024, 12) {
        frame.open();
        main = a0;
        state = main->main_state();
        RUN(0x80109054, 0x80109074, section::pass_short_tree_of_three(state));
        if (state == running) goto run;
        if (state == finishing) goto finish_sequence;
        if (state != setting_up) goto frame_end;

        // ---- set-up, every frame until something else starts the run ----
        BLOCK(0x8010907C, 2);
        CALL(resident_80058648(main, 0), 0x80109084, 10);
        main->resource() = u32(main_actor_resource);
        main->byte_01() = 1;
        main->heading() = 0;
        main->half_58() = 0;
        if (main->pose() == set_up_pose) goto set_up_posed;
        BLOCK(0x801090AC, 4);
        main->pose() = set_up_pose;
        CALL(resident_80054790(main, set_up_pose), 0x801090BC, 5);
        CALL(resident_80077C40(main, pose_table, set_up_pose), 0x801090D0);
    set_up_posed:
        BLOCK(0x801090D0, 10);
        main->finish_countdown() = set_up_countdown;
        main->run_clock() = 0;
        finish_flag = 0;
        main->hop_sub_state() = riding;
        main->touched_markers() = 0;
        a0 = 0;
        main->finish_record() = nullptr;
        CALL(resident_800752B4(0), 0x801090F8, 3);
        CALL(resident_80075D24(0x11FFC), 0x80109104, 2);
        goto frame_end;

        // ---- the run ----
    run:
        BLOCK(0x8010910C, 4);
        if (main->byte_05() != clock_runs) goto clock_kept;
        BLOCK(0x8010911C, 3);
        ++main->run_clock();
    clock_kept:
        JOIN(0x80109128, 5);
        linked = main->linked_actor();
        if (linked->main_state() != linked_byte_4_value) goto run_control;
        BLOCK(0x8010913C, 4);
        if (linked->state() >= least_linked_byte_5) goto hop_machine;
        BLOCK(0x8010914C, 3);
        main->hop_height() = rest_height;
        goto run_control;

    hop_machine:
        BLOCK(0x80109158, 6);
        hop = main->hop_sub_state();
        if (hop == hop_start) goto hop_starting;
        RUN(0x80109170, 0x8010919C, section::pass_tree_of_four(hop));
        if (hop == rising) goto rise;
        if (hop == falling) goto fall;
        if (hop != riding) goto land;

        // Riding: it stays while bit 0 of the linked actor's +0x72 is set and bit 15 of its element's +6 is clear, and
        // goes to the hop start otherwise.
        BLOCK(0x801091A4, 4);
        if (!(linked->path_flags() & PathFlag::bit_0x01)) goto leave_riding;
        BLOCK(0x801091B4, 13);
        element = linked->path_cursor();
        if (element->flags() & bit_0x8000) goto leave_riding;
        RUN(0x801091E8, 0x801091F8, take_riding_pose());
        BLOCK(0x8010920C, 3);
        main->hop_height() = rest_height;
        goto call_80076D68;
    leave_riding:
        BLOCK(0x80109218, 2);
        main->hop_sub_state() = hop_start;
        goto call_80076D68;

        // The hop waits while the linked actor's +0x4A is negative.
    hop_starting:
        BLOCK(0x80109220, 4);
        RUN(0x80109230, 0x80109240, take_riding_pose());
        BLOCK(0x80109254, 6);
        main->hop_height() = rest_height;
        if (linked->half_4A() < 0) goto call_80076D68;
        BLOCK(0x8010926C, 5);
        main->hop_speed() = hop_start_speed;
        main->hop_sub_state() = rising;
        if (main->pose() == hop_start_pose) goto rise;
        BLOCK(0x80109280, 5);
        main->pose() = hop_start_pose;
        CALL(resident_80054790(main, hop_start_pose), 0x80109294, 6);
        CALL(resident_80077CFC(main, pose_table, hop_start_pose, extra_value), 0x801092AC);
    rise:
        BLOCK(0x801092AC, 11);
        rise_step();
        if (main->hop_speed() >= 0) goto call_80076D68;
        BLOCK(0x801092D8, 4);
        ++main->hop_sub_state();
        goto call_80076D68;
    fall:
        BLOCK(0x801092E8, 10);
        rise_step();
        if (main->hop_height() >= rest_height) goto call_80076D68;
        BLOCK(0x80109310, 3);
        if (main->pose() == landed_pose) goto landed_pose_taken;
        BLOCK(0x8010931C, 4);
        main->pose() = landed_pose;
        CALL(resident_80054790(main, landed_pose), 0x8010932C, 6);
        CALL(resident_80077CFC(main, pose_table, landed_pose, extra_value), 0x80109344);
    landed_pose_taken:
        BLOCK(0x80109344, 3);
        main->hop_sub_state() = landed;
        goto call_80076D68;
    land:
        BLOCK(0x80109350, 6);
        main->hop_height() = rest_height;
        if (!(linked->path_flags() & PathFlag::bit_0x01)) goto call_80076D68;
        BLOCK(0x80109368, 6);
        element = linked->path_cursor();
        if (element->flags() & bit_0x8000) goto call_80076D68;
        BLOCK(0x80109380, 1);
        main->hop_sub_state() = riding;
    call_80076D68:
        JOIN(0x80109384, 4);
        CALL(resident_80076D68(main), 0x80109394);

        // ---- run control: an abort, the path's end, or the clock's frame ----
    run_control:
        BLOCK(0x80109394, 4);
        if (exit_request != 0) goto frame_end;
        BLOCK(0x801093A4, 5);
        request = run_request;
        if (request >= no_run_control) goto frame_end;
        BLOCK(0x801093B8, 3);
        if (request != abort_run) goto path_end_test;
        BLOCK(0x801093C4, 10);
        run_request = no_run_control;
        prompt_cursor = 0;
        main->main_state() = finishing;
        main->step_index() = abort_step;
        linked->main_state() = linked_byte_4_on_abort;
        linked->state() = 0;
        main->touched_markers() = 0;
        goto frame_end;
    path_end_test:
        BLOCK(0x801093EC, 5);
        CALL(beyond_node_832(linked), 0x80109400, 3);  // the path end reached test
        if (u16(v0) == 0) goto clock_check;

        // The finish: the run's time, then the best time and the result by the rule selectors.
        BLOCK(0x8010940C, 11);
        finish_flag = 1;
        prompt_cursor = 0;
        main->main_state() = finishing;
        main->step_index() = finished_run_step;
        last_run_time = main->run_clock();
        CALL(hand_on_touched_markers(main), 0x80109438, 6);
        run_time = main->run_clock();
        if (rule_selector_800BF907 == selector_FF) goto x_ff;
        BLOCK(0x80109450, 5);
        if (best_run_time == 0) goto store_best;
        BLOCK(0x80109464, 4);
        if (run_time >= s16(best_run_time)) goto x_not_ff_threshold;
    store_best:
        BLOCK(0x80109474, 1);
        best_run_time = u16(run_time);
    x_not_ff_threshold:
        JOIN(0x80109478, 4);
        if (run_time >= threshold_time) goto x_not_ff_not_below;
        BLOCK(0x80109488, 11);
        threshold_time = threshold_2100;
        CALL(resident_8007E038(below_threshold_a0, call_8007E038_a1), 0x801094B4, 4);
        main->finish_record() = v0;
        result_byte = below_threshold;
        goto frame_end;
    x_not_ff_not_below:
        BLOCK(0x801094C4, 3);
        CALL(resident_8007E038(not_below_a0, call_8007E038_a1), 0x801094D0, 4);
        main->finish_record() = v0;
        result_byte = result_3;
        CALL(resident_8004FB20(), 0x801094E0, 2);
        goto frame_end;

        // With 0x800BF907 at 0xFF a best time of 0 is never replaced.
    x_ff:
        BLOCK(0x801094E8, 4);
        if (rule_selector_800BF909 == selector_FF) goto x_and_y_ff;
        BLOCK(0x801094F8, 3);
        if (run_time >= s16(best_run_time)) goto y_not_ff_threshold;
        BLOCK(0x80109504, 1);
        best_run_time = u16(run_time);
    y_not_ff_threshold:
        JOIN(0x80109508, 4);
        if (run_time >= threshold_time) goto y_not_ff_not_below;
        BLOCK(0x80109518, 8);
        CALL(resident_8007E038(below_threshold_a0, call_8007E038_a1), 0x80109538, 3);
        main->finish_record() = v0;
        result_byte = below_threshold;
        goto frame_end;
    y_not_ff_not_below:
        BLOCK(0x80109544, 3);
        CALL(resident_8007E038(not_below_a0, call_8007E038_a1), 0x80109550, 4);
        main->finish_record() = v0;
        result_byte = result_3;
        CALL(resident_8004FB20(), 0x80109560, 2);
        goto frame_end;

    x_and_y_ff:
        BLOCK(0x80109568, 3);
        if (run_time >= s16(best_run_time)) goto both_ff_result;
        BLOCK(0x80109574, 7);
        best_run_time = u16(run_time);
        CALL(resident_8007E038(best_time_a0, call_8007E038_a1), 0x80109590, 1);
        main->finish_record() = v0;
    both_ff_result:
        JOIN(0x80109594, 3);
        result_byte = result_3;
        goto frame_end;

        // The path's end still lies ahead.
    clock_check:
        BLOCK(0x801095A0, 4);
        if (main->byte_05() != clock_runs) goto frame_end;
        BLOCK(0x801095B0, 4);
        if (rule_selector_800BF909 == selector_FF) goto clock_seen;
        BLOCK(0x801095C0, 5);
        run_time = main->run_clock();
        if (run_time != threshold_time) goto clock_seen;
        BLOCK(0x801095D4, 4);
        CALL(resident_8004ED94(call_8004ED94_a0, 65), 0x801095E4);
    clock_seen:
        BLOCK(0x801095E4, 4);
        progress_800BF81E = 1;
        goto frame_end;

        // ---- the finish sequence, a step a frame through the table ----
    finish_sequence:
        BLOCK(0x801095F4, 5);
        if ((step = main->step_index()) >= finish_step_count) goto tail;
        BLOCK(0x80109608, 7);
        JUMP(finish_steps[step])
        CASE(0x80109624, 4) {
            main->finish_countdown() = step_frames;
            ++main->step_index();
            goto tail;
        }
        CASE(0x80109634, 5) {
            if (frames_left()) goto tail;
            BLOCK(0x80109648, 12);
            ++main->step_index();
            prompt_cursor = 0;
            end_signal_800BF80F = step_ended;
            object_gate_byte = step_ended;
            record = main->finish_record();
            if (record == 0) goto tail;
            BLOCK(0x80109678, 5);
            if (record->main_state() >= record_state_2) goto tail;
            BLOCK(0x8010968C, 4);
            record->main_state() = record_state_2;
            goto tail;
        }
        CASE(0x8010969C, 2) {
            CALL(two_choice_box(), 0x801096A4, 4);  // the two-choice prompt
            if (v0 == 1) goto choice_1;
            BLOCK(0x801096B4, 3);
            if (v0 != 2) goto tail;
            BLOCK(0x801096C0, 8);
            exit_request = exit_requested;
            end_signal_800BF83A = value_260;
            result_byte = result_3;
            ++main->step_index();
            goto tail;
        choice_1:
            BLOCK(0x801096E0, 4);
            run_request = choice_1_request;
            ++main->step_index();
            goto tail;
        }
        CASE(0x801096F0, 4) {
            main->finish_countdown() = step_frames;
            ++main->step_index();
            goto tail;
        }
        CASE(0x80109700, 6) {
            if (frames_left()) goto tail;
            BLOCK(0x80109718, 5);
            CALL(resident_80074590(call_80074590_a0, 0, 0), 0x8010972C, 5);
            main->finish_countdown() = step_frames;
            if (result_byte != result_3) goto next_step;
            BLOCK(0x80109740, 3);
            main->step_index() = back_to_step;
            goto tail;
        next_step:
            BLOCK(0x8010974C, 6);
            ++main->step_index();
            goto tail;
        }
        CASE(0x80109764, 5) {
            if (frames_left()) goto tail;
            BLOCK(0x80109778, 16);
            ++main->step_index();
            object_gate_byte = step_ended;
            end_signal_800BF80F = step_ended;
            end_signal_800BF83A = value_260;
            exit_request = exit_requested;
            LANDING(0x801097B4, 1);  // the last step's entry: nothing
        }
        ALSO(0x801097B4);
        END_JUMP

        // A finished run keeps the riding pose up to date; an aborted one does not.
    tail:
        JOIN(0x801097B8, 4);
        if (finish_flag == 0) goto frame_end;
        BLOCK(0x801097C8, 8);
        linked = main->linked_actor();
        RUN(0x801097E8, 0x801097F8, take_riding_pose());
        BLOCK(0x8010980C, 2);
        CALL(resident_80076D68(main), 0x80109814);

    frame_end:
        BLOCK(0x80109814, 23);
        main_at_end = main;
        frame.close();
        ref_position->x() = main_at_end->x();
        ref_position->y() = main_at_end->y();
        ref_position->z() = main_at_end->z();
        ref_58_copy = main_at_end->half_58();
        ref_heading_copy = main_at_end->heading();
        return ret();
    }
}

}  // namespace
}  // namespace stage_n::frame_driver

BODY(stage_n, func_80109024, stage_n::frame_driver::drive_frame());
