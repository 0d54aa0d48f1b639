// An attached actor that rides its anchor: the bits of flag_halfword change its object state and pick its speed
// entry, a step moves it, and a release ends the ride. One of the two rides runs the overlay's own turning-segment
// step.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/attached-actors/attached.h"

namespace stage_d::attached {
namespace {

// Turns flag_halfword into a speed entry on each riding pass, hands it to a step, and asks
// resident_80055824 about a release only when that step answers nonzero. ride_segment reaches
// step_on_segment through its address 0x8010B07C, while ride_anchor leaves the step to
// resident_8006271C. step_on_segment can also detach the actor by itself; it then answers 0 and
// its caller skips the release. Both ways off clear attach_state and anchor_link, but only
// release_from_anchor writes the state bytes directly.
enum SpeedEntry { bit_10_entry, bit_40_entry, neither_entry, entries_per_half = 3 };

constexpr int state_65 = 65, state_67 = 67, state_64 = 64, release_state = 20;
constexpr int release_a0 = 29, paced_a0 = 151, paced_a2 = -30;
constexpr int segment_end_margin = 100, detach_lift = 16;
constexpr u8 released_state_byte = 4, released_sub_state = 2;

constexpr Frame ride_frame{32, 16, s0, s1, ra};

/// The release: takes the actor off its anchor; the call of resident_80074590, resident_80055E28 and the object
/// state follow.
void release_from_anchor(Ptr<AttachedActor> self, bool stops) {
    self->state() = released_state_byte;
    self->sub_state() = released_sub_state;
    // ride_segment passes true and leaves with speed 0; ride_anchor passes false, so the speed is
    // left as its last step set it.
    if (stops) self->speed() = 0;
    self->attach_state() = 0;
    self->anchor_link() = nullptr;
    self->state_byte_07() = 0;
    self->half_58() = 0;
    self->half_40() = value_at_release;
}

// The low bit of byte_14A plus 2, so the result is 2 or 3: 4 gives 2, 5 gives 3.
void set_byte_149(Ptr<AttachedActor> self) { self->byte_149() = (self->byte_14A() & 1) + 2; }

/// The ride whose step is the overlay's own turning-segment step.
Answer ride_segment() {
    constexpr Ref<AttachedActor> self{s0};
    constexpr Int entry{s1};
    constexpr Var<u16> in{v1};  // read once for both tests

    ROUTINE(0x8010C780, 8) {
        ride_frame.open();
        self = a0;
        in = flag_halfword;
        // This bit is tested first, so it wins when both are set. The object state waits in a1
        // until the shared call below, so no other call may come in between.
        if (in & flag_bit_10) {
            BLOCK(0x8010C7A0, 4);
            entry = bit_10_entry;
            a1 = state_65;
        } else {
            BLOCK(0x8010C7B0, 3);
            entry = neither_entry;
            // With neither bit the object state is left alone and resident_80076D68 is not called,
            // but the step still runs, with entry 2.
            if (!(in & flag_bit_40)) goto step;
            entry = bit_40_entry;
            a1 = state_67;
        }
        JOIN(0x8010C7BC, 4);
        CALL(resident_object_change_state(self, a1, 0), 0x8010C7CC, 2);
        CALL(resident_80076D68(self), 0x8010C7D4);
    step:
        BLOCK(0x8010C7D4, 6);
        CALL(Routine{0x8010B07C}(self, entry), 0x8010C7EC, 2);
        // A 0 means that the step has already detached the actor, so there is nothing left to
        // release.
        if (v0) {
            BLOCK(0x8010C7F4, 2);
            CALL(resident_80055824(), 0x8010C7FC, 2);
            if (v0) {
                BLOCK(0x8010C804, 13);
                release_from_anchor(self, true);
                CALL(resident_80074590(release_a0, 0, 0), 0x8010C83C, 3);
                CALL(resident_80055E28(self, 0), 0x8010C848, 8);
                set_byte_149(self);
                CALL(resident_object_change_state(self, release_state, 0), 0x8010C868);
            }
        }
        BLOCK(0x8010C868, 5);
        return ride_frame.ret();
    }
}

/// On an anchor whose step the resident program takes; it sets itself up on its first pass.
Answer ride_anchor() {
    constexpr Ref<AttachedActor> self{s0};
    constexpr Int entry{s1};
    constexpr Var<u8> entry_sub_state{v1};  // read once for both tests
    constexpr Var<u16> in{v1};              // read once for both tests
    enum Setup : u8 { setting_up, riding };

    ROUTINE(0x8010AECC, 7) {
        ride_frame.open();
        self = a0;
        entry_sub_state = self->sub_state();
        // Sub-state 0 sets up and 1 rides; with any other value the pass ends without a step.
        if (entry_sub_state != setting_up) {
            BLOCK(0x8010AEE8, 4);
            if (entry_sub_state != riding) goto finish;
            goto read_flag_bits;
        }
        BLOCK(0x8010AEF8, 4);
        CALL(resident_80054198(self), 0x8010AF08, 4);
        CALL(resident_object_change_state(self, state_64, 0), 0x8010AF18, 5);
        self->state_byte_07() = 0;
        // Moves sub-state 0 to 1, so later passes skip the set-up; this pass goes straight on into
        // the ride.
        ++self->sub_state();
    read_flag_bits:
        JOIN(0x8010AF2C, 5);
        in = flag_halfword;
        if (in & flag_bit_10) {
            BLOCK(0x8010AF40, 9);
            entry = bit_10_entry;
            // Called only when the low two bits of pacing_counter are 0: at 8 and 12, but not at
            // 9, 10 or 11.
            if (!(pacing_counter & 3)) CALL(resident_80074590(paced_a0, 0, paced_a2), 0x8010AF64, 2);
            a1 = state_65;
            goto object_state;
        }
        BLOCK(0x8010AF6C, 4);
        if (in & flag_bit_40) {
            BLOCK(0x8010AF7C, 10);
            entry = bit_40_entry;
            if (!(pacing_counter & 3)) CALL(resident_80074590(paced_a0, 0, paced_a2), 0x8010AFA4, 1);
            a1 = state_67;
        object_state:
            JOIN(0x8010AFA8, 4);
            CALL(resident_object_change_state(self, a1, 0), 0x8010AFB8, 2);
            CALL(resident_80076D68(self), 0x8010AFC0, 2);
        } else {
            BLOCK(0x8010AFC8, 2);
            entry = neither_entry;
            // The order is the reverse of the two flag cases: resident_80076D68 comes before the
            // object state change here.
            CALL(resident_80076D68(self), 0x8010AFD0, 4);
            CALL(resident_object_change_state(self, state_64, state_variant), 0x8010AFE0);
        }
        BLOCK(0x8010AFE0, 4);
        CALL(resident_8006271C(self, entry), 0x8010AFF0, 2);
        if (v0) {
            BLOCK(0x8010AFF8, 2);
            CALL(resident_80055824(), 0x8010B000, 2);
            if (v0) {
                BLOCK(0x8010B008, 13);
                release_from_anchor(self, false);
                CALL(resident_80074590(release_a0, 0, 0), 0x8010B03C, 3);
                CALL(resident_80055E28(self, 0), 0x8010B048, 8);
                set_byte_149(self);
                CALL(resident_object_change_state(self, release_state, 0), 0x8010B068);
            }
        }
    finish:
        BLOCK(0x8010B068, 5);
        return ride_frame.ret();
    }
}

/// Moves the actor along a segment that turns in the y-z plane about its parent, and keeps it off the segment's lower
/// end. Answers 1 while the actor stays on, 0 once it is detached.
Answer step_on_segment() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Ref<ParentRecord> parent{s2};
    constexpr Int direction{s3}, angle{v1};
    constexpr Var<s16> s{v1}, dy{s3}, bound{a2};  // dy is kept over the sine, once the direction is spent

    ROUTINE(0x8010B07C, 20) {
        frame.open();
        self = a0;
        anchor = self->anchor_link();
        parent = self->parent_record();
        {
            // byte_165 picks the half of the table: entry 1 reads index 1 when it is 0, index 4
            // otherwise. A table value of 3 gives a speed of -768 at this point.
            const s32 entry = a1 + (self->byte_165() ? entries_per_half : 0);
            self->speed() = -(ride_speed_table[entry] * 256);
        }
        angle = u16(parent->angle_0C());
        // With 4096 to the turn, angle 3072 gives cross_direction 0; direction is also 0 for side
        // 0, but 2048, half a turn away, for side 1.
        if (u32(angle) > half_turn) {
            BLOCK(0x8010B0CC, 12);
            self->cross_direction() = (angle + quarter_turn) & angle_mask;
            direction = (angle + quarter_turn) & angle_mask;
            if (self->side() == 0) goto turned;
            BLOCK(0x8010B0FC, 2);
            direction = (angle - quarter_turn) & angle_mask;
        } else {
            BLOCK(0x8010B104, 3);
            // An angle of exactly half_turn comes here too. Angle 1000 gives cross_direction 4072;
            // direction is 4072 for side 0 and 2024 for side 1.
            self->cross_direction() = (angle - quarter_turn) & angle_mask;
            JOIN(0x8010B110, 6);
            direction = (angle + (self->side() == 1 ? quarter_turn : -quarter_turn)) & angle_mask;
            // Undoes the minus sign given above, so the same table value yields opposite speeds in
            // the two halves of the turn.
            self->speed() = -self->speed();
        }
    turned:
        BLOCK(0x8010B128, 9);
        CALL(resident_800552B8(self), 0x8010B14C, 3);
        CALL(resident_cos(direction), 0x8010B158, 25);
        // The cosine times 32, over 4096: a cosine of 4096 moves z by 32 and -4096 by -32,
        // whatever the speed.
        self->z() += s32(word(v0) << 5) >> 12;
        s = self->speed();
        self->fine_z() += mul(s, self->slope_z());
        self->fine_y() += mul(s, self->slope_y());
        {
            const u16 y = self->y();
            // Taken after the move, and cut to 16 bits so that the difference keeps its sign when
            // the halfwords wrap.
            dy = s16(y - u16(parent->y()));
        }
        CALL(resident_sin(parent->angle_0C()), 0x8010B1BC, 9);
        {
            // The bound is made negative whichever sign the sine has. With half_length 612 and a
            // sine of 2048, w is 512 * 2048 >> 12 = 256 and bound is -256; a sine of -2048 gives
            // -256 too.
            const s16 w = s16(mul(anchor->half_length() - segment_end_margin, v0) >> 12);
            bound = w > 0 ? -w : w;
        }
        // With bound -256, a dy of -300 is brought back to -256 and one of -200 stays. A dy of 0
        // or more is not limited here.
        if (dy < 0 && bound >= dy) {
            BLOCK(0x8010B1E0, 5);
            self->y() = u16(parent->y()) + bound;
        }
        JOIN(0x8010B1F4, 10);
        CALL(resident_80024AF0(self), 0x8010B21C, 4);
        // Runs after the limit, so it sees the limited y. On a nonzero answer z and y are
        // rewritten from the parent's place and the stored offsets.
        CALL(attach_to_segment(self, anchor, parent), 0x8010B22C, 13);
        if (v0) {
            self->z() = u16(parent->z()) + u16(self->z_offset_from_parent());
            self->y() = u16(parent->y()) + u16(self->y_offset_from_parent());
            v0 = 1;
            goto finish;
        }
        BLOCK(0x8010B260, 7);
        // The link is cleared before resident_80056D44 is called, and the 0 answered below keeps
        // ride_segment out of its release.
        self->attach_state() = 0;
        self->anchor_link() = nullptr;
        self->speed() = 0;
        self->y() += detach_lift;
        CALL(resident_80056D44(self, 0), 0x8010B27C, 2);
        v0 = 0;
    finish:
        JOIN(0x8010B284, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::attached

BODY(stage_d, func_8010C780, stage_d::attached::ride_segment());
BODY(stage_d, func_8010AECC, stage_d::attached::ride_anchor());
BODY(stage_d, func_8010B07C, stage_d::attached::step_on_segment());
