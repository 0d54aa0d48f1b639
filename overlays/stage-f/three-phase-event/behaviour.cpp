// The three-phase event actor's behaviour routine: it picks its phase from the game's progress at set-up, and on
// every active frame runs the body of that phase.
#include "game/resources.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/three-phase-event/event_actor.h"

namespace stage_f_three_phase_event {
namespace {

// These must equal the ROUTINE addresses of the three phase bodies, which are reached through them
// and take the actor as their argument.
constexpr Routine exchange_phase{0x80120120}, scripted_event_phase{0x80120344}, last_phase{0x801207AC};

/// From this value of progress byte 0x800BF9D6 on the actor starts in its last phase.
constexpr u8 last_phase_value = 11;

/// The last linked sub-record: handed to resident_80051B04 with 33 and 0, then its halves written in order.
constexpr s32 last_link_a1 = 33, last_link_a2 = 0;
// The exchange phase writes the same 64 and 3600 into halves +0x0A and +0x0C again on its frames,
// so a change here needs the same change there.
constexpr s16 link_half_6 = 7, link_half_10 = 64, link_half_12 = 3600, link_half_56 = 4096;

// Main state 1 is the running state: it dispatches on the phase, then handles the request byte and
// the event code the phase body leaves behind. A set-up frame chooses the phase and raises the
// main state, so the phase body first runs on a later call.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<EventActor> self{s0};
    constexpr Int one{s1}, state{v1}, phase{v1};
    constexpr Ref<Part> last_link{v1};  // the linked sub-record; Part is the record that reaches its offsets

    ROUTINE(0x80120A00, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (word(state) == word(one)) goto active;
        BLOCK(0x80120A24, 3);
        // With 1 already taken, the test for 2 or more splits the remaining values; a state that
        // matches no case leaves without touching the record.
        if (state >= 2) goto past_set_up;
        BLOCK(0x80120A30, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80120A38, 2);
        goto finish;
    past_set_up:
        BLOCK(0x80120A40, 3);
        if (state == Life::resident_step) goto call_8007A624;
        BLOCK(0x80120A4C, 2);
        goto finish;

    set_up:
        BLOCK(0x80120A54, 6);
        CALL(resident_object_set_state_table(self, stage_f::stage_f_state_table, resident_800A3D18), 0x80120A6C, 8);
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        // Zero keeps the last linked sub-record, which the exchange phase needs and gives back
        // itself when it ends. Any other value skips that phase, so the sub-record has to be given
        // back here.
        if (progress_800BF8D8 != 0) goto later_phase;
        BLOCK(0x80120A8C, 9);
        // The last link sits at index link_count - 1, so the count must be at least 1 on this
        // path.
        CALL(resident_80051B04(self->link_word(self->link_count() - 1), last_link_a1, last_link_a2), 0x80120AB0, 21);
        // The pointer is looked up after the call because v1 is a register that a called routine
        // may change.
        last_link = self->link_word(self->link_count() - 1);
        last_link->half_06() = link_half_6;
        last_link->half_0A() = link_half_10;
        last_link->half_0C() = link_half_12;
        last_link->half_00() = 0;
        last_link->half_02() = 0;
        last_link->half_04() = 0;
        last_link->half_08() = 0;
        last_link->half_38() = link_half_56;
        last_link->half_3A() = link_half_56;
        last_link->half_3C() = link_half_56;
        self->phase() = Phase::exchange;
        goto next_state;
    later_phase:
        BLOCK(0x80120B04, 26);
        give_back_last_link(self);
        // Copied after the give-back has lowered the count: with 16 links before it, both fields
        // now hold 15.
        self->link_copy() = self->link_count();
        if (progress_800BF9D6 >= last_phase_value) goto last;
        BLOCK(0x80120B6C, 2);
        self->phase() = Phase::scripted_event;
        goto next_state;
    last:
        BLOCK(0x80120B74, 2);
        self->phase() = Phase::last;
    next_state:
        JOIN(0x80120B7C, 5);
        self->main_state() = self->main_state() + 1;
        goto finish;

    active:
        BLOCK(0x80120B90, 4);
        // The phase is read once, before the body runs, so a body that changes it hands over on
        // the next active frame and not within this one.
        phase = self->phase();
        if (word(phase) == word(one)) goto scripted_event;
        BLOCK(0x80120BA0, 2);
        if (phase >= 2) goto past_event;
        BLOCK(0x80120BA8, 2);
        if (phase == Phase::exchange) goto exchange;
        BLOCK(0x80120BB0, 2);
        goto after_phase;
    past_event:
        BLOCK(0x80120BB8, 2);
        if (phase == Phase::last) goto last_one;
        BLOCK(0x80120BC0, 2);
        goto after_phase;
    exchange:
        BLOCK(0x80120BC8, 3);
        CALL(exchange_phase(self), 0x80120BD4, 2);
        goto after_phase;
    scripted_event:
        BLOCK(0x80120BDC, 2);
        CALL(scripted_event_phase(self), 0x80120BE4, 2);
        goto after_phase;
    last_one:
        BLOCK(0x80120BEC, 2);
        CALL(last_phase(self), 0x80120BF4);
    after_phase:
        BLOCK(0x80120BF4, 4);
        // Tested after the phase body, so a request made by the body is served in the same frame.
        if (self->request_byte() != 0) {
            BLOCK(0x80120C04, 2);
            CALL(resident_800518FC(self), 0x80120C0C);
        }
        BLOCK(0x80120C0C, 2);
        // Clearing the code after the body means an event is seen by one active frame at most.
        // Moving this above the dispatch would hide each event from the phases.
        self->event_code() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80120C14, 2);
        CALL(resident_8007A624(self), 0x80120C1C);
    finish:
        BLOCK(0x80120C1C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_phase_event

BODY(stage_f, func_80120A00, stage_f_three_phase_event::behave());
