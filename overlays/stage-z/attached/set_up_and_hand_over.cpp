// An attached object's form by its kind: the set-up that attaches its resources, copies its parent's position and
// orients it, and the hand-over that makes it an object of another class.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/attached/attached.h"

namespace stage_z::attached {
namespace {

constexpr int first_kind = 4, kind_count = 23;

constexpr Ref<Attached> self{s0};

// ---- placing it on the parent ----

/// The parent's +0x2A and place, through three registers of the caller's choice.
void copy_parent_place(Ptr<Actor> parent, Int x, Int y, Int z) {
    self->byte_2A() = parent->byte_2A();
    x = parent->fine_x();
    y = parent->fine_y();
    z = parent->fine_z();
    self->fine_x() = x;
    self->fine_y() = y;
    self->fine_z() = z;
}

/// The orientation of an object whose kind byte has bit 0x80: the heading at 0x1F8001A0, with +0x58 and +0x54 cleared.
void take_scratch_heading() {
    self->angle_58() = 0;
    self->half_54() = 0;
    self->heading() = u16(scratch_1F8001A0);
}

void clear_orientation() {
    self->angle_5A() = 0;
    self->angle_58() = 0;
    self->heading() = 0;
    self->half_54() = 0;
}

/// The resident steps after the copy, whose first call the caller's block makes, then the orientation:
/// RUN(first, first + 0x30, ...).
Answer finish_placement() {
    SECTION(0) {
        CALL(resident_8004766C(self), 0x00, 2);
        CALL(resident_80049760(self), 0x08, 5);
        if (self->kind_byte() & flag_0x80) {
            BLOCK(0x1C, 5);
            take_scratch_heading();
        } else {
            BLOCK(0x30, 4);
            clear_orientation();
        }
        return done();
    }
}

/// (record, parent): the placement step of the set-up, as a routine of its own.
Answer place_on_parent() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801347C0, 15) {
        frame.open();
        self = a0;
        copy_parent_place(Ptr<Actor>{word(a1)}, v1, a2, a3);
        RUN(0x801347FC, 0x8013482C, finish_placement());
        BLOCK(0x8013483C, 4);
        return frame.ret();
    }
}

// ---- the set-up ----

/// A set-up descriptor: words 0 and 2, which resident_800519E0 is handed as a1 and a3, and words 1 and 3, indices into
/// resource_ptr_table: the word of word 1 goes with them as a2, the word of word 3 the record keeps at +0x3C.
struct SetUpDescriptor : Record {
    FIELD(u32, word_0, 0)
    FIELD(u32, word_1, 4)
    FIELD(u32, word_2, 8)
    FIELD(u32, word_3, 12)
};

constexpr Ref<SetUpDescriptor> descriptor{s1};
constexpr Ref<Actor> parent{s2};
constexpr Int kind{s4};

/// The descriptor's words are read in the order of the arguments that they become.
Call set_up_from_descriptor() {
    const u32 word_0 = descriptor->word_0();
    const u32 table_word_1 = resource_ptr_table[descriptor->word_1()];
    const u32 word_2 = descriptor->word_2();
    return resident_800519E0(self, word_0, table_word_1, word_2);
}

void copy_parent_place() { copy_parent_place(parent, t0, t1, t2); }

void take_resource(Cell<u32> resource) { self->resource() = resource; }

void write_0D_0B_5A() {
    self->byte_0D() = 0;
    self->byte_0B() = 16;
    self->angle_5A() = 0;
}

/// The set-up from the descriptor at 0x8013F4E8, the placement, and resident_80077C40 with 0x80142108 and 0.
Answer first_descriptor_variant() {
    constexpr Int r{v0};

    SECTION(0x8013406C) {
        BLOCK(0x8013406C, 12);
        descriptor = 0x8013F4E8;
        s3 = resource_ptr_table.address;
        CALL(set_up_from_descriptor(), 0x8013409C, 2);
        if (r) {
            BLOCK(0x801340A4, 2);
            self->lifecycle() = Lifecycle::resident_step;
        } else {
            BLOCK(0x801340AC, 18);
            self->resource() = resource_ptr_table[descriptor->word_3()];
            copy_parent_place();
            RUN(0x801340F4, 0x80134124, finish_placement());
        }
        BLOCK(0x80134134, 5);
        return leave_to_callee(resident_80077C40(self, table_80142108, 0), 0x80134148);
    }
}

/// The same from the descriptor at 0x8013F4F8; +0x70, resident_80077C40's a2 and the mirror flag follow the kind.
Answer second_descriptor_variant() {
    constexpr Int r{v0};
    constexpr int first_kind_70_at_2 = 10;

    SECTION(0x80134150) {
        BLOCK(0x80134150, 12);
        descriptor = 0x8013F4F8;
        s3 = resource_ptr_table.address;
        CALL(set_up_from_descriptor(), 0x80134180, 2);
        if (r) {
            BLOCK(0x80134188, 2);
            self->lifecycle() = Lifecycle::resident_step;
        } else {
            BLOCK(0x80134190, 18);
            self->resource() = resource_ptr_table[descriptor->word_3()];
            copy_parent_place();
            RUN(0x801341D8, 0x80134208, finish_placement());
        }
        BLOCK(0x80134218, 3);
        if (u32(kind) < first_kind_70_at_2) {
            BLOCK(0x80134224, 5);
            self->value_70() = 0;
            a2 = 2;
        } else {
            BLOCK(0x80134238, 5);
            self->value_70() = 2;
            a2 = 0;
        }
        JOIN(0x8013424C, 2);
        CALL(resident_80077C40(self, table_80141E14, a2), 0x80134254, 3);
        if (kind & 1) {
            BLOCK(0x80134260, 6);
            self->mirror_flag() = 1;
            self->heading() = (self->heading() + 0x800) & angle_mask;
        }
        return done();
    }
}

Answer set_up() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Table<u32> variants{0x8010A054};
    constexpr Int r{v0};

    ROUTINE(0x80134000, 19) {
        frame.open();
        self = a0;
        parent = a1;
        self->offset_z() = 0;
        self->offset_y() = 0;
        self->offset_x() = 0;
        kind = self->kind_byte() & kind_bits;
        self->mirror_flag() = 0;
        if (u32(kind - first_kind) >= kind_count) goto finish;
        BLOCK(0x8013404C, 8);
        JUMP(variants[kind - first_kind])
        WHEN(moved(0x8013406C)) {
            RUN(0x8013406C, 0x80134134, first_descriptor_variant());
            BLOCK(0x80134148, 2);
        }
        WHEN(moved(0x80134150)) RUN(0x80134150, 0x80134260, second_descriptor_variant());
        CASE(0x80134278, 5) {
            self->offset_y() = 80;
            CALL(resident_80040410(self, kind - 12), 0x8013428C, 2);
            if (!r) {
                BLOCK(0x80134294, 2);
                self->lifecycle() = Lifecycle::resident_step;
                goto finish;
            }
            goto shared_placement;
        }
        CASE(0x801342EC, 8) {
            take_resource(resource_ptr_table_0);
            CALL(resident_80077B38(self, resident_80017334.address, 0), 0x8013430C, 15);
            write_0D_0B_5A();
            copy_parent_place();
            RUN(0x80134348, 0x80134378, finish_placement());
            BLOCK(0x80134388, 17);
            self->byte_0B() = 17;
            self->halves_7A(2) = 0x1300;
            self->halves_7A(1) = 0x1300;
            self->halves_7A(0) = 0x1300;
            self->byte_0D() |= 1;
            self->half_5C() = at<u16>(resident_800A29CC + 8 * (kind - 16) + 2);
            goto finish;
        }
        CASE(0x801343CC, 6) {
            take_resource(resource_ptr_table_0);
            a2 = 189;
            a1 = resident_80017334.address;
            goto call_80077B38;
        }
        CASE(0x80134400, 7) {
            take_resource(resource_800ECF80);
            a1 = table_80140E40;
            a2 = 7;
            goto call_80077B38;
        }
        CASE(0x8013441C, 7) {
            take_resource(resource_800ECF80);
            a1 = table_80140E40;
            a2 = 2;
        call_80077B38:
            BLOCK(0x801343E4, 2);
            CALL(resident_80077B38(self, word(a1), word(a2)), 0x801343EC, 5);
            write_0D_0B_5A();
        shared_placement:
            BLOCK(0x8013429C, 11);
            copy_parent_place();
            CALL(resident_8004766C(self), 0x801342C8, 2);
            CALL(resident_80049760(self), 0x801342D0, 5);
            if (self->kind_byte() & flag_0x80) goto heading_from_scratch;
            BLOCK(0x801342E4, 2);
            self->angle_5A() = 0;
            goto clear_halves;
        }
        CASE(0x80134438, 8) {
            take_resource(resource_800ECF80);
            CALL(resident_80077B38(self, table_80140E40, 6), 0x80134458, 15);
            write_0D_0B_5A();
            copy_parent_place();
            CALL(resident_8004766C(self), 0x80134494, 2);
            CALL(resident_80049760(self), 0x8013449C, 5);
            if (self->kind_byte() & flag_0x80) {
            heading_from_scratch:
                BLOCK(0x801344B0, 5);
                take_scratch_heading();
                goto finish;
            }
            JOIN(0x801344C4, 1);
            self->angle_5A() = 0;
        clear_halves:
            JOIN(0x801344C8, 3);
            self->angle_58() = 0;
            self->heading() = 0;
            self->half_54() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x801344D4, 8);
        return frame.ret();
    }
}

// ---- the hand-over ----

Answer hand_over() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Attached> record{a2};
    constexpr Table<u32> targets{0x8010A0B4};
    constexpr Int kind_now{v0};
    // The class codes of the classes that the record is handed to.
    constexpr u8 class_46 = 46, class_3 = 3;

    ROUTINE(0x801344F4, 8) {
        frame.open();
        record = a0;
        kind_now = record->kind_byte() & kind_bits;
        record->kind_byte() = kind_now;
        if (kind_now == 0) goto finish;
        BLOCK(0x80134514, 25);
        {
            const Ptr<Actor> parent{word(record->parent())};
            record->state_word() = 0;
            record->x() = moved_half(parent->x(), record->offset_x());
            record->y() = moved_half(parent->y(), record->offset_y());
            record->z() = moved_half(parent->z(), record->offset_z());
            record->angle_58() = 0;
            record->byte_2A() = parent->byte_2A();
        }
        // A kind past the table goes to the case that writes 3 to the lifecycle byte, through its marker.
        if (u32(kind_now - first_kind) >= kind_count) goto at_0x80134654;
        BLOCK(0x80134578, 7);
        JUMP(targets[kind_now - first_kind])
        CASE(0x80134594, 14) {
            record->class_code() = class_46;
            record->byte_0C() = 2;
            record->behaviour() = follower_behaviour;
            record->kind_byte() = kind_now - first_kind;
            record->byte_28() |= 0x80;
        }
        CASE(0x801345CC, 2) CALL(takeover_start(record), 0x801345D4, 2);
        CASE(0x801345DC, 6) {
            record->kind_byte() = kind_now - 12;
            CALL(set_up_from_ten_byte_entry(record, record->variant_byte()), 0x801345F4, 2);
        }
        CASE(0x801345FC, 3) CALL(set_up_from_entry(record, record->variant_byte()), 0x80134608, 2);
        CASE(0x80134610, 4) {
            record->class_code() = class_3;
            record->kind_byte() = 1;
            goto class_3_tail;
        }
        CASE(0x80134620, 4) {
            record->class_code() = class_3;
            record->kind_byte() = 2;
            goto class_3_tail;
        }
        CASE(0x80134630, 2) {
            record->class_code() = class_3;
            record->kind_byte() = 3;
        class_3_tail:
            BLOCK(0x80134638, 7);
            record->byte_0C() = 5;
            record->behaviour() = four_variant_behaviour;
        }
        CASE(0x80134654, 2) {
            record->lifecycle() = Lifecycle::resident_step;
        }
        END_JUMP
    finish:
        JOIN(0x8013465C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::attached

BODY(stage_z, func_801347C0, attached::place_on_parent());
BODY(stage_z, func_80134000, attached::set_up());
BODY(stage_z, func_801344F4, attached::hand_over());
