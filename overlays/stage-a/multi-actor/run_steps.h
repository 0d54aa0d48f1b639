// The props' short per-frame steps, shared by the behaviour routine and the callbacks.
#pragma once

#include "game/stage_objects.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {

inline constexpr int journey_made = 11;  // of progress_800BFA3A

// ---- the gift, which its parent holds until the player is given it ----

inline constexpr int gift_is_due = 1;  // of falling_object_stage

inline constexpr s32 gift_item = 84;
inline Call follow_givers_hands(Ptr<Actor> gift, Ptr<Actor> giver) {
    return hold_between_offset_first(gift, giver, 6, 3);
}

// ---- the piece of the corner that sinks out of the way ----

enum class Sinking { unknown_state, under_way, begun, ended };

/// Blocks 2, 2, 5, 3, 9; last at 0x30.
inline Answer sink_when_due(Ref<MultiActor> self) {
    constexpr int waiting = 0, sinking = 1, speed = 16, last_y = 500;
    constexpr Int state{v1};

    SECTION(0) {
        state = self->state();
        PASS(0x00, 2, state != waiting);
        PASS(0x08, 2, state > sinking);
        if (state == waiting) {
            BLOCK(0x10, 5);
            if (progress_800BFA3B != LiftStage::sink) return done(Sinking::under_way);
            BLOCK(0x24, 3);
            self->state() = sinking;
            return done(Sinking::begun);
        }
        if (state != sinking) return done(Sinking::unknown_state);
        BLOCK(0x30, 9);
        return done((self->y() += speed) < last_y ? Sinking::under_way : Sinking::ended);
    }
}

inline void finish_sinking(Ptr<Actor> piece) {
    progress_800BFA3B = LiftStage::sunk;
    retire(piece);
}

// ---- the prop that appears after the journey ----

/// Answers whether it is shown. Blocks 2, 2, 6, 2, 2; last at 0x30.
inline Answer await_journey(Ref<MultiActor> self) {
    constexpr Int state{v1}, result{v0};

    SECTION(0) {
        state = self->state();
        result = 1;
        PASS(0x00, 2, state != travel_prop_hidden);
        PASS(0x08, 2, state > travel_prop_shown);
        if (state == travel_prop_shown) {
            BLOCK(0x30, 2);
            return done(true);
        }
        IF (state == travel_prop_hidden, AND(0x10, 6, progress_800BFA3A >= journey_made)) {
            BLOCK(0x28, 2);
            self->state() = travel_prop_shown;
        }
        return done(false);
    }
}

// ---- the prop that the main actor carries ----

inline bool is_due_to_be_set_down() { return progress_800BFA30 & 1; }

/// Reads the state between the stores of y and z.
inline void set_down(Ptr<Actor> prop) {
    prop->x() = resting_spot.x;
    prop->y() = resting_spot.y;
    const u8 next = prop->state() + 1;
    prop->z() = resting_spot.z;
    prop->state() = next;
}

// ---- the marker of a switch that is still to be thrown ----

inline constexpr int marker_offset = 32;

inline bool switch_is_thrown(Ptr<MultiActor> marker) {
    return opening_switch_bits >> (marker->switch_number() & 31) & 1;
}

inline Call show_marker(Ptr<Actor> marker) {
    marker->visible() = true;
    return resident_8004DAEC(marker);
}

// ---- the item that passes from the main actor's hands to its parent's ----

inline constexpr int with_main_actor = 0, with_parent = 1;

/// The mean of one coordinate of the two hands: both hands' records are read afresh, then their coordinates. The
/// sum's sign bit, with which the halving rounds toward zero, may be left in v1.
template <auto coordinate>
s32 mean_of_hands(Ptr<Actor> holder, bool sign_in_v1 = false) {
    const Ptr<Part> left = holder->part(left_hand);
    const Ptr<Part> right = holder->part(right_hand);
    const s32 from_left = (left.operator->()->*coordinate)();
    const s32 from_right = (right.operator->()->*coordinate)();
    const s32 sum = s32(u32(from_left) + u32(from_right));
    if (sign_in_v1) v1 = u32(sum) >> 31;
    return sum / 2;
}

/// The callback of its own leaves the z sum's sign bit in v1.
inline s32 rest_in_hands(Ptr<Actor> item, Ptr<Actor> holder, bool sign_in_v1 = false) {
    constexpr int lift = 40;
    item->x() = mean_of_hands<&Part::world_x>(holder);
    item->y() = mean_of_hands<&Part::world_y>(holder) - lift;
    const s32 z = mean_of_hands<&Part::world_z>(holder, sign_in_v1);
    item->z() = z;
    return z;
}

// ---- the glow ----

/// Eases it toward full or nothing; the frame on which it turns round leaves it as it is. Rising, it reads the level
/// twice, signed into a1 and unsigned; the level and its step stay in v1 as the game's code leaves them.
/// Blocks 3, 2, 6, 2, 5, 4, 5, 2, 5, 6; last at 0x88. As a routine of its own it returns through the second of them
/// when nothing changes, and its last block has 7.
inline Answer ease_glow(Ref<MultiActor> self, bool own_routine) {
    constexpr int fading = 0, growing = 1, full = 256;
    constexpr Int state{v1}, level{v1}, signed_level{a1}, page{v0}, result{v0};

    SECTION(0) {
        state = self->state();
        self->visible() = true;
        if (state == fading) {
            BLOCK(0x14, 6);
            if (progress_800BFA3F & HopFlag::record_bit) {
                BLOCK(0x2C, 2);
                result = self->state() = growing;
                return done();
            }
            BLOCK(0x34, 5);
            level = self->glow();
            result = u16(level) - 1;
            if (level == 0) goto settled;
            BLOCK(0x48, 4);
            level = level >> 2;
            self->glow() = result -= level;
            return done();
        }
        BLOCK(0x00, 3);
        page = progress_page;
        if (state != growing) goto unchanged;
        BLOCK(0x58, 5);
        if (!(at<u8>(page + (progress_800BFA3F.address - progress_page)) & HopFlag::record_bit)) {
            BLOCK(0x6C, 2);
            result = self->state() = fading;
            return done();
        }
        BLOCK(0x74, 5);
        signed_level = self->glow();
        level = u16(self->glow());
        result = 0;
        level = level + 1;
        if (signed_level >= full) goto settled;
        BLOCK(0x88, own_routine ? 7 : 6);
        result = (full - signed_level) >> 2;
        self->glow() = level = level + result;
        return done();

    settled:
        if (!own_routine) return done();
    unchanged:
        BLOCK(0x0C, 2);
        return done();
    }
}

// ---- the two-part record's lowering ----

/// Answers true on the frame that the second part reaches lowest_pitch. Blocks 4, 2, 2, 5, 5, 2, 13; last at 0x50.
inline Answer open_lid_when_due(Ref<MultiActor> self) {
    constexpr int creak_sound = 26, creak_sound_second = 27;
    constexpr Int state{v1};

    SECTION(0) {
        BLOCK(0x00, 4);
        state = self->state();
        PASS(0x10, 2, state != lowering);
        PASS(0x18, 2, state < lowering);
        if (state == lowering) {
            BLOCK(0x50, 13);
            return done(lower_one_step(self));
        }
        IF (state == not_lowered, AND(0x20, 5, progress_800BFA50 >= HandShake::lowering_start)) {
            BLOCK(0x34, 5);
            self->state() = lowering;
            CALL(play_sound(creak_sound, creak_sound_second, 0), 0x48, 2);
        }
        return done(false);
    }
}

inline void finish_lowering(Ptr<Actor> record) {
    ++record->state();
    progress_800BFA50 = HandShake::lowering_done;
}

// ---- the blocker ----

inline Call submit_blocker(Ptr<Actor> blocker) {
    blocker->visible() = true;
    return resident_80077EBC(blocker);
}

}  // namespace multi_actor
