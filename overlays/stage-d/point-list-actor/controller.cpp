// The spawn controller: keeps at most one point-list actor alive, chooses its variant from where the main actor is,
// signals its release, and keeps a companion record for a while.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Runs the controller once per call: it clears itself on the first run, then on each controlling
// run looks after the companion, the spawn selection and the single linked actor. An actor that is
// linked can only be told to go, through release_signal; without one, a variant is chosen and, if
// the choice is taken, spawned. Both sides share variant_code, start_parameter and
// reselection_countdown. That countdown is set at spawn and at release but lowered only in
// choose_variant, so it stands still while an actor is linked.
enum : u8 { initialising, controlling, state_2, state_3 };
constexpr int cleared_words = 9;
constexpr int companion_life = 70, companion_limit = 100, companion_request_a0 = 102, countdown_reset_29 = 0x81;
constexpr int reselect_time = 1350, short_reselect_time = 30, signalled_reselect_time = 30;
// Four of these are the ROUTINE addresses of the methods below and have to stay equal to them. The
// callees take the controller in a0.
constexpr Routine run_keep_companion{0x8012138C}, select_spawn{0x80126C00}, run_decide_release{0x8012128C},
    run_choose_variant{0x801210D8}, run_spawn_actor{0x801218A0};
constexpr u16 wanted_main_states = 0x1401;

constexpr Ref<SpawnController> self{s0};

// Calls the other methods in a fixed order. The companion and the spawn selection come before the
// object gate, so a nonzero gate stops only choosing, spawning and releasing here.
Answer run_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, delay{v0}, count{v0}, counted{v1};
    constexpr Var<u16> answer{v0};

    ROUTINE(0x80120F3C, 7) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == initialising) {
            BLOCK(0x80120F58, 25);
            self->variant_code() = no_code;
            self->start_parameter() = 0xFFFF;
            for (int i = 0; i < cleared_words; ++i) self->words(i) = 0;
            self->state() = self->state() + 1;
            goto finish;
        }
        BLOCK(0x80120FBC, 3);
        if (state != controlling) {
            BLOCK(0x80120FC8, 4);
            // States 0 and 1 are already handled, so the unsigned test passes for 2 and 3 alone;
            // higher states do nothing.
            if (u32(state - state_2) < 2) {
                BLOCK(0x801210C0, 2);
                CALL(resident_8007ADD0(self), 0x801210C8);
            }
            goto finish;
        }
        {
            BLOCK(0x80120FD8, 2);
            CALL(run_keep_companion(self), 0x80120FE0, 4);
            // Closes the period opened by the first counted answer: the count must be back at 0,
            // the flag still set and no delay pending. Clearing the flag makes the call happen
            // once per period.
            IF (self->answer_count() == 0, AND(0x80120FF0, 3, self->answer_counted() != 0),
                AND(0x80120FFC, 3, self->select_spawn_delay() == 0)) {
                BLOCK(0x80121008, 4);
                self->answer_counted() = 0;
                CALL(resident_80042310(), 0x80121018);
            }
            BLOCK(0x80121018, 3);
            delay = self->select_spawn_delay();
            if (delay) {
                BLOCK(0x80121024, 3);
                self->select_spawn_delay() = delay - 1;
                // The run that lowers the delay to 0 goes straight on to the selection, so a delay
                // of 1 skips no run.
                if (delay - 1) goto watch_gate;
            }
            BLOCK(0x80121030, 2);
            CALL(select_spawn(self), 0x80121038, 3);
            // Only the low 16 bits of v0 decide here.
            if (answer == 0) goto watch_gate;
            BLOCK(0x80121044, 6);
            count = self->answer_count();
            counted = self->answer_counted();
            self->answer_count() = count + 1;
            // The flag is read before it is set below, so the opening call is made for the first
            // answer of a period and not for later ones.
            if (!counted) {
                BLOCK(0x8012105C, 2);
                CALL(resident_80042354(1, 1), 0x80121064);
            }
            BLOCK(0x80121064, 2);
            self->answer_counted() = 1;
        watch_gate:
            JOIN(0x8012106C, 4);
            if (object_gate_byte) goto finish;
            BLOCK(0x8012107C, 5);
            // This branch keeps the actor single: a choice and a spawn are reached only with a
            // null link.
            if (self->linked_actor()) {
                BLOCK(0x80121090, 2);
                CALL(run_decide_release(self), 0x80121098, 2);
                goto finish;
            }
            BLOCK(0x801210A0, 2);
            CALL(run_choose_variant(self), 0x801210A8, 2);
            // The choice must report success first, because the spawn copies the code and
            // parameter it stored.
            if (v0) {
                BLOCK(0x801210B0, 2);
                CALL(run_spawn_actor(self), 0x801210B8, 2);
            }
            goto finish;
        }
    finish:
        BLOCK(0x801210C8, 4);
        return frame.ret();
    }
}

/// Chooses a variant and its start parameter from the main actor's +0x2A and the reference position. A choice is taken
/// when its code differs from the last, or whatever it is when the countdown reaches 0; nonzero when it was taken
/// with a real code.
Answer choose_variant() {
    // Runs in two stages: the tests down to decided only fill the code and parameter registers,
    // and the rest settles whether they are stored. A case that matches nothing leaves no_code and
    // 0xFFFF.
    constexpr Ref<SpawnController> controller{a0};
    constexpr Int code{v1}, parameter{a1}, k{a2}, x{a3}, d{t0}, left{v0};
    constexpr int x_limit_8400 = 8400, x_limit_11000 = 11000, x_limit_13500 = 13500, x_limit_5901 = 5901,
                  x_limit_7925 = 7925;
    constexpr int progress_limit = 15;

    ROUTINE(0x801210D8, 6) {
        k = main_actor->byte_2A();
        code = no_code;
        parameter = 0xFFFF;
        if (k == 1) {
            BLOCK(0x801210F0, 4);
            x = ref_position->x();
            if (x <= x_limit_13500) {
                BLOCK(0x80121100, 4);
                // With this bit set, neither k of 1 nor k of 10 can give code 0.
                if (progress_800BF9F3 & progress_bit_0x02) goto decided;
                BLOCK(0x80121110, 3);
                if (x < x_limit_8400) {
                    BLOCK(0x8012111C, 3);
                    code = 0, parameter = 13;
                    goto decided;
                }
                BLOCK(0x80121128, 3);
                // An x from 11000 to 13500 matches neither limit and leaves no_code.
                if (x < x_limit_11000) {
                    BLOCK(0x80121134, 3);
                    code = 0, parameter = 9;
                }
                goto decided;
            }
            BLOCK(0x80121140, 4);
            d = progress_800BF9DD;
            if (d < progress_limit) {
                BLOCK(0x80121150, 3);
                code = 3, parameter = 1;
                goto decided;
            }
            BLOCK(0x8012115C, 6);  // the bit and the x read again, with the same outcome
            x = progress_800BF9F3;
            x = ref_position->x();
            goto decided;
        }
        BLOCK(0x80121174, 3);
        if (k == 10) {
            BLOCK(0x80121180, 4);
            x = ref_position->x();
            if (progress_800BF9F3 & progress_bit_0x02) {
                BLOCK(0x80121190, 3);
                // Code 5 leaves the parameter at 0xFFFF, here and for k of 3.
                if (x < x_limit_5901) code = 5;
                goto decided;
            }
            BLOCK(0x8012119C, 3);
            code = 0;
            parameter = x < x_limit_7925 ? 17 : 4;
            goto decided;
        }
        BLOCK(0x801211A8, 3);
        if (k == 3) {
            BLOCK(0x801211B4, 3);
            if (controller->flag_14()) goto decided;
            BLOCK(0x801211C0, 4);
            if (progress_800BF9F3 & progress_bit_0x02) code = 5;
            goto decided;
        }
        BLOCK(0x801211D0, 3);
        // The unsigned difference makes one test of the range 13 to 19; smaller k wrap to large
        // numbers and fail.
        if (u32(k - 13) < 7) {
            BLOCK(0x801211DC, 4);
            parameter = 1;
            code = progress_800BF9DD < progress_limit ? 3 : 1;
        }
    decided:
        JOIN(0x801211EC, 5);
        {
            // A countdown of 1 reaches 0 and forces the choice; one already at 0 becomes -1 and
            // forces nothing.
            left = controller->reselection_countdown() - 1;
            controller->reselection_countdown() = left;
        }
        if (left == 0) {  // the countdown forces the choice, even an unchanged one
            BLOCK(0x80121200, 8);
            controller->reselection_countdown() = 0;
            controller->variant_code() = code;
            controller->start_parameter() = parameter;
            // A forced no_code is stored too, though nothing is spawned for it. It wipes the last
            // code, so that code counts as new when it comes up again.
            v0 = code != no_code;
            return ret();
        }
        BLOCK(0x80121220, 3);
        // Without force, no_code leaves the stored choice alone.
        if (code == no_code) {
            v0 = 0;
            return ret();
        }
        BLOCK(0x8012122C, 4);
        // Only codes are compared: if x moves from the range of parameter 13 to that of 9, the
        // code is still 0 and no new choice is made.
        if (code == controller->variant_code()) {
            v0 = 0;
            return ret();
        }
        BLOCK(0x8012123C, 6);
        {
            controller->variant_code() = code;
            controller->start_parameter() = parameter;
            // Dropping the countdown keeps a leftover from forcing another choice.
            controller->reselection_countdown() = 0;
        }
        v0 = 1;
        return ret();
    }
}

/// Signals the linked actor's release through +0x0A: 1 or 2, or 0 to keep it.
Answer decide_release() {
    // Tests the conditions under which the current variant may stay, picked by variant_code. A
    // code without a case here leaves the signal at 0.
    constexpr Ref<SpawnController> controller{a0};
    constexpr Int code{v1}, k{a1}, x{a2}, signal{a3};
    constexpr int code_0_x_limit = 12900, code_3_x_limit = 13500, code_3_k_limit = 18, code_5_x_limit = 5901;

    ROUTINE(0x8012128C, 8) {
        // Cleared on each run, so a signal lasts only as long as its condition holds.
        controller->release_signal() = 0;
        code = controller->variant_code();
        k = main_actor->byte_2A();
        signal = 0;
        if (code == 0) {
            BLOCK(0x801212AC, 5);
            x = ref_position->x();
            // Code 0 is chosen for k of 1 only below 11000, so the actor is not released by small
            // moves around that limit.
            if (x > code_0_x_limit) {
                signal = 1;
            } else {
                BLOCK(0x801212C0, 4);
                if (progress_800BF9F3 & progress_bit_0x02) signal = 1;
            }
            goto signalled;
        }
        BLOCK(0x801212D0, 3);
        if (code == 1) {
            BLOCK(0x801212DC, 3);
            // Keeps k from 12 to 21. The cast makes the test one-sided: k of 11 gives 255 and
            // signals.
            if (u8(k - 12) >= 10) signal = 2;
            goto signalled;
        }
        BLOCK(0x801212E8, 3);
        if (code == 3) {
            BLOCK(0x801212F4, 4);
            x = ref_position->x();
            if (x < code_3_x_limit || k >= code_3_k_limit) signal = 2;
            goto signalled;
        }
        BLOCK(0x80121304, 3);
        if (code == 5) {
            BLOCK(0x80121310, 3);
            if (k == 3) goto signalled;
            BLOCK(0x8012131C, 3);
            if (k != 10) {
                signal = 1;
                goto signalled;
            }
            BLOCK(0x80121328, 4);
            // This limit meets the one for choosing code 5 at k of 10: 5900 keeps the actor and
            // 5901 releases it.
            if (ref_position->x() >= code_5_x_limit) signal = 1;
        }
    signalled:
        JOIN(0x80121338, 3);
        if (signal) {
            BLOCK(0x80121344, 2);
            controller->release_signal() = signal;
        }
        JOIN(0x8012134C, 5);
        v0 = signalled_reselect_time;
        if (controller->release_signal()) {
            BLOCK(0x80121360, 2);
            // Written again on each signalled run. Once the link is gone, the thirtieth run of
            // choose_variant forces a choice, even of the same code; a different code can be taken
            // sooner.
            controller->reselection_countdown() = signalled_reselect_time;
        }
        JOIN(0x80121368, 2);
        return ret();
    }
}

/// Keeps a companion record, made while the main actor's +0x2A is 3, for a fixed number of runs, and ends it when
/// its countdown passes 0.
Answer keep_companion() {
    // The countdown has two roles: from 0 to 100 it times the companion or allows a new one, and
    // above 100, where it wraps on passing 0, it blocks a new one.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int left{v0}, y{v1};
    constexpr int window_from = -2499, window_height = 1000, byte_2A_value = 3, byte_04_value = 2;

    ROUTINE(0x8012138C, 8) {
        frame.open();
        self = a0;
        if (self->companion_countdown() > u32(companion_limit)) {
            BLOCK(0x801213AC, 5);
            // Only this value of flag_29 lifts the block. The run ends here, so a new companion
            // can come on the next run at the earliest.
            if (main_actor->flag_29() == countdown_reset_29) {
                BLOCK(0x801213C0, 2);
                self->companion_countdown() = 0;
            }
            goto finish;
        }
        BLOCK(0x801213C8, 4);
        if (!self->companion()) {
            BLOCK(0x801213D8, 4);
            if (main_actor->byte_2A() != byte_2A_value) goto finish;
            BLOCK(0x801213E8, 4);
            if (object_gate_byte) goto finish;
            BLOCK(0x801213F8, 5);
            // One unsigned test for y from -2499 to -1499: for -2500 the difference is -1, which
            // wraps to 65535 and fails.
            if (u16(ref_position->y() - window_from) > window_height) goto finish;
            BLOCK(0x8012140C, 5);
            if (main_actor->state_pair() != wanted_main_states) goto finish;
            BLOCK(0x80121420, 5);
            CALL(resident_8007E038(companion_request_a0, 2), 0x80121434, 4);
            // A null answer leaves no companion, so the next run goes through the tests and asks
            // again.
            self->companion() = v0;
            // The countdown starts on the next run, so 70 reaches 0 on the seventieth run and the
            // companion ends on the seventy-first.
            self->companion_countdown() = companion_life;
            goto finish;
        }
        BLOCK(0x80121444, 4);
        y = ref_position->y();
        if (y < window_from) {
            BLOCK(0x80121454, 1);
            // Zero makes the decrement below wrap, which ends the companion in this same run.
            self->companion_countdown() = 0;
        }
        JOIN(0x80121458, 5);
        if (main_actor->flag_29() == countdown_reset_29) {
            BLOCK(0x8012146C, 1);
            self->companion_countdown() = 0;
        }
        JOIN(0x80121470, 5);
        left = self->companion_countdown() - 1;
        self->companion_countdown() = left;
        if (u32(left) <= u32(companion_limit)) goto finish;
        BLOCK(0x80121484, 6);
        // The record has to be marked before the pointer to it is dropped. The countdown keeps its
        // wrapped value, which becomes the block tested at the top.
        self->companion()->byte_04() = byte_04_value;
        self->companion() = 0;
    finish:
        JOIN(0x8012149C, 4);
        return frame.ret();
    }
}

/// Spawns the controller's actor with the chosen variant and start parameter, and links it.
Answer spawn_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PointListActor> actor{v1};

    ROUTINE(0x801218A0, 8) {
        frame.open();
        self = a0;
        CALL(resident_actor_alloc(a0, 3, 2, 7), 0x801218C0, 3);
        actor = v0;
        v0 = 0x80120000;  // what v0 holds when no actor was allocated
        // A failed allocation leaves the link and the countdown as they were.
        if (!actor) goto finish;
        BLOCK(0x801218CC, 12);
        actor->behaviour() = run_dispatcher;
        actor->variant() = self->variant_code();
        actor->point_index() = self->start_parameter();
        // From here run_controller takes the release branch instead of choosing.
        self->linked_actor() = actor;
        // Variant 3 can be chosen again after 30 runs without an actor, the others after 1350,
        // unless a release signal has put 30 in its place.
        v0 = self->variant_code() == 3 ? short_reselect_time : reselect_time;
        self->reselection_countdown() = v0;
    finish:
        JOIN(0x801218FC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_80120F3C, point_list_actor::run_controller());
BODY(stage_d, func_801210D8, point_list_actor::choose_variant());
BODY(stage_d, func_8012128C, point_list_actor::decide_release());
BODY(stage_d, func_8012138C, point_list_actor::keep_companion());
BODY(stage_d, func_801218A0, point_list_actor::spawn_actor());
