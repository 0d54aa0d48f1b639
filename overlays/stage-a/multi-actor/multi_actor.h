// The props of stage A's scenes: one actor kind whose variant picks a set-up case and a run case.
//
// Most cases also stand as callbacks of their own, so their steps are here and in set_up_steps.h and run_steps.h.
// A step that returns a number returns the last one that it stored, which is what such a callback answers.
#pragma once

#include "game/game.h"

namespace multi_actor {

using namespace actor_presets;

struct MultiActor : Actor {
    FIELD(Ptr<Actor>, effect, 0x10)  // where it has no parent
    FIELD(Routine, draw_routine, 0x18)
    FIELD(s16, palette_step, 0x42)
    FIELD(s16, fall_speed, 0x50)     // 8.8
    FIELD(s16, path_heading, 0x60)   // of the cache
    FIELD(s16, switch_number, 0x60)  // of a marker: its bit in opening_switch_bits
    FIELD(s16, glow, 0x80)           // 0 to 256
    FIELD(u8, level, 0x40)           // the low byte of the timer, which the ten-case sequence's grey level shows
};

inline constexpr u32 variant_count = 28;
inline constexpr s32 model_bank = 12;
inline constexpr int own_draw_mode = 4;  // in flags_0D: the parts' draw modes apply
inline constexpr int draw_mode_246 = 246;

/// The upper half of the flags' addresses. Some callbacks have it in v0 as they return.

// States that a set-up case leaves for a run case. The first is that of a prop whose scene is over.
inline constexpr int at_rest = 10;
inline constexpr int travel_prop_hidden = 0, travel_prop_shown = 1;
inline constexpr int prop_carried = 0, prop_set_down = 1;

/// Values of progress_800BFA3B, through which three props and the scene's actors take turns.
struct LiftStage {
    enum : u8 { lower = 12, lowered, sink, sunk, approach_start, second_mark_passed, edge_reached };
};

/// Values of progress_800BFA50.
struct HandShake {
    enum : u8 { pieces_done = 10, grey_rise = 20, grey_fall, grey_done, lowering_start = 30, lowering_done };
};

/// Bits of progress_800BFA3F.
struct HopFlag {
    enum : u8 { first_wait_bit = 1, second_wait_bit = 2, arrived_bit = 4, record_bit = 0x80 };
};

// The second part record, whose pitch the lowering steps take down.
inline constexpr int lowered_part = 1, lowering_step = 64, lowest_pitch = -1792;
inline constexpr int not_lowered = 0, lowering = 1, lowered = 2;  // states of the two-part set-up

struct Spot {
    s32 x, y, z;
};

inline s32 place(Ptr<Actor> actor, Spot spot) {
    actor->x() = spot.x;
    actor->y() = spot.y;
    return actor->z() = spot.z;
}

/// Where the carried prop is set down.
inline constexpr Spot resting_spot{16585, -3768, 4333};

inline s32 retire(Ptr<Actor> actor) { return actor->main_state() = Life::released; }

inline Call attach_prop_model(Ptr<Actor> actor, s32 model) { return resident_80051B70(actor, model_bank, model); }

/// Reads the flags and the first part's link, then stores both.
inline s32 set_draw_mode(Ptr<Actor> actor, s32 mode) {
    const u8 flags = actor->flags_0D();
    const Ptr<Part> body = actor->part(0);
    actor->flags_0D() = flags | own_draw_mode;
    return body->byte_3F() = mode;
}

inline Call show(Ptr<Actor> actor) {
    actor->visible() = true;
    return resident_800517F8(actor);
}

/// Reads the two hands' records, then stores the fifth argument.
inline Call hold_between(Ptr<Actor> actor, Ptr<Actor> holder, int first_hand, int second_hand) {
    return resident_8004BD64(actor, 0, holder->part(first_hand), holder->part(second_hand), 0);
}
/// The same with the fifth argument stored before the hands' records are read.
inline Call hold_between_offset_first(Ptr<Actor> actor, Ptr<Actor> holder, int first_hand, int second_hand) {
    Local<u32>{16} = 0;
    a2 = holder->part(first_hand);
    a3 = holder->part(second_hand);
    return resident_8004BD64(actor, 0, a2, a3);
}

inline constexpr int right_hand = 7, left_hand = 4;  // parts

inline Call follow_main_actors_hands(Ptr<Actor> actor) {
    return hold_between(actor, main_actor, right_hand, left_hand);
}
inline Call follow_main_actors_hands_offset_first(Ptr<Actor> actor) {
    return hold_between_offset_first(actor, main_actor, right_hand, left_hand);
}

/// Lowers the second part's pitch by one step. True once it is at lowest_pitch.
inline bool lower_one_step(Ptr<Actor> record) {
    record->part(lowered_part)->pitch() -= lowering_step;
    return record->part(lowered_part)->pitch() <= lowest_pitch;
}

/// Makes a new record the item that the cache held, halfway up the cache.
inline void make_cache_item(Ptr<Actor> item, Ptr<Actor> cache) {
    constexpr int cache_item = 39;
    item->behaviour() = resident_8004C930;
    item->x() = cache->x();
    const s32 half_offset = cache->vertical_offset() / 2;
    item->y() = cache->y() - half_offset;
    const s32 z = cache->z();
    item->variant() = cache_item;
    item->z() = z;
}

inline Call allocate_item(Ptr<Actor> source) { return resident_actor_alloc(source, 0, 5, 4); }

/// How several workers end. One block of 2, before their last block at first + 8.
inline Answer update_if_visible(Ref<MultiActor> self) {
    constexpr Int visible{v0};

    SECTION(0) {
        if (!(visible = self->visible())) return done();
        BLOCK(0x00, 2);
        return leave_to_callee(resident_800517F8(self), 0x08);
    }
}

// The tails that the behaviour routine's cases share, for continue_at. A short one skips its tail's first instruction.
inline constexpr Address showing_tail = 0x80128B80, short_showing_tail = 0x80128B84, updating_tail = 0x80128B88,
                         retiring_tail = 0x80128BBC, short_retiring_tail = 0x80128BC0;

/// The behaviour routine's section for the first run.
Answer set_up_variant();

}  // namespace multi_actor
