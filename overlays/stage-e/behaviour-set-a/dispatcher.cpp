// The behaviour routine of behaviour set A: the first call runs the type's init, the later ones its run routine, and
// a record whose state has reached 3 is handed to resident_8007A624. Types 3, 6, 8 and 9, and the run of type 0 and the
// init of type 5, are made here inline; the rest leave to their workers.
#include "game/resources.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-a/init_steps.h"
#include "overlays/stage-e/behaviour-set-a/run_steps.h"

namespace stage_e::set_a {
namespace {

// Two values in the record steer each call: main_state picks init, run, nothing or the hand-over,
// and type then picks a case from the init table or the run table. Init stores running before any
// type's work, so later calls take the run path. Two run cases, the one that watches
// progress_800BFA3E and the one that counts calls down, store finished, which sends a later call
// to resident_8007A624. The paths share self and leave through the one epilogue that closes the
// frame.
constexpr Cell<u32> type_9_resource = resource_ptr_table[10];

// self, progress and one sit in the saved registers s0 to s2 and so last across the calls. state,
// type and sub_state share v1, so each must be tested before the next is loaded and none may be
// relied on after a call.
Answer set_a_behaviour() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Ref<SetObject> self{s0};
    constexpr Var<u8> state{v1}, type{v1}, sub_state{v1};
    constexpr Int progress{s1}, one{s2};

    ROUTINE(0x801156A4, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        // Running has to be tested first: the next test sends every state below idle to init,
        // which would set a running object up again.
        if (state == Life::running) goto run;
        BLOCK(0x801156D0, 3);
        if (state < Life::idle) goto init;
        BLOCK(0x801156DC, 3);
        if (state == Life::idle) goto epilogue;
        BLOCK(0x801156E8, 2);
        goto call_8007A624;

    init:
        BLOCK(0x801156F0, 9);
        type = self->type();
        // Stored ahead of the range test and the set-up, so a type out of range or a set-up that
        // answers nonzero is not tried again on the next call.
        self->main_state() = Life::running;
        if (type >= types) goto epilogue;
        BLOCK(0x80115714, 5);
        JUMP(set_a_init_table[u32(type)], v0)
        CASE(0x80115728, 2) {
            CALL(set_up_two_parts(self), 0x80115730, 2);
            goto epilogue;
        }
        CASE(0x80115738, 2) {
            CALL(set_up_paired_parts(self), 0x80115740, 2);
            goto epilogue;
        }
        CASE(0x80115748, 4) {
            CALL(resident_80051B70(self, set_up_argument, type_3_set_up), 0x80115758, 2);
            // Only a zero answer goes on to the type's own steps.
            if (v0 != 0) goto epilogue;
            BLOCK(0x80115760, 2);
            clear_angles(self);
            goto epilogue;
        }
        CASE(0x80115768, 2) {
            CALL(set_up_type_4_parts(self), 0x80115770, 2);
            goto epilogue;
        }
        CASE(0x80115778, 4) {
            CALL(resident_80051B70(self, set_up_argument, type_5_set_up), 0x80115788, 2);
            if (v0 != 0) goto epilogue;
            BLOCK(0x80115790, 45);
            place_strip_object(self);
            goto epilogue;
        }
        CASE(0x80115844, 4) {
            CALL(resident_80051B70(self, set_up_argument, type_6_set_up), 0x80115854, 2);
            if (v0 != 0) goto epilogue;
            BLOCK(0x8011585C, 5);
            save_kind(self);
            CALL(resident_800517F8(self), 0x80115870, 2);
            goto epilogue;
        }
        CASE(0x80115878, 2) {
            CALL(set_up_launcher_parts(self), 0x80115880, 2);
            goto epilogue;
        }
        CASE(0x80115888, 4) {
            CALL(resident_80051B70(self, set_up_argument, type_8_set_up), 0x80115898, 4);
            // The answer of the set-up is not tested for this type, so the angles are cleared
            // either way.
            clear_angles(self);
            goto epilogue;
        }
        CASE(0x801158A8, 4) {
            self->resource() = type_9_resource;
            CALL(resident_rand(), 0x801158B8, 14);
            // The random number is still in v0 here, so nothing that writes v0 may come between
            // the two calls.
            CALL(resident_80077B38(self, stage_e_table_80139294, type_9_index(v0)), 0x801158F0, 16);
            place_type_9(self);
            goto epilogue;
        }
        END_JUMP

    run:
        BLOCK(0x80115930, 4);
        type = self->type();
        // Init lets a type out of range reach running, so the index has to be checked again before
        // the run table is read.
        if (type >= types) goto epilogue;
        BLOCK(0x80115940, 6);
        JUMP(set_a_run_table[u32(type)], v0)
        CASE(0x80115958, 2) {
            CALL(resident_8007778C(self), 0x80115960, 2);
            if (v0 == 0) goto epilogue;
            BLOCK(0x80115968, 2);
            CALL(resident_80051844(self), 0x80115970, 3);
            CALL(resident_8004B374(self, 1), 0x8011597C, 2);
            goto epilogue;
        }
        CASE(0x80115984, 2) {
            CALL(run_paired_launcher(self), 0x8011598C, 2);
            goto epilogue;
        }
        CASE(0x80115994, 2) {
            CALL(resident_800517F8(self), 0x8011599C, 3);
            self->byte_01() = 1;
            goto epilogue;
        }
        CASE(0x801159A8, 2) {
            CALL(run_type_4(self), 0x801159B0, 2);
            goto epilogue;
        }
        CASE(0x801159B8, 2) {
            CALL(run_strip(self), 0x801159C0, 2);
            goto epilogue;
        }
        CASE(0x801159C8, 17) {
            {
                // Two lookups: parameter selects an entry of range_of_kind, and that entry selects
                // the range. Both ends count as inside: with low 3 and high 5, the keys 3, 4 and 5
                // set byte_01, while 2 and 6 do not.
                const Ptr<KeyRange> range = key_range_table[range_of_kind[self->parameter()]];
                a0 = range->low();
                a1 = range->high();
                v1 = key_byte;
            }
            if (s32(v1) < s32(a0)) goto range_tested;
            BLOCK(0x80115A0C, 3);
            if (s32(a1) < s32(v1)) goto range_tested;
            BLOCK(0x80115A18, 2);
            self->byte_01() = 1;
        range_tested:
            JOIN(0x80115A20, 3);
            // A key outside the range does not clear byte_01, so a value stored earlier still lets
            // the sprite call run.
            if (self->byte_01() == 0) goto epilogue;
            BLOCK(0x80115A2C, 4);
            CALL(sprite_at_offset_point(self), 0x80115A3C, 2);
            goto epilogue;
        }
        CASE(0x80115A44, 2) {
            CALL(run_launcher(self), 0x80115A4C, 2);
            goto epilogue;
        }
        CASE(0x80115A54, 14) {
            stage_offset_vector();
            a1 = self->parent();
            progress = area_number.address;
            one = 1;
            a2 = Ptr<Actor>(a1)->linked_record_C0(7);
            a3 = Ptr<Actor>(a1)->linked_record_C0(4);
            CALL(resident_8004BD64(self, resident_8004BD64_a1, a2, a3, offset_vector), 0x80115A8C, 4);
            if (progress_800BFA3E != 1) goto byte_01_step;
            BLOCK(0x80115A9C, 6);
            // This call still goes on to the byte_01 step and resident_800517F8; the new state is
            // first tested on the next one.
            self->main_state() = Life::finished;
            CALL(resident_8004D4F4(resident_8004D4F4_a0, 1), 0x80115AB4, 3);
            CALL(resident_80026100(progress_800BF87F), 0x80115AC0, 3);
            CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x80115ACC, 2);
            CALL(resident_8004B2E8(self), 0x80115AD4);
        byte_01_step:
            BLOCK(0x80115AD4, 3);
            self->byte_01() = u8(one);
            CALL(resident_800517F8(self), 0x80115AE0, 2);
            goto epilogue;
        }
        CASE(0x80115AE8, 5) {
            sub_state = self->sub_state();
            // Sub-state 0 launches, 1 moves, and any other value goes straight to the byte_01
            // step. The launching call skips the countdown and the motion below.
            if (sub_state == 1) goto type_9_motion;
            BLOCK(0x80115AFC, 3);
            if (sub_state != 0) goto type_9_byte_01;
            BLOCK(0x80115B08, 14);
            launch_type_9(self);
            goto type_9_byte_01;
        type_9_motion:
            BLOCK(0x80115B40, 6);
            // The count drops before the test, so a count of 3 finishes the object on its third
            // motion call. A count of 0 does not end at once, since 0 - 1 is 65535 as a u16. The
            // finishing call still makes its move.
            if (u16(--self->call_counter()) != 0) goto type_9_moved;
            BLOCK(0x80115B58, 2);
            self->main_state() = Life::finished;
        type_9_moved:
            JOIN(0x80115B60, 24);
            // The position takes the old speed, and only then does the speed change. With speed 16
            // and acceleration 4, fine_y grows by 4096 on this call and by 5120 on the next.
            self->fine_y() += s32(self->vertical_speed()) << 8;
            self->vertical_speed() += self->acceleration();
        type_9_byte_01:
            JOIN(0x80115BC0, 3);
            self->byte_01() = 1;
            CALL(resident_80077B5C(self), 0x80115BCC, 2);
            goto epilogue;
        }
        END_JUMP

    call_8007A624:
        BLOCK(0x80115BD4, 2);
        CALL(resident_8007A624(self), 0x80115BDC);
    epilogue:
        BLOCK(0x80115BDC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_801156A4, stage_e::set_a::set_a_behaviour());
