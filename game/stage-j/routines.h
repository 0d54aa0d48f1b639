// Routines and globals of stage J that more than one of its folders names.
#pragma once

#include "game/game.h"
#include "game/stage-h/state_actor.h"
#include "game/vector.h"

namespace stage_j {

// The flow control's passes and the contact steps that they hand list records to.
/// (record, object, its reference record): stage B's contact and push-out, measured from the reference record.
inline constexpr Routine range_and_angle_contact_at_placement{0x801097FC};

/// (record, reference actor, angle offset): stage H's follow point routine, which moves `view_position`, the
/// scratchpad point at 0x1F8000D0, toward a point at a distance from the reference actor.
inline constexpr Routine move_follow_point{0x8010B474};
/// The state machine actor's two behaviour routines, which hand the record to each other through its +0x1C: the
/// per-frame driver, whose set-up hands it to the entry sequence while bit 0 of progress byte 0x800BFA1A is clear, and
/// the entry sequence, which sets that bit and hands it back to the driver at its end.
inline constexpr Routine state_machine_driver{0x8010F238}, run_entry_sequence{0x8010F714};
/// (actor): 1 when the actor overlaps the main actor, else 0: stage H's proximity test, which stage J calls the overlap
/// test against the main actor.
inline constexpr Routine proximity_test{0x8010BFA8};
/// (actor): writes the next pattern, the state that runs it and a cleared sub-state.
inline constexpr Routine choose_state{0x8010C094};  // stage J: "the pattern picker"
/// (actor, main actor): the state machine actor's reactions, which its main state 2 hands every frame to.
inline constexpr Routine reaction_dispatch{0x8010D88C};
/// The state machine actor's states that have routines of their own, each (actor): states 1, 2 (the rush), 3, 5 and
/// 6 (the launch). States 1 and 3 are stage H's routines and go by their names there. The rush state is stage J's
/// own, but its body is stage H's aim-and-run, whose name it keeps.
inline constexpr Routine warp{0x8010C850}, aim_and_run{0x8010CEE4}, pause_state_routine{0x8010D748},
    state_5_routine{0x8010EA9C}, launch_state{0x8010ECF0};

/// (actor, kind-19 record, its reference record): the contact of the two as upright cylinders, the actor's vertical
/// extent shrunk by a margin that its state chooses.
inline constexpr Routine margined_cylinder_contact{0x80109C00};
/// (moving record, object of kind 101): the contact of the moving record with a pushable object, stage H's routine.
inline constexpr Routine react_to_object_record{0x8010944C};
/// (actor): the main actor against the active records of the first list.
inline constexpr Routine first_list_pass{0x8010A0C8};
/// The passes that the phase dispatcher runs on every run, in this order; none takes an argument: the chain against
/// the first list, the chain against the second, the first list against the second.
inline constexpr Routine chain_against_first_list{0x8010A234}, chain_against_second_list{0x8010A3D8},
    first_list_against_second{0x80109F08};
/// (main actor): takes the main actor's pending state request.
inline constexpr Routine take_state_request{0x80109AE0};

/// (parent, variant): spawns a kind-73 trail object of the parent: 0 the trail emitter, else a trail segment.
inline constexpr Routine spawn_trail_object{0x801185FC};
/// The four bytes that the model effects' and the tumbling cluster's drawers copy into their frames and hand to the
/// resident_800318A0 with the position and the angles; the facing model drawer replaces the first two.
inline constexpr Address vector_template = 0x801091C8;

/// (actor): draw routines that stage objects store at their +0x7C, both drawing the model data at +0x78 and keeping
/// what the drawer hands back there: the first scales by the actor's +0x54 and +0x56 and holds its frame while the
/// hold flag (progress byte 0x800BF809) is set, the second starts its sequence again when the drawer hands back 0 and
/// draws nothing while +0x5E is set.
inline constexpr Routine draw_scaled_actor{0x80113B78}, draw_restarting_actor{0x80113C70};

/// (record): the animation step of the sequence that its +7 selects; 1 when a sequence has ended. It and the circling
/// object's steps below are stage H's routines and go by their names there.
inline constexpr Routine morph_step{0x8011636C};
/// (circling object): sub-states 1 to 3 of its active main state: the step that turns it toward `ref_position` while
/// it is engaged, and the two machines that work against the record in `target_record_ptr`.
inline constexpr Routine face_step{0x80116E9C}, capture_step{0x80116FC8}, closing_step{0x8011738C};
/// (record): the view test; 1 when it found the record in view, set its `view_latch` (+1) and called
/// resident_80077EBC on it.
inline constexpr Routine test_cone{0x80117864};

}  // namespace stage_j

namespace stage_j::state_machine {

/// Stage J's state machine actor is of stage H's state actor's family. Its frame update flag, hold frames, motion
/// pointer, move directions, axis and its reversal, blocked side, next pattern, pattern step, view offset angle, rush
/// pitch, remaining count, spot index and motion signal have stage J's names beside stage H's there; the actor's own
/// cells that stage J names apart from game/'s Actor are declared here, over the same offsets.
struct StateMachineActor : stage_h::state_actor::StateActor {
    FIELD(s16, state_timer, 0x40)  // Actor::timer
    FIELD(s16, move_speed, 0x44)   // Actor::speed
    // stage J's `contact_flag`: its plain name is Actor::contact_flag at +0x2B, so the stage goes in front here
    FIELD(u8, stage_j_contact_flag, 0x5E)   // Actor::selector
    FIELD(s16, body_radius, 0x80)           // Actor::reach
    FIELD(s16, outer_radius, 0x82)          // Actor::half_82
    FIELD(s16, height_low, 0x84)            // Actor::vertical_offset
    FIELD(s16, height_high, 0x86)           // Actor::height
    NESTED(ShortVector, model_scale, 0xB8)  // Actor::scale; 4096 is the normal size
    FIELD(s16, vertical_accel, 0x50)
    FIELD(s16, tilt_target, 0x62)
    // the entry sequence sets its low byte, StateActor::jump_elevation_low, to 2 and waits for 0
    FIELD(s16, jump_elevation, 0x70)
    /// The three tint bytes from +0x18 (StateActor's levels), 128 normal.
    Cell<u8> tint(int i) const { return Cell<u8>{address + 0x18 + i, base_mask}; }
};

/// What a wall probe that hits leaves in `blocked_side`, over `axis_reverse`.
inline constexpr u8 wall_hit_base = 2;

/// The two wall probes, along the actor's axis or against it: at half the span between its heights, then at
/// minus half its lower height, the second only when the first misses. A hit leaves `axis_reverse` + 2 in
/// `blocked_side`. `lower` and `angle` are the registers that hold the second probe's height and the angle; `radius`
/// holds the body radius, read again for the second probe unless `radius_held`. RUN(first, first + 0xA0, ...), where
/// first is the block after the test of `blocked_side`; the caller's block after the probes runs on from the hit.
inline Answer probe_walls_at_two_heights(Ref<StateMachineActor> self, Int lower, Int angle, Int radius,
                                         bool radius_held) {
    SECTION(0x00) {
        BLOCK(0x00, 15);
        {
            const s32 high = self->height_high();
            const s32 low = self->height_low();
            a2 = s16((high - low) / 2);
            lower = s16(low / 2);
        }
        if (self->axis_reverse() == 0) goto along;
        BLOCK(0x3C, 3);
        angle = u32(u16(self->axis_angle())) + half_turn;
        goto probe;
    along:
        BLOCK(0x48, 4);
        angle = u32(u16(self->axis_angle()));
    probe:
        JOIN(0x58, 8);
        radius = self->body_radius();
        CALL(resident_80045CAC(self, radius, a2, s16(angle)), 0x78, 2);
        if (v0 != 0) goto hit;
        BLOCK(0x80, 6);
        if (!radius_held) radius = self->body_radius();
        CALL(resident_80045CAC(self, radius, s16(-lower), s16(angle)), 0x98, 2);
        if (v0 == 0) return done();
    hit:
        BLOCK(0xA0, 4);
        self->blocked_side() = self->axis_reverse() + wall_hit_base;
        return done();
    }
}

}  // namespace stage_j::state_machine
