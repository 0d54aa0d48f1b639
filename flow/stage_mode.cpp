// The stage mode: sets the sub-mode from the area sub-mode table, and holds the run sequences that the sub-modes call.
#include "flow/stage_pass.h"

namespace flow {
namespace {

// Dispatches the stage mode on the sub-mode kept in the mode record: two entries lead to the
// choice of a sub-mode for the current area, and five others call a sub-mode routine. The choice
// is only stored, so it takes effect at the next run. The three sequences below share one order:
// count the pass, run the frame list, make the gated call and the stage step, then finish. The
// setters after them store mode levels, and one of them prepares the area first.
constexpr Table<Address> sub_mode_table{0x80106334};
constexpr u32 sub_mode_count = 7;
constexpr Table<u8> area_sub_mode_table{0x80108F60};

constexpr Routine sub_mode_80106B98{0x80106B98}, sub_mode_801070B4{0x801070B4}, sub_mode_80107230{0x80107230},
    sub_mode_8010766C{0x8010766C}, sub_mode_80107790{0x80107790};

constexpr Frame small_frame{24, 16, ra}, pass_frame{24, 16, s0, ra};
constexpr Int pause{a0};

Answer stage_mode() {
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> sub_mode{v1}, area{v1};

    ROUTINE(0x801088D8, 9) {
        modes = mode_record_ptr;
        small_frame.open();
        sub_mode = modes->sub_mode();
        if (sub_mode < sub_mode_count) {
            BLOCK(0x801088FC, 7);
            JUMP(sub_mode_table[sub_mode])
            CASE(0x80108918, 2) {
                CALL(resident_8005245C(), 0x80108920, 7);
                CALL(resident_80044BD4(resident_800452C0, area_number, 0, 2), 0x8010893C, 12);
                scratch_1F800234 = false;
                area = area_number;
                modes = mode_record_ptr;
                modes->sub_mode() = area_sub_mode_table[area];
            }
            // This entry starts at the block after the second call, so it makes only the stores:
            // the flag is cleared and the sub-mode is looked up from the area, without the two
            // resident calls.
            ALSO(0x8010893C);
            CASE(0x8010896C, 2) CALL(sub_mode_80106B98(), 0x80108974, 2);
            CASE(0x8010897C, 2) CALL(sub_mode_801070B4(), 0x80108984, 2);
            CASE(0x8010898C, 2) CALL(sub_mode_80107230(), 0x80108994, 2);
            CASE(0x8010899C, 2) CALL(sub_mode_8010766C(), 0x801089A4, 2);
            CASE(0x801089AC, 2) CALL(sub_mode_80107790(), 0x801089B4);
            END_JUMP
        }
        BLOCK(0x801089B4, 4);
        return small_frame.ret();
    }
}

void begin_pass() {
    const u16 passes = run_pass_count;
    pass_frame.open();
    // s0 takes its new value only after the frame has saved the caller's. The frame opened here is
    // closed by `pass_frame.ret()` in the sequence that called.
    s0 = scratchpad;
    count_pass(passes, pause);
}

Answer run_eleven_call_sequence() {
    ROUTINE(0x80108B0C, 15) {
        begin_pass();
        RUN(0x80108B48, 0x80108BCC, run_eleven_calls(pause));
        CALL(finish_pass(), 0x80108BD4, 4);
        return pass_frame.ret();
    }
}

Answer run_nine_call_sequence() {
    ROUTINE(0x80108BE4, 15) {
        begin_pass();
        RUN(0x80108C20, 0x80108C94, run_nine_calls(pause));
        CALL(finish_pass(), 0x80108C9C, 4);
        return pass_frame.ret();
    }
}

Answer run_seven_call_sequence() {
    ROUTINE(0x80108CAC, 15) {
        begin_pass();
        RUN(0x80108CE8, 0x80108D20, seven_calls(pause));
        // The list section ends with a block of five instructions, 20 bytes, at 0x80108D20, so
        // this section starts at 0x80108D34.
        RUN(0x80108D34, 0x80108D4C, gated_call_and_step(overlay_gated_call));
        CALL(finish_pass(), 0x80108D54, 4);
        return pass_frame.ret();
    }
}

// ---- routines without callers: three mode setters and the preparation list ----

Answer start_sequences() {
    ROUTINE(0x80108D64, 7) {
        mode_record_ptr->enter(Mode::sequence);
        return ret();
    }
}

Answer enter_step_3() {
    ROUTINE(0x80108D80, 9) {
        mode_record_ptr->enter(Mode::stage, calls_80106B98, run_80106D00);
        return ret();
    }
}

Answer exit_1_2_6() {
    ROUTINE(0x80108DA4, 6) {
        small_frame.open();
        // With 4 at 0x1F800236 the call is skipped, with 5 it comes before the request.
        if (adds_80050894_call()) {
            BLOCK(0x80108DBC, 2);
            CALL(resident_80050894(0), 0x80108DC4);
        }
        BLOCK(0x80108DC4, 12);
        request_area_change();
        return small_frame.ret();
    }
}

Answer prepare_and_reset_ramp() {
    ROUTINE(0x80108DF4, 4) {
        small_frame.open();
        RUN(0x80108E04, 0x80108E2C, prepare_area());
        CALL(finish_preparing(), 0x80108E34, 9);
        // The record is fetched after the calls. Unlike `store_after_preparation`, these stores
        // leave the stage state as it was.
        const Ptr<ModeRecord> modes = mode_record_ptr;
        modes->step() = 1;
        modes->ramp_counter() = 0;
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_801088D8, stage_mode());
BODY(flow, func_80108B0C, run_eleven_call_sequence());
BODY(flow, func_80108BE4, run_nine_call_sequence());
BODY(flow, func_80108CAC, run_seven_call_sequence());
BODY(flow, func_80108D64, start_sequences());
BODY(flow, func_80108D80, enter_step_3());
BODY(flow, func_80108DA4, exit_1_2_6());
BODY(flow, func_80108DF4, prepare_and_reset_ramp());
