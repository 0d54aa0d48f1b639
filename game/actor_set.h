// The actor set of stages F, G and I: the record of the actor that the controller drives while the stage runs, the
// states that its dispatchers know, and the landing and fall step that most of its state routines close a frame with.
#pragma once

#include "game/mode.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

/// Values of Actor::main_state while the actor set runs the actor.
struct ActorSetMode {
    enum : u8 {
        on_its_own = 1,  // the first dispatcher, with the controller live
        held = 4,        // the second dispatcher, with the scene's substitute buttons
    };
};

/// States that the actor set's routines write into Actor::state.
struct ActorSetState {
    enum : u8 {
        standing = 0,
        moving = 1,
        turning_to_angle = 30,
        waiting = 32,
        after_facing = 34,
        after_script = 36,  // where the scripted sequences hand the actor back
        handed_over = 37,
    };
};

/// Values of ActorSetActor::steering.
struct ActorSetSteering {
    enum : u8 { stopped = 2, turning_around = 4 };
};

/// Bits of ActorSetActor::condition.
struct ActorSetCondition {
    enum : u8 { fast = 0x30 };
};

/// A record that a pushed parent links to: its tally grows with every frame of the push.
struct PushTally : Record {
    FIELD(u16, tally, 0x0C)
};

/// The record that a rise waits on: the rise ends once its level is above 1.
struct RiseGate : Record {
    FIELD(u16, level, 0x02)
};

/// The stage's target entries, which the ground probe and the scripted runs lead to. Six bytes each: x, z and the
/// heading in which the actor leaves; the second table lies four entries on.
struct TargetEntry : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, z, 2)
    FIELD(u16, heading, 4)
};

/// A place where the actor stops: its angle is the heading that it must face there, 0 for the way toward it.
struct TargetPoint : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, angle, 6)
};

inline constexpr Array<TargetEntry> target_entries{0x80131C58}, reversed_target_entries{0x80131C70};
inline constexpr Ptr<TargetPoint> target_point_a{0x80131C88}, target_point_b{0x80131C90};

/// The actor that the actor set drives, and the parent or partner that it links to.
struct ActorSetActor : Actor {
    FIELD(Ptr<RiseGate>, rise_gate, 0x38)
    FIELD(u8, pose, 0x46)         // what resident_object_change_state last set; the actor set never writes it
    FIELD(s16, fall_speed, 0x50)  // 8.8, added to y while there is no ground
    FIELD(s16, step_x, 0x4E)      // 8.8 per frame, of a timed walk
    FIELD(s16, step_z, 0x52)
    FIELD(u16, cleared_angle, 0x58)     // cleared as a turn to a scripted angle begins
    FIELD(s16, probe_height, 0x62)      // the y offset of its ground and wall queries
    FIELD(u16, ground_attribute, 0x6A)  // of the plane that the last ground probe found
    FIELD(u8, item_in_use, 0x6F)
    FIELD(s16, target_heading, 0x7A)  // of a scripted turn
    FIELD(s16, target_x, 0x7A)        // whole units, of a guided move
    FIELD(s16, goal_heading, 0x7C)    // toward the current target, 12 bits
    FIELD(s16, target_z, 0x7E)
    FIELD(u8, hand_over_code, 0xBF)          // on a pushed parent: 2 ends the push
    FIELD(Ptr<PushTally>, push_tally, 0xC0)  // on a pushed parent
    FIELD(u16, ground_facing, 0x140)         // the ground's two angles, which its follower takes over
    FIELD(u16, ground_slope, 0x142)
    FIELD(u8, jump_phase, 0x145)       // 1 as a ballistic move starts, 2 once it is airborne
    FIELD(u8, phase, 0x146)            // of a scripted action, read by the record that it spawns
    FIELD(u8, input_direction, 0x147)  // bits 0-6 in 1/128 turn; bit 7: none
    FIELD(u8, steering, 0x149)         // ActorSetSteering, as the last steering step left it
    FIELD(u16, idle_word, 0x14E)       // cleared as it stands
    FIELD(u8, fast_mode, 0x165)        // the run button or a lasting condition makes it faster
    FIELD(u8, ground_mode, 0x16B)      // 8: room_floor_y bears it
    FIELD(s16, health, 0x16E)
    FIELD(u8, condition, 0x174)        // ActorSetCondition
    FIELD(u8, sequence_mark, 0x17B)    // set on every frame of the progress-driven sequence
    FIELD(s16, status, 0x17E)          // bit 15: small; bit 9 and the low four bits: what its scripted sequence loads
    FIELD(u8, hand_over_pause, 0x180)  // while nonzero the hand-over check takes nothing

    static constexpr u8 no_direction = 0x80;  // in input_direction
};

/// The stage's events hold the actor; 1 is the value that some of them wait for.
inline constexpr u8 event_holds_actor = 1;

/// Whether the actor stands on ground: anything but 0 in Actor::contact. 2 and 3 also keep it out of the wall push.
inline constexpr u8 first_wall_free_contact = 2, wall_free_contacts = 2;

/// The pending partner word of the hand-over check; 1 there is no record but a flag that a partner has been named.
inline constexpr u32 named_partner = 1;

/// The landing and fall step: how fast a fall lands with a thud, and how a fall gathers speed.
struct FallStep {
    s32 thud_above;
    s32 gain;
    s32 cap;
};
inline constexpr FallStep stage_f_fall{0x1400, 0x800, 0x3000};

inline constexpr int landing_thud = 3;

/// Probes the ground under the actor with `probe`, then lands it (a thud when it fell fast) or lets it fall a frame.
/// Starts with the probe's call and runs to first + 0x64; the caller's next block starts at first + 0x74.
inline Answer probe_and_fall(Ptr<ActorSetActor> actor, Routine probe, FallStep step) {
    SECTION(0) {
        CALL(probe(actor), 0x00, 4);
        if (actor->contact() == 0) goto fall;
        BLOCK(0x10, 4);
        if (actor->fall_speed() > step.thud_above) {
            BLOCK(0x20, 4);
            CALL(play_sound(landing_thud, 0, 0), 0x30);
        }
        BLOCK(0x30, 3);
        actor->fall_speed() = 0;
        return done();
    fall:
        BLOCK(0x3C, 8);
        actor->fall_speed() += step.gain;
        if (actor->fall_speed() > step.cap) {
            BLOCK(0x5C, 2);
            actor->fall_speed() = step.cap;
        }
        JOIN(0x64, 4);
        actor->fine_y() += actor->fall_speed() << 8;
        return done();
    }
}
