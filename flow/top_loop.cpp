// The game's outermost loop, its two set-ups and the mode switch.
#include "flow/flow.h"

namespace flow {
namespace {

constexpr Table<Address> mode_table{0x8010631C};
constexpr u32 mode_count = 6;
constexpr int in_game_top_value = 2;  // what the in-game top routine stores in 0x1F80019A

constexpr Routine set_up_a_routine{0x801086E0}, set_up_b_routine{0x80108720}, mode_switch_routine{0x80108784};
constexpr Routine start_mode{0x8010882C}, stage_mode{0x801088D8}, menu_mode{0x80106478}, sequence_mode{0x80106A24},
    reset_mode{0x801089C4}, mode_5_handler{0x80108A60};

// Shared by both set-ups and the mode switch, which save nothing but the return address.
constexpr Frame small_frame{24, 16, ra};

void clear_scratch_bytes() {
    scratch_1F800206 = 0;
    scratch_1F800236 = 0;
    scratch_1F800234 = false;
}

// Must run before the loop, which dispatches on the top_mode stored here. The mode is set to start
// as well, ready for when the mode switch is reached.
void start_machine() {
    clear_scratch_bytes();
    scratch_1F80019A = in_game_top_value;
    const Ptr<ModeRecord> modes = mode_record_ptr;
    a0 = first_top_mode;
    top_pass_count = 0;
    flags_800BE0E4 = 0;
    modes->top_mode() = a0;
    modes->enter(Mode::start);
    modes->overlay_sub_state() = 0;
}

/// Leaves the step as it is.
void start_running(Mode mode) {
    const Ptr<ModeRecord> modes = mode_record_ptr;
    // Ends the set-up: the next turn of top_loop() finds mode_switch here and no longer calls the
    // set-up routine.
    modes->top_mode() = TopMode::mode_switch;
    modes->mode() = mode;
    modes->sub_mode() = 0;
    modes->byte_69() = 0;
}

/// The resident program calls this once. It never returns.
Answer top_loop() {
    constexpr Frame frame{32, 16, s1, s2, s0, ra};
    constexpr Var<TopMode> top_mode{v1};

    ROUTINE(0x8010637C, 30) {
        frame.open();
        s0 = s1 = scratchpad, s2 = 1;
        start_machine();
        for (;;) {
            JOIN(0x801063F4, 6);
            // Read afresh on each turn, so a top mode stored by a handler takes effect on the
            // following turn and not within the current one.
            top_mode = mode_record_ptr->top_mode();
            PASS(0x8010640C, 2, top_mode != TopMode::set_up_b);
            PASS(0x80106414, 2, top_mode == TopMode::set_up_a);
            PASS(0x8010641C, 2, false);
            PASS(0x80106424, 2, top_mode >= TopMode::mode_switch);
            PASS(0x8010642C, 2, top_mode > TopMode::mode_switch);
            // A value without a WHEN runs no handler, but the turn is still counted and
            // resident_80051F80() is still called.
            SELECT(top_mode)
            WHEN(TopMode::set_up_a) {
                BLOCK(0x80106434, 2);
                CALL(set_up_a_routine(), 0x8010643C, 2);
            }
            WHEN(TopMode::set_up_b) {
                BLOCK(0x80106444, 2);
                CALL(set_up_b_routine(), 0x8010644C, 2);
            }
            WHEN(TopMode::mode_switch) {
                BLOCK(0x80106454, 2);
                CALL(mode_switch_routine(), 0x8010645C);
            }
            BLOCK(0x8010645C, 5);
            // Counted after the handler, so the first handler to run still sees the 0 from
            // start_machine().
            ++top_pass_count;
            CALL(resident_80051F80(1), 0x80106470, 2);
        }
    }
}

// Differs from set_up_b() in the mode it selects: this one leads to the start mode, the other
// straight to the stage mode.
Answer set_up_a() {
    ROUTINE(0x801086E0, 10) {
        small_frame.open();
        start_running(Mode::start);
        CALL(resident_8007A8E0(), 0x80108708, 2);
        CALL(resident_8007B38C(), 0x80108710, 4);
        return small_frame.ret();
    }
}

Answer set_up_b() {
    ROUTINE(0x80108720, 16) {
        small_frame.open();
        start_running(Mode::stage);
        scratch_1F8001FF = 0xFF;
        scratch_1F800278 = 0;
        CALL(resident_8007B3F4(), 0x80108760, 9);
        // The frame is closed by hand because work follows it, hence the plain ret() at the end.
        // The scratch bytes are cleared after the resident call, so whatever that call leaves in
        // them is lost.
        small_frame.close();
        clear_scratch_bytes();
        return ret();
    }
}

/// Runs one pass of the current mode.
Answer mode_switch() {
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> mode{v1};

    ROUTINE(0x80108784, 9) {
        modes = mode_record_ptr;
        small_frame.open();
        mode = modes->mode();
        // Guards the table read: a mode of 6 or more runs nothing and returns. The mode is read
        // once, so a handler that changes it, as start_mode() does by adding 1, hands over on the
        // next call.
        if (mode < mode_count) {
            BLOCK(0x801087A8, 7);
            JUMP(mode_table[mode])
            CASE(0x801087C4, 2) CALL(start_mode(), 0x801087CC, 2);
            CASE(0x801087D4, 2) CALL(stage_mode(), 0x801087DC, 2);
            CASE(0x801087E4, 2) CALL(menu_mode(), 0x801087EC, 2);
            CASE(0x801087F4, 2) CALL(sequence_mode(), 0x801087FC, 2);
            CASE(0x80108804, 2) CALL(reset_mode(), 0x8010880C, 2);
            CASE(0x80108814, 2) CALL(mode_5_handler(), 0x8010881C);
            END_JUMP
        }
        BLOCK(0x8010881C, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_8010637C, top_loop());
BODY(flow, func_801086E0, set_up_a());
BODY(flow, func_80108720, set_up_b());
BODY(flow, func_80108784, mode_switch());
