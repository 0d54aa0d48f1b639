// A chain record against a list object's sloped part: the part's angle and the object's +0x80, a length, make a slope
// vector from the part's origin along z and y. A record whose box reaches it may be lifted onto it, and the object's
// speed half takes a signed push speed.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr Table<u8> direction_table{
    0x80146F04};            // by the low three bits of ChainRecord::direction_code, 256 units per turn
constexpr u8 bit_3 = 0x08;  // in ChainRecord::direction_code: the direction is 64
constexpr int bit_3_direction = 64;
constexpr int x_window = 600;
constexpr int window_add_64 = 64, window_add_128 = 128;
constexpr int slow_push = 0xA00, fast_push = 0xE00;
constexpr int lift_allowed = 16;  // in ChainRecord::lift_enable: the record may be lifted onto the slope
constexpr int lift_a3 = 0x200;

/// The part's class: 0 and 2 are the level classes, 1 and 3 the steep ones.
enum SlopeClass { class_0 = 0, class_1 = 1, class_2 = 2, class_3 = 3 };
constexpr int steep_bit = 1;  // set in the steep classes

/// The acting record's windows: z in the steep classes, y in the level ones and in the lift.
struct WindowedRecord : ChainRecord {
    FIELD(s16, z_window_offset, 0x80)
    FIELD(s16, z_window_size, 0x82)
    FIELD(s16, y_window_offset, 0x84)
    FIELD(s16, y_window_size, 0x86)
};

/// The list object: its +0x80, signed, is the part's length r; read unsigned, it is the offset of the y and z windows.
struct SlopedObject : ListObject {
    FIELD(s16, part_length, 0x80)
    FIELD(s16, window_offset, 0x80)  // the same, read unsigned as the offset of the y and z windows
};

/// The low half as signed, negated when it is negative.
s32 size_of(s32 v) { return s16(v) < 0 ? -v : v; }

/// Whether v, as a 16-bit value, is no more than the window's size plus 128.
bool within(s32 v, s32 size) { return !(size + window_add_128 < s32(u16(v))); }

/// Whether the record lies within the object's window at this distance; the offset is read before the window's size.
bool in_object_window(Ptr<SlopedObject> object, s32 distance) {
    const u16 offset = object->window_offset();
    const s32 size = object->window_size();
    return !(size < s32(u16(offset + distance)));
}

/// Whether an edge of the part, read first, lies below the record's y.
bool below_record(Ptr<WindowedRecord> record, s32 edge) { return edge < record->y(); }

Answer contact_sloped_part() {
    constexpr Frame frame{56, 16, s1, s2, ra, s7, s6, s5, s4, s3, s0};
    constexpr Ref<WindowedRecord> record{s1};
    constexpr Ref<SlopedObject> object{s5};
    constexpr Ref<Part> part{s2};
    constexpr Int dz{s6}, dy{s3}, along_z{s0}, along_z_too{s4}, along_y{t2}, part_class{t1}, lifted{s7}, size_z{v1},
        size_y{a0}, height{v1}, p{v1}, edge{v1}, sign{v0}, direction{a1}, bearing{t0}, turn{v0}, speed{t3}, product{t4},
        answer{v0};
    constexpr Var<u16> record_z{a3};  // read with the slope's edge, before it, for the z window

    ROUTINE(0x8010FB88, 21) {
        frame.open();
        record = a0, object = a1, part = a2;
        if (u16(u16(record->x()) - u16(part->x()) + x_window) > x_window) goto finish;
        BLOCK(0x8010FBDC, 11);
        dz = u16(record->z()) - u16(part->z());
        if (!in_object_window(object, dz)) goto finish;
        BLOCK(0x8010FC08, 10);
        dy = u16(record->y()) - u16(part->y());
        if (!in_object_window(object, dy)) goto finish;
        BLOCK(0x8010FC30, 3);
        CALL(resident_cos(part->angle_0C()), 0x8010FC3C, 7);
        along_z = along_z_too = fixed_mul(answer, object->part_length());
        CALL(resident_sin(part->angle_0C()), 0x8010FC58, 13);
        along_y = s32(0 - u32(mul(answer, object->part_length()))) >> 12;
        lifted = 0;
        size_z = along_z;
        if (s16(along_z) < 0) {
            BLOCK(0x8010FC8C, 1);
            size_z = -along_z;
        }
        JOIN(0x8010FC90, 3);
        part_class = class_3;
        if (s16(size_z) == 0) {
            BLOCK(0x8010FC9C, 1);
            goto by_class;
        }
        BLOCK(0x8010FCA0, 6);
        size_y = along_y;
        if (s16(along_y) < 0) {
            BLOCK(0x8010FCB8, 1);
            size_y = -along_y;
        }
        JOIN(0x8010FCBC, 2);
        if (s16(size_y) == 0) {
            BLOCK(0x8010FCC4, 2);
            part_class = class_2;
            goto by_class;
        }
        BLOCK(0x8010FCCC, 2);
        if (s16(size_z) < s16(size_y)) {
            BLOCK(0x8010FCD4, 1);
            part_class = class_1;
            goto by_class;
        }
        BLOCK(0x8010FCD8, 1);
        part_class = class_0;
    by_class:
        JOIN(0x8010FCDC, 3);
        if (part_class == class_1) goto class_1_case;
        BLOCK(0x8010FCE8, 2);
        if (part_class >= class_2) goto classes_2_and_3;
        BLOCK(0x8010FCF0, 2);
        if (part_class == class_0) goto class_0_case;
        BLOCK(0x8010FCF8, 2);
        goto push;
    classes_2_and_3:
        BLOCK(0x8010FD00, 2);
        if (part_class == class_2) goto class_2_case;
        BLOCK(0x8010FD08, 2);
        if (part_class == class_3) goto class_3_case;
        BLOCK(0x8010FD10, 2);
        goto push;

    class_0_case:
        BLOCK(0x8010FD18, 3);
        if (s16(dz) < 0) {
            BLOCK(0x8010FD24, 1);
        }
        JOIN(0x8010FD28, 5);
        if (s16(size_of(along_z)) < s16(size_of(dz))) goto finish;
        BLOCK(0x8010FD3C, 8);
        product = mul(s16(dz), s16(along_y));
        height = divide(product, s16(along_z));
        PASS(0x8010FD5C, 1, s16(along_z) == 0);
        JOIN(0x8010FD60, 3);
        PASS(0x8010FD6C, 2, s16(along_z) == -1);
        PASS(0x8010FD74, 1, s16(along_z) == -1 && u32(product) == 0x80000000);
        JOIN(0x8010FD78, 15);
        {
            // the difference first, then the window's size that it is held against
            const u16 y = record->y(), base = part->y(), offset = record->y_window_offset();
            const s32 v = y - (base - height) + window_add_64 + offset;
            const s32 size = record->y_window_size();
            if (!within(v, size)) goto finish;
        }
        BLOCK(0x8010FDB4, 4);
        if (record->lift_enable() != lift_allowed) goto push;
        BLOCK(0x8010FDC4, 9);
        if (!below_record(record, s16(u16(part->y())) - s16(height))) goto push;
        BLOCK(0x8010FDE8, 4);
        edge = u16(part->y()) - height;
        goto lift;

    class_1_case:
        BLOCK(0x8010FDF8, 4);
        if (s16(dy) < 0) {
            BLOCK(0x8010FE08, 1);
        }
        JOIN(0x8010FE0C, 5);
        if (s16(size_of(along_y)) < s16(size_of(dy))) goto finish;
        BLOCK(0x8010FE20, 8);
        product = mul(s16(dy), s16(along_z));
        p = divide(product, s16(along_y));
        PASS(0x8010FE40, 1, s16(along_y) == 0);
        JOIN(0x8010FE44, 3);
        PASS(0x8010FE50, 2, s16(along_y) == -1);
        PASS(0x8010FE58, 1, s16(along_y) == -1 && u32(product) == 0x80000000);
        JOIN(0x8010FE5C, 9);
        record_z = record->z();
        edge = u16(part->z()) - p;
        goto z_window;

    class_2_case:
        BLOCK(0x8010FE80, 13);
        {
            const u16 y = record->y(), base = part->y(), offset = record->y_window_offset();
            const s32 v = y - base + window_add_64 + offset;
            const s32 size = record->y_window_size();
            if (!within(v, size)) goto finish;
        }
        BLOCK(0x8010FEB4, 4);
        if (record->lift_enable() != lift_allowed) goto push;
        BLOCK(0x8010FEC4, 4);
        if (!below_record(record, s16(u16(part->y())))) goto push;
        BLOCK(0x8010FED4, 2);
        edge = u16(part->y());
    lift:  // the level classes share the store, the steep ones the z window below
        JOIN(0x8010FEDC, 3);
        {
            const u16 size = record->y_window_size(), offset = record->y_window_offset();
            record->y() = edge + window_add_64 + (size - offset);
        }
        lifted = 1;
        goto push;

    class_3_case:
        BLOCK(0x8010FEE8, 7);
        record_z = record->z();
        edge = u16(part->z());
    z_window:
        JOIN(0x8010FF04, 6);
        {
            const u16 offset = record->z_window_offset();
            const s32 v = record_z - edge + window_add_64 + offset;
            const s32 size = record->z_window_size();
            if (!within(v, size)) goto finish;
        }

    push:
        BLOCK(0x8010FF1C, 7);
        direction = (u16(part->angle_0C()) >> 4) & 0xFF;
        if (!(part_class & steep_bit)) {
            sign = dz;
            goto turn_test;
        }
        BLOCK(0x8010FF38, 3);
        if (s16(along_y) <= 0) goto w_not_positive;
        BLOCK(0x8010FF44, 2);
        if (s16(dy) > 0) goto turn_half;
        BLOCK(0x8010FF4C, 2);
        goto set_speed;
    w_not_positive:  // dy takes the place of dz in the level classes' test
        BLOCK(0x8010FF54, 1);
        sign = dy;
    turn_test:
        JOIN(0x8010FF58, 2);
        if (s16(sign) >= 0) goto set_speed;
    turn_half:
        BLOCK(0x8010FF60, 1);
        direction = (direction + 128) & 0xFF;
    set_speed:
        JOIN(0x8010FF64, 5);
        if (record->direction_code() & bit_3) {
            BLOCK(0x8010FF78, 5);
            bearing = bit_3_direction;
            goto heading_set;
        }
        BLOCK(0x8010FF8C, 7);
        bearing = direction_table[record->direction_code() & 7];
        JOIN(0x8010FFA8, 1);
    heading_set:
        JOIN(0x8010FFAC, 3);
        speed = slow_push;
        if (record->byte_5E()) {
            BLOCK(0x8010FFB8, 2);
            speed = fast_push;
        }
        JOIN(0x8010FFC0, 1);
        turn = (bearing - direction) & 0xFF;
        JOIN(0x8010FFC4, 2);
        if (turn < 128) {
            BLOCK(0x8010FFDC, 3);
            object->speed() = speed;
        } else {
            BLOCK(0x8010FFCC, 4);
            object->speed() = -speed;
        }
        JOIN(0x8010FFE8, 2);
        CALL(resident_8001E860(record, object, part, lifted ? lift_a3 : 0), 0x8010FFF0, 2);
        end_walk();
    finish:
        JOIN(0x8010FFF8, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_8010FB88, stage_d_passes::contact_sloped_part());
