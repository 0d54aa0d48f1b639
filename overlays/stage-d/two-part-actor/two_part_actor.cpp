// An actor built from two part records, whose angles ease toward targets that its contact byte chooses: fixed ones,
// or, for contact 1, ones that follow the value d that resident_800781E0 gives for ref_position and its part 0.
#include "game/game.h"

namespace stage_d::two_part_actor {
namespace {

/// One of the two parts. Its angle_0C is the angle that the actor eases.
struct EasedPart : Part {
    FIELD(u32, word_08, 0x08)
    FIELD(u32, word_0C, 0x0C)
};

/// The actor's link words, as a register walks them: the word at +0xC0 of this view is the link of the part at hand.
struct PartLink : Record {
    // The offset is that of the actor's first link. A view moved on by 4 bytes therefore reads the
    // second link at +0xC4 through this same field.
    FIELD(Ptr<EasedPart>, part, 0xC0)
};

struct TwoPartActor : Actor {
    FIELD(Ptr<EasedPart>, part_0, 0xC0)
    FIELD(Ptr<EasedPart>, part_1, 0xC4)
};

/// Values of the contact byte +0x29.
enum Contact : u8 { contact_0, from_d, contact_2 };

constexpr u8 part_count = 2;
constexpr u8 value_08_09 = 2;  // written to +0x08 in state 0 and to +0x09 by the set-up
constexpr s32 part_set_up_a1 = 12, least_stack = 2;
constexpr s16 part_1_half_00 = -140;
constexpr s32 d_low = 60, d_high = 140;  // of d: below d_low both targets are 0
constexpr s16 fixed_target = -70;
constexpr s32 part_0_step = 5, part_1_step = 10;
constexpr u8 calls_mode_limit = 22;  // the main actor's mode byte from which on the closing resident calls are not made

// Sets the running state before the parts exist. That holds because the same call goes on to make
// both parts, and the easing that reads them starts on the next call.
void set_up_actor(Ptr<TwoPartActor> self) {
    self->half_82() = 140;
    self->half_80() = 140;
    self->half_84() = 10;
    self->byte_09() = value_08_09;
    self->main_state() = Life::running;
    self->kind_active_byte() = 1;
    self->byte_0D() = 0;
    self->byte_0B() = 0;
    self->half_86() = 70;
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoPartActor> self{s2};
    constexpr Ref<PartLink> link{s0};
    constexpr Ref<EasedPart> made{v0};
    constexpr Int state{a0}, index{s1}, contact_byte{v1}, d{v1}, current{v0}, target{a2}, next{v1}, overshoot{v0};
    constexpr Int part_0_target{a1}, part_1_target{a3};

    ROUTINE(0x80133D6C, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x80133D94, 2);
        // State 2 and values of 4 or more do nothing; state 3 makes the closing resident call.
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x80133D9C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80133DA4, 2);
        goto out;
    later_states:
        BLOCK(0x80133DAC, 3);
        if (state == Life::state_2) goto out;
        BLOCK(0x80133DB8, 2);
        if (state == Life::state_3) goto state_3;
        BLOCK(0x80133DC0, 2);
        goto out;

    set_up:
        BLOCK(0x80133DC8, 7);
        self->byte_08() = value_08_09;
        // The count must be at least 2, the number of parts, before anything is made. With 0 or 1
        // the actor goes to state 3 with no part linked, and its next call reaches
        // resident_8007A624.
        if (object_stack_count >= least_stack) goto make_parts;
        BLOCK(0x80133DE4, 2);
        self->main_state() = Life::state_3;
        goto out;
    make_parts:
        BLOCK(0x80133DEC, 14);
        set_up_actor(self);
        index = 0;
        link = self;
        do {
            JOIN(0x80133E24, 2);
            CALL(resident_8007AAE8(), 0x80133E2C, 4);
            link->part() = v0;
            // made is the register v0, which still holds the new part's address. The field gets -1
            // for part 0 and 0 for part 1, one less than the part's own index.
            made->half_06() = index - 1;
            if (index != 0) goto write_part_1_half_00;
            BLOCK(0x80133E3C, 3);
            link->part()->half_00() = 0;
            goto rest_of_part;
        write_part_1_half_00:
            BLOCK(0x80133E48, 3);
            link->part()->half_00() = part_1_half_00;
        rest_of_part:
            JOIN(0x80133E54, 15);
            link->part()->half_02() = 0;
            link->part()->half_04() = 0;
            link->part()->word_08() = 0;
            link->part()->word_0C() = 0;
            CALL(resident_80051B04(link->part(), part_set_up_a1, index), 0x80133E90, 3);
            index = index + 1;
            // Moves the view to the next link word, in step with index; the loop ends after two
            // rounds.
            link = link + 4;
        } while (s32(index) < part_count);
        BLOCK(0x80133E9C, 2);
        goto out;

    run:
        BLOCK(0x80133EA4, 4);
        contact_byte = self->contact();
        if (contact_byte == from_d) goto targets_from_d;
        BLOCK(0x80133EB4, 2);
        if (s32(contact_byte) < 2) goto zero_targets;
        BLOCK(0x80133EBC, 3);
        // Loaded ahead of the test: contact 2 keeps -70 for both parts, while 3 or more goes to
        // zero_targets, where it is replaced by 0. Contact 0 has gone there already.
        part_0_target = fixed_target;
        if (contact_byte != contact_2) goto zero_targets;
        BLOCK(0x80133EC8, 2);
        goto same_targets;
    targets_from_d:
        BLOCK(0x80133ED0, 10);
        {
            // The reference x is read once: it is also what resident_800781E0 finds in a2.
            const Ptr<EasedPart> part = self->part_0();
            a2 = ref_position->x();
            v0 = ref_position->z();
            // The differences run from part 0 to the reference position, on x and z; y plays no
            // part in d.
            a0 = s32(a2) - part->world_x();
            a1 = s32(v0) - part->world_z();
        }
        CALL(resident_800781E0(a0, a1), 0x80133EF8, 4);
        d = v0;
        // Below 60 both targets are 0. At 60 the target of part 0 becomes -30 at once, and the
        // steps below spread that jump over several calls.
        if (s32(d) < d_low) goto zero_targets;
        BLOCK(0x80133F08, 3);
        part_1_target = 0;
        if (s32(d) >= d_high) goto d_from_140;
        BLOCK(0x80133F14, 3);
        // Half of d, negated. The shift is unsigned, so the sign comes back when the target is cut
        // to 16 bits: for d = 100, -100 shifts to 0x7FFFFFCE, whose low half 0xFFCE is -50. At d =
        // 139 this gives -70, which meets the fixed target used from 140 on.
        part_0_target = u32(0 - d) >> 1;
        goto ease_part_0;
    d_from_140:
        BLOCK(0x80133F20, 5);
        part_0_target = fixed_target;
        // Part 1 starts to turn where part 0 has reached its limit: d = 140 gives 0, and d = 200
        // gives -60 halved, -30. Unlike the target of part 0, this one goes on falling as d grows.
        part_1_target = u32(d_high - d) >> 1;
        goto ease_part_0;
    zero_targets:
        BLOCK(0x80133F34, 1);
        part_0_target = 0;
    same_targets:
        JOIN(0x80133F38, 1);
        part_1_target = part_0_target;

    ease_part_0:
        JOIN(0x80133F3C, 7);
        current = self->part_0()->angle_0C();
        target = s16(part_0_target);
        // A part already at its target is not written, and control goes on to part 1.
        if (s32(current) == s32(target)) goto ease_part_1;
        BLOCK(0x80133F58, 3);
        next = current + part_0_step;
        if (s32(current) >= s32(target)) goto part_0_down;
        BLOCK(0x80133F64, 5);
        // Tells whether the step went past the target. Going down from -48 to -50, next is -53,
        // which lies beyond, so the target itself is stored; from 0, next is -5 and is kept.
        overshoot = s32(target) < s32(s16(next));
        goto part_0_overshoot;
    part_0_down:
        BLOCK(0x80133F78, 5);
        next = current - part_0_step;
        overshoot = s32(s16(next)) < s32(target);
    part_0_overshoot:
        JOIN(0x80133F8C, 2);
        if (overshoot == 0) goto store_part_0;
        BLOCK(0x80133F94, 1);
        next = part_0_target;
    store_part_0:
        JOIN(0x80133F98, 3);
        self->part_0()->angle_0C() = next;

    // The same easing with steps of 10 instead of 5, so from 0 to -70 part 1 needs 7 calls and
    // part 0 needs 14. It relies on a3 still holding the target, which nothing in part 0's easing
    // writes.
    ease_part_1:
        JOIN(0x80133FA4, 7);
        current = self->part_1()->angle_0C();
        target = s16(part_1_target);
        if (s32(current) == s32(target)) goto gates;
        BLOCK(0x80133FC0, 3);
        next = current + part_1_step;
        if (s32(current) >= s32(target)) goto part_1_down;
        BLOCK(0x80133FCC, 5);
        overshoot = s32(target) < s32(s16(next));
        goto part_1_overshoot;
    part_1_down:
        BLOCK(0x80133FE0, 5);
        next = current - part_1_step;
        overshoot = s32(s16(next)) < s32(target);
    part_1_overshoot:
        JOIN(0x80133FF4, 2);
        if (overshoot == 0) goto store_part_1;
        BLOCK(0x80133FFC, 1);
        next = part_1_target;
    store_part_1:
        JOIN(0x80134000, 3);
        self->part_1()->angle_0C() = next;

    gates:
        JOIN(0x8013400C, 6);
        // The angles have been eased by now, so a mode byte of 22 or more holds back the two
        // resident calls but not the movement.
        if (main_actor->mode_byte_2A() >= calls_mode_limit) goto out;
        BLOCK(0x80134024, 2);
        CALL(resident_8007778C(self), 0x8013402C, 2);
        // An answer of 0 from resident_8007778C leaves out resident_800517F8 for this call.
        if (v0 == 0) goto out;
        BLOCK(0x80134034, 2);
        CALL(resident_800517F8(self), 0x8013403C, 2);
        goto out;

    state_3:
        BLOCK(0x80134044, 2);
        CALL(resident_8007A624(self), 0x8013404C);
    out:
        BLOCK(0x8013404C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::two_part_actor

BODY(stage_d, func_80133D6C, stage_d::two_part_actor::behave());
