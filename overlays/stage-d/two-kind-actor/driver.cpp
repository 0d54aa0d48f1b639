// The two-kind actor's life: it waits until progress byte 0x800BF89C lets it appear, is set up, and then runs its
// kind's phase routine every frame, with a switch worker that is on while it is asked to be and off after.
#include "overlays/stage-d/two-kind-actor/two_kind_actor.h"

namespace stage_d::two_kind_actor {
namespace {

constexpr Cell<u32> resource_800ECFA4 = resource_ptr_table[19];
constexpr Cell<u32> resource_800ECF94 = resource_ptr_table[15];
constexpr Address table_8014BFB4 = 0x8014BFB4;
constexpr int switch_on_a1 = 15;
constexpr u8 appears_from = 4;  // the value of progress byte 0x800BF89C from which the actor appears
enum Switch : u8 { off, on };

constexpr Ref<TwoKindActor> self{s0};
constexpr Int life{v1}, one{a1}, answer{v0}, kind{v0}, state{v1};

// Called in the waiting state alone, so life is 0 and the lifecycle store at the end leaves 1,
// running. It also needs the 1 that drive() loads into one before the dispatch.
void set_up(Int resource) {
    // The parameter stands for a register, v0 at the call, and is loaded here; whatever the caller
    // had in it is not used.
    resource = resource_800ECFA4;
    self->byte_0B() = 64;
    self->half_80() = 100;
    self->half_82() = 200;
    self->half_84() = 192;
    self->half_58() = 0;
    self->heading() = 0;
    self->half_54() = 0;
    self->kind_active_byte() = one;
    self->byte_2B() = 0;
    self->half_86() = 336;
    self->phase() = 0;
    self->resource() = resource;
    self->lifecycle() = life + 1;
}

Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011CBD0, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle();
        one = 1;
        if (life == Lifecycle::running) goto running;
        BLOCK(0x8011CBF0, 2);
        // States 0 and 1 are told apart from 2 and 3 first; a value of 4 or more passes every test
        // and reaches the epilogue with nothing done.
        if (life >= 2) goto late;
        BLOCK(0x8011CBF8, 2);
        if (life == Lifecycle::waiting) goto waiting;
        BLOCK(0x8011CC00, 2);
        goto epilogue;
    late:
        BLOCK(0x8011CC08, 3);
        if (life == Lifecycle::ending) goto ending;
        BLOCK(0x8011CC14, 2);
        if (life != Lifecycle::ended) goto epilogue;
        BLOCK(0x8011CC1C, 2);
        goto ended;

    waiting:
        BLOCK(0x8011CC24, 5);
        // Read again on each call while the state is 0: at 3 nothing is written, at 4 the set-up
        // runs. The phase routine then starts on the next call, since this one leaves through the
        // epilogue.
        if (progress_800BF89C < appears_from) goto epilogue;
        BLOCK(0x8011CC38, 22);
        set_up(v0);
        goto epilogue;

    running:
        BLOCK(0x8011CC90, 4);
        kind = self->kind_03();
        if (kind == 0) goto kind_0;
        BLOCK(0x8011CCA0, 2);
        // Control gets here with life equal to 1, so this compares the kind with 1. A kind of 2 or
        // more runs no phase routine but still gets the switch work below.
        if (kind == life) goto kind_1;
        BLOCK(0x8011CCA8, 2);
        goto run_switch;
    kind_0:
        BLOCK(0x8011CCB0, 2);
        CALL(kind_0_phases(self), 0x8011CCB8, 2);
        goto run_switch;
    kind_1:
        BLOCK(0x8011CCC0, 2);
        CALL(kind_1_phases(self), 0x8011CCC8);
    run_switch:
        BLOCK(0x8011CCC8, 4);
        // Tested after the phase routine, which may have set the request during this same call.
        if (self->switch_request()) {
            BLOCK(0x8011CCD8, 2);
            CALL(resident_800518FC(self), 0x8011CCE0);
        }
        BLOCK(0x8011CCE0, 3);
        // Must come after the phase routines, which compare this byte with 3 as part of their
        // trigger. A 3 that they did not accept in this call is gone in the next and has to be
        // written again.
        self->byte_2B() = 0;
        CALL(switch_worker(self), 0x8011CCEC, 2);
        goto epilogue;

    ending:
        BLOCK(0x8011CCF4, 2);
        // Ending lasts for one call: kind 0 sets it, the next call turns it into ended, and the
        // call after that reaches resident_8007A624. Neither state runs the phase routine or the
        // switch worker.
        self->lifecycle() = Lifecycle::ended;
        goto epilogue;

    ended:
        BLOCK(0x8011CCFC, 2);
        CALL(resident_8007A624(self), 0x8011CD04);
    epilogue:
        BLOCK(0x8011CD04, 4);
        return frame.ret();
    }
}

/// Switches on (resident_800519E0) when asked to, and off (resident_8007ADDC) once the request is withdrawn.
Answer switch_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011CD14, 8) {
        frame.open();
        self = a0;
        state = self->switch_state();
        v0 = 1;
        if (state == off) goto off;
        BLOCK(0x8011CD34, 2);
        if (state == on) goto on;
        BLOCK(0x8011CD3C, 2);
        goto epilogue;

    off:
        BLOCK(0x8011CD44, 4);
        if (!self->switch_request()) goto epilogue;
        BLOCK(0x8011CD54, 6);
        CALL(resident_800519E0(self, switch_on_a1, resource_800ECF94, table_8014BFB4), 0x8011CD6C, 2);
        // A nonzero answer leaves the state at off, so the same call is tried again on the next
        // frame for as long as the request stands.
        if (answer) goto epilogue;
        BLOCK(0x8011CD74, 3);
        ++self->switch_state();
        goto epilogue;

    on:
        BLOCK(0x8011CD80, 4);
        // While the request stays set nothing is done, so resident_800519E0 is not called a second
        // time for a switch that is already on.
        if (self->switch_request()) goto epilogue;
        BLOCK(0x8011CD90, 2);
        CALL(resident_8007ADDC(self), 0x8011CD98, 3);
        // The state is read again after the resident call and lowered from 1 to 0, which lets a
        // later request switch on again.
        v0 = self->switch_state() - 1;
        JOIN(0x8011CDA4, 1);
        self->switch_state() = v0;
    epilogue:
        JOIN(0x8011CDA8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::two_kind_actor

BODY(stage_d, func_8011CBD0, stage_d::two_kind_actor::drive());
BODY(stage_d, func_8011CD14, stage_d::two_kind_actor::switch_worker_body());
