// The drive group's spawner: from the lead end it allocates the partner end and the three drive members, gives each its
// routine, kind, role and type, and links the five records once all are there.
#include "game/services.h"
#include "game/stage-j/drive.h"

namespace stage_j::drive_ends {
namespace {

/// The arguments that the spawner hands the resident allocator for an end and for a member.
constexpr s32 end_alloc_a0 = 2, member_alloc_a0 = 1, alloc_a1 = 4;
/// The kind that every drive member carries.
constexpr u8 member_kind = 23;
/// The spawner's answer once the five records are there and linked.
constexpr s32 group_built = 2;

/// Each record of the group names the others: the ends each other and their own member, each member the other three.
void link_group(Ptr<DriveEnd> lead, Ptr<DriveEnd> partner, Ptr<DriveMember> member_0, Ptr<DriveMember> member_1,
                Ptr<DriveMember> member_2) {
    lead->other_end() = partner;
    partner->other_end() = lead;
    lead->own_member() = member_0;
    partner->own_member() = member_1;
    member_0->parent() = lead;
    member_1->parent() = partner;
    member_2->parent() = member_1;
    member_2->group_member_14() = member_0;
    member_2->group_member_3C() = partner;
    member_0->group_member_14() = member_1;
    member_0->group_member_3C() = member_2;
    member_1->group_member_14() = member_0;
    member_1->group_member_3C() = member_2;
}

/// a0: the lead end. v0: 2 once the group is built and linked, 0 when one of its records could not be allocated.
Answer spawn_drive_group() {
    constexpr Frame frame{48, 16, s3, ra, s6, s5, s4, s2, s1, s0};
    constexpr Ref<DriveEnd> lead{s3}, partner{s2};
    constexpr Ref<DriveMember> member_0{s1}, member_1{s0}, member_2{a0};
    constexpr Int member_routine{s5}, kind{s4};

    ROUTINE(0x80114630, 14) {
        frame.open();
        lead = a0;
        member_routine = drive_member_behaviour;
        kind = member_kind;
        CALL(resident_actor_alloc_alt(end_alloc_a0, alloc_a1, 0), 0x80114668, 3);
        partner = v0;
        if (partner == 0) goto leave;  // v0 = 0

        BLOCK(0x80114674, 12);
        partner->behaviour() = partner_end_behaviour;
        partner->kind() = lead->kind();
        partner->end_role() = EndRole::partner;
        partner->end_type() = lead->end_type();
        CALL(resident_actor_alloc_alt(member_alloc_a0, alloc_a1, 0), 0x801146A4, 3);
        member_0 = v0;
        if (member_0 == 0) goto leave;

        BLOCK(0x801146B0, 11);
        member_0->behaviour() = member_routine;
        member_0->kind() = kind;
        member_0->drive_role() = 0;
        member_0->member_type() = lead->end_type();
        CALL(resident_actor_alloc_alt(member_alloc_a0, alloc_a1, 0), 0x801146DC, 3);
        member_1 = v0;
        if (member_1 == 0) goto leave;

        BLOCK(0x801146E8, 8);
        member_1->behaviour() = member_routine;
        member_1->kind() = kind;
        member_1->drive_role() = 1;
        member_1->member_type() = lead->end_type();
        CALL(resident_actor_alloc_alt(member_alloc_a0, alloc_a1, 0), 0x80114708, 3);
        member_2 = v0;
        v0 = group_built;
        if (member_2 == 0) {
            // The game answered 2 here too, as for a whole group; a group without its links is none, so say so.
            v0 = 0;
            goto leave;
        }

        BLOCK(0x80114714, 18);
        member_2->behaviour() = member_routine;
        member_2->kind() = kind;
        member_2->drive_role() = 2;
        member_2->member_type() = lead->end_type();
        link_group(lead, partner, member_0, member_1, member_2);

    leave:
        BLOCK(0x8011475C, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_ends

BODY(stage_j, func_80114630, stage_j::drive_ends::spawn_drive_group());
