// The mesh effect's behaviour: the effect keeps to its parent's position and records that position history, newest
// first, as its 32-point trail, fading in while it grows; told to fade out, it grows on as it fades and then ends
// through resident_8007A624. Its set-up scatters the whole trail around the parent and writes the trail's colours and
// widths.
#include "game/stage-o/mesh_effect.h"

#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/services.h"
#include "game/stage-o/routines.h"

namespace stage_o::mesh_effect {
namespace {

/// What the effect copies of its parent: its whole-unit position and its byte +0x01.
struct Parent : Actor {};

/// Two neighbouring trail points, for the shift that makes room for the newest.
struct TrailPair : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u16, next_x, 8)
    FIELD(u16, next_y, 10)
    FIELD(u16, next_z, 12)
};

struct TrailColour : Record {
    static constexpr u32 size = 4;
    FIELD(u32, colour, 0)
};

enum MeshState : u8 { set_up, running, fading, ending };

constexpr s16 invisible = 4096, set_up_size = 30, size_limit = 180, growth = 10, fade_in_step = 512,
              fade_out_step = 256;
constexpr u16 counter_mask = 31, half_56_step = 68;
constexpr u16 half_32_value = 0xFFCE;  // -50, which the drawer hands to resident_800317CC
/// The set-up's scatter on each axis: the low 8 bits of a random value, less 128, so -128 to 127.
constexpr s32 scatter_mask = 0xFF, scatter_centre = 128;
/// Colour words 0 to 2 are 0; the rest take this colour.
constexpr u32 zero_colour_words = 3, trail_colour = 0x00206080;
/// The width of trail vertex k is this less k.
constexpr s32 widest = 33;

constexpr Frame frame{48, 16, s3, s5, ra, s6, s4, s2, s1, s0};
constexpr Ref<MeshEffectRecord> self{s3};
constexpr Ref<Parent> parent{s4};
constexpr Int fade_cell{s5}, one{a0}, state{v1}, random{v0};
constexpr Int index{s0}, widths{s6};
constexpr Cursor<ShortVector> vertex{s1};
constexpr Cursor<TrailColour> colour{s2};

/// The scattered coordinate around a whole-unit position: the low 8 bits of the random value, less 128.
s32 scattered(u16 centre) { return centre + (random & scatter_mask) - scatter_centre; }

void keep_on_parent() {
    self->byte_01() = parent->byte_01();
    self->x() = parent->x();
    self->y() = parent->y();
    self->z() = parent->z();
}

Answer run_mesh_effect() {
    constexpr Cursor<TrailPair> from_vertex{v1};
    constexpr Int remaining{a1};
    constexpr Var<s16> size{v0}, fade{v1};  // each read once for its test and its step

    ROUTINE(0x801116A8, 15) {
        frame.open();
        self = a0;
        one = 1;
        state = self->main_state();
        parent = self->parent();
        fade_cell = self + 0x50;
        if (state == running) goto run;
        RUN(0x801116E4, 0x80111714, section::pass_long_tree_of_four(state));
        if (state == fading) goto fade_out;
        if (state == ending) goto end;
        if (state != set_up) goto finish;

        BLOCK(0x8011171C, 21);
        self->fade() = invisible;
        self->main_state() = one;
        self->state() = 0;
        self->size() = set_up_size;
        self->animation_counter() = 0;
        self->half_32() = half_32_value;
        self->x() = parent->x();
        self->y() = parent->y();
        self->z() = parent->z();
        index = 0;
        vertex = trail_vertex_table[0];
        colour = trail_colour_table.address;
        widths = trail_width_table.address;
        do {
            JOIN(0x80111770, 2);
            CALL(resident_rand(), 0x80111778, 6);
            vertex->x() = scattered(self->x());
            CALL(resident_rand(), 0x80111790, 6);
            vertex->y() = scattered(self->y());
            CALL(resident_rand(), 0x801117A8, 7);
            vertex->z() = scattered(self->z());
            if (u32(index) >= zero_colour_words) goto coloured;
            BLOCK(0x801117C4, 2);
            colour->colour() = 0;
            goto colour_done;
        coloured:
            BLOCK(0x801117CC, 3);
            colour->colour() = trail_colour;
        colour_done:
            JOIN(0x801117D8, 9);
            widths.table<u8>()[index] = widest - index;
            index = index + 1;
            ++vertex;
            ++colour;
        } while (s32(index) < s32(trail_length));

    run:
        BLOCK(0x801117FC, 13);
        keep_on_parent();
        from_vertex = trail_vertex_table[trail_length - 2];
        remaining = trail_length - 1;
        do {
            JOIN(0x80111830, 14);
            from_vertex->next_x() = from_vertex->x();
            from_vertex->next_y() = from_vertex->y();
            from_vertex->next_z() = from_vertex->z();
            --from_vertex;
            remaining = remaining - 1;
        } while (s32(remaining) > 0);
        BLOCK(0x80111868, 15);
        {
            const Ptr<ShortVector> newest = trail_vertex_table[0];
            newest->x() = self->x();
            newest->y() = self->y();
            newest->z() = self->z();
        }
        size = self->size();
        if (!(size < size_limit)) goto grown;
        BLOCK(0x801118A4, 1);
        self->size() = size + growth;
    grown:
        JOIN(0x801118A8, 4);
        fade = self->fade();
        if (!(fade > 0)) goto faded_in;
        BLOCK(0x801118B8, 1);
        self->fade() = fade - fade_in_step;
    faded_in:
        JOIN(0x801118BC, 8);
        self->animation_counter() = (self->animation_counter() + 1) & counter_mask;
        self->half_56() = self->half_56() + half_56_step;
        goto finish;

    fade_out:
        BLOCK(0x801118DC, 13);
        self->size() = self->size() + growth;
        {
            const s32 faded = self->fade() + fade_out_step;
            self->fade() = faded;
            if (s16(faded) < invisible) goto still_fading;
        }
        BLOCK(0x80111910, 2);
        self->main_state() = ending;
        goto finish;
    still_fading:
        BLOCK(0x80111918, 7);
        self->animation_counter() = (self->animation_counter() + 1) & counter_mask;
        self->byte_01() = one;
        goto finish;

    end:
        BLOCK(0x80111934, 2);
        CALL(resident_8007A624(self), 0x8011193C);
    finish:
        BLOCK(0x8011193C, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::mesh_effect

BODY(stage_o, func_801116A8, stage_o::mesh_effect::run_mesh_effect());
