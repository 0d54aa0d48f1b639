// The dot field: white dots scattered through a box whose place follows the view. The scatter comes from the record's
// seed, which is never stepped in the record, so the same record gives the same dots on every run; they move only
// with the record's offset and with the view.
#include "game/effects.h"
#include "game/services.h"

namespace stage_m::dot_field {
namespace {

struct DotField : Record {
    NESTED(ShortVector, offset, 0x2C)  // added to every coordinate, so the box wraps it by its side
    FIELD(u32, seed, 0x50)
};

constexpr s32 box_side = 2048, dot_slot = 256, large_dot_depth = 0x600;
/// The loop counts down from this to -1, so one dot more than the count is projected.
constexpr s32 loop_counter_start = 0x200;
constexpr u32 large_dot = 0x00020002, small_dot = 0x00010001;
/// The generator's multiplier, in overlay data; every step loads it afresh.
constexpr Cell<s32> dot_seed_multiplier{0x8011C030};

constexpr LocalRecord<ShortVector> corner{16};
constexpr Int seed{s2}, offset_x{s6}, offset_y{s5}, offset_z{s4}, loop_counter{a2};
constexpr Cursor<TilePacket> packet{s3, a1, 4};

void step_seed() { seed = mul(seed, dot_seed_multiplier) + 1; }

s32 coordinate(s32 offset) { return ((seed >> 16) + offset) & (box_side - 1); }

/// The box's corner: the view's position less half a side, plus half the view matrix's third row.
void place_box(Ptr<DotField> self) {
    const Ptr<MatrixRow> third_row = view_matrix->row(2);
    const s32 direction_x = third_row->x() >> 1, direction_y = third_row->y() >> 1, direction_z = third_row->z() >> 1;
    const s16 x = corner->x() = u16(view_position->x()) - box_side / 2 + direction_x;
    const s16 y = corner->y() = u16(view_position->y()) - box_side / 2 + direction_y;
    const s16 z = corner->z() = u16(view_position->z()) - box_side / 2 + direction_z;
    const s32 record_x = self->offset()->x();
    offset_x = record_x - x;
    offset_y = self->offset()->y() - y;
    offset_z = self->offset()->z() - z;
    a1 = z, a2 = record_x;  // what resident_80084660 finds beside its matrix
}

/// The view's translation on top of the turned corner; the last two terms stay in a1 and a2 for resident_80084690.
void add_view_translation() {
    const s32 x = view_matrix->translation()->x();
    scratch_1F800000->translation()->x() += x;
    a1 = view_matrix->translation()->y();
    scratch_1F800000->translation()->y() += s32(a1);
    a2 = view_matrix->translation()->z();
    scratch_1F800000->translation()->z() += s32(a2);
}

/// From the generator's present number and the two after it.
void stage_dot() {
    const s32 x = coordinate(offset_x);
    step_seed();
    const s32 y = coordinate(offset_y);
    step_seed();
    effects::set_point(point_vector, x, y, coordinate(offset_z));
}

/// a0: the field.
Answer draw_dot_field() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<DotField> self{a0};

    ROUTINE(0x801110BC, 56) {
        frame.open();
        packet = prim_buffer_ptr;
        seed = self->seed();
        place_box(self);
        CALL(resident_80084660(view_matrix), 0x8011119C, 5);
        CALL(resident_80084220(corner, scratch_1F800000->translation()), 0x801111B0, 15);
        add_view_translation();
        CALL(resident_80084690(scratch_1F800000), 0x801111EC, 33);
        stage_dot();
        step_seed();  // so the fourth number goes unused
        loop_counter = loop_counter_start;
        s7 = s0 = point_depth_word.address;
        packet = s3;  // a1 = the packet pointer + 4 again after the calls
        do {
            JOIN(0x80111270, 35);
            load_point(point_vector);
            step_seed();
            gte::run(gte::RTPS);
            stage_dot();  // the next pass projects it
            if (projection_failed(point_depth_word)) goto next_dot;
            BLOCK(0x801112FC, 7);
            store_point(packet->point());
            gte::store(gte::SZ3, point_depth_word);
            if (u16(packet->point()->x()) >= screen_width) goto next_dot;
            BLOCK(0x80111318, 5);
            if (point_depth_word < large_dot_depth) {
                BLOCK(0x8011132C, 2);
                v0 = large_dot;
            } else {
                BLOCK(0x80111334, 2);
                v0 = small_dot;
            }
            JOIN(0x8011133C, 14);
            packet->extent() = u32(v0);
            packet->colour() = gpu::command(gpu::tile, gpu::grey(255));
            emit(packet, ordering_slot(dot_slot));
        next_dot:
            JOIN(0x80111374, 3);
        } while (s32(--loop_counter) >= 0);
        BLOCK(0x80111380, 13);
        prim_buffer_ptr = packet;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::dot_field

BODY(stage_m, func_801110BC, dot_field::draw_dot_field());
