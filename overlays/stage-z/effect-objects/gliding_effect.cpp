// An effect that picks one of four variants at random and glides from its entry's start point toward its end point in
// sixteen steps of a sixteenth, while byte +0x29 steps through glide_cycle_table and the level word follows the cosine
// of a randomly advancing angle; it ends early once progress_800BF9C6 reaches 18.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct GlidingEffect : EffectActor {
    FIELD(u8, glide_variant, 0x03)  // picks its glide_table entry
    FIELD(u8, glide_countdown, 0x05)
    FIELD(u8, cycle_value, 0x29)
    FIELD(u16, value_44, 0x44)
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    FIELD(u32, data_address, 0x3C)          // an address in the overlay's data
    FIELD(u32, level_word, 0x50)
    FIELD(u32, glide_cycle, 0x54)  // the step in glide_cycle_table
    FIELD(u32, glide_angle, 0x58)
    FIELD(u32, word_5C, 0x5C)
};

/// Values of GlidingEffect's +4: set-up, glide, and two values of the hand-over.
struct GlideLife {
    enum : u8 { set_up, glide, hand_over_2, hand_over_3 };
};

/// An entry of glide_table: the object glides from its start point toward its end point.
struct GlideEntry : Record {
    static constexpr u32 size = 16;
    NESTED(ShortVector, end_point, 0)
    FIELD(u16, value_48, 6)  // for the record's +0x48
    NESTED(ShortVector, start_point, 8)
};

constexpr Array<GlideEntry> glide_table{0x8014001C};
constexpr Table<u8> glide_cycle_table{0x8014005C};
constexpr u32 glide_cycle_length = 18;
constexpr Address overlay_data = 0x8013FD34;
constexpr s32 variant_mask = 3, glide_steps = 16, step_shift = 4, rotation_y_at_start = 375;
constexpr s32 progress_18 = 18;  // the glide ends once progress_800BF9C6 reaches it

// The level word: bytes k - 1, 0x0F, k - 1 and 0 from the lowest, for k of 12 to 20 around 16.
constexpr u32 level_bias = 0xFFFEFEFF, level_middle = 0x1000;
constexpr s32 level_shift = 10, level_centre = 16, angle_step = 256, angle_jitter_shift = 7;

constexpr Ref<GlidingEffect> self{s1};
constexpr Ref<GlideEntry> entry{v1};
constexpr Int state{v1}, random{v0}, cosine{v0}, t{v0}, n{v0}, k{s0};

Ptr<GlideEntry> own_entry() { return glide_table[self->glide_variant()]; }

void set_up() {
    self->glide_variant() = random & variant_mask;
    self->data_address() = overlay_data;
    entry = own_entry();
    self->rotation()->y() = rotation_y_at_start;
    self->rotation()->z() = 0;
    self->rotation_fourth_half() = 0;
    self->value_44() = 0;
    self->glide_cycle() = 0;
    self->word_5C() = 0;
    self->rotation()->x() = entry->value_48();
    self->x() = u16(entry->start_point()->x());
    self->y() = u16(entry->start_point()->y());
    self->main_state() = GlideLife::glide;
    self->glide_countdown() = glide_steps;
    self->z() = u16(entry->start_point()->z());
}

/// One sixteenth of the difference; the shift rounds toward minus infinity.
/// The end is read before the start.
s32 step_along(Cell<s16> end_point, Cell<s16> start_point) {
    const s32 end = end_point;
    const s32 start = start_point;
    return (end - start) >> step_shift;
}

void glide() {
    self->x() += step_along(entry->end_point()->x(), entry->start_point()->x());
    self->y() += step_along(entry->end_point()->y(), entry->start_point()->y());
    n = self->glide_cycle() + 1;
    self->glide_cycle() = n;
    self->z() += step_along(entry->end_point()->z(), entry->start_point()->z());
}

Answer gliding_effect() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x801374E0, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        k = 1;
        RUN(0x80137504, 0x80137528, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(GlideLife::set_up) {
            BLOCK(0x80137530, 2);
            CALL(resident_rand(), 0x80137538, 30);
            set_up();
        }
        WHEN(GlideLife::glide) {
        }
        WHEN(GlideLife::hand_over_2, GlideLife::hand_over_3) goto hand_over;
        else goto done;
        JOIN(0x801375B0, 10);
        entry = own_entry();
        t = self->glide_countdown();
        self->glide_countdown() = t - 1;
        if (t != 0) {
            BLOCK(0x801375D8, 6);
            if (progress_800BF9C6 < progress_18) {
                BLOCK(0x801375FC, 27);
                glide();
                if (u32(n) >= glide_cycle_length) {
                    BLOCK(0x80137668, 1);
                    self->glide_cycle() = 0;
                }
                JOIN(0x8013766C, 8);
                self->cycle_value() = glide_cycle_table[self->glide_cycle()];
                CALL(resident_cos(self->glide_angle()), 0x8013768C, 3);
                k = (cosine >> level_shift) + level_centre;
                CALL(resident_rand(), 0x80137698, 14);
                {
                    const u32 angle = self->glide_angle() + angle_step + (random >> angle_jitter_shift);
                    a1 = level_bias;
                    self->level_word() = (k | k << 16 | level_middle) + level_bias;
                    self->glide_angle() = angle;
                }
                CALL(resident_8002B278(self), 0x801376D0, 2);
                goto done;
            }
        }
        BLOCK(0x801375F0, 3);
        self->main_state() = GlideLife::hand_over_2;
        goto done;

    hand_over:
        BLOCK(0x801376D8, 2);
        CALL(resident_8007A624(self), 0x801376E0);
    done:
        BLOCK(0x801376E0, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801374E0, gliding_effect());
