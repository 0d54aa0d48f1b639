// The two leaf routines that behaviour set F's actors share: the phase step, which copies an entry of a phase table
// into the linked record and sets the actor's halfwords +0x84 and +0x86 to a value that climbs to a peak and falls
// back, and the range clamp, which keeps the actor's x or z inside a low/high pair of the range table.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::set_f {
namespace {

/// An entry of a phase table: three halfwords, copied into the linked record.
struct PhaseEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, h0, 0x00)
    FIELD(u16, h1, 0x02)
    FIELD(u16, h2, 0x04)
};

struct SetFActor : Actor {
    FIELD(u8, cycle_phase, 0x03)    // Phase
    FIELD(u16, phase_steps, 0x0E)   // steps of the current phase
    FIELD(u8, peak_selector, 0x5E)  // exactly 1: the large peak
    FIELD(s16, range_index, 0x74)   // its row of ranges
    FIELD(Ptr<Part>, linked_part, 0xC0)
};

enum Phase : u8 { resting, climbing, holding, falling };

constexpr Array<PhaseEntry> rest_table{0x80137174}, hold_table{0x801371A4}, climb_table{0x801371D4},
    fall_table{0x801371F4};

constexpr s32 rest_value = 60, small_peak = 180, large_peak = 580;
constexpr s32 small_rate = 6, large_rate = 26;  // per step of a climb or a fall
constexpr s32 phase_length = 20;
constexpr s32 last_entry = 4;  // a climb or a fall takes a new entry every fourth step and keeps its last

/// The linked record takes the entry's halfwords; the link is read afresh for each.
void copy_entry(Ptr<SetFActor> self, Ptr<PhaseEntry> entry) {
    self->linked_part()->half_38() = entry->h0();
    self->linked_part()->half_3A() = entry->h1();
    self->linked_part()->half_3C() = entry->h2();
}

/// In the rest and the hold the entry changes every second step and repeats every sixteen.
s32 cycle_entry(u16 steps) { return (steps >> 1) & 7; }

/// One step of the actor's four-phase cycle. The climb and the fall pick their entry by the count before the step and
/// their values by the count after it.
Answer cycle_phase_step() {
    constexpr Ref<SetFActor> self{a1};
    constexpr Var<u8> phase{v1}, large{a0};
    constexpr Var<s16> steps{v1};
    constexpr Int one{a2}, value{v0}, entry{v0};

    ROUTINE(0x801208B4, 5) {
        self = a0;
        phase = self->cycle_phase();
        one = 1;
        if (phase == climbing) goto climb;
        BLOCK(0x801208C8, 2);
        if (phase >= 2) goto later_phases;
        BLOCK(0x801208D0, 2);
        if (phase == resting) goto rest;
    done:
        BLOCK(0x801208D8, 2);
        return ret();
    later_phases:
        BLOCK(0x801208E0, 3);
        if (phase == holding) goto hold;
        BLOCK(0x801208EC, 2);
        if (phase == falling) goto fall;
        BLOCK(0x801208F4, 2);
        return ret();

    rest:
        BLOCK(0x801208FC, 26);
        copy_entry(self, rest_table[cycle_entry(self->phase_steps())]);
        self->half_84() = rest_value;
        self->half_86() = rest_value;
        self->phase_steps() = u16(self->phase_steps() + 1);
        return ret();

    climb:
        BLOCK(0x80120964, 8);
        entry = s16(self->phase_steps()) >> 2;
        if (entry >= last_entry) {
            BLOCK(0x80120984, 1);
            entry = last_entry;
        }
        JOIN(0x80120988, 24);
        copy_entry(self, climb_table[entry]);
        steps = u16(self->phase_steps() + 1);
        large = self->peak_selector();
        self->phase_steps() = steps;
        if (large != one) goto climb_small;
        BLOCK(0x801209E8, 14);
        self->half_84() = large_rate * steps + rest_value;
        self->half_86() = large_rate * steps + rest_value;
        goto climbed;
    climb_small:
        BLOCK(0x80120A20, 9);
        self->half_84() = small_rate * steps + rest_value;
        self->half_86() = small_rate * steps + rest_value;
    climbed:
        JOIN(0x80120A44, 9);
        if (s16(self->phase_steps()) < phase_length) goto done;
        BLOCK(0x80120A68, 5);
        self->cycle_phase() = holding;
        self->phase_steps() = 0;
        if (large == one) goto at_large_peak;
        BLOCK(0x80120A7C, 2);
        value = small_peak;
        goto set_84_and_86;
    at_large_peak:
        BLOCK(0x80120A84, 2);
        value = large_peak;
        goto set_84_and_86;

    hold:
        BLOCK(0x80120A8C, 25);
        copy_entry(self, hold_table[cycle_entry(self->phase_steps())]);
        steps = u16(self->phase_steps() + 1);
        large = self->peak_selector();
        self->phase_steps() = steps;
        if (large == one) goto hold_large;
        BLOCK(0x80120AF0, 2);
        value = small_peak;
        goto set_84_and_86;
    hold_large:
        BLOCK(0x80120AF8, 2);
        value = large_peak;
        goto set_84_and_86;

    fall:
        BLOCK(0x80120B00, 8);
        entry = s16(self->phase_steps()) >> 2;
        if (entry >= last_entry) {
            BLOCK(0x80120B20, 1);
            entry = last_entry;
        }
        JOIN(0x80120B24, 24);
        copy_entry(self, fall_table[entry]);
        steps = u16(self->phase_steps() + 1);
        large = self->peak_selector();
        self->phase_steps() = steps;
        if (large != one) goto fall_small;
        BLOCK(0x80120B84, 19);
        self->half_84() = large_peak - large_rate * steps;
        self->half_86() = large_peak - large_rate * steps;
        goto fallen;
    fall_small:
        BLOCK(0x80120BD0, 14);
        self->half_84() = small_peak - small_rate * steps;
        self->half_86() = small_peak - small_rate * steps;
    fallen:
        JOIN(0x80120C08, 5);
        if (s16(self->phase_steps()) < phase_length) goto done;
        BLOCK(0x80120C1C, 2);
        self->phase_steps() = 0;
        self->cycle_phase() = resting;
        value = rest_value;
    set_84_and_86:
        JOIN(0x80120C24, 4);
        self->half_84() = value;
        self->half_86() = value;
        return ret();
    }
}

/// Keeps the actor's integer x or z inside its range; answers 1 when it had to move it. Both bounds of an axis are
/// stored by one instruction, from the register that the last bound was read into.
Answer range_clamp() {
    constexpr Ref<SetFActor> self{a1};
    constexpr Ref<AxisRange> range{a0};
    constexpr Int coordinate{a2}, bound{v1};

    ROUTINE(0x80120804, 12) {
        self = a0;
        range = set_f_ranges[self->range_index()];
        if (range->axis() != 0) goto along_z;
        BLOCK(0x80120834, 6);
        coordinate = self->x();
        bound = u16(range->low());
        if (coordinate >= range->low()) goto x_high;
    clamp_x:
        BLOCK(0x8012084C, 1);
        self->x() = bound;
        JOIN(0x80120850, 2);
        v0 = 1;
        goto leave;
    x_high:
        BLOCK(0x80120858, 5);
        bound = u16(range->high());
        if (range->high() < coordinate) goto clamp_x;
        BLOCK(0x8012086C, 2);
        v0 = 0;
        goto leave;

    along_z:
        BLOCK(0x80120874, 6);
        coordinate = self->z();
        bound = u16(range->low());
        if (coordinate >= range->low()) goto z_high;
    clamp_z:
        BLOCK(0x8012088C, 3);
        self->z() = bound;
        v0 = 1;
        goto leave;
    z_high:
        BLOCK(0x80120898, 5);
        bound = u16(range->high());
        v0 = 0;
        if (range->high() < coordinate) goto clamp_z;
    leave:
        BLOCK(0x801208AC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801208B4, set_f::cycle_phase_step());
BODY(stage_e, func_80120804, set_f::range_clamp());
