// The point approach state of the actor set: the actor walks onto one of the stage's target entries and turns to
// the entry's heading; from there it goes up until a look-ahead finds a surface, or steps back and goes down until
// the ground query reports a surface. Or it rises until the halfword that it waits on exceeds 1, and then moves along
// its heading in a ballistic move until the ground query reports a surface. A turn to the opposite heading, or that
// last surface, hands it back to the dispatchers.
#include "game/mode.h"
#include "overlays/stage-f/actor-set-scripts/scripted_moves.h"

namespace stage_f_actor_set {
namespace {

constexpr Table<u32> sub_state_table{0x801091F0};
// The bound is itself allowed: sub-states 0 to 8 go through the table, which therefore needs nine
// words. Larger values leave at once.
constexpr u32 sub_state_bound = 8;

/// The bit of +7, the state parameter, that picks the second entry table and the down-going vertical move; below it,
/// the entry.
constexpr u8 down_going = 0x10, entry_bits = 0x0F;

constexpr u16 approach_frames = 12, up_frames_before_look = 16;
// y grows downwards: the down-going move adds vertical_step and the up-going one subtracts it.
constexpr s32 vertical_step = 20, down_start_drop = 0x40, step_back = 110, look_distance = 300;
constexpr s32 rise_step = 48, small_rise_step = 24;
// Horizontal speed 0x1000 is 16 units a frame, as speeds count 256 to a unit.
constexpr s16 ballistic_speed = 0x1000, first_ballistic_speed_step = 0x580;
// resident_object_change_state's arguments: as the approach starts and ends, as the vertical moves start, on contact
// and when the look-ahead finds a surface
constexpr int approach_state = 8, approach_mode = 3, approached_state = 2, approached_mode = 6, upward_state = 0x41,
              downward_state = 0x42, vertical_mode = 4, contact_state = 2, contact_mode = 2, surface_ahead_state = 0x19,
              surface_ahead_mode = 2;
constexpr int vertical_move_call_a0 = 5, vertical_move_call_a1 = 3, vertical_move_call_a2 = -60;
constexpr u32 vertical_move_call_cadence = 3;  // of scratch_1F80017C: the call is made while these bits are 0
constexpr u8 ballistic_starting = 1, ballistic_first_frame = 2;
constexpr u16 waited_half_limit = 1;

// Each call runs one step of the script. The target entry is read only in the first step; its
// heading is kept in the actor for the later turns, and bit 0x10 of the state parameter is tested
// again wherever the up-going and down-going paths part.
Answer approach_point() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s2};
    // Several names share a register: dx with along_x, dz with angle, and answer with contact_bit
    // and frames. Writing one destroys the other, so a value must not be carried past a use of its
    // twin.
    constexpr Int dx{s0}, dz{s1}, along_x{s0}, angle{s1}, sub_state{v1}, answer{v0};
    constexpr Var<u8> contact_bit{v0};
    constexpr Var<u16> frames{v0};

    ROUTINE(0x80110A30, 11) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (u32(sub_state) > sub_state_bound) goto leave;
        BLOCK(0x80110A5C, 7);
        JUMP(sub_state_table[sub_state])
        CASE(0x80110A78, 31) {
            {
                // A parameter of 0x13 picks entry 3 of the second table, 0x05 entry 5 of the
                // first.
                const u8 bits = self->state_parameter();
                const Ptr<TargetEntry> entry =
                    (bits & down_going) ? second_target_entries[bits & entry_bits] : target_entries[bits & entry_bits];
                // The cast brings the difference back to a signed halfword, so an entry at 100 and
                // an actor at 300 give -200. Both differences sit in saved registers, as they are
                // needed again after the atan2 call.
                dz = s16(entry->z() - u16(self->z()));
                dx = s16(entry->x() - u16(self->x()));
                self->target_heading() = entry->heading();
            }
            // z is negated to match the headings, where a positive sine points towards negative z.
            // The mask then folds a negative angle into the circle: -0x400 becomes 0xC00.
            CALL(resident_atan2(-s32(dz), dx), 0x80110AF4, 27);
            self->goal_heading() = v0 & 0xFFF;
            advance(self);
            self->countdown() = approach_frames;
            // The division drops the remainder: 100 units give 25600 / 12 = 2133, and twelve steps
            // add up to 25596 of 25600, so the actor may end a small fraction of a unit short.
            self->step_x() = (dx << 8) / approach_frames;
            self->step_z() = (dz << 8) / approach_frames;
            CALL(resident_object_change_state(self, approach_state, approach_mode), 0x80110B60, 2);
            goto leave;
        }
        CASE(0x80110B68, 2) {
            CALL(resident_80076D68(self), 0x80110B70, 4);
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), scripted_turn_step), 0x80110B80, 16);
            self->heading() = v0;
            self->fine_x() += self->step_x() << 8;
            self->fine_z() += self->step_z() << 8;
            // The walk ends by its frame count alone, whether or not the turn towards goal_heading
            // is complete.
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x80110BC0, 7);
            advance(self);
            CALL(resident_object_change_state(self, approached_state, approached_mode), 0x80110BDC, 2);
            goto leave;
        }
        CASE(0x80110BE4, 2) {
            CALL(resident_80076D68(self), 0x80110BEC, 4);
            CALL(resident_angle_approach(self->target_heading(), self->heading(), scripted_turn_step), 0x80110BFC, 6);
            self->heading() = v0;
            // Unlike the walk, this step has no frame limit: it repeats until the heading equals
            // the entry's exactly.
            if (s16(answer) != self->target_heading()) goto leave;
            BLOCK(0x80110C14, 5);
            if (!(self->state_parameter() & down_going)) goto up_going;
            BLOCK(0x80110C28, 8);
            // The old contact and ground height are dropped before the descent, which then relies
            // on its own ground queries.
            self->ground_contact() = 0;
            last_ground_height = 0;
            self->y() += down_start_drop;
            angle = self->target_heading() + about_face;
            CALL(resident_cos(angle), 0x80110C48, 9);
            // angle points away from the entry's heading, so with a cosine of -0x1000 this moves x
            // by -110.
            self->x() += mul(v0, step_back) >> 12;
            CALL(resident_sin(angle), 0x80110C6C, 16);
            self->z() -= mul(v0, step_back) >> 12;
            CALL(resident_object_change_state(self, downward_state, vertical_mode), 0x80110CAC, 2);
            goto advance_and_leave;
        up_going:
            BLOCK(0x80110CB4, 4);
            CALL(resident_object_change_state(self, upward_state, vertical_mode), 0x80110CC4, 3);
            // The count is tested before it is lowered, so 16 frames pass without a look. The
            // first look comes on the 17th, by when the actor has risen 17 * 20 = 340 units, and
            // is repeated on each later frame of the climb.
            self->countdown() = up_frames_before_look;
        advance_and_leave:
            JOIN(0x80110CD0, 4);
            advance(self);
            goto leave;
        }
        CASE(0x80110CE0, 2) {
            CALL(resident_80076D68(self), 0x80110CE8, 4);
            if (!(self->state_parameter() & down_going)) goto going_up;
            BLOCK(0x80110CF8, 12);
            self->y() += vertical_step;
            grid_query_offset->x() = 0;
            grid_query_offset->y() = u16(self->probe_height());
            grid_query_offset->z() = 0;
            CALL(stage_f::ground_query(self + 0x2C, grid_query_offset, 0), 0x80110D28, 4);
            self->ground_contact() = answer;
            // Only the low byte decides whether there is a contact; without one the descent goes
            // on next frame.
            if (u8(answer) == 0) goto call_80074590;
            BLOCK(0x80110D38, 6);
            advance(self);
            CALL(resident_object_change_state(self, contact_state, contact_mode), 0x80110D50, 8);
            last_ground_height = ground_height;
            // Read back from the actor, because the change-state call has replaced the query's
            // answer in v0. Only bit 0 is kept, and if set it gains bit 0x80: a contact of 5 ends
            // as 0x81, a contact of 4 as 0.
            contact_bit = self->ground_contact() & 1;
            self->ground_contact() = contact_bit;
            if (contact_bit == 0) goto call_80074590;
            BLOCK(0x80110D70, 3);
            self->ground_contact() = contact_bit | 0x80;
            goto call_80074590;
        going_up:
            BLOCK(0x80110D7C, 7);
            self->y() -= vertical_step;
            frames = self->countdown();
            if (frames == 0) goto look_ahead;
            BLOCK(0x80110D98, 3);
            self->countdown() = frames - 1;
            goto call_80074590;
        look_ahead:
            BLOCK(0x80110DA4, 3);
            angle = self->target_heading();
            CALL(resident_cos(angle), 0x80110DB0, 8);
            along_x = mul(v0, look_distance) >> 12;
            CALL(resident_sin(angle), 0x80110DD0, 14);
            grid_query_offset->x() = along_x;
            grid_query_offset->y() = 0;
            // The minus applies before the shift, which rounds downwards: a product of 300 gives
            // -1, where shifting first would give 0.
            grid_query_offset->z() = -mul(v0, look_distance) >> 12;
            // stage F's actor set: "the look-ahead plane query"
            CALL(stage_f::surface_flag_query(self + 0x2C, grid_query_offset), 0x80110E08, 3);
            // Any answer but 0 lets the climb continue; 0 ends it.
            if (answer != 0) goto call_80074590;
            BLOCK(0x80110E14, 5);
            // Written outright, where the other changes of step in this routine go through advance
            // or hand_back.
            self->sub_state() = 6;
            CALL(resident_object_change_state(self, surface_ahead_state, surface_ahead_mode), 0x80110E28);
        call_80074590:
            BLOCK(0x80110E28, 8);
            // The climb and the descent both come here, even on the frame that ends them, so the
            // paced call does not depend on the outcome above.
            if (scratch_1F80017C & vertical_move_call_cadence) goto leave;
            BLOCK(0x80110E48, 4);
            CALL(resident_80074590(vertical_move_call_a0, vertical_move_call_a1, vertical_move_call_a2), 0x80110E58, 2);
            goto leave;
        }
        CASE(0x80110E60, 2) {
            CALL(resident_80076D68(self), 0x80110E68, 7);
            CALL(resident_angle_approach(s16(self->target_heading() + about_face), self->heading(), scripted_turn_step),
                 0x80110E84, 9);
            self->heading() = v0;
            // The mask keeps the reversed heading within one circle: a sum of 0x1400 is compared
            // as 0x400. Without it such a sum could not match a heading below 0x1000.
            if (s16(answer) != ((self->target_heading() + about_face) & 0xFFF)) goto leave;
            BLOCK(0x80110EA8, 4);
            hand_back(self);
            goto leave;
        }
        CASE(0x80110EB8, 5) {
            // A negative value means that the top bit is set; the actor then rises 24 units a
            // frame instead of 48.
            if (self->flag_bits() < 0) goto small_rise;
            BLOCK(0x80110ECC, 3);
            self->y() -= rise_step;
            goto rise;
        small_rise:
            BLOCK(0x80110ED8, 3);
            self->y() -= small_rise_step;
        rise:
            JOIN(0x80110EE4, 2);
            CALL(resident_80076D68(self), 0x80110EEC, 6);
            // Tested after the rise, so the actor also goes up on the frame that ends the wait.
            // The record is read on each frame of the wait and must stay valid throughout.
            if (self->waited_record()->waited_half() <= waited_half_limit) goto leave;
            BLOCK(0x80110F04, 9);
            self->speed() = ballistic_speed;
            self->jump_phase() = ballistic_starting;
            // Cleared here because the ballistic steps add to it and never set a starting value.
            self->vertical_speed() = 0;
            advance(self);
            goto leave;
        }
        CASE(0x80110F28, 3) {
            CALL(resident_cos(self->heading()), 0x80110F34, 7);
            along_x = mul(self->speed(), v0) >> 4;
            CALL(resident_sin(self->heading()), 0x80110F50, 16);
            {
                const s32 along_z = mul(self->speed(), v0) >> 4;
                self->fine_x() += along_x;
                self->fine_z() -= along_z;
            }
            self->vertical_speed() += first_ballistic_speed_step;
            // Coming in at 0, the speed is 0x580 after the first addition, so this test passes on
            // the first frame.
            if (self->vertical_speed() > 0) {
                BLOCK(0x80110F90, 5);
                self->jump_phase() = ballistic_first_frame;
                advance(self);
            }
            JOIN(0x80110FA4, 7);
            // Vertical speed also counts 256 to a unit: 0x580 lowers the actor by 5.5 units.
            self->fine_y() += self->vertical_speed() << 8;
            CALL(resident_80076D68(self), 0x80110FC0, 2);
            goto leave;
        }
        CASE(0x80110FC8, 3) {
            CALL(resident_cos(self->heading()), 0x80110FD4, 7);
            along_x = mul(self->speed(), v0) >> 4;
            CALL(resident_sin(self->heading()), 0x80110FF0, 17);
            {
                const s32 along_z = mul(self->speed(), v0) >> 4;
                self->fine_x() += along_x;
                self->fine_z() -= along_z;
            }
            self->vertical_speed() += ballistic_speed_step;
            // The limit is applied after the addition and before the move, so no frame falls
            // faster than ballistic_top_speed.
            if (self->vertical_speed() > ballistic_top_speed) {
                BLOCK(0x80111034, 2);
                self->vertical_speed() = ballistic_top_speed;
            }
            JOIN(0x8011103C, 8);
            self->fine_y() += self->vertical_speed() << 8;
            CALL(resident_80076D68(self), 0x8011105C, 9);
            grid_query_offset->x() = 0;
            grid_query_offset->y() = u16(self->probe_height());
            grid_query_offset->z() = 0;
            // Made after the move, so that it tests the position just reached. The step before
            // this one makes no ground query, so a landing can be found only here.
            CALL(stage_f::ground_query(self + 0x2C, grid_query_offset, 0), 0x80111080, 3);
            self->ground_contact() = answer;
            if (u8(answer) == 0) goto leave;
            BLOCK(0x8011108C, 4);
            CALL(resident_80074590(landing_cue, 0, 0), 0x8011109C, 14);
            // Handing back comes before the contact is reduced, and the landing code below still
            // runs on this frame. The contact is read from the actor again because v0 no longer
            // holds the query's answer.
            hand_back(self);
            last_ground_height = ground_height;
            contact_bit = self->ground_contact() & 1;
            self->ground_contact() = contact_bit;
            if (contact_bit == 0) goto leave;
            BLOCK(0x801110D4, 3);
            self->ground_contact() = contact_bit | 0x80;
        }
        ALSO(0x801110E0);
        END_JUMP
    leave:
        JOIN(0x801110E0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_80110A30, stage_f_actor_set::approach_point());
