// The two leaf routines that behaviour set F's workers call: the glow step, one step of a four-phase glow cycle that
// copies an entry of a glow table into the glow components of the second record at +0xC0 and sets the two glow
// extents +0x84 and +0x86 to one value, and the span clamp, which holds x or z between the lower and the upper bound
// of the kind table's entry.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::set_f {
namespace {

/// An entry of a glow table: a triple of glow components, copied into the second record at +0xC0.
struct GlowEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, component_0, 0x00)
    FIELD(u16, component_1, 0x02)
    FIELD(u16, component_2, 0x04)
};

/// The second record M, whose address the object keeps at +0xC0; the glow step writes its three glow components
/// +0x38, +0x3A and +0x3C.
struct SecondRecord : Record {
    FIELD(s16, glow_component_38, 0x38)
    FIELD(s16, glow_component_3A, 0x3A)
    FIELD(s16, glow_component_3C, 0x3C)
};

struct SetFObject : Actor {
    FIELD(u8, glow_phase, 0x03)
    FIELD(u16, glow_counter, 0x0E)
    FIELD(u8, link_mark, 0x5E)  // 1: the extents move by 26 a count, any other value by 6
    FIELD(s16, kind_index, 0x74)
    FIELD(s16, glow_extent_84, 0x84)  // the two glow extents, which the glow step sets to one value
    FIELD(s16, glow_extent_86, 0x86)
    FIELD(Ptr<SecondRecord>, second_record, 0xC0)  // M
};

enum Glow : u8 { idle, grow, hold, shrink };

constexpr Array<GlowEntry> idle_table{0x80137174}, hold_table{0x801371A4}, grow_table{0x801371D4},
    shrink_table{0x801371F4};

constexpr s32 idle_extents = 60, extents_180 = 180, extents_580 = 580;
constexpr s32 rate_6 = 6, rate_26 = 26;  // times t, in the extents of the growth and the shrinking
constexpr s32 phase_length = 20;
constexpr s32 last_entry = 4;  // the entry of the growth and the shrinking: counter >> 2, at most 4

/// The second record takes the entry's glow components; the word +0xC0 is read afresh for each.
void copy_entry(Ptr<SetFObject> self, Ptr<GlowEntry> entry) {
    self->second_record()->glow_component_38() = entry->component_0();
    self->second_record()->glow_component_3A() = entry->component_1();
    self->second_record()->glow_component_3C() = entry->component_2();
}

/// The entry of the idle phase and the hold: (counter >> 1) & 7.
s32 cycle_entry(u16 counter) { return (counter >> 1) & 7; }

/// One step of the four-phase glow cycle. The growth and the shrinking pick their entry by the counter before the step
/// and their extents by the counter after it (t).
Answer phase_step() {
    constexpr Ref<SetFObject> self{a1};
    constexpr Var<u8> phase{v1}, link_mark{a0};
    constexpr Var<s16> t{v1};
    constexpr Int one{a2}, value{v0}, entry{v0};

    ROUTINE(0x801208B4, 5) {
        self = a0;
        phase = self->glow_phase();
        one = 1;
        if (phase == grow) goto grow;
        BLOCK(0x801208C8, 2);
        if (phase >= 2) goto later_phases;
        BLOCK(0x801208D0, 2);
        if (phase == idle) goto idle_phase;
    done:
        BLOCK(0x801208D8, 2);
        return ret();
    later_phases:
        BLOCK(0x801208E0, 3);
        if (phase == hold) goto hold;
        BLOCK(0x801208EC, 2);
        if (phase == shrink) goto shrink;
        BLOCK(0x801208F4, 2);
        return ret();

    idle_phase:
        BLOCK(0x801208FC, 26);
        copy_entry(self, idle_table[cycle_entry(self->glow_counter())]);
        self->glow_extent_84() = idle_extents;
        self->glow_extent_86() = idle_extents;
        self->glow_counter() = u16(self->glow_counter() + 1);
        return ret();

    grow:
        BLOCK(0x80120964, 8);
        entry = s16(self->glow_counter()) >> 2;
        if (entry >= last_entry) {
            BLOCK(0x80120984, 1);
            entry = last_entry;
        }
        JOIN(0x80120988, 24);
        copy_entry(self, grow_table[entry]);
        t = u16(self->glow_counter() + 1);
        link_mark = self->link_mark();
        self->glow_counter() = t;
        if (link_mark != one) goto grow_by_6;
        BLOCK(0x801209E8, 14);
        self->glow_extent_84() = rate_26 * t + idle_extents;
        self->glow_extent_86() = rate_26 * t + idle_extents;
        goto grow_extents_set;
    grow_by_6:
        BLOCK(0x80120A20, 9);
        self->glow_extent_84() = rate_6 * t + idle_extents;
        self->glow_extent_86() = rate_6 * t + idle_extents;
    grow_extents_set:
        JOIN(0x80120A44, 9);
        if (s16(self->glow_counter()) < phase_length) goto done;
        BLOCK(0x80120A68, 5);
        self->glow_phase() = hold;
        self->glow_counter() = 0;
        if (link_mark == one) goto growth_ends_at_580;
        BLOCK(0x80120A7C, 2);
        value = extents_180;
        goto both_extents;
    growth_ends_at_580:
        BLOCK(0x80120A84, 2);
        value = extents_580;
        goto both_extents;

    hold:
        BLOCK(0x80120A8C, 25);
        copy_entry(self, hold_table[cycle_entry(self->glow_counter())]);
        t = u16(self->glow_counter() + 1);
        link_mark = self->link_mark();
        self->glow_counter() = t;
        if (link_mark == one) goto hold_at_580;
        BLOCK(0x80120AF0, 2);
        value = extents_180;
        goto both_extents;
    hold_at_580:
        BLOCK(0x80120AF8, 2);
        value = extents_580;
        goto both_extents;

    shrink:
        BLOCK(0x80120B00, 8);
        entry = s16(self->glow_counter()) >> 2;
        if (entry >= last_entry) {
            BLOCK(0x80120B20, 1);
            entry = last_entry;
        }
        JOIN(0x80120B24, 24);
        copy_entry(self, shrink_table[entry]);
        t = u16(self->glow_counter() + 1);
        link_mark = self->link_mark();
        self->glow_counter() = t;
        if (link_mark != one) goto shrink_by_6;
        BLOCK(0x80120B84, 19);
        self->glow_extent_84() = extents_580 - rate_26 * t;
        self->glow_extent_86() = extents_580 - rate_26 * t;
        goto shrink_extents_set;
    shrink_by_6:
        BLOCK(0x80120BD0, 14);
        self->glow_extent_84() = extents_180 - rate_6 * t;
        self->glow_extent_86() = extents_180 - rate_6 * t;
    shrink_extents_set:
        JOIN(0x80120C08, 5);
        if (s16(self->glow_counter()) < phase_length) goto done;
        BLOCK(0x80120C1C, 2);
        self->glow_counter() = 0;
        self->glow_phase() = idle;
        value = idle_extents;
    both_extents:
        JOIN(0x80120C24, 4);
        self->glow_extent_84() = value;
        self->glow_extent_86() = value;
        return ret();
    }
}

/// Holds the integer x or z between the bounds of the kind table's entry; answers 1 when it clamped. Both bounds of an
/// axis are stored by one instruction, from the register that the last bound was read into.
Answer range_clamp() {
    constexpr Ref<SetFObject> self{a1};
    constexpr Ref<KindTableEntry> entry{a0};
    constexpr Int coordinate{a2}, bound{v1};

    ROUTINE(0x80120804, 12) {
        self = a0;
        entry = set_f_kind_table[self->kind_index()];
        if (entry->axis_selector() != 0) goto along_z;
        BLOCK(0x80120834, 6);
        coordinate = self->x();
        bound = u16(entry->lower_bound());
        if (coordinate >= entry->lower_bound()) goto x_high;
    clamp_x:
        BLOCK(0x8012084C, 1);
        self->x() = bound;
        JOIN(0x80120850, 2);
        v0 = 1;
        goto leave;
    x_high:
        BLOCK(0x80120858, 5);
        bound = u16(entry->upper_bound());
        if (entry->upper_bound() < coordinate) goto clamp_x;
        BLOCK(0x8012086C, 2);
        v0 = 0;
        goto leave;

    along_z:
        BLOCK(0x80120874, 6);
        coordinate = self->z();
        bound = u16(entry->lower_bound());
        if (coordinate >= entry->lower_bound()) goto z_high;
    clamp_z:
        BLOCK(0x8012088C, 3);
        self->z() = bound;
        v0 = 1;
        goto leave;
    z_high:
        BLOCK(0x80120898, 5);
        bound = u16(entry->upper_bound());
        v0 = 0;
        if (entry->upper_bound() < coordinate) goto clamp_z;
    leave:
        BLOCK(0x801208AC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801208B4, set_f::phase_step());
BODY(stage_e, func_80120804, set_f::range_clamp());
