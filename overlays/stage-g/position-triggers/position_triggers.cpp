// Three small checks that stage G's tables run on an object: a zone trigger that switches the object's state to 6
// when it stands in one box of the stage, a facing trigger that switches it to 5 when it faces within an eighth of a
// turn of heading 2048 on a surface whose code's top four bits are 1, and a clamp that keeps its z at or above a
// bound that depends on its x.
// The zone trigger and the clamp are chains of bodies that leave to one another through the host, with the registers
// carrying what the next one needs.
#include "game/main_actor.h"
#include "game/scratchpad.h"

namespace stage_g::position_triggers {
namespace {

// The zone: x within a window about its centre (wider while the flag word is negative), z and y in fixed ranges.
constexpr u16 zone_x = 8960, zone_z = 10551, zone_y_offset = 3500;
constexpr s32 zone_margin = 108, wide_zone_margin = 130;
constexpr u32 zone_z_span = 159, zone_y_span = 321;
constexpr u8 zone_state = 6, main_state_4 = 4;  // in main state 4 the zone trigger does nothing

// The clamp's three bands of x and the least z in each.
constexpr u16 band_7152 = 7152, band_7576 = 7576, band_11032 = 11032;
constexpr u32 band_7152_width = 424, band_7576_width = 3456;
constexpr s16 band_7152_bound = 10465, band_7576_bound = 10720, band_11032_bound = 10619;
constexpr s32 no_band = 1;

// The facing trigger: a surface code whose top four bits read 1, and a heading within an eighth of a turn of 2048.
constexpr u16 top_four_bits = 0xF000, top_bits_1 = 0x1000;
constexpr s32 facing_window = 0x2000;
/// The answer when the surface code's top four bits are not 1.
constexpr s32 surface_test_failed = -32768;
/// Heading 2048 in 1/65536 of a turn, as a 16-bit value: the heading's distance is taken from it.
constexpr s32 half_turn_in_65536ths = -32768;
constexpr u8 facing_state = 5, highest_state_tested = 1;

constexpr Address test_zone_routine = 0x8010F7B4, return_0_block = 0x8010F7AC, answer_zero = 0x8010F844;
constexpr Address clamp_second_band_routine = 0x8010F880, clamp_third_band_routine = 0x8010F8AC,
                  clamp_done = 0x8010F8D4;

/// Switches the record to the zone's state when it stands in the box, unless its main state is 4.
Answer check_zone() {
    constexpr Ref<Actor> self{a1};

    ROUTINE(0x8010F798, 5) {
        self = a0;
        if (self->main_state() != main_state_4) return leave(test_zone_routine);
        BLOCK(0x8010F7AC, 2);
        return ret(0);
    }
}

Answer test_zone() {
    constexpr Ref<MainActor> self{a1};
    constexpr Int margin{v1}, answer{v0};

    ROUTINE(0x8010F7B4, 5) {
        margin = zone_margin;
        if (self->flag_word() >= 0) goto x_test;
        BLOCK(0x8010F7C8, 1);
        margin = wide_zone_margin;
    x_test:
        JOIN(0x8010F7CC, 9);
        if (s32(margin) * 2 < ((u16(self->x()) - zone_x + s32(margin)) & 0xFFFF)) return leave(return_0_block);
        BLOCK(0x8010F7F0, 6);
        if (u32(u16(self->z()) - zone_z) >= zone_z_span) return leave(return_0_block);
        BLOCK(0x8010F808, 7);
        answer = 1;
        if (((u16(self->y()) + zone_y_offset) & 0xFFFF) >= zone_y_span) return leave(answer_zero);
        BLOCK(0x8010F824, 8);
        a0 = 1;
        scratch_1F8001C6 = 1;
        self->state() = zone_state;
        self->sub_state() = 0;
        self->byte_07() = 0;
        return ret();
    }
}

/// Raises z to the bound of the record's band of x, and answers that bound (1 outside the bands).
Answer clamp_first_band() {
    constexpr Ref<Actor> self{a0};
    constexpr Int x{v1}, bound{v0};

    ROUTINE(0x8010F84C, 6) {
        x = u16(self->x());
        if (u32(x) - band_7152 >= band_7152_width) {
            bound = x - band_7576;  // what the next band's test starts from
            return leave(clamp_second_band_routine);
        }
        BLOCK(0x8010F864, 5);
        bound = band_7152_bound;
        if (self->z() >= band_7152_bound) return leave(clamp_done);
        BLOCK(0x8010F878, 2);
        self->z() = s16(bound);
        return ret();
    }
}

Answer clamp_second_band() {
    constexpr Ref<Actor> self{a0};
    constexpr Int x{v1}, bound{v0};

    ROUTINE(0x8010F880, 4) {
        if ((u32(bound) & 0xFFFF) >= band_7576_width) {
            bound = u32(x) << 16;  // the third band tests x as a signed half
            return leave(clamp_third_band_routine);
        }
        BLOCK(0x8010F890, 5);
        bound = band_7576_bound;
        if (self->z() >= band_7576_bound) return leave(clamp_done);
        BLOCK(0x8010F8A4, 2);
        self->z() = s16(bound);
        return ret();
    }
}

Answer clamp_third_band() {
    constexpr Ref<Actor> self{a0};
    constexpr Int bound{v0};

    ROUTINE(0x8010F8AC, 4) {
        {
            const s32 x = s32(bound) >> 16;
            bound = no_band;
            if (x < band_11032) goto done;
        }
        BLOCK(0x8010F8BC, 5);
        bound = band_11032_bound;
        if (self->z() >= band_11032_bound) goto done;
        BLOCK(0x8010F8D0, 1);
        self->z() = s16(bound);
    done:
        JOIN(0x8010F8D4, 2);
        return ret();
    }
}

/// Switches a record in state 0 or 1 to state 5 when its surface code's top four bits are 1 and it faces near heading
/// 2048.
Answer check_facing() {
    constexpr Ref<MainActor> self{a0};
    constexpr Int answer{v0}, distance{v0}, top_bits{v1};

    ROUTINE(0x8010F8DC, 5) {
        answer = self->state() <= highest_state_tested;
        top_bits = top_bits_1;
        if (answer == 0) goto done;
        BLOCK(0x8010F8F0, 5);
        {
            const u32 code = u32(s32(s16(self->surface_code()))) & top_four_bits;
            answer = surface_test_failed;
            if (code != u32(top_bits)) goto done;
        }
        BLOCK(0x8010F904, 8);
        // How far the heading lies from half a turn, in 1/65536 of a turn.
        distance = s32(s16(u16(half_turn_in_65536ths - (u16(self->heading()) << 4))));
        if (s32(distance) >= 0) goto compare;
        BLOCK(0x8010F924, 1);
        distance = -s32(distance);
    compare:
        JOIN(0x8010F928, 3);
        {
            const bool outside = s32(distance) > facing_window;
            answer = facing_state;
            if (outside) goto done;
        }
        BLOCK(0x8010F934, 3);
        self->state() = facing_state;
        self->sub_state() = 0;
        self->byte_07() = 0;
    done:
        JOIN(0x8010F940, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::position_triggers

BODY(stage_g, func_8010F798, stage_g::position_triggers::check_zone());
BODY(stage_g, func_8010F7B4, stage_g::position_triggers::test_zone());
BODY(stage_g, func_8010F84C, stage_g::position_triggers::clamp_first_band());
BODY(stage_g, func_8010F880, stage_g::position_triggers::clamp_second_band());
BODY(stage_g, func_8010F8AC, stage_g::position_triggers::clamp_third_band());
BODY(stage_g, func_8010F8DC, stage_g::position_triggers::check_facing());
