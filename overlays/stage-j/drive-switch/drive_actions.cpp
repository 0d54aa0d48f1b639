// A drive member's actions while its speed is not zero: by its mode and role it lengthens its linked record's extent
// up to a limit and then commands the stop, shortens it, or scrolls the linked record forward or back. The actions are
// reached by jumps from the dispatch and return straight to its caller, some of them through another action's blocks.
#include "game/main_actor.h"
#include "game/stage-j/drive.h"

namespace stage_j::drive_actions {
namespace {

/// By the member's type: the extent limit of a lengthening in mode 0, and in mode 1.
struct DriveLimits : Record {
    static constexpr u32 size = 4;
    FIELD(s16, limit_a, 0)
    FIELD(s16, limit_b, 2)
};
constexpr Array<DriveLimits> drive_limit_table{0x8011ED04};

/// The scroll offset's bound: forward, 80 or more takes 80 off; backward, 80 or less adds 80.
constexpr s32 scroll_wrap = 80;

constexpr Routine lengthen_extent{0x801157BC}, shorten_extent{0x8011580C}, scroll_offset_forward{0x80115844},
    mode_1_dispatch{0x80115884}, scroll_back_and_limit{0x801158AC};
/// Blocks inside the actions that others jump to: the dispatch's return and stop, the scroll tail, the limit B test.
constexpr Address return_block = 0x80115724, stop_block = 0x80115794, scroll_tail = 0x80115934,
                  limit_b_test = 0x801158C0;

// Every action finds these as the dispatch set them.
constexpr Ref<DriveMember> self{a1};
constexpr Ref<MainActor> moved_main_actor{a2};

/// This frame's step d: the signed speed over 256, rounded toward minus infinity.
s32 frame_step(Ptr<DriveMember> member) { return s32(u32(u16(member->drive_speed())) << 16) >> 24; }

/// +0x86 = the extent, read again through the member's link, + +0x84.
void store_extent_plus_84(Ptr<DriveMember> member) {
    const u16 extent = member->link()->extent();
    member->half_86() = u16(extent + member->half_84());
}

Answer drive_action() {
    constexpr Int mode{a0}, role{v1}, extent{v1};
    constexpr Ref<DriveLink> link{a0};

    ROUTINE(0x80115700, 6) {
        self = a0;
        mode = self->drive_mode();
        moved_main_actor = main_actor;
        if (mode == role_1_lengthens) return leave(mode_1_dispatch());
        BLOCK(0x80115718, 3);
        if (mode == role_0_lengthens) goto mode_0_roles;
        BLOCK(0x80115724, 2);
        return ret();

    mode_0_roles:
        BLOCK(0x8011572C, 4);
        role = self->drive_role();
        if (role == swaying_role_1) return leave(shorten_extent());
        BLOCK(0x8011573C, 2);
        if (u32(role) >= column_role) goto scroll_or_nothing;
        BLOCK(0x80115744, 2);
        if (role == swaying_role_0) goto limit_test;
        BLOCK(0x8011574C, 2);  // no role takes this way
        return ret();

    scroll_or_nothing:
        BLOCK(0x80115754, 3);
        if (role == column_role) return leave(scroll_offset_forward());
        BLOCK(0x80115760, 2);
        return ret();

    limit_test:
        BLOCK(0x80115768, 11);
        link = self->link();
        extent = u16(link->extent());
        if (s32(extent) < drive_limit_table[self->member_type()]->limit_a()) return leave(lengthen_extent());

        // At the limit the member and its +0x14 and +0x3C records (the other two members) are told to stop, and its
        // parent, the drive end, goes idle.
        BLOCK(0x80115794, 10);
        self->drive_command() = drive_stop;
        self->parent().as<DriveEnd>()->drive_command() = drive_idle;
        self->group_member_14().as<DriveMember>()->drive_command() = drive_stop;
        self->group_member_3C().as<DriveMember>()->drive_command() = drive_stop;
        return ret();
    }
}

/// From a0 = the linked record and v1 = its extent as the limit test read it. While +0x29 is nonzero, the step is
/// added to main_actor's bind_height (+0x156) too.
Answer lengthen_extent_body() {
    constexpr Ref<DriveLink> link{a0};
    constexpr Int extent{v1}, step{v0};

    ROUTINE(0x801157BC, 13) {
        step = frame_step(self);
        link->extent() = u16(extent + step);
        store_extent_plus_84(self);
        if (self->trigger() == 0) return leave(return_block);
        BLOCK(0x801157F0, 7);
        moved_main_actor->bind_height() = s16(u16(moved_main_actor->bind_height()) + step);
        return ret();
    }
}

Answer shorten_extent_body() {
    constexpr Ref<DriveLink> link{v1};
    constexpr Int step{v0};

    ROUTINE(0x8011580C, 14) {
        step = frame_step(self);
        link = self->link();
        link->extent() = u16(link->extent() - step);
        store_extent_plus_84(self);
        return ret();
    }
}

Answer scroll_offset_forward_body() {
    constexpr Ref<DriveLink> link{a0};
    constexpr Int offset{v0}, step{v1};

    ROUTINE(0x80115844, 14) {
        step = frame_step(self);
        link = self->link();
        link->scroll_offset() = u16(link->scroll_offset() + step);
        offset = s16(link->scroll_offset());
        if (offset < scroll_wrap) return leave(scroll_tail);
        BLOCK(0x8011587C, 2);
        link->scroll_offset() = u16(offset - scroll_wrap);  // from the offset as it was read back
        return leave(scroll_tail);
    }
}

/// Mode 1 finds a0 = the mode, 1, to test the role against.
Answer mode_1_dispatch_body() {
    constexpr Int role{v1};

    ROUTINE(0x80115884, 4) {
        role = self->drive_role();
        if (role == a0) return leave(limit_b_test);
        BLOCK(0x80115894, 2);
        if (u32(role) >= column_role) return leave(scroll_back_and_limit());
        BLOCK(0x8011589C, 2);
        if (role == swaying_role_0) return leave(shorten_extent());
        BLOCK(0x801158A4, 2);  // no role takes this way
        return ret();
    }
}

/// From v1 = the role: the backward scroll of role 2 in mode 1, the limit B test that the mode 1 dispatch jumps to,
/// and the scroll tail that both scrolls end in.
Answer scroll_back_and_limit_body() {
    constexpr Int role{v1}, extent{v1}, offset{v0}, step{v1};
    constexpr Ref<DriveLink> link{a0};

    ROUTINE(0x801158AC, 3) {
        if (role == column_role) goto scroll_back;
        BLOCK(0x801158B8, 2);
        return ret();

        BLOCK(0x801158C0, 12);
        link = self->link();
        extent = u16(link->extent());
        if (s32(extent) >= drive_limit_table[self->member_type()]->limit_b()) return leave(stop_block);
        BLOCK(0x801158F0, 2);
        return leave(lengthen_extent());

    scroll_back:
        BLOCK(0x801158F8, 14);
        step = frame_step(self);
        link = self->link();
        link->scroll_offset() = u16(link->scroll_offset() - step);
        offset = s16(link->scroll_offset());
        if (offset > scroll_wrap) goto tail;
        BLOCK(0x80115930, 1);
        link->scroll_offset() = u16(offset + scroll_wrap);  // from the offset as it was read back
    tail:
        JOIN(0x80115934, 9);  // the routine ends where the speed machine begins
        link = self->link();
        {
            const u16 scroll = link->scroll_offset();
            link->extent() = u16(scroll + link->scroll_base());
        }
        return ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_actions

BODY(stage_j, func_80115700, stage_j::drive_actions::drive_action());
BODY(stage_j, func_801157BC, stage_j::drive_actions::lengthen_extent_body());
BODY(stage_j, func_8011580C, stage_j::drive_actions::shorten_extent_body());
BODY(stage_j, func_80115844, stage_j::drive_actions::scroll_offset_forward_body());
BODY(stage_j, func_80115884, stage_j::drive_actions::mode_1_dispatch_body());
BODY(stage_j, func_801158AC, stage_j::drive_actions::scroll_back_and_limit_body());
