// The three-part object, part 0 and parts 1 and 2, whose set-up and workers stages A, B, E and Q share under drivers
// of their own. The drivers of stages A, B and E wait for ref_position to come within 1000 units of its position, then
// run one of three sequences (stage B's phase routines): parts 1 and 2 swing in opposite directions (stage E's opening
// sequence), a pull sequence moves the main actor (stage E's pull-in sequence), or, where its +0x7A matches
// progress_800BF871, a third puts the main actor into state 4/33/0, shakes part 0 and emits a burst of effects (stage
// A's main-actor state sequence, stage E's trigger sequence). Stage Q holds the same workers, but of the three
// sequences its event object's driver runs only the pull (in its mode 1); it has an event sequence of its own.
#pragma once

#include "game/actor.h"

struct ThreePartObject : Actor {
    // stage B's sub-state of state 0, stage Q's sub-state of its set-up case and waiting branch
    FIELD(u8, sub_state_05, 0x05)
    FIELD(u8, waiting_sub_state,
          0x05)                      // stage A's: 0 set-up, 1 checks, 2 wait for a progress byte, 3 wait for nearness
    FIELD(u8, phase, 0x06)           // stage Q's event object: the phase of its event sequence
    FIELD(s16, run_counter, 0x40)    // stage A's main-actor state sequence: the run counter
    FIELD(u8, turn_direction, 0x46)  // the low byte of the turn direction result: which way parts 1 and 2 swing
    FIELD(u8, sequence, 0x5E)
    FIELD(u8, mode, 0x5E)                     // stage Q's event object: the mode
    FIELD(s16, reference_angle, 0x60)         // stage A's swing and pull: the angle handed to resident_turn_direction
    FIELD(s16, half_62, 0x62)                 // set from scratch_1F8001A2 with the parts; no routine here reads it
    FIELD(s16, half_78, 0x78)                 // written at set-up, read by none of these routines
    FIELD(s16, half_7A, 0x7A)                 // compared with progress_800BF871: a match runs the third sequence
    FIELD(s16, trigger_progress_value, 0x7A)  // stage E: the progress_800BF871 value that chooses the trigger sequence
    FIELD(s16, half_7C, 0x7C)                 // copied into part 0's u16 +0x0A
    FIELD(s16, listed_id, 0x7E)               // it exists only while this is among listed_ids
    FIELD(s16, key, 0x7E)                     // stages E and Q: the object's key, looked up in the progress list
    FIELD(u8, byte_BF, 0xBF)                  // times 16 into 0x800BF83A at the end of the pull
    FIELD(Ptr<Part>, part_0, 0xC0)
    FIELD(Ptr<Part>, part_1, 0xC4)
    FIELD(Ptr<Part>, second_sub_object, 0xC4)  // stage Q's event object: its second linked sub-object
    FIELD(Ptr<Part>, part_2, 0xC8)
    FIELD(Ptr<Part>, third_sub_object, 0xC8)  // stage Q's event object: its third linked sub-object
};

namespace three_part {

/// Values of ThreePartObject::sequence. Each counts its own steps in `state`. The third (stage E's trigger sequence)
/// puts the main actor into a state, then shakes part 0 and emits a burst of effects.
enum Sequence { swing, pull, main_actor_state };

inline void start_sequence(Ptr<ThreePartObject> self, Sequence sequence) {
    self->main_state() = Life::running;
    self->state() = 0;
    self->sequence() = sequence;
}

}  // namespace three_part
