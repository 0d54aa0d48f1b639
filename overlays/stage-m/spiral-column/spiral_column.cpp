// A rising column drawn about an effect record: up to four sub-entries placed up it, a turning ribbon of twelve points,
// and a spiral of white dots whose radius widens with height.
#include "game/effects.h"
#include "game/stage-m/parent_emitter.h"

namespace stage_m::spiral_column {
namespace {

using namespace effects;

/// EmitterSubEntry::stage, while the sub-entry has no handle: stage 0 takes the start record stage_0_record, stage 1
/// takes stage_1_record and becomes 2; any other stage becomes 64, and the sub-entry is left alone.
enum SubEntryStage : s8 { stage_0 = 0, stage_1 = 1, stage_2 = 2, stage_64 = 64 };

constexpr int ribbon_points = 12;

constexpr Cell<u32> word_8011AA40{0x8011AA40};  // resident_80027A4C's a1
constexpr Address stage_0_record = 0x8011AA44, stage_1_record = 0x8011A9E4;

// With level A at 64, the scaled heights equal these full values: 8 * 64 = 512, 800 * 64 >> 6 =
// 800 and 600 * 64 >> 6 = 600. At level A 32 they are 256, 400 and 300.
constexpr s32 full_size = 64, full_sub_entry_height_step = 512, full_ribbon_height_step = 800, full_height_factor = 600;
constexpr s32 column_radius = 32, angle_per_phase = 48, angle_per_point = 512, parameter_base = 64;
constexpr s32 dot_test_argument = -20, dot_phase_step = 20, dot_count_factor = 75, radius_base = 60,
              dot_height_mask = 0x3FF;
constexpr s32 angle_e_scale = 6144, angle_e_divisor = 600;  // angle E = 6144 * h / 600 + spin
constexpr u32 white_dot = gpu::command(gpu::dot, 0xFFFFFF);

constexpr Int skipped{v0};         // what resident_800317CC answers: nonzero skips the point
constexpr Int sine_or_cosine{v0};  // what resident_sin or resident_cos answers

/// A point `column_radius` out from the axis, in the direction of a resident sine or cosine.
s32 on_rim(s32 centre, s32 sine_or_cosine) { return centre + ((sine_or_cosine * column_radius) >> 12); }

/// The colour words of ribbon points 1 and 10, and 2 and 9; points 0 and 11 take 0.
constexpr u32 grey_303030 = 0x303030, grey_606060 = 0x606060;

/// a0: the effect record.
Answer draw_spiral_column() {
    // Three passes share one frame and the same registers: the sub-entries, then the ribbon, then
    // the dots. Each pass overwrites registers that the one before used, so values needed later
    // are kept on the stack or read again from the record.
    constexpr Frame frame{0xE8, 0xC0, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr LocalRecord<ShortVector> work{0x10};
    // The locals are packed: 12 points of 8 bytes reach from 0x18 to 0x78, 12 colours of 4 bytes
    // from there to 0xA8, and 12 widths of one byte to 0xB4. Raising ribbon_points means moving
    // the offsets after this one.
    constexpr LocalArray<ShortVector> ribbon{0x18};
    constexpr LocalTable<u32> ribbon_colours{0x78};
    constexpr LocalTable<u8> ribbon_widths{0xA8};
    constexpr Local<s32> height_factor{0xB8}, radius_factor{0xBC};
    constexpr Ref<ParentEmitter> self{s0};
    constexpr Cursor<EmitterSubEntry> sub_entry{s4};
    constexpr Int scale_word_address{fp}, third_parameter_word_address{s7};
    // The sub-entries
    constexpr Int sub_entry_height_step{s1}, ribbon_height_step{s2}, level_a{s3}, angle{s5}, handle{s6}, product{v0},
        parameter{v1};
    constexpr Int stage{v1};         // the stage byte, read signed, while the sub-entry has no handle
    constexpr Int tested_phase{v0};  // the phase as its test read it, which the angle takes
    // The ribbon
    constexpr Cursor<ShortVector> point{s1};
    constexpr Int index{s3}, height_sum{s6}, colour{v1}, square{v0};
    // The dots
    constexpr Cursor<DotPacket> packet{s1};
    constexpr Int left{s2}, x_out{s3}, height{s4}, sequence_u{s5}, sequence_t{s6}, radius{s7}, angle_e{s7};
    // radius shares s7 with angle_e, and angle_c shares fp with z_out. Both offsets must therefore
    // be worked out before angle_e is set, and z_out may be written only once the sine call has
    // taken angle_c.
    constexpr Int angle_c{fp}, z_out{fp};

    ROUTINE(0x80110A98, 20) {
        frame.open();
        self = a0;
        scale_word_address = scale_word.address;
        third_parameter_word_address = third_parameter_word.address;
        sub_entry = self->sub_entry(0).address;
        level_a = self->level_a();
        // Kept on the stack because s3 becomes the ribbon's index. It follows level A in every
        // state, while the heights do so only in the running state.
        radius_factor = 4 * level_a;
        if (self->main_state() != EmitterState::running) goto full_sizes;  // the heights scale by level A

        BLOCK(0x80110AE8, 9);
        sub_entry_height_step = 8 * level_a;
        product = mul(full_ribbon_height_step, level_a);
        if (product < 0) {
            BLOCK(0x80110B0C, 1);
            product += full_size - 1;
        }
        JOIN(0x80110B10, 8);
        ribbon_height_step = product >> 6;
        product = mul(full_height_factor, level_a);
        if (product < 0) {
            BLOCK(0x80110B30, 1);
            product += full_size - 1;
        }
        JOIN(0x80110B34, 4);
        height_factor = product >> 6;
        goto sizes_set;

    full_sizes:
        BLOCK(0x80110B44, 7);
        sub_entry_height_step = full_sub_entry_height_step;
        ribbon_height_step = full_ribbon_height_step;
        height_factor = full_height_factor;

    sizes_set:
        JOIN(0x80110B60, 2);
        CALL(resident_800329E0(6), 0x80110B68, 7);
        clear_far_colour();

        // Each sub-entry with a phase places a point on the column and tests it; when it passes, the scale words are
        // scaled and its handle is handed to resident_80027A4C.
        do {
            JOIN(0x80110B84, 4);
            tested_phase = sub_entry->phase();
            if (tested_phase == 0) goto next_sub_entry;
            BLOCK(0x80110B94, 7);
            {
                const s32 spin = s16(self->spin());
                angle = angle_per_phase * s32(tested_phase) + spin;
            }
            handle = sub_entry->handle();
            if (handle != 0) goto place_sub_entry;
            BLOCK(0x80110BB0, 4);
            // Stage 0 isn't advanced here, so it takes stage_0_record again whenever the handle is
            // 0. Stage 1 moves on at once, so the next run without a handle gives up with stage
            // 64.
            stage = s8(sub_entry->stage());
            if (stage == stage_0) goto take_stage_0_record;
            BLOCK(0x80110BC0, 3);
            if (stage != stage_1) goto leave_sub_entry_alone;
            BLOCK(0x80110BCC, 2);
            handle = stage_1_record;
            sub_entry->stage() = stage_2;
            goto place_sub_entry;

        take_stage_0_record:
            BLOCK(0x80110BD4, 2);
            handle = stage_0_record;
            goto place_sub_entry;

        leave_sub_entry_alone:
            BLOCK(0x80110BDC, 4);
            sub_entry->stage() = stage_64;
            goto next_sub_entry;

        place_sub_entry:
            BLOCK(0x80110BEC, 2);
            CALL(resident_cos(angle), 0x80110BF4, 7);
            work->x() = on_rim(self->x(), sine_or_cosine);
            CALL(resident_sin(angle), 0x80110C10, 19);
            work->z() = on_rim(self->z(), sine_or_cosine);
            {
                const s32 phase = sub_entry->phase();
                // Smaller y is higher. At the full step of 512, phase 64 gives 512 * 64 >> 7 = 256
                // units up.
                const s32 height_term = mul(sub_entry_height_step, phase) >> 7;
                work->y() = self->y() - height_term;
            }
            load_point(work);
            CALL(resident_800317CC(self->test_argument()), 0x80110C5C, 2);
            if (skipped != 0) goto next_sub_entry;

            BLOCK(0x80110C64, 11);
            {
                const s32 phase = sub_entry->phase();
                // Grows with the square of the phase: phase 64 gives 2 * (4096 >> 7) + 64 = 128,
                // and phase 128 gives 320.
                parameter = 2 * (mul(phase, phase) >> 7) + parameter_base;
            }
            if (self->main_state() != EmitterState::fading) goto plain_parameter;
            BLOCK(0x80110C90, 7);
            // While fading, the drop in level A adds to this word only: level A 48 adds 16 * 64 =
            // 1024. The scaling below still uses the plain parameter.
            third_parameter_word = parameter + (full_size - level_a) * 64;
            goto parameter_set;

        plain_parameter:
            BLOCK(0x80110CAC, 1);
            third_parameter_word = parameter;

        parameter_set:
            JOIN(0x80110CB0, 13);
            {
                const s32 scaled = mul(parameter, scale_word) >> 8;
                second_scale_word = scaled;
                scale_word = scaled;
            }
            CALL(resident_80027A4C(handle, word_8011AA40), 0x80110CE4, 1);
            sub_entry->handle() = u32(v0);

        next_sub_entry:
            JOIN(0x80110CE8, 5);
            ++sub_entry;
        } while (word(sub_entry) < word(self->sub_entry(emitter_sub_entry_count).address));

        // The ribbon's points turn about the column's axis, with widths that grow with height.
        BLOCK(0x80110CFC, 3);
        point = ribbon.get();
        index = 0;
        angle = s16(self->spin());
        height_sum = 0;
        do {
            JOIN(0x80110D08, 2);
            CALL(resident_cos(angle), 0x80110D10, 10);
            point->x() = on_rim(self->x(), sine_or_cosine);
            CALL(resident_sin(angle), 0x80110D38, 16);
            point->z() = on_rim(self->z(), sine_or_cosine);
            // The sum is divided at each point, not the step beforehand, so rounding doesn't build
            // up: at the full step the last point lies 8800 / 12 = 733 units up, where 11 steps of
            // 66 would reach 726.
            point->y() = self->y() - divide_by<ribbon_points>(height_sum);
            JOIN(0x80110D78, 3);
            colour = 0;
            // The colours mirror about the middle, falling from the bright points 3 to 8 through
            // two greys to 0 at both ends.
            if (index == 0) goto colour_chosen;
            BLOCK(0x80110D84, 2);
            if (index == ribbon_points - 1) goto colour_chosen;
            BLOCK(0x80110D8C, 2);
            if (index == 1) goto points_1_and_10;
            BLOCK(0x80110D94, 2);
            if (index != ribbon_points - 2) goto not_points_1_and_10;
        points_1_and_10:
            BLOCK(0x80110D9C, 4);
            colour = grey_303030;
            goto colour_chosen;

        not_points_1_and_10:
            BLOCK(0x80110DAC, 2);
            if (index == 2) goto points_2_and_9;
            BLOCK(0x80110DB4, 2);
            if (index != ribbon_points - 3) goto points_3_to_8;
        points_2_and_9:
            BLOCK(0x80110DBC, 4);
            colour = grey_606060;
            goto colour_chosen;

        points_3_to_8:
            BLOCK(0x80110DCC, 2);
            CALL(resident_cos(angle), 0x80110DD4, 8);
            // The mask keeps the grey between 0x80 and 0xFF for negative cosines too: cosine 1000
            // gives 62 + 0x80 = 0xBE.
            colour = gpu::grey(((sine_or_cosine >> 4) & 0x7F) + 0x80);

        colour_chosen:
            JOIN(0x80110DF4, 5);
            ribbon_colours[index] = colour;
            square = mul(index, index);
            if (square < 0) {
                BLOCK(0x80110E08, 1);
                square += 7;
            }
            JOIN(0x80110E0C, 13);
            {
                const s32 level_b = self->level_b();
                // At level B 128 the width runs from 6 at the first point to (121 >> 3) + 6 = 21
                // at the last.
                ribbon_widths[index] = mul(level_b, (square >> 3) + 6) >> 7;
            }
            angle += angle_per_point;
            height_sum += ribbon_height_step;
            ++point;
        } while (++index < ribbon_points);

        BLOCK(0x80110E40, 4);
        CALL(resident_80029664(ribbon.get(), ribbon_points, ribbon_colours.get(), ribbon_widths.get()), 0x80110E50, 4);

        // The dots lie on a rising spiral whose radius grows with the square of the height and whose phase advances
        // each time they are drawn.
        packet = prim_buffer_ptr;
        CALL(resident_800329E0(6), 0x80110E60, 4);
        load_point(self->position());
        CALL(resident_800317CC(dot_test_argument), 0x80110E70, 2);
        // One test at the record's own position stands for the whole spiral. A nonzero answer also
        // skips the phase step, so the phase stands still while no dots are drawn.
        if (skipped != 0) goto epilogue;

        BLOCK(0x80110E78, 16);
        {
            const s32 level_b = self->level_b();
            left = mul(dot_count_factor, level_b) >> 6;
        }
        self->dot_phase() += dot_phase_step;
        self->dot_counter() += 1;
        // The loop below counts down after its body, so a count of 0 must not enter it. The buffer
        // pointer is then stored unchanged.
        if (left == 0) goto store_buffer;
        BLOCK(0x80110EB8, 1);
        sequence_u = 0;
        sequence_t = 0;
        do {
            JOIN(0x80110EBC, 26);
            // Both sequences restart from 0 in each run, so a dot keeps its place in them and
            // moves only with the record's values. u runs 1, 6, 31, 156 and t runs 1, 124, 15253,
            // then wraps to -24424. The low ten bits of u don't repeat within 1024 dots, which
            // gives each dot a height of its own.
            sequence_u = s16(mul(5, sequence_u) + 1);
            sequence_t = s16(mul(123, sequence_t) + 1);
            {
                const s32 phase = s16(self->dot_phase());
                // Each run lifts the dots by 20; the mask sends one that passes 1023 back to the
                // bottom: 1010 + 20 becomes 6.
                height = (sequence_u + phase) & dot_height_mask;
                const s32 factor = radius_factor;
                const s32 factor_h = mul(factor, height);
                radius = mul(factor_h, height);
            }
            if (radius < 0) {
                BLOCK(0x80110F24, 3);
                radius += (1 << 20) - 1;
            }
            JOIN(0x80110F30, 10);
            // At level A 64 the widening is the height squared over 4096: height 512 gives 64 + 60
            // = 124, and height 1023 gives 255 + 60 = 315.
            radius = (radius >> 20) + radius_base;
            {
                const s32 spin = s16(self->spin());
                angle_c = (spin + height) * 4 + sequence_t;
            }
            CALL(resident_cos(angle_c), 0x80110F58, 5);
            x_out = mul(radius, sine_or_cosine) >> 12;
            CALL(resident_sin(angle_c), 0x80110F6C, 31);
            z_out = mul(radius, sine_or_cosine) >> 12;
            {
                const s32 spin = s16(self->spin());
                // A second turn: the centre of the spiral itself circles the axis at
                // column_radius. Height 300 gives 6144 * 300 / 600 = 3072, plus the spin.
                angle_e = divide_by<angle_e_divisor>(mul(angle_e_scale, height)) + spin;
            }
            CALL(resident_cos(angle_e), 0x80110FE8, 7);
            {
                const s32 x = self->x();
                work->x() = x + x_out + ((sine_or_cosine * column_radius) >> 12);
            }
            CALL(resident_sin(angle_e), 0x80111004, 32);
            {
                const s32 z = self->z();
                work->z() = z + z_out + ((sine_or_cosine * column_radius) >> 12);
                const s32 factor = height_factor;
                const s32 height_term = mul(factor, height) >> 10;
                work->y() = self->y() - height_term;
            }
            load_point(work);
            gte::run(gte::RTPS);
            gte::store(gte::SXY2, packet->point()->xy());
            packet->colour() = white_dot;
            {
                const Cell<u32> slot = ordering_slot(dot_slot_index);
                // The packet takes the slot's old head before the slot takes the packet; the other
                // way round, the packet would link to itself and the rest of the chain would be
                // lost.
                packet->tag() = slot | tag_length<DotPacket>;
                slot = packet;
            }
            ++packet;
        } while (--left != 0);

    store_buffer:
        BLOCK(0x80111084, 2);
        // Moves the shared pointer past the dots written, so that the next packets don't land on
        // them.
        prim_buffer_ptr = packet;

    epilogue:
        JOIN(0x8011108C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::spiral_column

BODY(stage_m, func_80110A98, stage_m::spiral_column::draw_spiral_column());
