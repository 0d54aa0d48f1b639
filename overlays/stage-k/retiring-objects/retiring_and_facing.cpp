// Objects of one skeleton: each is set up through resident_800519E0, passes a table and an index to
// resident_80077C40 and turns toward the reference position at set-up, then either runs until byte 0x800BFA55
// reaches 2 and retires (retiring), or keeps turning toward the reference position (facing). One member, by
// area_section, runs the retiring rule or the gated rule, under which it is switched through resident_80077CFC once
// byte 0x800BFA57 reaches 3.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-k/routines.h"

namespace stage_k::retiring_objects {
namespace {

struct RetiringOrFacingObject : Actor {
    FIELD(u8, retired_or_switched, 0x05)  // 1 once retired, or once switched; never cleared here
};

/// What tells the members apart: the arguments of their set-up calls and their four extents.
struct Member {
    s32 call_800519E0_a1;
    Cell<u32> call_800519E0_a2;  // a resource_ptr_table word whose value is passed
    Address call_800519E0_a3;    // in overlay data
    Cell<u32> resource;          // the resource_ptr_table word copied to +0x3C
    Address table;               // in overlay data
    s32 index;                   // where the member has one fixed index
    u16 extents[4];              // +0x80, +0x82, +0x84, +0x86
};

/// The value of progress byte 0x800BFA55 from which the retiring members retire.
constexpr u8 retiring_value = 2;
/// The value of progress byte 0x800BFA57 from which the gated member is switched.
constexpr u8 switching_value = 3;
constexpr s32 turn_step = 128;
/// What resident_80077CFC is handed with state table 0x8011A738 when the member is switched.
constexpr s32 switch_a2 = 17, switch_a3 = 4;
/// The value of area_section at which the two members whose index depends on it take their index_at_4, and the
/// gated member runs the retiring rule.
constexpr u8 retiring_rule_at = 4;

constexpr Ref<RetiringOrFacingObject> self{s0};
constexpr Int main_state{v1};

/// The set-up's stores after resident_80077C40, in the order of the game's code.
void set_up_extents_and_run(const Member& member, bool second_extent_first = false) {
    if (second_extent_first) {
        self->extents(1) = member.extents[1];
        self->extents(0) = member.extents[0];
    } else {
        self->extents(0) = member.extents[0];
        self->extents(1) = member.extents[1];
    }
    self->extents(2) = member.extents[2];
    self->main_state() = u8(self->main_state() + 1);
    raise_flags_0B_top_bit(self);
    self->extents(3) = member.extents[3];
}

/// a1 and a2 for resident_800782B0: the reference position's x and z.
void load_reference_point() {
    a1 = ref_position->x();
    a2 = ref_position->z();
}

/// a0: the object. Runs until byte 0x800BFA55 reaches 2, then retires.
Answer retiring_object(const Member& member) {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8010FC58, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8010FC7C, 0x8010FCA8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010FCB0, 7);
            CALL(resident_800519E0(self, member.call_800519E0_a1, member.call_800519E0_a2, member.call_800519E0_a3),
                 0x8010FCCC, 2);
            if (v0 != 0) goto out;  // a nonzero answer: again next frame
            BLOCK(0x8010FCD4, 6);
            self->resource() = u32(member.resource);
            CALL(resident_80077C40(self, member.table, member.index), 0x8010FCEC, 21);
            set_up_extents_and_run(member);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x8010FD40, 2);
            self->heading() = v0;
        }
        WHEN(Life::running) {
            BLOCK(0x8010FD48, 4);
            if (self->retired_or_switched() != 0) goto out;
            BLOCK(0x8010FD58, 5);
            if (progress_800BFA55 < retiring_value) goto per_frame_calls;
            BLOCK(0x8010FD6C, 2);
            self->retired_or_switched() = 1;
            goto out;
        per_frame_calls:
            BLOCK(0x8010FD74, 3);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x8010FD80, 2);
            CALL(resident_8004190C(self), 0x8010FD88, 2);
            CALL(resident_800518FC(self), 0x8010FD90, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x8010FD98, 2);
            CALL(resident_8007A624(self), 0x8010FDA0);
        }
    out:
        BLOCK(0x8010FDA0, 5);
        return frame.ret();
    }
}

/// a0: the object. While area_section is 4 it runs the retiring rule; otherwise it runs on, only marks
/// byte +1 and calls resident_80077E7C while the gate byte 0x800BF841 is set, and is switched once byte 0x800BFA57
/// reaches 3.
Answer gated_object(const Member& member) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int index{a2};
    constexpr u8 index_at_4 = 17, other_index = 2;

    ROUTINE(0x8010FA48, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8010FA6C, 0x8010FA98, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010FAA0, 7);
            CALL(resident_800519E0(self, member.call_800519E0_a1, member.call_800519E0_a2, member.call_800519E0_a3),
                 0x8010FABC, 2);
            if (v0 != 0) goto out;
            BLOCK(0x8010FAC4, 8);
            self->resource() = u32(member.resource);
            if (area_section != retiring_rule_at) goto other_start;
            BLOCK(0x8010FAE4, 4);
            index = index_at_4;
            goto start;
        other_start:
            BLOCK(0x8010FAF4, 3);
            index = other_index;
        start:
            JOIN(0x8010FB00, 2);
            CALL(resident_80077C40(self, member.table, index), 0x8010FB08, 21);
            set_up_extents_and_run(member);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x8010FB5C, 2);
            self->heading() = v0;
        }
        WHEN(Life::running) {
            BLOCK(0x8010FB64, 6);
            if (area_section != retiring_rule_at) goto gated;

            // The retiring rule. It shares +5 with the gated rule below.
            BLOCK(0x8010FB7C, 4);
            if (self->retired_or_switched() != 0) goto out;
            BLOCK(0x8010FB8C, 5);
            if (progress_800BFA55 < retiring_value) goto retiring_byte_1;
            BLOCK(0x8010FBA0, 2);
            self->retired_or_switched() = 1;
            goto out;
        retiring_byte_1:
            BLOCK(0x8010FBA8, 2);
            self->byte_01() = 1;
            goto per_frame_calls;

        gated:
            BLOCK(0x8010FBB0, 4);
            if (progress_800BF841 == 0) goto check_switch;
            BLOCK(0x8010FBC0, 3);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x8010FBCC, 2);
            goto out;
        check_switch:
            BLOCK(0x8010FBD4, 4);
            if (self->retired_or_switched() != 0) goto switched;
            BLOCK(0x8010FBE4, 5);
            if (progress_800BFA57 < switching_value) goto set_byte_1;
            BLOCK(0x8010FBF8, 7);
            self->retired_or_switched() = 1;
            CALL(resident_80077CFC(self, state_table_8011A738, switch_a2, switch_a3), 0x8010FC14);
        switched:
            BLOCK(0x8010FC14, 1);
        set_byte_1:
            JOIN(0x8010FC18, 1);
            self->byte_01() = 1;
        per_frame_calls:
            JOIN(0x8010FC1C, 2);
            CALL(resident_80077E7C(self), 0x8010FC24, 2);
            CALL(resident_8004190C(self), 0x8010FC2C, 2);
            CALL(resident_800518FC(self), 0x8010FC34, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x8010FC3C, 2);
            CALL(resident_8007A624(self), 0x8010FC44);
        }
    out:
        BLOCK(0x8010FC44, 5);
        return frame.ret();
    }
}

/// a0: the object. Turns toward the reference position every frame; while the gate byte 0x800BF841 is set it only
/// marks byte +1 and calls resident_80077E7C.
Answer facing_object(const Member& member) {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8010FF10, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8010FF34, 0x8010FF60, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010FF68, 7);
            CALL(resident_800519E0(self, member.call_800519E0_a1, member.call_800519E0_a2, member.call_800519E0_a3),
                 0x8010FF84, 2);
            if (v0 != 0) goto out;
            BLOCK(0x8010FF8C, 6);
            self->resource() = u32(member.resource);
            CALL(resident_80077C40(self, member.table, member.index), 0x8010FFA4, 21);
            set_up_extents_and_run(member);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x8010FFF8, 2);
            self->heading() = v0;
        }
        WHEN(Life::running) {
            BLOCK(0x80110000, 5);
            if (progress_800BF841 == 0) goto face;
            BLOCK(0x80110014, 3);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80110020, 2);
            goto out;
        face:
            BLOCK(0x80110028, 5);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x8011003C, 5);
            a0 = s16(v0);
            CALL(resident_angle_approach(a0, self->heading(), turn_step), 0x80110050, 4);
            self->heading() = v0;
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80110060, 2);
            CALL(resident_8004190C(self), 0x80110068, 2);
            CALL(resident_800518FC(self), 0x80110070, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x80110078, 2);
            CALL(resident_8007A624(self), 0x80110080);
        }
    out:
        BLOCK(0x80110080, 5);
        return frame.ret();
    }
}

/// a0: the object. The facing member whose index, and the order of its first two extents, differ: it takes
/// one index while area_section is 4 and another otherwise.
Answer facing_object_by_area_section(const Member& member) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int index{a2};
    constexpr u8 index_at_4 = 4, other_index = 5;

    ROUTINE(0x8011039C, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801103C0, 0x801103EC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801103F4, 7);
            CALL(resident_800519E0(self, member.call_800519E0_a1, member.call_800519E0_a2, member.call_800519E0_a3),
                 0x80110410, 2);
            if (v0 != 0) goto out;
            BLOCK(0x80110418, 8);
            self->resource() = u32(member.resource);
            if (area_section != retiring_rule_at) goto other_start;
            BLOCK(0x80110438, 4);
            index = index_at_4;
            goto start;
        other_start:
            BLOCK(0x80110448, 3);
            index = other_index;
        start:
            JOIN(0x80110454, 2);
            CALL(resident_80077C40(self, member.table, index), 0x8011045C, 20);
            set_up_extents_and_run(member, true);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x801104AC, 2);
            self->heading() = v0;
        }
        WHEN(Life::running) {
            BLOCK(0x801104B4, 5);
            if (progress_800BF841 == 0) goto face;
            BLOCK(0x801104C8, 3);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x801104D4, 2);
            goto out;
        face:
            BLOCK(0x801104DC, 5);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x801104F0, 5);
            a0 = s16(v0);
            CALL(resident_angle_approach(a0, self->heading(), turn_step), 0x80110504, 4);
            self->heading() = v0;
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80110514, 2);
            CALL(resident_8004190C(self), 0x8011051C, 2);
            CALL(resident_800518FC(self), 0x80110524, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x8011052C, 2);
            CALL(resident_8007A624(self), 0x80110534);
        }
    out:
        BLOCK(0x80110534, 5);
        return frame.ret();
    }
}

/// a0: the object. Turns toward the reference position on every running frame, with no gate.
Answer always_facing_object(const Member& member) {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80110548, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011056C, 0x80110598, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801105A0, 7);
            CALL(resident_800519E0(self, member.call_800519E0_a1, member.call_800519E0_a2, member.call_800519E0_a3),
                 0x801105BC, 2);
            if (v0 != 0) goto out;
            BLOCK(0x801105C4, 6);
            self->resource() = u32(member.resource);
            CALL(resident_80077C40(self, member.table, member.index), 0x801105DC, 21);
            set_up_extents_and_run(member);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x80110630, 2);
            self->heading() = v0;
        }
        WHEN(Life::running) {
            BLOCK(0x80110638, 6);
            load_reference_point();
            CALL(resident_800782B0(self->position(), a1, a2), 0x80110650, 5);
            a0 = s16(v0);
            CALL(resident_angle_approach(a0, self->heading(), turn_step), 0x80110664, 4);
            self->heading() = v0;
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80110674, 2);
            CALL(resident_8004190C(self), 0x8011067C, 2);
            CALL(resident_800518FC(self), 0x80110684, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x8011068C, 2);
            CALL(resident_8007A624(self), 0x80110694);
        }
    out:
        BLOCK(0x80110694, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::retiring_objects

// Each member: the three arguments of resident_800519E0 after the object, the word copied to +0x3C, the table and
// index for resident_80077C40, the extents.
BODY(stage_k, func_8010FA48,
     retiring_objects::gated_object({15,
                                     resource_ptr_table[31],
                                     0x801177F0,
                                     resource_ptr_table[14],
                                     state_table_8011A738,
                                     0,
                                     {128, 256, 224, 384}}));
BODY(stage_k, func_8010FC58,
     retiring_objects::retiring_object(
         {17, resource_ptr_table[21], 0x801174A0, resource_ptr_table[35], 0x8011AEAC, 1, {128, 256, 160, 304}}));
BODY(stage_k, func_8010FDB4,
     retiring_objects::retiring_object({15,
                                        resource_ptr_table[29],
                                        0x80117590,
                                        resource_ptr_table[14],
                                        state_table_8011A738,
                                        7,
                                        {90, 180, 128, 224}}));
BODY(stage_k, func_8010FF10,
     retiring_objects::facing_object({15,
                                      resource_ptr_table[26],
                                      0x80117688,
                                      resource_ptr_table[14],
                                      state_table_8011A738,
                                      3,
                                      {96, 192, 128, 256}}));
BODY(stage_k, func_80110094,
     retiring_objects::facing_object({15,
                                      resource_ptr_table[27],
                                      0x80117610,
                                      resource_ptr_table[14],
                                      state_table_8011A738,
                                      1,
                                      {96, 192, 128, 224}}));
BODY(stage_k, func_80110218,
     retiring_objects::facing_object({15,
                                      resource_ptr_table[28],
                                      0x80117700,
                                      resource_ptr_table[14],
                                      state_table_8011A738,
                                      0,
                                      {96, 192, 128, 208}}));
BODY(stage_k, func_8011039C,
     retiring_objects::facing_object_by_area_section({15,
                                                      resource_ptr_table[25],
                                                      0x80117518,
                                                      resource_ptr_table[14],
                                                      state_table_8011A738,
                                                      0,
                                                      {128, 256, 128, 324}}));
BODY(stage_k, func_80110548,
     retiring_objects::always_facing_object({15,
                                             resource_ptr_table[30],
                                             0x80117778,
                                             resource_ptr_table[14],
                                             state_table_8011A738,
                                             16,
                                             {96, 192, 128, 314}}));
