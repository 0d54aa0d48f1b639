// The actor set of stages F, G and I: the record of the actor that the controller steers while the stage runs (and of
// the parent or partner that it links to), the states that its dispatchers know, the globals that its state and
// support routines share, and the landing and fall step that most of them close a frame with.
#pragma once

#include "game/game.h"
#include "game/input.h"

/// Values of Actor::main_state while the actor set runs the actor.
struct ActorSetMode {
    enum : u8 {
        // Which dispatcher a main state runs is decided by a table alone: stage F's top routine's at 0x80109440,
        // stage G's top routine's and stage I's per-frame routine's tables of their own in overlay data.
        main_state_1 = 1,  // the main state 1 resets
        main_state_4 = 4,  // the main state 4 switch; also written by the hand-overs and at the ends of holds
    };
};

/// States that the actor set's routines write into Actor::state.
struct ActorSetState {
    enum : u8 {
        standing = 0,
        state_0 = 0,
        moving = 1,
        walking = 1,  // stage I's state routines
        state_30 = 30,
        state_32 = 32,  // the gate tail's, once object_gate_byte is 0, and the ends of the holds'
        state_34 = 34,
        // written by the hand-over check as it takes up a partner; stage G's claims: a record in it claims only its
        // parent
        state_31 = 31,
        state_36 = 36,  // written as 0x80110A30's and 0x801110F8's sequences end, and by the stage set-ups
        handed_over = 37,
    };
};

/// Bits of ActorSetActor::byte_174.
struct ActorSetByte174 {
    enum : u8 {
        forces_fast_mode = 0x30,       // stage F's dispatcher: any bit of them forces the fast-mode flag
        selects_fixed_profile = 0x30,  // the steering: any bit of them selects the fixed speed_table entry 3
        bits_30 = 0x30,                // the same, where only the bits are known: they set +0x165 to 1
    };
};

/// Values of ActorSetActor::steering.
struct Steering {
    enum : u8 {
        normal,
        stopped = 2,
        braked_to_stop = 2,  // stages G and I: braked to a stop with no direction held
        turnaround_braking = 4,
        braking_for_reversal = 4,  // stages G and I: while it brakes for a reversal
    };
};

/// Bits of ActorSetActor::input_direction.
struct InputDirection {
    // bits 0-6: the screen-relative direction, 128 to a turn, 0 at the screen's right; bit 7: no direction input
    enum : u8 { direction = 0x7F, none = 0x80 };
};

/// Values of Actor::contact, beyond 0.
struct GroundContact {
    // 2 and 3 are not written by the actor set: both skip the wall push, and 3 takes the contact effect timer's first
    // path
    enum : u8 { on_ground = 0x81, wall_free = 2, wall_free_first_path = 3 };
    enum : u8 { first_path = 3 };  // the contact effect timer: the value that selects its first path
};

/// Values of ActorSetActor::phase while the spawning and countdown state runs: 1 during the first countdown, 2 during
/// the second, 0 after. The record that it spawns reads them from main_actor's +0x146.
struct ActionPhase {
    enum : u8 { after, first_countdown, second_countdown };
    enum : u8 { at_end = 0, first_wait = 1, second_wait = 2 };  // the same, as stage G's timed type handler calls them
};

/// The linked record of a pushed parent: the push adds to its link halfword while the parent's byte +3 is 0.
struct PushLink : Record {
    FIELD(u16, link_halfword, 0x0C)
};

/// The record that a rise waits on: the rise ends once the halfword that it waits on is above 1.
struct RiseGate : Record {
    FIELD(u16, waited_half, 0x02)
};

/// The target entry tables, whose entries a ground attribute with bit 0x200 selects. Six bytes each: x, z and a
/// heading; the second table starts four entries after the first.
struct TargetEntry : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, z, 2)
    FIELD(u16, heading, 4)
};

/// A target point: its position and an angle, 0 for no fixed angle.
struct TargetPoint : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, angle, 6)
    FIELD(u16, heading, 6)  // stage F's walk-and-jump state: the point's heading
};

inline constexpr Array<TargetEntry> target_entries{0x80131C58}, second_target_entries{0x80131C70};
inline constexpr Ptr<TargetPoint> target_point_a{0x80131C88}, target_point_b{0x80131C90};

/// The actor that the actor set drives, and the parent or partner that it links to.
struct ActorSetActor : Actor {
    FIELD(u8, state_00, 0x00)                        // Actor::flags, as stage G's second-list pass calls it: the state
    FIELD(u8, type, 0x05)                            // Actor::state, as stage G's timed type handlers call it
    FIELD(u16, sub_state_and_state_parameter, 0x06)  // Actor::sub_state_and_step, as stage F's actor set calls it
    FIELD(u8, variant_07, 0x07)                      // Actor::step, as stage G's fixed-spot move calls it: the variant
    FIELD(u8, state_parameter, 0x07)                 // Actor::step, as stage F's actor set calls it
    FIELD(Ptr<Actor>, partner, 0x10)                 // Actor::parent, as stage F's hand-over check calls it
    FIELD(Ptr<Actor>, linked_record, 0x10)           // the same, as stage F's fixed-point sequence calls it
    FIELD(Ptr<RiseGate>, rise_gate, 0x38)
    FIELD(Ptr<RiseGate>, waited_record, 0x38)  // the same, as stage F's point approach calls it
    FIELD(u16, step_timer, 0x40)               // Actor::timer, as stage I's state routines call it
    // stage I's steered movement: of the scripted advance, and the countdown of a timed profile; stage I's timed
    // sequence: the frames of its second phase
    FIELD(u16, frame_timer, 0x40)  // stage I's steered movement
    // stage F's actor set: the frame countdown of the current state (the contact effect timer's, the guided move's)
    FIELD(u16, frame_countdown, 0x40)
    FIELD(u16, wait_counter, 0x40)       // stage G's timed type handler: the wait counter (13, then 3)
    FIELD(s16, tick_counter, 0x40)       // stage I's travel state: the tick counter of a state
    FIELD(s16, alternation_flag, 0x42)   // of the contact effect timer's action 1: 1 minus itself each time it fires
    FIELD(s16, step_alternation, 0x42)   // the same, as stage I's state routines call it
    FIELD(u8, kind_46, 0x46)             // the kind byte, not written by the actor set; it picks the contact effect
                                         // timer's action
    FIELD(u8, byte_46, 0x46)             // where its role is not known
    FIELD(s16, step_x, 0x4E)             // 8.8 per frame, of a timed walk or glide
    FIELD(s16, fall_speed, 0x50)         // 8.8, added to y while there is no ground
    FIELD(s16, vertical_speed_50, 0x50)  // the same, as stages G and I call it: the vertical speed
    FIELD(s16, step_z, 0x52)
    FIELD(u16, cleared_58, 0x58)  // only cleared: as the turn to an angle begins, and at set-up
    // stage F: 0x80 from the hand-over check of an event 0x4400 or 0x4800 until the approach leaves its wait; stage G:
    // 0x80 once a second-list partner is accepted, and then the post code is not written
    FIELD(u8, byte_61, 0x61)
    // stage F's probe height, the y offset of every ground and wall query
    FIELD(s16, probe_height, 0x62)
    FIELD(s16, probe_height_offset, 0x62)  // the same, as stage G calls it: the height offset of the probe point
    FIELD(s16, probe_point_offset, 0x62)   // stage I: the vertical offset of the ground probe point
    FIELD(u16, surface_flags, 0x6A)        // of the plane that the last ground probe found, as the main actor's
    FIELD(u16, ground_attribute, 0x6A)     // the same, as stage F and stage I's ground probe call it
    FIELD(u16, surface_code, 0x6A)         // the same, as stage G calls it
    FIELD(u16, half_6A, 0x6A)              // where its role is not known
    FIELD(u8, speed_table_index, 0x6D)     // the index of its entry of speed_table
    FIELD(u8, byte_6F, 0x6F)
    // +0x7A and +0x7E serve one state at a time: the approach to a partner, a scripted turn, or a guided move.
    FIELD(s16, approach_x, 0x7A)           // beside the partner
    FIELD(s16, target_heading, 0x7A)       // of a scripted turn
    FIELD(s16, target_x, 0x7A)             // whole units, of a guided move
    FIELD(s16, half_7A, 0x7A)              // where its role is not known
    FIELD(s16, goal_heading, 0x7C)         // toward the current target, 12 bits
    FIELD(s16, slide_direction, 0x7C)      // stage G's backward slide: the slide direction
    FIELD(s16, leap_target_heading, 0x7C)  // stage G's leap: the target heading
    FIELD(s16, approach_z, 0x7E)           // subtracted from the partner's z
    FIELD(s16, target_z, 0x7E)             // of a guided move
    FIELD(s16, half_7E, 0x7E)              // where its role is not known
    FIELD(s16, range_allowance, 0x80)      // stage F's target point test
    FIELD(s16, length_term, 0x80)          // stage F's parent push: a record's term of the following distance
    // +0x84 is added to the y integer half for the effect positions; with +0x86 it is the target point test's
    // vertical window.
    // stages F and G: the height added to the y integer half for the effect position; stage I: for the spawn point
    FIELD(s16, effect_height, 0x84)
    FIELD(s16, window_offset, 0x84)  // stage F's target point test: the vertical window offset
    FIELD(s16, window_height, 0x86)  // stage F's target point test: the vertical window height
    FIELD(s16, turnaround_count, 0x96)
    FIELD(u8, hand_over_code, 0xBF)        // on a pushed parent: 2 ends the push
    FIELD(u8, byte_BF, 0xBF)               // where its role is not known
    FIELD(Ptr<PushLink>, push_link, 0xC0)  // on a pushed parent
    FIELD(s16, travel_heading, 0x140)      // stage I's actor support: of the mover in mode 1
    FIELD(u16, angle_140, 0x140)           // stage F's ground follower: the first of two angles it copies
    FIELD(u16, angle_142, 0x142)           // stage F's ground follower: the second of the two
    // stage F's jump phase: 1 as the ballistic move starts, 2 in its first frame; stage G's fixed-spot move: 1 as the
    // jump starts, 2 once the vertical speed turns positive
    FIELD(u8, jump_phase, 0x145)
    FIELD(u8, leap_phase, 0x145)          // stage G's leap: 1 rising, 2 falling, 0 landed
    FIELD(u8, phase, 0x146)               // the spawning and countdown state's: ActionPhase
    FIELD(u8, byte_146, 0x146)            // the same, where a stage gives it no role
    FIELD(u8, phase_marker, 0x146)        // the same, as stage G's timed type handler calls it
    FIELD(u8, input_direction, 0x147)     // InputDirection
    FIELD(u8, direction_byte_147, 0x147)  // the same, as stage G's timed type handlers call it
    FIELD(u8, direction_code, 0x147)      // the same, as stage G's standing handler calls it
    FIELD(u8, steering, 0x149)            // Steering, as the last steering step left it
    FIELD(u8, walk_mode, 0x149)           // the same, as stage I's steered movement calls it
    FIELD(u8, reversal_byte, 0x149)       // the same, as stage G's moving handler calls it
    FIELD(s8, input_level, 0x14B)         // 3 for the direction buttons, else the pad's level; 0 without input
    FIELD(s8, input_strength, 0x14B)      // the same, as stage I's steered movement calls it
    FIELD(s8, mode_byte_14B, 0x14B)       // the same, as stage G's timed type handlers call it
    FIELD(u16, cleared_14E, 0x14E)        // only cleared, by the standing state
    FIELD(s16, event_code, 0x152)         // copied by the hand-over check; it picks the partner approach's variant
    FIELD(s16, speed_limit, 0x15E)        // of this frame
    FIELD(s16, top_speed, 0x15E)          // the same, as stage I's steered movement calls it
    FIELD(u8, fast_mode, 0x165)           // stage F: a button of button_mask_170 or bits 0x30 of byte_174 set it
    FIELD(u8, input_flag, 0x165)          // the same, as stage G calls it
    FIELD(u8, button_flag, 0x165)         // the same, as stage I calls it
    FIELD(u8, drift_frames, 0x167)
    FIELD(u8, run_countdown, 0x167)      // the same, as stage G calls it
    FIELD(u8, first_phase_timer, 0x167)  // the same, as stage I's timed sequence calls it
    FIELD(u8, byte_16B, 0x16B)           // 8: the follower takes the fixed ground level at 0x800BF812
    FIELD(s16, half_16E, 0x16E)          // where its role is not known
    FIELD(u16, turnaround_heading, 0x172)
    FIELD(u16, half_172, 0x172)        // where its role is not known
    FIELD(u8, byte_174, 0x174)         // ActorSetByte174; stage F's flag bits
    FIELD(u8, flag_bits_174, 0x174)    // the same, by the name of stage F's actor set record
    FIELD(u8, byte_17B, 0x17B)         // set to 1 on every call of progress_flag_state (stage F 0x80110850)
    FIELD(s16, half_17E, 0x17E)        // where a routine reads only its sign
    FIELD(s16, flag_word_17E, 0x17E)   // stage I's trigger points: the flag word
    FIELD(s16, flag_word, 0x17E)       // stage G: the flag word, its flags half
    FIELD(s16, flag_bits, 0x17E)       // stage F's actor set record: the flag bits
    FIELD(s16, flags_half, 0x17E)      // stage G's ground probe and type handlers: the flags half
    FIELD(u8, hand_over_pause, 0x180)  // while nonzero the hand-over check takes nothing
    FIELD(u8, lockout, 0x180)          // stage G: the lockout byte of the action request check
    FIELD(u8, byte_180, 0x180)         // set to 20 by the resets; nonzero, the action check does nothing
};

/// A record that an event names as the actor's partner, or that the hand-over check finds in an object list.
struct PartnerRecord : Actor {
    FIELD(u8, hand_over, 0x2B)       // the hand-over byte: 2 (list 0) or 1 (list 1) while ready; 3 once taken
    FIELD(u8, partner_state, 0x2B)   // stage G: 1 or 2 offered, 3 engaged
    FIELD(u8, contact_mark, 0x2B)    // stage G's object passes: set by a contact
    FIELD(u8, hand_over_code, 0xBF)  // 1 once the approach has finished with it
};

/// Start speed, acceleration, limit and brake, for each ActorSetActor::speed_table_index; stage I's steered movement
/// reads the same entries from its own speed profile table, by +0x5E.
struct SpeedProfile : Record {
    static constexpr u32 size = 8;
    FIELD(s16, start, 0)
    FIELD(s16, acceleration, 2)
    FIELD(s16, limit, 4)
    FIELD(s16, profile_speed, 4)  // stage I's steered movement
    FIELD(s16, brake, 6)
    FIELD(s16, braking, 6)  // stage I's steered movement
};
inline constexpr Array<SpeedProfile> speed_table{0x800A455C};
inline constexpr u8 fixed_profile_entry = 3;

/// The value 1 of object_gate_byte, which the fixed-point sequence tests.
inline constexpr u8 object_gate_1 = 1;

/// Whether the actor stands on ground: anything but 0 in Actor::contact. 2 and 3 also keep it out of the wall push.
inline constexpr u8 first_wall_free_contact = GroundContact::wall_free, wall_free_contacts = 2;

/// The partner and event that a contact handler of the object pass posts for the actor, in the focus object and the
/// interaction code (pending_partner and pending_event, declared beside them in game/scratchpad.h), and the points
/// beside the partner that two of them post with it. The dispatchers compare the partner word with 1.
inline constexpr u32 partner_word_1 = 1;
inline constexpr u32 record_word_1 = 1;  // stage G: the request record word compared with 1
/// Event codes of pending_event. A code with bit 0x1000 has the hand-over check put the actor into the partner approach
/// with the posted partner; 0x4000, 0x4400 and 0x4800 have it take a record that waits in one of the object lists.
struct PendingEvent {
    enum : u16 {
        code_1000 = 0x1000,  // its bit alone makes a bit-0x1000 request for the action request check
        code_1100 = 0x1100,  // stage G: posted with request_offset_x and _z, an offset toward a side of the object
        code_1200 = 0x1200,
        code_1400 = 0x1400,  // posted for a record of kind 8 that the actor faces
        code_4000 = 0x4000,
        code_4400 = 0x4400,
        code_4800 = 0x4800,
    };
};
/// Stage G calls them the request codes that its contact workers post, and the codes of the claim word that
/// its object passes claim a target with.
using RequestCode = PendingEvent;
using ClaimWordCode = PendingEvent;
using FacingTargetCode = PendingEvent;  // stage I's contact handlers: the values they write to facing_target_code

/// main_actor +0x7E, whose role is not known: one handler of each actor set sets it to 1 once its ground probe answers
/// nonzero.
inline constexpr Cell<u16> main_actor_half_7E{0x800E7EFE};

// The queries of stage F's grid of surfaces, (position, offsets, ...), the offsets most often in grid_query_offset
// (game/scratchpad.h).
namespace stage_f {
/// (position, offsets, wants flags): 1 and the position's y on the surface at or up to 256 less than the offset
/// point's, with ground_height and, asked for, scratch_1F8001A6; 0 for none; 255 over an empty cell.
inline constexpr Routine ground_query{0x8012F1BC};
/// (position, offsets, with requested blocks): 1 when the offset point was pushed out of a blocking surface, which
/// moves the position's x and z with it.
inline constexpr Routine push_out{0x8012EE08};
/// (position, offsets): for the surface up to 128 beyond a point 40 less in y than the offset point, 1 when it
/// blocks, else 0; -1 for none, 255 over an empty cell.
inline constexpr Routine surface_flag_query{0x8012F480};
}  // namespace stage_f
namespace stage_g {
// Stage G's: the ground height query answers 1 on a floor, 0 on none and 255 when the point's cell has no list; the
// wall push-out answers nonzero when it moved the point.
inline constexpr Routine ground_height_query{0x80125C5C};
inline constexpr Routine wall_push_out{0x801258A4};
}  // namespace stage_g
// Stage I's, which answer as stage F's: it calls the second the collision push-out, its caller the wall push.
inline constexpr Routine stage_i_ground_query{0x80117B24};
inline constexpr Routine stage_i_collision_push_out{0x8011778C};
namespace stage_g {
/// (object): stage G's ground probe of its object set, which keeps the object on the floor and answers its contact
/// byte.
inline constexpr Routine probe_ground{0x8010B634};
}  // namespace stage_g

/// What the hand-over check answers: nothing taken, the pending partner taken from the first list for the caller to
/// move the actor on, or the actor's state already set by the check itself. Stage G's action request check answers the
/// same: nothing accepted, a first-list partner engaged, or the object switched to type 31.
struct HandOver {
    enum : u8 {
        nothing,
        partner_taken,
        object_taken = 1,  // stage I's action check
        state_set,
    };
};

/// The actor moves a frame along its heading by its speed.
inline void move_along_x(Ptr<ActorSetActor> actor, s32 cosine) { actor->fine_x() += mul(actor->speed(), cosine) >> 4; }
inline void move_along_z(Ptr<ActorSetActor> actor, s32 sine) { actor->fine_z() -= mul(actor->speed(), sine) >> 4; }

namespace stage_f {

/// (actor): reads the controller into the actor's input direction and level.
inline constexpr Routine read_input_direction{0x8010DAB4};
/// (actor): the steering step, which turns the actor round on the spot when the input points back while it is fast.
inline constexpr Routine steer_with_turnaround{0x8010D0B4};
/// (actor): the hand-over check; it answers a HandOver.
inline constexpr Routine check_hand_over{0x8010D84C};
/// (actor): the ground probe, which keeps the actor on the ground and starts the states that its surface leads to.
inline constexpr Routine probe_ground{0x8010DF90};

}  // namespace stage_f

namespace stage_g {

/// (object): the steering step: the speed toward its limit and the heading toward the held direction.
inline constexpr Routine steer_with_turnaround{0x8010A8D0};
/// (object): the plain steering step, which the object that pushes its parent runs.
inline constexpr Routine steer{0x8010ACB8};
/// (object): the contact effect timer, which fires a periodic effect each time the countdown +0x40 runs out.
inline constexpr Routine time_contact_effect{0x8010AEC4};
/// (object): the direction input from the controller into +0x147 and +0x14B.
inline constexpr Routine read_input_direction{0x8010B2D0};
/// (object): the action request check, which takes up a posted request or engages a partner; it answers a HandOver.
inline constexpr Routine check_hand_over{0x8010B068};

}  // namespace stage_g

/// The constants of the landing and fall step, which some twins in stages G and I change.
struct Fall {
    s16 landing_threshold = 0x1400;  // a landing from a faster fall calls the landing effect
    s16 gravity = 0x800;
    s16 speed_cap = 0x3000;               // the fall speed is capped at this
    bool tests_the_stored_speed = false;  // stage G: the clamp tests the sum it stored, without reading it back
    bool speed_before_position = false;   // stage I: the speed is read before the y word that it is added to
};
inline constexpr Fall stage_f_fall{};
/// Slower, to a higher cap.
inline constexpr Fall stage_i_fall{
    .gravity = 0x360, .speed_cap = 0x3E00, .tests_the_stored_speed = true, .speed_before_position = true};
/// resident_80074590's a0 as a fall lands fast: the landing effect (stage I's dispatchers: a sound call).
inline constexpr s32 landing_effect_code = 3;
inline constexpr s32 hard_landing_sound = landing_effect_code;  // stage G's timed type handlers

/// The action check's answer 1, a partner taken: the caller switches the actor itself, over to main state 4 (stage I's
/// large dispatcher), and clears the two substitute words. Stages G and I.
inline void switch_on_partner_taken(Ptr<ActorSetActor> self) {
    self->kind_active_byte() = 3;
    self->main_state() = ActorSetMode::main_state_4;
    self->state() = ActorSetState::handed_over;
    self->sub_state() = 0;
    substitute_pad_buttons = 0;
    substitute_button_word = 0;
}
/// Stage I's action check: its answer 1, an object taken.
inline void switch_on_object_taken(Ptr<ActorSetActor> self) { switch_on_partner_taken(self); }

/// The spawn at the actor's position, as the standing and walking states make it: its integer x and z, and its y
/// with its height offset.
/// Stages G and I.
inline constexpr int actor_position_effect = 0x35, actor_position_effect_value = -90;
inline Call spawn_at_actor_position(Ptr<ActorSetActor> self, LocalRecord<Position> spot) {
    spot->x() = self->x();
    const u16 y = self->y();  // then the offset, on every compiler
    spot->y() = y + u16(self->effect_height());
    spot->z() = self->z();
    return resident_8003116C(actor_position_effect, word(spot), actor_position_effect_value);
}

namespace section {

/// The spawn at the actor's position, and bit 0x80 of the returned record's byte +0x28 set when the record is not 0.
/// RUN(first, first + 0x0C, ...), where first is the spawn's return; the caller's block before it builds the position
/// and makes the call, and the last block runs on into the caller's next. Stages G and I.
inline Answer spawn_at_actor_position_with_bit_0x80(Ptr<ActorSetActor> self, LocalRecord<Position> spot) {
    constexpr Int answer{v0};
    SECTION(0) {
        CALL(spawn_at_actor_position(self, spot), 0x00, 3);
        if (answer != 0) {
            BLOCK(0x0C, 4);
            answer.as<Actor>()->byte_28() |= 0x80;
        }
        return done();
    }
}

/// The action button step of the standing and moving (walking) states: v0 = 0 unless a button of the action button
/// mask is held; then the stage's hand-over check runs, its answer partner_taken makes the caller's own switch, and
/// any nonzero answer gives v0 = 1. RUN(first, first + 0x54, ...), where first is the block of the check's call and
/// the caller's block before it holds the button test. The verdict: the check acted, and the state's own control
/// steps are skipped. Stages G and I.
inline Answer action_button_step(Ref<ActorSetActor> self, Routine check_hand_over,
                                 void (*switch_on_taken)(Ptr<ActorSetActor>)) {
    constexpr Int answer{v0};
    SECTION(0) {
        answer = 0;
        if ((pad_buttons & action_button_mask) == 0) goto answered;
        BLOCK(0x00, 2);
        CALL(check_hand_over(self), 0x08, 3);
        if (answer == HandOver::nothing) goto nothing_taken;
        BLOCK(0x14, 2);
        if (answer != HandOver::partner_taken) {
            answer = 1;  // the check has put the actor into its own state
            goto answered;
        }
        BLOCK(0x1C, 13);
        switch_on_taken(self);
        answer = 1;
        goto answered;
    nothing_taken:
        BLOCK(0x50, 1);
        answer = 0;
    answered:
        JOIN(0x54, 2);
        return done(answer != 0);
    }
}

/// The landing and fall step after a ground probe: on the ground the fall ends, with the landing effect if it was fast;
/// in the air the actor falls faster. RUN(first, first + 0x50, ...), where the caller's block before `first` held the
/// probe's return and its test of the contact byte; the air path runs on into the caller's next block at first + 0x64,
/// the ground path jumps to it. Where the caller leaves from the air path at once, its last block holds that jump too:
/// `tail` is then 6. The caller hands over the contact byte +0x29 and the speed +0x50 under its own stage's names:
/// stage F's ground contact byte and fall speed (`ground_contact`, `fall_speed`), stage G's contact flag and vertical
/// speed (`contact_flag_29`, `vertical_speed_50`), stage I's ground contact byte and vertical speed (`ground_contact`,
/// `vertical_speed_50`).
inline Answer land_or_fall(Ref<ActorSetActor> self, Cell<u8> contact_byte, Cell<s16> speed, Fall fall, int tail = 5) {
    SECTION(0) {
        if (contact_byte == 0) goto in_the_air;
        BLOCK(0x00, 5);
        if (speed <= fall.landing_threshold) goto at_0x20;
        BLOCK(0x14, 3);
        CALL(resident_80074590(landing_effect_code, 0, 0), 0x20, 2);
        speed = 0;
        return done();
    in_the_air:
        BLOCK(0x28, 9);
        {
            bool too_fast;
            if (fall.tests_the_stored_speed) {
                constexpr Int sum{v0};
                sum = speed + fall.gravity;
                speed = sum;
                too_fast = s16(sum) > fall.speed_cap;
            } else {
                speed = speed + fall.gravity;
                too_fast = speed > fall.speed_cap;
            }
            if (too_fast) {
                BLOCK(0x4C, 1);
                speed = fall.speed_cap;
            }
        }
        JOIN(0x50, tail);
        if (fall.speed_before_position) {
            const s32 kept = speed;
            const s32 y = self->fine_y();
            self->fine_y() = y + (kept << 8);
        } else {
            const s32 y = self->fine_y();
            const s32 kept = speed;
            self->fine_y() = y + (kept << 8);
        }
        return done();
    }
}

}  // namespace section
