// The record at 0x800E8008, main_actor +0x188 on, and the view cells that follow it at 0x1F8000DC on. view_origin and
// view_matrix are in transform.h.
#pragma once

#include "game/vector.h"
#include "runtime/blocks.h"

/// Bits of Record800E8008::arrived, the arrival bits of stages F, G and I.
struct ArrivalBits {
    enum : u8 { horizontally = 1, vertically = 2, fully = 3 };
};
/// The same values of Record800E8008::byte_66 where only its bits and numbers are known.
struct Byte66 {
    enum : u8 { bit_0 = 1, bit_1 = 2, bits_0_and_1 = 3 };
    enum : u8 { value_3 = 3 };  // where a routine only waits for it to equal 3
};
/// Values that the stages' routines store in Record800E8008::byte_64 (the main actor's byte +0x1EC), where only their
/// numbers are known.
struct Byte64 {
    enum : u8 { value_0 = 0, value_1 = 1, value_7 = 7, value_8 = 8 };
};

/// The bytes from main_actor +0x188 to +0x1FE, which resident routines take as a record of its own; its fields are
/// also found at main_actor + 0x188 + offset (byte_64 is the main actor's byte +0x1EC, where sequences also store 7 and
/// 8). No name holds for every stage: each stage that names the record names it for its own routines (below), so the
/// type is named by its address.
/// Stage K's camera scripts keep their state in its cells +0x02, +0x03, +0x52, +0x58, +0x68 and +0x6A while a
/// script runs; the follow controllers and cameras of the other stages use those words as named first. Each pair
/// below is one word with a name for each of its users.
struct Record800E8008 : Record {
    FIELD(u8, follow_state, 0x02)  // 0x800E800A  stage F's follow controller: its table index
    // stage G's camera; stage I's view point: the orbit controller's table index
    FIELD(u8, state, 0x02)     // stage G's camera
    FIELD(u8, cam_step, 0x02)  // 0x800E800A  stage K's camera scripts: their step, 0 before one starts
    // 0x800E800B
    FIELD(u8, mode_byte, 0x03)  // stage B's follow routines: the index into their mode table
    // stage G's camera: the yaw follow keeps its own states here while the controller follows; stage I's view point
    // (byte_03): cleared by the orbit controller's set-up and on its return to state 1
    FIELD(u8, sub_state, 0x03)    // stage G's camera
    FIELD(u8, cam_substep, 0x03)  // 0x800E800B  stage K's camera scripts: the sub-step within a step
    FIELD(u8, view_state, 0x03)   // stage Z's view-limit routine: the state byte that indexes its view state table
    FIELD(u8, byte_03, 0x03)      // by its offset alone
    // stage I's view point: the spot follower's: first call, then follow
    FIELD(u8, spot_state, 0x04)       // stage I's view point
    FIELD(s16, elevation, 0x0A)       // 0x800E8012  stages F, G and I keep the elevation angle where the target x lies
    FIELD(s16, half_0A, 0x0A)         // by its offset alone
    NESTED(Position, target, 0x08)    // 0x800E8010  x 0x800E8012, y 0x800E8016 (word 0x800E8014), z 0x800E801A
    NESTED(Position, position, 0x08)  // stage R's two-step trigger: handed to resident_8006E3F4 with the record
    NESTED(Position, first_vector, 0x08)  // stage Z's view routines: the record's first vector
    NESTED(Position, point_08, 0x08)      // by its offset alone
    FIELD(s16, half_12, 0x12)             // by its offset alone
    FIELD(s32, vertical_speed, 0x18)      // 0x800E8020  of the target, 16.16
    FIELD(s32, word_18, 0x18)             // by its offset alone
    // 0x800E802E  where its role is not known: the follow steps, controllers and view limits of stages B, H and Z set
    // it to 0 and to other constants, or compute it or ramp it
    FIELD(s16, half_26, 0x26)
    // 0x800E8030  where its role is not known: a height step takes it and +0x34 off the word at 0x1F800114
    FIELD(s32, word_28, 0x28)
    FIELD(s32, word_34, 0x34)  // 0x800E803C  stage B's height step takes it off the word at 0x1F800114 with +0x28
    // 0x800E8040  a point that sequences set and resident routines are given: x 0x800E8042, y 0x800E8046,
    // z 0x800E804A; the main actor's point +0x1C2, +0x1C6, +0x1CA, as most stages call it. Stage Z's
    // table-reached countdown and fixed-place event worker, stage H's shaking object and stage A's eight-step jitter
    // sequence and three-part object's state sequence give the three halves no role and write them as half_3A,
    // half_3E and half_42.
    NESTED(Position, point_38, 0x38)
    NESTED(Position, camera_target, 0x38)  // stage N's path follower: the point ahead of it on its path
    NESTED(Position, jitter_point, 0x38)   // stage F's sub-kind actor: the parent's point, moved by a random amount
    NESTED(Position, target_point, 0x38)   // stage H's tail steps: the target point they publish and read
    FIELD(s16, half_3A, 0x3A)              // 0x800E8042  point_38's x, by its offset alone
    FIELD(s16, cam_height, 0x3E)           // 0x800E8046  point_38's y, which stage K's orbit lowers
    // stage G's camera: what the close follow aims the height at
    FIELD(s16, reference_height, 0x3E)  // stage G's camera
    // stage F's follow controller: the base height of some handlers; stage I's view point: what the orbit controller's
    // height target rises from
    FIELD(u16, base_height, 0x3E)  // stages F and I
    FIELD(s16, half_3E, 0x3E)      // where its role is not known
    FIELD(s16, half_42, 0x42)      // 0x800E804A  point_38's z, by its offset alone
    FIELD(s16, half_4A, 0x4A)      // 0x800E8052  by its offset alone
    // 0x800E805A  stage F's follow controller: the yaw angle; stage G's camera: the camera stands along yaw + half a
    // turn from the actor
    FIELD(u16, yaw, 0x52)
    // stage I's view point: the view stands along it, or half a turn from it
    FIELD(u16, orbit_angle, 0x52)      // stage I's view point
    FIELD(u16, cam_orbit_angle, 0x52)  // 0x800E805A  stage K's orbit: 12 bits, of camera_point about the target
    FIELD(u16, half_52, 0x52)          // where its role is not known
    // 0x800E805E  where its role is not known: the follow steps and view limits of stages B and Z set it to 0 and to
    // other constants
    FIELD(s16, half_56, 0x56)
    // 0x800E8060  stage F's follow controller: added to the distance base; stage I's view point: the distance added to
    // view_point +0x1E
    FIELD(s32, distance_term, 0x58)
    FIELD(s32, distance_adjustment, 0x58)  // stage G's camera: added to camera_distance
    FIELD(s32, cam_orbit_distance, 0x58)   // 0x800E8060  stage K's orbit: of camera_point from the target
    // 0x800E806C  stages F and G: the mode, 1 selecting the alternate distance and elevation (stage F: the mode-1
    // distance and elevation)
    FIELD(u8, mode, 0x64)
    // where its role is not known (the main actor's byte +0x1EC): sequences store numbers in it, 0, 1, 7
    // and 8 among them; follow routines, controllers and view limits set and clear its bit 7
    FIELD(u8, byte_64, 0x64)
    FIELD(u8, radius_selector, 0x64)  // stage I's view point: 1: the orbit radius is the negated +0x6C
    // stage B's follow routines and stage E's scratch point routines: bit 7 is cleared on every run
    FIELD(u8, flag_byte, 0x64)
    FIELD(u8, cam_flags, 0x64)           // stage K's camera scripts: bit 0x80 is set when a script starts
    FIELD(u8, obstruction_result, 0x65)  // stage G's camera: ObstructionResult
    FIELD(u8, cleared_65, 0x65)          // cleared at set-up by stage F's follow controller and stage I's view point
    FIELD(u8, arrived, 0x66)             // 0x800E806E  stages F, G and I: the arrival bits, ArrivalBits
    FIELD(u8, byte_66, 0x66)             // where its role is not known; also set where a bound holds the view
    FIELD(u8, clamp_flags, 0x66)         // stage Z's view-limit states: bit 0 a z clamp, bit 1 the y bound applied
    // stage B's follow routines: bit 0 once a depth bound is applied, bit 1 once the height snaps onto its target;
    // stage E's scratch point routines: bit 0 once a bound moves the point's x or z, 3 once they place it;
    // stage I's follow steps: bit 1 once the followed value has arrived
    FIELD(u8, flags_66, 0x66)
    FIELD(u16, cleared_68, 0x68)     // cleared at set-up by stage F's follow controller and stage I's view point
    FIELD(u16, timer, 0x68)          // stage G's camera
    FIELD(u16, cam_timer, 0x68)      // 0x800E8070  stage K's camera scripts: frames left to wait
    FIELD(s16, cam_key_index, 0x6A)  // 0x800E8072  the next of the script's keys; -1: a key list has ended
    // stage G's camera: the yaw whose direction the obstruction probe found clear
    FIELD(u16, side_yaw, 0x6A)            // stage G's camera
    FIELD(u16, shake_phase, 0x6A)         // stage I's view point
    FIELD(s16, half_6C, 0x6C)             // 0x800E8074  the main actor's +0x1F4; routines store it with +0x6E and +0x70
    FIELD(s16, alternate_distance, 0x6C)  // stage G's camera
    FIELD(s16, alternative_radius, 0x6C)  // stage I's view point: the alternative orbit radius
    FIELD(s16, mode_1_distance, 0x6C)     // stage F's follow routines and follow controller
    FIELD(s16, half_6E, 0x6E)             // 0x800E8076  the main actor's +0x1F6
    FIELD(s16, alternate_elevation, 0x6E)  // stage G's camera
    FIELD(s16, mode_1_elevation, 0x6E)     // stage F's follow routines and follow controller
    FIELD(s16, half_70, 0x70)              // 0x800E8078  the main actor's +0x1F8
    FIELD(u8, follow_flags, 0x72)          // 0x800E807A
    FIELD(u8, byte_72, 0x72)               // where its role is not known
    // 0x800E807C  where its role is not known: stage B's follow step sets it to 0, 2 or 4 (2 with each ceiling that it
    // applies to the scratch y, 4 in the mode that steps the scratch y)
    FIELD(u8, byte_74, 0x74)
    // 0x800E807E, the main actor's byte +0x1FE, where its role is not known: routines set it for a stretch of their
    // sequence and clear it after (stage A's falling object from its landing to the end of its pause, stage Z's drop
    // from its impact step on)
    FIELD(u8, byte_76, 0x76)
    // stage A's small routines: the main actor's flag byte, which a pair of them sets and clears
    FIELD(u8, flag_byte_1FE, 0x76)
    FIELD(u8, shake_flag, 0x76)  // stage E's shake workers: the flag byte, 1 while a shake runs, 0 after it
    FIELD(u8, signal, 0x76)      // stage D's linked-part motion: the signal byte, 1 as sub-records move, 3 once stopped
    FIELD(u8, holds_height_step, 0x76)  // stage B's height step: nonzero holds it off
    FIELD(s16, cam_orbit_speed, 0x78)   // 0x800E8080  stage K's orbit: what angle and distance fall by a frame
    FIELD(u16, half_7A, 0x7A)           // 0x800E8082  cleared with cam_orbit_speed when an orbit is set up
    FIELD(u16, half_7C, 0x7C)           // 0x800E8084  the same
    FIELD(s16, half_8C, 0x8C)           // 0x800E8094  stage B's follow step ramps it by 3 to at most 128
};

/// The record at main_actor +0x188, by its address, where a routine reaches it by its address or as that offset of
/// main_actor and its stage gives it no name there; the routines whose stage names it use the names below.
inline constexpr Ptr<Record800E8008> record_800E8008{0x800E8008};
// The record as some stages name it. Stage Z's routines call it the view_record, the name that stages B, E, I, O, T, U
// and V give to 0x1F8000D0 (transform.h), so stage Z's name takes its stage in front.
// Stage B's follow routines, stage F's follow point and stage set-up. Stage M's follow controller gives the name
// `follow_record` to another cell, the scratchpad point at 0x1F8000D0 that stage M calls view_position (transform.h).
inline constexpr Ptr<Record800E8008> follow_record{0x800E8008};
inline constexpr Ptr<Record800E8008> camera_record{0x800E8008};        // stage G's camera; stage K's camera and entry
inline constexpr Ptr<Record800E8008> main_actor_sequence{0x800E8008};  // stage G's five-variant object
inline constexpr Ptr<Record800E8008> stage_z_view_record{0x800E8008};  // stage Z's view-limit routine and placement
// Stage B's follow routines: the `follow_record` that they take in a0.
using StageBFollowRecord = Record800E8008;
// Stage K's camera mode dispatch, camera scripts and overlay entry: the `camera_record` that they take in a0.
using CameraRecord = Record800E8008;

/// (): stage G's defaults: 1280 for the alternate distance at +0x6C and 160 for the alternate elevation at +0x6E.
inline constexpr Routine set_alternate_defaults{0x801167A8};

// Stage I's motion helpers: the followed 16.16 value, the word at view_origin +0x04, and its integer half.
inline constexpr Cell<s32> followed_value{0x1F8000D4};
inline constexpr Cell<s16> followed_integer_half{0x1F8000D6};
inline constexpr Cell<s16> view_height{0x1F8000D6};  // stage B's rolling and falling actor: the view height
// x 0x1F8000DE, y 0x1F8000E2 (word 0x1F8000E0), z 0x1F8000E6; by its address where it has no name.
inline constexpr Ptr<Position> scratch_1F8000DC{0x1F8000DC};
inline constexpr Ptr<Position> point_q{0x1F8000DC};            // stage D: the scratchpad point Q
inline constexpr Ptr<Position> view_second_point{0x1F8000DC};  // stages H and I's view_point: its second point
inline constexpr Ptr<Position> view_ref{0x1F8000DC};           // stage I's carrier: view_ref_x, view_ref_y, view_ref_z
inline constexpr Ptr<Position> move_reference{0x1F8000DC};     // stage B's variant actor: the reference of its move
// Stage B's follow routines: the integer half of scratch_position_record +0x10, the y of scratch_1F8000DC.
inline constexpr Cell<s16> height_limit{0x1F8000E2};
inline constexpr Cell<s16> follow_goal_height{0x1F8000E2};       // stage H's follow_point: its goal height
inline constexpr Cell<u16> reference_height{0x1F8000E2};         // stage E's attached object: the reference height
inline constexpr Ptr<ShortVector> direction_vector{0x1F8000E8};  // y 0x1F8000EA, z 0x1F8000EC
// Negative. Stage G's camera: the base follow distance. Stage B's follow step names it scratch_position_record +0x1E,
// stage M's follow controller the distance half of what it calls the follow record, the record at 0x1F8000D0.
inline constexpr Cell<s16> camera_distance{0x1F8000EE};
inline constexpr Cell<s16> base_orbit_distance{0x1F8000EE};      // stage I's view point controllers and placement
inline constexpr Cell<s16> scratch_1F8000EE{0x1F8000EE};         // where only its address is known
inline constexpr Cell<s16> negated_follow_distance{0x1F8000EE};  // stage L's follow routine: its distance, negated
inline constexpr Cell<s16> scratch_half_1E{0x1F8000EE};          // stage B's follow step
inline constexpr Cell<s16> follow_distance_half{0x1F8000EE};     // stage M's follow controller
inline constexpr Cell<s16> distance_base{0x1F8000EE};            // stage F's follow point
inline constexpr Cell<s16> follow_point_range{0x1F8000EE};       // stage H's follow point routine and controller
inline constexpr Cell<s16> mode_0_amplitude_part{0x1F8000EE};  // stage I's motion helpers: the amplitude part of mode 0
inline constexpr Cell<s16> distance_word{0x1F8000EE};  // stage J's follow sequencer: the scratchpad distance word
/// The pitch angle of the view, 4096 per turn: the name of stages F, I, L and V; the others name it as beside,
/// or by its address where they give it no role.
inline constexpr Cell<s16> view_pitch{0x1F8000F0};
inline constexpr Cell<s16> camera_pitch{0x1F8000F0};  // stage K
// the view wedges and backdrop of stages A and B
inline constexpr Cell<s16> second_view_angle{0x1F8000F0};
inline constexpr Cell<s16> sector_second_angle{0x1F8000F0};  // stage M's sector cell list: its second angle
// the view wedges of stages E, G and N, and stage E's other readers of its view record: the attached object and
// the drift
inline constexpr Cell<s16> tilt_angle{0x1F8000F0};
inline constexpr Cell<s16> view_tilt{0x1F8000F0};         // stage J's view wedge
inline constexpr Cell<s16> view_angle_x{0x1F8000F0};      // stage J's placements
inline constexpr Cell<s16> scratch_1F8000F0{0x1F8000F0};  // where its role is not known
inline constexpr Cell<s16> angle_a{0x1F8000F0};           // stage Z's cell list: angle A
inline constexpr Cell<s16> sector_angle_p{0x1F8000F0};    // stage R's sector cell query: the angle p
inline constexpr Cell<s16> view_heading{0x1F8000F2};
inline constexpr Cell<s16> heading_angle{0x1F8000F2};            // stage N's view triangle: the heading angle
inline constexpr Cell<s16> camera_heading{0x1F8000F2};           // stage K's view sector
inline constexpr Cell<s16> view_angle_y{0x1F8000F2};             // stage J's placements
inline constexpr Cell<s16> angle_y{0x1F8000F2};                  // stage Z's cell list: angle Y
inline constexpr Cell<s16> view_yaw{0x1F8000F2};                 // stage F
inline constexpr Cell<s16> scratchpad_angle{0x1F8000F2};         // stage F's textured column, stage E's kind-18 actor
inline constexpr Cell<s16> scratch_1F8000F2{0x1F8000F2};         // where only its address is known
inline constexpr Cell<s16> angle_base{0x1F8000F2};               // stage I's view point controllers
inline constexpr Cell<s16> direction_angle{0x1F8000F2};          // stage M's sector cell list
inline constexpr Cell<s16> sector_angle_h{0x1F8000F2};           // stage R's sector cell query: the angle h
inline constexpr Cell<s16> subtracted_heading{0x1F8000F2};       // stage E's level controller: the heading
inline constexpr Cell<s16> input_relative_angle{0x1F8000F2};     // stage I's steered movement: input directions
inline constexpr Cell<s16> facing_angle_source{0x1F8000F2};      // stage H's wobbling object
inline constexpr Cell<s16> stage_d_scratch_heading{0x1F8000F2};  // stage D's leaping child: its scratch heading
inline constexpr Cell<s16> scratch_1F8000F4{0x1F8000F4};         // where only its address is known
inline constexpr Cell<s16> scratch_1F800108{0x1F800108};         // where only its address is known
// Stage B's height step names it scratch_position_record +0x44, stage O's view director the view record's word +0x44,
// which every follow run reduces; by its address where it has no name.
inline constexpr Cell<s32> scratch_1F800114{0x1F800114};
inline constexpr Cell<s32> scratch_position_word_44{0x1F800114};
inline constexpr Cell<s32> view_record_word_44{0x1F800114};
/// The s16 at 0x801003F8, in guest data above the resident program's (stage B's routines call it resident data, stage
/// Z's kind dispatcher overlay data), which stages multiply by 4, 5 or 7 into +0x6C, or place the records that they set
/// up at in z.
inline constexpr Cell<s16> half_801003F8{0x801003F8};
inline constexpr Cell<s16> set_up_record_z{0x801003F8};  // stage Z's kind dispatcher

// The view wedge in which the cells are listed: its reach and its half angle, which each stage's wedge set-up stores
// and reads back. The first names are stage A's; stages H and L name the half angle so too. The other
// stages name them as beside, and each stage hands its own name to the shared wedge steps.
inline constexpr Cell<s32> wedge_depth{0x800A3F90};
inline constexpr Cell<s32> wedge_range_word{0x800A3F90};    // stage B
inline constexpr Cell<s32> view_far_distance{0x800A3F90};   // stages E and F
inline constexpr Cell<s32> view_cone_range{0x800A3F90};     // stage G
inline constexpr Cell<s32> view_range{0x800A3F90};          // stages I and V
inline constexpr Cell<s32> view_wedge_length{0x800A3F90};   // stage J
inline constexpr Cell<s32> view_sector_radius{0x800A3F90};  // stage K
inline constexpr Cell<s32> view_distance{0x800A3F90};       // stage N
inline constexpr Cell<s32> wedge_reach{0x800A3F90};         // stage L
inline constexpr Cell<s32> triangle_length{0x800A3F90};     // stage M's sector cell list
inline constexpr Cell<s32> triangle_reach{0x800A3F90};      // stage Z: the reach of the triangle in view
inline constexpr Cell<s32> sector_distance{0x800A3F90};     // stage R's sector cell query: its distance R
inline constexpr Cell<s32> wedge_radius{0x800A3F90};        // stage H
inline constexpr Cell<s32> wedge_half_angle{0x800A3F94};
inline constexpr Cell<s32> wedge_half_angle_word{0x800A3F94};   // stage B
inline constexpr Cell<s32> view_half_angle{0x800A3F94};         // stages E, F, I, N and V
inline constexpr Cell<s32> view_cone_half_angle{0x800A3F94};    // stage G
inline constexpr Cell<s32> view_wedge_half_angle{0x800A3F94};   // stage J
inline constexpr Cell<s32> view_sector_half_angle{0x800A3F94};  // stage K
inline constexpr Cell<s32> sector_half_angle{0x800A3F94};       // stage R's sector cell query: its half-angle A
inline constexpr Cell<s32> triangle_half_angle{0x800A3F94};     // stage M's sector cell list and stage Z
/// The upper half of both addresses, which the wedge set-ups keep in a register.
inline constexpr Address page_800A0000 = 0x800A0000;
