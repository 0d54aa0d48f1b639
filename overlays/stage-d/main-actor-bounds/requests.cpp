// The main actor's requests, which move it into new states, and its zones: the circle about a fixed point, and the
// two codes whose y snap sets it to a fixed y, with an effect.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/main-actor-bounds/bounds.h"

namespace stage_d::bounds {
namespace {

// Serves one pending request of the main actor or, when none is pending, tests the zone that its
// code byte names. check_frame_end calls it while start_flag and object_gate_byte are both zero. A
// request of kind 0x100 or 0x200 goes one of two ways by bit 8 of +0x17E: the first enters state
// 50 or 29, the second chooses by the selector. The y snap splits on the same bit, with similar
// state changes. A request that is refused before its word is cleared stays pending.
inline constexpr Table<u16> snap_triples{0x80146EF8};  // two triples, for the codes 0x1D and 0x1F

constexpr u16 pending = 0x8000, kind_mask = 0xF00, kind_1 = 0x100, kind_2 = 0x200;
constexpr u8 circle_zone = 0x1C, snap_code_1D = 0x1D, snap_code_1F = 0x1F;
/// The value of its +0x146 with which a nonzero scratch_1F80027B blocks the first way of serving a request.
constexpr u8 gating_146 = 4;
constexpr u8 state_6 = 6;                   // the state that the first way tests for
constexpr u8 state_50 = 50, state_29 = 29;  // the states that the first way enters, from state 6 and else

// the circle
constexpr s32 circle_x = 15552, circle_z = 11442, circle_margin = 40;
constexpr s32 circle_y_term = 3046, circle_span = 160;

// the y snap
constexpr s16 snap_y = -2020, snap_triple_y = -2626;
constexpr s16 code_1D_x_limit = 16700, code_1D_x = 16800;
constexpr s16 code_1F_z_limit = 10242;
constexpr u16 code_1D_triple_x = 0x4097, code_1D_triple_z = 0x2BC0, code_1F_triple_x = 0x4F00,
              code_1F_triple_z = 0x2923;
constexpr int snap_effect = 263, snap_effect_value = -10, snap_effect_y_add = 130, snap_call = 7;

/// Bit 8 (0x100) of its +0x17E selects between the two ways of serving a request and a y snap.
constexpr u16 way_bit = 0x0100;
bool serves_first_way(Ptr<BoundedActor> self) { return u16(self->flag_bits()) & way_bit; }

/// a0 is the main actor.
Answer serve_main_actor_requests() {
    constexpr Frame frame{48, 0x20, s0, s1, s2, ra};
    constexpr Ref<BoundedActor> self{s0};
    constexpr Var<u16> request{s1};
    // s1 holds in turn the request, the code byte, dx and triple_x, and v1 the selector and then
    // the index, so each value must be finished with before the next is written.
    constexpr Int dx{s1}, dz{s2}, selector{v1}, triple_x{s1}, triple_z{s2}, index{v1};
    constexpr Var<u8> code{s1}, old_value{v0};
    // The saved registers start at 0x20, which leaves this vector the 16 bytes from 0x10.
    constexpr LocalRecord<Position> stack_vector{0x10};

    ROUTINE(0x8010E408, 11) {
        frame.open();
        self = a0;
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x8010E434, 9);
        request = self->request_word();
        if (!(request & pending)) goto zones;
        // Cleared for a pending request even if a test below then refuses it.
        progress_800BF81E = 0;
        // The whole kind field is compared, so 0x8300, with both kind bits set, matches neither
        // kind and stays pending.
        if ((request & kind_mask) != kind_1) {
            BLOCK(0x8010E458, 4);
            if ((request & kind_mask) != kind_2) goto finish;
        }
        BLOCK(0x8010E468, 3);
        // The second way sets main state 2, so this test holds back further requests until main
        // state is lowered again.
        if (self->main_state() > 1) goto finish;
        BLOCK(0x8010E474, 5);
        if (!serves_first_way(self)) goto second_way;
        BLOCK(0x8010E488, 5);
        if (self->flag_181() != 0) goto finish;
        BLOCK(0x8010E49C, 4);
        if (self->byte_146() == gating_146) {
            BLOCK(0x8010E4AC, 4);
            if (scratch_1F80027B != 0) goto finish;
        }
        BLOCK(0x8010E4BC, 4);
        // Cleared only after the last refusal; a refused request is tried again on the next call
        // if nothing else changes the word.
        self->request_word() = 0;
        if (self->state() == state_6) {
            BLOCK(0x8010E4CC, 4);
            old_value = self->byte_149();
            self->state() = state_50;
            JOIN(0x8010E4DC, 7);
            // Only what byte_149_kept_bit covers survives from the old byte. Unlike the other
            // branch, this one leaves sub_state as it was.
            self->byte_149() = (old_value & byte_149_kept_bit) | byte_149_set_bit;
        } else {
            BLOCK(0x8010E4F8, 3);
            self->state() = state_29;
            self->sub_state() = 0;
        }
        JOIN(0x8010E504, 6);
        old_value = self->byte_144();
        self->main_state() = 1;
        self->second_sub_state_07() = 0;
        if (old_value == 1) {
            BLOCK(0x8010E51C, 2);
            self->byte_144() = 0;
        }
        goto finish;

    second_way:
        BLOCK(0x8010E524, 7);
        // These writes come before the selector is looked at, so selectors 0, 1, 6 and 7 also use
        // up the request and leave main state 2, though they choose no state.
        self->main_state() = 2;
        self->request_word() = 0;
        self->sub_state() = 0;
        self->second_sub_state_07() = 0;
        // The field is already zero here, so the selector comes from the copy in request. 0xA200
        // gives 0xA & 7 = 2 and leads to state 3; 0xC200 gives 4 and leads to state 4.
        selector = (u16(request) >> 12) & 7;
        JOIN(0x8010E540, 3);
        if (selector < 2) goto finish;
        BLOCK(0x8010E54C, 3);
        if (selector >= 4) {
            BLOCK(0x8010E558, 2);
            if (selector >= 6) goto finish;
            BLOCK(0x8010E560, 7);
            self->state_byte() = 3;
            self->state() = 4;
            goto finish;
        }
        BLOCK(0x8010E57C, 3);
        self->state_byte() = 5;
        code = self->code_byte_2A();
        self->byte_147() = 0;
        self->state() = 3;
        index = 0;
        if (code != snap_code_1D) {
            BLOCK(0x8010E588, 2);
            if (code != snap_code_1F) {
                BLOCK(0x8010E5E0, 14);
                self->triple_7A() = default_triple[0];
                self->triple_7C() = default_triple[1];
                self->triple_7E() = default_triple[2];
                // With neither snap code, the code byte is replaced along with the triple; the two
                // snap codes are kept.
                self->code_byte_2A() = default_code_byte;
                goto finish;
            }
            BLOCK(0x8010E590, 1);
            // The index counts halfwords, not triples, so the second triple is read from 3, 4 and
            // 5.
            index = 3;
        }
        JOIN(0x8010E594, 19);
        self->triple_7A() = snap_triples[index];
        self->triple_7C() = snap_triples[index + 1];
        self->triple_7E() = snap_triples[index + 2];
        goto finish;

    zones:
        BLOCK(0x8010E618, 3);
        code = self->code_byte_2A();
        if (code == circle_zone) {
            BLOCK(0x8010E624, 4);
            JOIN(0x8010E634, 16);
            // The difference is taken in 16 bits and then given its sign: an x of 15500 gives -52.
            // From here s1 no longer holds the code, which is why each route out of this branch
            // goes to finish.
            dx = s16(u16(self->x()) - circle_x);
            dz = s16(u16(self->z()) - circle_z);
            CALL(measure_distance(dx, dz), 0x8010E674, 6);
            // The edge itself counts as inside: with a radius of 100, a distance of 140 goes on
            // and 141 leaves.
            if (self->horizontal_radius() + circle_margin < s32(u16(v0))) goto finish;
            BLOCK(0x8010E68C, 10);
            {
                const s32 span = self->vertical_length() + circle_span;  // the length first, then the offset and the y
                const s32 offset_term = u16(self->vertical_offset()) + circle_y_term;
                if (!in_contact_window(u16(self->y()), offset_term, span)) goto finish;
            }
            BLOCK(0x8010E6B4, 4);
            // Only a negative +0x4A goes on; zero leaves as well.
            if (self->half_4A() >= 0) goto finish;
            BLOCK(0x8010E6C4, 2);
            CALL(measure_direction(dx, dz), 0x8010E6CC, 6);
            // Both forms of the angle are taken from v0 before the next call, which puts its own
            // answer there.
            zone_angle = v0;
            self->zone_angle_byte() = to_byte_angle(v0);
            CALL(resident_80023290(self), 0x8010E6E4, 2);
            if (v0 != 0) {
                BLOCK(0x8010E6EC, 2);
                CALL(resident_80022C0C(self, 1), 0x8010E6F4, 2);
            }
            goto finish;
        }
        BLOCK(0x8010E6FC, 4);
        if (progress_800BF9DF != 0) goto finish;
        BLOCK(0x8010E70C, 5);
        // After a snap by the second way main state is 2, so this test ends later calls here until
        // it drops.
        if (self->main_state() > 1) goto finish;
        BLOCK(0x8010E720, 4);
        if (self->flag_181() != 0) goto finish;
        BLOCK(0x8010E730, 5);
        if (self->flags_145() & 1) goto finish;
        BLOCK(0x8010E744, 2);
        if (code != snap_code_1D) {
            BLOCK(0x8010E74C, 5);
            if (code != snap_code_1F) goto finish;
        }
        BLOCK(0x8010E760, 5);
        // A y of -2019 or more is set to -2020, and -2020 itself fails this test, so the snap and
        // its effect do not repeat while y stays there.
        if (self->y() < snap_y + 1) goto finish;
        BLOCK(0x8010E774, 2);
        self->y() = snap_y;
        JOIN(0x8010E77C, 6);
        if (code == snap_code_1D) {
            // Not a plain clamp: 16699 becomes 16800, while 16700 stays as it is.
            if (self->x() < code_1D_x_limit) {
                BLOCK(0x8010E794, 4);
                self->x() = code_1D_x;
            }
            // This overwrites the code in s1, so the code cannot be tested again after the triple
            // is chosen.
            triple_x = code_1D_triple_x;
            triple_z = code_1D_triple_z;
            goto snapped;
        }
        BLOCK(0x8010E7A4, 2);
        JOIN(0x8010E7AC, 11);
        if (self->z() > code_1F_z_limit) self->z() = code_1F_z_limit;
        triple_x = code_1F_triple_x;
        triple_z = code_1F_triple_z;
    snapped:
        BLOCK(0x8010E7D8, 2);
        progress_800BF81E = 0;
        JOIN(0x8010E7E0, 5);
        // The first way leaves main state alone here, unlike when it serves a request; the test
        // above has let through no value over 1.
        if (serves_first_way(self)) {
            BLOCK(0x8010E7F4, 5);
            self->request_word() = 0;
            if (self->state() == state_6) {
                BLOCK(0x8010E808, 2);
                old_value = self->byte_149();
                JOIN(0x8010E810, 6);
                self->state() = state_50;
                self->second_sub_state_07() = 0;
                self->byte_149() = (old_value & byte_149_kept_bit) | byte_149_set_bit;
            } else {
                BLOCK(0x8010E828, 4);
                self->state() = state_29;
                self->sub_state() = 0;
                self->second_sub_state_07() = 0;
            }
            JOIN(0x8010E838, 8);
            // y has been snapped by now, so the level becomes -2020.
            surface_level = self->y();
        } else {
            BLOCK(0x8010E858, 1);
            JOIN(0x8010E85C, 2);
            JOIN(0x8010E864, 4);
            JOIN(0x8010E874, 11);
            self->state_byte() = 7;
            self->main_state() = 2;
            self->state() = 3;
            self->triple_7A() = triple_x;
            self->triple_7C() = snap_triple_y;
            self->byte_147() = 0;
            self->triple_7E() = triple_z;
            self->sub_state() = 0;
            self->second_sub_state_07() = 0;
        }
        JOIN(0x8010E8A0, 4);
        JOIN(0x8010E8B0, 11);
        // Both ways meet here, after the snap, so the effect gets the corrected x and z and a y of
        // -2020 + 130 = -1890. The vector lies in this frame and is valid only until the return.
        stack_vector->x() = self->x();
        stack_vector->y() = self->y() + snap_effect_y_add;
        stack_vector->z() = self->z();
        CALL(resident_8003116C(snap_effect, word(stack_vector), snap_effect_value), 0x8010E8DC, 4);
        CALL(resident_80074590(snap_call, 0, 0), 0x8010E8EC);
    finish:
        BLOCK(0x8010E8EC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::bounds

// check_frame_end calls this routine by the same address, so the two must be changed together.
BODY(stage_d, func_8010E408, bounds::serve_main_actor_requests());
