// The box object: it spawns its children by kind, stands at the centre of its kind's box and keeps a table of points
// built from the box, rebuilt while a scratchpad byte lies in a window.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::box_object {
namespace {

struct BoxObject : Actor {
    FIELD(u8, kind_03, 0x03)  // picks the child routines and the box_table entry
    FIELD(u32, word_18, 0x18)
    // The copies of the position that the point builder reads as its reference point: its centre for kind 0, its
    // peak, and its centre for kinds 1 and 2.
    FIELD(u16, centre_x_copy, 0x4E)
    FIELD(u16, height_copy_50, 0x50)  // a copy of the box's height
    FIELD(u16, height_copy_52, 0x52)  // the same
    FIELD(u16, first_x_bound, 0x80)
    FIELD(u16, second_x_bound, 0x82)
    FIELD(u16, first_z_bound, 0x84)
    FIELD(u16, second_z_bound, 0x86)
};

/// The main state byte +4 while the object refreshes.
struct BoxState {
    enum : u8 { refresh = 1 };
};

constexpr Routine spawn_bobbing_actor{0x801360F4}, spawn_box_child_801395C0{0x80139838},
    spawn_box_child_8013A900{0x8013AC34};
constexpr Address word_18_value{0x8013EA64};  // an address in the overlay's data
constexpr u8 refresh_from = 25, refresh_to = 31;
constexpr u8 low_kinds = 2, paired_children = 2;

/// The mean of two bounds, truncated toward zero.
s32 middle(s16 first, s16 second) { return (s32(first) + second) / 2; }

Answer keep_box() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<BoxObject> self{s1};
    constexpr Int state{s0}, child{s0};

    ROUTINE(0x8012A0B8, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == BoxState::refresh) goto refresh;
        BLOCK(0x8012A0DC, 3);
        v0 = s32(state) < 4;
        if (s32(state) < 2) goto below_2;
        BLOCK(0x8012A0E8, 2);
        if (v0 != 0) goto states_2_and_3;
        BLOCK(0x8012A0F0, 2);
        goto back;
    below_2:
        BLOCK(0x8012A0F8, 2);
        if (state != Life::set_up) goto back;
        BLOCK(0x8012A100, 13);
        self->byte_0B() = 32;
        self->main_state() = BoxState::refresh;
        self->byte_08() = 0;
        self->byte_09() = 0;
        self->word_18() = word_18_value;
        a1 = self->kind_03();
        if (a1 >= low_kinds) goto high_kind_child;
        BLOCK(0x8012A134, 3);
        CALL(spawn_bobbing_actor(self, a1), 0x8012A140, 1);
        child = 0;
    next_child:
        JOIN(0x8012A144, 2);
        CALL(spawn_box_child_801395C0(self, child), 0x8012A14C, 4);
        child = child + 1;
        if (s32(child) < paired_children) goto next_child;
        BLOCK(0x8012A15C, 2);
        goto place;
    high_kind_child:
        BLOCK(0x8012A164, 3);
        CALL(spawn_box_child_8013A900(self, a1), 0x8012A170);
    place:
        BLOCK(0x8012A170, 69);
        {
            Ptr<BoxEntry> box = box_table[u32(self->kind_03())];
            self->first_x_bound() = box->first_x();
            self->second_x_bound() = box->second_x();
            self->first_z_bound() = box->first_z();
            self->second_z_bound() = box->second_z();
            s16 first = box->first_x();  // each sum reads its first bound first
            self->x() = middle(first, box->second_x());
            self->y() = box->height();
            self->centre_x_copy() = self->x();
            first = box->first_z();
            self->z() = middle(first, box->second_z());
            // One read of the height for both copies and for the point builder, which finds it in a1.
            a1 = u16(self->y());
            self->height_copy_50() = a1;
            self->height_copy_52() = a1;
        }
        CALL(build_arc_points(self, a1), 0x8012A284, 4);
        goto back;

    refresh:
        BLOCK(0x8012A294, 6);
        v0 = scratch_1F800207;
        if (u32(v0 - refresh_from) > refresh_to - refresh_from) goto back;
        BLOCK(0x8012A2AC, 2);
        CALL(build_arc_points(self), 0x8012A2B4, 2);
        self->byte_01() = 1;
        goto back;

    states_2_and_3:
        BLOCK(0x8012A2BC, 2);
        CALL(resident_8007A624(self), 0x8012A2C4);
    back:
        BLOCK(0x8012A2C4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::box_object

BODY(stage_d, func_8012A0B8, stage_d::box_object::keep_box());
