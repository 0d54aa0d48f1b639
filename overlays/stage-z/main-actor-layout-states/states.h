// The actors of the main actor's layout as this stage's states and contacts see them.
#pragma once

#include "game/contact_steps.h"
#include "game/main_actor_contact.h"

namespace stage_z_main_actor {

/// Values of main_state that this area's code writes or tests.
struct MainState {
    enum : u8 { state_1 = 1, state_2 = 2, state_4 = 4 };
};

/// Values of state that the glide, grab and scripted move routines write, whatever the main state.
struct State {
    /// 0x20: the scripted move sequence hands the actor back in it. 0x24: the area's placements write it.
    enum : u8 { state_0 = 0, state_2 = 2, state_4 = 4, state_7 = 7, handed_back = 0x20, state_0x24 = 0x24 };
};

/// Values of state, by the main state that they belong to.
struct State1 {
    enum : u8 { state_0 = 0, state_19 = 19, state_23 = 23, state_26 = 26 };
};
struct State2 {
    enum : u8 { state_2 = 2, state_5 = 5, state_6 = 6 };
};
struct State4 {
    enum : u8 { state_0x21 = 0x21, state_0x29 = 0x29 };
};

/// Values of grab_state: 10 after a grab, 1 after a kind-0x41 attach, 0 after letting go.
struct GrabState {
    enum : u8 { let_go = 0, attached = 1, code_4 = 4, grabbed = 10 };
};

/// Values of grab_mode, the grab mode that a grab writes.
struct GrabMode {
    enum : u8 { mode_1 = 1, mode_2 = 2 };
};

/// The state numbers that resident_object_change_state takes here with several second arguments.
struct Change {
    enum : u8 { state_2 = 2, state_4 = 4 };
};

/// +0 = 3, which the launch of the glide writes.
constexpr u8 kind_active_at_launch = 3;

constexpr int colour_fade = 0x08;    // in +0x174: it enables the colour fade
constexpr int flag_177_02 = 0x02;    // in flags_177: set on every call of the press-count and airborne routines
constexpr int side_plus = 2;         // +0x149 and +0x14A take the side flag plus this
constexpr int byte_16B_value_8 = 8;  // byte_16B
constexpr int vertical_speed_cap = 0x3E00;

/// The height bound term of the grab placement step, and the smaller one while the flag halfword +0x17E is negative.
constexpr int bound_term_40 = 40, bound_term_20 = 20;

/// The sign of the flag halfword +0x17E.
inline bool flag_halfword_negative(Ptr<MainActor> main) { return main->flag_halfword() < 0; }

/// Adds a speed, shifted left by 8, to the 16.16 y.
inline void move_vertically(Ptr<Actor> actor, s32 speed) { actor->fine_y() += speed << 8; }

}  // namespace stage_z_main_actor
