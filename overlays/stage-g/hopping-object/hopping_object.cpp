// An object of stage G that follows the scene phase: it hops in place, is then held beside its parent at the midpoint
// of the two records L1 and L2 that the parent links to, and in the end either ends (variant 0) or (variant 1) moves
// to a fixed point, raises its angle +0x58 to a quarter turn and writes itself to handled_object_ptr.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/services.h"

namespace stage_g::hopping_object {
namespace {

/// The parent record P that the object is held beside, at the midpoint of the records L1 and L2 that it links to.
struct ParentRecord : Actor {
    FIELD(Ptr<Actor>, link_1, 0xD0)  // L1
    FIELD(Ptr<Actor>, link_2, 0xDC)  // L2
};

struct HoppingObject : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, step_byte_05, 0x05)                  // of the hop, and of variant 1's last phase
    FIELD(Ptr<ParentRecord>, parent_record, 0x10)  // the parent, written by the spawner
    FIELD(s16, hop_wait_timer, 0x40)               // counted down on the ground; a random 0..127 at each landing
    FIELD(s16, hop_turn_rate, 0x52)                // added to the heading on each frame in the air
    FIELD(s16, angle_54, 0x54)                     // Actor::rotation_x and rotation_z, known here only as angles
    FIELD(s16, angle_58, 0x58)
};

/// An entry of the position table, one per variant; its y is the ground that the hop lands on.
struct PositionEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(s16, y, 2)
    FIELD(u16, z, 4)
};
constexpr Array<PositionEntry> position_table{0x8012A208};

enum Lifecycle : u8 { setting_up, running, ending_2, ending };  // 4 and above: idle
/// Variant 0 ends in phase 3; variant 1 moves the scene phase on to 6 at its end.
enum Variant : u8 { variant_0, variant_1 };
/// The step byte: of the hop, and of variant 1's last phase.
enum HopStep : u8 { on_ground, in_air };
enum RaiseStep : u8 { to_be_placed, raising };

// Bit 0 of hop_hold holds the hop on the ground.
constexpr u8 hold_on_ground = 0x01;

// Variant 0 hops in phase 1, is held beside the parent in phase 2 and ends in phase 3; variant 1 hops in phase 3, is
// held in phase 4, raises +0x58 in phase 5 and then moves the scene phase on to 6.
constexpr u8 variant_0_hops = 1, variant_0_held = 2, variant_0_ends = 3;
constexpr u8 variant_1_hops = 3, variant_1_held = 4, variant_1_raises = 5, phase_after_raise = 6;

constexpr s32 set_up_a1 = 12, set_up_a2 = 55;  // of resident_80051B70
constexpr s16 held_height = 96, held_heading = 2560;
constexpr u32 held_distance_shift = 6;  // the worker's distance 64, applied as a shift
constexpr s16 take_off_speed = -4608, gravity = 896;
constexpr s16 fixed_x = 10120, fixed_y = -1833, fixed_z = 8557, raise_step = 160, raised_angle = 1024;
constexpr s32 landing_call_a0 = 14, landing_call_a1 = -5, landing_call_a2 = -25;  // of resident_80074590

constexpr Routine worker{0x8011BC0C}, hop_step{0x8011BACC};

/// Half the sum of L1's and L2's words at `offset`, rounded toward zero, left in v0 as the game has it.
void midpoint_of_links(Ref<ParentRecord> parent, s32 offset) {
    v0 = parent->link_1();
    v1 = parent->link_2();
    v0 = v0.as<Actor>()->cell_at<s32>(offset);
    v1 = v1.as<Actor>()->cell_at<s32>(offset);
    v0 = v0 + v1;
    v1 = s32(u32(v0) >> 31);
    v0 = (v0 + v1) >> 1;
}

constexpr s32 word_x = 0x2C, word_y = 0x30, word_z = 0x34;  // of L1 and L2

/// The driver that the game runs once a frame for the object.
Answer hopping_object_driver() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<HoppingObject> self{s0};
    constexpr Ref<PositionEntry> position{v1};
    constexpr Int life{v1}, one{s1};

    STORES(0x8011BE4C, 0x8011BE54, 0x8011BE58, 0x8011BEB0, 0x8011BEB4, 0x8011BEC4, 0x8011BEC8, 0x8011BECC, 0x8011BED0,
           0x8011BEEC, 0x8011BEF8, 0x8011BF04, 0x8011BF08, 0x8011BF0C, 0x8011BF10, 0x8011BF18, 0x8011BF20, 0x8011BF3C);
    ROUTINE(0x8011BE48, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle();
        one = 1;
        if (life == running) goto run_step;
        RUN(0x8011BE6C, 0x8011BE90, section::pass_merged_tree_of_four(life));
        SELECT(life)
        WHEN(setting_up) goto set_up;
        WHEN(ending_2, ending) goto call_8007A624;
        else {
            v0 = 0;  // the compare tree's last test
            goto leave;
        }

    set_up:
        BLOCK(0x8011BE98, 3);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8011BEA4, 2);
        v1 = 100;
        if (v0 != 0) goto leave;
        BLOCK(0x8011BEAC, 30);
        self->size_value_82() = 200;
        self->size_value_86() = 200;
        position = position_table[self->variant()];
        self->kind_active_byte() = u8(one);
        self->size_value_80() = 100;
        self->size_value_84() = 100;
        self->flag_byte() = 0;
        self->x() = position->x();
        self->y() = position->y();
        v1 = position->z();
        v0 = self->lifecycle();
        self->angle_58() = 0;
        self->heading() = 0;
        self->angle_54() = 0;
        self->hop_wait_timer() = 0;
        v0 = v0 + 1;
        self->lifecycle() = u8(v0);
        self->z() = s16(v1);
        goto leave;

    run_step:
        BLOCK(0x8011BF24, 5);
        if (progress_800BF816 == 0) {
            BLOCK(0x8011BF38, 2);
            v0 = ending;
            self->lifecycle() = u8(v0);
            goto leave;
        }
        BLOCK(0x8011BF40, 2);
        CALL(worker(self), 0x8011BF48, 2);
        CALL(resident_8007778C(self), 0x8011BF50, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011BF58, 2);
        CALL(resident_800517F8(self), 0x8011BF60, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8011BF68, 2);
        CALL(resident_8007A624(self), 0x8011BF70);
    leave:
        BLOCK(0x8011BF70, 5);
        return frame.ret();
    }
}

/// One frame of the scene phase, for the variant.
Answer worker_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<HoppingObject> self{s1};
    constexpr Ref<ParentRecord> parent{s0};
    constexpr Int variant{a0}, phase{v1};

    STORES(0x8011BC10, 0x8011BC18, 0x8011BC1C, 0x8011BC88, 0x8011BC90, 0x8011BCEC, 0x8011BCF0, 0x8011BD18, 0x8011BD38,
           0x8011BD60, 0x8011BD80, 0x8011BDB0, 0x8011BDD4, 0x8011BDDC, 0x8011BDE8, 0x8011BDF4, 0x8011BE04, 0x8011BE1C,
           0x8011BE24, 0x8011BE2C, 0x8011BE30);
    ROUTINE(0x8011BC0C, 9) {
        frame.open();
        self = a0;
        variant = self->variant();
        v0 = 1;
        if (variant == variant_0) goto variant_0_phase;
        BLOCK(0x8011BC30, 2);
        v0 = s32(progress_page);
        if (variant == variant_1) goto variant_1_phase;
        BLOCK(0x8011BC38, 2);
        goto leave;

    variant_0_phase:
        BLOCK(0x8011BC40, 5);
        phase = scene_phase;
        v0 = phase < 3;
        if (phase == variant_0_held) goto variant_0_placed;
        BLOCK(0x8011BC54, 2);
        v0 = 1;
        if (phase >= 3) goto variant_0_late;
        BLOCK(0x8011BC5C, 2);
        if (phase == variant_0_hops) goto hop_in_place;
        BLOCK(0x8011BC64, 2);
        goto leave;
    variant_0_late:
        BLOCK(0x8011BC6C, 3);
        v0 = 3;
        if (phase == variant_0_ends) goto variant_0_end;
        BLOCK(0x8011BC78, 2);
        goto leave;

    variant_0_placed:
        BLOCK(0x8011BC80, 3);
        parent = self->parent_record();
        self->angle_58() = 0;
        goto hold_beside_parent;

    variant_0_end:
        BLOCK(0x8011BC8C, 2);
        self->lifecycle() = u8(phase);
        goto leave;

    variant_1_phase:
        BLOCK(0x8011BC94, 5);
        a1 = s32(progress_800BF870.address);
        phase = scene_phase;
        v0 = phase < 5;
        if (phase == variant_1_held) goto variant_1_placed;
        BLOCK(0x8011BCA8, 2);
        v0 = 3;
        if (phase >= 5) goto variant_1_late;
        BLOCK(0x8011BCB0, 2);
        if (phase == variant_1_hops) goto hop_in_place;
        BLOCK(0x8011BCB8, 2);
        goto leave;
    variant_1_late:
        BLOCK(0x8011BCC0, 3);
        v0 = 5;
        if (phase == variant_1_raises) goto raise;
        BLOCK(0x8011BCCC, 2);
        goto leave;

    hop_in_place:
        BLOCK(0x8011BCD4, 2);
        CALL(hop_step(self), 0x8011BCDC, 2);
        goto leave;

    variant_1_placed:
        BLOCK(0x8011BCE4, 4);
        parent = self->parent_record();
        self->heading() = held_heading;
        self->angle_58() = 0;
    hold_beside_parent:
        JOIN(0x8011BCF4, 13);
        midpoint_of_links(parent, word_x);
        self->x() = s16(v0);
        CALL(resident_cos(parent->heading()), 0x8011BD28, 18);
        v0 = s32(u32(v0) << held_distance_shift) >> 12;
        v1 = u16(self->x());
        self->x() = s16(v1 + v0);
        midpoint_of_links(parent, word_z);
        self->z() = s16(v0);
        CALL(resident_sin(parent->heading()), 0x8011BD70, 17);
        v0 = s32(u32(v0) << held_distance_shift) >> 12;
        v1 = u16(self->z());
        self->z() = s16(v1 - v0);
        midpoint_of_links(parent, word_y);
        v0 = v0 + held_height;
        self->y() = s16(v0);
        goto leave;

    raise:
        BLOCK(0x8011BDB4, 4);
        v1 = self->step_byte_05();
        v0 = fixed_x;
        if (v1 == to_be_placed) goto place_for_raise;
        BLOCK(0x8011BDC4, 2);
        if (v1 == variant) goto keep_raising;
        BLOCK(0x8011BDCC, 2);
        goto leave;

    place_for_raise:
        BLOCK(0x8011BDD4, 9);
        self->x() = fixed_x;
        self->y() = fixed_y;
        v0 = self->step_byte_05();
        self->z() = fixed_z;
        v0 = v0 + 1;
        self->step_byte_05() = u8(v0);
        goto leave;

    keep_raising:
        BLOCK(0x8011BDF8, 9);
        {
            const s16 angle = s16(u16(self->angle_58()) + raise_step);
            self->angle_58() = angle;
            v0 = raised_angle;
            if (angle < raised_angle) goto leave;
        }
        BLOCK(0x8011BE1C, 6);
        self->angle_58() = raised_angle;
        handled_object_ptr = self;
        progress_800BF9FE = u8(v1);
        scene_phase = phase_after_raise;
    leave:
        JOIN(0x8011BE34, 5);
        return frame.ret();
    }
}

/// One frame of hopping in place: a random wait on the ground, then a jump with a random hop turn rate.
Answer hop_step_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HoppingObject> self{s0};
    constexpr Ref<PositionEntry> position{a1};
    constexpr Int step{v1};

    STORES(0x8011BAD0, 0x8011BAD8, 0x8011BB20, 0x8011BB34, 0x8011BB48, 0x8011BB54, 0x8011BB60, 0x8011BB70, 0x8011BB8C,
           0x8011BBB4, 0x8011BBC8, 0x8011BBD0, 0x8011BBE8, 0x8011BBF8);
    ROUTINE(0x8011BACC, 8) {
        frame.open();
        self = a0;
        step = self->step_byte_05();
        v0 = 1;
        if (step == on_ground) goto wait;
        BLOCK(0x8011BAEC, 2);
        if (step == in_air) goto in_the_air;
        BLOCK(0x8011BAF4, 2);
        goto leave;

    wait:
        BLOCK(0x8011BAFC, 6);
        v0 = hop_hold & hold_on_ground;
        if (v0 != 0) goto leave;
        BLOCK(0x8011BB14, 7);
        {
            const s16 left = s16(u16(self->hop_wait_timer()) - 1);
            self->hop_wait_timer() = left;
            v0 = take_off_speed;
            if (left > 0) goto leave;
        }
        BLOCK(0x8011BB30, 2);
        self->vertical_speed() = take_off_speed;
        CALL(resident_rand(), 0x8011BB38, 5);
        self->hop_turn_rate() = s16(256 - (v0 & 0x1FF));
        CALL(resident_rand(), 0x8011BB4C, 6);
        v1 = self->step_byte_05();
        self->angle_58() = s16(v0 & 0xFF);
        v1 = v1 + 1;
        self->step_byte_05() = u8(v1);
        goto leave;

    in_the_air:
        BLOCK(0x8011BB64, 24);
        {
            const u16 speed = u16(self->vertical_speed());
            const u16 turn = u16(self->hop_turn_rate());
            self->vertical_speed() = s16(speed + gravity);
            const u16 heading = u16(self->heading());
            position = position_table[self->variant()];
            self->heading() = s16(heading + turn);
        }
        // The new y, in 16.16, against the position's height in the upper half.
        a0 = self->vertical_speed();
        v0 = self->fine_y();
        v1 = position->y();
        a0 = s32(u32(a0) << 8);
        v0 = v0 + a0;
        v1 = s32(u32(v1) << 16);
        self->fine_y() = v0;
        v0 = v0 < v1;
        if (v0 != 0) goto leave;
        BLOCK(0x8011BBC4, 4);
        {
            const u16 ground = u16(position->y());
            self->angle_58() = 0;
            self->y() = s16(ground);
        }
        CALL(resident_rand(), 0x8011BBD4, 6);
        self->hop_wait_timer() = s16(v0 & 0x7F);
        CALL(resident_80074590(landing_call_a0, landing_call_a1, landing_call_a2), 0x8011BBEC, 4);
        self->step_byte_05() = u8(self->step_byte_05() - 1);
    leave:
        JOIN(0x8011BBFC, 4);
        return frame.ret();
    }
}

/// Holds the record beside the reference record P: x at the midpoint of L1 and L2 plus cos × `distance` >> 12 of P's
/// heading, z at the midpoint minus sin × `distance` >> 12, and y at the midpoint plus `height`.
Answer place_beside() {
    constexpr Frame frame{40, 16, s1, s0, ra, s3, s2};
    constexpr Ref<HoppingObject> self{s1};
    constexpr Ref<ParentRecord> parent{s0};
    constexpr Int distance{s2}, height{s3};

    STORES(0x8011BFF8, 0x8011C000, 0x8011C008, 0x8011C00C, 0x8011C010, 0x8011C014, 0x8011C03C, 0x8011C068, 0x8011C090,
           0x8011C0B4, 0x8011C0E0);
    ROUTINE(0x8011BFF4, 22) {
        frame.open();
        self = a0;
        parent = a1;
        self->angle_58() = 0;
        distance = a2;
        midpoint_of_links(parent, word_x);
        self->x() = s16(v0);
        height = a3;
        CALL(resident_cos(parent->heading()), 0x8011C04C, 21);
        distance = s16(distance);
        t0 = mul(v0, distance);
        v0 = u16(self->x());
        v1 = t0 >> 12;
        self->x() = s16(v0 + v1);
        midpoint_of_links(parent, word_z);
        self->z() = s16(v0);
        CALL(resident_sin(parent->heading()), 0x8011C0A0, 24);
        t0 = mul(v0, distance);
        v0 = u16(self->z());
        v1 = t0 >> 12;
        self->z() = s16(v0 - v1);
        midpoint_of_links(parent, word_y);
        height = height + v0;
        self->y() = s16(height);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::hopping_object

BODY(stage_g, func_8011BE48, stage_g::hopping_object::hopping_object_driver());
BODY(stage_g, func_8011BC0C, stage_g::hopping_object::worker_body());
BODY(stage_g, func_8011BACC, stage_g::hopping_object::hop_step_body());
BODY(stage_g, func_8011BFF4, stage_g::hopping_object::place_beside());
