// A group of five linked records: a parent and the four children that it spawns, linked to each other; the drivers
// among them read and signal each other through the links. Here the group is built, a member takes its part records,
// and the step by which a member turns its second part while the record that it is linked to is driven.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_e_group {
namespace {

/// A member of the group. The parent's partner is its first child and its link the second; the first child's partner
/// is the parent and its link the third.
struct Member : Actor {
    FIELD(Ptr<Member>, partner, 0x10)
    FIELD(Ptr<Member>, link, 0x14)
    FIELD(Ptr<Member>, second_link, 0x3C)
    FIELD(u8, direction_flag,
          0x46)  // 0 turns the part record forward, nonzero backward; the step copies it to the partner
    FIELD(u8, role, 0x47)
    FIELD(s16, drive, 0x4A)  // the drive value, read from the link record
    // phase_5E, the phase byte: a partner that drives sets it to 2, and to 0 when it stops
    FIELD(s16, pulse_counter, 0x60)  // the step's: steps since the last resident_80074590
};

constexpr u8 parent_kind_19 = 19, child_kind = 23;
constexpr Routine drive_placed{0x80126D50}, drive_partner{0x801273AC}, attached_object_behaviour{0x8012A454};

// ---- building the group ----

/// Copies what every child takes from the parent; the last store is the caller's to place.
void copy_from_parent(Ptr<Member> child, Routine behaviour, u8 kind, u8 role, Ptr<Member> parent) {
    child->behaviour() = behaviour;
    child->kind() = kind;
    child->role() = role;
    child->variant() = parent->variant();
}

/// Spawns the parent's four children and links the five once all exist. A child that could not be had ends it, and
/// the children that exist by then stay unlinked. Each way of allocating the first child tests it on its own and
/// forms the child's behaviour in v0 from the high half that it leaves there; they meet where it is stored.
Answer spawn_linked_group() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<Member> parent{s0}, first{s1}, second{s3}, third{s4}, fourth{s5};
    constexpr Var<Routine> behaviour{v0};
    constexpr Int variant{v0};

    ROUTINE(0x80126608, 14) {
        frame.open();
        parent = a0;
        a0 = 2;
        if (parent->kind() != parent_kind_19) goto other_kind;
        BLOCK(0x80126640, 3);
        CALL(resident_actor_alloc_alt(2, 4, 0), 0x8012664C, 3);
        first = v0;
        {
            const bool none = first == 0;
            v0 = 0x80120000;
            if (none) goto finish;
        }
        BLOCK(0x80126658, 2);
        behaviour = drive_placed;
        goto first_made;
    other_kind:
        BLOCK(0x80126660, 3);
        CALL(resident_actor_alloc_alt(2, 3, 1), 0x8012666C, 3);
        first = v0;
        {
            const bool none = first == 0;
            v0 = 0x80120000;
            if (none) goto finish;
        }
        BLOCK(0x80126678, 1);
        behaviour = drive_partner;
    first_made:
        JOIN(0x8012667C, 13);
        first->behaviour() = behaviour;
        first->kind() = parent->kind();
        first->role() = 1;
        first->variant() = parent->variant();
        first->byte_2A() = parent->byte_2A();
        CALL(resident_actor_alloc_alt(1, 4, 0), 0x801266B0, 3);
        second = v0;
        if (second == 0) goto finish;
        BLOCK(0x801266BC, 13);
        copy_from_parent(second, attached_object_behaviour, child_kind, 0, parent);
        second->byte_2A() = parent->byte_2A();
        CALL(resident_actor_alloc_alt(1, 4, 0), 0x801266F0, 3);
        third = v0;
        if (third == 0) goto finish;
        BLOCK(0x801266FC, 12);
        copy_from_parent(third, attached_object_behaviour, child_kind, 1, parent);
        third->byte_2A() = parent->byte_2A();
        variant = parent->variant();
        a0 = 1;
        if (variant == 0) goto fourth_of_variant_0_or_4;
        BLOCK(0x8012672C, 2);
        if (variant == 4) goto fourth_of_variant_0_or_4;
        BLOCK(0x80126734, 4);
        a1 = 3;
        a2 = 1;
        goto fourth_wanted;
    fourth_of_variant_0_or_4:
        BLOCK(0x80126744, 2);
        a1 = 4;
        a2 = 0;
    fourth_wanted:
        JOIN(0x8012674C, 2);
        CALL(resident_actor_alloc_alt(1, a1, a2), 0x80126754, 3);
        fourth = v0;
        {
            const bool none = fourth == 0;
            v0 = 0x80130000;
            if (none) goto finish;
        }
        BLOCK(0x80126760, 24);
        copy_from_parent(fourth, attached_object_behaviour, child_kind, 2, parent);
        v0 = parent->byte_2A();  // it stays in v0 to the end
        fourth->byte_2A() = u8(v0);
        parent->partner() = first;
        first->partner() = parent;
        parent->link() = second;
        first->link() = third;
        second->partner() = parent;
        third->partner() = first;
        fourth->partner() = third;
        fourth->link() = second;
        fourth->second_link() = first;
        second->link() = third;
        second->second_link() = fourth;
        third->link() = second;
        third->second_link() = fourth;
    finish:
        JOIN(0x801267C0, 10);
        return frame.ret();
    }
}

// ---- taking the part records ----

constexpr Array<PartDescription> part_descriptions{0x801375C4};
constexpr Table<u8> byte_2A_of_variant{0x801375E4};  // every second byte
constexpr u8 two_part_variant = 2;
constexpr u8 third_part_index = 2, third_part_byte_3F = 64, resident_80051B04_a1 = 12;

/// Takes two part records, or three, when object_stack_count allows; else it refuses and writes 3 to its lifecycle
/// byte.
Answer set_up_part_records() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Member> self{s1};
    constexpr Int index{s0}, count{v1}, more{v0};

    ROUTINE(0x80126A80, 11) {
        frame.open();
        self = a0;
        if (self->variant() != two_part_variant) goto three_parts;
        BLOCK(0x80126AAC, 2);
        count = 2;
        goto counted;
    three_parts:
        BLOCK(0x80126AB4, 1);
        count = 3;
    counted:
        JOIN(0x80126AB8, 7);
        self->part_count() = u8(count);
        {
            const bool too_few = object_stack_count < s32(count);
            v0 = Life::state_3;
            if (!too_few) goto take;
        }
        BLOCK(0x80126AD4, 2);
        self->lifecycle_byte() = Life::state_3;
        goto finish;
    take:
        BLOCK(0x80126ADC, 23);
        {
            const u8 lifecycle = self->lifecycle_byte();
            self->part_count_copy() = u8(count);
            self->byte_0D() = 4;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->byte_0B() = 0;
            self->flag_29() = 0;
            self->byte_2B() = 0;
            self->phase_5E() = 0;
            self->direction_flag() = 0;
            self->lifecycle_byte() = lifecycle + 1;
        }
        self->byte_2A() = byte_2A_of_variant[u32(self->variant()) * 2];
        index = 0;
        if (s32(self->part_count()) <= 0) goto parts_taken;
        BLOCK(0x80126B38, 3);
        s2 = part_descriptions.address;
    take_one:
        JOIN(0x80126B44, 2);
        CALL(resident_8007AAE8(), 0x80126B4C, 29);
        self->part(u32(index)) = Ptr<Part>(v0);
        place_part_clearing_08_to_0C(self->part(u32(index)), part_descriptions[u32(index)]);
        a0 = self->part(u32(index));  // the part record is read before e4
        a1 = resident_80051B04_a1;
        a2 = part_descriptions[u32(index)]->half_08();  // e4, sign-extended
        CALL(resident_80051B04(), 0x80126BC0, 3);
        if (index == third_part_index) goto third_part;
        BLOCK(0x80126BCC, 3);
        v1 = self->part(u32(index));
        v0 = 0;
        goto mark;
    third_part:
        BLOCK(0x80126BD8, 3);
        v1 = self->part(third_part_index);
        v0 = third_part_byte_3F;
    mark:
        JOIN(0x80126BE4, 6);
        Ptr<Part>(v1)->byte_3F() = u8(v0);
        ++index;
        more = index < s32(self->part_count());
        if (more) goto take_one;
    parts_taken:
        BLOCK(0x80126BFC, 1);
        self->pulse_counter() = 0;
    finish:
        JOIN(0x80126C00, 7);
        return frame.ret();
    }
}

// ---- the linked step ----

enum Linked : u8 { linked_idle, linked_driving, linked_following };
constexpr s16 drive_limit = 7936;  // from here on the resident_80074590 call comes every 7 steps
constexpr s32 least_limit = 7, resident_80074590_a0 = 130;

/// The turn of the second part by the drive, a 62nd of it each step, forward or backward.
s32 turn_by_drive(Ptr<Member> self, s32 drive) {
    const Ptr<Part> turned = self->part(1);
    const s32 step = divide_by<62>(drive);
    const u16 half_0C = turned->half_0C();
    return s32(u16(self->direction_flag() ? half_0C - step : half_0C + step));
}

/// While the record that it is linked to is driven, a member drives: it tells its partner to follow, turns its second
/// part and calls resident_80074590 at a rate that rises with the drive. A follower turns its part until its own +0x5E
/// is 0. Either way the tail then may set the third part's +0xA from the scratchpad halfword 0x1F8000F2 and the
/// heading.
Answer linked_state_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Member> self{s0};
    constexpr Int drive{a1}, state{v1}, count{v0}, limit{a2};

    ROUTINE(0x801267E8, 10) {
        frame.open();
        self = a0;
        drive = s16(self->link()->drive());
        state = self->state();
        v0 = 1;
        if (state == linked_driving) goto driving;
        RUN(0x80126810, 0x80126838, section::pass_short_tree_of_four(state));
        if (state == linked_idle) goto idle;
        if (state == linked_following) goto following;
        goto tail;

    idle:
        BLOCK(0x80126840, 9);
        if (drive != 0) goto start_driving;
        BLOCK(0x80126864, 4);
        if (self->phase_5E() != 2) goto at_0x8012687C;
        BLOCK(0x80126874, 2);
        self->state() = linked_following;
        goto tail;
        BLOCK(0x8012687C, 4);
        goto tail;
    start_driving:
        BLOCK(0x8012688C, 13);
        self->partner()->phase_5E() = 2;
        self->partner()->direction_flag() = self->direction_flag();
        self->state() = linked_driving;
        goto tail;

    driving:
        BLOCK(0x801268C0, 12);
        {
            const Ptr<Part> turned = self->part(1);
            const s32 step = divide_by<62>(drive);
            a3 = turned;
            v0 = step;
        }
        if (self->direction_flag()) goto turn_backward;
        BLOCK(0x801268F0, 4);
        Ptr<Part>(a3)->half_0C() = u16(Ptr<Part>(a3)->half_0C()) + v0;
        goto turned;
    turn_backward:
        BLOCK(0x80126900, 4);
        Ptr<Part>(a3)->half_0C() = u16(Ptr<Part>(a3)->half_0C()) - v0;
    turned:
        JOIN(0x80126910, 3);
        if (drive != 0) goto pulse;
        BLOCK(0x8012691C, 9);
        self->state() = linked_idle;
        self->partner()->phase_5E() = 0;
        goto tail;
    pulse:
        BLOCK(0x80126940, 2);
        if (drive >= drive_limit) goto pulse_at_limit;
        BLOCK(0x80126948, 11);
        limit = ((drive_limit - drive) >> 7) + least_limit;
        count = u16(self->pulse_counter()) + 1;
        self->pulse_counter() = count;
        if (s16(count) < limit) goto tail;
        BLOCK(0x80126974, 1);
        a0 = resident_80074590_a0;
    call_due:
        JOIN(0x80126978, 2);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80126980, 2);
        self->pulse_counter() = 0;
        goto tail;
    pulse_at_limit:
        BLOCK(0x80126988, 4);
        count = u16(self->pulse_counter()) + 1;
        self->pulse_counter() = count;
        JOIN(0x80126998, 13);
        {
            // The call's first argument is set in the delay slot, so a drive at the limit goes straight to the call.
            const bool due = s16(count) >= least_limit;
            a0 = resident_80074590_a0;
            if (due) goto call_due;
        }
        goto tail;

    following:
        BLOCK(0x801269CC, 12);
        Ptr<Part>(a3 = self->part(1))->half_0C() = turn_by_drive(self, drive);
        JOIN(0x801269FC, 5);
        if (self->phase_5E() != 0) goto tail;
        BLOCK(0x80126A10, 1);
        self->state() = linked_idle;

    tail:
        JOIN(0x80126A14, 6);
        {
            const bool variant_7_or_8 = u32(self->variant() - 7) < 2;
            v0 = 1;
            if (!variant_7_or_8) goto set_third_part;
        }
        BLOCK(0x80126A2C, 4);
        if (self->role() != 1) goto finish;
    set_third_part:
        BLOCK(0x80126A3C, 2);
        CALL(resident_800777FC(self), 0x80126A44, 2);
        {
            const bool answered_0 = v0 == 0;
            v0 = 0x1F800000;
            if (answered_0) goto finish;
        }
        BLOCK(0x80126A4C, 8);
        a1 = self->part(2);
        {
            const u16 half_1F8000F2 = scratch_1F8000F2;
            Ptr<Part>(a1)->half_0A() = 0 - half_1F8000F2 - u16(self->heading());
        }
        CALL(resident_800517F8(self, a1.as<Part>()), 0x80126A6C, 1);
        self->flag_29() = 0;
    finish:
        JOIN(0x80126A70, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_group

BODY(stage_e, func_801267E8, stage_e_group::linked_state_step());
BODY(stage_e, func_80126608, stage_e_group::spawn_linked_group());
BODY(stage_e, func_80126A80, stage_e_group::set_up_part_records());
