// The calm and swell actor's drawing. While main_actor's byte +0x2A is below 44 it draws the dot field with a group of
// six elements, or a pair of elements while bit 0x10 of progress_800BFE56 is set, and then, while the scratchpad byte
// 0x1F800207 is 2, 3 or 4, a closing group; from 44 on, points from a list and on a curve. Its tables are copied into
// the frame, where those of different paths share their place.
#include "game/copy.h"
#include "overlays/stage-b/calm-and-swell-actor/calm_and_swell.h"

namespace stage_b::calm_and_swell {
namespace {

using namespace effects;

constexpr Routine draw_dot_field{0x8013AD90};

// These registers are shared by the paths. The point path reuses s0 for its cursor and seed and s2
// for the word table and the angle, so self and parameters no longer hold once draw_point_list()
// has started its loop.
constexpr Ref<CalmAndSwellActor> self{s0};
constexpr Ref<ParameterFields> parameters{s2};
constexpr Int index{s1}, random{v0};

// ---- the point path: the points ----

struct ListPoint : ShortVector {
    // The fourth halfword of each eight-byte vector picks the word in point_words that its point
    // is drawn with.
    FIELD(s16, word_index, 6)
};

// Filled by draw_point_list() and read again by draw_point_curve(), so the list has to be drawn
// first and nothing may write to frame bytes 16 to 31 in between.
constexpr LocalTable<u32> point_words{16};
constexpr Int answer{v0};  // 0 draws the point

Answer draw_point_list() {
    constexpr Address word_table = 0x8010A3DC, list_table = 0x8010A3EC;
    constexpr int point_count = 9, factor_3 = 3;
    constexpr LocalArray<ListPoint> points{32};
    constexpr Cursor<ListPoint> point{s0};
    constexpr Int word_index{v1};

    SECTION(0x8013B17C) {
        BLOCK(0x8013B17C, 18);
        copy_words(word(point_words), word_table, 16);
        RUN(0x8013B1C4, 0x8013B220, section::copy_rounds(word(points), list_table, point_count * ListPoint::size));
        BLOCK(0x8013B24C, 16);
        // Finishes the copy from the pointers in v1 and v0. Nine points of eight bytes make 72
        // bytes, eight more than a multiple of 16.
        copy_unaligned(v1, v0, 8);
        clear_far_colour();
        index = 0;
        s2 = point_words;
        point = points;
        parameter_word = 0;
        do {
            JOIN(0x8013B28C, 4);
            load_point(point);
            CALL(resident_80032EB8(0), 0x8013B29C, 2);
            if (!answer) {
                BLOCK(0x8013B2A4, 10);
                word_index = point->word_index();  // read before the words at 0x1F800084 and 0x1F800088 are set
                // One value, three times what is in the first word, goes into both words: 1000
                // there gives 3000 in each. The curve copies the word across without tripling it.
                const s32 tripled = scratch_word_1F800084 * factor_3;
                scratch_word_1F800084 = tripled;
                scratch_1F800088 = tripled;
                CALL(resident_800328EC(point_words[word_index]), 0x8013B2CC);
            }
            BLOCK(0x8013B2CC, 4);
            ++point;
        } while (++index < point_count);
        return done();
    }
}

/// Advances the curve's seed.
u16 next_seed(u16 seed) {
    // The cast cuts the sum to 16 bits before the remainder is taken, and the sequence depends on
    // that. Seed 5131 gives 25778 and then 7388; seed 18389 gives 92068, which wraps to 26532 and
    // leaves 8142.
    constexpr int seed_limit = 18390;
    return u16(5 * seed + 123) % seed_limit;
}

/// The fixed curve: x follows twice the angle of y, and its points spread along z.
Answer draw_point_curve() {
    constexpr int point_count = 64, amplitude = 150, centre_x = 19968, centre_y = -6078, first_seed = 5131,
                  z_offset = 5131;
    // Lies directly behind the nine list points, which take frame bytes 32 to 103, and is filled
    // afresh for each point of the curve.
    constexpr LocalRecord<ShortVector> curve_point{104};
    constexpr Int seed{s0}, angle{s2};

    SECTION(0x8013B2DC) {
        BLOCK(0x8013B2DC, 4);
        seed = first_seed;
        angle = 0;
        index = 0;
        do {
            JOIN(0x8013B2EC, 3);
            CALL(resident_cos(2 * angle), 0x8013B2F8, 10);
            curve_point->x() = (amplitude * v0 >> 12) + centre_x;
            CALL(resident_sin(angle), 0x8013B320, 15);
            curve_point->y() = (amplitude * v0 >> 12) + centre_y;
            // Uses the seed before it is advanced, so the first z is 10262. Later seeds run from 0
            // to 18389, which keeps z from 5131 to 23520.
            curve_point->z() = seed + z_offset;
            load_point(curve_point);
            CALL(resident_80032EB8(0), 0x8013B35C, 2);
            if (!answer) {
                BLOCK(0x8013B364, 7);
                scratch_1F800088 = scratch_word_1F800084;
                // The four words copied for the list are used in turn, so point 5 takes word 1.
                CALL(resident_800328EC(point_words[index & 3]), 0x8013B380);
            }
            BLOCK(0x8013B380, 15);
            // Seed and angle advance even when a point is not drawn; otherwise one hidden point
            // would shift all those after it.
            seed = next_seed(seed);
            angle += full_turn / point_count;
        } while (++index < point_count);
        return done();
    }
}

// ---- the field and pair paths: the element groups ----

/// The element level falls in a swell and rises in a calm. Answers whether the group is to be drawn.
bool step_element_level() {
    // The swell branch answers true even when the level has run out, so the group is still drawn
    // then. The last step may pass zero: 100 becomes -28 and stays there.
    if (self->mode()) {
        if (parameters->element_level() > 0) parameters->element_level() -= 128;
        return true;
    }
    // The test comes before the step, so the level can end up to 203 above fixed_one. From then on
    // the group is left out until the mode changes.
    if (parameters->element_level() >= fixed_one) return false;
    parameters->element_level() += 204;
    return true;
}

// Steps the phase by 4 and takes off one period at most, so 60 becomes 0. A larger phase left by
// draw_element_pair() comes down over several calls: 200 becomes 140, 80 and then 20.
void step_element_phase() {
    constexpr int period = 64;
    const s16 element_phase = parameters->element_phase() += 4;
    if (element_phase >= period) parameters->element_phase() = element_phase - period;
}

Answer draw_element_group() {
    constexpr Address vector_table = 0x8010A434, word_table = 0x8010A464;
    constexpr int element_count = 6, value_minus_160 = -160;
    constexpr LocalArray<ShortVector> vectors{112};
    constexpr LocalTable<u32> words{160};

    SECTION(0x8013B428) {
        BLOCK(0x8013B428, 15);
        step_element_phase();
        clear_far_colour();
        CALL(resident_rand(), 0x8013B464, 11);
        // Drawn once before the loop, so all six elements share the same random addition of 0 to
        // 511 to the level.
        parameter_word = parameters->element_level() + (random & 0x1FF);
        RUN(0x8013B490, 0x8013B4EC,
            section::copy_rounds(word(vectors), vector_table, element_count * ShortVector::size));
        BLOCK(0x8013B518, 15);
        copy_words(word(words), word_table, element_count * 4);
        index = 0;
        do {
            JOIN(0x8013B554, 4);
            CALL(resident_800318A0(vectors[index], parameters->byte_triple().address, resident_800A1CCC), 0x8013B564,
                 9);
            a3 = parameters->element_phase();  // read before the call
            CALL(resident_80027768(words[index], 0, value_minus_160, a3), 0x8013B588, 4);
        } while (++index < element_count);
        return done();
    }
}

Answer draw_element_pair() {
    constexpr Address vector_table = 0x8010A47C, byte_table = 0x8010A48C, data_address = 0x80143B4C;
    constexpr int pair_count = 2;
    constexpr LocalArray<ShortVector> vectors{16};
    constexpr LocalTable<u8> bytes{104};

    SECTION(0x8013B5A0) {
        BLOCK(0x8013B5A0, 46);
        // The phase moves on odd ticks only, and the mask both wraps it and drops its low three
        // bits: 224 becomes 0, and 60 left by the group path becomes 88.
        if (frame_tick & 1) parameters->element_phase() = (parameters->element_phase() + 32) & 0xF8;
        clear_far_colour();
        copy_unaligned(word(vectors), vector_table, pair_count * ShortVector::size);
        parameter_word = 0;
        copy_cells<u8>(word(bytes), byte_table, 3);
        index = 0;
        do {
            JOIN(0x8013B658, 4);
            CALL(resident_800318A0(vectors[index], bytes, resident_800A1CCC), 0x8013B668, 7);
            CALL(resident_80027768(data_address, 0, 0, parameters->element_phase()), 0x8013B684, 4);
        } while (++index < pair_count);
        return done();
    }
}

// Sets the parameter word to the oscillator's output plus 0 to 127, then hands back the call for
// the caller to make, so the word is in place before the call runs.
Call draw_closing_call(Ptr<Oscillator> oscillator, Address data_address, s32 random_part) {
    parameter_word = oscillator->output() + (random_part & 0x7F);
    return resident_80027768(data_address, 0, -100, 0);
}

Answer draw() {
    constexpr Frame frame{216, 184, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Address closing_byte_table = 0x8010A490, closing_vector_table = 0x8010A494;
    constexpr Address first_closing_data = 0x80143270, second_closing_data = 0x80143198;
    constexpr int lowest_closing_value = 2, highest_closing_value = 4;
    constexpr LocalTable<u8> closing_bytes{16};
    constexpr LocalRecord<ShortVector> closing_vector{24};

    ROUTINE(0x8013B118, 18) {
        frame.open();
        self = a0;
        parameters = self->parameters();
        s3 = scratch_word_1F800084.address, s4 = scratch_1F800088.address;
        CALL(resident_800329E0(6), 0x8013B160, 7);
        s5 = scratchpad, s6 = parameter_word.address;
        if (main_actor_byte_2A_from_44()) {
            RUN(0x8013B17C, 0x8013B2CC, draw_point_list());
            RUN(0x8013B2DC, 0x8013B380, draw_point_curve());
            // Skips the closing group, which reads parameters from s2; by now that register holds
            // the curve's angle.
            goto finish;
        }
        BLOCK(0x8013B3BC, 6);
        if (stage_b_assets::progress_800BFE56_bit_0x10()) {
            RUN(0x8013B5A0, 0x8013B684, draw_element_pair());
        } else {
            BLOCK(0x8013B3D4, 2);
            CALL(draw_dot_field(self), 0x8013B3DC, 12);
            // The level is stepped only on this path, so it stands still while the pair is drawn.
            // The dot field above does not depend on the answer.
            if (step_element_level()) RUN(0x8013B428, 0x8013B588, draw_element_group());
        }
        BLOCK(0x8013B694, 6);
        if (is_between(scratch_1F800207, lowest_closing_value, highest_closing_value)) {
            BLOCK(0x8013B6AC, 27);
            // These bytes and the vector below lie in frame bytes 16 to 31, where the pair had its
            // vectors. That works because the pair has been drawn by now.
            copy_unaligned(word(closing_bytes), closing_byte_table, 4);
            copy_unaligned(word(closing_vector), closing_vector_table, ShortVector::size);
            clear_far_colour();
            CALL(resident_800318A0(closing_vector, closing_bytes, resident_800A1CCC), 0x8013B718, 2);
            CALL(resident_rand(), 0x8013B720, 10);
            CALL(draw_closing_call(parameters->oscillator(0), first_closing_data, random), 0x8013B748, 2);
            CALL(resident_rand(), 0x8013B750, 10);
            CALL(draw_closing_call(parameters->oscillator(1), second_closing_data, random), 0x8013B778);
        }
    finish:
        BLOCK(0x8013B778, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::calm_and_swell

BODY(stage_b, func_8013B118, calm_and_swell::draw());
