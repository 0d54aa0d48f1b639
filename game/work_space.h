// The scratchpad's work words 0x1F800080 to 0x1F800090, and the word 0x1F80009C. The stages use them for their own
// short ends: the record searches and contact tests for what they select and measure, the drawers for the GTE's results
// and the words that they hand to a resident drawing call. Each word has its neutral name first and then the names of
// its uses, with the stages that give each.
#pragma once

#include "game/game.h"
#include "game/packets.h"

// ---- 0x1F800080 ----

inline constexpr Cell<u32> scratch_1F800080{0x1F800080};  // only the word at scratchpad 0x1F800080
/// The object a search or scan selected.
inline constexpr Cell<Ptr<Actor>> selected_object_ptr{0x1F800080};
/// Stage D's contact passes and stage H's probe pass: the object that the last accepted contact marked.
inline constexpr Cell<Ptr<Actor>> contact_object_ptr{0x1F800080};
inline constexpr Cell<Ptr<Actor>> grab_object_ptr{0x1F800080};    // stage M's plank grab: the plank taken hold of
inline constexpr Cell<Ptr<Actor>> found_contact_ptr{0x1F800080};  // stage F's contact search: the record found
inline constexpr Cell<Ptr<Actor>> found_object_ptr{0x1F800080};   // stage Z: what its grabs and searches accept;
                                                                  // stage G's touched-object query: the object found
inline constexpr Cell<Ptr<Actor>> found_record_ptr{
    0x1F800080};  // stage B's nearby search, board catch, list B walk and pair handlers: the record found
inline constexpr Cell<Ptr<Actor>> hit_record_ptr{0x1F800080};      // stage O's contact routines: the record last hit
inline constexpr Cell<Ptr<Actor>> bind_candidate_ptr{0x1F800080};  // stage J's contact calls: the bind candidate
inline constexpr Cell<Ptr<Actor>> chosen_record_ptr{0x1F800080};   // stage E's record selections: the chosen record
inline constexpr Cell<s32> zone_angle{0x1F800080};                 // stage D's request and zone service: the zone angle
/// Stage B's pair handlers: the second record of the contact that they accept last.
inline constexpr Cell<Ptr<Actor>> contact_result_ptr{0x1F800080};
/// The first of a second pair of test and depth words, through which list drawers pass the GTE's results (stored,
/// then loaded back); the depth word is second_depth_word below.
inline constexpr Cell<s32> second_test_word{0x1F800080};
inline constexpr Cell<s32> textured_test_word{0x1F800080};  // stage G's textured lists
/// A projected point's GTE flag, then its depth, then its ordering-table slot index (or -1); resident_800317CC leaves
/// a slot index here that its callers read.
inline constexpr Cell<s32> point_depth_word{0x1F800080};
inline constexpr Cell<s32> sprite_depth{0x1F800080};     // stage E's `sprite_scratch`: the sprite depth
inline constexpr Cell<s32> point_ot_slot{0x1F800080};    // stage J's spark bursts call it so
inline constexpr Cell<s32> screen_ot_index{0x1F800080};  // stage L's `screen_params`: the ordering-table index
inline constexpr Cell<s32> dot_slot_index{0x1F800080};   // stage M's spiral column: the slot index of the dots
inline constexpr Cell<s32> line_work_word{0x1F800080};   // stage H's shaded line drawer: its work word
inline constexpr Cell<s32> trail_work_word{0x1F800080};  // stage N's trail particle: its work word
/// Stage E's polygon renderers step it once for each colour that they shade with a flicker; their dispatcher reseeds it
/// on every draw.
inline constexpr Cell<u32> flicker_seed{0x1F800080};

// ---- 0x1F800084 ----

inline constexpr Cell<Ptr<Part>> scratch_1F800084{0x1F800084};  // by its address alone
/// The linked record of the object in contact: what stage A's probe contact leaves beside selected_object_ptr.
inline constexpr Cell<Ptr<Part>> contact_linked_record_ptr{0x1F800084};
inline constexpr Cell<Ptr<Part>> hit_link_ptr{0x1F800084};          // stage O's slab end: the link record of its hit
inline constexpr Cell<Ptr<Part>> caught_placement_ptr{0x1F800084};  // stage B's catch: the board's placement record
// stage D's contact passes: the part record of that contact, the link record that its contact routines measure from
inline constexpr Cell<Ptr<Part>> contact_part_ptr{0x1F800084};
inline constexpr Cell<Ptr<ReferenceRecord>> contact_link_ptr{
    0x1F800084};                                               // stage H's probe pass: the reference record hit
inline constexpr Cell<Ptr<Record>> grab_pose_ptr{0x1F800084};  // stage M's plank grab: the plank's pose
/// What the record searches keep: the least candidate value accepted so far, whose record is selected_object_ptr
/// (the one that resident_8002300C leaves for the candidate in hand is candidate_value at 0x1F80008C).
inline constexpr Cell<s32> smallest_candidate_value{0x1F800084};
inline constexpr Cell<s32> second_depth_word{0x1F800084};    // the depth word of second_test_word
inline constexpr Cell<s32> textured_depth_word{0x1F800084};  // stage G's textured lists
/// The first of the drawing words that the drawing routines write before a resident drawing call (drawing_word_88
/// and drawing_word_90 are the others); most of them read it back after the projection of resident_800317CC, stage
/// J's effect drawing after its call of resident_800329E0. Stage Z's effect drawing calls the three `draw_scale_x`,
/// `draw_scale_y` and `draw_param`, and stage J's drawers read them as drawing_parameter_84 and on. Stage A's drawers
/// read this one as a size or scale, and the second as a copy of it; stage B's model drawers call the three the
/// parameter words of the resident draw routines.
inline constexpr Cell<s32> drawing_word_84{0x1F800084};
inline constexpr Cell<s32> scratch_word_1F800084{0x1F800084};  // the word, by its address alone
/// Stage E's `sprite_scratch`: the sprite scale pair, the words 0x1F800084 and 0x1F800088.
inline constexpr Table<s32> sprite_scale_pair{0x1F800084};
inline constexpr Cell<s32> draw_scale_x{0x1F800084};          // stage Z's effect drawing
inline constexpr Cell<s32> drawing_parameter_84{0x1F800084};  // stage J's arc flight and `draw_params`
inline constexpr Cell<s32> screen_scale_word{0x1F800084};     // stage L's `screen_params`: the scale word
inline constexpr Cell<s32> scale_word{0x1F800084};            // stage M's point tests and spiral column
inline constexpr Cell<s32> first_scale_value{0x1F800084};     // stage H's effect drawers: the first scale value
inline constexpr Cell<s32> previous_mac0{0x1F800084};         // stage O's glow ribbon: the previous vertex's MAC0
/// Stage H's shaded line drawer: SXY1, the screen position of the midpoint (x in the low half, y in the high half).
inline constexpr Ptr<ScreenPoint> midpoint_on_screen{0x1F800084};

// ---- 0x1F800088 ----

inline constexpr Cell<s32> scratch_1F800088{0x1F800088};  // by its address alone
/// The probe's own reach, which the probe test adds to the object's reach +0x80; the tests only read it.
inline constexpr Cell<s32> probe_reach{0x1F800088};
// stage A's kind-88 scan and stage D's support test: the margin added to the object's radius
inline constexpr Cell<s32> radius_margin{0x1F800088};
/// The second drawing word.
inline constexpr Cell<s32> drawing_word_88{0x1F800088};
inline constexpr Cell<s32> draw_scale_y{0x1F800088};          // stage Z's effect drawing
inline constexpr Cell<s32> drawing_parameter_88{0x1F800088};  // stage J's arc flight and `draw_params`
/// Stage L's `screen_params`: the second scale word, which takes a copy of the scale word before each draw call.
inline constexpr Cell<s32> screen_second_scale_word{0x1F800088};
inline constexpr Cell<s32> second_scale_word{0x1F800088};   // stage M's point tests and spiral column
inline constexpr Cell<s32> second_scale_value{0x1F800088};  // stage H's effect drawers: the second scale value
inline constexpr Cell<s32> current_mac0{0x1F800088};        // stage O's glow ribbon: the current vertex's MAC0

// ---- 0x1F80008C ----

/// The word at 0x1F80008C, by its address alone; stage N's status display writes its two halves as gauge parameters.
inline constexpr Cell<u32> scratch_1F80008C{0x1F80008C};
/// Stage L's `screen_params`: the screen position, a screen point in the GTE's SXY form (s16 x, then s16 y).
inline constexpr Ptr<ScreenPoint> screen_position{0x1F80008C};
/// Stage O's wobbling mesh: the screen x and y of the mesh centre, which the projection leaves.
inline constexpr Ptr<ScreenPoint> mesh_centre{0x1F80008C};
/// Stage O's glow ribbon: the screen position of the previous vertex; until a first vertex projects, whatever the
/// caller left there.
inline constexpr Ptr<ScreenPoint> previous_screen_position{0x1F80008C};
inline constexpr Cell<u16> contact_distance{0x1F80008C};
inline constexpr Cell<u32> contact_range{0x1F80008C};  // stage Z's contact and grab code names it so
/// What resident_8002300C leaves for the candidate in hand, beside smallest_candidate_value.
inline constexpr Cell<s32> candidate_value{0x1F80008C};
/// Stage A's kind-88 scan: the contact angle that its worker leaves there (contact_angle is the word at 0x1F80009C),
/// beside selected_object_ptr and contact_linked_record_ptr.
inline constexpr Cell<s32> kind_88_contact_angle{0x1F80008C};

// ---- 0x1F800090 ----

/// Only the word at scratchpad 0x1F800090, where a stage gives it no name: stage E's and stage M's contact handlers
/// read it (nonzero: its low byte goes into 0x800BF848 in place of 1), stage E's draw set-ups and stage W write it.
inline constexpr Cell<u32> scratch_1F800090{0x1F800090};
/// The third drawing word: a level, fade or depth-cue factor, as stage A's drawers read it.
inline constexpr Cell<s32> drawing_word_90{0x1F800090};
// stage B's calm and swell drawing, stage G's model draws and its glow draw: the parameter word
inline constexpr Cell<s32> parameter_word{0x1F800090};
inline constexpr Cell<s32> draw_param{0x1F800090};            // stage Z's effect drawing
inline constexpr Cell<s32> drawing_parameter_90{0x1F800090};  // stage J's arc flight and `draw_params`
inline constexpr Cell<s32> distance_value{0x1F800090};        // stage K's particle field
inline constexpr Cell<s32> screen_extra_word{0x1F800090};     // stage L's `screen_params`: the extra word
inline constexpr Cell<s32> sprite_parameter{0x1F800090};      // stage H's effect drawers: a sprite parameter
inline constexpr Cell<s32> third_parameter_word{0x1F800090};  // stage M's point tests and spiral column
/// Stage O's glow ribbon: the screen position (SXY2) of the current vertex; like previous_screen_position, not set at
/// the start.
inline constexpr Ptr<ScreenPoint> current_screen_position{0x1F800090};

// ---- 0x1F80009C ----

/// Where only its address is known: stage B's depth-cued face drawers leave out the faces with flag 0x20 while its
/// byte is nonzero.
inline constexpr Cell<u8> scratch_1F80009C{0x1F80009C};
/// The contact's angle, 4096 units a turn: as a rule the direction from the other actor to the mover (stage D's word
/// for it: the direction); resident_8002300C leaves the opposite one. The model drawers use the same word for their
/// own work, under the names that follow.
inline constexpr Cell<s32> contact_angle{0x1F80009C};
/// Stage S's contact and side test: the direction angle used for the push, as resident_8002300C leaves it.
inline constexpr Cell<u16> push_direction_angle{0x1F80009C};
/// The model drawers of stages B and E: while it is nonzero, they leave out the faces whose flags mark them so. Stage
/// B's cell list draw driver sets it to 1 when progress byte 0x800BF917 is 2 or more, else to 0, and its face drawers
/// then leave out the faces with flag 0x20; stage E's dispatcher sets it in the same way from byte 0x800BF916 on every
/// call that draws a model, and its renderers then leave out the polygons whose flags carry 0x40.
inline constexpr Cell<u32> polygon_hide_word{0x1F80009C};
/// Stage L's stage map drawer sets it on every frame with cells to draw; while it is set, its two renderers leave out a
/// triangle unless its vertex 2 has a model x of 9451 or more, and a quad unless its vertex 0 or 1 has 9481 or more.
inline constexpr Cell<u32> map_clip_flag{0x1F80009C};
