// The pass that pairs every record of list 0 with every active record of list 1, and the relation test that it runs
// on an outer record of kind 106 and an inner one of kind 100. The same relation test stands in stages J, L, M and O;
// stage M's pass is this one with its own kinds and callees.
#include "game/stage-m/routines.h"
#include "overlays/stage-h/pair-passes/pair_passes.h"

namespace stage_h::pair_passes {
namespace {

constexpr Routine relation_test{0x80109320};

// ---- the relation test ----

/// On the far outcome, in the outer record's +0x2B: the test never runs for it again.
constexpr u8 far_outcome_mark = 1;
/// Not facing the inner record, and further off than this: the far outcome.
constexpr s32 near_distance = 256;
/// Facing the inner record, and with a nonzero answer of the resident test, the outer record meets it while the angle
/// of the inner record's reference record lies within this of 0, either way round.
constexpr u32 angle_window = 0x100, angle_mask = 0xFFF;

/// What follow_mode_byte holds after each outcome.
constexpr u8 far_outcome_mode = 0, meeting_outcome_mode = 3;
/// The state that a meeting sends the outer record into.
constexpr u8 met_main_state = Life::state_2, met_state = 3, met_sub_state = 2;

/// a0: the outer record, a1: the inner record. Does nothing unless the outer record's flags are 4 and its +0x2B is 0.
Answer relation_test_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListedRecord> self{s0}, other{s1};

    STORES(0x80109324, 0x8010932C, 0x80109330, 0x801093D4, 0x801093E0, 0x8010941C, 0x80109424, 0x80109430, 0x80109434,
           0x8010943C, 0x80109440);
    ROUTINE(0x80109320, 9) {
        frame.open();
        self = a0;
        {
            const bool flags_4 = self->flags() == PairedFlags::flags_4;
            other = a1;  // in the delay slot
            if (!flags_4) goto finish;
        }
        BLOCK(0x80109344, 4);
        if (self->contact_state_byte() != 0) goto finish;
        BLOCK(0x80109354, 4);
        a1 = other->x();
        a2 = other->z();
        CALL(resident_800782B0(word(self->position()), a1, a2), 0x80109364, 5);
        CALL(resident_turn_direction(self->heading(), s16(v0), 0), 0x80109378, 2);
        if (v0 == 0) goto meeting_branch;

        BLOCK(0x80109380, 18);
        {
            const u16 x = u16(self->x()), other_x = u16(other->x()), z = u16(self->z()), other_z = u16(other->z());
            a0 = sum_of_squares(s16(x - other_x), s16(z - other_z));
        }
        CALL(resident_isqrt(a0), 0x801093C8, 3);
        {
            const bool near = s32(v0) <= near_distance;
            v0 = 1;
            if (near) goto finish;
        }
        BLOCK(0x801093D4, 4);
        self->contact_state_byte() = far_outcome_mark;
        follow_mode_byte = far_outcome_mode;
        goto finish;

    meeting_branch:
        BLOCK(0x801093E4, 3);
        CALL(resident_800240FC(self, other), 0x801093F0, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801093F8, 9);
        {
            const u32 shifted_angle = (u16(other->reference_record()->angle_08()) + angle_window) & angle_mask;
            v0 = 1;
            if (shifted_angle > 2 * angle_window) goto finish;
        }
        BLOCK(0x8010941C, 10);
        other->flag_29() = 1;
        self->flags() = PairedFlags::flags_10;
        self->main_state() = met_main_state;
        self->sub_state() = met_sub_state;
        self->state() = met_state;
        follow_mode_byte = meeting_outcome_mode;

    finish:
        JOIN(0x80109444, 5);
        ra = Local<s32>{0x18};
        s1 = Local<s32>{0x14};
        s0 = Local<s32>{0x10};
        // The game flow controller enters here: this address is one of its fixed overlay entries.
        ENTRY(0x80109450, 2);
        sp += 32;
        return ret();
    }
}

// ---- the pass ----

/// Set in an outer record by the kind-24 outcome.
constexpr u8 kind_24_mark = 1;

/// What differs between the stages that hold the pass: the kind of inner record that is handed on with its reference
/// record and the routine that takes it, and the kind of outer record that meets kind-100 records and its test.
struct PairKinds {
    u8 handed_on_kind;
    Routine hand_on;
    u8 tested_kind;
    Routine relation_test;
};

Answer pair_list_zero_with_list_one_body(const PairKinds& kinds) {
    constexpr Frame frame{40, 16, s3, ra, s4, s2, s1, s0};
    constexpr Ref<ListedRecord> outer{s0}, inner{a1};
    constexpr Entry inner_entry{s1}, outer_entry{s3};
    constexpr Int outer_count{a0}, flags{v1}, kind{v1};

    STORES(0x8010A2DC, 0x8010A2F8, 0x8010A2FC, 0x8010A300, 0x8010A304, 0x8010A308, 0x8010A310, 0x8010A334, 0x8010A364,
           0x8010A380, 0x8010A40C, 0x8010A418);
    ROUTINE(0x8010A2D4, 16) {
        frame.open(1);  // s3 alone; the list counts are read before the rest is saved
        outer_entry = lists_0->list_a();
        outer_count = lists_0->count_a();
        v0 = lists_1->wide_count_a();
        frame.save_from(1);
        outer_pass_cursor = outer_count;  // in the delay slot: also when list 1 is empty
        if (v0 == 0) goto finish;
        BLOCK(0x8010A314, 3);
        s4 = scratchpad;
        if (u8(outer_count) == 0) goto finish;
        BLOCK(0x8010A320, 1);
        s2 = scratchpad;
        do {
            JOIN(0x8010A324, 9);
            {
                outer = outer_entry->actor();
                const u8 left = outer_pass_cursor;
                outer_pass_cursor = left - 1;
                ++outer_entry;
            }
            if ((flags = outer->flags()) == PairedFlags::passed_over) goto next_outer;
            BLOCK(0x8010A348, 3);
            if (flags & PairedFlags::skipped_bit) goto next_outer;
            BLOCK(0x8010A354, 8);
            if (!begin_list_a(inner_entry, lists_1)) goto next_outer;
            // The kind-24 outcome leaves the outer record with flags 10, and it stays the outer record to the end of
            // the walk: later kind-24 records then find its flags not 4, but the handed-on kind and kind 100 are still
            // handled.
            do {
                BLOCK(0x8010A374, 9);
                if (!take_active(inner_entry, inner)) goto next_inner;
                BLOCK(0x8010A398, 4);
                kind = inner->kind();
                RUN(0x8010A3A8, 0x8010A3CC,
                    section::choose_tree<section::tree_of_three>(kind, ListOneKind::kind_24, ListOneKind::kind_24 + 1,
                                                                 kinds.handed_on_kind, ListOneKind::kind_100));
                SELECT(verdict())
                WHEN(kinds.handed_on_kind) {
                    BLOCK(0x8010A3D4, 3);
                    CALL(kinds.hand_on(outer, inner, inner->reference_record()), 0x8010A3E0, 2);
                }
                WHEN(ListOneKind::kind_24) {
                    BLOCK(0x8010A3E8, 4);
                    if (outer->flags() != PairedFlags::flags_4) goto next_inner;
                    BLOCK(0x8010A3F8, 2);
                    CALL(resident_800240FC(outer, inner), 0x8010A400, 2);
                    if (v0 == 0) goto next_inner;
                    BLOCK(0x8010A408, 5);
                    outer->byte_5E() = kind_24_mark;
                    outer->flags() = PairedFlags::flags_10;
                }
                WHEN(ListOneKind::kind_100) {
                    BLOCK(0x8010A41C, 4);
                    if (outer->kind() != kinds.tested_kind) goto next_inner;
                    BLOCK(0x8010A42C, 2);
                    CALL(kinds.relation_test(outer, inner), 0x8010A434, 1);
                }
            next_inner:
                JOIN(0x8010A438, 4);
            } while (object_pass_cursor != 0);
            BLOCK(0x8010A448, 1);
        next_outer:
            JOIN(0x8010A44C, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010A45C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::pair_passes

BODY(stage_h, func_80109320, stage_h::pair_passes::relation_test_body());
BODY(stage_j, func_80109314, stage_h::pair_passes::relation_test_body());
BODY(stage_l, func_80109308, stage_h::pair_passes::relation_test_body());
BODY(stage_m, func_801092BC, stage_h::pair_passes::relation_test_body());
BODY(stage_o, func_801092D4, stage_h::pair_passes::relation_test_body());
BODY(stage_h, func_8010A2D4,
     stage_h::pair_passes::pair_list_zero_with_list_one_body({stage_h::ListOneKind::kind_23, resident_80023870,
                                                              stage_h::ListZeroKind::kind_106,
                                                              stage_h::pair_passes::relation_test}));
// Stage M hands its planks, the kind-8 records, to its plank support test and runs the relation test on its kind-102
// records.
BODY(stage_m, func_8010ACA8,
     stage_h::pair_passes::pair_list_zero_with_list_one_body({stage_m::ListOneKind::plank, stage_m::support_on_plank,
                                                              stage_m::ListZeroKind::kind_102,
                                                              stage_m::relation_test}));
