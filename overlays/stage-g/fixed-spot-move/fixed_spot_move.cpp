// The fixed-spot vertical move type handler of stage G: the object walks in 10 frames to one of two fixed points and
// turns to heading 3072, then moves vertically by 20 a frame. In variant 0 its y grows until the floor probe reports
// contact, and it turns to heading 1024 and ends with main state 4 and type 36; in the other its y falls past a fixed
// height, which starts a rise, a forward jump and a landing found by the floor probe.
#include "game/actor_set.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_g_fixed_spot {
namespace {

// Holds one u32 jump target for each sub-state, in the order of SubState, so a changed enumerator
// order would send a sub-state to the wrong case.
constexpr Address sub_state_table = 0x80109068;

// The order is part of the control flow, because advance() just adds 1. The exceptions are
// vertical_move, which does not advance, and vertical_move_exits, which advances to face_1024 in
// variant 0 but stores rise directly in the other.
enum SubState : u8 {
    aim,
    walk,
    face_3072,
    vertical_move,
    vertical_move_exits,
    face_1024,
    rise,
    jump,
    fall_and_land,
    sub_state_count
};

/// The two fixed points, by the object's byte +7: 0, or not 0.
struct Spot {
    s16 x, z;
};
constexpr Spot spot_for_0{8960, 10600}, spot_otherwise{9960, 10816};

/// The type that both variants end with, beside main state 4.
constexpr u8 type_36 = 36;

// Headings run from 0 to 4095 for a full turn, so a step of 256 is a sixteenth of a turn.
constexpr s32 walk_frames = 10, turn_step = 256;
constexpr s16 spot_heading = 3072, end_heading = 1024;
// The (a1, a2) pairs of the state changes: as the walk starts, as the turn to 3072 starts, as the vertical move starts,
// on contact and as the rise starts.
constexpr int walk_state = 4, walk_argument = 6, facing_state = 2, facing_argument = 6, move_argument = 4;
constexpr int growing_move_state = 66, falling_move_state = 65;
constexpr int contact_state = 2, contact_argument = 2, rise_state = 25, rise_argument = 2;
constexpr s16 growing_move_y_offset = 64,
              growing_move_z_offset = 110;  // added to y and taken from z as variant 0's move starts

// The vertical move: 20 units a frame; y grows in variant 0 and falls in the other.
constexpr s16 vertical_step = 20;
// Applied to y after the step: from -2779 upward the surface code is set, and y is held at -2120.
constexpr s16 growing_limit = -2120, growing_surface_code_bound = -2779;
// The surface code is set below -2680 and y is held at -3300. The exit height -3196 lies above
// that hold, so an object held at -3300 meets the exit test on its first step in
// vertical_move_exits.
constexpr s16 falling_limit = -3300, falling_surface_code_bound = -2680, falling_exit = -3196;
constexpr u16 surface_code_value = 0x2009;

constexpr s16 fast_rise = 48, slow_rise = 24;
constexpr u16 rise_end_value = 2;
// Speeds are shifted left by 8 before they are added to a fine position with 16 fraction bits, so
// 256 is one unit a frame: the first vertical speed of 1408 moves y by 5.5 units and the limit of
// 12288 by 48.
constexpr s16 jump_speed = 6144, jump_acceleration = 1408, fall_acceleration = 864, vertical_speed_limit = 12288;
constexpr u8 jump_started = 1, vertical_speed_positive = 2;

constexpr int effect_step_a0 = 5, effect_step_a1 = 3, effect_step_a2 = -60;
constexpr u32 effect_step_mask = 3;  // of pacing_counter: one value in four

constexpr Ref<ActorSetActor> self{s2};

// Does no range check. The new sub-state takes effect on the next call, since the dispatch has
// already been made.
void advance() { self->sub_state() = self->sub_state() + 1; }
// Scales a sine or cosine by the speed into fine units. With a factor of 4096 and the jump speed
// of 6144 the result is 1572864, which is 24 units of 65536.
s32 heading_step(s32 factor) { return mul(factor, self->speed()) >> 4; }

/// The probe offset of the ground height query: x and z 0, y the object's +0x62, the height offset of the floor probe.
void set_floor_probe() {
    // probe_offset is a shared record, so all three fields are written again right before each
    // ground height query.
    probe_offset->x() = 0;
    probe_offset->y() = u16(self->probe_height_offset());
    probe_offset->z() = 0;
}

// Runs one sub-state per call and keeps its progress in the object: sub-state, frame counter,
// steps and vertical speed.
Answer move_at_fixed_spot() {
    // Several names below stand for the same register: dx and move_x are both s0, while y_half,
    // frames_left and contact_bit are all v0. A value in v0 is gone after the next call that
    // returns a result, so it must be stored or tested first.
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int dx{s0}, dz{s1}, move_x{s0}, move_z{a0}, sub_state{v1}, y_half{v0}, frames_left{v0},
        new_vertical_speed{v1};
    constexpr Var<u8> contact_bit{v0};

    ROUTINE(0x8010E3D8, 11) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        // The unsigned compare keeps the table index within 0 to 8; with any larger value the call
        // leaves the object unchanged.
        if (u32(sub_state) >= sub_state_count) goto leave;
        BLOCK(0x8010E404, 7);
        JUMP(Table<u32>{sub_state_table}[sub_state])
        CASE(0x8010E420, 4) {
            if (self->variant_07() != 0) goto to_spot_otherwise;
            BLOCK(0x8010E430, 6);
            // The unsigned read and the s16 cast give the signed difference modulo 65536. For x =
            // -40 the read is 65496, 8960 - 65496 is -56536, and the cast makes it 9000.
            dx = s16(spot_for_0.x - u16(self->x()));
            dz = s16(spot_for_0.z - u16(self->z()));
            goto aim_at_spot;
        to_spot_otherwise:
            BLOCK(0x8010E448, 5);
            dx = s16(spot_otherwise.x - u16(self->x()));
            dz = s16(spot_otherwise.z - u16(self->z()));
        aim_at_spot:
            JOIN(0x8010E45C, 8);
            // dz is negated because a heading's sine is subtracted from z in the jump and the
            // fall; both places must keep the same sign. The mask then brings the angle into 0 to
            // 4095.
            CALL(resident_atan2(-s32(dz), dx), 0x8010E47C, 27);
            self->goal_heading() = v0 & 0xFFF;
            advance();
            self->frame_counter_40() = walk_frames;
            // The step has 8 fraction bits and the walk shifts it by 8 more. For dx = 100 it is
            // 25600 / 10 = 2560, or 10 units a frame. A division remainder is dropped: dx = 101
            // gives 2585, and ten steps end 6/256 of a unit short.
            self->step_x() = divide_by<walk_frames>(dx << 8);
            self->step_z() = divide_by<walk_frames>(dz << 8);
            CALL(resident_object_change_state(self, walk_state, walk_argument), 0x8010E4E8, 2);
            goto leave;
        }
        CASE(0x8010E4F0, 4) {
            // The walk turns and moves at once, but only the frame counter ends it; the heading is
            // not tested.
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), turn_step), 0x8010E500, 3);
            self->heading() = v0;
            CALL(resident_80076D68(self), 0x8010E50C, 15);
            self->fine_x() += self->step_x() << 8;
            self->fine_z() += self->step_z() << 8;
            // The move comes before this count, so a counter of 10 gives exactly ten steps, the
            // last one in the call that leaves the sub-state.
            frames_left = self->frame_counter_40() - 1;
            self->frame_counter_40() = frames_left;
            if (u16(frames_left) != 0) goto leave;
            BLOCK(0x8010E548, 7);
            advance();
            CALL(resident_object_change_state(self, facing_state, facing_argument), 0x8010E564, 2);
            goto leave;
        }
        CASE(0x8010E56C, 2) {
            CALL(resident_80076D68(self), 0x8010E574, 4);
            CALL(resident_angle_approach(spot_heading, self->heading(), turn_step), 0x8010E584, 6);
            self->heading() = v0;
            // Only an exact match ends the turn, so the approach has to land on 3072 itself; until
            // then this case repeats.
            if (s16(v0) != spot_heading) goto leave;
            BLOCK(0x8010E59C, 4);
            if (self->variant_07() != 0) goto falling_move_state_;
            BLOCK(0x8010E5AC, 12);
            // Clears the previous contact result and the copied floor height before variant 0's
            // move, then shifts the object once by 64 in y and -110 in z.
            self->contact_flag_29() = 0;
            scratch_1F80019E = 0;
            self->y() = self->y() + growing_move_y_offset;
            self->z() = self->z() - growing_move_z_offset;
            // The state number travels to the shared call in a1, so nothing between here and that
            // call may write a1.
            a1 = growing_move_state;
            goto move_state;
        falling_move_state_:
            BLOCK(0x8010E5DC, 2);
            a1 = falling_move_state;
        move_state:
            JOIN(0x8010E5E4, 2);
            CALL(resident_object_change_state(self, a1, move_argument), 0x8010E5EC, 5);
            advance();
            goto leave;
        }
        CASE(0x8010E600, 2) {
            // Moves within its limit, and sets the surface code near the end of the vertical range; nothing here ends
            // the move.
            CALL(resident_80076D68(self), 0x8010E608, 4);
            if (self->variant_07() != 0) goto falling_move;
            BLOCK(0x8010E618, 9);
            y_half = self->y() + vertical_step;
            // Values up to and including -2120 are stored as they are. From -2130 the step gives
            // -2110, which is replaced by -2120.
            if (s16(y_half) < growing_limit + 1) goto store_grown;
            BLOCK(0x8010E63C, 1);
            y_half = growing_limit;
        store_grown:
            JOIN(0x8010E640, 5);
            self->y() = y_half;
            // Tests the stored, already limited y, so an object held at the limit has its surface
            // code written again on every call.
            if (self->y() < growing_surface_code_bound) goto effect_step;
            BLOCK(0x8010E654, 2);
            self->surface_code() = surface_code_value;
            goto effect_step;
        falling_move:
            BLOCK(0x8010E65C, 9);
            y_half = self->y() - vertical_step;
            // The mirror of the growing case: -3300 itself is kept, and a step from -3290 to -3310
            // is pulled back to -3300.
            if (s16(y_half) >= falling_limit) goto store_fallen;
            BLOCK(0x8010E680, 1);
            y_half = falling_limit;
        store_fallen:
            JOIN(0x8010E684, 5);
            self->y() = y_half;
            if (self->y() >= falling_surface_code_bound) goto effect_step;
            BLOCK(0x8010E698, 2);
            self->surface_code() = surface_code_value;
            goto effect_step;
        }
        CASE(0x8010E6A0, 2) {
            CALL(resident_80076D68(self), 0x8010E6A8, 4);
            if (self->variant_07() != 0) goto falling_exit_test;
            BLOCK(0x8010E6B8, 11);
            // No limit applies here; the move goes on until the query answers. The step is stored
            // before the query, so the probe sees this frame's position.
            self->y() = self->y() + vertical_step;
            set_floor_probe();
            CALL(stage_g::ground_height_query(self + 0x2C, probe_offset, 0), 0x8010E6E4, 4);
            self->contact_flag_29() = v0;
            // Any nonzero low byte counts as contact, and the floor height is read only after such
            // an answer.
            if (u8(v0) == 0) goto effect_step;
            BLOCK(0x8010E6F4, 6);
            advance();
            // On contact, the floor height is copied to 0x1F80019E and the contact flag is finished.
            CALL(resident_object_change_state(self, contact_state, contact_argument), 0x8010E70C, 10);
            scratch_1F80019E = query_floor_height;
            // The state change has already happened, whatever bit 0 holds. An answer of 3 is
            // reduced to 1 and then becomes on_ground, while an answer of 2 leaves the flag at 0.
            contact_bit = self->contact_flag_29() & 1;
            self->contact_flag_29() = contact_bit;
            if (contact_bit == 0) goto effect_step;
            BLOCK(0x8010E734, 3);
            self->contact_flag_29() = GroundContact::on_ground;
            goto effect_step;
        falling_exit_test:
            BLOCK(0x8010E740, 9);
            y_half = self->y() - vertical_step;
            self->y() = y_half;
            // A step past the exit height is snapped back to it: -3180 becomes -3200, which is
            // below -3196, so the rise starts from exactly -3196.
            if (s16(y_half) >= falling_exit) goto effect_step;
            BLOCK(0x8010E764, 7);
            self->y() = falling_exit;
            // Stored directly, because advance() would lead to face_1024, which belongs to variant
            // 0.
            self->sub_state() = rise;
            CALL(resident_object_change_state(self, rise_state, rise_argument), 0x8010E780);
        effect_step:
            BLOCK(0x8010E780, 1);
            JOIN(0x8010E784, 5);
            if (pacing_counter & effect_step_mask) goto leave;
            BLOCK(0x8010E798, 3);
            CALL(resident_80074590(effect_step_a0, effect_step_a1, effect_step_a2), 0x8010E7A4, 2);
            goto leave;
        }
        CASE(0x8010E7AC, 2) {
            CALL(resident_80076D68(self), 0x8010E7B4, 4);
            CALL(resident_angle_approach(end_heading, self->heading(), turn_step), 0x8010E7C4, 6);
            self->heading() = v0;
            if (s16(v0) != end_heading) goto leave;
            BLOCK(0x8010E7DC, 5);
            // Hands the object over to another type; the sub-state is cleared so that this
            // handler's number 5 does not carry over.
            self->main_state() = ActorSetMode::main_state_4;
            self->type() = type_36;
            self->sub_state() = 0;
            goto leave;
        }
        CASE(0x8010E7F0, 4) {
            // The sign bit of the flag word picks the slower rise of 24 instead of 48.
            if (self->flag_word() >= 0) goto rise_fast;
            BLOCK(0x8010E800, 3);
            self->y() = self->y() - slow_rise;
            goto rise_call_80076D68;
        rise_fast:
            BLOCK(0x8010E80C, 3);
            self->y() = self->y() - fast_rise;
        rise_call_80076D68:
            JOIN(0x8010E818, 3);
            CALL(resident_80076D68(self), 0x8010E824, 7);
            // The rise has no height limit; it ends when this halfword, read through the object's
            // rise gate, reaches 2.
            if (self->rise_gate()->waited_half() < rise_end_value) goto leave;
            BLOCK(0x8010E840, 8);
            self->speed() = jump_speed;
            self->jump_phase() = jump_started;
            // The jump adds its acceleration to this value, so it must start from 0.
            self->vertical_speed() = 0;
            advance();
            goto leave;
        }
        CASE(0x8010E860, 3) {
            CALL(resident_cos(self->heading()), 0x8010E86C, 7);
            move_x = heading_step(v0);
            CALL(resident_sin(self->heading()), 0x8010E888, 16);
            {
                const s32 move_z = heading_step(v0);
                self->fine_x() += move_x;
                // Starting from the 0 stored by the rise, the first sum is 1408, already positive,
                // so the jump sub-state passes to the fall after one call.
                new_vertical_speed = self->vertical_speed() + jump_acceleration;
                self->vertical_speed() = new_vertical_speed;
                self->fine_z() -= move_z;
            }
            if (s16(new_vertical_speed) <= 0) goto jump_move_y;
            BLOCK(0x8010E8C8, 5);
            self->jump_phase() = vertical_speed_positive;
            advance();
        jump_move_y:
            JOIN(0x8010E8DC, 7);
            // Reached on both paths, so the frame that switches to the fall still moves in y.
            self->fine_y() += self->vertical_speed() << 8;
            CALL(resident_80076D68(self), 0x8010E8F8, 2);
            goto leave;
        }
        CASE(0x8010E900, 3) {
            CALL(resident_cos(self->heading()), 0x8010E90C, 7);
            move_x = heading_step(v0);
            CALL(resident_sin(self->heading()), 0x8010E928, 18);
            // The cosine part waits in s0 across the sine call; this part sits in a0 and is used
            // up before the next call.
            move_z = heading_step(v0);
            self->fine_x() += move_x;
            v1 = self->vertical_speed() + fall_acceleration;
            // Caps the speed before it is used. From 1408, twelve additions of 864 give 11776, and
            // the thirteenth, 12640, is cut to 12288.
            if (s16(v1) <= vertical_speed_limit) goto fall_on;
            BLOCK(0x8010E970, 2);
            v1 = vertical_speed_limit;
        fall_on:
            JOIN(0x8010E978, 7);
            self->vertical_speed() = v1;
            self->fine_z() -= move_z;
            self->fine_y() += self->vertical_speed() << 8;
            CALL(resident_80076D68(self), 0x8010E994, 9);
            // The probe follows the whole move, so landing is tested at the new position.
            set_floor_probe();
            CALL(stage_g::ground_height_query(self + 0x2C, probe_offset, 0), 0x8010E9B8, 4);
            self->contact_flag_29() = v0;
            if (u8(v0) == 0) goto leave;
            BLOCK(0x8010E9C8, 3);
            CALL(resident_80074590(landing_effect_code, 0, 0), 0x8010E9D4, 15);
            // Type and main state change on any nonzero answer; bit 0 decides only whether the
            // contact flag ends as on_ground or 0.
            self->main_state() = ActorSetMode::main_state_4;
            self->type() = type_36;
            self->sub_state() = 0;
            scratch_1F80019E = query_floor_height;
            contact_bit = self->contact_flag_29() & 1;
            self->contact_flag_29() = contact_bit;
            if (contact_bit == 0) goto leave;
            BLOCK(0x8010EA10, 2);
            self->contact_flag_29() = GroundContact::on_ground;
        }
        END_JUMP
    leave:
        JOIN(0x8010EA18, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_fixed_spot

BODY(stage_g, func_8010E3D8, stage_g_fixed_spot::move_at_fixed_spot());
