// The set D object's behaviour routine: by its life it sets the object up, runs a behaviour worker with the partner
// check before it and the part pass after it, runs one of its ending or reaction continuations, or hands it to
// resident_8007A624.
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

// Runs one call of the object, choosing its path by the lifecycle byte. An active object first has
// its status word stored, which the workers test, and may be switched to the engagement before its
// state picks one worker. The part transforms follow the worker. An object in its ending or
// reaction phase uses the same state byte to index a table of continuations instead, then has its
// parts transformed too.
constexpr Table<u32> continuations{0x80109A14};
constexpr u8 continuation_count = 7;

Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Var<u8> life{v1}, state{v1};

    ROUTINE(0x8011C4D0, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Lifecycle::active) goto running;
        BLOCK(0x8011C4F0, 2);
        // With 1 already branched away, a byte below 2 can only be 0. Values above 3 match no test
        // and reach done with nothing run.
        if (s32(life) < 2) goto set_up_test;
        BLOCK(0x8011C4F8, 2);
        if (life == Lifecycle::ending_or_reaction) goto ending;
        BLOCK(0x8011C500, 2);
        if (life == Lifecycle::hand_off) goto call_8007A624;
        BLOCK(0x8011C508, 2);
        goto done;

    set_up_test:
        BLOCK(0x8011C510, 3);
        if (life != Lifecycle::set_up) goto done;
        BLOCK(0x8011C51C, 4);
        CALL(set_up_object(self), 0x8011C52C, 2);
        goto done;

    running:
        BLOCK(0x8011C534, 2);
        CALL(resident_8007778C(self), 0x8011C53C, 3);
        CALL(status_update(self, pose_slot), 0x8011C548, 5);
        {
            const bool inert_variant = (self->variant() & inert) != 0;
            self->status() = s16(v0);
            // An inert variant skips the partner check and all three workers, yet its status is
            // still updated and its part pass still runs.
            if (inert_variant) goto part_step;
        }
        BLOCK(0x8011C55C, 5);
        if (self->mode() & engaged) goto choose_worker;
        BLOCK(0x8011C570, 2);
        CALL(target_test(self), 0x8011C578, 3);
        if (u16(v0) == 0) goto choose_worker;
        BLOCK(0x8011C584, 3);
        // Engaging overrides waking or aiming at once: the state is read again below, so the
        // engagement starts at sub-state 0 on this same call. The mode bit then keeps later calls
        // from repeating the check and resetting the sub-state.
        self->mode() = engaged;
        self->state() = engaging;
        self->sub_state() = 0;
    choose_worker:
        JOIN(0x8011C590, 4);
        state = self->state();
        if (state == aiming) goto aim;
        BLOCK(0x8011C5A0, 2);
        if (s32(state) >= 2) goto engage_test;
        BLOCK(0x8011C5A8, 2);
        if (state == waking) goto wake_up;
    engage_test:
        BLOCK(0x8011C5B0, 2);
        if (state != engaging) goto part_step;
        BLOCK(0x8011C5B8, 2);
        goto engagement;
    wake_up:
        BLOCK(0x8011C5C0, 4);
        CALL(wake_up(self), 0x8011C5D0, 2);
        goto part_step;
    aim:
        BLOCK(0x8011C5D8, 2);
        CALL(aim_and_emit(self), 0x8011C5E0, 2);
        goto part_step;
    engagement:
        BLOCK(0x8011C5E8, 2);
        CALL(engagement(self), 0x8011C5F0);
    part_step:
        BLOCK(0x8011C5F0, 4);
        if (self->part_pass_gate() == 0) goto done;
        BLOCK(0x8011C600, 2);
        CALL(transform_parts(self), 0x8011C608, 4);
        // This lies behind the gate, so a gate of 0 leaves the partner unmoved even while holding
        // is set. A hold that the worker has just begun or ended counts on this same call.
        if (self->holding() == 0) goto done;
        BLOCK(0x8011C618, 2);
        CALL(hold_partner(self), 0x8011C620, 2);
        goto done;

    ending:
        BLOCK(0x8011C628, 2);
        CALL(resident_8007778C(self), 0x8011C630, 5);
        state = self->state();
        // The table has seven entries, so a state of 7 or more must not index it and goes straight
        // to the part pass.
        if (state >= continuation_count) goto ending_part_step;
        BLOCK(0x8011C644, 7);
        JUMP(continuations[u32(state)])
        CASE(0x8011C660, 2) {
            // end_run sets the lifecycle byte to 3, so the part pass below is the object's last
            // before resident_8007A624 takes over.
            CALL(end_run(self), 0x8011C668, 2);
            goto ending_part_step;
        }
        CASE(0x8011C670, 3) {
            CALL(status_update(self, pose_slot), 0x8011C67C, 2);
            self->status() = s16(v0);
            goto ending_part_step;
        }
        CASE(0x8011C684, 3) {
            CALL(status_update(self, pose_slot), 0x8011C690, 3);
            self->status() = s16(v0);
            CALL(entry_15_worker(self), 0x8011C69C, 2);
            goto ending_part_step;
        }
        CASE(0x8011C6A4, 2) {
            CALL(thrown_off_flight(self), 0x8011C6AC);
        }
        ALSO(0x8011C6AC);
        END_JUMP_WITH_WORD
    ending_part_step:
        // Unlike the active path, this one does not call hold_partner, whatever the holding word
        // says.
        BLOCK(0x8011C6AC, 4);
        if (self->part_pass_gate() == 0) goto done;
        BLOCK(0x8011C6BC, 2);
        CALL(transform_parts(self), 0x8011C6C4, 2);
        goto done;

    call_8007A624:
        BLOCK(0x8011C6CC, 2);
        CALL(resident_8007A624(self), 0x8011C6D4);
    done:
        BLOCK(0x8011C6D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011C4D0, stage_e::set_d::drive());
