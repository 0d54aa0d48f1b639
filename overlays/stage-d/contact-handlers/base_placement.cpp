// Keeps a record on the base record of its parent: its z offset along the base is held within a limit from the base's
// two angles, and its height comes from the base, or in mode 3 from an end record of the parent.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

/// A record placed on its parent's base record (part record 1) between the two end records (part records 2 and 3).
struct PlacedRecord : Actor {
    FIELD(u8, placement_mode, 0x5E)  // bit 0 enables the clamp; 3 takes the end record's height
    FIELD(u8, end_side, 0x5F)        // the end side that turns mode 1 into mode 3
    FIELD(u8, byte_BF, 0xBF)         // bit 0: its height is never written
};

/// PlacedRecord::placement_mode.
enum PlacementMode { mode_1 = 1, mode_3 = 3 };
constexpr u8 clamps = 0x01, keeps_height = 0x01;
enum Side { negative_end = 0, positive_end = 1, no_end = 2 };  // the side at which the clamp stopped it
constexpr int negative_end_part = 2, positive_end_part = 3;
constexpr int added_100 = 100;

Answer place_on_base() {
    constexpr Frame frame{56, 16, s3, s5, ra, s7, s6, s4, s2, s1, s0};
    constexpr Ref<PlacedRecord> placed{s3};
    constexpr Ref<Actor> parent{s6};
    constexpr Ref<Part> base{s2}, end_record{v0};
    constexpr Int offset{s4}, short_offset{s0}, scale{s1}, x_term{s1}, end_index{s5}, side{s7}, mode{v1}, limit{v0},
        height{a1}, y_term{a1}, answer{v0};

    ROUTINE(0x80110EE4, 22) {
        frame.open();
        placed = a0, end_index = positive_end_part;
        parent = placed->parent(), base = parent->part(1);
        offset = u16(placed->z()) - u16(base->z());
        mode = placed->placement_mode(), side = no_end;
        short_offset = s16(offset);
        if (!(mode & clamps)) goto place;
        BLOCK(0x80110F3C, 2);
        if (mode == mode_3) {
            BLOCK(0x80110F44, 3);
            CALL(resident_cos(base->angle_0A()), 0x80110F50, 8);
            scale = (u32(answer) * 425) >> 11;  // 25 times and 400 times the cosine, added
        } else {
            BLOCK(0x80110F70, 3);
            CALL(resident_cos(base->angle_0A()), 0x80110F7C, 5);
            scale = (u32(answer) * 145) >> 10;  // (8 + 1) * 16 + 1 times the cosine
        }
        JOIN(0x80110F90, 4);
        if (short_offset < 0) {
            BLOCK(0x80110FA0, 2);
            scale = -scale, end_index = negative_end_part;
        }
        JOIN(0x80110FA8, 3);
        CALL(resident_cos(base->angle_08()), 0x80110FB4, 6);
        limit = fixed_mul(answer, s16(scale));
        if (short_offset < 0) {
            BLOCK(0x80110FE0, 4);
            if (!(short_offset < s16(limit))) goto place;
            BLOCK(0x80110FF0, 5);
            side = negative_end;
            goto clamp;
        }
        BLOCK(0x80110FCC, 5);
        if (!(s16(limit) < short_offset)) goto place;
        BLOCK(0x80111004, 3);
        side = positive_end;
    clamp:
        JOIN(0x80111010, 2);
        offset = limit, short_offset = s16(limit);
        placed->z() = u16(base->z()) + limit;
    place:
        JOIN(0x80111018, 3);
        CALL(resident_sin(base->angle_0A()), 0x80111024, 6);
        x_term = fixed_mul(answer, short_offset);
        CALL(resident_sin(base->angle_08()), 0x8011103C, 9);
        y_term = fixed_mul(answer, short_offset);
        placed->x() = u16(base->x()) + x_term;
        if (placed->placement_mode() == mode_3) {
            BLOCK(0x80111060, 11);
            end_record = parent->part(end_index);
            height = u16(end_record->y());  // then the difference of its extents
            height = height - u16(placed->second_vertical_extent());
            height = height + u16(placed->first_vertical_extent()) - u16(parent->first_vertical_extent());
        } else {
            BLOCK(0x8011108C, 7);
            height = u16(base->y()) - y_term;
            height = height - u16(placed->second_vertical_extent());
            height = height + u16(placed->first_vertical_extent()) - added_100;
        }
        JOIN(0x801110A8, 6);
        if (placed->y() < s16(height)) goto unmoved;
        BLOCK(0x801110C0, 5);
        if (placed->byte_BF() & keeps_height) goto unmoved;
        BLOCK(0x801110D4, 4);
        placed->y() = height;
        if (placed->placement_mode() == mode_1) {
            BLOCK(0x801110E4, 4);
            if (placed->end_side() == side) placed->placement_mode() = mode_3;
        }
        JOIN(0x801110F4, 1);
        answer = 1;
        goto finish;
    unmoved:
        BLOCK(0x801110F8, 1);
        answer = 0;
    finish:
        JOIN(0x801110FC, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_80110EE4, stage_d_passes::place_on_base());
