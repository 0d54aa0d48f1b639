// This build's timed run: a stage runs until its countdown of passes runs out or resident_800524B4 answers nonzero,
// three areas in turn.
#include "flow/stage_pass.h"
#include "flow/variant/variant_record.h"
#include "game/compare_tree.h"

namespace flow_variant {
namespace {

// Drives a stage for a limited number of passes, one call of timed_run to a pass, with the
// record's step choosing what the call does. The first call prepares an area and fills the
// countdown, the calls after it run one sequence of stage calls each, and a last call puts the top
// mode back to start. set_up_run leaves the area in area_number, by which run_one_pass picks its
// sequence; both sequences share begin_sequence and end_sequence. The step must be 0 when a run
// begins.
struct RunArea : Record {
    static constexpr u32 size = 4;
    FIELD(u8, area, 0)
};

// The order matters: run_one_pass gets from running to closing by adding one to the step.
enum RunStep { setting_up, running, closing };
constexpr int area_count = 3, run_passes = 900;
constexpr int area_3 = 3;            // selects the seven-call sequence
constexpr int gate_bit_0x10 = 0x10;  // in run_pass_count
constexpr Address argument_8010624C = 0x8010624C;

constexpr Array<RunArea> area_table{0x8010770C};

constexpr Routine eleven_call_sequence{0x80106E28}, seven_call_sequence{0x80106EE4};

Answer set_up_run() {
    constexpr Ref<VariantRecord> record{a0};
    constexpr Ref<ModeRecord> modes{a0};
    constexpr Int area{a1};

    SECTION(0x80106C74) {
        BLOCK(0x80106C74, 3);
        // Both stores come before the first call because record lives in a0, which a call may
        // overwrite.
        record->step() = running;
        record->countdown() = run_passes;
        CALL(resident_8007A8E0(record), 0x80106C80, 18);
        area_number = area = area_table[mode_record_ptr->run_area_index()]->area();
        progress_800BF89C = stage_step_goes_on;
        CALL(resident_80044BD4(resident_800452C0, area, 1, 2), 0x80106CC8, 2);
        RUN(0x80106CD0, 0x80106CF8, flow::prepare_area());
        CALL(flow::finish_preparing(), 0x80106D00, 5);
        CALL(resident_80079464(mode_record_ptr->run_area_index()), 0x80106D14, 11);
        // modes is loaded afresh because a0 need not survive the call above.
        modes = mode_record_ptr;
        scratch_1F80019A = true;
        // This run's area was read before the index is raised, so the new value serves the next
        // run: 0, 1, 2, and then 3 wraps to 0.
        if (++modes->run_area_index() >= area_count) {
            BLOCK(0x80106D40, 3);
            mode_record_ptr->run_area_index() = 0;
        }
        return done();
    }
}

/// Runs one pass of the stage; the run ends when its count is up or resident_800524B4 answers nonzero.
Answer run_one_pass() {
    constexpr Int close_run{v0};

    SECTION(0x80106D4C) {
        BLOCK(0x80106D4C, 6);
        // The sequence raises the count once a pass, so this call is made for 16 passes and left
        // out for the next 16: made at counts 16 to 31, not at 32 to 47.
        if (run_pass_count & gate_bit_0x10) {
            BLOCK(0x80106D64, 6);
            CALL(resident_80079374(256, 32, 0, argument_8010624C, 0), 0x80106D7C);
        }
        BLOCK(0x80106D7C, 5);
        // Compares the area byte taken from area_table, not the index, which stays below 3.
        if (area_number == area_3) {
            BLOCK(0x80106D90, 2);
            CALL(seven_call_sequence(), 0x80106D98, 2);
        } else {
            BLOCK(0x80106DA0, 2);
            CALL(eleven_call_sequence(), 0x80106DA8);
        }
        BLOCK(0x80106DA8, 9);
        // From 900 the first pass leaves 899. The pass that brings it to 0 skips the query below
        // and ends the run whatever the answer would be.
        if (--variant_record->countdown() != 0) {
            BLOCK(0x80106DCC, 2);
            CALL(resident_800524B4(0), 0x80106DD4, 3);
            // Only the low 16 bits of the answer count.
            if (u16(close_run) == 0) return done();
        }
        BLOCK(0x80106DE0, 7);
        ++variant_record->step();
        return done();
    }
}

Answer timed_run() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Ref<VariantRecord> record{a0};
    constexpr Int step{v1};

    ROUTINE(0x80106C24, 10) {
        frame.open();
        record = variant_record;
        step = record->step();
        RUN(0x80106C4C, 0x80106C6C, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(setting_up) RUN(0x80106C74, 0x80106D40, set_up_run());
        WHEN(running) RUN(0x80106D4C, 0x80106DE0, run_one_pass());
        // The step stays at closing here; the start case of the top routine clears it.
        WHEN(closing) {
            BLOCK(0x80106DFC, 2);
            CALL(resident_80074BC4(), 0x80106E04, 4);
            scratch_1F80019A = false;
            variant_record->top_mode() = VariantMode::start;
        }
        JOIN(0x80106E14, 5);
        return frame.ret();
    }
}

// The timed run's passes are the other build's run sequences without the stage step, and leave run_pass_total alone.

constexpr Frame sequence_frame{24, 16, s0, ra};
constexpr Int pause{a0};

/// Opens the frame and counts the pass.
void begin_sequence() {
    sequence_frame.open(1);
    s0 = scratchpad;
    const u16 count = run_pass_count;
    pause = pause_state;
    sequence_frame.save_from(1);
    run_pass_count = count + 1;
}

/// Makes the gated call unless the pause state stops all, and then the closing calls.
Answer end_sequence(Routine gated_call) {
    // Written with the eleven-call routine's addresses; the seven-call routine runs the same body
    // over a span of equal length, 0x18 bytes from first to last.
    SECTION(0x80106EBC) {
        // Reads the pause state again instead of using the copy in a0, since the sequence's calls
        // come in between.
        if ((v0 = pause_state < both_stopped)) {
            BLOCK(0x80106EBC, 2);
            CALL(gated_call(), 0x80106EC4);
        }
        BLOCK(0x80106EC4, 2);
        CALL(resident_80077D8C(), 0x80106ECC, 2);
        CALL(flow::finish_pass(), 0x80106ED4, 4);
        return done();
    }
}

Answer run_eleven_call_sequence() {
    ROUTINE(0x80106E28, 10) {
        begin_sequence();
        RUN(0x80106E50, 0x80106EA8, flow::eleven_calls(pause));
        RUN(0x80106EBC, 0x80106ED4, end_sequence(resident_8003F9A8));
        return sequence_frame.ret();
    }
}

Answer run_seven_call_sequence() {
    ROUTINE(0x80106EE4, 10) {
        begin_sequence();
        RUN(0x80106F0C, 0x80106F44, flow::seven_calls(pause));
        RUN(0x80106F58, 0x80106F70, end_sequence(flow::overlay_gated_call));
        return sequence_frame.ret();
    }
}

}  // namespace
}  // namespace flow_variant

BODY(flow_variant, func_80106C24, timed_run());
BODY(flow_variant, func_80106E28, run_eleven_call_sequence());
BODY(flow_variant, func_80106EE4, run_seven_call_sequence());
