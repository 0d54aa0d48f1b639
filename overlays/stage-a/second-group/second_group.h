// The objects of the second handler group: their record, the values of their states, and their shared steps.
#pragma once

#include "game/handler_group_actor.h"
#include "game/stage-a/routines.h"

namespace second_group {

using namespace handler_group;

struct SecondGroupObject : HandlerGroupActor {
    FIELD(s16, near_countdown, 0x42)       // the dive's: counted down on the swim's calls with ref_position within 600
    FIELD(u8, airborne_flag, 0x46)         // 0 standing, else airborne, in a knock-down
    FIELD(u8, re_hop, 0x47)                // the re-hop flag: set by a deep landing at ground code 28, and by the
                                           // wait-and-choose handler's deep-position override
    FIELD(s16, vertical_speed_step, 0x50)  // the knock-down's: 256 while falling, 384 while sinking
    FIELD(s16, leap_angle, 0x58)
    // the mark: 1 when the dive starts and in the sink-and-leap's first action; the sink-and-leap clears it as it
    // leaves the ground, the surfacing when its rise ends, and the driver at set-up
    FIELD(u8, mark, 0x5E)
    FIELD(s16, aim_pose, 0x72)
    // set when the way home is measured; the surfacing then hands over to state 0; the driver's set-up and the dive's
    // state-8 switch clear it
    FIELD(s16, return_flag, 0x78)
    FIELD(u32, link_c4, 0xC4)  // the link that resident_80051B04 is given
};

/// The driver's main state 2, the second mode (1 runs, 3 ends).
struct MainState {
    enum : u8 { second_mode = 2 };
};

/// Values of `state` while it runs.
struct State {
    enum : u8 {
        band_wait,
        wait_and_choose,
        walking,
        diving,
        walking_home = diving,  // as the rest-and-return handler names state 3
        timed_4,
        timed_5,
        shooting,
        lunging,
        leaping,
        surfacing,
        resting,
        count,
    };
};

// The sub-states at which one handler may enter another.
struct WaitAndChoose {
    enum : u8 { starting, settling, turning, watching };
};
struct Rest {
    enum : u8 { sub_state_0, sub_state_1, watching, turning };
};
struct Surfacing {
    enum : u8 { starting, deep_rise, rising, waiting, settling, count };
};
struct Leap {
    enum : u8 {
        starting,
        sinking,
        waiting_below_ground,
        turn_decision,
        half_turn,
        leaping_out,
        leaving_ground,
        rising,
        falling,
        settling,
        climbing_back,
        count,
    };
};

/// Values of `movement_mode`.
struct Air {
    enum : u8 { on_the_floor, rising, falling };
};

/// Numbers of the group's animation set, as the handlers start them. The aim starts animation_8 plus the pose (0 to 2);
/// the fall check starts `fall`.
struct Animation {
    enum : s32 {
        animation_0 = 0,
        animation_1 = 1,
        animation_2 = 2,
        animation_3 = 3,
        animation_4 = 4,
        animation_5 = 5,
        animation_7 = 7,
        animation_8 = 8,
        animation_12 = 12,
        animation_13 = 13,
        animation_15 = 15,
        fall = 16,
        animation_17 = 17,
        animation_18 = 18,
        animation_20 = 20,
    };
};

/// Values of a2 that resident_80051B04 is given with the link at +0xC4.
struct LinkArgument {
    enum : s32 { value_1 = 1, value_15 = 15, value_16 = 16 };
};

/// The last argument of effect_cue: cue 0 spawns the effect of parameter row 9, cues 1 and 2 the trail 64 units along
/// the path direction or against it, and cue 3 spawns through func_8011B344.
struct Cue {
    enum : s32 { cue_0, cue_1, cue_2, cue_3 };
};

/// What distance_band answers.
struct Range {
    enum : s32 { out_of_range, far, band_2, near };
};

/// What probe_for_contact answers.
struct ProbeContact {
    enum : s32 { no_contact, rebounding_contact, floor_contact };
};

// Offsets below the home height, floor_height (y grows downward): the resting height, the 140 within which the
// surfacing effect plays and the leap leaves the ground, and the depth at which a sinking step stops.
inline constexpr int resting_offset = 40, offset_140 = 140, sunk_offset = 200;
inline constexpr int rise_and_sink_step = 20;  // units a call, sinking as well as rising

inline constexpr int re_hop_ground_code = 28, re_hop_y = -7500;
/// Variants above this one are finished where the floor height they land on is finishing_height or more.
inline constexpr int last_kept_variant = 3, finishing_height = -5000;
inline constexpr u16 ground_kind_bits = 0x0F00, ground_kind_1 = 0x0100, ground_kind_7 = 0x0700;

/// What prologue and place_height answer when the fall check has begun a fall.
inline constexpr int fell = -1;
inline constexpr int settling_time = 30;
inline constexpr StateTriples state_triples{.of_states_4_and_7 = {96, 96, 129}, .of_states_5_and_8 = {255, 64, 64}};

// must_turn: the facing test, which answers 1 when the object must turn to face ref_position
// probe_ground, which the driver, the fall check, the leap and the knock-down call: the group's "floor query"
inline constexpr Routine step_half_turn{0x80134814}, distance_band{0x80134904}, path_move{0x801349CC},
    effect_cue{0x80134B2C}, check_for_fall{0x80134CEC}, prologue{0x80135158}, choose_aim{0x80135194},
    measure_elevation{0x80135230}, must_turn{0x801352CC}, place_height{0x80135424}, update_path_direction{0x801354F4},
    ground_line_bob{0x80135574}, set_animation{0x80135630};

inline Call pass_link(Ptr<SecondGroupObject> self, s32 value) { return resident_80051B04(self->link_c4(), 25, value); }
inline Call bob_20_200(Ptr<SecondGroupObject> self) { return ground_line_bob(self, 20, 200); }
inline Call bob_100_300(Ptr<SecondGroupObject> self) { return ground_line_bob(self, 100, 300); }
inline Call probe_for_contact(Ptr<SecondGroupObject> self) { return resident_80049250(self, 0, 80); }

inline void hand_over(Ptr<SecondGroupObject> self, s32 state, s32 sub_state) {
    self->state() = state;
    self->sub_state() = sub_state;
}

/// The rest takes the timer as its animation start parameter.
inline void start_resting(Ptr<SecondGroupObject> self, s32 parameter) {
    hand_over(self, State::resting, Rest::sub_state_0);
    self->timer() = parameter;
}

/// Whether floor_height < y - 140: more than 140 below the home height.
inline bool is_more_than_140_below(Ptr<SecondGroupObject> self) {
    return self->floor_height() < self->y() - offset_140;
}

/// One rising step. True once it has reached its resting height.
inline bool rise_step(Ptr<SecondGroupObject> self) {
    const s16 y = self->y() -= rise_and_sink_step;
    return y <= self->floor_height() + resting_offset;
}

/// One sinking step. True once it has reached sunk_offset.
inline bool sink_step(Ptr<SecondGroupObject> self) {
    const s16 y = self->y() += rise_and_sink_step;
    return y >= self->floor_height() + sunk_offset;
}

/// ORs the facing-side test into `stop`: 0 while bit 0x02 of the one-frame flags is clear, else (facing flag XOR bit 0
/// of the flags) XOR 1: RUN(first, first, ...).
inline Answer facing_side_test(Ptr<SecondGroupObject> self, Int stop, u32 count) {
    constexpr int tested_bit = 0x02;
    constexpr Int one_frame{v1};

    SECTION(0) {
        one_frame = self->one_frame_flag_5F();
        if (one_frame & tested_bit) {
            BLOCK(0x00, count);
            stop |= self->facing_flag() ^ (one_frame & 1) ^ 1;
        }
        return done();
    }
}

/// The finishing cues, resident_80074590 and then resident_800315D4 at its position, if its effect gate is set:
/// RUN(first, first + 0xC, ...). The last call returns to the caller's block at first + 0x14.
inline Answer cue_effects(Ptr<SecondGroupObject> self) {
    SECTION(0) {
        if (!self->effect_gate()) return done();
        BLOCK(0x00, 3);
        CALL(resident_80074590(cue_code, 0, 0), 0x0C, 2);
        return leave_to_callee(resident_800315D4(self->position()), 0x14);
    }
}

}  // namespace second_group
