// The member groups of the multi-part actor: four consecutive parts that each run a sequence of their own, out by
// 0x400 from where they stand, a hold, and back. A member whose sequence ends flags its partner part, and the member
// that the actor designates moves the actor itself on.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

// Moves groups of four parts through an out, hold and back sequence, one step per call.
// group_driver picks one group or two from the mode word and calls group_step_body for each by its
// address. Progress is kept in the part records: part_state is the stage, target the end of the
// current leg, and timer both the hold count and the mark of the return leg. A member that ends
// can change its partner's part_state, and the designated member's end can also change the actor's
// state.
constexpr Routine group_step{0x80130D5C};
// The count runs over 2 and 3, so that 4 * group - 4 gives the first parts 4 and 8.
constexpr s32 g_start = 2, g_end = 4, group_size = 4;

/// Runs one or two groups, by the actor's mode word.
Answer group_driver() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MultiPartActor> self{s1};
    constexpr Int group{s0};

    ROUTINE(0x801316CC, 10) {
        frame.open();
        self = a0;
        v0 = self->mode() & Mode::groups_run;
        group = g_start;
        if (v0 == 0) goto back;
    next_group:
        BLOCK(0x801316F4, 1);
        v0 = self->mode();
        JOIN(0x801316F8, 7);
        v0 = v0 & Mode::two_groups;
        v1 = group_size * s32(group);
        a1 = s32(v1) - 4;
        if (v0 != 0) goto step;
        BLOCK(0x80131714, 1);
        // A single group starts one part lower, at 4 * 2 - 5 = 3, and covers parts 3 to 6; two
        // groups cover 4 to 7 and 8 to 11.
        a1 = s32(v1) - 5;
    step:
        JOIN(0x80131718, 4);
        CALL(group_step(self, s16(a1)), 0x80131728, 5);
        v0 = group + 1;  // so one group leaves 3 in v0, and the end of the loop 4 << 16
        // The mode word is read again after the step, so a change made during the step decides
        // whether a second pass follows.
        v1 = self->mode() & Mode::two_groups;
        group = v0;
        if (v1 == 0) goto back;
        BLOCK(0x8013173C, 6);
        v0 = s32(group) << 16;
        if (s16(group) < g_end) goto next_group;
    back:
        BLOCK(0x80131754, 5);
        return frame.ret();
    }
}

/// The state table: word n - 1 names the block that handles state n.
constexpr Table<u32> state_table{0x80109E1C};
// A leg takes 0x400 / 0x100 = 4 calls. With one call to set up and 5 to hold, a whole sequence
// takes 1 + 4 + 5 + 4 = 14 calls.
constexpr u16 step_size = 0x100, target_distance = 0x400, hold_calls = 5;
constexpr u8 even_start = 5;
constexpr s32 end_effect = 24;
constexpr u8 bit_0x01 = 0x01, bit_0x40 = 0x40, bit_0x80 = 0x80;
constexpr u8 value_0x40 = 0x40;  // written to +0x47 at the designated member's end

/// Steps each member of the group that starts at part `a1`.
Answer group_step_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MultiPartActor> self{s0};
    constexpr Int index{s2}, position{s3}, end_done{s1}, effect_flag{a3};
    constexpr Ref<PartRecord> part{v1}, reached{a0};
    constexpr Int partner{a0};

    ROUTINE(0x80130D5C, 11) {
        frame.open();
        self = a0;
        index = a1;
        effect_flag = 1;
        end_done = 0;
        position = 0;
    next_member:
        JOIN(0x80130D88, 11);
        v1 = u32(self->part_array()[s16(index)]->part_state()) - 1;
        // State 0 wraps to 0xFFFFFFFF and is skipped by the same unsigned test as states of 8 and
        // more, so a part with bit 0x40 or 0x80 set stands still.
        if (u32(v1) >= 7) goto on;
        BLOCK(0x80130DB4, 7);
        v0 = 0x80110000;
        JUMP(state_table[s32(v1)], v0)
        ALSO(0x80130DD0);
        ALSO(0x80130E5C);
        ALSO(0x80130F2C);
        ALSO(0x80130EA0);
        END_JUMP

        BLOCK(0x80130DD0, 9);
        self->part_array()[s16(index)]->step() = step_size;
        a0 = word(self) + 4 * s16(index);
        // The direction follows the position in the group, not the part number, so it is the same
        // whether the group starts at part 3 or 4.
        if (!(position & 1)) goto set_up_even;
        BLOCK(0x80130DF4, 11);
        part = self->part_array()[s16(index)];
        part->target() = u16(part->current_value()) + target_distance;
        v0 = part->part_state() + 1;
        goto set_state;
    set_up_even:
        BLOCK(0x80130E20, 8);
        // a0 is already advanced by 4 bytes for each index, so element 0 seen from there is this
        // member's own pointer.
        part = Ptr<MultiPartActor> { u32(a0) } -> part_array()[0];
        part->target() = u16(part->current_value()) - target_distance;
        v0 = even_start;
    set_state:
        JOIN(0x80130E40, 7);
        part->part_state() = v0;
        // Zero marks the outward leg for the test at target_reached.
        part->timer() = 0;
        goto on;

        BLOCK(0x80130E5C, 17);
        part = self->part_array()[s16(index)];
        part->current_value() = u16(part->current_value()) + u16(part->step());
        // True while the value is still short of the target; rise_test reads it from v0.
        v0 = s16(part->current_value()) < s16(part->target());
        goto rise_test;

        BLOCK(0x80130EA0, 12);
        part = self->part_array()[s16(index)];
        v0 = part->timer() - 1;
        part->timer() = v0;
        if (u16(v0) != 0) goto on;
        BLOCK(0x80130ED0, 3);
        if (!(position & 1)) goto target_up;
        BLOCK(0x80130EDC, 5);
        part = self->part_array()[s16(index)];
        // The value was set exactly to its target, so going 0x400 the other way leads back to the
        // start: 0x200 goes to 0x600 and returns to 0x200.
        part->target() = u16(part->current_value()) - target_distance;
        goto held;
    target_up:
        BLOCK(0x80130EF0, 5);
        part = self->part_array()[s16(index)];
        part->target() = u16(part->current_value()) + target_distance;
    held:
        JOIN(0x80130F04, 10);
        part = self->part_array()[s16(index)];
        // Nonzero marks the return leg, so reaching the next target ends the member instead of
        // starting another hold.
        part->timer() = 1;
        part->part_state() = part->part_state() + 1;
        goto on;

        BLOCK(0x80130F2C, 17);
        part = self->part_array()[s16(index)];
        part->current_value() = u16(part->current_value()) - u16(part->step());
        v0 = s16(part->target()) < s16(part->current_value());
        JOIN(0x80130F70, 3);
        reached = self->part_array()[s16(index)];
        v1 = reached->target();
        a1 = word(self) + 4 * s16(index);
        a2 = index;
        if (v0 != 0) goto on;
    target_reached:
        BLOCK(0x80130F7C, 7);
        // Setting the value to the target removes any overshoot. Both the rising and the falling
        // route must arrive with the target in v1 and the part in reached.
        reached->current_value() = v1;
        if (reached->timer() != 0) goto member_ends;
        BLOCK(0x80130F98, 6);
        reached->timer() = hold_calls;
        reached->part_state() = reached->part_state() + 1;
        goto on;
    member_ends:
        BLOCK(0x80130FB0, 2);
        reached->part_state() = 0;
        // partner shares a0 with reached, so the state has to be cleared before this load; the
        // record cannot be reached through a0 afterwards.
        partner = reached->partner();
        if (self->designated_part() != s16(index)) goto other_member_ends;

        // The designated member: the actor moves on, unless object_gate_byte is set.
        BLOCK(0x80130FB8, 3);
        if (end_done != 0) goto clear_end_done;
        BLOCK(0x80130FC4, 4);
        // A set gate skips only the actor's own changes; the designation, the selector word and
        // the partner are still updated.
        if (object_gate_byte != 0) goto clear_designated;
        BLOCK(0x80130FD4, 4);
        self->state() = 3;
        if (self->hold() == 0) goto clear_sub_state;
        BLOCK(0x80130FE4, 4);
        // Part 0 takes over the actor's sub_state, so this must come before sub_state is cleared.
        self->part_array()[0]->part_state() = self->sub_state();
    clear_sub_state:
        JOIN(0x80130FF4, 8);
        self->sub_state() = 0;
        self->byte_46() = 0;
        self->byte_47() = value_0x40;
        self->half_6C() = self->selector_word() & 3;
    clear_designated:
        JOIN(0x80131014, 22);
        self->designated_part() = 0;
        // The low two bits must be copied to +0x6C before this shift: 0x12 gives 2 there and then
        // becomes 0x120.
        self->selector_word() = u32(self->selector_word()) << 4;
        {
            const Ptr<PartRecord> partner_part = self->part_array()[s16(partner)];
            // A partner waiting at 0x40 becomes 1, the state that sets up a sequence.
            partner_part->part_state() = partner_part->part_state() | bit_0x01;
            partner_part->part_state() = partner_part->part_state() & ~bit_0x40;
        }
        if (self->effect_gate() == 0) goto designated_done;
        BLOCK(0x8013106C, 2);
        if (effect_flag == 0) goto designated_done;
        BLOCK(0x80131074, 3);
        CALL(resident_80074590(end_effect, 0, 20), 0x80131080, 1);
        // One effect at most is started per call for a group. The flag is written after the call
        // because a3 is not preserved across calls.
        effect_flag = 0;
    designated_done:
        JOIN(0x80131084, 2);
        // The next member to end in this same call only clears end_done again and leaves its
        // partner unchanged.
        end_done = 1;
        goto on;

    other_member_ends:
        BLOCK(0x8013108C, 2);
        if (end_done != 0) goto clear_end_done;
        BLOCK(0x80131094, 12);
        {
            const Ptr<PartRecord> partner_part = self->part_array()[s16(partner)];
            // Dropping the bit lets a waiting state run: 0x81 becomes 1.
            partner_part->part_state() = partner_part->part_state() & ~bit_0x80;
        }
        if (self->effect_gate() == 0) goto on;
        BLOCK(0x801310C4, 2);
        if (effect_flag == 0) goto on;
        BLOCK(0x801310CC, 3);
        CALL(resident_80074590(end_effect, 3, -4), 0x801310D8, 2);
        effect_flag = 0;
        goto on;

    rise_test:
        BLOCK(0x801310E0, 2);
        if (v0 != 0) goto on;
        BLOCK(0x801310E8, 5);
        reached = self->part_array()[s16(index)];
        v1 = reached->target();
        a1 = word(self) + 4 * s16(index);
        a2 = index;
        goto target_reached;

    clear_end_done:
        BLOCK(0x801310FC, 1);
        end_done = 0;
    on:
        JOIN(0x80131100, 6);
        position = position + 1;
        index = index + 1;
        if (s16(position) < group_size) goto next_member;
        BLOCK(0x80131118, 7);
        v0 = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_801316CC, stage_d::multi_part_actor::group_driver());
BODY(stage_d, func_80130D5C, stage_d::multi_part_actor::group_step_body());
