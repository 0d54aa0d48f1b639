// The controller of the variant actors: sets the record up, then runs its variant's worker and the common step.
#include "overlays/stage-d/variant-controller/variant_actor.h"

namespace stage_d::variant_controller {
namespace {

// Each run acts on the main state. The set-up branch fills the record and advances the state, so a
// worker first runs on a later run; the running branch picks a worker by the variant number, and
// the workers all come back to one common step. What a worker leaves in flag_byte lasts through
// that step and is then cleared. A state other than the three handled does nothing.
constexpr Cell<u32> word_800ECFCC = resource_ptr_table[29], resource_word = resource_ptr_table[30];
constexpr s32 value_18 = 18;

constexpr Ref<VariantActor> self{s0};
// main_state is a0 and is used once more after the state tests, as the 1 that the variant is
// compared with, so no call may come between.
constexpr Int main_state{a0}, variant{v1}, test{v0}, table_base{s1};

// Only the set-up branch calls this; control itself does not write these values again, apart from
// flag_byte.
void fill_in_motion() {
    self->half_80() = 140;
    self->half_82() = 280;
    self->half_84() = 128;
    self->half_86() = 256;
    self->set_up_byte() = 0;
    self->flag_byte() = 0;
    self->speed() = 384;
    self->direction_byte_47() = 0;
}

Answer control() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80121978, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        test = 1;
        if (main_state == Life::running) goto dispatch;
        RUN(0x8012199C, 0x801219C0, section::pass_tree_of_three(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            a0 = self;
            BLOCK(0x801219D0, 7);
            table_base = resource_ptr_table.address;
            CALL(resident_800519E0(self, value_18, word_800ECFCC, table_8014C02C), 0x801219EC, 2);
            if (v0 != 0) goto out;  // resident_800519E0 answered nonzero: the set-up is tried again on the next run
            BLOCK(0x801219F4, 6);
            self->resource() = resource_word;
            CALL(resident_80077C40(self, driver_param_table, 0), 0x80121A0C, 17);
            v0 = self->main_state();
            fill_in_motion();
            // Until this line the record keeps its set-up state, which is what makes a run that
            // left early start over.
            self->main_state() = v0 + 1;
            goto out;
        }
        WHEN(Life::resident_step) {
            BLOCK(0x801219C8, 2);
            goto call_8007A624;
        }
        else goto out;

    dispatch:
        // The second translation enters here; its other entry is the return from the worker of variant 95.
        BLOCK(0x80121A50, 4);
        variant = self->variant();
        test = 95;
        if (variant == 95) goto variant_95;
        BLOCK(0x80121A60, 2);
        // Below 95 only 0 and 1 have a worker. Variants 2 to 94, and those from 100 up, go
        // straight to the common step.
        if (variant >= 96) goto from_96;
        BLOCK(0x80121A68, 2);
        if (variant == main_state) goto variant_1;  // a0 still holds the state, 1
        BLOCK(0x80121A70, 2);
        if (variant >= 2) goto common;
        BLOCK(0x80121A78, 2);
        if (variant == 0) goto variant_0;
        BLOCK(0x80121A80, 2);
        goto common;
    from_96:
        BLOCK(0x80121A88, 2);
        if (variant == 97) goto variant_97;
        BLOCK(0x80121A90, 2);
        // Only 96 and above come here, so a value under 97 can only be 96.
        if (variant < 97) goto variant_96;
        BLOCK(0x80121A98, 2);
        if (variant == 98) goto variant_98;
        BLOCK(0x80121AA0, 2);
        if (variant == 99) goto variant_99;
        BLOCK(0x80121AA8, 2);
        goto common;

    variant_0:
        BLOCK(0x80121AB0, 2);
        CALL(run_variant_0_worker(self), 0x80121AB8, 2);
        goto common;
    variant_1:
        BLOCK(0x80121AC0, 2);
        CALL(kind_1_routine(self), 0x80121AC8, 2);
        goto common;
    variant_95:
        BLOCK(0x80121AD0, 2);
        CALL(kind_95_routine(self), 0x80121AD8, 2);
        goto common;
    variant_96:
        BLOCK(0x80121AE0, 2);
        CALL(kind_96_routine(self), 0x80121AE8, 2);
        goto common;
    variant_97:
        BLOCK(0x80121AF0, 2);
        CALL(run_variant_97_worker(self), 0x80121AF8, 2);
        goto common;
    variant_98:
        BLOCK(0x80121B00, 2);
        CALL(kind_98_routine(self), 0x80121B08, 2);
        goto common;
    variant_99:
        // Its return address is the common step's, so it comes back there.
        BLOCK(0x80121B10, 2);
        CALL(variant_99_worker(self), 0x80121B18);
    common:
        BLOCK(0x80121B18, 2);
        CALL(anchor_step(self), 0x80121B20, 2);
        // Clearing the flag before the call would hide from anchor_step a value set in the same
        // run.
        self->flag_byte() = 0;
        goto out;

    // This path leaves without the common step and without clearing the flag.
    call_8007A624:
        BLOCK(0x80121B28, 2);
        CALL(resident_8007A624(self), 0x80121B30);
    out:
        BLOCK(0x80121B30, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_controller

BODY(stage_d, func_80121978, stage_d::variant_controller::control());
