// The swing of part 1 after a hit: it swings part 1's angle around the rest angle with a shrinking amplitude, eases
// it back to rest over ten calls, and then either returns the actor to state 1 with the sub-state saved in part 0 or
// clears the actor's state and push fields. Every call closes with the hit check, so a new hit can interrupt it.
#include "game/stage-d/multi_part_actor.h"
#include "game/stage-d/routines.h"

namespace stage_d::multi_part_actor {
namespace {

// The order matters: a phase moves on by adding 1 to phase(), so start must be followed by swing
// and swing by settle. A value above settle does nothing but the closing hit check.
enum SwingPhase : u8 { start, swing, settle };

constexpr s32 bit_6_step = 32, bit_7_step = 96, plain_step = 64;
constexpr s32 amplitude_drop = 16, settle_calls = 10, settle_step = 8;
constexpr u8 started_5E = 4;  // written to +0x5E as the swing starts

// Each call runs one phase step and then the hit check at closing. swing_step and angle_0A live in
// part 1, while amplitude, rest angle and countdown live in the actor, so the swing carries on
// from call to call without other storage.
Answer part_swing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPartActor> self{s0};
    constexpr Int phase{v1}, step{v0}, amplitude{a1}, rest{a2}, angle{a3};

    ROUTINE(0x80130524, 8) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (u8(phase) == swing) goto swing_on;
        BLOCK(0x80130544, 2);
        if (u8(phase) >= 2) goto test_settle;
        BLOCK(0x8013054C, 2);
        if (u8(phase) == start) goto start_swing;
        BLOCK(0x80130554, 2);
        goto closing;
    test_settle:
        BLOCK(0x8013055C, 2);
        if (u8(phase) == settle) goto settle_on;
        BLOCK(0x80130564, 2);
        goto closing;

    start_swing:
        BLOCK(0x8013056C, 5);
        a1 = self->step_flags();
        // The bit for 32 is tested first and wins if both bits are set; with neither set the step
        // is 64.
        if (!(a1 & Reaction::step_32)) goto test_bit_7;
        BLOCK(0x80130580, 3);
        step = bit_6_step;
        goto set_step;
    test_bit_7:
        BLOCK(0x8013058C, 3);
        if (!(a1 & Reaction::step_96)) goto plain;
        BLOCK(0x80130598, 3);
        step = bit_7_step;
        goto set_step;
    plain:
        BLOCK(0x801305A4, 3);
        step = plain_step;
    set_step:
        JOIN(0x801305B0, 10);
        self->part_array()[1]->swing_step() = step;
        // The first amplitude equals the step, so the step choice also sets the number of bounces:
        // at 16 less per bounce, 32 gives two, 64 gives four and 96 gives six.
        self->amplitude() = step;
        a0 = u32(self->target_angle()) << 4;
        a1 = self->part_array()[self->selected_part()]->angle_0A();
        CALL(resident_turn_direction(a0, a1, 0), 0x801305D8, 2);
        if (v0 == 0) goto started;
        BLOCK(0x801305E0, 6);
        // The step is read back from part 1 because the call has replaced v0, the register that
        // step names.
        self->part_array()[1]->swing_step() = 0 - u16(self->part_array()[1]->swing_step());
    started:
        JOIN(0x801305F8, 6);
        self->byte_5E() = started_5E;
        self->phase() = self->phase() + 1;
        goto closing;

    swing_on:
        BLOCK(0x80130610, 17);
        // Example with rest 0, starting at 0 with step 64: the angle goes to 64, then 128, which
        // is past the amplitude and is clamped to 64. The step turns to -64 and the amplitude
        // drops to 48. Next come 0 and -64, clamped to -48, and so on.
        self->part_array()[1]->angle_0A() =
            u16(self->part_array()[1]->angle_0A()) + u16(self->part_array()[1]->swing_step());
        amplitude = s16(self->amplitude());
        rest = self->rest_angle();
        angle = self->part_array()[1]->angle_0A();
        // An angle exactly on either limit is still inside; only one beyond it bounces.
        if (s32(rest) + s32(amplitude) < s32(angle)) goto bounce;
        BLOCK(0x80130654, 3);
        if (!(s32(angle) < s32(rest) - s32(amplitude))) goto closing;
    bounce:
        BLOCK(0x80130660, 4);
        v0 = s32(rest) + s32(amplitude);
        // The sign of the step tells which limit was crossed. The clamp uses the amplitude from
        // before the drop, so the last bounce, at amplitude 16, leaves the angle 16 away from
        // rest.
        if (self->part_array()[1]->swing_step() > 0) goto clamp;
        BLOCK(0x80130670, 1);
        v0 = s32(rest) - s32(amplitude);
    clamp:
        JOIN(0x80130674, 14);
        self->part_array()[1]->angle_0A() = v0;
        self->part_array()[1]->swing_step() = 0 - u16(self->part_array()[1]->swing_step());
        v0 = s32(amplitude) - amplitude_drop;
        self->amplitude() = v0;
        if (s16(v0) > 0) goto closing;
        BLOCK(0x801306AC, 6);
        self->countdown() = settle_calls;
        self->byte_5E() = 0;
        self->phase() = self->phase() + 1;
        goto closing;

    settle_on:
        BLOCK(0x801306C4, 8);
        angle = self->part_array()[1]->angle_0A();
        v1 = s32(angle) + settle_step;
        // An angle equal to rest also moves up by 8, so the angle steps about the rest value: from
        // -16 with rest 0 it runs -8, 0, 8, 0, 8. The exact value is written only on the tenth
        // call.
        if (!(self->rest_angle() < s16(angle))) goto settle_move;
        BLOCK(0x801306E4, 1);
        v1 = s32(angle) - settle_step;
    settle_move:
        JOIN(0x801306E8, 8);
        self->part_array()[1]->angle_0A() = v1;
        v0 = self->countdown() - 1;
        self->countdown() = v0;
        if (u16(v0) != 0) goto closing;
        BLOCK(0x80130708, 8);
        self->part_array()[1]->angle_0A() = u16(self->rest_angle());
        if (self->hold() == 0) goto hold_zero;
        BLOCK(0x80130728, 7);
        self->state() = 1;
        // Takes back the value that check_multi_part_hit stored in part 0 when it chose state 3
        // with hold() nonzero.
        self->phase() = self->part_array()[0]->part_state();
        self->part_array()[0]->part_state() = 0;
        goto closing;
    hold_zero:
        BLOCK(0x80130744, 5);
        self->state() = 0;
        self->phase() = 0;
        self->cleared_76() = 0;
        self->push() = 0;
        self->push_change() = 0;

    closing:
        JOIN(0x80130758, 2);
        // The check comes last so that a hit found in this call overwrites the state and phase
        // written above.
        CALL(check_multi_part_hit(self), 0x80130760, 2);
        if (v0 == 0) goto back;
        BLOCK(0x80130768, 4);
        v0 = u16(self->rest_angle());
        self->part_array()[1]->angle_0A() = v0;
    back:
        JOIN(0x80130778, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_80130524, stage_d::multi_part_actor::part_swing());
