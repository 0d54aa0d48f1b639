// What the actors that are attached to an anchor record share: their record, the anchor's, the flag conditions
// and the placement about a centre.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/side_masks.h"

namespace stage_d::attached {

/// The record that an attached actor holds on to.
struct Anchor : Actor {
    FIELD(u8, mode, 0x0C)       // 4: its kind picks the state machine or the hold; 5: the actor follows it
    FIELD(u8, hold_mark, 0x29)  // which hold serves it: 1 or 2, 0 once released
    FIELD(u16, half_60, 0x60)
    FIELD(s16, half_length, 0x80)  // of a turning segment
};

/// Values of Anchor::mode and Anchor::kind.
enum AnchorMode : u8 { machine_mode = 4, follow_mode = 5 };
enum AnchorKind : u8 {
    second_machine_kind = 0,
    first_machine_kind = 1,
    follow_kind = 2,
    swing_kind = 5,
    hold_kind = 8
};

/// The main actor's extended record, as an attached actor uses it: it holds on to the anchor that `anchor_link` names.
using AttachedActor = MainActor;

/// Values of `attachment_sub_state` in both attachment state machines.
enum Attachment : u8 {
    sub_state_0,
    sub_state_1,
    starting,
    sub_state_3,
    sub_state_4,
    sub_state_5,
    sub_state_6,
    attachment_sub_states,
};

inline constexpr int attachment_state = 41, state_variant = 4, wait_frames = 90, resumed_count = 8;
inline constexpr int exit_from_count = 6, progress_flag_count = 151, progress_flag_value = 72;
inline constexpr int value_at_release = 8;
/// Bit 2 of +0x00, which the sub-state-0 exit sets; it has no other known role.
inline constexpr u8 exit_flag_bit = 0x04;

/// 90, 120, 150 or 180 frames, from a random value.
inline s32 random_wait(u32 value) { return 30 * ((value & 3) + 3); }

/// Starts the full wait and goes on to the next sub-state: the sub-state is read before the wait is stored.
inline void wait_and_go_on(Ptr<AttachedActor> self) {
    const u8 sub_state = self->attachment_sub_state();
    self->step_timer() = wait_frames;
    self->attachment_sub_state() = sub_state + 1;
}

/// The writes of the sub-state-0 exit: +0x00 is read, +0x07, +0x154 and +0x42 are cleared, and the byte read goes
/// back to +0x00 with exit_flag_bit set.
inline void sub_state_0_exit_writes(Ptr<AttachedActor> self) {
    const u8 byte = self->flags();
    self->attachment_sub_state() = sub_state_0;
    self->half_154() = 0;
    self->counter() = 0;
    self->flags() = byte | exit_flag_bit;
}

/// Ends the attachment through its first sub-state, with the object state given.
inline Call exit_through_sub_state_0(Ptr<AttachedActor> self, s32 object_state) {
    sub_state_0_exit_writes(self);
    return resident_object_change_state(self, object_state, 0);
}

/// Tests the first mask (0x1F80016C) with the side +0x147 at `side_a`, then the second (0x1F80016E) with it at
/// `side_b`: the same-side condition for sides 0 and 1, the other-side condition for 1 and 0. Its first test is a block
/// of its own: RUN(first, first + 0x3C, ...), then `passed()`.
inline Answer side_condition(Ref<AttachedActor> self, u8 side_a, u8 side_b) {
    SECTION(0x00) {
        IF (AT(0x00, 6, any_bit_set(flag_halfword, first_mask_halfword)), AND(0x18, 3, self->side() == side_a),
            OR(0x24, 6, any_bit_set(flag_halfword, second_mask_halfword)), AND(0x3C, 3, self->side() == side_b))
            return done(true);
        return done(false);
    }
}
inline Answer same_side_condition(Ref<AttachedActor> self) { return side_condition(self, 0, 1); }
inline Answer other_side_condition(Ref<AttachedActor> self) { return side_condition(self, 1, 0); }

/// Puts the actor at its distance +0x152 from the placement centre, half a turn from its heading, and then its y at
/// the centre's plus its height +0x156. The cosine returns at `first`: RUN(first, first + 0x28, ...).
template <class Centre>
Answer place_about(Ref<AttachedActor> self, Ref<Centre> centre, Var<s16> angle, int count) {
    SECTION(0x00) {
        angle = self->heading() + half_turn;
        CALL(resident_cos(angle), 0x00, 10);
        self->x() = u16(centre->x()) + (mul(self->placement_distance(), v0) >> 12);
        CALL(resident_sin(angle), 0x28, count);
        self->z() = u16(centre->z()) - (mul(self->placement_distance(), v0) >> 12);
        self->y() = u16(centre->y()) + u16(self->placement_height());
        return done();
    }
}

}  // namespace stage_d::attached
