// Types 1 and 2: a pair of objects that each wait for their trigger bit, hand a position to the main actor, shake part
// 0 until the main actor's +0x1EE is 3 and 16 calls more, call resident_80027144 twice with a sound each, run an arc
// and mark their done bit.
#include "game/camera.h"
#include "game/mode.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {
namespace {

// Handing_over and launching share one call, because the first falls through into the second; each
// other change of state takes effect on the next call.
enum State : u8 { waiting_for_trigger, handing_over, launching, state_done };
enum LaunchSubState : u8 { waiting_for_main_actor, shaking, arc_start, arc };

// The counter is tested against -1 after its decrement, so 15 gives 16 counted calls.
constexpr s16 shake_counter_start = 15, resident_80027144_a2 = 1024, arc_speed = -8192, arc_acceleration = 512;
constexpr s32 resident_80027144_a3 = 4, sound_12 = 12;
// The done bits 4 (type 1) and 8 (type 2) share the byte progress_800BF9FD with the trigger bits 1
// and 2.
constexpr u8 done_bits = 0x0C;

// The state machine below calls the launch sequence through this address, and the answer in v0
// tells it when to move on.
constexpr Routine launch_sequence{0x80114018};

/// Part 0's +0 takes a random shake offset: -12, -6, 0 or 6.
void shake(Ptr<SetObject> self, s32 random) { self->part(0)->offset_x() = s16(6 * ((random & 3) - 2)); }

/// Shakes, calls resident_80027144 twice and runs the arc: 1 once the arc has run and its byte +1 has become 0.
Answer run_launch_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetObject> self{s1};
    constexpr Ref<Record> position{s0};
    constexpr Var<u8> sub_state{v1};

    ROUTINE(0x80114018, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == shaking) goto count_down;
        BLOCK(0x80114040, 3);
        // Shaking has already branched away, so only sub-state 0 passes this test. A value above
        // arc matches nothing and answers 0 without doing anything.
        if (sub_state < arc_start) goto wait_for_1EE;
        BLOCK(0x8011404C, 3);
        if (sub_state == arc_start) goto start_arc;
        BLOCK(0x80114058, 3);
        if (sub_state == arc) goto run_arc;
        BLOCK(0x80114064, 2);
        v0 = 0;
        goto done;

    wait_for_1EE:
        BLOCK(0x8011406C, 6);
        // Part 0 shakes while the wait lasts as well. The call that sees the value only starts the
        // counter; the first decrement comes one call later.
        if (record_800E8008->byte_66() != Byte66::bits_0_and_1) goto shake_part;
        BLOCK(0x80114084, 5);
        self->sub_state() = shaking;
        self->shake_counter() = shake_counter_start;
        goto shake_part;

    count_down:
        BLOCK(0x80114098, 8);
        if (--self->shake_counter() != -1) goto shake_part;
        BLOCK(0x801140B8, 9);
        // The position address is kept in a saved register because it has to survive the calls
        // between its two uses.
        position = self->position().address;
        self->sub_state() = self->sub_state() + 1;
        CALL(resident_80027144(self->part(1)->word_40(), position, resident_80027144_a2, resident_80027144_a3),
             0x801140DC, 4);
        CALL(resident_80074590(sound_12, 0, 0), 0x801140EC, 5);
        CALL(resident_80027144(self->part(1)->word_40(), position, resident_80027144_a2, resident_80027144_a3),
             0x80114100, 4);
        CALL(resident_80074590(sound_12, 0, 0), 0x80114110, 4);
        // The word is cleared only now because both calls above pass it as their first argument.
        self->part(1)->word_40() = 0;
    shake_part:
        JOIN(0x80114120, 8);
        // Masking with 2 leaves 0 or 2, so the vertical offset is either 0 or -12.
        self->part(0)->offset_y() = s16(-(6 * (scratch_1F80017C & 2)));
        CALL(resident_rand(), 0x80114140, 7);
        shake(self, v0);
        // The answer is set after the shake, since v0 held the random number until then.
        v0 = 0;
        goto done;

    start_arc:
        BLOCK(0x8011415C, 7);
        // This call only sets the arc's values; the first movement comes on the next one.
        self->sub_state() = arc;
        self->vertical_speed() = arc_speed;
        self->acceleration() = arc_acceleration;
        v0 = 0;
        goto done;

    run_arc:
        BLOCK(0x80114178, 4);
        // The answer 1 is in place before the test, so a zero byte +1 ends the sequence without
        // another step; a step that does run resets the answer to 0.
        v0 = 1;
        if (self->byte_01() == 0) goto done;
        BLOCK(0x80114188, 20);
        self->angle_54() += 256;
        self->heading() += 64;
        self->z() = u16(self->z()) - 16;
        // The move uses the speed from before this call's acceleration: -8192 first, then -7680,
        // reaching 0 after 16 steps.
        self->fine_y() += s32(self->vertical_speed()) << 8;
        self->vertical_speed() += self->acceleration();
        v0 = 0;
    done:
        JOIN(0x801141D8, 6);
        return frame.ret();
    }
}

Answer run_paired_launcher_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};
    constexpr Var<u8> state{v1}, mask{a0};

    ROUTINE(0x801141F0, 6) {
        frame.open();
        self = a0;
        // This call is made in every state, before the state is read, and its result is not used
        // here. Every path then ends at the byte +1 step.
        CALL(resident_8007778C(self), 0x80114208, 5);
        state = self->state();
        if (state == handing_over) goto hand_over;
        BLOCK(0x8011421C, 3);
        if (state < launching) goto wait_for_trigger;
        BLOCK(0x80114228, 3);
        if (state == launching) goto launch;
        BLOCK(0x80114234, 3);
        if (state == state_done) goto finish;
        BLOCK(0x80114240, 2);
        goto byte_01_step;

    wait_for_trigger:
        BLOCK(0x80114248, 5);
        mask = 1;
        // Each object of the pair watches a trigger bit of its own, 1 for type 1 and 2 for type 2,
        // so the two can start independently. The bit is only read here, not cleared.
        if (self->type() == type_1) goto masked;
        BLOCK(0x8011425C, 1);
        mask = 2;
    masked:
        JOIN(0x80114260, 5);
        if ((progress_800BF9FD & mask) == 0) goto byte_01_step;
        BLOCK(0x80114274, 3);
        self->state() = handing_over;
        goto byte_01_step;

    hand_over:
        BLOCK(0x80114280, 5);
        // The state is advanced before the fall through into launching, so the hand-over is done
        // once and the sequence gets its first call straight away.
        self->state() = launching;
        CALL(resident_8006E1C0(stage_objects::a0_1), 0x80114294, 21);
        record_800E8008->half_6C() = 1400;
        record_800E8008->half_6E() = 256;
        record_800E8008->half_70() = 1024;
        record_800E8008->point_38()->x() = self->x();
        record_800E8008->point_38()->y() = self->y();
        record_800E8008->point_38()->z() = self->z();
    launch:
        JOIN(0x801142E8, 2);
        CALL(launch_sequence(self), 0x801142F0, 4);
        // A 0 keeps the object in launching, and the sequence goes on from its own sub-state on
        // the next call. A 1 advances the state, and the finish is done one call later.
        if (v0 == 0) goto byte_01_step;
        BLOCK(0x80114300, 4);
        self->state() = self->state() + 1;
        goto byte_01_step;

    finish:
        BLOCK(0x80114310, 5);
        self->main_state() = Life::finished;
        mask = 4;
        if (self->type() == type_1) goto marked;
        BLOCK(0x80114324, 1);
        mask = 8;
    marked:
        JOIN(0x80114328, 8);
        progress_800BF9FD = progress_800BF9FD | mask;
        // The test comes after this object's own bit is set, so it asks whether the other one is
        // done too. If type 1 finishes first, 3 becomes 7, 7 & 12 is 4 and the two calls below are
        // made; when type 2 follows, the byte is 15, the test gives 12 and they are skipped.
        if ((progress_800BF9FD & done_bits) == done_bits) goto byte_01_step;
        BLOCK(0x80114348, 2);
        CALL(resident_80042310(), 0x80114350, 2);
        CALL(resident_8006E1E4(), 0x80114358);

    byte_01_step:
        BLOCK(0x80114358, 4);
        // Reached from every state, the finishing one included; a zero byte +1 skips just the last
        // call.
        if (self->byte_01() == 0) goto out;
        BLOCK(0x80114368, 2);
        CALL(resident_800517F8(self), 0x80114370);
    out:
        BLOCK(0x80114370, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80114018, stage_e::set_a::run_launch_sequence());
BODY(stage_e, func_801141F0, stage_e::set_a::run_paired_launcher_body());
