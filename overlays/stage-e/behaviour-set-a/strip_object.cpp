// Type 5, an object that follows progress_800BF9FA: it takes the midpoint of the two records that the main actor
// points to while that byte is 22, else a fixed position, and draws a row of textured quads from its linked record's
// position toward a far end until the byte reaches 26, when it fires two resident calls and an effect at its position,
// and ends.
#include "game/draw.h"
#include "game/record_midway.h"
#include "game/transform.h"
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {
namespace {

enum State : u8 { setting_up, running };
enum Wait : u8 { waiting_to_leave_23, waiting_for_26 };

constexpr u8 averaging_value = 22, value_23 = 23, value_26 = 26, value_27 = 27;
constexpr u8 drawn_value = 10;          // of key_byte
constexpr u16 running_states = 0x0101;  // main state and state both 1
constexpr s32 end_effect = 517, end_effect_value = -10, resident_80027144_a3 = 8;
constexpr s16 quad_side = 24, lowest_far_end = 18150, linked_y_offset = 32;

/// The linked record: of it, only its word +0x40 and the low halves of its position words are read.
struct LinkedRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
    FIELD(u32, word_40, 0x40)  // handed to resident_80027144 at the end
};

struct StripObject : SetObject {
    FIELD(u16, both_states, 0x04)
    FIELD(Ptr<LinkedRecord>, linked, 0xC0)  // its position places the strip
};

constexpr Routine draw_strip_quads{0x80114E50};

/// Midway between the two records that the main actor points to, axis by axis.
void take_records_midpoint(Ptr<StripObject> self) {
    self->x() = s16(records_midway_x());
    self->y() = s16(records_midway_y());
    self->z() = s16(records_midway_z());
}

void take_fixed_position(Ptr<StripObject> self) {
    self->fine_x() = s32(0x4BF60000);
    self->fine_y() = s32(0xE53E0000);
    self->fine_z() = s32(0x23400000);
}

Answer run_strip_body() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Ref<StripObject> self{s1};
    constexpr Int state{s0}, progress{s2};
    constexpr Ref<Position> position{s0};
    constexpr Var<u8> wait{v1};

    ROUTINE(0x80115088, 11) {
        frame.open();
        self = a0;
        state = self->state();
        progress = area_number.address;
        if (state == setting_up) goto set_up;
        BLOCK(0x801150B4, 3);
        if (state == running) goto run;
        BLOCK(0x801150C0, 2);
        goto closing;

    set_up:
        BLOCK(0x801150C8, 6);
        self->byte_01() = 1;
        if (progress_800BF9FA != averaging_value) goto fixed_position;
        BLOCK(0x801150E0, 30);
        take_records_midpoint(self);
        goto closing;
    fixed_position:
        BLOCK(0x80115158, 12);
        take_fixed_position(self);
        self->sub_state() = waiting_to_leave_23;
        self->state() = self->state() + 1;
        goto closing;

    run:
        BLOCK(0x80115188, 2);
        CALL(resident_8007778C(self), 0x80115190, 4);
        wait = self->sub_state();
        if (wait == waiting_for_26) goto wait_for_26;
        BLOCK(0x801151A0, 3);
        if (wait != waiting_to_leave_23) goto strip;
        BLOCK(0x801151AC, 4);
        if (progress_800BF9FA == value_23) goto strip;
        BLOCK(0x801151BC, 2);
        self->sub_state() = waiting_for_26;
        goto strip;
    wait_for_26:
        BLOCK(0x801151C4, 4);
        if (progress_800BF9FA != value_26) goto strip;
        BLOCK(0x801151D4, 9);
        position = self->position();
        CALL(resident_80027144(self->linked()->word_40(), position, 2048, resident_80027144_a3), 0x801151F8, 6);
        CALL(resident_80027144(self->linked()->word_40(), position, 1024, resident_80027144_a3), 0x80115210, 4);
        CALL(resident_8003116C(end_effect, word(position), end_effect_value), 0x80115220, 5);
        progress_800BF9FA = value_27;
        self->main_state() = Life::finished;
    strip:
        JOIN(0x80115234, 5);
        if (self->main_state() == Life::finished) goto closing;
        CALL(draw_strip_quads(self), 0x80115248);

    closing:
        BLOCK(0x80115248, 4);
        if (self->byte_01() == 0) goto done;
        BLOCK(0x80115258, 2);
        CALL(resident_800517F8(self), 0x80115260);
    done:
        BLOCK(0x80115260, 6);
        return frame.ret();
    }
}

constexpr LocalArray<ShortVector> strip_vertices{0x10};

/// The four vertices of the first quad: (0, -12, 0), (24, -12, 0), (0, 12, 0) and (24, 12, 0).
void place_first_quad() {
    for (int i = 0; i < 4; ++i) {
        strip_vertices[i]->x() = i % 2 ? quad_side : 0;
        strip_vertices[i]->y() = i < 2 ? -quad_side / 2 : quad_side / 2;
        strip_vertices[i]->z() = 0;
    }
}

void write_strip_texture() {
    strip_quad_packet->command() = gpu::flat_quad | gpu::textured | gpu::raw_texture;
    strip_quad_packet->vertex(1)->page() = 15;
    strip_quad_packet->vertex(0)->palette() = 0x3E3F;
    strip_quad_packet->vertex(0)->uv() = 0xD000;
    strip_quad_packet->vertex(1)->uv() = 0xD018;
    strip_quad_packet->vertex(2)->uv() = 0xD800;
    strip_quad_packet->vertex(3)->uv() = 0xD818;
}

/// Draws one quad for each 24 units of x between the object and the far end, from its linked record's position.
Answer draw_strip_quads_body() {
    constexpr Frame frame{72, 48, s0, s1, s2, s3, ra};
    constexpr Ref<StripObject> self{s2};
    constexpr Int n{s2}, quad_index{s1}, side{s0};
    constexpr Int scratch{s3};

    ROUTINE(0x80114E50, 10) {
        frame.open();
        self = a0;
        scratch = scratch_1F800000.address;
        if (key_byte != drawn_value) goto done;
        BLOCK(0x80114E78, 5);
        if (self->both_states() != running_states) goto done;
        BLOCK(0x80114E8C, 19);
        input_vector->x() = self->linked()->x();
        input_vector->y() = u16(self->linked()->y()) - linked_y_offset;
        input_vector->z() = self->linked()->z();
        CALL(resident_80084470(scratch_1F8000F8, input_vector, scratch_1F800000->translation()), 0x80114ED8, 16);
        scratch_1F800000->translation()->x() += scratch_1F8000F8->translation()->x();
        scratch_1F800000->translation()->y() += scratch_1F8000F8->translation()->y();
        scratch_1F800000->translation()->z() += scratch_1F8000F8->translation()->z();
        CALL(resident_80084660(scratch_1F8000F8), 0x80114F18, 2);
        CALL(resident_80084690(scratch_1F800000), 0x80114F20, 16);
        write_strip_texture();
        if (self->sub_state() != 0) goto lowest_end;
        BLOCK(0x80114F60, 4);
        if (ref_position->x() < lowest_far_end + 1) goto lowest_end;
        BLOCK(0x80114F70, 4);
        v0 = u16(self->x());
        v0 = v0 - u16(ref_position->x());
        goto divide;
    lowest_end:
        BLOCK(0x80114F80, 5);
        v0 = u16(self->x()) - lowest_far_end;
    divide:
        JOIN(0x80114F94, 32);
        n = divide_by<24>(s16(v0));
        place_first_quad();
        if (s32(n) <= 0) goto done;
        quad_index = 0;
        side = quad_side;
    next_quad:
        BLOCK(0x80115014, 4);
        CALL(resident_8003B320(scratch, sp + 0x10, 0), 0x80115024, 18);
        for (int i = 0; i < 4; ++i) strip_vertices[i]->x() = u16(strip_vertices[i]->x()) - side;
        quad_index = quad_index + 1;
        if (s16(quad_index) < s32(n)) goto next_quad;
    done:
        BLOCK(0x8011506C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80114E50, stage_e::set_a::draw_strip_quads_body());
BODY(stage_e, func_80115088, stage_e::set_a::run_strip_body());
