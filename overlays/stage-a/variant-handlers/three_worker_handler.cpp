// The object handler with three sub-state workers: the set-up picks a variant byte +0x5E from progress bytes, and the
// running state calls the resident object routines and then the worker that the sub-state +5 chooses.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

/// Values of `variant_byte` (+0x5E), chosen at set-up; the workers read and change it.
enum Variant { variant_0, variant_1, variant_2, variant_3 };
/// Values of `worker_sub_state` (+5), the sub-state of the workers, each selecting one worker.
enum SubState { sub_state_0, sub_state_1, sub_state_2 };

constexpr SetUpArgs set_up_args{15, 0x80141614};
constexpr int bit_0x40 = 0x40;  // of progress_800BF93D; func_8013CB70 sets it when it finishes with variant 0

constexpr Routine await_trigger{0x8013CAC0}, start_phase_block{0x8013CB14}, advance_phase{0x8013CB70};

constexpr Ref<Actor> self{s1};

// Chooses the variant byte from two progress bytes: 255 in progress_800BF93D gives variant_3, a
// value without bit 0x40 gives variant_0, and with that bit set progress_800BFB59 decides between
// variant_2 (not 0) and variant_1 (0). For example, 0x41 with progress_800BFB59 at 0 gives
// variant_1.
Answer set_up() {
    // Both names stand for register v1, so loading main_state destroys progress; no test of
    // progress may come after that load.
    constexpr Int progress{v1}, main_state{v1};

    SECTION(0x8013C900) {
        RUN(0x8013C900, 0x8013C920, try_set_up(self, set_up_args));
        // A failed try_set_up ends here: none of the fields below is written, and this function
        // does not advance the main state.
        if (!passed()) return done();
        BLOCK(0x8013C928, 7);
        // Addresses and counts have to agree: the 7 instructions of 4 bytes from 0x8013C928 end at
        // 0x8013C944, the address given here, and the 4 from there end at 0x8013C954, the address
        // in the next CALL.
        CALL(load_state_tables(self, resident_800A3D90), 0x8013C944, 4);
        CALL(resident_80041718(self, 11, 0), 0x8013C954, 8);
        self->heading() = 320;
        progress = progress_800BF93D;
        // 255 also has bit 0x40 set, so it has to be tested before the bit, or it would end as
        // variant_1 or variant_2.
        if (progress == progress_255) {
            BLOCK(0x8013C974, 6);
            self->variant_byte() = variant_3;
            CALL(resident_80041768(self, 0, 0), 0x8013C98C, 2);
        } else {
            BLOCK(0x8013C994, 4);
            if (!(progress & bit_0x40)) {
                self->variant_byte() = variant_0;
            } else {
                BLOCK(0x8013C9A4, 6);
                if (progress_800BFB59) {
                    self->variant_byte() = variant_2;
                } else {
                    BLOCK(0x8013C9BC, 1);
                    self->variant_byte() = variant_1;
                }
            }
        }
        JOIN(0x8013C9C0, 20);
        main_state = self->main_state();
        self->kind_active_byte() = kind_active_9;
        set_halves_80_to_86(self, 140, 280, 80, 144);
        self->trigger_byte() = 0;
        self->flag_29() = 0;
        self->half_54() = 0;
        self->heading() = half_turn;
        self->half_58() = 0;
        self->main_state() = main_state + 1;
        return done();
    }
}

Answer run() {
    SECTION(0x8013CA10) {
        BLOCK(0x8013CA10, 3);
        self->run_gate() = true;
        CALL(resident_80077E7C(self), 0x8013CA1C, 2);
        CALL(resident_80041098(self), 0x8013CA24, 2);
        CALL(resident_8004190C(self), 0x8013CA2C, 8);
        // A sub-state other than these three runs no worker, yet the trigger byte is still cleared
        // and resident_800518FC still called.
        SELECT(self->worker_sub_state())
        WHEN(sub_state_0) {
            BLOCK(0x8013CA64, 2);
            CALL(await_trigger(self), 0x8013CA6C, 2);
        }
        WHEN(sub_state_1) {
            BLOCK(0x8013CA74, 2);
            CALL(start_phase_block(self), 0x8013CA7C, 2);
        }
        WHEN(sub_state_2) {
            BLOCK(0x8013CA84, 2);
            CALL(advance_phase(self), 0x8013CA8C, 1);
        }
        else BLOCK(0x8013CA5C, 2);
        // Cleared only after the worker has run, since clearing it earlier would hide a trigger
        // from the worker; one that no worker took is dropped here.
        self->trigger_byte() = 0;
        JOIN(0x8013CA90, 2);
        CALL(resident_800518FC(self), 0x8013CA98, 2);
        return done();
    }
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s1, ra, s2, s0};
    constexpr Int main_state{s0};

    STORES(0x8013C8AC, 0x8013C8B4, 0x8013C8B8, 0x8013C8BC, 0x8013C940, 0x8013C958, 0x8013C978, 0x8013C9A0, 0x8013C9B8,
           0x8013C9BC, 0x8013C9C8, 0x8013C9D0, 0x8013C9D8, 0x8013C9E0, 0x8013C9E8, 0x8013C9F0, 0x8013C9F4, 0x8013C9F8,
           0x8013C9FC, 0x8013CA00, 0x8013CA0C, 0x8013CA18, 0x8013CA60, 0x8013CA70, 0x8013CA80, 0x8013CA8C);
    ROUTINE(0x8013C8A8, 10) {
        handler_frame.open();
        self = a0;
        s2 = 1;
        main_state = self->main_state();
        RUN(0x8013C8D0, 0x8013C8F8, section::pass_short_tree_of_four(main_state));
        // Selects on the copy read at entry, so a main state that set_up has advanced takes effect
        // on the next call, not in this one.
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8013C900, 0x8013C9C0, set_up());
        WHEN(Life::running) RUN(0x8013CA10, 0x8013CA98, run());
        WHEN(Life::common_step) {
            BLOCK(0x8013CAA0, 2);
            CALL(resident_8007A624(self), 0x8013CAA8);
        }
        BLOCK(0x8013CAA8, 6);
        return handler_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013C8A8, behaviour());
