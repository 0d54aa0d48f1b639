// Two characters who talk as a pair, the spokesman and the carrier. Speaking to one cues the other, and what they say
// goes by the key byte: the player brings them two items, one after the other.
#pragma once

#include "overlays/stage-b/talkers/talker.h"

namespace stage_b::talking_pair {

using namespace talkers;

/// In an even stage they have news, which moves them on to the odd one after it.
enum Stage : u8 { unmet, wanting_first, given_first, wanting_second, given_second, content };
enum State { waiting, greeting, speaking };

/// Values of coupling_trigger: whose turn it is to join in.
enum Cue : u8 { no_cue, carrier_cued, spokesman_cued };
/// What a script step answers.
enum ScriptAnswer { go_on = 1, first_branch, second_branch };

struct Partner : Actor {
    FIELD(s16, turn_speed, 0x50)
    FIELD(u8, stage, 0x5E)
};

inline constexpr u8 variant_0_ended = 0x80, variant_2_ended = 0x40;  // in progress_variant_bits

/// A saved cell, for the script steps that reach it from a register that holds area_number's address.
inline Cell<u8> saved_cell(Int base, Cell<u8> cell) {
    return at<u8>(word(base) + (cell.address - area_number.address));
}

inline bool is_spoken_to(Ptr<Partner> self) { return self->event() == 3; }
inline bool has_news(Ptr<Partner> self) { return (self->stage() & 1) == 0; }
inline bool speech_is_over(Ptr<Partner> self) { return self->script_flags() == 255; }
inline void mark_script_started(Ptr<Partner> self) { self->script_status() = ScriptStatus::started; }

// ---- the behaviour routines, which keep the record in s1 ----

inline constexpr Frame behaviour_frame{32, 16, s0, s1, s2, ra};
inline constexpr Ref<Partner> partner{s1};

struct Looks {
    s32 part_count, model_slot, motion_slot;
    Address part_table, motions;
};

inline Stage stage_from_key_byte() {
    const u8 progress = progress_variant_bits;
    if (progress == progress_done) return content;
    if (!(progress & variant_0_ended)) return unmet;
    if (progress_800BFB49) return given_second;
    if (!progress_800BFB48) return wanting_first;
    return progress & variant_2_ended ? wanting_second : given_first;
}

/// Passes once the partner has its model and its stage. Starts with a call; RUN(first, first + 0x24, ...).
inline Answer dress(Looks looks) {
    SECTION(0) {
        CALL(attach_jointed_model(partner, looks.part_count, resource_ptr_table[looks.model_slot], looks.part_table),
             0x00, 2);
        if (v0) return done(false);
        BLOCK(0x08, 7);
        partner->resource() = resource_ptr_table[looks.motion_slot];
        CALL(resident_object_set_state_table(partner, looks.motions, common_trigger_sequence), 0x24, 14);
        clear_rotation(partner);
        partner->stage() = stage_from_key_byte();
        return done(true);
    }
}

inline Call strike_pose() { return set_actor_motion(partner, partner->stage() < wanting_second ? 1 : 0, 0); }

/// When the main state is read: the spokesman's before the stores, the carrier's just before its own.
enum StateRead { state_read_first, state_read_last };

inline void start_running(s32 height, StateRead read) {
    u8 life = 0;
    if (read == state_read_first) life = partner->main_state();
    partner->flags_0B() = ground_shadow;
    partner->flags() = approachable;
    set_extents(partner, 120, 240, 122, height);
    partner->event() = 0;
    if (read == state_read_last) life = partner->main_state();
    partner->main_state() = u8(life + 1);
}

/// The routine of each State.
struct Workers {
    Routine wait, greet, speak;
};

/// RUN(first, first + 0x88, ...)
inline Answer run_frame(Workers workers) {
    SECTION(0) {
        BLOCK(0x00, 3);
        partner->visible() = true;
        CALL(submit_actor(partner), 0x0C, 2);
        CALL(resident_80041098(partner), 0x14, 2);
        CALL(animate_actor(partner), 0x1C, 10);
        SELECT(partner->state())
        WHEN(waiting) CALL(workers.wait(partner), 0x5C, 2);
        WHEN(greeting) CALL(workers.greet(partner), 0x6C, 2);
        WHEN(speaking) CALL(workers.speak(partner), 0x7C);
        BLOCK(0x7C, 3);
        partner->event() = 0;
        CALL(update_jointed_model(partner), 0x88, 2);
        return done();
    }
}

}  // namespace stage_b::talking_pair
