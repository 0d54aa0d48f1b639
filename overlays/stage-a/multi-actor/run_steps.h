// The multi-kind actor's short per-run steps, shared by the behaviour routine and the callbacks.
#pragma once

#include "game/stage_objects.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {

inline constexpr int progress_3A_value_11 = 11;  // of progress_800BFA3A

/// The record and the signed 16-bit difference of y less the record's y, to resident_800778E4.
inline Call call_800778E4_with_y_difference(Ptr<Actor> record, s32 y) {
    return resident_800778E4(record, s16(y - record->y()));
}

// ---- the two records of the record at +0x10, until progress_800BFA4E reads 1 ----

inline constexpr int progress_4E_value_1 = 1;  // of progress_800BFA4E

inline constexpr s32 call_8004D4C4_a0 = 84;  // resident_8004D4C4's a0
inline Call pass_records_at_D8_and_CC(Ptr<Actor> actor, Ptr<Actor> holder) {
    return pass_records_offset_first(actor, holder, 6, 3);
}

// ---- the climb of y on progress_800BFA3B ----

enum class Climb { other_state, waiting_or_climbing, begun, ended };

/// Blocks 2, 2, 5, 3, 9; last at 0x30.
inline Answer climb_when_due(Ref<MultiActor> self) {
    constexpr int waiting = 0, climbing = 1, y_step = 16, last_y = 500;
    constexpr Int state{v1};

    SECTION(0) {
        state = self->state();
        PASS(0x00, 2, state != waiting);
        PASS(0x08, 2, state > climbing);
        if (state == waiting) {
            BLOCK(0x10, 5);
            if (progress_800BFA3B != HandShake3B::climb_start) return done(Climb::waiting_or_climbing);
            BLOCK(0x24, 3);
            self->state() = climbing;
            return done(Climb::begun);
        }
        if (state != climbing) return done(Climb::other_state);
        BLOCK(0x30, 9);
        return done((self->y() += y_step) < last_y ? Climb::waiting_or_climbing : Climb::ended);
    }
}

inline void finish_climb(Ptr<Actor> actor) {
    progress_800BFA3B = HandShake3B::climb_end;
    set_main_state_3(actor);
}

// ---- the notify once progress_800BFA3A has reached 11 ----

/// Answers whether it is state_1. Blocks 2, 2, 6, 2, 2; last at 0x30.
inline Answer await_3A_at_11(Ref<MultiActor> self) {
    constexpr Int state{v1}, result{v0};

    SECTION(0) {
        state = self->state();
        result = 1;
        PASS(0x00, 2, state != state_0);
        PASS(0x08, 2, state > state_1);
        if (state == state_1) {
            BLOCK(0x30, 2);
            return done(true);
        }
        IF (state == state_0, AND(0x10, 6, progress_800BFA3A >= progress_3A_value_11)) {
            BLOCK(0x28, 2);
            self->state() = state_1;
        }
        return done(false);
    }
}

// ---- the main actor's two records, until bit 0 of progress_800BFA30 is set ----

inline bool progress_30_bit_0_set() { return progress_800BFA30 & 1; }

/// Reads the state between the stores of y and z.
inline void place_and_advance(Ptr<Actor> actor) {
    actor->x() = fixed_point_87.x;
    actor->y() = fixed_point_87.y;
    const u8 next = actor->state() + 1;
    actor->z() = fixed_point_87.z;
    actor->state() = next;
}

// ---- the bit of progress_800BFA32 that bit_number selects ----

inline constexpr int x_step = 32;

inline bool bit_is_set(Ptr<MultiActor> actor) { return progress_800BFA32 >> (actor->bit_number() & 31) & 1; }

inline Call notify_with_DAEC(Ptr<Actor> actor) {
    actor->notify_byte() = true;
    return resident_8004DAEC(actor);
}

// ---- the main actor's two records, or the midpoint of the parent's two ----

inline constexpr int with_main_actor = 0, with_parent = 1;

/// The mean of one coordinate of records A (the word +0xD0) and B (+0xDC): both records are read afresh, then their
/// coordinates. The sum's sign bit, with which the halving rounds toward zero, may be left in v1.
template <auto coordinate>
s32 mean_of_records(Ptr<Actor> holder, bool sign_in_v1 = false) {
    const Ptr<Actor> record_a = holder->words_C0(index_D0).as<Actor>();
    const Ptr<Actor> record_b = holder->words_C0(index_DC).as<Actor>();
    const s32 from_a = (record_a.operator->()->*coordinate)();
    const s32 from_b = (record_b.operator->()->*coordinate)();
    const s32 sum = s32(u32(from_a) + u32(from_b));
    if (sign_in_v1) v1 = u32(sum) >> 31;
    return sum / 2;
}

/// The callback of its own leaves the z sum's sign bit in v1.
inline s32 place_between_records(Ptr<Actor> actor, Ptr<Actor> holder, bool sign_in_v1 = false) {
    constexpr int y_offset_40 = 40;
    actor->x() = mean_of_records<&Actor::fine_x>(holder);
    actor->y() = mean_of_records<&Actor::fine_y>(holder) - y_offset_40;
    const s32 z = mean_of_records<&Actor::fine_z>(holder, sign_in_v1);
    actor->z() = z;
    return z;
}

// ---- the ramp ----

/// Steps the ramp level toward 256 or 0 by the direction byte; a call that switches the direction leaves the value as
/// it is. Rising, it reads the value twice, signed into a1 and unsigned; the value and its step stay in v1 as the
/// game's code leaves them.
/// Blocks 3, 2, 6, 2, 5, 4, 5, 2, 5, 6; last at 0x88. As a routine of its own it returns through the second of them
/// when nothing changes, and its last block has 7.
inline Answer step_ramp(Ref<MultiActor> self, bool own_routine) {
    constexpr int falling = 0, rising = 1, full = 256;  // the direction byte +5
    constexpr Int direction{v1}, value{v1}, signed_value{a1}, page{v0}, result{v0};

    SECTION(0) {
        direction = self->ramp_direction();
        self->notify_byte() = true;
        if (direction == falling) {
            BLOCK(0x14, 6);
            if (progress_800BFA3F & Flag3F::bit_0x80) {
                BLOCK(0x2C, 2);
                result = self->ramp_direction() = rising;
                return done();
            }
            BLOCK(0x34, 5);
            value = self->ramp_level();
            result = u16(value) - 1;
            if (value == 0) goto settled;
            BLOCK(0x48, 4);
            value = value >> 2;
            self->ramp_level() = result -= value;
            return done();
        }
        BLOCK(0x00, 3);
        page = progress_page;
        if (direction != rising) goto unchanged;
        BLOCK(0x58, 5);
        if (!(at<u8>(page + (progress_800BFA3F.address - progress_page)) & Flag3F::bit_0x80)) {
            BLOCK(0x6C, 2);
            result = self->ramp_direction() = falling;
            return done();
        }
        BLOCK(0x74, 5);
        signed_value = self->ramp_level();
        value = u16(self->ramp_level());
        result = 0;
        value = value + 1;
        if (signed_value >= full) goto settled;
        BLOCK(0x88, own_routine ? 7 : 6);
        result = (full - signed_value) >> 2;
        self->ramp_level() = value = value + result;
        return done();

    settled:
        if (!own_routine) return done();
    unchanged:
        BLOCK(0x0C, 2);
        return done();
    }
}

// ---- the lowering of the second linked record's half +8 ----

/// Answers true on the frame that the second part reaches lowest_half_08. Blocks 4, 2, 2, 5, 5, 2, 13; last at 0x50.
inline Answer lower_when_due(Ref<MultiActor> self) {
    constexpr int call_a0 = 26, call_a1 = 27;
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
        IF (state == not_lowered, AND(0x20, 5, progress_800BFA50 >= HandShake50::lowering_start)) {
            BLOCK(0x34, 5);
            self->state() = lowering;
            CALL(resident_80074590(call_a0, call_a1, 0), 0x48, 2);
        }
        return done(false);
    }
}

inline void finish_lowering(Ptr<Actor> record) {
    ++record->state();
    progress_800BFA50 = HandShake50::lowering_done;
}

// ---- the call of resident_80077EBC ----

inline Call notify_with_7EBC(Ptr<Actor> actor) {
    actor->notify_byte() = true;
    return resident_80077EBC(actor);
}

}  // namespace multi_actor
