// The run steps of types 0, 3, 6, 8 and 9 as routines of their own; the dispatcher makes the same steps inline.
#include "overlays/stage-e/behaviour-set-a/run_steps.h"

#include "game/stage_objects.h"

namespace stage_e::set_a {
namespace {

// The answer of resident_8007778C decides the rest: on 0 the two calls that follow are skipped for
// this call of the routine.
Answer run_type_0() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115BF4, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80115C08, 2);
        if (v0 == 0) goto done;
        BLOCK(0x80115C10, 2);
        CALL(resident_80051844(self), 0x80115C18, 3);
        CALL(resident_8004B374(self, 1), 0x80115C24);
    done:
        BLOCK(0x80115C24, 4);
        return frame.ret();
    }
}

// There is no state and no condition here: byte +1 is set again on every call, after
// resident_800517F8 has run.
Answer run_type_3() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115C74, 5) {
        frame.open();
        self = a0;
        CALL(resident_800517F8(self), 0x80115C88, 6);
        self->byte_01() = 1;
        return frame.ret(1);
    }
}

/// The range test alone: the dispatcher's own step also calls func_8012E4B4 while +1 is set.
Answer test_range() {
    constexpr Ref<SetObject> self{a2};

    ROUTINE(0x80115F08, 18) {
        // The record moves to a2 because a0 and a1 are about to take the two ends of the range.
        self = a0;
        // The answer is 1 on every path, so it does not tell whether the key matched; the outcome
        // shows only in byte +1.
        v0 = 1;
        {
            // The lookup has two levels: the saved kind picks an entry of range_of_kind, and that
            // entry picks the range. The index is used unchecked, so save_kind must have filled
            // +0x60 first; by then the kind byte itself holds 16.
            const Ptr<KeyRange> range = key_range_table[range_of_kind[self->parameter()]];
            a0 = range->low();
            a1 = range->high();
            v1 = key_byte;
        }
        // Both ends count as inside: with a range of 10 to 12, keys 10 and 12 set byte +1, while 9
        // and 13 leave it as it was.
        if (s32(v1) < s32(a0)) goto done;
        BLOCK(0x80115F50, 5);
        if (s32(a1) < s32(v1)) goto done;
        BLOCK(0x80115F64, 1);
        self->byte_01() = 1;
    done:
        JOIN(0x80115F68, 2);
        return ret();
    }
}

Answer run_type_8() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Ref<SetObject> self{s0};
    constexpr Ref<Actor> parent{a1};
    constexpr Int progress{s1}, one{s2};

    ROUTINE(0x80115FEC, 19) {
        frame.open();
        self = a0;
        parent = self->parent();
        // The vector has to be written before the call that takes it. The parent's two words are
        // also read first, because the parent pointer sits in a1, which the call needs for its own
        // argument.
        stage_offset_vector();
        a2 = parent->linked_record_C0(7);
        a3 = parent->linked_record_C0(4);
        CALL(resident_8004BD64(self, resident_8004BD64_a1, a2, a3, offset_vector), 0x80116038, 6);
        progress = area_number.address;
        // Held in a saved register, so that it outlasts the calls below and can be stored in byte
        // +1 at the end.
        one = 1;
        if (progress_800BFA3E != 1) goto byte_01_step;
        BLOCK(0x80116050, 4);
        // The ending path falls through, so the call that finishes the object still sets byte +1
        // and calls resident_800517F8.
        self->main_state() = Life::finished;
        CALL(resident_8004D4F4(resident_8004D4F4_a0, 1), 0x80116060, 3);
        CALL(resident_80026100(progress_800BF87F), 0x8011606C, 3);
        CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x80116078, 2);
        CALL(resident_8004B2E8(self), 0x80116080);
    byte_01_step:
        BLOCK(0x80116080, 3);
        self->byte_01() = u8(one);
        CALL(resident_800517F8(self), 0x8011608C, 6);
        return frame.ret();
    }
}

/// The vertical launch: the launch values on the first call, then 20 calls of motion, the last ending the object.
Answer run_type_9() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetObject> self{a2};
    constexpr Var<u8> sub_state{v1};

    ROUTINE(0x80116194, 7) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 1) goto motion;
        // Sub-state 0 sets the launch values and 1 moves the object; anything higher goes straight
        // to the byte +1 step.
        BLOCK(0x801161B0, 2);
        if (sub_state >= 2) goto byte_01_step;
        BLOCK(0x801161B8, 2);
        if (sub_state != 0) goto byte_01_step;
        BLOCK(0x801161C0, 4);
        v1 = self->spawn_parameter();
        self->vertical_speed() = launch_speed;
        // The chain of tests gives spawn parameters 0, 1 and 2 an acceleration of 512, and values
        // from 3 up 256.
        if (v1 == 1) goto acceleration_512;
        BLOCK(0x801161D0, 3);
        if (s32(v1) >= 2) goto two_or_more;
        BLOCK(0x801161DC, 3);
        if (v1 == 0) goto acceleration_512;
        goto acceleration_256;
    two_or_more:
        BLOCK(0x801161E8, 3);
        if (v1 == 2) goto acceleration_512;
    acceleration_256:
        BLOCK(0x801161F4, 3);
        self->acceleration() = 256;
        goto counted;
    acceleration_512:
        BLOCK(0x80116200, 3);
        self->acceleration() = 512;
    counted:
        JOIN(0x8011620C, 2);
        self->call_counter() = motion_calls;
        JOIN(0x80116214, 7);
        // The launch call itself does not move the object; motion begins on the next call.
        self->sub_state() = self->sub_state() + 1;
        goto byte_01_step;
    motion:
        BLOCK(0x80116230, 7);
        // Unlike the counters of the launchers, this one is compared with 0, so a start value of
        // 20 gives exactly 20 motion calls. The twentieth marks the object finished and still
        // makes its move.
        if (u16(--self->call_counter()) != 0) goto moved;
        BLOCK(0x8011624C, 1);
        self->main_state() = Life::finished;
    moved:
        JOIN(0x80116250, 9);
        self->fine_y() += s32(self->vertical_speed()) << 8;
        // With 512 the speed climbs from -8192 to 0 after 16 motion calls and ends at 2048; with
        // 256 it is still -3072 after the twentieth, so the direction never turns.
        self->vertical_speed() += self->acceleration();
        JOIN(0x80116274, 2);
    byte_01_step:
        JOIN(0x8011627C, 2);
        self->byte_01() = 1;
        CALL(resident_80077B5C(self), 0x80116284, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80115BF4, stage_e::set_a::run_type_0());
BODY(stage_e, func_80115C74, stage_e::set_a::run_type_3());
BODY(stage_e, func_80115F08, stage_e::set_a::test_range());
BODY(stage_e, func_80115FEC, stage_e::set_a::run_type_8());
BODY(stage_e, func_80116194, stage_e::set_a::run_type_9());
