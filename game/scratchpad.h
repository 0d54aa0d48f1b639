// Scratchpad cells that outlast a call. Those below 0x1F8000A0 are work space: see contact.h and draw.h.
#pragma once

#include "game/actor.h"
#include "game/resources.h"

inline constexpr Address scratchpad = 0x1F800000;

// Arguments and results of the resident matrix routines: work vectors that every stage hands to them and reads back.
inline constexpr Ptr<ShortVector> scratch_offset_vector{0x1F8000C0};  // y 0x1F8000C2, z 0x1F8000C4, pad 0x1F8000C6
inline constexpr Ptr<ShortVector> child_offset{0x1F8000C0};           // stage B's strips
inline constexpr Ptr<ShortVector> origin_copy{0x1F8000C0};            // stage I's item list
inline constexpr Ptr<ShortVector> strip_start{0x1F8000C0};            // stage D's four strip actor
/// What the resident routines leave for the vector that every stage hands them at 0x1F8000C0, turned.
inline constexpr Ptr<ShortVector> scratch_rotated_vector{0x1F8000C8};  // y 0x1F8000CA, z 0x1F8000CC
inline constexpr Ptr<ShortVector> strip_anchor{0x1F8000C8};            // stage D's four strip actor
/// What turn_offset leaves for the offset at scratch_offset_vector, turned by an orientation block: three words, of
/// which the callers read the low halves.
struct TurnedOffset : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 4)
    FIELD(s16, z, 8)
};
inline constexpr Ptr<TurnedOffset> turned_offset{0x1F8000A0};
/// The block that stage H's area completion object and stage L's area token actor hand to turn_offset first.
inline constexpr Address turn_offset_block{0x1F800118};

/// Stage I's distance fade measures along these, in the words of scratch_offset_vector: minus the cosine and minus the
/// sine of the main actor's heading, which its geometry renderer stores before the lists are drawn.
struct FadeDirection : Record {
    FIELD(s16, minus_cos, 0)
    FIELD(s16, minus_sin, 2)
};
inline constexpr Ptr<FadeDirection> fade_direction{scratch_offset_vector.address};

/// The current frame buffer, 0 or 1, which the resident program keeps: stage K's movie decoder and the flow
/// controller's stream player pick their frame area by it, and the drawers of stages B and N the end of the primitive
/// buffer that their room test goes by.
inline constexpr Cell<u8> frame_buffer_index{0x1F800135};
inline constexpr Cell<u8> prim_buffer_select{0x1F800135};  // stage N's line strip
inline constexpr Cell<u8> object_gate_byte{0x1F800137};    // nonzero during a scene: most actors hold still

// Where the main actor is, as other actors range and aim at it.
inline constexpr Ptr<ShortVector> ref_position{0x1F800160};  // y 0x1F800162, z 0x1F800164
/// A code that object tests compare with thresholds of their own or with a record's zone byte +0x2A. Stages B and Z
/// know it as the current zone.
inline constexpr Cell<u8> scratch_code_byte{0x1F800207};
inline constexpr Cell<u8> current_zone{0x1F800207};  // stages B and Z

// What the main actor may turn to or take hold of, with the heading and the code that the contact tests leave beside
// it. Stage Z's box range test and contact walk leave the object here (focus_object_ptr), stage G's posted requests
// and target claims their record, stage E's set-ups and the set-ups and scene starts of stages A, B, G and R clear it.
inline constexpr Cell<Ptr<Actor>> focus_object_ptr{0x1F800184};
inline constexpr Cell<Ptr<Actor>> support_object_ptr{0x1F800184};  // stage D: the object that the main actor rides
inline constexpr Cell<Ptr<Actor>> interaction_object{0x1F800184};  // stage F: the record that a posted request concerns
inline constexpr Cell<Ptr<Actor>> facing_target_ptr{0x1F800184};   // stage I's facing contacts: the object faced
/// 1 once the main actor is carried
inline constexpr Cell<u32> carried_word{0x1F800184};  // stage D's pivot carry
inline constexpr Cell<u16> focus_x{0x1F800188};       // where the object stands that the main actor is on
inline constexpr Cell<u16> focus_z{0x1F80018A};
/// The heading that goes with the object: the side heading that the side tests of stages A, B, D, R and S match,
/// stage F's interaction angle, stage G's request angle, stage Z's box test angle.
inline constexpr Cell<s16> interaction_angle{0x1F80018C};
inline constexpr Cell<u16> facing_target_angle{0x1F80018C};  // stage I's facing contacts
/// The code that goes with the object: the side code of the side tests of stages A, B, D, R and S, stage A's case
/// code, stage G's request code and target claim word (0: none pending), stage Z's box code.
inline constexpr Cell<u16> interaction_code{0x1F80018E};
inline constexpr Cell<s16> pending_event{0x1F80018E};  // the actor set of stages F, G and I; stage G's passes post it
inline constexpr Cell<u16> support_part_code{0x1F80018E};   // stage D: 1 once a support is noted, then its part
inline constexpr Cell<u16> facing_target_code{0x1F80018E};  // stage I's facing contacts
inline constexpr Cell<u16> turn_target_angle{0x1F800192};
inline constexpr Cell<u16> target_slope{0x1F800194};  // the flow controller parks the main actor's count_16E here
/// Where the path turns this holds the heading that the actor turns to, and target_heading that of the path beyond.
inline constexpr Cell<u16> turn_heading{0x1F800194};  // stage A's main actor
inline constexpr Cell<u16> target_heading{0x1F800196};

inline constexpr Cell<u8> callback_done{0x1F80019B};  // set by a routine handed to register_callback
/// One byte with two users. The stages' routines that call register_callback hold it at 3 around the call; stage K's
/// movie player reports through it (1 once the movie's file is found, 2 after each finished frame, 0 once the movie
/// is over), and the flow controller's sequence mode clears it before each sequence.
inline constexpr Cell<u8> registering_callback{0x1F80019C};
inline constexpr Cell<u8> movie_status{0x1F80019C};

// What the last ground probe found.
inline constexpr Cell<s16> ground_level{0x1F80019E};        // the height that the main actor goes by
inline constexpr Cell<s16> surface_level{0x1F80019E};       // stage D: its leap, its contact effects and the bounds
inline constexpr Cell<s16> level_height{0x1F80019E};        // stage L, whose level moves are stage D's and stage A's
inline constexpr Cell<s16> ref_heading{0x1F8001A0};         // a heading of the 4096-unit circle
inline constexpr Cell<s16> probe_result_angle{0x1F8001A0};  // stage M's rolling objects, runners and probes
inline constexpr Cell<s16> ground_slope{0x1F8001A2};
inline constexpr Cell<s16> probe_result_slope{0x1F8001A2};  // stage M's rolling objects
inline constexpr Cell<s16> ground_height{0x1F8001A4};
inline constexpr Cell<s16> probe_height{0x1F8001A4};  // stage L's routines of its own
inline constexpr Cell<u16> ground_flags{0x1F8001A6};  // bits 8-11: the kind of surface
/// The entry index and the reversed bit
inline constexpr Cell<u8> surface_low_byte{0x1F8001A6};     // stage F's ground probe
inline constexpr Cell<u16> probe_code{0x1F8001A6};          // stage L's routines of its own
inline constexpr Cell<u16> probe_result_flags{0x1F8001A6};  // stage M's rolling objects, runners and probes
inline constexpr Cell<u16> ground_extra{0x1F8001A8};
inline constexpr Cell<u16> probe_extra{0x1F8001A8};  // stage L's routines of its own

struct GroundCell : Record {
    static constexpr u16 redirect = 0x4000;  // the point belongs to another zone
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
inline constexpr Cell<s16> probe_y{0x1F8001BE};
inline constexpr Cell<s16> probe_z{0x1F8001C0};
inline constexpr Cell<s16> probe_y_correction{0x1F8001C4};  // added to y, it puts the point on the ground
/// Set outside stage A's ground probe: the value F of its height formulas, and the bases of the surface-entry array
/// (8-byte entries) and of the normal array (3-byte records) that the current cell indexes.
inline constexpr Cell<s16> height_formula_f{0x1F8001C2};
inline constexpr Cell<u32> surface_entries_ptr{0x1F8001D8};
inline constexpr Cell<u32> normal_array_ptr{0x1F8001DC};
inline constexpr Cell<Ptr<GroundCell>> ground_cell_ptr{0x1F8001E0};
inline constexpr Cell<Ptr<GroundNormal>> ground_normal_ptr{0x1F8001E8};
inline constexpr Cell<u32> scan_cursor{0x1F8001EC};  // stage A's probe: the surface entry being examined

// Cleared with the main actor's other scene state whenever it is set at a start point.
inline constexpr Cell<u16> start_cleared_half{0x1F8001C6};
inline constexpr Cell<u16> zone_reached{0x1F8001C6};            // stage G's position triggers
inline constexpr Cell<u16> published_scratch_half{0x1F8001C6};  // stage F's publish wait gate

inline constexpr Cell<s16> start_facing{0x1F800210};              // the main actor's, as it went in
inline constexpr Cell<Ptr<Actor>> scratch_actor_ptr{0x1F800214};  // the second actor of a scene
inline constexpr Cell<Ptr<Actor>> pivot_actor_ptr{0x1F800218};    // what some of stage D's actors circle
inline constexpr Cell<u32> setup_record_base_ptr{0x1F80021C};     // an array of 32-byte records
/// Stage D's main actor triggers set it on every call while bit 0x40 of progress_800BF9DF stays set.
inline constexpr Cell<u8> first_trigger_mark{0x1F800230};
inline constexpr Cell<u8> stage_step_mark{0x1F800232};     // cleared at the end of every stage step
inline constexpr Cell<u8> scene_step_flag{0x1F800233};     // stage E's event prop raises it as its scene goes on
inline constexpr Cell<u8> transition_style{0x1F800236};    // how the screen changes on the next exit
inline constexpr Cell<u32> resume_state_word{0x1F80023C};  // a copy of the main actor's state bytes +4 to +7

// What a stage's leading actors tell the objects about them. The stages use the scratch words at 0x1F800240 for
// ends of their own, each under its own name: a position that an actor publishes (stages H and J), stage J's anchor
// point, stage I's view offset, the flow controller's interlude, stage H's departing area and stage G's probe.
/// Where stage J's circling object stands: its integer x, y and z, copied at the end of each of its active frames.
inline constexpr Ptr<ShortVector> circler_position{0x1F800240};
/// The position of another stage actor, which stage J's state machine actor turns toward in its capture and spin
/// reactions.
inline constexpr Ptr<ShortVector> anchor_point{0x1F800240};  // stage J's state machine actor
/// How far the view is held below its point: taken off the renderer's y translation, added to both shake bases of the
/// view point when they are saved and taken off again on every shake call. The actor set-up and the carrier write it;
/// the shadow companion and some props take their height from it. Read as u16 or s16 as each reader needs.
inline constexpr Cell<u16> view_y_offset{0x1F800240};  // stage I's routines
/// An area_number that the stages store for the flow controller's transitions.
inline constexpr Cell<s16> stored_area_number{0x1F800240};  // the flow controller's transitions
/// Takes the area number when the object sets the exit; elsewhere the scratch words hold circler_position.
inline constexpr Cell<u16> departing_area{0x1F800240};  // stage H's area completion object
/// The region kind probe reports the last region that holds the point, of any kind and height.
inline constexpr Cell<s16> probe_region_height{0x1F800240};  // stage G's surface map
/// Stage H's morph actor copies its integer position here at the end of each active frame, as do the actors of stages
/// L, M and V that publish theirs the same way.
inline constexpr Ptr<ShortVector> morph_position_copy{0x1F800240};  // stage H's morph actor
/// The low half of the flags word of the region that stage G's region kind probe reports last.
inline constexpr Cell<u16> probe_region_flags{0x1F800242};
/// Stage N's main actor display: the low four bits are the pulse's phase; bits 0-1 and 4-5 time the flash.
inline constexpr Cell<u8> colour_phase_byte{0x1F800247};
/// The record that others follow: stage H's and J's follow point goes after it, and stage K's craft and path carrier
/// publish themselves here for the objects that ride on them or are placed from them.
inline constexpr Cell<Ptr<Actor>> follow_target_ptr{0x1F800248};
inline constexpr Cell<Ptr<Actor>> morph_actor_ptr{0x1F800248};     // stage H's morph actor publishes itself here
inline constexpr Cell<Ptr<Actor>> anchor_actor_ptr{0x1F800248};    // stage K: the craft and the path carrier
inline constexpr Cell<Ptr<Actor>> circler_record_ptr{0x1F800248};  // stage J's circling object publishes itself here
inline constexpr Cell<Ptr<Actor>> tail_object_ptr{0x1F800248};     // stage M's tail object publishes itself here
/// A leading actor keeps its own record here, and the objects and drawing that go with it read it: stage H's and J's
/// state machine actors (the driven objects are placed relative to it and end when it leaves its state) and stage K's
/// rider (the camera's orbit and the objects that follow it). Under this name stage H's driven objects and follow
/// controller read it and the state drivers that stages J to O share write it; the others name it below.
inline constexpr Cell<Ptr<Actor>> current_actor_ptr{0x1F80024C};
/// Stage H's state actor publishes itself here; its companions and effect actors follow it.
inline constexpr Cell<Ptr<Actor>> state_actor_ptr{0x1F80024C};  // stage H's state actor and the records that go with it
inline constexpr Cell<Ptr<Actor>> captured_actor_ptr{0x1F80024C};  // stage H's morph actor: the actor that it captures
inline constexpr Cell<Ptr<Actor>> target_record_ptr{0x1F80024C};   // stage J's trail and stage K's orbit script
inline constexpr Cell<Ptr<Actor>> rider_actor_ptr{0x1F80024C};     // stage K's rider publishes itself here
inline constexpr Cell<Ptr<Actor>> stage_actor_ptr{0x1F80024C};     // stage L's burst trail
inline constexpr Cell<Ptr<Actor>> machine_actor_ptr{0x1F80024C};   // stage M's machine actor, stored by its set-up
/// Nonzero ends the objects that watch it. Stage H's circling actor sets it to 1 when its capture takes its last
/// record, and stage J's trail ends every segment on the next frame; in stage M it makes every running ground runner
/// end and keeps the kind 85 entry from acting; in stage O it ends the flyers, the ballistic objects and the homing
/// objects.
inline constexpr Cell<u8> end_objects_flag{0x1F800259};
/// Stage M's name, which stage H's object_end_flag holds as well.
inline constexpr Cell<u8> stage_m_object_end_flag{0x1F800259};
/// The number of live children of a spawning object. Stage M's machine actor's child spawners count up by one, and a
/// ground runner or a free rolling object counts down as it is released (the measured rolling object is not counted);
/// stage L's projectile launcher sets it while its projectile is out and the projectile clears it; stage O's flyer
/// spawner raises it, to at most four, and each flyer's end lowers it.
inline constexpr Cell<u8> spawned_child_count{0x1F80025A};
inline constexpr Cell<u8> spawned_object_count{0x1F80025A};    // stage M's ground runners and rolling objects
inline constexpr Cell<u8> projectile_active_flag{0x1F80025A};  // stage L's opponent and its projectile
inline constexpr Cell<u8> flyer_count{0x1F80025A};             // stage O's flyers and ballistic objects
/// Nonzero while objects that count themselves in it are alive: stage O's homing objects (their spawner raises it,
/// each one lowers it as it ends); stage H's warp leaves its two holders alone while it is nonzero.
inline constexpr Cell<u8> busy_object_count{0x1F80025B};
/// The point indices of the four points that the warp destination choice keeps, 255 in a free slot; they stay in the
/// scratchpad after the call.
inline constexpr Table<u8> spot_candidates{0x1F80025C};
/// The number of the last frame fetched; the flow controller's sequence mode clears it and lets a sequence be skipped
/// once it is far enough on.
inline constexpr Cell<u32> movie_frame_number{0x1F800250};  // stage K's movie player and the flow controller
/// 1 from the start of the state actor's rush until it has slowed to a stop; the trail and follower effects end at 0.
inline constexpr Cell<u8> rush_flag{0x1F800250};  // stage H's state actor and the stages that share it
/// Stage O's flyer: set by the wall probe when the rest of its series is not wanted; cleared before the first of them.
inline constexpr Cell<u8> probe_hit_byte{0x1F800258};
/// Nonzero: the ground markers of stage H's companion records stay while their parent is not the state actor. Stage L
/// keeps its `boundary_record_ptr` here.
inline constexpr Cell<u32> keep_other_markers{0x1F800260};
// Two points that go with a posted event or an interaction request: beside a partner, or where the action that takes
// the request up leads.
inline constexpr Cell<u16> approach_a_x{0x1F80026C}, approach_a_z{0x1F800270};
/// Written by stage I's mover on every return: how far its own record moved in that call.
inline constexpr Cell<u16> frame_shift_x{0x1F80026C}, frame_shift_z{0x1F800270};  // stage I's number popup
inline constexpr Cell<u16> approach_b_x{0x1F800272}, approach_b_z{0x1F800276};
inline constexpr Cell<u8> scratchpad_gate{0x1F80027A};   // nonzero: the objects that test it hold still
inline constexpr Cell<u8> action_hold_byte{0x1F80027B};  // nonzero: an acting record in action 4 keeps its state
inline constexpr Cell<u8> stage_setup_flag{0x1F80027E};  // raised before an actor record of stages H and M is set up

/// The set-up records as an overlay hands a run of them to resident_overlay_setup: the address of the run's first
/// record, counted from the base record of its table, and the address past its last.
inline constexpr u32 setup_record_size = 32;
inline u32 run_first_record(Ptr<RecordRun> run, u32 base_record) {
    return setup_record_base_ptr + setup_record_size * run->first() + setup_record_size * base_record;
}
inline u32 run_records_end(Ptr<RecordRun> run, u32 start) { return start + setup_record_size * (run->further() + 1); }
