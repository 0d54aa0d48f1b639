// `main_actor`, the actor record at 0x800E7E80 extended to +0x1FE, whose states stage A's player state machine and
// the main actor state machine of stage H (which stages J, L, M and O hold too) run. What lies from 0x800E8008
// (+0x188) on is a record of its own: see camera.h.
#pragma once

#include "game/actor.h"
#include "game/maths.h"

/// Bits of MainActor::status.
struct MainStatus {
    enum : u16 {
        settling = 0x0100,            // the settling in place of the hit reaction, and the height-probe path
        height_probe_path = 0x0100,   // stage A's actor event phase: the flag bit that selects its height-probe path
        stops_contacts = 0x0200,      // blocks most contact handling: the handlers and passes that find it end early
        bit_0200 = 0x0200,            // the same bit where its role is not known
        bit_8000 = 0x8000,            // also tested as the sign: other reactions and heights apply
        no_request = 0x8000,          // stage F's third-list contacts: no interaction request
        blocks_range_tests = 0x8200,  // with either, other actors' range, facing and turn tests answer 0
        bits_8200 = 0x8200,           // the same mask where its role is not known
        forbids_pick = 0x8200,        // with either, the distance-class pick answers 0
    };
};

/// Bits of MainActor::byte_174.
struct MainByte174 {
    enum : u8 { bit_04 = 4 };  // gates resident steps and notices of several objects
};

/// Values of MainActor::vertical_motion, the vertical motion byte (stage M: launch_phase). While bit 0 is set (rising)
/// nothing lands it. Stage Z's airborne routine clears it at the end of the fall and gives the 0 no role of its own.
struct VerticalMotion {
    enum : u8 { cleared, rising, falling };
};

// The fields of Actor, by absolute address:
//   0x800E7E80 flags       0x800E7E81 run_gate    0x800E7E84 main_state      0x800E7E85 state
//   0x800E7E86 sub_state   0x800E7E87 step        0x800E7E90 parent          0x800E7EA9 contact
//   0x800E7EAA zone        0x800E7EAB event       0x800E7EAC position        0x800E7EAE x
//   0x800E7EB0 fine_y      0x800E7EB2 y           0x800E7EB4 fine_z          0x800E7EB6 z
//   0x800E7EB8 record_38                          0x800E7EC0 timer           0x800E7EC4 speed
//   0x800E7EC8 motion_x    0x800E7ECA vertical_speed                         0x800E7ECC motion_z
//   0x800E7ED4 rotation_x  0x800E7ED6 heading     0x800E7ED8 rotation_z      0x800E7EDF turn_code
//   0x800E7F00 reach       0x800E7F04 top         0x800E7F06 height
//   0x800E7F40 part(0)     0x800E7F50 part(4)     0x800E7F5C part(7)
struct MainActor : Actor {
    // 0x800E7E80  the state byte, which per-frame dispatchers switch on: stage A's frame phases and placement,
    // stage B's contact root (the state that selects the entry of its state table), stage E's contacts,
    // stage G's and stage Q's step dispatchers, stage M's kind-85 contact, stage D's frame-end bounds and stage E's
    // swing part (the per-frame state byte), stage Z's carrier and stage B's catcher (a state byte of their
    // take-overs), wherever a routine only compares it with a value (stage A's three-part object, stage B's follow
    // and range-triggered phase actor); one that tests or sets its bits reads it as `flags`. Each stage's word follows.
    FIELD(u8, state_byte, 0x00)
    FIELD(u8, pass_state, 0x00)         // stage L, and the object pass of stage R, stage S, stage T and
                                        // stage U: the state byte that the object pass switches on
    FIELD(u8, phase_index, 0x00)        // stage M's phase dispatcher: the phase index
    FIELD(u8, object_pass_state, 0x00)  // stage F's per-frame pass: the state, an index of object_pass_state_table
    FIELD(u8, stage_state, 0x00)        // stage G's five-part mover, stage K's jump: the stage's per-frame state byte;
                                        // stage A's upright cylinder contact: the stage state byte, which it ORs with 4
    FIELD(u8, stage_phase, 0x00)        // stage J's phase dispatcher: the phase byte
    FIELD(u8, phase_00, 0x00)           // stage H's phase dispatcher: the phase byte
    FIELD(u8, path_state, 0x00)         // stage O's contact dispatcher: the state byte that selects its path
    FIELD(u8, step_byte_00, 0x00)       // stage Z's per-frame chain and its limits and trigger step: the step byte
    FIELD(u8, passes_state, 0x00)       // stage D's behaviour controller: the state that picks its table entry
    FIELD(u8, mode_state, 0x00)         // stage E's frame end and mode machine: the mode state
    // 0x800E7E90  `parent`, read as the parent record, whose low halves at +0x2C, +0x30 and +0x34 give its base x, y
    // and z (stage A's placement)
    FIELD(Ptr<ParentRecord>, parent_record, 0x10)
    FIELD(Ptr<Actor>, linked_actor, 0x10)  // stage N's running actor: the path actor that carries it
    // 0x800E7EAA  stage D's multi-part, indexed, swing, two-part and four-strip actors: a mode byte
    FIELD(u8, mode_byte_2A, 0x2A)
    // stage D's second swing actor: the run state of the handler
    FIELD(u8, handler_run_state, 0x2A)
    FIELD(u8, code_byte_2A, 0x2A)   // stage D's controller and request and zone services: the code byte
    FIELD(u8, case_selector, 0x2A)  // stage A's tracker: the case selector of its area and entry handlers
    // 0x800E7EC6  its role is mostly not known; stage B's seven-state routine holds it against the state number that it
    // hands to resident_object_change_state
    FIELD(u8, byte_46, 0x46)
    FIELD(u8, pose, 0x46)         // stage N: the pose id
    FIELD(u8, action_code, 0x46)  // stage M
    FIELD(s16, half_50, 0x50)     // 0x800E7ED0  where its role is not known: cleared, or set to minus the old +0x4A
    // stages A, B, D, L and Z's vertical motion: the vertical speed, its 8.8 added to y (not Actor's, at 0x4A)
    FIELD(s16, vertical_speed_50, 0x50)
    // 0x800E7EE0  set to 1 by contacts that push it out; stage A's blocker and heading push-out contact set it also
    // when bit 0x04 of +0x00 stops the push
    FIELD(u8, flag_60, 0x60)
    // 0x800E7EE1  stage A's states write 0, 16, 17, 32 or 33; nonzero: the follow path is not tried; 49 and 65 hold
    // some off
    FIELD(u8, code_61, 0x61)
    FIELD(u8, byte_61, 0x61)  // where its role is not known
    // 0x800E7EE2  a height: stage E's bounds hold y at the height limit less it; stage A's vertical motion halves it
    // for the airborne margin; stage B's carrier adds it to the carrier's +0x84 where the main actor stands on it
    // stage D's leap halves it for the clearance of +0x148, and stage L's bob-at-level routine calls it the height term
    FIELD(s16, height_62, 0x62)
    FIELD(s16, half_62, 0x62)  // where its role is not known
    // stage A's height limits, stage E's height clamp, stage D's frame-end bounds: the offset subtracted from the
    // limit level
    FIELD(s16, limit_offset, 0x62)
    FIELD(s16, probe_y_offset, 0x62)  // stage G's obstruction probe: the vertical offset of the probe points
    // 0x800E7EE8  stage A's contact passes: the vertical half size of the probe; stage H's probe test: half the
    // probe's vertical extent
    FIELD(s16, probe_half_height, 0x68)
    FIELD(s16, window_extent, 0x68)  // stage D's support test: the vertical window extent
    FIELD(s16, half_68, 0x68)        // where its role is not known
    // 0x800E7EEA  stage A's large routines: the surface flag word, from scratch_1F8001A6: bits 8-11 the kind, 12-15 a
    // slide or trigger
    FIELD(u16, surface_flags, 0x6A)
    FIELD(u16, surface_attribute_word, 0x6A)  // stage A's vertical motion and slide speed regulator
    FIELD(u16, surface_code, 0x6A)            // stage G: the surface code
    FIELD(u16, start_index_bits, 0x6A)        // stage G's start placement: the start index bits
    FIELD(u16, event_word, 0x6A)        // stages A and L: bit 15 an event is present, bits 8-11 its kind (L: code)
    FIELD(u16, request_word, 0x6A)      // stages D, J, M and O: bit 15 a request is pending, bits 8-11 its kind or code
    FIELD(u16, pending_code, 0x6A)      // stage H's end checks: the pending-code word
    FIELD(u16, trigger_code, 0x6A)      // stage F's trigger group: bits 12-15 the trigger kind, 0-4 the trigger number
                                        // stage B's closing trigger checks: bit 15 a flag, bits 8-11 the kind
    FIELD(u16, ground_attribute, 0x6A)  // stage F's other routines: the attribute of the ground that a probe found
    FIELD(u16, half_6A, 0x6A)           // where its role is not known
    FIELD(u16, trigger_word_6A, 0x6A)   // stage Z's main actor limits: bit 15 a trigger is pending, 8-11 its code
    FIELD(u16, row_selector, 0x6A)      // stage F's start points: bits 4-7 pick the row
    FIELD(s16, stage_trigger_code, 0x6A)   // stage F's stage trigger: a code that it compares with 8205 and 8192
    FIELD(u8, start_index_bits_low, 0x6A)  // 0x800E7EEA  stage G's start placement: the low byte
    FIELD(u8, row_selector_low, 0x6A)      // stage F's start points
    FIELD(u8, flag_6E, 0x6E)               // 0x800E7EEE  nonzero: resident_8004BEC4 is called
    FIELD(u8, byte_6E, 0x6E)               // where its role is not known
    FIELD(u8, number_6F, 0x6F)  // 0x800E7EEF  handed to resident_8004ED0C or resident_8004EDDC; objects test it
    FIELD(u8, byte_6F, 0x6F)    // where its role is not known
    // 0x800E7EF8  where its role is not known: nonzero, a landing takes its offset from +0x84 and lands into state 5,
    // and a walk skips the record that `parent` points to; a state-226 sequence waits until it is nonzero
    FIELD(u8, byte_78, 0x78)
    FIELD(u8, forced_side_push, 0x78)  // stage H's swing-point contact: non-zero forces the side push

    // 0x800E7F50 and 0x800E7F5C  the addresses of two records whose kind is not known: resident_8004BD64 is given
    // them, +0xDC first, and stage E's reactive prop places itself midway between their positions
    FIELD(Ptr<Actor>, record_D0, 0xD0)
    FIELD(u32, word_D0, 0xD0)  // where its role is not known
    FIELD(Ptr<Actor>, record_DC, 0xDC)
    FIELD(u32, word_DC, 0xDC)               // where its role is not known
    FIELD(s16, facing, 0x140)               // 0x800E7FC0  its facing, which resident_turn_direction is handed
    FIELD(s16, direction_of_motion, 0x140)  // stage Z
    // the heading: stage D's start set-up and contacts, stage B's side test, stage E's margined cylinder and
    // push-outs (stage E's heading handed to resident_turn_direction), stage L's passes, stage M's kind-79 contacts
    // and stage A's kind responses; stage E's set-ups store it or copy it
    FIELD(s16, heading_140, 0x140)
    // where its role is not known: stage A's entry set-ups and flag objects, stage B's effect models, catcher
    // spawners and nine-kind actor, stage E's staged actor, stage J's capture and stage R's state-36 variants
    FIELD(s16, half_140, 0x140)
    FIELD(s16, turn_target_angle, 0x140)  // stage I's view point controllers: the angle the fixed-step turn aims at
    FIELD(s16, base_heading, 0x140)       // stage B's linked record steps and progress set-ups: the base heading
    // where it is only an angle: stage A's contacts and its fourteen- and fifteen-state routines and hand-overs,
    // stage B's take-over actor, stage E's axis walk, stage F's ground follower, stage H's list passes and the side
    // test of stages R and S (stage S's side heading)
    FIELD(s16, angle_140, 0x140)
    FIELD(s16, reference_angle, 0x140)  // stage A's circular obstacle: the side test's reference angle
    FIELD(s16, slope, 0x142)            // 0x800E7FC2  stages A and O: the surface slope, the slope angle under it
    FIELD(s16, speed_input, 0x142)      // stage B's speed routines: the signed speed input
    FIELD(s16, input_or_turn, 0x142)    // stage B's large records and pair handlers: the signed input or turn value
    FIELD(s16, push, 0x142)             // stage Z's glide: the push, which accelerates the speed
    FIELD(u16, copied_angle, 0x142)     // stage D and stage B's board landing: an angle copied from another record
    FIELD(u16, tilt_angle, 0x142)       // stage D's sloped object placement: the tilt angle, in -2047..2048 form
    FIELD(u16, plank_angle, 0x142)      // stage M's planks: the angle of the plank stood on
    FIELD(u16, half_142, 0x142)         // where its role is not known (stage B's contact walks)
    // stage D's attached actors: of the parent's angle, a quarter turn off it
    FIELD(u16, cross_direction, 0x142)  // stage D's attached actors
    // 0x800E7FC4  1 sends some contact classes to the hand-over; stage A's fifteen-state routine makes 1 into 2
    FIELD(u8, contact_mode, 0x144)
    FIELD(u8, contact_enable, 0x144)  // stage L: 1 = on
    // stage D's contact handlers and passes: 1, with a contact code below 2, selects the resident reaction; 2 or more
    // bars the knock-back
    FIELD(u8, reaction_gate, 0x144)
    FIELD(u8, contact_gate, 0x144)      // stage H's state actor: its proximity test answers 0 unless it is 1
    FIELD(u8, byte_144, 0x144)          // where its role is not known
    FIELD(u8, mode_byte_144, 0x144)     // stage Z's main actor pass: the mode byte, tested for 1 and 2
    FIELD(u8, landing_mark_144, 0x144)  // stage Z's glide: the landing mark
    // 0x800E7FC5  the vertical motion byte, as stage Z calls it; bit 0: rising, so that nothing lands it
    FIELD(u8, vertical_motion, 0x145)
    FIELD(u8, launch_phase, 0x145)         // stage M: 1 while it rises, 2 while it falls
    FIELD(u8, flags_145, 0x145)            // stage D: flag bits; bit 0 is the placement lock
    FIELD(u8, byte_145, 0x145)             // where only its bits and its value are known
    FIELD(u8, first_selector_flag, 0x145)  // stage D's flag-selected set-up
    // stage A's large routines: bit 0 suspends the vertical motion; 2 asks for a change of object state
    FIELD(u8, motion_hold, 0x145)
    // stage A's effect state machine: a flag of its second record, beside flag_181
    FIELD(u8, flag_145, 0x145)
    // 0x800E7FC6  nonzero makes a landing bounce; some reach tests need bit 0; at 4 it makes scratch_1F80027B a gate
    // of requests, state entries and steps; the spawning and countdown state of stages F and G keeps its phase here
    // (ActorSetActor::phase)
    FIELD(u8, byte_146, 0x146)
    FIELD(u8, second_selector_flag, 0x146)  // stage D's flag-selected set-up
    FIELD(u8, landing_bounce, 0x146)        // stage A's large routines: nonzero makes a landing bounce
    // 0x800E7FC7  the side flag: most of its readers tell only 0 from not 0, some test only its bit 0, and stage
    // D's attachment ride states take it as 0 or 1
    FIELD(u8, side, 0x147)
    // stage M's launch state: the base value, which +0x149 and +0x14A take plus 2
    FIELD(u8, base_value, 0x147)
    // stage A's pass-through object: the carry direction, 1 when it is carried toward -x
    FIELD(u8, carry_direction, 0x147)
    FIELD(u8, byte_147, 0x147)  // where its role is not known
    // stages E, H and J's seven state cases and their count and bit decisions: 0 or 1, which picks the scratchpad mask
    // that resets the record; stage E knows it only by that role, stage H calls it the side selector and stage J the
    // mask selector
    FIELD(u8, mask_selector, 0x147)
    // the side bit: stage M's planks (bit 0 allows a grab at or right of the plank centre) and stage O's slab end
    // grip (bit 0 says which end of a slab may be gripped)
    FIELD(u8, side_bit, 0x147)
    // stage Z's grab test and glide, stage A's held-actor placement: the facing flag (stage T's copy of the glide
    // calls it the direction flag: 0 on the positive speed side, 1 on the negative)
    FIELD(u8, facing_flag, 0x147)
    FIELD(u8, turn_direction, 0x147)  // stage E's staged actor: the turn direction that it sets
    FIELD(u8, facing_side, 0x147)     // stage E's axis walk: the facing side, set from the walk's side
    // stage D's second swing actor, stage B's speed routines; stage E's set F push, where it chooses the direction
    FIELD(u8, direction_flag, 0x147)
    FIELD(u8, airborne, 0x148)  // 0x800E7FC8
    // stage D's leap and stage L's bobbing state: the flag, 1 while y exceeds the level by more than the clearance
    FIELD(u8, clearance_flag, 0x148)
    FIELD(u8, byte_148, 0x148)        // where its role is not known
    FIELD(u8, steering, 0x149)        // 0x800E7FC9  the steering state: bit 1 stopped; bit 0: its side
    FIELD(u8, byte_149, 0x149)        // where it has no name; some reactions keep its bit 0 and set bit 1
    FIELD(u8, flags_14A, 0x14A)       // 0x800E7FCA  the flag byte: bit 1 makes a landing bounce; bit 0: the side
    FIELD(u8, byte_14A, 0x14A)        // where its role is not known
    FIELD(u32, flag_word_148, 0x148)  // the flag word, as stage A's surface contact switch calls it
    // stage A's sub-state routine: a flag byte, beside flags_14A, whose bit 1 it tests
    FIELD(u8, flags_149, 0x149)
    // 0x800E7FCC  the probe point, as stages A and H call it; some states keep angles here
    NESTED(ShortVector, probe_point, 0x14C)
    NESTED(ShortVector, second_point, 0x14C)  // stages B and O: the second point
    NESTED(ShortVector, hand_point, 0x14C)    // stage M's planks: the hand point
    FIELD(s16, probe_point_x, 0x14C)
    FIELD(s16, second_point_x, 0x14C)     // stage O
    FIELD(s16, reference_point_x, 0x14C)  // stage D's contacts: the reference point
    FIELD(s16, hand_point_x, 0x14C)       // stage M's planks: the hand point
    FIELD(u16, step_countdown, 0x14C)     // stage B's turn table steering: the countdown of the current step
    FIELD(s16, turn_angle, 0x14C)         // stage Z's glide: moved from one facing's value toward the other's in a turn
    FIELD(s16, probe_point_y, 0x14E)
    FIELD(s16, second_point_y, 0x14E)     // stages B and O
    FIELD(s16, reference_point_y, 0x14E)  // stage D's contacts
    FIELD(s16, hand_point_y, 0x14E)       // stage M's planks
    FIELD(s16, turned_heading, 0x14E)     // stage B's turn table steering: the heading that is turned
    FIELD(u16, accumulator, 0x14E)        // stage B's speed routines: grows by the speed over 16
    FIELD(s16, angle_14E, 0x14E)          // stage Z's glide: the turn angle, less half a turn at facing 1
    FIELD(s16, probe_point_z, 0x150)
    FIELD(s16, reference_point_z, 0x150)  // stage D's contacts
    FIELD(s16, hand_point_z, 0x150)       // stage M's planks
    FIELD(s16, code_reached, 0x150)       // stage B's turn table steering: the quarter-turn code last reached
    FIELD(s16, hold_distance, 0x152)      // 0x800E7FD2  stage B: of the held record, from its axis or along it
    FIELD(s16, bind_radius, 0x152)      // stage J: of the circle about the parent's point that a bound actor stands on
    FIELD(s16, attach_distance, 0x152)  // stage Z
    FIELD(s16, half_152, 0x152)         // where it has no one role
    FIELD(s16, grab_offset, 0x152)      // stage M's planks
    FIELD(s16, grip_offset, 0x152)      // stage O's slab end grip: the grip offset along the slab
    FIELD(s16, heading_reach, 0x152)    // stage A's placement: the reach along the heading
    FIELD(s16, placement_distance, 0x152)       // stage D's attached actors: from the placement centre
    FIELD(s16, z_offset_from_parent, 0x152)     // stage D's turning-segment step: the z offset from the parent
    FIELD(s16, placement_radius, 0x152)         // stages E and B: of the placement around the parent
    FIELD(s16, local_offset_u, 0x152)           // stage B's parent-relative placement
    FIELD(s16, contact_reach, 0x152)            // stage B's contact acceptance handlers
    FIELD(s16, contact_offset, 0x152)           // stage O's contact search
    FIELD(s16, parent_distance, 0x152)          // stage H's linked object: the horizontal distance from the parent
    FIELD(s16, sideways_offset, 0x152)          // stage J's drive member strip: from the member's +0x80 or +0x82
    FIELD(s16, push_value, 0x152)               // stage D's list contact handlers: the contact push value
    FIELD(s16, turn_rate, 0x154)                // 0x800E7FD4  stage B: the angle step of each turning step
    FIELD(s16, half_154, 0x154)                 // where its role is not known
    FIELD(s16, angle_step, 0x154)               // stage B's circular placement: the angle step
    FIELD(s16, hold_height, 0x156)              // 0x800E7FD6  stages B and O: the height offset from the held record
    FIELD(s16, bind_height, 0x156)              // stage J: above the parent's y
    FIELD(s16, grab_height, 0x156)              // stage Z: the y offset from the grabbed object
    FIELD(s16, half_156, 0x156)                 // where its role is not known
    FIELD(s16, first_length, 0x156)             // stage H: the length of the arm's first segment, 110 on a probe hit
    FIELD(s16, offset_value, 0x156)             // stage D's list contact handlers: the contact offset value
    FIELD(s16, height_difference, 0x156)        // stages A, D and O's contact tests: y minus the linked record's
    FIELD(s16, y_addition, 0x156)               // stage A's placement: added to y
    FIELD(s16, placement_height, 0x156)         // stages D and E's attached actors: added to the placement centre's y
    FIELD(s16, y_offset_from_parent, 0x156)     // stage D's turning-segment step: the y offset from the parent
    FIELD(s16, height_above_parent, 0x156)      // stage B's large-record motions: added to the parent's y
    FIELD(s16, local_offset_w, 0x156)           // stage B's parent-relative placement
    FIELD(Ptr<Actor>, held, 0x158)              // 0x800E7FD8  stages B and O: the held record, 0 or 1 for none
    FIELD(Ptr<Actor>, anchor_link, 0x158)       // stage D's attached actors: the anchor link, 0 for none
    FIELD(Ptr<Actor>, bound_object_ptr, 0x158)  // stage J: the object record that it is bound to
    FIELD(Ptr<Actor>, grabbed_or_attached, 0x158)  // stage Z: the grabbed or attached object
    FIELD(Ptr<Actor>, linked_record, 0x158)        // stages A, B, E and H: the linked record
    FIELD(Ptr<Actor>, taken_record, 0x158)         // stage B's take-or-speed pair handler: the taken record
    FIELD(Ptr<Actor>, excluded_record, 0x158)      // stage E's object contacts: the record that they pass over
    FIELD(u32, word_158, 0x158)                    // where its role is not known
    FIELD(u32, walk_gate, 0x158)  // stages L, M and Q: their object and contact walks run only while it is below 2;
                                  // stage E's mode machine: the gate of its pass over the second list
    FIELD(Ptr<Actor>, record_158,
          0x158)  // stage H's passes, stage E's attached strip object: a record's address (below 2: none)
    FIELD(u8, hold_mode, 0x15C)      // 0x800E7FDC  stage B: cleared when it takes hold
    FIELD(u8, grab_mode, 0x15C)      // stage Z
    FIELD(u8, byte_15C, 0x15C)       // where its role is not known
    FIELD(s16, speed_limit, 0x15E)   // 0x800E7FDE  the limit of the speed step
    FIELD(s16, turn_divisor, 0x15E)  // stage I's view point controllers: the divisor of the speed-based turn
    FIELD(u8, byte_160, 0x160)       // 0x800E7FE0  some steps clear it on every call
    // stage D's attached actors: 0: the first machine or a follow step ran; 1: the second
    FIELD(u8, last_machine, 0x160)       // stage D's attached actors
    FIELD(u8, contact_code, 0x164)       // 0x800E7FE4  the contact code that the contact handlers leave, 0 for none
    FIELD(u8, grab_state, 0x164)         // stage Z's contact and grab routines: the grab state
    FIELD(u8, byte_164, 0x164)           // where it has no name
    FIELD(u8, reaction_code, 0x164)      // stage D's reaction handlers
    FIELD(u8, reaction_selector, 0x164)  // stage E's pair reactions: the selector byte; 12 picks reaction mode 4
    FIELD(u8, contact_kind, 0x164)       // stage O's contact search; stage D's object passes
    FIELD(u8, byte_165, 0x165)           // where its role is not known
    FIELD(u8, attach_state, 0x164)       // stage D's segment tests: 6 along a steep segment, 8 at a shallow one's end
    FIELD(u8, hit_kind, 0x164)           // stage H's probe pass: the kind of the last hit, 3 (probe) or 1 (kind 23)
    FIELD(u8, byte_168, 0x168)           // 0x800E7FE8  where its role is not known
    FIELD(u8, carry_level, 0x168)        // stage H's swinging object
    FIELD(u8, level_168, 0x168)          // stage D's swing actor: the level
    FIELD(u8, byte_169, 0x169)  // 0x800E7FE9  nonzero: the input or flag test is skipped, the second placement made
    FIELD(u8, forces_mode_b, 0x169)     // stage A's placement: nonzero forces mode B
    FIELD(u8, flag_test_switch, 0x169)  // stage D's anchor hold steps: 0 lets the flag test run
    FIELD(u8, mode_byte_169, 0x169)     // stage B's placement drivers: the mode byte, nonzero skips the input test
    // 0x800E7FEA  the landing side code: 2 or 3 by resident_turn_direction's answer on a landing (stages B and E) or
    // a low-y placement (stage D); stage B's walker cases also compare and set it as a contact code
    FIELD(u8, code_16A, 0x16A)
    FIELD(u8, byte_16A, 0x16A)  // where its role is not known
    // stage B's mark: its five-state record routine writes 6 there, the state routines clear it as the record leaves
    // their sequence and the speed routines as its motion ends, and its follow step compares it with 6
    FIELD(u8, mark, 0x16A)
    FIELD(u8, landing_side, 0x16A)  // stage O's upright cylinder
    // 0x800E7FEB  where its role is not known: 8: start_point_y bears it; nonzero skips a resident call; sloped
    // objects take it as their mode: bit 0 the band clamp, 3 the wide band
    FIELD(u8, byte_16B, 0x16B)
    FIELD(u8, support_flag, 0x16B)   // stage D's contacts: the flag byte; nonzero selects the support stage
    FIELD(u8, riding, 0x16B)         // stage D's support handler: nonzero while riding
    FIELD(u8, mode_byte_16B, 0x16B)  // stage D's main actor start set-ups and sloped object: the mode byte
    FIELD(u16, surface_word, 0x16C)  // 0x800E7FEC  from scratch_1F8001A8
    FIELD(u16, half_16C, 0x16C)      // where its role is not known: `probe_extra` after a probe
    // 0x800E7FEE  zero: many contacts, launches and state changes leave it alone; some stages hold it against the
    // progress byte 0x800BF87D
    FIELD(s16, half_16E, 0x16E)
    FIELD(s16, count_16E, 0x16E)  // stage Z's phased flag object: the counter that its phases compare
    FIELD(s16, timer_172, 0x172)  // 0x800E7FF2  a timer: 120 on a knock-back
    FIELD(s16, half_172, 0x172)   // where its role is not known
    FIELD(u8, byte_174, 0x174)  // 0x800E7FF4  flag bits that objects test: they gate actions, resident steps and calls
    // the same, as stage F's branching trigger machine calls it: the flag bits
    FIELD(u8, flag_bits_174, 0x174)
    FIELD(u8, byte_176, 0x176)  // 0x800E7FF6  6, 7 and 8 select the short reach
    FIELD(u8, flags_177,
          0x177)  // 0x800E7FF7  the flag byte: some states set bit 1 on every call, bit 0 while they turn
    // 0x800E7FFA  where its role is not known: nonzero gives the follow record's +0x58 a distance term, leaves the
    // yaw alone in a yaw follow and a step, and holds a view director's view step
    FIELD(u8, byte_17A, 0x17A)
    FIELD(u8, holds_height_step, 0x17A)  // stage B's follow routines: nonzero holds the height step off
    FIELD(u8, busy, 0x17B)               // 0x800E7FFB  stage F's triggers: the busy byte
    FIELD(u8, byte_17B, 0x17B)           // where its role is not known
    FIELD(u8, area_bit_clear, 0x17C)     // 0x800E7FFC  1 when the area's bit of area_bits is clear
    FIELD(u32, status_word, 0x17C)       // 0x800E7FFC  area_bit_clear, the byte after it and status at once
    FIELD(u32, word_17C, 0x17C)          // where only its bits are known
    FIELD(s16, status, 0x17E)            // 0x800E7FFE  MainStatus; stages B and E: the status half
    // stage A's contacts, third group and watcher, stage Z's contact and main actor routines, stage E's main actor
    // contact handlers: the flag halfword
    FIELD(s16, flag_halfword, 0x17E)
    FIELD(s16, half_17E, 0x17E)  // where only its bits and sign are known
    // stage B; stage G's object behaviour by type and the workers around it: the flag word (which they also call
    // the flags half); stage H's list contacts: the flag word, whose bit 0x200 keeps the kind-106 reaction from
    // placing the object, and whose sign the swing-point contact reads
    FIELD(s16, flag_word, 0x17E)
    // stage F: its radial contact handlers and set-up; stage A's first group; stage D; stage G's stage
    // dispatcher and what lies around it (its steps on a given record, contact reactions, object passes, start
    // placement): the flag bits
    FIELD(s16, flag_bits, 0x17E)
    FIELD(s16, mode_bits, 0x17E)  // stage F's third-list contacts: the mode bits
    FIELD(u8, byte_180, 0x180)    // 0x800E8000  where its role is not known
    // 0x800E8001  the flag that stage A's hand-over and set-up routines read and set to 1, and some states clear;
    // nonzero blocks some contacts, requests and steps, lets stage A's claims take it and some of its states go on, and
    // stage A's followers end once it is 0
    FIELD(u8, flag_181, 0x181)
    FIELD(u8, byte_181, 0x181)  // where its role is not known
    FIELD(u8, trigger_byte_181,
          0x181)                    // stage L's level contact watch: the trigger byte that its waiting state latches
    FIELD(s16, slide_speed, 0x182)  // 0x800E8002
    FIELD(s16, half_182, 0x182)     // where its role is not known
};

/// Read only: stage H's state actor follower makes its resident call on the calls on which this is 16 or more.
inline constexpr Cell<u8> resident_800E7E7C{0x800E7E7C};
inline constexpr Ptr<MainActor> main_actor{0x800E7E80};
/// The upper half of its address, which routines ready in a register before they reach its fields.
inline constexpr Address main_actor_page = 0x800E0000;

/// The state that stage L's reaction and event reaction, and stage D's acting-record state entry and requests, put the
/// record into, with main state 1: from `state_6` it goes to `state_50`, which also keeps bit 0 of byte_149, sets
/// bit 1 and clears the rest; from any other state it goes to `state_29`.
struct ReactionState {
    enum : u8 { state_6 = 6, state_50 = 50, state_29 = 29 };
};
inline constexpr u8 steering_side_bit = 0x01, steering_stopped_bit = 0x02;
/// Bit 0 of flags_145, stage D's placement lock.
inline constexpr u8 placement_lock_bit = 0x01;
inline constexpr u8 byte_149_kept_bit = 0x01, byte_149_set_bit = 0x02;  // the bits that state_50 keeps and sets

/// Stage H: the word at +0x158 holds the address of a record when it is this or more (unsigned), and a value below
/// it when it holds none; the phase dispatcher's list-1 pass runs only while it is 0 or 1.
inline constexpr u32 first_record_address = 2;
/// Stage J: a `bound_object_ptr` of this or more names the object that the main actor is bound to, and the phase
/// dispatcher's object pass does not run.
inline constexpr u32 first_bound_object = first_record_address;
/// The object walks run only while `walk_gate` is below this.
inline constexpr u32 walk_gate_shut = 2;

// Stage H's end check on the main actor's pending-code word +0x6A.
/// Bit 15 marks a pending code, which is cleared whatever it is; bits 8 to 11 hold the code, and 0x700 sets phase 3.
inline constexpr u16 code_pending_bit = 0x8000, pending_code_bits = 0x0F00, phase_3_code = 0x0700;
/// The state bytes that code 0x700 sets: the phase byte, the main state and the state.
inline constexpr u8 phase_3_phase = 3, phase_3_main_state = Life::state_2, phase_3_state = 5;
