// Scratchpad cells that outlast a call. Those below 0x1F8000A0 are work space: see work_space.h, contact.h and draw.h.
#pragma once

#include "game/actor.h"
#include "game/resources.h"

inline constexpr Address scratchpad = 0x1F800000;

// Work vectors of three halfwords, most often handed to the resident matrix and surface routines and read back.
// Stage H's name for the vector that it hands resident_800844C0; y 0x1F8000C2, z 0x1F8000C4; the fourth half,
// 0x1F8000C6, is not written.
inline constexpr Ptr<ShortVector> scratch_offset_vector{0x1F8000C0};
inline constexpr Ptr<ShortVector> child_offset{0x1F8000C0};         // stage B's strips
inline constexpr Ptr<ShortVector> short_offset_vector{0x1F8000C0};  // stage B's line endpoint's runs: the short offset
inline constexpr Ptr<ShortVector> staged_dot{0x1F8000C0};           // stage B's dot field: the staged dot
inline constexpr Ptr<ShortVector> reference_copy{0x1F8000C0};   // stage I's item list: the reference position's halves
inline constexpr Ptr<ShortVector> scratch_point_a{0x1F8000C0};  // stage D's four strip actor: a strip's start
inline constexpr Ptr<ShortVector> grid_query_offset{0x1F8000C0};  // stage F: its actor set, settling and move steps
// Stage G's ground and wall queries and floor probe; stage F's follower: the offset of its look-ahead and step probes.
inline constexpr Ptr<ShortVector> probe_offset{0x1F8000C0};
inline constexpr Ptr<ShortVector> scratchpad_point{0x1F8000C0};  // stage K's number label: the point that it projects
inline constexpr Ptr<ShortVector> riding_offset{0x1F8000C0};     // stage K's rider: the riding offset
inline constexpr Ptr<ShortVector> midpoint_vertex{0x1F8000C0};   // stage H's shaded line drawer
inline constexpr Ptr<ShortVector> point_vector{0x1F8000C0};      // stage M's dot field: the point for the GTE
inline constexpr Ptr<ShortVector> particle_coordinates{0x1F8000C0};  // stage A's streak field: a particle's coordinates
inline constexpr Ptr<ShortVector> probe_vector{0x1F8000C0};  // stage I's ground probe and mover: the probe vector
// Stage D: the work vector (the followers), the output buffer (the four-variant actor's parent-follow step), the
// parameter vector (the flag-selected set-up), the input vector (the anchor step) or input triple (the child-list
// set-ups), the placement point (the parent-relative placement and the riding worker); elsewhere its role is not known.
inline constexpr Ptr<ShortVector> work_vector{0x1F8000C0};
inline constexpr Ptr<ShortVector> follow_output_buffer{0x1F8000C0};  // what resident_80051D90 is handed and leaves
inline constexpr Ptr<ShortVector> parameter_vector{0x1F8000C0};
/// Also the input vector of the resident routine that stage E's set A strip object, stage O's placed child spawners
/// and stage H's area completion object (with its copies in stages J, L and M) call, and of resident_800844C0 in stage
/// L's type-208 and type-210 spawners.
inline constexpr Ptr<ShortVector> input_vector{0x1F8000C0};
inline constexpr Ptr<ShortVector> input_triple{0x1F8000C0};
inline constexpr Ptr<ShortVector> placement_point{0x1F8000C0};
inline constexpr Ptr<ShortVector> offset_from_part{0x1F8000C0};  // stage B's pulsing part: the offset
inline constexpr Ptr<ShortVector> scratch_1F8000C0{0x1F8000C0};
inline constexpr Ptr<ShortVector> tracking_offset_vector{0x1F8000C0};  // stage Z's leader tracking: the offset vector
// stage J's trail spawner, stage E's behaviour set A (its type-8 step): the offset vector
inline constexpr Ptr<ShortVector> offset_vector{0x1F8000C0};
/// The three halfwords that resident_800844C0 leaves here for the vector handed it at 0x1F8000C0: stage H's name; a
/// stage that gives it no name reads it by its address (scratch_1F8000C8 below).
inline constexpr Ptr<ShortVector> scratch_rotated_vector{0x1F8000C8};  // y 0x1F8000CA, z 0x1F8000CC
inline constexpr Ptr<ShortVector> scratch_results{0x1F8000C8};     // stage B's effect trigger controller: the results
inline constexpr Ptr<ShortVector> scratch_point_b{0x1F8000C8};     // stage D's four strip actor: a strip's anchor
inline constexpr Ptr<ShortVector> placement_offset{0x1F8000C8};    // stage O's placed child spawners: the offset
inline constexpr Ptr<ShortVector> long_offset_vector{0x1F8000C8};  // stage B's line endpoint's set-up: the long offset
inline constexpr Ptr<ShortVector> output_vector{0x1F8000C8};       // stage D's anchor step: the output vector
inline constexpr Ptr<ShortVector> output_triple{0x1F8000C8};       // stage D's child-list set-ups: the output triple
inline constexpr Ptr<ShortVector> turned_offset{0x1F8000C8};       // stage B's pulsing part: the turned offset
inline constexpr Ptr<ShortVector> result_halves{0x1F8000C8};       // stage L's two spawners: the result halves
inline constexpr Ptr<ShortVector> scratch_1F8000C8{0x1F8000C8};    // by its address, where a stage gives it no name
// stage Z's leader tracking: what resident_80051D90 leaves for the offset vector, then the target point
inline constexpr Ptr<ShortVector> tracking_target_point{0x1F8000C8};
/// The three results that resident_80084470 leaves for the offset at 0x1F8000C0 and the block handed it
/// first: three words, of which the callers read the low halves.
struct OffsetResults : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 4)
    FIELD(s16, z, 8)
};
inline constexpr Ptr<OffsetResults> offset_results{0x1F8000A0};
inline constexpr Ptr<Vector> direction_copy{0x1F8000A0};  // stage I's item list: the direction, sign-extended
/// The block that stage H's area completion object and stage L's area token actor hand to resident_80084470 first;
/// only its address is known.
inline constexpr Address block_1F800118{0x1F800118};

/// Stage I's distance fade measures along these, in the words of scratch_offset_vector: minus the cosine and minus the
/// sine of the main actor's heading, which its geometry renderer stores before the lists are drawn.
struct FadeDirection : Record {
    FIELD(s16, minus_cos, 0)
    FIELD(s16, minus_sin, 2)
};
inline constexpr Ptr<FadeDirection> fade_direction{scratch_offset_vector.address};

/// The current frame buffer, 0 or 1, which the resident program keeps: stage K's movie decoder picks its frame area by
/// it.
inline constexpr Cell<u8> frame_buffer_index{0x1F800135};
inline constexpr Cell<u8> current_buffer_index{0x1F800135};  // the flow-variant build's stream routines
inline constexpr Cell<u8> scratch_1F800135{0x1F800135};      // where only its address is known
inline constexpr Cell<u8> prim_buffer_select{0x1F800135};    // stage N's line strip
inline constexpr Cell<u8> buffer_select_byte{0x1F800135};    // stage K's picture layers
/// The objects that test it leave out a part of their work while it is nonzero.
inline constexpr Cell<u8> object_gate_byte{0x1F800137};
inline constexpr Cell<u8> scratch_1F800137{0x1F800137};  // where only its address is known
/// The value 2 of object_gate_byte, which has no name of its own: what the writers of the byte store there, and what a
/// reader may compare it with.
inline constexpr u8 object_gate_2 = 2;

// The reference position, which objects measure their distance and direction to.
inline constexpr Ptr<ShortVector> ref_position{0x1F800160};  // y 0x1F800162, z 0x1F800164
/// A code that object tests compare with thresholds of their own or with a record's zone byte +0x2A: stage A's name.
/// The objects of stages D and E compare it with fixed values; stage D and some of stage E use only its address,
/// stage E's key range test calls it the key byte and its behaviour set A an area key. Stage B knows it as the current
/// zone, stage Z as the zone selector, stage D's threshold toggle as its toggle level, and it gates four of stage D's
/// actors.
inline constexpr Cell<u8> scratch_code_byte{0x1F800207};
inline constexpr Cell<u8> scratch_1F800207{0x1F800207};  // where only its address is known
// stage E's key range test: the key byte; its gate test, set A's run and range steps and strip drawer: the area key
inline constexpr Cell<u8> key_byte{0x1F800207};
inline constexpr Cell<u8> zone_byte{0x1F800207};     // stage E's attached object: the zone byte
inline constexpr Cell<u8> current_zone{0x1F800207};  // stage B's grabbers and scene drawing: the current zone
inline constexpr Cell<u8> class_value{0x1F800207};   // stage B's placed, event and spin actors: a class value
// stage Z's sliding blocks and falling object: the zone selector
inline constexpr Cell<u8> zone_selector{0x1F800207};
inline constexpr Cell<u8> scratch_zone_value{0x1F800207};  // stage Z's range-class test: the zone value of the stage
inline constexpr Cell<u8> scratch_selector{0x1F800207};    // stage Z's selector test: the selector
inline constexpr Cell<u8> tail_selector{0x1F800207};       // stage E's row spawner: the tail's selector
inline constexpr Cell<u8> toggle_level{0x1F800207};        // stage D's threshold toggle
inline constexpr Cell<u8> actor_gate{0x1F800207};  // stage D's bobbing, pendulum, variant-table and fade-out actors

// The object that a contact test last selected, with the heading and the code that the tests leave beside it: stage
// Z's box range test and contact walk leave the object here; stage G's posted requests and target claims their record.
inline constexpr Cell<Ptr<Actor>> focus_object_ptr{0x1F800184};
// The word where its role is not known: stages A, B and E's set-ups, stage D's kind-4 sequence and stage R's state-36
// variants clear it, stage I's large dispatcher compares it with 1, and stage D's routine at 0x8012A814 writes 1 there
// when its flag argument is nonzero.
inline constexpr Cell<u32> scratch_1F800184{0x1F800184};
inline constexpr Cell<Ptr<Actor>> support_object_ptr{0x1F800184};  // stage D: the stood-on object
inline constexpr Cell<Ptr<Actor>> interaction_object{0x1F800184};  // stage F: the record that a posted request concerns
inline constexpr Cell<Ptr<Actor>> facing_target_ptr{0x1F800184};   // stage I's facing contacts: the object faced
// The actor set of stages F and I (its dispatchers, hand-over check and partner approach) reads it through its
// partner record: stage F's pending partner word.
inline constexpr Cell<Ptr<struct PartnerRecord>> pending_partner{0x1F800184};
inline constexpr Cell<Ptr<Actor>> request_record_ptr{0x1F800184};  // stage G: the request record, an actor record
inline constexpr Cell<Ptr<Actor>> claimed_object_ptr{0x1F800184};  // stage G: the claimed object, an actor record
inline constexpr Cell<u16> link_record_x{0x1F800188};              // stage D's platforms: the link record's x and z
inline constexpr Cell<u16> link_record_z{0x1F80018A};
/// A halfword written beside the object word at 0x1F800184.
inline constexpr Cell<s16> scratch_1F80018C{0x1F80018C};
inline constexpr Cell<s16> interaction_angle{0x1F80018C};  // stage F: the interaction angle
inline constexpr Cell<s16> request_angle{0x1F80018C};  // stage G's contact workers: posted with a second-list request
inline constexpr Cell<u16> facing_target_angle{0x1F80018C};  // stage I's facing contacts
inline constexpr Cell<s16> side_test_heading{0x1F80018C};    // stage B's side test: the heading that matched
inline constexpr Cell<s16> side_heading{0x1F80018C};         // stages A, D, R and S: the side heading chosen
inline constexpr Cell<s16> matching_angle{0x1F80018C};       // stage A's circular obstacles: the matching angle
/// A halfword written beside the object word at 0x1F800184.
inline constexpr Cell<u16> scratch_1F80018E{0x1F80018E};
inline constexpr Cell<u16> interaction_code{0x1F80018E};  // stage F: the code of the pending request, 0 = none
inline constexpr Cell<u16> side_code{0x1F80018E};         // stages A, D, R and S: the side code
inline constexpr Cell<s16> pending_event{0x1F80018E};     // the event code of the actor set of stages F, G and I
/// Stage G's contact passes and workers: the request code that they post, 0 when none is pending.
inline constexpr Cell<s16> request_code{0x1F80018E};
inline constexpr Cell<s16> claim_word{0x1F80018E};  // stage G's object passes: the target claim word, 0 = unclaimed
inline constexpr Cell<u16> support_part_code{0x1F80018E};   // stage D: 1 once a support is recorded, then 16 or 32
inline constexpr Cell<u16> facing_target_code{0x1F80018E};  // stage I's facing contacts
inline constexpr Cell<u16> side_test_code{0x1F80018E};      // stage B's side test: its side code
inline constexpr Cell<u16> turn_target_angle{0x1F800192};
inline constexpr Cell<u16> scratch_1F800192{0x1F800192};  // where only its address is known
/// The flow controller's after-run checks and stage I's hand-over sequence copy the main actor's half_16E here.
inline constexpr Cell<u16> half_16E_copy{0x1F800194};
inline constexpr Cell<u16> scratch_1F800194{0x1F800194};  // where only its address is known
/// Two target angles, of which 12 bits are used, at 0x1F800194 and 0x1F800196: the case steps that fill them take
/// scratch_1F8001A2 here and scratch_1F8001A0 at 0x1F800196.
inline constexpr Cell<u16> target_angle{0x1F800194};      // stage A's large routines: the target angle
inline constexpr Cell<u16> scratch_1F800196{0x1F800196};  // where only its address is known

inline constexpr Cell<u8> scratch_1F80019B{0x1F80019B};  // set by a routine handed to resident_80044BD4
/// Where its role is not known: set-ups hold it at 3 around their call of resident_80044BD4 (some around their call
/// of resident_8001CF2C too), and clear it after.
inline constexpr Cell<u8> scratch_1F80019C{0x1F80019C};
/// 1 once the movie's file is found, 2 after each finished frame, 0 once the movie is over; the flow controller's
/// sequence mode clears it before each sequence.
inline constexpr Cell<u8> movie_status{0x1F80019C};  // stage K's movie player and the flow controller

// What the last ground probe or ground query found: the stages' probes leave their results here, and their objects
// copy them into their records right after the call.
/// A copy of the height at 0x1F8001A4 that the probes keep after a probe, which the objects read.
inline constexpr Cell<s16> ground_level{0x1F80019E};           // stage A: the ground level
inline constexpr Cell<s16> surface_level{0x1F80019E};          // stage D: its leap, its contact effects and its y snap
inline constexpr Cell<s16> level_height{0x1F80019E};           // stage L, whose level moves are stage D's and stage A's
inline constexpr Cell<s16> best_hit_level{0x1F80019E};         // stage A's effect state machine: the best-hit level
inline constexpr Cell<s16> reported_floor_height{0x1F80019E};  // stage G's ground probe: the floor height it reports
inline constexpr Cell<s16> last_ground_height{0x1F80019E};     // stage F's probe, state routines and ground point
                                                               // follower: the height of the last floor probe
/// Where only its address is known.
inline constexpr Cell<s16> scratch_1F80019E{0x1F80019E};
inline constexpr Cell<s16> scratch_effect_height{0x1F80019E};  // stage B's effect trigger tests: the effect height
inline constexpr Cell<s16> surface_height_copy{0x1F80019E};    // stage I's ground probe: its copy of the surface height
/// The heading of the surface found, 4096 units to the turn, which objects take as their heading (stage Z's falling
/// object as its reference level): the ground heading of most stages (stage A also calls it the slope direction,
/// stage J the probe angle).
inline constexpr Cell<s16> ground_heading{0x1F8001A0};
inline constexpr Cell<s16> scratch_heading{0x1F8001A0};          // stage A's objects from 801371CC to 8013C8A8
inline constexpr Cell<s16> ref_heading{0x1F8001A0};              // stage D; stage B's grabber: the reference heading
inline constexpr Cell<s16> probe_result_angle{0x1F8001A0};       // stage M's rolling objects, runners and probes
inline constexpr Cell<s16> surface_angle_1A0{0x1F8001A0};        // stage H's ground marker: a surface angle
inline constexpr Cell<s16> set_up_heading_base{0x1F8001A0};      // stage J's drive ends: the base of the set-up heading
inline constexpr Cell<s16> probe_angle{0x1F8001A0};              // stage J's falling object: the probe angle
inline constexpr Cell<s16> scratch_contact_angle{0x1F8001A0};    // stage Z's multi-phase object: the contact angle
inline constexpr Cell<s16> scratch_reference_level{0x1F8001A0};  // stage Z's falling object: the reference level
inline constexpr Cell<s16> slope_direction{0x1F8001A0};          // stage A's ground probe and drifting objects
// stage L's squash actor; stage O's flyer, ballistic and homing objects, which copy it into their headings
inline constexpr Cell<s16> heading_source{0x1F8001A0};
inline constexpr Cell<s16> query_heading{0x1F8001A0};      // stage A's second and third group drivers
inline constexpr Cell<s16> scratch_angle_1A0{0x1F8001A0};  // stage E's windowed actor: the source of its heading
// Where only its address is known, or only that it is an angle of the surface.
inline constexpr Cell<s16> scratch_1F8001A0{0x1F8001A0};
inline constexpr Cell<s16> angle_half_1A0{0x1F8001A0};  // stage L's type-208 actor: the first of its two angle halves
/// The second angle of the surface found, which the objects copy, where only its address is known.
inline constexpr Cell<s16> scratch_1F8001A2{0x1F8001A2};
inline constexpr Cell<s16> slope_elevation{0x1F8001A2};       // stage A's ground probe
inline constexpr Cell<s16> probe_result_slope{0x1F8001A2};    // stage M's rolling objects
inline constexpr Cell<s16> surface_angle_1A2{0x1F8001A2};     // stage H's ground marker: the other surface angle
inline constexpr Cell<s16> angle_half_1A2{0x1F8001A2};        // stage L's type-208 actor: its second angle half
inline constexpr Cell<s16> scratch_ground_value{0x1F8001A2};  // stage B's catcher and fall step: the ground value
inline constexpr Cell<s16> probe_reading{0x1F8001A2};  // stage J's falling object: a reading of its direction probes
/// The height found, 0 when there is none: the stages read it after a ground probe or query.
inline constexpr Cell<s16> ground_height{0x1F8001A4};
inline constexpr Cell<s16> probe_height{0x1F8001A4};        // stage L's routines of its own and stage J's
inline constexpr Cell<u16> grid_ground_height{0x1F8001A4};  // stage F's stage grid queries, and stage I's copies
inline constexpr Cell<s16> scratch_1F8001A4{0x1F8001A4};    // where only its address is known
// stage B's effect trigger tests: the level; stage D's contact effects: the scratchpad level
inline constexpr Cell<s16> scratchpad_level{0x1F8001A4};
inline constexpr Cell<s16> ground_height_out{0x1F8001A4};   // stage G's ground height query and region kind probe
inline constexpr Cell<s16> query_floor_height{0x1F8001A4};  // stage G's ground probe: written by the ground query
// stage M's effect emitter: the height it places at; stage E's set F edge checks: compared with an object's y
inline constexpr Cell<s16> scratchpad_height{0x1F8001A4};
inline constexpr Cell<s16> surface_height{0x1F8001A4};  // stage I's ground probe: as the ground query leaves it
/// The surface word of the ground found, where its role is not known: bits 8-11 the kind of surface; some objects
/// read bit 15.
inline constexpr Cell<u16> scratch_1F8001A6{0x1F8001A6};
inline constexpr Cell<u16> query_surface_code{0x1F8001A6};  // stage G's ground probe: written by the ground query
/// Stage F's ground probe: the attribute's low byte, the target entry index (bits 0-3) and the reversed bit (bit 4).
inline constexpr Cell<u8> attribute_low_byte{0x1F8001A6};
inline constexpr Cell<u16> probe_code{0x1F8001A6};            // stage L's routines of its own
inline constexpr Cell<u16> probe_result_flags{0x1F8001A6};    // stage M's rolling objects, runners and probes
inline constexpr Cell<u16> grid_ground_flags{0x1F8001A6};     // stage F's stage grid queries, and stage I's copies
inline constexpr Cell<u16> chosen_surface_flags{0x1F8001A6};  // stage A's ground probe: the chosen entry's flags
inline constexpr Cell<u16> ground_flags_out{0x1F8001A6};      // stage G's ground height query
inline constexpr Cell<u16> attribute_half{0x1F8001A6};        // stage B's heading probe
inline constexpr Cell<u16> floor_attribute{0x1F8001A6};       // stage A's handler groups: bits 0x0F00 the ground kind
inline constexpr Cell<u16> scratch_ground_kind{0x1F8001A6};   // stage B's catcher: the ground kind
inline constexpr Cell<u16> ground_result_half{0x1F8001A6};    // stage B's fall step: the ground result half
inline constexpr Cell<u16> scratch_ground_attribute{0x1F8001A6};  // stage B's spin actor: the ground attribute
inline constexpr Cell<u16> surface_attribute{
    0x1F8001A6};  // stage F's and stage I's ground probes: as the query leaves it
/// A u16 surface word, which probes copy after a successful probe; contact tests read the flags that
/// resident_80047B5C leaves there.
inline constexpr Cell<u16> scratch_1F8001A8{0x1F8001A8};
inline constexpr Cell<u16> probe_extra{0x1F8001A8};  // stage L's routines of its own

struct GroundCell : Record {
    static constexpr u16 redirect = 0x4000;  // redirect: the low byte is then a zone number
    FIELD(u16, flags, 0)
    FIELD(u8, redirect_zone, 0)
};

struct GroundNormal : Record {
    FIELD(s8, x, 0)
    FIELD(s8, y, 1)
    FIELD(s8, z, 2)
};

// The probe's own state.
inline constexpr Cell<s16> probe_x{0x1F8001BC};
inline constexpr Cell<s16> probe_y{0x1F8001BE};  // stage A's ground probe: the probe height, from its a1
inline constexpr Cell<s16> probe_z{0x1F8001C0};
/// The correction that stage B's heading probe step adds to the record's y half +0x32 when it answers 1.
inline constexpr Cell<s16> probe_y_correction{0x1F8001C4};
/// Set outside stage A's ground probe: the value F of its height formulas, and the bases of the surface-entry array
/// (8-byte entries) and of the normal array (3-byte records) that the current cell indexes.
inline constexpr Cell<s16> height_formula_f{0x1F8001C2};
inline constexpr Cell<u32> surface_entries_ptr{0x1F8001D8};
inline constexpr Cell<u32> normal_array_ptr{0x1F8001DC};
inline constexpr Cell<Ptr<GroundCell>> ground_cell_ptr{0x1F8001E0};
inline constexpr Cell<Ptr<GroundNormal>> ground_normal_ptr{0x1F8001E8};
inline constexpr Cell<u32> scan_cursor{0x1F8001EC};  // stage A's probe: the surface entry being examined

// Where its role is not known: set-ups clear it, trigger sequences set it to 1 when their trigger is taken, and while
// it is nonzero some motion helpers step with factor 2.
inline constexpr Cell<u16> scratch_1F8001C6{0x1F8001C6};
inline constexpr Cell<u16> published_scratch_half{0x1F8001C6};  // stage F's publish wait gate

/// Where its role is not known: the main actor set-ups and placements copy the main actor's +0x140 here, or store a
/// fixed value.
inline constexpr Cell<s16> scratch_1F800210{0x1F800210};
inline constexpr Cell<s16> fixed_level_angle{0x1F800210};  // stage F's follower: the angle at the fixed ground level
// Stage D's two-step actions and three-child parent call the record here the partner record.
inline constexpr Cell<Ptr<Actor>> partner_record{0x1F800214};
/// The address of an actor record, which the overlays only read: stage B's name.
inline constexpr Cell<Ptr<Actor>> scratch_actor_ptr{0x1F800214};
inline constexpr Cell<Ptr<Actor>> scratch_1F800214{0x1F800214};   // where its role is not known
inline constexpr Cell<Ptr<Actor>> second_record_ptr{0x1F800214};  // stage G's position hand-off: the second record
/// Stage D's kind-4 composite actor, which its set-up stores here; the pivot record of the routine at 0x8012A814.
inline constexpr Cell<Ptr<Actor>> pivot_actor_ptr{0x1F800218};
/// The address of an array of 32-byte records, whose runs the stages hand to resident_overlay_setup; no overlay writes
/// it. Stage B's name, which stage Q reads as well; the other stages name it as below.
inline constexpr Cell<u32> setup_record_base_ptr{0x1F80021C};
inline constexpr Cell<u32> record_block_ptr{0x1F80021C};        // stage A's range request: the record block's address
inline constexpr Cell<u32> span_base_ptr{0x1F80021C};           // stage J's span set-up: the span base pointer
inline constexpr Cell<u32> setup_unit_base_ptr{0x1F80021C};     // stage E's range set-up
inline constexpr Cell<u32> bank_base_ptr{0x1F80021C};           // stage F's bank range request
inline constexpr Cell<u32> record_array_ptr{0x1F80021C};        // stage G's record range entry
inline constexpr Cell<u32> setup_record_array_ptr{0x1F80021C};  // stage H's record set-ups
inline constexpr Cell<u32> setup_record_base{0x1F80021C};       // stage I's data table calls
inline constexpr Cell<u32> block_area_ptr{0x1F80021C};          // stage M's data hand-over, also stages L and W's
// stages R and S's block range tails; stages T and U's twins of stage S's tail read it as the record array's base
inline constexpr Cell<u32> overlay_setup_base{0x1F80021C};
inline constexpr Cell<u32> range_base_ptr{0x1F80021C};  // stage Z's tail set-ups and stage K's data hand-over
/// Where its role is not known: the main actor triggers set it on every call while bit 0x40 of progress_800BF9DF
/// stays set.
inline constexpr Cell<u8> scratch_1F800230{0x1F800230};
inline constexpr Cell<u8> scratch_1F800232{0x1F800232};  // cleared at the end of every stage step
/// Where its role is not known: set to 1 just before a call of resident_8001D71C; a flag routine and a sequence step
/// clear it.
inline constexpr Cell<u8> scratch_1F800233{0x1F800233};
/// The area change copies it into mode_record +0x4C, the sub-mode, and the 1/2/6 exit calls
/// resident_80050894 first when it is 5 or more.
inline constexpr Cell<u8> scratch_1F800236{0x1F800236};
inline constexpr Cell<u32> state_word_copy{0x1F80023C};  // a copy of the main actor's state word, bytes +4 to +7

// What a stage's leading actors tell the objects about them. The stages use the scratch words at 0x1F800240 for
// ends of their own, each under its own name: a position that an actor copies there (stages H, J, L, M and V), stage
// J's anchor point, stage I's view offset, and stage G's probe.
/// Where stage J's circling object stands: its integer x, y and z, copied at the end of each of its active frames.
inline constexpr Ptr<ShortVector> circler_position{0x1F800240};
/// The position of another stage actor, which stage J's state machine actor turns toward in its capture and spin
/// reactions.
inline constexpr Ptr<ShortVector> anchor_point{0x1F800240};  // stage J's state machine actor
/// An offset: taken off the renderer's y translation, added to both shake bases of the view point when they are saved
/// and taken off again on every shake call. The actor set-up and the carrier write it; the shadow companion and some
/// props take their height from it. Read as u16 or s16 as each reader needs.
inline constexpr Cell<u16> view_y_offset{0x1F800240};     // stage I's routines
inline constexpr Cell<u16> scratch_1F800240{0x1F800240};  // where only its address is known
/// The halfword read signed where only its address is known: the flow controller's six-step sub-mode adds 26.
inline constexpr Cell<s16> scratch_s16_1F800240{0x1F800240};
/// The region kind probe reports the last region that holds the point, of any kind and height.
inline constexpr Cell<s16> probe_region_height{0x1F800240};  // stage G's surface map
/// Stage H's morph actor copies its integer position here at the end of each active frame, as do the actors of stages
/// L, M and V that copy theirs the same way. Stage H's area completion object (and its copies in stages J, L and
/// M) stores area_number into its x in its final step.
inline constexpr Ptr<ShortVector> morph_position_copy{0x1F800240};   // stage H's morph actor
inline constexpr Ptr<ShortVector> orbiter_position{0x1F800240};      // stage L's orbiter
inline constexpr Ptr<ShortVector> tail_object_position{0x1F800240};  // stage M's tail object
/// Stage V's hovering actor: the copy of its x, y and z halves, written at the end of each main-state-1 frame.
inline constexpr Ptr<ShortVector> hovering_actor_position_copy{0x1F800240};
/// The low half of the flags word of the region that stage G's region kind probe reports last; in stages H, J, L, M
/// and V the y of the position copied to 0x1F800240.
inline constexpr Cell<u16> probe_region_flags{0x1F800242};
/// Stage N's main actor display: the low four bits are the pulse's phase; bits 0-1 and 4-5 time the flash.
inline constexpr Cell<u8> colour_phase_byte{0x1F800247};
/// The record that others follow: stage H's and J's follow point goes after it, and stage K's craft and path carrier
/// publish themselves here for the objects that ride on them or are placed from them.
inline constexpr Cell<Ptr<Actor>> follow_target_ptr{0x1F800248};
/// Where its role is not known: a set-up clears it, a driver publishes itself here, and a rising record writes 2 to
/// byte +0x05 of the record here when it ends.
inline constexpr Cell<Ptr<Actor>> scratch_1F800248{0x1F800248};
/// Stage O's view director: one of its two event records (event_record_24C_ptr is the other).
inline constexpr Cell<Ptr<Actor>> event_record_248_ptr{0x1F800248};
inline constexpr Cell<Ptr<Actor>> morph_actor_ptr{0x1F800248};     // stage H: the morph actor's set-up stores it here
inline constexpr Cell<Ptr<Actor>> anchor_actor_ptr{0x1F800248};    // stage K: the craft and the path carrier
inline constexpr Cell<Ptr<Actor>> circler_record_ptr{0x1F800248};  // stage J's circling object publishes itself here
/// Stage M's tail object publishes itself here.
inline constexpr Cell<Ptr<Actor>> tail_object_ptr{0x1F800248};
inline constexpr Cell<Ptr<Actor>> turn_target_record_ptr{0x1F800248};  // stage M's turn to face: the target record
inline constexpr Cell<Ptr<Actor>> orbiter_ptr{0x1F800248};             // stage L's orbiter publishes itself here
/// A leading actor keeps its own record here, and the objects and drawing that go with it read it: stage H's and J's
/// state machine actors (the driven objects are placed relative to it and end when it leaves its state) and stage K's
/// rider (the camera's orbit and the objects that follow it). Under this name stage H's driven objects and follow
/// controller read it; the others name it below.
inline constexpr Cell<Ptr<Actor>> current_actor_ptr{0x1F80024C};
/// Stage O: one of the view director's two event records; the multi-phase object's driver stores its own record here.
inline constexpr Cell<Ptr<Actor>> event_record_24C_ptr{0x1F80024C};
inline constexpr Cell<Ptr<Actor>> scratch_1F80024C{0x1F80024C};  // where its users name it differently
/// Stage H's state actor publishes itself here; its companions and effect actors follow it.
inline constexpr Cell<Ptr<Actor>> state_actor_ptr{0x1F80024C};  // stage H's state actor and the records that go with it
inline constexpr Cell<Ptr<Actor>> captured_actor_ptr{0x1F80024C};  // stage H's morph actor: the actor that it captures
inline constexpr Cell<Ptr<Actor>> target_record_ptr{0x1F80024C};   // stage J's trail and stage K's orbit script
inline constexpr Cell<Ptr<Actor>> rider_actor_ptr{0x1F80024C};     // stage K's rider publishes itself here
inline constexpr Cell<Ptr<Actor>> stage_actor_ptr{0x1F80024C};     // stage L's trail: the actor that it tracks
inline constexpr Cell<Ptr<Actor>> machine_actor_ptr{0x1F80024C};   // stage M's machine actor, stored by its set-up
/// Stage M's tail object works with the record here in its copy of the morph actor's capture.
inline constexpr Cell<Ptr<Actor>> partner_record_ptr{0x1F80024C};  // stage M's tail object
/// Nonzero ends the objects that watch it: a segment of stage J's trail ends in state 3 while it is set; in stage O it
/// ends the flyers, the ballistic objects and the homing objects.
inline constexpr Cell<u8> end_objects_flag{0x1F800259};
inline constexpr Cell<u8> last_capture_byte{0x1F800259};  // stage H's morph actor: set to 1 at the last capture
/// Stage M's name (its object_end_flag, which stage H's cell at 0x1F800266 holds as well): nonzero, it ends every
/// running ground runner, and the kind-85 entry does nothing.
inline constexpr Cell<u8> stage_m_object_end_flag{0x1F800259};
/// The number of live children of a spawning object. Stage M's machine actor's child spawners count up by one, and a
/// ground runner or a free rolling object counts down as it is released (the measured rolling object is not counted);
/// stage L's projectile launcher sets it while its projectile is out and the projectile clears it; stage O's flyer
/// spawner raises it, to at most four, and each flyer's end lowers it.
inline constexpr Cell<u8> spawned_child_count{0x1F80025A};
inline constexpr Cell<u8> spawned_object_count{0x1F80025A};    // stage M's ground runners and rolling objects
inline constexpr Cell<u8> projectile_active_flag{0x1F80025A};  // stage L's opponent and its projectile
inline constexpr Cell<u8> flyer_count{0x1F80025A};             // stage O: the number of live flyers
/// A live count of records: stage O's homing objects (their spawner raises it, each one lowers it as it ends).
inline constexpr Cell<u8> live_record_count{0x1F80025B};
inline constexpr Cell<u8> scratch_1F80025B{0x1F80025B};
/// The point indices of the four points that the warp destination choice keeps, 255 in a free slot; they stay in the
/// scratchpad after the call. Stage J's name; stages H, L and O share the choice.
inline constexpr Table<u8> spot_candidates{0x1F80025C};
inline constexpr Table<u8> near_point_slots{0x1F80025C};    // stage M's nearby area point chooser
inline constexpr Table<u8> kept_point_indices{0x1F80025C};  // stage H's: the index bytes of the four kept points
/// The number of the last frame fetched, as stage K's movie player calls it.
inline constexpr Cell<u32> movie_frame_number{0x1F800250};
// the flow controller's sequence mode: the sequence count, cleared before each sequence; the first sequence can be
// skipped once it is 1126 or more
inline constexpr Cell<u32> sequence_count{0x1F800250};
/// 1 from the start of the state actor's run until it has slowed to a stop; the trail and follower effects end at 0.
inline constexpr Cell<u8> rush_flag{0x1F800250};         // stage J: 1 while the state machine actor rushes
inline constexpr Cell<u8> run_under_way{0x1F800250};     // stage H: 1 while a run of the state actor is under way
inline constexpr Cell<u8> scratch_1F800250{0x1F800250};  // 1 from the launch until the braking ends
/// Stage O's flyer: set by the wall probe when the rest of its series is not wanted; cleared before the first of them.
inline constexpr Cell<u8> probe_hit_byte{0x1F800258};
/// Nonzero: the ground markers of stage H's companion records stay while their parent is not the state actor. Stage L
/// keeps its `boundary_record_ptr` here.
inline constexpr Cell<u32> keep_other_markers{0x1F800260};
// Two approach offsets, an x and a z half each, posted with an event or an interaction request of stages F and G
// (stage G's request offset and the offset of its side point from the object); stage F's actor set copies them into
// its record's +0x7A and +0x7E.
inline constexpr Cell<u16> approach_a_x{0x1F80026C}, approach_a_z{0x1F800270};
// stage G's side-contact request worker: the request offset
inline constexpr Cell<u16> request_offset_x{0x1F80026C}, request_offset_z{0x1F800270};
/// Stage I: how far the steered movement state's record moved in x and z in its last call (the x and z halves at
/// entry, replaced at exit by now - then); the number popup follows them.
inline constexpr Cell<u16> frame_shift_x{0x1F80026C}, frame_shift_z{0x1F800270};
inline constexpr Cell<u16> scratch_1F80026C{0x1F80026C}, scratch_1F800270{0x1F800270};  // where their role is not known
inline constexpr Cell<u16> approach_b_x{0x1F800272}, approach_b_z{0x1F800276};
inline constexpr Cell<u16> side_offset_x{0x1F800272}, side_offset_z{0x1F800276};        // stage G's side-point claim
inline constexpr Cell<u16> scratch_1F800272{0x1F800272}, scratch_1F800276{0x1F800276};  // where their role is not known
/// Stages B and D: the scratchpad gate. Nonzero ends stage B's active pass early and makes stage D's commanded hop
/// return at once.
inline constexpr Cell<u8> scratchpad_gate{0x1F80027A};
inline constexpr Cell<u8> scratch_1F80027A{0x1F80027A};  // by its address alone
/// Where its role is not known: read while the acting record's +0x146 is 4; nonzero ends a height-probe path and a
/// status step, and blocks a request.
inline constexpr Cell<u8> scratch_1F80027B{0x1F80027B};
/// Raised before an actor record of stages H, J, L, M and O is set up.
inline constexpr Cell<u8> stage_setup_flag{0x1F80027E};

/// The 32-byte records (stage B's set-up records) as an overlay hands a run of them to resident_overlay_setup: the
/// address of the run's first record in the array at `records`, counted from the base record of its table, and the
/// address past its last.
inline constexpr u32 setup_record_size = 32;
inline u32 run_first_record(Cell<u32> records, Ptr<RecordRun> run, u32 base_record) {
    return records + setup_record_size * run->first() + setup_record_size * base_record;
}
inline u32 run_records_end(Ptr<RecordRun> run, u32 start) { return start + setup_record_size * (run->further() + 1); }
