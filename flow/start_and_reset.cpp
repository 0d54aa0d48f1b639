// The start mode, which calls the code at 0x80109450 until other code moves its sub-mode on, and the reset mode, which
// leads back to it.
#include "flow/flow.h"
#include "game/stage_objects.h"

namespace flow {
namespace {

struct ResetRecord : ModeRecord {
    FIELD(u8, byte_6A, 0x6A)
};

enum StartSubMode { running, leaving };
enum StartStep { first_call, calling_routine };
enum ResetSubMode { first_step, clearing };

/// No routine of the controller's: the overlays that hold the address hold a point inside another routine there. The
/// start mode calls it until other code moves the sub-mode on.
constexpr Routine routine_80109450{0x80109450};

Answer start_mode() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<ModeRecord> modes{a0};
    constexpr Int sub_mode{v1}, step{v1};

    ROUTINE(0x8010882C, 9) {
        frame.open();
        s0 = scratchpad;
        modes = mode_record_ptr;
        sub_mode = modes->sub_mode();
        PASS(0x80108850, 2, sub_mode != running);
        PASS(0x80108858, 2, sub_mode > leaving);
        if (sub_mode == running) {
            BLOCK(0x80108860, 4);
            step = modes->step();
            PASS(0x80108870, 2, step != first_call);
            PASS(0x80108878, 2, step > calling_routine);
            if (step == first_call) {
                BLOCK(0x80108880, 3);
                CALL(resident_8005082C(0, 0, 0), 0x8010888C, 7);
                modes = mode_record_ptr;
                step = modes->step();
                modes->overlay_sub_state() = 0;
                modes->step() = step + 1;
            } else if (step == calling_routine) {
                BLOCK(0x801088A8, 2);
                CALL(routine_80109450(0), 0x801088B0, 2);
            }
        } else if (sub_mode == leaving) {
            BLOCK(0x801088B8, 4);
            const u32 mode = word(modes->mode());
            modes->sub_mode() = 0;
            modes->mode() = mode + 1;
        }
        JOIN(0x801088C8, 4);
        return frame.ret();
    }
}

Answer reset_mode() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ResetRecord> modes{a0};
    constexpr Int sub_mode{v1};

    ROUTINE(0x801089C4, 9) {
        frame.open();
        s0 = scratchpad;
        modes = mode_record_ptr;
        sub_mode = modes->sub_mode();
        PASS(0x801089E8, 2, sub_mode != first_step);
        PASS(0x801089F0, 2, sub_mode > clearing);
        if (sub_mode == first_step) {
            BLOCK(0x801089F8, 2);
            CALL(resident_80074BC4(modes), 0x80108A00, 7);
            next_sub_mode();
        } else if (sub_mode == clearing) {
            BLOCK(0x80108A1C, 13);
            modes->byte_69() = 0;
            modes->byte_6A() = 0;
            modes->byte_6B() = 0;
            mode_record_ptr->enter(Mode::start);
            CALL(resident_80052078(1), 0x80108A50);
        }
        BLOCK(0x80108A50, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_8010882C, start_mode());
BODY(flow, func_801089C4, reset_mode());
