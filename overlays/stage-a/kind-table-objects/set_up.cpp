// A kind-table object's set-up: its set-up id, zone and placement entry from tables, then what its own kind needs.
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

namespace kind_table_objects {
namespace {

struct PlacementEntry : Record {
    static constexpr u32 size = 12;
    FIELD(s16, x, 0)  // 0 = none
    FIELD(s16, dy, 2)
    FIELD(s16, z, 4)  // 0 = none
    FIELD(u8, byte_06, 6)
    FIELD(s16, extent_a, 8)
    FIELD(s16, extent_b, 10)
};

constexpr int kind_2 = 2, second_variant_code = 102, second_variant_mark = 99;
constexpr int second_variant_id = 25, second_variant_zone = 9, burst_done = 3;
constexpr int second_variant_x = 0x2C77, second_variant_dy = -192, second_variant_z = 0x166D;
constexpr int selected_sub_state = 2;  // the sub-state of a selected kind
constexpr int state_2 = 2;             // the state that case 8011F52C gives a selected kind
constexpr int value_31 = 31, heading_295 = 295;
/// The phase byte's values as the set-up cases write them; the run cases give them their roles.
constexpr int phase_0 = 0, phase_1 = 1;

constexpr Table<u8> set_up_ids{0x80145328}, zones{0x80145338};
constexpr Array<PlacementEntry> placement_entries{0x80145348};
constexpr Table<u32> set_up_cases{0x80109C8C};

Ptr<PlacementEntry> placement_entry_of(Ptr<KindTableObject> object) { return placement_entries[object->kind_byte()]; }

void remember_home(Ptr<KindTableObject> object) {
    object->home_x() = object->x();
    object->home_z() = object->z();
}

/// The head that the set-up cases with a kind selection test share.
void case_head(Ptr<KindTableObject> object) {
    object->byte_46() = 1;
    object->claim_call() = false;
    object->part_count() = 0;
}

/// The selection flag, read into v0 from the progress base that waits in v1.
bool selection_on() {
    v1 = progress_flags;
    v0 = kind_selection_flag;
    return v0 != 0;
}

/// Whether the object's kind is the selected one; the selected kind stays in v1 and the object's in v0.
bool kind_selected_kept(Ptr<KindTableObject> object) {
    v1 = selected_kind;
    v0 = object->kind_byte();
    return u32(v1) == u32(v0);
}

/// The same, with 2 readied in v0 again in the test's delay slot.
bool kind_selected_readying_2(Ptr<KindTableObject> object) {
    const bool selected = kind_selected_kept(object);
    v0 = 2;
    return selected;
}

/// Whether object_stack_count is 1 or less; the main state 3 is readied in v0 in the test's delay slot, so that the
/// calls of the other way find it too.
bool stack_count_short_readying_state_3() {
    v0 = object_stack_count;
    const bool few = v0 < needed_stack_count;
    v0 = Life::state_3;
    return few;
}

/// For an object that is set up while its kind is selected.
Call set_up_selected_kind(Ptr<KindTableObject> object, int state) {
    object->main_state() = Life::running;
    object->state() = state;
    object->sub_state() = selected_sub_state;
    return resident_80072EFC(object);
}

/// Kind 102 is the second variant of kind 2: it becomes kind 2 with variant half 99.
Answer rewrite_kind_102(Ref<KindTableObject> self) {
    constexpr Int kind{v1};

    SECTION(0x8011F1C0) {
        BLOCK(0x8011F1C0, 4);
        kind = self->kind_byte();
        v0 = second_variant_code;  // the tests' constants stay in v0
        if (kind == kind_2) {
            BLOCK(0x8011F1D0, 2);
            self->variant_half() = false;
        } else IF (AT(0x8011F1D8, 2, (v0 = second_variant_mark, kind == second_variant_code))) {
            BLOCK(0x8011F1E0, 2);
            self->kind_byte() = kind_2;
            self->variant_half() = second_variant_mark;
        }
        return done();
    }
}

Answer take_placement_entry(Ref<KindTableObject> self) {
    constexpr Int coordinate{a0};

    SECTION(0x8011F278) {
        if ((coordinate = placement_entry_of(self)->x())) {
            BLOCK(0x8011F278, 5);
            self->offset_x() = coordinate - self->x();
        } else {
            BLOCK(0x8011F28C, 1);
            self->offset_x() = 0;
        }
        JOIN(0x8011F290, 11);
        if ((coordinate = placement_entry_of(self)->z())) {
            BLOCK(0x8011F2BC, 5);
            self->offset_z() = coordinate - self->z();
        } else {
            BLOCK(0x8011F2D0, 1);
            self->offset_z() = 0;
        }
        JOIN(0x8011F2D4, 45);
        self->offset_y() = placement_entry_of(self)->dy();
        self->sequence_parameter() = placement_entry_of(self)->byte_06();
        self->half_extent_a() = (self->extent_a() = placement_entry_of(self)->extent_a()) / 2;
        self->activity() = ActorFlag::bit_0x01;
        self->half_extent_b() = (self->extent_b() = placement_entry_of(self)->extent_b()) / 2;
        return done();
    }
}

Answer set_up_kind_2(Ref<KindTableObject> self) {
    constexpr Int variant{v1};
    constexpr Ref<Part> first_part{a0};

    SECTION(0x8011F3FC) {
        variant = self->variant_half();
        self->byte_46() = 1;
        v0 = second_variant_mark;
        self->own_half() = false;
        if (variant == second_variant_mark) {
            BLOCK(0x8011F3FC, 17);
            self->offset_y() = second_variant_dy;
            self->zone() = second_variant_zone;
            first_part = self->part(0);
            self->sequence_parameter() = 0;
            self->offset_x() = second_variant_x - self->x();
            self->offset_z() = second_variant_z - self->z();
            a1 = set_up_argument, a2 = second_variant_id;
            CALL(resident_80051B04(), 0x8011F440, 2);
        } else IF (AT(0x8011F448, 6, (v0 = progress_800BFA3A, v0 >= shake_start_value))) {
            BLOCK(0x8011F460, 7);
            self->part(0)->word_40() = 0;
            self->claim_call() = false;
            self->state() = burst_done;
        }
        return done();
    }
}

/// RUN(first, first + 0x0C, ...).
Answer set_part_0_under_flag_873(Ref<KindTableObject> self, int id) {
    SECTION(0) {
        v0 = progress_800BF873;
        a1 = set_up_argument;
        if (v0) {
            BLOCK(0x00, 3);
            CALL(resident_80051B04(self->part(0), set_up_argument, id), 0x0C, 2);
        }
        return done();
    }
}

Answer set_up_case_8011F588(Ref<KindTableObject> self) {
    SECTION(0x8011F5AC) {
        a1 = 1;  // stays for the call
        case_head(self);
        v1 = progress_800BF8E2;
        v0 = ActorFlag::flag_0x02;  // in the test's delay slot
        if (u32(v1) != progress_255) {
            BLOCK(0x8011F5AC, 3);
            self->activity() = ActorFlag::flag_0x02;
            self->phase() = phase_0;
            return done();
        }
        BLOCK(0x8011F5B8, 7);
        self->phase() = phase_1;
        IF (kind_selection_flag, AND(0x8011F5D4, 5, kind_selected_readying_2(self))) {
            BLOCK(0x8011F5E8, 5);
            CALL(set_up_selected_kind(self, 0), 0x8011F5FC, 2);
        }
        return done();
    }
}

Answer set_up_case_8011F738(Ref<KindTableObject> self) {
    SECTION(0x8011F750) {
        if (progress_800BFA44 & raising_start_bit) {
            BLOCK(0x8011F750, 5);
            self->phase() = phase_1;
            self->byte_02() = value_31;
            self->part_count() = 0;
        } else {
            BLOCK(0x8011F764, 3);
            self->phase() = phase_0;
            self->byte_02() = value_31;
        }
        JOIN(0x8011F770, 16);
        self->flags_0D() |= 4;
        self->part(0)->byte_3F() = 16;
        self->heading() = heading_295;
        self->half_extent_a() = 48;
        self->extent_a() = 96;
        self->half_extent_b() = 576;
        self->extent_b() = 576;
        return done();
    }
}

Answer set_up_kind(Ref<KindTableObject> self, Int kind) {
    SECTION(0x8011F3AC) {
        BLOCK(0x8011F3AC, 7);
        v0 = set_up_cases.address;
        JUMP(set_up_cases[kind])
        CASE(0x8011F3C8, 7) {
            // read before the stores, in this order, and left in v0 and a0
            v0 = u16(self->x());
            a0 = u16(self->z());
            self->byte_46() = 1;
            self->home_x() = v0;
            self->home_z() = a0;
        }
        CASE(0x8011F3E4, 6) RUN(0x8011F3FC, 0x8011F460, set_up_kind_2(self));
        CASE(0x8011F47C, 3) self->byte_46() = 1;
        CASE(0x8011F488, 6) {
            self->byte_46() = 0;
            RUN(0x8011F4A0, 0x8011F4AC, set_part_0_under_flag_873(self, 113));
        }
        CASE(0x8011F4B4, 5) {
            self->byte_46() = 1;
            self->claim_call() = false;
            LANDING(0x8011F4C0, 2);
            self->part_count() = 0;
        }
        ALSO(0x8011F4C0);
        CASE(0x8011F4C8, 10) {
            a1 = 1;  // stays for the calls
            case_head(self);
            IF (selection_on(), AND(0x8011F4F0, 5, (a0 = s0, kind_selected_kept(self)))) {
                BLOCK(0x8011F504, 5);
                CALL(set_up_selected_kind(self, 0), 0x8011F518);
            }
            BLOCK(0x8011F518, 5);
            remember_home(self);
        }
        CASE(0x8011F52C, 10) {
            a1 = 1;  // stays for the calls
            case_head(self);
            IF (selection_on(), AND(0x8011F554, 5, (a0 = s0, kind_selected_kept(self)))) {
                BLOCK(0x8011F568, 5);
                CALL(set_up_selected_kind(self, state_2), 0x8011F57C);
            }
            BLOCK(0x8011F57C, 3);
            self->home_z() = self->z();
        }
        CASE(0x8011F588, 9) RUN(0x8011F5AC, 0x8011F5FC, set_up_case_8011F588(self));
        CASE(0x8011F604, 8) {
            self->byte_46() = 1;
            self->claim_call() = true;
            RUN(0x8011F624, 0x8011F630, set_part_0_under_flag_873(self, 112));
        }
        CASE(0x8011F638, 6) {
            if (stack_count_short_readying_state_3()) {
                BLOCK(0x8011F650, 2);
                self->main_state() = v0;
            } else {
                RUN(0x8011F658, 0x8011F724, add_part_and_spawn_child(self, 5));
            }
        }
        CASE(0x8011F738, 6) RUN(0x8011F750, 0x8011F770, set_up_case_8011F738(self));
        END_JUMP_WITH_WORD
        return done();
    }
}

}  // namespace

Answer set_up(Ref<KindTableObject> self) {
    constexpr Int not_ready{v0}, zone{v1}, kind{a0}, kind_byte{v1};

    SECTION(0x8011F1C0) {
        RUN(0x8011F1C0, 0x8011F1E0, rewrite_kind_102(self));
        JOIN(0x8011F1E8, 8);
        kind_byte = self->kind_byte();  // read again, after the kind rewrite
        CALL(resident_80051B70(self, set_up_argument, set_up_ids[kind_byte]), 0x8011F208, 2);
        if (not_ready) return done();
        BLOCK(0x8011F210, 14);
        ++self->main_state();
        self->flag_bits_28() |= 0x80;
        if ((zone = zones[self->kind_byte()])) {
            BLOCK(0x8011F248, 12);
            self->zone() = zone;
            RUN(0x8011F278, 0x8011F2D4, take_placement_entry(self));
        }
        JOIN(0x8011F388, 9);
        v0 = u16(self->heading());
        kind = self->kind_byte();
        v1 = 1;  // the value for +0xBF, which stays
        self->half_50() = 0;
        self->claim_call() = true;
        self->heading_copy() = v0;
        v0 = case_tables_page;
        if (kind < kind_count) RUN(0x8011F3AC, 0x8011F770, set_up_kind(self, kind));
        return done();
    }
}

}  // namespace kind_table_objects
