// A number that shows for a fixed time at a point of the stage: the point goes out and comes back along y, follows in
// x and z the frame shift that another stage routine leaves in the scratchpad, and the characters are drawn centred on
// the projected point, a glyph a character. The spawner starts one for a value that is a multiple of 10.
#include "game/game.h"
#include "game/glyphs.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/transform.h"

namespace stage_i::number_popup {
namespace {

struct NumberPopup : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, popup_phase, 0x05)  // 0 until the popup's own set-up has run, then 1
    FIELD(s16, popup_char_count, 0x0E)
    FIELD(u16, glyph_x, 0x2E)  // where the glyph's position call left it
    FIELD(u16, glyph_y, 0x32)
    FIELD(u16, popup_lifetime, 0x40)
    FIELD(s16, popup_drift_divisor, 0x42)
    TABLE(u8, popup_text, 0x44)  // room for 16 characters
    NESTED(ShortVector, popup_position, 0x54)
    FIELD(s16, popup_vertical_speed, 0x5A)
    FIELD(u16, popup_glyph_attribute, 0x5C)
    FIELD(u8, popup_frame_count, 0x5E)
    FIELD(u8, popup_centre_offset, 0x5F)
    TABLE(u16, half_60, 0x60)  // 16 of them, not read here
    FIELD(u16, half_82, 0x82)  // not read here
};

enum Lifecycle : u8 { set_up, running, inert, release };
enum Phase : u8 { set_up_pending, set_up_done };

/// A 16.16 point, of which only the whole halves are read.
struct FinePoint : Record {
    FIELD(u16, whole_x, 2)
    FIELD(u16, whole_y, 6)
    FIELD(u16, whole_z, 10)
};

struct TextByte : Record {
    static constexpr u32 size = 1;
    FIELD(u8, code, 0)
};

constexpr u16 lifetime_frames = 32;
constexpr s16 starting_speed = -48, speed_gain = 3;
constexpr u16 half_82_value = 8;
constexpr int cleared_half_count = 16;
constexpr u16 glyph_attribute_value = 0x7C7E;
constexpr s32 popup_alloc_a0 = 0, popup_alloc_a2 = 3, popup_alloc_a3 = 42;

constexpr Routine popup_frame{0x80112FF8}, popup_behaviour{0x80113338};

constexpr Ref<NumberPopup> self{s1};

/// a0: the popup. Its set-up on the first running call, then one frame: motion, lifetime, projection and glyphs.
Answer popup_frame_body() {
    constexpr Frame frame{80, 48, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr LocalRecord<GlyphText> glyph_text{16};
    constexpr LocalRecord<GlyphAttributes> glyph_params{24};
    constexpr LocalRecord<GlyphRect> glyph_rect{32};
    constexpr LocalRecord<ProjectedPoint> projected_xy{40};
    constexpr Int index{s0}, base_y{s3}, base_x{s4}, resource{s5}, glyph_entries{s6};
    constexpr Cursor<TextByte> character{s2};
    constexpr Int phase{v1}, half_index{v1}, lifetime{v0}, entry{v0};
    constexpr Var<u16> speed{a2};  // as read before this frame's gain; the projection finds it in a2

    ROUTINE(0x80112FF8, 14) {
        frame.open();
        self = a0;
        phase = self->popup_phase();
        if (phase == set_up_pending) goto set_up;
        BLOCK(0x80113030, 2);
        if (phase == set_up_done) goto frame_step;
        BLOCK(0x80113038, 2);
        goto finish;

    set_up:
        BLOCK(0x80113040, 3);
        self->popup_phase() = set_up_done;
        half_index = 0;
        do {
            JOIN(0x8011304C, 6);
            self->half_60(half_index) = 0;
            half_index = half_index + 1;
        } while (s32(half_index) < cleared_half_count);
        BLOCK(0x80113064, 14);
        self->popup_vertical_speed() = starting_speed;
        self->half_82() = half_82_value;
        self->popup_drift_divisor() = 0;
        self->popup_frame_count() = 0;
        v0 = self->popup_char_count();
        v1 = u8(s32(v0) / 2);
        if ((v0 & 1) == 0) goto even_count;
        BLOCK(0x8011309C, 3);
        v0 = v1 * 8;
        goto store_centre;

    even_count:
        BLOCK(0x801130A8, 2);
        v0 = v1 * 8 - 4;
    store_centre:
        BLOCK(0x801130B0, 1);
        self->popup_centre_offset() = v0;

    frame_step:
        BLOCK(0x801130B4, 7);
        v0 = u8(self->popup_frame_count() + 1);
        self->popup_frame_count() = v0;
        if ((v0 & 1) != 0) goto count_down;
        BLOCK(0x801130D0, 3);
        self->popup_drift_divisor() = self->popup_drift_divisor() + 1;
    count_down:
        BLOCK(0x801130DC, 7);
        lifetime = u16(self->popup_lifetime() - 1);
        self->popup_lifetime() = lifetime;
        if (lifetime != 0) goto lifetime_left;
        BLOCK(0x801130F8, 2);
        self->lifecycle() = release;
        goto finish;

    lifetime_left:
        BLOCK(0x80113100, 13);
        CALL(resident_80084660(view_matrix), 0x80113134, 2);
        CALL(resident_80084690(view_matrix), 0x8011313C, 4);
        speed = self->popup_vertical_speed();
        if (s16(speed) <= 0) goto whole_shift;
        BLOCK(0x8011314C, 34);
        {
            const s32 divisor = self->popup_drift_divisor();
            const s32 shift_x = s16(frame_shift_x);
            const s32 step_x = divide(shift_x, divisor);
            self->popup_position()->x() = self->popup_position()->x() + step_x;
        }
        {
            const s32 divisor = self->popup_drift_divisor();
            const s32 shift_z = s16(frame_shift_z);
            const s32 step_z = divide(shift_z, divisor);
            self->popup_position()->z() = self->popup_position()->z() + step_z;
        }
        goto move_y;

    whole_shift:
        BLOCK(0x801131D4, 8);
        {
            const s32 shift_x = s16(frame_shift_x);
            self->popup_position()->x() = self->popup_position()->x() + shift_x;
            const s32 shift_z = s16(frame_shift_z);
            self->popup_position()->z() = self->popup_position()->z() + shift_z;
        }

    move_y:
        BLOCK(0x801131F4, 11);
        self->popup_position()->y() = self->popup_position()->y() + s16(speed);
        self->popup_vertical_speed() = s16(speed) + speed_gain;
        CALL(resident_8003F7A0(self->popup_position(), projected_xy, speed), 0x80113220, 19);
        glyph_params->byte_0() = 0;
        glyph_params->projection_low_byte() = v0;
        glyph_params->glyph_attribute() = self->popup_glyph_attribute();
        glyph_rect->half_4() = 0;
        glyph_rect->half_6() = 0;
        {
            const u16 x = projected_xy->x();
            base_x = u32(u16(x - self->popup_centre_offset())) << 16;
        }
        base_y = u32(projected_xy->y()) << 16;
        glyph_entries = glyph_table.address;
        resource = resource_ptr_table_0;
        if (self->popup_char_count() <= 0) goto finish;
        BLOCK(0x8011326C, 2);
        index = 0;
        character = self->popup_text().address;

    next_glyph:
        JOIN(0x80113274, 4);
        a0 = self;
        a1 = s32(base_x) >> 16;
        a2 = s32(base_y) >> 16;
        if (index != 0) goto later_glyph;
        BLOCK(0x80113284, 2);
        CALL(resident_80071C48(a0, a1, a2, 0), 0x8011328C, 2);
        goto glyph_placed;

    later_glyph:
        BLOCK(0x80113294, 3);
        CALL(resident_80071CF4(a0, a1, a2, index), 0x801132A0);
    glyph_placed:
        BLOCK(0x801132A0, 11);
        glyph_rect->x() = self->glyph_x();
        glyph_rect->y() = self->glyph_y();
        glyph_text->character() = character->code();
        glyph_text->end() = 0;
        CALL(resident_8009A1F0(glyph_text), 0x801132CC, 9);
        entry = s16(entry + glyph_number_offset);
        CALL(resident_8007E1B8(glyph_rect, glyph_entries.table<u32>()[entry], resource, glyph_params), 0x801132F0, 8);
        ++index;
        ++character;
        if (s32(index) < self->popup_char_count()) goto next_glyph;

    finish:
        BLOCK(0x80113310, 10);
        return frame.ret();
    }
}

/// a0: the popup. Switches on its lifecycle; the resident program runs it through the record's behaviour address.
Answer popup_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int lifecycle{s0};

    ROUTINE(0x80113338, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        if (lifecycle == running) goto running;
        BLOCK(0x8011335C, 2);
        if (lifecycle >= 2) goto at_least_two;
        BLOCK(0x80113364, 2);
        if (lifecycle != set_up) goto finish;
        BLOCK(0x8011336C, 5);
        self->lifecycle() = running;
        self->popup_lifetime() = lifetime_frames;
        goto finish;

    at_least_two:
        BLOCK(0x80113380, 3);
        if (lifecycle == release) goto release;
        BLOCK(0x8011338C, 2);
        goto finish;

    running:
        BLOCK(0x80113394, 3);
        CALL(popup_frame(self), 0x801133A0, 2);
        self->byte_01() = lifecycle;  // the 1 read at entry, also when the frame has just set the lifecycle to 3
        goto finish;

    release:
        BLOCK(0x801133A8, 2);
        CALL(resident_8007A624(self), 0x801133B0);
    finish:
        BLOCK(0x801133B0, 5);
        return frame.ret();
    }
}

/// a0: a 16.16 point, a1: a value. For a multiple of 10, a popup at the point that shows the value.
Answer spawn_popup() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<NumberPopup> popup{s0};
    constexpr Int value{s1};
    constexpr Ref<FinePoint> point{s2};

    ROUTINE(0x801133C4, 17) {
        frame.open();
        point = a0;
        value = a1;
        if (value != divide_by<10>(value) * 10) goto finish;
        BLOCK(0x80113408, 6);
        CALL(resident_actor_alloc(popup_alloc_a0, 0, popup_alloc_a2, popup_alloc_a3), 0x80113420, 3);
        popup = v0;
        if (popup == 0) goto finish;
        BLOCK(0x8011342C, 7);
        popup->behaviour() = popup_behaviour;
        popup->popup_glyph_attribute() = glyph_attribute_value;
        CALL(resident_80079634(value, popup->popup_text().address), 0x80113448, 10);
        popup->popup_char_count() = v0;
        popup->popup_position()->x() = point->whole_x();
        popup->popup_position()->y() = point->whole_y();
        popup->popup_position()->z() = point->whole_z();
    finish:
        BLOCK(0x80113470, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::number_popup

BODY(stage_i, func_80112FF8, stage_i::number_popup::popup_frame_body());
BODY(stage_i, func_80113338, stage_i::number_popup::popup_behaviour_body());
BODY(stage_i, func_801133C4, stage_i::number_popup::spawn_popup());
