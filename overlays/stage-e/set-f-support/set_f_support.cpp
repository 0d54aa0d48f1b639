// The two leaf routines that behaviour set F's workers call: the phase step, one step of a four-phase cycle that
// copies an entry of a phase table into the record at +0xC0 and sets the halfwords +0x84 and +0x86 to one value, and
// the range clamp, which holds x or z between the low and the high bound of the range table's entry.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::set_f {
namespace {

/// An entry of a phase table: three halfwords, copied into the record at +0xC0.
struct PhaseEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, h0, 0x00)
    FIELD(u16, h1, 0x02)
    FIELD(u16, h2, 0x04)
};

/// The linked record whose address the object keeps at +0xC0 (not the set's link at +0x10); the phase step writes its
/// halfwords +0x38, +0x3A and +0x3C.
struct RecordAtC0 : Record {
    FIELD(s16, half_38, 0x38)
    FIELD(s16, half_3A, 0x3A)
    FIELD(s16, half_3C, 0x3C)
};

struct SetFObject : Actor {
    FIELD(u8, phase, 0x03)          // of the cycle
    FIELD(u16, step_counter, 0x0E)  // of the current phase
    FIELD(u8, peak_selector, 0x5E)  // 1: the large peak, any other value the small one
    FIELD(s16, range_index, 0x74)
    FIELD(s16, half_84, 0x84)  // the two halfwords that the phase step sets to one value
    FIELD(s16, half_86, 0x86)
    FIELD(Ptr<RecordAtC0>, linked_record, 0xC0)
};

enum Phase : u8 { rest, climb, hold, fall };

constexpr Array<PhaseEntry> rest_table{0x80137174}, hold_table{0x801371A4}, climb_table{0x801371D4},
    fall_table{0x801371F4};

constexpr s32 rest_value = 60, small_peak = 180, large_peak = 580;
constexpr s32 rate_6 = 6, rate_26 = 26;  // times t, in the values of the climb and the fall
constexpr s32 phase_length = 20;
constexpr s32 last_entry = 4;  // the entry of the climb and the fall: counter >> 2, at most 4

/// The record at +0xC0 takes the entry's halfwords; the word +0xC0 is read afresh for each.
void copy_entry(Ptr<SetFObject> self, Ptr<PhaseEntry> entry) {
    self->linked_record()->half_38() = entry->h0();
    self->linked_record()->half_3A() = entry->h1();
    self->linked_record()->half_3C() = entry->h2();
}

/// The entry of the rest and the hold: (counter >> 1) & 7.
s32 cycle_entry(u16 counter) { return (counter >> 1) & 7; }

/// One step of the four-phase cycle. The climb and the fall pick their entry by the counter before the step and their
/// value by the counter after it (t).
Answer phase_step() {
    constexpr Ref<SetFObject> self{a1};
    constexpr Var<u8> phase{v1}, peak_selector{a0};
    constexpr Var<s16> t{v1};
    constexpr Int one{a2}, value{v0}, entry{v0};

    ROUTINE(0x801208B4, 5) {
        self = a0;
        phase = self->phase();
        one = 1;
        if (phase == climb) goto climb;
        BLOCK(0x801208C8, 2);
        if (phase >= 2) goto later_phases;
        BLOCK(0x801208D0, 2);
        if (phase == rest) goto rest_phase;
    done:
        BLOCK(0x801208D8, 2);
        return ret();
    later_phases:
        BLOCK(0x801208E0, 3);
        if (phase == hold) goto hold;
        BLOCK(0x801208EC, 2);
        if (phase == fall) goto fall;
        BLOCK(0x801208F4, 2);
        return ret();

    rest_phase:
        BLOCK(0x801208FC, 26);
        copy_entry(self, rest_table[cycle_entry(self->step_counter())]);
        self->half_84() = rest_value;
        self->half_86() = rest_value;
        self->step_counter() = u16(self->step_counter() + 1);
        return ret();

    climb:
        BLOCK(0x80120964, 8);
        entry = s16(self->step_counter()) >> 2;
        if (entry >= last_entry) {
            BLOCK(0x80120984, 1);
            entry = last_entry;
        }
        JOIN(0x80120988, 24);
        copy_entry(self, climb_table[entry]);
        t = u16(self->step_counter() + 1);
        peak_selector = self->peak_selector();
        self->step_counter() = t;
        if (peak_selector != one) goto climb_by_6;
        BLOCK(0x801209E8, 14);
        self->half_84() = rate_26 * t + rest_value;
        self->half_86() = rate_26 * t + rest_value;
        goto climb_values_set;
    climb_by_6:
        BLOCK(0x80120A20, 9);
        self->half_84() = rate_6 * t + rest_value;
        self->half_86() = rate_6 * t + rest_value;
    climb_values_set:
        JOIN(0x80120A44, 9);
        if (s16(self->step_counter()) < phase_length) goto done;
        BLOCK(0x80120A68, 5);
        self->phase() = hold;
        self->step_counter() = 0;
        if (peak_selector == one) goto climb_ends_at_580;
        BLOCK(0x80120A7C, 2);
        value = small_peak;
        goto both_halves;
    climb_ends_at_580:
        BLOCK(0x80120A84, 2);
        value = large_peak;
        goto both_halves;

    hold:
        BLOCK(0x80120A8C, 25);
        copy_entry(self, hold_table[cycle_entry(self->step_counter())]);
        t = u16(self->step_counter() + 1);
        peak_selector = self->peak_selector();
        self->step_counter() = t;
        if (peak_selector == one) goto hold_at_580;
        BLOCK(0x80120AF0, 2);
        value = small_peak;
        goto both_halves;
    hold_at_580:
        BLOCK(0x80120AF8, 2);
        value = large_peak;
        goto both_halves;

    fall:
        BLOCK(0x80120B00, 8);
        entry = s16(self->step_counter()) >> 2;
        if (entry >= last_entry) {
            BLOCK(0x80120B20, 1);
            entry = last_entry;
        }
        JOIN(0x80120B24, 24);
        copy_entry(self, fall_table[entry]);
        t = u16(self->step_counter() + 1);
        peak_selector = self->peak_selector();
        self->step_counter() = t;
        if (peak_selector != one) goto fall_by_6;
        BLOCK(0x80120B84, 19);
        self->half_84() = large_peak - rate_26 * t;
        self->half_86() = large_peak - rate_26 * t;
        goto fall_values_set;
    fall_by_6:
        BLOCK(0x80120BD0, 14);
        self->half_84() = small_peak - rate_6 * t;
        self->half_86() = small_peak - rate_6 * t;
    fall_values_set:
        JOIN(0x80120C08, 5);
        if (s16(self->step_counter()) < phase_length) goto done;
        BLOCK(0x80120C1C, 2);
        self->step_counter() = 0;
        self->phase() = rest;
        value = rest_value;
    both_halves:
        JOIN(0x80120C24, 4);
        self->half_84() = value;
        self->half_86() = value;
        return ret();
    }
}

/// An entry of set_f_range_table, as the range clamp names it.
using RangeEntry = KindTableEntry;

/// Holds the integer x or z between the bounds of the range table's entry; answers 1 when it clamped. Both bounds of an
/// axis are stored by one instruction, from the register that the last bound was read into.
Answer range_clamp() {
    constexpr Ref<SetFObject> self{a1};
    constexpr Ref<RangeEntry> entry{a0};
    constexpr Int coordinate{a2}, bound{v1};

    ROUTINE(0x80120804, 12) {
        self = a0;
        entry = set_f_range_table[self->range_index()];
        if (entry->axis_selector() != 0) goto along_z;
        BLOCK(0x80120834, 6);
        coordinate = self->x();
        bound = u16(entry->low_bound());
        if (coordinate >= entry->low_bound()) goto x_high;
    clamp_x:
        BLOCK(0x8012084C, 1);
        self->x() = bound;
        JOIN(0x80120850, 2);
        v0 = 1;
        goto leave;
    x_high:
        BLOCK(0x80120858, 5);
        bound = u16(entry->high_bound());
        if (entry->high_bound() < coordinate) goto clamp_x;
        BLOCK(0x8012086C, 2);
        v0 = 0;
        goto leave;

    along_z:
        BLOCK(0x80120874, 6);
        coordinate = self->z();
        bound = u16(entry->low_bound());
        if (coordinate >= entry->low_bound()) goto z_high;
    clamp_z:
        BLOCK(0x8012088C, 3);
        self->z() = bound;
        v0 = 1;
        goto leave;
    z_high:
        BLOCK(0x80120898, 5);
        bound = u16(entry->high_bound());
        v0 = 0;
        if (entry->high_bound() < coordinate) goto clamp_z;
    leave:
        BLOCK(0x801208AC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801208B4, set_f::phase_step());
BODY(stage_e, func_80120804, set_f::range_clamp());
