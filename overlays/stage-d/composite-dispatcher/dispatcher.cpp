// The composite actor's frame: its set-up, or a working pass that runs the handler of its type, the common steps and
// the reaction to the progress byte 0x800BF9D2, and updates its sub-records while its refresh flag is set.
#include "game/game.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/composite-dispatcher/composite.h"

namespace stage_d::composite {
namespace {

// The table is indexed by the type byte and only read after the range test, so a new type needs
// both a table word and a higher handler_count.
constexpr Table<u32> handlers{0x80109DEC};
constexpr u32 handler_count = 6;
constexpr u8 all_bits = 255, reaction_type = 4;
constexpr s16 reaction_half_4E = 128;
/// What the reaction to a progress byte of 0 or 255 leaves in the mode half; both hold ModeBit::reacted.
constexpr u16 mode_after_0 = 5, mode_after_255 = 0x8005;

constexpr Routine set_up{0x8012ED84};

Answer dispatch() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Composite> self{s1};
    // t, b and h share v1, and mode and s share v0, so each value has to be used up before the
    // next one is loaded.
    constexpr Int state{s0}, t{v1}, b{v1}, mode{v0}, s{v0}, h{v1};

    ROUTINE(0x8012EB54, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::working) goto working;
        BLOCK(0x8012EB78, 2);
        if (state >= 2) goto higher;
        BLOCK(0x8012EB80, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x8012EB88, 2);
        goto back;
    higher:
        BLOCK(0x8012EB90, 2);
        if (state == Life::per_actor_step) goto per_actor_step;
        BLOCK(0x8012EB98, 2);
        goto back;

    set_up:
        BLOCK(0x8012EBA0, 5);
        // A successful set-up raises the main state itself, so the first working pass comes with
        // the next call, not this one.
        CALL(set_up(self), 0x8012EBB4, 2);
        goto back;

    working:
        BLOCK(0x8012EBBC, 2);
        CALL(test_part_offsets(self), 0x8012EBC4, 2);
        if (v0 == 0) goto handle;
        BLOCK(0x8012EBCC, 3);
        // state still holds Life::working here, and that value is stored as the flag. When the
        // test answers 0, the flag keeps its earlier value.
        self->refresh() = state;
        CALL(resident_80077EBC(self), 0x8012EBD8);
    handle:
        BLOCK(0x8012EBD8, 5);
        t = self->type();
        // Types 0 to 5 reach the table; 6 and above run no handler but still get the common steps.
        if (word(t) >= handler_count) goto common;
        BLOCK(0x8012EBEC, 7);
        JUMP(handlers[t])
        CASE(0x8012EC08, 2) {
            CALL(run_step_to_limit(self), 0x8012EC10, 2);
            goto common;
        }
        CASE(0x8012EC18, 5) {
            // A nonzero gate byte skips the swing for this pass only; the common steps still run.
            if (object_gate_byte != 0) goto common;
            BLOCK(0x8012EC2C, 2);
            CALL(run_swing_handler(self), 0x8012EC34, 2);
            goto common;
        }
        CASE(0x8012EC3C, 2) {
            CALL(run_turn_handler(self), 0x8012EC44, 2);
            goto common;
        }
        CASE(0x8012EC4C, 2) {
            CALL(part_swing(self), 0x8012EC54, 2);
            goto common;
        }
        CASE(0x8012EC5C, 2) {
            CALL(set_up_turn(self), 0x8012EC64, 2);
            goto common;
        }
        CASE(0x8012EC6C, 2) {
            CALL(high_ram_handler(self), 0x8012EC74);
            goto common;
        }
        END_JUMP

    common:
        BLOCK(0x8012EC74, 2);
        CALL(start_pair(self), 0x8012EC7C, 2);
        CALL(group_driver(self), 0x8012EC84, 5);
        b = turned_sub_records;
        if (b == 0) goto progress_0;
        BLOCK(0x8012EC98, 2);
        if (b == all_bits) goto progress_255;
        BLOCK(0x8012ECA0, 4);
        h = self->mode();  // read once, for both bits
        // For progress values 1 to 254, nothing changes unless an earlier 0 or 255 has fired the
        // reaction.
        if ((h & ModeBit::reacted) == 0) goto spawn;
        BLOCK(0x8012ECB0, 4);
        // The store replaces the whole half: 5 becomes 2 and 0x8005 becomes 0x8002. With the
        // reacted bit gone, the next 0 or 255 can fire again.
        mode = ModeBit::bit_1;
        if ((h & ModeBit::bit_15) == 0) goto store_mode;
        BLOCK(0x8012ECC0, 1);
        mode = ModeBit::bit_15 | ModeBit::bit_1;
    store_mode:
        JOIN(0x8012ECC4, 5);
        self->mode() = mode;
        // The acceleration gets the sign opposite to the speed: a speed of 512 gets -128, one of
        // -512 gets 128, and 0 leaves +0x4E as it was.
        s = self->half_48();
        if (s <= 0) goto not_positive;
        BLOCK(0x8012ECD8, 2);
        self->half_4E() = -reaction_half_4E;
        goto spawn;
    not_positive:
        BLOCK(0x8012ECE0, 2);
        if (s >= 0) goto spawn;
        BLOCK(0x8012ECE8, 3);
        self->half_4E() = reaction_half_4E;
        goto spawn;

    progress_0:
        BLOCK(0x8012ECF4, 5);
        // Without this test a byte that stays 0 would put the sub-state back to 0 on every pass,
        // and the handler could not get past its start.
        if ((self->mode() & ModeBit::reacted) != 0) goto spawn;
        BLOCK(0x8012ED08, 2);
        self->mode() = mode_after_0;
        goto react;
    progress_255:
        BLOCK(0x8012ED10, 4);
        if ((self->mode() & ModeBit::reacted) != 0) goto spawn;
        BLOCK(0x8012ED20, 1);
        self->mode() = mode_after_255;
    react:
        JOIN(0x8012ED24, 2);
        self->type() = reaction_type;
        // The new type starts from sub-state 0. This pass's handler has already run, so the change
        // takes effect on the next pass.
        self->sub_state() = 0;

    spawn:
        JOIN(0x8012ED2C, 4);
        // Variant 0 asks on every pass; the progress bit that the routine tests keeps it to one
        // actor.
        if (self->variant() != 0) goto refresh;
        BLOCK(0x8012ED3C, 3);
        CALL(spawn_once(self, self->sub_record(2)), 0x8012ED48);
    refresh:
        BLOCK(0x8012ED48, 4);
        // The update comes after the handler and the common steps, so the sub-records are placed
        // from this pass's angles.
        if (self->refresh() == 0) goto finish;
        BLOCK(0x8012ED58, 2);
        CALL(run_update_sub_records(self), 0x8012ED60);
    finish:
        BLOCK(0x8012ED60, 2);
        // Cleared only here, after the handlers had their chance to read it, and whether or not
        // the sub-records were updated.
        self->byte_2B() = 0;
        goto back;

    per_actor_step:
        BLOCK(0x8012ED68, 2);
        CALL(resident_8007A624(self), 0x8012ED70);
    back:
        BLOCK(0x8012ED70, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite

BODY(stage_d, func_8012EB54, stage_d::composite::dispatch());
