// What the actors share that the player talks to, and that answer by playing scripts.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_a_talkers {

/// Values of Actor::flags.
enum Presence { absent = ActorFlag::dealt_with, addressable = ActorFlag::active | 8 };

/// Values of Actor::event.
enum Approach { offered_item = 2, spoken_to = 3 };

/// What a routine answers to the script that calls it.
enum ScriptAnswer { call_again, go_on, first_branch, second_branch };

// Two kinds are figures of one build, at half size.
inline constexpr int figure_parts = 15, figure_models = 15, figure_resource = 35;
inline constexpr Address figure_part_table = 0x80145AAC;

inline Call attach_figure(Ptr<Actor> actor) {
    return attach_jointed_model(actor, figure_parts, resource_ptr_table[figure_models], figure_part_table);
}

inline void set_half_size(Ptr<Actor> actor) {
    actor->scale_x() = fixed_one / 2;
    actor->scale_y() = fixed_one / 2;
    actor->scale_z() = fixed_one / 2;
}

inline void place(Ptr<Actor> actor, s32 x, s32 y, s32 z) {
    actor->x() = x;
    actor->y() = y;
    actor->z() = z;
}

inline void clear_contacts(Ptr<Actor> actor) {
    actor->event() = 0;
    actor->contact() = 0;
}

inline void stand_upright(Ptr<Actor> actor) {
    actor->pitch() = 0;
    actor->roll() = 0;
}

inline bool script_finished(Ptr<Actor> actor) { return actor->script_status() == ScriptStatus::finished; }
/// The same for those that run their script on every frame, whether one is playing or not.
inline bool script_ran_out(Ptr<Actor> actor) { return actor->script_flags() == ScriptStatus::finished; }

/// Values of Actor::state for the kinds that greet first and then say the speech of their stage, Actor::selector.
struct Conversation {
    enum : u8 { waiting, greeting, speaking };
};

/// pass_short_tree_of_three for a value that cannot be negative, without the block for that case.
inline Answer pass_unsigned_tree(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x18, 2, value > 1);
        PASS(0x20, 2, value > 2);
        return done();
    }
}

}  // namespace stage_a_talkers
