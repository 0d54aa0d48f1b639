// The record that behaviour routines receive in a0 and the resident allocators return. A kind derives its own and
// names the fields that only it uses.
#pragma once

#include "game/part.h"
#include "game/vector.h"
#include "runtime/blocks.h"

/// Values of Actor::main_state.
struct Life {
    enum : u8 {
        set_up,
        state_0 = 0,  // where state 0 has no name of its own
        running,      // where state 1 is the run or running state
        state_1 = 1,  // where state 1 has no name of its own
        state_2,      // where state 2 has no name of its own
        idle = 2,     // where state 2 is the idle state
        inert = 2,    // where state 2 is the inert state
        finish = 2,   // where state 2 is the finish
        ending,  // where state 3 is the ending or the ending state (not where a text only says that resident_8007A624
                 // runs)
        // stage K's kind objects: resident_8007A624 does each frame's work; stage A's settling, bursting and swaying
        // objects: the state in which they retire
        retiring = 3,
        state_3 = 3,  // where state 3 has no name of its own
        // stage R's four-variant actor, stage K's section objects and hover-and-launch object, stage I's props, stage
        // G's route object and piece emitter: the finishing state
        finishing = 3,
        finished = 3,            // where state 3 is the finished state
        release = 3,             // where state 3 is the release
        attached = 1,            // where state 1 is the attached state
        active = 1,              // where state 1 is the active state
        working = 1,             // where state 1 is the working state
        drift = 1,               // where state 1 is the drift
        end = 2,                 // where state 2 is the end
        end_3 = 3,               // where states 2 and 3 are both the end (`end` is the 2)
        released = 2,            // where state 2 is the released state
        ending_2 = 2,            // where states 2 and 3 are both the ending states (`ending` is the 3)
        reaction = 2,            // where state 2 is the reaction
        common_step = 3,         // where state 3 is the common step
        final = 3,               // where state 3 is the final state
        handed_to_8007A624 = 3,  // where state 3 is the state handed to resident_8007A624
        parked = 3,              // where state 3 is the parked state
        hand_over = 3,           // where state 3 is the hand-over state
        hand_off = 3,            // where state 3 is the hand-off
        removal = 3,             // where state 3 is the removal
        update = 1,              // where state 1 is the update
        step = 1,                // where state 1 is the step
        end_state = 3,           // where state 3 is the end state
        handing_over = 2,        // where state 2 is the hand-over
        finishing_2 = 2,         // where state 2 is the finishing state (`finishing` is the 3)
        ended = 3,               // where state 3 is the ended state
        end_step = 3,            // where state 3 is the end step
        finish_3 = 3,            // where state 3 is the finish
        dormant = 2,             // where state 2 is the dormant state
        event_step = 2,          // where state 2 is the event step

        resident_step = 3,    // where state 3 is the resident step
        resident_step_2 = 2,  // where states 2 and 3 are both resident steps (`resident_step` is the 3)

        per_actor_step = 3,  // where state 3 is the per-actor step

        closing_2 = 2,  // where states 2 and 3 are both the closing states
        closing_3 = 3,  // the second of the closing states
    };
};

/// Bits of Actor::flags.
struct ActorFlag {
    enum : u8 {
        // bit 0 = active, as the contact walks of stages B, D, G, H, J, M, O, Q, R, T, U and Z call it, and stage A's
        // of the records on its object lists: the walks pass over records without it (stage S's passes: "live")
        active = 1,
        bit_0x01 = 1,  // where its role is not known
        kept_out = 2,  // stages G and I: bit 0x02 keeps a listed object out of a pass (in G, of target claims too)
        no_longer_active = 2,  // stage U's contact handler: storing 2 leaves a listed record no longer active
        // bit 0x02, or the value 2 stored alone, where its role is not known; stage A's object pass handlers store 2
        // to retire an object, clearing bit 0x01, the bit that the pass tests; stage A's kind-table objects store 2
        // in their activity byte at each claim
        flag_0x02 = 2,
        flag_0x04 = 4,
        marked_off = 2,   // stage B's contact code: storing 2 marks a record off, and the walks pass it over
        takes_part = 1,   // stages A, D, E, F, I and L's passes: a record takes part in the walks while the bit is set
        no_request = 2,   // stages F and G's request workers: with bit 0x02 set, no request is posted for the record
        flagged_off = 2,  // stage A's list-2 records: with bit 0x02 set, a record is flagged off and passed over
    };
};

/// Values of Actor::sequence_status. Putting an entry into the actor clears it. 255 is `finished` for the routines
/// that read it as the end of the sequence, and `awaited` for those that only wait for it.
struct SequenceStatus {
    enum : u8 { cleared, started, finished = 255, awaited = 255 };
    enum : u8 { installed = 1 };  // where 1 follows the installation of a state table
};
/// Values of Actor::sequence_marker: stage D's kind routines and their scripts read 255 once the sequence has ended.
struct SequenceMarker {
    enum : u8 { ended = 255 };
};
/// Values of Actor::sequence_flags. Starting a sequence sets 0, 2, 4 or 6 from its table's flags word; code outside
/// the actor writes 255 once the running sequence has ended.
struct SequenceFlags {
    enum : u8 { ended = 255 };
};
/// The value 2 that routines write into byte +0x70 right after they start a sequence or hand on a state table, under
/// each stage's name for the byte (Actor::sequence_status, stage E's status byte status_byte_70 among them). Such
/// routines write 1 or 2 there; what the 2 means is not known.
inline constexpr u8 sequence_status_2 = 2;

/// The record whose address is kept at +0x6C (Actor::entry_address): stage F's `waypoint_record`, which
/// resident_80040D68 installs, and stage G's point record. The step routines that carry an actor to its point read
/// the end point and the turn mode; stage G calls them its point's x and z and a mode.
struct WaypointRecord : Record {
    FIELD(u16, end_x, 0x04)
    FIELD(u16, x, 0x04)  // stage G
    FIELD(u16, end_z, 0x06)
    FIELD(u16, z, 0x06)          // stage G
    FIELD(s16, turn_mode, 0x0A)  // 0 no turn, 1 turn before travelling, -1 face the way at once, else turn on the way
    FIELD(s16, mode, 0x0A)       // stage G
};
using PointRecord = WaypointRecord;  // stage G

/// The record whose address an actor holds at +0x38, set up outside the overlays' routines: stage B calls it the
/// motion record, which the resident motion routines keep; most other stages give it no name (stage A's third group
/// reads it as its progress record), and read a half of it at +2 or +4.
struct RecordAt38 : Record {
    FIELD(u16, motion_word, 0x02)
    FIELD(u16, half_02, 0x02)  // where its role is not known
    FIELD(u16, half_04, 0x04)  // a layout code and a value in some kinds; others wait on it or compare it with a value
    FIELD(u16, gating_half,
          0x04)               // stage G's attendant-spawning class and sequence step: the half that gates the record
    FIELD(u8, byte_04, 0x04)  // its low byte, where a routine reads it a byte wide
    FIELD(u16, part_selection, 0x04)   // stage B's spin actor: the new part-selection value
    FIELD(u16, status_halfword, 0x04)  // stage B's kind-13 actor: the status halfword of the current motion
    FIELD(u16, watched_half, 0x04)     // stage F's wandering actor: watched in its walk, zero or not
    FIELD(u16, wait_condition, 0x04)   // stage B's emission step: the wait condition, nonzero letting it go on
};
using MotionRecord = RecordAt38;  // stage B's kind-13 and pulling actors

/// Angles count 4096 to a turn, and y grows downward.
struct Actor : Record {
    // flags: where a routine tests, sets or clears bits of the byte, and stage E's contact routines, which call a
    // listed record's +0x00 its flag bits
    FIELD(u8, flags, 0x00)
    // the kind/active byte: wherever a routine only stores, loads or compares values there and names it no other way
    FIELD(u8, kind_active_byte, 0x00)
    FIELD(u8, byte_00, 0x00)  // where the record is no actor record, though its code borrows the actor's head
    // the kind byte: stage O's button choice step with move outcomes, stage B's scripted event actor and
    // contact-reaction actor, stage A's first handler group, stage E's set E placed objects, stage D's variant
    // workers, and stage Z's scripted event, sequence chain and three-mode objects
    FIELD(u8, kind_byte_00, 0x00)
    // the activity byte: stage A's kind-table objects (2 at a claim, 1 at a flip), stage H's spinning returning object,
    // stage L's type-208 actor, stage E's reactive prop
    FIELD(u8, activity, 0x00)
    // The run gate, as stage H's swinging object calls it: while it is 0 its run frame stops early; it only reads it.
    // Stage A's object kinds, drifters, variant handlers and third-group support, and the followers of its effects,
    // use +0x01 so without a name of their own: their running frames set it, or copy it from the
    // record that they follow, and their later steps test it (in most, the closing resident calls run only while it
    // is nonzero).
    FIELD(u8, run_gate, 0x01)
    // stage F's swing actor: nonzero enables the distance pass over the parts
    FIELD(u8, distance_pass_gate, 0x01)
    // stage A's eight-variant object, stage B's event and spin actors, stage E's kind-29 burst object: the tail switch,
    // nonzero makes the tail of the running states make its resident calls
    FIELD(u8, tail_switch, 0x01)
    FIELD(u8, effect_gate, 0x01)    // stage A's handler groups: no effect cue while it is 0
    FIELD(u8, visible, 0x01)        // the segmented surface: its visibility for the frame
    FIELD(u8, frame_flag, 0x01)     // stage Z's effect objects
    FIELD(u8, byte_01, 0x01)        // where its role is not known
    FIELD(u8, presence, 0x01)       // the presence byte: stage E's attached object, stage B's hopping actor
    FIELD(u8, shown_flag, 0x01)     // the actor set of stages F, G and I, stage Z's prop class: the shown flag
    FIELD(u8, notify_byte, 0x01)    // stage A's multi_actor: the notify byte, written 1 before resident_800517F8
    FIELD(u8, activity_byte, 0x01)  // stage B's fixed-placement actor
    FIELD(u8, display_flag, 0x01)   // stage I's objects
    // stage R's four-variant actor: its flag, which a companion copies from its parent; stage Z's span object: its
    // parent's flag byte, which it copies
    FIELD(u8, flag_01, 0x01)
    FIELD(u8, request_flag_01, 0x01)  // stage Z's phased sequences: the request flag, nonzero calls resident_800518FC
    FIELD(u8, kind, 0x02)             // the key of the contact walks
    FIELD(u8, byte_02, 0x02)          // where its role is not known
    FIELD(u8, descriptor_selector, 0x02)  // stage Z's motion sequence: selects the motion descriptor
    // stage A's chain pass over object list 1, stage B's contact code, the contact passes and reactions of stages D and
    // O, stage L's type-208 and type-210 spawners: the type
    FIELD(u8, type_02, 0x02)
    FIELD(u8, variant, 0x03)
    FIELD(u8, byte_03, 0x03)  // where a stage gives it no role
    FIELD(u8, code_03, 0x03)  // stage B's contact handlers: the code
    // stage G's lifecycle, placed and triggered-series objects, stage H's swinging object: the type index
    FIELD(u8, type_index, 0x03)
    FIELD(u8, placement_mode_03, 0x03)  // stage B's scripted event actor: the placement mode
    FIELD(u8, instance, 0x03)           // stage I's actors: the instance index
    // stage A's chain pass over object list 1, stage B's pairing walk of the third list: the sub-type
    FIELD(u8, sub_type_03, 0x03)
    // the kind byte: stage A's kind-table set-up and kind responses, stage E's sequence objects, stage Z's placed
    // objects and populator, the float children of stage B's typed actor
    FIELD(u8, kind_byte_03, 0x03)
    FIELD(u8, kind_03, 0x03)  // the kind, where a stage calls +0x03 so
    // the sub-kind: stage E's height corrections (of record B), stage B's contact walks (of a list record), stage L's
    // type-210 spawners
    FIELD(u8, sub_kind_03, 0x03)
    FIELD(u8, progress_bit_number, 0x03)  // stage Z's activated object: the number of the progress bit it sets
    FIELD(u8, actor_type, 0x03)           // stage B's extending column: the actor type
    FIELD(u8, type_03, 0x03)              // stage B's typed actor: the type
    // stage Q's typed object and object with parts: the type that indexes their tables; stage E's set E: bits 0-4 the
    // object type
    FIELD(u8, object_type, 0x03)
    FIELD(u8, slot_index_03, 0x03)    // stage E's slot marker and slot set step: the slot index
    FIELD(u8, second_selector, 0x03)  // stage E's third-list contact pass: the second selector

    FIELD(u8, main_state, 0x04)
    FIELD(u8, driver_state, 0x04)  // stage H's object steps and anchored timed object: the driver state
    FIELD(u8, sub_state_04, 0x04)  // stage A's actor event phase: the first of its sub-state bytes +4 to +7
    // the lifecycle byte, as the lifecycle-driven records of stages A, B, D, E, F, G, H, I, K, O and Z call it
    FIELD(u8, lifecycle_byte, 0x04)
    FIELD(u8, byte_04, 0x04)  // where its role is not known
    FIELD(u8, state, 0x05)
    // stage A's triggered object, stage B's squash actor, stage Z's sequence-chain object, stage E's set H child: the
    // phase
    FIELD(u8, phase_05, 0x05)
    FIELD(u8, watch_step, 0x05)  // stage A's progress watch
    // a sub-state: stage E's kind-18 actor's and stage M's ground runner's of state 1, stage B's part stacks' of their
    // build and release, stage B's variant actor's of its phased behaviour and turning phases, stage A's relocation
    // handler's of its acting state; and so in the other stages whose records read it as a sub-state
    FIELD(u8, sub_state_05, 0x05)
    // the main state: stage E's actor step, level-state update, roaming actor and followers, and stage L
    FIELD(u8, main_state_05, 0x05)
    FIELD(u8, step_index_05, 0x05)  // stage E's row spawner: the step index
    FIELD(u8, stage_05, 0x05)       // stage E's staged interaction object: the stage
    FIELD(u8, byte_05, 0x05)        // where its role is not known
    FIELD(u8, growth_step, 0x05)    // stage B's typed actor: the type-8 growth step counter
    // the sequence state of stage D's twelve-state sequence, stage A's zone-state objects and stage Q's typed object
    FIELD(u8, sequence_state_05, 0x05)
    // stage A's part-raising sequence and pass-through trigger: the step byte
    FIELD(u8, step_byte_05, 0x05)
    // stage K's reference-facing object: the step byte; stage B's drop-and-reset and driven-record actors: the step
    FIELD(u8, step_05, 0x05)
    FIELD(u8, form_05, 0x05)       // stage Z's scripted event object: the form
    FIELD(u8, trigger_step, 0x05)  // stage B's two-child trigger actor: the trigger step in state 1
    FIELD(u8, active_step, 0x05)   // stage L's squash actor: the step of its active state
    // stage A's handlers with variant workers: the worker sub-state
    FIELD(u8, worker_sub_state, 0x05)
    FIELD(u8, sub_state, 0x06)        // the sub-state, where a stage calls +0x06 so; a stage's own word is beside it
    FIELD(u8, byte_06, 0x06)          // where its role is not known
    FIELD(u8, sub_phase_06, 0x06)     // stage A's triggered object: the sub-phase within phases 1 and 2
    FIELD(u8, worker_phase, 0x06)     // stage A's handlers with variant workers: the phase within sub-state 1
    FIELD(u8, once_flag, 0x06)        // stage A's relocation handler: the once-flag of sub-state 1
    FIELD(u8, handshake_step, 0x06)   // stage A's handshake sequence and kind-2 handshakes: the step
    FIELD(u8, shrink_out_step, 0x06)  // stage B's shrink-out actor
    FIELD(u8, finishing_step, 0x06)   // stage B's typed actor
    FIELD(u8, cycle_step, 0x06)       // stage D's sequence cycle
    FIELD(u8, second_sub_state_06, 0x06)  // stage Z's variant switch steps: the second sub-state byte
    // stage F's scripted gated event: its linked record's step byte; stage Z's sequence-chain object: the step byte,
    // variant 0's step index; stage A's event phase steps and sequenced object: the step byte
    FIELD(u8, step_byte_06, 0x06)
    // stage Z's sequence-chain object: variant 1's phase; stage A's progress sub-states and stage B's rolling and
    // falling actor: the phase within a sub-state
    FIELD(u8, phase_06, 0x06)
    // stage G's object sequence step and triggered-series object, stage A's two-variant actor and five-step sequence
    // routine: the step
    FIELD(u8, step_06, 0x06)
    FIELD(u8, sequence_step_06, 0x06)  // the step of the sequence: stage G's progress counter, stage Z's five-step one
    // stage A's two-variant handler's workers: the step within sub-state 1
    FIELD(u8, variant_worker_step, 0x06)
    // stage B's scripted event actor: the sequence stage
    FIELD(u8, sequence_stage_06, 0x06)
    FIELD(u8, third_state_byte, 0x06)  // stage N's path actor: the third state byte, which its start path clears
    FIELD(u8, step, 0x07)
    FIELD(u8, byte_07, 0x07)        // where its role is not known
    FIELD(u8, sub_state_07, 0x07)   // stage A's actor event phase: the last of its sub-state bytes +4 to +7
    FIELD(u8, further_state, 0x07)  // stage I's travel state: the further state byte
    // stage D's sloped object placement and platform contact: the per-routine sub-state
    FIELD(u8, per_routine_sub_state, 0x07)
    // a state byte: stage O's button choice step with move outcomes, stages E, H and Z; the last of the main actor's
    // state bytes +4 to +7 that stage B's lift and stage Z's carriers write
    FIELD(u8, state_byte_07, 0x07)
    FIELD(u8, sequence_state_07, 0x07)     // stage E's attached-actor sequence: the sequence state
    FIELD(u8, reaction_mark, 0x07)         // stage Z's contact reaction handlers: the reaction mark, 1 or 2
    FIELD(u8, case_index, 0x07)            // stage Z's kind-0x41 attach: the case index of the attachment
    FIELD(u8, bob_state, 0x07)             // stage L's bobbing state: the bob state of the bob-at-level routine
    FIELD(u8, attachment_sub_state, 0x07)  // stage D's attachment state machines
    FIELD(u32, state_word, 0x04)           // all four at once, main_state lowest
    FIELD(u16, state_pair, 0x04)           // main_state and state at once, main_state lowest
    FIELD(u16, sub_state_and_step, 0x06)   // storing a sub-state here clears the step
    FIELD(u16, half_06, 0x06)              // +6 and +7 at once, where +7 has no role
    FIELD(u8, sub_step_07, 0x07)           // stage Z's press-count, airborne and grab travel states: the sub-step
    FIELD(u8, phase_07, 0x07)              // stage Z's mode hand-over: the phase
    // stage Z's phased sequences: the second sub-state; stage D's frame-end bounds: the second of its sub-state bytes
    FIELD(u8, second_sub_state_07, 0x07)
    FIELD(u8, second_stage_counter, 0x07)  // stage Z's flag-triggered two-stage sequence

    FIELD(u8, part_count, 0x08)
    FIELD(u8, byte_08, 0x08)            // where only its offset is known
    FIELD(u8, frame_block_index, 0x08)  // stage D's leaping child's parent: 1-based, of the frame block
    FIELD(u8, counter_08, 0x08)         // stage D's twelve-state sequence: a counter
    FIELD(u8, next_free_slot, 0x08)     // stage A's part attachment: the slot of the next free part table entry
    FIELD(u8, second_part_count,
          0x09)               // a second copy of part_count; stage B's part stack lowers it for each part released
    FIELD(u8, byte_09, 0x09)  // where only its offset is known
    FIELD(u8, sub_record_count, 0x09)     // stage K's area-entry set-up: the sub-records linked from +0xC0
    FIELD(u8, linked_record_count, 0x09)  // stage K's jump: the count of linked records
    // stage A's multi-part and part-built objects, stage Q's part-set object: the copy of the part count
    FIELD(u8, part_count_copy, 0x09)
    FIELD(u8, linked_part_count, 0x09)   // the number of part records linked from +0xC0
    FIELD(u8, linked_model_count, 0x09)  // stage H's table objects: the linked model records listed from +0xC0
    FIELD(u8, counter_09, 0x09)          // stage D's twelve-state sequence: a counter
    FIELD(u8, second_counter_09, 0x09)   // stage A's part attachment: a second counter, raised with next_free_slot
    // the flag byte, where a stage calls +0x0B so (A, B's placed actors 1 and 2 and kind-13 actor, F, G, K, Z)
    FIELD(u8, flags_0B, 0x0B)
    FIELD(u8, byte_0B, 0x0B)  // where its role is not known
    // stage D's variant controller, its workers and the walking actor: the set-up byte
    FIELD(u8, set_up_byte, 0x0B)
    FIELD(u8, contact_class, 0x0C)  // stage F's object contact: the contact class
    FIELD(u8, class_0C, 0x0C)       // stage F's hand-over check and stage D's main actor pass: the class
    FIELD(u8, category, 0x0C)       // stage E's attached-actor steps and contact passes: the category
    FIELD(u8, byte_0C, 0x0C)        // where its role is not known
    FIELD(u8, type_byte, 0x0C)      // stage I's interaction passes: the type byte
    FIELD(u8, contact_type, 0x0C)   // stage T and U's object pass: the contact type
    FIELD(u8, sub_kind_0C, 0x0C)    // stage S's object pass: the sub-kind
    FIELD(u8, flags_0D, 0x0D)       // a flag byte
    FIELD(u8, byte_0D, 0x0D)        // where its role is not known
    FIELD(u16, half_0E, 0x0E)       // many set-ups clear it; some kinds keep a value of their own in it
    FIELD(Ptr<Actor>, parent, 0x10)
    FIELD(Ptr<Actor>, word_10, 0x10)              // where its role is not known
    FIELD(Ptr<Actor>, partner_link, 0x10)         // stage E's set D partner: its link back to the object
    FIELD(Ptr<Actor>, companion_record_10, 0x10)  // stage I's actor set-up: the companion record that it creates
    // stage D's position followers and stage F's box push-out: the linked record; stage F's radial contact handlers:
    // the main actor's, which they compare with the object
    FIELD(Ptr<Actor>, linked_record_10, 0x10)
    // Stage Z's phased sequence step routines (the record that the routine created) use spawned_object, its
    // four-variant object (the linked record) linked_record_14.
    FIELD(Ptr<Actor>, companion, 0x14)
    FIELD(Ptr<Actor>, spawned_object, 0x14)  // stage B's kind-13 actor and projectile: the object spawned
                                             // stage Z's phased sequence steps: the record that they create
    // the child record: stage B's second progress-variant and child countdown actors, stage G's five-variant object,
    // stage F's child steps
    FIELD(Ptr<Actor>, child_record, 0x14)
    FIELD(Ptr<Actor>, word_14, 0x14)               // where its role is not known
    FIELD(Ptr<Actor>, record_14, 0x14)             // stage F's answer steps: a record
    FIELD(Ptr<Actor>, second_linked_record, 0x14)  // stage E's attached object: its partner
    FIELD(Ptr<Actor>, requester, 0x14)             // stage E's sequence classes: the record that asked
    FIELD(Ptr<Actor>, link_14, 0x14)               // stage E, where it links to another record
    FIELD(Ptr<Actor>, spawned_actor, 0x14)         // stage H's spawned object: the actor that the spawner made
    FIELD(Ptr<Actor>, linked_record_14, 0x14)      // stage I's props: the linked record
    FIELD(Routine, drawing, 0x18)                  // the address of the drawing routine
    FIELD(Routine, word_18, 0x18)                  // where its role is not known
    FIELD(Routine, behaviour, 0x1C)
    FIELD(Ptr<Actor>, next, 0x24)  // in the primary chain; 0 ends it
    FIELD(u8, byte_28, 0x28)       // where its role is not known; several spawners set bit 0x80 of it
    FIELD(u8, flags_28, 0x28)      // the flags: stage F's follower, stage Z's idling and patrolling class
    // the flag byte: stage G's spawners and set-ups, two of stage F's actor kinds, stage A's pieces spawner, stage M's
    // child spawners, the link request spawner of stages F and I
    FIELD(u8, flag_byte_28, 0x28)
    FIELD(u8, flag_bits_28, 0x28)  // stage A's kind-table set-up: the flag bits
    FIELD(u8, contact, 0x29)       // the contact flag
    FIELD(u8, byte_29, 0x29)       // where its role is not known
    // stages F and I, stage B's catcher, stage L's opponent, stage M's ground runner and rolling object: the ground
    // contact byte
    FIELD(u8, ground_contact, 0x29)
    FIELD(u8, ground_memo, 0x29)      // stage F's ground probe, waypoint travel and jump arc: `ground_memo`
    FIELD(u8, trigger_byte_29, 0x29)  // stage A's objects from 80121C2C to 801268D8: the other of their trigger bytes
    // stage G's object set and actor set, stage D's segmented surface and bobbing actor, stage B's turning handlers,
    // stage Z's glide, activated object and swinging object: the contact flag
    FIELD(u8, contact_flag_29, 0x29)
    // Stage Z's nine-kind object's trigger-driven kinds call it the trigger byte too, and use trigger_byte_29.
    // the trigger flag: stage L's squash actor (set from outside), stage E's set A launcher
    FIELD(u8, trigger_flag_29, 0x29)
    FIELD(u8, rider_flag, 0x29)  // stage E's attached strip object: set when it attaches main_actor
    // one of the record's two flag bytes (+0x29 and +0x2B), where a stage gives it no other role; each routine that
    // uses it sets, tests or clears it as its own stage tells. Stages A, B, D, E, F, G, H, J, L, M, O, Q, R, T, U, V
    // and Z, on their own records and the main actor's.
    FIELD(u8, flag_29, 0x29)
    // stage G: the progress-counter object's start flag, the last classes' `contact latch` (1 on a reported
    // contact), the flow control's touch mark
    FIELD(u8, start_flag, 0x29)     // stage G
    FIELD(u8, contact_latch, 0x29)  // stage G
    FIELD(u8, touch_mark, 0x29)     // stage G
    FIELD(u8, contact_marks, 0x29)  // stage Z's contact and grab code: the contact marks
    FIELD(u8, zone_mark, 0x29)      // stage I's contact handlers: the zone mark
    FIELD(u8, flag_byte_29, 0x29)   // stage S's transfer actors: the flag byte, beside the one at +0x28
    // the contact mark beside +0x2B's: stage A's sequence-gated object, stage E's size-cycle actor (set outside,
    // cleared after every running frame), stage L's solid push-out, stage D's support and slope reactions (the mark
    // that they leave on an object); stage L's object pairs and stage D's part walks and slope push write it on a
    // contact; stage D's object passes leave it on a list object
    FIELD(u8, contact_mark_29, 0x29)
    // the zone byte, which objects compare with the main actor's (stage Z's zone and range tests: with the scratchpad
    // byte 0x1F800207); elsewhere a class byte
    FIELD(u8, zone, 0x2A)
    FIELD(u8, tag_byte, 0x2A)       // the same, as stages T and U call it: actors compare their tag with it
    FIELD(u8, class_byte, 0x2A)     // the same, as stage B's late routines call it: a child copies its parent's
    FIELD(u8, byte_2A, 0x2A)        // where its role is not known
    FIELD(u8, gate_byte, 0x2A)      // stage M's plank contacts: their test runs only while it is 1
    FIELD(u8, ground_code, 0x2A)    // stage A's handler groups: set at set-up, replaced by the floor query
    FIELD(u8, selector_byte, 0x2A)  // stage E's scratch point: of its step codes; stage A's activity test
    FIELD(u8, group_byte, 0x2A)     // stage E's set G: the group byte, compared with main_actor's
    // a code left there from outside the record's routines: stage G's event code, stage B's event byte
    FIELD(u8, event, 0x2B)
    // the direction byte, 256 units to a turn: stages B, D, E, L and Z; stages G and M give +0x2B as such a direction,
    // and so does stage A's knock-away flight, of the launch that its second and third handler groups share
    FIELD(u8, direction_byte, 0x2B)
    FIELD(u8, heading_byte, 0x2B)  // stage H's list contacts: the heading byte
    // stage T and U's object pass and contact walks, stage Z's floating and second objects: the contact flag
    FIELD(u8, contact_flag, 0x2B)
    // stage R and S's object passes, stage A's contacts on objects, stage B's contacts on list records, stage F's
    // radial handlers, the contact code of stages E, F and G, stage G's edge probe: the contact mark
    FIELD(u8, contact_mark, 0x2B)
    FIELD(u8, touched_markers, 0x2B)  // stage N: the bit set of the path markers touched on a run
    // stages A, E and Z, stage B's event actors and stage G's five-variant object: the trigger byte, whose codes their
    // handlers test
    FIELD(u8, trigger_byte, 0x2B)
    // the trigger code, where a stage calls +0x2B so (stage A's step routines from 8013CAC0, stage F's five-mode actor,
    // stage Z's contest and fixed-place objects among them)
    FIELD(u8, trigger_code, 0x2B)
    // stage A's second and third handler groups: it suspends their handlers, outside their launch
    FIELD(u8, suspend_countdown, 0x2B)
    // the flag byte, as the records of stages A, B, D, E, F, G, M, O and Z call it; their routines read, test or
    // clear it, each kind in its own way, and where it is known who sets it, that is code outside them (stage B's
    // late actor handlers, stage A's routines from 801371CC). Stage A's first handler group: its handlers test it for
    // the value 3, its driver clears it at set-up and after every run.
    FIELD(u8, flag_byte, 0x2B)
    // stage E's attached and reactive objects, stage G's flag-triggered objects: the trigger flag
    FIELD(u8, trigger_flag, 0x2B)
    FIELD(u8, collision_bits, 0x2B)      // stage Z's multi-phase object: the contact bits of its collision test
    FIELD(u8, contact_state_byte, 0x2B)  // stage H's object records, its pair passes among them: the contact state
    FIELD(u8, step_flag, 0x2B)           // stage G's progress-counter object: the step flag
    FIELD(u8, partner_state, 0x2B)       // stage G's contact workers, range scan and request check: the partner state
    FIELD(u8, contact_value, 0x2B)       // stage G's two-variant object: the contact value
    FIELD(u8, contact_code_2B, 0x2B)     // stage B's actor handlers: the contact code
    FIELD(u8, byte_2B, 0x2B)             // where its role is not known
    FIELD(u8, facing_byte, 0x2B)         // stage A's trigger-point worker: the facing byte
    // stage Z's contact and grab code: the mark or direction byte (its record walk's marks among them)
    FIELD(u8, mark_or_direction, 0x2B)
    // stage Z's three-mode object: its table sequences' wait steps go on only when it reads 3, which code outside
    // them writes; its set-up and every run tail clear it
    FIELD(u8, release_byte, 0x2B)

    NESTED(Position, position, 0x2C)
    FIELD(s32, fine_x, 0x2C)
    FIELD(s32, fine_y, 0x30)
    FIELD(s32, fine_z, 0x34)
    FIELD(s16, x, 0x2E)
    FIELD(s16, y, 0x32)
    FIELD(s16, z, 0x36)

    // stage B's kind-13 and pulling actors: the motion record, which the resident motion routines keep (the kind-13
    // actor's step routines call it a linked record, whose u16 at +4 is the status halfword)
    FIELD(Ptr<MotionRecord>, motion_record, 0x38)
    // where a stage gives the record no name, of which it reads only a half at +2 or +4
    FIELD(Ptr<RecordAt38>, record_38, 0x38)
    FIELD(u32, resource, 0x3C)  // a resource_ptr_table word that the set-ups copy; stage E: data pointer
    FIELD(u32, word_3C, 0x3C)   // where its role is not known

    FIELD(s16, timer, 0x40)
    FIELD(s16, tick_count, 0x40)  // stage N's status display: the main actor's tick count, 30 ticks a second
    FIELD(s16, countdown, 0x40)   // where it counts down
    // stage G's spawn-and-wait type, stage Z's scenery class, stage B's hopping actor: the wait counter
    FIELD(s16, wait_counter, 0x40)
    FIELD(s16, half_40, 0x40)  // where its role is not known
    // stage D's attachment state machines, stage A's part-built objects, stage L's opponent driver: the step timer
    FIELD(s16, step_timer, 0x40)
    // stage E's lookup object and set A, stage A's arc after a wait, stage B's three- and two-state speed routines:
    // raised or lowered once a call. Stage B's five- and four-state record routines, which share the speed routines'
    // repeated call, name it the run counter of the repeated call.
    FIELD(s16, call_counter, 0x40)
    // stage E's set A type-4 approaches: the settle and wait counter
    FIELD(s16, settle_and_wait_counter, 0x40)
    // stage E's set A launch sequence: the shake counter
    FIELD(s16, shake_counter, 0x40)
    // the frame counter: stage F's face-partner state (up while facing, then down from 7), stage G's fixed-spot move,
    // stage B's variant actor
    FIELD(s16, frame_counter_40, 0x40)
    FIELD(s16, emitter_timer_a, 0x40)    // stage L's spin-hop step: emitter timer A
    FIELD(s16, end_of_step_timer, 0x40)  // stage L's spin-hop step: the end-of-step timer
    FIELD(s16, delay_counter, 0x40)      // stage A's object sequence with the main actor turn: the delay counter
    FIELD(s16, push_counter, 0x40)       // stage B's take-over actor: the push counter
    // stage G's parent push: the frame counter of its timed sequence
    FIELD(s16, sequence_frame_counter, 0x40)
    FIELD(s16, counter, 0x42)
    FIELD(s16, press_counter, 0x42)    // stage A's sub-state routine: plus one per press
    FIELD(s16, value_index, 0x42)      // stage G's object sequence: the index k into its value table
    FIELD(s16, half_42, 0x42)          // where its role is not known
    FIELD(s16, countdown_42, 0x42)     // stage A's kind-table objects (held against -1): the countdown
    FIELD(s16, emitter_timer_b, 0x42)  // stage L's spin-hop step: emitter timer B
    FIELD(s16, speed, 0x44)
    FIELD(s16, half_44, 0x44)          // where its role is not known
    FIELD(s16, sideways_speed, 0x44)   // stage L's spin-hop step: the sideways speed of a hop
    FIELD(s16, push_speed, 0x44)       // stage B's take-over actor: the push speed
    NESTED(ShortVector, motion, 0x48)  // a direction that `speed` scales, or a velocity
    FIELD(s16, motion_x, 0x48)
    FIELD(s16, direction_x, 0x48)  // the direction x, or x factor of the direction, that most stages' movers keep
    FIELD(s16, half_48, 0x48)      // where its role is not known
    // the main actor's factor of the push in x: stage B's take-over actor, stage A's multi-actor eight-case sequence
    FIELD(s16, push_factor_x, 0x48)
    // along y: most stages add it shifted left 8 to the 16.16 y; some (stage L's type-208 actor) add it times 4096
    FIELD(s16, vertical_speed, 0x4A)
    FIELD(s16, half_4A, 0x4A)               // where its role is not known
    FIELD(s16, y_step_factor, 0x4A)         // stage Z's table-reached moving object: the factor of the y step
    FIELD(s16, rate_4A, 0x4A)               // stage Z's accelerating motion object: the rate
    FIELD(s16, vertical_velocity_4A, 0x4A)  // stage A's and stage K's launched objects: the vertical velocity
    // stage D's turning segment: the y of the direction along the segment; stage A's second and third groups and stage
    // M's plank contacts: the y of the motion vector
    FIELD(s16, motion_y, 0x4A)
    FIELD(s16, slope_y, 0x4A)             // stage D's ride step: the slope y-component
    FIELD(s16, launch_measure, 0x4A)      // stage A's vertical motion routine: the launch measure
    FIELD(s16, vertical_component, 0x4A)  // stage A's thrown bouncing object: the vertical component
    FIELD(s16, vertical_rate, 0x4A)       // stage D's jumping actor: y units x 256 per call
    FIELD(s16, arc_velocity, 0x4A)        // stage E's facing object: the vertical velocity of the arc phase
    FIELD(s16, motion_z, 0x4C)
    FIELD(s16, slope_z, 0x4C)  // stage D's ride step: the slope z-component
    // stages A, B and Z (stage A's thrown bouncing object, stage B's grabber, stage Z's carried post among them): the
    // direction z
    FIELD(s16, direction_z, 0x4C)
    FIELD(s16, half_4C, 0x4C)  // where its role is not known
    // stage B's take-over actor and stage A's eight-case worker: the main actor's factor of the push in z
    FIELD(s16, push_factor_z, 0x4C)

    NESTED(ShortVector, rotation, 0x54)
    // +0x54, +0x56 and +0x58 as one vector, whose address stages A, D, F, G and L hand to resident routines
    NESTED(ShortVector, halves_54, 0x54)
    // the rotation about x, the first of the rotation halves (stage J's `rotation_x`; stage A's objects from 80121C2C
    // to 801268D8 call it a rotation half and name no axis); the kinds that know it as a roll or a tilt (stage D's
    // point-list actor, stage B's event-step actors) declare that word in their own records
    FIELD(s16, rotation_x, 0x54)
    FIELD(s16, half_54, 0x54)  // where its role is not known
    // stage B's actor kinds: the first of the angle triple; stage G's class of driver 8011B904: one of the angles
    // cleared at set-up; stage Z's objects that count it among their angles
    FIELD(s16, angle_54, 0x54)
    FIELD(s16, heading, 0x56)
    FIELD(s16, half_56, 0x56)  // where its role is not known
    // stage B's circular placement: the angle; stage Z's activated object: one of its three angles
    FIELD(s16, angle_56, 0x56)
    // the rotation about z, the last of the rotation halves (stage J's `rotation_z`; stage A's objects from 80121C2C
    // to 801268D8 call it a rotation half and name no axis); the kinds that know it as a pitch (stage B's grabber)
    // declare that word in their own records
    FIELD(s16, rotation_z, 0x58)
    FIELD(s16, half_58, 0x58)    // where its role is not known
    FIELD(s16, aim_angle, 0x58)  // stage V's aiming actor reads the main actor's as its aim angle
    // stage B's catcher, rolling and tally actors, stage A's launch flights: the spin angle. Stage A's knock-away
    // flight, which shares the launch's flight step, calls it only an angle advanced by 384 per frame of flight.
    FIELD(s16, spin_angle, 0x58)
    FIELD(s16, tip_angle, 0x58)        // stage A's drifting objects: the tip angle
    FIELD(s16, fourth_quantity, 0x58)  // stage A's move to a table target: the fourth quantity
    // stage Z's prop class, stage E's behaviour set A (its part set-ups, inits and launcher): the third angle
    FIELD(s16, third_angle, 0x58)
    // stage B's actor kinds: the last of the angle triple; stage Z's grab test: the angle, and its objects that count
    // it among their angles; stage H's swinging object: the main actor's angle, which its parts turn by
    FIELD(s16, angle_58, 0x58)

    FIELD(u8, byte_5E, 0x5E)   // where a stage gives it no role
    FIELD(u8, selector, 0x5E)  // where it selects the handler, worker, variant or phase
    // stage D's actor at 0x80126264, its workers and its spawners: the outcome bits; its outcome record sets bit 3
    FIELD(u8, outcome_bits, 0x5E)
    // stage G's progress-chosen classes: chosen at set-up, it selects their tables; stage A's sequenced object and
    // its three-worker handler (whose workers read it as phase_5E), stage D's actors from 8011740C, stage E's lookup
    // and variant objects, stage F's three-variant actor: the variant (index)
    FIELD(u8, variant_byte, 0x5E)
    // stage G's two-variant class, stage E's aimed emitter, stage I's props, stage Z's two-mode
    // object and the companions that stage Z's func_80112CD8 makes: a mode
    FIELD(u8, mode_byte, 0x5E)
    // stage A's phase blocks and workers (the three-worker handler's, which the handler itself reads as variant_byte),
    // stage B's and D's phased actors, stage E's linked drivers and linked group: the phase
    FIELD(u8, phase_5E, 0x5E)
    FIELD(u8, role_byte, 0x5E)        // stage D's hopping objects: 0 the emitter, 1 or 2 an object
    FIELD(u8, motion_request, 0x5E)   // stage E's attached strip object: 0 none, 1 move, 2 arrived
    FIELD(u8, spawn_parameter, 0x5E)  // stage E's: the low byte of the spawner's a1
    FIELD(u8, attach_switch, 0x5E)    // stage Z's one-record contact walk: nonzero attaches the record
    FIELD(u8, gate_5E, 0x5E)          // stage E's pair reactions and record selection: a gate that nonzero shuts
    FIELD(u8, entry_number, 0x5E)     // stage Z: the entry or spawn number that callers hand its entry-table routines
    FIELD(u8, mark_5E, 0x5E)          // stage L's contact and boundary reactions: a mark
    // stages A, B, D, E and M's contact tests: the turn direction plus 2, resident_turn_direction's answer plus 2
    // (stage D calls it the turn code)
    FIELD(u8, turn_code, 0x5F)
    FIELD(u8, push_direction_code, 0x5F)  // the same, as stage Z's contact routines call it
    FIELD(u8, direction_code_5F, 0x5F)    // the same, as stage H's object reaction and its twins call it
    FIELD(u8, turn_byte_5F, 0x5F)         // the same, as stage L's sideways push calls it
    FIELD(u8, side_marks, 0x5F)           // the same, as stage Z's grab test calls it
    FIELD(u8, byte_5F, 0x5F)              // where its role is not known
    // stage B's speed routines, stage Z's multi-phase object and stage A's actor step: the flag byte
    FIELD(u8, flag_byte_5F, 0x5F)
    FIELD(u8, mark_5F, 0x5F)  // stage L's kind-210 reactions: a mark, beside +0x5E's

    // Actors that run a sequence table. The others keep data of their own from 0x60 to 0x7F.
    TABLE(s16, extra_parameter, 0x64)  // the extra parameters: four, from an extended entry
    TABLE(s16, extended_values, 0x64)  // the same, as the resident entry set-up calls them (the extended entry's)
    // the address of the state entry that was put into the record (stage B calls the entry a sequence descriptor)
    FIELD(u32, entry_address, 0x6C)
    // the sequence status, as most stages' sequence steps call it: they write 1 or 2 right after they start a
    // sequence, and go on once it reads 255, which code outside them writes. Stage Z's two sets of triggered
    // state-table objects call it the state-table status and the table status, and use state_table_status.
    FIELD(u8, sequence_status, 0x70)
    // the same, where a stage calls it the state-table status (stage K's section controller, stage H and stage A's
    // object sequence with the main actor turn among them)
    FIELD(u8, state_table_status, 0x70)
    FIELD(u8, state_table_marker, 0x70)  // stage H's morph actor's closing step; stage K's state-table marker
    FIELD(u8, byte_70, 0x70)             // where its role is not known
    // stage Q's objects: the step of the sequence that resident_object_set_state_table installs; they write 1 after
    // each state-table set-up and wait for it to read 255
    FIELD(u8, installed_step, 0x70)
    // stage R's staged event actor and the stage's state-table handlers: the table progress byte
    FIELD(u8, table_progress, 0x70)
    FIELD(u8, wait_byte, 0x70)          // stage A's handler workers from 801371CC, stage D's sequenced objects
    FIELD(u8, completion_byte, 0x70)    // stage A's triggered object: the completion byte of the running table
    FIELD(u8, marker_byte, 0x70)        // most of stage G's object classes: the marker byte
    FIELD(u8, motion_status, 0x70)      // stage Z's two-run-mode object and motion sequence: the motion status
    FIELD(u8, sequence_progress, 0x70)  // stage Z's back-and-forth mover: the sequence progress
    FIELD(u8, sequence_marker, 0x70)    // stage D's kind routines: 1 after a sequence start, 255 at its end
    // stage D's two-variant and two-kind actors: 2 as an action starts, 255 at its end
    FIELD(u8, action_status, 0x70)
    FIELD(u8, animation_marker, 0x70)  // stage D's variant-table actor: 1 as an animation starts, 255 at its end
    FIELD(u8, countdown_byte, 0x70)    // stage D's three-child parent: the countdown, read signed
    FIELD(u8, set_up_status, 0x70)     // stage F's staged set-up: 2 after its first step, 255 lets the second finish
    FIELD(u8, state_table_progress, 0x70)  // stages B and D: 1 when a table is installed, 255 at its end
    // stage G: the progress-counter object's pacing byte (1 at a step, 255 awaited); the step handshake of
    // the sub-state machines and of the classes from 8011A8D4
    FIELD(u8, pacing_byte, 0x70)     // stage G
    FIELD(u8, step_handshake, 0x70)  // stage G
    // stage E's sets D, E and F: a status byte, 1 or 2 once a state table is handed on; stage F's triggered
    // animation actor: the status byte, 2 when it hands a state table over, 255 at its end; stage F's triggered
    // four-part actor and two-outcome object and stage Z's two-stage sequence: the status byte
    FIELD(u8, status_byte_70, 0x70)
    FIELD(u8, table_run_status, 0x70)  // stage A's two-variant actor and event actor: the status of the table run
    FIELD(u8, byte_71, 0x71)           // where only its offset and values are known
    FIELD(u8, sequence_flags, 0x71)    // the resident sequence routines write 0, 2, 4, 6 or 255: SequenceFlags
    FIELD(u8, condition_byte, 0x71)    // the same, as stage G's object classes call it: written outside them
    FIELD(u8, block_status, 0x71)      // the same, as stage A's block-starting sub-states call it
    // the status byte, as stage E's set E variant and lookup objects call it: they wait for it to read 255, and no
    // routine of theirs writes 255 there (stage G's class of driver 80123BB8 reads it as ClassObject::status_byte)
    FIELD(u8, status_byte_71, 0x71)
    FIELD(u8, end_marker, 0x71)     // the same, as stage G's five-variant object calls it: 0xFF lets the entry wait act
    FIELD(u8, record_status, 0x71)  // stage F's progress-staged actor: the status of the installed record
    // the three values that putting an entry into the actor copies from its halfwords +2, +4 and +6 (stage F: from
    // its waypoint record's)
    TABLE(s16, entry_parameter, 0x72)
    TABLE(s16, entry_values, 0x72)  // the same, as the resident entry set-up calls them: the entry's three values
    FIELD(u8, step_byte, 0x78)      // the step byte, in which a step routine keeps its own step
    FIELD(u8, phase_byte, 0x78)     // the same, as stages A, E, F, G and Q call it: the phase byte of the step routines
    FIELD(u8, routine_state, 0x78)  // stage G's position hand-off and copy-and-wait: the routine's own state
    FIELD(u8, script_step, 0x78)    // stage D's main-actor sequence step and stage A's scripts: the script step
    /// Stage A's finish byte: the steps that wait for it go on when it is 1 (stage A's scripts: the go signal; stage
    /// J: `motion_signal`).
    FIELD(u8, finish_byte, 0x79)
    FIELD(u8, byte_79, 0x79)    // where its role is not known
    FIELD(u8, flag_79, 0x79)    // stage B's sequence steps, stage G's 8011DC88 class: the flag they wait on to read 1
    FIELD(u8, code_byte, 0x7A)  // the code that a step stores as it starts the next sequence
    FIELD(u8, sequence_selector, 0x7A)  // stage Z's sequences, and stage A's four-variant and two-worker handlers: the
                                        // selector written before a sequence table is handed on
    FIELD(u8, result_byte, 0x7A)        // stage F's response actors: the result byte
    FIELD(u8, response_code, 0x7A)      // stage B's scripted event actor
    FIELD(u8, picked_value, 0x7A)       // stage Z's signalled sequences: the value picked between two sequences
    FIELD(u8, byte_7A, 0x7A)            // where its role is not known
    // The value that the set-up gives resident_80041718 as a1, and that some kinds hand resident_80041768 as a walk
    // ends.
    FIELD(u8, rest_value, 0x7B)   // stage B's event actors: the rest value
    FIELD(u8, set_up_code, 0x7B)  // stage F: the set-up code, or code byte
    FIELD(u8, byte_7B, 0x7B)      // where its role is not known

    // The contact extents, which the set-up writes together. The reach is the horizontal extent of the contact tests;
    // stage A's main actor contact handlers read it as the contact radius, the sum of two records' being their contact
    // distance, and the other stages word it their own way in the names below. +0x82 is as a rule twice the reach;
    // stages E and M's boxes take it as a width, stage O's slab as its window size, stage Z as a depth span. The
    // vertical offset (stage O: the depth) and the height (the vertical extent) are the terms of the height tests,
    // which pass height - vertical_offset on as a range.
    FIELD(s16, reach, 0x80)
    FIELD(s16, reach_term_80, 0x80)  // stage E's record contacts: the reach terms are +0x80 and +0x82 (`reach_term`)
    FIELD(s16, half_80, 0x80)        // where its role is not known
    // stage G, stage A's springy, three-part, falling and pass-through objects, stage E's behaviour set A: the four
    // size values from +0x80; stage Z's swinging, fixed-size, floating and activated objects, stage O's flyer, stage
    // B's actor handlers and late routines: their size values
    FIELD(s16, size_value_80, 0x80)
    // stage S's transfer actor, stage R's zone actor, stage A's kind-table objects and stage Z's nine-kind object:
    // extent A halved
    FIELD(s16, half_extent_a, 0x80)
    // stages A, E, F and M (stage E's companion and third-list test among them), stage O's upright cylinder, stage G's
    // number-check object: the contact radius
    FIELD(s16, contact_radius, 0x80)
    FIELD(s16, right_extent, 0x80)    // stage M's planks: the right edge is x + right_extent
    FIELD(s16, probe_distance, 0x80)  // stage F's move along the heading and ground probe, stage I's ground
                                      // probe, stage L's type-208 actor, stage G's placed objects
    // stage I's contact handlers, stage H's area-completion, shaking, swinging and wobbling objects and its morph
    // actor
    FIELD(s16, collision_radius, 0x80)
    FIELD(s16, half_width, 0x80)  // stage A's pass-through object: the half-width of its clearance test
    FIELD(s16, record_size,
          0x80)  // stage F's placing beside a record: the sum of the two sizes is the placing distance
    FIELD(s16, record_radius, 0x80)  // stage F's actor kinds, stage J's contact calls: the record's radius
    FIELD(s16, spacing_term, 0x80)   // stage G's parent push: adds to the other record's and 30 to give the distance
    // stage D's frame-end bounds and contact reactions, stage E's margined cylinder: the horizontal radius
    FIELD(s16, horizontal_radius, 0x80)
    FIELD(s16, horizontal_reach, 0x80)  // stage G's push-out tests and range scan: the horizontal reach
    // stage D's box tests: the offset of the box along x or z; it spans from the position + offset - horizontal_length
    // to the position + offset
    FIELD(s16, horizontal_offset, 0x80)
    // the four extents, +0x80 to +0x86, where a stage calls them the record's extents (among them stage D's
    // composite set-up, stage Z's four-state and phased flag objects, stage K's objects, stage A's two-height
    // object, stage Q's objects and stage F's actor group from 801182E8 to 8011D9B4, which writes them at set-up);
    // stage A's handler groups name +0x84 and +0x86 as their two further contact extents, stage G's object class of
    // 80123BB8 and stage H's state actor +0x82 as one of their contact or detection extents
    TABLE(s16, extents, 0x80)
    // stage F's actor kinds from 8011DC14 to 80122D04: the four body dimensions, +0x80 to +0x86, written at set-up
    TABLE(s16, body_dimensions, 0x80)
    FIELD(s16, half_82, 0x82)        // where a stage gives it no role (among them stage E's kind-26 chain and kind 33)
    FIELD(s16, twice_reach, 0x82)    // stage A's handler groups, relocator and reach zone: twice the reach
    FIELD(s16, size_value_82, 0x82)  // the same
    // stage S's transfer actor, stage R's zone actor, stage A's kind-table objects and stage Z's nine-kind object:
    // extent A
    FIELD(s16, extent_a, 0x82)
    FIELD(s16, horizontal_span, 0x82)    // stage G's push-out tests: the horizontal span
    FIELD(s16, horizontal_length, 0x82)  // stage D's box tests: the horizontal length of the box
    FIELD(s16, reach_term, 0x82)         // stage D's obstacle resolution: the mover's reach term
    FIELD(s16, box_width, 0x82)          // stage M; stage E's bar contacts and sloped surface
    // stage Z's contact routines; stage B's board contacts, where the moving record spans in z from z + reach - it to
    // z + reach: the depth span
    FIELD(s16, depth_span, 0x82)
    FIELD(s16, window_span, 0x82)  // stage F's box contacts: the actor's span of the x and z windows
    // stage F's stage-object contacts: the object's horizontal size
    FIELD(s16, horizontal_size, 0x82)
    FIELD(s16, window_size, 0x82)      // stage O; stage D's sloped part contact: the window size
    FIELD(s16, second_range_82, 0x82)  // stage B's catcher and event actors: the second of their four ranges
    FIELD(s16, vertical_offset, 0x84)
    FIELD(s16, depth, 0x84)  // stage O: the depth, one of the vertical extent terms
    // stage L's opponent, stage D's slope handler, stages M and O, stage J's kind-19 contact
    FIELD(s16, vertical_extent, 0x84)
    FIELD(s16, half_84, 0x84)                // where its role is not known
    FIELD(s16, landing_offset_source, 0x84)  // stage A's vertical motion: the landing offset is 100 minus it
    FIELD(s16, size_value_84, 0x84)          // the same
    FIELD(s16, contact_height, 0x84)         // stage Z's multi-phase object: the height handed to the contact queries
    FIELD(s16, height_term, 0x84)            // stage S's transfer actor: the height term (the main actor's too)
    // stage R's zone actor, stage A's kind-table objects and stage Z's nine-kind object: extent B halved
    FIELD(s16, half_extent_b, 0x84)
    FIELD(s16, vertical_reach, 0x84)         // stage G's push-out tests and range scan: the vertical reach
    FIELD(s16, lower_vertical_extent, 0x84)  // stage M's machine actor: the lower vertical extent
    FIELD(s16, bottom_extent, 0x84)          // stage M's planks: the bottom is y + bottom_extent
    FIELD(s16, top_offset, 0x84)             // stage O's upright cylinder, of the cylinder
    FIELD(s16, band_offset, 0x84)            // stage A's list searches: the band offset
    // stage M's plank support test, stage H's state actor, stage D's contact handlers, stage E's chain pass and
    // margined cylinder
    FIELD(s16, first_vertical_extent, 0x84)
    FIELD(s16, object_height, 0x84)  // stage Z's activated object, stage M's rolling object: the height
    // the height offset, where a stage calls +0x84 so (stage D's contact handlers among them); stage D's clamp
    // compares y + it with the surface
    FIELD(s16, height_offset, 0x84)
    FIELD(s16, upper_extent_84, 0x84)    // stage Z's contact routines: the vertical span starts at y - it
    FIELD(s16, height_reference, 0x84)   // stage Z's grab test: the height reference
    FIELD(s16, height_84, 0x84)          // stage B's carrier and lift: the main actor's height; stage D's
                                         // contact effects: the watched record's height
    FIELD(s16, lower_height_term, 0x84)  // stage B's catcher and event actors: the lower height term
    FIELD(s16, height, 0x86)
    FIELD(s16, height_term_86, 0x86)  // stage E's record contacts: the height terms are +0x84 (`height_term`) and +0x86
    FIELD(s16, vertical_range, 0x86)  // stage G's object passes: the vertical range
    FIELD(s16, upper_bound_term, 0x86)  // stage L's opponent: the upper bound term of the vertical window
    FIELD(s16, half_86, 0x86)           // where its role is not known
    FIELD(s16, size_value_86, 0x86)     // the same
    // stage S's transfer actor, stage R's zone actor, stage A's kind-table objects and stage Z's nine-kind object:
    // extent B
    FIELD(s16, extent_b, 0x86)
    FIELD(s16, band_extent, 0x86)  // stage A's contacts and list searches: the band extent
    // stage G's push-out tests and range scan, stage E's contact routines, stage F's box contacts: the vertical span
    FIELD(s16, vertical_span, 0x86)
    FIELD(s16, vertical_length, 0x86)  // stage D's frame-end bounds: the vertical length
    // the vertical size, where a stage calls +0x86 so (stage E's attached companion and kind 26, stage F's stage-object
    // contacts among them)
    FIELD(s16, vertical_size, 0x86)
    FIELD(s16, height_span, 0x86)  // stage E's height corrections and pair reactions: the height span
    // stage M's machine actor: the upper vertical extent
    FIELD(s16, upper_vertical_extent, 0x86)
    // stage M's plank support test, stage H's state actor, stage D's contact handlers, stage E's chain pass and
    // margined cylinder
    FIELD(s16, second_vertical_extent, 0x86)
    // stage G's part routines and kind-5 contact pass: the mover's and the object's vertical extent; stage H's
    // contacts, area-completion, shaking, swinging and wobbling objects and its morph actor, stage A's reach zone and
    // relocator, stage O's contact search, stage J's kind-19 contact, stage I's trigger points: the vertical extent
    FIELD(s16, vertical_extent_86, 0x86)
    FIELD(s16, upper_height_term, 0x86)  // stage B's catcher and event actors: the upper height term

    NESTED(ShortVector, scale, 0xB8)      // the scale halves; stage B's hold service: 4096 is full size
    NESTED(ShortVector, halves_B8, 0xB8)  // where their role is not known
    FIELD(s16, scale_x, 0xB8)
    FIELD(s16, half_B8, 0xB8)         // where its role is not known
    FIELD(s16, pulse_scale_B8, 0xB8)  // stage A's springy object: the pulse scale triple
    // stage E's set D: the first of its partner's three factor values; stage E's set A: the first of its three factors
    FIELD(s16, factor_B8, 0xB8)
    FIELD(s16, scale_y, 0xBA)
    FIELD(s16, half_BA, 0xBA)         // where its role is not known
    FIELD(s16, pulse_scale_BA, 0xBA)  // stage A's springy object
    FIELD(s16, factor_BA, 0xBA)       // stage E's sets D and A
    FIELD(s16, scale_z, 0xBC)
    FIELD(s16, half_BC, 0xBC)         // where its role is not known
    FIELD(s16, pulse_scale_BC, 0xBC)  // stage A's springy object
    FIELD(s16, factor_BC, 0xBC)       // stage E's sets D and A

    TABLE(Ptr<Part>, part, 0xC0)
    // the link words, as stage G's object classes, stage A's first group and stage E's followers call them
    TABLE(Ptr<Part>, link_word, 0xC0)
    // stage H's linked model records: its table objects, swaying strip and swinging object, and the morph actor's,
    // whose word +0x40 points to the actor's triangle list
    TABLE(Ptr<Part>, linked_model_record, 0xC0)
    FIELD(Ptr<Part>, linked_position_record, 0xC0)        // stage A's contact routines
    TABLE(Ptr<Part>, linked_record_C0, 0xC0)              // the linked records
    TABLE(Ptr<ReferenceRecord>, reference_records, 0xC0)  // stage J's contact calls: the reference records handed on
    TABLE(Ptr<Part>, link_record_C0, 0xC0)                // stage Z's contacts: the link record
    TABLE(Ptr<Record>, plank_pose, 0xC0)  // stage M's planks and list walks: the record of the plank's centre and angle
    TABLE(Ptr<Part>, sub_record, 0xC0)    // stage D's composite actors
    TABLE(Ptr<Part>, grouped_record, 0xC0)  // stage D's twelve-state sequence: three groups of four
    FIELD(Ptr<AnchorRecord>, anchor_record,
          0xC0)                       // stage E's contact passes, handlers and list tests: the anchor record
    FIELD(Ptr<Part>, word_C0, 0xC0)   // where its role is not known
    TABLE(Ptr<Part>, words_C0, 0xC0)  // the words from +0xC0 on, where their role is not known
    FIELD(Ptr<ReferenceRecord>, reference_record, 0xC0)  // stage B's pair handlers, stage H's list passes
};

/// Bits 6 and 7 of flags_0B, which the set-ups keep and some steps clear, and bit 7, which the set-ups set.
inline constexpr u8 flags_0B_kept_bits = 0xC0, flags_0B_top_bit = 0x80;

/// Clears bits 0-5 of the actor's flags_0B and sets bit 7; bit 6 stays.
inline void raise_flags_0B_top_bit(Ptr<Actor> actor) {
    actor->flags_0B() = u8((actor->flags_0B() & flags_0B_kept_bits) | flags_0B_top_bit);
}

/// Bit 6 of flags_0B, which some steps set alone.
inline constexpr u8 flags_0B_bit_6 = 0x40;

/// Clears bits 0-5 of the actor's flags_0B and sets bit 6; bit 7 stays.
inline void raise_flags_0B_bit_6(Ptr<Actor> actor) {
    actor->flags_0B() = u8((actor->flags_0B() & flags_0B_kept_bits) | flags_0B_bit_6);
}

/// Clears bits 6 and 7 of the actor's flags_0B; bits 0-5 stay.
inline void clear_flags_0B_top_bits(Ptr<Actor> actor) { actor->flags_0B() &= ~flags_0B_kept_bits; }

/// A record that others are carried with: resident_80084470 turns their offsets by its orientation block.
struct OrientedActor : Actor {
    NESTED(Matrix, orientation, 0x98)
};

/// A parent whose actors wait until it releases them, and from then on take their place from it, at an offset.
struct ReleasingParent : Actor {
    FIELD(s16, half_16, 0x16)   // 2: its actors set their +0x00 to 2; any other value: to 1
    FIELD(u8, releasing, 0x3F)  // nonzero: it has released its actors
};

/// The record of stage A's second and third handler groups and its watcher: it travels along the path direction that
/// a resident path query gives (+0x60), reversed while its facing flag (+0xBE) is set. Stage N's stage_n::PathActor,
/// which rides a chain of path elements, is another record.
struct PathActor : Actor {
    // stage A's second and third groups: the path direction (the swaying watcher's home heading)
    FIELD(s16, path_direction, 0x60)
    FIELD(u8, facing_flag, 0xBE)  // stage A's facing flag: 0 or 1, toggled by every half turn
    // the direction byte, nonzero = reversed: stage A's kind-95 movement and range routines (its attached object
    // copies its kind-95 parent's)
    FIELD(u8, direction_byte_BE, 0xBE)
    FIELD(u8, byte_BE, 0xBE)        // where its role is not known
    FIELD(u8, byte_BF, 0xBF)        // each kind's own
    FIELD(u8, movement_mode, 0xBF)  // stage A's second and third handler groups: 0 on the floor, nonzero in the air
};

/// The effect record of most stages: an actor's head, and, where a stage moves it so, a whole-unit position at +0x2C.
/// Some records that are no effects share its layout; stage L's model drawers and follower declare their object
/// record's halves themselves, and stage E's small objects keep an actor's 16.16 halves instead, and declare the ones
/// they use themselves.
struct EffectActor : Record {
    FIELD(u8, flags, 0x00)
    FIELD(u8, frame_flag, 0x01)  // many behaviours set it on each running frame
    FIELD(u8, byte_01, 0x01)     // where its role is not known
    FIELD(u8, run_flag, 0x01)    // stage J's effect objects: the run flag, 1 on every frame that animates them
    FIELD(u8, kind, 0x02)
    FIELD(u8, variant, 0x03)
    FIELD(u8, main_state, 0x04)
    FIELD(u8, lifecycle_byte, 0x04)  // stage G's object classes, stage D's composite and two-variant actors
    FIELD(u8, state, 0x05)
    FIELD(u8, sub_state_05, 0x05)  // stage E's drifting effect: its sub-state
    FIELD(u8, sub_state, 0x06)     // the sub-state, where a stage calls +0x06 so; a stage's own word is beside it
    FIELD(u8, step, 0x07)
    FIELD(u32, state_word, 0x04)  // all four at once, main_state lowest
    FIELD(Ptr<Actor>, parent, 0x10)
    FIELD(Ptr<Actor>, word_10, 0x10)  // where its role is not known
    FIELD(Routine, behaviour, 0x1C)
    FIELD(u8, byte_28, 0x28)  // where its role is not known
    NESTED(ShortVector, position, 0x2C)
    NESTED(ShortVector, short_position, 0x2C)  // the same, as stage Z's effects call it
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, half_2E, 0x2E)  // where its role is not known
    FIELD(s16, z, 0x30)
    FIELD(s16, half_30, 0x30)  // where its role is not known
    // stage E's drift and colour ramp: their placement triple, three halfwords in place of the 16.16 position words
    FIELD(s16, placement_2C, 0x2C)  // the first of the placement triple
    FIELD(s16, placement_2E, 0x2E)  // the second
    FIELD(s16, placement_30, 0x30)  // the third
    FIELD(s16, depth_bias, 0x32)    // stage J's effects: the depth bias, which their drawing calls pass on
    FIELD(s16, depth_offset, 0x32)  // the same, as stage A's effects call it
    FIELD(s16, draw_bias, 0x32)     // the same, as stage Z calls it
    FIELD(s16, half_32, 0x32)       // where its role is not known
    FIELD(u32, resource, 0x3C)
    // where its role is not known: stage A's effect records, whose drawers hand it to resident_80027768 as a0 and whose
    // step-table effect sets it from sequence_step_table
    FIELD(u32, word_3C, 0x3C)
    // stage Z's effect records name it so (three angles, and a fourth half at +0x4E); stage A's effects: the angle
    // vector that the drawers hand to resident_800318A0; stage J's: three angles
    NESTED(ShortVector, rotation, 0x48)
    NESTED(ShortVector, triple_48, 0x48)            // where its role is not known
    NESTED(ShortVector, negated_view_angles, 0x48)  // stage E's drifting effect: the view angles, negated
};

/// An effect with a frame pointer and an appearance pointer. Where a frame sequence drives the frame pointer, code
/// outside the behaviour steps it, and 0 ends it.
struct SequencedEffect : EffectActor {
    FIELD(u8, contact, 0x29)
    FIELD(u8, byte_29, 0x29)  // where its role is not known
    FIELD(u8, flag_29, 0x29)  // stage E's small objects: the flags byte
    FIELD(u32, frame, 0x3C)
    FIELD(u32, frame_sequence, 0x40)
    FIELD(u32, appearance, 0x50)
};

/// An effect whose frame pointer is the address of its own colour word, ramped by a step that shrinks while its
/// top-byte source falls.
struct ColourRampEffect : SequencedEffect {
    FIELD(u32, colour, 0x54)  // 24 bits of colour under the top byte
    FIELD(u32, colour_step, 0x58)
    FIELD(s32, top_byte_source, 0x5C)
};

/// A record that keeps a copy of its source word, which these routines only read, and ends at the first empty one:
/// stage Z's effect, and stage W's actor, whose +0x34 is the z position word. Its byte +7 rises at random each frame
/// and is brought back below 128.
struct WordCopyEffect : EffectActor {
    FIELD(u8, byte_06, 0x06)         // set at the set-up from a random number; not read by these routines
    FIELD(s8, phase, 0x07)           // stage Z: the phase byte
    FIELD(s8, random_counter, 0x07)  // stage W
    FIELD(u32, word_34, 0x34)        // stage Z: the copy of the source word; stage W: the z position word
    FIELD(u32, source_word, 0x38)    // stage Z: 0 ends the object; stage W: 0 ends the run state (state 2)
};

/// The four halfwords +0x80 to +0x86, in that order, as the set-ups write them together, for the kinds whose stage
/// gives them no role.
inline void set_halves_80_to_86(Ptr<Actor> actor, s32 half_80, s32 half_82, s32 half_84, s32 half_86) {
    actor->half_80() = half_80;
    actor->half_82() = half_82;
    actor->half_84() = half_84;
    actor->half_86() = half_86;
}

/// The same four halfwords, in the same order, for the kinds whose stage calls them the record's extents.
inline void set_extents(Ptr<Actor> actor, s32 extent_0, s32 extent_1, s32 extent_2, s32 extent_3) {
    actor->extents(0) = extent_0;
    actor->extents(1) = extent_1;
    actor->extents(2) = extent_2;
    actor->extents(3) = extent_3;
}

/// The same four halfwords, in the same order, for stage B's kinds, which call them their four size values.
inline void set_size_values(Ptr<Actor> actor, s32 size_80, s32 size_82, s32 size_84, s32 size_86) {
    actor->size_value_80() = size_80;
    actor->size_value_82() = size_82;
    actor->size_value_84() = size_84;
    actor->size_value_86() = size_86;
}

/// The y of stage Q's event points: the actor's y less half its third extent, +0x84 (the half-height), rounded
/// toward zero.
inline s16 event_point_y(Ptr<Actor> actor) {
    const s16 y = actor->y();
    return s16(y - actor->extents(2) / 2);
}

/// The bit of `byte_28` that several spawners set in the records that they make.
inline constexpr u8 byte_28_top_bit = 0x80;

namespace actor_presets {

/// Clears the three angles +0x54, +0x56 (the heading) and +0x58, in that order.
inline void clear_rotation(Ptr<Actor> actor) {
    actor->rotation_x() = 0;
    actor->heading() = 0;
    actor->rotation_z() = 0;
}

/// Clears the halves +0x54, +0x56 (the heading) and +0x58, in that order, where the stage gives +0x54 and +0x58 no
/// role.
inline void clear_halves_54_to_58(Ptr<Actor> actor) {
    actor->half_54() = 0;
    actor->heading() = 0;
    actor->half_58() = 0;
}

/// For a record that has just been spawned.
inline void raise_byte_28_top_bit(Ptr<Actor> actor) { actor->byte_28() |= byte_28_top_bit; }

}  // namespace actor_presets
