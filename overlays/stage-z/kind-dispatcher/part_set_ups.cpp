// The set-ups of the nine-kind class that build their parts: each takes its parts from resident_8007AAE8, or releases
// the record when the object stack holds too few.
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

/// An entry of the overlay's part tables.
struct PartEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u16, offset_x, 0)
    FIELD(u16, offset_y, 2)
    FIELD(u16, offset_z, 4)
    FIELD(s16, part_id, 6)
};

/// One of the record's part links.
struct PartLink : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0)
};

constexpr Address part_table = 0x8013F3BC;
constexpr int three_parts = 3, part_halves_38_value = 0x2000, unit_scale = 4096;

constexpr Ref<KindObject> self{s0};
constexpr Int i{s1};
constexpr Cursor<PartLink> link{s2};
constexpr Cursor<PartEntry> entry{s3};

/// The object stack is short: the record is released when object_stack_count is below `needed`.
bool object_stack_short(int needed) { return object_stack_count < needed; }

void release_record() { self->lifecycle_byte() = Life::release; }

void start_three_parts() {
    self->part_count() = three_parts;
    self->part_count_copy() = three_parts;
    self->flags_0D() = 0;
    self->byte_0B() = 0;
}

void start_parts() {
    i = 0;
    link = self->part(0).address;
}

bool next_part() {
    ++link;
    ++entry;
    return ++i < self->part_count();
}

/// A part at the entry's offset, with no angle.
void place_part_at_entry() {
    link->part()->half_06() = -1;
    link->part()->offset_x() = entry->offset_x();
    link->part()->offset_y() = entry->offset_y();
    link->part()->offset_z() = entry->offset_z();
    link->part()->angle_x() = 0;
    link->part()->angle_y() = 0;
    link->part()->angle_z() = 0;
}

void place_half_turned_part() {
    link->part()->half_06() = -1;
    link->part()->offset_x() = 0;
    link->part()->offset_y() = 0;
    link->part()->offset_z() = 0;
    link->part()->angle_x() = half_turn;
    link->part()->angle_y() = 0;
    link->part()->angle_z() = 0;
}

/// The same, its halves +0x38, +0x3A and +0x3C at 0x2000.
void place_part_with_halves_38() {
    place_half_turned_part();
    link->part()->half_38() = part_halves_38_value;
    link->part()->half_3A() = part_halves_38_value;
    link->part()->half_3C() = part_halves_38_value;
}

Call take_part() { return resident_8007AAE8(); }
/// The part's id is read before its link.
Call give_part_id() {
    const s16 part_id = entry->part_id();
    return resident_80051B04(link->part(), argument_12, part_id);
}

/// Three parts from the first entries of the part table, at their offsets.
Answer set_up_three_parts() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};

    ROUTINE(0x8013115C, 11) {
        frame.open();
        self = a0;
        if (object_stack_short(three_parts)) {
            BLOCK(0x80131188, 3);
            release_record();
            goto finish;
        }
        BLOCK(0x80131194, 11);
        start_three_parts();
        self->rotation_x() = 0;
        self->heading() = 0;
        self->rotation_z() = 0;
        if (self->part_count() == 0) goto finish;
        BLOCK(0x801311C0, 3);
        start_parts();
        entry = part_table;
        do {
            JOIN(0x801311CC, 2);
            CALL(take_part(), 0x801311D4, 28);
            link->part() = v0;
            place_part_at_entry();
            CALL(give_part_id(), 0x80131244, 5);
        } while (next_part());
    finish:
        BLOCK(0x80131258, 7);
        return frame.ret();
    }
}

/// Three half-turned parts at a fixed place, its +0x58 at -512, 0 or 512 by a random draw.
Answer set_up_with_random_angle() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int k{v1};
    constexpr int place_x = 14975, place_y = -6416, place_z = 8417;

    ROUTINE(0x80131274, 11) {
        frame.open();
        self = a0;
        if (object_stack_short(three_parts)) {
            BLOCK(0x801312A0, 3);
            release_record();
            goto finish;
        }
        BLOCK(0x801312AC, 8);
        start_three_parts();
        self->rotation_x() = 0;
        self->heading() = 0;
        CALL(resident_rand(), 0x801312CC, 4);
        // A draw of 3 counts as 1: -512, 0 or 512 with chances 1/4, 1/2, 1/4.
        k = v0 & 3;
        if (k == 3) {
            BLOCK(0x801312DC, 1);
            k = 1;
        }
        JOIN(0x801312E0, 11);
        self->rotation_z() = (k - 1) << 9;
        self->x() = place_x;
        self->y() = place_y;
        self->z() = place_z;
        if (self->part_count() == 0) goto finish;
        BLOCK(0x8013130C, 3);
        start_parts();
        entry = part_table;
        do {
            JOIN(0x80131318, 2);
            CALL(take_part(), 0x80131320, 25);
            link->part() = v0;
            place_half_turned_part();
            CALL(give_part_id(), 0x80131384, 5);
        } while (next_part());
    finish:
        BLOCK(0x80131398, 7);
        return frame.ret();
    }
}

/// (record, first entry): the record at its parent's place, its heading by the variant, and three parts with their
/// halves +0x38 to +0x3C at 0x2000.
Answer set_up_parts_from() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Int variant{v1}, heading{v0};

    ROUTINE(0x80131520, 14) {
        frame.open();
        self = a0;
        entry = part_table + PartEntry::size * word(a1);
        if (object_stack_short(three_parts)) {
            BLOCK(0x80131558, 3);
            release_record();
            goto finish;
        }
        BLOCK(0x80131564, 9);
        variant = self->variant_byte();
        start_three_parts();
        self->rotation_x() = 0;
        self->rotation_z() = 0;
        if (variant == 0) {
            BLOCK(0x80131588, 2);
            self->heading() = 0;
        } else {
            BLOCK(0x80131590, 3);
            heading = eighth_turn;
            if (variant != 1) {
                BLOCK(0x8013159C, 1);
                heading = -eighth_turn;
            }
            JOIN(0x801315A0, 1);
            self->heading() = heading;
        }
        JOIN(0x801315A4, 16);
        self->scale_x() = unit_scale;
        self->scale_y() = unit_scale;
        self->scale_z() = unit_scale;
        {
            const Ptr<Actor> parent = self->parent();
            self->x() = u16(parent->x());
            self->y() = u16(parent->y());
            self->z() = u16(parent->z());
        }
        if (self->part_count() == 0) goto finish;
        BLOCK(0x801315E4, 4);
        start_parts();
        do {
            JOIN(0x801315F4, 2);
            CALL(take_part(), 0x801315FC, 36);
            link->part() = v0;
            place_part_with_halves_38();
            CALL(give_part_id(), 0x8013168C, 5);
        } while (next_part());
    finish:
        BLOCK(0x801316A0, 9);
        return frame.ret();
    }
}

/// Where the variant's part list and its length stand.
struct PartLists {
    Address lists, counts;
};

/// As many parts as the variant's list holds, from that list, at a fixed place.
Answer set_up_listed_parts(PartLists tables) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr int place_y = -40, listed_0B = 1;

    ROUTINE(0x80131824, 22) {
        frame.open();
        self = a0;
        self->part_count() = Table<u8>{tables.counts}[2 * self->variant_byte()];
        if (object_stack_short(self->part_count())) {
            BLOCK(0x8013187C, 2);
            release_record();
            goto finish;
        }
        BLOCK(0x80131884, 22);
        self->byte_0B() = listed_0B;
        self->part_count_copy() = self->part_count();
        self->flags_0D() = 0;
        self->x() = 0;
        self->y() = place_y;
        self->z() = set_up_record_z;
        self->rotation_x() = 0;
        self->rotation_z() = 0;
        self->heading() = 0;
        entry = Table<u32>{tables.lists}[self->variant_byte()];
        if (self->part_count() == 0) goto finish;
        BLOCK(0x801318DC, 1);
        start_parts();
        do {
            JOIN(0x801318E0, 2);
            CALL(take_part(), 0x801318E8, 28);
            link->part() = v0;
            place_part_at_entry();
            CALL(give_part_id(), 0x80131958, 5);
        } while (next_part());
    finish:
        BLOCK(0x8013196C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_8013115C, kind_object::set_up_three_parts());
BODY(stage_z, func_80131274, kind_object::set_up_with_random_angle());
BODY(stage_z, func_80131520, kind_object::set_up_parts_from());
BODY(stage_z, func_80131824, kind_object::set_up_listed_parts({0x8013F49C, 0x8013F4AC}));
BODY(stage_i, func_8011133C, stage_z::kind_object::set_up_listed_parts({0x8011CB1C, 0x8011CB30}));
