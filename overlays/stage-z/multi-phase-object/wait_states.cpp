// State routines that the post object's free phase picks by its state byte, over the multi-phase object's record:
// two waits, each ending in the choice of the next state. The state that does nothing is the stages' shared empty
// routine.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

enum WaitStep : u8 { starting_wait, waiting, choosing };

constexpr int short_wait = 10, short_below_level = 7, wait_base = 16, long_wait = 90;
enum Entry80142108 { entry_0 = 0, entry_9 = 9 };

constexpr Ref<PhaseObject> r{s0};
constexpr Int next_state{v0};

/// A wait that +0x1B sizes, and then the choice in a call of its own.
Answer sized_wait_then_choose() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int t{v1}, n{v1};

    ROUTINE(0x801269B8, 8) {
        frame.open();
        r = a0;
        if ((t = r->sub_state()) != waiting) {
            RUN(0x801269D8, 0x801269FC, section::pass_tree_of_three(t));
            SELECT(t)
            WHEN(starting_wait) {
                BLOCK(0x80126A04, 5);
                if ((n = r->level()) < short_below_level) {
                    BLOCK(0x80126A38, 1);
                    n = short_wait;
                } else {
                    BLOCK(0x80126A18, 5);
                    if ((n = wait_base - n) <= 0) {
                        BLOCK(0x80126A2C, 3);
                        r->sub_state() = choosing;
                        goto epilogue;
                    }
                }
                BLOCK(0x80126A3C, 8);
                r->wait_counter() = n;
                ++r->sub_state();
                CALL(resident_80077C40(r, table_80142108, entry_0), 0x80126A5C, 2);
            }
            WHEN(choosing) {
                BLOCK(0x80126A94, 2);
                CALL(choose_next_action(r), 0x80126A9C, 2);
                r->state() = next_state;
                r->sub_state() = 0;
            }
            goto epilogue;
        }
        BLOCK(0x80126A64, 7);
        if (--r->wait_counter() == 0) {
            BLOCK(0x80126A80, 5);
            ++r->sub_state();
        }

    epilogue:
        BLOCK(0x80126AA4, 4);
        return frame.ret();
    }
}

/// A wait of 90 calls, at whose end the next state is chosen in the same call.
Answer long_wait_then_choose() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int t{v1};

    ROUTINE(0x80126924, 8) {
        frame.open();
        r = a0;
        if ((t = r->sub_state()) == starting_wait) {
            BLOCK(0x80126954, 8);
            r->sub_state() = waiting;
            r->wait_counter() = long_wait;
            CALL(resident_80077C40(r, table_80142108, entry_9), 0x80126974, 2);
            goto epilogue;
        }
        JOIN(0x80126944, 2);
        if (t != waiting) {
            BLOCK(0x8012694C, 2);
            goto epilogue;
        }
        BLOCK(0x8012697C, 7);
        if (--r->wait_counter() == 0) {
            BLOCK(0x80126998, 2);
            CALL(choose_next_action(r), 0x801269A0, 2);
            r->state() = next_state;
            r->sub_state() = 0;
        }

    epilogue:
        JOIN(0x801269A8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80126924, stage_z::phase_object::long_wait_then_choose());
BODY(stage_z, func_801269B8, stage_z::phase_object::sized_wait_then_choose());
