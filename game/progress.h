// The progress flags: first the cells below area_number, then area_number and the progress bytes after it.
#pragma once

#include "game/actor.h"
#include "game/pages.h"

/// The first of the progress flags as most stages count them; stage A's card load and stage F's later actor kinds count
/// them from 0x800BF800 and call this address only the base. Routines keep it, or area_number.address, in a register as
/// the base of the cells below.
inline constexpr Address progress_flags = 0x800BF808;

// ---- below area_number ----

/// The cursor of the menus; the pause request and their preparations clear it.
inline constexpr Cell<u8> menu_cursor{0x800BF808};
inline constexpr Cell<u8> menu_choice_byte{0x800BF808};  // stage Z: the highlighted item of its menus
inline constexpr Cell<u8> prompt_cursor{0x800BF808};     // stage N; stage Z's timed challenge: the prompt's cursor
inline constexpr Cell<u8> prompt_selection{0x800BF808};  // stage I's timed sequence: the prompt's selection byte
/// The byte where a stage gives it no role, and in the helpers that several stages share: most readers do nothing, or
/// only part of their work, while it is nonzero; stage A's two-variant object clears it as its phase 2 ends, and stage
/// D's point-list actor reads it as one of its two gate bytes.
inline constexpr Cell<u8> progress_800BF809{0x800BF809};
/// The hold flag: while nonzero its readers make no progress. Stage J's trail, falling object and actor draw routine
/// call it so, and so do stage M's actor state-machine driver and its state routines; stage M's ground runner holds
/// its running objects still while it is set.
inline constexpr Cell<u8> hold_flag_byte{0x800BF809};
inline constexpr Cell<u8> cooldown_flag{0x800BF809};  // stage E's pose switch: 1 while its cooldown runs, 0 after it
/// Stage A's three-part object: 1 while its sub-sequence runs.
inline constexpr Cell<u8> sub_sequence_flag{0x800BF809};
/// 1: an object that event code 2 reaches may take the value in progress_800BF80B; many routines wait while it is
/// nonzero.
inline constexpr Cell<u8> progress_800BF80A{0x800BF80A};
/// The value that such an object takes (an id, a number, a key or a code, as the stages call it), and hands to
/// resident_8006FB0C: some spawners write it with progress_800BF80A, and its readers compare it with their own values
/// or pass it on.
inline constexpr Cell<u8> progress_800BF80B{0x800BF80B};
inline constexpr Cell<u8> offered_value{0x800BF80B};     // stage F's value-accepting actor
inline constexpr Cell<u8> stage_g_key_byte{0x800BF80B};  // stage G's five-variant and two-variant objects
/// Nonzero: the event phase, the list contact scan, several contact routines, the move chooser and the frame-end
/// service do nothing, no boundary request is written, objects make no claim or transition, and the stage step makes no
/// state-6 request; at 3 the after-run checks take their halfword branch. The overlay entry routines write 3 or 0.
/// Read signed.
inline constexpr Cell<s8> progress_800BF80D{0x800BF80D};
inline constexpr Cell<s8> run_request{0x800BF80D};    // stage N's frame driver and path actor: 1 aborts the run
inline constexpr Cell<s8> one_shot_test{0x800BF80D};  // stage N's path follower: 1 once its one-shot test decided
/// Cleared and then set to 1 by set-ups, hand-overs, actor sets and sequences; many sequences wait until it is nonzero
/// before they go on. Most of its users use only its address.
inline constexpr Cell<u8> progress_800BF80E{0x800BF80E};
inline constexpr Cell<u8> finish_flag{0x800BF80E};  // stage N: 1 when the path end is reached
/// 0 while an action of the actor set runs, 1 once it has run its course.
inline constexpr Cell<u8> action_done{0x800BF80E};  // stage F's actor set, as it names it
/// Stage I: the completion flag of the actor's timed and turning sequences.
inline constexpr Cell<u8> completion_flag_80E{0x800BF80E};
inline constexpr Cell<u8> transfer_go{0x800BF80E};   // stage S's transfer actors
inline constexpr Cell<u8> carry_signal{0x800BF80E};  // stage Z's post object: the carry signal
/// While it is nonzero the stage step returns at once and the after-run checks end. The overlay entry routines and
/// many closing steps, triggers and choices write it, mostly 2 with the boundary request; many sequences and phases
/// hold while it is nonzero.
inline constexpr Cell<u8> progress_800BF80F{0x800BF80F};    // where a routine gives it no role of its own
inline constexpr Cell<u8> end_signal_800BF80F{0x800BF80F};  // stage N, one of its end signals
inline constexpr Cell<u8> transfer_handshake{0x800BF80F};   // stage S's transfer actors and stage R's zone actor
inline constexpr Cell<u8> camera_wait_byte{0x800BF80F};     // stage K's camera scripts, which wait for it to clear
inline constexpr Cell<u8> wait_flag{0x800BF80F};            // stage G's stage event object
inline constexpr Cell<u8> busy_byte{0x800BF80F};            // stage F's area director
inline constexpr Cell<u8> sequence_byte{0x800BF80F};        // stage F's follower actor at its post

// The way in: the start point that the spawn lists copy from their entry. While byte_16B is 8, its y is the limit
// level of the height limit.
inline constexpr Cell<s16> start_point_x{0x800BF810};
inline constexpr Cell<s16> progress_800BF810{0x800BF810};  // where only its address is known
inline constexpr Cell<s16> start_point_y{0x800BF812};
// Stage Z's limits and trigger step read level_l as the y limit base, its area limits as the level.
inline constexpr Cell<s16> level_l{0x800BF812};  // the level L of stage K's floor clamp and of stage A's height limits
inline constexpr Cell<s16> fixed_ground_level{0x800BF812};     // stage F's ground point follower, while byte_16B is 8
inline constexpr Cell<s16> height_limit_800BF812{0x800BF812};  // stage E's height clamp and main actor bounds
inline constexpr Cell<s16> floor_value{0x800BF812};            // stage B's contact pass limits
inline constexpr Cell<s16> floor_level{0x800BF812};            // stage D's floor clamp
inline constexpr Cell<s16> y_limit_q{0x800BF812};              // stage D's frame-end check: the limit q for the y
inline constexpr Cell<s16> progress_800BF812{0x800BF812};      // where only its address is known
inline constexpr Cell<s16> start_point_z{0x800BF814};
inline constexpr Cell<s16> progress_800BF814{0x800BF814};  // where only its address is known
/// A flag that the set-ups which place the main actor set and clear. While it is set, height limits and floor clamps
/// apply and some set-ups take their path by byte 0x800BF817; other readers choose a grid, a point or a kind by it.
inline constexpr Cell<u8> progress_800BF816{0x800BF816};
inline constexpr Cell<u8> entry_flag{0x800BF816};           // stage A: byte 0x800BF816
inline constexpr Cell<u8> kind_selection_flag{0x800BF816};  // stage A's kind-table objects
inline constexpr Cell<u8> start_flag{0x800BF816};           // stage D
inline constexpr Cell<u8> progress_gate{0x800BF816};        // stage F's area director, emitters and sub-kind actor
inline constexpr Cell<u8> event_active{0x800BF816};         // stage F's triggers: nonzero while a progress event runs
/// The byte that picks the second grid.
inline constexpr Cell<u8> grid_selector{0x800BF816};  // stage F's stage grid
/// The entry byte, by which set-ups place the main actor and limits pick their bounds.
inline constexpr Cell<u8> entry_byte{0x800BF817};     // stages A and Z
inline constexpr Cell<u8> selected_kind{0x800BF817};  // stage A's kind-table objects
inline constexpr Cell<u8> entry_mode{0x800BF817};     // stage D
// stage D's area trigger, floor clamp and frame-end check: the mode byte
inline constexpr Cell<u8> progress_mode{0x800BF817};
/// Stage B's progress set-ups and follow step; stage F's area director, sound emitters and sub-kind actor.
inline constexpr Cell<u8> step_number{0x800BF817};
inline constexpr Cell<u8> variant_number{0x800BF817};     // stage E's main actor set-ups and bounds
inline constexpr Cell<u8> list_index{0x800BF817};         // stage F's start points: the list of start points
inline constexpr Cell<u8> trigger_number{0x800BF817};     // stage F's trigger group: the number of the trigger
inline constexpr Cell<u8> event_number{0x800BF817};       // stage F: the number of the progress event
inline constexpr Cell<u8> progress_800BF817{0x800BF817};  // a number that set-ups, limits and triggers choose by
/// The handshake byte: an object that claims the main actor writes 1 for the first half and 3 for the second, and
/// waits for 2 and 4, which other code writes.
inline constexpr Cell<u8> handshake_byte{0x800BF818};
inline constexpr Cell<u8> sequence_phase{0x800BF818};     // stage F's trigger sequences and area director
inline constexpr Cell<u8> progress_800BF818{0x800BF818};  // a value that some write and others wait for
inline constexpr Cell<u8> command_byte{0x800BF818};       // stage D's progress-byte states: the byte they wait on
/// The low byte of the value that the publish-and-wait gate publishes; the halfword goes to published_scratch_half.
inline constexpr Cell<u8> published_byte{0x800BF818};  // stage F's publish wait gate
/// The event phase byte: the segment swing machine tests it for 2, 3, 7, 8, 9 and 10, and writes 0 on phases 7 and 9
/// and in its two closing bodies.
inline constexpr Cell<u8> event_phase{0x800BF818};  // stage G's segmented objects and stage event object
/// Its high nibble is a record's side flag: stage A's set-up by the progress byte stores it there, and its timed
/// hand-over takes it back.
inline constexpr Cell<u8> side_flag_byte{0x800BF81F};
inline constexpr Cell<u8> published_sequence_parameter{0x800BF81F};  // stage A's kind-table objects
inline constexpr Cell<u8> progress_800BF81F{0x800BF81F};
/// Written with the start point by the spawn tests that copy it from a list entry: 1 for the start points of particular
/// lists (stage A: selector 6 or 8; B: list 3; E: 6; F's spawn lists: 10), else 0. Stage F's steering step with
/// turnaround reads it with progress_800BF816.
inline constexpr Cell<u8> progress_800BF84D{0x800BF84D};

inline constexpr Cell<u8> progress_800BF819{0x800BF819};  // 8 on every resume path; stage B's contact writes 4
/// Nonzero lets the stage step make its state-6 request; contacts clear it as they take a request, and only bit 1
/// outlasts the frame. The stage step knows that role; the stages use only its address.
inline constexpr Cell<u8> state_6_request_allowed{0x800BF81E};  // the stage step
inline constexpr Cell<u8> progress_800BF81E{0x800BF81E};
/// Some actors write a setting there (1 or 2) and clear it again; others test it.
inline constexpr Cell<u8> progress_800BF821{0x800BF821};
/// Bit 0: scripted sequences and finishing steps wait until it is clear.
inline constexpr Cell<u8> progress_800BF822{0x800BF822};
/// Bit 7: stage D's actor spawner allocates only while it is clear, and sets it once it has.
inline constexpr Cell<u8> progress_800BF823{0x800BF823};
/// Halves that stage D's sequenced objects write (0, 180 and 250); the second is the level of its nine-step object.
inline constexpr Cell<u16> progress_800BF826{0x800BF826};
inline constexpr Cell<s16> nine_step_level{0x800BF82A};
inline constexpr Cell<u16> progress_800BF82E{0x800BF82E};
/// Waits end once all its bits are set; routines that read only its low byte wait for 255. Stage D's sequenced objects
/// number their state table by that byte.
inline constexpr Cell<u16> progress_800BF830{0x800BF830};

/// The boundary request byte (stage A): nonzero blocks new requests; written with its code. Stage sub-mode
/// 80106B98 chooses the outcome of its progress branch by it.
inline constexpr Cell<u8> boundary_request{0x800BF839};
/// Stage Z's follower list: with progress_800BF80D, one of its two release signals (either nonzero releases).
inline constexpr Cell<u8> progress_800BF839{0x800BF839};
inline constexpr Cell<u8> area_change_request_byte{0x800BF839};  // stage E's attached strip object
inline constexpr Cell<u8> end_signal_800BF839{0x800BF839};       // stage N, one of its end signals
inline constexpr Cell<u8> exit_request{0x800BF839};              // stage N's frame driver: the exit request
/// The boundary request code, written with the request: the destination of the area change, the area in bits 8-12 and
/// progress_800BF871 in bits 0-5.
inline constexpr Cell<u16> boundary_request_code{0x800BF83A};
inline constexpr Cell<u16> progress_800BF83A{0x800BF83A};         // the stages that name none
inline constexpr Cell<u16> end_signal_800BF83A{0x800BF83A};       // stage N, with end_signal_800BF839
inline constexpr Cell<u16> area_change_request_half{0x800BF83A};  // stage E's attached strip object
inline constexpr Cell<u16> transition_number{0x800BF83A};         // stage A's kind-table objects
/// A byte that contacts and attachment steps write with a code of their own, mostly with a request in the scratchpad
/// (0x42 or 0x43 from side tests, 72 once an attachment has lasted 151 frames); some readers clear it.
inline constexpr Cell<u8> progress_800BF840{0x800BF840};
inline constexpr Cell<u8> side_prompt_byte{0x800BF840};  // stage A's circular obstacle: the byte of its side prompt
inline constexpr Cell<u8> side_mark{0x800BF840};         // stage D's side tests
inline constexpr Cell<u8> post_code{0x800BF840};         // stage G's contact workers
inline constexpr Cell<u8> claim_code{0x800BF840};        // stage G's target claims
/// The byte that posts a request: bit 0x40 says it is posted, the low four bits give the index. The actor consumes it
/// on nearly every run.
inline constexpr Cell<u8> link_request{0x800BF840};        // stage F's link request
inline constexpr Cell<u8> facing_target_mark{0x800BF840};  // stage I's facing contacts
/// Written 1 with object_gate_byte = 2 as a contact test answers, and by the first step of many sequences, which clear
/// it as they end; while it is nonzero some countdowns, pushes, sways and per-frame steps hold.
inline constexpr Cell<u8> progress_800BF841{0x800BF841};
inline constexpr Cell<u8> step_gate{0x800BF843};  // stage D's spawn modes: 1 lets the gated steps go on
/// A record that one object keeps there and others find again: the answer of resident_8006FB0C, or a record that the
/// object made.
inline constexpr Cell<Ptr<Actor>> progress_800BF844{0x800BF844};
inline constexpr Cell<Ptr<Actor>> handled_object_ptr{0x800BF844};  // stage G's handled object's makers and movers
// stage B's partner arc and placed actor 3's attach step, stage G's partner records
inline constexpr Cell<Ptr<Actor>> partner_ptr{0x800BF844};
inline constexpr Cell<Ptr<Actor>> lookup_record_ptr{0x800BF844};  // stage E's lookup object
inline constexpr Cell<Ptr<Actor>> linked_record_ptr{0x800BF844};  // stage G: a record one object keeps for others;
                                                                  // stage F's gated actor: its linked record
/// Written on a contact: the low byte of the scratchpad word 0x1F800090, or 1; then possibly 4.
inline constexpr Cell<u8> progress_800BF848{0x800BF848};   // stage E's vertical contact: the last contact's value
inline constexpr Cell<u8> flag_byte_800BF848{0x800BF848};  // stage M's kind-85 entry: its flag byte
inline constexpr Cell<u8> progress_800BF849{0x800BF849};   // stage B's departure ride waits while it is nonzero
/// Nonzero: the stage step returns at once.
inline constexpr Cell<u8> stage_step_held{0x800BF84C};
inline constexpr Cell<u8> progress_800BF84C{0x800BF84C};  // where only its address is known: its writers set 1

// Words through which the actors of one area signal each other. Each area has its own uses for them.
/// A word that an area's actors write and test: flags, a phase, a mode or a request, by area.
inline constexpr Cell<s32> progress_800BF850{0x800BF850};
inline constexpr Cell<s32> zone_active{0x800BF850};   // stage A's reach zone: nonzero makes the zone active
inline constexpr Cell<s32> step_counter{0x800BF850};  // stage B: the stage-wide step counter, one more a record
/// A bit for each slot whose object has been made
inline constexpr Cell<s32> slot_done_word{0x800BF850};    // stage E's slot marker
inline constexpr Cell<s32> transfer_pending{0x800BF850};  // stage S: its transfer actors; stage R: the phase word
inline constexpr Cell<s32> boundary_mode{0x800BF850};     // stage L's mode word: 128 enables the boundary clamp
inline constexpr Cell<s32> sequence_word{0x800BF850};     // stage L's follow point sequence: the sequence word
inline constexpr Cell<s32> post_flags{0x800BF850};        // stage Z's post objects: a bit per post, bits 4 and 31
inline constexpr Cell<s32> start_marker{
    0x800BF850};  // stage A's kind-2 workers: 1 after a start, cleared by the follow path
/// A word that an area's actors write and test: a flag, a count or a number, by area.
inline constexpr Cell<s32> progress_800BF854{0x800BF854};
inline constexpr Cell<s32> transfer_target_id{0x800BF854};  // stage S: the transfer actor to receive the main actor
inline constexpr Cell<u32> item_high_flag{0x800BF854};      // stage I: 1 whenever item_count_high rises
inline constexpr Cell<s32> frame_count{0x800BF854};         // stage K's section controller
inline constexpr Cell<s32> check_enable{0x800BF854};        // stage B's order check: the check enable
/// A word that an area's actors write and test: a flag or a count, by area.
inline constexpr Cell<s32> progress_800BF858{0x800BF858};
inline constexpr Cell<u32> challenge_countdown{0x800BF858};  // stage Z's scripted event object
/// The two words that make the value: while the low word is nonzero the high word counts hundreds; while it is 0 the
/// high word is the value by itself.
inline constexpr Cell<s32> countdown_word{0x800BF858};      // stage I's carrier, its timed sequence and variant object
inline constexpr Cell<s32> timer_word{0x800BF858};          // stage I's timer display
inline constexpr Cell<s32> drifting_item_flag{0x800BF858};  // stage B's drifting items
inline constexpr Cell<s32> score_word{0x800BF858};          // stage K's tally: base minus the count word
inline constexpr Cell<s32> display_count{0x800BF858};       // stage Z's counter digits: the count, 30 a second
inline constexpr Cell<u32> progress_800BF85C{0x800BF85C};   // where only its address is known
/// The count word: the tally adds to it and grades by it; while it is nonzero the number label shows it plus 100 times
/// the word 0x800BF858 and draws its last two characters in their own palette.
inline constexpr Cell<u32> count_word{0x800BF85C};  // stage K's tally
/// The phases' runs and arcs take this many frames fewer, and the closing phase adds 1 as its wait ends.
inline constexpr Cell<s32> frame_shortening{0x800BF85C};      // stage Z's multi-phase object
inline constexpr Cell<u32> event_word{0x800BF85C};            // stage I's carrier and its timed sequence
inline constexpr Cell<u32> marks_without_0x8000{0x800BF85C};  // stage Z's counter digits: a number of marks
/// Stage A's multi-part object: the hand-over word, through which other code hands over its parent record.
inline constexpr Cell<Ptr<Actor>> hand_over_word{0x800BF860};
/// Stage F's carrier announcement: the announced actor, whose address the tilting actor writes, that the route actor
/// rides and the tethered drop ties its tether to.
inline constexpr Cell<Ptr<Actor>> carrier_announcement{0x800BF860};
inline constexpr Cell<Ptr<Actor>> parent_to_take{0x800BF860};  // stage F's sub-kind actor
inline constexpr Cell<Ptr<Actor>> partner_word{0x800BF860};    // stage F's follower and sequence steps: the partner
inline constexpr Cell<Ptr<Actor>> offered_record{0x800BF860};  // stage D's strip actor: the record offered to it
inline constexpr Cell<Ptr<Actor>> spawned_object_ptr_a{0x800BF860};  // stage Q: its event object's first spawn
inline constexpr Cell<Ptr<Actor>> parked_record{0x800BF860};         // stage D's scripted actor: its script's record
/// The word by itself, where its users give it no role of their own: stages B, D and F's actors write their record's
/// address into it, stage B's approach-and-climb step exchanges it with the sequence actor's attached record and
/// placed actor 3's end step writes bytes +0x04 and +0x05 of the record that it holds, and stage H's warp copies it.
inline constexpr Cell<Ptr<Actor>> progress_800BF860{0x800BF860};
/// A word that its users test and write, or keep a record in.
inline constexpr Cell<s32> progress_800BF864{0x800BF864};
inline constexpr Cell<Ptr<Actor>> spawned_object_ptr_b{0x800BF864};  // stage Q: what its event steps spawn, in turn
/// Stage F's rope actor publishes its record in the same word, for the actor that walks on it; the arch height
/// reports there: the record whose halfwords +0x60 to +0x64 report a height over a band of z. The rope calls
/// the word rope_actor_ptr, the arch height the word that holds the shared arch record, and the multi-state actor
/// only the u32 at 0x800BF864, the address of the shared position block.
inline constexpr Cell<Ptr<Actor>> rope_actor_ptr{0x800BF864};          // stage F's rope
inline constexpr Cell<Ptr<Actor>> shared_arch_record_ptr{0x800BF864};  // stage F's arch height
/// The head of the follower list: the member that joined last.
inline constexpr Cell<Ptr<Actor>> follower_list_head{0x800BF864};  // stage Z's followers and post objects
/// Stage D: the record of the kind-47 actor that kind routine 95 spawns, which its anchor line and the progress script
/// read.
inline constexpr Cell<Ptr<Actor>> spawned_actor_ptr{0x800BF868};
/// The word by itself, where its user gives it no role of its own: stage H's warp copies it in area 13.
inline constexpr Cell<Ptr<Actor>> progress_800BF868{0x800BF868};
inline constexpr Cell<Ptr<Actor>> kept_record{0x800BF868};  // stage Z: the record kept in the word
/// Stage Z's second object driver: read by its swing at a strong kick, which then calls resident_8004CBD8 and writes 1.
inline constexpr Cell<s32> progress_800BF86C{0x800BF86C};

// ---- from area_number on ----

inline constexpr Cell<u8> area_number{0x800BF870};
inline constexpr Cell<u16> progress_800BF870{0x800BF870};  // the halfword, where its role is not known
/// The progress byte after area_number, by which set-ups, spawn lists and zone workers choose, and which arrivals and
/// start phases rewrite as they end.
inline constexpr Cell<u8> progress_800BF871{0x800BF871};
/// Stage K's name: the part of the area that it runs, by which its scans, drawers and objects choose their work.
inline constexpr Cell<u8> area_section{0x800BF871};
inline constexpr Cell<u8> area_entry{0x800BF871};  // stage K's actor set-up and camera dispatch
/// Nonzero: other spawns, no ground probe, and the colours of six (stages A and E) or five (stage F) areas of video
/// memory greyed in place, whose colour-row cycling is then not stepped.
inline constexpr Cell<u8> progress_800BF873{0x800BF873};
inline constexpr Cell<u8> grey_mode_flag{0x800BF873};      // stage F's mesh drawing
inline constexpr Cell<u32> threshold_counter{0x800BF874};  // stage I's activation object
/// What the main actor's half_16E is waited up to: its readers go on once the two are equal.
inline constexpr Cell<u8> progress_800BF87D{0x800BF87D};
inline constexpr Cell<u8> progress_800BF87F{0x800BF87F};  // stage E's behaviour set A hands it to resident_80026100
/// Set to 1 together with the copy of the main actor's half_16E to half_16E_copy; some waits test bits 0x3000 of its
/// whole word.
inline constexpr Cell<u8> progress_800BF880{0x800BF880};
/// Its readers test the bits 0x01, 0x02 and 0x04: 0x04 picks sub-states, sequences and state tables after bit 0x200 of
/// progress_800BF89E, and a gate test answers 0 while it is set.
inline constexpr Cell<u8> progress_800BF881{0x800BF881};
inline constexpr Cell<u8> listed_id_count{0x800BF883};
inline constexpr Table<u8> listed_ids{0x800BF884};    // compared without bit 7
inline constexpr Cell<u8> stage_h_level{0x800BF88C};  // stage H's state actor takes its level from it, 0 from 9 on
/// Cleared with the main actor's number_6F, or with progress_800BF89E.
inline constexpr Cell<u8> progress_800BF88F{0x800BF88F};
inline constexpr Cell<u8> progress_800BF89C{0x800BF89C};
/// Values of progress_800BF89C: at 2 the preparation of the flow controller's sub-mode 80106B98 goes on to the result
/// wait, which waits for button 0x0008; the result block and the timed run write 4, the only value at which the
/// stage step goes on.
enum Values800BF89C : u8 { to_result_wait = 2, stage_step_goes_on = 4 };
/// Bit 0x200 blocks an interaction, picks sub-states, sequences and state tables before bit 4 of progress_800BF881,
/// makes a gate test answer 0 while it is set, and once set lets take-over and six-step sequences run; one object
/// clears the half.
inline constexpr Cell<u16> progress_800BF89E{0x800BF89E};
/// A count that a save file's title shows; its readers take it one lower for each of the four counted bytes that
/// reads 255.
inline constexpr Cell<s16> progress_800BF8AA{0x800BF8AA};
inline constexpr Cell<s16> progress_count{0x800BF8AA};  // stage E: the progress count of the final-stage step
inline constexpr Cell<s16> score_base{0x800BF8AA};      // stage K's tally
/// A save file's title shows it after progress_800BF8AA, in three digits or more.
inline constexpr Cell<s16> progress_800BF8A8{0x800BF8A8};

// Set to 1, each with its bit in data_block_flag_bits, as a file's data block is read: each for one entry of the
// block's table of 256 that equals 255 (entries 14, 182, 5 and 10, in this order).
inline constexpr Cell<u8> progress_800BF8AC{0x800BF8AC};  // where its role is not known
inline constexpr Cell<u8> progress_800BF8AD{0x800BF8AD};  // an attached object's gate wants 1
inline constexpr Cell<u8> progress_800BF8AE{0x800BF8AE};  // where its role is not known
inline constexpr Cell<u8> progress_800BF8AF{0x800BF8AF};

// Progress bytes, one each from 0x800BF8B4 to 0x800BF9B3: 0 until begun, then a stage or bits, and for many 255 last.
// Each is named by its address; the comments say what their readers do with it.
inline constexpr u8 progress_255 = 255;
/// All of them by number.
inline constexpr Table<u8> progress_bytes{0x800BF8B4};
/// Stage D: the two-variant actor's variant-0 machine compares it with 255; a trigger of the main actor waits on it.
inline constexpr Cell<u8> progress_800BF8B6{0x800BF8B6};
/// Stage D: once done, the spinning and uploading actors start at their last stage and the spawn list swaps an entry;
/// the heading-swing and child list actors test it for 255 too.
inline constexpr Cell<u8> progress_800BF8B8{0x800BF8B8};
inline constexpr Cell<u8> progress_800BF8B9{0x800BF8B9};  // where its role is not known
/// Stage D's kind-1 phase routine compares these two with 255 in its first selection branch, and progress_800BF902,
/// progress_800BFB2B and progress_800BF9EA in its second.
inline constexpr Cell<u8> progress_800BF8BA{0x800BF8BA}, progress_800BF8BB{0x800BF8BB};
/// Stage D: its start set-up, view steering, two-kind and two-variant actors and variant children compare it with 255;
/// at 255, as with start_flag at 0, the child list actor's handlers end their record.
inline constexpr Cell<u8> progress_800BF8BC{0x800BF8BC};
// A spawn list makes its second gate's extra once it has begun; a table-switch object reads it too.
inline constexpr Cell<u8> progress_800BF8BD{0x800BF8BD};  // where only its address is known
// Compared with 255 by many objects' set-ups, frame ends, effects and state machines, which take their later paths
// once it is done (state machines leave their state 0); below 255 some of them end at once.
inline constexpr Cell<u8> progress_800BF8BE{0x800BF8BE};
// Stage E: at 255 the anchored actor of variant 4 has its upper level where its lower one is; the placed-object
// driver and its first type's workers test it for 0 or 255, and set G's dispatcher lets set-up handler 80125ABC spawn
// at 255.
inline constexpr Cell<u8> progress_800BF8BF{0x800BF8BF};
// Stage G: at 255 the progress counter object starts completed, and the gate contact leaves its record's sub-state.
inline constexpr Cell<u8> progress_800BF8C0{0x800BF8C0};
// Once it has begun, the first type of placed object takes its second worker; once done, that type is not spawned,
// and a triggered routine ends its record at once.
inline constexpr Cell<u8> progress_800BF8C1{0x800BF8C1};
/// Once done, a triggered handler picks its later code, 32; an actor ORs it with three other progress bytes in its code
/// choice.
inline constexpr Cell<u8> progress_800BF8C7{0x800BF8C7};
/// Spawn tests read it; while it is 0, a triggered wanderer takes variant 3.
inline constexpr Cell<u8> progress_800BF8C3{0x800BF8C3};
// Only stage G's spawn tests read these two; the second is read signed too, 1 to 127 while it is under way.
inline constexpr Cell<u8> progress_800BF8C4{0x800BF8C4};
inline constexpr Cell<u8> progress_800BF8C6{0x800BF8C6};
/// Placed and event actors pick their scripts by 255, breakables and spawn lists test it, and a triggered-series
/// object picks its code by 0.
inline constexpr Cell<u8> progress_800BF8C8{0x800BF8C8};
inline constexpr Cell<u8> progress_800BF8C9{0x800BF8C9};  // stage B's first event actor
inline constexpr Cell<u8> progress_800BF8CA{0x800BF8CA};  // stage B: 255 skips the departure ride's wait
/// Stage B's typed actors, type 7: the follow-up spawn makes its child at 0, after resident_80040B48(23); the typed
/// actor driver allocates its companion while it reads 1.
inline constexpr Cell<u8> progress_800BF8CB{0x800BF8CB};
inline constexpr Cell<u8> progress_800BF8CC{0x800BF8CC};  // stage B's spawn list
/// At 255 area limits leave their x and z bounds out; props, spawn lists, event actors and other objects test it for 0
/// or 255.
inline constexpr Cell<u8> progress_800BF8CD{0x800BF8CD};
// Stage Z's props, its sequence chain and its four-part object wait for this one.
inline constexpr Cell<u8> progress_800BF8CE{0x800BF8CE};
/// Stage F: when its query answers nonzero, the four-routine actor's routine 3 works out its code +0x7A by these two.
inline constexpr Cell<u8> progress_800BF8CF{0x800BF8CF}, progress_800BF8D6{0x800BF8D6};
/// Stage F: nonzero sends the trigger group to its six-step sequence and the three-phase event to its later phase, puts
/// a thrown object in mode 0 into mode 1 at its place, and has the three-variant actor's variant 0 change to variant
/// 1; while it is 0 the area director's spawn list skips the entries that it gates.
inline constexpr Cell<u8> progress_800BF8D8{0x800BF8D8};
/// Stage F: the variant actors' set-ups, the actor set's target point test and the sub-kind actor's part set-ups
/// compare it with 255.
inline constexpr Cell<u8> progress_800BF8DC{0x800BF8DC};
/// Stage F's tethered drop: 0 fresh, progress_255 gone, any other value its sequence already allowed. The follower
/// sets and clears a bit of it as it follows, and 255 picks the four-variant actor's last variant.
inline constexpr Cell<u8> progress_800BF8DB{0x800BF8DB};
/// Stage F: once done, the code choices of the four-routine actor and of the second sequence take their last code.
inline constexpr Cell<u8> progress_800BF8DD{0x800BF8DD};
/// Stage A: the multi-part object's cases wait for 255; its spawn list, first group handler 0, two-variant handler
/// and the handler with two workers read it too.
inline constexpr Cell<u8> progress_800BF8DE{0x800BF8DE};
inline constexpr Cell<u8> progress_800BF8DF{0x800BF8DF};
inline constexpr Cell<u8> progress_800BF8E0{0x800BF8E0};
/// Stage A: the drifting object generator runs only once it reads 255; its spawn lists, the workers of the two
/// spawning variants and the handler with two workers read it too.
inline constexpr Cell<u8> progress_800BF8E1{0x800BF8E1};
/// Stage A: until it reads 255 the stage controller's corner clamp holds the main actor; its spawn lists, kind-table
/// objects, multi-kind actor and first handler group compare it with 255 too, and its triggered object tests it for 0.
inline constexpr Cell<u8> progress_800BF8E2{0x800BF8E2};
/// At 255 a two-colour-set effect starts in its holding phase; area handlers, spawn lists, group handlers, callbacks
/// and placed actors compare it with 0 or 255.
inline constexpr Cell<u8> progress_800BF8E3{0x800BF8E3};
/// Nonzero makes a timed worker skip its sequence; spawn lists and other workers read it, and an actor ORs it into its
/// code choice.
inline constexpr Cell<u8> progress_800BF8E4{0x800BF8E4};
// Stage E: while it is nonzero a spawn entry comes; at 255 its staged object may start beyond stage 0.
inline constexpr Cell<u8> progress_800BF8E5{0x800BF8E5};
// Stage F: while it is 0, the progress-bit trigger actor calls resident_80040B48(53) whenever something touches it.
inline constexpr Cell<u8> progress_800BF8E9{0x800BF8E9};
/// Stage Q: while it is 0, the contact sequence calls resident_80040B48(50) whenever it finds the contact set.
inline constexpr Cell<u8> progress_800BF8E6{0x800BF8E6};
/// 0 lets stage Z's activated object call resident_80040B48(51).
inline constexpr Cell<u8> progress_800BF8E7{0x800BF8E7};
/// 0 lets stage A's progress-bit object call resident_80040B48(54).
inline constexpr Cell<u8> progress_800BF8EA{0x800BF8EA};
/// Stage I's activation object tests these two for zero: at 0 the first lets it call resident_80040B48(0x39), the
/// second resident_80040B48(0x3A).
inline constexpr Cell<u8> progress_800BF8ED{0x800BF8ED}, progress_800BF8EE{0x800BF8EE};
// Spawn lists leave an entry out once it is done along with another progress byte: progress_800BF915,
// progress_800BF910 or progress_800BF913.
inline constexpr Cell<u8> progress_800BF8EF{0x800BF8EF};
/// Stage D's walking actor: nonzero has it call resident_80040C00(60), 0 resident_80040B48(61).
inline constexpr Cell<u8> progress_800BF8F1{0x800BF8F1};
/// Stage D's walking actor: the flag bits of the two sides, raised by one actor and awaited by another;
/// progress_800BF9F3 holds the slots of its set-up spawner, a nibble a slot.
inline constexpr Cell<u8> side_flag_bits{0x800BF8F2};
inline constexpr Cell<u8> progress_800BF8F2{0x800BF8F2};  // where its role is not known
/// Actors test it for 0 or progress_255; at 0xFF a set-up spawner makes nothing.
inline constexpr Cell<u8> progress_800BF8F4{0x800BF8F4};
/// An object waits for it to read 255 with object_gate_byte clear, a state-table step skips its table at 255, and a
/// progress trigger runs only while it is 0.
inline constexpr Cell<u8> progress_800BF8F5{0x800BF8F5};
// Stage D's kind routine 95: at 255 the first makes its state 1 skip the spawn, and the second makes its idle branch
// end it (main state 3); it and the threshold toggle pick the entry of their resident_80077C40 call by the first.
inline constexpr Cell<u8> progress_800BF8F6{0x800BF8F6};
/// Stage D: at 0xFF the progress script picks its second state table and its idle branch ends it (main state 3); two
/// of the ranged handles get level 0 while it is nonzero, and the spawn list tests it.
inline constexpr Cell<u8> progress_800BF8F7{0x800BF8F7};
/// Stage A: the fixed-position object that sets the main actor's state compares it with 255 at set-up and in its
/// sub-state 1; the two-variant object, its variant 0 phases and its variant 1 compare it with 0 or 255.
inline constexpr Cell<u8> progress_800BF8F8{0x800BF8F8};
/// Once begun, a six-step sequence skips its resident_80040B48(69) step and the animation beside it no longer
/// starts; a stage controller calls resident_80040C00(0x45) on each run until it reads progress_255.
inline constexpr Cell<u8> progress_800BF8F9{0x800BF8F9};
/// Stage G: a count that the counter-variant object raises once, from its first variant; 0 and 1, 2 to 254 and 255
/// pick that object's variant, and 0, 255 and the others the linked countdown object's code +0x7A. Once it reads 255
/// the five-variant object's key mapping gives its other ids and the attendant-spawning object plays its third variant.
inline constexpr Cell<u8> progress_800BF901{0x800BF901};
inline constexpr Cell<u8> stage_g_counter_byte{0x800BF901};  // stage G's counter-variant object
inline constexpr Cell<u8> progress_800BF902{0x800BF902};     // stage D's kind-1 phase routine, its second branch
/// Stage G: at 255 the object class of driver 80122030, which checks a number, takes selector 3 at set-up and as its
/// active phase ends.
inline constexpr Cell<u8> progress_800BF905{0x800BF905};
/// Stage G: read by its spawn tests; 0, 1 and progress_255 pick the progress-staged object's set-up.
inline constexpr Cell<u8> progress_800BF8FD{0x800BF8FD};
inline constexpr Cell<u8> stage_g_variant_selector{0x800BF8FD};  // stage G's progress-staged object: the selector
/// Stage G's chained-sequence object: 255 has its set-up choose selector 3 or 2 and write 1 at +0x03; its selector 0
/// sets bit 1 (value 2), which the set-up tests.
inline constexpr Cell<u8> progress_800BF8FE{0x800BF8FE};
inline constexpr Cell<u8> progress_800BF8FF{0x800BF8FF};  // 255: the set-up chooses selector 4
/// Stage I: with the two progress bytes after it, picks the variant object's modes; its variant 4 leaves its first mode
/// only while this is not done (255). Done, the timed sequence's expiry code is 128, not 16, and no count can end it
/// early with 255, and the sixth variant moves to its second phase once progress_800BFA52 is set. The stage
/// hand-over writes 2 into progress_800BF850 while it is done, else 1.
inline constexpr Cell<u8> progress_800BF8FA{0x800BF8FA};
inline constexpr Cell<u8> progress_800BF8FB{0x800BF8FB};
inline constexpr Cell<u8> profile_base_choice{0x800BF8FB};  // stage I's steered movement: 0xFF picks the first base
/// Stage I: at 255 the multi-part object gives its parts 5 and 6 the id 8 (resident_80051B04). The variant object's
/// mode choice (its byte A), its sixth variant's code and the timed sequence's state 4 read it too.
inline constexpr Cell<u8> progress_800BF8FC{0x800BF8FC};
/// At 255 an early-progress set-up takes variant 1; its workers read it, and a triggered wanderer picks its variant by
/// it.
inline constexpr Cell<u8> progress_800BF906{0x800BF906};
/// Two of stage N's rule selectors, by which it picks how a finished run is recorded and where the path actor's part 0
/// takes its data; its path follower reads them by their addresses to choose a motion worker.
inline constexpr Cell<u8> rule_selector_800BF907{0x800BF907};
inline constexpr Cell<u8> progress_800BF907{0x800BF907};  // where only its address is known
inline constexpr Cell<u8> rule_selector_800BF908{0x800BF908};
inline constexpr Cell<u8> progress_800BF908{0x800BF908};  // where its role is not known
/// The rule selector at 0x800BF909. Stage N picks how a finished run is recorded by it and rule_selector_800BF907, and
/// its status display leaves the gauge out while it is 0xFF.
inline constexpr Cell<u8> rule_selector_800BF909{0x800BF909};
/// Stage E: once done, it enables the carrier's sequence at the object gate and grants the boundary clamp's request.
inline constexpr Cell<u8> progress_800BF909{0x800BF909};
/// Stage G's relay objects: at 255, type 1 takes variant 5 and the other types variant 4.
inline constexpr Cell<u8> progress_800BF90E{0x800BF90E};
// Copied at set-up by a gated interaction actor, which plays its second sequence by it; spawn entries last until it is
// done; at 255 relay objects of a type other than 1 take variant 2 unless progress_800BF90E is 255.
inline constexpr Cell<u8> progress_800BF90F{0x800BF90F};
// Stage E: once done, the lookup object takes its variant 1; the spawn list reads it with progress_800BF8EF.
inline constexpr Cell<u8> progress_800BF910{0x800BF910};
inline constexpr Cell<u8> progress_800BF911{0x800BF911};  // where its role is not known
/// Stage F: 255 builds the mode-cycling object in its last mode; otherwise zero or not picks its first mode. Once done,
/// the value-accepting actor takes no more values, and a spawn entry that lasts until it and progress_800BF8EF
/// are done ends.
inline constexpr Cell<u8> progress_800BF913{0x800BF913};
/// Stage A's sequenced object: with progress_800BF915 and 0x800BFB06, picks its variant; 255 makes its trigger
/// test answer 0.
inline constexpr Cell<u8> progress_800BF914{0x800BF914};
/// 255 gives a sequenced object variant 5, whatever the other bytes that choose it hold; spawn lists pair it with
/// progress_800BF8EF or test it for 255.
inline constexpr Cell<u8> progress_800BF915{0x800BF915};  // where its role is not known
/// A timed actor writes 2; a mode 0 goes on at 1 and 2 and swing workers at 3; from 2 on a model dispatcher sets
/// polygon_hide_word; stage S's set-up reads it on every call in its state 1 and calls resident_80040C00 unless it
/// reads 255.
inline constexpr Cell<u8> progress_800BF916{0x800BF916};
/// Stage B's cell list draw driver: from 2 on, faces with flag bit 0x20 are hidden.
inline constexpr Cell<u8> hidden_faces_progress{0x800BF917};  // stage B's cell list draw driver
inline constexpr Cell<u8> progress_800BF917{0x800BF917};      // the others
inline constexpr Cell<u8> progress_800BF918{0x800BF918};      // tested for 255
inline constexpr Cell<u8> progress_800BF91B{0x800BF91B};      // 255: stage F's four-variant actor's variant 3 code 10
// An actor answers by the first of these three that is not 255; a spawn entry stands while the first is done and the
// second is not, a mover picks its sequence by the second, and other spawn lists and objects test the first.
inline constexpr Cell<u8> progress_800BF91C{0x800BF91C};
inline constexpr Cell<u8> progress_800BF91D{0x800BF91D};
inline constexpr Cell<u8> progress_800BF91E{0x800BF91E};
inline constexpr Cell<u8> progress_800BF91F{0x800BF91F};
/// 255: a four-slot actor offers no slot, an object class picks its later tables by it, and a three-mode object takes
/// its last mode.
inline constexpr Cell<u8> progress_800BF925{0x800BF925};
/// Stage A's progress watch runs until it is 255; its part-built object driver, multi-kind actor and object handler
/// with progress-driven sub-states compare it with 255 too.
inline constexpr Cell<u8> progress_800BF922{0x800BF922};
inline constexpr Cell<u8> progress_800BF923{0x800BF923};
// Stage Z's spawn list keeps an entry until it is 255; the phased flag object sets itself up and the bursting effect
// runs freely once it is, and the progress-gated state-table object takes its first waiting table while it is 0.
inline constexpr Cell<u8> progress_800BF924{0x800BF924};  // where its role is not known
// Until it begins, stage Z's five-part prop makes its effects and the emitters their first phase.
inline constexpr Cell<u8> progress_800BF926{0x800BF926};
/// Set-ups, callbacks and handlers compare it with 0 and 255 (for one set-up 255 is ended and another nonzero value
/// phase 1); it also picks a second state table.
inline constexpr Cell<u8> progress_800BF928{0x800BF928};
inline constexpr Cell<u8> stage_selector_y{0x800BF928};       // stage Z's progress-staged object
inline constexpr Cell<u8> second_table_selector{0x800BF928};  // stage Z's five-step sequence
/// Bits that actors set as their steps end (0x02, 0x04, 0x08, 0x10, 0x40), the 0x08 of which a leap waits for; some
/// readers read it signed, others test it for 0 and 255.
inline constexpr Cell<u8> progress_800BF929{0x800BF929};
/// Stage Z's contest: at set-up 255 selects the objects' fixed start position and phase 10; in phase 1, 0 and
/// nonzero pick one of two sequences.
inline constexpr Cell<u8> progress_800BF92A{0x800BF92A};
/// 255, 0 or another value picks the sequence that stage Z's fixed-place object starts; nonzero lets the spawn list's
/// side entries spawn.
inline constexpr Cell<u8> progress_800BF92B{0x800BF92B};
// Stage Z's scripted event object picks its form by these three, and the nine-kind object its model by the second.
inline constexpr Cell<u8> progress_800BF92D{0x800BF92D};
inline constexpr Cell<u8> progress_800BF92E{0x800BF92E};
inline constexpr Cell<u8> progress_800BF92F{0x800BF92F};
inline constexpr Cell<u8> progress_800BF931{0x800BF931};  // stage F's progress-routine actor's later code
/// Stage A's two-variant object: bit 7 once variant 0 leaves stage 0; its variant 0 also tests it for 255.
inline constexpr Cell<u8> progress_800BF933{0x800BF933};
/// Stage F: until it is done, the progress-stage actor runs its first program; its box contacts and two-sequence
/// actor and response test it for 255 too.
inline constexpr Cell<u8> progress_800BF934{0x800BF934};
/// Stage F's waypoint stage actor: 255 once done; bit 1 set part way.
inline constexpr Cell<u8> progress_800BF935{0x800BF935};
/// Stage A's settling object: bit 0x20 once the object has been taken; its spawner creates no object while it is set.
inline constexpr Cell<u8> taken_object_bits{0x800BF936};
inline constexpr Cell<u8> progress_800BF936{
    0x800BF936};  // stage F's progress-staged actor, where its role is not known
inline constexpr Cell<u8> progress_800BF937{0x800BF937};
/// Stage A: 255 at set-up makes the falling object skip its entry phase, and places the two-variant event actor's
/// variant 1.
inline constexpr Cell<u8> progress_800BF938{0x800BF938};
// The four counted bytes (0x800BF93B is not one of them): each that reads 255 lowers stage E's progress count by one
// and counts one in stage K's tally. Stage F's five-mode actor's mode 3 takes code 27 and its first second table
// while progress_800BF8AE is 0 or 0x800BF93C reads 255, and its spawn tests read 0x800BF93C once progress_800BF8AE
// is set.
/// 0x800BF939: actors set bits of it (0x10, 0x20, 0x40, 0x80) as they finish, and test them at set-up and in spawn
/// lists.
inline constexpr Cell<u8> counted_byte_939{0x800BF939};   // stage E's staged interaction
inline constexpr Cell<u8> progress_800BF939{0x800BF939};  // where a routine gives it no role of its own
inline constexpr Cell<u8> key_byte_939{0x800BF939};       // stage B's second progress-variant actor: the key byte
inline constexpr Cell<u8> tallied_byte_939{0x800BF939};   // stage K's tally
inline constexpr Cell<u8> counted_byte_93A{0x800BF93A};   // stage E's staged interaction
inline constexpr Cell<u8> tallied_byte_93A{0x800BF93A};   // stage K's tally
inline constexpr Cell<u8> counted_byte_93C{0x800BF93C};   // stage E's staged interaction
inline constexpr Cell<u8> progress_800BF93C{0x800BF93C};  // where its role is not known
inline constexpr Cell<u8> tallied_byte_93C{0x800BF93C};   // stage K's tally
/// 0x800BF93D: stage A's sub-kind actor sets bit 0x80 as it finishes, and so does one of its small record handlers;
/// its block-starting object sets bit 0x40 as its phase 0 ends; its spawn lists and an object handler's set-up read
/// them.
inline constexpr Cell<u8> counted_byte_93D{0x800BF93D};   // stage E's staged interaction
inline constexpr Cell<u8> progress_800BF93D{0x800BF93D};  // where its role is not known
inline constexpr Cell<u8> tallied_byte_93D{0x800BF93D};   // stage K's tally
/// Stage G's wandering-variant object: once bit 2 of progress_800BFE56 is set, 255 gives variant 2 at set-up, others
/// variant 1.
inline constexpr Cell<u8> progress_800BF93B{0x800BF93B};
/// Stage A: the two-part slider object latches only while it reads 255; its multi-kind actor, record callbacks and
/// first group handler 0 compare it with 255 too.
inline constexpr Cell<u8> progress_800BF93E{0x800BF93E};

// Each area's own progress bytes.
/// Stage B: bits that its actors set and test: 0x01 the typed actors' type-6 follow-up, 0x02 the area-gated actor's
/// finish, 0x04 the driven-record actor's first-time actions, 0x08 the two-child trigger actor, 0x10 the variant
/// actor and 0x20 the extending column actor; its spawn lists test them too.
inline constexpr Cell<u8> progress_800BF9B4{0x800BF9B4};
/// Stage Z: its progress-flag object sets bit 0 on a hit, and once bit 0 is set makes its variant 1 companion only
/// while bit 1 is clear; the four-variant object sets bit 1 as its variant 0 finishes.
inline constexpr Cell<u8> progress_800BF9BA{0x800BF9BA};
inline constexpr Cell<u8> event_step{0x800BF9BB};
inline constexpr Cell<u8> progress_800BF9BB{0x800BF9BB};   // where only its address is known
inline constexpr Cell<u8> stage_b_event_byte{0x800BF9BB};  // stage B's lift: the event byte
inline constexpr Cell<u8> contest_choice{0x800BF9BC};      // bits 4-5: the group that wins the bout; below, a count
inline constexpr Cell<u8> progress_800BF9BC{0x800BF9BC};   // where only its address is known
/// Stage Z's contest: its start case sets 1; its special path, and its first variant at set-up and in main state 3,
/// clear it.
inline constexpr Cell<u8> progress_800BF9BD{0x800BF9BD};
/// Bits by which stage Z's objects hand on to one another: 0x01 the sequence chain's first meeting, 0x02 and 0x04 let
/// the four-part object turn and 0x04 lets the gate rise, 0x08 says that the turn or the rise is over.
inline constexpr Cell<u8> progress_800BF9BE{0x800BF9BE};
inline constexpr Cell<u8> progress_800BF9BF{0x800BF9BF};  // how far stage Z's six-step sequence has come
/// Bits that its readers test one at a time, or all together against 15 or 255; some objects claim a bit as they set
/// up.
inline constexpr Cell<u8> progress_800BF9C0{0x800BF9C0};  // where its role is not known
inline constexpr Cell<u8> slot_bits{0x800BF9C0};   // stage F's four-slot actor: one bit per slot, a set bit excludes it
inline constexpr Cell<u8> claim_bits{0x800BF9C0};  // stage Z's prop class: the sub-type claim bits
/// The challenge state: bit 7 while it is pending, which also lets the stage step enter the entry routines of areas 5
/// and 20; 1 finished, 2 timed out or declined, 0 none.
inline constexpr Cell<u8> challenge_state{0x800BF9C3};    // stage Z: the challenge state
inline constexpr Cell<u8> progress_800BF9C3{0x800BF9C3};  // where its role is not known
inline constexpr Cell<u8> outcome_flag_byte{0x800BF9C3};  // stage I: the flag byte that holds the outcome
/// Stage Z: the count of finished routes in the high nibble (the hopper adds 16 at each) and a bit set by each
/// variant that finishes one. The hopper picks its stop by the nibble; the spawn list skips entries by a bit and by the
/// nibble; the fixed-place object's event worker compares the nibble with 3; the thirteen-part prop and its staged
/// sequence take the nibble plus 2 as a part count; the attached object's gate tests a bit.
inline constexpr Cell<u8> route_count{0x800BF9C4};
inline constexpr Cell<u8> progress_800BF9C4{0x800BF9C4};  // where it has no name
/// Stage Z: the spawn-list interpreter skips entries by it; the spawn-list owner object moves it from 3 to 4 while
/// 0x800BF839 is nonzero; the progress-staged state-table object chooses its stage by it; the sliding block sets up by
/// it, writes 1 and 2 as it moves, and waits for 6.
inline constexpr Cell<u8> progress_800BF9C5{0x800BF9C5};  // the byte by its address, where its role is not known
inline constexpr Cell<u8> stage_selector_x{0x800BF9C5};   // stage Z's progress-staged object
/// Stage Z: a step that many of its objects write and wait for (7, 8 and 21 among its values). The hopper calls it the
/// stage's progress counter, stage_progress_counter here, since progress_counter is 0x800BF9CA.
inline constexpr Cell<u8> progress_800BF9C6{0x800BF9C6};
inline constexpr Cell<u8> stage_progress_counter{0x800BF9C6};  // stage Z's hopper: the stage's progress counter
inline constexpr Cell<u8> sequence_progress_byte{0x800BF9C6};  // stage Z's prop class: the sequence progress byte
/// The byte by its address, where its role is not known.
inline constexpr Cell<u8> progress_800BF9C7{0x800BF9C7};
/// Stage G: bits 0-6 count the progress-counter object's steps, and counter_steps_done marks the object completed (by
/// the third step or by its three-step sequence); once marked, the gate-setting contact worker's type-0/1 way is
/// closed.
inline constexpr Cell<u8> counter_steps{0x800BF9C7};
inline constexpr u8 counter_steps_done = 0x80;
/// Stage B's tally actor: the tally byte, a count that it raises by one.
inline constexpr Cell<u8> tally_byte{0x800BF9C8};
/// A count that is raised by one; its readers compare it with 0 or 1.
inline constexpr Cell<u8> progress_800BF9C8{0x800BF9C8};  // where only its address is known
inline constexpr Cell<u32> word_800BF9C8{0x800BF9C8};     // the four bytes as one word: bits 0xC00 are tested
/// Stage Z: its challenge takes 255 as the finish, its glide waits for bit 7, and its falling and gated objects set
/// the bit of their kind or number.
inline constexpr Cell<u8> progress_800BF9C9{0x800BF9C9};
/// Stage Z's progress counter, 0 to 9: the scripted event object's sequences and the triggered script raise it by
/// one up to 9, and its form table compares it with 2 and 9. The multi-phase
/// object copies it as its level, and the three-part floating object takes it as its level (0 stops the travel); the
/// oscillating object's timed part sequence takes it as a count, 5 at most.
inline constexpr Cell<u8> progress_counter{0x800BF9CA};
/// The byte by its address, where its role is not known: the oscillating object's vertical oscillation step tests
/// its bit 0 for the pause pulse and gives the byte no role.
inline constexpr Cell<u8> progress_800BF9CA{0x800BF9CA};
/// Stage Z's multi-phase object: the level its set-up copies; the three-part floating object: the level that sets its
/// travel speed and timer.
inline constexpr Cell<u8> progress_level{0x800BF9CA};
/// Bits that several stages' objects set as they finish and that others test.
inline constexpr Cell<u8> progress_800BF9CC{0x800BF9CC};
/// A detach bit for each parent, numbered by its byte +3: once it is set, the actors that ride on it let go. The
/// indexed actor sets its own as it ends, and stays inert after.
inline constexpr Cell<u8> detach_bits{0x800BF9CC};  // stage D's indexed and parent-attached actors
/// Stage D's indexed actor: bit n set means the indexed actor with index n has been ended.
inline constexpr Cell<u8> ended_index_bits{0x800BF9CC};
/// Stage B's linked-scale actor: its bit of progress_800BF9CC, which means that the actor has finished once; the
/// finish sets it, and the spawner makes no more while it is set.
inline constexpr u8 finished_once_bit = 0x40;
/// Stage A: the springy object's ending sets bit 0x02, and one condition of its spawn list spawns only while that bit
/// is clear.
inline constexpr Cell<u8> progress_800BF9CD{0x800BF9CD};
/// Stage D: kind routine 95's script progress; its state 2 writes 1 and 2, other code 3 and 4, which its
/// states 2 and 3 wait for.
inline constexpr Cell<u8> kind_95_script_progress{0x800BF9B5};
inline constexpr Cell<u8> progress_800BF9B5{0x800BF9B5};  // where its role is not known
/// Stage G's five-variant object: the stock of each table id, two bits an id.
inline constexpr Cell<u16> id_stock{0x800BF9D0};
/// Stage D's composite actors: a bit for each turnable sub-record. The turn handler sets bit n, n the turned
/// sub-record's flag number, when the sub-record ends at a nonzero angle and clears it otherwise; the dispatcher
/// reacts to the byte, and the multi-part actor's side parts take their angles from two of its bits.
inline constexpr Cell<u8> turned_sub_records{0x800BF9D2};
inline constexpr Cell<u8> progress_800BF9D2{0x800BF9D2};  // where its role is not given
inline constexpr Cell<u8> present_latch{0x800BF9D4};  // stage A: the latch, nonzero while an object of its kind exists
inline constexpr Cell<u8> instance_flag{0x800BF9D4};  // stage B's hopping actor: cleared by its end paths
inline constexpr Cell<u8> progress_800BF9D4{0x800BF9D4};  // where its role is not known
/// Stage F: the opening actor writes 3 once its parts have opened, before it turns them back, and sets itself up as
/// done from 3; the staged set-up's first step runs only at 1; the two-sequence response actor takes mode 1 at set-up
/// while it is nonzero, and at 3 leaves mode 0 and places itself.
inline constexpr Cell<u8> progress_800BF9D5{0x800BF9D5};
/// Stage F: orders the stage's sequence; its actors wait for values of it and advance it.
inline constexpr Cell<u8> story_step{0x800BF9D6};
// stage F's two-variant actor: variant 0's scene step
inline constexpr Cell<u8> variant_0_scene_step{0x800BF9D6};
inline constexpr Cell<u8> progress_800BF9D6{0x800BF9D6};  // where only its address is known
/// Stage F: picks the spawn list of the wandering actors' spawn manager and the modes of its scripted actors, which
/// wait for its values and step it. Stage H's morph actor writes 5 to it as it closes in area 13.
inline constexpr Cell<u8> progress_800BF9D7{0x800BF9D7};
/// Stage G's relay objects: the relay byte. In state 0, 1 has them play their variant's sequence and write 2; 2 has
/// them play the sequence 0x8012BFC8. Variant 3 writes 0 in state 2.
inline constexpr Cell<u8> relay{0x800BF9DA};
// Bits that its users set and test one at a time: bit 0, and bits 1 to 4, which an event object sets as its sequence
// ends.
inline constexpr Cell<u8> progress_800BF9DB{0x800BF9DB};
inline constexpr Cell<u8> progress_800BF9DC{0x800BF9DC};  // where its role is not known
inline constexpr Cell<u8> progress_800BF9DD{0x800BF9DD};  // where its role is not known
inline constexpr Cell<u8> sequence_progress{0x800BF9DE};  // stage D: the sequence progress byte
inline constexpr Cell<u8> progress_800BF9DE{0x800BF9DE};  // where its role is not known
// Stage D: nonzero blocks the view's y snap; bits 0 and 6: the main actor's first trigger (area-checks).
inline constexpr Cell<u8> progress_800BF9DF{0x800BF9DF};
/// Stage D: the eight-step actor script's progress value.
inline constexpr Cell<u8> script_progress{0x800BF9E0};     // stage D's scripted actor
inline constexpr Cell<u8> progress_800BF9E0{0x800BF9E0};   // where its role is not known
inline constexpr Cell<u8> first_table_chosen{0x800BF9E1};  // stage D's two-kind actor, kind 0: 0 picks the first table
inline constexpr Cell<u8> child_spawn_flags{0x800BF9E3};   // bit i (0-2): child i enabled; bit i + 4: child i spawned
// Stage D: the two-kind actor's kind-0 phase routine writes 2 at its end and the child completion worker 7; the
// variant 1 scripted actor writes 4 as its arc starts and 6 at the hand-over, and waits for 7.
inline constexpr Cell<u8> progress_800BF9E5{0x800BF9E5};
/// Stage D's variant actors: the bit that each one's +0x60 names, for variant 0 and for variants 1 and 5, set as they
/// finish.
inline constexpr Cell<u8> variant_0_bits{0x800BF9E7}, variant_1_5_bits{0x800BF9E8};
inline constexpr Cell<u8> progress_800BF9E9{0x800BF9E9};
/// Stage D: the four-variant actor's variant 2 clears bits h and h + 4 as it finishes, h its flag number.
inline constexpr Cell<u8> progress_800BF9EA{0x800BF9EA};
/// Stage D: which of a pair of spawn entries spawns, the first at 0 and the second at 1; the two-kind actor's kind 0
/// writes 1 as its running state ends.
inline constexpr Cell<u8> progress_800BF9EF{0x800BF9EF};   // where its role is not known
inline constexpr Cell<u8> signal_byte{0x800BF9EB};         // stage Z's contest: the signal byte
inline constexpr Cell<u8> progress_800BF9EB{0x800BF9EB};   // where only its address is known
inline constexpr Cell<u8> post_sequence_byte{0x800BF9EB};  // stage Z's post object: the sequence byte
/// Two-bit counters, a pair of bits for each instance, variant or type.
inline constexpr Cell<u8> instance_counters{0x800BF9EC};    // stage B's pulling actor: a two-bit counter per instance
inline constexpr Cell<u8> completion_counters{0x800BF9EC};  // stage E's set D: its variants' completion counters
inline constexpr Cell<u8> type_counters{0x800BF9EC};        // stage B: per type 0 to 3, or field k of the counter step
inline constexpr Cell<u8> progress_800BF9EC{0x800BF9EC};    // where only its address is known: a byte of bit pairs
inline constexpr Cell<u8> progress_800BF9EE{0x800BF9EE};    // where its role is not known
/// Stage E: bit 0, set by the first trigger of the type 0 placed object, whose later triggers write +0x7A = 1; bit 1 is
/// set while the linked child's second phase runs, and the windowed actor's hold path sets byte +1 of variant 3 when it
/// is set.
inline constexpr Cell<u8> progress_800BF9F0{0x800BF9F0};
/// Stage D: two 4-bit fields, the high one written by actors of variant 1 and the low one by the others (the walking
/// actors' outcome record, the path-bound actors' target bits); a spawner reads either as a count, and the walking
/// actor's spawn selector tests bit 2.
inline constexpr Cell<u8> progress_800BF9F2{0x800BF9F2};  // by its address alone
/// Spawners read it a nibble at a time, and actors set bits in it as they pair; an actor takes bit 0x04, or 0x40 when
/// its +3 is nonzero, as the flag of its set-up.
inline constexpr Cell<u8> progress_800BF9F3{0x800BF9F3};
// Stage E's numbered slots, one bit each: the slot set step sets the bit of an actor's slot as an object is recorded
// (the facing object's progress phases run that step inline), and the marker's hand-over step clears it.
inline constexpr Cell<u8> slot_mask_byte{0x800BF9F4};
inline constexpr Cell<u8> point_enable_bits{0x800BF9F4};  // stage E's level controller: bit k - 2 enables point k
inline constexpr Cell<u8> slot_count_byte{0x800BF9F5};    // stage E's slots: how many
inline constexpr Cell<u8> progress_800BF9F5{0x800BF9F5};  // stage E's chain scan: its class test runs to 7
// stage E's slots: set to 1 after the completion call, which comes when the count becomes 8 while progress_800BF8BE
// is not 255
inline constexpr Cell<u8> slot_complete_byte{0x800BF9F9};
inline constexpr Cell<u8> progress_800BF9F9{0x800BF9F9};  // where its role is not known
/// Stage G reads this progress byte as the choice of a jump table word, 1 to 6; other values take the default step.
inline constexpr Cell<u8> jump_table_choice{0x800BF9F9};  // stage G's progress-table object: the jump table's word
/// Picks the placement lists of both sets.
inline constexpr Cell<u8> list_selector{0x800BF9F9};  // stage G's placed objects
/// A progress byte that counts from 21 to 27 and on: objects wait on it and step it, sequences write 23 and 24, and
/// spawn lists and a triggered series object read it.
inline constexpr Cell<u8> progress_800BF9FA{0x800BF9FA};
inline constexpr Cell<u8> scene_phase{0x800BF9FA};  // stage G's hopping object, which calls it the scene phase
/// Stage E: picks the sequence that the type-4 object of behaviour set A runs; the far-z write needs 2 or less. Stage
/// N's frame driver writes its result here: 4 when the run beat the threshold time, else 3.
inline constexpr Cell<u8> sequence_selector{0x800BF9FB};
inline constexpr Cell<u8> result_byte{0x800BF9FB};  // stage N's overlay entry: the result byte
inline constexpr Cell<u8> progress_800BF9FB{0x800BF9FB};
/// Stage E: bits 0 and 1 start set A's types 1 and 2 and are set as the attached object's types 7 and 8 arrive; bits 2
/// and 3 mark set A's types 1 and 2 done.
inline constexpr Cell<u8> progress_800BF9FD{0x800BF9FD};
/// Stage E: bits that some objects set as they finish (0x40 and 0x80 the carriers' types 3 and 1); a set bit keeps a
/// spawn entry out. Bits 2 to 4 stand while a strip end's spawned companion of that variant lives, and bit 0 moves the
/// phased worker and the behaviour set G actors on at once.
inline constexpr Cell<u8> progress_800BF9FC{0x800BF9FC};
/// Stage G's phase byte. The five-variant class's first set steps it (bit 0x80 set: its key branch, clear: the no-key
/// branch), the hopping object's variant 1 writes 1 to it when it writes handled_object_ptr, and the two-variant
/// object's variant 0 starts once it reads 3.
inline constexpr Cell<u8> progress_phase_byte{0x800BF9FE};
inline constexpr Cell<u8> progress_800BF9FE{0x800BF9FE};  // where its role is not known
/// Stage E: its kind-switched objects write 3, 4 or 5 and clear it.
inline constexpr Cell<u8> progress_800BF9FF{0x800BF9FF};
inline constexpr Cell<u8> sequence_stage{0x800BFA00};
inline constexpr Cell<u8> progress_800BFA00{0x800BFA00};  // where only its address is known
/// Bits 0 and 1, which objects set as a table is played or a type ends; an object picks its table by bit 0, and a
/// spawn list tests bit 1.
inline constexpr Cell<u8> progress_800BFA01{0x800BFA01};
/// Stage G's hopping object: bit 0 set holds the hop on the ground.
inline constexpr Cell<u8> hop_hold{0x800BFA02};
/// Stage G: how far its objects have come. Each object waits for a value of its own and writes the next: the
/// variant object from 3 and 15 on, the carrying object from 5 on, the triggered-script object ending at 3.
inline constexpr Cell<u8> progress_800BFA03{0x800BFA03};
inline constexpr Cell<u8> sequence_step_byte{0x800BFA03};  // stage G's sequenced object, bursts and series handler
/// Stage G: a count that the swinging object raises at the end of each swing period and at the end of its move along
/// +y, and the progress-staged object at two points of its sequences; the stage event's spawn list waits for it to be
/// nonzero.
inline constexpr Cell<u8> progress_800BFA04{0x800BFA04};
inline constexpr Cell<u8> staged_progress_counter{0x800BFA04};  // stage G's progress-staged object: the counter
/// Stage G's placed objects: the request byte. At 1 the manager writes 2 while 0x800BF816 is 0; at 2 it clears it and
/// creates the standing set again, and a running placed object that sees 2 ends itself.
inline constexpr Cell<u8> placement_request{0x800BFA05};
/// Stage E: progress bits that its finish handlers, typed actors and rides set and that its spawns test; bit 1 also
/// lets the followers' sequence go on.
inline constexpr Cell<u8> progress_800BFA06{0x800BFA06};
inline constexpr Cell<u8> event_actor_flags{0x800BFA07};  // stage B's event actors: the bits that they set and test
inline constexpr Cell<u8> progress_800BFA07{0x800BFA07};  // where only its address is known
/// Bits 2 and 3: stage Z's four-variant object sets them as its variants 2 and 3 finish; the attached object's
/// spawner tests them, and bit 1.
inline constexpr Cell<u8> progress_800BFA08{0x800BFA08};
/// Stage B: a nibble for each of the event actor's variants 0 and 1.
inline constexpr Cell<u8> progress_800BFA0A{0x800BFA0A};
/// Stage G: counted up by the five-variant class's third worker set; at 2 the counter-variant object clears it and
/// starts the trigger's sequence, after which that object ends; bit 0 leaves the lowering object's remembered type
/// lowered.
inline constexpr Cell<u8> progress_800BFA0B{0x800BFA0B};
inline constexpr Cell<u8> stage_g_trigger_byte{0x800BFA0B};  // stage G's counter-variant object
// stage G's five-variant class, its third set: the counter byte
inline constexpr Cell<u8> five_variant_counter_byte{0x800BFA0B};
inline constexpr Cell<u8> item_bits{0x800BFA0C};  // bit n once item n has finished; bit 7 makes rising items placed
inline constexpr Cell<u8> progress_800BFA0C{0x800BFA0C};  // the rest of stage B, which uses only its address
inline constexpr Cell<u8> drifting_item_count{0x800BFA0D};
inline constexpr Cell<u8> progress_800BFA0E{0x800BFA0E};  // added to the drifting-item count for its limit
/// Bits 0 and 1. Stage E's strip-end actor sets bit 0 when the companion of its variant 4 reaches state 2, bit 1 for
/// its variant 6; stage G's five-variant object, choosing an id for the key 0x80, clears bit 0 when it is set (id
/// 0x81), else bit 1 (id 0x82).
inline constexpr Cell<u8> progress_800BFA0F{0x800BFA0F};
/// 1 once the first variant of stage Z's scripted objects has started its sequence; the emitters' phase waits
/// for 2 and leaves 3, and the second emitter waits for 4.
inline constexpr Cell<u8> progress_800BFA11{0x800BFA11};
/// Stage D's path-bound actor: its launch makes the progress event only while this is 0, then sets a bit by variant.
inline constexpr Cell<u8> progress_event_mask{0x800BFA12};
/// by its address alone: stage D's sub-state 2 worker stores 0 or 255 by the sign of resident_80040B48(60)'s answer
inline constexpr Cell<u8> progress_800BFA12{0x800BFA12};
/// Stage E's pose switch: the activation bits, bit n for the object whose byte +3 is n.
inline constexpr Cell<u8> activation_bits{0x800BFA13};
inline constexpr Cell<u8> progress_800BFA13{0x800BFA13};  // bit n for the object of number n: set once, read at set-up
/// The contest's shared counter: the contest and the turn sequence wait on it and count it up; a wave's leading member
/// writes 6 at set-up and its four 2-bit fields at each wave's end, and the value pickers read those fields.
inline constexpr Cell<u8> shared_counter{0x800BFA15};     // stage Z's contest and phased sequences
inline constexpr Cell<u8> turn_byte{0x800BFA15};          // the same, as stage Z's motion sequence calls it
inline constexpr Cell<u8> progress_800BFA15{0x800BFA15};  // where only its address is known
inline constexpr Cell<u8> source_byte{0x800BFA15};        // stage Z's four-field shuffle, which reads four 2-bit values
/// Stage G's five-variant object: 0 before the one-time choice, 1 once one was made without the one-time id, bit 1
/// once that id has been handed out.
inline constexpr Cell<u8> one_time_id_choice{0x800BFA16};
inline constexpr Cell<u8> completion_bits{0x800BFA17};  // stage A's three-part object: bit n for its byte +3 = n
/// Bit k stands for area 10 + k; the area completion object sets the bit of its area.
inline constexpr Cell<u8> area_bit_byte{0x800BFA18};    // stage H's area completion object: the area bits
inline constexpr Cell<u8> area_token_bits{0x800BFA18};  // stage L's area token
/// Bit n: the state sequence of the object of number n has been started; its set-up then ends it at once.
inline constexpr Cell<u8> sequence_started_bits{0x800BFA19};
/// Bits 0x01, 0x02, 0x04, 0x10 and 0x20, each read by its own actors (0x04 by two): set, the actor's set-up skips its
/// sequence and starts it active at once.
inline constexpr Cell<u8> progress_800BFA1A{0x800BFA1A};
/// Stage G: the number-check object's state 2 writes 1; nonzero, its set-up takes selector 1 (below 0x800BF905's 3).
inline constexpr Cell<u8> progress_800BFA1E{0x800BFA1E};
/// Stage I's activation objects: bit n, instance n has completed (0x1F: instances 0 to 4). The spawn lists of stages
/// B, D, E and I keep an entry out while the bit of its variant or number is set.
inline constexpr Cell<u8> completed_instance_bits{0x800BFA23};  // stage I
inline constexpr Cell<u8> progress_800BFA23{0x800BFA23};        // where only its bits are known
/// Stage G's five-variant object: a byte for each table id, 0x5C and 0x60 among them, at its offset from here; at 0
/// the id skips the stock test.
inline constexpr Table<u8> progress_800BFAB4{0x800BFAB4};
/// Stage R's staged event actor tests six progress bytes, in order (this one, progress_800BFAB9, progress_800BFABC,
/// progress_800BFB4F, progress_800BFB50 and progress_800BFAEB), to choose its second-phase table; each counts as set
/// when it is nonzero.
inline constexpr Cell<u8> progress_800BFAB6{0x800BFAB6};
inline constexpr Cell<u8> progress_800BFAB8{0x800BFAB8};  // where only its address is known
inline constexpr Cell<u8> progress_800BFAB9{0x800BFAB9};
/// Stage I: the items counted (0..999), and the highest count reached.
inline constexpr Cell<u16> item_count_high{0x800BFA24};
inline constexpr Cell<u16> item_count{0x800BFA26};
/// Stage I: the event-step byte that its props wait on, 3 to 9.
inline constexpr Cell<u8> prop_event_step{0x800BFA28};
inline constexpr Cell<u8> progress_800BFA28{0x800BFA28};  // where its role is not known
/// Stage F: its variant actor's event sequence arms on nonzero and writes 2 to 7; one spawn test waits for 10.
inline constexpr Cell<u8> progress_800BFA29{0x800BFA29};
// stage F's two-variant actor: variant 1's scene step
inline constexpr Cell<u8> variant_1_scene_step{0x800BFA29};
/// Stage F's waypoint stage actor: a count that grows by one plus progress_800BFB2A at each call of the tally step. It
/// and the others that the stage choice and the callbacks read are reached from area_number's address.
inline constexpr Cell<u8> progress_800BFA2A{0x800BFA2A};
inline constexpr Cell<u8> progress_800BFA2B{0x800BFA2B};
/// Stage F's scripted sequence, which its variant, follower and four-variant actors step and wait on: 1 starts a sweep.
inline constexpr Cell<u8> progress_800BFA2C{0x800BFA2C};
/// Stage F's turning actor: copied into its progress byte at set-up, written 1 as it records progress.
inline constexpr Cell<u8> turning_actor_progress{0x800BFA2D};
/// Stage F's large multi-state actor: the routine that a newly set-up actor starts with; each hand-over records the
/// next one.
inline constexpr Cell<u8> reached_routine{0x800BFA2E};
/// Stage F's waypoint stage actor: a count that one callback raises, putting the actor at the last stage as it makes
/// it 5, and that another moves from 5 to 6; the stage choice takes stage 5 while it is 0, else 6.
inline constexpr Cell<u8> progress_800BFA2F{0x800BFA2F};
inline constexpr Cell<u8> progress_800BFA30{0x800BFA30};
/// An 8-bit count that the finishes of many objects raise by one; some set-ups grade by it.
inline constexpr Cell<u8> progress_800BFA31{0x800BFA31};
inline constexpr Cell<u8> ended_indexed_actor_count{0x800BFA31};  // stage D's indexed actors: the count of those ended
inline constexpr Cell<u8> progress_800BFA32{0x800BFA32};          // bit 7 follows once bits 0-4 are all set
/// 1 once stage A's launch spawn has succeeded; 2 once the actor that it spawned has finished.
inline constexpr Cell<u8> launch_spawn_made{0x800BFA33};
inline constexpr Cell<u8> progress_800BFA33{0x800BFA33};  // where its role is not known
/// Stage R's staged event actor: the stage memory byte, which carries how far the event has gone over a new set-up of
/// the actor.
inline constexpr Cell<u8> stage_memory_byte{0x800BFA34};
/// Stage A's pass-through object: 0 until it is to rise, nonzero starts the rising; the object writes 3 when it is
/// touched and 2 when the rising or the release wait ends. A step routine of the variant handlers finishes when it
/// reads 3.
inline constexpr Cell<u8> progress_800BFA35{0x800BFA35};
inline constexpr Cell<u8> object_progress{0x800BFA35};  // stage A's pass-through object: the object's progress
inline constexpr Cell<u8> progress_800BFA36{0x800BFA36};
/// Stage F: how many count sequences the progress-stage actor plays; a step routine raises it as it spawns a companion.
inline constexpr Cell<u8> count_byte{0x800BFA37};  // stage F's effect, hand-over and counter steps: the count byte
/// Stage A: the bursting object adds 1 each time a burst spawns its child; a step routine writes 2 as it spawns its
/// own, and the spawn lists and a four-variant object's first worker test it.
inline constexpr Cell<u8> progress_800BFA38{0x800BFA38};
inline constexpr Cell<u8> burst_child_count{0x800BFA38};  // stage A: the bursting object counts its children
/// Bit 0: set by the first response of stage F's home-placed actor that finds all three progress bytes at 255; while
/// it stays set, every later response gives code 8.
inline constexpr Cell<u8> progress_800BFA39{0x800BFA39};
/// Stage A's objects wait for its values and step it: 2, 4, 5, 10 and 11 among them.
inline constexpr Cell<u8> progress_800BFA3A{0x800BFA3A};
inline constexpr Cell<u8> progress_800BFA3B{0x800BFA3B};
inline constexpr Cell<u8> shared_sequence_counter{0x800BFA3B};  // stage A's first group handler 1, as it names it
/// Stage F: its sub-kind actor waits in sub-state 0 until it is nonzero; it gates the second sound emitter.
inline constexpr Cell<u8> progress_800BFA3C{0x800BFA3C};
/// Bits of the objects that spawn only while progress_800BF873 is set, each set once its object is taken.
inline constexpr Cell<u8> progress_800BFA3D{0x800BFA3D};
inline constexpr Cell<u8> indexed_object_bits{0x800BFA3D};  // stage Q: bit (index) sends its indexed object to state 3
// Stage E: behaviour sets A and G and the sequence objects test it; set G's mode worker sets 3.
inline constexpr Cell<u8> progress_800BFA3E{0x800BFA3E};
inline constexpr Cell<u8> progress_800BFA3F{0x800BFA3F};
/// Stage Q: a progress byte. Its table-dispatched object's contact sequence starts only at 0 and
/// writes 1; the index-0 indexed object's timed event starts on 2 and ends it with 3; the sequence of the typed object
/// of type 0 goes on from 3, and below it takes sequence state 5.
inline constexpr Cell<u8> progress_800BFA40{0x800BFA40};
/// Stage Q: a progress byte that its objects wait on. The indexed object's first phase waits for it to equal the
/// object's index_wait_table entry, the table-dispatched object's appearance starts when it reads 6, and the event
/// object spawns and takes main state 4 while it is 0.
inline constexpr Cell<u8> progress_800BFA41{0x800BFA41};
/// Stage A's ordered sequence: 2 × (k + 1) while it is the turn of the sequence-gated object's variant k, bit 7 once
/// it is complete. The follower objects drop at 2, 4 and 6, the turning object writes 2 and waits for 130 and then
/// 133, the multi actor's approach waits for 129 and then 132, and the step routines of the variant handlers write
/// 0x82 to 0x85.
inline constexpr Cell<u8> progress_800BFA42{0x800BFA42};
inline constexpr Cell<u8> ordered_sequence_byte{0x800BFA42};  // stage A's sequence-gated object: the sequence byte
/// Stage A: the progress-gated turning object turns while it holds 3, the eight-variant object's turn steps test it
/// against 3 and 7, the flag-wait chain waits for 5 and 7, and the part-built driver for 7 or more; the four-variant
/// object chooses its variant by it and writes 1 and 2, and the timed eight-step sequence writes 3, 4 and 5.
inline constexpr Cell<u8> progress_800BFA43{0x800BFA43};
inline constexpr Cell<u8> variant_choice_byte{
    0x800BFA43};  // stage A's four-variant handler and timed eight-step sequence
/// Stage A: the kind-table objects test bit 0x80 and their part raising sets bit 0x40; the timed state-table object
/// starts on bit 0x02, which the relocator sets; variant 1 of the spawning handler tests and sets bit 0x01.
inline constexpr Cell<u8> progress_800BFA44{0x800BFA44};
/// Stage F. Bit 0: the three-phase event actor sets it as its scripted event starts, and it sends a frozen thrown
/// object to its release. Bit 1: the triggered animation actor sets it once its byte +0x70 reads 0xFF, and the
/// two-sequence response actor's progress test answers 3 by it. The area director's spawn lists test both.
inline constexpr Cell<u8> progress_800BFA45{0x800BFA45};
inline constexpr Cell<u8> event_start_bits{0x800BFA45};  // stage F's three-phase event actor
inline constexpr Cell<u8> release_bits{0x800BFA45};      // stage F's thrown object
/// Stage A: the multi-part object's flag bits 0 to 5; the progress-bit cue sets one of bits 0 to 3 and clears bit 4,
/// the two-variant object handler waits for all four, and bit 6 chooses the two-variant actor's variant.
inline constexpr Cell<u8> progress_800BFA46{0x800BFA46};
/// Written 129 in an actor's one-shot mode, 1 by another as it ends, and 128 by one that waits for the 1; spawn lists
/// test bit 7.
inline constexpr Cell<u8> progress_800BFA47{0x800BFA47};
/// An event actor picks its set-up by 0, 1 or another value; a spawn list and a reaction actor wait for 0.
inline constexpr Cell<u8> progress_800BFA48{0x800BFA48};  // where only its address is known
/// Stage D's walking actor: the counter that each actor made with id 57 counts up (a byte, modulo 256).
inline constexpr Cell<u8> id_57_counter{0x800BFA48};
inline constexpr Cell<u8> progress_800BFA49{0x800BFA49};
/// Bits 0, 1 and 2, each set and tested by its own object: a strip actor's trigger step 2, a four-part object's
/// sub-state 1 and a triggered actor's activation sequence.
inline constexpr Cell<u8> progress_800BFA4B{0x800BFA4B};
inline constexpr Cell<u8> progress_800BFA4D{0x800BFA4D};  // where only its address is known
inline constexpr Cell<u8> delivered_posts{0x800BFA4D};    // a bit for each post object that has delivered its post
/// A value that objects wait on and move on: readers wait for it to exceed 14, or for 10 and 15, and test 1, 3, 30 and
/// 40; writers write 20, raise it to 40, or move it from 2 to 3; spawn lists test it.
inline constexpr Cell<u8> progress_800BFA4E{0x800BFA4E};
/// 1, 2, 4, 8: the data block flags that are set. The stage A object whose fall waits on progress_800BFA4E clears it on
/// one choice, and its choice box plays an animation for each set bit.
inline constexpr Cell<u8> progress_800BFA4F{0x800BFA4F};
inline constexpr Cell<u8> progress_800BFA50{0x800BFA50};
/// The trigger byte that stage B's two progress-variant actors share: they write and wait for 1 and 2.
inline constexpr Cell<u8> stage_b_trigger_byte{0x800BFA51};
/// Stage I: cleared by the variant object's fifth variant at set-up; nonzero, it lets variant 4 leave its first mode
/// and, with progress_800BF8FA done, moves the sixth variant on.
inline constexpr Cell<u8> progress_800BFA52{0x800BFA52};
/// Stage I's cue byte: 0 or 2 by the actor set-up, 1 once the actor steers; the carrier waits for 1 and stores 2.
inline constexpr Cell<u8> cue{0x800BFA53};
inline constexpr Cell<u8> progress_800BFA54{0x800BFA54};
inline constexpr Cell<u8> progress_800BFA55{0x800BFA55};
/// Stage K: the camera scripts' hand-shake with the rest of the stage: they write 0, 1, 2, 4 and 5 to it, and one of
/// them waits for 3.
inline constexpr Cell<u8> camera_cue{0x800BFA55};  // stage K's camera scripts
/// Stage K: with camera_cue, the progress bytes that advance the scripted sequence (the objects' common clock), which
/// its objects wait for and step on; the camera scripts wait for 0x800BFA57 to reach each of their values.
inline constexpr Cell<u8> progress_800BFA56{0x800BFA56};
/// The same bytes double as the counts of this exchange.
inline constexpr Cell<u8> children_obtained{0x800BFA56};  // stage K's child requests
inline constexpr Cell<u8> progress_800BFA57{0x800BFA57};
inline constexpr Cell<u8> children_answered{0x800BFA57};  // stage K's child requests
inline constexpr Cell<u8> progress_800BFA58{0x800BFA58};
/// Stage K: the step of the scripted object sequence; objects wait for it to reach a value and set it on, and the
/// area entry's set-up gives the parts kind value 39 once it is nonzero. Stage K calls it its event step, a
/// name that stage B's event_step holds.
inline constexpr Cell<u8> stage_k_event_step{0x800BFA58};  // stage K's scripted objects
/// Stage T: nonzero once the burst has happened (the burst sets it to 1); a burst actor that comes to its set-up after
/// that goes to its done state at once.
inline constexpr Cell<u8> burst_done{0x800BFA59};
/// While it is nonzero, button 0x4000 in phase 4 of the follow point sequence sets the sequence word to 2.
inline constexpr Cell<u8> progress_800BFA5B{0x800BFA5B};
/// While it is 0, the objects that read it post no request on a contact.
inline constexpr Cell<u8> progress_800BFABA{0x800BFABA};
inline constexpr Cell<u8> progress_800BFABB{0x800BFABB};  // stage B's second event actor: nonzero takes variant 12
inline constexpr Cell<u8> progress_800BFABC{0x800BFABC};

// Flag bytes above the others that stages test for zero; the role of most of them is not known.
inline constexpr Cell<u8> progress_800BFAC3{0x800BFAC3};
/// Stage F's two-sequence response: with progress_800BF8D8, progress_800BF934 and progress_800BF8DD, in the
/// order that they are asked, they make the code choice of the second sequence.
inline constexpr Cell<u8> progress_800BFAC4{0x800BFAC4}, progress_800BFAC5{0x800BFAC5};
inline constexpr Cell<u8> progress_800BFAD1{0x800BFAD1};  // 0 lets stage A's table spawner call resident_80040B48(56)
/// Nonzero: some contacts set their states without calling resident_80022D08.
inline constexpr Cell<u8> progress_800BFAD5{0x800BFAD5};
/// Nonzero: a contact neither writes the main actor's direction byte nor calls resident_80022D08; reporting touches
/// report nothing and a rider's timed sequence keeps its flags.
inline constexpr Cell<u8> progress_800BFAD6{0x800BFAD6};  // where only its address is known
inline constexpr Cell<u8> progress_800BFAD7{0x800BFAD7};
/// Three: objects pick tables, calls and steps by them and branch on the second; one repeats on the first, a spawn list
/// creates an entry while the first is nonzero, and an actor tests the third for zero.
inline constexpr Table<u8> progress_800BFAD8{0x800BFAD8};
inline constexpr Cell<u8> progress_800BFADA{0x800BFADA};
inline constexpr Cell<u8> progress_800BFADB{0x800BFADB};
inline constexpr Cell<u8> progress_800BFADF{0x800BFADF};  // where only its address is known
inline constexpr Cell<u8> progress_800BFAE1{0x800BFAE1};
inline constexpr Cell<u8> progress_800BFAE2{0x800BFAE2};  // stage B: picks placed actor 4's second sequence table
inline constexpr Cell<u8> progress_800BFAE3{0x800BFAE3};
inline constexpr Cell<u8> progress_800BFAE6{0x800BFAE6};  // stage F: 0 keeps the four-routine actor's table 0x8013577C
                                                          // and holds the follower's second mode at its exit
inline constexpr Cell<u8> opening_allowed{0x800BFAE7};    // stage F: nonzero lets the three-part actor open
inline constexpr Cell<u8> progress_800BFAE9{0x800BFAE9};
inline constexpr Cell<u8> progress_800BFAEA{0x800BFAEA};  // stage F: picks the progress-stage actor's programs
inline constexpr Cell<u8> progress_800BFAEB{0x800BFAEB};
/// Stage D's walking actor: the count bytes A and B, whose sum its spawn selector tests; case_byte_k is read when
/// they sum to 0.
inline constexpr Cell<u8> count_byte_a{0x800BFAEC}, count_byte_b{0x800BFAED};
/// Stage Z's variant flags 1 to 4, tested for nonzero in the order 1, 2, 3, 4, which is not their order in memory.
/// Stage F's four-slot actor reads them as its slot bytes, by the slot's value; 0 is free.
inline constexpr Cell<u8> variant_flag_1{0x800BFAEE};
inline constexpr Cell<u8> slot_0_byte{0x800BFAEE};        // stage F's four-slot actor
inline constexpr Cell<u8> progress_800BFAEE{0x800BFAEE};  // where its role is not known
inline constexpr Cell<u8> variant_flag_3{0x800BFAEF};
inline constexpr Cell<u8> slot_1_byte{0x800BFAEF};  // stage F's four-slot actor
inline constexpr Cell<u8> variant_flag_4{0x800BFAF0};
inline constexpr Cell<u8> slot_3_byte{0x800BFAF0};  // stage F's four-slot actor
inline constexpr Cell<u8> variant_flag_2{0x800BFAF1};
inline constexpr Cell<u8> slot_2_byte{0x800BFAF1};  // stage F's four-slot actor
/// Stage D: nonzero picks the other state tables of the progress script and the sequenced objects, and lets the
/// four-variant actor keep the one that it holds.
inline constexpr Cell<u8> progress_800BFAF9{0x800BFAF9};
/// Stage E's variant object: in behaviour state 2 at sub-state 0, variant 0 with progress_800BF906 below 255 hands
/// resident_80040D68 the state table 0x801365B4 while this byte is nonzero, else 0x800A3E58.
inline constexpr Cell<u8> progress_800BFAFA{0x800BFAFA};
/// Stage G's attendant-spawning object: unless progress_800BF901 reads 0xFF, nonzero chooses variant 1 and zero
/// variant 0.
inline constexpr Cell<u8> progress_800BFAFB{0x800BFAFB};
/// Stage G's two-variant object: nonzero, its sequence variant takes the other of two scripts at several points.
inline constexpr Cell<u8> progress_800BFAFD{0x800BFAFD};
/// Stage G's object class of driver 80123BB8, tested for nonzero at set-up and in state 2: with 0x800BF8FE at 255 the
/// first makes +0x5E 3, else 2; otherwise the second makes it 1, else 0, and lets state 2's selector 0 step on.
inline constexpr Cell<u8> progress_800BFAFE{0x800BFAFE};
inline constexpr Cell<u8> progress_800BFAFF{0x800BFAFF};
/// Stage G's progress-staged object: read at set-up for selector 1.
inline constexpr Cell<u8> progress_800BFB00{0x800BFB00};
inline constexpr Cell<u8> case_byte_k{0x800BFB01};  // stage D's walking actor
/// Stage Z's sequence handlers choose a state table by it, and one of its triggered state-table objects knows it as
/// resident data. The prefix is this header's rule for every byte of the range.
inline constexpr Cell<u8> progress_800BFB02{0x800BFB02};
inline constexpr Cell<u8> progress_800BFB04{0x800BFB04};
/// Stage F: picks the turning actor's first sequence and the answer of a flag choice.
inline constexpr Cell<u8> turning_actor_choice{0x800BFB05};  // stage F: the turning actor's first sequence
inline constexpr Cell<u8> progress_800BFB05{0x800BFB05};     // where its role is not known
inline constexpr Cell<u8> progress_800BFB06{0x800BFB06};
/// Stage I: nonzero takes the other branch of the variant object's fifth-variant modes 2 and 4.
inline constexpr Cell<u8> modes_2_and_4_branch{0x800BFB07};
inline constexpr Cell<u8> progress_800BFB08{0x800BFB08};  // stage D's walking actor tests it for nonzero
/// Stage R: the end trigger of the four-variant actor's variant 3, which finishes once it is nonzero and sets the byte
/// at 0x800BFE55.
inline constexpr Cell<u8> end_trigger{0x800BFB0C};
/// Stage R's record mark: the progress byte, while it is nonzero, puts the mark's record into state 3 and sets the
/// byte at 0x800BFE55 too.
inline constexpr Cell<u8> progress_800BFB0C{0x800BFB0C};
inline constexpr Cell<u8> progress_800BFB15{0x800BFB15};  // where only its address is known
inline constexpr Cell<u8> progress_800BFB17{0x800BFB17};  // stage D's variant-0 machine: picks a follow-up action
/// Stage Z's progress-gated object: with progress_800BF924, picks the second table of its waiting phase.
inline constexpr Cell<u8> progress_800BFB18{0x800BFB18};
inline constexpr Cell<u8> progress_800BFB1F{0x800BFB1F};  // nonzero: stage Z's sequence chain takes selector 28
inline constexpr Cell<u8> progress_800BFB22{0x800BFB22};
inline constexpr Cell<u8> progress_800BFB26{0x800BFB26};  // stage Z's contest: 0 gives its third variant +0x7A 70
inline constexpr Cell<u8> progress_800BFB28{0x800BFB28};
/// Stage F's waypoint stage actor: nonzero picks stage 4 or 2; ten or more sets the one-shot mark at stage 4.
inline constexpr Cell<u8> progress_800BFB2A{0x800BFB2A};
inline constexpr Cell<u8> progress_800BFB2B{0x800BFB2B};  // stage D's kind-1 phase routine, its second branch
/// Stage G's wandering-variant object: nonzero, step 1 of state 2 plays variant 1 the overlay's table 0x8012B394.
inline constexpr Cell<u8> progress_800BFB47{0x800BFB47};
/// Stage B's progress-variant actors choose their variants by it; stage F's scripted gated actor takes progress 1 at
/// set-up while it is nonzero; a leaf routine of each stage answers by it.
inline constexpr Cell<u8> progress_800BFB48{0x800BFB48};
inline constexpr Cell<u8> progress_800BFB49{0x800BFB49};
inline constexpr Cell<u8> progress_800BFB4F{0x800BFB4F}, progress_800BFB50{0x800BFB50};
inline constexpr Cell<u8> progress_800BFB51{0x800BFB51};
inline constexpr Cell<u8> progress_800BFB52{0x800BFB52};
inline constexpr Cell<u8> progress_800BFB53{0x800BFB53};
inline constexpr Table<u8> progress_800BFB54{0x800BFB54};  // four; stage A's progress watch counts the nonzero ones
inline constexpr Cell<u8> progress_800BFB58{0x800BFB58};
inline constexpr Cell<u8> progress_800BFB59{0x800BFB59};

/// Stage B's sixteen-state routine tests it beside progress_800BFAD5, with the same effect; nonzero enables stage F's
/// ground follower's effect call. Stage R's record mark and the end of its four-variant actor's variant 3 set it to 1;
/// stage A's pass-through object and stage K's area-entry set-up clear it.
inline constexpr Cell<u8> progress_800BFE55{0x800BFE55};
/// A bit for each area: the stages test the bit that area_number selects (the shift takes its low five bits), and
/// stage H's area completion object ORs in the bits of the area that it completes (area 10: bits 1 and 2; 11: bits 4
/// and 5; 12, 13 and 14: bits 6, 7 and 8).
inline constexpr Cell<u16> area_bits{0x800BFE56};
inline constexpr Cell<u16> progress_800BFE56{0x800BFE56};  // by its address, where only fixed bits of it are tested
inline constexpr Cell<u8> last_handed_value{
    0x800BFE60};  // stage A's overlay entry: the value last handed to resident_80044BD4
// bits of progress_800BFE56 that stages A, E and F test by their values
inline constexpr u16 progress_800BFE56_bit_02 = 1 << 1, progress_800BFE56_bit_80 = 1 << 7;
