// The rider: an object that area_section places anew on every frame. With section 1 it rides on the anchor record at
// an offset turned with it; with section 2 it plays one action table from a fixed heading; with section 5 it
// faces the reference position and makes two further resident_80041718 selections as progress bytes 0x800BFA56 and
// 0x800BFA57 reach 2 and 3. Six of its steps also stand as routines of their own, reached as the behaviour is, and a
// callback switches it between two state tables.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-k/routines.h"

namespace stage_k::rider {
namespace {

struct Rider : Actor {
    FIELD(u8, placement_step, 0x05)  // the step within the placement; only ever moved on by 1
    FIELD(u8, action_marker, 0x70)
    /// The operand that the installed table entry leaves.
    FIELD(u16, operand, 0x72)
    FIELD(u32, state_table, 0x7C)
};

/// Values of area_section that place the rider.
enum Section : u8 { riding = 1, standing = 2, facing = 5 };
/// Values of placement_step in section 5: 0 and 1 before selections 8 and 10, then 2 once both are made.
enum SelectionStep : u8 { selection_8_pending, selection_10_pending, selections_made };

constexpr s32 call_800519E0_a1 = 15, linked_record_a1 = 22;
constexpr Cell<u32> call_800519E0_a2 = resource_ptr_table[22], resource_800ECFD8 = resource_ptr_table[32],
                    resource_800ECF90 = resource_ptr_table[14];
constexpr Address call_800519E0_a3 = 0x80117338;
constexpr Address state_table_8011AF2C = 0x8011AF2C;  // the other is state_table_8011A738
constexpr Address action_table = 0x8011605C;

constexpr s16 ride_x = -85, ride_y = -126, ride_z = 31;
constexpr s16 standing_heading = 444, main_actor_standing_heading = 777;
constexpr s32 turn_step = 128;
/// The thresholds of progress bytes 0x800BFA56 and 0x800BFA57 for the two further selections.
constexpr u8 byte_A56_threshold = 2, byte_A57_threshold = 3;
/// The selections of resident_80041718 that the rider makes, and the a2 of the two further ones.
constexpr s32 selection_1 = 1, selection_3 = 3, selection_8 = 8, selection_10 = 10, selection_a2 = 4;
constexpr u16 table_8011A738_bit = 0x8000, selection_bits = 0xFFF;
/// The action marker +0x70: resident_80040D68 clears it and the set-up writes 2 right after; 255 ends the action.
constexpr u8 action_marker_written = 2, action_ended = 255;

/// a0: the rider. Switches it to the state table that the operand's top bit names, and to the selection in its low
/// bits.
Answer switch_state_table() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Rider> self{a0};
    constexpr Int operand{v1}, resource_word{v0};

    ROUTINE(0x8010E3D4, 7) {
        frame.open();
        operand = self->operand();
        if (operand & table_8011A738_bit) goto table_8011A738;
        BLOCK(0x8010E3F0, 5);
        self->state_table() = state_table_8011AF2C;
        resource_word = resource_800ECFD8;
        goto store;
    table_8011A738:
        BLOCK(0x8010E404, 3);
        self->state_table() = state_table_8011A738;
        resource_word = resource_800ECF90;
    store:
        JOIN(0x8010E410, 6);
        self->resource() = resource_word;
        CALL(resident_80041718(self, operand & selection_bits, 0), 0x8010E428, 4);
        v0 = 1;
        return frame.ret();
    }
}

// ---- the placements, each also a routine of its own ----

/// The flag byte +0x0B of a placement: bits 0-5 cleared, bit 7 set, bit 6 kept.
void set_placement_flags(Ptr<Rider> self) { raise_flags_0B_top_bit(self); }

/// The anchor record's integer position plus the turned offset, each a 16-bit sum; then its heading.
void take_anchor_place(Ptr<Rider> self, Ptr<Actor> anchor) {
    const s16 x = anchor->x();
    self->x() = x + offset_results->x();
    const s16 y = anchor->y();
    self->y() = y + offset_results->y();
    const s16 z = anchor->z();
    self->z() = z + offset_results->z();
    v0 = anchor->heading();
    self->heading() = v0;
}

void place_riding_offset() {
    riding_offset->x() = ride_x;
    riding_offset->y() = ride_y;
    riding_offset->z() = ride_z;
}

Call face_toward_reference(Ptr<Rider> self) {
    const s16 x = ref_position->x();
    return resident_800782B0(word(self->position()), x, ref_position->z());
}

/// a0: the rider. The riding placement's own step.
Answer ride_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Rider> self{s0};
    constexpr Ref<OrientedActor> anchor{v1};

    ROUTINE(0x8010E45C, 22) {
        frame.open();
        self = a0;
        place_riding_offset();
        anchor = anchor_actor_ptr;
        CALL(resident_80084470(anchor->orientation(), riding_offset, offset_results), 0x8010E4B4, 26);
        anchor = anchor_actor_ptr;
        take_anchor_place(self, anchor);
        return frame.ret();
    }
}

/// a0: the rider. The riding placement's set-up: its resident_80041718 selection, whose answer it returns.
Answer set_up_riding() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8010E438, 5) {
        frame.open();
        CALL(resident_80041718(a0.as<Actor>(), selection_1, 0), 0x8010E44C, 4);
        return frame.ret();
    }
}

/// a0: the rider. The standing placement's set-up: both headings, its selection, and the action table.
Answer set_up_standing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Rider> self{s0};

    ROUTINE(0x8010E530, 16) {
        frame.open();
        self = a0;
        self->heading() = standing_heading;
        main_actor->heading() = main_actor_standing_heading;
        set_placement_flags(self);
        CALL(resident_80041718(self, selection_3, 0), 0x8010E570, 4);
        CALL(resident_80040D68(self, action_table), 0x8010E580, 6);
        v0 = action_marker_written;
        self->action_marker() = v0;
        return frame.ret();
    }
}

/// a0: the rider. The standing placement's step: the action table once a frame until it reports its end. a1 to a3 go
/// on to resident_80041098 as they came.
Answer standing_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Rider> self{s0};

    ROUTINE(0x8010E598, 8) {
        frame.open();
        self = a0;
        if (self->placement_step() != 0) goto leave;
        BLOCK(0x8010E5B8, 2);
        CALL(resident_80041098(self), 0x8010E5C0, 4);
        if (self->action_marker() != action_ended) goto leave;
        BLOCK(0x8010E5D0, 4);
        self->placement_step() = self->placement_step() + 1;
    leave:
        JOIN(0x8010E5E0, 4);
        return frame.ret();
    }
}

/// a0: the rider. The facing placement's set-up: its selection, the heading to the reference position, and
/// rider_actor_ptr.
Answer set_up_facing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Rider> self{s0};

    ROUTINE(0x8010E5F0, 11) {
        frame.open();
        self = a0;
        set_placement_flags(self);
        CALL(resident_80041718(self, selection_3, 0), 0x8010E61C, 6);
        CALL(face_toward_reference(self), 0x8010E634, 7);
        self->heading() = v0;
        v0 = 0x1F800000;
        rider_actor_ptr = self;
        return frame.ret();
    }
}

/// a0: the rider. The facing placement's step: the next selection once its progress byte reaches its value (one a
/// frame), then a turn toward the reference position; answers the new heading.
Answer facing_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Rider> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x8010E650, 8) {
        frame.open();
        self = a0;
        step = self->placement_step();
        if (step != selection_8_pending) goto test_byte_A57;
        BLOCK(0x8010E670, 2);
        if (progress_800BFA56 >= byte_A56_threshold) goto make_selection_8;
        BLOCK(0x8010E678, 2);
        goto turn;
    make_selection_8:
        BLOCK(0x8010E680, 6);
        a1 = selection_8;
        goto make_selection;
    test_byte_A57:
        BLOCK(0x8010E698, 3);
        if (step != selection_10_pending) goto turn;
        BLOCK(0x8010E6A4, 6);
        if (progress_800BFA57 < byte_A57_threshold) goto turn;
        BLOCK(0x8010E6BC, 2);
        a1 = selection_10;
    make_selection:
        JOIN(0x8010E6C4, 2);
        CALL(resident_80041718(self, a1, selection_a2), 0x8010E6CC, 5);
        self->placement_step() = self->placement_step() + 1;
    turn:
        JOIN(0x8010E6E0, 5);
        CALL(face_toward_reference(self), 0x8010E6F4, 5);
        CALL(resident_angle_approach(s16(v0), self->heading(), turn_step), 0x8010E708, 5);
        self->heading() = v0;
        return frame.ret();
    }
}

// ---- the behaviour ----

/// a0: the rider. Once a frame.
Answer rider() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Rider> self{s3};
    constexpr Ref<OrientedActor> anchor{v1};
    constexpr Int main_state{v1}, current_section{v1}, step{v1}, answer{v0};

    ROUTINE(0x8010DFEC, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto run;
        RUN(0x8010E018, 0x8010E044, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010E04C, 7);
        CALL(resident_800519E0(self, call_800519E0_a1, call_800519E0_a2, call_800519E0_a3), 0x8010E068, 2);
        if (answer) goto leave;
        BLOCK(0x8010E070, 5);
        if (area_section == riding) goto common_fields;
        BLOCK(0x8010E084, 3);
        CALL(resident_80051B04(self->linked_record_C0(0), linked_record_a1, 16), 0x8010E090, 4);
        CALL(resident_80051B04(self->linked_record_C0(1), linked_record_a1, 15), 0x8010E0A0);
    common_fields:
        BLOCK(0x8010E0A0, 9);
        self->main_state() = self->main_state() + 1;
        CALL(resident_object_set_state_table(self, state_table_8011AF2C, resident_800A3D18), 0x8010E0C4, 15);
        self->byte_7B() = 3;
        set_extents(self, 80, 160, 160, 320);
        self->resource() = resource_800ECFD8;
        current_section = area_section;
        RUN(0x8010E100, 0x8010E124, section::pass_split_tree_of_three_keys(current_section, standing, riding, facing));
        SELECT(current_section)
        WHEN(riding) {
            BLOCK(0x8010E12C, 3);
            CALL(resident_80041718(self, selection_1, 0), 0x8010E138, 2);
            goto leave;
        }
        WHEN(standing) {
            BLOCK(0x8010E140, 13);
            self->heading() = standing_heading;
            main_actor->heading() = main_actor_standing_heading;
            set_placement_flags(self);
            CALL(resident_80041718(self, selection_3, 0), 0x8010E174, 4);
            CALL(resident_80040D68(self, action_table), 0x8010E184, 2);
            v0 = action_marker_written;
            self->action_marker() = v0;
            goto leave;
        }
        WHEN(facing) {
            BLOCK(0x8010E18C, 7);
            set_placement_flags(self);
            CALL(resident_80041718(self, selection_3, 0), 0x8010E1A8, 6);
            CALL(face_toward_reference(self), 0x8010E1C0, 4);
            self->heading() = v0;
            rider_actor_ptr = self;
        }
        goto leave;

    run:
        BLOCK(0x8010E1D0, 6);
        // a1 keeps the address that area_section is read by; resident_80041098 is entered with it as it stands.
        a1 = area_number.address;
        current_section = area_section;
        RUN(0x8010E1E8, 0x8010E208,
            section::pass_short_split_tree_of_three_keys(current_section, standing, riding, facing));
        SELECT(current_section)
        WHEN(riding) {
            BLOCK(0x8010E210, 14);
            place_riding_offset();
            anchor = anchor_actor_ptr;
            CALL(resident_80084470(anchor->orientation(), riding_offset, offset_results), 0x8010E248, 19);
            anchor = anchor_actor_ptr;
            take_anchor_place(self, anchor);
            goto tail;
        }
        WHEN(standing) {
            BLOCK(0x8010E294, 4);
            if (self->placement_step() != 0) goto tail;
            BLOCK(0x8010E2A4, 2);
            CALL(resident_80041098(self), 0x8010E2AC, 4);
            if (self->action_marker() != action_ended) goto tail;
            BLOCK(0x8010E2BC, 5);
            self->placement_step() = self->placement_step() + 1;
            goto tail;
        }
        WHEN(facing) {
            BLOCK(0x8010E2D0, 4);
            step = self->placement_step();
            if (step != selection_8_pending) goto test_byte_A57;
            BLOCK(0x8010E2E0, 2);
            if (progress_800BFA56 >= byte_A56_threshold) goto make_selection_8;
            BLOCK(0x8010E2E8, 2);
            goto turn;
        make_selection_8:
            BLOCK(0x8010E2F0, 5);
            a1 = selection_8;
            goto make_selection;
        test_byte_A57:
            BLOCK(0x8010E304, 3);
            if (step != selection_10_pending) goto turn;
            BLOCK(0x8010E310, 5);
            if (progress_800BFA57 < byte_A57_threshold) goto turn;
            BLOCK(0x8010E324, 2);
            a1 = selection_10;
        make_selection:
            JOIN(0x8010E32C, 2);
            CALL(resident_80041718(self, a1, selection_a2), 0x8010E334, 5);
            self->placement_step() = self->placement_step() + 1;
        turn:
            JOIN(0x8010E348, 5);
            CALL(face_toward_reference(self), 0x8010E35C, 5);
            CALL(resident_angle_approach(s16(v0), self->heading(), turn_step), 0x8010E370, 1);
            self->heading() = v0;
        }
        JOIN(0x8010E374, 1);
    tail:
        JOIN(0x8010E378, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8010E384, 2);
        CALL(resident_800518FC(self), 0x8010E38C, 5);
        if (progress_800BF841 != 0) goto leave;
        BLOCK(0x8010E3A0, 2);
        CALL(resident_8004190C(self), 0x8010E3A8, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010E3B0, 2);
        CALL(resident_8007A624(self), 0x8010E3B8);
    leave:
        BLOCK(0x8010E3B8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::rider

BODY(stage_k, func_8010DFEC, stage_k::rider::rider());
BODY(stage_k, func_8010E3D4, stage_k::rider::switch_state_table());
BODY(stage_k, func_8010E438, stage_k::rider::set_up_riding());
BODY(stage_k, func_8010E45C, stage_k::rider::ride_step());
BODY(stage_k, func_8010E530, stage_k::rider::set_up_standing());
BODY(stage_k, func_8010E598, stage_k::rider::standing_step());
BODY(stage_k, func_8010E5F0, stage_k::rider::set_up_facing());
BODY(stage_k, func_8010E650, stage_k::rider::facing_step());
