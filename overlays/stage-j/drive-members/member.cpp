// A drive member's life: its set-up takes a linked record and the set-up entry of its type and role, and every active
// frame it wobbles when its wobble trigger is raised, runs its switch and places itself from its reference record.
#include "game/compare_tree.h"
#include "game/stage-j/drive.h"
#include "game/stage_objects.h"

namespace stage_j::drive_member {
namespace {

/// Eleven halves for each role, one list per member type.
struct SetUpEntry : Record {
    // Eleven halves of two bytes. The size must agree with entry_offset, which does the stepping
    // through a list.
    static constexpr u32 size = 22;
    // This view shares its bytes with the offset fields that start at +0, and adds nothing to the
    // size.
    NESTED(ShortVector, offset, 0)
    FIELD(u16, offset_x, 0)
    FIELD(u16, offset_y, 2)
    FIELD(u16, offset_z, 4)
    FIELD(u16, x_angle, 6)
    FIELD(u16, heading, 8)
    FIELD(u16, z_angle, 10)
    FIELD(u16, extent, 12)
    FIELD(u16, offset_base_80, 14)
    FIELD(u16, offset_base_82, 16)
    FIELD(u16, copied_to_84, 18)
    FIELD(u16, copied_to_86, 20)
};

// The member type picks a list here, and the role then picks the entry within that list.
constexpr Table<Ptr<SetUpEntry>> drive_entry_table{0x8011ECFC};
/// The compiled code steps to an entry as ((role * 3) * 4 - role) * 2.
constexpr u32 entry_offset(u32 role) { return ((role * 3) * 4 - role) * 2; }
// Role 1 must land one entry in. Role 2 lands at (6 * 4 - 2) * 2 = 44, two entries in.
static_assert(entry_offset(1) == SetUpEntry::size);

/// Byte +0 at set-up: 1, and 2 for the column role.
constexpr u8 byte_0_set_up = 1, byte_0_column = 2;
constexpr u8 byte_9_value = 1, byte_0B_value = 2;
constexpr u16 texture_page = 9, palette = 0x39F3;
constexpr u16 texture_pairs[] = {0x64A0, 0x64AF, 0x74A0, 0x74AF};
constexpr s16 strip_width = 0x50;
constexpr u16 roles_0_and_1_half_02 = 320;
constexpr s16 initial_drive_step = 0x200;

/// A wobble's amplitude is 8 for each 320 of the extent, at least 8 and at most 32, and fades by 8 at every wrap of
/// its phase.
constexpr u32 wobble_multiplier = 0xCCCCCCCD;  // with a shift of 8: a division by 320
// The bounds are in steps of wobble_step, which gives amplitudes from 8 to 32.
constexpr u32 fewest_wobble_steps = 1, most_wobble_steps = 4;
// The phase runs over 4096 values, so it wraps about every 8.5 frames. The largest amplitude, 32,
// has faded to 0 at the fourth wrap, on the 35th advance.
constexpr s32 wobble_step = 8, phase_step = 480;
constexpr s32 wobble_call_a0 = 0x8D;

constexpr u32 transform_block = 0x98;
constexpr Routine set_up_routine{0x80115418};

/// The placement: the angle that the view takes away, then the resident program places the member from its
/// reference. The role test runs in the caller's block: RUN(first, first + 0x90, ...). Its last call returns to
/// first + 0x98.
Answer place_member(Ref<DriveMember> self, Ref<Actor> reference) {
    SECTION(0) {
        // The column role takes its x angle from the view, the other roles take their heading from
        // their reference and the view. Both arms must set reference, which the shared steps below
        // use.
        if (self->drive_role() != column_role) goto from_parent;
        BLOCK(0x00, 6);
        // The spawner links the column member's parent to another member, so the end it is placed
        // from comes from group_member_3C, the partner end.
        reference = self->group_member_3C();
        self->x_angle() = s16(-view_angle_x);
        goto place;
    from_parent:
        BLOCK(0x18, 8);
        reference = self->parent();
        {
            const s32 heading = u16(reference->heading());
            // Both angles are taken away and the result is cut to 16 bits: a heading of 0x400 with
            // a view angle of 0x200 gives -0x600.
            self->heading() = s16(-heading - u16(view_angle_y));
        }
    place:
        JOIN(0x38, 3);
        CALL(resident_80085480(word(self->angle_triple()), word(self->transform())), 0x44, 4);
        CALL(resident_80051D20(reference, word(self->placement_offset()), word(self->placement_result())), 0x54, 15);
        self->x() = self->placement_result()->x();
        self->y() = self->placement_result()->y();
        self->z() = self->placement_result()->z();
        // The translation is copied from the position just stored, so the member's place and its
        // transform agree before the transform is handed on with the reference's block.
        self->transform_x() = self->x();
        self->transform_y() = self->y();
        self->transform_z() = self->z();
        CALL(resident_80084360(word(reference) + transform_block, word(self->transform())), 0x90, 2);
        return leave_to_callee(resident_80051300(self), 0x98);
    }
}

// These stores need neither the link nor the entry. The last one moves the member on to its active
// state while the rest of the set-up is still to run.
void write_fixed_values(Ref<DriveMember> self) {
    self->byte_09() = byte_9_value;
    self->kind_active_byte() = byte_0_set_up;
    self->byte_0B() = byte_0B_value;
    self->texture_page() = texture_page;
    self->palette() = palette;
    for (int k = 0; k < 4; ++k) self->texture_pair(k) = texture_pairs[k];
    self->strip_width() = strip_width;
    self->trigger() = 0;
    self->wobble_trigger() = 0;
    self->drive_command() = drive_idle;
    self->half_6E() = 0;
    self->wobble_phase() = 0;
    self->wobble_amplitude() = 0;
    self->jolt_timer() = 0;
    self->main_state() = u8(self->main_state() + 1);
}

/// Each store reads the link anew from the member.
void clear_link(Ref<DriveMember> self) {
    // The link must already be stored in the member. half_02 and extent are left out here: set_up
    // and copy_entry fill them.
    self->link()->half_06() = -1;
    self->link()->half_00() = 0;
    self->link()->half_04() = 0;
    self->link()->half_08() = 0;
    self->link()->half_0A() = 0;
    self->link()->half_0C() = 0;
    self->link()->word_40() = 0;
}

// Needs the link as well, since the extent goes there. Of the angles copied, place_member replaces
// x_angle for the column role and heading for the others before the set-up frame is over.
void copy_entry(Ref<DriveMember> self, Ref<SetUpEntry> entry) {
    self->placement_offset()->x() = s16(entry->offset_x());
    self->placement_offset()->y() = s16(entry->offset_y());
    self->placement_offset()->z() = s16(entry->offset_z());
    self->x_angle() = s16(entry->x_angle());
    self->heading() = s16(entry->heading());
    self->z_angle() = s16(entry->z_angle());
    self->link()->extent() = entry->extent();
    self->offset_base_80() = entry->offset_base_80();
    self->offset_base_82() = entry->offset_base_82();
    self->half_84() = entry->copied_to_84();
    self->half_86() = entry->copied_to_86();
}

// The order matters: fixed values, entry address, link, entry copy, the values derived from the
// extent, and the placement last, since it uses the offset and angles that the copy brings.
Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<DriveMember> self{s1};
    constexpr Ref<SetUpEntry> entry{s0};
    // Shares s0 with entry, so place_member may load it only when copy_entry has finished with the
    // entry.
    constexpr Ref<Actor> reference{s0};
    constexpr Int role{v1};

    ROUTINE(0x80115418, 12) {
        frame.open();
        self = a0;
        self->byte_08() = 1;
        // With an empty stack nothing but byte_08 and the state is written here, and the member's
        // next frame takes the ending branch.
        if (object_stack_count > 0) goto go_ahead;
        BLOCK(0x80115448, 2);
        self->main_state() = Life::ending;
        goto leave;

    go_ahead:
        BLOCK(0x80115450, 43);
        write_fixed_values(self);
        {
            const Ptr<SetUpEntry> list = drive_entry_table[self->member_type()];
            const u32 r = self->drive_role();
            // The address stays in s0 across the following call, which by the calling convention
            // keeps that register.
            entry = word(list) + entry_offset(r);
        }
        CALL(resident_8007AAE8(), 0x801154FC, 57);
        self->link() = v0;
        clear_link(self);
        copy_entry(self, entry);
        role = self->drive_role();
        if (role != column_role) goto roles_0_and_1;
        BLOCK(0x801155E0, 8);
        // The column's value follows its length: an extent of 640 gives 320, the fixed value of
        // the other two roles.
        self->link()->half_02() = u16(self->link()->extent()) >> 1;
        self->kind_active_byte() = byte_0_column;
        goto link_common;
    roles_0_and_1:
        BLOCK(0x80115600, 3);
        self->link()->half_02() = roles_0_and_1_half_02;
    link_common:
        JOIN(0x8011560C, 18);
        self->drive_speed() = 0;
        self->drive_step() = initial_drive_step;
        self->link()->scroll_base() = self->link()->extent();
        self->link()->scroll_offset() = 0;
        // Read back after both arms have met, so the base matches whichever value the role was
        // given.
        self->jolt_base() = self->link()->half_02();
        // Placing the member here gives it a position in its set-up frame, before any active frame
        // has run.
        RUN(0x80115654, 0x801156E4, place_member(self, reference));
    leave:
        BLOCK(0x801156EC, 5);
        return frame.ret();
    }
}

// Dispatches on main_state, and a state without an arm does nothing. In an active frame the order
// is wobble, switch, placement, and last the clearing of the trigger.
Answer drive_member_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<DriveMember> self{s0};
    constexpr Ref<Actor> reference{s1};
    constexpr Int main_state{v1}, steps{v1}, phase{v0}, amplitude{v0};

    ROUTINE(0x80115DF0, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80115E14, 0x80115E40, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80115E48, 2);
            CALL(set_up_routine(self), 0x80115E50, 2);
            goto leave;
        }
        WHEN(Life::active) {
            BLOCK(0x80115E58, 4);
            // The column role skips the wobble altogether, its phase and amplitude included.
            if (self->drive_role() == column_role) goto drive;
            BLOCK(0x80115E68, 4);
            if (self->wobble_trigger() == 0) goto advance_wobble;
            BLOCK(0x80115E78, 9);
            // The high word shifted by 8 more is the extent divided by 320, rounded down: 1000
            // gives 3 steps and an amplitude of 24, 100 gives 0 and is raised to 1, 5000 gives 15
            // and is cut to 4.
            a3 = mul_unsigned_high(self->link()->extent(), wobble_multiplier);
            steps = (u32(a3) >> 8) & 0xFFFF;
            if (steps != 0) goto at_most_four;
            BLOCK(0x80115E9C, 1);
            steps = fewest_wobble_steps;
        at_most_four:
            JOIN(0x80115EA0, 3);
            if (u32(steps) < most_wobble_steps + 1) goto start;
            BLOCK(0x80115EAC, 1);
            steps = most_wobble_steps;
        start:
            JOIN(0x80115EB0, 9);
            // A new trigger restarts a running wobble: the phase goes back to 0 and the amplitude
            // is replaced, not added to. The phase does not advance in this frame.
            self->wobble_phase() = 0;
            self->wobble_amplitude() = s16(steps * wobble_step);
            CALL(resident_80074590(wobble_call_a0, 0, 0), 0x80115ED4, 2);
            goto drive;
        advance_wobble:
            BLOCK(0x80115EDC, 8);
            phase = (u16(self->wobble_phase()) + phase_step) & 0xFFF;
            self->wobble_phase() = s16(phase);
            // After the mask, a phase below the step can only come from a wrap: 3840 + 480 is
            // 4320, which leaves 224. Without a wrap the sum is at least 480.
            if (u32(phase) >= u32(phase_step)) goto drive;
            // The amplitude is read once: the fade takes away from what the test read.
            BLOCK(0x80115EFC, 3);
            amplitude = self->wobble_amplitude();
            // Amplitudes are multiples of 8, so the fade meets 0 exactly, and this test keeps it
            // from going below.
            if (amplitude == 0) goto drive;
            BLOCK(0x80115F08, 2);
            self->wobble_amplitude() = s16(amplitude - wobble_step);
        drive:
            JOIN(0x80115F10, 2);
            CALL(member_switch(self), 0x80115F18, 4);
            RUN(0x80115F28, 0x80115FB8, place_member(self, reference));
            BLOCK(0x80115FC0, 4);
            self->byte_01() = 1;
            CALL(resident_80077EBC(self), 0x80115FD0, 2);
            // Cleared for every role at the end of the frame, so one raising starts one wobble. A
            // trigger raised after the test above, but before this line, is lost unread.
            self->wobble_trigger() = 0;
            goto leave;
        }
        WHEN(Life::ending) {
            BLOCK(0x80115FD8, 2);
            CALL(resident_8007A624(self), 0x80115FE0);
        }
    leave:
        BLOCK(0x80115FE0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_member

BODY(stage_j, func_80115DF0, stage_j::drive_member::drive_member_behaviour());
BODY(stage_j, func_80115418, stage_j::drive_member::set_up());
