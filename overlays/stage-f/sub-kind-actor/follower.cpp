// The follower: a variant placed every frame by its placement mode, 50 units from its parent's first part along the
// parent's heading, at the midpoint of the two records that the main actor links, or 120 units from that part with its
// heading three quarters of a turn beyond the parent's, where in sub-state 1 it also steps its second part's +0x0C
// down to 2048.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/record_midway.h"
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

constexpr s32 midpoint_y_offset = 32;  // mode 1: added to the y of the midpoint of the main actor's records
constexpr s32 mode_2_y_offset = 20;    // mode 2: added to the y of its parent's linked record
constexpr s32 mode_2_turn = 3072;
constexpr s16 part_0C_end = 2048, part_0C_step = 64;

/// The sub-state in mode 2: in sub-state 1 the second part's +0x0C steps down, and sub-state 2 follows at its end.
enum Mode2SubState : u8 { sub_state_0, sub_state_1, sub_state_2 };

/// 120 units along a sine or cosine of 4096, floored, multiplied with shifts as the game does.
s32 times_120(s32 ratio) { return s32(u32(ratio) * 120) >> 12; }

Answer run_follower() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<SubKindActor> self{s1}, parent{s0};
    constexpr Ref<Part> second_part{v1};
    constexpr Int mode{a0}, sub_state{v1};

    STORES(0x80116768, 0x80116770, 0x80116774, 0x801167E8, 0x801167FC, 0x80116830, 0x8011683C, 0x8011686C, 0x80116898,
           0x801168C0, 0x801168CC, 0x80116924, 0x80116944, 0x80116948, 0x8011697C, 0x80116994, 0x801169C0, 0x801169D4);
    ROUTINE(0x80116764, 9) {
        frame.open();
        self = a0;
        mode = self->placement();
        a1 = Placement::between_main_actor_records;
        v0 = s32(mode) < 2;
        if (mode != Placement::between_main_actor_records) {
            RUN(0x80116788, 0x801167A8, section::pass_short_tree_of_three(mode));
            if (mode == Placement::at_50_from_parent) {
                BLOCK(0x801167B0, 5);
                parent = self->parent();
                CALL(resident_cos(parent->heading()), 0x801167C4, 18);
                place_x_ahead(self, parent, v0);
                CALL(resident_sin(parent->heading()), 0x8011680C, 13);
                place_z_ahead(self, parent, v0);
                self->heading() = v0 = u16(parent->heading());
            } else if (mode == Placement::at_120_from_parent) {
                BLOCK(0x801168D0, 4);
                sub_state = self->update_sub_state();
                v0 = s32(sub_state) < 2;
                if (sub_state != Mode2SubState::sub_state_1) {
                    RUN(0x801168E0, 0x80116900, section::pass_short_tree_of_three(sub_state));
                    if (sub_state > Mode2SubState::sub_state_2) goto placed;
                    goto mode_2_place;
                }
                BLOCK(0x80116908, 7);
                second_part = self->part(1);
                v0 = second_part->half_0C();
                if (v0 <= part_0C_end) goto mode_2_place;
                BLOCK(0x80116924, 6);
                second_part->half_0C() = v0 = u16(second_part->half_0C()) - part_0C_step;
                if (s16(v0) > part_0C_end) goto mode_2_place;
                BLOCK(0x8011693C, 4);
                self->part(1)->half_0C() = part_0C_end;
                self->update_sub_state() = a0 = Mode2SubState::sub_state_2;
            mode_2_place:
                JOIN(0x8011694C, 5);
                parent = self->parent();
                CALL(resident_cos(parent->heading()), 0x80116960, 17);
                {
                    const s32 offset = times_120(v0);
                    self->x() = u16(parent->part(0)->x()) + offset;
                    self->y() = u16(parent->linked_record()->y()) + mode_2_y_offset;
                }
                CALL(resident_sin(parent->heading()), 0x801169A4, 13);
                {
                    const s32 offset = times_120(v0);
                    self->z() = u16(parent->part(0)->z()) - offset;
                    self->heading() = v0 = (u16(parent->heading()) + mode_2_turn) & angle_mask;
                }
            }
            goto placed;
        }
        BLOCK(0x80116840, 36);
        self->x() = records_midway_x();
        self->y() = records_midway_y() + midpoint_y_offset;
        self->z() = records_midway_z();
        self->heading() = v0 = u16(main_actor->heading());
    placed:
        JOIN(0x801169D8, 2);
        CALL(resident_8007778C(self), 0x801169E0, 4);
        v0 = self->call_flag();
        if (v0 == 0) goto finish;
        BLOCK(0x801169F0, 2);
        CALL(resident_800517F8(self), 0x801169F8);
    finish:
        BLOCK(0x801169F8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_80116764, stage_f_sub_kind::run_follower());
