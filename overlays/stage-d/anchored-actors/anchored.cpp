// The anchored actor: it hangs on one of its parent's anchors (140 subtracted from y), bounces twice when the parent
// says so, and flies off when the parent's current anchor is its own.
#include "game/compare_tree.h"
#include "overlays/stage-d/anchored-actors/anchored_actors.h"

namespace anchored_actors {
namespace {

// Laid over the common Actor by byte offset. The selector is only read here; the index, launch
// mode, horizontal speed and acceleration are written by the states below.
struct AnchoredActor : Actor {
    FIELD(u8, anchor_index, 0x18)       // 3 or 2, as the parent counts its anchors
    FIELD(s16, horizontal_speed, 0x44)  // of the fly-off
    FIELD(u8, launch_mode, 0x47)        // the parent's mode copied when the fly-off starts; 2 selects the direction
    FIELD(s16, x_factor, 0x48)          // the x and z factors of the fly-off
    FIELD(s16, z_factor, 0x4C)
    FIELD(u16, vertical_acceleration, 0x50)
    FIELD(s16, anchor_selector, 0x62)
};

/// Values of +0x05; which target each one selects is the table's.
enum State { state_0, state_1, state_2, state_3, state_4 };
enum ParentMode : u8 { bounce_mode = 1, fly_mode_2, fly_mode_3 };
// Sub-states of state 3. The launch only sets speeds, the flight step moves the actor, and once
// the ground is reported the routine returns without doing anything.
enum Flight { launch_step, flight_step, ground_reported };

constexpr Table<u32> state_targets{0x8010970C};
constexpr s16 index_3_selector = 200, index_2_selector = 204;
constexpr int anchor_index_3 = 3, anchor_index_2 = 2;
constexpr u8 byte_2A_index_3 = 10, byte_2A_index_2 = 1;
constexpr u8 state_4_value = 2;  // in +0x2B: state 4, whatever the state did
// y grows downward, so a negative speed rises. A speed of -2048 is 8 units per call; with 384
// added each call the rise totals 25.5 units, with 768 only 15.
constexpr s16 bounce_vertical_speed = -2048, start_acceleration = 384, landing_acceleration = 768;
constexpr s16 launch_speed = 256, launch_vertical_speed = 4096, launch_acceleration = 512, speed_change = 4;

constexpr Routine fly_off{0x801189B8};

// These three are names for registers, not variables. has_landed takes no parameters and works
// through s0 and s2, so both must be loaded before it runs.
constexpr Ref<AnchoredActor> self{s0};
constexpr Ref<AnchorParent> parent{s1};
constexpr Ref<AnchorRecord> anchor{s2};

/// Compares the anchor's whole y word, less 140, with the actor's new integer half of y.
bool has_landed() {
    // More than a test: each call moves the actor by one step, so it may run only once per frame.
    step_vertically(self->fine_y(), self->vertical_speed(), self->vertical_acceleration());
    v0 = anchor->y_word() - hang_y_offset;
    v1 = self->y();
    // Strict: an actor exactly at the hanging height has not landed yet.
    return v0 < v1;
}

Answer anchored_actor() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    // All three share v1, so each value is lost once the next is loaded or has_landed runs.
    constexpr Int state{v1}, mode{v1}, bounce{v1};

    ROUTINE(0x80118B10, 11) {
        frame.open();
        self = a0;
        v0 = index_3_selector;
        v1 = self->anchor_selector();
        parent = self->parent();
        // Chosen anew on each call, before the state is looked at. Any selector other than 200
        // gets record 2, even one that activation does not recognise.
        if (v1 != index_3_selector) {
            BLOCK(0x80118B48, 1);
            anchor = parent->anchor_record(anchor_index_2);
        } else {
            BLOCK(0x80118B3C, 3);
            anchor = parent->anchor_record(anchor_index_3);
        }
        JOIN(0x80118B4C, 5);
        state = self->state();
        v0 = 0x80110000;
        // The unsigned compare also rejects negative states, which keeps the table index within 0
        // to 4. The tail still runs.
        if (u32(state) >= 5) goto tail;
        BLOCK(0x80118B60, 7);
        JUMP(state_targets[state], v0)
        CASE(0x80118B7C, 9) {  // activation: the anchor selector decides +0x2A and the index
            v0 = self->state();
            v1 = self->anchor_selector();
            a0 = 1;
            self->kind_active_byte() = a0;
            self->state() = v0 + 1;
            if (v1 == index_3_selector) {
                BLOCK(0x80118BA0, 5);
                self->byte_2A() = byte_2A_index_3;
                self->anchor_index() = anchor_index_3;
                goto tail;
            }
            BLOCK(0x80118BB4, 2);
            // With a selector that is neither 200 nor 204 the actor still advances to state 1, but
            // its index and +0x2A keep their old values.
            if (v1 != index_2_selector) goto tail;
            BLOCK(0x80118BBC, 3);
            self->byte_2A() = byte_2A_index_2;
            self->anchor_index() = anchor_index_2;
            goto tail;
        }
        CASE(0x80118BC8, 6) {  // hanging, while the parent's byte +0x01 is nonzero
            // Copies the parent's byte and tests the copy. Zero skips the mode checks and also the
            // repositioning below.
            if ((self->byte_01() = parent->byte_01()) == 0) goto tail;
            BLOCK(0x80118BE0, 4);
            if ((mode = parent->mode()) == bounce_mode) {
                BLOCK(0x80118BF0, 4);
                self->state() = state_2;
                self->sub_state() = 0;
            } else {
                BLOCK(0x80118C00, 4);
                // One compare accepts modes 2 and 3: mode 0 wraps to 254 and mode 4 gives 2, so
                // both fail.
                IF (u8(mode - fly_mode_2) < 2,
                    AND(0x80118C10, 5, self->anchor_index() == s32(parent->current_anchor_index()))) {
                    BLOCK(0x80118C24, 5);
                    self->state() = state_3;
                    self->sub_state() = launch_step;
                    // Kept as a copy so that the flight holds its direction if the parent's mode
                    // changes later.
                    self->launch_mode() = parent->mode();
                }
            }
            JOIN(0x80118C38, 11);
            self->x() = u16(anchor->x());
            // An anchor y of 500 hangs the actor at 360. This also runs on the call that changes
            // the state, so a bounce starts from the hanging height.
            self->y() = u16(anchor->y()) - hang_y_offset;
            v0 = u16(anchor->z());
            self->z() = v0;
            CALL(resident_80077EFC(self), 0x80118C64, 2);
            goto tail;
        }
        CASE(0x80118C6C, 2) {  // bounces twice (vertical motion only), then hanging again
            CALL(resident_8007778C(self), 0x80118C74, 4);
            bounce = self->sub_state();
            // Set after the call, which may overwrite a2. The 1 serves below as the new sub-state
            // and, at the end, as state 1; has_landed leaves a2 alone.
            a2 = 1;
            RUN(0x80118C84, 0x80118CA4, section::choose_tree<section::short_tree_of_three>(bounce, 1));
            SELECT(verdict())
            WHEN(0, 1) {
                // The set-up falls through into the first step, so the bounce moves on the same
                // call.
                if (bounce == 0) {
                    BLOCK(0x80118CAC, 4);
                    self->vertical_speed() = bounce_vertical_speed;
                    self->sub_state() = a2;
                    self->vertical_acceleration() = start_acceleration;
                }
                JOIN(0x80118CBC, 15);
                if (!has_landed()) goto tail;
                BLOCK(0x80118CF8, 7);
                // The y is not snapped back on landing. With a still anchor the first bounce lands
                // on its 12th step, 3 units past the hanging height, and the second starts there.
                self->vertical_speed() = bounce_vertical_speed;
                self->vertical_acceleration() = landing_acceleration;
                ++self->sub_state();
            }
            WHEN(2) {
                BLOCK(0x80118D14, 15);
                if (!has_landed()) goto tail;
                BLOCK(0x80118D50, 3);
                // Back to hanging, which puts y right again. If the parent's mode is still 1, the
                // next hanging call starts another pair of bounces.
                self->state() = a2;
                self->sub_state() = 0;
            }
            goto tail;
        }
        CASE(0x80118D5C, 2) {
            CALL(resident_8007778C(self), 0x80118D64, 4);
            CALL(fly_off(self, parent, anchor), 0x80118D74, 2);
            goto tail;
        }
        CASE(0x80118D7C, 2) CALL(resident_8007778C(self), 0x80118D84);
        END_JUMP_WITH_WORD

    tail:
        BLOCK(0x80118D84, 4);
        // Reached from every state and from the range check, so it overrides a state stored
        // earlier in this call; state 4 then takes effect on the next one.
        if (self->byte_2B() == state_4_value) {
            BLOCK(0x80118D94, 1);
            self->state() = state_4;
        }
        JOIN(0x80118D98, 6);
        return frame.ret();
    }
}

/// A launch on its first call and then a ballistic flight, which a resident ground test ends.
Answer fly_off_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int flight{v1}, speed{v0};

    ROUTINE(0x801189B8, 8) {
        frame.open();
        self = a0;
        flight = self->sub_state();
        a0 = 1;
        if (flight == flight_step) goto at_0x80118A30;
        BLOCK(0x801189D8, 2);
        // Sub-state 2 and above end here, and the test for 0 below turns away negative values.
        if (s32(flight) >= 2) goto back;
        BLOCK(0x801189E0, 2);
        v0 = 2;
        if (flight != launch_step) goto back;
        BLOCK(0x801189E8, 4);
        v1 = self->launch_mode();
        self->sub_state() = a0;
        if (v1 == v0) {
            BLOCK(0x801189F8, 2);
            speed = launch_speed;
        } else {
            BLOCK(0x80118A00, 1);
            speed = -launch_speed;
        }
        JOIN(0x80118A04, 7);
        self->horizontal_speed() = speed;
        self->vertical_speed() = launch_vertical_speed;
        self->vertical_acceleration() = launch_acceleration;
        CALL(resident_8004766C(self), 0x80118A20, 2);
        CALL(resident_80049760(self), 0x80118A28, 2);
        goto back;

        BLOCK(0x80118A30, 4);
        v1 = self->launch_mode();
        speed = u16(self->horizontal_speed());
        if (v1 == fly_mode_2) {
            BLOCK(0x80118A40, 3);
            // The change works against the launch direction: 256 becomes 252 on the first flight
            // step, reaches 0 on the 64th and then reverses.
            speed -= speed_change;
        } else {
            BLOCK(0x80118A4C, 3);
            speed += speed_change;
        }
        JOIN(0x80118A58, 28);
        self->horizontal_speed() = speed;
        // the speed is read once, after the x factor, for both products
        v1 = self->x_factor();
        v0 = self->horizontal_speed();
        // The product is shifted left by 4 below to give a 16.16 distance: a factor of 4096 with
        // speed 252 moves 252 units.
        a3 = mul(v1, v0);
        a0 = self;
        a1 = self->vertical_speed();
        a2 = self->vertical_acceleration();
        v1 = self->z_factor();
        a1 = a1 << 8;
        t1 = mul(v1, v0);
        v0 = self->fine_y();
        v1 = u16(self->vertical_speed());
        // Uses the speed from before the acceleration is added, the same order as step_vertically.
        self->fine_y() = v0 += a1;
        v0 = self->fine_x();
        self->vertical_speed() = v1 += a2;
        v1 = a3 << 4;
        self->fine_x() = v0 += v1;
        v0 = self->fine_z();
        v1 = t1 << 4;
        self->fine_z() = v0 += v1;
        CALL(resident_8004766C(self, a1, a2, a3), 0x80118AC8, 8);
        CALL(resident_80049250(self, 0, s16(self->half_86() - self->half_84())), 0x80118AE8, 2);
        // A nonzero result raises the sub-state to 2, which stops all further movement, while the
        // actor itself stays in state 3.
        if (v0 != 0) {
            BLOCK(0x80118AF0, 4);
            ++self->sub_state();
        }
    back:
        JOIN(0x80118B00, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace anchored_actors

BODY(stage_d, func_80118B10, anchored_actors::anchored_actor());
BODY(stage_d, func_801189B8, anchored_actors::fly_off_body());
