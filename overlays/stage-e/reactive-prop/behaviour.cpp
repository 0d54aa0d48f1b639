// The reactive prop's life: each variant's set-up, the idle state that they share, the dispatch of their actions and
// the end; also the spawner of the variant-2 prop and the variant-2 prop's idle step on its own.
#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/reactive-prop/reactive_prop.h"

namespace stage_e::reactive_prop {
namespace {

// One jump table for each of the states set_up, idle and action, indexed by variant. The routine
// checks the variant against variant_count before each lookup, as a larger index would read past
// the table.
constexpr Table<u32> prop_set_up_table{0x80109D70}, prop_idle_table{0x80109D88}, prop_action_table{0x80109DA0};
constexpr Routine prop_behaviour{0x8012BBA4};
constexpr Routine spawn_type_7{0x80115F70};  // its new record is the prop companion
constexpr Routine variant_0_pulse{0x8012B6CC}, variant_3_collapse{0x8012B86C}, variant_4_pulse{0x8012BA60};

constexpr s32 variant_0_a2 = 25, variant_1_a2 = 30, variant_3_a2 = 48, variant_4_a2 = 71;  // resident_80051B70's a2
constexpr u8 variant_4_value = 26;  // of progress_800BF871: with any other value variant 4 ends at once
constexpr u8 value_32 = 32;         // the spawner's byte +2

// Kept in s0 because the state arms use the prop again after their calls; the frame saves the
// caller's s0.
constexpr Ref<ReactiveProp> self{s0};

/// The prop's behaviour routine.
Answer prop_behaviour_body() {
    // Each call runs the arm of one state. Set-up moves on to the next state itself, while idle
    // and action contain no direct change of state in their shared steps.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, variant{v1};

    ROUTINE(0x8012BBA4, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x8012BBC4, 0x8012BBF0, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(set_up) {
            BLOCK(0x8012BBF8, 5);
            // An out-of-range variant gets no extents but still becomes active and advances. In
            // idle it then only reaches resident_800517F8, and in action only resident_8007778C
            // and the clearing of the flag byte.
            if (u32(variant = self->variant()) >= variant_count) goto set_up_done;
            BLOCK(0x8012BC0C, 7);
            JUMP(prop_set_up_table[variant])
            CASE(0x8012BC28, 4) {
                CALL(resident_80051B70(self, set_up_argument, variant_0_a2), 0x8012BC38, 2);
                // A nonzero answer skips set_up_done, so this routine neither activates the prop
                // nor advances its state.
                if (v0 != 0) goto leave;
                BLOCK(0x8012BC40, 9);
                self->prop_extent_84() = 138;
                self->prop_extent_80() = 64;
                self->prop_extent_82() = 164;
                self->prop_extent_86() = 138;
                // Repeats the starting value of prop_extent_84 and prop_extent_86. Only the two
                // variants with a pulse action, 0 and 4, set it here; variant 4 uses 130.
                self->base_extent() = 138;
                goto set_up_done;
            }
            CASE(0x8012BC64, 4) {
                CALL(resident_80051B70(self, set_up_argument, variant_1_a2), 0x8012BC74, 2);
                if (v0 != 0) goto leave;
                BLOCK(0x8012BC7C, 7);
                set_extents(self, 105, 210, 146, 146);
                goto set_up_done;
            }
            CASE(0x8012BC98, 2) {
                CALL(set_up_two_parts(self), 0x8012BCA0, 2);
                // The sense is opposite to resident_80051B70's: here 0 is the failure. Going on to
                // set_up_done would increment the ending state that the helper has just stored.
                if (v0 == 0) goto leave;  // 0 only once it has put the prop in its ending state
                BLOCK(0x8012BCA8, 45);
                self->cleared_at_set_up(2) = 0;
                self->cleared_at_set_up(1) = 0;
                self->cleared_at_set_up(0) = 0;
                // Clears this one bit and keeps the rest of the flags.
                self->flags_0D() &= ~bit_0x02;
                place_x_at_midpoint(self);
                place_y_at_midpoint(self);
                set_extents(self, 64, 128, 140, 140);
                place_z_at_midpoint(self);
                goto set_up_done;
            }
            CASE(0x8012BD5C, 4) {
                CALL(resident_80051B70(self, set_up_argument, variant_3_a2), 0x8012BD6C, 2);
                if (v0 != 0) goto leave;
                BLOCK(0x8012BD74, 8);
                set_extents(self, 90, 180, 160, 207);
                goto set_up_done;
            }
            CASE(0x8012BD94, 5) {
                // Tested before any set-up call, so a prop that is to end at once has no companion
                // made for it.
                if (progress_800BF871 != variant_4_value) goto other_value;
                BLOCK(0x8012BDA8, 6);
                CALL(resident_80051B70(self, set_up_argument, variant_4_a2), 0x8012BDC0, 2);
                if (v0 != 0) goto leave;
                BLOCK(0x8012BDC8, 10);
                self->prop_extent_84() = 130;
                self->prop_extent_80() = 100;
                self->prop_extent_82() = 200;
                self->prop_extent_86() = 130;
                self->base_extent() = 130;
                // Made only after resident_80051B70 has succeeded, so leaving on its failure
                // cannot leave a companion behind.
                CALL(spawn_type_7(self), 0x8012BDF0, 3);
                self->prop_companion() = v0;  // 0 when none was free
                goto set_up_done;
            }
            END_JUMP
        other_value:
            BLOCK(0x8012BDFC, 3);
            // The ending arm does its work on a later call, not in this one.
            self->main_state() = ending;
            goto leave;
        set_up_done:
            BLOCK(0x8012BE08, 7);
            self->activity() = ActorFlag::bit_0x01;
            self->flag_29() = 0;
            self->flag_byte() = 0;
            // The increment is the last step, reached only when the variant's set-up is complete
            // or the variant has none.
            ++self->main_state();
            goto leave;
        }
        WHEN(idle) {
            BLOCK(0x8012BE24, 4);
            if (u32(variant = self->variant()) >= variant_count) goto call_800517F8;
            BLOCK(0x8012BE34, 4);
            JUMP(prop_idle_table[variant])
            CASE(0x8012BE44, 4) {
                RUN(0x8012BE54, 0x8012BEFC, place_variant_2_prop(self));
                // When the placing step does not pass, resident_8007778C is skipped but
                // resident_800517F8 still runs.
                if (!passed()) goto call_800517F8;
            }
            // A table word with this address goes straight to the shared calls without the placing
            // step.
            ALSO(0x8012BF2C);
            END_JUMP
            JOIN(0x8012BF2C, 2);
            CALL(resident_8007778C(self), 0x8012BF34);
        call_800517F8:
            BLOCK(0x8012BF34, 2);
            CALL(resident_800517F8(self), 0x8012BF3C, 2);
            // Cleared after the calls, so a value set before this step is still there while they
            // run and is gone by the next step.
            self->flag_byte() = 0;
            goto leave;
        }
        WHEN(action) {
            BLOCK(0x8012BF44, 2);
            CALL(resident_8007778C(self), 0x8012BF4C, 4);
            // The variant is held in v1, which a call may overwrite, so it is read after
            // resident_8007778C.
            if (u32(variant = self->variant()) >= variant_count) goto clear_flag_byte;
            BLOCK(0x8012BF5C, 5);
            JUMP(prop_action_table[variant])
            CASE(0x8012BF7C, 2) {
                // The action routines are called afresh on each pass through this state, so an
                // action can extend over many calls.
                CALL(variant_0_pulse(self), 0x8012BF84, 2);
                self->flag_byte() = 0;
                goto leave;
            }
            CASE(0x8012BF8C, 4) {
                RUN(0x8012BF9C, 0x8012C078, variant_1_collapse(self));
                BLOCK(0x8012C080, 2);
                self->flag_byte() = 0;
                goto leave;
            }
            CASE(0x8012C088, 4) {
                RUN(0x8012C098, 0x8012C130, run_event_action(self));
                goto clear_flag_byte;
                BLOCK(0x8012C148, 3);
                self->main_state() = ending;
                goto clear_flag_byte;
            }
            CASE(0x8012C154, 2) {
                CALL(variant_3_collapse(self), 0x8012C15C, 2);
                goto clear_flag_byte;
            }
            CASE(0x8012C164, 2) {
                // The last case needs no jump, as it runs on into clear_flag_byte.
                CALL(variant_4_pulse(self), 0x8012C16C);
            }
            END_JUMP
        clear_flag_byte:
            BLOCK(0x8012C16C, 2);
            self->flag_byte() = 0;
            goto leave;
        }
        WHEN(ending) {
            BLOCK(0x8012C174, 2);
            // The state is not changed here, and nothing else is done for a prop that is ending.
            CALL(resident_8007A624(self), 0x8012C17C);
        }
    leave:
        // Every arm ends here, so that the saved s0 and ra are restored.
        BLOCK(0x8012C17C, 4);
        return frame.ret();
    }
}

/// Makes a variant-2 prop; the allocator's record, or 0.
Answer spawn_variant_2_prop() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ReactiveProp> made{v0};

    ROUTINE(0x8012C2B4, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(2, 4, 0), 0x8012C2CC, 3);
        // The record is already in v0, the answer register, so a failed allocation returns its 0
        // with no field written.
        if (!made) goto leave;
        BLOCK(0x8012C2D8, 7);
        made->byte_02() = value_32;
        // The behaviour routine indexes its tables with this value, so it has to be set before
        // that routine first runs. Extents and position are left to the set_up arm.
        made->variant() = prop_variant_2;
        made->behaviour() = prop_behaviour;
    leave:
        JOIN(0x8012C2F4, 4);
        return frame.ret();
    }
}

/// The variant-2 prop's idle step as a routine of its own: its placing step and resident_8007778C, without
/// resident_800517F8.
Answer variant_2_idle_step() {
    // Checks neither state nor variant, so the caller must pass a variant-2 prop that has been set
    // up. Unlike the idle arm, it leaves the flag byte as it is.
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ReactiveProp> prop{a1};

    ROUTINE(0x8012C304, 7) {
        frame.open();
        // The placing step works on the prop through whichever register it is given: s0 in the
        // behaviour routine, a1 here.
        prop = a0;
        RUN(0x8012C320, 0x8012C3C8, place_variant_2_prop(prop));
        // As in the idle arm, a placing step that does not pass skips resident_8007778C.
        if (!passed()) goto leave;
        JOIN(0x8012C3F8, 2);
        CALL(resident_8007778C(prop), 0x8012C400);
    leave:
        BLOCK(0x8012C400, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::reactive_prop

BODY(stage_e, func_8012BBA4, stage_e::reactive_prop::prop_behaviour_body());
BODY(stage_e, func_8012C2B4, stage_e::reactive_prop::spawn_variant_2_prop());
BODY(stage_e, func_8012C304, stage_e::reactive_prop::variant_2_idle_step());
