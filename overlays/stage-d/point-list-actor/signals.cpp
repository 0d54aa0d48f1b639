// The point-list actor's start-up in main state 2, and how it follows its controller's release signal.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

constexpr int entry_7 = 7, id_6 = 6, id_153 = 153;
/// Values of SpawnController::release_signal.
enum : s16 { no_signal, signal_1, signal_2 };

// The first block runs once, guarded by sub-state 0, and the call at the end is considered on
// every run, including the first.
Answer start_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PointListActor> self{s0};
    constexpr Int flags{v0};

    ROUTINE(0x8012175C, 7) {
        frame.open();
        self = a0;
        if (self->sub_state() == 0) {
            BLOCK(0x80121778, 8);
            flags = self->flags_1B();
            self->byte_5E() = 0;
            // Only bit 0x40 is cleared and the other flags survive: 0x41 becomes 0x01. This drops
            // a pending one-run delay of the closing.
            self->flags_1B() = flags & ~closing_delayed;
            CALL(resident_80077C40(self, param_table_d, entry_7), 0x80121798, 2);
            CALL(resident_80026100(id_6), 0x801217A0, 4);
            CALL(resident_80074590(id_153, 0, 0), 0x801217B0, 8);
            self->half_84() = 40;
            self->half_86() = 80;
            // Leaving sub-state 0 is what keeps the calls above from being repeated on the next
            // run.
            ++self->sub_state();
        }
        JOIN(0x801217D0, 3);
        if (self->half_72() == 0) {
            BLOCK(0x801217DC, 2);
            CALL(resident_80076D68(self), 0x801217E4);
        }
        BLOCK(0x801217E4, 4);
        return frame.ret();
    }
}

/// Signal 2 leaves it as the turn and bob handler leaves itself when its countdown ends.
Answer follow_signal() {
    constexpr Ref<PointListActor> self{a0};
    constexpr Int signal{v1};

    ROUTINE(0x8012185C, 6) {
        // The controller link must be set before this is called. The signal is only read, not
        // cleared, so a later call that finds the same value makes the same writes again.
        signal = self->controller()->release_signal();
        if (signal == signal_1) {
            // Signal 1 changes the main state alone, leaving state, sub-state and step as they
            // were.
            BLOCK(0x80121874, 3);
            v0 = closing;
            self->main_state() = closing;
            return ret();
        }
        BLOCK(0x80121880, 2);
        v0 = 3;
        // Any value other than 1 or 2, no_signal included, leaves the actor untouched.
        if (signal == signal_2) {
            BLOCK(0x80121888, 4);
            self->state() = 3;
            self->sub_state() = 0;
            self->step() = 1;
        }
        JOIN(0x80121898, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8012175C, point_list_actor::start_up());
BODY(stage_d, func_8012185C, point_list_actor::follow_signal());
