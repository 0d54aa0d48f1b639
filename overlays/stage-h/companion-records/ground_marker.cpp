// The state actor's ground marker: it lies on the ground under its parent, at the angles of the surface there, with
// two sizes that shrink as the parent rises, and hides itself (its shown flag 0) where there is no ground under the
// parent, where the ground lies above the parent or where the parent is too high. Four other stages hold the same
// routine.
#include "game/compare_tree.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/state_actor.h"

namespace stage_h::companion_records {
namespace {

// The parent is the state actor whose driver made the marker.
using state_actor::StateActor;

struct GroundMarker : Actor {
    FIELD(u8, shown_flag, 0x01)  // 1 when placed on the ground, 0 when hidden
    FIELD(u8, lifecycle, 0x04)   // a Lifecycle
    FIELD(u16, size_40, 0x40)
    FIELD(u16, size_42, 0x42)
    FIELD(u8, byte_46, 0x46)
    FIELD(s16, ground_x, 0x48)
    FIELD(s16, ground_y, 0x4A)
    FIELD(s16, ground_z, 0x4C)
    FIELD(s16, shrinking_size_4E, 0x4E)  // 0..128
    FIELD(s16, shrinking_size_50, 0x50)  // 0..256
    FIELD(s16, surface_angle_56, 0x56)   // the scratchpad half at 0x1F8001A0
    FIELD(s16, surface_angle_58, 0x58)   // the scratchpad half at 0x1F8001A2
};

/// 2 and 3 both end the record.
enum Lifecycle : u8 { setting_up, running, ending_2, ending };

/// The parent's u32 +0x00 AND 0xFF0C must be 0x100 for the marker to run on.
constexpr u32 word_00_mask = 0xFF0C, word_00_value = 0x100;
constexpr s16 smaller_sizes_b8 = 2048;
constexpr u16 size_40_at_2048 = 80, size_42_at_2048 = 110, size_40_otherwise = 160, size_42_otherwise = 220;
constexpr s32 ground_found = 1;
constexpr s32 shrinking_top_4E = 128, shrinking_top_50 = 256;

constexpr Ref<GroundMarker> self{s0};
constexpr Ref<StateActor> parent{s1};

void copy_parent_position() {
    self->fine_x() = parent->fine_x();
    self->fine_y() = parent->fine_y();
    self->fine_z() = parent->fine_z();
    self->byte_2A() = parent->byte_2A();
}

/// Each value is read one store ahead of its own: the block's twelve instructions (six stores, four loads, the flag and
/// the jump) leave no room for a wait, so no angle can be read right before its store.
void lay_on_ground(s16 ground) {
    self->ground_y() = ground;
    self->shown_flag() = 1;
    const s16 x = self->x();
    const s16 z = self->z();
    self->ground_x() = x;
    const u16 angle_1A0 = surface_angle_1A0;
    self->ground_z() = z;
    const u16 angle_1A2 = surface_angle_1A2;
    self->surface_angle_56() = angle_1A0;
    self->surface_angle_58() = angle_1A2;
}

/// How far the parent stands above the ground, in sixteenths.
s32 height_above_ground() {
    const s16 ground = self->ground_y();
    const s16 parent_y = parent->y();
    return (ground - parent_y) >> 4;
}

/// a0: the marker. One frame of its life.
Answer ground_marker() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int lifecycle{v1}, size{v0}, found{v0}, ground{v0};

    ROUTINE(0x80110B38, 10) {
        frame.open();
        self = a0;
        parent = self->parent();
        lifecycle = self->lifecycle();
        if (lifecycle == running) goto run;
        RUN(0x80110B60, 0x80110B80, section::pass_short_merged_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(setting_up) goto set_up;
        WHEN(ending_2, ending) goto end;
        else goto done;

    set_up:
        BLOCK(0x80110B88, 6);
        self->lifecycle() = running;
        self->half_54() = 0;
        if (parent->half_B8() != smaller_sizes_b8) goto other_sizes;
        BLOCK(0x80110BA0, 3);
        self->size_40() = size_40_at_2048;
        size = size_42_at_2048;
        goto sized;
    other_sizes:
        BLOCK(0x80110BAC, 3);
        self->size_40() = size_40_otherwise;
        size = size_42_otherwise;
    sized:
        JOIN(0x80110BB8, 5);
        self->size_42() = size;
        self->half_0E() = 0;
        self->byte_2B() = 0;
        self->byte_46() = 0;
        goto done;

    run:
        BLOCK(0x80110BCC, 5);
        if (state_actor_ptr == parent) goto followed;
        BLOCK(0x80110BE0, 4);
        if (keep_other_markers != 0) goto followed;
        BLOCK(0x80110BF0, 2);
        self->lifecycle() = ending;
        goto done;
    followed:
        BLOCK(0x80110BF8, 5);
        if ((parent->word_00() & word_00_mask) != word_00_value) goto done;
        BLOCK(0x80110C0C, 13);
        copy_parent_position();
        CALL(resident_800489E4(self, self->y()), 0x80110C40, 4);
        if (found != ground_found) goto hide;
        BLOCK(0x80110C50, 6);
        ground = ground_height;
        if (s16(ground) < self->y()) goto hide;
        BLOCK(0x80110C68, 12);
        lay_on_ground(s16(ground));
        goto shown_test;
    hide:
        BLOCK(0x80110C98, 1);
        self->shown_flag() = 0;
    shown_test:
        JOIN(0x80110C9C, 4);
        if (self->shown_flag() == 0) goto done;

        BLOCK(0x80110CAC, 9);
        size = shrinking_top_4E - height_above_ground();
        self->shrinking_size_4E() = size;
        if (s32(size) >= 0) goto size_4E_not_negative;
        BLOCK(0x80110CD0, 3);
        self->shrinking_size_4E() = 0;
        self->shown_flag() = 0;
        goto size_50_step;
    size_4E_not_negative:
        BLOCK(0x80110CDC, 3);
        if (s32(size) <= shrinking_top_4E) goto size_50_step;
        BLOCK(0x80110CE8, 1);
        self->shrinking_size_4E() = shrinking_top_4E;
    size_50_step:
        JOIN(0x80110CEC, 9);
        size = shrinking_top_50 - height_above_ground();
        self->shrinking_size_50() = size;
        if (s32(size) >= 0) goto size_50_not_negative;
        BLOCK(0x80110D10, 3);
        self->shrinking_size_50() = 0;
        self->shown_flag() = 0;
        goto done;
    size_50_not_negative:
        BLOCK(0x80110D1C, 3);
        if (s32(size) <= shrinking_top_50) goto done;
        BLOCK(0x80110D28, 2);
        self->shrinking_size_50() = shrinking_top_50;
        goto done;

    end:
        BLOCK(0x80110D30, 2);
        CALL(resident_8007A624(self), 0x80110D38);
    done:
        BLOCK(0x80110D38, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::companion_records

BODY(stage_h, func_80110B38, stage_h::companion_records::ground_marker());
// Stage J: the behaviour routine of the child actor that its driver's set-up allocates.
BODY(stage_j, func_8010E590, stage_h::companion_records::ground_marker());
// Stage L: the behaviour routine of the opponent actor's companion record.
BODY(stage_l, func_8010EA94, stage_h::companion_records::ground_marker());
// Stage M: the behaviour routine of the child that the driver's set-up allocates.
BODY(stage_m, func_8010EF30, stage_h::companion_records::ground_marker());
BODY(stage_o, func_80110208, stage_h::companion_records::ground_marker());
