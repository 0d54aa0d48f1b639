// The two 2D layers of the overlay's picture cross-fade: a sway layer of five sprites that show a 320 x 256 area of
// video memory, shifted by an offset on an ellipse whose amplitude grows and shrinks, and one of two 8-bit
// pictures drawn twice, with two colour tables (CLUTs) weighted against each other by a fade level that grows with a
// frame counter.
#include "game/packets.h"
#include "game/scratchpad.h"
#include "game/stage-k/routines.h"

namespace stage_k::picture_layers {
namespace {

// ---- the state words in the overlay's data ----

constexpr Cell<s32> sway_angle{0x80115898};    // 4096 to the turn
constexpr Cell<s32> sway_counter{0x8011589C};  // only advanced
constexpr Cell<s32> sway_amplitude{0x8011A6CC};
constexpr Cell<s32> sway_falling{0x8011A6D0};  // 0 while the amplitude rises, 1 once it has reached 256
constexpr Cell<s32> fade_counter{0x8011A6C8};  // calls since the reset
constexpr Cell<s32> fade_level{0x8011A6C4};    // 0 to 255

constexpr s32 angle_step = 136, counter_step = 32;
constexpr s32 rise_step = 6, fall_step = 4, rise_limit = 256, start_amplitude = -256;
constexpr s32 fade_offset = 90, fade_limit = 256, fade_max = 255, done_from_count = 230;

// ---- the sway layer ----

/// The layer is five sprites of 64 by 256 over a 320 x 256 area of video memory, in 15-bit colour.
constexpr s32 sway_strip_width = 64, sway_strip_height = 256, sway_width = 320;
constexpr u32 fifteen_bit_page = 0x100, rows_256_page = 0x10;
constexpr u8 sway_strip_colour_byte = 128;

// ---- the pictures ----

/// A picture is three strips of 128 by 256 in 8-bit colour; their pages set semi-transparency mode 1.
constexpr u32 picture_strip_extent = 0x01000080;  // width 128, height 256
constexpr s32 picture_strip_width = 128, picture_strips = 3, passes = 2;
constexpr s32 picture_0_column = 576, picture_1_column = 704;
constexpr u32 eight_bit_page = 0xA0;
/// With picture 1 strip 0 is 64 wide at x = 0 with texture u 64, and strip k of the others at x = 128k - 64.
constexpr s32 strip_0_width = 64;
/// The step of a strip's texture page offset: 64k for strip k.
constexpr s32 page_offset_step = 64;

/// The CLUTs of the two passes, for either picture.
constexpr u16 picture_0_cluts[2] = {0x3F68, 0x3F28}, picture_1_cluts[2] = {0x3FE8, 0x3FA8};

constexpr s32 picture_slot = 4, slot_2047 = 2047;

/// The 12-byte packet that resident_80083DB0 fills, which is no mode packet.
constexpr u32 filled_packet_size = 12;

constexpr Routine draw_sway_layer_routine{0x8010CA30};

/// Links a packet by hand, exchanging only the 24 address bits: the packet keeps the length that the resident
/// routines gave it and the slot whatever it holds above its address. The buffer pointer moves on between the two.
void link_keeping_top_bytes(Address packet, Cell<u32> slot, u32 size) {
    constexpr u32 address_bits = 0x00FFFFFF;
    const Ptr<Packet> linked{packet};
    const u32 slot_word = slot;
    const u32 length = linked->tag() & ~address_bits;
    linked->tag() = length | (slot_word & address_bits);
    prim_buffer_ptr = packet + size;
    const u32 slot_word_again = slot;
    slot = (slot_word_again & ~address_bits) | (packet & address_bits);
}

/// Five sprites that show a 320 x 256 area of video memory, all shifted by an offset on an ellipse.
Answer draw_sway_layer() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<s16> x_offset{24};
    constexpr Ref<Packet> first_packet{s0};
    constexpr Ref<SpritePacket> strip{s0};
    constexpr Ref<ModePacket> mode{s5};
    constexpr Int amplitude{s1}, y_offset{s2}, y_base{s3}, column{s4}, page{s6}, more{v0};

    ROUTINE(0x8010CA30, 23) {
        frame.open();
        sway_angle += angle_step;
        sway_counter += counter_step;
        amplitude = sway_amplitude;
        if (s32(amplitude) >= 0) goto scaled;
        BLOCK(0x8010CA8C, 2);
        amplitude = 0;
        goto offsets;
    scaled:
        BLOCK(0x8010CA94, 3);
        amplitude = s32(u32(amplitude) * 384) >> 8;
    offsets:
        JOIN(0x8010CAA0, 4);
        CALL(resident_cos(sway_angle), 0x8010CAB0, 8);
        x_offset = s32(u32(mul(v0, amplitude)) * 3) >> 18;
        CALL(resident_sin(sway_angle), 0x8010CAD0, 13);
        y_offset = mul(v0, amplitude) >> 18;

        first_packet = prim_buffer_ptr;
        CALL(resident_80083DB0(first_packet, 0), 0x8010CB04, 23);
        link_keeping_top_bytes(word(first_packet), ordering_slot(0), filled_packet_size);
        y_base = buffer_select_byte == 0 ? rows_256_page : 0;  // rows 256 to 511 while it is 0
        column = 0;
        do {
            JOIN(0x8010CB60, 18);
            strip = prim_buffer_ptr;
            strip->blue() = sway_strip_colour_byte;
            strip->green() = sway_strip_colour_byte;
            strip->red() = sway_strip_colour_byte;
            strip->point()->y() = y_offset;
            strip->v() = 0;
            strip->u() = 0;
            strip->palette() = 0;
            strip->point()->x() = x_offset + column;
            strip->width() = sway_strip_width;
            strip->height() = sway_strip_height;
            CALL(resident_80083CC0(strip), 0x8010CBA8, 3);
            CALL(resident_80083C70(strip, 1), 0x8010CBB4, 25);
            page = fifteen_bit_page | (u32(column) & 0x3FF) >> 6 | y_base;
            link_keeping_top_bytes(word(strip), ordering_slot(0), SpritePacket::size);
            mode = word(strip) + SpritePacket::size;
            CALL(resident_80083DE0(mode, 1, 1, page, 0), 0x8010CC18, 3);
            CALL(resident_link_primitive(ot_base_ptr, mode), 0x8010CC24, 5);
            prim_buffer_ptr = word(mode) + ModePacket::size;
            column = u16(column + sway_strip_width);
            more = u16(column) < sway_width;  // and so 0 on return
        } while (more != 0);
        BLOCK(0x8010CC38, 12);
        return frame.ret();
    }
}

/// a0: the picture index, 0 or 1. The picture cross-fade step: draws the sway layer and then the picture; answers 1
/// once the fade counter has run its course.
Answer cross_fade_step() {
    constexpr Frame frame{80, 40, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<s32> done_flag{24}, pass_0_clut{28}, pass_1_clut{32};
    constexpr Ref<SpritePacket> strip{s0};
    constexpr Ref<ModePacket> mode{s5};
    constexpr Ref<Packet> last_packet{s0};
    constexpr Int pass{s1}, index{s2}, picture{s3}, weight{s4}, colour{s4};
    constexpr Int amplitude{v1}, level{v1}, clut{v0}, left{v1}, pass_argument{a1}, page{s6};

    ROUTINE(0x8010CC68, 13) {
        frame.open();
        picture = a0;
        CALL(draw_sway_layer_routine(), 0x8010CC9C, 2);
        if (picture != 0) goto picture_1_pair;
        BLOCK(0x8010CCA4, 3);
        pass_0_clut = picture_0_cluts[0];
        pass_1_clut = picture_0_cluts[1];
        goto ramp;
    picture_1_pair:
        BLOCK(0x8010CCB0, 3);
        pass_0_clut = picture_1_cluts[0];
        pass_1_clut = picture_1_cluts[1];

        // The sway ramp: while sway_falling is 0 the amplitude rises by 6, and at 256 or more sway_falling is set;
        // after that it falls by 4 while it is above 0.
    ramp:
        JOIN(0x8010CCBC, 6);
        if (sway_falling != 0) goto falling;
        BLOCK(0x8010CCD4, 7);
        amplitude = sway_amplitude + rise_step;
        sway_amplitude = amplitude;
        if (s32(amplitude) < rise_limit) goto fade;
        BLOCK(0x8010CCF0, 3);
        sway_falling = 1;
        goto fade;
    falling:
        BLOCK(0x8010CCFC, 4);
        amplitude = sway_amplitude;
        if (s32(amplitude) <= 0) goto fade;
        BLOCK(0x8010CD0C, 1);
        amplitude = amplitude - fall_step;
        JOIN(0x8010CD10, 1);
        sway_amplitude = amplitude;

        // The fade level: 2 x fade_counter - 90, held to 0 to 255.
    fade:
        JOIN(0x8010CD14, 7);
        level = fade_counter * 2 - fade_offset;
        if (s32(level) < fade_limit) goto below_limit;
        BLOCK(0x8010CD30, 3);
        fade_level = fade_max;
        goto count;
    below_limit:
        BLOCK(0x8010CD3C, 2);
        if (s32(level) >= 0) goto store_level;
        BLOCK(0x8010CD44, 1);
        level = 0;
    store_level:
        JOIN(0x8010CD48, 1);
        fade_level = level;
    count:
        JOIN(0x8010CD4C, 10);
        level = fade_counter;
        done_flag = s32(level) >= done_from_count ? 1 : 0;
        fade_counter = level + 1;

        // Twice over, each pass with its own CLUT and weight w: fade_level >> 1 in pass 0, (256 - fade_level) >> 1 in
        // pass 1.
        pass = 0;
        do {
            JOIN(0x8010CD74, 2);
            if (pass != 0) goto pass_1_weight;
            BLOCK(0x8010CD7C, 3);
            weight = fade_level;
            goto weighted;
        pass_1_weight:
            BLOCK(0x8010CD88, 4);
            weight = 256 - fade_level;
        weighted:
            JOIN(0x8010CD98, 7);
            weight = s32(weight) >> 1;
            colour = gpu::grey(weight);
            index = 0;
            do {
                JOIN(0x8010CDB4, 8);
                strip = prim_buffer_ptr;
                strip->colour() = colour;
                strip->extent() = picture_strip_extent;
                strip->point()->y() = 0;
                strip->v() = 0;
                JOIN(0x8010CDD4, 3);
                if (pass != 1) goto pass_0_clut_chosen;
                BLOCK(0x8010CDE0, 3);
                clut = pass_1_clut;
                goto place;
            pass_0_clut_chosen:
                BLOCK(0x8010CDEC, 2);
                clut = pass_0_clut;
            place:
                JOIN(0x8010CDF4, 2);
                strip->palette() = clut;
                left = index * picture_strip_width;
                if (picture != 1) goto zero_u;
                BLOCK(0x8010CDFC, 6);
                left = index * picture_strip_width - strip_0_width;
                if (index != 0) goto zero_u;
                BLOCK(0x8010CE14, 3);
                strip->u() = strip_0_width;
                strip->width() = strip_0_width;
                strip->point()->x() = 0;
                goto call_80083CC0;
            zero_u:
                BLOCK(0x8010CE20, 2);
                strip->u() = 0;
                strip->point()->x() = left;
            call_80083CC0:
                JOIN(0x8010CE28, 2);
                CALL(resident_80083CC0(strip), 0x8010CE30, 2);
                if (pass != 0) goto pass_1_argument;
                BLOCK(0x8010CE38, 3);
                pass_argument = 1;
                goto argued;
            pass_1_argument:
                BLOCK(0x8010CE44, 1);
                pass_argument = 0;
            argued:
                JOIN(0x8010CE48, 2);
                CALL(resident_80083C70(strip, pass_argument), 0x8010CE50, 6);
                CALL(resident_link_primitive(ot_base_ptr + 4 * picture_slot, strip), 0x8010CE68, 2);
                prim_buffer_ptr = word(strip) + SpritePacket::size;
                if (picture != 1) goto picture_0_pages;
                BLOCK(0x8010CE70, 2);
                page = picture_1_column + index * page_offset_step;
                goto paged;
            picture_0_pages:
                BLOCK(0x8010CE78, 1);
                page = picture_0_column + index * page_offset_step;
            paged:
                JOIN(0x8010CE7C, 12);
                page = eight_bit_page | (u32(page) & 0x3FF) >> 6;
                mode = prim_buffer_ptr;
                CALL(resident_80083DE0(mode, 1, 1, page, 0), 0x8010CEAC, 6);
                CALL(resident_link_primitive(ot_base_ptr + 4 * picture_slot, mode), 0x8010CEC4, 3);
                prim_buffer_ptr = word(mode) + ModePacket::size;
                index = index + 1;
            } while (s32(index) < picture_strips);
            BLOCK(0x8010CED0, 4);
            pass = pass + 1;
        } while (s32(pass) < passes);

        BLOCK(0x8010CEE0, 4);
        last_packet = prim_buffer_ptr;
        CALL(resident_80083DB0(last_packet, 1), 0x8010CEF0, 31);
        link_keeping_top_bytes(word(last_packet), ordering_slot(slot_2047), filled_packet_size);
        v0 = done_flag;
        return frame.ret();
    }
}

/// Sets the cross-fade and sway state back to its start values; the sway's angle and counter run on.
Answer reset_fade_and_sway() {
    ROUTINE(0x8010D030, 10) {
        fade_level = 0;
        fade_counter = 0;
        sway_amplitude = start_amplitude;
        sway_falling = 0;
        return ret();
    }
}

/// a0: an ordering-table slot index; a1 to a3 and the fifth argument go unchanged to resident_80083DE0.
Answer link_mode_packet() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Local<u32> fifth_argument{40 + 16};  // the caller's fifth argument
    constexpr Int slot{s0};
    constexpr Ref<ModePacket> mode{s1};

    ROUTINE(0x8010D058, 12) {
        frame.open();
        s2 = prim_buffer_page;
        slot = a0;
        mode = prim_buffer_ptr;
        CALL(resident_80083DE0(mode, a1, a2, a3, fifth_argument), 0x8010D088, 6);
        CALL(resident_link_primitive(ot_base_ptr + 4 * u32(slot), mode), 0x8010D0A0, 8);
        prim_buffer_ptr = word(mode) + ModePacket::size;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::picture_layers

BODY(stage_k, func_8010CA30, stage_k::picture_layers::draw_sway_layer());
BODY(stage_k, func_8010CC68, stage_k::picture_layers::cross_fade_step());
BODY(stage_k, func_8010D030, stage_k::picture_layers::reset_fade_and_sway());
BODY(stage_k, func_8010D058, stage_k::picture_layers::link_mode_packet());
