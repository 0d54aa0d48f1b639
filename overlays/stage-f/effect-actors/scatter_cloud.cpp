// The scatter cloud actor: four sizes that a random value sets while the cloud grows and that shrink by a quarter per
// call afterwards, scaled by a frame's factors; and a pass that scatters points about the centre from a seeded
// generator and calls resident_80027A4C at each one for which resident_800317CC answers 0.
#include "game/effects.h"

namespace stage_f_effects {
namespace {

using namespace effects;

constexpr s32 size_count = 4;

// The update and the point pass work on the same bytes: writing scaled_size 0 and 1 sets
// spread_unit and seed. Whatever the update stores last therefore decides both how wide the next
// pass spreads its points and which points it picks.
struct Cloud : EffectActor {
    FIELD(u8, cloud_state, 0x04)
    FIELD(u8, cloud_timer, 0x06)
    FIELD(u8, cloud_frame, 0x07)   // 0 to 5, into the cloud frame table
    TABLE(u32, scaled_size, 0x50)  // size 0 is the point pass's spread unit, size 1 its seed
    FIELD(u32, spread_unit, 0x50)
    FIELD(u32, seed, 0x54)
    TABLE(u32, base_size, 0x60)
};

// The update moves these forward one at a time and never back. Set-up lasts for part of a call,
// because that same call goes on to grow.
struct CloudState {
    enum : u8 { set_up, growing, shrinking, ending };
};

/// Six entries of four u8 factors; the update copies them into its frame on every call.
constexpr Address cloud_frame_table = 0x801094E8;
constexpr s32 frame_count = 6;
// The timer is lowered before it is tested for having wrapped to 255, so 10 gives eleven growing
// calls, the set-up call included: 10 becomes 9 on the first, and 0 becomes 255 on the eleventh.
constexpr u8 cloud_timer_start = 10;
constexpr s16 half_32_value = -200;
// Growth leaves base size 3 between 128 and 143. Shrinking from 128 gives 96, 72, 54, 41, 31, 24,
// 18, 14, 11, 9 and then 7, so the eleventh shrinking call ends it. A bound of 3 or less would
// never be met, since a quarter of 3 shifts down to 0 and the size stays at 3.
constexpr u32 base_size_3_bound = 9;  // base size 3 below it ends the shrinking

constexpr s32 point_count = 22;
/// The record for resident_80027A4C, with the word just before it.
constexpr Address cloud_pass_record = 0x80132DD8;
constexpr Cell<u32> cloud_pass_word{cloud_pass_record - 4};

/// Three words, loaded before any is stored, between any addresses.
void copy_three_words(Address to, Address from) {
    u32 words[3];
    for (u32 i = 0; i < 3; ++i) words[i] = load_unaligned(from + 4 * i);
    for (u32 i = 0; i < 3; ++i) store_unaligned(to + 4 * i, words[i]);
}

/// Base size k times its factor in the current frame, which is read again for every size.
u32 scaled(Ptr<Cloud> cloud, Address factors, s32 k) {
    // The frame must be 0 to 5: the local copy holds 24 bytes, and frame 5 with size 3 reads the
    // last of them, at offset 23.
    const u32 frame = cloud->cloud_frame();
    const u8 factor = at<u8>(factors + 4 * frame + k);
    // The shift by 4 makes a factor of 16 leave a size as it is: 128 times 16 is 2048, which gives
    // 128 again, while a factor of 24 gives 192.
    return u32(mul(cloud->base_size()[k], factor)) >> 4;
}

Answer update_cloud() {
    constexpr Frame frame{48, 40, s0, ra};
    constexpr LocalTable<u8> factors{16};
    constexpr Ref<Cloud> self{s0};
    constexpr Int state{v1}, random{a0}, half_random{a1};

    STORES(0x80114CFC, 0x80114D08, 0x80114D28, 0x80114D2C, 0x80114D30, 0x80114D34, 0x80114D38, 0x80114D3C, 0x80114D58,
           0x80114D5C, 0x80114D60, 0x80114D64, 0x80114D68, 0x80114D6C, 0x80114DB0, 0x80114DB8, 0x80114DC0, 0x80114DC4,
           0x80114DF0, 0x80114E04, 0x80114E10, 0x80114E14, 0x80114E18, 0x80114E20, 0x80114E2C, 0x80114E38, 0x80114E44,
           0x80114E50, 0x80114E64, 0x80114E78, 0x80114E8C, 0x80114E98, 0x80114EA0, 0x80114EB0, 0x80114EC4, 0x80114F00,
           0x80114F2C, 0x80114F5C, 0x80114F70, 0x80114F80);
    ROUTINE(0x80114CF8, 35) {
        frame.open();
        self = a0;
        // Two copies of twelve bytes make up the whole table of six frames by four factors. They
        // fill the stack frame from offset 16 exactly up to the saved registers at 40.
        copy_three_words(factors.get(), cloud_frame_table);
        copy_three_words(factors.get() + 12, cloud_frame_table + 12);
        state = self->cloud_state();
        if (s32(state) >= 3) goto three_or_more;
        BLOCK(0x80114D84, 2);
        if (state != CloudState::set_up) goto by_state;
        BLOCK(0x80114D8C, 2);
        // This 1 is what the set-up block stores as the new state, so v0 has to keep it across the
        // branch.
        v0 = 1;
        if (state == CloudState::set_up) goto set_up;
        BLOCK(0x80114D94, 2);
        goto finish;

    three_or_more:
        BLOCK(0x80114D9C, 3);
        v0 = 3;
        if (state == CloudState::ending) goto ending;
        BLOCK(0x80114DA8, 2);
        goto finish;

    set_up:
        BLOCK(0x80114DB0, 7);
        self->cloud_state() = v0;
        self->cloud_timer() = cloud_timer_start;
        self->cloud_frame() = 0;
        self->half_32() = half_32_value;
        // Reading the state back gives growing, so the set-up call falls into the growing branch
        // and produces its first sizes at once.
        state = self->cloud_state();
    by_state:
        JOIN(0x80114DCC, 3);
        if (state != CloudState::growing) goto shrink;
        BLOCK(0x80114DD8, 2);
        CALL(resident_rand(), 0x80114DE0, 8);
        random = v0 & 0x3F;
        {
            // The u8 type matters here: 0 minus 1 has to become 0xFF for the test below to see the
            // end of the growth.
            const u8 left = self->cloud_timer() - 1;
            self->cloud_timer() = left;
            half_random = u32(random) >> 1;
            if (left != 0xFF) goto new_sizes;
        }
        BLOCK(0x80114E00, 2);
        // The state changes before the sizes are drawn, so this last growing call still sets fresh
        // random sizes, and the shrinking starts with the next call.
        self->cloud_state() = CloudState::shrinking;
    new_sizes:
        JOIN(0x80114E08, 19);
        {
            // A random value of 40 gives 276 and 552, which the loop below halves to 138 and 276.
            // Over the range 0 to 63, sizes 0 and 3 end between 128 and 143, and sizes 1 and 2
            // between 256 and 287.
            const u32 half_r_plus_256 = half_random + 256, r_plus_512 = random + 512;
            self->base_size()[0] = half_r_plus_256;
            self->base_size()[1] = r_plus_512;
            self->base_size()[2] = r_plus_512;
            self->base_size()[3] = half_r_plus_256;
            for (s32 k = 0; k < size_count; ++k) self->base_size()[k] = u32(self->base_size()[k]) >> 1;
        }
        goto output;

    shrink:
        BLOCK(0x80114E54, 18);
        {
            u32 last = 0;  // the compare takes size 3 as computed, not read back
            for (const s32 k : {0, 1, 3, 2}) {
                const u32 size = self->base_size()[k];
                // Subtracting the shifted quarter rounds the result up: 41 loses 10 and becomes
                // 31.
                const u32 smaller = size - (size >> 2);
                self->base_size()[k] = smaller;
                if (k == 3) last = smaller;
            }
            if (last >= base_size_3_bound) goto step_frame;
        }
        BLOCK(0x80114E9C, 2);
        // The call that ends the shrinking still steps the frame and writes scaled sizes. The
        // ending branch is first taken on the next call.
        self->cloud_state() = CloudState::ending;
    step_frame:
        JOIN(0x80114EA4, 8);
        {
            const u8 next = self->cloud_frame() + 1;
            self->cloud_frame() = next;
            if (next < frame_count) goto output;
        }
        BLOCK(0x80114EC4, 1);
        // The stored frame has just become 6, which lies past the table, so it must return to 0
        // before the output below reads it.
        self->cloud_frame() = 0;
    output:
        JOIN(0x80114EC8, 47);
        // Growing and shrinking calls both end here. Growing calls leave the frame alone, so they
        // use the factors of frame 0, while shrinking calls step through all six frames in a
        // cycle.
        for (s32 k = 0; k < size_count; ++k) {
            v0 = scaled(self, factors.get(), k);
            if (k == size_count - 1) self->byte_01() = 1;
            self->scaled_size()[k] = v0;
        }
        goto finish;

    ending:
        BLOCK(0x80114F84, 2);
        CALL(resident_8007A624(self), 0x80114F8C);
    finish:
        BLOCK(0x80114F8C, 4);
        return frame.ret();
    }
}

/// Steps the generator: 5s + 1.
void advance(Int generator) { generator = (word(generator) << 2) + generator + 1; }

/// Scatters the points; the flow controller also enters it at the second part of an iteration.
Answer scatter_points() {
    // Each of the 22 iterations takes six generator steps, which give the height, angle, two
    // factors, rotation and the next point's distance. A point that is passed over still counts
    // and still uses its steps, so it is not replaced and the later points do not change.
    constexpr Frame frame{88, 48, s5, ra, fp, s7, s6, s4, s3, s2, s1, s0};
    constexpr LocalRecord<ShortVector> point{24};
    constexpr LocalRecord<ShortVector> centre{32};
    constexpr Local<u32> rotation{40};
    constexpr Local<u32> point_address{44};
    constexpr Ref<Cloud> self{s5};
    constexpr Int generator{s4}, count{fp}, distance{s1}, unit{s2}, y_offset{s3}, angle{s0}, factor_a{s7}, factor_b{s6};
    constexpr Int passed_over{v0}, cosine{v0}, sine{v0};

    STORES(0x80114AE0, 0x80114AE8, 0x80114AEC, 0x80114AF0, 0x80114AF4, 0x80114AF8, 0x80114AFC, 0x80114B00, 0x80114B04,
           0x80114B08, 0x80114B28, 0x80114BA8, 0x80114BAC, 0x80114BB8, 0x80114BC8, 0x80114BE8, 0x80114C20, 0x80114C30,
           0x80114C90, 0x80114CA4, 0x80114CB4);
    ROUTINE(0x80114ADC, 21) {
        frame.open();
        self = a0;
        // The generator is not written back to the actor, so passes with an unchanged scaled size
        // 1 draw the same sequence again.
        generator = self->seed();
        set_dqa_6_dqb_0();
        t2 = 0;
        count = 0;
        t0 = point.get();
        point_address = t0;
        // The first distance comes from the seed itself, before any step. With the 8 added in the
        // loop, a distance runs from 8 to 39.
        distance = generator & 0x1F;
        do {
            JOIN(0x80114B30, 39);
            // With a seed of 256 the first step gives 1281, hence a height value of 1. The later
            // steps give an angle of 6406, factors of 31 + 128 = 159 and 156 + 128 = 284, a
            // rotation of 13 and a next distance of 2, before its 8 is added.
            advance(generator);
            y_offset = generator & 0x3F;
            advance(generator);
            angle = generator;
            advance(generator);
            a2 = generator & 0xFF;
            advance(generator);
            a1 = generator & 0xFF;
            advance(generator);
            distance = distance + 8;
            t1 = generator & 0x7FF;
            // The sixth step is split across the entry below: v0 carries 5s and the second part
            // adds the 1. The second part also counts on the distance, angle, height, factor and
            // rotation registers and the unit being set already, so nothing may be moved across
            // the entry without care.
            v0 = (word(generator) << 2) + generator;
            unit = self->spread_unit();
            ENTRY(0x80114B90, 15);
            {
                const s32 spread = mul(distance, unit);
                generator = v0 + 1;
                a0 = angle;
                y_offset = 0 - y_offset;
                const u16 x = self->x();
                factor_a = a2 + 128;
                // The rotation goes to the stack because t1 need not survive the calls that
                // follow.
                rotation = t1;
                centre->x() = x;
                factor_b = a1 + 128;
                centre->y() = self->y();
                distance = spread;
            }
            centre->z() = self->z();
            CALL(resident_cos(angle), 0x80114BCC, 8);
            // The shift by 12 takes the cosine as a fraction with 12 bits, so a cosine of 4096
            // moves the point by the full distance times unit.
            point->x() = u16(centre->x()) + (mul(cosine, distance) >> 12);
            CALL(resident_sin(angle), 0x80114BEC, 18);
            {
                const s32 z_offset = mul(sine, distance);
                // The height offset comes to (2 * unit - r) * unit, with r from 0 to 63. A unit of
                // 10 and an r of 30 give -100. From a unit of 32 upwards the offset is positive
                // for every r.
                y_offset = y_offset + (word(unit) << 1);
                a0 = point_address;
                const u16 z = centre->z();
                const u16 y = centre->y();
                a3 = mul(y_offset, unit);
                point->z() = z + (z_offset >> 12);
                point->y() = y + a3;
            }
            CALL(resident_800318A0(Ptr<ShortVector>(a0), resident_800A1CD4, self->triple_48()), 0x80114C34, 7);
            // The calls may overwrite t0, so the point's address is taken from the stack again
            // before the GTE loads. VXY0 takes x and y as one word and VZ0 takes the z at offset
            // 4.
            t0 = point_address;
            gte::load_from(gte::VXY0, t0);
            gte::load_from(gte::VZ0, t0 + 4);
            CALL(resident_800317CC(self->half_32()), 0x80114C50, 2);
            t1 = 0x1F800000;
            if (passed_over != 0) goto next_point;
            BLOCK(0x80114C58, 24);
            {
                // Both products need the word as it was before this block, so it is read once,
                // ahead of the store that replaces it. A value of 1000 with factors 159 and 284
                // gives 621 in word 84 and 1109 in word 88.
                const s32 word_84 = drawing_word_84;
                a3 = mul(word_84, factor_b);
                const s32 scaled_a = mul(word_84, factor_a);
                const u32 rotation_value = rotation;
                a1 = cloud_pass_word;
                drawing_word_90 = rotation_value;
                drawing_word_88 = s32(a3) >> 8;
                drawing_word_84 = scaled_a >> 8;
            }
            CALL(resident_80027A4C(cloud_pass_record, a1), 0x80114CB8);
        next_point:
            BLOCK(0x80114CB8, 4);
            ++count;
            // This takes the low five bits of the sixth step, and passed-over points come through
            // here as well.
            distance = generator & 0x1F;
        } while (s32(count) < point_count);
        BLOCK(0x80114CC8, 12);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_f_effects

BODY(stage_f, func_80114CF8, stage_f_effects::update_cloud());
BODY(stage_f, func_80114ADC, stage_f_effects::scatter_points());
