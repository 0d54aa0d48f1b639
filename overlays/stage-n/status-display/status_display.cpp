// The screen-fixed status display: a three-digit readout with its label at the bottom
// right, a row of five indicator icons at the bottom left, an optional message, two clocks along the top and the
// eight-segment gauge. All but the gauge are sprites of one table, linked into one slot of the ordering table; each
// group is followed by the draw-mode packet that governs it.
#include "game/draw.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/packets.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "overlays/stage-n/status-display/gauge.h"

namespace stage_n::status_display {
namespace {

/// A sprite's texture x and y, its width and height, and its clut. The packet words are built from the fields as they
/// load.
struct HudSpriteDesc : Record {
    static constexpr u32 size = 10;
    FIELD(s16, u, 0)
    FIELD(s16, v, 2)
    FIELD(s16, width, 4)
    FIELD(s16, height, 6)
    FIELD(u16, clut, 8)
};

constexpr Array<HudSpriteDesc> hud_sprite_table{0x8011195C};
constexpr Table<u8> hud_digit_divisors{0x80111B40};  // most significant digit first
/// Picks the icons' frame, four passes to a frame. It starts from its value in the overlay's image, and once past the
/// last frame keeps looping over the last four.
constexpr Cell<s32> hud_icon_counter{0x80111B44};

constexpr s32 display_slot = 3;
constexpr u32 opaque = gpu::command(gpu::sprite, gpu::neutral_colour),
              translucent = gpu::command(gpu::sprite | gpu::translucent, gpu::neutral_colour);
constexpr s32 readout_mode = 0x0E, icon_mode = 0x6E, message_mode = 0x2E, clock_mode = 0x1F;

// The readout: R's readout value times 11/512. Below a value of 1920 it is lowered by 2 and raised by the
// random number's bits from bit 14 up, but not below 0.
constexpr s32 readout_scale = 11, readout_shift = 9, readout_round = (1 << readout_shift) - 1;
constexpr s32 random_below_value = 1920, random_shift = 14, random_bias = 2;
constexpr s32 readout_digits = 3, readout_x = 240, readout_label_x = 288, bottom_row_y = 200, glyph_step = 16;
constexpr s32 readout_digit_0 = 7, readout_label = 17;

constexpr s32 icon_count = 5, icon_x = 16;
constexpr s32 icon_counter_end = 0x58, icon_counter_loop = 0x48;  // the last four frames repeat

constexpr s32 message_y = 56, left_message_x = 32, screen_width = 320;
constexpr s32 centred_messages = 3;

constexpr s32 clock_y = 32, clock_glyph_step = 8, clock_digit_0 = 30, separator_1 = 28, separator_2 = 29;
constexpr s32 clock_a_x = 16, clock_b_x = 208;
constexpr s32 clock_a_label[4] = {22, 23, 24, 25}, clock_b_label[4] = {26, 25, 27, 22};
constexpr u32 reciprocal_of_1800 = 0x91A2B3C5, reciprocal_of_30 = 0x88888889, reciprocal_of_10 = 0x66666667;

// The gauge: q = 17 × t / L, t the main actor's tick count and L the full-scale tick count at 0x800BF9F6.
/// What resident_80027A4C is handed in the scratchpad: the words at 0x1F800080, 0x1F800084 and 0x1F800088 and the
/// halves at 0x1F80008C and 0x1F80008E.
constexpr s32 gauge_scale = 17, gauge_word_80 = 3, gauge_words_84_88 = 0x10000, gauge_half_8C = 28, gauge_half_8E = 192;
/// The gauge parameters' cells in the scratchpad, by their addresses.
constexpr Cell<s32> gauge_parameter_80{scratch_1F800080.address},
    gauge_parameter_84 = drawing_word_84, gauge_parameter_88 = drawing_word_88, gauge_parameter_90 = drawing_word_90;
constexpr Cell<u16> gauge_parameter_8C{scratch_1F80008C.address}, gauge_parameter_8E{scratch_1F80008C.address + 2};
constexpr u8 gauge_suppressed = 0xFF;

// ---- packets ----

/// Writes the words of a sprite of table entry `entry` at s0, without its tag.
void write_sprite(s32 x, s32 y, s32 entry, u32 command) {
    constexpr Ref<SpritePacket> packet{s0};
    const Ptr<HudSpriteDesc> sprite = hud_sprite_table[entry];
    packet->colour() = command;
    packet->point()->xy() = u32(y) << 16 | u32(x);
    const s32 u = sprite->u();
    const s32 v = sprite->v();
    const u32 clut = sprite->clut();
    packet->texture() = clut << 16 | u32(v) << 8 | u32(u);
    const s32 width = sprite->width();
    const s32 height = sprite->height();
    packet->extent() = u32(height) << 16 | u32(width);
}

/// Links the packet at s0 into the display's slot and steps past it.
template <class P>
void link_at_s0() {
    emit_as<P>(s0, ordering_slot(display_slot));
}

void emit_sprite(s32 x, s32 y, s32 entry, u32 command) {
    write_sprite(x, y, entry, command);
    link_at_s0<SpritePacket>();
}

/// The draw mode that governs the sprites linked before it; the packet is linked once this returns.
Call fill_mode(s32 mode) { return resident_80083DE0(s0, 0, 0, mode, 0); }

// ---- clocks ----

s32 narrow(s32 value) { return s16(value); }
s32 sign(s32 value) { return value >> 31; }
s32 over_ten(s32 value) { return narrow((mul_high(value, s32(reciprocal_of_10)) >> 2) - sign(value)); }

struct ClockDigits {
    s32 minutes, seconds_tens, seconds_ones, hundredths_tens, hundredths_ones;
};

/// Minutes (their last digit only), seconds and hundredths of a tick count, every step narrowed as the game does.
ClockDigits clock_digits(s32 ticks) {
    const s32 time = narrow(ticks);
    const s32 all_minutes = narrow(finish_division(time, mul_high(time, s32(reciprocal_of_1800)), 10));
    const s32 minutes = narrow(all_minutes - over_ten(all_minutes) * 10);
    const s32 all_seconds = narrow(finish_division(time, mul_high(time, s32(reciprocal_of_30)), 4));
    const s32 minutes_of_seconds =
        narrow(finish_division(all_seconds, mul_high(all_seconds, s32(reciprocal_of_30)), 5));
    const s32 seconds = narrow(all_seconds - minutes_of_seconds * 60);
    const s32 seconds_tens = over_ten(seconds);
    const s32 ticks_in_second = narrow(time - all_seconds * 30);
    const s32 hundred_times = narrow(ticks_in_second * 100);
    const s32 hundredths = narrow(finish_division(hundred_times, mul_high(hundred_times, s32(reciprocal_of_30)), 4));
    const s32 hundredths_tens = over_ten(hundredths);
    return {minutes, narrow(seconds_tens - over_ten(seconds_tens) * 10), narrow(seconds - seconds_tens * 10),
            narrow(hundredths_tens - over_ten(hundredths_tens) * 10), narrow(hundredths - hundredths_tens * 10)};
}

/// A clock's four label glyphs, then m:ss:hh.
void draw_clock(s32 ticks, s32 x, const s32 (&label)[4]) {
    const ClockDigits digits = clock_digits(ticks);
    for (int i = 0; i < 4; ++i) emit_sprite(x + clock_glyph_step * i, clock_y, label[i], opaque);
    emit_sprite(x + 40, clock_y, clock_digit_0 + digits.minutes, opaque);
    emit_sprite(x + 48, clock_y, separator_1, opaque);
    emit_sprite(x + 56, clock_y, clock_digit_0 + digits.seconds_tens, opaque);
    emit_sprite(x + 64, clock_y, clock_digit_0 + digits.seconds_ones, opaque);
    emit_sprite(x + 72, clock_y, separator_2, opaque);
    emit_sprite(x + 80, clock_y, clock_digit_0 + digits.hundredths_tens, opaque);
    emit_sprite(x + 88, clock_y, clock_digit_0 + digits.hundredths_ones, opaque);
}

// ---- the drawer ----

Answer draw_status_display() {
    constexpr Frame frame{0x48, 0x20, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<u16> clock_b_ticks{0x18};
    constexpr Int next_packet{s0}, value{s1}, scaled{s2}, index{s3}, flags{s4}, icon_frame{s5}, command{s6};
    constexpr Int k{s7}, blink{fp};
    constexpr Ref<PathActor> record_r{v0};  // the record R at 0x1F800208
    constexpr Int readout{v1}, dividend{v0}, divisor{v1}, selector{v0}, message{v1}, segment_lit{a1};

    ROUTINE(0x80109EEC, 20) {
        frame.open();
        next_packet = prim_buffer_ptr;
        record_r = path_actor_ptr;
        if (record_r->main_state() != Life::state_1) {
            value = 0;
            goto readout_digits_start;
        }
        BLOCK(0x80109F3C, 8);
        readout = record_r->readout_value();
        scaled = s32(readout) * readout_scale;
        if (s32(scaled) < 0) {
            BLOCK(0x80109F5C, 2);
            scaled = scaled + readout_round;
        }
        JOIN(0x80109F64, 3);
        scaled = s32(scaled) >> readout_shift;
        if (s32(readout) >= random_below_value) {
            value = scaled;
            goto readout_value_done;
        }
        BLOCK(0x80109F70, 2);
        CALL(resident_rand(), 0x80109F78, 5);
        value = scaled - random_bias + (s32(v0) >> random_shift);
        if (s32(value) >= 0) goto readout_value_done;
        BLOCK(0x80109F8C, 1);
        value = 0;
    readout_value_done:
        JOIN(0x80109F90, 1);
    readout_digits_start:
        JOIN(0x80109F94, 6);
        index = 0;

        // Each digit is the quotient by its divisor; the remainder goes on to the next.
    next_readout_digit:
        JOIN(0x80109FAC, 6);
        divisor = hud_digit_divisors[index];
        dividend = narrow(value);
        RUN(0x80109FC4, 0x80109FDC, checked_divide(dividend, divisor));
        JOIN(0x80109FE0, 39);
        emit_sprite(readout_x + glyph_step * s32(index), bottom_row_y, readout_digit_0 + quotient(), opaque);
        RUN(0x8010A07C, 0x8010A094, checked_divide(dividend, divisor));
        JOIN(0x8010A098, 6);
        value = high_word();
        index = index + 1;
        if (s32(index) < readout_digits) goto next_readout_digit;

        BLOCK(0x8010A0B0, 33);
        emit_sprite(readout_label_x, bottom_row_y, readout_label, opaque);
        CALL(fill_mode(readout_mode), 0x8010A134, 13);
        link_at_s0<DrawModePacket>();

        // The icon flags at 0x800BF9F8, joined by the main actor's +0x2B while the scratchpad byte 0x1F800135 is
        // nonzero; all five icons show the same frame.
        flags = touched_marker_bits;
        if (scratch_1F800135 == 0) goto icons;
        BLOCK(0x8010A168, 4);
        flags = flags | main_actor->touched_markers();
    icons:
        JOIN(0x8010A178, 7);
        index = 0;
        icon_frame = hud_icon_counter >> 2;
    next_icon:
        JOIN(0x8010A194, 4);
        command = translucent;
        if (((u32(flags) >> (index & 31)) & 1) == 0) goto draw_icon;
        BLOCK(0x8010A1A4, 1);
        command = opaque;
    draw_icon:
        JOIN(0x8010A1A8, 37);
        emit_sprite(icon_x + glyph_step * s32(index), bottom_row_y, icon_frame, command);
        index = index + 1;
        if (s32(index) < icon_count) goto next_icon;

        BLOCK(0x8010A23C, 8);
        v0 = hud_icon_counter + 1;
        hud_icon_counter = v0;
        if (s32(v0) < icon_counter_end) goto icons_counted;
        BLOCK(0x8010A25C, 2);
        hud_icon_counter = icon_counter_loop;
    icons_counted:
        JOIN(0x8010A264, 5);
        CALL(fill_mode(icon_mode), 0x8010A278, 14);
        link_at_s0<DrawModePacket>();

        // The message selector: the low three bits of the word at 0x1F80020C.
        selector = path_phase_word & path_phase_mask;
        if (selector == 0) goto message_done;
        BLOCK(0x8010A2B0, 4);
        message = selector - 1;
        if (s32(message) >= centred_messages) goto left_message;
        BLOCK(0x8010A2C0, 24);
        {
            const s32 width = hud_sprite_table[message]->width();
            write_sprite(s16((screen_width - width) / 2), message_y, message, translucent);
        }
        goto link_message;
    left_message:
        BLOCK(0x8010A320, 29);
        write_sprite(left_message_x, message_y, message, translucent);
    link_message:
        JOIN(0x8010A394, 10);
        link_at_s0<SpritePacket>();
    message_done:
        JOIN(0x8010A3BC, 8);
        prim_buffer_ptr = next_packet;
        CALL(fill_mode(message_mode), 0x8010A3DC, 445);
        link_at_s0<DrawModePacket>();
        prim_buffer_ptr = next_packet;

        // Clock A shows the main actor's tick count, clock B the one at 0x800BF9B8 when it is nonzero.
        {
            const s32 tick_count = s16(u16(main_actor->tick_count()));
            clock_b_ticks = best_run_time;
            draw_clock(tick_count, clock_a_x, clock_a_label);
        }
        if (s16(clock_b_ticks) == 0) goto clocks_done;
        BLOCK(0x8010AAD0, 424);
        draw_clock(s16(clock_b_ticks), clock_b_x, clock_b_label);
    clocks_done:
        JOIN(0x8010B170, 7);
        prim_buffer_ptr = next_packet;
        CALL(fill_mode(clock_mode), 0x8010B18C, 15);
        link_at_s0<DrawModePacket>();
        prim_buffer_ptr = next_packet;
        if (rule_selector_800BF909 == gauge_suppressed) goto finish;

        // The gauge: k = 8 - (q >> 1), and blink = 1 when q is even; with blink set, the segment after the k lit ones
        // follows bit 0 of 0x1F80017C.
        BLOCK(0x8010B1C8, 8);
        dividend = s32(main_actor->tick_count()) * gauge_scale;
        divisor = threshold_time;
        RUN(0x8010B1E8, 0x8010B200, checked_divide(dividend, divisor));
        JOIN(0x8010B204, 7);
        k = segment_count - (quotient() >> 1);
        blink = (quotient() & 1) ^ 1;
        if (s32(k) < 0) {
            BLOCK(0x8010B220, 2);
            k = 0;
            goto no_blink;
        }
        BLOCK(0x8010B228, 3);
        if (s32(k) <= segment_count) goto gauge_parameters;
        BLOCK(0x8010B234, 1);
        k = segment_count;
    no_blink:
        JOIN(0x8010B238, 2);
        blink = 0;
    gauge_parameters:
        JOIN(0x8010B240, 18);
        gauge_parameter_80 = gauge_word_80;
        gauge_parameter_84 = gauge_words_84_88;
        gauge_parameter_88 = gauge_words_84_88;
        gauge_parameter_8C = gauge_half_8C;
        gauge_parameter_8E = gauge_half_8E;
        gauge_parameter_90 = 0;
        index = segment_count - 1;

        // From index 7 down: k segments lit, then the one that follows the scratchpad bit, then unlit ones.
    next_segment:
        JOIN(0x8010B288, 2);
        if (s32(k) <= 0) goto not_lit;
        BLOCK(0x8010B290, 2);
        k = k - 1;
        goto switch_lit;
    not_lit:
        BLOCK(0x8010B298, 2);
        segment_lit = 0;
        if (k != 0) goto switch_other;
        BLOCK(0x8010B2A0, 2);
        segment_lit = 0;
        if (blink == 0) goto boundary_done;
        BLOCK(0x8010B2A8, 5);
        segment_lit = scratch_1F80017C & 1;
    boundary_done:
        JOIN(0x8010B2BC, 2);
        k = -1;
        goto switch_other;
    switch_lit:
        BLOCK(0x8010B2C4, 2);
        CALL(switch_gauge_segment(index, 1), 0x8010B2CC, 2);
        index = index - 1;
        goto segment_done;
    switch_other:
        BLOCK(0x8010B2D4, 2);
        CALL(switch_gauge_segment(index, segment_lit), 0x8010B2DC, 1);
        index = index - 1;
    segment_done:
        JOIN(0x8010B2E0, 2);
        if (s32(index) >= 0) goto next_segment;

        BLOCK(0x8010B2E8, 4);
        CALL(resident_80027A4C(hud_segment_entries, hud_segment_count), 0x8010B2F8);
    finish:
        BLOCK(0x8010B2F8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::status_display

BODY(stage_n, func_80109EEC, stage_n::status_display::draw_status_display());
