// The steps that the large sub-state routines and their siblings are made of.
//
// ground_level is the current ground level; the ground probe leaves the height found, two angles and two surface words
// in the scratchpad, which the probe step takes over into the record when the height is close enough to that level.
#pragma once

#include "game/stage-a/routines.h"
#include "overlays/stage-a/main-actor-layout-routines/moved_record.h"

namespace stage_a_large_routines {

/// The vertical state of vertical_motion, in `vertical_state`.
enum VerticalState { launch, rise, apex, fall, fall_4, bounce, rest, vertical_states };

/// Of the surface word `surface_word`: both bits of `marked` make a marked surface.
struct SurfaceWord {
    enum : u16 { marked = 0xC000 };
};

/// The contact result flags that run_contact_routine leaves in scratch_1F8001A8, one for each case of
/// surface_contact_switch.
struct ContactFlags {
    enum : u16 { case_3_flag = 0x0002, case_1_flag = 0x0004, case_2_flag = 0x0008 };
};

/// The parameter word that a case stores in scratch_1F80018E.
enum ParameterWord { case_1_word = 0x1000, case_3_word = 0x1100, case_2_word = 0x2000 };
/// Values of `byte_61`; the routines also write one more than some of them (17, 33).
enum Byte61 { byte_61_clear = 0, byte_61_16 = 16, byte_61_32 = 32 };
/// The answer of surface_contact_switch: the case that fired.
enum ContactCase { no_case, case_1, case_2, case_3 };

/// vertical_motion's trail pace selector: the trail effect where the running counter's low three bits are 0, or its
/// low two.
enum EffectPace { every_eighth_count, every_fourth_count };

inline constexpr int horizontal_speed = 4096;
inline constexpr int hand_over_sub_state = 1;  // the sub-state that a hand-over to state 29 sets

inline constexpr Routine surface_contact_switch{0x8010F98C}, vertical_motion{0x8010FB44};

inline Call resident_call_51() { return resident_80074590(51, 0, 0); }
/// One of the resident contact routines, which leaves its contact result flags in scratch_1F8001A8.
inline Call run_contact_routine(Ptr<Actor> self, s32 value) { return resident_80047B5C(self, value); }

inline bool is_on_marked_surface(Ptr<MovedRecord> self) {
    return (self->surface_word() & SurfaceWord::marked) == SurfaceWord::marked;
}

/// The parameter word and the two 12-bit angles: a case's of the surface contact switch, or the fourteen-state
/// routine's target set-up.
inline void note_case(ParameterWord word) {
    scratch_1F80018E = word;
    target_angle = scratch_1F8001A2 & angle_mask;
    scratch_1F800196 = scratch_1F8001A0 & angle_mask;
}

/// The hand-over to state 29, with sub-state 1.
inline void hand_over_to_state_29(Ptr<MovedRecord> self) {
    self->half_172() = hand_over_172;
    self->state() = state_29;
    self->byte_61() = byte_61_clear;
    self->sub_state() = hand_over_sub_state;
    self->flags() &= bits_0x01_and_0x02;
}

// ---- the probe step ----

enum SurfaceFind { no_ground_found, no_take_over, taken_over };

/// The height is read before the surface words are cleared, the second of them in the call's delay slot.
inline Call probe_ground_under(Ptr<MovedRecord> self) {
    const s32 y = self->y();
    self->surface_word() = 0;
    self->surface_flags() = 0;
    return probe_ground(self, y);
}

/// The same with the surface words cleared before the height is read, as the sub-state routine and its actor step have
/// it.
inline Call probe_ground_under_after_clearing(Ptr<MovedRecord> self) {
    self->surface_word() = 0;
    self->surface_flags() = 0;
    return probe_ground(self, self->y());
}

/// A height found more than this above the ground level is not taken over.
inline constexpr int take_over_margin = 500;
inline bool passes_take_over_test() { return ground_level >= ground_height - take_over_margin; }

/// How the take-over test reads: the level first, and the height again for the take-over; or, in the
/// fourteen-state routine, the height first, then the level, then the height for the take-over, which `kept_height`
/// holds from the test on.
enum class SurfaceReads { level_first, height_first };
inline constexpr Int kept_height{a1};

inline bool passes_take_over_test(SurfaceReads reads) {
    if (reads == SurfaceReads::level_first) return passes_take_over_test();
    const s32 lowest = ground_height - take_over_margin;
    const bool passes = ground_level >= lowest;
    kept_height = u16(ground_height);
    return passes;
}

/// The caller copies the slope once the call returns.
inline Call take_over(Ptr<MovedRecord> self, SurfaceReads reads = SurfaceReads::level_first) {
    const u16 height = reads == SurfaceReads::level_first ? u16(ground_height) : u16(kept_height);
    ground_level = height;
    self->surface_flags() = scratch_1F8001A6;
    self->surface_word() = scratch_1F8001A8;
    return resident_80049674(self, height, scratchpad);
}

/// The probe step: probes, and takes the probe's results over where they pass the take-over test; the verdict is a
/// SurfaceFind.
/// With `base_in_a2` the branch on the probe's answer leaves the scratchpad's address in a2 on both of its ways, as the
/// fourteen-state routine has it in the branch's delay slot.
/// Blocks 2, 8, 8, 4: RUN(first, first + 0x48, ...).
inline Answer probe_step(Ref<MovedRecord> self, Call (*probe)(Ptr<MovedRecord>) = probe_ground_under,
                         bool base_in_a2 = false, SurfaceReads reads = SurfaceReads::level_first) {
    SECTION(0) {
        CALL(probe(self), 0x00, 2);
        if (base_in_a2) a2 = scratchpad;
        if (!v0) return done(no_ground_found);
        BLOCK(0x08, 8);
        if (!passes_take_over_test(reads)) return done(no_take_over);
        BLOCK(0x28, 8);
        CALL(take_over(self, reads), 0x48, 4);
        self->slope() = scratch_1F8001A2;
        return done(taken_over);
    }
}

/// The same in blocks 2, 8, 9, `count`: RUN(first, first + 0x4C, ...).
inline Answer probe_step_long(Ref<MovedRecord> self, int count, Call (*probe)(Ptr<MovedRecord>) = probe_ground_under) {
    SECTION(0) {
        CALL(probe(self), 0x00, 2);
        if (!v0) return done(no_ground_found);
        BLOCK(0x08, 8);
        if (!passes_take_over_test()) return done(no_take_over);
        BLOCK(0x28, 9);
        CALL(take_over(self), 0x4C, count);
        self->slope() = scratch_1F8001A2;
        return done(taken_over);
    }
}

/// The same, and passes if it took the probe's results over. RUN(first, first + 0x64, ...).
inline Answer probe_step_took_over(Ref<MovedRecord> self, Call (*probe)(Ptr<MovedRecord>) = probe_ground_under) {
    constexpr Int taken{v0};

    SECTION(0) {
        RUN(0x00, 0x4C, probe_step_long(self, 5, probe));
        taken = verdict() == taken_over;
        PASS(0x60, 1, verdict() == no_ground_found);
        JOIN(0x64, 2);
        return done(taken);
    }
}

/// How a sub-state of the fifteen- and fourteen-state routines ends its frame. For ground_found they run
/// take_over_test.
enum FrameEnd { frame_over, ground_found };

/// `base_in_a2` as for probe_step. Blocks 2, `count`: RUN(first, first + 8, ...).
inline Answer end_with_probe(Ref<MovedRecord> self, int count = 2, bool base_in_a2 = false) {
    SECTION(0) {
        CALL(probe_ground_under(self), 0x00, 2);
        if (base_in_a2) a2 = scratchpad;
        if (!v0) return done(frame_over);
        BLOCK(0x08, count);
        return done(ground_found);
    }
}

/// The vertical motion, then the probe. Blocks 5, 2, `count`: RUN(first, first + 0x1C, ...).
inline Answer move_vertically_and_probe(Ref<MovedRecord> self, int count = 2, bool base_in_a2 = false) {
    SECTION(0) {
        CALL(vertical_motion(self, every_eighth_count), 0x00, 5);
        RUN(0x14, 0x1C, end_with_probe(self, count, base_in_a2));
        return done(verdict());
    }
}

/// The take-over test, and the take-over where it passes. Blocks 7, 8, 4: RUN(first, first + 0x3C, ...).
inline Answer take_over_test(Ref<MovedRecord> self, SurfaceReads reads = SurfaceReads::level_first) {
    SECTION(0) {
        JOIN(0x00, 7);
        if (!passes_take_over_test(reads)) return done();
        BLOCK(0x1C, 8);
        CALL(take_over(self, reads), 0x3C, 4);
        self->slope() = scratch_1F8001A2;
        return done();
    }
}

// ---- turning ----

/// The reverse target, as the fourteen-state routine calls it: the angle, or the angle turned by half a turn if the
/// side flag is set. Blocks 6, `count`: RUN(first, first + 0x18, ...).
template <class Angle>
Answer reverse_target(Ref<MovedRecord> self, Cell<u16> target, Angle angle, int count) {
    SECTION(0) {
        if (self->side()) {
            BLOCK(0x00, 6);
            target = (angle - half_turn) & angle_mask;
        } else {
            BLOCK(0x18, count);
            target = angle;
        }
        return done();
    }
}

/// Moves on to the next sub-state once the heading is there. It takes s0.
/// Blocks 5, `count`: RUN(first, first + 0x14, ...).
inline Answer turn_toward(Ref<MovedRecord> self, Cell<u16> target, int count) {
    constexpr int value_256 = 256;
    constexpr Int target_angle{s0};

    SECTION(0) {
        target_angle = target & angle_mask;
        CALL(resident_angle_approach(target_angle, self->heading(), value_256), 0x00, 5);
        if ((self->heading() = v0) == target_angle) {
            BLOCK(0x14, count);
            ++self->sub_state();
        }
        return done();
    }
}

/// The side flag is 1 where the target angle differs from scratch_1F800196, else 0.
/// Blocks 2, 1, 2, `count`: RUN(first, first + 0x14, ...).
inline Answer take_side_from_angles(Ref<MovedRecord> self, int count) {
    SECTION(0) {
        if (target_angle == scratch_1F800196) {
            BLOCK(0x00, 2);
            self->side() = 0;
        } else {
            BLOCK(0x08, 1);
            self->side() = 1;
        }
        JOIN(0x0C, 2);
        CALL(resident_80054198(self), 0x14, count);
        return done();
    }
}

// ---- moving by itself ----

/// The speed sign: speed is -4096 where the side flag is set, else 4096. Blocks 1, `count`: RUN(first, first + 4,
/// ...).
inline Answer apply_speed_sign(Ref<MovedRecord> self, int count, u8 side_bits = 0xFF) {
    constexpr Int speed{v0};

    SECTION(0) {
        speed = self->side() & side_bits ? -horizontal_speed : horizontal_speed;
        PASS(0x00, 1, speed > 0);
        JOIN(0x04, count);
        self->speed() = speed;
        return done();
    }
}

/// The resident motion calls around the vertical motion. Blocks 3, 3, 2, 5: RUN(first, first + 0x20, ...).
inline Answer run_motion_calls(Ref<MovedRecord> self) {
    SECTION(0) {
        CALL(resident_80076D68(self), 0x00, 3);
        CALL(resident_80056B48(self, 0), 0x0C, 3);
        CALL(vertical_motion(self, every_eighth_count), 0x18, 2);
        CALL(resident_80055D5C(self), 0x20, 5);
        return done();
    }
}

// The divisors that pace the resident_80074590 call: of running_counter, or of a timer.
inline constexpr int slow_pace = 15, fast_pace = 7;

template <u32 period>
bool pace_is_due() {
    const u32 count = running_counter;
    return count == divide_unsigned_by<period>(count) * period;
}

/// The seven-count call. Blocks 3, `count`: RUN(first, first + 0x0C, ...).
inline Answer seven_count_call(int count) {
    SECTION(0) {
        if (pace_is_due<fast_pace>()) {
            BLOCK(0x00, 3);
            CALL(resident_call_51(), 0x0C);
        }
        BLOCK(0x0C, count);
        return done();
    }
}

/// Passes if bit 0x10 of surface_flags is set, and hands the record to state 43. RUN(first, first + 0x14, ...).
inline Answer enter_state_43(Ref<MovedRecord> self) {
    constexpr Int entered{v0};

    SECTION(0) {
        if (self->surface_flags() & Surface::bit_0x10) {
            BLOCK(0x00, 4);
            set_state(self, state_43, 0);
            entered = true;
        } else {
            BLOCK(0x10, 1);
            entered = false;
        }
        JOIN(0x14, 2);
        return done(entered);
    }
}

// ---- the resident motion phase ----

/// Blocks 2, 1, `count`: RUN(first, first + 0x0C, ...).
inline Answer set_sided_speed(Ref<MovedRecord> self, s32 speed, int count) {
    SECTION(0) {
        if (!self->side()) {
            BLOCK(0x00, 2);
            v0 = speed;
        } else {
            BLOCK(0x08, 1);
            v0 = -speed;
        }
        JOIN(0x0C, count);
        self->speed() = v0;
        return done();
    }
}

/// Blocks 3, 4, 1, 4, 3, `count`: RUN(first, first + 0x3C, ...).
inline Answer motion_calls_and_change_at_2(Ref<MovedRecord> self, ObjectState state_at_2, s32 mode, int count) {
    constexpr int value_17 = 17, value_1 = 1, value_2 = 2;

    SECTION(0) {
        CALL(resident_80055D5C(self), 0x00, 3);
        CALL(resident_800574E0(self, value_17), 0x0C, 4);
        if (self->byte_144() == value_1) {
            BLOCK(0x1C, 1);
            self->byte_144() = value_2;
        }
        JOIN(0x20, 4);
        if (self->motion_hold() == MotionHold::state_change) {
            BLOCK(0x30, 3);
            CALL(resident_object_change_state(self, state_at_2, mode), 0x3C);
        }
        BLOCK(0x3C, count);
        return done();
    }
}

}  // namespace stage_a_large_routines
