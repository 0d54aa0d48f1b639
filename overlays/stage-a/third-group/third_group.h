// The objects of the third handler group: in main state 1 one waits until ref_position comes near, runs a timed
// sequence, and then roams and hands itself to its sequencers or the seize.
#pragma once

#include "game/handler_group_actor.h"
#include "game/stage-a/routines.h"

namespace third_group {

using namespace handler_group;

/// The record that +0x38 names.
struct ProgressRecord : Record {
    FIELD(u16, progress_counter, 0x04)
};

struct ThirdGroupObject : HandlerGroupActor {
    FIELD(u8, handler_index, 0x05)           // in state 1
    FIELD(u8, action_selector, 0x05)         // in state 2
    FIELD(Ptr<Actor>, companion_link, 0x10)  // the companion record that its set-up spawns, or 0
    FIELD(Ptr<Actor>, object_pointer, 0x10)  // the attached object's parent: its pointer to the object
    FIELD(Ptr<ProgressRecord>, progress_record, 0x38)
    FIELD(s16, repeat_counter, 0x42)
    FIELD(u8, hold_phase, 0x46)
    FIELD(u8, one_frame_flag_47, 0x47)  // the driver's: cleared at set-up and by its state-1 end step
    FIELD(u8, no_companion, 0x5E)
    FIELD(s16, chose_middle_band, 0x68)  // 0 when the decision step chose at the near band
    FIELD(s16, variant_flag, 0x72)       // selects between two motions in the seize
    FIELD(Ptr<Part>, part_0, 0xC0)
    FIELD(Ptr<Part>, linked_record, 0xC0)  // the attached object's parent: its linked record
    FIELD(Ptr<Part>, main_part, 0xD4)
};

/// The driver's main state 2, the second mode (1 runs, 3 ends).
struct MainState {
    enum : u8 { second_mode = 2 };
};

/// Values of `handler_index` while it runs.
struct HandlerIndex {
    enum : u8 { proximity_trigger, roaming, state_2_sequencer, seize, state_4_sequencer, count };
};

/// Values of `sub_state` in the proximity trigger.
struct ProximityStep {
    enum : u8 { waiting, confirming, sequence, holding };
};

/// Values of `hold_phase`, which the seize sequencer, the placement of the held main actor and the recoil share.
struct HoldPhase {
    enum : u8 {
        released = 1,
        open,
        answered,  // the answer to `open`, which code outside the group gives
        pulling,
        held,
    };
};

/// Values of `sub_state` in the sub-state sequence.
struct SubStateSequence {
    enum : u8 { step_0 = 0, step_128 = 128, step_129 };
};

/// What distance_band answers: the distance band.
struct Range {
    enum : s32 { far = -1, middle, band_1, near };
};

struct Motion {
    enum : s32 {
        motion_0 = 0,
        motion_1 = 1,
        motion_2 = 2,
        motion_3 = 3,
        motion_4 = 4,
        motion_5 = 5,
        motion_6 = 6,
        motion_12 = 12,
        motion_13 = 13,
        motion_14 = 14,
        motion_15 = 15,
        motion_16 = 16,
        motion_17 = 17,
        motion_18 = 18,
        motion_20 = 20,
        motion_21 = 21,
        recoil = 23,
        launch = 24,
    };
};

/// The kind, the last argument, of start_by_kind (the mode, as the handlers that call it word it).
struct StartKind {
    enum : s32 { kind_0, kind_1, kind_2, kind_3 };
};

inline constexpr int part_total = 18, first_link = 0, main_link = 5, first_cleared_link = 6;
inline constexpr int forced_variant = 1;     // variant 0 lets the second mode run the spawner
inline constexpr int trigger_code = 10;      // the scratchpad byte's value that fires the event trigger
inline constexpr int successor_state = 255;  // the `state` that spawn_copy gives the record it sets up
inline constexpr int effect_offset =
    140;  // the effect plays unless the home floor height is less than part 0's y less this
inline constexpr int value_95 = 95, set_up_word = 23, resource_word = 24, value_530 = 530;
inline constexpr Address animation_set = 0x80149588, set_up_table = 0x8014175C;

// spawn_copy: the driver's "successor spawner", the launch handler's "companion spawn"
inline constexpr Routine spawn_sub_kind_actor{0x8011629C}, spawn_copy{0x801371CC};
// must_turn: the group's "turn test", the driver's "facing test"
inline constexpr Routine step_half_turn{0x80137410}, distance_band{0x80137500}, must_turn{0x80137898};
inline constexpr Routine movement_step{0x801375D4};  // its low half is nonzero when the move met its limit
// record_ahead: the group's "trail effect", the proximity trigger's "periodic spawner"; start_by_kind: the group's
// "cue at a part record", the handlers' "effect"
inline constexpr Routine record_ahead{0x801379BC}, start_by_kind{0x80137B18};

inline Call select_motion(Ptr<ThirdGroupObject> self, s32 motion, s32 parameter) {
    return resident_80077CFC(self, animation_set, motion, parameter);
}

inline void back_to_state_1(Ptr<ThirdGroupObject> self) {
    self->state() = HandlerIndex::roaming;
    self->sub_state() = 0;
    self->step() = 0;
}

/// Reads part 0's height before the home floor height.
inline bool effect_plays(Ptr<ThirdGroupObject> self) {
    const s32 part_0_y = self->part_0()->world_y();
    return self->floor_height() >= part_0_y - effect_offset;
}

/// Sets the kind/active byte +0x00 by the start kind (1 for kind 1, else 2), runs the cue and goes to the next step:
/// RUN(first, first + 0x14, ...).
inline Answer cue_and_step_on(Ptr<ThirdGroupObject> self, s32 kind) {
    SECTION(0) {
        BLOCK(0x00, 5);
        self->kind_active_byte() = kind == StartKind::kind_1 ? ActorFlag::bit_0x01 : ActorFlag::flag_0x02;
        CALL(start_by_kind(self, first_link, kind), 0x14, 4);
        ++self->step();
        return done();
    }
}

/// The resident_80074590 cue, if its effect gate is set. Follows the block of that test: RUN(first, first, ...). The
/// call returns to the caller's block at first + 0xC.
inline Answer cue_call(Ptr<ThirdGroupObject> self, s32 cue) {
    SECTION(0) {
        if (!self->effect_gate()) return done();
        BLOCK(0x00, 3);
        return leave_to_callee(resident_80074590(cue, 0, 0), 0x0C);
    }
}
inline constexpr int sequence_cue = 142, cue_143 = 143;

// The recoil's and the launch's words for the steps that they share with the second group: bit 0x40 of flags_1B is
// set once the recoil has made its resident_800331D8 call, the recoil's countdown starts at 100, and the state
// chooses the triple that resident_80077E20 takes.
inline constexpr u8 call_800331D8_made = hit_call_made;
inline constexpr int recoil_time = recovery_time;
inline Call make_800331D8_call(Ptr<Actor> actor) { return resident_800331D8(actor, actor->part(0), hit_call_value, 0); }
/// RUN(first, first + 0x44, ...).
inline Answer pass_triple_of_state(Ptr<HandlerGroupActor> self, Int state, StateTriples triples) {
    return pass_state_triple(self, state, triples);
}

/// Variant 0 runs the spawner and clears its main part's word +0x40: RUN(first, first + 0x10, ...). `last_count` is the
/// length of the last block.
inline Answer run_spawner(Ptr<ThirdGroupObject> self, u32 last_count) {
    constexpr Int made{v0};

    SECTION(0) {
        if (self->variant() != 0) return done();
        BLOCK(0x00, 2);
        CALL(spawn_sub_kind_actor(self), 0x08, 2);
        if (made) {
            BLOCK(0x10, last_count);
            self->main_part()->word_40() = 0;
            launch_spawn_made = true;
        }
        return done();
    }
}

}  // namespace third_group
