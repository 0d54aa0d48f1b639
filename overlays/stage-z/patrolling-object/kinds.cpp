// The patrolling objects' kinds: those that idle in place, turning and hopping now and then, and the two that walk a
// leg when the x of ref_position enters a band, and back again.
#include "game/compare_tree.h"
#include "overlays/stage-z/patrolling-object/patrolling_object.h"

namespace stage_z::patrolling_object {
namespace {

/// The bit of the main actor's u16 +0x17E that the shuttles test: kind 3 waits for it clear before its first leg, kind
/// 4 before each of its legs.
constexpr u16 tested_bit_200 = 0x200;
bool main_actor_bit_clear() { return !(main_actor->half_17E() & tested_bit_200); }

// ---- idling in place ----

enum IdleState : u8 { choose, wait, turn, hop };

/// A turn toward the drawn heading: its goal is read before its step.
Call turn_to_goal(Ptr<PatrollingObject> self) {
    const u8 goal = self->turn_goal();
    const u8 step = self->turn_step();
    return resident_80041438(self, goal << 4, step);
}

Answer idle() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PatrollingObject> self{s0};
    constexpr Int state{v1}, random{v0}, turned{v0}, g{v1};
    constexpr int least_count = 32, least_turn_step = 64, hop_speed_base = -8192;

    ROUTINE(0x80132BE4, 8) {
        frame.open();
        self = a0;
        state = self->state();
        RUN(0x80132C04, 0x80132C30, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(choose) {
            BLOCK(0x80132C38, 2);
            // A wait one time in two, a turn seven in sixteen, and a hop in the rest.
            CALL(resident_rand(), 0x80132C40, 3);
            if (random & 1) {
                BLOCK(0x80132CE8, 4);
                CALL(call_80077C40(self, selector_4), 0x80132CF8, 2);
                CALL(resident_rand(), 0x80132D00, 7);
                self->frame_counter_40() = (random & 0x1F) + least_count;
                ++self->state();
                goto finish;
            }
            JOIN(0x80132C4C, 2);
            CALL(resident_rand(), 0x80132C54, 3);
            if (random & 0xE) {
                BLOCK(0x80132C60, 4);
                CALL(call_80077C40(self, selector_4), 0x80132C70, 2);
                CALL(resident_rand(), 0x80132C78, 2);
                self->turn_goal() = random;
                CALL(resident_rand(), 0x80132C80, 6);
                self->turn_step() = (random & 0x3F) + least_turn_step;
                self->state() = turn;
                goto finish;
            }
            BLOCK(0x80132C98, 4);
            CALL(resident_80074590(hop_call, 0, call_a2), 0x80132CA8, 5);
            CALL(call_80077C40(self, selector_3), 0x80132CBC, 2);
            CALL(resident_rand(), 0x80132CC4, 9);
            self->hop_acceleration() = hop_acceleration;
            self->vertical_speed() = hop_speed_base - (random & 0x3FF);
            self->state() = hop;
        }
        WHEN(wait) {
            BLOCK(0x80132D1C, 7);
            if (s16(--self->frame_counter_40()) < 0) {
                BLOCK(0x80132D38, 2);
                self->state() = choose;
            }
        }
        WHEN(turn) {
            BLOCK(0x80132D40, 5);
            CALL(turn_to_goal(self), 0x80132D54, 2);
            if (turned) {
                BLOCK(0x80132D5C, 2);
                self->state() = choose;
            }
        }
        WHEN(hop) {
            BLOCK(0x80132D64, 22);
            {
                const s32 y = self->fine_y();  // read before the speed that moves it
                self->fine_y() = y + (self->vertical_speed() << 8);
            }
            self->vertical_speed() += self->hop_acceleration();
            g = start_positions[self->kind_byte()]->y();
            if (self->y() < g) goto finish;
            BLOCK(0x80132DBC, 5);
            self->y() = g;
            CALL(call_80077C40(self, selector_4), 0x80132DD0, 1);
            self->state() = choose;
        }
    finish:
        JOIN(0x80132DD4, 4);
        return frame.ret();
    }
}

// ---- the shuttles ----

/// States of kind 3.
struct Kind3State {
    enum : u8 { wait_for_reference, first_leg, watch, second_leg };
};
/// States of kind 4.
struct Kind4State {
    enum : u8 { wait_for_band, first_leg, wait_for_second_band, second_leg };
};

/// x from 11900 to 12250.
bool ref_in_band() {
    constexpr u32 band_first = 11900, band_width = 351;
    return u32(u16(ref_position->x()) - band_first) < band_width;
}

constexpr int turn_step = 256;

/// The heading from the record toward ref_position: the z halves, the record's first, then the x halves,
/// ref_position's first.
Call heading_to_ref(Ptr<PatrollingObject> self) {
    const s32 own_z = self->z();
    const s32 ref_z = ref_position->z();
    const s32 ref_x = ref_position->x();
    const s32 own_x = self->x();
    return resident_atan2(own_z - ref_z, ref_x - own_x);
}

/// The kind that goes when ref_position comes into a band of x, and comes back once it has stayed out of it for 90
/// frames.
Answer shuttle_kind_3() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PatrollingObject> self{s1};
    constexpr Int state{v1}, move_done{v0}, next_state{v0};
    constexpr int out_of_band_frames = 90;

    ROUTINE(0x8013311C, 9) {
        frame.open();
        self = a0;
        s0 = scratchpad;
        state = self->state();
        RUN(0x80133140, 0x8013316C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Kind3State::wait_for_reference) {
            BLOCK(0x80133174, 6);
            if (!ref_in_band()) goto finish;
            BLOCK(0x8013318C, 5);
            if (!main_actor_bit_clear()) goto finish;
            BLOCK(0x801331A0, 2);
            self->sub_state() = 0;
            goto next;
        }
        WHEN(Kind3State::first_leg) {
            BLOCK(0x801331A8, 5);
            CALL(mover(self, 11213, 17945, Leg::arrive_at_or_below | Leg::along_z), 0x801331BC, 2);
            if (!move_done) goto finish;
            BLOCK(0x801331C4, 3);
            self->frame_counter_40() = 0;
            goto next;
        }
        WHEN(Kind3State::watch) {
            BLOCK(0x801331D0, 9);
            CALL(heading_to_ref(self), 0x801331F4, 4);
            CALL(resident_80041438(self, v0 & angle_mask, turn_step), 0x80133204, 6);
            if (ref_in_band()) {
                self->frame_counter_40() = 0;
                goto finish;
            }
            JOIN(0x8013321C, 9);
            if (s16(++self->frame_counter_40()) < out_of_band_frames) goto finish;
            BLOCK(0x80133240, 2);
            self->sub_state() = 0;
            goto next;
        }
        WHEN(Kind3State::second_leg) {
            BLOCK(0x80133248, 3);
            if (ref_in_band()) {
                BLOCK(0x80133254, 2);
                JOIN(0x8013325C, 6);
                self->sub_state() = 0;
                next_state = Kind3State::first_leg;
                goto store_state;
            }
            BLOCK(0x80133280, 4);
            CALL(mover(self, 11693, 18249, Leg::no_hop | Leg::along_z), 0x80133290, 2);
            if (!move_done) goto finish;
            next_state = Kind3State::wait_for_reference;
            goto store_state;
        }
        goto finish;
    next:
        BLOCK(0x80133274, 3);
        next_state = self->state() + 1;
    store_state:
        BLOCK(0x80133298, 1);
        self->state() = next_state;
    finish:
        JOIN(0x8013329C, 5);
        return frame.ret();
    }
}

/// The kind that goes when ref_position comes into one band of x, and comes back when it comes into another.
Answer shuttle_kind_4() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PatrollingObject> self{s0};
    constexpr Int state{v1}, x{v1}, move_done{v0}, next_state{v0};

    ROUTINE(0x801332B0, 8) {
        frame.open();
        self = a0;
        state = self->state();
        RUN(0x801332D0, 0x801332FC, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Kind4State::wait_for_band) {
            BLOCK(0x80133304, 5);
            if (!main_actor_bit_clear()) goto finish;
            BLOCK(0x80133318, 5);
            x = ref_position->x();
            if (x < 12400) {
                BLOCK(0x8013332C, 3);
                if (x < 12300) goto finish;
            } else if (x >= 12601) {
                goto finish;
            }
            JOIN(0x80133338, 2);
            self->sub_state() = 0;
            goto next;
        }
        WHEN(Kind4State::first_leg) {
            BLOCK(0x80133340, 5);
            CALL(mover(self, 12317, 18905, Leg::arrive_at_or_below), 0x80133354, 2);
            if (!move_done) goto finish;
            BLOCK(0x8013335C, 3);
            next_state = self->state() + 1;
            goto store_state;
        }
        WHEN(Kind4State::wait_for_second_band) {
            BLOCK(0x80133368, 6);
            if (!main_actor_bit_clear()) goto finish;
            BLOCK(0x80133380, 5);
            x = ref_position->x();
            if (x < 11900) {
                BLOCK(0x80133394, 3);
                if (x < 11820) goto finish;
            } else {
                BLOCK(0x801333A8, 2);
                if (x >= 12101) goto finish;
            }
            BLOCK(0x801333A0, 2);
            self->sub_state() = 0;
            goto next;
        }
        WHEN(Kind4State::second_leg) {
            BLOCK(0x801333BC, 2);
            JOIN(0x801333C4, 4);
            CALL(mover(self, 12744, 18127, 0), 0x801333D4, 2);
            if (!move_done) goto finish;
            next_state = Kind4State::wait_for_band;
            goto store_state;
        }
        goto finish;
    next:
        BLOCK(0x801333B0, 3);
        next_state = self->state() + 1;
    store_state:
        BLOCK(0x801333DC, 1);
        self->state() = next_state;
    finish:
        JOIN(0x801333E0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::patrolling_object

BODY(stage_z, func_80132BE4, patrolling_object::idle());
BODY(stage_z, func_8013311C, patrolling_object::shuttle_kind_3());
BODY(stage_z, func_801332B0, patrolling_object::shuttle_kind_4());
