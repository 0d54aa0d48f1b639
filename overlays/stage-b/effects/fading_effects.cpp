// The two fading effect actors: the shade-cycling one and the falling one.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace stage_b_effects {
namespace {

using namespace effects;

/// What the behaviours keep a register on.
struct FieldsFrom50 : Record {
    FIELD(u32, shade_word, 0)  // a byte each, from the lowest
    FIELD(s16, fade_level, 4)  // the shade-cycling effect's
    FIELD(s16, half_54, 4)     // the falling effect's: cleared at set-up
    FIELD(s16, animation_counter, 6)
    FIELD(s32, shade_source, 8)  // the shade-cycling effect's: bits 8 to 23 are read; another party sets it
};

struct FadingEffect : EffectActor {
    FIELD(u8, run_phase, 0x05)        // the falling effect's
    FIELD(u8, cycle_counter, 0x29)    // the shade-cycling effect's
    FIELD(u8, byte_29, 0x29)          // the falling effect's: cleared at set-up
    FIELD(u8, byte_fade_level, 0x2B)  // the falling effect's fade level
    FIELD(u32, animation_word, 0x3C)  // the falling effect's: taken from its table each run frame
    FIELD(u32, word_3C, 0x3C)         // the shade-cycling effect's: an address in the overlay's data
    FIELD(u16, half_44, 0x44)
    FIELD(s16, half_4A, 0x4A)
    NESTED(FieldsFrom50, from_50, 0x50)
};

constexpr u32 packed_bytes(u32 first, u32 second, u32 third) { return first | second << 8 | third << 16; }

constexpr Ref<FadingEffect> self{s0};
constexpr Ref<FieldsFrom50> from_50{s1};

// ---- the shade-cycling effect: its shade word rebuilt from the shade source, and a fade once another party sets
// state 2 ----

namespace shade_cycling {

/// The main state byte +4 in the fade: another party sets it, and the run step goes on until the fade is done.
struct MainState {
    enum : u8 { fading_run = 2 };
};

constexpr Address data_address = 0x801433FC;
/// 204 a frame, a twentieth of 4096.
constexpr s32 fade_level_step = fixed_one / 20;
constexpr s32 first_shade = 16, cycle_step = 4, cycle_period = 80;

constexpr u32 shade_for(s32 shade) { return packed_bytes(shade, 5 * shade, shade); }

void set_up() {
    from_50->shade_word() = shade_for(first_shade);
    self->word_3C() = data_address;
    self->half_44() = 0;
    self->cycle_counter() = 0;
    from_50->fade_level() = 0;
    self->main_state() = Life::running;
}

Answer run_frame(Int state) {
    constexpr Int answer{v0}, count{v1};

    SECTION(0x8013BC18) {
        BLOCK(0x8013BC18, 3);
        if (state == MainState::fading_run) {
            BLOCK(0x8013BC24, 9);
            if ((from_50->fade_level() += fade_level_step) >= fixed_one) {
                BLOCK(0x8013BC48, 2);
                self->main_state() = Life::end_state;
                return done();
            }
        }
        BLOCK(0x8013BC50, 2);
        CALL(resident_8002B278(self), 0x8013BC58, 2);
        if (!answer) return done();
        BLOCK(0x8013BC60, 19);
        from_50->shade_word() = shade_for(s16(from_50->shade_source() >> 8));
        count = self->cycle_counter() += cycle_step;
        if (count >= cycle_period) {
            BLOCK(0x8013BCAC, 2);
            self->cycle_counter() = count - cycle_period;
        }
        return done();
    }
}

Answer shade_cycling_behaviour() {
    constexpr Frame frame{0x20, 0x10, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x8013BB98, 10) {
        frame.open();
        self = a0;
        from_50 = self->from_50();
        state = self->main_state();
        RUN(0x8013BBC0, 0x8013BBE4, section::pass_middle_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8013BBEC, 11);
            set_up();
        }
        WHEN(Life::running, MainState::fading_run) {
            RUN(0x8013BC18, 0x8013BCAC, run_frame(state));
        }
        WHEN(Life::end_state) {
            BLOCK(0x8013BCB4, 2);
            CALL(resident_8007A624(self), 0x8013BCBC);
        }
        BLOCK(0x8013BCBC, 5);
        return frame.ret();
    }
}

}  // namespace shade_cycling

// ---- the falling effect: y raised by 64 a frame until it exceeds the main actor's, then until it reaches -11596, then
// a fade ----

namespace falling {

enum RunPhase { to_main_actor, to_floor_level, fading };

/// Variant 0 writes the main actor's bytes +1 and +7, raises the periodic effect and makes the wrap call.
constexpr int variant_0 = 0, variant_2 = 2;
enum MainActorByte07 { byte_07_value_1 = 1, byte_07_value_2 = 2 };  // the values written to its +7

constexpr Address animation_table = 0x8010A4A4;
constexpr s32 animation_length = 10, call_0x88 = 0x88;
constexpr s32 fall_speed = 64, floor_level = -11596;
constexpr s32 first_fade_level = 0x30, fade_step = 4, last_fade_level = 8;
constexpr s32 effect_0x506 = 0x506, common_8003116C_a2 = -50, effect_period = 8;
/// The set-up values of +0x4A, from which the main actor's +0x140 is taken: variants 0, 1 and 3's and variant 2's.
constexpr s32 set_up_value_C00 = 0xC00, set_up_value_E00 = 0xE00;

constexpr LocalTable<u32> animation_words{0x10};

bool is_variant_0() { return self->variant() == variant_0; }

Call raise_effect() {
    constexpr LocalRecord<Position> effect_position{0x38};

    effect_position->x() = self->x();
    effect_position->y() = self->y();
    effect_position->z() = self->z();
    return resident_8003116C(effect_0x506, word(effect_position), common_8003116C_a2);
}

Answer set_up() {
    constexpr Int variant{v1}, set_up_value{v0};

    SECTION(0x8013BD7C) {
        BLOCK(0x8013BD7C, 12);
        self->half_44() = 0;
        self->byte_29() = 0;
        from_50->shade_word() = packed_bytes(first_fade_level, first_fade_level, first_fade_level);
        from_50->half_54() = 0;
        from_50->animation_counter() = 0;
        self->byte_fade_level() = first_fade_level;
        self->triple_48()->x() = 0;
        self->triple_48()->z() = 0;
        variant = self->variant();
        PASS(0x8013BDAC, 3, variant != 1);
        PASS(0x8013BDB8, 2, variant < 1);
        PASS(0x8013BDC0, 2, variant < 0);
        PASS(0x8013BDC8, 2, variant > 1);
        PASS(0x8013BDD0, 2, variant > 2);
        PASS(0x8013BDD8, 3, variant > 3);
        if (variant <= 3) {
            if (variant != variant_2) {
                BLOCK(0x8013BDE4, 3);
                set_up_value = set_up_value_C00;
            } else {
                BLOCK(0x8013BDF0, 2);
                set_up_value = set_up_value_E00;
            }
            JOIN(0x8013BDF8, 3);
            self->half_4A() = set_up_value - main_actor->half_140();
        }
        JOIN(0x8013BE04, 2);
        self->main_state() = Life::running;
        return done();
    }
}

Answer fall_to_main_actor() {
    SECTION(0x8013BE44) {
        BLOCK(0x8013BE44, 10);
        if ((self->y() += fall_speed) <= main_actor->y()) return done();
        BLOCK(0x8013BE6C, 4);
        if (is_variant_0()) {
            BLOCK(0x8013BE7C, 2);
            main_actor->byte_01() = 0;
            main_actor->byte_07() = byte_07_value_1;
        }
        JOIN(0x8013BE84, 5);
        ++self->run_phase();
        return done();
    }
}

Answer fall_to_floor_level() {
    SECTION(0x8013BE98) {
        BLOCK(0x8013BE98, 9);
        if ((self->y() += fall_speed) < floor_level) return done();
        BLOCK(0x8013BEBC, 5);
        ++self->run_phase();
        if (is_variant_0()) {
            BLOCK(0x8013BED0, 10);
            CALL(raise_effect(), 0x8013BEF8, 3);
            main_actor->byte_07() = byte_07_value_2;
        }
        return done();
    }
}

Answer fade() {
    SECTION(0x8013BF04) {
        IF (AT(0x8013BF04, 4, is_variant_0()), AND(0x8013BF14, 5, frame_counter % effect_period == 0)) {
            BLOCK(0x8013BF28, 10);
            CALL(raise_effect(), 0x8013BF50);
        }
        BLOCK(0x8013BF50, 7);
        if ((self->byte_fade_level() -= fade_step) == last_fade_level) {
            BLOCK(0x8013BF6C, 4);
            if (!is_variant_0()) {
                BLOCK(0x8013BF7C, 10);
                CALL(raise_effect(), 0x8013BFA4);
            }
            BLOCK(0x8013BFA4, 3);
            self->main_state() = Life::end;
        }
        JOIN(0x8013BFB0, 5);
        from_50->shade_word() = packed_bytes(first_fade_level, self->byte_fade_level(), first_fade_level);
        return done();
    }
}

Answer run_frame() {
    constexpr Int state{v1};

    SECTION(0x8013BE0C) {
        BLOCK(0x8013BE0C, 4);
        state = self->run_phase();
        RUN(0x8013BE1C, 0x8013BE3C, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(to_main_actor) {
            RUN(0x8013BE44, 0x8013BE84, fall_to_main_actor());
        }
        WHEN(to_floor_level) {
            RUN(0x8013BE98, 0x8013BEF8, fall_to_floor_level());
        }
        WHEN(fading) {
            RUN(0x8013BF04, 0x8013BFB0, fade());
        }

        JOIN(0x8013BFC4, 9);
        if (++from_50->animation_counter() >= animation_length) {
            BLOCK(0x8013BFE8, 5);
            from_50->animation_counter() = 0;
            if (is_variant_0()) {
                BLOCK(0x8013BFFC, 3);
                CALL(resident_80074590(call_0x88, 0, 0), 0x8013C008);
            }
        }
        BLOCK(0x8013C008, 8);
        self->animation_word() = animation_words[from_50->animation_counter()];
        CALL(resident_8002B278(self), 0x8013C028, 2);
        return done();
    }
}

Answer falling_fade_behaviour() {
    constexpr Frame frame{0x58, 0x48, s0, s2, s1, ra};
    constexpr Int state{a0};

    ROUTINE(0x8013BCD0, 13) {
        frame.open();
        self = a0;
        from_50 = self->from_50();
        s2 = main_actor;
        RUN(0x8013BD04, 0x8013BD04,
            section::copy_word_rounds(word(animation_words), animation_table, 4 * animation_length));
        BLOCK(0x8013BD30, 8);
        copy_words(v1, v0, 8);
        state = self->main_state();
        a1 = 1;
        RUN(0x8013BD50, 0x8013BD74, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            RUN(0x8013BD7C, 0x8013BE04, set_up());
        }
        WHEN(Life::running) {
            RUN(0x8013BE0C, 0x8013C028, run_frame());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013C030, 2);
            CALL(resident_8007A624(self), 0x8013C038);
        }
        BLOCK(0x8013C038, 6);
        return frame.ret();
    }
}

}  // namespace falling

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013BB98, stage_b_effects::shade_cycling::shade_cycling_behaviour());
BODY(stage_b, func_8013BCD0, stage_b_effects::falling::falling_fade_behaviour());
