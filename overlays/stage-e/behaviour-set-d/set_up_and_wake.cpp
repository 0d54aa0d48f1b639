// The set D object's set-up, and the wake-up sequence that it runs once the reference position comes near: four
// entries of its table, the first when the proximity test passes and each of the others on a call where the status
// word reads 1, before it turns to aim-and-emit.
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

// Prepares the object and leads it through waking, up to the point where the driver runs the aim
// worker. Set-up chooses between a completed object, made inert and given a partner at once, and a
// fresh one that still has to wake; both then share the same defaults. A fresh object moves
// through the wake-up by its sub-state, starting one table entry per step and waiting on the
// status word that the driver stores before calling it.
enum WakeStep : u8 { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };

constexpr s32 resident_800519E0_a1 = 5, parameter_4 = 4, parameter_8 = 8, offset_pair_2 = 2;
constexpr s16 nonzero_variant_window = 30000, variant_0_window = 500, y_offset_1A4 = 70;
constexpr Cell<u32> layout_0_resource = resource_ptr_table[19], object_resource = resource_ptr_table[18];

/// Whether variant `variant` has its completion bit in the counters' byte; the shift counts modulo 32.
bool completed(u8 variant) { return (s32(u8(completion_counters)) >> ((2 * variant) & 31)) & 1; }

Answer set_up_object_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Int window{v1};

    ROUTINE(0x8011C6E4, 12) {
        frame.open();
        self = a0;
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, layout_0_resource, first_part_table), 0x8011C714, 2);
        // A nonzero answer leaves the lifecycle byte at 0, so the driver runs the whole set-up
        // again on its next call.
        if (v0 != 0) goto done;
        BLOCK(0x8011C71C, 12);
        {
            const u32 data = object_resource;
            const u8 variant = self->variant();
            // The link is cleared before spawn_partner runs, because that writes it only when a
            // record was made; a failed spawn thus leaves it null.
            self->partner() = 0;
            self->resource() = data;
            // The completion bits lie two places apart, so variant 2 is tested at bit 4, the value
            // 0x10.
            if (!completed(variant)) goto not_completed;
        }
        BLOCK(0x8011C74C, 3);
        CALL(resident_80077C40(self, entry_table, Entry::entry_10), 0x8011C758, 2);
        CALL(spawn_partner(self), 0x8011C760, 5);
        // The driver runs no worker for an inert variant, so the proximity test is not reached
        // from there and this path leaves the height window unwritten.
        self->variant() = self->variant() | inert;
        goto defaults;

    not_completed:
        BLOCK(0x8011C774, 4);
        CALL(resident_80077C40(self, entry_table, Entry::entry_0), 0x8011C784, 4);
        window = nonzero_variant_window;
        // The proximity test takes the object's y less the reference y modulo 65536. Variant 0
        // wakes for differences of 0 to 500 and the others for 0 to 30000, while -1 becomes 65535
        // and fails both.
        if (self->variant() != 0) goto keep_window;
        BLOCK(0x8011C794, 1);
        window = variant_0_window;
    keep_window:
        JOIN(0x8011C798, 1);
        self->height_window() = s16(window);

    defaults:
        JOIN(0x8011C79C, 12);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->half_80() = 80;
        self->half_82() = 160;
        self->half_84() = 80;
        self->half_86() = 150;
        CALL(resident_8004766C(self), 0x8011C7CC, 2);
        CALL(resident_80048894(self), 0x8011C7D4, 27);
        {
            const s16 a = scratch_1F8001A4, b = scratch_1F8001A0, c = scratch_1F8001A2;
            self->offset_y() = 60;
            // Slot 4 holds the part variant applied last. Variants from the pose word are four
            // bits wide, at most 15, so 255 matches none and the first layout is always applied.
            self->slot(4) = 255;
            self->aim_step() = 255;
            const u8 life = self->lifecycle_byte();
            self->half_54() = 0;
            self->offset_x() = 0;
            self->offset_z() = 0;
            self->mode() = 0;
            self->flag_byte() = 0;
            self->committed() = 0;
            self->slot(3) = 0;
            self->holding() = 0;
            self->watch_word() = 0;
            self->y() = s16(a - y_offset_1A4);
            self->heading() = b;
            self->angle_58() = c;
            // Going from 0 to 1 puts the object on the driver's active path from the next call;
            // the present call ends without a part pass.
            self->lifecycle_byte() = u8(life + 1);
        }
    done:
        JOIN(0x8011C840, 5);
        return frame.ret();
    }
}

Answer wake_up_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Int status{s1}, one{s2}, entry{a1};
    constexpr Var<u8> step{v1};

    ROUTINE(0x8011C854, 10) {
        frame.open();
        self = a0;
        one = 1;
        step = self->sub_state();
        if (step == sub_state_1) goto count_down;
        BLOCK(0x8011C87C, 2);
        if (s32(step) >= 2) goto later_steps;
        BLOCK(0x8011C884, 2);
        if (step == sub_state_0) goto proximity_test;
    later_steps:
        BLOCK(0x8011C88C, 3);
        if (step == sub_state_2) goto entry_3;
        BLOCK(0x8011C898, 2);
        if (step == sub_state_3) goto entry_4;
        BLOCK(0x8011C8A0, 2);
        goto done;

    proximity_test:
        BLOCK(0x8011C8A8, 4);
        CALL(proximity_test(self), 0x8011C8B8, 3);
        if (u16(v0) == 0) goto done;
        BLOCK(0x8011C8C4, 4);
        CALL(start(self, Entry::entry_1, parameter_4), 0x8011C8D4, 6);
        {
            const u8 sub_state = self->sub_state();
            // A count of 1 lets the next step move on at its first status of 1. A count of 0 would
            // wrap to 65535 there.
            self->step_counter() = u16(one);
            self->second_sub_state() = 0;
            self->sub_state() = sub_state + 1;
        }
        goto done;

    count_down:
        BLOCK(0x8011C8EC, 4);
        // The status is tested before the counter is lowered, so calls with another status use up
        // no count.
        if (self->status() != one) goto done;
        BLOCK(0x8011C8FC, 6);
        if (u16(--self->step_counter()) != 0) goto done;
        BLOCK(0x8011C914, 2);
        entry = Entry::entry_2;
        goto next_entry;

    entry_3:
        BLOCK(0x8011C91C, 4);
        entry = Entry::entry_3;
        if (self->status() != one) goto done;
    next_entry:
        BLOCK(0x8011C92C, 3);
        // The status just tested belongs to the entry before this one. The driver updates it ahead
        // of the worker, so the entry started here is first judged on a later call.
        CALL(start(self, entry, parameter_4), 0x8011C938, 5);
        self->sub_state() = self->sub_state() + 1;
        goto done;

    entry_4:
        BLOCK(0x8011C94C, 4);
        status = self->status();
        if (status != one) goto done;
        BLOCK(0x8011C95C, 4);
        CALL(start(self, Entry::entry_4, parameter_8), 0x8011C96C, 3);
        CALL(set_front_offset(self, offset_pair_2), 0x8011C978, 2);
        // The status is 1 here, which is also the value of aiming, so the driver picks the aim
        // worker next. The workers share the sub-state byte, so it must go back to 0 for that one.
        self->state() = u8(status);
        self->sub_state() = 0;
    done:
        JOIN(0x8011C980, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011C6E4, stage_e::set_d::set_up_object_body());
BODY(stage_e, func_8011C854, stage_e::set_d::wake_up_body());
