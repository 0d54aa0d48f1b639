// The kind-0 parent's mode 0: it keeps its heading on ref_position until its flag byte +0x2B reads 3 and it makes its
// two set-up calls, then, once its +0x71 reads 255 and the byte 0x800BF80E allows, works out which children are still
// to be spawned and sets the next mode, 1 to 5. Also the scan alone, which the host enters.
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

enum SubStep : u8 { sub_step_0, sub_step_1 };

constexpr u8 set_up_flag_byte = 3, value_38 = 38;
constexpr int child_count = 3;
constexpr Address first_pass_none = 0x801486F0, first_pass_some = 0x801486F8, first_pass_child_2 = 0x80148708;
constexpr Address later_pass_none = 0x80148718, later_pass_some = 0x80148720;

// These registers are shared by choose_pending_children and scan_children, so the scan takes its
// inputs from them rather than from parameters. Several names share one register: sub_step and
// index are both a0, pending and taken both v0.
constexpr Ref<Parent> self{s0};
constexpr Int sub_step{a0}, flag_byte{v1}, pending{v0}, taken{v0}, index{a0}, one{a1}, flags{v1};

/// Sets the pending bit of every child from `index` on that is enabled and not yet spawned.
Answer scan_children() {
    // The caller must set index and one and clear pending_child_mask beforehand, since the scan
    // only adds bits. It leaves the finished mask in pending.
    SECTION(0x8011990C) {
        do {
            JOIN(0x8011990C, 2);
            flags = child_spawn_flags;
            JOIN(0x80119914, 6);
            // Bits 0 to 2 of the flags mark enabled children and bits 4 to 6 those already
            // spawned. With flags 0x17, all three are enabled and child 0 is spawned, so the mask
            // becomes 6.
            if (flags >> (index & 31) & 1) {
                BLOCK(0x8011992C, 4);
                if (!(flags >> ((index + 4) & 31) & 1)) {
                    BLOCK(0x8011993C, 4);
                    self->pending_child_mask() |= u8(one << (index & 31));
                }
            }
            JOIN(0x8011994C, 4);
            ++index;
        } while (index < child_count);
        BLOCK(0x8011995C, 1);
        pending = self->pending_child_mask();
        return done();
    }
}

void set_main_actor_bytes_05_06() {
    main_actor->byte_05() = value_38;
    main_actor->byte_06() = 0;
}

// Sub-step 0 waits for the flag byte and sub-step 1 for its two conditions; a call that finds them
// unmet returns and tests again next time. Any other sub-step does nothing.
Answer choose_pending_children() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011982C, 0x80119834, 0x8011988C, 0x80119898, 0x801198B4, 0x801198EC, 0x801198F0, 0x80119948, 0x80119974,
           0x80119978, 0x801199D0, 0x80119A28, 0x80119A60, 0x80119A68, 0x80119A84, 0x80119A88);
    ROUTINE(0x80119828, 8) {
        frame.open();
        self = a0;
        sub_step = self->sub_step();
        v0 = 1;
        if (sub_step == sub_step_0) goto sub_step_0;
        BLOCK(0x80119848, 2);
        v0 = 255;
        if (sub_step == sub_step_1) goto sub_step_1;
        BLOCK(0x80119850, 2);
        goto done;

    sub_step_0:
        BLOCK(0x80119858, 4);
        flag_byte = self->flag_byte();
        v0 = scratchpad;
        if (flag_byte == set_up_flag_byte) {
            BLOCK(0x80119868, 3);
            CALL(resident_80042354(1, 1), 0x80119874, 4);
            CALL(resident_80040D68(self, table_80148680), 0x80119884, 6);
            self->signed_countdown() = 1;
            // Moving on here keeps the two set-up calls from being repeated. The heading is no
            // longer updated from then on.
            ++self->sub_step();
            goto done;
        }
        BLOCK(0x8011989C, 5);
        a1 = ref_position->x();  // x before z
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x801198B0, 2);
        // Refreshed on each call that still waits for the flag byte.
        self->heading() = v0;
        goto done;

    sub_step_1:
        BLOCK(0x801198B8, 4);
        if (self->byte_71() != value_255) goto done;
        BLOCK(0x801198C8, 4);
        if (!progress_800BF80E) goto done;
        BLOCK(0x801198D8, 5);
        v1 = area_number.address;
        // Zero means that no pass has been recorded yet. The first pass and later ones use
        // different addresses and modes.
        if (sequence_progress != 0) goto later_pass;
        BLOCK(0x801198EC, 6);
        // sub_step is 1 here, so this marks the first pass as made. It must come before index is
        // set, because index overwrites the same register.
        sequence_progress = sub_step;
        self->pending_child_mask() = 0;
        pending = child_spawn_flags;
        index = 0;
        // With no flags set the scan is skipped and pending is already 0, so the test after the
        // join works for both paths.
        if (pending) {
            BLOCK(0x80119904, 2);
            a2 = area_number.address;
            one = 1;
            RUN(0x8011990C, 0x8011995C, scan_children());
        }
        JOIN(0x80119960, 3);
        // Holds the mask after a scan. It can be 0 although flags were set: with 0x77 all three
        // children are enabled and already spawned, which leads to none_pending.
        if (pending) {
            BLOCK(0x8011996C, 9);
            set_main_actor_bytes_05_06();
            // Child 2 takes precedence over the others: a mask of 6 gives child_2_pending, while 3
            // gives spawning.
            if (self->pending_child_mask() & 4) {
                BLOCK(0x80119990, 3);
                CALL(resident_80040D68(self, first_pass_child_2), 0x8011999C, 2);
                // Set after the call, because v0 also carries a call's answer.
                taken = Mode::child_2_pending;
            } else {
                BLOCK(0x801199A4, 3);
                CALL(resident_80040D68(self, first_pass_some), 0x801199B0, 2);
                taken = Mode::spawning;
            }
        } else {
            BLOCK(0x801199B8, 4);
            CALL(resident_80040D68(self, first_pass_none), 0x801199C8, 2);
            taken = Mode::none_pending;
        }
        goto take;

    // Does the same scan again from a cleared mask, but has no separate case for child 2 and
    // leaves sequence_progress as it is.
    later_pass:
        BLOCK(0x801199D0, 5);
        self->pending_child_mask() = 0;
        pending = child_spawn_flags;
        index = 0;
        if (pending) {
            BLOCK(0x801199E4, 2);
            a2 = area_number.address;
            one = 1;
            RUN(0x801199EC, 0x80119A3C, scan_children());
        }
        JOIN(0x80119A40, 3);
        if (pending) {
            BLOCK(0x80119A4C, 8);
            set_main_actor_bytes_05_06();
            CALL(resident_80040D68(self, later_pass_some), 0x80119A6C, 2);
            taken = Mode::spawning_later;
            goto take;
        }
        BLOCK(0x80119A74, 3);
        CALL(resident_80040D68(self, later_pass_none), 0x80119A80, 1);
        taken = Mode::none_pending_later;

    take:
        JOIN(0x80119A84, 2);
        // Every path that settles on a mode meets here, and sub_step returns to 0 for the mode
        // that follows.
        self->mode() = taken;
        self->sub_step() = 0;
    done:
        JOIN(0x80119A8C, 4);
        return frame.ret();
    }
}

/// A leaf: a0 the actor, a1 the first child index to test, v1 the base whose byte +0x173 is child_spawn_flags. Answers
/// the mask.
Answer scan_for_pending_children() {
    constexpr Ref<Parent> actor{a0};
    constexpr Int index{a1}, one{a2}, base{a3}, bits{v1};

    STORES(0x8011ACBC);
    ROUTINE(0x8011AC80, 2) {
        // Copied because bits reuses v1, while the flags are read through the base again for each
        // child.
        base = v1;
        one = 1;
        do {
            JOIN(0x8011AC88, 6);
            bits = Cell<u8>{u32(base) + 0x173};
            if (bits >> (index & 31) & 1) {
                BLOCK(0x8011ACA0, 4);
                if (!(bits >> ((index + 4) & 31) & 1)) {
                    BLOCK(0x8011ACB0, 4);
                    actor->pending_child_mask() |= u8(one << (index & 31));
                }
            }
            JOIN(0x8011ACC0, 4);
            ++index;
        } while (index < 3);
        BLOCK(0x8011ACD0, 3);
        v0 = actor->pending_child_mask();
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_80119828, stage_d::three_child_parent::choose_pending_children());
BODY(stage_d, func_8011AC80, stage_d::three_child_parent::scan_for_pending_children());
